// Set Two's waves page on the stand-in set window: the form, every solve-for and
// "Calculate" button under each rounding choice, the motion group's mode menu and
// the messages it asks for, and the formula panel that the "?" buttons fill.

#include <QComboBox>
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

// The object name of the page. Tests compare it with a control's parent, and the helpers use it to
// tell this page's controls from the rest of the window.
const QString kWavesPage = kit::page("PagePanel1", 0);

// The name of the picture on the formula panel's canvas, so that a test can tell which formula is
// showing without comparing pixels.
QString backdrop(const QObject* w) {
    return kit::find<kit::Canvas>(w, "Canvas1")->backdropName();
}

// Omega is 2π * f when f is not zero, otherwise 2π / T. With f=2 and T=10 the frequency wins: 2 *
// 6.2831853 = 12.5663706. A negative f still counts as given. With both fields empty it is 2π / 0.
// The way back is f = omega / 2π and T = 2π / omega. The texts stand for three, two and one
// decimal places and for no rounding; the rounded ones drop a leading zero (".5"), the unrounded
// one keeps it ("0.5").
std::vector<pagecases::Case> findingOmegaCases() {
    return {
        {"omega from f",
         "PushButton1000",
         {"finomega1=2", "finomega2=10"},
         "finomegadisplay",
         {"12.566", "12.57", "12.6", "12.5663706"}},
        {"omega from T",
         "PushButton1000",
         {"finomega2=0.5"},
         "finomegadisplay",
         {"12.566", "12.57", "12.6", "12.5663706"}},
        {"omega from negative f",
         "PushButton1000",
         {"finomega1=-1", "finomega2=4"},
         "finomegadisplay",
         {"-6.283", "-6.28", "-6.3", "-6.2831853"}},
        {"omega of empty fields",
         "PushButton1000",
         {},
         "finomegadisplay",
         {"INF", "INF", "INF", "INF"}},
        {"frequency",
         "RadioButton64",
         {"finomega1=9", "finomegadisplay=6.2831853"},
         "finomega1",
         {"1.0", "1.0", "1.0", "1"}},
        {"frequency of pi",
         "RadioButton64",
         {"finomegadisplay=3.14159265"},
         "finomega1",
         {".5", ".5", ".5", "0.5"}},
        {"period",
         "RadioButton185",
         {"finomegadisplay=12.5663706"},
         "finomega2",
         {".5", ".5", ".5", "0.5"}},
        {"period without omega",
         "RadioButton185",
         {"finomega1=2"},
         "finomega2",
         {"INF", "INF", "INF", "INF"}},
    };
}

// Chooses between two formulas. With a usable k and m it is the spring, sqrt(10 / 1) = 3.162, and
// the length 7 is ignored. With m empty or k negative it is the pendulum, sqrt(9.8 / 2.45) = 2,
// and a negative length gives the root of a negative number. Backwards, k = omega² * m = 4 * 0.5,
// m = k / omega² = 8 / 4 and L = 9.8 / omega² = 9.8 / 4 = 2.45, which one decimal place turns into
// 2.5.
std::vector<pagecases::Case> springPendulumCases() {
    return {
        {"spring",
         "PushButton1001",
         {"ompen1=10", "ompen2=1", "ompen3=7"},
         "ompendisplay",
         {"3.162", "3.16", "3.2", "3.16227766016838"}},
        {"pendulum when m is empty",
         "PushButton1001",
         {"ompen1=10", "ompen3=2.45"},
         "ompendisplay",
         {"2.0", "2.0", "2.0", "2"}},
        {"pendulum when k is negative",
         "PushButton1001",
         {"ompen1=-4", "ompen2=1", "ompen3=2.45"},
         "ompendisplay",
         {"2.0", "2.0", "2.0", "2"}},
        {"pendulum of empty fields",
         "PushButton1001",
         {},
         "ompendisplay",
         {"INF", "INF", "INF", "INF"}},
        {"pendulum of negative length",
         "PushButton1001",
         {"ompen3=-2"},
         "ompendisplay",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"spring constant",
         "RadioButton189",
         {"ompen2=0.5", "ompendisplay=2"},
         "ompen1",
         {"2.0", "2.0", "2.0", "2"}},
        {"mass",
         "RadioButton193",
         {"ompen1=8", "ompendisplay=2"},
         "ompen2",
         {"2.0", "2.0", "2.0", "2"}},
        {"mass without omega",
         "RadioButton193",
         {"ompendisplay=0"},
         "ompen2",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"length",
         "RadioButton192",
         {"ompen1=3", "ompendisplay=2"},
         "ompen3",
         {"2.45", "2.45", "2.5", "2.45"}},
        {"length without omega", "RadioButton192", {}, "ompen3", {"INF", "INF", "INF", "INF"}},
    };
}

// Velocity is frequency times wavelength, 440 * 0.78 = 343.2, and the other two are the quotients
// 320 / 0.5 = 640 and 1 / 3. Zero is written ".0" with rounding and "0" without. Dividing by an
// empty field gives INF or -INF by the sign of the velocity, and with nothing typed at all it is
// 0/0.
std::vector<pagecases::Case> waveVelocityCases() {
    return {
        {"velocity",
         "PushButton1003",
         {"vwave1=440", "vwave2=0.78"},
         "vwavedisplay",
         {"343.2", "343.2", "343.2", "343.2"}},
        {"velocity of empty fields", "PushButton1003", {}, "vwavedisplay", {".0", ".0", ".0", "0"}},
        {"frequency",
         "RadioButton25",
         {"vwave2=0.5", "vwavedisplay=320"},
         "vwave1",
         {"640.0", "640.0", "640.0", "640"}},
        {"frequency without wavelength",
         "RadioButton25",
         {"vwavedisplay=320"},
         "vwave1",
         {"INF", "INF", "INF", "INF"}},
        {"frequency of nothing",
         "RadioButton25",
         {},
         "vwave1",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"wavelength",
         "RadioButton26",
         {"vwave1=3", "vwavedisplay=1"},
         "vwave2",
         {".333", ".33", ".3", "0.333333333333333"}},
        {"wavelength without frequency",
         "RadioButton26",
         {"vwavedisplay=-1"},
         "vwave2",
         {"-INF", "-INF", "-INF", "-INF"}},
    };
}

