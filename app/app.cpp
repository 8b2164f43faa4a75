#include "app/app.h"

#include "app/commands.h"
#include "app/menubar.h"
#include "kit/menus.h"
#include "kit/window.h"

namespace app {

void startup() {
    buildMenuBar();
    bindCommands();
    kit::bindStandardFrameworkItems();
    // The first window; the rest of start-up happens in its Open handler.
    kit::window(QStringLiteral("splashscreen"));
}

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kelvara"));
    setApplicationVersion(QStringLiteral("7.0"));
    startup();
}

App::~App() {
    kit::closeAllWindows();
}

}  // namespace app
