// The Electric page of Set Three: Coulomb's law, charge density, potential energy /
// field / potential under a mode menu, electric flux and the force on a charge.

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::three {
namespace {

// Builds the Electric page and wires up its five separate calculators. One table describes the
// controls, kit::build turns it into widgets, and the bind functions then attach handlers that
// find their fields by control name, so the widgets have to exist before any binding runs. A
// handler reads its group afresh from the fields, computes, and either writes one field or fills
// the formula panel. The fields themselves hold the state, and the result field also serves as
// input when another quantity is solved for. The point-charge group depends on a popup menu as
// well, which selects the equation and relabels the result.
const QString kSelectModeMessage = QStringLiteral("You must select an option from the popup menu");

const QString kChargeTip = QStringLiteral("Charge of a point particle in coulombs");
const QString kPermitivityTip = QStringLiteral("Permitivity of free space constant");
const QString kFieldTip = QStringLiteral("Electric Field strength in newton/coulombs");
// The numerical forms break their line with a carriage return.
const QString kCR = QString(QChar(13));

// Places the controls in form() on one page. The popup is made by kit::popup instead, so it has to
// be attached with in(kPage.page()).
const FormPage kPage(0);

// Returns descriptions only; widgets appear when buildForm passes them to kit::build. The control
// names are lookup keys for the read functions, the handlers and focusOrder, so a rename has to be
// made in all of them. The two k fields start differently: coulomb4 is given 8.98e9 here, while
// electric3 is a plain input with no starting value.
std::vector<kit::Ctl> form() {
    return {
        // Coulomb's law
        kPage.box("GroupBox82", 114, 53, 200, 192, QStringLiteral("Coulomb's Law")),
        kPage.solveFor("RadioButton64", 124, 80, 56, 20, QStringLiteral("Q1:"), kChargeTip),
        kPage.input("coulomb1", 191, 81, 80, 22),
        kPage.label("StaticText142", 282, 80, 20, 20, QStringLiteral("C")),
        kPage.solveFor("RadioButton185", 124, 105, 56, 20, QStringLiteral("Q2:"), kChargeTip),
        kPage.input("coulomb2", 191, 105, 80, 22),
        kPage.label("StaticText204", 282, 104, 20, 20, QStringLiteral("C")),
        kPage.solveFor("RadioButton66", 124, 130, 56, 20, QStringLiteral("R:"),
                       QStringLiteral("Radius in meters")),
        kPage.input("coulomb3", 191, 130, 80, 22),
        kPage.label("StaticText72", 282, 134, 20, 20, QStringLiteral("m")),
        kPage.solveFor("RadioButton52", 124, 156, 62, 20, QStringLiteral("k:"), kPermitivityTip),
        kPage.constant("coulomb4", 191, 155, 80, 22, QStringLiteral("8.98e9")),
        kPage.label("StaticText6", 277, 156, 42, 20, QStringLiteral("Nm²/C²")).size(9),
        kPage.label("StaticText87", 145, 180, 29, 22, QStringLiteral("F:"),
                    QStringLiteral("Force in newtons")),
        kPage.result("coulomb5", 191, 181, 80, 22),
        kPage.label("StaticText219", 282, 182, 20, 20, QStringLiteral("N")),
        kPage.calculate("PushButton159", 191, 209),
        kPage.show("formulapush1", 277, 209, 30),

        // Charge density
        kPage.box("GroupBox83", 327, 53, 200, 192, QStringLiteral("Charge Density")),
        kPage.solveFor("RadioButton189", 337, 86, 45, 20, QStringLiteral("Q:"),
                       QStringLiteral("Charge in coulombs")),
        kPage.input("charged1", 390, 87, 80, 22),
        kPage.label("StaticText413", 481, 86, 29, 20, QStringLiteral("C")),
        kPage.solveFor("RadioButton193", 337, 117, 45, 20, QStringLiteral("A:"),
                       QStringLiteral("Area in meters squared")),
        kPage.input("charged2", 390, 118, 80, 22),
        kPage.label("StaticText414", 481, 117, 29, 20, QStringLiteral("m²")),
        kPage.label("StaticText327", 357, 175, 25, 19, QStringLiteral("σ :"),
                    QStringLiteral("Charge density of coulombs per meters squared")),
        kPage.result("charged3", 390, 173, 80, 22),
        kPage.label("StaticText422", 481, 174, 38, 20, QStringLiteral("C/m²")),
        kPage.calculate("PushButton161", 389, 210),
        kPage.show("formulapush2", 475, 210, 30),

        // Potential energy, electric field and Coulomb potential
        kPage.box("GroupBox84", 541, 53, 399, 192,
                  QStringLiteral("Potential Energy/ Electric Field / Coulomb Potential")),
        kPage.solveFor("RadioButton195", 560, 88, 40, 18, QStringLiteral("Q1:"), kChargeTip),
        kPage.input("electric1", 606, 87, 80, 22),
        kPage.label("StaticText88", 695, 86, 21, 19, QStringLiteral("C")),
        kPage.solveFor("RadioButton207", 560, 120, 40, 19, QStringLiteral("Q2:"), kChargeTip),
        kPage.input("electric2", 606, 118, 80, 22),
        kPage.label("StaticText426", 695, 120, 39, 19, QStringLiteral("C")),
        kPage.solveFor("RadioButton213", 765, 88, 30, 19, QStringLiteral("k"), kPermitivityTip),
        kPage.input("electric3", 802, 87, 80, 22),
        kPage.label("StaticText423", 890, 87, 44, 19, QStringLiteral("Nm²/C²")),
        kPage.solveFor("RadioButton216", 765, 119, 30, 19, QStringLiteral("R:"),
                       QStringLiteral("Radius in meters")),
        kPage.input("electric4", 802, 118, 80, 22),
        kPage.label("StaticText427", 892, 120, 28, 19, QStringLiteral("m")),
        kit::popup("pvapopupmenu", 560, 175, 200, 19, QStringLiteral("Select"))
            .size(11)
            .in(kPage.page()),
        kPage.label("StaticText428", 780, 174, 14, 20, QStringLiteral("X:"),
                    QStringLiteral("Result of equation")),
        // Unlike the other result fields: plain, #e6e6e6, no help tag.
        kPage.input("electric5", 802, 173, 80, 22).background(QColor(0xe6, 0xe6, 0xe6)),
        kPage.label("StaticText431", 892, 173, 34, 21, QStringLiteral("m")),
        kPage.calculate("PushButton163", 802, 211),
        kPage.show("formulapush3", 888, 211, 30),

        // Electric flux
        kPage.box("GroupBox10", 114, 257, 200, 192, QStringLiteral("Electric Flux")),
        kPage.solveFor("RadioButton25", 124, 286, 56, 20, QStringLiteral("E:"), kFieldTip),
        kPage.input("electricflux1", 189, 287, 80, 22),
        kPage.label("StaticText92", 277, 286, 29, 20, QStringLiteral("N/C")),
        kPage.solveFor("RadioButton26", 124, 316, 56, 20, QStringLiteral("A:"),
                       QStringLiteral("Area in meters squared")),
        kPage.input("electricflux2", 189, 317, 80, 22),
        kPage.label("StaticText93", 277, 316, 29, 20, QStringLiteral("m²")),
        kPage.solveFor("RadioButton68", 124, 346, 56, 20, QStringLiteral("θ:"),
                       QStringLiteral("Theta (Angle) in degrees")),
        kPage.input("electricflux3", 189, 347, 80, 22),
        kPage.label("StaticText74", 277, 346, 29, 20, QStringLiteral("º")),
        kPage.label("StaticText91", 144, 377, 40, 19, QStringLiteral("ϕ:"),
                    QStringLiteral("Electric Flux in meters squared/coulombs")),
        kPage.result("electricflux4", 189, 378, 80, 22),
        kPage.label("StaticText94", 277, 377, 38, 20, QStringLiteral("Nm²/C")),
        kPage.calculate("PushButton17", 190, 414),
        kPage.show("formulapush4", 276, 414, 30),

        // Force on a charge
        kPage.box("GroupBox11", 327, 257, 200, 192, QStringLiteral("Force from a charge")),
        kPage.solveFor("RadioButton27", 337, 286, 45, 20, QStringLiteral("qo:"),
                       QStringLiteral("Charge in coulombs")),
        kPage.input("chargeforce1", 392, 287, 80, 22),
        kPage.label("StaticText96", 481, 286, 29, 20, QStringLiteral("C")),
        kPage.solveFor("RadioButton28", 337, 316, 45, 20, QStringLiteral("E:"), kFieldTip),
        kPage.input("chargeforce2", 392, 317, 80, 22),
        kPage.label("StaticText97", 481, 316, 29, 20, QStringLiteral("N/C")),
        kPage.label("StaticText95", 357, 377, 40, 19, QStringLiteral("F:"),
                    QStringLiteral("Force in newtons")),
        kPage.result("chargeforce3", 392, 378, 80, 22),
        kPage.label("StaticText98", 481, 377, 38, 20, QStringLiteral("N")),
        kPage.calculate("PushButton19", 389, 414),
        kPage.show("formulapush5", 475, 414, 30),
    };
}

// The build call comes first because the loop below looks up the finished widgets by name. A
// control added to form() takes part in this explicit tab chain only if it is also listed in
// focusOrder.
void buildForm(kit::Window* w) {
    kit::build(w->content(), form());

    // Keyboard order: the buttons and the menu first, then the twenty fields.
    static const char* const focusOrder[] = {
        "RadioButton64",  "RadioButton185", "RadioButton189", "RadioButton193", "PushButton159",
        "formulapush1",   "PushButton161",  "formulapush2",   "RadioButton195", "RadioButton207",
        "RadioButton213", "RadioButton216", "PushButton163",  "formulapush3",   "pvapopupmenu",
        "RadioButton25",  "RadioButton26",  "PushButton17",   "formulapush4",   "RadioButton27",
        "RadioButton28",  "PushButton19",   "formulapush5",   "RadioButton52",  "RadioButton66",
        "RadioButton68",  "coulomb1",       "coulomb2",       "coulomb3",       "coulomb4",
        "coulomb5",       "charged1",       "charged2",       "charged3",       "electric1",
        "electric2",      "electric3",      "electric4",      "electric5",      "electricflux1",
        "electricflux2",  "electricflux3",  "electricflux4",  "chargeforce1",   "chargeforce2",
        "chargeforce3",
    };
    // QWidget::setTabOrder puts its second widget right after its first, so the chain must be
    // linked front to back: A to B, then B to C. Linking the pairs in another order would break up
    // links already made. The first name has no predecessor and only seeds the chain.
    QWidget* previous = nullptr;
    for (const char* name : focusOrder) {
        QWidget* next = kit::find<QWidget>(w, QLatin1String(name));
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// ---- shared by the groups ----

QString sci(double v) {
    // The exponent form suits the Coulomb and point-charge texts, where a charge such as 2e-6
    // would lose its digits with two decimals.
    return kit::format(v, QStringLiteral("#.##e+"));
}

QString fixed(double v) {
    // Two decimals without an exponent, used in the texts for density, flux and force on a charge.
    return kit::format(v, QStringLiteral("#.##"));
}

// Fills the formula panel; the panel's page (picture or numerical form) stays, and
// each "?" records its formula number itself.
void showFormula(kit::Window* w, const QString& picture, const QString& name,
                 const QString& description, const QString& numerical) {
    // The numerical text moves from last argument to first here. The sets:: qualifier is needed
    // because the function of the same name in this inner namespace hides the outer one from
    // unqualified lookup.
    sets::showFormula(w, numerical, picture, name, description, -1);
}

// ---- Coulomb's law: F = k Q1 Q2 / R² ----

struct Coulomb {
    // The order matters: readCoulomb fills the members by position from coulomb1 to coulomb5. The
    // member f is the content of the result field, which the four solve handlers use as a known
    // value.
    double q1, q2, r, k, f;
};

// Takes a fresh snapshot of the whole group, so a handler sees what the fields hold at the moment
// of the click.
Coulomb readCoulomb(kit::Window* w) {
    return {num(w, "coulomb1"), num(w, "coulomb2"), num(w, "coulomb3"), num(w, "coulomb4"),
            num(w, "coulomb5")};
}

// Shared by the Calculate button and the "?" button, so both arrive at the same force. With Q1 =
// 2e-6, Q2 = 3e-6, R = 0.5 and k = 8.98e9 the numerator is 0.05388, and dividing by 0.25 gives
// 0.21552 N. The result is negative when the charges have opposite signs and k is positive. An R
// of 0 gives infinity, or NaN if the numerator is 0 too.
double coulombForce(const Coulomb& v) {
    return (v.k * v.q1 * v.q2) / (v.r * v.r);
}

// The solve handlers are coulombForce rearranged for one unknown each, so a change to the law has
// to be carried into all four. The lambdas keep the plain window pointer and must not run after
// the window is destroyed.
void bindCoulomb(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton64"), [w] {
        const Coulomb v = readCoulomb(w);
        // Q1 = F R² / (k Q2), worked out in steps. The old content of coulomb1 is read into the
        // snapshot but plays no part in the result.
        put(w, "coulomb1", ((v.f / v.k) / v.q2) * v.r * v.r);
    });
    kit::onSolve(w, QStringLiteral("RadioButton185"), [w] {
        const Coulomb v = readCoulomb(w);
        put(w, "coulomb2", ((v.f / v.k) / v.q1) * v.r * v.r);
    });
    kit::onSolve(w, QStringLiteral("RadioButton66"), [w] {
        const Coulomb v = readCoulomb(w);
        // R = sqrt(k Q1 Q2 / F). With the numbers used for coulombForce, 0.05388 / 0.21552 = 0.25
        // and the root is 0.5 m. F has to carry the same sign as k Q1 Q2, as a calculated force
        // does; otherwise the radicand is negative and the result is NaN.
        put(w, "coulomb3", std::sqrt(((1.0 / v.f) * v.k) * v.q1 * v.q2));
    });
    kit::onSolve(w, QStringLiteral("RadioButton52"), [w] {
        const Coulomb v = readCoulomb(w);
        // This overwrites the constant in its field, and later calculations in this group then use
        // the solved value in place of 8.98e9.
        put(w, "coulomb4", ((v.f / v.q1) / v.q2) * v.r * v.r);
    });
    kit::onAction(w, QStringLiteral("PushButton159"),
                  [w] { put(w, "coulomb5", coulombForce(readCoulomb(w))); });
    kit::onAction(w, QStringLiteral("formulapush1"), [w] {
        const Coulomb v = readCoulomb(w);
        // The force is recomputed from the inputs rather than taken from coulomb5, so the panel
        // matches the current inputs even if Calculate has not been pressed, and the result field
        // stays untouched.
        const double f = coulombForce(v);
        // The constant is always written as 9e9, whatever the constants field holds.
        showFormula(w, QStringLiteral("electricalforce1"), QStringLiteral("Coulomb's Law"),
                    QStringLiteral("Details the amount of force that one electrical charge will "
                                   "exert on the other and vice versa."),
                    sci(f) + QStringLiteral(" N") + QStringLiteral(" = ") +
                        QStringLiteral("(9e9 Nm²/C²)( ") + sci(v.q1) + QStringLiteral("C )(") +
                        sci(v.q2) + QStringLiteral("C )/") + kCR + QStringLiteral(" (") + sci(v.r) +
                        QStringLiteral("² m)"));
        // The numbers run from 1 to 5 and match the digits in the names formulapush1 to
        // formulapush5.
        w->setProperty("abcdefg", 1);
    });
}

// ---- Charge density: σ = Q / A ----

struct Density {
    // Filled by position from charged1 to charged3. The member sigma is the result field read
    // back, needed to solve for q or a.
    double q, a, sigma;
};

Density readDensity(kit::Window* w) {
    return {num(w, "charged1"), num(w, "charged2"), num(w, "charged3")};
}

// With Q = 6 and A = 4 Calculate gives 1.5 C/m². The solve handlers reverse it: 1.5 * 4 returns
// the charge 6, and 6 / 1.5 returns the area 4. Dividing a nonzero charge by an area of 0 gives
// infinity.
void bindDensity(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton189"), [w] {
        const Density v = readDensity(w);
        put(w, "charged1", v.sigma * v.a);
    });
    kit::onSolve(w, QStringLiteral("RadioButton193"), [w] {
        const Density v = readDensity(w);
        put(w, "charged2", v.q / v.sigma);
    });
    kit::onAction(w, QStringLiteral("PushButton161"), [w] {
        const Density v = readDensity(w);
        put(w, "charged3", v.q / v.a);
    });
    kit::onAction(w, QStringLiteral("formulapush2"), [w] {
        const Density v = readDensity(w);
        // Repeats the quotient from the Calculate handler above, so the two have to be changed
        // together.
        const double sigma = v.q / v.a;
        w->setProperty("abcdefg", 2);
        showFormula(w, QStringLiteral("electricchargedensity"), QStringLiteral("Charge Density"),
                    QStringLiteral("This equation details the charge of coulombs per meter "
                                   "squared."),
                    fixed(sigma) + QStringLiteral(" C/m²") + QStringLiteral(" = ") +
                        QStringLiteral("( ") + fixed(v.q) + QStringLiteral("C )/(") + fixed(v.a) +
                        QStringLiteral("m² )"));
    });
}

