// The Optics page of Set Three: Snell's law, the mirror equation, refraction at a
// double surface, line spectra, index of refraction, critical angle,
// magnification and power.

#include <QWidget>

#include <cmath>
#include <vector>

#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::three {
namespace {

// Everything on the page is made through this one object in form(). The name a control gets there
// is its link to the rest of the code: focusOrder, the read functions and the bind functions look
// it up by that string. A name changed in one of these places and not in the others still
// compiles.
const FormPage kPage(5);

// These tags and unit marks serve more than one group. kIndexOneTip, for example, appears in
// Snell's law, the double surface and the critical angle, so a new wording shows up in those three
// rows at once.
const QString kIndexOneTip = QStringLiteral("Index of refraction One");
const QString kIndexTwoTip = QStringLiteral("Index of refraction Two");
const QString kDistanceTip = QStringLiteral("Image formed at distance s in meters");
const QString kImageTip = QStringLiteral("Image formed at distance s' in meters");
const QString kFocalTip = QStringLiteral("Focal Length in meters");
const QString kDegree = QStringLiteral("º");
const QString kMetre = QStringLiteral("m");

// The groups follow one pattern: quantities that can be solved for get a radio button and a field,
// while the remaining one gets a plain label and is worked out by the calculate button. Solving
// for a radio button's quantity therefore needs a value in the result field as well: in Snell's
// law, N1 is found with A2 from snelledisplay. The list is made anew on each call.
std::vector<kit::Ctl> form() {
    return {
        // The eight group boxes first, beneath their rows.
        kPage.box("GroupBox67", 113, 52, 200, 190, QStringLiteral("Snelle's Law")),
        kPage.box("GroupBox70", 323, 52, 200, 190, QStringLiteral("Mirror Equation")),
        kPage.box("GroupBox68", 534, 52, 200, 195,
                  QStringLiteral("Refraction at a double Surface")),
        kPage.box("GroupBox30", 745, 51, 200, 195, QStringLiteral("Line Spectra")),
        kPage.box("GroupBox69", 115, 267, 200, 190, QStringLiteral("Index of Refraction")),
        kPage.box("GroupBox73", 325, 267, 200, 190, QStringLiteral("Critical Angle")),
        kPage.box("GroupBox71", 535, 267, 200, 190, QStringLiteral("Magnification")),
        kPage.box("GroupBox72", 745, 267, 200, 190, QStringLiteral("Power")),

        // Snell's law
        kPage.solveFor("RadioButton175", 123, 84, 56, 20, QStringLiteral("N1:"), kIndexOneTip),
        kPage.input("snelle1", 183, 84),
        kPage.solveFor("RadioButton177", 123, 112, 56, 20, QStringLiteral("A1:"),
                       QStringLiteral("Angle One in degrees")),
        kPage.input("snelle2", 183, 113),
        kPage.label("StaticText324", 269, 110, 29, 20, kDegree),
        kPage.solveFor("RadioButton176", 123, 143, 56, 20, QStringLiteral("N2:"), kIndexTwoTip),
        kPage.input("snelle3", 183, 143),
        kPage.label("StaticText314", 143, 173, 29, 20, QStringLiteral("A2:"),
                    QStringLiteral("Angle Two in degrees")),
        kPage.result("snelledisplay", 183, 174),
        kPage.label("StaticText326", 269, 171, 29, 20, kDegree),
        kPage.calculate("PushButton127", 183, 209),
        kPage.show("formulapush24", 274, 209, 30),

        // Mirror equation
        kPage.solveFor("RadioButton184", 333, 83, 56, 20, QStringLiteral("s:"), kDistanceTip),
        kPage.input("mirror1", 399, 85),
        kPage.label("StaticText416", 486, 83, 29, 20, kMetre),
        kPage.solveFor("RadioButton186", 333, 112, 56, 20, QStringLiteral("s':"), kImageTip),
        kPage.input("mirror2", 399, 114),
        kPage.label("StaticText417", 486, 112, 29, 20, kMetre),
        kPage.label("StaticText415", 353, 173, 27, 19, QStringLiteral("f:"), kFocalTip),
        kPage.result("mirrordisplay", 399, 175),
        kPage.label("StaticText419", 486, 173, 29, 20, kMetre),
        kPage.calculate("PushButton129", 399, 209),
        kPage.show("formulapush25", 485, 209, 30),

        // Refraction at a double surface
        kPage.solveFor("RadioButton178", 548, 78, 42, 19, QStringLiteral("N1:"), kIndexOneTip),
        kPage.input("ref1", 610, 77),
        kPage.solveFor("RadioButton179", 548, 107, 42, 19, QStringLiteral("N2:"), kIndexTwoTip),
        kPage.input("ref2", 610, 103),
        kPage.solveFor("RadioButton180", 548, 134, 42, 19, QStringLiteral("s:"), kDistanceTip),
        kPage.input("ref3", 610, 130),
        kPage.label("StaticText328", 697, 134, 21, 19, kMetre),
        kPage.solveFor("RadioButton181", 548, 163, 51, 19, QStringLiteral("s':"), kImageTip),
        kPage.input("ref4", 610, 157),
        kPage.label("StaticText336", 697, 159, 21, 19, kMetre),
        kPage.label("StaticText409", 571, 185, 14, 20, QStringLiteral("r:"),
                    QStringLiteral("Refraction in meters")),
        // Unlike the other result fields: plain, #e6e6e6, no help tag.
        kPage.input("ref5", 610, 184).background(QColor(0xe6, 0xe6, 0xe6)),
        kPage.label("StaticText410", 697, 185, 14, 20, kMetre),
        kPage.calculate("PushButton131", 609, 210),
        kPage.show("formulapush26", 697, 210, 30),

        // Line spectra
        kPage.solveFor("RadioButton91", 755, 83, 56, 20, QStringLiteral("n:"), {}),
        kPage.input("spectra1", 817, 79),
        kPage.solveFor("RadioButton93", 755, 111, 56, 20, QStringLiteral("λ:"), {}),
        kPage.input("spectra2", 817, 108),
        kPage.label("StaticText154", 908, 108, 29, 20, kMetre),
        kPage.solveFor("RadioButton92", 755, 142, 56, 20, QStringLiteral("A:"), {}),
        kPage.input("spectra3", 817, 138),
        kPage.label("StaticText152", 903, 138, 29, 20, kDegree),
        kPage.label("StaticText151", 775, 172, 29, 20, QStringLiteral("d:")),
        kPage.result("spectra4", 817, 169),
        kPage.label("StaticText153", 908, 171, 29, 20, kMetre),
        kPage.calculate("PushButton22", 821, 208),
        kPage.show("formulapush27", 906, 208, 30),

        // Index of refraction
        kPage.solveFor("RadioButton182", 125, 296, 56, 20, QStringLiteral("v"),
                       QStringLiteral("Velocity in meters per second")),
        kPage.input("index1", 186, 297),
        kPage.label("StaticText411", 278, 296, 29, 20, QStringLiteral("m/s")),
        kPage.solveFor("RadioButton187", 125, 326, 56, 20, QStringLiteral("c"),
                       QStringLiteral("Speed of light in meters/second")),
        kPage.constant("index2", 186, 327, 80, 22, QStringLiteral("3e8"))
            .background(QColor(0xb3, 0xb3, 0xb3)),
        kPage.label("StaticText412", 278, 326, 29, 20, QStringLiteral("m/s")),
        kPage.label("StaticText335", 142, 387, 30, 19, QStringLiteral("N:"),
                    QStringLiteral("Index of Refraction")),
        kPage.result("indexdisplay", 186, 397),
        kPage.calculate("PushButton133", 186, 424),
        kPage.show("formulapush28", 276, 424, 30),

        // Critical angle
        kPage.solveFor("RadioButton194", 335, 296, 56, 20, QStringLiteral("N1:"), kIndexOneTip),
        kPage.input("critical1", 401, 298),
        kPage.solveFor("RadioButton196", 335, 326, 56, 20, QStringLiteral("N2:"), kIndexTwoTip),
        kPage.input("critical2", 401, 328),
        kPage.label("StaticText430", 362, 387, 40, 19, QStringLiteral("A:"),
                    QStringLiteral("Critical Angle in degrees")),
        kPage.result("criticaldisplay", 401, 389),
        kPage.label("StaticText434", 488, 387, 29, 20, kDegree),
        kPage.calculate("PushButton135", 401, 424),
        kPage.show("formulapush29", 487, 424, 30),

        // Magnification
        kPage.solveFor("RadioButton188", 545, 296, 56, 20, QStringLiteral("y:"),
                       QStringLiteral("Y in meters")),
        kPage.input("mag1", 611, 298),
        kPage.label("StaticText420", 698, 297, 29, 20, kMetre),
        kPage.solveFor("RadioButton190", 545, 326, 56, 20, QStringLiteral("y':"),
                       QStringLiteral("Y' in meters")),
        kPage.input("mag2", 611, 328),
        kPage.label("StaticText421", 698, 326, 29, 20, kMetre),
        kPage.label("StaticText424", 565, 387, 24, 22, QStringLiteral("M:"),
                    QStringLiteral("Magnification")),
        kPage.result("magdisplay", 611, 389),
        kPage.calculate("PushButton137", 610, 426),
        kPage.show("formulapush30", 696, 426, 30),

        // Power
        kPage.solveFor("RadioButton191", 755, 296, 41, 20, QStringLiteral("f:"), kFocalTip),
        kPage.input("pow1", 821, 298),
        kPage.label("StaticText425", 908, 296, 29, 20, kMetre),
        kPage.label("StaticText429", 786, 389, 29, 20, QStringLiteral("P:"),
                    QStringLiteral("Power")),
        kPage.result("powdisplay", 821, 389),
        kPage.calculate("PushButton139", 821, 425),
        kPage.show("formulapush31", 906, 425, 30),
    };
}

// Makes the widgets, then chains them for the Tab key. Labels and group boxes stay out of the
// chain. A field or button added to form() also needs a place in focusOrder, or this explicit
// order will not cover it.
void buildForm(kit::Window* w) {
    // Has to come first: the loop below looks the widgets up by name, and they exist only once
    // they have been built.
    kit::build(w->content(), form());

    // Keyboard order: the upper groups' fields, then their buttons, the lower
    // groups' fields and buttons, and the Line Spectra group last of all.
    static const char* const focusOrder[] = {
        "snelle1",        "snelle2",        "snelle3",
        "snelledisplay",  "mirror1",        "mirror2",
        "mirrordisplay",  "RadioButton175", "RadioButton176",
        "RadioButton177", "RadioButton184", "RadioButton186",
        "PushButton127",  "formulapush24",  "PushButton129",
        "formulapush25",  "ref1",           "ref2",
        "ref3",           "ref4",           "ref5",
        "RadioButton178", "RadioButton179", "RadioButton180",
        "RadioButton181", "PushButton131",  "formulapush26",
        "index1",         "index2",         "indexdisplay",
        "critical1",      "critical2",      "criticaldisplay",
        "mag1",           "mag2",           "magdisplay",
        "pow1",           "powdisplay",     "RadioButton182",
        "RadioButton187", "RadioButton188", "RadioButton190",
        "RadioButton191", "RadioButton194", "RadioButton196",
        "PushButton133",  "formulapush28",  "PushButton135",
        "formulapush29",  "PushButton137",  "formulapush30",
        "PushButton139",  "formulapush31",  "spectra1",
        "spectra2",       "spectra3",       "spectra4",
        "RadioButton91",  "RadioButton92",  "RadioButton93",
        "PushButton22",   "formulapush27",
    };
    // Qt takes a tab order pair by pair, putting the second widget after the first. The pairs must
    // run in sequence to form one chain: snelle1 to snelle2, then snelle2 to snelle3, and so on to
    // formulapush27.
    QWidget* previous = nullptr;
    for (const char* name : focusOrder) {
        QWidget* next = kit::find<QWidget>(w, QLatin1String(name));
        // Skips the first pass, where snelle1 has no predecessor. A null from a lookup would make
        // the following pass skip its pair too and split the chain in two, so the names in the
        // list must match those in form().
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// Serves the text of the formula windows only; results reach their fields through put(). Snell's
// law and Line Spectra carry masks of their own instead.
QString dec(double v) {
    return kit::format(v, QStringLiteral("-#.0#"));
}

// ---- Snell's law: N1 sin A1 = N2 sin A2 ----

struct Snell {
    // One reading of the group, with both angles in degrees. The struct is filled by position, so
    // its members must keep the order of the list in readSnell(). Swapping two of them still
    // compiles and would exchange, say, an index and an angle.
    double n1, a1, n2, a2;
};

// Reads the four fields afresh for each handler call, including the one about to be overwritten.
// No values are kept between clicks; the fields themselves hold the state.
Snell readSnell(kit::Window* w) {
    return {num(w, "snelle1"), num(w, "snelle2"), num(w, "snelle3"), num(w, "snelledisplay")};
}

// Turns A1 into radians for std::sin and the arcsine back into degrees. N1 = 1, A1 = 30 and N2 =
// 1.5 give 0.5 / 1.5 = 0.333 and an A2 of about 19.47. The calculate button and the formula window
// share this function, so they agree for the same inputs.
double secondAngle(const Snell& v) {
    // A quotient above 1 has no arcsine and yields NaN. That is the case of total internal
    // reflection: N1 = 1.5, A1 = 60 and N2 = 1 give 1.299.
    return std::asin((v.n1 * std::sin(v.a1 * 0.0174532925199)) / v.n2) * 57.29577951308232;
}

// The lambdas keep the bare pointer w and use it at each click, so the window must still exist
// whenever one of them runs. The button numbers do not follow the rows: 175 solves for N1, 176 for
// N2 and 177 for A1.
void bindSnell(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton175"), [w] {
        const Snell v = readSnell(w);
        // With N2 = 1.5, A2 = 19.47 and A1 = 30 this is 0.5 / 0.5 = 1. An A1 of 0 makes the
        // divisor zero, so the result is infinite, or NaN if A2 is 0 as well.
        put(w, "snelle1",
            (v.n2 * std::sin(0.0174532925199433 * v.a2)) / std::sin(0.0174532925199433 * v.a1));
    });
    kit::onSolve(w, QStringLiteral("RadioButton176"), [w] {
        const Snell v = readSnell(w);
        // The same relation with the two sides exchanged: 0.5 / 0.333 = 1.5. Here an A2 of 0 is
        // what makes the divisor zero.
        put(w, "snelle3",
            (v.n1 * std::sin(0.0174532925199433 * v.a1)) / std::sin(0.0174532925199433 * v.a2));
    });
    kit::onSolve(w, QStringLiteral("RadioButton177"), [w] {
        const Snell v = readSnell(w);
        // The reverse of secondAngle(), now divided by N1: 1.5 * 0.333 / 1 = 0.5, hence 30
        // degrees. The arcsine returns the acute angle, so an A1 of 150 would come back as 30. The
        // shorter conversion factors differ from the longer ones by less than one part in ten
        // billion.
        put(w, "snelle2", 57.29577951 * std::asin((v.n2 * std::sin(0.01745329252 * v.a2)) / v.n1));
    });
    kit::onAction(w, QStringLiteral("PushButton127"),
                  [w] { put(w, "snelledisplay", secondAngle(readSnell(w))); });
    // Computes A2 from the inputs instead of reading snelledisplay, so the window needs no earlier
    // press of the calculate button. The field itself is left as it is.
    kit::onAction(w, QStringLiteral("formulapush24"), [w] {
        const Snell v = readSnell(w);
        const QString mask = QStringLiteral("-#.0##");
        // The degree marks after the indices and the open parenthesis are the
        // form's own.
        showFormula(w,
                    kit::format(secondAngle(v), mask) + QStringLiteral("º = asin(") +
                        kit::format(v.n1, mask) + QStringLiteral("º*sin(") +
                        kit::format(v.a1, mask) + QStringLiteral("º/") + kit::format(v.n2, mask) +
                        QStringLiteral(")"),
                    QStringLiteral("snellslaw"), QStringLiteral("Snell's Law"),
                    QStringLiteral("This law describes the relationship between the index of "
                                   "refraction and the angles made."),
                    24);
    });
}

// ---- Mirror equation: 1/s + 1/s' = 1/f ----

struct Mirror {
    // s2 is s' of the equation, and the three lengths are in meters. The order is that of the list
    // in readMirror().
    double s, s2, f;
};

Mirror readMirror(kit::Window* w) {
    return {num(w, "mirror1"), num(w, "mirror2"), num(w, "mirrordisplay")};
}

void bindMirror(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton184"), [w] {
        const Mirror v = readMirror(w);
        // From 1/s = 1/f - 1/s'. With f = 2 and s' = 3 this is 6 / 1 = 6. When s' equals f the
        // divisor is zero and s becomes infinite.
        put(w, "mirror1", (v.f * v.s2) / (v.s2 - v.f));
    });
    kit::onSolve(w, QStringLiteral("RadioButton186"), [w] {
        const Mirror v = readMirror(w);
        // The equation treats s and s' alike, so this is the formula for s with the two exchanged:
        // 2 * 6 / (6 - 2) = 3.
        put(w, "mirror2", (v.f * v.s) / (v.s - v.f));
    });
    kit::onAction(w, QStringLiteral("PushButton129"), [w] {
        const Mirror v = readMirror(w);
        // Product over sum: s = 6 and s' = 3 give 18 / 9 = 2. For s' = -s the sum is zero and f is
        // infinite, which is the case of a flat mirror.
        put(w, "mirrordisplay", (v.s * v.s2) / (v.s2 + v.s));
    });
    kit::onAction(w, QStringLiteral("formulapush25"), [w] {
        // Shows f as the result field holds it; nothing is computed afresh.
        const Mirror v = readMirror(w);
        showFormula(w,
                    QStringLiteral("1/") + dec(v.s) + QStringLiteral(" m +1/") + dec(v.s2) +
                        QStringLiteral(" m = 1/") + dec(v.f) + QStringLiteral(" m"),
                    QStringLiteral("mirrorequation"), QStringLiteral("The Mirror Equation"),
                    QStringLiteral("This law describes the relationship of where the images are "
                                   "and the focal length."),
                    25);
    });
}

