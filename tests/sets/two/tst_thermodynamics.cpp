// Set Two's thermodynamics page on the stand-in set window: the form,
// every solve-for and "Calculate" button under each rounding choice, and the
// formula panel that the "?" buttons fill.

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

// The name in kThermoPage is compared with parentWidget()->objectName() below, so a control passes
// only when it sits directly on this page. The 5 is the same page index that nothingCoversAControl
// passes to checkNothingCovers, so the two must change together.
const QString kThermoPage = kit::page("PagePanel1", 5);

// The page's 25 number fields: 18 inputs and 7 results. A field added to the page needs an entry
// here, or fieldsInFormState will not look at it.
const QStringList kFields{
    "latent1", "latent2", "latent3", "heat1",         "heat2",       "heat3",       "heatdisplay",
    "expand1", "expand2", "expand3", "expanddisplay", "vrms1",       "vrms2",       "vrms3",
    "vrms4",   "path1",   "path2",   "path3",         "heatengine1", "heatengine2", "heatengine3",
    "carnot1", "carnot2", "carnot3", "carnot4",
};

// The text expected when a result is not a number, such as 0/0 or the root of a negative value. It
// is the same under the four rounding choices that write something, so the tables repeat it four
// times before the "=".
const char* const kNan = "NAN(000)";

}  // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills a table, and the slot
// without that ending runs once per row. init and cleanup run around each row, so no row sees
// fields filled by an earlier one. host is null outside that span.
class TestThermodynamics : public QObject {
    Q_OBJECT
    kit::Window* host = nullptr;

  private slots:
    void initTestCase() { pagetest::ensurePreferences(); }
    // Selects the rounding again for each row, because a test may leave another choice behind:
    // formulaPanel ends with "checkhundreds" selected. Tests that press a button without choosing
    // a rounding themselves, such as expansionRowNamesTheChange, rely on the three decimals set
    // here.
    void init() {
        pagetest::setRounding("checkthousands");
        host = kelvaratest::makeSetHost();
        sets::two::buildThermodynamicsPage(host);
    }
    // Qt Test also calls this after a failed check, which returns early from the test slot, so the
    // window is freed here and not in the tests.
    void cleanup() {
        delete host;
        host = nullptr;
    }
    // formulaPanel, the last test, leaves its own rounding choice selected, so the thousandths
    // choice is put back once more before the windows close.
    void cleanupTestCase() {
        pagetest::setRounding("checkthousands");
        kit::closeAllWindows();
    }

    void fieldsInFormState();
    void controls_data();
    void controls();
    void nothingCoversAControl();
    void expansionRowNamesTheChange();

    // Each pair below works alike: the _data slot hands a case list to addRows, and the plain slot
    // lets runCase play the current row against the fresh window. A new case therefore needs just
    // an entry in the matching list, with no new slot.
    void latentHeat_data() { pagetest::addRows(latentHeatCases()); }
    void latentHeat() { pagetest::runCase(host); }
    void heat_data() { pagetest::addRows(heatCases()); }
    void heat() { pagetest::runCase(host); }
    void expansion_data() { pagetest::addRows(expansionCases()); }
    void expansion() { pagetest::runCase(host); }
    void molecularVelocity_data() { pagetest::addRows(velocityCases()); }
    void molecularVelocity() { pagetest::runCase(host); }
    void meanFreePath_data() { pagetest::addRows(pathCases()); }
    void meanFreePath() { pagetest::runCase(host); }
    void efficiency_data() { pagetest::addRows(efficiencyCases()); }
    void efficiency() { pagetest::runCase(host); }
    void carnot_data() { pagetest::addRows(carnotCases()); }
    void carnot() { pagetest::runCase(host); }

    void laterPressesReadTheRoundedText();

    void formulaPanel_data();
    void formulaPanel();

  private:
    // Each Case gives, in order, the row's tag, the button to press, the fields to type as
    // "name=value", the field that receives the result and the five expected texts. The functions
    // are static because the tables do not depend on the window.
    static std::vector<Case> latentHeatCases();
    static std::vector<Case> heatCases();
    static std::vector<Case> expansionCases();
    static std::vector<Case> velocityCases();
    static std::vector<Case> pathCases();
    static std::vector<Case> efficiencyCases();
    static std::vector<Case> carnotCases();
};

