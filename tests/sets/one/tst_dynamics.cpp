// The dynamics page of Set One: its form, each formula group's cases under the
// four rounding levels, and the formula panel.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pagefixture.h"
#include "sets/pages.h"
#include "support/testmain.h"

using namespace pagefixture;

namespace {

// Names of the text fields whose contents are compared before and after a press. A field missing
// here could change without any case noticing. The order carries no meaning, since the snapshots
// are maps keyed by name.
const QStringList kFields{
    "newton2",   "newton3",   "newton1",   "law1",    "law3",    "law2",    "law4",
    "friction1", "friction2", "friction3", "normal1", "normal2", "normal3", "normal4",
};

// Builds a new window on each call, so text typed in one test can't reach another.
Page page() {
    return Page(sets::one::buildDynamicsPage, kFields);
}
// The QFETCH calls inside runFormulaCase read the current row of whichever test is running, so
// this works only from a slot with a matching _data slot. A failed check returns from the helper
// alone, so nothing that relies on success should follow the call.
void formulaCase() {
    runFormulaCase(sets::one::buildDynamicsPage, kFields);
}

// 1/3 at each level: the three masks drop the leading zero, while the unrounded text keeps it and
// shows fifteen digits.
const QStringList kThird{".333", ".33", ".3", "0.333333333333333"};

}  // namespace

// Qt Test finds the private slots by name: it runs x_data() first, then x() once per row. The
// class is declared in a .cpp file, so Q_OBJECT needs the tst_dynamics.moc include at the end.
class TestDynamics : public QObject {
    Q_OBJECT

  private slots:
    // If a check in setUp() fails, Qt Test runs none of the test functions, so no case runs
    // without the options window.
    void initTestCase() { setUp(); }
    // Runs before every data row too. A formula case leaves the level at none, and an Auto-Input
    // case that fails halfway leaves the box ticked; neither may carry over into the next row.
    void init() { reset(); }
    void cleanupTestCase() { kit::setPrecisionSource(nullptr); }

    // ---- the form ----------------------------------------------------------------

    void formStartState() {
        Page p = page();
        // The two presets matter later: incline cases that leave out normal2 or normal3 calculate
        // with 9.8 and 0.
        for (const QString& f : kFields)
            QVERIFY2(p.text(f) == (f == "normal2"   ? "9.8"
                                   : f == "normal3" ? "0"
                                                    : ""),
                     qPrintable(f));
        const auto radios = p.w->findChildren<QRadioButton*>();
        // Two solve-for buttons for Newton's law, four for mass-acceleration, two for friction and
        // three for the incline.
        QCOMPARE(radios.size(), 11);
        for (auto* r : radios)
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
    }

