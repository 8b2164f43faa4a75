/*
 * Shows the circuit board, its component editor and the results, and keeps the circuit itself as
 * text in hidden fields of the form. Pressing a position selects it and loads the editor, changing
 * the type or pressing Enter writes to the selected position's fields, and changing the size shows
 * or hides whole meshes. These paths lead to determine(), which solves the board and stores the
 * results in hidden fields, and then to component(), which reads those fields back to fill the
 * visible read-outs. That order matters, because component() run first would show the previous
 * solution. Controls are found by name, so a renamed control must be renamed in each lookup too.
 */
#include "tools/circuit/circuitwindow.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

#include <cmath>
#include <vector>

#include "kit/forms.h"
#include "kit/media.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/calculator/fieldmenu.h"
#include "tools/circuit/circuitmodel.h"

KIT_REGISTER_WINDOW("splash", tools::CircuitWindow)

namespace tools {

namespace {

using kit::Ctl;
using kit::Kind;

QString u(const char* s) {
    return QString::fromUtf8(s);
}
QString num(const char* prefix, int k) {
    return QString::fromLatin1(prefix) + QString::number(k);
}

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kDot(0x19, 0x19, 0x19);
const QColor kBar(0xe6, 0xe6, 0xe6);
const QColor kBarBorder(0x99, 0x99, 0x99);
const QColor kLabelGrey(0x7d, 0x7d, 0x7d);
const QColor kRed(0xff, 0x00, 0x00);

constexpr int kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;

Ctl wire(const char* name, int x, int y, int w, int h) {
    return kit::ctl(Kind::Rect, u(name), x, y, w, h).background(kBlack).color(kBlack);
}
Ctl dot(const char* name, int x, int y) {
    return kit::ctl(Kind::Oval, u(name), x, y, 6, 6).background(kDot).color(kBlack);
}
Ctl bar(const char* name, int x, int w) {
    return kit::ctl(Kind::Rect, u(name), x, -1, w, 30).background(kBar).color(kBarBorder);
}

// Places of the eighteen positions (left, top); vertical positions are 34 x 53.
struct Place {
    int x, y;
};
// Indexed by position - 1, six entries to a mesh: two on the top wire, two on the bottom wire and
// two on the vertical branch to the right.
const Place kPlaces[circuit::kPositions] = {
    {291, 78}, {345, 78}, {292, 256}, {346, 256}, {389, 121}, {389, 181},
    {411, 78}, {465, 78}, {412, 256}, {466, 256}, {510, 121}, {510, 181},
    {533, 78}, {587, 78}, {533, 257}, {587, 257}, {632, 121}, {632, 181},
};
// The form creates the buttons in this order (their tab order, had they focus).
const int kButtonOrder[circuit::kPositions] = {5, 3,  4,  1,  2,  6,  9,  10, 7,
                                               8, 11, 12, 17, 18, 15, 16, 13, 14};

// Number labels: left, top, width, right-aligned (else centred).
struct NumberLabel {
    int x, y, w;
    bool right;
};
const NumberLabel kNumberLabels[circuit::kPositions] = {
    {292, 110, 53, false}, {346, 110, 53, false}, {294, 289, 53, false}, {347, 289, 53, false},
    {327, 137, 55, true},  {327, 196, 55, true},  {412, 110, 53, false}, {465, 110, 53, false},
    {412, 289, 53, false}, {467, 289, 53, false}, {450, 137, 55, true},  {450, 196, 55, true},
    {533, 110, 53, false}, {587, 110, 53, false}, {534, 289, 53, false}, {586, 289, 53, false},
    {569, 138, 55, true},  {569, 197, 55, true},
};

// Controls shown with two or more meshes, and with three only.
const char* const kMeshTwoParts[] = {"Oval1",       "Oval3",      "Rectangle3",
                                     "Rectangle13", "Rectangle7", "Rectangle8"};
const char* const kMeshThreeParts[] = {"Oval2",      "Oval4",       "Rectangle20", "Rectangle21",
                                       "Rectangle5", "Rectangle22", "Rectangle6",  "Rectangle18"};

// The visible fields of the editor, which share the edit menu and take the focus on a mouse press.
const char* const kEditorFields[] = {"EditField7", "EditField36", "EditField37", "EditField38",
                                     "EditField39"};

// The bevel look of a position: a light face, its picture offset by IconDX and
// IconDY, a grey edge.
class PositionPainter : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Replaces the button's own painting: returning true for a paint event keeps QPushButton from
    // drawing over the result, while other events pass through untouched. The picture name and
    // offsets are read from the button's properties at each paint, so changing a property and
    // calling update() is enough to change the look.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* b = static_cast<QPushButton*>(object);
        QPainter p(b);
        const QRect r = b->rect();
        p.fillRect(r, b->isDown() ? QColor(0xc4, 0xc4, 0xc4) : QColor(0xf2, 0xf2, 0xf2));
        const QPixmap pic = kit::picture(b->property("Icon").toString());
        if (!pic.isNull()) {
            // The size in logical pixels, so that a high-density picture is still centred. On a 54
            // wide button a 30 wide picture with IconDX 2 starts at (54 - 30) / 2 + 2 = 14.
            const QSize size = pic.deviceIndependentSize().toSize();
            const QPoint at((r.width() - size.width()) / 2 + b->property("IconDX").toInt(),
                            (r.height() - size.height()) / 2 + b->property("IconDY").toInt());
            p.drawPixmap(at, pic);
        }
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and
        // height; shrinking it by one keeps the right and bottom edges inside the button.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return true;
    }
};

