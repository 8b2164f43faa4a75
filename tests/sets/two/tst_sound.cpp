// Set Two's sound page on the stand-in set window: the form, every solve-for and
// "Calculate" button under each rounding choice, the formula panel that the "?"
// buttons fill, and the unit label that shows the portrait window.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/media.h"
#include "kit/window.h"
#include "pagecases.h"
#include "sets/pages.h"
#include "sets/two/waves.h"
#include "support/recorder.h"
#include "support/sethost.h"
#include "support/testmain.h"

namespace {

// Set during static initialisation, before main runs, so kit::page must not need a QApplication.
// Page 1 of the panel is the sound page.
const QString kSoundPage = kit::page("PagePanel1", 1);

// Each field's group box.
QString boxOf(const QString& field) {
    // The field names carry their group as a prefix. The beat fields have no test of their own and
    // fall through to the last return, so a field with a new prefix would be looked for in the
    // Beats box until it gets a branch here.
    if (field.startsWith("pamp"))
        return "GroupBox35";
    if (field.startsWith("decibel"))
        return "GroupBox42";
    if (field.startsWith("intensity"))
        return "GroupBox41";
    if (field.startsWith("shock"))
        return "GroupBox37";
    if (field.startsWith("doppler"))
        return "GroupBox48";
    return "GroupBox74";
}

// Checks Pa = B * k * A and its three rearrangements: 2 * 3 * 4 = 24, and back again 24 / (3 * 4)
// = 2. A row gives its name, the button, the texts typed, the field that receives the result and
// four expected texts. Those are for thousandths, hundredths, tenths and no rounding, in that
// order, as the third shows: .333, .33, .3 and 0.333333333333333.
std::vector<pagecases::Case> pressureAmplitudeCases() {
    // An empty field counts as 0, so missing inputs reach the division: 24 / (0 * 4) is written as
    // INF, 0 / 0 as NAN(000), and -24 / (0 * 3) as -INF. Rounded texts drop the zero before the
    // point but keep one decimal, so zero is ".0" and 24 is "24.0"; unrounded texts have up to 15
    // significant digits and no padding.
    return {
        {"pressure",
         "PushButton85",
         {"pamp1=2", "pamp2=3", "pamp3=4"},
         "pamp4",
         {"24.0", "24.0", "24.0", "24"}},
        {"pressure of empty fields", "PushButton85", {}, "pamp4", {".0", ".0", ".0", "0"}},
        {"bulk modulus",
         "RadioButton96",
         {"pamp2=3", "pamp3=4", "pamp4=24"},
         "pamp1",
         {"2.0", "2.0", "2.0", "2"}},
        {"bulk modulus without k",
         "RadioButton96",
         {"pamp3=4", "pamp4=24"},
         "pamp1",
         {"INF", "INF", "INF", "INF"}},
        {"bulk modulus of nothing",
         "RadioButton96",
         {"pamp3=4"},
         "pamp1",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"wave number",
         "RadioButton97",
         {"pamp1=2", "pamp3=4", "pamp4=24"},
         "pamp2",
         {"3.0", "3.0", "3.0", "3"}},
        {"wave number of a third",
         "RadioButton97",
         {"pamp1=3", "pamp3=1", "pamp4=1"},
         "pamp2",
         {".333", ".33", ".3", "0.333333333333333"}},
        {"amplitude",
         "RadioButton98",
         {"pamp1=2", "pamp2=3", "pamp4=24"},
         "pamp3",
         {"4.0", "4.0", "4.0", "4"}},
        {"amplitude without B",
         "RadioButton98",
         {"pamp2=3", "pamp4=-24"},
         "pamp3",
         {"-INF", "-INF", "-INF", "-INF"}},
    };
}

// Checks level = 10 * log10(I / Io) and its inverses I = Io * 10^(level / 10) and Io = I /
// 10^(level / 10). With 1e-5 and 1e-12 the ratio is 1e7 and the level 70; back from 70, the
// intensity is 1e-12 * 1e7 = 1e-5. That is too small for three decimals, so the rounded columns
// read .0 and only the unrounded one shows the value.
std::vector<pagecases::Case> decibelsCases() {
    // The edge rows follow floating-point rules. A ratio of 0 gives log 0 = -INF, a negative ratio
    // NAN(000), and 1 / 0 gives INF. A level of 5000 asks for 10^500, beyond the range of a
    // double, so the power is infinite: times 1 it stays INF, times an empty Io it is 0 * INF =
    // NAN(000), and as a divisor it brings 4 down to 0.
    return {
        {"level",
         "PushButton94",
         {"decibel1=1e-5", "decibel2=1e-12"},
         "decibel3",
         {"70.0", "70.0", "70.0", "70"}},
        {"level of equal intensities",
         "PushButton94",
         {"decibel1=3", "decibel2=3"},
         "decibel3",
         {".0", ".0", ".0", "0"}},
        {"level without Io",
         "PushButton94",
         {"decibel1=1"},
         "decibel3",
         {"INF", "INF", "INF", "INF"}},
        {"level of empty fields",
         "PushButton94",
         {},
         "decibel3",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"level without I",
         "PushButton94",
         {"decibel2=1"},
         "decibel3",
         {"-INF", "-INF", "-INF", "-INF"}},
        {"level of a negative ratio",
         "PushButton94",
         {"decibel1=-1", "decibel2=1"},
         "decibel3",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"intensity",
         "RadioButton118",
         {"decibel2=1e-12", "decibel3=70"},
         "decibel1",
         {".0", ".0", ".0", "1e-5"}},
        {"intensity without level",
         "RadioButton118",
         {"decibel2=2.5"},
         "decibel1",
         {"2.5", "2.5", "2.5", "2.5"}},
        {"intensity without Io",
         "RadioButton118",
         {"decibel3=30"},
         "decibel1",
         {".0", ".0", ".0", "0"}},
        {"intensity overflowing",
         "RadioButton118",
         {"decibel2=1", "decibel3=5000"},
         "decibel1",
         {"INF", "INF", "INF", "INF"}},
        {"intensity overflowing without Io",
         "RadioButton118",
         {"decibel3=5000"},
         "decibel1",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"intensity nought",
         "RadioButton116",
         {"decibel1=1e-5", "decibel3=70"},
         "decibel2",
         {".0", ".0", ".0", "1e-12"}},
        {"intensity nought without level",
         "RadioButton116",
         {"decibel1=4"},
         "decibel2",
         {"4.0", "4.0", "4.0", "4"}},
        {"intensity nought overflowing",
         "RadioButton116",
         {"decibel1=4", "decibel3=5000"},
         "decibel2",
         {".0", ".0", ".0", "0"}},
    };
}

// Checks I = P² / (2 * √(ρ * B)). With P = 20, B = 40000 and ρ = 1 that is 400 / (2 * 200) = 1,
// and with 2, 9 and 4 it is 4 / (2 * 6), a third. B and ρ come back as (P² / (2 * I))² divided by
// the other one: 200² / 1 = 40000 and 200² / 40000 = 1.
std::vector<pagecases::Case> intensityCases() {
    // The pressure row types -20 into the field that is being solved for. The answer is the
    // positive root √(2 * 1 * 200) = 20, so the old text is neither read nor its sign kept. A
    // negative density puts a negative number under the root, hence NAN(000), while an empty one
    // makes the divisor 0, hence INF.
    return {
        {"intensity",
         "PushButton92",
         {"intensity1=20", "intensity2=40000", "intensity3=1"},
         "intensity4",
         {"1.0", "1.0", "1.0", "1"}},
        {"intensity of a third",
         "PushButton92",
         {"intensity1=2", "intensity2=9", "intensity3=4"},
         "intensity4",
         {".333", ".33", ".3", "0.333333333333333"}},
        {"intensity without density",
         "PushButton92",
         {"intensity1=20", "intensity2=40000"},
         "intensity4",
         {"INF", "INF", "INF", "INF"}},
        {"intensity of empty fields",
         "PushButton92",
         {},
         "intensity4",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"intensity of negative density",
         "PushButton92",
         {"intensity1=20", "intensity2=4", "intensity3=-1"},
         "intensity4",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"bulk modulus",
         "RadioButton112",
         {"intensity1=20", "intensity3=1", "intensity4=1"},
         "intensity2",
         {"40000.0", "40000.0", "40000.0", "40000"}},
        {"bulk modulus without I",
         "RadioButton112",
         {"intensity1=20", "intensity3=1"},
         "intensity2",
         {"INF", "INF", "INF", "INF"}},
        {"density",
         "RadioButton113",
         {"intensity1=20", "intensity2=40000", "intensity4=1"},
         "intensity3",
         {"1.0", "1.0", "1.0", "1"}},
        {"density of nothing",
         "RadioButton113",
         {},
         "intensity3",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"pressure",
         "RadioButton114",
         {"intensity1=-20", "intensity2=40000", "intensity3=1", "intensity4=1"},
         "intensity1",
         {"20.0", "20.0", "20.0", "20"}},
        {"pressure of negative density",
         "RadioButton114",
         {"intensity2=4", "intensity3=-1", "intensity4=1"},
         "intensity1",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
    };
}

// Checks angle = asin(V / Vs) in degrees. Most rows leave shock1 alone and so rely on the 320 the
// form starts with: 320 / 640 = 0.5 gives 30. A source slower than sound gives a ratio above 1,
// 320 / 160 = 2, which has no arcsine; an empty source speed gives 320 / 0, infinite, with the
// same NAN(000).
std::vector<pagecases::Case> shockWaveCases() {
    // The unrounded column pins the conversion factors. 29.9999999983861 and 89.9999999951583
    // match radians times 57.29577951, and 320.000000000943 and 639.999999998114 match degrees
    // times 0.01745329252. Using more digits of pi on the page would change these four texts,
    // though not the rounded ones.
    return {
        {"angle",
         "PushButton90",
         {"shock2=640"},
         "shock3",
         {"30.0", "30.0", "30.0", "29.9999999983861"}},
        {"angle at the speed of sound",
         "PushButton90",
         {"shock2=320"},
         "shock3",
         {"90.0", "90.0", "90.0", "89.9999999951583"}},
        {"angle of a slow source",
         "PushButton90",
         {"shock2=160"},
         "shock3",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"angle without source speed",
         "PushButton90",
         {},
         "shock3",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"speed of sound",
         "RadioButton106",
         {"shock2=640", "shock3=30"},
         "shock1",
         {"320.0", "320.0", "320.0", "320.000000000943"}},
        {"source speed",
         "RadioButton104",
         {"shock3=30"},
         "shock2",
         {"640.0", "640.0", "640.0", "639.999999998114"}},
        {"source speed without angle",
         "RadioButton104",
         {},
         "shock2",
         {"INF", "INF", "INF", "INF"}},
    };
}

// Checks fL = fs * (V + VL) / (V + Vs), where doppler1 to doppler5 hold V, Vs, VL, fs and fL. With
// V left at 320, VL = 10 and fs = 1000 the result is 1000 * 330 / 320 = 1031.25. To tenths this is
// 1031.3, so a half rounds up and not to the even digit.
std::vector<pagecases::Case> dopplerCases() {
    // Solving for V gives (fs * VL - fL * Vs) / (fL - fs): 10000 / 31.25 = 320, whatever was typed
    // in doppler1. Equal frequencies make that divisor 0, hence INF. The row with 472.222 starts
    // from an already rounded frequency, so 472.222 * 360 / 340 comes back as 499.999764705882 and
    // is 500.0 only after rounding.
    return {
        {"heard",
         "PushButton96",
         {"doppler2=0", "doppler3=10", "doppler4=1000"},
         "doppler5",
         {"1031.25", "1031.25", "1031.3", "1031.25"}},
        {"heard, rounded",
         "PushButton96",
         {"doppler1=340", "doppler2=20", "doppler4=500"},
         "doppler5",
         {"472.222", "472.22", "472.2", "472.222222222222"}},
        {"heard from the form's texts", "PushButton96", {}, "doppler5", {".0", ".0", ".0", "0"}},
        {"heard with V + Vs = 0",
         "PushButton96",
         {"doppler2=-320", "doppler4=100"},
         "doppler5",
         {"INF", "INF", "INF", "INF"}},
        {"heard with V + Vs = 0, no source",
         "PushButton96",
         {"doppler2=-320"},
         "doppler5",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"speed of sound",
         "RadioButton149",
         {"doppler1=1", "doppler2=0", "doppler3=10", "doppler4=1000", "doppler5=1031.25"},
         "doppler1",
         {"320.0", "320.0", "320.0", "320"}},
        {"speed of sound, equal frequencies",
         "RadioButton149",
         {"doppler3=10", "doppler4=1000", "doppler5=1000"},
         "doppler1",
         {"INF", "INF", "INF", "INF"}},
        {"speed of sound of nothing",
         "RadioButton149",
         {},
         "doppler1",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"source",
         "RadioButton52",
         {"doppler3=10", "doppler4=1000", "doppler5=1031.25"},
         "doppler2",
         {".0", ".0", ".0", "0"}},
        {"source without fL",
         "RadioButton52",
         {"doppler4=1000"},
         "doppler2",
         {"INF", "INF", "INF", "INF"}},
        {"listener",
         "RadioButton53",
         {"doppler4=1000", "doppler5=1031.25"},
         "doppler3",
         {"10.0", "10.0", "10.0", "10"}},
        {"listener without fs",
         "RadioButton53",
         {"doppler5=1031.25"},
         "doppler3",
         {"INF", "INF", "INF", "INF"}},
        {"source frequency",
         "RadioButton54",
         {"doppler3=10", "doppler5=1031.25"},
         "doppler4",
         {"1000.0", "1000.0", "1000.0", "1000"}},
        {"source frequency from a rounded fL",
         "RadioButton54",
         {"doppler1=340", "doppler2=20", "doppler5=472.222"},
         "doppler4",
         {"500.0", "500.0", "500.0", "499.999764705882"}},
        {"source frequency with V + VL = 0",
         "RadioButton54",
         {"doppler3=-320", "doppler5=5"},
         "doppler4",
         {"INF", "INF", "INF", "INF"}},
    };
}

// The beat is the signed difference fa - fb, not its absolute value: 440 - 444 = -4. The inverses
// depend on that sign, since fa = 444 + (-4) and fb = 440 - (-4). The last row has 0.25 rounded to
// tenths as .3, again a half going up.
std::vector<pagecases::Case> beatsCases() {
    return {
        {"beat",
         "PushButton141",
         {"beat1=440", "beat2=444"},
         "beat3",
         {"-4.0", "-4.0", "-4.0", "-4"}},
        {"beat of empty fields", "PushButton141", {}, "beat3", {".0", ".0", ".0", "0"}},
        {"fa",
         "RadioButton197",
         {"beat2=444", "beat3=-4"},
         "beat1",
         {"440.0", "440.0", "440.0", "440"}},
        {"fb",
         "RadioButton199",
         {"beat1=440", "beat3=-4"},
         "beat2",
         {"444.0", "444.0", "444.0", "444"}},
        {"fb of a fraction",
         "RadioButton199",
         {"beat1=0.5", "beat3=0.25"},
         "beat2",
         {".25", ".25", ".3", "0.25"}},
    };
}

}  // namespace

class TestSound : public QObject {
    Q_OBJECT
    kit::Window* host = nullptr;