// ---- Potential energy, field and potential of point charges, by mode ----

enum Mode { Select = 0, Energy = 1, Field = 2, Potential = 3 };

// What x means depends on mode: an energy, a field strength or a potential. The mode member holds
// the raw popup index, which is compared directly with the Mode values, so the order of the menu
// entries must follow that enum.
struct Point {
    double q1, q2, k, r, x;
    int mode;
};

// Reads the mode together with the numbers, so a solver works on values and an equation from the
// same moment. The 0 in the initializer is only a placeholder until the popup index is stored.
Point readPoint(kit::Window* w) {
    Point v{num(w, "electric1"), num(w, "electric2"), num(w, "electric3"),
            num(w, "electric4"), num(w, "electric5"), 0};
    v.mode = kit::find<QComboBox>(w, QStringLiteral("pvapopupmenu"))->currentIndex();
    return v;
}

// Besides Select this also rejects -1, the index a QComboBox reports when it has no current item.
bool modeChosen(const Point& v) {
    return v.mode == Energy || v.mode == Field || v.mode == Potential;
}

// For Q1 = 2e-6, Q2 = 3e-6, R = 0.5 and k = 8.98e9: the energy is 0.05388 / 0.5 = 0.10776 J, the
// field 17960 / 0.25 = 71840 N/C and the potential 17960 / 0.5 = 35920 J/C. Only the field divides
// by R squared, and only the energy uses Q2. The default branch serves Potential but also catches
// an unchosen mode, so callers must check the mode before using the value.
double pointResult(const Point& v) {
    switch (v.mode) {
        case Energy:
            return ((v.k * v.q1) * v.q2) / v.r;
        case Field:
            return (v.k * v.q1) / (v.r * v.r);
        default:
            return (v.k * v.q1) / v.r;
    }
}