// ---------------------------------------------------------------------------------
// The form

void TestThermodynamics::fieldsInFormState() {
    // One result field for each of the seven formulas. They differ from the inputs in base colour
    // and tooltip but stay editable, since the solve-for buttons read them as inputs: heat3 is
    // found from a typed heatdisplay.
    const QStringList results{"latent3", "heatdisplay", "expanddisplay", "vrms4",
                              "path3",   "heatengine3", "carnot4"};
    for (const QString& name : kFields) {
        // findChild returns null for a missing name, so the check on the next line must come
        // before the first use of f. It also puts the field's name in the failure message.
        auto* f = host->findChild<QLineEdit*>(name);
        QVERIFY2(f, qPrintable(name));
        QCOMPARE(f->parentWidget()->objectName(), kThermoPage);
        QVERIFY(f->text().isEmpty());
        QVERIFY(!f->isReadOnly());
        // isHidden reports the widget's own hidden state, whereas isVisible would also be false
        // when a parent is not shown. The check thus does not depend on the window being on
        // screen.
        QVERIFY(!f->isHidden());
        QCOMPARE(f->size(), QSize(80, 22));
        QVERIFY(!f->font().bold());
        const bool result = results.contains(name);
        QCOMPARE(f->palette().color(QPalette::Base),
                 result ? QColor("#e5e5e5") : QColor("#ffffff"));
        QCOMPARE(f->toolTip(), result ? QString("This is the formula's result field") : QString());
    }
    // 18 solve-for buttons, all unselected.
    const auto radios = kit::find<QWidget>(host, kThermoPage)->findChildren<QRadioButton*>();
    // Eighteen matches the 25 fields less the 7 results: each input has its own solve-for button,
    // while the results are found with the "Calculate" buttons.
    QCOMPARE(radios.size(), 18);
    for (const QRadioButton* r : radios)
        QVERIFY(!r->isChecked());
}

// A sample of the page's controls, not the full set: group boxes, captions, units and buttons from
// the different formulas. Each row is tagged with the control's object name, so a failure names
// the control.
void TestThermodynamics::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("points");

    // Plain C strings keep the table short. place holds x, y, width and height measured from the
    // window's content area, and points is the size compared with the font's pixelSize.
    const struct {
        const char* name;
        QRect place;
        const char* text;
        const char* tip;
        int points;
    } rows[] = {
        {"GroupBox1", {112, 51, 200, 205}, "Heat of Fusion/Vaporization", "", 12},
        {"GroupBox59", {323, 51, 200, 205}, "Heat", "", 12},
        {"GroupBox60", {535, 52, 200, 205}, "Linear Expansion", "", 12},
        {"GroupBox2", {747, 52, 200, 205}, "Average Velocity of Molecules", "", 12},
        {"GroupBox3", {111, 259, 200, 205}, "Mean Free Path", "", 12},
        {"GroupBox4", {323, 259, 200, 205}, "Efficiency of a Heat Engine", "", 12},
        {"GroupBox5", {535, 259, 200, 205}, "Carnot Engine Proportion", "", 12},
        {"RadioButton19", {123, 118, 45, 17}, "Lf/v:", "Latent Heat of Fusion/Vaporization", 11},
        {"StaticText36", {272, 115, 36, 22}, "J/Kg", "", 11},
        {"RadioButton150", {334, 149, 42, 19}, "∆T:", "∆T:", 11},
        {"PushButton112",
         {393, 221, 80, 20},
         "Calculate",
         "Click here to calculate the main formula",
         12},
        {"formulapush34", {478, 221, 30, 20}, "?", "Click here to see the formula", 12},
        // α is a size larger than the page's other buttons.
        {"RadioButton155", {550, 118, 42, 17}, "α:", "Alpha constant", 12},
        {"formulapush35", {692, 222, 30, 20}, "?", "Click here to see the formula", 12},
        {"StaticText32", {910, 83, 39, 19}, "J/mol-k", "", 11},
        {"StaticText35", {773, 187, 38, 19}, "Vrms:", "Root-mean-square velocity", 11},
        {"RadioButton21", {762, 118, 58, 17}, "T:", "Temperature in Kelvin", 11},
        {"StaticText41", {141, 390, 14, 20}, "λ:", "Distance between collisions", 11},
        {"StaticText45", {353, 390, 14, 20}, "E:", "Amount of heat", 11},
        {"PushButton8",
         {393, 429, 80, 20},
         "Calculate",
         "Click here to calculate the main formula",
         12},
        {"formulapush38", {480, 429, 30, 20}, "?", "Click here to see the formula", 12},
        {"RadioButton38", {546, 357, 42, 19}, "Qc:", "∆T:", 11},
        {"StaticText64",
         {565, 390, 23, 20},
         "Qh:",
         "Amount of energy in joules of the hot chamber",
         11},
        {"formulapush39", {692, 429, 30, 20}, "?", "Click here to see the formula", 12},
    };
    // Captions and tips hold characters outside ASCII, such as ∆, α and λ, so they are converted
    // explicitly from UTF-8.
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.name << r.place << QString::fromUtf8(r.text)
                              << QString::fromUtf8(r.tip) << r.points;
}

