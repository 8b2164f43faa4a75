// Set Two's fluid page on the stand-in set window: the form, every solve-for and "Calculate" button
// under each rounding choice, the two mode menus, Bernoulli's forms and its "Select" message, and
// the formula panel that the "?" buttons fill.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "kit/media.h"
#include "pagetest.h"
#include "sets/pages.h"
#include "support/recorder.h"
#include "support/testmain.h"

using pagetest::Case;

namespace {

// Object name of the page under test. fieldsInFormState and controls compare it with each widget's
// parent, so a field or control placed on another page or nested inside a group box fails there.
const QString kFluidPage = kit::page("PagePanel1", 4);

// The order matters: focusOrder compares the focus chain with this list entry by entry, so a field
// added to the page has to be entered here at its place in the tab order. fieldsInFormState walks
// the same list for the starting texts, colours and tips.
const QStringList kFields{
    "density1",        "density2",   "density3",   "simplepressure1", "simplepressure2",
    "simplepressure3", "pressure1",  "pressure2",  "pressure3",       "pressure4",
    "pressure5",       "rate1",      "rate2",      "rate3",           "rate4",
    "bernoulli1",      "bernoulli2", "bernoulli3", "bernoulli4",      "bernoulli5",
    "bernoulli6",      "bernoulli7", "bernoulli8", "flow1",           "flow2",
    "flow3",
};

// Listed in the order of the fields they solve for: RadioButton70 writes bernoulli1, RadioButton68
// bernoulli2, RadioButton69 bernoulli3, and so on to RadioButton83 for bernoulli8. bernoulli_data
// shows the same pairs.
const char* const kBernoulliButtons[] = {"RadioButton70", "RadioButton68", "RadioButton69",
                                         "RadioButton71", "RadioButton72", "RadioButton81",
                                         "RadioButton82", "RadioButton83"};

}  // namespace

// Qt Test runs the private slots in the order they are declared and calls init and cleanup around
// each data row, so every row starts from a newly built page. The usual path is to choose a menu
// form, type the inputs, take a snapshot of the fields, press one button and compare:
// compareFields is given the fields that may change, and an empty list means that none may.
// Rounding and the recorded messages live outside the page, which is why init resets them as well
// as building the host.
class TestFluid : public QObject {
    Q_OBJECT
    kit::Window* host = nullptr;

    // Searches below the current host, so it is only of use between init and cleanup. The pointer
    // it returns dies with the host and must not be kept from one test to the next.
    QComboBox* menu(const char* name) const { return kit::find<QComboBox>(host, name); }

  private slots:
    // Runs once, before the first page is built. The message recorder has to be in place by then,
    // because buildingRunsNoHandler reads what was recorded while init built the page.
    void initTestCase() {
        pagetest::ensurePreferences();
        kelvaratest::installRecorder();
    }
    // The order counts. Rounding is set first because an earlier test may have left another
    // choice, as formulaPanel does with "checknone", and the expected texts of bernoulli assume
    // thousandths. Messages are cleared before the build, not after it, so that one raised while
    // building is still there for buildingRunsNoHandler to find.
    void init() {
        pagetest::setRounding("checkthousands");
        kelvaratest::clearRecorded();
        host = kelvaratest::makeSetHost();
        sets::two::buildFluidPage(host);
    }
    // The test owns the host, and deleting it takes its child widgets along. The pointer is
    // cleared so that nothing can reach the old page before the next init.
    void cleanup() {
        delete host;
        host = nullptr;
    }
    // formulaPanel, the last test, leaves the rounding at "checknone", so the choice is put back
    // to thousandths here.
    void cleanupTestCase() {
        pagetest::setRounding("checkthousands");
        kit::closeAllWindows();
    }

    void fieldsInFormState();
    void controls_data();
    void controls();
    void nothingCoversAControl();
    void eachControlInOneGroup();
    void focusOrder();
    void buildingRunsNoHandler();

    // The three groups of cases work alike: the _data slot turns the Case list into rows, and
    // runCase plays the current row on the page that init has just built.
    void threeFieldGroups_data() { pagetest::addRows(threeFieldCases()); }
    void threeFieldGroups() { pagetest::runCase(host); }
    void pressure_data() { pagetest::addRows(pressureCases()); }
    void pressure() { pagetest::runCase(host); }
    void flowRate_data() { pagetest::addRows(flowRateCases()); }
    void flowRate() { pagetest::runCase(host); }

