// The menu's shortcuts typed where the keyboard nearly always is, in a field: in a
// formula field of Set One and in a tool window's field every shortcut the menu
// bar shows reaches its command and the field keeps its text; the field keeps
// its own editing keys (select all, undo, cut, copy, paste); a window without
// the menu bar keeps its keys. The bar's Edit rows clicked with a field showing a
// text written from code act there as on a plain field given the text.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeWidget>

#include <memory>

#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/window.h"
#include "sets/frame/setwindow.h"
#include "support/appfixture.h"
#include "support/menuclick.h"
#include "support/panels.h"
#include "support/sandbox.h"
#include "support/testmain.h"

using kelvaratest::activate;

namespace {

// Every shortcut of the menu bar as the user types it. "Cmd+?" arrives with
// Shift where "?" is a shifted key (most layouts), and as it is where it is not.
struct Typed {
    const char* item;
    const char* row;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const Typed kShortcuts[] = {
    {"FileCloseWindow", "Ctrl+W", Qt::Key_W, Qt::ControlModifier},
    {"FileQuit", "Ctrl+Q", Qt::Key_Q, Qt::ControlModifier},
    {"GotoSemester1", "Ctrl+1", Qt::Key_1, Qt::ControlModifier},
    {"GotoSemester2", "Ctrl+2", Qt::Key_2, Qt::ControlModifier},
    {"GotoSetThree", "Ctrl+3", Qt::Key_3, Qt::ControlModifier},
    {"GotoNextTab", "Ctrl+`", Qt::Key_QuoteLeft, Qt::ControlModifier},
    {"GotoPreviousTab", "Ctrl+Alt+`", Qt::Key_QuoteLeft, Qt::ControlModifier | Qt::AltModifier},
    {"FeaturesFreeBodySimulator", "Ctrl+F", Qt::Key_F, Qt::ControlModifier},
    {"FeaturesMotionAnalysis", "Ctrl+M", Qt::Key_M, Qt::ControlModifier},
    {"FeaturesOrbits", "Ctrl+S", Qt::Key_S, Qt::ControlModifier},
    {"FeaturesOscillations", "Ctrl+O", Qt::Key_O, Qt::ControlModifier},
    {"FeaturesProjectileSimulator", "Ctrl+P", Qt::Key_P, Qt::ControlModifier},
    {"FeaturesElemira", "Ctrl+T", Qt::Key_T, Qt::ControlModifier},
    {"FeaturesDodorArev", "Ctrl+L", Qt::Key_L, Qt::ControlModifier},
    {"Featurescircuit", "Ctrl+R", Qt::Key_R, Qt::ControlModifier},
    {"colorbandcal", "Ctrl+B", Qt::Key_B, Qt::ControlModifier},
    {"FeaturesUnitConverter", "Ctrl+U", Qt::Key_U, Qt::ControlModifier},
    {"HelpHelp", "Ctrl+Shift+?", Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier},
    {"HelpHelp", "Ctrl+?", Qt::Key_Question, Qt::ControlModifier},
};

// The fields the keys are typed in: a formula field of Set One's Kinematics page
// and a tool window's field.
const char* const kFields[][2] = {{"mainwindow1", "Field5"}, {"relativitywindow", "msc"}};

// Makes a field take every key that Qt asks it about as its own edit, as a line
// edit takes its editing keys: Ctrl+U deletes the line under the X11 key scheme
// (the offscreen platform has another scheme, where Ctrl+U is left to shortcuts).
// Counts the keys with Ctrl that reach the field.
class TakesEveryKey : public QObject {
  public:
    explicit TakesEveryKey(QLineEdit* field) : QObject(field) { field->installEventFilter(this); }
    int reached = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(e);
            if ((key->modifiers() & Qt::ControlModifier) && key->key() < Qt::Key_Escape)
                ++reached;
        }
        return false;
    }
};

// Shows the window in front with the keyboard in the field, which holds what the
// user typed there.
QLineEdit* typedInto(const QString& window, const QString& field, const QString& typed) {
    kit::Window* w = kit::window(window);
    if (!w)
        return nullptr;
    if (window == QLatin1String("mainwindow1"))
        kit::dispatchMenu(QStringLiteral("GotoKinematics"));
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    auto* f = kit::find<QLineEdit>(w, field);
    if (!f || !f->isVisible())
        return nullptr;
    f->setFocus();
    f->clear();
    QTest::keyClicks(f, typed);
    return f;
}

// The field a user finds showing a text written from code while it has the focus:
// the calculator's display after 2 + 3 Equals, or Set One's Kinetic Energy mass
// written as solving it writes it.
QLineEdit* writtenWithTheFocus(kit::Window* w) {
    if (w->objectName() == QLatin1String("mainwindow1"))
        kit::dispatchMenu(QStringLiteral("GotoEnergy"));
    w->show();
    if (!activate(w))
        return nullptr;
    if (w->objectName() == QLatin1String("dodorarev")) {
        auto* display = kit::find<QLineEdit>(w, "maindisplay");
        QTest::keyClicks(display, QStringLiteral("2"));
        QTest::mouseClick(kit::find<QPushButton>(w, "PushButton3"), Qt::LeftButton);
        QTest::keyClicks(display, QStringLiteral("3"));
        QTest::mouseClick(kit::find<QPushButton>(w, "PushButton1"), Qt::LeftButton);
        return display;
    }
    auto* mass = kit::find<QLineEdit>(w, "field150");
    mass->setFocus();
    kit::setText(w, "field150", QStringLiteral("5980000000000000000000000.0"));
    return mass;
}

