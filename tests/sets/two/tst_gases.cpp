// Set Two's gases page on the stand-in set window: the form, every solve-for and
// "Calculate" button under each rounding choice (and none), the three ways the
// groups write their results, and the formula panel that the "?" buttons fill.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "kit/media.h"
#include "pagetest.h"
#include "sets/pages.h"
#include "support/testmain.h"

using pagetest::Case;

namespace {

// Object name of the page at index 3 of "PagePanel1". The tests compare it with the name of a
// control's parent, so a control that became a child of its group box instead of the page would
// fail.
const QString kGasesPage = kit::page("PagePanel1", 3);

// The page's 24 fields in tab order. fieldsInFormState only walks the list, but focusOrder
// compares it name by name with the focus chain, so a new field has to be entered at its place in
// that order.
const QStringList kFields{
    "gas1",   "gas2",   "gas3",   "gas4",         "gasdisplay", "piv1",     "piv2",     "piv3",
    "piv4",   "piv5",   "ideal1", "ideal2",       "ideal3",     "ideal4",   "ideal5",   "ideal6",
    "boyle1", "boyle2", "boyle3", "boyledisplay", "charles1",   "charles2", "charles3", "charles4",
};

}  // namespace

// Qt Test calls a "_data" slot once, while host is still null, and then runs init, the test and
// cleanup for each row it added. A row therefore starts from a newly built page, and the data
// slots must not touch host. The five solve groups share one path: a case table becomes rows
// through pagetest::addRows, and pagetest::runCase plays one row against the window. The rounding
// choice belongs to the preferences, not to host, so it carries over from row to row until it is
// set again.
class TestGases : public QObject {
    Q_OBJECT
    kit::Window* host = nullptr;

  private slots:
    // Runs once, ahead of the first init, because init sets a rounding choice and needs the
    // preferences in place for that.
    void initTestCase() { pagetest::ensurePreferences(); }
    // The rounding goes back to thousandths first, since badInputReadsAsNumberFromText and
    // formulaPanel leave another choice behind. The page can only be built once the host window
    // exists to receive it.
    void init() {
        pagetest::setRounding("checkthousands");
        host = kelvaratest::makeSetHost();
        sets::two::buildGasesPage(host);
    }
    // Runs after a failed row too. Deleting the window deletes the page's widgets with it, and the
    // null keeps a stale pointer from reaching the next data slot.
    void cleanup() {
        delete host;
        host = nullptr;
    }
    // The rounding choice is put back before the windows are closed, while the preferences can
    // still be changed.
    void cleanupTestCase() {
        pagetest::setRounding("checkthousands");
        kit::closeAllWindows();
    }

    void fieldsInFormState();
    void controls_data();
    void controls();
    void nothingCoversAControl();
    void focusOrder();

    // Each solve group needs this pair of slots: Qt Test finds the rows of "kinetic" only under
    // the name "kinetic_data". The tests differ in their table alone, so a new case belongs in the
    // table and needs no new slot.
    void kinetic_data() { pagetest::addRows(kineticCases()); }
    void kinetic() { pagetest::runCase(host); }
    void idealGas_data() { pagetest::addRows(idealGasCases()); }
    void idealGas() { pagetest::runCase(host); }
    void combined_data() { pagetest::addRows(combinedCases()); }
    void combined() { pagetest::runCase(host); }
    void boyle_data() { pagetest::addRows(boyleCases()); }
    void boyle() { pagetest::runCase(host); }
    void charles_data() { pagetest::addRows(charlesCases()); }
    void charles() { pagetest::runCase(host); }

    void solveForReadsItsOwnResult();
    void badInputReadsAsNumberFromText();

    void formulaPanel_data();
    void formulaPanel();
    void boyleShowsTheRoundedResult();

  private:
    // Static, since the data slots call them before any window exists; a table can hold only names
    // and texts, not widgets.
    static std::vector<Case> kineticCases();
    static std::vector<Case> idealGasCases();
    static std::vector<Case> combinedCases();
    static std::vector<Case> boyleCases();
    static std::vector<Case> charlesCases();
};