    void flowRateMenu();
    void bernoulliMenu();
    void bernoulli_data();
    void bernoulli();
    void bernoulliWithoutAFormWritesNothing();
    void bernoulliHiddenRowsInOnePointForm();

    void formulaPanel_data();
    void formulaPanel();

  private:
    // These stand outside the private slots section on purpose: Qt Test would try to run a slot as
    // a test, while these only supply rows to the _data slots above.
    static std::vector<Case> threeFieldCases();
    static std::vector<Case> pressureCases();
    static std::vector<Case> flowRateCases();
};

// ---------------------------------------------------------------------------------
// The form

void TestFluid::fieldsInFormState() {
    const QStringList results{"density3", "simplepressure3", "pressure5", "rate4", "flow3"};
    const QStringList constants{"pressure3", "bernoulli3"};
    for (const QString& name : kFields) {
        auto* f = host->findChild<QLineEdit*>(name);
        QVERIFY2(f, qPrintable(name));
        QCOMPARE(f->parentWidget()->objectName(), kFluidPage);
        // Three fields do not start empty: both constants hold 9.8, and rate3 holds "0". That 0
        // matters later, as it is the divisor in "V2 of the form's 0", which gives INF.
        const QString text = constants.contains(name) ? "9.8" : name == "rate3" ? "0" : "";
        QCOMPARE(f->text(), text);
        QVERIFY(!f->isReadOnly());
        QVERIFY(!f->isHidden());
        QCOMPARE(f->size(), QSize(80, 22));
        QCOMPARE(f->font().pixelSize(), 12);
        QVERIFY(!f->font().bold());
        const QColor back = results.contains(name)     ? QColor("#e5e5e5")
                            : constants.contains(name) ? QColor("#cccccc")
                                                       : QColor("#ffffff");
        QCOMPARE(f->palette().color(QPalette::Base), back);
        const QString tip = results.contains(name)     ? "This is the formula's result field"
                            : constants.contains(name) ? "This dark gray field is a constants field"
                                                       : "";
        QCOMPARE(f->toolTip(), tip);
    }
}

// A sample from the groups, not the full list of controls; eachControlInOneGroup covers the rest
// by geometry. Each row gives the object name, the rectangle, the text, the tip and the font size
// in points.
void TestFluid::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("points");

    const struct {
        const char* name;
        QRect place;
        const char* text;
        const char* tip;
        int points;
    } rows[] = {
        {"GroupBox18", {111, 50, 200, 205}, "Density", "", 12},
        {"GroupBox20", {322, 50, 200, 205}, "Simple Pressure", "", 12},
        {"GroupBox21", {533, 49, 200, 205}, "Pressure in a Fluid", "", 12},
        {"GroupBox19", {744, 49, 200, 205}, "Flow Rate/Force Proportion", "", 12},
        {"GroupBox22", {111, 264, 410, 193}, "Bernoulli's Equation", "", 12},
        {"GroupBox23", {534, 264, 200, 193}, "Volume Flow Rate", "", 12},
        {"RadioButton55", {123, 80, 44, 18}, "m:", "Mass in kilograms", 11},
        {"StaticText72", {262, 111, 27, 19}, "m³", "", 11},
        {"StaticText137", {141, 186, 21, 19}, "ρ:", "Density", 11},
        {"StaticText123", {262, 185, 45, 20}, "Kg/m³", "", 11},
        {"PushButton29",
         {175, 221, 80, 20},
         "Calculate",
         "Click here to calculate the main formula",
         12},
        {"formulapush27", {261, 221, 30, 20}, "?", "Click here to see the formula", 12},
        {"StaticText139", {348, 185, 21, 19}, "p:", "Pressure in pascals", 11},
        {"RadioButton67", {546, 77, 42, 19}, "po:", "Pressure at the surface", 11},
        {"pressure4", {595, 157, 80, 22}, "", "", 12},
        {"StaticText133", {683, 133, 43, 19}, "m/s²", "", 11},
        {"RadioButton58", {757, 106, 42, 19}, "V1:", "", 11},
        {"StaticText138", {778, 163, 21, 19}, "V2:", "", 11},
        {"StaticText148", {766, 192, 39, 20}, "Type:", "", 11},
        {"PopupMenu3", {806, 192, 130, 20}, "Flow Rate Proportion", "", 11},
        {"RadioButton81", {329, 297, 42, 19}, "p2:", "Pressure Two", 11},
        {"RadioButton82", {329, 321, 42, 19}, "Y2:", "Height in meters", 11},
        {"StaticText130", {339, 379, 39, 20}, "Type:", "", 11},
        {"PopupMenu1", {378, 381, 130, 20}, "Select", "", 11},
        {"formulapush31", {378, 413, 80, 20}, "?", "Click here to see the formula", 12},
        {"StaticText176", {554, 386, 21, 19}, "v/T:", "Flow Rate", 11},
        {"StaticText175", {684, 389, 40, 19}, "m³/s", "", 11},
        {"PushButton39",
         {597, 423, 80, 20},
         "Calculate",
         "Click here to calculate the main formula",
         12},
        {"formulapush32", {683, 423, 30, 20}, "?", "Click here to see the formula", 12},
    };
    // The texts go through fromUtf8 because labels such as "m³", "ρ:" and "m/s²" hold characters
    // outside ASCII.
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.name << r.place << QString::fromUtf8(r.text) << r.tip
                              << r.points;
}

