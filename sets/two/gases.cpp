// Set Two's gases page: Kinetic Theory of Gases, Ideal Gas Law, Combined Gas Law,
// Boyle's Law and Charles/Gay-Lussac Law. Each group writes its results its own
// way: the kinetic and Boyle solve-for buttons always to thousandths, the others
// through the rounding rule or its numeric variant.

#include <QColor>
#include <QVariant>

#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::two {

namespace {

// Builds the gases page and connects its buttons to the gas-law arithmetic. One table describes
// the controls, and their names are the thread between layout and arithmetic: the bind functions
// find buttons and fields by those strings. The controls are built first, then each group is
// bound. A press reads that group's fields through Handlers, computes one value and writes it to
// one field, or opens a formula window with the numbers filled in. The fields themselves are the
// page's state; the handlers keep no results between presses.
const FormPage kPage(3);

// The grey of the kinetic and ideal gas result fields and of the gas constant.
const QColor kGrey(0xe6, 0xe6, 0xe6);

// Fixes the size at 80 by 22 and the grey background, leaving name, position and starting text to
// the caller. It is built from the same input control as the white fields, and handlers write to
// all three grey fields.
kit::Ctl greyField(const char* name, int x, int y, const QString& text = {}) {
    return kPage.input(name, x, y, 80, 22, text).background(kGrey);
}

// Makes a fresh table at each call, so callers may keep or change their copy. The control names
// must match the strings in the bind functions exactly: the compiler cannot notice a name changed
// on one side alone.
std::vector<kit::Ctl> form() {
    const QString moles = QStringLiteral("Number of moles of gas");
    const QString litres = QStringLiteral("Volume in Liters");
    const QString kelvin = QStringLiteral("Temperature in Kelvin");
    const QString atm = QStringLiteral("Pressure in ATM");

    // Group boxes and labels first: they take no focus. Then the fields in focus
    // order, then the buttons.
    return {
        kPage.box("GroupBox40", 112, 49, 200, 205, "Kinetic Theory of Gases"),
        kPage.box("GroupBox17", 323, 49, 200, 205, "Ideal Gas Law"),
        kPage.box("GroupBox34", 536, 49, 414, 212, "Combined Gas Law"),
        kPage.box("GroupBox32", 112, 263, 200, 205, "Boyle's Law"),
        kPage.box("GroupBox33", 323, 263, 200, 205, "Charles/Gay-Lussac Law"),

        kPage.label("StaticText154", 278, 100, 21, 19, "L"),
        kPage.label("StaticText155", 277, 127, 21, 19, "kg"),
        kPage.label("StaticText187", 277, 153, 21, 19, "m/s"),
        kPage.label("StaticText153", 146, 180, 14, 20, "P:", atm),
        kPage.label("StaticText299", 275, 180, 30, 22, "ATM"),

        kPage.label("StaticText2", 483, 100, 37, 19, "L-ATM"),
        kPage.label("StaticText1", 482, 127, 21, 19, "K"),
        kPage.label("StaticText3", 482, 153, 21, 19, "L"),
        kPage.label("StaticText4", 357, 180, 14, 20, "P:", atm),
        kPage.label("StaticText5", 480, 180, 30, 22, "ATM"),

        kPage.label("StaticText76", 698, 77, 26, 19, "ATM"),
        kPage.label("StaticText77", 703, 127, 21, 19, "L"),
        kPage.label("StaticText79", 700, 182, 14, 20, "K"),
        kPage.label("StaticText80", 902, 77, 27, 19, "ATM"),
        kPage.label("StaticText149", 904, 127, 21, 19, "L"),
        kPage.label("StaticText152", 902, 182, 14, 20, "K"),

        kPage.label("StaticText60", 273, 299, 27, 19, "ATM"),
        kPage.label("StaticText63", 273, 332, 21, 19, "L"),
        kPage.label("StaticText62", 273, 361, 26, 19, "ATM"),
        kPage.label("StaticText300", 146, 397, 14, 20, "V':", litres),
        kPage.label("StaticText297", 273, 396, 21, 19, "L"),

        kPage.label("StaticText68", 480, 297, 21, 19, "L"),
        kPage.label("StaticText71", 480, 330, 14, 20, "K"),
        kPage.label("StaticText295", 480, 361, 21, 19, "L"),
        kPage.label("StaticText75", 480, 395, 14, 20, "K"),

        kPage.input("gas1", 186, 76),
        kPage.input("gas2", 186, 102),
        kPage.input("gas3", 186, 129),
        kPage.input("gas4", 186, 155),
        greyField("gasdisplay", 186, 182),
        kPage.input("piv1", 393, 76),
        greyField("piv2", 393, 102, ".08206"),
        kPage.input("piv3", 393, 129),
        kPage.input("piv4", 393, 155),
        greyField("piv5", 393, 182),
        kPage.input("ideal1", 611, 76),
        kPage.input("ideal2", 611, 129),
        kPage.input("ideal3", 611, 182),
        kPage.input("ideal4", 814, 76),
        kPage.input("ideal5", 814, 129),
        kPage.input("ideal6", 814, 182),
        kPage.input("boyle1", 186, 297),
        kPage.input("boyle2", 186, 330),
        kPage.input("boyle3", 186, 362),
        kPage.result("boyledisplay", 186, 396).boldFont(false),
        kPage.input("charles1", 392, 297),
        kPage.input("charles2", 392, 330),
        kPage.input("charles3", 392, 362),
        kPage.result("charles4", 392, 396).boldFont(false),

        kPage.solveFor("RadioButton108", 127, 75, 42, 19, "n:", moles),
        kPage.solveFor("RadioButton109", 127, 101, 42, 19, "V:", litres),
        kPage.solveFor("RadioButton110", 127, 127, 42, 19, "m:", "Mass in Kilograms"),
        kPage.solveFor("RadioButton111", 127, 154, 53, 19, "Vavg:", "Average Velocity"),
        kPage.calculate("PushButton78", 183, 215),
        kPage.show("formulapush22", 269, 215, 30),

        kPage.solveFor("RadioButton48", 338, 75, 42, 19, "n:", moles),
        kPage.solveFor("RadioButton49", 338, 101, 42, 19, "R", "Gas Constant"),
        kPage.solveFor("RadioButton50", 338, 127, 42, 19, "T:", kelvin),
        kPage.solveFor("RadioButton51", 338, 154, 49, 19, "V:", litres),
        kPage.calculate("PushButton27", 390, 215),
        kPage.show("formulapush23", 478, 215, 30),

        kPage.solveFor("RadioButton94", 553, 77, 42, 19, "P:", atm),
        kPage.solveFor("RadioButton93", 553, 127, 42, 19, "V:", litres),
        kPage.solveFor("RadioButton92", 553, 183, 42, 19, "T:", kelvin),
        kPage.solveFor("RadioButton103", 756, 77, 42, 19, "p:", atm),
        kPage.solveFor("RadioButton102", 756, 127, 42, 19, "v:", litres),
        kPage.solveFor("RadioButton95", 756, 183, 42, 19, "t:", kelvin),
        kPage.show("formulapush24", 811, 224, 80),

        kPage.solveFor("RadioButton87", 127, 298, 42, 19, "P:", atm),
        kPage.solveFor("RadioButton86", 127, 331, 42, 19, "V:", litres),
        kPage.solveFor("RadioButton85", 127, 365, 42, 19, "P':", atm),
        kPage.calculate("PushButton88", 183, 433),
        kPage.show("formulapush25", 269, 433, 30),

        kPage.solveFor("RadioButton90", 337, 298, 42, 19, "V:", litres).size(12),
        kPage.solveFor("RadioButton89", 337, 331, 42, 19, "T:", kelvin).size(12),
        kPage.solveFor("RadioButton88", 337, 365, 42, 19, "V':", litres).size(12),
        kPage.solveFor("RadioButton91", 337, 395, 42, 19, "T':", kelvin).size(12),
        kPage.show("formulapush26", 391, 432, 80),
    };
}

// The handlers read their group's fields afresh at every press and check nothing:
// a zero divisor or a negative root gives INF, -INF or NAN(000), written like any
// value.
class Handlers {
  public:
    // Keeps a plain pointer without owning the window. Every handler below captures its own copy
    // of this object, so the window has to outlive the handlers registered on it.
    explicit Handlers(kit::Window* w) : w_(w) {}

