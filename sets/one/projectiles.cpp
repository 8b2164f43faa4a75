// Set One, projectiles page: eight formula groups (formulas 8 to 15 of the set) in
// two rows of four, their solve-for buttons, "Calculate" buttons, the Auto-Input
// copies into the groups that take the same quantity, and the "?" buttons that fill
// the formula panel.
//
// Every formula keeps its written operation order and its own angle factors, one
// step at a time, so results under the "None" rounding show the same last bits as
// the formulas as written.

#include <QColor>
#include <QLabel>

#include <cmath>
#include <cstring>
#include <vector>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/options.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::one {

namespace {

// Degrees to radians and back, as each group writes them (not pi/180).
constexpr double kRad9 = 0.017453292;
// Used by the two Finding Theta solvers. It carries two more digits than kRad9, so swapping the
// two factors shifts unrounded results: at 45 degrees the radians differ by about 2.3e-8.
constexpr double kRad11 = 0.01745329252;
// rangeAngle converts its arc sine with this shorter factor, while thetaCalculate uses kDeg10. For
// an angle of pi/4 this one gives about 45.0000004 and kDeg10 about 44.999999998, so merging them
// would change unrounded output.
constexpr double kDeg7 = 57.29578;
constexpr double kDeg10 = 57.29577951;

// Shared by the helpers and by form() below. It is built during static initialization, and form()
// reads it only when called.
const FormPage kPage(2);

// The page's fields and the text each holds when the window is made.
struct Preset {
    // The control name, spelled as in form() and in the num() and put() calls; a rename has to be
    // made in all of these places.
    const char* field;
    const char* text;
};
// form() looks up five of these through preset(): findingtime1 and the gravity fields
// findingtime4, vm2, range2 and zeit3. A new text for another field shows up only if its row in
// form() asks for it too.
const Preset kFields[] = {
    {"com1", ""},
    {"com2", ""},
    {"comdisplay1", ""},
    {"comdisplay2", ""},
    {"findingtime1", "0"},
    {"findingtime2", ""},
    {"findingtime3", ""},
    {"findingtime4", "9.8"},
    {"findingtimedisplay", ""},
    {"vm1", ""},
    {"vm2", "9.8"},
    {"vm3", ""},
    {"vm4", ""},
    {"vmdisplay", ""},
    {"hm1", ""},
    {"hm2", ""},
    {"hm3", ""},
    {"hmdisplay", ""},
    {"velocity1", ""},
    {"velocity2", ""},
    {"velocitydisplay", ""},
    {"shoot2", ""},
    {"shoot1", ""},
    {"shootdisplay", ""},
    {"range1", ""},
    {"range2", "9.8"},
    {"range3", ""},
    {"rangedisplay", ""},
    {"zeit1", ""},
    {"zeit2", ""},
    {"zeit3", "9.8"},
    {"zeitdisplay", ""},
};

// Compares the characters with strcmp, because two equal literals need not share an address. The
// first match wins. An unknown name returns a null QString, so a misspelled field shows up as
// missing text and not as an error.
QString preset(const char* field) {
    for (const Preset& p : kFields)
        if (std::strcmp(p.field, field) == 0)
            return QString::fromUtf8(p.text);
    return {};
}

// Set on just two results, comdisplay1 and findingtimedisplay; the other result fields keep what
// kPage.result() gives them.
const QColor kPaleResult(0xe6, 0xe6, 0xe6);
// Applied to findingtime4, range2 and zeit3. The fourth gravity field, vm2, keeps the tip that
// kPage.constant() gives it.
const QString kConstantTip = QStringLiteral("This dark gray field is a constants field");

// The page's controls with their exceptions: "Calculate" buttons without a help tag,
// labels and fields inside their group boxes where the form puts them there.
kit::Ctl calc(const QString& name, int x, int y, const QString& box) {
    return kPage.calculate(name, x, y).tip({}).in(box);
}
// Lets a row in form() wrap a finished control and name its box last. Labels left unwrapped there,
// such as most of the unit labels, stay on the page itself.
kit::Ctl in(kit::Ctl c, const QString& box) {
    return c.in(box);
}
// Right alignment keeps captions of different length, such as "Vi:" and "Theta:", ending at the
// same distance from their fields.
kit::Ctl rightLabel(const QString& name, int x, int y, int w, int h, const QString& text,
                    const QString& tip) {
    return kPage.label(name, x, y, w, h, text, tip).aligned(Qt::AlignRight | Qt::AlignVCenter);
}
// The name does double duty as the control's name and as the key into kFields, so a constant added
// to the form needs its entry there or it starts out empty.
kit::Ctl constant(const char* name, int x, int y) {
    return kPage.constant(QString::fromLatin1(name), x, y, 80, 22, preset(name));
}

// The page's form, in window content coordinates, group by group and row by row
// (the tab order). A caption label comes before a field it overlaps so the field
// stays on top.
std::vector<kit::Ctl> form() {
    // The signs are written as escapes, so the text does not depend on the encoding of the source
    // file. Strings used in several groups are named here once to keep their tips identical.
    const QString sq = QStringLiteral("m/s\u00B2");
    const QString deg = QStringLiteral("\u00BA");
    const QString vComp = QStringLiteral("Vertical Component in meters per second");
    const QString hComp = QStringLiteral("Horizontal Component in meters per second");
    const QString gravity = QStringLiteral("Gravity in meters per second squared");
    const QString angle = QStringLiteral("Angle in degrees for projectile");
    // Row order matters: it sets the tab order and which of two overlapping controls is on top.
    // Each group box comes ahead of the controls that name it. Moving a row therefore changes
    // behavior even when its coordinates stay the same.
    return {
        // Finding Components (formula 8): plain captions, no solve-for buttons.
        kPage.box("GroupBox22", 116, 51, 200, 210, "Finding Components"),
        in(rightLabel("StaticText351", 137, 80, 35, 20,
                      "Vi:", "Initial Velocity of Projectile in meters per second"),
           "GroupBox22"),
        in(kPage.input("com1", 184, 80), "GroupBox22"),
        kPage.label("StaticText340", 272, 80, 45, 20, "m/s"),
        in(rightLabel("StaticText344", 137, 110, 35, 20, "Theta:", angle), "GroupBox22"),
        in(kPage.input("com2", 184, 108), "GroupBox22"),
        kPage.label("StaticText339", 272, 110, 45, 18, deg, {}, 12),
        in(rightLabel("StaticText353", 137, 166, 35, 20, "Vx:", hComp), "GroupBox22"),
        in(kPage.result("comdisplay1", 184, 166).background(kPaleResult).tip({}), "GroupBox22"),
        kPage.label("StaticText341", 272, 167, 45, 19, "m/s"),
        in(rightLabel("StaticText354", 137, 195, 35, 20, "Vy:", vComp), "GroupBox22"),
        in(kPage.result("comdisplay2", 184, 195), "GroupBox22"),
        kPage.label("StaticText342", 272, 195, 45, 20, "m/s"),
        calc("PushButton16", 184, 230, "GroupBox22"),
        in(kPage.show("PushButton17", 271, 230), "GroupBox22"),

        // Finding Total Time (1) (formula 9): unit labels and the time caption
        // belong to the page.
        kPage.box("GroupBox23", 326, 51, 200, 210, "Finding Total Time (1)"),
        kPage.solveFor("RadioButton67", 341, 80, 45, 20, "Y2:", "Final vertical position in meters",
                       "GroupBox23"),
        in(kPage.input("findingtime1", 394, 80, 80, 22, preset("findingtime1")), "GroupBox23"),
        kPage.label("StaticText222", 482, 80, 45, 20, "m"),
        kPage.solveFor("RadioButton68", 341, 108, 45, 20,
                       "Y1:", "Initial vertical position in meters", "GroupBox23"),
        in(kPage.input("findingtime2", 394, 108), "GroupBox23"),
        kPage.label("StaticText203", 482, 108, 45, 20, "m"),
        kPage.solveFor("RadioButton126", 341, 139, 45, 20,
                       "Vy:", "Vertical component in meters per second", "GroupBox23"),
        in(kPage.input("findingtime3", 394, 137), "GroupBox23"),
        kPage.label("StaticText223", 482, 137, 45, 19, "m/s"),
        kPage.solveFor("RadioButton127", 341, 168, 45, 20, "g:", gravity, "GroupBox23"),
        in(constant("findingtime4", 394, 166).tip(kConstantTip), "GroupBox23"),
        kPage.label("StaticText343", 482, 166, 45, 19, sq),
        rightLabel("StaticText347", 312, 197, 66, 20,
                   "T:", "Total time of projectile flight in seconds"),
        in(kPage.result("findingtimedisplay", 394, 195)
               .background(kPaleResult)
               .tip(QStringLiteral("This is the formula's time field")),
           "GroupBox23"),
        kPage.label("StaticText224", 482, 195, 45, 20, "s"),
        calc("PushButton18", 394, 230, "GroupBox23"),
        in(kPage.show("PushButton19", 481, 230), "GroupBox23"),

        // Vertical Motion (formula 10)
        kPage.box("GroupBox24", 536, 51, 200, 210, "Vertical Motion"),
        kPage.solveFor("RadioButton69", 551, 80, 45, 20, "Vy:", vComp, "GroupBox24"),
        in(kPage.input("vm1", 604, 80), "GroupBox24"),
        kPage.label("StaticText225", 692, 81, 45, 20, "m/s"),
        kPage.solveFor("RadioButton70", 551, 108, 45, 20, "g:", gravity, "GroupBox24"),
        in(constant("vm2", 604, 109), "GroupBox24"),
        kPage.label("StaticText232", 692, 110, 45, 20, sq),
        kPage.solveFor("RadioButton71", 551, 139, 45, 20, "T:", "Time in seconds", "GroupBox24"),
        in(kPage.input("vm3", 604, 138), "GroupBox24"),
        kPage.label("StaticText226", 692, 140, 45, 20, "s"),
        kPage.solveFor("RadioButton66", 551, 169, 45, 20,
                       "Y1:", "Initial Vertical component in meters", "GroupBox24"),
        in(kPage.input("vm4", 604, 166), "GroupBox24"),
        kPage.label("StaticText331", 692, 169, 45, 20, "m"),
        in(kPage.label("StaticText151", 571, 196, 25, 20,
                       "Y2:", "Final vertical position in meters"),
           "GroupBox24"),
        in(kPage.result("vmdisplay", 604, 194), "GroupBox24"),
        kPage.label("StaticText228", 692, 196, 45, 20, "m"),
        calc("PushButton20", 603, 230, "GroupBox24"),
        in(kPage.show("PushButton21", 690, 230), "GroupBox24"),

        // Horizontal Motion (formula 11): every control inside the box.
        kPage.box("GroupBox25", 747, 51, 200, 210, "Horizontal Motion"),
        kPage.solveFor("RadioButton72", 762, 80, 45, 20,
                       "X1:", "Initial horizontal position in meters", "GroupBox25"),
        in(kPage.input("hm1", 815, 80), "GroupBox25"),
        in(kPage.label("StaticText230", 904, 80, 20, 20, "m"), "GroupBox25"),
        kPage.solveFor("RadioButton73", 762, 108, 45, 20,
                       "Vx:", "Horizontal component in meters per second", "GroupBox25"),
        in(kPage.input("hm2", 815, 109), "GroupBox25"),
        in(kPage.label("StaticText233", 904, 108, 26, 18, "m/s"), "GroupBox25"),
        kPage.solveFor("RadioButton74", 762, 137, 45, 20, "T:", "Total time in seconds",
                       "GroupBox25"),
        in(kPage.input("hm3", 815, 138), "GroupBox25"),
        in(kPage.label("StaticText229", 904, 137, 20, 20, "s"), "GroupBox25"),
        in(kPage.label("StaticText157", 777, 196, 34, 20,
                       "X2:", "Final horizontal position in meters"),
           "GroupBox25"),
        in(kPage.result("hmdisplay", 815, 194), "GroupBox25"),
        in(kPage.label("StaticText231", 904, 196, 20, 20, "m"), "GroupBox25"),
        calc("PushButton22", 815, 230, "GroupBox25"),
        in(kPage.show("PushButton23", 902, 230), "GroupBox25"),

        // Finding Velocity (formula 12)
        kPage.box("GroupBox36", 116, 264, 200, 200, "Finding Velocity"),
        kPage.solveFor("RadioButton100", 131, 292, 45, 20, "Vx:", hComp, "GroupBox36"),
        in(kPage.input("velocity1", 184, 292), "GroupBox36"),
        kPage.label("StaticText97", 272, 292, 45, 20, "m/s"),
        kPage.solveFor("RadioButton101", 131, 319, 45, 20, "Vy:", vComp, "GroupBox36"),
        in(kPage.input("velocity2", 184, 319), "GroupBox36"),
        kPage.label("StaticText98", 272, 319, 45, 20, "m/s"),
        in(kPage.label("StaticText96", 150, 397, 21, 22, "V:", "Velocity in meters per second"),
           "GroupBox36"),
        in(kPage.result("velocitydisplay", 184, 397), "GroupBox36"),
        kPage.label("StaticText99", 272, 397, 45, 20, "m/s"),
        calc("PushButton24", 183, 433, "GroupBox36"),
        in(kPage.show("PushButton25", 270, 433), "GroupBox36"),

        // Finding Theta (formula 13): the Vx row (shoot2) above the Vy row (shoot1).
        kPage.box("GroupBox43", 326, 264, 200, 200, "Finding Theta"),
        kPage.solveFor("RadioButton121", 341, 292, 45, 20, "Vx:", hComp, "GroupBox43"),
        in(kPage.input("shoot2", 394, 292), "GroupBox43"),
        kPage.label("StaticText258", 482, 293, 45, 20, "m/s"),
        kPage.solveFor("RadioButton120", 341, 319, 45, 20, "Vy:", vComp, "GroupBox43"),
        in(kPage.input("shoot1", 394, 319), "GroupBox43"),
        kPage.label("StaticText255", 482, 319, 45, 20, "m/s"),
        kPage.label("StaticText263", 466, 384, 100, 20, {}),
        kPage.label("StaticText260", 482, 391, 45, 22, deg, {}, 12),
        rightLabel("StaticText246", 317, 394, 66, 20, "Theta:", angle),
        in(kPage.result("shootdisplay", 394, 394), "GroupBox43"),
        calc("PushButton26", 394, 433, "GroupBox43"),
        in(kPage.show("PushButton27", 481, 433), "GroupBox43"),

        // Finding Range (formula 14)
        kPage.box("GroupBox30", 536, 264, 200, 200, "Finding Range"),
        kPage.solveFor("RadioButton75", 551, 293, 40, 20,
                       "Vi:", "Initial Velocity of projectile in meters per second", "GroupBox30"),
        in(kPage.input("range1", 604, 292), "GroupBox30"),
        kPage.label("StaticText15", 692, 291, 45, 20, "m/s"),
        kPage.solveFor("RadioButton76", 551, 319, 40, 21, "g:", gravity, "GroupBox30"),
        in(constant("range2", 604, 319).tip(kConstantTip), "GroupBox30"),
        kPage.label("StaticText22", 692, 320, 45, 19, sq),
        kPage.solveFor("RadioButton77", 551, 346, 40, 20, "A:", angle, "GroupBox30"),
        in(kPage.input("range3", 604, 346), "GroupBox30"),
        kPage.label("StaticText16", 692, 346, 45, 19, deg, {}, 12),
        in(kPage.label("StaticText14", 555, 393, 37, 20, "Range:",
                       "Horizontal Distance traveled by projectile - for a projectile that "
                       "takes off and lands at the same level"),
           "GroupBox30"),
        in(kPage.result("rangedisplay", 604, 392), "GroupBox30"),
        kPage.label("StaticText21", 692, 392, 45, 20, "m"),
        calc("PushButton28", 605, 433, "GroupBox30"),
        in(kPage.show("PushButton29", 692, 433), "GroupBox30"),

        // Finding Total Time (2) (formula 15): every control inside the box.
        kPage.box("GroupBox44", 747, 264, 200, 200, "Finding Total Time (2)"),
        kPage.solveFor("RadioButton122", 762, 292, 45, 20,
                       "Vy:", "Initial vertical component in meters per second", "GroupBox44"),
        in(kPage.input("zeit1", 814, 292), "GroupBox44"),
        in(kPage.label("StaticText267", 902, 292, 30, 20, "m/s"), "GroupBox44"),
        kPage.solveFor("RadioButton123", 762, 321, 45, 20,
                       "Vyf:", "Final vertical component in meters per second", "GroupBox44"),
        in(kPage.input("zeit2", 814, 322), "GroupBox44"),
        in(kPage.label("StaticText148", 902, 321, 30, 20, "m/s"), "GroupBox44"),
        kPage.solveFor("RadioButton124", 762, 350, 45, 20, "g:", gravity, "GroupBox44"),
        in(constant("zeit3", 814, 351).tip(kConstantTip), "GroupBox44"),
        in(kPage.label("StaticText268", 902, 350, 30, 20, sq), "GroupBox44"),
        in(kPage.label("StaticText266", 790, 394, 34, 20, "T:", "Total time of flight"),
           "GroupBox44"),
        in(kPage.result("zeitdisplay", 814, 394), "GroupBox44"),
        in(kPage.label("StaticText269", 902, 394, 30, 20, "s"), "GroupBox44"),
        calc("PushButton30", 815, 433, "GroupBox44"),
        in(kPage.show("PushButton31", 902, 433), "GroupBox44"),
    };
}

// ---- Finding Components: Vx = Vi·cos θ, Vy = Vi·sin θ ------------------------------

void componentsCalculate(kit::Window* w) {
    // Vi = 20 and theta = 30 give r = 0.52359876, Vx of about 17.32 and Vy = 9.99999973. The gap
    // to 10 comes from the nine-digit factor kRad9 and is part of the expected unrounded result.
    const double vi = num(w, "com1"), theta = num(w, "com2");
    const double r = theta * kRad9;
    const double vx = std::cos(r) * vi;
    const double vy = std::sin(r) * vi;
    put(w, "comdisplay1", vx);
    put(w, "comdisplay2", vy);
    // The copies take the computed doubles, not the text just shown. Vy goes to two groups because
    // both Finding Total Time (1) and Vertical Motion start from it; Vx feeds Horizontal Motion.
    if (kit::autoInput()) {
        copyPlain(w, {"hm2"}, vx);
        copyPlain(w, {"findingtime3", "vm1"}, vy);
    }
}

// ---- Finding Total Time (1): Y2 = Y1 + Vy·T − ½·g·T² -------------------------------

struct Flight {
    // One snapshot of the group's five quantities, so a solver can take the four it knows and
    // ignore the one it is about to overwrite.
    double y2, y1, vy, g, t;
};
// The braces fill Flight by position, so the calls must follow the member order. Note that
// findingtime1 is Y2 and findingtime2 is Y1. T is read from the result field, which is how the
// solvers get a time to work back from.
Flight readFlight(kit::Window* w) {
    return {num(w, "findingtime1"), num(w, "findingtime2"), num(w, "findingtime3"),
            num(w, "findingtime4"), num(w, "findingtimedisplay")};
}

// Multiplies by t twice instead of by t * t, because the two can round differently in the last
// bit. With g = 9.8 and t = 2 it goes 4.9, 9.8, 19.6.
double halfGTT(double g, double t) {
    const double h = 0.5 * g;
    const double p = h * t;
    return p * t;
}

// Y1 = 0, Vy = 20, T = 2 and g = 9.8 give 40 - 19.6 = 20.4. The old content of the Y2 field is
// read along with the rest but has no part in the result.
void flightY2(kit::Window* w) {
    const Flight f = readFlight(w);
    const double s = f.y1 + (f.vy * f.t);
    put(w, "findingtime1", s - halfGTT(f.g, f.t));
}

// The Y2 formula turned round, so both motion terms change sign: Y2 = 20.4 with Vy = 20 and T = 2
// gives 20.4 - 40 + 19.6, back to 0 apart from rounding.
void flightY1(kit::Window* w) {
    const Flight f = readFlight(w);
    const double s = f.y2 - (f.vy * f.t);
    put(w, "findingtime2", s + halfGTT(f.g, f.t));
}

// d equals minus Vy times T, hence the sign change at the end. With Y1 = 0, Y2 = 20.4, T = 2 and g
// = 9.8, d is -40, q is -20 and the result 20. A zero T divides by zero and gives an infinity or
// NaN.
void flightVy(kit::Window* w) {
    const Flight f = readFlight(w);
    const double d = (f.y1 - f.y2) - halfGTT(f.g, f.t);
    const double q = d / f.t;
    put(w, "findingtime3", q * -1.0);
}

// Divides the distance gravity accounts for by half of T squared: with Vy = 20, T = 2, Y1 = 0 and
// Y2 = 20.4 that is 19.6 / 2 = 9.8. The answer replaces the preset in the gravity field, and later
// calculations in this group use it.
void flightG(kit::Window* w) {
    const Flight f = readFlight(w);
    const double n = (f.vy * f.t) + (f.y1 - f.y2);
    const double h = 0.5 * f.t;
    const double q = h * f.t;
    put(w, "findingtime4", n / q);
}

// The later root of −(g/2)·T² + Vy·T + (Y1 − Y2) = 0.
void flightCalculate(kit::Window* w) {
    // T is the unknown here, so the result field is not read and readFlight() is not used.
    const double y2 = num(w, "findingtime1"), y1 = num(w, "findingtime2"),
                 vy = num(w, "findingtime3"), g = num(w, "findingtime4");
    // The constant term of the quadratic. It is zero when launch and landing heights match, and
    // the later root then reduces to 2 * Vy / g for a positive Vy.
    const double c = y1 - y2;
    const double a = (g / 2.0) * -1.0;
    // With a = -g/2 this is Vy squared plus 2g(Y1 - Y2). It turns negative when Y2 lies above the
    // peak, and the square root is then NaN. For Vy = 20 and g = 9.8 from Y1 = 0, that happens
    // above about 20.41 m.
    const double d = (vy * vy) - ((4.0 * a) * c);
    // Dividing by g stands for dividing by -2a, with the signs already turned, so adding the
    // square root picks the later root as long as g is positive. Vy = 20, g = 9.8 and equal
    // heights give 40 / 9.8, about 4.08 s. A zero g divides by zero.
    const double t = (vy + std::sqrt(d)) / g;
    put(w, "findingtimedisplay", t);
    if (kit::autoInput())
        copyPlain(w, {"hm3"}, t);
}

// ---- Vertical Motion: Y2 = Y1 + Vy·T − g·T²/2 ----------------------------------------

void verticalVy(kit::Window* w) {
    // Adds the gravity drop back to the height change and divides by T: Y2 - Y1 = 20.4, g = 9.8
    // and T = 2 give (20.4 + 19.6) / 2 = 20. Here T comes from the input field vm3, and Y2 from
    // the result field.
    const double g = num(w, "vm2"), t = num(w, "vm3"), y1 = num(w, "vm4"), y2 = num(w, "vmdisplay");
    const double d = y2 - y1;
    double p = g * t;
    p = p * t;
    const double h = p / 2.0;
    put(w, "vm1", (d + h) / t);
}

// n is the height change left after taking out Vy times T, which is minus g times T squared over
// 2. The divisor q carries the same minus sign, so g comes out positive: -19.6 / -2 = 9.8 for Y2 -
// Y1 = 20.4, Vy = 20 and T = 2.
void verticalG(kit::Window* w) {
    const double vy = num(w, "vm1"), t = num(w, "vm3"), y1 = num(w, "vm4"),
                 y2 = num(w, "vmdisplay");
    const double d = y2 - y1;
    const double p = vy * t;
    const double n = d - p;
    double q = t * t;
    q = q * -1.0;
    q = q / 2.0;
    put(w, "vm2", n / q);
}

// The later of the two times at height Y2.
void verticalT(kit::Window* w) {
    // Solving does not always return the time that produced Y2. Vy = 20, g = 9.8, Y1 = 0 and T = 2
    // give Y2 = 20.4, a height first passed on the way up. Solving for T then finds s = 0.16 and r
    // = 0.4, so T is 20.4 / 9.8, about 2.08.
    const double vy = num(w, "vm1"), g = num(w, "vm2"), y1 = num(w, "vm4"),
                 y2 = num(w, "vmdisplay");
    const double a = vy * vy;
    double b = g / 2.0;
    b = b * -1.0;
    // b is now -2g, so subtracting b * e below adds 2g(Y1 - Y2) to Vy squared. A Y2 above the peak
    // makes s negative and T becomes NaN.
    b = 4.0 * b;
    const double e = y1 - y2;
    const double f = b * e;
    const double s = a - f;
    const double r = std::sqrt(s);
    put(w, "vm3", (vy + r) / g);
}

// Takes the Vy * T term off Y2 first and then adds the gravity drop; this order of additions
// decides the last bits.
void verticalY1(kit::Window* w) {
    const double vy = num(w, "vm1"), g = num(w, "vm2"), t = num(w, "vm3"), y2 = num(w, "vmdisplay");
    const double p = vy * t;
    const double s = y2 - p;
    double q = g * t;
    q = q * t;
    const double h = q / 2.0;
    put(w, "vm4", s + h);
}

// The forward formula that the four solvers above undo. Halving a double is exact in the normal
// range, so h matches halfGTT() although the halving comes last here: Vy = 20, T = 2, g = 9.8 and
// Y1 = 0 give 40 - 19.6 = 20.4.
void verticalCalculate(kit::Window* w) {
    const double vy = num(w, "vm1"), g = num(w, "vm2"), t = num(w, "vm3"), y1 = num(w, "vm4");
    const double p = vy * t;
    const double s = y1 + p;
    double q = g * t;
    q = q * t;
    const double h = q / 2.0;
    put(w, "vmdisplay", s - h);
}

// ---- Horizontal Motion: X2 = X1 + Vx·T -----------------------------------------------

void horizontalX1(kit::Window* w) {
    // The three solvers of this group take X2 from the result field, so it must hold a value,
    // calculated or typed, before they mean anything.
    const double vx = num(w, "hm2"), t = num(w, "hm3"), x2 = num(w, "hmdisplay");
    const double p = vx * t;
    put(w, "hm1", x2 - p);
}

void horizontalVx(kit::Window* w) {
    // A zero T divides by zero: the result is an infinity if the positions differ and NaN if they
    // are equal.
    const double x1 = num(w, "hm1"), t = num(w, "hm3"), x2 = num(w, "hmdisplay");
    const double d = x2 - x1;
    put(w, "hm2", d / t);
}

void horizontalT(kit::Window* w) {
    // With X1 = 5, X2 = 65 and Vx = 15 the time is 60 / 15 = 4. If X2 lies behind X1 for a
    // positive Vx, the time comes out negative and is written as it is.
    const double x1 = num(w, "hm1"), vx = num(w, "hm2"), x2 = num(w, "hmdisplay");
    const double d = x2 - x1;
    put(w, "hm3", d / vx);
}

void horizontalCalculate(kit::Window* w) {
    // Both hm2 and hm3 may have been filled by Auto-Input, Vx from Finding Components and T from
    // Finding Total Time (1). X1 gets no copy on this page and has to be entered.
    const double x1 = num(w, "hm1"), vx = num(w, "hm2"), t = num(w, "hm3");
    const double p = vx * t;
    put(w, "hmdisplay", x1 + p);
}

// ---- Finding Velocity: V = √(Vx² + Vy²) ----------------------------------------------

void velocityVx(kit::Window* w) {
    // Returns the non-negative root, so the direction of the component is lost: V = 5 and Vy = 4
    // give 3 even if Vx was -3. If V is smaller than the size of Vy, the difference is negative
    // and the root is NaN.
    const double vy = num(w, "velocity2"), v = num(w, "velocitydisplay");
    const double vv = v * v;
    const double yy = vy * vy;
    put(w, "velocity1", std::sqrt(vv - yy));
}

// The mirror of velocityVx(), with the same limits: the answer is never negative, and V must be at
// least as large as the size of Vx.
void velocityVy(kit::Window* w) {
    const double vx = num(w, "velocity1"), v = num(w, "velocitydisplay");
    const double vv = v * v;
    const double xx = vx * vx;
    put(w, "velocity2", std::sqrt(vv - xx));
}

// Squares, adds and takes the root in separate steps; std::hypot could round differently.
// Components of 3 and 4 give 5, whatever their signs.
void velocityCalculate(kit::Window* w) {
    const double vx = num(w, "velocity1"), vy = num(w, "velocity2");
    const double xx = vx * vx;
    const double yy = vy * vy;
    put(w, "velocitydisplay", std::sqrt(xx + yy));
}

// ---- Finding Theta: θ = tan⁻¹(Vy / Vx), always within −90 to 90 ------------------------

void thetaVy(kit::Window* w) {
    // Uses kRad11, unlike the sine and cosine groups, which use kRad9. Theta = 45 with Vx = 10
    // gives a Vy of very nearly 10.
    const double vx = num(w, "shoot2"), theta = num(w, "shootdisplay");
    const double r = theta * kRad11;
    const double t = std::tan(r);
    put(w, "shoot1", t * vx);
}

// Divides by the tangent, so a Theta of 0 gives an infinity, or NaN if Vy is 0 as well.
void thetaVx(kit::Window* w) {
    const double vy = num(w, "shoot1"), theta = num(w, "shootdisplay");
    const double r = theta * kRad11;
    const double t = std::tan(r);
    put(w, "shoot2", vy / t);
}

// With Auto-Input the angle goes on as the launch angle of Finding Range.
void thetaCalculate(kit::Window* w) {
    // shoot1 is Vy and shoot2 is Vx, the reverse of their order on the form; swapping them would
    // give the complementary angle for positive components.
    const double vy = num(w, "shoot1"), vx = num(w, "shoot2");
    // The quotient drops the quadrant: -10 / -10 and 10 / 10 both give 45 degrees. A zero Vx with
    // a positive Vy gives infinity, whose arc tangent leads to about 90 degrees, while two zeros
    // give NaN.
    const double q = vy / vx;
    const double a = std::atan(q);
    const double theta = a * kDeg10;
    put(w, "shootdisplay", theta);
    if (kit::autoInput())
        copyPlain(w, {"range3"}, theta);
}

// ---- Finding Range: R = Vi²·sin(2A) / g ------------------------------------------------

void rangeVi(kit::Window* w) {
    // Takes the positive root of R * g / sin(2A). With R = 20, g = 10 and A = 15 that is the root
    // of 200 / 0.5, about 20. An angle of 0 makes the sine zero and the quotient infinite for a
    // positive R * g.
    const double g = num(w, "range2"), a = num(w, "range3"), r = num(w, "rangedisplay");
    const double p = r * g;
    const double s = std::sin(a * 2 * kRad9);
    put(w, "range1", std::sqrt(p / s));
}

// The factor 2 stands before the angle here and after it in the neighbors, but doubling is exact,
// so the sines agree to the last bit. The result overwrites the gravity constant in range2, and a
// zero range divides by zero.
void rangeG(kit::Window* w) {
    const double vi = num(w, "range1"), a = num(w, "range3"), r = num(w, "rangedisplay");
    const double v = vi * vi;
    const double s = std::sin(2 * a * kRad9);
    put(w, "range2", (v * s) / r);
}

// The lower of the two launch angles: the principal arc sine, halved after the
// conversion to degrees.
void rangeAngle(kit::Window* w) {
    // Vi = 20, g = 10 and R = 20 give a ratio of 0.5, an arc sine of about 30 degrees and a launch
    // angle of about 15; 75 degrees would reach the same range. A range beyond Vi squared over g
    // pushes the ratio above 1, and the arc sine is then NaN.
    const double vi = num(w, "range1"), g = num(w, "range2"), r = num(w, "rangedisplay");
    const double p = r * g;
    const double v = vi * vi;
    const double a = std::asin(p / v);
    put(w, "range3", (a * kDeg7) / 2);
}

// Divides by g before multiplying by the sine, and this order fixes the last bits. Vi = 20, g = 10
// and A = 15 give 40 * 0.5, about 20. The angle may have come from thetaCalculate() through
// Auto-Input.
void rangeCalculate(kit::Window* w) {
    const double vi = num(w, "range1"), g = num(w, "range2"), a = num(w, "range3");
    const double q = (vi * vi) / g;
    const double s = std::sin(a * 2 * kRad9);
    put(w, "rangedisplay", s * q);
}

// ---- Finding Total Time (2): T = (Vyf − Vy) / g ---------------------------------------

void fallVy(kit::Window* w) {
    // The same value as Vyf - T * g, but subtracted the other way round and then negated. The
    // difference shows for an exact zero, which comes out here as negative zero.
    const double vyf = num(w, "zeit2"), g = num(w, "zeit3"), t = num(w, "zeitdisplay");
    put(w, "zeit1", ((t * g) - vyf) * -1.0);
}

// Adds g * T to the starting component, so for a positive g and T the final component is the
// larger one.
void fallVyf(kit::Window* w) {
    const double vy = num(w, "zeit1"), g = num(w, "zeit3"), t = num(w, "zeitdisplay");
    put(w, "zeit2", (t * g) + vy);
}

// With Vy = 0, Vyf = 19.6 and T = 2 this gives 9.8. It writes over the gravity field, and T = 0
// divides by zero.
void fallG(kit::Window* w) {
    const double vy = num(w, "zeit1"), vyf = num(w, "zeit2"), t = num(w, "zeitdisplay");
    put(w, "zeit3", (vyf - vy) / t);
}

// For a positive g the time is positive only when Vyf is greater than Vy, so the signs entered
// matter: Vy = -20 and Vyf = 20 with g = 9.8 give about 4.08, and swapping them gives the same
// size with a minus sign.
void fallCalculate(kit::Window* w) {
    const double vy = num(w, "zeit1"), vyf = num(w, "zeit2"), g = num(w, "zeit3");
    put(w, "zeitdisplay", (vyf - vy) / g);
}

// ---- the formula panel ("?" buttons) -------------------------------------------------

QString n1(double v) {
    // One mask for the numbers in the panel texts keeps the "?" buttons consistent. The exception
    // is the Vx result in showComponents(), which has its own mask.
    return kit::format(v, QStringLiteral("-0.0"));
}

// Kept as QString objects so that joining them with literals uses QString's operator+; two plain
// literals cannot be added in C++.
const QString kSq = QStringLiteral("\u00B2");
// Separates the lines of a panel formula where the text would run too long for one.
const QString kCR = QStringLiteral("\r");

// Like the other show functions, it reads the fields as they stand and calculates nothing, so the
// panel can show a result that no longer fits inputs edited since the last calculation.
void showComponents(kit::Window* w) {
    const double vi = num(w, "com1"), theta = num(w, "com2"), vx = num(w, "comdisplay1");
    // Only the horizontal component is written out.
    const QString form = kit::format(vx, QStringLiteral("0.00")) + " m/s" + " = " + "(" + n1(vi) +
                         " m/s)" + "(Cos " + n1(theta) + ")";
    // The last argument is the formula's number within the set, 8 here, rising by one per group to
    // 15 in showFall(). It has to stay in step with the group headings in form().
    showFormula(w, form, "pcomponents1", "Finding Components",
                "Used to find the horizontal (Vx) and vertical (Vy) velocity components of the "
                "initial velocity.",
                8);
}

// Writes the equation in the form that flightCalculate() solves, with zero on the left and Y2
// moved to the right beside Y1. T comes from the result field through readFlight().
void showFlight(kit::Window* w) {
    const Flight f = readFlight(w);
    const QString form = "0  = -.5(" + n1(f.g) + " m/s" + kSq + ")" + "(" + n1(f.t) + "s" + kSq +
                         ")" + kCR + "+ (" + n1(f.vy) + " m/s)(" + n1(f.t) + " s)" + kCR + "+ ( -" +
                         n1(f.y2) + "m +" + n1(f.y1) + " m )";
    showFormula(w, form, "psolvingtime11", "Finding Total Time",
                "By setting the vertical position formula to zero and solving it with the "
                "quadratic formula, the total time of flight of a projectile can be solved when "
                "gravity, y2, y1 and Vy are known.",
                9);
}

// Y2 stands on the left because it is this group's calculated result; the gravity term goes on a
// second line.
void showVertical(kit::Window* w) {
    const double vy = num(w, "vm1"), g = num(w, "vm2"), t = num(w, "vm3"), y1 = num(w, "vm4"),
                 y2 = num(w, "vmdisplay");
    const QString form = n1(y2) + " m =" + n1(y1) + " m" + "+ (" + n1(vy) + " m/s)" + "(" + n1(t) +
                         "s" + ")" + kCR + "- .5(" + n1(g) + " m/s" + kSq + ")(" + n1(t) + " s2)";
    showFormula(w, form, "pverticalpositionformula1", "Vertical Motion",
                "Used to find the vertical position of a projectile at a specified time when "
                "initial height, Vy and gravity is known.",
                10);
}

// Short enough for one line, so it has no kCR, unlike most of the other panel texts.
void showHorizontal(kit::Window* w) {
    const double x1 = num(w, "hm1"), vx = num(w, "hm2"), t = num(w, "hm3"),
                 x2 = num(w, "hmdisplay");
    const QString form =
        n1(x2) + " m = " + n1(x1) + " m" + " + (" + n1(vx) + " m/s)" + "(" + n1(t) + " s" + ")";
    showFormula(w, form, "phorizontalformula1", "Horizontal Motion",
                "Used to find the horizontal change of distance as a function of time when the "
                "initial position and Vx is known. Notice that this is a linear relationship, "
                "since gravity only affects the vertical displacement of the projectile.",
                11);
}

// The break falls inside the brackets of the root, between the two squares, so the closing bracket
// is on the second line.
void showVelocity(kit::Window* w) {
    const double vx = num(w, "velocity1"), vy = num(w, "velocity2"), v = num(w, "velocitydisplay");
    const QString form = n1(v) + " m/s = sqrt [ (" + n1(vx) + " m/s)" + kSq + kCR + " + (" +
                         n1(vy) + " m/s)" + kSq + " ]";
    showFormula(w, form, "pcombinedvelocity1", "Finding Velocity",
                "Using the Pythagorean theorem, this calculates the overall velocity from the "
                "vertical and horizontal components of the velocity.",
                12);
}

// The degree sign is in a narrow literal here, which QString reads as UTF-8, so the compiler has
// to encode literals as UTF-8 for it to appear correctly.
void showTheta(kit::Window* w) {
    const double vy = num(w, "shoot1"), vx = num(w, "shoot2"), theta = num(w, "shootdisplay");
    const QString form =
        n1(theta) + "\u00BA = tan^-1 (" + n1(vy) + " m/s) /" + kCR + " (" + n1(vx) + " m/s)";
    showFormula(w, form, "pthetafind1", "Finding Theta",
                "Used to find the angle when Vx (a constant) and Vy are known.", 13);
}

// The angle is printed in degrees as entered; the conversion to radians that rangeCalculate()
// applies does not appear in the panel.
void showRange(kit::Window* w) {
    const double vi = num(w, "range1"), g = num(w, "range2"), a = num(w, "range3"),
                 r = num(w, "rangedisplay");
    const QString form = n1(r) + " m = (" + n1(vi) + " m/s)" + kSq + " / " + " (" + n1(g) + " m/s" +
                         kSq + ")" + kCR + "* Sin(2 * " + n1(a) + ")";
    showFormula(w, form, "prange1", "Finding Range",
                "Used to find the distance travelled by a projectile when it is fired from the "
                "ground when initial velocity, gravity and the angle is known.",
                14);
}

// Vyf is printed ahead of Vy to match the numerator in fallCalculate(), although zeit1, the first
// field, holds Vy.
void showFall(kit::Window* w) {
    const double vy = num(w, "zeit1"), vyf = num(w, "zeit2"), g = num(w, "zeit3"),
                 t = num(w, "zeitdisplay");
    const QString form = n1(t) + "s = (" + n1(vyf) + " m/s -" + " " + n1(vy) + " m/s)" + kCR +
                         " / (" + n1(g) + " m/s" + kSq + " )";
    showFormula(w, form, "ptime21", "Finding Total Time (2)",
                "Used to find the time of flight when the initial vertical, final vertical and "
                "gravity is known.",
                15);
}

}  // namespace