void TestThermodynamics::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(int, points);
    auto* w = kit::find<QWidget>(host, name);
    QCOMPARE(w->parentWidget()->objectName(), kThermoPage);
    // A widget's own position is relative to its parent, the page. mapTo turns it into
    // content-area coordinates, so a shift of the whole page fails here as well as a shift of one
    // control. content() must be an ancestor of the widget for this to work.
    QCOMPARE(QRect(w->mapTo(host->content(), QPoint(0, 0)), w->size()), place);
    QCOMPARE(kit::text(host, name), text);
    QCOMPARE(w->toolTip(), tip);
    QCOMPARE(w->font().pixelSize(), points);
    QVERIFY(w->isEnabled());
    QVERIFY(!w->isHidden());
    // The cast gives null for group boxes and buttons, which skips the check for them. Among the
    // labels listed, StaticText35 must be right-aligned and the others must not be. The bool() is
    // needed because the masked alignment is a flags value, not a bool.
    if (auto* l = qobject_cast<QLabel*>(w))
        QCOMPARE(bool(l->alignment() & Qt::AlignRight), name == "StaticText35");
}

// Mended: the row holds the expansion L·α·∆T, so it is captioned as the change in
// length, not the new length; the computation is unchanged.
void TestThermodynamics::expansionRowNamesTheChange() {
    auto* caption = kit::find<QLabel>(host, "StaticText243");
    QCOMPARE(caption->text(), QString("∆L:"));
    QCOMPARE(caption->toolTip(), QString("Change in length in meters"));
    // 10 · 0.000012 · 100 = 0.012, which the thousandths choice made in init writes as ".012". A
    // new length would have been 10.012, so the value proves the caption right.
    pagetest::type(host, {"expand1=10", "expand2=0.000012", "expand3=100"});
    kit::press(host, "PushButton114");
    QCOMPARE(kit::text(host, "expanddisplay"), QString(".012"));
}

// The 92 counts direct children of the page, so parts nested inside a control do not change it.
// Adding or removing a label is enough to need a new number.
void TestThermodynamics::nothingCoversAControl() {
    // The page's 92 controls, and nothing over the fields, buttons and menus.
    QCOMPARE(kit::find<QWidget>(host, kThermoPage)
                 ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                 .size(),
             92);
    // 57 equals the 25 fields, 18 solve-for buttons, 7 "Calculate" buttons and 7 "?" buttons.
    // Comparing the count as well keeps the check from passing because it looked at too few
    // controls.
    QCOMPARE(pagetest::checkNothingCovers(host, 5), 57);
}

// ---------------------------------------------------------------------------------
// Buttons. Texts under thousandths, hundredths, tenths, none and no choice ("=":
// nothing is written).

