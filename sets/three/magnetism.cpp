// The Magnetism page of Set Three: the force on a moving charge and on a wire, the
// torque and potential energy of a current loop, the orbit radius of a charge,
// magnetic flux and magnetic moment.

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

// The controls in form() are all made through this one object, so its argument applies to the
// whole layout.
const FormPage kPage(2);

// Texts shared by several groups of form(). The flux group words its angle tip itself, so a change
// to kAngleTip reaches the charge, wire, torque and dipole groups.
const QString kAngleTip = QStringLiteral("Angle in Degrees");
const QString kAreaTip = QStringLiteral("Area in meters squared");
const QString kDegree = QStringLiteral("º");

// Each group converts degrees with its own factors, used exactly as written.
constexpr double kToRadian = 0.01745329252;
// Pairs with kToRadian in the charge and dipole groups. The two multiply to 1 within their digits,
// so an angle turned into radians and back keeps its value. Mixed with kToRadianShort, 90 degrees
// would come back as about 89.9999973.
constexpr double kToDegree = 57.29577951;
// Serves the wire, torque and flux groups. With fewer digits it puts 90 degrees at 1.57079628,
// just short of π/2, so the cosine there is about 4.7e-8 and not 0.
constexpr double kToRadianShort = 0.017453292;
// The reciprocal of kToRadianShort: 1 / 0.017453292 = 57.29578122. Change the two together, or a
// solved angle no longer matches the one the result was calculated from.
constexpr double kToDegreeLong = 57.29578122;

