// Set One, energy page: eight formula groups (formulas 23 to 30 of the set), their
// solve-for buttons, "Calculate" buttons and the "?" buttons that fill the formula
// panel.
//
// Every formula keeps its written operation order, one step at a time, so results
// under the "None" rounding show the same last bits as the formulas as written.

#include <QString>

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

// Runs a page of eight energy calculators whose text fields are their only shared state. A
// solve-for or Calculate handler reads its operands by field name, works in doubles one operation
// at a time and writes a single field, so a solved value becomes an operand of the next press. The
// "?" handlers read the same fields, turn them into a line of text and pass it to the formula
// panel without writing any field. form() describes the controls, and buildEnergyPage() creates
// them before it ties their names to the handlers.
const FormPage kPage(5);

// The page's fields and the text each holds when the window is made.
const std::pair<const char*, const char*> kFields[] = {
    {"field150", ""},
    {"field151", ""},
    {"static26", ""},
    {"elastic1", ""},
    {"elastic2", ""},
    {"elasticdisplay", ""},
    {"field155", ""},
    {"field156", "9.8"},
    {"field157", ""},
    {"static27", ""},
    {"mainpower1", ""},
    {"mainpower2", ""},
    {"mainpowerdisplay", ""},
    {"ef1", ""},
    {"ef2", ""},
    {"efdisplay", ""},
    {"ep1", "6.625e-34"},
    {"ep2", ""},
    {"epdisplay", ""},
    {"me1", ""},
    {"me2", ""},
    {"me3", ""},
    {"medisplay", ""},
    {"et1", ""},
    {"et2", ""},
    {"etdisplay", ""},
};

// Looks up a field's starting text by a linear scan of kFields. form() uses it for the two
// constants, so "field156" gives "9.8" and "ep1" gives "6.625e-34". The restore table in
// sets/one/fieldlists.cpp holds its own copies of both texts, so a changed constant has to be
// changed there too.
QString preset(const char* name) {
    // qstrcmp compares the characters; comparing the two const char* values with == would compare
    // addresses and could miss an equal name.
    for (const auto& [field, text] : kFields)
        if (qstrcmp(field, name) == 0)
            return QString::fromUtf8(text);
    // A name that is not in the table yields a null QString, the same as an empty text to the
    // caller, so a misspelt name shows up as a blank constant and not as an error.
    return {};
}

// Kept as one constant because several fields in form() share the same tip text.
const QString kConstantsTip = QStringLiteral("This dark gray field is a constants field");

