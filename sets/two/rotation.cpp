// Set Two's rotation page: the form of its eight formula groups and their handlers.

#include "sets/two/rotation.h"

#include <QAbstractButton>
#include <QColor>
#include <QVariant>

#include <cmath>
#include <functional>
#include <vector>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/options.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/handlers.h"
#include "sets/pages.h"

namespace sets::two {

namespace {

// Builds the rotation page and binds its eight groups, each one equation solved for different
// unknowns. The control table supplies names, and the bind functions use those names to read
// inputs and write results, so the fields are the shared state. Calculate fills a group's result
// field, and the solve-for buttons read that result back to find one of the inputs. Three groups
// also hand their result to matching fields of other groups through autoInput. The controls must
// be built before the handlers are bound.
const FormPage kPage(8);

// The form. Controls are created in keyboard focus order: fields group by group,
// then the buttons in the order of the original layout, the Power group's fields
// and buttons last. Group boxes and labels take no focus and come first, so the
// empty labels that overlap a field or a button stay behind it.
std::vector<kit::Ctl> form() {
    // These unit texts and tips are shared by several groups, so an edit to one of them shows in
    // every control that uses it.
    const QString rads = QStringLiteral("rads");
    const QString radsPerS = QStringLiteral("rads/s");
    const QString radsPerS2 = QStringLiteral("rads/s²");
    const QString seconds = QStringLiteral("s");
    const QString accelerationTip = QStringLiteral("Acceleration in meters per second-squared");
    const QString finalTip = QStringLiteral("Final Velocity in meters per second");
    const QString initialTip = QStringLiteral("Initial Velocity in meters per second");
    const QString timeTip = QStringLiteral("Time in seconds");
    // Used for the K: and P: labels alone, whose boxes are wider than their text; right alignment
    // keeps the letter next to the result field.
    const int right = Qt::AlignRight | Qt::AlignVCenter;

    // The names in this table are repeated in the bind functions, in the autoInput lists and in
    // rotationFields. A rename has to be made in all of them, as nothing checks the strings at
    // compile time.
    return {
        kPage.box("GroupBox6", 112, 50, 200, 192, "Change in Theta"),
        kPage.box("GroupBox15", 322, 50, 200, 192, "Finding Time"),
        kPage.box("GroupBox7", 532, 50, 200, 192, "Instantaneous Angular Velocity"),
        kPage.box("GroupBox8", 742, 50, 200, 192, "Finding Angular Velocity"),
        kPage.box("GroupBox16", 111, 254, 200, 200, "Average Angular Velocity"),
        kPage.box("GroupBox14", 321, 254, 200, 200, "Angular Acceleration"),
        kPage.box("GroupBox49", 531, 254, 200, 200, "Rotational Kinetic Energy"),
        kPage.box("GroupBox24", 744, 254, 200, 200, "Power"),

        kPage.label("StaticText44", 272, 81, 40, 20, radsPerS),
        kPage.label("StaticText67", 272, 109, 40, 20, seconds),
        kPage.label("StaticText70", 272, 140, 40, 20, radsPerS2, {}, 10),
        kPage.label("StaticText39", 153, 171, 12, 19, "θ:", "Distance in meters"),
        kPage.label("StaticText69", 272, 169, 40, 20, rads),

        kPage.label("StaticText160", 484, 83, 40, 20, radsPerS),
        kPage.label("StaticText161", 484, 112, 40, 20, radsPerS),
        kPage.label("StaticText162", 484, 141, 40, 20, radsPerS2, {}, 10),
        kPage.label("StaticText159", 363, 171, 22, 19, "t:", "Change of Time in seconds"),
        kPage.label("StaticText163", 484, 171, 40, 20, seconds),

        kPage.label("StaticText78", 694, 83, 40, 20, radsPerS),
        kPage.label("StaticText82", 694, 112, 40, 20, seconds),
        kPage.label("StaticText111", 694, 141, 40, 20, radsPerS2, {}, 10),
        kPage.label("ghkhjk", 571, 171, 24, 20, "Vf:", finalTip),
        kPage.label("StaticText110", 694, 171, 40, 20, "rad/s"),

        kPage.label("StaticText112", 903, 83, 40, 20, radsPerS),
        kPage.label("StaticText113", 903, 112, 40, 20, rads),
        kPage.label("StaticText116", 903, 141, 40, 20, radsPerS2, {}, 10),
        kPage.label("StaticText117", 781, 173, 24, 20, "ωf:", finalTip),
        kPage.label("StaticText114", 903, 171, 40, 20, radsPerS),

        kPage.label("StaticText164", 272, 286, 40, 20, rads),
        kPage.label("StaticText119", 272, 317, 40, 20, seconds),
        kPage.label("StaticText118", 145, 385, 25, 22, "ω:", "Velocity in meters per second"),
        kPage.label("StaticText120", 272, 385, 40, 20, radsPerS),

        kPage.label("StaticText122", 480, 286, 40, 20, radsPerS),
        kPage.label("StaticText135", 480, 317, 40, 20, radsPerS),
        kPage.label("StaticText158", 484, 354, 40, 20, seconds),
        kPage.label("StaticText121", 358, 385, 21, 22, "A:", accelerationTip),
        kPage.label("StaticText157", 480, 385, 40, 20, radsPerS2),

        kPage.label("StaticText312", 695, 287, 34, 22, "kg-m²"),
        kPage.label("StaticText315", 693, 317, 39, 22, radsPerS),
        kPage.label("StaticText309", 536, 385, 46, 20, "K:", accelerationTip).aligned(right),
        kPage.label("StaticText165", 697, 386, 37, 20, "J"),

        kPage.label("StaticText168", 908, 286, 20, 21, "Nm"),
        kPage.label("StaticText167", 908, 317, 35, 21, radsPerS),
        kPage.label("StaticText166", 764, 385, 34, 20, "P:", accelerationTip).aligned(right),
        kPage.label("StaticText169", 910, 385, 18, 21, "W"),

        kPage.label("StaticText170", 285, 307, 100, 20, {}, {}, 12),
        kPage.label("StaticText189", 370, 297, 100, 20, {}),

        kPage.input("Field5", 183, 83),
        kPage.input("Field6", 183, 112),
        kPage.input("Field7", 183, 141),
        kPage.result("static2", 183, 171),
        kPage.input("field30", 397, 83),
        kPage.input("field31", 397, 112),
        kPage.input("field32", 397, 141),
        kPage.result("static7", 397, 171),
        kPage.input("field10", 607, 83),
        kPage.input("field11", 607, 112),
        kPage.input("field12", 607, 141),
        kPage.result("static3", 607, 171),
        kPage.input("field15", 817, 83),
        kPage.input("field16", 817, 112),
        kPage.input("field17", 817, 141),
        kPage.result("static4", 817, 171),
        kPage.input("field20", 184, 286),
        kPage.input("field21", 184, 317),
        kPage.result("static5", 184, 385),
        kPage.input("field25", 397, 286),
        kPage.input("field26", 397, 319),
        kPage.input("field27", 397, 352),
        kPage.result("static6", 397, 385),
        kPage.input("rotateenergy1", 607, 286),
        kPage.input("rotateenergy2", 607, 317),
        kPage.result("rotateenergy3", 607, 385),

        kPage.solveFor("RadioButton22", 133, 83, 40, 20, "ω:", initialTip),
        kPage.solveFor("RadioButton35", 133, 141, 40, 20,
                       "A:", "Acceleration per meters per second-squared"),
        kPage.solveFor("RadioButton41", 133, 112, 40, 20, "t:", timeTip),
        kPage.solveFor("RadioButton42", 551, 83, 40, 20, "ωi:", initialTip),
        kPage.solveFor("RadioButton43", 551, 141, 40, 20, "A:", accelerationTip),
        kPage.solveFor("RadioButton44", 551, 112, 40, 20, "t:", timeTip),
        kPage.solveFor("RadioButton74", 133, 286, 35, 20, "θ:", "Distance in meters"),
        kPage.solveFor("RadioButton75", 133, 317, 35, 20, "t:", timeTip),
        kPage.solveFor("RadioButton76", 343, 286, 45, 20, "ωi:", initialTip),
        kPage.solveFor("RadioButton77", 343, 349, 45, 20, "t:", "Change in Time in seconds"),
        kPage.solveFor("RadioButton78", 343, 317, 45, 20, "ωf:", finalTip),
        kPage.solveFor("RadioButton79", 343, 84, 40, 20, "ωi:", initialTip),
        kPage.solveFor("RadioButton80", 343, 142, 40, 20, "A:", accelerationTip),
        kPage.solveFor("RadioButton84", 343, 113, 40, 20, "ωf:", finalTip),
        kPage.solveFor("RadioButton131", 551, 317, 40, 22, "w:", "Velocity in meters per second"),
        kPage.solveFor("RadioButton132", 551, 287, 40, 22, "I:", "Radius of circle"),
        kPage.calculate("PushButton3", 187, 206),
        kPage.show("formulapush1", 273, 206),
        kPage.calculate("PushButton7", 398, 206),
        kPage.show("formulapush2", 484, 206),
        kPage.calculate("PushButton11", 607, 208),
        kPage.show("formulapush3", 693, 208),
        kPage.calculate("PushButton13", 818, 207),
        kPage.show("formulapush4", 904, 207),
        kPage.calculate("PushButton15", 608, 421),
        kPage.show("formulapush7", 694, 421),
        kPage.calculate("PushButton17", 397, 422),
        kPage.show("formulapush6", 484, 422),
        kPage.calculate("PushButton19", 187, 421),
        kPage.show("formulapush5", 273, 421),
        kPage.solveFor("RadioButton45", 761, 85, 40, 20, "ωi:", initialTip),
        kPage.solveFor("RadioButton46", 761, 143, 40, 20, "A:", accelerationTip),
        kPage.solveFor("RadioButton47", 761, 114, 40, 20, "θ:", timeTip),
        kPage.input("rotatepower1", 820, 286),
        kPage.input("rotatepower2", 820, 317),
        kPage.result("rotatepower3", 820, 385),
        kPage.solveFor("RadioButton99", 761, 317, 55, 22, "w:", "Velocity in meters per second"),
        kPage.solveFor("RadioButton100", 761, 287, 55, 22, "Tor:", "Radius of circle"),
        kPage.calculate("PushButton21", 821, 421),
        kPage.show("formulapush8", 907, 421),
        // A hidden working field.
        kit::field("circulurfield", 540, 422, 23, 21).hidden().in(kPage.page()),
    };
}

// The handlers (sets::Handlers) read the page's fields afresh at every press and check
// nothing: a zero divisor or a negative root gives INF, -INF or NAN(000), written like
// any value.

// A number of a formula's numerical form.
QString n(double v) {
    // Formats numbers for the formula windows alone. Results written to fields go through
    // Handlers::out, so the equation and the field may show different digits of the same value.
    return kit::format(v, QStringLiteral("-0.0"));
}

// Breaks a numerical form into two lines; the shorter equations of the last groups do without it.
const QString kCR = QStringLiteral("\r");

void bindChangeInTheta(const Handlers& h) {
    // θ = ωi·t + ½·α·t²
    h.solve("RadioButton22", [h] {
        // Takes the accelerated part off the angle and divides the rest by the time. With theta =
        // 32, a = 3 and t = 4 that is (32 − 24) / 4 = 2 rads/s. At t = 0 the division has no
        // finite answer.
        const double t = h.in("Field6"), a = h.in("Field7"), theta = h.in("static2");
        h.out("Field5", (theta - ((a / 2.0) * t) * t) / t);
    });
    // Rewrites the law as ½·a·t² + wi·t − theta = 0 and solves the quadratic, since the time
    // appears both squared and plain.
    h.solve("RadioButton41", [h] {
        const double wi = h.in("Field5"), a = h.in("Field7"), theta = h.in("static2");
        // The earliest time at which the body has turned through theta.
        const double qa = 0.5 * a, qb = wi, qc = -1.0 * theta;
        // The root is NAN when the body turns back before reaching theta. With wi = 2 and a = −2
        // it gets no further than 1 rad, so theta = 5 gives 4 − 20 = −16 under the root.
        const double r = std::sqrt(qb * qb - (4.0 * qa) * qc);
        // For wi = 2, a = 3 and theta = 32 the root is 14, and the candidates are 12 / 3 = 4 and
        // −16 / 3, about −5.33; the usable time is 4. With a = 0 both quotients divide by zero and
        // neither holds theta / wi, so a, wi and theta are passed along with them.
        h.out("Field6", earliestTime((-1.0 * qb + r) / (2.0 * qa), (-1.0 * qb - r) / (2.0 * qa), a,
                                     wi, theta));
    });
    // Removes the part turned at constant speed and divides by half the squared time: (32 − 2 · 4)
    // / (16 / 2) = 3.
    h.solve("RadioButton35", [h] {
        const double wi = h.in("Field5"), t = h.in("Field6"), theta = h.in("static2");
        h.out("Field7", (theta - wi * t) / ((t * t) / 2.0));
    });
    // Shared by Calculate and the formula window so that both use the same arithmetic. It reads
    // the fields when called, not when bound: 2 · 4 + (3 · 4 · 4) / 2 = 32.
    auto theta = [h] {
        const double wi = h.in("Field5"), t = h.in("Field6"), a = h.in("Field7");
        return wi * t + ((a * t) * t) / 2.0;
    };
    // Writes the angle to static2, from which the three solve-for handlers above read it. The
    // value is not passed on to other groups.
    h.action("PushButton3", [h, theta] { h.out("static2", theta()); });
    // Recomputes theta instead of reading static2, so the equation balances with the inputs on
    // display even when Calculate has not been pressed since an edit.
    h.action("formulapush1", [h, theta] {
        const double wi = h.in("Field5"), t = h.in("Field6"), a = h.in("Field7");
        h.show(1, "rotateacceleration", "Change in Theta",
               "This is the analog to the finding distance equation of Kinematics. Theta in "
               "radians replaces distance in meters, acceleration is in radians/meter squared "
               "and velocity is replaced by radians/second",
               n(theta()) + " rads" + " = " + " (" + n(wi) + " rads/s)(" + n(t) + " s) +" + kCR +
                   ".5(" + n(a) + " rads/s²)(" + n(t) + " s)²");
    });
}

// Treats the time as the result and both velocities and the acceleration as inputs. The steps
// below can be followed with wi = 2, wf = 14, a = 3 and t = 4.
void bindFindingTime(const Handlers& h) {
    // t = (ωf − ωi) / α
    h.solve("RadioButton79", [h] {
        // Goes back from the final velocity by the gain a·t: 12 · (−1) + 14 = 2.
        const double wf = h.in("field31"), a = h.in("field32"), t = h.in("static7");
        h.out("field30", (a * t) * (-1.0) + wf);
    });
    // Adds the gain to the starting velocity, 3 · 4 + 2 = 14, taking the time from the result
    // field static7.
    h.solve("RadioButton84", [h] {
        const double wi = h.in("field30"), a = h.in("field32"), t = h.in("static7");
        h.out("field31", a * t + wi);
    });
    // Spreads the change in velocity over the time: (14 − 2) / 4 = 3. A zero time divides by zero.
    h.solve("RadioButton80", [h] {
        const double wi = h.in("field30"), wf = h.in("field31"), t = h.in("static7");
        h.out("field32", (wf - wi) / t);
    });
    // Gives (14 − 2) / 3 = 4. A negative time is possible and is written as it is: it means the
    // acceleration points away from the final velocity asked for.
    h.action("PushButton7", [h] {
        const double wi = h.in("field30"), wf = h.in("field31"), a = h.in("field32");
        const double t = (wf - wi) / a;
        h.out("static7", t);
        // The targets are the time inputs of the Change in Theta, Instantaneous, Average Velocity
        // and Angular Acceleration groups. The computed t is passed on directly, not read back
        // from static7, so it does not depend on how that field was rounded.
        h.autoInput(t, {"Field6", "field11", "field21", "field27"});
    });
    // Takes the time from static7, in contrast to the Change in Theta window, which recomputes its
    // result. After an edit the old time is shown until Calculate is pressed.
    h.action("formulapush2", [h] {
        const double wi = h.in("field30"), wf = h.in("field31"), a = h.in("field32");
        const double t = h.in("static7");
        h.show(2, "rotatefindingtime", "Finding Time",
               "This equation is the analog to the finding time of Kinematics. Like its "
               "counterpart the form is similiar with the exception that velocity is replaced "
               "by radians/second and acceleration is now measured in radians/second squared.",
               n(t) + " s" + " = " + " ((" + n(wf) + " rads/s) - " + n(wi) + " rads/s)" + kCR +
                   "/ (" + n(a) + " rads/s²)");
    });
}

// The same linear relation as in Finding Time, with the final velocity as the result. Because the
// fields are separate, values typed in one group do not affect the other except through autoInput.
void bindInstantaneous(const Handlers& h) {
    // ωf = ωi + α·t
    h.solve("RadioButton42", [h] {
        // Subtracts the velocity gained: with wf = 14, t = 4 and a = 3, the start was 14 − 12 = 2.
        const double t = h.in("field11"), a = h.in("field12"), wf = h.in("static3");
        h.out("field10", wf - t * a);
    });
    // Divides the change in velocity by the acceleration: (14 − 2) / 3 = 4. With a = 0 the result
    // is INF or −INF, or NAN if the two velocities are equal.
    h.solve("RadioButton44", [h] {
        const double wi = h.in("field10"), a = h.in("field12"), wf = h.in("static3");
        h.out("field11", (wf - wi) / a);
    });
    // Divides the same change by the time instead: (14 − 2) / 4 = 3.
    h.solve("RadioButton43", [h] {
        const double wi = h.in("field10"), t = h.in("field11"), wf = h.in("static3");
        h.out("field12", (wf - wi) / t);
    });
    // Holds the forward formula once for Calculate and the formula window: 2 + 4 · 3 = 14.
    auto finalVelocity = [h] {
        const double wi = h.in("field10"), t = h.in("field11"), a = h.in("field12");
        return wi + t * a;
    };
    // Computes the velocity once and keeps it, so the result field and the fields of the other
    // groups start from the same unrounded number.
    h.action("PushButton11", [h, finalVelocity] {
        const double wf = finalVelocity();
        h.out("static3", wf);
        // These are the final velocities of Finding Angular Velocity, Angular Acceleration and
        // Finding Time. static4 is a result field in its own group, where the solve-for handlers
        // read it as an input.
        h.autoInput(wf, {"static4", "field26", "field31"});
    });
    // Recomputes the velocity from the inputs, so static3 plays no part and may be empty.
    h.action("formulapush3", [h, finalVelocity] {
        const double wi = h.in("field10"), t = h.in("field11"), a = h.in("field12");
        h.show(3, "rotateinstantaneous", "Instantaneous Angular Velocity",
               "This is the analog to instantaneous velocity for rotation, the equation follows "
               "a similiar form but velocity is now measured in radians/second and acceleration "
               "in radians/second squared.",
               n(finalVelocity()) + " rads/s" + " = " + " " + n(wi) + " rads/s + (" + n(a) +
                   " rads/s²" + ")(" + n(t) + " s)");
    });
}

// This relation leaves out the time, so the direction of motion is lost in the squares. The steps
// below use wi = 3, theta = 4, a = 2 and wf = 5, where 25 = 9 + 16.
void bindFindingVelocity(const Handlers& h) {
    // ωf = √(ωi² + 2·α·θ); each solve-for button gives the positive root or the
    // closed form of its own variable.
    h.solve("RadioButton45", [h] {
        // Gives √(25 − 16) = 3. A start of −3 fits the equation equally well, but the positive
        // root is the one written. If 2·a·theta exceeds wf², as with wf = 3 here, the root is NAN.
        const double theta = h.in("field16"), a = h.in("field17"), wf = h.in("static4");
        h.out("field15", std::sqrt(wf * wf - (theta * a) * 2.0));
    });
    // Needs no root, so the signs of both velocities drop out: (25 − 9) / (2 · 2) = 4. Zero
    // acceleration leaves a zero divisor.
    h.solve("RadioButton47", [h] {
        const double wi = h.in("field15"), a = h.in("field17"), wf = h.in("static4");
        h.out("field16", (wf * wf - wi * wi) / (a * 2.0));
    });
    // Mirrors the angle's formula with theta in the divisor: (25 − 9) / (4 · 2) = 2.
    h.solve("RadioButton46", [h] {
        const double wi = h.in("field15"), theta = h.in("field16"), wf = h.in("static4");
        h.out("field17", (wf * wf - wi * wi) / (theta * 2.0));
    });
    // Gives √(9 + 16) = 5. With a = −2 the body stops after 2.25 rads, so theta = 4 puts 9 − 16
    // under the root and the result is NAN.
    h.action("PushButton13", [h] {
        const double wi = h.in("field15"), theta = h.in("field16"), a = h.in("field17");
        const double wf = std::sqrt(wi * wi + (theta * a) * 2.0);
        h.out("static4", wf);
        // Matches the list in the Instantaneous group with static3 in place of static4: each of
        // the two groups passes its velocity to the other and to the same two inputs.
        h.autoInput(wf, {"static3", "field26", "field31"});
    });
    // Reads the final velocity from static4 instead of taking the root again, so the window shows
    // the rounded result, or a value typed or passed in from another group.
    h.action("formulapush4", [h] {
        const double wi = h.in("field15"), theta = h.in("field16"), a = h.in("field17");
        const double wf = h.in("static4");
        h.show(4, "rotatefindingvelocity", "Finding Angular Velocity",
               "This is perfect for rotation problems that do no involve time, all you need to "
               "have is initial angular velocity in radians/second, theta in radians and the "
               "angular velocity in radians/second squared to calculate the final angular "
               "velocity.",
               n(wf) + " rads/s" + " = " + "Sqrt((" + n(wi) + " rads/s)²" + kCR + " + 2(" + n(a) +
                   " rads/s²" + ")(" + n(theta) + " rads))");
    });
}

// Three quantities in one ratio. With theta = 12 and t = 4 the average velocity is 3, which the
// solve-for handlers turn round.
void bindAverageVelocity(const Handlers& h) {
    // ω = θ / t
    h.solve("RadioButton74", [h] {
        // Multiplies the velocity from the result field by the time, 3 · 4 = 12; no division is
        // involved, so a zero time simply gives 0.
        const double t = h.in("field21"), w = h.in("static5");
        h.out("field20", w * t);
    });
    // Divides the angle by the velocity, 12 / 3 = 4; a body with zero average velocity leaves a
    // zero divisor.
    h.solve("RadioButton75", [h] {
        const double theta = h.in("field20"), w = h.in("static5");
        h.out("field21", theta / w);
    });
    // The result stays in this group: an average velocity is not in general the final velocity the
    // other groups work with, and it is not handed to autoInput.
    h.action("PushButton19", [h] {
        const double theta = h.in("field20"), t = h.in("field21");
        h.out("static5", theta / t);
    });
    // All three numbers come from the fields as they stand, so press Calculate after an edit to
    // have both sides agree.
    h.action("formulapush5", [h] {
        const double theta = h.in("field20"), t = h.in("field21"), w = h.in("static5");
        h.show(5, "rotateaveragevelocity", "Average Angular Velocity",
               "Used to find the average angular velocity in rads/s when a given time interval "
               "and change in theta is known",
               n(w) + " rads/s" + " = " + n(theta) + " rads / " + n(t) + " s");
    });
}

// Uses the relation of Finding Time once more, now with the acceleration as the result and the
// time as an input. Sample values: wi = 2, wf = 14, t = 4 and a = 3.
void bindAngularAcceleration(const Handlers& h) {
    // α = (ωf − ωi) / t
    h.solve("RadioButton76", [h] {
        // Reverses the gain in velocity before adding the final one: −12 + 14 = 2.
        const double wf = h.in("field26"), t = h.in("field27"), a = h.in("static6");
        h.out("field25", -1.0 * (a * t) + wf);
    });
    // Runs the motion forward from the initial velocity: 3 · 4 + 2 = 14.
    h.solve("RadioButton78", [h] {
        const double wi = h.in("field25"), t = h.in("field27"), a = h.in("static6");
        h.out("field26", a * t + wi);
    });
    // Takes the acceleration from static6 as divisor: (14 − 2) / 3 = 4. This is the counterpart of
    // PushButton7 in Finding Time, but the time is not passed to other groups here.
    h.solve("RadioButton77", [h] {
        const double wi = h.in("field25"), wf = h.in("field26"), a = h.in("static6");
        h.out("field27", (wf - wi) / a);
    });
    // Gives (14 − 2) / 4 = 3. Slowing down yields a negative acceleration, which the solve-for
    // handlers accept unchanged.
    h.action("PushButton17", [h] {
        const double wi = h.in("field25"), wf = h.in("field26"), t = h.in("field27");
        h.out("static6", (wf - wi) / t);
    });
    // Shows the acceleration held in static6, so rounding applied to that field also appears in
    // the equation.
    h.action("formulapush6", [h] {
        const double wi = h.in("field25"), wf = h.in("field26"), t = h.in("field27");
        const double a = h.in("static6");
        h.show(6, "rotateaverageacceleration", "Finding Acceleration",
               "Used to find the acceleration between two angular velocity points (final and an "
               "initial  angular velocity) and when a given time interval is known.",
               n(a) + " rads/s²" + " = " + " ((" + n(wf) + " rads/s) - " + n(wi) + " rads/s)" +
                   kCR + "/ (" + n(t) + " s)");
    });
}

// The velocity enters squared, so solving for it needs a root while solving for the moment of
// inertia needs just a division. The steps below use I = 4, ω = 3 and K = 18.
void bindKineticEnergy(const Handlers& h) {
    // K = ½·I·ω²
    h.solve("RadioButton132", [h] {
        // Builds ½·ω² in two steps and divides the energy by it: 1.5 · 3 = 4.5, and 18 / 4.5 = 4.
        // Zero velocity leaves the moment undetermined and the divisor zero.
        const double w = h.in("rotateenergy2"), k = h.in("rotateenergy3");
        const double half = 0.5 * w;
        const double b = half * w;
        h.out("rotateenergy1", k / b);
    });
    // Divides the energy by half the moment, 18 / 2 = 9, and takes the positive root, 3. Energy
    // and moment of opposite sign give NAN.
    h.solve("RadioButton131", [h] {
        const double i = h.in("rotateenergy1"), k = h.in("rotateenergy3");
        const double half = 0.5 * i;
        const double b = k / half;
        h.out("rotateenergy2", std::sqrt(b));
    });
    // Used by both Calculate and the formula window: half of 4 is 2, times 3 is 6, times 3 again
    // is 18. The sign of the velocity cancels, so −3 gives the same energy.
    auto energy = [h] {
        const double i = h.in("rotateenergy1"), w = h.in("rotateenergy2");
        const double half = 0.5 * i;
        const double b = half * w;
        return b * w;
    };
    h.action("PushButton15", [h, energy] { h.out("rotateenergy3", energy()); });
    // Calls energy for the left-hand side, so the equation does not depend on rotateenergy3 having
    // been filled.
    h.action("formulapush7", [h, energy] {
        const double i = h.in("rotateenergy1"), w = h.in("rotateenergy2");
        h.show(7, "rotateenergy", "Rotational Kinetic Energy",
               "An object in rotation has rotational kinetic energy expressed in Joules when the "
               "angular velocity in radians and the moment of inertia in Newton-meters is known",
               n(energy()) + " J" + " = 0.5(" + n(i) + " kg-m²)(" + n(w) + "² rads/s)");
    });
}

// Power is a plain product, so each unknown is one multiplication or division away. A torque of 5
// at 4 rads/s gives 20 W.
void bindPower(const Handlers& h) {
    // P = τ·ω
    h.solve("RadioButton100", [h] {
        // Divides the power by the angular velocity, 20 / 4 = 5, reading the power from the result
        // field.
        const double w = h.in("rotatepower2"), p = h.in("rotatepower3");
        h.out("rotatepower1", p / w);
    });
    // Divides the power by the torque instead, 20 / 5 = 4; zero torque leaves a zero divisor.
    h.solve("RadioButton99", [h] {
        const double tau = h.in("rotatepower1"), p = h.in("rotatepower3");
        h.out("rotatepower2", p / tau);
    });
    // Reads both factors at each call, so Calculate and the formula window each work on the
    // current fields.
    auto power = [h] { return h.in("rotatepower1") * h.in("rotatepower2"); };
    h.action("PushButton21", [h, power] { h.out("rotatepower3", power()); });
    h.action("formulapush8", [h, power] {
        const double tau = h.in("rotatepower1"), w = h.in("rotatepower2");
        h.show(8, "rotatepower", "Power",
               "The rotational analog of power is simply torque mulitplied to the angular "
               "velocity.",
               n(power()) + " W" + " = (" + n(tau) + " Nm)(" + n(w) + " rads/s)");
    });
}

}  // namespace

// Lists the input and result fields of all eight groups in the order the form creates them,
// leaving out the hidden circulurfield. It is kept by hand: a field added to the form has to be
// added here as well.
const QStringList& rotationFields() {
    static const QStringList fields{
        "Field5",        "Field6",       "Field7",       "static2",       "field30",
        "field31",       "field32",      "static7",      "field10",       "field11",
        "field12",       "static3",      "field15",      "field16",       "field17",
        "static4",       "field20",      "field21",      "static5",       "field25",
        "field26",       "field27",      "static6",      "rotateenergy1", "rotateenergy2",
        "rotateenergy3", "rotatepower1", "rotatepower2", "rotatepower3",
    };
    // The list is built at the first call and kept until the program ends, so callers may hold on
    // to the reference.
    return fields;
}

// Returns a new copy of the table that buildRotationPage uses, for callers that need the layout
// without a window.
std::vector<kit::Ctl> rotationForm() {
    return form();
}

// Dereferences the window at once, so it must exist. The controls come first and the bindings
// after them, because the handlers refer to buttons and fields by name.
void buildRotationPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table));

    // A local object is enough: the handlers and the shared formula lambdas capture it by value,
    // and no reference to it remains after the return.
    const Handlers h(w);
    bindChangeInTheta(h);
    bindFindingTime(h);
    bindInstantaneous(h);
    bindFindingVelocity(h);
    bindAverageVelocity(h);
    bindAngularAcceleration(h);
    bindKineticEnergy(h);
    bindPower(h);
}

}  // namespace sets::two
