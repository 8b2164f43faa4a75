// The Optics page of Set Three, used by name as a user would: type into the
// fields, press a button, read the texts.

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

// Compared whole with the recorded message in criticalAngleWarns, so a change of wording or
// punctuation on the page fails that test.
const QString kCriticalMessage =
    QStringLiteral("The second index of refraction must be less than the first.");

// The page's 27 edit fields, formula by formula. snapshot and compareFieldsExcept both work
// through this list, so a field missing here could be changed by a wrong button without a test
// noticing. Names must match the object names on the page, since field looks them up by these
// strings.
const QStringList kFields{
    "snelle1",       "snelle2",
    "snelle3",       "snelledisplay",
    "mirror1",       "mirror2",
    "mirrordisplay", "ref1",
    "ref2",          "ref3",
    "ref4",          "ref5",
    "spectra1",      "spectra2",
    "spectra3",      "spectra4",
    "index1",        "index2",
    "indexdisplay",  "critical1",
    "critical2",     "criticaldisplay",
    "mag1",          "mag2",
    "magdisplay",    "pow1",
    "powdisplay",
};

using pagecases::Texts;

}  // namespace

// Builds a fresh Optics page for each test or data row, drives it by object name and checks the
// texts that result. Qt Test runs the private slots as tests and takes the rows of a test from the
// slot of the same name ending in _data; the helpers stay out of the slots section so that they
// are not run as tests. The usual path is to type the inputs, choose a rounding, take a snapshot,
// press one button, then check the target field and that the other fields kept their text.
class TestOptics : public QObject {
    Q_OBJECT

    kit::Window* w = nullptr;

    // Callers dereference the result at once, so the name has to be one of an existing line edit.
    QLineEdit* field(const QString& name) { return kit::find<QLineEdit>(w, name); }
    // Follows the focus chain from the named widget to the next one that the Tab key could reach,
    // passing over labels, group boxes and disabled or hidden controls. isVisibleTo(w) asks
    // whether a widget would show if w were shown, so the walk does not need the window on screen.
    // The chain is a ring: if nothing else qualifies, the walk comes back to the start and returns
    // it.
    QWidget* tabFrom(const QString& from) {
        QWidget* start = kit::find<QWidget>(w, from);
        QWidget* c = start->nextInFocusChain();
        while (c != start &&
               !((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(w)))
            c = c->nextInFocusChain();
        return c;
    }
    // Gives a null pointer when the stack has no page of that number, as findChild does when it
    // finds nothing.
    QWidget* page(int value) { return w->findChild<QWidget*>(kit::page("PagePanel1", value)); }

    // "name=text;name=text"; a pop-up menu takes the row number.
    void type(const QString& inputs) { pagecases::type(w, inputs); }
    // Take it after typing and before pressing, so that a later comparison shows only what the
    // press changed.
    QStringList snapshot() { return pagecases::snapshot(w, kFields); }
    // An empty name in except matches no entry of kFields, so passing QString() demands that no
    // field at all has changed.
    void compareFieldsExcept(const QStringList& before, const QString& except) {
        pagecases::compareFieldsExcept(w, kFields, before, except);
    }

    // The four texts of t run from three decimals through two and one to the unrounded value, as
    // in 19.471, 19.47, 19.5 and 19.4712206344451.
    static void addCase(const char* name, const QString& inputs, const QString& button,
                        const QString& target, const Texts& t) {
        // The pointers from qPrintable live only until the end of this statement, so the
        // conversion has to stay inside the call and cannot be kept in a variable first.
        pagecases::addCase(name, inputs, qPrintable(button), qPrintable(target), t);
    }

  private slots:
    // Runs once before the first test. From then on a test picks the rounding by assigning
    // gPrecision, with no need for a control on the page.
    void initTestCase() { kit::setPrecisionSource(&testPrecision); }

    // Runs before each test and each data row, so no text, precision or message carries over from
    // one row to the next.
    void init() {
        // Tests that set no precision of their own rely on this default; resultsReadBackRounded
        // expects three decimals because of it.
        gPrecision = kit::Precision::Thousandths;
        w = kelvaratest::makeSetHost();
        sets::three::buildOpticsPage(w);
        // Cleared after the page is built, so that messages() holds only what the test itself
        // brings about.
        kelvaratest::clearRecorded();
    }

    // Qt Test calls this after a failed check too, so the window is released even when a test
    // returns early. Deleting the window also deletes its child widgets.
    void cleanup() {
        delete w;
        w = nullptr;
    }

    // ---- form ----

    void formStartsAsDrawn() {
        // Only direct children are counted, which pins the flat layout: the group boxes are
        // siblings of the fields, not their parents. The 27 fields match 27 computing buttons, 19
        // radio buttons and 8 push buttons, one for each field; the other 8 push buttons are the
        // "?" buttons formulapush24 to formulapush31.
        QWidget* p5 = page(5);
        QCOMPARE(p5->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly).size(), 8);
        QCOMPARE(p5->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).size(), 19);
        QCOMPARE(p5->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 27);
        QCOMPARE(p5->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 25);
        QCOMPARE(p5->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(), 16);

