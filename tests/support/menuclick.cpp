#include "support/menuclick.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <utility>

namespace kelvaratest {

namespace {

// A row's caption without its shortcut and mnemonic.
QString captionOf(const QAction* row) {
    return row->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// The captions of a menu's enabled rows (not separators or submenus).
QStringList enabledRows(const QMenu* menu) {
    QStringList on;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && !a->menu() && a->isEnabled())
            on << captionOf(a);
    return on;
}

}  // namespace

QAction* rowOf(const QWidget* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (captionOf(a) == caption)
            return a;
    return nullptr;
}

namespace {

// The offscreen platform makes a menu's window the active one as it opens, as no
// desktop does: let that come while the menu is open, when Qt takes no notice of it,
// and not after it has closed, when the window's controls would lose the keyboard.
void menuOpened() {
    if (QApplication::activePopupWidget())
        QCoreApplication::processEvents();
}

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
    menuOpened();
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
    const QStringList on = enabledRows(opened);
    closeByTitle(window, opened);
    return on;
}

bool activate(QWidget* window) {
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window) && QTest::qWaitFor([window] {
                            return QGuiApplication::focusWindow() == window->windowHandle();
                        });
    // What the window's controls queue on its activation (a field without the keyboard
    // drops its selection) has run long before a user's next key.
    QCoreApplication::processEvents();
    return active;
}

void clickAsAUser(QWidget* control) {
    QWidget* window = control->window();
    QWindow* handle = window->windowHandle();
    const QPoint at = control->mapTo(window, control->rect().center());
    const bool popUpOpen = QApplication::activePopupWidget() != nullptr;
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    // On a desktop Qt gives the press that closed a pop-up again to what is under it,
    // where the pop-up could grab the mouse; the offscreen platform grabs nothing, so
    // the click comes again here.
    if (popUpOpen && !QApplication::activePopupWidget())
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

namespace {

// Where a key typed now goes: the open menu, else the focused control, else the
// active window.
QWidget* keyboard() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

// Escape until the bar has let the keyboard go (at most a menu and the bar itself).
void escapeTheBar() {
    for (int i = 0; i < 3; ++i) {
        QWidget* at = keyboard();
        if (!qobject_cast<QMenu*>(at) && !qobject_cast<QMenuBar*>(at))
            return;
        QTest::keyClick(at, Qt::Key_Escape);
    }
}

}  // namespace

void typeAtTheKeyboard(const QString& keys) {
    static const std::pair<const char*, Qt::Key> named[] = {
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},   {"Down", Qt::Key_Down},
        {"Escape", Qt::Key_Escape}, {"Return", Qt::Key_Return},
    };
    for (const QString& step : keys.split(QStringLiteral(", "))) {
        QWidget* at = keyboard();
        if (!at)
            return;
        if (step == QLatin1String("Alt")) {
            QTest::keyPress(at, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(keyboard(), Qt::Key_Alt);
            menuOpened();
            continue;
        }
        const bool alt = step.startsWith(QLatin1String("Alt+"));
        const QString key = alt ? step.mid(4) : step;
        Qt::Key code = key.size() == 1 ? Qt::Key(key.at(0).toUpper().unicode()) : Qt::Key_unknown;
        for (const auto& [name, value] : named)
            if (key == QLatin1String(name))
                code = value;
        QTest::keyClick(at, code, alt ? Qt::AltModifier : Qt::NoModifier);
        menuOpened();
    }
}

QStringList rowsOnByKeyboard(const QString& keys) {
    typeAtTheKeyboard(keys);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!opened) {
        escapeTheBar();
        return {QStringLiteral("no menu opened")};
    }
    const QStringList on = enabledRows(opened);
    escapeTheBar();
    return on;
}

QString chooseByKeyboard(const QString& keys, const QString& row) {
    typeAtTheKeyboard(keys);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!opened) {
        escapeTheBar();
        return QStringLiteral("no menu opened");
    }
    QAction* chosen = rowOf(opened, row);
    if (!chosen || !chosen->isEnabled()) {
        escapeTheBar();
        return "no " + row;
    }
    for (qsizetype i = 0; opened->activeAction() != chosen && i <= opened->actions().size(); ++i)
        QTest::keyClick(opened, Qt::Key_Down);
    if (opened->activeAction() != chosen) {
        escapeTheBar();
        return "no way down to " + row;
    }
    QTest::keyClick(opened, Qt::Key_Return);
    return {};
}

}  // namespace kelvaratest
