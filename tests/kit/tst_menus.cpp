// Menu dispatch: the front window's handler first, then the application's when
// the window has none or returns false; enabling before a menu opens; the keys
// that items claim reach them from a field that would take them, and an open
// pop-up keeps them.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QWindow>

#include "kit/menus.h"
#include "kit/window.h"
#include "support/menuclick.h"
#include "support/testmain.h"

namespace {
class Front : public kit::Window {
    Q_OBJECT
  public:
    Front() : kit::Window(QStringLiteral("frontwin")) {}
};
class Plain : public kit::Window {
    Q_OBJECT
  public:
    Plain() : kit::Window(QStringLiteral("plainwin"), false) {}
};

// A field that takes every key with Ctrl that Qt asks it about as its own edit, as
// a line edit takes its editing keys (Ctrl+U deletes the line under the X11 key
// scheme, not under every platform's): a key with Ctrl that reaches it empties it
// (Ctrl itself does not). Alt+F stays the menu bar's, as with a line edit.
class GreedyField : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride &&
            (static_cast<QKeyEvent*>(e)->modifiers() & Qt::ControlModifier)) {
            e->accept();
            return true;
        }
        return QLineEdit::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->modifiers() & Qt::ControlModifier) && e->key() < Qt::Key_Escape)
            clear();
        else
            QLineEdit::keyPressEvent(e);
    }
};

void buildBar() {
    auto* bar = kit::MenuBar::instance();
    bar->addMenu("UntitledMenu4", "File");
    bar->addItem("UntitledMenu4", "FileCloseWindow", "Close Window", "Cmd+W");
    bar->addItem("UntitledMenu4", "UntitledSeparator1", "-");
    bar->addItem("UntitledMenu4", "FileQuit", "Quit", "Cmd+Q", false, kit::MenuRole::Quit);
    bar->addMenu("Action", "Go to");
    bar->addItem("Action", "GotoSemester2", "Set Two", "Cmd+2", true);
    bar->addItem("Action", "GotoNextTab", "Next Tab", "Cmd+`", true);
    bar->addItem("Action", "GotoPreviousTab", "Previous Tab", "Cmd+Option+`");
    bar->addItem("Action", "GotoKinematics", "Kinematics");
    bar->addItem("Action", "FeaturesUnitConverter", "Unit Converter", "Cmd+U");
    bar->addItem("Action", "HelpHelp", "Help", "Cmd+?");
    bar->addItem("Action", "EditUndo", "Undo", "Cmd+Z", true);
    bar->addItem("Action", "EditCut", "Cut");
    bar->addSubmenu("Action", "GotoWhatsNewinVersion6", "What's New");
    bar->addItem("GotoWhatsNewinVersion6", "WhatsNewinVersion6Optics", "Optics", {}, true);
}

// Shows a window of the class with a field holding "12.5" that has the focus.
QLineEdit* focusedField(const QString& window) {
    kit::Window* w = kit::window(window);
    auto* field = new GreedyField(QStringLiteral("12.5"), w->content());
    field->setGeometry(10, 10, 100, 22);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    field->setFocus();
    return field;
}

// Records the key presses that reach a window's widgets.
class KeysTo : public QObject {
  public:
    explicit KeysTo(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    QList<int> keys;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == window_)
            keys << static_cast<QKeyEvent*>(e)->key();
        return false;
    }

  private:
    QWidget* window_;
};

QStringList names(const QSignalSpy& spy) {
    QStringList list;
    for (const QList<QVariant>& args : spy)
        list << args.at(0).toString();
    return list;
}
}  // namespace
KIT_REGISTER_WINDOW("frontwin", Front)
KIT_REGISTER_WINDOW("plainwin", Plain)

class TestMenus : public QObject {
    Q_OBJECT
    QStringList calls;

  private slots:
    void initTestCase() { buildBar(); }
    void init() {
        calls.clear();
        kit::clearAppMenuHandlers();
        kit::closeAllWindows();
        kit::setFrontWindowOverride(nullptr);
    }

    void treeAndShortcuts() {
        auto* bar = kit::MenuBar::instance();
        QCOMPARE(bar->item("FileCloseWindow")->text(), QString("Close Window"));
        QCOMPARE(bar->item("FileCloseWindow")->shortcut(), QKeySequence("Ctrl+W"));
        QCOMPARE(bar->item("GotoPreviousTab")->shortcut(), QKeySequence("Ctrl+Alt+`"));
        QVERIFY(bar->item("UntitledSeparator1")->isSeparator());
        QCOMPARE(bar->item("FileQuit")->menuRole(), QAction::QuitRole);
        QVERIFY(bar->item("WhatsNewinVersion6Optics"));  // found inside the submenu
        QCOMPARE(bar->itemNames().first(), QString("UntitledMenu4"));
    }

