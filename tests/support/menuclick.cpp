#include "support/menuclick.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace kelvaratest {

QAction* rowOf(const QWidget* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == caption)
            return a;
    return nullptr;
}

QString clickInMenuBar(QWidget* window, const QString& menu, const QString& row) {
    auto* main = qobject_cast<QMainWindow*>(window);
    QMenuBar* bar = main ? main->menuBar() : nullptr;
    QAction* title = bar ? rowOf(bar, menu) : nullptr;
    if (!title)
        return "no " + menu + " menu";
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!opened || opened != title->menu())
        return "the " + menu + " menu did not open";
    QAction* chosen = rowOf(opened, row);
    if (!chosen || !chosen->isEnabled())
        return "no " + row;
    QTest::mouseClick(opened, Qt::LeftButton, {}, opened->actionGeometry(chosen).center());
    return {};
}

}  // namespace kelvaratest
