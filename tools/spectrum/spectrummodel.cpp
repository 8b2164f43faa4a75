/*
 * Turns a slider position into a wavelength, derives the frequency, band and marker position from
 * it, and formats the reading as text, keeping nothing between calls.
 */
#include "tools/spectrum/spectrummodel.h"

#include <cmath>

#include "kit/numbers.h"

namespace spectrum {

namespace {

struct Band {
    double lower;
    double upper;  // 0: no upper bound
    const char* text;
};

constexpr Band kBands[] = {
    {5e5, 2e6, "AM Radio"},
    {2e6, 5e7, "Shortwave Radio"},
    {5e7, 8e8, "Television & FM Radio"},
    {8e8, 2e10, "Microwaves Radar"},
    {2e10, 2e12, "Telemetry"},
    {2e12, 5e14, "Infared"},
    {5e14, 1e15, "Visible Light"},
    {1e15, 5e16, "Ultraviolet"},
    {5e16, 0, "X-Rays and Gamma Rays"},
};

}  // namespace

QString band(float frequency) {
    const double f = frequency;
    // Both bounds are exclusive, so a frequency exactly on a shared edge, such as 2e6, matches
    // neither neighbour, and nothing at or below 5e5 matches at all.
    for (const Band& b : kBands)
        if (b.lower < f && (b.upper == 0 || f < b.upper))
            return QString::fromLatin1(b.text);
    return {};
}

Reading at(int value) {
    Reading r;
    const double v = value;
    // The factor 32.2361913 is about ln(1e14), so position 500 gives 1e-11 * 1e7 = 1e-4 m and,
    // below, 3e12 Hz.
    r.wavelength = 1e-11 * std::exp(32.2361913 * (v / 1000));
    r.frequency = static_cast<float>(3e8 / r.wavelength);
    const float t = static_cast<float>(v / 1000 + 0.05);
    // The marker runs right to left as the value grows: 0 gives 675, 500 gives 383 and 1000 gives
    // 90.
    const double x = (585 - 585 * static_cast<double>(t)) + 120;
    r.x = static_cast<int>(std::trunc(x));
    r.band = band(r.frequency);
    return r;
}

QString frequencyText(const Reading& r) {
    return QStringLiteral("Frequency: ") +
           kit::format(static_cast<double>(r.frequency), QStringLiteral("##.#e")) +
           QStringLiteral(" Hz");
}

QString wavelengthText(const Reading& r) {
    return QStringLiteral("Wavelength: ") + kit::format(r.wavelength, QStringLiteral("##.#e")) +
           QStringLiteral(" m");
}

}  // namespace spectrum
