// Set One, work page: finding work and its x- and y-component forms (formulas 20
// to 22 of the set), whose "Calculate" buttons share their result through
// Auto-Input, and the work-kinetic energy theorem, which works in single
// precision and has no formula number.
//
// Every formula keeps its written operation order and angle factors, one step at a
// time, so results under the "None" rounding show the same last bits.

#include <QAbstractButton>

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

// Degrees to radians and back, as the component groups write them (not pi/180).
constexpr double kRad = 0.017453292;
constexpr double kDeg = 57.29577951;

const FormPage kPage(4);

// The page's fields and the text each holds when the window is made.
struct Preset {
    const char* field;
    const char* text;
};
const Preset kFields[] = {
    {"field120", ""}, {"field121", ""}, {"static20", ""}, {"field125", ""}, {"field126", ""},
    {"field127", ""}, {"static21", ""}, {"field130", ""}, {"field131", ""}, {"field132", ""},
    {"static22", ""}, {"KE1", ""},      {"KE2", ""},      {"KE3", ""},
};

QString preset(const char* field) {
    for (const Preset& p : kFields)
        if (std::strcmp(p.field, field) == 0)
            return QString::fromUtf8(p.text);
    return {};
}

kit::Ctl in(kit::Ctl c, const QString& box) {
    return c.in(box);
}
kit::Ctl field(const char* name, int x, int y, const QString& box) {
    return kPage.input(QString::fromLatin1(name), x, y, 80, 22, preset(name)).in(box);
}

// The page's form, in window content coordinates, group by group and row by row
// (the tab order); every control lies in its group box.
std::vector<kit::Ctl> form() {
    const QString deg = QStringLiteral("\u00BA");
    const QString force = QStringLiteral("Force in Newtons");
    const QString distance = QStringLiteral("Distance in meters");
    const QString work = QStringLiteral("Work in watts");
    return {
        // Finding Work (formula 20)
        kPage.box("GroupBox16", 116, 51, 200, 192, "Finding Work"),
        kPage.solveFor("RadioButton31", 131, 79, 40, 19, "F:", force, "GroupBox16"),
        field("field120", 187, 77, "GroupBox16"),
        in(kPage.label("StaticText101", 278, 81, 30, 20, "N"), "GroupBox16"),
        kPage.solveFor("RadioButton32", 131, 110, 40, 18, "D:", distance, "GroupBox16"),
        field("field121", 187, 108, "GroupBox16"),
        in(kPage.label("StaticText102", 278, 113, 30, 20, "m"), "GroupBox16"),
        in(kPage.label("StaticText106", 152, 172, 23, 17, "W:", work), "GroupBox16"),
        in(kPage.result("static20", 187, 170), "GroupBox16"),
        in(kPage.label("StaticText103", 278, 172, 30, 20, "Nm"), "GroupBox16"),
        in(kPage.calculate("PushButton39", 187, 207), "GroupBox16"),
        in(kPage.show("PushButton40", 275, 207), "GroupBox16"),

        // Finding Work (X-Component) (formula 21)
        kPage.box("GroupBox17", 324, 51, 200, 192, "Finding Work (X-Component)"),
        kPage.solveFor("RadioButton33", 338, 79, 50, 20, "F:", force, "GroupBox17"),
        field("field125", 395, 77, "GroupBox17"),
        in(kPage.label("StaticText108", 486, 80, 30, 20, "N"), "GroupBox17"),
        kPage.solveFor("RadioButton34", 338, 110, 50, 19, "D:", distance, "GroupBox17"),
        field("field126", 395, 108, "GroupBox17"),
        in(kPage.label("StaticText110", 486, 111, 30, 19, "m"), "GroupBox17"),
        kPage.solveFor("RadioButton35", 338, 141, 50, 18, "A:", "Theta in Degrees", "GroupBox17"),
        field("field127", 395, 139, "GroupBox17"),
        in(kPage.label("StaticText199", 486, 142, 30, 22, deg, {}, 14), "GroupBox17"),
        in(kPage.label("StaticText29", 358, 172, 35, 20, "W:", work), "GroupBox17"),
        in(kPage.result("static21", 395, 170), "GroupBox17"),
        in(kPage.label("StaticText111", 486, 173, 30, 18, "Nm"), "GroupBox17"),
        in(kPage.calculate("PushButton41", 395, 207), "GroupBox17"),
        in(kPage.show("PushButton42", 483, 207), "GroupBox17"),

        // Finding Work (Y-Component) (formula 22)
        kPage.box("GroupBox18", 534, 51, 200, 192, "Finding Work (Y-Component)"),
        kPage.solveFor("RadioButton36", 548, 79, 50, 20, "F:", force, "GroupBox18"),
        field("field130", 608, 77, "GroupBox18"),
        in(kPage.label("StaticText112", 699, 80, 14, 19, "N"), "GroupBox18"),
        kPage.solveFor("RadioButton37", 548, 110, 50, 20, "D:", distance, "GroupBox18"),
        field("field131", 608, 108, "GroupBox18"),
        in(kPage.label("StaticText113", 699, 111, 13, 16, "m"), "GroupBox18"),
        kPage.solveFor("RadioButton38", 548, 141, 50, 20, "A:", "Theta in degrees", "GroupBox18"),
        field("field132", 608, 139, "GroupBox18"),
        in(kPage.label("StaticText95", 699, 142, 13, 22, deg, {}, 14), "GroupBox18"),
        in(kPage.label("StaticText109", 568, 172, 39, 19, "W:", work), "GroupBox18"),
        in(kPage.result("static22", 608, 170), "GroupBox18"),
        in(kPage.label("StaticText114", 699, 173, 27, 22, "Nm"), "GroupBox18"),
        in(kPage.calculate("PushButton43", 608, 207), "GroupBox18"),
        in(kPage.show("PushButton44", 697, 207), "GroupBox18"),

        // Work - KE Theorem (no formula number): K2 above K1, and help tags that
        // name a force and a distance.
        kPage.box("GroupBox26", 747, 49, 200, 192, "Work - KE Theorem"),
        kPage.solveFor("RadioButton9", 762, 77, 40, 19, "K2:", force, "GroupBox26"),
        field("KE1", 817, 75, "GroupBox26"),
        in(kPage.label("StaticText6", 909, 79, 30, 20, "J"), "GroupBox26"),
        kPage.solveFor("RadioButton10", 762, 108, 40, 18, "K1:", distance, "GroupBox26"),
        field("KE2", 817, 106, "GroupBox26"),
        in(kPage.label("StaticText84", 909, 111, 30, 20, "J"), "GroupBox26"),
        in(kPage.label("StaticText100", 773, 168, 39, 19, "\u2206W:", work), "GroupBox26"),
        in(kPage.result("KE3", 817, 168), "GroupBox26"),
        in(kPage.label("StaticText85", 907, 170, 30, 20, "Nm"), "GroupBox26"),
        in(kPage.calculate("PushButton83", 818, 205), "GroupBox26"),
        in(kPage.show("PushButton84", 906, 205), "GroupBox26"),
    };
}

