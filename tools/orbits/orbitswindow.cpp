/*
 * Builds the orbit viewer's window and keeps its fields, sliders, labels and diagram in step. The
 * controls hold the working values: handlers read the field texts and slider positions, pass them
 * to the functions of orbitmodel.h and write the answers back. Input comes from three sides, a
 * planet, typed axes or a slider, and each path ends in maincalc for the labels and orbitmethod
 * for the diagram. Setting a slider from code would start the slider path again, so trigger and
 * onandoff must both be 1 before that path writes anything. graphscale holds the length in AU that
 * a full 400 pixel slider stands for.
 */
#include "tools/orbits/orbitswindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/defaultbutton.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/orbits/orbitmodel.h"

KIT_REGISTER_WINDOW("orbits", tools::OrbitsWindow)

namespace tools {

namespace {

// Used both to place controls on a page and to find the stacked widget later, so the two uses must
// agree.
const QString kPanel = QStringLiteral("PagePanel1");
const int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
const int kRight = Qt::AlignRight | Qt::AlignVCenter;
const int kTopLeft = Qt::AlignLeft | Qt::AlignTop;

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Coordinates are those of the form even for a control on a page: the panel starts at x = 262, and
// its contents are given from there on. A page of -1 leaves the label outside the panel.
kit::Ctl text(const char* name, int x, int y, int w, int h, const char* t, int page = -1) {
    kit::Ctl c = kit::label(u(name), x, y, w, h, u(t)).size(11);
    if (page >= 0)
        c.in(kit::page(kPanel, page));
    return c;
}

kit::Ctl heading(const char* name, int x, int y, int w, int h, const char* t, int page = -1) {
    return text(name, x, y, w, h, t, page).size(12).boldFont();
}

// An equation box: grey fill, a one-pixel border.
kit::Ctl box(const char* name, int x, int y, int w, int h, int page,
             const QColor& fill = QColor(0xe6, 0xe6, 0xe6),
             const QColor& border = QColor(0x99, 0x99, 0x99)) {
    return kit::ctl(kit::Kind::Rect, u(name), x, y, w, h)
        .background(fill)
        .color(border)
        .in(kit::page(kPanel, page));
}

// Both ends are included, hence the + 1: 303 to 315 is 13 pixels wide.
kit::Ctl bar(const char* name, int x1, int x2, int y, int page) {
    return kit::ctl(kit::Kind::Line, u(name), x1, y, x2 - x1 + 1, 1)
        .color(Qt::black)
        .in(kit::page(kPanel, page));
}

kit::Ctl input(const char* name, int x, int y, int w, int h) {
    return kit::field(u(name), x, y, w, h).size(12);
}

kit::Ctl key(const char* name, int x, int y, const QColor& fill) {
    return kit::ctl(kit::Kind::Rect, u(name), x, y, 10, 10).background(fill).color(Qt::black);
}

}  // namespace

OrbitsWindow::OrbitsWindow() : kit::Window(QStringLiteral("orbits")) {
    setWindowTitle(QStringLiteral("Orbits"));
    setFormSize(993, 481, true);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    QStringList planets;
    for (const orbits::Preset& p : orbits::presets())
        planets << u(p.row);

    // The names given here are the keys by which the rest of the class finds its controls, so a
    // renamed control has to be renamed in each lookup, the tab order and the handlers too. The
    // planet rows are joined with line breaks, one menu row per preset, which keeps the menu index
    // equal to the preset index.
    kit::build(
        content(),
        {
            // Input Conditions
            kit::group("GroupBox1", 15, 14, 229, 447),
            text("StaticText6", 16, 27, 227, 20, "Input Conditions").boldFont().aligned(kCentred),
            kit::popup("PopupMenu1", 32, 61, 195, 20, planets.join(QLatin1Char('\n'))).size(11),
            key("Rectangle1", 81, 104, QColor(0x00, 0x80, 0x40)),
            text("StaticText2", 99, 98, 10, 20, "A:"),
            input("aaxis", 123, 97, 80, 22),
            text("StaticText4", 213, 95, 25, 20, "AU"),
            key("Rectangle2", 81, 136, QColor(0xff, 0x80, 0x00)),
            text("StaticText1", 99, 131, 10, 20, "B:"),
            input("baxis", 123, 130, 80, 22),
            text("StaticText3", 213, 132, 25, 20, "AU"),
            text("StaticText5", 39, 166, 70, 20, "Eccentricity:").aligned(kRight),
            input("ecc", 123, 165, 80, 21),
            kit::button("PushButton1", 66, 415, 128, 20, "Calculate").size(12),

            // Calculations and converters
            kit::group("GroupBox2", 733, 13, 240, 448),
            text("StaticText7", 742, 27, 230, 20, "Calculations").boldFont().aligned(kCentred),
            text("op", 754, 62, 204, 20, "Orbital Period:"),
            text("cir", 754, 87, 204, 20, "Circumference:"),
            text("Perihelion", 754, 112, 204, 20, "Perihelion:"),
            text("aphelion", 754, 138, 204, 20, "Aphelion:"),
            text("focusdistance", 754, 163, 204, 20, "Focus Distance:"),
            text("av", 754, 188, 204, 20, "Average Velocity:"),
            text("sc", 754, 214, 204, 20, "Scale:"),
            kit::group("GroupBox3", 748, 288, 212, 121),
            text("StaticText15", 754, 296, 204, 20, "Converters").boldFont().aligned(kCentred),
            input("au1", 762, 334, 50, 22),
            text("StaticText13", 817, 336, 25, 20, "AU = "),
            input("m1", 848, 334, 80, 22),
            text("StaticText14", 936, 336, 16, 20, "m"),
            input("m2", 760, 367, 80, 22),
            text("StaticText16", 847, 369, 32, 20, "m ="),
            input("au2", 878, 367, 50, 22),
            text("StaticText17", 936, 369, 25, 20, "AU"),
            kit::button("PushButton2", 849, 423, 112, 21, "More Info").size(12),

            kit::pages("PagePanel1", 262, 6, 457, 475, 3),

            // Page 0: Kepler's laws
            kit::canvas("Canvas2", 291, 20, 403, 201)
                .pic(QStringLiteral("solarsystem"))
                .in(kit::page(kPanel, 0)),
            heading("StaticText11", 293, 229, 100, 20, "Kepler's Laws", 0),
            text("StaticText12", 293, 250, 413, 79,
                 "1. Planets move about their orbit in an ellipse, the sun sits at one focus.\n"
                 "2. Planets sweep out equal areas in equal times\n"
                 "3. The square of the period of the orbit of a planet is proportional to the "
                 "mean distance from the Sun cubed.",
                 0)
                .aligned(kTopLeft),
            heading("StaticText18", 291, 307, 100, 20, "Notes", 0),
            text("StaticText19", 293, 331, 413, 23,
                 "A is equal to half of the major axis and B is equal to half of the minor axis.",
                 0),
            heading("StaticText21", 291, 353, 100, 20, "Equations", 0),
            box("Rectangle4", 278, 384, 113, 74, 0),
            text("StaticText23", 306, 397, 12, 20, "x²", 0),
            text("StaticText24", 305, 417, 12, 20, "a²", 0),
            bar("Line3", 303, 315, 416, 0),
            text("StaticText25", 322, 407, 10, 18, "+", 0),
            text("StaticText26", 336, 397, 12, 20, "y²", 0),
            text("StaticText27", 335, 417, 12, 20, "b²", 0),
            bar("Line4", 333, 345, 416, 0),
            text("StaticText28", 352, 407, 24, 18, "= 1", 0),
            text("StaticText22", 278, 438, 113, 20, "Equation of an Ellipse", 0)
                .size(10)
                .aligned(kCentred),
            box("Rectangle5", 399, 384, 113, 74, 0),
            text("StaticText29", 415, 409, 84, 18, "p² = a³", 0).aligned(kCentred),
            text("StaticText30", 399, 439, 113, 20, "Period of an Orbit", 0)
                .size(10)
                .aligned(kCentred),
            box("Rectangle6", 520, 384, 186, 73, 0),
            text("StaticText32", 522, 409, 180, 18, "C = π[ 3(a+b) - √((3a+b)(a+3b))", 0)
                .aligned(kCentred),
            text("StaticText31", 557, 439, 113, 20, "Circumference of Orbit", 0)
                .size(10)
                .aligned(kCentred),
            text("StaticText40", 668, 460, 42, 20, "More >", 0).aligned(kRight),

            // Page 1: the orbit graph
            kit::ctl(kit::Kind::Slider, QStringLiteral("Slider2"), 274, 16, 14, 400)
                .range(0, 400, 200)
                .in(kit::page(kPanel, 1)),
            kit::canvas("Canvas1", 298, 16, 400, 400).in(kit::page(kPanel, 1)),
            box("Rectangle3", 298, 422, 398, 20, 1, QColor(0xe6, 0xe6, 0xe6),
                QColor(0x80, 0x80, 0x80)),
            text("xinau", 314, 423, 99, 19, "X: 1.35 AU", 1),
            text("yinau", 425, 423, 89, 19, "Y: 4.32 AU", 1),
            kit::ctl(kit::Kind::Slider, QStringLiteral("Slider1"), 296, 450, 400, 22)
                .range(0, 400, 200)
                .in(kit::page(kPanel, 1)),

            // Page 2: equations, continued
            heading("StaticText33", 283, 24, 197, 20, "Equations, continued.", 2),
            box("Rectangle7", 283, 62, 163, 74, 2),
            text("StaticText38", 283, 69, 163, 20, "e² = 1 - (b²/a²)", 2).aligned(kCentred),
            text("StaticText39", 283, 98, 160, 36, "Eccentricity of an Orbit,\nwhere a > b", 2)
                .aligned(kCentred),
            box("Rectangle9", 476, 62, 163, 74, 2),
            text("StaticText34", 479, 76, 160, 20, "V = C / T", 2).aligned(kCentred),
            text("StaticText35", 479, 103, 160, 20, "Average Velocity", 2).aligned(kCentred),
            heading("StaticText42", 283, 155, 197, 20, "Notes", 2),
            text("StaticText43", 284, 181, 423, 21,
                 "The maximum width of the orbit graph is the major axis, or 2a.", 2),
            text("StaticText41", 662, 452, 48, 20, " < back", 2).aligned(kRight),
        });

    for (const char* name : {"Slider1", "Slider2"}) {
        auto* s = kit::find<QSlider>(this, u(name));
        s->setSingleStep(1);
        // A page step of 20 is a twentieth of the 400 pixel range.
        s->setPageStep(20);
        // With tracking on, the value changes throughout a drag and not just on release, so the
        // fields and the diagram follow the thumb.
        s->setTracking(true);
    }
    // The vertical slider has its minimum at the top (up makes the orbit taller);
    // the arrow keys and the wheel move its thumb the way they point.
    auto* vertical = kit::find<QSlider>(this, QStringLiteral("Slider2"));
    // The drawn height is 400 - value, so the tallest orbit is at value 0, and Qt would otherwise
    // put 0 at the bottom.
    vertical->setInvertedAppearance(true);
    vertical->setInvertedControls(true);
    kit::find<QPushButton>(this, QStringLiteral("PushButton1"))->setDefault(true);

    auto* graph = kit::find<kit::Canvas>(this, QStringLiteral("Canvas1"));
    graph->setFocusPolicy(Qt::NoFocus);
    // Without tracking Qt reports moves only while a button is held, and the read-out would not
    // follow a hovering pointer.
    graph->setMouseTracking(true);
    // The canvas calls back into paintOrbit whenever it repaints, so the diagram is redrawn from
    // the sliders and no picture is stored.
    graph->paint = [this](QPainter& p) { paintOrbit(p); };
    graph->mouseMove = [this](QPoint at) { pointerMoved(at.x()); };

    const char* order[] = {"baxis", "aaxis", "ecc", "au1", "m1", "m2", "au2"};
    // Starts at 1 because each step links a field to the one before it; the chain runs from B to
    // A, then the eccentricity and the converters.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(kit::find<QWidget>(this, u(order[i - 1])),
                    kit::find<QWidget>(this, u(order[i])));

