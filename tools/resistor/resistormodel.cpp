/*
 * Turns digit, tolerance and prefix texts into a nominal resistance with its upper and lower
 * limits, and into colours and unit labels for display. Two routes lead to the results:
 * toleranceStep writes ohms and prefixStep then rescales those texts, while prefixChange works
 * from the digits in one pass. Apart from constant tables nothing is kept between calls, so the
 * caller's State carries the data from step to step.
 */
#include "tools/resistor/resistormodel.h"

#include <cmath>

#include "kit/numbers.h"

namespace resistor {
namespace {

// Index texts match whole: "0" is not "", "00" or "0.0".
int indexOf(const QString& text, int count) {
    for (int i = 0; i < count; ++i)
        if (text == QString::number(i))
            return i;
    return -1;
}

// Digits 4, 7 and 2 give n = 47 and 10^2 * 47 = 4700.
double ohms(const State& s) {
    const double d1 = kit::val(s.digit1);
    const double d2 = kit::val(s.digit2);
    const double d3 = kit::val(s.digit3);
    const double n = d1 * 10.0 + d2;
    return std::pow(10.0, d3) * n;
}

}  // namespace

QStringList bandRows() {
    return {QStringLiteral("Black (0)"),  QStringLiteral("Brown (1)"),  QStringLiteral("Red (2)"),
            QStringLiteral("Orange (3)"), QStringLiteral("Yellow (4)"), QStringLiteral("Green (5)"),
            QStringLiteral("Blue (6)"),   QStringLiteral("Violet (7)"), QStringLiteral("Gray (8)"),
            QStringLiteral("White (9)")};
}

QStringList toleranceRows() {
    return {QStringLiteral("None"), QStringLiteral("Silver"), QStringLiteral("Gold")};
}

QStringList prefixRows() {
    return {QStringLiteral("\u03A9 (x 1)"), QStringLiteral("K \u03A9 (/1000)"),
            QStringLiteral("M \u03A9 (/1000000)")};
}

std::optional<QColor> bandColour(const QString& digit) {
    static const QColor colours[10] = {
        QColor(0, 0, 0),       QColor(150, 100, 50),  QColor(255, 40, 0), QColor(255, 140, 0),
        QColor(255, 180, 0),   QColor(0, 210, 0),     QColor(0, 0, 255),  QColor(255, 150, 255),
        QColor(225, 225, 225), QColor(255, 255, 255),
    };
    // The count passed here has to match the table's size, since it is what keeps colours[i] in
    // bounds.
    const int i = indexOf(digit, 10);
    if (i < 0)
        return std::nullopt;
    return colours[i];
}

std::optional<QColor> toleranceColour(const QString& index) {
    static const QColor colours[3] = {QColor(255, 255, 255), QColor(215, 215, 215),
                                      QColor(255, 220, 88)};
    const int i = indexOf(index, 3);
    if (i < 0)
        return std::nullopt;
    return colours[i];
}

std::optional<QString> unitLabel(const QString& prefix) {
    static const QString labels[3] = {QStringLiteral("\u03A9"), QStringLiteral("K\u03A9"),
                                      QStringLiteral("M\u03A9")};
    const int i = indexOf(prefix, 3);
    if (i < 0)
        return std::nullopt;
    return labels[i];
}

bool toleranceStep(State& s) {
    static const double divisors[3] = {5.0, 10.0, 20.0};
    const int i = indexOf(s.tolerance, 3);
    if (i < 0)
        return false;
    // Digits 4, 7, 2 with tolerance index 1 take k = 10: 4700 / 10 = 470, so the limits are 4230
    // and 5170.
    const double k = divisors[i];
    const double ideal = ohms(s);
    const double low = ideal - ideal / k;
    const double high = ideal + ideal / k;
    s.ideal = kit::str(ideal);
    s.high = kit::str(high);
    s.low = kit::str(low);
    return true;
}

// Scales whatever the result texts hold, so it must follow a fresh toleranceStep: run twice at
// prefix 1, 4700 would become 4.7 and then 0.0047.
void prefixStep(State& s) {
    const int i = indexOf(s.prefix, 3);
    if (i < 0)
        return;
    const double ideal = kit::val(s.ideal);
    const double high = kit::val(s.high);
    const double low = kit::val(s.low);
    auto scale = [i](double v) {
        if (i == 1)
            return v / 1000.0;
        if (i == 2)
            return v / 1000000.0;
        return v * 1.0;
    };
    s.ideal = kit::str(scale(ideal));
    s.high = kit::str(scale(high));
    s.low = kit::str(scale(low));
}

bool prefixChange(State& s) {
    // Both indices are checked before anything is written, so a false return leaves s as it was.
    const int tolerance = indexOf(s.tolerance, 3);
    if (tolerance < 0)
        return false;
    const int prefix = indexOf(s.prefix, 3);
    if (prefix < 0)
        return false;
    const double v = ohms(s);
    double ideal = v, low = 0.0, high = 0.0;
    if (tolerance == 0 && prefix == 0) {
        low = v - v / 5.0;
        high = v + v / 5.0;
    } else {
        // The factors are one minus and one plus the tolerance. For 4700 ohms with tolerance 2 and
        // prefix 1, low is 4700 * 0.95 / 1000 = 4.465, high is 4.935 and ideal 4.7.
        static const double lowFactor[3] = {0.8, 0.9, 0.95};
        static const double highFactor[3] = {1.2, 1.1, 1.05};
        static const double divisor[3] = {1.0, 1000.0, 1000000.0};
        const double lo = v * lowFactor[tolerance];
        const double hi = v * highFactor[tolerance];
        if (prefix == 0) {
            // In ohms nothing is divided.
            low = lo;
            high = hi;
        } else {
            ideal = v / divisor[prefix];
            low = lo / divisor[prefix];
            high = hi / divisor[prefix];
        }
    }
    s.ideal = kit::str(ideal);
    s.high = kit::str(high);
    s.low = kit::str(low);
    return true;
}

}  // namespace resistor
