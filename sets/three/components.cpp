// The Components page of Set Three: capacitance, energy stored in a capacitor or
// inductor, transformer turns, RLC circuit voltage, resistor-capacitor charging and
// discharging, and inductor energizing and de-energizing.

#include <QComboBox>
#include <QLineEdit>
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

// Lays out six calculator groups from one list of named controls, then attaches handlers that find
// those controls again by name. On a press, a handler copies its group's fields, and in most
// groups the menu row, into a small struct, applies a formula to that snapshot, and writes the
// answer into a field or shows it as a worked formula. The fields themselves hold the state;
// nothing is kept between presses. buildForm has to run before the bind functions, which look up
// controls it creates. Menu rows double as mode numbers, with row 0 being the "Select" entry.
const FormPage kPage(6);

const QString kSelectMessage = QStringLiteral("You must select an option from the popup menu");
const QString kCapacitanceMessage = QStringLiteral("You must select how to determine capacitance");
// The numerical forms break their line with a carriage return.
const QString kCR = QString(QChar(13));
// A zero-width no-break space keeps "m" and "²" together in the labels and forms.
const QString kJoin = QString(QChar(0xFEFF));

const QString kResistanceTip = QStringLiteral("Resistance in Ohms");
const QString kCapacitanceTip = QStringLiteral("Capacitance in Farads");
const QString kTimeTip = QStringLiteral("Time in seconds");

// The menu starts with the single entry "Select". The bind functions append the real choices after
// it, so the first one added is row 1 and row 0 means that nothing has been chosen.
kit::Ctl modeMenu(const char* name, int x, int y, int w, int h) {
    return kit::popup(QString::fromLatin1(name), x, y, w, h, QStringLiteral("Select"))
        .size(11)
        .in(kPage.page());
}

