// Creation to first paint of the help, about and resistor windows, beside a bare
// window with as many labels as the window has widgets. Figures only.
//   kelvara-bench-toolwindows [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "kit/window.h"

namespace {

// Notes the first paint of any widget of the watched window.
class PaintWatch : public QObject {
  public:
    // Null until the first untilPainted call, and the filter ignores paints while it is null.
    QWidget* watched = nullptr;
    bool painted = false;

  protected:
    // Installed on the application, so it sees events bound for other objects too. Comparing
    // w->window() lets a paint of a child widget count for its window, and returning false passes
    // the event on to its receiver.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!painted && watched && e->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->window() == watched)
                painted = true;
        }
        return false;
    }
};

// The filter is made and installed on the first call, which has to come after the QApplication
// exists because qApp is used here.
PaintWatch* watch() {
    static auto* w = [] {
        auto* p = new PaintWatch;
        qApp->installEventFilter(p);
        return p;
    }();
    return w;
}

// Runs the event loop until the window has painted; the elapsed time since `timer`.
double untilPainted(QWidget* w, QElapsedTimer& timer) {
    watch()->watched = w;
    watch()->painted = false;
    // processEvents returns early when nothing is pending, so the 1000 turns are a bound on tries
    // and not a wait of 5 s. A window that has not painted by then still gets its elapsed time
    // returned.
    for (int k = 0; k < 1000 && !watch()->painted; ++k)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return double(timer.nsecsElapsed()) / 1e6;
}

// Sorts its own copy, so the caller's order, and with it times.front() as the first run, stays.
// Needs at least one value; with 4 values it takes index 2, the upper of the middle two.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    for (const char* name : {"resistorcalc", "newhelpwindow", "aboutwindow"}) {
        std::vector<double> times, bare;
        int widgets = 0;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer timer;
            timer.start();
            kit::Window* w = kit::window(QString::fromLatin1(name));
            if (!w) {
                std::printf("%s: not part of this build\n", name);
                break;
            }
            times.push_back(untilPainted(w, timer));
            // Counts descendants at any depth but not the window itself. The bare window below
            // gets this many labels.
            widgets = int(w->findChildren<QWidget*>().size());
            kit::closeAllWindows();

            timer.restart();
            auto plain = std::make_unique<QMainWindow>();
            auto* content = new QWidget(plain.get());
            plain->setCentralWidget(content);
            // Forty labels to a row, 20 pixels apart: label 45 goes to x 100, y 20.
            for (int k = 0; k < widgets; ++k)
                (new QLabel(QStringLiteral("label"), content))->move(k % 40 * 20, k / 40 * 20);
            plain->resize(848, 470);
            plain->show();
            bare.push_back(untilPainted(plain.get(), timer));
        }
        // Empty when the first creation gave null; front() and median() both need a value.
        if (times.empty())
            continue;
        std::printf(
            "%s: %d widgets, first paint first %.1f ms, median %.1f ms; bare window with "
            "as many labels median %.1f ms\n",
            name, widgets, times.front(), median(times), median(bare));
    }
    return 0;
}
