#pragma once
// The Atwood machine: two masses over an ideal pulley, the heavier falling a
// distance from rest. Free of widgets.

#include <QString>

namespace tools::atwood {

struct Results {
    double tension1 = 0;  // the string's tension at mass 1 (N)
    double tension2 = 0;  // at mass 2: the same string, the same tension
    double net = 0;       // net force on the system, |m1 - m2| g (N)
    double accel = 0;     // acceleration of the system (m/s²)
    double time = 0;      // time to travel the distance (s)
    double finalVelocity = 0;
    double averageVelocity = 0;
};

// g is 9.8. Inputs are not checked: zero, equal or negative masses give the
// infinite or undefined values IEEE arithmetic gives.
Results compute(double m1, double m2, double distance);

// A result's text: through the mask "-#.##e+" in scientific form, else plain.
QString resultText(double v, bool scientific);

}  // namespace tools::atwood