// The page's form, in window content coordinates, group by group: the group box,
// its labels, then its buttons and fields in Tab order.
std::vector<kit::Ctl> form() {
    // Right alignment, centred vertically, for the result labels "K:" and the two "P:" labels; the
    // other labels keep the default that kPage.label gives them.
    const int alignRight = Qt::AlignRight | Qt::AlignVCenter;
    return {
        // Kinetic Energy (formula 23)
        kPage.box("GroupBox20", 115, 51, 200, 192, "Kinetic Energy"),
        kPage.label("StaticText120", 282, 83, 35, 17, "kg"),
        kPage.label("StaticText121", 282, 114, 35, 20, "m/s"),
        kPage.label("StaticText118", 160, 167, 25, 20, "K:", "Kinetic Energy in Joules")
            .aligned(alignRight)
            .in("GroupBox20"),
        kPage.label("StaticText122", 282, 166, 35, 20, "J"),
        kPage.solveFor("RadioButton39", 130, 83, 54, 20, "M:", "Mass in kilograms", "GroupBox20"),
        kPage.input("field150", 194, 82),
        kPage.solveFor("RadioButton40", 130, 115, 62, 20, "V:", "Velocity in meters per second",
                       "GroupBox20"),
        kPage.input("field151", 194, 113),
        kPage.result("static26", 194, 166),
        kPage.calculate("PushButton45", 194, 208).in("GroupBox20"),
        kPage.show("PushButton46", 279, 208).in("GroupBox20"),

        // Elastic Potential Energy (formula 24)
        kPage.box("GroupBox39", 325, 51, 200, 192, "Elastic Potential Energy"),
        kPage.label("StaticText146", 492, 83, 33, 19, "N/m").in("GroupBox39"),
        kPage.label("StaticText147", 492, 115, 32, 20, "m").in("GroupBox39"),
        kPage
            .label("StaticText140", 347, 166, 36, 20,
                   "E.P.E:", "Elastic Potential Energy in Joules")
            .in("GroupBox39"),
        kPage.label("StaticText150", 492, 165, 26, 19, "J").in("GroupBox39"),
        kPage.solveFor("RadioButton7", 341, 83, 51, 19, "k:", "Spring constant", "GroupBox39"),
        kPage.input("elastic1", 404, 84),
        kPage.solveFor("RadioButton8", 341, 116, 48, 19, "x:", "X in meters", "GroupBox39"),
        kPage.input("elastic2", 404, 115).tip(kConstantsTip),
        kPage.result("elasticdisplay", 404, 166),
        kPage.calculate("PushButton47", 404, 209).in("GroupBox39"),
        kPage.show("PushButton48", 491, 209).in("GroupBox39"),

        // Gravitational Potential Energy (formula 25)
        kPage.box("GroupBox21", 536, 51, 200, 192, "Gravitational Potential Energy"),
        kPage.label("StaticText127", 693, 84, 25, 20, "kg").in("GroupBox21"),
        kPage.label("StaticText128", 693, 115, 25, 20, "m/s\u00B2").in("GroupBox21"),
        kPage.label("StaticText129", 693, 146, 25, 20, "m").in("GroupBox21"),
        kPage.label("StaticText124", 558, 176, 27, 20, "P:", "Potential Energy in Joules")
            .aligned(alignRight)
            .in("GroupBox21"),
        kPage.label("StaticText130", 693, 176, 25, 21, "J").in("GroupBox21"),
        kPage.solveFor("RadioButton41", 556, 83, 40, 20, "M:", "Mass in kilograms", "GroupBox21"),
        kPage.input("field155", 605, 84),
        kPage.solveFor("RadioButton42", 556, 113, 40, 20,
                       "g:", "Gravity in meters per second squared", "GroupBox21"),
        kPage.constant("field156", 604, 113, 80, 22, preset("field156")).tip(kConstantsTip),
        kPage.solveFor("RadioButton43", 556, 146, 40, 19, "H:", "Height in meters", "GroupBox21"),
        kPage.input("field157", 605, 144),
        kPage.result("static27", 605, 175),
        kPage.calculate("PushButton49", 605, 207).in("GroupBox21"),
        kPage.show("PushButton50", 694, 207).in("GroupBox21"),

        // Power (formula 26)
        kPage.box("GroupBox10", 747, 51, 200, 192, "Power"),
        kPage.label("StaticText133", 909, 82, 25, 20, "J").in("GroupBox10"),
        kPage.label("StaticText197", 909, 114, 25, 20, "s").in("GroupBox10"),
        kPage.label("StaticText119", 770, 176, 27, 20, "P:", "Power in watts")
            .aligned(alignRight)
            .in("GroupBox10"),
        kPage.label("StaticText218", 909, 173, 25, 21, "W").in("GroupBox10"),
        kPage.solveFor("RadioButton82", 760, 83, 50, 20, "W/E:", "Energy in joules", "GroupBox10"),
        kPage.input("mainpower1", 818, 84),
        kPage.solveFor("RadioButton83", 760, 113, 50, 20, "T:", "Time in seconds", "GroupBox10"),
        kPage.input("mainpower2", 817, 113).tip(kConstantsTip),
        kPage.result("mainpowerdisplay", 818, 175),
        kPage.calculate("PushButton51", 820, 208).in("GroupBox10"),
        kPage.show("PushButton52", 906, 208).in("GroupBox10"),

        // Energy Lost to Friction (formula 27): everything but the two unit labels
        // belongs to the group box.
        kPage.box("GroupBox77", 116, 255, 200, 192, "Energy Lost to Friction"),
        kPage.label("StaticText452", 282, 321, 35, 20, "m"),
        kPage.label("StaticText450", 145, 376, 30, 19, "\u2206E:", "Change in energy in joules")
            .in("GroupBox77"),
        kPage.label("StaticText453", 282, 376, 35, 20, "J"),
        kPage.solveFor("RadioButton206", 130, 288, 56, 20, "f:", "Friction coefficient",
                       "GroupBox77"),
        kPage.input("ef1", 193, 288).in("GroupBox77"),
        kPage.solveFor("RadioButton208", 130, 317, 56, 20, "\u2206X:", "Distance in meters",
                       "GroupBox77"),
        kPage.input("ef2", 193, 317).in("GroupBox77"),
        kPage.result("efdisplay", 193, 373).in("GroupBox77"),
        kPage.calculate("PushButton147", 191, 411).in("GroupBox77"),
        kPage.show("PushButton148", 277, 411).in("GroupBox77"),

        // Energy of a Photon (formula 28)
        kPage.box("GroupBox80", 326, 255, 200, 192, "Energy of a Photon"),
        kPage.label("StaticText466", 492, 288, 29, 20, "Js").in("GroupBox80"),
        kPage.label("StaticText467", 492, 317, 29, 20, "Hz").in("GroupBox80"),
        kPage.label("StaticText465", 358, 376, 40, 19, "E:", "Energy in joules").in("GroupBox80"),
        kPage.label("StaticText469", 492, 376, 29, 20, "J").in("GroupBox80"),
        kPage.solveFor("RadioButton215", 341, 288, 56, 20, "h:", "Planks constant in Joule-seconds",
                       "GroupBox80"),
        kPage.constant("ep1", 401, 288, 80, 22, preset("ep1")),
        kPage.solveFor("RadioButton217", 341, 317, 56, 20,
                       "f:", "Frequency in Hertz (inverse seconds)", "GroupBox80"),
        kPage.input("ep2", 401, 317),
        kPage.result("epdisplay", 401, 376),
        kPage.calculate("PushButton149", 402, 411).in("GroupBox80"),
        kPage.show("PushButton150", 488, 411).in("GroupBox80"),

        // Mechanical Energy of a System (formula 29)
        kPage.box("GroupBox78", 536, 255, 200, 192, "Mechanical Energy of a System"),
        kPage.label("StaticText455", 693, 288, 29, 20, "J").in("GroupBox78"),
        kPage.label("StaticText456", 693, 317, 29, 20, "J").in("GroupBox78"),
        kPage.label("StaticText458", 693, 346, 35, 20, "J", {}, 10).in("GroupBox78"),
        kPage.label("StaticText459", 576, 376, 20, 19, "Uf:", "Final Potential energy in joules")
            .in("GroupBox78"),
        kPage.label("StaticText457", 693, 376, 29, 20, "J").in("GroupBox78"),
        kPage.solveFor("RadioButton209", 556, 288, 40, 20,
                       "Ki:", "Initial Kinetic energy in joules", "GroupBox78"),
        kPage.input("me1", 605, 288),
        kPage.solveFor("RadioButton211", 556, 317, 40, 20,
                       "Ui:", "Initial Potential energy in joules", "GroupBox78"),
        kPage.input("me2", 605, 317),
        kPage.solveFor("RadioButton210", 556, 346, 40, 20, "Kf:", "Final Kinetic energy in joules",
                       "GroupBox78"),
        kPage.input("me3", 605, 346),
        kPage.result("medisplay", 605, 376),
        kPage.calculate("PushButton151", 605, 413).in("GroupBox78"),
        kPage.show("PushButton152", 694, 413).in("GroupBox78"),

        // Total Energy of a System (formula 30)
        kPage.box("GroupBox79", 746, 255, 200, 192, "Total Energy of a System"),
        kPage.label("StaticText460", 909, 288, 29, 20, "J").in("GroupBox79"),
        kPage.label("StaticText461", 909, 317, 29, 20, "J").in("GroupBox79"),
        kPage.label("StaticText464", 778, 376, 23, 19, "Et:", "Total energy in joules")
            .in("GroupBox79"),
        kPage.label("StaticText462", 909, 376, 29, 20, "J").in("GroupBox79"),
        kPage.solveFor("RadioButton212", 760, 288, 56, 20, "U:", "Potential Energy in joules",
                       "GroupBox79"),
        kPage.input("et1", 821, 288),
        kPage.solveFor("RadioButton214", 760, 317, 56, 20, "K:", "Kinetic Energy in joules",
                       "GroupBox79"),
        kPage.input("et2", 821, 317),
        kPage.result("etdisplay", 821, 376),
        kPage.calculate("PushButton153", 822, 412).in("GroupBox79"),
        kPage.show("PushButton154", 908, 412).in("GroupBox79"),
    };
}