std::vector<Case> TestThermodynamics::latentHeatCases() {
    // Q = M · L, so M = 600 / 150 = 4, and the 9 typed into latent1 must be overwritten. Rounded
    // texts drop the zero before the point and keep at least one decimal (".25", "4.0"); 0.25 goes
    // up to ".3" in tenths. "None" writes up to 15 significant digits. Empty fields count as zero:
    // 5 / 0 gives INF and 0 / 0 gives NAN(000).
    return {
        {"M",
         "RadioButton18",
         {"latent3=600", "latent2=150", "latent1=9"},
         "latent1",
         {"4.0", "4.0", "4.0", "4", "="}},
        {"M below one",
         "RadioButton18",
         {"latent3=50", "latent2=200"},
         "latent1",
         {".25", ".25", ".3", "0.25", "="}},
        {"M negative",
         "RadioButton18",
         {"latent3=-100", "latent2=50"},
         "latent1",
         {"-2.0", "-2.0", "-2.0", "-2", "="}},
        {"L",
         "RadioButton19",
         {"latent3=10", "latent1=3"},
         "latent2",
         {"3.333", "3.33", "3.3", "3.33333333333333", "="}},
        {"Q",
         "PushButton2",
         {"latent1=2", "latent2=300", "latent3=1"},
         "latent3",
         {"600.0", "600.0", "600.0", "600", "="}},
        {"M of no L", "RadioButton18", {"latent3=5"}, "latent1", {"INF", "INF", "INF", "INF", "="}},
        {"L of empty fields", "RadioButton19", {}, "latent2", {kNan, kNan, kNan, kNan, "="}},
    };
}

std::vector<Case> TestThermodynamics::heatCases() {
    // Q = M · SH · ∆T, so 2 · 3 · 5 = 30, and the three solve-for rows go back from that 30. With
    // the rounded ∆T, 3 · 1 · 3.333 = 9.999, which hundredths turn into "10.0" and not "10.00":
    // trailing zeros go, down to one decimal. A zero result is ".0" when rounded but "0" under
    // "None".
    return {
        {"Q",
         "PushButton112",
         {"heat1=2", "heat2=3", "heat3=5"},
         "heatdisplay",
         {"30.0", "30.0", "30.0", "30", "="}},
        {"dT",
         "RadioButton150",
         {"heat1=2", "heat2=3", "heatdisplay=30"},
         "heat3",
         {"5.0", "5.0", "5.0", "5", "="}},
        {"M",
         "RadioButton151",
         {"heat2=3", "heat3=5", "heatdisplay=30"},
         "heat1",
         {"2.0", "2.0", "2.0", "2", "="}},
        {"SH",
         "RadioButton152",
         {"heat1=2", "heat3=5", "heatdisplay=30"},
         "heat2",
         {"3.0", "3.0", "3.0", "3", "="}},
        {"dT rounded",
         "RadioButton150",
         {"heat1=3", "heat2=1", "heatdisplay=10"},
         "heat3",
         {"3.333", "3.33", "3.3", "3.33333333333333", "="}},
        {"Q of a rounded dT",
         "PushButton112",
         {"heat1=3", "heat2=1", "heat3=3.333"},
         "heatdisplay",
         {"9.999", "10.0", "10.0", "9.999", "="}},
        {"Q cooling",
         "PushButton112",
         {"heat1=2", "heat2=3", "heat3=-5"},
         "heatdisplay",
         {"-30.0", "-30.0", "-30.0", "-30", "="}},
        {"Q of empty fields", "PushButton112", {}, "heatdisplay", {".0", ".0", ".0", "0", "="}},
        {"dT of no mass",
         "RadioButton150",
         {"heat2=3", "heatdisplay=10"},
         "heat3",
         {"INF", "INF", "INF", "INF", "="}},
        {"dT of empty fields", "RadioButton150", {}, "heat3", {kNan, kNan, kNan, kNan, "="}},
    };
}