// Gives code outside this file the layout without opening a window. Each call builds a new table
// that the caller owns.
std::vector<kit::Ctl> projectilesForm() {
    return form();
}

void buildProjectilesPage(kit::Window* w) {
    // Kept in a local because two calls need the same table, and because the span passed to
    // build() only points into it: the vector has to outlive that call.
    const std::vector<kit::Ctl> table = form();
    // The controls must exist before the rest of this function runs, since the lookup of
    // StaticText263 below uses its result without a check.
    kit::build(w->content(), std::span<const kit::Ctl>(table.data(), table.size()));
    focusByGroups(w, table);
    // The empty label beside Theta's result lies over the field's right end; clicks
    // there reach the field.
    kit::find<QLabel>(w, "StaticText263")->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The inner lambda runs after this function has returned, so it holds copies of the window
    // pointer and the handler, not references to locals. Handlers take the window as an argument
    // and keep no state of their own.
    auto solve = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onSolve(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };
    // The same wrapper for push buttons. Calculate and show handlers share one signature, so the
    // compiler will not notice if two of them are swapped in the list below.
    auto action = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onAction(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };

    // This group has no solve-for buttons: it computes two results from two inputs, and just the
    // forward direction is wired.
    action("PushButton16", componentsCalculate);
    action("PushButton17", showComponents);

    // Each name must match a row in form(), and its handler must write the field beside that
    // button. The numbers are no guide: 126 and 127 belong to this group, for Vy and g.
    solve("RadioButton67", flightY2);
    solve("RadioButton68", flightY1);
    solve("RadioButton126", flightVy);
    solve("RadioButton127", flightG);
    action("PushButton18", flightCalculate);
    action("PushButton19", showFlight);

    // RadioButton66 sits in this group as the Y1 button, although its number comes just before the
    // Y2 button of the group above.
    solve("RadioButton69", verticalVy);
    solve("RadioButton70", verticalG);
    solve("RadioButton71", verticalT);
    solve("RadioButton66", verticalY1);
    action("PushButton20", verticalCalculate);
    action("PushButton21", showVertical);

    solve("RadioButton72", horizontalX1);
    solve("RadioButton73", horizontalVx);
    solve("RadioButton74", horizontalT);
    action("PushButton22", horizontalCalculate);
    action("PushButton23", showHorizontal);

    solve("RadioButton100", velocityVx);
    solve("RadioButton101", velocityVy);
    action("PushButton24", velocityCalculate);
    action("PushButton25", showVelocity);

    // Here 120 is Vy and 121 is Vx, while the form lists the Vx row first. Going by the position
    // on screen would swap the two handlers.
    solve("RadioButton120", thetaVy);
    solve("RadioButton121", thetaVx);
    action("PushButton26", thetaCalculate);
    action("PushButton27", showTheta);

    solve("RadioButton75", rangeVi);
    solve("RadioButton76", rangeG);
    solve("RadioButton77", rangeAngle);
    action("PushButton28", rangeCalculate);
    action("PushButton29", showRange);

    // T has no solve-for button, as with the results of the other groups; it comes from the
    // Calculate button, wired after the three solvers.
    solve("RadioButton122", fallVy);
    solve("RadioButton123", fallVyf);
    solve("RadioButton124", fallG);
    action("PushButton30", fallCalculate);
    action("PushButton31", showFall);
}

}  // namespace sets::one