// ---- Kinetic Energy: K = M·V²/2 -----------------------------------------------------

void kineticMass(kit::Window* w) {
    // M = K / (V²/2). With K = 100 and V = 10: vv = 100, half = 50, M = 2. V is squared before the
    // halving, while kineticCalculate multiplies by V twice.
    const double v = num(w, "field151"), k = num(w, "static26");
    const double vv = v * v;
    const double half = vv / 2.0;
    // The divisor is not tested: with V = 0 a nonzero K gives infinity and K = 0 gives NaN, and
    // that value goes to put(). The other dividing handlers on the page behave the same way.
    put(w, "field150", k / half);
}

// V = √(K / (M/2)). With K = 100 and M = 2: half = 1, q = 100, V = 10. Only the root that is not
// negative is given, so a direction entered as a negative V is not recovered.
void kineticVelocity(kit::Window* w) {
    const double m = num(w, "field150"), k = num(w, "static26");
    const double half = m / 2.0;
    const double q = k / half;
    // K and M of opposite signs make q negative, and std::sqrt then returns NaN.
    put(w, "field151", std::sqrt(q));
}

// K = ((M·V)·V)/2. With M = 2 and V = 10 the steps are 20, 200 and 100. Folding them into M·(V·V)
// could round differently in the last bit.
void kineticCalculate(kit::Window* w) {
    const double m = num(w, "field150"), v = num(w, "field151");
    const double mv = m * v;
    const double mvv = mv * v;
    put(w, "static26", mvv / 2.0);
}