void TestFluid::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(int, points);
    auto* w = kit::find<QWidget>(host, name);
    QCOMPARE(w->parentWidget()->objectName(), kFluidPage);
    pagetest::comparePlace(host, w, place, points);
    // A failed comparison inside a helper returns only from the helper, so the test has to ask
    // whether it failed and stop by itself. Without this the later checks would go on for a
    // control already found to be wrong.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(kit::text(host, name), text);
    QCOMPARE(w->toolTip(), tip);
    QVERIFY(w->isEnabled());
    QVERIFY(!w->isHidden());
}

// The page's fields take the focus in the form's order.
void TestFluid::focusOrder() {
    const QStringList expected = kFields;
    QStringList order;
    QWidget* w = kit::find<QWidget>(host, "density1");
    // The chain is a ring and has no end, so the walk stops when the expected number of fields is
    // found or after 200 steps. A missing field then shows up as a shorter list in the comparison
    // and not as an endless loop.
    for (int i = 0; i < 200 && order.size() < expected.size(); ++i, w = w->nextInFocusChain())
        if (expected.contains(w->objectName()))
            order << w->objectName();
    QCOMPARE(order, expected);
    // The buttons and menus come before the fields.
    QWidget* button = kit::find<QWidget>(host, "PushButton39");
    // Going on from PushButton39, the first field met must be density1. Any other field reached
    // before it means that a field has slipped in among the buttons and menus.
    for (w = button; w && w->objectName() != "density1"; w = w->nextInFocusChain())
        QVERIFY2(!kFields.contains(w->objectName()), qPrintable(w->objectName()));
}

// Relies on init clearing the recorder just before the build. Setting up the menus must not set
// off their change handlers, so no message may be recorded and both menus must stand at their
// first item.
void TestFluid::buildingRunsNoHandler() {
    QVERIFY(kelvaratest::messages().isEmpty());
    QCOMPARE(menu("PopupMenu3")->currentIndex(), 0);
    QCOMPARE(menu("PopupMenu1")->currentIndex(), 0);
    // toInt gives 0 for a property that was never set as well as for one holding 0, so both states
    // pass.
    QCOMPARE(host->property("abcdefg").toInt(), 0);
}

// Every control lies inside exactly one group box, and no two controls overlap.
void TestFluid::eachControlInOneGroup() {
    QWidget* page = kit::find<QWidget>(host, kFluidPage);
    QList<QRect> boxes;
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QGroupBox*>(w))
            boxes << w->geometry();
        else
            controls << w;
    }
    QCOMPARE(boxes.size(), 6);
    // 99 is the number of direct children of the page, of which 6 are group boxes. Adding or
    // removing a label, field or button means changing this number too.
    QCOMPARE(controls.size(), 99 - 6);
    for (QWidget* c : controls) {
        int inside = 0;
        // contains asks for the whole rectangle, so a control that sticks out of its box counts as
        // 0 and one lying in two overlapping boxes counts as 2; both fail. RadioButton55 spans x
        // 123 to 166 and y 80 to 97, well inside GroupBox18, which spans 111 to 310 and 50 to 254.
        for (const QRect& box : boxes)
            inside += box.contains(c->geometry());
        QVERIFY2(inside == 1, qPrintable(c->objectName()));
        // Controls may touch but not share a pixel, as intersects is false for rectangles that
        // merely adjoin. The control itself is skipped, since it always intersects itself.
        for (QWidget* other : controls)
            QVERIFY2(other == c || !other->geometry().intersects(c->geometry()),
                     qPrintable(c->objectName() + " overlaps " + other->objectName()));
    }
}

