// The yardstick for the start-up benchmark: a bare Qt window with a menu bar and
// nothing else, quitting at the first idle moment of the event loop.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/measure.h"

int main(int argc, char** argv) {
    double readyMs = -1;
    int rc = 0;
    {
        QApplication application(argc, argv);
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
        window.resize(1000, 700);
        window.show();
        bench::quitWhenIdle(&readyMs);
        rc = QApplication::exec();
    }
    bench::report(readyMs);
    return rc;
}
