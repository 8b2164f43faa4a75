// The Magnetism page of Set Three, used by name as a user would: type into the
// fields, press a button, read the texts.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kit/forms.h"
#include "kit/window.h"
#include "pagecases.h"
#include "sets/pages.h"
#include "support/sethost.h"
#include "support/testmain.h"

using namespace pagecases;

namespace {

// These 32 names are the page's edit fields, group by group with each result field last in its
// group. The form test also uses the list's size as the expected number of edits, so a field added
// to the page has to be added here too.
const QStringList kFields{
    "magforce1",       "magforce2",       "magforce3",  "magforceangle", "magforce4",
    "wireforce1",      "wireforce2",      "wireforce3", "wireforce4",    "wireforce5",
    "torque1",         "torque2",         "torque3",    "torque4",       "torque5",
    "magdipole1",      "magdipole2",      "magdipole3", "magdipole4",    "magdipole5",
    "magradius1",      "magradius2",      "magradius3", "magradius4",    "magradius5",
    "magflux1",        "magflux2",        "magflux3",   "magflux4",      "magneticmoment1",
    "magneticmoment2", "magneticmoment3",
};

// One result field for each of the seven group boxes. The form test expects these to be bold on
// grey, while an input field such as magforce1 is plain on white.
const char* const kResults[] = {"magforce4",  "wireforce5", "torque5",        "magdipole5",
                                "magradius5", "magflux4",   "magneticmoment3"};

}  // namespace

// Qt Test runs the private slots. A slot whose name ends in _data fills the table for the slot it
// is named after, and init and cleanup run around each row, so no row sees texts left by another.
class TestMagnetism : public QObject {
    Q_OBJECT

    kit::Window* w = nullptr;

