// The Components page of Set Three, used by name as a user would: type into the
// fields, choose a mode, press a button, read the texts.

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

// Used for the resistor-capacitor and inductor groups and for the energy menu. It differs from the
// text of the same name in the Circuits tests, and the comparison is exact.
const QString kSelect = QStringLiteral("You must select an option from the popup menu");
const QString kCapacitance = QStringLiteral("You must select how to determine capacitance");
// Shown by the "?" button of the energy group. The menu of that group uses kSelect instead when it
// is set to "Select".
const QString kEnergy =
    QStringLiteral("You must select the formula for either the energy of a capacitor or inductor.");
// A carriage return, which the numerical texts use to break lines; a line feed would not compare
// equal.
const QString CR = QString(QChar(13));
// U+FEFF, a character without width. The page puts it after "m" and before "²", and a comparison
// that fails for want of it prints two texts that look alike.
const QString kJoin = QString(QChar(0xFEFF));

// The 24 line edits of the page, the same number formStartsAsDrawn() counts. snapshot() and
// compareFieldsExcept() share the list so that they match the same fields.
const QStringList kFields{
    "capacitance1",  "capacitance2", "capacitance3", "energystored1", "energystored2",
    "energystored3", "voltage1",     "voltage2",     "turns1",        "turns2",
    "rlc1",          "rlc2",         "rlc3",         "rlcdisplay",    "rc1",
    "rc2",           "rc3",          "rc4",          "rc5",           "energize1",
    "energize2",     "energize3",    "energize4",    "energize5",
};

using pagecases::Texts;

}  // namespace

// Tests the page by object name, with a new window for every test function and data row. Most
// groups have a menu that sets their mode, and the mode decides formula, labels and "?" text, so
// the tests come in three kinds: results for a given mode, refusal without one, and relabelling
// when it changes. They share the window w, the global gPrecision and the recorded messages, which
// init() resets.
class TestComponents : public QObject {
    Q_OBJECT

    kit::Window* w = nullptr;

