#include "support/menuclick.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace kelvaratest {

namespace {

// A row's caption without its shortcut and mnemonic.
QString captionOf(const QAction* row) {
    return row->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

}  // namespace

QAction* rowOf(const QWidget* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (captionOf(a) == caption)
            return a;
    return nullptr;
}

namespace {

// Clicks the title `menu` in the window's menu bar: the menu it opens, or why none.
QMenu* openInMenuBar(QWidget* window, const QString& menu, QString* why) {
    auto* main = qobject_cast<QMainWindow*>(window);
    QMenuBar* bar = main ? main->menuBar() : nullptr;
    QAction* title = bar ? rowOf(bar, menu) : nullptr;
    if (!title) {
        *why = "no " + menu + " menu";
        return nullptr;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!opened || opened != title->menu()) {
        *why = "the " + menu + " menu did not open";
        return nullptr;
    }
    return opened;
}

// Closes an open menu of the bar as a user does, by clicking its title again: the
// keyboard stays where it was (Escape would leave it with the bar).
void closeByTitle(QWidget* window, QMenu* opened) {
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(opened->menuAction()).center());
    if (opened->isVisible())
        QTest::keyClick(opened, Qt::Key_Escape);
}

}  // namespace

QString clickInMenuBar(QWidget* window, const QString& menu, const QString& row) {
    QString why;
    QMenu* opened = openInMenuBar(window, menu, &why);
    if (!opened)
        return why;
    QAction* chosen = rowOf(opened, row);
    if (!chosen || !chosen->isEnabled()) {
        closeByTitle(window, opened);
        return "no " + row;
    }
    QTest::mouseClick(opened, Qt::LeftButton, {}, opened->actionGeometry(chosen).center());
    return {};
}

QStringList rowsOnInMenuBar(QWidget* window, const QString& menu) {
    QString why;
    QMenu* opened = openInMenuBar(window, menu, &why);
    if (!opened)
        return {why};
    QStringList on;
    for (QAction* a : opened->actions())
        if (!a->isSeparator() && !a->menu() && a->isEnabled())
            on << captionOf(a);
    closeByTitle(window, opened);
    return on;
}

}  // namespace kelvaratest
