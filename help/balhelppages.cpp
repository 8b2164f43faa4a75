/*
 * Holds the text and layout data of a set of help pages and works out where lines of wrapped text
 * end up in pixels. makePages fills each Page with captions, body lines, extra controls and
 * decorations by way of the small builders above it, and pages() runs it once and shares the
 * result. A decoration points at its body line by index and at controls by name, so texts, names
 * and indexes have to change together. BodyLayout takes a text, a font and a width, uses the same
 * kind of line index, and answers pixel queries from a fresh layout.
 */
#include "help/balhelppages.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace help::balhelp {

namespace {

// Decodes as UTF-8 because the page texts hold signs such as √, ², º and ∆; read as Latin-1, each
// would come out as two or three wrong characters.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Each literal becomes one logical body line, and an empty one becomes a blank line that still
// counts in the index. Neighbouring literals without a comma between them are joined by the
// compiler, so a lost comma merges two lines and shifts the index of the later ones.
QStringList lines(std::initializer_list<const char*> l) {
    QStringList out;
    for (const char* s : l)
        out << u(s);
    return out;
}

// Marks the body line whose root needs a bar. The index counts from 0 and includes blank entries:
// on the Finding Time page the formula "t =  -Vy + √..." is the twelfth string, hence 11. Each
// line given here contains a √, and adding or removing a line above it means changing the number.
Decoration rootBar(int line, const char* bar) {
    Decoration d;
    d.kind = Decoration::Kind::RootBar;
    d.line = line;
    d.bar = u(bar);
    return d;
}

// Describes a fraction whose numerator is already the text of the body line, so just the bar and
// the denominator are extra. The prefix repeats the start of that line up to the numerator: for "t
// =  -Vy + ..." it is "t =  " with both blanks, 5 characters, so the numerator starts at offset 5.
// If the line's opening changes, the prefix has to follow. Where more body text comes after the
// formula, blank lines leave room for the denominator.
Decoration fractionUnder(int line, const char* bar, const char* prefix, const char* den,
                         const char* denText) {
    Decoration d;
    d.kind = Decoration::Kind::FractionUnder;
    d.line = line;
    d.bar = u(bar);
    d.prefix = u(prefix);
    d.denominator = u(den);
    d.denominatorText = u(denText);
    return d;
}

// Describes a fraction that follows the text of the line, such as "Angle = atan ". Numerator and
// denominator are both separate controls with their own names, and blank body lines before the
// formula leave room for the numerator. The bar's width comes from the caller and is not measured
// here: 95 for Vy - gt over Vx on the Finding Angle page, 234 for the long drag expression. A
// longer numerator or denominator therefore needs a new width.
Decoration fractionAfter(int line, const char* bar, int width, const char* num, const char* numText,
                         const char* den, const char* denText, bool numeratorLeft = false) {
    Decoration d;
    d.kind = Decoration::Kind::FractionAfter;
    d.line = line;
    d.bar = u(bar);
    d.width = width;
    d.numerator = u(num);
    d.numeratorText = u(numText);
    d.denominator = u(den);
    d.denominatorText = u(denText);
    d.numeratorLeft = numeratorLeft;
    return d;
}

Decoration above(int line, const char* control, int offset) {
    Decoration d;
    d.kind = Decoration::Kind::Above;
    d.line = line;
    d.control = u(control);
    d.offset = offset;
    return d;
}

Decoration below(const char* control) {
    Decoration d;
    d.kind = Decoration::Kind::Below;
    d.control = u(control);
    return d;
}

// Returns the description by value, so callers can go on chaining: section() adds bold, and the
// symbol labels on the values page add alignment.
kit::Ctl text(const char* name, int x, int y, int w, int h, const char* t, int size = 11) {
    return kit::label(u(name), x, y, w, h, u(t)).size(size).color(Qt::black);
}

kit::Ctl section(const char* name, int x, int y, const char* t) {
    // Wide enough for the longest caption in bold.
    return text(name, x, y, 180, 19, t).boldFont();
}

// Built during static initialisation and read when makePages first runs, so the first call of
// pages() has to come after start-up, not from a static initialiser in another source file, where
// the order is not defined.
const QString kX =
    u("This is the horizontal position of the projectile at the point where the mouse is / "
      "Velocity of free falling object");
const QString kY =
    u("This is the vertical position of the projectile at the point where the mouse is");
const QString kT = u("This is the time of the projectile at the point where the mouse is");

// Pages are appended one by one, so the number in the comment above each is its index in the
// vector, 0 to 22; a page inserted in the middle shifts the ones after it. The braces fill Page by
// position: two captions, two control names, body rectangle, body lines, extra controls,
// decorations. An empty {} therefore has to stay in place when a later part follows it.
std::vector<Page> makePages() {
    std::vector<Page> p;
    // Shared by the height, overall velocity, angle and first example pages; the next rectangle
    // serves the drag pages apart from the introduction and the velocity page, which carry their
    // own. Changing either affects several pages at once.
    const QRect body42(239, 42, 327, 361);
    const QRect drag(239, 42, 333, 334);

    // 0: welcome.
    p.push_back({u("Welcome to Ballistra"),
                 u("Welcome to Ballistra Help"),
                 u("StaticText1"),
                 u("StaticText2"),
                 QRect(239, 42, 332, 146),
                 lines({"This help panel tells you about Ballistra and about the mathematics "
                        "of projectiles. Pick a subject in the list on the left to learn more.",
                        "",
                        "Note: the interface elements on the following pages have no function; "
                        "they are only there as illustrations."}),
                 {},
                 {}});

    // 1: entering values.
    {
        // This page has no body: the body name, rectangle and lines stay empty and the content is
        // made of controls alone. The extras are assigned afterwards, which leaves room for the
        // local helpers in between.
        Page e{u("How to Enter Values"),
               u("Entering Values"),
               u("StaticText62"),
               QString(),
               {},
               {},
               {},
               {}};
        const int r = Qt::AlignRight | Qt::AlignVCenter;
        auto field = [](const char* n, int x, int y, int w, const char* t, const char* tip) {
            return kit::field(u(n), x, y, w, 22, u(t)).size(11).color(Qt::black).tip(u(tip));
        };
        auto sym = [r](const char* n, int x, int y, const char* t) {
            return text(n, x, y, 20, 20, t).aligned(r);
        };
        auto desc = [](const char* n, int y, const char* t) {
            return text(n, 413, y, 161, 30, t, 10);
        };
        // An input row is up to four controls at nearly the same height: symbol, field, unit and
        // note. For Vi these sit at y = 94, 88, 87 and 86, so moving a row means changing each of
        // them. The last field ends at 315 + 22 = 337, inside the placard, which reaches 54 + 303
        // = 357, and the closing paragraph starts below it at 373.
        e.extras = {
            kit::ctl(kit::Kind::Placard, u("Placard2"), 233, 54, 170, 303),
            text("StaticText19", 230, 62, 174, 20, "Input Initials", 12)
                .aligned(Qt::AlignHCenter | Qt::AlignVCenter),
            sym("StaticText3", 246, 94, "Vi:"),
            field("initialvelocity", 276, 88, 80, "4", "The initial velocity of the Projectile"),
            text("StaticText4", 366, 87, 28, 21, "m/s"),
            desc("StaticText13", 86, "Initial Velocity in\rmeters/second"),
            sym("StaticText5", 246, 132, "Th:"),
            field("theta", 276, 125, 80, "30", "Angle that the Projectile is launched"),
            text("StaticText6", 366, 123, 28, 21, "º", 14),
            desc("StaticText14", 123, "The angle from which the projectile is launched"),
            sym("StaticText11", 246, 169, "Ay:"),
            field("gravity", 276, 163, 80, "9.8", "Gravity").background(QColor(0xcc, 0xcc, 0xcc)),
            text("StaticText12", 366, 163, 37, 20, "m/s²"),
            desc("StaticText18", 158,
                 "Ay stands for Gravity.  Earth (standard) gravity is 9.8 m/s/s"),
            sym("StaticText7", 247, 204, "H:"),
            field("verticaldistance", 277, 201, 80, "1.2",
                  "Vertical Height Projectile is launched from - Optional"),
            text("StaticText8", 369, 200, 28, 21, "m"),
            desc("StaticText20", 196, "The height at which is the projectile is fired."),
            sym("StaticText9", 247, 246, "L:"),
            field("landing", 277, 239, 80, "", "Final vertical height of Projectile - Optional"),
            text("StaticText10", 366, 238, 28, 21, "m"),
            desc("StaticText21", 237, "The desired vertical landing height of the projectile."),
            sym("StaticText15", 242, 279, "M:"),
            field("mass", 276, 277, 80, "", "Mass of Projectile - Optional"),
            text("StaticText16", 366, 278, 28, 21, "Kg."),
            desc("StaticText22", 279, "The mass of the projectile."),
            sym("StaticText17", 242, 316, "k:").tip(u("Drag Coefficient")),
            field("kconstant", 276, 315, 45, ".4", "Coefficient Drag Constant"),
            desc("StaticText23", 315,
                 "The drag coefficient of the projectile (only needed for drag.)"),
            text("StaticText24", 239, 373, 343, 57,
                 "Once the initial values are entered, press the \"Fire!\" button: the graph is "
                 "drawn and the matching data appear in the tabs."),
        };
        p.push_back(std::move(e));
    }

    // 2: graph types.
    p.push_back(
        {u("Types of Graphs"),
         u("Selecting the type of Graph"),
         u("StaticText63"),
         u("StaticText89"),
         QRect(240, 42, 332, 146),
         lines({"Ballistra draws graphs of ideal projectile motion and of projectile "
                "motion with drag, each by itself or both at the same time."}),
         {
             kit::check(u("CheckBox3"), 261, 100, 80, 20, u("Dragless")).size(12),
             text("StaticText90", 282, 117, 254, 21, "Draws an ideal motion projectile graph", 10),
             kit::check(u("CheckBox4"), 261, 148, 80, 20, u("Drag")).size(12),
             text("StaticText91", 282, 170, 291, 26,
                  "Draws a projectile trajectory affected by a linear drag coefficient", 10),
         },
         {}});

    // 3: abbreviations, on a one-panel page panel.
    {
        // Names the first and only page of the panel, which is created below with a page count of
        // 1. "TabPanel1" must be the same in both places, or the rows would refer to another
        // panel.
        const QString in = kit::page(u("TabPanel1"), 0);
        auto row = [&in](const char* n, int x, int y, int w, int h, const char* t,
                         bool bold = false) {
            return text(n, x, y, w, h, t).boldFont(bold).in(in);
        };
        p.push_back(
            {u("Abbreviation Meanings"),
             u("Explanation of Abbreviations"),
             u("StaticText64"),
             QString(),
             QRect(),
             {},
             {
                 // Wider than drawn, to the window's edge: the longest lines need it in this font.
                 kit::pages(u("TabPanel1"), 238, 42, 345, 312, 1),
                 row("StaticText31", 252, 66, 80, 20, "Velocity:", true),
                 row("initialvelocityd", 261, 79, 285, 20,
                     "Vi: The initial velocity of the projectile in m/s"),
                 row("vhorizontalcomponentd", 280, 92, 266, 20,
                     "Vx: The horizontal velocity component in m/s"),
                 row("vverticalcomponentd", 280, 107, 266, 15,
                     "Vy: The vertical velocity component in m/s"),
                 row("finalvelocityd", 261, 120, 231, 16,
                     "Vf: The final velocity of the projectile"),
                 row("StaticText27", 251, 134, 132, 20, "Gravity:", true),
                 row("gravityd", 261, 148, 242, 17, "Ay: Gravity of the projectile in m/s/s"),
                 row("StaticText43", 250, 163, 132, 20, "Launch Angle:", true),
                 row("thetad", 261, 177, 274, 17, "0 = The initial launch angle in degrees"),
                 row("StaticText37", 250, 192, 132, 20, "Time:", true),
                 row("timed", 261, 206, 274, 20,
                     "∆T: The time of flight of the projectile in seconds"),
                 row("heighttimed", 261, 221, 320, 20,
                     "Hmt: The time when the it reaches maximum height"),
                 row("StaticText40", 250, 238, 132, 20, "Distance:", true),
                 row("distanced", 261, 254, 320, 20,
                     "∆X: The total horizontal distance the projectile travels"),
                 row("heightmaximumdistanced", 261, 272, 285, 18,
                     "Hm: The maximum height of the projectile"),
                 row("StaticText28", 249, 290, 132, 20, "Energy:", true),
                 row("StaticText29", 261, 304, 285, 20, "Fke:  The final kinetic energy in joules"),
                 row("StaticText30", 249, 324, 58, 20, "Grid Size:", true),
                 row("StaticText32", 308, 325, 228, 19, "The height and width of the gridlines"),
             },
             {}});
    }

    // 4: tracking read-out.
    {
        // Backdrop of the sample read-out, placed first in the extras ahead of the labels that lie
        // on it. It runs from x = 279 to 279 + 214 = 493, and the last value ends at 436 + 53 =
        // 489.
        kit::Ctl rect = kit::ctl(kit::Kind::Rect, u("Rectangle1"), 279, 56, 214, 17)
                            .background(QColor(0xe6, 0xe6, 0xe6))
                            .color(Qt::black);
        p.push_back({u("Tracking System"),
                     u("Projectile Tracking System"),
                     u("StaticText65"),
                     u("StaticText95"),
                     QRect(239, 94, 329, 79),
                     lines({"As you drag the cursor over the graph, the projectile tracking "
                            "system shows the vertical position, the horizontal position and "
                            "the time that belong to that point."}),
                     {
                         rect,
                         text("StaticText94", 288, 59, 13, 14, "X:", 10).boldFont().tip(kX),
                         text("StaticText34", 300, 59, 51, 14, "2.45 m", 10).tip(kX),
                         text("StaticText111", 357, 59, 13, 14, "Y:", 10).boldFont().tip(kX),
                         text("StaticText92", 369, 59, 58, 14, "6.43 m", 10).tip(kY),
                         text("StaticText112", 424, 59, 13, 14, "T:", 10).boldFont().tip(kX),
                         text("StaticText93", 436, 59, 53, 15, "5.41 s", 10).tip(kT),
                     },
                     {}});
    }

    // 5: tables.
    p.push_back({u("Data Tables"),
                 u("The Table Feature"),
                 u("StaticText66"),
                 u("StaticText96"),
                 QRect(239, 42, 330, 98),
                 lines({"The table feature shows the data at chosen increments of time, so you "
                        "can see where the projectile is at any moment.",
                        "",
                        "There is also a time function: type a time, press Enter, and the "
                        "values for that time are shown."}),
                 {},
                 {}});

    // 6: ideal motion.
    p.push_back({u("Explanation of Ideal Math"),
                 u("Ideal Projectile Motion"),
                 u("StaticText67"),
                 u("StaticText45"),
                 QRect(239, 42, 333, 54),
                 lines({"The following pages give the mathematics used for projectiles in "
                        "ideal motion."}),
                 {},
                 {}});

    // 7: finding time.
    p.push_back(
        {u("Finding Time"),
         u("Finding Time"),
         u("StaticText68"),
         u("StaticText46"),
         QRect(239, 42, 326, 200),
         lines({"First take the vertical and horizontal components of the projectile's "
                "initial velocity:",
                "", "Vx = Initial Velocity * Cosine(Angle)", "Vy = Initial Velocity * Sin(Angle)",
                "", "The vertical position with respect to time is:", "",
                "Y = - .5gt² - Vy*t  + (FinalHeight - InitialHeight)", "",
                "It can be solved for t with the quadratic formula (a*x² + b*x + c) ", "",
                "t =  -Vy + √(Vy² - 2(Ay*(FinalHeight - InitialHeight))"}),
         {text("StaticText48", 239, 243, 331, 55,
               "With the flight time calculated, the other quantities of the motion can "
               "now be found.")},
         {rootBar(11, "Separator2"), fractionUnder(11, "Separator1", "t =  ", "StaticText47", "Ay"),
          below("StaticText48")}});

    // 8: finding distance.
    p.push_back({u("Finding Distance"),
                 u("Finding Distance"),
                 u("StaticText69"),
                 u("StaticText49"),
                 QRect(239, 42, 326, 96),
                 lines({"The total distance travelled is the flight time, found with the "
                        "quadratic formula, multiplied by the horizontal velocity component.",
                        "", "Total Distance = Vx*t"}),
                 {},
                 {}});

    // 9: height max time and height.
    p.push_back({u("Finding Height Max & Time"),
                 u("Finding Height Max Time and Height"),
                 u("StaticText70"),
                 u("StaticText50"),
                 body42,
                 lines({"The time of the highest point is found by taking the derivative of the "
                        "vertical position formula:",
                        "", "Y = - .5gt² + Vy*t  - InitialHeight", "", "Its derivative is:", "",
                        "dy/dx = Vy - gt", "", "Set the derivative to zero and solve for t:", "",
                        "t = Vy / g", "",
                        "With t known, entering it into the vertical position formula gives the "
                        "projectile's maximum height.",
                        "", "Y = - .5gt² + Vy*t  - InitialHeight", ""}),
                 {},
                 {}});

    // 10: overall velocity.
    p.push_back({u("Finding Overall Velocity"),
                 u("Finding Overall Velocity"),
                 u("StaticText71"),
                 u("StaticText51"),
                 body42,
                 lines({"Once the final time is known, the final velocity can be found. It is "
                        "the square root of vx squared plus the derivative of the vertical "
                        "position squared:",
                        "", "Final Velocity = √Vx² + (Vy - gt)²"}),
                 {},
                 {rootBar(2, "Separator3")}});

    // 11: angle.
    p.push_back(
        {u("Finding Angle"),
         u("Finding Angle"),
         u("StaticText72"),
         u("StaticText52"),
         body42,
         lines({"The angle of the projectile's path at any moment of its flight is the "
                "arc tangent of the derivative of the vertical displacement divided by "
                "the derivative of the horizontal displacement:",
                "", "", "Angle = atan "}),
         {},
         {fractionAfter(3, "Separator4", 95, "StaticText53", "Vy - gt", "StaticText54", "Vx")}});

    // 12: summary.
    p.push_back({u("Ideal Summary (Page 1)"),
                 u("Summary"),
                 u("StaticText73"),
                 u("StaticText55"),
                 QRect(239, 22, 329, 401),
                 lines({"",
                        "",
                        "",
                        "",
                        "Vx = Initial Velocity * Cosine(Angle)",
                        "Vy = Initial Velocity * Sine(Angle)",
                        "",
                        "",
                        "",
                        "",
                        "t =  -Vy + √(Vy² - 2(Ay*(FinalHeight - InitialHeight))",
                        "",
                        "",
                        "",
                        "",
                        "",
                        "t = Vy / g (Plug t into vertical motion formula to find height ",
                        "                 max)",
                        "   ",
                        "",
                        "",
                        "f(t) = Y1 + Vy*t - .5gt²",
                        "",
                        "",
                        "",
                        "f(t) = Vx*t"}),
                 {section("StaticText57", 235, 50, "Velocity Components:"),
                  section("StaticText58", 235, 122, "Finding Total Time:"),
                  section("StaticText59", 235, 209, "Finding Height Max Time:"),
                  section("StaticText60", 234, 272, "Vertical Position:"),
                  section("StaticText61", 234, 327, "Horizontal Position:")},
                 {above(4, "StaticText57", 24), above(10, "StaticText58", 30),
                  above(16, "StaticText59", 21), above(21, "StaticText60", 23),
                  above(25, "StaticText61", 20), rootBar(10, "Separator6"),
                  fractionUnder(10, "Separator5", "t =  ", "StaticText56", "Ay")}});

    // 13: summary, continued. The velocity function reads with "+" between the
    // squares, as the overall velocity page has it.
    p.push_back(
        {u("Ideal Summary (Page 2)"),
         u("Summary (Continued)"),
         u("StaticText76"),
         u("StaticText74"),
         QRect(242, 35, 327, 384),
         lines({"", "", "", "", "angle(t) = atan ", "", "", "", "", "",
                "velocity(t) = √ Vx² + (Vy - gt)²", "", "", "", ""}),
         {section("StaticText75", 242, 57, "Angle Function:"),
          section("StaticText78", 242, 138, "Velocity Function:")},
         {above(4, "StaticText75", 30), above(10, "StaticText78", 27),
          fractionAfter(4, "Separator9", 119, "StaticText82", "Vy - gt", "StaticText83", "Vx"),
          rootBar(10, "Separator7")}});

    // 14: example, page 1.
    p.push_back(
        {u("Example Problem (Pg. 1)"),
         u("Ideal Motion Example Problem:"),
         u("StaticText77"),
         u("StaticText79"),
         body42,
         lines({"A projectile is launched at an angle of 35ª from a height of 15 meters at 25 "
                "meters/second.",
                "",
                "1) How far does the projectile travel?",
                "2) How long does it take to travel that distance?",
                "3) What is its maximum height, and when does it reach it?",
                "4) With what velocity and at what angle does the projectile land on the "
                "ground?",
                "",
                "First find the velocity components:",
                "",
                "Vx = 25 m/s * Cosine(35º) = 20.47 m/s",
                "Vy = 25 m/s * Sine(35º) = 14.33 m/s",
                "",
                "The quadratic formula, applied to the vertical position formula, gives the "
                "time:",
                "",
                "t =  14.33 m/s + √((14.33 m/s)² - 4(-4.9 m/s²*(15 m))",
                "",
                "",
                "",
                "t = 3.74 seconds",
                "",
                "",
                "Continued on the next page..."}),
         {},
         {rootBar(14, "Separator8"),
          fractionUnder(14, "Separator10", "t =  ", "StaticText80", "9.8 m/s²")}});

    // 15: example, page 2.
    p.push_back(
        {u("Example Problem (Pg. 2)"),
         u("Ideal Motion Example Problem:"),
         u("StaticText81"),
         u("StaticText84"),
         QRect(239, 42, 331, 360),
         lines({"The distance is the horizontal component multiplied by the total time:",
                "",
                "Total Distance = 20.47 m/s * 3.74 s = 76.67 m",
                "",
                "The time of the highest point comes from setting the derivative of the "
                "vertical position to zero and solving for t:",
                "",
                "t = (14.33 m/s) / (9.8 m/s)² = 1.46 seconds",
                "",
                "That time, put into the vertical component formula, gives the maximum height:",
                "",
                "t(1.46 s) = 15 m + (14.33 m/s)(1.46 s) - .5(G)(1.46 s)²",
                "",
                "t(1.46 s) = 25.49 m",
                "",
                "The landing angle of the trajectory comes from the angle function:",
                "",
                "",
                "",
                "angle(3.74s) = atan",
                "",
                "",
                "angle(3.74s) = -48º"}),
         {},
         {fractionAfter(18, "Separator11", 165, "StaticText85", "14.33 m/s - (9.8 m/s²)(3.74 s)",
                        "StaticText86", "20.47 m/s", true)}});

    // 16: example, page 3. The speed on landing is √(25² + 2·9.8·15) = 30.32 m/s.
    p.push_back({u("Example Problem (Pg. 3)"),
                 u("Ideal Motion Example Problem"),
                 u("StaticText87"),
                 u("StaticText88"),
                 // Wide enough for its formula line on one row (to the panel's edge).
                 QRect(239, 42, 343, 363),
                 lines({"The final velocity comes from the final velocity function:", "",
                        "v(3.774 s) = √ (14.33 m/s)² + (20.37 m/s - (9.8 m/s)(3.744 s)²", "",
                        "v(3.774 s) = 30.32 m/s"}),
                 {},
                 {rootBar(2, "Separator12")}});

    // 17: drag motion.
    p.push_back({u("Explanation of Linear Drag"),
                 u("Drag Motion"),
                 u("StaticText98"),
                 u("StaticText97"),
                 QRect(239, 42, 332, 96),
                 lines({"The ideal motion formulas cannot describe projectiles fired on Earth "
                        "accurately: air resistance (air drag) acts on them as friction.",
                        "",
                        "The next pages give the equations and functions for drag from a "
                        "linear drag coefficient."}),
                 {},
                 {}});

    // 18: drag time.
    p.push_back(
        {u("Finding Drag Time"),
         u("Finding Drag Time"),
         u("StaticText100"),
         u("StaticText99"),
         drag,
         lines({"First split the initial velocity into its vertical and horizontal "
                "components:",
                "", "Vx = Initial Velocity * Cosine(Angle)", "Vy = Initial Velocity * Sin(Angle)",
                "", "The vertical position as a function of time is:", "",
                "y = (v/k)(1-e^-kt)(sin a) + (g/k²)(1-kt-e^-kt)", "",
                "This equation has no algebraic solution (it needs the LambertW "
                "function, too hard for students), so the total time is found by "
                "graphing the function of t with a graphing utility such as a graphing "
                "calculator.",
                "", "Newton's method is the other way to the answer."}),
         {},
         {}});

    // 19: drag distance.
    p.push_back({u("Finding Drag Distance"),
                 u("Finding (Drag Distance)"),
                 u("StaticText102"),
                 u("StaticText101"),
                 drag,
                 lines({"With the time found graphically or numerically, the total distance is "
                        "redundant, yet it can be computed with this formula:",
                        "", "∆D = (v/k)(1-e^-kt)(cos A)", "",
                        "...where k is the linear drag coefficient."}),
                 {},
                 {}});

    // 20: drag height max.
    p.push_back({u("Finding Drag Max Height/Time"),
                 u("Finding (Drag) Height Max Time and Height"),
                 u("StaticText104"),
                 u("StaticText103"),
                 drag,
                 lines({"The time of the highest point of a drag projectile's flight comes from "
                        "the derivative of the vertical position formula:",
                        "", "dy/dx = V*e^(-kt)*sin(a)+g(e-kt-1)/k", "",
                        "Set it to zero, expand, combine the exponential terms, take logarithms "
                        "of both sides and solve for t:",
                        "", "t = - (ln(g / k(V*sin(a) + (g / k ))) / k )", "",
                        "This t, put into the vertical position formula, gives the maximum "
                        "height."}),
                 {},
                 {}});

    // 21: drag velocity.
    p.push_back({u("Finding Drag Overal Velocity"),
                 u("Finding (Drag) Final Velocity"),
                 u("StaticText106"),
                 u("StaticText105"),
                 QRect(239, 42, 343, 334),
                 lines({"As for ideal motion, the velocity at any time of the flight, final or "
                        "not, is the root of the sum of the squares of the vertical and the "
                        "horizontal position derivatives:",
                        "", "v(t) = √ (V*Cos(a)*e^-kt)² + (V*e^(-kt)*sin(a)+g(e-kt-1)/k)²)"}),
                 {},
                 {rootBar(2, "Separator14")}});

    // 22: drag angle.
    p.push_back(
        {u("Finding Drag Angle"),
         u("Finding (Drag) Angle"),
         u("StaticText108"),
         u("StaticText107"),
         drag,
         lines({"The angle at a given time of the flight is the arc tangent of the "
                "vertical position derivative divided by the horizontal position "
                "derivative:",
                "", "", "a(t) = atan", ""}),
         {},
         {fractionAfter(3, "Separator13", 234, "StaticText109", "V*e^(-kt)*sin(a) + g(e-kt-1)/k)",
                        "StaticText110", "V*cos(a)*e^(-kt)")}});
    return p;
}

}  // namespace