    // The result is used unchecked by the callers, so the name has to exist on the page.
    QLineEdit* field(const QString& name) { return kit::find<QLineEdit>(w, name); }
    QComboBox* menu(const QString& name) { return kit::find<QComboBox>(w, name); }
    // Looks the page up by the object name that kit::page() builds; the Components page has the
    // value 6.
    QWidget* page(int value) { return w->findChild<QWidget*>(kit::page("PagePanel1", value)); }
    // Follows the focus chain from the named widget to the next one that takes Tab, is enabled and
    // would be visible with w shown. The chain is a ring, so the walk ends at the start widget if
    // there is no other.
    QWidget* tabFrom(const QString& from) {
        QWidget* start = kit::find<QWidget>(w, from);
        QWidget* c = start->nextInFocusChain();
        while (c != start &&
               !((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(w)))
            c = c->nextInFocusChain();
        return c;
    }

    // "name=text;name=text"; a pop-up menu takes the row number.
    void type(const QString& inputs) { pagecases::type(w, inputs); }
    QStringList snapshot() { return pagecases::snapshot(w, kFields); }
    // The snapshot must have been taken with snapshot(), as both go through kFields. An empty name
    // is passed where no field may change.
    void compareFieldsExcept(const QStringList& before, const QString& except) {
        pagecases::compareFieldsExcept(w, kFields, before, except);
    }

    // The four texts in t are for thousandths, hundredths, tenths and no rounding, in this order.
    // The page uses two styles, ".677" with masks and "166.667" in plain text, and the expected
    // texts follow the group.
    static void addCase(const char* name, const QString& inputs, const QString& button,
                        const QString& target, const Texts& t) {
        // The temporary strings from qPrintable() last until the call returns.
        pagecases::addCase(name, inputs, qPrintable(button), qPrintable(target), t);
    }

  private slots:
    // Done once for the whole run. The function handed over reads gPrecision, so later assignments
    // to that variable take effect without a new call.
    void initTestCase() { kit::setPrecisionSource(&testPrecision); }

    // Runs before every data row too. Clearing the recorder comes after building the page, so
    // messages() starts empty for the test.
    void init() {
        gPrecision = kit::Precision::Thousandths;
        w = kelvaratest::makeSetHost();
        sets::three::buildComponentsPage(w);
        kelvaratest::clearRecorded();
    }

    // Deletes the window together with its controls, also after a failed test.
    void cleanup() {
        delete w;
        w = nullptr;
    }

    // ---- form ----

    void formStartsAsDrawn() {
        QWidget* p6 = page(6);
        // Here every kind of control is counted among the direct children: the group boxes lie
        // beside the fields on the page and do not contain them, as the parentWidget() check below
        // confirms for the fields.
        QCOMPARE(p6->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly).size(), 6);
        QCOMPARE(p6->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).size(), 18);
        QCOMPARE(p6->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 24);
        QCOMPARE(p6->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 28);
        QCOMPARE(p6->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(), 12);
        QCOMPARE(p6->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly).size(), 4);
        for (const QString& f : kFields) {
            QCOMPARE(field(f)->parentWidget(), p6);
            QVERIFY(field(f)->text().isEmpty());
        }
        // Names the control in the failure text, which a plain QVERIFY in a loop would not do.
        for (auto* c : p6->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(c->isEnabled() && c->isVisibleTo(p6), qPrintable(c->objectName()));
        for (auto* r : p6->findChildren<QRadioButton*>())
            QVERIFY(!r->isChecked());

        // The empty fourth row of PopupMenu4 is a real row, so the two current modes are rows 4
        // and 5, and row 3 can be chosen without giving a mode.
        const struct {
            const char* name;
            QStringList rows;
        } menus[] = {
            {"PopupMenu3", {"Select", "Via Charge and Voltage", "Via Area and Distance"}},
            {"PopupMenu6", {"Select", "Capacitor", "Inductor"}},
            {"PopupMenu4",
             {"Select", "Charging (Charge)", "Discharging (Charge)", "", "Charging (Current)",
              "Discharging (Current)"}},
            {"PopupMenu5", {"Select", "Energizing", "De-energizing"}},
        };
        for (const auto& m : menus) {
            QStringList rows;
            for (int i = 0; i < menu(m.name)->count(); ++i)
                rows << menu(m.name)->itemText(i);
            QCOMPARE(rows, m.rows);
            QCOMPARE(menu(m.name)->currentIndex(), 0);
        }
        // The labels before any mode is chosen.
        const struct {
            const char* name;
            const char* text;
        } labels[] = {{"RadioButton12", "Q:"},
                      {"StaticText21", "C"},
                      {"RadioButton4", "Qo:"},
                      {"StaticText9", "C"},
                      {"StaticText27", "Q:"},
                      {"StaticText20", "C"},
                      {"RadioButton11", "Io:"},
                      {"StaticText22", "A:"},
                      {"StaticText17", "Ω"},
                      {"GroupBox2", "Inductor-Capacitor Circuit Engergizing/De-energizing"}};
        // The table holds UTF-8 bytes, needed for "Ω", so they are decoded as such.
        for (const auto& l : labels)
            QCOMPARE(kit::text(w, l.name), QString::fromUtf8(l.text));
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    void fieldsLook() {
        // One result field per group. Their grey, #e5e5e5, and the tooltip mark them off from an
        // input field such as rc1, which is white and has no tooltip.
        for (const char* name :
             {"capacitance3", "energystored3", "turns2", "rlcdisplay", "rc5", "energize5"}) {
            QLineEdit* f = field(name);
            QCOMPARE(f->toolTip(), QString("This is the formula's result field"));
            QVERIFY2(!f->font().bold(), name);
            QCOMPARE(f->palette().color(QPalette::Base), QColor("#e5e5e5"));
        }
        QVERIFY(field("rc1")->toolTip().isEmpty());
        QCOMPARE(field("rc1")->palette().color(QPalette::Base), QColor("#ffffff"));
        QCOMPARE(kit::find<QWidget>(w, "RadioButton5")->toolTip(),
                 QString("Inductance in Henry's"));
        QCOMPARE(kit::find<QWidget>(w, "StaticText78")->toolTip(), QString("Turns 2"));
        QCOMPARE(menu("PopupMenu4")->font().pixelSize(), 11);
    }

    // Positions are measured from the corner of the window's content, not from the page, so moving
    // the panel would shift them all.
    void placesInWindowCoordinates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("GroupBox3") << "GroupBox3" << QRect(113, 258, 410, 200);
        QTest::newRow("PopupMenu3") << "PopupMenu3" << QRect(136, 147, 125, 19);
        QTest::newRow("PopupMenu5") << "PopupMenu5" << QRect(552, 376, 200, 20);
        QTest::newRow("RadioButton115") << "RadioButton115" << QRect(550, 152, 45, 18);
        QTest::newRow("StaticText306") << "StaticText306" << QRect(692, 116, 22, 23);
        QTest::newRow("energize5") << "energize5" << QRect(813, 378, 80, 22);
        QTest::newRow("formulapush16") << "formulapush16" << QRect(901, 416, 30, 20);
    }
    // Uses a separate window with PagePanel1 at a given place, built before the page, and does not
    // touch w. Mapping the control's corner up to the content adds the offsets of its parents.
    void placesInWindowCoordinates() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        kit::Window frame("framelike", false);
        frame.setFormSize(968, 663);
        kit::build(frame.content(), {kit::pages("PagePanel1", 103, 42, 927, 438, 10)});
        sets::three::buildComponentsPage(&frame);
        QWidget* c = kit::find<QWidget>(&frame, name);
        QCOMPARE(QRect(c->mapTo(frame.content(), QPoint(0, 0)), c->size()), place);
    }

    // Buttons and menus first, then the fields group by group.
    void tabOrder() {
        // Pages that are not current count as hidden, and tabFrom() passes over hidden widgets.
        kit::find<QStackedWidget>(w, "PagePanel1")->setCurrentIndex(6);
        QCOMPARE(tabFrom("PopupMenu5"), field("capacitance1"));
        QCOMPARE(tabFrom("capacitance3"), field("energystored1"));
        QCOMPARE(tabFrom("turns2"), field("rlc1"));
        QCOMPARE(tabFrom("rc2"), field("rc3"));
        QCOMPARE(tabFrom("rc5"), field("energize1"));
    }

    // ---- computing ----

    void compute_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");

        // Capacitance
        addCase("C of charge", "PopupMenu3=1;capacitance1=4;capacitance2=2", "PushButton7",
                "capacitance3", {"2.0", "2.0", "2.0", "2"});
        addCase("V of charge", "PopupMenu3=1;capacitance1=4;capacitance3=2", "RadioButton10",
                "capacitance2", {"2.0", "2.0", "2.0", "2"});
        addCase("Q", "PopupMenu3=1;capacitance2=2;capacitance3=2", "RadioButton12", "capacitance1",
                {"4.0", "4.0", "4.0", "4"});
        // The empty field counts as 0, and 4 / 0 is written as "INF" with no message.
        addCase("C with V empty", "PopupMenu3=1;capacitance1=4", "PushButton7", "capacitance3",
                {"INF", "INF", "INF", "INF"});
        // In this mode the first two fields are area and distance: 8.85e-12 * 1 / 1. The masks
        // leave nothing of so small a number but ".0", so the unrounded text is the one that tests
        // the formula.
        addCase("C of area", "PopupMenu3=2;capacitance1=1;capacitance2=1", "PushButton7",
                "capacitance3", {".0", ".0", ".0", "8.85e-12"});
        addCase("d", "PopupMenu3=2;capacitance1=1;capacitance3=1", "RadioButton10", "capacitance2",
                {".0", ".0", ".0", "8.849999999e-12"});
        // Expected as 1.000000000155 without rounding, not as 1. The digits are compared exactly,
        // so even a tiny change in the constant behind this formula shows up here, while the masks
        // hide it as "1.0".
        addCase("A", "PopupMenu3=2;capacitance2=1;capacitance3=8.85e-12", "RadioButton12",
                "capacitance1", {"1.0", "1.0", "1.0", "1.000000000155"});

        // Energy stored: the mode plays no part, "Select" included.
        addCase("U", "energystored1=2;energystored2=3", "PushButton9", "energystored3",
                {"9.0", "9.0", "9.0", "9"});
        addCase("U in inductor mode", "PopupMenu6=2;energystored1=2;energystored2=3", "PushButton9",
                "energystored3", {"9.0", "9.0", "9.0", "9"});
        addCase("U all empty", "", "PushButton9", "energystored3", {".0", ".0", ".0", "0"});
        // sqrt(2 * 9 / 2) = 3, the positive root.
        addCase("V of energy", "energystored1=2;energystored3=9", "RadioButton13", "energystored2",
                {"3.0", "3.0", "3.0", "3"});
        // 2 * 9 / -2 is -9, which has no real root, so "NAN(000)" is written.
        addCase("V of opposite signs", "energystored1=-2;energystored3=9", "RadioButton13",
                "energystored2", {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        // Dividing by the empty field gives infinity, and its root is still infinity, hence "INF"
        // and not "NAN(000)".
        addCase("V with C empty", "energystored3=9", "RadioButton13", "energystored2",
                {"INF", "INF", "INF", "INF"});
        addCase("C of energy", "PopupMenu6=1;energystored2=3;energystored3=9", "RadioButton14",
                "energystored1", {"2.0", "2.0", "2.0", "2"});
        // Both inputs are 0 here, and 0 / 0 gives "NAN(000)".
        addCase("C all empty", "", "RadioButton14", "energystored1",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});

        // Transformer turns: the numeric variant writes plain text.
        addCase("T2", "voltage1=120;voltage2=12;turns1=500", "PushButton81", "turns2",
                {"50", "50", "50", "50"});
        // 50 * 100 / 30 = 166.666..., the one row of this group in which the four rounding choices
        // give different texts.
        addCase("T1", "voltage1=100;voltage2=30;turns2=50", "RadioButton115", "turns1",
                {"166.667", "166.67", "166.7", "166.666666666667"});
        addCase("V2", "voltage1=200;turns1=400;turns2=100", "RadioButton99", "voltage2",
                {"50", "50", "50", "50"});
        addCase("V1", "voltage2=50;turns1=400;turns2=100", "RadioButton47", "voltage1",
                {"200", "200", "200", "200"});
        addCase("T2 with V1 empty", "voltage2=12;turns1=500", "PushButton81", "turns2",
                {"INF", "INF", "INF", "INF"});
        addCase("T2 all empty", "", "PushButton81", "turns2",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});

        // RLC circuit voltage
        addCase("Vt", "rlc1=3;rlc2=8;rlc3=4", "PushButton83", "rlcdisplay", {"5", "5", "5", "5"});
        addCase("Vt swapped", "rlc1=3;rlc2=4;rlc3=8", "PushButton83", "rlcdisplay",
                {"5", "5", "5", "5"});
        // The unrounded text has 15 significant digits with trailing zeros dropped:
        // 1.41421356237310 ends as "1.4142135623731".
        addCase("Vt root two", "rlc1=1;rlc2=1", "PushButton83", "rlcdisplay",
                {"1.414", "1.41", "1.4", "1.4142135623731"});
        addCase("Vt all empty", "", "PushButton83", "rlcdisplay", {"0", "0", "0", "0"});
        // 0.0004 rounds to zero at three decimals and is then written as "0", without a decimal
        // point.
        addCase("Vt tiny", "rlc1=0.0004", "PushButton83", "rlcdisplay", {"0", "0", "0", "0.0004"});
        addCase("VR", "rlc2=8;rlc3=4;rlcdisplay=5", "RadioButton45", "rlc1", {"3", "3", "3", "3"});
        // sqrt(5² - 3²) = 4 is the distance between rlc2 and rlc3, so both 8 - 4 and 8 + 4 would
        // fit. This button takes the lower value, 4; with rlc3 = 4 in the next row that becomes 0.
        addCase("VL", "rlc1=3;rlc3=8;rlcdisplay=5", "RadioButton46", "rlc2", {"4", "4", "4", "4"});
        addCase("VL below VC", "rlc1=3;rlc3=4;rlcdisplay=5", "RadioButton46", "rlc2",
                {"0", "0", "0", "0"});
        // 5² - 6² is -11, and the root of it gives "NAN(000)".
        addCase("VL negative root", "rlc1=6;rlc3=4;rlcdisplay=5", "RadioButton46", "rlc2",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        // The other of the two solutions is taken here: 4 + 4 = 8, and 8 + 4 = 12 in the next row.
        // With 8 and 5 kept the same, the buttons for rlc2 and rlc3 are therefore not mirror
        // images.
        addCase("VC", "rlc1=3;rlc2=4;rlcdisplay=5", "RadioButton84", "rlc3", {"8", "8", "8", "8"});
        addCase("VC above VL", "rlc1=3;rlc2=8;rlcdisplay=5", "RadioButton84", "rlc3",
                {"12", "12", "12", "12"});

        // Resistor-capacitor circuit
        const QString rc = "rc1=1000;rc2=0.001;rc3=2;rc4=5";
        // 5 * (1 - 0.1353) = 4.323. Discharging in the next row leaves out the "1 -": 5 * 0.1353 =
        // 0.677.
        addCase("Q charging", "PopupMenu4=1;" + rc, "PushButton5", "rc5",
                {"4.323", "4.32", "4.3", "4.32332358381694"});
        addCase("Q discharging", "PopupMenu4=2;" + rc, "PushButton5", "rc5",
                {".677", ".68", ".7", "0.676676416183064"});
        // Rows 4 and 5 use the same falling formula, 10 * 0.1353 = 1.353, so the charging current
        // has no "1 -" as the charging charge does.
        addCase("I charging", "PopupMenu4=4;rc1=1000;rc2=0.001;rc3=2;rc4=10", "PushButton5", "rc5",
                {"1.353", "1.35", "1.4", "1.35335283236613"});
        addCase("I discharging", "PopupMenu4=5;rc1=1000;rc2=0.001;rc3=2;rc4=10", "PushButton5",
                "rc5", {"1.353", "1.35", "1.4", "1.35335283236613"});
        // Works back from the rounded 4.323: 1 - 4.323/5 = 0.1354, its logarithm is about -1.9995,
        // and 2 / (0.001 * 1.9995) = 1000.239. It misses 1000 because the input was rounded, not
        // the formula.
        addCase("R charging", "PopupMenu4=1;rc2=0.001;rc3=2;rc4=5;rc5=4.323", "RadioButton9", "rc1",
                {"1000.239", "1000.24", "1000.2", "1000.23909790216"});
        // 4.323 / (1 - exp(-2)) = 4.99963, which rounds up to 5 at three decimals and is shown as
        // "5.0".
        addCase("Qf", "PopupMenu4=1;rc1=1000;rc2=0.001;rc3=2;rc5=4.323", "RadioButton4", "rc4",
                {"5.0", "5.0", "5.0", "4.9996257696068"});
        addCase("T discharging", "PopupMenu4=2;rc1=1000;rc2=0.001;rc4=5;rc5=0.677", "RadioButton3",
                "rc3", {"2.0", "2.0", "2.0", "1.99952191850396"});
        // 0.677 / 0.135335 = 5.0024. Three decimals keep the 2, while two decimals leave 5 and the
        // text "5.0".
        addCase("Qo", "PopupMenu4=2;rc1=1000;rc2=0.001;rc3=2;rc5=0.677", "RadioButton4", "rc4",
                {"5.002", "5.0", "5.0", "5.00239097897605"});
        // The exponent is 0 / 0, so the result is "NAN(000)" although the factor before it is 0.
        addCase("RC all empty", "PopupMenu4=1", "PushButton5", "rc5",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("C of RC all empty", "PopupMenu4=2", "RadioButton7", "rc2",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});

        // Inductor energizing and de-energizing
        const QString coil = "energize1=10;energize2=5;energize3=1;energize4=2";
        // 2 * (1 - 0.1353) = 1.729, and 2 * 0.1353 = 0.271 for the other mode.
        addCase("I energizing", "PopupMenu5=1;" + coil, "PushButton3", "energize5",
                {"1.729", "1.73", "1.7", "1.72932943352677"});
        addCase("I de-energizing", "PopupMenu5=2;" + coil, "PushButton3", "energize5",
                {".271", ".27", ".3", "0.270670566473225"});
        // 1 - 1.729/2 = 0.1355 has a logarithm of about -1.9988, and 10 * 1 / 1.9988 = 5.003.
        addCase("L energizing", "PopupMenu5=1;energize1=10;energize3=1;energize4=2;energize5=1.729",
                "RadioButton5", "energize2", {"5.003", "5.0", "5.0", "5.00304275388814"});
        addCase("T energizing", "PopupMenu5=1;energize1=10;energize2=5;energize4=2;energize5=1.729",
                "RadioButton8", "energize3", {".999", "1.0", "1.0", "0.999391819331191"});
        addCase("If", "PopupMenu5=1;energize1=10;energize2=5;energize3=1;energize5=1.729",
                "RadioButton11", "energize4", {"2.0", "2.0", "2.0", "1.99961900431417"});
        // Time 0 makes the factor exp(0) = 1, and 2 * (1 - 1) is 0, a proper result and not an
        // error.
        addCase("I with T empty, energizing", "PopupMenu5=1;energize1=10;energize2=5;energize4=2",
                "PushButton3", "energize5", {".0", ".0", ".0", "0"});
        // The empty inductance makes the exponent minus infinity, and exp() of that is 0. The
        // division by zero therefore ends in ".0" and not in "INF".
        addCase("I with L empty, de-energizing",
                "PopupMenu5=2;energize1=10;energize3=1;energize4=2", "PushButton3", "energize5",
                {".0", ".0", ".0", "0"});
        addCase("I all empty", "PopupMenu5=1", "PushButton3", "energize5",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        // 1 - 2/2 is 0, whose logarithm is minus infinity; the formula's own minus sign turns it
        // into "INF".
        addCase("R with I equal to If", "PopupMenu5=1;" + coil + ";energize5=2", "RadioButton6",
                "energize1", {"INF", "INF", "INF", "INF"});
    }

    void compute() {
        QFETCH(QString, inputs);
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(int, precision);
        QFETCH(QString, expected);

        type(inputs);
        // Converted from the int column, and set before the press, during which the result is
        // formatted.
        gPrecision = static_cast<kit::Precision>(precision);
        // Follows type(), so that changes made by a menu choice are not blamed on the button.
        const QStringList before = snapshot();

        kit::press(w, button);

        QCOMPARE(field(target)->text(), expected);
        compareFieldsExcept(before, target);
        // Null for the push buttons. A radio button must not stay checked after the press, since
        // it serves as a button and not as a choice.
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
        QVERIFY(kelvaratest::messages().isEmpty());
        // The formula number belongs to "?", so computing has to leave it at 0, which is also what
        // an unset property gives.
        QCOMPARE(w->property("abcdefg").toInt(), 0);
    }

    // Masks write nothing without a rounding choice; the numeric variant keeps its
    // plain text.
    void noRoundingChoice() {
        type("PopupMenu3=1;capacitance1=4;capacitance2=2;capacitance3=7");
        type("voltage1=100;voltage2=30;turns2=50;rlc1=3;rlc2=8;rlc3=4");
        // Set after the inputs, replacing the thousandths of init(). capacitance3 then keeps its
        // 7, though 4 / 2 is 2, while turns1 gets 50 * 100 / 30 in full and rlcdisplay gets 5.
        gPrecision = kit::Precision::Unset;
        kit::press(w, "PushButton7");
        QCOMPARE(field("capacitance3")->text(), QString("7"));
        kit::press(w, "RadioButton115");
        QCOMPARE(field("turns1")->text(), QString("166.666666666667"));
        kit::press(w, "PushButton83");
        QCOMPARE(field("rlcdisplay")->text(), QString("5"));
        QVERIFY(!kit::find<QRadioButton>(w, "RadioButton115")->isChecked());
    }

    // Without a mode the computing buttons of capacitance, the RC circuit and the
    // inductor say so and leave every field as typed (a tiny capacitance is not
    // rewritten as ".0").
    void noModeShowsMessageAndKeepsFields_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        for (const char* b : {"RadioButton12", "RadioButton10", "PushButton7"}) {
            QTest::addRow("%s", b) << "PopupMenu3=0" << QString(b) << kCapacitance;
            // Goes through a real mode and back to "Select", to show that the earlier mode is
            // forgotten for computing. modesRelabel() shows that its labels stay.
            QTest::addRow("%s after a mode", b)
                << "PopupMenu3=2;PopupMenu3=0" << QString(b) << kCapacitance;
        }
        for (const char* b :
             {"RadioButton9", "RadioButton7", "RadioButton3", "RadioButton4", "PushButton5"}) {
            QTest::addRow("%s", b) << "PopupMenu4=0" << QString(b) << kSelect;
            // Row 3 is the blank line in the menu and must be refused in the same way as "Select".
            QTest::addRow("%s on the empty row", b) << "PopupMenu4=3" << QString(b) << kSelect;
        }
        for (const char* b :
             {"RadioButton6", "RadioButton5", "RadioButton8", "RadioButton11", "PushButton3"}) {
            QTest::addRow("%s", b) << "PopupMenu5=0" << QString(b) << kSelect;
            QTest::addRow("%s after a mode", b)
                << "PopupMenu5=1;PopupMenu5=0" << QString(b) << kSelect;
        }
    }
    // The fields are filled with texts that a rewrite would change: "1e-11" would turn into ".0"
    // and "1500.45678" would lose digits at thousandths. An empty field must stay empty and not
    // become a zero.
    void noModeShowsMessageAndKeepsFields() {
        QFETCH(QString, mode);
        QFETCH(QString, button);
        QFETCH(QString, message);
        for (const QString& f : kFields)
            field(f)->setText("1e-11");
        field("rc1")->setText("1500.45678");
        field("energize5")->setText("");
        // Comes after the filling and before the snapshot, so the comparison covers the press
        // alone.
        type(mode);
        const QStringList before = snapshot();
        kit::press(w, button);
        QCOMPARE(kelvaratest::messages(), QStringList{message});
        compareFieldsExcept(before, QString());
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
    }

    // ---- the mode menus ----

    void modesRelabel_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("texts");
        // The labels that the mode may change, in the order of the texts given in each row. The
        // test compares them by position, so both lists must have the same length.
        const QStringList cap{"RadioButton12", "StaticText21", "RadioButton10", "StaticText23"};
        QTest::newRow("charge and voltage")
            << "PopupMenu3" << 1 << cap << QStringList{"Q:", "C", "V:", "V"};
        // The unit of the distance ends in the invisible kJoin with nothing after it, so it is not
        // equal to a plain "m".
        QTest::newRow("area and distance")
            << "PopupMenu3" << 2 << cap
            << QStringList{"A:", "m" + kJoin + QString::fromUtf8("²"), "D:", "m" + kJoin};
        const QStringList stored{"RadioButton14", "StaticText26", "RadioButton13", "StaticText29"};
        QTest::newRow("capacitor")
            << "PopupMenu6" << 1 << stored << QStringList{"C:", "F", "V:", "V"};
        QTest::newRow("inductor") << "PopupMenu6" << 2 << stored
                                  << QStringList{"L:", "H", "I:", "A"};
        const QStringList rc{"RadioButton4", "StaticText9", "StaticText27", "StaticText20"};
        QTest::newRow("charging charge")
            << "PopupMenu4" << 1 << rc << QStringList{"Qf:", "C", "Q:", "C"};
        QTest::newRow("discharging charge")
            << "PopupMenu4" << 2 << rc << QStringList{"Qo:", "C", "Q:", "C"};
        // Both current modes give the same four labels. The test comes to each of them from row 1,
        // a charge mode, so that a change is still seen.
        QTest::newRow("charging current")
            << "PopupMenu4" << 4 << rc << QStringList{"Io:", "A", "I:", "A"};
        QTest::newRow("discharging current")
            << "PopupMenu4" << 5 << rc << QStringList{"Io:", "A", "I:", "A"};
        const QStringList coil{"RadioButton11", "StaticText22"};
        QTest::newRow("energizing") << "PopupMenu5" << 1 << coil << QStringList{"If:", "A:"};
        QTest::newRow("de-energizing") << "PopupMenu5" << 2 << coil << QStringList{"Io:", "A:"};
    }
    // The column variable menu hides the member function of that name, hence this->menu in the
    // calls.
    void modesRelabel() {
        QFETCH(QString, menu);
        QFETCH(int, row);
        QFETCH(QStringList, names);
        QFETCH(QStringList, texts);
        type("capacitance1=1;energystored1=2;rc4=3;energize4=4");
        const QStringList before = snapshot();
        // From the other mode, so that every text is seen to change where it does.
        this->menu(menu)->setCurrentIndex(row == 1 ? 2 : 1);
        // The labels follow a change of the index alone; activated() is not emitted in this test.
        this->menu(menu)->setCurrentIndex(row);
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(kit::text(w, names[i]), texts[i]);
        // "Select" (and the RC menu's empty row) keep the last mode's labels.
        const int keep = menu == "PopupMenu4" ? 3 : 0;
        // Goes to a row without a mode: the blank row 3 in PopupMenu4 and "Select" in the others.
        this->menu(menu)->setCurrentIndex(keep);
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(kit::text(w, names[i]), texts[i]);
        compareFieldsExcept(before, QString());
        // Only the energy menu complains about "Select".
        QCOMPARE(kelvaratest::messages(),
                 menu == "PopupMenu6" ? QStringList{kSelect} : QStringList{});
        // Help tags stay as created.
        QCOMPARE(kit::find<QWidget>(w, "RadioButton12")->toolTip(), QString("Charge in Coulombs"));
        // Still speaks of voltage after the inductor mode has changed the label beside it to "I:",
        // because the modes do not touch the tooltips.
        QCOMPARE(kit::find<QWidget>(w, "RadioButton13")->toolTip(), QString("Voltage in Volts"));
        QCOMPARE(kit::find<QWidget>(w, "RadioButton4")->toolTip(), QString("Charge in coulombs"));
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

        // 4 / 2 is worked out for the text, and the 99 in capacitance3 is neither shown nor
        // changed.
        QTest::newRow("capacitance of charge")
            << "PopupMenu3=1;capacitance1=4;capacitance2=2;capacitance3=99"
            << "formulapush11" << 11 << "componentcap1"
            << "Capacitance"
            << "This equation calculates the capacitance based on the charge per voltage."
            << "2. F = (4. C)/(2. V)";
        // 8.85e-12 * 1.5 / 0.25 is about 5.3e-11. The text's format has no room for it, and a lone
        // "." remains before the unit.
        QTest::newRow("capacitance of area")
            << "PopupMenu3=2;capacitance1=1.5;capacitance2=0.25"
            << "formulapush11" << 11 << "componentcap2"
            << "Capacitance"
            << "This equation calculates the capacitance based on the permitivity constant of "
               "free space multiplied to the area divided by the distance."
            << ". F = (8.85e-12)(1.5 m" + kJoin + QString::fromUtf8("²)/(.25 m)");
        // Computed as 0.5 * 2 * 3² = 9; the 1 typed as the result plays no part.
        QTest::newRow("energy of a capacitor")
            << "PopupMenu6=1;energystored1=2;energystored2=3;energystored3=1"
            << "formulapush12" << 12 << "capenergy"
            << "Energy Stored in a Capacitor"
            << "This equation calculates the energy stored in a capacitor when the capacitance "
               "and voltage are known"
            << "9. J = .5(2. F)(3." + kJoin + QString::fromUtf8("² V)");
        QTest::newRow("energy of an inductor")
            << "PopupMenu6=2;energystored1=0.5;energystored2=2"
            << "formulapush12" << 12 << "componentinductorenergy"
            << "Energy Stored in an Inductor"
            << "This equation calculates the energy stored in an inductor when the inductance "
               "and current are known"
            << "1. J = .5(.5 H)(2." + kJoin + QString::fromUtf8("² A)");
        // Shows the four typed values and computes nothing, so there is no mode to choose, and the
        // empty form in the next row simply gives zeros.
        QTest::newRow("transformer")
            << "voltage1=120;voltage2=12;turns1=500;turns2=50"
            << "formulapush13" << 13 << "transformerturns1"
            << "Transformer Turns"
            << "This equation expresses the relationship of turns to voltage."
            << "120.0 V / 12.0 V " + CR + "= 500.0 / 50.0";
        QTest::newRow("transformer empty")
            << ""
            << "formulapush13" << 13 << "transformerturns1"
            << "Transformer Turns"
            << "This equation expresses the relationship of turns to voltage."
            << "0.0 V / 0.0 V " + CR + "= 0.0 / 0.0";
        // The 5.0 is the typed value: the formula would give sqrt(3² + 12²), about 12.4. The
        // negative rlc3 keeps its sign after the minus of the formula.
        QTest::newRow("RLC")
            << "rlc1=3;rlc2=8;rlc3=-4;rlcdisplay=5"
            << "formulapush14" << 14 << "einductor1"
            << "Resistor-Inductor-Capacitor"
            << "This equation expresses the relationship of capacitor voltage, resistor voltage "
               "and inductor voltage."
            << "5.0 V = sqrt" + CR + QString::fromUtf8("((3.0 V)²+ (8.0 V - -4.0 V)²)");
        // rc5 holds 99 to show that the text uses a computed result. With rc1 * rc2 = 1 and rc3 =
        // 2 the two results are 5 * (1 - exp(-2)) = 4.32 and 5 * exp(-2) = 0.677.
        const QString rc = "rc1=1000;rc2=0.001;rc3=2;rc4=5;rc5=99";
        QTest::newRow("charging charge")
            << "PopupMenu4=1;" + rc << "formulapush15" << 15 << "componentindcharge"
            << "Charging of a Capacitor's Charge"
            << "This equation details the charging of a capacitor's charge in a "
               "resistor-capacitor circuit over time."
            << "4.32e+0 C = (5.e+0 C)" + CR +
                   QString::fromUtf8("(1-exp((-2.e+0 s)/(1.e+3 Ω)(1.e-3F)");
        QTest::newRow("discharging charge")
            << "PopupMenu4=2;" + rc << "formulapush15" << 15 << "componentrccharge"
            << "Discharging of a Capacitor's Charge"
            << "This equation details the discharging of a capacitor's charge in a "
               "resistor-capacitor circuit over time."
            << QString::fromUtf8("6.77e-1 C = (5.e+0 C)(exp(-2.e+0 s)/(1.e+3 Ω)(1.e-3F)");
        QTest::newRow("charging current")
            << "PopupMenu4=4;" + rc << "formulapush15" << 15 << "componentrccurrent"
            << "Charging of a Capacitor's Current"
            << "This equation details the charging of a capacitor's current in a "
               "resistor-capacitor circuit over time."
            << QString::fromUtf8("6.77e-1 A = (5.e+0 A)(exp(-2.e+0 s)/(1.e+3 Ω)(1.e-3F)");
        // Picture and numbers equal those of the charging current. The name and the description
        // are what tell the two modes apart.
        QTest::newRow("discharging current")
            << "PopupMenu4=5;" + rc << "formulapush15" << 15 << "componentrccurrent"
            << "Discharging of a Capacitor's Current"
            << "This equation details the discharging of a capacitor's current in a "
               "resistor-capacitor circuit over time."
            << QString::fromUtf8("6.77e-1 A = (5.e+0 A)(exp(-2.e+0 s)/(1.e+3 Ω)(1.e-3F)");
        // With resistance, inductance and time all 1 the factor is exp(-1), about 0.368.
        // Energizing gives 2 * 0.632 = 1.26, shown as 1.3, and de-energizing gives 0.74, shown as
        // 0.7.
        const QString coil = "energize1=1;energize2=1;energize3=1;energize4=2;energize5=99";
        QTest::newRow("energizing")
            << "PopupMenu5=1;" + coil << "formulapush16" << 16 << "componentsinductorenergizin"
            << "Inductor Energizing"
            << "This equation details the energizing of an inductor over time"
            << QString::fromUtf8("1.3 A = (2.0 A)(1 - exp((-1.0(1.0 Ω)/(1.0 H))");
        QTest::newRow("de-energizing")
            << "PopupMenu5=2;" + coil << "formulapush16" << 16 << "componentinductordischarge"
            << "Inductor De-energizing"
            << "This equation details the de-energizing of an inductor over time"
            << QString::fromUtf8("0.7 A = (2.0 A)exp((-1.0(1.0 Ω)/(1.0 H))");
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
        // No rounding is set, yet the expected texts have fixed forms such as "4.32e+0" and "1.3",
        // so they do not depend on the rounding choice.
        gPrecision = kit::Precision::None;
        auto* panel = kit::find<QStackedWidget>(w, "PagePanel2");
        // Page 1 is set beforehand so that the check below can tell that "?" leaves the second
        // panel where it was.
        panel->setCurrentIndex(1);
        const QStringList before = snapshot();

        kit::press(w, button);

        QCOMPARE(w->property("abcdefg").toInt(), number);
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(), picture);
        QCOMPARE(kit::text(w, "formulanamedisplay"), name);
        QCOMPARE(kit::text(w, "formuladescription"), description);
        QCOMPARE(kit::text(w, "numericaldiscription"), numerical);
        QCOMPARE(panel->currentIndex(), 1);
        // The result fields are included: "?" may compute a value for its text but must not write
        // it into the form.
        compareFieldsExcept(before, QString());
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // Without a mode "?" still takes the formula number, then refuses (the inductor
    // silently) and leaves the panel as it was.
    void showFormulaWithoutMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("capacitance") << "PopupMenu3=0"
                                     << "formulapush11" << 11 << QStringList{kCapacitance};
        QTest::newRow("energy") << "PopupMenu6=0"
                                << "formulapush12" << 12 << QStringList{kEnergy};
        QTest::newRow("RC") << "PopupMenu4=0"
                            << "formulapush15" << 15 << QStringList{kSelect};
        QTest::newRow("RC empty row") << "PopupMenu4=3"
                                      << "formulapush15" << 15 << QStringList{kSelect};
        // An empty list, so this row fails if a message is shown. The other rows expect exactly
        // one.
        QTest::newRow("inductor") << "PopupMenu5=0"
                                  << "formulapush16" << 16 << QStringList{};
    }
    void showFormulaWithoutMode() {
        QFETCH(QString, mode);
        QFETCH(QString, button);
        QFETCH(int, number);
        QFETCH(QStringList, messages);
        type("voltage1=120;voltage2=12;turns1=500;turns2=50");
        // The transformer group has no mode, so its "?" can fill the panel at once. Its picture,
        // name and text are then the known state that the refused press must leave.
        kit::press(w, "formulapush13");
        const QString numerical = kit::text(w, "numericaldiscription");
        type(mode);
        // Choosing "Select" in the energy menu can record a message of its own. Clearing after the
        // choice leaves just what the button reports.
        kelvaratest::clearRecorded();
        kit::press(w, button);
        QCOMPARE(kelvaratest::messages(), messages);
        // The number changes even though the press is refused, so afterwards it no longer belongs
        // to the formula shown in the panel.
        QCOMPARE(w->property("abcdefg").toInt(), number);
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(),
                 QString("transformerturns1"));
        QCOMPARE(kit::text(w, "formulanamedisplay"), QString("Transformer Turns"));
        QCOMPARE(kit::text(w, "numericaldiscription"), numerical);
    }
};

// The moc output is included after this because the Q_OBJECT class lives in a source file and not
// in a header.
KELVARA_TEST_MAIN(TestComponents)
#include "tst_components.moc"