// ---- Refraction at a double surface: N1/s + N2/s' = (N2 - N1)/r ----

struct Surface {
    // s2 is s' again. The last member comes from ref5, which is made as an input field but is
    // written by the calculate button like a result.
    double n1, n2, s, s2, r;
};

Surface readSurface(kit::Window* w) {
    return {num(w, "ref1"), num(w, "ref2"), num(w, "ref3"), num(w, "ref4"), num(w, "ref5")};
}

// One set of values fits the five formulas below and can check a change to any of them: N1 = 1, N2
// = 1.5, s = 10, s' = 3.75 and r = 1, since 1/10 + 1.5/3.75 = 0.5 / 1.
void bindSurface(kit::Window* w) {
    // Left to right, one division by the denominator at the end.
    kit::onSolve(w, QStringLiteral("RadioButton178"), [w] {
        const Surface v = readSurface(w);
        // Numerator and denominator both have their signs reversed, which cancels, so a sign must
        // not be changed in one alone. The check values give (4 - 15) / (-1 - 10) = 1. With s = -r
        // the divisor is zero.
        put(w, "ref1", (v.n2 / v.s2 * v.s * v.r - v.n2 * v.s) / (-v.r - v.s));
    });
    kit::onSolve(w, QStringLiteral("RadioButton179"), [w] {
        const Surface v = readSurface(w);
        // The check values give (-0.375 - 3.75) / (1 - 3.75) = 1.5. The divisor is zero when s'
        // equals r.
        put(w, "ref2", (-v.n1 / v.s * v.s2 * v.r - v.n1 * v.s2) / (v.r - v.s2));
    });
    kit::onSolve(w, QStringLiteral("RadioButton180"), [w] {
        const Surface v = readSurface(w);
        // The equation is multiplied through by s, s' and r so that s can be collected on one
        // side: -3.75 / (-5.625 + 3.75 + 1.5) = 10.
        put(w, "ref3", (-v.s2 * v.r * v.n1) / (-v.s2 * v.n2 + v.n1 * v.s2 + v.n2 * v.r));
    });
    kit::onSolve(w, QStringLiteral("RadioButton181"), [w] {
        const Surface v = readSurface(w);
        // The check values give -15 / (-15 + 10 + 1) = 3.75. With s = 2 instead, the divisor is -3
        // + 2 + 1 = 0 and s' is infinite: the light runs parallel behind the surface.
        put(w, "ref4", (-v.s * v.r * v.n2) / (-v.n2 * v.s + v.s * v.n1 + v.n1 * v.r));
    });
    kit::onAction(w, QStringLiteral("PushButton131"), [w] {
        const Surface v = readSurface(w);
        // The leading minus goes with n1 - n2, so together they stand for N2 - N1. The check
        // values give 18.75 / 18.75 = 1.
        put(w, "ref5", (-v.s * v.s2 * (v.n1 - v.n2)) / (v.n1 * v.s2 + v.n2 * v.s));
    });
    // Prints the five fields as they stand, r included. Nothing is solved here, so the numbers
    // shown satisfy the equation only if one of them was computed from the others beforehand.
    kit::onAction(w, QStringLiteral("formulapush26"), [w] {
        const Surface v = readSurface(w);
        showFormula(w,
                    dec(v.n1) + QStringLiteral("/") + dec(v.s) + QStringLiteral("m +") + dec(v.n2) +
                        QStringLiteral("/") + dec(v.s2) + QStringLiteral("m = (") + dec(v.n2) +
                        QStringLiteral("- ") + dec(v.n1) + QStringLiteral(")/(") + dec(v.r) +
                        QStringLiteral(" m"),
                    QStringLiteral("doublerefraction"),
                    QStringLiteral("Refraction at a double Surface"),
                    QStringLiteral("The equation shows the relationship between the index of "
                                   "refractions, the positions of the images formed and the "
                                   "curvature (r) of the surface."),
                    26);
    });
}

