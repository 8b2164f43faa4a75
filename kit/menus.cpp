#include "kit/menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <utility>

#include "kit/longtext.h"
#include "kit/window.h"

namespace kit {
namespace {

struct Handlers {
    QHash<QString, std::function<bool()>> app;
    QHash<QString, std::function<bool()>> framework;
    // When each framework item is on (none: always).
    QHash<QString, std::function<bool()>> frameworkEnabled;
    QStringList appOrder;
    std::function<void()> appEnabler;
    QPointer<QWidget> frontOverride;
};

Handlers& handlers() {
    static Handlers h;
    return h;
}

// Whether the widget holds the keyboard for a menu bar: the bar itself, or a menu.
bool holdsForTheBar(const QWidget* w) {
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w);
}

// The window whose bar holds the keyboard at `holder`: the bar's own; for an open
// menu, the active window (an open pop-up leaves it as it was).
const QWidget* windowServed(const QWidget* holder) {
    if (qobject_cast<const QMenuBar*>(holder))
        return holder->window();
    if (qobject_cast<const QMenu*>(holder))
        return QApplication::activeWindow();
    return nullptr;
}

// The keyboard a control lends to its window's menu bar (Alt, Alt+letter, the arrows
// along the bar), from the moment the bar takes it until it goes anywhere else. While
// the bar or one of its menus holds it, the Edit rows follow that control, and a field
// keeps its selection for them: the focus-out the bar gives it is turned into a
// pop-up's, which a field keeps its selection and typing through, and is owed to it.
// Back to the control, nothing is owed any more. To anywhere else, the control gets
// that focus-out then, once, as a real one would come: from another control of its
// window an ordinary one (its selection goes, its typing ends); from another window
// or none, as when its window is left (its typing ends, its selection is kept), and
// the control has its window's keyboard again when the window comes back.
class Lending {
  public:
    // The control that lent the keyboard to the bar holding it at `holder`; none where
    // it came from no control of that bar's window.
    QWidget* controlAt(const QWidget* holder) const {
        const QWidget* window = windowServed(holder);
        return control_ && window && control_->window() == window ? control_.data() : nullptr;
    }

