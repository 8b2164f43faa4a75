// The pocket calculator window: its keys run the calculator's sequences, the
// keyboard is routed by the key pressed, Close Window hides it with its state,
// and the display's edit menu works on the display.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "calculatorcases.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "support/testmain.h"

namespace {

// Plays key sequences on the calculator window and compares the display, the line above it and the
// hidden working fields as text. Most tests go through play(), which clicks a button when a token
// matches its caption and otherwise types the token into the display; the keyboard tests send
// single key events to the display or to the window itself. Expected values are read back from
// named fields: "uppertext" holds the pending expression, "decision" is "1" while an operator
// waits for its second operand, and "mem1" to "mem3" hold the memories. Closing through the menu
// handler and through close() are tested apart, as only the first keeps this state.
kit::Window* calculator() {
    return kit::window("dodorarev");
}

QLineEdit* display(kit::Window* w) {
    return kit::find<QLineEdit>(w, "maindisplay");
}

// The visible key with that caption.
QPushButton* key(kit::Window* w, const QString& caption) {
    // isHidden() is true only for a button hidden itself, so a key is still found while its whole
    // window is not shown. A hidden button with the same caption is passed over.
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == caption && !b->isHidden())
            return b;
    // Null is an ordinary answer: play() takes it to mean that the token is text to type.
    return nullptr;
}

// Presses keys by caption ("=" is "Equals"); other tokens are typed into the display.
void play(kit::Window* w, const QStringList& tokens) {
    // In {"12", "+", "3", "="}, "12" matches no key and is typed, "+" is clicked, and "=" is
    // looked up as "Equals". A misspelt caption raises no error; it ends up as text in the
    // display.
    for (const QString& token : tokens) {
        if (QPushButton* b = key(w, token == "=" ? QStringLiteral("Equals") : token))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            QTest::keyClicks(display(w), token);
    }
}

// Opens the menu as a right click on the field would, then triggers the row from code.
void chooseFromMenu(kit::Window* w, QWidget* field, const QString& row) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4),
                            field->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(field, &click);
    auto* menu = kit::find<QMenu>(w, "ContextualMenu1");
    // A failing QVERIFY returns from this helper only; the failure is recorded, but the calling
    // test goes on.
    QVERIFY(menu->isVisible());
    for (QAction* a : menu->actions())
        if (a->text() == row)
            a->trigger();
    // trigger() leaves the popup open, so it is closed by hand before the test continues.
    menu->hide();
}

}  // namespace

class TestCalculator : public QObject {
    Q_OBJECT
  private slots:
    // Close Window only hides this calculator, so without closing it here a pending sum or a
    // memory could reach the next test, and these tests count on an empty start.
    void cleanup() { kit::closeAllWindows(); }