// Stores the settings as dynamic properties. PositionPainter reads only IconDX and IconDY of these
// five; the alignment and placement values do not change what it draws.
void setIconSettings(QObject* button, int align, int captionAlign, int placement, int dx, int dy) {
    button->setProperty("IconAlign", align);
    button->setProperty("CaptionAlign", captionAlign);
    button->setProperty("CaptionPlacement", placement);
    button->setProperty("IconDX", dx);
    button->setProperty("IconDY", dy);
}

}  // namespace

// The form must exist before the handlers are bound, because binding looks the controls up by
// name. It also means that the initial texts and pop-up rows set while building run no handler;
// the first solve comes from open().
CircuitWindow::CircuitWindow() : kit::Window(QStringLiteral("splash")) {
    setWindowTitle(QStringLiteral("    Resistor Circuit Analysis"));
    setFormSize(855, 361);
    buildForm();
    bindHandlers();
}

// Collects the descriptions of all controls in one list and creates them together at the end. Only
// after kit::build() can a control be looked up, so focus rules, properties and pop-up rows are
// set below that call.
void CircuitWindow::buildForm() {
    std::vector<Ctl> t;
    t.reserve(240);

    // Header bars of the side columns.
    t.push_back(bar("Rectangle17", -2, 251));
    t.push_back(bar("Rectangle4", 696, 160));
    t.push_back(kit::label("StaticText40", 704, 4, 145, 20, "Circuit Info")
                    .size(11)
                    .boldFont()
                    .aligned(kCentre));

    // The board's wires and junction dots, in the order they overlap.
    t.push_back(wire("Rectangle1", 376, 92, 30, 2));
    t.push_back(wire("Rectangle2", 285, 92, 44, 2));
    t.push_back(wire("Rectangle3", 404, 92, 121, 2));
    t.push_back(wire("Rectangle5", 647, 92, 2, 96));
    t.push_back(wire("Rectangle22", 647, 174, 2, 7));
    t.push_back(wire("Rectangle6", 647, 207, 2, 65));
    t.push_back(wire("Rectangle9", 404, 92, 2, 65));
    t.push_back(wire("Rectangle10", 404, 169, 2, 103));
    t.push_back(wire("Rectangle18", 404, 174, 2, 7));
    t.push_back(wire("Rectangle11", 376, 270, 30, 2));
    t.push_back(wire("Rectangle12", 285, 270, 44, 2));
    t.push_back(wire("Rectangle13", 406, 270, 121, 2));
    t.push_back(dot("Oval1", 402, 90));
    t.push_back(dot("Oval3", 402, 268));
    t.push_back(wire("Rectangle15", 285, 93, 2, 81));
    t.push_back(wire("Rectangle16", 285, 189, 2, 83));
    // These three hidden fields hold the window's selection state: EditField1 the size code, set
    // the type code shown in the editor, and resistornumber the selected position less one. An
    // empty resistornumber means that no position is selected.
    t.push_back(kit::field("EditField1", 555, 22, 23, 22).size(12).hidden());
    t.push_back(kit::field("set", 287, 36, 10, 22).size(12).hidden());
    t.push_back(kit::field("resistornumber", 423, 36, 10, 22).size(12).hidden());
    t.push_back(wire("Rectangle7", 525, 92, 2, 65));
    t.push_back(wire("Rectangle8", 525, 169, 2, 103));
    t.push_back(dot("Oval2", 523, 91));
    t.push_back(dot("Oval4", 523, 268));
    t.push_back(wire("Rectangle20", 525, 92, 124, 2));
    t.push_back(wire("Rectangle21", 525, 271, 124, 2));

    // The model's storage fields, under the visible area.
    for (int k = 1; k <= circuit::kPositions; ++k) {
        // Two rows of nine for each group: position 12 has col = 11 % 9 = 2 and row = 11 / 9 = 1,
        // which puts r12 at 309, 388. For each position r holds the type code, n the resistance
        // and v the signed EMF. The types start as "0", a wire; n and v start empty.
        const int col = (k - 1) % 9, row = (k - 1) / 9;
        t.push_back(kit::field(num("r", k), 263 + 23 * col, 362 + 26 * row, 17, 14, "0").hidden());
        t.push_back(kit::field(num("n", k), 476 + 23 * col, 362 + 26 * row, 22, 14).hidden());
        t.push_back(kit::field(num("v", k), 263 + 23 * col, 411 + 26 * row, 22, 14).hidden());
    }
    const int sumX[3] = {26, 95, 170};
    for (int m = 0; m < 3; ++m) {
        t.push_back(kit::field(num("sum", m + 1), sumX[m], 398, 60, 22).hidden());
        t.push_back(kit::field(num("vsum", m + 1), 255 + 80 * m, 459, 60, 20).hidden());
    }
    // Results of the last solve: EditField3, EditField5 and EditField6 hold the mesh currents M1
    // to M3 and EditField8 the total resistance. determine() writes them and component() reads
    // them.
    t.push_back(kit::field("EditField3", 26, 373, 60, 22).hidden());
    t.push_back(kit::field("EditField5", 95, 373, 60, 22).hidden());
    t.push_back(kit::field("EditField6", 170, 373, 60, 22).hidden());
    t.push_back(kit::field("EditField8", 95, 437, 135, 26).hidden());
    t.push_back(kit::field("EditField2", 590, 22, 23, 22).hidden());
    t.push_back(kit::field("EditField4", 545, 50, 80, 22).hidden());

    for (int k = 1; k <= circuit::kPositions; ++k) {
        const NumberLabel& l = kNumberLabels[k - 1];
        // The label of position k is StaticText k + 1, because StaticText1 is the board's heading.
        // Position 18 therefore uses StaticText19, and code that shows or hides the labels must
        // apply the same shift.
        t.push_back(kit::label(num("StaticText", k + 1), l.x, l.y, l.w, 20, QString::number(k))
                        .size(10)
                        .color(kLabelGrey)
                        .aligned(l.right ? kRight : kCentre));
    }

    // The component editor.
    t.push_back(kit::label("StaticText32", 2, 41, 248, 20).size(11).aligned(kCentre));
    t.push_back(kit::label("StaticText20", 25, 53, 205, 19, "Component")
                    .size(12)
                    .aligned(kCentre)
                    .hidden());
    // Hidden until makevisible() runs for the first position pressed, since without a selection a
    // type would have nothing to apply to.
    t.push_back(kit::popup("PopupMenu2", 20, 83, 210, 20).size(11).hidden());
    struct Row {
        const char* caption;
        const char* captionText;
        const char* help;
        const char* field;
        int top;
        const char* unit;
        const char* unitText;
    };
    const Row rows[] = {
        {"StaticText41", "Voltage Supplied:", "", "EditField7", 135, "StaticText42", "V"},
        {"StaticText21", "Resistor Value:", "", "EditField36", 168, "StaticText22", "Ω"},
        {"StaticText23", "Voltage:", "?Voltage across resistor", "EditField37", 202, "StaticText24",
         "V"},
        {"StaticText25", "Power:", "Power used by the resistor", "EditField38", 235, "StaticText26",
         "W"},
        {"StaticText27", "Current:", "Current flowing through the resistor", "EditField39", 268,
         "StaticText28", "A"},
    };
    for (const Row& r : rows) {
        // The captions of the three read-out rows sit one pixel below the top of their field,
        // those of the two input rows two pixels.
        const int captionTop = r.top + (r.top == 202 || r.top == 235 || r.top == 268 ? 1 : 2);
        t.push_back(kit::label(u(r.caption), 14, captionTop, 100, 20, u(r.captionText))
                        .size(11)
                        .aligned(kRight)
                        .tip(u(r.help))
                        .hidden());
        t.push_back(kit::field(u(r.field), 130, r.top, 80, 22).size(12).hidden());
        t.push_back(
            kit::label(u(r.unit), 218, captionTop, 16, 20, u(r.unitText)).size(11).hidden());
    }
    t.push_back(kit::button("PushButton2", 68, 320, 118, 20, "Enter").size(12).hidden());

    // The positions, the source and its field.
    for (int k : kButtonOrder) {
        const Place& p = kPlaces[k - 1];
        const bool vertical = circuit::isVertical(k);
        t.push_back(
            kit::bevel(num("BevelButton", k), p.x, p.y, vertical ? 34 : 54, vertical ? 53 : 31)
                .size(12));
    }
    // The initial 10 V is set before the text handler is bound, so it is first used by the solve
    // that open() starts.
    t.push_back(kit::field("voltage", 306, 168, 31, 21, "10").size(12));
    t.push_back(kit::label("StaticText30", 343, 168, 16, 20, "V").size(11));
    t.push_back(kit::canvas("Canvas3", 272, 166, 34, 33).pic("ampvolt1"));

    // Circuit Info and the status lines.
    struct Info {
        const char* name;
        int top;
        const char* caption;
        const char* help;
    };
    const Info info[] = {
        {"StaticText33", 39, "Rt:", "Total resistance of the circuit"},
        {"StaticText35", 62, "M1:", "The Mesh (1) current"},
        {"StaticText36", 86, "M2:", "The Mesh (2) current"},
        {"StaticText37", 110, "M3:", "The Mesh (3) current"},
        {"StaticText38", 133, "V1:", "Power Supplied by the voltage source"},
        {"StaticText39", 157, "V2:", "Voltage source"},
        {"StaticText34", 181, "V3:", "Total current in the circuit"},
    };
    for (const Info& i : info)
        t.push_back(
            kit::label(u(i.name), 712, i.top, 115, 20, u(i.caption)).size(11).tip(u(i.help)));
    t.push_back(kit::button("PushButton3", 725, 289, 110, 20, "ColorCalc").size(12));
    t.push_back(kit::button("PushButton1", 725, 320, 110, 20, "More Info").size(12));
    // Created visible; nocompute() decides from then on. A new three-mesh board has empty
    // resistances, so the line shows when the window opens.
    t.push_back(kit::label("errorline", 251, 320, 446, 20,
                           "All vertical branches need to have a resistor defined.")
                    .size(11)
                    .color(kRed)
                    .aligned(kCentre));
    // Why the circuit shows no results, across the board column.
    t.push_back(
        kit::label("StaticText29", 251, 341, 446, 20).size(11).color(kRed).aligned(kCentre));
    t.push_back(kit::label("StaticText31", 276, 372, 253, 20).size(11));
    t.push_back(kit::canvas("Canvas6", 491, 419, 68, 71).hidden());
    t.push_back(kit::label("StaticText43", 564, 428, 126, 49,
                           "You must define atleast one resistor per vertical branch.")
                    .size(12)
                    .hidden());

    // Last: the separators, the board's top bar and the editor's head.
    t.push_back(kit::ctl(Kind::Line, "Line1", 696, 28, 3, 338).color(kBarBorder));
    t.push_back(bar("Rectangle14", 248, 449));
    t.push_back(kit::popup("PopupMenu1", 260, 5, 87, 20).size(11));
    t.push_back(kit::label("StaticText1", 360, 4, 281, 19, "Mesh (current loops) Resistor Circuit")
                    .size(12)
                    .color(kBlack));
    t.push_back(kit::label("StaticText44", 3, 5, 247, 20, "No Component is Selected.")
                    .size(11)
                    .aligned(kCentre));
    t.push_back(kit::ctl(Kind::Line, "Line3", 248, 25, 1, 383).color(kBarBorder));
    // Five pages, of which 0 to 3 get a type picture below. Page 4 stays empty and is what open()
    // selects while no component is chosen.
    t.push_back(kit::pages("PagePanel1", 64, -2, 122, 53, 5));
    t.push_back(kit::canvas("Canvas1", 98, -2, 60, 25)
                    .in(kit::page("PagePanel1", 0))
                    .pic("resistor1display"));
    t.push_back(kit::canvas("Canvas7", 101, -2, 54, 30)
                    .in(kit::page("PagePanel1", 1))
                    .pic("voltagehorizontalldisplay"));
    t.push_back(kit::canvas("Canvas8", 99, -2, 87, 26)
                    .in(kit::page("PagePanel1", 2))
                    .pic("ampmeterdisplaying"));
    t.push_back(
        kit::canvas("Canvas9", 92, -1, 65, 28).in(kit::page("PagePanel1", 3)).pic("llinedisplay"));

    kit::build(content(), t);

    // Positions never take the focus and show their type's picture themselves.
    auto* painter = new PositionPainter(this);
    for (int k = 1; k <= circuit::kPositions; ++k) {
        auto* b = kit::find<QPushButton>(this, num("BevelButton", k));
        b->setFocusPolicy(Qt::NoFocus);
        // Type code "0" matches the initial text of the r fields, so the pictures and the stored
        // types agree from the start.
        b->setProperty("Icon", circuit::pictureFor(QStringLiteral("0"), k));
        setIconSettings(b, 1, 3, 1, 0, 0);
        b->setProperty("CaptionDelta", 0);
        b->installEventFilter(painter);
    }
    kit::find<QWidget>(this, "Canvas3")->setFocusPolicy(Qt::NoFocus);
    kit::find<QWidget>(this, "Canvas6")->setFocusPolicy(Qt::NoFocus);
    kit::find<QLineEdit>(this, "voltage")->setAttribute(Qt::WA_MacShowFocusRect, false);

    // The pop-ups' rows, appended as the controls are created.
    auto* size = kit::find<QComboBox>(this, "PopupMenu1");
    size->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
    // Row 2 is the three-mesh size. Because the row already stands when open() selects it again,
    // setRow() has to call the handler itself.
    size->setCurrentIndex(2);
    auto* type = kit::find<QComboBox>(this, "PopupMenu2");
    type->addItems({QStringLiteral("Wire"), QStringLiteral("Resistor"),
                    QStringLiteral("Voltage Source (Forwards)"),
                    QStringLiteral("Voltage Source (Backwards)"), QStringLiteral("Ammeter")});
    // Adding rows to an empty combo box selects the first one; -1 takes that back, so that no type
    // is selected before a position is.
    type->setCurrentIndex(-1);
    kit::find<QStackedWidget>(this, "PagePanel1")->setCurrentIndex(0);
}