    // A focus event on its way (the application's event filter); true where it was
    // taken: a field's focus-out as the bar takes the keyboard, turned into a pop-up's.
    bool seeFocus(QObject* watched, const QFocusEvent* event) {
        if (event->type() == QEvent::FocusIn) {
            lastFocusIn_ = event->reason();
            return false;
        }
        if (event->reason() != Qt::MenuBarFocusReason || !qobject_cast<QLineEdit*>(watched))
            return false;
        QFocusEvent toAPopUp(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(watched, &toAPopUp);
        control_ = static_cast<QWidget*>(watched);
        owed_ = true;
        return true;
    }

    // The keyboard moved (QApplication::focusChanged).
    void moved(QWidget* old, QWidget* now) {
        if (holdsForTheBar(now)) {
            if (holdsForTheBar(old))
                return;  // along the bar and its menus
            // A control of another window lends nothing: the keyboard comes straight
            // from it where the user comes back to a window whose bar kept it.
            const QWidget* window = windowServed(now);
            if (!old || !window || old->window() != window) {
                control_ = nullptr;
                owed_ = false;
            } else if (control_ != old) {
                control_ = old;
                owed_ = false;
            }
            return;
        }
        const QPointer<QWidget> lent = std::exchange(control_, nullptr);
        const bool owed = std::exchange(owed_, false);
        if (holdsForTheBar(old) && lent && lent != now)
            handedOn(lent, owed, now);
    }

  private:
    // The bar handed the keyboard on to `now` (none: no window has it), past the
    // control that lent it.
    void handedOn(const QPointer<QWidget>& lent, bool owed, const QWidget* now) const {
        // One that is gone, or whose window is closing or closed, is owed nothing (a
        // closing window is hidden before the keyboard leaves it).
        if (!lent->isVisible() || lent->window()->isHidden())
            return;
        const bool sameWindow = now && now->window() == lent->window();
        if (owed) {
            QFocusEvent out(QEvent::FocusOut,
                            sameWindow ? ordinary(lastFocusIn_) : Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(lent, &out);
        }
        // Its window's keyboard is its own again, as for any control whose window is
        // left; the bar let go of it as the keyboard went.
        if (lent && !sameWindow && !lent->isActiveWindow())
            lent->setFocus(Qt::ActiveWindowFocusReason);
    }

    // The reason a control loses the keyboard to another of its window with: the one
    // the other was given it with, where that is a user's move.
    static Qt::FocusReason ordinary(Qt::FocusReason reason) {
        switch (reason) {
            case Qt::MouseFocusReason:
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::ShortcutFocusReason:
                return reason;
            default:
                return Qt::OtherFocusReason;
        }
    }

    QPointer<QWidget> control_;
    // The control was spared its focus-out, and gets it where the keyboard goes on.
    bool owed_ = false;
    // The reason of the latest focus-in: the one a control handed the keyboard to has.
    Qt::FocusReason lastFocusIn_ = Qt::OtherFocusReason;
};

Lending& lending() {
    static Lending l;
    return l;
}

// Brings the items' enabled states up to date (updateMenuEnabling); of the framework's
// items with a condition, works out those `worksOut` names and leaves the others as
// they were.
void bringUpToDate(const std::function<bool(const QAction*)>& worksOut);

}  // namespace

MenuBar* MenuBar::instance() {
    static MenuBar* bar = new MenuBar(qApp);
    return bar;
}

MenuBar::MenuBar(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Menu"));
    // Sees each control's keys and focus before the control does (eventFilter).
    if (parent)
        parent->installEventFilter(this);
    // The keyboard lent to a bar, and given back (Lending).
    connect(qApp, &QApplication::focusChanged, this,
            [](QWidget* old, QWidget* now) { lending().moved(old, now); });
}

// As a menu opens, its items are brought up to date; of the Edit rows, only those in
// it are worked out.
static void updateAsOpens(QMenu* menu) {
    bringUpToDate([menu](const QAction* item) { return item->associatedObjects().contains(menu); });
}

// The menu bar's titles carry mnemonics (Alt+F opens File): the first letter of the
// title that no earlier menu uses, underlined; the caption is otherwise unchanged.
static QString withMnemonic(const QString& title, const QList<QMenu*>& earlier) {
    QSet<QChar> used;
    for (const QMenu* m : earlier) {
        const int amp = m->title().indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < m->title().size())
            used.insert(m->title().at(amp + 1).toLower());
    }
    for (int i = 0; i < title.size(); ++i)
        if (title.at(i).isLetter() && !used.contains(title.at(i).toLower()))
            return title.left(i) + QLatin1Char('&') + title.mid(i);
    return title;
}

QMenu* MenuBar::addMenu(const QString& name, const QString& title) {
    auto* m = new QMenu(withMnemonic(title, top_));
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    connect(m, &QMenu::aboutToShow, this, [m] { updateAsOpens(m); });
    connect(this, &QObject::destroyed, m, &QObject::deleteLater);
    top_ << m;
    menus_.insert(name, m);
    items_.insert(name, m->menuAction());
    order_ << name;
    return m;
}

QMenu* MenuBar::addSubmenu(const QString& parent, const QString& name, const QString& title) {
    QMenu* p = menus_.value(parent);
    if (!p) {
        qWarning("kit: no menu %s", qPrintable(parent));
        return nullptr;
    }
    QMenu* m = p->addMenu(title);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    connect(m, &QMenu::aboutToShow, this, [m] { updateAsOpens(m); });
    menus_.insert(name, m);
    items_.insert(name, m->menuAction());
    order_ << name;
    return m;
}

QAction* MenuBar::addItem(const QString& parent, const QString& name, const QString& caption,
                          const QString& shortcut, bool autoEnable, MenuRole role) {
    QMenu* p = menus_.value(parent);
    if (!p) {
        qWarning("kit: no menu %s", qPrintable(parent));
        return nullptr;
    }
    QAction* a = caption == QLatin1String("-") ? p->addSeparator() : p->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) {
        a->setShortcut(QKeySequence(toQtShortcut(shortcut)));
        if (!a->isSeparator())
            claim(a->shortcut(), a);
    }
    switch (role) {
        case MenuRole::About:
            a->setMenuRole(QAction::AboutRole);
            break;
        case MenuRole::Preferences:
            a->setMenuRole(QAction::PreferencesRole);
            break;
        case MenuRole::Quit:
            a->setMenuRole(QAction::QuitRole);
            break;
        case MenuRole::Plain:
            a->setMenuRole(QAction::NoRole);
            break;
    }
    if (!a->isSeparator())
        connect(a, &QAction::triggered, this, [this, name] {
            dispatchMenu(name);
            emit chosen(name);
        });
    items_.insert(name, a);
    autoEnable_.insert(name, autoEnable);
    roles_.insert(name, role);
    shortcuts_.insert(name, shortcut);
    order_ << name;
    return a;
}

