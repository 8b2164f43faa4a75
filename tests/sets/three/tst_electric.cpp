// The Electric page of Set Three, used by name as a user would: type into the
// fields, press a button, read the texts.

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
#include "sets/pages.h"
#include "support/sethost.h"
#include "support/testmain.h"

namespace {

// The rounding choice the page under test sees. Tests change it after the page is built, so the
// value in force is the one set last before a press. init() puts it back to Thousandths, because a
// row that ran earlier may have left another choice here.
kit::Precision gPrecision = kit::Precision::Thousandths;
// initTestCase() hands this function over by address instead of passing a value, so a test can
// switch the rounding on a finished page without building it again.
kit::Precision testPrecision() {
    return gPrecision;
}

// Compared against the whole list of recorded messages, so a second message or a changed letter
// fails the test.
const QString kMessage = QStringLiteral("You must select an option from the popup menu");
// A bare carriage return, without a line feed, splits the longer numerical forms in
// showFormula_data() into two lines.
const QString CR = QString(QChar(13));

// snapshot() and compareFieldsExcept() pair texts with names by position in this list, and a field
// left out of it would change unnoticed. Its 20 names match the 20 line edits that
// formStartsAsDrawn() counts on the page.
const QStringList kFields{
    "coulomb1",      "coulomb2",      "coulomb3",     "coulomb4",      "coulomb5",
    "charged1",      "charged2",      "charged3",     "electric1",     "electric2",
    "electric3",     "electric4",     "electric5",    "electricflux1", "electricflux2",
    "electricflux3", "electricflux4", "chargeforce1", "chargeforce2",  "chargeforce3",
};

// Thousandths, hundredths, tenths and none: the texts a case writes under each.
struct Texts {
    // The cases fill this struct by position in braces, so reordering the members would silently
    // swap expected texts between the roundings.
    const char* thousandths;
    const char* hundredths;
    const char* tenths;
    const char* none;
};

}  // namespace

// Drives the Electric page through object names. init() builds a new host window and page for each
// test or data row and cleanup() deletes it, so field texts and the chosen mode do not carry over.
// A typical test fills fields with type(), picks a mode and a rounding, takes a snapshot(),
// presses one button, then checks the target field and that the other fields kept their text.
// Refusals are checked through the list of recorded messages.
class TestElectric : public QObject {
    Q_OBJECT

    kit::Window* w = nullptr;