    // A planet chosen again applies again: activated, not a change of row.
    auto* planetsMenu = kit::find<QComboBox>(this, QStringLiteral("PopupMenu1"));
    connect(planetsMenu, &QComboBox::activated, this, [this](int row) { choosePlanet(row); });
    kit::onAction(this, QStringLiteral("PushButton1"), [this] { calculate(); });
    kit::onAction(this, QStringLiteral("PushButton2"), [this] { switchPage(); });
    // Both sliders share one handler, since either one changes the shape and scrollmethod reads
    // the two together.
    kit::onChange(this, QStringLiteral("Slider1"), [this] { sliderMoved(); });
    kit::onChange(this, QStringLiteral("Slider2"), [this] { sliderMoved(); });
    kit::onMouseDown(this, QStringLiteral("StaticText40"), [this](QPoint) {
        kit::find<QStackedWidget>(this, kPanel)->setCurrentIndex(2);
        return false;
    });
    kit::onMouseDown(this, QStringLiteral("StaticText41"), [this](QPoint) {
        kit::find<QStackedWidget>(this, kPanel)->setCurrentIndex(0);
        return false;
    });
    // Only the input field of each converter has a handler. The results go to m1 and au2, which
    // have none here, so a conversion does not set off another.
    kit::onTextChange(this, QStringLiteral("au1"), [this] { convertAuToMetres(); });
    kit::onTextChange(this, QStringLiteral("m2"), [this] { convertMetresToAu(); });

