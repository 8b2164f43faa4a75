/*
 * Describes two sets of controls in one list and hands it to kit::build in a single call: the
 * Finding Power group on one page, and six formula group boxes with some of their fields on the
 * other. Parentage goes by name: a control gives its group or page in in(), and a group stands in
 * the list before the controls that name it. Nothing is stored or bound here, so a control's name
 * is what ties it to code that looks it up later. bohrradius3 and the interatomic fields, for
 * example, are also named in the set's list of fields to empty.
 */
#include "sets/three/extras.h"

#include <QColor>

#include "kit/forms.h"
#include "kit/window.h"

namespace sets::three {

// Positions share one frame, also for controls inside a group: the power box starts at x 114 and
// is 200 wide, while its unit labels stand at x 270, outside the box if counted from its own edge.
// To move a group, shift its controls by the same amount.
void buildFormExtras(kit::Window* w) {
    // The page value, 8 here and 9 for Atomic, decides which page the controls land on.
    const QString circuits = kit::page(QStringLiteral("PagePanel1"), 8);
    const QString atomic = kit::page(QStringLiteral("PagePanel1"), 9);
    // These two boxes have controls placed in them below, so each name is used both to create the
    // box and as a parent. One constant keeps the two uses equal.
    const QString power = QStringLiteral("GroupBox16");
    const QString bohr = QStringLiteral("GroupBox25");
    // White goes to the three Bragg inputs; the result field interatomic4 is a light grey and the
    // constant bohrradius3 a darker one, so the shade tells the kinds of field apart.
    const QColor white(0xff, 0xff, 0xff);
    kit::build(
        w->content(),
        {
            // Circuits: "Finding Power"; its fields, buttons and the menu's rows
            // come with the page.
            kit::group(power, 114, 252, 200, 208, QStringLiteral("Finding Power"))
                .size(12)
                .in(circuits),
            kit::radio(QStringLiteral("RadioButton39"), 131, 279, 40, 21, QStringLiteral("I:"))
                .tip(QStringLiteral("Current in Amps"))
                .size(11)
                .in(power),
            kit::radio(QStringLiteral("RadioButton38"), 131, 308, 40, 21, QStringLiteral("V:"))
                .tip(QStringLiteral("Voltage in volts"))
                .size(11)
                .in(power),
            kit::radio(QStringLiteral("RadioButton119"), 131, 336, 40, 21, QStringLiteral("R:"))
                .tip(QStringLiteral("Resistance in Ohms"))
                .size(11)
                .in(power),
            kit::label(QStringLiteral("StaticText254"), 270, 280, 14, 19, QStringLiteral("A"))
                .size(11)
                .color(Qt::black)
                .in(power),
            kit::label(QStringLiteral("StaticText202"), 270, 309, 14, 19, QStringLiteral("V"))
                .size(11)
                .color(Qt::black)
                .in(power),
            kit::label(QStringLiteral("StaticText305"), 270, 337, 14, 19, QStringLiteral("Ω"))
                .size(11)
                .color(Qt::black)
                .in(power),
            kit::popup(QStringLiteral("PopupMenu11"), 132, 365, 131, 18).size(10).in(power),

            // Atomic: the six group boxes, the constant of the Bohr radius and the
            // fields of Bragg's law (on the page itself, not in their group box).
            kit::group(QStringLiteral("GroupBox7"), 112, 52, 200, 190,
                       QStringLiteral("Nuclear Radius"))
                .size(12)
                .in(atomic),
            kit::group(QStringLiteral("GroupBox27"), 322, 52, 200, 190,
                       QStringLiteral("Radioactive Decay"))
                .size(12)
                .in(atomic),
            kit::group(bohr, 532, 52, 200, 190, QStringLiteral("Bohr Orbital Radius"))
                .size(12)
                .in(atomic),
            kit::group(QStringLiteral("GroupBox8"), 743, 52, 200, 190,
                       QStringLiteral("Bohr Orbital Velocity"))
                .size(12)
                .in(atomic),
            kit::group(QStringLiteral("GroupBox29"), 113, 257, 200, 190,
                       QStringLiteral("Bohr Orbital Energy"))
                .size(12)
                .in(atomic),
            kit::group(QStringLiteral("GroupBox31"), 322, 257, 200, 190,
                       QStringLiteral("Bragg's Law"))
                .size(12)
                .in(atomic),
            kit::field(QStringLiteral("bohrradius3"), 597, 143, 80, 22,
                       QStringLiteral("1.6022e-19"))
                .size(12)
                .color(Qt::black)
                .background(QColor(0xcc, 0xcc, 0xcc))
                .in(bohr),
            kit::field(QStringLiteral("interatomic1"), 387, 286, 80, 22)
                .size(12)
                .color(Qt::black)
                .background(white)
                .in(atomic),
            kit::field(QStringLiteral("interatomic2"), 387, 317, 80, 22)
                .size(12)
                .color(Qt::black)
                .background(white)
                .in(atomic),
            kit::field(QStringLiteral("interatomic3"), 387, 348, 80, 22)
                .size(12)
                .color(Qt::black)
                .background(white)
                .in(atomic),
            kit::field(QStringLiteral("interatomic4"), 387, 379, 80, 22)
                .size(12)
                .color(Qt::black)
                .background(QColor(0xe5, 0xe5, 0xe5))
                .tip(QStringLiteral("This is the formula's result field"))
                .in(atomic),
        });
}

}  // namespace sets::three
