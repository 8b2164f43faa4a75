#pragma once
// Choosing a row of a menu as a user does: by mouse, in the window's menu bar.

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

}  // namespace kelvaratest