// The names given here are the keys for everything else: the tab order, the field readers and the
// handlers look controls up by these strings, so a rename must be repeated there. Visible texts
// can change at run time without affecting lookup. Within a group, a solveFor button fills the
// input beside it and the calculate button fills the result field. The starting labels match one
// case of each menu, for instance charge and voltage for capacitance.
std::vector<kit::Ctl> form() {
    return {
        kPage.box("GroupBox4", 115, 50, 200, 200, QStringLiteral("Capacitance")),
        kPage.box("GroupBox5", 323, 51, 200, 200, QStringLiteral("Energy Stored in a Cap/Ind")),
        kPage.box("GroupBox47", 534, 51, 200, 200, QStringLiteral("Transformer Turns")),
        kPage.box("GroupBox46", 745, 52, 200, 198, QStringLiteral("RLC Circuit Voltage")),
        kPage.box("GroupBox3", 113, 258, 410, 200,
                  QStringLiteral("Resistor-Capacitor Circuit Charging/Discharging")),
        kPage.box("GroupBox2", 535, 258, 410, 200,
                  QStringLiteral("Inductor-Capacitor Circuit Engergizing/De-energizing")),

        // Capacitance
        kPage.solveFor("RadioButton12", 134, 86, 42, 19, QStringLiteral("Q:"),
                       QStringLiteral("Charge in Coulombs")),
        kPage.input("capacitance1", 182, 86),
        kPage.label("StaticText21", 273, 86, 21, 19, QStringLiteral("C")),
        kPage.solveFor("RadioButton10", 134, 116, 42, 19, QStringLiteral("V:"),
                       QStringLiteral("Voltage in volts")),
        kPage.input("capacitance2", 182, 116),
        kPage.label("StaticText23", 273, 116, 21, 19, QStringLiteral("V")),
        modeMenu("PopupMenu3", 136, 147, 125, 19),
        kPage.label("StaticText28", 149, 184, 21, 19, QStringLiteral("C:"), kCapacitanceTip),
        kPage.result("capacitance3", 182, 184).boldFont(false),
        kPage.label("StaticText24", 273, 183, 21, 19, QStringLiteral("F")),
        kPage.calculate("PushButton7", 181, 214),
        kPage.show("formulapush11", 267, 214, 30),

        // Energy stored in a capacitor or inductor
        kPage.solveFor("RadioButton14", 342, 87, 42, 19, QStringLiteral("C:"), kCapacitanceTip),
        kPage.input("energystored1", 390, 87),
        kPage.label("StaticText26", 481, 87, 21, 19, QStringLiteral("F")),
        kPage.solveFor("RadioButton13", 342, 117, 42, 19, QStringLiteral("V:"),
                       QStringLiteral("Voltage in Volts")),
        kPage.input("energystored2", 390, 117),
        kPage.label("StaticText29", 481, 117, 21, 19, QStringLiteral("V")),
        modeMenu("PopupMenu6", 345, 150, 125, 19),
        kPage.label("StaticText31", 349, 185, 21, 19, QStringLiteral("U:"),
                    QStringLiteral("Energy in Joules")),
        kPage.result("energystored3", 390, 185).boldFont(false),
        kPage.label("StaticText30", 481, 184, 21, 19, QStringLiteral("J")),
        kPage.calculate("PushButton9", 389, 214),
        kPage.show("formulapush12", 475, 214, 30),

        // Transformer turns: the turns rows have no unit label.
        kPage.solveFor("RadioButton47", 550, 88, 45, 21, QStringLiteral("V1:"),
                       QStringLiteral("Voltage One")),
        kPage.input("voltage1", 603, 87),
        kPage.label("StaticText307", 692, 87, 22, 20, QStringLiteral("V")),
        kPage.solveFor("RadioButton99", 550, 120, 45, 21, QStringLiteral("V2:"),
                       QStringLiteral("Voltage Two")),
        kPage.input("voltage2", 603, 119),
        kPage.label("StaticText306", 692, 116, 22, 23, QStringLiteral("V")),
        kPage.solveFor("RadioButton115", 550, 152, 45, 18, QStringLiteral("T1:"),
                       QStringLiteral("Number of turns of wire")),
        kPage.input("turns1", 603, 152),
        kPage.label("StaticText78", 568, 185, 21, 19, QStringLiteral("T2:"),
                    QStringLiteral("Turns 2")),
        kPage.result("turns2", 603, 185).boldFont(false),
        kPage.calculate("PushButton81", 604, 214),
        kPage.show("formulapush13", 692, 214, 30),

        // RLC circuit voltage
        kPage.solveFor("RadioButton45", 762, 88, 45, 21, QStringLiteral("VR:"),
                       QStringLiteral("Voltage across the resistor")),
        kPage.input("rlc1", 812, 87),
        kPage.label("StaticText301", 903, 86, 30, 20, QStringLiteral("V")),
        kPage.solveFor("RadioButton46", 762, 120, 45, 21, QStringLiteral("VL:"),
                       QStringLiteral("Voltage across the inductor")),
        kPage.input("rlc2", 812, 119),
        kPage.label("StaticText302", 903, 118, 30, 23, QStringLiteral("V")),
        kPage.solveFor("RadioButton84", 762, 152, 45, 18, QStringLiteral("VC:"),
                       QStringLiteral("Voltage across the capacitor")),
        kPage.input("rlc3", 812, 152),
        kPage.label("StaticText168", 903, 150, 30, 21, QStringLiteral("V")),
        kPage.label("StaticText303", 784, 184, 21, 21, QStringLiteral("Vt:"),
                    QStringLiteral("Voltage of circuit")),
        kPage.result("rlcdisplay", 812, 185).boldFont(false),
        kPage.label("StaticText304", 903, 183, 30, 21, QStringLiteral("V")),
        kPage.calculate("PushButton83", 812, 214),
        kPage.show("formulapush14", 899, 214, 30),

        // Resistor-capacitor charging and discharging
        kPage.solveFor("RadioButton9", 129, 295, 42, 19, QStringLiteral("R:"), kResistanceTip),
        kPage.input("rc1", 175, 294),
        kPage.label("StaticText17", 268, 295, 21, 19, QStringLiteral("Ω")),
        kPage.solveFor("RadioButton7", 129, 326, 42, 19, QStringLiteral("C:"), kCapacitanceTip),
        kPage.input("rc2", 175, 325),
        kPage.label("StaticText18", 268, 326, 21, 19, QStringLiteral("F")),
        kPage.solveFor("RadioButton3", 344, 295, 42, 19, QStringLiteral("T:"), kTimeTip),
        kPage.input("rc3", 391, 294),
        kPage.label("StaticText2", 486, 295, 21, 19, QStringLiteral("s")),
        kPage.solveFor("RadioButton4", 344, 326, 42, 19, QStringLiteral("Qo:"),
                       QStringLiteral("Charge in coulombs")),
        kPage.input("rc4", 391, 325),
        kPage.label("StaticText9", 486, 326, 21, 19, QStringLiteral("C")),
        modeMenu("PopupMenu4", 130, 380, 200, 20),
        kPage.label("StaticText27", 360, 379, 21, 19, QStringLiteral("Q:"),
                    QStringLiteral("Charge in coulombs")),
        kPage.result("rc5", 391, 378).boldFont(false),
        kPage.label("StaticText20", 486, 379, 22, 19, QStringLiteral("C")),
        kPage.calculate("PushButton5", 394, 418),
        kPage.show("formulapush15", 482, 418, 30),

        // Inductor energizing and de-energizing
        kPage.solveFor("RadioButton6", 548, 291, 42, 19, QStringLiteral("R:"), kResistanceTip),
        kPage.input("energize1", 597, 292),
        kPage.label("StaticText13", 687, 291, 21, 19, QStringLiteral("Ω")),
        kPage.solveFor("RadioButton5", 548, 322, 42, 19, QStringLiteral("L:"),
                       QStringLiteral("Inductance in Henry's")),
        kPage.input("energize2", 597, 323),
        kPage.label("StaticText14", 687, 322, 21, 19, QStringLiteral("H")),
        kPage.solveFor("RadioButton8", 763, 293, 42, 19, QStringLiteral("T:"), kTimeTip),
        kPage.input("energize3", 813, 294),
        kPage.label("StaticText19", 905, 291, 21, 19, QStringLiteral("s")),
        kPage.solveFor("RadioButton11", 763, 324, 42, 19, QStringLiteral("Io:"),
                       QStringLiteral("Initial current in amps")),
        kPage.input("energize4", 813, 325),
        kPage.label("StaticText22", 905, 324, 21, 19, QStringLiteral("A:")),
        modeMenu("PopupMenu5", 552, 376, 200, 20),
        kPage.label("StaticText16", 782, 378, 21, 19, QStringLiteral("I:"),
                    QStringLiteral("Current in Amps")),
        kPage.result("energize5", 813, 378).boldFont(false),
        kPage.label("StaticText15", 905, 377, 22, 19, QStringLiteral("A")),
        kPage.calculate("PushButton3", 813, 416),
        kPage.show("formulapush16", 901, 416, 30),
    };
}