// Connects the controls to the methods that react to them. Lambdas that refer to a position or a
// field capture it by value, since they run long after these loops have ended.
void CircuitWindow::bindHandlers() {
    for (int k = 1; k <= circuit::kPositions; ++k)
        kit::onAction(this, num("BevelButton", k), [this, k] { positionPressed(k); });
    // A new source voltage leaves the stored components alone, so solving again and refreshing the
    // read-outs is all it needs.
    kit::onTextChange(this, "voltage", [this] {
        determine();
        component();
    });
    kit::onAction(this, "PushButton2", [this] { enterPressed(); });
    kit::onChange(this, "PopupMenu1", [this] { sizeChanged(); });
    kit::onChange(this, "PopupMenu2", [this] { typeChanged(); });

    for (const char* name : {"EditField37", "EditField38", "EditField39"}) {
        auto* f = kit::find<QLineEdit>(this, u(name));
        kit::onTextChange(this, u(name), [f] {
            // A write that changes nothing ends the chain its own write starts.
            const QString r = circuit::roundedReadout(f->text());
            if (r != f->text())
                f->setText(r);
        });
    }
    QStringList fields;
    for (const char* name : kEditorFields) {
        fields << u(name);
        auto* f = kit::find<QLineEdit>(this, u(name));
        kit::onMouseDown(this, u(name), [f](QPoint) {
            f->setFocus(Qt::MouseFocusReason);
            return false;
        });
    }
    // The menu object takes this window as its QObject parent and is deleted with it.
    menu_ = new FieldEditMenu(this, fields);

    kit::onAction(this, "PushButton3", [] {
        if (kit::Window* calc = kit::window(QStringLiteral("resistorcalc")))
            calc->setVisible(true);
    });
    kit::onAction(this, "PushButton1", [] {
        kit::Window* help = kit::window(QStringLiteral("newhelpwindow"));
        if (!help)
            return;
        // The page is chosen before the window is shown, so it appears on the right one. If the
        // help window has no such panel, it is shown as it is.
        if (auto* panel =
                qobject_cast<QStackedWidget*>(kit::findObject(help, QStringLiteral("PagePanel1"))))
            panel->setCurrentIndex(9);
        help->show();
        help->raise();
    });

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

// Starts with the empty type page and three meshes. Selecting the size row is what fills
// EditField1 and runs the first solve; until then the size code is empty and a solve would end as
// NoSize.
void CircuitWindow::open() {
    kit::find<QStackedWidget>(this, "PagePanel1")->setCurrentIndex(4);
    setRow(QStringLiteral("PopupMenu1"), 2);
}

void CircuitWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// Return and Enter stand for the editor's Enter button, but only while that button is shown and
// enabled. They are accepted in either case and so never reach the base class; other keys do.
void CircuitWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* enter = kit::find<QPushButton>(this, "PushButton2");
        // isVisibleTo() asks whether the button itself is hidden within this window, whatever the
        // state of the window.
        if (enter->isVisibleTo(this) && enter->isEnabled())
            kit::press(this, QStringLiteral("PushButton2"));
        event->accept();
        return;
    }
    kit::Window::keyPressEvent(event);
}