// ---- Line spectra: n λ = d sin A ----

struct Spectra {
    // n is the order of the line but is held as a double, so fractions are possible. lambda and d
    // are in meters, a is in degrees.
    double n, lambda, a, d;
};

Spectra readSpectra(kit::Window* w) {
    return {num(w, "spectra1"), num(w, "spectra2"), num(w, "spectra3"), num(w, "spectra4")};
}

// The shared step of the calculate button and the formula window. For n = 1, λ = 5e-7 and A = 30
// it gives 5e-7 / 0.5 = 1e-6 m. An angle of 0 makes the sine, and so the divisor, zero.
double gratingDistance(const Spectra& v) {
    return (v.n * v.lambda) / std::sin(v.a * 0.0174532925);
}

void bindSpectra(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton91"), [w] {
        const Spectra v = readSpectra(w);
        // The order is not rounded. d = 1e-6, A = 30 and λ = 5e-7 give 1, while λ = 4e-7 gives
        // 1.25, which means that no line of that wavelength lies at this angle.
        put(w, "spectra1", (v.d * std::sin(v.a * 0.0174532925)) / v.lambda);
    });
    kit::onSolve(w, QStringLiteral("RadioButton93"), [w] {
        const Spectra v = readSpectra(w);
        // Order 0 divides by zero: the undeflected line lies at the same angle for every
        // wavelength and so cannot determine λ.
        put(w, "spectra2", (v.d * std::sin(v.a * 0.0174532925)) / v.n);
    });
    kit::onSolve(w, QStringLiteral("RadioButton92"), [w] {
        // The order exists only while n λ is no larger than d. With n = 3, λ = 5e-7 and d = 1e-6
        // the ratio is 1.5 and the arcsine is NaN.
        const Spectra v = readSpectra(w);
        // 57.29577958 is the group's own factor, not a rounding of 180/π.
        put(w, "spectra3", std::asin((v.n * v.lambda) / v.d) * 57.29577958);
    });
    kit::onAction(w, QStringLiteral("PushButton22"),
                  [w] { put(w, "spectra4", gratingDistance(readSpectra(w))); });
    kit::onAction(w, QStringLiteral("formulapush27"), [w] {
        const Spectra v = readSpectra(w);
        // An exponent mask in place of dec(), since the lengths here are of the order of 5e-7 m.
        // The order and the angle go through the same mask.
        const QString mask = QStringLiteral("#.##e+");
        showFormula(w,
                    kit::format(gratingDistance(v), mask) + QStringLiteral(" m = (") +
                        kit::format(v.n, mask) + QStringLiteral(")(") +
                        kit::format(v.lambda, mask) + QStringLiteral(" m) /  sin") +
                        QStringLiteral("( ") + kit::format(v.a, mask) + QStringLiteral("º)"),
                    QStringLiteral("opticslinespectra"), QStringLiteral("Line Spectra"),
                    QStringLiteral("When a chemical element is burned and the light is passed "
                                   "through a diffraction grating, spectral lines are formed "
                                   "where d is the distance between diffraction gratings,  Aº is "
                                   "the angle between the lines and n refers to the spectral "
                                   "line number."),
                    27);
    });
}

