// Set One, gravitation page: six formula groups (formulas 37 to 42 of the set),
// their solve-for buttons, "Calculate" buttons and the "?" buttons that fill the
// formula panel.
//
// The solve-for buttons write the plain, unrounded text of their value whatever the
// rounding option; "Calculate" writes the plain text, then rounds the number that
// text reads back as. Every formula keeps its written operation order.

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <cmath>
#include <utility>
#include <vector>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::one {

namespace {

// 4·pi² as the orbital period writes it, and its cube-root exponent: literals, not
// computed.
constexpr double kFourPiSquared = 39.47841761466706;
// The exponent std::pow takes in periodRadius. The nearest double lies slightly under one third,
// so a perfect cube can come back a hair low: pow(64, 1/3) typically gives 3.9999999999999996,
// where std::cbrt would give 4. Swapping the two would therefore change last digits.
constexpr double kOneThird = 0.3333333333333333;

// Supplies the labels, inputs, results and buttons that form() lists. The separators go through
// bar() instead, which has to be told its parent by name.
const FormPage kPage(7);

// The page's fields and the text each holds when the window is made.
const std::pair<const char*, const char*> kFields[] = {
    {"field75", ""},
    {"field76", ""},
    {"field77", "6.67e-11"},
    {"static12", ""},
    {"field81", ""},
    {"field82", "6e24"},
    {"field83", "6.67e-11"},
    {"static13", ""},
    {"field86", ""},
    {"field87", ""},
    {"field88", "6.67e-11"},
    {"static14", ""},
    {"field90", ""},
    {"field91", ""},
    {"field92", "6.67e-11"},
    {"static15", ""},
    {"field140", ""},
    {"field141", "6.67e-11"},
    {"field142", ""},
    {"field143", ""},
    {"static25", ""},
    {"pe1", ""},
    {"pe2", ""},
    {"pe3", ""},
    {"pe4", "6.67e-11"},
    {"pedisplay", ""},
};

// Looks a name up in kFields by a linear search. Only field82 and the fields made by gField ask
// for their text here; the other inputs in form() are created without a preset argument, so giving
// them a text in kFields alone does not reach the form. For example, preset("field82") gives
// "6e24".
QString preset(const char* name) {
    // qstrcmp compares the characters. Comparing the two pointers would not do, since equal
    // literals need not share an address.
    for (const auto& [field, text] : kFields)
        if (qstrcmp(field, name) == 0)
            return QString::fromUtf8(text);
    // A name missing from the table gives a null QString, which counts as empty, so a misspelt
    // constants field starts blank without any error.
    return {};
}

// Shared by the G buttons of the six groups, so a change of wording here reaches them all.
const QString kGTip = QStringLiteral("Gravitational Constant in Nm^2/Kg^2");
const QString kConstantsTip = QStringLiteral("This dark gray field is a constants field");
// The unit of G is drawn as a stacked fraction: this label on top, a thin separator from bar(),
// then kKg2 underneath. In the orbital period group the three sit at y 147, 163 and 165, so moving
// one means moving the others.
const QString kNm2 = QStringLiteral("Nm\u00B2");
const QString kKg2 = QStringLiteral("Kg\u00B2");

// Makes the G field of a group. Each group has its own, and the formulas read G back from that
// field on every press. Solving for G in one group therefore changes the value used there and
// leaves the other five groups alone.
kit::Ctl gField(const char* name, int x, int y) {
    return kPage.constant(QString::fromLatin1(name), x, y, 80, 22, preset(name)).tip(kConstantsTip);
}

// Draws the fraction line between the two halves of a stacked unit, with a fixed height of 4. The
// parent may be a label as well as a group box: Separator5, Separator6 and Separator10 belong to
// the Nm² label above them, and in form() each of those labels is listed before its bar.
kit::Ctl bar(const char* name, int x, int y, int w, const QString& parent) {
    return kit::ctl(kit::Kind::Separator, QString::fromLatin1(name), x, y, w, 4).in(parent);
}

// The page's form, in window content coordinates, group by group: the group box,
// its labels, then its buttons and fields in Tab order. Labels that reach over a
// neighbouring group's buttons are put under that group afterwards.
std::vector<kit::Ctl> form() {
    const QString pg = kPage.page();
    return {
        // Finding Orbital Period (formula 37)
        kPage.box("GroupBox11", 116, 51, 200, 210, "Finding Orbital Period"),
        kPage.label("StaticText86", 283, 84, 69, 26, "m"),
        kPage.label("StaticText87", 283, 121, 69, 20, "kg"),
        kPage.label("StaticText55", 284, 147, 26, 19, kNm2).in("GroupBox11"),
        bar("Separator3", 283, 163, 21, "GroupBox11"),
        kPage.label("StaticText70", 284, 165, 35, 20, kKg2),
        kPage.label("StaticText74", 152, 190, 100, 20, "Time:", "Time to complete a total orbit"),
        kPage.label("StaticText88", 283, 190, 100, 20, "s"),
        kPage.solveFor("RadioButton44", 126, 86, 64, 20, "Radius:", "Distance to the Sun in meters",
                       "GroupBox11"),
        kPage.input("field75", 195, 86),
        kPage.solveFor("RadioButton45", 126, 119, 64, 20, "Mass:", "Mass of the Sun in Kilograms",
                       "GroupBox11"),
        kPage.input("field76", 195, 119),
        kPage.solveFor("RadioButton46", 126, 155, 66, 16, "G. Con.:", kGTip, "GroupBox11"),
        gField("field77", 195, 153),
        kPage.result("static12", 195, 190),
        kPage.calculate("PushButton59", 196, 227).in("GroupBox11"),
        kPage.show("PushButton60", 281, 227, 30).in("GroupBox11"),

        // Finding Escape Velocity (formula 38)
        kPage.box("GroupBox12", 326, 51, 200, 210, "Finding Escape Velocity"),
        kPage.label("StaticText89", 493, 85, 12, 18, "m").in("GroupBox12"),
        kPage.label("StaticText90", 493, 121, 78, 20, "kg"),
        kPage.label("StaticText166", 493, 149, 78, 20, kNm2),
        bar("Separator4", 492, 165, 21, "GroupBox12"),
        kPage.label("StaticText180", 496, 167, 88, 19, kKg2),
        kPage
            .label("StaticText78", 348, 190, 100, 20,
                   "Velocity:", "Velocity needed to completely escape gravitational field")
            .in("GroupBox12"),
        kPage.label("StaticText91", 493, 190, 27, 20, "m/s").in("GroupBox12"),
        kPage.solveFor("RadioButton47", 336, 86, 64, 20, "Radius:", "Radius of Planet in meters",
                       "GroupBox12"),
        kPage.input("field81", 405, 86),
        kPage.solveFor("RadioButton48", 336, 119, 64, 20, "Mass:", "Mass of Planet in kilograms",
                       "GroupBox12"),
        // An input field with a preset: white, without the constants help tag.
        kPage.input("field82", 405, 119, 80, 22, preset("field82")),
        kPage.solveFor("RadioButton49", 336, 155, 66, 16, "G. Con.:", kGTip, "GroupBox12"),
        gField("field83", 405, 153),
        kPage.result("static13", 405, 190),
        kPage.calculate("PushButton61", 405, 227).in("GroupBox12"),
        kPage.show("PushButton62", 492, 227, 30).in("GroupBox12"),

        // Finding Gravitational Field (formula 39)
        kPage.box("GroupBox13", 536, 51, 200, 210, "Finding Gravitational Field"),
        kPage.label("StaticText92", 702, 84, 28, 19, "m").in("GroupBox13"),
        kPage.label("StaticText93", 704, 121, 19, 18, "kg").in("GroupBox13"),
        kPage.label("StaticText183", 702, 147, 28, 20, kNm2).in("GroupBox13"),
        bar("Separator5", 702, 163, 21, "StaticText183"),
        kPage.label("StaticText184", 703, 165, 27, 20, kKg2).in("GroupBox13"),
        kPage.label("StaticText82", 593, 191, 12, 17, "g:", "Gravitional field in m/s/s")
            .in("GroupBox13"),
        kPage.label("StaticText94", 702, 190, 36, 20, "m/s\u00B2"),
        kPage.solveFor("RadioButton50", 546, 86, 64, 20, "Radius:", "Radius of planet in meters",
                       "GroupBox13"),
        kPage.input("field86", 615, 86),
        kPage.solveFor("RadioButton51", 546, 119, 64, 20, "Mass:", "Mass of planet in Kilograms",
                       "GroupBox13"),
        kPage.input("field87", 615, 119),
        kPage.solveFor("RadioButton52", 546, 155, 66, 16, "G. Con.:", kGTip, "GroupBox13"),
        gField("field88", 615, 153),
        kPage.result("static14", 615, 190),
        kPage.calculate("PushButton63", 615, 227).in("GroupBox13"),
        kPage.show("PushButton64", 701, 227, 30).in("GroupBox13"),

        // Finding Orbital Velocity (formula 40)
        kPage.box("GroupBox14", 746, 51, 200, 210, "Finding Orbital Velocity"),
        kPage.label("StaticText221", 915, 84, 22, 20, "m").in("GroupBox14"),
        kPage.label("StaticText220", 914, 121, 19, 18, "kg").in("GroupBox14"),
        kPage.label("StaticText248", 911, 147, 27, 19, kNm2).in("GroupBox14"),
        bar("Separator10", 911, 162, 24, "StaticText248"),
        kPage.label("StaticText249", 912, 165, 27, 19, kKg2).in("GroupBox14"),
        kPage
            .label("statiuy15", 767, 190, 51, 22,
                   "Velocity:", "Orbital Velocity in meters per second")
            .in("GroupBox14"),
        kPage.label("StaticText30", 911, 190, 27, 20, "m/s").in("GroupBox14"),
        // A blank label that never shows anything.
        kPage.label("StaticText227", 831, 193, 92, 20, QString(22, QLatin1Char(' ')), {}, 12)
            .in("GroupBox14"),
        kPage.solveFor("RadioButton53", 756, 86, 64, 20, "Radius:", "Radius of planet in meters",
                       "GroupBox14"),
        kPage.input("field90", 825, 86),
        kPage.solveFor("RadioButton54", 756, 119, 64, 20, "Mass:", "Mass in Kilograms",
                       "GroupBox14"),
        kPage.input("field91", 825, 119),
        kPage.solveFor("RadioButton55", 756, 155, 66, 16, "G. Con.:", kGTip, "GroupBox14"),
        gField("field92", 825, 153),
        kPage.result("static15", 825, 190),
        kPage.calculate("PushButton65", 825, 227).in("GroupBox14"),
        kPage.show("PushButton66", 912, 227, 30).in("GroupBox14"),

        // Finding Gravitational Force (formula 41)
        kPage.box("GroupBox19", 116, 277, 411, 168, "Finding Gravitational Force"),
        kPage.label("StaticText132", 299, 308, 25, 20, "m").in("GroupBox19"),
        kPage.label("StaticText191", 297, 331, 100, 20, kNm2).in("GroupBox19"),
        bar("Separator6", 297, 347, 21, "StaticText191"),
        kPage.label("StaticText192", 297, 349, 100, 20, kKg2).in("GroupBox19"),
        kPage.label("StaticText131", 493, 308, 25, 20, "kg").in("GroupBox19"),
        kPage.label("StaticText137", 493, 340, 25, 20, "kg").in("GroupBox19"),
        kPage.label("kjklj", 355, 378, 37, 20, "Force:", "Force between two objects in Newtons")
            .in("GroupBox19"),
        kPage.label("StaticText138", 493, 376, 25, 20, "N").in("GroupBox19"),
        kPage.solveFor("RadioButton56", 126, 305, 77, 20,
                       "Distance:", "Distance between the two masses in meters", "GroupBox19"),
        kPage.input("field140", 212, 306),
        kPage.solveFor("RadioButton57", 126, 340, 85, 18, "Grav. Con.:", kGTip, "GroupBox19"),
        gField("field141", 212, 339),
        kPage.solveFor("RadioButton58", 338, 305, 56, 22, "M1:", "Mass (1) in Kilograms",
                       "GroupBox19"),
        kPage.input("field142", 405, 306),
        kPage.solveFor("RadioButton59", 338, 342, 56, 18, "M2:", "Mass (2) in Kilograms",
                       "GroupBox19"),
        kPage.input("field143", 405, 339),
        kPage.result("static25", 405, 377),
        kPage.calculate("PushButton67", 405, 414).in("GroupBox19"),
        kPage.show("PushButton68", 491, 414, 30).in("GroupBox19"),

        // Gravitational Potential Energy (formula 42)
        kPage.box("GroupBox29", 536, 277, 410, 169, "Gravitational Potential Energy"),
        kPage.label("StaticText259", 708, 308, 22, 20, "kg").in("GroupBox29"),
        kPage.label("StaticText257", 710, 340, 100, 20, "m").in("GroupBox29"),
        kPage.label("StaticText261", 902, 308, 22, 20, "Kg.").in("GroupBox29"),
        kPage.label("StaticText32", 904, 337, 28, 20, kNm2).in("GroupBox29"),
        bar("Separator7", 902, 353, 21, "GroupBox29"),
        kPage.label("StaticText325", 907, 355, 17, 18, kKg2).in("GroupBox29"),
        kPage
            .label("StaticText262", 738, 378, 33, 21,
                   "G.P.E.:", "Gravitational Potential Energy in Joules")
            .in("GroupBox29"),
        kPage.label("StaticText265", 906, 376, 14, 22, "J").in("GroupBox29"),
        kPage.solveFor("RadioButton60", 546, 308, 73, 18, "M1:", "Mass (1) in Kilograms",
                       "GroupBox29"),
        kPage.input("pe1", 622, 306),
        kPage.solveFor("RadioButton61", 546, 342, 73, 18, "Radius:", "Distance in meters",
                       "GroupBox29"),
        kPage.input("pe3", 622, 340),
        kPage.solveFor("RadioButton62", 737, 308, 73, 20, "M2:", "Mass (2) in Kilograms",
                       "GroupBox29"),
        kPage.input("pe2", 815, 306),
        kPage.solveFor("RadioButton63", 737, 342, 77, 18, "G. Con.:", kGTip, "GroupBox29"),
        gField("pe4", 815, 340),
        // The one result field of the page in plain type.
        kPage.result("pedisplay", 781, 377, 114, 22).boldFont(false),
        kPage.calculate("PushButton69", 818, 414).in("GroupBox29"),
        kPage.show("PushButton70", 904, 414, 30).in("GroupBox29"),
    };
}

// ---- writing -----------------------------------------------------------------------------

// Solve-for buttons: the plain text, unrounded, whatever the rounding option.
void putPlain(kit::Window* w, const char* field, double v) {
    // The solve-for handlers store their answers through here and the Calculate handlers through
    // putResult, so the choice of helper decides whether the rounding option applies.
    kit::setText(w, QString::fromLatin1(field), kit::str(v));
}

// "Calculate": the plain text first, then the rounding of the number that text
// reads back as (with no option selected the plain text stays).
void putResult(kit::Window* w, const char* field, double v) {
    // The solve-for handlers read this same result field through num(). After a rounded Calculate
    // they therefore start from the rounded number, and solving for an input need not return
    // exactly what was typed.
    kit::writePlainThenNumeric(w, QString::fromLatin1(field), v);
}

// ---- Finding Orbital Period: T = sqrt(4π²r³ / (G·M)) -------------------------------------

void periodRadius(kit::Window* w) {
    // Solves the period formula for r: r³ = T²·M·G / 4π². With T = 3.156e7, M = 2e30 and G =
    // 6.67e-11, ttmg is about 1.329e35, q about 3.366e33, and the cube root about 1.499e11 meters.
    const double m = num(w, "field76"), g = num(w, "field77"), t = num(w, "static12");
    const double tt = t * t;
    const double ttm = tt * m;
    const double ttmg = ttm * g;
    const double q = ttmg / kFourPiSquared;
    // pow with a fractional exponent returns NaN for a negative base, so a negative mass or G ends
    // as NaN here. A zero period gives a radius of 0.
    putPlain(w, "field75", std::pow(q, kOneThird));
}

// Solves for M: 4π²·r³ / (T²·G). With r = 1.5e11 and T = 3.156e7, top is about 1.332e35 and bottom
// about 6.64e4, which gives about 2.006e30 kg.
void periodMass(kit::Window* w) {
    const double r = num(w, "field75"), g = num(w, "field77"), t = num(w, "static12");
    const double rr = r * r;
    const double rrr = rr * r;
    const double top = kFourPiSquared * rrr;
    const double tt = t * t;
    const double bottom = tt * g;
    // Nothing tests the divisor. A zero period or a zero G makes bottom 0, and floating-point
    // division then yields infinity, or NaN when the radius is zero too.
    putPlain(w, "field76", top / bottom);
}

// The same quotient as periodMass with M and G exchanged in the divisor. The answer replaces the
// preset in field77, so the next Calculate in this group uses the solved G.
void periodConstant(kit::Window* w) {
    const double r = num(w, "field75"), m = num(w, "field76"), t = num(w, "static12");
    const double rr = r * r;
    const double rrr = rr * r;
    const double top = kFourPiSquared * rrr;
    const double tt = t * t;
    const double bottom = tt * m;
    putPlain(w, "field77", top / bottom);
}

// Computes T from the three inputs. With r = 1.5e11, M = 2e30 and G = 6.67e-11, top is about
// 1.332e35, mg is 1.334e20, q about 9.988e14, and the root about 3.16e7 seconds, close to 366
// days.
void periodCalculate(kit::Window* w) {
    const double r = num(w, "field75"), m = num(w, "field76"), g = num(w, "field77");
    const double rr = r * r;
    const double rrr = rr * r;
    const double top = kFourPiSquared * rrr;
    const double mg = m * g;
    const double q = top / mg;
    // A negative quotient, from a negative radius or mass for instance, makes sqrt return NaN, and
    // that is passed on like any other result.
    putResult(w, "static12", std::sqrt(q));
}

// ---- Finding Escape Velocity: v = sqrt(2·G·M / r) ----------------------------------------

void escapeRadius(kit::Window* w) {
    // Squaring v = sqrt(2·G·M / r) gives r = 2·M·G / v². With the presets M = 6e24 and G =
    // 6.67e-11 and v = 11200, twoMg is 8.004e14 and vv is 1.2544e8, so r is about 6.38e6 meters.
    const double m = num(w, "field82"), g = num(w, "field83"), v = num(w, "static13");
    const double twoM = 2.0 * m;
    const double twoMg = twoM * g;
    const double vv = v * v;
    putPlain(w, "field81", twoMg / vv);
}

// Solves for M as v²·r / (2·G). The answer overwrites field82, so the preset mass is gone once
// this button has been used.
void escapeMass(kit::Window* w) {
    const double r = num(w, "field81"), g = num(w, "field83"), v = num(w, "static13");
    const double vv = v * v;
    const double vvr = vv * r;
    const double twoG = 2.0 * g;
    putPlain(w, "field82", vvr / twoG);
}

// The mirror of escapeMass: the mass is doubled in the divisor instead of G, and the answer goes
// to the constants field of this group.
void escapeConstant(kit::Window* w) {
    const double r = num(w, "field81"), m = num(w, "field82"), v = num(w, "static13");
    const double vv = v * v;
    const double vvr = vv * r;
    const double twoM = 2.0 * m;
    putPlain(w, "field83", vvr / twoM);
}

// With the preset mass and G and r = 6.4e6, gm is 4.002e14, twoGm 8.004e14 and q 1.250625e8, which
// gives about 11183 m/s. A zero radius with a positive product gives infinity.
void escapeCalculate(kit::Window* w) {
    const double r = num(w, "field81"), m = num(w, "field82"), g = num(w, "field83");
    const double gm = g * m;
    // Doubling is exact in binary floating point. Doubling the product here and doubling the mass
    // first in escapeRadius therefore agree to the last bit, short of overflow or underflow.
    const double twoGm = 2.0 * gm;
    const double q = twoGm / r;
    putResult(w, "static13", std::sqrt(q));
}

// ---- Finding Gravitational Field: g = G·M / r² --------------------------------------------

void fieldRadius(kit::Window* w) {
    // In this group g is the gravitational constant from field88, while a is the field strength in
    // static14, which the form labels "g:". Mixing the two up swaps a value near 1e-10 with one in
    // m/s².
    const double m = num(w, "field87"), g = num(w, "field88"), a = num(w, "static14");
    const double mg = m * g;
    const double q = mg / a;
    // r = sqrt(M·G / a). With M = 6e24, G = 6.67e-11 and a = 9.8, q is about 4.084e13 and the root
    // about 6.39e6 meters. A zero field strength gives infinity and a negative one NaN.
    putPlain(w, "field86", std::sqrt(q));
}

// Solves for M as a·r² / G. The radius is multiplied in twice from the left, (a·r)·r, whereas
// fieldCalculate squares it first, so a round trip through both can differ in the last digits.
void fieldMass(kit::Window* w) {
    const double r = num(w, "field86"), g = num(w, "field88"), a = num(w, "static14");
    const double ar = a * r;
    const double arr = ar * r;
    putPlain(w, "field87", arr / g);
}

// Shares its numerator with fieldMass and divides by the mass instead. A zero mass is not caught
// and gives infinity or NaN.
void fieldConstant(kit::Window* w) {
    const double r = num(w, "field86"), m = num(w, "field87"), a = num(w, "static14");
    const double ar = a * r;
    const double arr = ar * r;
    putPlain(w, "field88", arr / m);
}

// With M = 6e24, G = 6.67e-11 and r = 6.4e6, mg is 4.002e14 and rr is 4.096e13, so the result is
// about 9.77 m/s². The sign of the radius is lost in the square.
void fieldCalculate(kit::Window* w) {
    const double r = num(w, "field86"), m = num(w, "field87"), g = num(w, "field88");
    const double mg = m * g;
    const double rr = r * r;
    putResult(w, "static14", mg / rr);
}

// ---- Finding Orbital Velocity: v = sqrt(G·M / r) -------------------------------------------

void orbitRadius(kit::Window* w) {
    // r = G·M / v², which is escapeRadius without the factor 2. The same speed and mass therefore
    // give half the radius that the escape group would.
    const double m = num(w, "field91"), g = num(w, "field92"), v = num(w, "static15");
    const double gm = g * m;
    const double vv = v * v;
    putPlain(w, "field90", gm / vv);
}

// Solves for M as v²·r / G. Because v is squared, a negative speed gives the same mass as a
// positive one.
void orbitMass(kit::Window* w) {
    const double r = num(w, "field90"), g = num(w, "field92"), v = num(w, "static15");
    const double vv = v * v;
    const double vvr = vv * r;
    putPlain(w, "field91", vvr / g);
}

// The numerator of orbitMass over the mass. It writes field92, the G that the other three formulas
// of this group read.
void orbitConstant(kit::Window* w) {
    const double r = num(w, "field90"), m = num(w, "field91"), v = num(w, "static15");
    const double vv = v * v;
    const double vvr = vv * r;
    putPlain(w, "field92", vvr / m);
}

// With M = 6e24, G = 6.67e-11 and r = 6.4e6, q is 6.253125e7 and the speed about 7908 m/s. That is
// the escape group's 11183 m/s divided by the square root of 2, a handy check on both groups.
void orbitCalculate(kit::Window* w) {
    const double r = num(w, "field90"), m = num(w, "field91"), g = num(w, "field92");
    const double mg = m * g;
    const double q = mg / r;
    putResult(w, "static15", std::sqrt(q));
}

// ---- Finding Gravitational Force: F = G·M1·M2 / d² -----------------------------------------

void forceDistance(kit::Window* w) {
    // d = sqrt(G·M1·M2 / F). With masses of 5 and 10 kg and F = 8.3375e-10, gm1m2 is 3.335e-9, q
    // is 4 and the distance 2 meters. The force has to be entered as a positive amount, since a
    // negative one makes the root NaN.
    const double g = num(w, "field141"), m1 = num(w, "field142"), m2 = num(w, "field143"),
                 f = num(w, "static25");
    const double gm1 = g * m1;
    const double gm1m2 = gm1 * m2;
    const double q = gm1m2 / f;
    putPlain(w, "field140", std::sqrt(q));
}

// G = F·d² / (M1·M2). If either mass is zero the divisor is zero, and the infinity or NaN that
// follows is written to the constants field.
void forceConstant(kit::Window* w) {
    const double d = num(w, "field140"), m1 = num(w, "field142"), m2 = num(w, "field143"),
                 f = num(w, "static25");
    const double fd = f * d;
    const double fdd = fd * d;
    const double m2m1 = m2 * m1;
    putPlain(w, "field141", fdd / m2m1);
}

// M1 = F·d² / (G·M2). Here d is squared before the force is applied, while forceConstant
// multiplies F by d twice, so the two numerators can differ in the last bit.
void forceMass1(kit::Window* w) {
    const double d = num(w, "field140"), g = num(w, "field141"), m2 = num(w, "field143"),
                 f = num(w, "static25");
    const double dd = d * d;
    const double fdd = f * dd;
    const double gm2 = g * m2;
    putPlain(w, "field142", fdd / gm2);
}

// Exchanges the roles of field142 and field143 relative to forceMass1. The force formula is
// symmetric in the masses, so a change to one of these two handlers belongs in the other as well.
void forceMass2(kit::Window* w) {
    const double d = num(w, "field140"), g = num(w, "field141"), m1 = num(w, "field142"),
                 f = num(w, "static25");
    const double dd = d * d;
    const double fdd = f * dd;
    const double gm1 = g * m1;
    putPlain(w, "field143", fdd / gm1);
}

// With masses of 5 and 10 kg at 2 meters, m1m2 is 50, dd is 4 and q is 12.5, and G = 6.67e-11
// brings the force to 8.3375e-10 N.
void forceCalculate(kit::Window* w) {
    const double d = num(w, "field140"), g = num(w, "field141"), m1 = num(w, "field142"),
                 m2 = num(w, "field143");
    const double m1m2 = m1 * m2;
    const double dd = d * d;
    const double q = m1m2 / dd;
    // G is applied last, after the masses and the distance. Multiplying it in earlier is equal on
    // paper but may round differently.
    putResult(w, "static25", g * q);
}

// ---- Gravitational Potential Energy: U = −G·M1·M2 / r --------------------------------------

void energyMass1(kit::Window* w) {
    // M1 = U·r / (−G·M2). The energy is expected with its minus sign: U = −6.253125e10, r = 6.4e6
    // and M2 = 6e24 give −4.002e17 / −4.002e14 = 1000 kg. A positive U would yield a negative
    // mass.
    const double m2 = num(w, "pe2"), r = num(w, "pe3"), g = num(w, "pe4"), u = num(w, "pedisplay");
    const double ur = u * r;
    const double negG = -1.0 * g;
    const double bottom = negG * m2;
    putPlain(w, "pe1", ur / bottom);
}

// r = −G·M1·M2 / U. Mind the field names: pe2 is the second mass and pe3 the distance, although
// the form places pe3 ahead of pe2.
void energyRadius(kit::Window* w) {
    const double m1 = num(w, "pe1"), m2 = num(w, "pe2"), g = num(w, "pe4"), u = num(w, "pedisplay");
    const double negG = -1.0 * g;
    const double gm1 = negG * m1;
    const double top = gm1 * m2;
    putPlain(w, "pe3", top / u);
}

// The counterpart of energyMass1, with pe1 in the divisor and pe2 as the target. The minus sign
// again sits on G, so a negative energy gives a positive mass.
void energyMass2(kit::Window* w) {
    const double m1 = num(w, "pe1"), r = num(w, "pe3"), g = num(w, "pe4"), u = num(w, "pedisplay");
    const double ur = u * r;
    const double negG = -1.0 * g;
    const double bottom = negG * m1;
    putPlain(w, "pe2", ur / bottom);
}

// Divides first and changes the sign afterwards, unlike the mass handlers, which negate G. A
// negative U thus leaves a positive G in pe4, the form the other energy handlers expect.
void energyConstant(kit::Window* w) {
    const double m1 = num(w, "pe1"), m2 = num(w, "pe2"), r = num(w, "pe3"), u = num(w, "pedisplay");
    const double ur = u * r;
    const double m1m2 = m1 * m2;
    const double q = ur / m1m2;
    putPlain(w, "pe4", q * -1.0);
}

// With M1 = 1000, M2 = 6e24, G = 6.67e-11 and r = 6.4e6, m1m2g is 4.002e17 and the result
// −6.253125e10 J. A zero distance with positive masses gives minus infinity.
void energyCalculate(kit::Window* w) {
    const double m1 = num(w, "pe1"), m2 = num(w, "pe2"), r = num(w, "pe3"), g = num(w, "pe4");
    const double m1m2 = m1 * m2;
    const double m1m2g = m1m2 * g;
    const double neg = m1m2g * -1.0;
    putResult(w, "pedisplay", neg / r);
}

// ---- the formula panel ("?" buttons) -----------------------------------------------------

QString masked(double v, const char* mask) {
    // Turns one number into panel text with the mask its caller picks. The fields themselves are
    // not touched, so panel and field can show the same number differently.
    return kit::format(v, QString::fromLatin1(mask));
}

// Goes between the pieces of each numerical form on this page. It is a carriage return, not a
// newline.
const QString kCR = QStringLiteral("\r");

// Takes the period from the result field instead of working it out again. After an input is
// edited, the panel pairs the new input with the old period until Calculate is pressed.
void showPeriod(kit::Window* w) {
    const double r = num(w, "field75"), m = num(w, "field76"), g = num(w, "field77"),
                 t = num(w, "static12");
    const char* f = "#.#e+";
    // The chain has to start with the QString from masked(). Each + then appends a literal to a
    // QString, whereas two bare literals joined by + would not compile.
    const QString form = masked(t, f) + " s" + " = sqrt" + " 4( Pi\u00B2 ) (" + masked(r, f) +
                         " m)^3 / " + kCR + "(" + masked(g, f) + " Nm\u00B2 / Kg\u00B2)(" +
                         masked(m, f) + " kg)";
    showFormula(w, form, "gorbitalperiod1", "Finding Orbital Period",
                "This equation calculates the period or length of time it would take a heavenly "
                "body to circle the sun or a satellite around a planet. Note: The radius is to the "
                "center of a star or planet and the mass is the star or planet.",
                37);
}

// Shows the orbital velocity's picture under the title "Escape Velocity", as written.
void showEscape(kit::Window* w) {
    const double r = num(w, "field81"), m = num(w, "field82"), g = num(w, "field83"),
                 v = num(w, "static13");
    // The panels do not share one mask: this one has three # signs before the point, showPeriod
    // one, and the other four two. The same number can therefore look different from panel to
    // panel.
    const char* f = "###.#e+";
    const QString form = masked(v, f) + " m/s" + " = sqrt" + " 2(" + masked(g, f) +
                         " Nm\u00B2/Kg\u00B2)" + "(" + masked(m, f) + " kg)(" + kCR + "/ (" +
                         masked(r, f) + " m)";
    showFormula(w, form, "gorbitalvelocity1", "Escape Velocity",
                "This equation is used to find the needed initial velocity to completely escape "
                "the gravity of a planet or moon.",
                38);
}

// Here a is the computed field strength and g the gravitational constant, as in the handlers of
// this group. The form is split by kCR twice, into three pieces, where the other panels split
// once.
void showField(kit::Window* w) {
    const double r = num(w, "field86"), m = num(w, "field87"), g = num(w, "field88"),
                 a = num(w, "static14");
    const char* f = "##.#e+";
    const QString form = masked(a, f) + " m/s\u00B2" + " = " + kCR + "(" + masked(g, f) +
                         " Nm\u00B2/Kg\u00B2)" + "(" + masked(m, f) + " Kg)" + kCR + " / (" +
                         masked(r, f) + " m)\u00B2";
    showFormula(w, form, "gravitationalfield1", "Finding Gravitational Field",
                "This equation is used to find the gravitational acceleration at the specified "
                "radius from a planet or star's center.",
                39);
}

// The speed comes from static15, so it may also be a value the user left there for a solve-for
// button and not a calculated one.
void showOrbit(kit::Window* w) {
    const double r = num(w, "field90"), m = num(w, "field91"), g = num(w, "field92"),
                 v = num(w, "static15");
    const char* f = "##.#e+";
    const QString form = masked(v, f) + " m/s" + " = sqrt" + "(" + masked(g, f) +
                         " Nm\u00B2/Kg\u00B2)" + "(" + masked(m, f) + " Kg)" + kCR + "/ (" +
                         masked(r, f) + " m)";
    showFormula(w, form, "orbitalvelocity", "Finding Orbital Velocity",
                "This equation is used to find the velocity a planet makes around a star or a "
                "satellite around a planet when the radius to the star or planet and the mass of "
                "the star or planet is known.",
                40);
}

// The result is named force because f already holds the mask. It gets a mask with two # signs
// after the point, while the inputs on the right keep one.
void showForce(kit::Window* w) {
    const double d = num(w, "field140"), g = num(w, "field141"), m1 = num(w, "field142"),
                 m2 = num(w, "field143"), force = num(w, "static25");
    const char* f = "##.#e+";
    const QString form = masked(force, "##.##e+") + " N" + " = " + "(" + masked(g, f) +
                         " Nm\u00B2/Kg\u00B2)" + "(" + masked(m1, f) + " Kg)" + kCR + "(" +
                         masked(m2, f) + " kg) / (" + masked(d, f) + " m)\u00B2";
    showFormula(w, form, "gravitationalforce1", "Finding Gravitational Force",
                "This equation is used to find the gravitational force exerted from two bodies on "
                "each other. Each body feels the same amount of force.",
                41);
}

// Reads all five fields of the group. The energy gets the finer mask, as the force does in
// showForce, and brings its own sign from pedisplay.
void showEnergy(kit::Window* w) {
    const double m1 = num(w, "pe1"), m2 = num(w, "pe2"), r = num(w, "pe3"), g = num(w, "pe4"),
                 u = num(w, "pedisplay");
    const char* f = "##.#e+";
    const QString form = masked(u, "##.##e+") + " J = " + "(" + masked(g, f) +
                         " Nm\u00B2/Kg\u00B2)" + "(" + masked(m1, f) + " Kg)" + kCR + "(" +
                         masked(m2, f) + " kg) / (" + masked(r, f) + " m)";
    showFormula(w, form, "gpotentialenergy1", "Gravitational Potential Energy",
                "Gravitational potential energy comes from the law of gravity and is equal to the "
                "work done against gravity to bring a mass to a given point in space. The negative "
                "sign indicates it is in a bound state, i.e. trapped next to a large body of mass.",
                42);
}

}  // namespace

