// The projectiles page of Set One: its form, each formula group's cases under the
// four rounding levels, Auto-Input, and the formula panel.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pagefixture.h"
#include "sets/pages.h"
#include "support/testmain.h"

using namespace pagefixture;

namespace {

// Names are grouped as the page groups them, and the numbers in them don't follow the formula's
// order. Worked rows below show the roles: findingtime1 is Y2 and findingtime2 is Y1, shoot2 is Vx
// and shoot1 is Vy, zeit1 is Vy and zeit2 is Vyf. formStartState walks this list, so a field left
// out of it loses its start check.
const QStringList kFields{
    "com1",         "com2",         "comdisplay1",
    "comdisplay2",  "findingtime1", "findingtime2",
    "findingtime3", "findingtime4", "findingtimedisplay",
    "vm1",          "vm2",          "vm3",
    "vm4",          "vmdisplay",    "hm1",
    "hm2",          "hm3",          "hmdisplay",
    "velocity1",    "velocity2",    "velocitydisplay",
    "shoot2",       "shoot1",       "shootdisplay",
    "range1",       "range2",       "range3",
    "rangedisplay", "zeit1",        "zeit2",
    "zeit3",        "zeitdisplay",
};

// Returning the temporary directly builds the Page in the caller's variable, with no copy or move.
// Tests that run several levels call this again for each one, so no text carries over between
// presses.
Page page() {
    return Page(sets::one::buildProjectilesPage, kFields);
}
// Shared body of the solve-for groups; the current row supplies the inputs, button, result field
// and expected texts. A failed check inside the helper returns from the helper alone, not from the
// test slot, so callers should put nothing after this call.
void formulaCase() {
    runFormulaCase(sets::one::buildProjectilesPage, kFields);
}

}  // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row.
// Renaming one without the other leaves the test without its rows.
class TestProjectiles : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { setUp(); }
    // Qt Test calls this before each data row as well as before each plain test. The rounding
    // choice and Auto-Input are set through shared helpers, so a test such as
    // noRoundingChoiceWritesNothing would otherwise affect the ones after it.
    void init() { reset(); }
    // Runs once after the last test. The source is set through a free function in kit, so it isn't
    // tied to the lifetime of this object and has to be unset explicitly.
    void cleanupTestCase() { kit::setPrecisionSource(nullptr); }

    // ---- the form ----------------------------------------------------------------

    void formStartState() {
        Page p = page();
        // The fields that start with text. The four 9.8 entries are the gravity fields, which is
        // why later rows can leave gravity out of their inputs and still divide by 9.8.
        const QMap<QString, QString> presets{{"findingtime1", "0"},
                                             {"findingtime4", "9.8"},
                                             {"vm2", "9.8"},
                                             {"range2", "9.8"},
                                             {"zeit3", "9.8"}};
        // QMap::value gives an empty string for a missing key, so this one comparison also proves
        // that fields without a preset start empty.
        for (const QString& f : kFields)
            QVERIFY2(p.text(f) == presets.value(f), qPrintable(f));
        const auto radios = p.w->findChildren<QRadioButton*>();
        // One button for each unknown that can be solved for: 4 for total time, 4 for vertical
        // motion, 3 for horizontal motion, 2 for velocity, 2 for theta, 3 for range and 3 for the
        // second total time. Finding Components has none.
        QCOMPARE(radios.size(), 21);
        // A solve-for button acts as a command, not as a lasting choice, so none may be checked on
        // a fresh page.
        for (auto* r : radios)
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
    }

    void formPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("container");
        // The page panel's own name, used for widgets that are direct children of the page and not
        // of a group box.
        const QString pg = kit::page("PagePanel1", 2);
        QTest::newRow("GroupBox22") << "GroupBox22" << QRect(116, 51, 200, 210) << pg;
        // Places are measured from the page content, not from the parent. This label sits at 137,
        // 80 in a box at 116, 51, so its position inside the box is 21, 29.
        QTest::newRow("StaticText351") << "StaticText351" << QRect(137, 80, 35, 20) << "GroupBox22";
        // Reaches x = 317, one past the right edge of GroupBox22 at 116 + 200 = 316. Qt clips a
        // child to its parent, so as a child of the box it would lose that last column; its parent
        // is the page.
        QTest::newRow("StaticText340") << "StaticText340" << QRect(272, 80, 45, 20) << pg;
        QTest::newRow("comdisplay1") << "comdisplay1" << QRect(184, 166, 80, 22) << "GroupBox22";
        QTest::newRow("PushButton17") << "PushButton17" << QRect(271, 230, 29, 20) << "GroupBox22";
        QTest::newRow("RadioButton126")
            << "RadioButton126" << QRect(341, 139, 45, 20) << "GroupBox23";
        // Starts at x = 312, inside GroupBox22's span, and runs to 378, beyond it. Being a child
        // of the page keeps it from being cut off at the box edge.
        QTest::newRow("StaticText347") << "StaticText347" << QRect(312, 197, 66, 20) << pg;
        QTest::newRow("findingtimedisplay")
            << "findingtimedisplay" << QRect(394, 195, 80, 22) << "GroupBox23";
        QTest::newRow("vm2") << "vm2" << QRect(604, 109, 80, 22) << "GroupBox24";
        QTest::newRow("StaticText151")
            << "StaticText151" << QRect(571, 196, 25, 20) << "GroupBox24";
        QTest::newRow("StaticText233")
            << "StaticText233" << QRect(904, 108, 26, 18) << "GroupBox25";
        QTest::newRow("GroupBox36") << "GroupBox36" << QRect(116, 264, 200, 200) << pg;
        QTest::newRow("StaticText96") << "StaticText96" << QRect(150, 397, 21, 22) << "GroupBox36";
        QTest::newRow("shoot2") << "shoot2" << QRect(394, 292, 80, 22) << "GroupBox43";
        QTest::newRow("StaticText246") << "StaticText246" << QRect(317, 394, 66, 20) << pg;
        QTest::newRow("StaticText263") << "StaticText263" << QRect(466, 384, 100, 20) << pg;
        QTest::newRow("RadioButton76")
            << "RadioButton76" << QRect(551, 319, 40, 21) << "GroupBox30";
        QTest::newRow("StaticText16") << "StaticText16" << QRect(692, 346, 45, 19) << pg;
        QTest::newRow("PushButton28") << "PushButton28" << QRect(605, 433, 80, 20) << "GroupBox30";
        QTest::newRow("StaticText266")
            << "StaticText266" << QRect(790, 394, 34, 20) << "GroupBox44";
        QTest::newRow("zeit2") << "zeit2" << QRect(814, 322, 80, 22) << "GroupBox44";
        QTest::newRow("PushButton31") << "PushButton31" << QRect(902, 433, 29, 20) << "GroupBox44";
    }
    void formPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, container);
        Page p = page();
        auto* c = kit::find<QWidget>(p.w.get(), name);
        // mapTo adds up the offsets of the parents between the widget and the content, so a widget
        // moved to another container with its place unchanged passes here. The parent check on the
        // next line is what catches that.
        QCOMPARE(QRect(c->mapTo(p.w->content(), QPoint(0, 0)), c->size()), place);
        QCOMPARE(c->parentWidget()->objectName(), container);
    }

    void formLooks() {
        Page p = page();
        QWidget* w = p.w.get();
        auto field = [w](const char* n) { return kit::find<QLineEdit>(w, n); };
        // Captures field by reference, which is fine because both lambdas live only within this
        // test. Base is the palette role that a line edit paints behind its text.
        auto back = [&](const char* n) { return field(n)->palette().color(QPalette::Base); };
        // The two pale results, the ordinary results and the constants fields.
        QCOMPARE(back("comdisplay1"), QColor("#e6e6e6"));
        QVERIFY(field("comdisplay1")->font().bold());
        QVERIFY(field("comdisplay1")->toolTip().isEmpty());
        QCOMPARE(back("findingtimedisplay"), QColor("#e6e6e6"));
        QCOMPARE(field("findingtimedisplay")->toolTip(),
                 QString("This is the formula's time field"));
        // These differ from the two pale results by a single step per colour channel, too little
        // to see, so the exact colour has to be compared.
        for (const char* n : {"comdisplay2", "vmdisplay", "hmdisplay", "velocitydisplay",
                              "shootdisplay", "rangedisplay", "zeitdisplay"}) {
            QCOMPARE(back(n), QColor("#e5e5e5"));
            QVERIFY(field(n)->font().bold());
            QCOMPARE(field(n)->toolTip(), QString("This is the formula's result field"));
        }
        // The four gravity fields. findingtime1 also has a preset, but it is an ordinary input and
        // is not listed here.
        for (const char* n : {"findingtime4", "vm2", "range2", "zeit3"}) {
            QCOMPARE(back(n), QColor("#cccccc"));
            QVERIFY(!field(n)->font().bold());
        }
        // Help tags differ between the gravity fields: vm2 has none while zeit3 has one, so the
        // loop above can't check them together.
        QVERIFY(field("vm2")->toolTip().isEmpty());
        QCOMPARE(field("zeit3")->toolTip(), QString("This dark gray field is a constants field"));
        QCOMPARE(back("com1"), QColor("#ffffff"));
        QVERIFY(field("com1")->toolTip().isEmpty());
        // "Calculate" buttons carry no help tag on this page; "?" buttons do.
        for (int n = 16; n <= 30; n += 2) {
            const QString calc = QStringLiteral("PushButton%1").arg(n);
            const QString show = QStringLiteral("PushButton%1").arg(n + 1);
            QCOMPARE(kit::text(w, calc), QString("Calculate"));
            QVERIFY(kit::find<QPushButton>(w, calc)->toolTip().isEmpty());
            QCOMPARE(kit::text(w, show), QString("?"));
            QCOMPARE(kit::find<QPushButton>(w, show)->toolTip(),
                     QString("Click here to see the formula"));
        }
        // The degree marks are "º" at 12 points; other labels 11.
        for (const char* n : {"StaticText339", "StaticText16", "StaticText260"}) {
            // U+00BA is the ordinal indicator, not the degree sign U+00B0. The two look alike but
            // compare as different, so retyping the mark can break this check.
            QCOMPARE(kit::find<QLabel>(w, n)->text(), QString("\u00BA"));
            // pixelSize() returns -1 for a font whose size was set in points, so this also
            // requires the size to have been set in pixels.
            QCOMPARE(kit::find<QLabel>(w, n)->font().pixelSize(), 12);
        }
        QCOMPARE(kit::find<QLabel>(w, "StaticText343")->text(), QString("m/s\u00B2"));
        QCOMPARE(kit::find<QLabel>(w, "StaticText343")->font().pixelSize(), 11);
        // alignment() combines horizontal and vertical flags, so the bit is tested instead of
        // comparing the whole value.
        QVERIFY(kit::find<QLabel>(w, "StaticText347")->alignment() & Qt::AlignRight);
        QVERIFY(kit::find<QLabel>(w, "StaticText246")->alignment() & Qt::AlignRight);
        QVERIFY(kit::find<QLabel>(w, "StaticText344")->alignment() & Qt::AlignRight);
        QCOMPARE(kit::find<QLabel>(w, "StaticText14")->toolTip(),
                 QString("Horizontal Distance traveled by projectile - for a projectile that takes "
                         "off and lands at the same level"));
        QVERIFY(kit::text(w, "StaticText263").isEmpty());
        QCOMPARE(kit::find<QGroupBox>(w, "GroupBox23")->title(), QString("Finding Total Time (1)"));
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton123")->text(), QString("Vyf:"));
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton123")->font().pixelSize(), 11);
    }

    // ---- Finding Components: two results from one press ------------------------------

    void components_data() {
        QTest::addColumn<QStringList>("inputs");
        // vx and vy hold one text per rounding level, in the order of kLevels: thousandths,
        // hundredths, tenths, then the plain value.
        QTest::addColumn<QStringList>("vx");
        QTest::addColumn<QStringList>("vy");
        // Vx = 20 cos 30 and Vy = 20 sin 30. The plain Vy is 9.99999972982954 and not 10 because
        // the degree factor falls slightly short of pi/180, which makes the sine a little small
        // and the cosine a little large. The 9s typed into the results must be overwritten.
        QTest::newRow("20 at 30") << QStringList{"com1=20", "com2=30", "comdisplay1=9",
                                                 "comdisplay2=9"}
                                  << QStringList{"17.321", "17.32", "17.3", "17.3205082316718"}
                                  << oneDecimal("10.0", "9.99999972982954");
        // The factor leaves a residue where cos or sin would be 0.
        QTest::newRow("20 at 90") << QStringList{"com1=20", "com2=90"}
                                  << QStringList{".0", ".0", ".0", "9.35897933710476e-7"}
                                  << whole(20);
        // Twice the angle of the row above gives twice the shortfall, so the sine residue is
        // 1.87e-6 against 9.36e-7. The cosine is flat there and stays within 1e-13 of -20.
        QTest::newRow("20 at 180")
            << QStringList{"com1=20", "com2=180"} << oneDecimal("-20.0", "-19.9999999999999")
            << QStringList{".0", ".0", ".0", "1.87179586742095e-6"};
        QTest::newRow("20 at -30") << QStringList{"com1=20", "com2=-30"}
                                   << QStringList{"17.321", "17.32", "17.3", "17.3205082316718"}
                                   << oneDecimal("-10.0", "-9.99999972982954");
        QTest::newRow("empty") << QStringList{} << kZero << kZero;
        // Text is read up to where the number ends: 20 m/s counts as 20 and abc as 0. So Vx = 20
        // cos 0 = 20 and Vy = 20 sin 0 = 0.
        QTest::newRow("text") << QStringList{"com1=20 m/s", "com2=abc"} << whole(20) << kZero;
    }
    void components() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, vx);
        QFETCH(QStringList, vy);
        for (int level = 0; level < 4; ++level) {
            // Set before the page is built and the button pressed, so the whole case runs under
            // one level. chosen() returns a reference, and the choice stays in force after this
            // loop.
            chosen() = kLevels[static_cast<size_t>(level)];
            Page p = page();
            p.setAll(inputs);
            // Taken after the inputs are typed and before the press, so any difference from the
            // second snapshot is the button's doing.
            QMap<QString, QString> before = p.texts();
            p.press("PushButton16");
            QMap<QString, QString> after = p.texts();
            QCOMPARE(p.text("comdisplay1"), vx[level]);
            QCOMPARE(p.text("comdisplay2"), vy[level]);
            for (const char* f : {"comdisplay1", "comdisplay2"}) {
                before.remove(f);
                after.remove(f);
            }
            // With the two results removed, the remaining fields must be untouched. This needs
            // Auto-Input to be off, since with it on the same press also writes hm2, findingtime3
            // and vm1.
            QCOMPARE(after, before);
        }
    }

    // ---- groups with solve-for buttons -------------------------------------------------

    void totalTime_data() {
        addFormulaColumns();
        // The formula solved here is T = (Vy + sqrt(Vy² + 2g(Y1 - Y2))) / g. With heights and
        // speed at 0 and g at 9.8 it gives 0 / 9.8 = 0.
        QTest::newRow("calc from the presets") << QStringList{} << "PushButton18"
                                               << "findingtimedisplay" << kZero;
        // (10 + sqrt(100)) / 9.8 = 2.0408. The 7 already in the result field has to be replaced
        // and must not feed the calculation.
        QTest::newRow("calc, launched from the ground")
            << QStringList{"findingtime3=10", "findingtimedisplay=7"} << "PushButton18"
            << "findingtimedisplay" << QStringList{"2.041", "2.04", "2.0", "2.04081632653061"};
        // sqrt(2 * 9.8 * 10) is exactly 14, so T = 14 / 9.8 = 1.42857.
        QTest::newRow("calc, dropped from 10 m")
            << QStringList{"findingtime2=10", "findingtime3=0"} << "PushButton18"
            << "findingtimedisplay" << QStringList{"1.429", "1.43", "1.4", "1.42857142857143"};
        // The target height of 10 is out of reach at a speed of 1: 1 - 2 * 9.8 * 10 = -195 under
        // the root, which gives NaN.
        QTest::newRow("calc, above the top")
            << QStringList{"findingtime1=10", "findingtime3=1"} << "PushButton18"
            << "findingtimedisplay" << kNan;
        // (10 + 10) / 0. A zero divisor is not caught beforehand; it shows as infinity.
        QTest::newRow("calc, no gravity")
            << QStringList{"findingtime3=10", "findingtime4=0"} << "PushButton18"
            << "findingtimedisplay" << kInf;
        // Solving reads the result field as an input: Y2 = 1.2 + 10 * 2 - 4.9 * 2² = 1.6. The 99
        // in Y2 itself is the unknown, so it is ignored and overwritten.
        QTest::newRow("Y2") << QStringList{"findingtime1=99", "findingtime2=1.2", "findingtime3=10",
                                           "findingtimedisplay=2"}
                            << "RadioButton67"
                            << "findingtime1" << oneDecimal("1.6", "1.6");
        QTest::newRow("Y1") << QStringList{"findingtime1=1.6", "findingtime3=10",
                                           "findingtimedisplay=2"}
                            << "RadioButton68"
                            << "findingtime2" << oneDecimal("1.2", "1.2");
        QTest::newRow("Vy") << QStringList{"findingtimedisplay=2"} << "RadioButton126"
                            << "findingtime3" << oneDecimal("9.8", "9.8");
        // With height difference and time both 0 the division is 0 / 0, hence NaN. Compare the row
        // for g without a time, where 2 * 5 / 0 gives infinity.
        QTest::newRow("Vy, no time") << QStringList{} << "RadioButton126"
                                     << "findingtime3" << kNan;
        // The preset 9.8 is replaced by the solved value: 2 * (10 * 2) / 2² = 10.
        QTest::newRow("g over the preset")
            << QStringList{"findingtime3=10", "findingtimedisplay=2"} << "RadioButton127"
            << "findingtime4" << whole(10);
        QTest::newRow("g, no time") << QStringList{"findingtime2=5"} << "RadioButton127"
                                    << "findingtime4" << kInf;
    }
    void totalTime() { formulaCase(); }

    void vertical_data() {
        addFormulaColumns();
        // Y = Y1 + Vy T - g T² / 2 = 0 + 10 - 4.9 = 5.1.
        QTest::newRow("calc") << QStringList{"vm1=10", "vm3=1", "vm4=0", "vmdisplay=3"}
                              << "PushButton20"
                              << "vmdisplay" << oneDecimal("5.1", "5.1");
        QTest::newRow("calc empty, preset g") << QStringList{} << "PushButton20"
                                              << "vmdisplay" << kZero;
        // Vy = (Y - Y1 + g T² / 2) / T = 19.6 / 2 = 9.8, with both heights empty and so read as 0.
        QTest::newRow("Vy") << QStringList{"vm3=2"} << "RadioButton69"
                            << "vm1" << oneDecimal("9.8", "9.8");
        QTest::newRow("Vy, no time") << QStringList{"vmdisplay=5"} << "RadioButton69"
                                     << "vm1" << kInf;
        QTest::newRow("T, back at the start")
            << QStringList{"vm1=10", "vm4=0", "vmdisplay=0"} << "RadioButton71"
            << "vm3" << QStringList{"2.041", "2.04", "2.0", "2.04081632653061"};
        // A height of 3 is passed twice. The root is sqrt(100 - 58.8) = 6.419, so the times are
        // 0.365 going up and (10 + 6.419) / 9.8 = 1.675 coming down. Only the later one is given.
        QTest::newRow("T, the later pass at 3 m")
            << QStringList{"vm1=10", "vmdisplay=3"} << "RadioButton71"
            << "vm3" << QStringList{"1.675", "1.68", "1.7", "1.6753798586074"};
        // T = sqrt(2 * 9.8 * 20) / 9.8 = 2.0203. Thousandths shows 2.02 and not 2.020: trailing
        // zeros are dropped, but 2.0 at tenths keeps one decimal.
        QTest::newRow("T, dropped from 20 m")
            << QStringList{"vm1=0", "vm4=20", "vmdisplay=0"} << "RadioButton71"
            << "vm3" << QStringList{"2.02", "2.02", "2.0", "2.02030508910442"};
        QTest::newRow("T, above the top") << QStringList{"vm1=1", "vmdisplay=10"} << "RadioButton71"
                                          << "vm3" << kNan;
        QTest::newRow("T, no gravity") << QStringList{"vm1=10", "vm2=0"} << "RadioButton71"
                                       << "vm3" << kInf;
        // g = 2 * (Y1 + Vy T - Y) / T² = 2 * (10 - 5.1) / 1 = 9.8.
        QTest::newRow("g over the preset")
            << QStringList{"vm1=10", "vm3=1", "vm4=0", "vmdisplay=5.1"} << "RadioButton70"
            << "vm2" << oneDecimal("9.8", "9.8");
        // Y1 = Y - Vy T + g T² / 2 = 10 - 0 + 19.6 = 29.6.
        QTest::newRow("Y1") << QStringList{"vm1=0", "vm3=2", "vmdisplay=10"} << "RadioButton66"
                            << "vm4" << oneDecimal("29.6", "29.6");
    }
    void vertical() { formulaCase(); }

    void horizontal_data() {
        addFormulaColumns();
        QTest::newRow("calc empty") << QStringList{} << "PushButton22"
                                    << "hmdisplay" << kZero;
        // X = X1 + Vx T = 2 + 5 * 2 = 12.
        QTest::newRow("calc") << QStringList{"hm1=2", "hm2=5", "hm3=2"} << "PushButton22"
                              << "hmdisplay" << whole(12);
        QTest::newRow("Vx") << QStringList{"hm1=0", "hm3=3", "hmdisplay=10"} << "RadioButton73"
                            << "hm2" << QStringList{"3.333", "3.33", "3.3", "3.33333333333333"};
        QTest::newRow("X1 negative")
            << QStringList{"hm2=5", "hm3=2", "hmdisplay=0"} << "RadioButton72"
            << "hm1" << whole(-10);
        // (12 - 2) / 0 is infinity, whereas the row below divides 0 by 0 and gets NaN.
        QTest::newRow("T, no speed")
            << QStringList{"hm1=2", "hm2=0", "hmdisplay=12"} << "RadioButton74"
            << "hm3" << kInf;
        QTest::newRow("Vx, nothing") << QStringList{} << "RadioButton73"
                                     << "hm2" << kNan;
    }
    void horizontal() { formulaCase(); }

    void velocity_data() {
        addFormulaColumns();
        QTest::newRow("calc 3 4") << QStringList{"velocity1=3", "velocity2=4"} << "PushButton24"
                                  << "velocitydisplay" << whole(5);
        // Squaring drops the sign, so -3 and 4 give the same speed of 5 as 3 and 4.
        QTest::newRow("calc negative component")
            << QStringList{"velocity1=-3", "velocity2=4"} << "PushButton24"
            << "velocitydisplay" << whole(5);
        QTest::newRow("calc 1 1") << QStringList{"velocity1=1", "velocity2=1"} << "PushButton24"
                                  << "velocitydisplay"
                                  << QStringList{"1.414", "1.41", "1.4", "1.4142135623731"};
        QTest::newRow("Vx") << QStringList{"velocity2=4", "velocitydisplay=5"} << "RadioButton100"
                            << "velocity1" << whole(3);
        QTest::newRow("Vy") << QStringList{"velocity1=3", "velocitydisplay=5"} << "RadioButton101"
                            << "velocity2" << whole(4);
        // sqrt(3² - 4²) is the root of -7, so no real component exists and NaN is shown.
        QTest::newRow("Vx, speed below the other component")
            << QStringList{"velocity2=4", "velocitydisplay=3"} << "RadioButton100"
            << "velocity1" << kNan;
    }
    void velocity() { formulaCase(); }

    void theta_data() {
        addFormulaColumns();
        // The angle is atan(Vy / Vx) = atan(5 / 10). Note the field order: shoot2 is the divisor.
        QTest::newRow("calc 10 5")
            << QStringList{"shoot2=10", "shoot1=5"} << "PushButton26"
            << "shootdisplay" << QStringList{"26.565", "26.57", "26.6", "26.5650511756489"};
        QTest::newRow("calc 3 4") << QStringList{"shoot2=3", "shoot1=4"} << "PushButton26"
                                  << "shootdisplay"
                                  << QStringList{"53.13", "53.13", "53.1", "53.1301023512978"};
        // atan(1) should be 45, but the factor that turns radians into degrees is also slightly
        // short, giving 44.9999999975792. The rounded levels hide this and the plain one shows it.
        QTest::newRow("calc just below 45")
            << QStringList{"shoot2=10", "shoot1=10"} << "PushButton26"
            << "shootdisplay" << oneDecimal("45.0", "44.9999999975792");
        // No quadrants: the angle stays within -90 to 90.
        QTest::newRow("calc backwards")
            << QStringList{"shoot2=-10", "shoot1=10"} << "PushButton26"
            << "shootdisplay" << oneDecimal("-45.0", "-44.9999999975792");
        QTest::newRow("calc downwards")
            << QStringList{"shoot2=10", "shoot1=-10"} << "PushButton26"
            << "shootdisplay" << oneDecimal("-45.0", "-44.9999999975792");
        // 5 / 0 is infinity, and the arctangent of infinity is a right angle, so this division by
        // zero still gives a usable number.
        QTest::newRow("calc, no Vx") << QStringList{"shoot1=5"} << "PushButton26"
                                     << "shootdisplay" << oneDecimal("90.0", "89.9999999951583");
        // 0 / 0 is NaN, and the arctangent passes NaN on.
        QTest::newRow("calc, nothing") << QStringList{} << "PushButton26"
                                       << "shootdisplay" << kNan;
        QTest::newRow("Vy") << QStringList{"shoot2=10", "shootdisplay=30"} << "RadioButton120"
                            << "shoot1" << QStringList{"5.774", "5.77", "5.8", "5.77350269191894"};
        // The tangent has no value at 90. After conversion to radians the angle lands a hair past
        // the right angle, where the tangent is huge and negative. The exact digits depend on the
        // conversion factor, so changing that factor changes this row. Plain keeps 15 significant
        // digits, hence one decimal fewer than thousandths.
        QTest::newRow("Vy at 90") << QStringList{"shoot2=10", "shootdisplay=90"} << "RadioButton120"
                                  << "shoot1"
                                  << QStringList{"-1959473400179.941", "-1959473400179.94",
                                                 "-1959473400179.9", "-1959473400179.94"};
        QTest::newRow("Vx") << QStringList{"shoot1=10", "shootdisplay=30"} << "RadioButton121"
                            << "shoot2"
                            << QStringList{"17.321", "17.32", "17.3", "17.3205080756207"};
        // 10 / tan 0 divides by zero, so an empty angle gives infinity.
        QTest::newRow("Vx, no angle") << QStringList{"shoot1=10"} << "RadioButton121"
                                      << "shoot2" << kInf;
    }
    void theta() { formulaCase(); }

    void range_data() {
        addFormulaColumns();
        // Range = Vi² sin(2 * angle) / g = 400 * sin 60 / 9.8 = 35.348.
        QTest::newRow("calc") << QStringList{"range1=20", "range3=30"} << "PushButton28"
                              << "rangedisplay"
                              << QStringList{"35.348", "35.35", "35.3", "35.3479750280057"};
        QTest::newRow("calc from the presets") << QStringList{} << "PushButton28"
                                               << "rangedisplay" << kZero;
        // sin(180) should be 0, but the short degree factor leaves 9.36e-8, which times 400 / 9.8
        // gives 3.82e-6.
        QTest::newRow("calc straight up")
            << QStringList{"range1=20", "range3=90"} << "PushButton28"
            << "rangedisplay" << QStringList{".0", ".0", ".0", "3.8199915661652e-6"};
        QTest::newRow("calc, no gravity")
            << QStringList{"range1=20", "range2=0", "range3=30"} << "PushButton28"
            << "rangedisplay" << kInf;
        // Solving from the rounded 35.348 and not from 35.34797 brings back 30.0000344 instead of
        // 30, which only the plain level shows.
        QTest::newRow("angle") << QStringList{"range1=20", "rangedisplay=35.348"} << "RadioButton77"
                               << "range3" << oneDecimal("30.0", "30.0000344156204");
        // sin(2 * angle) = 5 * 9.8 / 100 = 0.49 has two solutions, 14.67 and 75.33 degrees. The
        // arcsine gives at most 90, so after halving the angle can't exceed 45 and the lower one
        // is given.
        QTest::newRow("angle, the lower one")
            << QStringList{"range1=10", "rangedisplay=5"} << "RadioButton77"
            << "range3" << QStringList{"14.67", "14.67", "14.7", "14.6702909121846"};
        // 20 * 9.8 / 100 = 1.96 is beyond the arcsine's domain, so the answer is NaN.
        QTest::newRow("angle, out of reach")
            << QStringList{"range1=10", "rangedisplay=20"} << "RadioButton77"
            << "range3" << kNan;
        QTest::newRow("Vi") << QStringList{"range3=30", "rangedisplay=35.348"} << "RadioButton75"
                            << "range1" << oneDecimal("20.0", "20.0000070646168");
        // Vi = sqrt(5 * 9.8 / sin 0): the divisor is 0, so the root is taken of infinity.
        QTest::newRow("Vi, flat angle") << QStringList{"rangedisplay=5"} << "RadioButton75"
                                        << "range1" << kInf;
        QTest::newRow("g over the preset")
            << QStringList{"range1=20", "range3=30", "rangedisplay=35.348"} << "RadioButton76"
            << "range2" << oneDecimal("9.8", "9.79999307667918");
    }
    void range() { formulaCase(); }

    void totalTime2_data() {
        addFormulaColumns();
        QTest::newRow("calc from the presets") << QStringList{} << "PushButton30"
                                               << "zeitdisplay" << kZero;
        // T = (Vyf - Vy) / g = (-10 - 10) / 9.8 = -2.04. The sign of gravity is used as typed,
        // unlike the groups above that subtract g, so the positive preset gives a negative time
        // here.
        QTest::newRow("calc, gravity as typed")
            << QStringList{"zeit1=10", "zeit2=-10"} << "PushButton30"
            << "zeitdisplay" << QStringList{"-2.041", "-2.04", "-2.0", "-2.04081632653061"};
        QTest::newRow("calc, negative gravity")
            << QStringList{"zeit1=10", "zeit2=-10", "zeit3=-9.8"} << "PushButton30"
            << "zeitdisplay" << QStringList{"2.041", "2.04", "2.0", "2.04081632653061"};
        // (0 - 1) / 0: the negative numerator makes the infinity negative.
        QTest::newRow("calc, no gravity")
            << QStringList{"zeit1=1", "zeit3=0"} << "PushButton30"
            << "zeitdisplay" << QStringList{"-INF", "-INF", "-INF", "-INF"};
        // Vyf = Vy + g T = 10 - 9.8 * 2 = -9.6.
        QTest::newRow("Vyf") << QStringList{"zeit1=10", "zeit3=-9.8", "zeitdisplay=2"}
                             << "RadioButton123"
                             << "zeit2" << oneDecimal("-9.6", "-9.6");
        QTest::newRow("g over the preset")
            << QStringList{"zeit1=10", "zeit2=-10", "zeitdisplay=2"} << "RadioButton124"
            << "zeit3" << whole(-10);
        QTest::newRow("g, no time") << QStringList{"zeit1=10", "zeit2=-10"} << "RadioButton124"
                                    << "zeit3" << QStringList{"-INF", "-INF", "-INF", "-INF"};
        // Vy = Vyf - g T = -10 - 9.8 * 2 = -29.6, using the preset g.
        QTest::newRow("Vy") << QStringList{"zeit2=-10", "zeitdisplay=2"} << "RadioButton122"
                            << "zeit1" << oneDecimal("-29.6", "-29.6");
    }
    void totalTime2() { formulaCase(); }

    // Nothing is written when no rounding level is selected; the button still
    // resets, and Auto-Input still copies the plain value.
    void noRoundingChoiceWritesNothing() {
        chosen() = kit::Precision::Unset;
        setAutoInput(true);
        Page p = page();
        // The word keep marks fields whose overwriting would show at once. For vm1 there are two
        // possible writers: Auto-Input from Finding Components, and its own solve-for button.
        p.setAll({"com1=20", "com2=30", "comdisplay1=keep", "vm3=2", "vm1=keep"});
        p.press("PushButton16");
        QCOMPARE(p.text("comdisplay1"), QString("keep"));
        QCOMPARE(p.text("hm2"), QString("17.3205082316718"));
        p.press("RadioButton69");
        // This is the copied component, so Auto-Input did replace the marker. The solve-for button
        // would have given 19.6 / 2 = 9.8, so the value also proves that the second press wrote
        // nothing.
        QCOMPARE(p.text("vm1"), QString("9.99999972982954"));
        QVERIFY(!kit::find<QRadioButton>(p.w.get(), "RadioButton69")->isChecked());
    }

    // ---- Auto-Input ----------------------------------------------------------------

    void autoInput_data() {
        addAutoInputColumns();
        // A row gives the inputs, the button, the result field and its rounded text, then the
        // fields that receive a copy and the text they get. The copy is the plain value, so hm3
        // holds more digits than the result shows.
        QTest::newRow("total time") << QStringList{"findingtime3=10"} << "PushButton18"
                                    << "findingtimedisplay"
                                    << "2.041" << QStringList{"hm3"} << "2.04081632653061";
        // A failed calculation is handed on too: the NaN text replaces whatever the receiving
        // field held.
        QTest::newRow("total time NAN")
            << QStringList{"findingtime1=10", "findingtime3=1"} << "PushButton18"
            << "findingtimedisplay"
            << "NAN(000)" << QStringList{"hm3"} << "NAN(000)";
        QTest::newRow("theta into the range angle")
            << QStringList{"shoot2=10", "shoot1=5"} << "PushButton26"
            << "shootdisplay"
            << "26.565" << QStringList{"range3"} << "26.5650511756489";
        // No copies from solve-for buttons or from the other groups.
        QTest::newRow("total time Y2 solve")
            << QStringList{"findingtime2=1.2", "findingtime3=10", "findingtimedisplay=2"}
            << "RadioButton67"
            << "findingtime1"
            << "1.6" << QStringList{} << "";
        QTest::newRow("vertical calc") << QStringList{"vm1=10", "vm3=1"} << "PushButton20"
                                       << "vmdisplay"
                                       << "5.1" << QStringList{} << "";
        QTest::newRow("horizontal calc") << QStringList{"hm1=2", "hm2=5", "hm3=2"} << "PushButton22"
                                         << "hmdisplay"
                                         << "12.0" << QStringList{} << "";
        QTest::newRow("velocity calc")
            << QStringList{"velocity1=3", "velocity2=4"} << "PushButton24"
            << "velocitydisplay"
            << "5.0" << QStringList{} << "";
        QTest::newRow("range calc") << QStringList{"range1=20", "range3=30"} << "PushButton28"
                                    << "rangedisplay"
                                    << "35.348" << QStringList{} << "";
        QTest::newRow("total time (2) calc")
            << QStringList{"zeit1=10", "zeit2=-10", "zeit3=-9.8"} << "PushButton30"
            << "zeitdisplay"
            << "2.041" << QStringList{} << "";
    }
    void autoInput() { runAutoInputCase(sets::one::buildProjectilesPage, kFields); }

    // Finding Components hands on both components, unrounded, whatever the rounding.
    void componentsAutoInput_data() {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void componentsAutoInput() {
        QFETCH(bool, on);
        setAutoInput(on);
        chosen() = kit::Precision::Hundredths;
        Page p = page();
        // The old markers tell a copy from an untouched field in both rows: with Auto-Input on all
        // three are replaced, with it off all three stay.
        p.setAll({"com1=20", "com2=30", "hm2=old", "findingtime3=old", "vm1=old"});
        QMap<QString, QString> before = p.texts();
        p.press("PushButton16");
        QMap<QString, QString> after = p.texts();
        QCOMPARE(p.text("comdisplay1"), QString("17.32"));
        QCOMPARE(p.text("comdisplay2"), QString("10.0"));
        QCOMPARE(p.text("hm2"), on ? QString("17.3205082316718") : QString("old"));
        // Vy goes to two fields, total time and vertical motion, while Vx goes to hm2 alone.
        QCOMPARE(p.text("findingtime3"), on ? QString("9.99999972982954") : QString("old"));
        QCOMPARE(p.text("vm1"), on ? QString("9.99999972982954") : QString("old"));
        // The three receiving fields are left out along with the results, since they were checked
        // above. The rest must match in both rows, which shows that copying a value doesn't set
        // off further calculations.
        for (const char* f : {"comdisplay1", "comdisplay2", "hm2", "findingtime3", "vm1"}) {
            before.remove(f);
            after.remove(f);
        }
        QCOMPARE(after, before);
    }

    // ---- the formula panel ---------------------------------------------------------

    void display_data() {
        addDisplayColumns();
        const QString components =
            "Used to find the horizontal (Vx) and vertical (Vy) velocity components of the "
            "initial velocity.";
        const QString totalTime =
            "By setting the vertical position formula to zero and solving it with the quadratic "
            "formula, the total time of flight of a projectile can be solved when gravity, y2, y1 "
            "and Vy are known.";
        const QString vertical =
            "Used to find the vertical position of a projectile at a specified time when initial "
            "height, Vy and gravity is known.";
        const QString horizontal =
            "Used to find the horizontal change of distance as a function of time when the "
            "initial position and Vx is known. Notice that this is a linear relationship, since "
            "gravity only affects the vertical displacement of the projectile.";
        const QString velocity =
            "Using the Pythagorean theorem, this calculates the overall velocity from the "
            "vertical and horizontal components of the velocity.";
        const QString theta = "Used to find the angle when Vx (a constant) and Vy are known.";
        const QString range =
            "Used to find the distance travelled by a projectile when it is fired from the ground "
            "when initial velocity, gravity and the angle is known.";
        const QString time2 =
            "Used to find the time of flight when the initial vertical, final vertical and "
            "gravity is known.";

        // Vx is the number the result field shows, not a fresh one.
        QTest::newRow("8 components")
            << QStringList{"com1=20", "com2=30", "comdisplay1=17.321", "comdisplay2=10"}
            << "PushButton17"
            << "17.32 m/s = (20.0 m/s)(Cos 30.0)"
            << "pcomponents1"
            << "Finding Components" << components << 8;
        // 20 cos 30 can't be -1.01, so the text shows that the panel reads the field and does not
        // recalculate. It also shows -1.006 rounding to -1.01.
        QTest::newRow("8 components, typed Vx")
            << QStringList{"com1=20", "com2=30", "comdisplay1=-1.006"} << "PushButton17"
            << "-1.01 m/s = (20.0 m/s)(Cos 30.0)"
            << "pcomponents1"
            << "Finding Components" << components << 8;
        QTest::newRow("8 components, empty") << QStringList{} << "PushButton17"
                                             << "0.00 m/s = (0.0 m/s)(Cos 0.0)"
                                             << "pcomponents1"
                                             << "Finding Components" << components << 8;
        // The minus before 0.4 belongs to the formula's text, which subtracts Y2, and is not the
        // sign of the typed number. The \r characters are line breaks within the formula and are
        // part of the comparison.
        QTest::newRow("9 total time")
            << QStringList{"findingtime1=0.4", "findingtime2=1.2", "findingtime3=10",
                           "findingtimedisplay=2.1"}
            << "PushButton19"
            << "0  = -.5(9.8 m/s²)(2.1s²)\r+ (10.0 m/s)(2.1 s)\r+ ( -0.4m +1.2 m )"
            << "psolvingtime11"
            << "Finding Total Time" << totalTime << 9;
        // An input ending in = clears the field, presets included, so gravity reads as 0.0 here
        // and not 9.8.
        QTest::newRow("9 total time, empty")
            << QStringList{"findingtime1=", "findingtime4="} << "PushButton19"
            << "0  = -.5(0.0 m/s²)(0.0s²)\r+ (0.0 m/s)(0.0 s)\r+ ( -0.0m +0.0 m )"
            << "psolvingtime11"
            << "Finding Total Time" << totalTime << 9;
        QTest::newRow("10 vertical")
            << QStringList{"vmdisplay=5.1", "vm1=10", "vm3=1"} << "PushButton21"
            << "5.1 m =0.0 m+ (10.0 m/s)(1.0s)\r- .5(9.8 m/s²)(1.0 s2)"
            << "pverticalpositionformula1"
            << "Vertical Motion" << vertical << 10;
        // Negative numbers keep their sign in place, and no brackets are added: -3.04 shows as
        // -3.0. Empty fields show as 0.0.
        QTest::newRow("10 vertical, negative")
            << QStringList{"vmdisplay=-3.04", "vm4=-2"} << "PushButton21"
            << "-3.0 m =-2.0 m+ (0.0 m/s)(0.0s)\r- .5(9.8 m/s²)(0.0 s2)"
            << "pverticalpositionformula1"
            << "Vertical Motion" << vertical << 10;
        QTest::newRow("11 horizontal")
            << QStringList{"hm1=2", "hm2=5", "hm3=2", "hmdisplay=12"} << "PushButton23"
            << "12.0 m = 2.0 m + (5.0 m/s)(2.0 s)"
            << "phorizontalformula1"
            << "Horizontal Motion" << horizontal << 11;
        QTest::newRow("11 horizontal, empty") << QStringList{} << "PushButton23"
                                              << "0.0 m = 0.0 m + (0.0 m/s)(0.0 s)"
                                              << "phorizontalformula1"
                                              << "Horizontal Motion" << horizontal << 11;
        QTest::newRow("12 velocity")
            << QStringList{"velocity1=3", "velocity2=4", "velocitydisplay=5"} << "PushButton25"
            << "5.0 m/s = sqrt [ (3.0 m/s)²\r + (4.0 m/s)² ]"
            << "pcombinedvelocity1"
            << "Finding Velocity" << velocity << 12;
        QTest::newRow("13 theta") << QStringList{"shoot2=10", "shoot1=5", "shootdisplay=26.565"}
                                  << "PushButton27"
                                  << "26.6º = tan^-1 (5.0 m/s) /\r (10.0 m/s)"
                                  << "pthetafind1"
                                  << "Finding Theta" << theta << 13;
        QTest::newRow("14 range") << QStringList{"range1=20", "range3=30", "rangedisplay=35.348"}
                                  << "PushButton29"
                                  << "35.3 m = (20.0 m/s)² /  (9.8 m/s²)\r* Sin(2 * 30.0)"
                                  << "prange1"
                                  << "Finding Range" << range << 14;
        // The last column runs from 8 to 15 in step with the odd button numbers, (31 - 1) / 2 = 15
        // here, and the row names repeat it.
        QTest::newRow("15 total time (2)")
            << QStringList{"zeit1=10", "zeit2=-10", "zeit3=-9.8", "zeitdisplay=2.041"}
            << "PushButton31"
            << "2.0s = (-10.0 m/s - 10.0 m/s)\r / (-9.8 m/s² )"
            << "ptime21"
            << "Finding Total Time (2)" << time2 << 15;
    }
    void display() { runDisplayCase(sets::one::buildProjectilesPage, kFields); }
};

KELVARA_TEST_MAIN(TestProjectiles)
#include "tst_projectiles.moc"