    // Close Window only hides the window, so it keeps its orbit, page and results.
    // Return and Enter press "Calculate", unless the focused control uses the key.
    kit::setDefaultButton(this, QStringLiteral("PushButton1"));

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        hide();
        return false;
    });
}

// Shows the graph page and sets both guards to 1, the state in which a slider move is carried
// through to the fields.
void OrbitsWindow::open() {
    kit::find<QStackedWidget>(this, kPanel)->setCurrentIndex(1);
    trigger = 1;
    onandoff = 1;
}

void OrbitsWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// Only asks for a repaint; Qt calls paintOrbit later, so several requests in one handler can end
// in a single drawing.
void OrbitsWindow::orbitmethod() {
    kit::find<kit::Canvas>(this, QStringLiteral("Canvas1"))->update();
}

// Works from the slider positions alone, not from the typed axes, so whoever changes the axes has
// to move the sliders for the picture to change.
void OrbitsWindow::paintOrbit(QPainter& painter) const {
    const orbits::Picture pic =
        orbits::picture(kit::find<QSlider>(this, QStringLiteral("Slider1"))->value(),
                        kit::find<QSlider>(this, QStringLiteral("Slider2"))->value());
    painter.fillRect(QRect(0, 0, 400, 400), orbits::kBackground);
    // The outline must not be filled, and the pen is dropped again further down so that the sun
    // and the empty focus are plain discs without a border.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(orbits::kOutline);
    painter.drawEllipse(pic.oval);
    painter.setPen(pic.horizontalColor);
    painter.drawLine(pic.horizontal);
    painter.setPen(pic.verticalColor);
    painter.drawLine(pic.vertical);
    painter.setPen(Qt::NoPen);
    painter.setBrush(orbits::kSun);
    painter.drawEllipse(pic.sun);
    // A circle has both foci at its centre, so the picture then carries no second one.
    if (pic.emptyFocus) {
        painter.setBrush(orbits::kEmptyFocus);
        painter.drawEllipse(*pic.emptyFocus);
    }
}