        for (const QString& f : kFields) {
            QCOMPARE(field(f)->parentWidget(), p5);
            // index2 alone starts filled, with the speed of light. The compute cases that leave it
            // out of their inputs depend on this value.
            QCOMPARE(field(f)->text(), f == "index2" ? QString("3e8") : QString());
        }
        for (auto* r : p5->findChildren<QRadioButton*>())
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
        // Visibility is asked relative to the page, so the check holds whichever page of the stack
        // is current.
        for (auto* c : p5->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(c->isEnabled() && c->isVisibleTo(p5), qPrintable(c->objectName()));

        QCOMPARE(kit::text(w, "GroupBox67"), QString("Snelle's Law"));
        QCOMPARE(kit::text(w, "GroupBox68"), QString("Refraction at a double Surface"));
        QCOMPARE(kit::text(w, "RadioButton93"), QString::fromUtf8("λ:"));
        QCOMPARE(kit::text(w, "StaticText152"), QString::fromUtf8("\u00ba"));
        QCOMPARE(kit::text(w, "RadioButton182"), QString("v"));
        QCOMPARE(kit::find<QWidget>(w, "RadioButton186")->toolTip(),
                 QString("Image formed at distance s' in meters"));
        QVERIFY(kit::find<QWidget>(w, "RadioButton91")->toolTip().isEmpty());
        QCOMPARE(kit::find<QWidget>(w, "StaticText430")->toolTip(),
                 QString("Critical Angle in degrees"));
    }

    void fieldsLook() {
        // These are the fields with the look of a result. spectra4 belongs here although its name
        // lacks "display", because PushButton22 writes its outcome there.
        for (const char* name : {"snelledisplay", "mirrordisplay", "spectra4", "indexdisplay",
                                 "criticaldisplay", "magdisplay", "powdisplay"}) {
            QLineEdit* f = field(name);
            QCOMPARE(f->toolTip(), QString("This is the formula's result field"));
            QVERIFY2(f->font().bold(), name);
            QCOMPARE(f->palette().color(QPalette::Base), QColor("#e5e5e5"));
        }
        // The double surface's result and the speed of light are plain.
        QVERIFY(field("ref5")->toolTip().isEmpty());
        QVERIFY(!field("ref5")->font().bold());
        QCOMPARE(field("ref5")->palette().color(QPalette::Base), QColor("#e6e6e6"));
        QVERIFY(field("index2")->toolTip().isEmpty());
        QVERIFY(!field("index2")->font().bold());
        QCOMPARE(field("index2")->palette().color(QPalette::Base), QColor("#b3b3b3"));
        QCOMPARE(field("snelle1")->palette().color(QPalette::Base), QColor("#ffffff"));
        // pixelSize() gives -1 for a font sized in points, so this also requires that the size was
        // set in pixels.
        QCOMPARE(field("snelle1")->font().pixelSize(), 12);
        QCOMPARE(kit::find<QLabel>(w, "StaticText411")->font().pixelSize(), 11);
    }

