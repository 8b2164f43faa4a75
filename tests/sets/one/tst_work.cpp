// The work page of Set One: its form, each formula group's cases under the four
// rounding levels, Auto-Input between the three work groups, the single-precision
// theorem group, and the formula panel.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pagefixture.h"
#include "sets/pages.h"
#include "support/testmain.h"

using namespace pagefixture;

namespace {

// One row per formula group, with the group's result field last. The first three groups compute
// work from a force, a distance and, in the second and third, an angle in degrees. The fourth
// computes KE3 as KE1 minus KE2. The test cases name these fields in "name=value" strings, and the
// same list goes to every page and shared runner below, so a renamed field has to change here and
// in the rows together.
const QStringList kFields{
    "field120", "field121", "static20", "field125", "field126", "field127", "static21",
    "field130", "field131", "field132", "static22", "KE1",      "KE2",      "KE3",
};

Page page() {
    return Page(sets::one::buildWorkPage, kFields);
}
// Runs the current data row against the work page. It is shared by work, cosine, sine and theorem,
// whose rows come from the functions of the same name ending in _data, so a new group needs such a
// pair of slots and this call.
void formulaCase() {
    runFormulaCase(sets::one::buildWorkPage, kFields);
}

}  // namespace

// QtTest runs each private slot as a test and treats a slot ending in _data as the row table of
// its namesake, so the two names must stay matched. The cases work through the page as a user
// does: they fill fields by name, press a button by its object name and compare the text that
// results.
class TestWork : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { setUp(); }
    // QtTest calls init before each test function and again before each data row, so a reset here
    // also separates the rows of one table.
    void init() { reset(); }
    void cleanupTestCase() { kit::setPrecisionSource(nullptr); }

    // ---- the form ----------------------------------------------------------------

    void formStartState() {
        Page p = page();
        for (const QString& f : kFields)
            QVERIFY2(p.text(f).isEmpty(), qPrintable(f));
        // The ten are the solve-for buttons: two for plain work (31, 32), three each for cosine
        // (33 to 35) and sine (36 to 38), and two for the theorem (9, 10). None may start checked,
        // since they act as commands and not as a lasting choice.
        const auto radios = p.w->findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 10);
        for (auto* r : radios)
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
    }

    void formPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("container");
        // The group boxes sit directly on the page panel, so its generated object name is their
        // expected parent. The other widgets name their group box as parent instead.
        const QString pg = kit::page("PagePanel1", 4);
        QTest::newRow("GroupBox16") << "GroupBox16" << QRect(116, 51, 200, 192) << pg;
        QTest::newRow("RadioButton32")
            << "RadioButton32" << QRect(131, 110, 40, 18) << "GroupBox16";
        QTest::newRow("StaticText106")
            << "StaticText106" << QRect(152, 172, 23, 17) << "GroupBox16";
        QTest::newRow("GroupBox17") << "GroupBox17" << QRect(324, 51, 200, 192) << pg;
        QTest::newRow("StaticText199")
            << "StaticText199" << QRect(486, 142, 30, 22) << "GroupBox17";
        QTest::newRow("PushButton42") << "PushButton42" << QRect(483, 207, 29, 20) << "GroupBox17";
        QTest::newRow("GroupBox18") << "GroupBox18" << QRect(534, 51, 200, 192) << pg;
        QTest::newRow("StaticText113")
            << "StaticText113" << QRect(699, 111, 13, 16) << "GroupBox18";
        QTest::newRow("static22") << "static22" << QRect(608, 170, 80, 22) << "GroupBox18";
        QTest::newRow("GroupBox26") << "GroupBox26" << QRect(747, 49, 200, 192) << pg;
        QTest::newRow("KE1") << "KE1" << QRect(817, 75, 80, 22) << "GroupBox26";
        QTest::newRow("StaticText100")
            << "StaticText100" << QRect(773, 168, 39, 19) << "GroupBox26";
        QTest::newRow("PushButton84") << "PushButton84" << QRect(906, 205, 29, 20) << "GroupBox26";
    }
    void formPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, container);
        Page p = page();
        auto* c = kit::find<QWidget>(p.w.get(), name);
        // The position is mapped into the page's content widget, so the table holds page
        // coordinates even for widgets nested in a group box. RadioButton32 is expected at (131,
        // 110) while its box starts at (116, 51), which puts it at (15, 59) inside the box. mapTo
        // needs the content widget to be an ancestor of the widget being measured.
        QCOMPARE(QRect(c->mapTo(p.w->content(), QPoint(0, 0)), c->size()), place);
        // Page coordinates alone would still match if a widget were moved to another parent at the
        // same spot, so the direct parent is checked as well.
        QCOMPARE(c->parentWidget()->objectName(), container);
    }

    void formLooks() {
        Page p = page();
        QWidget* w = p.w.get();
        for (const char* n : {"static20", "static21", "static22", "KE3"}) {
            auto* f = kit::find<QLineEdit>(w, n);
            QCOMPARE(f->palette().color(QPalette::Base), QColor("#e5e5e5"));
            QVERIFY(f->font().bold());
            QCOMPARE(f->toolTip(), QString("This is the formula's result field"));
        }
        // The sign is U+2206, the increment symbol, and not the Greek capital delta U+0394. The
        // two look alike but compare as different text.
        QCOMPARE(kit::text(w, "StaticText100"), QString("\u2206W:"));
        QCOMPARE(kit::find<QLabel>(w, "StaticText100")->toolTip(), QString("Work in watts"));
        for (const char* n : {"StaticText199", "StaticText95"}) {
            // This is U+00BA, the masculine ordinal indicator, not the degree sign U+00B0.
            // Swapping in the look-alike on one side only makes the comparison fail.
            QCOMPARE(kit::text(w, n), QString("\u00BA"));
            QCOMPARE(kit::find<QLabel>(w, n)->font().pixelSize(), 14);
        }
        for (const char* n : {"StaticText103", "StaticText111", "StaticText114", "StaticText85"})
            QCOMPARE(kit::text(w, n), QString("Nm"));
        // The theorem's help tags name a force and a distance.
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton9")->toolTip(),
                 QString("Force in Newtons"));
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton10")->toolTip(),
                 QString("Distance in meters"));
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton35")->toolTip(),
                 QString("Theta in Degrees"));
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton38")->toolTip(),
                 QString("Theta in degrees"));
        QCOMPARE(kit::find<QGroupBox>(w, "GroupBox26")->title(), QString("Work - KE Theorem"));
        QCOMPARE(kit::find<QPushButton>(w, "PushButton83")->toolTip(),
                 QString("Click here to calculate the main formula"));
    }

    // ---- formula groups ------------------------------------------------------------

    void work_data() {
        addFormulaColumns();
        QTest::newRow("calc empty") << QStringList{} << "PushButton39"
                                    << "static20" << kZero;
        // The result field already holds 1, which must play no part: the button writes 10 * 5 = 50
        // over it.
        QTest::newRow("calc") << QStringList{"field120=10", "field121=5", "static20=1"}
                              << "PushButton39"
                              << "static20" << whole(50);
        QTest::newRow("calc negative")
            << QStringList{"field120=-10", "field121=5"} << "PushButton39"
            << "static20" << whole(-50);
        QTest::newRow("F") << QStringList{"field121=4", "static20=50"} << "RadioButton31"
                           << "field120" << oneDecimal("12.5", "12.5");
        QTest::newRow("F, a third")
            << QStringList{"field121=3", "static20=10"} << "RadioButton31"
            << "field120" << QStringList{"3.333", "3.33", "3.3", "3.33333333333333"};
        // Division by zero is not trapped but shown. 10 / 0 gives infinity here, while the next
        // row, with every field blank, divides 0 by 0 and gives not-a-number.
        QTest::newRow("d, no force") << QStringList{"static20=10"} << "RadioButton32"
                                     << "field121" << kInf;
        QTest::newRow("d, nothing") << QStringList{} << "RadioButton32"
                                    << "field121" << kNan;
    }
    void work() { formulaCase(); }

    // The expected digits fit a conversion from degrees that takes pi as 3.14159256, slightly
    // below the true value. 10 * 5 * cos(60 * 3.14159256 / 180) is 25.0000013508523 rather than
    // 25. Using a more exact pi in the page would break the "None" texts here and in the sine
    // group, even where the rounded texts stay the same.
    void cosine_data() {
        addFormulaColumns();
        QTest::newRow("calc 60") << QStringList{"field125=10", "field126=5", "field127=60"}
                                 << "PushButton41"
                                 << "static21" << oneDecimal("25.0", "25.0000013508523");
        // With the short pi, 90 degrees falls just under a right angle, so the cosine is about
        // 4.68e-8 instead of zero. Times 100 that leaves 4.67948966855238e-6, which appears only
        // under "None"; the three rounded levels show .0.
        QTest::newRow("calc 90, a residue")
            << QStringList{"field125=10", "field126=10", "field127=90"} << "PushButton41"
            << "static21" << QStringList{".0", ".0", ".0", "4.67948966855238e-6"};
        QTest::newRow("calc 120") << QStringList{"field125=10", "field126=5", "field127=120"}
                                  << "PushButton41"
                                  << "static21" << oneDecimal("-25.0", "-24.9999972982953");
        // A blank angle is zero degrees, whose cosine is 1, so the result is the full 10 * 5 = 50.
        // The matching sine row gives zero.
        QTest::newRow("calc, no angle")
            << QStringList{"field125=10", "field126=5"} << "PushButton41"
            << "static21" << whole(50);
        QTest::newRow("F") << QStringList{"field126=5", "field127=60", "static21=25"}
                           << "RadioButton33"
                           << "field125" << oneDecimal("10.0", "9.99999945965911");
        // The same tiny cosine keeps this quotient finite: 10 / (5 * 4.68e-8) is about 42.7
        // million, where an exact zero would have given infinity.
        QTest::newRow("F at 90, large but finite")
            << QStringList{"field126=5", "field127=90", "static21=10"} << "RadioButton33"
            << "field125"
            << QStringList{"42739703.294", "42739703.29", "42739703.3", "42739703.2937292"};
        QTest::newRow("D, no force") << QStringList{"field127=60", "static21=25"} << "RadioButton34"
                                     << "field126" << kInf;
        // Solving for the angle goes back to degrees with its own factor; the digits fit
        // 57.29577951 per radian. acos(25 / 50) times that is 59.9999999967722. The two directions
        // therefore do not cancel exactly, and the "None" texts of the angle rows differ from
        // those a single shared pi would give.
        QTest::newRow("A") << QStringList{"field125=10", "field126=5", "static21=25"}
                           << "RadioButton35"
                           << "field127" << oneDecimal("60.0", "59.9999999967722");
        QTest::newRow("A, negative work")
            << QStringList{"field125=10", "field126=5", "static21=-25"} << "RadioButton35"
            << "field127" << oneDecimal("120.0", "119.999999993544");
        QTest::newRow("A, no work")
            << QStringList{"field125=10", "field126=5", "static21=0"} << "RadioButton35"
            << "field127" << oneDecimal("90.0", "89.9999999951583");
        // 60 / (10 * 5) is 1.2, which no cosine can reach, so the arc cosine yields not-a-number.
        // The next row gets there by another path: 25 / (0 * 5) is infinity, which is outside the
        // range too.
        QTest::newRow("A, out of range")
            << QStringList{"field125=10", "field126=5", "static21=60"} << "RadioButton35"
            << "field127" << kNan;
        QTest::newRow("A, no force") << QStringList{"field126=5", "static21=25"} << "RadioButton35"
                                     << "field127" << kNan;
    }
    void cosine() { formulaCase(); }

    void sine_data() {
        addFormulaColumns();
        QTest::newRow("calc 30") << QStringList{"field130=10", "field131=5", "field132=30"}
                                 << "PushButton43"
                                 << "static22" << oneDecimal("25.0", "24.9999993245738");
        // Close to 90 degrees the sine is nearly flat, so the short pi costs only about 5e-14
        // here, against 6.8e-7 in the 30 degree row.
        QTest::newRow("calc 90") << QStringList{"field130=10", "field131=5", "field132=90"}
                                 << "PushButton43"
                                 << "static22" << oneDecimal("50.0", "49.9999999999999");
        QTest::newRow("calc, no angle")
            << QStringList{"field130=10", "field131=5"} << "PushButton43"
            << "static22" << kZero;
        QTest::newRow("F") << QStringList{"field131=5", "field132=30", "static22=25"}
                           << "RadioButton36"
                           << "field130" << oneDecimal("10.0", "10.0000002701705");
        // A blank angle has a sine of exactly zero, so 10 / (5 * 0) is infinity. The next row
        // differs because 180 degrees converts to slightly less than pi: its sine is about
        // 9.36e-8, and 10 / (5 * 9.36e-8) stays finite at about 21.4 million.
        QTest::newRow("F, no angle") << QStringList{"field131=5", "static22=10"} << "RadioButton36"
                                     << "field130" << kInf;
        QTest::newRow("D at 180, large but finite")
            << QStringList{"field130=5", "field132=180", "static22=10"} << "RadioButton37"
            << "field131"
            << QStringList{"21369851.647", "21369851.65", "21369851.6", "21369851.6468646"};
        QTest::newRow("A") << QStringList{"field130=10", "field131=5", "static22=25"}
                           << "RadioButton38"
                           << "field132" << oneDecimal("30.0", "29.9999999983861");
        // The arc sine keeps the sign, so negative work gives -30 degrees. The arc cosine in the
        // cosine group answers the same kind of input with an angle above 90, there 120.
        QTest::newRow("A, negative work")
            << QStringList{"field130=10", "field131=5", "static22=-25"} << "RadioButton38"
            << "field132" << oneDecimal("-30.0", "-29.9999999983861");
        QTest::newRow("A, all the work")
            << QStringList{"field130=10", "field131=5", "static22=50"} << "RadioButton38"
            << "field132" << oneDecimal("90.0", "89.9999999951583");
        QTest::newRow("A, out of range")
            << QStringList{"field130=10", "field131=5", "static22=-60"} << "RadioButton38"
            << "field132" << kNan;
    }
    void sine() { formulaCase(); }

    // Single precision: each field is held as the nearest float, sums are float sums,
    // masks see the widened float and "None" the float's own short text.
    void theorem_data() {
        addFormulaColumns();
        QTest::newRow("calc empty") << QStringList{} << "PushButton83"
                                    << "KE3" << kZero;
        QTest::newRow("calc") << QStringList{"KE1=20", "KE2=8", "KE3=999"} << "PushButton83"
                              << "KE3" << whole(12);
        // A float has 24 significant bits, so 16777217 lies halfway between two floats and is
        // rounded to the even one, 16777216. A double would have kept the last digit.
        QTest::newRow("calc, 2^24 + 1 held as 2^24")
            << QStringList{"KE1=16777217"} << "PushButton83"
            << "KE3" << oneDecimal("16777216.0", "16777216");
        // The float nearest 0.1 widens to about 0.10000000149, yet "None" must show 0.1, which
        // proves that its text is made from the float and not from the widened value.
        QTest::newRow("calc, a tenth") << QStringList{"KE1=0.1"} << "PushButton83"
                                       << "KE3" << QStringList{".1", ".1", ".1", "0.1"};
        // Near 100000 neighbouring floats are 0.0078125 apart, so 100000.123 is held as
        // 100000.125. Hundredths then round up to .13, where the typed value would have given .12,
        // and "None" shows the short text 100000.1.
        QTest::newRow("calc, float spacing")
            << QStringList{"KE1=100000.123"} << "PushButton83"
            << "KE3" << QStringList{"100000.125", "100000.13", "100000.1", "100000.1"};
        QTest::newRow("calc, beyond float range on reading")
            << QStringList{"KE1=1e39"} << "PushButton83"
            << "KE3" << kInf;
        // Both operands fit in a float, whose limit is about 3.4e38, but 3e38 minus -3e38 is 6e38
        // and overflows to infinity. In double arithmetic the result would be finite. The row
        // before it overflows earlier, when 1e39 is read.
        QTest::newRow("calc, float overflow")
            << QStringList{"KE1=3e38", "KE2=-3e38"} << "PushButton83"
            << "KE3" << kInf;
        QTest::newRow("calc, two infinities")
            << QStringList{"KE1=1e39", "KE2=1e39"} << "PushButton83"
            << "KE3" << kNan;
        // RadioButton9 solves for KE1 as KE3 + KE2, 12 + 8 = 20, and must ignore the 99 already in
        // the field it overwrites. RadioButton10 solves for KE2 as KE1 - KE3, so the next row
        // gives 20 - 25 = -5.
        QTest::newRow("K2 over an old value")
            << QStringList{"KE1=99", "KE2=8", "KE3=12"} << "RadioButton9"
            << "KE1" << whole(20);
        QTest::newRow("K1 negative") << QStringList{"KE1=20", "KE3=25"} << "RadioButton10"
                                     << "KE2" << whole(-5);
        QTest::newRow("K1, float spacing")
            << QStringList{"KE1=100000.123", "KE3=0"} << "RadioButton10"
            << "KE2" << QStringList{"100000.125", "100000.13", "100000.1", "100000.1"};
    }
    void theorem() { formulaCase(); }

    // The theorem's solve-for buttons are unselected already when they write.
    void theoremUnselectsBeforeWriting() {
        Page p = page();
        // The three values already agree, 20 - 8 = 12, so each solve gives back its own number.
        // The text still changes, from "20" to "20.0" and from "8" to "8.0", and textChanged needs
        // that change to fire.
        p.setAll({"KE2=8", "KE3=12", "KE1=20"});
        for (const auto& [button, field] :
             {std::pair{"RadioButton9", "KE1"}, std::pair{"RadioButton10", "KE2"}}) {
            auto* radio = kit::find<QRadioButton>(p.w.get(), button);
            // Starts as true so that a button that writes nothing fails the check below instead of
            // passing unnoticed.
            bool checkedWhileWriting = true;
            const auto c =
                QObject::connect(kit::find<QLineEdit>(p.w.get(), field), &QLineEdit::textChanged,
                                 [&] { checkedWhileWriting = radio->isChecked(); });
            QTest::mouseClick(radio, Qt::LeftButton);
            // The lambda holds references to variables of this loop pass, so it must be
            // disconnected before they go out of scope; a later change to the field would
            // otherwise reach dead variables.
            QObject::disconnect(c);
            QVERIFY2(!checkedWhileWriting, button);
            QVERIFY(!radio->isChecked());
        }
        QCOMPARE(p.text("KE1"), QString("20.0"));
        QCOMPARE(p.text("KE2"), QString("8.0"));
    }

    // Nothing is written when no rounding level is selected; the button still resets.
    void noRoundingChoiceWritesNothing() {
        chosen() = kit::Precision::Unset;
        Page p = page();
        // Both groups have inputs that would give a result, 20 - 8 and 4 / 2, so the surviving
        // "keep" texts can only come from the missing rounding choice and not from blank input.
        p.setAll({"KE1=20", "KE2=8", "KE3=keep", "field120=2", "field121=keep", "static20=4"});
        p.press("PushButton83");
        p.press("RadioButton32");
        QCOMPARE(p.text("KE3"), QString("keep"));
        QCOMPARE(p.text("field121"), QString("keep"));
        QVERIFY(!kit::find<QRadioButton>(p.w.get(), "RadioButton32")->isChecked());
    }

    // ---- Auto-Input ----------------------------------------------------------------

    void autoInput_data() {
        addAutoInputColumns();
        // A row gives the inputs, the button, the field to look at with its text, then the
        // receiving fields and the text they must hold. 1 * 2.0004 shows as 2.0 in its own group,
        // but the other two receive 2.0004, so rounding affects the display and not the copy.
        QTest::newRow("work, unrounded copies")
            << QStringList{"field120=1", "field121=2.0004"} << "PushButton39"
            << "static20"
            << "2.0" << QStringList{"static21", "static22"} << "2.0004";
        // The two texts for zero differ: the rounding mask drops the leading digit and shows .0,
        // while the copied plain text is 0.
        QTest::newRow("work, empty") << QStringList{} << "PushButton39"
                                     << "static20"
                                     << ".0" << QStringList{"static21", "static22"} << "0";
        QTest::newRow("x-component")
            << QStringList{"field125=10", "field126=5", "field127=60"} << "PushButton41"
            << "static21"
            << "25.0" << QStringList{"static20", "static22"} << "25.0000013508523";
        QTest::newRow("y-component")
            << QStringList{"field130=10", "field131=5", "field132=30"} << "PushButton43"
            << "static22"
            << "25.0" << QStringList{"static20", "static21"} << "24.9999993245738";
        // 1e300 * 1e300 exceeds the range of a double, and the resulting infinity is copied as the
        // text INF like any other result.
        QTest::newRow("work INF copied")
            << QStringList{"field120=1e300", "field121=1e300"} << "PushButton39"
            << "static20"
            << "INF" << QStringList{"static21", "static22"} << "INF";
        // The theorem group, the solve-for buttons and the "?" buttons never copy.
        QTest::newRow("theorem calc") << QStringList{"KE1=20", "KE2=8"} << "PushButton83"
                                      << "KE3"
                                      << "12.0" << QStringList{} << "";
        QTest::newRow("work force solve")
            << QStringList{"field121=4", "static20=50"} << "RadioButton31"
            << "field120"
            << "12.5" << QStringList{} << "";
        QTest::newRow("x-component angle solve")
            << QStringList{"field125=10", "field126=5", "static21=25"} << "RadioButton35"
            << "field127"
            << "60.0" << QStringList{} << "";
        // The field must still read 25 as typed. A calculation would have rewritten it as 25.0, so
        // this also shows that the "?" button leaves the result alone.
        QTest::newRow("y-component ?")
            << QStringList{"field130=10", "field131=5", "static22=25"} << "PushButton44"
            << "static22"
            << "25" << QStringList{} << "";
    }
    void autoInput() { runAutoInputCase(sets::one::buildWorkPage, kFields); }

    // Under "None" all three results end with the same text; a receiving group then
    // solves from the copied plain text, not from a rounded one.
    void autoInputFeedsTheOtherGroups() {
        setAutoInput(true);
        chosen() = kit::Precision::None;
        Page p = page();
        p.setAll({"field125=10", "field126=5", "field127=60", "field120=4"});
        p.press("PushButton41");
        for (const char* f : {"static20", "static21", "static22"})
            QCOMPARE(p.text(f), QString("25.0000013508523"));
        // The level is changed on a page that is already open, and the next press must follow it,
        // so the page has to ask for the level at each press.
        chosen() = kit::Precision::Thousandths;
        p.press("RadioButton32");
        QCOMPARE(p.text("field121"), QString("6.25"));
        chosen() = kit::Precision::None;
        // Solving again from the untouched static20 gives 25.0000013508523 / 4 = 6.25000033771308.
        // Had the copy been rounded to 25.0, this would read 6.25 as well, so only this second
        // press tells the two apart.
        p.press("RadioButton32");
        QCOMPARE(p.text("field121"), QString("6.25000033771308"));
        setAutoInput(false);
    }

    // ---- the formula panel ---------------------------------------------------------

    void display_data() {
        addDisplayColumns();
        const QString work =
            "Used to find the work done over an interval of distance with a constant applied "
            "force.";
        const QString incline =
            "Used to find the work done over an interval of distance on an incline with a "
            "constant applied force.";
        const QString theorem =
            "The net work done on an object is equal to the change of kinetic energy that an "
            "object undergoes.";
        // A row gives the inputs, the "?" button, the filled-in formula, a picture name, the
        // title, the explanation and the formula number. The formula shows one decimal with a
        // leading zero, unlike the .0 of the fields.
        QTest::newRow("20 work") << QStringList{"field120=10", "field121=5", "static20=50"}
                                 << "PushButton40"
                                 << "50.0 J = (10.0 N)(5.0 m)"
                                 << "work1"
                                 << "Finding Work" << work << 20;
        // The distance is blank, so 3 * 0 would be 0, yet 50.0 is expected: the panel quotes the
        // result field and does not calculate. The theorem rows further down do the opposite.
        QTest::newRow("20 work, the result as shown")
            << QStringList{"field120=3", "static20=50"} << "PushButton40"
            << "50.0 J = (3.0 N)(0.0 m)"
            << "work1"
            << "Finding Work" << work << 20;
        QTest::newRow("21 x-component")
            << QStringList{"field125=10", "field126=5", "field127=60", "static21=25"}
            << "PushButton42"
            << "25.0 J = (10.0 N)(5.0 m) *\r(Cos 60.0)"
            << "workcos1"
            << "Finding Work-Cosine" << incline << 21;
        QTest::newRow("21 x-component, empty") << QStringList{} << "PushButton42"
                                               << "0.0 J = (0.0 N)(0.0 m) *\r(Cos 0.0)"
                                               << "workcos1"
                                               << "Finding Work-Cosine" << incline << 21;
        QTest::newRow("22 y-component")
            << QStringList{"field130=10", "field131=5", "field132=30", "static22=25"}
            << "PushButton44"
            << "25.0 J = (10.0 N)(5.0 m) *\r(Sin 30.0)"
            << "worksin1"
            << "Finding Work-Sine" << incline << 22;
        // The theorem computes its work afresh, keeps the field and the number.
        QTest::newRow("theorem") << QStringList{"KE1=20", "KE2=8", "KE3=999"} << "PushButton84"
                                 << "12.0 Nm = (20.0 J - 8.0 J)"
                                 << "workKEtheorem"
                                 << "Work-KE Theorem" << theorem << -1;
        QTest::newRow("theorem, empty") << QStringList{} << "PushButton84"
                                        << "0.0 Nm = (0.0 J - 0.0 J)"
                                        << "workKEtheorem"
                                        << "Work-KE Theorem" << theorem << -1;
        // As floats, 0.15 and 0.1 lie slightly above their decimal values. Their difference is
        // about 0.0500000045, which rounds up to 0.1, and 0.15 itself shows as 0.2. In doubles the
        // difference falls just below 0.05 and would show as 0.0, so this row fails if the panel
        // stops using single precision.
        QTest::newRow("theorem, float difference")
            << QStringList{"KE1=0.15", "KE2=0.1"} << "PushButton84"
            << "0.1 Nm = (0.2 J - 0.1 J)"
            << "workKEtheorem"
            << "Work-KE Theorem" << theorem << -1;
    }
    void display() { runDisplayCase(sets::one::buildWorkPage, kFields); }
};

// The moc output is included after this line because a class with Q_OBJECT is defined in this
// source file and not in a header; the generated code needs the full class above it.
KELVARA_TEST_MAIN(TestWork)
#include "tst_work.moc"
