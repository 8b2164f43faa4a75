// The Modern page of Set Three: the photoelectric effect, Compton scattering,
// de Broglie waves, Stefan's and Wien's laws and the uncertainty principle.

#include <QComboBox>
#include <QWidget>

#include <cmath>
#include <numbers>
#include <vector>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"
#include "sets/three/groups.h"

namespace sets::three {
namespace {

// Supplies every row of the table except the mode popup, which comes from kit::popup and so has to
// be given kPage.page() itself.
const FormPage kPage(4);

const QString kConstantTip = QStringLiteral("This dark gray field is a constants field");
// Shared by the h rows of the photoelectric, Compton and de Broglie groups, so an edit here
// changes three tips. The h row of the uncertainty group carries its own text.
const QString kPlanckTip = QStringLiteral("Planks Constant");
// The increment sign, not the Greek capital delta.
const QString kDelta = QStringLiteral("∆");

// The page's result fields are plain, not bold.
kit::Ctl plainResult(const char* name, int x, int y) {
    return kPage.result(QLatin1String(name), x, y).boldFont(false);
}

// Makes a field that starts out holding a physical constant, given as text. The tagged flag is
// true for the three Planck constant fields and false for the electron mass, σ and the Wien
// constant, which get no tip here.
kit::Ctl constantField(const char* name, int x, int y, const char* text, bool tagged) {
    kit::Ctl c = kPage.constant(QLatin1String(name), x, y, 80, 22, QLatin1String(text));
    // The result of tip() is dropped, so this relies on the call changing c itself.
    if (tagged)
        c.tip(kConstantTip);
    return c;
}

// Builds the flat list of control descriptions; no widget exists yet. Order carries meaning: a
// group box must come before its own controls, because the loop at the end assigns each control to
// the latest box. The names are the keys by which the focus list and the bind functions find the
// widgets, so a rename has to be made in all of those places.
std::vector<kit::Ctl> form() {
    std::vector<kit::Ctl> table{
        // Photoelectric effect
        kPage.box("GroupBox20", 114, 52, 200, 190, QStringLiteral("Photoelectric Effect")),
        kPage.solveFor("RadioButton32", 129, 84, 44, 18, QStringLiteral("Φ:"),
                       QStringLiteral("Work function in electron volts")),
        kPage.solveFor("RadioButton37", 129, 115, 42, 19, QStringLiteral("f"),
                       QStringLiteral("Frequency in Hertz")),
        kPage.solveFor("RadioButton40", 129, 146, 42, 19, QStringLiteral("h"), kPlanckTip),
        kPage.label("StaticText119", 269, 144, 34, 19, QStringLiteral("eV-s")),
        kPage.label("StaticText120", 269, 113, 27, 19, QStringLiteral("Hz")),
        kPage.label("StaticText121", 269, 82, 21, 19, QStringLiteral("eV")),
        kPage.label("StaticText122", 269, 175, 21, 19, QStringLiteral("eV")),
        kPage.label("StaticText141", 127, 177, 42, 19, QStringLiteral("Kmax:"),
                    QStringLiteral("Kmax in electron volts")),
        kPage.calculate("PushButton42", 179, 207),
        kPage.show("formulapush39", 265, 207, 30),
        kPage.input("photo1", 179, 83),
        kPage.input("photo2", 179, 114),
        constantField("photo3", 179, 145, "4.14e-15", true),
        plainResult("photo4", 179, 176),

        // Compton scattering
        kPage.box("GroupBox24", 324, 52, 200, 190, QStringLiteral("Compton Scattering")),
        kPage.solveFor("RadioButton79", 340, 128, 42, 19, QStringLiteral("m:"),
                       QStringLiteral("Mass in kilograms")),
        kPage.solveFor("RadioButton80", 340, 152, 42, 19, QStringLiteral("h:"), kPlanckTip),
        kPage.solveFor("RadioButton81", 340, 80, 42, 19, QStringLiteral("λi:"),
                       QStringLiteral("Initial wavelength in meters")),
        kPage.label("StaticText137", 478, 81, 21, 19, QStringLiteral("m")),
        kPage.label("StaticText138", 478, 152, 21, 19, QStringLiteral("J-s")),
        kPage.label("StaticText139", 478, 128, 21, 19, QStringLiteral("kg")),
        kPage.label("StaticText140", 477, 178, 21, 19, QStringLiteral("º")),
        kPage.label("StaticText145", 360, 178, 19, 19, QStringLiteral("θ:"),
                    QStringLiteral("Angle of scattering")),
        kPage.calculate("PushButton48", 391, 207),
        kPage.show("formulapush40", 477, 207, 30),
        kPage.solveFor("RadioButton48", 340, 104, 42, 19, QStringLiteral("λf:"),
                       QStringLiteral("Final wavelength in meters")),
        kPage.label("StaticText1", 478, 104, 21, 19, QStringLiteral("m")),
        kPage.input("scattering1", 391, 78),
        kPage.input("scattering2", 391, 102),
        constantField("scattering3", 391, 127, "9.1093e-31", false),
        constantField("scattering4", 391, 151, "6.625e-34", true),
        plainResult("scattering5", 391, 176),

        // De Broglie waves
        kPage.box("GroupBox23", 534, 52, 200, 190, QStringLiteral("De Broglie Waves")),
        kPage.solveFor("RadioButton44", 550, 115, 42, 19, QStringLiteral("v:"),
                       QStringLiteral("Velocity in meters per second")),
        kPage.solveFor("RadioButton63", 550, 146, 42, 19, QStringLiteral("h:"), kPlanckTip),
        kPage.solveFor("RadioButton65", 550, 84, 42, 19, QStringLiteral("m:"),
                       QStringLiteral("Mass in kilograms")),
        kPage.label("StaticText133", 687, 82, 21, 19, QStringLiteral("kg")),
        kPage.label("StaticText134", 687, 113, 21, 19, QStringLiteral("m/s")),
        kPage.label("StaticText135", 687, 144, 21, 19, QStringLiteral("J-s")),
        kPage.label("StaticText136", 687, 175, 40, 19, QStringLiteral("m")),
        kPage.label("StaticText144", 569, 177, 21, 19, QStringLiteral("λ:"),
                    QStringLiteral("Wavelength of wave")),
        kPage.calculate("PushButton46", 599, 207),
        kPage.show("formulapush41", 686, 207, 30),
        kPage.input("broglie1", 599, 83),
        kPage.input("broglie2", 599, 114),
        constantField("broglie3", 599, 145, "6.625e-34", true),
        plainResult("broglie4", 599, 176),

        // Stefan's law
        kPage.box("GroupBox22", 745, 52, 200, 190, QStringLiteral("Stefan's Law")),
        kPage.solveFor("RadioButton43", 761, 85, 42, 19, QStringLiteral("σ:"),
                       QStringLiteral("Constant")),
        constantField("stefan1", 810, 83, "5.67e-8", false),
        kPage.label("StaticText129", 899, 84, 45, 19, QStringLiteral("W/m²K⁴")),
        kPage.solveFor("RadioButton41", 761, 116, 42, 19, QStringLiteral("A:"),
                       QStringLiteral("Area in meter squared")),
        kPage.input("stefan2", 810, 114),
        kPage.label("StaticText131", 899, 116, 21, 19, QStringLiteral("m²")),
        kPage.solveFor("RadioButton42", 761, 147, 42, 19, QStringLiteral("T:"),
                       QStringLiteral("Temperature in Kelvin")),
        kPage.input("stefan3", 810, 145),
        kPage.label("StaticText130", 899, 147, 28, 19, QStringLiteral("K")),
        kPage.label("StaticText143", 774, 178, 21, 19, QStringLiteral("P:"),
                    QStringLiteral("Power in Joules/second")),
        plainResult("stefan4", 810, 176),
        kPage.label("StaticText132", 899, 178, 21, 19, QStringLiteral("J/s")),
        kPage.calculate("PushButton44", 810, 207),
        kPage.show("formulapush42", 900, 207, 30),

        // Wien's law
        kPage.box("GroupBox6", 114, 257, 200, 190, QStringLiteral("Wien's Law")),
        kPage.solveFor("RadioButton15", 130, 321, 42, 19, QStringLiteral("T:"),
                       QStringLiteral("Temperature in Kelvin")),
        kPage.solveFor("RadioButton17", 130, 290, 42, 19, QStringLiteral("C:"),
                       QStringLiteral("Constant")),
        kPage.label("StaticText32", 268, 289, 45, 19, QStringLiteral("m-K")),
        kPage.label("StaticText34", 268, 321, 21, 19, QStringLiteral("K")),
        kPage.label("StaticText35", 268, 383, 21, 19, QStringLiteral("m")),
        kPage.label("StaticText36", 143, 383, 21, 19, QStringLiteral("λ:"),
                    QStringLiteral("Wavelength in meters")),
        kPage.calculate("PushButton11", 179, 412),
        kPage.show("formulapush43", 269, 412, 30),
        constantField("wien1", 179, 288, "0.002898", false),
        kPage.input("wien2", 179, 319),
        plainResult("wien3", 179, 381),

        // Uncertainty principle
        kPage.box("GroupBox17", 324, 257, 200, 190, QStringLiteral("Uncertainty Principle")),
        kPage.solveFor("RadioButton49", 339, 287, 44, 18, kDelta + QStringLiteral("P:"),
                       kDelta + QStringLiteral("momentum")),
        kPage.solveFor("RadioButton50", 339, 318, 42, 19, QStringLiteral("h:"),
                       QStringLiteral("Planks constant")),
        kPage.label("StaticText3", 479, 318, 27, 19, QStringLiteral("J-s")),
        kPage.label("StaticText4", 479, 288, 34, 19, QStringLiteral("kgm/s")),
        kPage.label("StaticText5", 479, 380, 21, 19, QStringLiteral("m")),
        kPage.label("StaticText60", 357, 380, 21, 19, kDelta + QStringLiteral("X:"),
                    kDelta + QStringLiteral("position")),
        kPage.calculate("PushButton27", 389, 414),
        kPage.show("formulapush44", 475, 414, 30),
        kit::popup(QStringLiteral("PopupMenu33"), 340, 352, 129, 16, QStringLiteral("Select"))
            .size(10)
            .in(kPage.page()),
        kPage.input("uncertain1", 389, 288),
        kPage.input("uncertain2", 389, 319),
        plainResult("uncertain3", 389, 381),
    };
    // Unlike the other pages, this page's controls lie inside their group boxes:
    // each row of the table belongs to the box above it.
    QString box;
    // Walks by reference so that in() changes the stored rows and not copies. For example,
    // GroupBox20 sets box, and the rows from RadioButton32 to photo4 then go into it, until
    // GroupBox24 takes over. A control placed ahead of the first box would be given a name that
    // was never set.
    for (kit::Ctl& c : table) {
        if (c.kind == kit::Kind::Group)
            box = c.name;
        else
            c.in(box);
    }
    return table;
}

// Creates the widgets from the table, then links them into one tab chain. The build has to come
// first because the chain looks up finished widgets by name. A control added to the table does not
// join the chain by itself; its name must be added to focusOrder too.
void buildForm(kit::Window* w) {
    kit::build(w->content(), form());

    // Keyboard order: Photoelectric Effect, Stefan's Law, De Broglie Waves, Compton
    // Scattering, Uncertainty Principle, Wien's Law; each group in its own order.
    static const char* const focusOrder[] = {
        "RadioButton32", "RadioButton37", "RadioButton40", "PushButton42",  "formulapush39",
        "photo1",        "photo2",        "photo3",        "photo4",        "RadioButton41",
        "RadioButton42", "RadioButton43", "PushButton44",  "formulapush42", "stefan1",
        "stefan2",       "stefan3",       "stefan4",       "RadioButton44", "RadioButton63",
        "RadioButton65", "PushButton46",  "formulapush41", "broglie1",      "broglie2",
        "broglie3",      "broglie4",      "RadioButton79", "RadioButton80", "RadioButton81",
        "PushButton48",  "formulapush40", "RadioButton48", "scattering1",   "scattering2",
        "scattering3",   "scattering4",   "scattering5",   "RadioButton49", "RadioButton50",
        "PushButton27",  "formulapush44", "PopupMenu33",   "uncertain1",    "uncertain2",
        "uncertain3",    "RadioButton15", "RadioButton17", "PushButton11",  "formulapush43",
        "wien1",         "wien2",         "wien3",
    };
    QWidget* previous = nullptr;
    // Links neighbours pairwise, first to second, then second to third, so 53 names give 52 links.
    // QWidget::setTabOrder puts its second widget right after its first, which is why the pairs
    // must be made in list order.
    for (const char* name : focusOrder) {
        QWidget* next = kit::find<QWidget>(w, QLatin1String(name));
        // The first name has no predecessor, so it only becomes the start of the chain.
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// ---- Photoelectric effect: Kmax = h f − Φ ----

struct Photo {
    // Here phi and k (Kmax) are in electron volts, f is in hertz and h is in eV-s. That h differs
    // in unit from the J-s value used by the other groups, so the two must not be swapped. Field
    // order must match the positional initialisation in readPhoto.
    double phi, f, h, k;
};

// Reads all four fields whichever one is being solved for. The old content of the unknown is read
// as well, but the handler that computes it leaves it out of its formula.
Photo readPhoto(kit::Window* w) {
    return {num(w, "photo1"), num(w, "photo2"), num(w, "photo3"), num(w, "photo4")};
}

// Each radio button solves for its own quantity and overwrites that field, taking Kmax from the
// result field as a known value. The Calculate button goes the other way and fills Kmax. With h =
// 4.14e-15, f = 1e15 and Φ = 2, Calculate gives 4.14 − 2 = 2.14 eV, and solving for Φ then gives
// 4.14 − 2.14 = 2 again. The handlers keep the raw window pointer, so the window must outlive
// them.
void bindPhoto(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton32"), [w] {
        const Photo v = readPhoto(w);
        putMasked(w, "photo1", v.h * v.f - v.k, kSignedEMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton37"), [w] {
        const Photo v = readPhoto(w);
        // Rearranged from Kmax = h f − Φ: (2.14 + 2) / 4.14e-15 gives 1e15 Hz. The constant field
        // can be solved for and overwritten, so h must not be zero at this point.
        putMasked(w, "photo2", (v.k + v.phi) / v.h, kSignedEMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton40"), [w] {
        const Photo v = readPhoto(w);
        putMasked(w, "photo3", (v.k + v.phi) / v.f, kSignedEMasks);
    });
    kit::onAction(w, QStringLiteral("PushButton42"), [w] {
        const Photo v = readPhoto(w);
        // The result is negative when h f is smaller than the work function: f = 1e14 with Φ = 2
        // gives 0.414 − 2 = −1.586.
        putMasked(w, "photo4", v.h * v.f - v.phi, kSignedEMasks);
    });
    kit::onAction(w, QStringLiteral("formulapush39"), [w] {
        const Photo v = readPhoto(w);
        // Kmax is worked out afresh from the inputs, so the formula does not depend on Calculate
        // having been pressed or on what photo4 holds. The other formula buttons do the same for
        // their own result.
        const double k = v.h * v.f - v.phi;
        // The closing number repeats the digits in the button's name, here 39, and the other
        // formula buttons keep to the same pairing.
        showFormula(w,
                    sci(k) + QStringLiteral(" eV = ( ") + sci(v.h) + QStringLiteral("J*s )(") +
                        sci(v.f) + QStringLiteral(" Hz) - ") + kCR + QStringLiteral(" (") +
                        sci(v.phi) + QStringLiteral(" eV)"),
                    QStringLiteral("modernphotoelectric"), QStringLiteral("Photoelectric Effect"),
                    QStringLiteral("The Photoelectric Effect is the phenomenon of when light is "
                                   "shone onto a metal, electrons and their numbers are ejected "
                                   "based on the frequency."),
                    39);
    });
    // StaticText120 is the "Hz" label beside the frequency field, so a plain unit caption reacts
    // to a press here.
    showPortraitOnPress(w, QStringLiteral("StaticText120"));
}

// ---- Compton scattering: λf − λi = h / (m c) (1 − cos θ) ----

constexpr double kLightSpeed = 300000000.0;

// Both wavelengths are in meters, m is in kilograms, h in J-s and theta in degrees. The order
// follows the fields scattering1 to scattering5, which readCompton relies on.
struct Compton {
    double li, lf, m, h, theta;
};

Compton readCompton(kit::Window* w) {
    return {num(w, "scattering1"), num(w, "scattering2"), num(w, "scattering3"),
            num(w, "scattering4"), num(w, "scattering5")};
}

// Gives 1 − cos θ, turning degrees into radians first because std::cos expects radians. It runs
// from 0 at 0º through 1 at 90º to 2 at 180º, so the wavelength shift is largest for a photon
// thrown straight back.
double comptonFactor(const Compton& v) {
    return 1.0 - std::cos(v.theta * 0.01745329252);
}

// Solves the Compton equation for θ and returns degrees. The value given to acos must lie between
// −1 and 1, which means the shift λf − λi must lie between 0 and 2h/(m c); outside that range acos
// yields NaN. With the starting constants h/(m c) is about 2.424e-12 m, so a shift of that size
// gives acos(0), or 90º, and the largest possible shift is about 4.85e-12 m.
double comptonAngle(const Compton& v) {
    return 57.295779513082 * std::acos(1.0 - ((v.m * kLightSpeed) * (v.lf - v.li)) / v.h);
}

// θ has no radio button; it is found by Calculate and shown in scattering5. The four radio
// handlers read that field back as a known angle, so it must hold a value before they can solve
// for a wavelength, m or h.
void bindCompton(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton81"), [w] {
        const Compton v = readCompton(w);
        // The initial wavelength is the final one less the shift, since scattering lengthens the
        // wave. At 90º the factor is 1 and the amount taken off is h/(m c) itself.
        putMasked(w, "scattering1", v.lf - ((v.h / kLightSpeed) / v.m) * comptonFactor(v),
                  kSignedEMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton48"), [w] {
        const Compton v = readCompton(w);
        putMasked(w, "scattering2", v.li + ((v.h / kLightSpeed) / v.m) * comptonFactor(v),
                  kSignedEMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton79"), [w] {
        const Compton v = readCompton(w);
        // This is the wavelength difference already multiplied by c, so dividing h (1 − cos θ) by
        // it leaves the mass. Equal wavelengths make it zero, and the mass is then undefined.
        const double shift = (kLightSpeed * v.lf) - (kLightSpeed * v.li);
        putMasked(w, "scattering3", (v.h * comptonFactor(v)) / shift, kSignedEMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton80"), [w] {
        const Compton v = readCompton(w);
        // The divisor is zero at θ = 0º, where there is no shift and h cannot be determined.
        putMasked(w, "scattering4", ((kLightSpeed * (v.lf - v.li)) * v.m) / comptonFactor(v),
                  kSignedEMasks);
    });
    kit::onAction(w, QStringLiteral("PushButton48"), [w] {
        putMasked(w, "scattering5", comptonAngle(readCompton(w)), kSignedEMasks);
    });
    kit::onAction(w, QStringLiteral("formulapush40"), [w] {
        const Compton v = readCompton(w);
        // The angle in the text is computed from the other four fields, while the wavelengths, h
        // and m are shown as read. The "3e8 m/s" is fixed text that mirrors kLightSpeed, so the
        // two have to be changed together.
        showFormula(w,
                    sci(v.lf) + QStringLiteral(" m - ") + sci(v.li) + QStringLiteral(" = (") +
                        sci(v.h) + QStringLiteral(" J-s)/(") + sci(v.m) +
                        QStringLiteral(" kg)(3e8 m/s))") + kCR + QStringLiteral("(1 - cos(") +
                        sci(comptonAngle(v)) + QStringLiteral("º))"),
                    QStringLiteral("moderncompton"), QStringLiteral("Compton Scattering"),
                    QStringLiteral("The incoming photon scatters off of an  at-rest electron. "
                                   "This electron gains energy and the scattered photon "
                                   "decreases frequency."),
                    40);
    });
}

// ---- De Broglie waves: λ = h / (m v) ----

struct Broglie {
    // Mass is in kilograms, v in meters per second, h in J-s and lambda in meters. The handlers
    // also name their local struct v, so v.v there is the velocity.
    double m, v, h, lambda;
};

Broglie readBroglie(kit::Window* w) {
    return {num(w, "broglie1"), num(w, "broglie2"), num(w, "broglie3"), num(w, "broglie4")};
}

// All four handlers rearrange λ = h / (m v). For m = 9.1093e-31, v = 1e6 and h = 6.625e-34,
// Calculate gives about 7.27e-10 m. The radio handlers need that wavelength in broglie4, and
// dividing h by it returns the momentum m v, from which either factor follows.
void bindBroglie(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton65"), [w] {
        const Broglie v = readBroglie(w);
        putMasked(w, "broglie1", (v.h / v.lambda) / v.v, kSignedEMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton44"), [w] {
        const Broglie v = readBroglie(w);
        putMasked(w, "broglie2", (v.h / v.lambda) / v.m, kSignedEMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton63"), [w] {
        const Broglie v = readBroglie(w);
        // Planck's constant is the product of all three knowns, so this is the one handler of the
        // group that does not divide.
        putMasked(w, "broglie3", (v.lambda * v.m) * v.v, kSignedEMasks);
    });
    kit::onAction(w, QStringLiteral("PushButton46"), [w] {
        const Broglie v = readBroglie(w);
        putMasked(w, "broglie4", v.h / (v.m * v.v), kSignedEMasks);
    });
    kit::onAction(w, QStringLiteral("formulapush41"), [w] {
        const Broglie v = readBroglie(w);
        showFormula(w,
                    sci(v.h / (v.m * v.v)) + QStringLiteral(" m = (") + sci(v.h) +
                        QStringLiteral("J-s) /(") + sci(v.m) + QStringLiteral(" kg)(") + sci(v.v) +
                        QStringLiteral(" m/s)"),
                    QStringLiteral("moderndebroglie"), QStringLiteral("De Broglie Waves"),
                    QStringLiteral("This equation calculates wavelengths oddly presents that "
                                   "anything, from a golf ball to even an aircraft carrier can "
                                   "have a wavelength."),
                    41);
    });
}

// ---- Stefan's law: P = σ A T⁴ ----

struct Stefan {
    double sigma, a, t, p;
};

Stefan readStefan(kit::Window* w) {
    return {num(w, "stefan1"), num(w, "stefan2"), num(w, "stefan3"), num(w, "stefan4")};
}

// Used where T is known and the power has to be divided by T⁴. For T = 300 it returns 8.1e9.
double fourth(double t) {
    return ((t * t) * t) * t;
}

double radiatedPower(const Stefan& v) {
    return ((((v.sigma * v.a) * v.t) * v.t) * v.t) * v.t;
}

// The radio handlers take the power from stefan4 as a known value, while Calculate and the formula
// button derive it from σ, A and T.
void bindStefan(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton41"), [w] {
        const Stefan v = readStefan(w);
        putMasked(w, "stefan2", (v.p / v.sigma) / fourth(v.t), kSignedEMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton42"), [w] {
        const Stefan v = readStefan(w);
        // The fourth root undoes T⁴: 459.27 / 5.67e-8 is 8.1e9, whose fourth root is 300. std::pow
        // returns the non-negative root and gives NaN when the quotient is negative, so P and σ A
        // need the same sign.
        putMasked(w, "stefan3", std::pow(v.p / (v.sigma * v.a), 0.25), kSignedEMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton43"), [w] {
        const Stefan v = readStefan(w);
        putMasked(w, "stefan1", (v.p / v.a) / fourth(v.t), kSignedEMasks);
    });
    kit::onAction(w, QStringLiteral("PushButton44"),
                  [w] { putMasked(w, "stefan4", radiatedPower(readStefan(w)), kSignedEMasks); });
    kit::onAction(w, QStringLiteral("formulapush42"), [w] {
        const Stefan v = readStefan(w);
        showFormula(w,
                    sci(radiatedPower(v)) + QStringLiteral(" J/s = (") + sci(v.sigma) +
                        QStringLiteral(" W/m²K⁴)(") + sci(v.a) + QStringLiteral(" m²)(") +
                        sci(v.t) + QStringLiteral("⁴ K)"),
                    QStringLiteral("modernblackbody"), QStringLiteral("Stefan's Law"),
                    QStringLiteral("This equation calculates the total energy radiated per unit "
                                   "of surface area of a black body in a unit of time."),
                    42);
    });
}

// ---- Wien's law: λ = C / T ----

struct Wien {
    // The constant c is in meter-kelvins, t in kelvin and lambda in meters, read in that order
    // from wien1 to wien3.
    double c, t, lambda;
};

Wien readWien(kit::Window* w) {
    return {num(w, "wien1"), num(w, "wien2"), num(w, "wien3")};
}

void bindWien(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton15"), [w] {
        const Wien v = readWien(w);
        // This handler and the next write with put, without the kSignedEMasks that the page's
        // other results are given. With C = 0.002898 and λ = 4.9966e-7 the temperature comes out
        // near 5800 K.
        put(w, "wien2", v.c / v.lambda);
    });
    kit::onSolve(w, QStringLiteral("RadioButton17"), [w] {
        const Wien v = readWien(w);
        put(w, "wien1", v.t * v.lambda);
    });
    kit::onAction(w, QStringLiteral("PushButton11"), [w] {
        const Wien v = readWien(w);
        // The peak wavelength shrinks as the temperature rises: 0.002898 / 5800 is about 4.9966e-7
        // m. A temperature of zero has no finite result.
        putMasked(w, "wien3", v.c / v.t, kSignedEMasks);
    });
    kit::onAction(w, QStringLiteral("formulapush43"), [w] {
        const Wien v = readWien(w);
        showFormula(w,
                    sci(v.c / v.t) + QStringLiteral(" m = ( ") + sci(v.c) +
                        QStringLiteral(" m-K )/(") + sci(v.t) + QStringLiteral(" K) "),
                    QStringLiteral("modernwienslaw"), QStringLiteral("Wien's Law"),
                    QStringLiteral("This equation shows the relationship between temperature in "
                                   "kelvin of a black body and wavelength at peak emission."),
                    43);
    });
}

// ---- Uncertainty principle: ∆X ∆P = h / 4π (∆E ∆T alike) ----

constexpr double kFourPi = 4.0 * std::numbers::pi;

// In Energy and Time mode the same members serve another pair: p holds ∆E and x holds ∆T. The
// arithmetic is identical, so no handler branches on the mode to compute. Here h comes from an
// ordinary input row and not from a constantField, so the table supplies no value for it.
struct Uncertainty {
    double p, h, x;
};

Uncertainty readUncertainty(kit::Window* w) {
    return {num(w, "uncertain1"), num(w, "uncertain2"), num(w, "uncertain3")};
}

// The values are positions in the popup and are compared with currentIndex(). They depend on
// "Select", given when the popup is created, being the first entry, and on bindUncertainty adding
// the two modes in this order.
enum Mode { Select = 0, MomentumPosition = 1, EnergyTime = 2 };

// Swaps captions and units only; numbers already in the fields stay as they are. The radio button
// can change its caption freely because its handler is bound by name.
void applyMode(kit::Window* w) {
    const int mode = kit::find<QComboBox>(w, QStringLiteral("PopupMenu33"))->currentIndex();
    // This also covers −1, which QComboBox reports when nothing is selected.
    if (mode != MomentumPosition && mode != EnergyTime)
        return;  // "Select" keeps the last mode's captions
    const bool energy = mode == EnergyTime;
    kit::setText(w, QStringLiteral("RadioButton49"), kDelta + (energy ? "E" : "P"));
    kit::setText(w, QStringLiteral("StaticText60"), kDelta + (energy ? "T" : "X"));
    kit::setText(w, QStringLiteral("StaticText4"),
                 energy ? QStringLiteral("J") : QStringLiteral("kgm/s"));
    kit::setText(w, QStringLiteral("StaticText5"),
                 energy ? QStringLiteral("s") : QStringLiteral("m"));
}

void bindUncertainty(kit::Window* w) {
    auto* menu = kit::find<QComboBox>(w, QStringLiteral("PopupMenu33"));
    menu->addItems({QStringLiteral("Momentum and Position"), QStringLiteral("Energy and Time")});
    // Entries and starting choice are set before the change handler is attached, so this setup
    // does not run applyMode and the captions from the table stay in place.
    menu->setCurrentIndex(Select);
    kit::onChange(w, QStringLiteral("PopupMenu33"), [w] { applyMode(w); });

    kit::onSolve(w, QStringLiteral("RadioButton49"), [w] {
        const Uncertainty v = readUncertainty(w);
        // Taking the product at its limit h/4π gives the smallest spread allowed for the other
        // quantity. With h = 6.625e-34 the limit is about 5.27e-35, so x = 5.27e-11 gives p near
        // 1e-24.
        putMasked(w, "uncertain1", (v.h / kFourPi) / v.x, kSignedEMasks);
    });
    kit::onSolve(w, QStringLiteral("RadioButton50"), [w] {
        const Uncertainty v = readUncertainty(w);
        putMasked(w, "uncertain2", (kFourPi * v.x) * v.p, kSignedEMasks);
    });
    kit::onAction(w, QStringLiteral("PushButton27"), [w] {
        const Uncertainty v = readUncertainty(w);
        putMasked(w, "uncertain3", (v.h / kFourPi) / v.p, kSignedEMasks);
    });
    kit::onAction(w, QStringLiteral("formulapush44"), [w] {
        const Uncertainty v = readUncertainty(w);
        // The mode is read when the button is pressed, so the name passed below follows the
        // current choice. With "Select" still showing, the momentum and position one is used.
        const bool energy =
            kit::find<QComboBox>(w, QStringLiteral("PopupMenu33"))->currentIndex() == EnergyTime;
        showFormula(
            w,
            QStringLiteral("(") + kDelta + sci((v.h / kFourPi) / v.p) + QStringLiteral(" m)(") +
                kDelta + sci(v.p) + QStringLiteral("kgm/s) > h/4π"),
            energy ? QStringLiteral("modernetuncertain") : QStringLiteral("modernxpuncertain"),
            QStringLiteral("Uncertainty Principle"),
            QStringLiteral("You can't know two quantities exactly. The more accurate you "
                           "measure one, the less accurate you know the other, such is "
                           "the nature of the quantum world."),
            44);
    });
}

}  // namespace

// Hands out the same rows that buildForm uses, without creating widgets. Each call builds a new
// table, so a caller may change its copy without affecting the page.
std::vector<kit::Ctl> modernForm() {
    return form();
}

// The form must be built first because the bind functions refer to controls by name, and
// bindUncertainty uses the popup at once to fill it. The bind calls can run in any order among
// themselves, as each group touches only its own controls.
void buildModernPage(kit::Window* w) {
    buildForm(w);
    bindPhoto(w);
    bindCompton(w);
    bindBroglie(w);
    bindStefan(w);
    bindWien(w);
    bindUncertainty(w);
}

}  // namespace sets::three
