#pragma once
// Set Two's waves, sound and center-of-mass pages (PagePanel1 pages 0, 1 and 2).
// The builders themselves are declared in sets/pages.h.

#include <QStringList>

namespace sets::two {

// The waves page's 26 text fields, group by group, each group's result field after
// its inputs, for commands that reach them all by name.
const QStringList& wavesFields();
// The sound page's 22 text fields, group by group in keyboard focus order.
const QStringList& soundFields();
// The center-of-mass page's 17 fields: the masses, then the locations, then the
// result, the order in which "Clear all Entries" empties them.
const QStringList& centerOfMassFields();

// The texts that a few handlers show in a message box.
inline constexpr const char* kSelectModeMessage = "You must select an option from the popupmenu";
inline constexpr const char* kNotIsolatedMessage = "This variable can not be isolated explictly.";

}  // namespace sets::two
