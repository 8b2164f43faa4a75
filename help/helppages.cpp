/*
 * Produces, for a page number, the list of controls that make up that help page. pageForm() turns
 * away numbers out of range, puts the header first and then hands over to one of three fillers:
 * addSample() for page 1, addGeneral() for the others up to 8, addFeatures() from 9 on. The
 * fillers append to the same vector through small helpers that fix font size, colour and parent
 * page. The tables of topics and header names are indexed by the same page number, so a page's
 * table rows, its case label and the number given to its helpers must change together.
 */
#include "help/helppages.h"

#include <QColor>

#include "sets/formpage.h"

namespace help {
namespace {

const QColor kInk(0x00, 0x00, 0x00);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kBar(0xb3, 0xb3, 0xb3);
const QColor kCallout(0xff, 0x80, 0x00);
// Already an int, so it has the same type as the right-aligned value it alternates with in
// calloutLabel().
const int kTop = int(Qt::AlignLeft | Qt::AlignTop);

// The row number is the page number used by pageForm(), topic() and the case labels, so inserting
// a row means renumbering the later ones and moving kHeader's rows too. Too many rows fail to
// compile, but too few are accepted and leave empty strings at the end. The two strings of a row
// are alike except for the FAQ and the two circuit pages.
const Topic kTopicTable[kTopics] = {
    {QStringLiteral("Introduction"), QStringLiteral("Introduction")},
    {QStringLiteral("General Formula Use"), QStringLiteral("General Formula Use")},
    {QStringLiteral("General Formula Use, continued"),
     QStringLiteral("General Formula Use, continued")},
    {QStringLiteral("The International System of Units"),
     QStringLiteral("The International System of Units")},
    {QStringLiteral("FAQ"), QStringLiteral("Frequently Asked Questions")},
    {QStringLiteral("Motion Analysis"), QStringLiteral("Motion Analysis")},
    {QStringLiteral("Free Body Diagram Simulator"), QStringLiteral("Free Body Diagram Simulator")},
    {QStringLiteral("Ballistra"), QStringLiteral("Ballistra")},
    {QStringLiteral("Oscillations"), QStringLiteral("Oscillations")},
    {QStringLiteral("Circuit Analysis, part one"), QStringLiteral("Circuit Analysis (Part One)")},
    {QStringLiteral("Circuit Analysis, part two"), QStringLiteral("Circuit Analysis (Part Two)")},
    {QStringLiteral("Elemira"), QStringLiteral("Elemira")},
    {QStringLiteral("DodorArev"), QStringLiteral("DodorArev")},
    {QStringLiteral("Unit Converter"), QStringLiteral("Unit Converter")},
    {QStringLiteral("Orbits"), QStringLiteral("Orbits")},
    {QStringLiteral("Tachora"), QStringLiteral("Tachora")},
    {QStringLiteral("Lab Report"), QStringLiteral("Lab Report")},
    {QStringLiteral("Vectors"), QStringLiteral("Vectors")},
};

// The header bar's rectangle and title of each page.
const char* const kHeader[kTopics][2] = {
    {"Rectangle13", "StaticText18"}, {"Rectangle11", "StaticText1"},
    {"Rectangle28", "StaticText59"}, {"Rectangle12", "StaticText14"},
    {"Rectangle15", "StaticText21"}, {"Rectangle16", "StaticText22"},
    {"Rectangle17", "StaticText23"}, {"Rectangle18", "StaticText24"},
    {"Rectangle19", "StaticText25"}, {"Rectangle20", "StaticText26"},
    {"Rectangle21", "StaticText27"}, {"Rectangle22", "StaticText28"},
    {"Rectangle23", "StaticText29"}, {"Rectangle24", "StaticText30"},
    {"Rectangle14", "StaticText55"}, {"Rectangle27", "StaticText57"},
    {"Rectangle25", "StaticText31"}, {"Rectangle26", "StaticText50"},
};

// The helpers use this name as the parent that puts a control on its page. The range is not
// checked here; pageForm() has done that before any filler runs.
QString pageName(int value) {
    return kit::page(QStringLiteral("PagePanel1"), value);
}

// A body text: black, left and top aligned, 12 points unless told.
kit::Ctl body(int value, const char* name, int x, int y, int w, int h, const QString& text,
              int points = 12) {
    // The text is a QString because some bodies hold characters such as "₁", "−" or "º". The name
    // goes through fromLatin1() and has to stay plain ASCII.
    return kit::label(QString::fromLatin1(name), x, y, w, h, text)
        .size(points)
        .color(kInk)
        .aligned(kTop)
        .in(pageName(value));
}

kit::Ctl featureButton(int value, const char* name) {
    // One place for all pages, ending at x 830 and y 419. The caption is shared too, so only the
    // name tells one page's button from another's.
    return kit::button(QString::fromLatin1(name), 630, 399, 200, 20,
                       QStringLiteral("Open this Feature for me"))
        .size(12)
        .in(pageName(value));
}

kit::Ctl pageButton(int value, const char* name, int x, int y, int w, int h, const QString& text) {
    // Place and caption come from the caller, who has to keep the button clear of the page's text;
    // several of these buttons lie inside the body's box.
    return kit::button(QString::fromLatin1(name), x, y, w, h, text).size(12).in(pageName(value));
}

// Callout parts: orange leader lines, dots and their labels.
kit::Ctl leader(const char* name, int x, int y, int w, int h, const QString& parent) {
    // A line is a thin filled rectangle: a height of 2 gives a horizontal one, a width of 2 an
    // upright one.
    return kit::ctl(kit::Kind::Rect, QString::fromLatin1(name), x, y, w, h)
        .color(kCallout)
        .background(kCallout)
        .in(parent);
}
kit::Ctl dot(const char* name, int x, int y, const QString& parent) {
    // Six pixels square, so a dot is centred on a 2-pixel leader when it starts 2 pixels above it:
    // with the leader at y 101 and the dot at 99, both centre on 102. The parent is a parameter
    // because a dot may belong to the page or to the group box.
    return kit::ctl(kit::Kind::Oval, QString::fromLatin1(name), x, y, 6, 6)
        .color(kCallout)
        .background(kCallout)
        .in(parent);
}
kit::Ctl calloutLabel(const char* name, int x, int y, int w, int h, const QString& text,
                      bool right = false) {
    // Tied to page 1, the only page with callouts. Right alignment suits a label to the left of
    // the sample, as its lines then end next to the leader.
    return kit::label(QString::fromLatin1(name), x, y, w, h, text)
        .size(11)
        .color(kInk)
        .aligned(right ? int(Qt::AlignRight | Qt::AlignTop) : kTop)
        .in(pageName(1));
}

void addHeader(std::vector<kit::Ctl>& form, int value) {
    const QString rect = QString::fromLatin1(kHeader[value][0]);
    // Pages 0 to 2 get a title label of 354 by 23, the others one of 299 by 22, so a title on a
    // later page has less room.
    const bool wide = value <= 2;
    // The bar is listed before the title, which names it as its parent. On page 4 it is 632 wide
    // and ends at x 851; elsewhere it ends at 848.
    form.push_back(kit::ctl(kit::Kind::Rect, rect, 219, 10, value == 4 ? 632 : 629, 29)
                       .color(kBar)
                       .background(kBar)
                       .in(pageName(value)));
    // Though a child of the bar, the title is given in the form's coordinates: x 237 is 18 to the
    // right of the bar's edge at 219.
    form.push_back(kit::label(QString::fromLatin1(kHeader[value][1]), 237, 14, wide ? 354 : 299,
                              wide ? 23 : 22, kTopicTable[value].title)
                       .size(18)
                       .color(kWhite)
                       .in(rect));
}

// ---- Value 1: the sample formula group and its callouts ------------------------------

void addSample(std::vector<kit::Ctl>& f) {
    const sets::FormPage p(1);
    const QString group = QStringLiteral("GroupBox2");
    const QString page = pageName(1);
    f.push_back(body(1, "StaticText2", 239, 49, 592, 20,
                     QStringLiteral("Kelvara contains over one hundred of the most useful and "
                                    "common physics formulas.\n")));
    // The box spans x 437 to 637 and y 94 to 286, and is listed before the controls that belong to
    // it. Their positions use the same coordinates as the box, not its corner: x 447 is 10 inside
    // the left edge.
    f.push_back(p.box(group, 437, 94, 200, 192, QStringLiteral("Finding Distance")));
    // Three rows, 29 pixels apart (127, 156, 185), hold a choice, a field and a unit. The names do
    // not follow the rows: the time row has RadioButton16 and the acceleration row RadioButton15,
    // so go by the name and not by the position.
    f.push_back(p.solveFor(QStringLiteral("RadioButton14"), 447, 127, 56, 20, QStringLiteral("Vi:"),
                           QStringLiteral("Initial Velocity in meters per second"), group));
    f.push_back(p.input(QStringLiteral("Field5"), 516, 128).in(group));
    f.push_back(
        p.label(QStringLiteral("StaticText10"), 603, 128, 29, 20, QStringLiteral("m/s")).in(group));
    f.push_back(p.solveFor(QStringLiteral("RadioButton16"), 447, 156, 56, 20,
                           QStringLiteral("Time:"), QStringLiteral("Time in seconds"), group));
    f.push_back(p.input(QStringLiteral("Field6"), 516, 157).in(group));
    f.push_back(
        p.label(QStringLiteral("StaticText11"), 603, 156, 29, 20, QStringLiteral("s")).in(group));
    f.push_back(p.solveFor(QStringLiteral("RadioButton15"), 447, 185, 56, 20,
                           QStringLiteral("Accel:"),
                           QStringLiteral("Acceleration per meters per second-squared"), group));
    f.push_back(p.input(QStringLiteral("Field7"), 516, 186).in(group));
    // Distance is the sample's main result, so this row has a plain label in place of a choice,
    // and a result field in place of an input.
    f.push_back(p.label(QStringLiteral("StaticText9"), 447, 215, 100, 20,
                        QStringLiteral("Distance:"), QStringLiteral("Distance in meters"))
                    .in(group));
    f.push_back(p.result(QStringLiteral("static2"), 516, 216).in(group));
    f.push_back(
        p.label(QStringLiteral("StaticText12"), 603, 216, 29, 20, QStringLiteral("m")).in(group));
    f.push_back(p.calculate(QStringLiteral("PushButton2"), 512, 250).in(group));
    f.push_back(p.show(QStringLiteral("PushButton3"), 598, 250, 30).in(group));
    // This dot and the next lie wholly inside the box (x 497 to 503 and 630 to 636, with the right
    // edge at 637), so they can be its children. Qt clips a child widget to its parent, so a dot
    // across the edge has to belong to the page.
    f.push_back(dot("Oval6", 497, 256, group));
    f.push_back(dot("Oval7", 630, 135, group));

    // Left of the group: the formula's name, the solve-for buttons, the main result
    // and "Calculate".
    f.push_back(calloutLabel("StaticText3", 273, 91, 100, 20, QStringLiteral("Name of Formula")));
    // Runs from x 378 to 438, two pixels into the dot that starts at 436, so that no gap shows
    // between line and dot.
    f.push_back(leader("Rectangle1", 378, 101, 60, 2, page));
    f.push_back(dot("Oval1", 436, 99, page));
    f.push_back(calloutLabel("StaticText5", 273, 136, 100, 60,
                             QStringLiteral("Click one of these radial buttons to calculate an "
                                            "unknown"),
                             true));
    f.push_back(leader("Rectangle7", 380, 164, 34, 2, page));
    // The upright joins the three branches: it spans y 135 to 195, from the top of the first
    // branch to the bottom of the last (193 plus 2). Moving a row of choices means moving its
    // branch and dot and, for the first or last row, resizing this line.
    f.push_back(leader("Rectangle6", 406, 135, 2, 60, page));
    f.push_back(leader("Rectangle3", 406, 135, 36, 2, page));
    f.push_back(leader("Rectangle4", 406, 164, 36, 2, page));
    f.push_back(leader("Rectangle5", 406, 193, 36, 2, page));
    // The dots at x 436 straddle the box's left edge at 437, so they belong to the page; as
    // children of the box they would lose their first column.
    f.push_back(dot("Oval2", 436, 133, page));
    f.push_back(dot("Oval3", 436, 162, page));
    f.push_back(dot("Oval4", 436, 190, page));
    f.push_back(calloutLabel("StaticText4", 273, 215, 100, 20, QStringLiteral("Main Calculation")));
    f.push_back(leader("Rectangle2", 380, 225, 60, 2, page));
    f.push_back(dot("Oval5", 436, 223, page));
    f.push_back(calloutLabel(
        "StaticText7", 271, 247, 102, 57,
        QStringLiteral("Click here to calculate for main result (the field in gray)"), true));
    // Crosses the box's edge to end at x 500, within the dot at 497 and short of the Calculate
    // button at 512. It belongs to the page because its first 59 pixels lie outside the box.
    f.push_back(leader("Rectangle9", 378, 258, 122, 2, page));
    // Right of the group: the unit and the "?" button.
    f.push_back(calloutLabel("StaticText6", 699, 129, 100, 20, QStringLiteral("Unit of field")));
    // Starts at x 632, within the unit's dot, and crosses the box's right edge at 637 to end at
    // 692, 7 pixels short of its label.
    f.push_back(leader("Rectangle8", 632, 137, 60, 2, page));
    f.push_back(calloutLabel("StaticText8", 700, 242, 100, 54,
                             QStringLiteral("Click this button to see the formula used")));
    f.push_back(leader("Rectangle10", 633, 258, 60, 2, page));
    // Spans x 633 to 639, across the box's right edge at 637, and so belongs to the page, unlike
    // the dot beside the unit.
    f.push_back(dot("Oval8", 633, 256, page));

    // Starts at y 326, below both the box, which ends at 286, and the lowest callout label, which
    // ends at 304.
    f.push_back(body(
        1, "StaticText13", 245, 326, 592, 68,
        QStringLiteral("In most formulas the main result is found by entering the data into all "
                       "of the white fields and pressing Calculate. To find one of the inner "
                       "variables instead, fill in all of the other fields and click the radial "
                       "button next to the one you are looking for. The \"?\" button shows the "
                       "formula used for the calculation, in its general form and with your "
                       "numbers filled in.")));
}

// ---- the other pages -------------------------------------------------------------

void addGeneral(std::vector<kit::Ctl>& f, int value) {
    // There is no case 1, because pageForm() sends that page to addSample(). A number without a
    // case would leave a page with only its header.
    switch (value) {
        case 0:
            f.push_back(body(
                0, "StaticText19", 238, 56, 569, 95,
                QStringLiteral("Welcome to the Kelvara help section. Here you will find help on "
                               "various topics, from using a formula to the more advanced "
                               "features of the program. To continue, click a topic in the list "
                               "on the left.")));
            break;
        case 2:
            // The figures in Level Three belong together: 1 kg × 9.8 m/s² × 10 m is 98 J, and with
            // K = ½mv² those 98 J and 1 kg give 14 m/s. Change the mass or the height and the
            // joules have to change in both places.
            f.push_back(body(
                2, "StaticText60", 244, 54, 600, 365,
                QStringLiteral(
                    "The formulas in Kelvara can be used on several levels.\n"
                    "\n"
                    "Level One:\n"
                    "\n"
                    "Enter the values and click Calculate: the formula's main result appears in "
                    "its gray field.\n"
                    "\n"
                    "Level Two:\n"
                    "\n"
                    "Enter every value but the one you are looking for, then click the radial "
                    "button of the quantity you want: Kelvara computes it from the others.\n"
                    "\n"
                    "Level Three:\n"
                    "\n"
                    "You can equate.\n"
                    "In the energy section, the potential energy of a 1 kg ball at 10 meters "
                    "comes out as 98 joules. To find the ball's velocity when it reaches the "
                    "floor after being dropped, enter the 98 joules into the kinetic energy (K) "
                    "field and 1 kg into the mass field, then click the radio button next to "
                    "velocity.\n"
                    "\n"
                    "This is an example of using two equations in Kelvara to find a result.")));
            break;
        case 3:
            f.push_back(body(3, "StaticText15", 244, 54, 592, 51,
                             QStringLiteral("Kelvara uses the standard SI system of units, for "
                                            "standardization and the greatest ease of use of the "
                                            "program.")));
            f.push_back(
                body(3, "StaticText16", 244, 99, 226, 20, QStringLiteral("Common Abbrevitations"))
                    .boldFont());
            // Set at 11 points, not the usual 12. The box reaches from y 121 to 396 while the note
            // below starts at 349, so lines added to abbreviations() run towards that note.
            f.push_back(body(3, "StaticText17", 244, 121, 308, 275, abbreviations(), 11));
            f.push_back(body(3, "StaticText33", 244, 349, 413, 20,
                             QStringLiteral("Consult the Unit Converter for more abbreviations."))
                            .italicFont());
            break;
        // The braces give marks a scope of its own. Without them the later case labels would jump
        // past its initialisation, which C++ rejects.
        case 4: {
            // Starts at x 261 to leave a margin for the Q and A marks, which end at 258. The
            // questions and answers are one text, so their heights depend on the empty lines and
            // on where the words wrap.
            f.push_back(body(
                4, "StaticText34", 261, 54, 567, 356,
                QStringLiteral(
                    "How do I enter scientific notation?\n"
                    "\n"
                    "Replace the \"x 10^n\" part of a number with \"e\": instead of typing "
                    "5,980,000,000,000,000,000,000,000 type 5.98e24.\n"
                    "\n"
                    "The formula gave a result of zero, what gives?\n"
                    "\n"
                    "With rounding on, a result that is too small is rounded to zero. To see it "
                    "however small it is, select None for rounding in the preferences.\n"
                    "\n"
                    "What does NAN(000) or INF mean?\n"
                    "\n"
                    "NAN stands for \"not a number\": the values entered do not suit the "
                    "formula. INF means infinity.\n")));
            // Each top is a fixed y on the form, matched to the text by hand: the body starts at
            // 54 and the first mark at 51. If an answer is reworded and takes one line more, the
            // text below it moves down but the marks do not, so the later tops have to be raised
            // by that line's height.
            const struct {
                const char* name;
                const char* text;
                int top;
            } marks[] = {{"StaticText35", "Q:", 51},  {"StaticText36", "A:", 83},
                         {"StaticText37", "Q:", 126}, {"StaticText38", "A:", 157},
                         {"StaticText39", "Q:", 201}, {"StaticText40", "A:", 232}};
            // Plain ASCII such as "Q:" can go through fromLatin1(). That call makes one character
            // of each byte, so a "º", two bytes in UTF-8, would come out as two characters.
            for (const auto& m : marks)
                f.push_back(
                    body(4, m.name, 240, m.top, 18, 20, QString::fromLatin1(m.text)).boldFont());
            break;
        }
        case 5:
            // The quoted captions name what the reader has to click, so they must be kept in step
            // with the feature's own buttons. The box ends at y 356, 43 pixels above the feature
            // button.
            f.push_back(body(
                5, "StaticText32", 238, 56, 574, 300,
                QStringLiteral(
                    "The motion analysis feature lets you quickly view plots of distance and "
                    "velocity.\n"
                    "\n"
                    "Enter an initial velocity, an acceleration and a time, and click \"Enter "
                    "Set One\" to see a position versus time and a velocity versus time graph. "
                    "Up to four sets may be entered to compare them.\n"
                    "\n"
                    "Drag the mouse over a graph to see at once how position or velocity "
                    "relates to time. For an exact value, click \"Data Tables\" and enter a "
                    "specific time to see the instantaneous velocity or position at that "
                    "time.")));
            f.push_back(featureButton(5, "PushButton20"));
            break;
        case 6:
            f.push_back(body(
                6, "StaticText43", 243, 61, 574, 300,
                QStringLiteral("This feature works with over seven of the most common free body "
                               "diagrams.\n"
                               "\n"
                               "First select the type of diagram, then enter the appropriate "
                               "values where allowed. You can also solve backwards, for angles "
                               "and the like, as long as the other variables support such a "
                               "calculation.")));
            f.push_back(featureButton(6, "PushButton6"));
            break;
        case 7:
            f.push_back(body(7, "StaticText44", 244, 61, 287, 18,
                             QStringLiteral("This feature has a comprehensive help section.")));
            // Text and button share one row: the text ends at x 531, the button starts at 537, and
            // both end at y 79. A longer sentence would not fit the text's 287 by 18 pixels and
            // needs the button moved as well.
            f.push_back(pageButton(7, "PushButton7", 537, 58, 291, 21,
                                   QStringLiteral("Take me to the Ballistra Help")));
            f.push_back(featureButton(7, "PushButton8"));
            break;
        case 8:
            f.push_back(
                body(8, "StaticText45", 248, 66, 574, 300,
                     QStringLiteral(
                         "This feature examines the relationships between the position, velocity "
                         "and acceleration of an oscillating system.\n"
                         "\n"
                         "The period is computed from a chosen pendulum or a mass on a spring, or "
                         "you can type it in directly.\n"
                         "\n"
                         "With the period and the amplitude (and, where needed, a shift in degrees "
                         "and a decay constant) the graph is shown. As in the program's other "
                         "features, moving the mouse over the graph updates the values at once.\n"
                         "\n"
                         "Click more info to see the mathematics involved.")));
            f.push_back(featureButton(8, "PushButton9"));
            break;
        default:
            break;
    }
}

void addFeatures(std::vector<kit::Ctl>& f, int value) {
    // Pages 10 and 17 have no feature button; the other seven end with one. Page 10 carries on the
    // explanation of page 9, whose button opens the feature.
    switch (value) {
        case 9:
            f.push_back(body(9, "StaticText46", 238, 56, 574, 35,
                             QStringLiteral("The circuit analysis feature calculates the voltage, "
                                            "power or current of a resistor in a circuit of one, "
                                            "two or three loops. It calculates the currents by a "
                                            "method called mesh analysis.")));
            f.push_back(kit::canvas(QStringLiteral("Canvas1"), 365, 108, 317, 171)
                            .pic(QStringLiteral("CIrcuitexample"))
                            .in(pageName(9)));
            // Page 10 goes on from these equations, so the two pages must agree. Collecting terms,
            // loop one gives 6 + 15 + 10 = 31 for i₁ and −15 for i₂; loop two gives 20 + 11 + 25 +
            // 15 = 71 for i₂; loop three gives 15 + 25 + 11 = 51 for i₃.
            f.push_back(body(
                9, "StaticText47", 238, 294, 601, 123,
                QStringLiteral(
                    "Let an imaginary current i1, i2 or i3 flow through loop one, two or three. "
                    "For each loop, sum the currents through each of its resistors, each times "
                    "the resistance (IR = V), and equate the sum to the loop's total voltage:\n"
                    "Loop One: 6i₁ + 15i₁ − 15i₂ + 10i₁ = 7 V − 3 V − 2 V = 2 V\n"
                    "Loop Two: 20i₂ + 11i₂ − 11i₃ + 25i₂ + 15i₂ − 15i₁ = 2 V\n"
                    "Loop Three: 15i₃ + 25i₃ + 11i₃ − 11i₂ = −8 V")));
            f.push_back(featureButton(9, "PushButton11"));
            break;
        case 10:
            // The equations are those of page 9 with like terms collected, and a resistance
            // changed there alters both these lines and the results. The currents are rounded, so
            // putting them back fits only roughly: 31 × 0.07 − 15 × 0.02 is 1.87, against 2 V on
            // the right.
            f.push_back(body(
                10, "StaticText48", 243, 61, 587, 295,
                QStringLiteral(
                    "Three equations with three unknowns can be solved either by isolating one "
                    "variable and substituting it into the previous equation until everything "
                    "is in terms of one variable, or by determinants.\n"
                    "\n"
                    "\n"
                    "31i₁ − 15i₂ + 0i₃ = 2 V\n"
                    "−15i₁ + 71i₂ − 11i₃ = 2 V\n"
                    "0i₁ − 11i₂ + 51i₃ = −8 V\n"
                    "\n"
                    "Using determinants and Cramer's rule, i₁, i₂ and i₃ are determined: "
                    "i₁ = 0.07 A, i₂ = 0.02 A and i₃ = −0.15 A.\n"
                    "\n"
                    "With the currents through the resistors known, the voltage of each "
                    "resistor follows from Ohm's law (V = IR) and its power from P = I²R.")));
            // Lies inside the body's box, which spans y 61 to 356, and stays at y 132 to 152
            // whatever the text does. A longer first paragraph moves the equations down and can
            // bring its own lines to where the button is.
            f.push_back(pageButton(10, "PushButton10", 501, 132, 278, 20,
                                   QStringLiteral("Weblink on Systems of Equations")));
            break;
        case 11:
            // Pages 11 to 16 share this box of 587 by 295 at (238, 56). It ends at y 351, which
            // keeps it above the feature button at 399.
            f.push_back(body(
                11, "StaticText49", 238, 56, 587, 295,
                QStringLiteral(
                    "Elemira is a table of the elements for equations that need the number of "
                    "moles. Move the mouse over an element for a quick summary of it; click an "
                    "element to add its atomic weight to the accumulator. With the accumulator "
                    "you add up molecular weights and convert them with the table's tools to "
                    "moles and back.")));
            f.push_back(featureButton(11, "PushButton17"));
            break;
        case 12:
            f.push_back(body(12, "StaticText20", 238, 56, 587, 295,
                             QStringLiteral("DodorArev is a simple scientific calculator. ")));
            f.push_back(featureButton(12, "PushButton16"));
            break;
        case 13:
            // The example repeats the steps of the paragraph before it in the same order, first
            // the type, then the unit to convert from, then the number; change both together.
            f.push_back(body(
                13, "StaticText54", 238, 56, 587, 295,
                QStringLiteral(
                    "The unit converter and data table works in a column view for quick "
                    "access: click the type of conversion (length, time and so on) to form a "
                    "new column, then click the unit to convert from.\n"
                    "\n"
                    "Example: to convert miles to inches, click length, then miles, then enter "
                    "the number of miles. The window shows the miles converted into many other "
                    "units of length.")));
            f.push_back(featureButton(13, "PushButton15"));
            break;
        case 14:
            f.push_back(body(
                14, "StaticText56", 238, 56, 587, 295,
                QStringLiteral(
                    "The orbits feature explores orbits and their calculations. Enter the "
                    "lengths of the a and b axes in AU (astronomical units) and click enter to "
                    "graph the orbit and perform the calculations.\n"
                    "\n"
                    "The sliders below and to the left of the graph change the orbit quickly, "
                    "and with it the graph and the calculations. As in the other features of "
                    "Kelvara, dragging the mouse over the graph updates the values below it at "
                    "once.")));
            f.push_back(featureButton(14, "PushButton14"));
            break;
        case 15:
            f.push_back(
                body(15, "StaticText58", 238, 56, 587, 295,
                     QStringLiteral("Tachora shows how quantities transform between frames: enter "
                                    "the initial values of each frame and click calculate. The "
                                    "feature also explains the equations it uses:")));
            // The text ends in a colon that leads to this button. The button's y of 103 lies
            // inside the body's box, so added lines of text would run into it.
            f.push_back(pageButton(15, "PushButton12", 471, 103, 334, 20,
                                   QStringLiteral("Take me to the Tachora Help")));
            f.push_back(featureButton(15, "PushButton13"));
            break;
        case 16:
            f.push_back(body(16, "StaticText61", 238, 56, 587, 295,
                             QStringLiteral("Lab Report allows a user to quickly calculates "
                                            "percent efficiencies, errors, averages and so forth "
                                            "on data points.")));
            // Has the same place as the help button on page 15, and so sets the same limit on the
            // length of the text above it.
            f.push_back(pageButton(16, "PushButton18", 471, 103, 334, 20,
                                   QStringLiteral("Take me to the Lab Report Help")));
            f.push_back(featureButton(16, "PushButton19"));
            break;
        case 17:
            f.push_back(
                body(17, "StaticText51", 234, 52, 594, 88,
                     QStringLiteral(
                         "Vectors come up often in physics, and using them properly is critical to "
                         "succeed in a physics class; that takes understanding the angles attached "
                         "to the magnitudes. In Kelvara, vector angles are written as standard "
                         "angles, from 0º to 360º, whereas a normal calculator gives answers only "
                         "between 0º and 90º.")));
            // Picture and text stand side by side: the picture ends at x 554 and the text starts
            // at 559. That text speaks of a blue arrow, a red arrow and a summary in the picture,
            // so a new picture needs the text checked against it.
            f.push_back(kit::canvas(QStringLiteral("Canvas2"), 235, 128, 319, 229)
                            .pic(QStringLiteral("vectorquadrant"))
                            .in(pageName(17)));
            // The standard angle in the second paragraph is counted from the right x-axis: 180º to
            // reach the left one plus the 30º beyond it makes 210º.
            f.push_back(body(
                17, "StaticText52", 559, 129, 276, 237,
                QStringLiteral(
                    "Answers to vectors are usually given as a magnitude and an angle from an "
                    "axis. The blue arrow shows where a vector is measured from, here from the "
                    "right x-axis upwards: one could call its angle 30º North to East.\n"
                    "\n"
                    "The red arrow lies in a quadrant where the vector is measured from the "
                    "left x-axis downwards: 30º South to west, or as a standard angle 210º.\n"
                    "\n"
                    "The signs of the sum of the x-components and of the y-components tell "
                    "the quadrant of a vector; a summary stands in the picture to the left.")));
            // A negative magnitude turns a vector by 180º, which is why 100 at 180º and −100 at 0º
            // are the same. The box ends at y 419, level with the bottom of the feature buttons on
            // other pages, so there is no free strip for one here.
            f.push_back(
                body(17, "StaticText53", 235, 362, 600, 57,
                     QStringLiteral(
                         "A vector is not wrong if its signs differ: a vector of magnitude 100 at "
                         "180º is the same as one of magnitude −100 at 0º. To calculate a missing "
                         "vector you need the overall magnitude and the standard angle, so convert "
                         "an angle such as 30º SW into a standard angle first.")));
            break;
        default:
            break;
    }
}

}  // namespace

// A number out of range gets row 0, so topic(-1) and topic(kTopics) both give the Introduction and
// the reference is valid for any argument. It refers to a constant table and must not be used to
// change a topic.
const Topic& topic(int value) {
    return kTopicTable[value < 0 || value >= kTopics ? 0 : value];
}

// Column 1 of kHeader is the title label, column 0 the bar behind it. Out of range it falls back
// to page 0 as topic() does: titleName(-1) is "StaticText18".
QString titleName(int value) {
    return QString::fromLatin1(kHeader[value < 0 || value >= kTopics ? 0 : value][1]);
}

// Two empty lines split the list into three groups and count towards its height, sixteen lines in
// all. The "²" is the reason to keep this a QStringLiteral and not pass it through fromLatin1().
QString abbreviations() {
    return QStringLiteral(
        "m  (meter) - a unit of displacement\n"
        "s (second) - a unit of time\n"
        "m/s (meters/second) - a unit of velocity\n"
        "m/s² (meters/second-squared) - a unit of acceleration\n"
        "\n"
        "kg (kilogram) - a unit of mass\n"
        "N (Newton) - a unit of force\n"
        "W (Work) - a unit of energy\n"
        "J (Joule) - a unit of energy\n"
        "\n"
        "Hz (Hertz/Inverse Seconds) - a unit of frequency\n"
        "n (moles) - number of moles\n"
        "R (Gas Constant) - gas proportionality constant\n"
        "L (Liters) - measure of volume\n"
        "ATM (Atmosphere) - a unit of pressure\n"
        "K (Kelvin) - a measure of temperature");
}

// Builds the list anew on each call and returns it by value, so a caller can alter its copy
// without touching later calls.
std::vector<kit::Ctl> pageForm(int value) {
    std::vector<kit::Ctl> form;
    // Unlike topic(), this does not fall back to page 0. An empty list means there is no such
    // page, as a valid one has at least the header's two controls. The test also protects
    // addHeader(), which indexes both tables without a check.
    if (value < 0 || value >= kTopics)
        return form;
    addHeader(form, value);
    // The order of the tests matters: 1 also satisfies value <= 8, but addGeneral() has no case
    // for it and the page would show only its header. At the boundary, 8 goes to addGeneral() and
    // 9 to addFeatures().
    if (value == 1)
        addSample(form);
    else if (value <= 8)
        addGeneral(form, value);
    else
        addFeatures(form, value);
    return form;
}

}  // namespace help