// ---- Elastic Potential Energy: E = k·x²/2 ---------------------------------------------

void elasticSpring(kit::Window* w) {
    // k = 2E / x². With E = 16 and x = 4: twice = 32, xx = 16, k = 2. The sign of x drops out in
    // the square.
    const double x = num(w, "elastic2"), e = num(w, "elasticdisplay");
    const double twice = e * 2.0;
    const double xx = x * x;
    put(w, "elastic1", twice / xx);
}

// Three separate roots, as written: √2 · √E / √k.
void elasticDisplacement(kit::Window* w) {
    // With E = 16 and k = 2 this is √2 · 4 / √2, so x comes to 4 apart from rounding in the last
    // bits. Merging the roots into √(2E/k) would change those bits.
    const double k = num(w, "elastic1"), e = num(w, "elasticdisplay");
    const double rootTwo = std::sqrt(2.0);
    // Each operand has its own root, so a negative E or k gives NaN even when both are negative
    // and their quotient would be positive. kineticVelocity differs here, since it takes the root
    // of the quotient.
    const double rootE = std::sqrt(e);
    const double rootK = std::sqrt(k);
    const double top = rootTwo * rootE;
    put(w, "elastic2", top / rootK);
}

// E = ((k·x)·x)/2. With k = 2 and x = 4 the steps are 8, 32 and 16, which elasticSpring turns back
// into k = 2.
void elasticCalculate(kit::Window* w) {
    const double k = num(w, "elastic1"), x = num(w, "elastic2");
    const double kx = k * x;
    const double kxx = kx * x;
    put(w, "elasticdisplay", kxx / 2.0);
}

// ---- Gravitational Potential Energy: P = M·g·H ----------------------------------------

