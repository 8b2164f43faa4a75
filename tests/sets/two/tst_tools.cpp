// Set Two's tools page on the stand-in set window: the form, percent error and
// efficiency under each rounding choice, the quadratic formula's real, double and
// complex roots, the temperature converter with its two messages and its reset, and
// the Determinants for two and three unknowns.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "kit/dialogs.h"
#include "kit/media.h"
#include "pagetest.h"
#include "sets/pages.h"
#include "support/recorder.h"
#include "support/testmain.h"

using pagetest::Case;

namespace {

// Compared with objectName() of a control's parent, so a checked control that moves into a group
// box or onto another page fails its test. The 7 is the page number that nothingCoversAControl
// passes as well.
const QString kToolsPage = kit::page("PagePanel1", 7);
// These three texts are compared character for character with what the page shows, so a change of
// wording has to be made here and in the page together.
const QString kNoScale = "You must choose the type of temperature you're entering.";
const QString kBelowZero = "The temperature can not be below absolute zero.";
const QString kNoMode = "You must select an option.";

}  // namespace

// Qt Test runs the private slots as tests, once per data row, with init before and cleanup after.
// A row therefore gets its own window and page, and nothing typed in one row reaches the next. The
// rounding choice is set without a window and outlives it, which is why init sets it again.
class TestTools : public QObject {
    Q_OBJECT
    kit::Window* host = nullptr;

    QComboBox* menu(const char* name) const { return kit::find<QComboBox>(host, name); }
    // Gives the converter's captions in the order Fahrenheit, Celsius, Kelvin, and the expected
    // lists below follow that order. A conversion puts the value into the caption itself, so whole
    // texts such as "Celsius: 100.0º" are compared.
    QStringList readout() const {
        return {kit::text(host, "StaticText61"), kit::text(host, "StaticText73"),
                kit::text(host, "StaticText115")};
    }
    // isEnabled() is also false when a parent is disabled, so this tells whether the user can
    // really reach the control, not just how its own flag stands.
    bool enabled(const char* name) const { return kit::find<QWidget>(host, name)->isEnabled(); }

  private slots:
    // Runs once, ahead of the first init, which already sets a rounding choice and clears the
    // recorder.
    void initTestCase() {
        pagetest::ensurePreferences();
        kelvaratest::installRecorder();
    }
    // Runs before every row. The recorder is cleared last, so a test that counts messages starts
    // from zero and sees what its own steps caused.
    void init() {
        pagetest::setRounding("checkthousands");
        host = kelvaratest::makeSetHost();
        sets::two::buildToolsPage(host);
        kelvaratest::clearRecorded();
    }
    // The recorder goes back in after every row because converterRefusesBelowAbsoluteZero installs
    // a dialog handler of its own. That handler holds references to the test's local variables,
    // which are gone once the test returns.
    void cleanup() {
        delete host;
        host = nullptr;
        kelvaratest::installRecorder();
    }
    // Tests leave "checkten" or "checknone" behind, and deleting the window does not undo that, so
    // the choice is put back once at the end.
    void cleanupTestCase() {
        pagetest::setRounding("checkthousands");
        kit::closeAllWindows();
    }

    void formState();
    void controls_data();
    void controls();
    void nothingCoversAControl();
    void focusOrder();

    // A case carries five expected texts, which addRows turns into data rows; runCase then works
    // on the current row and needs no more than the window.
    void percentAndEfficiency_data() { pagetest::addRows(percentCases()); }
    void percentAndEfficiency() { pagetest::runCase(host); }
    void formulaPanel_data();
    void formulaPanel();

    void quadratic_data();
    void quadratic();

    void converterMenu();
    void converter_data();
    void converter();
    void converterWithoutAScale();
    void converterRefusesBelowAbsoluteZero_data();
    void converterRefusesBelowAbsoluteZero();
    void converterFollowsTheMenu();

    void determinantsMenu();
    void determinantsWithoutAMode();
    void determinants_data();
    void determinants();
    void determinantsModeSwitch();

  private:
    // Stands outside the slots section on purpose: as a private slot Qt Test would take it for a
    // test and call it. It is static because the data is built without touching the window.
    static std::vector<Case> percentCases();
};

// ---------------------------------------------------------------------------------
// The form