// Creates the controls first and chains the focus afterwards, because the chain is made by looking
// up the finished widgets. form() lists fields in among the buttons, so creation order alone would
// not give the order below. A control added to form() needs its own entry here to get a place in
// the chain.
void buildForm(kit::Window* w) {
    kit::build(w->content(), form());

    // Keyboard order: buttons and menus group by group, then the fields.
    static const char* const focusOrder[] = {
        "RadioButton12",
        "RadioButton10",
        "PushButton7",
        "formulapush11",
        "PopupMenu3",
        "RadioButton14",
        "RadioButton13",
        "PushButton9",
        "formulapush12",
        "PopupMenu6",
        "RadioButton47",
        "RadioButton99",
        "RadioButton115",
        "PushButton81",
        "formulapush13",
        "RadioButton45",
        "RadioButton46",
        "RadioButton84",
        "PushButton83",
        "formulapush14",
        "RadioButton9",
        "RadioButton7",
        "RadioButton3",
        "RadioButton4",
        "PushButton5",
        "formulapush15",
        "PopupMenu4",
        "RadioButton6",
        "RadioButton5",
        "RadioButton8",
        "RadioButton11",
        "PushButton3",
        "formulapush16",
        "PopupMenu5",
        "capacitance1",
        "capacitance2",
        "capacitance3",
        "energystored1",
        "energystored2",
        "energystored3",
        "voltage1",
        "voltage2",
        "turns1",
        "turns2",
        "rlc1",
        "rlc2",
        "rlc3",
        "rlcdisplay",
        "rc1",
        "rc2",
        "rc3",
        "rc4",
        "rc5",
        "energize1",
        "energize2",
        "energize3",
        "energize4",
        "energize5",
    };
    QWidget* previous = nullptr;
    for (const char* name : focusOrder) {
        QWidget* next = kit::find<QWidget>(w, QLatin1String(name));
        // Each call puts next directly after previous, so the pairs must be linked front to back:
        // RadioButton12 to RadioButton10, then RadioButton10 to PushButton7. The first name has no
        // predecessor and merely starts the chain.
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// ---- shared by the groups ----

int row(kit::Window* w, const char* menu) {
    // The result of the lookup is used directly, so the menu must already have been built. A
    // QComboBox without a selection reports -1, which the mode checks turn down just as they do
    // row 0.
    return kit::find<QComboBox>(w, QLatin1String(menu))->currentIndex();
}

// Changes only what the controls display. Their names stay the same, so handlers and readers keep
// working whatever the labels currently say.
void relabel(kit::Window* w, std::initializer_list<std::pair<const char*, QString>> texts) {
    for (const auto& [name, text] : texts)
        kit::setText(w, QLatin1String(name), text);
}

// The numeric variant: the plain text first, then the text rounded to the chosen
// places (none chosen keeps the plain text).
void putNumeric(kit::Window* w, const char* field, double v) {
    // Only the transformer and RLC groups write this way; the other four hand their results to
    // put.
    kit::writePlainThenNumeric(w, QLatin1String(field), v);
}

// Mask for the numbers in the capacitance and energy formula texts.
QString fixed(double v) {
    return kit::format(v, QStringLiteral("#.##"));
}

// Mask for the transformer, RLC and inductor formula texts.
QString tenths(double v) {
    return kit::format(v, QStringLiteral("-0.0"));
}

// Exponent mask for the resistor-capacitor formula text, where values such as a capacitance in
// farads can be very small.
QString sci(double v) {
    return kit::format(v, QStringLiteral("#.##e+"));
}

// ---- Capacitance: C = Q / V, or C = ε0 A / d ----

struct Capacitance {
    // a is the charge in mode 1 and the area in mode 2, b is the voltage or the distance, and c is
    // the capacitance in both.
    double a, b, c;
    // Row of PopupMenu3: 1 for charge and voltage, 2 for area and distance. Other values mean that
    // no relation is chosen.
    int mode;
};

Capacitance readCapacitance(kit::Window* w) {
    // Values go in by position, so this list must follow the member order of the struct. Swapping
    // two numbers would still compile and quietly exchange their roles. The other readers below
    // depend on the same match.
    return {num(w, "capacitance1"), num(w, "capacitance2"), num(w, "capacitance3"),
            row(w, "PopupMenu3")};
}

// Without a mode there is nothing to compute: after the message the field keeps
// what the user typed (writing it back through the masks would turn 1e-11 F into
// ".0").
template <class Solve>
void solveCapacitance(kit::Window* w, const char* field, Solve solve) {
    // The snapshot also holds the old content of the field about to be replaced, so a solve
    // function must work from the other values only.
    const Capacitance v = readCapacitance(w);
    if (v.mode != 1 && v.mode != 2) {
        kit::message(kCapacitanceMessage, w);
        return;
    }
    put(w, field, solve(v));
}

// Only mode 1 is tested and other values fall through to the area relation, so a caller has to
// check the mode before using the result. In mode 1, 6 C over 3 V gives 2 F. In mode 2, 2 m² at
// 0.001 m gives 8.85e-12 * 2 / 0.001 = 1.77e-8 F.
double capacitance(const Capacitance& v) {
    return v.mode == 1 ? v.a / v.b : (8.85e-12 * v.a) / v.b;
}

// Both relations share the same two input rows. The menu handler changes their texts, while
// RadioButton12 and RadioButton10 go on filling capacitance1 and capacitance2, so the solve
// handlers choose the relation by the mode.
void bindCapacitance(kit::Window* w) {
    // The order of these entries is significant: they become rows 1 and 2, the numbers tested
    // throughout this group.
    kit::find<QComboBox>(w, QStringLiteral("PopupMenu3"))
        ->addItems(
            {QStringLiteral("Via Charge and Voltage"), QStringLiteral("Via Area and Distance")});
    kit::onChange(w, QStringLiteral("PopupMenu3"), [w] {
        switch (row(w, "PopupMenu3")) {
            case 1:
                relabel(w, {{"RadioButton12", QStringLiteral("Q:")},
                            {"StaticText21", QStringLiteral("C")},
                            {"RadioButton10", QStringLiteral("V:")},
                            {"StaticText23", QStringLiteral("V")}});
                break;
            case 2:
                relabel(w, {{"RadioButton12", QStringLiteral("A:")},
                            {"StaticText21", QStringLiteral("m") + kJoin + QStringLiteral("²")},
                            {"RadioButton10", QStringLiteral("D:")},
                            {"StaticText23", QStringLiteral("m") + kJoin}});
                break;
            // Going back to "Select" leaves the last labels in place. The message appears only
            // once a calculation or the formula is asked for.
            default:
                break;
        }
    });

    // The three writings of ε0 are each handler's own and do not invert exactly.
    kit::onSolve(w, QStringLiteral("RadioButton12"), [w] {
        // Solves for a. Charge is C * V; area is C * d / ε0, where the large factor is about 1 /
        // 8.85e-12, so the division becomes a multiplication. In mode 1, 2 F at 3 V gives 6 C.
        solveCapacitance(w, "capacitance1", [](const Capacitance& v) {
            return v.mode == 1 ? v.c * v.b : (112994350300.0 * v.c) * v.b;
        });
    });
    kit::onSolve(w, QStringLiteral("RadioButton10"), [w] {
        // Solves for b by dividing by the capacitance, which must therefore not be zero: 6 C over
        // 2 F gives 3 V. In mode 2 the same division turns ε0 * A into the distance.
        solveCapacitance(w, "capacitance2", [](const Capacitance& v) {
            return v.mode == 1 ? v.a / v.c : (8.849999999e-12 * v.a) / v.c;
        });
    });
    kit::onAction(w, QStringLiteral("PushButton7"), [w] {
        solveCapacitance(w, "capacitance3", [](const Capacitance& v) { return capacitance(v); });
    });
    kit::onAction(w, QStringLiteral("formulapush11"), [w] {
        const Capacitance v = readCapacitance(w);
        // Set before the mode check, so the value changes even when the press ends in a message.
        // The energy, resistor-capacitor and inductor handlers do likewise with 12, 15 and 16 and
        // pass -1 as the last argument of showFormula. The transformer and RLC handlers set no
        // property here and pass 13 and 14 as that argument instead.
        w->setProperty("abcdefg", 11);
        // Calculated from the two inputs and not read from capacitance3, so the formula agrees
        // with the inputs even if the calculate button was not pressed. With no relation chosen
        // the value goes unused.
        const double c = capacitance(v);
        if (v.mode == 1) {
            showFormula(w,
                        fixed(c) + QStringLiteral(" F = (") + fixed(v.a) + QStringLiteral(" C)/(") +
                            fixed(v.b) + QStringLiteral(" V)"),
                        QStringLiteral("componentcap1"), QStringLiteral("Capacitance"),
                        QStringLiteral("This equation calculates the capacitance based on the "
                                       "charge per voltage."),
                        -1);
        } else if (v.mode == 2) {
            showFormula(w,
                        fixed(c) + QStringLiteral(" F = (8.85e-12)(") + fixed(v.a) +
                            QStringLiteral(" m") + kJoin + QStringLiteral("²)/(") + fixed(v.b) +
                            QStringLiteral(" m)"),
                        QStringLiteral("componentcap2"), QStringLiteral("Capacitance"),
                        QStringLiteral("This equation calculates the capacitance based on the "
                                       "permitivity constant of free space multiplied to the area "
                                       "divided by the distance."),
                        -1);
        } else {
            kit::message(kCapacitanceMessage, w);
        }
    });
}

// ---- Energy stored: U = ½ C V², or U = ½ L I² ----

struct Stored {
    // With the menu on Inductor, c holds the inductance and v the current. u is the energy in both
    // cases. The menu row is left out because the arithmetic does not depend on it.
    double c, v, u;
};

Stored readStored(kit::Window* w) {
    return {num(w, "energystored1"), num(w, "energystored2"), num(w, "energystored3")};
}

double storedEnergy(const Stored& s) {
    // For c = 2 and v = 3 this gives 0.5 * 2 * 3 * 3 = 9. The same numbers serve 2 F at 3 V and 2
    // H at 3 A.
    return ((0.5 * s.c) * s.v) * s.v;
}

void bindStored(kit::Window* w) {
    kit::find<QComboBox>(w, QStringLiteral("PopupMenu6"))
        ->addItems({QStringLiteral("Capacitor"), QStringLiteral("Inductor")});
    kit::onChange(w, QStringLiteral("PopupMenu6"), [w] {
        switch (row(w, "PopupMenu6")) {
            case 1:
                relabel(w, {{"RadioButton14", QStringLiteral("C:")},
                            {"StaticText26", QStringLiteral("F")},
                            {"RadioButton13", QStringLiteral("V:")},
                            {"StaticText29", QStringLiteral("V")}});
                break;
            case 2:
                relabel(w, {{"RadioButton14", QStringLiteral("L:")},
                            {"StaticText26", QStringLiteral("H")},
                            {"RadioButton13", QStringLiteral("I:")},
                            {"StaticText29", QStringLiteral("A")}});
                break;
            default:
                // Here the return to "Select" is answered at once, unlike in the other menus,
                // whose change handlers stay silent. The solve and calculate buttons of this group
                // never ask for a choice.
                kit::message(kSelectMessage, w);
                break;
        }
    });

    // Both relations have one form: the mode plays no part in computing.
    kit::onSolve(w, QStringLiteral("RadioButton14"), [w] {
        // Inverts storedEnergy for c: with v = 3 and u = 9, q is 0.5 * 3 * 3 = 4.5 and the result
        // is 2. A zero v makes q zero, and then no c can be derived from the energy.
        const Stored s = readStored(w);
        const double p = 0.5 * s.v;
        const double q = p * s.v;
        put(w, "energystored1", s.u / q);
    });
    kit::onSolve(w, QStringLiteral("RadioButton13"), [w] {
        const Stored s = readStored(w);
        const double p = 0.5 * s.c;
        // The square root gives the non-negative solution, so the sign of a voltage or current is
        // not recovered: u = 9 and c = 2 yield 3, even if the energy came from -3. u and c need
        // the same sign for the root to be real.
        put(w, "energystored2", std::sqrt(s.u / p));
    });
    kit::onAction(w, QStringLiteral("PushButton9"),
                  [w] { put(w, "energystored3", storedEnergy(readStored(w))); });
    kit::onAction(w, QStringLiteral("formulapush12"), [w] {
        const Stored s = readStored(w);
        const double e = storedEnergy(s);
        w->setProperty("abcdefg", 12);
        const QString squared = kJoin + QStringLiteral("² ");
        // Here the row does matter, since it selects the unit letters, picture and wording. The
        // energy e is the same for both rows, so it is worked out before the switch, and an unset
        // menu shows a message in place of the formula.
        switch (row(w, "PopupMenu6")) {
            case 1:
                showFormula(
                    w,
                    fixed(e) + QStringLiteral(" J = .5(") + fixed(s.c) + QStringLiteral(" F)(") +
                        fixed(s.v) + squared + QStringLiteral("V)"),
                    QStringLiteral("capenergy"), QStringLiteral("Energy Stored in a Capacitor"),
                    QStringLiteral("This equation calculates the energy stored in a "
                                   "capacitor when the capacitance and voltage are known"),
                    -1);
                break;
            case 2:
                showFormula(w,
                            fixed(e) + QStringLiteral(" J = .5(") + fixed(s.c) +
                                QStringLiteral(" H)(") + fixed(s.v) + squared +
                                QStringLiteral("A)"),
                            QStringLiteral("componentinductorenergy"),
                            QStringLiteral("Energy Stored in an Inductor"),
                            QStringLiteral("This equation calculates the energy stored in an "
                                           "inductor when the inductance and current are known"),
                            -1);
                break;
            default:
                kit::message(QStringLiteral("You must select the formula for either the energy "
                                            "of a capacitor or inductor."),
                             w);
                break;
        }
    });
}

// ---- Transformer turns: V1 / V2 = T1 / T2 ----

struct Turns {
    // Voltage and number of turns of each side. turns2 is the result field of the calculate button
    // and an input to the solve handlers for the voltages and t1.
    double v1, v2, t1, t2;
};

Turns readTurns(kit::Window* w) {
    return {num(w, "voltage1"), num(w, "voltage2"), num(w, "turns1"), num(w, "turns2")};
}

// All four handlers rearrange the same proportion, each multiplying two values before dividing by
// the third. With v1 = 120, v2 = 12 and t1 = 500, t2 is 12 * 500 / 120 = 50, and putting 50 back
// gives v1 = 12 * 500 / 50 = 120. The value used as divisor must not be zero. There is no menu
// here, so no mode is checked.
void bindTurns(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton47"), [w] {
        const Turns v = readTurns(w);
        putNumeric(w, "voltage1", (v.v2 * v.t1) / v.t2);
    });
    kit::onSolve(w, QStringLiteral("RadioButton99"), [w] {
        const Turns v = readTurns(w);
        putNumeric(w, "voltage2", (v.v1 * v.t2) / v.t1);
    });
    kit::onSolve(w, QStringLiteral("RadioButton115"), [w] {
        const Turns v = readTurns(w);
        putNumeric(w, "turns1", (v.v1 * v.t2) / v.v2);
    });
    kit::onAction(w, QStringLiteral("PushButton81"), [w] {
        const Turns v = readTurns(w);
        putNumeric(w, "turns2", (v.v2 * v.t1) / v.v1);
    });
    kit::onAction(w, QStringLiteral("formulapush13"), [w] {
        const Turns v = readTurns(w);
        // Shows the four values as they stand in the fields and calculates nothing. After an input
        // is edited, the formula holds the old turns2 until that field is solved again.
        showFormula(w,
                    tenths(v.v1) + QStringLiteral(" V") + QStringLiteral(" / ") + tenths(v.v2) +
                        QStringLiteral(" V ") + kCR + QStringLiteral("= ") + tenths(v.t1) +
                        QStringLiteral(" / ") + tenths(v.t2),
                    QStringLiteral("transformerturns1"), QStringLiteral("Transformer Turns"),
                    QStringLiteral("This equation expresses the relationship of turns to voltage."),
                    13);
    });
}

