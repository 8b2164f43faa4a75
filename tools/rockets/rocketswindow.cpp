/*
 * Builds the window of a staged-rocket simulator from lists of control descriptions and connects
 * it to the flight arithmetic. On each timer tick the fields are read afresh into Inputs,
 * rockets::tick() advances state_ in place, and the Tick it returns is turned into label texts, a
 * bold marker, a redrawn picture and closing messages. The constructor must build the controls
 * before it looks them up, and look them up before a tick or handler can use them. Launching
 * prepares state_ first and only then starts the timer. A second path writes the burn table row by
 * row into a list box while events keep being processed, so it guards against re-entry and against
 * the window vanishing.
 */
#include "tools/rockets/rocketswindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

#include <vector>

#include "kit/canvas.h"
#include "kit/defaultbutton.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/longtext.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "kit/timer.h"

// The name here is the one the constructor passes to kit::Window and reset() passes to
// kit::window(), so the three have to change together.
KIT_REGISTER_WINDOW("rockets", tools::RocketsWindow)

namespace tools {

namespace {

// Decodes a literal as UTF-8, which texts such as "m²", "º" and "θ1:" need.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

const int kRight = Qt::AlignRight | Qt::AlignVCenter;
const int kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// The stage fields in the order Inputs takes them.
const char* const kStageFields[4] = {"masstage", "fuelmass", "exhaustspeedd", "burnrate"};

// Describes the input panel on the left. Control names matter as much as positions: the
// constructor, inputs() and launch() find the fields by these names.
std::vector<kit::Ctl> inputForm() {
    // Popup rows count from 0, so row 2 means "3" stages in one list and Earth in the other. The
    // planet list holds only nine names here; the constructor adds the separator and the Moon to
    // reach the eleven rows of bodies().
    std::vector<kit::Ctl> f{
        kit::group("GroupBox1", 22, 15, 278, 600),
        kit::label("StaticText1", 22, 26, 278, 22, "Input Conditions").boldFont().aligned(kCentre),
        kit::popup("stages", 163, 67, 113, 24, "1\n2\n3").row(2),
        kit::label("StaticText4", 36, 67, 117, 24, "Number of Stages:").size(12).aligned(kRight),
        kit::button("PushButton1", 166, 570, 110, 22, "Launch"),
        kit::label("StaticText32", 236, 339, 30, 18, "m/s").size(11),
        kit::button("PushButton2", 48, 570, 110, 22, "Reset"),
        kit::check("airdragvalue", 131, 525, 153, 20, "Enable Air Drag").checked(),
        kit::popup("planet", 131, 490, 145, 20,
                   "Mercury\nVenus\nEarth\nMars\nJupiter\nSaturn\nUranus\nNeptune\nPluto")
            .row(2),
        kit::label("StaticText33", 48, 490, 76, 20, "Launch on:"),
        kit::field("dragarea1", 146, 444, 80, 22, "20").size(12),
        kit::label("StaticText60", 54, 445, 81, 20, "Drag Area:").size(11).aligned(kRight),
        kit::label("StaticText61", 236, 445, 30, 18, u("m²")).size(11),
        kit::field("initialvo", 145, 336, 80, 22, "3000"),
        kit::label("StaticText68", 54, 338, 81, 20, "Initial Velocity:").size(11).aligned(kRight),
        kit::field("angleoflaunch", 146, 370, 80, 22, "17"),
        kit::label("StaticText69", 54, 370, 81, 20, "Launch Angle:").size(11).aligned(kRight),
        kit::label("StaticText70", 236, 371, 32, 18, u("º")).size(11),
        kit::field("heightoflaunch", 146, 406, 80, 22, "10000"),
        kit::label("StaticText71", 54, 406, 81, 20, "Initial Height:").size(11).aligned(kRight),
        kit::label("StaticText72", 236, 407, 32, 18, "m").size(11),
        kit::ctl(kit::Kind::Tabs, "massstage2", 48, 118, 228, 191, "Stage 1\nStage 2\nStage 3")
            .size(11),
    };
    // One tab's share of the stage controls. Each array is indexed by field in the order of
    // kStageFields; labels and units hold control names, while the visible captions come from Row.
    struct Page {
        const char* values[4];
        const char* labels[4];
        const char* units[4];
    };
    // Stage mass includes its fuel, so stage one's 2.282e6 kg with 1.477e6 kg of fuel leaves
    // 805000 kg when empty. Fuel over burn rate gives the burn time: 1.477e6 / 23000 is about 64
    // s, and stage two's 150000 / 1000 is 150 s.
    const Page pages[3] = {
        {{"2.282e6", "1.477e6", "2500", "23000"},
         {"StaticText5", "StaticText7", "StaticText31", "StaticText46"},
         {"StaticText6", "StaticText8", "StaticText74", "StaticText47"}},
        {{"200000", "150000", "1500", "1000"},
         {"StaticText22", "StaticText48", "StaticText50", "StaticText52"},
         {"StaticText21", "StaticText49", "StaticText51", "StaticText53"}},
        {{"50000", "30000", "2500", "3000"},
         {"StaticText24", "StaticText54", "StaticText56", "StaticText58"},
         {"StaticText23", "StaticText55", "StaticText57", "StaticText59"}},
    };
    // Geometry shared by the three tabs. A field and its caption use the same top, but the unit
    // has its own because it does not line up in every row (200 against 197 for the fuel).
    struct Row {
        const char* caption;
        int labelLeft, top, fieldLeft, unitTop, unitWidth, unitHeight;
        const char* unit;
    };
    const Row rows[4] = {
        {"Mass of Stage:", 66, 165, 161, 165, 18, 20, "Kg"},
        {"Mass of Fuel:", 67, 197, 161, 200, 18, 20, "Kg"},
        {"Exhaust Speed:", 66, 229, 160, 229, 30, 18, "m/s"},
        {"Burn Rate:", 66, 263, 160, 263, 30, 18, "kg/s"},
    };
    // Makes twelve fields, each with a caption and a unit. Tabs count from 0 and names from 1: p =
    // 1, r = 3 gives the field "burnrate2" on the second tab, holding "1000".
    for (int p = 0; p < 3; ++p) {
        const QString in = kit::page(QStringLiteral("massstage2"), p);
        for (int r = 0; r < 4; ++r) {
            const Row& row = rows[r];
            f.push_back(kit::field(u(kStageFields[r]) + QString::number(p + 1), row.fieldLeft,
                                   row.top, 64, 20, u(pages[p].values[r]))
                            .size(11)
                            .in(in));
            f.push_back(
                kit::label(u(pages[p].labels[r]), row.labelLeft, row.top, 81, 20, u(row.caption))
                    .size(11)
                    .aligned(kRight)
                    .in(in));
            f.push_back(kit::label(u(pages[p].units[r]), 232, row.unitTop, row.unitWidth,
                                   row.unitHeight, u(row.unit))
                            .size(11)
                            .in(in));
        }
    }
    // This panel belongs to the first list built because flightPage() and otherPages() place their
    // controls on its pages: 0 for the flight, 1 for the equations, 2 for the burn table.
    f.push_back(kit::pages("PagePanel1", 312, 0, 687, 621, 3));
    return f;
}

// Describes the page shown during a flight: the picture, the summary of each stage, the time step
// slider and three columns of read-outs. showTick() finds the labels by object name, so a renamed
// label must be renamed in what labelTexts() returns as well, or its text is silently dropped.
std::vector<kit::Ctl> flightPage() {
    const QString p0 = kit::page(QStringLiteral("PagePanel1"), 0);
    std::vector<kit::Ctl> f{
        kit::canvas("Canvas1", 325, 15, 400, 400).pic("earthbackdrop").in(p0),
        kit::label("timedisplay", 346, 386, 90, 20, "T: ").color(Qt::white).in("Canvas1"),
        kit::group("GroupBox2", 747, 15, 235, 598).in(p0),
        kit::label("StaticText9", 747, 26, 234, 21, "Calculations / Data")
            .boldFont()
            .aligned(kCentre)
            .in(p0),
        kit::label("StaticText10", 762, 67, 122, 20, "Initial Conditions:")
            .boldFont()
            .size(11)
            .in(p0),
        kit::label("rocketmasst", 782, 88, 200, 16, "Mass of Rocket:").size(11).in(p0),
        kit::label("rocketfuelt", 781, 105, 203, 16, "Mass of Fuel:").size(11).in(p0),
        kit::label("numberofstages", 781, 121, 203, 16, "Number of Stages:").size(11).in(p0),
    };
    // Placement of one stage's summary: a heading and four lines whose tops are listed one by one
    // because their spacing is uneven.
    struct Block {
        const char* heading;
        int headingLeft, headingTop, left;
        int tops[4];
    };
    const Block blocks[3] = {
        {"StaticText12", 762, 142, 782, {166, 184, 203, 222}},
        {"StaticText13", 762, 240, 782, {265, 283, 302, 321}},
        {"StaticText14", 763, 342, 783, {367, 385, 404, 423}},
    };
    // Name stems, completed with the stage number: the second stem in the third block becomes
    // "finalvelocity3". Captions run in the same order.
    const char* names[4] = {"thrust", "finalvelocity", "ffinaltime", "heightattained"};
    const char* captions[4] = {"Thrust:", "Final Velocity:", "Final Time:", "Height Attained:"};
    for (int s = 0; s < 3; ++s) {
        const Block& b = blocks[s];
        f.push_back(kit::label(u(b.heading), b.headingLeft, b.headingTop, 122, 20,
                               QStringLiteral("Stage %1:").arg(s + 1))
                        .boldFont()
                        .size(11)
                        .in(p0));
        for (int r = 0; r < 4; ++r)
            f.push_back(kit::label(u(names[r]) + QString::number(s + 1), b.left, b.tops[r], 195, 16,
                                   u(captions[r]))
                            .size(11)
                            .in(p0));
    }
    f.push_back(kit::label("StaticText76", 762, 537, 100, 20, "Note:")
                    .boldFont()
                    .size(10)
                    .color(Qt::red)
                    .in(p0));
    f.push_back(kit::label("StaticText75", 762, 560, 215, 38,
                           "The reset button must be used to reset all the variables before "
                           "clicking the launch button.")
                    .boldFont()
                    .size(10)
                    .in(p0));
    f.push_back(kit::group("GroupBox3", 323, 421, 402, 194).in(p0));
    // The slider counts tenths of a second, so 1 to 100 stands for steps of 0.1 to 10 s. Starting
    // the range at 1 keeps the slider from giving a step of zero, which would leave the flight's
    // clock standing.
    f.push_back(kit::ctl(kit::Kind::Slider, "Slider2", 328, 429, 353, 19).range(1, 100, 1).in(p0));
    f.push_back(kit::label("StaticText73", 688, 426, 32, 21, "0.1 s").size(11).in(p0));

    // One stage's column: heading, two legend dots (before and after burn-out) with their tips,
    // and the left edge of the read-outs. The lift is subtracted from each read-out's top, so with
    // a lift of 2 the first one sits at 463 instead of 465.
    struct Column {
        const char* heading;
        const char* caption;
        int headingLeft, headingWidth;
        const char* dot1;
        int dot1Left;
        QColor colour1;
        const char* tip1;
        const char* dot2;
        int dot2Left;
        QColor colour2;
        const char* tip2;
        int left, lift;
    };
    const Column columns[3] = {
        {"StaticText15", "Stage 1 -", 338, 122, "Oval1", 396, QColor(0xff, 0, 0),
         "Stage One before burn-out", "Oval2", 406, QColor(0xff, 0x80, 0),
         "Stage One after burn-out", 346, 0},
        {"StaticText16", "Stage 2 -", 467, 58, "Oval3", 527, QColor(0x80, 0xff, 0),
         "Stage Two before burn-out", "Oval4", 536, QColor(0, 0x80, 0x40),
         "Stage Two after burn-out", 475, 0},
        {"StaticText17", "Stage 3 -", 603, 122, "Oval5", 660, QColor(0, 0x40, 0x80),
         "Stage Three before burn-out", "Oval6", 670, QColor(0x66, 0xcc, 0xff),
         "Stage Three after burn-out", 611, 2},
    };
    // These stems, the captions in texts and the positions in tops are parallel arrays; a read-out
    // added to one must be added to all three, and the loop bound raised.
    const char* rows[10] = {"gravitydisplay",  "gravityxdisplay",  "gravityydisplay",
                            "velocitydisplay", "velocityxdisplay", "velocityydisplay",
                            "heightdisplay",   "heightxdisplay",   "heightydisplay",
                            "angledisplay"};
    const char* texts[10] = {"G:", "Gx:", "Gy:", "V:", "Vx:", "Vy:", "Hs:", "Hx:", "Hy:", ""};
    const char* angles[3] = {"θ1:", "θ2: ", "θ3:"};
    const int tops[10] = {465, 479, 493, 508, 522, 537, 551, 566, 580, 595};
    for (int s = 0; s < 3; ++s) {
        const Column& c = columns[s];
        f.push_back(kit::label(u(c.heading), c.headingLeft, 450, c.headingWidth, 20, u(c.caption))
                        .boldFont()
                        .size(11)
                        .in(p0));
        f.push_back(kit::ctl(kit::Kind::Oval, u(c.dot1), c.dot1Left, 458, 6, 6)
                        .color(c.colour1)
                        .background(c.colour1)
                        .tip(u(c.tip1))
                        .in(p0));
        f.push_back(kit::ctl(kit::Kind::Oval, u(c.dot2), c.dot2Left, 458, 6, 6)
                        .color(c.colour2)
                        .background(c.colour2)
                        .tip(u(c.tip2))
                        .in(p0));
        for (int r = 0; r < 10; ++r) {
            // The third column's Gx label sits one pixel to the right of its neighbours, at 612
            // instead of 611.
            const int left = (s == 2 && r == 1) ? 612 : c.left;
            // The last row takes its caption from angles because that caption differs by stage;
            // the empty entry in texts only keeps the arrays the same length.
            const QString text = r == 9 ? u(angles[s]) : u(texts[r]);
            f.push_back(kit::label(u(rows[r]) + QString::number(s + 1), left, tops[r] - c.lift, 120,
                                   20, text)
                            .size(11)
                            .in(p0));
        }
    }
    return f;
}

// Describes the equations page, the burn table page and the controls outside the visible area.
std::vector<kit::Ctl> otherPages() {
    const QString p1 = kit::page(QStringLiteral("PagePanel1"), 1);
    const QString p2 = kit::page(QStringLiteral("PagePanel1"), 2);
    // The labels "one" to "four" must stay in this list although they lie off the left edge: the
    // constructor looks them up and showTick() uses the pointers without testing them.
    return {
        kit::ctl(kit::Kind::Rect, "Rectangle2", 323, 11, 575, 567)
            .background(Qt::white)
            .color(Qt::black)
            .in(p1),
        kit::label("StaticText34", 343, 29, 254, 26, "The rocket equation is given as,").in(p1),
        kit::canvas("Canvas2", 372, 62, 195, 36).in(p1),
        kit::label("StaticText35", 342, 115, 541, 45,
                   "where Mg is the force of gravity, Fd is the drag force and RVex is the thrust. "
                   "Dividing through by the Mass of the rocket, M and multiplying by dt, we "
                   "obtain,")
            .in(p1),
        kit::canvas("Canvas3", 372, 172, 195, 36).in(p1),
        kit::label("StaticText36", 342, 225, 541, 45,
                   "To find the velocity as a function of time, the left side is integrated from "
                   "0 to v and the left side 0 to t")
            .in(p1),
        kit::canvas("Canvas4", 372, 275, 245, 57).in(p1),
        kit::label("StaticText37", 680, 292, 75, 20, "where,").in(p1),
        kit::canvas("Canvas5", 731, 293, 101, 21).in(p1),
        kit::label("StaticText62", 342, 358, 541, 25, "Integrating this gives,").in(p1),
        kit::canvas("Canvas6", 372, 395, 347, 56).in(p1),
        kit::label("StaticText63", 342, 472, 541, 36,
                   "The gravity is a function of height and the drag force is a function of "
                   "velocity given by,")
            .in(p1),
        kit::canvas("Canvas7", 372, 522, 136, 40).in(p1),
        kit::button("PushButton6", 767, 531, 110, 22, "Go Back").in(p1),

        kit::listbox("ListBox1", 331, 19, 616, 9, 5).in(p2),
        kit::button("PushButton7", 777, 547, 110, 22, "Go Back").in(p2),
        kit::canvas("Canvas8", 366, 43, 544, 473).in(p2),

        // Below or left of the content area: never seen.
        kit::label("seperationvelocity2", 615, 680, 148, 16, "Velocity after Sep:")
            .size(11)
            .hidden(),
        kit::label("gravity_display", 498, 651, 100, 20, "G:").size(11).hidden(),
        kit::label("seperationvelocity1", 615, 699, 185, 16, "Velocity after Sep:")
            .size(11)
            .hidden(),
        kit::label("StaticText38", 615, 642, 227, 15, "Simulation Speed").aligned(kCentre).hidden(),
        kit::label("StaticText39", 784, 640, 100, 20, "A:").size(11),
        kit::label("StaticText41", 784, 661, 100, 20, "C:").size(11),
        kit::label("StaticText64", 611, 660, 227, 15, "Simulation Speed").aligned(kCentre).hidden(),
        kit::label("StaticText66", 66, 784, 200, 20, "Surface Height:").hidden(),
        kit::label("StaticText67", 324, 677, 129, 16, "Scale").aligned(kCentre).hidden(),
        kit::label("one", -38, 570, 17, 17, "1"),
        kit::label("two", -38, 590, 17, 17, "2"),
        kit::label("three", -38, 611, 17, 17, "3"),
        kit::label("four", -38, 633, 17, 17, "4"),
    };
}

}  // namespace

// Order matters throughout: build the controls, complete the planet list, take the opening state,
// cache the pointers, and bind the handlers last so that setting up does not trigger them.
RocketsWindow::RocketsWindow() : kit::Window(QStringLiteral("rockets")) {
    setWindowTitle(QStringLiteral("Orbital Simulator"));
    setFormSize(1009, 636);
    // The size matches Canvas1 and the 400 × 400 pixel frame in which the discs are given. A new
    // QImage holds undefined pixels, so hasFrame_ keeps it off the screen until a tick has filled
    // it.
    frame_ = QImage(400, 400, QImage::Format_RGB32);

    kit::build(content(), inputForm());
    kit::build(content(), flightPage());
    kit::build(content(), otherPages());

    // The body list: a separator row before "Moon".
    auto* planet = kit::find<QComboBox>(this, QStringLiteral("planet"));
    // The nine names occupy rows 0 to 8, so the separator becomes row 9 and the Moon row 10. That
    // matches the rows of bodies(), which lets chooseBody() take the list's index unchanged.
    planet->insertSeparator(9);
    planet->addItem(QStringLiteral("Moon"));
    planet->setCurrentIndex(2);
    // The planet handler is not bound yet, so selecting Earth above does not reach state_; the
    // opening state supplies Earth's values.
    state_ = rockets::openingState();

    auto* slider = kit::find<QSlider>(this, QStringLiteral("Slider2"));
    // One step is 0.1 s and a page step 2 s. With tracking on, the time step changes while the
    // slider is still being dragged, even in mid-flight.
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTracking(true);

    auto* list = kit::find<kit::ListBox>(this, QStringLiteral("ListBox1"));
    kit::stripe(list);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* canvas = kit::find<kit::Canvas>(this, QStringLiteral("Canvas1"));
    // Draws nothing until the first picture exists, and afterwards copies the finished frame.
    // Painting therefore never advances the flight, however often the canvas is redrawn.
    canvas->paint = [this](QPainter& p) {
        if (hasFrame_)
            p.drawImage(0, 0, frame_);
    };

    // Controls the flight step reads and writes, looked up once.
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 4; ++r)
            fields_[size_t(r * 3 + k)] =
                kit::find<QLineEdit>(this, u(kStageFields[r]) + QString::number(k + 1));
    // The loop above files the stage fields as r * 3 + k: masses at 0 to 2, fuel at 3 to 5,
    // exhaust speeds at 6 to 8, burn rates at 9 to 11. For example, "fuelmass2" (r = 1, k = 1)
    // lands at 4. These two follow at 12 and 13, and inputs() relies on the same layout.
    fields_[12] = kit::find<QLineEdit>(this, QStringLiteral("dragarea1"));
    fields_[13] = kit::find<QLineEdit>(this, QStringLiteral("initialvo"));
    stages_ = kit::find<QComboBox>(this, QStringLiteral("stages"));
    airDrag_ = kit::find<QCheckBox>(this, QStringLiteral("airdragvalue"));
    canvas_ = canvas;
    // Runs after all three lists are built, since a label created later would be missing from the
    // map and showTick() would skip its text.
    for (QLabel* l : content()->findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            labels_.insert(l->objectName(), l);
    const char* markers[4] = {"one", "two", "three", "four"};
    for (int i = 0; i < 4; ++i)
        markers_[size_t(i)] = kit::find<QLabel>(this, u(markers[i]));

    // The flight waits for launch(): timer mode 0 is off, and mode 2 is what launch() sets to get
    // a step on each tick.
    timer_ = new kit::Timer(this, QStringLiteral("Timer1"), 0, 1, [this] { flightStep(); });

    // Handlers, bound once the form's values are set.
    kit::onChange(this, QStringLiteral("planet"),
                  [this, planet] { rockets::chooseBody(state_, planet->currentIndex()); });
    // Writes the angle straight into the first stage, in radians, since launch() passes on only
    // the height. Typing 17 stores 17 × 0.0174532925, about 0.2967.
    kit::onTextChange(this, QStringLiteral("angleoflaunch"), [this] {
        state_.stage[0].angle =
            rockets::angleFromDegrees(kit::val(kit::text(this, QStringLiteral("angleoflaunch"))));
    });
    kit::onAction(this, QStringLiteral("PushButton1"), [this] { launch(); });
    kit::onAction(this, QStringLiteral("PushButton2"), [this] { reset(); });
    // Slider position 25 gives a step of 2.5 s. The label is written from the stored float, so it
    // shows the value the next tick will use.
    connect(slider, &QSlider::valueChanged, this, [this](int v) {
        state_.timeinc = static_cast<float>(v / 10.0);
        kit::setText(this, QStringLiteral("StaticText73"),
                     kit::strSingle(state_.timeinc) + QStringLiteral(" s"));
    });
    auto back = [this] {
        kit::find<QStackedWidget>(this, QStringLiteral("PagePanel1"))->setCurrentIndex(0);
    };
    kit::onAction(this, QStringLiteral("PushButton6"), back);
    kit::onAction(this, QStringLiteral("PushButton7"), back);

    // Return and Enter press "Launch", unless the focused control uses the key.
    kit::setDefaultButton(this, QStringLiteral("PushButton1"));

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

// Sets the values that go with the untouched form: 0.1 s is the slider's lowest position and
// 0.2967 is the 17 degrees in the angle field, whose handler runs only on a change.
void RocketsWindow::open() {
    state_.timeinc = 0.1f;
    state_.scalefactor = 2e7f;
    state_.stage[0].angle = 0.2967f;
}

void RocketsWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// Stops the timer before the base class handles the close, so that no further step runs for a
// window on its way out.
void RocketsWindow::closeEvent(QCloseEvent* event) {
    timer_->setMode(0);
    kit::Window::closeEvent(event);
}

// Gathers the fields by their position in fields_, not by name, because this runs on every tick.
// Nothing is cached, so an edit made during a flight counts from the next tick.
rockets::Inputs RocketsWindow::inputs() const {
    rockets::Inputs in;
    auto read = [this](size_t i) { return static_cast<float>(kit::val(fields_[i]->text())); };
    for (size_t k = 0; k < 3; ++k) {
        in.mass[k] = read(k);
        in.fuel[k] = read(3 + k);
        in.exhaust[k] = read(6 + k);
        in.rate[k] = read(9 + k);
    }
    in.dragArea = read(12);
    in.launchSpeed = read(13);
    // This is the row, one less than the number of stages shown: choosing "3" gives 2.
    in.stages = stages_->currentIndex();
    in.airDrag = airDrag_->isChecked();
    return in;
}

// Checks the speed before anything else, so a refused launch leaves state_, the table and the
// timer as they were. The test is strict: the form's own 3000 passes and 2999 is refused.
void RocketsWindow::launch() {
    if (kit::val(kit::text(this, QStringLiteral("initialvo"))) < 3000) {
        kit::message(rockets::refusedLaunchText(), this);
        return;
    }
    const auto height =
        static_cast<float>(kit::val(kit::text(this, QStringLiteral("heightoflaunch"))));
    showNormal();
    // Empties the burn table's list, which the flight itself does not write to.
    kit::find<kit::ListBox>(this, QStringLiteral("ListBox1"))->deleteAllRows();
    // The state has to be at its start before the timer runs, or the first tick would continue
    // from old values. The body and launch angle are not passed here; their handlers have already
    // put them into state_.
    rockets::launch(state_, height);
    timer_->setMode(2);
}

// Closes the window and asks for it again by name instead of setting the fields back one by one.
// No member is used after close(), which has to stay so in case closing destroys the object.
void RocketsWindow::reset() {
    timer_->setMode(0);
    close();
    kit::window(QStringLiteral("rockets"));
}

void RocketsWindow::flightStep() {
    const rockets::Tick t = rockets::tick(inputs(), state_);
    showTick(t);
}

// Shows one tick's result. The messages come last because a message box runs its own event loop,
// during which this window can be closed and destroyed.
void RocketsWindow::showTick(const rockets::Tick& t) {
    for (const auto& [name, text] : rockets::labelTexts(t)) {
        // A name without a label yields a null pointer and is skipped. Comparing the text first
        // avoids needless repaints on ticks that change nothing.
        QLabel* l = labels_.value(name);
        if (l && l->text() != text) {
            l->setText(text);
            kit::showStart(l);  // a read-out too long for its label shows its start
        }
    }
    if (t.boldMarker >= 0)
        for (int i = 0; i < 4; ++i) {
            QLabel* m = markers_[size_t(i)];
            // Touches only labels whose weight is wrong. With boldMarker 2, "three" turns bold and
            // whichever label was bold before turns plain; -1 skips the whole loop.
            if (m->font().bold() != (i == t.boldMarker)) {
                QFont f = m->font();
                f.setBold(i == t.boldMarker);
                m->setFont(f);
            }
        }
    if (t.drew) {
        // Each picture starts from plain grey, so nothing of the previous one remains. Discs are
        // painted in list order, and a later one covers an earlier one where they overlap.
        frame_.fill(QColor(50, 50, 50));
        QPainter p(&frame_);
        // Without a pen the discs get no outline, only their fill.
        p.setPen(Qt::NoPen);
        for (const rockets::Disc& d : t.plot) {
            p.setBrush(QColor::fromRgb(d.rgb));
            p.drawEllipse(d.rect);
        }
        // Ends painting on the image before the canvas reads it. update() merely schedules the
        // repaint, which then runs the paint function set in the constructor.
        p.end();
        hasFrame_ = true;
        canvas_->update();
    }
    if (t.timerStopped) {
        // The timer is off before any message opens, so no tick runs meanwhile.
        timer_->setMode(0);
        // Becomes null if the window is destroyed while a message is open; the loop must then
        // return without touching a member. The tick itself belongs to flightStep(), so its
        // message list outlives the window.
        QPointer<RocketsWindow> self(this);
        for (const QString& m : t.messages) {
            kit::message(m, self);
            if (!self)
                return;
        }
    }
}

// Draws nothing itself: its result is the total burn time left in state_.graphfinaltime.
void RocketsWindow::velocitygraph() {
    rockets::velocityGraph(inputs(), state_);
}

// Fills the list box with the burn table, then writes the summary labels. The yield function
// processes events, so a click could start this method again halfway through; inTable_ turns such
// a call away.
void RocketsWindow::maincalc() {
    if (inTable_)
        return;  // a table is being written already
    inTable_ = true;
    auto* list = kit::find<kit::ListBox>(this, QStringLiteral("ListBox1"));
    const char* headings[5] = {"Time", "Velocity", "Gravity", "Height", "Drag Velocity"};
    for (int c = 0; c < 5; ++c)
        list->setHeading(c, u(headings[c]));
    // Two lead rows, the units and a blank one, go in before burnTable() adds its own.
    list->addRow(QStringList{QStringLiteral("in seconds"), QStringLiteral("in m/s"), u("in m/s²"),
                             QString(), QStringLiteral("in m/s")});
    list->addRow(QStringList{});
    QPointer<RocketsWindow> self(this);
    QPointer<kit::ListBox> table(list);
    rockets::BurnSink sink;
    // Appending and filling are separate: each call adds one empty row, then writes to the row
    // number it was given, which need not be the one just added. A number outside the list leaves
    // the added row empty.
    sink.row = [table](int row, const rockets::BurnRow& r) {
        if (!table)
            return;
        table->addRow(QStringList{});
        if (row >= 0 && row < table->rowCount()) {
            // The order must match the headings set above, as the columns are filled by position.
            const float cells[5] = {r.time, r.velocity, r.gravity, r.height, r.drag};
            for (int c = 0; c < 5; ++c)
                table->setCell(row, c, kit::strSingle(cells[c]));
        }
    };
    // Keeps the window responsive during a long table. Processing events may also destroy the
    // window, and the false returned then ends the table.
    sink.yield = [self] {
        QCoreApplication::processEvents();
        return !self.isNull();
    };
    const rockets::BurnResult result = rockets::burnTable(inputs(), state_, sink);
    // With the window gone, neither the labels nor inTable_ exist any more, so nothing is left to
    // write or clear.
    if (!self)
        return;
    for (const auto& [name, text] : result.labels)
        kit::setText(this, name, text);
    inTable_ = false;
}

}  // namespace tools
