// Start-up benchmark: the program's own start-up (the application object, its
// menu bar, start window, preferences and main windows), quitting at the first
// idle moment of the event loop. Prints the time to that moment and the peak
// memory; bench/startup.sh runs it beside a bare Qt window.

#include <QStandardPaths>

#include "app/app.h"
#include "bench/measure.h"

int main(int argc, char** argv) {
    // Never touch the user's own preferences file.
    QStandardPaths::setTestModeEnabled(true);
    double readyMs = -1;
    int rc = 0;
    {
        app::App application(argc, argv);
        bench::quitWhenIdle(&readyMs);
        rc = app::App::exec();
    }
    bench::report(readyMs);
    return rc;
}
