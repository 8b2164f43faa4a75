// The Atomic page of Set Three: nuclear radius, radioactive decay, the Bohr
// orbit's radius, velocity and energy, and Bragg's law.

#include <QColor>
#include <QWidget>

#include <cmath>
#include <vector>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::three {
namespace {

// The 9 is this page's Value in Set Three. Controls made through kPage, and those given
// .in(kPage.page()), go to that page, so this number must agree with the one the page is
// registered under.
const FormPage kPage(9);

const QString kShellTip = QStringLiteral("Shell number");
const QString kChargeTip = QStringLiteral("Electron charge in coulombs");
const QString kMetre = QStringLiteral("m");

// Results are written in scientific form under every rounding choice.
const kit::RoundingMasks kScientific{"-#.0##e", "-#.0#e", "-#.0e"};

// Every solve and calculate handler of the page ends here. Later handlers read their inputs back
// from the fields, so digits dropped by the written form are gone for the next calculation.
void putSci(kit::Window* w, const char* field, double v) {
    kit::writeRounded(w, QLatin1String(field), v, kScientific);
}

// For the formula panel only. The mask is fixed, so the panel's numbers do not follow the rounding
// choice that putSci's masks serve.
QString sci(double v) {
    return kit::format(v, QStringLiteral("#.##e+"));
}

// For panel values shown without decimals, mainly shell numbers. Only the text is shortened: an n
// of 1.5 still enters the calculation as 1.5.
QString whole(double v) {
    return kit::format(v, QStringLiteral("#"));
}

// Makes a new table on each call; atomicForm returns one and buildForm builds the controls from
// another. Names tie the controls to the rest of the code, so a renamed control must also change
// in its group's reader, its bindings and focusOrder. In each group the highest-numbered field
// holds the result.
std::vector<kit::Ctl> form() {
    const QString bohr = QStringLiteral("GroupBox25");
    const QColor white(0xff, 0xff, 0xff);
    return {
        // The six group boxes, the constant of the Bohr radius and the fields of
        // Bragg's law (on the page itself, not in their group box) first.
        kit::group(QStringLiteral("GroupBox7"), 112, 52, 200, 190, QStringLiteral("Nuclear Radius"))
            .size(12)
            .in(kPage.page()),
        kit::group(QStringLiteral("GroupBox27"), 322, 52, 200, 190,
                   QStringLiteral("Radioactive Decay"))
            .size(12)
            .in(kPage.page()),
        kit::group(bohr, 532, 52, 200, 190, QStringLiteral("Bohr Orbital Radius"))
            .size(12)
            .in(kPage.page()),
        kit::group(QStringLiteral("GroupBox8"), 743, 52, 200, 190,
                   QStringLiteral("Bohr Orbital Velocity"))
            .size(12)
            .in(kPage.page()),
        kit::group(QStringLiteral("GroupBox29"), 113, 257, 200, 190,
                   QStringLiteral("Bohr Orbital Energy"))
            .size(12)
            .in(kPage.page()),
        kit::group(QStringLiteral("GroupBox31"), 322, 257, 200, 190, QStringLiteral("Bragg's Law"))
            .size(12)
            .in(kPage.page()),
        kit::field(QStringLiteral("bohrradius3"), 597, 143, 80, 22, QStringLiteral("1.6022e-19"))
            .size(12)
            .color(Qt::black)
            .background(QColor(0xcc, 0xcc, 0xcc))
            .in(bohr),
        kit::field(QStringLiteral("interatomic1"), 387, 286, 80, 22)
            .size(12)
            .color(Qt::black)
            .background(white)
            .in(kPage.page()),
        kit::field(QStringLiteral("interatomic2"), 387, 317, 80, 22)
            .size(12)
            .color(Qt::black)
            .background(white)
            .in(kPage.page()),
        kit::field(QStringLiteral("interatomic3"), 387, 348, 80, 22)
            .size(12)
            .color(Qt::black)
            .background(white)
            .in(kPage.page()),
        kit::field(QStringLiteral("interatomic4"), 387, 379, 80, 22)
            .size(12)
            .color(Qt::black)
            .background(QColor(0xe5, 0xe5, 0xe5))
            .tip(QStringLiteral("This is the formula's result field"))
            .in(kPage.page()),

        // Nuclear radius: its third row is empty.
        kPage.solveFor("RadioButton16", 127, 82, 44, 18, QStringLiteral("ro:"),
                       QStringLiteral("Nuclear radius constant in meters")),
        kPage.constant("aradius1", 177, 82, 80, 22, QStringLiteral("1.2e-15")),
        kPage.label("StaticText38", 267, 82, 21, 19, kMetre),
        kPage.solveFor("RadioButton18", 127, 113, 42, 19, QStringLiteral("A:"),
                       QStringLiteral("Mass number")),
        kPage.input("aradius2", 177, 113),
        kPage.label("StaticText71", 144, 175, 18, 21, QStringLiteral("R:"),
                    QStringLiteral("Nuclear radius in meters")),
        kPage.result("aradius3", 177, 175).boldFont(false),
        kPage.label("StaticText39", 267, 175, 21, 19, kMetre),
        kPage.calculate("PushButton2", 177, 207),
        kPage.show("formulapush45", 263, 207, 30),

        // Radioactive decay
        kPage.solveFor("RadioButton85", 338, 85, 42, 19, QStringLiteral("Qo:"),
                       QStringLiteral("Initial quantity")),
        kPage.input("decay1", 389, 82),
        kPage.solveFor("RadioButton86", 338, 117, 42, 19, QStringLiteral("t:"),
                       QStringLiteral("Time in seconds")),
        kPage.input("decay2", 389, 113),
        kPage.label("StaticText79", 476, 117, 21, 19, QStringLiteral("s")),
        kPage.solveFor("RadioButton82", 339, 148, 37, 19, QStringLiteral("λ:"),
                       QStringLiteral("Decay constant per second")),
        kPage.input("decay3", 389, 144),
        kPage.label("StaticText63", 477, 146, 36, 19, QStringLiteral("dec/s")),
        kPage.label("StaticText77", 358, 178, 19, 19, QStringLiteral("Q:"),
                    QStringLiteral("Remaining quantity")),
        kPage.result("decay4", 389, 175).boldFont(false),
        kPage.calculate("PushButton13", 389, 207),
        kPage.show("formulapush46", 475, 207, 30),

        // Bohr orbital radius: the mass is an energy in electron volts.
        kPage.solveFor("RadioButton51", 548, 83, 42, 19, QStringLiteral("n:"), kShellTip),
        kPage.input("bohrradius1", 597, 82),
        kPage.solveFor("RadioButton23", 548, 113, 42, 19, QStringLiteral("m:"),
                       QStringLiteral("Mass in electron volts")),
        kPage.input("bohrradius2", 597, 113),
        kPage.label("StaticText45", 685, 113, 21, 19, QStringLiteral("eV")),
        kPage.solveFor("RadioButton19", 548, 147, 42, 19, QStringLiteral("e:"), kChargeTip),
        kPage.label("StaticText33", 685, 147, 21, 19, QStringLiteral("C")),
        kPage.label("StaticText76", 567, 175, 21, 19, QStringLiteral("r n:"),
                    QStringLiteral("Orbital radius in meters")),
        kPage.result("bohrradius4", 597, 175).boldFont(false),
        kPage.label("StaticText47", 685, 175, 40, 19, kMetre),
        kPage.calculate("PushButton10", 597, 207),
        kPage.show("formulapush47", 684, 207, 30),

        // Bohr orbital velocity: the mass in electron volts too, as the radius's.
        kPage.solveFor("RadioButton22", 759, 84, 42, 19, QStringLiteral("n:"), kShellTip),
        kPage.input("bohrvelocity1", 808, 82),
        kPage.solveFor("RadioButton20", 759, 116, 42, 19, QStringLiteral("m:"),
                       QStringLiteral("Mass in electron volts")),
        kPage.input("bohrvelocity2", 808, 113),
        kPage.label("StaticText42", 897, 116, 21, 19, QStringLiteral("eV")),
        kPage.solveFor("RadioButton21", 759, 147, 42, 19, QStringLiteral("r n:"),
                       QStringLiteral("Orbital radius in meters")),
        kPage.input("bohrvelocity3", 808, 144),
        kPage.label("StaticText41", 897, 147, 28, 19, kMetre),
        kPage.label("StaticText75", 772, 178, 21, 19, QStringLiteral("vn:"),
                    QStringLiteral("Orbital velocity in meters per second")),
        kPage.result("bohrvelocity4", 808, 175).boldFont(false),
        kPage.label("StaticText43", 897, 178, 21, 19, QStringLiteral("m/s")),
        kPage.calculate("PushButton6", 808, 207),
        kPage.show("formulapush48", 898, 207, 30),

        // Bohr orbital energy
        kPage.solveFor("RadioButton83", 129, 288, 42, 19, QStringLiteral("n:"), kShellTip),
        kPage.input("bohrenergy1", 178, 287),
        kPage.solveFor("RadioButton24", 129, 318, 42, 19, QStringLiteral("ao"),
                       QStringLiteral("Bohr radius in meters")),
        kPage.input("bohrenergy2", 178, 318),
        kPage.label("StaticText40", 266, 318, 21, 19, kMetre),
        kPage.solveFor("RadioButton89", 129, 352, 42, 19, QStringLiteral("e:"), kChargeTip),
        kPage.constant("bohrenergy3", 178, 349, 80, 22, QStringLiteral("1.6022e-19")),
        kPage.label("StaticText48", 266, 352, 21, 19, QStringLiteral("C")),
        kPage.label("StaticText46", 148, 380, 21, 19, QStringLiteral("En:"),
                    QStringLiteral("Orbital energy in electron volts")),
        kPage.result("bohrenergy4", 178, 380).boldFont(false),
        kPage.label("StaticText44", 266, 380, 40, 19, QStringLiteral("eV")),
        kPage.calculate("PushButton18", 178, 412),
        kPage.show("formulapush49", 265, 412, 30),

        // Bragg's law
        kPage.solveFor("RadioButton94", 338, 288, 42, 19, QStringLiteral("n:"),
                       QStringLiteral("Order of the reflection")),
        kPage.solveFor("RadioButton90", 338, 318, 42, 19, QStringLiteral("λ:"),
                       QStringLiteral("Wavelength in meters")),
        kPage.label("StaticText62", 475, 318, 21, 19, kMetre),
        kPage.solveFor("RadioButton95", 338, 352, 42, 19, QStringLiteral("A:"),
                       QStringLiteral("Angle in degrees")),
        kPage.label("StaticText149", 475, 352, 21, 19, QStringLiteral("º")),
        kPage.label("StaticText148", 357, 380, 21, 19, QStringLiteral("d:"),
                    QStringLiteral("Interplanar distance in meters")),
        kPage.label("StaticText147", 475, 380, 40, 19, kMetre),
        kPage.calculate("PushButton25", 387, 412),
        kPage.show("formulapush50", 474, 412, 30),
    };
}

// The controls are built first because the focus chain below looks them up by name.
void buildForm(kit::Window* w) {
    kit::build(w->content(), form());

    // Keyboard order: the buttons group by group, then the fields; the charge
    // constant inside its group box comes first.
    static const char* const focusOrder[] = {
        "RadioButton16", "RadioButton18", "PushButton2",   "formulapush45", "RadioButton85",
        "RadioButton86", "RadioButton82", "PushButton13",  "formulapush46", "RadioButton51",
        "RadioButton23", "RadioButton19", "PushButton10",  "formulapush47", "RadioButton22",
        "RadioButton20", "RadioButton21", "PushButton6",   "formulapush48", "RadioButton83",
        "RadioButton24", "RadioButton89", "PushButton18",  "formulapush49", "RadioButton94",
        "RadioButton90", "RadioButton95", "PushButton25",  "formulapush50", "bohrradius3",
        "aradius1",      "aradius2",      "aradius3",      "decay1",        "decay2",
        "decay3",        "decay4",        "bohrradius1",   "bohrradius2",   "bohrradius4",
        "bohrvelocity1", "bohrvelocity2", "bohrvelocity3", "bohrvelocity4", "bohrenergy1",
        "bohrenergy2",   "bohrenergy3",   "bohrenergy4",   "interatomic1",  "interatomic2",
        "interatomic3",  "interatomic4",
    };
    // Null only before the first name, which has no predecessor to be linked to; the 52 names
    // therefore make 51 links.
    QWidget* previous = nullptr;
    for (const char* name : focusOrder) {
        // Each entry of focusOrder must name a control that form() creates.
        QWidget* next = kit::find<QWidget>(w, QLatin1String(name));
        // Qt places the second widget right after the first, so the pairs have to be linked from
        // front to back: A to B, then B to C.
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// Constants of the Bohr groups: masses and energies are in electron volts, so ħ is
// in electron-volt seconds and c turns mass energies back into masses.
constexpr double kPi = 3.14159265358979;
constexpr double kEpsilon0 = 8.85e-12;
constexpr double kHbar = 6.5821e-16;
constexpr double kLight = 299792458.0;

// ---- Nuclear radius: R = r0 A^(1/3) ----

struct Nucleus {
    // r0 and r are in metres, a is a plain count. The reader fills the members by position, so
    // their order must stay that of the fields aradius1 to aradius3; the other groups' structs
    // work the same way.
    double r0, a, r;
};

// Reads the result field as well, because the solve buttons take the result as a known value and
// work back from it.
Nucleus readNucleus(kit::Window* w) {
    return {num(w, "aradius1"), num(w, "aradius2"), num(w, "aradius3")};
}

// With r0 = 1.2e-15 and A = 27 the cube root is 3 and the radius 3.6e-15 m. A negative A gives
// NaN, since pow has no real result for a negative base with a fractional exponent.
double nuclearRadius(const Nucleus& v) {
    return v.r0 * std::pow(v.a, 0.3333333333333333);
}

// Solve buttons overwrite the input next to them, while Calculate overwrites the result. The
// handlers capture only the window and read the fields at each click, so they work on what the
// fields hold at that moment.
void bindNucleus(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton16"), [w] {
        const Nucleus v = readNucleus(w);
        // Divides the radius by the cube root of A: 3.6e-15 / 3 gives back 1.2e-15. A must not be
        // zero.
        putSci(w, "aradius1", v.r / std::pow(v.a, 0.3333333333333333));
    });
    kit::onSolve(w, QStringLiteral("RadioButton18"), [w] {
        const Nucleus v = readNucleus(w);
        // Cubing undoes the cube root, A = (R / r0)^3: for 3.6e-15 and 1.2e-15 the quotient of the
        // cubes is 27. The answer is not forced to a whole number, so a measured radius usually
        // gives a fractional A.
        putSci(w, "aradius2", std::pow(v.r, 3.0) / std::pow(v.r0, 3.0));
    });
    kit::onAction(w, QStringLiteral("PushButton2"),
                  [w] { putSci(w, "aradius3", nuclearRadius(readNucleus(w))); });
    kit::onAction(w, QStringLiteral("formulapush45"), [w] {
        // The radius is worked out again from r0 and A, not taken from aradius3, so the equation
        // shown balances even if Calculate was not pressed or the result field holds something
        // else. The other groups' panels do the same.
        const Nucleus v = readNucleus(w);
        // The arguments are the equation with its numbers, the picture's name, the title, the
        // description and the formula number. On this page the numbers 45 to 50 match the endings
        // of the formulapush button names.
        showFormula(w,
                    sci(nuclearRadius(v)) + QStringLiteral(" m") + QStringLiteral(" = ") +
                        QStringLiteral("( ") + sci(v.r0) + QStringLiteral("m )(") + sci(v.a) +
                        QStringLiteral(")^(1/3)"),
                    QStringLiteral("atomicradius"), QStringLiteral("Nuclear Radius"),
                    QStringLiteral("This equation is a good approximation for the nuclear radius "
                                   "when ro (~ 1.2e-15 m) and the mass number (protons and "
                                   "neutrons) are known."),
                    45);
    });
}

// ---- Radioactive decay: Q = Qo e^(-λt) ----

struct Decay {
    // q0 and q may be in any unit as long as it is the same one. Only the product of lambda and t
    // enters the formula, so minutes with a rate per minute work as well as seconds.
    double q0, t, lambda, q;
};

Decay readDecay(kit::Window* w) {
    return {num(w, "decay1"), num(w, "decay2"), num(w, "decay3"), num(w, "decay4")};
}

// For q0 = 100, lambda = 0.1 and t = 10 the exponent is -1 and about 36.79 remains. A zero time or
// a zero decay constant returns q0 unchanged.
double remaining(const Decay& v) {
    return v.q0 * std::exp((-v.lambda) * v.t);
}

void bindDecay(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton85"), [w] {
        const Decay v = readDecay(w);
        // Undoes the decay by dividing by the same factor: 36.79 / 0.3679 is about 100. For a very
        // large lambda times t, beyond about 745, the exponential underflows to zero and the
        // quotient is no longer finite.
        putSci(w, "decay1", v.q / std::exp((-v.lambda) * v.t));
    });
    kit::onSolve(w, QStringLiteral("RadioButton86"), [w] {
        const Decay v = readDecay(w);
        // From Q / Qo = e^(-λt). Half of the quantity left with lambda = 0.1 gives 0.6931 / 0.1,
        // about 6.93 s. A Q above Qo gives a negative time, Q = 0 an infinite one, and opposite
        // signs give NaN.
        putSci(w, "decay2", -std::log(v.q / v.q0) / v.lambda);
    });
    kit::onSolve(w, QStringLiteral("RadioButton82"), [w] {
        const Decay v = readDecay(w);
        // The same logarithm divided by the time: half left after 6.931 s gives 0.1 per second.
        // The time must not be zero.
        putSci(w, "decay3", -std::log(v.q / v.q0) / v.t);
    });
    kit::onAction(w, QStringLiteral("PushButton13"),
                  [w] { putSci(w, "decay4", remaining(readDecay(w))); });
    kit::onAction(w, QStringLiteral("formulapush46"), [w] {
        const Decay v = readDecay(w);
        showFormula(w,
                    sci(remaining(v)) + QStringLiteral(" = (") + sci(v.q0) +
                        QStringLiteral(")exp(-") + sci(v.lambda) + QStringLiteral("dis/s)(") +
                        sci(v.t) + QStringLiteral(" s)"),
                    QStringLiteral("atomicdecay"), QStringLiteral("Radioactive Decay"),
                    QStringLiteral("This equation details the amount of a radioactive material "
                                   "that is left after it has decayed for a set amount of time, "
                                   "where Qo is the initial quantity, Q is the remaining quantity "
                                   "and lamda is the decay constant."),
                    46);
    });
}

