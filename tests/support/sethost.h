#pragma once
// A stand-in for a formula set window, for testing one formula page on its own:
// `PagePanel1` with ten pages, the formula panel's controls (`Canvas1`,
// `numericaldiscription`, `formulanamedisplay`, `formuladescription`) and the
// property `abcdefg`.

#include "kit/window.h"

namespace kelvaratest {

kit::Window* makeSetHost(const QString& className = QStringLiteral("sethost"));

}  // namespace kelvaratest
