#pragma once
// The single menu bar: a tree of named items (menus, submenus, commands,
// separators) whose commands are QActions with objectName = item name. Every
// window that carries a menu bar shows the same menus and actions. A choice runs
// the active window's handler for the item name first, then the application's
// when the window has none or its handler returns false.
//
// A key combination that an item's shortcut claims reaches the item from any
// control of a window that carries the bar, fields included: the focused control
// does not take it as its own edit (Ctrl+U would delete a field's line under the
// X11 key scheme). The Edit rows' keys (Undo, Cut, Copy, Paste) never run a row:
// they are the focused control's own, whatever it does with them (a field edits, a
// list copies its current row, a button does nothing), and so is every key that no
// item claims. Windows without the bar and open pop-ups keep their keys.
//
// While the bar holds the keyboard (Alt, Alt+letter, the arrows along it), its Edit
// rows follow and act on the control of its window the keyboard came from, and that
// control keeps its selection and typing, as it keeps them for a pop-up. Where the
// keyboard goes on from the bar to anything else, the control loses it then, as any
// control does: to another control of its window (its selection goes), to another
// window or none (as when its window is left).

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QAction;
class QKeyEvent;
class QKeySequence;
class QMainWindow;
class QMenu;

namespace kit {

enum class MenuRole { Plain, About, Preferences, Quit };

class MenuBar : public QObject {
    Q_OBJECT
  public:
    // The single instance, made on first use.
    static MenuBar* instance();

    // Appends a top-level menu.
    QMenu* addMenu(const QString& name, const QString& title);
    // Appends a submenu to the item named parent (a menu or submenu).
    QMenu* addSubmenu(const QString& parent, const QString& name, const QString& title);
    // Appends a command, or a separator when caption is "-". shortcut is in the
    // form "Cmd+W" / "Cmd+Option+`" (Cmd is Ctrl here, Option is Alt); empty for none.
    QAction* addItem(const QString& parent, const QString& name, const QString& caption,
                     const QString& shortcut = {}, bool autoEnable = false,
                     MenuRole role = MenuRole::Plain);

    // Finds an item by name anywhere in the tree (menus' own actions too).
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QList<QMenu*> topMenus() const { return top_; }
    // Item names in build order (separators included), for tests and enabling.
    QStringList itemNames() const { return order_; }
    bool autoEnable(const QString& name) const { return autoEnable_.value(name, false); }
    MenuRole role(const QString& name) const { return roles_.value(name, MenuRole::Plain); }
    QString shortcutText(const QString& name) const { return shortcuts_.value(name); }

    // Puts the shared menus into a window's menu bar.
    void attach(QMainWindow* window);

    // Removes every menu (tests rebuild the bar from scratch).
    void clear();

    // Translates "Cmd+W" style texts to a Qt key sequence string ("Ctrl+W").
    static QString toQtShortcut(const QString& shortcut);

  signals:
    // Emitted for every command choice after dispatch (tests listen).
    void chosen(const QString& name);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit MenuBar(QObject* parent = nullptr);
    void claim(const QKeySequence& keys, QAction* item);
    // A key on its way to `widget`: true where it was taken (eventFilter).
    bool takeKey(QWidget* widget, QKeyEvent* event);
    bool carriesTheBar(const QWidget* window) const;

    QList<QMenu*> top_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, QAction*> items_;
    QHash<QString, bool> autoEnable_;
    QHash<QString, MenuRole> roles_;
    QHash<QString, QString> shortcuts_;
    QStringList order_;
    // Key combinations (modifiers and key, QKeyCombination::toCombined) that items'
    // shortcuts claim, kept as items are added and cleared.
    QHash<int, QAction*> claimed_;
    // The Edit rows' keys, which stay the focused control's (same form).
    QSet<int> leftToTheControl_;
};

// Application-level handlers (App's), bound by item name; a name may be bound
// whether or not an item of that name exists.
void bindAppMenu(const QString& item, std::function<bool()> handler);
bool hasAppMenuHandler(const QString& item);
QStringList appMenuBindings();
void clearAppMenuHandlers();
// The application's menu-enabling handler (Event_EnableMenuItems).
void setAppMenuEnabler(std::function<void()> enabler);

// Runs the handler chain for an item: the active window's, then the application's.
// Returns true when a handler reported it handled the command.
bool dispatchMenu(const QString& item);
// The window treated as "in front" for dispatch and enabling: the active window,
// or the one a test sets.
QWidget* frontWindow();
void setFrontWindowOverride(QWidget* window);

// Brings every item's enabled state up to date: items are disabled, then those with
// auto-enable on, those the front window binds, the framework's where they can act
// (bindFrameworkMenu), and the application's and the front window's enabling
// handlers enable theirs. Each of the framework's items with a condition (the Edit
// rows) is worked out as if its menu opened. The bar itself does this as a menu opens,
// but works out those items only as the menu holding them opens, where they show
// (Paste asks the clipboard, whose owner may be another program that is slow to
// answer); a menu key and any other menu leave them as they were.
void updateMenuEnabling();

// Enables or disables an item by name (no effect for an unknown name).
void enableMenuItem(const QString& name, bool enabled = true);

// Whether the control holds the keyboard: it has the focus, or it lent the keyboard to
// its window's menu bar, which holds it now (the control gets it back, or loses it
// then as the keyboard goes on elsewhere). What the user types there is under way.
bool holdsTheKeyboard(const QWidget* control);

}  // namespace kit

namespace kit {
// The framework's own commands (Quit, the Edit items): run last in the chain, when
// neither the window nor the application handled the item. `enabled` says when the
// item is on as the menus are brought up to date (none: always).
void bindFrameworkMenu(const QString& item, std::function<bool()> handler,
                       std::function<bool()> enabled = {});
// Binds EditUndo, EditCut, EditCopy, EditPaste, EditClear to the focused text
// control, or, while the menu bar holds the keyboard, to the one it came from (a
// field through kit::editField, so one showing a text written from code takes them
// as it takes its keys; a read-only control keeps its text, as with its own keys),
// and the quit role to quitting the application. Each Edit row is on only where that
// control's own editing could do it, as its context menu offers it: Undo with
// something to undo, Cut and Clear with a selection in an editable control, Copy with
// a selection, Paste into an editable control with text on the clipboard; none
// without a text control there. Clear removes the selection, and only it.
void bindStandardFrameworkItems();
}  // namespace kit
