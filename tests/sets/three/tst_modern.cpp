// The Modern page of Set Three, used by name as a user would: type into the fields,
// press a button, read the texts. Also the three physics pages inside the real Set
// Three window: Next and Previous Formula over their formulas, fields kept.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../frame/framefixture.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "pagecases.h"
#include "sets/frame/setwindow.h"
#include "sets/pages.h"
#include "support/sethost.h"
#include "support/testmain.h"

using namespace pagecases;

namespace {

// The page's 23 text fields, grouped by formula. The list drives the field count, the check of
// starting texts and colours, and the before-and-after comparisons, so a field added to the page
// must be added here too.
const QStringList kFields{
    "photo1",      "photo2",      "photo3",      "photo4",     "scattering1", "scattering2",
    "scattering3", "scattering4", "scattering5", "broglie1",   "broglie2",    "broglie3",
    "broglie4",    "stefan1",     "stefan2",     "stefan3",    "stefan4",     "wien1",
    "wien2",       "wien3",       "uncertain1",  "uncertain2", "uncertain3",
};

// The last field of each formula group: the one solved by a push button instead of a radio button.
// No preset constant is among them, so a field has one expected background colour at most.
const QStringList kResults{"photo4", "scattering5", "broglie4", "stefan4", "wien3", "uncertain3"};

// U+2206, the increment sign, not the Greek capital delta U+0394. The two look alike, but the
// comparisons are by code point, so a label written with the other one would fail.
const QString kDelta = QString::fromUtf8("\u2206");
const QString kUncertaintyText =
    "You can't know two quantities exactly. The more accurate you measure one, the less "
    "accurate you know the other, such is the nature of the quantum world.";

}  // namespace

// Most tests work on w, a bare host window that init() makes anew with only the Modern page on it;
// the last three open the real window "mainwindow3" instead. Tests with a _data partner run once
// per row, with init() and cleanup() around each row, so no row sees the texts, menu choice or
// labels left by the one before. What does outlive a row, the rounding choice and other open
// windows, is reset by hand in those two methods.
class TestModern : public QObject {
    Q_OBJECT

    kit::Window* w = nullptr;

