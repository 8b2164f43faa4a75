// Clear all Fields benchmark: the time the command takes on each set window with
// every text field filled (Set One's Vectors page in each entry mode), and a first
// run on a new window whose pages are not built yet. Prints figures only.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/clearall.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/settings.h"
#include "kit/window.h"

namespace {

kit::Window* fresh(const char* name) {
    kit::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return kit::window(QString::fromLatin1(name));
}

// Every text field holds a number; no handler runs while filling.
void fillAll(kit::Window* w) {
    kit::buildAllPages(w);
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const QSignalBlocker quiet(c);
        if (auto* f = qobject_cast<QLineEdit*>(c); f && !f->objectName().isEmpty())
            f->setText(QStringLiteral("2"));
        else if (auto* a = qobject_cast<QTextEdit*>(c); a && !a->objectName().isEmpty())
            a->setPlainText(QStringLiteral("2"));
    }
}

double timeClear() {
    QElapsedTimer timer;
    timer.start();
    app::clearAllFields();
    return timer.nsecsElapsed() / 1e6;
}

void report(const char* label, const char* name, int vectorMode) {
    const double first = timeClear();
    std::vector<double> runs;
    for (int i = 0; i < 21; ++i) {
        kit::Window* w = kit::existing(QString::fromLatin1(name));
        if (vectorMode >= 0)
            kit::find<QComboBox>(w, QStringLiteral("vectorpop"))->setCurrentIndex(vectorMode);
        fillAll(w);
        runs.push_back(timeClear());
    }
    std::sort(runs.begin(), runs.end());
    std::printf("clearall_%s first_unbuilt_ms=%.1f filled_median_ms=%.1f max_ms=%.1f runs=%zu\n",
                label, first, runs[runs.size() / 2], runs.back(), runs.size());
}

}  // namespace

int main(int argc, char** argv) {
    // Never touch the user's own preferences file.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));
    // No version check reaches the network.
    kit::overrideSetting(QStringLiteral("address/versionserver"),
                         QStringLiteral("http://127.0.0.1:9"));
    // Set Two's temperature converter speaks up when no unit is chosen: answer it.
    kit::setDialogHandler([](const kit::DialogRequest&) { return kit::DialogAnswer{}; });

    const struct {
        const char* label;
        const char* window;
        int vectorMode;
    } cases[] = {
        {"one_magnitudes", "mainwindow1", 0},
        {"one_components", "mainwindow1", 1},
        {"two", "mainwindow2", -1},
        {"three", "mainwindow3", -1},
    };
    for (const auto& c : cases) {
        fresh(c.window);  // only the page on screen is built
        report(c.label, c.window, c.vectorMode);
    }
    kit::closeAllWindows();
    return 0;
}
