/*
 * Redirects what would leave the test process: links, the version server's address and the quit
 * event. install() hands out pointers to the sandbox's own members, so the sandbox has to live
 * until remove() has taken them back.
 */
#include "support/sandbox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>

#include "kit/settings.h"

namespace kelvaratest {

namespace {
constexpr const char* kSchemes[] = {"http", "https", "mailto", "file"};
}

bool QuitEater::eventFilter(QObject* watched, QEvent* event) {
    // Only the quit sent to the application object is swallowed; other events pass on.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        ++eaten;
        return true;
    }
    return false;
}

void Sandbox::install() {
    // "open" is the sink's slot, called by name, so renaming the slot breaks this.
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &links, "open");
    kit::overrideSetting(QStringLiteral("address/versionserver"),
                         QStringLiteral("http://127.0.0.1:9/"));
    kit::overrideSetting(QStringLiteral("network/timeoutSeconds"), 1);
    qApp->installEventFilter(&quit);
}

void Sandbox::remove() {
    qApp->removeEventFilter(&quit);
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    kit::clearSettingOverrides();
}

}  // namespace kelvaratest
