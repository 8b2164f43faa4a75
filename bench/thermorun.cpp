// Heat-exchange benchmark: the model's tick headless (the default run to its end,
// then a million ticks), then the window offscreen: whole ticks (step, table row,
// points, repaint) with the table growing, the memory the rows take, the time the
// tool windows take to open and a spectrum slider step; then long runs on the
// window's own timer, as a user leaves them running, with the resident memory
// sampled each second. Prints figures only.
//   kelvara-bench-thermorun [window ticks, default 200000] [seconds per long run, default 20]

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSlider>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "bench/measure.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/timer.h"
#include "kit/window.h"
#include "tools/thermo/thermomodel.h"
#include "tools/thermo/thermotable.h"
#include "tools/thermo/thermowindow.h"

namespace {

thermo::Inputs defaults() {
    thermo::Inputs in;
    in.ta0 = 400;
    in.tb0 = 50;
    in.ma = 2;
    in.mb = 10;
    in.ra = in.rb = 4;
    in.ca = in.cb = {1.0f, 0.505f, 0.497f};
    in.meltA = in.meltB = 79.847f;
    in.vapA = in.vapB = 598.139f;
    return in;
}

template <class T>
double median(std::vector<T> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));
    const long windowTicks = argc > 1 ? std::max(1L, std::atol(argv[1])) : 200000;
    const long longRunSeconds = argc > 2 ? std::max(1L, std::atol(argv[2])) : 20;
    // A message ends a run: noted, never shown.
    QString lastMessage;
    kit::setDialogHandler([&lastMessage](const kit::DialogRequest& r) {
        lastMessage = r.text;
        return kit::DialogAnswer{};
    });

    // Headless: the default run to its end.
    const thermo::Inputs in = defaults();
    const thermo::Settings s;
    thermo::Run run;
    run.temp1 = in.ta0;
    run.temp2 = in.tb0;
    QElapsedTimer timer;
    timer.start();
    long ticks = 0;
    while (!thermo::step(run, in, s).ended && ticks < 100'000'000)
        ++ticks;
    std::printf("default run: %ld ticks to the end, %.1f ns a tick\n", ticks + 1,
                double(timer.nsecsElapsed()) / double(ticks + 1));

    // A million ticks, starting again whenever a run ends.
    thermo::Run r2;
    r2.temp1 = in.ta0;
    r2.temp2 = in.tb0;
    float sink = 0;
    timer.restart();
    for (long i = 0; i < 1'000'000; ++i) {
        const thermo::Tick t = thermo::step(r2, in, s);
        sink += t.sa;
        if (t.ended) {
            r2 = thermo::Run{};
            r2.temp1 = in.ta0;
            r2.temp2 = in.tb0;
        }
    }
    std::printf("1000000 ticks: %.1f ns a tick (%g)\n", double(timer.nsecsElapsed()) / 1e6,
                double(sink));

    // Opening the windows.
    for (const char* name : {"Thermowindow", "abbreviationwindow", "spectrum", "labx"}) {
        std::vector<double> opens;
        for (int round = 0; round < 5; ++round) {
            timer.restart();
            kit::window(QString::fromLatin1(name));
            QCoreApplication::processEvents();
            opens.push_back(double(timer.nsecsElapsed()) / 1e6);
            kit::closeAllWindows();
            QCoreApplication::processEvents();
        }
        std::printf("open %s: median %.2f ms (first %.2f ms)\n", name, median(opens), opens[0]);
    }

    // A spectrum slider step with its repaint.
    {
        kit::Window* sp = kit::window(QStringLiteral("spectrum"));
        auto* slider = kit::find<QSlider>(sp, QStringLiteral("slider"));
        std::vector<double> steps;
        for (int v = 0; v <= 1000; ++v) {
            timer.restart();
            slider->setValue(v);
            QCoreApplication::processEvents();
            steps.push_back(float(timer.nsecsElapsed()) / 1e3f);
        }
        std::printf("spectrum slider step: median %.1f us, max %.1f us\n", median(steps),
                    *std::max_element(steps.begin(), steps.end()));
        kit::closeAllWindows();
    }

    // The window: whole ticks with the table growing. The area is 0, so the run
    // never ends and every tick adds its row.
    auto* w = kit::window<tools::ThermoWindow>(QStringLiteral("Thermowindow"));
    QCoreApplication::processEvents();
    kit::setText(w, QStringLiteral("EditField3"), QStringLiteral("0"));
    kit::press(w, QStringLiteral("PushButton1"));
    auto* t1 = w->findChild<kit::Timer*>(QStringLiteral("Timer1"));
    t1->setMode(0);  // ticks are driven here, one by one
    std::vector<float> times, steps;
    times.reserve(static_cast<size_t>(windowTicks));
    steps.reserve(static_cast<size_t>(windowTicks));
    std::fill_n(std::back_inserter(times), windowTicks, 0.0f);
    std::fill_n(std::back_inserter(steps), windowTicks, 0.0f);
    times.clear();
    steps.clear();
    const long before = bench::peakKb();
    double worst = 0;
    for (long i = 0; i < windowTicks; ++i) {
        timer.restart();
        t1->fire();
        steps.push_back(float(timer.nsecsElapsed()) / 1e3f);
        QCoreApplication::processEvents();
        const float us = float(timer.nsecsElapsed()) / 1e3f;
        times.push_back(us);
        worst = std::max(worst, double(us));
    }
    std::printf(
        "window: %ld ticks, median %.1f us a whole tick (%.1f us before the repaint), "
        "worst %.1f ms, %d rows\n",
        windowTicks, median(times), median(steps), worst / 1e3, w->table()->rowCount());
    std::printf("peak memory: %ld kB before the ticks, %ld kB after\n", before, bench::peakKb());
    kit::closeAllWindows();
    QCoreApplication::processEvents();

    // Long runs on the window's timer, each from a fresh window: the resident
    // memory each second, the rows the table holds, and when the run ended.
    struct LongRun {
        const char* name;
        const char* area;
        const char* massA;
        const char* massB;
    };
    const LongRun longRuns[] = {
        {"area 0", "0", "2", "10"},
        {"area -1", "-1", "2", "10"},
        {"area 1e30", "1e30", "2", "10"},
        {"masses 0", "0.15", "0", "0"},
        {"slow run (masses 2000 g)", "0.15", "2000", "2000"},
    };
    for (const LongRun& lr : longRuns) {
        auto* win = kit::window<tools::ThermoWindow>(QStringLiteral("Thermowindow"));
        QCoreApplication::processEvents();
        kit::setText(win, QStringLiteral("systemvolume"), QString::fromLatin1(lr.massA));
        kit::setText(win, QStringLiteral("bathvolume"), QString::fromLatin1(lr.massB));
        lastMessage.clear();
        kit::press(win, QStringLiteral("PushButton1"));
        // The area last: activation may have stored its own.
        kit::setText(win, QStringLiteral("EditField3"), QString::fromLatin1(lr.area));
        auto* runTimer = win->findChild<kit::Timer*>(QStringLiteral("Timer1"));
        const long startKb = bench::residentKb();
        long lastKb = startKb;
        double endedAt = -1;
        QElapsedTimer clock;
        clock.start();
        std::printf("long run, %s: %ld kB at the start", lr.name, startKb);
        const long printEvery = std::max(5L, longRunSeconds / 10 / 5 * 5);
        for (long second = 1; second <= longRunSeconds; ++second) {
            while (clock.elapsed() < second * 1000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                if (endedAt < 0 && runTimer->mode() == 0)
                    endedAt = double(clock.elapsed()) / 1e3;
            }
            lastKb = bench::residentKb();
            if (second % printEvery == 0 || second == longRunSeconds)
                std::printf(", %ld kB at %ld s", lastKb, second);
            // Five seconds after the end tell all there is.
            if (endedAt >= 0 && second % 5 == 0 && second >= endedAt + 5)
                break;
        }
        std::printf("\n  growth %.1f kB/s, %d rows, %.0f s of simulated time",
                    double(lastKb - startKb) / (double(clock.elapsed()) / 1e3),
                    win->table()->rowCount(), double(win->run().time));
        if (endedAt >= 0)
            std::printf(", ended after %.2f s: \"%s\"\n", endedAt, qPrintable(lastMessage));
        else
            std::printf(", still running\n");
        kit::closeAllWindows();
        QCoreApplication::processEvents();
    }
    return 0;
}
