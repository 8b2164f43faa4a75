// Set Two's thermodynamics page: heat of fusion, heat, linear expansion, molecular
// velocity, mean free path, heat engine efficiency and the Carnot proportion. Every
// result goes through the rounding rule.

#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::two {

namespace {

// Creates the page from one table of controls and ties each group's buttons to handlers that solve
// its formula for the quantity pressed. A press reads the group's fields as doubles through a
// small wrapper around the window, then writes one field back or shows the formula with its
// numbers filled in. The controls have to be built before the bind functions run, since buttons
// and fields are addressed by name. Nothing is remembered between presses except what the fields
// hold, so a result written by one button is input for the next.
const FormPage kPage(5);

// Gives the seven result rows the same plain font in one place. A result added straight through
// kPage would miss that setting.
kit::Ctl result(const char* name, int x, int y) {
    return kPage.result(name, x, y).boldFont(false);
}

// No row here names its group box as a container, as the rows of the sound page do. A control
// belongs to a box only by its window coordinates, so moving a box means moving its labels,
// buttons and fields by the same amount.
std::vector<kit::Ctl> form() {
    // Shared by the mass buttons of Heat of Fusion and Heat, so a change of wording shows in both
    // groups.
    const QString massKg = QStringLiteral("Mass in kg");
    const QString heat = QStringLiteral("Amount of heat");
    // Used for the "Vrms:" label alone. Its text then ends at x 811 (773 + 38), just short of the
    // field at 826.
    const int right = Qt::AlignRight | Qt::AlignVCenter;

    // Group boxes and labels take no focus; buttons come before the fields in the
    // focus chain.
    return {
        kPage.box("GroupBox1", 112, 51, 200, 205, "Heat of Fusion/Vaporization"),
        kPage.box("GroupBox59", 323, 51, 200, 205, "Heat"),
        kPage.box("GroupBox60", 535, 52, 200, 205, "Linear Expansion"),
        kPage.box("GroupBox2", 747, 52, 200, 205, "Average Velocity of Molecules"),
        kPage.box("GroupBox3", 111, 259, 200, 205, "Mean Free Path"),
        kPage.box("GroupBox4", 323, 259, 200, 205, "Efficiency of a Heat Engine"),
        kPage.box("GroupBox5", 535, 259, 200, 205, "Carnot Engine Proportion"),

        kPage.label("StaticText27", 272, 86, 21, 19, "kg"),
        kPage.label("StaticText36", 272, 115, 36, 22, "J/Kg"),
        kPage.label("StaticText31", 142, 182, 14, 20, "Q:", heat),
        kPage.label("StaticText30", 272, 184, 21, 19, "J"),

        kPage.label("StaticText234", 482, 85, 21, 19, "kg"),
        kPage.label("StaticText235", 482, 149, 21, 19, "K"),
        kPage.label("StaticText238", 353, 182, 14, 20, "Q:", heat),
        kPage.label("StaticText237", 482, 184, 21, 19, "J"),

        kPage.label("StaticText239", 694, 85, 21, 19, "m"),
        kPage.label("StaticText240", 694, 150, 21, 19, "K"),
        // The row holds the expansion L·α·∆T, not the new length.
        kPage.label("StaticText243", 575, 186, 14, 20, "∆L:", "Change in length in meters"),
        kPage.label("StaticText242", 694, 185, 21, 19, "m"),

        kPage.label("StaticText32", 910, 83, 39, 19, "J/mol-k"),
        kPage.label("StaticText33", 910, 116, 21, 19, "K"),
        kPage.label("StaticText37", 910, 151, 39, 19, "Kg/mol"),
        kPage.label("StaticText35", 773, 187, 38, 19, "Vrms:", "Root-mean-square velocity")
            .aligned(right),
        kPage.label("StaticText34", 910, 185, 21, 19, "m/s"),

        kPage.label("StaticText38", 268, 324, 21, 19, "m"),
        kPage.label("StaticText41", 141, 390, 14, 20, "λ:", "Distance between collisions"),
        kPage.label("StaticText40", 270, 392, 21, 19, "m"),

        kPage.label("StaticText42", 483, 293, 21, 19, "J"),
        kPage.label("StaticText43", 483, 324, 21, 19, "J"),
        kPage.label("StaticText45", 353, 390, 14, 20, "E:", heat),

        kPage.label("StaticText46", 694, 293, 21, 19, "K"),
        kPage.label("StaticText66", 694, 323, 21, 19, "K"),
        kPage.label("StaticText47", 694, 357, 21, 19, "J"),
        kPage.label("StaticText64", 565, 390, 23, 20,
                    "Qh:", "Amount of energy in joules of the hot chamber"),
        kPage.label("StaticText48", 694, 392, 21, 19, "J"),

        kPage.solveFor("RadioButton18", 123, 84, 42, 19, "M:", massKg),
        kPage.solveFor("RadioButton19", 123, 118, 45, 17,
                       "Lf/v:", "Latent Heat of Fusion/Vaporization"),
        kPage.calculate("PushButton2", 182, 221),
        kPage.show("formulapush33", 268, 221, 30),

        kPage.solveFor("RadioButton150", 334, 149, 42, 19, "∆T:", "∆T:"),
        kPage.solveFor("RadioButton151", 334, 85, 42, 19, "M:", massKg),
        kPage.solveFor("RadioButton152", 334, 117, 47, 17, "SH:", "Specific Heat"),
        kPage.calculate("PushButton112", 393, 221),
        kPage.show("formulapush34", 478, 221, 30),

        kPage.solveFor("RadioButton153", 550, 152, 42, 19, "∆T:", "Change in temperature"),
        kPage.solveFor("RadioButton154", 550, 85, 42, 19, "L:", "Length in meters"),
        kPage.solveFor("RadioButton155", 550, 118, 42, 17, "α:", "Alpha constant").size(12),
        kPage.calculate("PushButton114", 605, 221),
        kPage.show("formulapush35", 692, 222, 30),

        kPage.solveFor("RadioButton17", 762, 152, 42, 19, "M:", "Molarity"),
        kPage.solveFor("RadioButton20", 762, 85, 42, 19, "R:", "R constant"),
        kPage.solveFor("RadioButton21", 762, 118, 58, 17, "T:", "Temperature in Kelvin"),
        kPage.calculate("PushButton4", 825, 222),
        kPage.show("formulapush36", 911, 222, 30),

        kPage.solveFor("RadioButton23", 122, 293, 42, 19, "nv:", "Number of particles"),
        kPage.solveFor("RadioButton24", 122, 325, 47, 17, "D:", "Diameter of particles"),
        kPage.calculate("PushButton6", 181, 429),
        kPage.show("formulapush37", 268, 429, 30),

        kPage.solveFor("RadioButton36", 334, 293, 42, 19, "Qc:", "Cold Chamber in Joules"),
        kPage.solveFor("RadioButton37", 334, 325, 47, 17, "Qh:", "Hot Chamber in Joules"),
        kPage.calculate("PushButton8", 393, 429),
        kPage.show("formulapush38", 480, 429, 30),

        kPage.solveFor("RadioButton38", 546, 357, 42, 19, "Qc:", "∆T:"),
        kPage.solveFor("RadioButton39", 546, 293, 42, 19, "Tc:", "Temperature of the cold chamber"),
        kPage.solveFor("RadioButton40", 546, 325, 47, 17, "Th:", "Temperature of the hot chamber"),
        kPage.calculate("PushButton10", 605, 429),
        kPage.show("formulapush39", 692, 429, 30),

        kPage.input("latent1", 183, 83),
        kPage.input("latent2", 183, 116),
        result("latent3", 183, 183),
        kPage.input("heat1", 394, 83),
        kPage.input("heat2", 394, 116),
        kPage.input("heat3", 394, 149),
        result("heatdisplay", 394, 183),
        kPage.input("expand1", 606, 83),
        kPage.input("expand2", 606, 116),
        kPage.input("expand3", 606, 150),
        result("expanddisplay", 606, 184),
        kPage.input("vrms1", 826, 83),
        kPage.input("vrms2", 826, 116),
        kPage.input("vrms3", 826, 150),
        result("vrms4", 826, 184),
        kPage.input("path1", 182, 291),
        kPage.input("path2", 182, 324),
        result("path3", 182, 391),
        kPage.input("heatengine1", 394, 291),
        kPage.input("heatengine2", 394, 324),
        result("heatengine3", 394, 391),
        kPage.input("carnot1", 606, 291),
        kPage.input("carnot2", 606, 324),
        kPage.input("carnot3", 606, 357),
        result("carnot4", 606, 391),
    };
}

// The handlers read their group's fields afresh at every press and check nothing:
// a zero divisor or a negative root gives INF, -INF or NAN(000), written like any
// value through the rounding rule (nothing while no rounding is chosen).
class Handlers {
  public:
    // Keeps a plain pointer and owns nothing. Each handler captures a copy of this object, so the
    // window must outlive the handlers that were registered for it.
    explicit Handlers(kit::Window* w) : w_(w) {}