// Describes seven groups on one plan: a solve button, input field and unit label for each input
// quantity, then a plain label with the result field, a calculate button and a formula button. The
// result has no solve button because the calculate button fills it. The names tie this layout to
// the readers, the binders and the focus order, which use the same strings; the compiler can't
// notice a mismatch, so rename in all of them, and in the set's field lists too.
std::vector<kit::Ctl> form() {
    return {
        // Magnetic force on a moving charge
        kPage.box("GroupBox9", 114, 52, 200, 203, QStringLiteral("Magnetic Force")),
        kPage.solveFor("RadioButton53", 129, 78, 40, 20, QStringLiteral("Q:"),
                       QStringLiteral("Charge in coulombs")),
        kPage.input("magforce1", 183, 80),
        kPage.label("StaticText8", 276, 78, 29, 20, QStringLiteral("C")),
        kPage.solveFor("RadioButton54", 129, 104, 40, 20, QStringLiteral("V:"),
                       QStringLiteral("Velocity in meters/seconds")),
        kPage.input("magforce2", 183, 106),
        kPage.label("StaticText49", 276, 104, 29, 20, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton55", 129, 131, 40, 20, QStringLiteral("B:"),
                       QStringLiteral("Magnetic Field strength in Teslas")),
        kPage.input("magforce3", 183, 133),
        kPage.label("StaticText51", 273, 131, 42, 20, QStringLiteral("T"), {}, 10),
        kPage.solveFor("RadioButton62", 129, 157, 40, 20, QStringLiteral("θ:"), kAngleTip),
        kPage.input("magforceangle", 183, 159),
        kPage.label("StaticText65", 275, 157, 29, 20, kDegree),
        kPage.label("StaticText7", 150, 185, 40, 22, QStringLiteral("F:"),
                    QStringLiteral("Force in newtons")),
        kPage.result("magforce4", 183, 187),
        kPage.label("StaticText50", 276, 187, 35, 20, QStringLiteral("N")),
        kPage.calculate("PushButton29", 183, 217),
        kPage.show("formulapush17", 270, 217, 30),

        // Force on a current-carrying wire
        kPage.box("GroupBox13", 324, 52, 200, 203,
                  QStringLiteral("Force on Current Carrying Wire")),
        kPage.solveFor("RadioButton33", 338, 78, 40, 20, QStringLiteral("I:"),
                       QStringLiteral("Current in amps")),
        kPage.input("wireforce1", 393, 80),
        kPage.label("StaticText102", 485, 78, 29, 20, QStringLiteral("A")),
        kPage.solveFor("RadioButton34", 338, 104, 40, 20, QStringLiteral("L:"),
                       QStringLiteral("Length in meters")),
        kPage.input("wireforce2", 393, 106),
        kPage.label("StaticText103", 485, 106, 29, 20, QStringLiteral("m")),
        kPage.solveFor("RadioButton69", 338, 131, 40, 20, QStringLiteral("B:"),
                       QStringLiteral("Magnetic Field in teslas")),
        kPage.input("wireforce3", 393, 133),
        kPage.label("StaticText108", 485, 134, 29, 20, QStringLiteral("T")),
        kPage.solveFor("RadioButton70", 338, 157, 40, 20, QStringLiteral("θ:"), kAngleTip),
        kPage.input("wireforce4", 393, 159),
        kPage.label("StaticText109", 485, 159, 29, 20, kDegree),
        kPage.label("StaticText101", 360, 185, 40, 22, QStringLiteral("F:"),
                    QStringLiteral("Force in newtons")),
        kPage.result("wireforce5", 393, 187),
        kPage.label("StaticText106", 485, 189, 35, 20, QStringLiteral("N")),
        kPage.calculate("PushButton23", 393, 217),
        kPage.show("formulapush18", 480, 217, 30),

        // Torque on a current loop
        kPage.box("GroupBox15", 535, 52, 200, 203, QStringLiteral("Torque on Current Loop")),
        kPage.solveFor("RadioButton71", 549, 78, 40, 20, QStringLiteral("I:"),
                       QStringLiteral("Current in amps")),
        kPage.input("torque1", 602, 80),
        kPage.label("StaticText111", 696, 78, 29, 20, QStringLiteral("A")),
        kPage.solveFor("RadioButton72", 549, 104, 40, 20, QStringLiteral("A:"), kAreaTip),
        kPage.input("torque2", 602, 106),
        kPage.label("StaticText113", 696, 104, 29, 20, QStringLiteral("m²")),
        kPage.solveFor("RadioButton73", 549, 131, 40, 20, QStringLiteral("B:"),
                       QStringLiteral("Magnetic Field in teslas")),
        kPage.input("torque3", 602, 133),
        kPage.label("StaticText114", 696, 131, 29, 20, QStringLiteral("T")),
        kPage.solveFor("RadioButton74", 549, 157, 40, 20, QStringLiteral("θ:"), kAngleTip),
        kPage.input("torque4", 602, 159),
        kPage.label("StaticText115", 696, 157, 29, 20, kDegree),
        kPage.label("StaticText110", 571, 185, 40, 22, QStringLiteral("τ:"),
                    QStringLiteral("Torque in newton-meters")),
        kPage.result("torque5", 602, 188),
        kPage.label("StaticText112", 696, 185, 35, 20, QStringLiteral("Nm")),
        kPage.calculate("PushButton37", 604, 217),
        kPage.show("formulapush19", 691, 217, 30),

        // Potential energy of a magnetic dipole
        kPage.box("GroupBox21", 746, 52, 200, 203, QStringLiteral("Potential Energy from Dipole")),
        kPage.solveFor("RadioButton75", 760, 78, 40, 20, QStringLiteral("I:"),
                       QStringLiteral("Current in Amps")),
        kPage.input("magdipole1", 811, 80),
        kPage.label("StaticText124", 907, 78, 29, 20, QStringLiteral("A")),
        kPage.solveFor("RadioButton76", 760, 104, 40, 20, QStringLiteral("A:"), kAreaTip),
        kPage.input("magdipole2", 811, 106),
        kPage.label("StaticText126", 907, 104, 29, 20, QStringLiteral("m²")),
        kPage.solveFor("RadioButton77", 760, 131, 40, 20, QStringLiteral("B:"),
                       QStringLiteral("Magnetic Field in Tesla")),
        kPage.input("magdipole3", 811, 133),
        kPage.label("StaticText127", 907, 131, 29, 20, QStringLiteral("T")),
        kPage.solveFor("RadioButton78", 760, 157, 40, 20, QStringLiteral("θ:"), kAngleTip),
        kPage.input("magdipole4", 811, 159),
        kPage.label("StaticText128", 907, 157, 29, 20, kDegree),
        kPage.label("StaticText123", 782, 185, 40, 22, QStringLiteral("U:"),
                    QStringLiteral("Potential Energy in Joules")),
        kPage.result("magdipole5", 811, 189),
        kPage.label("StaticText125", 907, 185, 35, 20, QStringLiteral("J")),
        kPage.calculate("PushButton39", 813, 217),
        kPage.show("formulapush20", 900, 217, 30),

        // Orbit radius of a charge in a field
        kPage.box("GroupBox19", 114, 264, 200, 192, QStringLiteral("Orbit Radius in a Mag Field")),
        kPage.solveFor("RadioButton59", 129, 293, 45, 20, QStringLiteral("m:"),
                       QStringLiteral("Mass of the particle in kilograms")),
        kPage.input("magradius1", 185, 293),
        kPage.label("StaticText58", 275, 293, 29, 20, QStringLiteral("Kg")),
        kPage.solveFor("RadioButton60", 129, 317, 45, 20, QStringLiteral("V:"),
                       QStringLiteral("Velocity in meters/second")),
        kPage.input("magradius2", 185, 317),
        kPage.label("StaticText59", 275, 317, 29, 20, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton61", 129, 342, 45, 20, QStringLiteral("q"),
                       QStringLiteral("Charge in coulombs")),
        kPage.input("magradius3", 185, 342),
        kPage.label("StaticText64", 276, 342, 42, 20, QStringLiteral("C"), {}, 10),
        kPage.solveFor("RadioButton67", 129, 367, 45, 20, QStringLiteral("B"),
                       QStringLiteral("Magnetic Field strength in Teslas")),
        kPage.input("magradius4", 185, 367),
        kPage.label("StaticText73", 276, 367, 42, 20, QStringLiteral("T"), {}, 10),
        kPage.label("StaticText57", 147, 390, 29, 22, QStringLiteral("R:"),
                    QStringLiteral("Radius in meters")),
        kPage.result("magradius5", 185, 392),
        kPage.label("StaticText61", 275, 392, 35, 20, QStringLiteral("m")),
        kPage.calculate("PushButton33", 186, 421),
        kPage.show("formulapush21", 272, 421, 30),

        // Magnetic flux
        kPage.box("GroupBox18", 324, 264, 200, 192, QStringLiteral("Magnetic Flux")),
        kPage.solveFor("RadioButton56", 339, 297, 45, 20, QStringLiteral("B:"),
                       QStringLiteral("Magnetic Field strength in Teslas")),
        kPage.input("magflux1", 393, 298),
        kPage.label("StaticText53", 488, 297, 29, 20, QStringLiteral("T")),
        kPage.solveFor("RadioButton57", 339, 326, 45, 20, QStringLiteral("A"), kAreaTip),
        kPage.input("magflux2", 393, 327),
        kPage.label("StaticText54", 488, 326, 29, 20, QStringLiteral("m²")),
        kPage.solveFor("RadioButton58", 339, 355, 45, 20, QStringLiteral("θ:"),
                       QStringLiteral("Theta (Angle) in degrees")),
        kPage.input("magflux3", 393, 356),
        kPage.label("StaticText56", 477, 354, 42, 20, kDegree, {}, 10),
        kPage.label("StaticText52", 358, 384, 45, 22, QStringLiteral("ϕ:"),
                    QStringLiteral("Magnetic Flux")),
        kPage.result("magflux4", 393, 385),
        kPage.label("StaticText55", 488, 384, 35, 20, QStringLiteral("T-m²")),
        kPage.calculate("PushButton31", 393, 421),
        kPage.show("formulapush22", 483, 421, 30),

        // Magnetic moment
        kPage.box("GroupBox28", 536, 264, 200, 192, QStringLiteral("Magnetic Moment")),
        kPage.solveFor("RadioButton87", 551, 297, 45, 20, QStringLiteral("I:"),
                       QStringLiteral("Current in amps")),
        kPage.input("magneticmoment1", 605, 298),
        kPage.label("StaticText82", 700, 297, 29, 20, QStringLiteral("A")),
        kPage.solveFor("RadioButton88", 551, 326, 45, 20, QStringLiteral("A"), kAreaTip),
        kPage.input("magneticmoment2", 605, 327),
        kPage.label("StaticText89", 700, 326, 29, 20, QStringLiteral("m²")),
        kPage.label("StaticText80", 570, 384, 45, 22, QStringLiteral("m:"),
                    QStringLiteral("Magnetic moment in amp-meters squared")),
        kPage.result("magneticmoment3", 605, 385),
        kPage.label("StaticText146", 700, 384, 35, 20, QStringLiteral("A-m²")),
        kPage.calculate("PushButton15", 605, 421),
        kPage.show("formulapush23", 695, 421, 30),
    };
}

