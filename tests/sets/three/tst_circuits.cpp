// The Circuits page of Set Three, used by name as a user would: type into the
// fields, choose from the menus, press a button, read the texts.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "pagecases.h"
#include "sets/pages.h"
#include "support/recorder.h"
#include "support/sethost.h"
#include "support/testmain.h"

namespace {

using pagecases::gPrecision;
using pagecases::testPrecision;

// Ends with a full stop, and the messages are compared exactly. The "Calculate" button of the
// power group is expected to show the same sentence without the stop, so
// noPairShowsMessages_data() spells that one out.
const QString kSelect = QStringLiteral("You must select an option.");
// A carriage return, not a line feed. The numerical texts of the "?" buttons are compared exactly
// and break their lines with it.
const QString CR = QString(QChar(13));

// The 21 fields a user can see. The page holds a 22nd line edit, the hidden "powertext", which is
// left out here because it is a record and the tests check it by itself. snapshot() and
// compareFieldsExcept() must both use this list, so that old and new texts are matched for the
// same fields.
const QStringList kFields{
    "current1", "current2", "current3", "r11",    "r22",    "r33",    "r44",
    "r55",      "r66",      "rtt",      "wire1",  "wire2",  "wire3",  "wire4",
    "field300", "field301", "field302", "power1", "power2", "power3", "power4",
};

using pagecases::Texts;

}  // namespace

// Tests the page from outside, through object names. Qt Test calls init() before every test
// function and data row, so each one starts with a fresh window in w, thousandths as the rounding
// and no recorded messages. A typical test fills fields with type(), sets gPrecision, takes a
// snapshot(), presses a button, then compares the target text, the untouched fields and the
// recorded messages. The slots ending in _data supply the rows for the slot of the same name.
class TestCircuits : public QObject {
    Q_OBJECT

    kit::Window* w = nullptr;

