#pragma once
// A window's default button: Return or Enter press it unless the focused control
// uses the key itself (a multi-line text, an open pop-up list, a button that
// takes Return). Fields pass Return on, so typing a value and pressing Return
// presses the button.

#include <QString>

class QWidget;

namespace kit {

// Makes the push button `name` of `window` its default button. The key is taken
// where it reaches the window after the focused control has passed it on.
void setDefaultButton(QWidget* window, const QString& name);

}  // namespace kit
