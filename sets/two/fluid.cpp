// Set Two's fluid page: Density, Simple Pressure, Pressure in a Fluid, Flow
// Rate/Force Proportion, Bernoulli's Equation and Volume Flow Rate. Every result
// goes through the rounding rule; the two mode menus relabel, show and hide rows.

#include <QComboBox>
#include <QRadioButton>
#include <QVariant>

#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::two {

namespace {

// The helpers below and the table in form() both draw on this object. popup() calls the kit
// directly, so it has to ask for page() itself to land with the rest.
const FormPage kPage(4);

// Takes the page's usual result field and turns bold off. Five groups end in such a field;
// Bernoulli's Equation has none, because any of its eight fields can be the one solved for.
kit::Ctl result(const char* name, int x, int y) {
    return kPage.result(name, x, y).boldFont(false);
}
// The 9.8 is only a starting text. The g buttons of Pressure in a Fluid and Bernoulli's Equation
// write their answer into these same fields, and later presses then calculate with that number.
kit::Ctl constant(const char* name, int x, int y) {
    return kPage.constant(name, x, y, 80, 22, QStringLiteral("9.8"))
        .tip(QStringLiteral("This dark gray field is a constants field"));
}
// Takes the first row only, which becomes index 0. The binders append the remaining rows, and
// their handlers decide by index, so the row given here must stay first.
kit::Ctl popup(const char* name, int x, int y, const char* row) {
    return kit::popup(name, x, y, 130, 20, QString::fromLatin1(row)).size(11).in(kPage.page());
}

// Makes a fresh table at each call. The control names in it are the keys by which the binders
// below find buttons, labels and fields, and the field names also stand in Set Two's field lists,
// so a renamed control has to be renamed in all of these places.
std::vector<kit::Ctl> form() {
    const QString area = QStringLiteral("Area in meters squared");
    const QString gravity = QStringLiteral("Acceleration due to gravity");
    const QString height = QStringLiteral("Height in meters");
    const QString velocity = QStringLiteral("Velocity in meters per second");
    const QString pascals = QStringLiteral("Pressure in pascals");

    // Group boxes and labels take no focus; the buttons and menus come before the
    // fields in the focus chain.
    return {
        kPage.box("GroupBox18", 111, 50, 200, 205, "Density"),
        kPage.box("GroupBox20", 322, 50, 200, 205, "Simple Pressure"),
        kPage.box("GroupBox21", 533, 49, 200, 205, "Pressure in a Fluid"),
        kPage.box("GroupBox19", 744, 49, 200, 205, "Flow Rate/Force Proportion"),
        kPage.box("GroupBox22", 111, 264, 410, 193, "Bernoulli's Equation"),
        kPage.box("GroupBox23", 534, 264, 200, 193, "Volume Flow Rate"),

        kPage.label("StaticText104", 262, 80, 21, 19, "kg"),
        kPage.label("StaticText72", 262, 111, 27, 19, "m³"),
        kPage.label("StaticText137", 141, 186, 21, 19, "ρ:", "Density"),
        kPage.label("StaticText123", 262, 185, 45, 20, "Kg/m³"),

        kPage.label("StaticText128", 471, 79, 21, 19, "N"),
        kPage.label("StaticText129", 471, 110, 21, 19, "m²"),
        kPage.label("StaticText139", 348, 185, 21, 19, "p:", pascals),
        kPage.label("StaticText131", 472, 184, 37, 20, "Pa"),

        kPage.label("StaticText132", 683, 75, 21, 19, "Pa"),
        kPage.label("StaticText134", 683, 103, 43, 19, "Kg/m³"),
        kPage.label("StaticText133", 683, 133, 43, 19, "m/s²"),
        kPage.label("StaticText65", 683, 155, 21, 19, "m"),
        kPage.label("StaticText140", 566, 185, 21, 19, "P:", pascals),
        kPage.label("StaticText136", 683, 185, 21, 19, "Pa"),

        kPage.label("StaticText124", 895, 80, 21, 19, "m²"),
        kPage.label("StaticText126", 895, 106, 21, 19, "m/s"),
        kPage.label("StaticText125", 895, 131, 28, 19, "m²"),
        kPage.label("StaticText138", 778, 163, 21, 19, "V2:"),
        kPage.label("StaticText127", 895, 162, 21, 19, "m/s"),
        kPage.label("StaticText148", 766, 192, 39, 20, "Type:"),

        kPage.label("StaticText141", 274, 298, 21, 19, "Pa"),
        kPage.label("StaticText144", 274, 325, 41, 19, "Kg/m³"),
        kPage.label("StaticText143", 274, 352, 43, 19, "m/s²"),
        kPage.label("StaticText145", 274, 379, 21, 19, "m"),
        kPage.label("StaticText146", 274, 407, 37, 19, "m/s"),
        kPage.label("StaticText147", 468, 296, 21, 19, "Pa"),
        kPage.label("StaticText151", 468, 322, 21, 19, "m"),
        kPage.label("StaticText156", 468, 349, 33, 19, "m/s"),
        kPage.label("StaticText130", 339, 379, 39, 20, "Type:"),

        kPage.label("StaticText150", 684, 302, 21, 19, "m²"),
        kPage.label("StaticText174", 684, 331, 21, 19, "m/s"),
        kPage.label("StaticText176", 554, 386, 21, 19, "v/T:", "Flow Rate"),
        kPage.label("StaticText175", 684, 389, 40, 19, "m³/s"),

        kPage.solveFor("RadioButton55", 123, 80, 44, 18, "m:", "Mass in kilograms"),
        kPage.solveFor("RadioButton56", 123, 111, 42, 19, "V:", "Volume in meters cubed"),
        kPage.calculate("PushButton29", 175, 221),
        kPage.show("formulapush27", 261, 221, 30),

        kPage.solveFor("RadioButton63", 335, 79, 42, 19, "F:", "Force in newtons"),
        kPage.solveFor("RadioButton61", 335, 110, 42, 19, "A:", area),
        kPage.calculate("PushButton33", 385, 220),
        kPage.show("formulapush28", 471, 220, 30),

        kPage.solveFor("RadioButton67", 546, 77, 42, 19, "po:", "Pressure at the surface"),
        kPage.solveFor("RadioButton65", 546, 103, 42, 19, "ρ:", "Density of the fluid"),
        kPage.solveFor("RadioButton66", 546, 130, 42, 19, "g:", gravity),
        kPage.solveFor("RadioButton57", 546, 156, 42, 19, "h:", "Depth in fluid"),
        kPage.calculate("PushButton35", 597, 220),
        kPage.show("formulapush29", 683, 220, 30),

        kPage.solveFor("RadioButton60", 757, 81, 42, 19, "A1:", area),
        kPage.solveFor("RadioButton58", 757, 106, 42, 19, "V1:", {}),
        kPage.solveFor("RadioButton59", 757, 133, 42, 19, "A2:", area),
        popup("PopupMenu3", 806, 192, "Flow Rate Proportion"),
        kPage.calculate("PushButton31", 805, 220),
        kPage.show("formulapush30", 891, 220, 30),

        kPage.solveFor("RadioButton70", 135, 297, 42, 19, "p1:", "Pressure One"),
        kPage.solveFor("RadioButton68", 135, 324, 42, 19, "ρ:", "Density"),
        kPage.solveFor("RadioButton69", 135, 351, 42, 19, "g:", gravity),
        kPage.solveFor("RadioButton71", 135, 378, 42, 19, "Y1:", height),
        kPage.solveFor("RadioButton72", 135, 405, 42, 19, "V1:", velocity),
        kPage.solveFor("RadioButton81", 329, 297, 42, 19, "p2:", "Pressure Two"),
        kPage.solveFor("RadioButton82", 329, 321, 42, 19, "Y2:", height),
        kPage.solveFor("RadioButton83", 329, 348, 42, 19, "V2:", velocity),
        popup("PopupMenu1", 378, 381, "Select"),
        kPage.show("formulapush31", 378, 413, 80),

        kPage.solveFor("RadioButton73", 547, 301, 42, 19, "A:", area),
        kPage.solveFor("RadioButton62", 547, 330, 42, 19, "v:", velocity),
        kPage.calculate("PushButton39", 597, 423),
        kPage.show("formulapush32", 683, 423, 30),

        kPage.input("density1", 177, 81),
        kPage.input("density2", 177, 112),
        result("density3", 177, 184),
        kPage.input("simplepressure1", 385, 81),
        kPage.input("simplepressure2", 385, 112),
        result("simplepressure3", 385, 184),
        kPage.input("pressure1", 596, 76),
        kPage.input("pressure2", 596, 103),
        constant("pressure3", 596, 130),
        kPage.input("pressure4", 595, 157),
        result("pressure5", 596, 184),
        kPage.input("rate1", 806, 81),
        kPage.input("rate2", 806, 107),
        kPage.input("rate3", 806, 132, 80, 22, QStringLiteral("0")),
        result("rate4", 806, 162),
        kPage.input("bernoulli1", 184, 297),
        kPage.input("bernoulli2", 184, 324),
        constant("bernoulli3", 184, 351),
        kPage.input("bernoulli4", 184, 378),
        kPage.input("bernoulli5", 184, 405),
        kPage.input("bernoulli6", 378, 297),
        kPage.input("bernoulli7", 378, 324),
        kPage.input("bernoulli8", 378, 349),
        kPage.input("flow1", 597, 300),
        kPage.input("flow2", 597, 329),
        result("flow3", 597, 388),
    };
}

// The handlers read the page's fields afresh at every press and check nothing: a
// zero divisor or a negative root gives INF, -INF or NAN(000), written like any
// value through the rounding rule (nothing while no rounding is chosen).
class Handlers {
  public:
    // Keeps a plain pointer and does not own the window. The handlers capture this object by
    // value, so they outlast the local one in buildFluidPage, but the window itself must live as
    // long as they can run.
    explicit Handlers(kit::Window* w) : w_(w) {}

