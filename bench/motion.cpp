// Motion analysis benchmark: a redraw of its three graphs (geometry and painting)
// beside plain QPainter drawing of as many segments, rebuilds of the capped data
// table as a keystroke in the increment makes them, and the time to open the motion analysis and
// free body windows. Prints figures only; nothing here is a test.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kit/forms.h"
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
    QCoreApplication::processEvents();
    kit::setText(w, QStringLiteral("timefield"), QStringLiteral("10000"));
    auto* inc = kit::find<QLineEdit>(w, QStringLiteral("timewidthfield"));
    auto* table = kit::find<QTreeView>(w, QStringLiteral("motionlist"));
    // A rebuild into 10,001 rows as a keystroke in the increment makes it: the
    // change alone, then with the event loop's turn that lays the list out and
    // paints it. Before each, untimed, the field reads "1.0" (10,001 rows too) or
    // "5000" (3 rows).
    auto rebuilds = [&](const char* from, bool repaint) {
        std::vector<double> times;
        for (int i = 0; i < 21; ++i) {
            inc->setText(QString::fromLatin1(from));
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            inc->setText(QStringLiteral("1"));
            if (repaint)
                QCoreApplication::processEvents();
            times.push_back(msSince(t));
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    for (bool repaint : {false, true}) {
        const char* what = repaint ? "with its repaint" : "the change alone";
        std::printf("rebuild of 10001 rows from 10001, %s: %.2f ms\n", what,
                    rebuilds("1.0", repaint));
        std::printf("rebuild of 10001 rows from 3, %s: %.2f ms\n", what, rebuilds("5000", repaint));
    }
    inc->setText(QStringLiteral("1"));
    std::printf("  rows now: %d\n", table->model()->rowCount());
    const double rowsOnly = median(9, [&] { (void)motion::rows(w->motion, 1.0f); });
    std::printf("  the texts of all 10001 rows at once, for comparison: %.1f ms\n", rowsOnly);

    open.restart();
    kit::window(QStringLiteral("fbdsim"));
    std::printf("free body simulator window opens: %.1f ms\n", msSince(open));
    kit::closeAllWindows();
    return 0;
}
