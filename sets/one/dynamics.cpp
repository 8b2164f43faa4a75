// Set One, dynamics page: Newton's second law, the mass-acceleration proportion,
// friction and the normal force on an incline (formulas 16 to 19 of the set), with
// their solve-for buttons, "Calculate" buttons and "?" buttons.
//
// Every formula keeps its written operation order and angle factors, one step at a
// time, so results under the "None" rounding show the same last bits.

#include <QColor>

#include <cmath>
#include <cstring>
#include <vector>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::one {

namespace {

// Degrees to radians and back, as the incline group writes them (not pi/180).
constexpr double kRad = 0.017453292;
// Rounded separately from kRad, so the two do not cancel exactly: 60 degrees taken to radians and
// back comes out near 59.999998. Replacing either with a more exact value changes the last digits
// of the incline results.
constexpr double kDeg = 57.29577951;

const FormPage kPage(3);

// The page's fields and the text each holds when the window is made.
struct Preset {
    const char* field;
    const char* text;
};
// Only normal2 and normal3 start filled. With a level surface (angle 0, cosine 1) as the starting
// state, entering a mass of 10 and pressing "Calculate" gives 10 * 9.8 = 98 N.
const Preset kFields[] = {
    {"newton2", ""}, {"newton3", ""},    {"newton1", ""},   {"law1", ""},      {"law3", ""},
    {"law2", ""},    {"law4", ""},       {"friction1", ""}, {"friction2", ""}, {"friction3", ""},
    {"normal1", ""}, {"normal2", "9.8"}, {"normal3", "0"},  {"normal4", ""},
};

// Compares the characters with strcmp, since equal literals need not share an address. A name that
// has no row in kFields gives a null string instead of an error, so a misspelt field name would
// simply start without text.
QString preset(const char* field) {
    for (const Preset& p : kFields)
        if (std::strcmp(p.field, field) == 0)
            return QString::fromUtf8(p.text);
    return {};
}

kit::Ctl in(kit::Ctl c, const QString& box) {
    return c.in(box);
}
// An 80 by 22 input whose starting text comes from kFields under the same name, so a new field
// needs its row there if it is to start with a value.
kit::Ctl field(const char* name, int x, int y, const QString& box) {
    return kPage.input(QString::fromLatin1(name), x, y, 80, 22, preset(name)).in(box);
}
kit::Ctl caption(const QString& name, int x, int y, int w, int h, const QString& text,
                 const QString& tip, const QString& box) {
    return kPage.label(name, x, y, w, h, text, tip)
        .aligned(Qt::AlignRight | Qt::AlignVCenter)
        .in(box);
}

// The page's form, in window content coordinates, group by group and row by row
// (the tab order); every control lies in its group box.
std::vector<kit::Ctl> form() {
    const QString sq = QStringLiteral("m/s\u00B2");
    return {
        // Newton's 2nd Law (formula 16)
        kPage.box("GroupBox8", 116, 51, 200, 192, "Newton's 2nd Law"),
        kPage.solveFor("RadioButton11", 131, 83, 56, 20, "M:", "Mass of the object in kilograms",
                       "GroupBox8"),
        field("newton2", 191, 83, "GroupBox8"),
        in(kPage.label("StaticText63", 279, 84, 29, 20, "kg"), "GroupBox8"),
        kPage.solveFor("RadioButton125", 131, 111, 56, 20,
                       "A:", "Acceleration of the object in m/s\u00B2", "GroupBox8"),
        field("newton3", 191, 111, "GroupBox8"),
        in(kPage.label("StaticText64", 279, 111, 29, 20, sq), "GroupBox8"),
        caption("StaticText23", 124, 172, 56, 21, "Fnet:    ", "Force in newtons", "GroupBox8"),
        in(kPage.result("newton1", 191, 171), "GroupBox8"),
        in(kPage.label("StaticText66", 279, 172, 29, 20, "N"), "GroupBox8"),
        in(kPage.calculate("PushButton32", 189, 208), "GroupBox8"),
        in(kPage.show("PushButton33", 275, 208), "GroupBox8"),

        // Mass-Acceleration (formula 17): rows M1, M2, A1, A2; fields law1/law2 hold
        // body 1, law3/law4 body 2. No result field and no "Calculate".
        kPage.box("GroupBox51", 325, 51, 200, 192, "Mass-Acceleration"),
        kPage.solveFor("RadioButton13", 340, 86, 50, 20, "M1:", "Mass 1 in kilograms",
                       "GroupBox51"),
        field("law1", 400, 83, "GroupBox51"),
        in(kPage.label("StaticText117", 488, 83, 29, 20, "kg"), "GroupBox51"),
        kPage.solveFor("RadioButton133", 340, 114, 50, 20, "M2:", "Mass 2 in kilograms",
                       "GroupBox51"),
        field("law3", 400, 111, "GroupBox51"),
        in(kPage.label("StaticText69", 488, 111, 29, 20, "kg"), "GroupBox51"),
        kPage.solveFor("RadioButton130", 340, 143, 50, 20, "A1:", "Acceleration 1 in m/s\u00B2",
                       "GroupBox51"),
        field("law2", 400, 141, "GroupBox51"),
        in(kPage.label("StaticText123", 488, 141, 29, 20, sq), "GroupBox51"),
        kPage.solveFor("RadioButton134", 340, 172, 50, 20, "A2:", "Acceleration 2 in m/s\u00B2",
                       "GroupBox51"),
        field("law4", 400, 172, "GroupBox51"),
        in(kPage.label("StaticText125", 488, 172, 29, 20, sq), "GroupBox51"),
        in(kPage.show("PushButton38", 402, 208, 80), "GroupBox51"),

        // Friction (formula 18): the result field is white and plain.
        kPage.box("GroupBox55", 534, 50, 200, 192, "Friction"),
        kPage.solveFor("RadioButton136", 544, 83, 56, 20, "Fn", "Normal Force in newtons",
                       "GroupBox55"),
        field("friction1", 609, 83, "GroupBox55"),
        in(kPage.label("StaticText126", 697, 83, 29, 20, "N"), "GroupBox55"),
        kPage.solveFor("RadioButton142", 544, 111, 56, 20, "\u00B5k/s:", "Coefficient - no units",
                       "GroupBox55"),
        field("friction2", 609, 111, "GroupBox55"),
        caption("StaticText116", 541, 172, 63, 21, "Fric. Force:", "Force in newtons",
                "GroupBox55"),
        field("friction3", 609, 171, "GroupBox55"),
        in(kPage.label("StaticText136", 697, 171, 29, 20, "N"), "GroupBox55"),
        in(kPage.calculate("PushButton34", 611, 208), "GroupBox55"),
        in(kPage.show("PushButton35", 697, 208), "GroupBox55"),

        // Normal Force on Incline (formula 19): the result field is white and plain.
        kPage.box("GroupBox56", 744, 50, 200, 192, "Normal Force on Incline"),
        kPage.solveFor("RadioButton144", 759, 83, 40, 20, "M:", "Mass in kilograms", "GroupBox56"),
        field("normal1", 818, 83, "GroupBox56"),
        in(kPage.label("StaticText134", 907, 83, 29, 20, "kg"), "GroupBox56"),
        kPage.solveFor("RadioButton145", 759, 111, 40, 20, "g:", "Gravity in m/s\u00B2",
                       "GroupBox56"),
        in(kPage.constant("normal2", 818, 111, 80, 22, preset("normal2")), "GroupBox56"),
        in(kPage.label("StaticText181", 908, 111, 29, 20, sq), "GroupBox56"),
        kPage.solveFor("RadioButton146", 759, 143, 40, 20, "A:", "Angle in degrees", "GroupBox56"),
        field("normal3", 818, 141, "GroupBox56"),
        in(kPage.label("StaticText182", 907, 140, 29, 20, "\u00BA"), "GroupBox56"),
        caption("StaticText165", 751, 172, 56, 21, "Fn:    ", "Force in newtons", "GroupBox56"),
        field("normal4", 818, 171, "GroupBox56"),
        in(kPage.label("StaticText139", 907, 171, 29, 20, "N"), "GroupBox56"),
        in(kPage.calculate("PushButton36", 822, 208), "GroupBox56"),
        in(kPage.show("PushButton37", 908, 208), "GroupBox56"),
    };
}

// ---- Newton's 2nd Law: F = m·a ---------------------------------------------------------

void newtonMass(kit::Window* w) {
    const double f = num(w, "newton1"), a = num(w, "newton3");
    // The solve-for handlers overwrite the field of their own quantity and read the others.
    // Nothing stops a zero divisor here: floating-point division then yields an infinity, or NaN
    // for 0 / 0, and put() receives that value.
    put(w, "newton2", f / a);
}

void newtonAccel(kit::Window* w) {
    const double f = num(w, "newton1"), m = num(w, "newton2");
    put(w, "newton3", f / m);
}

// The forward direction that the two handlers above invert: 2 kg and 3 m/s² give 6 N, from which
// newtonMass() gets 6 / 3 = 2 and newtonAccel() 6 / 2 = 3.
void newtonCalculate(kit::Window* w) {
    const double m = num(w, "newton2"), a = num(w, "newton3");
    put(w, "newton1", m * a);
}

// ---- Mass-Acceleration: M1·A1 = M2·A2 -------------------------------------------------

struct Bodies {
    // Members follow law1 to law4, because readBodies() fills them by position. That is body by
    // body, unlike the form's rows, which list both masses before both accelerations; reordering
    // the members would swap quantities without a compile error.
    double m1, a1, m2, a2;
};
// Reads all four fields, including the one the caller is about to replace; each solver leaves that
// member out of its expression, so its old content has no effect on the result.
Bodies readBodies(kit::Window* w) {
    return {num(w, "law1"), num(w, "law2"), num(w, "law3"), num(w, "law4")};
}

// Takes the complete product of the other body and divides by what is known of this one. With M2 =
// 4, A2 = 3 and A1 = 6 this gives 12 / 6 = 2. The next three handlers follow the same pattern, and
// the same numbers give A1 = 12 / 2 = 6, M2 = 12 / 3 = 4 and A2 = 12 / 4 = 3.
void bodiesM1(kit::Window* w) {
    const Bodies b = readBodies(w);
    put(w, "law1", (b.m2 * b.a2) / b.a1);
}

void bodiesA1(kit::Window* w) {
    const Bodies b = readBodies(w);
    put(w, "law2", (b.m2 * b.a2) / b.m1);
}

void bodiesM2(kit::Window* w) {
    const Bodies b = readBodies(w);
    put(w, "law3", (b.m1 * b.a1) / b.a2);
}

void bodiesA2(kit::Window* w) {
    const Bodies b = readBodies(w);
    put(w, "law4", (b.m1 * b.a1) / b.m2);
}

// ---- Friction: Ff = µ·Fn ---------------------------------------------------------------

void frictionNormal(kit::Window* w) {
    const double mu = num(w, "friction2"), ff = num(w, "friction3");
    // A force of 20 N with a coefficient of 0.4 needs a normal force of 20 / 0.4 = 50 N;
    // frictionCalculate() turns that back into 0.4 * 50 = 20.
    put(w, "friction1", ff / mu);
}

void frictionCoefficient(kit::Window* w) {
    const double fn = num(w, "friction1"), ff = num(w, "friction3");
    put(w, "friction2", ff / fn);
}

void frictionCalculate(kit::Window* w) {
    const double fn = num(w, "friction1"), mu = num(w, "friction2");
    put(w, "friction3", mu * fn);
}

// ---- Normal force on an incline: Fn = m·g·cos θ ---------------------------------------

struct Incline {
    // In the order of normal1 to normal4, which readIncline() relies on. theta stays in degrees as
    // typed; each calculation converts it with kRad, and showIncline() prints it unconverted.
    double m, g, theta, fn;
};
Incline readIncline(kit::Window* w) {
    return {num(w, "normal1"), num(w, "normal2"), num(w, "normal3"), num(w, "normal4")};
}

// Divides the force by g·cos θ: 49 N at 60 degrees with g = 9.8 gives 49 / 4.9, about 10 kg. At 90
// degrees the shortened kRad leaves the angle just under a right angle, so the cosine is about
// 4.7e-8 rather than zero and the mass comes out huge instead of infinite.
void inclineMass(kit::Window* w) {
    const Incline i = readIncline(w);
    const double r = i.theta * kRad;
    const double c = std::cos(r);
    const double d = i.g * c;
    put(w, "normal1", i.fn / d);
}

// Writes to normal2, the field that starts at 9.8. Once a solved value stands there, the other
// incline calculations use it too, because readIncline() takes gravity from the field and not from
// a constant.
void inclineGravity(kit::Window* w) {
    const Incline i = readIncline(w);
    const double r = i.theta * kRad;
    const double c = std::cos(r);
    const double d = i.m * c;
    put(w, "normal2", i.fn / d);
}

void inclineAngle(kit::Window* w) {
    const Incline i = readIncline(w);
    const double p = i.m * i.g;
    // This ratio is the cosine of the angle, so it must lie in -1..1. A normal force larger than
    // the weight, say 120 N against 98 N, makes it exceed 1 and acos() returns NaN.
    const double q = i.fn / p;
    // acos() yields 0 to 180 degrees, so the sign of an angle is lost: -30 and 30 have the same
    // cosine and both come back as about 30. For 49 N against a weight of 98 N the ratio is 0.5
    // and the angle about 60.
    put(w, "normal3", std::acos(q) * kDeg);
}

// Multiplies mass by gravity first and by the cosine last, whereas inclineMass() forms g·cos θ
// first. The groupings can differ in the last bit, so sharing one helper between them could alter
// unrounded results.
void inclineCalculate(kit::Window* w) {
    const Incline i = readIncline(w);
    const double p = i.m * i.g;
    const double r = i.theta * kRad;
    put(w, "normal4", p * std::cos(r));
}

// ---- the formula panel ("?" buttons) -------------------------------------------------

QString n1(double v) {
    // Uses a fixed pattern instead of the rounding rule behind put(), so a number in the panel's
    // numerical form can show other digits than its field does.
    return kit::format(v, QStringLiteral("-0.0"));
}

const QString kSq = QStringLiteral("\u00B2");

void showNewton(kit::Window* w) {
    // Takes the fields as they stand and calculates nothing. After 2 kg and 3 m/s² have given 6 N
    // the line reads 6 = (2)(3) with units; if an input is then edited without a new calculation,
    // the two sides no longer agree.
    const double f = num(w, "newton1"), m = num(w, "newton2"), a = num(w, "newton3");
    const QString form =
        n1(f) + " N" + " = " + "(" + n1(m) + " kg)" + "(" + n1(a) + " m/s" + kSq + ")";
    showFormula(w, form, "fequalma1", "Newton's 2nd Law",
                "One of the most fundamental and crucial laws of physics, this law describes the "
                "relationship between applied force, mass and acceleration.",
                16);
}

void showBodies(kit::Window* w) {
    // The products are rearranged into a proportion, M2 / M1 = A1 / A2, which is why the bodies
    // appear crossed over: masses 2 and 4 with accelerations 6 and 3 read 4 / 2 = 6 / 3.
    const Bodies b = readBodies(w);
    const QString form = n1(b.m2) + " kg /" + n1(b.m1) + " kg =" + n1(b.a1) + " m/s" + kSq + "/" +
                         n1(b.a2) + " m/s" + kSq;
    showFormula(w, form, "massacceleration1", "Mass-Acceleration Relationship",
                "A dynamics proportion that shows the relationship between mass and "
                "acceleration.",
                17);
}

void showFriction(kit::Window* w) {
    const double fn = num(w, "friction1"), mu = num(w, "friction2"), ff = num(w, "friction3");
    const QString form = n1(ff) + " N" + " = " + "(" + n1(mu) + " )" + "(" + n1(fn) + " N" + ")";
    showFormula(w, form, "friction", "Friction",
                "The ever present factor in non-ideal physics, this state that friction based on "
                "the force multiplied by the coefficient of friction.",
                18);
}

void showIncline(kit::Window* w) {
    const Incline i = readIncline(w);
    const QString form = n1(i.fn) + " N" + " = " + "(" + n1(i.m) + " kg)" + "(" + n1(i.g) + " m/s" +
                         kSq + ")(cos" + n1(i.theta) + "\u00BA)";
    // The panel's title is one word longer than the group's caption.
    showFormula(w, form, "normalforce1", "Normal Force on an Incline",
                "A perpendicular force that a surface exerts on an object when it is in "
                "contact. ",
                19);
}

}  // namespace