  private slots:
    void init() {
        // Tests such as formulaPanel change the rounding choice, which is not part of the host, so
        // it is set again each time.
        pagecases::setRounding("checkthousands");
        kelvaratest::clearRecorded();
        host = kelvaratest::makeSetHost();
        // The page is built into the host, so makeSetHost has to come first; deleting the host in
        // cleanup takes the page's controls with it.
        sets::two::buildSoundPage(host);
    }
    void cleanup() {
        delete host;
        host = nullptr;
    }
    void cleanupTestCase() {
        pagecases::setRounding("checkthousands");
        kit::closeAllWindows();
    }

    // -----------------------------------------------------------------------------
    // The form

    void startsWithItsForm() {
        // 4 pressure, 3 decibel, 4 intensity, 3 shock wave, 5 Doppler and 3 beat fields. A field
        // added to the page changes this number and the counts in controlsAreNotHidden and
        // anyTextInAnyField.
        QCOMPARE(sets::two::soundFields().size(), 22);
        for (const QString& name : sets::two::soundFields()) {
            auto* f = host->findChild<QLineEdit*>(name);
            QVERIFY2(f, qPrintable(name));
            QCOMPARE(f->parentWidget()->objectName(), boxOf(name));
            QCOMPARE(f->parentWidget()->parentWidget()->objectName(), kSoundPage);
            QCOMPARE(f->size(), QSize(80, 22));
            QCOMPARE(f->font().pixelSize(), 12);
            QVERIFY(!f->isReadOnly());
            // Both speed-of-sound fields start with 320 on a darker grey. They remain editable, as
            // the isReadOnly check requires, and some cases type 340 over them.
            const bool constant = name == "doppler1" || name == "shock1";
            const bool result =
                QStringList{"pamp4", "decibel3", "intensity4", "shock3", "doppler5", "beat3"}
                    .contains(name);
            QCOMPARE(f->text(), constant ? QString("320") : QString());
            QCOMPARE(f->palette().color(QPalette::Base), constant ? QColor("#cccccc")
                                                         : result ? QColor("#e5e5e5")
                                                                  : QColor("#ffffff"));
            QCOMPARE(f->toolTip(),
                     result ? QString("This is the formula's result field") : QString());
            // Only the beat frequency is bold.
            QCOMPARE(f->font().bold(), name == "beat3");
        }
        // No solve-for button may start out checked, as that would suggest a result that has not
        // been computed.
        for (QRadioButton* r : host->findChildren<QRadioButton*>())
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
    }

