// First-show benchmark: starts the program as main.cpp does, then shows every page
// of the three set windows that is not built yet, one at a time, and prints how long
// each took to build and lay out (the page's first show), and the longest.
//   kelvara-bench-pages [--synthetic-pages]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "bench/syntheticpages.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "sets/frame/setwindow.h"

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--synthetic-pages") == 0)
            bench::addSyntheticPages(2000);
    app::App application(argc, argv);
    QCoreApplication::processEvents();

    double longest = 0;
    QString longestPage;
    for (const char* name : {"mainwindow1", "mainwindow2", "mainwindow3"}) {
        auto* w = kit::window<sets::SetWindow>(QString::fromLatin1(name));
        if (!w)
            continue;
        w->show();
        QCoreApplication::processEvents();
        for (int value = 0; value < w->table().pageCount; ++value) {
            if (kit::pageBuilt(w, QStringLiteral("PagePanel1"), value))
                continue;
            const int before = int(w->findChildren<QWidget*>().size());
            QElapsedTimer timer;
            timer.start();
            w->setPage(value);
            const double buildMs = double(timer.nsecsElapsed()) / 1e6;
            QCoreApplication::processEvents();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            const int controls = int(w->findChildren<QWidget*>().size()) - before;
            std::printf("%s page %d: %d widgets, built %.2f ms, first show %.2f ms\n", name, value,
                        controls, buildMs, ms);
            if (ms > longest) {
                longest = ms;
                longestPage =
                    QStringLiteral("%1 page %2").arg(QString::fromLatin1(name)).arg(value);
            }
        }
        w->hide();
    }
    std::printf("longest first show: %.2f ms (%s)\n", longest, qPrintable(longestPage));
    return 0;
}