QString CircuitWindow::field(const QString& name) const {
    return kit::text(this, name);
}

void CircuitWindow::write(const QString& name, const QString& text) {
    kit::setText(this, name, text);
}

// Selecting a pop-up's row runs its handler, also when the row already shows.
void CircuitWindow::setRow(const QString& popup, int row) {
    auto* box = kit::find<QComboBox>(this, popup);
    // A row outside the list selects nothing, so positionPressed() can pass -1 for a type it does
    // not know.
    if (row < 0 || row >= box->count())
        row = -1;
    if (box->currentIndex() != row) {
        // The change of index already runs the bound handler; falling through to the calls below
        // would run it twice.
        box->setCurrentIndex(row);
        return;
    }
    if (popup == QLatin1String("PopupMenu1"))
        sizeChanged();
    else
        typeChanged();
}

// Empties M1 to M3 and the total, so that component() cannot show the figures of an earlier
// solution beside a failed one.
void CircuitWindow::emptyResults() {
    for (const char* name : {"EditField3", "EditField5", "EditField6", "EditField8"})
        write(u(name), QString());
}

void CircuitWindow::setStatus(const QString& text) {
    write(QStringLiteral("StaticText29"), text);
}

// Copies the hidden fields into a Board, solves it and writes the result back as text. It does not
// touch the visible read-outs, so callers follow it with component().
void CircuitWindow::determine() {
    circuit::Board board;
    for (int k = 1; k <= circuit::kPositions; ++k) {
        board.resistance[k - 1] = field(num("n", k));
        board.emf[k - 1] = field(num("v", k));
    }
    board.source = field(QStringLiteral("voltage"));
    board.size = field(QStringLiteral("EditField1"));
    const circuit::Solution s = circuit::solve(board);

    // The sums are valid for each outcome and are written before the outcome is looked at, as
    // component() shows the EMF sums even when there is no solution.
    for (int m = 0; m < 3; ++m) {
        write(num("vsum", m + 1), s.emfSums[m]);
        write(num("sum", m + 1), s.sums[m]);
    }
    // The solver judges the shared branches only with two or more meshes and a passed guard. In
    // other cases branchWarning is just its default, and both controls keep the visibility they
    // have.
    if (s.guardPassed && s.meshes >= 2) {
        kit::find<QWidget>(this, "Canvas6")->setVisible(s.branchWarning);
        kit::find<QWidget>(this, "StaticText43")->setVisible(s.branchWarning);
    }
    switch (s.outcome) {
        case circuit::Outcome::NoSize:
            // Without a valid size nothing was solved, so the earlier results and status stay.
            return;
        case circuit::Outcome::Incomplete:
            emptyResults();
            // An unfinished board is no error: the results go, and so does any earlier message.
            setStatus(QString());
            return;
        case circuit::Outcome::NoSolution:
            emptyResults();
            setStatus(circuit::kCannotSolve);
            return;
        case circuit::Outcome::Solved:
            break;
    }
    write(QStringLiteral("EditField3"), kit::str(s.current[0]));
    // Only the meshes in use are written; sizeChanged() has already emptied the fields of the
    // others.
    if (s.meshes >= 2)
        write(QStringLiteral("EditField5"), kit::str(s.current[1]));
    if (s.meshes >= 3)
        write(QStringLiteral("EditField6"), kit::str(s.current[2]));
    write(QStringLiteral("EditField8"), kit::str(s.total));
    write(QStringLiteral("StaticText31"), s.summary);
    setStatus(QString());
}

