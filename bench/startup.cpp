// Start-up benchmark: the program's own start-up (the application object, its
// menu bar, start window, preferences and main windows), quitting at the first
// idle moment of the event loop. Prints the time to that moment and the peak
// memory; bench/startup.sh runs it beside a bare Qt window.
//   kelvara-bench-startup [--synthetic-pages]
// With --synthetic-pages every set window also registers pages of formula groups
// totalling about 2,000 controls, built on first use like the real pages.

#include <QStandardPaths>

#include <cstring>

#include "app/app.h"
#include "bench/measure.h"
#include "bench/syntheticpages.h"

int main(int argc, char** argv) {
    // Never touch the user's own preferences file.
    QStandardPaths::setTestModeEnabled(true);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--synthetic-pages") == 0)
            bench::addSyntheticPages(2000);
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