QAction* MenuBar::item(const QString& name) const {
    return items_.value(name);
}
QMenu* MenuBar::menu(const QString& name) const {
    return menus_.value(name);
}

void MenuBar::attach(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    for (QMenu* m : top_)
        bar->addMenu(m);
}

void MenuBar::clear() {
    for (QMenu* m : top_)
        delete m;
    top_.clear();
    menus_.clear();
    items_.clear();
    autoEnable_.clear();
    roles_.clear();
    shortcuts_.clear();
    order_.clear();
    claimed_.clear();
    leftToTheControl_.clear();
}

QString MenuBar::toQtShortcut(const QString& shortcut) {
    QString s = shortcut;
    s.replace(QLatin1String("Cmd+Option+"), QLatin1String("Ctrl+Alt+"));
    s.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    return s;
}

namespace {

constexpr Qt::KeyboardModifiers kShortcutModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The modifiers and key as a shortcut names them: the keypad's digits are the
// shortcut's digits, as Qt's own matching takes them.
int combined(const QKeyEvent* e) {
    return QKeyCombination(e->modifiers() & kShortcutModifiers, Qt::Key(e->key())).toCombined();
}

// Brought up to date for a menu key: the Edit rows, which no key runs, are left alone.
void updateForAKey() {
    bringUpToDate([](const QAction*) { return false; });
}

}  // namespace

void MenuBar::claim(const QKeySequence& keys, QAction* item) {
    if (keys.count() != 1)
        return;
    // The standard editing keys stay the focused control's own: a field edits with
    // them, a list copies its current row, whatever the Edit rows showed last.
    for (auto standard :
         {QKeySequence::Undo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste})
        if (QKeySequence::keyBindings(standard).contains(keys)) {
            leftToTheControl_.insert(keys[0].toCombined());
            return;
        }
    const QKeyCombination k = keys[0];
    claimed_.insert(k.toCombined(), item);
    // A symbol typed with Shift arrives with Shift ("Ctrl+?" as Ctrl+Shift+?) where
    // the layout puts it on a shifted key.
    const int key = k.key();
    if (key > Qt::Key_Space && key <= Qt::Key_AsciiTilde && !QChar(key).isLetterOrNumber() &&
        !(k.keyboardModifiers() & Qt::ShiftModifier)) {
        const int shifted =
            QKeyCombination(k.keyboardModifiers() | Qt::ShiftModifier, k.key()).toCombined();
        if (!claimed_.contains(shifted))
            claimed_.insert(shifted, item);
    }
}

bool MenuBar::carriesTheBar(const QWidget* window) const {
    const auto* main = qobject_cast<const QMainWindow*>(window);
    const QWidget* bar = main ? main->menuWidget() : nullptr;
    return bar && !top_.isEmpty() && bar->actions().contains(top_.first()->menuAction());
}

// Each control's focus and keys, before the control sees them: the keyboard lent to a
// bar (Lending), and the items' keys (takeKey).
bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            return lending().seeFocus(watched, static_cast<QFocusEvent*>(event));
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return watched->isWidgetType() &&
                   takeKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
        default:
            return false;
    }
}

