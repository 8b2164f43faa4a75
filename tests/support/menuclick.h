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
// did not open, no such row enabled).
QString clickInMenuBar(QWidget* window, const QString& menu, const QString& row);

}  // namespace kelvaratest
