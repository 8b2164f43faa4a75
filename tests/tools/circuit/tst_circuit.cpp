// The circuit analyser window, used by name as a user would: opening, selecting
// positions, the type pop-up's modes and pictures, Enter's sign rule, the circuit
// size, the read-outs, the status lines and Close Window.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/calculator/fieldmenu.h"
#include "tools/circuit/circuitwindow.h"

namespace {

// The values double as row numbers in PopupMenu2 and as the text the window writes into a
// position's r field, so their order must follow the pop-up's rows. Resistor is 1, for example,
// and a resistor at position 4 makes r4 read "1".
enum Type { Wire, Resistor, Forwards, Backwards, Ammeter };

// A second call while the window is open returns the same window, which opening() checks, so a
// test gets a fresh board only because cleanup() closed the one before it.
tools::CircuitWindow* open() {
    return kit::window<tools::CircuitWindow>("splash");
}

QString field(kit::Window* w, const QString& name) {
    return kit::text(w, name);
}

// Asks whether the widget would be seen if w itself were on screen, so the answer does not depend
// on the window's own state. It ignores position: a widget lying outside the window's area still
// counts as shown, which is why opening() checks the geometry of StaticText31 separately.
bool shown(kit::Window* w, const QString& name) {
    return kit::find<QWidget>(w, name)->isVisibleTo(w);
}

// Positions count from 1 here, while the window's own resistornumber field counts from 0.
void select(kit::Window* w, int position) {
    kit::press(w, QString("BevelButton%1").arg(position));
}

// Chooses a row of the type pop-up as the user does.
void choose(kit::Window* w, Type type) {
    // Qt sends currentIndexChanged only when the index really changes. A test that depends on the
    // change must therefore start from a different row, as typeModes() does.
    kit::find<QComboBox>(w, "PopupMenu2")->setCurrentIndex(type);
}

// Row 0 is one mesh, row 1 two and row 2 three. EditField1 shows the same number, so a new window
// with "Three" chosen reads "2".
void setSize(kit::Window* w, int row) {
    kit::find<QComboBox>(w, "PopupMenu1")->setCurrentIndex(row);
}

// Selects a position, gives it a type and enters a value for it.
void place(kit::Window* w, int position, Type type, const QString& value) {
    // The order matters. Clicking a position loads its stored value into the editor, so a value
    // typed before the click would be lost; Enter comes last because it is what stores the text.
    // The position stays selected afterwards, and later read-outs refer to it.
    select(w, position);
    choose(w, type);
    // Resistances have their own field. Sources share EditField7, and a wire or ammeter also lands
    // there, where Enter stores nothing for it.
    kit::setText(w, type == Resistor ? "EditField36" : "EditField7", value);
    kit::press(w, "PushButton2");
}

// Page 0 belongs to a resistor, 1 to either source, 2 to an ammeter and 3 to a wire. Page 4 is the
// one in front until a position is selected.
int page(kit::Window* w) {
    return kit::find<QStackedWidget>(w, "PagePanel1")->currentIndex();
}

// Collected in reading order: total resistance, the currents M1 to M3, then the voltages V1 to V3.
// StaticText34 stands last because it holds V3, in spite of its number.
QStringList panel(kit::Window* w) {
    QStringList out;
    for (const char* name : {"StaticText33", "StaticText35", "StaticText36", "StaticText37",
                             "StaticText38", "StaticText39", "StaticText34"})
        out << field(w, name);
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test, apart from the set-up slots and those ending in _data,
// which supply the rows for the test of the same name.
class TestCircuit : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the tests. The menu item has to exist before closeWindowGivesAFreshBoard()
    // looks it up and dispatches it.
    void initTestCase() {
        auto* bar = kit::MenuBar::instance();
        bar->addMenu("FileMenu", "File");
        bar->addItem("FileMenu", "FileCloseWindow", "Close Window", "Cmd+W");
    }
    // Runs after every test and every data row, also when a check has failed. A failed QCOMPARE
    // returns from the test at once, so the override is dropped here too; otherwise it could still
    // point at a window that is about to be closed.
    void cleanup() {
        kit::setFrontWindowOverride(nullptr);
        kit::closeAllWindows();
    }

    void opening() {
        kit::Window* w = open();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("    Resistor Circuit Analysis"));
        // The height of 361 is used again below as the limit beyond which a field is out of view.
        QCOMPARE(w->content()->size(), QSize(855, 361));
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu1")->currentText(), QString("Three"));
        QCOMPARE(field(w, "EditField1"), QString("2"));
        for (int k = 1; k <= 18; ++k) {
            auto* b = kit::find<QPushButton>(w, QString("BevelButton%1").arg(k));
            QVERIFY(shown(w, b->objectName()));
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            // Positions come in sixes, one set per mesh, and the last two of each set are the
            // upright side branch: 5, 6, 11, 12, 17 and 18 get the side picture.
            QCOMPARE(b->property("Icon").toString(),
                     QString(k % 6 == 5 || k % 6 == 0 ? "llineside" : "lline"));
            QCOMPARE(b->property("IconDX").toInt(), 0);
            QCOMPARE(b->property("CaptionAlign").toInt(), 3);
            // Type 0 is Wire, so a new board is made of plain wire throughout.
            QCOMPARE(field(w, QString("r%1").arg(k)), QString("0"));
        }
        QCOMPARE(page(w), 4);
        QVERIFY(shown(w, "errorline"));
        QVERIFY(shown(w, "StaticText44"));
        for (const char* name : {"StaticText20", "PopupMenu2", "PushButton2", "EditField36"})
            QVERIFY2(!shown(w, name), name);
        // Solved once: the sums are written, no current is.
        QCOMPARE(field(w, "sum1"), QString("0"));
        // The source starts at 10 V. With no resistance anywhere there is nothing to divide it by,
        // so the mesh current field below stays empty while the panel prints 0.00 A.
        QCOMPARE(field(w, "vsum1"), QString("10"));
        QCOMPARE(field(w, "EditField3"), QString());
        // The parentheses around the list are needed: without them the macro would take the commas
        // inside the braces as separators between its own arguments.
        QCOMPARE(panel(w), (QStringList{"Rt: 0.00 Ω", "M1: 0.00 A", "M2: 0.00 A", "M3: 0.00 A",
                                        "V1: 10.00 V", "V2: 0.00 V", "V3: 0.00 V"}));
        QCOMPARE(field(w, "StaticText29"), QString());
        QVERIFY(!shown(w, "Canvas6"));
        // The fields off the window are never in view.
        QVERIFY(kit::find<QWidget>(w, "StaticText31")->geometry().top() >= 361);
        QCOMPARE(open(), w);
    }

