#pragma once
// The superposition graph: up to three sine waves and their sum over a time grid,
// drawn from the window's drawing state. No widgets: tested headless.

#include <QLine>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace superposition {

inline constexpr int kWidth = 950;
inline constexpr int kHeight = 325;
inline constexpr int kAxis = 163;
// The drawing's π. Being short of π is what makes a whole number of turns per
// column (every frequency with at most four decimals) show as a slow sine.
inline constexpr double kPi = 3.14159265;

// The window's drawing state, as its handlers store it from the controls.
struct State {
    double t = 0;                    // column counter of a drawing; 0 between drawings
    std::array<double, 3> amp{};     // pixels at 100 % zoom
    std::array<double, 3> f{};       // hundredths of a hertz
    double zoomy = 0;                // percent
    std::array<double, 3> offset{};  // radians
    double scalefactor = 0;
    std::array<int, 3> checkme{};  // 1: the wave is drawn
    int maincheck = 0;             // 1: the overall wave is drawn
    double timeadjust = 0;         // seconds per gridline (100 columns)
    std::array<int, 3> check{};    // 1: the wave enters the overall wave
};

// The state the window opens with.
State openState();

// Wave i's value (pixels, positive below the axis) at column c.
double waveValue(const State& s, int wave, int column);
// The overall wave's value at column c: the sum of the included waves.
double overallValue(const State& s, int column);

// A row as a whole pixel: truncated toward zero after clamping far beyond the
// picture; false when the value is not finite (then nothing is drawn).
bool toPixel(double row, int* pixel);

struct Drawing {
    std::array<std::vector<QLine>, 3> waves;  // segments of the shown waves
    std::vector<QLine> overall;               // segments of the overall wave
    QStringList labels;                       // the nine time labels
};
Drawing draw(const State& s);

// The maximum of the frequency and phase sliders for a time scale: 100 × the
// scale, fraction dropped, within 0 .. 1 000 000 (not finite: 0).
int sliderMaximum(double timeadjust);

}  // namespace superposition