// ---- Index of refraction: N = c / v ----

struct Index {
    // The handlers name their copy v too, so v.v is the velocity, v.c the speed of light and v.n
    // the index.
    double v, c, n;
};

Index readIndex(kit::Window* w) {
    return {num(w, "index1"), num(w, "index2"), num(w, "indexdisplay")};
}

void bindIndex(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton182"), [w] {
        const Index v = readIndex(w);
        // With c = 3e8 and N = 1.5 the velocity is 2e8 m/s. An N of 0 makes the divisor zero.
        put(w, "index1", v.c / v.n);
    });
    kit::onSolve(w, QStringLiteral("RadioButton187"), [w] {
        const Index v = readIndex(w);
        // Replaces the preset 3e8 in index2. The other handlers of this group read that field, so
        // they work with the new value from then on.
        put(w, "index2", v.v * v.n);
    });
    kit::onAction(w, QStringLiteral("PushButton133"), [w] {
        const Index v = readIndex(w);
        // A velocity of 2e8 against c = 3e8 gives 1.5. A velocity of 0 gives an infinite index.
        put(w, "indexdisplay", v.c / v.v);
    });
    kit::onAction(w, QStringLiteral("formulapush28"), [w] {
        const Index v = readIndex(w);
        // The text always shows 3e8, whatever the constants field holds.
        showFormula(
            w, QStringLiteral("3e8 m/s /") + dec(v.v) + QStringLiteral("m = ") + dec(v.c / v.v),
            QStringLiteral("indexofrefraction"), QStringLiteral("Index of Refraction"),
            QStringLiteral("This equation finds the index of refraction when the velocity "
                           "of light is known when going through a medium."),
            28);
    });
}