std::vector<Case> TestThermodynamics::expansionCases() {
    // The first four rows solve the same numbers for each quantity in turn. α = 0.012 / (10 · 100)
    // = 1.2e-5 vanishes in three decimals, and "None" writes the exponent without padding. With
    // tenths even the expansion 0.012 becomes ".0".
    return {
        {"dL",
         "PushButton114",
         {"expand1=10", "expand2=0.000012", "expand3=100"},
         "expanddisplay",
         {".012", ".01", ".0", "0.012", "="}},
        {"dT",
         "RadioButton153",
         {"expand1=10", "expand2=0.000012", "expanddisplay=0.012"},
         "expand3",
         {"100.0", "100.0", "100.0", "100", "="}},
        {"L",
         "RadioButton154",
         {"expand2=0.000012", "expand3=100", "expanddisplay=0.012"},
         "expand1",
         {"10.0", "10.0", "10.0", "10", "="}},
        // Only "None" writes α in full.
        {"alpha",
         "RadioButton155",
         {"expand1=10", "expand3=100", "expanddisplay=0.012"},
         "expand2",
         {".0", ".0", ".0", "1.2e-5", "="}},
        {"dL cooling",
         "PushButton114",
         {"expand1=10", "expand2=2", "expand3=-1"},
         "expanddisplay",
         {"-20.0", "-20.0", "-20.0", "-20", "="}},
        {"dT of no length",
         "RadioButton153",
         {"expand2=2", "expanddisplay=1"},
         "expand3",
         {"INF", "INF", "INF", "INF", "="}},
    };
}

std::vector<Case> TestThermodynamics::velocityCases() {
    // Vrms = √(3RT/M): 3 · 8.314 · 300 / 0.032 = 233831.25, whose root is 483.561. Solving back
    // squares the speed, as in M = 3 · 2 · 6 / 3² = 4. M = 7482.6 / 250000 = 0.0299304 rounds to
    // 0.030 and is written ".03". An empty mass divides by zero and gives INF, while a negative
    // temperature leaves no real root.
    return {
        {"Vrms",
         "PushButton4",
         {"vrms1=8.314", "vrms2=300", "vrms3=0.032"},
         "vrms4",
         {"483.561", "483.56", "483.6", "483.561009594446", "="}},
        {"T",
         "RadioButton21",
         {"vrms1=8.314", "vrms3=0.032", "vrms4=500"},
         "vrms2",
         {"320.744", "320.74", "320.7", "320.744126373186", "="}},
        {"R",
         "RadioButton20",
         {"vrms2=100", "vrms3=3", "vrms4=10"},
         "vrms1",
         {"1.0", "1.0", "1.0", "1", "="}},
        {"M",
         "RadioButton17",
         {"vrms1=2", "vrms2=6", "vrms4=3"},
         "vrms3",
         {"4.0", "4.0", "4.0", "4", "="}},
        {"M below one",
         "RadioButton17",
         {"vrms1=8.314", "vrms2=300", "vrms4=500"},
         "vrms3",
         {".03", ".03", ".0", "0.0299304", "="}},
        {"Vrms of no mass",
         "PushButton4",
         {"vrms1=8.314", "vrms2=300"},
         "vrms4",
         {"INF", "INF", "INF", "INF", "="}},
        {"Vrms of a negative root",
         "PushButton4",
         {"vrms1=8.314", "vrms2=-300", "vrms3=1"},
         "vrms4",
         {kNan, kNan, kNan, kNan, "="}},
    };
}

std::vector<Case> TestThermodynamics::pathCases() {
    // λ = 1 / (√2 · π · D² · nv), with π in full: for D = 1 and nv = 0.01 that is 22.5079. D is
    // squared, so its sign makes no difference, while a negative nv turns λ negative. Solving for
    // D takes a root, so nv and λ of opposite signs give NAN(000).
    return {
        {"lambda",
         "PushButton6",
         {"path1=0.01", "path2=1"},
         "path3",
         {"22.508", "22.51", "22.5", "22.5079079039262", "="}},
        {"lambda of a negative diameter",
         "PushButton6",
         {"path1=0.01", "path2=-1"},
         "path3",
         {"22.508", "22.51", "22.5", "22.5079079039262", "="}},
        {"lambda of negative nv",
         "PushButton6",
         {"path1=-0.01", "path2=1"},
         "path3",
         {"-22.508", "-22.51", "-22.5", "-22.5079079039262", "="}},
        {"lambda below one",
         "PushButton6",
         {"path1=1", "path2=1"},
         "path3",
         {".225", ".23", ".2", "0.225079079039262", "="}},
        {"nv",
         "RadioButton23",
         {"path3=0.1", "path2=0.5"},
         "path1",
         {"9.003", "9.0", "9.0", "9.00316316157047", "="}},
        {"D",
         "RadioButton24",
         {"path1=0.01", "path3=1"},
         "path2",
         {"4.744", "4.74", "4.7", "4.74424998328779", "="}},
        {"D of opposite signs",
         "RadioButton24",
         {"path1=-0.01", "path3=1"},
         "path2",
         {kNan, kNan, kNan, kNan, "="}},
        {"lambda of empty fields", "PushButton6", {}, "path3", {"INF", "INF", "INF", "INF", "="}},
    };
}

