// The gravitation page of Set One, used by name as a user would: type into the
// fields, click a button, read the texts. Solve-for buttons write plain, unrounded
// text under every rounding choice; "Calculate" rounds the number its plain text
// reads back as. Also: Next and Previous Formula across the pages of the real window.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../frame/framefixture.h"
#include "kit/media.h"
#include "pagecases.h"
#include "sets/frame/setwindow.h"
#include "sets/pages.h"
#include "support/testmain.h"

using namespace pagecases;

namespace {

// Line edits of the six formula groups, 26 names in group order: period, escape velocity, field,
// orbital velocity, force and energy. The names starting with static, and pedisplay, receive
// Calculate results and also serve as inputs for the solve-for buttons. The size is compared with
// the page's real count, so a field added to the form must be added here too.
const QStringList kPageFields{
    "field75",  "field76",  "field77",  "static12", "field81",   "field82",  "field83",
    "static13", "field86",  "field87",  "field88",  "static14",  "field90",  "field91",
    "field92",  "static15", "field140", "field141", "field142",  "field143", "static25",
    "pe1",      "pe2",      "pe3",      "pe4",      "pedisplay",
};
// One gravitational constant field for each group, preset to 6.67e-11. They are ordinary inputs:
// rows that leave them out calculate with the preset, and rows that need easy numbers type 1 over
// it.
const QStringList kConstantsFields{"field77", "field83", "field88", "field92", "field141", "pe4"};

// Binds the gravitation builder to its field list, so that a test gets a fresh page simply by
// declaring one. It uses the same pair as the table-driven tests below.
struct GravitationPage : Page {
    GravitationPage() : Page(sets::one::buildGravitationPage, kPageFields) {}
};

// Shared body of the six formula tests. It takes no arguments because the current data row
// supplies the texts to type, the button, the target field and the expected texts.
void run() {
    runFormulaCase(sets::one::buildGravitationPage, kPageFields);
}

// A result far below 0.001 rounds to 0 at three, two and one decimals, so its plain text is the
// sole place where the value can be checked.
const QStringList kTiny{"0", "0", "0"};
// Builds the four expected texts in column order: three rounded zeros, then the unrounded text.
// For example, tiny("6.67e-11") gives 0, 0, 0, 6.67e-11.
QStringList tiny(const QString& plain) {
    return kTiny + QStringList{plain};
}

}  // namespace