void TestFluid::nothingCoversAControl() {
    // The 4 is the same page number that kFluidPage is built from; the two have to change together
    // if the page moves.
    QCOMPARE(pagetest::checkNothingCovers(host, 4), 60);
}

// ---------------------------------------------------------------------------------
// Buttons. Texts under thousandths, hundredths, tenths, none and no choice ("=":
// nothing is written).

std::vector<Case> TestFluid::threeFieldCases() {
    const char* nan = "NAN(000)";
    return {
        {"density V",
         "RadioButton56",
         {"density1=10", "density3=2", "density2=7"},
         "density2",
         {"5.0", "5.0", "5.0", "5", "="}},
        {"density m",
         "RadioButton55",
         {"density2=4", "density3=.5"},
         "density1",
         {"2.0", "2.0", "2.0", "2", "="}},
        {"density",
         "PushButton29",
         {"density1=2", "density2=3", "density3=99"},
         "density3",
         {".667", ".67", ".7", "0.666666666666667", "="}},
        {"negative density",
         "PushButton29",
         {"density1=-2", "density2=4"},
         "density3",
         {"-.5", "-.5", "-.5", "-0.5", "="}},
        {"density m of empty fields",
         "RadioButton55",
         {},
         "density1",
         {".0", ".0", ".0", "0", "="}},
        {"density of empty fields", "PushButton29", {}, "density3", {nan, nan, nan, nan, "="}},
        {"pressure",
         "PushButton33",
         {"simplepressure1=9", "simplepressure2=3"},
         "simplepressure3",
         {"3.0", "3.0", "3.0", "3", "="}},
        {"force",
         "RadioButton63",
         {"simplepressure3=1.5", "simplepressure2=4"},
         "simplepressure1",
         {"6.0", "6.0", "6.0", "6", "="}},
        {"area of no pressure",
         "RadioButton61",
         {"simplepressure1=9"},
         "simplepressure2",
         {"INF", "INF", "INF", "INF", "="}},
        {"flow v",
         "RadioButton62",
         {"flow1=2", "flow3=6"},
         "flow2",
         {"3.0", "3.0", "3.0", "3", "="}},
        {"flow A",
         "RadioButton73",
         {"flow2=3", "flow3=6"},
         "flow1",
         {"2.0", "2.0", "2.0", "2", "="}},
        {"flow rate",
         "PushButton39",
         {"flow1=2.5", "flow2=1.5"},
         "flow3",
         {"3.75", "3.75", "3.8", "3.75", "="}},
        {"flow rate of empty fields", "PushButton39", {}, "flow3", {".0", ".0", ".0", "0", "="}},
    };
}

// The rule is P = po + ρgh, with g from the constants field: 100 + 10 × 9.8 × 2 = 296. The other
// four buttons start from the same set and must each give back its own term, for example h = (296
// - 100) / (10 × 9.8) = 2.
std::vector<Case> TestFluid::pressureCases() {
    // pressure3 is left out because the form already holds 9.8 there. The "g" row still computes
    // it afresh as 196 / 20.
    const QStringList known{"pressure1=100", "pressure2=10", "pressure4=2", "pressure5=296"};
    return {
        {"P in form state", "PushButton35", {}, "pressure5", {".0", ".0", ".0", "0", "="}},
        {"P",
         "PushButton35",
         {"pressure1=100", "pressure2=10", "pressure4=2", "pressure5=5"},
         "pressure5",
         {"296.0", "296.0", "296.0", "296", "="}},
        {"po", "RadioButton67", known, "pressure1", {"100.0", "100.0", "100.0", "100", "="}},
        {"rho", "RadioButton65", known, "pressure2", {"10.0", "10.0", "10.0", "10", "="}},
        {"g", "RadioButton66", known, "pressure3", {"9.8", "9.8", "9.8", "9.8", "="}},
        {"h", "RadioButton57", known, "pressure4", {"2.0", "2.0", "2.0", "2", "="}},
        {"h of no P",
         "RadioButton57",
         {"pressure1=100", "pressure2=10"},
         "pressure4",
         {"-1.02", "-1.02", "-1.0", "-1.02040816326531", "="}},
        {"po of no P",
         "RadioButton67",
         {"pressure2=10", "pressure4=2"},
         "pressure1",
         {"-196.0", "-196.0", "-196.0", "-196", "="}},
        {"h of no density",
         "RadioButton57",
         {"pressure1=100"},
         "pressure4",
         {"-INF", "-INF", "-INF", "-INF", "="}},
        {"h of no density, P = po",
         "RadioButton57",
         {"pressure1=100", "pressure5=100"},
         "pressure4",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)", "="}},
    };
}

