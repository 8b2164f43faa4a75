#pragma once
// The standard deviation window's computation, free of widgets.

#include <QString>

#include <array>

namespace tools::stddev {

// Population standard deviation of the first k values, where termText is the
// chosen row index "0" to "7" (k = index + 1). Any other text (no choice yet)
// gives 0. Values that overflow give an infinite or undefined result.
double standard(const std::array<double, 8>& x, const QString& termText);

// The result's text: through the mask "-#.##e" in scientific form, else plain.
QString resultText(double sigma, bool scientific);

}  // namespace tools::stddev