// Built on the first call, with C++ guaranteeing a single initialisation even when threads race,
// and kept until the program ends. Callers may hold the reference and pointers into the vector, as
// it is const and does not grow afterwards.
const std::vector<Page>& pages() {
    static const std::vector<Page> all = makePages();
    return all;
}

// ---- layout ---------------------------------------------------------------------

BodyLayout::BodyLayout(const QString& text, const QFont& font, int width)
    : font_(font), width_(width) {
    shown_ = text;
    // The pair \r\n has to go first: were the single \r replaced before it, "a\r\nb" would become
    // "a\n\nb" and gain a blank line.
    shown_.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown_.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Split keeps empty parts, so blank lines stay in the list and lines_ matches shown_ piece by
    // piece. startOf relies on this when it turns lengths into positions.
    lines_ = shown_.split(QLatin1Char('\n'));
}

int BodyLayout::startOf(int line) const {
    int start = 0;
    for (int i = 0; i < line && i < lines_.size(); ++i)
        start += lines_[i].size() + 1;
    return start;
}

namespace {

// Lays the text out as a word-wrapping label draws it: lines at whole pixels, the
// font's leading between them.
struct Laid {
    // QTextLayout cannot be copied, so the struct is filled in place by layOut. Each QTextLine
    // refers back to this layout, so a Laid has to live as long as the lines taken from it are
    // used.
    QTextLayout layout;
    // One rectangle per display line, in order of creation, so QTextLine::lineNumber() is the
    // index.
    std::vector<QRectF> rects;
};

// Breaks the text into display lines of the given width and records where each one lies. l must be
// freshly made, since rectangles are appended and nothing clears them. The same text, font and
// width give the same lines, which is why the queries below can each run it anew and still agree.
void layOut(Laid& l, const QString& shown, const QFont& font, int width) {
    QString t = shown;
    // QTextLayout breaks lines at U+2028 and not at \n. The swap is one character for one, so
    // positions found by startOf in shown_ stay valid in the layout.
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    l.layout.setText(t);
    l.layout.setFont(font);
    QTextOption option;
    // Breaks fall between words only, so a single word wider than width runs past the edge.
    option.setWrapMode(QTextOption::WordWrap);
    l.layout.setTextOption(option);
    // A font may report a negative leading, which would pull lines into each other.
    const qreal leading = std::max<qreal>(0, QFontMetricsF(font).leading());
    // Starting at minus the leading cancels the first addition in the loop, so the first line sits
    // at 0 and the gap appears between lines only. With a leading of 1.5 and a line height of 13.2
    // the tops are 0, then 13.2 + 1.5 = 14.7 rounded up to 15, then 29.7 rounded up to 30.
    qreal height = -leading;
    l.layout.beginLayout();
    for (;;) {
        QTextLine line = l.layout.createLine();
        if (!line.isValid())
            break;
        // Setting the width is what makes Qt choose the characters of the line, so height() and
        // naturalTextWidth() mean something only after this.
        line.setLineWidth(width);
        height += leading;
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        // The width is that of the text itself, not the wrap width, so the right side of the
        // rectangle marks where the words end.
        l.rects.push_back(QRectF(0, height, line.naturalTextWidth(), line.height()));
        height += line.height();
    }
    l.layout.endLayout();
}

}  // namespace