// The rule is rate1 × rate2 = rate3 × rate4, solved for any one of the four. For A2 that is 0.5 ×
// 100 / 25 = 2, and for A1 it is 3 × 2 / 4 = 1.5. With rate3 left at the form's 0, V2 becomes 2/0
// and reads INF; with the other fields empty too it is 0/0 and reads NAN(000).
std::vector<Case> TestFluid::flowRateCases() {
    return {
        {"V2",
         "PushButton31",
         {"rate1=1", "rate2=2", "rate3=3"},
         "rate4",
         {".667", ".67", ".7", "0.666666666666667", "="}},
        {"F1",
         "PushButton31",
         {"rate1=0.5", "rate2=100", "rate3=2"},
         "rate4",
         {"25.0", "25.0", "25.0", "25", "="}},
        {"A2 replaces the form's 0",
         "RadioButton59",
         {"rate1=0.5", "rate2=100", "rate4=25"},
         "rate3",
         {"2.0", "2.0", "2.0", "2", "="}},
        {"A1",
         "RadioButton60",
         {"rate3=3", "rate4=2", "rate2=4"},
         "rate1",
         {"1.5", "1.5", "1.5", "1.5", "="}},
        {"V1",
         "RadioButton58",
         {"rate3=3", "rate4=2", "rate1=4"},
         "rate2",
         {"1.5", "1.5", "1.5", "1.5", "="}},
        {"V2 of the form's 0",
         "PushButton31",
         {"rate1=1", "rate2=2"},
         "rate4",
         {"INF", "INF", "INF", "INF", "="}},
        {"V2 of empty fields",
         "PushButton31",
         {},
         "rate4",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)", "="}},
    };
}

// ---------------------------------------------------------------------------------
// Mode menus

void TestFluid::flowRateMenu() {
    QComboBox* m = menu("PopupMenu3");
    QCOMPARE(m->count(), 2);
    QCOMPARE(m->itemText(0), QString("Flow Rate Proportion"));
    QCOMPARE(m->itemText(1), QString("Force Proportion"));
    pagetest::type(host, {"rate1=0.5", "rate2=100", "rate3=2", "rate4=7"});
    const auto before = pagetest::snapshot(host);

    // The mode changes just these texts. Note that the numbers cross over: V1 becomes F2 and V2
    // becomes F1.
    const QStringList labels{"RadioButton58", "StaticText138", "StaticText126", "StaticText127"};
    auto shown = [&] {
        QStringList texts;
        for (const QString& l : labels)
            texts << kit::text(host, l);
        return texts;
    };
    m->setCurrentIndex(1);
    QCOMPARE(shown(), QStringList({"F2:", "F1:", "N", "N"}));
    // rate4 holds a typed 7 that is not the result of the inputs, so a menu handler that
    // recalculated or cleared the fields would be noticed here.
    pagetest::compareFields(host, before, {});
    // The computation does not depend on the mode.
    kit::press(host, "PushButton31");
    QCOMPARE(kit::text(host, "rate4"), QString("25.0"));
    m->setCurrentIndex(0);
    QCOMPARE(shown(), QStringList({"V1:", "V2:", "m/s", "m/s"}));
    kit::press(host, "PushButton31");
    QCOMPARE(kit::text(host, "rate4"), QString("25.0"));
    // Untouched in both modes.
    QCOMPARE(kit::find<QWidget>(host, "RadioButton58")->toolTip(), QString());
    QCOMPARE(kit::text(host, "StaticText124"), QString("m²"));
    QCOMPARE(kit::text(host, "RadioButton60"), QString("A1:"));
}

