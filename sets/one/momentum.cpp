// Set One, momentum page: five formula groups (formulas 31 to 35 of the set), their
// solve-for buttons, "Calculate" buttons and the "?" buttons that fill the formula
// panel.
//
// Every formula keeps its written operation order, one step at a time, so results
// under the "None" rounding show the same last bits as the formulas as written.

#include <QString>

#include <utility>
#include <vector>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::one {

namespace {

// Makes the page's labels, fields, boxes and buttons for addGroup and form. What it returns goes
// into a table first; the table reaches the window when buildMomentumPage hands it to kit::build.
const FormPage kPage(6);

// The page's fields and the text each holds when the window is made: all empty.
const std::pair<const char*, const char*> kFields[] = {
    {"mon1", ""},       {"mon2", ""},    {"mondisplay", ""}, {"non1", ""},       {"non2", ""},
    {"nondisplay", ""}, {"change1", ""}, {"change2", ""},    {"change3", ""},    {"change4", ""},
    {"ec1", ""},        {"ec2", ""},     {"ec3", ""},        {"ecdisplay", ""},  {"iec1", ""},
    {"iec2", ""},       {"iec3", ""},    {"iec4", ""},       {"iecdisplay", ""},
};

// Looks a field's starting text up in kFields. The names are compared as text because equal
// literals need not share an address. A name the table lacks falls through to the empty string at
// the end, so a misspelt name raises no error here.
QString preset(const char* name) {
    for (const auto& [field, text] : kFields)
        if (qstrcmp(field, name) == 0)
            return QString::fromUtf8(text);
    return {};
}

// Rows of the upper band (window tops) and the columns of a group, from its box's
// left edge.
constexpr int kRowTop[3] = {84, 113, 142};
// Carries on the 29-pixel step of kRowTop (142 + 29 = 171). The result row stays at this height
// even in a group with two input rows, which leaves the 142 row blank.
constexpr int kResultTop = 171;
constexpr int kButtonTop = 209;
// Offsets from a group's left edge, not window positions: in the box at 326, the fields start at
// 326 + 75 = 401.
constexpr int kSolveX = 15, kFieldX = 75, kUnitX = 163, kCalculateX = 78, kShowX = 163;

// One input row of a group: its solve-for button, field and unit label.
struct Row {
    // The control's name, not its text. buildMomentumPage attaches the solve handler through this
    // same name, so a change here must be made there too.
    const char* button;
    const char* caption;
    const char* tip;
    // The name under which the solve, calculate and show functions read and write this value with
    // num and put; renaming it means changing those calls and kFields as well.
    const char* field;
    const char* unit;
    const char* unitText;
};

// The parts of a group of the upper band: its input rows, result row and buttons.
struct Group {
    const char* box;
    // Window x of the box. Rows, result field and buttons are placed relative to it, but caption
    // and resultUnit arrive with finished window positions, so moving a group means changing those
    // two by hand.
    int left;
    const char* title;
    // At most three rows: addGroup uses the index into kRowTop, which has three entries, and a
    // fourth row would read past its end. The order here is also the Tab order.
    std::vector<Row> rows;
    const char* resultField;
    kit::Ctl caption;     // the result's caption label
    kit::Ctl resultUnit;  // the result's unit label
    const char* calculate;
    // Offset from left, like showX. Both are given per group because the momentum group's buttons
    // stand one pixel further left (77 and 162) than kCalculateX and kShowX put the others.
    int calculateX;
    const char* show;
    int showX;
};

// Labels first, then the buttons and fields in Tab order: the input rows, the
// result field, "Calculate" and "?".
void addGroup(std::vector<kit::Ctl>& out, const Group& g) {
    const QString box = QString::fromLatin1(g.box);
    out.push_back(kPage.box(box, g.left, 51, 200, 192, QString::fromUtf8(g.title)));
    // Unit labels get a pass of their own, ahead of the one that adds buttons and fields. Merging
    // the two loops would mix labels in among the controls that take the Tab order.
    for (size_t i = 0; i < g.rows.size(); ++i) {
        // Third-row unit labels stand a pixel lower and are wider.
        const bool third = i == 2;
        // For the third row this gives top 142 + 1 = 143 and width 35; the first two rows keep
        // their kRowTop value and width 29.
        out.push_back(kPage
                          .label(QString::fromLatin1(g.rows[i].unit), g.left + kUnitX,
                                 kRowTop[i] + (third ? 1 : 0), third ? 35 : 29, 20,
                                 QString::fromUtf8(g.rows[i].unitText))
                          .in(box));
    }
    out.push_back(g.caption);
    // The caption comes from the caller without a box, and g is const, so the box is set on the
    // copy just pushed. This must stay directly after that push, while back() is still the
    // caption.
    out.back().in(box);
    // Pushed just as the caller made it. A group that wants this label tied to its box calls in()
    // itself, as the impulse group does.
    out.push_back(g.resultUnit);
    for (size_t i = 0; i < g.rows.size(); ++i) {
        const Row& r = g.rows[i];
        out.push_back(kPage.solveFor(QString::fromLatin1(r.button), g.left + kSolveX, kRowTop[i],
                                     56, 20, QString::fromUtf8(r.caption), QString::fromUtf8(r.tip),
                                     box));
        out.push_back(kPage.input(QString::fromLatin1(r.field), g.left + kFieldX, kRowTop[i], 80,
                                  22, preset(r.field)));
    }
    out.push_back(kPage.result(QString::fromLatin1(g.resultField), g.left + kFieldX, kResultTop));
    out.push_back(
        kPage.calculate(QString::fromLatin1(g.calculate), g.left + g.calculateX, kButtonTop)
            .in(box));
    out.push_back(
        kPage.show(QString::fromLatin1(g.show), g.left + g.showX, kButtonTop, 30).in(box));
}

// The page's form, in window content coordinates, group by group.
std::vector<kit::Ctl> form() {
    // Built afresh on each call, so momentumForm and buildMomentumPage get separate tables with
    // the same contents. The order of the groups here sets the order of the controls in the table.
    std::vector<kit::Ctl> out;
    const char* mass = "Mass in kilograms";
    const char* velocity = "Velocity in meters per second";

    // Group and Row are filled by position, so reordering their members would shift these values;
    // several neighbours share a type, and the compiler would not notice such a swap.
    addGroup(out, {"GroupBox52",
                   116,
                   "Finding Momentum",
                   {{"RadioButton135", "M:", mass, "mon1", "StaticText332", "kg"},
                    {"RadioButton137", "V:", velocity, "mon2", "StaticText333", "m/s"}},
                   "mondisplay",
                   kPage.label("StaticText270", 146, 171, 19, 21, "P:", "Momentum in kgm/s"),
                   kPage.label("StaticText338", 279, 171, 42, 19, "kgm/s", {}, 10),
                   "PushButton53",
                   77,
                   "PushButton54",
                   162});

    addGroup(out, {"GroupBox54",
                   326,
                   "Finding Impulse",
                   {{"RadioButton141", "F:", "Force in Newtons", "non1", "StaticText355", "N"},
                    {"RadioButton143", "T:", "Time in seconds", "non2", "StaticText356", "s"}},
                   "nondisplay",
                   kPage.label("StaticText359", 342, 171, 48, 22,
                               "Impulse:", "Impulse in Newton-seconds"),
                   kPage.label("StaticText357", 489, 171, 29, 20, "Ns").in("GroupBox54"),
                   "PushButton55",
                   kCalculateX,
                   "PushButton56",
                   kShowX});

    // The final velocity's row stands above the initial velocity's.
    addGroup(out, {"GroupBox53",
                   536,
                   "Change in Momentum/Impulse",
                   {{"RadioButton138", "M:", mass, "change1", "StaticText346", "kg"},
                    {"RadioButton140", "Vf:", "Final velocity in meters per second", "change2",
                     "StaticText348", "m/s"},
                    {"RadioButton139", "Vi:", "Initial velocity in meters per second", "change3",
                     "StaticText350", "m/s"}},
                   "change4",
                   kPage.label("StaticText352", 575, 171, 29, 20, "P:", "Change in momentum:"),
                   kPage.label("StaticText349", 699, 171, 39, 20, "kgm/s", {}, 10),
                   "PushButton57",
                   kCalculateX,
                   "PushButton58",
                   kShowX});

    addGroup(out, {"GroupBox1",
                   747,
                   "Elastic Collision",
                   {{"RadioButton1", "M1:", mass, "ec1", "StaticText36", "kg"},
                    {"RadioButton3", "M2:", mass, "ec2", "StaticText42", "kg"},
                    {"RadioButton2", "V1:", velocity, "ec3", "StaticText49", "m/s"}},
                   "ecdisplay",
                   kPage.label("StaticText50", 784, 171, 29, 20, "V2:", velocity),
                   kPage.label("StaticText43", 910, 171, 39, 20, "m/s"),
                   "PushButton71",
                   kCalculateX,
                   "PushButton72",
                   kShowX});

    // Inelastic Collision stands alone in the lower band; its rows' button, field
    // and unit label differ by a few pixels.
    const QString box = QStringLiteral("GroupBox9");
    struct LowRow {
        const char* button;
        const char* caption;
        const char* tip;
        const char* field;
        const char* unit;
        // Three separate tops per row, since the button and unit label sit 2 to 4 pixels below the
        // field's top: the first row has field 281, button 284 and unit 283.
        int fieldTop, buttonTop, unitTop, fieldX;
    };
    const LowRow rows[4] = {
        {"RadioButton4", "M1:", mass, "iec1", "StaticText51", 281, 284, 283, 191},
        {"RadioButton6", "M2:", mass, "iec2", "StaticText52", 307, 310, 309, 191},
        {"RadioButton5", "V1:", "Initial velocity in meters per second", "iec3", "StaticText54",
         333, 336, 336, 191},
        {"RadioButton64", "V2:", "Second velocity in meters per second", "iec4", "StaticText62",
         359, 363, 362, 190},
    };
    out.push_back(kPage.box(box, 116, 255, 200, 192, "Inelastic Collision"));
    // The row's index picks the unit: rows 0 and 1 are masses (kg, 29 wide), rows 2 and 3
    // velocities (m/s, 35 wide). Reordering rows, or adding one, means adjusting this test and the
    // count of 4.
    for (int i = 0; i < 4; ++i)
        out.push_back(kPage
                          .label(QString::fromLatin1(rows[i].unit), 279, rows[i].unitTop,
                                 i < 2 ? 29 : 35, 20, i < 2 ? "kg" : "m/s")
                          .in(box));
    out.push_back(
        kPage.label("StaticText65", 154, 388, 29, 20, "Vf:", "Final velocity in meters/second")
            .in(box));
    out.push_back(kPage.label("StaticText53", 279, 389, 39, 20, "m/s", {}, 10));
    // Runs after the labels for the same reason as in addGroup: buttons and fields then follow one
    // another in Tab order, with the result, "Calculate" and "?" last.
    for (const LowRow& r : rows) {
        out.push_back(kPage.solveFor(QString::fromLatin1(r.button), 131, r.buttonTop, 56, 20,
                                     QString::fromUtf8(r.caption), QString::fromUtf8(r.tip), box));
        out.push_back(kPage.input(QString::fromLatin1(r.field), r.fieldX, r.fieldTop, 80, 22,
                                  preset(r.field)));
    }
    out.push_back(kPage.result("iecdisplay", 191, 386));
    out.push_back(kPage.calculate("PushButton73", 194, 417).in(box));
    out.push_back(kPage.show("PushButton74", 280, 417, 30).in(box));
    return out;
}

// ---- Finding Momentum: P = M·V ---------------------------------------------------------

void momentumMass(kit::Window* w) {
    // The result field doubles as an input: a solve takes P from mondisplay, whether it was typed
    // or left there by "Calculate". The solves of the other groups use their result fields the
    // same way.
    const double v = num(w, "mon2"), p = num(w, "mondisplay");
    // With P = 12 and V = 3 this writes 4. There is no test for a zero divisor here or in the
    // other handlers; the floating-point quotient, infinity or NaN in that case, goes to put as it
    // is.
    put(w, "mon1", p / v);
}

void momentumVelocity(kit::Window* w) {
    const double m = num(w, "mon1"), p = num(w, "mondisplay");
    put(w, "mon2", p / m);
}

void momentumCalculate(kit::Window* w) {
    const double m = num(w, "mon1"), v = num(w, "mon2");
    put(w, "mondisplay", m * v);
}

// ---- Finding Impulse: I = F·T ----------------------------------------------------------

void impulseForce(kit::Window* w) {
    const double t = num(w, "non2"), i = num(w, "nondisplay");
    // F = I / T: an impulse of 10 Ns over 2 s gives 5 N.
    put(w, "non1", i / t);
}

void impulseTime(kit::Window* w) {
    const double f = num(w, "non1"), i = num(w, "nondisplay");
    put(w, "non2", i / f);
}

void impulseCalculate(kit::Window* w) {
    const double f = num(w, "non1"), t = num(w, "non2");
    put(w, "nondisplay", f * t);
}

// ---- Change in Momentum/Impulse: ∆P = M·(Vf − Vi) ----------------------------------------

void changeMass(kit::Window* w) {
    const double vf = num(w, "change2"), vi = num(w, "change3"), dp = num(w, "change4");
    // Equal velocities make this difference, and so the divisor, zero. With Vf = 5, Vi = 2 and ∆P
    // = 6 the mass is 6 / 3 = 2.
    const double dv = vf - vi;
    put(w, "change1", dp / dv);
}

void changeInitial(kit::Window* w) {
    const double m = num(w, "change1"), vf = num(w, "change2"), dp = num(w, "change4");
    const double mvf = m * vf;
    const double d = dp - mvf;
    // From ∆P − M·Vf = −M·Vi, so the divisor is the negated mass. With M = 2, Vf = 5 and ∆P = 6: 6
    // − 10 = −4, and −4 / −2 = 2. Turning the subtraction round to divide by plain M would change
    // the sign of a zero result.
    const double divisor = m * -1.0;
    put(w, "change3", d / divisor);
}

void changeFinal(kit::Window* w) {
    const double m = num(w, "change1"), vi = num(w, "change3"), dp = num(w, "change4");
    const double mvi = m * vi;
    // Vf = (∆P + M·Vi) / M. With M = 2, Vi = 2 and ∆P = 6: (6 + 4) / 2 = 5.
    const double s = dp + mvi;
    put(w, "change2", s / m);
}

void changeCalculate(kit::Window* w) {
    const double m = num(w, "change1"), vf = num(w, "change2"), vi = num(w, "change3");
    // The difference is taken before multiplying. M·Vf − M·Vi is equal on paper but rounds at
    // other places and can differ in the last bits.
    const double dv = vf - vi;
    put(w, "change4", dv * m);
}

// ---- Elastic Collision: M1·V1 = M2·V2 -----------------------------------------------------

void elasticM1(kit::Window* w) {
    const double m2 = num(w, "ec2"), v1 = num(w, "ec3"), v2 = num(w, "ecdisplay");
    // The known side of the equation is worked out first, then divided by the other factor of the
    // wanted side: M2 = 3, V2 = 4 and V1 = 6 give 12 / 6 = 2. The other elastic handlers follow
    // the same pattern.
    const double p = m2 * v2;
    put(w, "ec1", p / v1);
}

void elasticM2(kit::Window* w) {
    const double m1 = num(w, "ec1"), v1 = num(w, "ec3"), v2 = num(w, "ecdisplay");
    const double p = m1 * v1;
    put(w, "ec2", p / v2);
}

void elasticV1(kit::Window* w) {
    const double m1 = num(w, "ec1"), m2 = num(w, "ec2"), v2 = num(w, "ecdisplay");
    const double p = m2 * v2;
    put(w, "ec3", p / m1);
}

// The formula has one velocity per object: V1 belongs to the first mass and V2 to the second. With
// M1 = 2, V1 = 6 and M2 = 3, V2 is 12 / 3 = 4.
void elasticCalculate(kit::Window* w) {
    const double m1 = num(w, "ec1"), m2 = num(w, "ec2"), v1 = num(w, "ec3");
    const double p = m1 * v1;
    put(w, "ecdisplay", p / m2);
}

// ---- Inelastic Collision: M1·V1 + M2·V2 = (M1 + M2)·Vf ------------------------------------

// The mass solves negate the other mass and do not factor it out.
void inelasticM1(kit::Window* w) {
    const double m2 = num(w, "iec2"), v1 = num(w, "iec3"), v2 = num(w, "iec4"),
                 vf = num(w, "iecdisplay");
    // Gathering M1 on one side gives M1·(V1 − Vf) = −M2·V2 + Vf·M2. With M2 = 4, V1 = 6, V2 = 3
    // and Vf = 4: a = −12, b = 16, top = 4, bottom = 2, so M1 = 2.
    const double a = -m2 * v2;
    const double b = vf * m2;
    const double top = a + b;
    const double bottom = v1 - vf;
    put(w, "iec1", top / bottom);
}

void inelasticM2(kit::Window* w) {
    const double m1 = num(w, "iec1"), v1 = num(w, "iec3"), v2 = num(w, "iec4"),
                 vf = num(w, "iecdisplay");
    const double a = -m1 * v1;
    const double b = vf * m1;
    const double top = a + b;
    // Mirrors inelasticM1 with the objects swapped. When Vf lies between the two velocities, top
    // and bottom have the same sign: M1 = 2, V1 = 6, V2 = 3 and Vf = 4 give −4 / −1 = 4.
    const double bottom = v2 - vf;
    put(w, "iec2", top / bottom);
}

void inelasticV1(kit::Window* w) {
    const double m1 = num(w, "iec1"), m2 = num(w, "iec2"), v2 = num(w, "iec4"),
                 vf = num(w, "iecdisplay");
    const double masses = m1 + m2;
    // The momentum of the joined masses; taking away the second object's share leaves M1·V1. With
    // masses 2 and 4, Vf = 4 and V2 = 3: 24 − 12 = 12, and 12 / 2 = 6.
    const double total = vf * masses;
    const double other = m2 * v2;
    const double top = total - other;
    put(w, "iec3", top / m1);
}

void inelasticV2(kit::Window* w) {
    const double m1 = num(w, "iec1"), m2 = num(w, "iec2"), v1 = num(w, "iec3"),
                 vf = num(w, "iecdisplay");
    const double masses = m1 + m2;
    const double total = vf * masses;
    // Here the first object's share is taken away and the rest divided by M2: 24 − 2·6 = 12, and
    // 12 / 4 = 3.
    const double other = m1 * v1;
    const double top = total - other;
    put(w, "iec4", top / m2);
}

void inelasticCalculate(kit::Window* w) {
    const double m1 = num(w, "iec1"), m2 = num(w, "iec2"), v1 = num(w, "iec3"), v2 = num(w, "iec4");
    const double p1 = m1 * v1;
    const double p2 = m2 * v2;
    // Velocities carry their sign, so objects moving towards each other partly cancel: masses 2
    // and 4 at 6 and −3 give 12 − 12 = 0 and a final velocity of 0. At 6 and 3 the result is 24 /
    // 6 = 4.
    const double top = p1 + p2;
    const double masses = m1 + m2;
    put(w, "iecdisplay", top / masses);
}

// ---- the formula panel ("?" buttons) -----------------------------------------------------

QString n1(double v) {
    return kit::format(v, QStringLiteral("-0.0"));
}

const QString kCR = QStringLiteral("\r");

void showMomentum(kit::Window* w) {
    // Reads the fields as they stand and calculates nothing, as do the other show functions. If an
    // input is edited without pressing "Calculate", the text pairs the new input with the old
    // result.
    const double m = num(w, "mon1"), v = num(w, "mon2"), p = num(w, "mondisplay");
    const QString form =
        n1(p) + " kgm/s" + " = " + "(" + n1(m) + " kg)" + "(" + n1(v) + " m/s" + ")";
    showFormula(w, form, "momentum1", "Finding Momentum",
                "This is a property of a moving object, it is simply the product of the mass and "
                "velocity. Momentum relates to the measure of inertia. An object with a greater "
                "inertia has a tendency to stay in motion.",
                31);
}

void showImpulse(kit::Window* w) {
    const double f = num(w, "non1"), t = num(w, "non2"), i = num(w, "nondisplay");
    const QString form =
        n1(i) + " " + "Ns" + " = " + "(" + n1(f) + " N)" + "(" + n1(t) + " s" + ")";
    showFormula(w, form, "impulse1", "Finding Impulse",
                "The impulse is the product of force and the time interval during when it occurs.",
                32);
}

void showChange(kit::Window* w) {
    const double m = num(w, "change1"), vf = num(w, "change2"), vi = num(w, "change3"),
                 dp = num(w, "change4");
    // The break after the equals sign puts the longer right-hand side on a line of its own; the
    // other four formulas are written without one.
    const QString form = n1(dp) + " kgm/s" + " = " + kCR + "(" + n1(m) + " kg)" + "(" + n1(vf) +
                         " m/s" + " - " + n1(vi) + " m/s)";
    showFormula(w, form, "changeinmomentum1", "Change in Momentum / Impulse",
                "The change in momentum or impulse is the difference between an initial and final "
                "velocity all multiplied to a mass.",
                33);
}

void showElastic(kit::Window* w) {
    const double m1 = num(w, "ec1"), m2 = num(w, "ec2"), v1 = num(w, "ec3"),
                 v2 = num(w, "ecdisplay");
    // Follows M1·V1 = M2·V2, so the calculated V2 comes last here, whereas the three groups above
    // put their result first.
    const QString form =
        "(" + n1(m1) + " kg)(" + n1(v1) + " m/s) = " + "(" + n1(m2) + " kg)(" + n1(v2) + " m/s)";
    // The description as written, without its full stop.
    showFormula(w, form, "elasticcollision1", "Elastic Collision",
                "This collision occurs when two objects collide and bounce", 34);
}

// The masses appear twice: M1·V1 + M2·V2 = Vf·(M1 + M2).
void showInelastic(kit::Window* w) {
    const double m1 = num(w, "iec1"), m2 = num(w, "iec2"), v1 = num(w, "iec3"), v2 = num(w, "iec4"),
                 vf = num(w, "iecdisplay");
    // Vf multiplies the summed masses on the right, so the text shows the balance that the solves
    // start from, not the division that inelasticCalculate carries out.
    const QString form = "(" + n1(m1) + " kg)(" + n1(v1) + " m/s) +" + "(" + n1(m2) + " kg" + ")(" +
                         n1(v2) + " m/s" + ") = (" + n1(vf) + " m/s" + ")(" + n1(m1) + " kg +" +
                         n1(m2) + " kg" + ")";
    showFormula(w, form, "inelasticcollision1", "Inelastic Collision",
                "When two objects collide and 'stick' to one another and have a new resulting "
                "velocity, this is known as an inelastic collision.",
                35);
}

}  // namespace