std::vector<Case> TestThermodynamics::efficiencyCases() {
    // e = 1 - Qc/Qh = 1 - 1.5/2.5 = 0.4, and back again Qh = 300 / (1 - 0.25) = 400. An empty e
    // counts as 0, so Qc and Qh are equal. At e = 1 the expected sign is that of -Qc/(e - 1),
    // which is -5/0 = -INF; Qc/(1 - e) would give INF. Rearranging that formula would therefore
    // break the row.
    return {
        {"e",
         "PushButton8",
         {"heatengine1=1.5", "heatengine2=2.5"},
         "heatengine3",
         {".4", ".4", ".4", "0.4", "="}},
        {"Qc",
         "RadioButton36",
         {"heatengine2=400", "heatengine3=0.25"},
         "heatengine1",
         {"300.0", "300.0", "300.0", "300", "="}},
        {"Qh",
         "RadioButton37",
         {"heatengine1=300", "heatengine3=0.25"},
         "heatengine2",
         {"400.0", "400.0", "400.0", "400", "="}},
        {"Qc of no e",
         "RadioButton36",
         {"heatengine2=7"},
         "heatengine1",
         {"7.0", "7.0", "7.0", "7", "="}},
        {"Qh of no e",
         "RadioButton37",
         {"heatengine1=7"},
         "heatengine2",
         {"7.0", "7.0", "7.0", "7", "="}},
        {"Qh of e = 1",
         "RadioButton37",
         {"heatengine1=5", "heatengine3=1"},
         "heatengine2",
         {"-INF", "-INF", "-INF", "-INF", "="}},
        {"Qh of e = 1 and no Qc",
         "RadioButton37",
         {"heatengine3=1"},
         "heatengine2",
         {kNan, kNan, kNan, kNan, "="}},
        {"e of no Qh",
         "PushButton8",
         {"heatengine1=1"},
         "heatengine3",
         {"-INF", "-INF", "-INF", "-INF", "="}},
    };
}

std::vector<Case> TestThermodynamics::carnotCases() {
    // Qh/Qc = Th/Tc, so Qh = 600 · 500 / 300 = 1000, and the next three rows recover the other
    // values from it. The 1 typed into carnot3 in the "Qc" row must be replaced by 500. Large
    // results carry no thousands separator, and an empty divisor gives INF.
    return {
        {"Qh",
         "PushButton10",
         {"carnot1=300", "carnot2=600", "carnot3=500"},
         "carnot4",
         {"1000.0", "1000.0", "1000.0", "1000", "="}},
        {"Qc",
         "RadioButton38",
         {"carnot1=300", "carnot2=600", "carnot4=1000", "carnot3=1"},
         "carnot3",
         {"500.0", "500.0", "500.0", "500", "="}},
        {"Tc",
         "RadioButton39",
         {"carnot3=500", "carnot4=1000", "carnot2=600"},
         "carnot1",
         {"300.0", "300.0", "300.0", "300", "="}},
        {"Th",
         "RadioButton40",
         {"carnot1=300", "carnot3=500", "carnot4=1000"},
         "carnot2",
         {"600.0", "600.0", "600.0", "600", "="}},
        {"Qh negative",
         "PushButton10",
         {"carnot1=-300", "carnot2=600", "carnot3=500"},
         "carnot4",
         {"-1000.0", "-1000.0", "-1000.0", "-1000", "="}},
        {"Qh of no Tc",
         "PushButton10",
         {"carnot2=600", "carnot3=500"},
         "carnot4",
         {"INF", "INF", "INF", "INF", "="}},
        {"Tc of no Qh",
         "RadioButton39",
         {"carnot3=500", "carnot2=600"},
         "carnot1",
         {"INF", "INF", "INF", "INF", "="}},
    };
}