// Reads A, B and the eccentricity back from their fields, so callers must write those first. When
// A is 0 the scale and velocity come back empty and their labels keep the text they had.
void OrbitsWindow::maincalc() {
    const orbits::Results r = orbits::mainCalc(kit::val(kit::text(this, QStringLiteral("aaxis"))),
                                               kit::val(kit::text(this, QStringLiteral("baxis"))),
                                               kit::val(kit::text(this, QStringLiteral("ecc"))));
    kit::setText(this, QStringLiteral("op"), r.period);
    kit::setText(this, QStringLiteral("cir"), r.circumference);
    if (r.scale)
        kit::setText(this, QStringLiteral("sc"), *r.scale);
    if (r.velocity)
        kit::setText(this, QStringLiteral("av"), *r.velocity);
    kit::setText(this, QStringLiteral("Perihelion"), r.perihelion);
    kit::setText(this, QStringLiteral("aphelion"), r.aphelion);
    kit::setText(this, QStringLiteral("focusdistance"), r.focusDistance);
}

// Turns the slider positions into field texts. With graphscale 10 and the sliders at 400 and 160,
// the axes are 10 and 400 - 160 = 240 pixels' worth, 6, and the eccentricity is 0.8.
void OrbitsWindow::scrollmethod() {
    const int s1 = kit::find<QSlider>(this, QStringLiteral("Slider1"))->value();
    const int s2 = kit::find<QSlider>(this, QStringLiteral("Slider2"))->value();
    if (onandoff != 1)
        return;
    const orbits::Scroll s = orbits::scroll(s1, s2, graphscale);
    kit::setText(this, QStringLiteral("ecc"), s.eccentricity);
    // Both are set or neither is: with equal scaled axes A and B keep their texts, and only the
    // eccentricity is written.
    if (s.a && s.b) {
        kit::setText(this, QStringLiteral("aaxis"), *s.a);
        kit::setText(this, QStringLiteral("baxis"), *s.b);
    }
    // The labels come last because maincalc reads the fields written just above.
    orbitmethod();
    maincalc();
}