// A value of the group, or nothing to write.
using PointSolver = std::function<std::optional<double>(const Point&)>;

// Without a mode there is nothing to compute: after the message the field keeps
// what the user typed (writing it back through the rounding rule would turn a
// charge of 2e-6 into ".0").
void solvePoint(kit::Window* w, const char* field, const PointSolver& solve) {
    const Point v = readPoint(w);
    if (!modeChosen(v)) {
        kit::message(kSelectModeMessage, w);
        return;
    }
    // The mode has been checked by now, which is why the solvers can let their default branch
    // stand for Potential. An empty optional means the field is left as it is, without a message.
    if (const std::optional<double> value = solve(v))
        put(w, field, *value);
}

// Adapts the result label, its unit and the Q2 controls to the chosen equation. It changes
// appearance only: no value is recalculated, so a number already in electric5 remains until the
// next calculation.
void applyMode(kit::Window* w) {
    struct Look {
        const char* label;
        const char* unit;
        bool secondCharge;
    };
    // The rows follow the Mode values starting at Energy, since Select has no row. Field, for
    // example, is mode 2 and uses looks[1], with the unit N/C and Q2 switched off. A new mode
    // needs a row here and a wider range check below.
    static const Look looks[] = {{"E:", "J", true}, {"U:", "N/C", false}, {"V:", "J/C", false}};
    const int mode = kit::find<QComboBox>(w, QStringLiteral("pvapopupmenu"))->currentIndex();
    // Also keeps the index inside the table: 0 or -1 would otherwise address an element before its
    // start.
    if (mode < Energy || mode > Potential)
        return;  // "Select" keeps the last mode's labels
    const Look& look = looks[mode - 1];
    kit::setText(w, QStringLiteral("StaticText428"), QString::fromUtf8(look.label));
    kit::setText(w, QStringLiteral("StaticText431"), QString::fromUtf8(look.unit));
    // The Q2 button, field and unit label are switched together. Disabling leaves the typed text
    // in place, so the charge is still there when Potential Energy is chosen again.
    for (const char* name : {"RadioButton207", "electric2", "StaticText426"})
        kit::find<QWidget>(w, QLatin1String(name))->setEnabled(look.secondCharge);
}