// Fills the Circuit Info column and, when a position is selected, its voltage, power and current.
// All figures come from the fields determine() wrote, not from a solution passed along, so the
// display matches the stored state.
void CircuitWindow::component() {
    const QString meshFields[3] = {QStringLiteral("EditField3"), QStringLiteral("EditField5"),
                                   QStringLiteral("EditField6")};
    const int k = circuit::selectedPosition(field(QStringLiteral("resistornumber")));
    const QString size = field(QStringLiteral("EditField1"));

    double m[3] = {};
    circuit::Branch br;
    double R = 0, V = 0, P = 0;
    // A second pass is needed only when the first overflows. A current of 1e160 A through 1 Ω is
    // finite, but its power of 1e320 W exceeds a double; the results are then emptied and the
    // second pass reads the emptied fields, so the mesh lines and read-outs below do not show the
    // rejected currents.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 3; ++i)
            m[i] = kit::val(field(meshFields[i]));
        // With no position selected only the mesh currents are needed; the info column below is
        // still written.
        if (k == 0)
            break;
        br = circuit::branch(k, size, m[0], m[1], m[2]);
        R = kit::val(field(num("n", k)));
        V = R * br.current;
        P = br.current * V;
        if (!br.known || (std::isfinite(V) && std::isfinite(P)))
            break;
        // Values too large to show: no solution, as the solver says of its own.
        emptyResults();
        setStatus(circuit::kCannotSolve);
    }

    const QString two = QStringLiteral("0.00");
    write(QStringLiteral("StaticText33"), QStringLiteral("Rt: ") +
                                              kit::format(kit::val(field("EditField8")), two) +
                                              QStringLiteral(" Ω"));
    const char* const meshLines[3] = {"StaticText35", "StaticText36", "StaticText37"};
    for (int i = 0; i < 3; ++i)
        write(u(meshLines[i]),
              QStringLiteral("M%1: ").arg(i + 1) + kit::format(m[i], two) + QStringLiteral(" A"));

    // Without a selection, or at positions 11 and 12 of a one-mesh circuit, there is no current to
    // show and the three read-outs keep their texts.
    if (k != 0 && br.known) {
        write(QStringLiteral("EditField37"), kit::str(V));
        write(QStringLiteral("EditField38"), kit::str(P));
        // A position in a single mesh takes the text of that mesh's field as it stands, while one
        // on a shared branch gets the computed difference. The text handler bound to these
        // read-outs then rounds what was written.
        write(QStringLiteral("EditField39"),
              br.copiedMesh >= 0 ? field(meshFields[br.copiedMesh]) : kit::str(br.current));
    }

    const char* const emfLines[3] = {"StaticText38", "StaticText39", "StaticText34"};
    for (int i = 0; i < 3; ++i)
        write(u(emfLines[i]), QStringLiteral("V%1: ").arg(i + 1) +
                                  kit::format(kit::val(field(num("vsum", i + 1))), two) +
                                  QStringLiteral(" V"));
}

