/*
 * Builds the three pages of the relativity help from fixed coordinates and texts: a light clock
 * drawing with its derivation, the Lorentz transformations, and the formulas for time, mass and
 * length. Small helpers turn names, boxes and end points into control descriptions tied to a page
 * of `PagePanel1`, and the constructor passes these to kit::build. The header title lies outside
 * the panel and is shared by the pages, so page changes go through turnTo(), which changes panel
 * and title together. The formulas are plain text; nothing is calculated here.
 */
#include "help/relativityhelp.h"

#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"

// The help window's PushButton12 opens this window by the same name, so a change here has to be
// made there and in the constructor too.
KIT_REGISTER_WINDOW("relativityhelp", help::RelativityHelp)

namespace help {

namespace {

// Decodes as UTF-8 because the texts contain characters such as γ, which Latin-1 lacks.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Indexed by page value, so the order must follow the pages and there must be one entry for each
// of the panel's three pages.
const char* const kTitles[] = {"The Light Clock", "Lorentz Transformations", "More Equations"};

// The same name creates the panel, ties controls to its pages and finds it again in turnTo();
// sharing one constant keeps the three in step.
const QString kPanel = QStringLiteral("PagePanel1");

// The fill is written as 0xRRGGBB with no alpha byte. That is enough, because QColor ignores the
// alpha of a QRgb and makes the colour opaque.
kit::Ctl rect(const char* name, int x, int y, int w, int h, QRgb fill, int page) {
    return kit::ctl(kit::Kind::Rect, u(name), x, y, w, h)
        .background(QColor(fill))
        .color(Qt::black)
        .in(kit::page(kPanel, page));
}

// A line control from (x1, y1) to (x2, y2): its box spans the ends, and a line
// that rises to the right is drawn from the bottom-left corner.
kit::Ctl line(const char* name, int x1, int y1, int x2, int y2) {
    // Both end pixels count, hence the + 1 on each side. Line4 from (99, 122) to (99, 61) gets
    // left 99, top 61, width 1 and height 62; without the + 1 a vertical line would have a box of
    // width 0. The box alone no longer tells which way a slanted line runs, so the light paths set
    // that separately.
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    return kit::ctl(kit::Kind::Line, u(name), left, top, std::abs(x2 - x1) + 1,
                    std::abs(y2 - y1) + 1)
        .color(Qt::black)
        .in(kit::page(kPanel, 0));
}

// For short texts of a line or so; the caller picks the font size and may still chain an
// alignment, as the "Time" captions do.
kit::Ctl text(const char* name, int x, int y, int w, int h, int size, const char* t, int page) {
    return kit::label(u(name), x, y, w, h, u(t)).size(size).in(kit::page(kPanel, page));
}

// For running text over several lines: the size is fixed at 11 and the text starts at the top
// left, so a box taller than its text leaves the spare room at the bottom.
kit::Ctl paragraph(const char* name, int x, int y, int w, int h, const char* t, int page) {
    return text(name, x, y, w, h, 11, t, page).aligned(Qt::AlignLeft | Qt::AlignTop);
}

// A light clock: top arm, post, top mirror, bottom mirror, bottom arm.
void clock(QWidget* root, int x0, int y0, const char* const names[5]) {
    // The parts share a one pixel overlap so that their black outlines coincide. The top arm
    // covers y0 to y0 + 3 and the post starts at y0 + 3; post and bottom arm both end at y0 + 153.
    // The whole clock is therefore 41 wide and 154 high. The names must come in the order of the
    // parts, since each name goes to the part at its index.
    kit::build(root, {
                         rect(names[0], x0, y0, 41, 4, 0xdddddd, 0),
                         rect(names[1], x0, y0 + 3, 8, 151, 0xe6d1bb, 0),
                         rect(names[2], x0 + 21, y0 + 3, 20, 4, 0xc9d2f2, 0),
                         rect(names[3], x0 + 21, y0 + 147, 20, 4, 0xc9d2f2, 0),
                         rect(names[4], x0, y0 + 150, 41, 4, 0xdddddd, 0),
                     });
}

// The pieces of each paragraph are joined by the compiler into one string, so a piece that
// continues in the next needs its trailing space. Line breaks come only from the label's width and
// from an explicit \n.
const char* const kParagraphA =
    "This apparatus is called a light clock. In the clock's own frame a photon "
    "bounces straight up and down between a mirror at the top and a mirror at the "
    "bottom. The time it takes to go up and back down once we call To, and we set "
    "it to one second.\n\n"
    "An observer outside, who watches the clock moving past, sees some seemingly "
    "peculiar events take place.";
const char* const kParagraphB =
    "The clock pictured below moves at an arbitrary velocity, which we call v, and "
    "is shown at three instants. Seen from outside, the light travels along a "
    "diagonal, not straight up and down. Experiments show that light always "
    "travels at the same speed, c, however it is observed. The diagonal is longer "
    "than the vertical path and the speed is still c, so the light takes more time "
    "(T) to cross it than to travel vertically (To); Pythagoras' theorem gives T.\n"
    "Below, Pythagoras' theorem sets up the equation,\n"
    "and algebra then isolates T.";
const char* const kParagraphC =
    "The derivation begins with the Lorentz transformations. It assumes that the "
    "relativistic transformation is gamma times the classical transformation, and "
    "its inverse gamma times the classical inverse transformation:";
const char* const kParagraphD =
    "The velocity from one frame to another follows from the Lorentz transformation "
    "equations: an object with velocity ux' = dx'/dt' in frame S' has the velocity "
    "ux = dx/dt in frame S.";
const char* const kParagraphE =
    "With the velocity between frames derived, this page shows how the tool "
    "calculates time, length and mass. It begins with gamma:";
const char* const kParagraphF =
    "The velocity calculated from one frame to the other is the v that goes into "
    "gamma.";

}  // namespace

RelativityHelp::RelativityHelp() : kit::Window(QStringLiteral("relativityhelp")) {
    setWindowTitle(QStringLiteral("Tachora Help"));
    setFormSize(655, 488);
    QWidget* root = content();

    // The panel has to exist before anything is placed on its pages, so this build comes first.
    // Coordinates are those of the window, not of the panel: the page buttons at y = 456 with
    // height 20 end at 476, inside the panel's 38 to 489 but beyond its height of 451. The title
    // starts with the text of page 0, matching what turnTo(0) would set.
    kit::build(
        root,
        {
            kit::ctl(kit::Kind::Rect, "Rectangle21", 0, 9, 713, 25)
                .background(QColor(0x99, 0x99, 0x99))
                .color(QColor(0x99, 0x99, 0x99)),
            kit::label("StaticText47", 14, 10, 173, 20, u(kTitles[0])).size(15).color(Qt::white),
            kit::pages(kPanel, 9, 38, 627, 451, 3),
        });

    // Page 0: the light clock at rest and moving, with its text.
    const char* const rest[] = {"Rectangle2", "Rectangle1", "Rectangle3", "Rectangle5",
                                "Rectangle4"};
    const char* const first[] = {"Rectangle17", "Rectangle16", "Rectangle18", "Rectangle20",
                                 "Rectangle19"};
    const char* const second[] = {"Rectangle12", "Rectangle11", "Rectangle13", "Rectangle15",
                                  "Rectangle14"};
    const char* const third[] = {"Rectangle7", "Rectangle6", "Rectangle8", "Rectangle10",
                                 "Rectangle9"};
    // The resting clock stands alone at the top; the other three share y = 274 and are 92 pixels
    // apart. Time 1 is the rightmost at x = 238, then 146, then 54, so the moving clock is read
    // from right to left.
    clock(root, 47, 55, rest);
    clock(root, 238, 274, first);
    clock(root, 146, 274, second);
    clock(root, 54, 274, third);

    const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // Measured lengths are drawn as two halves with a gap for the label: Line4 and Line1 cover 61
    // to 122 and 141 to 202, and the "L" sits between them at 122. The short lines at the ends are
    // the end marks. The photon is centred between the mirrors of the resting clock: these span 68
    // to 88, with middle 78, and the oval runs from 75 with width 6. Moving a clock means moving
    // its marks, labels and light paths as well.
    kit::build(root, {
                         kit::ctl(kit::Kind::Oval, "Oval1", 75, 125, 6, 6)
                             .background(QColor(0xfb, 0xff, 0x42))
                             .color(Qt::black)
                             .in(kit::page(kPanel, 0)),
                         line("Line4", 99, 122, 99, 61),
                         line("Line1", 99, 202, 99, 141),
                         line("Line2", 96, 61, 102, 61),
                         line("Line3", 96, 202, 102, 202),
                         text("StaticText1", 96, 122, 9, 20, 12, "L", 0),
                         text("StaticText3", 227, 244, 68, 23, 12, "Time 1", 0).aligned(centred),
                         text("StaticText4", 132, 244, 68, 23, 12, "Time 2", 0).aligned(centred),
                         text("StaticText5", 40, 244, 68, 23, 12, "Time 3", 0).aligned(centred),
                         line("Line8", 36, 340, 36, 279),
                         line("Line5", 36, 420, 36, 359),
                         line("Line6", 33, 279, 39, 279),
                         line("Line7", 33, 420, 39, 420),
                         text("StaticText6", 33, 340, 9, 20, 12, "L", 0),
                         text("StaticText7", 211, 342, 24, 20, 11, ".5ct", 0),
                         text("StaticText8", 117, 342, 24, 20, 11, ".5ct", 0),
                         line("Line12", 83, 433, 83, 443),
                         line("Line9", 178, 433, 178, 443),
                         line("Line15", 269, 431, 269, 441),
                         line("Line16", 84, 437, 113, 437),
                         line("Line17", 146, 437, 175, 437),
                         line("Line18", 170, 438, 208, 438),
                         line("Line19", 240, 435, 269, 435),
                         text("StaticText9", 116, 427, 27, 20, 12, ".5vt", 0),
                         text("StaticText10", 212, 429, 27, 20, 12, ".5vt", 0),
                     });
    // The light paths: 2 pixels wide, yellow; the ones falling to the right run
    // from the top-left corner, the rising ones from the bottom-left.
    struct Path {
        const char* name;
        int x1, y1, x2, y2;
    };
    // Read from right to left, the light climbs from (274, 423) to (180, 283) and descends from
    // (176, 282) to (84, 420). Each diagonal is split in two, leaving a gap for its ".5ct" label:
    // Line10 ends at y = 344 and Line11 starts at 360.
    const Path paths[] = {{"Line11", 232, 360, 274, 423},
                          {"Line10", 180, 283, 221, 344},
                          {"Line14", 176, 282, 136, 343},
                          {"Line13", 122, 360, 84, 420}};
    for (const Path& p : paths) {
        // This colour replaces the black that line() has already set, as it is chained later.
        kit::build(root, {line(p.name, p.x1, p.y1, p.x2, p.y2).color(QColor(0xff, 0xea, 0x18))});
        // Width and direction are set on the finished shape, so it is looked up by name after the
        // build. A name that yields no kit::Shape is passed over.
        if (auto* shape = qobject_cast<kit::Shape*>(kit::findObject(this, u(p.name)))) {
            shape->setBorderWidth(2);
            // A line rises to the right when x and y change in opposite directions. Line11 goes
            // right and down, both comparisons are true, and the result is false; Line14 goes left
            // and down, false against true, and the result is true. The other lines are upright or
            // level and need no direction.
            shape->setRising((p.x2 > p.x1) != (p.y2 > p.y1));
        }
    }

    // These texts stand to the right of the drawing, which ends near x = 290, and each formula is
    // indented below the sentence that introduces it. Positions are fixed, so a longer sentence
    // needs its box checked against the next one's y.
    kit::build(
        root, {
                  paragraph("StaticText2", 117, 52, 224, 164, kParagraphA, 0),
                  paragraph("StaticText11", 360, 51, 256, 239, kParagraphB, 0),
                  text("StaticText16", 312, 276, 280, 15, 11,
                       "This is the time it takes to go up and down once:", 0),
                  text("StaticText12", 325, 289, 100, 20, 12, "2L = cTo", 0),
                  text("StaticText15", 312, 315, 308, 15, 11,
                       "Using pythagoren's theorem the equation was set up:", 0),
                  text("StaticText14", 325, 331, 283, 20, 12, "sqrt((.5cTo)² + (.5vT)²) = .5cT", 0),
                  text("StaticText17", 313, 354, 293, 15, 11,
                       "Finally just using simple algebra T can be isolated:", 0),
                  text("StaticText13", 326, 368, 283, 20, 12, "T = To / sqrt( 1 - v²/c²)", 0),
                  text("StaticText46", 313, 393, 293, 15, 11,
                       "If we set up a  T/To: ratio we have gamma:", 0),
                  text("StaticText18", 326, 408, 283, 20, 12, "T/To = 1 / sqrt( 1 - v²/c²) = γ", 0),
              });

    // Page 1: the Lorentz transformations and the addition of velocities.
    kit::build(
        root,
        {
            paragraph("StaticText26", 20, 48, 604, 45, kParagraphC, 1),
            text("StaticText27", 45, 99, 94, 17, 11, "x = γ(x' + vt') [1]", 1),
            text("StaticText28", 45, 118, 94, 17, 11, "x' = γ(x - vt) [2]", 1),
            text("StaticText29", 33, 137, 323, 17, 11, "Substituting for x and x' we have:", 1),
            text("StaticText30", 45, 157, 180, 17, 11, "ct = γ(ct' + vt') = γ(c+v)t' [3]", 1),
            text("StaticText31", 45, 176, 180, 17, 11, "ct' = γ(ct - vt) = γ(c-v)t [4]", 1),
            text("StaticText32", 33, 195, 323, 17, 11,
                 "Equation [3] can be substituted into Equation [4] to yield:", 1),
            text("StaticText33", 45, 214, 180, 17, 11, "x' = γ[γ(x' + vt') - vt]  [5]", 1),
            text("StaticText34", 33, 233, 323, 17, 11,
                 "Equation [5] can be solved for x and t:", 1),
            text("StaticText35", 45, 251, 180, 17, 11, "x = γ(x' + vt') [6]", 1),
            text("StaticText36", 45, 269, 180, 17, 11, "t = γ(t' + vx'/c²) [7]", 1),
            paragraph("StaticText19", 20, 290, 604, 35, kParagraphD, 1),
            text("StaticText20", 33, 326, 323, 17, 11,
                 "From the transformation equations we have:", 1),
            text("StaticText21", 47, 345, 309, 17, 11, "dx = γ(dx' + vdt') [8]", 1),
            text("StaticText22", 47, 366, 309, 17, 11, "dt = γ(dt' + vdx'/c²) [9]", 1),
            text("StaticText23", 33, 389, 323, 17, 11, "So the velocity in S is:", 1),
            text("StaticText24", 47, 410, 309, 17, 11,
                 "ux = dx/dt =  γ(dx' + vdt') / γ(dt' + vdx'/c²)", 1),
            text("StaticText25", 65, 429, 227, 17, 11, "= (ux' + v) / (1 + vux'/c²) [10]", 1),
        });

    // Page 2: gamma and the three forms the tool computes.
    kit::build(
        root,
        {
            paragraph("StaticText37", 22, 49, 604, 45, kParagraphE, 2),
            text("StaticText38", 68, 89, 149, 18, 12, "γ = 1 / sqrt( 1- v²/c²)", 2),
            paragraph("StaticText45", 20, 116, 596, 34, kParagraphF, 2),
            text("StaticText39", 38, 162, 569, 19, 11,
                 "The equation for the dilation of time becomes as found by pythagoren's "
                 "theorem is:",
                 2),
            text("StaticText40", 68, 186, 241, 18, 12, "T = To / sqrt( 1- v²/c²) = γTo [1]", 2),
            text("StaticText41", 41, 212, 569, 19, 11,
                 "The equation for the mass is analagous to equation [1]:", 2),
            text("StaticText42", 71, 236, 241, 18, 12, "m = mo / sqrt( 1- v²/c²) = γmo [2]", 2),
            text("StaticText43", 41, 263, 569, 19, 11,
                 "The equation for length is inverse, it is:", 2),
            text("StaticText44", 71, 287, 241, 18, 12, "L = Lo*sqrt( 1- v²/c²) = Lo/γ [3]", 2),
        });

    // The same three buttons on every page: Back to Window, Back, Next.
    const char* const buttons[3][3] = {{"PushButton2", "PushButton9", "PushButton1"},
                                       {"PushButton4", "PushButton5", "PushButton3"},
                                       {"PushButton7", "PushButton8", "PushButton6"}};
    // Each page has its own set of buttons, because a control belongs to one page. The columns of
    // `buttons` are Back to Window, Back and Next. Back is disabled on page 0 and Next on page 2,
    // so paging stops at the ends instead of wrapping.
    for (int p = 0; p < 3; ++p) {
        const QString pg = kit::page(kPanel, p);
        kit::build(
            root,
            {
                kit::button(u(buttons[p][0]), 330, 456, 128, 20, "Back to Window").size(12).in(pg),
                kit::button(u(buttons[p][1]), 471, 456, 69, 20, "Back")
                    .size(12)
                    .disabled(p == 0)
                    .in(pg),
                kit::button(u(buttons[p][2]), 547, 456, 69, 20, "Next")
                    .size(12)
                    .disabled(p == 2)
                    .in(pg),
            });
        // Hides the window without touching the panel, so the page last read is still the current
        // one when the same window is shown again.
        kit::onAction(this, u(buttons[p][0]), [this] { hide(); });
    }
    // The targets are fixed numbers, since each button is reachable from one page only:
    // PushButton1 leads from 0 to 1, PushButton3 from 1 to 2, PushButton5 from 1 to 0 and
    // PushButton8 from 2 to 1. The disabled PushButton9 and PushButton6 get no action.
    kit::onAction(this, "PushButton1", [this] { turnTo(1); });
    kit::onAction(this, "PushButton3", [this] { turnTo(2); });
    kit::onAction(this, "PushButton5", [this] { turnTo(0); });
    kit::onAction(this, "PushButton8", [this] { turnTo(1); });

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

// Enables the one menu item this window binds in its constructor.
void RelativityHelp::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// `value` must be 0 to 2, as it indexes `kTitles` without a check; the callers pass constants in
// that range. Turning the panel directly would leave the old page's title in the header.
void RelativityHelp::turnTo(int value) {
    kit::find<QStackedWidget>(this, kPanel)->setCurrentIndex(value);
    kit::setText(this, "StaticText47", u(kTitles[value]));
}

}  // namespace help
