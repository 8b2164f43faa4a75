#pragma once
// Cut, copy, paste or clear on the first field of a name list that is disabled.
// The set windows' field edit methods are built on it: each walks its own fixed
// list and acts on the first field whose own enabled flag is off (visibility, the
// page shown and focus play no part).

#include <QString>
#include <QStringList>

class QObject;

namespace kit {

enum class FieldEdit {
    Cut,    // clipboard = the whole text, then the field is emptied
    Copy,   // clipboard = the whole text
    Paste,  // field = the clipboard's text, unchanged (its length limit applies)
    Clear,  // field emptied; the clipboard is not used
};

// Walks `names` in order and applies `op` to the first field that was disabled
// itself (setEnabled(false)). Returns that field's name, or an empty string when
// no listed field is disabled. A name with no text field of the window stops the
// walk with a warning, before anything changed.
QString editFirstDisabled(const QObject* window, const QStringList& names, FieldEdit op);

}  // namespace kit