    // Looks the field up on each call. A pointer kept between tests would dangle, since cleanup()
    // deletes the window with its controls.
    QLineEdit* field(const QString& name) { return kit::find<QLineEdit>(w, name); }
    // The control Tab moves to from `from`: the next one in the focus chain that
    // takes the focus by Tab.
    QWidget* tabFrom(const QString& from) {
        // Starts one step past `from`, so the control itself can come back only after a full turn
        // of the chain.
        QWidget* c = kit::find<QWidget>(w, from)->nextInFocusChain();
        // The focus chain is a ring, so the walk ends because some control on it qualifies.
        // isVisibleTo(w) asks whether the control would show if w were shown, which works even
        // when the window is not on screen.
        while (!((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(w)))
            c = c->nextInFocusChain();
        return c;
    }
    // The mode is the index in this menu: 0 is Select, meaning no mode, 1 Potential Energy, 2
    // Electric Field and 3 Coulomb Potential.
    QComboBox* menu() { return kit::find<QComboBox>(w, "pvapopupmenu"); }
    // Value 0 is the Electric page. The last test also asks for 8 and 9, the Circuits and Atomic
    // pages. The result is null when no child has that name.
    QWidget* page(int value) { return w->findChild<QWidget*>(kit::page("PagePanel1", value)); }

    // "name=text;name=text"
    void type(const QString& inputs) {
        // An empty string gives no pairs at all, which the "all empty" cases rely on. Fields that
        // are not named keep their text, so coulomb4 stays at its preset 8.98e9 unless a case
        // types over it.
        for (const QString& pair : inputs.split(';', Qt::SkipEmptyParts)) {
            // Splits at the first '='. For "coulomb1=1e-5" eq is 8, so the name is the 8
            // characters before it and the text is everything from position 9.
            const qsizetype eq = pair.indexOf('=');
            field(pair.left(eq))->setText(pair.mid(eq + 1));
        }
    }
    // Returns the texts in the order of kFields, so two snapshots can be compared index by index.
    QStringList snapshot() {
        QStringList texts;
        for (const QString& f : kFields)
            texts << field(f)->text();
        return texts;
    }
    // Every field but `except` still holds what it held.
    void compareFieldsExcept(const QStringList& before, const QString& except) {
        // Pass an empty `except` to compare all the fields, since no name in kFields is empty. The
        // name is put in front of both texts so that a failure says which field changed. A failing
        // QCOMPARE returns from this helper only; the calling test is marked failed but goes on.
        const QStringList after = snapshot();
        for (qsizetype i = 0; i < kFields.size(); ++i)
            if (kFields[i] != except)
                QCOMPARE(kFields[i] + "=" + after[i], kFields[i] + "=" + before[i]);
    }

    // Rows of a computing case under each rounding choice.
    static void addCase(const char* name, const QString& inputs, int mode, const QString& button,
                        const QString& target, const Texts& t) {
        // One case becomes four rows that differ only in rounding and expected text, so a formula
        // is solved afresh under each choice. The values streamed below must keep the order and
        // types of the columns in compute_data(); the rounding travels as an int and compute()
        // casts it back.
        const struct {
            const char* tag;
            kit::Precision precision;
            const char* expected;
        } rows[] = {{"thousandths", kit::Precision::Thousandths, t.thousandths},
                    {"hundredths", kit::Precision::Hundredths, t.hundredths},
                    {"tenths", kit::Precision::Tenths, t.tenths},
                    {"none", kit::Precision::None, t.none}};
        for (const auto& r : rows)
            QTest::addRow("%s, %s", name, r.tag)
                << inputs << mode << button << target << static_cast<int>(r.precision)
                << QString::fromUtf8(r.expected);
    }

  private slots:
    // Runs once, before the first init(), and the source stays in place for all the tests.
    void initTestCase() { kit::setPrecisionSource(&testPrecision); }

    // The messages are cleared last, so that a test counts only what it causes itself and not what
    // building the page or an earlier test recorded.
    void init() {
        gPrecision = kit::Precision::Thousandths;
        w = kelvaratest::makeSetHost();
        sets::three::buildElectricPage(w);
        kelvaratest::clearRecorded();
    }

    // Deleting the window deletes the page and its controls too, as they are its Qt children.
    void cleanup() {
        delete w;
        w = nullptr;
    }

    // ---- form ----

    void formStartsAsDrawn() {
        // Only direct children are counted, which pins that the controls hang on the page itself
        // and not inside the group boxes drawn around them.
        QWidget* p0 = page(0);
        QCOMPARE(p0->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly).size(), 5);
        // One radio button for each quantity that can be solved for: 4 for Coulomb's law, 2 for
        // charge density, 4 for the mode group, 3 for flux and 2 for force. With the 5 result
        // fields, which push buttons compute, that accounts for the 20 line edits.
        QCOMPARE(p0->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).size(), 15);
        QCOMPARE(p0->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 20);
        QCOMPARE(p0->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 25);
        // Five buttons calculate a main formula and five, formulapush1 to formulapush5, show one.
        QCOMPARE(p0->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(), 10);
        QCOMPARE(p0->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly).size(), 1);

        for (const QString& f : kFields) {
            QCOMPARE(field(f)->parentWidget(), p0);
            // The constant in coulomb4 is the only text present at the start. electric3 begins
            // empty, so the cases of that group type their own constant.
            QCOMPARE(field(f)->text(), f == "coulomb4" ? QString("8.98e9") : QString());
        }
        // The radio buttons work as "solve for this" buttons, so none may look chosen, neither
        // here nor after a press.
        for (auto* r : p0->findChildren<QRadioButton*>())
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
        for (auto* c : p0->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(c->isEnabled() && c->isVisibleTo(p0), qPrintable(c->objectName()));

        QCOMPARE(menu()->count(), 4);
        QCOMPARE(menu()->itemText(0), QString("Select"));
        QCOMPARE(menu()->itemText(1), QString("Potential Energy"));
        QCOMPARE(menu()->itemText(2), QString("Electric Field"));
        QCOMPARE(menu()->itemText(3), QString("Coulomb Potential"));
        QCOMPARE(menu()->currentIndex(), 0);
        // "X:" and "m" are shown only until a mode is first chosen. Going back to Select does not
        // restore them, as selectAfterAModeKeepsItsLook() checks.
        QCOMPARE(kit::text(w, "StaticText428"), QString("X:"));
        QCOMPARE(kit::text(w, "StaticText431"), QString("m"));
        QCOMPARE(kit::text(w, "GroupBox84"),
                 QString("Potential Energy/ Electric Field / Coulomb Potential"));
        QCOMPARE(kit::text(w, "StaticText327"), QString::fromUtf8("σ :"));
        // This is U+00BA, the ordinal indicator, not the degree sign U+00B0 that looks much like
        // it. The next label likewise uses the phi symbol U+03D5 and not the letter U+03C6.
        QCOMPARE(kit::text(w, "StaticText74"), QString::fromUtf8("\u00ba"));
        QCOMPARE(kit::text(w, "StaticText91"), QString::fromUtf8("\u03d5:"));
        QCOMPARE(kit::text(w, "RadioButton213"), QString("k"));
    }

    void resultFieldsLook() {
        // Four of the five result fields share this look. The fifth, electric5, is checked apart
        // below because it has no tool tip, is not bold and has a base colour one step lighter.
        for (const char* name : {"coulomb5", "charged3", "electricflux4", "chargeforce3"}) {
            QLineEdit* f = field(name);
            QCOMPARE(f->toolTip(), QString("This is the formula's result field"));
            QVERIFY2(f->font().bold(), name);
            QCOMPARE(f->palette().color(QPalette::Base), QColor("#e5e5e5"));
        }
        QLineEdit* x = field("electric5");
        QVERIFY(x->toolTip().isEmpty());
        QVERIFY(!x->font().bold());
        QCOMPARE(x->palette().color(QPalette::Base), QColor("#e6e6e6"));
        QVERIFY(field("coulomb4")->toolTip().isEmpty());
        // The preset constant has a darker base than the result fields, while electric3, which
        // holds the constant typed for the mode group, is plain white.
        QCOMPARE(field("coulomb4")->palette().color(QPalette::Base), QColor("#cccccc"));
        QCOMPARE(field("electric3")->palette().color(QPalette::Base), QColor("#ffffff"));
        QCOMPARE(kit::find<QLabel>(w, "StaticText6")->font().pixelSize(), 9);
        QCOMPARE(kit::find<QLabel>(w, "StaticText219")->font().pixelSize(), 11);
        QCOMPARE(kit::find<QWidget>(w, "PushButton159")->toolTip(),
                 QString("Click here to calculate the main formula"));
        QCOMPARE(kit::find<QWidget>(w, "formulapush5")->toolTip(),
                 QString("Click here to see the formula"));
    }

    // The form's places are window coordinates, wherever the page panel stands.
    void placesInWindowCoordinates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // With the panel at 103, 42, a place of 114, 53 lies 11 to the right of and 11 below the
        // panel's corner.
        QTest::newRow("GroupBox82") << "GroupBox82" << QRect(114, 53, 200, 192);
        QTest::newRow("RadioButton52") << "RadioButton52" << QRect(124, 156, 62, 20);
        QTest::newRow("StaticText6") << "StaticText6" << QRect(277, 156, 42, 20);
        QTest::newRow("formulapush1") << "formulapush1" << QRect(277, 209, 30, 20);
        QTest::newRow("charged3") << "charged3" << QRect(390, 173, 80, 22);
        QTest::newRow("pvapopupmenu") << "pvapopupmenu" << QRect(560, 175, 200, 19);
        QTest::newRow("GroupBox84") << "GroupBox84" << QRect(541, 53, 399, 192);
        QTest::newRow("electric5") << "electric5" << QRect(802, 173, 80, 22);
        QTest::newRow("RadioButton213") << "RadioButton213" << QRect(765, 88, 30, 19);
        QTest::newRow("electricflux3") << "electricflux3" << QRect(189, 347, 80, 22);
        QTest::newRow("PushButton17") << "PushButton17" << QRect(190, 414, 80, 20);
        QTest::newRow("chargeforce3") << "chargeforce3" << QRect(392, 378, 80, 22);
        QTest::newRow("StaticText95") << "StaticText95" << QRect(357, 377, 40, 19);
    }
    // Uses a frame of its own instead of w, because the expected places hold only for a panel at a
    // known position. The panel has to exist before the page is built onto it.
    void placesInWindowCoordinates() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        // The Set Three frame's page panel stands at 103, 42.
        kit::Window frame("framelike", false);
        frame.setFormSize(968, 663);
        kit::build(frame.content(), {kit::pages("PagePanel1", 103, 42, 927, 438, 10)});
        sets::three::buildElectricPage(&frame);
        QWidget* c = kit::find<QWidget>(&frame, name);
        // Maps the control's top left corner up through its parents to the window's content, so
        // the check does not depend on which parent the control has.
        QCOMPARE(QRect(c->mapTo(frame.content(), QPoint(0, 0)), c->size()), place);
    }

    void tabMovesThroughFieldsInOrder() {
        // The chain does not follow the groups on the form: the last result of one group leads to
        // the first field of the next, a radio button leads back to coulomb1, and the mode menu
        // comes after formulapush3.
        QCOMPARE(tabFrom("coulomb5"), field("charged1"));
        QCOMPARE(tabFrom("electric5"), field("electricflux1"));
        QCOMPARE(tabFrom("RadioButton68"), field("coulomb1"));
        QCOMPARE(tabFrom("formulapush3"), kit::find<QWidget>(w, "pvapopupmenu"));
        QCOMPARE(tabFrom("pvapopupmenu"), kit::find<QWidget>(w, "RadioButton25"));
        QCOMPARE(tabFrom("formulapush5"), kit::find<QWidget>(w, "RadioButton52"));
    }

    // ---- computing: every button under every rounding choice ----

    void compute_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<int>("mode");  // -1: no mode menu
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");

        // Coulomb's law (k preset to 8.98e9)
        const QString charges = "coulomb1=1e-5;coulomb2=2e-5;coulomb3=0.3";
        // 8.98e9 * 1e-5 * 2e-5 / 0.3² = 1.796 / 0.09 = 19.9555... Rounding to tenths gives 20.0,
        // and the row without rounding shows 15 significant digits.
        addCase("F", charges, -1, "PushButton159", "coulomb5",
                {"19.956", "19.96", "20.0", "19.9555555555556"});
        addCase("F negative charge", "coulomb1=-1e-5;coulomb2=2e-5;coulomb3=0.3", -1,
                "PushButton159", "coulomb5", {"-19.956", "-19.96", "-20.0", "-19.9555555555556"});
        // The empty distance counts as zero, so a negative product is divided by 0 and gives -INF
        // instead of an error message.
        addCase("F with R zero", "coulomb1=1e-5;coulomb2=-2e-5", -1, "PushButton159", "coulomb5",
                {"-INF", "-INF", "-INF", "-INF"});
        // With the charges and the distance empty the formula is 0 / 0, hence NAN(000).
        addCase("F all empty", "", -1, "PushButton159", "coulomb5",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        // Text that is not a number counts as 0, so the result is 0 / 0.09. Rounded, a zero is
        // written ".0"; without rounding it is "0".
        addCase("F non-numeric charge", "coulomb1=abc;coulomb2=2e-5;coulomb3=0.3", -1,
                "PushButton159", "coulomb5", {".0", ".0", ".0", "0"});
        // R is the root of 1.796 / 19.956, about 0.2999967. To thousandths that is 0.300, written
        // ".3": the leading zero and the trailing zeros go, but one decimal stays, as in "2.0".
        addCase("R", charges + ";coulomb5=19.956", -1, "RadioButton66", "coulomb3",
                {".3", ".3", ".3", "0.299996659298564"});
        // Charges of opposite sign with a positive force put a negative number under the root.
        addCase("R of opposite charges", "coulomb1=-1e-5;coulomb2=2e-5;coulomb5=19.956", -1,
                "RadioButton66", "coulomb3", {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        // 19.956 * 0.09 / (8.98e9 * 2e-5) is about 1.00002e-5, which is lost at any of the three
        // roundings. Only the row without rounding shows it, in exponent form.
        addCase("Q1", charges + ";coulomb5=19.956", -1, "RadioButton64", "coulomb1",
                {".0", ".0", ".0", "1.00002227171492e-5"});
        addCase("Q2", charges + ";coulomb5=19.956", -1, "RadioButton185", "coulomb2",
                {".0", ".0", ".0", "2.00004454342984e-5"});
        // 19.956 * 0.09 / 2e-10 = 8980200000. The target already held 8.98e9, so this also shows a
        // preset being overwritten. Large values are written out in full, not with an exponent.
        addCase("k", charges + ";coulomb5=19.956", -1, "RadioButton52", "coulomb4",
                {"8980200000.0", "8980200000.0", "8980200000.0", "8980200000"});

        // Charge density
        addCase("sigma", "charged1=3;charged2=1.5", -1, "PushButton161", "charged3",
                {"2.0", "2.0", "2.0", "2"});
        addCase("sigma negative", "charged1=-1;charged2=3", -1, "PushButton161", "charged3",
                {"-.333", "-.33", "-.3", "-0.333333333333333"});
        // The empty area counts as zero, and 3 / 0 gives INF. With both fields empty the next case
        // gets 0 / 0.
        addCase("sigma with A empty", "charged1=3", -1, "PushButton161", "charged3",
                {"INF", "INF", "INF", "INF"});
        addCase("sigma all empty", "", -1, "PushButton161", "charged3",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("A", "charged1=3;charged3=2", -1, "RadioButton193", "charged2",
                {"1.5", "1.5", "1.5", "1.5"});
        addCase("Q", "charged2=1.5;charged3=2", -1, "RadioButton189", "charged1",
                {"3.0", "3.0", "3.0", "3"});

        // Potential energy (mode 1)
        const QString energy = "electric1=2e-6;electric2=3e-6;electric3=8.99e9;electric4=0.5";
        // 8.99e9 * 2e-6 * 3e-6 / 0.5 = 0.05394 / 0.5 = 0.10788.
        addCase("energy", energy, 1, "PushButton163", "electric5",
                {".108", ".11", ".1", "0.10788"});
        // The distance is not squared in this mode, so solving for it is a plain division, 0.05394
        // / 0.10788 = 0.5, with no root.
        addCase("energy R", energy + ";electric5=0.10788", 1, "RadioButton216", "electric4",
                {".5", ".5", ".5", "0.5"});
        addCase("energy Q1", energy + ";electric5=0.10788", 1, "RadioButton195", "electric1",
                {".0", ".0", ".0", "2e-6"});
        addCase("energy Q2", energy + ";electric5=0.10788", 1, "RadioButton207", "electric2",
                {".0", ".0", ".0", "3e-6"});
        addCase("energy k", energy + ";electric5=0.10788", 1, "RadioButton213", "electric3",
                {"8990000000.0", "8990000000.0", "8990000000.0", "8990000000"});
        addCase("energy with R empty", "electric1=2e-6;electric2=3e-6;electric3=8.99e9", 1,
                "PushButton163", "electric5", {"INF", "INF", "INF", "INF"});

        // Electric field (mode 2): Q2 takes no part
        const QString field = "electric1=4e-9;electric2=5;electric3=9e9;electric4=2";
        // 9e9 * 4e-9 / 2² = 36 / 4 = 9. The 5 in electric2 is there to be ignored; multiplied in,
        // it would give 45.
        addCase("field", field, 2, "PushButton163", "electric5", {"9.0", "9.0", "9.0", "9"});
        addCase("field R", field + ";electric5=9", 2, "RadioButton216", "electric4",
                {"2.0", "2.0", "2.0", "2"});
        // 36 / -9 = -4 stands under the root here, because the distance is squared in this mode.
        addCase("field R of opposite sign", field + ";electric5=-9", 2, "RadioButton216",
                "electric4", {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("field Q1", field + ";electric5=9", 2, "RadioButton195", "electric1",
                {".0", ".0", ".0", "4e-9"});
        addCase("field k", field + ";electric5=9", 2, "RadioButton213", "electric3",
                {"9000000000.0", "9000000000.0", "9000000000.0", "9000000000"});

        // Coulomb potential (mode 3)
        const QString potential = "electric1=1e-9;electric2=5;electric3=9e9;electric4=2";
        // 9e9 * 1e-9 / 2 = 4.5, with the distance not squared and the 5 in electric2 again left
        // out.
        addCase("potential", potential, 3, "PushButton163", "electric5",
                {"4.5", "4.5", "4.5", "4.5"});
        addCase("potential R", potential + ";electric5=4.5", 3, "RadioButton216", "electric4",
                {"2.0", "2.0", "2.0", "2"});
        addCase("potential Q1", potential + ";electric5=4.5", 3, "RadioButton195", "electric1",
                {".0", ".0", ".0", "1e-9"});
        addCase("potential k", potential + ";electric5=4.5", 3, "RadioButton213", "electric3",
                {"9000000000.0", "9000000000.0", "9000000000.0", "9000000000"});

        // Electric flux
        const QString flux = "electricflux1=2;electricflux2=3";
        // 2 * 3 * cos 60° should be 3. The digits agree with pi taken as 3.1415926536, slightly
        // too large, so the cosine comes out just under 0.5. A more exact pi in the page would
        // change this text and those of the other cases that use the angle.
        addCase("flux at 60", flux + ";electricflux3=60", -1, "PushButton17", "electricflux4",
                {"3.0", "3.0", "3.0", "2.99999999998232"});
        // For the same reason the cosine of 90° is about -5.1e-12 and not 0, and 6 times that is
        // the tiny negative number expected. Rounded, it loses its sign and reads ".0".
        addCase("flux at 90", flux + ";electricflux3=90", -1, "PushButton17", "electricflux4",
                {".0", ".0", ".0", "-3.06204718035418e-11"});
        addCase("flux all empty", "", -1, "PushButton17", "electricflux4", {".0", ".0", ".0", "0"});
        addCase("theta of full flux", flux + ";electricflux4=6", -1, "RadioButton68",
                "electricflux3", {".0", ".0", ".0", "0"});
        // acos(0) is pi / 2, and the digits agree with 57.29577951 degrees to the radian:
        // 1.5707963... * 57.29577951 = 89.9999999951583.
        addCase("theta of no flux", flux + ";electricflux4=0", -1, "RadioButton68", "electricflux3",
                {"90.0", "90.0", "90.0", "89.9999999951583"});
        // 7 / (2 * 3) is above 1, where the arc cosine has no value.
        addCase("theta beyond one", flux + ";electricflux4=7", -1, "RadioButton68", "electricflux3",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("E", "electricflux2=3;electricflux3=60;electricflux4=3", -1, "RadioButton25",
                "electricflux1", {"2.0", "2.0", "2.0", "2.00000000001179"});
        // 6 / (3 * -5.1e-12) is huge but finite, since the cosine of 90° is not exactly zero here.
        // That is why the text is a number and not INF.
        addCase("E at 90", "electricflux2=3;electricflux3=90;electricflux4=6", -1, "RadioButton25",
                "electricflux1",
                {"-391894680035.988", "-391894680035.99", "-391894680036.0", "-391894680035.988"});
        // An empty angle has cosine 1, but the empty area still makes the divisor 0, so this is 0
        // / 0.
        addCase("E all empty", "", -1, "RadioButton25", "electricflux1",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("A", "electricflux1=3;electricflux3=60;electricflux4=3", -1, "RadioButton26",
                "electricflux2", {"2.0", "2.0", "2.0", "2.00000000001179"});

        // Force on a charge
        addCase("force", "chargeforce1=2;chargeforce2=3", -1, "PushButton19", "chargeforce3",
                {"6.0", "6.0", "6.0", "6"});
        addCase("force negative", "chargeforce1=-2;chargeforce2=3.25", -1, "PushButton19",
                "chargeforce3", {"-6.5", "-6.5", "-6.5", "-6.5"});
        addCase("force all empty", "", -1, "PushButton19", "chargeforce3", {".0", ".0", ".0", "0"});
        // 6 / 3 = 2. When all is empty, as in the case after the next, it is 0 / 0.
        addCase("qo", "chargeforce2=3;chargeforce3=6", -1, "RadioButton27", "chargeforce1",
                {"2.0", "2.0", "2.0", "2"});
        addCase("qo all empty", "", -1, "RadioButton27", "chargeforce1",
                {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"});
        addCase("E of force", "chargeforce1=3;chargeforce3=1", -1, "RadioButton28", "chargeforce2",
                {".333", ".33", ".3", "0.333333333333333"});
        // The empty charge counts as zero, and -6 / 0 keeps the sign of the force.
        addCase("E of force, no charge", "chargeforce3=-6", -1, "RadioButton28", "chargeforce2",
                {"-INF", "-INF", "-INF", "-INF"});
    }

    void compute() {
        QFETCH(QString, inputs);
        QFETCH(int, mode);
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(int, precision);
        QFETCH(QString, expected);

        // The mode is set after typing, which works because a mode change clears no field.
        type(inputs);
        if (mode >= 0)
            menu()->setCurrentIndex(mode);
        gPrecision = static_cast<kit::Precision>(precision);
        // Taken after the inputs and the mode are in place, so any difference found later comes
        // from the press alone.
        const QStringList before = snapshot();

        kit::press(w, button);

        QCOMPARE(field(target)->text(), expected);
        compareFieldsExcept(before, target);
        // The push buttons give a null pointer in this cast and skip the check; a radio button
        // must have unchecked itself after solving.
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
        QVERIFY(kelvaratest::messages().isEmpty());
        // Computing never touches the formula panel.
        QCOMPARE(w->property("abcdefg").toInt(), 0);
    }

    // The second press has to solve again with the new force: 6 / 3 = 2.0 first, then 9 / 3 = 3.0.
    void pressingTwiceSolvesTwice() {
        type("chargeforce2=3;chargeforce3=6");
        kit::press(w, "RadioButton27");
        QCOMPARE(field("chargeforce1")->text(), QString("2.0"));
        field("chargeforce3")->setText("9");
        kit::press(w, "RadioButton27");
        QCOMPARE(field("chargeforce1")->text(), QString("3.0"));
        QVERIFY(!kit::find<QRadioButton>(w, "RadioButton27")->isChecked());
    }

    void solvingForKKeepsTheNewConstant() {
        // k = 1 * 1² / (1e-5 * 1e-5) = 1e10. The force computed next is 1.0 only if the page reads
        // that back from coulomb4; the preset 8.98e9 would give .898.
        type("coulomb1=1e-5;coulomb2=1e-5;coulomb3=1;coulomb5=1");
        kit::press(w, "RadioButton52");
        QCOMPARE(field("coulomb4")->text(), QString("10000000000.0"));
        kit::press(w, "PushButton159");
        QCOMPARE(field("coulomb5")->text(), QString("1.0"));
    }

    // ---- no rounding choice selected: nothing is written ----

    void noRoundingChoiceWritesNothing_data() {
        QTest::addColumn<QString>("button");
        // The 15 radio buttons and the 5 calculating push buttons, which together can write each
        // of the 20 fields.
        for (const char* b :
             {"RadioButton64",  "RadioButton185", "RadioButton66",  "RadioButton52",
              "PushButton159",  "RadioButton189", "RadioButton193", "PushButton161",
              "RadioButton195", "RadioButton207", "RadioButton213", "RadioButton216",
              "PushButton163",  "RadioButton25",  "RadioButton26",  "RadioButton68",
              "PushButton17",   "RadioButton27",  "RadioButton28",  "PushButton19"})
            QTest::newRow(b) << QString(b);
    }
    void noRoundingChoiceWritesNothing() {
        QFETCH(QString, button);
        // A 7 everywhere gives each field a text to lose and leaves no formula with a zero
        // divisor.
        for (const QString& f : kFields)
            field(f)->setText("7");
        // A mode is needed so that the buttons of that group are not held back by the missing mode
        // instead of the missing rounding. Mode 1 also leaves the Q2 button enabled.
        menu()->setCurrentIndex(1);
        gPrecision = kit::Precision::Unset;
        const QStringList before = snapshot();
        kit::press(w, button);
        compareFieldsExcept(before, QString());
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
    }

    // ---- the mode menu ----

    void modeRelabelsResult_data() {
        // Only mode 1 uses the second charge, so only its row expects that charge's button, field
        // and label to be enabled.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("secondCharge");
        QTest::newRow("Potential Energy") << 1 << "E:"
                                          << "J" << true;
        QTest::newRow("Electric Field") << 2 << "U:"
                                        << "N/C" << false;
        QTest::newRow("Coulomb Potential") << 3 << "V:"
                                           << "J/C" << false;
    }
    void modeRelabelsResult() {
        QFETCH(int, mode);
        QFETCH(QString, label);
        QFETCH(QString, unit);
        QFETCH(bool, secondCharge);
        type("electric2=3e-6;electric5=1");
        // Start from the other enabled state so that the change is seen.
        menu()->setCurrentIndex(secondCharge ? 2 : 1);
        // The menu stands at another index by now: 2 before mode 1, and 1 before modes 2 and 3.
        // Setting the index it already has would emit no change.
        menu()->setCurrentIndex(mode);
        QCOMPARE(kit::text(w, "StaticText428"), label);
        QCOMPARE(kit::text(w, "StaticText431"), unit);
        for (const char* name : {"RadioButton207", "electric2", "StaticText426"})
            QCOMPARE(kit::find<QWidget>(w, name)->isEnabled(), secondCharge);
        // No field is cleared and nothing is computed.
        QCOMPARE(field("electric2")->text(), QString("3e-6"));
        QCOMPARE(field("electric5")->text(), QString("1"));
    }

    // Select after Electric Field leaves that mode's label, unit and disabled second charge in
    // place. Only choosing mode 1 enables the three controls again.
    void selectAfterAModeKeepsItsLook() {
        menu()->setCurrentIndex(2);
        menu()->setCurrentIndex(0);
        QCOMPARE(kit::text(w, "StaticText428"), QString("U:"));
        QCOMPARE(kit::text(w, "StaticText431"), QString("N/C"));
        QVERIFY(!field("electric2")->isEnabled());
        menu()->setCurrentIndex(1);
        QVERIFY(field("electric2")->isEnabled());
        QVERIFY(kit::find<QWidget>(w, "RadioButton207")->isEnabled());
        QVERIFY(kit::find<QWidget>(w, "StaticText426")->isEnabled());
    }

    // Without a mode every computing button shows the message and leaves the
    // fields as typed (a charge of 2e-6 is not rewritten as ".0").
    void noModeShowsMessageAndKeepsFields_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("modeChosenBefore");
        // Each button is tried on a fresh page and again after a mode was chosen and dropped. In
        // the second state the labels still look like Potential Energy, so the page must go by the
        // menu's index and not by its look.
        for (const char* b : {"RadioButton195", "RadioButton207", "RadioButton213",
                              "RadioButton216", "PushButton163"}) {
            QTest::addRow("%s", b) << QString(b) << false;
            QTest::addRow("%s, Select after a mode", b) << QString(b) << true;
        }
    }
    void noModeShowsMessageAndKeepsFields() {
        QFETCH(QString, button);
        QFETCH(bool, modeChosenBefore);
        type("electric1=2e-6;electric2=3e-6;electric3=8.99e9;electric4=0.5;electric5=0.10788");
        if (modeChosenBefore) {
            menu()->setCurrentIndex(1);
            menu()->setCurrentIndex(0);
        }
        const QStringList before = snapshot();
        kit::press(w, button);
        // Exactly one message per press, for the radio buttons as well as the push button.
        QCOMPARE(kelvaratest::messages(), QStringList{kMessage});
        compareFieldsExcept(before, QString());
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
    }

    // Nothing is typed here, so a calculation that ran in spite of the message would leave a text
    // in the result field.
    void noModeCalculateLeavesEmptyResultEmpty() {
        kit::press(w, "PushButton163");
        QCOMPARE(kelvaratest::messages(), QStringList{kMessage});
        QCOMPARE(field("electric5")->text(), QString());
    }

    // Q2 takes no part in the field and potential modes: its button (disabled
    // there) never rewrites the field.
    void secondChargeUntouchedOutsideEnergyMode() {
        type("electric1=1e-9;electric2=2e-6;electric3=9e9;electric4=2;electric5=4.5");
        for (int mode : {2, 3}) {
            menu()->setCurrentIndex(mode);
            auto* q2 = kit::find<QRadioButton>(w, "RadioButton207");
            // click() does nothing on a disabled button. Enabling it by force lets the press reach
            // the page, which shows that the page itself leaves the field alone in these modes.
            q2->setEnabled(true);
            q2->click();
            QCOMPARE(field("electric2")->text(), QString("2e-6"));
            QVERIFY(!q2->isChecked());
        }
        // A mode is chosen, so the press is ignored silently, without the message about the popup
        // menu.
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // ---- "?" ----

    void showFormula_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("numerical");

        // F is computed with the field's 8.98e9 (-2.99e+1; 9e9 would give -3.e+1),
        // while the text always shows 9e9; the result field's stale text plays no part.
        QTest::newRow("Coulomb's law")
            << "coulomb1=1.5e-5;coulomb2=-2e-5;coulomb3=0.3;coulomb5=123" << -1 << "formulapush1"
            << 1 << "electricalforce1"
            << "Coulomb's Law"
            << "Details the amount of force that one electrical charge will exert on the other "
               "and vice versa."
            << QString::fromUtf8("-2.99e+1 N = (9e9 Nm²/C²)( 1.5e-5C )(-2.e-5C )/") + CR +
                   QString::fromUtf8(" (3.e-1² m)");
        // -0.5 / 0.25 = -2. In these texts a number loses its leading zero but keeps a bare
        // decimal point, as in "-.5" and "-2.". The 9 in the result field is stale and must not
        // show.
        QTest::newRow("charge density")
            << "charged1=-0.5;charged2=0.25;charged3=9" << -1 << "formulapush2" << 2
            << "electricchargedensity"
            << "Charge Density"
            << "This equation details the charge of coulombs per meter squared."
            << QString::fromUtf8("-2. C/m² = ( -.5C )/(.25m² )");
        // The result is 0.10788 to three significant digits. The product stands on the first line
        // and the divisor on the second, after the carriage return.
        QTest::newRow("potential energy")
            << "electric1=2e-6;electric2=3e-6;electric3=8.99e9;electric4=0.5" << 1 << "formulapush3"
            << 3 << "electricelectricpotentialenergy"
            << "Electric Potential Energy"
            << "The potential energy in joules that exist between two point particles of charge"
            << QString::fromUtf8("1.08e-1 J = (9e9 Nm²/C²)( 2.e-6 C)(3.e-6C )/") + CR +
                   QString::fromUtf8(" (5.e-1 m)");
        // 9e9 * 4e-9 / 2² = 9. The 3e-6 typed in electric2 must not appear in the text.
        QTest::newRow("electric field")
            << "electric1=4e-9;electric2=3e-6;electric3=9e9;electric4=2" << 2 << "formulapush3" << 3
            << "electricelectricfield"
            << "Electric Field"
            << "The amount of force in newtons that is exerted on a coulomb of charge."
            << QString::fromUtf8("9.e+0 N/C = (9e9 Nm²/C²)( 4.e-9C )/") + CR +
                   QString::fromUtf8(" (2.e+0² m)");
        // electric2 is left empty and electric5 holds a stale 77; the text shows the freshly
        // computed 4.5.
        QTest::newRow("Coulomb potential")
            << "electric1=1e-9;electric3=9e9;electric4=2;electric5=77" << 3 << "formulapush3" << 3
            << "electriccoulombpotential"
            << "Coulomb Potential"
            << "The Potential that exists or voltage (J/C) from a point charge."
            << QString::fromUtf8("4.5e+0 J/C = (9e9 Nm²/C²)( 1.e-9C )/") + CR +
                   QString::fromUtf8(" (2.e+0 m)");
        // The computed flux falls just short of 3 and is rounded to "3." in the text.
        QTest::newRow("electric flux")
            << "electricflux1=2;electricflux2=3;electricflux3=60" << -1 << "formulapush4" << 4
            << "electricflux"
            << "Electric Flux"
            << "This equation details the magnitude an area receives from an electric field at "
               "an angle."
            << QString::fromUtf8("3. Nm²/C = ( 2.N/C )(3.m² )cos(60.º)");
        QTest::newRow("force from a charge")
            << "chargeforce1=-1.25;chargeforce2=4;chargeforce3=1" << -1 << "formulapush5" << 5
            << "electricforcefromacharge"
            << "Force from a charge"
            << "A charge in an electric field feels a force in newtons described by this "
               "equation."
            << QString::fromUtf8("-5. N = ( -1.25 C)(4.N/C)");
    }
    void showFormula() {
        QFETCH(QString, inputs);
        QFETCH(int, mode);
        QFETCH(QString, button);
        QFETCH(int, number);
        QFETCH(QString, picture);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, numerical);

        type(inputs);
        if (mode >= 0)
            menu()->setCurrentIndex(mode);
        // The rounding choice plays no part in the numerical form.
        gPrecision = kit::Precision::None;
        auto* panel = kit::find<QStackedWidget>(w, "PagePanel2");
        // The panel is put on page 1 first, so the check after the press can tell that showing a
        // formula leaves the panel's page as it was.
        panel->setCurrentIndex(1);
        const QStringList before = snapshot();

        kit::press(w, button);

        // The number is 3 for all three modes, as they share formulapush3; the mode shows only in
        // the picture and the texts.
        QCOMPARE(w->property("abcdefg").toInt(), number);
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(), picture);
        QCOMPARE(kit::text(w, "formulanamedisplay"), name);
        QCOMPARE(kit::text(w, "formuladescription"), description);
        QCOMPARE(kit::text(w, "numericaldiscription"), numerical);
        QCOMPARE(panel->currentIndex(), 1);
        // Showing a formula computes its result for the text alone. The result field keeps what it
        // held, stale or empty.
        compareFieldsExcept(before, QString());
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // With no mode the message comes and the panel keeps the formula it showed, while
    // the number says 3.
    void showFormulaWithoutModeKeepsPanel() {
        type("coulomb1=1e-5;coulomb2=2e-5;coulomb3=0.3");
        // Fills the panel with Coulomb's law first. The check that the text is not empty matters,
        // because comparing two empty texts later would prove nothing.
        kit::press(w, "formulapush1");
        const QString numerical = kit::text(w, "numericaldiscription");
        QVERIFY(!numerical.isEmpty());
        kit::press(w, "formulapush3");
        QCOMPARE(kelvaratest::messages(), QStringList{kMessage});
        QCOMPARE(w->property("abcdefg").toInt(), 3);
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(), QString("electricalforce1"));
        QCOMPARE(kit::text(w, "formulanamedisplay"), QString("Coulomb's Law"));
        QCOMPARE(kit::text(w, "numericaldiscription"), numerical);
    }

    // ---- controls the Circuits and Atomic pages build for their own groups ----

    void powerAndAtomicControlsOnTheirPages() {
        // Both pages go onto the same host window as the Electric page, so the controls are found
        // by name among those of all three.
        sets::three::buildCircuitsPage(w);
        sets::three::buildAtomicPage(w);
        const struct {
            const char* name;
            int page;
            QRect place;
        } controls[] = {
            {"GroupBox16", 8, {114, 252, 200, 208}},  {"RadioButton39", 8, {131, 279, 40, 21}},
            {"RadioButton38", 8, {131, 308, 40, 21}}, {"RadioButton119", 8, {131, 336, 40, 21}},
            {"StaticText254", 8, {270, 280, 14, 19}}, {"StaticText202", 8, {270, 309, 14, 19}},
            {"StaticText305", 8, {270, 337, 14, 19}}, {"PopupMenu11", 8, {132, 365, 131, 18}},
            {"GroupBox7", 9, {112, 52, 200, 190}},    {"GroupBox27", 9, {322, 52, 200, 190}},
            {"GroupBox25", 9, {532, 52, 200, 190}},   {"GroupBox8", 9, {743, 52, 200, 190}},
            {"GroupBox29", 9, {113, 257, 200, 190}},  {"GroupBox31", 9, {322, 257, 200, 190}},
            {"bohrradius3", 9, {597, 143, 80, 22}},   {"interatomic1", 9, {387, 286, 80, 22}},
            {"interatomic2", 9, {387, 317, 80, 22}},  {"interatomic3", 9, {387, 348, 80, 22}},
            {"interatomic4", 9, {387, 379, 80, 22}},
        };
        for (const auto& c : controls) {
            QWidget* control = kit::find<QWidget>(w, c.name);
            // Tests for an ancestor and not for the direct parent, since some of these controls
            // sit on the page and others, such as bohrradius3, inside a group box.
            QVERIFY2(page(c.page)->isAncestorOf(control), c.name);
            QCOMPARE(QRect(control->mapTo(w->content(), QPoint(0, 0)), control->size()), c.place);
        }
        // Bragg's law's fields lie on the page, not in their group box.
        QCOMPARE(field("interatomic1")->parentWidget(), page(9));
        // Unlike Bragg's law's fields, this one is a child of its group box. Its place above is
        // still given in window coordinates, so moving it to another parent must not shift it.
        QCOMPARE(field("bohrradius3")->parentWidget(), kit::find<QWidget>(w, "GroupBox25"));
        QCOMPARE(field("bohrradius3")->text(), QString("1.6022e-19"));
        QCOMPARE(field("bohrradius3")->palette().color(QPalette::Base), QColor("#cccccc"));
        QCOMPARE(field("interatomic4")->palette().color(QPalette::Base), QColor("#e5e5e5"));
        QCOMPARE(field("interatomic4")->toolTip(), QString("This is the formula's result field"));
        QCOMPARE(kit::text(w, "GroupBox16"), QString("Finding Power"));
        QCOMPARE(kit::text(w, "StaticText305"), QString::fromUtf8("Ω"));
        QCOMPARE(kit::find<QWidget>(w, "RadioButton119")->toolTip(), QString("Resistance in Ohms"));
        QVERIFY(!kit::find<QRadioButton>(w, "RadioButton39")->isChecked());
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it. The test functions and their _data partners are found by name through that
// meta-object.
KELVARA_TEST_MAIN(TestElectric)
#include "tst_electric.moc"
