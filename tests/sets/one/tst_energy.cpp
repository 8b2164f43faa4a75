// The energy page of Set One, used by name as a user would: type into the fields,
// click a button, read the texts. Each formula group has one table of cases with the
// expected text under thousandths, hundredths, tenths and none.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kit/media.h"
#include "pagecases.h"
#include "sets/pages.h"
#include "support/testmain.h"

using namespace pagecases;

namespace {

// Names each line edit of the page, 26 in all: 18 inputs and the 8 result fields.
// formStartsWithPresets compares this count with the line edits on stack page 5, so a field added
// to or taken from the form must be changed here too.
const QStringList kPageFields{
    "field150",
    "field151",
    "static26",
    "elastic1",
    "elastic2",
    "elasticdisplay",
    "field155",
    "field156",
    "field157",
    "static27",
    "mainpower1",
    "mainpower2",
    "mainpowerdisplay",
    "ef1",
    "ef2",
    "efdisplay",
    "ep1",
    "ep2",
    "epdisplay",
    "me1",
    "me2",
    "me3",
    "medisplay",
    "et1",
    "et2",
    "etdisplay",
};

// Binds the energy builder and the field list to the shared Page fixture, so a test gets a freshly
// built form with its presets by declaring one local variable.
struct EnergyPage : Page {
    EnergyPage() : Page(sets::one::buildEnergyPage, kPageFields) {}
};

// Shared body of the eight formula tests. It takes no row arguments: Qt Test makes the row from
// the matching _data function current before the slot is called, so each test needs its own _data
// partner.
void run() {
    runFormulaCase(sets::one::buildEnergyPage, kPageFields);
}

// Ten thirds in the order thousandths, hundredths, tenths, none. The unrounded text stops at 15
// significant digits. Used where 500 / 150 and 10 / 3 must give the same texts.
const QStringList kTenThirds{"3.333", "3.33", "3.3", "3.33333333333333"};

}  // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data. Apart from the rounding choice and the recorder, which init() resets, tests share no
// state, because each builds its own page.
class TestEnergy : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the tests and makes the kit take its rounding choice from the test, not
    // from a user's preference.
    void initTestCase() { kit::setPrecisionSource(&chosenPrecision); }
    // Runs before each test and each data row, so the Unset choice made in
    // noRoundingChoiceWritesNothing cannot leak into a later case.
    void init() {
        gPrecision = kit::Precision::Thousandths;
        kelvaratest::clearRecorded();
    }
    // Detaches the test's source again, so the kit is not left holding it once the tests are over.
    void cleanupTestCase() { kit::setPrecisionSource(nullptr); }

    // ---- the form ----------------------------------------------------------------

    void formStartsWithPresets() {
        EnergyPage page;
        for (const QString& f : kPageFields) {
            // Only the gravity field and the photon constant start with a text. The other 24
            // fields must be empty, which the formula cases rely on when they leave an input out.
            const QString preset = f == "field156" ? "9.8" : f == "ep1" ? "6.625e-34" : "";
            QCOMPARE(page.text(f), preset);
        }
        const auto radios = page.w->findChildren<QRadioButton*>();
        // One solve-for button per input field: 2 + 2 + 3 + 2 + 2 + 2 + 3 + 2 = 18 over the eight
        // groups. None may start selected, since a press is treated as a command and not as a
        // lasting choice.
        QCOMPARE(radios.size(), 18);
        for (auto* r : radios)
            QVERIFY2(!r->isChecked() && r->isEnabled(), qPrintable(r->objectName()));
        QCOMPARE(page.w->findChildren<QGroupBox*>().size(), 8);
        // Two for each of the eight groups: one calculates, the other fills the formula panel.
        QCOMPARE(page.w->findChildren<QPushButton*>().size(), 16);
        // The search is recursive, so it also finds fields such as ef1 that sit inside a group box
        // and not directly on the page.
        QCOMPARE(
            page.find<QStackedWidget>("PagePanel1")->widget(5)->findChildren<QLineEdit*>().size(),
            kPageFields.size());
    }

    // Each row holds a control, its rectangle measured from the window content, and the name of
    // its direct parent. Position and parent are separate facts here: field150 lies inside the
    // rectangle of GroupBox20 but belongs to the page.
    void formPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("container");
        const QString pg = kit::page("PagePanel1", 5);
        QTest::newRow("GroupBox20") << "GroupBox20" << QRect(115, 51, 200, 192) << pg;
        QTest::newRow("field150") << "field150" << QRect(194, 82, 80, 22) << pg;
        QTest::newRow("StaticText120") << "StaticText120" << QRect(282, 83, 35, 17) << pg;
        // A child of the group box, yet the row still gives content coordinates. With GroupBox20
        // at (115, 51), the label's own position inside it is (160 - 115, 167 - 51) = (45, 116).
        QTest::newRow("StaticText118")
            << "StaticText118" << QRect(160, 167, 25, 20) << "GroupBox20";
        QTest::newRow("RadioButton40")
            << "RadioButton40" << QRect(130, 115, 62, 20) << "GroupBox20";
        QTest::newRow("PushButton46") << "PushButton46" << QRect(279, 208, 29, 20) << "GroupBox20";
        QTest::newRow("elastic2") << "elastic2" << QRect(404, 115, 80, 22) << pg;
        QTest::newRow("StaticText146") << "StaticText146" << QRect(492, 83, 33, 19) << "GroupBox39";
        QTest::newRow("field156") << "field156" << QRect(604, 113, 80, 22) << pg;
        QTest::newRow("StaticText130")
            << "StaticText130" << QRect(693, 176, 25, 21) << "GroupBox21";
        QTest::newRow("mainpower2") << "mainpower2" << QRect(817, 113, 80, 22) << pg;
        QTest::newRow("PushButton51") << "PushButton51" << QRect(820, 208, 80, 20) << "GroupBox10";
        QTest::newRow("GroupBox77") << "GroupBox77" << QRect(116, 255, 200, 192) << pg;
        // In this group the fields are children of the box while the unit labels StaticText452 and
        // StaticText453 belong to the page, the reverse of the kinetic group's field150 and
        // StaticText118.
        QTest::newRow("ef1") << "ef1" << QRect(193, 288, 80, 22) << "GroupBox77";
        QTest::newRow("efdisplay") << "efdisplay" << QRect(193, 373, 80, 22) << "GroupBox77";
        QTest::newRow("StaticText452") << "StaticText452" << QRect(282, 321, 35, 20) << pg;
        QTest::newRow("StaticText453") << "StaticText453" << QRect(282, 376, 35, 20) << pg;
        QTest::newRow("PushButton147")
            << "PushButton147" << QRect(191, 411, 80, 20) << "GroupBox77";
        QTest::newRow("ep1") << "ep1" << QRect(401, 288, 80, 22) << pg;
        QTest::newRow("StaticText466")
            << "StaticText466" << QRect(492, 288, 29, 20) << "GroupBox80";
        QTest::newRow("me3") << "me3" << QRect(605, 346, 80, 22) << pg;
        QTest::newRow("StaticText458")
            << "StaticText458" << QRect(693, 346, 35, 20) << "GroupBox78";
        QTest::newRow("PushButton152")
            << "PushButton152" << QRect(694, 413, 29, 20) << "GroupBox78";
        QTest::newRow("etdisplay") << "etdisplay" << QRect(821, 376, 80, 22) << pg;
        QTest::newRow("PushButton153")
            << "PushButton153" << QRect(822, 412, 80, 20) << "GroupBox79";
    }
    void formPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, container);
        EnergyPage page;
        auto* c = page.find<QWidget>(name);
        // Mapping to the content widget makes rows comparable whatever the parent is; geometry()
        // would give positions relative to the parent and differ for controls inside a group box.
        QCOMPARE(QRect(c->mapTo(page.w->content(), QPoint(0, 0)), c->size()), place);
        QCOMPARE(c->parentWidget()->objectName(), container);
    }

    void formLooks() {
        EnergyPage page;
        // Reads the Base role, which is the color a line edit paints behind its text, not the
        // Window role used by plain widgets.
        auto back = [&](const char* f) {
            return page.find<QLineEdit>(f)->palette().color(QPalette::Base);
        };
        // The two preset fields are dark gray, result fields light gray and ordinary inputs white.
        QCOMPARE(back("field156"), QColor("#cccccc"));
        QCOMPARE(back("ep1"), QColor("#cccccc"));
        QCOMPARE(back("static26"), QColor("#e5e5e5"));
        QCOMPARE(back("mainpower2"), QColor("#ffffff"));
        QCOMPARE(back("elastic2"), QColor("#ffffff"));
        const QString constantsTip = "This dark gray field is a constants field";
        QCOMPARE(page.find<QLineEdit>("field156")->toolTip(), constantsTip);
        // Tooltip and color are set independently: mainpower2 and elastic2 are white and carry the
        // constants text, while ep1 is dark gray and has no tooltip. Deriving one from the other
        // would fail these checks.
        QCOMPARE(page.find<QLineEdit>("mainpower2")->toolTip(), constantsTip);
        QCOMPARE(page.find<QLineEdit>("elastic2")->toolTip(), constantsTip);
        QVERIFY(page.find<QLineEdit>("ep1")->toolTip().isEmpty());
        QVERIFY(page.find<QLineEdit>("ep2")->toolTip().isEmpty());
        QCOMPARE(page.find<QLineEdit>("efdisplay")->toolTip(),
                 QString("This is the formula's result field"));
        for (const char* r : {"static26", "elasticdisplay", "static27", "mainpowerdisplay",
                              "efdisplay", "epdisplay", "medisplay", "etdisplay"}) {
            QVERIFY2(page.find<QLineEdit>(r)->font().bold(), r);
            // Result fields must stay editable, because the solve-for buttons read the result the
            // user typed there.
            QVERIFY2(!page.find<QLineEdit>(r)->isReadOnly(), r);
        }
        QVERIFY(!page.find<QLineEdit>("field156")->font().bold());
        QCOMPARE(page.find<QRadioButton>("RadioButton206")->toolTip(),
                 QString("Friction coefficient"));
        QCOMPARE(page.find<QRadioButton>("RadioButton215")->toolTip(),
                 QString("Planks constant in Joule-seconds"));
        // The increment sign, not the Greek capital delta.
        QCOMPARE(page.text("RadioButton208"), QString("\u2206X:"));
        // The same increment sign as on RadioButton208, U+2206. A Greek delta looks alike but
        // compares unequal.
        QCOMPARE(page.text("StaticText450"), QString("\u2206E:"));
        // The label uses the superscript two, U+00B2, whereas the kinetic view text writes a plain
        // "m/s2". The texts are compared exactly, so they cannot be swapped.
        QCOMPARE(page.text("StaticText128"), QString("m/s\u00B2"));
        // Neighboring unit labels differ by one pixel in font size, so a single size for all
        // labels would not pass.
        QCOMPARE(page.find<QLabel>("StaticText458")->font().pixelSize(), 10);
        QCOMPARE(page.find<QLabel>("StaticText457")->font().pixelSize(), 11);
        // Tests one bit, since an alignment value may also hold a vertical flag and then would not
        // equal AlignRight.
        QVERIFY(page.find<QLabel>("StaticText118")->alignment() & Qt::AlignRight);
        QVERIFY(page.find<QLabel>("StaticText119")->alignment() & Qt::AlignRight);
        QVERIFY(page.find<QLabel>("StaticText140")->alignment() & Qt::AlignLeft);
        QCOMPARE(page.find<QGroupBox>("GroupBox78")->title(),
                 QString("Mechanical Energy of a System"));
        // The friction value's row has no unit label.
        for (QLabel* l : page.find<QGroupBox>("GroupBox77")->findChildren<QLabel*>())
            QVERIFY2(l->y() != 288 - 255, qPrintable(l->objectName()));
    }

    void controlsShowOnlyWithTheirPage() {
        EnergyPage page;
        // isVisible() is true only when every ancestor is shown too, so without this call the
        // checks on page 5 would fail.
        page.w->show();
        auto* pages = page.find<QStackedWidget>("PagePanel1");
        pages->setCurrentIndex(5);
        // The list mixes children of the page, such as field150, with children of a group box,
        // such as ef1, so both kinds of parent are checked for hiding with the page.
        for (const char* c :
             {"field150", "StaticText120", "ef1", "StaticText452", "ep1", "PushButton154"})
            QVERIFY2(page.find<QWidget>(c)->isVisible(), c);
        // Typed before leaving the page and read after coming back, to show that a page change
        // hides the fields without resetting them.
        page.set("me1", "typed");
        pages->setCurrentIndex(6);
        for (const char* c :
             {"field150", "StaticText120", "ef1", "StaticText452", "ep1", "PushButton154"})
            QVERIFY2(!page.find<QWidget>(c)->isVisible(), c);
        pages->setCurrentIndex(5);
        QCOMPARE(page.text("me1"), QString("typed"));
    }

    // Matters because fields such as field150 are siblings of the group box whose rectangle covers
    // them: the stacking order alone decides whether they can be seen and clicked. The argument 5
    // is the energy page's index in the stack.
    void buttonsAndFieldsOnTop() { checkControlsOnTop(EnergyPage(), 5); }

    // ---- formula groups ------------------------------------------------------------

    void kinetic_data() {
        // Columns are the fields to fill as "name=text", the button to press, the field to read
        // and the expected texts for the four rounding choices. Fields not named keep their
        // starting text.
        addFormulaColumns();
        // .5 * 2 * 3 * 3 = 9. The old 77 in the result field must be overwritten and have no
        // influence.
        QTest::newRow("calc 9") << QStringList{"field150=2", "field151=3", "static26=77"}
                                << "PushButton45"
                                << "static26" << whole(9);
        QTest::newRow("calc negative velocity")
            << QStringList{"field150=2", "field151=-3"} << "PushButton45"
            << "static26" << whole(9);
        // .5 * 1 * 0.05 * 0.05 = 0.00125. Rounded texts drop the zero before the point and keep
        // one digit after it, hence ".001" and ".0"; the unrounded text keeps its leading zero.
        QTest::newRow("calc tiny") << QStringList{"field150=1", "field151=0.05"} << "PushButton45"
                                   << "static26" << QStringList{".001", ".0", ".0", "0.00125"};
        // Empty fields count as zero, so a product of empty inputs is zero and not an error.
        QTest::newRow("calc all empty") << QStringList{} << "PushButton45"
                                        << "static26" << kZero;
        // 2 * 9 / (3 * 3) = 2. The 99 already in the mass field is the value being solved for and
        // must not enter the sum.
        QTest::newRow("mass, own field ignored")
            << QStringList{"field150=99", "field151=3", "static26=9"} << "RadioButton39"
            << "field150" << whole(2);
        QTest::newRow("mass negative energy")
            << QStringList{"field151=3", "static26=-9"} << "RadioButton39"
            << "field150" << QStringList{"-2.0", "-2.0", "-2.0", "-2"};
        // 2 * 9 / 0: dividing by an empty field is not caught beforehand, and the infinity is
        // written as text.
        QTest::newRow("mass, no velocity") << QStringList{"static26=9"} << "RadioButton39"
                                           << "field150" << kInf;
        // 0 / 0 is not a number, which has its own text, different from the one for infinity.
        QTest::newRow("mass all empty") << QStringList{} << "RadioButton39"
                                        << "field150" << kNan;
        QTest::newRow("velocity") << QStringList{"field150=2", "static26=9"} << "RadioButton40"
                                  << "field151" << whole(3);
        // Both signs cancel before the root is taken: 2 * -9 / -2 = 9, so the velocity is 3. The
        // elastic displacement differs, see its case with both inputs negative.
        QTest::newRow("velocity, both negative")
            << QStringList{"field150=-2", "static26=-9"} << "RadioButton40"
            << "field151" << whole(3);
        // 2 * 9 / -2 = -9 has no real root.
        QTest::newRow("velocity, negative root")
            << QStringList{"field150=-2", "static26=9"} << "RadioButton40"
            << "field151" << kNan;
        QTest::newRow("velocity, no mass") << QStringList{"static26=9"} << "RadioButton40"
                                           << "field151" << kInf;
    }
    void kinetic() { run(); }

    void elastic_data() {
        addFormulaColumns();
        QTest::newRow("calc 1") << QStringList{"elastic1=200", "elastic2=0.1"} << "PushButton47"
                                << "elasticdisplay" << whole(1);
        QTest::newRow("calc all empty") << QStringList{} << "PushButton47"
                                        << "elasticdisplay" << kZero;
        // 0.1 * 0.1 is slightly more than 0.01 in binary, so 2 * 1 / (0.1 * 0.1) lands just under
        // 200. With 15 significant digits the unrounded text still reads 200.
        QTest::newRow("spring 199.99999999999997")
            << QStringList{"elastic1=5", "elastic2=0.1", "elasticdisplay=1"} << "RadioButton7"
            << "elastic1" << whole(200);
        QTest::newRow("spring, no displacement")
            << QStringList{"elasticdisplay=1"} << "RadioButton7"
            << "elastic1" << kInf;
        QTest::newRow("displacement .1")
            << QStringList{"elastic1=200", "elasticdisplay=1"} << "RadioButton8"
            << "elastic2" << QStringList{".1", ".1", ".1", "0.1"};
        // The root of 2 * 2 / 3 is 1.1547. Each rounding starts from that full value: going
        // through 1.155 first would give 1.16 for hundredths, not 1.15.
        QTest::newRow("displacement 1.155")
            << QStringList{"elastic1=3", "elasticdisplay=2"} << "RadioButton8"
            << "elastic2" << QStringList{"1.155", "1.15", "1.2", "1.15470053837925"};
        // The quotient 2 * -2 / -3 is positive, yet the expected text is the one for not a number.
        // Taking a single root of the quotient, as fits the velocity cases, would give 1.155 and
        // break this row.
        QTest::newRow("displacement, both negative")
            << QStringList{"elastic1=-3", "elasticdisplay=-2"} << "RadioButton8"
            << "elastic2" << kNan;
        QTest::newRow("displacement, no spring")
            << QStringList{"elasticdisplay=2"} << "RadioButton8"
            << "elastic2" << kInf;
        QTest::newRow("displacement all empty") << QStringList{} << "RadioButton8"
                                                << "elastic2" << kNan;
    }
    void elastic() { run(); }

    void potential_data() {
        addFormulaColumns();
        // 2 * 9.8 * 10 = 196, with field156 left out on purpose so that the preset supplies 9.8.
        QTest::newRow("calc 196 with the preset g")
            << QStringList{"field155=2", "field157=10"} << "PushButton49"
            << "static27" << whole(196);
        // 0.1 * 9.8 * 0.1 = 0.098, which becomes .1 at both hundredths and tenths: trailing zeros
        // are not padded, so ".10" is not expected.
        QTest::newRow("calc .098") << QStringList{"field155=0.1", "field157=0.1"} << "PushButton49"
                                   << "static27" << QStringList{".098", ".1", ".1", "0.098"};
        QTest::newRow("calc no mass or height") << QStringList{} << "PushButton49"
                                                << "static27" << kZero;
        QTest::newRow("mass") << QStringList{"field157=10", "static27=196"} << "RadioButton41"
                              << "field155" << whole(2);
        // 100 / (2 * 5) = 10 is written over the 9.8. The preset is ordinary text, so later
        // presses on that page would use the 10.
        QTest::newRow("g replaces the preset")
            << QStringList{"field155=2", "field157=5", "static27=100"} << "RadioButton42"
            << "field156" << whole(10);
        QTest::newRow("height") << QStringList{"field155=1", "static27=49"} << "RadioButton43"
                                << "field157" << whole(5);
        QTest::newRow("height, no mass") << QStringList{"static27=49"} << "RadioButton43"
                                         << "field157" << kInf;
        // The preset does not help here: 0 / (9.8 * 0) is still zero over zero.
        QTest::newRow("mass all empty but g") << QStringList{} << "RadioButton41"
                                              << "field155" << kNan;
    }
    void potential() { run(); }

    void power_data() {
        addFormulaColumns();
        QTest::newRow("calc 5") << QStringList{"mainpower1=100", "mainpower2=20"} << "PushButton51"
                                << "mainpowerdisplay" << whole(5);
        QTest::newRow("calc 1/3") << QStringList{"mainpower1=1", "mainpower2=3"} << "PushButton51"
                                  << "mainpowerdisplay"
                                  << QStringList{".333", ".33", ".3", "0.333333333333333"};
        // -10 / 4 = -2.5 needs one decimal, so the text is the same under all four rounding
        // choices.
        QTest::newRow("calc negative")
            << QStringList{"mainpower1=-10", "mainpower2=4"} << "PushButton51"
            << "mainpowerdisplay" << same("-2.5");
        QTest::newRow("calc no time") << QStringList{"mainpower1=100"} << "PushButton51"
                                      << "mainpowerdisplay" << kInf;
        QTest::newRow("calc all empty") << QStringList{} << "PushButton51"
                                        << "mainpowerdisplay" << kNan;
        // 75 * 4 = 300. The word in the target field is replaced and does not disturb the result.
        QTest::newRow("work") << QStringList{"mainpower1=old", "mainpower2=4",
                                             "mainpowerdisplay=75"}
                              << "RadioButton82"
                              << "mainpower1" << whole(300);
        QTest::newRow("time") << QStringList{"mainpower1=500", "mainpowerdisplay=150"}
                              << "RadioButton83"
                              << "mainpower2" << kTenThirds;
        QTest::newRow("time, no power") << QStringList{"mainpower1=500"} << "RadioButton83"
                                        << "mainpower2" << kInf;
    }
    void power() { run(); }

    void friction_data() {
        addFormulaColumns();
        // 2.5 * 2 = 5. The letter in the result field is never used as input.
        QTest::newRow("calc 5") << QStringList{"ef1=2.5", "ef2=2", "efdisplay=x"} << "PushButton147"
                                << "efdisplay" << whole(5);
        QTest::newRow("calc all empty") << QStringList{} << "PushButton147"
                                        << "efdisplay" << kZero;
        QTest::newRow("f 10/3") << QStringList{"ef2=3", "efdisplay=10"} << "RadioButton206"
                                << "ef1" << kTenThirds;
        QTest::newRow("f .5") << QStringList{"ef2=0.5", "efdisplay=0.25"} << "RadioButton206"
                              << "ef1" << QStringList{".5", ".5", ".5", "0.5"};
        QTest::newRow("f, no distance") << QStringList{"efdisplay=10"} << "RadioButton206"
                                        << "ef1" << kInf;
        QTest::newRow("f all empty") << QStringList{} << "RadioButton206"
                                     << "ef1" << kNan;
        QTest::newRow("distance negative")
            << QStringList{"ef1=4", "efdisplay=-10"} << "RadioButton208"
            << "ef2" << same("-2.5");
    }
    void friction() { run(); }

    void photon_data() {
        addFormulaColumns();
        // 6.625e-34 * 5e14 = 3.3125e-19. Any decimal rounding reduces it to zero, so only the
        // unrounded choice shows a useful value, in exponent form.
        QTest::newRow("calc with the preset h")
            << QStringList{"ep2=5e14"} << "PushButton149"
            << "epdisplay" << QStringList{".0", ".0", ".0", "3.3125e-19"};
        QTest::newRow("h replaces the preset")
            << QStringList{"ep2=5e14", "epdisplay=3.3125e-19"} << "RadioButton215"
            << "ep1" << QStringList{".0", ".0", ".0", "6.625e-34"};
        // The preset constant divides the same number, giving exactly 1; the field must therefore
        // hold 6.625e-34 with its exponent read correctly.
        QTest::newRow("f") << QStringList{"epdisplay=6.625e-34"} << "RadioButton217"
                           << "ep2" << whole(1);
        // "ep1=" clears the preset. Leaving the entry out would keep 6.625e-34 and give a finite
        // frequency.
        QTest::newRow("f, h empty") << QStringList{"ep1=", "epdisplay=1"} << "RadioButton217"
                                    << "ep2" << kInf;
    }
    void photon() { run(); }

    void mechanical_data() {
        addFormulaColumns();
        // The first two fields together equal the third plus the result: 50 + 30 - 20 = 60.
        QTest::newRow("calc 60") << QStringList{"me1=50", "me2=30", "me3=20", "medisplay=abc"}
                                 << "PushButton151"
                                 << "medisplay" << whole(60);
        QTest::newRow("calc all empty") << QStringList{} << "PushButton151"
                                        << "medisplay" << kZero;
        // 0 + 10 - 4 = 6: the empty me3 counts as zero and the old 99 in me1 is ignored.
        QTest::newRow("Ki") << QStringList{"me1=99", "me2=4", "medisplay=10"} << "RadioButton209"
                            << "me1" << whole(6);
        QTest::newRow("Ui") << QStringList{"me1=5", "me3=12", "medisplay=3"} << "RadioButton211"
                            << "me2" << whole(10);
        // 10 + 0 - 25 = -15. Negative energies are written as they come out, without being limited
        // to zero.
        QTest::newRow("Kf negative") << QStringList{"me1=10", "medisplay=25"} << "RadioButton210"
                                     << "me3" << QStringList{"-15.0", "-15.0", "-15.0", "-15"};
    }
    void mechanical() { run(); }

    void total_data() {
        addFormulaColumns();
        QTest::newRow("calc .5") << QStringList{"et1=0.25", "et2=0.25"} << "PushButton153"
                                 << "etdisplay" << QStringList{".5", ".5", ".5", "0.5"};
        // 1.23456 + 2 = 3.23456 rounds differently at each step, so a mix-up between two rounding
        // choices would show.
        QTest::newRow("calc 3.23456")
            << QStringList{"et1=1.23456", "et2=2"} << "PushButton153"
            << "etdisplay" << QStringList{"3.235", "3.23", "3.2", "3.23456"};
        QTest::newRow("calc all empty") << QStringList{} << "PushButton153"
                                        << "etdisplay" << kZero;
        // 1 - 1.5 = -0.5. The dropped leading zero applies after a minus sign as well, giving
        // "-.5".
        QTest::newRow("U") << QStringList{"et2=1.5", "etdisplay=1"} << "RadioButton212"
                           << "et1" << QStringList{"-.5", "-.5", "-.5", "-0.5"};
        QTest::newRow("K") << QStringList{"et1=40", "etdisplay=100"} << "RadioButton214"
                           << "et2" << whole(60);
    }
    void total() { run(); }

    // With no rounding choice nothing is written, and solve-for buttons still end
    // unselected, also after writing nothing at all.
    void noRoundingChoiceWritesNothing_data() {
        QTest::addColumn<QString>("control");
        for (const char* c : {"PushButton45", "RadioButton39", "RadioButton8", "PushButton49",
                              "RadioButton42", "RadioButton83", "RadioButton206", "RadioButton215",
                              "PushButton151", "RadioButton210", "RadioButton214"})
            QTest::newRow(c) << c;
    }
    void noRoundingChoiceWritesNothing() {
        QFETCH(QString, control);
        // Overrides the Thousandths set by init(); it has to come before the press, which is when
        // the choice counts.
        gPrecision = kit::Precision::Unset;
        EnergyPage page;
        // Filling every field, presets included, means that a field wrongly cleared would be
        // noticed as well as one wrongly written.
        for (const QString& f : kPageFields)
            page.set(f, "7");
        const auto before = page.fields();
        page.press(control);
        QCOMPARE(page.fields(), before);
        // The cast gives null for the calculate buttons, so the selection check applies only to
        // solve-for buttons.
        if (auto* radio = qobject_cast<QRadioButton*>(page.find<QAbstractButton>(control)))
            QVERIFY(!radio->isChecked());
    }

    // A solve-for press reads the result as "Calculate" wrote it, rounded.
    void solveReadsTheRoundedResult() {
        EnergyPage page;
        page.setAll({"field150=1", "field151=0.05"});
        // The energy 0.00125 is written as .001, and only that text remains for the next press.
        page.press("PushButton45");
        QCOMPARE(page.text("static26"), QString(".001"));
        page.press("RadioButton40");
        // The root of 2 * .001 / 1 is 0.0447, hence .045. Had the unrounded 0.00125 been
        // remembered, the result would be the original 0.05.
        QCOMPARE(page.text("field151"), QString(".045"));
    }

    // ---- the formula panel ---------------------------------------------------------

    void views_data() {
        addViewColumns();
        // The result is shown with two decimals and the inputs with one, independently of how the
        // fields are written.
        QTest::newRow("kinetic") << QStringList{"field150=2", "field151=3", "static26=9.0"}
                                 << "PushButton46"
                                 << "9.00 J = .5(2.0 kg)(3.0 m/s2)";
        // This view copies the result field and does not calculate: the empty field shows as 0.00
        // although the inputs would give 9.
        QTest::newRow("kinetic before calculate")
            << QStringList{"field150=2", "field151=3"} << "PushButton46"
            << "0.00 J = .5(2.0 kg)(3.0 m/s2)";
        // "12abc" counts as 12 and "abc" as 0, so bad text yields a number and no error message.
        QTest::newRow("kinetic, text read by its leading number")
            << QStringList{"field150=12abc", "field151=abc", "static26=9.0"} << "PushButton46"
            << "9.00 J = .5(12.0 kg)(0.0 m/s2)";
        QTest::newRow("elastic") << QStringList{"elastic1=100", "elastic2=0.1",
                                                "elasticdisplay=0.5"}
                                 << "PushButton48"
                                 << "0.50 J = .5(100.0 N/m)(0.1 m2)";
        // The double space, the superscript and the carriage return are part of the expected text,
        // which is compared exactly.
        QTest::newRow("potential")
            << QStringList{"field155=2", "field157=10", "static27=196.0"} << "PushButton50"
            << "196.00 J =  (2.0 kg)(9.8 m/s²) *\r10.0 m";
        // The power view alone uses exponent form: 375 becomes 3.75e+2 and 2.5 becomes 2.5e+0.
        QTest::newRow("power") << QStringList{"mainpower1=375", "mainpower2=2.5",
                                              "mainpowerdisplay=150.0"}
                               << "PushButton52"
                               << "1.5e+2 W = \r ( 3.75e+2J )/(2.5e+0s)";
        // In this exponent form a zero has no digits before or after the point, leaving ".e+0".
        QTest::newRow("power, all empty") << QStringList{} << "PushButton52"
                                          << ".e+0 W = \r ( .e+0J )/(.e+0s)";
        // Unlike the kinetic view, this one multiplies the inputs itself: 2.5 * 2 = 5.0, and the
        // 99 in the result field is ignored.
        QTest::newRow("friction computes its result")
            << QStringList{"ef1=2.5", "ef2=2", "efdisplay=99"} << "PushButton148"
            << "5.0 J = (2.5)(2.0 m)";
        QTest::newRow("friction negative") << QStringList{"ef1=-2", "ef2=3"} << "PushButton148"
                                           << "-6.0 J = (-2.0)(3.0 m)";
        // The constant is far below one decimal and shows as 0.0, as does the product with 600.
        QTest::newRow("photon, h shown as 0.0") << QStringList{"ep2=600"} << "PushButton150"
                                                << "0.0 J =  (0.0 Js)(600.0 Hz)";
        // Shows the balance 10 + 5 = 12 + 3, with the result field as the last term and its value
        // read from the field.
        QTest::newRow("mechanical, Uf last")
            << QStringList{"me1=10", "me2=5", "me3=12", "medisplay=3.0"} << "PushButton152"
            << "10.0 J +  5.0J =12.0 J + 3.0 J";
        QTest::newRow("total computes its result")
            << QStringList{"et1=7", "et2=3", "etdisplay=99"} << "PushButton154"
            << "10.0 J = 7.0J +3.0 J";
        // The sum is taken before rounding: 3.333 + 1 = 4.333 is shown as 4.3.
        QTest::newRow("total unrounded inputs")
            << QStringList{"et1=3.333", "et2=1"} << "PushButton154"
            << "4.3 J = 3.3J +1.0 J";
    }
    // Same pattern as run(), with the row's last column compared against the formula panel instead
    // of a page field.
    void views() { runViewCase(sets::one::buildEnergyPage, kPageFields); }

    // One row for each "?" button. The numbers run from 23 to 30 in page order and continue the
    // sequence that Next Formula and Previous Formula step through, so renumbering one formula
    // affects that walk.
    void viewTitles_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("number");
        QTest::newRow("23") << "PushButton46"
                            << "kineticenergy1"
                            << "Finding Kinetic Energy"
                            << "When an object is in motion it has kinetic energy, the greater the "
                               "velocity and mass the greater the kinetic energy."
                            << 23;
        QTest::newRow("24") << "PushButton48"
                            << "elasticpotentialenergy1"
                            << "Elastic Potential Energy"
                            << "Every spring can be measured in newton-meters, the greater the "
                               "spring constant and compression the greater the potential energy "
                               "stored in the spring."
                            << 24;
        QTest::newRow("25") << "PushButton50"
                            << "potentialenergy1"
                            << "Finding Gravitational Potential Energy"
                            << "An object with height has a potential energy, the greater the "
                               "height and mass the greater the potential energy stored. This is "
                               "only valid near the surface of the earth, but not far up in space."
                            << 25;
        QTest::newRow("26") << "PushButton52"
                            << "power4"
                            << "Power"
                            << "Power is the work/energy done over a time interval." << 26;
        QTest::newRow("27") << "PushButton148"
                            << "energylost1"
                            << "Energy Lost to Friction"
                            << "The amount of energy in joules lost to friction over a given "
                               "distance interval."
                            << 27;
        QTest::newRow("28") << "PushButton150"
                            << "energyofaphoton1"
                            << "Energy of a Photon"
                            << "The energy of a photon depends entirely on the frequency. This "
                               "equation details a linear relationshion, a greater frequency leads "
                               "to a greater energy. For example, the frequency of blue light is "
                               "much greater than red light and would have a greater energy."
                            << 28;
        QTest::newRow("29") << "PushButton152"
                            << "energyofthesystem1"
                            << "Mechanical Energy of a System"
                            << "This equation states that the initial potential and initial "
                               "kinetic energies must equal the final potential and kinetic "
                               "energies."
                            << 29;
        QTest::newRow("30") << "PushButton154"
                            << "totalenergy1"
                            << "Total Energy"
                            << "This simple equation states that the total energy contained within "
                               "a system, a constant, is simply the sum of the kinetic and "
                               "potential energy."
                            << 30;
    }
    void viewTitles() {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(int, number);
        EnergyPage page;
        page.press(button);
        QCOMPARE(page.backdrop(), picture);
        // The name alone could match while the picture is missing, so the image itself must load
        // too.
        QVERIFY(!kit::picture(picture).isNull());
        QCOMPARE(page.text("formulanamedisplay"), title);
        QCOMPARE(page.text("formuladescription"), description);
        // The window property keeps the number of the formula last shown; the stepping buttons
        // start from it.
        QCOMPARE(page.w->property("abcdefg").toInt(), number);
    }

    // The numerical form is a snapshot: a later "Calculate" does not refresh it.
    void viewIsASnapshot() {
        EnergyPage page;
        page.setAll({"field150=2", "field151=3"});
        // Pressed before "Calculate", so the panel takes the still empty result as 0.00. Swapping
        // these two presses would remove what the test checks.
        page.press("PushButton46");
        page.press("PushButton45");
        QCOMPARE(page.text("numericaldiscription"), QString("0.00 J = .5(2.0 kg)(3.0 m/s2)"));
        page.set("field151", "4");
        page.press("PushButton46");
        // A new press rereads the fields but not the formula: the result is still the 9 worked out
        // for velocity 3, shown beside the new 4.0, and not the 16 a fresh calculation would give.
        QCOMPARE(page.text("numericaldiscription"), QString("9.00 J = .5(2.0 kg)(4.0 m/s2)"));
    }
};

// Supplies the program's entry point for this class. The include after it is needed because the
// Q_OBJECT class is declared in a source file, so its generated code must be compiled here.
KELVARA_TEST_MAIN(TestEnergy)
#include "tst_energy.moc"