    void opensEmptyWithTheFocusInTheDisplay() {
        kit::Window* w = calculator();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("DodorArev"));
        // focusWidget() names the child that holds the focus within the window even when the
        // window is not the active one, so no wait for activation is needed.
        QCOMPARE(w->focusWidget(), display(w));
        QCOMPARE(display(w)->text(), QString());
        QCOMPARE(kit::text(w, "uppertext"), QString());
        QCOMPARE(kit::text(w, "decision"), QString("0"));
        // The working values are never shown and never take the focus.
        for (const char* hidden : {"prev", "part", "decision", "mem1", "mem2", "mem3"})
            QVERIFY(!kit::find<QLineEdit>(w, hidden)->isVisible());
        QVERIFY(!kit::find<QPushButton>(w, "PushButton2")->isVisible());
    }

    // The columns must exist before rows are added, and their names and types must match the
    // QFETCH calls in the test below.
    void keysRunTheSequences_data() {
        calculatorcases::addColumns();
        calculatorcases::addRows();
    }
    void keysRunTheSequences() {
        QFETCH(QStringList, keys);
        QFETCH(QString, display);
        QFETCH(QString, upper);
        kit::Window* w = calculator();
        play(w, keys);
        // The fetched variable named display hides the helper function, so the helper is called
        // with the leading "::" here and in the other tests with such a column.
        QCOMPARE(::display(w)->text(), display);
        QCOMPARE(kit::text(w, "uppertext"), upper);
    }

    void clickingAKeyLeavesTheFocusInTheDisplay() {
        kit::Window* w = calculator();
        QTest::keyClicks(display(w), "12");
        // A mouse click can move the focus to a button; the display must keep it so that typing
        // can go on after an operator.
        QTest::mouseClick(key(w, "+"), Qt::LeftButton);
        QCOMPARE(w->focusWidget(), display(w));
    }

    // Keys and modifiers are stored as plain int and turned back into Qt types when the key is
    // sent. The values in a row must follow the order of the columns.
    void keyboard_data() {
        QTest::addColumn<bool>("pending");  // "12 +" pending with 3 in the display
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("atWindow");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("decision");
        const int kp = Qt::KeypadModifier;
        const int none = Qt::NoModifier;
        // Keypad keys, Return and Clear must act the same whether the display or the window
        // receives them, so each of these rows is added twice with the same expectation.
        for (bool atWindow : {false, true}) {
            const QByteArray at = atWindow ? " at the window" : " in the display";
            // The suffix keeps the two row names apart, as in "keypad plus in the display" and
            // "keypad plus at the window".
            auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(QByteArray(QByteArray(name) + at).constData());
            };
            // An operator moves the entry up: the display empties, the upper line reads "12 +" and
            // "decision" turns to "1".
            row("keypad plus") << false << "12" << int(Qt::Key_Plus) << kp << atWindow << ""
                               << "12 +"
                               << "1";
            row("keypad minus") << false << "12" << int(Qt::Key_Minus) << kp << atWindow << ""
                                << "12 -"
                                << "1";
            row("keypad multiply") << false << "12" << int(Qt::Key_Asterisk) << kp << atWindow << ""
                                   << "12 x"
                                   << "1";
            row("keypad divide") << false << "12" << int(Qt::Key_Slash) << kp << atWindow << ""
                                 << "12 /"
                                 << "1";
            // These rows start from the pending sum, so nothing more is typed: 12 + 3 gives 15,
            // and "decision" falls back to "0".
            row("keypad equals") << true << "" << int(Qt::Key_Equal) << kp << atWindow << "15"
                                 << "12 + 3 ="
                                 << "0";
            row("keypad enter") << true << "" << int(Qt::Key_Enter) << kp << atWindow << "15"
                                << "12 + 3 ="
                                << "0";
            row("return") << true << "" << int(Qt::Key_Return) << none << atWindow << "15"
                          << "12 + 3 ="
                          << "0";
            // Clear is told by the key itself and carries no keypad modifier here. It drops the
            // operand and the pending sum together.
            row("keypad clear") << true << "" << int(Qt::Key_Clear) << none << atWindow << ""
                                << ""
                                << "0";
        }
        // Typed on the main keyboard, operators are characters of the entry.
        QTest::newRow("plus is a character")
            << false << "12" << int(Qt::Key_Plus) << none << false << "12+"
            << ""
            << "0";
        // The sign comes out in front because the test first moves the cursor to the start for
        // this key.
        QTest::newRow("minus is a character")
            << false << "12" << int(Qt::Key_Minus) << none << false << "-12"
            << ""
            << "0";
        QTest::newRow("asterisk is a character")
            << false << "12" << int(Qt::Key_Asterisk) << none << false << "12*"
            << ""
            << "0";
        // The keypad modifier alone does not make a key a command: a digit still goes into the
        // entry, 1 followed by 5 giving "15".
        QTest::newRow("keypad digit is a digit")
            << false << "1" << int(Qt::Key_5) << kp << false << "15"
            << ""
            << "0";
        // Without the keypad modifier a plus is only text, and text sent to the window is not
        // passed on to the display.
        QTest::newRow("plus at the window does nothing")
            << false << "12" << int(Qt::Key_Plus) << none << true << "12"
            << ""
            << "0";
        QTest::newRow("letter at the window does nothing")
            << false << "12" << int(Qt::Key_A) << none << true << "12"
            << ""
            << "0";
    }
    void keyboard() {
        QFETCH(bool, pending);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, atWindow);
        QFETCH(QString, display);
        QFETCH(QString, upper);
        QFETCH(QString, decision);
        kit::Window* w = calculator();
        if (pending)
            play(w, {"12", "+", "3"});
        // Typed after the pending sum has been set up; in the pending rows this string is empty
        // and changes nothing.
        QTest::keyClicks(::display(w), typed);
        // Keypad minus carries a modifier and so skips this step; its rows expect the operator "12
        // -".
        if (key == Qt::Key_Minus && modifiers == Qt::NoModifier)
            ::display(w)->setCursorPosition(0);  // a sign typed in front of the entry
        // keyClick() delivers the event to the widget it is given, so the window's own key
        // handling is tested; the display gives up the focus first.
        if (atWindow) {
            ::display(w)->clearFocus();
            QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        } else {
            QTest::keyClick(::display(w), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(::display(w)->text(), display);
        QCOMPARE(kit::text(w, "uppertext"), upper);
        QCOMPARE(kit::text(w, "decision"), decision);
    }

    // The display keeps the keyboard after a result, shown from its start: a key
    // typed there goes after the result's last character, as in any text field.
    void aKeyTypedAfterAResultGoesAtItsEnd_data() {
        QTest::addColumn<QStringList>("keys");
        // Pressed in the display before the typed key.
        QTest::addColumn<QKeySequence>("first");
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("display");
        // The result is 5 with the cursor in front of it. Typing 1 must give "51"; inserting at
        // the cursor would give "15".
        QTest::newRow("short result")
            << QStringList{"2", "+", "3", "="} << QKeySequence() << int(Qt::Key_1) << QString("51");
        // The result is wide, 1.21932631124829e+26, and the 7 must land behind the exponent,
        // giving e+267.
        QTest::newRow("long result")
            << QStringList{"123456789012345678", "x", "987654321", "="} << QKeySequence()
            << int(Qt::Key_7) << QString("1.21932631124829e+267");
        // 2 - 5 = -3, and Backspace removes the 3. With the cursor left at the start it would have
        // nothing to delete.
        QTest::newRow("negative result") << QStringList{"2", "-", "5", "="} << QKeySequence()
                                         << int(Qt::Key_Backspace) << QString("-");
        // Selecting from the end, where the cursor is, selects nothing.
        QTest::newRow("short result, selected to the end")
            << QStringList{"2", "+", "3", "="} << QKeySequence(Qt::ShiftModifier | Qt::Key_End)
            << int(Qt::Key_1) << QString("51");
    }
    void aKeyTypedAfterAResultGoesAtItsEnd() {
        QFETCH(QStringList, keys);
        QFETCH(QKeySequence, first);
        QFETCH(int, typed);
        QFETCH(QString, display);
        kit::Window* w = calculator();
        w->activateWindow();
        // hasFocus() is true only in the active window, and activation arrives asynchronously, so
        // the test waits for it before playing the keys.
        QVERIFY(QTest::qWaitForWindowActive(w));
        play(w, keys);
        QVERIFY(::display(w)->hasFocus());
        // The cursor rests at the start after a result, which keeps the first digits of a long
        // number in view; the move to the end must come with the next key.
        QCOMPARE(::display(w)->cursorPosition(), 0);
        // An empty sequence marks the rows in which nothing is pressed first.
        if (!first.isEmpty())
            QTest::keySequence(::display(w), first);
        QTest::keyClick(::display(w), Qt::Key(typed));
        QCOMPARE(::display(w)->text(), display);
        QCOMPARE(::display(w)->cursorPosition(), display.size());
    }

    // M2R puts the 7 into mem2 and M2W brings it back. Clear empties "prev" and resets "part" to
    // "0", and the later 7 x 2 = 14 shows that the old "+" no longer takes part.
    void keypadClearKeepsTheMemories() {
        kit::Window* w = calculator();
        play(w, {"7", "M2R", "+", "1"});
        QTest::keyClick(display(w), Qt::Key_Clear);
        QCOMPARE(kit::text(w, "mem2"), QString("7"));
        QCOMPARE(kit::text(w, "prev"), QString());
        QCOMPARE(kit::text(w, "part"), QString("0"));
        play(w, {"M2W", "x", "2", "="});
        QCOMPARE(display(w)->text(), QString("14"));
    }

    // The 42 is stored before CLR, so this also shows that CLR leaves the memory alone. The
    // pending 12 + 3 has to finish as 15 after the window has been hidden and shown again.
    void closeWindowHidesAndKeepsTheState() {
        kit::Window* w = calculator();
        play(w, {"42", "M3R", "CLR", "12", "+", "3"});
        QCOMPARE(w->runMenuHandler("FileCloseWindow"), false);
        QVERIFY(!w->isVisible());
        // Asking for the window by name must return the same object; a new one would have lost the
        // pending sum.
        QCOMPARE(kit::window("dodorarev"), w);
        w->show();
        QCOMPARE(display(w)->text(), QString("3"));
        QCOMPARE(kit::text(w, "uppertext"), QString("12 +"));
        play(w, {"="});
        QCOMPARE(display(w)->text(), QString("15"));
        play(w, {"M3W"});
        QCOMPARE(display(w)->text(), QString("42"));
    }

    // Unlike Close Window, close() removes the window, so the next request gives one with empty
    // memories and no pending operator: 5 x 2 is 10, untouched by the earlier "+".
    void closeBoxDiscardsTheState() {
        kit::Window* w = calculator();
        play(w, {"42", "M1R", "+", "3"});
        w->close();
        QVERIFY(!kit::existing("dodorarev"));
        kit::Window* fresh = calculator();
        QCOMPARE(display(fresh)->text(), QString());
        QCOMPARE(kit::text(fresh, "uppertext"), QString());
        QCOMPARE(kit::text(fresh, "decision"), QString("0"));
        QCOMPARE(kit::text(fresh, "mem1"), QString());
        play(fresh, {"5", "x", "2", "="});
        QCOMPARE(display(fresh)->text(), QString("10"));
    }

    void editMenuRows() {
        auto* menu = kit::find<QMenu>(calculator(), "ContextualMenu1");
        const QList<QAction*> rows = menu->actions();
        // The separator counts as an action, so four commands make five rows.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0]->text(), QString("Cut"));
        QCOMPARE(rows[1]->text(), QString("Copy"));
        QCOMPARE(rows[2]->text(), QString("Paste"));
        QVERIFY(rows[3]->isSeparator());
        QCOMPARE(rows[4]->text(), QString("Clear Field"));
    }

    void editMenuActsOnTheDisplay_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("displayBefore");
        QTest::addColumn<QString>("clipboardBefore");
        QTest::addColumn<QString>("displayAfter");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::newRow("cut") << "Cut"
                             << "3.5"
                             << "old"
                             << ""
                             << "3.5";
        QTest::newRow("copy") << "Copy"
                              << "3.5"
                              << "old"
                              << "3.5"
                              << "3.5";
        // Copying nothing still writes to the clipboard: "old" is replaced by an empty text.
        QTest::newRow("copy of an empty display") << "Copy"
                                                  << ""
                                                  << "old"
                                                  << ""
                                                  << "";
        QTest::newRow("paste") << "Paste"
                               << "3.5"
                               << "8"
                               << "8"
                               << "8";
        // Paste does not check for a number; the display takes the text as it is.
        QTest::newRow("paste of text") << "Paste"
                                       << "3.5"
                                       << "abc"
                                       << "abc"
                                       << "abc";
        QTest::newRow("clear field") << "Clear Field"
                                     << "3.5"
                                     << "old"
                                     << ""
                                     << "old";
    }
    void editMenuActsOnTheDisplay() {
        QFETCH(QString, row);
        QFETCH(QString, displayBefore);
        QFETCH(QString, clipboardBefore);
        QFETCH(QString, displayAfter);
        QFETCH(QString, clipboardAfter);
        kit::Window* w = calculator();
        play(w, {"12", "+"});
        // Set directly and not typed, so the pending "12 +" stays in place while the display gets
        // its starting text.
        display(w)->setText(displayBefore);
        // With only the "3" of "3.5" selected, Cut must still take "3.5", and pasting "8" must
        // give "8" and not "8.5".
        display(w)->setSelection(0, 1);  // the menu takes the whole text
        QApplication::clipboard()->setText(clipboardBefore);
        chooseFromMenu(w, display(w), row);
        QCOMPARE(display(w)->text(), displayAfter);
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
        // The pending sum is untouched.
        QCOMPARE(kit::text(w, "uppertext"), QString("12 +"));
        QCOMPARE(kit::text(w, "part"), QString("1"));
        QCOMPARE(kit::text(w, "decision"), QString("1"));
    }

    // Equals reads the operand from the display's text, however it got there: 12 + 30 = 42.
    void pastedOperandIsReadByEquals() {
        kit::Window* w = calculator();
        play(w, {"12", "+"});
        QApplication::clipboard()->setText("30");
        chooseFromMenu(w, display(w), "Paste");
        play(w, {"="});
        QCOMPARE(display(w)->text(), QString("42"));
    }
};

// As the Q_OBJECT class stands in a .cpp file, its moc output is included here, under this file's
// own name.
KELVARA_TEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