void TestTools::formState() {
    // A sample of the input fields, with the quadratic results among them: white, empty and not
    // bold. QVERIFY2 prints the field's name, since a bare failure in a loop would not tell which
    // field it was.
    for (const char* name : {"error1", "error2", "efficiency1", "efficiency2", "quadresult1",
                             "quadresult2", "temperature", "a1", "bb3", "x2", "c3"}) {
        auto* f = kit::find<QLineEdit>(host, name);
        QVERIFY2(f->text().isEmpty(), name);
        QCOMPARE(f->palette().color(QPalette::Base), QColor("#ffffff"));
        QVERIFY(!f->font().bold());
    }
    // The two result displays differ from the inputs by their grey background and their tip, yet
    // stay editable enough for a case to type a stale value into them.
    for (const char* name : {"errordisplay", "efficiencydisplay"}) {
        auto* f = kit::find<QLineEdit>(host, name);
        QCOMPARE(f->palette().color(QPalette::Base), QColor("#e5e5e5"));
        QCOMPARE(f->toolTip(), QString("This is the formula's result field"));
        QCOMPARE(f->font().pixelSize(), 11);
        QVERIFY(!f->font().bold());
    }
    // The Determinants' answers have a grey one step lighter than the result displays above, e6
    // against e5, so the two colours must not be merged into one constant.
    for (const char* name : {"a", "b", "c"})
        QCOMPARE(kit::find<QLineEdit>(host, name)->palette().color(QPalette::Base),
                 QColor("#e6e6e6"));
    // Paired with the names below by position through i, so both lists must keep the same order.
    // The coefficient fields start with these letters instead of being empty, and the "letters"
    // row of quadratic_data relies on that.
    const char* const letters[] = {"A", "B", "C"};
    int i = 0;
    for (const char* name : {"quadratica", "quadraticb", "quadraticc"}) {
        auto* f = kit::find<QLineEdit>(host, name);
        QCOMPARE(f->text(), QString(letters[i++]));
        // Masks out the one flag of interest: a vertical alignment set along with it does not
        // disturb the check.
        QVERIFY(f->alignment() & Qt::AlignRight);
    }
    QCOMPARE(readout(), QStringList({"Fahrenheit:", "Celsius:", "Kelvin:"}));
    QCOMPARE(kit::text(host, "quadfactored"), QString("( x - a)(x - b) = 0"));
    // This hidden field holds the Determinants' mode as text: empty on a new page, then the menu's
    // row number once a row is picked. With Qt::NoFocus it cannot be reached by Tab and is passed
    // over by focusOrder.
    auto* determine = kit::find<QLineEdit>(host, "determine");
    QVERIFY(determine->isHidden());
    QVERIFY(determine->text().isEmpty());
    QCOMPARE(determine->focusPolicy(), Qt::NoFocus);
}

// Checks a sample of controls from all five groups: place, caption, tip and font size. The data
// name is the control's object name, so a failing row names the control itself.
void TestTools::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("points");

    // The places are x, y, width and height. A row's last number goes to comparePlace together
    // with the place.
    const struct {
        const char* name;
        QRect place;
        const char* text;
        const char* tip;
        int points;
    } rows[] = {
        {"GroupBox31", {113, 49, 205, 192}, "Percent Error", "", 12},
        {"GroupBox50", {328, 49, 200, 192}, "Finding Efficiency", "", 12},
        {"GroupBox45", {538, 49, 394, 193}, "Quadratic Formula", "", 12},
        {"GroupBox38", {113, 259, 205, 192}, "Temperature Converter", "", 12},
        {"GroupBox9",
         {328, 259, 604, 192},
         "Determinants (solving for unknowns in linear equations)",
         "",
         12},
        {"StaticText49",
         {126, 160, 75, 20},
         "Percent Error:",
         "Percent error from actual and measured data",
         11},
        {"error1", {206, 80, 80, 22}, "", "", 11},
        {"StaticText321", {342, 78, 100, 20}, "Input:", "Input ", 11},
        {"formulapush42", {490, 206, 30, 20}, "?", "Click here to see the formula", 12},
        {"StaticText288", {631, 78, 38, 19}, "x² +", "", 14},
        {"StaticText329", {722, 78, 42, 18}, "x + ", "", 14},
        {"quadfactored", {588, 116, 357, 18}, "( x - a)(x - b) = 0", "", 12},
        {"quadresult1", {617, 162, 101, 21}, "", "", 12},
        {"quadresult2", {735, 160, 102, 23}, "", "", 12},
        {"PushButton102",
         {790, 206, 80, 20},
         "Calculate",
         "Click here to calculate the main formula",
         12},
        {"StaticText59", {115, 283, 203, 19}, "Enter Known Quantity:", "", 12},
        {"tempMenu3", {146, 343, 140, 20}, "Select", "", 12},
        {"StaticText115", {138, 419, 150, 20}, "Kelvin:", "", 11},
        {"bb3", {450, 363, 70, 22}, "", "", 12},
        {"c", {824, 364, 70, 22}, "", "", 12},
        {"StaticText364", {903, 300, 13, 21}, "A", "", 12},
        {"StaticText381", {914, 368, 13, 21}, "e", "", 9},
        {"PopupMenu2", {348, 404, 173, 19}, "Select one:", "", 10},
        {"PushButton104",
         {814, 403, 80, 20},
         "Calculate",
         "Click here to solve the system of linear equations",
         12},
    };
    // Captions such as "x² +" hold characters outside ASCII and are decoded from UTF-8 explicitly.
    // The name and the tip go in as plain char pointers, which Qt Test stores as QString, so they
    // fit their QString columns.
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.name << r.place << QString::fromUtf8(r.text) << r.tip
                              << r.points;
}