// Sets the stored resistance of the selected position to "0". selectedPosition() returns 0 when
// nothing is selected, and then nothing is written.
void CircuitWindow::zerofields() {
    if (const int k = circuit::selectedPosition(field(QStringLiteral("resistornumber"))))
        write(num("n", k), QStringLiteral("0"));
}

void CircuitWindow::zerovoltages() {
    if (const int k = circuit::selectedPosition(field(QStringLiteral("resistornumber"))))
        write(num("v", k), QStringLiteral("0"));
}

// Swaps the hint that nothing is selected for the title, the type pop-up and the Enter button. The
// value rows are left to typeChanged(), which knows which of them the type needs.
void CircuitWindow::makevisible() {
    kit::find<QWidget>(this, "StaticText20")->setVisible(true);
    kit::find<QWidget>(this, "PopupMenu2")->setVisible(true);
    kit::find<QWidget>(this, "PushButton2")->setVisible(true);
    kit::find<QWidget>(this, "StaticText44")->setVisible(false);
}

// Sets the red line from the stored resistances and the size, independently of the solver. A size
// code that names no mesh count leaves the line as it is.
void CircuitWindow::nocompute() {
    std::array<QString, circuit::kPositions> resistance;
    for (int k = 1; k <= circuit::kPositions; ++k)
        resistance[k - 1] = field(num("n", k));
    const circuit::BranchCheck c =
        circuit::checkBranches(field(QStringLiteral("EditField1")), resistance);
    if (c != circuit::BranchCheck::Unchanged)
        kit::find<QWidget>(this, "errorline")->setVisible(c == circuit::BranchCheck::Show);
}

