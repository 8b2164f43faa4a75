// Projectile simulator benchmark: the drag flight-time search (beside the literal
// stepping loop where that ends), one Fire! with its plot painted, the 1000-row
// drag table fill, and the opening of the simulator and its help window. Prints
// figures only.
//   kelvara-bench-projectile [picture.png]   (optionally saves the plot after Fire!)

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTabWidget>

#include <cstdio>

#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "tools/projectile/projectilemodel.h"
#include "tools/projectile/projectilewindow.h"

namespace {

// The timer is only read, not stopped, so the same one can be read again later or restarted by the
// caller.
double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Prints the mean of 200 identical searches, then the time of a single stepping run on the same
// launch. Both print their x, so the two results can be compared on one line.
void search(const char* name, projectile::Launch in) {
    const int runs = 200;
    QElapsedTimer t;
    t.start();
    double x = 0;
    for (int i = 0; i < runs; ++i)
        x = projectile::dragFlightTime(in, QStringLiteral("k"));
    const double each = ms(t) / runs;
    std::printf("search %-16s %10.4f ms  x=%s", name, each, qPrintable(kit::str(x)));
    // The literal loop, given up after ten million steps.
    t.restart();
    // The result is tested before it is read: when the loop reaches its step limit there is no
    // value, and the time printed is what was spent before giving up.
    const auto ref = projectile::dragFlightTimeByStepping(in, QStringLiteral("k"), 10000000);
    std::printf("   stepping %9.2f ms  x=%s\n", ms(t),
                ref ? qPrintable(kit::str(*ref)) : "(no end in 1e7 steps)");
}

// All five arguments are doubles, so a swapped pair still compiles; the order is v, theta, h, g,
// k. Fields not set here keep what Launch gives them.
projectile::Launch launch(double v, double theta, double h, double g, double k) {
    projectile::Launch l;
    l.v = v;
    l.theta = theta;
    l.h = h;
    l.g = g;
    l.k = k;
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));

    search("v 5, h 100", launch(5, 45, 100, 9.8, 0.05));
    search("v 20, 45 deg", launch(20, 45, 0, 9.8, 0.05));
    search("v 1e6", launch(1e6, 45, 0, 9.8, 0.05));
    // Differs from the 20, 45 degree case in the sign of g alone, as the next one does in the sign
    // of k, so a changed figure comes from that sign.
    search("g -9.8", launch(20, 45, 0, -9.8, 0.05));
    search("k -0.05", launch(20, 45, 0, 9.8, -0.05));

    // Opening, five times each.
    for (const char* name : {"trajectory", "balhelp"}) {
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer t;
            t.start();
            kit::Window* w = kit::window(QString::fromLatin1(name));
            w->show();
            // Showing a window only queues part of its layout and painting; running the events
            // before the clock is read counts that work too.
            QCoreApplication::processEvents();
            std::printf("open %-10s %d: %.2f ms (%d widgets)\n", name, round + 1, ms(t),
                        int(w->findChildren<QWidget*>().size()));
            kit::closeAllWindows();
            QCoreApplication::processEvents();
        }
    }

    // Fire!: search, run, grid and both plots painted into an image.
    auto* w = kit::window<tools::ProjectileWindow>(QStringLiteral("trajectory"));
    w->show();
    kit::setText(w, QStringLiteral("initialvelocity"), QStringLiteral("20"));
    kit::setText(w, QStringLiteral("theta"), QStringLiteral("45"));
    kit::setText(w, QStringLiteral("mass"), QStringLiteral("2"));
    kit::find<QCheckBox>(w, QStringLiteral("Dragcheckbox"))->setChecked(true);
    QWidget* plot = kit::find<QWidget>(w, QStringLiteral("Canvas1"));
    // One image serves all the runs, so allocating it stays out of the figures.
    QImage image(plot->size(), QImage::Format_ARGB32);
    double worst = 0, total = 0;
    const int fires = 50;
    for (int i = 0; i < fires; ++i) {
        QElapsedTimer t;
        t.start();
        kit::press(w, QStringLiteral("PushButton2"));
        QPainter p(&image);
        // Paints straight into the image instead of waiting for a paint event, so the drawing
        // falls inside the measured time.
        plot->render(&p);
        p.end();
        const double one = ms(t);
        worst = std::max(worst, one);
        total += one;
    }
    std::printf("Fire! with plot painted: %.3f ms mean, %.3f ms worst (%d runs)\n", total / fires,
                worst, fires);
    // Pictures are saved after the timed loop, so they add nothing to the figures.
    if (argc > 1) {
        QImage shot(w->content()->size(), QImage::Format_ARGB32);
        QPainter p(&shot);
        w->content()->render(&p);
        p.end();
        shot.save(QString::fromLocal8Bit(argv[1]));
        // The comparison tab too, beside it.
        kit::find<QTabWidget>(w, QStringLiteral("TabPanel1"))->setCurrentIndex(2);
        // The first picture is already saved and its painter ended, so the same image can be
        // painted again; an image takes one active painter at a time.
        QPainter q(&shot);
        w->content()->render(&q);
        q.end();
        // For example, plot.png puts this second picture in plot-com.png.
        shot.save(QString::fromLocal8Bit(argv[1]).replace(QLatin1String(".png"),
                                                          QLatin1String("-com.png")));
    }

    // The 1000-row drag table.
    kit::press(w, QStringLiteral("PushButton5"));
    kit::setText(w, QStringLiteral("incrementsize2"), QStringLiteral("1000"));
    // Both totals still hold the Fire! figures and must start again from zero.
    worst = 0;
    total = 0;
    const int fills = 10;
    for (int i = 0; i < fills; ++i) {
        QElapsedTimer t;
        t.start();
        kit::press(w, QStringLiteral("PushButton13"));
        // Handles the events the fill has queued before the clock is read, so showing the rows is
        // part of the figure.
        QCoreApplication::processEvents();
        const double one = ms(t);
        worst = std::max(worst, one);
        total += one;
    }
    std::printf("1000-row drag table fill and show: %.2f ms mean, %.2f ms worst (%d rows)\n",
                total / fills, worst,
                kit::find<kit::ListBox>(w, QStringLiteral("ListBox3"))->rowCount());
    if (argc > 1) {
        QImage shot(w->content()->size(), QImage::Format_ARGB32);
        QPainter p(&shot);
        w->content()->render(&p);
        p.end();
        shot.save(QString::fromLocal8Bit(argv[1]).replace(QLatin1String(".png"),
                                                          QLatin1String("-table.png")));
    }
    kit::closeAllWindows();
    return 0;
}