// A value written as rounded text is what the next press reads.
void TestThermodynamics::laterPressesReadTheRoundedText() {
    pagetest::type(host, {"expand1=10", "expand3=100", "expanddisplay=0.012"});
    // The exact α is 1.2e-5, but with three decimals the field is left holding ".0".
    kit::press(host, "RadioButton155");
    QCOMPARE(kit::text(host, "expand2"), QString(".0"));
    // The press multiplies 10 · .0 · 100 and so overwrites the typed 0.012 with ".0". Had the page
    // kept the exact α in memory, the result would have been ".012" again.
    kit::press(host, "PushButton114");
    QCOMPARE(kit::text(host, "expanddisplay"), QString(".0"));
    // A solve-for button acts like a push button: it does not stay selected after its press, so
    // the form looks as it did before.
    QVERIFY(!kit::find<QAbstractButton>(host, "RadioButton155")->isChecked());
}

// ---------------------------------------------------------------------------------
// "?" buttons

void TestThermodynamics::formulaPanel_data() {
    // A row holds the button, the fields to fill first and the five things the panel must then
    // show. The same five are compared one by one in formulaPanel.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("numbers");

    // The descriptions are compared character by character, spacing included, so any edit to the
    // page's wording has to be repeated here.
    const QString d33 =
        "This equation finds the energy in joules required to change the phase of a certain "
        "amount of material during freezing or vaporization.";
    const QString d34 =
        "This law finds the heat in joules of a material when the specific heat and change of "
        "temperature are known.";
    const QString d35 =
        "This equation finds the expansion of a metal in meters when the metal is changed by a "
        "certain temperature and the expansion value of the metal is known.";
    const QString d36 =
        "This equation calculates the root-mean-square velocity of molecules in a gas.";
    const QString d37 =
        "This average distance between collisions between  gas molecules when the number and "
        "diameter of the molecules are known.";
    const QString d38 =
        "This equation calculates the efficiency of a heat engine when the energy in joules of "
        "the cold and hot chambers are known.";
    const QString d39 =
        "This equation is basically a proportion between the energies of the chamber and their "
        "respective temperatures.";
    // The tag, button, picture and name are plain text, but numbers holds signs such as √ and ²,
    // hence the UTF-8 conversion. A "\r" inside numbers is the panel's line break and is part of
    // the comparison.
    auto row = [](const char* tag, const char* button, const QStringList& inputs, int number,
                  const char* picture, const char* name, const QString& description,
                  const char* numbers) {
        QTest::newRow(tag) << QString(button) << inputs << number << QString(picture)
                           << QString(name) << description << QString::fromUtf8(numbers);
    };
    // 33 and 36 to 39 compute their result afresh; 34 and 35 show the result field.
    row("33", "formulapush33", {"latent1=2", "latent2=300", "latent3=5"}, 33, "thermoheatoffusion",
        "Latent Heat of Fusion/Vaporization", d33, "600. J = (2. kg)(300. J/Kg)");
    // The panel's masks force no digits, so zero is a bare "." here, where the "Calculate" buttons
    // would write ".0".
    row("33 empty", "formulapush33", {}, 33, "thermoheatoffusion",
        "Latent Heat of Fusion/Vaporization", d33, ". J = (. kg)(. J/Kg)");
    // Formula 34 uses an exponent mask, so the 30.0 in the result field becomes "3.e+1". The next
    // row leaves that field empty and gets ".e+0", although the three inputs would give 30.
    row("34", "formulapush34", {"heat1=2", "heat2=3", "heat3=5", "heatdisplay=30.0"}, 34, "heat",
        "Heat", d34, "3.e+1 J = \r ( 2.e+0kg )(3.e+0)(5.e+0 K)");
    row("34 before calculate", "formulapush34", {"heat1=2", "heat2=3", "heat3=5"}, 34, "heat",
        "Heat", d34, ".e+0 J = \r ( 2.e+0kg )(3.e+0)(5.e+0 K)");
    row("35", "formulapush35",
        {"expand1=10", "expand2=0.000012", "expand3=100", "expanddisplay=.012"}, 35,
        "lenghtexpansion1", "Linear Expansion", d35, "1.2e-2 m = \r ( 1.e+1m )(1.2e-5)(1.e+2 K)");
    // With empty fields the exponent mask still writes its exponent, giving ".e+0" for each value.
    row("35 empty", "formulapush35", {}, 35, "lenghtexpansion1", "Linear Expansion", d35,
        ".e+0 m = \r ( .e+0m )(.e+0)(.e+0 K)");
    // √(3 · 8.31 · 300.25 / 0.04) = 432.59. The 9 typed into vrms4 must not appear, which shows
    // that the result is worked out from the inputs.
    row("36", "formulapush36", {"vrms1=8.31", "vrms2=300.25", "vrms3=0.04", "vrms4=9"}, 36,
        "thermovrms", "Velocity of Molecules", d36,
        "432.59 m/s = sqrt(3(8.31 J/mol-k)(300.25 K)/\r(.04 kg/mol))");
    row("36 empty", "formulapush36", {}, 36, "thermovrms", "Velocity of Molecules", d36,
        "NAN(000) m/s = sqrt(3(. J/mol-k)(. K)/\r(. kg/mol))");
    // 1 / (√2 · π · 1.5² · 2.5) is about 0.040, shown as ".04"; the 7 in path3 is ignored.
    row("37", "formulapush37", {"path1=2.5", "path2=1.5", "path3=7"}, 37, "thermomeanfreepath",
        "Mean Free Path", d37, ".04 m = 1/ ((√(2)2.5)(3.14(1.5² m)");
    row("37 empty", "formulapush37", {}, 37, "thermomeanfreepath", "Mean Free Path", d37,
        "INF m = 1/ ((√(2).)(3.14(.² m)");
    // 1 - 1.5/2.5 = 0.4 is shown in place of the typed 0.9. The next row has 1 - 1.5/4.5 = 0.6667,
    // which fixes the mask at two decimals.
    row("38", "formulapush38", {"heatengine1=1.5", "heatengine2=2.5", "heatengine3=0.9"}, 38,
        "thermoefficiency", "Efficiency", d38, ".4 = 1 - (1.5 J)/(2.5 J)");
    row("38 two places", "formulapush38", {"heatengine1=1.5", "heatengine2=4.5"}, 38,
        "thermoefficiency", "Efficiency", d38, ".67 = 1 - (1.5 J)/(4.5 J)");
    row("38 empty", "formulapush38", {}, 38, "thermoefficiency", "Efficiency", d38,
        "NAN(000) = 1 - (. J)/(. J)");
    // 600 · 500 / 300 = 1000, and the 7 in carnot4 plays no part.
    row("39", "formulapush39", {"carnot1=300", "carnot2=600", "carnot3=500", "carnot4=7"}, 39,
        "thermorelationship", "Carnot Engine Proportion", d39,
        "1000.J = (600. K)(500. J)/(300. K)");
}