// ---- Finding Work: W = F·d ---------------------------------------------------------------

void workForce(kit::Window* w) {
    const double d = num(w, "field121"), work = num(w, "static20");
    put(w, "field120", work / d);
}

void workDistance(kit::Window* w) {
    const double f = num(w, "field120"), work = num(w, "static20");
    put(w, "field121", work / f);
}

// With Auto-Input the unrounded work goes on to the other two work results.
void workCalculate(kit::Window* w) {
    const double f = num(w, "field120"), d = num(w, "field121");
    const double work = f * d;
    put(w, "static20", work);
    if (kit::autoInput())
        copyPlain(w, {"static21", "static22"}, work);
}

// ---- Finding Work (X-Component): W = F·D·cos A --------------------------------------------

struct Component {
    double f, d, a, work;
};
Component readCosine(kit::Window* w) {
    return {num(w, "field125"), num(w, "field126"), num(w, "field127"), num(w, "static21")};
}
Component readSine(kit::Window* w) {
    return {num(w, "field130"), num(w, "field131"), num(w, "field132"), num(w, "static22")};
}

void cosineForce(kit::Window* w) {
    const Component c = readCosine(w);
    const double k = std::cos(c.a * kRad);
    put(w, "field125", c.work / (c.d * k));
}

void cosineDistance(kit::Window* w) {
    const Component c = readCosine(w);
    const double k = std::cos(c.a * kRad);
    put(w, "field126", c.work / (c.f * k));
}

void cosineAngle(kit::Window* w) {
    const Component c = readCosine(w);
    const double q = c.work / (c.f * c.d);
    put(w, "field127", std::acos(q) * kDeg);
}

void cosineCalculate(kit::Window* w) {
    const Component c = readCosine(w);
    const double work = (c.f * c.d) * std::cos(c.a * kRad);
    put(w, "static21", work);
    if (kit::autoInput())
        copyPlain(w, {"static20", "static22"}, work);
}

// ---- Finding Work (Y-Component): W = F·D·sin A --------------------------------------------

void sineForce(kit::Window* w) {
    const Component c = readSine(w);
    const double k = std::sin(c.a * kRad);
    put(w, "field130", c.work / (c.d * k));
}

void sineDistance(kit::Window* w) {
    const Component c = readSine(w);
    const double k = std::sin(c.a * kRad);
    put(w, "field131", c.work / (c.f * k));
}

void sineAngle(kit::Window* w) {
    const Component c = readSine(w);
    const double q = c.work / (c.f * c.d);
    put(w, "field132", std::asin(q) * kDeg);
}