// ---- RLC circuit voltage: Vt = sqrt(VR² + (VL - VC)²) ----

struct Rlc {
    // Voltages across the resistor, inductor and capacitor, then the total, which is read from
    // rlcdisplay.
    double vr, vl, vc, vt;
};

Rlc readRlc(kit::Window* w) {
    return {num(w, "rlc1"), num(w, "rlc2"), num(w, "rlc3"), num(w, "rlcdisplay")};
}

void bindRlc(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton45"), [w] {
        const Rlc v = readRlc(w);
        // The square of (vl - vc) is written out term by term and taken from vt². For vt = 5, vl =
        // 6 and vc = 2 that is 25 - 36 + 24 - 4 = 9, so vr is 3. If vt is smaller in size than vl
        // - vc, the sum is negative and std::sqrt returns NaN.
        putNumeric(w, "rlc1",
                   std::sqrt(((v.vt * v.vt - v.vl * v.vl) + (2.0 * v.vl) * v.vc) - v.vc * v.vc));
    });
    kit::onSolve(w, QStringLiteral("RadioButton46"), [w] {
        const Rlc v = readRlc(w);
        // The squared difference allows two solutions, and this takes the one where vl does not
        // exceed vc. For vt = 5, vr = 3 and vc = 2 the root is 4 and vl becomes -2; the other
        // solution would be 6.
        putNumeric(w, "rlc2", v.vc - std::sqrt(v.vt * v.vt - v.vr * v.vr));
    });
    kit::onSolve(w, QStringLiteral("RadioButton84"), [w] {
        const Rlc v = readRlc(w);
        // Takes the matching branch, with vc at or above vl: vt = 5, vr = 3 and vl = 2 give 2 + 4
        // = 6. As for vl, vt must be at least as large in size as vr for the root to be real.
        putNumeric(w, "rlc3", v.vl + std::sqrt(v.vt * v.vt - v.vr * v.vr));
    });
    kit::onAction(w, QStringLiteral("PushButton83"), [w] {
        const Rlc v = readRlc(w);
        // Only the difference between vl and vc counts, so exchanging them leaves the total
        // unchanged: vr = 3, vl = 6 and vc = 2 give sqrt(9 + 16) = 5.
        putNumeric(w, "rlcdisplay", std::sqrt(v.vr * v.vr + (v.vl - v.vc) * (v.vl - v.vc)));
    });
    kit::onAction(w, QStringLiteral("formulapush14"), [w] {
        const Rlc v = readRlc(w);
        // vt comes from its field and is not worked out from the other three, so the text follows
        // an edited input only after the calculate button has refreshed rlcdisplay.
        showFormula(w,
                    tenths(v.vt) + QStringLiteral(" V") + QStringLiteral(" = sqrt") + kCR +
                        QStringLiteral("((") + tenths(v.vr) + QStringLiteral(" V)²") +
                        QStringLiteral("+ (") + tenths(v.vl) + QStringLiteral(" V ") +
                        QStringLiteral("- ") + tenths(v.vc) + QStringLiteral(" V)²)"),
                    QStringLiteral("einductor1"), QStringLiteral("Resistor-Inductor-Capacitor"),
                    QStringLiteral("This equation expresses the relationship of capacitor "
                                   "voltage, resistor voltage and inductor voltage."),
                    14);
    });
}