    void placesInWindowCoordinates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("GroupBox30") << "GroupBox30" << QRect(745, 51, 200, 195);
        QTest::newRow("RadioButton181") << "RadioButton181" << QRect(548, 163, 51, 19);
        QTest::newRow("ref5") << "ref5" << QRect(610, 184, 80, 22);
        QTest::newRow("StaticText409") << "StaticText409" << QRect(571, 185, 14, 20);
        QTest::newRow("indexdisplay") << "indexdisplay" << QRect(186, 397, 80, 22);
        QTest::newRow("PushButton22") << "PushButton22" << QRect(821, 208, 80, 20);
        QTest::newRow("formulapush31") << "formulapush31" << QRect(906, 425, 30, 20);
        QTest::newRow("StaticText424") << "StaticText424" << QRect(565, 387, 24, 22);
    }
    // Uses a window of its own instead of w, because the expected rectangles hold only for a panel
    // placed as below. With the panel at 103, 42, the expected 186, 397 of indexdisplay lies 83 to
    // the right of and 355 below the panel's corner.
    void placesInWindowCoordinates() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        kit::Window frame("framelike", false);
        frame.setFormSize(968, 663);
        kit::build(frame.content(), {kit::pages("PagePanel1", 103, 42, 927, 438, 10)});
        sets::three::buildOpticsPage(&frame);
        QWidget* c = kit::find<QWidget>(&frame, name);
        // mapTo needs an ancestor as its target. It adds up the offsets of the parents in between,
        // so the place is checked in the window's coordinates and not in the page's.
        QCOMPARE(QRect(c->mapTo(frame.content(), QPoint(0, 0)), c->size()), place);
    }

    // The Line Spectra group comes after every other control of the page.
    void tabOrder() {
        // A stacked widget hides the pages that are not current. Without this step tabFrom would
        // find the controls of page 5 invisible to w and pass over them.
        kit::find<QStackedWidget>(w, "PagePanel1")->setCurrentIndex(5);
        QCOMPARE(tabFrom("snelledisplay"), field("mirror1"));
        QCOMPARE(tabFrom("mirrordisplay"), kit::find<QWidget>(w, "RadioButton175"));
        QCOMPARE(tabFrom("RadioButton175"), kit::find<QWidget>(w, "RadioButton176"));
        QCOMPARE(tabFrom("formulapush26"), field("index1"));
        QCOMPARE(tabFrom("powdisplay"), kit::find<QWidget>(w, "RadioButton182"));
        // formulapush31 is the "?" of the Power group; stepping from it to spectra1 shows that
        // Line Spectra follows the last of the other groups.
        QCOMPARE(tabFrom("formulapush31"), field("spectra1"));
        QCOMPARE(tabFrom("RadioButton91"), kit::find<QWidget>(w, "RadioButton92"));
        QCOMPARE(tabFrom("PushButton22"), kit::find<QWidget>(w, "formulapush27"));
    }

    // ---- computing ----

    void compute_data() {
        // addCase fills these columns, so their names, types and order have to agree with the rows
        // it adds and with the QFETCH lines in compute.
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");

        // Snell's law
        addCase("A2", "snelle1=1;snelle2=30;snelle3=1.5", "PushButton127", "snelledisplay",
                {"19.471", "19.47", "19.5", "19.4712206344451"});
        addCase("A2 negative angle", "snelle1=1;snelle2=-30;snelle3=1.5", "PushButton127",
                "snelledisplay", {"-19.471", "-19.47", "-19.5", "-19.4712206344451"});
        // The sine of 150 is 0.5 just as for 30, and the arcsine gives the angle between -90 and
        // 90, hence 19.471 again. The unrounded texts differ from the tenth decimal on because of
        // the conversion between degrees and radians.
        addCase("A2 principal angle", "snelle1=1;snelle2=150;snelle3=1.5", "PushButton127",
                "snelledisplay", {"19.471", "19.47", "19.5", "19.4712206347186"});
        // 1.5 * sin(60) / 1 is about 1.299, which is outside the domain of the arcsine, so the
        // result is not a number.
        addCase("A2 total reflection", "snelle1=1.5;snelle2=60;snelle3=1", "PushButton127",
                "snelledisplay", {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        // Empty fields count as 0. Here that makes 0 / 0, while a non-zero value over 0 gives INF,
        // as in the next "empty" case.
        addCase("A2 all empty", "", "PushButton127", "snelledisplay",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        // 1.5 * sin(19.471) / sin(30) falls just short of 1 because the typed angle was itself
        // rounded. The rounded texts hide this and still keep one decimal, "1.0"; only the full
        // text shows 0.999989108290205.
        addCase("N1", "snelle2=30;snelle3=1.5;snelledisplay=19.471", "RadioButton175", "snelle1",
                {"1.0", "1.0", "1.0", "0.999989108290205"});
        addCase("N1 with A1 empty", "snelle3=1.5;snelledisplay=19.471", "RadioButton175", "snelle1",
                {"INF", "INF", "INF", "INF"});
        addCase("N2", "snelle1=1;snelle2=30;snelledisplay=19.471", "RadioButton176", "snelle3",
                {"1.5", "1.5", "1.5", "1.50001633774264"});
        addCase("A1", "snelle1=1;snelle3=1.5;snelledisplay=19.471", "RadioButton177", "snelle2",
                {"30.0", "30.0", "30.0", "29.9996397042836"});
        addCase("A1 all empty", "", "RadioButton177", "snelle2",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});

        // Mirror equation
        addCase("f", "mirror1=3;mirror2=6", "PushButton129", "mirrordisplay",
                {"2.0", "2.0", "2.0", "2"});
        // The empty mirror2 counts as 0, and 4 * 0 / (4 + 0) is 0. A value below one is written
        // without its leading zero, hence ".0".
        addCase("f of s only", "mirror1=4", "PushButton129", "mirrordisplay",
                {".0", ".0", ".0", "0"});
        // The sign pins the form of the formula: the product -4 over the sum 0 gives minus
        // infinity, while 1 / (1/2 - 1/2) would give plus infinity.
        addCase("f zero divisor", "mirror1=2;mirror2=-2", "PushButton129", "mirrordisplay",
                {"-INF", "-INF", "-INF", "-INF"});
        addCase("s", "mirror2=2;mirrordisplay=1", "RadioButton184", "mirror1",
                {"2.0", "2.0", "2.0", "2"});
        // 0.5 * 1 / (0.5 - 1) is -1: an image distance shorter than the focal length gives a
        // negative s.
        addCase("s negative", "mirror2=0.5;mirrordisplay=1", "RadioButton184", "mirror1",
                {"-1.0", "-1.0", "-1.0", "-1"});
        addCase("s of thirds", "mirror2=4;mirrordisplay=1", "RadioButton184", "mirror1",
                {"1.333", "1.33", "1.3", "1.33333333333333"});
        addCase("s all empty", "", "RadioButton184", "mirror1",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("s'", "mirror1=3;mirrordisplay=2", "RadioButton186", "mirror2",
                {"6.0", "6.0", "6.0", "6"});

        // Refraction at a double surface: each button gives its own field back.
        const QString surface = "ref1=1;ref2=1.5;ref3=0.2;ref4=0.3;ref5=0.05";
        // r lies just below 0.05: tenths round it down.
        addCase("r", surface, "PushButton131", "ref5", {".05", ".05", ".0", "0.05"});
        addCase("N1 of surface", surface, "RadioButton178", "ref1", {"1.0", "1.0", "1.0", "1"});
        addCase("N2 of surface", surface, "RadioButton179", "ref2", {"1.5", "1.5", "1.5", "1.5"});
        addCase("s of surface", surface, "RadioButton180", "ref3", {".2", ".2", ".2", "0.2"});
        addCase("s' of surface", surface, "RadioButton181", "ref4", {".3", ".3", ".3", "0.3"});
        addCase("r of equal indices", "ref1=1.5;ref2=1.5;ref3=0.2;ref4=0.3", "PushButton131",
                "ref5", {".0", ".0", ".0", "0"});
        addCase("r all empty", "", "PushButton131", "ref5",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("N1 with s' empty", "ref2=1.5;ref3=0.2;ref5=0.05", "RadioButton178", "ref1",
                {"-INF", "-INF", "-INF", "-INF"});
        // With r = s' the terms 1/r and 1/s' cancel and the divisor is zero. The sign of the
        // infinity depends on how the formula is arranged, so a rewrite that is equal in algebra
        // can still fail here.
        addCase("N2 with r = s'", "ref1=1;ref3=0.2;ref4=0.3;ref5=0.3", "RadioButton179", "ref2",
                {"-INF", "-INF", "-INF", "-INF"});

        // Line spectra
        addCase("d", "spectra1=1;spectra2=0.5;spectra3=30", "PushButton22", "spectra4",
                {"1.0", "1.0", "1.0", "1.00000000103628"});
        // 5.89e-7 / sin(20) is about 1.72e-6, which vanishes at three decimals or fewer; only the
        // unrounded text shows it, in exponent form.
        addCase("d of a wavelength", "spectra1=1;spectra2=5.89e-7;spectra3=20", "PushButton22",
                "spectra4", {".0", ".0", ".0", "1.72212079358329e-6"});
        addCase("d with A empty", "spectra1=1;spectra2=0.5", "PushButton22", "spectra4",
                {"INF", "INF", "INF", "INF"});
        addCase("n", "spectra2=0.5;spectra3=30;spectra4=2", "RadioButton91", "spectra1",
                {"2.0", "2.0", "2.0", "1.99999999792743"});
        addCase("lambda", "spectra1=2;spectra3=30;spectra4=2", "RadioButton93", "spectra2",
                {".5", ".5", ".5", "0.499999999481858"});
        addCase("A", "spectra1=1;spectra2=0.5;spectra4=1", "RadioButton92", "spectra3",
                {"30.0", "30.0", "30.0", "30.000000035038"});
        addCase("A negative", "spectra1=-1;spectra2=0.5;spectra4=1", "RadioButton92", "spectra3",
                {"-30.0", "-30.0", "-30.0", "-30.000000035038"});
        // 1 * 1 / 1 has an arcsine of 90 degrees. The digits after 90.0000001 come from the factor
        // that turns radians into degrees in this group. The critical angle of equal indices gives
        // a plain 90, so the two groups do not share one conversion, and merging them would change
        // these texts.
        addCase("A right", "spectra1=1;spectra2=1;spectra4=1", "RadioButton92", "spectra3",
                {"90.0", "90.0", "90.0", "90.000000105114"});
        addCase("A beyond one", "spectra1=2;spectra2=1;spectra4=1", "RadioButton92", "spectra3",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});

        // Index of refraction
        addCase("N", "index1=2e8", "PushButton133", "indexdisplay", {"1.5", "1.5", "1.5", "1.5"});
        addCase("N of thirds", "index1=2.25e8", "PushButton133", "indexdisplay",
                {"1.333", "1.33", "1.3", "1.33333333333333"});
        // With no inputs typed, index2 still holds its initial 3e8, so this is 3e8 / 0 and gives
        // INF, not NAN.
        addCase("N with v empty", "", "PushButton133", "indexdisplay",
                {"INF", "INF", "INF", "INF"});
        addCase("c", "index1=2e8;indexdisplay=1.5", "RadioButton187", "index2",
                {"300000000.0", "300000000.0", "300000000.0", "300000000"});
        addCase("v", "indexdisplay=1.5", "RadioButton182", "index1",
                {"200000000.0", "200000000.0", "200000000.0", "200000000"});
        addCase("v with N empty", "", "RadioButton182", "index1", {"INF", "INF", "INF", "INF"});
        // "index2=" empties the field that starts with 3e8; only then does the division become 0 /
        // 0.
        addCase("v with c and N empty", "index2=", "RadioButton182", "index1",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});

        // Critical angle
        addCase("critical A", "critical1=1.5;critical2=1", "PushButton135", "criticaldisplay",
                {"41.81", "41.81", "41.8", "41.8103148957786"});
        // The ratio is exactly 1, the last value the arcsine accepts. compute also requires that
        // no message appears, so equal indices must not warn.
        addCase("critical A of equal indices", "critical1=1.33;critical2=1.33", "PushButton135",
                "criticaldisplay", {"90.0", "90.0", "90.0", "90"});
        addCase("critical N1", "critical2=1;criticaldisplay=30", "RadioButton194", "critical1",
                {"2.0", "2.0", "2.0", "2"});
        addCase("critical N1 with A empty", "critical2=1", "RadioButton194", "critical1",
                {"INF", "INF", "INF", "INF"});
        addCase("critical N2", "critical1=2;criticaldisplay=30", "RadioButton196", "critical2",
                {"1.0", "1.0", "1.0", "1"});
        // 1 * sin(0) is 0: the empty angle is a factor here, whereas for N1 it is in the divisor
        // and gives INF.
        addCase("critical N2 with A empty", "critical1=1;critical2=1", "RadioButton196",
                "critical2", {".0", ".0", ".0", "0"});

        // Magnification and power
        addCase("M", "mag1=2;mag2=4", "PushButton137", "magdisplay", {".5", ".5", ".5", "0.5"});
        addCase("M quarters", "mag1=3;mag2=4", "PushButton137", "magdisplay",
                {".75", ".75", ".8", "0.75"});
        addCase("M with y' empty", "mag1=3", "PushButton137", "magdisplay",
                {"INF", "INF", "INF", "INF"});
        addCase("y", "mag2=4;magdisplay=0.5", "RadioButton188", "mag1", {"2.0", "2.0", "2.0", "2"});
        addCase("y with M empty", "mag2=4", "RadioButton188", "mag1", {".0", ".0", ".0", "0"});
        addCase("y'", "mag1=2;magdisplay=0.5", "RadioButton190", "mag2",
                {"4.0", "4.0", "4.0", "4"});
        addCase("P", "pow1=0.5", "PushButton139", "powdisplay", {"2.0", "2.0", "2.0", "2"});
        addCase("P of thirds", "pow1=3", "PushButton139", "powdisplay",
                {".333", ".33", ".3", "0.333333333333333"});
        addCase("P with f empty", "", "PushButton139", "powdisplay", {"INF", "INF", "INF", "INF"});
        addCase("f of P", "powdisplay=0.25", "RadioButton191", "pow1", {"4.0", "4.0", "4.0", "4"});
        // Only the leading number of the text counts: "2abc" is read as 2, and 1 / 2 is .5.
        addCase("f of P text", "powdisplay=2abc", "RadioButton191", "pow1",
                {".5", ".5", ".5", "0.5"});
    }

    void compute() {
        QFETCH(QString, inputs);
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(int, precision);
        QFETCH(QString, expected);

        type(inputs);
        gPrecision = static_cast<kit::Precision>(precision);
        // Taken after the inputs are typed, so that they are part of the expected state and a
        // button that alters one of its own inputs is caught.
        const QStringList before = snapshot();

        kit::press(w, button);

        QCOMPARE(field(target)->text(), expected);
        compareFieldsExcept(before, target);
        // The radio buttons work as push buttons and must not stay checked after a press. For a
        // real push button the cast gives null and the check is skipped.
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
        // Results such as NAN(000) and INF are written to the field without a message.
        QVERIFY(kelvaratest::messages().isEmpty());
        // The "?" buttons store their formula number in this property, and computing must leave it
        // alone. A property that was never set also reads as 0.
        QCOMPARE(w->property("abcdefg").toInt(), 0);
    }

    // A result read back is its rounded text, not the full-precision value.
    void resultsReadBackRounded() {
        // f is 1 * 2 / 3, written as .667. Solving back for s from that text gives 2 * .667 / (2 -
        // .667), about 1.00075, hence 1.001; an f kept at full precision would give 1.0.
        type("mirror1=1;mirror2=2");
        kit::press(w, "PushButton129");
        QCOMPARE(field("mirrordisplay")->text(), QString(".667"));
        kit::press(w, "RadioButton184");
        QCOMPARE(field("mirror1")->text(), QString("1.001"));

        // 1 / 3 is written as .333, and 1 / .333 is 3.003 to three decimals.
        type("pow1=3");
        kit::press(w, "PushButton139");
        kit::press(w, "RadioButton191");
        QCOMPARE(field("pow1")->text(), QString("3.003"));
    }

    // One row for each computing button. A new button has to be added here by hand, as the list is
    // not drawn from the page.
    void noRoundingChoiceWritesNothing_data() {
        QTest::addColumn<QString>("button");
        for (const char* b :
             {"RadioButton175", "RadioButton176", "RadioButton177", "PushButton127",
              "RadioButton184", "RadioButton186", "PushButton129",  "RadioButton178",
              "RadioButton179", "RadioButton180", "RadioButton181", "PushButton131",
              "RadioButton91",  "RadioButton93",  "RadioButton92",  "PushButton22",
              "RadioButton182", "RadioButton187", "PushButton133",  "RadioButton194",
              "RadioButton196", "PushButton135",  "RadioButton188", "RadioButton190",
              "PushButton137",  "RadioButton191", "PushButton139"})
            QTest::newRow(b) << QString(b);
    }
    void noRoundingChoiceWritesNothing() {
        QFETCH(QString, button);
        // Filling all fields means that an erased text shows up as well as a written one. "7" has
        // no decimal part, so even a rounded result of seven, "7.0", would differ from it.
        for (const QString& f : kFields)
            field(f)->setText("7");
        gPrecision = kit::Precision::Unset;
        const QStringList before = snapshot();
        kit::press(w, button);
        compareFieldsExcept(before, QString());
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
    }

    // The message warns and the angle is written all the same; equal indices pass.
    void criticalAngleWarns_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<int>("precision");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<QString>("expected");
        const int thousandths = static_cast<int>(kit::Precision::Thousandths);
        QTest::newRow("second above first")
            << "critical1=1;critical2=1.5" << thousandths << true << "NAN(000)";
        // The warning compares the indices themselves, and -1 is not below -2. The ratio is still
        // 0.5, so a valid angle of 30 is written beside the warning.
        QTest::newRow("negative indices")
            << "critical1=-2;critical2=-1" << thousandths << true << "30.0";
        // The empty first index counts as 0, which puts 1 above it and also makes the ratio
        // infinite, so the angle is not a number.
        QTest::newRow("no first index") << "critical2=1" << thousandths << true << "NAN(000)";
        QTest::newRow("equal") << "critical1=1.33;critical2=1.33" << thousandths << false << "90.0";
        // The warning does not depend on the rounding choice, but writing does: the typed 5 has to
        // remain.
        QTest::newRow("no rounding choice")
            << "critical1=1;critical2=1.5;criticaldisplay=5"
            << static_cast<int>(kit::Precision::Unset) << true << "5";
    }
    void criticalAngleWarns() {
        QFETCH(QString, inputs);
        QFETCH(int, precision);
        QFETCH(bool, warns);
        QFETCH(QString, expected);
        type(inputs);
        gPrecision = static_cast<kit::Precision>(precision);
        kit::press(w, "PushButton135");
        // Comparing whole lists also requires that the message appears exactly once.
        QCOMPARE(kelvaratest::messages(), warns ? QStringList{kCriticalMessage} : QStringList{});
        QCOMPARE(field("criticaldisplay")->text(), expected);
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

        // The typed 77 must not appear in the text: the angle is worked out anew from the three
        // inputs, giving 19.471.
        QTest::newRow("Snell's law")
            << "snelle1=1;snelle2=30;snelle3=1.5;snelledisplay=77"
            << "formulapush24" << 24 << "snellslaw"
            << "Snell's Law"
            << "This law describes the relationship between the index of refraction and the "
               "angles made."
            << QString::fromUtf8("19.471º = asin(1.0º*sin(30.0º/1.5)");
        QTest::newRow("Snell's law empty")
            << ""
            << "formulapush24" << 24 << "snellslaw"
            << "Snell's Law"
            << "This law describes the relationship between the index of refraction and the "
               "angles made."
            << QString::fromUtf8("NAN(000)º = asin(.0º*sin(.0º/.0)");
        // Unlike Snell's law, f is read from its field and not computed. It is empty here and
        // shows as .0; the next row types 6 and gets 6.0.
        QTest::newRow("mirror equation")
            << "mirror1=10;mirror2=15"
            << "formulapush25" << 25 << "mirrorequation"
            << "The Mirror Equation"
            << "This law describes the relationship of where the images are and the focal "
               "length."
            << "1/10.0 m +1/15.0 m = 1/.0 m";
        QTest::newRow("mirror equation with f")
            << "mirror1=10;mirror2=15;mirrordisplay=6"
            << "formulapush25" << 25 << "mirrorequation"
            << "The Mirror Equation"
            << "This law describes the relationship of where the images are and the focal "
               "length."
            << "1/10.0 m +1/15.0 m = 1/6.0 m";
        QTest::newRow("double surface")
            << "ref1=1;ref2=1.5;ref3=0.2;ref4=0.3;ref5=0.05"
            << "formulapush26" << 26 << "doublerefraction"
            << "Refraction at a double Surface"
            << "The equation shows the relationship between the index of refractions, the "
               "positions of the images formed and the curvature (r) of the surface."
            << "1.0/.2m +1.5/.3m = (1.5- 1.0)/(.05 m";
        // The typed 9 is ignored and d is worked out from the inputs. This text uses exponent form
        // throughout, so 1 appears as 1.e+0 and 20 as 2.e+1.
        QTest::newRow("line spectra")
            << "spectra1=1;spectra2=5.89e-7;spectra3=20;spectra4=9"
            << "formulapush27" << 27 << "opticslinespectra"
            << "Line Spectra"
            << "When a chemical element is burned and the light is passed through a diffraction "
               "grating, spectral lines are formed where d is the distance between diffraction "
               "gratings,  Aº is the angle between the lines and n refers to the spectral line "
               "number."
            << QString::fromUtf8("1.72e-6 m = (1.e+0)(5.89e-7 m) /  sin( 2.e+1º)");
        // The typed 2e8 goes into the quotient: 2e8 / 2.25e8 is about .889, shown as .89.
        QTest::newRow("index of refraction")
            << "index1=2.25e8;index2=2e8"
            << "formulapush28" << 28 << "indexofrefraction"
            << "Index of Refraction"
            << "This equation finds the index of refraction when the velocity of light is known "
               "when going through a medium."
            << "3e8 m/s /225000000.0m = .89";
        QTest::newRow("critical angle")
            << "critical1=1.5;critical2=1"
            << "formulapush29" << 29 << "criticalangle"
            << "Critical Angle"
            << "This equation helps find the angle for total internal reflection."
            << QString::fromUtf8("41.81º = asin(1.0/1.5)");
        // Pressing "?" with the second index above the first gives NAN(000) but no message; the
        // warning belongs to PushButton135.
        QTest::newRow("critical angle beyond one")
            << "critical1=1;critical2=1.5"
            << "formulapush29" << 29 << "criticalangle"
            << "Critical Angle"
            << "This equation helps find the angle for total internal reflection."
            << QString::fromUtf8("NAN(000)º = asin(1.5/1.0)");
        QTest::newRow("magnification")
            << "mag1=3;mag2=7;magdisplay=2"
            << "formulapush30" << 30 << "magnification"
            << "Magnification"
            << "This equation shows the relationship of magnification between y and y' in "
               "meters."
            << "2.0=2.0";
        // The typed 9 plays no part, since 1 / .5 is computed afresh.
        QTest::newRow("power") << "pow1=0.5;powdisplay=9"
                               << "formulapush31" << 31 << "powerofsomething"
                               << "Power"
                               << "This equation finds the power from the focal length."
                               << "2.0= 1/.5m";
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
        // The numerical form keeps its own masks whatever the rounding choice.
        gPrecision = kit::Precision::Hundredths;
        auto* panel = kit::find<QStackedWidget>(w, "PagePanel2");
        // Set beforehand so that the check after the press starts from a known page and shows that
        // "?" leaves the panel there.
        panel->setCurrentIndex(0);
        const QStringList before = snapshot();

        kit::press(w, button);

        QCOMPARE(w->property("abcdefg").toInt(), number);
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(), picture);
        QCOMPARE(kit::text(w, "formulanamedisplay"), name);
        QCOMPARE(kit::text(w, "formuladescription"), description);
        QCOMPARE(kit::text(w, "numericaldiscription"), numerical);
        QCOMPARE(panel->currentIndex(), 0);
        // The results worked out for the text must stay in the text and not be written back into
        // the page's fields.
        compareFieldsExcept(before, QString());
        QVERIFY(kelvaratest::messages().isEmpty());
    }
};

// The class is defined in this source file, so the moc output has to be included below it; it
// carries the meta-object through which Qt Test finds the slots.
KELVARA_TEST_MAIN(TestOptics)
#include "tst_optics.moc"