    void places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        const struct {
            const char* name;
            const char* parent;
            // Measured from the host's content area and not from the parent, so controls inside a
            // group box can be compared with the boxes themselves.
            QRect place;
            const char* text;
            const char* tip;
        } rows[] = {
            {"GroupBox35", "", {112, 49, 200, 205}, "Pressure Amplitude", ""},
            {"GroupBox42", "", {322, 49, 200, 205}, "Decibels", ""},
            {"GroupBox41", "", {532, 49, 200, 205}, "Intensity", ""},
            {"GroupBox37", "", {743, 49, 200, 205}, "Shock Wave Angle", ""},
            {"GroupBox48", "", {112, 264, 202, 190}, "Doppler Effect", ""},
            {"GroupBox74", "", {322, 265, 200, 192}, "Beats", ""},
            {"RadioButton97", "GroupBox35", {128, 114, 42, 19}, "k:", "radians/meter"},
            {"StaticText83", "GroupBox35", {266, 115, 45, 18}, "rads/m", ""},
            {"formulapush16",
             "GroupBox35",
             {263, 220, 30, 20},
             "?",
             "Click here to see the formula"},
            {"RadioButton116",
             "GroupBox42",
             {338, 114, 37, 19},
             "Io:",
             "Intensity nought in watts/meter squared"},
            {"StaticText206", "GroupBox42", {476, 82, 41, 19}, "W/m²", ""},
            {"RadioButton113", "GroupBox41", {548, 149, 42, 19}, "ρ:", "Density in kg/meter cubed"},
            {"StaticText198", "GroupBox41", {686, 149, 40, 19}, "Kg/m³", ""},
            {"StaticText107", "GroupBox37", {896, 183, 21, 19}, "º", ""},
            {"StaticText273",
             "GroupBox37",
             {777, 183, 21, 19},
             "α:",
             "Angle of shockwave produced"},
            {"PushButton90",
             "GroupBox37",
             {807, 220, 80, 20},
             "Calculate",
             "Click here to calculate the main formula"},
            {"doppler4", "GroupBox48", {173, 366, 80, 22}, "", ""},
            {"StaticText311", "GroupBox48", {147, 395, 21, 19}, "fL:", "Frequency of the listener"},
            {"formulapush20",
             "GroupBox48",
             {259, 424, 30, 20},
             "?",
             "Click here to see the formula"},
            {"RadioButton199", "GroupBox74", {338, 322, 56, 20}, "fb:", "Frequency of source B"},
            {"PushButton141",
             "GroupBox74",
             {397, 421, 80, 20},
             "Calculate",
             "Click here to calculate the main formula"},
        };
        // An empty parent stands for the page itself. Texts go through fromUtf8 because some hold
        // signs outside ASCII, such as ² and ρ.
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.name << (*r.parent ? QString(r.parent) : kSoundPage)
                                  << r.place << QString::fromUtf8(r.text)
                                  << QString::fromUtf8(r.tip);
    }
    void places() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        auto* w = kit::find<QWidget>(host, name);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        // mapTo turns the control's own origin into content coordinates, whatever the number of
        // parents in between.
        QCOMPARE(QRect(w->mapTo(host->content(), QPoint(0, 0)), w->size()), place);
        QCOMPARE(kit::text(host, name), text);
        QCOMPARE(w->toolTip(), tip);
        // Labels and radio buttons use 11 pixels; group boxes, push buttons and fields use 12.
        const int points = qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) ? 11 : 12;
        QCOMPARE(w->font().pixelSize(), points);
    }

    void focusOrder() {
        // Tab order goes group by group, with the buttons before the fields in each. The groups do
        // not follow their places on screen: Shock Wave Angle comes second although its box is the
        // rightmost of the top row. The 50 names are the 22 fields, 16 radio buttons and 12 push
        // buttons.
        const QStringList expected{
            "RadioButton96",  "RadioButton97",  "RadioButton98",  "PushButton85",
            "formulapush16",  "pamp1",          "pamp2",          "pamp3",
            "pamp4",          "RadioButton104", "RadioButton106", "PushButton90",
            "formulapush19",  "shock1",         "shock2",         "shock3",
            "RadioButton112", "RadioButton113", "RadioButton114", "PushButton92",
            "formulapush18",  "intensity1",     "intensity2",     "intensity3",
            "intensity4",     "RadioButton116", "RadioButton118", "PushButton94",
            "formulapush17",  "decibel1",       "decibel2",       "decibel3",
            "PushButton96",   "formulapush20",  "RadioButton149", "RadioButton52",
            "RadioButton53",  "RadioButton54",  "doppler1",       "doppler2",
            "doppler3",       "doppler4",       "doppler5",       "RadioButton197",
            "RadioButton199", "PushButton141",  "formulapush21",  "beat1",
            "beat2",          "beat3",
        };
        const QStringList order = pagecases::focusOrder(host, kSoundPage, "RadioButton96");
        QCOMPARE(order, expected);
    }

    void controlsAreNotHidden() {
        // Only the current page of a stacked widget is visible, so the sound page is brought up
        // and the window exposed before checking what covers what.
        kit::find<QStackedWidget>(host, "PagePanel1")->setCurrentIndex(1);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        // 22 fields, 16 solve-for buttons, and 12 push buttons: a "Calculate" and a "?" for each
        // of the six groups.
        pagecases::checkNothingCovers(host, kSoundPage, 22 + 16 + 12);
    }

    // -----------------------------------------------------------------------------
    // Solve-for and "Calculate" buttons

    void pressureAmplitude_data() { addGroup(pressureAmplitudeCases()); }
    void pressureAmplitude() { pagecases::runCase(host); }
    void decibels_data() { addGroup(decibelsCases()); }
    void decibels() { pagecases::runCase(host); }
    void intensity_data() { addGroup(intensityCases()); }
    void intensity() { pagecases::runCase(host); }
    void shockWave_data() { addGroup(shockWaveCases()); }
    void shockWave() { pagecases::runCase(host); }
    void doppler_data() { addGroup(dopplerCases()); }
    void doppler() { pagecases::runCase(host); }
    void beats_data() { addGroup(beatsCases()); }
    void beats() { pagecases::runCase(host); }

    // The Doppler buttons give back each input from the listener's frequency.
    void dopplerRoundTrip() {
        // doppler1 is not typed, so V is the form's 320.
        pagecases::type(host, {"doppler2=0", "doppler3=10", "doppler4=1000"});
        kit::press(host, "PushButton96");
        QCOMPARE(kit::text(host, "doppler5"), QString("1031.25"));
        // Each press overwrites an input with a value worked out from the other four, and the next
        // press reads it, so an error would carry on through the chain. The round trip is exact
        // because 1031.25 fits within three decimals: 1031.25 * 320 / 330 = 1000, then 10000 /
        // 31.25 = 320.
        for (const char* b : {"RadioButton54", "RadioButton149", "RadioButton53", "RadioButton52"})
            kit::press(host, b);
        QCOMPARE(kit::text(host, "doppler4"), QString("1000.0"));
        QCOMPARE(kit::text(host, "doppler1"), QString("320.0"));
        QCOMPARE(kit::text(host, "doppler3"), QString("10.0"));
        QCOMPARE(kit::text(host, "doppler2"), QString(".0"));
    }

    void buttonsWithoutRoundingWriteNothing() {
        // Takes the "Calculate" button and one solve-for button from each of the six groups. The
        // typed texts would give visible results if anything were written: equal decibel
        // intensities, for example, would put .0 into the empty decibel3.
        pagecases::pressWithoutRounding(
            host,
            {"RadioButton96", "PushButton85", "RadioButton118", "PushButton94", "RadioButton114",
             "PushButton92", "RadioButton106", "PushButton90", "RadioButton149", "PushButton96",
             "RadioButton199", "PushButton141"},
            {"pamp1=2", "decibel1=1", "decibel2=1", "intensity1=2", "shock2=640", "doppler4=5",
             "beat1=3"});
    }

    // -----------------------------------------------------------------------------
    // The formula panel

    void formulaPanel_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("numerical");
        QTest::addColumn<int>("number");

        const QString pressure =
            "The increase or decrease of pressure in a medium as a sound "
            "wave travels through is referred to as the pressure amplitude.";
        // pamp4 holds 99 but the panel must show 24, so the result is worked out from the inputs
        // and not read from its field. The rows for 17 to 20 that fill the result field do the
        // same, with 5, 7, 1 and 3. The panel also has its own number style: a whole number keeps
        // its point, "24.", and zero is just ".".
        QTest::newRow("16") << "formulapush16"
                            << QStringList{"pamp1=2", "pamp2=3", "pamp3=4", "pamp4=99"}
                            << "soundpressureamp1"
                            << "Pressure Amplitude" << pressure
                            << "24. Pa =(2. Pa)(3. rads/s)(4. m²)" << 16;
        QTest::newRow("16 of nothing")
            << "formulapush16" << QStringList{} << "soundpressureamp1"
            << "Pressure Amplitude" << pressure << ". Pa =(. Pa)(. rads/s)(. m²)" << 16;

        const QString decibel =
            "A decibel is a measure of sound level. This equation finds the "
            "sound level observed between two intensities of the same "
            "frequency.";
        // 10 * log(100 / 1) = 20. With both fields empty the ratio is 0 / 0, so the next row
        // expects NAN(000) beside two bare points.
        QTest::newRow("17") << "formulapush17"
                            << QStringList{"decibel1=100", "decibel2=1", "decibel3=5"}
                            << "sounddecibel2"
                            << "Decibel" << decibel << "20. Db =10*log((100. W/m²)/(1. W/m²))"
                            << 17;
        QTest::newRow("17 of nothing")
            << "formulapush17" << QStringList{} << "sounddecibel2"
            << "Decibel" << decibel << "NAN(000) Db =10*log((. W/m²)/(. W/m²))" << 17;

        const QString intensity =
            "An equation used to calculate the intensity when pressure "
            "amplitude, bulk modulus and density is known";
        // The expected text includes its \r line break and the uneven spaces, so a change of
        // layout on the page has to be repeated here.
        QTest::newRow("18") << "formulapush18"
                            << QStringList{"intensity1=20", "intensity2=40000", "intensity3=1",
                                           "intensity4=7"}
                            << "soundintensity3"
                            << "Sound Intensity" << intensity
                            << "1.W/m²  =(20.² Pa)\r/(2√(1. Kg/m³)(40000. Pa))" << 18;
        QTest::newRow("18 of nothing") << "formulapush18" << QStringList{} << "soundintensity3"
                                       << "Sound Intensity" << intensity
                                       << "NAN(000)W/m²  =(.² Pa)\r/(2√(. Kg/m³)(. Pa))" << 18;

        const QString shock =
            "When the speed of sound and the velocity of the object through "
            "the medium is known, the shock wave angle can be obtained.";
        // Unlike the other formulas, this one shows three fixed decimals: 30.000 and, for zero,
        // .000. The form's 320 supplies the speed of sound.
        QTest::newRow("19") << "formulapush19" << QStringList{"shock2=640", "shock3=1"}
                            << "soundshockwave4"
                            << "Shock Wave Angle" << shock
                            << "30.000º = asin((\r320.000 m/s)/(640.000 m/s))" << 19;
        // shock1 has to be cleared by hand, since it starts with 320; only then is the ratio 0 /
        // 0.
        QTest::newRow("19 of nothing")
            << "formulapush19" << QStringList{"shock1="} << "soundshockwave4"
            << "Shock Wave Angle" << shock << "NAN(000)º = asin((\r.000 m/s)/(.000 m/s))" << 19;

        const QString doppler =
            "Used to calculate shifts in frequency due to the doppler effect "
            "when speed of sound (V), speed of the listener (Vl), speed of "
            "the source (Vs) and the frequency of the source (Fs) are known.";
        // 1000 * (320 + 10) / (320 + 0) = 1031.25; the source speed of zero is shown as a bare
        // point.
        QTest::newRow("20") << "formulapush20"
                            << QStringList{"doppler2=0", "doppler3=10", "doppler4=1000"}
                            << "sounddoppler5"
                            << "Doppler Effect" << doppler
                            << "1031.25 Hz = (1000. Hz)(320. m/s + 10. m/s)/(320. m/s +. m/s)"
                            << 20;
        // A negative frequency keeps its minus sign, as every written value does.
        QTest::newRow("20 negative")
            << "formulapush20" << QStringList{"doppler4=-100", "doppler5=3"} << "sounddoppler5"
            << "Doppler Effect" << doppler
            << "-100. Hz = (-100. Hz)(320. m/s + . m/s)/(320. m/s +. m/s)" << 20;

        const QString beats =
            "When two similiar frequecies overlap, constructive and destructive "
            "interference cause new wave form of differing frequency to form.";
        QTest::newRow("21") << "formulapush21" << QStringList{"beat1=440", "beat2=444"}
                            << "soundbeats6"
                            << "Beats" << beats << "-4. Hz = 440. Hz -444. Hz" << 21;
    }
    void formulaPanel() {
        QFETCH(QString, button);
        QFETCH(QStringList, inputs);
        QFETCH(QString, picture);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, numerical);
        QFETCH(int, number);

        pagecases::type(host, inputs);
        // With no rounding chosen the angle field would read 29.9999999983861, yet row 19 expects
        // 30.000, so the panel's digits must not depend on this setting.
        pagecases::setRounding("checknone");
        pagecases::checkFormulaPanel(host, button, picture, name, description, numerical, number);
    }

    void formulaPanelKeepsItsSide() {
        auto* panel = kit::find<QStackedWidget>(host, "PagePanel2");
        // Puts the panel on its other side first, so that a "?" button that switched it back would
        // be noticed.
        panel->setCurrentIndex(1);
        for (int n = 16; n <= 21; ++n)
            kit::press(host, QString("formulapush%1").arg(n));
        QCOMPARE(panel->currentIndex(), 1);
        // The number of the last formula pressed shows that the presses had an effect, so the
        // unchanged side above is not just the result of buttons doing nothing.
        QCOMPARE(host->property("abcdefg").toInt(), 21);
    }

    // -----------------------------------------------------------------------------
    // The portrait label

    void radsPerMetreShowsThePortrait() {
        // The portrait is a window of its own, not part of the host, so one left open from before
        // would spoil the checks below.
        if (kit::Window* earlier = kit::existing("morvanewindow"))
            earlier->close();
        // Widgets given to deleteLater are destroyed only when their event is delivered. No event
        // loop runs at this point, so the deferred deletions are sent by hand before asking
        // whether the window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!kit::existing("morvanewindow"));
        host->show();
        // Another label answers nothing.
        QTest::mouseClick(kit::find<QWidget>(host, "StaticText84"), Qt::LeftButton);
        QVERIFY(!kit::existing("morvanewindow"));
        QTest::mouseClick(kit::find<QWidget>(host, "StaticText83"), Qt::LeftButton);
        kit::Window* portrait = kit::existing("morvanewindow");
        QVERIFY(portrait);
        QVERIFY(portrait->isVisible());
        // Open, it stays the one instance; closed, a click makes a new one.
        QTest::mouseClick(kit::find<QWidget>(host, "StaticText83"), Qt::LeftButton);
        QCOMPARE(kit::existing("morvanewindow"), portrait);
        portrait->close();
        // As above, the closed window has to be really gone, or the next click would find the old
        // one instead of making a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!kit::existing("morvanewindow"));
        QTest::mouseClick(kit::find<QWidget>(host, "StaticText83"), Qt::LeftButton);
        QVERIFY(kit::existing("morvanewindow"));
        QVERIFY(kit::existing("morvanewindow")->isVisible());
        // The label stands beside the wave number field, and clicking it must not write anything
        // there.
        QCOMPARE(pagecases::snapshot(host).value("pamp2"), QString());
    }

    // -----------------------------------------------------------------------------
    // Bad input

    void anyTextInAnyField() {
        // 16 solve-for, 6 "Calculate" and 6 "?" buttons, 28 in all. A button added to the page
        // means a new count here.
        pagecases::pressEverythingWithOddTexts(host, kSoundPage, sets::two::soundFields(),
                                               16 + 6 + 6);
    }

  private:
    // Kept out of the slots so that Qt Test does not run it as a test. The columns have to exist
    // before the first row is added, so the order of the two calls matters.
    static void addGroup(const std::vector<pagecases::Case>& cases) {
        pagecases::addColumns();
        pagecases::addRows(cases);
    }
};

// Q_OBJECT is used in a source file here, so the generated moc file has to be included below,
// after the class it describes.
KELVARA_TEST_MAIN(TestSound)
#include "tst_sound.moc"
