// Set Two's tools page: percent error, efficiency, the quadratic formula, a
// temperature converter and a solver of two or three linear equations by
// determinants.

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::two {

namespace {

// The helpers below and form() take their controls from this one object. Controls made straight
// from kit::popup or kit::field have to be put on the same page by hand, with .in(kPage.page()).
const FormPage kPage(7);

// Sets the three answer fields of the determinants grid apart from its input fields, which have
// the same size.
const QColor kResultGrey(0xe6, 0xe6, 0xe6);

// Decodes its text as UTF-8, unlike the helpers below, because the quadratic's captions contain
// "²". Read as Latin-1, that character would come out as two wrong ones.
kit::Ctl italic(const char* name, int x, int y, int w, int h, const char* text) {
    return kPage.label(name, x, y, w, h, QString::fromUtf8(text), {}, 14).italicFont();
}
kit::Ctl coefficient(const char* name, int x, int y, const char* text) {
    return kPage.input(name, x, y, 45, 22, QString::fromLatin1(text))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
}
// The size is shared by the inputs and, through gridResult, by the answers, so a change here
// resizes the whole determinants grid.
kit::Ctl gridField(const char* name, int x, int y) {
    return kPage.input(name, x, y, 70, 22);
}
kit::Ctl gridResult(const char* name, int x, int y) {
    return gridField(name, x, y).background(kResultGrey);
}
kit::Ctl letter(const char* name, int x, int y, const char* text) {
    return kPage.label(name, x, y, 13, 21, QString::fromLatin1(text), {}, 12);
}
// A subscript for a letter() label: the same box with smaller type, placed by the caller a little
// to the right and slightly lower. The first "A" is at 420, 299 and its "1" at 430, 301.
kit::Ctl index(const char* name, int x, int y, const char* text) {
    return kPage.label(name, x, y, 13, 21, QString::fromLatin1(text), {}, 9);
}

// Describes the page as data; kit::build turns it into controls. The names are the keys by which
// the handlers below find their fields, menus and buttons, and they are plain strings, so the
// compiler won't catch a name changed in only one place.
std::vector<kit::Ctl> form() {
    // Group boxes and labels take no focus; the rest is created in focus order.
    std::vector<kit::Ctl> t = {
        kPage.box("GroupBox31", 113, 49, 205, 192, "Percent Error"),
        kPage.box("GroupBox50", 328, 49, 200, 192, "Finding Efficiency"),
        kPage.box("GroupBox45", 538, 49, 394, 193, "Quadratic Formula"),
        kPage.box("GroupBox38", 113, 259, 205, 192, "Temperature Converter"),
        kPage.box("GroupBox9", 328, 259, 604, 192,
                  "Determinants (solving for unknowns in linear equations)"),

        kPage.label("StaticText53", 126, 78, 75, 20, "Measured:", "Measured data"),
        kPage.label("StaticText54", 293, 78, 22, 19, "X"),
        kPage.label("StaticText51", 126, 110, 75, 20, "Actual:", "Actual Data"),
        kPage.label("StaticText52", 293, 110, 22, 19, "X"),
        kPage.label("StaticText49", 126, 160, 75, 20,
                    "Percent Error:", "Percent error from actual and measured data"),
        kPage.label("StaticText50", 293, 160, 22, 19, "%"),

        kPage.label("StaticText321", 342, 78, 100, 20, "Input:", "Input "),
        kPage.label("StaticText322", 499, 78, 22, 19, "X"),
        kPage.label("StaticText319", 342, 110, 100, 20, "Output:", "Output"),
        kPage.label("StaticText320", 499, 110, 22, 19, "X"),
        kPage.label("StaticText317", 342, 160, 100, 20, "Efficiency:", "Efficiency"),
        kPage.label("StaticText318", 499, 160, 22, 19, "%"),

        italic("StaticText288", 631, 78, 38, 19, "x² +"),
        italic("StaticText329", 722, 78, 42, 18, "x + "),
        kPage.label("quadfactored", 588, 116, 357, 18, "( x - a)(x - b) = 0", {}, 12),
        italic("StaticText334", 582, 160, 34, 23, "x ="),
        italic("StaticText29", 722, 157, 13, 23, ","),

        kPage.label("StaticText59", 115, 283, 203, 19, "Enter Known Quantity:", {}, 12)
            .aligned(Qt::AlignCenter),
        kPage.label("StaticText61", 138, 376, 150, 20, "Fahrenheit:"),
        kPage.label("StaticText73", 138, 397, 150, 20, "Celsius:"),
        kPage.label("StaticText115", 138, 419, 150, 20, "Kelvin:"),

        letter("StaticText55", 420, 299, "A"),
        letter("StaticText58", 527, 297, "B"),
        letter("StaticText345", 642, 297, "C"),
        letter("StaticText361", 776, 301, "X"),
        letter("StaticText364", 903, 300, "A"),
        letter("StaticText56", 420, 328, "A"),
        letter("StaticText201", 527, 328, "B"),
        letter("StaticText358", 642, 328, "C"),
        letter("StaticText362", 776, 332, "X"),
        letter("StaticText365", 903, 331, "B"),
        letter("StaticText57", 420, 358, "A"),
        letter("StaticText337", 527, 361, "B"),
        letter("StaticText360", 642, 361, "C"),
        letter("StaticText363", 776, 365, "X"),
        letter("StaticText366", 903, 364, "C"),
        index("StaticText367", 430, 301, "1"),
        index("StaticText370", 536, 302, "1"),
        index("StaticText373", 651, 302, "1"),
        index("StaticText376", 784, 307, "1"),
        index("StaticText379", 914, 303, "e"),
        index("StaticText368", 430, 332, "2"),
        index("StaticText371", 536, 333, "2"),
        index("StaticText374", 651, 333, "2"),
        index("StaticText377", 784, 338, "2"),
        index("StaticText380", 914, 333, "e"),
        index("StaticText369", 430, 363, "3"),
        index("StaticText372", 536, 366, "3"),
        index("StaticText375", 651, 366, "3"),
        index("StaticText378", 784, 371, "3"),
        index("StaticText381", 914, 368, "e"),

        kPage.input("error1", 206, 80).size(11),
        kPage.input("error2", 206, 112).size(11),
        kPage.result("errordisplay", 206, 162).boldFont(false).size(11),
        kPage.input("efficiency1", 412, 80).size(11),
        kPage.input("efficiency2", 412, 112).size(11),
        kPage.result("efficiencydisplay", 412, 162).boldFont(false).size(11),
        coefficient("quadratica", 583, 80, "A"),
        coefficient("quadraticb", 673, 80, "B"),
        coefficient("quadraticc", 756, 80, "C"),
        kPage.input("quadresult1", 617, 162, 101, 21),
        kPage.input("quadresult2", 735, 160, 102, 23),
        gridField("a1", 346, 301),
        gridField("c1", 565, 303),
        gridField("x1", 699, 304),
        gridField("a2", 346, 331),
        gridField("c2", 565, 333),
        gridField("x2", 699, 334),
        gridField("a3", 345, 361),
        gridField("c3", 564, 363),
        gridField("x3", 698, 364),
        gridResult("a", 825, 304),
        gridResult("b", 825, 334),
        gridResult("c", 824, 364),
        // No rows until the page adds them.
        kit::popup("PopupMenu2", 348, 404, 173, 19).size(10).in(kPage.page()),
        kPage.input("temperature", 177, 308),
        kit::popup("tempMenu3", 146, 343, 140, 20, QStringLiteral("Select"))
            .size(12)
            .in(kPage.page()),
        kPage.calculate("PushButton98", 194, 206),
        kPage.show("formulapush41", 280, 206, 30),
        kPage.calculate("PushButton100", 404, 206),
        kPage.show("formulapush42", 490, 206, 30),
        kPage.calculate("PushButton102", 790, 206),
        kPage.show("formulapush43", 876, 206, 30),
        kPage.calculate("PushButton104", 814, 403)
            .tip(QStringLiteral("Click here to solve the system of linear equations")),
        gridField("bb1", 451, 303),
        gridField("bb2", 451, 333),
        gridField("bb3", 450, 363),
        // The Determinants mode, as the row index chosen last.
        kit::field("determine", 708, 423, 70, 22).size(12).hidden().in(kPage.page()),
    };
    return t;
}

// Gives the handlers short access to the page's controls by name. It holds nothing but the window
// pointer, so the lambdas capture it by value: copies are cheap, they all refer to the same
// window, and they stay usable after the bind functions have returned. The window is not owned and
// has to exist whenever a handler runs.
class Handlers {
  public:
    explicit Handlers(kit::Window* w) : w_(w) {}

    kit::Window* window() const { return w_; }
    // Reads the field anew on each call, so a handler computes with what the field holds at that
    // moment; no value is cached between clicks.
    double in(const char* field) const { return num(w_, QString::fromLatin1(field)); }
    QString text(const char* name) const { return kit::text(w_, QString::fromLatin1(name)); }
    void setText(const char* name, const QString& text) const {
        kit::setText(w_, QString::fromLatin1(name), text);
    }
    QComboBox* menu(const char* name) const {
        return kit::find<QComboBox>(w_, QString::fromLatin1(name));
    }
    // Reorders its arguments for showFormula, which takes the numbers text first and the formula
    // number last. The picture name is read as Latin-1, the visible name and description as UTF-8.
    void show(int number, const char* picture, const char* name, const char* description,
              const QString& numbers) const {
        showFormula(w_, numbers, QString::fromLatin1(picture), QString::fromUtf8(name),
                    QString::fromUtf8(description), number);
    }
    void action(const char* button, std::function<void()> handler) const {
        kit::onAction(w_, QString::fromLatin1(button), std::move(handler));
    }

  private:
    kit::Window* w_;
};

// Goes between the numerator and the divisor in the texts passed to Handlers::show, so the
// division starts on a new line.
const QString kCR = QStringLiteral("\r");

// Each calculation has two buttons: one computes the result and writes it to the result field, the
// other reads inputs and result back from the fields to spell out the formula. The fields are the
// only link between the two. The formatter f is captured by value because the handlers run long
// after this function has returned.
void bindPercentAndEfficiency(const Handlers& h) {
    auto f = [](double v) { return kit::format(v, QStringLiteral("-0.0")); };
    // The plain text first, then the numeric variant over it.
    h.action("PushButton98", [h] {
        // The sign is kept: measured 9.5 against actual 10 gives (9.5 - 10) / 10 * 100 = -5, so a
        // negative percentage means the measured value lies below the actual one.
        const double m = h.in("error1"), t = h.in("error2");
        kit::writePlainThenNumeric(h.window(), QStringLiteral("errordisplay"),
                                   ((m - t) / t) * 100.0);
    });
    h.action("PushButton100", [h] {
        // Output over input as a percentage: input 200 and output 150 give 150 * 100 / 200 = 75.
        const double i = h.in("efficiency1"), o = h.in("efficiency2");
        kit::writePlainThenNumeric(h.window(), QStringLiteral("efficiencydisplay"),
                                   (o * 100.0) / i);
    });
    // The numerical forms show the result field as it stands.
    h.action("formulapush41", [h, f] {
        const double m = h.in("error1"), t = h.in("error2"), p = h.in("errordisplay");
        h.show(41, "percenterror2", "Percent Error",
               "This equation calculates the percent from actual and calculated values.",
               f(p) + "%" + " = " + " [( " + f(m) + " - " + f(t) + " )" + kCR + " / " + f(t) +
                   ") ] * 100%");
    });
    h.action("formulapush42", [h, f] {
        const double i = h.in("efficiency1"), o = h.in("efficiency2"),
                     e = h.in("efficiencydisplay");
        h.show(42, "efficiency", "Efficiency",
               "This equation calculates the efficency from the input and output of a system.",
               f(e) + "%" + " = " + "( " + f(o) + " * 100 " + " )" + kCR + " / " + f(i) + ")");
    });
}

// Fills the two root fields and the factored form from the three coefficients. The sign of the
// discriminant d decides whether the roots appear as numbers or as complex quotients. For 1, -3,
// 2, d is 9 - 8 = 1 and the roots are (3 + 1) / 2 = 2 and (3 - 1) / 2 = 1.
void bindQuadratic(const Handlers& h) {
    h.action("PushButton102", [h] {
        auto fm = [](double v) { return kit::format(v, QStringLiteral("-0.0##")); };
        const double a = h.in("quadratica"), b = h.in("quadraticb"), c = h.in("quadraticc");
        const double d = (b * b) - ((4.0 * a) * c);
        // The absolute value keeps the root real when d is negative, giving the size of the
        // imaginary part. For 1, 2, 5, d is 4 - 20 = -16 and s is 4, so the quotients read as -2
        // plus or minus 4i, over 2.
        const double s = std::sqrt(std::fabs(b * b - 4.0 * a * c));
        // A negative discriminant shows the complex roots as unevaluated quotients.
        auto complex = [&](const char* sign) {
            return "(" + fm(-1.0 * b) + sign + fm(s) + "i ) / " + fm(2.0 * a);
        };
        // With a negative d this square root is NaN, and so is x2. The value goes unused then,
        // since the next line picks the complex text and the factored form below reads the fields.
        // The same holds for x1.
        const double x2 = ((b * -1.0) + std::sqrt(b * b - 4.0 * a * c)) / (a * 2.0);
        h.setText("quadresult2", d < 0 ? complex(" + ") : kit::str(x2));
        const double x1 = ((b * -1.0) - std::sqrt(b * b - 4.0 * a * c)) / (a * 2.0);
        h.setText("quadresult1", d < 0 ? complex(" - ") : kit::str(x1));
        // Only two distinct real roots are formatted from the numbers. Otherwise the text is taken
        // from the root fields, which is why both must be written before this point: for complex
        // roots they hold the only displayable form.
        if (d > 0)
            h.setText("quadfactored", "( x - (" + fm(x2) + "))( x - (" + fm(x1) + ")) = 0");
        else
            h.setText("quadfactored", "( x - (" + h.text("quadresult1") + "))( x - (" +
                                          h.text("quadresult2") + ")) = 0");
    });
    h.action("formulapush43", [h] {
        h.show(43, "quadratic1", "Quadratic Formula",
               "This equation the intercept values for a 2nd degree polynomial",
               QStringLiteral("Not Available"));
    });
}

// The converter: runs on every change of the field and of the scale menu, and once
// more after it has put an absolute zero into the field (writing the field runs it
// too, from its change signal).
void tempmethod(const Handlers& h) {
    // A reset reads back as exactly its limit, so the chain ends after one rerun;
    // the bound on nested runs only guards against a change we did not foresee.
    static int depth = 0;
    if (depth >= 8)
        return;
    // Counts the run for as long as it is on the stack. The destructor lowers the count on every
    // way out, including the early return when no scale is chosen; a count left raised would in
    // time block the converter for good.
    struct Nested {
        Nested() { ++depth; }
        ~Nested() { --depth; }
    } nested;
    const double v = h.in("temperature");
    // The lowest temperature allowed on the chosen scale, as a number to compare with and as the
    // text to write into the field. The two must stand for the same value: a text that read back
    // below the limit would trigger the reset again.
    struct Scale {
        double limit;
        const char* reset;
    };
    double F = 0, C = 0, K = 0;
    Scale scale{};
    // The case numbers are menu rows. Row 0 is the one shown before a choice, and 1 to 3 follow
    // the order in which bindTemperature adds the scales, so reordering those items means
    // reordering these cases.
    switch (h.menu("tempMenu3")->currentIndex()) {
        case 1:
            F = v;
            // The factor is 5/9. For 212 this gives C = 180 * 5/9 = 100 and K = 373.15.
            C = (v - 32.0) * 0.5555555555555556;
            K = C + 273.15;
            scale = {-459.67, "-459.67"};
            break;
        case 2:
            F = 1.8 * v + 32.0;
            C = v;
            K = v + 273.15;
            scale = {-273.15, "-273.15"};
            break;
        case 3:
            // Goes through Celsius: 273.15 K becomes 0 °C and so 32 °F.
            F = 1.8 * (v - 273.15) + 32.0;
            C = v - 273.15;
            K = v;
            scale = {0.0, "0"};
            break;
        default:
            // Returns before the labels are touched, so they keep their earlier text. Typing a
            // temperature before choosing a scale leads here on each change of the field.
            kit::message(QStringLiteral("You must choose the type of temperature you're entering."),
                         h.window());
            return;
    }
    const QString mask = QStringLiteral("-#.0##");
    // The labels double as output, so each write has to repeat the caption in front of the value.
    h.setText("StaticText61", "Fahrenheit: " + kit::format(F, mask) + "º");
    h.setText("StaticText73", "Celsius: " + kit::format(C, mask) + "º");
    h.setText("StaticText115", "Kelvin: " + kit::format(K, mask));
    // The comparison is strict, so absolute zero itself is accepted, and that is what ends the
    // rerun. Entering -500 as Fahrenheit first fills the labels from -500; the field is then set
    // to -459.67, the rerun finds it equal to the limit, and the labels end up showing absolute
    // zero.
    if (v < scale.limit) {
        kit::message(QStringLiteral("The temperature can not be below absolute zero."), h.window());
        h.setText("temperature", QString::fromLatin1(scale.reset));
        tempmethod(h);
    }
}

void bindTemperature(const Handlers& h) {
    // The rows are added before the handlers are connected: building runs nothing.
    h.menu("tempMenu3")->addItems({"Fahrenheit", "Celsius", "Kelvin"});
    kit::onTextChange(h.window(), QStringLiteral("temperature"), [h] { tempmethod(h); });
    kit::onChange(h.window(), QStringLiteral("tempMenu3"), [h] { tempmethod(h); });
}

// Three-factor product in the order given.
double p3(double a, double b, double c) {
    // Floating-point rounding depends on the grouping, so swapping the factors in a call can
    // change the last digits of a result.
    return (a * b) * c;
}

// Solves the system by Cramer's rule. Row n of the grid reads an * A + bbn * B + cn * C = xn, and
// the answers go to the fields a, b and c. The hidden field "determine" carries the mode from the
// menu to the solve button.
void bindDeterminants(const Handlers& h) {
    QComboBox* menu = h.menu("PopupMenu2");
    // Filled before the change handler is connected, because the first row added to an empty combo
    // box becomes current and would signal a change. "determine" therefore stays unwritten here.
    menu->addItems({"Select one:", "Solve for two unknowns", "Solve for three unknowns"});
    const auto modeChanged = [h] {
        h.setText("determine", QString::number(h.menu("PopupMenu2")->currentIndex()));
        const QString mode = h.text("determine");
        // What a system of two unknowns does not use: the third row, the C column and the third
        // answer. Mode 1 empties and disables these fields, mode 2 enables them again without
        // restoring their contents, and "Select one:" leaves them as they are.
        const char* const third[] = {"a3", "bb3", "c1", "c2", "c3", "x3", "c"};
        if (mode == QLatin1String("1")) {
            for (const char* name : third) {
                h.setText(name, QString());
                kit::find<QWidget>(h.window(), QString::fromLatin1(name))->setEnabled(false);
            }
        } else if (mode == QLatin1String("2")) {
            for (const char* name : third)
                kit::find<QWidget>(h.window(), QString::fromLatin1(name))->setEnabled(true);
        }
    };
    kit::onChange(h.window(), QStringLiteral("PopupMenu2"), modeChanged);
    // Picking the row already shown does not change the index; run the handler then
    // too, so a mode emptied by the clear-all command is set again.
    QObject::connect(menu, &QComboBox::activated, menu, [h, modeChanged](int row) {
        // After a real change of row the index signal has already stored the new number, so the
        // comparison keeps modeChanged from running twice for one pick.
        if (h.text("determine") != QString::number(row))
            modeChanged();
    });
    h.action("PushButton104", [h] {
        const double a1 = h.in("a1"), bb1 = h.in("bb1"), c1 = h.in("c1"), x1 = h.in("x1");
        const double a2 = h.in("a2"), bb2 = h.in("bb2"), c2 = h.in("c2"), x2 = h.in("x2");
        const double a3 = h.in("a3"), bb3 = h.in("bb3"), c3 = h.in("c3"), x3 = h.in("x3");
        // The mode comes from the hidden field and not from the menu. If that field has been
        // emptied, the solver asks for a choice even though the menu still shows one.
        const QString mode = h.text("determine");
        if (mode == QLatin1String("1")) {
            // For 2A + B = 5 and A - B = 1, D is 2 * -1 - 1 * 1 = -3. Then A = (5 * -1 - 1 * 1) /
            // -3 = 2 and B = (2 * 1 - 1 * 5) / -3 = 1.
            const double D = a1 * bb2 - a2 * bb1;
            h.setText("a", kit::str((x1 * bb2 - x2 * bb1) / D));
            h.setText("b", kit::str((a1 * x2 - a2 * x1) / D));
        } else if (mode == QLatin1String("2")) {
            // The rule of Sarrus, each product in the order of its factors.
            const double D = p3(a1, bb2, c3) + p3(bb1, c2, a3) + p3(c1, a2, bb3) - p3(a3, bb2, c1) -
                             p3(bb3, c2, a1) - p3(c3, a2, bb1);
            // Da, Db and Dc are D with the A, B or C column replaced by the x column. For 2A = 2,
            // 4B = 8, 5C = 15, with zeros elsewhere, D is 40 and the three are 40, 80 and 120,
            // giving 1, 2 and 3.
            const double Da = p3(x1, bb2, c3) + p3(bb1, c2, x3) + p3(c1, x2, bb3) -
                              p3(x3, bb2, c1) - p3(bb3, c2, x1) - p3(c3, x2, bb1);
            const double Db = p3(a1, x2, c3) + p3(x1, c2, a3) + p3(c1, a2, x3) - p3(c1, x2, a3) -
                              p3(a1, c2, x3) - p3(x1, a2, c3);
            const double Dc = p3(a1, bb2, x3) + p3(bb1, x2, a3) + p3(x1, a2, bb3) -
                              p3(x1, bb2, a3) - p3(a1, x2, bb3) - p3(bb1, a2, x3);
            h.setText("a", kit::str(Da / D));
            h.setText("b", kit::str(Db / D));
            h.setText("c", kit::str(Dc / D));
        } else {
            // No choice yet, or "Select one:".
            kit::message(QStringLiteral("You must select an option."), h.window());
        }
    });
}

}  // namespace

// Hands out the table of controls without creating any of them.
std::vector<kit::Ctl> toolsForm() {
    return form();
}

// Creates the controls first and connects the handlers afterwards, since the bind functions look
// controls up by name and fill two of the menus directly. The four bind functions don't depend on
// each other's order.
void buildToolsPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    kit::build(w->content(), std::span<const kit::Ctl>(table));
    // Keeps the hidden mode field out of the tab order; only the handlers write to it on this
    // page.
    kit::find<QLineEdit>(w, QStringLiteral("determine"))->setFocusPolicy(Qt::NoFocus);

    const Handlers h(w);
    bindPercentAndEfficiency(h);
    bindQuadratic(h);
    bindTemperature(h);
    bindDeterminants(h);
}

}  // namespace sets::two