// ---------------------------------------------------------------------------------
// The form

void TestGases::fieldsInFormState() {
    // Two different greys are in use: #e6e6e6 here and #e5e5e5 for the results below. The tooltip
    // goes with the second list only, so "gasdisplay" and "piv5" have none although "Calculate"
    // writes to them.
    const QStringList grey{"gasdisplay", "piv2", "piv5"};
    const QStringList results{"boyledisplay", "charles4"};
    for (const QString& name : kFields) {
        auto* f = host->findChild<QLineEdit*>(name);
        // A failed QVERIFY2 leaves the test function at once, so the pointer is not used below
        // when the field is absent.
        QVERIFY2(f, qPrintable(name));
        QCOMPARE(f->parentWidget()->objectName(), kGasesPage);
        // The gas constant is the only field filled from the start. The ideal gas cases count on
        // it: apart from the one that solves for R, they type no "piv2" and still expect results
        // computed with .08206.
        QCOMPARE(f->text(), name == "piv2" ? QString(".08206") : QString());
        QVERIFY(!f->isReadOnly());
        // isHidden looks at the widget's own hidden flag, so the check holds even while the page
        // is not the current one or the window is not on screen.
        QVERIFY(!f->isHidden());
        QCOMPARE(f->size(), QSize(80, 22));
        QCOMPARE(f->font().pixelSize(), 12);
        QVERIFY(!f->font().bold());
        const QColor back = grey.contains(name)      ? QColor("#e6e6e6")
                            : results.contains(name) ? QColor("#e5e5e5")
                                                     : QColor("#ffffff");
        QCOMPARE(f->palette().color(QPalette::Base), back);
        QCOMPARE(f->toolTip(), results.contains(name)
                                   ? QString("This is the formula's result field")
                                   : QString());
    }
}

// One row per control, so a failure names the control. The places are window coordinates, not
// relative to the group: "RadioButton111" at (127, 154) lies inside "GroupBox40", which starts at
// (112, 49).
void TestGases::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("points");

    // The members stand in the order of the columns above, and the loop below streams them in that
    // order; Qt Test matches values to columns by position.
    const struct {
        const char* name;
        QRect place;
        const char* text;
        const char* tip;
        int points;
    } rows[] = {
        {"GroupBox40", {112, 49, 200, 205}, "Kinetic Theory of Gases", "", 12},
        {"GroupBox17", {323, 49, 200, 205}, "Ideal Gas Law", "", 12},
        {"GroupBox34", {536, 49, 414, 212}, "Combined Gas Law", "", 12},
        {"GroupBox32", {112, 263, 200, 205}, "Boyle's Law", "", 12},
        {"GroupBox33", {323, 263, 200, 205}, "Charles/Gay-Lussac Law", "", 12},
        {"RadioButton111", {127, 154, 53, 19}, "Vavg:", "Average Velocity", 11},
        {"StaticText153", {146, 180, 14, 20}, "P:", "Pressure in ATM", 11},
        {"StaticText299", {275, 180, 30, 22}, "ATM", "", 11},
        {"PushButton78",
         {183, 215, 80, 20},
         "Calculate",
         "Click here to calculate the main formula",
         12},
        {"formulapush22", {269, 215, 30, 20}, "?", "Click here to see the formula", 12},
        {"RadioButton49", {338, 101, 42, 19}, "R", "Gas Constant", 11},
        {"RadioButton51", {338, 154, 49, 19}, "V:", "Volume in Liters", 11},
        {"StaticText2", {483, 100, 37, 19}, "L-ATM", "", 11},
        {"PushButton27",
         {390, 215, 80, 20},
         "Calculate",
         "Click here to calculate the main formula",
         12},
        {"formulapush23", {478, 215, 30, 20}, "?", "Click here to see the formula", 12},
        {"RadioButton103", {756, 77, 42, 19}, "p:", "Pressure in ATM", 11},
        {"RadioButton95", {756, 183, 42, 19}, "t:", "Temperature in Kelvin", 11},
        {"StaticText152", {902, 182, 14, 20}, "K", "", 11},
        {"formulapush24", {811, 224, 80, 20}, "?", "Click here to see the formula", 12},
        {"RadioButton85", {127, 365, 42, 19}, "P':", "Pressure in ATM", 11},
        {"StaticText300", {146, 397, 14, 20}, "V':", "Volume in Liters", 11},
        {"PushButton88",
         {183, 433, 80, 20},
         "Calculate",
         "Click here to calculate the main formula",
         12},
        {"formulapush25", {269, 433, 30, 20}, "?", "Click here to see the formula", 12},
        // The Charles/Gay-Lussac buttons are a size larger than the page's others.
        {"RadioButton90", {337, 298, 42, 19}, "V:", "Volume in Liters", 12},
        {"RadioButton91", {337, 395, 42, 19}, "T':", "Temperature in Kelvin", 12},
        {"StaticText75", {480, 395, 14, 20}, "K", "", 11},
        {"formulapush26", {391, 432, 80, 20}, "?", "Click here to see the formula", 12},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.name << r.place << r.text << r.tip << r.points;
}

