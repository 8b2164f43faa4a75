// Set Three benchmark: the time to build the "Kelvara - Set Three" window with all
// its pages (each page built as it is first shown), from creation to the last
// page, and to close it again. Prints the figures; nothing here is a test.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kit/window.h"
#include "sets/frame/setwindow.h"

namespace {

// Builds the window, shows every page once, closes it; returns milliseconds.
double buildOnce() {
    QElapsedTimer timer;
    timer.start();
    auto* w = qobject_cast<sets::SetWindow*>(kit::window(QStringLiteral("mainwindow3")));
    if (!w)
        return -1;
    for (int page = 0; page < 10; ++page)
        w->setPage(page);
    QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    // Never touch the user's own preferences file.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));

    const double first = buildOnce();
    std::vector<double> runs;
    for (int i = 0; i < 21; ++i)
        runs.push_back(buildOnce());
    std::sort(runs.begin(), runs.end());
    std::printf("setthree_first_ms=%.1f setthree_median_ms=%.1f min_ms=%.1f max_ms=%.1f runs=%zu\n",
                first, runs[runs.size() / 2], runs.front(), runs.back(), runs.size());
    return 0;
}
