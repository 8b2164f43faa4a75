/*
 * Builds the form of the relativity calculator and connects it to the arithmetic in the relativity
 * namespace. The constructor lays out three groups of input fields, six result blocks and, beyond
 * the right edge of the narrow form, two unit converters. Controls are reached by name and not
 * through members, so the names composed while building must equal those that calculate() and the
 * tab order look up. calculate() reads the fields into three frames, tests the speeds and writes
 * four texts per block, while the converters respond to text changes on their own.
 */
#include "tools/relativity/relativitywindow.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "kit/canvas.h"
#include "kit/defaultbutton.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/relativity/relativitymodel.h"

KIT_REGISTER_WINDOW("relativitywindow", tools::RelativityWindow)

namespace tools {

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

const QString kPage = kit::page(QStringLiteral("PagePanel2"), 0);

// One reference plane group: its box, four rows of caption, field and unit.
void buildFrame(QWidget* root, int index) {
    // These tables are indexed by the frame, 0 to 2, and hold the left edges of the three groups'
    // columns; the rows' heights are shared and stand in the rows table below.
    const int groupLeft[] = {15, 221, 426};
    const int fieldLeft[] = {73, 277, 483};
    const int captionLeft[] = {46, 250, 456};
    const int unitLeft[] = {162, 366, 572};
    // Each frame uses eight consecutive StaticText numbers, two per row: 4 to 11, 12 to 19 and 22
    // to 29. The gap at 20 and 21 is taken by converter labels, so a further row would collide
    // with names already in use.
    const int firstLabel[] = {4, 12, 22};
    const char* groupName[] = {"GroupBox1", "GroupBox2", "GroupBox3"};
    const QString n = QString::number(index + 1);

    struct Row {
        const char* caption;
        const char* help;
        const char* field;
        int fieldTop;
        int labelTop;
        const char* unit;
    };
    const Row rows[] = {
        {"v:", "Velocity of the frame from an outside observer", "velocity", 48, 50, "c"},
        {"Lo:", "Initial Lenght of the object", "lenght", 80, 82, "m"},
        {"mo:", "Initial mass of object", "mass", 113, 114, "kg"},
        {"to:", "Duration of trip as perceived by the frame", "time", 147, 149, "s"},
    };

    kit::build(root, {kit::group(u(groupName[index]), groupLeft[index], 12, 194, 175,
                                 QStringLiteral("Reference Plane #") + n)
                          .size(12)
                          .in(kPage)});
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    int label = firstLabel[index];
    for (int r = 0; r < 4; ++r) {
        const Row& row = rows[r];
        int left = captionLeft[index], width = 18, top = row.labelTop, height = 20;
        // The wider caption grows to the left and keeps its right edge in line with the other
        // rows: in the second group 239 + 29 equals 250 + 18. In the third, the raised top with
        // the extra height keeps the bottom edge at 134. The unit label shares top, so its "kg"
        // moves up as well.
        if (r == 2) {
            // The "mo:" captions are wider; the third sits two pixels higher.
            left = index == 0 ? 44 : captionLeft[index] - 11;
            width = index == 0 ? 20 : 29;
            if (index == 2) {
                top = 112;
                height = 22;
            }
        }
        // Gives names such as p1velocity or p3mass. The tab order and calculate() compose the same
        // names from their own lists, so a changed row key, including the spelling "lenght", has
        // to change in all three places.
        const QString field = QStringLiteral("p") + n + u(row.field);
        kit::build(root, {
                             kit::label(QStringLiteral("StaticText%1").arg(label), left, top, width,
                                        height, u(row.caption))
                                 .size(11)
                                 .aligned(right)
                                 .tip(u(row.help))
                                 .in(kPage),
                             kit::label(QStringLiteral("StaticText%1").arg(label + 1),
                                        unitLeft[index], top, 30, 20, u(row.unit))
                                 .size(11)
                                 .in(kPage),
                             kit::field(field, fieldLeft[index], row.fieldTop, 80, 22)
                                 .size(12)
                                 .background(Qt::white)
                                 .in(kPage),
                         });
        label += 2;
    }
}

// One result block: caption bar and four result labels.
struct BlockPlace {
    // Places are listed in screen order, left to right and top to bottom, which differs from the
    // order of kBlocks: the third place shows entry 3 and the fourth shows entry 2. Reordering
    // kBlocks therefore means renumbering here, or results appear under the wrong caption bar.
    int index;  // into relativity::kBlocks
    const char* canvas;
    const char* picture;
    int canvasLeft, canvasTop;
    int labelLeft;
    std::array<int, 4> tops;
    int width;
};

const BlockPlace kPlaces[] = {
    {0, "Canvas1", "relbar1", 16, 255, 31, {280, 303, 327, 350}, 188},
    {1, "Canvas2", "relbar2", 221, 255, 236, {280, 303, 327, 350}, 169},
    {3, "Canvas3", "relbar3", 427, 255, 441, {280, 303, 327, 350}, 188},
    {2, "Canvas4", "relbar4", 16, 378, 34, {405, 428, 452, 475}, 188},
    {5, "Canvas5", "relbar5", 221, 378, 239, {405, 429, 452, 475}, 188},
    {4, "Canvas6", "relbar6", 427, 378, 442, {405, 429, 452, 475}, 188},
};

// Both ends are included, hence the + 1: from (16, 274) to (16, 502) gives a box 1 wide and 229
// high. The ends must run left to right and top to bottom, since a reversed pair collapses to 1
// pixel at the first end.
kit::Ctl line(const QString& name, int x1, int y1, int x2, int y2, const QColor& colour) {
    // A 1-pixel line control: its box spans the two ends.
    return kit::ctl(kit::Kind::Line, name, x1, y1, std::max(1, x2 - x1 + 1),
                    std::max(1, y2 - y1 + 1))
        .color(colour);
}

}  // namespace