// ---- Resistor-capacitor circuit: charge or current over time ----

enum RcCase {
    // These values are rows of PopupMenu4 and must stay in step with the list added in bindRc. Row
    // 3 is the blank entry between the charge and the current cases, which is why the numbers jump
    // from 2 to 4.
    ChargingCharge = 1,
    DischargingCharge = 2,
    ChargingCurrent = 4,
    DischargingCurrent = 5
};

struct Rc {
    // x is the charge or current at time t. x0 is the value x approaches when a charge builds up,
    // and the value at t = 0 in the three decaying cases.
    double r, c, t, x0, x;
    int mode;
};

Rc readRc(kit::Window* w) {
    return {num(w, "rc1"), num(w, "rc2"), num(w, "rc3"),
            num(w, "rc4"), num(w, "rc5"), row(w, "PopupMenu4")};
}

// Turns down row 0, the blank row 3 and an empty selection. rcValue and rcRatio rely on this
// check, since they treat every mode other than ChargingCharge as a decay.
bool rcChosen(int mode) {
    return mode == ChargingCharge || mode == DischargingCharge || mode == ChargingCurrent ||
           mode == DischargingCurrent;
}

double rcValue(const Rc& v) {
    // A growing charge is the only rising case; the current decays both while charging and while
    // discharging, so three modes share the last line. With r = 1000, c = 0.001, t = 1 and x0 = 2
    // the exponent is -1: the rising case gives 2 * (1 - 0.368) = 1.264 and the decaying ones
    // 0.736.
    if (v.mode == ChargingCharge)
        return v.x0 * (1.0 - std::exp(-v.t / (v.r * v.c)));
    return v.x0 * std::exp(-v.t / (v.r * v.c));
}

