// Set Two's rotation page: the form of its eight formula groups (and a few controls
// of other Set Two pages that are built with it), and the groups' handlers.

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
#include "sets/pages.h"

namespace sets::two {

namespace {

const QColor kInk(0x00, 0x00, 0x00);
const QColor kInputBack(0xff, 0xff, 0xff);
const QColor kResultBack(0xe5, 0xe5, 0xe5);
const QColor kLineInk(0x99, 0x99, 0x99);
const QString kResultTip = QStringLiteral("This is the formula's result field");

QString rotationPage() {
    return kit::page(QStringLiteral("PagePanel1"), 8);
}

// Text fields are 80 x 22, size 12, black on white; result fields are bold on grey
// and stay editable, since the solve-for buttons read them.
kit::Ctl inputField(const QString& name, int x, int y, int page = 8) {
    return kit::field(name, x, y, 80, 22)
        .size(12)
        .color(kInk)
        .background(kInputBack)
        .in(kit::page(QStringLiteral("PagePanel1"), page));
}
kit::Ctl resultField(const QString& name, int x, int y, int page = 8) {
    return inputField(name, x, y, page).background(kResultBack).boldFont().tip(kResultTip);
}
kit::Ctl unit(const QString& name, int x, int y, int w, int h, const QString& text, int size = 11) {
    return kit::label(name, x, y, w, h, text).size(size).color(kInk).in(rotationPage());
}
kit::Ctl caption(const QString& name, int x, int y, int w, int h, const QString& text,
                 const QString& tip) {
    return unit(name, x, y, w, h, text).tip(tip);
}
kit::Ctl solveFor(const QString& name, int x, int y, int w, int h, const QString& text,
                  const QString& tip) {
    return kit::radio(name, x, y, w, h, text).size(11).tip(tip).in(rotationPage());
}
kit::Ctl calculate(const QString& name, int x, int y) {
    return kit::button(name, x, y, 80, 20, QStringLiteral("Calculate"))
        .size(12)
        .tip(QStringLiteral("Click here to calculate the main formula"))
        .in(rotationPage());
}
kit::Ctl formulaButton(const QString& name, int x, int y) {
    return kit::button(name, x, y, 29, 20, QStringLiteral("?"))
        .size(12)
        .tip(QStringLiteral("Click here to see the formula"))
        .in(rotationPage());
}
kit::Ctl groupBox(const QString& name, int x, int y, int w, int h, const QString& text) {
    return kit::group(name, x, y, w, h, text).size(12).in(rotationPage());
}
// A line of one pixel from (x1, y1) to (x2, y2), horizontal or vertical.
kit::Ctl line(const QString& name, int x1, int y1, int x2, int y2, int page) {
    return kit::ctl(kit::Kind::Line, name, x1, y1, x2 - x1 + 1, y2 - y1 + 1)
        .color(kLineInk)
        .in(kit::page(QStringLiteral("PagePanel1"), page));
}

// The form. Controls are created in keyboard focus order: fields group by group,
// then the buttons in the order of the original layout, the Power group's fields
// and buttons last. Group boxes and labels take no focus and come first, so the
// empty labels that overlap a field or a button stay behind it.
std::vector<kit::Ctl> form() {
    const QString rads = QStringLiteral("rads");
    const QString radsPerS = QStringLiteral("rads/s");
    const QString radsPerS2 = QStringLiteral("rads/s²");
    const QString seconds = QStringLiteral("s");
    const QString accelerationTip = QStringLiteral("Acceleration in meters per second-squared");
    const QString finalTip = QStringLiteral("Final Velocity in meters per second");
    const QString initialTip = QStringLiteral("Initial Velocity in meters per second");
    const QString timeTip = QStringLiteral("Time in seconds");
    const int right = Qt::AlignRight | Qt::AlignVCenter;

    return {
        groupBox("GroupBox6", 112, 50, 200, 192, "Change in Theta"),
        groupBox("GroupBox15", 322, 50, 200, 192, "Finding Time"),
        groupBox("GroupBox7", 532, 50, 200, 192, "Instantaneous Angular Velocity"),
        groupBox("GroupBox8", 742, 50, 200, 192, "Finding Angular Velocity"),
        groupBox("GroupBox16", 111, 254, 200, 200, "Average Angular Velocity"),
        groupBox("GroupBox14", 321, 254, 200, 200, "Angular Acceleration"),
        groupBox("GroupBox49", 531, 254, 200, 200, "Rotational Kinetic Energy"),
        groupBox("GroupBox24", 744, 254, 200, 200, "Power"),

        unit("StaticText44", 272, 81, 40, 20, radsPerS),
        unit("StaticText67", 272, 109, 40, 20, seconds),
        unit("StaticText70", 272, 140, 40, 20, radsPerS2, 10),
        caption("StaticText39", 153, 171, 12, 19, "θ:", "Distance in meters"),
        unit("StaticText69", 272, 169, 40, 20, rads),

        unit("StaticText160", 484, 83, 40, 20, radsPerS),
        unit("StaticText161", 484, 112, 40, 20, radsPerS),
        unit("StaticText162", 484, 141, 40, 20, radsPerS2, 10),
        caption("StaticText159", 363, 171, 22, 19, "t:", "Change of Time in seconds"),
        unit("StaticText163", 484, 171, 40, 20, seconds),

        unit("StaticText78", 694, 83, 40, 20, radsPerS),
        unit("StaticText82", 694, 112, 40, 20, seconds),
        unit("StaticText111", 694, 141, 40, 20, radsPerS2, 10),
        caption("ghkhjk", 571, 171, 24, 20, "Vf:", finalTip),
        unit("StaticText110", 694, 171, 40, 20, "rad/s"),

        unit("StaticText112", 903, 83, 40, 20, radsPerS),
        unit("StaticText113", 903, 112, 40, 20, rads),
        unit("StaticText116", 903, 141, 40, 20, radsPerS2, 10),
        caption("StaticText117", 781, 173, 24, 20, "ωf:", finalTip),
        unit("StaticText114", 903, 171, 40, 20, radsPerS),

        unit("StaticText164", 272, 286, 40, 20, rads),
        unit("StaticText119", 272, 317, 40, 20, seconds),
        caption("StaticText118", 145, 385, 25, 22, "ω:", "Velocity in meters per second"),
        unit("StaticText120", 272, 385, 40, 20, radsPerS),

        unit("StaticText122", 480, 286, 40, 20, radsPerS),
        unit("StaticText135", 480, 317, 40, 20, radsPerS),
        unit("StaticText158", 484, 354, 40, 20, seconds),
        caption("StaticText121", 358, 385, 21, 22, "A:", accelerationTip),
        unit("StaticText157", 480, 385, 40, 20, radsPerS2),

        unit("StaticText312", 695, 287, 34, 22, "kg-m²"),
        unit("StaticText315", 693, 317, 39, 22, radsPerS),
        caption("StaticText309", 536, 385, 46, 20, "K:", accelerationTip).aligned(right),
        unit("StaticText165", 697, 386, 37, 20, "J"),

        unit("StaticText168", 908, 286, 20, 21, "Nm"),
        unit("StaticText167", 908, 317, 35, 21, radsPerS),
        caption("StaticText166", 764, 385, 34, 20, "P:", accelerationTip).aligned(right),
        unit("StaticText169", 910, 385, 18, 21, "W"),

        unit("StaticText170", 285, 307, 100, 20, QString(), 12),
        unit("StaticText189", 370, 297, 100, 20, QString()),

        inputField("Field5", 183, 83),
        inputField("Field6", 183, 112),
        inputField("Field7", 183, 141),
        resultField("static2", 183, 171),
        inputField("field30", 397, 83),
        inputField("field31", 397, 112),
        inputField("field32", 397, 141),
        resultField("static7", 397, 171),
        inputField("field10", 607, 83),
        inputField("field11", 607, 112),
        inputField("field12", 607, 141),
        resultField("static3", 607, 171),
        inputField("field15", 817, 83),
        inputField("field16", 817, 112),
        inputField("field17", 817, 141),
        resultField("static4", 817, 171),
        inputField("field20", 184, 286),
        inputField("field21", 184, 317),
        resultField("static5", 184, 385),
        inputField("field25", 397, 286),
        inputField("field26", 397, 319),
        inputField("field27", 397, 352),
        resultField("static6", 397, 385),
        inputField("rotateenergy1", 607, 286),
        inputField("rotateenergy2", 607, 317),
        resultField("rotateenergy3", 607, 385),

        solveFor("RadioButton22", 133, 83, 40, 20, "ω:", initialTip),
        solveFor("RadioButton35", 133, 141, 40, 20,
                 "A:", "Acceleration per meters per second-squared"),
        solveFor("RadioButton41", 133, 112, 40, 20, "t:", timeTip),
        solveFor("RadioButton42", 551, 83, 40, 20, "ωi:", initialTip),
        solveFor("RadioButton43", 551, 141, 40, 20, "A:", accelerationTip),
        solveFor("RadioButton44", 551, 112, 40, 20, "t:", timeTip),
        solveFor("RadioButton74", 133, 286, 35, 20, "θ:", "Distance in meters"),
        solveFor("RadioButton75", 133, 317, 35, 20, "t:", timeTip),
        solveFor("RadioButton76", 343, 286, 45, 20, "ωi:", initialTip),
        solveFor("RadioButton77", 343, 349, 45, 20, "t:", "Change in Time in seconds"),
        solveFor("RadioButton78", 343, 317, 45, 20, "ωf:", finalTip),
        solveFor("RadioButton79", 343, 84, 40, 20, "ωi:", initialTip),
        solveFor("RadioButton80", 343, 142, 40, 20, "A:", accelerationTip),
        solveFor("RadioButton84", 343, 113, 40, 20, "ωf:", finalTip),
        solveFor("RadioButton131", 551, 317, 40, 22, "w:", "Velocity in meters per second"),
        solveFor("RadioButton132", 551, 287, 40, 22, "I:", "Radius of circle"),
        calculate("PushButton3", 187, 206),
        formulaButton("formulapush1", 273, 206),
        calculate("PushButton7", 398, 206),
        formulaButton("formulapush2", 484, 206),
        calculate("PushButton11", 607, 208),
        formulaButton("formulapush3", 693, 208),
        calculate("PushButton13", 818, 207),
        formulaButton("formulapush4", 904, 207),
        calculate("PushButton15", 608, 421),
        formulaButton("formulapush7", 694, 421),
        calculate("PushButton17", 397, 422),
        formulaButton("formulapush6", 484, 422),
        calculate("PushButton19", 187, 421),
        formulaButton("formulapush5", 273, 421),
        solveFor("RadioButton45", 761, 85, 40, 20, "ωi:", initialTip),
        solveFor("RadioButton46", 761, 143, 40, 20, "A:", accelerationTip),
        solveFor("RadioButton47", 761, 114, 40, 20, "θ:", timeTip),
        inputField("rotatepower1", 820, 286),
        inputField("rotatepower2", 820, 317),
        resultField("rotatepower3", 820, 385),
        solveFor("RadioButton99", 761, 317, 55, 22, "w:", "Velocity in meters per second"),
        solveFor("RadioButton100", 761, 287, 55, 22, "Tor:", "Radius of circle"),
        calculate("PushButton21", 821, 421),
        formulaButton("formulapush8", 907, 421),

        // Thermodynamics page (5): none of its fields is bold.
        inputField("path2", 182, 324, 5),
        inputField("path3", 182, 391, 5).background(kResultBack).tip(kResultTip),
        inputField("heatengine1", 394, 291, 5),
        inputField("heatengine2", 394, 324, 5),
        inputField("heatengine3", 394, 391, 5).background(kResultBack).tip(kResultTip),
        inputField("carnot1", 606, 291, 5),
        inputField("carnot2", 606, 324, 5),
        inputField("carnot3", 606, 357, 5),
        inputField("carnot4", 606, 391, 5).background(kResultBack).tip(kResultTip),

        // Fluid page (4).
        inputField("pressure2", 596, 103, 4),

        // Center of mass page (2).
        kit::field("centerofmass", 639, 313, 125, 22)
            .size(12)
            .color(kInk)
            .background(kResultBack)
            .boldFont()
            .readonly()
            .tip(kResultTip)
            .in(kit::page("PagePanel1", 2)),
        line("Line10", 154, 372, 881, 372, 2),
        line("Line13", 882, 108, 882, 418, 2),
        line("Line14", 153, 417, 880, 417, 2),
        kit::label("StaticText74", 548, 312, 80, 19, "Xcm:")
            .size(11)
            .color(kInk)
            .aligned(right)
            .in(kit::page("PagePanel1", 2)),
        kit::label("StaticText86", 776, 311, 43, 20, "m")
            .size(11)
            .color(kInk)
            .in(kit::page("PagePanel1", 2)),
    };
}

// The handlers read the page's fields afresh at every press and check nothing: a
// zero divisor or a negative root gives INF, -INF or NAN(000), written like any value.
class Handlers {
  public:
    explicit Handlers(kit::Window* w) : w_(w) {}