void TestTools::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(int, points);
    auto* w = kit::find<QWidget>(host, name);
    QCOMPARE(w->parentWidget()->objectName(), kToolsPage);
    pagetest::comparePlace(host, w, place, points);
    // A failed check inside comparePlace leaves that helper but not this slot. Without the return
    // the test would go on and report follow-up failures for the same control.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(kit::text(host, name), text);
    QCOMPARE(w->toolTip(), tip);
    // Works both ways: the two formula captions must be italic and the other rows must not be.
    QCOMPARE(w->font().italic(), name == "StaticText288" || name == "StaticText329");
    QVERIFY(w->isEnabled());
    // isHidden() asks whether this widget itself was hidden. isVisible() would also be false just
    // because the window is not on screen.
    QVERIFY(!w->isHidden());
}

// Holds the Tab order of the page's 36 focusable controls. It is not the order on screen: a1, c1
// and x1 follow one another, while bb1 to bb3 come at the very end after the buttons.
void TestTools::focusOrder() {
    const QStringList expected{
        "error1",
        "error2",
        "errordisplay",
        "efficiency1",
        "efficiency2",
        "efficiencydisplay",
        "quadratica",
        "quadraticb",
        "quadraticc",
        "quadresult1",
        "quadresult2",
        "a1",
        "c1",
        "x1",
        "a2",
        "c2",
        "x2",
        "a3",
        "c3",
        "x3",
        "a",
        "b",
        "c",
        "PopupMenu2",
        "temperature",
        "tempMenu3",
        "PushButton98",
        "formulapush41",
        "PushButton100",
        "formulapush42",
        "PushButton102",
        "formulapush43",
        "PushButton104",
        "bb1",
        "bb2",
        "bb3",
    };
    QStringList order;
    QWidget* w = kit::find<QWidget>(host, "error1");
    // The focus chain is a ring through the whole window, so the walk needs two stops: the
    // expected number of names, or 400 steps if the page has fewer. Controls on other pages and
    // those without a focus policy are walked over but not noted.
    for (int i = 0; i < 400 && order.size() < expected.size(); ++i, w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && w->parentWidget()->objectName() == kToolsPage)
            order << w->objectName();
    QCOMPARE(order, expected);
}

void TestTools::nothingCoversAControl() {
    // 36 is made up of 27 fields, 2 menus and 7 buttons, the same controls that focusOrder lists.
    // A control added to the page changes both tests.
    QCOMPARE(pagetest::checkNothingCovers(host, 7), 36);
}

// ---------------------------------------------------------------------------------
// Percent error and efficiency: the plain text first, then the numeric variant.

std::vector<Case> TestTools::percentCases() {
    // Both a positive or negative number over zero and zero over zero give a text, not an empty
    // field: "INF", "-INF" and this one.
    const char* nan = "NAN(000)";
    // Percent error is (error1 - error2) / error2 * 100: 12 and 10 give 20, 1 and 3 give -66.667.
    // Efficiency is efficiency2 / efficiency1 * 100: 150 out of 200 gives 75. An empty field
    // counts as 0, so a lone error2=10 gives -100, a lone error1=5 gives 5/0 and two empty fields
    // give 0/0. The first case puts a stale 3 into errordisplay to show that the button overwrites
    // it.
    return {
        {"error up",
         "PushButton98",
         {"error1=12", "error2=10", "errordisplay=3"},
         "errordisplay",
         {"20", "20", "20", "20", "20"}},
        {"error down",
         "PushButton98",
         {"error1=8", "error2=10"},
         "errordisplay",
         {"-20", "-20", "-20", "-20", "-20"}},
        {"error rounded",
         "PushButton98",
         {"error1=1", "error2=3"},
         "errordisplay",
         {"-66.667", "-66.67", "-66.7", "-66.6666666666667", "-66.6666666666667"}},
        {"error of no measure",
         "PushButton98",
         {"error2=10"},
         "errordisplay",
         {"-100", "-100", "-100", "-100", "-100"}},
        {"error of no actual",
         "PushButton98",
         {"error1=5"},
         "errordisplay",
         {"INF", "INF", "INF", "INF", "INF"}},
        {"error of empty fields", "PushButton98", {}, "errordisplay", {nan, nan, nan, nan, nan}},
        {"efficiency",
         "PushButton100",
         {"efficiency1=200", "efficiency2=150"},
         "efficiencydisplay",
         {"75", "75", "75", "75", "75"}},
        {"efficiency above 100",
         "PushButton100",
         {"efficiency1=100", "efficiency2=120"},
         "efficiencydisplay",
         {"120", "120", "120", "120", "120"}},
        {"efficiency rounded",
         "PushButton100",
         {"efficiency1=3", "efficiency2=2"},
         "efficiencydisplay",
         {"66.667", "66.67", "66.7", "66.6666666666667", "66.6666666666667"}},
        {"efficiency of no input",
         "PushButton100",
         {"efficiency2=-1"},
         "efficiencydisplay",
         {"-INF", "-INF", "-INF", "-INF", "-INF"}},
    };
}