void TestGases::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(int, points);
    auto* w = kit::find<QWidget>(host, name);
    QCOMPARE(w->parentWidget()->objectName(), kGasesPage);
    pagetest::comparePlace(host, w, place, points);
    // A failed comparison inside comparePlace returns only from comparePlace. Without this check
    // the test would go on and report further mismatches for a control that is already wrong.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(kit::text(host, name), text);
    QCOMPARE(w->toolTip(), tip);
    QVERIFY(w->isEnabled());
    QVERIFY(!w->isHidden());
    // The solve-for buttons are radio buttons used like push buttons, so none of them may be
    // selected on a new page.
    if (auto* r = qobject_cast<QRadioButton*>(w))
        QVERIFY(!r->isChecked());
}

// Starts at "gas1" and takes 24 steps along the focus chain. Nothing is filtered out, so the
// fields have to follow one another directly: a label or button between two of them would appear
// in the list and fail the comparison.
void TestGases::focusOrder() {
    QStringList order;
    QWidget* w = kit::find<QWidget>(host, "gas1");
    for (int i = 0; i < kFields.size(); ++i, w = w->nextInFocusChain())
        order << w->objectName();
    QCOMPARE(order, kFields);
}

void TestGases::nothingCoversAControl() {
    // The page's 83 controls, and nothing over the fields, buttons and menus.
    QCOMPARE(kit::find<QWidget>(host, kGasesPage)
                 ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                 .size(),
             83);
    // The 53 is made up of the 24 fields, the 21 solve-for buttons (4 kinetic, 4 ideal gas, 6
    // combined, 3 Boyle, 4 Charles) and 8 push buttons: three "Calculate" and five "?". The 3 is
    // the page index, as in kGasesPage.
    QCOMPARE(pagetest::checkNothingCovers(host, 3), 53);
}

// ---------------------------------------------------------------------------------
// Buttons. Texts under thousandths, hundredths, tenths, none and no choice.