void potentialMass(kit::Window* w) {
    // M = P / (g·H). With g = 9.8, H = 10 and P = 196: gh is 98 and M is 2. The value of g comes
    // from its field, so an edited or solved gravity counts here.
    const double g = num(w, "field156"), h = num(w, "field157"), p = num(w, "static27");
    const double gh = g * h;
    put(w, "field155", p / gh);
}

// g = P / (M·H). With P = 32.4, M = 2 and H = 10: mh = 20 and g = 1.62.
void potentialGravity(kit::Window* w) {
    const double m = num(w, "field155"), h = num(w, "field157"), p = num(w, "static27");
    const double mh = m * h;
    // The target is the constants field itself, so the solved value takes the place of 9.8 and the
    // page's later calculations use it. The Clear all Fields lists name 9.8 as the text to
    // restore.
    put(w, "field156", p / mh);
}

// H = P / (M·g). With P = 196, M = 2 and g = 9.8: mg is 19.6 and H is 10. A negative P with
// positive M and g gives a negative height, which is kept as it is.
void potentialHeight(kit::Window* w) {
    const double m = num(w, "field155"), g = num(w, "field156"), p = num(w, "static27");
    const double mg = m * g;
    put(w, "field157", p / mg);
}

// P = (M·g)·H, weight first. With M = 2, g = 9.8 and H = 10 the steps are 19.6 and 196.
// potentialMass groups g·H instead, so a round trip may differ in the last bits.
void potentialCalculate(kit::Window* w) {
    const double m = num(w, "field155"), g = num(w, "field156"), h = num(w, "field157");
    const double mg = m * g;
    put(w, "static27", mg * h);
}

// ---- Power: P = W / T ------------------------------------------------------------------

void powerWork(kit::Window* w) {
    // W = P·T, with the operands in that order. With P = 50 and T = 4 the work is 200.
    const double t = num(w, "mainpower2"), p = num(w, "mainpowerdisplay");
    put(w, "mainpower1", p * t);
}

// T = W / P. With W = 200 and P = 50 the time is 4.
void powerTime(kit::Window* w) {
    const double e = num(w, "mainpower1"), p = num(w, "mainpowerdisplay");
    put(w, "mainpower2", e / p);
}

// P = W / T. With W = 200 and T = 4 the power is 50; a time of 0 gives infinity for a nonzero W.
void powerCalculate(kit::Window* w) {
    const double e = num(w, "mainpower1"), t = num(w, "mainpower2");
    put(w, "mainpowerdisplay", e / t);
}

// ---- Energy Lost to Friction: ∆E = f·∆X --------------------------------------------------

void frictionFactor(kit::Window* w) {
    // f = ∆E / ∆X. With ∆E = 15 and ∆X = 5 the factor is 3.
    const double x = num(w, "ef2"), e = num(w, "efdisplay");
    put(w, "ef1", e / x);
}

// ∆X = ∆E / f. With ∆E = 15 and f = 3 the distance is 5.
void frictionDistance(kit::Window* w) {
    const double f = num(w, "ef1"), e = num(w, "efdisplay");
    put(w, "ef2", e / f);
}

// ∆E = f·∆X is a plain product of the two fields. With f = 3 and ∆X = 5 it is 15, and the sign of
// the distance carries over to the energy.
void frictionCalculate(kit::Window* w) {
    const double f = num(w, "ef1"), x = num(w, "ef2");
    put(w, "efdisplay", f * x);
}

// ---- Energy of a Photon: E = h·f (h only from its field) --------------------------------

void photonPlanck(kit::Window* w) {
    // h = E / f. The result goes into "ep1", the constants field, so it replaces the preset for
    // the next photonFrequency and photonCalculate.
    const double f = num(w, "ep2"), e = num(w, "epdisplay");
    put(w, "ep1", e / f);
}