// Gives, for the three "?" buttons, what the formula panel shows: number, picture, name,
// description and the formula with the numbers filled in. The \r in the last one is the panel's
// line break and part of the compared text.
void TestTools::formulaPanel_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("numbers");

    const QString d41 = "This equation calculates the percent from actual and calculated values.";
    const QString d42 =
        "This equation calculates the efficency from the input and output of a system.";
    const QString d43 = "This equation the intercept values for a 2nd degree polynomial";
    // Converts the char pointers to QString in one place, because the streamed types and their
    // order must match the columns declared above exactly.
    auto row = [](const char* tag, const char* button, const QStringList& inputs, int number,
                  const char* picture, const char* name, const QString& description,
                  const char* numbers) {
        QTest::newRow(tag) << QString(button) << inputs << number << QString(picture)
                           << QString(name) << description << QString(numbers);
    };
    // The result field as it stands, whatever the inputs.
    row("41", "formulapush41", {"error1=10.5", "error2=10", "errordisplay=5"}, 41, "percenterror2",
        "Percent Error", d41, "5.0% =  [( 10.5 - 10.0 )\r / 10.0) ] * 100%");
    // Shows that the panel does not calculate: -3 against 10 would be -130 percent, but the result
    // field is empty and is printed as 0.0%.
    row("41 before calculate", "formulapush41", {"error1=-3", "error2=10"}, 41, "percenterror2",
        "Percent Error", d41, "0.0% =  [( -3.0 - 10.0 )\r / 10.0) ] * 100%");
    // The output is the numerator: 150.0 * 100 over 200.0. The 75 comes from the result field,
    // which the inputs fill here by hand.
    row("42", "formulapush42", {"efficiency1=200", "efficiency2=150", "efficiencydisplay=75"}, 42,
        "efficiency", "Efficiency", d42, "75.0% = ( 150.0 * 100  )\r / 200.0)");
    // The quadratic formula has no version with numbers: even with coefficients and a root present
    // the panel says so.
    row("43", "formulapush43", {"quadratica=1", "quadraticb=2", "quadresult1=4"}, 43, "quadratic1",
        "Quadratic Formula", d43, "Not Available");
}

void TestTools::formulaPanel() {
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(int, number);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, numbers);

    // The numbers above have one decimal place, matching this choice. It replaces the one set in
    // init.
    pagetest::setRounding("checkten");
    pagetest::type(host, inputs);
    // Taken after typing and before the press, so that the empty list handed to compareFields
    // means what it says: the "?" button may change no field.
    const auto before = pagetest::snapshot(host);
    auto* side = kit::find<QStackedWidget>(host, "PagePanel2");
    // Turns the side panel to its second page first. The check at the end then proves that filling
    // the formula panel does not flip it back.
    side->setCurrentIndex(1);
    kit::press(host, button);
    pagetest::compareFields(host, before, {});
    const pagetest::Panel p = pagetest::panel(host);
    QCOMPARE(p.number, number);
    QCOMPARE(p.picture, picture);
    QCOMPARE(p.name, name);
    QCOMPARE(p.description, description);
    QCOMPARE(p.numbers, numbers);
    QCOMPARE(side->currentIndex(), 1);
    // A picture name alone could match and still show nothing, so the picture has to exist as
    // well.
    QVERIFY(kit::hasPicture(picture));
}

// ---------------------------------------------------------------------------------
// Quadratic formula

