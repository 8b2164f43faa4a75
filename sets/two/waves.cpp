// Set Two's waves page: seven formula groups of oscillations and waves (formulas 9
// to 15), their form and their handlers.

#include "sets/two/waves.h"

#include <QColor>
#include <QComboBox>
#include <QVariant>

#include <cmath>
#include <functional>
#include <vector>

#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/handlers.h"
#include "sets/pages.h"

namespace sets::two {

namespace {

// Fills the waves page from one table of controls and ties its buttons to seven groups of
// formulas. buildWavesPage builds the controls first and then runs the bind functions, which
// attach handlers by control name. The handlers keep no results of their own: they read numbers
// from the text fields, compute in doubles and write back into a field of the same group, so the
// fields are the working state. Formula 11 also depends on the row chosen in its popup menu. The
// "?" buttons put the numbers into a line of text and pass it to show with an explanation.
const FormPage kPage(0);

// The constants as the formulas hold them.
constexpr double kPi = 3.14159265;
// The pendulum's explanation text spells out 9.8 as well, so a change here must be made there too.
constexpr double kG = 9.8;

// The mode menu of formula 11: row 0 "Select" means no mode.
enum Mode { Select = 0, Position = 1, Velocity = 2, Acceleration = 3 };

// The form, in keyboard focus order after the group boxes and labels, which take
// no focus. Three "?" buttons stand inside their group box, the rest on the page.
std::vector<kit::Ctl> form() {
    const QString hz = QStringLiteral("Hz");
    const QString m = QStringLiteral("m");
    const QString s = QStringLiteral("s");
    const QString radsPerS = QStringLiteral("rads/s");
    const QString nm = QStringLiteral("Nm");
    const QString omegaTip = QStringLiteral("Omega in rads/second");
    const QString amplitudeTip = QStringLiteral("Amplitude in meters");
    const QString timeTip = QStringLiteral("Time in seconds");
    const QString lambdaTip = QStringLiteral("Lambda in meters");

    // The names are the only tie between this table and the handlers below, which look their
    // controls up by string. The compiler sees no mismatch, so a renamed control must be renamed
    // in its bind function too, and a text field also in wavesFields.
    return {
        kPage.box("GroupBox82", 112, 49, 200, 192, "Finding Omega"),
        kPage.box("GroupBox83", 322, 49, 200, 192, "Omega of a Spring/Pendulum"),
        kPage.box("GroupBox84", 536, 49, 413, 192, "Position/Velocity/Acceleration vs. Time"),
        kPage.box("GroupBox10", 112, 257, 200, 192, "Velocity of a Wave"),
        kPage.box("GroupBox11", 323, 257, 200, 192, "Total Energy"),
        kPage.box("GroupBox12", 534, 257, 200, 192, "Wave Number"),
        kPage.box("GroupBox13", 746, 257, 200, 192, "Wave Function"),

        kPage.label("StaticText142", 275, 78, 29, 20, hz),
        kPage.label("StaticText204", 275, 107, 29, 20, s),
        kPage.label("StaticText87", 140, 171, 29, 22, "ω:", omegaTip),
        kPage.label("StaticText219", 275, 173, 35, 20, radsPerS),

        kPage.label("StaticText413", 486, 78, 29, 20, nm),
        kPage.label("StaticText414", 486, 107, 29, 20, "kg"),
        kPage.label("StaticText418", 486, 138, 37, 20, m, {}, 10),
        kPage.label("StaticText327", 352, 174, 40, 19, "ω:", omegaTip),
        kPage.label("StaticText422", 486, 173, 38, 20, radsPerS),

        kPage.label("StaticText88", 703, 78, 21, 19, m),
        kPage.label("StaticText426", 703, 107, 39, 19, radsPerS),
        kPage.label("StaticText423", 912, 78, 21, 19, s),
        kPage.label("StaticText427", 912, 107, 28, 19, "rads"),
        kPage.label("StaticText89", 555, 173, 38, 20, "Type:"),
        kPage.label("StaticText428", 785, 173, 14, 20, "x:"),
        kPage.label("StaticText431", 912, 172, 34, 21, m),

        kPage.label("StaticText92", 275, 285, 29, 20, hz),
        kPage.label("StaticText93", 275, 314, 29, 20, m),
        kPage.label("StaticText91", 142, 382, 40, 19, "V:", "Velocity in meters/second"),
        kPage.label("StaticText94", 274, 381, 38, 20, "m/s"),

        kPage.label("StaticText96", 486, 285, 29, 20, nm),
        kPage.label("StaticText97", 486, 314, 29, 20, m),
        kPage.label("StaticText95", 353, 382, 40, 19, "∆E:", "Change of Energy in Joules"),
        kPage.label("StaticText98", 486, 381, 38, 20, "J"),

        kPage.label("StaticText101", 697, 285, 29, 20, m),
        kPage.label("StaticText99", 561, 382, 40, 19, "WN:", "Wave Number"),

        kPage.label("StaticText103", 845, 280, 12, 20, m),
        kPage.label("StaticText106", 908, 310, 29, 20, m),
        kPage.label("StaticText108", 908, 335, 37, 20, radsPerS),
        kPage.label("StaticText109", 908, 358, 37, 20, s),
        kPage.label("StaticText102", 781, 387, 28, 19, "y:", "Y Position in meters"),
        kPage.label("StaticText90", 907, 384, 38, 20, m),

        kPage.show("formulapush9", 274, 204, 30).in("GroupBox82"),
        kPage.input("finomega1", 190, 80),
        kPage.input("finomega2", 190, 109),
        kPage.result("finomegadisplay", 190, 173),
        kPage.input("ompen1", 398, 80),
        kPage.input("ompen2", 398, 109),
        kPage.input("ompen3", 398, 140),
        kPage.result("ompendisplay", 398, 173),
        kPage.solveFor("RadioButton64", 127, 78, 56, 20, "f:", "Frequency in Hertz"),
        kPage.solveFor("RadioButton185", 127, 107, 56, 20, "T:", timeTip),
        kPage.solveFor("RadioButton189", 337, 78, 56, 20, "k:", "K in Newton Meters"),
        kPage.solveFor("RadioButton192", 337, 140, 50, 18, "L:", "Length in meters"),
        kPage.solveFor("RadioButton193", 337, 107, 56, 20, "m:", "Mass in kilograms"),
        kPage.calculate("PushButton1000", 187, 205),
        kPage.calculate("PushButton1001", 398, 205),
        kPage.show("formulapush10", 484, 205, 30),
        kPage.input("pva1", 613, 80),
        kPage.input("pva2", 613, 109),
        kPage.input("pva3", 825, 80),
        kPage.input("pva4", 825, 109),
        kPage.show("formulapush11", 913, 205, 30).in("GroupBox84"),
        kPage.solveFor("RadioButton195", 555, 78, 51, 18, "A:", amplitudeTip),
        kPage.solveFor("RadioButton207", 555, 107, 42, 19, "ω:", omegaTip),
        kPage.solveFor("RadioButton213", 774, 78, 42, 19, "t:", timeTip),
        kPage.solveFor("RadioButton216", 774, 107, 37, 19, "δ:", "Delta in rads"),
        kPage.calculate("PushButton1002", 826, 206),
        kit::popup("pvapopupmenu", 601, 175, 167, 22, "Select").size(11).in(kPage.page()),
        kPage.show("formulapush12", 275, 412, 30).in("GroupBox10"),
        kPage.solveFor("RadioButton25", 127, 285, 56, 20, "f:", "Frequency in Hertz"),
        kPage.solveFor("RadioButton26", 127, 314, 56, 20, "λ:", lambdaTip),
        kPage.calculate("PushButton1003", 188, 413),
        kPage.solveFor("RadioButton27", 337, 285, 50, 20, "k:", "K in newton meters"),
        kPage.solveFor("RadioButton28", 337, 314, 50, 20, "A:", amplitudeTip),
        kPage.calculate("PushButton1004", 399, 413),
        kPage.show("formulapush13", 485, 413, 30),
        kPage.solveFor("RadioButton29", 549, 285, 44, 21, "λ:", lambdaTip),
        kPage.calculate("PushButton1005", 607, 413),
        kPage.show("formulapush14", 693, 413, 30),
        kPage.solveFor("RadioButton30", 757, 281, 36, 21, "A:", amplitudeTip),
        kPage.calculate("PushButton1006", 821, 413),
        kPage.show("formulapush15", 907, 413, 30),
        kPage.solveFor("RadioButton31", 865, 280, 33, 20, "k", "K"),
        kPage.solveFor("RadioButton32", 757, 308, 56, 20, "x", "X position in meters"),
        kPage.solveFor("RadioButton33", 757, 334, 56, 20, "ω:", omegaTip),
        kPage.solveFor("RadioButton34", 757, 360, 56, 20, "t:", timeTip),
        // The motion group's result field is plain, a shade lighter and untagged.
        kPage.input("pvadisplay", 828, 173).background(QColor(0xe6, 0xe6, 0xe6)),
        kPage.input("vwave1", 188, 286),
        kPage.input("vwave2", 188, 315),
        kPage.result("vwavedisplay", 188, 381),
        kPage.input("totalenergy1", 399, 286),
        kPage.input("totalenergy2", 399, 315),
        kPage.result("totalenergydisplay", 399, 381),
        kPage.input("wavenumber1", 610, 286),
        kPage.result("wavenumberdisplay", 610, 381),
        kPage.input("function1", 796, 281, 45, 22),
        kPage.input("function2", 902, 281, 29, 21),
        kPage.input("function3", 821, 308),
        kPage.input("function4", 821, 334),
        kPage.input("function5", 821, 360),
        kPage.result("function6", 821, 386),
    };
}

// Serves the explanation texts of formulas 10 to 13. Results are handed to out as doubles, without
// passing through this rounding.
QString sci(double v) {
    return kit::format(v, QStringLiteral("#.##e+"));
}
// The plain counterpart, for the texts of formulas 9, 14 and 15. At two decimals a value such as
// 0.004 rounds to zero in the text.
QString dec(double v) {
    return kit::format(v, QStringLiteral("#.##"));
}

// The page's handlers read its fields afresh at every press and check nothing: a
// zero divisor, an arcsine out of range or a negative root gives INF, -INF or
// NAN(000), written like any value.
class Page : public Handlers {
  public:
    using Handlers::Handlers;
    // The row number is used directly as a Mode, so the menu's order and the enum must stay in
    // step. QComboBox gives -1 when no row is current, which is why callers test the lower bound
    // as well as the upper.
    int mode() const {
        return kit::find<QComboBox>(window(), QStringLiteral("pvapopupmenu"))->currentIndex();
    }
    void message(const char* text) const { kit::message(QString::fromUtf8(text), window()); }
};

// The handlers here and in the other bind functions capture the Page by value. The one in
// buildWavesPage is a local that is gone before a button can be pressed, so a capture by reference
// would dangle.
void bindFindingOmega(const Page& p) {
    // ω = 2πf, or 2π/T when f is 0
    auto omega = [](double f, double t) { return f != 0.0 ? (2.0 * kPi) * f : (2.0 * kPi) / t; };
    // Half of ω over π is ω/2π: 12.566 gives 6.283 / 3.14159, about 2 Hz.
    p.solve("RadioButton64", [p] { p.out("finomega1", (0.5 * p.in("finomegadisplay")) / kPi); });
    // While finomega1 holds a nonzero frequency, a new T does not influence the next Calculate,
    // because omega looks at f first.
    p.solve("RadioButton185", [p] { p.out("finomega2", (2.0 * kPi) / p.in("finomegadisplay")); });
    p.action("PushButton1000",
             [p, omega] { p.out("finomegadisplay", omega(p.in("finomega1"), p.in("finomega2"))); });
    // ω is worked out again from the inputs instead of read from finomegadisplay, so the text
    // agrees with the inputs even before Calculate is pressed.
    p.action("formulapush9", [p, omega] {
        const double f = p.in("finomega1"), t = p.in("finomega2");
        const double w = omega(f, t);
        // Tests f the same way as omega does, so the text names the relation that was really used.
        // f = 2 gives 2π times 2, about 12.57 rads/s; f = 0 with T = 4 gives 2π/4, about 1.57.
        const QString numerical = f != 0.0 ? "2π*" + dec(f) + " Hz =" + dec(w) + " rads/s"
                                           : "2π/ " + dec(t) + " s =" + dec(w) + " rads/s";
        p.show(9, "findingomegasimple", "Finding Omega",
               "This equation finds omega when the frequency or time is known.", numerical);
    });
}

// One result field serves two relations. Going backwards, each radio button belongs to one of
// them: k and m to the spring, L to the pendulum. Going forwards, the signs of k and m decide.
void bindSpringPendulum(const Page& p) {
    // ω = √(k/m) for a spring, √(g/L) for a pendulum
    p.solve("RadioButton189", [p] {
        // ω = 3 and m = 2 give k = 9 * 2 = 18. ω is squared, so its sign has no effect.
        const double m = p.in("ompen2"), w = p.in("ompendisplay");
        p.out("ompen1", (w * w) * m);
    });
    p.solve("RadioButton193", [p] {
        // k = 18 and ω = 3 give m = 18 / 9 = 2.
        const double k = p.in("ompen1"), w = p.in("ompendisplay");
        p.out("ompen2", k / (w * w));
    });
    p.solve("RadioButton192", [p] {
        // ω = 2 gives L = 9.8 / 4 = 2.45 m. Neither k nor m is consulted, though the next
        // Calculate still prefers them if both are positive.
        const double w = p.in("ompendisplay");
        p.out("ompen3", kG / (w * w));
    });
    // The spring relation only when both k and m are positive.
    auto spring = [](double k, double m) { return k > 0.0 && m > 0.0; };
    // With k = 18 and m = 2 the result is sqrt(9) = 3 and the length is ignored. With k or m at 0
    // or below, the length decides: 2.45 m gives sqrt(4) = 2.
    auto omega = [spring](double k, double m, double l) {
        return spring(k, m) ? std::sqrt(k / m) : std::sqrt(kG / l);
    };
    p.action("PushButton1001", [p, omega] {
        p.out("ompendisplay", omega(p.in("ompen1"), p.in("ompen2"), p.in("ompen3")));
    });
    p.action("formulapush10", [p, spring, omega] {
        const double k = p.in("ompen1"), m = p.in("ompen2"), l = p.in("ompen3");
        const double w = omega(k, m, l);
        // The choice must go through the same spring test as omega, or the text could show one
        // relation with the other's number.
        const QString numerical = spring(k, m)
                                      ? sci(w) + " ω: = sqrt(" + sci(k) + " Nm /" + sci(m) + " kg )"
                                      : sci(w) + " ω: = sqrt( 9.8 m/s²/" + sci(l) + " m )";
        p.show(10, "findingomegastuff", "Omega of a Spring/Pendulum",
               "These equations either finds omega with a known spring constant and mass or the "
               "acceleration due to gravity and length.",
               numerical);
    });
}

// Formula 11's five values, read in the form's order.
struct Motion {
    // readMotion fills these by position, so their order must match its list of fields. r comes
    // from the result field, and its meaning follows the mode: a position, a velocity or an
    // acceleration.
    double a, w, t, d, r;
    // The angle handed to std::cos and std::sin, so it is in radians: ω = 3, t = 2 and δ = 1 give
    // 7.
    double theta() const { return (w * t) + d; }
};

// All five fields are read even when one of them is the unknown. The solvers leave that one out of
// their formula, so its old content does not affect the result.
Motion readMotion(const Page& p) {
    return {p.in("pva1"), p.in("pva2"), p.in("pva3"), p.in("pva4"), p.in("pvadisplay")};
}

// Without a mode there is nothing to compute: say so and write nothing (writing a
// 0 would silently replace what the user typed).
void solveMotion(const Page& p, const char* field,
                 const std::function<double(const Motion&, int)>& solve) {
    // This check is what lets the solvers treat their default case as Acceleration: no row outside
    // the three modes gets past it.
    const int mode = p.mode();
    if (mode < Position || mode > Acceleration) {
        p.message(kSelectModeMessage);
        return;
    }
    p.out(field, solve(readMotion(p), mode));
}

// Calculate and the four inverses go through solveMotion, which supplies the mode and the field
// values, so their lambdas hold only the algebra. The explanation button reads the mode itself.
void bindMotion(const Page& p) {
    // x = A cos(ωt + δ), v = −Aω sin(ωt + δ), a = −Aω² cos(ωt + δ)
    auto* menu = kit::find<QComboBox>(p.window(), QStringLiteral("pvapopupmenu"));
    // These follow the "Select" row that the form table gives the menu, and so become rows 1 to 3,
    // the values of Position, Velocity and Acceleration.
    menu->addItems({QStringLiteral("Position vs. Time"), QStringLiteral("Velocity vs. Time"),
                    QStringLiteral("Acceleration vs. Time")});
    // The page has to start without a mode, so that a press asks for a choice instead of computing
    // a motion the user did not pick.
    menu->setCurrentIndex(Select);
    kit::onChange(p.window(), QStringLiteral("pvapopupmenu"), [p] {
        // Indexed by mode - 1, as "Select" has no entry: Velocity is 2 and takes looks[1], "v:"
        // and "m/s".
        static const char* const looks[][2] = {{"x:", "m"}, {"v:", "m/s"}, {"a:", "m/s²"}};
        const int mode = p.mode();
        if (mode < Position || mode > Acceleration)
            return;  // "Select" keeps the last mode's labels
        // The group has a single label and a single unit for its result, so both are rewritten
        // when the mode changes. fromUtf8 is needed for the ² in the acceleration's unit.
        kit::setText(p.window(), QStringLiteral("StaticText428"),
                     QString::fromUtf8(looks[mode - 1][0]));
        kit::setText(p.window(), QStringLiteral("StaticText431"),
                     QString::fromUtf8(looks[mode - 1][1]));
    });

    // With A = 2, ω = 3 and a phase of 0 the three modes give 2 for the position, 0 for the
    // velocity and -2 * 3 * 3 = -18 for the acceleration.
    p.action("PushButton1002", [p] {
        solveMotion(p, "pvadisplay", [](const Motion& v, int mode) {
            switch (mode) {
                case Position:
                    return v.a * std::cos(v.theta());
                case Velocity:
                    return ((-1.0 * v.w) * v.a) * std::sin(v.theta());
                default:
                    return (((-1.0 * v.a) * v.w) * v.w) * std::cos(v.theta());
            }
        });
    });
    // Each case divides the result by what multiplies A in the forward formula, sign included. An
    // acceleration of -18 with ω = 3 and phase 0 gives 18 / 3 / 3 / 1 = 2. Where the sine or
    // cosine is 0, the amplitude has no influence on the result and cannot be recovered from it.
    p.solve("RadioButton195", [p] {
        solveMotion(p, "pva1", [](const Motion& v, int mode) {
            switch (mode) {
                case Position:
                    return v.r / std::cos(v.theta());
                case Velocity:
                    return ((-v.r) / std::sin(v.theta())) / v.w;
                default:
                    return (((-v.r) / v.w) / v.w) / std::cos(v.theta());
            }
        });
    });
    p.solve("RadioButton207", [p] {
        // ω stands both as a factor and in the angle of the velocity and the
        // acceleration: only the position solves for it.
        if (p.mode() == Velocity || p.mode() == Acceleration) {
            p.message(kNotIsolatedMessage);
            return;
        }
        // With no mode chosen the press also arrives here, and solveMotion shows its message. The
        // solver can ignore its mode argument, since only Position reaches it. x = 1, A = 2, δ = 0
        // and t = 2 give acos(0.5) / 2, about 0.524.
        solveMotion(p, "pva2",
                    [](const Motion& v, int) { return (std::acos(v.r / v.a) - v.d) / v.t; });
    });
    // The phase ωt + δ on the arc functions' principal branch.
    auto phase = [](const Motion& v, int mode) {
        // Each case undoes one forward formula for a known A and ω. The velocity's minus sign
        // moves outside the arcsine. For the acceleration, cos(phase) is -a/(Aω²), and acos(-x)
        // equals π - acos(x). With a = -18, A = 2 and ω = 3 the ratio is -1, acos gives π and the
        // phase comes out at about 0. The results lie between 0 and π for the two cosines and
        // between -π/2 and π/2 for the sine.
        switch (mode) {
            case Position:
                return std::acos(v.r / v.a);
            case Velocity:
                return -std::asin((v.r / v.a) / v.w);
            default:
                return kPi - std::acos(((v.r / v.a) / v.w) / v.w);
        }
    };
    // This is one solution of many, since the motion repeats, and it may be negative: for x = 0, A
    // = 1, ω = 1 and δ = 2 the phase is 1.571 and t is -0.429.
    p.solve("RadioButton213", [p, phase] {
        solveMotion(p, "pva3",
                    [phase](const Motion& v, int mode) { return (phase(v, mode) - v.d) / v.w; });
    });
    // δ is not brought back into one turn: at x = A the phase is 0, so ω = 3 and t = 2 give -6.
    p.solve("RadioButton216", [p, phase] {
        solveMotion(p, "pva4",
                    [phase](const Motion& v, int mode) { return phase(v, mode) - (v.w * v.t); });
    });

    // Unlike the other explanations, this one takes the result from its field and does not compute
    // it again. The text is consistent only if Calculate or one of the inverses has brought the
    // field and the inputs into agreement.
    p.action("formulapush11", [p] {
        const Motion v = readMotion(p);
        // Shared by the position and the acceleration, which both end in a cosine; the velocity
        // writes out its own sine.
        const QString angle =
            "cos((" + sci(v.w) + "rads/s)(" + sci(v.t) + " s + (" + sci(v.d) + "rads))";
        switch (p.mode()) {
            case Position:
                p.show(11, "xwaves", "Position vs. Time",
                       "This equation finds the value of distance in meters at any given point in "
                       "time when the amplitude, omega, time and delta are known.",
                       sci(v.r) + " m = (" + sci(v.a) + " m)" + angle);
                break;
            case Velocity:
                p.show(11, "vwaves", "Velocity vs. Time",
                       "This equation finds the velocity in m/s at any given point in time when "
                       "the amplitude, omega, time and delta are known. It is the first "
                       "derivative in respect to time of the position equation.",
                       sci(v.r) + " m/s = -(" + sci(v.w) + " rads/s)(" + sci(v.a) + " m)sin((" +
                           sci(v.w) + "rads/s)(" + sci(v.t) + " s + (" + sci(v.d) + "rads))");
                break;
            case Acceleration:
                p.show(
                    11, "awaves", "Acceleration vs. Time",
                    "This equation finds the acceleration in m/s squared at any given point in "
                    "time when the amplitude, omega, time and delta are known. It is the "
                    "second derivative in respect to time of the position equation or the "
                    "first derivative of the velocity equation.",
                    sci(v.r) + " m/s² = -(" + sci(v.w) + " rads/s)²(" + sci(v.a) + " m)" + angle);
                break;
            default:
                p.message(kSelectModeMessage);
                // The window is given formula 11's number even though no explanation was shown.
                p.window()->setProperty("abcdefg", 11);
                break;
        }
    });
}

// All three relations are one product, so each inverse divides by the other input. 340 m/s at 2 m
// gives 170 Hz, and 170 Hz times 2 m gives 340 again.
void bindWaveVelocity(const Page& p) {
    // V = fλ
    p.solve("RadioButton25", [p] { p.out("vwave1", p.in("vwavedisplay") / p.in("vwave2")); });
    p.solve("RadioButton26", [p] { p.out("vwave2", p.in("vwavedisplay") / p.in("vwave1")); });
    p.action("PushButton1003", [p] { p.out("vwavedisplay", p.in("vwave1") * p.in("vwave2")); });
    p.action("formulapush12", [p] {
        // The velocity is multiplied out from the inputs, so a value left in vwavedisplay does not
        // show up in the text.
        const double f = p.in("vwave1"), lambda = p.in("vwave2");
        p.show(12, "velocityofawave", "Velocity of a Wave",
               "When the frequency of the wave and the wavelength are known the velocity can be "
               "found.",
               sci(f * lambda) + " ms =(" + sci(f) + " Hz)(" + sci(lambda) + " m)");
    });
}

void bindTotalEnergy(const Page& p) {
    // ∆E = ½kA²
    p.solve("RadioButton27", [p] {
        // E = 16 and A = 4 give k = 32 / 16 = 2.
        const double a = p.in("totalenergy2"), e = p.in("totalenergydisplay");
        p.out("totalenergy1", (2.0 * e) / (a * a));
    });
    p.solve("RadioButton28", [p] {
        // Takes the positive root: E = 16 and k = 2 give sqrt(16) = 4. E and k of opposite sign
        // leave a negative number under the root.
        const double k = p.in("totalenergy1"), e = p.in("totalenergydisplay");
        p.out("totalenergy2", std::sqrt((2.0 * e) / k));
    });
    // Shared by Calculate and the explanation so that both give the same value: k = 2 and A = 4
    // make 0.5 * 2 * 4 * 4 = 16.
    auto energy = [](double k, double a) { return ((0.5 * k) * a) * a; };
    p.action("PushButton1004", [p, energy] {
        p.out("totalenergydisplay", energy(p.in("totalenergy1"), p.in("totalenergy2")));
    });
    p.action("formulapush13", [p, energy] {
        const double k = p.in("totalenergy1"), a = p.in("totalenergy2");
        p.show(13, "wavestotalenergy", "Total Energy",
               "The total energy of a spring system is half the spring constant multiplied by "
               "the square of the amplitude.",
               sci(energy(k, a)) + " J =.5(" + sci(k) + " nm)(" + sci(a) + "² m)");
    });
}

void bindWaveNumber(const Page& p) {
    // WN = 2π/λ, with 2π written two ways
    p.solve("RadioButton29",
            [p] { p.out("wavenumber1", 6.283185299 / p.in("wavenumberdisplay")); });
    // This 2π is larger than the inverse's by 0.000000001, so a wave length sent there and back
    // returns very slightly smaller: 2 becomes about 1.9999999997.
    p.action("PushButton1005",
             [p] { p.out("wavenumberdisplay", 6.2831853 / p.in("wavenumber1")); });
    // Uses Calculate's form of 2π, so that the text and wavenumberdisplay start from the same
    // quotient.
    p.action("formulapush14", [p] {
        const double lambda = p.in("wavenumber1");
        p.show(14, "numberofwaves", "Wave Number",
               "Based upon the wave length this equation finds the wave number.",
               dec(6.2831853 / lambda) + " = 2π/" + dec(lambda));
    });
}

// Formula 15's six values, read in the form's order.
struct Wave {
    // Filled by position in read, so the order of these members must match the order of fields
    // there. y comes from the result field, function6.
    double a, k, x, w, t, y;
    double theta() const { return (k * x) + (w * t); }
    // asin answers between -π/2 and π/2 and needs |y| no larger than |A|. An angle beyond that
    // range does not come back as itself: with A = 1, an angle of 2 gives y = 0.909, and arc
    // returns 1.142, which is π - 2.
    double arc() const { return std::asin(y / a); }
};

void bindWaveFunction(const Page& p) {
    // y = A sin(kx + ωt); the inverses take the arcsine's principal value.
    auto read = [p] {
        return Wave{p.in("function1"), p.in("function2"), p.in("function3"),
                    p.in("function4"), p.in("function5"), p.in("function6")};
    };
    p.action("PushButton1006", [p, read] {
        const Wave v = read();
        p.out("function6", v.a * std::sin(v.theta()));
    });
    // The amplitude is found without the arcsine, so y is not limited here; an angle whose sine is
    // 0 leaves nothing to divide by.
    p.solve("RadioButton30", [p, read] {
        const Wave v = read();
        p.out("function1", v.y / std::sin(v.theta()));
    });
    // arc stands for kx + ωt, so subtracting ωt leaves kx. With y = A the arc is 1.571; ω = 1, t =
    // 0.5 and x = 2 then give k = 1.071 / 2, about 0.535.
    p.solve("RadioButton31", [p, read] {
        const Wave v = read();
        p.out("function2", (v.arc() - (v.w * v.t)) / v.x);
    });
    // Same numerator as for k, divided by the other factor of kx.
    p.solve("RadioButton32", [p, read] {
        const Wave v = read();
        p.out("function3", (v.arc() - (v.w * v.t)) / v.k);
    });
    // The mirror case: kx is taken away and ωt is left, to be divided by t here and by ω in the
    // next handler.
    p.solve("RadioButton33", [p, read] {
        const Wave v = read();
        p.out("function4", (v.arc() - (v.k * v.x)) / v.t);
    });
    // The time is negative when kx exceeds arc and ω is positive: an arc of 1.571 with k = 1, x =
    // 2 and ω = 1 gives -0.429.
    p.solve("RadioButton34", [p, read] {
        const Wave v = read();
        p.out("function5", (v.arc() - (v.k * v.x)) / v.w);
    });
    // y is computed again from the five inputs, so the content of function6 plays no part in the
    // text.
    p.action("formulapush15", [p, read] {
        const Wave v = read();
        p.show(15, "wavefunction", "Wave Function",
               "This equation gives the vertical position of the wave at a given point of time "
               "when the amplitude, number of waves (k), the horizontal displacement and omega "
               "is known.",
               dec(v.a * std::sin(v.theta())) + " m = (" + dec(v.a) + ")sin((" + dec(v.k) + ")(" +
                   dec(v.x) + "m) + (" + dec(v.w) + " rads/s)(" + dec(v.t) + " s ))");
    });
}

}  // namespace

// Built once and handed out by reference, so callers need no copy. The entries repeat names from
// form(), and a text field added there has to be added here by hand. The popup menu is not among
// them, since it holds a row and not a text.
const QStringList& wavesFields() {
    static const QStringList fields{
        "finomega1",
        "finomega2",
        "finomegadisplay",
        "ompen1",
        "ompen2",
        "ompen3",
        "ompendisplay",
        "pva1",
        "pva2",
        "pva3",
        "pva4",
        "pvadisplay",
        "vwave1",
        "vwave2",
        "vwavedisplay",
        "totalenergy1",
        "totalenergy2",
        "totalenergydisplay",
        "wavenumber1",
        "wavenumberdisplay",
        "function1",
        "function2",
        "function3",
        "function4",
        "function5",
        "function6",
    };
    return fields;
}

// Gives callers a new copy of the table without needing a window.
std::vector<kit::Ctl> wavesForm() {
    return form();
}

void buildWavesPage(kit::Window* w) {
    // The span below owns nothing and points into this vector, which therefore has to stay alive
    // until build returns.
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table));

    const Page p(w);
    // These calls need the controls to exist: bindMotion finds the popup menu at once and adds
    // rows to it. Among themselves the seven are independent, as each works on the controls of its
    // own group.
    bindFindingOmega(p);
    bindSpringPendulum(p);
    bindMotion(p);
    bindWaveVelocity(p);
    bindTotalEnergy(p);
    bindWaveNumber(p);
    bindWaveFunction(p);
}

}  // namespace sets::two