// f = E / h. With E = 6.625e-19 and the preset h = 6.625e-34 the frequency is about 1e15. Should
// the read of "ep1" give 0, the quotient is infinite or NaN, as there is no fallback to the
// preset.
void photonFrequency(kit::Window* w) {
    const double h = num(w, "ep1"), e = num(w, "epdisplay");
    put(w, "ep2", e / h);
}

// E = h·f. With the preset h and f = 1e15 the energy is about 6.625e-19, far inside the range of a
// double.
void photonCalculate(kit::Window* w) {
    const double h = num(w, "ep1"), f = num(w, "ep2");
    put(w, "epdisplay", h * f);
}

// ---- Mechanical Energy of a System: Ki + Ui = Kf + Uf -----------------------------------

void mechanicalKi(kit::Window* w) {
    // Ki = (Uf − Ui) + Kf. With Ui = 20, Kf = 25 and Uf = 5: d = −15 and Ki = 10. The difference
    // is taken first; another grouping may round differently when the energies differ much in
    // size.
    const double ui = num(w, "me2"), kf = num(w, "me3"), uf = num(w, "medisplay");
    const double d = uf - ui;
    put(w, "me1", d + kf);
}

// Ui = (Uf − Ki) + Kf, the mirror of mechanicalKi. With Ki = 10, Kf = 25 and Uf = 5: d = −5 and Ui
// = 20.
void mechanicalUi(kit::Window* w) {
    const double ki = num(w, "me1"), kf = num(w, "me3"), uf = num(w, "medisplay");
    const double d = uf - ki;
    put(w, "me2", d + kf);
}

// Kf = (Ki − Uf) + Ui. With Ki = 10, Ui = 20 and Uf = 5: d = 5 and Kf = 25. Here Uf is subtracted,
// since the unknown stands on the same side of the balance as Uf.
void mechanicalKf(kit::Window* w) {
    const double ki = num(w, "me1"), ui = num(w, "me2"), uf = num(w, "medisplay");
    const double d = ki - uf;
    put(w, "me3", d + ui);
}

// Uf = (Ki + Ui) − Kf. With Ki = 10, Ui = 20 and Kf = 25: s = 30 and Uf = 5. A negative Uf is a
// normal outcome when Kf exceeds the initial sum.
void mechanicalCalculate(kit::Window* w) {
    const double ki = num(w, "me1"), ui = num(w, "me2"), kf = num(w, "me3");
    const double s = ki + ui;
    put(w, "medisplay", s - kf);
}

// ---- Total Energy of a System: Et = U + K ------------------------------------------------

void totalPotential(kit::Window* w) {
    // U = Et − K. With Et = 12 and K = 5 the potential energy is 7.
    const double k = num(w, "et2"), et = num(w, "etdisplay");
    put(w, "et1", et - k);
}

// K = Et − U. With Et = 12 and U = 7 the kinetic energy is 5; a U above Et gives a negative K,
// which is written unchanged.
void totalKinetic(kit::Window* w) {
    const double u = num(w, "et1"), et = num(w, "etdisplay");
    put(w, "et2", et - u);
}

// Et = U + K. With U = 7 and K = 5 the total is 12.
void totalCalculate(kit::Window* w) {
    const double u = num(w, "et1"), k = num(w, "et2");
    put(w, "etdisplay", u + k);
}

// ---- the formula panel ("?" buttons) -----------------------------------------------------

QString n1(double v) {
    // Used for most numbers in the panel. It shapes only the shown text, so the fields keep the
    // precision that put() gave them.
    return kit::format(v, QStringLiteral("-0.0"));
}
// Used for the result at the head of the kinetic, elastic and gravitational views.
QString n2(double v) {
    return kit::format(v, QStringLiteral("0.00"));
}
// Exponent pattern, used for all three numbers of the power view and nowhere else on this page.
QString e2(double v) {
    return kit::format(v, QStringLiteral("#.##e+"));
}

// Line break inside a formula text; showPotential and showPower use it to split their longer
// lines.
const QString kCR = QStringLiteral("\r");

