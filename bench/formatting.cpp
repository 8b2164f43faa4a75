// Number texts with ordinary and extreme values: kit::format and kit::str per call,
// and the projectile simulator's 1000-row ideal table filled with ordinary inputs
// and with inputs whose results are denormal, tiny or huge. Prints figures only.
//   kelvara-bench-formatting [table fills]

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/numbers.h"
#include "kit/window.h"

namespace {

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Nanoseconds per text, over every value and mask (and str), repeated.
void perCall(const char* name, const std::vector<double>& values) {
    const QString masks[] = {QStringLiteral("-0.0##"), QStringLiteral("0.00"),
                             QStringLiteral("-#.0##"), QStringLiteral("0.000e+")};
    const int rounds = 200;
    qsizetype length = 0;
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < rounds; ++r)
        for (double v : values)
            for (const QString& m : masks)
                length += kit::format(v, m).size();
    const double formatNs = double(t.nsecsElapsed()) / (rounds * values.size() * std::size(masks));
    t.restart();
    for (int r = 0; r < rounds; ++r)
        for (double v : values)
            length += kit::str(v).size();
    const double strNs = double(t.nsecsElapsed()) / (rounds * values.size());
    std::printf("%-30s format %8.0f ns   str %8.0f ns   (%lld chars)\n", name, formatNs, strNs,
                static_cast<long long>(length));
}

// The ideal table's inputs: speed, angle, height, gravity, mass and row count.
struct Inputs {
    const char* name;
    const char* v;
    const char* theta;
    const char* h;
    const char* g;
    const char* m;
    const char* increment;
};

// The ideal table's fill (the Ideal Table button) with these inputs: median and worst.
void idealTable(kit::Window* w, const Inputs& in, int fills) {
    const std::pair<const char*, const char*> fields[] = {
        {"initialvelocity", in.v}, {"theta", in.theta}, {"verticaldistance", in.h},
        {"gravity", in.g},         {"mass", in.m},      {"iincrementsize", in.increment}};
    for (const auto& [field, text] : fields)
        kit::setText(w, QString::fromLatin1(field), QString::fromLatin1(text));
    std::vector<double> times;
    for (int i = 0; i < fills; ++i) {
        QElapsedTimer t;
        t.start();
        kit::press(w, QStringLiteral("PushButton4"));
        QCoreApplication::processEvents();
        times.push_back(ms(t));
    }
    std::sort(times.begin(), times.end());
    const auto* list = kit::find<kit::ListBox>(w, QStringLiteral("ListBox1"));
    QStringList last;
    for (int c = 0; list->rowCount() > 2 && c < list->columnCount(); ++c)
        last << list->cell(list->rowCount() - 2, c);
    std::printf("ideal table, %-40s median %8.2f ms  worst %8.2f ms  (%d rows)\n  last row: %s\n",
                in.name, times[times.size() / 2], times.back(), list->rowCount(),
                qPrintable(last.join(QLatin1Char(' ')).left(200)));
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));
    const int fills = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    perCall("ordinary (results of formulas)",
            {9.81, 20.0 / 3, 0.1 + 0.2, 45.0, 123.456, -7.5, 2.675, 1e-3 / 7, 6.02214076e23});
    perCall("extreme (tiny, huge, denormal)",
            {1e-300, 4.9e-324, 2.2250738585072014e-308, 1.7976931348623157e308, -1e308, 1e-307 / 3,
             8.510309498186985e-262, 5e-320, 3.3e-310});

    auto* w = kit::window(QStringLiteral("trajectory"));
    w->show();
    QCoreApplication::processEvents();
    const Inputs inputs[] = {
        {"ordinary (20 m/s, 45 deg, 9.8, 2 kg)", "20", "45", "0", "9.8", "2", "1000"},
        // The fields when one fill took 1.7-3.0 s under the sanitizers in a long monkey run.
        {"monkey's (theta INF, 1.8e308 rows)", ".5", "INF", "2.5", "9.8", "0",
         "1.7976931348623157e308"},
        {"denormal (g and m -1e-320)", ".5", "30", "2.5", "-1e-320", "-1e-320", "1000"},
        {"tiny (v 1e-300, m 4.9e-324)", "1e-300", "30", "1e-310", "9.8", "4.9e-324", "1000"},
        {"huge (v 1e150, h 1e300)", "1e150", "60", "1e300", "9.8", "1e10", "1000"},
    };
    for (const Inputs& in : inputs)
        idealTable(w, in, fills);
    kit::closeAllWindows();
    return 0;
}