// ---- Critical angle: sin A = N2 / N1 ----

struct Critical {
    // a is the critical angle in degrees, read from the result field; the two solve handlers need
    // it there.
    double n1, n2, a;
};

Critical readCritical(kit::Window* w) {
    return {num(w, "critical1"), num(w, "critical2"), num(w, "criticaldisplay")};
}

void bindCritical(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton194"), [w] {
        const Critical v = readCritical(w);
        // N2 = 1 and A = 41.81 give 1 / 0.667 = 1.5. An angle of 0 makes the divisor zero.
        put(w, "critical1", v.n2 / std::sin(v.a * 0.0174532925199433));
    });
    kit::onSolve(w, QStringLiteral("RadioButton196"), [w] {
        const Critical v = readCritical(w);
        // The reverse step: 1.5 * 0.667 = 1. As a sine is at most 1, a positive N1 cannot give an
        // N2 larger than itself.
        put(w, "critical2", v.n1 * std::sin(v.a * 0.0174532925199433));
    });
    kit::onAction(w, QStringLiteral("PushButton135"), [w] {
        const Critical v = readCritical(w);
        // N1 = 1.5 and N2 = 1 give asin(0.667), or 41.81 degrees. For positive indices with N1
        // below N2 the ratio exceeds 1 and r is NaN, which is what then goes into the field. Equal
        // indices bring up no message and give 90 degrees.
        const double r = std::asin(v.n2 / v.n1);
        // A warning only: the angle is written all the same.
        if (v.n1 < v.n2)
            kit::message(
                QStringLiteral("The second index of refraction must be less than the first."), w);
        put(w, "criticaldisplay", r * 57.29577951308232);
    });
    kit::onAction(w, QStringLiteral("formulapush29"), [w] {
        const Critical v = readCritical(w);
        // Worked out again from N1 and N2, so the window does not depend on what criticaldisplay
        // holds.
        const double a = std::asin(v.n2 / v.n1) * 57.29577951308232;
        showFormula(w,
                    dec(a) + QStringLiteral("º = asin(") + dec(v.n2) + QStringLiteral("/") +
                        dec(v.n1) + QStringLiteral(")"),
                    QStringLiteral("criticalangle"), QStringLiteral("Critical Angle"),
                    QStringLiteral("This equation helps find the angle for total internal "
                                   "reflection."),
                    29);
    });
}

