/*
 * Lays out the calculator form from a table of rows and runs the calculation behind it. The
 * constructor builds a field, a caption and a unit label for each table row, then looks those
 * controls up by name to set the tab order and the handlers, so building has to come first. The
 * button and the check box share one handler, which reads the three inputs as text, passes the
 * numbers to the model and writes the seven results back by control name. The window stores no
 * numbers itself; the fields hold them.
 */
#include "tools/atwood/atwoodwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "kit/defaultbutton.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/atwood/atwoodmodel.h"
#include "tools/calculator/fieldmenu.h"

KIT_REGISTER_WINDOW("atwoodcalc", tools::AtwoodWindow)

namespace tools {

namespace {

// One line of the form: a field with its caption to the left and its unit to the right. The names
// are the keys by which the controls are found later, so renaming a field here also means changing
// the tab order and atwood().
struct Row {
    const char* field;
    int top;
    // True for a computed value, which gets a grey background instead of white.
    bool result;
    const char* captionName;
    const char* caption;
    const char* help;
    const char* unitName;
    // Kept apart from top because some unit labels sit a pixel or two lower than their field: zeit
    // is at 263 and its unit at 265.
    int unitTop;
    const char* unit;
};

// Top to bottom, the order the edit menu knows them in.
const Row kRows[] = {
    {"m1", 23, false, "StaticText1", "Mass 1:", "Mass of object 1", "StaticText7", 23, "Kg"},
    {"m2", 56, false, "StaticText2", "Mass 2:", "Mass of object 2", "StaticText8", 56, "Kg"},
    {"changeiny", 89, false, "StaticText3", "∆Y:", "Distance the falling weight travels",
     "StaticText9", 89, "m"},
    {"ten1", 134, true, "StaticText13", "T1:", "Tension of the string of mass 1", "StaticText15",
     135, "N"},
    {"ten2", 166, true, "StaticText14", "T2:", "Tension of the string of mass 2", "StaticText16",
     167, "N"},
    {"net", 197, true, "StaticText19", "Fnet:", "Netforce of system", "StaticText20", 198, "N"},
    {"accel", 231, true, "StaticText4", "Accel.:", "Acceleration of system", "StaticText10", 232,
     "m/s²"},
    {"zeit", 263, true, "StaticText5", "∆T:", "Time to travel ∆Y", "StaticText12", 265, "s"},
    {"avg", 296, true, "StaticText6", "Va:", "Average Velocity", "StaticText18", 298, "m/s"},
    {"vf", 329, true, "StaticText17", "Vf:", "Final Velocity", "StaticText11", 329, "m/s"},
};

// Decodes as UTF-8 because the captions and units hold characters outside ASCII, such as ∆ and ².
QString u(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

AtwoodWindow::AtwoodWindow() : kit::Window(QStringLiteral("atwoodcalc")) {
    setWindowTitle(QStringLiteral("Atwood Calculator"));
    setFormSize(222, 442, true);
    setMinimumSize(64, 64);

    const int right = Qt::AlignRight | Qt::AlignVCenter;
    // The caption is placed one pixel below the field's top, so m1 has its field at 23 and its
    // caption at 24.
    for (const Row& r : kRows) {
        const QColor back = r.result ? QColor(0xe6, 0xe6, 0xe6) : QColor(0xff, 0xff, 0xff);
        kit::build(content(),
                   {
                       kit::field(u(r.field), 78, r.top, 80, 22).size(11).background(back),
                       kit::label(u(r.captionName), 16, r.top + 1, 50, 20, u(r.caption))
                           .size(11)
                           .aligned(right)
                           .tip(u(r.help)),
                       kit::label(u(r.unitName), 164, r.unitTop, 50, 20, u(r.unit)).size(11),
                   });
    }
    kit::build(content(), {
                              kit::check("sci", 51, 364, 131, 20, "Scientific Notation").size(12),
                              kit::button("PushButton1", 69, 399, 95, 20, "Calculate").size(11),
                          });

    // Tab order: the inputs, the button, then the results and the check box.
    const char* order[] = {"m1",  "m2",   "changeiny", "PushButton1", "accel", "zeit",
                           "avg", "ten1", "ten2",      "sci",         "vf",    "net"};
    // Links each control to the one before it, hence the start at 1: twelve names give eleven
    // links.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(kit::find<QWidget>(this, u(order[i - 1])),
                    kit::find<QWidget>(this, u(order[i])));

    kit::onAction(this, "PushButton1", [this] { atwood(); });
    kit::onAction(this, "sci", [this] { atwood(); });

    // Taken from kRows, so a row added to the table is covered by the edit menu as well.
    QStringList covered;
    for (const Row& r : kRows)
        covered << u(r.field);
    menu_ = new FieldEditMenu(this, covered);

    // Return and Enter press "Calculate", unless the focused control uses the key.
    kit::setDefaultButton(this, QStringLiteral("PushButton1"));

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

void AtwoodWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// With masses 3 and 2 and a distance of 0.98, both tensions are 23.52, the net force 9.8 and the
// acceleration 1.96; the time is then 1, the final velocity 1.96 and the average 0.98.
void AtwoodWindow::atwood() {
    const atwood::Results r =
        atwood::compute(kit::val(kit::text(this, "m1")), kit::val(kit::text(this, "m2")),
                        kit::val(kit::text(this, "changeiny")));
    // Toggling the box computes afresh instead of reformatting the shown results, so inputs edited
    // since the last calculation are taken up too.
    const bool sci = kit::find<QCheckBox>(this, "sci")->isChecked();
    auto write = [this, sci](const char* field, double v) {
        kit::setText(this, u(field), atwood::resultText(v, sci));
    };
    write("ten1", r.tension1);
    write("ten2", r.tension2);
    write("net", r.net);
    write("accel", r.accel);
    write("zeit", r.time);
    write("vf", r.finalVelocity);
    write("avg", r.averageVelocity);
}

}  // namespace tools