void sineCalculate(kit::Window* w) {
    const Component c = readSine(w);
    const double work = (c.f * c.d) * std::sin(c.a * kRad);
    put(w, "static22", work);
    if (kit::autoInput())
        copyPlain(w, {"static20", "static21"}, work);
}

// ---- Work - KE Theorem: ∆W = K2 − K1, in single precision -----------------------------------

// The group holds its values as single-precision numbers: each field is read and
// rounded to the nearest float at once, and every sum is a float sum.
struct Energies {
    float k2, k1, work;
};
Energies readEnergies(kit::Window* w) {
    return {static_cast<float>(num(w, "KE1")), static_cast<float>(num(w, "KE2")),
            static_cast<float>(num(w, "KE3"))};
}

// The rounding rule for a float: the masks see its exact widening, "None" its own
// shortest text (not the long digits of the widened double).
void putSingle(kit::Window* w, const char* field, float v) {
    if (kit::precision() == kit::Precision::None)
        kit::setText(w, QString::fromLatin1(field), kit::strSingle(v));
    else
        put(w, field, static_cast<double>(v));
}

// The solve-for buttons set themselves back before they write.
void unselect(kit::Window* w, const char* button) {
    kit::find<QAbstractButton>(w, QString::fromLatin1(button))->setChecked(false);
}

void theoremK2(kit::Window* w) {
    const Energies e = readEnergies(w);
    const float k2 = e.work + e.k1;
    unselect(w, "RadioButton9");
    putSingle(w, "KE1", k2);
}

void theoremK1(kit::Window* w) {
    const Energies e = readEnergies(w);
    const float k1 = e.k2 - e.work;
    unselect(w, "RadioButton10");
    putSingle(w, "KE2", k1);
}

// No Auto-Input here: the theorem's work is a net work, not the other groups' work.
void theoremCalculate(kit::Window* w) {
    const Energies e = readEnergies(w);
    putSingle(w, "KE3", e.k2 - e.k1);
}

// ---- the formula panel ("?" buttons) -------------------------------------------------

QString n1(double v) {
    return kit::format(v, QStringLiteral("-0.0"));
}

const QString kCR = QStringLiteral("\r");
const QString kOnIncline = QStringLiteral(
    "Used to find the work done over an interval of distance on an incline with a constant "
    "applied force.");

void showWork(kit::Window* w) {
    const double f = num(w, "field120"), d = num(w, "field121"), work = num(w, "static20");
    const QString form = n1(work) + " J" + " = " + "(" + n1(f) + " N)" + "(" + n1(d) + " m" + ")";
    showFormula(w, form, "work1", "Finding Work",
                "Used to find the work done over an interval of distance with a constant applied "
                "force.",
                20);
}

QString componentForm(const Component& c, const char* function) {
    return n1(c.work) + " J" + " = " + "(" + n1(c.f) + " N)" + "(" + n1(c.d) + " m" + ") *" + kCR +
           "(" + function + " " + n1(c.a) + ")";
}

void showCosine(kit::Window* w) {
    showFormula(w, componentForm(readCosine(w), "Cos"), "workcos1", "Finding Work-Cosine",
                kOnIncline, 21);
}

void showSine(kit::Window* w) {
    showFormula(w, componentForm(readSine(w), "Sin"), "worksin1", "Finding Work-Sine", kOnIncline,
                22);
}

// Shows the work that balances the two energies, whatever the result field holds,
// and leaves the formula number alone: no number leads to this group.
void showTheorem(kit::Window* w) {
    const Energies e = readEnergies(w);
    const float work = e.k2 - e.k1;
    const QString form = n1(static_cast<double>(work)) + " Nm" + " = " + "(" +
                         n1(static_cast<double>(e.k2)) + " J - " + n1(static_cast<double>(e.k1)) +
                         " J" + ")";
    showFormula(w, form, "workKEtheorem", "Work-KE Theorem",
                "The net work done on an object is equal to the change of kinetic energy that an "
                "object undergoes.",
                -1);
}

}  // namespace

std::vector<kit::Ctl> workForm() {
    return form();
}

void buildWorkPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table.data(), table.size()));
    focusByGroups(w, table);

    auto solve = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onSolve(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };
    auto action = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onAction(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };

    solve("RadioButton31", workForce);
    solve("RadioButton32", workDistance);
    action("PushButton39", workCalculate);
    action("PushButton40", showWork);

    solve("RadioButton33", cosineForce);
    solve("RadioButton34", cosineDistance);
    solve("RadioButton35", cosineAngle);
    action("PushButton41", cosineCalculate);
    action("PushButton42", showCosine);

    solve("RadioButton36", sineForce);
    solve("RadioButton37", sineDistance);
    solve("RadioButton38", sineAngle);
    action("PushButton43", sineCalculate);
    action("PushButton44", showSine);

    solve("RadioButton9", theoremK2);
    solve("RadioButton10", theoremK1);
    action("PushButton83", theoremCalculate);
    action("PushButton84", showTheorem);
}

}  // namespace sets::one
