/*
 * Shows motion at constant acceleration as three graphs, a data table and a page of explanation.
 * The members motion, zooms and xtime are the shared state: handlers for the fields, buttons,
 * sliders and mouse write them, and the graphs' paint callbacks and the table read them.
 * mainmethod() picks what to refresh by the tab in front, redrawGraphs() asks for repaints, and
 * listmethod() rebuilds the table. The constructor builds the controls first, since the set-up
 * after it finds them by name, and binds the handlers for input after that.
 */
#include "tools/motion/motionwindow.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTabWidget>

#include <cmath>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/motion/motionpaint.h"

KIT_REGISTER_WINDOW("motionanalysis", tools::MotionWindow)

namespace tools {

namespace {

using kit::Kind;

// The texts hold characters outside ASCII, such as ∆ and ², so they are decoded as UTF-8. A
// Latin-1 conversion would garble them.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// The page names depend on the tab order in TabPanel1: graphs 0, table 1, explanation 2.
// mainmethod() relies on the same order when it compares the tab index with 0.
const QString kGraphs = kit::page(QStringLiteral("TabPanel1"), 0);
const QString kTable = kit::page(QStringLiteral("TabPanel1"), 1);
const QString kInfo = kit::page(QStringLiteral("TabPanel1"), 2);

// One heading for each table column, in the order in which motion::row() and motion::cell() number
// them: time, position, velocity, acceleration.
const QStringList kHeadings{QStringLiteral("Time (s)"), QStringLiteral("Position (m)"),
                            QStringLiteral("Velocity (m/s)"),
                            QStringLiteral("Acceleration (m/s²)")};

const char* const kMoreInfo =
    "The position, velocity and acceleration functions are closely related to one another. "
    "A few derivatives from calculus connect their equations.\n"
    "\n"
    "The position (displacement) equation is given by:\n"
    "\n"
    "x(t) = vi*t + 0.5*a*t²\n"
    "\n"
    "Taking its first derivative (the slope at every point of the position graph) gives the "
    "velocity function:\n"
    "\n"
    "d/dt[vi*t + 0.5*a*t²]\n"
    "       = vi + a*t\n"
    "\n"
    "therefore, v(t) = vi + a*t \n"
    "\n"
    "Taking the first derivative again, now of the velocity function (the same as the second "
    "derivative of the displacement equation), gives the acceleration function:\n"
    "\n"
    "d/dt[vi + a*t ]\n"
    "    = a\n"
    "\n"
    "therefore,  a(t) = a\n"
    "\n"
    "Because the acceleration function does not depend on time, it stays the same in this "
    "simple case. In summary, the velocity function is the first derivative of the "
    "displacement function, and the acceleration function is its second derivative.";

kit::Ctl strip(const char* name, int x, int y, int w, int h, QColor fill, QColor border) {
    return kit::ctl(Kind::Rect, u(name), x, y, w, h).background(fill).color(border);
}

// All four sliders run from 1 to 100. A zoom slider counts in tenths, so its starting value of 10
// means a factor of 1; the time slider counts whole seconds.
kit::Ctl slider(const char* name, int x, int y, int w, int h, int value) {
    kit::Ctl c = kit::ctl(Kind::Slider, u(name), x, y, w, h);
    return c.range(1, 100, value);
}

// Ties an input field to the member of Motion it edits and to the buttons that lower and raise it.
// The pointer to member lets one loop in the constructor bind all four rows.
struct StepRow {
    const char* field;
    double motion::Motion::*property;
    const char* less;
    const char* more;
};
const StepRow kSteps[] = {
    {"initialposition", &motion::Motion::xo, "BevelButton11", "BevelButton7"},
    {"initialvelocity", &motion::Motion::vi, "BevelButton12", "BevelButton8"},
    {"accelerationfield", &motion::Motion::a, "BevelButton14", "BevelButton9"},
    {"timefield", &motion::Motion::time, "BevelButton13", "BevelButton10"},
};

struct GraphColumn {
    const char* canvas;
    motion::Quantity quantity;
};
const GraphColumn kGraphColumns[] = {
    {"pgraph", motion::Quantity::Position},
    {"vgraph", motion::Quantity::Velocity},
    {"agraph", motion::Quantity::Acceleration},
};

// Negative values turn the label red and positive ones black. At zero the label keeps the colour
// it had, so a value that falls from positive to exactly 0 stays black.
void colour(QWidget* w, const QString& label, int sign) {
    if (sign == 0)
        return;
    auto* l = kit::find<QLabel>(w, label);
    // Works on a copy of the label's own palette, so that its other colours survive the change.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, sign < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    l->setPalette(pal);
}

}  // namespace

MotionWindow::MotionWindow() : kit::Window(QStringLiteral("motionanalysis")) {
    setWindowTitle(QStringLiteral("Motion Analysis"));
    setFormSize(1251, 453, true);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The window can be enlarged by its edges but offers no maximise button.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    const int centred = Qt::AlignCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const QColor stripFill(0xf2, 0xf2, 0xf2);
    const QColor grey(0x7c, 0x7c, 0x7c);
    // Positions count from the form's corner, also for controls on a tab page. The acceleration
    // graph, for instance, starts at x 910 and ends at 1210, inside the tab panel's right edge at
    // 226 + 1005 = 1231.
    kit::build(
        content(),
        {
            kit::group(u("GroupBox1"), 25, 14, 177, 421, u("Initial Conditions")),
            kit::label(u("StaticText4"), 25, 42, 177, 22, u("Initial Position (m)"))
                .aligned(centred)
                .size(11),
            kit::bevel(u("BevelButton11"), 52, 64, 22, 22, u("<")),
            kit::field(u("initialposition"), 73, 64, 80, 22, u("0")),
            kit::bevel(u("BevelButton7"), 152, 64, 22, 22, u(">")),
            kit::label(u("StaticText5"), 25, 99, 177, 23, u("Initial Velocity (m/s)"))
                .aligned(centred)
                .size(11),
            kit::bevel(u("BevelButton12"), 52, 122, 22, 22, u("<")),
            kit::field(u("initialvelocity"), 73, 122, 80, 22, u("30")),
            kit::bevel(u("BevelButton8"), 152, 122, 22, 22, u(">")),
            kit::label(u("StaticText6"), 25, 156, 177, 21, u("Acceleration (m/s²)"))
                .aligned(centred)
                .size(11),
            kit::bevel(u("BevelButton14"), 52, 180, 22, 22, u("<")),
            kit::field(u("accelerationfield"), 73, 180, 80, 22, u("-4")),
            kit::bevel(u("BevelButton9"), 152, 180, 22, 22, u(">")),
            kit::label(u("StaticText7"), 25, 215, 177, 22, u("Time (s)")).aligned(centred).size(11),
            kit::bevel(u("BevelButton13"), 52, 238, 22, 22, u("<")),
            kit::field(u("timefield"), 73, 238, 80, 22, u("10")),
            kit::bevel(u("BevelButton10"), 152, 238, 22, 22, u(">")),
            strip("Rectangle4", 52, 260, 122, 35, QColor(0xe6, 0xe6, 0xe6),
                  QColor(0x99, 0x99, 0x99)),
            slider("Slider4", 63, 270, 100, 19, 1),
            kit::check(u("checkgrid"), 45, 313, 139, 20, u("Include Gridlines")).checked(),
            kit::check(u("tracercheck"), 44, 340, 139, 20, u("Include Tracers")).checked(),

            kit::ctl(Kind::Tabs, u("TabPanel1"), 226, 12, 1005, 421,
                     u("Graphs\nData Table\nMore Info")),

            kit::label(u("StaticText1"), 255, 63, 300, 17, u("Position (m) vs. Time (s)"))
                .aligned(centred)
                .in(kGraphs),
            kit::canvas(u("pgraph"), 255, 92, 300, 250).in(kGraphs),
            strip("Rectangle1", 255, 341, 300, 23, stripFill, Qt::black).in(kGraphs),
            kit::label(u("time1"), 263, 341, 110, 23, u("Time = ")).size(11).in(kGraphs),
            kit::label(u("positiontext"), 435, 341, 110, 23, u("∆Y = "))
                .aligned(right)
                .size(11)
                .in(kGraphs),
            kit::label(u("StaticText8"), 261, 382, 45, 20, u("Zoom:")).size(11).in(kGraphs),
            slider("Slider1", 309, 386, 186, 20, 10).in(kGraphs),
            kit::label(u("zoomtexta"), 507, 382, 48, 20, u("= 100%")).size(11).in(kGraphs),

            kit::label(u("StaticText2"), 582, 63, 299, 17, u("Velocity (m/s) vs. Time (s)"))
                .aligned(centred)
                .in(kGraphs),
            kit::canvas(u("vgraph"), 582, 92, 300, 250).in(kGraphs),
            strip("Rectangle2", 582, 341, 300, 23, stripFill, grey).in(kGraphs),
            kit::label(u("time2"), 595, 341, 110, 23, u("Time = ")).size(11).in(kGraphs),
            kit::label(u("velocitytext"), 767, 341, 110, 23, u("V = "))
                .aligned(right)
                .size(11)
                .in(kGraphs),
            kit::label(u("StaticText9"), 587, 382, 45, 20, u("Zoom:")).size(11).in(kGraphs),
            slider("Slider2", 635, 386, 186, 20, 10).in(kGraphs),
            kit::label(u("zoomtextb"), 833, 382, 48, 20, u("= 100%")).size(11).in(kGraphs),

            kit::label(u("StaticText3"), 910, 64, 300, 23, u("Acceleration (m/s²) vs. Time (s)"))
                .aligned(centred)
                .in(kGraphs),
            kit::canvas(u("agraph"), 910, 92, 300, 250).in(kGraphs),
            strip("Rectangle3", 910, 341, 300, 23, stripFill, grey).in(kGraphs),
            kit::label(u("time3"), 919, 341, 110, 23, u("Time = ")).size(11).in(kGraphs),
            kit::label(u("accelerationtext"), 1091, 341, 110, 23, u("A ="))
                .aligned(right)
                .size(11)
                .in(kGraphs),
            kit::label(u("StaticText10"), 910, 382, 45, 20, u("Zoom:")).size(11).in(kGraphs),
            slider("Slider3", 958, 386, 186, 20, 10).in(kGraphs),
            kit::label(u("zoomtextc"), 1156, 382, 48, 20, u("= 100%")).size(11).in(kGraphs),

            kit::computedListbox(u("motionlist"), 248, 64, 961, 262, 4).size(11).in(kTable),
            kit::label(u("StaticText12"), 258, 338, 132, 20, u("Specific time point = "))
                .in(kTable),
            kit::field(u("customtime"), 400, 338, 80, 22).in(kTable),
            kit::label(u("StaticText11"), 489, 339, 23, 20, u("s")).in(kTable),
            kit::label(u("StaticText13"), 871, 337, 216, 20, u("Time increment ="))
                .aligned(right)
                .in(kTable),
            kit::field(u("timewidthfield"), 1097, 337, 80, 22, u("0.25")).in(kTable),
            kit::label(u("StaticText14"), 1186, 338, 23, 20, u("s")).in(kTable),
            kit::computedListbox(u("motionlist1"), 248, 372, 961, 35, 4).size(11).in(kTable),

            kit::label(u("StaticText15"), 242, 58, 966, 354, u(kMoreInfo))
                .aligned(Qt::AlignLeft | Qt::AlignTop)
                .in(kInfo),
        });

    // The strips' lower and right edges are a shade lighter than their upper ones.
    for (const char* name : {"Rectangle2", "Rectangle3"})
        if (auto* shape = qobject_cast<kit::Shape*>(kit::findObject(this, u(name))))
            shape->setBorderColors(QColor(0x7c, 0x7c, 0x7c), QColor(0x7f, 0x7f, 0x7f));
    // The explanation's paragraphs are single long lines; without wrapping they would run out of
    // the label.
    kit::find<QLabel>(this, u("StaticText15"))->setWordWrap(true);

    for (const char* name : {"Slider1", "Slider2", "Slider3", "Slider4"}) {
        auto* s = kit::find<QSlider>(this, u(name));
        // The seventh character of the name is the slider's digit, so a slider added here has to
        // keep the pattern "SliderN". The time slider moves in single steps of 1, while the zoom
        // sliders get 0.
        s->setSingleStep(name[6] == '4' ? 1 : 0);
        s->setPageStep(20);
        s->setFocusPolicy(Qt::NoFocus);
    }
    // Neither the sliders nor these step buttons take the focus, so the cursor stays in the field
    // being edited while they are clicked.
    for (const StepRow& r : kSteps)
        for (const char* b : {r.less, r.more})
            kit::find<QWidget>(this, u(b))->setFocusPolicy(Qt::NoFocus);

    // Both lists get the same headings and stretched columns. As they also have the same x and
    // width, the single row for a chosen time lines up with the table above it.
    for (const char* name : {"motionlist", "motionlist1"}) {
        auto* list = kit::find<kit::ComputedListBox>(this, u(name));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->header()->setSectionResizeMode(QHeaderView::Stretch);
        for (int c = 0; c < kHeadings.size(); ++c)
            list->setHeading(c, kHeadings[c]);
    }
    kit::stripe(kit::find<kit::ComputedListBox>(this, u("motionlist")));

    for (const GraphColumn& g : kGraphColumns) {
        auto* canvas = kit::find<kit::Canvas>(this, u(g.canvas));
        canvas->setFocusPolicy(Qt::NoFocus);
        const motion::Quantity q = g.quantity;
        // Gathers everything at paint time: the check boxes, the canvas size, motion, zooms and
        // xtime. A change to any of them therefore needs no more than an update() of the canvas to
        // show. The lambda keeps copies of canvas and q because it outlives this loop.
        canvas->paint = [this, canvas, q](QPainter& p) {
            const motion::Options o{kit::find<QCheckBox>(this, u("checkgrid"))->isChecked(),
                                    kit::find<QCheckBox>(this, u("tracercheck"))->isChecked()};
            const int w = canvas->width();
            const int h = canvas->height();
            motion::paintGraph(p, q, motion::graph(q, motion, zooms, xtime, w, h, o), w, h);
        };
        // Each canvas reports to the same handler, so moving the mouse over one graph moves the
        // tracer in all three.
        canvas->mouseMove = [this](QPoint at) { readOut(at.x()); };
    }

    for (const StepRow& r : kSteps) {
        // Copied out of the loop variable for the handlers below, which run long after the loop
        // has ended. The names they point to are literals and stay valid.
        const char* field = r.field;
        double motion::Motion::*property = r.property;
        kit::onTextChange(this, u(field), [this, field, property] {
            // Typing takes effect at once, and this handler also runs when the slider or a step
            // button writes the field. It asks for new graphs only; the table is rebuilt by
            // listmethod().
            motion.*property = kit::val(kit::text(this, u(field)));
            redrawGraphs();
        });
        kit::onAction(this, u(r.less), [this, field, property] { step(field, property, -1.0); });
        kit::onAction(this, u(r.more), [this, field, property] { step(field, property, 1.0); });
    }
    // Goes through the text field, whose own handler then sets motion.time, so the field and the
    // value cannot drift apart. The link runs one way: typing a time does not move the slider.
    kit::onChange(this, u("Slider4"), [this] {
        kit::setText(this, u("timefield"),
                     QString::number(kit::find<QSlider>(this, u("Slider4"))->value()));
    });
    kit::onAction(this, u("checkgrid"), [this] { mainmethod(); });
    kit::onAction(this, u("tracercheck"), [this] { mainmethod(); });

    // Joins a slider, the zoom member it sets and the label that shows the percentage, so the
    // three graphs can share one handler.
    struct Zoom {
        const char* slider;
        float motion::Zooms::*property;
        const char* label;
    };
    for (const Zoom& z : {Zoom{"Slider1", &motion::Zooms::position, "zoomtexta"},
                          Zoom{"Slider2", &motion::Zooms::velocity, "zoomtextb"},
                          Zoom{"Slider3", &motion::Zooms::acceleration, "zoomtextc"}}) {
        auto* s = kit::find<QSlider>(this, u(z.slider));
        const QString label = u(z.label);
        float motion::Zooms::*property = z.property;
        kit::onChange(this, u(z.slider), [this, s, label, property] {
            // A slider at 25 gives the factor 2.5 and the label " = 250%". The label is written
            // from the stored factor, so it shows the zoom the graphs use.
            zooms.*property = motion::zoomFactor(s->value());
            kit::setText(this, label, motion::zoomText(zooms.*property));
            redrawGraphs();
        });
    }

    // A new increment changes the number of rows as well as their times, so the whole table is set
    // up again.
    kit::onTextChange(this, u("timewidthfield"), [this] { listmethod(); });
    kit::onTextChange(this, u("customtime"), [this] {
        fillCustomRow(std::fabs(static_cast<float>(kit::val(kit::text(this, u("customtime"))))));
    });
    // Brings the page that has just come to the front up to date, for instance the table after
    // values were changed while the graphs were showing.
    kit::onChange(this, u("TabPanel1"), [this] { mainmethod(); });

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        hide();
        return true;
    });
}

