#pragma once
// The lab report's statistics: per data point its deviation from the actual
// value, percent error and percent efficiency; the average of the points in use
// with the same three values; and the sample standard deviation.

#include <array>

namespace labreport {

constexpr int kRows = 10;

struct Results {
    std::array<double, kRows> deviation{};
    std::array<double, kRows> percentError{};
    std::array<double, kRows> efficiency{};
    double average = 0;
    double averageDeviation = 0;
    double averageError = 0;
    double averageEfficiency = 0;
    double standardDeviation = 0;
};

// count: the number of points in use, 1 to 10; any other count averages nothing.
// Every row is computed, in use or not.
Results compute(int count, double actual, const std::array<double, kRows>& points);

}  // namespace labreport