void bindPoint(kit::Window* w) {
    auto* menu = kit::find<QComboBox>(w, QStringLiteral("pvapopupmenu"));
    // These three entries must land at indexes 1 to 3, behind the "Select" entry at index 0,
    // because the index is used as the Mode value.
    menu->addItems({QStringLiteral("Potential Energy"), QStringLiteral("Electric Field"),
                    QStringLiteral("Coulomb Potential")});
    // Set before the change handler is attached, so filling the menu does not trigger applyMode.
    // The label and unit given in form() therefore stay until the user picks a mode.
    menu->setCurrentIndex(Select);
    kit::onChange(w, QStringLiteral("pvapopupmenu"), [w] { applyMode(w); });

    kit::onSolve(w, QStringLiteral("RadioButton195"), [w] {
        // Each branch inverts the matching branch of pointResult for Q1. Field multiplies by R
        // twice because R is squared there, and Energy alone divides by Q2 as well.
        solvePoint(w, "electric1", [](const Point& v) -> std::optional<double> {
            switch (v.mode) {
                case Energy:
                    return ((v.x / v.k) / v.q2) * v.r;
                case Field:
                    return ((v.x / v.k) * v.r) * v.r;
                default:
                    return (v.x / v.k) * v.r;
            }
        });
    });
    kit::onSolve(w, QStringLiteral("RadioButton207"), [w] {
        solvePoint(w, "electric2", [](const Point& v) -> std::optional<double> {
            // Q2 takes part in the energy only; the other modes leave the field alone.
            if (v.mode == Energy)
                return ((v.x / v.k) / v.q1) * v.r;
            // applyMode already disables the Q2 button in these modes; the empty result makes sure
            // that electric2 is not overwritten even if the handler runs.
            return std::nullopt;
        });
    });
    kit::onSolve(w, QStringLiteral("RadioButton213"), [w] {
        // Solves for k in the same way as for Q1, with the known charge as divisor in place of k.
        // The solved value replaces the content of electric3 and is used by the calculations that
        // follow.
        solvePoint(w, "electric3", [](const Point& v) -> std::optional<double> {
            switch (v.mode) {
                case Energy:
                    return ((v.x / v.q1) / v.q2) * v.r;
                case Field:
                    return ((v.x / v.q1) * v.r) * v.r;
                default:
                    return (v.x / v.q1) * v.r;
            }
        });
    });
    kit::onSolve(w, QStringLiteral("RadioButton216"), [w] {
        // With the values used for pointResult, all three modes lead back to R = 0.5: 0.05388 /
        // 0.10776, sqrt(17960 / 71840) and 17960 / 35920. Only Field needs the root, and there x
        // must have the same sign as k Q1 or the result is NaN.
        solvePoint(w, "electric4", [](const Point& v) -> std::optional<double> {
            switch (v.mode) {
                case Energy:
                    return ((v.k * v.q1) * v.q2) / v.x;
                case Field:
                    return std::sqrt(((1.0 / v.x) * v.k) * v.q1);
                default:
                    return ((1.0 / v.x) * v.k) * v.q1;
            }
        });
    });
    kit::onAction(w, QStringLiteral("PushButton163"), [w] {
        // Calculate goes through solvePoint too, so an unchosen mode brings up the message and
        // leaves electric5 alone. pointResult returns a plain double, so the optional is always
        // filled here.
        solvePoint(w, "electric5",
                   [](const Point& v) -> std::optional<double> { return pointResult(v); });
    });
    kit::onAction(w, QStringLiteral("formulapush3"), [w] {
        const Point v = readPoint(w);
        // Computed before the mode is looked at. Without a mode this is the Potential formula, but
        // the default case below never uses the value.
        const double x = pointResult(v);
        w->setProperty("abcdefg", 3);
        // The middle part common to the three texts. It stops right after the number for Q1, so
        // each case has to add the unit and closing bracket, and Energy then adds the second
        // charge.
        const QString head = QStringLiteral(" = ") + QStringLiteral("(9e9 Nm²/C²)( ") + sci(v.q1);
        switch (v.mode) {
            case Energy:
                showFormula(w, QStringLiteral("electricelectricpotentialenergy"),
                            QStringLiteral("Electric Potential Energy"),
                            QStringLiteral("The potential energy in joules that exist between "
                                           "two point particles of charge"),
                            sci(x) + QStringLiteral(" J") + head + QStringLiteral(" C)(") +
                                sci(v.q2) + QStringLiteral("C )/") + kCR + QStringLiteral(" (") +
                                sci(v.r) + QStringLiteral(" m)"));
                break;
            case Field:
                showFormula(w, QStringLiteral("electricelectricfield"),
                            QStringLiteral("Electric Field"),
                            QStringLiteral("The amount of force in newtons that is exerted on a "
                                           "coulomb of charge."),
                            sci(x) + QStringLiteral(" N/C") + head + QStringLiteral("C )/") + kCR +
                                QStringLiteral(" (") + sci(v.r) + QStringLiteral("² m)"));
                break;
            case Potential:
                showFormula(w, QStringLiteral("electriccoulombpotential"),
                            QStringLiteral("Coulomb Potential"),
                            QStringLiteral("The Potential that exists or voltage (J/C) from a "
                                           "point charge."),
                            sci(x) + QStringLiteral(" J/C") + head + QStringLiteral("C )/") + kCR +
                                QStringLiteral(" (") + sci(v.r) + QStringLiteral(" m)"));
                break;
            default:
                // No mode: the message, and the panel keeps what it showed.
                kit::message(kSelectModeMessage, w);
                break;
        }
    });
}