// Selects position k and loads it into the editor. The stored values are read first, because
// selecting the type row runs typeChanged(), which may overwrite the position's fields with "0".
void CircuitWindow::positionPressed(int k) {
    const double type = kit::val(field(num("r", k)));
    const double resistance = kit::val(field(num("n", k)));
    const double emf = kit::val(field(num("v", k)));
    write(QStringLiteral("EditField36"), kit::str(resistance));
    // Must come before the type row is selected: typeChanged() writes the type, the zeroed values
    // and the picture to whatever position this field names, which would otherwise still be the
    // one selected before.
    write(QStringLiteral("resistornumber"), QString::number(k - 1));
    write(QStringLiteral("StaticText20"), QStringLiteral("Component #") + QString::number(k));
    // A type outside 0 to 4 selects no row; a NaN fails both comparisons and ends there too.
    const int row = type >= 0 && type <= 4 ? static_cast<int>(type) : -1;
    setRow(QStringLiteral("PopupMenu2"), row);
    // A wire takes no resistance, so its field is emptied and disabled. typeChanged() enables it
    // again when the type becomes a resistor.
    if (field(QStringLiteral("set")) == QLatin1String("0")) {
        write(QStringLiteral("EditField36"), QString());
        kit::find<QWidget>(this, "EditField36")->setEnabled(false);
    }
    // Only the magnitude is shown, since the direction is already given by the type row. A forward
    // source of 9 V at position 3 is stored as -9 and appears as 9.
    write(QStringLiteral("EditField7"), kit::str(std::fabs(emf)));
    determine();
    component();
    makevisible();
    // The check looks only at vertical positions, and this press can have changed only the stored
    // resistance of position k, so other positions need no new check.
    if (circuit::isVertical(k))
        nocompute();
}

// Stores the typed value in the selected position, then solves and refreshes. The type code
// decides which field counts: a resistance for "1", an EMF for "2" and "3". For a wire or an
// ammeter nothing is stored, but the board is still solved again.
void CircuitWindow::enterPressed() {
    const double resistance = kit::val(field(QStringLiteral("EditField36")));
    const double e = kit::val(field(QStringLiteral("EditField7")));
    const QString set = field(QStringLiteral("set"));
    const int k = circuit::selectedPosition(field(QStringLiteral("resistornumber")));
    bool tooLarge = false;
    if (k != 0) {
        // A value that is not finite would be read back as 0: store none.
        if (set == QLatin1String("1")) {
            if (std::isfinite(resistance))
                write(num("n", k), kit::str(resistance));
            else
                tooLarge = true;
        } else if (set == QLatin1String("2") || set == QLatin1String("3")) {
            // The typed magnitude gets its sign from the place and the direction: 9 V backwards at
            // position 1 is stored as -9. positionPressed() drops the sign again for display.
            const double stored = circuit::storedEmf(k, set == QLatin1String("2"), e);
            if (std::isfinite(stored))
                write(num("v", k), kit::str(stored));
            else
                tooLarge = true;
        }
    }
    determine();
    component();
    nocompute();
    // Set last, because determine() and component() write the status line themselves and would
    // replace the message.
    if (tooLarge)
        setStatus(circuit::kTooLarge);
}