// Creates the controls before chaining them, since the focus order looks them up by name and there
// is nothing to find until kit::build has run.
void buildForm(kit::Window* w) {
    kit::build(w->content(), form());

    // Keyboard order: the fields group by group, the top row left to right, then
    // the bottom row; each group's buttons follow its fields.
    static const char* const focusOrder[] = {
        "magforce1",       "magforce2",     "magforce3",     "magforceangle",   "magforce4",
        "RadioButton53",   "RadioButton54", "RadioButton55", "RadioButton62",   "PushButton29",
        "formulapush17",   "wireforce1",    "wireforce2",    "wireforce3",      "wireforce4",
        "wireforce5",      "RadioButton33", "RadioButton34", "RadioButton69",   "RadioButton70",
        "PushButton23",    "formulapush18", "torque1",       "torque2",         "torque3",
        "torque4",         "torque5",       "RadioButton71", "RadioButton72",   "RadioButton73",
        "RadioButton74",   "PushButton37",  "formulapush19", "magdipole1",      "magdipole2",
        "magdipole3",      "magdipole4",    "magdipole5",    "RadioButton75",   "RadioButton76",
        "RadioButton77",   "RadioButton78", "PushButton39",  "formulapush20",   "magradius1",
        "magradius2",      "magradius3",    "magradius4",    "magradius5",      "RadioButton59",
        "RadioButton60",   "RadioButton61", "RadioButton67", "PushButton33",    "formulapush21",
        "magflux1",        "magflux2",      "magflux3",      "magflux4",        "RadioButton56",
        "RadioButton57",   "RadioButton58", "PushButton31",  "formulapush22",   "RadioButton87",
        "RadioButton88",   "PushButton15",  "formulapush23", "magneticmoment1", "magneticmoment2",
        "magneticmoment3",
    };
    // Starts null because the first control has no predecessor; the first pass just remembers it.
    QWidget* previous = nullptr;
    // Each pass links one pair of neighbours: magforce1 to magforce2, then magforce2 to magforce3,
    // and so on. setTabOrder puts the second widget right behind the first, so the links have to
    // be made from front to back; in another order a later call could pull apart a pair already
    // linked. To add a control, insert its name where Tab should reach it.
    for (const char* name : focusOrder) {
        QWidget* next = kit::find<QWidget>(w, QLatin1String(name));
        // This also skips the link that would start from a name whose lookup gave null, so the
        // chain resumes with the pair after it.
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// ---- Force on a moving charge: F = Q V B sin θ ----

struct Charge {
    // One reading of the group, with theta in degrees. The reader fills it by position, and here
    // the force stands before the angle, while Wire, Torque and Dipole have the angle before the
    // result. As the members are all double, a swapped order would still compile.
    double q, v, b, f, theta;
};

// Reads the whole group on each call, so a handler works on the fields as they stand when it runs.
// The field being solved for is read too, but its solver leaves that member unused. magforce4 is
// written by the calculate button and is an input to the four solvers.
Charge readCharge(kit::Window* w) {
    return {num(w, "magforce1"), num(w, "magforce2"), num(w, "magforce3"), num(w, "magforce4"),
            num(w, "magforceangle")};
}

// The solvers and the calculate handler each take a fresh reading and write one field. They share
// no state but the fields themselves, so what one writes is input to the next. The lambdas hold
// the bare window pointer, so the window has to outlive them.
void bindCharge(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton53"), [w] {
        const Charge v = readCharge(w);
        // Q = F / (V B sin θ), divided out one factor at a time. With F 6, V 3, B 2 and θ 30, t is
        // 6 / 3 / 2 = 1 and Q is 1 / 0.5 = 2.
        const double t = (v.f / v.v) / v.b;
        // The sine is a divisor: at 0 degrees the quotient is infinite, or NaN when t is 0 as
        // well, and no exception is thrown. At 180 degrees the rounded factor leaves a sine of
        // about -1e-11, so the quotient is huge but finite.
        put(w, "magforce1", t / std::sin(kToRadian * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton54"), [w] {
        const Charge v = readCharge(w);
        // With the same numbers, 6 / 2 / 2 = 1.5, and 1.5 / 0.5 gives the velocity 3.
        const double t = (v.f / v.q) / v.b;
        put(w, "magforce2", t / std::sin(kToRadian * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton55"), [w] {
        const Charge v = readCharge(w);
        // Likewise 6 / 2 / 3 = 1, and 1 / 0.5 gives the field strength 2.
        const double t = (v.f / v.q) / v.v;
        put(w, "magforce3", t / std::sin(kToRadian * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton62"), [w] {
        const Charge v = readCharge(w);
        // r is the sine of the angle: 6 / 2 / 3 / 2 = 0.5, which becomes 30 degrees.
        const double r = ((v.f / v.q) / v.v) / v.b;
        // asin answers between -90 and 90 degrees, so an obtuse angle does not come back: a force
        // calculated at 150 degrees solves to 30, which has the same sine. When the fields give an
        // r beyond -1 or 1, no angle fits and the result is NaN.
        put(w, "magforceangle", kToDegree * std::asin(r));
    });
    kit::onAction(w, QStringLiteral("PushButton29"), [w] {
        const Charge v = readCharge(w);
        // The forward direction of the solvers above: 2 x 3 x 2 = 12, times sin 30 gives 6. Signs
        // carry through, so a negative charge turns the force negative.
        const double p = (v.q * v.v) * v.b;
        put(w, "magforce4", p * std::sin(v.theta * kToRadian));
    });
    // Shows the force as the result field holds it.
    kit::onAction(w, QStringLiteral("formulapush17"), [w] {
        // The force is read here and not recomputed, so after a change to an input the text keeps
        // the earlier force until the calculate button has run. The groups below recompute theirs.
        const Charge v = readCharge(w);
        // The number passed last repeats the one in the button's name; the later groups keep this
        // pairing up to 23.
        showFormula(w,
                    fixed(v.f) + QStringLiteral(" N = ") + kCR + QStringLiteral("(") + fixed(v.q) +
                        QStringLiteral(" C)( ") + fixed(v.v) + QStringLiteral(" m/s)( ") +
                        fixed(v.b) + QStringLiteral(" T)sin(") + fixed(v.theta) +
                        QStringLiteral(" º)"),
                    QStringLiteral("magneticforce1"), QStringLiteral("Magnetic Force"),
                    QStringLiteral("A charge moving perpindicular to a magnetic field and to a "
                                   "lesser extent, an at angle feels a force."),
                    17);
    });
}

// ---- Force on a wire: F = I L B sin θ ----

struct Wire {
    // Filled by position from wireforce1 to wireforce5, so member order is field order: the four
    // inputs, theta in degrees, then the force.
    double i, l, b, theta, f;
};

Wire readWire(kit::Window* w) {
    return {num(w, "wireforce1"), num(w, "wireforce2"), num(w, "wireforce3"), num(w, "wireforce4"),
            num(w, "wireforce5")};
}

// Shared by the calculate button and the formula display, so both get the same force from the same
// inputs. I 2, L 3 and B 4 at 30 degrees give 24 x 0.5 = 12.
double wireForce(const Wire& v) {
    const double p = (v.i * v.l) * v.b;
    return p * std::sin(v.theta * kToRadianShort);
}

// The solvers undo wireForce, so they must use its factor kToRadianShort and, for the angle, the
// matching kToDegreeLong.
void bindWire(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton33"), [w] {
        // Takes the known factors off the force in turn: 12 / 3 / 4 = 1, then 1 / 0.5 gives the
        // current 2. An angle of 0 makes the last divisor 0, as in the charge group.
        const Wire v = readWire(w);
        const double t = (v.f / v.l) / v.b;
        put(w, "wireforce1", t / std::sin(kToRadianShort * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton34"), [w] {
        // For the length, 12 / 2 / 4 = 1.5, then 1.5 / 0.5 = 3.
        const Wire v = readWire(w);
        const double t = (v.f / v.i) / v.b;
        put(w, "wireforce2", t / std::sin(kToRadianShort * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton69"), [w] {
        const Wire v = readWire(w);
        // Here the known factors are multiplied first and the force is divided once: 12 / (6 x
        // 0.5) = 4. A zero current, length or sine makes the whole divisor 0, which gives
        // infinity, or NaN for a zero force.
        const double p = v.i * v.l;
        const double s = std::sin(v.theta * kToRadianShort);
        put(w, "wireforce3", v.f / (p * s));
    });
    kit::onSolve(w, QStringLiteral("RadioButton70"), [w] {
        const Wire v = readWire(w);
        // 12 / 2 / 3 / 4 = 0.5 gives 30 degrees. The limits of asin hold here too: nothing beyond
        // 90 degrees either way, and NaN for a ratio beyond -1 or 1.
        const double r = ((v.f / v.i) / v.l) / v.b;
        put(w, "wireforce4", kToDegreeLong * std::asin(r));
    });
    kit::onAction(w, QStringLiteral("PushButton23"),
                  [w] { put(w, "wireforce5", wireForce(readWire(w))); });
    kit::onAction(w, QStringLiteral("formulapush18"), [w] {
        // The force shown comes from the current inputs and wireforce5 is left as it is, so the
        // text and the result field can differ when an input has changed since the last
        // calculation.
        const Wire v = readWire(w);
        showFormula(
            w,
            fixed(wireForce(v)) + QStringLiteral(" N = ") + kCR + QStringLiteral("(") + fixed(v.i) +
                QStringLiteral(" A)( ") + fixed(v.l) + QStringLiteral(" m)( ") + fixed(v.b) +
                QStringLiteral(" T)sin(") + fixed(v.theta) + QStringLiteral(" º)"),
            QStringLiteral("magneticwireforce"), QStringLiteral("Force on a Current Carrying Wire"),
            QStringLiteral("The force felt by a wire in a magnetic field."), 18);
    });
}

// ---- Torque on a loop: τ = I A B sin θ ----

struct Torque {
    // Filled by position from torque1 to torque5, with theta in degrees and the result tau last.
    double i, a, b, theta, tau;
};

Torque readTorque(kit::Window* w) {
    return {num(w, "torque1"), num(w, "torque2"), num(w, "torque3"), num(w, "torque4"),
            num(w, "torque5")};
}

// Largest in size at 90 degrees and close to 0 at 0 and 180. I 2, A 3 and B 4 at 30 degrees give
// 24 x 0.5 = 12; the calculate button and the formula display both use it.
double torque(const Torque& v) {
    const double p = (v.i * v.a) * v.b;
    return p * std::sin(v.theta * kToRadianShort);
}

// Three solvers divide the torque by two known factors and then by the sine; the fourth divides by
// all three and takes the arcsine. They read torque5 as an input, so it must hold the known torque
// before a solve button is used.
void bindTorque(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton71"), [w] {
        const Torque v = readTorque(w);
        // 12 / 3 / 4 = 1, and 1 / 0.5 gives the current 2.
        const double t = (v.tau / v.a) / v.b;
        put(w, "torque1", t / std::sin(kToRadianShort * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton72"), [w] {
        const Torque v = readTorque(w);
        // 12 / 2 / 4 = 1.5, and 1.5 / 0.5 gives the area 3.
        const double t = (v.tau / v.i) / v.b;
        put(w, "torque2", t / std::sin(kToRadianShort * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton73"), [w] {
        const Torque v = readTorque(w);
        // 12 / 2 / 3 = 2, and 2 / 0.5 gives the field strength 4.
        const double t = (v.tau / v.i) / v.a;
        put(w, "torque3", t / std::sin(kToRadianShort * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton74"), [w] {
        const Torque v = readTorque(w);
        // Two angles share each sine below 1, and asin picks the one up to 90 degrees: a torque
        // calculated at 120 degrees solves to 60.
        const double r = ((v.tau / v.i) / v.a) / v.b;
        put(w, "torque4", kToDegreeLong * std::asin(r));
    });
    kit::onAction(w, QStringLiteral("PushButton37"),
                  [w] { put(w, "torque5", torque(readTorque(w))); });
    kit::onAction(w, QStringLiteral("formulapush19"), [w] {
        // tau is read along with the rest but not shown; torque() works the value out again from
        // the inputs.
        const Torque v = readTorque(w);
        showFormula(
            w,
            fixed(torque(v)) + QStringLiteral(" Nm = ") + kCR + QStringLiteral("(") + fixed(v.i) +
                QStringLiteral(" A)( ") + fixed(v.a) + QStringLiteral(" m²)( ") + fixed(v.b) +
                QStringLiteral(" T)sin(") + fixed(v.theta) + QStringLiteral(" º)"),
            QStringLiteral("magnetictorque"), QStringLiteral("Torque on a Current Loop"),
            QStringLiteral("The torque on a current loop with a magnetic dipole moment."), 19);
    });
}

// ---- Potential energy of a dipole: U = −I A B cos θ ----

struct Dipole {
    // Filled by position from magdipole1 to magdipole5. u keeps its sign, which the solvers rely
    // on.
    double i, a, b, theta, u;
};

Dipole readDipole(kit::Window* w) {
    return {num(w, "magdipole1"), num(w, "magdipole2"), num(w, "magdipole3"), num(w, "magdipole4"),
            num(w, "magdipole5")};
}

// The minus sits on the current and carries through the product, so for positive inputs the energy
// is lowest at 0 degrees and highest at 180. I 2, A 3 and B 4 at 60 degrees give -24 x 0.5 = -12.
double dipoleEnergy(const Dipole& v) {
    return ((-v.i * v.a) * v.b) * std::cos(v.theta * kToRadian);
}

// Uses the kToRadian and kToDegree pair in both directions, and the cosine where the torque group
// has the sine. The solvers for current, area and field strength therefore break down near 90
// degrees and not near 0.
void bindDipole(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton75"), [w] {
        // Negating the energy first cancels the minus in dipoleEnergy: 12 / 3 / 4 = 1, then 1 /
        // 0.5 gives the current 2. At 90 degrees the cosine comes out near -5e-12 and not 0, so
        // the quotient is very large instead of infinite.
        const Dipole v = readDipole(w);
        put(w, "magdipole1", ((-v.u / v.a) / v.b) / std::cos(kToRadian * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton76"), [w] {
        // 12 / 2 / 4 = 1.5, then 1.5 / 0.5 gives the area 3.
        const Dipole v = readDipole(w);
        put(w, "magdipole2", ((-v.u / v.i) / v.b) / std::cos(kToRadian * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton77"), [w] {
        // 12 / 2 / 3 = 2, then 2 / 0.5 gives the field strength 4.
        const Dipole v = readDipole(w);
        put(w, "magdipole3", ((-v.u / v.i) / v.a) / std::cos(kToRadian * v.theta));
    });
    // The angle whose cosine is −U/(I A B), between 0 and 180 degrees.
    kit::onSolve(w, QStringLiteral("RadioButton78"), [w] {
        // The energy goes in with its own sign, and subtracting from 180 makes up for the minus,
        // since acos(-x) is 180 degrees less acos(x). For an energy of -12 the ratio is -12 / 2 /
        // 3 / 4 = -0.5, acos gives 120, and 180 - 120 = 60. Negating the ratio as well would undo
        // the correction.
        const Dipole v = readDipole(w);
        put(w, "magdipole4", 180 - kToDegree * std::acos(((v.u / v.i) / v.a) / v.b));
    });
    kit::onAction(w, QStringLiteral("PushButton39"),
                  [w] { put(w, "magdipole5", dipoleEnergy(readDipole(w))); });
    kit::onAction(w, QStringLiteral("formulapush20"), [w] {
        // The energy is recomputed from the inputs, and it is the one value on this page formatted
        // with the mask "-#.##" and not through fixed().
        const Dipole v = readDipole(w);
        showFormula(w,
                    kit::format(dipoleEnergy(v), QStringLiteral("-#.##")) +
                        QStringLiteral(" J = ") + kCR + QStringLiteral("(") + fixed(v.i) +
                        QStringLiteral(" A)( ") + fixed(v.a) + QStringLiteral(" m²)( ") +
                        fixed(v.b) + QStringLiteral(" T)cos(") + fixed(v.theta) +
                        QStringLiteral(" º)"),
                    QStringLiteral("magneticpotentialenergy"),
                    QStringLiteral("Potential Energy from a Dipole"),
                    QStringLiteral("When a magnetic dipole changes its angle to a magnetic field, "
                                   "work is done as expressed by this equation when current, "
                                   "area, magentic field stength and angle are known."),
                    20);
    });
}

// ---- Orbit radius: r = m V / (q B) ----

struct Orbit {
    // Filled by position from magradius1 to magradius5. The handlers name their reading v as well,
    // so v.v is the velocity in that reading.
    double m, v, q, b, r;
};

Orbit readOrbit(kit::Window* w) {
    return {num(w, "magradius1"), num(w, "magradius2"), num(w, "magradius3"), num(w, "magradius4"),
            num(w, "magradius5")};
}

// M 2, V 6, q 3 and B 4 give 12 / 12 = 1. A zero charge or field makes the divisor 0, so the
// radius is infinite, or NaN when the mass or velocity is 0 too. A negative charge gives a
// negative radius.
double orbitRadius(const Orbit& v) {
    return (v.m * v.v) / (v.q * v.b);
}

// No angle enters here, so the four solvers are plain products and quotients. The two for mass and
// velocity divide by the other of the pair, the two for charge and field strength divide by the
// radius, and a zero in that place gives no finite answer.
void bindOrbit(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton59"), [w] {
        // With the numbers above, 1 / 6 x 3 x 4 gives back the mass 2.
        const Orbit v = readOrbit(w);
        put(w, "magradius1", ((v.r / v.v) * v.q) * v.b);
    });
    kit::onSolve(w, QStringLiteral("RadioButton60"), [w] {
        // 1 / 2 x 3 x 4 gives back the velocity 6.
        const Orbit v = readOrbit(w);
        put(w, "magradius2", ((v.r / v.m) * v.q) * v.b);
    });
    kit::onSolve(w, QStringLiteral("RadioButton61"), [w] {
        // 12 / 1 / 4 gives back the charge 3.
        const Orbit v = readOrbit(w);
        put(w, "magradius3", ((v.m * v.v) / v.r) / v.b);
    });
    kit::onSolve(w, QStringLiteral("RadioButton67"), [w] {
        // 12 / 1 / 3 gives back the field strength 4.
        const Orbit v = readOrbit(w);
        put(w, "magradius4", ((v.m * v.v) / v.r) / v.q);
    });
    kit::onAction(w, QStringLiteral("PushButton33"),
                  [w] { put(w, "magradius5", orbitRadius(readOrbit(w))); });
    kit::onAction(w, QStringLiteral("formulapush21"), [w] {
        // Shows the radius recomputed by orbitRadius; the r in this reading stays unused.
        const Orbit v = readOrbit(w);
        showFormula(
            w,
            fixed(orbitRadius(v)) + QStringLiteral(" m = ") + kCR + QStringLiteral("(") +
                fixed(v.m) + QStringLiteral(" Kg)( ") + fixed(v.v) + QStringLiteral(" m/s) / (") +
                fixed(v.q) + QStringLiteral(" C)(") + fixed(v.b) + QStringLiteral(" T)"),
            QStringLiteral("magneticradius5"), QStringLiteral("Orbital Radius in a Magnetic Field"),
            QStringLiteral(" Used to calculate the circular orbit of a charged particle "
                           "in a magnetic field."),
            21);
    });
}

// ---- Magnetic flux: Φ = B A cos θ ----

struct Flux {
    // Filled by position from magflux1 to magflux4, with theta in degrees and the flux last.
    double b, a, theta, phi;
};

Flux readFlux(kit::Window* w) {
    return {num(w, "magflux1"), num(w, "magflux2"), num(w, "magflux3"), num(w, "magflux4")};
}

// θ is measured from the normal of the surface, so the flux is greatest at 0 degrees and close to
// 0 at 90. B 2 and A 3 at 60 degrees give 6 x 0.5 = 3.
double flux(const Flux& v) {
    return (v.b * v.a) * std::cos(v.theta * kToRadianShort);
}

// The solvers invert flux() with the same short factor. Near 90 degrees the cosine is tiny but not
// exactly 0, so the field strength and the area come out very large there.
void bindFlux(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton56"), [w] {
        // 3 / 3 = 1, then 1 / 0.5 gives the field strength 2.
        const Flux v = readFlux(w);
        put(w, "magflux1", (v.phi / v.a) / std::cos(v.theta * kToRadianShort));
    });
    kit::onSolve(w, QStringLiteral("RadioButton57"), [w] {
        // Multiplies the divisor together first: 3 / (2 x 0.5) gives the area 3.
        const Flux v = readFlux(w);
        put(w, "magflux2", v.phi / (v.b * std::cos(v.theta * kToRadianShort)));
    });
    kit::onSolve(w, QStringLiteral("RadioButton58"), [w] {
        // 3 / 2 / 3 = 0.5 gives 60 degrees. Unlike the dipole energy, the flux has no minus in its
        // formula, so acos is used directly. It answers between 0 and 180, so an angle entered as
        // -60 comes back as 60, and a ratio beyond -1 or 1 gives NaN.
        const Flux v = readFlux(w);
        put(w, "magflux3", kToDegreeLong * std::acos((v.phi / v.b) / v.a));
    });
    kit::onAction(w, QStringLiteral("PushButton31"),
                  [w] { put(w, "magflux4", flux(readFlux(w))); });
    kit::onAction(w, QStringLiteral("formulapush22"), [w] {
        // The flux shown is worked out from the inputs again, and magflux4 is not changed.
        const Flux v = readFlux(w);
        showFormula(w,
                    fixed(flux(v)) + QStringLiteral(" T-m² = ") + kCR + QStringLiteral("(") +
                        fixed(v.b) + QStringLiteral(" T)( ") + fixed(v.a) +
                        QStringLiteral(" m²)cos(") + fixed(v.theta) + QStringLiteral(" º)"),
                    QStringLiteral("magneticflux2"), QStringLiteral("Magnetic Flux"),
                    QStringLiteral("This equation calculates the magnitude of the flux going "
                                   "through a surface."),
                    22);
    });
}

// ---- Magnetic moment: m = I A ----

struct Moment {
    // Filled by position from magneticmoment1 to magneticmoment3; m is the result.
    double i, a, m;
};

Moment readMoment(kit::Window* w) {
    return {num(w, "magneticmoment1"), num(w, "magneticmoment2"), num(w, "magneticmoment3")};
}

// The smallest group: one product and its two inverses. With I 2 and A 3 the moment is 6, and 6 /
// 3 and 6 / 2 lead back to the inputs; a zero divisor gives infinity, or NaN for 0 / 0.
void bindMoment(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton87"), [w] {
        const Moment v = readMoment(w);
        put(w, "magneticmoment1", v.m / v.a);
    });
    kit::onSolve(w, QStringLiteral("RadioButton88"), [w] {
        const Moment v = readMoment(w);
        put(w, "magneticmoment2", v.m / v.i);
    });
    kit::onAction(w, QStringLiteral("PushButton15"), [w] {
        const Moment v = readMoment(w);
        put(w, "magneticmoment3", v.i * v.a);
    });
    kit::onAction(w, QStringLiteral("formulapush23"), [w] {
        // The product is written out here and in the calculate handler, with no shared function as
        // in the groups above, so a change to the formula has to be made in both places. This text
        // also stays on one line, without kCR.
        const Moment v = readMoment(w);
        showFormula(w,
                    fixed(v.i * v.a) + QStringLiteral(" A-m²  = (") + fixed(v.i) +
                        QStringLiteral(" A)( ") + fixed(v.a) + QStringLiteral(" m²)"),
                    QStringLiteral("magneticmoment"), QStringLiteral("Magnetic Moment"),
                    QStringLiteral("This equation calculates magnetic moment by taking the "
                                   "product of the current multiplied to the enclosed area."),
                    23);
    });
}

}  // namespace

// Gives code outside this source the layout that buildForm uses. Each call returns a new vector of
// descriptions and creates no controls.
std::vector<kit::Ctl> magnetismForm() {
    return form();
}

// The form has to come first, because the binders name controls that exist only once it is built.
// The binders can run in any order among themselves, as each one deals with the controls of its
// own group.
void buildMagnetismPage(kit::Window* w) {
    buildForm(w);
    bindCharge(w);
    bindWire(w);
    bindTorque(w);
    bindDipole(w);
    bindOrbit(w);
    bindFlux(w);
    bindMoment(w);
}

}  // namespace sets::three