    void everyWindowShowsTheSameActions() {
        auto* a = static_cast<QMainWindow*>(kit::window("frontwin"));
        const auto menus = a->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.first()->menu(), kit::MenuBar::instance()->menu("UntitledMenu4"));
    }

    void dispatchOrder_data() {
        QTest::addColumn<bool>("windowBinds");
        QTest::addColumn<bool>("windowAnswer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("window handles") << true << true << QStringList{"window"};
        QTest::newRow("window returns false") << true << false << QStringList{"window", "app"};
        QTest::newRow("window has none") << false << false << QStringList{"app"};
    }
    void dispatchOrder() {
        QFETCH(bool, windowBinds);
        QFETCH(bool, windowAnswer);
        QFETCH(QStringList, expected);
        kit::Window* w = kit::window("frontwin");
        if (windowBinds)
            w->bindMenu("GotoKinematics", [&, windowAnswer] {
                calls << "window";
                return windowAnswer;
            });
        kit::bindAppMenu("GotoKinematics", [&] {
            calls << "app";
            return false;
        });
        kit::setFrontWindowOverride(w);
        kit::MenuBar::instance()->item("GotoKinematics")->trigger();
        QCOMPARE(calls, expected);
    }

    void appBindingWithoutAnItemIsInert() {
        kit::bindAppMenu("FeaturesStandardDevitation", [&] {
            calls << "sd";
            return false;
        });
        QVERIFY(!kit::MenuBar::instance()->item("FeaturesStandardDevitation"));
        QVERIFY(calls.isEmpty());
        QVERIFY(kit::appMenuBindings().contains("FeaturesStandardDevitation"));
    }

    void enablingBeforeTheMenuOpens() {
        kit::Window* w = kit::window("frontwin");
        w->bindMenu("GotoPreviousTab", [] { return false; });
        kit::setAppMenuEnabler([] { kit::enableMenuItem("GotoKinematics"); });
        kit::setFrontWindowOverride(w);
        emit kit::MenuBar::instance()->menu("Action")->aboutToShow();
        auto* bar = kit::MenuBar::instance();
        QVERIFY(bar->item("GotoPreviousTab")->isEnabled());           // the window binds it
        QVERIFY(bar->item("GotoKinematics")->isEnabled());            // the application enables it
        QVERIFY(bar->item("WhatsNewinVersion6Optics")->isEnabled());  // auto-enable
        QVERIFY(!bar->item("FileCloseWindow")->isEnabled());          // nobody
    }

    // A framework item is on where it can act, and where the application's enabling
    // handler enables it all the same.
    void aFrameworkItemIsOnWhereItCanAct() {
        bool can = false;
        kit::bindFrameworkMenu(
            "EditCut", [] { return true; }, [&can] { return can; });
        const auto always =
            qScopeGuard([] { kit::bindFrameworkMenu("EditCut", [] { return true; }); });
        QAction* cut = kit::MenuBar::instance()->item("EditCut");
        kit::updateMenuEnabling();
        QVERIFY(!cut->isEnabled());
        can = true;
        kit::updateMenuEnabling();
        QVERIFY(cut->isEnabled());
        can = false;
        kit::setAppMenuEnabler([] { kit::enableMenuItem("EditCut"); });
        kit::updateMenuEnabling();
        QVERIFY(cut->isEnabled());
    }

    // A framework item with a condition is worked out only as the menu holding it
    // opens, by a click or by the keyboard, where it shows (the Edit rows' Paste asks
    // the clipboard, whose owner may be another program slow to answer): never for a
    // key an item claims, nor as another menu opens. The other items are brought up
    // to date each time.
    void onlyItsOwnMenuWorksOutAnItemWithACondition() {
        int asked = 0;
        kit::bindFrameworkMenu(
            "EditCut", [] { return true; },
            [&asked] {
                ++asked;
                return true;
            });
        const auto always =
            qScopeGuard([] { kit::bindFrameworkMenu("EditCut", [] { return true; }); });
        kit::setAppMenuEnabler([] { kit::enableMenuItem("GotoKinematics"); });
        auto* bar = kit::MenuBar::instance();
        QAction* other = bar->item("GotoKinematics");
        QLineEdit* field = focusedField("frontwin");
        QVERIFY(field);
        QWidget* w = field->window();
        // The window was shown before the field was made.
        field->show();
        field->setFocus();
        QCOMPARE(QApplication::focusWidget(), field);
        const auto backToTheField = [w, field] {
            return kelvaratest::activate(w) && QApplication::focusWidget() == field;
        };
        QSignalSpy chosen(bar, &kit::MenuBar::chosen);

        other->setEnabled(false);
        QTest::keyClick(field, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(names(chosen), QStringList{"GotoSemester2"});
        QVERIFY(other->isEnabled());
        QCOMPARE(asked, 0);

        other->setEnabled(false);
        QVERIFY(!kelvaratest::rowsOnInMenuBar(w, "File").value(0).startsWith("the File"));
        QVERIFY(other->isEnabled());
        QCOMPARE(asked, 0);
        QVERIFY(backToTheField());
        QCOMPARE(kelvaratest::rowsOnByKeyboard("Alt+F"), QStringList());
        QCOMPARE(asked, 0);

        QVERIFY(backToTheField());
        QVERIFY(kelvaratest::rowsOnInMenuBar(w, "Go to").contains("Cut"));
        QCOMPARE(asked, 1);
        QVERIFY(backToTheField());
        QVERIFY(kelvaratest::rowsOnByKeyboard("Alt+F, Right").contains("Cut"));
        QCOMPARE(asked, 2);
    }

    void keysInAField_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("item");  // empty: no item is chosen
        QTest::addColumn<bool>("kept");     // the field's text stays
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const struct {
            const char* row;
            const char* window;
            int key, modifiers;
            const char* item;
            bool kept;
        } rows[] = {
            {"claimed", "frontwin", Qt::Key_U, ctrl, "FeaturesUnitConverter", true},
            {"claimed with Option", "frontwin", Qt::Key_QuoteLeft, ctrl | Qt::AltModifier,
             "GotoPreviousTab", true},
            {"claimed symbol", "frontwin", Qt::Key_Question, ctrl, "HelpHelp", true},
            {"claimed symbol, typed with Shift", "frontwin", Qt::Key_Question, ctrl | shift,
             "HelpHelp", true},
            {"claimed, item disabled", "frontwin", Qt::Key_W, ctrl, "", true},
            {"standard undo key", "frontwin", Qt::Key_Z, ctrl, "", false},
            {"unclaimed", "frontwin", Qt::Key_K, ctrl, "", false},
            {"claimed letter with Shift is another key", "frontwin", Qt::Key_U, ctrl | shift, "",
             false},
            {"window without the bar", "plainwin", Qt::Key_U, ctrl, "", false},
        };
        for (const auto& r : rows)
            QTest::newRow(r.row) << QString(r.window) << r.key << r.modifiers << QString(r.item)
                                 << r.kept;
    }
    void keysInAField() {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, item);
        QFETCH(bool, kept);
        auto* bar = kit::MenuBar::instance();
        QLineEdit* field = focusedField(window);
        QVERIFY(field);
        kit::window("frontwin")->bindMenu("GotoPreviousTab", [] { return true; });
        kit::setAppMenuEnabler([] {
            kit::enableMenuItem("FeaturesUnitConverter");
            kit::enableMenuItem("HelpHelp");
        });
        // Each item's state as it was before it was brought up to date: the key
        // sees the state as of the key.
        for (const QString& name : bar->itemNames())
            if (!bar->menu(name))
                bar->item(name)->setEnabled(name == "FileCloseWindow");
        QSignalSpy chosen(bar, &kit::MenuBar::chosen);
        QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(names(chosen), item.isEmpty() ? QStringList() : QStringList{item});
        QCOMPARE(field->text(), kept ? QString("12.5") : QString());
    }

    // While a pop-up is open its keys are its own: a key an item claims, sent as the
    // platform sends it (to the window with the input focus, through the shortcut
    // map), chooses nothing and reaches the pop-up, which stays open. A bar's menu
    // passes a key it does not use on to the menu bar, in the window with the bar.
    void popupKeepsTheKeys_data() {
        QTest::addColumn<QString>("popup");  // empty: none
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("item");  // empty: no item is chosen
        const int ctrl = Qt::ControlModifier;
        const struct {
            const char* row;
            const char* popup;
            int key, modifiers;
            const char* item;
        } rows[] = {
            {"no pop-up, Ctrl+Q", "", Qt::Key_Q, ctrl, "FileQuit"},
            {"no pop-up, Ctrl+2", "", Qt::Key_2, ctrl, "GotoSemester2"},
            {"no pop-up, Ctrl+`", "", Qt::Key_QuoteLeft, ctrl, "GotoNextTab"},
            {"File menu clicked, Ctrl+Q", "File clicked", Qt::Key_Q, ctrl, ""},
            {"File menu by Alt+F, Ctrl+Q", "File by Alt+F", Qt::Key_Q, ctrl, ""},
            {"Go to menu, Ctrl+2", "Go to clicked", Qt::Key_2, ctrl, ""},
            {"Go to menu, Ctrl+`", "Go to clicked", Qt::Key_QuoteLeft, ctrl, ""},
            {"Go to menu, claimed symbol", "Go to clicked", Qt::Key_Question, ctrl, ""},
            {"field's context menu, Ctrl+Q", "context menu", Qt::Key_Q, ctrl, ""},
            {"field's context menu, Ctrl+2", "context menu", Qt::Key_2, ctrl, ""},
            {"combo box list, Ctrl+2", "combo box list", Qt::Key_2, ctrl, ""},
        };
        for (const auto& r : rows)
            QTest::newRow(r.row) << QString(r.popup) << r.key << r.modifiers << QString(r.item);
    }
    void popupKeepsTheKeys() {
        QFETCH(QString, popup);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, item);
        const auto closePopups = qScopeGuard([] {
            while (QWidget* p = QApplication::activePopupWidget())
                p->close();
        });
        auto* bar = kit::MenuBar::instance();
        QLineEdit* field = focusedField("frontwin");
        QVERIFY(field);
        auto* window = static_cast<QMainWindow*>(field->window());
        auto* combo = new QComboBox(field->parentWidget());
        combo->addItems({"Select", "Via Radius and Speed"});
        combo->setGeometry(10, 40, 100, 22);
        combo->show();
        kit::setAppMenuEnabler([] {
            kit::enableMenuItem("FileQuit");
            kit::enableMenuItem("HelpHelp");
        });
        QMenuBar* menuBar = window->menuBar();
        auto clickTitle = [menuBar](const char* name) {
            QAction* title = kit::MenuBar::instance()->menu(name)->menuAction();
            QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(title).center());
        };
        if (popup == "File clicked")
            clickTitle("UntitledMenu4");
        else if (popup == "File by Alt+F")
            QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
        else if (popup == "Go to clicked")
            clickTitle("Action");
        else if (popup == "context menu") {
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4),
                                    field->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(field, &click);
        } else if (popup == "combo box list")
            combo->showPopup();
        QWidget* open = QApplication::activePopupWidget();
        QCOMPARE(open != nullptr, !popup.isEmpty());
        if (popup.startsWith("File"))
            QCOMPARE(open, bar->menu("UntitledMenu4"));
        else if (popup.startsWith("Go to"))
            QCOMPARE(open, bar->menu("Action"));

        KeysTo reached(open);
        QSignalSpy chosen(bar, &kit::MenuBar::chosen);
        QWindow* focus = QGuiApplication::focusWindow();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(names(chosen), item.isEmpty() ? QStringList() : QStringList{item});
        QCOMPARE(QApplication::activePopupWidget(), open);
        if (open)
            QVERIFY(reached.keys.contains(key));
        QCOMPARE(field->text(), QString("12.5"));
    }

    // The claimed keys follow the items: after the bar is rebuilt, a key that no item
    // claims any more is the field's, and a new item's key is the item's.
    void keysFollowTheItems() {
        auto* bar = kit::MenuBar::instance();
        const auto restore = qScopeGuard([bar] {
            kit::closeAllWindows();
            bar->clear();
            buildBar();
        });
        bar->clear();
        bar->addMenu("UntitledMenu4", "File");
        bar->addItem("UntitledMenu4", "FileLater", "Later", "Cmd+K", true);
        QLineEdit* field = focusedField("frontwin");
        QVERIFY(field);
        QSignalSpy chosen(bar, &kit::MenuBar::chosen);
        QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(names(chosen), QStringList{"FileLater"});
        QCOMPARE(field->text(), QString("12.5"));
        QTest::keyClick(field, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(field->text(), QString());
        QCOMPARE(names(chosen), QStringList{"FileLater"});
    }
};

KELVARA_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
