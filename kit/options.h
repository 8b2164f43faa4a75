#pragma once
// The options of the `preferences` window, read from its controls by name at the
// moment they are needed (its first reference creates it).

#include <QString>

namespace kit {

// Whether the check box or radio button `control` of the preferences window is
// selected; false when the window or the control does not exist.
bool option(const QString& control);

// Auto-Input: `CheckBox2`.
inline bool autoInput() {
    return option(QStringLiteral("CheckBox2"));
}

}  // namespace kit