    kit::Window* window() const { return w_; }
    double in(const char* field) const { return num(w_, QString::fromLatin1(field)); }
    // Can be const because it changes the window and not this object. It needs to be, since a copy
    // captured by a lambda that is not mutable is const inside it.
    void out(const char* field, double v) const { put(w_, QString::fromLatin1(field), v); }
    // The index counts from 0 and is -1 when no row is current. The found menu is used without a
    // test, so the name must belong to a combo box that is already built.
    int row(const char* menu) const {
        return kit::find<QComboBox>(w_, QString::fromLatin1(menu))->currentIndex();
    }

    // Puts the arguments in the order showFormula takes. Name and description are converted from
    // UTF-8, while the picture name is plain Latin-1. The number is the one that ends the name of
    // the pressed button, such as 27 for formulapush27.
    void show(int number, const char* picture, const char* name, const char* description,
              const QString& numbers) const {
        showFormula(w_, numbers, QString::fromLatin1(picture), QString::fromUtf8(name),
                    QString::fromUtf8(description), number);
    }
    // For the radio buttons that solve for one quantity; action() is its counterpart for the push
    // buttons.
    void solve(const char* button, std::function<void()> handler) const {
        kit::onSolve(w_, QString::fromLatin1(button), std::move(handler));
    }
    void action(const char* button, std::function<void()> handler) const {
        kit::onAction(w_, QString::fromLatin1(button), std::move(handler));
    }