std::vector<Case> TestGases::kineticCases() {
    // These inputs give P = 2/3 · n/V · ½·m·v² with n = V = m = 1 and v = 3, so the second factor
    // is 0.5 · 9 = 4.5. The constant is cut to nine digits, which is why the unrounded text is
    // 2.999999997 and the rounded one 3. An empty field counts as 0: all empty gives 0/0 and
    // "NAN(000)", while a zero volume alone gives "INF".
    const QStringList all{"gas1=1", "gas2=1", "gas3=1", "gas4=3"};
    return {
        // 0.666666666 * 4.5: the numeric variant reads the plain text back and rounds.
        {"P", "PushButton78", all, "gasdisplay", {"3", "3", "3", "2.999999997", "2.999999997"}},
        {"P overwrites",
         "PushButton78",
         all + QStringList{"gasdisplay=9"},
         "gasdisplay",
         {"3", "3", "3", "2.999999997", "2.999999997"}},
        {"P of empty fields",
         "PushButton78",
         {},
         "gasdisplay",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"P of zero volume",
         "PushButton78",
         {"gas1=1", "gas2=0", "gas3=1", "gas4=3"},
         "gasdisplay",
         {"INF", "INF", "INF", "INF", "INF"}},
        // The solve-for buttons keep thousandths whatever is chosen.
        {"n",
         "RadioButton108",
         {"gas2=1", "gas3=1", "gas4=3", "gasdisplay=1"},
         "gas1",
         {"0.333", "0.333", "0.333", "0.333", "0.333"}},
        {"V",
         "RadioButton109",
         {"gas1=1", "gas3=1", "gas4=3", "gasdisplay=2"},
         "gas2",
         {"1.5", "1.5", "1.5", "1.5", "1.5"}},
        {"m",
         "RadioButton110",
         {"gas1=2", "gas2=1", "gas4=3", "gasdisplay=3"},
         "gas3",
         {"0.5", "0.5", "0.5", "0.5", "0.5"}},
        {"Vavg",
         "RadioButton111",
         {"gas1=1", "gas2=1", "gas3=1", "gasdisplay=3"},
         "gas4",
         {"3", "3", "3", "3", "3"}},
        // Non-finite results stay what they are, never the 0 that "INF" reads back as.
        {"V of no pressure",
         "RadioButton109",
         {"gas1=1", "gas3=1", "gas4=3"},
         "gas2",
         {"INF", "INF", "INF", "INF", "INF"}},
        {"V of negative pressure",
         "RadioButton109",
         {"gas1=1", "gas3=1", "gas4=3", "gasdisplay=-2"},
         "gas2",
         {"-1.5", "-1.5", "-1.5", "-1.5", "-1.5"}},
        {"n of no mass",
         "RadioButton108",
         {"gas2=1", "gas4=3", "gasdisplay=-1"},
         "gas1",
         {"-INF", "-INF", "-INF", "-INF", "-INF"}},
        {"Vavg of negative pressure",
         "RadioButton111",
         {"gas1=1", "gas2=1", "gas3=1", "gasdisplay=-3"},
         "gas4",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
    };
}

// P = n·R·T / V, where R is what "piv2" holds: 1 · .08206 · 273 / 22.4 = 1.00010625. The masks of
// this group keep one decimal at least and drop the leading zero, so the texts are "1.0" and
// ".082", while the plain text has "0.0820512820512821". The fifth text is a bare "=" in each row,
// where the other groups give a number: this group differs when no rounding is chosen.
std::vector<Case> TestGases::idealGasCases() {
    const QStringList stp{"piv1=1", "piv3=273", "piv4=22.4"};
    return {
        {"P", "PushButton27", stp, "piv5", {"1.0", "1.0", "1.0", "1.00010625", "="}},
        {"R overwrites the constant",
         "RadioButton49",
         {"piv5=1", "piv4=22.4", "piv1=1", "piv3=273"},
         "piv2",
         {".082", ".08", ".1", "0.0820512820512821", "="}},
        {"n",
         "RadioButton48",
         {"piv5=2", "piv4=3", "piv3=300"},
         "piv1",
         {".244", ".24", ".2", "0.243724104313917", "="}},
        {"T",
         "RadioButton50",
         {"piv5=1", "piv4=22.4", "piv1=1"},
         "piv3",
         {"272.971", "272.97", "273.0", "272.970996831587", "="}},
        {"V",
         "RadioButton51",
         {"piv1=1", "piv3=273", "piv5=1.00010625"},
         "piv4",
         {"22.4", "22.4", "22.4", "22.4", "="}},
        {"V of no pressure", "RadioButton51", stp, "piv4", {"INF", "INF", "INF", "INF", "="}},
        {"P of empty volume",
         "PushButton27",
         {"piv1=1", "piv3=273"},
         "piv5",
         {"INF", "INF", "INF", "INF", "="}},
    };
}

// The six fields satisfy P·V/T = p·v/t, with "ideal1" to "ideal3" on the left and "ideal4" to
// "ideal6" on the right. For T that is 1·2·5 / (3·4) = 0.8333, and the 99 already in "ideal3"
// plays no part. Rounded texts here keep the leading zero and drop trailing ones, so 0.75 stays
// "0.75" under thousandths and becomes "0.8" under tenths.
std::vector<Case> TestGases::combinedCases() {
    return {
        // The plain text stays when no rounding is chosen.
        {"T",
         "RadioButton92",
         {"ideal1=1", "ideal2=2", "ideal4=3", "ideal5=4", "ideal6=5", "ideal3=99"},
         "ideal3",
         {"0.833", "0.83", "0.8", "0.833333333333333", "0.833333333333333"}},
        {"P",
         "RadioButton94",
         {"ideal3=300", "ideal4=2", "ideal5=3", "ideal2=4", "ideal6=600"},
         "ideal1",
         {"0.75", "0.75", "0.8", "0.75", "0.75"}},
        {"V",
         "RadioButton93",
         {"ideal3=300", "ideal4=2", "ideal5=3", "ideal1=4", "ideal6=600"},
         "ideal2",
         {"0.75", "0.75", "0.8", "0.75", "0.75"}},
        {"t",
         "RadioButton95",
         {"ideal3=300", "ideal4=1", "ideal5=2", "ideal1=1", "ideal2=1"},
         "ideal6",
         {"600", "600", "600", "600", "600"}},
        {"v",
         "RadioButton102",
         {"ideal1=1", "ideal2=2", "ideal6=5", "ideal3=3", "ideal4=4"},
         "ideal5",
         {"0.833", "0.83", "0.8", "0.833333333333333", "0.833333333333333"}},
        {"p",
         "RadioButton103",
         {"ideal1=1", "ideal2=2", "ideal6=5", "ideal3=3", "ideal5=4"},
         "ideal4",
         {"0.833", "0.83", "0.8", "0.833333333333333", "0.833333333333333"}},
        {"v of empty fields",
         "RadioButton102",
         {},
         "ideal5",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"p of no temperature",
         "RadioButton103",
         {"ideal1=1", "ideal2=2", "ideal6=5", "ideal5=4"},
         "ideal4",
         {"INF", "INF", "INF", "INF", "INF"}},
    };
}

// P·V = P'·V', with V' in "boyledisplay". One group writes in two styles: "Calculate" gives 1·1/3
// as ".333" through the mask, while P' = 2·1/3 comes out of the solve-for button as "0.667" under
// all five choices. A change to one path must leave the other's texts alone.
std::vector<Case> TestGases::boyleCases() {
    return {
        // "Calculate" writes the plain text, then the mask over it.
        {"V'",
         "PushButton88",
         {"boyle1=1", "boyle2=1", "boyle3=3", "boyledisplay=7"},
         "boyledisplay",
         {".333", ".33", ".3", "0.333333333333333", "0.333333333333333"}},
        {"V' of no P'",
         "PushButton88",
         {"boyle1=1", "boyle2=2"},
         "boyledisplay",
         {"INF", "INF", "INF", "INF", "INF"}},
        // The solve-for buttons keep thousandths whatever is chosen.
        {"P'",
         "RadioButton85",
         {"boyle1=2", "boyle2=1", "boyledisplay=3", "boyle3=5"},
         "boyle3",
         {"0.667", "0.667", "0.667", "0.667", "0.667"}},
        {"P",
         "RadioButton87",
         {"boyle2=4", "boyle3=3", "boyledisplay=2"},
         "boyle1",
         {"1.5", "1.5", "1.5", "1.5", "1.5"}},
        {"V",
         "RadioButton86",
         {"boyle1=2", "boyle3=4", "boyledisplay=1"},
         "boyle2",
         {"2", "2", "2", "2", "2"}},
        {"P of no V",
         "RadioButton87",
         {"boyle3=2", "boyledisplay=3"},
         "boyle1",
         {"INF", "INF", "INF", "INF", "INF"}},
        {"P' of empty fields",
         "RadioButton85",
         {},
         "boyle3",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
    };
}

// V/T = V'/T', so V' = V·T'/T = 2·600/300 = 4. Here the solve-for buttons do follow the rounding
// choice. The case with 1·1/10000 shows the lower end: 0.0001 becomes "0" under thousandths but
// stays visible without rounding.
std::vector<Case> TestGases::charlesCases() {
    return {
        {"V'",
         "RadioButton88",
         {"charles1=2", "charles2=300", "charles4=600"},
         "charles3",
         {"4", "4", "4", "4", "4"}},
        {"V' rounded",
         "RadioButton88",
         {"charles1=2", "charles2=3", "charles4=1", "charles3=9"},
         "charles3",
         {"0.667", "0.67", "0.7", "0.666666666666667", "0.666666666666667"}},
        {"V' below half a thousandth",
         "RadioButton88",
         {"charles1=1", "charles2=10000", "charles4=1"},
         "charles3",
         {"0", "0", "0", "0.0001", "0.0001"}},
        {"V",
         "RadioButton90",
         {"charles2=300", "charles3=4", "charles4=600"},
         "charles1",
         {"2", "2", "2", "2", "2"}},
        {"T",
         "RadioButton89",
         {"charles1=2", "charles3=4", "charles4=600"},
         "charles2",
         {"300", "300", "300", "300", "300"}},
        {"T'",
         "RadioButton91",
         {"charles1=2", "charles2=3", "charles3=1"},
         "charles4",
         {"1.5", "1.5", "1.5", "1.5", "1.5"}},
        {"V' of no T",
         "RadioButton88",
         {"charles1=2", "charles4=1"},
         "charles3",
         {"INF", "INF", "INF", "INF", "INF"}},
    };
}

// The result fields are inputs of the solve-for buttons; a second press computes
// again from the fields as they now stand.
void TestGases::solveForReadsItsOwnResult() {
    // P comes out as 2.999999997 and is stored as "3". Solving for the velocity then reads that
    // "3" back and takes the root of 9.
    pagetest::type(host, {"gas1=1", "gas2=1", "gas3=1", "gas4=3"});
    kit::press(host, "PushButton78");
    QCOMPARE(kit::text(host, "gasdisplay"), QString("3"));
    // Emptied so that the "3" expected next must come from the button and cannot be the typed
    // value left standing.
    kit::setText(host, "gas4", "");
    kit::press(host, "RadioButton111");
    QCOMPARE(kit::text(host, "gas4"), QString("3"));
    // Four times the pressure doubles the velocity: the root of 36 is 6. The second press has to
    // compute again, although the same button was pressed just before.
    kit::setText(host, "gasdisplay", "12");
    kit::press(host, "RadioButton111");
    QCOMPARE(kit::text(host, "gas4"), QString("6"));
    QVERIFY(!kit::find<QAbstractButton>(host, "RadioButton111")->isChecked());
}

// A text is read up to where it stops being a number, so "12abc" gives 12 and "abc" gives 0.
// Overflow becomes infinity, by exponent (1e999) or by sheer length (100000 nines). The words
// "INF" and "NAN(000)", which the page itself writes, read back as 0, so a non-finite result does
// not carry on into the next calculation.
void TestGases::badInputReadsAsNumberFromText() {
    // T' = T·V' / V with V = V' = 1: T' is T as Number from text reads it.
    const struct {
        QString text;
        const char* result;
    } rows[] = {
        {"", "0"},         {"abc", "0"},
        {"12abc", "12"},   {"-", "0"},
        {"1e999", "INF"},  {"INF", "0"},
        {"NAN(000)", "0"}, {QString(100000, QLatin1Char('9')), "INF"},
    };
    // Without rounding, the text in "charles4" shows the number as it was read.
    pagetest::setRounding("checknone");
    for (const auto& r : rows) {
        // All texts run through one window, so V and V' are typed again each time; T' is
        // overwritten by the press.
        pagetest::type(host, {"charles1=1", "charles3=1"});
        kit::setText(host, "charles2", r.text);
        kit::press(host, "RadioButton91");
        QCOMPARE(kit::text(host, "charles4"), QString(r.result));
    }
}

// ---------------------------------------------------------------------------------
// "?" buttons

void TestGases::formulaPanel_data() {
    // The columns are the button, the fields to type, and the five things the panel must show
    // afterwards. The formula number equals the digits at the end of the button's name.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("numbers");

    const QString d22 =
        "This law describes the relationship between the number of moles, the volume, the mass "
        "and velocity to obtain pressure in atm.";
    const QString d23 =
        "An important gas law that relates the moles of a gas, temperature, and volume to "
        "calculate pressure. Use Elemira to calculate the number of moles of a particular gas.";
    const QString d24 =
        "This law is basically a proportion relating three quantities - pressure, volume and "
        "temperature.";
    const QString d25 =
        "This law is basically a proportion relating two quantities - pressure and volume.";
    const QString d26 =
        "This law is basically a proportion relating two quantities - temperature and volume.";
    // Keeps the column order in one place; the rows below only pass their arguments.
    auto row = [](const char* tag, const char* button, const QStringList& inputs, int number,
                  const char* picture, const char* name, const QString& description,
                  const QString& numbers) {
        QTest::newRow(tag) << QString(button) << inputs << number << QString(picture)
                           << QString(name) << description << numbers;
    };
    // The numbers have at most two decimals in the mantissa, with trailing zeros and a leading
    // zero dropped: 300 is "3.e+2" and 0 is ".e+0". The 3 for the pressure is read from
    // "gasdisplay"; computing it from these inputs would give 22500.
    row("22", "formulapush22", {"gas1=1", "gas2=2", "gas3=1.5", "gas4=300", "gasdisplay=3"}, 22,
        "kinetictheoryofgases1", "Kinetic Theory of Gases", d22,
        "3.e+0 ATM = 2/3((1.e+0) / (2.e+0 L^3))\r *.5(1.5e+0 Kg)(3.e+2m2)");
    row("22 empty", "formulapush22", {}, 22, "kinetictheoryofgases1", "Kinetic Theory of Gases",
        d22, ".e+0 ATM = 2/3((.e+0) / (.e+0 L^3))\r *.5(.e+0 Kg)(.e+0m2)");
    // The pressure is computed afresh; piv5's 5 takes no part.
    row("23", "formulapush23", {"piv1=1", "piv3=273", "piv4=22.4", "piv5=5"}, 23, "pvnrt",
        "Ideal Gas Law", d23, "(1.e+0 ATM)(2.24e+1 L) = (1.e+0)*\r *(8.21e-2 L-ATM)(2.73e+2K)");
    // An empty volume divides by zero, and the "INF" goes into the text as it is. The constant
    // appears as 8.21e-2, shortened from the .08206 in "piv2".
    row("23 no volume", "formulapush23", {"piv1=1", "piv3=273"}, 23, "pvnrt", "Ideal Gas Law", d23,
        "(INF ATM)(.e+0 L) = (1.e+0)*\r *(8.21e-2 L-ATM)(2.73e+2K)");
    row("24", "formulapush24",
        {"ideal1=1", "ideal2=2", "ideal3=300", "ideal4=3", "ideal5=4", "ideal6=5"}, 24,
        "idealgaslaw2", "Combined Gas Law", d24,
        "(1.e+0 ATM )( 2.e+0L^3 ) / (3.e+2 k))\r = ((3.e+0 ATM)(4.e+0L^3)) / (5.e+0 K)");
    row("24 empty", "formulapush24", {}, 24, "idealgaslaw2", "Combined Gas Law", d24,
        "(.e+0 ATM )( .e+0L^3 ) / (.e+0 k))\r = ((.e+0 ATM)(.e+0L^3)) / (.e+0 K)");
    // The four fields as they stand, whether or not they satisfy the law.
    row("25", "formulapush25", {"boyle1=1", "boyle2=2", "boyle3=4", "boyledisplay=9"}, 25,
        "boyleslaw1", "Boyle's Law", d25, "9.e+0 L^3 = \r ( 2.e+0L^3 )(1.e+0 ATM) /\r(4.e+0 ATM)");
    row("25 empty", "formulapush25", {}, 25, "boyleslaw1", "Boyle's Law", d25,
        ".e+0 L^3 = \r ( .e+0L^3 )(.e+0 ATM) /\r(.e+0 ATM)");
    row("26", "formulapush26", {"charles1=2", "charles2=300", "charles3=4", "charles4=600"}, 26,
        "charleslaw1", "Charles/Gay-Lussac Law", d26,
        "2.e+0 L^3 / 3.e+2K \r = 4.e+0 L^3 / 6.e+2 K");
    row("26 empty", "formulapush26", {}, 26, "charleslaw1", "Charles/Gay-Lussac Law", d26,
        ".e+0 L^3 / .e+0K \r = .e+0 L^3 / .e+0 K");
}

void TestGases::formulaPanel() {
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(int, number);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, numbers);

    // The numerical form ignores the rounding options, and "?" writes no field.
    pagetest::setRounding("checkten");
    pagetest::type(host, inputs);
    // Taken after typing, so the inputs count as part of the state that "?" has to leave
    // unchanged.
    const auto before = pagetest::snapshot(host);
    auto* side = kit::find<QStackedWidget>(host, "PagePanel2");
    // Side 1 is selected by hand to show that filling the panel does not switch it to another
    // side.
    side->setCurrentIndex(1);
    // The second press must leave the same panel behind: "?" neither toggles nor adds to the text.
    for (int twice = 0; twice < 2; ++twice) {
        kit::press(host, button);
        pagetest::compareFields(host, before, {});
        const pagetest::Panel p = pagetest::panel(host);
        QCOMPARE(p.number, number);
        QCOMPARE(p.picture, picture);
        QCOMPARE(p.name, name);
        QCOMPARE(p.description, description);
        QCOMPARE(p.numbers, numbers);
        QCOMPARE(side->currentIndex(), 1);
    }
    // A matching name says nothing about the picture itself, so this asks whether one exists under
    // that name.
    QVERIFY(kit::hasPicture(picture));
}

// "?" after "Calculate" shows V' as read back from the rounded text.
void TestGases::boyleShowsTheRoundedResult() {
    pagetest::setRounding("checkten");
    pagetest::type(host, {"boyle1=1", "boyle2=1", "boyle3=3"});
    // V' is 1/3, but the mask for tenths leaves ".3" in the field. The panel reads the field, so
    // it shows 3.e-1 and not 3.33e-1.
    kit::press(host, "PushButton88");
    QCOMPARE(kit::text(host, "boyledisplay"), QString(".3"));
    kit::press(host, "formulapush25");
    QCOMPARE(kit::text(host, "numericaldiscription"),
             QString("3.e-1 L^3 = \r ( 1.e+0L^3 )(1.e+0 ATM) /\r(3.e+0 ATM)"));
}

// Supplies main for this test program. The .moc file is included after it because the Q_OBJECT
// class is declared in a source file and not in a header.
KELVARA_TEST_MAIN(TestGases)
#include "tst_gases.moc"
