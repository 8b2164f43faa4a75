// Orbital simulator benchmark. Prints figures only.
//   kelvara-bench-rocketflight [seconds]
// (1) Headless: ticks of the default three-stage flight (the model alone, then with
//     the read-out texts), and the burn table of the form's values.
// (2) The window offscreen with its real 1 ms timer for `seconds` (10 by default):
//     the time of a whole tick (model, read-outs, frame), ticks a second, and how
//     long a posted event waits. Reference: a bare 1 ms QTimer repainting a
//     400 × 400 canvas.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kit/forms.h"
#include "kit/timer.h"
#include "kit/window.h"
#include "tools/rockets/flight.h"
#include "tools/rockets/rocketswindow.h"

using namespace tools::rockets;

namespace {

// Takes the list by value, so sorting it leaves the caller's samples in the order they were
// recorded. An empty list gives 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // With 4 values, p 50 gives index 2 (the upper middle one) and p 99 gives 3.96, cut to 3. For
    // p 100 the index would be 4, one past the end, so it is held at 3, the largest value.
    const size_t i = std::min(v.size() - 1, size_t(p / 100.0 * double(v.size())));
    return v[i];
}

void headless() {
    const Inputs in = defaultInputs();
    const int ticks = 100000;
    for (int withTexts = 0; withTexts < 2; ++withTexts) {
        // Each pass starts from a new state, so both fly the same flight and differ only in the
        // texts.
        State s = openingState();
        launch(s, 10000);
        // Summed from the results and printed at the end, so the compiler can't drop the measured
        // work as unused.
        size_t sink = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < ticks; ++i) {
            const Tick t = tick(in, s);
            if (withTexts)
                sink += labelTexts(t).size();
            sink += t.plot.size();
            // Launches again once a tick has switched the timer off, so the remaining ticks still
            // measure a flight.
            if (!s.timerOn)
                launch(s, 10000);
        }
        std::printf("headless %s: %.3f us a tick (%d ticks, %zu)\n",
                    withTexts ? "tick with read-out texts" : "tick",
                    timer.nsecsElapsed() / 1e3 / ticks, ticks, sink);
    }

    State s = openingState();
    launch(s, 10000);
    std::vector<BurnRow> rows;
    // Room set aside before the clock starts keeps the vector from reallocating during the timing
    // while the rows fit.
    rows.reserve(230000);
    BurnSink sink;
    sink.row = [&rows](int, const BurnRow& r) { rows.push_back(r); };
    // Answers at once without running the event loop, so the time is that of the table and of
    // storing its rows.
    sink.yield = [] { return true; };
    QElapsedTimer timer;
    timer.start();
    const BurnResult r = burnTable(in, s, sink);
    std::printf("burn table: %zu rows (%d + %d + %d steps) in %.1f ms\n", rows.size(), r.steps[0],
                r.steps[1], r.steps[2], timer.nsecsElapsed() / 1e6);
}

// The clock must be started before the first post. Queued calls keep a pointer to this object, so
// it must outlive them.
struct Latency {
    std::vector<double> waits;
    QElapsedTimer clock;
    void post() {
        const qint64 at = clock.nsecsElapsed();
        // The queued call runs only when the event loop reaches it, so a post at 40 ms that runs
        // at 43 ms records a wait of 3 ms.
        QMetaObject::invokeMethod(
            qApp, [this, at] { waits.push_back((clock.nsecsElapsed() - at) / 1e6); },
            Qt::QueuedConnection);
    }
};

void windowed(int seconds) {
    auto* w = kit::window<tools::RocketsWindow>(QStringLiteral("rockets"));
    auto* t1 = w->findChild<kit::Timer*>(QStringLiteral("Timer1"));
    std::vector<double> ticks;
    ticks.reserve(200000);
    t1->setAction([w, &ticks] {
        QElapsedTimer one;
        one.start();
        w->flightStep();
        // The time is taken before any new launch below, so launching is not counted as part of a
        // tick.
        ticks.push_back(one.nsecsElapsed() / 1e6);
        if (w->state().timerOn == false)
            w->launch();  // keep flying for the whole run
    });
    Latency latency;
    latency.clock.start();
    QTimer poster;
    QObject::connect(&poster, &QTimer::timeout, [&latency] { latency.post(); });
    // One post every 20 ms gives about 50 samples a second, few enough to add little load of their
    // own.
    poster.start(20);
    kit::press(w, QStringLiteral("PushButton1"));
    // Ends the exec() below; the reference run later starts an event loop of its own in the same
    // application.
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QApplication::exec();
    poster.stop();
    std::printf(
        "window: %zu ticks in %d s (%.0f a second); tick median %.3f ms, p99 %.3f ms; "
        "posted event waits median %.3f ms, max %.3f ms\n",
        ticks.size(), seconds, double(ticks.size()) / seconds, percentile(ticks, 50),
        percentile(ticks, 99), percentile(latency.waits, 50), percentile(latency.waits, 100));
    kit::closeAllWindows();
}

class BareCanvas : public QWidget {
  public:
    BareCanvas() {
        setFixedSize(400, 400);
        image_ = QImage(400, 400, QImage::Format_RGB32);
    }
    int frames = 0;
    void step() {
        image_.fill(QColor(50, 50, 50));
        QPainter p(&image_);
        p.setBrush(QColor(64, 152, 105));
        p.drawEllipse(72, 72, 255, 255);
        p.end();
        ++frames;
        // Only asks for a repaint, and Qt may merge several requests into one, so frames counts
        // steps and not paints.
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }

  private:
    QImage image_;
};

void reference(int seconds) {
    BareCanvas canvas;
    canvas.show();
    QTimer timer;
    // The default coarse type may drift from the interval; this one asks for millisecond accuracy.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &canvas, [&canvas] { canvas.step(); });
    timer.start(1);
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QApplication::exec();
    std::printf("reference: bare 1 ms QTimer repainting 400 x 400: %.0f ticks a second\n",
                double(canvas.frames) / seconds);
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));
    // Text that is not a number reads as 0 and is raised to 1, which also keeps the per-second
    // rates from dividing by zero.
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    headless();
    windowed(seconds);
    // The reference needs no long run: 10 seconds become 3 here, while 2 stay 2.
    reference(std::min(seconds, 3));
    return 0;
}
