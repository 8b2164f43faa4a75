/*
 * Builds a form for light crossing between two media and keeps its lists, text fields, sliders,
 * result labels and diagram in step. The index fields and the angle slider hold the input:
 * opticsmethod reads them, rewrites the labels and asks for a repaint, and paintDiagram reads them
 * again when it draws. Since one quantity can be set through several controls, the handlers write
 * to each other's controls. The members popup, dontchange, trigger and trigger2 are raised around
 * such writes so that an answering handler doesn't overwrite what the user just entered.
 */
#include "tools/optics/opticswindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/optics/opticsmodel.h"

KIT_REGISTER_WINDOW("optics", tools::OpticsWindow)

namespace tools {

namespace {

const QString kPanel = QStringLiteral("PagePanel1");
const int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
const int kRight = Qt::AlignRight | Qt::AlignVCenter;

// The texts hold characters such as θ and º, which take more than one byte in UTF-8, so they need
// this conversion and not a Latin-1 one.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

kit::Ctl text(const char* name, int x, int y, int w, int h, const char* t, int size) {
    return kit::label(u(name), x, y, w, h, u(t)).size(size);
}

kit::Ctl onPage(kit::Ctl c, int page) {
    return c.in(kit::page(kPanel, page));
}

// Both end points are inclusive, hence the + 1: a horizontal line from x 269 to 601 gets a width
// of 333 and a height of 1, not 0.
kit::Ctl line(const char* name, int x1, int y1, int x2, int y2, const QColor& colour) {
    return kit::ctl(kit::Kind::Line, u(name), x1, y1, x2 - x1 + 1, y2 - y1 + 1).color(colour);
}

// A legend swatch: a two-pixel line centred on row y.
kit::Ctl swatch(const char* name, int x1, int x2, int y, const QColor& colour) {
    return kit::ctl(kit::Kind::Line, u(name), x1, y - 1, x2 - x1 + 1, 2).color(colour);
}

// Each medium's controls.
struct MediumControls {
    const char* list;
    const char* field;
    const char* slider;
};
// The position in this table is the medium number the handlers receive: 0 for the controls of n1,
// 1 for those of n2. A renamed control must be renamed here as well as in the constructor.
constexpr MediumControls kMedium[] = {
    {"PopupMenu1", "refrac1", "Slider4"},
    {"PopupMenu2", "refrac2", "Slider5"},
};

}  // namespace

// The order counts: the controls are built first because the later lookups find them by name, and
// the handlers are connected last, so the texts and settings written during setup don't run them.
OpticsWindow::OpticsWindow() : kit::Window(QStringLiteral("optics")) {
    setWindowTitle(QStringLiteral("Optics"));
    setFormSize(819, 366);

    QStringList rows;
    // Both lists get the same rows in table order, which lets mediumChosen use a list's current
    // row directly as an index into optics::media().
    for (const optics::Medium& m : optics::media())
        rows << u(m.row);
    const QString mediaRows = rows.join(QLatin1Char('\n'));

    kit::build(
        content(),
        {
            // Initial conditions
            kit::group("GroupBox1", 17, 13, 184, 308).size(12),
            text("StaticText11", 19, 21, 178, 20, "Initial Conditions", 12)
                .boldFont()
                .aligned(kCentred),
            text("StaticText2", 19, 41, 178, 23, "Medium One", 11).aligned(kCentred),
            kit::popup("PopupMenu1", 26, 66, 163, 19, mediaRows).size(11),
            text("StaticText3", 21, 99, 41, 20, "N1:", 11).aligned(kRight),
            kit::field("refrac1", 73, 97, 92, 22, "1").size(12),
            kit::ctl(kit::Kind::Slider, QStringLiteral("Slider4"), 26, 129, 163, 16)
                .range(100, 300, 100),
            text("StaticText5", 21, 149, 176, 23, "Medium Two", 11).aligned(kCentred),
            kit::popup("PopupMenu2", 26, 174, 163, 19, mediaRows).size(11),
            text("StaticText9", 21, 206, 41, 20, "N2:", 11).aligned(kRight),
            kit::field("refrac2", 73, 205, 92, 21, "2.5").size(12),
            kit::ctl(kit::Kind::Slider, QStringLiteral("Slider5"), 26, 239, 163, 16)
                .range(100, 300, 200),
            text("StaticText13", 43, 282, 19, 20, "θi:", 11).aligned(kRight),
            kit::field("mainangle", 73, 280, 92, 22, "45").size(12),
            text("StaticText12", 156, 279, 19, 20, "º", 13).aligned(kRight),
            kit::button("PushButton1", 51, 333, 113, 20, "More Info").size(12),

            kit::pages("PagePanel1", 205, -1, 404, 368, 2),

            // Page 0: the diagram
            onPage(text("StaticText14", 208, 16, 53, 25, "", 10).aligned(kCentred), 0),
            onPage(kit::ctl(kit::Kind::Slider, QStringLiteral("Slider1"), 229, 53, 18, 261)
                       .range(0, 90, 45),
                   0),
            onPage(text("StaticText4", 218, 326, 39, 20, "0º", 12).aligned(kCentred), 0),
            onPage(kit::canvas("opticsgraph", 269, 15, 332, 332), 0),
            onPage(line("Line4", 269, 347, 601, 347, QColor(0x99, 0x99, 0x99)), 0),
            onPage(line("Line5", 601, 15, 601, 347, QColor(0x99, 0x99, 0x99)), 0),

            // Page 1: the equations
            onPage(text("StaticText28", 224, 15, 246, 20, "Relavent Equations", 12).boldFont(), 1),
            onPage(text("StaticText29", 224, 43, 261, 22,
                        "Snell's Law:      n1*sin(θi:) = n2*sin(θr)", 12),
                   1),
            onPage(text("StaticText30", 224, 71, 374, 44,
                        "Where θi is the incident angle of the light, θr is the refracted (bent) "
                        "angle of the light and n1 and n2 represent the indices of refractions of "
                        "the mediums.",
                        11),
                   1),
            onPage(text("StaticText31", 224, 131, 346, 25,
                        "Polarizing (aka Brewster) Angle:       θp = atan(n2/n1)", 12),
                   1),
            onPage(text("StaticText32", 224, 158, 374, 44,
                        "When polarized light of a particular incident angle known as the "
                        "polarizing or Brewster angle goes between two different media, there "
                        "will be no reflection.",
                        11),
                   1),
            onPage(text("StaticText33", 224, 216, 346, 25, "", 12), 1),
            onPage(text("StaticText34", 224, 242, 374, 44,
                        "The angle of incident light when total internal reflection occurs", 11),
                   1),
            onPage(text("StaticText35", 224, 279, 346, 25, "Speed through the medium:     v = c/n",
                        12),
                   1),
            onPage(text("StaticText36", 224, 306, 374, 32,
                        "Light slows down when going through a medium of a higher index of "
                        "refraction",
                        11),
                   1),

            // Results (the headings and legend entries are as wide as the group allows,
            // so no font clips them)
            kit::group("GroupBox2", 619, 15, 184, 331).size(12),
            text("StaticText10", 613, 21, 190, 20, "Calculations", 12).boldFont().aligned(kCentred),
            text("StaticText1", 619, 278, 185, 20, "Color Legend", 11).boldFont().aligned(kCentred),
            text("StaticText15", 629, 45, 112, 20, "Initial Conditions", 11).boldFont(),
            text("StaticText16", 647, 65, 142, 20, "θi:", 11),
            text("StaticText17", 647, 79, 142, 20, "n1:", 11),
            text("StaticText18", 647, 95, 142, 20, "n2:", 11),
            text("StaticText19", 629, 114, 166, 20, "Angle of Refraction", 11).boldFont(),
            text("StaticText22", 647, 132, 142, 20, "θr:", 11),
            text("StaticText20", 629, 148, 166, 20, "Critical Angle", 11).boldFont(),
            text("StaticText23", 647, 164, 142, 20, "θc:", 11),
            text("StaticText21", 629, 178, 166, 20, "Polarization Angle", 11).boldFont(),
            text("StaticText24", 647, 194, 142, 20, "θp:", 11),
            text("StaticText25", 629, 210, 166, 20, "Speed through medium", 11).boldFont(),
            text("StaticText26", 647, 225, 142, 20, "Medium 1:", 11),
            text("StaticText27", 647, 244, 142, 20, "Medium 2:", 11),
            text("StaticText6", 629, 294, 54, 20, "Incident", 10),
            swatch("Line1", 684, 791, 306, QColor(0x00, 0x00, 0xff)),
            text("StaticText7", 629, 309, 54, 20, "Reflected", 10),
            swatch("Line2", 684, 791, 321, QColor(0xb0, 0xd3, 0xff)),
            text("StaticText8", 629, 324, 54, 20, "Refracted", 10),
            swatch("Line3", 684, 791, 336, QColor(0xad, 0x03, 0x00)),
        });

    // Texts with a CR: shown as a line break, kept in the text.
    kit::setText(this, QStringLiteral("StaticText14"), QStringLiteral("Incident\rAngle"));
    kit::setText(this, QStringLiteral("StaticText33"),
                 u("Critical Angle:       θc = asin(n2/n1\r)"));
    for (const char* name : {"Line1", "Line2", "Line3"})
        if (auto* shape = qobject_cast<kit::Shape*>(kit::findObject(this, u(name))))
            shape->setBorderWidth(2);
    // The degree sign stands over the field's right edge; clicks go to the field.
    kit::find<QLabel>(this, QStringLiteral("StaticText12"))
        ->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* angle = kit::find<QSlider>(this, QStringLiteral("Slider1"));
    angle->setSingleStep(1);
    // Larger than the slider's whole 0..90 range, so a single page step from any position lands on
    // one of its ends.
    angle->setPageStep(180);
    // With tracking on, a QSlider reports its value during a drag and not just on release, so the
    // index and results can follow the handle.
    for (const MediumControls& m : kMedium)
        kit::find<QSlider>(this, u(m.slider))->setTracking(true);

    auto* graph = kit::find<kit::Canvas>(this, QStringLiteral("opticsgraph"));
    graph->setFocusPolicy(Qt::NoFocus);
    // The canvas holds no picture data of its own here: each paint calls back into the window,
    // which works the rays out afresh from the controls.
    graph->paint = [this](QPainter& p) { paintDiagram(p); };

    const char* order[] = {"PopupMenu1", "refrac1",    "refrac2",     "Slider4", "Slider5",
                           "mainangle",  "PopupMenu2", "PushButton1", "Slider1"};
    // Each call puts one control directly after its predecessor, so the pairs have to run from the
    // front of the array to the back for the chain to come out in this order.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(kit::find<QWidget>(this, u(order[i - 1])),
                    kit::find<QWidget>(this, u(order[i])));

