#include "support/appfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/app.h"
#include "app/preferences.h"
#include "app/startwindow.h"
#include "kit/menus.h"
#include "kit/window.h"

namespace kelvaratest {
namespace {

// Test mode puts the config folder under the home folder, which every test
// executable shares; ctest runs them side by side. Each executable that uses the
// fixture gets a home folder of its own, removed when it ends.
void isolateHome() {
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/kelvara-test-XXXXXX"));
    static const bool done = [] {
        if (home.isValid())
            qputenv("HOME", QFile::encodeName(home.path()));
        return true;
    }();
    Q_UNUSED(done);
}

}  // namespace

void stopApp() {
    isolateHome();
    kit::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kit::setFrontWindowOverride(nullptr);
    kit::clearAppMenuHandlers();
    kit::MenuBar::instance()->clear();
}

void startAppKeepingStartWindow() {
    stopApp();
    app::startup();
}

void startApp() {
    startAppKeepingStartWindow();
    app::finishStartWindow();
    QCoreApplication::processEvents();
}

QString preferencesFile() {
    isolateHome();
    return app::preferencesFilePath();
}

void writePreferencesFile(const QByteArray& bytes) {
    const QString path = preferencesFile();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void removePreferencesFile() {
    const QString path = preferencesFile();
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

QByteArray readPreferencesFile() {
    QFile f(preferencesFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

}  // namespace kelvaratest