RelativityWindow::RelativityWindow() : kit::Window(QStringLiteral("relativitywindow")) {
    setWindowTitle(QStringLiteral("Tachora"));
    setFormSize(kNarrow, kHeight);

    QWidget* root = content();
    // The page panel comes first because the input groups, the note and the result blocks are all
    // placed on its page.
    kit::build(root, {kit::pages("PagePanel2", -1, -2, 646, 520, 2)});
    for (int i = 0; i < 3; ++i)
        buildFrame(root, i);

    kit::build(root, {kit::label("StaticText2", 18, 207, 599, 26,
                                 u("Note: All given velocities are relative to an outside observer "
                                   "of the frames. A positive velocity indicates motion to the "
                                   "right, negative velocity indicates velocity to the left and no "
                                   "velocity indicates the frame is stationary.\n"))
                          .size(10)
                          .aligned(Qt::AlignHCenter | Qt::AlignTop)
                          .in(kPage)});

    const QColor frameGrey(0xb3, 0xb3, 0xb3);
    // Three boxes, each open at the top, where the caption bar closes it: a bar covers 255 to 274
    // and the uprights start at 274. One box runs down past both blocks of its column.
    kit::build(root, {
                         line("Line11", 16, 274, 16, 502, frameGrey).in(kPage),
                         line("Line12", 208, 274, 208, 502, frameGrey).in(kPage),
                         line("Line13", 221, 274, 221, 502, frameGrey).in(kPage),
                         line("Line14", 413, 274, 413, 502, frameGrey).in(kPage),
                         line("Line15", 427, 274, 427, 502, frameGrey).in(kPage),
                         line("Line16", 619, 274, 619, 502, frameGrey).in(kPage),
                         line("Line17", 16, 501, 208, 501, frameGrey).in(kPage),
                         line("Line18", 222, 501, 414, 501, frameGrey).in(kPage),
                         line("Line19", 427, 501, 619, 501, frameGrey).in(kPage),
                     });
    // The same captions that blockTexts puts before its values. calculate() replaces the whole
    // label text, so a caption changed only here would last until the first calculation.
    const char* captions[] = {"v: ", "L: ", "m: ", "t: "};
    for (const BlockPlace& p : kPlaces) {
        const relativity::Block& b = relativity::kBlocks[size_t(p.index)];
        // The order must match captions and the tops of each place, as the loop below pairs all
        // three by position.
        const char* names[] = {b.velocityLabel, b.lengthLabel, b.massLabel, b.timeLabel};
        kit::build(root, {kit::canvas(u(p.canvas), p.canvasLeft, p.canvasTop, 193, 20)
                              .pic(u(p.picture))
                              .in(kPage)});
        for (int i = 0; i < 4; ++i)
            kit::build(root, {kit::label(u(names[i]), p.labelLeft, p.tops[size_t(i)], p.width, 20,
                                         u(captions[i]))
                                  .size(11)
                                  .in(kPage)});
    }

    // The buttons are not put on the page; they sit below the panel, which ends at 518.
    kit::build(root, {
                         kit::button("PushButton2", 21, 523, 142, 20, "Show Converters").size(12),
                         kit::button("PushButton1", 262, 523, 120, 20, "Calculate").size(12),
                         kit::button("PushButton3", 469, 523, 146, 20, "More Info").size(12),
                     });

    // The converters, right of the narrow window's edge.
    const QColor grey(0xe6, 0xe6, 0xe6);
    // In each converter the white field takes the input and the grey one shows the result.
    kit::build(root, {
                         line("Line10", 645, -2, 645, 588, QColor(0xdd, 0xdd, 0xdd)),
                         kit::group("GroupBox4", 658, 22, 189, 122, "Convert m/s to c").size(12),
                         kit::field("msc", 685, 60, 113, 22).size(12).background(Qt::white),
                         kit::label("StaticText3", 806, 60, 30, 20, "m/s").size(12),
                         kit::label("StaticText20", 724, 94, 13, 20, "=").size(14),
                         kit::field("cdisplay", 745, 95, 52, 22).size(12).background(grey),
                         kit::label("StaticText21", 804, 96, 30, 20, "c").size(12),
                         kit::group("GroupBox5", 658, 161, 189, 122, "Convert c to m/s").size(12),
                         kit::field("cms", 749, 200, 52, 22).size(12).background(Qt::white),
                         kit::label("StaticText32", 808, 201, 30, 20, "c").size(12),
                         kit::label("StaticText30", 671, 234, 13, 20, "=").size(12),
                         kit::field("msdisplay", 689, 233, 113, 22).size(12).background(grey),
                         kit::label("StaticText1", 810, 233, 30, 20, "m/s").size(12),
                     });

    // Focus runs frame by frame through the twelve fields.
    QWidget* previous = nullptr;
    // setTabOrder links one pair at a time, so each field is chained to the one before it and the
    // first only starts the chain. The fields must already exist, since they are looked up by
    // name.
    for (const char* frame : {"p1", "p2", "p3"})
        for (const char* row : {"velocity", "lenght", "mass", "time"}) {
            QWidget* w = kit::find<QWidget>(this, u(frame) + u(row));
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }

    kit::onAction(this, "PushButton1", [this] { calculate(); });
    kit::onAction(this, "PushButton2", [this] { toggleConverters(); });
    // If the lookup yields no help window, the click does nothing.
    kit::onAction(this, "PushButton3", [] {
        if (kit::Window* help = kit::window(QStringLiteral("relativityhelp")))
            help->show();
    });
    // Each converter writes to its own display field and not to the other's input, so the two
    // handlers never set each other off.
    kit::onTextChange(this, "msc", [this] {
        kit::setText(this, "cdisplay", relativity::toFraction(kit::text(this, "msc")));
    });
    kit::onTextChange(this, "cms", [this] {
        kit::setText(this, "msdisplay", relativity::toMetresPerSecond(kit::text(this, "cms")));
    });
    kit::setDefaultButton(this, QStringLiteral("PushButton1"));

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

void RelativityWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

void RelativityWindow::toggleConverters() {
    // The current width is the only record of whether the converters are showing, there being no
    // separate flag. Any width other than exactly kNarrow counts as wide and folds the form back.
    const bool narrow = content()->width() == kNarrow;
    setFormSize(narrow ? kWide : kNarrow, kHeight);
    // The caption names what the next click will do, so it is the opposite of the state just
    // entered.
    kit::setText(this, "PushButton2", narrow ? u("Hide Converters") : u("Show Converters"));
}

void RelativityWindow::calculate() {
    std::array<relativity::Frame, 3> frames;
    const char* prefixes[] = {"p1", "p2", "p3"};
    // Velocities are read and tested before anything else. One refused speed stops all six blocks,
    // and the labels keep the texts of the previous calculation.
    for (int i = 0; i < 3; ++i)
        frames[size_t(i)].velocity = kit::val(kit::text(this, u(prefixes[i]) + u("velocity")));
    if (!relativity::velocitiesAllowed(frames)) {
        kit::message(relativity::kSpeedMessage, this);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        relativity::Frame& f = frames[size_t(i)];
        f.length = kit::val(kit::text(this, u(prefixes[i]) + u("lenght")));
        f.mass = kit::val(kit::text(this, u(prefixes[i]) + u("mass")));
        f.time = kit::val(kit::text(this, u(prefixes[i]) + u("time")));
    }
    // Each block needs two frames, so all three are filled before this loop. With p1velocity 0,
    // p2velocity 0.6 and p2lenght 1, the label p1p2L1 gets 0.8 m; p2p1v1 gets minus 0.6 c, and
    // p2p1L1 is worked out from p1lenght instead.
    for (const relativity::Block& b : relativity::kBlocks) {
        const relativity::BlockTexts t = relativity::blockTexts(frames, b);
        kit::setText(this, u(b.velocityLabel), t.velocity);
        kit::setText(this, u(b.lengthLabel), t.length);
        kit::setText(this, u(b.massLabel), t.mass);
        kit::setText(this, u(b.timeLabel), t.time);
    }
}

}  // namespace tools
