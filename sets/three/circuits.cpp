// The Circuits page of Set Three: current, resistors and capacitors in series and
// parallel, the resistivity of a wire, Ohm's law and power. Each group's controls
// are children of its group box.

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"

namespace sets::three {
namespace {

// One helper serves the whole form: its page() is the parent of the power box and of the hidden
// powertext field, and its box, input, label, solveFor and button helpers make most of the other
// controls.
const FormPage kPage(8);

const QString kSelectMessage = QStringLiteral("You must select an option.");
// Character 13, a carriage return. The longer formula texts use it to start a new line inside a
// single string.
const QString kCR = QString(QChar(13));

// Each of these names is used twice: to create a group box and, through in(), as the parent of its
// controls. Sharing the constant keeps the two in step.
const QString kCurrent = QStringLiteral("GroupBox1");
const QString kCombine = QStringLiteral("GroupBox12");
const QString kWire = QStringLiteral("GroupBox14");
const QString kOhm = QStringLiteral("GroupBox26");
const QString kPower = QStringLiteral("GroupBox16");

// These menus are created with "Select", and the real choices are appended later, so handlers
// count them from row 1 and subtract 1 to index a table. PopupMenu11 is created without this
// helper and counts its choices from row 0.
kit::Ctl menu(const char* name, int x, int y, int w, int h, const QString& box) {
    return kit::popup(QString::fromLatin1(name), x, y, w, h, QStringLiteral("Select"))
        .size(10)
        .in(box);
}

// Only describes the controls and creates no widgets; buildForm hands the list to kit::build. The
// names given here are the keys by which the focus order, the read functions and the handlers find
// their widgets, so a renamed control must be renamed there too.
std::vector<kit::Ctl> form() {
    // Grey background for field302 and power1, which are made as ordinary inputs although
    // Calculate writes to them. They also serve as inputs: the solve-for buttons of their groups
    // read them.
    const QColor plainResult(0xe6, 0xe6, 0xe6);
    return {
        // "Finding Power": its box, solve-for buttons, unit labels and menu first.
        kit::group(kPower, 114, 252, 200, 208, QStringLiteral("Finding Power"))
            .size(12)
            .in(kPage.page()),
        kit::radio(QStringLiteral("RadioButton39"), 131, 279, 40, 21, QStringLiteral("I:"))
            .tip(QStringLiteral("Current in Amps"))
            .size(11)
            .in(kPower),
        kit::radio(QStringLiteral("RadioButton38"), 131, 308, 40, 21, QStringLiteral("V:"))
            .tip(QStringLiteral("Voltage in volts"))
            .size(11)
            .in(kPower),
        kit::radio(QStringLiteral("RadioButton119"), 131, 336, 40, 21, QStringLiteral("R:"))
            .tip(QStringLiteral("Resistance in Ohms"))
            .size(11)
            .in(kPower),
        kit::label(QStringLiteral("StaticText254"), 270, 280, 14, 19, QStringLiteral("A"))
            .size(11)
            .color(Qt::black)
            .in(kPower),
        kit::label(QStringLiteral("StaticText202"), 270, 309, 14, 19, QStringLiteral("V"))
            .size(11)
            .color(Qt::black)
            .in(kPower),
        kit::label(QStringLiteral("StaticText305"), 270, 337, 14, 19, QStringLiteral("Ω"))
            .size(11)
            .color(Qt::black)
            .in(kPower),
        kit::popup(QStringLiteral("PopupMenu11"), 132, 365, 131, 18).size(10).in(kPower),

        // Current
        kPage.box(kCurrent, 114, 52, 199, 192, QStringLiteral("Current")),
        kPage.solveFor("RadioButton1", 131, 82, 44, 18, QStringLiteral("Q:"),
                       QStringLiteral("Charge in Coulombs"), kCurrent),
        kPage.input("current1", 177, 81).in(kCurrent),
        kPage.label("StaticText11", 270, 82, 21, 19, QStringLiteral("C")).in(kCurrent),
        kPage.solveFor("RadioButton2", 131, 118, 42, 19, QStringLiteral("T:"),
                       QStringLiteral("Time in seconds"), kCurrent),
        kPage.input("current2", 177, 116).in(kCurrent),
        kPage.label("StaticText10", 270, 118, 27, 19, QStringLiteral("s")).in(kCurrent),
        kPage
            .label("StaticText25", 148, 173, 21, 19, QStringLiteral("I:"),
                   QStringLiteral("Current in coulombs/second"))
            .in(kCurrent),
        kPage.result("current3", 177, 174).boldFont(false).in(kCurrent),
        kPage.label("StaticText12", 270, 173, 21, 19, QStringLiteral("A")).in(kCurrent),
        kPage.calculate("PushButton1", 178, 210).in(kCurrent),
        kPage.show("formulapush6", 264, 210, 30).in(kCurrent),

        // Resistors and capacitors: six unlabelled values
        kPage.box(kCombine, 323, 52, 200, 192, QStringLiteral("Resistors/Capacitors")),
        kPage.input("r11", 348, 85, 40).in(kCombine),
        kPage.input("r22", 402, 85, 40).in(kCombine),
        kPage.input("r33", 456, 85, 40).in(kCombine),
        kPage.input("r44", 348, 112, 40).in(kCombine),
        kPage.input("r55", 402, 112, 40).in(kCombine),
        kPage.input("r66", 456, 112, 40).in(kCombine),
        menu("PopupMenu1", 349, 143, 148, 20, kCombine),
        kPage.label("StaticText66", 348, 173, 59, 20, QStringLiteral("Result:"), {}, 12)
            .aligned(Qt::AlignRight | Qt::AlignVCenter)
            .in(kCombine),
        kPage.input("rtt", 420, 172).in(kCombine),
        kPage.label("StaticText118", 504, 173, 14, 19, QStringLiteral("Ω")).in(kCombine),
        kPage.calculate("PushButton21", 373, 210).in(kCombine),
        kPage.show("formulapush7", 459, 210, 30).in(kCombine),

        // Resistivity of a wire
        kPage.box(kWire, 533, 52, 200, 192, QStringLiteral("Resistivity of a Wire")),
        kPage.solveFor("RadioButton29", 551, 79, 45, 21, QStringLiteral("L:"),
                       QStringLiteral("Length of wire in meters"), kWire),
        kPage.input("wire1", 603, 81).in(kWire),
        kPage.label("StaticText90", 691, 79, 22, 20, QStringLiteral("m")).in(kWire),
        kPage.solveFor("RadioButton30", 551, 103, 45, 21, QStringLiteral("A:"),
                       QStringLiteral("Cross section area of wire"), kWire),
        kPage.input("wire2", 603, 105).in(kWire),
        kPage.label("StaticText86", 691, 103, 22, 23, QStringLiteral("m²")).in(kWire),
        kPage.solveFor("RadioButton31", 551, 128, 40, 21, QStringLiteral("ρ:"),
                       QStringLiteral("Resistance in Ohms per meter"), kWire),
        kPage.input("wire3", 603, 131).in(kWire),
        kPage.label("StaticText117", 691, 128, 28, 19, QStringLiteral("Ω-m")).in(kWire),
        menu("PopupMenu2", 553, 157, 130, 18, kWire),
        kPage
            .label("StaticText99", 570, 182, 21, 19, QStringLiteral("Rt:"),
                   QStringLiteral("Total Resistance"))
            .in(kWire),
        kPage.result("wire4", 603, 181).boldFont(false).in(kWire),
        kPage.label("StaticText116", 691, 181, 14, 19, QStringLiteral("Ω")).in(kWire),
        kPage.calculate("PushButton36", 601, 210).in(kWire),
        kPage.show("formulapush8", 685, 210, 30).in(kWire),

        // Ohm's law
        kPage.box(kOhm, 743, 52, 200, 192, QStringLiteral("Ohm's Law")),
        kPage.solveFor("RadioButton35", 764, 89, 35, 19, QStringLiteral("R:"),
                       QStringLiteral("Resistance in Ohms"), kOhm),
        kPage.input("field300", 810, 86, 80, 23).in(kOhm),
        kPage.label("StaticText171", 904, 88, 20, 20, QStringLiteral("Ω")).in(kOhm),
        kPage.solveFor("RadioButton36", 764, 118, 35, 19, QStringLiteral("I:"),
                       QStringLiteral("Current in Amps"), kOhm),
        kPage.input("field301", 810, 116).in(kOhm),
        kPage.label("StaticText172", 904, 119, 20, 20, QStringLiteral("A")).in(kOhm),
        kPage
            .label("StaticText67", 779, 173, 20, 19, QStringLiteral("V:"),
                   QStringLiteral("Voltage in volts"))
            .in(kOhm),
        kPage.input("field302", 811, 174, 80, 24).background(plainResult).in(kOhm),
        kPage.label("StaticText173", 904, 175, 20, 19, QStringLiteral("V")).in(kOhm),
        kPage.calculate("PushButton79", 812, 210).in(kOhm),
        kPage.show("formulapush9", 898, 210, 30).in(kOhm),

        // Finding power: the box, its buttons, unit labels and menu are the form's.
        kPage.input("power2", 179, 279).in(kPower),
        kPage.input("power3", 179, 307).in(kPower),
        kPage.input("power4", 179, 335).in(kPower),
        kPage
            .label("StaticText70", 149, 391, 14, 19, QStringLiteral("P:"),
                   QStringLiteral("Power in watts"))
            .in(kPower),
        kPage.input("power1", 179, 391).background(plainResult).in(kPower),
        kPage.label("StaticText69", 270, 393, 14, 19, QStringLiteral("W")).in(kPower),
        kPage.calculate("PushButton77", 180, 424).in(kPower),
        kPage.show("formulapush10", 266, 424, 30).in(kPower),
        // The chosen pair as text; never shown.
        kit::field(QStringLiteral("powertext"), 835, 410, 80, 22).hidden().in(kPage.page()),
    };
}

// The widgets have to exist before the tab order is set, because every name in the list is looked
// up in the built window.
void buildForm(kit::Window* w) {
    kit::build(w->content(), form());

    // Keyboard order: group by group, the fields top to bottom, then the buttons.
    static const char* const focusOrder[] = {
        "current1",
        "current2",
        "current3",
        "RadioButton1",
        "RadioButton2",
        "PushButton1",
        "formulapush6",
        "r11",
        "r22",
        "r33",
        "r44",
        "r55",
        "r66",
        "rtt",
        "PopupMenu1",
        "PushButton21",
        "formulapush7",
        "wire1",
        "wire2",
        "wire3",
        "wire4",
        "RadioButton29",
        "RadioButton30",
        "RadioButton31",
        "PopupMenu2",
        "PushButton36",
        "formulapush8",
        "field300",
        "field301",
        "field302",
        "RadioButton35",
        "RadioButton36",
        "PushButton79",
        "formulapush9",
        "power2",
        "power3",
        "power4",
        "power1",
        "RadioButton39",
        "RadioButton38",
        "RadioButton119",
        "PopupMenu11",
        "PushButton77",
        "formulapush10",
    };
    // setTabOrder works on pairs, so each widget is linked to the one before it: current1 to
    // current2, then current2 to current3, and so on. The first pass has no predecessor and only
    // starts the chain. The pairs must overlap in this way to give one continuous order.
    QWidget* previous = nullptr;
    for (const char* name : focusOrder) {
        QWidget* next = kit::find<QWidget>(w, QLatin1String(name));
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// Used for the numbers inside formula texts only; results written to fields go through put,
// putPlain or putNumeric instead.
QString tenths(double v) {
    return kit::format(v, QStringLiteral("-0.0"));
}

// Writes the value as kit::str gives it, without the second, rounded write that putNumeric makes.
// The power group uses this for its results.
void putPlain(kit::Window* w, const char* field, double v) {
    kit::setText(w, QLatin1String(field), kit::str(v));
}

// The numeric variant: the plain text first, then the text rounded to the chosen
// places (none chosen keeps the plain text).
void putNumeric(kit::Window* w, const char* field, double v) {
    kit::writePlainThenNumeric(w, QLatin1String(field), v);
}

// A Change that runs on every choice of the user, also of the row already shown,
// so that a field emptied by Clear all Fields can be filled again.
void onChoice(kit::Window* w, const char* name, std::function<void()> handler) {
    // QComboBox emits activated only for a choice by the user, so setCurrentIndex in code does not
    // run the handler. Passing w as the context object ends the connection when the window is
    // destroyed. The row argument is dropped, and handlers ask the menu for its current row.
    QObject::connect(kit::find<QComboBox>(w, QLatin1String(name)), &QComboBox::activated, w,
                     [handler = std::move(handler)](int) { handler(); });
}

// ---- Current: I = Q / T ----

struct Current {
    // Charge in coulombs, time in seconds and current in amps.
    double q, t, i;
};

// Takes a fresh snapshot of the three fields on each click. The values fill the struct by
// position, so this order must match the order of its members.
Current readCurrent(kit::Window* w) {
    return {num(w, "current1"), num(w, "current2"), num(w, "current3")};
}

// Each button computes its quantity from the other two fields. With Q = 10 and T = 4, Calculate
// gives I = 2.5; from I = 2.5 the solve-for buttons give Q = 2.5 * 4 = 10 and T = 10 / 2.5 = 4.
// These are floating-point divisions, so a zero divisor yields infinity or NaN, not an exception.
void bindCurrent(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton1"), [w] {
        const Current v = readCurrent(w);
        put(w, "current1", v.i * v.t);
    });
    kit::onSolve(w, QStringLiteral("RadioButton2"), [w] {
        const Current v = readCurrent(w);
        put(w, "current2", v.q / v.i);
    });
    kit::onAction(w, QStringLiteral("PushButton1"), [w] {
        const Current v = readCurrent(w);
        put(w, "current3", v.q / v.t);
    });
    // The current is computed again from Q and T instead of being taken from current3, so the
    // formula agrees with its two inputs even if Calculate has not been pressed since they
    // changed.
    kit::onAction(w, QStringLiteral("formulapush6"), [w] {
        const Current v = readCurrent(w);
        // The sign of a number stands where the value puts it.
        const QString mask = QStringLiteral("#.##");
        showFormula(w,
                    kit::format(v.q / v.t, mask) + QStringLiteral(" A = (") +
                        kit::format(v.q, mask) + QStringLiteral(" C)/(") + kit::format(v.t, mask) +
                        QStringLiteral(" s)"),
                    QStringLiteral("componentcurrent"), QStringLiteral("Current"),
                    QStringLiteral("This simple equation shows current is the amount of charge "
                                   "per second"),
                    6);
    });
}

// ---- Resistors and capacitors in series and parallel ----

using Values = std::array<double, 6>;

// Index 0 to 5 follows the fields as laid out on the form, two rows of three. The formula text
// relies on this when it breaks its line after index 2.
Values readValues(kit::Window* w) {
    return {num(w, "r11"), num(w, "r22"), num(w, "r33"),
            num(w, "r44"), num(w, "r55"), num(w, "r66")};
}

// Resistors in series (row 1) and capacitors in parallel (row 4) add directly; rows 2 and 3 add as
// reciprocals. For 2, 3 and 6 with the other fields at zero, the sum is 11, while the reciprocals
// 1/2 + 1/3 + 1/6 make 1 and so give a result of 1. Both totals are gathered in one pass and the
// row picks between them.
double combined(const Values& x, int row) {
    double sum = 0;
    double reciprocals = 0;
    for (double v : x) {
        sum += v;
        // Empty and zero fields (and values too small to matter) drop out.
        const double t = std::pow(v, -1);
        // std::pow(0, -1) is positive infinity, which fails the test and counts as 0. Without the
        // test a single unused field would make the total infinite and the parallel result 0.
        reciprocals += t < 1e15 ? t : 0.0;
    }
    if (row == 1 || row == 4)
        return sum;
    // If no field contributed, the total is still 0 and its inverse is infinity.
    return std::pow(reciprocals, -1);
}

// Fills the menu and connects the two buttons of the group. The row numbers tested in combined and
// the order of the looks table both depend on the order in which the items are added here.
void bindCombine(kit::Window* w) {
    kit::find<QComboBox>(w, QStringLiteral("PopupMenu1"))
        ->addItems({QStringLiteral("Resistors in Series (Ω)"),
                    QStringLiteral("Resistors in Parallel (Ω)"),
                    QStringLiteral("Capacitors in Series (F)"),
                    QStringLiteral("Capacitors in Parallel (F)")});
    kit::onAction(w, QStringLiteral("PushButton21"), [w] {
        const Values x = readValues(w);
        const int row = kit::find<QComboBox>(w, QStringLiteral("PopupMenu1"))->currentIndex();
        // Without a valid choice the message appears and this 0 is still written to rtt. The
        // formula button differs: it returns after its message.
        double result = 0;
        if (row >= 1 && row <= 4)
            result = combined(x, row);
        else
            kit::message(kSelectMessage, w);
        put(w, "rtt", result);
    });
    // The total is read from rtt and not computed again, so the text shows whatever that field
    // holds, next to the six current inputs.
    kit::onAction(w, QStringLiteral("formulapush7"), [w] {
        const Values x = readValues(w);
        const double r = num(w, "rtt");
        // Set before the menu is checked, so the property changes even when only the message is
        // shown. This handler and the power one set it themselves and pass -1 as the last argument
        // of showFormula, where the other groups pass 6, 8 or 9.
        w->setProperty("abcdefg", 7);
        const int row = kit::find<QComboBox>(w, QStringLiteral("PopupMenu1"))->currentIndex();
        if (row < 1 || row > 4) {
            kit::message(kSelectMessage, w);
            return;
        }
        // The texts and the unit that differ between the four menu choices; everything else in the
        // formula window is put together the same way for all of them.
        struct Look {
            const char* picture;
            const char* name;
            const char* description;
            const char* unit;  // after each number, before " +"
        };
        // The entries must stay in menu order, since they are picked by row. The units contain
        // characters outside Latin-1, such as Ω, and are therefore decoded as UTF-8 below.
        static const Look looks[] = {
            {"electricityresistanceseries", "Resistance in series",
             "Resistors in series add, as shown by this simple equation.", " Ω"},
            {"electricityresistancepar", "Resistance in parallel",
             "Resistors in parallel add inversely, as shown by this equation.", "-¹ Ω"},
            {"electricityseriescaps", "Capacitors in series",
             "Capacitors in series is the same mathematically as resistor in parallel, they add "
             "inversely. ",
             "-¹ F"},
            {"electricityparcaps", "Capacitors in parallel",
             "Capacitors in parallel add, as shown by this simple equation.", " F"},
        };
        // The check above has limited row to 1 to 4, so the index stays within 0 to 3.
        const Look& look = looks[row - 1];
        const QString unit = QString::fromUtf8(look.unit);
        const QString joint = unit + QStringLiteral(" + ");
        QString numerical = tenths(r) + unit + QStringLiteral(" +  =");
        // The first five values are followed by the unit and a plus sign, the last by the unit
        // alone. The line break comes after the third value, behind its plus sign, so the second
        // line opens with r44.
        for (int i = 0; i < 6; ++i) {
            numerical += tenths(x[i]) + (i < 5 ? joint : unit);
            if (i == 2)
                numerical += kCR;
        }
        showFormula(w, numerical, QString::fromLatin1(look.picture), QString::fromUtf8(look.name),
                    QString::fromUtf8(look.description), -1);
    });
}

// ---- Resistivity of a wire: Rt = ρ L / A ----

struct Wire {
    // Length in meters, cross section in square meters, resistivity in ohm-meters and total
    // resistance in ohms.
    double l, a, rho, rt;
};

// Filled by position, wire1 to wire4, in the order of the struct's members.
Wire readWire(kit::Window* w) {
    return {num(w, "wire1"), num(w, "wire2"), num(w, "wire3"), num(w, "wire4")};
}

// Calculate and the three solve-for buttons are rearrangements of one equation. With ρ = 2, L = 6
// and A = 3, Rt is 2 * 6 / 3 = 4; going back, L = 4 / 2 * 3 = 6, A = 2 * 6 / 4 = 3 and ρ = 4 / 6 *
// 3 = 2. They read only the fields, so a resistivity typed by hand counts just as much as one
// filled in from the menu.
void bindWire(kit::Window* w) {
    // The resistivity is kept as text because it is copied straight into the field, which
    // preserves its written form, such as 1.7e-8.
    struct Material {
        const char* name;
        const char* resistivity;
    };
    // Static storage matters here: the menu handler uses the table long after bindWire has
    // returned, and its lambda captures only the window. The order of the entries is the order of
    // the menu rows.
    static const Material materials[] = {
        {"Aluminum", "2.8e-8"}, {"Amber", "5e14"},    {"Carbon", "3500e-8"},   {"Copper", "1.7e-8"},
        {"Germanium", "0.45"},  {"Glass", "1e12"},    {"Hard Rubber", "1e15"}, {"Iron", "10e-8"},
        {"Lead", "22e-8"},      {"Mercury", "96e-8"}, {"Nichrome", "100e-8"},  {"Silicon", "640"},
        {"Silver", "1.6e-8"},   {"Sulfer", "1e15"},   {"Tungsten", "5.53e-8"}, {"Wood", "1e13"},
    };
    auto* menu = kit::find<QComboBox>(w, QStringLiteral("PopupMenu2"));
    for (const Material& m : materials)
        menu->addItem(QString::fromLatin1(m.name));
    onChoice(w, "PopupMenu2", [w] {
        const int row = kit::find<QComboBox>(w, QStringLiteral("PopupMenu2"))->currentIndex();
        // Row 0 leaves wire3 as it is. Copper is row 4, so it takes materials[3] and writes
        // 1.7e-8. The limit of 16 is the number of table entries and has to change along with the
        // table.
        if (row >= 1 && row <= 16)
            kit::setText(w, QStringLiteral("wire3"),
                         QString::fromLatin1(materials[row - 1].resistivity));
    });

    kit::onSolve(w, QStringLiteral("RadioButton29"), [w] {
        const Wire v = readWire(w);
        put(w, "wire1", (v.rt / v.rho) * v.a);
    });
    kit::onSolve(w, QStringLiteral("RadioButton30"), [w] {
        const Wire v = readWire(w);
        put(w, "wire2", (v.rho * v.l) / v.rt);
    });
    kit::onSolve(w, QStringLiteral("RadioButton31"), [w] {
        const Wire v = readWire(w);
        put(w, "wire3", (v.rt / v.l) * v.a);
    });
    kit::onAction(w, QStringLiteral("PushButton36"), [w] {
        const Wire v = readWire(w);
        put(w, "wire4", (v.rho * v.l) / v.a);
    });
    // Rt is computed from the three inputs here, so wire4 does not need to be up to date.
    kit::onAction(w, QStringLiteral("formulapush8"), [w] {
        const Wire v = readWire(w);
        showFormula(w,
                    tenths((v.rho * v.l) / v.a) + QStringLiteral(" Ω  = (") + tenths(v.rho) +
                        QStringLiteral(" Ω-m)( ") + tenths(v.l) + QStringLiteral(" m)/ (") +
                        tenths(v.a) + QStringLiteral(" m²)"),
                    QStringLiteral("electricitywireresistance"),
                    QStringLiteral("Resistivity of a Wire"),
                    QStringLiteral("This simple equation details the total resistance of a wire "
                                   "when the length, area of the wire and the resistance constant "
                                   "of the wire is known."),
                    8);
    });
}

// ---- Ohm's law: V = I R ----

struct Ohm {
    // Resistance in ohms, current in amps and voltage in volts, in the order of field300 to
    // field302.
    double r, i, v;
};

Ohm readOhm(kit::Window* w) {
    return {num(w, "field300"), num(w, "field301"), num(w, "field302")};
}

// With V = 12 and I = 3 the first button gives R = 4, with R = 4 the second gives I = 3, and
// Calculate turns 3 * 4 back into 12. Unlike the current and wire groups, results go through
// putNumeric, so they follow the chosen number of places.
void bindOhm(kit::Window* w) {
    kit::onSolve(w, QStringLiteral("RadioButton35"), [w] {
        const Ohm o = readOhm(w);
        putNumeric(w, "field300", o.v / o.i);
    });
    kit::onSolve(w, QStringLiteral("RadioButton36"), [w] {
        const Ohm o = readOhm(w);
        putNumeric(w, "field301", o.v / o.r);
    });
    kit::onAction(w, QStringLiteral("PushButton79"), [w] {
        const Ohm o = readOhm(w);
        putNumeric(w, "field302", o.i * o.r);
    });
    kit::onAction(w, QStringLiteral("formulapush9"), [w] {
        const Ohm o = readOhm(w);
        const QString r = tenths(o.r);
        const QString i = tenths(o.i);
        const QString v = tenths(o.v);
        showFormula(w,
                    v + QStringLiteral(" V = (") + r + QStringLiteral("  Ω) (") + i +
                        QStringLiteral(" A)") + kCR + r + QStringLiteral("  Ω = (") + v +
                        QStringLiteral(" V) / (") + i + QStringLiteral(" A)") + kCR + i +
                        QStringLiteral(" A = (") + v + QStringLiteral(" V) / (") + r +
                        QStringLiteral("  Ω)"),
                    QStringLiteral("ohmslaw1"), QStringLiteral("Ohm's Law'"),
                    QStringLiteral("This famous equation expresses the relationship between "
                                   "resistance, current and voltage."),
                    9);
    });
}

// ---- Finding power from a pair of current, voltage and resistance ----

enum Pair { CurrentVoltage = 0, VoltageResistance = 1, CurrentResistance = 2 };

// Power in watts, current, voltage and resistance, then the menu row; pair is -1 while nothing is
// chosen.
struct Power {
    double p, i, v, r;
    int pair;
};

// The fields are numbered in the order P, I, V, R, which is also the member order that this
// positional fill depends on.
Power readPower(kit::Window* w) {
    return {num(w, "power1"), num(w, "power2"), num(w, "power3"), num(w, "power4"),
            kit::find<QComboBox>(w, QStringLiteral("PopupMenu11"))->currentIndex()};
}

// Only tests whether the record is empty. Its number is never read back, since the pair itself
// comes from the menu, which can still show a row after the record has been emptied.
bool pairRecorded(kit::Window* w) {
    return !kit::text(w, QStringLiteral("powertext")).isEmpty();
}

void enable(kit::Window* w, std::initializer_list<const char*> names, bool on) {
    for (const char* name : names)
        kit::find<QWidget>(w, QLatin1String(name))->setEnabled(on);
}

// A solve-for button of the group: nothing before a pair is chosen (or after
// Clear all Fields emptied the record of it), nothing in the pair that leaves its
// quantity out.
template <class Solve>
void solvePower(kit::Window* w, const char* field, Solve solve) {
    // The values are read before the check, but nothing is written until a pair is on record.
    const Power v = readPower(w);
    if (!pairRecorded(w)) {
        kit::message(kSelectMessage, w);
        return;
    }
    // The solve function returns nullopt when the chosen pair does not involve the quantity, and
    // the field then keeps its text.
    if (const std::optional<double> value = solve(v))
        putPlain(w, field, *value);
}

// The equations of the three pairs agree with each other. For I = 2, V = 6 and R = 3, Calculate
// gives P = 2 * 6, 6² / 3 or 2² * 3, which is 12 each time. The user's choice in the menu decides
// which equations apply and which inputs are enabled.
void bindPower(kit::Window* w) {
    auto* menu = kit::find<QComboBox>(w, QStringLiteral("PopupMenu11"));
    menu->addItems({QStringLiteral("Via Current and Voltage"),
                    QStringLiteral("Via Voltage and Resistance"),
                    QStringLiteral("Via Current and Resistance")});
    menu->setCurrentIndex(-1);  // no pair until the user chooses one
    onChoice(w, "PopupMenu11", [w] {
        const int pair = kit::find<QComboBox>(w, QStringLiteral("PopupMenu11"))->currentIndex();
        // This makes the record non-empty, which unlocks the solve-for buttons and the formula
        // button.
        kit::setText(w, QStringLiteral("powertext"), QString::number(pair));
        switch (pair) {
            case CurrentVoltage:
                // Only this pair empties the field it disables. The other two leave the old text
                // in place, which does no harm to the results because none of their equations use
                // that quantity.
                kit::setText(w, QStringLiteral("power4"), QString());
                enable(w, {"power4", "RadioButton119"}, false);
                // Each case enables every input its pair needs and not just the one that was last
                // disabled, so the user can switch between pairs in any order.
                enable(w, {"power1", "power2", "RadioButton39", "power3", "RadioButton38"}, true);
                break;
            case VoltageResistance:
                enable(w, {"power2", "RadioButton39"}, false);
                enable(w, {"power3", "RadioButton38", "power4", "RadioButton119"}, true);
                break;
            case CurrentResistance:
                enable(w, {"power3", "RadioButton38"}, false);
                enable(w, {"power4", "RadioButton119", "power2", "RadioButton39"}, true);
                break;
            default:
                break;
        }
    });

    // V comes from P = I V as P / I, or from P = V² / R as the square root of P R. For P = 12,
    // that is 12 / 2 = 6 with I = 2, and √(12 * 3) = 6 with R = 3. The root gives the non-negative
    // solution, and a negative product gives NaN.
    kit::onSolve(w, QStringLiteral("RadioButton38"), [w] {
        solvePower(w, "power3", [](const Power& v) -> std::optional<double> {
            if (v.pair == CurrentVoltage)
                return v.p / v.i;
            if (v.pair == VoltageResistance)
                return std::sqrt(v.p * v.r);
            return std::nullopt;
        });
    });
    kit::onSolve(w, QStringLiteral("RadioButton39"), [w] {
        solvePower(w, "power2", [](const Power& v) -> std::optional<double> {
            if (v.pair == CurrentVoltage)
                return v.p / v.v;
            if (v.pair == CurrentResistance)
                return std::sqrt(v.p / v.r);
            return std::nullopt;
        });
    });
    // R is V² / P or P / I²: 36 / 12 and 12 / 4 both give 3. The current and voltage pair has no
    // case here, matching the disabled button.
    kit::onSolve(w, QStringLiteral("RadioButton119"), [w] {
        solvePower(w, "power4", [](const Power& v) -> std::optional<double> {
            if (v.pair == VoltageResistance)
                return (v.v * v.v) / v.p;
            if (v.pair == CurrentResistance)
                return v.p / (v.i * v.i);
            return std::nullopt;
        });
    });
    // Calculate looks only at the menu row and not at the record in powertext, so it keeps working
    // on the row shown after that record has been emptied. A row of -1 ends in the message.
    kit::onAction(w, QStringLiteral("PushButton77"), [w] {
        const Power v = readPower(w);
        switch (v.pair) {
            case CurrentVoltage:
                putPlain(w, "power1", v.i * v.v);
                break;
            case VoltageResistance:
                putPlain(w, "power1", (v.v * v.v) / v.r);
                break;
            case CurrentResistance:
                putPlain(w, "power1", (v.i * v.i) * v.r);
                break;
            default:
                kit::message(QStringLiteral("You must select an option"), w);
                break;
        }
    });
    kit::onAction(w, QStringLiteral("formulapush10"), [w] {
        const Power v = readPower(w);
        w->setProperty("abcdefg", 10);
        // Both conditions are needed: the record can be empty while the menu still shows a row,
        // and the range check guarantees one of the three known pairs for the switch below.
        if (!pairRecorded(w) || v.pair < CurrentVoltage || v.pair > CurrentResistance) {
            kit::message(kSelectMessage, w);
            return;
        }
        // P is read from its field, not computed again. The text ends with an opening parenthesis
        // that each case closes after its first value.
        const QString head = tenths(v.p) + QStringLiteral(" W") + QStringLiteral(" = (");
        QString numerical;
        QString picture;
        QString description;
        switch (v.pair) {
            case CurrentVoltage:
                numerical = head + tenths(v.i) + QStringLiteral(" A)(") + tenths(v.v) +
                            QStringLiteral(" V)");
                picture = QStringLiteral("power11");
                description =
                    QStringLiteral("Used to find the power when current and voltage are known.");
                break;
            case VoltageResistance:
                numerical = head + tenths(v.v) + QStringLiteral(" V)² /(") + tenths(v.r) +
                            QStringLiteral(" Ω)");
                picture = QStringLiteral("power21");
                description =
                    QStringLiteral("Used to find the power when voltage and resistance are known.");
                break;
            // Only CurrentResistance can arrive here, because the check above has already turned
            // away every other value.
            default:
                numerical = head + tenths(v.i) + QStringLiteral(" A)² * (") + tenths(v.r) +
                            QStringLiteral(" Ω)");
                picture = QStringLiteral("power31");
                description =
                    QStringLiteral("Used to find the power when current and resistance are known");
                break;
        }
        showFormula(w, numerical, picture, QStringLiteral("Finding Power"), description, -1);
    });
}

}  // namespace

// Gives callers the same description that buildForm uses, without creating a window or connecting
// any handlers.
std::vector<kit::Ctl> circuitsForm() {
    return form();
}

// The form must be built first, because each bind function looks up its widgets by name to connect
// them or fill their menus. The bind calls do not depend on one another, as each works on its own
// group. From then on a click reads the fields afresh, computes and writes back, so the working
// values live in the widgets themselves.
void buildCircuitsPage(kit::Window* w) {
    buildForm(w);
    bindCurrent(w);
    bindCombine(w);
    bindWire(w);
    bindOhm(w);
    bindPower(w);
}

}  // namespace sets::three
