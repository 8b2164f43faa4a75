/*
 * Computes three sine waves and their sum from a plain state and turns them into line segments,
 * one per column. Drawing evaluates each shown wave, converts its row to a pixel and joins it to
 * the row kept from the column before. The sum takes the same route but has its own switches, so a
 * hidden wave can still contribute to it.
 */
#include "tools/superposition/superpositionmodel.h"

#include <algorithm>
#include <cmath>

#include "kit/numbers.h"

namespace superposition {

// Only the first wave is drawn at the start, yet all three enter the sum; being identical, they
// give it a peak of 300 pixels.
State openState() {
    State s;
    s.zoomy = 100;
    s.scalefactor = 8750000;
    s.amp = {100, 100, 100};
    s.check = {1, 1, 1};
    s.timeadjust = 1.0;
    s.maincheck = 1;
    s.checkme = {1, 0, 0};
    s.f = {100, 100, 100};
    return s;
}

namespace {

double amplitude(const State& s, int i) {
    return s.amp[size_t(i)] * (s.zoomy / 100);
}

// The opening state gives 100 * 8750000 / 100 * 1 = 8750000 whole turns per column. As kPi is
// short by about 3.59e-9, each column shifts the phase by only about 0.0628 radians, so a visible
// cycle takes about 100 columns, one gridline.
double cyclesPerColumn(const State& s, int i) {
    return s.f[size_t(i)] * s.scalefactor / 100 * s.timeadjust;
}

}  // namespace

double waveValue(const State& s, int wave, int column) {
    return amplitude(s, wave) *
           std::sin(((2 * kPi) * cyclesPerColumn(s, wave)) * column + s.offset[size_t(wave)] * 1);
}

double overallValue(const State& s, int column) {
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        if (s.check[size_t(i)] == 1)
            sum += waveValue(s, i, column);
    return sum;
}

// Clamping comes before the cast because converting a double beyond the range of int is undefined.
// On false, *pixel is left untouched.
bool toPixel(double row, int* pixel) {
    if (!std::isfinite(row))
        return false;
    *pixel = static_cast<int>(std::clamp(row, -1.0e6, 1.0e6));
    return true;
}

Drawing draw(const State& s) {
    Drawing d;
    for (int k = 1; k <= 9; ++k)
        d.labels << kit::str(k * s.timeadjust) + QStringLiteral(" s");

    // The last finite row of each wave. A column without a finite value adds no segment and leaves
    // this unchanged.
    std::array<int, 3> previous{0, 0, 0};
    int previousOffset = 0;
    for (int c = 1; c <= kWidth; ++c) {
        for (int i = 0; i < 3; ++i) {
            if (s.checkme[size_t(i)] != 1)
                continue;
            int r = 0;
            if (toPixel(kAxis + waveValue(s, i, c), &r)) {
                d.waves[size_t(i)].emplace_back(c - 1, previous[size_t(i)], c, r);
                previous[size_t(i)] = r;
            }
        }
        if (s.maincheck == 1) {
            // The axis and the sum are truncated together for the segment's end, but the sum alone
            // for the next start: a sum of -10.5 ends at row 152 and the next segment starts at
            // 153.
            const double sum = overallValue(s, c);
            int end = 0, offset = 0;
            if (toPixel(kAxis + sum, &end) && toPixel(sum, &offset)) {
                d.overall.emplace_back(c - 1, previousOffset + kAxis, c, end);
                previousOffset = offset;
            }
        }
    }
    return d;
}

// A scale of 0.25 gives 25 and a negative one gives 0; the finite check comes first because
// clamping would let NaN through to the cast.
int sliderMaximum(double timeadjust) {
    const double m = 100 * timeadjust;
    if (!std::isfinite(m))
        return 0;
    return static_cast<int>(std::clamp(m, 0.0, 1.0e6));
}

}  // namespace superposition