// ---- Bohr orbital radius: r = 4π ε0 ħ² c² n² / (m e), m in eV ----

struct BohrRadius {
    // n is the shell number, m the mass as an energy in electron volts, e the charge in coulombs
    // entered as a positive amount, and r the radius in metres.
    double n, m, e, r;
};

BohrRadius readBohrRadius(kit::Window* w) {
    return {num(w, "bohrradius1"), num(w, "bohrradius2"), num(w, "bohrradius3"),
            num(w, "bohrradius4")};
}

// 4π ε0 ħ² c² n², accumulated left to right.
double radiusNumerator(double n) {
    // About 4.33e-24 for n = 1 and four times that for n = 2. Regrouping the factors could change
    // the last bits of the result, as floating-point products are not associative.
    return 4.0 * kPi * kEpsilon0 * kHbar * kHbar * kLight * kLight * n * n;
}

// The textbook form is 4π ε0 ħ² / (m e²) in SI units. With ħ in electron-volt seconds and m in
// electron volts, the conversions bring in c² and cancel one factor e, which leaves m times e
// below the line. For n = 1, m = 5.11e5 and e = 1.6022e-19 the result is about 5.29e-11 m.
double orbitRadius(const BohrRadius& v) {
    return radiusNumerator(v.n) / (v.m * v.e);
}

