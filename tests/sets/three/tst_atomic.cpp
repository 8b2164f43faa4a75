// The Atomic page of Set Three, used by name as a user would: type into the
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

// The page's 23 text fields, in the order that snapshot() reads them and compareFieldsExcept()
// compares them. formStartsAsDrawn() checks that the page holds exactly 23, so a field added to
// the page has to be added here too, or the "no other field changed" checks would pass it by.
const QStringList kFields{
    "aradius1",     "aradius2",      "aradius3",      "decay1",        "decay2",
    "decay3",       "decay4",        "bohrradius1",   "bohrradius2",   "bohrradius3",
    "bohrradius4",  "bohrvelocity1", "bohrvelocity2", "bohrvelocity3", "bohrvelocity4",
    "bohrenergy1",  "bohrenergy2",   "bohrenergy3",   "bohrenergy4",   "interatomic1",
    "interatomic2", "interatomic3",  "interatomic4",
};

using pagecases::Texts;

}  // namespace

// Each test runs against a newly built page: init() makes the host and the page, the test types
// into fields and presses a button through the kit helpers, and cleanup() deletes the host. Tests
// with a _data partner repeat this for each row, so no row sees text left by another. The rounding
// choice does not come from a control here but from gPrecision, which a test sets before it
// presses.
class TestAtomic : public QObject {
    Q_OBJECT

    kit::Window* w = nullptr;

    QLineEdit* field(const QString& name) { return kit::find<QLineEdit>(w, name); }
    // Finds a page of PagePanel1 by the object name that kit::page makes for the number. The
    // result is null if there is no such page, and callers use it unchecked.
    QWidget* page(int value) { return w->findChild<QWidget*>(kit::page("PagePanel1", value)); }
    // Finds the control that Tab would reach from the named one, without sending key events. It
    // follows the focus chain past anything that does not take Tab focus, is disabled, or is
    // hidden relative to w. If nothing else qualifies, the walk comes full circle and returns the
    // starting control, which ends the loop.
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
    // Returns "name=text" entries in kFields order. Take it after typing and before pressing, so
    // that only changes made by the button show up as differences.
    QStringList snapshot() { return pagecases::snapshot(w, kFields); }
    // Compares entry by entry with an earlier snapshot() and skips the field named by `except`; an
    // empty name skips nothing. A failing QCOMPARE returns only from the helper that holds it, so
    // the calling test records the failure but still runs its remaining checks.
    void compareFieldsExcept(const QStringList& before, const QString& except) {
        pagecases::compareFieldsExcept(w, kFields, before, except);
    }

    // The pointers from qPrintable() last only until the end of this statement. That is enough,
    // because pagecases::addCase copies them into QStrings as it adds its four rows, one for each
    // rounding choice.
    static void addCase(const char* name, const QString& inputs, const QString& button,
                        const QString& target, const Texts& t) {
        pagecases::addCase(name, inputs, qPrintable(button), qPrintable(target), t);
    }

  private slots:
    // Hands over the function rather than a value, so one call before the first test is enough:
    // testPrecision() reads gPrecision each time it is called and returns whatever the running
    // test has set.
    void initTestCase() { kit::setPrecisionSource(&testPrecision); }

    // Qt Test runs this before each test function and again before each data row. Rebuilding
    // brings back the preset constants that a solve-for case may have overwritten. The record is
    // cleared last, so anything recorded while the page was being built cannot fail a later check
    // for no messages.
    void init() {
        gPrecision = kit::Precision::Thousandths;
        w = kelvaratest::makeSetHost();
        sets::three::buildAtomicPage(w);
        kelvaratest::clearRecorded();
    }

    // Runs after failed tests as well, so a check that returns early does not leak the host.
    // Deleting the host also deletes the page's controls, its children.
    void cleanup() {
        delete w;
        w = nullptr;
    }

    // ---- form ----