void TestTools::quadratic_data() {
    // The fields get the roots in the order minus, then plus. For two real roots the factored form
    // names the second field's root first, for complex ones the first field's, and the rows below
    // fix both orders.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("factored");

    // The discriminant is 9 - 8 = 1, so the roots are (3 - 1) / 2 = 1 and (3 + 1) / 2 = 2. The
    // fields show plain "1" and "2", the factored form "1.0" and "2.0".
    QTest::newRow("two roots") << QStringList{"quadratica=1", "quadraticb=-3", "quadraticc=2"}
                               << "1"
                               << "2"
                               << "( x - (2.0))( x - (1.0)) = 0";
    // Here 9 + 16 = 25, so (3 - 5) / 4 = -0.5 and (3 + 5) / 4 = 2.
    QTest::newRow("negative root")
        << QStringList{"quadratica=2", "quadraticb=-3", "quadraticc=-2"} << "-0.5"
        << "2"
        << "( x - (2.0))( x - (-0.5)) = 0";
    // The discriminant 13 is no square. The fields keep up to 15 digits while the factored form
    // rounds to three places, -0.434 and 0.768.
    QTest::newRow("three places") << QStringList{"quadratica=3", "quadraticb=-1", "quadraticc=-1"}
                                  << "-0.434258545910665"
                                  << "0.767591879243998"
                                  << "( x - (0.768))( x - (-0.434)) = 0";
    // A double root: the factored form repeats the fields' plain texts.
    QTest::newRow("double root") << QStringList{"quadratica=1", "quadraticb=2", "quadraticc=1"}
                                 << "-1"
                                 << "-1"
                                 << "( x - (-1))( x - (-1)) = 0";
    // With 4 - 20 = -16 the root is imaginary. The result stays an unreduced fraction: -b, the
    // root of 16 with an i, and 2a as the divisor.
    QTest::newRow("complex") << QStringList{"quadratica=1", "quadraticb=2", "quadraticc=5"}
                             << "(-2.0 - 4.0i ) / 2.0"
                             << "(-2.0 + 4.0i ) / 2.0"
                             << "( x - ((-2.0 - 4.0i ) / 2.0))( x - ((-2.0 + 4.0i ) / 2.0)) = 0";
    // -b must appear as 0.0 without a minus sign; the discriminant is -4, hence 2.0i.
    QTest::newRow("complex without b")
        << QStringList{"quadratica=1", "quadraticb=0", "quadraticc=1"} << "(0.0 - 2.0i ) / 2.0"
        << "(0.0 + 2.0i ) / 2.0"
        << "( x - ((0.0 - 2.0i ) / 2.0))( x - ((0.0 + 2.0i ) / 2.0)) = 0";
    // The form's letters read as 0: 0/0 twice.
    QTest::newRow("letters") << QStringList{} << "NAN(000)"
                             << "NAN(000)"
                             << "( x - (NAN(000)))( x - (NAN(000))) = 0";
    // Nothing special is done for a = 0: the divisor 2a is 0, so (-2 - 2) / 0 gives -INF and (-2 +
    // 2) / 0 is 0/0.
    QTest::newRow("first coefficient 0")
        << QStringList{"quadratica=0", "quadraticb=2", "quadraticc=1"} << "-INF"
        << "NAN(000)"
        << "( x - (NAN(000)))( x - (-INF)) = 0";
}

void TestTools::quadratic() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, factored);

    // No rounding choice applies.
    for (const char* rounding : {"checkten", "checknone"}) {
        pagetest::setRounding(rounding);
        pagetest::type(host, inputs);
        // Overwrites the results of the previous pass; otherwise a button that did nothing in the
        // second pass would still find the right texts in the fields.
        pagetest::type(host, {"quadresult1=old", "quadresult2=old"});
        kit::press(host, "PushButton102");
        QCOMPARE(kit::text(host, "quadresult1"), first);
        QCOMPARE(kit::text(host, "quadresult2"), second);
        QCOMPARE(kit::text(host, "quadfactored"), factored);
    }
    // The "?" buttons store their formula number in this property. Calculating must leave it
    // alone; a property that was not set reads as 0 too.
    QCOMPARE(host->property("abcdefg").toInt(), 0);
}

// ---------------------------------------------------------------------------------
// Temperature converter

void TestTools::converterMenu() {
    // The row numbers matter as much as the texts: converter_data passes 1, 2 and 3 as the scale
    // straight to setCurrentIndex.
    QComboBox* m = menu("tempMenu3");
    QCOMPARE(m->count(), 4);
    QCOMPARE(m->itemText(0), QString("Select"));
    QCOMPARE(m->itemText(1), QString("Fahrenheit"));
    QCOMPARE(m->itemText(2), QString("Celsius"));
    QCOMPARE(m->itemText(3), QString("Kelvin"));
    QCOMPARE(m->currentIndex(), 0);
    // Building the page ran no conversion.
    QVERIFY(kelvaratest::messages().isEmpty());
}

