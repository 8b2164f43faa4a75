#include "app/app.h"

#include <QIcon>

#include "app/commands.h"
#include "app/menubar.h"
#include "kit/filekind.h"
#include "kit/menus.h"
#include "kit/window.h"

namespace app {

void startup() {
    // Every window shows the program's icon (the SVG is drawn when first asked for).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app/kelvaraicon.svg")));
    buildMenuBar();
    bindCommands();
    kit::bindStandardFrameworkItems();
    // The first window; the rest of start-up happens in its Open handler.
    kit::window(QStringLiteral("splashscreen"));
}

namespace {

// Run in the base's arguments, before QApplication's constructor can write a line (a
// platform's warning on a standard error that is a file at the file-size limit).
int& beforeAnythingIsWritten(int& argc) {
    kit::failWritesPastTheFileSizeLimit();
    return argc;
}

}  // namespace

App::App(int& argc, char** argv) : QApplication(beforeAnythingIsWritten(argc), argv) {
    setApplicationName(QStringLiteral("Kelvara"));
    setApplicationVersion(QStringLiteral("7.0"));
    startup();
}

App::~App() {
    kit::closeAllWindows();
}

}  // namespace app