    // The expected index is the position less one, so position 18 gives "17".
    void selection_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("index");
        QTest::newRow("1") << 1 << "0";
        QTest::newRow("7") << 7 << "6";
        QTest::newRow("11") << 11 << "10";
        QTest::newRow("18") << 18 << "17";
    }
    void selection() {
        QFETCH(int, position);
        QFETCH(QString, index);
        kit::Window* w = open();
        select(w, position);
        QCOMPARE(field(w, "resistornumber"), index);
        QCOMPARE(field(w, "StaticText20"), QString("Component #%1").arg(position));
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu2")->currentText(), QString("Wire"));
        QCOMPARE(field(w, "set"), QString("0"));
        for (const char* name : {"StaticText20", "PopupMenu2", "PushButton2"})
            QVERIFY2(shown(w, name), name);
        QVERIFY(!shown(w, "StaticText44"));
        // The new position is still a wire, which has no resistance to edit, so the field is
        // disabled and empty. Choosing Resistor enables it.
        QVERIFY(!kit::find<QWidget>(w, "EditField36")->isEnabled());
        QCOMPARE(field(w, "EditField36"), QString());
        QCOMPARE(page(w), 3);
    }

    void selectionLoadsTheEditor() {
        kit::Window* w = open();
        place(w, 4, Resistor, "470");
        place(w, 15, Forwards, "9");
        // At position 15 a forwards source is stored with its sign turned, so 9 becomes -9.
        // Further down the editor must still read 9, the value as the user typed it.
        QCOMPARE(field(w, "v15"), QString("-9"));
        select(w, 4);
        QCOMPARE(field(w, "EditField36"), QString("470"));
        QVERIFY(kit::find<QWidget>(w, "EditField36")->isEnabled());
        // Typed and not entered: a click brings the stored value back.
        kit::setText(w, "EditField36", "330");
        select(w, 4);
        QCOMPARE(field(w, "EditField36"), QString("470"));
        // The 330 was typed without pressing Enter, so the stored value never changed.
        QCOMPARE(field(w, "n4"), QString("470"));
        // Selecting the row the pop-up already shows runs its handler again: a
        // resistor's EMF is cleared once more.
        kit::setText(w, "v4", "5");
        select(w, 4);
        QCOMPARE(field(w, "v4"), QString("0"));
        select(w, 15);
        QCOMPARE(field(w, "EditField7"), QString("9"));
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu2")->currentIndex(), int(Forwards));
        QCOMPARE(page(w), 1);
        // The other position is left as it was.
        QCOMPARE(field(w, "r4"), QString("1"));
    }

    // Forwards keeps the typed sign at positions 1, 8 and 13 and turns it at 3 and 5; Backwards
    // does the opposite at 1 and 3. The sign is multiplied in rather than forced, so -9 typed for
    // a forwards source at 3 is stored as 9.
    void enterSigns_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("forwards on top") << 1 << int(Forwards) << "9"
                                         << "9";
        QTest::newRow("forwards on bottom") << 3 << int(Forwards) << "9"
                                            << "-9";
        QTest::newRow("backwards on top") << 1 << int(Backwards) << "9"
                                          << "-9";
        QTest::newRow("backwards on bottom") << 3 << int(Backwards) << "9"
                                             << "9";
        QTest::newRow("forwards on a branch") << 5 << int(Forwards) << "5"
                                              << "-5";
        QTest::newRow("forwards on mesh 3's top") << 13 << int(Forwards) << "5"
                                                  << "5";
        QTest::newRow("backwards on mesh 3's side") << 17 << int(Backwards) << "5"
                                                    << "5";
        QTest::newRow("negative typed") << 3 << int(Forwards) << "-9"
                                        << "9";
        // The number at the start of the text is used and the rest ignored.
        QTest::newRow("letters after the number") << 8 << int(Forwards) << "12volts"
                                                  << "12";
        // An empty field counts as zero and must be stored as "0", without a minus sign.
        QTest::newRow("empty") << 2 << int(Forwards) << ""
                               << "0";
    }
    void enterSigns() {
        QFETCH(int, position);
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        kit::Window* w = open();
        // The type travels through the data table as an int, which QTest can store without
        // registering the enum, and is turned back here.
        place(w, position, Type(type), typed);
        QCOMPARE(field(w, QString("v%1").arg(position)), stored);
        QCOMPARE(field(w, QString("r%1").arg(position)), QString::number(type));
        // Only the stored value gets the sign and the clean-up. The editor keeps the text exactly
        // as typed, "12volts" included.
        QCOMPARE(field(w, "EditField7"), typed);
    }

    void enterResistance() {
        kit::Window* w = open();
        place(w, 6, Resistor, "7.0");
        // The value is stored as a number and written back in its shortest form, so "7.0" becomes
        // "7".
        QCOMPARE(field(w, "n6"), QString("7"));
        place(w, 6, Resistor, "12abc");
        QCOMPARE(field(w, "n6"), QString("12"));
        // A resistance entry leaves an EMF stored earlier alone, and the other way round.
        kit::setText(w, "v6", "3");
        // The value is entered by hand instead of through place(), because place() clicks the
        // position first, and that click would clear the EMF just written to v6.
        kit::setText(w, "EditField36", "8");
        kit::press(w, "PushButton2");
        QCOMPARE(field(w, "v6"), QString("3"));
        QCOMPARE(field(w, "n6"), QString("8"));
    }

    // With no position selected, Enter has nowhere to put the 5, so the n fields stay empty. An
    // ammeter has no value of its own, so Enter leaves the zeros that choosing the type wrote.
    void enterStoresNothingWithoutSelectionOrValueType() {
        kit::Window* w = open();
        kit::setText(w, "EditField36", "5");
        kit::press(w, "PushButton2");
        for (int k = 1; k <= 18; ++k)
            QCOMPARE(field(w, QString("n%1").arg(k)), QString());
        QCOMPARE(field(w, "sum1"), QString("0"));
        place(w, 2, Ammeter, "5");
        QCOMPARE(field(w, "n2"), QString("0"));
        QCOMPARE(field(w, "v2"), QString("0"));
    }

    // 1e400 is beyond the range of a double. The entry is refused, the earlier 5 ohms stay in
    // force and the current remains 10 / 5 = 2 A. The next valid entry, 4 ohms, clears the message
    // and gives 10 / 4 = 2.5 A.
    void tooLargeToStore() {
        kit::Window* w = open();
        setSize(w, 0);
        place(w, 1, Resistor, "5");
        place(w, 1, Resistor, "1e400");
        QCOMPARE(field(w, "n1"), QString("5"));
        QCOMPARE(field(w, "StaticText29"), QString("The value is too large to use."));
        QCOMPARE(field(w, "StaticText35"), QString("M1: 2.00 A"));
        place(w, 1, Resistor, "4");
        QCOMPARE(field(w, "StaticText29"), QString());
        QCOMPARE(field(w, "StaticText35"), QString("M1: 2.50 A"));
    }

    void oneMeshReadouts() {
        kit::Window* w = open();
        setSize(w, 0);
        place(w, 1, Resistor, "5");
        // 10 V across 5 ohms gives 2 A. The selected resistor then shows 10 V, 2 x 10 = 20 W and 2
        // A.
        QCOMPARE(field(w, "EditField3"), QString("2"));
        QCOMPARE(field(w, "EditField37"), QString("10"));
        QCOMPARE(field(w, "EditField38"), QString("20"));
        QCOMPARE(field(w, "EditField39"), QString("2"));
        QCOMPARE(panel(w), (QStringList{"Rt: 5.00 Ω", "M1: 2.00 A", "M2: 0.00 A", "M3: 0.00 A",
                                        "V1: 10.00 V", "V2: 0.00 V", "V3: 0.00 V"}));
        QCOMPARE(field(w, "StaticText31"), QString("M1: 2.000 A"));
        // One mesh: no branch between meshes, no red line.
        QVERIFY(!shown(w, "errorline"));
        // Each keystroke in the source solves again.
        auto* source = kit::find<QLineEdit>(w, "voltage");
        // End puts the cursor behind "10", so Backspace leaves "1". The solver must follow without
        // Enter: 1 V / 5 ohms = 0.2 A.
        QTest::keyClick(source, Qt::Key_End);
        QTest::keyClick(source, Qt::Key_Backspace);
        QCOMPARE(field(w, "voltage"), QString("1"));
        QCOMPARE(field(w, "StaticText35"), QString("M1: 0.20 A"));
        QCOMPARE(field(w, "EditField37"), QString("1"));
        kit::setText(w, "voltage", "-7.5");
        QCOMPARE(field(w, "StaticText35"), QString("M1: -1.50 A"));
        QCOMPARE(field(w, "EditField39"), QString("-1.5"));
        QCOMPARE(field(w, "StaticText38"), QString("V1: -7.50 V"));
        // Text with no number in it counts as 0 V, so the current drops to zero instead of keeping
        // its last value.
        kit::setText(w, "voltage", "abc");
        QCOMPARE(field(w, "StaticText35"), QString("M1: 0.00 A"));
        // Position 6 of a one-mesh circuit carries the mesh current.
        place(w, 6, Resistor, "5");
        // The resistors at 1 and 6 are in series, so 10 V over 5 + 5 ohms gives 1 A.
        kit::setText(w, "voltage", "10");
        QCOMPARE(field(w, "EditField39"), QString("1"));
    }

    // Positions 5 and 11 are shared between neighbouring meshes. The equations are 2·M1 - M2 = 10,
    // 3·M2 - M1 - M3 = 0 and 2·M3 - M2 = 0, which give 6.25, 2.5 and 1.25 A. The total resistance
    // is 10 / 6.25 = 1.6 ohms.
    void threeMeshReadouts() {
        kit::Window* w = open();
        for (int k : {1, 5, 7, 11, 13})
            place(w, k, Resistor, "1");
        QCOMPARE(field(w, "EditField3"), QString("6.25"));
        QCOMPARE(field(w, "EditField5"), QString("2.5"));
        QCOMPARE(field(w, "EditField6"), QString("1.25"));
        QCOMPARE(field(w, "EditField8"), QString("1.6"));
        QCOMPARE(field(w, "StaticText31"), QString("M1: 6.250 A, M2: 2.500 A, M3: 1.250 A "));
        // Position 11 is selected: M2 - M3 across 1 ohm.
        QCOMPARE(field(w, "EditField39"), QString("1.25"));
        QCOMPARE(field(w, "EditField37"), QString("1.25"));
        // 1.25 squared times 1 ohm is 1.5625 W, rounded to three decimals.
        QCOMPARE(field(w, "EditField38"), QString("1.563"));
        select(w, 5);
        // A shared branch carries the difference of its two mesh currents: 6.25 - 2.5 = 3.75 A.
        QCOMPARE(field(w, "EditField39"), QString("3.75"));
        // Mesh 3's own right-hand branch has no resistor yet.
        QVERIFY(shown(w, "errorline"));
        QVERIFY(!kit::find<QWidget>(w, "Canvas6")->isVisibleTo(w));
    }

    // The hidden branch warning follows the shared branches of a solved circuit.
    void branchWarning() {
        kit::Window* w = open();
        setSize(w, 1);
        // Mesh 1 and mesh 2 each have a resistor of their own, so the circuit can be solved, but
        // the branch they share, positions 5 and 6, has none yet. That brings up the warning until
        // 1 ohm is placed at 6.
        place(w, 1, Resistor, "1");
        place(w, 7, Resistor, "1");
        QVERIFY(shown(w, "Canvas6"));
        QVERIFY(shown(w, "StaticText43"));
        place(w, 6, Resistor, "1");
        QVERIFY(!shown(w, "Canvas6"));
        QVERIFY(!shown(w, "StaticText43"));
    }

    void staleResultsAreEmptied() {
        kit::Window* w = open();
        setSize(w, 0);
        place(w, 1, Resistor, "5");
        QCOMPARE(field(w, "EditField3"), QString("2"));
        // With 0 ohms in the loop there is no current to work out. The result fields must go
        // blank, not keep the earlier 2 A, while the panel falls back to zeros.
        place(w, 1, Resistor, "0");
        for (const char* name : {"EditField3", "EditField5", "EditField6", "EditField8"})
            QCOMPARE(field(w, name), QString());
        QCOMPARE(field(w, "StaticText35"), QString("M1: 0.00 A"));
        QCOMPARE(field(w, "StaticText33"), QString("Rt: 0.00 Ω"));
    }

    void noSolution() {
        kit::Window* w = open();
        setSize(w, 1);
        // The values are chosen to make the equations dependent. Mesh 1 totals 3 - 2 = 1 ohm, mesh
        // 2 totals 6 - 2 = 4, and the shared term is 2, so the determinant is 1 x 4 - 2 x 2 = 0.
        // With 5 ohms at position 7 it becomes 1 x 3 - 4 = -1 and a solution exists.
        place(w, 1, Resistor, "3");
        place(w, 5, Resistor, "-2");
        place(w, 7, Resistor, "6");
        QCOMPARE(field(w, "StaticText29"),
                 QString("The circuit cannot be solved with these values."));
        QCOMPARE(field(w, "EditField3"), QString());
        place(w, 7, Resistor, "5");
        QCOMPARE(field(w, "StaticText29"), QString());
        QVERIFY(!field(w, "EditField3").isEmpty());
        // A source too large to add up: nothing shows INF or NAN.
        kit::setText(w, "voltage", "1e400");
        QCOMPARE(field(w, "StaticText29"),
                 QString("The circuit cannot be solved with these values."));
        // The read-outs are gathered from the panel and the single fields, so one loop can check
        // that no infinity or NaN reaches the user.
        QStringList seen = panel(w);
        for (const char* name : {"EditField37", "EditField38", "EditField39", "StaticText31"})
            seen << field(w, name);
        for (const QString& text : seen)
            QVERIFY2(!text.contains("INF") && !text.contains("NAN"), qPrintable(text));
    }

    // The n and v columns say what survives the change of type at a position holding 3 ohms and -4
    // V: a resistor keeps the resistance, a source keeps the EMF, and an ammeter or wire keeps
    // neither.
    void typeModes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("rows");  // the fields shown
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("v");
        QTest::newRow("resistor") << int(Resistor)
                                  << QStringList{"EditField36", "EditField37", "EditField38",
                                                 "EditField39"}
                                  << 0 << "EditField36"
                                  << "3"
                                  << "0";
        QTest::newRow("forwards") << int(Forwards) << QStringList{"EditField7"} << 1 << "EditField7"
                                  << "0"
                                  << "-4";
        // The stored -4 is the same as for forwards: choosing a type does not apply the sign rule,
        // which waits for Enter.
        QTest::newRow("backwards")
            << int(Backwards) << QStringList{"EditField7"} << 1 << "EditField7"
            << "0"
            << "-4";
        QTest::newRow("ammeter") << int(Ammeter) << QStringList{"EditField39"} << 2 << ""
                                 << "0"
                                 << "0";
        QTest::newRow("wire") << int(Wire) << QStringList{} << 3 << ""
                              << "0"
                              << "0";
    }
    void typeModes() {
        QFETCH(int, type);
        QFETCH(QStringList, rows);
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(QString, n);
        QFETCH(QString, v);
        kit::Window* w = open();
        w->activateWindow();
        // Position 2 holds a resistance and an EMF when its type changes.
        select(w, 2);
        // Starts from a type other than the one under test, so that the later choice is a real
        // change. The stored values are written after this step because choosing a type zeroes
        // those that do not belong to it.
        choose(w, type == Ammeter ? Resistor : Ammeter);
        kit::setText(w, "n2", "3");
        kit::setText(w, "v2", "-4");
        kit::setText(w, "EditField7", "4");
        choose(w, Type(type));
        QCOMPARE(field(w, "set"), QString::number(type));
        for (const char* name :
             {"EditField7", "EditField36", "EditField37", "EditField38", "EditField39"})
            QCOMPARE(shown(w, name), rows.contains(name));
        // The labels must come and go together with the fields they stand beside.
        QCOMPARE(shown(w, "StaticText41"), rows.contains("EditField7"));
        QCOMPARE(shown(w, "StaticText27"), rows.contains("EditField39"));
        QCOMPARE(shown(w, "StaticText25"), rows.contains("EditField38"));
        // The local variable page hides the helper of the same name, so the helper needs the
        // leading colons.
        QCOMPARE(::page(w), page);
        // An empty name means the type has no field to type into, so focus is not checked.
        if (!focus.isEmpty())
            QCOMPARE(w->focusWidget(), kit::find<QWidget>(w, focus));
        QCOMPARE(field(w, "n2"), n);
        QCOMPARE(field(w, "v2"), v);
        QCOMPARE(field(w, "r2"), QString::number(type));
        // The editor field a source shows keeps its text.
        if (type == Forwards || type == Backwards)
            QCOMPARE(field(w, "EditField7"), QString("4"));
        if (type == Resistor)
            QVERIFY(kit::find<QWidget>(w, "EditField36")->isEnabled());
    }

    // Two 5 ohm resistors in series let 1 A through. An ammeter adds no resistance, so putting one
    // in place of the second leaves 5 ohms and 2 A, and this must show without pressing Enter.
    void wireAndAmmeterSolveAtOnce() {
        kit::Window* w = open();
        setSize(w, 0);
        place(w, 1, Resistor, "5");
        place(w, 2, Resistor, "5");
        QCOMPARE(field(w, "EditField3"), QString("1"));
        select(w, 2);
        choose(w, Ammeter);
        QCOMPARE(field(w, "EditField3"), QString("2"));
        QCOMPARE(field(w, "EditField39"), QString("2"));
        choose(w, Wire);
        QCOMPARE(field(w, "n2"), QString("0"));
        QCOMPARE(field(w, "StaticText35"), QString("M1: 2.00 A"));
        // A resistor waits for Enter.
        choose(w, Resistor);
        kit::setText(w, "EditField36", "15");
        QCOMPARE(field(w, "EditField3"), QString("2"));
    }

    // The picture depends on the type and on whether the position lies flat or upright. It ignores
    // the sign rule: a forwards source looks the same at 1 and at 3, though its value is stored
    // with opposite signs there.
    void icons_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("picture");
        QTest::newRow("resistor at 5") << 5 << int(Resistor) << "resistorside11";
        QTest::newRow("forwards at 3") << 3 << int(Forwards) << "voltagehorizontalr";
        QTest::newRow("forwards at 1") << 1 << int(Forwards) << "voltagehorizontalr";
        QTest::newRow("backwards at 17") << 17 << int(Backwards) << "voltageverticaldown";
        QTest::newRow("forwards at 12") << 12 << int(Forwards) << "voltageverticalup";
        QTest::newRow("backwards at 9") << 9 << int(Backwards) << "voltagehorizontall";
        QTest::newRow("ammeter at 14") << 14 << int(Ammeter) << "ampmeterH";
        QTest::newRow("ammeter at 18") << 18 << int(Ammeter) << "ampmeterV";
        QTest::newRow("resistor at 16") << 16 << int(Resistor) << "resistor2";
    }
    void icons() {
        QFETCH(int, position);
        QFETCH(int, type);
        QFETCH(QString, picture);
        kit::Window* w = open();
        select(w, position);
        choose(w, Type(type));
        // Checks the other seventeen buttons as well, so that a change of type cannot spill over
        // to a neighbour. The prefix "lline" matches both the flat and the side wire picture.
        for (int k = 1; k <= 18; ++k) {
            auto* b = kit::find<QPushButton>(w, QString("BevelButton%1").arg(k));
            if (k == position) {
                QCOMPARE(b->property("Icon").toString(), picture);
                QCOMPARE(b->property("IconAlign").toInt(), 1);
                QCOMPARE(b->property("CaptionAlign").toInt(), 0);
                QCOMPARE(b->property("CaptionPlacement").toInt(), 2);
                QCOMPARE(b->property("IconDX").toInt(), 2);
                QCOMPARE(b->property("IconDY").toInt(), 1);
            } else {
                QCOMPARE(b->property("IconDX").toInt(), 0);
                QVERIFY(b->property("Icon").toString().startsWith("lline"));
            }
        }
        QCOMPARE(field(w, QString("r%1").arg(position)), QString::number(type));
    }

    // Clicking 13 while it is still an untouched wire leaves its button as it was when the window
    // opened. Once another type has been chosen, going back to Wire restores the picture but not
    // the offset, which stays at 2.
    void wireAtThirteenKeepsItsSettings() {
        kit::Window* w = open();
        auto* b13 = kit::find<QPushButton>(w, "BevelButton13");
        select(w, 13);
        QCOMPARE(b13->property("Icon").toString(), QString("lline"));
        QCOMPARE(b13->property("IconDX").toInt(), 0);
        QCOMPARE(b13->property("CaptionAlign").toInt(), 3);
        choose(w, Resistor);
        choose(w, Wire);
        QCOMPARE(b13->property("Icon").toString(), QString("lline"));
        QCOMPARE(b13->property("IconDX").toInt(), 2);
        // Elsewhere a wire takes the type settings at once.
        select(w, 14);
        QCOMPARE(kit::find<QPushButton>(w, "BevelButton14")->property("IconDX").toInt(), 2);
    }

    // Shrinking the circuit erases the values of the meshes that drop out but keeps their types.
    // Growing it again therefore brings back the pictures with empty values behind them.
    void sizes() {
        kit::Window* w = open();
        for (int k : {1, 5, 7, 11, 13, 17})
            place(w, k, Resistor, "2");
        place(w, 14, Forwards, "3");
        QCOMPARE(field(w, "r14"), QString("2"));
        setSize(w, 1);
        QCOMPARE(field(w, "EditField1"), QString("1"));
        for (int k = 7; k <= 18; ++k) {
            QCOMPARE(shown(w, QString("BevelButton%1").arg(k)), k <= 12);
            // The caption numbers run one ahead of the buttons: position 7 is labelled by
            // StaticText8.
            QCOMPARE(shown(w, QString("StaticText%1").arg(k + 1)), k <= 12);
        }
        for (const char* name : {"Oval2", "Oval4", "Rectangle20", "Rectangle5", "Rectangle18"})
            QVERIFY2(!shown(w, name), name);
        for (const char* name : {"Oval1", "Oval3", "Rectangle3", "Rectangle7", "Rectangle10"})
            QVERIFY2(shown(w, name), name);
        QCOMPARE(field(w, "n13"), QString());
        QCOMPARE(field(w, "v14"), QString());
        QCOMPARE(field(w, "r14"), QString("2"));
        QCOMPARE(field(w, "EditField6"), QString());
        QCOMPARE(field(w, "StaticText37"), QString("M3: 0.00 A"));
        // Mesh 2 is still part of a two-mesh circuit, so its resistance and its current must
        // survive this step. They go at the next one.
        QCOMPARE(field(w, "n7"), QString("2"));
        QVERIFY(!field(w, "EditField5").isEmpty());

        setSize(w, 0);
        for (int k = 7; k <= 18; ++k)
            QVERIFY(!shown(w, QString("BevelButton%1").arg(k)));
        for (const char* name : {"Oval1", "Oval3", "Rectangle3", "Rectangle13"})
            QVERIFY2(!shown(w, name), name);
        QCOMPARE(field(w, "n7"), QString());
        QCOMPARE(field(w, "EditField5"), QString());
        QCOMPARE(field(w, "StaticText36"), QString("M2: 0.00 A"));
        QVERIFY(shown(w, "BevelButton6"));
        QVERIFY(shown(w, "voltage"));

        setSize(w, 2);
        for (int k = 1; k <= 18; ++k)
            QVERIFY(shown(w, QString("BevelButton%1").arg(k)));
        QCOMPARE(kit::find<QPushButton>(w, "BevelButton14")->property("Icon").toString(),
                 QString("voltagehorizontalr"));
        QCOMPARE(field(w, "n7"), QString());
        // The selection stays where it was.
        QCOMPARE(field(w, "resistornumber"), QString("13"));
    }

    // The red line stays up as long as the side branch of a mesh in use lacks a resistor. One
    // resistor in either half of a branch is enough: 6 serves the first branch, 11 the second and
    // 17 the third.
    void redLine() {
        kit::Window* w = open();
        QVERIFY(shown(w, "errorline"));
        place(w, 6, Resistor, "220");
        place(w, 11, Resistor, "100");
        QVERIFY(shown(w, "errorline"));
        place(w, 17, Resistor, "100");
        QVERIFY(!shown(w, "errorline"));
        // Only the third branch lacks one: three meshes show it, two do not.
        place(w, 17, Resistor, "0");
        // A resistor of 0 ohms counts as none.
        QVERIFY(shown(w, "errorline"));
        setSize(w, 1);
        QVERIFY(!shown(w, "errorline"));
        setSize(w, 2);
        QVERIFY(shown(w, "errorline"));
        // A wire at 6 shows the line at the next click on the branch, not before.
        setSize(w, 1);
        select(w, 6);
        choose(w, Wire);
        QVERIFY(!shown(w, "errorline"));
        // Position 2 is not on a side branch, so clicking it does not refresh the line. Position 5
        // shares its branch with 6, so clicking it does.
        select(w, 2);
        QVERIFY(!shown(w, "errorline"));
        select(w, 5);
        QVERIFY(shown(w, "errorline"));
    }

    void readoutRounding() {
        kit::Window* w = open();
        select(w, 1);
        choose(w, Resistor);
        const QList<std::pair<QString, QString>> cases = {
            {"2.718281828", "2.718"}, {"123456789", "123456789"}, {"abc", "0"}, {"", "0"}};
        for (const auto& [written, shownText] : cases) {
            // The read-out rewrites whatever is put into it: at most three decimals, no grouping
            // or exponent for large numbers, and 0 where there is no number.
            kit::setText(w, "EditField37", written);
            QCOMPARE(field(w, "EditField37"), shownText);
        }
        auto* current = kit::find<QLineEdit>(w, "EditField39");
        current->clear();
        // The rewriting happens on every keystroke, so the point is dropped as soon as it is
        // typed, since "1." reads as 1.
        QTest::keyClicks(current, "1.");
        QCOMPARE(current->text(), QString("1"));
    }

    void clickGivesFocus() {
        kit::Window* w = open();
        w->activateWindow();
        place(w, 1, Resistor, "3");
        auto* power = kit::find<QLineEdit>(w, "EditField38");
        const QString before = power->text();
        // A click may move the focus to a read-out but must not alter the figure in it.
        QTest::mouseClick(power, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(w->focusWidget(), power);
        QCOMPARE(power->text(), before);
    }

    // Position 11 of a circuit made one mesh keeps the read-outs it had.
    void sharedBranchOfAHiddenMesh() {
        kit::Window* w = open();
        for (int k : {1, 5, 7, 11, 13, 17})
            place(w, k, Resistor, "1");
        // The loop ends with 17 selected, so 11 is clicked again to load its own read-outs before
        // they are noted down.
        select(w, 11);
        const QString voltage = field(w, "EditField37");
        const QString current = field(w, "EditField39");
        setSize(w, 0);
        QCOMPARE(field(w, "resistornumber"), QString("10"));
        QCOMPARE(field(w, "EditField37"), voltage);
        QCOMPARE(field(w, "EditField39"), current);
    }

    void returnPressesEnter() {
        kit::Window* w = open();
        setSize(w, 0);
        auto* resistance = kit::find<QLineEdit>(w, "EditField36");
        // Before a selection the button is hidden and Return does nothing.
        QTest::keyClick(w, Qt::Key_Return);
        select(w, 3);
        choose(w, Resistor);
        // The text is set directly, so it is the Return key alone that enters it. 10 V over the 4
        // ohms then gives 2.5 A.
        resistance->setText("4");
        QTest::keyClick(resistance, Qt::Key_Return);
        QCOMPARE(field(w, "n3"), QString("4"));
        QCOMPARE(field(w, "EditField3"), QString("2.5"));
    }

    void editMenu() {
        auto* w = open();
        select(w, 1);
        choose(w, Resistor);
        kit::setText(w, "EditField36", "47");
        // A choice with no editor field to act on changes nothing.
        kit::find<QWidget>(w, "voltage")->setFocus();
        // The focus is in the source field, not the editor, so Paste must leave the 47 alone.
        w->editMenu()->choose("Paste");
        QCOMPARE(field(w, "EditField36"), QString("47"));
        kit::find<QWidget>(w, "EditField36")->setFocus();
        // Copy comes before Clear Field so that the last Paste has the 47 to bring back.
        w->editMenu()->choose("Copy");
        w->editMenu()->choose("Clear Field");
        QCOMPARE(field(w, "EditField36"), QString());
        w->editMenu()->choose("Paste");
        QCOMPARE(field(w, "EditField36"), QString("47"));
    }

    void sideButtonsDoNotCrash() {
        kit::Window* w = open();
        // Each button is pressed twice, so that a second press on the state left by the first is
        // covered too. The only check is that the window is still open.
        kit::press(w, "PushButton3");
        kit::press(w, "PushButton3");
        kit::press(w, "PushButton1");
        kit::press(w, "PushButton1");
        QVERIFY(kit::existing("splash") == w);
    }

    void closeWindowGivesAFreshBoard() {
        kit::Window* w = open();
        place(w, 1, Resistor, "5");
        setSize(w, 0);
        QAction* close = kit::MenuBar::instance()->item("FileCloseWindow");
        // Disabled first, so that finding it enabled below proves the update did it.
        close->setEnabled(false);
        // Names w as the front window, so the menu update and the command act on it whatever
        // window the desktop has active.
        kit::setFrontWindowOverride(w);
        kit::updateMenuEnabling();
        QVERIFY(close->isEnabled());
        kit::dispatchMenu("FileCloseWindow");
        kit::setFrontWindowOverride(nullptr);
        QVERIFY(kit::existing("splash") != w);
        kit::Window* again = open();
        // Nothing carries over from the closed window: the value is gone, the size is back to
        // three meshes and no position is selected.
        QCOMPARE(field(again, "n1"), QString());
        QCOMPARE(field(again, "EditField1"), QString("2"));
        QCOMPARE(field(again, "resistornumber"), QString());
        QVERIFY(shown(again, "BevelButton18"));
        QVERIFY(shown(again, "StaticText44"));
        QCOMPARE(page(again), 4);
    }
};

KELVARA_TEST_MAIN(TestCircuit)
#include "tst_circuit.moc"