// Goes through all three items and back to "Select", since the rows hidden by the one-point form
// have to return by either way out of it, to item 2 or to item 0.
void TestFluid::bernoulliMenu() {
    QComboBox* m = menu("PopupMenu1");
    QCOMPARE(m->count(), 3);
    QCOMPARE(m->itemText(0), QString("Select"));
    QCOMPARE(m->itemText(1), QString("Equate to known Pressure"));
    QCOMPARE(m->itemText(2), QString("Calculate pressure and Equate"));
    pagetest::type(host, {"bernoulli7=5", "bernoulli8=4"});
    // The controls of the second point's height and speed. They are hidden in the one-point form,
    // where bernoulli6 stands for the constant C in place of p2.
    const QStringList second{"RadioButton82", "RadioButton83", "bernoulli7",
                             "bernoulli8",    "StaticText151", "StaticText156"};
    auto hidden = [&](bool expected) {
        // isHidden reports an explicit hide, so the check does not depend on the window being on
        // screen, as isVisible would. A failure returns from the lambda only, but it is still
        // recorded against the test.
        for (const QString& name : second)
            QVERIFY2(kit::find<QWidget>(host, name)->isHidden() == expected, qPrintable(name));
    };
    m->setCurrentIndex(1);
    hidden(true);
    QCOMPARE(kit::text(host, "RadioButton81"), QString("C"));
    QCOMPARE(kit::find<QWidget>(host, "RadioButton81")->toolTip(), QString("Pressure Two"));
    QVERIFY(!kit::find<QWidget>(host, "StaticText147")->isHidden());
    m->setCurrentIndex(2);
    hidden(false);
    QCOMPARE(kit::text(host, "RadioButton81"), QString("p2:"));
    // Hiding a field must not clear it: what was typed before the switch is still there when the
    // two-point form comes back.
    QCOMPARE(kit::text(host, "bernoulli7"), QString("5"));
    QCOMPARE(kit::text(host, "bernoulli8"), QString("4"));
    m->setCurrentIndex(1);
    m->setCurrentIndex(0);
    hidden(false);
    QCOMPARE(kit::text(host, "RadioButton81"), QString("p2:"));
}

// ---------------------------------------------------------------------------------
// Bernoulli's equation, thousandths

void TestFluid::bernoulli_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    // One point: C = p1 + ρgY1 + ρV1²/2 = 100 + 10 × 9.8 × 2 + 10 × 9 / 2 = 341. The 77 and 88
    // belong to the hidden fields and must not enter the result.
    const QStringList one{"bernoulli1=100", "bernoulli2=10", "bernoulli4=2", "bernoulli5=3",
                          "bernoulli6=341", "bernoulli7=77", "bernoulli8=88"};
    // Two points: the left side is 1000 + 0 + 10 × 4 / 2 = 1020 and the right side is 450 + 10 ×
    // 9.8 × 5 + 10 × 16 / 2 = 1020. Because the sets balance, each button must reproduce the
    // number already typed in its own field. A change to one input means working out the others
    // again.
    const QStringList two{"bernoulli1=1000", "bernoulli2=10", "bernoulli4=0", "bernoulli5=2",
                          "bernoulli6=450",  "bernoulli7=5",  "bernoulli8=4"};
    const struct {
        const char* tag;
        int form;
        // A reference is enough here: one and two outlive the array, and the lists written in
        // place in the last two rows are temporaries that brace initialisation of the aggregate
        // keeps alive as long as rows itself. Building the rows through a constructor or a
        // function would lose that.
        const QStringList& inputs;
        const char* button;
        const char* field;
        const char* text;
    } rows[] = {
        {"C", 1, one, "RadioButton81", "bernoulli6", "341.0"},
        {"one point V1", 1, one, "RadioButton72", "bernoulli5", "3.0"},
        {"one point g", 1, one, "RadioButton69", "bernoulli3", "9.8"},
        {"one point rho", 1, one, "RadioButton68", "bernoulli2", "10.0"},
        {"one point p1", 1, one, "RadioButton70", "bernoulli1", "100.0"},
        {"one point Y1", 1, one, "RadioButton71", "bernoulli4", "2.0"},
        {"p2", 2, two, "RadioButton81", "bernoulli6", "450.0"},
        {"Y2", 2, two, "RadioButton82", "bernoulli7", "5.0"},
        {"V2", 2, two, "RadioButton83", "bernoulli8", "4.0"},
        {"two points V1", 2, two, "RadioButton72", "bernoulli5", "2.0"},
        {"two points g", 2, two, "RadioButton69", "bernoulli3", "9.8"},
        {"two points p1", 2, two, "RadioButton70", "bernoulli1", "1000.0"},
        {"two points rho", 2, two, "RadioButton68", "bernoulli2", "10.0"},
        {"two points Y1", 2, two, "RadioButton71", "bernoulli4", ".0"},
        // Not caught: a zero divisor and the root of a negative number.
        {"g with Y1 = Y2",
         2,
         {"bernoulli1=1", "bernoulli2=1", "bernoulli6=2"},
         "RadioButton69",
         "bernoulli3",
         "INF"},
        {"V1 with C too small",
         1,
         {"bernoulli1=100", "bernoulli2=10", "bernoulli4=2", "bernoulli6=10"},
         "RadioButton72",
         "bernoulli5",
         "NAN(000)"},
    };
    // The rows copy the inputs into the test data, so nothing refers to the local lists once this
    // function returns. In the last two rows the values are 1/0 for g, and for V1 the root of 2 ×
    // (10 - 100 - 196) / 10 = -57.2.
    for (const auto& r : rows)
        QTest::newRow(r.tag) << r.form << r.inputs << QString(r.button) << QString(r.field)
                             << QString(r.text);
}