void showKinetic(kit::Window* w) {
    // K is read from the result field and not worked out again, so the view shows what the field
    // holds at the press, even if M or V has been edited since.
    const double m = num(w, "field150"), v = num(w, "field151"), k = num(w, "static26");
    // "m/s2)": the square as written in this view.
    const QString form =
        n2(k) + " J" + " = " + ".5(" + n1(m) + " kg)" + "(" + n1(v) + " m/s" + "2)";
    // The closing number is the formula's place in the set. It rises by one per view, in the group
    // order of form(), up to 30 in showTotal.
    showFormula(w, form, "kineticenergy1", "Finding Kinetic Energy",
                "When an object is in motion it has kinetic energy, the greater the velocity and "
                "mass the greater the kinetic energy.",
                23);
}

void showElastic(kit::Window* w) {
    // All three values come from the fields, so pressing "?" before Calculate shows whatever the
    // result field holds by then.
    const double k = num(w, "elastic1"), x = num(w, "elastic2"), e = num(w, "elasticdisplay");
    const QString form =
        n2(e) + " J" + " = " + ".5(" + n1(k) + " N/m" + ")" + "(" + n1(x) + " m" + "2)";
    showFormula(w, form, "elasticpotentialenergy1", "Elastic Potential Energy",
                "Every spring can be measured in newton-meters, the greater the spring constant "
                "and compression the greater the potential energy stored in the spring.",
                24);
}

void showPotential(kit::Window* w) {
    // g is read along with the operands, so a gravity put there by potentialGravity appears in the
    // formula in place of 9.8.
    const double m = num(w, "field155"), g = num(w, "field156"), h = num(w, "field157"),
                 p = num(w, "static27");
    const QString form = n2(p) + " J" + " = " + " (" + n1(m) + " kg)" + "(" + n1(g) +
                         " m/s\u00B2) *" + kCR + n1(h) + " m";
    showFormula(w, form, "potentialenergy1", "Finding Gravitational Potential Energy",
                "An object with height has a potential energy, the greater the height and mass the "
                "greater the potential energy stored. This is only valid near the surface of the "
                "earth, but not far up in space.",
                25);
}

// The view has the shape P W = (W J)/(T s), broken after the equals sign. The quotient is not
// computed here; P is taken from its field.
void showPower(kit::Window* w) {
    const double e = num(w, "mainpower1"), t = num(w, "mainpower2"), p = num(w, "mainpowerdisplay");
    const QString form = e2(p) + " W = " + kCR + " ( " + e2(e) + "J )/(" + e2(t) + "s" + ")";
    showFormula(w, form, "power4", "Power", "Power is the work/energy done over a time interval.",
                26);
}

// Shows the product of its inputs, not the result field.
void showFriction(kit::Window* w) {
    // Only the two operands are read, so the view is complete before Calculate has been pressed.
    // With f = 3 and ∆X = 5 the left side is 15.
    const double f = num(w, "ef1"), x = num(w, "ef2");
    const QString form = n1(f * x) + " J" + " = " + "(" + n1(f) + ")" + "(" + n1(x) + " m" + ")";
    showFormula(w, form, "energylost1", "Energy Lost to Friction",
                "The amount of energy in joules lost to friction over a given distance interval.",
                27);
}

// The view has the shape E J = (h Js)(f Hz), with E taken from the result field and h from its
// constants field.
void showPhoton(kit::Window* w) {
    const double h = num(w, "ep1"), f = num(w, "ep2"), e = num(w, "epdisplay");
    const QString form = n1(e) + " J" + " = " + " (" + n1(h) + " Js)(" + n1(f) + " Hz" + ")";
    showFormula(w, form, "energyofaphoton1", "Energy of a Photon",
                "The energy of a photon depends entirely on the frequency. This equation details a "
                "linear relationshion, a greater frequency leads to a greater energy. For example, "
                "the frequency of blue light is much greater than red light and would have a "
                "greater energy.",
                28);
}