void bindBohrRadius(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton51"), [w] {
        const BohrRadius v = readBohrRadius(w);
        // The 4 of the formula appears as 0.25 on the other side, and the root takes n² back to n.
        // Four times the first radius gives n = 2; a radius between two orbits gives a fraction,
        // which is not rounded to a shell. A negative product of r, m and e gives NaN.
        putSci(w, "bohrradius1",
               std::sqrt((0.25 * v.r * v.m * v.e) /
                         (kPi * kEpsilon0 * kHbar * kHbar * kLight * kLight)));
    });
    kit::onSolve(w, QStringLiteral("RadioButton23"), [w] {
        const BohrRadius v = readBohrRadius(w);
        // Mass and radius trade places in the formula, so the numerator is shared. With n = 1 and
        // r = 5.29e-11 this gives about 5.11e5 eV.
        putSci(w, "bohrradius2", radiusNumerator(v.n) / (v.r * v.e));
    });
    kit::onSolve(w, QStringLiteral("RadioButton19"), [w] {
        const BohrRadius v = readBohrRadius(w);
        // Replaces the preset 1.6022e-19 in the field, and this group's later calculations use the
        // new value. The energy group keeps its own charge in bohrenergy3 and is not affected.
        putSci(w, "bohrradius3", radiusNumerator(v.n) / (v.r * v.m));
    });
    kit::onAction(w, QStringLiteral("PushButton10"),
                  [w] { putSci(w, "bohrradius4", orbitRadius(readBohrRadius(w))); });
    kit::onAction(w, QStringLiteral("formulapush47"), [w] {
        const BohrRadius v = readBohrRadius(w);
        showFormula(w,
                    sci(orbitRadius(v)) + QStringLiteral(" m = ") + QStringLiteral("4*pi*eo*h*h(") +
                        whole(v.n) + QStringLiteral("²) /(") + sci(v.m) + QStringLiteral(" eV)(") +
                        sci(v.e) + QStringLiteral("² C)"),
                    QStringLiteral("atomicbohrradius"), QStringLiteral("Bohr Orbital Radius"),
                    QStringLiteral("This equation is used to calculate the orbital radius using "
                                   "the Bohr model. The n variable is the shell number, where n=1 "
                                   "represents the first shell, mass is represented in energy as "
                                   "electron volts and the electron is shown in coulombs."),
                    47);
    });
}