// The logarithm's argument of the solve-for buttons.
double rcRatio(const Rc& v) {
    // Recovers exp(-t / (r * c)) from x and x0. When charging, x = 1.264 and x0 = 2 give 0.736 / 2
    // = 0.368; when decaying, 0.736 / 2 gives the same. For positive t, r and c the ratio lies
    // between 0 and 1: a charging x must stay below a positive x0, and a ratio of 1 has logarithm
    // 0, which cannot serve as a divisor.
    if (v.mode == ChargingCharge)
        return -(v.x - v.x0) / v.x0;
    return v.x / v.x0;
}

// Without a case the field keeps what the user typed, as for the capacitance.
template <class Solve>
void solveRc(kit::Window* w, const char* field, Solve solve) {
    const Rc v = readRc(w);
    if (!rcChosen(v.mode)) {
        kit::message(kSelectMessage, w);
        return;
    }
    put(w, field, solve(v));
}

void bindRc(kit::Window* w) {
    // The empty string keeps row 3 as a gap, so the current cases land on rows 4 and 5 as RcCase
    // expects. Removing it would shift both.
    kit::find<QComboBox>(w, QStringLiteral("PopupMenu4"))
        ->addItems({QStringLiteral("Charging (Charge)"), QStringLiteral("Discharging (Charge)"),
                    QString(), QStringLiteral("Charging (Current)"),
                    QStringLiteral("Discharging (Current)")});
    kit::onChange(w, QStringLiteral("PopupMenu4"), [w] {
        const int mode = row(w, "PopupMenu4");
        // Row 0 and the blank row keep the previous labels and raise no message; solveRc and the
        // formula handler report the missing choice when they are used.
        if (!rcChosen(mode))
            return;
        const bool charge = mode == ChargingCharge || mode == DischargingCharge;
        // Only the label of x0 separates the two charge cases, following its change of role in
        // rcValue. Both current cases start from the same kind of value and share "Io:".
        const QString start = mode == ChargingCharge      ? QStringLiteral("Qf:")
                              : mode == DischargingCharge ? QStringLiteral("Qo:")
                                                          : QStringLiteral("Io:");
        const QString unit = charge ? QStringLiteral("C") : QStringLiteral("A");
        relabel(w, {{"RadioButton4", start},
                    {"StaticText9", unit},
                    {"StaticText27", charge ? QStringLiteral("Q:") : QStringLiteral("I:")},
                    {"StaticText20", unit}});
    });

    kit::onSolve(w, QStringLiteral("RadioButton9"), [w] {
        // -t / ln(ratio) is the product r * c, so dividing by one factor leaves the other. With t
        // = 1, a ratio of 0.368 and c = 0.001 that is 1 / 0.001 = 1000. RadioButton7 below does
        // the same with r as the divisor.
        solveRc(w, "rc1", [](const Rc& v) { return (-v.t / std::log(rcRatio(v))) / v.c; });
    });
    kit::onSolve(w, QStringLiteral("RadioButton7"), [w] {
        solveRc(w, "rc2", [](const Rc& v) { return (-v.t / std::log(rcRatio(v))) / v.r; });
    });
    kit::onSolve(w, QStringLiteral("RadioButton3"), [w] {
        // The same relation solved for time: -ln(0.368) is about 1, and 1 * 1000 * 0.001 gives t =
        // 1.
        solveRc(w, "rc3", [](const Rc& v) { return (-std::log(rcRatio(v)) * v.r) * v.c; });
    });
    kit::onSolve(w, QStringLiteral("RadioButton4"), [w] {
        solveRc(w, "rc4", [](const Rc& v) {
            // Inverts rcValue for x0. When charging, x = 1.264 and decay = 0.368 give -1.264 /
            // -0.632 = 2; in the other cases x is divided by decay. At t = 0 decay is 1, which
            // leaves a zero divisor when charging, because x is then 0 for every x0.
            const double decay = std::exp((-v.t / v.r) / v.c);
            if (v.mode == ChargingCharge)
                return -v.x / (-1.0 + decay);
            return v.x / decay;
        });
    });
    kit::onAction(w, QStringLiteral("PushButton5"),
                  [w] { solveRc(w, "rc5", [](const Rc& v) { return rcValue(v); }); });
    kit::onAction(w, QStringLiteral("formulapush15"), [w] {
        const Rc v = readRc(w);
        w->setProperty("abcdefg", 15);
        // Must come before the table lookup below, whose index sends every unrecognised mode to
        // the last entry.
        if (!rcChosen(v.mode)) {
            kit::message(kSelectMessage, w);
            return;
        }
        // Texts that differ from case to case, kept as plain character pointers so the table can
        // be static and is converted to QString only for the entry shown.
        struct Look {
            const char* picture;
            const char* name;
            const char* description;
        };
        static const Look looks[] = {
            {"componentindcharge", "Charging of a Capacitor's Charge",
             "This equation details the charging of a capacitor's charge in a resistor-capacitor "
             "circuit over time."},
            {"componentrccharge", "Discharging of a Capacitor's Charge",
             "This equation details the discharging of a capacitor's charge in a "
             "resistor-capacitor circuit over time."},
            {"componentrccurrent", "Charging of a Capacitor's Current",
             "This equation details the charging of a capacitor's current in a resistor-capacitor "
             "circuit over time."},
            {"componentrccurrent", "Discharging of a Capacitor's Current",
             "This equation details the discharging of a capacitor's current in a "
             "resistor-capacitor circuit over time."},
        };
        // Maps the modes 1, 2, 4 and 5 to the consecutive entries 0 to 3, so the table order must
        // follow this chain. Both current cases use the same picture and differ in title and
        // description.
        const Look& look = looks[v.mode == ChargingCharge      ? 0
                                 : v.mode == DischargingCharge ? 1
                                 : v.mode == ChargingCurrent   ? 2
                                                               : 3];
        const bool charge = v.mode == ChargingCharge || v.mode == DischargingCharge;
        // The value in front is recalculated by rcValue and not taken from rc5. Only the rising
        // charge gets the "1-" and a line break ahead of it. The minus sign of the exponent comes
        // from passing -t to sci, not from the literal text.
        const QString numerical =
            sci(rcValue(v)) + (charge ? QStringLiteral(" C = (") : QStringLiteral(" A = (")) +
            sci(v.x0) + (charge ? QStringLiteral(" C)") : QStringLiteral(" A)")) +
            (v.mode == ChargingCharge ? kCR + QStringLiteral("(1-exp((")
                                      : QStringLiteral("(exp(")) +
            sci(-v.t) + QStringLiteral(" s)/(") + sci(v.r) + QStringLiteral(" Ω)(") + sci(v.c) +
            QStringLiteral("F)");
        showFormula(w, numerical, QString::fromLatin1(look.picture), QString::fromUtf8(look.name),
                    QString::fromUtf8(look.description), -1);
    });
}