// Ki + Ui = Kf + Uf: the result comes last.
void showMechanical(kit::Window* w) {
    // The four terms are read as they stand and the two sides are not compared, so the line
    // balances only when Uf belongs to the other three values.
    const double ki = num(w, "me1"), ui = num(w, "me2"), kf = num(w, "me3"),
                 uf = num(w, "medisplay");
    const QString form =
        n1(ki) + " J" + " + " + " " + n1(ui) + "J =" + n1(kf) + " J" + " + " + n1(uf) + " J";
    showFormula(w, form, "energyofthesystem1", "Mechanical Energy of a System",
                "This equation states that the initial potential and initial kinetic energies must "
                "equal the final potential and kinetic energies.",
                29);
}

// Shows the sum of its inputs, not the result field.
void showTotal(kit::Window* w) {
    // The sum is formed afresh from U and K, so it follows edits to them at once; with 7 and 5 the
    // left side is 12.
    const double u = num(w, "et1"), k = num(w, "et2");
    const QString form = n1(u + k) + " J" + " = " + n1(u) + "J +" + n1(k) + " J";
    showFormula(w, form, "totalenergy1", "Total Energy",
                "This simple equation states that the total energy contained within a system, a "
                "constant, is simply the sum of the kinetic and potential energy.",
                30);
}

}  // namespace

// Gives callers outside this file the control table without making a window. Each call builds a
// new vector from the same form() that buildEnergyPage uses, so the two cannot drift apart.
std::vector<kit::Ctl> energyForm() {
    return form();
}

// Creates the controls, sets the focus order from the same table and then connects the buttons.
// Handlers are tied by control name, and the compiler cannot check those strings, so a control
// renamed in form() must be renamed below as well.
void buildEnergyPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    // The span only views the vector's storage, so the table has to stay alive and unchanged
    // during the call. It stays in a local because focusByGroups needs it too.
    kit::build(w->content(), std::span<const kit::Ctl>(table.data(), table.size()));
    focusByGroups(w, table);

    // The inner lambda copies w and the handler pointer, so it does not depend on this function's
    // locals once it has returned. It does not own the window, which must still exist whenever the
    // handler runs.
    auto solve = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onSolve(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };
    // The same wrapper for the push buttons: Calculate and "?".
    auto action = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onAction(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };

    // Each block below connects one group: its solve-for buttons, then Calculate, then "?". A
    // solve-for button must get the handler that writes the field beside it.
    solve("RadioButton39", kineticMass);
    solve("RadioButton40", kineticVelocity);
    action("PushButton45", kineticCalculate);
    action("PushButton46", showKinetic);

    solve("RadioButton7", elasticSpring);
    solve("RadioButton8", elasticDisplacement);
    action("PushButton47", elasticCalculate);
    action("PushButton48", showElastic);

    // The gravitational group has three unknowns besides the result, hence three solve-for
    // buttons.
    solve("RadioButton41", potentialMass);
    solve("RadioButton42", potentialGravity);
    solve("RadioButton43", potentialHeight);
    action("PushButton49", potentialCalculate);
    action("PushButton50", showPotential);

    solve("RadioButton82", powerWork);
    solve("RadioButton83", powerTime);
    action("PushButton51", powerCalculate);
    action("PushButton52", showPower);

    solve("RadioButton206", frictionFactor);
    solve("RadioButton208", frictionDistance);
    action("PushButton147", frictionCalculate);
    action("PushButton148", showFriction);

    solve("RadioButton215", photonPlanck);
    solve("RadioButton217", photonFrequency);
    action("PushButton149", photonCalculate);
    action("PushButton150", showPhoton);

    // The button numbers do not follow the layout: 209 is Ki, 211 is Ui and 210 is Kf. Putting
    // them in numeric order with the handlers left in place would swap Ui and Kf.
    solve("RadioButton209", mechanicalKi);
    solve("RadioButton211", mechanicalUi);
    solve("RadioButton210", mechanicalKf);
    action("PushButton151", mechanicalCalculate);
    action("PushButton152", showMechanical);

    solve("RadioButton212", totalPotential);
    solve("RadioButton214", totalKinetic);
    action("PushButton153", totalCalculate);
    action("PushButton154", showTotal);
}

}  // namespace sets::one