// ---- Bohr orbital velocity: v = n ħ c² / (m r), m in eV ----

struct BohrVelocity {
    // m is again an energy in electron volts, r is in metres and v in metres per second.
    double n, m, r, v;
};

BohrVelocity readBohrVelocity(kit::Window* w) {
    return {num(w, "bohrvelocity1"), num(w, "bohrvelocity2"), num(w, "bohrvelocity3"),
            num(w, "bohrvelocity4")};
}

// Follows from the angular momentum m v r = n ħ, with c² turning the mass energy into a mass. For
// n = 1, m = 5.11e5 and r = 5.29e-11 the speed is about 2.19e6 m/s. The radius is an input that
// must belong to shell n: for n = 2 it is four times larger, which halves the speed.
double orbitVelocity(const BohrVelocity& b) {
    return (b.n * kHbar * kLight * kLight) / (b.m * b.r);
}

void bindBohrVelocity(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton22"), [w] {
        const BohrVelocity b = readBohrVelocity(w);
        // Solves m v r = n ħ for n, which is left unrounded, so values that fit no shell show up
        // as a fraction.
        putSci(w, "bohrvelocity1", (b.v * b.r * b.m) / (kHbar * kLight * kLight));
    });
    kit::onSolve(w, QStringLiteral("RadioButton20"), [w] {
        const BohrVelocity b = readBohrVelocity(w);
        // The mass comes out in electron volts, as the field expects, because c² stays in the
        // numerator. Neither v nor r may be zero.
        putSci(w, "bohrvelocity2", (b.n * kHbar * kLight * kLight) / (b.v * b.r));
    });
    kit::onSolve(w, QStringLiteral("RadioButton21"), [w] {
        const BohrVelocity b = readBohrVelocity(w);
        // Uses the speed and mass typed in this group; no value is fetched from the radius group.
        putSci(w, "bohrvelocity3", (b.n * kHbar * kLight * kLight) / (b.v * b.m));
    });
    kit::onAction(w, QStringLiteral("PushButton6"),
                  [w] { putSci(w, "bohrvelocity4", orbitVelocity(readBohrVelocity(w))); });
    kit::onAction(w, QStringLiteral("formulapush48"), [w] {
        const BohrVelocity b = readBohrVelocity(w);
        showFormula(w,
                    sci(orbitVelocity(b)) + QStringLiteral(" m/s = ") + whole(b.n) +
                        QStringLiteral("h / (") + whole(b.m) + QStringLiteral(" eV)(") + sci(b.r) +
                        QStringLiteral(" m)"),
                    QStringLiteral("atomicvelocity"), QStringLiteral("Bohr Orbital Velocity"),
                    QStringLiteral("This equation is used to calculate the orbital velocity using "
                                   "the Bohr model. The n variable is the shell number, where n=1 "
                                   "represents the first shell,  and mass is represented in "
                                   "energy as electron volts."),
                    48);
    });
}