// Energy is k * A² / 2: 3 * 4 / 2 = 6, and the square makes the amplitude's sign disappear.
// Backwards, k = 2E / A² = 12 / 4 = 3 and A = sqrt(2E / k) = sqrt(12 / 3) = 2, so a typed -2 comes
// back as 2. A negative energy under the root gives NAN(000), while a missing k gives the root of
// infinity, INF.
std::vector<pagecases::Case> totalEnergyCases() {
    return {
        {"energy",
         "PushButton1004",
         {"totalenergy1=3", "totalenergy2=2"},
         "totalenergydisplay",
         {"6.0", "6.0", "6.0", "6"}},
        {"energy of negative amplitude",
         "PushButton1004",
         {"totalenergy1=3", "totalenergy2=-2"},
         "totalenergydisplay",
         {"6.0", "6.0", "6.0", "6"}},
        {"energy of empty fields",
         "PushButton1004",
         {},
         "totalenergydisplay",
         {".0", ".0", ".0", "0"}},
        {"spring constant",
         "RadioButton27",
         {"totalenergy2=2", "totalenergydisplay=6"},
         "totalenergy1",
         {"3.0", "3.0", "3.0", "3"}},
        {"spring constant without amplitude",
         "RadioButton27",
         {"totalenergydisplay=6"},
         "totalenergy1",
         {"INF", "INF", "INF", "INF"}},
        {"spring constant of nothing",
         "RadioButton27",
         {},
         "totalenergy1",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"amplitude",
         "RadioButton28",
         {"totalenergy1=3", "totalenergydisplay=6"},
         "totalenergy2",
         {"2.0", "2.0", "2.0", "2"}},
        {"amplitude of negative energy",
         "RadioButton28",
         {"totalenergy1=3", "totalenergydisplay=-6"},
         "totalenergy2",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"amplitude without spring",
         "RadioButton28",
         {"totalenergydisplay=6"},
         "totalenergy2",
         {"INF", "INF", "INF", "INF"}},
        {"amplitude of zero over zero",
         "RadioButton28",
         {},
         "totalenergy2",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
    };
}

// The wave number is 2π / wavelength, 6.2831853 / 2 = 3.14159265, and the wavelength is found the
// same way in reverse. The unrounded 1.99999999968169 is intended: times 3.14159265 it gives about
// 6.283185299, slightly less than the value the other button uses. Changing either constant breaks
// this row and waveNumberRoundTrip.
std::vector<pagecases::Case> waveNumberCases() {
    return {
        {"wave number",
         "PushButton1005",
         {"wavenumber1=2"},
         "wavenumberdisplay",
         {"3.142", "3.14", "3.1", "3.14159265"}},
        {"wave number without wavelength",
         "PushButton1005",
         {},
         "wavenumberdisplay",
         {"INF", "INF", "INF", "INF"}},
        {"wavelength",
         "RadioButton29",
         {"wavenumberdisplay=3.14159265"},
         "wavenumber1",
         {"2.0", "2.0", "2.0", "1.99999999968169"}},
        {"wavelength without wave number",
         "RadioButton29",
         {},
         "wavenumber1",
         {"INF", "INF", "INF", "INF"}},
    };
}

// y = A * sin(k*x + omega*t). With 0.5*1 + 0.25*2 = 1 and A = 2, y is 1.683. The solvers first
// take asin(y / A), then subtract the other term and divide: x = (1 - 0.5) / 0.5 = 1. The arcsine
// knows just the principal value, so 0.909, which is also about sin(2), gives 1.141 and not 2. A
// quotient beyond 1, an infinite one included, has no arcsine and gives NAN(000).
std::vector<pagecases::Case> waveFunctionCases() {
    return {
        {"y",
         "PushButton1006",
         {"function1=2", "function2=0.5", "function3=1", "function4=0.25", "function5=2"},
         "function6",
         {"1.683", "1.68", "1.7", "1.68294196961579"}},
        {"y of empty fields", "PushButton1006", {}, "function6", {".0", ".0", ".0", "0"}},
        {"amplitude",
         "RadioButton30",
         {"function2=0.5", "function3=1", "function4=0.25", "function5=2",
          "function6=1.682941969615793"},
         "function1",
         {"2.0", "2.0", "2.0", "2"}},
        {"amplitude of nothing",
         "RadioButton30",
         {},
         "function1",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"amplitude at phase 0",
         "RadioButton30",
         {"function6=1"},
         "function1",
         {"INF", "INF", "INF", "INF"}},
        {"k principal value",
         "RadioButton31",
         {"function1=1", "function3=1", "function6=0.909"},
         "function2",
         {"1.141", "1.14", "1.1", "1.14087849468342"}},
        {"k without x",
         "RadioButton31",
         {"function1=1", "function6=1"},
         "function2",
         {"INF", "INF", "INF", "INF"}},
        {"k beyond the amplitude",
         "RadioButton31",
         {"function1=1", "function3=1", "function6=2"},
         "function2",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"x",
         "RadioButton32",
         {"function1=2", "function2=0.5", "function4=0.25", "function5=2",
          "function6=1.682941969615793"},
         "function3",
         {"1.0", "1.0", "1.0", "1"}},
        {"x without amplitude",
         "RadioButton32",
         {"function2=1", "function6=1"},
         "function3",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"omega",
         "RadioButton33",
         {"function1=2", "function2=0.5", "function3=1", "function5=2",
          "function6=1.682941969615793"},
         "function4",
         {".25", ".25", ".3", "0.25"}},
        {"omega without time",
         "RadioButton33",
         {"function1=2", "function6=1"},
         "function4",
         {"INF", "INF", "INF", "INF"}},
        {"t",
         "RadioButton34",
         {"function1=2", "function2=0.5", "function3=1", "function4=0.25",
          "function6=1.682941969615793"},
         "function5",
         {"2.0", "2.0", "2.0", "2"}},
        {"t at the crest",
         "RadioButton34",
         {"function1=2", "function4=2", "function6=2"},
         "function5",
         {".785", ".79", ".8", "0.785398163397448"}},
    };
}
// Like pagecases::Case, but with the motion group's mode, because the same button solves a
// different equation in each mode.
struct MotionCase {
    const char* tag;
    // Row of pvapopupmenu: 1 is position, 2 velocity, 3 acceleration. motion() picks it before the
    // inputs are typed.
    int mode;
    const char* button;
    QStringList inputs;
    // Name of the field that receives the result. A value typed into it beforehand must be
    // overwritten, as with pva1=9 in the cases that solve for A.
    const char* target;
    // One text per entry of pagecases::kRoundings, in that order; motion_data pairs the two by
    // index.
    std::array<const char*, 4> texts;
};

// With angle = omega*t + delta the equations are x = A cos(angle), v = -omega A sin(angle) and a =
// -omega² A cos(angle).
std::vector<MotionCase> motionCases() {
    // For A=2, omega=3, t=0.2 and delta=0.4 the angle is 1, so x = 2 * 0.5403 = 1.081, v = -6 *
    // 0.8415 = -5.049 and a = -18 * 0.5403 = -9.725. Most solvers recover the angle by an inverse
    // function: t = (1 - 0.4) / 3. From the acceleration it comes out about 3.59e-9 short, just
    // what 3.14159265 lacks to π. On the branch cases the true angle is 1.7, but the arcsine gives
    // π - 1.7 = 1.4416, hence t = 0.414 where 0.5 was used.
    return {
        {"x",
         1,
         "PushButton1002",
         {"pva1=2", "pva2=3", "pva3=0.2", "pva4=0.4"},
         "pvadisplay",
         {"1.081", "1.08", "1.1", "1.08060461173628"}},
        {"v",
         2,
         "PushButton1002",
         {"pva1=2", "pva2=3", "pva3=0.2", "pva4=0.4"},
         "pvadisplay",
         {"-5.049", "-5.05", "-5.0", "-5.04882590884738"}},
        {"a",
         3,
         "PushButton1002",
         {"pva1=2", "pva2=3", "pva3=0.2", "pva4=0.4"},
         "pvadisplay",
         {"-9.725", "-9.73", "-9.7", "-9.72544150562652"}},
        {"A from the position",
         1,
         "RadioButton195",
         {"pva1=9", "pva2=3", "pva3=0.2", "pva4=0.4", "pvadisplay=1.0806046117362795"},
         "pva1",
         {"2.0", "2.0", "2.0", "2"}},
        {"t from the position",
         1,
         "RadioButton213",
         {"pva1=2", "pva2=3", "pva4=0.4", "pvadisplay=1.0806046117362795"},
         "pva3",
         {".2", ".2", ".2", "0.2"}},
        {"delta from the position",
         1,
         "RadioButton216",
         {"pva1=2", "pva2=3", "pva3=0.2", "pvadisplay=1.0806046117362795"},
         "pva4",
         {".4", ".4", ".4", "0.4"}},
        {"A from the velocity",
         2,
         "RadioButton195",
         {"pva1=9", "pva2=3", "pva3=0.2", "pva4=0.4", "pvadisplay=-5.048825908847379"},
         "pva1",
         {"2.0", "2.0", "2.0", "2"}},
        {"t from the velocity",
         2,
         "RadioButton213",
         {"pva1=2", "pva2=3", "pva4=0.4", "pvadisplay=-5.048825908847379"},
         "pva3",
         {".2", ".2", ".2", "0.2"}},
        {"delta from the velocity",
         2,
         "RadioButton216",
         {"pva1=2", "pva2=3", "pva3=0.2", "pvadisplay=-5.048825908847379"},
         "pva4",
         {".4", ".4", ".4", "0.4"}},
        {"A from the acceleration",
         3,
         "RadioButton195",
         {"pva1=9", "pva2=3", "pva3=0.2", "pva4=0.4", "pvadisplay=-9.725441505626517"},
         "pva1",
         {"2.0", "2.0", "2.0", "2"}},
        {"t from the acceleration",
         3,
         "RadioButton213",
         {"pva1=2", "pva2=3", "pva4=0.4", "pvadisplay=-9.725441505626517"},
         "pva3",
         {".2", ".2", ".2", "0.199999998803402"}},
        {"delta from the acceleration",
         3,
         "RadioButton216",
         {"pva1=2", "pva2=3", "pva3=0.2", "pvadisplay=-9.725441505626517"},
         "pva4",
         {".4", ".4", ".4", "0.399999996410207"}},
        {"omega from the position",
         1,
         "RadioButton207",
         {"pva1=2", "pva3=0.2", "pva4=0.4", "pvadisplay=1.0806046117362795"},
         "pva2",
         {"3.0", "3.0", "3.0", "3"}},
        {"t on the arcsine's branch",
         2,
         "RadioButton213",
         {"pva1=2", "pva2=3", "pva4=0.2", "pvadisplay=-5.949988862714811"},
         "pva3",
         {".414", ".41", ".4", "0.413864217863264"}},
        {"delta on the arcsine's branch",
         2,
         "RadioButton216",
         {"pva1=2", "pva2=3", "pva3=0.5", "pvadisplay=-5.949988862714811"},
         "pva4",
         {"-.058", "-.06", "-.1", "-0.0584073464102079"}},
        {"A from v on the branch",
         2,
         "RadioButton195",
         {"pva2=3", "pva3=0.5", "pva4=0.2", "pvadisplay=-5.949988862714811"},
         "pva1",
         {"2.0", "2.0", "2.0", "2"}},
        {"quarter period",
         1,
         "RadioButton213",
         {"pva1=2", "pva2=2", "pva4=0", "pvadisplay=0"},
         "pva3",
         {".785", ".79", ".8", "0.785398163397448"}},
        {"omega at time 0",
         1,
         "RadioButton207",
         {"pva1=2", "pva4=0.4", "pvadisplay=1"},
         "pva2",
         {"INF", "INF", "INF", "INF"}},
        {"omega beyond the amplitude",
         1,
         "RadioButton207",
         {"pva1=2", "pva3=1", "pvadisplay=3"},
         "pva2",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"t beyond the amplitude",
         1,
         "RadioButton213",
         {"pva1=2", "pva2=1", "pvadisplay=-3"},
         "pva3",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"}},
        {"A at phase 0",
         2,
         "RadioButton195",
         {"pva2=3", "pvadisplay=1"},
         "pva1",
         {"-INF", "-INF", "-INF", "-INF"}},
    };
}

}  // namespace

// Every test slot works on a window and page of its own, made in init and deleted in cleanup. Most
// groups of controls share one pattern: a list of cases above, a _data slot that unrolls it by
// rounding choice and a slot that lets runCase type, press and compare.
class TestWaves : public QObject {
    Q_OBJECT
    kit::Window* host = nullptr;

    // Goes through the menu itself, so the page's own reaction runs and relabels the result row.
    // Choosing the row that is already current does nothing.
    void chooseMode(int row) { kit::find<QComboBox>(host, "pvapopupmenu")->setCurrentIndex(row); }

  private slots:
    // The old messages are dropped before the page is built, not afterwards, so this clearing does
    // not remove anything the build itself might show.
    void init() {
        pagecases::setRounding("checkthousands");
        kelvaratest::clearRecorded();
        host = kelvaratest::makeSetHost();
        sets::two::buildWavesPage(host);
    }
    // The window owns the page and its controls, so one delete removes them; the pointer is reset
    // so that no stale one is left between rows.
    void cleanup() {
        delete host;
        host = nullptr;
    }
    // The rounding choice is not part of the window, and several tests end with another one, so it
    // is put back at the end.
    void cleanupTestCase() {
        pagecases::setRounding("checkthousands");
        kit::closeAllWindows();
    }

    // -----------------------------------------------------------------------------
    // The form

    void startsWithEmptyFields() {
        // The six bold result fields. pvadisplay is missing although it shows a result: it is not
        // bold, has a grey of its own and carries no tip.
        const QStringList bold{"finomegadisplay",    "ompendisplay",      "vwavedisplay",
                               "totalenergydisplay", "wavenumberdisplay", "function6"};
        // Fixes the size of the list, so that a field dropped from wavesFields() cannot slip
        // through the loop below unchecked.
        QCOMPARE(sets::two::wavesFields().size(), 26);
        for (const QString& name : sets::two::wavesFields()) {
            // findChild gives null for an unknown name, and the next line then reports which name
            // it was.
            auto* f = host->findChild<QLineEdit*>(name);
            QVERIFY2(f, qPrintable(name));
            QCOMPARE(f->parentWidget()->objectName(), kWavesPage);
            QVERIFY(f->text().isEmpty());
            QVERIFY(!f->isReadOnly());
            QCOMPARE(f->font().pixelSize(), 12);
            // This one flag decides three expectations below: bold font, the darker grey and the
            // result tip.
            const bool result = bold.contains(name);
            QCOMPARE(f->font().bold(), result);
            // Three backgrounds: e5 for the bold results, e6 for pvadisplay and white for the
            // plain inputs. The two greys are close enough to be mistaken for each other on
            // screen.
            const QColor back = result                 ? QColor("#e5e5e5")
                                : name == "pvadisplay" ? QColor("#e6e6e6")
                                                       : QColor("#ffffff");
            QCOMPARE(f->palette().color(QPalette::Base), back);
            QCOMPARE(f->toolTip(),
                     result ? QString("This is the formula's result field") : QString());
        }
        // The fields of the wave function are cramped and of unequal size, so two of them are
        // fixed next to one of the usual size.
        QCOMPARE(kit::find<QLineEdit>(host, "function1")->size(), QSize(45, 22));
        QCOMPARE(kit::find<QLineEdit>(host, "function2")->size(), QSize(29, 21));
        QCOMPARE(kit::find<QLineEdit>(host, "ompen3")->size(), QSize(80, 22));

        auto* menu = kit::find<QComboBox>(host, "pvapopupmenu");
        QCOMPARE(menu->count(), 4);
        QCOMPARE(menu->currentIndex(), 0);
        QCOMPARE(menu->itemText(0), QString("Select"));
        QCOMPARE(menu->itemText(3), QString("Acceleration vs. Time"));
        QCOMPARE(menu->font().pixelSize(), 11);
        QCOMPARE(kit::text(host, "StaticText428"), QString("x:"));
        QCOMPARE(kit::text(host, "StaticText431"), QString("m"));
        // The radio buttons serve as solve-for buttons, not as a choice that is kept, so none may
        // be selected at the start.
        for (QRadioButton* r : host->findChildren<QRadioButton*>())
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
    }

    // An empty parent stands for the page itself. Three of the "?" buttons sit inside their group
    // box, the other controls in the list directly on the page.
    void places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        const struct {
            const char* name;
            const char* parent;
            QRect place;
            const char* text;
        } rows[] = {
            {"GroupBox82", "", {112, 49, 200, 192}, "Finding Omega"},
            {"GroupBox83", "", {322, 49, 200, 192}, "Omega of a Spring/Pendulum"},
            {"GroupBox84", "", {536, 49, 413, 192}, "Position/Velocity/Acceleration vs. Time"},
            {"GroupBox10", "", {112, 257, 200, 192}, "Velocity of a Wave"},
            {"GroupBox11", "", {323, 257, 200, 192}, "Total Energy"},
            {"GroupBox12", "", {534, 257, 200, 192}, "Wave Number"},
            {"GroupBox13", "", {746, 257, 200, 192}, "Wave Function"},
            {"formulapush9", "GroupBox82", {274, 204, 30, 20}, "?"},
            {"formulapush11", "GroupBox84", {913, 205, 30, 20}, "?"},
            {"formulapush12", "GroupBox10", {275, 412, 30, 20}, "?"},
            {"formulapush10", "", {484, 205, 30, 20}, "?"},
            {"formulapush15", "", {907, 413, 30, 20}, "?"},
            {"PushButton1002", "", {826, 206, 80, 20}, "Calculate"},
            {"PushButton1005", "", {607, 413, 80, 20}, "Calculate"},
            {"RadioButton192", "", {337, 140, 50, 18}, "L:"},
            {"RadioButton216", "", {774, 107, 37, 19}, "δ:"},
            {"RadioButton26", "", {127, 314, 56, 20}, "λ:"},
            {"RadioButton31", "", {865, 280, 33, 20}, "k"},
            {"RadioButton32", "", {757, 308, 56, 20}, "x"},
            {"pvapopupmenu", "", {601, 175, 167, 22}, "Select"},
            {"pvadisplay", "", {828, 173, 80, 22}, ""},
            {"StaticText95", "", {353, 382, 40, 19}, "∆E:"},
            {"StaticText418", "", {486, 138, 37, 20}, "m"},
        };
        // Tests the first character of the parent's name, which is the terminator for an empty
        // string, and then puts in the page's name. Captions such as "δ:" are decoded from UTF-8.
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.name << (*r.parent ? QString(r.parent) : kWavesPage)
                                  << r.place << QString::fromUtf8(r.text);
    }
    void places() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        auto* w = kit::find<QWidget>(host, name);
        // The parent is checked apart from the place: a button moved from its group box to the
        // page could look the same but would no longer follow the box.
        QCOMPARE(w->parentWidget()->objectName(), parent);
        // Maps to the window's content, so that controls in a group box and on the page share one
        // system of coordinates. formulapush9 at (274, 204) sits 162 to the right of and 155 below
        // the corner of GroupBox82 at (112, 49).
        QCOMPARE(QRect(w->mapTo(host->content(), QPoint(0, 0)), w->size()), place);
        QCOMPARE(kit::text(host, name), text);
        QVERIFY(w->isEnabled());
        // The casts give null for other kinds of control, so one slot can serve the whole list and
        // apply the font and tip checks by type.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(b->font().pixelSize(), 12);
            // The caption tells the two kinds of push button apart: a "?" opens the formula,
            // anything else calculates.
            QCOMPARE(b->toolTip(), text == "?"
                                       ? QString("Click here to see the formula")
                                       : QString("Click here to calculate the main formula"));
        }
        if (qobject_cast<QGroupBox*>(w))
            QCOMPARE(w->font().pixelSize(), 12);
        if (qobject_cast<QRadioButton*>(w))
            QCOMPARE(w->font().pixelSize(), 11);
    }

    void captionsAndTips() {
        // The increment sign, not the Greek capital delta.
        QCOMPARE(kit::text(host, "StaticText95").at(0), QChar(0x2206));
        // The comparison is case-sensitive, and the two spring constants carry tips that differ in
        // nothing but their capitals, so they cannot share one constant.
        QCOMPARE(kit::find<QRadioButton>(host, "RadioButton189")->toolTip(),
                 QString("K in Newton Meters"));
        QCOMPARE(kit::find<QRadioButton>(host, "RadioButton27")->toolTip(),
                 QString("K in newton meters"));
        QCOMPARE(kit::find<QRadioButton>(host, "RadioButton31")->toolTip(), QString("K"));
        QCOMPARE(kit::find<QLabel>(host, "StaticText95")->toolTip(),
                 QString("Change of Energy in Joules"));
        QCOMPARE(kit::find<QLabel>(host, "StaticText99")->toolTip(), QString("Wave Number"));
        QVERIFY(kit::find<QLabel>(host, "StaticText428")->toolTip().isEmpty());
        QCOMPARE(kit::find<QLabel>(host, "StaticText418")->font().pixelSize(), 10);
        QCOMPARE(kit::find<QLabel>(host, "StaticText413")->font().pixelSize(), 11);
        // findChildren searches all levels, so labels inside a group box are counted along with
        // those directly on the page.
        QCOMPARE(kit::find<QWidget>(host, kWavesPage)->findChildren<QLabel*>().size(), 32);
    }

    void focusOrder() {
        // Lists 60 controls: 26 fields, 19 radio buttons, 14 push buttons and the menu. The order
        // does not follow the groups on screen: pvadisplay, for instance, comes after
        // RadioButton34, far from pva1 to pva4.
        const QStringList expected{
            "formulapush9",   "finomega1",
            "finomega2",      "finomegadisplay",
            "ompen1",         "ompen2",
            "ompen3",         "ompendisplay",
            "RadioButton64",  "RadioButton185",
            "RadioButton189", "RadioButton192",
            "RadioButton193", "PushButton1000",
            "PushButton1001", "formulapush10",
            "pva1",           "pva2",
            "pva3",           "pva4",
            "formulapush11",  "RadioButton195",
            "RadioButton207", "RadioButton213",
            "RadioButton216", "PushButton1002",
            "pvapopupmenu",   "formulapush12",
            "RadioButton25",  "RadioButton26",
            "PushButton1003", "RadioButton27",
            "RadioButton28",  "PushButton1004",
            "formulapush13",  "RadioButton29",
            "PushButton1005", "formulapush14",
            "RadioButton30",  "PushButton1006",
            "formulapush15",  "RadioButton31",
            "RadioButton32",  "RadioButton33",
            "RadioButton34",  "pvadisplay",
            "vwave1",         "vwave2",
            "vwavedisplay",   "totalenergy1",
            "totalenergy2",   "totalenergydisplay",
            "wavenumber1",    "wavenumberdisplay",
            "function1",      "function2",
            "function3",      "function4",
            "function5",      "function6",
        };
        // The walk starts at the first expected name, so the list has to begin with the control
        // that is passed here.
        const QStringList order = pagecases::focusOrder(host, kWavesPage, "formulapush9");
        QCOMPARE(order, expected);
    }

    void controlsAreNotHidden() {
        // The page has to be the current one of its stack and the window really on screen before
        // it makes sense to ask what lies on top of a control. The wait returns false if the
        // window does not appear in time, and the test stops there.
        kit::find<QStackedWidget>(host, "PagePanel1")->setCurrentIndex(0);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        // 26 fields, 19 radio buttons and 14 push buttons make 59. The mode menu is the one
        // control of focusOrder that is not in this sum.
        pagecases::checkNothingCovers(host, kWavesPage, 26 + 19 + 14);
    }

    // -----------------------------------------------------------------------------
    // Solve-for and "Calculate" buttons

    void findingOmega_data() { addGroup(findingOmegaCases()); }
    // The row's rounding, button, inputs and expected text are not passed on here; the helper gets
    // nothing but the window and takes them from the current data row. The same goes for the other
    // groups.
    void findingOmega() { pagecases::runCase(host); }
    void springPendulum_data() { addGroup(springPendulumCases()); }
    void springPendulum() { pagecases::runCase(host); }
    void waveVelocity_data() { addGroup(waveVelocityCases()); }
    void waveVelocity() { pagecases::runCase(host); }
    void totalEnergy_data() { addGroup(totalEnergyCases()); }
    void totalEnergy() { pagecases::runCase(host); }
    void waveNumber_data() { addGroup(waveNumberCases()); }
    void waveNumber() { pagecases::runCase(host); }
    void waveFunction_data() { addGroup(waveFunctionCases()); }
    void waveFunction() { pagecases::runCase(host); }

    // Does by hand what addRows does for the other groups, since a MotionCase has a mode. The
    // values must be streamed in the order of the columns that addColumns declares. The 21 cases
    // and four roundings make 84 rows, named like "x/" followed by the rounding.
    void motion_data() {
        pagecases::addColumns();
        for (const MotionCase& c : motionCases())
            for (int r = 0; r < 4; ++r)
                QTest::addRow("%s/%s", c.tag, pagecases::kRoundings[r])
                    << QString(pagecases::kRoundings[r]) << c.mode << QString(c.button) << c.inputs
                    << QString(c.target) << QString(c.texts[r]);
    }
    // The mode has to be set before runCase presses the button, as without one the button would
    // just ask for it. The empty message list at the end shows that it did not ask.
    void motion() {
        QFETCH(int, mode);
        chooseMode(mode);
        pagecases::runCase(host);
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // A result of the wave number fed back gives a wavelength a little smaller than
    // the one typed: the two buttons hold 2π to different digits.
    void waveNumberRoundTrip() {
        // Rounding would hide the effect: with three places the wave number 3.142 would go into
        // the field and the wavelength would come back as 2.0.
        pagecases::setRounding("checknone");
        kit::setText(host, "wavenumber1", "2");
        kit::press(host, "PushButton1005");
        kit::press(host, "RadioButton29");
        QCOMPARE(kit::text(host, "wavenumber1"), QString("1.99999999968169"));
    }

    void buttonsWithoutRoundingWriteNothing() {
        // Takes at least one button from each group, mixing solve-for and "Calculate". The inputs
        // are real numbers, so a button that did calculate would have something to write.
        pagecases::pressWithoutRounding(
            host,
            {"RadioButton64", "PushButton1000", "RadioButton192", "PushButton1001", "RadioButton25",
             "PushButton1003", "RadioButton28", "PushButton1004", "RadioButton29", "PushButton1005",
             "RadioButton33", "PushButton1006"},
            {"finomega1=2", "ompen3=1", "vwave1=3", "totalenergy1=2", "wavenumber1=2",
             "function1=1", "function6=0.5"});
        // The motion buttons come separately because without a mode they would stop at their
        // message, and the missing rounding would not be tested at all.
        chooseMode(1);
        pagecases::pressWithoutRounding(host, {"RadioButton195", "PushButton1002"},
                                        {"pva1=2", "pva2=1"});
    }

    // -----------------------------------------------------------------------------
    // The motion group's mode menu and its messages

    void modeMenuRelabelsTheResultRow() {
        // Joins the name and the unit of the result row, so one comparison shows that both changed
        // together.
        auto labels = [this] {
            return kit::text(host, "StaticText428") + " " + kit::text(host, "StaticText431");
        };
        // The modes are visited out of order, with "Select" in between, so that each label has to
        // come from the new choice and not from stepping through the menu.
        chooseMode(2);
        QCOMPARE(labels(), QString("v: m/s"));
        chooseMode(0);  // "Select" keeps the last mode's labels
        QCOMPARE(labels(), QString("v: m/s"));
        chooseMode(3);
        QCOMPARE(labels(), QString("a: m/s²"));
        QCOMPARE(kit::text(host, "StaticText431").size(), 4);  // one character for the square
        chooseMode(1);
        QCOMPARE(labels(), QString("x: m"));
        // The mode changes no field.
        QVERIFY(kit::text(host, "pvadisplay").isEmpty());
    }

    // Without a mode every button says so, writes nothing and ends unselected.
    void noModeAsksForOne_data() {
        // The five buttons of the motion group: "Calculate" and the four solvers. The "?" button
        // behaves differently without a mode and has its own test, motionFormulaWithoutAMode.
        QTest::addColumn<QString>("button");
        for (const char* b : {"PushButton1002", "RadioButton195", "RadioButton207",
                              "RadioButton213", "RadioButton216"})
            QTest::newRow(b) << QString(b);
    }
    void noModeAsksForOne() {
        QFETCH(QString, button);
        // Fills all five fields, the result included, so that a write into any of them shows up
        // against the snapshot.
        pagecases::type(host, {"pva1=2", "pva2=3", "pva3=0.2", "pva4=0.4", "pvadisplay=1.5"});
        const auto before = pagecases::snapshot(host);
        kit::press(host, button);
        // Compares the whole list and not just its last entry, so a second message for the same
        // press would fail too.
        QCOMPARE(kelvaratest::messages(),
                 QStringList{"You must select an option from the popupmenu"});
        pagecases::compareFields(host, before, {});
        // Looks the button up by the common base class, since the list mixes push buttons and
        // radio buttons. A push button that cannot be checked reports false in any case.
        QVERIFY(!kit::find<QAbstractButton>(host, button)->isChecked());
    }

    // ω is both a factor and in the angle of the velocity and the acceleration.
    void omegaOnlyFromThePosition_data() {
        // The position is left out because it can be solved: motionCases holds "omega from the
        // position", which gives (1 - 0.4) / 0.2 = 3.
        QTest::addColumn<int>("mode");
        QTest::newRow("velocity") << 2;
        QTest::newRow("acceleration") << 3;
    }
    void omegaOnlyFromThePosition() {
        QFETCH(int, mode);
        chooseMode(mode);
        // The inputs are complete and plausible, so the refusal comes from the chosen equation and
        // not from a missing or impossible value.
        pagecases::type(host, {"pva1=2", "pva2=3", "pva3=0.2", "pva4=0.4", "pvadisplay=-5"});
        const auto before = pagecases::snapshot(host);
        kit::press(host, "RadioButton207");
        // Compared letter for letter with the page's message, so both have to be changed together.
        QCOMPARE(kelvaratest::messages(),
                 QStringList{"This variable can not be isolated explictly."});
        pagecases::compareFields(host, before, {});
        QVERIFY(!kit::find<QAbstractButton>(host, "RadioButton207")->isChecked());
    }

    // -----------------------------------------------------------------------------
    // The formula panel

    void formulaPanel_data() {
        // Describes what the "?" buttons put into the panel. Most of them calculate the result
        // afresh from the inputs and ignore the result field, and many rows plant a wrong number
        // there to prove it. Number 11 alone prints the field as it stands.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("numerical");
        QTest::addColumn<int>("number");

        const QString omega = "This equation finds omega when the frequency or time is known.";
        // The 7 in the result field is ignored: 2π * 2 = 12.57. The numbers are masked to at most
        // two places without trailing or leading zeros, so 2 becomes "2." with its point.
        QTest::newRow("9 from f") << "formulapush9" << 0
                                  << QStringList{"finomega1=2", "finomega2=10", "finomegadisplay=7"}
                                  << "findingomegasimple"
                                  << "Finding Omega" << omega << "2π*2. Hz =12.57 rads/s" << 9;
        // With no frequency the text changes to the period form, 2π / 4 = 1.57.
        QTest::newRow("9 from T") << "formulapush9" << 0 << QStringList{"finomega2=4"}
                                  << "findingomegasimple"
                                  << "Finding Omega" << omega << "2π/ 4. s =1.57 rads/s" << 9;
        // As with the "Calculate" button, a negative frequency takes precedence over the period.
        QTest::newRow("9 from negative f")
            << "formulapush9" << 0 << QStringList{"finomega1=-1", "finomega2=4"}
            << "findingomegasimple"
            << "Finding Omega" << omega << "2π*-1. Hz =-6.28 rads/s" << 9;
        // A zero under this mask leaves just the point, and the division by it is shown as INF.
        QTest::newRow("9 of nothing")
            << "formulapush9" << 0 << QStringList{} << "findingomegasimple"
            << "Finding Omega" << omega << "2π/ . s =INF rads/s" << 9;

        const QString spring =
            "These equations either finds omega with a known spring constant "
            "and mass or the acceleration due to gravity and length.";
        // Scientific form with three digits: sqrt(10 / 1) = 3.16e+0, whatever the 9 in the result
        // field and the length of 7 say.
        QTest::newRow("10 spring")
            << "formulapush10" << 0
            << QStringList{"ompen1=10", "ompen2=1", "ompen3=7", "ompendisplay=9"}
            << "findingomegastuff"
            << "Omega of a Spring/Pendulum" << spring << "3.16e+0 ω: = sqrt(1.e+1 Nm /1.e+0 kg )"
            << 10;
        // A mass without a spring constant is not enough for the spring, so the pendulum is shown:
        // sqrt(9.8 / 2.45) = 2.
        QTest::newRow("10 pendulum")
            << "formulapush10" << 0 << QStringList{"ompen2=5", "ompen3=2.45"} << "findingomegastuff"
            << "Omega of a Spring/Pendulum" << spring << "2.e+0 ω: = sqrt( 9.8 m/s²/2.45e+0 m )"
            << 10;
        // Nothing typed also leads to the pendulum: 9.8 / 0 gives INF, and the empty length
        // appears as ".e+0".
        QTest::newRow("10 of nothing")
            << "formulapush10" << 0 << QStringList{} << "findingomegastuff"
            << "Omega of a Spring/Pendulum" << spring << "INF ω: = sqrt( 9.8 m/s²/.e+0 m )" << 10;

        // Shared by the three modes, so that their rows differ just in the result field, the
        // picture and the texts.
        const QStringList motion{"pva1=2", "pva2=3", "pva3=0.2", "pva4=0.4"};
        // The 1.081 is taken from the field and masked to 1.08e+0.
        QTest::newRow("11 position")
            << "formulapush11" << 1 << (motion + QStringList{"pvadisplay=1.081"}) << "xwaves"
            << "Position vs. Time"
            << "This equation finds the value of distance in meters at any given point in time "
               "when the amplitude, omega, time and delta are known."
            << "1.08e+0 m = (2.e+0 m)cos((3.e+0rads/s)(2.e-1 s + (4.e-1rads))" << 11;
        // The same inputs would give -5.049, yet the empty result field appears as ".e+0": this
        // panel reads the field and does not calculate.
        QTest::newRow("11 velocity, empty result")
            << "formulapush11" << 2 << motion << "vwaves"
            << "Velocity vs. Time"
            << "This equation finds the velocity in m/s at any given point in time when the "
               "amplitude, omega, time and delta are known. It is the first derivative in "
               "respect to time of the position equation."
            << ".e+0 m/s = -(3.e+0 rads/s)(2.e+0 m)sin((3.e+0rads/s)(2.e-1 s + (4.e-1rads))" << 11;
        // Again the field decides: -9.8 is printed, while the inputs would give -9.725.
        QTest::newRow("11 acceleration")
            << "formulapush11" << 3 << (motion + QStringList{"pvadisplay=-9.8"}) << "awaves"
            << "Acceleration vs. Time"
            << "This equation finds the acceleration in m/s squared at any given point in time "
               "when the amplitude, omega, time and delta are known. It is the second derivative "
               "in respect to time of the position equation or the first derivative of the "
               "velocity equation."
            << "-9.8e+0 m/s² = -(3.e+0 rads/s)²(2.e+0 m)cos((3.e+0rads/s)(2.e-1 s + (4.e-1rads))"
            << 11;

        // 440 * 0.78 = 343.2 is calculated here and printed as 3.43e+2; the 1 in the result field
        // plays no part.
        QTest::newRow("12") << "formulapush12" << 0
                            << QStringList{"vwave1=440", "vwave2=0.78", "vwavedisplay=1"}
                            << "velocityofawave"
                            << "Velocity of a Wave"
                            << "When the frequency of the wave and the wavelength are known the "
                               "velocity can be found."
                            << "3.43e+2 ms =(4.4e+2 Hz)(7.8e-1 m)" << 12;

        // Calculated as 0.5 * 3 * 2² = 6, not the 99 in the field. The square is part of the text
        // and stands after the masked amplitude.
        QTest::newRow("13") << "formulapush13" << 0
                            << QStringList{"totalenergy1=3", "totalenergy2=2",
                                           "totalenergydisplay=99"}
                            << "wavestotalenergy"
                            << "Total Energy"
                            << "The total energy of a spring system is half the spring constant "
                               "multiplied by the square of the amplitude."
                            << "6.e+0 J =.5(3.e+0 nm)(2.e+0² m)" << 13;

        const QString waveNumber =
            "Based upon the wave length this equation finds the wave number.";
        // 2π / 2 = 3.14, although the result field says 5.
        QTest::newRow("14") << "formulapush14" << 0
                            << QStringList{"wavenumber1=2", "wavenumberdisplay=5"}
                            << "numberofwaves"
                            << "Wave Number" << waveNumber << "3.14 = 2π/2." << 14;
        QTest::newRow("14 of nothing") << "formulapush14" << 0 << QStringList{} << "numberofwaves"
                                       << "Wave Number" << waveNumber << "INF = 2π/." << 14;

        const QString wave =
            "This equation gives the vertical position of the wave at a given "
            "point of time when the amplitude, number of waves (k), the "
            "horizontal displacement and omega is known.";
        // The angle is 0.5 * 1 + 0.25 * 2 = 1, so y is 2 * sin(1) = 1.68 and not the 8 from the
        // field.
        QTest::newRow("15") << "formulapush15" << 0
                            << QStringList{"function1=2",    "function2=0.5", "function3=1",
                                           "function4=0.25", "function5=2",   "function6=8"}
                            << "wavefunction"
                            << "Wave Function" << wave
                            << "1.68 m = (2.)sin((.5)(1.m) + (.25 rads/s)(2. s ))" << 15;
        // All six numbers are zero and leave bare points; nothing is divided here, so no INF
        // appears, unlike in number 14.
        QTest::newRow("15 of nothing")
            << "formulapush15" << 0 << QStringList{} << "wavefunction"
            << "Wave Function" << wave << ". m = (.)sin((.)(.m) + (. rads/s)(. s ))" << 15;
    }
    void formulaPanel() {
        QFETCH(QString, button);
        QFETCH(int, mode);
        QFETCH(QStringList, inputs);
        QFETCH(QString, picture);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, numerical);
        QFETCH(int, number);

        // Rows for other formulas pass 0, which is already current on a new page and changes
        // nothing. For number 11 the mode selects the picture, the name and the equation.
        chooseMode(mode);
        pagecases::type(host, inputs);
        // The masks are fixed: no rounding choice changes the numerical form.
        pagecases::setRounding("checkten");
        pagecases::checkFormulaPanel(host, button, picture, name, description, numerical, number);
        // A "?" button with a mode, or one that needs none, must not bring up any message, not
        // even for empty fields.
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    void motionFormulaWithoutAMode() {
        // Fills the panel with another formula first. On an empty panel "nothing changed" and "was
        // cleared" would look the same.
        kit::press(host, "formulapush9");
        kelvaratest::clearRecorded();
        // Starts from a number that neither of the two buttons stands for, so the 11 below can
        // come from nothing but this press.
        host->setProperty("abcdefg", 3);
        kit::press(host, "formulapush11");
        QCOMPARE(kelvaratest::messages(),
                 QStringList{"You must select an option from the popupmenu"});
        // The number is stored even though the button then just asks for a mode, so from here on
        // it no longer matches the formula that the panel shows.
        QCOMPARE(host->property("abcdefg").toInt(), 11);
        // The panel keeps the formula it showed.
        QCOMPARE(kit::text(host, "formulanamedisplay"), QString("Finding Omega"));
        QCOMPARE(backdrop(host), QString("findingomegasimple"));
    }

    // An old result is shown under the new mode's unit.
    void motionFormulaAfterAModeChange() {
        // The position for the angle 1 is written to the field as 1.081. Changing the mode
        // afterwards leaves the field alone, so its number reaches the velocity formula.
        chooseMode(1);
        pagecases::type(host, {"pva1=2", "pva2=3", "pva3=0.2", "pva4=0.4"});
        kit::press(host, "PushButton1002");
        chooseMode(2);
        kit::press(host, "formulapush11");
        // Checks the start of the text alone: the old number, the new unit and the minus sign that
        // belongs to the velocity.
        QVERIFY(kit::text(host, "numericaldiscription").startsWith("1.08e+0 m/s = -("));
    }

    void formulaPanelKeepsItsSide() {
        auto* panel = kit::find<QStackedWidget>(host, "PagePanel2");
        // Turns the stack to its second side first; if a button switched the side, the index would
        // no longer be 1 at the end. formulapush11 is not pressed, since without a mode it would
        // ask and not fill the panel.
        panel->setCurrentIndex(1);
        for (const char* b : {"formulapush9", "formulapush10", "formulapush12", "formulapush13",
                              "formulapush14", "formulapush15"})
            kit::press(host, b);
        QCOMPARE(panel->currentIndex(), 1);
    }

    // -----------------------------------------------------------------------------
    // Bad input

    void anyTextInAnyField() {
        // Runs in all four menu rows, 0 included, because the motion buttons take another path in
        // each: the message in row 0 and one of three equations in the others.
        for (int mode = 0; mode < 4; ++mode) {
            chooseMode(mode);
            // 33 buttons are expected: 19 radio buttons, 7 "Calculate" and 7 "?" buttons. A new
            // button on the page has to be added to this sum.
            pagecases::pressEverythingWithOddTexts(host, kWavesPage, sets::two::wavesFields(),
                                                   19 + 7 + 7);
        }
    }

  private:
    // The columns have to be declared before the first row, or Qt Test stops the run. Kept out of
    // the slots section so that it is not called as a test.
    static void addGroup(const std::vector<pagecases::Case>& cases) {
        pagecases::addColumns();
        pagecases::addRows(cases);
    }
};

// The moc output is included below the class because Q_OBJECT is used in a .cpp file; without it
// the meta-object that Qt Test needs to find the slots would be missing.
KELVARA_TEST_MAIN(TestWaves)
#include "tst_waves.moc"
