// The Relativity page of Set Three: time dilation, length contraction, relativistic
// momentum and kinetic energy, mass-energy, the velocity transformation and the
// relativistic Doppler effect.

#include <QWidget>

#include <cmath>
#include <vector>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"
#include "sets/three/groups.h"

namespace sets::three {
namespace {

// This kPage, like form() and buildForm(), sits in an unnamed namespace, which is why the Optics
// page can use the same names without a clash at link time.
const FormPage kPage(1);

const QString kConstantTip = QStringLiteral("This dark gray field is a constants field");
const QString kVelocityTip = QStringLiteral("Velocity in meters per second");
const QString kLightTip = QStringLiteral("Speed of light in meters per second");
// Used in two ways: as the preset text of the constants fields, and as the text that three solve
// handlers write back when c is chosen. A change here reaches both.
const QString kLight = QStringLiteral("3e8");

// A constants field of this page: grey, preset with c, with or without its help tag.
kit::Ctl lightField(const char* name, int x, int y, bool tagged = true) {
    // Name, position and tag are all that differ between the c fields; size and preset are fixed
    // here, so the seven groups start with the same speed of light.
    kit::Ctl c = kPage.constant(QLatin1String(name), x, y, 80, 22, kLight);
    // Only lv3 and rd3 pass false and so go without the tag.
    if (tagged)
        c.tip(kConstantTip);
    return c;
}

// The result fields of the upper groups and of mass-energy are plain, not bold.
kit::Ctl plainResult(const char* name, int x, int y) {
    // The velocity transformation and the Doppler group call kPage.result directly and so keep its
    // usual font.
    return kPage.result(QLatin1String(name), x, y).boldFont(false);
}

// The digit in a field's name tells neither its row nor its meaning. c is dilation1, lorentz2,
// rmon3, relae2 and morvane3, so check the row here before using a name in a handler. morvane2,
// the speed in the mass-energy group, is preset to 0, which makes that group start with the energy
// of a body at rest.
std::vector<kit::Ctl> form() {
    return {
        // Time dilation
        kPage.box("GroupBox35", 114, 52, 200, 190, QStringLiteral("Time Dilatation")),
        kPage.solveFor("RadioButton96", 129, 86, 44, 18, QStringLiteral("To:"),
                       QStringLiteral("Change of time in seconds")),
        kPage.input("dilation3", 179, 84),
        kPage.label("StaticText84", 269, 85, 21, 19, QStringLiteral("s")),
        kPage.solveFor("RadioButton97", 129, 113, 42, 19, QStringLiteral("V:"), kVelocityTip),
        kPage.input("dilation2", 179, 115),
        kPage.label("StaticText83", 269, 113, 27, 19, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton98", 129, 144, 42, 19, QStringLiteral("c:"), kLightTip),
        lightField("dilation1", 179, 146),
        kPage.label("StaticText81", 269, 144, 21, 19, QStringLiteral("m/s")),
        kPage.label("StaticText272", 147, 175, 21, 19, QStringLiteral("T':"),
                    QStringLiteral("Change of time in seconds")),
        plainResult("dilationdisplay", 179, 177),
        kPage.label("StaticText85", 269, 175, 21, 19, QStringLiteral("s")),
        kPage.calculate("PushButton85", 179, 207),
        kPage.show("formulapush32", 265, 207, 30),

        // Lorentz contraction
        kPage.box("GroupBox42", 324, 52, 200, 190, QStringLiteral("Lorentz Contraction")),
        kPage.solveFor("RadioButton118", 340, 85, 42, 19, QStringLiteral("Lo:"),
                       QStringLiteral("Rest Length in meters")),
        kPage.input("lorentz1", 391, 84),
        kPage.label("StaticText206", 477, 85, 21, 19, QStringLiteral("m")),
        kPage.solveFor("RadioButton116", 340, 113, 42, 19, QStringLiteral("V:"), kVelocityTip),
        kPage.input("lorentz3", 391, 115),
        kPage.label("StaticText208", 477, 113, 21, 19, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton117", 340, 144, 42, 19, QStringLiteral("c:"), kLightTip),
        lightField("lorentz2", 391, 146),
        kPage.label("StaticText207", 477, 144, 21, 19, QStringLiteral("m/s")),
        kPage.label("StaticText275", 353, 175, 21, 19, QStringLiteral("L':"),
                    QStringLiteral("Relativistic length in meters")),
        plainResult("lorentzdisplay", 391, 177),
        kPage.label("StaticText209", 477, 175, 21, 19, QStringLiteral("m")),
        kPage.calculate("PushButton94", 391, 207),
        kPage.show("formulapush33", 477, 207, 30),

        // Relativistic momentum
        kPage.box("GroupBox41", 534, 52, 200, 190, QStringLiteral("Relativistic Momentum")),
        kPage.solveFor("RadioButton114", 550, 82, 42, 19, QStringLiteral("Mo:"),
                       QStringLiteral("Rest Mass in kilograms")),
        kPage.input("rmon1", 599, 84),
        kPage.label("StaticText188", 687, 82, 21, 19, QStringLiteral("kg")),
        kPage.solveFor("RadioButton112", 550, 113, 42, 19, QStringLiteral("V:"), kVelocityTip),
        kPage.input("rmon2", 599, 115),
        kPage.label("StaticText196", 687, 113, 21, 19, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton113", 550, 144, 42, 19, QStringLiteral("c:"), kLightTip),
        lightField("rmon3", 599, 146),
        kPage.label("StaticText198", 687, 144, 21, 19, QStringLiteral("m/s")),
        kPage.label("StaticText274", 563, 175, 21, 19, QStringLiteral("P:"),
                    QStringLiteral("Momentum in kilogram-meters/second")),
        plainResult("rmondisplay", 599, 177),
        kPage.label("StaticText205", 687, 175, 40, 19, QStringLiteral("kgm/s")),
        kPage.calculate("PushButton92", 599, 207),
        kPage.show("formulapush34", 686, 207, 30),

        // Relativistic kinetic energy
        kPage.box("GroupBox37", 745, 52, 200, 190, QStringLiteral("Kinetic Energy")),
        kPage.solveFor("RadioButton106", 761, 82, 42, 19, QStringLiteral("Mo:"),
                       QStringLiteral("Rest mass in kilograms")),
        kPage.input("relae1", 810, 84),
        kPage.label("StaticText100", 900, 82, 21, 19, QStringLiteral("kg")),
        kPage.solveFor("RadioButton104", 761, 113, 42, 19, QStringLiteral("V:"),
                       QStringLiteral("Velocity in meters/second")),
        kPage.input("relae3", 810, 115),
        kPage.label("StaticText105", 900, 113, 21, 19, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton105", 761, 144, 42, 19, QStringLiteral("c:"), kLightTip),
        lightField("relae2", 810, 146),
        kPage.label("StaticText104", 900, 144, 28, 19, QStringLiteral("m/s")),
        kPage.label("StaticText273", 774, 175, 21, 19, QStringLiteral("R.E:"),
                    QStringLiteral("Relativistic Energy in Joules")),
        plainResult("relaedisplay", 810, 177),
        kPage.label("StaticText107", 900, 175, 21, 19, QStringLiteral("J")),
        kPage.calculate("PushButton90", 809, 207),
        kPage.show("formulapush35", 897, 207, 30),

        // Mass to energy
        kPage.box("GroupBox48", 114, 257, 202, 190, QStringLiteral("Mass to Energy Formula"))
            .tip(QStringLiteral("How could this application be complete without this formula?")),
        kPage.solveFor("RadioButton149", 129, 287, 44, 18, QStringLiteral("M:"),
                       QStringLiteral("Rest Mass in kilograms")),
        kPage.input("morvane1", 179, 289),
        kPage.label("StaticText271", 269, 287, 21, 19, QStringLiteral("kg")),
        kPage.solveFor("RadioButton156", 129, 316, 42, 19, QStringLiteral("V:"), kVelocityTip),
        kPage.input("morvane2", 179, 318, 80, 22, QStringLiteral("0")).tip(kConstantTip),
        kPage.label("StaticText308", 269, 316, 27, 19, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton157", 129, 345, 42, 19, QStringLiteral("c:"), kLightTip),
        lightField("morvane3", 179, 347),
        kPage.label("StaticText217", 269, 345, 27, 19, QStringLiteral("m/s")),
        kPage.label("StaticText311", 140, 375, 21, 19, QStringLiteral("E:"),
                    QStringLiteral("Energy in Joules")),
        plainResult("morvanedisplay", 179, 377),
        kPage.label("StaticText310", 269, 375, 21, 19, QStringLiteral("J")),
        kPage.calculate("PushButton96", 179, 413),
        kPage.show("formulapush36", 265, 413, 30),

        // Velocity transformation
        kPage
            .box("GroupBox74", 324, 258, 200, 189, QStringLiteral("Lorenz Velocity Transformation"))
            .size(11),
        kPage.solveFor("RadioButton197", 334, 289, 40, 20, QStringLiteral("Ux:"),
                       QStringLiteral("Initial Velocity in meters per second")),
        kPage.input("lv1", 391, 288),
        kPage.label("StaticText436", 477, 289, 29, 20, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton199", 334, 318, 40, 20, QStringLiteral("V:"), kVelocityTip),
        kPage.input("lv2", 391, 317),
        kPage.label("StaticText437", 477, 318, 29, 20, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton198", 334, 347, 40, 20, QStringLiteral("c:"), kLightTip),
        lightField("lv3", 391, 346, false),
        kPage.label("StaticText439", 477, 347, 35, 20, QStringLiteral("m/s"), {}, 10),
        kPage.label("StaticText435", 350, 378, 21, 19, QStringLiteral("V':"),
                    QStringLiteral("Relativistic velocity in meters per second")),
        kPage.result("lvdisplay", 391, 376),
        kPage.label("StaticText438", 477, 377, 29, 20, QStringLiteral("m/s")),
        kPage.calculate("PushButton141", 392, 410),
        kPage.show("formulapush37", 478, 410, 30),

        // Relativistic Doppler effect
        kPage.box("GroupBox76", 535, 258, 200, 192, QStringLiteral("Relatavistic Doppler")),
        kPage.solveFor("RadioButton203", 550, 287, 33, 20, QStringLiteral("fo:"),
                       QStringLiteral("Frequency in Hertz")),
        kPage.input("rd1", 600, 289),
        kPage.label("StaticText446", 687, 287, 29, 20, QStringLiteral("Hz")),
        kPage.solveFor("RadioButton205", 550, 316, 33, 20, QStringLiteral("V:"), kVelocityTip),
        kPage.input("rd2", 600, 318),
        kPage.label("StaticText447", 687, 316, 29, 20, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton204", 550, 345, 33, 20, QStringLiteral("c:"), kLightTip),
        lightField("rd3", 600, 347, false),
        kPage.label("StaticText448", 687, 345, 37, 20, QStringLiteral("m/s"), {}, 10),
        kPage.label("StaticText445", 567, 375, 40, 19, QStringLiteral("f':"),
                    QStringLiteral("Frequency after doppler shift in Hertz")),
        kPage.result("rddisplay", 600, 377),
        kPage.label("StaticText449", 687, 375, 29, 20, QStringLiteral("Hz")),
        kPage.calculate("PushButton143", 600, 410),
        kPage.show("formulapush38", 686, 410, 30),

        // A group the form keeps but never shows: the Doppler group's rows 211 px to
        // the right, without labels or handlers.
        kPage.box("GroupBox75", 746, 258, 200, 192, QStringLiteral("Lorenz Transformation"))
            .hidden(),
        kPage.solveFor("ltsolve1", 761, 287, 33, 20, QStringLiteral("x:"), {}).hidden(),
        kPage.input("lt1", 811, 289).hidden(),
        kPage.solveFor("ltsolve2", 761, 316, 33, 20, QStringLiteral("t:"), {}).hidden(),
        kPage.input("lt2", 811, 318).hidden(),
        kPage.solveFor("ltsolve3", 761, 345, 33, 20, QStringLiteral("V:"), {}).hidden(),
        kPage.input("lt3", 811, 347).hidden(),
        kPage.result("ltdisplay", 811, 377).hidden(),
        kPage.calculate("ltcalculate", 811, 410).hidden(),
        kPage.show("formulapushnothing", 897, 410, 30).hidden(),
    };
}

// Makes the widgets and sets the Tab order. The lookups in the loop depend on the build step
// having finished.
void buildForm(kit::Window* w) {
    kit::build(w->content(), form());

    // The controls of the hidden group, such as lt1 and ltsolve1, are left out. If that group is
    // ever shown, its names belong in this list as well. The other names must match form() letter
    // for letter.
    static const char* const focusOrder[] = {
        "dilation3",
        "dilation2",
        "dilation1",
        "dilationdisplay",
        "lorentz1",
        "lorentz3",
        "lorentz2",
        "lorentzdisplay",
        "rmon1",
        "rmon2",
        "rmon3",
        "rmondisplay",
        "relae1",
        "relae3",
        "relae2",
        "relaedisplay",
        "morvane1",
        "morvane2",
        "morvane3",
        "morvanedisplay",
        "RadioButton96",
        "RadioButton97",
        "RadioButton98",
        "RadioButton104",
        "RadioButton105",
        "RadioButton106",
        "RadioButton112",
        "RadioButton113",
        "RadioButton114",
        "RadioButton116",
        "RadioButton117",
        "RadioButton118",
        "PushButton85",
        "formulapush32",
        "PushButton90",
        "formulapush35",
        "PushButton92",
        "formulapush34",
        "PushButton94",
        "formulapush33",
        "PushButton96",
        "formulapush36",
        "RadioButton149",
        "RadioButton156",
        "RadioButton157",
        "lv1",
        "lv2",
        "lv3",
        "lvdisplay",
        "rd1",
        "rd2",
        "rd3",
        "rddisplay",
        "RadioButton197",
        "RadioButton198",
        "RadioButton199",
        "RadioButton203",
        "RadioButton204",
        "RadioButton205",
        "PushButton141",
        "formulapush37",
        "PushButton143",
        "formulapush38",
    };
    // Holds the widget of the pass before, so that neighbours are linked two at a time: dilation3
    // to dilation2, then dilation2 to dilation1. Reordering the array is enough to change the Tab
    // order.
    QWidget* previous = nullptr;
    for (const char* name : focusOrder) {
        QWidget* next = kit::find<QWidget>(w, QLatin1String(name));
        // There is nothing to link on the first pass. A null lookup later on would also end the
        // chain at that point and start a new one after it.
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// ---- Time dilation: T' = To / √(1 − v²/c²) ----

struct Dilation {
    // Members follow the digits of the field names, not the rows on screen: c is dilation1, v is
    // dilation2 and to is dilation3. readDilation() fills them by position, so the two orders must
    // stay the same.
    double c, v, to, t;
};

Dilation readDilation(kit::Window* w) {
    return {num(w, "dilation1"), num(w, "dilation2"), num(w, "dilation3"),
            num(w, "dilationdisplay")};
}

// √(1 − a²/b²), the root factor of the dilation and contraction groups.
double rootFactor(double a, double b) {
    // For a = 1.8e8 and b = 3e8 the ratio is 0.36 and the root 0.8. Squaring drops the signs, so a
    // negative speed gives the same factor as a positive one.
    const double q = (a * a) / (b * b);
    // With a equal to b the root is 0, which callers that divide by it turn into an infinite
    // result. With a larger than b the root is that of a negative number, NaN.
    return std::sqrt(1.0 - q);
}

// rootFactor() is used in two directions. Given v and c it yields To / T'. Given To and T' it
// yields v / c, because the relation (To/T')² + (v/c)² = 1 is symmetric. The numbers To = 8, T' =
// 10, v = 1.8e8 and c = 3e8 fit the four handlers.
void bindDilation(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton96"), [w] {
        const Dilation v = readDilation(w);
        // 10 * 0.8 = 8. The dilated time comes from the result field, so that field needs a value
        // first.
        putPlainFirst(w, "dilation3", v.t * rootFactor(v.v, v.c), kSciMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton97"), [w] {
        const Dilation v = readDilation(w);
        // The times give a root of 0.6, and 3e8 * 0.6 = 1.8e8. To must not be larger than T', or
        // the root is NaN.
        putPlainFirst(w, "dilation2", v.c * rootFactor(v.to, v.t), kSciMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton98"), [w] {
        const Dilation v = readDilation(w);
        // 1.8e8 / 0.6 = 3e8. Equal times make the root 0, so the division has no finite result.
        putPlainFirst(w, "dilation1", v.v / rootFactor(v.to, v.t), kSciMasks);
    });
    kit::onAction(w, QStringLiteral("PushButton85"), [w] {
        const Dilation v = readDilation(w);
        // 8 / 0.8 = 10. At v = c the root is 0 and a positive To gives infinity. No mask list is
        // passed here, so the default of putPlainFirst() applies, unlike in the solve handlers
        // above.
        putPlainFirst(w, "dilationdisplay", v.to / rootFactor(v.v, v.c));
    });
    // Prints T' from dilationdisplay without computing it, so the text reflects the last
    // calculation and not inputs changed since.
    kit::onAction(w, QStringLiteral("formulapush32"), [w] {
        const Dilation v = readDilation(w);
        showFormula(w,
                    sci(v.t) + QStringLiteral(" s = ( ") + sci(v.to) + QStringLiteral("s ) ") +
                        kCR + QStringLiteral("/ sqrt( 1 - (") + sci(v.v) +
                        QStringLiteral("m/s )² /") + kCR + QStringLiteral(" (") + sci(v.c) +
                        QStringLiteral(" m/s)²"),
                    QStringLiteral("timedilation1"), QStringLiteral("Time Dilation"),
                    QStringLiteral("This equation finds the amount time is dilated (expanded) "
                                   "because of relativistic affects from high velocities."),
                    32);
    });
    // Hangs on the m/s label in the V row. StaticText83 therefore has to keep its name, although
    // no calculation uses it.
    showPortraitOnPress(w, QStringLiteral("StaticText83"));
}

// ---- Length contraction: L' = Lo √(1 − v²/c²) ----

struct Contraction {
    // l is the contracted length from the result field. Here c stands before v, as lorentz2 and
    // lorentz3 do, which is the reverse of the next group's order.
    double lo, c, v, l;
};

Contraction readContraction(kit::Window* w) {
    return {num(w, "lorentz1"), num(w, "lorentz2"), num(w, "lorentz3"), num(w, "lorentzdisplay")};
}

void bindContraction(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton116"), [w] {
        const Contraction v = readContraction(w);
        // As with the times, the two lengths give v / c. L' = 8 and Lo = 10 give 0.6, hence 1.8e8.
        // The shorter length must come first: the other way round the root would be NaN.
        putPlainFirst(w, "lorentz3", v.c * rootFactor(v.l, v.lo), kSciMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton117"), [w] {
        const Contraction v = readContraction(w);
        // The same 0.6 as a divisor: 1.8e8 / 0.6 = 3e8. Equal lengths mean no contraction, and the
        // divisor is then 0.
        putPlainFirst(w, "lorentz2", v.v / rootFactor(v.l, v.lo), kSciMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton118"), [w] {
        const Contraction v = readContraction(w);
        // 8 / 0.8 = 10. This is the one length formula that divides by the root, so at v = c it
        // has no finite result.
        putPlainFirst(w, "lorentz1", v.l / rootFactor(v.v, v.c), kSciMasks);
    });
    kit::onAction(w, QStringLiteral("PushButton94"), [w] {
        const Contraction v = readContraction(w);
        // 10 * 0.8 = 8. The root multiplies here where time dilation divides by it, so a moving
        // length shrinks while a time grows. At v = c the length is 0.
        putPlainFirst(w, "lorentzdisplay", v.lo * rootFactor(v.v, v.c));
    });
    kit::onAction(w, QStringLiteral("formulapush33"), [w] {
        const Contraction v = readContraction(w);
        showFormula(w,
                    sci(v.lo) + QStringLiteral(" m = sqrt( 1 -  ") + kCR + QStringLiteral("(") +
                        sci(v.v) + QStringLiteral(" m/s )² / ( ") + sci(v.c) +
                        QStringLiteral("m/s)²"),
                    QStringLiteral("lorentzcontraction1"), QStringLiteral("Lorentz Contraction"),
                    QStringLiteral("This equation finds the amount an object is contracted "
                                   "because of the relativistic affects from the high velocity "
                                   "it is travelling. "),
                    33);
    });
}

// ---- Relativistic momentum: p = Mo v / √(1 − v²/c²) ----

struct Momentum {
    // p is the momentum from the result field; v and c are in meters per second and mo is in
    // kilograms.
    double mo, v, c, p;
};

Momentum readMomentum(kit::Window* w) {
    return {num(w, "rmon1"), num(w, "rmon2"), num(w, "rmon3"), num(w, "rmondisplay")};
}

// The four formulas can be checked with Mo = 2, v = 1.8e8, c = 3e8 and p = 4.5e8, for which the
// root is 0.8.
void bindMomentum(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton114"), [w] {
        const Momentum v = readMomentum(w);
        // v² over c² is 0.36 and the root 0.8, so the mass is 4.5e8 * 0.8 / 1.8e8 = 2. The last
        // step divides by v, so a body at rest leaves the mass undetermined.
        const double a = v.v * v.v;
        const double b = v.c * v.c;
        const double r = std::sqrt(1 - a / b);
        putPlainFirst(w, "rmon1", (v.p * r) / v.v, kSciMasks);
    });
    // Squared and collected, the relation gives v through a root of a sum of squares.
    kit::onSolve(w, QStringLiteral("RadioButton112"), [w] {
        const Momentum v = readMomentum(w);
        // n is 1.35e17, and a + b is 2.025e17 + 3.6e17 = 5.625e17 with a root of 7.5e8, which
        // gives 1.8e8. As a + b is larger than p² for any nonzero mass, the speed stays below c
        // however large the momentum.
        const double n = v.p * v.c;
        const double a = v.p * v.p;
        const double b = (v.mo * v.mo) * (v.c * v.c);
        putPlainFirst(w, "rmon2", n / std::sqrt(a + b), kSciMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton113"), [w] {
        const Momentum v = readMomentum(w);
        // a / b is (Mo v / p)², here 1.296e17 / 2.025e17 = 0.64, and 1.8e8 / 0.6 gives back 3e8.
        // The momentum has to exceed Mo v: if the two are equal the root is 0, and if p is smaller
        // it is NaN.
        const double a = ((v.mo * v.mo) * v.v) * v.v;
        const double b = v.p * v.p;
        putPlainFirst(w, "rmon3", v.v / std::sqrt(1 - a / b), kSciMasks);
    });
    kit::onAction(w, QStringLiteral("PushButton92"), [w] {
        const Momentum v = readMomentum(w);
        // Mo v is the classical momentum, 3.6e8, and dividing by the root of 0.8 raises it to
        // 4.5e8. At v = c the root is 0; above c it is NaN.
        const double a = v.mo * v.v;
        const double b = v.v * v.v;
        const double d = v.c * v.c;
        const double r = std::sqrt(1 - b / d);
        putPlainFirst(w, "rmondisplay", a / r, kSciMasks);
    });
    kit::onAction(w, QStringLiteral("formulapush34"), [w] {
        // The momentum shown is the one in rmondisplay, so the calculate button has to be used
        // before this window shows a matching value.
        const Momentum v = readMomentum(w);
        showFormula(w,
                    sci(v.p) + QStringLiteral(" W = ") + kCR + QStringLiteral("( ") + sci(v.mo) +
                        QStringLiteral(" kg )( ") + sci(v.v) + QStringLiteral("m/s) / ") + kCR +
                        QStringLiteral("sqrt( 1 - (") + sci(v.v) + QStringLiteral(" m/s)² / (") +
                        kCR + sci(v.c) + QStringLiteral(" m/s)²"),
                    QStringLiteral("modernmomentum1"), QStringLiteral("Relativistic Momentum"),
                    QStringLiteral("This equation finds the relativistic affect high velocities "
                                   "have on momentum."),
                    34);
    });
}

// ---- Relativistic kinetic energy: KE = Mo c² (1/√(1 − v²/c²) − 1) ----

struct Kinetic {
    // The order follows relae1 to relae3, where c comes before v. On screen the V row stands above
    // the c row.
    double mo, c, v, ke;
};

Kinetic readKinetic(kit::Window* w) {
    return {num(w, "relae1"), num(w, "relae2"), num(w, "relae3"), num(w, "relaedisplay")};
}

void bindKinetic(kit::Window* w) {
    // The speed is not solved for: the field says so.
    kit::onSolve(w, QStringLiteral("RadioButton104"),
                 [w] { kit::setText(w, QStringLiteral("relae3"), QStringLiteral("n/a")); });
    // Choosing c does not solve for it either. It puts the preset text back and so undoes any
    // other value in the field.
    kit::onSolve(w, QStringLiteral("RadioButton105"),
                 [w] { kit::setText(w, QStringLiteral("relae2"), kLight); });
    kit::onSolve(w, QStringLiteral("RadioButton106"), [w] {
        const Kinetic v = readKinetic(w);
        const double root = std::sqrt(1.0 - (v.v * v.v) / (v.c * v.c));
        // The energy equation solved for the mass, with both signs reversed so that they cancel.
        // For KE = 2.25e16, v = 1.8e8 and c = 3e8 the divisor is -1.125e17 + 9e16 = -2.25e16 and
        // the mass is 1. At v = 0 the root is 1 and the divisor 0, since a body at rest has no
        // kinetic energy to find the mass from.
        const double mo = (-v.ke) / ((v.c * v.c) * (-1.0) / root + v.c * v.c);
        putPlainFirst(w, "relae1", mo, kSciMasks);
    });
    kit::onAction(w, QStringLiteral("PushButton90"), [w] {
        const Kinetic v = readKinetic(w);
        const double root = std::sqrt(1.0 - (v.v * v.v) / (v.c * v.c));
        // Total energy less rest energy: for 1 kg at 1.8e8 m/s it is 9e16 / 0.8 - 9e16 = 2.25e16
        // J. At v = 0 the two terms are equal and the result is 0; at v = c the first is infinite.
        const double ke = ((v.mo * v.c) * v.c) / root - (v.mo * v.c) * v.c;
        putPlainFirst(w, "relaedisplay", ke, kSciMasks);
    });
    kit::onAction(w, QStringLiteral("formulapush35"), [w] {
        // Takes KE from relaedisplay as it stands; only the calculate button brings it into line
        // with the mass and the speed.
        const Kinetic v = readKinetic(w);
        showFormula(w,
                    sci(v.ke) + QStringLiteral(" J = [(1 / sqrt( 1 - ") + kCR + sci(v.v) +
                        QStringLiteral("m/s )^ 2 ") + kCR + QStringLiteral("/ (") + sci(v.c) +
                        QStringLiteral("m/s )²] - 1"),
                    QStringLiteral("modernkineticenergy1"),
                    QStringLiteral("Relativistic Kinetic Energy"),
                    QStringLiteral("This equation finds the relativistic affect high velocities "
                                   "have on kinetic Energy."),
                    35);
    });
}

// ---- Mass and energy: E = M c² / √(1 − V²/c²) ----

struct MassEnergy {
    // e is the total energy from the result field, not the kinetic energy of the group before: at
    // v = 0 it is M c² and not 0.
    double m, v, c, e;
};

MassEnergy readMassEnergy(kit::Window* w) {
    return {num(w, "morvane1"), num(w, "morvane2"), num(w, "morvane3"), num(w, "morvanedisplay")};
}

void bindMassEnergy(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton149"), [w] {
        const MassEnergy v = readMassEnergy(w);
        const double k = v.c * v.c;
        // e / c² is the mass that the total energy corresponds to; the root takes the share of the
        // motion out of it. E = 1.125e17 gives 1.25, and 1.25 * 0.8 = 1 kg.
        const double a = v.e / k;
        const double r = (v.v * v.v) / (v.c * v.c);
        const double s = 1 - r;
        put(w, "morvane1", a * std::sqrt(s));
    });
    kit::onSolve(w, QStringLiteral("RadioButton156"), [w] {
        const MassEnergy v = readMassEnergy(w);
        // Builds (M c² / E)² in three steps. For M = 1, c = 3e8 and E = 1.125e17 it is 8.1e33 /
        // 1.265625e34 = 0.64. An E of 0 makes the first step infinite and the speed NaN.
        const double a = 1 / std::pow(v.e, 2);
        const double p = a * std::pow(v.m, 2);
        const double q = p * std::pow(v.c, 4);
        // The same as 1 - q, which is (v / c)²: here 0.36. It turns negative when E is below the
        // rest energy M c², and the root taken of it further down is then NaN.
        const double s = -(q - 1);
        const double t = s * std::pow(v.c, 2);
        // 0.36 * 9e16 = 3.24e16, whose root is 1.8e8. The root gives the size of the speed only;
        // its direction cannot be told from the energy.
        putMasked(w, "morvane2", std::sqrt(t), kSignedSciMasks);
    });
    // Like the kinetic energy group, this one resets c to its preset instead of solving for it.
    kit::onSolve(w, QStringLiteral("RadioButton157"),
                 [w] { kit::setText(w, QStringLiteral("morvane3"), kLight); });
    kit::onAction(w, QStringLiteral("PushButton96"), [w] {
        const MassEnergy v = readMassEnergy(w);
        // With the preset speed of 0 the root is 1 and the line reduces to M c²: 1 kg gives 9e16
        // J. At 1.8e8 m/s the same mass gives 9e16 / 0.8 = 1.125e17 J.
        const double e = ((v.m * v.c) * v.c) / std::sqrt(1.0 - (v.v * v.v) / (v.c * v.c));
        putMasked(w, "morvanedisplay", e, kSignedSciMasks);
    });
    // The rest-energy form: the speed does not enter it.
    kit::onAction(w, QStringLiteral("formulapush36"), [w] {
        const MassEnergy v = readMassEnergy(w);
        showFormula(w,
                    sci(v.e) + QStringLiteral(" J = ") + kCR + QStringLiteral("( ") + sci(v.m) +
                        QStringLiteral(" kg )( ") + sci(v.c) + QStringLiteral(" m/s)²"),
                    QStringLiteral("emc2expanded"), QStringLiteral("Mass to Energy Formula"),
                    QStringLiteral("This famous equation that states the equivalancy between "
                                   "two somewhat unrelated quantities - mass and energy is mostly "
                                   "known for it's resting mass interation. To achieve affect on "
                                   "the equivalancy when it is going a said velocity, it is "
                                   "simply divided by gamma."),
                    36);
    });
}

// ---- Velocity transformation: V' = (Ux + V) / (1 + Ux V / c²) ----

struct Transform {
    // vp is V', the combined velocity from the result field. ux and v enter the relation alike,
    // and the velocities may be negative for motion the other way.
    double ux, v, c, vp;
};

Transform readTransform(kit::Window* w) {
    return {num(w, "lv1"), num(w, "lv2"), num(w, "lv3"), num(w, "lvdisplay")};
}

// The velocity that combines with `other` into V'.
double partVelocity(const Transform& t, double other) {
    // Computes c² (V' - other) / (c² - V' other) with both parts negated. With V' = 2.4e8, other =
    // 1.5e8 and c = 3e8 it is -8.1e24 / -5.4e16 = 1.5e8. If V' and other both equal c, the result
    // is 0 / 0, NaN: any velocity combined with c gives c, so the part cannot be recovered.
    const double k = (-t.c) * t.c;
    const double n = k * ((-other) + t.vp);
    const double d = ((-t.c) * t.c) + t.vp * other;
    return n / d;
}

void bindTransform(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton197"), [w] {
        const Transform t = readTransform(w);
        // The known part is V here and Ux in the next handler. One function serves both because
        // exchanging Ux and V leaves V' unchanged.
        putMasked(w, "lv1", partVelocity(t, t.v), kSignedSciMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton199"), [w] {
        const Transform t = readTransform(w);
        putMasked(w, "lv2", partVelocity(t, t.ux), kSignedSciMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton198"), [w] {
        const Transform t = readTransform(w);
        // This group does solve for c, from c² = Ux V / ((Ux + V) / V' - 1). a and b each carry a
        // minus sign, and these cancel in e.
        const double a = -1 / t.vp;
        const double b = (-t.ux) - t.v;
        const double e = a * b;
        // f measures how far V' falls short of the plain sum. Ux = V = 1.5e8 and V' = 2.4e8 give e
        // = 1.25, f = 0.25, g = 4 and k = 4 * 2.25e16 = 9e16, hence c = 3e8. If V' equals Ux + V
        // exactly, f is 0 and no finite c fits.
        const double f = e - 1;
        const double g = 1 / f;
        const double k = (g * t.ux) * t.v;
        put(w, "lv3", std::sqrt(k));
    });
    kit::onAction(w, QStringLiteral("PushButton141"), [w] {
        const Transform t = readTransform(w);
        // Ux = V = 1.5e8 give a sum of 3e8 and r = 0.25, so V' = 3e8 / 1.25 = 2.4e8. If one of the
        // two is c, the result is c again: 4.5e8 / 1.5 = 3e8.
        const double s = t.ux + t.v;
        const double p = t.ux * t.v;
        const double r = p / (t.c * t.c);
        putMasked(w, "lvdisplay", s / (1 + r), kSignedSciMasks);
    });
    kit::onAction(w, QStringLiteral("formulapush37"), [w] {
        // V' is read from lvdisplay and not worked out here, so it belongs to the inputs of the
        // last calculation.
        const Transform t = readTransform(w);
        showFormula(w,
                    sci(t.vp) + QStringLiteral(" m/s = (") + sci(t.ux) + QStringLiteral(" m/s + ") +
                        sci(t.v) + QStringLiteral(" m/s) /") + kCR + QStringLiteral("(1 + (") +
                        sci(t.ux) + QStringLiteral(" m/s)(") + sci(t.v) +
                        QStringLiteral(" m/s) / (") + sci(t.c) + QStringLiteral(" m/s)²)"),
                    QStringLiteral("lorenzvelocitytransform"),
                    QStringLiteral("Lorentz Velocity Transformation"),
                    QStringLiteral("This equation finds the velocity as one frame perceives "
                                   "another frame."),
                    37);
    });
}

// ---- Relativistic Doppler effect: f' = fo √(1 − V²/c²) / (1 − V/c) ----
// That is fo √((1 + β)/(1 − β)) for a source that approaches at V = βc.

struct Doppler {
    // fo is the frequency sent out and f the one after the shift, read from the result field.
    double fo, v, c, f;
};

Doppler readDoppler(kit::Window* w) {
    return {num(w, "rd1"), num(w, "rd2"), num(w, "rd3"), num(w, "rddisplay")};
}

double dopplerFactor(const Doppler& d) {
    // At V = 1.8e8 and c = 3e8 the root is 0.8 and the divisor 0.4, so the frequency doubles. At V
    // = c both are 0 and the factor is NaN; above c the root is NaN.
    const double root = std::sqrt(1 - (d.v * d.v) / (d.c * d.c));
    return root / (1 - d.v / d.c);
}

void bindDoppler(kit::Window* w) {
    // Without a positive speed nothing is computed: the field's own value is
    // written back through the rounding rule.
    kit::onSolve(w, QStringLiteral("RadioButton203"), [w] {
        const Doppler d = readDoppler(w);
        // Divides by the factor that the calculate button multiplies by: a shifted 2 Hz at 0.6 c
        // goes back to 1 Hz.
        put(w, "rd1", d.v > 0 ? d.f / dopplerFactor(d) : d.fo);
    });
    kit::onSolve(w, QStringLiteral("RadioButton205"), [w] {
        const Doppler d = readDoppler(w);
        // Squaring f / fo = √((1 + β)/(1 − β)) gives β = (f² − fo²) / (f² + fo²). For f = 2 and fo
        // = 1 it is 3 / 5, so V = 1.8e8. An f below fo yields a negative V, for which the other
        // two computing handlers of this group return their field's own value.
        const double f2 = d.f * d.f;
        const double fo2 = d.fo * d.fo;
        put(w, "rd2", d.c * (f2 - fo2) / (f2 + fo2));
    });
    // Resets c to the preset; the ratio of frequencies yields only V / c, not c by itself.
    kit::onSolve(w, QStringLiteral("RadioButton204"),
                 [w] { kit::setText(w, QStringLiteral("rd3"), kLight); });
    kit::onAction(w, QStringLiteral("PushButton143"), [w] {
        const Doppler d = readDoppler(w);
        // fo = 1 at V = 1.8e8 gives 2. The test for a positive V comes before the factor is used,
        // so for V = 0 or less rddisplay keeps what it held, apart from rounding.
        put(w, "rddisplay", d.v > 0 ? d.fo * dopplerFactor(d) : d.f);
    });
    kit::onAction(w, QStringLiteral("formulapush38"), [w] {
        const Doppler d = readDoppler(w);
        // Computed afresh from fo, unlike the shifted or derived values in the other windows of
        // this page, which come from their result fields. At V = 0 the factor is 1 and f equals
        // fo.
        const double f = d.fo * dopplerFactor(d);
        showFormula(w,
                    sci(f) + QStringLiteral(" Hz = sqrt( 1- (") + sci(d.v) +
                        QStringLiteral("² m/s)/(") + sci(d.c) + QStringLiteral("² m/s))/") +
                        QStringLiteral("( 1- (") + sci(d.v) + QStringLiteral(" m/s)/(") + sci(d.c) +
                        QStringLiteral(" m/s))(") + sci(d.fo) + QStringLiteral(" Hz))"),
                    QStringLiteral("doppler"), QStringLiteral("Relativistic Doppler Affect"),
                    QStringLiteral("If an object is emmiting something with a known frequency, "
                                   "if one travels toward this frequency at high velocity the "
                                   "frequency will change. For example, a speeding car "
                                   "travelling 75% the speed of light will cause a red traffic "
                                   "light to appear green."),
                    38);
    });
}

}  // namespace

// Gives other files the page's control list, hidden group included, without making widgets.
std::vector<kit::Ctl> relativityForm() {
    return form();
}

// The controls must exist before handlers are attached to them by name, so buildForm() leads. The
// order of the bind functions is free, as their groups share no fields.
void buildRelativityPage(kit::Window* w) {
    buildForm(w);
    bindDilation(w);
    bindContraction(w);
    bindMomentum(w);
    bindKinetic(w);
    bindMassEnergy(w);
    bindTransform(w);
    bindDoppler(w);
}

}  // namespace sets::three