    QLineEdit* field(const QString& name) { return kit::find<QLineEdit>(w, name); }
    // findChild gives null when the host has no such page, and formStartsAsDrawn uses the result
    // without a check.
    QWidget* page(int value) { return w->findChild<QWidget*>(kit::page("PagePanel1", value)); }
    // The control Tab moves to from `from`.
    QWidget* tabFrom(const QString& from) {
        // Starts at the next control so that `from` is not its own first answer. The focus chain
        // also holds labels, boxes and controls of hidden pages, which the loop has to pass over.
        // TabFocus is tested as a bit because StrongFocus and WheelFocus contain it.
        // isVisibleTo(w) asks whether a control would show if w did, so w itself need not be on
        // screen.
        QWidget* c = kit::find<QWidget>(w, from)->nextInFocusChain();
        // The focus chain is a ring, so with no suitable control the walk would go round for ever;
        // the limit ends it.
        for (int i = 0; i < 1000; ++i, c = c->nextInFocusChain())
            if ((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(w))
                return c;
        // Null makes the caller's QCOMPARE fail instead of hanging the run.
        return nullptr;
    }
    QComboBox* menu() { return kit::find<QComboBox>(w, "PopupMenu33"); }

  private slots:
    void initTestCase() {
        // Installed once, before any button is pressed. The tests then pick the rounding by
        // setting gPrecision.
        kit::setPrecisionSource(&testPrecision);
        framefixture::ensurePreferences();
        // "mainwindow3" and "morvanewindow" are not in this list: later tests open those two and
        // check what they show.
        for (const char* name :
             {"motionanalysis", "fbdsim", "trajectory", "GraphWindow", "splash", "orbits",
              "elemira", "dodorarev", "mrunit", "abbreviationwindow", "optics", "superposition",
              "labx", "spectrum", "Thermowindow", "rockets", "relativitywindow", "aboutwindow"})
            framefixture::standIn(QString::fromLatin1(name));
    }

    void init() {
        // Set again for each row because noRoundingChoiceWritesNothing leaves gPrecision at Unset.
        gPrecision = kit::Precision::Thousandths;
        w = kelvaratest::makeSetHost();
        sets::three::buildModernPage(w);
        // Comes last so that nothing recorded while the page was being built is still there when
        // the test starts.
        kelvaratest::clearRecorded();
    }

    void cleanup() {
        delete w;
        w = nullptr;
        // hertzLabelShowsThePortrait ends with a portrait open. If it lived on, a later check that
        // no such window exists yet would fail.
        if (kit::Window* portrait = kit::existing("morvanewindow"))
            delete portrait;
        framefixture::closeAll();
    }

    // ---- form ----

    void formStartsAsDrawn() {
        QWidget* p4 = page(4);
        // Direct children only, so the count is of the six formula groups themselves and not of a
        // box nested in one.
        QCOMPARE(p4->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly).size(), 6);
        QCOMPARE(p4->findChildren<QLineEdit*>().size(), kFields.size());
        // One solve button per field: 23 fields less the 6 result fields, which have push buttons,
        // leaves 17 radio buttons.
        QCOMPARE(p4->findChildren<QRadioButton*>().size(), 17);
        // Each group's controls lie inside its box.
        const struct {
            const char* box;
            std::initializer_list<const char*> controls;
        } groups[] = {
            {"GroupBox20", {"photo1", "photo4", "RadioButton40", "StaticText120", "formulapush39"}},
            {"GroupBox24", {"scattering1", "scattering5", "RadioButton48", "StaticText1"}},
            {"GroupBox23", {"broglie3", "RadioButton65", "StaticText144", "PushButton46"}},
            {"GroupBox22", {"stefan1", "stefan4", "RadioButton43", "StaticText129"}},
            {"GroupBox6", {"wien1", "wien3", "RadioButton17", "formulapush43"}},
            {"GroupBox17", {"uncertain1", "PopupMenu33", "RadioButton49", "StaticText60"}},
        };
        for (const auto& g : groups) {
            QCOMPARE(kit::find<QWidget>(w, g.box)->parentWidget(), p4);
            for (const char* c : g.controls)
                QCOMPARE(kit::find<QWidget>(w, c)->parentWidget(), kit::find<QWidget>(w, g.box));
        }
        // The fields that start with a constant. A field missing here must start empty, since
        // value() returns an empty string for an unknown key. uncertain2 is such a field: it is
        // the "h:" row of its group, yet it has no preset.
        const QHash<QString, QString> presets{
            {"photo3", "4.14e-15"},    {"scattering3", "9.1093e-31"}, {"scattering4", "6.625e-34"},
            {"broglie3", "6.625e-34"}, {"stefan1", "5.67e-8"},        {"wien1", "0.002898"}};
        for (const QString& f : kFields) {
            // The field name is put on both sides so that a failure message tells which field
            // differs.
            QCOMPARE(f + "=" + field(f)->text(), f + "=" + presets.value(f));
            const QColor back = presets.contains(f)    ? QColor("#cccccc")
                                : kResults.contains(f) ? QColor("#e5e5e5")
                                                       : QColor("#ffffff");
            QCOMPARE(field(f)->palette().color(QPalette::Base), back);
        }
        for (const QString& r : kResults) {
            QVERIFY2(!field(r)->font().bold(), qPrintable(r));
            QCOMPARE(field(r)->toolTip(), QString("This is the formula's result field"));
        }
        for (const char* c : {"photo3", "scattering4", "broglie3"})
            QCOMPARE(field(c)->toolTip(), QString("This dark gray field is a constants field"));
        // A gray background does not imply the constants tip: scattering3, stefan1 and wien1 hold
        // presets on gray but have no tip, unlike the three fields checked just above.
        for (const char* c : {"scattering3", "stefan1", "wien1", "uncertain2"})
            QVERIFY2(field(c)->toolTip().isEmpty(), c);
        for (auto* r : p4->findChildren<QRadioButton*>())
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));

        QCOMPARE(menu()->count(), 3);
        QCOMPARE(menu()->itemText(0), QString("Select"));
        QCOMPARE(menu()->itemText(1), QString("Momentum and Position"));
        QCOMPARE(menu()->itemText(2), QString("Energy and Time"));
        // The menu starts on "Select" although the rows already carry the momentum and position
        // labels, as the table below checks for RadioButton49 and StaticText60.
        QCOMPARE(menu()->currentIndex(), 0);
        QCOMPARE(menu()->font().pixelSize(), 10);

        // Texts and tips must match to the letter, including the two different capitalisations of
        // the "h:" tip. An empty tip means the control must have none.
        const struct {
            const char* control;
            const char* text;
            const char* tip;
        } texts[] = {
            {"GroupBox20", "Photoelectric Effect", ""},
            {"GroupBox17", "Uncertainty Principle", ""},
            {"RadioButton32", "Φ:", "Work function in electron volts"},
            {"StaticText141", "Kmax:", "Kmax in electron volts"},
            {"RadioButton81", "λi:", "Initial wavelength in meters"},
            {"StaticText140", "º", ""},
            {"StaticText129", "W/m²K⁴", ""},
            {"RadioButton49", "\u2206P:", "\u2206momentum"},
            {"StaticText60", "\u2206X:", "\u2206position"},
            {"RadioButton50", "h:", "Planks constant"},
            {"RadioButton80", "h:", "Planks Constant"},
            {"PushButton11", "Calculate", "Click here to calculate the main formula"},
            {"formulapush44", "?", "Click here to see the formula"},
        };
        for (const auto& t : texts) {
            QCOMPARE(kit::text(w, t.control), QString::fromUtf8(t.text));
            QCOMPARE(kit::find<QWidget>(w, t.control)->toolTip(), QString::fromUtf8(t.tip));
        }
    }

    void placesInWindowCoordinates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // Places count from the window's content, not from the group box or the page. The panel's
        // own offset of 103, 42 is therefore part of each: GroupBox20 at 114, 52 lies 11, 10
        // inside the panel.
        QTest::newRow("GroupBox20") << "GroupBox20" << QRect(114, 52, 200, 190);
        QTest::newRow("StaticText141") << "StaticText141" << QRect(127, 177, 42, 19);
        QTest::newRow("RadioButton81") << "RadioButton81" << QRect(340, 80, 42, 19);
        QTest::newRow("scattering5") << "scattering5" << QRect(391, 176, 80, 22);
        QTest::newRow("StaticText136") << "StaticText136" << QRect(687, 175, 40, 19);
        QTest::newRow("StaticText129") << "StaticText129" << QRect(899, 84, 45, 19);
        QTest::newRow("GroupBox6") << "GroupBox6" << QRect(114, 257, 200, 190);
        QTest::newRow("RadioButton17") << "RadioButton17" << QRect(130, 290, 42, 19);
        QTest::newRow("PopupMenu33") << "PopupMenu33" << QRect(340, 352, 129, 16);
        QTest::newRow("uncertain3") << "uncertain3" << QRect(389, 381, 80, 22);
        QTest::newRow("formulapush44") << "formulapush44" << QRect(475, 414, 30, 20);
    }
    void placesInWindowCoordinates() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        // A second window with the panel at a known offset, since the host made by init() is not
        // the one measured here. Both hold controls of the same names, so the lookup below has to
        // go through &frame and not through w.
        kit::Window frame("framelike", false);
        frame.setFormSize(968, 663);
        kit::build(frame.content(), {kit::pages("PagePanel1", 103, 42, 927, 438, 10)});
        sets::three::buildModernPage(&frame);
        QCOMPARE(placeOf(frame.content(), kit::find<QWidget>(&frame, name)), place);
    }

    void tabMovesGroupByGroup() {
        // tabFrom passes over controls on hidden pages, so the Modern page must be the current one
        // first.
        kit::find<QStackedWidget>(w, "PagePanel1")->setCurrentIndex(4);
        QCOMPARE(tabFrom("formulapush39"), kit::find<QWidget>(w, "photo1"));
        // Leaving a result field leads into the next group. Followed through these checks, the
        // groups come as photoelectric, Stefan, de Broglie, Compton, uncertainty, Wien, which is
        // not the order of kFields.
        QCOMPARE(tabFrom("photo4"), kit::find<QWidget>(w, "RadioButton41"));
        QCOMPARE(tabFrom("stefan4"), kit::find<QWidget>(w, "RadioButton44"));
        QCOMPARE(tabFrom("broglie4"), kit::find<QWidget>(w, "RadioButton79"));
        QCOMPARE(tabFrom("formulapush40"), kit::find<QWidget>(w, "RadioButton48"));
        QCOMPARE(tabFrom("scattering5"), kit::find<QWidget>(w, "RadioButton49"));
        QCOMPARE(tabFrom("formulapush44"), kit::find<QWidget>(w, "PopupMenu33"));
        QCOMPARE(tabFrom("uncertain3"), kit::find<QWidget>(w, "RadioButton15"));
        QCOMPARE(tabFrom("formulapush43"), kit::find<QWidget>(w, "wien1"));
    }

    // ---- computing ----

    void compute_data() {
        // A case gives its name, the texts to enter as "field=text" pairs split by semicolons, the
        // button, the field it writes and four expected texts. The first three are rounded to
        // three, two and one decimals and the fourth is unrounded, as in 7.342e-11, 7.34e-11,
        // 7.3e-11 and 7.34242623838765e-11. all() expects one text in the four places. Fields not
        // named keep their presets.
        computeColumns();

        // Photoelectric effect: exponent forms, the exponent's plus sign not written.
        addCase("Kmax", "photo1=4;photo2=5e14", "PushButton42", "photo4",
                {"-1.93e0", "-1.93e0", "-1.9e0", "-1.93"});
        // An empty field counts as 0: 4.14e-15 * 0 - 0 = 0. A rounded zero is written without a
        // digit before the point, an unrounded one as plain 0.
        addCase("Kmax, only h", "", "PushButton42", "photo4", {".0e0", ".0e0", ".0e0", "0"});
        // (1 + 2.14) / 4.14e-15 = 7.58454e14. The unrounded form still fits in 15 digits, so it
        // has no exponent.
        addCase("f", "photo4=1;photo1=2.14", "RadioButton37", "photo2",
                {"7.585e14", "7.58e14", "7.6e14", "758454106280193"});
        // "photo3=" clears the preset, so this divides 3.14's counterpart, 1 + 0, by 0. The result
        // is written as INF and not refused.
        addCase("f with h emptied", "photo4=1;photo3=", "RadioButton37", "photo2", all("INF"));
        addCase("h", "photo4=1;photo1=2.14;photo2=0", "RadioButton40", "photo3", all("INF"));
        // photo3 is the target here, and with the other fields empty the quotient is 0 / 0, hence
        // NAN and not INF.
        addCase("h of nothing", "photo3=abc", "RadioButton40", "photo3", all("NAN(000)"));
        addCase("work function", "photo2=1e15;photo4=1", "RadioButton32", "photo1",
                {"3.14e0", "3.14e0", "3.1e0", "3.14"});

        // Compton scattering
        const QString compton = "scattering1=7.1e-11;scattering5=90";
        // The shift is 6.625e-34 / (9.1093e-31 * 3e8) = 2.42426e-12, times 1 - cos 90º = 1. Added
        // to 7.1e-11 it gives 7.342426e-11. The angle is taken in degrees.
        addCase("final wavelength", compton, "RadioButton48", "scattering2",
                {"7.342e-11", "7.34e-11", "7.3e-11", "7.34242623838765e-11"});
        addCase("angle", "scattering1=7.1e-11;scattering2=7.3424262384e-11", "PushButton48",
                "scattering5", {"9.0e1", "9.0e1", "9.0e1", "90.0000000032111"});
        // Cutting the wavelength to 7.342e-11 moves the angle from 90 to 89.899. In three decimals
        // that is 8.990e1, shown as 8.99e1: trailing zeros are dropped, but one decimal stays, as
        // in 9.0e1.
        addCase("angle of the rounded wavelength", "scattering1=7.1e-11;scattering2=7.342e-11",
                "PushButton48", "scattering5", {"8.99e1", "8.99e1", "9.0e1", "89.8992614275044"});
        addCase("angle of 7.3e-11", "scattering1=7.1e-11;scattering2=7.3e-11", "PushButton48",
                "scattering5", {"7.992e1", "7.99e1", "8.0e1", "79.9209466133212"});
        // The shift can be at most twice 2.42426e-12, at 180º. Here it is 9e-12, so the cosine
        // would have to be about -2.71 and the arc cosine has no value.
        addCase("angle beyond the largest shift", "scattering1=7.1e-11;scattering2=8e-11",
                "PushButton48", "scattering5", all("NAN(000)"));
        addCase("angle with h emptied",
                "scattering1=7.1e-11;scattering2=7.3e-11;scattering4=", "PushButton48",
                "scattering5", all("NAN(000)"));
        addCase("mass", compton + ";scattering2=7.3424262384e-11", "RadioButton79", "scattering3",
                {"9.109e-31", "9.11e-31", "9.1e-31", "9.1092999995359e-31"});
        // Solving back gives slightly more than 6.625e-34, so two decimals round up to 6.63. The
        // preset itself lies slightly below and shows as 6.62 in the formula text of
        // showFormula_data.
        addCase("Planck's constant", compton + ";scattering2=7.3424262384e-11", "RadioButton80",
                "scattering4", {"6.625e-34", "6.63e-34", "6.6e-34", "6.62500000033754e-34"});
        // The angle field is empty, so 1 - cos 0 = 0 is the divisor while the wavelength shift is
        // not zero.
        addCase("Planck's constant at 0", "scattering1=7.1e-11;scattering2=7.3e-11",
                "RadioButton80", "scattering4", all("INF"));
        addCase("initial wavelength", "scattering2=7.3424262384e-11;scattering5=90",
                "RadioButton81", "scattering1",
                {"7.1e-11", "7.1e-11", "7.1e-11", "7.10000000001235e-11"});
        // With the mass at 0 the shift becomes infinite, and 7e-11 minus infinity gives the
        // negative sign.
        addCase("initial wavelength, mass emptied",
                "scattering2=7e-11;scattering5=90;scattering3=", "RadioButton81", "scattering1",
                all("-INF"));

        // De Broglie waves
        addCase("wavelength", "broglie1=2;broglie2=3;broglie3=6", "PushButton46", "broglie4",
                {"1.0e0", "1.0e0", "1.0e0", "1"});
        // Only the preset h is there, so a nonzero number is divided by 0. Clearing that preset as
        // well, as "mass of nothing" does, turns INF into NAN.
        addCase("wavelength at rest", "", "PushButton46", "broglie4", all("INF"));
        addCase("speed", "broglie1=2;broglie3=6;broglie4=1", "RadioButton44", "broglie2",
                {"3.0e0", "3.0e0", "3.0e0", "3"});
        addCase("mass of a wave", "broglie2=3;broglie3=6;broglie4=1", "RadioButton65", "broglie1",
                {"2.0e0", "2.0e0", "2.0e0", "2"});
        addCase("mass of nothing", "broglie3=", "RadioButton65", "broglie1", all("NAN(000)"));
        // Signs are carried through and not rejected: 2 * -3 * 1e-35 = -6e-35.
        addCase("Planck's constant of a wave", "broglie1=2;broglie2=-3;broglie4=1e-35",
                "RadioButton63", "broglie3", {"-6.0e-35", "-6.0e-35", "-6.0e-35", "-6e-35"});

        // Stefan's law
        addCase("power", "stefan2=2;stefan3=300", "PushButton44", "stefan4",
                {"9.185e2", "9.19e2", "9.2e2", "918.54"});
        addCase("power, only sigma", "", "PushButton44", "stefan4", {".0e0", ".0e0", ".0e0", "0"});
        addCase("area", "stefan3=300;stefan4=918.54", "RadioButton41", "stefan2",
                {"2.0e0", "2.0e0", "2.0e0", "2"});
        addCase("area at no temperature", "stefan4=918.54", "RadioButton41", "stefan2", all("INF"));
        // The fourth root of 918.54 / (5.67e-8 * 2) = 8.1e9 is 300. The next case takes the root
        // of a negative number and gets NAN.
        addCase("temperature", "stefan2=2;stefan4=918.54", "RadioButton42", "stefan3",
                {"3.0e2", "3.0e2", "3.0e2", "300"});
        addCase("temperature of a negative power", "stefan2=2;stefan4=-918.54", "RadioButton42",
                "stefan3", all("NAN(000)"));
        addCase("sigma", "stefan2=2;stefan3=300;stefan4=918.54", "RadioButton43", "stefan1",
                {"5.67e-8", "5.67e-8", "5.7e-8", "5.67e-8"});

        // Wien's law: the solve-for buttons in decimals, Calculate in exponent form.
        addCase("temperature of a peak", "wien3=5e-7", "RadioButton15", "wien2",
                {"5796.0", "5796.0", "5796.0", "5796"});
        addCase("temperature, no peak", "", "RadioButton15", "wien2", all("INF"));
        // In plain decimals 0.002898 keeps one digit at three places and none at two or one, so
        // the text is .003 and then .0. This row would catch a change of this button to exponent
        // form.
        addCase("constant", "wien2=5796;wien3=5e-7", "RadioButton17", "wien1",
                {".003", ".0", ".0", "0.002898"});
        addCase("peak", "wien2=5796", "PushButton11", "wien3",
                {"5.0e-7", "5.0e-7", "5.0e-7", "5e-7"});
        addCase("peak of a negative temperature", "wien2=-5796", "PushButton11", "wien3",
                {"-5.0e-7", "-5.0e-7", "-5.0e-7", "-5e-7"});
        addCase("peak at no temperature", "wien2=", "PushButton11", "wien3", all("INF"));

        // Uncertainty principle: ∆X ∆P = h/4π, in either mode.
        addCase("momentum uncertainty", "uncertain2=6.6e-34;uncertain3=1e-10", "RadioButton49",
                "uncertain1", {"5.252e-25", "5.25e-25", "5.3e-25", "5.25211312203255e-25"});
        // The same numbers and results as the row above: the menu changes what the rows are
        // called, not the arithmetic.
        addCase("momentum uncertainty, energy mode",
                "PopupMenu33=2;uncertain2=6.6e-34;uncertain3=1e-10", "RadioButton49", "uncertain1",
                {"5.252e-25", "5.25e-25", "5.3e-25", "5.25211312203255e-25"});
        addCase("Planck's constant of the product", "uncertain1=5.25211312012e-25;uncertain3=1e-10",
                "RadioButton50", "uncertain2",
                {"6.6e-34", "6.6e-34", "6.6e-34", "6.59999999759662e-34"});
        // 6.6e-34 / (4π * 5.252e-25) = 1.00002e-10; the difference from 1e-10 shows only in the
        // unrounded text.
        addCase("position uncertainty", "uncertain1=5.252e-25;uncertain2=6.6e-34", "PushButton27",
                "uncertain3", {"1.0e-10", "1.0e-10", "1.0e-10", "1.00002153884854e-10"});
        addCase("Planck's constant, all empty", "", "RadioButton50", "uncertain2",
                {".0e0", ".0e0", ".0e0", "0"});
        // uncertain2 has no preset, so this is 0 / 0, whereas the empty de Broglie group still has
        // its h and gives INF.
        addCase("position uncertainty, all empty", "", "PushButton27", "uncertain3",
                all("NAN(000)"));
    }
    void compute() { runCompute(w, kFields); }

    void noRoundingChoiceWritesNothing_data() {
        QTest::addColumn<QString>("button");
        // The solve buttons for all 23 fields: 17 radio buttons and the 6 push buttons for the
        // results. A new solve button needs an entry here.
        for (const char* b :
             {"RadioButton32", "RadioButton37", "RadioButton40", "PushButton42",  "RadioButton79",
              "RadioButton80", "RadioButton81", "RadioButton48", "PushButton48",  "RadioButton44",
              "RadioButton63", "RadioButton65", "PushButton46",  "RadioButton41", "RadioButton42",
              "RadioButton43", "PushButton44",  "RadioButton15", "RadioButton17", "PushButton11",
              "RadioButton49", "RadioButton50", "PushButton27"})
            QTest::newRow(b) << QString(b);
    }
    void noRoundingChoiceWritesNothing() {
        QFETCH(QString, button);
        // Every field gets a usable number, so a button that writes nothing does so for want of a
        // rounding choice and not for want of input.
        for (const QString& f : kFields)
            field(f)->setText("0.5");
        gPrecision = kit::Precision::Unset;
        // Taken after the fields are filled and before the press, so that any text the button
        // changes shows up.
        const QStringList before = snapshot(w, kFields);
        kit::press(w, button);
        compareFieldsExcept(w, kFields, before, QString());
        // For the six push buttons the cast gives null and the check is passed over. A radio
        // button must not stay selected after its press.
        if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
            QVERIFY(!r->isChecked());
    }

    // ---- the uncertainty group's mode menu ----

    void modeRelabelsTheRows_data() {
        // Menu entries chosen one after the other; the labels are compared only after the last
        // one.
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QStringList>("labels");  // RadioButton49, StaticText60, 4, 5
        // Choosing the first mode is not the same as going back to the start: the labels are drawn
        // as "∆P:" and "∆X:" but come back from the menu without the colon.
        QTest::newRow("momentum and position")
            << QList<int>{1} << QStringList{kDelta + "P", kDelta + "X", "kgm/s", "m"};
        QTest::newRow("energy and time")
            << QList<int>{2} << QStringList{kDelta + "E", kDelta + "T", "J", "s"};
        // "Select" relabels nothing, so the labels of the choice before it stay.
        QTest::newRow("select keeps energy and time")
            << QList<int>{2, 0} << QStringList{kDelta + "E", kDelta + "T", "J", "s"};
        QTest::newRow("back to momentum")
            << QList<int>{2, 1} << QStringList{kDelta + "P", kDelta + "X", "kgm/s", "m"};
    }
    void modeRelabelsTheRows() {
        QFETCH(QList<int>, choices);
        QFETCH(QStringList, labels);
        // Typed before the menu is used, to show that a change of mode leaves the numbers alone.
        type(w, "uncertain1=1;uncertain2=2;uncertain3=3");
        const QStringList before = snapshot(w, kFields);
        for (int c : choices)
            menu()->setCurrentIndex(c);
        QCOMPARE((QStringList{kit::text(w, "RadioButton49"), kit::text(w, "StaticText60"),
                              kit::text(w, "StaticText4"), kit::text(w, "StaticText5")}),
                 labels);
        QCOMPARE(kit::text(w, "RadioButton50"), QString("h:"));
        QCOMPARE(kit::text(w, "StaticText3"), QString("J-s"));
        compareFieldsExcept(w, kFields, before, QString());
        // Changing the mode must not move the formula number, the property that Next and Previous
        // Formula step through.
        QCOMPARE(w->property("abcdefg").toInt(), 0);
    }

    // ---- "?" ----

    void showFormula_data() {
        // A row gives the inputs, the "?" button, the formula number, a name, the title, the
        // description and the formula text. Numbers in that text have up to two decimals, drop
        // trailing zeros but keep the point, and write the exponent's sign: 5e14 becomes 5.e+14.
        formulaColumns();
        // Every "?" of the page computes its result afresh; the result field plays no part.
        QTest::newRow("photoelectric")
            << "photo1=4;photo2=5e14;photo4=99"
            << "formulapush39" << 39 << "modernphotoelectric"
            << "Photoelectric Effect"
            << "The Photoelectric Effect is the phenomenon of when light is shone onto a metal, "
               "electrons and their numbers are ejected based on the frequency."
            << "-1.93e+0 eV = ( 4.14e-15J*s )(5.e+14 Hz) - " + CR + " (4.e+0 eV)";
        // 6.625e-34 is stored a little below 6.625: "#.##" shows 6.62.
        QTest::newRow("Compton")
            << "scattering1=7.1e-11;scattering2=7.3e-11;scattering5=1"
            << "formulapush40" << 40 << "moderncompton"
            << "Compton Scattering"
            << "The incoming photon scatters off of an  at-rest electron. This electron gains "
               "energy and the scattered photon decreases frequency."
            << "7.3e-11 m - 7.1e-11 = (6.62e-34 J-s)/(9.11e-31 kg)(3e8 m/s))" + CR +
                   QString::fromUtf8("(1 - cos(7.99e+1º))");
        // With both wavelengths empty the shift is 0, so the angle is 0 as well. Zero keeps no
        // digit at all and appears as .e+0.
        QTest::newRow("Compton, presets only")
            << ""
            << "formulapush40" << 40 << "moderncompton"
            << "Compton Scattering"
            << "The incoming photon scatters off of an  at-rest electron. This electron gains "
               "energy and the scattered photon decreases frequency."
            << ".e+0 m - .e+0 = (6.62e-34 J-s)/(9.11e-31 kg)(3e8 m/s))" + CR +
                   QString::fromUtf8("(1 - cos(.e+0º))");
        QTest::newRow("de Broglie")
            << "broglie1=2;broglie2=3;broglie3=6;broglie4=5"
            << "formulapush41" << 41 << "moderndebroglie"
            << "De Broglie Waves"
            << "This equation calculates wavelengths oddly presents that anything, from a golf "
               "ball to even an aircraft carrier can have a wavelength."
            << "1.e+0 m = (6.e+0J-s) /(2.e+0 kg)(3.e+0 m/s)";
        QTest::newRow("Stefan")
            << "stefan2=2;stefan3=300;stefan4=1"
            << "formulapush42" << 42 << "modernblackbody"
            << "Stefan's Law"
            << "This equation calculates the total energy radiated per unit of surface area of a "
               "black body in a unit of time."
            << QString::fromUtf8("9.19e+2 J/s = (5.67e-8 W/m²K⁴)(2.e+0 m²)(3.e+2⁴ K)");
        // 0.002898 / 5796 = 5e-7, whatever wien3 holds. The constant rounds to 2.90e-3 and the
        // temperature to 5.80e+3, and both lose their last zero.
        QTest::newRow("Wien")
            << "wien2=5796;wien3=1"
            << "formulapush43" << 43 << "modernwienslaw"
            << "Wien's Law"
            << "This equation shows the relationship between temperature in kelvin of a black "
               "body and wavelength at peak emission."
            << "5.e-7 m = ( 2.9e-3 m-K )/(5.8e+3 K) ";
        QTest::newRow("uncertainty")
            << "uncertain1=5.252e-25;uncertain2=6.6e-34;uncertain3=7"
            << "formulapush44" << 44 << "modernxpuncertain"
            << "Uncertainty Principle" << kUncertaintyText
            << "(" + kDelta + "1.e-10 m)(" + kDelta + QString::fromUtf8("5.25e-25kgm/s) > h/4π");
        // The mode changes the name but not the text: in energy and time mode the units are still
        // m and kgm/s.
        QTest::newRow("uncertainty, energy and time")
            << "PopupMenu33=2;uncertain1=5.252e-25;uncertain2=6.6e-34"
            << "formulapush44" << 44 << "modernetuncertain"
            << "Uncertainty Principle" << kUncertaintyText
            << "(" + kDelta + "1.e-10 m)(" + kDelta + QString::fromUtf8("5.25e-25kgm/s) > h/4π");
        // Back on "Select" the name is the momentum one again, although modeRelabelsTheRows_data
        // shows that the labels stay on energy and time. The two must not be derived from one
        // another.
        QTest::newRow("uncertainty, select after energy and time")
            << "PopupMenu33=2;PopupMenu33=0;uncertain1=5.252e-25;uncertain2=6.6e-34"
            << "formulapush44" << 44 << "modernxpuncertain"
            << "Uncertainty Principle" << kUncertaintyText
            << "(" + kDelta + "1.e-10 m)(" + kDelta + QString::fromUtf8("5.25e-25kgm/s) > h/4π");
    }
    void showFormula() { runFormula(w, kFields); }

    void hertzLabelShowsThePortrait() {
        // First a press on another label, which must open nothing, so the window found later is
        // due to StaticText120 alone.
        QTest::mousePress(kit::find<QWidget>(w, "StaticText119"), Qt::LeftButton);
        QVERIFY(!kit::existing("morvanewindow"));
        const QStringList before = snapshot(w, kFields);
        // The button is pressed and not released: the portrait must open on the press itself.
        QTest::mousePress(kit::find<QWidget>(w, "StaticText120"), Qt::LeftButton);
        kit::Window* portrait = kit::existing("morvanewindow");
        QVERIFY(portrait && portrait->isVisible());
        compareFieldsExcept(w, kFields, before, QString());
        // After the user closed it, a press brings a new one.
        portrait->close();
        // The window is looked up by name again, and the old pointer is not used after close().
        QTest::mousePress(kit::find<QWidget>(w, "StaticText120"), Qt::LeftButton);
        QVERIFY(kit::existing("morvanewindow") && kit::existing("morvanewindow")->isVisible());
    }

    // ---- inside the Set Three window ----

    void nextAndPreviousFormulaReachThePages_data() {
        // start is the number held before the first press, so the formulas visited are 17 to 23
        // and 32 to 44.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("last");
        QTest::newRow("magnetism") << 16 << 23;
        QTest::newRow("relativity and modern") << 31 << 44;
    }
    void nextAndPreviousFormulaReachThePages() {
        QFETCH(int, start);
        QFETCH(int, last);
        auto* set = qobject_cast<sets::SetWindow*>(kit::window("mainwindow3"));
        QVERIFY(set);
        set->setPage(0);
        // Set before the first press, since Next counts on from this number.
        set->setProperty("abcdefg", start);
        QStringList names;
        for (int n = start + 1; n <= last; ++n) {
            kit::press(set, "PushButton155");
            QCOMPARE(set->property("abcdefg").toInt(), n);
            names << kit::text(set, "formulanamedisplay");
        }
        QCOMPARE(names.size(), last - start);
        // removeDuplicates returns how many entries it took out. Zero means each formula has its
        // own name, and also that the list is still whole for the lookup by index below.
        QCOMPARE(names.removeDuplicates(), 0);
        // Stepping through the formulas must not turn the page.
        QCOMPARE(set->page(), 0);
        // Starts one below last because the forward walk ended on last, and stops at start + 1,
        // the lowest number whose name was recorded.
        for (int n = last - 1; n > start; --n) {
            kit::press(set, "PushButton157");
            QCOMPARE(set->property("abcdefg").toInt(), n);
            // names.at(0) belongs to start + 1. With start 16, number 22 is at index 5.
            QCOMPARE(kit::text(set, "formulanamedisplay"), names.at(n - start - 1));
        }
    }

    // Lookups by name are unambiguous: no two controls of the window share a name.
    void controlNamesAreUnique() {
        auto* set = qobject_cast<sets::SetWindow*>(kit::window("mainwindow3"));
        QVERIFY(set);
        // Each of the ten pages is shown first, so that controls a page creates only on being
        // shown are counted too.
        for (int p = 0; p < 10; ++p)
            set->setPage(p);
        QSet<QString> seen;
        QStringList twice;
        for (QWidget* c : set->findChildren<QWidget*>()) {
            const QString name = c->objectName();
            // Unnamed widgets cannot be looked up by name, and the "qt_" prefix marks parts that
            // Qt makes inside its own widgets, which may well repeat.
            if (name.isEmpty() || name.startsWith("qt_"))
                continue;
            if (seen.contains(name))
                twice << name;
            seen.insert(name);
        }
        // Comparing lists and not sizes lets a failure print the first name that occurs twice.
        QCOMPARE(twice, QStringList());
    }

    void fieldsKeptAcrossPages() {
        auto* set = qobject_cast<sets::SetWindow*>(kit::window("mainwindow3"));
        QVERIFY(set);
        // The three pages are opened before their fields are written, so the lookups by name have
        // something to find.
        for (int p : {1, 2, 4})
            set->setPage(p);
        kit::setText(set, "rd1", "100");
        kit::setText(set, "magflux2", "2.25");
        kit::setText(set, "wien2", "5796");
        kit::find<QComboBox>(set, "PopupMenu33")->setCurrentIndex(2);
        // Leaves the three pages, passes through others and returns, ending on a page that holds
        // none of the checked fields.
        for (int p : {0, 9, 1, 2, 4, 5})
            set->setPage(p);
        QCOMPARE(kit::text(set, "rd1"), QString("100"));
        // Not typed by this test: a starting value has to survive the page changes as well as
        // typed text does.
        QCOMPARE(kit::text(set, "rd3"), QString("3e8"));
        QCOMPARE(kit::text(set, "magflux2"), QString("2.25"));
        QCOMPARE(kit::text(set, "wien2"), QString("5796"));
        // The label set by the menu's second mode must last too; had the page been built anew it
        // would no longer say J.
        QCOMPARE(kit::text(set, "StaticText4"), QString("J"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it, or the link fails.
KELVARA_TEST_MAIN(TestModern)
#include "tst_modern.moc"