// A key an item claims is the item's from any control of a window with the bar.
// Qt first asks the focused control whether it takes the key (ShortcutOverride); a
// field says yes to its editing keys, and the menu's shortcut would never fire. The
// question is answered no for it and every control around it, after the items'
// enabled states are brought up to date, so the shortcut fires where its item is
// enabled. A key press that still arrives (the item is disabled, or the platform
// did not match the key to the shortcut, as a shifted symbol) runs the enabled
// item and is never a field's edit.
//
// The Edit rows' keys are the control's: the question is answered yes (it takes the
// key), so no row's shortcut runs, whatever state a menu left the rows in, and the
// press reaches the control.
//
// While a pop-up is open (a menu, a field's context menu, a list) the keys are the
// pop-up's, and the filter steps aside: a bar's menu hands a key it does not use on
// to the menu bar that opened it, in the window with the bar, where the press
// would otherwise run the item behind the open menu.
bool MenuBar::takeKey(QWidget* widget, QKeyEvent* event) {
    if (QApplication::activePopupWidget())
        return false;
    const bool asked = event->type() == QEvent::ShortcutOverride;
    const int keys = combined(event);
    const auto it = claimed_.constFind(keys);
    const bool controls = asked && leftToTheControl_.contains(keys);
    if (it == claimed_.constEnd() && !controls)
        return false;
    QWidget* window = widget->window();
    if (!carriesTheBar(window))
        return false;
    if (controls) {
        event->accept();
        return true;
    }
    QAction* item = it.value();
    if (asked) {
        // Asked of the focused control first, then of each control around it.
        if (widget == (window->focusWidget() ? window->focusWidget() : window))
            updateForAKey();
        event->ignore();
        return true;
    }
    event->accept();
    if (window == QApplication::activeWindow()) {
        updateForAKey();
        if (item->isEnabled())
            item->trigger();
    }
    return true;
}

void bindAppMenu(const QString& item, std::function<bool()> handler) {
    auto& h = handlers();
    if (!h.app.contains(item))
        h.appOrder << item;
    h.app.insert(item, std::move(handler));
}

bool hasAppMenuHandler(const QString& item) {
    return handlers().app.contains(item);
}
QStringList appMenuBindings() {
    return handlers().appOrder;
}

void clearAppMenuHandlers() {
    auto& h = handlers();
    h.app.clear();
    h.appOrder.clear();
    h.appEnabler = nullptr;
}

void setAppMenuEnabler(std::function<void()> enabler) {
    handlers().appEnabler = std::move(enabler);
}

void bindFrameworkMenu(const QString& item, std::function<bool()> handler,
                       std::function<bool()> enabled) {
    auto& h = handlers();
    h.framework.insert(item, std::move(handler));
    if (enabled)
        h.frameworkEnabled.insert(item, std::move(enabled));
    else
        h.frameworkEnabled.remove(item);
}

QWidget* frontWindow() {
    auto& h = handlers();
    if (h.frontOverride)
        return h.frontOverride;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    return nullptr;
}

void setFrontWindowOverride(QWidget* window) {
    handlers().frontOverride = window;
}

bool dispatchMenu(const QString& item) {
    if (auto* w = qobject_cast<Window*>(frontWindow())) {
        if (w->hasMenuHandler(item) && w->runMenuHandler(item))
            return true;
    }
    auto& h = handlers();
    if (auto it = h.app.find(item); it != h.app.end()) {
        auto handler = it.value();
        if (handler())
            return true;
    }
    if (auto it = h.framework.find(item); it != h.framework.end()) {
        auto handler = it.value();
        return handler();
    }
    return false;
}

namespace {

void bringUpToDate(const std::function<bool(const QAction*)>& worksOut) {
    MenuBar* bar = MenuBar::instance();
    auto* front = qobject_cast<Window*>(frontWindow());
    auto& h = handlers();
    for (const QString& name : bar->itemNames()) {
        QAction* a = bar->item(name);
        if (!a || bar->menu(name))
            continue;  // menus and submenus stay enabled
        const auto enabled = h.frameworkEnabled.constFind(name);
        const bool conditioned =
            h.framework.contains(name) && enabled != h.frameworkEnabled.constEnd();
        if (conditioned && !worksOut(a))
            continue;
        const bool framework = h.framework.contains(name) && (!conditioned || enabled.value()());
        const bool on =
            bar->autoEnable(name) || framework || (front && front->hasMenuHandler(name));
        a->setEnabled(on);
    }
    if (h.appEnabler)
        h.appEnabler();
    if (front)
        front->enableMenuItems();
}

}  // namespace

void updateMenuEnabling() {
    bringUpToDate([](const QAction*) { return true; });
}

void enableMenuItem(const QString& name, bool enabled) {
    if (QAction* a = MenuBar::instance()->item(name))
        a->setEnabled(enabled);
}