// Gives callers the page's table without creating any control. It comes from the same form() that
// buildDynamicsPage() uses, so the two cannot drift apart.
std::vector<kit::Ctl> dynamicsForm() {
    return form();
}

void buildDynamicsPage(kit::Window* w) {
    // Kept in a local because both the building and the focus order use it, and the span only
    // points into its storage.
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table.data(), table.size()));
    focusByGroups(w, table);

    // The closures copy the window pointer and the plain function pointer, so they stay valid
    // after this function returns. The handlers keep no state between presses: each one reads its
    // fields again by name.
    auto solve = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onSolve(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };
    auto action = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onAction(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };

    solve("RadioButton11", newtonMass);
    solve("RadioButton125", newtonAccel);
    action("PushButton32", newtonCalculate);
    action("PushButton33", showNewton);

    // All four quantities have a solve-for button here, so no "Calculate" is bound. The button
    // numbers do not follow the rows: 133 is M2 and 130 is A1, so pair them by the captions in
    // form().
    solve("RadioButton13", bodiesM1);
    solve("RadioButton130", bodiesA1);
    solve("RadioButton133", bodiesM2);
    solve("RadioButton134", bodiesA2);
    action("PushButton38", showBodies);

    solve("RadioButton136", frictionNormal);
    solve("RadioButton142", frictionCoefficient);
    action("PushButton34", frictionCalculate);
    action("PushButton35", showFriction);

    // The three buttons solve for the inputs normal1 to normal3; the force in normal4 has no
    // solve-for button and is filled by "Calculate" alone.
    solve("RadioButton144", inclineMass);
    solve("RadioButton145", inclineGravity);
    solve("RadioButton146", inclineAngle);
    action("PushButton36", inclineCalculate);
    action("PushButton37", showIncline);
}

}  // namespace sets::one