// Hands out a fresh copy of the table by value. No widget is created, so it can be called without
// a window.
std::vector<kit::Ctl> gravitationForm() {
    return form();
}

// Builds the widgets first, then sets focus order, stacking and handlers, because the later steps
// look widgets up by name. The handlers keep the raw window pointer, so the window has to outlive
// its buttons' connections.
void buildGravitationPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    // The span only views the vector's memory, which is why the table is held in a local variable.
    kit::build(w->content(), std::span<const kit::Ctl>(table.data(), table.size()));
    focusByGroups(w, table);

    // Unit labels of the first two groups reach over the next group's solve-for
    // buttons: they go under that group, so its buttons stay whole and clickable.
    const std::pair<const char*, const char*> under[] = {
        {"StaticText86", "GroupBox12"},  {"StaticText87", "GroupBox12"},
        {"StaticText90", "GroupBox13"},  {"StaticText166", "GroupBox13"},
        {"StaticText180", "GroupBox13"},
    };
    // Qt's stackUnder works between widgets with the same parent, so the labels listed here are
    // the ones form() leaves without an .in(group). StaticText87, for instance, spans x 283 to 352
    // and would cover RadioButton48, which starts at 336. The lookups are dereferenced directly,
    // so a renamed label or box must be renamed here too.
    for (const auto& [label, box] : under)
        kit::find<QWidget>(w, QString::fromLatin1(label))
            ->stackUnder(kit::find<QWidget>(w, QString::fromLatin1(box)));

    // Both pointers are captured by value, since the click comes long after this function and its
    // locals are gone.
    auto solve = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onSolve(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };
    auto action = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onAction(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };

    // In each group a solve-for button overwrites the input beside it and reads the remaining
    // inputs plus the result field. Attaching a handler to the wrong button would overwrite a
    // value the user meant to keep.
    solve("RadioButton44", periodRadius);
    solve("RadioButton45", periodMass);
    solve("RadioButton46", periodConstant);
    action("PushButton59", periodCalculate);
    action("PushButton60", showPeriod);

    solve("RadioButton47", escapeRadius);
    solve("RadioButton48", escapeMass);
    solve("RadioButton49", escapeConstant);
    action("PushButton61", escapeCalculate);
    action("PushButton62", showEscape);

    solve("RadioButton50", fieldRadius);
    solve("RadioButton51", fieldMass);
    solve("RadioButton52", fieldConstant);
    action("PushButton63", fieldCalculate);
    action("PushButton64", showField);

    solve("RadioButton53", orbitRadius);
    solve("RadioButton54", orbitMass);
    solve("RadioButton55", orbitConstant);
    action("PushButton65", orbitCalculate);
    action("PushButton66", showOrbit);

    solve("RadioButton56", forceDistance);
    solve("RadioButton57", forceConstant);
    solve("RadioButton58", forceMass1);
    solve("RadioButton59", forceMass2);
    action("PushButton67", forceCalculate);
    action("PushButton68", showForce);

    // Button numbers follow the layout, not the numbers in the field names: RadioButton61 solves
    // pe3 and RadioButton62 solves pe2.
    solve("RadioButton60", energyMass1);
    solve("RadioButton61", energyRadius);
    solve("RadioButton62", energyMass2);
    solve("RadioButton63", energyConstant);
    action("PushButton69", energyCalculate);
    action("PushButton70", showEnergy);
}

}  // namespace sets::one
