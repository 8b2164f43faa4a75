// Periodic table benchmark: how long the window takes to open (the picture, 112 hit
// areas and the other controls, shown and painted), and a hover and a press on a hit
// area, with an empty list and with 10,000 rows in it. Figures only.
//   kelvara-bench-periodictable

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QStandardPaths>

#include <cstdio>

#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/window.h"
#include "tools/periodictable/periodictablewindow.h"

namespace {

void send(QWidget* area, QEvent::Type type, Qt::MouseButton button) {
    const QPointF at(13, 12);
    QMouseEvent e(type, at, area->mapToGlobal(at), button,
                  type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
}

void measure(tools::PeriodicTableWindow* w, const char* when) {
    QWidget* carbon = kit::find<QWidget>(w, QStringLiteral("Canvas58"));
    const int runs = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        send(carbon, QEvent::MouseMove, Qt::NoButton);
    std::printf("hover %s: %.4f ms each (%d runs)\n", when,
                double(timer.nsecsElapsed()) / 1e6 / runs, runs);
    const int presses = 200;
    timer.restart();
    for (int i = 0; i < presses; ++i) {
        send(carbon, QEvent::MouseButtonPress, Qt::LeftButton);
        send(carbon, QEvent::MouseButtonRelease, Qt::LeftButton);
    }
    std::printf("press %s: %.4f ms each (%d runs)\n", when,
                double(timer.nsecsElapsed()) / 1e6 / presses, presses);
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));

    // Opening: the first time loads the picture too.
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto* w = kit::window<tools::PeriodicTableWindow>(QStringLiteral("elemira"));
        const double built = double(timer.nsecsElapsed()) / 1e6;
        w->repaint();
        QCoreApplication::processEvents();
        const double shown = double(timer.nsecsElapsed()) / 1e6;
        std::printf("open %d: %d widgets, built %.2f ms, shown and painted %.2f ms\n", round + 1,
                    int(w->findChildren<QWidget*>().size()), built, shown);
        kit::closeAllWindows();
        QCoreApplication::processEvents();
    }

    auto* w = kit::window<tools::PeriodicTableWindow>(QStringLiteral("elemira"));
    QCoreApplication::processEvents();
    measure(w, "with an empty list");
    auto* list = kit::find<kit::ListBox>(w, QStringLiteral("ListBox1"));
    while (list->rowCount() < 10000)
        w->runRecord(QStringLiteral("hydrogen"));
    QCoreApplication::processEvents();
    measure(w, "with 10,000 rows");
    QCoreApplication::processEvents();
    kit::closeAllWindows();
    return 0;
}