// Takes the four values from the field texts, so that motion agrees with what the form shows.
void MotionWindow::open() {
    motion.xo = kit::val(kit::text(this, u("initialposition")));
    motion.vi = kit::val(kit::text(this, u("initialvelocity")));
    motion.a = kit::val(kit::text(this, u("accelerationfield")));
    motion.time = kit::val(kit::text(this, u("timefield")));
    zooms = motion::Zooms{};
    kit::find<QCheckBox>(this, u("checkgrid"))->setChecked(true);
}

void MotionWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// update() only schedules a repaint, and Qt merges several requests into one. It can therefore be
// called on every keystroke or mouse move without painting each time.
void MotionWindow::redrawGraphs() {
    for (const GraphColumn& g : kGraphColumns)
        kit::find<QWidget>(this, u(g.canvas))->update();
}

// Refreshes what the tab in front needs: the graphs for index 0, the table for the other two.
void MotionWindow::mainmethod() {
    if (kit::find<QTabWidget>(this, u("TabPanel1"))->currentIndex() != 0) {
        listmethod();
        return;
    }
    redrawGraphs();
}

// Adds the signed amount to the member, so "<" takes 30 to 29 and ">" takes it to 31. There is no
// limit in either direction.
void MotionWindow::step(const char* field, double motion::Motion::*property, double by) {
    motion.*property = motion.*property + by;
    // Refreshes the table too when its tab is in front, which the field's text handler would not
    // do. The text written next passes through that handler, which reads the value back from it.
    mainmethod();
    kit::setText(this, u(field), kit::str(motion.*property));
}

