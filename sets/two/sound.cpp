// Set Two's sound page: six formula groups of sound (formulas 16 to 21), their
// form and their handlers. Every control of a group stands inside its group box.

#include <QColor>

#include <cmath>
#include <functional>
#include <vector>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/handlers.h"
#include "sets/pages.h"
#include "sets/two/waves.h"

namespace sets::two {

namespace {

// Lays out the six sound calculators as one table of controls and gives their buttons handlers
// that work on the fields by name. The page builder creates the controls first and then runs one
// bind function per group, so that the names the handlers use already stand for real controls.
// Numbers live in the text fields alone: a press reads them, computes, and either writes one field
// or shows the formula with its numbers filled in. The table, the bind functions and the field
// list share nothing but the control names, so a rename has to reach all three.
const FormPage kPage(1);

// A group box of the page and the controls inside it: each control of a group
// takes the box as its container, its place still in window coordinates.
class Group {
  public:
    // Holds the box by name only and creates no control. The name must equal that of a box row in
    // form(), or the group's controls would refer to a container the table does not define.
    Group(const char* box) : box_(QLatin1String(box)) {}

    // Captions and tips are read as UTF-8 because some hold letters such as ρ, which takes two
    // bytes there and would come out as two wrong characters through Latin-1. The control names
    // are plain ASCII, so the Latin-1 view is enough for them.
    kit::Ctl solveFor(const char* name, int x, int y, int w, int h, const char* caption,
                      const char* tip) const {
        return kPage.solveFor(QLatin1String(name), x, y, w, h, QString::fromUtf8(caption),
                              QString::fromUtf8(tip), box_);
    }
    kit::Ctl input(const char* name, int x, int y) const {
        return kPage.input(QLatin1String(name), x, y).in(box_);
    }
    // The sound page's result fields are plain.
    kit::Ctl result(const char* name, int x, int y) const {
        return kPage.result(QLatin1String(name), x, y).boldFont(false).in(box_);
    }
    // Serves the two V rows, shock1 and doppler1. The 320 does not bind the handlers:
    // RadioButton106 and RadioButton149 write a solved speed into these same fields, and later
    // presses then calculate with that.
    kit::Ctl constant(const char* name, int x, int y) const {
        return kPage.constant(QLatin1String(name), x, y, 80, 22, QStringLiteral("320")).in(box_);
    }
    // The tip is passed only for the symbol of a result, such as "Pm:" or "β:". A result row has
    // no solve button that could carry the explanation, so its label does.
    kit::Ctl label(const char* name, int x, int y, int w, int h, const char* text,
                   const char* tip = "") const {
        return kPage
            .label(QLatin1String(name), x, y, w, h, QString::fromUtf8(text), QString::fromUtf8(tip))
            .in(box_);
    }
    kit::Ctl calculate(const char* name, int x, int y) const {
        return kPage.calculate(QLatin1String(name), x, y).in(box_);
    }
    kit::Ctl show(const char* name, int x, int y) const {
        return kPage.show(QLatin1String(name), x, y, 30).in(box_);
    }

