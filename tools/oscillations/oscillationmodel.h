#pragma once
// The damped oscillation the "Oscillations" window graphs: the relations between
// ω, period and frequency, the time scales, the position, velocity and
// acceleration at a time, the curve rows of the graph and the data panel's texts.
// No widgets: tested headless.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace oscillation {

inline constexpr double kTwoPi = 6.283185307179586;
// Every parameter the chain writes goes through this mask.
inline const QString kChainMask = QStringLiteral("-#.0###");
QString chainText(double v);

// ω from the chosen kind's two parameters, by field order: √(k/M) or √(g/L).
double omegaFromParameters(double p1, double p2);
struct Rates {
    double frequency;
    double omega;
};
Rates fromPeriod(double period);
double periodFromFrequency(double frequency);
struct FromOmega {
    double frequency;
    double period;  // 1 / the unrounded frequency
};
FromOmega fromOmega(double omega);

// The four time scales of the graph (rows of the time-scale pop-up).
inline constexpr int kScales = 4;
extern const std::array<const char*, kScales> kScaleRows;  // "2π" ...
// Seconds across the 500-pixel graph (the read-out's constant), and seconds per
// pixel column (the drawing's constant); 0 for no row chosen.
double secondsAcross(int row);
double secondsPerColumn(int row);
// The nine axis labels t1..t9 of a row.
QStringList axisLabels(int row);

// The oscillation as the window's fields give it.
struct Params {
    double amplitude = 0;  // A, metres
    double decay = 0;      // b
    double phase = 0;      // δ, radians
    double omega = 0;      // ω, radians per second
    double mass = 1.0;     // m; 1.0 when the mass field is empty
};
// x(t) = A e^(−bt/2m) cos(ωt + δ) and its first and second derivatives.
double position(const Params& p, double t);
double velocity(const Params& p, double t);
double acceleration(const Params& p, double t);

// The read-out's time under column x of the graph.
double readoutTime(int x, int row);

// Rows of one curve for the columns 0..lastColumn: the row of value q is
// 300 − (zoom q + 150), clamped and truncated toward zero; no row where the value
// is not finite.
using Rows = std::vector<std::optional<int>>;
int rowOf(double q, double zoom, bool* finite = nullptr);
enum class Curve { Position, Velocity, Acceleration };
Rows curveRows(Curve curve, Params p, int scaleRow, double zoom, int lastColumn);
// A plain cosine y = A cos(2·3.141592·f·i·Δt), the graph's extra waves.
Rows waveRows(double amplitude, double frequency, int scaleRow, double zoom, int lastColumn);

// The data panel's texts after Analyze, in the order damp, domega, dfreq,
// doffset, dkconstant, dmass, ddecay, dlenght; then denergy, dwavelenght and
// dvelocity, present only when m > 0 and k > 0.
struct DataInputs {
    double m = 0, b = 0, A = 0, f = 0, delta = 0, omega = 0, k = 0, T = 0;
};
struct DataTexts {
    QStringList lines;                 // eight texts
    std::optional<QStringList> extra;  // energy, wavelength, velocity
};
DataTexts dataTexts(const DataInputs& in);

}  // namespace oscillation