bool holdsTheKeyboard(const QWidget* control) {
    QWidget* focus = QApplication::focusWidget();
    return control &&
           (focus == control || (holdsForTheBar(focus) && lending().controlAt(focus) == control));
}

namespace {

// The Edit rows that act on the focused text control.
enum class EditRow { Undo, Cut, Copy, Paste, Clear };

// The text control the Edit rows act on: the focused one or, while a menu bar holds
// the keyboard, the one it came from; none where that is no text control.
QWidget* editTarget() {
    QWidget* focus = QApplication::focusWidget();
    if (holdsForTheBar(focus))
        focus = lending().controlAt(focus);
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus))
        return focus;
    return nullptr;
}

// Whether the target's own text editing can do the row now, as Qt's context menu of
// that control offers it; never where there is no text control. Only Paste asks the
// clipboard, which may be another program's.
bool canDo(EditRow row) {
    QWidget* focus = editTarget();
    bool editable = false;
    bool selected = false;
    if (auto* l = qobject_cast<QLineEdit*>(focus)) {
        editable = !l->isReadOnly();
        // Qt's menu offers Cut and Copy only where the text is shown as it is.
        selected =
            l->hasSelectedText() && (l->echoMode() == QLineEdit::Normal || row == EditRow::Clear);
        if (row == EditRow::Undo)
            return editable && l->isUndoAvailable();
        if (row == EditRow::Paste)
            return editable && !QGuiApplication::clipboard()->text().isEmpty();
    } else if (auto* t = qobject_cast<QTextEdit*>(focus)) {
        editable = !t->isReadOnly();
        selected = t->textCursor().hasSelection();
        if (row == EditRow::Undo)
            return editable && t->document()->isUndoAvailable();
        if (row == EditRow::Paste)
            return t->canPaste();
    }
    return selected && (editable || row == EditRow::Copy);
}

}  // namespace

void bindStandardFrameworkItems() {
    // A field showing a text written from code takes the edit from its end, as it
    // takes its keys. A row that changes the text (`changes`) leaves a read-only
    // control as it is, as its own keys and context menu do: QLineEdit's paste() and
    // del(), and a QTextCursor, edit one all the same.
    auto edit = [](auto lineOp, auto textOp, bool changes) {
        return [lineOp, textOp, changes]() -> bool {
            QObject* o = editTarget();
            if (auto* l = qobject_cast<QLineEdit*>(o)) {
                if (!changes || !l->isReadOnly())
                    editField(l, [l, lineOp] { std::invoke(lineOp, l); });
            } else if (auto* t = qobject_cast<QTextEdit*>(o)) {
                if (!changes || !t->isReadOnly())
                    std::invoke(textOp, t);
            }
            return o != nullptr;
        };
    };
    // Each row is on only where its control's own editing could do it.
    const auto when = [](EditRow row) { return [row] { return canDo(row); }; };
    bindFrameworkMenu(QStringLiteral("EditUndo"), edit(&QLineEdit::undo, &QTextEdit::undo, true),
                      when(EditRow::Undo));
    bindFrameworkMenu(QStringLiteral("EditCut"), edit(&QLineEdit::cut, &QTextEdit::cut, true),
                      when(EditRow::Cut));
    bindFrameworkMenu(QStringLiteral("EditCopy"), edit(&QLineEdit::copy, &QTextEdit::copy, false),
                      when(EditRow::Copy));
    bindFrameworkMenu(QStringLiteral("EditPaste"), edit(&QLineEdit::paste, &QTextEdit::paste, true),
                      when(EditRow::Paste));
    // Clear removes the selection and only it: without one, QLineEdit::del() would
    // delete the character after the cursor.
    const auto clearLine = [](QLineEdit* l) {
        if (l->hasSelectedText())
            l->del();
    };
    const auto clearText = [](QTextEdit* t) { t->textCursor().removeSelectedText(); };
    bindFrameworkMenu(QStringLiteral("EditClear"), edit(clearLine, clearText, true),
                      when(EditRow::Clear));
    const QStringList names = MenuBar::instance()->itemNames();
    for (const QString& name : names)
        if (MenuBar::instance()->role(name) == MenuRole::Quit)
            bindFrameworkMenu(name, [] {
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
                return true;
            });
}

}  // namespace kit