// Applies the chosen number of meshes to the board, clears what no longer belongs to it and solves
// again.
void CircuitWindow::sizeChanged() {
    const int index = kit::find<QComboBox>(this, "PopupMenu1")->currentIndex();
    // The row index serves as the size code: row 0 is one mesh, row 2 is three.
    write(QStringLiteral("EditField1"), kit::str(index));
    const int meshes = circuit::meshCount(field(QStringLiteral("EditField1")));
    // With no row selected the code is "-1", which names no size; the board then keeps its parts
    // and values.
    if (meshes != 0) {
        for (const char* name : kMeshTwoParts)
            kit::find<QWidget>(this, u(name))->setVisible(meshes >= 2);
        for (const char* name : kMeshThreeParts)
            kit::find<QWidget>(this, u(name))->setVisible(meshes >= 3);
        for (int k = 7; k <= circuit::kPositions; ++k) {
            // Positions 7 to 12 belong to mesh 2 and 13 to 18 to mesh 3, so with two meshes
            // position 12 shows and 13 does not. Positions 1 to 6 are part of each size and are
            // not touched.
            const bool shown = meshes >= (k <= 12 ? 2 : 3);
            kit::find<QWidget>(this, num("BevelButton", k))->setVisible(shown);
            kit::find<QWidget>(this, num("StaticText", k + 1))->setVisible(shown);
            if (!shown) {
                // A hidden position must not keep values that would still enter the sums or return
                // unseen when the board grows again. Its type code in r is left alone.
                write(num("n", k), QString());
                write(num("v", k), QString());
            }
        }
        // component() subtracts M2 from M1 at positions 5 and 6 whatever the size, so an old M2
        // left here would falsify their current in a one-mesh circuit.
        if (meshes < 2)
            write(QStringLiteral("EditField5"), QString());
        if (meshes < 3)
            write(QStringLiteral("EditField6"), QString());
    }
    determine();
    component();
    // The red line follows the size at once rather than at the next click.
    nocompute();
}

// Adapts the editor and the selected position to the type row. The mode from editorMode() says
// what to empty, zero, show and focus; a row that names no type changes only the set field.
void CircuitWindow::typeChanged() {
    const QString set = kit::str(kit::find<QComboBox>(this, "PopupMenu2")->currentIndex());
    write(QStringLiteral("set"), set);
    const circuit::EditorMode mode = circuit::editorMode(set);
    if (mode.known) {
        if (mode.emptyVoltage)
            write(QStringLiteral("EditField7"), QString());
        if (mode.emptyResistance)
            write(QStringLiteral("EditField36"), QString());
        // Zeroing comes before the solve below, so that the old resistance or EMF of the position
        // no longer counts in it.
        if (mode.zeroEmf)
            zerovoltages();
        if (mode.zeroResistance)
            zerofields();
        // A wire or an ammeter has no value to type, so it takes effect at once. A resistor or a
        // source waits for Enter, which stores its value and solves.
        if (mode.solve) {
            determine();
            component();
        }
        kit::find<QStackedWidget>(this, "PagePanel1")->setCurrentIndex(mode.page);
        auto show = [this](std::initializer_list<const char*> names, bool shown) {
            for (const char* name : names)
                kit::find<QWidget>(this, u(name))->setVisible(shown);
        };
        show({"StaticText41", "EditField7", "StaticText42"}, mode.voltageRow);
        show({"StaticText21", "EditField36", "StaticText22"}, mode.resistanceRow);
        show({"StaticText23", "EditField37", "StaticText24"}, mode.voltageReadout);
        show({"StaticText25", "EditField38", "StaticText26"}, mode.powerReadout);
        show({"StaticText27", "EditField39", "StaticText28"}, mode.currentReadout);
        // Has to precede the focus request, since Qt ignores setFocus() on a disabled widget and
        // positionPressed() disables this field for a wire.
        if (mode.resistanceRow)
            kit::find<QWidget>(this, "EditField36")->setEnabled(true);
        if (mode.focus == circuit::Focus::Resistance)
            kit::find<QWidget>(this, "EditField36")->setFocus(Qt::OtherFocusReason);
        else if (mode.focus == circuit::Focus::Voltage)
            kit::find<QWidget>(this, "EditField7")->setFocus(Qt::OtherFocusReason);
    }
    // Runs for unknown codes too; setTypeIcon() then finds no picture and returns without a write.
    setTypeIcon(circuit::selectedPosition(field(QStringLiteral("resistornumber"))), set);
}

// Gives a position the picture of its type and records the type in its r field, from which
// positionPressed() later restores the row. An empty picture means an unknown code or no
// selection, so r only ever receives the codes "0" to "4".
void CircuitWindow::setTypeIcon(int position, const QString& typeCode) {
    const QString picture = circuit::pictureFor(typeCode, position);
    if (picture.isEmpty())
        return;
    auto* b = kit::find<QPushButton>(this, num("BevelButton", position));
    b->setProperty("Icon", picture);
    // A wire at position 13 keeps the icon settings it had.
    if (!(position == 13 && typeCode == QLatin1String("0")))
        setIconSettings(b, 1, 0, 2, 2, 1);
    // Setting a property does not repaint the button; this asks for the paint event in which
    // PositionPainter reads the new picture.
    b->update();
    write(num("r", position), typeCode);
}

}  // namespace tools
