// The momentum page of Set One, used by name as a user would: type into the fields,
// click a button, read the texts. Each formula group has one table of cases with the
// expected text under thousandths, hundredths, tenths and none.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kit/media.h"
#include "pagecases.h"
#include "sets/pages.h"
#include "support/testmain.h"

using namespace pagecases;

namespace {

// The 19 edit fields of the page, in five formula groups; formStartsEmpty counts the same number
// of QLineEdit widgets. A field added to the page must be added here too, because the empty-form
// check and the filling loop in noRoundingChoiceWritesNothing see just the names listed.
const QStringList kPageFields{
    "mon1",    "mon2",    "mondisplay", "non1", "non2",       "nondisplay", "change1",
    "change2", "change3", "change4",    "ec1",  "ec2",        "ec3",        "ecdisplay",
    "iec1",    "iec2",    "iec3",       "iec4", "iecdisplay",
};

// Ties the shared Page helper to this page's builder and field list, so a test gets a fresh form
// by declaring a local. No typed text or checked button carries over from one test to the next.
struct MomentumPage : Page {
    MomentumPage() : Page(sets::one::buildMomentumPage, kPageFields) {}
};

// Common body of the five formula groups. It takes no arguments because QtTest keeps the current
// data row globally, so a helper called from the test slot can fetch the row itself.
void run() {
    runFormulaCase(sets::one::buildMomentumPage, kPageFields);
}

// Expected texts for one half, in the order thousandths, hundredths, tenths, none. The rounded
// forms drop the zero before the point and have no trailing zeros, while the unrounded form keeps
// the leading zero.
const QStringList kHalf{".5", ".5", ".5", "0.5"};

}  // namespace

// QtTest pairs each slot with the slot of the same name plus _data and runs it once per row, so
// the two names must change together. The form tests check the layout and start state, the formula
// groups check what a button writes into a field, and the view tests check the panel opened by the
// formula buttons. All of them share the rounding choice in gPrecision, which init resets before
// each row.
class TestMomentum : public QObject {
    Q_OBJECT

  private slots:
    // The rounding choice is installed once for the whole run; a test then changes gPrecision and
    // leaves the source in place.
    void initTestCase() { kit::setPrecisionSource(&chosenPrecision); }
    // QtTest calls this before every data row, not just once per slot. Without the reset, the
    // Unset choice made by noRoundingChoiceWritesNothing would leak into the view tests that run
    // after it.
    void init() {
        gPrecision = kit::Precision::Thousandths;
        kelvaratest::clearRecorded();
    }
    // Takes the test's precision source out of the kit again, so the kit does not keep pointing at
    // it after the last test.
    void cleanupTestCase() { kit::setPrecisionSource(nullptr); }

    // ---- the form ----------------------------------------------------------------