// ---- Bohr orbital energy in eV: En = -e / (8π ε0 ao n²) ----

struct BohrEnergy {
    // ao is the radius of the first orbit in metres, not that of shell n; the n² in the formula
    // accounts for the higher shells. en is in electron volts and negative for a bound electron.
    double n, ao, e, en;
};

BohrEnergy readBohrEnergy(kit::Window* w) {
    return {num(w, "bohrenergy1"), num(w, "bohrenergy2"), num(w, "bohrenergy3"),
            num(w, "bohrenergy4")};
}

double orbitEnergy(const BohrEnergy& b) {
    return (-b.e) / (8.0 * kPi * kEpsilon0 * b.ao * b.n * b.n);
}

void bindBohrEnergy(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton83"), [w] {
        const BohrEnergy b = readBohrEnergy(w);
        // The -0.125 is the formula's minus sign and its 8 moved across. The energy must be
        // entered as negative: the two signs then cancel under the root, whereas a positive energy
        // with a positive charge and radius gives NaN.
        putSci(w, "bohrenergy1", std::sqrt((-0.125 * b.e) / (b.en * kPi * kEpsilon0 * b.ao)));
    });
    kit::onSolve(w, QStringLiteral("RadioButton24"), [w] {
        const BohrEnergy b = readBohrEnergy(w);
        // A negative energy gives a positive radius here. A missing minus sign does not fail as it
        // does when solving for n; it yields a negative radius.
        putSci(w, "bohrenergy2", (-0.125 * b.e) / (b.en * kPi * kEpsilon0 * b.n * b.n));
    });
    kit::onSolve(w, QStringLiteral("RadioButton89"), [w] {
        const BohrEnergy b = readBohrEnergy(w);
        // The leading minus makes the charge positive for a negative energy, matching the sign
        // convention of the field's preset.
        putSci(w, "bohrenergy3", -8.0 * b.en * kPi * kEpsilon0 * b.ao * b.n * b.n);
    });
    kit::onAction(w, QStringLiteral("PushButton18"),
                  [w] { putSci(w, "bohrenergy4", orbitEnergy(readBohrEnergy(w))); });
    kit::onAction(w, QStringLiteral("formulapush49"), [w] {
        const BohrEnergy b = readBohrEnergy(w);
        // The group has no picture of its own: it shows the orbit radius's.
        showFormula(w,
                    sci(orbitEnergy(b)) + QStringLiteral("eV = 8*pi*eo*ao(") + whole(b.n) +
                        QStringLiteral("²) "),
                    QStringLiteral("atomicbohrradius"), QStringLiteral("Bohr Orbital Energy"),
                    QStringLiteral("This equation is used to calculate the orbital orbital using "
                                   "the Bohr model. The n variable is the shell number, where n=1 "
                                   "represents the first shell, mass is represented in energy as "
                                   "electron volts, electron is shown in coulombs and ao is known "
                                   "as the Bohr radius."),
                    49);
    });
}