    void formPlaces_data() {
        QTest::addColumn<QString>("name");
        // Measured from the window's content area, not from the parent. StaticText23 at (124, 172)
        // in GroupBox8 at (116, 51) therefore sits at (8, 121) inside its box.
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("container");
        const QString pg = kit::page("PagePanel1", 3);
        QTest::newRow("GroupBox8") << "GroupBox8" << QRect(116, 51, 200, 192) << pg;
        QTest::newRow("StaticText23") << "StaticText23" << QRect(124, 172, 56, 21) << "GroupBox8";
        QTest::newRow("newton1") << "newton1" << QRect(191, 171, 80, 22) << "GroupBox8";
        QTest::newRow("GroupBox51") << "GroupBox51" << QRect(325, 51, 200, 192) << pg;
        QTest::newRow("RadioButton133")
            << "RadioButton133" << QRect(340, 114, 50, 20) << "GroupBox51";
        QTest::newRow("law3") << "law3" << QRect(400, 111, 80, 22) << "GroupBox51";
        QTest::newRow("PushButton38") << "PushButton38" << QRect(402, 208, 80, 20) << "GroupBox51";
        QTest::newRow("GroupBox55") << "GroupBox55" << QRect(534, 50, 200, 192) << pg;
        QTest::newRow("StaticText116")
            << "StaticText116" << QRect(541, 172, 63, 21) << "GroupBox55";
        QTest::newRow("GroupBox56") << "GroupBox56" << QRect(744, 50, 200, 192) << pg;
        QTest::newRow("StaticText181")
            << "StaticText181" << QRect(908, 111, 29, 20) << "GroupBox56";
        QTest::newRow("PushButton37") << "PushButton37" << QRect(908, 208, 29, 20) << "GroupBox56";
    }
    void formPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, container);
        Page p = page();
        auto* c = kit::find<QWidget>(p.w.get(), name);
        // mapTo adds up the offsets of all the parents in between, so moving a group box fails the
        // rows of its children as well.
        QCOMPARE(QRect(c->mapTo(p.w->content(), QPoint(0, 0)), c->size()), place);
        // The parent needs its own check, because a control placed directly on the page could
        // cover the same rectangle.
        QCOMPARE(c->parentWidget()->objectName(), container);
    }

    void formLooks() {
        Page p = page();
        QWidget* w = p.w.get();
        auto field = [w](const char* n) { return kit::find<QLineEdit>(w, n); };
        // Base is the palette role Qt uses behind the text of entry fields.
        auto back = [&](const char* n) { return field(n)->palette().color(QPalette::Base); };
        QCOMPARE(back("newton1"), QColor("#e5e5e5"));
        QVERIFY(field("newton1")->font().bold());
        QCOMPARE(field("newton1")->toolTip(), QString("This is the formula's result field"));
        // Friction's and the incline's results are plain white fields.
        for (const char* n : {"friction3", "normal4", "law1", "normal3"}) {
            QCOMPARE(back(n), QColor("#ffffff"));
            QVERIFY(!field(n)->font().bold());
            QVERIFY(field(n)->toolTip().isEmpty());
        }
        // The preset field has a grey of its own, different from the result field's.
        QCOMPARE(back("normal2"), QColor("#cccccc"));
        QVERIFY(field("normal2")->toolTip().isEmpty());
        // Captions with their blanks, right-aligned.
        QCOMPARE(kit::text(w, "StaticText23"), QString("Fnet:    "));
        QCOMPARE(kit::text(w, "StaticText165"), QString("Fn:    "));
        // The mask tests just the horizontal flag, so a vertical flag in the same value makes no
        // difference.
        for (const char* n : {"StaticText23", "StaticText165", "StaticText116"})
            QVERIFY(kit::find<QLabel>(w, n)->alignment() & Qt::AlignRight);
        QVERIFY(kit::find<QLabel>(w, "StaticText63")->alignment() & Qt::AlignLeft);
        QCOMPARE(kit::find<QLabel>(w, "StaticText23")->toolTip(), QString("Force in newtons"));
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton136")->text(), QString("Fn"));
        // U+00B5 is the micro sign. The Greek letter mu looks the same but is another code point
        // and would fail the comparison.
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton142")->text(), QString("\u00B5k/s:"));
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton125")->toolTip(),
                 QString("Acceleration of the object in m/s\u00B2"));
        // U+00BA is the ordinal sign, not the degree sign U+00B0; the caption must use this very
        // character.
        QCOMPARE(kit::text(w, "StaticText182"), QString("\u00BA"));
        QCOMPARE(kit::find<QGroupBox>(w, "GroupBox56")->title(),
                 QString("Normal Force on Incline"));
        for (const char* n : {"PushButton32", "PushButton34", "PushButton36"})
            QCOMPARE(kit::find<QPushButton>(w, n)->toolTip(),
                     QString("Click here to calculate the main formula"));
        for (const char* n : {"PushButton33", "PushButton38", "PushButton35", "PushButton37"})
            QCOMPARE(kit::find<QPushButton>(w, n)->toolTip(),
                     QString("Click here to see the formula"));
        // pixelSize() returns -1 for a font sized in points, so these two checks also require
        // sizes set in pixels.
        QCOMPARE(kit::find<QPushButton>(w, "PushButton38")->font().pixelSize(), 12);
        QCOMPARE(kit::find<QLabel>(w, "StaticText64")->font().pixelSize(), 11);
    }

    // ---- formula groups ------------------------------------------------------------

    void newton_data() {
        addFormulaColumns();
        // 2 * 5 = 10, and the 99 already in the result field must be replaced, not used.
        QTest::newRow("calc") << QStringList{"newton2=2", "newton3=5", "newton1=99"}
                              << "PushButton32"
                              << "newton1" << whole(10);
        // Empty fields count as 0. The masks show a zero as ".0", the unrounded level as "0".
        QTest::newRow("calc empty") << QStringList{} << "PushButton32"
                                    << "newton1" << kZero;
        QTest::newRow("M") << QStringList{"newton1=1", "newton3=3"} << "RadioButton11"
                           << "newton2" << kThird;
        // 10 / 0 gives INF, while 0 / 0 in the next row gives NAN(000); the two texts must stay
        // distinct.
        QTest::newRow("M, no acceleration") << QStringList{"newton1=10"} << "RadioButton11"
                                            << "newton2" << kInf;
        QTest::newRow("M, nothing") << QStringList{} << "RadioButton11"
                                    << "newton2" << kNan;
        QTest::newRow("A negative") << QStringList{"newton1=-10", "newton2=4"} << "RadioButton125"
                                    << "newton3" << oneDecimal("-2.5", "-2.5");
    }
    void newton() { formulaCase(); }

    void massAcceleration_data() {
        addFormulaColumns();
        // The group keeps law1 * law2 = law3 * law4, so M1 = 6 * 1 / 3 = 2. The 99 in law1 is the
        // old answer and must not enter the sum.
        QTest::newRow("M1 over an old value")
            << QStringList{"law1=99", "law3=6", "law4=1", "law2=3"} << "RadioButton13"
            << "law1" << whole(2);
        QTest::newRow("M1 a third") << QStringList{"law3=1", "law4=1", "law2=3"} << "RadioButton13"
                                    << "law1" << kThird;
        QTest::newRow("M1 negative")
            << QStringList{"law3=-6", "law4=1", "law2=3"} << "RadioButton13"
            << "law1" << whole(-2);
        QTest::newRow("M1, no A1") << QStringList{"law3=6", "law4=1"} << "RadioButton13"
                                   << "law1" << kInf;
        QTest::newRow("A1") << QStringList{"law1=2", "law3=6", "law4=1"} << "RadioButton130"
                            << "law2" << whole(3);
        QTest::newRow("M2") << QStringList{"law1=2", "law2=3", "law4=1"} << "RadioButton133"
                            << "law3" << whole(6);
        QTest::newRow("A2") << QStringList{"law1=2", "law2=3", "law3=6"} << "RadioButton134"
                            << "law4" << whole(1);
        // All four fields are empty, so the division is 0 * 0 / 0.
        QTest::newRow("A2, nothing") << QStringList{} << "RadioButton134"
                                     << "law4" << kNan;
    }
    void massAcceleration() { formulaCase(); }

    void friction_data() {
        addFormulaColumns();
        QTest::newRow("calc empty") << QStringList{} << "PushButton34"
                                    << "friction3" << kZero;
        QTest::newRow("calc") << QStringList{"friction1=20", "friction2=0.4"} << "PushButton34"
                              << "friction3" << whole(8);
        QTest::newRow("calc negative")
            << QStringList{"friction1=-20", "friction2=0.4"} << "PushButton34"
            << "friction3" << whole(-8);
        // 5 / 20 = 0.25. At tenths the tie goes up to .3, not to the even .2, and at thousandths
        // no trailing zero is added.
        QTest::newRow("coefficient")
            << QStringList{"friction1=20", "friction3=5"} << "RadioButton142"
            << "friction2" << QStringList{".25", ".25", ".3", "0.25"};
        QTest::newRow("normal force over an old value")
            << QStringList{"friction1=1", "friction2=0.4", "friction3=8"} << "RadioButton136"
            << "friction1" << whole(20);
        // 8 / 0: the empty coefficient is the divisor.
        QTest::newRow("normal force, no coefficient")
            << QStringList{"friction3=8"} << "RadioButton136"
            << "friction1" << kInf;
    }
    void friction() { formulaCase(); }

    void incline_data() {
        addFormulaColumns();
        // Only the mass is typed: 10 * 9.8 * cos 0 = 98.
        QTest::newRow("calc with the presets") << QStringList{"normal1=10"} << "PushButton36"
                                               << "normal4" << whole(98);
        QTest::newRow("calc 30") << QStringList{"normal1=10", "normal3=30"} << "PushButton36"
                                 << "normal4"
                                 << QStringList{"84.87", "84.87", "84.9", "84.8704903351916"};
        // The cosine comes out near 4.68e-8 instead of 0, and 98 times that is the residue. The
        // masks round it away; the unrounded level must show it.
        QTest::newRow("calc 90, a residue")
            << QStringList{"normal1=10", "normal3=90"} << "PushButton36"
            << "normal4" << QStringList{".0", ".0", ".0", "4.58589987518133e-6"};
        QTest::newRow("calc 120") << QStringList{"normal1=10", "normal3=120"} << "PushButton36"
                                  << "normal4" << oneDecimal("-49.0", "-48.9999947046588");
        // The same tiny cosine is now in the divisor: 1 / (9.8 * 4.68e-8) is about 2.18 million,
        // not INF. A more exact angle conversion would change this row and the residue above.
        QTest::newRow("mass at 90, large but finite")
            << QStringList{"normal3=90", "normal4=1"} << "RadioButton144"
            << "normal1"
            << QStringList{"2180597.107", "2180597.11", "2180597.1", "2180597.10682292"};
        QTest::newRow("mass, no gravity")
            << QStringList{"normal2=0", "normal4=1"} << "RadioButton144"
            << "normal1" << kInf;
        // 49 / (10 * cos 60) is 9.8 once rounded, the same as the preset. Only the unrounded text
        // shows that the field was rewritten.
        QTest::newRow("g over the preset")
            << QStringList{"normal1=10", "normal3=60", "normal4=49"} << "RadioButton145"
            << "normal2" << oneDecimal("9.8", "9.79999947046593");
        QTest::newRow("angle just below 60")
            << QStringList{"normal1=2", "normal2=10", "normal4=10"} << "RadioButton146"
            << "normal3" << oneDecimal("60.0", "59.9999999967722");
        QTest::newRow("angle, no force")
            << QStringList{"normal1=10", "normal4=0"} << "RadioButton146"
            << "normal3" << oneDecimal("90.0", "89.9999999951583");
        QTest::newRow("angle, flat") << QStringList{"normal1=10", "normal4=98"} << "RadioButton146"
                                     << "normal3" << kZero;
        // 100 / 98 is above 1 and has no arccosine, hence NAN(000).
        QTest::newRow("angle, force above the weight")
            << QStringList{"normal1=10", "normal4=100"} << "RadioButton146"
            << "normal3" << kNan;
        // The division by a zero mass doesn't end as INF here, because the arccosine of an
        // infinite ratio is not a number.
        QTest::newRow("angle, no mass") << QStringList{"normal4=10"} << "RadioButton146"
                                        << "normal3" << kNan;
    }
    void incline() { formulaCase(); }

    // ---- the formula panel ---------------------------------------------------------

    void display_data() {
        addDisplayColumns();
        const QString newton =
            "One of the most fundamental and crucial laws of physics, this law describes the "
            "relationship between applied force, mass and acceleration.";
        const QString bodies =
            "A dynamics proportion that shows the relationship between mass and acceleration.";
        const QString friction =
            "The ever present factor in non-ideal physics, this state that friction based on the "
            "force multiplied by the coefficient of friction.";
        // The blank at the end belongs to the expected text; trimming it breaks the comparison.
        const QString incline =
            "A perpendicular force that a surface exerts on an object when it is in contact. ";
        QTest::newRow("16 newton")
            << QStringList{"newton1=10", "newton2=2", "newton3=5"} << "PushButton33"
            << "10.0 N = (2.0 kg)(5.0 m/s²)"
            << "fequalma1"
            << "Newton's 2nd Law" << newton << 16;
        // 2 * -5 is not 7: the panel shows the fields as they stand and doesn't recalculate the
        // result.
        QTest::newRow("16 newton, fields as typed")
            << QStringList{"newton1=7", "newton2=2", "newton3=-5"} << "PushButton33"
            << "7.0 N = (2.0 kg)(-5.0 m/s²)"
            << "fequalma1"
            << "Newton's 2nd Law" << newton << 16;
        // Zeros read "0.0" in the panel, unlike the ".0" that the masks write into fields.
        QTest::newRow("16 newton, empty") << QStringList{} << "PushButton33"
                                          << "0.0 N = (0.0 kg)(0.0 m/s²)"
                                          << "fequalma1"
                                          << "Newton's 2nd Law" << newton << 16;
        QTest::newRow("17 mass-acceleration")
            << QStringList{"law1=2", "law2=3", "law3=6", "law4=1"} << "PushButton38"
            << "6.0 kg /2.0 kg =3.0 m/s²/1.0 m/s²"
            << "massacceleration1"
            << "Mass-Acceleration Relationship" << bodies << 17;
        QTest::newRow("17 mass-acceleration, empty")
            << QStringList{} << "PushButton38"
            << "0.0 kg /0.0 kg =0.0 m/s²/0.0 m/s²"
            << "massacceleration1"
            << "Mass-Acceleration Relationship" << bodies << 17;
        QTest::newRow("18 friction")
            << QStringList{"friction1=20", "friction2=0.4", "friction3=8"} << "PushButton35"
            << "8.0 N = (0.4 )(20.0 N)"
            << "friction"
            << "Friction" << friction << 18;
        QTest::newRow("18 friction, empty") << QStringList{} << "PushButton35"
                                            << "0.0 N = (0.0 )(0.0 N)"
                                            << "friction"
                                            << "Friction" << friction << 18;
        // The panel shows one decimal whatever the rounding level, so 84.87 becomes 84.9.
        QTest::newRow("19 incline")
            << QStringList{"normal1=10", "normal3=30", "normal4=84.87"} << "PushButton37"
            << "84.9 N = (10.0 kg)(9.8 m/s²)(cos30.0º)"
            << "normalforce1"
            << "Normal Force on an Incline" << incline << 19;
        QTest::newRow("19 incline, presets") << QStringList{} << "PushButton37"
                                             << "0.0 N = (0.0 kg)(9.8 m/s²)(cos0.0º)"
                                             << "normalforce1"
                                             << "Normal Force on an Incline" << incline << 19;
    }
    void display() { runDisplayCase(sets::one::buildDynamicsPage, kFields); }

    // No group of this page copies anything, whatever Auto-Input says.
    void noAutoInput_data() {
        addAutoInputColumns();
        // With no copies listed, every field but the target must stay unchanged with Auto-Input on
        // as well as off. The last column is then never compared.
        QTest::newRow("newton") << QStringList{"newton2=2", "newton3=5"} << "PushButton32"
                                << "newton1"
                                << "10.0" << QStringList{} << "";
        QTest::newRow("friction") << QStringList{"friction1=20", "friction2=0.4"} << "PushButton34"
                                  << "friction3"
                                  << "8.0" << QStringList{} << "";
        QTest::newRow("incline") << QStringList{"normal1=10"} << "PushButton36"
                                 << "normal4"
                                 << "98.0" << QStringList{} << "";
    }
    void noAutoInput() { runAutoInputCase(sets::one::buildDynamicsPage, kFields); }
};

KELVARA_TEST_MAIN(TestDynamics)
#include "tst_dynamics.moc"
