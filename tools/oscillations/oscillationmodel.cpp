/*
 * Computes a damped cosine wave and turns it into what a graph can show. Small converters relate
 * ω, period and frequency, and a scale row picks the time span, which fixes the seconds per
 * column, the read-out's time and the axis labels. The curve builders evaluate the wave column by
 * column and pass each value through rowOf to get pixel rows. Nothing is remembered between calls:
 * inputs come as arguments and results are returned.
 */
#include "tools/oscillations/oscillationmodel.h"

#include <algorithm>
#include <cmath>

#include "kit/numbers.h"

namespace oscillation {

QString chainText(double v) {
    return kit::format(v, kChainMask);
}

// k = 100 and m = 4 give √25 = 5 rad/s. A zero p2 raises no error: the floating-point division
// yields infinity, or NaN for 0/0, and the result carries it on.
double omegaFromParameters(double p1, double p2) {
    return std::sqrt(p1 / p2);
}

Rates fromPeriod(double period) {
    return {1.0 / period, kTwoPi / period};
}

double periodFromFrequency(double frequency) {
    return 1.0 / frequency;
}

FromOmega fromOmega(double omega) {
    const double f = omega / kTwoPi;
    return {f, 1.0 / f};
}

const std::array<const char*, kScales> kScaleRows{"2π", "4π", "6π", "8π"};

// A row outside 0..3, such as the −1 of a pop-up with nothing chosen, gives 0 instead of reading
// past the table.
double secondsAcross(int row) {
    static const double s[kScales] = {6.283185307179586, 12.56637061435917, 18.84955592153876,
                                      25.13274122871834};
    return row >= 0 && row < kScales ? s[row] : 0.0;
}

// Each entry is the matching one of secondsAcross divided by 500. The two tables must change
// together, or the read-out drifts away from the drawing.
double secondsPerColumn(int row) {
    static const double s[kScales] = {0.012566370614359171, 0.025132741228718343,
                                      0.03769911184307752, 0.05026548245743671};
    return row >= 0 && row < kScales ? s[row] : 0.0;
}

QStringList axisLabels(int row) {
    static const char* const labels[kScales][9] = {
        {"0", "π/4", "π/2", "3π/4", "π", "5π/4", "6π/4", "7π/4", "2π"},
        {"0", "π/2", "π", "3π/2", "2π", "5π/2", "6π/2", "7π/2", "4π"},
        {"0", "3π/4", "6π/4", "9π/4", "3π", "15π/4", "18π/4", "21π/4", "6π"},
        {"0", "π", "2π", "3π", "4π", "5π", "6π", "7π", "8π"},
    };
    QStringList out;
    if (row < 0 || row >= kScales)
        return out;
    for (const char* l : labels[row])
        out << QString::fromUtf8(l);
    return out;
}

double position(const Params& p, double t) {
    return (p.amplitude * std::exp((-t * p.decay) / (2.0 * p.mass))) *
           std::cos(p.omega * t + p.phase);
}

double velocity(const Params& p, double t) {
    const double A = p.amplitude, b = p.decay, m = p.mass, w = p.omega;
    const double e = std::exp(((-0.5 * t) * b) / m);
    return ((((-0.5 * A) * b) / m) * e) * std::cos(w * t + p.phase) -
           ((A * e) * std::sin(w * t + p.phase)) * w;
}

double acceleration(const Params& p, double t) {
    const double A = p.amplitude, b = p.decay, m = p.mass, w = p.omega;
    const double e = std::exp(((-0.5 * t) * b) / m);
    // With c = b/2m the three terms are c²·cos, 2c·ω·sin and −ω²·cos, each times A·e; for b = 0
    // only the last one remains.
    return ((((((0.25 * A) * b) * b) / m) / m) * e) * std::cos(w * t + p.phase) +
           ((((A * b) / m) * e) * std::sin(w * t + p.phase)) * w -
           (((A * e) * std::cos(w * t + p.phase)) * w) * w;
}

double readoutTime(int x, int row) {
    return (x / 500.0) * secondsAcross(row);
}

int rowOf(double q, double zoom, bool* finite) {
    // This equals 150 − zoom·q: zero lies on row 150 and positive values go up, since rows count
    // downward. q = 30 at zoom 2 gives row 90.
    const double row = 300.0 - (zoom * q + 150.0);
    const bool ok = std::isfinite(row);
    if (finite)
        *finite = ok;
    if (!ok)
        return 0;
    // Far beyond the canvas a row only needs to stay off it; clamping keeps the
    // integer conversion defined.
    return static_cast<int>(std::clamp(row, -1.0e6, 1.0e6));
}

namespace {

template <class F>
Rows rows(F value, double zoom, int lastColumn) {
    Rows out;
    if (lastColumn < 0)
        return out;
    out.reserve(size_t(lastColumn) + 1);
    for (int i = 0; i <= lastColumn; ++i) {
        bool finite = false;
        const int r = rowOf(value(i), zoom, &finite);
        // A column without a finite value still takes an entry, so the index stays equal to the
        // column.
        out.push_back(finite ? std::optional<int>(r) : std::nullopt);
    }
    return out;
}

}  // namespace

// p comes by value, so scaling its amplitude leaves the caller's untouched. All three curves are
// proportional to the amplitude, so one scaling serves them: 100 m becomes 30 pixels at zoom 1.
Rows curveRows(Curve curve, Params p, int scaleRow, double zoom, int lastColumn) {
    // The drawing scale: one metre of amplitude is 0.3 pixel at zoom 1.
    p.amplitude = 0.3 * p.amplitude;
    const double dt = secondsPerColumn(scaleRow);
    return rows(
        [&](int i) {
            const double t = i * dt;
            switch (curve) {
                case Curve::Position:
                    return position(p, t);
                case Curve::Velocity:
                    return velocity(p, t);
                case Curve::Acceleration:
                    break;
            }
            return acceleration(p, t);
        },
        zoom, lastColumn);
}

Rows waveRows(double amplitude, double frequency, int scaleRow, double zoom, int lastColumn) {
    const double dt = secondsPerColumn(scaleRow);
    // The amplitude is used as it stands, without the 0.3 of curveRows, so one unit is one pixel
    // at zoom 1.
    return rows(
        [&](int i) { return amplitude * std::cos(((2.0 * 3.141592) * frequency) * i * dt); }, zoom,
        lastColumn);
}

DataTexts dataTexts(const DataInputs& in) {
    const QString mask = QStringLiteral("#.0##");
    auto f = [&](double v) { return kit::format(v, mask); };
    DataTexts out;
    out.lines << QStringLiteral("A: ") + f(in.A) + QStringLiteral(" m")
              << QStringLiteral("ω: ") + f(in.omega) + QStringLiteral(" rads")
              << QStringLiteral("f: ") + f(in.f) + QStringLiteral(" Hz")
              << QStringLiteral("δ: ") + f(in.delta) + QStringLiteral(" rads")
              << QStringLiteral("k: ") + f(in.k) + QStringLiteral(" Nm")
              << QStringLiteral("M: ") + f(in.m) + QStringLiteral(" kg")
              << QStringLiteral("b: ") + f(in.b) + QStringLiteral(" Nm/kg")
              << QStringLiteral("L: ") + f(in.T) + QStringLiteral(" m");
    // The test keeps the divisions by k away from zero and fails for NaN too; extra then stays
    // empty.
    if (in.m > 0 && in.k > 0)
        out.extra = QStringList{
            QStringLiteral("Eo:") + f(0.5 * in.k * in.A * in.A) + QStringLiteral(" J"),
            QStringLiteral("λo: ") + f(in.omega / in.k) + QStringLiteral(" m"),
            QStringLiteral("V: ") + f(in.f * (in.omega / in.k)) + QStringLiteral(" m/s")};
    return out;
}

}  // namespace oscillation