    double in(const QString& field) const { return kit::val(kit::text(w_, field)); }
    // Through the rounding rule; nothing is written while no rounding is chosen.
    void out(const QString& field, double v) const { kit::writeRounded(w_, field, v); }

    // Auto-Input: with CheckBox2 of the preferences on, a result is also copied, as
    // the plain text of the unrounded value, into the fields of related groups.
    void autoInput(double v, std::initializer_list<const char*> fields) const {
        if (!kit::autoInput())
            return;
        const QString text = kit::str(v);
        for (const char* field : fields)
            kit::setText(w_, QString::fromLatin1(field), text);
    }

    void show(int number, const QString& picture, const QString& name, const QString& description,
              const QString& numbers) const {
        kit::setText(w_, QStringLiteral("numericaldiscription"), numbers);
        kit::find<kit::Canvas>(w_, QStringLiteral("Canvas1"))->setBackdrop(picture);
        kit::setText(w_, QStringLiteral("formulanamedisplay"), name);
        kit::setText(w_, QStringLiteral("formuladescription"), description);
        w_->setProperty("abcdefg", number);
    }

    void solve(const char* button, std::function<void()> handler) const {
        kit::onSolve(w_, QString::fromLatin1(button), std::move(handler));
    }
    void action(const char* button, std::function<void()> handler) const {
        kit::onAction(w_, QString::fromLatin1(button), std::move(handler));
    }