// Finds the display line on which a logical line begins. If the logical line wraps, just its first
// row is reported, so length may cover fewer characters than the logical line has. When no display
// line matches, the DisplayLine comes back as constructed.
DisplayLine BodyLayout::lineOf(int line) const {
    Laid l;
    layOut(l, shown_, font_, width_);
    const int start = startOf(line);
    const QTextLine tl = l.layout.lineForTextPosition(start);
    DisplayLine d;
    if (!tl.isValid())
        return d;
    d.start = tl.textStart();
    d.length = tl.textLength();
    d.rect = l.rects[static_cast<size_t>(tl.lineNumber())];
    return d;
}

qreal BodyLayout::xAt(int line, int offset) const {
    Laid l;
    layOut(l, shown_, font_, width_);
    const int pos = startOf(line) + offset;
    const QTextLine tl = l.layout.lineForTextPosition(pos);
    return tl.isValid() ? tl.cursorToX(pos) : 0;
}

// Finds the x where the visible text ends on the row that holds the given character. With a
// wrapped line this is the end of that row, not of the whole logical line. A position outside the
// text gives 0.
qreal BodyLayout::displayEndX(int line, int offset) const {
    Laid l;
    layOut(l, shown_, font_, width_);
    const int pos = startOf(line) + offset;
    const QTextLine tl = l.layout.lineForTextPosition(pos);
    if (!tl.isValid())
        return 0;
    // Trailing blanks of a wrapped line take no room.
    const int lineEnd = std::min(startOf(line) + static_cast<int>(lines_.value(line).size()),
                                 tl.textStart() + tl.textLength());
    // lineEnd is the nearer of two ends, that of the logical line and that of the row. For a
    // logical line covering 10 to 50 whose first row stops at 35, an offset of 0 gives 35, while
    // an offset on the last row gives 50.
    int last = lineEnd;
    // The test against pos comes first, so the scan does not step back past the requested
    // character; if only blanks follow, the x of pos itself is returned.
    while (last > pos && shown_.at(last - 1).isSpace())
        --last;
    return tl.cursorToX(last);
}

}  // namespace help::balhelp