    // The callers use the returned pointer at once without testing it, so the name must be that of
    // a control on the page.
    QLineEdit* field(const QString& name) { return kit::find<QLineEdit>(w, name); }
    QComboBox* menu(const QString& name) { return kit::find<QComboBox>(w, name); }
    // Finds a page of PagePanel1 by the object name that kit::page() makes from the panel's name
    // and the page value. The value for this page is 8.
    QWidget* page(int value) { return w->findChild<QWidget*>(kit::page("PagePanel1", value)); }
    // Gives the widget that the Tab key would reach next after the named one, without needing a
    // shown window or real key events.
    QWidget* tabFrom(const QString& from) {
        QWidget* start = kit::find<QWidget>(w, from);
        QWidget* c = start->nextInFocusChain();
        // Skips widgets that do not take focus by Tab, are disabled or are hidden. isVisibleTo(w)
        // asks whether the widget would show if w were shown, so it works for a window that is not
        // on screen. The focus chain is a ring, and meeting the start again ends the loop.
        while (c != start &&
               !((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(w)))
            c = c->nextInFocusChain();
        // This is the start widget itself when nothing else in the ring accepts Tab, so a broken
        // order shows up as a failed comparison and not as an endless loop.
        return c;
    }
    // A user's choice of a row: the menu shows it and reports it as chosen.
    void choose(const QString& name, int row) {
        // Setting the index reports a change of row, but Qt does not emit activated() for it, and
        // it reports nothing when the row is already the current one.
        menu(name)->setCurrentIndex(row);
        // Emitted by hand because Qt sends it for user actions alone. It also fires for the row
        // already shown, which rechoosingAMaterialRefills() and clearedRecordAsksAgain() depend
        // on.
        emit menu(name)->activated(row);
    }

    // "name=text;name=text"; a name "PopupMenuN" chooses that row.
    void type(const QString& inputs) {
        // Pairs are applied from left to right, and the order can matter: "PopupMenu11=0" empties
        // power4 and a choice in PopupMenu2 fills wire3, so a menu goes before the fields it
        // touches. An empty string gives no pairs and leaves the form as built.
        for (const QString& pair : inputs.split(';', Qt::SkipEmptyParts)) {
            // The split is at the first "=", so the name cannot contain one, while the text after
            // it may be empty or hold more of them.
            const qsizetype eq = pair.indexOf('=');
            const QString name = pair.left(eq);
            // The name's prefix alone decides, so no text field may have a name starting with
            // "PopupMenu". A row that is not a number becomes 0.
            if (name.startsWith("PopupMenu"))
                choose(name, pair.mid(eq + 1).toInt());
            else
                field(name)->setText(pair.mid(eq + 1));
        }
    }
    QStringList snapshot() { return pagecases::snapshot(w, kFields); }
    // Checks the fields of kFields against an earlier snapshot, leaving out the one named by
    // except. Tests in which no field may change pass an empty QString.
    void compareFieldsExcept(const QStringList& before, const QString& except) {
        pagecases::compareFieldsExcept(w, kFields, before, except);
    }

    // Takes one expected text per rounding choice, in the order thousandths, hundredths, tenths,
    // none. A third, for example, is given as ".333", ".33", ".3" and "0.333333333333333".
    static void addCase(const char* name, const QString& inputs, const QString& button,
                        const QString& target, const Texts& t) {
        // The buffers made by qPrintable() live until the end of this statement, which covers the
        // whole call.
        pagecases::addCase(name, inputs, qPrintable(button), qPrintable(target), t);
    }
    // Plain text whatever the rounding choice.
    static void addPlain(const char* name, const QString& inputs, const QString& button,
                         const QString& target, const char* expected) {
        // Repeats one expected text for the four rounding choices, so a result that began to
        // follow the rounding would fail in the rows where the texts differ.
        addCase(name, inputs, button, target, {expected, expected, expected, expected});
    }

  private slots:
    // Runs once, before the first init(). From here on kit asks testPrecision for the rounding,
    // and the tests steer it by assigning gPrecision.
    void initTestCase() { kit::setPrecisionSource(&testPrecision); }

    // The rounding is a global that tests change and do not restore, so it is set again here. The
    // recorder is cleared last, so that messages() holds nothing from building the page or from an
    // earlier test.
    void init() {
        gPrecision = kit::Precision::Thousandths;
        w = kelvaratest::makeSetHost();
        sets::three::buildCircuitsPage(w);
        kelvaratest::clearRecorded();
    }

    // Qt Test calls this after every test, failed ones included. Deleting the window deletes its
    // child widgets too, so no pointer from field() or menu() may be kept across tests.
    void cleanup() {
        delete w;
        w = nullptr;
    }

    // ---- form ----

    void formStartsAsDrawn() {
        QWidget* p8 = page(8);
        // Group boxes are counted among the direct children of the page, while the other kinds are
        // searched at every depth, since those controls sit inside the boxes.
        QCOMPARE(p8->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly).size(), 5);
        QCOMPARE(p8->findChildren<QRadioButton*>().size(), 10);
        // The 21 names of kFields and the hidden "powertext" make 22.
        QCOMPARE(p8->findChildren<QLineEdit*>().size(), 22);
        QCOMPARE(p8->findChildren<QLabel*>().size(), 20);
        QCOMPARE(p8->findChildren<QPushButton*>().size(), 10);
        QCOMPARE(p8->findChildren<QComboBox*>().size(), 3);
        // Every control but the hidden record lies in its group box.
        const struct {
            const char* box;
            QStringList members;
        } groups[] = {
            {"GroupBox1", {"current1", "RadioButton2", "StaticText25", "formulapush6"}},
            {"GroupBox12", {"r11", "r66", "rtt", "PopupMenu1", "StaticText66", "PushButton21"}},
            {"GroupBox14", {"wire3", "RadioButton31", "PopupMenu2", "StaticText116"}},
            {"GroupBox26", {"field300", "field302", "RadioButton36", "formulapush9"}},
            {"GroupBox16", {"power1", "power4", "StaticText70", "PushButton77", "formulapush10"}},
        };
        // Looks at the direct parent, so a control that was moved to another box or onto the bare
        // page fails even though the counts above still agree. The lists are samples, not the full
        // contents of the boxes.
        for (const auto& g : groups)
            for (const QString& m : g.members)
                QCOMPARE(kit::find<QWidget>(w, m)->parentWidget(), kit::find<QWidget>(w, g.box));
        QCOMPARE(field("powertext")->parentWidget(), p8);
        // Asked relative to the page, so the answer does not depend on whether page 8 is the
        // current one.
        QVERIFY(!field("powertext")->isVisibleTo(p8));
        QCOMPARE(QRect(field("powertext")->mapTo(w->content(), QPoint(0, 0)),
                       field("powertext")->size()),
                 QRect(835, 410, 80, 22));
        for (const QString& f : kFields) {
            QVERIFY(field(f)->text().isEmpty());
            QVERIFY(field(f)->isEnabled());
        }
        QVERIFY(field("powertext")->text().isEmpty());

        QCOMPARE(menu("PopupMenu1")->count(), 5);
        QCOMPARE(menu("PopupMenu1")->itemText(2), QString::fromUtf8("Resistors in Parallel (Ω)"));
        QCOMPARE(menu("PopupMenu1")->currentIndex(), 0);
        QCOMPARE(menu("PopupMenu2")->count(), 17);
        QCOMPARE(menu("PopupMenu2")->itemText(14), QString("Sulfer"));
        QCOMPARE(menu("PopupMenu2")->currentIndex(), 0);
        QCOMPARE(menu("PopupMenu11")->count(), 3);
        QCOMPARE(menu("PopupMenu11")->itemText(0), QString("Via Current and Voltage"));
        // Unlike the two menus above, which start on row 0, this one starts with no row at all.
        // Row 0 is a real pair here, so -1 is what stands for "nothing chosen yet", and
        // noPairShowsMessages() relies on it.
        QCOMPARE(menu("PopupMenu11")->currentIndex(), -1);
        QCOMPARE(menu("PopupMenu2")->font().pixelSize(), 10);
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    void fieldsLook() {
        for (const char* name : {"current3", "wire4"}) {
            QCOMPARE(field(name)->toolTip(), QString("This is the formula's result field"));
            QCOMPARE(field(name)->palette().color(QPalette::Base), QColor("#e5e5e5"));
            QVERIFY(!field(name)->font().bold());
        }
        // These fields are one step lighter than the result fields, #e6e6e6 against #e5e5e5, and
        // have no tooltip. The colours are compared exactly, so the two greys must be kept apart.
        for (const char* name : {"field302", "power1"}) {
            QVERIFY(field(name)->toolTip().isEmpty());
            QCOMPARE(field(name)->palette().color(QPalette::Base), QColor("#e6e6e6"));
        }
        QCOMPARE(field("rtt")->palette().color(QPalette::Base), QColor("#ffffff"));
        QVERIFY(field("rtt")->toolTip().isEmpty());
        auto* result = kit::find<QLabel>(w, "StaticText66");
        QCOMPARE(result->font().pixelSize(), 12);
        // Tests the one flag, because the alignment value may carry a vertical flag as well.
        QVERIFY(result->alignment() & Qt::AlignRight);
        QCOMPARE(kit::text(w, "RadioButton31"), QString::fromUtf8("ρ:"));
        QCOMPARE(kit::text(w, "StaticText117"), QString::fromUtf8("Ω-m"));
    }

    // The rectangles are in coordinates of the window's content, so they include the offsets of
    // the panel and of the group box around a control.
    void placesInWindowCoordinates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(114, 52, 199, 192);
        QTest::newRow("RadioButton1") << "RadioButton1" << QRect(131, 82, 44, 18);
        QTest::newRow("r66") << "r66" << QRect(456, 112, 40, 22);
        QTest::newRow("StaticText66") << "StaticText66" << QRect(348, 173, 59, 20);
        QTest::newRow("PopupMenu2") << "PopupMenu2" << QRect(553, 157, 130, 18);
        QTest::newRow("field302") << "field302" << QRect(811, 174, 80, 24);
        QTest::newRow("power1") << "power1" << QRect(179, 391, 80, 22);
        QTest::newRow("formulapush10") << "formulapush10" << QRect(266, 424, 30, 20);
    }
    // Builds the page into a window of its own, with the panel at a given place, and leaves w
    // alone. The panel is built before the page that belongs in it. mapTo() then adds up the
    // offsets of the parents between the control and the content.
    void placesInWindowCoordinates() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        kit::Window frame("framelike", false);
        frame.setFormSize(968, 663);
        kit::build(frame.content(), {kit::pages("PagePanel1", 103, 42, 927, 438, 10)});
        sets::three::buildCircuitsPage(&frame);
        QWidget* c = kit::find<QWidget>(&frame, name);
        QCOMPARE(QRect(c->mapTo(frame.content(), QPoint(0, 0)), c->size()), place);
    }

    void tabOrder() {
        // A stacked widget hides the pages that are not current, and tabFrom() skips hidden
        // widgets, so page 8 has to be brought to the front first.
        kit::find<QStackedWidget>(w, "PagePanel1")->setCurrentIndex(8);
        QCOMPARE(tabFrom("current2"), field("current3"));
        QCOMPARE(tabFrom("r33"), field("r44"));
        QCOMPARE(tabFrom("r66"), field("rtt"));
        QCOMPARE(tabFrom("wire3"), field("wire4"));
        // The order in this group does not follow the numbers: power1, the field "Calculate"
        // writes, comes after power4.
        QCOMPARE(tabFrom("power4"), field("power1"));
    }

    // ---- computing ----

    void compute_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");

        // Current
        addCase("I", "current1=10;current2=2", "PushButton1", "current3",
                {"5.0", "5.0", "5.0", "5"});
        // The masks drop the zero before the point, so 1/3 is ".333" and not "0.333". Without
        // rounding the text has 15 significant digits and keeps the zero.
        addCase("I of thirds", "current1=1;current2=3", "PushButton1", "current3",
                {".333", ".33", ".3", "0.333333333333333"});
        addCase("I negative", "current1=-6;current2=2", "PushButton1", "current3",
                {"-3.0", "-3.0", "-3.0", "-3"});
        // An empty field counts as 0, so this is 1 / 0. The result is written as "INF", with no
        // message.
        addCase("I with T empty", "current1=1", "PushButton1", "current3",
                {"INF", "INF", "INF", "INF"});
        addCase("Q", "current2=2.5;current3=4", "RadioButton1", "current1",
                {"10.0", "10.0", "10.0", "10"});
        addCase("Q all empty", "", "RadioButton1", "current1", {".0", ".0", ".0", "0"});
        // A number at the start of the text is used and the rest ignored: "12abc" counts as 12,
        // and 12 / 4 = 3. The row after it shows that text without a leading number counts as 0.
        addCase("T", "current1=12abc;current3=4", "RadioButton2", "current2",
                {"3.0", "3.0", "3.0", "3"});
        addCase("T of text", "current1=abc;current3=4", "RadioButton2", "current2",
                {".0", ".0", ".0", "0"});

        // Resistors and capacitors
        addCase("series", "PopupMenu1=1;r11=10;r22=20;r33=30", "PushButton21", "rtt",
                {"60.0", "60.0", "60.0", "60"});
        addCase("capacitors in parallel", "PopupMenu1=4;r11=10;r22=20;r33=30", "PushButton21",
                "rtt", {"60.0", "60.0", "60.0", "60"});
        // 1 / (1/10 + 1/10) = 5. The four empty fields are left out of the sum; taken as 0 they
        // would add 1/0 and spoil the result.
        addCase("parallel skips empty", "PopupMenu1=2;r11=10;r55=10", "PushButton21", "rtt",
                {"5.0", "5.0", "5.0", "5"});
        addCase("parallel skips zero", "PopupMenu1=2;r11=10;r22=0;r55=10", "PushButton21", "rtt",
                {"5.0", "5.0", "5.0", "5"});
        addCase("capacitors in series", "PopupMenu1=3;r11=2;r22=2", "PushButton21", "rtt",
                {"1.0", "1.0", "1.0", "1"});
        // 1/10 - 1/10 is 0, and its inverse is written as "INF". The fields are not skipped here,
        // it is their sum that vanishes.
        addCase("parallel opposite", "PopupMenu1=2;r11=10;r22=-10", "PushButton21", "rtt",
                {"INF", "INF", "INF", "INF"});
        // A value below 1e-15 is treated like an empty field, which leaves 1 / (1/4) = 4. Had it
        // counted, the result would be close to 1e-16.
        addCase("parallel below 1e-15", "PopupMenu1=2;r11=1e-16;r22=4", "PushButton21", "rtt",
                {"4.0", "4.0", "4.0", "4"});
        // The limit itself still counts, so the single value comes back as 1e-15. The three masks
        // show it as ".0", and the unrounded text is what tells it apart from zero.
        addCase("parallel at 1e-15", "PopupMenu1=3;r11=1e-15", "PushButton21", "rtt",
                {".0", ".0", ".0", "1e-15"});
        // With every field skipped the sum of inverses is 0, so the result is "INF". The series
        // sum in the next row has no division and gives 0.
        addCase("parallel all empty", "PopupMenu1=2", "PushButton21", "rtt",
                {"INF", "INF", "INF", "INF"});
        addCase("series all empty", "PopupMenu1=1", "PushButton21", "rtt", {".0", ".0", ".0", "0"});
        addCase("small capacitors", "PopupMenu1=4;r11=1e-6;r22=2e-6", "PushButton21", "rtt",
                {".0", ".0", ".0", "3e-6"});

        // Resistivity of a wire
        addCase("Rt", "wire1=100;wire2=1e-6;wire3=1.7e-8", "PushButton36", "wire4",
                {"1.7", "1.7", "1.7", "1.7"});
        // Row 15 of the menu writes 5.53e-8 into wire3, so the result is 5.53e-8 * 1 / 1e-6 =
        // 0.0553. The pair stands in the inputs like a typed field because type() makes the
        // choice.
        addCase("Rt tungsten", "wire1=1;wire2=1e-6;PopupMenu2=15", "PushButton36", "wire4",
                {".055", ".06", ".1", "0.0553"});
        // Empty fields make this 0 / 0, which is written as "NAN(000)". A nonzero number over 0
        // gives "INF" instead, as in "rho with L empty".
        addCase("Rt all empty", "", "PushButton36", "wire4",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("L", "wire2=1e-6;wire3=1.7e-8;wire4=1.7", "RadioButton29", "wire1",
                {"100.0", "100.0", "100.0", "100"});
        addCase("A", "wire1=100;wire3=1.7e-8;wire4=1.7", "RadioButton30", "wire2",
                {".0", ".0", ".0", "1e-6"});
        addCase("rho", "wire1=100;wire2=1e-6;wire4=1.7", "RadioButton31", "wire3",
                {".0", ".0", ".0", "1.7e-8"});
        addCase("rho with L empty", "wire2=1e-6;wire4=1.7", "RadioButton31", "wire3",
                {"INF", "INF", "INF", "INF"});

        // Ohm's law: the numeric variant writes plain text.
        addCase("R", "field301=3;field302=1", "RadioButton35", "field300",
                {"0.333", "0.33", "0.3", "0.333333333333333"});
        addCase("R negative", "field301=3;field302=-6", "RadioButton35", "field300",
                {"-2", "-2", "-2", "-2"});
        addCase("R with I empty", "field302=1", "RadioButton35", "field300",
                {"INF", "INF", "INF", "INF"});
        addCase("R all empty", "", "RadioButton35", "field300",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("I of Ohm", "field300=2;field302=6", "RadioButton36", "field301",
                {"3", "3", "3", "3"});
        addCase("V", "field300=2;field301=3", "PushButton79", "field302", {"6", "6", "6", "6"});
        addCase("V all empty", "", "PushButton79", "field302", {"0", "0", "0", "0"});

        // Finding power: plain text, never rounded.
        addPlain("P of I and V", "PopupMenu11=0;power2=2;power3=6", "PushButton77", "power1", "12");
        addPlain("V of P and I", "PopupMenu11=0;power1=12;power2=2", "RadioButton38", "power3",
                 "6");
        addPlain("V of thirds", "PopupMenu11=0;power1=1;power2=3", "RadioButton38", "power3",
                 "0.333333333333333");
        addPlain("I of P and V", "PopupMenu11=0;power1=12;power3=6", "RadioButton39", "power2",
                 "2");
        addPlain("P empty", "PopupMenu11=0", "PushButton77", "power1", "0");
        addPlain("P of V and R", "PopupMenu11=1;power3=6;power4=3", "PushButton77", "power1", "12");
        // sqrt(12 * 3) = 6, the positive root.
        addPlain("V of P and R", "PopupMenu11=1;power1=12;power4=3", "RadioButton38", "power3",
                 "6");
        addPlain("V of nothing", "PopupMenu11=1", "RadioButton38", "power3", "0");
        addPlain("R of V and P", "PopupMenu11=1;power1=12;power3=6", "RadioButton119", "power4",
                 "3");
        addPlain("P of I and R", "PopupMenu11=2;power2=2;power4=3", "PushButton77", "power1", "12");
        addPlain("I of P and R", "PopupMenu11=2;power1=12;power4=3", "RadioButton39", "power2",
                 "2");
        // The root of -12 / 3 does not exist, so "NAN(000)" is written and no message is shown.
        addPlain("I of a negative P", "PopupMenu11=2;power1=-12;power4=3", "RadioButton39",
                 "power2", "NAN(000)");
        addPlain("R of P and I", "PopupMenu11=2;power1=12;power2=2", "RadioButton119", "power4",
                 "3");
        addPlain("R with I empty", "PopupMenu11=2;power1=12", "RadioButton119", "power4", "INF");
    }

    void compute() {
        QFETCH(QString, inputs);
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(int, precision);
        QFETCH(QString, expected);

        type(inputs);
        // The data table stores the rounding as an int, hence the cast. It is set before the press
        // because the button's code asks for it while writing the result.
        gPrecision = static_cast<kit::Precision>(precision);
        // Taken after type(), since a menu choice can change fields by itself. What differs later
        // is then the work of the button.
        const QStringList before = snapshot();

        kit::press(w, button);

        QCOMPARE(field(target)->text(), expected);
        compareFieldsExcept(before, target);
        // The solve-for radio buttons act like push buttons and must be unchecked again after the
        // press. The cast gives null for a real push button, and the check is skipped.
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
        QVERIFY(kelvaratest::messages().isEmpty());
        // This property holds the number of the formula last asked for with "?". Computing must
        // leave it alone; an unset property also reads as 0.
        QCOMPARE(w->property("abcdefg").toInt(), 0);
    }

    // With the rounding unset the Current group writes nothing, so current3 keeps its 7 although
    // 10 / 2 is 5. The other two groups still write: 2 * 3 = 6 replaces the 9 in field302, and 2 *
    // 6 = 12 goes into power1.
    void noRoundingChoice() {
        type("current1=10;current2=2;current3=7;field300=2;field301=3;field302=9");
        type("PopupMenu11=0;power2=2;power3=6");
        gPrecision = kit::Precision::Unset;
        kit::press(w, "PushButton1");
        QCOMPARE(field("current3")->text(), QString("7"));
        // The numeric variant keeps its plain text, and power is never rounded.
        kit::press(w, "PushButton79");
        QCOMPARE(field("field302")->text(), QString("6"));
        kit::press(w, "PushButton77");
        QCOMPARE(field("power1")->text(), QString("12"));
    }

    // ---- resistors and capacitors without a configuration ----

    void combineWithoutConfiguration() {
        // PopupMenu1 stays on row 0. The message appears, and rtt is still rewritten with zero, so
        // the 99 is lost: ".0" with thousandths, "0" without rounding.
        type("r11=10;r22=20;rtt=99");
        kit::press(w, "PushButton21");
        QCOMPARE(kelvaratest::messages(), QStringList{kSelect});
        QCOMPARE(field("rtt")->text(), QString(".0"));
        gPrecision = kit::Precision::None;
        kit::press(w, "PushButton21");
        QCOMPARE(field("rtt")->text(), QString("0"));
        QCOMPARE(kit::text(w, "StaticText118"), QString::fromUtf8("Ω"));
    }

    // ---- the materials ----

    void materialsFillResistivity() {
        // Entry 0 belongs to row 1, because row 0 is "Select". The texts are expected as they
        // stand, "100e-8" and not "1e-6", so a number formatted anew would fail.
        const char* const texts[] = {"2.8e-8", "5e14",  "3500e-8", "1.7e-8", "0.45",   "1e12",
                                     "1e15",   "10e-8", "22e-8",   "96e-8",  "100e-8", "640",
                                     "1.6e-8", "1e15",  "5.53e-8", "1e13"};
        for (int row = 1; row <= 16; ++row) {
            // Puts in a text that no row writes, so a row that failed to fill the field cannot
            // pass on what the row before it left there. Rows 7 and 14 even share the text "1e15".
            field("wire3")->setText("typed");
            choose("PopupMenu2", row);
            QCOMPARE(field("wire3")->text(), QString(texts[row - 1]));
        }
        // "Select" leaves the field alone; nothing is computed.
        choose("PopupMenu2", 0);
        QCOMPARE(field("wire3")->text(), QString("1e13"));
        QVERIFY(field("wire4")->text().isEmpty());
    }

    // After Clear all Fields empties the resistivity, choosing the shown material
    // again fills it again.
    void rechoosingAMaterialRefills() {
        // The second choice does not change the menu's index, so the refill has to come from
        // activated(), not from a change of row.
        choose("PopupMenu2", 4);
        field("wire3")->clear();
        choose("PopupMenu2", 4);
        QCOMPARE(field("wire3")->text(), QString("1.7e-8"));
    }

    // ---- finding power: pairs, enabled states and messages ----

    void pairsEnable_data() {
        QTest::addColumn<int>("pair");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<bool>("emptiesR");
        // Choosing this pair also empties power4, the quantity it leaves out. The other two pairs
        // disable theirs but keep its text.
        QTest::newRow("current and voltage")
            << 0 << QStringList{"power4", "RadioButton119"} << true;
        QTest::newRow("voltage and resistance")
            << 1 << QStringList{"power2", "RadioButton39"} << false;
        QTest::newRow("current and resistance")
            << 2 << QStringList{"power3", "RadioButton38"} << false;
    }
    void pairsEnable() {
        QFETCH(int, pair);
        QFETCH(QStringList, disabled);
        QFETCH(bool, emptiesR);
        // Four different texts, so that a field emptied or overwritten by the choice is seen.
        type("power1=1;power2=2;power3=3;power4=4");
        // From another pair, so that every enabled state is seen to be set.
        choose("PopupMenu11", pair == 1 ? 2 : 1);
        choose("PopupMenu11", pair);
        // The hidden field records the chosen row as text, "0" to "2". The solve-for buttons and
        // "?" read the pair from it.
        QCOMPARE(field("powertext")->text(), QString::number(pair));
        for (const char* name : {"power1", "power2", "power3", "power4", "RadioButton39",
                                 "RadioButton38", "RadioButton119"})
            QCOMPARE(kit::find<QWidget>(w, name)->isEnabled(), !disabled.contains(name));
        QCOMPARE(field("power4")->text(), emptiesR ? QString() : QString("4"));
        QCOMPARE(field("power2")->text(), QString("2"));
        QCOMPARE(field("power3")->text(), QString("3"));
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // The button that the pair leaves out writes nothing if pressed anyway.
    void leftOutQuantityIsNotWritten_data() {
        QTest::addColumn<int>("pair");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("R of current and voltage") << 0 << "RadioButton119"
                                                  << "power4";
        QTest::newRow("I of voltage and resistance") << 1 << "RadioButton39"
                                                     << "power2";
        QTest::newRow("V of current and resistance") << 2 << "RadioButton38"
                                                     << "power3";
    }
    void leftOutQuantityIsNotWritten() {
        QFETCH(int, pair);
        QFETCH(QString, button);
        QFETCH(QString, target);
        // Chosen before typing, because pair 0 empties power4 and the typed 3 would be gone.
        choose("PopupMenu11", pair);
        type("power1=12;power2=2;power3=6;power4=3");
        auto* radio = kit::find<QRadioButton>(w, button);
        // A click on a disabled button does nothing in Qt. Enabling it first makes the click reach
        // the handler, which must then refuse by itself.
        radio->setEnabled(true);
        radio->click();
        // The expected text is the one typed into the target: 2 for power2, 6 for power3, 3 for
        // power4.
        QCOMPARE(field(target)->text(), QString(target == "power2"   ? "2"
                                                : target == "power3" ? "6"
                                                                     : "3"));
        QVERIFY(!radio->isChecked());
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    void noPairShowsMessages_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("V") << "RadioButton38" << kSelect;
        QTest::newRow("I") << "RadioButton39" << kSelect;
        QTest::newRow("R") << "RadioButton119" << kSelect;
        QTest::newRow("Calculate") << "PushButton77"
                                   << "You must select an option";
    }
    void noPairShowsMessages() {
        QFETCH(QString, button);
        QFETCH(QString, message);
        type("power1=12;power2=2;power3=6;power4=3");
        const QStringList before = snapshot();
        kit::press(w, button);
        // Compares the whole list, so a second message would fail as well as a wrong one.
        QCOMPARE(kelvaratest::messages(), QStringList{message});
        compareFieldsExcept(before, QString());
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
    }

    // Clear all Fields empties the record: the solve-for buttons and "?" ask for a
    // pair until one is chosen again, while "Calculate" goes by the menu.
    void clearedRecordAsksAgain() {
        choose("PopupMenu11", 0);
        // Empties the record while the menu still shows row 0, so the two disagree from here on.
        field("powertext")->clear();
        type("power1=12;power2=2;power3=6");
        kit::press(w, "RadioButton38");
        QCOMPARE(kelvaratest::messages(), QStringList{kSelect});
        QCOMPARE(field("power3")->text(), QString("6"));
        kit::press(w, "PushButton77");
        QCOMPARE(field("power1")->text(), QString("12"));
        // Reads the empty record like the solve-for button did, which makes this the second
        // message. "Calculate" in between added none.
        kit::press(w, "formulapush10");
        QCOMPARE(kelvaratest::messages(), (QStringList{kSelect, kSelect}));
        // Re-choosing the shown row records it again.
        choose("PopupMenu11", 0);
        QCOMPARE(field("powertext")->text(), QString("0"));
        kit::press(w, "RadioButton38");
        QCOMPARE(field("power3")->text(), QString("6"));
        // Still the two messages from before, so the last press was accepted.
        QCOMPARE(kelvaratest::messages().size(), 2);
    }

    // ---- "?" ----

    void showFormula_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("numerical");

        // The text shows 10 / 2 worked out anew, "5.", and not the 99 typed into current3. The
        // next row gives "-.25" although showFormula() sets tenths, so this text does not follow
        // the rounding choice.
        QTest::newRow("current")
            << "current1=10;current2=2;current3=99"
            << "formulapush6" << 6 << "componentcurrent"
            << "Current"
            << "This simple equation shows current is the amount of charge per second"
            << "5. A = (10. C)/(2. s)";
        QTest::newRow("current negative")
            << "current1=-1;current2=4"
            << "formulapush6" << 6 << "componentcurrent"
            << "Current"
            << "This simple equation shows current is the amount of charge per second"
            << "-.25 A = (-1. C)/(4. s)";
        // The total is shown as typed here: in the parallel row 10 and 20 would combine to about
        // 6.7, yet 30.0 is expected. The four empty fields appear as 0.0.
        const QString values = "r11=10;r22=20;rtt=30";
        QTest::newRow("resistance in series")
            << "PopupMenu1=1;" + values << "formulapush7" << 7 << "electricityresistanceseries"
            << "Resistance in series"
            << "Resistors in series add, as shown by this simple equation."
            << QString::fromUtf8("30.0 Ω +  =10.0 Ω + 20.0 Ω + 0.0 Ω + ") + CR +
                   QString::fromUtf8("0.0 Ω + 0.0 Ω + 0.0 Ω");
        QTest::newRow("resistance in parallel")
            << "PopupMenu1=2;" + values << "formulapush7" << 7 << "electricityresistancepar"
            << "Resistance in parallel"
            << "Resistors in parallel add inversely, as shown by this equation."
            << QString::fromUtf8("30.0-¹ Ω +  =10.0-¹ Ω + 20.0-¹ Ω + 0.0-¹ Ω + ") + CR +
                   QString::fromUtf8("0.0-¹ Ω + 0.0-¹ Ω + 0.0-¹ Ω");
        QTest::newRow("capacitors in series")
            << "PopupMenu1=3;" + values << "formulapush7" << 7 << "electricityseriescaps"
            << "Capacitors in series"
            << "Capacitors in series is the same mathematically as resistor in parallel, they "
               "add inversely. "
            << QString::fromUtf8("30.0-¹ F +  =10.0-¹ F + 20.0-¹ F + 0.0-¹ F + ") + CR +
                   QString::fromUtf8("0.0-¹ F + 0.0-¹ F + 0.0-¹ F");
        // -1.25 becomes -1.3, so a half is rounded away from zero. The last field is filled to
        // show that the sixth term is taken from r66.
        QTest::newRow("capacitors in parallel")
            << "PopupMenu1=4;r11=-1.25;r66=3"
            << "formulapush7" << 7 << "electricityparcaps"
            << "Capacitors in parallel"
            << "Capacitors in parallel add, as shown by this simple equation."
            << "0.0 F +  =-1.3 F + 0.0 F + 0.0 F + " + CR + "0.0 F + 0.0 F + 3.0 F";
        // 0.5 * 100 / 2 = 25 is computed for the text, and the 9 in wire4 is ignored.
        QTest::newRow("wire")
            << "wire1=100;wire2=2;wire3=0.5;wire4=9"
            << "formulapush8" << 8 << "electricitywireresistance"
            << "Resistivity of a Wire"
            << "This simple equation details the total resistance of a wire when the length, "
               "area of the wire and the resistance constant of the wire is known."
            << QString::fromUtf8("25.0 Ω  = (0.5 Ω-m)( 100.0 m)/ (2.0 m²)");
        // The three lines repeat the typed values and compute nothing: 2 * 12.34 is not 7.
        QTest::newRow("Ohm's law")
            << "field300=2;field301=12.34;field302=7"
            << "formulapush9" << 9 << "ohmslaw1"
            << "Ohm's Law'"
            << "This famous equation expresses the relationship between resistance, current and "
               "voltage."
            << QString::fromUtf8("7.0 V = (2.0  Ω) (12.3 A)") + CR +
                   QString::fromUtf8("2.0  Ω = (7.0 V) / (12.3 A)") + CR +
                   QString::fromUtf8("12.3 A = (7.0 V) / (2.0  Ω)");
        // The pair picks the picture and the description. The values fit each pair, 2 * 6, 6² / 3
        // and 2² * 3 all being 12.
        QTest::newRow("power of current and voltage")
            << "PopupMenu11=0;power1=12;power2=2;power3=6"
            << "formulapush10" << 10 << "power11"
            << "Finding Power"
            << "Used to find the power when current and voltage are known."
            << "12.0 W = (2.0 A)(6.0 V)";
        QTest::newRow("power of voltage and resistance")
            << "PopupMenu11=1;power1=12;power3=6;power4=3"
            << "formulapush10" << 10 << "power21"
            << "Finding Power"
            << "Used to find the power when voltage and resistance are known."
            << QString::fromUtf8("12.0 W = (6.0 V)² /(3.0 Ω)");
        QTest::newRow("power of current and resistance")
            << "PopupMenu11=2;power1=12;power2=2;power4=3"
            << "formulapush10" << 10 << "power31"
            << "Finding Power"
            << "Used to find the power when current and resistance are known"
            << QString::fromUtf8("12.0 W = (2.0 A)² * (3.0 Ω)");
    }
    void showFormula() {
        QFETCH(QString, inputs);
        QFETCH(QString, button);
        QFETCH(int, number);
        QFETCH(QString, picture);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, numerical);

        type(inputs);
        gPrecision = kit::Precision::Tenths;
        auto* panel = kit::find<QStackedWidget>(w, "PagePanel2");
        // Puts the second panel on page 1 so that the check after the press can show that "?" does
        // not turn it to another page.
        panel->setCurrentIndex(1);
        const QStringList before = snapshot();

        kit::press(w, button);

        QCOMPARE(w->property("abcdefg").toInt(), number);
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(), picture);
        QCOMPARE(kit::text(w, "formulanamedisplay"), name);
        QCOMPARE(kit::text(w, "formuladescription"), description);
        QCOMPARE(kit::text(w, "numericaldiscription"), numerical);
        QCOMPARE(panel->currentIndex(), 1);
        compareFieldsExcept(before, QString());
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    void showFormulaWithoutChoice_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("number");
        QTest::newRow("resistors") << "formulapush7" << 7;
        QTest::newRow("power") << "formulapush10" << 10;
    }
    void showFormulaWithoutChoice() {
        QFETCH(QString, button);
        QFETCH(int, number);
        type("current1=10;current2=2");
        // Fills the panel with a known formula first. The refused press must leave that picture
        // and text standing, while the formula number still changes to the new one.
        kit::press(w, "formulapush6");
        const QString numerical = kit::text(w, "numericaldiscription");
        kit::press(w, button);
        QCOMPARE(kelvaratest::messages(), QStringList{kSelect});
        QCOMPARE(w->property("abcdefg").toInt(), number);
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(), QString("componentcurrent"));
        QCOMPARE(kit::text(w, "numericaldiscription"), numerical);
    }
};

// The class is declared in a source file, so the moc output has to be included below it for the
// slots to be found.
KELVARA_TEST_MAIN(TestCircuits)
#include "tst_circuits.moc"