// ---- Electric flux: ϕ = E A cos θ, θ in degrees ----

struct Flux {
    // The angle theta is in degrees, as typed; conversion to radians happens where the cosine is
    // taken. The members are filled by position from electricflux1 to electricflux4.
    double e, a, theta, phi;
};

Flux readFlux(kit::Window* w) {
    return {num(w, "electricflux1"), num(w, "electricflux2"), num(w, "electricflux3"),
            num(w, "electricflux4")};
}

double fluxResult(const Flux& v) {
    // The factor is π/180, since std::cos expects radians. For E = 10, A = 2 and θ = 60 the cosine
    // is 0.5 and the flux 10 Nm²/C. An angle above 90 and up to 180 degrees makes the flux
    // negative when E and A are positive.
    return (v.e * v.a) * std::cos(v.theta * 0.01745329252);
}

void bindFlux(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton25"), [w] {
        const Flux v = readFlux(w);
        // Reverses the example above: 10 / 2 / 0.5 gives E = 10. At 90 degrees the rounded factor
        // leaves a cosine of about 5e-12 in size rather than 0, so a nonzero flux yields a huge
        // finite number instead of infinity. Solving for A behaves the same way.
        put(w, "electricflux1", (v.phi / v.a) / std::cos(0.01745329252 * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton26"), [w] {
        const Flux v = readFlux(w);
        put(w, "electricflux2", (v.phi / v.e) / std::cos(0.01745329252 * v.theta));
    });
    kit::onSolve(w, QStringLiteral("RadioButton68"), [w] {
        const Flux v = readFlux(w);
        // The factor is 180/π and turns the radians from std::acos into degrees: 10 / 10 / 2 = 0.5
        // gives 60. The quotient has to lie between -1 and 1, otherwise the result is NaN. Results
        // lie between 0 and 180, so a flux calculated with 300 degrees solves back to 60, which
        // has the same cosine.
        put(w, "electricflux3", 57.29577951 * std::acos((v.phi / v.e) / v.a));
    });
    kit::onAction(w, QStringLiteral("PushButton17"),
                  [w] { put(w, "electricflux4", fluxResult(readFlux(w))); });
    kit::onAction(w, QStringLiteral("formulapush4"), [w] {
        const Flux v = readFlux(w);
        // Uses the same function as Calculate, and the angle goes into the text in degrees, as
        // entered.
        const double phi = fluxResult(v);
        w->setProperty("abcdefg", 4);
        showFormula(w, QStringLiteral("electricflux"), QStringLiteral("Electric Flux"),
                    QStringLiteral("This equation details the magnitude an area receives from an "
                                   "electric field at an angle."),
                    fixed(phi) + QStringLiteral(" Nm²/C") + QStringLiteral(" = ") +
                        QStringLiteral("( ") + fixed(v.e) + QStringLiteral("N/C )(") + fixed(v.a) +
                        QStringLiteral("m² )cos(") + fixed(v.theta) + QStringLiteral("º)"));
    });
}

