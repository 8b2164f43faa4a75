// Set Two benchmark: the median time to create the "Kelvara - Set Two" window with
// all its pages, offscreen, and to create it and then show each page once (the
// pages' controls built on first use included). Prints figures only.

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kit/window.h"
#include "sets/frame/setwindow.h"

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Never touch the user's own preferences file.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

    // The preferences window and the rest of what Set Two reaches are made once,
    // outside the measurement.
    kit::window(QStringLiteral("preferences"));
    kit::window(QStringLiteral("mainwindow2"))->close();
    QCoreApplication::processEvents();

    std::vector<double> create, allPages;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        auto* w = qobject_cast<sets::SetWindow*>(kit::window(QStringLiteral("mainwindow2")));
        create.push_back(t.nsecsElapsed() / 1e6);
        for (const int page : {0, 1, 2, 3, 4, 5, 7, 8})
            w->setPage(page);
        allPages.push_back(t.nsecsElapsed() / 1e6);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("mainwindow2, median of %d runs, offscreen\n", runs);
    std::printf("create_ms=%.2f create_and_show_every_page_ms=%.2f\n", median(create),
                median(allPages));
    return 0;
}