std::vector<kit::Ctl> momentumForm() {
    return form();
}

// Builds the controls from the table, sets up focus from the same table, then ties each solve,
// "Calculate" and "?" button to its function by name. The table is local and gone on return; the
// handlers below do not refer to it.
void buildMomentumPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table.data(), table.size()));
    focusByGroups(w, table);

    auto solve = [w](const char* name, void (*handler)(kit::Window*)) {
        // The inner lambda copies w and handler, as it runs long after this call has ended. It
        // holds w as a bare pointer, so it must not run once the window is destroyed.
        kit::onSolve(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };
    auto action = [w](const char* name, void (*handler)(kit::Window*)) {
        kit::onAction(w, QString::fromLatin1(name), [w, handler] { handler(w); });
    };

    solve("RadioButton135", momentumMass);
    solve("RadioButton137", momentumVelocity);
    action("PushButton53", momentumCalculate);
    action("PushButton54", showMomentum);

    solve("RadioButton141", impulseForce);
    solve("RadioButton143", impulseTime);
    action("PushButton55", impulseCalculate);
    action("PushButton56", showImpulse);

    // The numbers do not follow the rows: 139 is Vi, in the third row, and 140 is Vf, in the
    // second. Match handlers to the captions in form, not to numeric order.
    solve("RadioButton138", changeMass);
    solve("RadioButton139", changeInitial);
    solve("RadioButton140", changeFinal);
    action("PushButton57", changeCalculate);
    action("PushButton58", showChange);

    // As above, the numbers are out of step with the rows: 3 solves M2 and 2 solves V1.
    solve("RadioButton1", elasticM1);
    solve("RadioButton3", elasticM2);
    solve("RadioButton2", elasticV1);
    action("PushButton71", elasticCalculate);
    action("PushButton72", showElastic);

    // The buttons from top to bottom are 4, 6, 5 and 64, for M1, M2, V1 and V2. A mismatched pair
    // would still compile, since the handlers share one signature.
    solve("RadioButton4", inelasticM1);
    solve("RadioButton6", inelasticM2);
    solve("RadioButton5", inelasticV1);
    solve("RadioButton64", inelasticV2);
    action("PushButton73", inelasticCalculate);
    action("PushButton74", showInelastic);
}

}  // namespace sets::one