// The form is chosen before the snapshot, so that only the press can account for a difference.
// compareFields then allows the named field alone to change.
void TestFluid::bernoulli() {
    QFETCH(int, form);
    QFETCH(QStringList, inputs);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, text);

    menu("PopupMenu1")->setCurrentIndex(form);
    pagetest::type(host, inputs);
    const auto before = pagetest::snapshot(host);
    kit::press(host, button);
    pagetest::compareFields(host, before, {field + "=" + text});
    // The solve-for buttons are radio buttons used as push buttons: each has to release itself
    // after the press, so that none stays marked as chosen.
    QVERIFY(!kit::find<QAbstractButton>(host, button)->isChecked());
    QVERIFY(kelvaratest::messages().isEmpty());
}

// Mended: with no form chosen the message is shown and the button's own field keeps
// what was typed (the rounding rule would turn 2e-6 or text into ".0").
void TestFluid::bernoulliWithoutAFormWritesNothing() {
    pagetest::type(host, {"bernoulli1=2e-6", "bernoulli2=abc", "bernoulli3=9.8", "bernoulli4=12",
                          "bernoulli5=", "bernoulli6=-1", "bernoulli7=7", "bernoulli8=x"});
    for (const char* rounding : pagetest::kRoundings) {
        pagetest::setRounding(rounding);
        for (const char* button : kBernoulliButtons) {
            // Cleared before each press, so the comparison below demands exactly one message per
            // press and not a growing list.
            kelvaratest::clearRecorded();
            const auto before = pagetest::snapshot(host);
            kit::press(host, button);
            QCOMPARE(kelvaratest::messages(),
                     QStringList{"You must choose an option from the popup menu"});
            pagetest::compareFields(host, before, {});
            QVERIFY(!kit::find<QAbstractButton>(host, button)->isChecked());
        }
    }
    // Choosing "Select" again after a form brings the message back.
    menu("PopupMenu1")->setCurrentIndex(2);
    menu("PopupMenu1")->setCurrentIndex(0);
    // Drops what the loop and the two menu changes recorded, so that the count of 1 belongs to the
    // next press alone.
    kelvaratest::clearRecorded();
    kit::press(host, "RadioButton70");
    QCOMPARE(kelvaratest::messages().size(), 1);
}

// The one-point form has no formula for Y2 and V2: pressed from code, their
// buttons write their own number back through the rounding rule.
void TestFluid::bernoulliHiddenRowsInOnePointForm() {
    menu("PopupMenu1")->setCurrentIndex(1);
    pagetest::type(host, {"bernoulli7=12", "bernoulli8=abc"});
    kit::press(host, "RadioButton82");
    kit::press(host, "RadioButton83");
    QCOMPARE(kit::text(host, "bernoulli7"), QString("12.0"));
    QCOMPARE(kit::text(host, "bernoulli8"), QString(".0"));
    QVERIFY(kelvaratest::messages().isEmpty());
}

// ---------------------------------------------------------------------------------
// "?" buttons

