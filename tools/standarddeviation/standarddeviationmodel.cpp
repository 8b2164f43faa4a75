/*
 * Computes a population standard deviation over the leading part of an eight-value array and turns
 * the result into text, without state between calls.
 */
#include "tools/standarddeviation/standarddeviationmodel.h"

#include <cmath>

#include "kit/numbers.h"

namespace tools::stddev {

namespace {

// The number of terms a row index text stands for; 0 for any other text.
int termsOf(const QString& termText) {
    // The text must match exactly: "2" gives 3 terms, while "02" gives 0.
    for (int j = 0; j < 8; ++j)
        if (termText == QString::number(j))
            return j + 1;
    return 0;
}

}  // namespace

double standard(const std::array<double, 8>& x, const QString& termText) {
    const double t = kit::val(termText);
    const int k = termsOf(termText);
    double m = 0;
    if (k > 0) {
        double sum = 0;
        for (int i = 0; i < k; ++i)
            sum += x[static_cast<size_t>(i)];
        m = sum / k;
    }
    std::array<double, 8> d{};
    for (size_t i = 0; i < 8; ++i)
        d[i] = std::pow(x[i] - m, 2);
    double s = 0;
    for (int i = 0; i < k; ++i)
        s += d[static_cast<size_t>(i)];
    // For a row index t + 1 equals k. Values 1, 2, 3 with index "2" have mean 2 and squares 1, 0,
    // 1, giving sqrt(2 / 3), about 0.816.
    return std::sqrt(s / (t + 1));
}

QString resultText(double sigma, bool scientific) {
    return scientific ? kit::format(sigma, QStringLiteral("-#.##e")) : kit::str(sigma);
}

}  // namespace tools::stddev