// ---- Inductor energizing and de-energizing ----

struct Coil {
    // i is the current at time t. i0 is the value it approaches while energizing, and its value at
    // t = 0 while de-energizing.
    double r, l, t, i0, i;
    // Row of PopupMenu5: 1 for energizing, 2 for de-energizing.
    int mode;
};

Coil readCoil(kit::Window* w) {
    return {num(w, "energize1"), num(w, "energize2"), num(w, "energize3"),
            num(w, "energize4"), num(w, "energize5"), row(w, "PopupMenu5")};
}

// The time constant is l / r, so the resistance multiplies here, whereas in the capacitor circuit
// it divides. With r = 2, l = 4 and t = 2 the exponent is -2 * 2 / 4 = -1. l must not be zero.
double coilExponent(const Coil& v) {
    return ((-v.t) * v.r) / v.l;
}

// Gives back exp(coilExponent) from the two currents, for the solve handlers to take its
// logarithm. Energizing with i0 = 5 and i = 3.161 gives 1.839 / 5 = 0.368, whose logarithm is
// about -1. The ratio must be positive, so an energizing i has to stay below a positive i0.
double coilRatio(const Coil& v) {
    if (v.mode == 1)
        return (-(v.i - v.i0)) / v.i0;
    return v.i / v.i0;
}

