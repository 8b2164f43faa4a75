// Set One, kinematics page: seven formula groups (formulas 1 to 7 of the set),
// their solve-for buttons, "Calculate" buttons, the Auto-Input copies between
// groups, the Centripetal mode menu and the "?" buttons that fill the formula panel.
//
// Every formula keeps its written operation order, one step at a time, so results
// under the "None" rounding show the same last bits as the formulas as written.

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

#include <cmath>
#include <vector>

#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/options.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/one/kinematics.h"
#include "sets/pages.h"

namespace sets::one {

namespace {

// 4·pi² as the centripetal formulas write it; not computed from pi.
constexpr double kFourPiSquared = 39.4784176;

const FormPage kPage(0);

// The page's form, in window content coordinates. Within each group the caption
// label comes before its field so the field stays on top where they overlap.
std::vector<kit::Ctl> form() {
    // One text for the acceleration unit, used by six of the seven groups; average velocity has no
    // acceleration in it.
    const QString sup2 = QStringLiteral("m/s\u00B2");
    return {
        // Finding Distance (formula 1)
        kPage.box("GroupBox2", 116, 51, 200, 192, "Finding Distance"),
        kPage.solveFor("RadioButton14", 126, 84, 56, 20,
                       "Vi:", "Initial Velocity in meters per second", "GroupBox2"),
        kPage.solveFor("RadioButton16", 126, 113, 56, 20, "Time:", "Time in seconds", "GroupBox2"),
        kPage.solveFor("RadioButton15", 126, 142, 56, 20,
                       "Accel:", "Acceleration per meters per second squared", "GroupBox2"),
        kPage.input("Field5", 193, 82),
        kPage.input("Field6", 193, 111),
        kPage.input("Field7", 193, 140),
        kPage.label("StaticText9", 126, 172, 100, 20, "Distance:", "Distance in meters"),
        kPage.result("static2", 193, 170),
        kPage.label("StaticText10", 280, 85, 29, 20, "m/s"),
        kPage.label("StaticText11", 280, 113, 29, 20, "s"),
        kPage.label("StaticText13", 280, 144, 35, 20, sup2, {}, 10),
        kPage.label("StaticText12", 280, 173, 29, 20, "m"),
        kPage.calculate("PushButton2", 191, 207),
        kPage.show("PushButton3", 277, 207),

        // Finding Time (formula 2)
        kPage.box("GroupBox7", 326, 51, 200, 192, "Finding Time"),
        kPage.solveFor("RadioButton28", 336, 84, 56, 20,
                       "Vi:", "Initial Velocity in meters per second", "GroupBox7"),
        kPage.solveFor("RadioButton30", 336, 113, 56, 20,
                       "Vf:", "Final Velocity in meters per second", "GroupBox7"),
        kPage.solveFor("RadioButton29", 336, 142, 62, 20,
                       "Accel.:", "Acceleration in meters per second squared", "GroupBox7"),
        kPage.input("field30", 401, 84),
        kPage.input("field31", 401, 113),
        kPage.input("field32", 401, 142),
        kPage.label("StaticText44", 363, 172, 40, 19, "Time:", "Change of Time in seconds"),
        kPage.result("static7", 401, 172),
        kPage.label("StaticText45", 489, 84, 29, 20, "m/s"),
        kPage.label("StaticText46", 489, 113, 29, 20, "m/s"),
        kPage.label("StaticText47", 489, 142, 37, 20, sup2, {}, 10),
        kPage.label("StaticText48", 489, 172, 29, 20, "s"),
        kPage.calculate("PushButton4", 402, 207),
        kPage.show("PushButton5", 488, 207),

        // Instantaneous Velocity (formula 3)
        kPage.box("GroupBox3", 536, 51, 200, 192, "Instantaneous Velocity"),
        kPage.solveFor("RadioButton17", 546, 84, 56, 20,
                       "Vi:", "Initial Velocity in meters per second", "GroupBox3"),
        kPage.solveFor("RadioButton19", 546, 113, 56, 20, "Time:", "Time in seconds", "GroupBox3"),
        kPage.solveFor("RadioButton18", 546, 142, 56, 20,
                       "Accel:", "Acceleration in meters per second squared", "GroupBox3"),
        kPage.input("field10", 611, 84),
        kPage.input("field11", 611, 113),
        kPage.input("field12", 611, 142),
        kPage.label("ghkhjk", 583, 172, 100, 20, "Vf:", "Final Velocity in meters per second"),
        kPage.result("static3", 611, 172),
        kPage.label("StaticText17", 699, 84, 29, 20, "m/s"),
        kPage.label("StaticText18", 699, 113, 29, 20, "s"),
        kPage.label("StaticText20", 699, 142, 35, 20, sup2, {}, 10),
        kPage.label("StaticText19", 699, 172, 29, 20, "m/s"),
        kPage.calculate("PushButton6", 611, 209),
        kPage.show("PushButton7", 697, 209),

        // Finding Velocity (formula 4)
        kPage.box("GroupBox4", 746, 51, 200, 192, "Finding Velocity"),
        kPage.solveFor("RadioButton20", 756, 84, 56, 20,
                       "Vi:", "Initial Velocity in meters per second", "GroupBox4"),
        kPage.solveFor("RadioButton22", 756, 113, 56, 20, "Dist.:", "Distance in meters",
                       "GroupBox4"),
        kPage.solveFor("RadioButton21", 756, 142, 62, 19,
                       "Accel.:", "Acceleration in meters per second squared", "GroupBox4"),
        kPage.input("field15", 821, 84),
        kPage.input("field16", 821, 113),
        kPage.input("field17", 821, 142),
        kPage.label("StaticText28", 796, 172, 65, 20, "Vf:", "Final Velocity in meters per second"),
        kPage.result("static4", 821, 172),
        kPage.label("StaticText24", 909, 84, 29, 20, "m/s"),
        kPage.label("StaticText25", 909, 113, 29, 20, "m"),
        kPage.label("StaticText27", 909, 142, 35, 20, sup2, {}, 10),
        kPage.label("StaticText26", 909, 172, 29, 20, "m/s"),
        kPage.calculate("PushButton8", 822, 208),
        kPage.show("PushButton9", 908, 208),

        // Finding Average Velocity (formula 5)
        kPage.box("GroupBox5", 115, 255, 200, 200, "Finding Average Velocity"),
        kPage.solveFor("RadioButton23", 126, 287, 56, 20, "Dist.:", "Distance in meters",
                       "GroupBox5"),
        kPage.solveFor("RadioButton24", 126, 318, 56, 20, "Time:", "Time in seconds", "GroupBox5"),
        kPage.input("field20", 191, 287),
        kPage.input("field21", 192, 318),
        kPage.label("StaticText31", 131, 386, 100, 20,
                    "Velocity:", "Velocity in meters per second"),
        kPage.result("static5", 192, 386),
        kPage.label("StaticText2", 280, 287, 29, 20, "m"),
        kPage.label("StaticText33", 280, 318, 29, 20, "s"),
        kPage.label("StaticText34", 280, 386, 29, 20, "m/s"),
        kPage.calculate("PushButton14", 192, 422),
        kPage.show("PushButton15", 278, 422),

        // Finding Acceleration (formula 6)
        kPage.box("GroupBox6", 325, 255, 200, 200, "Finding Acceleration"),
        kPage.solveFor("RadioButton25", 336, 287, 56, 20,
                       "Vi:", "Initial Velocity in meters per second", "GroupBox6"),
        kPage.solveFor("RadioButton27", 336, 318, 56, 20,
                       "Vf:", "Final Velocity in meters per second", "GroupBox6"),
        kPage.solveFor("RadioButton26", 336, 350, 56, 20, "Time:", "Change in Time in seconds",
                       "GroupBox6"),
        kPage.input("field25", 401, 287),
        kPage.input("field26", 401, 320),
        kPage.input("field27", 401, 353),
        kPage.label("StaticText37", 339, 386, 53, 20,
                    "Accel.:", "Acceleration in meters per second squared"),
        kPage.result("static6", 401, 386),
        kPage.label("StaticText38", 489, 287, 29, 20, "m/s"),
        kPage.label("StaticText39", 489, 318, 29, 20, "m/s"),
        kPage.label("StaticText41", 489, 349, 29, 20, "s"),
        kPage.label("StaticText40", 488, 386, 37, 20, sup2),
        kPage.calculate("PushButton12", 402, 423),
        kPage.show("PushButton13", 488, 423),

        // Centripetal Acceleration (formula 7): the period pair shows with "s" until
        // a mode is chosen; the speed pair waits hidden on the same places.
        kPage.box("GroupBox49", 535, 255, 200, 200, "Centripetal Acceleration"),
        kPage.solveFor("RadioButton129", 546, 288, 59, 22, "Radius:", "Radius in meters",
                       "GroupBox49"),
        kPage.solveFor("RadioButton128", 546, 318, 59, 22, "Period:", "Period in seconds",
                       "GroupBox49"),
        kPage
            .solveFor("RadioButton132", 546, 288, 63, 22, "Radius:", "Radius of circle",
                      "GroupBox49")
            .hidden(),
        kPage
            .solveFor("RadioButton131", 546, 318, 63, 22, "Speed:", "Velocity in meters per second",
                      "GroupBox49")
            .hidden(),
        kPage.input("circular1", 611, 287),
        kPage.input("circular2", 611, 318),
        kit::popup("PopupMenu33", 551, 353, 140, 16, "Select").size(10).in(kPage.page()),
        kPage
            .label("StaticText309", 540, 386, 66, 20,
                   "Accel.:", "Acceleration in meters per second squared")
            .aligned(Qt::AlignRight | Qt::AlignVCenter),
        kPage.result("circulardisplay", 611, 386),
        kPage.label("StaticText312", 699, 287, 20, 21, "m"),
        kPage.label("StaticText315", 699, 318, 20, 21, "s"),
        kPage.label("StaticText3", 698, 386, 37, 20, sup2),
        kit::field("circulurfield", 540, 422, 23, 21).hidden().in(kPage.page()),
        // The page's spare working field.
        kit::field("EditField2", 540, 396, 23, 21).hidden().in(kPage.page()),
        kPage.calculate("PushButton10", 612, 422),
        kPage.show("PushButton11", 698, 422),
    };
}

// ---- reading and writing -------------------------------------------------------

}  // namespace

// ---- Finding Distance: d = vi·t + a·t²/2 --------------------------------------------
// (Also the help window's sample group, which has fields of the same names.)

void distanceVi(kit::Window* w) {
    // Takes the acceleration's share off the distance, then divides by time: vi = (d − a·t²/2) /
    // t. With d = 100, a = 2 and t = 5, h is 1, p is 5, q is 25, n is 75, and the answer 15 m/s. A
    // zero time is not caught and gives infinity or NaN.
    const double t = num(w, "Field6"), a = num(w, "Field7"), d = num(w, "static2");
    const double h = a / 2.0;
    const double p = h * t;
    const double q = p * t;
    const double n = d - q;
    put(w, "Field5", n / t);
}

// a = (d − vi·t) / (t²/2). With d = 100, vi = 15 and t = 5, n is 25 and r is 12.5, so a is 2. The
// halving sits in the divisor instead of doubling the numerator, which is the written order to
// keep.
void distanceAccel(kit::Window* w) {
    const double vi = num(w, "Field5"), t = num(w, "Field6"), d = num(w, "static2");
    const double p = t * vi;
    const double n = d - p;
    const double q = t * t;
    const double r = q / 2.0;
    put(w, "Field7", n / r);
}

// The quadratic a/2·t² + vi·t − d = 0 (B = vi): the earliest time at which the body is
// at d, not always the "+√" root (which may lie in the past).
void distanceTime(kit::Window* w) {
    // With vi = 15, a = 2 and d = 100, disc is 625 and r is 25, so the candidates are 10/2 = 5 and
    // −40/2 = −20. With vi = 5, a = −10 and d = −10 they are −1 and 2, and there the usable time
    // is the second one.
    const double vi = num(w, "Field5"), a = num(w, "Field7"), d = num(w, "static2");
    const double A = 0.5 * a;
    const double C = d * -1.0;
    const double m = vi * -1.0;
    const double s = vi * vi;
    const double f = 4.0 * A;
    const double g = f * C;
    // Works out to vi² + 2·a·d, the square of the speed on arrival. If it is negative the body
    // never gets to d, and sqrt gives NaN: vi = 10, a = −10 and d = 6 make it −20.
    const double disc = s - g;
    const double r = std::sqrt(disc);
    const double n = m + r;
    const double twoA = 2.0 * A;
    const double o = m - r;
    // Without acceleration both quotients divide by zero: vi = 10 gives 0/0 and −20/0, that is NaN
    // and minus infinity. The roots alone then say nothing about the time, and a, vi and d are
    // passed along with them.
    put(w, "Field6", earliestTime(n / twoA, o / twoA, a, vi, d));
}

// With vi = 15, t = 5 and a = 2, p is 75 and s is 25, so the distance is 100 m. distanceNumerical
// repeats these steps for the panel, so a change here has to be made there too or the two will
// disagree.
void distanceCalculate(kit::Window* w) {
    const double vi = num(w, "Field5"), t = num(w, "Field6"), a = num(w, "Field7");
    const double p = vi * t;
    const double q = a * t;
    const double r = q * t;
    const double s = r / 2.0;
    put(w, "static2", p + s);
}

namespace {

// ---- Finding Time: t = (vf − vi) / a ------------------------------------------------

void timeVi(kit::Window* w) {
    // vi = vf − a·t, written as the negated product plus vf. With vf = 25, a = 4 and t = 5 it
    // gives −20 + 25 = 5 m/s.
    const double vf = num(w, "field31"), a = num(w, "field32"), t = num(w, "static7");
    const double p = a * t;
    const double n = p * -1.0;
    put(w, "field30", n + vf);
}

void timeVf(kit::Window* w) {
    // The forward form vf = a·t + vi. It has no division, so a zero time simply returns the
    // initial velocity.
    const double vi = num(w, "field30"), a = num(w, "field32"), t = num(w, "static7");
    const double p = a * t;
    put(w, "field31", p + vi);
}

void timeAccel(kit::Window* w) {
    // a = (vf − vi) / t. The result goes to this group's own field32 and is not passed to other
    // groups, unlike the one from accelCalculate.
    const double vi = num(w, "field30"), vf = num(w, "field31"), t = num(w, "static7");
    const double n = vf - vi;
    put(w, "field32", n / t);
}

// With vi = 5, vf = 25 and a = 4 the time is 20 / 4 = 5 s. A zero acceleration gives infinity or
// NaN, and nothing holds that back from the copies below.
void timeCalculate(kit::Window* w) {
    const double vi = num(w, "field30"), vf = num(w, "field31"), a = num(w, "field32");
    const double n = vf - vi;
    const double t = n / a;
    put(w, "static7", t);
    // With Auto-Input on, the time also goes to the time inputs of Finding Distance, Instantaneous
    // Velocity, Average Velocity and Acceleration. The computed t is passed on, not the text of
    // static7, so the copies do not depend on how the result is displayed. No Calculate handler of
    // those groups is called here.
    if (kit::autoInput())
        copyPlain(w, {"Field6", "field11", "field21", "field27"}, t);
}

// ---- Instantaneous Velocity: vf = vi + a·t --------------------------------------------

void instantVi(kit::Window* w) {
    // vi = vf − t·a. With vf = 25, t = 5 and a = 2 it gives 15 m/s.
    const double t = num(w, "field11"), a = num(w, "field12"), vf = num(w, "static3");
    const double p = t * a;
    put(w, "field10", vf - p);
}

// The same quotient as timeCalculate, read from this group's fields. Here the time is an input of
// the group, and no Auto-Input copy follows.
void instantTime(kit::Window* w) {
    const double vi = num(w, "field10"), a = num(w, "field12"), vf = num(w, "static3");
    const double n = vf - vi;
    put(w, "field11", n / a);
}

// Divides the change in speed by the time. Equal velocities give 0 for any nonzero time, and a
// zero time then gives NaN.
void instantAccel(kit::Window* w) {
    const double vi = num(w, "field10"), t = num(w, "field11"), vf = num(w, "static3");
    const double n = vf - vi;
    put(w, "field12", n / t);
}

// With vi = 15, t = 5 and a = 2, p is 10 and vf is 25 m/s. showInstant redoes the same two steps
// for the panel.
void instantCalculate(kit::Window* w) {
    const double vi = num(w, "field10"), t = num(w, "field11"), a = num(w, "field12");
    const double p = t * a;
    const double vf = vi + p;
    put(w, "static3", vf);
    // The final velocity also goes to the Vf inputs of Finding Acceleration and Finding Time, and
    // to static4, which is the result field of Finding Velocity. That last copy gives the group's
    // solve-for buttons a final velocity to work from.
    if (kit::autoInput())
        copyPlain(w, {"static4", "field26", "field31"}, vf);
}

// ---- Finding Velocity: vf² = vi² + 2·a·d ----------------------------------------------

void velocityVi(kit::Window* w) {
    // vi = sqrt(vf² − 2·a·d). With vf = 25, a = 2 and d = 100, diff is 625 − 400 = 225 and vi is
    // 15. The root is never negative, so a body that started out backwards shows only its speed,
    // and a negative diff gives NaN.
    const double d = num(w, "field16"), a = num(w, "field17"), vf = num(w, "static4");
    const double ff = vf * vf;
    const double ad = a * d;
    const double twoAd = ad * 2.0;
    const double diff = ff - twoAd;
    put(w, "field15", std::sqrt(diff));
}

// d = (vf² − vi²) / (2·a). With 25, 15 and a = 2 this is 400 / 4 = 100 m. Without acceleration the
// divisor is zero, since any distance would fit.
void velocityDist(kit::Window* w) {
    const double vi = num(w, "field15"), a = num(w, "field17"), vf = num(w, "static4");
    const double ff = vf * vf;
    const double ii = vi * vi;
    const double diff = ff - ii;
    const double twoA = a * 2.0;
    put(w, "field16", diff / twoA);
}

// a = (vf² − vi²) / (2·d). With 25, 15 and d = 100 this is 400 / 200 = 2. Both velocities enter
// squared, so their signs have no effect.
void velocityAccel(kit::Window* w) {
    const double vi = num(w, "field15"), d = num(w, "field16"), vf = num(w, "static4");
    const double ff = vf * vf;
    const double ii = vi * vi;
    const double diff = ff - ii;
    const double twoD = d * 2.0;
    put(w, "field17", diff / twoD);
}

// With vi = 15, d = 100 and a = 2, sum is 225 + 400 = 625 and vf is 25 m/s. A braking body that
// stops short of d makes sum negative and vf NaN: vi = 10, a = −10 and d = 6 give −20.
void velocityCalculate(kit::Window* w) {
    const double vi = num(w, "field15"), d = num(w, "field16"), a = num(w, "field17");
    const double ii = vi * vi;
    const double da = d * a;
    const double twoDa = da * 2.0;
    const double sum = ii + twoDa;
    const double vf = std::sqrt(sum);
    put(w, "static4", vf);
    // The counterpart of the copy in instantCalculate: the same two Vf inputs, but with static3 as
    // the result field that is filled. Neither handler lists its own result field, which put has
    // already written.
    if (kit::autoInput())
        copyPlain(w, {"static3", "field26", "field31"}, vf);
}

// ---- Finding Average Velocity: v = d / t ----------------------------------------------

void averageDist(kit::Window* w) {
    // d = v·t, the one formula of this group without a division, so zero values give a plain 0.
    const double v = num(w, "static5"), t = num(w, "field21");
    put(w, "field20", v * t);
}

// t = d / v. A zero velocity gives infinity, or NaN when the distance is zero as well.
void averageTime(kit::Window* w) {
    const double d = num(w, "field20"), v = num(w, "static5");
    put(w, "field21", d / v);
}

// With d = 100 and t = 5 the average is 20 m/s. Nothing is copied onward from here, though field21
// itself can be filled by timeCalculate when Auto-Input is on.
void averageCalculate(kit::Window* w) {
    const double d = num(w, "field20"), t = num(w, "field21");
    put(w, "static5", d / t);
}

// ---- Finding Acceleration: a = (vf − vi) / t ------------------------------------------

void accelVi(kit::Window* w) {
    // The same relation as timeVi with the fields of this group: vf = 25, t = 5 and a = 4 give −20
    // + 25 = 5 m/s.
    const double vf = num(w, "field26"), t = num(w, "field27"), a = num(w, "static6");
    const double p = a * t;
    const double n = -p;
    put(w, "field25", n + vf);
}

// vf = a·t + vi. It writes field26, which the Calculate buttons of formulas 3 and 4 also fill
// under Auto-Input, so a later Calculate there replaces this value.
void accelVf(kit::Window* w) {
    const double vi = num(w, "field25"), t = num(w, "field27"), a = num(w, "static6");
    const double p = a * t;
    put(w, "field26", p + vi);
}

// Reads the acceleration from the result field static6 as the divisor. If that is zero the time
// comes out as infinity or NaN.
void accelTime(kit::Window* w) {
    const double vi = num(w, "field25"), vf = num(w, "field26"), a = num(w, "static6");
    const double n = vf - vi;
    put(w, "field27", n / a);
}

// With vi = 5, vf = 25 and t = 5, n is 20 and a is 4 m/s². The sign is kept, so slowing down gives
// a negative acceleration.
void accelCalculate(kit::Window* w) {
    const double vi = num(w, "field25"), vf = num(w, "field26"), t = num(w, "field27");
    const double n = vf - vi;
    const double a = n / t;
    put(w, "static6", a);
    // Passes the acceleration to the inputs of Instantaneous Velocity, Finding Velocity and
    // Finding Time, again as the computed number and not the displayed text.
    if (kit::autoInput())
        copyPlain(w, {"field12", "field17", "field32"}, a);
}

// ---- Centripetal Acceleration: a = v²/r or 4π²r/T² ------------------------------------

void circularRadiusBySpeed(kit::Window* w) {
    // r = v² / a for the speed mode. The field circular2 holds a speed in that mode and a period
    // in the other, so this handler is right only while its own pair of buttons is showing. A
    // speed of 10 and a = 5 give 20 m.
    const double x = num(w, "circular2"), a = num(w, "circulardisplay");
    const double xx = x * x;
    put(w, "circular1", xx / a);
}

// v = sqrt(a·r). With a = 5 and r = 20 the product is 100 and the speed 10 m/s. Opposite signs of
// a and r give NaN.
void circularSpeed(kit::Window* w) {
    const double r = num(w, "circular1"), a = num(w, "circulardisplay");
    const double ar = a * r;
    put(w, "circular2", std::sqrt(ar));
}

void circularRadiusByPeriod(kit::Window* w) {
    const double x = num(w, "circular2"), a = num(w, "circulardisplay");
    const double ax = a * x;
    const double axx = ax * x;
    // The constant of this page has fewer digits than the one on the gravitation page. Sharing one
    // of them between the pages would shift the last digits of results.
    put(w, "circular1", axx / kFourPiSquared);
}

// T = sqrt(4π²·r / a), the inverse of the step above: r = 4 and a = 39.4784176 give q = 4 and a
// period of 2 s. A zero acceleration gives infinity for a positive radius.
void circularPeriod(kit::Window* w) {
    const double r = num(w, "circular1"), a = num(w, "circulardisplay");
    const double kr = kFourPiSquared * r;
    const double q = kr / a;
    put(w, "circular2", std::sqrt(q));
}

// The hidden field circulurfield decides which formula applies, not the buttons in view. With an
// empty mode the user gets a message and the result stays as it was.
void circularCalculate(kit::Window* w) {
    const double r = num(w, "circular1"), x = num(w, "circular2");
    const QString mode = kit::text(w, "circulurfield");
    if (mode.isEmpty()) {
        kit::message(QStringLiteral("You must select an option"), w);
        return;
    }
    // Speed mode, a = v² / r: a speed of 10 and a radius of 20 give 100 / 20 = 5. The "0" of the
    // menu's first row matches neither branch, so the result field keeps its text.
    if (mode == QLatin1String("1")) {
        const double xx = x * x;
        put(w, "circulardisplay", xx / r);
    } else if (mode == QLatin1String("2")) {
        // Period mode, a = 4π²·r / T²: r = 4 and T = 2 give 157.9136704 / 4 = 39.4784176.
        const double kr = kFourPiSquared * r;
        const double xx = x * x;
        put(w, "circulardisplay", kr / xx);
    }
}

// The mode menu: row 0 "Select", 1 speed, 2 period, kept as text in `circulurfield`.
void circularModeChanged(kit::Window* w) {
    // Stores the row number as text, then sets the unit label and shows the matching pair of
    // buttons. Row 0 is stored too, but leaves label and buttons as the last mode set them.
    auto* menu = kit::find<QComboBox>(w, "PopupMenu33");
    kit::setText(w, "circulurfield", QString::number(menu->currentIndex()));
    const QString mode = kit::text(w, "circulurfield");
    // Looks the button up on every call and uses it unchecked, so the names below have to match
    // those in form().
    auto showButton = [w](const char* name, bool on) {
        kit::find<QAbstractButton>(w, QString::fromLatin1(name))->setVisible(on);
    };
    // Both pairs of buttons occupy the same places, so one pair must be hidden whenever the other
    // is shown. The number in circular2 is neither cleared nor converted: a 10 typed as seconds is
    // read as 10 m/s after the switch.
    if (mode == QLatin1String("1")) {
        kit::setText(w, "StaticText315", QStringLiteral("m/s"));
        showButton("RadioButton132", true);
        showButton("RadioButton131", true);
        showButton("RadioButton129", false);
        showButton("RadioButton128", false);
    } else if (mode == QLatin1String("2")) {
        kit::setText(w, "StaticText315", QStringLiteral("s"));
        showButton("RadioButton132", false);
        showButton("RadioButton131", false);
        showButton("RadioButton129", true);
        showButton("RadioButton128", true);
    }
}

// ---- the formula panel ("?" buttons) -------------------------------------------------

QString n1(double v) {
    // The numbers in this page's numerical forms all go through this one mask, so it alone sets
    // how the panel writes them.
    return kit::format(v, QStringLiteral("-0.0"));
}

const QString kSq = QStringLiteral("\u00B2");
const QString kCR = QStringLiteral("\r");

// Indexed by formula number less one: entry 0 belongs to formula 1 and entry 6 to formula 7.
// Inserting or reordering a text would put descriptions under the wrong formulas, since the
// callers use fixed indexes.
const QString kDescription[7] = {
    QStringLiteral(
        "One of the most important kinematic formulas. This powerful formula finds the change in "
        "distance when the initial velocity, acceleration and time is known. This can be applied "
        "to a racing car, an object in freewall (set a = -9.81 m/s\u00B2) and so forth."),
    QStringLiteral("This equation is used to find the change in time between two velocity points "
                   "(final and and an initial velocity) with a known acceleration."),
    QStringLiteral("This formula is the first derivative of the change in distance equation with "
                   "respect to time. With a known initial velocity and acceleration, this function "
                   "can find the instantaneous velocity at that given point in time."),
    QStringLiteral("Derived from the energy equations, the absence of a time variable makes this "
                   "equation ideal for situations when only the initial velocity, acceleration and "
                   "distance are known."),
    QStringLiteral("Used to find the simple velocity when a given time interval and distance "
                   "interval are known."),
    QStringLiteral("Used to find the acceleration between two velocity points (final and an "
                   "initial velocity) and when a given time interval is known."),
    QStringLiteral("Even though the velocity is constant, an object in circular motion experiences "
                   "acceleration directed toward the center."),
};

}  // namespace

// Works the distance out afresh from the three inputs and does not read static2. With 15, 5 and 2
// in the fields it shows 100 even before Calculate has been pressed.
QString distanceNumerical(kit::Window* w) {
    const double vi = num(w, "Field5"), t = num(w, "Field6"), a = num(w, "Field7");
    const double p = vi * t;
    const double q = a * t;
    const double r = q * t;
    const double s = r / 2.0;
    const double d = p + s;
    return n1(d) + " m" + " = " + " (" + n1(vi) + " m/s)(" + n1(t) + " s" + "))" + kCR + ".5(" +
           n1(a) + " m/s" + kSq + ")(" + n1(t) + " s)" + kSq;
}

namespace {

// Formats nothing itself, because distanceNumerical stands outside the unnamed namespace and can
// be used elsewhere for the same text.
void showDistance(kit::Window* w) {
    showFormula(w, distanceNumerical(w), "kdistance2", "Finding Change in Distance",
                kDescription[0], 1);
}

// Shows the time as it stands in static7. Unlike distanceNumerical it does not recompute, so the
// panel follows edited inputs only after a new Calculate.
void showTime(kit::Window* w) {
    const double vi = num(w, "field30"), vf = num(w, "field31"), a = num(w, "field32"),
                 t = num(w, "static7");
    const QString form = n1(t) + " s" + " = " + " ((" + n1(vf) + " m/s) - " + n1(vi) + " m/s" +
                         "))" + kCR + "/ (" + n1(a) + " m/s" + kSq + ")";
    showFormula(w, form, "kfindingtime1", "Finding Change in Time", kDescription[1], 2);
}

// Recomputes the final velocity and leaves static3 unread. This matters with Auto-Input, when
// static3 may hold a velocity that came from Finding Velocity and does not fit the inputs shown
// here.
void showInstant(kit::Window* w) {
    const double vi = num(w, "field10"), t = num(w, "field11"), a = num(w, "field12");
    const double p = t * a;
    const double vf = vi + p;
    const QString form = n1(vf) + " m/s" + " = " + " " + n1(vi) + " m/s + (" + n1(a) + " m/s" +
                         kSq + ")(" + n1(t) + " s)";
    showFormula(w, form, "kinstanteousvelocity1", "Instantaneous Velocity", kDescription[2], 3);
}

// Reads static4 as it stands. After an Auto-Input copy from Instantaneous Velocity, the result
// shown can therefore belong to that group's inputs and not to vi, d and a.
void showVelocity(kit::Window* w) {
    const double vi = num(w, "field15"), d = num(w, "field16"), a = num(w, "field17"),
                 vf = num(w, "static4");
    const QString form = n1(vf) + " m/s" + " = " + "Sqrt((" + n1(vi) + " m/s)" + kCR + " + 2(" +
                         n1(a) + " m/s" + kSq + ")(" + n1(d) + " m))";
    showFormula(w, form, "kfinalvelocity21", "Finding Velocity", kDescription[3], 4);
}

// Uses the stored result as well, so a velocity typed for a solve-for button is shown as it was
// entered.
void showAverage(kit::Window* w) {
    const double d = num(w, "field20"), t = num(w, "field21"), v = num(w, "static5");
    const QString form = n1(v) + " m/s" + " = " + n1(d) + " m / " + n1(t) + " s";
    showFormula(w, form, "ksimplevelocity1", "Finding Average Velocity", kDescription[4], 5);
}

// The acceleration comes from static6, while the velocities and the time are read from the inputs
// at the moment of the click.
void showAccel(kit::Window* w) {
    const double vi = num(w, "field25"), vf = num(w, "field26"), t = num(w, "field27"),
                 a = num(w, "static6");
    const QString form = n1(a) + " m/s" + kSq + " = " + " ((" + n1(vf) + " m/s) -" + n1(vi) +
                         " m/s" + "))" + kCR + "/ (" + n1(t) + " s)";
    showFormula(w, form, "kfindingacceleration1", "Finding Acceleration", kDescription[5], 6);
}

// With no mode chosen there is no formula to show: after the message the panel
// shows Centripetal's name and description over an empty picture and numerical
// form, never another formula's.
void showCircular(kit::Window* w) {
    const double r = num(w, "circular1"), x = num(w, "circular2"), a = num(w, "circulardisplay");
    const QString mode = kit::text(w, "circulurfield");
    const QString name = QStringLiteral("Centripetal Acceleration");
    // The mode picks the picture, the unit after x and the layout of the form. The name, the
    // description and the formula number 7 stay the same in all three branches.
    if (mode == QLatin1String("1")) {
        showFormula(w,
                    n1(a) + " m/s" + kSq + " = " + " (" + n1(x) + " m/s)" + kSq + kCR + "/ (" +
                        n1(r) + " m)",
                    QStringLiteral("kcircularacceleration1"), name, kDescription[6], 7);
    } else if (mode == QLatin1String("2")) {
        showFormula(w,
                    n1(a) + " m/s" + kSq + " = " + " 4(Pi" + kSq + ")(" + n1(r) + " m)" + kCR +
                        "/ (" + n1(x) + " s2)",
                    QStringLiteral("kcircularacceleration21"), name, kDescription[6], 7);
    } else {
        // The message appears only while the mode field is empty. After the menu's "Select" row
        // has been picked the field holds "0", and the bare panel is shown without a message.
        if (mode.isEmpty())
            kit::message(QStringLiteral("You must select an option"), w);
        showFormula(w, QString(), QString(), name, kDescription[6], 7);
    }
}

}  // namespace

// Opens the file-local table to other code as a copy, so callers can change what they get without
// affecting the page.
std::vector<kit::Ctl> kinematicsForm() {
    return form();
}

// The widgets are built first because everything after looks them up by name. The menu then gets
// its rows, and the handlers come last.
void buildKinematicsPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table.data(), table.size()));
    focusByGroups(w, table);

    // The mode menu's Open handler: its other rows, before Change is bound.
    auto* menu = kit::find<QComboBox>(w, "PopupMenu33");
    // The row order is the mode number: "Select" is row 0, so this becomes row 1 and the next line
    // row 2. The handlers compare against the texts "1" and "2", so swapping these lines would
    // swap the two formulas.
    menu->addItem(QStringLiteral("Via Radius and Speed"));
    menu->addItem(QStringLiteral("Via Radius and Period"));

    // Wraps a handler for a solve-for button. The window and the function pointer are copied into
    // the inner lambda, because this wrapper no longer exists when the button is pressed.
    auto solve = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onSolve(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };
    auto action = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onAction(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };

    // The button numbers do not follow the layout: RadioButton16 is Time and stands above
    // RadioButton15, Accel. Check the caption in form() before changing a pair; the next three
    // groups number their second and third buttons the same way.
    solve("RadioButton14", distanceVi);
    solve("RadioButton15", distanceAccel);
    solve("RadioButton16", distanceTime);
    action("PushButton2", distanceCalculate);
    action("PushButton3", showDistance);

    solve("RadioButton28", timeVi);
    solve("RadioButton30", timeVf);
    solve("RadioButton29", timeAccel);
    action("PushButton4", timeCalculate);
    action("PushButton5", showTime);

    solve("RadioButton17", instantVi);
    solve("RadioButton19", instantTime);
    solve("RadioButton18", instantAccel);
    action("PushButton6", instantCalculate);
    action("PushButton7", showInstant);

    solve("RadioButton20", velocityVi);
    solve("RadioButton22", velocityDist);
    solve("RadioButton21", velocityAccel);
    action("PushButton8", velocityCalculate);
    action("PushButton9", showVelocity);

    // This group has two inputs and so two solve-for buttons; its velocity comes from Calculate.
    solve("RadioButton23", averageDist);
    solve("RadioButton24", averageTime);
    action("PushButton14", averageCalculate);
    action("PushButton15", showAverage);

    solve("RadioButton25", accelVi);
    solve("RadioButton27", accelVf);
    solve("RadioButton26", accelTime);
    action("PushButton12", accelCalculate);
    action("PushButton13", showAccel);

    // Both pairs are connected once, here, and circularModeChanged only shows or hides them. The
    // two radius buttons write the same field circular1, each with the formula of its own mode.
    solve("RadioButton132", circularRadiusBySpeed);
    solve("RadioButton131", circularSpeed);
    solve("RadioButton129", circularRadiusByPeriod);
    solve("RadioButton128", circularPeriod);
    action("PushButton10", circularCalculate);
    action("PushButton11", showCircular);
    kit::onChange(w, "PopupMenu33", [w] { circularModeChanged(w); });
    // Picking the row already shown does not change the index; run the handler
    // then too, so a mode field emptied by the clear-all command is set again.
    QObject::connect(menu, &QComboBox::activated, menu, [w](int row) {
        // After a real change the change handler has already stored this row, the texts match, and
        // the work is not done twice. They differ when the mode field was emptied while the menu
        // kept its row, and then the mode is stored again.
        if (kit::text(w, "circulurfield") != QString::number(row))
            circularModeChanged(w);
    });

    // The "m/s" label of Finding Distance's first row shows a picture and is not
    // tracked further.
    kit::onMouseDown(w, "StaticText10", [w](QPoint) {
        // Canvas1 is not in this page's table, so it is looked up at the click and not while the
        // page is being built. It has to exist in the window by then, because the result is used
        // unchecked.
        kit::find<kit::Canvas>(w, "Canvas1")->setBackdrop(QStringLiteral("happymac"));
        return false;
    });
}

}  // namespace sets::one