    // The handlers capture the medium number by value, because they run long after this loop
    // variable is gone.
    for (int medium = 0; medium < 2; ++medium) {
        const MediumControls& m = kMedium[medium];
        kit::onChange(this, u(m.list), [this, medium] { mediumChosen(medium); });
        kit::onTextChange(this, u(m.field), [this, medium] { indexTyped(medium); });
        kit::onChange(this, u(m.slider), [this, medium] { indexSlid(medium); });
    }
    kit::onTextChange(this, QStringLiteral("mainangle"), [this] { angleTyped(); });
    kit::onChange(this, QStringLiteral("Slider1"), [this] { angleSlid(); });
    kit::onAction(this, QStringLiteral("PushButton1"), [this] { switchPage(); });

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

void OpticsWindow::open() {
    // mediumChosen copies a medium's index into its field only while this is 1; indexTyped lowers
    // it briefly.
    popup = 1;
    // The labels as the diagram's first paint fills them.
    opticsmethod();
}

void OpticsWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// The single place where the handlers' changes become results. The refraction is computed from
// Slider1's position, while the text of mainangle goes into the θi label as it stands, so a
// handler has to bring both up to date before calling this. It writes labels only, no input
// control, and so can be called from any handler without starting another round of changes.
void OpticsWindow::opticsmethod() {
    const optics::Labels l = optics::labels(
        kit::text(this, QStringLiteral("refrac1")), kit::text(this, QStringLiteral("refrac2")),
        kit::text(this, QStringLiteral("mainangle")),
        kit::find<QSlider>(this, QStringLiteral("Slider1"))->value());
    kit::setText(this, QStringLiteral("StaticText22"), l.refraction);
    kit::setText(this, QStringLiteral("StaticText23"), l.critical);
    kit::setText(this, QStringLiteral("StaticText24"), l.polarizing);
    kit::setText(this, QStringLiteral("StaticText16"), l.incidence);
    kit::setText(this, QStringLiteral("StaticText17"), l.index1);
    kit::setText(this, QStringLiteral("StaticText18"), l.index2);
    kit::setText(this, QStringLiteral("StaticText26"), l.speed1);
    kit::setText(this, QStringLiteral("StaticText27"), l.speed2);
    // The labels don't show the rays, so the canvas needs its own request to redraw.
    kit::find<kit::Canvas>(this, QStringLiteral("opticsgraph"))->update();
}

void OpticsWindow::maincalc() {
    const double theta =
        optics::typedRefraction(kit::val(kit::text(this, QStringLiteral("refrac1"))),
                                kit::val(kit::text(this, QStringLiteral("refrac2"))),
                                kit::val(kit::text(this, QStringLiteral("mainangle"))));
    kit::setText(this, QStringLiteral("StaticText22"), QStringLiteral("θr: ") + kit::str(theta));
}

// Paints from back to front: the two media first, then the frame and boundary, then the rays,
// since whatever is drawn later covers what is already there. The incident and reflected rays
// start on the border, and all the rays meet at the centre, (166, 166).
void OpticsWindow::paintDiagram(QPainter& painter) const {
    const int a = kit::find<QSlider>(this, QStringLiteral("Slider1"))->value();
    const optics::Rays r = optics::rays(kit::val(kit::text(this, QStringLiteral("refrac1"))),
                                        kit::val(kit::text(this, QStringLiteral("refrac2"))), a);
    const QPoint centre(optics::kHalf, optics::kHalf);
    painter.fillRect(QRect(0, 0, optics::kHalf, optics::kSide), optics::kMediumOne);
    painter.fillRect(QRect(optics::kHalf, 0, optics::kHalf, optics::kSide), optics::kMediumTwo);
    // Outline only: with a brush set, the frame's rectangle would be filled and hide both media.
    painter.setBrush(Qt::NoBrush);
    // The window's frame: only its top and left edges fall on the diagram; the
    // form's two lines draw the others.
    painter.setPen(optics::kFrame);
    painter.drawRect(QRect(0, 0, 819, 366));
    painter.setPen(optics::kBoundary);
    painter.drawLine(optics::kHalf, 0, optics::kHalf, optics::kSide);
    painter.setPen(optics::kIncident);
    painter.drawLine(r.incidentStart, centre);
    painter.setPen(optics::kReflected);
    painter.drawLine(r.reflectedStart, centre);
    // The end point is empty when there is no refracted ray to draw, for instance with n1 = 2.5,
    // n2 = 1 and the slider at 45, and reading an empty optional is undefined.
    if (r.refractedEnd) {
        painter.setPen(optics::kRefracted);
        painter.drawLine(centre, *r.refractedEnd);
    }
}

// Copies the chosen row's index into the field, then recalculates. "Custom" has no index text, so
// choosing it leaves the field as it was. With popup at 0 the list was set by indexTyped and the
// field already holds the user's text, so it is only recalculated.
void OpticsWindow::mediumChosen(int medium) {
    const MediumControls& m = kMedium[medium];
    // Makes indexTyped return at once while the field is written; otherwise a text change coming
    // from this write would switch the list from the chosen medium to "Custom".
    dontchange = 1;
    if (popup == 1) {
        const int row = kit::find<QComboBox>(this, u(m.list))->currentIndex();
        const auto rows = optics::media();
        // A combo box with nothing selected reports row -1, which must not reach the table.
        if (row >= 0 && row < static_cast<int>(rows.size()) && rows[row].index)
            kit::setText(this, u(m.field), u(rows[row].index));
    }
    dontchange = 0;
    opticsmethod();
}

// A typed index belongs to no listed medium, so after recalculating the list is moved to "Custom".
// For example, with "Diamond 2.417" chosen, editing the field to 2.4 drops that choice.
void OpticsWindow::indexTyped(int medium) {
    if (dontchange == 1)
        return;
    opticsmethod();
    // Lowered just for the list change below, so that mediumChosen leaves the typed text alone; it
    // must be back at 1 afterwards or later choices would no longer fill the field.
    popup = 0;
    kit::find<QComboBox>(this, u(kMedium[medium].list))->setCurrentIndex(optics::kCustomRow);
    popup = 1;
}

// The slider counts hundredths, 100 to 300, so position 152 writes 1.52 to the field. The field
// must be written before opticsmethod, which reads the index from there and not from the slider.
void OpticsWindow::indexSlid(int medium) {
    const MediumControls& m = kMedium[medium];
    const int position = kit::find<QSlider>(this, u(m.slider))->value();
    kit::setText(this, u(m.field), kit::str(position / 100.0));
    opticsmethod();
    // popup isn't lowered here; the field keeps its new value because the "Custom" row has no
    // index text for mediumChosen to write.
    kit::find<QComboBox>(this, u(m.list))->setCurrentIndex(optics::kCustomRow);
}

// Passes a typed angle on to Slider1 and leaves the recalculation to angleSlid, which answers the
// slider's move. When angleSlid itself wrote the field, trigger2 is 1 and the slider is left where
// the user put it.
void OpticsWindow::angleTyped() {
    const QString typed = kit::text(this, QStringLiteral("mainangle"));
    if (trigger2 == 0) {
        // Tells angleSlid not to write the angle back. Typing 30.5 moves the slider to 59, and
        // without this the field would be replaced by 90 - 59 = 31 during typing.
        trigger = 1;
        kit::find<QSlider>(this, QStringLiteral("Slider1"))
            ->setValue(optics::sliderForAngle(kit::val(typed)));
        trigger = 0;
    }
    kit::setText(this, QStringLiteral("StaticText4"), typed + QStringLiteral("º"));
}

// Handles a move by the user and one made by angleTyped. In the first case position 60 puts 30 in
// the field and the caption; in the second, trigger is 1 and the typed text stays. Both end in
// opticsmethod.
void OpticsWindow::angleSlid() {
    trigger2 = 1;
    const int position = kit::find<QSlider>(this, QStringLiteral("Slider1"))->value();
    if (trigger != 1) {
        const QString degrees = QString::number(90 - position);
        kit::setText(this, QStringLiteral("StaticText4"), degrees + QStringLiteral("º"));
        // Written before opticsmethod runs, as the θi label takes its text from this field. The
        // raised trigger2 keeps angleTyped from setting the slider again in answer.
        kit::setText(this, QStringLiteral("mainangle"), degrees);
    }
    opticsmethod();
    trigger2 = 0;
}

// Flips between page 0, the diagram, and page 1, the equations. The button's caption names what
// the next click brings up, not the page being shown.
void OpticsWindow::switchPage() {
    auto* pages = kit::find<QStackedWidget>(this, kPanel);
    if (pages->currentIndex() == 0) {
        kit::setText(this, QStringLiteral("PushButton1"), QStringLiteral("Show Graph"));
        pages->setCurrentIndex(1);
    } else {
        pages->setCurrentIndex(0);
        kit::setText(this, QStringLiteral("PushButton1"), QStringLiteral("More Info"));
    }
}

}  // namespace tools