    void formStartsEmpty() {
        MomentumPage page;
        for (const QString& f : kPageFields)
            QVERIFY2(page.text(f).isEmpty(), qPrintable(f));
        // The momentum page is index 6 of the stack, and the counts below are taken from that
        // widget alone so that controls on other pages do not add to them. findChildren searches
        // recursively, so controls inside the group boxes are included.
        QWidget* pageWidget = page.find<QStackedWidget>("PagePanel1")->widget(6);
        const auto radios = pageWidget->findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 14);
        for (auto* r : radios)
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
        // 72 controls in all: 5 group boxes, 14 solve-for buttons, 10 push buttons,
        // 19 fields and 24 labels.
        QCOMPARE(pageWidget->findChildren<QGroupBox*>().size(), 5);
        QCOMPARE(pageWidget->findChildren<QPushButton*>().size(), 10);
        QCOMPARE(pageWidget->findChildren<QLineEdit*>().size(), 19);
        QCOMPARE(pageWidget->findChildren<QLabel*>().size(), 24);
    }

    // Each row gives a control, its rectangle as x, y, width and height, and the object name of
    // its direct parent. Fields such as mon2 are children of the page although they are drawn over
    // a group box, while most buttons and labels belong to the box.
    void formPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("container");
        // The expected parent name for controls that sit directly on the page; the index must stay
        // the same as the one used in formStartsEmpty.
        const QString pg = kit::page("PagePanel1", 6);
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(747, 51, 200, 192) << pg;
        QTest::newRow("GroupBox9") << "GroupBox9" << QRect(116, 255, 200, 192) << pg;
        QTest::newRow("RadioButton135")
            << "RadioButton135" << QRect(131, 84, 56, 20) << "GroupBox52";
        QTest::newRow("mon2") << "mon2" << QRect(191, 113, 80, 22) << pg;
        QTest::newRow("StaticText333")
            << "StaticText333" << QRect(279, 113, 29, 20) << "GroupBox52";
        QTest::newRow("StaticText270")
            << "StaticText270" << QRect(146, 171, 19, 21) << "GroupBox52";
        QTest::newRow("mondisplay") << "mondisplay" << QRect(191, 171, 80, 22) << pg;
        QTest::newRow("StaticText338") << "StaticText338" << QRect(279, 171, 42, 19) << pg;
        QTest::newRow("PushButton53") << "PushButton53" << QRect(193, 209, 80, 20) << "GroupBox52";
        QTest::newRow("PushButton54") << "PushButton54" << QRect(278, 209, 30, 20) << "GroupBox52";
        QTest::newRow("StaticText357")
            << "StaticText357" << QRect(489, 171, 29, 20) << "GroupBox54";
        QTest::newRow("PushButton56") << "PushButton56" << QRect(489, 209, 30, 20) << "GroupBox54";
        QTest::newRow("RadioButton139")
            << "RadioButton139" << QRect(551, 142, 56, 20) << "GroupBox53";
        QTest::newRow("StaticText350")
            << "StaticText350" << QRect(699, 143, 35, 20) << "GroupBox53";
        QTest::newRow("StaticText349") << "StaticText349" << QRect(699, 171, 39, 20) << pg;
        QTest::newRow("StaticText49") << "StaticText49" << QRect(910, 143, 35, 20) << "GroupBox1";
        // This label ends at 910 + 39 = 949, past the right edge of GroupBox1 at 747 + 200 = 947.
        // Qt clips a child to its parent, so inside the box the label would lose its last two
        // pixels; hence the page is its parent. StaticText49 above ends at 945 and fits in the
        // box. StaticText53 is the same case, ending at 318 against 316 for GroupBox9.
        QTest::newRow("StaticText43") << "StaticText43" << QRect(910, 171, 39, 20) << pg;
        QTest::newRow("PushButton71") << "PushButton71" << QRect(825, 209, 80, 20) << "GroupBox1";
        QTest::newRow("iec1") << "iec1" << QRect(191, 281, 80, 22) << pg;
        QTest::newRow("RadioButton4") << "RadioButton4" << QRect(131, 284, 56, 20) << "GroupBox9";
        QTest::newRow("StaticText51") << "StaticText51" << QRect(279, 283, 29, 20) << "GroupBox9";
        QTest::newRow("iec4") << "iec4" << QRect(190, 359, 80, 22) << pg;
        QTest::newRow("RadioButton64") << "RadioButton64" << QRect(131, 363, 56, 20) << "GroupBox9";
        QTest::newRow("StaticText62") << "StaticText62" << QRect(279, 362, 35, 20) << "GroupBox9";
        QTest::newRow("iecdisplay") << "iecdisplay" << QRect(191, 386, 80, 22) << pg;
        QTest::newRow("StaticText65") << "StaticText65" << QRect(154, 388, 29, 20) << "GroupBox9";
        QTest::newRow("StaticText53") << "StaticText53" << QRect(279, 389, 39, 20) << pg;
        QTest::newRow("PushButton73") << "PushButton73" << QRect(194, 417, 80, 20) << "GroupBox9";
        QTest::newRow("PushButton74") << "PushButton74" << QRect(280, 417, 30, 20) << "GroupBox9";
    }
    void formPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, container);
        MomentumPage page;
        auto* c = page.find<QWidget>(name);
        // A widget's own position is relative to its parent, which is the page for some rows and a
        // group box for others. Mapping the top left corner to the content widget gives all rows
        // one origin, so the expected numbers can be compared directly.
        QCOMPARE(QRect(c->mapTo(page.w->content(), QPoint(0, 0)), c->size()), place);
        QCOMPARE(c->parentWidget()->objectName(), container);
    }

    void formLooks() {
        MomentumPage page;
        auto* result = page.find<QLineEdit>("change4");
        QVERIFY(result->font().bold());
        QCOMPARE(result->palette().color(QPalette::Base), QColor("#e5e5e5"));
        QCOMPARE(result->toolTip(), QString("This is the formula's result field"));
        // The result field has to accept typing, because the solve-for buttons use it as an input:
        // the Vi, Vf and M rows of change_data all type into change4.
        QVERIFY(!result->isReadOnly());
        auto* input = page.find<QLineEdit>("ec3");
        QVERIFY(!input->font().bold());
        QVERIFY(input->toolTip().isEmpty());
        QCOMPARE(input->palette().color(QPalette::Base), QColor("#ffffff"));
        QCOMPARE(page.find<QLabel>("StaticText338")->font().pixelSize(), 10);
        QCOMPARE(page.find<QLabel>("StaticText349")->font().pixelSize(), 10);
        QCOMPARE(page.find<QLabel>("StaticText53")->font().pixelSize(), 10);
        QCOMPARE(page.find<QLabel>("StaticText357")->font().pixelSize(), 11);
        QCOMPARE(page.find<QLabel>("StaticText43")->font().pixelSize(), 11);
        QCOMPARE(page.find<QLabel>("StaticText352")->toolTip(), QString("Change in momentum:"));
        QCOMPARE(page.find<QLabel>("StaticText359")->text(), QString("Impulse:"));
        QVERIFY(page.find<QLabel>("StaticText338")->toolTip().isEmpty());
        QCOMPARE(page.find<QRadioButton>("RadioButton64")->toolTip(),
                 QString("Second velocity in meters per second"));
        // The captions fix which velocity is which: RadioButton140 (Vf) solves for change2 and
        // RadioButton139 (Vi) solves for change3, so the final velocity comes first in the field
        // numbering.
        QCOMPARE(page.text("RadioButton140"), QString("Vf:"));
        QCOMPARE(page.text("RadioButton139"), QString("Vi:"));
        QCOMPARE(page.find<QPushButton>("PushButton57")->toolTip(),
                 QString("Click here to calculate the main formula"));
        QCOMPARE(page.find<QPushButton>("PushButton58")->toolTip(),
                 QString("Click here to see the formula"));
        QVERIFY(page.find<QGroupBox>("GroupBox53")->toolTip().isEmpty());
        QCOMPARE(page.find<QGroupBox>("GroupBox53")->title(),
                 QString("Change in Momentum/Impulse"));
    }

    // Fields are siblings of the group boxes they are drawn over, for example iec1 at (191, 281)
    // within the area of GroupBox9, so stacking order decides which of the two is visible and gets
    // the click. The temporary page lives until the full call has ended.
    void buttonsAndFieldsOnTop() { checkControlsOnTop(MomentumPage(), 6); }

    // ---- formula groups ------------------------------------------------------------

    void momentum_data() {
        // Every row below streams four values in this order: the texts to type as name=value, the
        // control to press, the field to read, and the expected texts for the four rounding
        // choices. The stream order must match the columns.
        addFormulaColumns();
        QTest::newRow("calc 6") << QStringList{"mon1=2", "mon2=3", "mondisplay=1"} << "PushButton53"
                                << "mondisplay" << whole(6);
        // An empty field counts as 0, so the product is 0 x 0 = 0. The same empty form gives 0 / 0
        // for the mass further down, which is written as not a number.
        QTest::newRow("calc all empty") << QStringList{} << "PushButton53"
                                        << "mondisplay" << kZero;
        // 10 / 3 does not end, so this row tells the four roundings apart. With no rounding the
        // text stops at 15 significant digits.
        QTest::newRow("mass") << QStringList{"mon2=3", "mondisplay=10"} << "RadioButton135"
                              << "mon1" << QStringList{"3.333", "3.33", "3.3", "3.33333333333333"};
        // The number is read from the start of the text and the rest is dropped: "2 kg" counts as
        // 2, and 6 / 2 = 3.
        QTest::newRow("velocity, text with units")
            << QStringList{"mon1=2 kg", "mondisplay=6"} << "RadioButton137"
            << "mon2" << whole(3);
        // The empty mass counts as 0, so this is 6 / 0. The division is carried out and its
        // infinity is written to the field; no error stops it.
        QTest::newRow("velocity, no mass") << QStringList{"mondisplay=6"} << "RadioButton137"
                                           << "mon2" << kInf;
        QTest::newRow("mass all empty") << QStringList{} << "RadioButton135"
                                        << "mon1" << kNan;
    }
    void momentum() { run(); }

    void impulse_data() {
        addFormulaColumns();
        QTest::newRow("calc 10") << QStringList{"non1=5", "non2=2"} << "PushButton55"
                                 << "nondisplay" << whole(10);
        QTest::newRow("force") << QStringList{"non2=2", "nondisplay=10"} << "RadioButton141"
                               << "non1" << whole(5);
        QTest::newRow("time .5") << QStringList{"non1=10", "nondisplay=5"} << "RadioButton143"
                                 << "non2" << kHalf;
        QTest::newRow("time, no force") << QStringList{"nondisplay=5"} << "RadioButton143"
                                        << "non2" << kInf;
    }
    void impulse() { run(); }

    void change_data() {
        addFormulaColumns();
        QTest::newRow("calc 4") << QStringList{"change1=2", "change2=5", "change3=3"}
                                << "PushButton57"
                                << "change4" << whole(4);
        QTest::newRow("calc negative")
            << QStringList{"change1=2", "change2=1", "change3=3"} << "PushButton57"
            << "change4" << QStringList{"-4.0", "-4.0", "-4.0", "-4"};
        QTest::newRow("calc all empty") << QStringList{} << "PushButton57"
                                        << "change4" << kZero;
        // Vi is 5 - 4 / 2 = 3. The 99 already in change3 is the field being solved for and must
        // have no effect on the answer.
        QTest::newRow("Vi") << QStringList{"change1=2", "change2=5", "change3=99", "change4=4"}
                            << "RadioButton139"
                            << "change3" << whole(3);
        QTest::newRow("Vi .5") << QStringList{"change1=4", "change2=3", "change4=10"}
                               << "RadioButton139"
                               << "change3" << kHalf;
        // The quotient is a zero of negative sign: written without the sign.
        QTest::newRow("Vi negative zero")
            << QStringList{"change1=2", "change2=5", "change4=10"} << "RadioButton139"
            << "change3" << kZero;
        // With the mass read as 0 the term 4 / 0 is infinite, and taking it from Vf leaves minus
        // infinity. The sign is part of the expected text.
        QTest::newRow("Vi, no mass") << QStringList{"change2=5", "change4=4"} << "RadioButton139"
                                     << "change3" << same("-INF");
        QTest::newRow("Vf") << QStringList{"change1=2", "change3=3", "change4=4"}
                            << "RadioButton140"
                            << "change2" << whole(5);
        QTest::newRow("M") << QStringList{"change2=5", "change3=3", "change4=4"} << "RadioButton138"
                           << "change1" << whole(2);
        // Equal velocities make the divisor 3 - 3 = 0 while the change is 4, so the mass is
        // infinite. With all fields empty the change is 0 as well, and 0 / 0 gives not a number in
        // the next row.
        QTest::newRow("M, equal velocities")
            << QStringList{"change2=3", "change3=3", "change4=4"} << "RadioButton138"
            << "change1" << kInf;
        QTest::newRow("M all empty") << QStringList{} << "RadioButton138"
                                     << "change1" << kNan;
    }
    void change() { run(); }

    void elastic_data() {
        addFormulaColumns();
        // The relation behind this group is ec1 x ec3 = ec2 x ecdisplay, so the result is 2 x 3 /
        // 4 = 1.5. The solve-for rows rearrange the same numbers, for example M1 = 4 x 1.5 / 3 =
        // 2.
        QTest::newRow("calc 1.5") << QStringList{"ec1=2", "ec2=4", "ec3=3"} << "PushButton71"
                                  << "ecdisplay" << same("1.5");
        // 1000 x 2.5 / 0.5 = 5000, large enough to show that no thousands separator is put into
        // the text.
        QTest::newRow("calc 5000, no separator")
            << QStringList{"ec1=1000", "ec2=0.5", "ec3=2.5"} << "PushButton71"
            << "ecdisplay" << whole(5000);
        QTest::newRow("M1, own field ignored")
            << QStringList{"ec1=99", "ec2=4", "ec3=3", "ecdisplay=1.5"} << "RadioButton1"
            << "ec1" << whole(2);
        QTest::newRow("M2") << QStringList{"ec1=2", "ec3=3", "ecdisplay=1.5"} << "RadioButton3"
                            << "ec2" << whole(4);
        QTest::newRow("V1") << QStringList{"ec1=2", "ec2=4", "ecdisplay=1.5"} << "RadioButton2"
                            << "ec3" << whole(3);
        // Text that does not start with a number counts as 0, so this is 4 x 1.5 / 0 and not a
        // refused input.
        QTest::newRow("V1, mass abc")
            << QStringList{"ec1=abc", "ec2=4", "ecdisplay=1.5"} << "RadioButton2"
            << "ec3" << kInf;
        QTest::newRow("calc all empty") << QStringList{} << "PushButton71"
                                        << "ecdisplay" << kNan;
        QTest::newRow("M2 all empty") << QStringList{} << "RadioButton3"
                                      << "ec2" << kNan;
    }
    void elastic() { run(); }

    void inelastic_data() {
        addFormulaColumns();
        // One consistent set: 2 x 3 + 1 x 0 = 6 before and (2 + 1) x 2 = 6 after. Solving for any
        // one field must therefore give back the value it has here, which lets four rows share the
        // list. iec1 and iec2 are the masses, iec3 and iec4 their velocities.
        const QStringList all{"iec1=2", "iec2=1", "iec3=3", "iec4=0", "iecdisplay=2"};
        QTest::newRow("calc 2") << QStringList{"iec1=2", "iec2=1", "iec3=3", "iec4=0"}
                                << "PushButton73"
                                << "iecdisplay" << whole(2);
        QTest::newRow("M1") << all << "RadioButton4"
                            << "iec1" << whole(2);
        QTest::newRow("M2") << all << "RadioButton6"
                            << "iec2" << whole(1);
        QTest::newRow("V1") << all << "RadioButton5"
                            << "iec3" << whole(3);
        QTest::newRow("V2 zero") << all << "RadioButton64"
                                 << "iec4" << kZero;
        // (1 x 1 + 2 x 0) / (1 + 2) = 1/3, a repeating fraction below one: it checks the cut-off
        // digits and the dropped leading zero together.
        QTest::newRow("calc 1/3") << QStringList{"iec1=1", "iec3=1", "iec2=2", "iec4=0"}
                                  << "PushButton73"
                                  << "iecdisplay"
                                  << QStringList{".333", ".33", ".3", "0.333333333333333"};
        QTest::newRow("calc equal and opposite")
            << QStringList{"iec1=1", "iec3=2", "iec2=1", "iec4=-2"} << "PushButton73"
            << "iecdisplay" << kZero;
        QTest::newRow("calc -.5") << QStringList{"iec1=1", "iec3=-2", "iec2=1", "iec4=1"}
                                  << "PushButton73"
                                  << "iecdisplay" << QStringList{"-.5", "-.5", "-.5", "-0.5"};
        // (1 x (2 + 2) - 2 x 3) / 2 = -1. A solved velocity may be negative, and a whole number
        // keeps one decimal in the rounded forms.
        QTest::newRow("V2 -1") << QStringList{"iec1=2", "iec2=2", "iec3=3", "iecdisplay=1"}
                               << "RadioButton64"
                               << "iec4" << QStringList{"-1.0", "-1.0", "-1.0", "-1"};
        // The first velocity equals the shared one, so the divisor is 2 - 2 = 0. The expected sign
        // depends on how the formula is arranged: 1 x (2 - 0) / (2 - 2) is plus infinity, but with
        // both differences turned round it would be -2 / 0, minus infinity. Rewriting the formula
        // in an equivalent form can break this row.
        QTest::newRow("M1 over zero")
            << QStringList{"iec2=1", "iec3=2", "iec4=0", "iecdisplay=2"} << "RadioButton4"
            << "iec1" << kInf;
        QTest::newRow("calc all empty") << QStringList{} << "PushButton73"
                                        << "iecdisplay" << kNan;
        QTest::newRow("M2 all empty") << QStringList{} << "RadioButton6"
                                      << "iec2" << kNan;
        QTest::newRow("V1 all empty") << QStringList{} << "RadioButton5"
                                      << "iec3" << kNan;
    }
    void inelastic() { run(); }

    // With no rounding choice nothing is written, and solve-for buttons still end
    // unselected.
    void noRoundingChoiceWritesNothing_data() {
        QTest::addColumn<QString>("control");
        // Three calculate buttons and five solve-for buttons, with at least one from each kind of
        // action.
        for (const char* c : {"PushButton53", "RadioButton135", "RadioButton143", "PushButton57",
                              "RadioButton139", "RadioButton3", "PushButton73", "RadioButton64"})
            QTest::newRow(c) << c;
    }
    void noRoundingChoiceWritesNothing() {
        QFETCH(QString, control);
        gPrecision = kit::Precision::Unset;
        MomentumPage page;
        // Filling every field first gives a write something to change: PushButton53 would put 49
        // in mondisplay and RadioButton135 would put 1 in mon1, where both hold 7.
        for (const QString& f : kPageFields)
            page.set(f, "7");
        const auto before = page.fields();
        page.press(control);
        QCOMPARE(page.fields(), before);
        // The control is looked up as QAbstractButton since rows name both kinds. The cast yields
        // null for a push button, which has no selection to check.
        if (auto* radio = qobject_cast<QRadioButton*>(page.find<QAbstractButton>(control)))
            QVERIFY(!radio->isChecked());
    }

    // ---- the formula panel ---------------------------------------------------------

    void views_data() {
        addViewColumns();
        QTest::newRow("momentum") << QStringList{"mon1=2", "mon2=3", "mondisplay=6.0"}
                                  << "PushButton54"
                                  << "6.0 kgm/s = (2.0 kg)(3.0 m/s)";
        // The panel takes the result from the display field and does not work it out: with
        // mondisplay still empty it shows 0.0, although 2 x 3 is 6.
        QTest::newRow("momentum before calculate")
            << QStringList{"mon1=2", "mon2=3"} << "PushButton54"
            << "0.0 kgm/s = (2.0 kg)(3.0 m/s)";
        // Typed texts go through the same reading as in the formulas, so abc becomes 0.0 and 12abc
        // becomes 12.0. The result 3.333 is shown as 3.3, since the panel writes one decimal.
        QTest::newRow("momentum, texts")
            << QStringList{"mon1=abc", "mon2=12abc", "mondisplay=3.333"} << "PushButton54"
            << "3.3 kgm/s = (0.0 kg)(12.0 m/s)";
        QTest::newRow("impulse") << QStringList{"non1=5", "non2=2", "nondisplay=10.0"}
                                 << "PushButton56"
                                 << "10.0 Ns = (5.0 N)(2.0 s)";
        // The carriage return after the equals sign is part of the panel text and is compared like
        // any other character.
        QTest::newRow("change") << QStringList{"change1=2", "change2=5", "change3=3", "change4=4.0"}
                                << "PushButton58"
                                << "4.0 kgm/s = \r(2.0 kg)(5.0 m/s - 3.0 m/s)";
        QTest::newRow("elastic") << QStringList{"ec1=2", "ec2=4", "ec3=6", "ecdisplay=3.0"}
                                 << "PushButton72"
                                 << "(2.0 kg)(6.0 m/s) = (4.0 kg)(3.0 m/s)";
        // Each mass appears on both sides, so iec1 and iec2 are each put in twice. The shared
        // velocity comes before the sum of the masses on the right.
        QTest::newRow("inelastic, masses twice")
            << QStringList{"iec1=1", "iec2=3", "iec3=4", "iec4=0", "iecdisplay=1.0"}
            << "PushButton74"
            << "(1.0 kg)(4.0 m/s) +(3.0 kg)(0.0 m/s) = (1.0 m/s)(1.0 kg +3.0 kg)";
        QTest::newRow("inelastic, negative velocity")
            << QStringList{"iec1=1", "iec2=1", "iec3=2", "iec4=-2", "iecdisplay=0.0"}
            << "PushButton74"
            << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s) = (0.0 m/s)(1.0 kg +1.0 kg)";
    }
    void views() { runViewCase(sets::one::buildMomentumPage, kPageFields); }

    // Descriptions are compared whole, so wording and punctuation must match the page exactly. The
    // row names repeat the number expected in the last column.
    void viewTitles_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("number");
        QTest::newRow("31") << "PushButton54"
                            << "momentum1"
                            << "Finding Momentum"
                            << "This is a property of a moving object, it is simply the product of "
                               "the mass and velocity. Momentum relates to the measure of inertia. "
                               "An object with a greater inertia has a tendency to stay in motion."
                            << 31;
        QTest::newRow("32") << "PushButton56"
                            << "impulse1"
                            << "Finding Impulse"
                            << "The impulse is the product of force and the time interval during "
                               "when it occurs."
                            << 32;
        QTest::newRow("33") << "PushButton58"
                            << "changeinmomentum1"
                            << "Change in Momentum / Impulse"
                            << "The change in momentum or impulse is the difference between an "
                               "initial and final velocity all multiplied to a mass."
                            << 33;
        QTest::newRow("34, no full stop")
            << "PushButton72"
            << "elasticcollision1"
            << "Elastic Collision"
            << "This collision occurs when two objects collide and bounce" << 34;
        QTest::newRow("35") << "PushButton74"
                            << "inelasticcollision1"
                            << "Inelastic Collision"
                            << "When two objects collide and 'stick' to one another and have a new "
                               "resulting velocity, this is known as an inelastic collision."
                            << 35;
    }
    void viewTitles() {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(int, number);
        MomentumPage page;
        page.press(button);
        QCOMPARE(page.backdrop(), picture);
        // A matching name alone does not show that there is an image behind it, so the picture is
        // also loaded and must not be null.
        QVERIFY(!kit::picture(picture).isNull());
        QCOMPARE(page.text("formulanamedisplay"), title);
        QCOMPARE(page.text("formuladescription"), description);
        // The window carries the number of the open formula as a dynamic property. A property that
        // was not set reads as 0 through toInt, which matches none of the rows.
        QCOMPARE(page.w->property("abcdefg").toInt(), number);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class definition it refers to.
KELVARA_TEST_MAIN(TestMomentum)
#include "tst_momentum.moc"