    // Looks the field up by name at the time of the call, so a handler sees what the field holds
    // at the press and not what it held when the page was built.
    double in(const char* field) const { return num(w_, QString::fromLatin1(field)); }
    // Through the rounding rule; nothing is written while no rounding is chosen.
    void out(const char* field, double v) const { put(w_, QString::fromLatin1(field), v); }
    // The plain text, then the rounding rule's mask over it.
    void outPlainMasked(const char* field, double v) const {
        kit::writePlainThenRounded(w_, QString::fromLatin1(field), v);
    }
    // The plain text, then the numeric variant over it.
    void outPlainNumeric(const char* field, double v) const {
        kit::writePlainThenNumeric(w_, QString::fromLatin1(field), v);
    }
    // Thousandths, whatever the preferences say.
    void outThousandths(const char* field, double v) const {
        kit::writeThousandths(w_, QString::fromLatin1(field), v);
    }

    // Takes the window's number first, whereas showFormula wants it last. The picture is a Latin-1
    // resource name, while name and description are decoded as UTF-8; numbers is the equation with
    // the current values already set in by the caller.
    void show(int number, const char* picture, const char* name, const char* description,
              const QString& numbers) const {
        showFormula(w_, numbers, QString::fromLatin1(picture), QString::fromUtf8(name),
                    QString::fromUtf8(description), number);
    }
    // Registers what a solve-for button does: the handler computes the quantity beside that button
    // from the other fields of its group.
    void solve(const char* button, std::function<void()> handler) const {
        kit::onSolve(w_, QString::fromLatin1(button), std::move(handler));
    }
    // Registers the Calculate buttons and the buttons that open a formula window; the solve-for
    // buttons go through solve instead.
    void action(const char* button, std::function<void()> handler) const {
        kit::onAction(w_, QString::fromLatin1(button), std::move(handler));
    }

