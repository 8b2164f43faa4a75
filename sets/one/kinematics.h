#pragma once
// Set One's "Finding Distance" group (d = vi·t + a·t²/2), for any window whose form
// has its fields by the same names: `Field5` (vi), `Field6` (t), `Field7` (a) and
// `static2` (d). Each reads the fields afresh and writes its result through the
// rounding rule.

#include <QString>

namespace kit {
class Window;
}

namespace sets::one {

void distanceVi(kit::Window* w);         // writes Field5
void distanceAccel(kit::Window* w);      // writes Field7
void distanceTime(kit::Window* w);       // writes Field6: the earliest time ahead
void distanceCalculate(kit::Window* w);  // writes static2
// The formula with the fields' numbers, as the formula panel shows it (CR line breaks).
QString distanceNumerical(kit::Window* w);

}  // namespace sets::one