// Shows the window in front with the keyboard in its `control` (none: no control has
// it), in `state` ("written": as the program writes it; "typed": "12.5" typed there;
// "all" or "part": so much of it selected), with "42" on the clipboard or nothing.
// False where that could not be done; `focused` is the control with the keyboard.
bool focusAsTold(const QString& window, const QString& control, const QStringList& state,
                 bool clipboard, QWidget** focused) {
    kit::Window* w = kit::window(window);
    if (!w)
        return false;
    *focused = nullptr;
    if (window == "dodorarev") {
        *focused = writtenWithTheFocus(w);
    } else {
        if (window == "mainwindow2")
            qobject_cast<sets::SetWindow*>(w)->setPage(2);
        else if (control == "EditFieldversiondes")
            qobject_cast<sets::SetWindow*>(w)->setPage(8);
        else if (window == "mainwindow1")
            kit::dispatchMenu(QStringLiteral("GotoKinematics"));
        w->show();
        if (!activate(w))
            return false;
        if (!control.isEmpty()) {
            *focused = qobject_cast<QWidget*>(kit::findObject(w, control));
            if (!*focused || !(*focused)->isVisible())
                return false;
            (*focused)->setFocus();
        } else if (QWidget* f = w->focusWidget()) {
            f->clearFocus();
        }
    }
    if (QApplication::focusWidget() != *focused)
        return false;
    auto* line = qobject_cast<QLineEdit*>(*focused);
    auto* text = qobject_cast<QTextEdit*>(*focused);
    if (state.contains("written") && window != "dodorarev")
        kit::setText(w, control, QStringLiteral("2.5"));
    if (state.contains("typed")) {
        if (line)
            line->clear();
        else
            text->clear();
        QTest::keyClicks(*focused, QStringLiteral("12.5"));
    }
    if (state.contains("all") && line)
        line->selectAll();
    else if (state.contains("all"))
        text->selectAll();
    if (state.contains("part") && line) {
        line->setSelection(1, 2);
    } else if (state.contains("part")) {
        QTextCursor c = text->textCursor();
        c.setPosition(1);
        c.setPosition(3, QTextCursor::KeepAnchor);
        text->setTextCursor(c);
    }
    if (clipboard)
        QApplication::clipboard()->setText(QStringLiteral("42"));
    else
        QApplication::clipboard()->clear();
    return true;
}

// What is selected in a text control.
QString selectedIn(const QWidget* control) {
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->selectedText();
    if (auto* text = qobject_cast<const QTextEdit*>(control))
        return text->textCursor().selection().toPlainText();
    return {};
}

// The reasons of the focus-outs that reach a control, as its own handlers see them.
class FocusOuts : public QObject {
  public:
    explicit FocusOuts(QWidget* control) { control->installEventFilter(this); }
    QList<Qt::FocusReason> reasons;
    // Those of a real loss of the keyboard: not a pop-up's, which a control keeps its
    // selection and typing through.
    QList<Qt::FocusReason> lost() const {
        QList<Qt::FocusReason> real;
        for (Qt::FocusReason r : reasons)
            if (r != Qt::PopupFocusReason)
                real << r;
        return real;
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut)
            reasons << static_cast<QFocusEvent*>(e)->reason();
        return false;
    }
};

// Gives the keyboard to the window's menu bar as `how` says: "Alt" pressed and
// released, "Alt+E", or "Edit by a click" (the Edit menu opened by a click on its
// title); what that queued has run, as before a user's next move. False where the bar
// or its menu did not take it.
bool lendToTheBar(QWidget* window, const QString& how) {
    if (how == QLatin1String("Edit by a click")) {
        QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
        QAction* title = kelvaratest::rowOf(bar, QStringLiteral("Edit"));
        if (!title)
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    } else {
        kelvaratest::typeAtTheKeyboard(how);
    }
    QCoreApplication::processEvents();
    return QApplication::activePopupWidget() ||
           qobject_cast<QMenuBar*>(QApplication::focusWidget());
}

// Escape until the keyboard is back where the bar took it from.
const char* escapeBack(const QString& how) {
    return how == QLatin1String("Alt") ? "Escape" : "Escape, Escape";
}

// The ways the keyboard opens the bar's Edit menu: by its letter, after Alt alone, from
// the menu before it along the bar, and back from the bar after Escape.
const char* const kByKeyboard[] = {"Alt+E", "Alt, E", "Alt+F, Right", "Alt+E, Escape, Down"};

}  // namespace

class TestMenuKeys : public QObject {
    Q_OBJECT
    kelvaratest::Sandbox sandbox_;