  private:
    kit::Window* w_;
};

// A number of a formula's numerical form.
QString n(double v) {
    return kit::format(v, QStringLiteral("-0.0"));
}

const QString kCR = QStringLiteral("\r");

void bindChangeInTheta(const Handlers& h) {
    // θ = ωi·t + ½·α·t²
    h.solve("RadioButton22", [h] {
        const double t = h.in("Field6"), a = h.in("Field7"), theta = h.in("static2");
        h.out("Field5", (theta - ((a / 2.0) * t) * t) / t);
    });
    h.solve("RadioButton41", [h] {
        const double wi = h.in("Field5"), a = h.in("Field7"), theta = h.in("static2");
        // The quadratic's root with the plus sign, whatever its sign.
        const double qa = 0.5 * a, qb = wi, qc = -1.0 * theta;
        h.out("Field6", (-1.0 * qb + std::sqrt(qb * qb - (4.0 * qa) * qc)) / (2.0 * qa));
    });
    h.solve("RadioButton35", [h] {
        const double wi = h.in("Field5"), t = h.in("Field6"), theta = h.in("static2");
        h.out("Field7", (theta - wi * t) / ((t * t) / 2.0));
    });
    auto theta = [h] {
        const double wi = h.in("Field5"), t = h.in("Field6"), a = h.in("Field7");
        return wi * t + ((a * t) * t) / 2.0;
    };
    h.action("PushButton3", [h, theta] { h.out("static2", theta()); });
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

void bindFindingTime(const Handlers& h) {
    // t = (ωf − ωi) / α
    h.solve("RadioButton79", [h] {
        const double wf = h.in("field31"), a = h.in("field32"), t = h.in("static7");
        h.out("field30", (a * t) * (-1.0) + wf);
    });
    h.solve("RadioButton84", [h] {
        const double wi = h.in("field30"), a = h.in("field32"), t = h.in("static7");
        h.out("field31", a * t + wi);
    });
    h.solve("RadioButton80", [h] {
        const double wi = h.in("field30"), wf = h.in("field31"), t = h.in("static7");
        h.out("field32", (wf - wi) / t);
    });
    h.action("PushButton7", [h] {
        const double wi = h.in("field30"), wf = h.in("field31"), a = h.in("field32");
        const double t = (wf - wi) / a;
        h.out("static7", t);
        h.autoInput(t, {"Field6", "field11", "field21", "field27"});
    });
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

void bindInstantaneous(const Handlers& h) {
    // ωf = ωi + α·t
    h.solve("RadioButton42", [h] {
        const double t = h.in("field11"), a = h.in("field12"), wf = h.in("static3");
        h.out("field10", wf - t * a);
    });
    h.solve("RadioButton44", [h] {
        const double wi = h.in("field10"), a = h.in("field12"), wf = h.in("static3");
        h.out("field11", (wf - wi) / a);
    });
    h.solve("RadioButton43", [h] {
        const double wi = h.in("field10"), t = h.in("field11"), wf = h.in("static3");
        h.out("field12", (wf - wi) / t);
    });
    auto finalVelocity = [h] {
        const double wi = h.in("field10"), t = h.in("field11"), a = h.in("field12");
        return wi + t * a;
    };
    h.action("PushButton11", [h, finalVelocity] {
        const double wf = finalVelocity();
        h.out("static3", wf);
        h.autoInput(wf, {"static4", "field26", "field31"});
    });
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

void bindFindingVelocity(const Handlers& h) {
    // ωf = √(ωi² + 2·α·θ); each solve-for button gives the positive root or the
    // closed form of its own variable.
    h.solve("RadioButton45", [h] {
        const double theta = h.in("field16"), a = h.in("field17"), wf = h.in("static4");
        h.out("field15", std::sqrt(wf * wf - (theta * a) * 2.0));
    });
    h.solve("RadioButton47", [h] {
        const double wi = h.in("field15"), a = h.in("field17"), wf = h.in("static4");
        h.out("field16", (wf * wf - wi * wi) / (a * 2.0));
    });
    h.solve("RadioButton46", [h] {
        const double wi = h.in("field15"), theta = h.in("field16"), wf = h.in("static4");
        h.out("field17", (wf * wf - wi * wi) / (theta * 2.0));
    });
    h.action("PushButton13", [h] {
        const double wi = h.in("field15"), theta = h.in("field16"), a = h.in("field17");
        const double wf = std::sqrt(wi * wi + (theta * a) * 2.0);
        h.out("static4", wf);
        h.autoInput(wf, {"static3", "field26", "field31"});
    });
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

void bindAverageVelocity(const Handlers& h) {
    // ω = θ / t
    h.solve("RadioButton74", [h] {
        const double t = h.in("field21"), w = h.in("static5");
        h.out("field20", w * t);
    });
    h.solve("RadioButton75", [h] {
        const double theta = h.in("field20"), w = h.in("static5");
        h.out("field21", theta / w);
    });
    h.action("PushButton19", [h] {
        const double theta = h.in("field20"), t = h.in("field21");
        h.out("static5", theta / t);
    });
    h.action("formulapush5", [h] {
        const double theta = h.in("field20"), t = h.in("field21"), w = h.in("static5");
        h.show(5, "rotateaveragevelocity", "Average Angular Velocity",
               "Used to find the average angular velocity in rads/s when a given time interval "
               "and change in theta is known",
               n(w) + " rads/s" + " = " + n(theta) + " rads / " + n(t) + " s");
    });
}

void bindAngularAcceleration(const Handlers& h) {
    // α = (ωf − ωi) / t
    h.solve("RadioButton76", [h] {
        const double wf = h.in("field26"), t = h.in("field27"), a = h.in("static6");
        h.out("field25", -1.0 * (a * t) + wf);
    });
    h.solve("RadioButton78", [h] {
        const double wi = h.in("field25"), t = h.in("field27"), a = h.in("static6");
        h.out("field26", a * t + wi);
    });
    h.solve("RadioButton77", [h] {
        const double wi = h.in("field25"), wf = h.in("field26"), a = h.in("static6");
        h.out("field27", (wf - wi) / a);
    });
    h.action("PushButton17", [h] {
        const double wi = h.in("field25"), wf = h.in("field26"), t = h.in("field27");
        h.out("static6", (wf - wi) / t);
    });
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

void bindKineticEnergy(const Handlers& h) {
    // K = ½·I·ω²
    h.solve("RadioButton132", [h] {
        const double w = h.in("rotateenergy2"), k = h.in("rotateenergy3");
        const double half = 0.5 * w;
        const double b = half * w;
        h.out("rotateenergy1", k / b);
    });
    h.solve("RadioButton131", [h] {
        const double i = h.in("rotateenergy1"), k = h.in("rotateenergy3");
        const double half = 0.5 * i;
        const double b = k / half;
        h.out("rotateenergy2", std::sqrt(b));
    });
    auto energy = [h] {
        const double i = h.in("rotateenergy1"), w = h.in("rotateenergy2");
        const double half = 0.5 * i;
        const double b = half * w;
        return b * w;
    };
    h.action("PushButton15", [h, energy] { h.out("rotateenergy3", energy()); });
    h.action("formulapush7", [h, energy] {
        const double i = h.in("rotateenergy1"), w = h.in("rotateenergy2");
        h.show(7, "rotateenergy", "Rotational Kinetic Energy",
               "An object in rotation has rotational kinetic energy expressed in Joules when the "
               "angular velocity in radians and the moment of inertia in Newton-meters is known",
               n(energy()) + " J" + " = 0.5(" + n(i) + " kg-m²)(" + n(w) + "² rads/s)");
    });
}

void bindPower(const Handlers& h) {
    // P = τ·ω
    h.solve("RadioButton100", [h] {
        const double w = h.in("rotatepower2"), p = h.in("rotatepower3");
        h.out("rotatepower1", p / w);
    });
    h.solve("RadioButton99", [h] {
        const double tau = h.in("rotatepower1"), p = h.in("rotatepower3");
        h.out("rotatepower2", p / tau);
    });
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

const QStringList& rotationFields() {
    static const QStringList fields{
        "Field5",        "Field6",       "Field7",       "static2",       "field30",
        "field31",       "field32",      "static7",      "field10",       "field11",
        "field12",       "static3",      "field15",      "field16",       "field17",
        "static4",       "field20",      "field21",      "static5",       "field25",
        "field26",       "field27",      "static6",      "rotateenergy1", "rotateenergy2",
        "rotateenergy3", "rotatepower1", "rotatepower2", "rotatepower3",
    };
    return fields;
}

void buildRotationPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table));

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
