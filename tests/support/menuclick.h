#pragma once
// Choosing a row of a menu as a user does: by mouse, in the window's menu bar, or by
// the keyboard.

#include <QString>

class QAction;
class QWidget;

namespace kelvaratest {

// The row of a menu (or title of a menu bar) by its caption, without its shortcut
// and mnemonic; null where there is none.
QAction* rowOf(const QWidget* menu, const QString& caption);

// Clicks the title `menu` in the window's menu bar, then its row `row` in the menu it
// opens. Empty once clicked; otherwise why it could not be (no such title, the menu
// did not open, no such row enabled), and the menu is closed again by its title.
QString clickInMenuBar(QWidget* window, const QString& menu, const QString& row);

// Clicks the title `menu` in the window's menu bar and reads the captions of the
// enabled rows (not separators or submenus) in the menu it opens, which a click on its
// title closes again. One entry, "the MENU menu did not open" or "no MENU menu",
// where it did not open.
QStringList rowsOnInMenuBar(QWidget* window, const QString& menu);

// Makes the window the one with the keyboard again: a menu of the bar is a window of
// its own, and the offscreen platform leaves the focus with it once it has closed.
// What the activation queued has run on return. False where the window cannot be
// made active.
bool activate(QWidget* window);

// Clicks the control as a user's click comes, through its window: an open pop-up
// closes first, and the press then goes on to the control.
void clickAsAUser(QWidget* control);

// Types `keys` where the keyboard is at each step (the open menu, else the focused
// control, else the active window), steps apart by ", ": "Alt" (pressed and released alone),
// "Alt+E" (with a letter), a letter, "Left", "Right", "Down", "Escape", "Return".
void typeAtTheKeyboard(const QString& keys);

// Opens a menu of the bar by typing `keys` and reads the captions of the enabled rows
// of the menu they open, which Escape then closes, and a second Escape takes the
// keyboard back from the bar. One entry, "no menu opened", where none opened.
QStringList rowsOnByKeyboard(const QString& keys);

// Opens a menu of the bar by typing `keys`, then goes down to its row `row` and
// chooses it with Return. Empty once chosen; otherwise why not (no menu opened, no
// such row enabled), and the menu is closed, and the keyboard taken back, by Escape.
QString chooseByKeyboard(const QString& keys, const QString& row);

}  // namespace kelvaratest
