#include "tools/atwood/atwoodmodel.h"

#include <cmath>

#include "kit/numbers.h"

namespace tools::atwood {

Results compute(double m1, double m2, double distance) {
    const double g = 9.8;
    Results r;
    // An ideal string over an ideal pulley pulls both masses with one tension.
    r.tension1 = 2 * m1 * m2 * g / (m1 + m2);
    r.tension2 = r.tension1;
    // What drives the system is the difference of the two weights.
    const double w1 = m1 * g;
    const double w2 = m2 * g;
    r.net = std::fabs(w1 - w2);
    r.accel = r.net / (m1 + m2);
    r.time = std::sqrt(distance / (0.5 * r.accel));
    r.finalVelocity = r.accel * r.time;
    r.averageVelocity = r.finalVelocity / 2;
    return r;
}

QString resultText(double v, bool scientific) {
    return scientific ? kit::format(v, QStringLiteral("-#.##e+")) : kit::str(v);
}

}  // namespace tools::atwood