void OrbitsWindow::sliderMoved() {
    if (trigger == 1)
        scrollmethod();
}

void OrbitsWindow::choosePlanet(int row) {
    // Setting the sliders below runs sliderMoved. With onandoff at 0 scrollmethod returns early;
    // otherwise it would overwrite the preset's figures with values scaled by the previous
    // graphscale.
    onandoff = 0;
    const auto rows = orbits::presets();
    // Rejects an index outside the table before it is used. A Keep row passes but writes nothing,
    // and B is still worked out from whatever A and the eccentricity hold.
    if (row >= 0 && row < static_cast<int>(rows.size())) {
        const orbits::Preset& p = rows[static_cast<size_t>(row)];
        if (p.action != orbits::Preset::Action::Keep) {
            kit::setText(this, QStringLiteral("aaxis"), u(p.a));
            kit::setText(this, QStringLiteral("ecc"), u(p.e));
        }
    }
    // B is computed from the texts just written, so this has to follow them. Mercury's 0.3871 and
    // 0.2056 give about 0.3788.
    kit::setText(this, QStringLiteral("baxis"),
                 orbits::presetMinorText(kit::val(kit::text(this, QStringLiteral("aaxis"))),
                                         kit::val(kit::text(this, QStringLiteral("ecc")))));
    const double a = kit::val(kit::text(this, QStringLiteral("aaxis")));
    const double b = kit::val(kit::text(this, QStringLiteral("baxis")));
    // The horizontal axis takes the full width and the height carries the ratio: for Mercury 400 -
    // 400 * 0.9786 is about 8.6, so Slider2 goes to 8 and the orbit is 392 pixels high.
    kit::find<QSlider>(this, QStringLiteral("Slider1"))->setValue(orbits::kSliderMax);
    kit::find<QSlider>(this, QStringLiteral("Slider2"))
        ->setValue(orbits::verticalSliderFor(orbits::presetRatio(a, b)));
    maincalc();
    orbitmethod();
    // From here on a full slider means this planet's A. It is set before the guard is lifted, so
    // the next slider move already uses the new scale.
    graphscale = a;
    onandoff = 1;
}