void TestTools::converter_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("labels");

    // The degree sign is outside ASCII, so the three captions are decoded from UTF-8. Fahrenheit
    // and Celsius carry the sign, Kelvin does not.
    auto row = [](const char* tag, int scale, const char* text, const char* f, const char* c,
                  const char* k) {
        QTest::newRow(tag) << scale << QString(text)
                           << QStringList{QString::fromUtf8(f), QString::fromUtf8(c),
                                          QString::fromUtf8(k)};
    };
    // (212 - 32) * 5 / 9 = 100, and 100 + 273.15 = 373.15. The next row must give the same three
    // captions from the Celsius side.
    row("212 F", 1, "212", "Fahrenheit: 212.0º", "Celsius: 100.0º", "Kelvin: 373.15");
    row("100 C", 2, "100", "Fahrenheit: 212.0º", "Celsius: 100.0º", "Kelvin: 373.15");
    row("-40 C", 2, "-40", "Fahrenheit: -40.0º", "Celsius: -40.0º", "Kelvin: 233.15");
    // An empty field counts as 0, here 0 K. A zero is written ".0", without a digit before the
    // point.
    row("empty K", 3, "", "Fahrenheit: -459.67º", "Celsius: -273.15º", "Kelvin: .0");
    row("300 K", 3, "300", "Fahrenheit: 80.33º", "Celsius: 26.85º", "Kelvin: 300.0");
    // Text that is no number reads as 0 and raises no message: 0 C is 32 F and 273.15 K.
    row("text reads 0 C", 2, "abc", "Fahrenheit: 32.0º", "Celsius: .0º", "Kelvin: 273.15");
    row("lone minus K", 3, "-", "Fahrenheit: -459.67º", "Celsius: -273.15º", "Kelvin: .0");
    // The absolute zeros themselves are accepted.
    row("zero F", 1, "-459.67", "Fahrenheit: -459.67º", "Celsius: -273.15º", "Kelvin: .0");
    // These limits also guard against rounding: a conversion that lands a trace below zero Kelvin
    // must not bring up the refusal.
    row("zero C", 2, "-273.15", "Fahrenheit: -459.67º", "Celsius: -273.15º", "Kelvin: .0");
    row("zero K", 3, "0", "Fahrenheit: -459.67º", "Celsius: -273.15º", "Kelvin: .0");
}

void TestTools::converter() {
    QFETCH(int, scale);
    QFETCH(QString, text);
    QFETCH(QStringList, labels);

    // The scale is chosen before any text is written, because text without a scale brings up the
    // message. What the choice itself might have recorded is cleared next.
    menu("tempMenu3")->setCurrentIndex(scale);
    kelvaratest::clearRecorded();
    // The field converts on every change, writes from code included. The rounding
    // choice plays no part.
    pagetest::setRounding("checknone");
    // QLineEdit reports a change only when the text differs. The field starts out empty, so
    // writing "" at once would convert nothing; the "1" in between makes the second write a real
    // change.
    kit::setText(host, "temperature", text.isEmpty() ? "1" : text);
    kit::setText(host, "temperature", text);
    QCOMPARE(readout(), labels);
    // The field keeps what was typed, "abc" or "-" included; the conversion reads it but does not
    // tidy it.
    QCOMPARE(kit::text(host, "temperature"), text);
    QVERIFY(kelvaratest::messages().isEmpty());
}

void TestTools::converterWithoutAScale() {
    QWidget* field = kit::find<QWidget>(host, "temperature");
    // Real key events, so that the way a user types is covered besides setText. The message
    // appears, the digit stays and the captions remain bare.
    QTest::keyClicks(field, "2");
    QCOMPARE(kelvaratest::messages(), QStringList{kNoScale});
    QCOMPARE(kit::text(host, "temperature"), QString("2"));
    QCOMPARE(readout(), QStringList({"Fahrenheit:", "Celsius:", "Kelvin:"}));
    // Each keystroke and the deletion of the last character ask again.
    QTest::keyClicks(field, "5");
    // Counts up to four messages: "2", "5" and two deletions, each of them one change of the text.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(kelvaratest::messages().size(), 4);
    QVERIFY(kit::text(host, "temperature").isEmpty());
    // Choosing "Select" again asks too.
    menu("tempMenu3")->setCurrentIndex(2);
    // Picking Celsius with the empty field converts 0 C without a message. Going back to "Select"
    // asks for the fifth time, and the captions keep the Celsius result.
    menu("tempMenu3")->setCurrentIndex(0);
    QCOMPARE(kelvaratest::messages().size(), 5);
    QCOMPARE(readout(), QStringList({"Fahrenheit: 32.0º", "Celsius: .0º", "Kelvin: 273.15"}));
}