// Qt Test runs each private slot as a test and fills its rows from the slot of the same name
// ending in _data. The two names must therefore change together.
class TestGravitation : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The rounding choice comes from the test instead of a user's setting, so a test can
        // switch it through gPrecision. This must be in place before a page calculates.
        kit::setPrecisionSource(&chosenPrecision);
        framefixture::ensurePreferences();
        for (const char* name :
             {"motionanalysis", "dodorarev", "Thermowindow", "rockets", "relativitywindow",
              "superposition", "mainwindow2", "mainwindow3", "aboutwindow"})
            framefixture::standIn(QString::fromLatin1(name));
    }
    void init() {
        // Resets the rounding choice before each test and each data row. Without this, the test
        // that sets Unset would change the results of those that run after it.
        gPrecision = kit::Precision::Thousandths;
        kelvaratest::clearRecorded();
    }
    // Runs after a failed test as well, so a window left open by an early return from a failed
    // check does not reach the next test.
    void cleanup() { framefixture::closeAll(); }
    // Withdraws the source installed in initTestCase, so the kit does not keep using it after the
    // tests are over.
    void cleanupTestCase() { kit::setPrecisionSource(nullptr); }

    // ---- the form ----------------------------------------------------------------

    void formStartsWithPresets() {
        GravitationPage page;
        for (const QString& f : kPageFields) {
            // Seven fields start filled: the six constants and field82, the mass in the escape
            // velocity group. That mass is why an untouched escape group gives infinity, while the
            // untouched period and field groups give 0/0.
            const QString preset = kConstantsFields.contains(f) ? "6.67e-11"
                                   : f == "field82"             ? "6e24"
                                                                : "";
            QCOMPARE(page.text(f), preset);
        }
        const auto radios = page.w->findChildren<QRadioButton*>();
        // Twenty solve-for choices: three each for period, escape, field and orbit, four each for
        // force and energy. They work as buttons, so none may start checked.
        QCOMPARE(radios.size(), 20);
        for (auto* r : radios)
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
        QCOMPARE(page.w->findChildren<QGroupBox*>().size(), 6);
        // Two push buttons per group: the odd numbers from PushButton59 to 69 calculate, and the
        // even numbers from 60 to 70 show the formula.
        QCOMPARE(page.w->findChildren<QPushButton*>().size(), 12);
        // Counts the line edits below panel page 7 and compares them with the name list. The loop
        // above would not notice a field missing from that list.
        QCOMPARE(
            page.find<QStackedWidget>("PagePanel1")->widget(7)->findChildren<QLineEdit*>().size(),
            kPageFields.size());
        // The blank label: 22 blanks at 12 points.
        QCOMPARE(page.text("StaticText227"), QString(22, QLatin1Char(' ')));
        // Qt returns -1 from pixelSize() for a font sized in points, so this passes only if the
        // size was set in pixels.
        QCOMPARE(page.find<QLabel>("StaticText227")->font().pixelSize(), 12);
    }

    void formPlaces_data() {
        // Each row gives a control's name, its rectangle and its direct parent. Rectangles are
        // measured from the window's content area, even for nested controls, so they can be
        // compared across containers.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("container");
        const QString pg = kit::page("PagePanel1", 7);
        QTest::newRow("GroupBox11") << "GroupBox11" << QRect(116, 51, 200, 210) << pg;
        QTest::newRow("GroupBox19") << "GroupBox19" << QRect(116, 277, 411, 168) << pg;
        QTest::newRow("GroupBox29") << "GroupBox29" << QRect(536, 277, 410, 169) << pg;
        // Position does not decide the parent. This label starts inside the area of GroupBox11,
        // which ends at x = 316, and reaches to 352, yet it belongs to the page.
        QTest::newRow("StaticText86") << "StaticText86" << QRect(283, 84, 69, 26) << pg;
        // A nested control: relative to GroupBox11 at (116, 51), this label sits at (168, 96), and
        // the row holds the sum, (284, 147).
        QTest::newRow("StaticText55") << "StaticText55" << QRect(284, 147, 26, 19) << "GroupBox11";
        QTest::newRow("Separator3") << "Separator3" << QRect(283, 163, 21, 4) << "GroupBox11";
        QTest::newRow("StaticText74") << "StaticText74" << QRect(152, 190, 100, 20) << pg;
        QTest::newRow("RadioButton46")
            << "RadioButton46" << QRect(126, 155, 66, 16) << "GroupBox11";
        QTest::newRow("PushButton60") << "PushButton60" << QRect(281, 227, 30, 20) << "GroupBox11";
        QTest::newRow("field82") << "field82" << QRect(405, 119, 80, 22) << pg;
        QTest::newRow("StaticText180") << "StaticText180" << QRect(496, 167, 88, 19) << pg;
        // Separator5, Separator10 and Separator6 are children of labels, not of a group box, so
        // moving such a label moves its line as well.
        QTest::newRow("Separator5") << "Separator5" << QRect(702, 163, 21, 4) << "StaticText183";
        QTest::newRow("Separator10") << "Separator10" << QRect(911, 162, 24, 4) << "StaticText248";
        QTest::newRow("Separator6") << "Separator6" << QRect(297, 347, 21, 4) << "StaticText191";
        QTest::newRow("StaticText94") << "StaticText94" << QRect(702, 190, 36, 20) << pg;
        QTest::newRow("StaticText227")
            << "StaticText227" << QRect(831, 193, 92, 20) << "GroupBox14";
        QTest::newRow("static15") << "static15" << QRect(825, 190, 80, 22) << pg;
        QTest::newRow("RadioButton57")
            << "RadioButton57" << QRect(126, 340, 85, 18) << "GroupBox19";
        QTest::newRow("field143") << "field143" << QRect(405, 339, 80, 22) << pg;
        QTest::newRow("kjklj") << "kjklj" << QRect(355, 378, 37, 20) << "GroupBox19";
        QTest::newRow("pedisplay") << "pedisplay" << QRect(781, 377, 114, 22) << pg;
        QTest::newRow("RadioButton63")
            << "RadioButton63" << QRect(737, 342, 77, 18) << "GroupBox29";
        QTest::newRow("PushButton70") << "PushButton70" << QRect(904, 414, 30, 20) << "GroupBox29";
    }
    void formPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, container);
        GravitationPage page;
        auto* c = page.find<QWidget>(name);
        // pos() would be relative to the direct parent, so the origin is mapped up to the content
        // area first. mapTo needs the content widget to be an ancestor of the control.
        QCOMPARE(QRect(c->mapTo(page.w->content(), QPoint(0, 0)), c->size()), place);
        QCOMPARE(c->parentWidget()->objectName(), container);
    }

    void formLooks() {
        GravitationPage page;
        const QString constantsTip = "This dark gray field is a constants field";
        // The grey base and the tip mark a field as a constant but do not make it read-only in
        // use: solving for the constant writes to the same field.
        for (const QString& f : kConstantsFields) {
            auto* field = page.find<QLineEdit>(f);
            QCOMPARE(field->palette().color(QPalette::Base), QColor("#cccccc"));
            QCOMPARE(field->toolTip(), constantsTip);
        }
        // A white input field with a preset, without the constants tag.
        QCOMPARE(page.find<QLineEdit>("field82")->palette().color(QPalette::Base),
                 QColor("#ffffff"));
        QVERIFY(page.find<QLineEdit>("field82")->toolTip().isEmpty());
        // The five results named static are bold. pedisplay, the energy result, is checked apart
        // because it is not bold and has its own grey, #e5e5e5, lighter than the constants'
        // #cccccc.
        for (const char* r : {"static12", "static13", "static14", "static15", "static25"})
            QVERIFY2(page.find<QLineEdit>(r)->font().bold(), r);
        QVERIFY(!page.find<QLineEdit>("pedisplay")->font().bold());
        QCOMPARE(page.find<QLineEdit>("pedisplay")->palette().color(QPalette::Base),
                 QColor("#e5e5e5"));
        const QString gTip = "Gravitational Constant in Nm^2/Kg^2";
        // The button that solves for the constant in each of the six groups; the tip is the same
        // for them all.
        for (const char* b : {"RadioButton46", "RadioButton49", "RadioButton52", "RadioButton55",
                              "RadioButton57", "RadioButton63"})
            QCOMPARE(page.find<QRadioButton>(b)->toolTip(), gTip);
        // The tip and label texts from here on are compared exactly, including spelling, capitals
        // and full stops, so a change of wording on the form needs the same change here.
        QCOMPARE(page.find<QLabel>("StaticText82")->toolTip(),
                 QString("Gravitional field in m/s/s"));
        QCOMPARE(page.text("StaticText261"), QString("Kg."));
        QCOMPARE(page.find<QRadioButton>("RadioButton48")->toolTip(),
                 QString("Mass of Planet in kilograms"));
        QCOMPARE(page.find<QRadioButton>("RadioButton51")->toolTip(),
                 QString("Mass of planet in Kilograms"));
        QCOMPARE(page.text("StaticText183"), QString("Nm\u00B2"));
        QCOMPARE(page.text("StaticText184"), QString("Kg\u00B2"));
        QVERIFY(page.find<QFrame>("Separator7")->frameShape() == QFrame::HLine);
        QVERIFY(page.find<QLabel>("StaticText86")->toolTip().isEmpty());
    }

    // Labels wider than their text reach over neighbouring buttons and fields; those
    // stay whole and clickable.
    void buttonsAndFieldsOnTop() { checkControlsOnTop(GravitationPage(), 7); }

    // ---- formula groups ------------------------------------------------------------

    void period_data() {
        // Columns: texts to type, button, target field, and four expected texts for thousandths,
        // hundredths, tenths and no rounding. Calculate here is T = sqrt(4π²r³ / (G·M)), with r in
        // field75, M in field76, G in field77 and T in static12.
        addFormulaColumns();
        QTest::newRow("calc a year")
            << QStringList{"field75=1.496e11", "field76=1.989e30"} << "PushButton59"
            << "static12"
            << QStringList{"31564357.253", "31564357.25", "31564357.3", "31564357.2529667"};
        QTest::newRow("calc tiny") << QStringList{"field75=1", "field76=1e30"} << "PushButton59"
                                   << "static12" << tiny("7.6933758783643e-10");
        // An empty field counts as zero. With r = 1 and no mass the quotient is a positive number
        // over 0, which is infinity and not an error.
        QTest::newRow("calc no mass") << QStringList{"field75=1"} << "PushButton59"
                                      << "static12" << kInf;
        // With no radius either, the quotient is 0/0, which is not a number. The order of the
        // checks matters to nobody: the result follows from floating-point arithmetic.
        QTest::newRow("calc all empty") << QStringList{} << "PushButton59"
                                        << "static12" << kNan;
        // The cube keeps the minus sign, so the root is taken of a negative number.
        QTest::newRow("calc negative radius")
            << QStringList{"field75=-1", "field76=1"} << "PushButton59"
            << "static12" << kNan;
        // The inverse, the cube root of G·M·T² / 4π². The period has 15 significant digits, enough
        // for the radius to come back as a whole number.
        QTest::newRow("radius, unrounded")
            << QStringList{"field76=1.989e30", "static12=31564357.2529667"} << "RadioButton44"
            << "field75" << same("149600000000");
        QTest::newRow("mass") << QStringList{"field75=1.496e11", "static12=31564357.2529667"}
                              << "RadioButton45"
                              << "field76" << same("1.989e+30");
        // The typed period is itself a rounded text, so the constant comes back as
        // 6.66999999999999e-11 and not as 6.67e-11. The result overwrites the constant that was in
        // the field.
        QTest::newRow("G replaces the constant")
            << QStringList{"field75=1.496e11", "field76=1.989e30", "static12=31564357.2529667"}
            << "RadioButton46"
            << "field77" << same("6.66999999999999e-11");
        QTest::newRow("mass, no period") << QStringList{"field75=1"} << "RadioButton45"
                                         << "field76" << kInf;
    }
    void period() { run(); }

    void escape_data() {
        addFormulaColumns();
        // v = sqrt(2·G·M / r), with the mass left at its preset 6e24: sqrt(8.004e14 / 6.4e6) =
        // 11183.1346.
        QTest::newRow("calc earth")
            << QStringList{"field81=6.4e6"} << "PushButton61"
            << "static13" << QStringList{"11183.135", "11183.13", "11183.1", "11183.1346231725"};
        // Inputs chosen for a short root: 2 · 0.76211858 = 1.52423716, which is 1.2346 squared.
        // Each rounding choice then shows a different text.
        QTest::newRow("calc 1.2346")
            << QStringList{"field81=1", "field82=0.76211858", "field83=1"} << "PushButton61"
            << "static13" << QStringList{"1.235", "1.23", "1.2", "1.2346"};
        QTest::newRow("calc tiny") << QStringList{"field81=1", "field82=1"} << "PushButton61"
                                   << "static13" << tiny("1.15498917743847e-5");
        // Nothing is typed, but the preset mass keeps the numerator above zero, so this is
        // infinity, unlike the all-empty rows of the period and field groups.
        QTest::newRow("calc no radius") << QStringList{} << "PushButton61"
                                        << "static13" << kInf;
        QTest::newRow("calc negative mass")
            << QStringList{"field81=1", "field82=-1"} << "PushButton61"
            << "static13" << kNan;
        // The solver works from the text in static13, not from a stored exact velocity. 11183.1
        // instead of 11183.1346 moves the radius from 6400000 to about 6400039.6.
        QTest::newRow("radius from a rounded velocity")
            << QStringList{"static13=11183.1"} << "RadioButton47"
            << "field81" << same("6400039.62919891");
        QTest::newRow("mass") << QStringList{"field81=6.4e6", "static13=11183.1346231725"}
                              << "RadioButton48"
                              << "field82" << same("5.99999999999998e+24");
        QTest::newRow("G replaces the constant")
            << QStringList{"field81=6.4e6", "static13=11183.1346231725"} << "RadioButton49"
            << "field83" << same("6.66999999999998e-11");
        QTest::newRow("radius, no velocity") << QStringList{} << "RadioButton47"
                                             << "field81" << kInf;
    }
    void escape() { run(); }

    void field_data() {
        addFormulaColumns();
        // g = G·M / r²: 4.002e14 / 4.096e13 = 9.7705078125, which is short enough to appear in
        // full as plain text.
        QTest::newRow("calc earth")
            << QStringList{"field86=6.4e6", "field87=6e24"} << "PushButton63"
            << "static14" << QStringList{"9.771", "9.77", "9.8", "9.7705078125"};
        QTest::newRow("calc tiny") << QStringList{"field86=1", "field87=1"} << "PushButton63"
                                   << "static14" << tiny("6.67e-11");
        QTest::newRow("calc no radius") << QStringList{"field87=1"} << "PushButton63"
                                        << "static14" << kInf;
        QTest::newRow("calc all empty") << QStringList{} << "PushButton63"
                                        << "static14" << kNan;
        QTest::newRow("radius") << QStringList{"field87=6e24", "static14=9.7705078125"}
                                << "RadioButton50"
                                << "field86" << same("6400000");
        // r = sqrt(G·M / g). Typing the rounded 9.771 gives a radius about 161 m short of 6400000,
        // because the solver reads what the field shows.
        QTest::newRow("radius from a rounded field")
            << QStringList{"field87=6e24", "static14=9.771"} << "RadioButton50"
            << "field86" << same("6399838.80668974");
        QTest::newRow("radius, no field") << QStringList{"field87=6e24"} << "RadioButton50"
                                          << "field86" << kInf;
        QTest::newRow("mass") << QStringList{"field86=1", "static14=6.67e-11"} << "RadioButton51"
                              << "field87" << same("1");
        // G = g·r² / M = 1 · 4 / 4 = 1. The constant in field88 is not an input here, so its
        // preset does not affect the result.
        QTest::newRow("G replaces the constant")
            << QStringList{"field86=2", "field87=4", "static14=1"} << "RadioButton52"
            << "field88" << same("1");
    }
    void field() { run(); }

    void orbit_data() {
        addFormulaColumns();
        // v = sqrt(G·M / r) = sqrt(66.7), about 8.167.
        QTest::newRow("calc 8.167")
            << QStringList{"field90=1", "field91=1e12"} << "PushButton65"
            << "static15" << QStringList{"8.167", "8.17", "8.2", "8.16700679563817"};
        QTest::newRow("calc negative mass")
            << QStringList{"field90=1", "field91=-1e12"} << "PushButton65"
            << "static15" << kNan;
        QTest::newRow("calc no radius") << QStringList{"field91=1"} << "PushButton65"
                                        << "static15" << kInf;
        QTest::newRow("radius") << QStringList{"field91=1e12", "static15=8.167006795638168"}
                                << "RadioButton53"
                                << "field90" << same("1");
        QTest::newRow("radius from a rounded velocity")
            << QStringList{"field91=1e12", "static15=8.167"} << "RadioButton53"
            << "field90" << same("1.00000166417069");
        // M = v²·r / G = 4 · (-1) / 6.67e-11. No root is involved, so a negative radius gives a
        // negative mass where Calculate would give not a number.
        QTest::newRow("mass, negative radius takes no root")
            << QStringList{"field90=-1", "static15=2"} << "RadioButton54"
            << "field91" << same("-59970014992.5037");
        QTest::newRow("G, no mass") << QStringList{"field90=1", "static15=2"} << "RadioButton55"
                                    << "field92" << kInf;
    }
    void orbit() { run(); }

    void force_data() {
        addFormulaColumns();
        // F = G·M1·M2 / d², with d in field140, G in field141, and the masses in field142 and
        // field143.
        QTest::newRow("calc tiny")
            << QStringList{"field140=1", "field142=1", "field143=1"} << "PushButton67"
            << "static25" << tiny("6.67e-11");
        // The leftover text in static25 is replaced and plays no part in the sum. A whole result
        // has no trailing zeros, so the four texts are alike.
        QTest::newRow("calc 6") << QStringList{"field140=1", "field141=1", "field142=2",
                                               "field143=3", "static25=old"}
                                << "PushButton67"
                                << "static25" << QStringList{"6", "6", "6", "6"};
        QTest::newRow("calc no distance")
            << QStringList{"field142=1", "field143=1"} << "PushButton67"
            << "static25" << kInf;
        // d = sqrt(G·M1·M2 / F), so a force of zero puts the distance at infinity.
        QTest::newRow("distance after a zero force")
            << QStringList{"field142=1", "field143=1", "static25=0"} << "RadioButton56"
            << "field140" << kInf;
        QTest::newRow("distance") << QStringList{"field141=1", "field142=2", "field143=8",
                                                 "static25=1"}
                                  << "RadioButton56"
                                  << "field140" << same("4");
        // 2 · 1 / (1 · 3) = 0.666..., written with 15 significant digits although the rounding
        // choice is set: solve-for results skip the rounding.
        QTest::newRow("M1 unrounded")
            << QStringList{"field140=1", "field141=1", "field143=3", "static25=2"}
            << "RadioButton58"
            << "field142" << same("0.666666666666667");
        QTest::newRow("M2") << QStringList{"field140=2", "field141=1", "field142=4", "static25=2"}
                            << "RadioButton59"
                            << "field143" << same("2");
        QTest::newRow("G replaces the constant")
            << QStringList{"field140=1", "field142=2", "field143=3", "static25=6"}
            << "RadioButton57"
            << "field141" << same("1");
    }
    void force() { run(); }

    void energy_data() {
        addFormulaColumns();
        // U = -G·M1·M2 / r = -4.002e17 / 6.4e6. The value is whole, so rounding changes nothing.
        QTest::newRow("calc earth")
            << QStringList{"pe1=6e24", "pe2=1000", "pe3=6.4e6"} << "PushButton69"
            << "pedisplay" << same("-62531250000");
        // Rounding -6.67e-11 gives a negative zero in floating point; the rounded texts must still
        // read 0, not -0.
        QTest::newRow("calc tiny, no minus on zero")
            << QStringList{"pe1=1", "pe2=1", "pe3=1"} << "PushButton69"
            << "pedisplay" << tiny("-6.67e-11");
        QTest::newRow("calc no distance") << QStringList{"pe1=1", "pe2=1"} << "PushButton69"
                                          << "pedisplay" << same("-INF");
        QTest::newRow("M1") << QStringList{"pe2=1000", "pe3=6.4e6", "pedisplay=-62531250000"}
                            << "RadioButton60"
                            << "pe1" << same("6e+24");
        QTest::newRow("M1 exact") << QStringList{"pe2=1", "pe3=1", "pedisplay=-6.67e-11"}
                                  << "RadioButton60"
                                  << "pe1" << same("1");
        // The minus in front of a zero energy again makes a negative zero, here in a solve-for
        // result, and it too must read 0.
        QTest::newRow("M1 after a zero energy")
            << QStringList{"pe2=1", "pe3=1", "pedisplay=0"} << "RadioButton60"
            << "pe1" << same("0");
        QTest::newRow("radius") << QStringList{"pe1=6e24", "pe2=1000", "pedisplay=-62531250000"}
                                << "RadioButton61"
                                << "pe3" << same("6400000");
        // r = -G·M1·M2 / U. Zero energy gives minus infinity, since the minus sign survives the
        // division.
        QTest::newRow("radius after a zero energy")
            << QStringList{"pe1=1", "pe2=1", "pedisplay=0"} << "RadioButton61"
            << "pe3" << same("-INF");
        // A positive energy is not rejected: -1 · 1 · 1 / 2 = -0.5, a negative radius.
        QTest::newRow("radius, positive energy")
            << QStringList{"pe1=1", "pe2=1", "pe4=1", "pedisplay=2"} << "RadioButton61"
            << "pe3" << same("-0.5");
        QTest::newRow("M2") << QStringList{"pe1=6e24", "pe3=6.4e6", "pedisplay=-62531250000"}
                            << "RadioButton62"
                            << "pe2" << same("1000");
        QTest::newRow("G replaces the constant")
            << QStringList{"pe1=6e24", "pe2=1000", "pe3=6.4e6", "pedisplay=-62531250000"}
            << "RadioButton63"
            << "pe4" << same("6.67e-11");
    }
    void energy() { run(); }

    // With no rounding choice "Calculate" leaves its plain text; the solve-for
    // buttons write as always.
    void noRoundingChoiceKeepsThePlainText() {
        // Set before the button is pressed; init() puts Thousandths back for the next test.
        gPrecision = kit::Precision::Unset;
        GravitationPage page;
        page.setAll({"field81=6.4e6", "static13=old"});
        page.press("PushButton61");
        QCOMPARE(page.text("static13"), QString("11183.1346231725"));
        page.setAll({"field91=1e12", "static15=8.167006795638168"});
        page.press("RadioButton53");
        QCOMPARE(page.text("field90"), QString("1"));
        // Pressing a solve-for radio button must leave it unchecked, so that it acts like a push
        // button and can be pressed again.
        QVERIFY(!page.find<QRadioButton>("RadioButton53")->isChecked());
    }

    // A solved constant stays: the next "Calculate" uses it.
    void solvedConstantIsUsedNext() {
        GravitationPage page;
        page.setAll({"field86=2", "field87=4", "static14=1"});
        page.press("RadioButton52");
        QCOMPARE(page.text("field88"), QString("1"));
        // g = 1 · 4 / 2² = 1 with the solved constant. With the preset 6.67e-11 the result would
        // round to 0, so the 1 shows that field88 was read again.
        page.press("PushButton63");
        QCOMPARE(page.text("static14"), QString("1"));
    }

    // ---- the formula panel ---------------------------------------------------------

    void views_data() {
        // Columns: texts to type, view button, and the formula text with the numbers filled in.
        // Numbers appear in short scientific form without trailing zeros, so 1.989e30 becomes
        // 2.e+30; the \r marks the line breaks.
        addViewColumns();
        QTest::newRow("period")
            << QStringList{"field75=1.496e11", "field76=1.989e30", "static12=31564357.253"}
            << "PushButton60"
            << "3.2e+7 s = sqrt 4( Pi² ) (1.5e+11 m)^3 / \r(6.7e-11 Nm² / Kg²)(2.e+30 kg)";
        // Viewing works before calculating. The empty period and mass count as zero, which this
        // number form shows as .e+0 with no digit before the point.
        QTest::newRow("period before calculate") << QStringList{"field75=2"} << "PushButton60"
                                                 << ".e+0 s = sqrt 4( Pi² ) (2.e+0 m)^3 / "
                                                    "\r(6.7e-11 Nm² / Kg²)(.e+0 kg)";
        QTest::newRow("escape") << QStringList{"field81=6.4e6", "static13=11183.135"}
                                << "PushButton62"
                                << "1.1e+4 m/s = sqrt 2(6.7e-11 Nm²/Kg²)(6.e+24 kg)(\r/ (6.4e+6 m)";
        QTest::newRow("field") << QStringList{"field86=6.4e6", "field87=6e24", "static14=9.771"}
                               << "PushButton64"
                               << "9.8e+0 m/s² = \r(6.7e-11 Nm²/Kg²)(6.e+24 Kg)\r / (6.4e+6 m)²";
        QTest::newRow("orbit") << QStringList{"field90=1", "field91=1e12", "static15=8.167"}
                               << "PushButton66"
                               << "8.2e+0 m/s = sqrt(6.7e-11 Nm²/Kg²)(1.e+12 Kg)\r/ (1.e+0 m)";
        QTest::newRow("force") << QStringList{"field140=2", "field141=1", "field142=2",
                                              "field143=3", "static25=1.5"}
                               << "PushButton68"
                               << "1.5e+0 N = (1.e+0 Nm²/Kg²)(2.e+0 Kg)\r(3.e+0 kg) / (2.e+0 m)²";
        // The negative energy keeps its sign and shows two decimals, -6.25e+10, where positive
        // values such as 11183.135 show one, 1.1e+4.
        QTest::newRow("energy, sign of a negative result")
            << QStringList{"pe1=6e24", "pe2=1000", "pe3=6.4e6", "pedisplay=-62531250000"}
            << "PushButton70"
            << "-6.25e+10 J = (6.7e-11 Nm²/Kg²)(6.e+24 Kg)\r(1.e+3 kg) / (6.4e+6 m)";
    }
    void views() { runViewCase(sets::one::buildGravitationPage, kPageFields); }

    void viewTitles_data() {
        // Each row ties a view button to its picture name, title, description and formula number.
        // The numbers 37 to 42 follow the order of the groups and are the ones Next and Previous
        // step through.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("number");
        QTest::newRow("37") << "PushButton60"
                            << "gorbitalperiod1"
                            << "Finding Orbital Period"
                            << "This equation calculates the period or length of time it would "
                               "take a heavenly body to circle the sun or a satellite around a "
                               "planet. Note: The radius is to the center of a star or planet and "
                               "the mass is the star or planet."
                            << 37;
        QTest::newRow("38, the orbital velocity's picture")
            << "PushButton62"
            << "gorbitalvelocity1"
            << "Escape Velocity"
            << "This equation is used to find the needed initial velocity to completely escape "
               "the gravity of a planet or moon."
            << 38;
        QTest::newRow("39") << "PushButton64"
                            << "gravitationalfield1"
                            << "Finding Gravitational Field"
                            << "This equation is used to find the gravitational acceleration at "
                               "the specified radius from a planet or star's center."
                            << 39;
        QTest::newRow("40") << "PushButton66"
                            << "orbitalvelocity"
                            << "Finding Orbital Velocity"
                            << "This equation is used to find the velocity a planet makes around a "
                               "star or a satellite around a planet when the radius to the star or "
                               "planet and the mass of the star or planet is known."
                            << 40;
        QTest::newRow("41") << "PushButton68"
                            << "gravitationalforce1"
                            << "Finding Gravitational Force"
                            << "This equation is used to find the gravitational force exerted from "
                               "two bodies on each other. Each body feels the same amount of force."
                            << 41;
        QTest::newRow("42") << "PushButton70"
                            << "gpotentialenergy1"
                            << "Gravitational Potential Energy"
                            << "Gravitational potential energy comes from the law of gravity and "
                               "is equal to the work done against gravity to bring a mass to a "
                               "given point in space. The negative sign indicates it is in a bound "
                               "state, i.e. trapped next to a large body of mass."
                            << 42;
    }
    void viewTitles() {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(int, number);
        GravitationPage page;
        page.press(button);
        QCOMPARE(page.backdrop(), picture);
        // Comparing names would pass even if no such picture existed, so the picture is also
        // loaded.
        QVERIFY(!kit::picture(picture).isNull());
        QCOMPARE(page.text("formulanamedisplay"), title);
        QCOMPARE(page.text("formuladescription"), description);
        // The abcdefg property holds the number of the formula last shown. Pressing a view button
        // must set it, because stepping counts on from there.
        QCOMPARE(page.w->property("abcdefg").toInt(), number);
    }

    // ---- Next and Previous Formula across the pages, in the real window -------------

    // (number before, Next?, number after, title shown; empty: the panel keeps its text).
    void steppingAcrossPages_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("title");
        QTest::newRow("22 to 23") << 22 << true << 23 << "Finding Kinetic Energy";
        QTest::newRow("26 to 27") << 26 << true << 27 << "Energy Lost to Friction";
        QTest::newRow("26 back to 25")
            << 26 << false << 25 << "Finding Gravitational Potential Energy";
        QTest::newRow("30 to 31") << 30 << true << 31 << "Finding Momentum";
        QTest::newRow("31 back to 30") << 31 << false << 30 << "Total Energy";
        // Number 36 has no formula. Going forward from 35 skips it, while going back from 37 stops
        // on it and leaves the panel's text alone.
        QTest::newRow("35 to 37") << 35 << true << 37 << "Finding Orbital Period";
        QTest::newRow("36 back to 35") << 36 << false << 35 << "Inelastic Collision";
        QTest::newRow("37 back into the gap") << 37 << false << 36 << "";
        QTest::newRow("41 to 42") << 41 << true << 42 << "Gravitational Potential Energy";
        // The number moves on to 43 although there is nothing to show, so the panel keeps its old
        // text.
        QTest::newRow("42 on shows nothing") << 42 << true << 43 << "";
    }
    void steppingAcrossPages() {
        QFETCH(int, start);
        QFETCH(bool, forward);
        QFETCH(int, after);
        QFETCH(QString, title);
        framefixture::quietNetwork();
        auto* w = qobject_cast<sets::SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
        QVERIFY(w);
        // A known marker text separates a panel left alone from one that was cleared. Rows with an
        // empty title expect to find it again.
        kit::setText(w, "formulanamedisplay", "before");
        // Sets the starting number directly, without visiting a page, so the step depends on this
        // number alone and can start from either side of a page boundary.
        w->setProperty("abcdefg", start);
        // PushButton155 is Next Formula and PushButton157 is Previous Formula.
        kit::press(w, forward ? QStringLiteral("PushButton155") : QStringLiteral("PushButton157"));
        QCOMPARE(w->property("abcdefg").toInt(), after);
        QCOMPARE(kit::text(w, "formulanamedisplay"), title.isEmpty() ? QString("before") : title);
        // Stepping shows the formula without changing the page.
        QCOMPARE(w->page(), 0);
    }

    // Entering each page sets the number one below its first formula, so Next
    // Formula then shows that first formula.
    void pageChangeThenNext_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        // The first formulas are 23, 31 and 37, so entering these pages sets 22, 30 and 36. For
        // gravitation that is the number without a formula.
        QTest::newRow("energy") << 5 << "Finding Kinetic Energy";
        QTest::newRow("momentum") << 6 << "Finding Momentum";
        QTest::newRow("gravitation") << 7 << "Finding Orbital Period";
    }
    void pageChangeThenNext() {
        QFETCH(int, page);
        QFETCH(QString, title);
        framefixture::quietNetwork();
        auto* w = qobject_cast<sets::SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
        QVERIFY(w);
        // The page change must come before the press, since it sets the number that Next starts
        // from. No number is set by hand here, unlike in the stepping test.
        w->setPage(page);
        kit::press(w, QStringLiteral("PushButton155"));
        QCOMPARE(kit::text(w, "formulanamedisplay"), title);
        // Showing the formula must leave the user on the page just entered.
        QCOMPARE(w->page(), page);
    }
};

// Supplies the program's entry point for this class. Q_OBJECT is used in a .cpp file, so the
// generated .moc file has to be included after the class.
KELVARA_TEST_MAIN(TestGravitation)
#include "tst_gravitation.moc"