  private:
    kit::Window* w_;
};

// A number of a numerical form.
QString e(double v) {
    // Serves the text of the formula windows alone. Values written back to fields go through the
    // out methods of Handlers, so changing this mask leaves the fields as they are.
    return kit::format(v, QStringLiteral("#.##e+"));
}

// Breaks a numerical form into lines. Most forms here use it once; Boyle's uses it twice and so
// has three lines.
const QString kCR = QStringLiteral("\r");

// Binds four solve-for handlers, Calculate and the formula window. The examples below share one
// consistent set of values: n = 3, V = 2, m = 3, v = 2 and P = 6, where ½ m v² is 6 and n / V is
// 1.5.
void bindKinetic(const Handlers& h) {
    // P = (2/3)(n / V)(½ m v²), each handler with its own decimal for 2/3 or 1/3.
    struct Values {
        // Case tells the quantities apart: V is the volume and v the average velocity. The order
        // must stay that of the fields listed in read, because the struct is filled by position.
        double n, V, m, v, P;
    };
    // Reads all five fields, the one about to be solved included; a handler simply ignores the old
    // value of its own target.
    auto read = [h] {
        return Values{h.in("gas1"), h.in("gas2"), h.in("gas3"), h.in("gas4"), h.in("gasdisplay")};
    };
    // Divides V·P by two thirds of the kinetic energy term. With the sample values that is 12 /
    // (2/3 · 6) = 12 / 4, giving 3 moles.
    h.solve("RadioButton108", [h, read] {
        const Values x = read();
        h.outThousandths("gas1", (x.V * x.P) / (0.66666666 * (((0.5 * x.m) * x.v) * x.v)));
    });
    // Multiplies out the right-hand side without V and divides by the pressure: (2/3 · 3 · 6) / 6
    // = 2 litres.
    h.solve("RadioButton109", [h, read] {
        const Values x = read();
        h.outThousandths("gas2", ((0.66666666666 * x.n) * (((0.5 * x.m) * x.v) * x.v)) / x.P);
    });
    // The factors 2/3 and ½ are merged into 1/3 here: 6 / (1/3 · 1.5 · 2 · 2) = 3. A zero volume
    // with nonzero moles and velocity makes n / V infinite, and the mass then comes out as 0
    // instead of INF.
    h.solve("RadioButton110", [h, read] {
        const Values x = read();
        h.outThousandths("gas3", x.P / (((0.33333333333 * (x.n / x.V)) * x.v) * x.v));
    });
    // Solves for v² with the merged 1/3 and takes the positive root: √(6 / (1/3 · 3 · 1.5)) = √4 =
    // 2. Inputs that make the quotient negative lead to NAN.
    h.solve("RadioButton111", [h, read] {
        const Values x = read();
        h.outThousandths("gas4", std::sqrt(x.P / ((0.3333333333 * x.m) * (x.n / x.V))));
    });
    // Reads just the four inputs, since gasdisplay is the target. The result goes through the
    // numeric variant, unlike the thousandths of the solve-for handlers above: 2/3 · 1.5 · 6 gives
    // a pressure of about 6.
    h.action("PushButton78", [h] {
        const double n = h.in("gas1"), V = h.in("gas2"), m = h.in("gas3"), v = h.in("gas4");
        h.outPlainNumeric("gasdisplay", (0.666666666 * (n / V)) * (((0.5 * m) * v) * v));
    });
    // Takes the pressure from gasdisplay as it stands. After an input is edited, the equation
    // shows the previous pressure until Calculate is pressed again.
    h.action("formulapush22", [h, read] {
        const Values x = read();
        h.show(22, "kinetictheoryofgases1", "Kinetic Theory of Gases",
               "This law describes the relationship between the number of moles, the volume, the "
               "mass and velocity to obtain pressure in atm.",
               e(x.P) + " ATM" + " = 2/3" + "((" + e(x.n) + ")" + " / (" + e(x.V) + " L^3" + "))" +
                   kCR + " *" + ".5(" + e(x.m) + " Kg)(" + e(x.v) + "m2)");
    });
}

// Every result here goes through out, so with no rounding chosen a press leaves its target field
// unchanged. Sample values for the steps below: n = 2, R = .08206, T = 300, V = 10, which give P =
// 24.618 · 2 / 10 = 4.9236.
void bindIdealGas(const Handlers& h) {
    // P·V = n·R·T
    struct Values {
        // The order follows piv1 to piv5 and must stay in step with read, which fills the struct
        // by position.
        double n, R, T, V, P;
    };
    auto read = [h] {
        return Values{h.in("piv1"), h.in("piv2"), h.in("piv3"), h.in("piv4"), h.in("piv5")};
    };
    h.solve("RadioButton48", [h, read] {
        const Values x = read();
        h.out("piv1", (x.P * x.V) / (x.R * x.T));
    });
    // Overwrites the gas constant the page starts with: 4.9236 · 10 / (2 · 300) = .08206. The
    // other handlers take R from this field, so they go on with whatever text is written here,
    // rounding included.
    h.solve("RadioButton49", [h, read] {
        const Values x = read();
        h.out("piv2", (x.P * x.V) / (x.n * x.T));
    });
    h.solve("RadioButton50", [h, read] {
        const Values x = read();
        h.out("piv3", (x.P * x.V) / (x.R * x.n));
    });
    h.solve("RadioButton51", [h, read] {
        const Values x = read();
        h.out("piv4", ((x.n * x.R) * x.T) / x.P);
    });
    // Goes through the shared read, which also fetches the old pressure from piv5; that value is
    // not used in the product.
    h.action("PushButton27", [h, read] {
        const Values x = read();
        h.out("piv5", ((x.n * x.R) * x.T) / x.V);
    });
    // The pressure shown is computed afresh; piv5 takes no part.
    h.action("formulapush23", [h] {
        const double n = h.in("piv1"), R = h.in("piv2"), T = h.in("piv3"), V = h.in("piv4");
        // Computing the pressure here lets the window show one even when Calculate has not been
        // pressed, or when no rounding is chosen and piv5 was therefore not written.
        const double P = ((n * R) * T) / V;
        h.show(23, "pvnrt", "Ideal Gas Law",
               "An important gas law that relates the moles of a gas, temperature, and volume to "
               "calculate pressure. Use Elemira to calculate the number of moles of a particular "
               "gas.",
               "(" + e(P) + " ATM)(" + e(V) + " L)" + " = (" + e(n) + ")*" + kCR + " *" + "(" +
                   e(R) + " L-ATM)(" + e(T) + "K)");
    });
}

// Each of the six quantities has its own solve-for button, so the group needs no Calculate button.
// The six handlers differ just in target and formula and are therefore registered from a table.
void bindCombined(const Handlers& h) {
    // P·V / T = p·v / t
    struct Values {
        // Capitals are the first state of the gas and small letters the second. The fields ideal1
        // to ideal6 fill them by position, so swapping two members would exchange quantities
        // without a compile error.
        double P, V, T, p, v, t;
    };
    auto read = [h] {
        return Values{h.in("ideal1"), h.in("ideal2"), h.in("ideal3"),
                      h.in("ideal4"), h.in("ideal5"), h.in("ideal6")};
    };
    // Each row ties a button to the field it fills and to the formula for that field. The lambdas
    // capture nothing, which is what lets them convert to plain function pointers. With P = 2, V =
    // 3, T = 300, p = 1, v = 4 and t = 200, the first row gives 2 · 3 · 200 / (1 · 4) = 300.
    const struct {
        const char* button;
        const char* field;
        double (*value)(const Values&);
    } rows[] = {
        {"RadioButton92", "ideal3",
         [](const Values& x) { return ((x.P * x.V) * x.t) / (x.p * x.v); }},
        {"RadioButton93", "ideal2",
         [](const Values& x) { return ((x.T * x.p) * x.v) / (x.P * x.t); }},
        {"RadioButton94", "ideal1",
         [](const Values& x) { return ((x.T * x.p) * x.v) / (x.V * x.t); }},
        {"RadioButton95", "ideal6",
         [](const Values& x) { return ((x.T * x.p) * x.v) / (x.P * x.V); }},
        {"RadioButton102", "ideal5",
         [](const Values& x) { return ((x.P * x.V) * x.t) / (x.T * x.p); }},
        {"RadioButton103", "ideal4",
         [](const Values& x) { return ((x.P * x.V) * x.t) / (x.T * x.v); }},
    };
    for (const auto& r : rows) {
        // Copies the name pointer and the function pointer out of the row. The table is local and
        // gone by the time a button is pressed, so capturing r by reference would dangle; the
        // names themselves are string literals and stay valid.
        h.solve(r.button, [h, read, field = r.field, value = r.value] {
            h.outPlainNumeric(field, value(read()));
        });
    }
    // Shows all six fields as they stand without solving for anything, so the two sides balance
    // only if the fields already satisfy the law.
    h.action("formulapush24", [h, read] {
        const Values x = read();
        h.show(24, "idealgaslaw2", "Combined Gas Law",
               "This law is basically a proportion relating three quantities - pressure, volume "
               "and temperature.",
               "(" + e(x.P) + " ATM" + " )( " + e(x.V) + "L^3 )" + " / (" + e(x.T) + " k" + "))" +
                   kCR + " = " + "((" + e(x.p) + " ATM)(" + e(x.v) + "L^3)) / (" + e(x.t) + " K)");
    });
}

// P2 and V2 stand for P' and V'. The first three quantities have solve-for buttons, and Calculate
// fills the fourth. The examples below use P = 2, V = 6, P' = 3 and V' = 4, with both products
// equal to 12.
void bindBoyle(const Handlers& h) {
    // P·V = P'·V'
    struct Values {
        double P, V, P2, V2;
    };
    // V' comes from boyledisplay, so the field Calculate writes is an input to the three solve-for
    // handlers.
    auto read = [h] {
        return Values{h.in("boyle1"), h.in("boyle2"), h.in("boyle3"), h.in("boyledisplay")};
    };
    // Divides the second state's product by the first volume: 4 · 3 / 6 = 2.
    h.solve("RadioButton87", [h, read] {
        const Values x = read();
        h.outThousandths("boyle1", (x.V2 * x.P2) / x.V);
    });
    h.solve("RadioButton86", [h, read] {
        const Values x = read();
        h.outThousandths("boyle2", (x.P2 * x.V2) / x.P);
    });
    // Divides the first state's product by V', which must therefore be in boyledisplay beforehand:
    // 2 · 6 / 4 = 3.
    h.solve("RadioButton85", [h, read] {
        const Values x = read();
        h.outThousandths("boyle3", (x.P * x.V) / x.V2);
    });
    // Forms the pressure ratio first and then scales the volume: (2 / 3) · 6 = 4. A zero P' gives
    // INF, or NAN when P is zero too.
    h.action("PushButton88", [h] {
        const double P = h.in("boyle1"), V = h.in("boyle2"), P2 = h.in("boyle3");
        h.outPlainMasked("boyledisplay", (P / P2) * V);
    });
    // Shows the four fields as they stand, the rounded result included.
    h.action("formulapush25", [h, read] {
        const Values x = read();
        h.show(25, "boyleslaw1", "Boyle's Law",
               "This law is basically a proportion relating two quantities - pressure and volume.",
               e(x.V2) + " L^3 = " + kCR + " ( " + e(x.V) + "L^3 )(" + e(x.P) + " ATM" + ") /" +
                   kCR + "(" + e(x.P2) + " ATM)");
    });
}

// All four quantities have a solve-for button, charles4 included although it is laid out as a
// result field, so there is no Calculate button here.
void bindCharles(const Handlers& h) {
    // V / T = V' / T'
    struct Values {
        double V, T, V2, T2;
    };
    auto read = [h] {
        return Values{h.in("charles1"), h.in("charles2"), h.in("charles3"), h.in("charles4")};
    };
    // Cross-multiplication gives each row: with V = 2, T = 300, V' = 4 and T' = 600, the first
    // yields 300 · 4 / 600 = 2 and the last 300 · 4 / 2 = 600. The temperatures must be in kelvin,
    // because the proportion does not hold on a scale with a shifted zero.
    const struct {
        const char* button;
        const char* field;
        double (*value)(const Values&);
    } rows[] = {
        {"RadioButton90", "charles1", [](const Values& x) { return (x.T * x.V2) / x.T2; }},
        {"RadioButton89", "charles2", [](const Values& x) { return (x.V * x.T2) / x.V2; }},
        {"RadioButton88", "charles3", [](const Values& x) { return (x.V * x.T2) / x.T; }},
        {"RadioButton91", "charles4", [](const Values& x) { return (x.T * x.V2) / x.V; }},
    };
    // As in the combined group, the row's pointers are copied into the handler because the table
    // ends with this function.
    for (const auto& r : rows) {
        h.solve(r.button, [h, read, field = r.field, value = r.value] {
            h.outPlainNumeric(field, value(read()));
        });
    }
    h.action("formulapush26", [h, read] {
        const Values x = read();
        h.show(26, "charleslaw1", "Charles/Gay-Lussac Law",
               "This law is basically a proportion relating two quantities - temperature and "
               "volume.",
               e(x.V) + " L^3 / " + e(x.T) + "K " + kCR + " = " + e(x.V2) + " L^3" + " / " +
                   e(x.T2) + " K");
    });
}

}  // namespace

// Gives callers the control table without needing a window; it comes from the same function the
// page is built from, so the two cannot drift apart.
std::vector<kit::Ctl> gasesForm() {
    return form();
}

// Expects a valid window, since it is dereferenced at once. The controls are built before the
// handlers are bound, so the buttons the bind functions name are already there.
void buildGasesPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table));

    // This object ends with the function; the handlers live on with their own copies of it.
    const Handlers h(w);
    bindKinetic(h);
    bindIdealGas(h);
    bindCombined(h);
    bindBoyle(h);
    bindCharles(h);
}

}  // namespace sets::two