    QLineEdit* field(const QString& name) { return kit::find<QLineEdit>(w, name); }
    // Searches below w for the name that kit::page makes from the panel name and the page number.
    // findChild gives null if there is no such page, and the callers use the result without
    // checking it.
    QWidget* page(int value) { return w->findChild<QWidget*>(kit::page("PagePanel1", value)); }
    // The control Tab moves to from `from`.
    QWidget* tabFrom(const QString& from) {
        // Starts one step after the named control and follows Qt's focus chain, which is a ring
        // that also contains labels, group boxes and controls on hidden pages. The filter keeps
        // what Tab would stop at. isVisibleTo(w) asks whether a control would show if the window
        // did, so the window itself need not be on screen.
        QWidget* c = kit::find<QWidget>(w, from)->nextInFocusChain();
        for (int i = 0; i < 1000; ++i, c = c->nextInFocusChain())
            if ((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(w))
                return c;
        // The loop is capped because the ring has no end. Null here makes the caller's QCOMPARE
        // fail instead of hanging the run.
        return nullptr;
    }

  private slots:
    // Runs once before the other slots. From here on the rounding choice comes from testPrecision,
    // so a test picks the rounding by setting gPrecision before it presses a button.
    void initTestCase() { kit::setPrecisionSource(&testPrecision); }

    // The precision is set again for each row because later tests change it to Tenths, None or
    // Unset. The records are cleared last, so anything recorded while the page was being built
    // does not count for the test.
    void init() {
        gPrecision = kit::Precision::Thousandths;
        w = kelvaratest::makeSetHost();
        sets::three::buildMagnetismPage(w);
        kelvaratest::clearRecorded();
    }

    // Qt Test calls this after a failed row as well, so the window is freed either way. The
    // pointer is reset so it does not dangle until the next init.
    void cleanup() {
        delete w;
        w = nullptr;
    }

    // ---- form ----

    void formStartsAsDrawn() {
        QWidget* p2 = page(2);
        // Direct children only, because the controls sit on the page itself beside the group boxes
        // and not inside them. The counts fit together: 32 fields less 7 results gives 25 radio
        // buttons, one for each quantity that can be solved for, and 7 groups with a Calculate and
        // a "?" button give 14.
        QCOMPARE(p2->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly).size(), 7);
        QCOMPARE(p2->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), kFields.size());
        QCOMPARE(p2->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).size(), 25);
        QCOMPARE(p2->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(), 14);
        for (const QString& f : kFields) {
            QCOMPARE(field(f)->parentWidget(), p2);
            QVERIFY2(field(f)->text().isEmpty(), qPrintable(f));
            // The result fields are in this list too, so they must stay editable. The solves
            // depend on that, since a typed result is one of their inputs.
            QVERIFY2(!field(f)->isReadOnly(), qPrintable(f));
        }
        // Visibility is asked relative to the page, so the check holds even while another page of
        // the panel is the current one.
        for (auto* c : p2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(c->isEnabled() && c->isVisibleTo(p2), qPrintable(c->objectName()));
        for (auto* r : p2->findChildren<QRadioButton*>())
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
        // Grey, bold and the tool tip are the marks that set a result field apart; nothing else in
        // its state differs from an input field.
        for (const char* r : kResults) {
            QVERIFY2(field(r)->font().bold(), r);
            QCOMPARE(field(r)->palette().color(QPalette::Base), QColor("#e5e5e5"));
            QCOMPARE(field(r)->toolTip(), QString("This is the formula's result field"));
        }
        QCOMPARE(field("magforce1")->palette().color(QPalette::Base), QColor("#ffffff"));
        QVERIFY(!field("magforce1")->font().bold());
        for (const char* small : {"StaticText51", "StaticText64", "StaticText73", "StaticText56"})
            QCOMPARE(kit::find<QLabel>(w, small)->font().pixelSize(), 10);
        QCOMPARE(kit::find<QLabel>(w, "StaticText53")->font().pixelSize(), 11);

        // Expected caption and tool tip by control name. An empty tip is checked as well: that
        // control must have none. The strings go through fromUtf8 because several hold characters
        // outside ASCII, such as θ and m².
        const struct {
            const char* control;
            const char* text;
            const char* tip;
        } texts[] = {
            {"GroupBox9", "Magnetic Force", ""},
            {"GroupBox13", "Force on Current Carrying Wire", ""},
            {"GroupBox19", "Orbit Radius in a Mag Field", ""},
            {"GroupBox28", "Magnetic Moment", ""},
            {"RadioButton62", "θ:", "Angle in Degrees"},
            {"StaticText65", "º", ""},
            {"StaticText110", "τ:", "Torque in newton-meters"},
            {"StaticText52", "ϕ:", "Magnetic Flux"},
            {"RadioButton57", "A", "Area in meters squared"},
            {"RadioButton61", "q", "Charge in coulombs"},
            {"RadioButton87", "I:", "Current in amps"},
            {"StaticText80", "m:", "Magnetic moment in amp-meters squared"},
            {"StaticText55", "T-m²", ""},
            {"StaticText146", "A-m²", ""},
            {"PushButton15", "Calculate", "Click here to calculate the main formula"},
            {"formulapush23", "?", "Click here to see the formula"},
        };
        for (const auto& t : texts) {
            QCOMPARE(kit::text(w, t.control), QString::fromUtf8(t.text));
            QCOMPARE(kit::find<QWidget>(w, t.control)->toolTip(), QString::fromUtf8(t.tip));
        }
    }

    // The rectangles are measured from the window's content area, not from the page or group box a
    // control belongs to.
    void placesInWindowCoordinates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("GroupBox9") << "GroupBox9" << QRect(114, 52, 200, 203);
        QTest::newRow("magforceangle") << "magforceangle" << QRect(183, 159, 80, 22);
        QTest::newRow("StaticText51") << "StaticText51" << QRect(273, 131, 42, 20);
        QTest::newRow("formulapush18") << "formulapush18" << QRect(480, 217, 30, 20);
        QTest::newRow("torque5") << "torque5" << QRect(602, 188, 80, 22);
        QTest::newRow("PushButton39") << "PushButton39" << QRect(813, 217, 80, 20);
        QTest::newRow("GroupBox19") << "GroupBox19" << QRect(114, 264, 200, 192);
        QTest::newRow("magradius1") << "magradius1" << QRect(185, 293, 80, 22);
        QTest::newRow("StaticText56") << "StaticText56" << QRect(477, 354, 42, 20);
        QTest::newRow("GroupBox28") << "GroupBox28" << QRect(536, 264, 200, 192);
        QTest::newRow("StaticText80") << "StaticText80" << QRect(570, 384, 45, 22);
        QTest::newRow("formulapush23") << "formulapush23" << QRect(695, 421, 30, 20);
    }
    void placesInWindowCoordinates() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        // This test builds its own window with a fixed form size and a panel at a fixed place,
        // because the expected rectangles depend on both. The window made in init plays no part
        // here.
        kit::Window frame("framelike", false);
        frame.setFormSize(968, 663);
        // The panel has to exist before the page is built, since the builder is handed nothing but
        // the window and must find its page there.
        kit::build(frame.content(), {kit::pages("PagePanel1", 103, 42, 927, 438, 10)});
        sets::three::buildMagnetismPage(&frame);
        QCOMPARE(placeOf(frame.content(), kit::find<QWidget>(&frame, name)), place);
    }

    void tabMovesGroupByGroup() {
        // A stacked widget hides the pages that are not current, and tabFrom skips hidden
        // controls, so without this line the walk would pass over the whole page.
        kit::find<QStackedWidget>(w, "PagePanel1")->setCurrentIndex(2);
        QCOMPARE(tabFrom("magforce1"), kit::find<QWidget>(w, "magforce2"));
        QCOMPARE(tabFrom("magforceangle"), kit::find<QWidget>(w, "magforce4"));
        // Within this group Tab visits the fields first, then the radio buttons, and leaves from
        // the "?" button to the next group's first field.
        QCOMPARE(tabFrom("magforce4"), kit::find<QWidget>(w, "RadioButton53"));
        QCOMPARE(tabFrom("formulapush17"), kit::find<QWidget>(w, "wireforce1"));
        QCOMPARE(tabFrom("formulapush20"), kit::find<QWidget>(w, "magradius1"));
        // The magnetic moment group runs the other way round: its radio buttons come first and its
        // fields follow the "?" button.
        QCOMPARE(tabFrom("formulapush22"), kit::find<QWidget>(w, "RadioButton87"));
        QCOMPARE(tabFrom("formulapush23"), kit::find<QWidget>(w, "magneticmoment1"));
        QCOMPARE(tabFrom("magneticmoment2"), kit::find<QWidget>(w, "magneticmoment3"));
    }

    // ---- computing ----

    void compute_data() {
        // Each case gives the texts to type as name=text pairs, the button to press, the field
        // that receives the answer, and four expected texts: three, two and one decimal places,
        // then unrounded. Rounded texts drop the leading zero and trailing zeros but keep one
        // decimal, so 2 reads 2.0 and zero reads .0, while unrounded ones show up to 15
        // significant digits.
        computeColumns();

        // Force on a moving charge (factors 0.01745329252 and 57.29577951)
        const QString charge = "magforce1=1.5;magforce2=2.5;magforce3=0.4;magforceangle=30.5";
        // 1.5 * 2.5 * 0.4 = 1.5, times sin 30.5º = 0.50754, gives 0.7613.
        addCase("F", charge, "PushButton29", "magforce4",
                {".761", ".76", ".8", "0.761307544443292"});
        // An empty field counts as zero, so the product is zero and no error text appears.
        addCase("F all empty", "", "PushButton29", "magforce4", {".0", ".0", ".0", "0"});
        // 180 times the shortened factor is slightly more than pi, so the sine is about -1e-11
        // instead of zero. The rounded texts must show .0 with no minus sign.
        addCase("F at 180", "magforce1=1;magforce2=1;magforce3=1;magforceangle=180", "PushButton29",
                "magforce4", {".0", ".0", ".0", "-1.02068239345139e-11"});
        addCase("F of a negative charge", "magforce1=-2;magforce2=3;magforce3=0.5;magforceangle=30",
                "PushButton29", "magforce4", {"-1.5", "-1.5", "-1.5", "-1.50000000000442"});
        // Exponent notation is accepted as input. The answer, 9.6e-14, is far below the last
        // decimal place, so it survives only in the unrounded text.
        addCase("F of a particle", "magforce1=1.6e-19;magforce2=3e6;magforce3=0.2;magforceangle=90",
                "PushButton29", "magforce4", {".0", ".0", ".0", "9.6e-14"});
        // A radio button solves for its own quantity and writes into that input field: 1.5 / (3 *
        // 0.5 * sin 30º) = 2.
        addCase("Q", "magforce4=1.5;magforce2=3;magforce3=0.5;magforceangle=30", "RadioButton53",
                "magforce1", {"2.0", "2.0", "2.0", "1.99999999999411"});
        // With everything empty this is zero divided by zero, which gives the NAN text at any
        // rounding. A nonzero number over zero gives INF instead, as in the wire case with an
        // empty angle.
        addCase("Q all empty", "", "RadioButton53", "magforce1", all("NAN(000)"));
        addCase("V", "magforce4=0.05;magforce1=0.002;magforce3=0.5;magforceangle=60",
                "RadioButton54", "magforce2", {"57.735", "57.74", "57.7", "57.7350269188492"});
        addCase("B", "magforce4=2;magforce1=4;magforce2=5;magforceangle=45", "RadioButton55",
                "magforce3", {".141", ".14", ".1", "0.141421356236949"});
        addCase("theta", "magforce4=1.5;magforce1=2;magforce2=3;magforce3=0.5", "RadioButton62",
                "magforceangle", {"30.0", "30.0", "30.0", "29.9999999983861"});
        // 4 / (2 * 3 * 0.5) = 1.33 has no arcsine, so the answer is not a number.
        addCase("theta beyond one", "magforce4=4;magforce1=2;magforce2=3;magforce3=0.5",
                "RadioButton62", "magforceangle", all("NAN(000)"));

        // Force on a wire (factors 0.017453292 and 57.29578122)
        addCase("wire F", "wireforce1=2.5;wireforce2=1.2;wireforce3=0.35;wireforce4=37.5",
                "PushButton23", "wireforce5", {".639", ".64", ".6", "0.639199484217018"});
        // This group's degree factor has fewer digits, so the error shows by the eighth decimal:
        // -0.59999998, where the moving charge group is right to eleven places. Swapping the
        // factors between groups would break the unrounded texts.
        addCase("wire F negative", "wireforce1=-2;wireforce2=1.5;wireforce3=0.4;wireforce4=30",
                "PushButton23", "wireforce5", {"-.6", "-.6", "-.6", "-0.599999983789772"});
        addCase("wire B", "wireforce5=2;wireforce1=3;wireforce2=0.7;wireforce4=45", "RadioButton69",
                "wireforce3", {"1.347", "1.35", "1.3", "1.34687009091627"});
        addCase("wire L", "wireforce5=0.2;wireforce1=5;wireforce3=0.1;wireforce4=60",
                "RadioButton34", "wireforce2", {".462", ".46", ".5", "0.461880223670794"});
        // 180 * 0.017453292 falls short of pi by about 9.36e-8, so the sine is tiny but not zero
        // and the current is a large finite number, 1 / 9.36e-8.
        addCase("wire I at 180", "wireforce5=1;wireforce2=1;wireforce3=1;wireforce4=180",
                "RadioButton33", "wireforce1",
                {"10684925.823", "10684925.82", "10684925.8", "10684925.8234323"});
        // An empty angle is exactly zero degrees and so is its sine, which makes this a true
        // division by zero.
        addCase("wire I, angle empty", "wireforce5=1;wireforce2=1;wireforce3=1", "RadioButton33",
                "wireforce1", all("INF"));
        addCase("wire theta", "wireforce5=1.5;wireforce1=3;wireforce2=2;wireforce3=0.5",
                "RadioButton70", "wireforce4", {"30.0", "30.0", "30.0", "30.00000089374"});
        // A ratio of exactly one is still inside the arcsine's range. The answer is pi/2 times
        // 57.29578122, slightly over 90.
        addCase("wire theta of a ratio of one",
                "wireforce5=6;wireforce1=3;wireforce2=2;wireforce3=1", "RadioButton70",
                "wireforce4", {"90.0", "90.0", "90.0", "90.00000268122"});

        // Torque on a loop
        addCase("torque", "torque1=2.5;torque2=0.04;torque3=0.35;torque4=37.5", "PushButton37",
                "torque5", {".021", ".02", ".0", "0.0213066494739006"});
        // The unrounded value lies just above 0.05, so one decimal place gives .1 and not .0.
        addCase("torque at 150", "torque1=2;torque2=0.5;torque3=0.1;torque4=150", "PushButton37",
                "torque5", {".05", ".05", ".1", "0.0500000067542614"});
        addCase("torque negative", "torque1=-2;torque2=0.5;torque3=0.4;torque4=30", "PushButton37",
                "torque5", {"-.2", "-.2", "-.2", "-0.199999994596591"});
        addCase("torque I", "torque5=0.05;torque2=0.5;torque3=0.1;torque4=30", "RadioButton71",
                "torque1", {"2.0", "2.0", "2.0", "2.00000005403409"});
        addCase("torque A", "torque5=0.9;torque1=3;torque3=0.5;torque4=40", "RadioButton72",
                "torque2", {".933", ".93", ".9", "0.933434319252138"});
        // Tenths are rounded from the full value 0.34989, giving .3. Rounding the already rounded
        // .35 would give .4.
        addCase("torque B", "torque5=0.0213;torque1=2.5;torque2=0.04;torque4=37.5", "RadioButton73",
                "torque3", {".35", ".35", ".3", "0.349890770443844"});
        addCase("torque theta", "torque5=0.05;torque1=2;torque2=0.5;torque3=0.1", "RadioButton74",
                "torque4", {"30.0", "30.0", "30.0", "30.00000089374"});

        // Potential energy of a dipole
        const QString dipole = "magdipole1=2.5;magdipole2=0.4;magdipole3=1.5";
        addCase("U", dipole + ";magdipole4=60", "PushButton39", "magdipole5",
                {"-.75", "-.75", "-.7", "-0.74999999999558"});
        // The same energy as at 60º, -0.75, but the factor's error now falls on the other side.
        // One decimal place therefore gives -.8 here and -.7 there.
        addCase("U at 300", dipole + ";magdipole4=300", "PushButton39", "magdipole5",
                {"-.75", "-.75", "-.8", "-0.750000000022099"});
        // The energy formula negates its product, yet a zero result must read without a minus
        // sign.
        addCase("U all empty", "", "PushButton39", "magdipole5", {".0", ".0", ".0", "0"});
        addCase("dipole theta", dipole + ";magdipole5=-0.75", "RadioButton78", "magdipole4",
                {"60.0", "60.0", "60.0", "60.0000000064556"});
        // The expected values follow 180 - arccos(U / (I * A * B)) * 57.29577951. Here the ratio
        // is -1, and 180 less pi times that factor leaves 9.68e-9 instead of zero. With U at 2 the
        // arccosine is zero and the answer is exactly 180. Taking the arccosine of the negated
        // ratio directly would move these last digits.
        addCase("dipole theta of -2", "magdipole1=2;magdipole2=1;magdipole3=1;magdipole5=-2",
                "RadioButton78", "magdipole4", {".0", ".0", ".0", "9.68339008977637e-9"});
        addCase("dipole theta of 2", "magdipole1=2;magdipole2=1;magdipole3=1;magdipole5=2",
                "RadioButton78", "magdipole4", {"180.0", "180.0", "180.0", "180"});
        addCase("dipole theta of 0", "magdipole1=2;magdipole2=1;magdipole3=1;magdipole5=0",
                "RadioButton78", "magdipole4", {"90.0", "90.0", "90.0", "90.0000000048417"});
        addCase("dipole theta out of range", "magdipole1=1;magdipole2=1;magdipole3=1;magdipole5=3",
                "RadioButton78", "magdipole4", all("NAN(000)"));
        addCase("dipole I", "magdipole5=-0.75;magdipole2=0.4;magdipole3=1.5;magdipole4=60",
                "RadioButton75", "magdipole1", {"2.5", "2.5", "2.5", "2.50000000001473"});
        // 90 times the factor goes past pi/2 by about 5.1e-12, so the cosine is a tiny negative
        // number. The result is huge, finite and negative, not INF.
        addCase("dipole I at 90", "magdipole5=-1;magdipole2=1;magdipole3=1;magdipole4=90",
                "RadioButton75", "magdipole1",
                {"-195947340017.994", "-195947340017.99", "-195947340018.0", "-195947340017.994"});
        addCase("dipole A", "magdipole5=-0.75;magdipole1=2.5;magdipole3=1.5;magdipole4=60",
                "RadioButton76", "magdipole2", {".4", ".4", ".4", "0.400000000002357"});
        addCase("dipole B", "magdipole5=-0.75;magdipole1=2.5;magdipole2=0.4;magdipole4=60",
                "RadioButton77", "magdipole3", {"1.5", "1.5", "1.5", "1.50000000000884"});

        // Orbit radius
        const QString orbit = "magradius1=3.2;magradius2=4.5;magradius3=1.5;magradius4=0.7";
        addCase("r", orbit, "PushButton33", "magradius5",
                {"13.714", "13.71", "13.7", "13.7142857142857"});
        // The radius typed in is 13.71, not 13.714285, so the mass comes back as 13.71 * 1.5 * 0.7
        // / 4.5 = 3.199 instead of 3.2.
        addCase("m of r", orbit + ";magradius5=13.71", "RadioButton59", "magradius1",
                {"3.199", "3.2", "3.2", "3.199"});
        addCase("V of r", orbit + ";magradius5=13.71", "RadioButton60", "magradius2",
                {"4.499", "4.5", "4.5", "4.49859375"});
        // The radius is a factor of the numerator here, so leaving it empty gives plain zero. In
        // the next case the empty mass is the divisor, and the answer is INF.
        addCase("m with r empty", "magradius2=4.5;magradius3=1.5;magradius4=0.7", "RadioButton59",
                "magradius1", {".0", ".0", ".0", "0"});
        addCase("V with m empty", "magradius5=2;magradius3=1.5;magradius4=0.7", "RadioButton60",
                "magradius2", all("INF"));
        const QString proton = "magradius1=1.67e-27;magradius2=2e6;magradius4=0.5";
        addCase("r of a proton", proton + ";magradius3=1.6e-19", "PushButton33", "magradius5",
                {".042", ".04", ".0", "0.04175"});
        // Intermediate values near 1e-21 must not be treated as zero: 1.67e-27 * 2e6 / (0.04175 *
        // 0.5) gives back 1.6e-19.
        addCase("q of a proton", proton + ";magradius5=0.04175", "RadioButton61", "magradius3",
                {".0", ".0", ".0", "1.6e-19"});
        // The sign of the charge carries through, so the radius is negative.
        addCase("r of an electron",
                "magradius1=9.11e-31;magradius2=3e7;magradius3=-1.6e-19;magradius4=0.002",
                "PushButton33", "magradius5", {"-.085", "-.09", "-.1", "-0.08540625"});
        addCase("B of r", orbit + ";magradius5=13.7142857142857", "RadioButton67", "magradius4",
                {".7", ".7", ".7", "0.700000000000001"});

        // Magnetic flux (factors 0.017453292 and 57.29578122)
        addCase("flux", "magflux1=0.5;magflux2=2;magflux3=30", "PushButton31", "magflux4",
                {".866", ".87", ".9", "0.866025411583588"});
        addCase("flux at 120", "magflux1=2;magflux2=3;magflux3=120", "PushButton31", "magflux4",
                {"-3.0", "-3.0", "-3.0", "-2.99999967579544"});
        addCase("flux at 90", "magflux1=1;magflux2=1;magflux3=90", "PushButton31", "magflux4",
                {".0", ".0", ".0", "4.67948966855238e-8"});
        addCase("flux B", "magflux4=3;magflux2=2;magflux3=60", "RadioButton56", "magflux1",
                {"3.0", "3.0", "3.0", "2.99999983789773"});
        // With this group's factor the cosine of 90º is 4.68e-8, so dividing by it yields 213.7
        // from a flux of 0.00001.
        addCase("flux B at 90", "magflux4=0.00001;magflux2=1;magflux3=90", "RadioButton56",
                "magflux1", {"213.699", "213.7", "213.7", "213.698516468646"});
        addCase("flux B with A empty", "magflux4=3;magflux3=60", "RadioButton56", "magflux1",
                all("INF"));
        addCase("flux A", "magflux4=3;magflux1=2;magflux3=60", "RadioButton57", "magflux2",
                {"3.0", "3.0", "3.0", "2.99999983789773"});
        addCase("flux theta", "magflux4=1;magflux1=2;magflux2=1", "RadioButton58", "magflux3",
                {"60.0", "60.0", "60.0", "60.00000178748"});
        addCase("flux theta of -2", "magflux4=-2;magflux1=2;magflux2=1", "RadioButton58",
                "magflux3", {"180.0", "180.0", "180.0", "180.00000536244"});
        // Here the arccosine is taken directly, so a ratio of one gives exactly 0, and the excess
        // shows at the other end, as 180.00000536 for a ratio of -1. The dipole angle behaves the
        // opposite way.
        addCase("flux theta of full flux", "magflux4=2;magflux1=2;magflux2=1", "RadioButton58",
                "magflux3", {".0", ".0", ".0", "0"});
        addCase("flux theta beyond one", "magflux4=3;magflux1=2;magflux2=1", "RadioButton58",
                "magflux3", all("NAN(000)"));

        // Magnetic moment
        addCase("moment", "magneticmoment1=1.5;magneticmoment2=2", "PushButton15",
                "magneticmoment3", {"3.0", "3.0", "3.0", "3"});
        addCase("moment negative", "magneticmoment1=-1.5;magneticmoment2=2", "PushButton15",
                "magneticmoment3", {"-3.0", "-3.0", "-3.0", "-3"});
        addCase("moment all empty", "", "PushButton15", "magneticmoment3", {".0", ".0", ".0", "0"});
        addCase("current", "magneticmoment3=6;magneticmoment2=3", "RadioButton87",
                "magneticmoment1", {"2.0", "2.0", "2.0", "2"});
        addCase("current, no area", "magneticmoment3=6", "RadioButton87", "magneticmoment1",
                all("INF"));
        // The text xyz sits in the field being solved for, so it must neither disturb the result,
        // 6 / 2 = 3, nor survive it.
        addCase("area", "magneticmoment3=6;magneticmoment1=2;magneticmoment2=xyz", "RadioButton88",
                "magneticmoment2", {"3.0", "3.0", "3.0", "3"});
        addCase("area, nothing", "", "RadioButton88", "magneticmoment2", all("NAN(000)"));
    }
    void compute() { runCompute(w, kFields); }

    // The rounded text is what the next solve reads.
    void solvesReadTheRoundedText() {
        gPrecision = kit::Precision::Tenths;
        type(w, "magforce1=1.5;magforce2=2.5;magforce3=0.4;magforceangle=30.5");
        kit::press(w, "PushButton29");
        QCOMPARE(field("magforce4")->text(), QString(".8"));
        gPrecision = kit::Precision::None;
        // The charge is worked out from the displayed .8: 0.8 / (2.5 * 0.4 * sin 30.5º) = 1.576.
        // Had the page kept the full force, the original 1.5 would come back.
        kit::press(w, "RadioButton53");
        QCOMPARE(field("magforce1")->text(), QString("1.57623552893792"));
    }

    void noRoundingChoiceWritesNothing_data() {
        QTest::addColumn<QString>("button");
        // The 25 solving radio buttons and the seven Calculate buttons. The "?" buttons are left
        // out because they do not write a result.
        for (const char* b :
             {"RadioButton53", "RadioButton54", "RadioButton55", "RadioButton62", "PushButton29",
              "RadioButton33", "RadioButton34", "RadioButton69", "RadioButton70", "PushButton23",
              "RadioButton71", "RadioButton72", "RadioButton73", "RadioButton74", "PushButton37",
              "RadioButton75", "RadioButton76", "RadioButton77", "RadioButton78", "PushButton39",
              "RadioButton59", "RadioButton60", "RadioButton61", "RadioButton67", "PushButton33",
              "RadioButton56", "RadioButton57", "RadioButton58", "PushButton31",  "RadioButton87",
              "RadioButton88", "PushButton15"})
            QTest::newRow(b) << QString(b);
    }
    void noRoundingChoiceWritesNothing() {
        QFETCH(QString, button);
        for (const QString& f : kFields)
            field(f)->setText("0.5");
        // The precision is unset after the fields are filled and before the snapshot, so whatever
        // differs afterwards was changed by the button.
        gPrecision = kit::Precision::Unset;
        const QStringList before = snapshot(w, kFields);
        kit::press(w, button);
        // The empty name means no field is exempt: the target field has to keep its text as well.
        compareFieldsExcept(w, kFields, before, QString());
        // The cast gives null for the Calculate buttons, which have no checked state to test. A
        // radio button must end up unchecked even though it was pressed.
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
    }

    // ---- "?" ----

    void showFormula_data() {
        // Each row lists the texts to type, the "?" button, its number, a name, the heading, the
        // explanation, and the formula with the values filled in. The numbers there have at most
        // two decimals and keep a bare point, so 2 reads "2." where a computed field would read
        // 2.0.
        formulaColumns();
        // The force is the result field's text, whatever it holds.
        QTest::newRow("magnetic force")
            << "magforce1=1.5;magforce2=2.5;magforce3=0.4;magforceangle=30.5;magforce4=.761"
            << "formulapush17" << 17 << "magneticforce1"
            << "Magnetic Force"
            << "A charge moving perpindicular to a magnetic field and to a lesser extent, an at "
               "angle feels a force."
            << ".76 N = " + CR + QString::fromUtf8("(1.5 C)( 2.5 m/s)( .4 T)sin(30.5 º)");
        // Empty fields appear as a lone point, the result included, since this formula takes its
        // force from the result field.
        QTest::newRow("magnetic force, empty")
            << ""
            << "formulapush17" << 17 << "magneticforce1"
            << "Magnetic Force"
            << "A charge moving perpindicular to a magnetic field and to a lesser extent, an at "
               "angle feels a force."
            << ". N = " + CR + QString::fromUtf8("(. C)( . m/s)( . T)sin(. º)");
        // The others compute their result afresh.
        QTest::newRow("wire")
            << "wireforce1=2.5;wireforce2=1.2;wireforce3=0.35;wireforce4=37.5;wireforce5=9"
            << "formulapush18" << 18 << "magneticwireforce"
            << "Force on a Current Carrying Wire"
            << "The force felt by a wire in a magnetic field."
            << ".64 N = " + CR + QString::fromUtf8("(2.5 A)( 1.2 m)( .35 T)sin(37.5 º)");
        // The 9 typed into torque5 is a decoy. The line must show .02, worked out from the other
        // four fields.
        QTest::newRow("torque") << "torque1=2.5;torque2=0.04;torque3=0.35;torque4=37.5;torque5=9"
                                << "formulapush19" << 19 << "magnetictorque"
                                << "Torque on a Current Loop"
                                << "The torque on a current loop with a magnetic dipole moment."
                                << ".02 Nm = " + CR +
                                       QString::fromUtf8("(2.5 A)( .04 m²)( .35 T)sin(37.5 º)");
        // Shared by both dipole rows. This is expected text, so a change to its wording has to be
        // made together with the page's.
        const QString dipoleText =
            "When a magnetic dipole changes its angle to a magnetic field, work is done as "
            "expressed by this equation when current, area, magentic field stength and angle are "
            "known.";
        QTest::newRow("dipole") << "magdipole1=2.5;magdipole2=0.4;magdipole3=1.5;magdipole4=37.5"
                                << "formulapush20" << 20 << "magneticpotentialenergy"
                                << "Potential Energy from a Dipole" << dipoleText
                                << "-1.19 J = " + CR +
                                       QString::fromUtf8("(2.5 A)( .4 m²)( 1.5 T)cos(37.5 º)");
        // A negative factor keeps its sign.
        QTest::newRow("dipole, negative current")
            << "magdipole1=-2.5;magdipole2=0.4;magdipole3=1.5;magdipole4=37.5;magdipole5=4"
            << "formulapush20" << 20 << "magneticpotentialenergy"
            << "Potential Energy from a Dipole" << dipoleText
            << "1.19 J = " + CR + QString::fromUtf8("(-2.5 A)( .4 m²)( 1.5 T)cos(37.5 º)");
        // The leading space belongs to the expected text.
        const QString orbitText =
            " Used to calculate the circular orbit of a charged particle in a magnetic field.";
        QTest::newRow("orbit")
            << "magradius1=3.2;magradius2=4.5;magradius3=1.5;magradius4=0.7;magradius5=1"
            << "formulapush21" << 21 << "magneticradius5"
            << "Orbital Radius in a Magnetic Field" << orbitText
            << "13.71 m = " + CR + "(3.2 Kg)( 4.5 m/s) / (1.5 C)(.7 T)";
        // The mass, charge and field are too small for two decimals and show as a lone point, yet
        // the radius -.09 is right because it is computed from the full values and not from the
        // displayed ones.
        QTest::newRow("orbit of an electron")
            << "magradius1=9.11e-31;magradius2=3e7;magradius3=-1.6e-19;magradius4=0.002"
            << "formulapush21" << 21 << "magneticradius5"
            << "Orbital Radius in a Magnetic Field" << orbitText
            << "-.09 m = " + CR + "(. Kg)( 30000000. m/s) / (. C)(. T)";
        QTest::newRow("flux") << "magflux1=0.5;magflux2=2.25;magflux3=30.5;magflux4=7"
                              << "formulapush22" << 22 << "magneticflux2"
                              << "Magnetic Flux"
                              << "This equation calculates the magnitude of the flux going "
                                 "through a surface."
                              << QString::fromUtf8(".97 T-m² = ") + CR +
                                     QString::fromUtf8("(.5 T)( 2.25 m²)cos(30.5 º)");
        // Unlike the other groups, this line has no CR after the equals sign, and two spaces stand
        // before it.
        QTest::newRow("moment") << "magneticmoment1=1.5;magneticmoment2=2;magneticmoment3=9"
                                << "formulapush23" << 23 << "magneticmoment"
                                << "Magnetic Moment"
                                << "This equation calculates magnetic moment by taking the "
                                   "product of the current multiplied to the enclosed area."
                                << QString::fromUtf8("3. A-m²  = (1.5 A)( 2. m²)");
    }
    void showFormula() { runFormula(w, kFields); }
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header; without it the class's meta-object code would be missing at link time.
KELVARA_TEST_MAIN(TestMagnetism)
#include "tst_magnetism.moc"