// ---- Bragg's law: n λ = 2 d sin A ----

struct Bragg {
    // lambda and d are lengths in metres, a is in degrees as typed; each formula converts it to
    // radians for itself.
    double n, lambda, a, d;
};

Bragg readBragg(kit::Window* w) {
    return {num(w, "interatomic1"), num(w, "interatomic2"), num(w, "interatomic3"),
            num(w, "interatomic4")};
}

// The factor 0.0174532925 turns degrees into radians. For n = 1, lambda = 1.54e-10 and A = 30 the
// sine is 0.5, so d equals lambda, 1.54e-10 m. An angle of 0 makes the divisor zero, so no finite
// spacing comes out.
double spacing(const Bragg& b) {
    return (b.n * b.lambda) / (2.0 * std::sin(b.a * 0.0174532925));
}

void bindBragg(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton94"), [w] {
        const Bragg b = readBragg(w);
        // Gives the order without rounding it. A result far from a whole number means that the
        // angle is not a reflection for this wavelength and spacing.
        putSci(w, "interatomic1", ((2.0 * b.d) * std::sin(0.0174532925 * b.a)) / b.lambda);
    });
    kit::onSolve(w, QStringLiteral("RadioButton90"), [w] {
        const Bragg b = readBragg(w);
        // Same product 2 d sin A as for the order, divided by n: with d = 1.54e-10, A = 30 and n =
        // 1 it returns 1.54e-10 m. n must not be zero.
        putSci(w, "interatomic2", ((2.0 * b.d) * std::sin(0.0174532925 * b.a)) / b.n);
    });
    kit::onSolve(w, QStringLiteral("RadioButton95"), [w] {
        // The factor below is the reciprocal of 0.0174532925 to the digits written, so an angle
        // survives the trip through spacing and back; change both together. The sine is n λ / (2
        // d), and 0.5 gives 30 degrees. If n λ exceeds 2 d no such angle exists and asin returns
        // NaN.
        const Bragg b = readBragg(w);
        // 57.29577958 is the group's own factor, not a rounding of 180/π.
        putSci(w, "interatomic3", std::asin(((0.5 * b.n) * b.lambda) / b.d) * 57.29577958);
    });
    kit::onAction(w, QStringLiteral("PushButton25"),
                  [w] { putSci(w, "interatomic4", spacing(readBragg(w))); });
    kit::onAction(w, QStringLiteral("formulapush50"), [w] {
        const Bragg b = readBragg(w);
        showFormula(w,
                    sci(spacing(b)) + QStringLiteral(" m = (") + sci(b.n) + QStringLiteral(")(") +
                        sci(b.lambda) + QStringLiteral(" m) /  2*sin") + QStringLiteral("( ") +
                        sci(b.a) + QStringLiteral("º)"),
                    QStringLiteral("moderninteratomicspacing"), QStringLiteral("Bragg's Law"),
                    QStringLiteral("This equation is useful for determining the interplanar "
                                   "distance of the crystal or converely, the wavelength if lamda "
                                   "is already known."),
                    50);
    });
}

}  // namespace

// Gives the page's form table to code outside this unnamed namespace, with the signature
// PageDef::form requires.
std::vector<kit::Ctl> atomicForm() {
    return form();
}

// The form must come first, since the bindings refer to its controls by name. The six bind calls
// touch separate controls, so their order among themselves does not matter.
void buildAtomicPage(kit::Window* w) {
    buildForm(w);
    bindNucleus(w);
    bindDecay(w);
    bindBohrRadius(w);
    bindBohrVelocity(w);
    bindBohrEnergy(w);
    bindBragg(w);
}

}  // namespace sets::three