void TestThermodynamics::formulaPanel() {
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(int, number);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, numbers);

    // Fixed masks whatever the rounding options; "?" writes no field.
    pagetest::setRounding("checkhundreds");
    pagetest::type(host, inputs);
    // Taken after typing and before the press, so that any difference found later comes from the
    // "?" button. The empty list given to compareFields names no field that may change.
    const auto before = pagetest::snapshot(host);
    auto* side = kit::find<QStackedWidget>(host, "PagePanel2");
    kit::press(host, button);
    pagetest::compareFields(host, before, {});
    const pagetest::Panel p = pagetest::panel(host);
    QCOMPARE(p.number, number);
    QCOMPARE(p.picture, picture);
    QCOMPARE(p.name, name);
    QCOMPARE(p.description, description);
    QCOMPARE(p.numbers, numbers);
    // After the press the side stack must be on its first page.
    QCOMPARE(side->currentIndex(), 0);
    // The comparison above covers the picture's name alone; this asks whether a picture is
    // actually there under that name.
    QVERIFY(kit::hasPicture(picture));
}

// The class has Q_OBJECT and is defined in a .cpp file, so the generated .moc file has to be
// included below, after the class. Without it the meta-object code is missing and the program does
// not link.
KELVARA_TEST_MAIN(TestThermodynamics)
#include "tst_thermodynamics.moc"
