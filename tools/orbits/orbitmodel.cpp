/*
 * Turns an orbit's semi-axes, eccentricity and slider positions into label texts, slider values
 * and drawing geometry. The functions share no changing state: each works from its arguments and
 * the constants here and returns text, a number or a plain struct for the caller to show. Typed
 * axes become a slider position through calculate and verticalSliderFor, while scroll goes the
 * other way, from slider positions to field texts. Conversions from real to int end in whole,
 * directly or by way of pixel.
 */
#include "tools/orbits/orbitmodel.h"

#include <cmath>

#include "kit/numbers.h"

namespace tools::orbits {

namespace {

const QString kFour = QStringLiteral("#.###0");
const QString kThree = QStringLiteral("#.###");

// Pixel coordinates: far beyond the canvas, well inside what a painter takes.
constexpr int kPixelLimit = 1 << 20;

int pixel(double v) {
    return whole(v, -kPixelLimit, kPixelLimit);
}

// The index of a row is the number the planet list hands back, so this order is also the menu's
// order, blank row included.
constexpr Preset kPresets[] = {
    {"Select Planet", nullptr, nullptr, Preset::Action::Keep},
    {"Mercury", "0.3871", "0.2056", Preset::Action::Write},
    {"Venus", "0.7233", "0.0068", Preset::Action::Write},
    {"Earth", "1.0", "0.0167", Preset::Action::Write},
    {"Mars", "1.5237", "0.0934", Preset::Action::Write},
    {"Jupiter", "5.2028", "0.0483", Preset::Action::Write},
    {"Saturn", "9.5388", "0.0560", Preset::Action::Write},
    {"Uranus", "19.1914", "0.0461", Preset::Action::Write},
    {"Neptune", "30.0611", "0.0097", Preset::Action::Write},
    {"Pluto", "39.5294", "0.2482", Preset::Action::Write},
    {"", nullptr, nullptr, Preset::Action::Keep},
    {"Haley's Comet", "17.8792", "0.967", Preset::Action::Write},
    {"Custom", "", "", Preset::Action::Empty},
};

}  // namespace

int whole(double v, int lo, int hi) {
    // NaN compares false with both limits, so without this test it would reach the cast, which is
    // undefined for it.
    if (std::isnan(v))
        return lo;
    if (v <= lo)
        return lo;
    if (v >= hi)
        return hi;
    return static_cast<int>(v);
}

Results mainCalc(double a, double b, double e) {
    // Ramanujan's approximation for the circumference of an ellipse. For a = b = 1 it gives pi *
    // (6 - 4), the exact 2 pi of a circle.
    const double c = 3.14159265359 * (3.0 * (a + b) - std::sqrt((3.0 * a + b) * (a + 3.0 * b)));
    const double metres = c * kMetresPerAu;
    // Kepler's third law in years and AU: a = 1 gives 1 year, a = 4 gives 8.
    const double period = std::sqrt(a * a * a);
    const double seconds = period * 60.0 * 60.0 * 24.0 * 365.0;

    Results r;
    r.period =
        QStringLiteral("Orbital Period: ") + kit::format(period, kFour) + QStringLiteral(" yr");
    r.circumference =
        QStringLiteral("Circumference: ") + kit::format(c, kFour) + QStringLiteral(" AU");
    // With a = 0 the period is 0 too, and the velocity would be divided by zero seconds.
    if (a != 0.0) {
        r.scale = QStringLiteral("Scale: ") + kit::format(2.0 * a, kFour) + QStringLiteral(" AU");
        r.velocity = QStringLiteral("Average Velocity: ") + kit::format(metres / seconds, kThree) +
                     QStringLiteral(" m/s");
    }
    // The apsides and the focus distance come from the longer axis.
    const double longer = b < a ? a : b;
    const double shorter = b < a ? b : a;
    r.perihelion = QStringLiteral("Perihelion: ") + kit::format(longer * (1.0 - e), kThree) +
                   QStringLiteral(" AU");
    r.aphelion = QStringLiteral("Aphelion: ") + kit::format(longer * (1.0 + e), kThree) +
                 QStringLiteral(" AU");
    r.focusDistance = QStringLiteral("Focus Distance: ") +
                      kit::format(std::sqrt(longer * longer - shorter * shorter), kThree) +
                      QStringLiteral(" AU");
    return r;
}

std::span<const Preset> presets() {
    return kPresets;
}

QString presetMinorText(double a, double e) {
    return kit::format(a * std::sqrt(1.0 - e * e), kFour);
}

double presetRatio(double a, double b) {
    const double r = b / a;
    return std::isnan(r) ? 1.0 : r;
}

// For a = 5 and b = 3 the ratio is 0.6 and the eccentricity sqrt(1 - 0.36) = 0.8;
// verticalSliderFor then gives 400 - 240 = 160.
Calculation calculate(double a, double b) {
    Calculation c;
    c.minorLarger = a < b;
    if (b < a)
        c.ratio = b / a;
    else if (a < b)
        c.ratio = a / b;
    else
        c.ratio = 1.0;
    if (std::isnan(c.ratio))  // both infinite
        c.ratio = 1.0;
    c.eccentricity = kit::format(std::sqrt(1.0 - c.ratio * c.ratio), kFour);
    return c;
}

int verticalSliderFor(double ratio) {
    return whole(400 - 400 * ratio, 0, kSliderMax);
}

Scroll scroll(int slider1, int slider2, double graphscale) {
    const double s1 = slider1;
    const double s2 = 400 - slider2;
    double e = 0;
    // Equal lengths take neither branch and leave e at 0, which also avoids 0 / 0 when both are 0.
    if (s2 < s1)
        e = std::sqrt(1.0 - (s2 * s2) / (s1 * s1));
    else if (s1 < s2)
        e = std::sqrt(1.0 - (s1 * s1) / (s2 * s2));

    Scroll s;
    // Small eccentricities are written as 0: at width 400, a height of 398 gives about 0.0999 and
    // shows 0, while 397 gives about 0.122 and is shown.
    s.eccentricity = 0.1 < e ? kit::format(e, kFour) : QStringLiteral("0");
    const double vertical = graphscale * ((400 - slider2) / 400.0);
    const double horizontal = (slider1 / 400.0) * graphscale;
    if (vertical < horizontal) {
        s.a = kit::format(horizontal, kFour);
        s.b = kit::format(vertical, kFour);
    } else if (horizontal < vertical) {
        s.a = kit::format(vertical, kFour);
        s.b = kit::format(horizontal, kFour);
    }
    return s;
}

Picture picture(int slider1, int slider2) {
    Picture p;
    // Halves lose their fraction, so width 399 and height 398 both become 199 and are drawn as a
    // circle.
    p.w = pixel(slider1 / 2.0);
    p.h = pixel((400 - slider2) / 2.0);
    if (p.h < p.w)
        p.c = pixel(std::sqrt(static_cast<double>(p.w * p.w - p.h * p.h)));
    else if (p.w < p.h)
        p.c = pixel(std::sqrt(static_cast<double>(p.h * p.h - p.w * p.w)));

    // Sliders at 400 and 160 give the oval (0, 80, 400, 240), with w = 200, h = 120 and c = 160.
    const int left = pixel(200 - slider1 / 2.0);
    const int top = pixel(slider2 / 2.0);
    p.oval = QRect(left, top, slider1, 400 - slider2);
    p.horizontal = QLine(left, 200, pixel(200 + slider1 / 2.0), 200);
    p.vertical = QLine(200, top, 200, pixel(slider2 / 2.0 + (400 - slider2)));

    if (p.h < p.w) {
        p.horizontalColor = kMajor;
        p.verticalColor = kMinor;
        // The sun sits five pixels left of its focus, as it always has.
        p.sun = QRect(190 - p.c, 196, 10, 10);
        p.emptyFocus = QRect(196 + p.c, 198, 6, 6);
    } else if (p.w < p.h) {
        p.horizontalColor = kMinor;
        p.verticalColor = kMajor;
        // Canvas y grows downwards, so in a tall orbit the sun is in the lower half.
        p.sun = QRect(195, 195 + p.c, 10, 10);
        p.emptyFocus = QRect(198, 198 - p.c, 6, 6);
    } else {
        p.horizontalColor = kEqual;
        p.verticalColor = kEqual;
        p.sun = QRect(196, 196, 10, 10);
    }
    return p;
}

Readout readout(int x, int slider1, double a, double b) {
    // t runs from -1 to 1 across the canvas. With slider1 = 400, a = 10 and b = 6, column 300
    // gives t = 0.5, X = 5 and Y = 6 * sqrt(0.75), about 5.196.
    const double t = (x - 200) / 200.0;
    const double across = t * (400.0 / slider1) * a;
    const double up = b * std::sqrt(1 - across * across / (a * a));
    return {
        QStringLiteral("X: ") + kit::format(across, QStringLiteral("#.##0")) +
            QStringLiteral(" AU"),
        QStringLiteral("Y: ") + kit::format(up, QStringLiteral("#.##0")) + QStringLiteral(" AU")};
}

}  // namespace tools::orbits
