#pragma once
// The application object and start-up.

#include <QApplication>

namespace app {

// Start-up, run once before the event loop: builds the menu bar, binds the
// application's menu commands and the framework's own items (Quit, Edit), then
// opens the start window, whose Open handler loads the preferences, opens the
// main windows and fades the start window out. The program (App), the tests'
// fixture, the render command and the start-up benchmark all run this.
void startup();

// The application object: exactly one, made by main(); it runs start-up when it
// is made and releases the windows when it goes. From before anything is written, a
// write past the file-size limit fails, where it would end the program
// (kit::failWritesPastTheFileSizeLimit).
class App : public QApplication {
    Q_OBJECT
  public:
    App(int& argc, char** argv);
    ~App() override;

    // The application object, or nullptr where another QApplication runs (tests).
    static App* instance() { return qobject_cast<App*>(QCoreApplication::instance()); }
};

}  // namespace app