// Serves both the calculate button and the formula text, so the two agree for the same inputs.
// With an exponent of -1 and i0 = 5, energizing gives 5 * (1 - 0.368) = 3.161 and de-energizing
// 1.839. Modes other than 1 count as de-energizing, so callers check the mode first.
double coilCurrent(const Coil& v) {
    if (v.mode == 1)
        return v.i0 * (1.0 - std::exp(coilExponent(v)));
    return v.i0 * std::exp(coilExponent(v));
}

// Works like solveRc: one snapshot, then the mode check, then the write. With no choice made, the
// user gets a message and the field is left as it was. The check also protects coilRatio and
// coilCurrent, which do not reject an unknown mode.
template <class Solve>
void solveCoil(kit::Window* w, const char* field, Solve solve) {
    const Coil v = readCoil(w);
    if (v.mode != 1 && v.mode != 2) {
        kit::message(kSelectMessage, w);
        return;
    }
    put(w, field, solve(v));
}

void bindCoil(kit::Window* w) {
    kit::find<QComboBox>(w, QStringLiteral("PopupMenu5"))
        ->addItems({QStringLiteral("Energizing"), QStringLiteral("De-energizing")});
    // Only the label of i0 depends on the case, as the units and the other quantities are the same
    // in both. Returning to "Select" keeps the last label.
    kit::onChange(w, QStringLiteral("PopupMenu5"), [w] {
        const int mode = row(w, "PopupMenu5");
        if (mode == 1)
            kit::setText(w, QStringLiteral("RadioButton11"), QStringLiteral("If:"));
        else if (mode == 2)
            kit::setText(w, QStringLiteral("RadioButton11"), QStringLiteral("Io:"));
    });

    // The three handlers from here on rearrange ln(ratio) = -t * r / l. With a logarithm of -1, t
    // = 2 and l = 4, the resistance is 1 / 2 * 4 = 2; the inductance is -4 / -1 = 4; and the time
    // is 1 / 2 * 4 = 2.
    kit::onSolve(w, QStringLiteral("RadioButton6"), [w] {
        solveCoil(w, "energize1",
                  [](const Coil& v) { return ((-std::log(coilRatio(v))) / v.t) * v.l; });
    });
    kit::onSolve(w, QStringLiteral("RadioButton5"), [w] {
        solveCoil(w, "energize2",
                  [](const Coil& v) { return ((-v.t) * v.r) / std::log(coilRatio(v)); });
    });
    kit::onSolve(w, QStringLiteral("RadioButton8"), [w] {
        solveCoil(w, "energize3",
                  [](const Coil& v) { return ((-std::log(coilRatio(v))) / v.r) * v.l; });
    });
    kit::onSolve(w, QStringLiteral("RadioButton11"), [w] {
        solveCoil(w, "energize4", [](const Coil& v) {
            // Inverts coilCurrent for i0: energizing with i = 3.161 and an exponent of -1 gives
            // -3.161 / (0.368 - 1) = 5. At t = 0 the divisor is zero, as an energizing current is
            // then 0 whatever i0 is.
            if (v.mode == 1)
                return (-v.i) / (-1.0 + std::exp(coilExponent(v)));
            return v.i / std::exp(coilExponent(v));
        });
    });
    kit::onAction(w, QStringLiteral("PushButton3"),
                  [w] { solveCoil(w, "energize5", [](const Coil& v) { return coilCurrent(v); }); });
    kit::onAction(w, QStringLiteral("formulapush16"), [w] {
        const Coil v = readCoil(w);
        w->setProperty("abcdefg", 16);
        // Without a relation the panel keeps what it showed.
        if (v.mode != 1 && v.mode != 2)
            return;
        const bool energizing = v.mode == 1;
        // The current shown is recalculated from the inputs, not read from energize5. Here the
        // minus sign of the exponent is part of the literal text and t is passed unchanged, the
        // reverse of the resistor-capacitor text.
        showFormula(
            w,
            tenths(coilCurrent(v)) + QStringLiteral(" A = (") + tenths(v.i0) +
                (energizing ? QStringLiteral(" A)(1 - exp((-") : QStringLiteral(" A)exp((-")) +
                tenths(v.t) + QStringLiteral("(") + tenths(v.r) + QStringLiteral(" Ω)/(") +
                tenths(v.l) + QStringLiteral(" H))"),
            energizing ? QStringLiteral("componentsinductorenergizin")
                       : QStringLiteral("componentinductordischarge"),
            energizing ? QStringLiteral("Inductor Energizing")
                       : QStringLiteral("Inductor De-energizing"),
            energizing ? QStringLiteral("This equation details the energizing of an inductor over "
                                        "time")
                       : QStringLiteral("This equation details the de-energizing of an inductor "
                                        "over time"),
            -1);
    });
}

}  // namespace

// Makes the control list available without a window. buildForm uses the same form(), so the list
// returned here and the page that gets built share one definition.
std::vector<kit::Ctl> componentsForm() {
    return form();
}

// The form comes first because the bind functions fill menus and attach handlers to controls that
// must exist by then. The six bind calls do not depend on each other, as each touches only its own
// group. Call this once per window: a second run would append the menu entries again. The handlers
// keep w as a plain pointer, so the window must outlive any call to them.
void buildComponentsPage(kit::Window* w) {
    buildForm(w);
    bindCapacitance(w);
    bindStored(w);
    bindTurns(w);
    bindRlc(w);
    bindRc(w);
    bindCoil(w);
}

}  // namespace sets::three