    double in(const char* field) const { return num(w_, QString::fromLatin1(field)); }
    // Const although it changes a field, because only the pointer is a member. The handlers need
    // this: a lambda that is not mutable sees its captured copy as const.
    void out(const char* field, double v) const { put(w_, QString::fromLatin1(field), v); }

    // Rearranges its arguments for showFormula, which takes the numerical text first and the
    // formula number last. Name and description are decoded as UTF-8, while the picture name goes
    // through Latin-1.
    void show(int number, const char* picture, const char* name, const char* description,
              const QString& numbers) const {
        showFormula(w_, numbers, QString::fromLatin1(picture), QString::fromUtf8(name),
                    QString::fromUtf8(description), number);
    }
    // For the round "solve for" buttons, which are registered through onSolve; the Calculate and
    // "?" buttons go through action() and onAction instead.
    void solve(const char* button, std::function<void()> handler) const {
        kit::onSolve(w_, QString::fromLatin1(button), std::move(handler));
    }
    void action(const char* button, std::function<void()> handler) const {
        kit::onAction(w_, QString::fromLatin1(button), std::move(handler));
    }

  private:
    kit::Window* w_;
};

// Numbers of the numerical forms: "#.##" for formulas 33 and 36 to 39, "#.##e+"
// for 34 and 35.
QString f(double v) {
    // Used for display text only. Values written to fields go through out() and do not depend on
    // these masks.
    return kit::format(v, QStringLiteral("#.##"));
}
QString e(double v) {
    return kit::format(v, QStringLiteral("#.##e+"));
}

const QString kCR = QStringLiteral("\r");
// Shared by the mean free path handlers, so that solving back for a quantity divides by the same π
// that went in. The printed form shows a fixed 3.14 instead.
constexpr double kPi = 3.14159265359;

// M 2 and L 5 give Q 10, from which the solve buttons recover 10 / 5 = 2 and 10 / 2 = 5. Each of
// them reads only the other two fields, so the old content of its target does not matter.
void bindLatentHeat(const Handlers& h) {
    // Q = M·L
    h.solve("RadioButton18", [h] {
        const double L = h.in("latent2"), Q = h.in("latent3");
        h.out("latent1", Q / L);
    });
    h.solve("RadioButton19", [h] {
        const double M = h.in("latent1"), Q = h.in("latent3");
        h.out("latent2", Q / M);
    });
    h.action("PushButton2", [h] { h.out("latent3", h.in("latent1") * h.in("latent2")); });
    // Multiplies the inputs again instead of reading latent3, so the equation shown agrees with
    // the current inputs whether or not Calculate was pressed. The next two groups differ in this.
    h.action("formulapush33", [h] {
        const double M = h.in("latent1"), L = h.in("latent2");
        h.show(33, "thermoheatoffusion", "Latent Heat of Fusion/Vaporization",
               "This equation finds the energy in joules required to change the phase of a "
               "certain amount of material during freezing or vaporization.",
               f(M * L) + " J = (" + f(M) + " kg)(" + f(L) + " J/Kg)");
    });
}

// Heat and Linear Expansion share one shape: result = (first × second) × third.
void bindProductOfThree(const Handlers& h, const char* const fields[4],
                        const char* const buttons[4]) {
    // Three factors and their result, in the order of the caller's fields array, since read()
    // fills the struct by position.
    struct Values {
        double a, b, c, r;
    };
    // Copies the four name pointers out of the array because the array is a local of the calling
    // bind function and is gone when a button is pressed. The string literals they point to last
    // as long as the program, so the copies stay valid.
    auto read = [h, f0 = fields[0], f1 = fields[1], f2 = fields[2], f3 = fields[3]] {
        return Values{h.in(f0), h.in(f1), h.in(f2), h.in(f3)};
    };
    // The button at an index solves for the field at the same index. Factors 2, 3 and 4 give 24,
    // and this handler finds 24 / (3 · 4) = 2. A zero in either other factor makes the divisor
    // zero.
    h.solve(buttons[0], [h, read, target = fields[0]] {
        const Values x = read();
        h.out(target, x.r / (x.b * x.c));
    });
    h.solve(buttons[1], [h, read, target = fields[1]] {
        const Values x = read();
        h.out(target, x.r / (x.a * x.c));
    });
    h.solve(buttons[2], [h, read, target = fields[2]] {
        const Values x = read();
        h.out(target, x.r / (x.a * x.b));
    });
    // The fourth button is Calculate, and the fourth field takes the product. The old result is
    // read along with the inputs but not used.
    h.action(buttons[3], [h, read, target = fields[3]] {
        const Values x = read();
        h.out(target, (x.a * x.b) * x.c);
    });
}

void bindHeat(const Handlers& h) {
    // Q = M·SH·∆T
    const char* const fields[4] = {"heat1", "heat2", "heat3", "heatdisplay"};
    // Listed to match the fields, not by number: 151 solves for M in heat1, 152 for SH in heat2
    // and 150 for ∆T in heat3. Sorting the names would make buttons write into the wrong fields.
    const char* const buttons[4] = {"RadioButton151", "RadioButton152", "RadioButton150",
                                    "PushButton112"};
    bindProductOfThree(h, fields, buttons);
    // Shows the result field as it stands, not a fresh product.
    h.action("formulapush34", [h] {
        // Because Q comes from its field, Calculate has to be pressed first. If 2, 3 and 4 gave 24
        // and ∆T is then changed to 5, the form shows 24 beside 2, 3 and 5 until the result is
        // calculated again.
        const double M = h.in("heat1"), SH = h.in("heat2"), dT = h.in("heat3"),
                     Q = h.in("heatdisplay");
        h.show(34, "heat", "Heat",
               "This law finds the heat in joules of a material when the specific heat and change "
               "of temperature are known.",
               e(Q) + " J = " + kCR + " ( " + e(M) + "kg )(" + e(SH) + ")" + "(" + e(dT) + " K)");
    });
}

void bindExpansion(const Handlers& h) {
    // ∆L = L·α·∆T
    const char* const fields[4] = {"expand1", "expand2", "expand3", "expanddisplay"};
    // Again in field order: 154 solves for L, 155 for α and 153 for ∆T.
    const char* const buttons[4] = {"RadioButton154", "RadioButton155", "RadioButton153",
                                    "PushButton114"};
    bindProductOfThree(h, fields, buttons);
    // Takes ∆L from its field, as the Heat form does with Q. An L of 10, an α of 0.00001 and a ∆T
    // of 50 give 0.005; the exponent mask keeps the digits of such an α, which two decimals would
    // lose.
    h.action("formulapush35", [h] {
        const double L = h.in("expand1"), alpha = h.in("expand2"), dT = h.in("expand3"),
                     dL = h.in("expanddisplay");
        h.show(
            35, "lenghtexpansion1", "Linear Expansion",
            "This equation finds the expansion of a metal in meters when the metal is changed "
            "by a certain temperature and the expansion value of the metal is known.",
            e(dL) + " m = " + kCR + " ( " + e(L) + "m )(" + e(alpha) + ")" + "(" + e(dT) + " K)");
    });
}

// R 8, T 300 and M 2 give √(7200 / 2) = 60. The solve buttons start from the squared form Vrms² =
// 3RT / M, so they need no root, and a negative Vrms acts like a positive one.
void bindMolecularVelocity(const Handlers& h) {
    // Vrms = √(3RT / M)
    struct Values {
        // Members stand in the order of vrms1 to vrms4 and are filled by position.
        double R, T, M, Vr;
    };
    auto read = [h] { return Values{h.in("vrms1"), h.in("vrms2"), h.in("vrms3"), h.in("vrms4")}; };
    auto velocity = [](const Values& x) { return std::sqrt(((3.0 * x.R) * x.T) / x.M); };
    // Multiplies by one third where the formula solved for R divides by 3: 60² / 3 = 1200, and
    // 1200 / 300 · 2 = 8. The rounded constant can shift the last digits of the double.
    h.solve("RadioButton20", [h, read] {
        const Values x = read();
        h.out("vrms1", (((0.3333333333333333 * x.Vr) * x.Vr) / x.T) * x.M);
    });
    // R and T trade places with the handler above, as they enter the formula as a product: 1200 /
    // 8 · 2 = 300.
    h.solve("RadioButton21", [h, read] {
        const Values x = read();
        h.out("vrms2", (((0.3333333333333333 * x.Vr) * x.Vr) / x.R) * x.M);
    });
    // 7200 / 60² = 2. A Vrms of 0 makes the divisor zero.
    h.solve("RadioButton17", [h, read] {
        const Values x = read();
        h.out("vrms3", ((3.0 * x.R) * x.T) / (x.Vr * x.Vr));
    });
    h.action("PushButton4", [h, read, velocity] { h.out("vrms4", velocity(read())); });
    h.action("formulapush36", [h, read, velocity] {
        const Values x = read();
        h.show(36, "thermovrms", "Velocity of Molecules",
               "This equation calculates the root-mean-square velocity of molecules in a gas.",
               f(velocity(x)) + " m/s = sqrt(3(" + f(x.R) + " J/mol-k)(" + f(x.T) + " K)/" + kCR +
                   "(" + f(x.M) + " kg/mol))");
    });
}

void bindMeanFreePath(const Handlers& h) {
    // λ = 1 / (√2·π·D²·nv); each button keeps its own order of factors.
    struct Values {
        double nv, D, lambda;
    };
    auto read = [h] { return Values{h.in("path1"), h.in("path2"), h.in("path3")}; };
    // nv 1 and D 0.5 give 1 / (√2 · π · 0.25), about 0.9. Halving D makes the path four times as
    // long, while halving nv only doubles it.
    auto path = [](const Values& x) {
        return 1.0 / ((((std::sqrt(2.0) * x.nv) * kPi) * x.D) * x.D);
    };
    // nv and λ can be exchanged in the formula, so this is the same expression with λ in the place
    // of nv. The factors are multiplied in another order, which may alter the last digits; keep it
    // if results must stay identical.
    h.solve("RadioButton23", [h, read] {
        const Values x = read();
        h.out("path1", 1.0 / ((((kPi * x.lambda) * std::sqrt(2.0)) * x.D) * x.D));
    });
    // Isolates D² and takes its root, so the diameter is never negative. The example's nv 1 and λ
    // of about 0.9 lead back to 0.5, and a negative product under the root yields NAN.
    h.solve("RadioButton24", [h, read] {
        const Values x = read();
        h.out("path2", std::sqrt(1.0 / (((kPi * x.nv) * x.lambda) * std::sqrt(2.0))));
    });
    h.action("PushButton6", [h, read, path] { h.out("path3", path(read())); });
    h.action("formulapush37", [h, read, path] {
        const Values x = read();
        h.show(37, "thermomeanfreepath", "Mean Free Path",
               "This average distance between collisions between  gas molecules when the number "
               "and diameter of the molecules are known.",
               f(path(x)) + " m = 1/ ((√(2)" + f(x.nv) + ")(3.14(" + f(x.D) + "² m)");
    });
}

// The result is a fraction, not a percentage: Qc 30 and Qh 40 give 1 − 0.75 = 0.25. Anyone typing
// an efficiency in order to solve backwards has to enter 0.25 and not 25.
void bindEfficiency(const Handlers& h) {
    // e = 1 − Qc / Qh
    struct Values {
        double Qc, Qh, e;
    };
    auto read = [h] {
        return Values{h.in("heatengine1"), h.in("heatengine2"), h.in("heatengine3")};
    };
    auto efficiency = [](const Values& x) { return 1.0 - (x.Qc / x.Qh); };
    // (1 − 0.25) · 40 = 30. There is no division, so a zero in either field is harmless to the
    // arithmetic.
    h.solve("RadioButton36", [h, read] {
        const Values x = read();
        h.out("heatengine1", (-x.e + 1.0) * x.Qh);
    });
    // Both signs are turned round compared with Qc / (1 − e), which leaves the value the same: -30
    // / -0.75 = 40. An efficiency of 1 makes the divisor zero.
    h.solve("RadioButton37", [h, read] {
        const Values x = read();
        h.out("heatengine2", (-x.Qc) / (x.e - 1.0));
    });
    h.action("PushButton8", [h, read, efficiency] { h.out("heatengine3", efficiency(read())); });
    h.action("formulapush38", [h, read, efficiency] {
        const Values x = read();
        h.show(38, "thermoefficiency", "Efficiency",
               "This equation calculates the efficiency of a heat engine when the energy in "
               "joules of the cold and hot chambers are known.",
               f(efficiency(x)) + " = 1 - (" + f(x.Qc) + " J)/(" + f(x.Qh) + " J)");
    });
}

// The proportion holds for absolute temperatures, so Tc and Th must be in kelvin as labelled;
// Celsius values would change the ratio. Tc 300, Th 400 and Qc 30 give Qh 40.
void bindCarnot(const Handlers& h) {
    // Qc / Qh = Tc / Th
    struct Values {
        // Temperatures first, then heats, as in carnot1 to carnot4. Qh comes last because it is
        // the quantity that Calculate produces.
        double Tc, Th, Qc, Qh;
    };
    auto read = [h] {
        return Values{h.in("carnot1"), h.in("carnot2"), h.in("carnot3"), h.in("carnot4")};
    };
    // The proportion solved for Qh, 400 · 30 / 300 = 40, used both for Calculate and for the
    // formula text.
    auto hot = [](const Values& x) { return (x.Th * x.Qc) / x.Tc; };
    // 30 / 40 · 400 = 300. The heats form the ratio here, so Qh must not be zero.
    h.solve("RadioButton39", [h, read] {
        const Values x = read();
        h.out("carnot1", (x.Qc / x.Qh) * x.Th);
    });
    // 40 · 300 / 30 = 400, with Qc as the divisor.
    h.solve("RadioButton40", [h, read] {
        const Values x = read();
        h.out("carnot2", (x.Qh * x.Tc) / x.Qc);
    });
    // 300 / 400 · 40 = 30, this time with Th as the divisor.
    h.solve("RadioButton38", [h, read] {
        const Values x = read();
        h.out("carnot3", (x.Tc / x.Th) * x.Qh);
    });
    h.action("PushButton10", [h, read, hot] { h.out("carnot4", hot(read())); });
    h.action("formulapush39", [h, read, hot] {
        const Values x = read();
        h.show(39, "thermorelationship", "Carnot Engine Proportion",
               "This equation is basically a proportion between the energies of the chamber and "
               "their respective temperatures.",
               f(hot(x)) + "J = (" + f(x.Th) + " K)(" + f(x.Qc) + " J)/(" + f(x.Tc) + " K)");
    });
}

}  // namespace

// Hands out the table without building anything; the window's page table lists it next to
// buildThermodynamicsPage for page 5, the same number that kPage carries.
std::vector<kit::Ctl> thermodynamicsForm() {
    return form();
}

// Expects a valid window, as it is dereferenced at once. The table stays in a local variable
// because the span passed on merely refers to it.
void buildThermodynamicsPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table));

    // Ends with this function, and the handlers live on with their own copies. The groups use
    // separate buttons and fields, so the calls below can be reordered freely once the controls
    // exist.
    const Handlers h(w);
    bindLatentHeat(h);
    bindHeat(h);
    bindExpansion(h);
    bindMolecularVelocity(h);
    bindMeanFreePath(h);
    bindEfficiency(h);
    bindCarnot(h);
}

}  // namespace sets::two