    void formStartsAsDrawn() {
        QWidget* p9 = page(9);
        // Only direct children are counted for the boxes, radio buttons, labels and push buttons.
        // The text fields are counted at any depth, because bohrradius3 sits inside GroupBox25 and
        // a direct count would miss it.
        QCOMPARE(p9->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly).size(), 6);
        QCOMPARE(p9->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).size(), 17);
        QCOMPARE(p9->findChildren<QLineEdit*>().size(), 23);
        QCOMPARE(p9->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 22);
        // Six of these compute a result and six are the "?" buttons, formulapush45 to
        // formulapush50.
        QCOMPARE(p9->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(), 12);
        for (const QString& f : kFields) {
            const QString preset = f == "aradius1"                            ? "1.2e-15"
                                   : f == "bohrradius3" || f == "bohrenergy3" ? "1.6022e-19"
                                                                              : "";
            // The name is put on both sides so that a failure message tells which field of the
            // loop was wrong.
            QCOMPARE(f + "=" + field(f)->text(), f + "=" + preset);
            QCOMPARE(field(f)->parentWidget(),
                     f == "bohrradius3" ? kit::find<QWidget>(w, "GroupBox25") : p9);
        }
        for (auto* r : p9->findChildren<QRadioButton*>())
            QVERIFY(!r->isChecked());
        // isVisibleTo(p9) asks whether the control would show if the page did, so the check holds
        // although the page is never put on screen.
        for (auto* c : p9->findChildren<QWidget*>())
            QVERIFY2(c->isEnabled() && c->isVisibleTo(p9), qPrintable(c->objectName()));
        for (const char* name : {"aradius1", "bohrenergy3"})
            QCOMPARE(field(name)->palette().color(QPalette::Base), QColor("#cccccc"));
        for (const char* name : {"aradius3", "decay4", "bohrradius4", "bohrvelocity4",
                                 "bohrenergy4", "interatomic4"}) {
            QCOMPARE(field(name)->palette().color(QPalette::Base), QColor("#e5e5e5"));
            QCOMPARE(field(name)->toolTip(), QString("This is the formula's result field"));
        }
        QCOMPARE(kit::text(w, "RadioButton24"), QString("ao"));
        QCOMPARE(kit::text(w, "StaticText63"), QString("dec/s"));
        // This is U+00BA, the ordinal sign, and not the degree sign U+00B0. The two look alike but
        // do not compare equal.
        QCOMPARE(kit::text(w, "StaticText149"), QString::fromUtf8("\u00ba"));
        // The velocity's mass is in electron volts, as its formula takes it.
        QCOMPARE(kit::text(w, "StaticText42"), QString("eV"));
        QCOMPARE(kit::find<QWidget>(w, "RadioButton20")->toolTip(),
                 QString("Mass in electron volts"));
        QCOMPARE(kit::find<QWidget>(w, "RadioButton16")->toolTip(),
                 QString("Nuclear radius constant in meters"));
        QCOMPARE(kit::find<QWidget>(w, "StaticText71")->toolTip(),
                 QString("Nuclear radius in meters"));
    }

    void placesInWindowCoordinates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("RadioButton16") << "RadioButton16" << QRect(127, 82, 44, 18);
        QTest::newRow("StaticText71") << "StaticText71" << QRect(144, 175, 18, 21);
        QTest::newRow("RadioButton82") << "RadioButton82" << QRect(339, 148, 37, 19);
        QTest::newRow("StaticText63") << "StaticText63" << QRect(477, 146, 36, 19);
        QTest::newRow("StaticText47") << "StaticText47" << QRect(685, 175, 40, 19);
        QTest::newRow("bohrvelocity3") << "bohrvelocity3" << QRect(808, 144, 80, 22);
        QTest::newRow("bohrenergy3") << "bohrenergy3" << QRect(178, 349, 80, 22);
        QTest::newRow("formulapush50") << "formulapush50" << QRect(474, 412, 30, 20);
    }
    // Builds its own frame, because these places depend on where the page panel sits in the
    // window. PagePanel1 is created before the page is built into it. mapTo() adds up the offsets
    // of all parents up to the frame's content, so a control inside a group box is measured from
    // the same origin as the others. The frame is a local, so it is destroyed even when a check
    // returns early.
    void placesInWindowCoordinates() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        kit::Window frame("framelike", false);
        frame.setFormSize(968, 663);
        kit::build(frame.content(), {kit::pages("PagePanel1", 103, 42, 927, 438, 10)});
        sets::three::buildAtomicPage(&frame);
        QWidget* c = kit::find<QWidget>(&frame, name);
        QCOMPARE(QRect(c->mapTo(frame.content(), QPoint(0, 0)), c->size()), place);
    }

    // The buttons come before the fields.
    void tabOrder() {
        // A stacked widget hides the pages that are not current, and tabFrom() skips hidden
        // controls, so page 9 has to be current before the walk.
        kit::find<QStackedWidget>(w, "PagePanel1")->setCurrentIndex(9);
        // bohrradius3 comes ahead of the other fields, right after the last "?" button. That is
        // why Tab goes from bohrradius2 straight to bohrradius4 below.
        QCOMPARE(tabFrom("formulapush50"), field("bohrradius3"));
        QCOMPARE(tabFrom("bohrradius3"), field("aradius1"));
        QCOMPARE(tabFrom("bohrradius2"), field("bohrradius4"));
        QCOMPARE(tabFrom("bohrenergy4"), field("interatomic1"));
    }

    // ---- computing ----

    void compute_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");

        // Nuclear radius
        addCase("R", "aradius2=27", "PushButton2", "aradius3",
                {"3.6e-15", "3.6e-15", "3.6e-15", "3.6e-15"});
        // -8 has the real cube root -2, but the expected result is not a number: a negative mass
        // number gives no radius.
        addCase("R of negative A", "aradius2=-8", "PushButton2", "aradius3",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        // Uses the preset constant 1.2e-15: (3.6e-15 / 1.2e-15)^3 = 3^3 = 27. The three rounding
        // choices write a mantissa and exponent, 2.7e1, while no rounding writes the plain 27.
        addCase("A", "aradius3=3.6e-15", "RadioButton18", "aradius2",
                {"2.7e1", "2.7e1", "2.7e1", "27"});
        // An empty field counts as zero, so the division by r0 gives infinity. It is written into
        // the result field as text, with no message.
        addCase("A with r0 empty", "aradius1=;aradius3=3.6e-15", "RadioButton18", "aradius2",
                {"INF", "INF", "INF", "INF"});
        addCase("r0", "aradius2=27;aradius3=3.6e-15", "RadioButton16", "aradius1",
                {"1.2e-15", "1.2e-15", "1.2e-15", "1.2e-15"});
        addCase("r0 with A empty", "aradius3=3.6e-15", "RadioButton16", "aradius1",
                {"INF", "INF", "INF", "INF"});

        // Radioactive decay
        addCase("Q", "decay1=100;decay2=2;decay3=0.5", "PushButton13", "decay4",
                {"3.679e1", "3.68e1", "3.7e1", "36.7879441171442"});
        // The empty decay constant makes the exponent zero, and 100 * exp(0) leaves the full 100.
        addCase("Q without decay", "decay1=100;decay2=2", "PushButton13", "decay4",
                {"1.0e2", "1.0e2", "1.0e2", "100"});
        // ln(100 / 50) / 0.1 = 0.693147 / 0.1 = 6.93147. The lambda and Qo cases below run the
        // same numbers backwards.
        addCase("t", "decay1=100;decay3=0.1;decay4=50", "RadioButton86", "decay2",
                {"6.931e0", "6.93e0", "6.9e0", "6.93147180559945"});
        // ln(50 / 50) is 0. A rounded zero is written without a digit before the point, as .0e0.
        addCase("t of equal quantities", "decay1=50;decay3=0.1;decay4=50", "RadioButton86",
                "decay2", {".0e0", ".0e0", ".0e0", "0"});
        // The empty Qo makes the ratio Qo / Q zero, and its logarithm is minus infinity.
        addCase("t with Qo empty", "decay3=0.1;decay4=50", "RadioButton86", "decay2",
                {"-INF", "-INF", "-INF", "-INF"});
        addCase("lambda", "decay1=100;decay2=6.931471805599453;decay4=50", "RadioButton82",
                "decay3", {"1.0e-1", "1.0e-1", "1.0e-1", "0.1"});
        addCase("Qo", "decay2=6.931471805599453;decay3=0.1;decay4=50", "RadioButton85", "decay1",
                {"1.0e2", "1.0e2", "1.0e2", "100"});

        // Bohr orbital radius, the mass in eV: hydrogen's first orbit.
        const QString hydrogen = "bohrradius1=1;bohrradius2=511000";
        addCase("r", hydrogen, "PushButton10", "bohrradius4",
                {"5.289e-11", "5.29e-11", "5.3e-11", "5.289149775e-11"});
        // The typed radius is slightly below the computed 5.289149775e-11, so n = sqrt(5.289 /
        // 5.289149775) = 0.9999858. The unrounded text keeps 15 significant digits, which would
        // expose a small change to a constant that the rounded texts hide.
        addCase("n of r", "bohrradius2=511000;bohrradius4=5.289e-11", "RadioButton51",
                "bohrradius1", {"1.0e0", "1.0e0", "1.0e0", "0.999985841196913"});
        // Thousandths would give 5.110e5, but trailing zeros are dropped down to one decimal,
        // hence 5.11e5 here and 1.0e0 in the case above.
        addCase("m of r", "bohrradius1=1;bohrradius4=5.289e-11", "RadioButton23", "bohrradius2",
                {"5.11e5", "5.11e5", "5.1e5", "511014.470604084"});
        // The charge goes with the inverse of the radius to the first power: 1.6022e-19 *
        // 5.289149775 / 5.289 = 1.602245e-19.
        addCase("e of r", hydrogen + ";bohrradius4=5.289e-11", "RadioButton19", "bohrradius3",
                {"1.602e-19", "1.6e-19", "1.6e-19", "1.60224537143222e-19"});
        // The empty mass is a zero divisor, so the radius is infinite.
        addCase("r with m empty", "bohrradius1=1", "PushButton10", "bohrradius4",
                {"INF", "INF", "INF", "INF"});
        // The empty radius is a zero under the root, so n is an ordinary 0 and not an error text.
        addCase("n with r empty", "bohrradius2=511000", "RadioButton51", "bohrradius1",
                {".0e0", ".0e0", ".0e0", "0"});

        // Bohr orbital velocity, the mass in eV
        addCase("v", "bohrvelocity1=1;bohrvelocity2=511000;bohrvelocity3=5.29e-11", "PushButton6",
                "bohrvelocity4", {"2.188e6", "2.19e6", "2.2e6", "2188413.12004099"});
        // n = 2.188e6 / 2188413.12 = 0.9998112. Thousandths keep 9.998e-1, but at hundredths the
        // mantissa 9.998 rounds up to 10.00, which has to carry into the exponent and become
        // 1.0e0.
        addCase("n of v", "bohrvelocity2=511000;bohrvelocity3=5.29e-11;bohrvelocity4=2.188e6",
                "RadioButton22", "bohrvelocity1",
                {"9.998e-1", "1.0e0", "1.0e0", "0.999811223924218"});
        addCase("m of v", "bohrvelocity1=1;bohrvelocity3=5.29e-11;bohrvelocity4=2.188e6",
                "RadioButton20", "bohrvelocity2",
                {"5.111e5", "5.11e5", "5.1e5", "511096.482788367"});
        addCase("r of v", "bohrvelocity1=1;bohrvelocity2=511000;bohrvelocity4=2.188e6",
                "RadioButton21", "bohrvelocity3",
                {"5.291e-11", "5.29e-11", "5.3e-11", "5.29099881399307e-11"});
        addCase("v with n empty", "bohrvelocity2=511000;bohrvelocity3=5.29e-11", "PushButton6",
                "bohrvelocity4", {".0e0", ".0e0", ".0e0", "0"});
        // Both the numerator and the divisor are zero here, which gives not-a-number, whereas the
        // case above has only a zero numerator and gives 0.
        addCase("v all empty", "", "PushButton6", "bohrvelocity4",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});

        // Bohr orbital energy in eV
        addCase("En", "bohrenergy1=1;bohrenergy2=5.29e-11", "PushButton18", "bohrenergy4",
                {"-1.362e1", "-1.36e1", "-1.4e1", "-13.6168898690544"});
        // The energy is negative and divided by n squared, so an empty n gives minus infinity.
        addCase("En with n empty", "bohrenergy2=5.29e-11", "PushButton18", "bohrenergy4",
                {"-INF", "-INF", "-INF", "-INF"});
        // n = sqrt(13.61689 / 13.62) = 0.999886, where 13.61689 is the size of the first-shell
        // energy computed above.
        addCase("n of En", "bohrenergy2=5.29e-11;bohrenergy4=-13.62", "RadioButton83",
                "bohrenergy1", {"9.999e-1", "1.0e0", "1.0e0", "0.99988581833643"});
        // An energy above zero puts a negative number under the root.
        addCase("n of positive En", "bohrenergy2=5.29e-11;bohrenergy4=13.62", "RadioButton83",
                "bohrenergy1", {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("ao of En", "bohrenergy1=1;bohrenergy4=-13.62", "RadioButton24", "bohrenergy2",
                {"5.289e-11", "5.29e-11", "5.3e-11", "5.28879202696755e-11"});
        addCase("e of En", "bohrenergy1=1;bohrenergy2=5.29e-11;bohrenergy4=-13.62", "RadioButton89",
                "bohrenergy3", {"1.603e-19", "1.6e-19", "1.6e-19", "1.6025659463981e-19"});

        // Bragg's law
        addCase("d", "interatomic1=1;interatomic2=1.54e-10;interatomic3=30", "PushButton25",
                "interatomic4", {"1.54e-10", "1.54e-10", "1.5e-10", "1.54000000159588e-10"});
        // The empty angle has a sine of zero, and 1.54e-10 / 0 is infinite.
        addCase("d with A empty", "interatomic1=1;interatomic2=1.54e-10", "PushButton25",
                "interatomic4", {"INF", "INF", "INF", "INF"});
        // The wavelength is 2 * d * sin(A) / n = 2 * 1.54e-10 * 0.5 / 1. An exact sine of 30
        // degrees would give 1.54e-10; the expected unrounded texts here and in the cases around
        // it carry the small error of the computed angle, which rounding removes.
        addCase("lambda of d", "interatomic1=1;interatomic3=30;interatomic4=1.54e-10",
                "RadioButton90", "interatomic2",
                {"1.54e-10", "1.54e-10", "1.5e-10", "1.53999999840412e-10"});
        // The angle is the arcsine of n * lambda / (2 * d) = 1 / 2, turned into degrees.
        addCase("A of d", "interatomic1=1;interatomic2=1;interatomic4=1", "RadioButton95",
                "interatomic3", {"3.0e1", "3.0e1", "3.0e1", "30.000000035038"});
        // 3 * 1 / (2 * 1) = 1.5 is more than any sine can be, so no angle exists.
        addCase("A beyond one", "interatomic1=3;interatomic2=1;interatomic4=1", "RadioButton95",
                "interatomic3", {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("n of d", "interatomic2=0.5;interatomic3=30;interatomic4=0.5", "RadioButton94",
                "interatomic1", {"1.0e0", "1.0e0", "1.0e0", "0.999999998963716"});
        addCase("Bragg all empty", "", "PushButton25", "interatomic4",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
    }

    // Types the inputs, sets the rounding choice and takes the snapshot, in that order, then
    // presses once. The target must match the expected text exactly, as strings and not as numbers
    // with a tolerance.
    void compute() {
        QFETCH(QString, inputs);
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(int, precision);
        QFETCH(QString, expected);

        type(inputs);
        gPrecision = static_cast<kit::Precision>(precision);
        const QStringList before = snapshot();

        kit::press(w, button);

        QCOMPARE(field(target)->text(), expected);
        compareFieldsExcept(before, target);
        // The solve-for controls are radio buttons used like push buttons, so they must not stay
        // selected after the press. For a push button the cast gives null and the check is
        // skipped.
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
        QVERIFY(kelvaratest::messages().isEmpty());
        // The "?" buttons store their formula number in this property. On a page built for this
        // row it must still read 0, which is also what toInt() gives for a property that was never
        // set.
        QCOMPARE(w->property("abcdefg").toInt(), 0);
    }

    // One row for each button that computes: the 17 radio buttons and the six push buttons that
    // are not "?" buttons.
    void noRoundingChoiceWritesNothing_data() {
        QTest::addColumn<QString>("button");
        for (const char* b :
             {"RadioButton16", "RadioButton18", "PushButton2",   "RadioButton85", "RadioButton86",
              "RadioButton82", "PushButton13",  "RadioButton51", "RadioButton23", "RadioButton19",
              "PushButton10",  "RadioButton22", "RadioButton20", "RadioButton21", "PushButton6",
              "RadioButton83", "RadioButton24", "RadioButton89", "PushButton18",  "RadioButton94",
              "RadioButton90", "RadioButton95", "PushButton25"})
            QTest::newRow(b) << QString(b);
    }
    void noRoundingChoiceWritesNothing() {
        QFETCH(QString, button);
        // Every field, presets included, gets a nonempty text, so a field that is cleared shows up
        // as well as one that is overwritten.
        for (const QString& f : kFields)
            field(f)->setText("0.7");
        gPrecision = kit::Precision::Unset;
        const QStringList before = snapshot();
        kit::press(w, button);
        // The empty name matches no field, so the button's own result field is compared too.
        compareFieldsExcept(before, QString());
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
    }

    // A solved charge replaces the constant, and the next result uses it.
    void solvedChargeReplacesConstant() {
        // The typed radius is twice the 5.289149775e-11 that the preset charge gives, so solving
        // halves the charge: 1.6022e-19 / 2 = 8.011e-20. Computing the radius again from that
        // field returns the doubled value; with the preset it would return 5.289149775e-11. No
        // rounding is chosen, so that the charge passes between the two steps without losing
        // digits.
        gPrecision = kit::Precision::None;
        type("bohrradius1=1;bohrradius2=511000;bohrradius4=1.0578299549999993e-10");
        kit::press(w, "RadioButton19");
        QCOMPARE(field("bohrradius3")->text(), QString("8.011e-20"));
        kit::press(w, "PushButton10");
        QCOMPARE(field("bohrradius4")->text(), QString("1.057829955e-10"));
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

        // The result field is filled with an unrelated 5, while the panel must show 3.6e-15: the
        // result is worked out from the inputs and not read from the field. Most rows below plant
        // such a value as well.
        QTest::newRow("nuclear radius")
            << "aradius2=27;aradius3=5"
            << "formulapush45" << 45 << "atomicradius"
            << "Nuclear Radius"
            << "This equation is a good approximation for the nuclear radius when ro (~ 1.2e-15 "
               "m) and the mass number (protons and neutrons) are known."
            << "3.6e-15 m = ( 1.2e-15m )(2.7e+1)^(1/3)";
        // 100 * exp(-0.5 * 2) = 36.79, shown as 3.68e+1. The panel writes numbers differently from
        // the fields: the exponent has a sign, and 100 appears as 1.e+2 and not 1.0e2.
        QTest::newRow("radioactive decay")
            << "decay1=100;decay2=2;decay3=0.5;decay4=1"
            << "formulapush46" << 46 << "atomicdecay"
            << "Radioactive Decay"
            << "This equation details the amount of a radioactive material that is left after it "
               "has decayed for a set amount of time, where Qo is the initial quantity, Q is the "
               "remaining quantity and lamda is the decay constant."
            << "3.68e+1 = (1.e+2)exp(-5.e-1dis/s)(2.e+0 s)";
        QTest::newRow("Bohr radius")
            << "bohrradius1=1;bohrradius2=511000;bohrradius4=9"
            << "formulapush47" << 47 << "atomicbohrradius"
            << "Bohr Orbital Radius"
            << "This equation is used to calculate the orbital radius using the Bohr model. The "
               "n variable is the shell number, where n=1 represents the first shell, mass is "
               "represented in energy as electron volts and the electron is shown in coulombs."
            << QString::fromUtf8("5.29e-11 m = 4*pi*eo*h*h(1²) /(5.11e+5 eV)(1.6e-19² C)");
        QTest::newRow("Bohr velocity")
            << "bohrvelocity1=1;bohrvelocity2=511000;bohrvelocity3=5.29e-11"
            << "formulapush48" << 48 << "atomicvelocity"
            << "Bohr Orbital Velocity"
            << "This equation is used to calculate the orbital velocity using the Bohr model. "
               "The n variable is the shell number, where n=1 represents the first shell,  and "
               "mass is represented in energy as electron volts."
            << "2.19e+6 m/s = 1h / (511000 eV)(5.29e-11 m)";
        // The energy uses n as typed: -13.6169 / 2.6^2 = -2.01. Only the n shown in the formula is
        // rounded, to 3; an energy worked out from 3 would be -1.51. The picture is the one the
        // Bohr radius uses, so the number and the name tell the two apart.
        QTest::newRow("Bohr energy")
            << "bohrenergy1=2.6;bohrenergy2=5.29e-11;bohrenergy4=3"
            << "formulapush49" << 49 << "atomicbohrradius"
            << "Bohr Orbital Energy"
            << "This equation is used to calculate the orbital orbital using the Bohr model. The "
               "n variable is the shell number, where n=1 represents the first shell, mass is "
               "represented in energy as electron volts, electron is shown in coulombs and ao is "
               "known as the Bohr radius."
            << QString::fromUtf8("-2.01e+0eV = 8*pi*eo*ao(3²) ");
        // The empty n is shown as 0, and the infinite result goes into the text in place of a
        // number.
        QTest::newRow("Bohr energy without n")
            << "bohrenergy2=5.29e-11"
            << "formulapush49" << 49 << "atomicbohrradius"
            << "Bohr Orbital Energy"
            << "This equation is used to calculate the orbital orbital using the Bohr model. The "
               "n variable is the shell number, where n=1 represents the first shell, mass is "
               "represented in energy as electron volts, electron is shown in coulombs and ao is "
               "known as the Bohr radius."
            << QString::fromUtf8("-INFeV = 8*pi*eo*ao(0²) ");
        QTest::newRow("Bragg's law")
            << "interatomic1=1;interatomic2=1.54e-10;interatomic3=30;interatomic4=2"
            << "formulapush50" << 50 << "moderninteratomicspacing"
            << "Bragg's Law"
            << "This equation is useful for determining the interplanar distance of the crystal "
               "or converely, the wavelength if lamda is already known."
            << QString::fromUtf8("1.54e-10 m = (1.e+0)(1.54e-10 m) /  2*sin( 3.e+1º)");
    }
    // Checks that a "?" button fills every part of the panel at once (number, picture, name,
    // description and numerical form) and leaves the fields alone, including the unrelated values
    // planted in the result fields.
    void showFormula() {
        QFETCH(QString, inputs);
        QFETCH(QString, button);
        QFETCH(int, number);
        QFETCH(QString, picture);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, numerical);

        type(inputs);
        // Tenths would turn 3.68e+1 into 3.7e+1. The expected texts keep two decimals, which shows
        // that the panel does not follow the rounding choice.
        gPrecision = kit::Precision::Tenths;
        auto* panel = kit::find<QStackedWidget>(w, "PagePanel2");
        // Starts from the first view and expects to stay there, so the numerical text must be
        // filled even while the panel's other view is current. pagecases::runFormula makes the
        // same check from view 1.
        panel->setCurrentIndex(0);
        const QStringList before = snapshot();

        kit::press(w, button);

        QCOMPARE(w->property("abcdefg").toInt(), number);
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(), picture);
        QCOMPARE(kit::text(w, "formulanamedisplay"), name);
        QCOMPARE(kit::text(w, "formuladescription"), description);
        QCOMPARE(kit::text(w, "numericaldiscription"), numerical);
        QCOMPARE(panel->currentIndex(), 0);
        compareFieldsExcept(before, QString());
        QVERIFY(kelvaratest::messages().isEmpty());
    }
};

// The class has Q_OBJECT in a source file, so the moc output has to be included after the class;
// without it the meta-object that Qt Test uses to find the slots would be undefined.
KELVARA_TEST_MAIN(TestAtomic)
#include "tst_atomic.moc"
