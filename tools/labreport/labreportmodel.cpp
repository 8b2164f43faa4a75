/*
 * Makes one pass over all rows for their own figures, then two over the points in use: the first
 * for their mean, the second for the squared distances from that mean.
 */
#include "tools/labreport/labreportmodel.h"

#include <cmath>

namespace labreport {

Results compute(int count, double actual, const std::array<double, kRows>& points) {
    Results r;
    const double a = actual;
    for (size_t i = 0; i < kRows; ++i) {
        // With an actual value of 4, a point of 5 gives deviation -1, percent error 25 and
        // efficiency 125.
        r.deviation[i] = a - points[i];
        r.percentError[i] = (points[i] - a) / a * 100;
        r.efficiency[i] = points[i] * 100 / a;
    }
    double m = 0;
    const bool counted = count >= 1 && count <= kRows;
    if (counted) {
        double sum = 0;
        for (int i = 0; i < count; ++i)
            sum = sum + points[static_cast<size_t>(i)];
        m = sum / count;
    }
    r.average = m;
    r.averageDeviation = a - m;
    r.averageError = (m - a) / a * 100;
    r.averageEfficiency = m * 100 / a;
    double s = 0;
    if (counted)
        for (int i = 0; i < count; ++i)
            s = s + std::pow(m - points[static_cast<size_t>(i)], 2);
    r.standardDeviation = std::sqrt(s / (count - 1));
    return r;
}

}  // namespace labreport