void TestFluid::formulaPanel_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("numbers");

    // The descriptions are compared letter for letter with the panel, spelling included, so a
    // change of wording on the page has to be made here as well.
    const QString d27 = "Used to find the density of a substance in kilograms per meter cubed";
    const QString d28 =
        "This simple equation finds the pressure from force and area, to yield a unit of N/m² or "
        "Pa.";
    const QString d29 =
        "This equation is used to find the pressure at a certain height (depth) of a fluid when "
        "the acceleration due to gravity, density and pressure at the surface (po) is known.";
    const QString d30 =
        "A proportion that relates between two points of flow rate in meter/second and area in "
        "meters of a pipe, for example.";
    const QString d31 =
        "This equation integrates the form of pressure in a fluid in addition to encompasing "
        "flow rate.";
    const QString d32 =
        "This simple equation relates the product of area and velocity to yield the flow rate.";
    // Takes the columns in their order and converts the plain strings; only numbers needs
    // fromUtf8, for "m³" and "m²". The descriptions are passed as QString already.
    auto row = [](const char* tag, const char* button, const QStringList& inputs, int mode,
                  int number, const char* picture, const char* name, const QString& description,
                  const char* numbers) {
        QTest::newRow(tag) << QString(button) << inputs << mode << number << QString(picture)
                           << QString(name) << description << QString::fromUtf8(numbers);
    };
    // The result field takes no part: the first number is computed afresh.
    row("27", "formulapush27", {"density1=1.25", "density2=.75", "density3=99"}, 0, 27,
        "fluiddensity1", "Density", d27, "1.67 Kg/m³ = (1.25 kg)/(.75 m³)");
    // The panel's mask writes at most two decimals and no zero before or after the point: 1.25 /
    // .75 reads "1.67", .75 stays ".75", 2 becomes "2." and 0 or an empty field becomes a lone
    // ".".
    row("27 negative", "formulapush27", {"density1=-1.25", "density2=.75"}, 0, 27, "fluiddensity1",
        "Density", d27, "-1.67 Kg/m³ = (-1.25 kg)/(.75 m³)");
    row("27 empty", "formulapush27", {}, 0, 27, "fluiddensity1", "Density", d27,
        "NAN(000) Kg/m³ = (. kg)/(. m³)");
    row("28", "formulapush28", {"simplepressure1=3.3", "simplepressure2=1.5"}, 0, 28,
        "fluidsimplepressure", "Simple Pressure", d28, "2.2 Pa = (3.3 N)/(1.5 m²)");
    // pressure5=1 is ignored and the first number is worked out from the others: 1.5 + 2.5 × 9.8 ×
    // .5 = 13.75. The \r is the line break inside the panel's text.
    row("29", "formulapush29", {"pressure1=1.5", "pressure2=2.5", "pressure4=.5", "pressure5=1"}, 0,
        29, "fluidpressure3", "Pressure in a Fluid", d29,
        "13.75 Pa = (1.5 Pa +\r(2.5 Kg/m³)(9.8 m/s²)(.5 m)");
    row("30 flow rate", "formulapush30", {"rate1=1.5", "rate2=2", "rate3=4", "rate4=9"}, 0, 30,
        "fluidflowrate4", "Fluid Flow Rate Proportion", d30,
        ".75 m/s = (1.5 m²)(2. m/s)\r/(4. m²)");
    row("30 force", "formulapush30", {"rate1=1.5", "rate2=2", "rate3=4"}, 1, 30,
        "fluidforceproportion", "Fluid Flow Rate Proportion", d30,
        ".75 N = (1.5 m²)(2. N)\r/(4. m²)");
    row("30 form state", "formulapush30", {}, 0, 30, "fluidflowrate4", "Fluid Flow Rate Proportion",
        d30, "NAN(000) m/s = (. m²)(. m/s)\r/(. m²)");
    // For Bernoulli's equation the panel shows a fixed text in place of numbers, even with a field
    // filled in.
    row("31", "formulapush31", {"bernoulli1=5"}, 2, 31, "fluidbernoulli5", "Bernoulli's Equation",
        d31, "Not available");
    // The panel names the velocity first, so flow2 comes before flow1: 3.75 = 1.5 × 2.5. The two
    // spaces after 3.75 are part of the expected text.
    row("32", "formulapush32", {"flow1=2.5", "flow2=1.5", "flow3=1"}, 0, 32, "fluidvolumeflowrate6",
        "Volume Flow Rate", d32, "3.75  m³/s = (1.5 m/s)(2.5 m²)");
}

void TestFluid::formulaPanel() {
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(int, mode);
    QFETCH(int, number);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, numbers);

    // One fixed mask whatever the rounding options; "?" writes no field.
    pagetest::setRounding("checknone");
    menu("PopupMenu3")->setCurrentIndex(mode);
    menu("PopupMenu1")->setCurrentIndex(mode);
    pagetest::type(host, inputs);
    const auto before = pagetest::snapshot(host);
    auto* side = kit::find<QStackedWidget>(host, "PagePanel2");
    // The side panel is put on index 1 before the press, and the check near the end requires that
    // filling in the formula leaves it there.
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
    // A matching name alone would not show that the picture can be found, so its presence is
    // checked separately.
    QVERIFY(kit::hasPicture(picture));
}

KELVARA_TEST_MAIN(TestFluid)
#include "tst_fluid.moc"
