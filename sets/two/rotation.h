#pragma once
// Set Two's rotation page (PagePanel1 page 8): eight formula groups of angular
// kinematics, rotational kinetic energy and power. The builder itself is declared
// in sets/pages.h.

#include <QStringList>

namespace sets::two {

// The page's 29 text fields, in keyboard focus order (group by group, inputs top
// to bottom, result field last), for commands that reach them all by name.
const QStringList& rotationFields();

}  // namespace sets::two
