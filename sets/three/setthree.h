#pragma once
// The "Kelvara - Set Three" window (`mainwindow3`): the shared set frame driven by
// this table; the window class registers itself under its class name.

#include "sets/frame/setwindow.h"

namespace sets::three {

SetTable setThreeTable();

}  // namespace sets::three