// Covers each scale just below its limit or far below it. The captions are updated before the
// refusal, so "behind" holds values that are physically impossible, such as -22.406 Kelvin.
void TestTools::converterRefusesBelowAbsoluteZero_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("behind");  // the labels while the message is shown
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QStringList>("labels");

    const QStringList zero{"Fahrenheit: -459.67º", "Celsius: -273.15º", "Kelvin: .0"};
    // (-500 - 32) * 5 / 9 = -295.556, and adding 273.15 gives -22.406. The reset then writes
    // absolute zero in the scale that was chosen, not in Kelvin.
    QTest::newRow("F") << 1 << "-500"
                       << QStringList{"Fahrenheit: -500.0º", "Celsius: -295.556º",
                                      "Kelvin: -22.406"}
                       << "-459.67" << zero;
    QTest::newRow("C") << 2 << "-300"
                       << QStringList{"Fahrenheit: -508.0º", "Celsius: -300.0º", "Kelvin: -26.85"}
                       << "-273.15" << zero;
    QTest::newRow("K") << 3 << "-5"
                       << QStringList{"Fahrenheit: -468.67º", "Celsius: -278.15º", "Kelvin: -5.0"}
                       << "0" << zero;
}

void TestTools::converterRefusesBelowAbsoluteZero() {
    QFETCH(int, scale);
    QFETCH(QString, text);
    QFETCH(QStringList, behind);
    QFETCH(QString, reset);
    QFETCH(QStringList, labels);

    menu("tempMenu3")->setCurrentIndex(scale);
    QStringList shown;
    QList<QStringList> readouts;
    // Takes the recorder's place, because the captions have to be read while the message is up.
    // After setText returns, the reset has already replaced them.
    kit::setDialogHandler([&](const kit::DialogRequest& r) {
        shown << r.text;
        readouts << readout();
        return kit::DialogAnswer{};
    });
    kit::setText(host, "temperature", text);
    // One refusal, then the absolute zero, converted; the reset never repeats.
    QCOMPARE(shown, QStringList{kBelowZero});
    // value(0) gives an empty list if no message came, so the comparison fails in an orderly way
    // where an index would abort the program.
    QCOMPARE(readouts.value(0), behind);
    QCOMPARE(kit::text(host, "temperature"), reset);
    QCOMPARE(readout(), labels);
}

void TestTools::converterFollowsTheMenu() {
    // Without a scale the number stays in the field and waits; the menu picks it up in the next
    // step with no further typing.
    kit::setText(host, "temperature", "300");
    QCOMPARE(kelvaratest::messages(), QStringList{kNoScale});
    menu("tempMenu3")->setCurrentIndex(3);
    QCOMPARE(readout(), QStringList({"Fahrenheit: 80.33º", "Celsius: 26.85º", "Kelvin: 300.0"}));
    // The menu gives the same number a new meaning and does not convert it: 300 K becomes 300 C,
    // which is 572 F. The message count below stays at the one from the start.
    menu("tempMenu3")->setCurrentIndex(2);
    QCOMPARE(readout(), QStringList({"Fahrenheit: 572.0º", "Celsius: 300.0º", "Kelvin: 573.15"}));
    QCOMPARE(kelvaratest::messages().size(), 1);
    QCOMPARE(menu("tempMenu3")->currentIndex(), 2);
}

// ---------------------------------------------------------------------------------
// Determinants

void TestTools::determinantsMenu() {
    // The row number is also the mode written to the hidden field. That field is still empty here,
    // although row 0 is already showing.
    QComboBox* m = menu("PopupMenu2");
    QCOMPARE(m->count(), 3);
    QCOMPARE(m->itemText(0), QString("Select one:"));
    QCOMPARE(m->itemText(1), QString("Solve for two unknowns"));
    QCOMPARE(m->itemText(2), QString("Solve for three unknowns"));
    QCOMPARE(m->currentIndex(), 0);
    QVERIFY(kit::text(host, "determine").isEmpty());
}

void TestTools::determinantsWithoutAMode() {
    // The answer fields are filled with letters first, so a button that wrote or cleared them
    // without a mode would be noticed.
    pagetest::type(host, {"a1=2", "bb1=3", "x1=8", "a=x", "b=y", "c=z"});
    kit::press(host, "PushButton104");
    QCOMPARE(kelvaratest::messages(), QStringList{kNoMode});
    QCOMPARE(kit::text(host, "a"), QString("x"));
    QCOMPARE(kit::text(host, "c"), QString("z"));
    // "Select one:" chosen is no choice either.
    menu("PopupMenu2")->setCurrentIndex(1);
    // Going to row 1 and back is needed because choosing the row that is already current changes
    // nothing. The hidden field now holds "0" instead of being empty, and both must count as no
    // mode.
    menu("PopupMenu2")->setCurrentIndex(0);
    QCOMPARE(kit::text(host, "determine"), QString("0"));
    kit::press(host, "PushButton104");
    QCOMPARE(kelvaratest::messages(), QStringList({kNoMode, kNoMode}));
    QCOMPARE(kit::text(host, "a"), QString("x"));
}