  private:
    QString box_;
};

// The form: the groups in keyboard focus order, each box before its controls;
// within a group the labels (no focus), the buttons, then the fields top down.
std::vector<kit::Ctl> form() {
    // The order of these declarations has no effect; the rows returned below decide the focus
    // order. What matters is that each name matches the box row that heads the group.
    const Group pressure("GroupBox35"), decibels("GroupBox42"), intensity("GroupBox41"),
        shock("GroupBox37"), doppler("GroupBox48"), beats("GroupBox74");
    // These four texts each serve two groups: bulk modulus and maximum pressure in Pressure
    // Amplitude and Intensity, speed of sound in Shock Wave Angle and Doppler Effect, intensity in
    // Intensity and Decibels. Rewording one changes both places.
    const char* bulkTip = "Bulk Modulus in Pascals";
    const char* soundTip = "Speed of sound";
    const char* intensityTip = "Intensity in watts/meter squared";
    const char* pressureTip = "Pressure Max in pascals";

    // The rows do not run from left to right. Shock Wave Angle at x 743 comes before Intensity at
    // 532 and Decibels at 322, so sorting the groups by position would change the way the focus
    // travels.
    return {
        kPage.box("GroupBox35", 112, 49, 200, 205, "Pressure Amplitude"),
        pressure.label("StaticText84", 266, 82, 21, 19, "Pa"),
        pressure.label("StaticText83", 266, 115, 45, 18, "rads/m"),
        pressure.label("StaticText81", 266, 149, 21, 19, "m"),
        pressure.label("StaticText272", 141, 183, 34, 19, "Pm:", pressureTip),
        pressure.label("StaticText85", 266, 183, 21, 19, "Pa"),
        pressure.solveFor("RadioButton96", 128, 83, 44, 18, "B:", bulkTip),
        pressure.solveFor("RadioButton97", 128, 114, 42, 19, "k:", "radians/meter"),
        pressure.solveFor("RadioButton98", 128, 149, 42, 19, "A:", "Amplitude in meters"),
        pressure.calculate("PushButton85", 177, 220),
        pressure.show("formulapush16", 263, 220),
        pressure.input("pamp1", 177, 81),
        pressure.input("pamp2", 177, 113),
        pressure.input("pamp3", 177, 148),
        pressure.result("pamp4", 177, 182),

        kPage.box("GroupBox37", 743, 49, 200, 205, "Shock Wave Angle"),
        shock.label("StaticText100", 896, 82, 28, 19, "m/s"),
        shock.label("StaticText105", 896, 114, 21, 19, "m/s"),
        shock.label("StaticText273", 777, 183, 21, 19, "α:", "Angle of shockwave produced"),
        shock.label("StaticText107", 896, 183, 21, 19, "º"),
        shock.solveFor("RadioButton104", 759, 114, 42, 19, "Vs:", "Speed of moving source"),
        shock.solveFor("RadioButton106", 759, 82, 42, 19, "V:", soundTip),
        shock.calculate("PushButton90", 807, 220),
        shock.show("formulapush19", 893, 220),
        shock.constant("shock1", 807, 81),
        shock.input("shock2", 807, 113),
        shock.result("shock3", 807, 182),

        kPage.box("GroupBox41", 532, 49, 200, 205, "Intensity"),
        intensity.label("StaticText188", 686, 82, 21, 19, "Pa"),
        intensity.label("StaticText196", 686, 114, 21, 19, "Pa"),
        intensity.label("StaticText198", 686, 149, 40, 19, "Kg/m³"),
        intensity.label("StaticText274", 570, 183, 21, 19, "I:", intensityTip),
        intensity.label("StaticText205", 686, 183, 40, 19, "W/m²"),
        intensity.solveFor("RadioButton112", 548, 114, 42, 19, "B:", bulkTip),
        intensity.solveFor("RadioButton113", 548, 149, 42, 19, "ρ:", "Density in kg/meter cubed"),
        intensity.solveFor("RadioButton114", 548, 82, 44, 19, "Pm:", pressureTip),
        intensity.calculate("PushButton92", 598, 220),
        intensity.show("formulapush18", 684, 220),
        intensity.input("intensity1", 598, 81),
        intensity.input("intensity2", 598, 113),
        intensity.input("intensity3", 598, 148),
        intensity.result("intensity4", 598, 182),

        kPage.box("GroupBox42", 322, 49, 200, 205, "Decibels"),
        decibels.label("StaticText206", 476, 82, 41, 19, "W/m²"),
        decibels.label("StaticText208", 476, 114, 40, 19, "W/m²"),
        decibels.label("StaticText275", 355, 183, 21, 19, "β:", "Decibels"),
        decibels.label("StaticText209", 476, 183, 21, 19, "Db"),
        decibels.solveFor("RadioButton116", 338, 114, 37, 19,
                          "Io:", "Intensity nought in watts/meter squared"),
        decibels.solveFor("RadioButton118", 338, 82, 38, 19, "I:", intensityTip),
        decibels.calculate("PushButton94", 389, 220),
        decibels.show("formulapush17", 475, 220),
        decibels.input("decibel1", 389, 81),
        decibels.input("decibel2", 389, 113),
        decibels.result("decibel3", 389, 182),

        kPage.box("GroupBox48", 112, 264, 202, 190, "Doppler Effect"),
        doppler.label("StaticText271", 266, 289, 21, 19, "m/s"),
        doppler.label("StaticText6", 266, 315, 21, 19, "m/s"),
        doppler.label("StaticText7", 266, 341, 21, 19, "m/s"),
        doppler.label("StaticText8", 266, 367, 21, 19, "Hz"),
        doppler.label("StaticText311", 147, 395, 21, 19, "fL:", "Frequency of the listener"),
        doppler.label("StaticText310", 266, 394, 21, 19, "Hz"),
        doppler.calculate("PushButton96", 173, 424),
        doppler.show("formulapush20", 259, 424),
        doppler.solveFor("RadioButton149", 128, 290, 44, 18, "V:", soundTip),
        doppler.solveFor("RadioButton52", 128, 316, 44, 18, "Vs:", "Speed of source"),
        doppler.solveFor("RadioButton53", 128, 342, 44, 18, "VL:", "Speed of listener"),
        doppler.solveFor("RadioButton54", 128, 368, 44, 18, "fs:", "Frequency of the source"),
        doppler.constant("doppler1", 173, 291),
        doppler.input("doppler2", 173, 315),
        doppler.input("doppler3", 173, 341),
        doppler.input("doppler4", 173, 366),
        doppler.result("doppler5", 173, 393),

        kPage.box("GroupBox74", 322, 265, 200, 192, "Beats"),
        beats.label("StaticText436", 486, 293, 29, 20, "Hz"),
        beats.label("StaticText437", 486, 322, 29, 20, "Hz"),
        beats.label("StaticText435", 358, 382, 21, 19, "f:", "Overall Frequency"),
        beats.label("StaticText438", 486, 382, 29, 20, "Hz"),
        beats.solveFor("RadioButton197", 338, 293, 56, 20, "fa:", "Frequency of source A"),
        beats.solveFor("RadioButton199", 338, 322, 56, 20, "fb:", "Frequency of source B"),
        beats.calculate("PushButton141", 397, 421),
        beats.show("formulapush21", 483, 421),
        beats.input("beat1", 397, 295),
        beats.input("beat2", 397, 324),
        // The one bold field of the page.
        beats.result("beat3", 397, 383).boldFont(),
    };
}

// A number of a numerical form.
QString n(double v) {
    // Shapes display text only; the handlers compute with the full doubles before formatting. The
    // shock wave form and the Doppler result use masks of their own, so a change here does not
    // reach them.
    return kit::format(v, QStringLiteral("-#.##"));
}

const QString kCR = QStringLiteral("\r");

// The handlers read their group's fields afresh at every press and check nothing:
// a zero divisor, an arcsine out of range, the logarithm of 0 or less or an
// overflowing exponential gives INF, -INF or NAN(000), written like any value.
using Page = Handlers;

// The handlers capture p by value, here and in the other bind functions, because they run long
// after the bind call has returned. For the formula itself, B 2, k 3 and A 4 give Pm 24, and the B
// button then finds (24 / 3) / 4 = 2.
void bindPressureAmplitude(const Page& p) {
    // Pm = BkA
    p.solve("RadioButton96", [p] {
        // The target pamp1 is not read, so whatever stood in it has no influence on the answer. A
        // zero in k or A ends up as a divisor here.
        const double k = p.in("pamp2"), a = p.in("pamp3"), pm = p.in("pamp4");
        p.out("pamp1", (pm / k) / a);
    });
    p.solve("RadioButton97", [p] {
        const double b = p.in("pamp1"), a = p.in("pamp3"), pm = p.in("pamp4");
        p.out("pamp2", (pm / b) / a);
    });
    p.solve("RadioButton98", [p] {
        const double b = p.in("pamp1"), k = p.in("pamp2"), pm = p.in("pamp4");
        p.out("pamp3", (pm / b) / k);
    });
    // Shared by the Calculate button and the "?" button, so the formula text shows a product of
    // the current inputs even when Calculate has not been pressed since they changed.
    auto pressure = [p] { return (p.in("pamp1") * p.in("pamp2")) * p.in("pamp3"); };
    p.action("PushButton85", [p, pressure] { p.out("pamp4", pressure()); });
    p.action("formulapush16", [p, pressure] {
        const double b = p.in("pamp1"), k = p.in("pamp2"), a = p.in("pamp3");
        // The 16 agrees with the button name formulapush16 and with the first formula that the
        // window's tab table gives for this page. The groups' numbers run on from it to 21.
        p.show(16, "soundpressureamp1", "Pressure Amplitude",
               "The increase or decrease of pressure in a medium as a sound wave travels through "
               "is referred to as the pressure amplitude.",
               n(pressure()) + " Pa =(" + n(b) + " Pa)(" + n(k) + " rads/s)(" + n(a) + " m²)");
    });
    // The wave number's unit shows the portrait window; the press is not tracked.
    showPortraitOnPress(p.window(), QStringLiteral("StaticText83"));
}

// 10^(β/10), formed through the natural exponential and logarithm.
double tenthPower(double beta) {
    // A level of 20 becomes exp(2 · ln 10), about 100, and a level of 0 gives exactly 1. Levels
    // beyond roughly 3080 exceed the range of a double and become INF.
    return std::exp((0.1 * beta) * std::log(10.0));
}

// The two solve buttons undo level() from opposite sides: one multiplies the reference by the
// power of ten, the other divides the intensity by it. With Io 2 and β 30 the first gives about
// 2000, and from 2000 the second leads back to about 2.
void bindDecibels(const Page& p) {
    // β = 10 log(I / Io)
    p.solve("RadioButton118", [p] {
        const double io = p.in("decibel2"), beta = p.in("decibel3");
        p.out("decibel1", tenthPower(beta) * io);
    });
    p.solve("RadioButton116", [p] {
        const double i = p.in("decibel1"), beta = p.in("decibel3");
        p.out("decibel2", i / tenthPower(beta));
    });
    // std::log is the natural logarithm, so the division by log(10) turns it into base ten. A
    // ratio of 100 gives about 20, equal intensities give 0, and an intensity below the reference
    // gives a negative level.
    auto level = [](double i, double io) { return (10.0 * std::log(i / io)) / std::log(10.0); };
    p.action("PushButton94",
             [p, level] { p.out("decibel3", level(p.in("decibel1"), p.in("decibel2"))); });
    // Computes the level anew from the two inputs and leaves decibel3 both unread and unwritten.
    p.action("formulapush17", [p, level] {
        const double i = p.in("decibel1"), io = p.in("decibel2");
        p.show(17, "sounddecibel2", "Decibel",
               "A decibel is a measure of sound level. This equation finds the sound level "
               "observed between two intensities of the same frequency.",
               n(level(i, io)) + " Db =10*log((" + n(i) + " W/m²)/(" + n(io) + " W/m²))");
    });
}

void bindIntensity(const Page& p) {
    // I = Pm² / (2√(ρB))
    auto fourth = [](double pm) { return ((pm * pm) * pm) * pm; };
    // Squaring I = Pm² / (2√(ρB)) removes the root and gives I² = Pm⁴ / (4ρB), hence the fourth
    // power and the 4·I². With Pm 4, ρ 2 and I 2 this is 256 / 32 = 8 for B.
    p.solve("RadioButton112", [p, fourth] {
        const double pm = p.in("intensity1"), rho = p.in("intensity3"), i = p.in("intensity4");
        p.out("intensity2", fourth(pm) / (((4.0 * i) * i) * rho));
    });
    // Mirrors the B handler, since ρ and B enter the formula only as their product. With Pm 4, B 8
    // and I 2 it gives 256 / 128 = 2.
    p.solve("RadioButton113", [p, fourth] {
        const double pm = p.in("intensity1"), b = p.in("intensity2"), i = p.in("intensity4");
        p.out("intensity3", fourth(pm) / (((4.0 * i) * i) * b));
    });
    // Inverts the formula through two roots: ρ 2, B 8 and I 2 give √(4 · √16) = 4. The outer root
    // is never negative, so the sign of a negative Pm, already lost in its square, does not come
    // back.
    p.solve("RadioButton114", [p] {
        const double b = p.in("intensity2"), rho = p.in("intensity3"), i = p.in("intensity4");
        p.out("intensity1", std::sqrt((2.0 * i) * std::sqrt(rho * b)));
    });
    // The parameters follow the fields intensity1 to intensity3, that is Pm, B, ρ, while the
    // printed formula names ρ before B. Callers must keep to the field order.
    auto intensity = [](double pm, double b, double rho) {
        return (pm * pm) / (2.0 * std::sqrt(rho * b));
    };
    p.action("PushButton92", [p, intensity] {
        p.out("intensity4", intensity(p.in("intensity1"), p.in("intensity2"), p.in("intensity3")));
    });
    p.action("formulapush18", [p, intensity] {
        const double pm = p.in("intensity1"), b = p.in("intensity2"), rho = p.in("intensity3");
        p.show(18, "soundintensity3", "Sound Intensity",
               "An equation used to calculate the intensity when pressure amplitude, bulk "
               "modulus and density is known",
               n(intensity(pm, b, rho)) + "W/m²  =(" + n(pm) + "² Pa)" + kCR + "/(2√(" + n(rho) +
                   " Kg/m³)(" + n(b) + " Pa))");
    });
}

// The user sees degrees but the library's sine and arcsine work in radians, so α is multiplied by
// π/180 on the way in and the arcsine by 180/π on the way out.
void bindShockWave(const Page& p) {
    // sin α = V / Vs, α in degrees
    p.solve("RadioButton104", [p] {
        // An angle of 30 with V 320 gives 320 / 0.5, about 640. An angle of 0 makes the sine, and
        // so the divisor, zero.
        const double v = p.in("shock1"), alpha = p.in("shock3");
        p.out("shock2", v / std::sin(0.01745329252 * alpha));
    });
    // Goes the other way by multiplication, so a zero angle simply gives 0. The answer replaces
    // the 320 in shock1.
    p.solve("RadioButton106", [p] {
        const double vs = p.in("shock2"), alpha = p.in("shock3");
        p.out("shock1", std::sin(0.01745329252 * alpha) * vs);
    });
    // The arcsine exists only while V / Vs lies between -1 and 1, so a source slower than sound
    // has no angle and yields NAN. V 320 with Vs 640 gives about 30.
    auto angle = [](double v, double vs) { return 57.29577951 * std::asin(v / vs); };
    p.action("PushButton90",
             [p, angle] { p.out("shock3", angle(p.in("shock1"), p.in("shock2"))); });
    // The three numbers of this form share a local mask instead of going through n(), so the angle
    // and both speeds change their look together.
    p.action("formulapush19", [p, angle] {
        const double v = p.in("shock1"), vs = p.in("shock2");
        const QString mask = QStringLiteral("-#.##0");
        p.show(19, "soundshockwave4", "Shock Wave Angle",
               "When the speed of sound and the velocity of the object through the medium is "
               "known, the shock wave angle can be obtained.",
               kit::format(angle(v, vs), mask) + "º = asin((" + kCR + kit::format(v, mask) +
                   " m/s)/(" + kit::format(vs, mask) + " m/s))");
    });
}

// V 320, Vs 180, VL 80 and fs 100 give 100 · (400 / 500) = 80 for fL. In this case a larger Vs
// lowers the result and a larger VL raises it, so a motion in the opposite direction has to be
// typed as a negative speed.
void bindDoppler(const Page& p) {
    // fL = fs (V + VL) / (V + Vs), the speeds as typed
    struct Doppler {
        // The order is that of the fields doppler1 to doppler5, because read() fills the struct by
        // position. The members are all doubles, so reordering them would swap quantities without
        // a compile error.
        double v, vs, vl, fs, fl;
    };
    // Fetches the whole group at once, the target field included; each formula then simply leaves
    // its own target out.
    auto read = [p] {
        return Doppler{p.in("doppler1"), p.in("doppler2"), p.in("doppler3"), p.in("doppler4"),
                       p.in("doppler5")};
    };
    auto heard = [](const Doppler& d) { return d.fs * ((d.v + d.vl) / (d.v + d.vs)); };
    p.action("PushButton96", [p, read, heard] { p.out("doppler5", heard(read())); });
    // From fL(V + Vs) = fs(V + VL) follows V = (fs·VL − fL·Vs) / (fL − fs). With the numbers above
    // that is -6400 / -20 = 320. When both frequencies are equal the divisor is zero, as V then
    // cancels out of the equation.
    p.solve("RadioButton149", [p, read] {
        const Doppler d = read();
        p.out("doppler1", (-(((-d.fs) * d.vl) + (d.fl * d.vs))) / ((-d.fs) + d.fl));
    });
    // Here the two minus signs cancel, leaving fs(V + VL) / fL − V: 100 · 400 / 80 − 320 = 180. A
    // heard frequency of 0 divides by zero.
    p.solve("RadioButton52", [p, read] {
        const Doppler d = read();
        p.out("doppler2", (((-1.0 / d.fl) * ((-d.v) - d.vl)) * d.fs) - d.v);
    });
    // Solves for V + VL first and then takes V off: 80 · 500 / 100 − 320 = 80.
    p.solve("RadioButton53", [p, read] {
        const Doppler d = read();
        p.out("doppler3", ((d.fl * (d.v + d.vs)) / d.fs) - d.v);
    });
    // Applies the speed ratio upside down: 80 / 400 · 500 = 100. The divisor is zero when the
    // listener's speed equals -V.
    p.solve("RadioButton54", [p, read] {
        const Doppler d = read();
        p.out("doppler4", (d.fl / (d.v + d.vl)) * (d.v + d.vs));
    });
    // The result is recomputed by heard() and has a mask of its own, while the substituted values
    // go through n().
    p.action("formulapush20", [p, read, heard] {
        const Doppler d = read();
        p.show(20, "sounddoppler5", "Doppler Effect",
               "Used to calculate shifts in frequency due to the doppler effect when speed of "
               "sound (V), speed of the listener (Vl), speed of the source (Vs) and the "
               "frequency of the source (Fs) are known.",
               kit::format(heard(d), QStringLiteral("#.##")) + " Hz = (" + n(d.fs) + " Hz)(" +
                   n(d.v) + " m/s + " + n(d.vl) + " m/s)/(" + n(d.v) + " m/s +" + n(d.vs) +
                   " m/s)");
    });
}

// The sign tells which source is higher: fa 440 and fb 444 give -4, not 4. Both solve buttons rely
// on it, as -4 + 444 leads back to 440 and 4 + 440 to 444. Taking the absolute value here would
// break them for fa below fb.
void bindBeats(const Page& p) {
    // f = fa − fb, signed
    p.action("PushButton141", [p] { p.out("beat3", p.in("beat1") - p.in("beat2")); });
    p.solve("RadioButton197", [p] { p.out("beat1", p.in("beat3") + p.in("beat2")); });
    p.solve("RadioButton199", [p] { p.out("beat2", (-p.in("beat3")) + p.in("beat1")); });
    p.action("formulapush21", [p] {
        const double fa = p.in("beat1"), fb = p.in("beat2");
        p.show(21, "soundbeats6", "Beats",
               "When two similiar frequecies overlap, constructive and destructive interference "
               "cause new wave form of differing frequency to form.",
               n(fa - fb) + " Hz = " + n(fa) + " Hz -" + n(fb) + " Hz");
    });
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. It is kept by hand in the order of the field rows in form(), results and the two
// 320 fields included; a field added there must be added here too.
const QStringList& soundFields() {
    static const QStringList fields{
        "pamp1",    "pamp2",      "pamp3",      "pamp4",      "shock1",     "shock2",
        "shock3",   "intensity1", "intensity2", "intensity3", "intensity4", "decibel1",
        "decibel2", "decibel3",   "doppler1",   "doppler2",   "doppler3",   "doppler4",
        "doppler5", "beat1",      "beat2",      "beat3",
    };
    return fields;
}

// Returns a fresh copy of the table without creating any control. The window's page table pairs it
// with buildSoundPage, and both draw on form(), so description and built page cannot drift apart.
std::vector<kit::Ctl> soundForm() {
    return form();
}

void buildSoundPage(kit::Window* w) {
    // The table needs a name because the span below only views its elements; the vector must stay
    // alive until the build call has returned.
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table));

    // This object ends with the function, which is why the handlers carry copies of it. The bind
    // calls may stand in any order, as no two of them use the same button, but they must follow
    // the build above.
    const Page p(w);
    bindPressureAmplitude(p);
    bindDecibels(p);
    bindIntensity(p);
    bindShockWave(p);
    bindDoppler(p);
    bindBeats(p);
}

}  // namespace sets::two
