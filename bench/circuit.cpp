// Circuit analyser benchmark: how long the analyser takes to open (its form of
// about 230 controls and the first solve, shown and laid out), and one solve with
// the read-outs (determine and component) on a full three-mesh circuit.
//   kelvara-bench-circuit

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

#include "kit/forms.h"
#include "kit/window.h"
#include "tools/circuit/circuitwindow.h"

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));

    // Opening: the first time loads the pictures too.
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto* w = kit::window<tools::CircuitWindow>(QStringLiteral("splash"));
        const double built = double(timer.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
        const double shown = double(timer.nsecsElapsed()) / 1e6;
        std::printf("open %d: %d widgets, built %.2f ms, shown %.2f ms\n", round + 1,
                    int(w->findChildren<QWidget*>().size()), built, shown);
        kit::closeAllWindows();
        QCoreApplication::processEvents();
    }

    auto* w = kit::window<tools::CircuitWindow>(QStringLiteral("splash"));
    for (int k = 1; k <= 18; ++k)
        kit::setText(w, QStringLiteral("n%1").arg(k), QString::number(k * 1.5));
    kit::setText(w, QStringLiteral("v3"), QStringLiteral("-4"));
    kit::setText(w, QStringLiteral("v11"), QStringLiteral("2.5"));
    kit::press(w, QStringLiteral("BevelButton11"));
    QCoreApplication::processEvents();

    const int runs = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        w->determine();
        w->component();
    }
    std::printf("solve with read-outs: %.4f ms each (%d runs)\n",
                double(timer.nsecsElapsed()) / 1e6 / runs, runs);

    timer.restart();
    for (int i = 0; i < runs; ++i)
        kit::setText(w, QStringLiteral("voltage"), QString::number(i % 50));
    std::printf("source keystroke (solve, read-outs, rounding): %.4f ms each\n",
                double(timer.nsecsElapsed()) / 1e6 / runs);
    kit::closeAllWindows();
    return 0;
}