// ---- Force on a charge: F = qo E ----

struct Force {
    // Filled by position from chargeforce1 to chargeforce3; f is the result field, read back when
    // solving for q or e.
    double q, e, f;
};

Force readForce(kit::Window* w) {
    return {num(w, "chargeforce1"), num(w, "chargeforce2"), num(w, "chargeforce3")};
}

// With a charge of 3 and a field of 4 Calculate gives 12 N; solving divides that force by the
// other factor, 12 / 4 = 3 or 12 / 3 = 4. A zero divisor gives infinity, or NaN if the force is 0
// as well.
void bindForce(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton27"), [w] {
        const Force v = readForce(w);
        put(w, "chargeforce1", v.f / v.e);
    });
    kit::onSolve(w, QStringLiteral("RadioButton28"), [w] {
        const Force v = readForce(w);
        put(w, "chargeforce2", v.f / v.q);
    });
    kit::onAction(w, QStringLiteral("PushButton19"), [w] {
        const Force v = readForce(w);
        put(w, "chargeforce3", v.q * v.e);
    });
    kit::onAction(w, QStringLiteral("formulapush5"), [w] {
        const Force v = readForce(w);
        // The same product as in the Calculate handler, taken from the inputs and not from
        // chargeforce3; both places must stay in step.
        const double f = v.q * v.e;
        w->setProperty("abcdefg", 5);
        showFormula(w, QStringLiteral("electricforcefromacharge"),
                    QStringLiteral("Force from a charge"),
                    QStringLiteral("A charge in an electric field feels a force in newtons "
                                   "described by this equation."),
                    fixed(f) + QStringLiteral(" N = ( ") + fixed(v.q) + QStringLiteral(" C)(") +
                        fixed(v.e) + QStringLiteral("N/C)"));
    });
}

}  // namespace

// Makes the control table available outside the unnamed namespace without creating any widgets.
// Each call builds a new vector.
std::vector<kit::Ctl> electricForm() {
    return form();
}

// buildForm has to run first, because the bind functions look up or attach to controls by name.
// The five groups share no fields, so the order among the bind calls does not matter. Call this
// once per window, since a second call would build and bind everything again.
void buildElectricPage(kit::Window* w) {
    buildForm(w);
    bindCoulomb(w);
    bindDensity(w);
    bindPoint(w);
    bindFlux(w);
    bindForce(w);
}

}  // namespace sets::three
