// Motion analysis benchmark: a redraw of its three graphs (geometry and painting)
// beside plain QPainter drawing of as many segments, a fill of the capped data
// table, and the time to open the motion analysis and free body windows. Prints
// figures only; nothing here is a test.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardPaths>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/window.h"
#include "tools/motion/motionmodel.h"
#include "tools/motion/motionpaint.h"
#include "tools/motion/motionwindow.h"

namespace {

double msSince(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

template <class F>
double median(int rounds, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times.push_back(msSince(t));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));

    const int W = 300, H = 250;
    QImage image(W, H, QImage::Format_RGB32);
    const motion::Motion m;
    const motion::Zooms z;
    const motion::Options o;
    const motion::Quantity qs[] = {motion::Quantity::Position, motion::Quantity::Velocity,
                                   motion::Quantity::Acceleration};
    int segments = 0;
    const double graphs = median(200, [&] {
        segments = 0;
        for (auto q : qs) {
            const motion::Graph g = motion::graph(q, m, z, 150, W, H, o);
            segments += int(g.curve.size() + g.grid.size() + g.tracerLines.size());
            QPainter p(&image);
            motion::paintGraph(p, q, g, W, H);
        }
    });
    const double plain = median(200, [&] {
        QPainter p(&image);
        p.fillRect(0, 0, W, H, Qt::white);
        p.setPen(QPen(Qt::black, 3));
        for (int i = 0; i < segments; ++i)
            p.drawLine(i % W, i % H, i % W + 1, (i * 7) % H);
    });
    std::printf(
        "redraw of the three graphs: %.3f ms (%d lines); plain QPainter, as many "
        "segments: %.3f ms\n",
        graphs, segments, plain);

    QElapsedTimer open;
    open.start();
    auto* w = kit::window<tools::MotionWindow>(QStringLiteral("motionanalysis"));
    std::printf("motion analysis window opens: %.1f ms\n", msSince(open));
    kit::find<QTabWidget>(w, QStringLiteral("TabPanel1"))->setCurrentIndex(1);
    kit::setText(w, QStringLiteral("timefield"), QStringLiteral("1000000"));
    auto* inc = kit::find<QLineEdit>(w, QStringLiteral("timewidthfield"));
    int flip = 0;
    const double fill =
        median(9, [&] { inc->setText(flip++ % 2 ? QStringLiteral("1") : QStringLiteral("1.0")); });
    std::printf("fill of the capped table (%d rows): %.1f ms\n",
                kit::find<kit::ListBox>(w, QStringLiteral("motionlist"))->rowCount(), fill);
    const double rowsOnly = median(9, [&] { (void)motion::rows(w->motion, 1.0f); });
    std::printf("  of which the row texts: %.1f ms\n", rowsOnly);

    open.restart();
    kit::window(QStringLiteral("fbdsim"));
    std::printf("free body simulator window opens: %.1f ms\n", msSince(open));
    kit::closeAllWindows();
    return 0;
}
