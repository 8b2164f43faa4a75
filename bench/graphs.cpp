// Graph drawing of the oscillations and superposition windows: the time to open
// each window, and the time of one repaint of its graph (every curve on) beside
// plain QPainter drawing of as many segments into an image of the same size.
// Prints figures only; run it offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/kelvara-bench-graphs

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>
#include <functional>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/window.h"

namespace {

constexpr int kRounds = 200;

// The mean of kRounds runs after one warm-up run.
double meanMs(const std::function<void()>& run) {
    run();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kRounds; ++i)
        run();
    return t.nsecsElapsed() / 1e6 / kRounds;
}

double openMs(const QString& name) {
    QElapsedTimer t;
    t.start();
    kit::window(name);
    QApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

// A canvas painted into an image, as the window system would ask for it.
double repaintMs(kit::Canvas* canvas) {
    QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    return meanMs([&] { canvas->render(&image); });
}

// Plain drawing of `curves` polylines of `columns` segments each.
double plainMs(QSize size, int curves, int columns, int penWidth) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    return meanMs([&] {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        for (int c = 0; c < curves; ++c) {
            p.setPen(QPen(QColor(20 * c, 100, 200), penWidth));
            int previous = 0;
            for (int i = 0; i < columns; ++i) {
                const int row = size.height() / 2 + int(100 * std::sin(i * 0.06 + c));
                p.drawLine(i - 1, previous, i, row);
                previous = row;
            }
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);

    const double openOscillations = openMs(QStringLiteral("GraphWindow"));
    const double openSuperposition = openMs(QStringLiteral("superposition"));

    kit::Window* osc = kit::window(QStringLiteral("GraphWindow"));
    kit::setText(osc, QStringLiteral("amplitude"), QStringLiteral("400"));
    kit::setText(osc, QStringLiteral("decayconstant"), QStringLiteral("0.3"));
    kit::setText(osc, QStringLiteral("omega"), QStringLiteral("3"));
    auto* graph = kit::find<kit::Canvas>(osc, QStringLiteral("GraphCanvas"));
    const double oscillation = repaintMs(graph);
    // Three curves and two waves, out to the window's width.
    const double oscillationPlain = plainMs(graph->size(), 5, 949, 1);

    kit::Window* sup = kit::window(QStringLiteral("superposition"));
    for (const char* box : {"w2", "w3"})
        kit::press(sup, QString::fromLatin1(box));
    kit::setText(sup, QStringLiteral("ff2"), QStringLiteral("2"));
    kit::setText(sup, QStringLiteral("ff3"), QStringLiteral("0.5"));
    auto* canvas = kit::find<kit::Canvas>(sup, QStringLiteral("Canvas1"));
    const double superposition = repaintMs(canvas);
    const double superpositionPlain = plainMs(canvas->size(), 4, 950, 3);

    std::printf("open_oscillations_ms=%.2f open_superposition_ms=%.2f\n", openOscillations,
                openSuperposition);
    std::printf("oscillation_repaint_ms=%.3f plain_5x949_segments_ms=%.3f\n", oscillation,
                oscillationPlain);
    std::printf("superposition_redraw_ms=%.3f plain_4x950_segments_ms=%.3f\n", superposition,
                superpositionPlain);
    kit::closeAllWindows();
    return 0;
}