  private slots:
    void initTestCase() { sandbox_.install(); }
    void cleanupTestCase() {
        kelvaratest::stopApp();
        sandbox_.remove();
    }
    void init() {
        kelvaratest::removePreferencesFile();
        kelvaratest::startApp();
    }

    // The table above holds every shortcut of the menu bar but the field's own four.
    void theTableHoldsEveryShortcut() {
        auto* bar = kit::MenuBar::instance();
        QStringList withShortcut;
        for (const QString& name : bar->itemNames())
            if (!bar->item(name)->shortcut().isEmpty())
                withShortcut << name;
        QStringList expected{"EditUndo", "EditCut", "EditCopy", "EditPaste"};
        for (const Typed& t : kShortcuts)
            if (!expected.contains(t.item))
                expected << t.item;
        withShortcut.sort();
        expected.sort();
        QCOMPARE(withShortcut, expected);
    }

    void everyShortcutFromAField_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const auto& [window, field] : kFields)
            for (const Typed& t : kShortcuts)
                QTest::addRow("%s, %s", window, t.row)
                    << QString(window) << QString(field) << QString(t.item) << int(t.key)
                    << int(t.modifiers);
    }
    void everyShortcutFromAField() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QPointer<QLineEdit> f = typedInto(window, field, QStringLiteral("12.5"));
        QVERIFY(f);
        auto* taker = new TakesEveryKey(f);
        // The command may close the field's window (Close Window) or switch away from
        // it: the field's text is read as the command is chosen too.
        QStringList chosen;
        QStringList textsAtChoice;
        QObject listening;
        connect(kit::MenuBar::instance(), &kit::MenuBar::chosen, &listening,
                [&](const QString& name) {
                    chosen << name;
                    textsAtChoice << (f ? f->text() : QStringLiteral("(gone)"));
                });
        QTest::keyClick(f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(chosen, QStringList{item});
        QCOMPARE(textsAtChoice, QStringList{"12.5"});
        if (f) {
            QCOMPARE(taker->reached, 0);
            QCOMPARE(f->text(), QString("12.5"));
        }
    }

    // Ctrl+U opens the Unit Converter from Set One's field, which keeps its text; in a
    // window without the menu bar the key stays the field's own.
    void ctrlUOpensTheUnitConverter_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Set One") << "mainwindow1"
                                 << "Field5" << true;
        QTest::newRow("window without the bar") << "contactwindow"
                                                << "EditField1" << false;
    }
    void ctrlUOpensTheUnitConverter() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(bool, opens);
        QLineEdit* f = typedInto(window, field, QStringLiteral("12.5"));
        QVERIFY(f);
        // Where Qt's key scheme does not delete the line with Ctrl+U, the field is
        // made to take it as the X11 key scheme's does.
        const bool deletesLine = QKeySequence::keyBindings(QKeySequence::DeleteCompleteLine)
                                     .contains(QKeySequence(Qt::CTRL | Qt::Key_U));
        auto* taker = deletesLine ? nullptr : new TakesEveryKey(f);
        QVERIFY(!kit::existing("mrunit") || !kit::existing("mrunit")->isVisible());
        QTest::keyClick(f, Qt::Key_U, Qt::ControlModifier);
        const bool opened = kit::existing("mrunit") && kit::existing("mrunit")->isVisible();
        QCOMPARE(opened, opens);
        if (opens) {
            QCOMPARE(f->text(), QString("12.5"));
            QVERIFY(!taker || taker->reached == 0);
        } else {
            QVERIFY(deletesLine ? f->text().isEmpty() : taker->reached == 1);
        }
    }

    // Keys that no item claims, and the standard editing keys, stay the field's own:
    // the field acts on them and no menu item is chosen, whether the Edit rows were on
    // or off when a menu last showed them.
    void fieldKeysStayTheFields_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("selectFirst");
        QTest::addColumn<bool>("rowsOn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("clipboard");
        struct Row {
            const char* name;
            Qt::Key key;
            bool selectFirst;
            const char* text;
            const char* selected;
            const char* clipboard;
        };
        const Row rows[] = {
            {"Ctrl+A selects all", Qt::Key_A, false, "12.5", "12.5", "9"},
            {"Ctrl+Z undoes the typing", Qt::Key_Z, false, "", "", "9"},
            {"Ctrl+V pastes", Qt::Key_V, false, "12.59", "", "9"},
            {"Ctrl+C copies", Qt::Key_C, true, "12.5", "12.5", "12.5"},
            {"Ctrl+X cuts", Qt::Key_X, true, "", "", "12.5"},
        };
        for (const Row& r : rows)
            for (const bool on : {false, true})
                QTest::addRow("%s, Edit rows left %s", r.name, on ? "on" : "off")
                    << int(r.key) << r.selectFirst << on << QString(r.text) << QString(r.selected)
                    << QString(r.clipboard);
    }
    void fieldKeysStayTheFields() {
        QFETCH(int, key);
        QFETCH(bool, selectFirst);
        QFETCH(bool, rowsOn);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, clipboard);
        QApplication::clipboard()->setText(QStringLiteral("9"));
        QLineEdit* f = typedInto("mainwindow1", "Field5", QStringLiteral("12.5"));
        QVERIFY(f);
        if (selectFirst)
            f->selectAll();
        for (const char* row : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
            kit::MenuBar::instance()->item(row)->setEnabled(rowsOn);
        QSignalSpy chosen(kit::MenuBar::instance(), &kit::MenuBar::chosen);
        QTest::keyClick(f, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(f->text(), text);
        QCOMPARE(f->selectedText(), selected);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    // The bar's five Edit rows are on as the focused control's own text editing allows:
    // Undo with something to undo, Cut and Clear with a selection in an editable
    // control, Copy with a selection, Paste into an editable control with text on the
    // clipboard; none where no text control has the focus. A field showing a text
    // written from code counts as a plain field given the text (nothing to undo, nothing
    // selected), and a plain QLineEdit in the same state offers the same rows in its own
    // context menu. Clear, where it is on, removes the selection and nothing else.
    void editRowsAreOnAsTheFocusedControlAllows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        // "typed": what the user typed there; "written": as the program wrote it;
        // "all" or "part": so much selected.
        QTest::addColumn<QStringList>("state");
        QTest::addColumn<bool>("clipboard");
        QTest::addColumn<QStringList>("on");
        // The control's text after Clear; none: Clear is not chosen.
        QTest::addColumn<QString>("afterClear");
        const QStringList all{"Undo", "Cut", "Copy", "Paste", "Clear"};
        const QString field("Field5");
        const auto row = [](const char* name, const char* window, const QString& control,
                            const QStringList& state, bool clipboard, const QStringList& on,
                            const QString& afterClear = {}) {
            QTest::newRow(name) << QString(window) << control << state << clipboard << on
                                << afterClear;
        };
        row("typed field, nothing selected", "mainwindow1", field, {"typed"}, true,
            {"Undo", "Paste"});
        row("typed field, nothing selected, clipboard empty", "mainwindow1", field, {"typed"},
            false, {"Undo"});
        row("typed field, all selected", "mainwindow1", field, {"typed", "all"}, true, all);
        row("typed field, all selected, clipboard empty", "mainwindow1", field, {"typed", "all"},
            false, {"Undo", "Cut", "Copy", "Clear"});
        row("typed field, part selected, Clear", "mainwindow1", field, {"typed", "part"}, true, all,
            "15");
        row("calculator after 2 + 3 Equals", "dodorarev", "maindisplay", {"written"}, true,
            {"Paste"});
        row("calculator after 2 + 3 Equals, clipboard empty", "dodorarev", "maindisplay",
            {"written"}, false, {});
        row("read-only result, all selected", "mainwindow2", "centerofmass", {"written", "all"},
            true, {"Copy"});
        row("read-only result, nothing selected", "mainwindow2", "centerofmass", {"written"}, true,
            {});
        row("about text, all selected", "aboutwindow", "EditField1", {"all"}, true, {"Copy"});
        row("about text, nothing selected", "aboutwindow", "EditField1", {}, true, {});
        row("editable multi-line text, typed, all selected", "mainwindow1", "EditFieldversiondes",
            {"typed", "all"}, true, all);
        row("editable multi-line text, typed, part selected, Clear", "mainwindow1",
            "EditFieldversiondes", {"typed", "part"}, true, all, "15");
        row("editable multi-line text, nothing done", "mainwindow1", "EditFieldversiondes", {},
            true, {"Paste"});
        row("editable multi-line text, nothing done, clipboard empty", "mainwindow1",
            "EditFieldversiondes", {}, false, {});
        row("push button", "mainwindow1", "PushButton2", {}, true, {});
        row("no control focused", "mainwindow1", "", {}, true, {});
    }
    void editRowsAreOnAsTheFocusedControlAllows() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QStringList, state);
        QFETCH(bool, clipboard);
        QFETCH(QStringList, on);
        QFETCH(QString, afterClear);
        QWidget* focused = nullptr;
        QVERIFY(focusAsTold(window, control, state, clipboard, &focused));
        kit::Window* w = kit::window(window);
        auto* line = qobject_cast<QLineEdit*>(focused);

        QCOMPARE(kelvaratest::rowsOnInMenuBar(w, "Edit"), on);
        if (!afterClear.isEmpty()) {
            QVERIFY(activate(w));
            QCOMPARE(QApplication::focusWidget(), focused);
            QCOMPARE(kelvaratest::clickInMenuBar(w, "Edit", "Clear"), QString());
            QCOMPARE(kit::text(w, control), afterClear);
        }
        if (!line)
            return;
        // A plain field in the same state, given the same keys or text, offers the same
        // rows in its own menu (Delete is Clear there); a read-only one shows only Copy.
        QLineEdit twin(line->parentWidget());
        twin.setReadOnly(line->isReadOnly());
        if (state.contains("typed"))
            QTest::keyClicks(&twin, QStringLiteral("12.5"));
        else
            twin.setText(line->text());
        if (state.contains("all"))
            twin.selectAll();
        if (state.contains("part"))
            twin.setSelection(1, 2);
        const std::unique_ptr<QMenu> menu(twin.createStandardContextMenu());
        int compared = 0;
        for (const char* caption : {"Undo", "Cut", "Copy", "Paste", "Delete"}) {
            QAction* a = kelvaratest::rowOf(menu.get(), caption);
            if (!a)
                continue;
            const QString row = caption == QLatin1String("Delete") ? "Clear" : caption;
            QVERIFY2(a->isEnabled() == on.contains(row), caption);
            ++compared;
        }
        QCOMPARE(compared, line->isReadOnly() ? 1 : 5);
    }

    // Opened by the keyboard, the Edit menu shows the rows a click on its title shows,
    // for the control the keyboard came from: the bar holds the keyboard then, and the
    // control keeps its selection, there again once Escape gives the keyboard back.
    void editRowsByTheKeyboardAreAsByAClick_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("state");
        QTest::addColumn<QStringList>("on");
        const struct {
            const char* name;
            const char* window;
            const char* control;
            QStringList state;
            QStringList on;
        } controls[] = {
            {"typed field, part selected",
             "mainwindow1",
             "Field5",
             {"typed", "part"},
             {"Undo", "Cut", "Copy", "Paste", "Clear"}},
            {"calculator after 2 + 3 Equals", "dodorarev", "maindisplay", {"written"}, {"Paste"}},
            {"about text, all selected", "aboutwindow", "EditField1", {"all"}, {"Copy"}},
            {"push button", "mainwindow1", "PushButton2", {}, {}},
        };
        for (const char* keys : kByKeyboard)
            for (const auto& c : controls)
                QTest::addRow("%s, %s", keys, c.name)
                    << QString(keys) << QString(c.window) << QString(c.control) << c.state << c.on;
    }
    void editRowsByTheKeyboardAreAsByAClick() {
        QFETCH(QString, keys);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QStringList, state);
        QFETCH(QStringList, on);
        QWidget* focused = nullptr;
        QVERIFY(focusAsTold(window, control, state, true, &focused));
        kit::Window* w = kit::window(window);
        const QString selected = selectedIn(focused);
        QCOMPARE(kelvaratest::rowsOnInMenuBar(w, "Edit"), on);
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(kelvaratest::rowsOnByKeyboard(keys), on);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(selectedIn(focused), selected);
    }

    // A row chosen by the keyboard acts on what the control had selected when the bar
    // took the keyboard, as a click on it does: "2." of a typed "12.5" is copied, cut
    // or cleared; the about text's Copy copies its whole text.
    void editRowsChosenByTheKeyboardActOnTheSelection_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("state");
        QTest::addColumn<QString>("row");
        // After the row: the control's text, the clipboard's, and what is selected;
        // "=" is the control's whole text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("selected");
        const QStringList typed{"typed", "part"};
        for (const char* keys : kByKeyboard) {
            QTest::addRow("%s, Copy", keys) << QString(keys) << "mainwindow1"
                                            << "Field5" << typed << "Copy"
                                            << "12.5"
                                            << "2."
                                            << "2.";
            QTest::addRow("%s, Cut", keys) << QString(keys) << "mainwindow1"
                                           << "Field5" << typed << "Cut"
                                           << "15"
                                           << "2." << QString();
            QTest::addRow("%s, Clear", keys) << QString(keys) << "mainwindow1"
                                             << "Field5" << typed << "Clear"
                                             << "15"
                                             << "42" << QString();
        }
        QTest::newRow("Alt+E, about text, Copy") << "Alt+E"
                                                 << "aboutwindow"
                                                 << "EditField1" << QStringList{"all"} << "Copy"
                                                 << "="
                                                 << "="
                                                 << "=";
    }
    void editRowsChosenByTheKeyboardActOnTheSelection() {
        QFETCH(QString, keys);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QStringList, state);
        QFETCH(QString, row);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(QString, selected);
        QWidget* focused = nullptr;
        QVERIFY(focusAsTold(window, control, state, true, &focused));
        kit::Window* w = kit::window(window);
        const QString whole = kit::text(w, control);
        const auto expected = [&whole](const QString& value) {
            return value == "=" ? whole : value;
        };
        QCOMPARE(kelvaratest::chooseByKeyboard(keys, row), QString());
        QCOMPARE(kit::text(w, control), expected(text));
        QCOMPARE(QApplication::clipboard()->text(), expected(clipboard));
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(selectedIn(focused), expected(selected));
    }

    // Every one-line field of every window with the bar, on every page, keeps its
    // selection while the bar holds the keyboard and once it is given back, and the
    // Edit menu opened from the bar offers Copy of it. Lent to the bar once more, it
    // loses the selection where the bar hands the keyboard to another field of its
    // window (the one checked before it).
    void everyFieldKeepsItsSelectionForTheBar() {
        QStringList lost;
        int checked = 0;
        for (const QString& name : kit::registeredWindows()) {
            kit::Window* w = kit::window(name);
            auto* main = qobject_cast<QMainWindow*>(w);
            if (!w || !main || !main->menuWidget() || main->menuBar()->actions().isEmpty())
                continue;
            w->show();
            if (!activate(w)) {
                lost << name + ": not active";
                continue;
            }
            QSet<QLineEdit*> done;
            QPointer<QLineEdit> before;
            kelvaratest::forEachPage(w, [&](QWidget*) {
                for (QLineEdit* f : w->findChildren<QLineEdit*>()) {
                    if (done.contains(f) || !f->isVisible() || !f->isEnabled())
                        continue;
                    done.insert(f);
                    f->setFocus();
                    if (QApplication::focusWidget() != f)
                        continue;
                    f->setText(QStringLiteral("12.5"));
                    f->setSelection(1, 2);
                    const QString selected = f->selectedText();
                    if (selected.isEmpty())
                        continue;
                    ++checked;
                    const QString where = name + " " + f->objectName() + ": ";
                    kelvaratest::typeAtTheKeyboard(QStringLiteral("Alt, E"));
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    QAction* copy =
                        menu ? kelvaratest::rowOf(menu, QStringLiteral("Copy")) : nullptr;
                    if (!copy || !copy->isEnabled())
                        lost << where + "no Copy";
                    if (f->selectedText() != selected)
                        lost << where + "selection lost to the bar";
                    kelvaratest::typeAtTheKeyboard(QStringLiteral("Escape, Escape"));
                    if (QApplication::focusWidget() != f || f->selectedText() != selected)
                        lost << where + "selection not there once back";
                    if (before && before->isVisible() && before->isEnabled()) {
                        kelvaratest::typeAtTheKeyboard(QStringLiteral("Alt"));
                        before->setFocus(Qt::MouseFocusReason);
                        if (QApplication::focusWidget() == before && f->hasSelectedText())
                            lost << where + "selection kept once the bar handed the keyboard on";
                    }
                    before = f;
                }
            });
            w->close();
        }
        qInfo("%d fields checked", checked);
        QVERIFY(checked > 0);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
    }

    // Set One's Vi field with "2." of a typed "12.5" selected lends the keyboard to the
    // bar (Alt, Alt+E, or the Edit menu opened by a click). A click in the Time field
    // then takes it there, and Vi loses it then, once, as to any control: its selection
    // goes (and its typing ends). Escape back gives Vi the keyboard again, its selection
    // there, and no loss of it was ever told.
    void aFieldLosesTheKeyboardWhereTheBarHandsItOn_data() {
        QTest::addColumn<QString>("lent");
        QTest::addColumn<bool>("clicked");  // in Time; else Escape back
        for (const char* lent : {"Alt", "Alt+E", "Edit by a click"}) {
            QTest::addRow("%s, a click in another field", lent) << QString(lent) << true;
            QTest::addRow("%s, Escape back", lent) << QString(lent) << false;
        }
    }
    void aFieldLosesTheKeyboardWhereTheBarHandsItOn() {
        QFETCH(QString, lent);
        QFETCH(bool, clicked);
        QWidget* vi = nullptr;
        QVERIFY(focusAsTold("mainwindow1", "Field5", {"typed", "part"}, true, &vi));
        kit::Window* w = kit::window("mainwindow1");
        auto* time = kit::find<QLineEdit>(w, "Field6");
        FocusOuts outs(vi);
        QVERIFY(lendToTheBar(w, lent));
        QCOMPARE(selectedIn(vi), QStringLiteral("2."));
        QCOMPARE(outs.lost(), QList<Qt::FocusReason>());
        if (clicked) {
            kelvaratest::clickAsAUser(time);
            QCOMPARE(QApplication::focusWidget(), time);
            QCOMPARE(selectedIn(vi), QString());
            QCOMPARE(outs.lost(), QList<Qt::FocusReason>{Qt::MouseFocusReason});
        } else {
            kelvaratest::typeAtTheKeyboard(escapeBack(lent));
            QCOMPARE(QApplication::focusWidget(), vi);
            QCOMPARE(selectedIn(vi), QStringLiteral("2."));
            QCOMPARE(outs.lost(), QList<Qt::FocusReason>());
        }
    }

    // The keyboard lent to Set One's bar goes on to another window: one made active,
    // or the calculator that Ctrl+L opens while the bar holds the keyboard. Vi loses it
    // as when its window is left, once (its typing ends, its selection is kept), and it
    // has the keyboard again, its selection there, once Set One is active again.
    void aFieldLosesTheKeyboardWhereTheBarHandsItToAnotherWindow_data() {
        QTest::addColumn<QString>("lent");
        QTest::addColumn<QString>("route");
        for (const char* lent : {"Alt", "Alt, Right"})
            for (const char* route : {"another window made active", "Ctrl+L"})
                QTest::addRow("%s, %s", lent, route) << QString(lent) << QString(route);
    }
    void aFieldLosesTheKeyboardWhereTheBarHandsItToAnotherWindow() {
        QFETCH(QString, lent);
        QFETCH(QString, route);
        QWidget* vi = nullptr;
        QVERIFY(focusAsTold("mainwindow1", "Field5", {"typed", "part"}, true, &vi));
        kit::Window* w = kit::window("mainwindow1");
        FocusOuts outs(vi);
        QVERIFY(lendToTheBar(w, lent));
        QWidget* other = nullptr;
        if (route == "Ctrl+L") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
            other = kit::existing("dodorarev");
            QVERIFY(other);
            QVERIFY(QTest::qWaitForWindowActive(other));
        } else {
            other = kit::window("GraphWindow");
            other->show();
            QVERIFY(activate(other));
            kit::find<QLineEdit>(other, "frequencyy")->setFocus();
        }
        QCOMPARE(QApplication::activeWindow(), other);
        QCOMPARE(outs.lost(), QList<Qt::FocusReason>{Qt::ActiveWindowFocusReason});
        QCOMPARE(selectedIn(vi), QStringLiteral("2."));
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), vi);
        QCOMPARE(selectedIn(vi), QStringLiteral("2."));
        QCOMPARE(outs.lost(), QList<Qt::FocusReason>{Qt::ActiveWindowFocusReason});
    }

    // The keyboard lent to the bar of a window that then closes (Ctrl+W while the bar
    // holds it): the field, gone with its window, is owed nothing.
    void aFieldGoneWithItsWindowIsOwedNothing() {
        QWidget* f = nullptr;
        QVERIFY(focusAsTold("GraphWindow", "frequencyy", {"typed"}, true, &f));
        const QPointer<QWidget> field = f;
        FocusOuts outs(f);
        kelvaratest::typeAtTheKeyboard("Alt");
        QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!kit::existing("GraphWindow"));
        QVERIFY(field.isNull());
        QCOMPARE(outs.lost(), QList<Qt::FocusReason>());
    }

    // The bar of Set One holds the keyboard (Alt) while the oscillation window is made
    // active and "3" typed in its f; back in Set One, the keyboard goes from that field
    // to Set One's bar, or to Set One's field that lent it. The Edit rows are never
    // the oscillation field's: with nothing lent, none is on and nothing is pasted;
    // with Vi lent, Paste goes into Vi.
    void editRowsAreNeverAnotherWindowsControl_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("nothing had the keyboard") << QString();
        QTest::newRow("Vi had it") << "Field5";
    }
    void editRowsAreNeverAnotherWindowsControl() {
        QFETCH(QString, control);
        QWidget* focused = nullptr;
        const QStringList typed = control.isEmpty() ? QStringList() : QStringList{"typed"};
        QVERIFY(focusAsTold("mainwindow1", control, typed, true, &focused));
        kit::Window* w = kit::window("mainwindow1");
        kelvaratest::typeAtTheKeyboard("Alt");
        QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
        kit::Window* oscillations = kit::window("GraphWindow");
        oscillations->show();
        QVERIFY(activate(oscillations));
        auto* f = kit::find<QLineEdit>(oscillations, "frequencyy");
        f->setFocus();
        QTest::keyClicks(f, "3");
        QVERIFY(activate(w));
        const QString fBefore = f->text();
        if (control.isEmpty()) {
            QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
            QCOMPARE(kelvaratest::rowsOnByKeyboard("Alt+E"), QStringList());
            QCOMPARE(kelvaratest::chooseByKeyboard("Alt+E", "Paste"), QString("no Paste"));
        } else {
            QCOMPARE(QApplication::focusWidget(), focused);
            QCOMPARE(kelvaratest::chooseByKeyboard("Alt+E", "Paste"), QString());
            QCOMPARE(kit::text(w, control), QStringLiteral("12.542"));
        }
        QCOMPARE(f->text(), fBefore);
    }

    // Ctrl+C in a list copies its current row, as in any Qt program, whatever the Edit
    // rows showed when the menu was last opened: over a field with a selection, where
    // they are on, or over the list, where they are off. No row is chosen by it.
    void ctrlCInAListCopiesItsCurrentRow_data() {
        QTest::addColumn<bool>("rowsOn");
        QTest::newRow("Edit rows last seen on") << true;
        QTest::newRow("Edit rows last seen off") << false;
    }
    void ctrlCInAListCopiesItsCurrentRow() {
        QFETCH(bool, rowsOn);
        if (rowsOn) {
            QWidget* field = nullptr;
            QVERIFY(focusAsTold("mainwindow1", "Field5", {"typed", "all"}, true, &field));
            QCOMPARE(kelvaratest::rowsOnInMenuBar(kit::window("mainwindow1"), "Edit"),
                     QStringList({"Undo", "Cut", "Copy", "Paste", "Clear"}));
        }
        kit::Window* w = kit::window("abbreviationwindow");
        QVERIFY(w);
        w->show();
        QVERIFY(activate(w));
        auto* list = kit::find<QTreeWidget>(w, "ListBox1");
        const QList<QTreeWidgetItem*> found =
            list->findItems(QStringLiteral("Quantity"), Qt::MatchContains);
        QVERIFY(!found.isEmpty());
        QTreeWidgetItem* quantity = found.first();
        for (QTreeWidgetItem* item : found)
            if (item->text(0).trimmed() == "Quantity")
                quantity = item;
        list->setCurrentItem(quantity);
        list->setFocus();
        QCOMPARE(QApplication::focusWidget(), list);
        if (!rowsOn) {
            QCOMPARE(kelvaratest::rowsOnInMenuBar(w, "Edit"), QStringList());
            QVERIFY(activate(w));
        }
        QApplication::clipboard()->setText(QStringLiteral("42"));
        QSignalSpy chosen(kit::MenuBar::instance(), &kit::MenuBar::chosen);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(QApplication::clipboard()->text(), quantity->text(0));
        QCOMPARE(QApplication::clipboard()->text().trimmed(), QString("Quantity"));
    }

    // Paste and Clear clicked in the menu bar, where the focused field shows the start
    // of a text written from code, act as on a plain field given that text by setText
    // (its cursor at the end): Paste goes after the last character, Clear is off with
    // nothing selected, and a digit typed next goes after the text too.
    void barEditRowsActAsOnAFieldWhoseTextWasSet_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("written");
        for (const char* row : {"Paste", "Clear"}) {
            QTest::addRow("calculator, %s", row) << "dodorarev" << QString(row) << "5";
            QTest::addRow("Set One, Kinetic Energy M, %s", row)
                << "mainwindow1" << QString(row) << "5980000000000000000000000.0";
        }
    }
    void barEditRowsActAsOnAFieldWhoseTextWasSet() {
        QFETCH(QString, window);
        QFETCH(QString, row);
        QFETCH(QString, written);
        QApplication::clipboard()->setText(QStringLiteral("42"));
        kit::Window* w = kit::window(window);
        QVERIFY(w);
        QLineEdit* f = writtenWithTheFocus(w);
        QVERIFY(f);
        QCOMPARE(f->text(), written);
        QCOMPARE(f->cursorPosition(), 0);
        QCOMPARE(w->focusWidget(), f);

        auto* twin = new QLineEdit(f->parentWidget());
        twin->setGeometry(f->geometry());
        twin->setText(written);
        twin->show();
        twin->setFocus();
        const QString clicked = kelvaratest::clickInMenuBar(w, "Edit", row);
        QCOMPARE(clicked, row == "Clear" ? QString("no Clear") : QString());
        const QString text = twin->text();
        const int cursor = twin->cursorPosition();
        const QString selected = twin->selectedText();
        QVERIFY(activate(w));
        QTest::keyClick(twin, Qt::Key_1);
        const QString typed = twin->text();
        delete twin;

        QVERIFY(activate(w));
        f->setFocus();
        QCOMPARE(f->cursorPosition(), 0);
        QCOMPARE(kelvaratest::clickInMenuBar(w, "Edit", row), clicked);
        QCOMPARE(f->text(), text);
        QCOMPARE(f->selectedText(), selected);
        // Where the row changed nothing, the start stays in view, as after a key that
        // changes nothing.
        QCOMPARE(f->cursorPosition(), text == written ? 0 : cursor);
        QVERIFY(activate(w));
        QCOMPARE(w->focusWidget(), f);
        QTest::keyClick(f, Qt::Key_1);
        QCOMPARE(f->text(), typed);
    }

    // The bar's rows that change a text are off in a read-only control, and chosen all
    // the same (from code, or by a window's handler) leave it as it is, as its own keys
    // and context menu do: Set Two's center of mass, a result, and the about window's
    // text, all of it selected.
    void barEditRowsLeaveAReadOnlyControlAsItIs_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("row");
        for (const char* row : {"Cut", "Paste", "Clear"}) {
            QTest::addRow("center of mass, %s", row) << "mainwindow2"
                                                     << "centerofmass" << row;
            QTest::addRow("about text, %s", row) << "aboutwindow"
                                                 << "EditField1" << row;
        }
    }
    void barEditRowsLeaveAReadOnlyControlAsItIs() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, row);
        QApplication::clipboard()->setText(QStringLiteral("42"));
        kit::Window* w = kit::window(window);
        QVERIFY(w);
        if (auto* set = qobject_cast<sets::SetWindow*>(w))
            set->setPage(2);
        w->show();
        QVERIFY(activate(w));
        QString before;
        if (auto* f = qobject_cast<QLineEdit*>(kit::findObject(w, control))) {
            kit::setText(w, control, QStringLiteral("2.5"));
            f->setFocus();
            f->selectAll();
            before = f->text();
        } else {
            auto* t = kit::find<QTextEdit>(w, control);
            t->setFocus();
            t->selectAll();
            before = t->toPlainText();
        }
        QVERIFY(!before.isEmpty());
        QCOMPARE(kelvaratest::clickInMenuBar(w, "Edit", row), "no " + row);
        QCOMPARE(kit::text(w, control), before);
        QVERIFY(activate(w));
        QVERIFY(QApplication::focusWidget() == kit::findObject(w, control));
        QVERIFY(kit::dispatchMenu("Edit" + row));
        QCOMPARE(kit::text(w, control), before);
    }
};

KELVARA_TEST_MAIN(TestMenuKeys)
#include "tst_menukeys.moc"