  private:
    kit::Window* w_;
};

// A number of a numerical form.
QString f(double v) {
    // Uses a fixed pattern instead of going through put(), so the numbers in the formula panel do
    // not pass through the rounding rule that governs the fields.
    return kit::format(v, QStringLiteral("-#.##"));
}

// Breaks the longer numerical forms, those of the fluid pressure and the proportion, into two
// lines.
const QString kCR = QStringLiteral("\r");

// Density, Simple Pressure and Volume Flow Rate: fields 1, 2 and 3 of the group,
// one product or quotient each.
void bindThreeFieldGroups(const Handlers& h) {
    // a, b and c are fields 1, 2 and 3 of the row's group, whatever quantity they hold there.
    struct Values {
        double a, b, c;
    };
    // Density and pressure are quotients, c = a / b, while flow is a product, c = a · b, hence the
    // different inverses. A mass of 6 and a volume of 2 give density 3, and solving for the volume
    // gives 6 / 3 = 2. An area of 2 and a velocity of 3 give flow 6, and solving for the area
    // gives 6 / 3 = 2.
    const struct {
        const char* button;
        const char* fields[3];
        const char* target;
        // A plain function pointer is enough because the formulas capture nothing.
        double (*value)(const Values&);
        bool solveFor;
    } rows[] = {
        {"RadioButton55",
         {"density1", "density2", "density3"},
         "density1",
         [](const Values& x) { return x.c * x.b; },
         true},
        {"RadioButton56",
         {"density1", "density2", "density3"},
         "density2",
         [](const Values& x) { return x.a / x.c; },
         true},
        {"PushButton29",
         {"density1", "density2", "density3"},
         "density3",
         [](const Values& x) { return x.a / x.b; },
         false},
        {"RadioButton63",
         {"simplepressure1", "simplepressure2", "simplepressure3"},
         "simplepressure1",
         [](const Values& x) { return x.c * x.b; },
         true},
        {"RadioButton61",
         {"simplepressure1", "simplepressure2", "simplepressure3"},
         "simplepressure2",
         [](const Values& x) { return x.a / x.c; },
         true},
        {"PushButton33",
         {"simplepressure1", "simplepressure2", "simplepressure3"},
         "simplepressure3",
         [](const Values& x) { return x.a / x.b; },
         false},
        {"RadioButton73",
         {"flow1", "flow2", "flow3"},
         "flow1",
         [](const Values& x) { return x.c / x.b; },
         true},
        {"RadioButton62",
         {"flow1", "flow2", "flow3"},
         "flow2",
         [](const Values& x) { return x.c / x.a; },
         true},
        {"PushButton39",
         {"flow1", "flow2", "flow3"},
         "flow3",
         [](const Values& x) { return x.a * x.b; },
         false},
    };
    for (const auto& r : rows) {
        // The table is a local that is gone once this function returns, so the handler copies what
        // it needs out of the row. Copying the pointers suffices, since they point to string
        // literals and functions.
        auto handler = [h, f1 = r.fields[0], f2 = r.fields[1], f3 = r.fields[2], target = r.target,
                        value = r.value] {
            // All three fields are read, the target included, but no formula uses the old value of
            // its own target.
            const Values x{h.in(f1), h.in(f2), h.in(f3)};
            h.out(target, value(x));
        };
        // The flag must agree with the kind of button in the row: true for the radio buttons,
        // false for Calculate.
        if (r.solveFor)
            h.solve(r.button, handler);
        else
            h.action(r.button, handler);
    }
}

// Five handlers solve the one equation for a different quantity each and write only that field.
// With po = 100, ρ = 2, g = 10 and h = 3, P is 100 + 20 · 3 = 160, and the other four lead back
// from 160 to the numbers they started from.
void bindPressure(const Handlers& h) {
    // P = po + ρ·g·h
    struct Values {
        // The members are filled by position, so their order must follow pressure1 to pressure5 as
        // read() lists them.
        double po, rho, g, depth, P;
    };
    // Holds its own copy of h and is itself copied into each handler, so nothing refers to a local
    // after the binder returns.
    auto read = [h] {
        return Values{h.in("pressure1"), h.in("pressure2"), h.in("pressure3"), h.in("pressure4"),
                      h.in("pressure5")};
    };
    h.solve("RadioButton67", [h, read] {
        const Values x = read();
        h.out("pressure1", x.P - (x.rho * x.g) * x.depth);
    });
    h.solve("RadioButton65", [h, read] {
        const Values x = read();
        // The negated bracket is P - po. In the example, -(-160 + 100) = 60, then 60 / 10 / 3 = 2.
        // When both pressures are equal the negation yields minus zero, which a plain P - po would
        // not.
        h.out("pressure2", -(-x.P + x.po) / x.g / x.depth);
    });
    h.solve("RadioButton66", [h, read] {
        const Values x = read();
        // Overwrites the constant field, so a solved g replaces the 9.8 for the following
        // calculations.
        h.out("pressure3", -(-x.P + x.po) / x.rho / x.depth);
    });
    h.solve("RadioButton57", [h, read] {
        const Values x = read();
        h.out("pressure4", -(-x.P + x.po) / x.rho / x.g);
    });
    h.action("PushButton35", [h, read] {
        const Values x = read();
        h.out("pressure5", x.po + (x.rho * x.g) * x.depth);
    });
}

void bindFlowRate(const Handlers& h) {
    // A1·V1 = A2·V2, or F1 / A1 = F2 / A2 with F2 on the second row: one computation.
    struct Values {
        // r1 and r3 are areas in both modes. r2 is V1 or F2 and r4 is V2 or F1, so r1 · r2 = r3 ·
        // r4 holds either way. With r1 = 2, r2 = 3 and r3 = 4, r4 is 6 / 4 = 1.5; read as forces,
        // 1.5 / 2 and 3 / 4 are both 0.75.
        double r1, r2, r3, r4;
    };
    auto read = [h] { return Values{h.in("rate1"), h.in("rate2"), h.in("rate3"), h.in("rate4")}; };
    h.solve("RadioButton60", [h, read] {
        const Values x = read();
        h.out("rate1", (x.r3 * x.r4) / x.r2);
    });
    h.solve("RadioButton58", [h, read] {
        const Values x = read();
        h.out("rate2", (x.r3 * x.r4) / x.r1);
    });
    h.solve("RadioButton59", [h, read] {
        const Values x = read();
        h.out("rate3", (x.r1 * x.r2) / x.r4);
    });
    h.action("PushButton31", [h, read] {
        const Values x = read();
        h.out("rate4", (x.r1 * x.r2) / x.r3);
    });

    // The menu's second row is added before Change is connected, so building the
    // page runs no handler.
    kit::find<QComboBox>(h.window(), QStringLiteral("PopupMenu3"))
        ->addItem(QStringLiteral("Force Proportion"));
    // Only the texts change with the mode. The four fields keep their numbers and nothing is
    // recalculated, so a result from the other mode stays until the next press.
    kit::onChange(h.window(), QStringLiteral("PopupMenu3"), [h] {
        // Index 0 is the row that form() gave the menu, Flow Rate Proportion; any other index
        // counts as the force mode.
        const bool flow = h.row("PopupMenu3") == 0;
        kit::Window* w = h.window();
        kit::setText(w, QStringLiteral("RadioButton58"), flow ? "V1:" : "F2:");
        kit::setText(w, QStringLiteral("StaticText138"), flow ? "V2:" : "F1:");
        kit::setText(w, QStringLiteral("StaticText126"), flow ? "m/s" : "N");
        kit::setText(w, QStringLiteral("StaticText127"), flow ? "m/s" : "N");
    });
}

// Bernoulli's equation, one point equated to a known pressure C (row 1) or two
// points (row 2).
struct Bernoulli {
    // Filled by position from bernoulli1 to bernoulli8, so the order matters. A set to check the
    // formulas with: p1 = 100, rho = 2, g = 10, Y1 = 3, V1 = 4, p2 = 120, Y2 = 1, V2 = 6. Both
    // points then add up to 176: 100 + 60 + 16 and 120 + 20 + 36.
    double p1, rho, g, Y1, V1, p2, Y2, V2;  // p2 is C in row 1
};

void bindBernoulli(const Handlers& h) {
    using B = Bernoulli;
    using Formula = double (*)(const B&);
    auto read = [h] {
        return B{h.in("bernoulli1"), h.in("bernoulli2"), h.in("bernoulli3"), h.in("bernoulli4"),
                 h.in("bernoulli5"), h.in("bernoulli6"), h.in("bernoulli7"), h.in("bernoulli8")};
    };
    // Left to right exactly as the formulas are written; V2² of the Y1 row is one
    // factor.
    const struct {
        const char* button;
        const char* field;
        Formula one;  // null: no formula, the hidden rows
        // Present in every row, which is why the two-point case calls it without a test.
        Formula two;
    } rows[] = {
        {"RadioButton70", "bernoulli1",
         [](const B& x) { return x.p2 - x.rho * x.g * x.Y1 - 0.5 * x.rho * x.V1 * x.V1; },
         [](const B& x) {
             // The second point's total less the first point's height and speed terms: 176 - 60 -
             // 16 = 100.
             return x.p2 + x.rho * x.g * x.Y2 + 0.5 * x.rho * x.V2 * x.V2 - x.rho * x.g * x.Y1 -
                    0.5 * x.rho * x.V1 * x.V1;
         }},
        {"RadioButton68", "bernoulli2",
         [](const B& x) { return (-x.p2 + x.p1) / (-x.g * x.Y1 - 0.5 * x.V1 * x.V1); },
         [](const B& x) {
             // The density is factored out of both sides, leaving the pressure difference over the
             // difference of g·Y + V²/2: 20 / (30 + 8 - 10 - 18) = 2. The divisor is zero when
             // that sum is the same at both points.
             return (-x.p1 + x.p2) /
                    (x.g * x.Y1 + 0.5 * x.V1 * x.V1 - x.g * x.Y2 - 0.5 * x.V2 * x.V2);
         }},
        {"RadioButton69", "bernoulli3",
         [](const B& x) { return -(-x.p2 + x.p1 + 0.5 * x.rho * x.V1 * x.V1) / x.rho / x.Y1; },
         [](const B& x) {
             // Here g stands in both height terms, so the divisor is rho times the height
             // difference: 40 / (6 - 2) = 10. Equal heights make it zero.
             return (-x.p1 - 0.5 * x.rho * x.V1 * x.V1 + x.p2 + 0.5 * x.rho * x.V2 * x.V2) /
                    (x.rho * x.Y1 - x.rho * x.Y2);
         }},
        {"RadioButton71", "bernoulli4",
         [](const B& x) { return -(-x.p2 + x.p1 + 0.5 * x.rho * x.V1 * x.V1) / x.rho / x.g; },
         [](const B& x) {
             // std::pow squares V2 before the multiplication, whereas the other rows multiply by
             // V2 twice from left to right; the last bits can differ, so the two spellings are not
             // interchangeable.
             return (x.p2 + x.rho * x.g * x.Y2 + 0.5 * x.rho * std::pow(x.V2, 2.0) - x.p1 -
                     0.5 * x.rho * x.V1 * x.V1) /
                    x.rho / x.g;
         }},
        {"RadioButton72", "bernoulli5",
         [](const B& x) { return std::sqrt(-2.0 * (-x.p2 + x.p1 + x.rho * x.g * x.Y1) / x.rho); },
         [](const B& x) {
             // The root gives the non-negative speed only: 2 · 16 / 2 = 16, so V1 = 4. If the
             // second point's total is less than p1 plus the first height term, for a positive
             // density, the root is of a negative number and gives NaN.
             return std::sqrt(2.0 *
                              (x.p2 + x.rho * x.g * x.Y2 + 0.5 * x.rho * x.V2 * x.V2 - x.p1 -
                               x.rho * x.g * x.Y1) /
                              x.rho);
         }},
        {"RadioButton81", "bernoulli6",
         [](const B& x) { return x.p1 + x.rho * x.g * x.Y1 + 0.5 * x.rho * x.V1 * x.V1; },
         [](const B& x) {
             // Mirrors the p1 row with the points exchanged: 176 - 20 - 36 = 120.
             return x.p1 + x.rho * x.g * x.Y1 + 0.5 * x.rho * x.V1 * x.V1 - x.rho * x.g * x.Y2 -
                    0.5 * x.rho * x.V2 * x.V2;
         }},
        {"RadioButton82", "bernoulli7", nullptr,
         [](const B& x) {
             // The bracket is everything but the second height term, with its sign reversed:
             // -(-176 + 120 + 36) = 20, and 20 / 2 / 10 = 1.
             return -(-x.p1 - x.rho * x.g * x.Y1 - 0.5 * x.rho * x.V1 * x.V1 + x.p2 +
                      0.5 * x.rho * x.V2 * x.V2) /
                    x.rho / x.g;
         }},
        {"RadioButton83", "bernoulli8", nullptr,
         [](const B& x) {
             // The minus in front of the 2 undoes the reversed signs in the bracket: -2 · (-176 +
             // 120 + 20) / 2 = 36, so V2 = 6.
             return std::sqrt(-2.0 *
                              (-x.p1 - x.rho * x.g * x.Y1 - 0.5 * x.rho * x.V1 * x.V1 + x.p2 +
                               x.rho * x.g * x.Y2) /
                              x.rho);
         }},
    };
    for (const auto& r : rows) {
        // Both formulas are captured and the menu is consulted at each press, so changing the menu
        // needs no new connection.
        h.solve(r.button, [h, read, field = r.field, one = r.one, two = r.two] {
            const B x = read();
            switch (h.row("PopupMenu1")) {
                // The one-point formulas use only the first point and p2, so numbers left in the
                // hidden Y2 and V2 fields have no effect on them.
                case 1:
                    // The hidden rows have no one-point formula: their own number
                    // goes back through the rounding rule.
                    h.out(field, one ? one(x) : h.in(field));
                    break;
                case 2:
                    h.out(field, two(x));
                    break;
                default:
                    // No form chosen: the message, and the field stays as typed.
                    kit::message(QStringLiteral("You must choose an option from the popup menu"),
                                 h.window());
                    break;
            }
        });
    }

    // Select is already row 0, so these two become rows 1 and 2. The switch above and the
    // visibility test below depend on that order.
    auto* menu = kit::find<QComboBox>(h.window(), QStringLiteral("PopupMenu1"));
    menu->addItem(QStringLiteral("Equate to known Pressure"));
    menu->addItem(QStringLiteral("Calculate pressure and Equate"));
    kit::onChange(h.window(), QStringLiteral("PopupMenu1"), [h] {
        // Row 0 shows everything just as row 2 does, which matches the page as built, so no
        // initial run of this handler is needed.
        const bool onePoint = h.row("PopupMenu1") == 1;
        // Button, field and unit label of Y2 and V2 have to be hidden together. Hiding leaves the
        // typed numbers in place, and they count again once row 2 is chosen.
        for (const char* name : {"RadioButton82", "RadioButton83", "bernoulli7", "bernoulli8",
                                 "StaticText151", "StaticText156"})
            kit::find<QWidget>(h.window(), QString::fromLatin1(name))->setVisible(!onePoint);
        // The same field, bernoulli6, serves as C or as p2; only its label tells which.
        kit::setText(h.window(), QStringLiteral("RadioButton81"), onePoint ? "C" : "p2:");
    });
}

// These handlers work out the result again from the input fields instead of reading the result
// field, so the panel is right even before Calculate is pressed. None of them writes to a field.
void bindFormulaPanel(const Handlers& h) {
    h.action("formulapush27", [h] {
        // The density3 field is not consulted: 6 and 2 in the inputs show 3 on the left, whatever
        // that field holds.
        const double m = h.in("density1"), V = h.in("density2");
        h.show(27, "fluiddensity1", "Density",
               "Used to find the density of a substance in kilograms per meter cubed",
               f(m / V) + " Kg/m³ = (" + f(m) + " kg)/(" + f(V) + " m³)");
    });
    h.action("formulapush28", [h] {
        const double F = h.in("simplepressure1"), A = h.in("simplepressure2");
        h.show(28, "fluidsimplepressure", "Simple Pressure",
               "This simple equation finds the pressure from force and area, to yield a unit of "
               "N/m² or Pa.",
               f(F / A) + " Pa = (" + f(F) + " N)/(" + f(A) + " m²)");
    });
    h.action("formulapush29", [h] {
        // Takes g as it stands in its field, which may be a typed or solved number in place of
        // 9.8.
        const double po = h.in("pressure1"), rho = h.in("pressure2"), g = h.in("pressure3"),
                     depth = h.in("pressure4");
        h.show(29, "fluidpressure3", "Pressure in a Fluid",
               "This equation is used to find the pressure at a certain height (depth) of a fluid "
               "when the acceleration due to gravity, density and pressure at the surface (po) is "
               "known.",
               f(po + (rho * g) * depth) + " Pa = (" + f(po) + " Pa +" + kCR + "(" + f(rho) +
                   " Kg/m³)(" + f(g) + " m/s²)(" + f(depth) + " m)");
    });
    h.action("formulapush30", [h] {
        const double a1 = h.in("rate1"), second = h.in("rate2"), a2 = h.in("rate3");
        // Must stay the same computation as the PushButton31 handler, or panel and field would
        // disagree.
        const double result = (a1 * second) / a2;
        const bool flow = h.row("PopupMenu3") == 0;
        const QString unit = flow ? QStringLiteral(" m/s") : QStringLiteral(" N");
        // The picture and the unit follow the menu, with the unit used both for the result and for
        // the second factor; the areas keep m² in both modes.
        h.show(30, flow ? "fluidflowrate4" : "fluidforceproportion", "Fluid Flow Rate Proportion",
               "A proportion that relates between two points of flow rate in meter/second and "
               "area in meters of a pipe, for example.",
               f(result) + unit + " = (" + f(a1) + " m²)(" + f(second) + unit + ")" + kCR + "/(" +
                   f(a2) + " m²)");
    });
    h.action("formulapush31", [h] {
        // Reads no fields and ignores the menu, so it answers the same way even while Select is
        // showing.
        h.show(31, "fluidbernoulli5", "Bernoulli's Equation",
               "This equation integrates the form of pressure in a fluid in addition to "
               "encompasing flow rate.",
               QStringLiteral("Not available"));
    });
    h.action("formulapush32", [h] {
        const double A = h.in("flow1"), v = h.in("flow2");
        h.show(32, "fluidvolumeflowrate6", "Volume Flow Rate",
               "This simple equation relates the product of area and velocity to yield the flow "
               "rate.",
               f(A * v) + "  m³/s = (" + f(v) + " m/s)(" + f(A) + " m²)");
    });
}

}  // namespace

// Gives code outside this file the table without building a window; form() itself is local to the
// file.
std::vector<kit::Ctl> fluidForm() {
    return form();
}

// The controls must be built before anything is bound, since the binders look them up by name and
// add rows to the two menus.
void buildFluidPage(kit::Window* w) {
    // The table needs a name of its own because the span passed to build() only points into it.
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table));

    // May be a local, as every handler keeps its own copy. No binder relies on another having run
    // before it.
    const Handlers h(w);
    bindThreeFieldGroups(h);
    bindPressure(h);
    bindFlowRate(h);
    bindBernoulli(h);
    bindFormulaPanel(h);
}

}  // namespace sets::two