void TestTools::determinants_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");

    // The equations are 2a + 3b = 8 and a - b = -1. D is -2 - 3 = -5, the numerators are -8 + 3 =
    // -5 and -2 - 8 = -10, so a = 1 and b = 2. The third answer stays empty.
    QTest::newRow("two") << 1 << QStringList{"a1=2", "bb1=3", "x1=8", "a2=1", "bb2=-1", "x2=-1"}
                         << QStringList{"1", "2", ""};
    // D is 1*4 - 2*2 = 0, and the numerators are 12 - 10 = 2 and 5 - 6 = -1. Division by zero is
    // not caught, so their signs decide between INF and -INF.
    QTest::newRow("two proportional")
        << 1 << QStringList{"a1=1", "bb1=2", "x1=3", "a2=2", "bb2=4", "x2=5"}
        << QStringList{"INF", "-INF", ""};
    // a + b + c = 6, 2b + 5c = -4 and 2a + 5b - c = 27 with D = -21. The 0 for a2 is typed here,
    // but an empty field would count the same.
    QTest::newRow("three") << 2 << QStringList{"a1=1", "bb1=1", "c1=1", "x1=6",  "a2=0",  "bb2=2",
                                               "c2=5", "x2=-4", "a3=2", "bb3=5", "c3=-1", "x3=27"}
                           << QStringList{"5", "3", "-2"};
    // The third row is left empty and counts as zeros, so D and the three numerators are 0 and
    // each answer is 0/0.
    QTest::newRow("three singular")
        << 2 << QStringList{"a1=1", "bb1=2", "c1=3", "x1=1", "a2=2", "bb2=4", "c2=6", "x2=2"}
        << QStringList{"NAN(000)", "NAN(000)", "NAN(000)"};
}

void TestTools::determinants() {
    QFETCH(int, mode);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);

    // The mode comes before the typing: switching to two unknowns empties and disables the third
    // one's fields.
    menu("PopupMenu2")->setCurrentIndex(mode);
    QCOMPARE(kit::text(host, "determine"), QString::number(mode));
    pagetest::type(host, inputs);
    // Plain text, whatever the rounding choice.
    pagetest::setRounding("checkten");
    kit::press(host, "PushButton104");
    QCOMPARE(kit::text(host, "a"), results[0]);
    QCOMPARE(kit::text(host, "b"), results[1]);
    QCOMPARE(kit::text(host, "c"), results[2]);
    QVERIFY(kelvaratest::messages().isEmpty());
}

void TestTools::determinantsModeSwitch() {
    // What belongs to the third unknown: the third equation, the c column of the other two and the
    // answer c.
    const char* const third[] = {"a3", "bb3", "c1", "c2", "c3", "x3", "c"};
    menu("PopupMenu2")->setCurrentIndex(2);
    pagetest::type(host, {"a1=1", "bb1=1", "c1=1", "x1=6", "a2=0", "bb2=2", "c2=5", "x2=-4", "a3=2",
                          "bb3=5", "c3=-1", "x3=27"});
    kit::press(host, "PushButton104");
    QCOMPARE(kit::text(host, "c"), QString("-2"));

    menu("PopupMenu2")->setCurrentIndex(1);
    // Emptying matters as well as disabling, since a leftover c = -2 would look like part of the
    // answer for two unknowns.
    for (const char* name : third) {
        QVERIFY2(kit::text(host, name).isEmpty(), name);
        QVERIFY2(!enabled(name), name);
    }
    // The other two answers survive the switch although they come from three equations; they are
    // not recalculated.
    QCOMPARE(kit::text(host, "a"), QString("5"));
    QCOMPARE(kit::text(host, "b"), QString("3"));
    for (const char* name : {"a1", "bb1", "x1", "a2", "bb2", "x2", "a", "b"})
        QVERIFY2(enabled(name), name);

    // Switching back enables the fields but does not bring their old contents back.
    menu("PopupMenu2")->setCurrentIndex(2);
    for (const char* name : third) {
        QVERIFY2(kit::text(host, name).isEmpty(), name);
        QVERIFY2(enabled(name), name);
    }
    // The emptied third row makes D zero.
    kit::press(host, "PushButton104");
    QCOMPARE(kit::text(host, "a"), QString("NAN(000)"));
    QCOMPARE(kit::text(host, "c"), QString("NAN(000)"));
}

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included after the class;
// without it the slots would not link.
KELVARA_TEST_MAIN(TestTools)
#include "tst_tools.moc"
