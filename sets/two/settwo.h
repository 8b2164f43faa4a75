#pragma once
// The "Kelvara - Set Two" window (class mainwindow2): the shared set frame driven by
// Set Two's table.

#include "sets/frame/setwindow.h"

namespace sets::two {

// Set Two's frame table: places, pictures, tab order, formula stepping and menus.
SetTable setTwoTable();

}  // namespace sets::two