// ---- Magnification M = y / y' and power P = 1 / f ----

struct Magnification {
    // y2 is y'. The three formulas below rest on M being y over y', not the other way round: y = 6
    // and y' = 2 belong to M = 3.
    double y, y2, m;
};

Magnification readMagnification(kit::Window* w) {
    return {num(w, "mag1"), num(w, "mag2"), num(w, "magdisplay")};
}

struct Power {
    // Two quantities only, so the group has a single radio button, for f, and finds P with the
    // calculate button.
    double f, p;
};

Power readPower(kit::Window* w) {
    return {num(w, "pow1"), num(w, "powdisplay")};
}

void bindMagnificationAndPower(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton188"), [w] {
        const Magnification v = readMagnification(w);
        put(w, "mag1", v.m * v.y2);
    });
    kit::onSolve(w, QStringLiteral("RadioButton190"), [w] {
        const Magnification v = readMagnification(w);
        // 6 / 3 = 2. Unlike the product that gives y, this step has a divisor, and an M of 0 makes
        // it zero.
        put(w, "mag2", v.y / v.m);
    });
    kit::onAction(w, QStringLiteral("PushButton137"), [w] {
        const Magnification v = readMagnification(w);
        put(w, "magdisplay", v.y / v.y2);
    });
    kit::onAction(w, QStringLiteral("formulapush30"), [w] {
        const Magnification v = readMagnification(w);
        showFormula(w, dec(v.m) + QStringLiteral("=") + dec(v.m), QStringLiteral("magnification"),
                    QStringLiteral("Magnification"),
                    QStringLiteral("This equation shows the relationship of magnification "
                                   "between y and y' in meters."),
                    30);
    });

    kit::onSolve(w, QStringLiteral("RadioButton191"), [w] {
        const Power v = readPower(w);
        // The reciprocal undoes itself: f = 0.5 gives P = 2 in the handler below, and P = 2 gives
        // 0.5 here. A zero on either side makes the other infinite.
        put(w, "pow1", 1.0 / v.p);
    });
    kit::onAction(w, QStringLiteral("PushButton139"), [w] {
        const Power v = readPower(w);
        put(w, "powdisplay", 1.0 / v.f);
    });
    kit::onAction(w, QStringLiteral("formulapush31"), [w] {
        const Power v = readPower(w);
        // P is taken from f again and not from powdisplay, so the equation printed balances apart
        // from rounding.
        showFormula(w, dec(1.0 / v.f) + QStringLiteral("= 1/") + dec(v.f) + QStringLiteral("m"),
                    QStringLiteral("powerofsomething"), QStringLiteral("Power"),
                    QStringLiteral("This equation finds the power from the focal length."), 31);
    });
}

}  // namespace

// form() is visible in this file only. This hands the list of controls to callers elsewhere
// without making a widget.
std::vector<kit::Ctl> opticsForm() {
    return form();
}

// buildForm() has to run first, because the bind functions attach handlers to controls by name.
// The bind functions may run in any order among themselves: each reads and writes only the fields
// of its own groups.
void buildOpticsPage(kit::Window* w) {
    buildForm(w);
    bindSnell(w);
    bindMirror(w);
    bindSurface(w);
    bindSpectra(w);
    bindIndex(w);
    bindCritical(w);
    bindMagnificationAndPower(w);
}

}  // namespace sets::three
