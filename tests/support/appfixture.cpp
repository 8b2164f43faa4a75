#include "support/appfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/app.h"
#include "app/preferences.h"
#include "app/startwindow.h"
#include "kit/menus.h"
#include "kit/window.h"

namespace kelvaratest {

void stopApp() {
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