void OrbitsWindow::calculate() {
    // Keeps sliderMoved from answering the two setValue calls below, which would replace the typed
    // axes with texts rounded from whole slider steps.
    trigger = 0;
    const double a = kit::val(kit::text(this, QStringLiteral("aaxis")));
    const double b = kit::val(kit::text(this, QStringLiteral("baxis")));
    const orbits::Calculation c = orbits::calculate(a, b);
    // The message does not end the calculation; the ratio is smaller over larger in either order.
    if (c.minorLarger)
        kit::message(QStringLiteral("The major axis must be larger than the minor axis."), this);
    graphscale = a;
    // Must be written before maincalc, which takes the eccentricity for the perihelion and
    // aphelion from this field.
    kit::setText(this, QStringLiteral("ecc"), c.eccentricity);
    kit::find<QSlider>(this, QStringLiteral("Slider1"))->setValue(orbits::kSliderMax);
    kit::find<QSlider>(this, QStringLiteral("Slider2"))
        ->setValue(orbits::verticalSliderFor(c.ratio));
    // The sliders are in place by now, so moves by the user count again.
    trigger = 1;
    maincalc();
    orbitmethod();
}

// Only the column matters: the read-out gives the point of the orbit above it, not the pointer's
// own height. The axes are read from their fields at each move, so edits there show at once, even
// before Calculate.
void OrbitsWindow::pointerMoved(int x) {
    const orbits::Readout r =
        orbits::readout(x, kit::find<QSlider>(this, QStringLiteral("Slider1"))->value(),
                        kit::val(kit::text(this, QStringLiteral("aaxis"))),
                        kit::val(kit::text(this, QStringLiteral("baxis"))));
    kit::setText(this, QStringLiteral("xinau"), r.x);
    kit::setText(this, QStringLiteral("yinau"), r.y);
}

void OrbitsWindow::switchPage() {
    auto* pages = kit::find<QStackedWidget>(this, kPanel);
    // Any page but the graph leads back to the graph, so from page 2 the button also returns
    // there. The caption names what the next press will show.
    if (pages->currentIndex() == 1) {
        pages->setCurrentIndex(0);
        kit::setText(this, QStringLiteral("PushButton2"), QStringLiteral("Show Graph"));
    } else {
        pages->setCurrentIndex(1);
        kit::setText(this, QStringLiteral("PushButton2"), QStringLiteral("More Info"));
    }
}

// 1 AU gives 149598000000 m, which the pattern writes in exponent form so that it fits the field.
void OrbitsWindow::convertAuToMetres() {
    kit::setText(
        this, QStringLiteral("m1"),
        kit::format(kit::val(kit::text(this, QStringLiteral("au1"))) * orbits::kMetresPerAu,
                    QStringLiteral("#.####e+")));
}

// The reverse conversion works on its own pair of fields, m2 to au2, and leaves the other pair
// alone.
void OrbitsWindow::convertMetresToAu() {
    kit::setText(this, QStringLiteral("au2"),
                 kit::format(kit::val(kit::text(this, QStringLiteral("m2"))) / orbits::kMetresPerAu,
                             QStringLiteral("#.##0")));
}

}  // namespace tools
