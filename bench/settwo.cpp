// Set Two benchmark: the median time to create the "Kelvara - Set Two" window
// (its frame and the pages built with it) and to close it again, offscreen.
// Prints figures only; nothing here is a test.
//   build/bench/kelvara-bench-settwo [runs]        (default 25)

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "kit/window.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never touch the user's own preferences file.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;

    // The preferences window is made once, as in the program, before the set.
    kit::window(QStringLiteral("preferences"));
    QCoreApplication::processEvents();

    std::vector<double> create;
    for (int i = 0; i < runs + 1; ++i) {
        QElapsedTimer t;
        t.start();
        kit::Window* w = kit::window(QStringLiteral("mainwindow2"));
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (!w)
            return 1;
        QCoreApplication::processEvents();
        w->close();  // destroys the instance; the next reference builds it afresh
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (i > 0)  // the first run loads what every later one shares
            create.push_back(ms);
    }
    std::sort(create.begin(), create.end());
    std::printf("mainwindow2 create: median %.2f ms, min %.2f ms, max %.2f ms over %d runs\n",
                create[create.size() / 2], create.front(), create.back(), runs);
    return 0;
}