// x is a pixel column of the graph. With the starting values and x = 150 on a graph 300 wide, t is
// 5 s, the position 0 + 30 * 5 - 2 * 25 = 100 m and the velocity 30 - 4 * 5 = 10 m/s.
void MotionWindow::readOut(int x) {
    xtime = x;
    // The width of the position graph stands for all three, which works because they are built
    // equally wide. Give one another width and its read-out would no longer match the mouse.
    const motion::Readout r =
        motion::readout(motion, x, kit::find<QWidget>(this, u("pgraph"))->width());
    colour(this, u("positiontext"), r.positionSign);
    colour(this, u("velocitytext"), r.velocitySign);
    colour(this, u("accelerationtext"), r.accelerationSign);
    kit::setText(this, u("accelerationtext"), r.acceleration);
    kit::setText(this, u("velocitytext"), r.velocity);
    kit::setText(this, u("positiontext"), r.position);
    for (const char* name : {"time1", "time2", "time3"})
        kit::setText(this, u(name), r.time);
    // xtime has changed, so the tracers have to be drawn at their new place.
    mainmethod();
}

void MotionWindow::listmethod() {
    // Every change rebuilds the table at once; its cells are written as they come
    // into view, so 10,001 rows cost no more than a few.
    const float w = motion::increment(kit::text(this, u("timewidthfield")));
    // The starting span of 10 s at 0.25 s gives 10 / 0.25 + 1 = 41 rows, from t = 0 to t = 10. The
    // lambda holds its own copy of motion, so cells written later still belong to the values the
    // row count was worked out from.
    kit::find<kit::ComputedListBox>(this, u("motionlist"))
        ->setRows(motion::rowCount(motion, w),
                  [m = motion, w](int row, int column) { return motion::cell(m, w, row, column); });
    // The single row depends on the same motion values as the table, so it is refreshed along with
    // it.
    fillCustomRow(static_cast<float>(kit::val(kit::text(this, u("customtime")))));
}

// Here the four texts are worked out at once and kept in the lambda, as there is only one row.
// value() gives an empty text for a column outside the list.
void MotionWindow::fillCustomRow(float t) {
    kit::find<kit::ComputedListBox>(this, u("motionlist1"))
        ->setRows(
            1, [cells = motion::row(motion, t)](int, int column) { return cells.value(column); });
}

}  // namespace tools
