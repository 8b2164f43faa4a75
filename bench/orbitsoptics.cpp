// The orbit viewer and the refraction bench under load, offscreen: the time each
// window takes to open and paint, each step of a 400-step drag of the orbit's
// width slider (slider method, results and a repaint of the graph), and each of
// 1000 index changes on the bench (its handler chain and a repaint of the
// diagram). Prints figures only.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"

namespace {

double ms(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void report(const char* what, std::vector<double> steps) {
    std::sort(steps.begin(), steps.end());
    const double median = steps[steps.size() / 2];
    const double p99 = steps[steps.size() * 99 / 100];
    std::printf("%s: steps=%zu median_ms=%.3f p99_ms=%.3f max_ms=%.3f\n", what, steps.size(),
                median, p99, steps.back());
}

// Opens the window and paints it once; the time to both.
kit::Window* open(const char* name) {
    QElapsedTimer t;
    t.start();
    kit::Window* w = kit::window(QString::fromLatin1(name));
    w->repaint();
    QCoreApplication::processEvents();
    std::printf("%s: open_ms=%.3f\n", name, ms(t));
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    kit::Window* orbits = open("orbits");
    kit::setText(orbits, QStringLiteral("aaxis"), QStringLiteral("5"));
    kit::setText(orbits, QStringLiteral("baxis"), QStringLiteral("4.5"));
    kit::press(orbits, QStringLiteral("PushButton1"));
    auto* width = kit::find<QSlider>(orbits, QStringLiteral("Slider1"));
    auto* graph = kit::find<kit::Canvas>(orbits, QStringLiteral("Canvas1"));
    std::vector<double> drag;
    for (int step = 0; step < 400; ++step) {
        QElapsedTimer t;
        t.start();
        width->setValue(400 - step);
        graph->repaint();
        drag.push_back(ms(t));
    }
    report("orbits Slider1 drag", drag);

    kit::Window* optics = open("optics");
    auto* index = kit::find<QLineEdit>(optics, QStringLiteral("refrac2"));
    auto* diagram = kit::find<kit::Canvas>(optics, QStringLiteral("opticsgraph"));
    std::vector<double> changes;
    for (int step = 0; step < 1000; ++step) {
        QElapsedTimer t;
        t.start();
        index->setText(kit::str(1.0 + (step % 200) / 100.0));
        diagram->repaint();
        changes.push_back(ms(t));
    }
    report("optics index changes", changes);

    kit::closeAllWindows();
    return 0;
}
