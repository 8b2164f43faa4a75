/*
 * Builds the window from one list of named controls and keeps a molar-mass total that grows with
 * each element pressed. Controls are found again by name, so the names in the form must match
 * those in kRecordLabels, kHoverLabels and the handlers. A press writes the record, adds the mass,
 * refreshes both converter results and appends a list row; typing in a converter field
 * recalculates just its own result. These paths share the total in accumulator_; clear() sets it
 * back to zero, while clearing_ keeps the field handlers quiet.
 */
#include "tools/periodictable/periodictablewindow.h"

#include <QLineEdit>

#include <iterator>
#include <vector>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/menus.h"

KIT_REGISTER_WINDOW("elemira", tools::PeriodicTableWindow)

namespace tools {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kStrip(0x4c, 0x4c, 0x4c);
const QColor kCaption(0x66, 0x66, 0x66);

QString name(const char* n) {
    return QString::fromLatin1(n);
}

kit::Ctl strip(const char* n, int x, int y, int w, int h) {
    return kit::label(name(n), x, y, w, h, QStringLiteral("--"))
        .size(13)
        .color(kStrip)
        .aligned(int(Qt::AlignCenter))
        .in(QStringLiteral("Canvas1"));
}

kit::Ctl text(const char* n, int x, int y, int w, int h, const QString& t = {}) {
    return kit::label(name(n), x, y, w, h, t).size(12).color(kBlack);
}

kit::Ctl converter(const char* n, int x, int y, int w, const QString& t = {}) {
    return kit::field(name(n), x, y, w, 22, t).size(12).color(kBlack).background(Qt::white);
}

kit::Ctl caption(const char* n, int x, int y, int w, const char* t, int points, const char* in) {
    return kit::label(name(n), x, y, w, 20, QString::fromUtf8(t))
        .size(points)
        .boldFont()
        .color(kCaption)
        .in(name(in));
}

// Starts without text; press() fills it through its name, which therefore has to be an entry of
// kRecordLabels.
kit::Ctl value(const char* n, int x, int y, int w, int points, const char* in) {
    return kit::label(name(n), x, y, w, 20).size(points).color(kBlack).in(name(in));
}

// Qt draws a group box's caption inside its top edge, where the "Series:" row lies;
// the additional information box and its rows sit lower so both stay readable.
constexpr int kBelowSeries = 16;

// Both end rows count, hence the + 1: from 405 to 515 the line is 111 pixels high.
kit::Ctl line(const char* n, int x, int y1, int y2, const QColor& colour) {
    return kit::ctl(kit::Kind::Line, name(n), x, y1, 1, y2 - y1 + 1).color(colour);
}

}  // namespace

PeriodicTableWindow::PeriodicTableWindow() : kit::Window(QStringLiteral("elemira")) {
    setWindowTitle(QStringLiteral("Elemira"));
    // Wide enough to show the record panel, which every press writes.
    setFormSize(900, 518);

    const QString canvas1 = QStringLiteral("Canvas1");
    std::vector<kit::Ctl> form;
    form.reserve(periodictable::elements().size() + 40);
    form.push_back(kit::canvas(canvas1, periodictable::kCanvasOrigin.x(),
                               periodictable::kCanvasOrigin.y(), periodictable::kCanvasSize.width(),
                               periodictable::kCanvasSize.height())
                       .pic(QStringLiteral("periodictable")));
    for (const periodictable::Element& e : periodictable::elements()) {
        // Coordinates stay relative to the window even when a control is placed inside another:
        // GroupBox1 starts at x 645 and its first caption at 657, not 12. The hit areas follow the
        // same rule, so they are not shifted by kCanvasOrigin here; cell() does that for the
        // picture.
        const QRect r = periodictable::hitArea(e);
        form.push_back(
            kit::canvas(name(e.hitArea), r.x(), r.y(), r.width(), r.height()).in(canvas1));
    }
    for (kit::Ctl c : {
             strip("an", 67, 363, 90, 20),
             strip("en", 169, 363, 150, 20),
             strip("amm", 337, 364, 125, 19),
             strip("ic", 475, 364, 89, 20),
             kit::group(QStringLiteral("GroupBox3"), 63, 342, 98, 44).size(12).in(canvas1),

             kit::label(QStringLiteral("StaticText5"), 651, 197, 111, 20, QStringLiteral("Series:"))
                 .size(11)
                 .boldFont()
                 .color(kBlack),
             kit::label(QStringLiteral("series"), 693, 197, 111, 20, QStringLiteral("Series:"))
                 .size(11)
                 .color(kBlack),
             kit::label(QStringLiteral("acctotal"), 199, 443, 197, 19)
                 .size(14)
                 .color(kBlack)
                 .aligned(int(Qt::AlignCenter)),
             kit::button(QStringLiteral("PushButton2"), 257, 480, 81, 20, QStringLiteral("Clear"))
                 .size(12),
             line("Line3", 397, 405, 515, QColor(0x72, 0x72, 0x72)),
             converter("molefield", 426, 436, 33, QStringLiteral("1")),
             text("StaticText16", 463, 436, 40, 20, QStringLiteral("mol =")),
             converter("moleresult", 504, 436, 65),
             text("StaticText17", 574, 438, 24, 17, QStringLiteral("g")),
             kit::listbox(QStringLiteral("ListBox1"), -4, 420, 201, 97, 1).size(12),
             converter("gramfield2", 426, 473, 59, QStringLiteral("100")),
             text("StaticText13", 491, 476, 24, 17, QStringLiteral("g =")),
             converter("molefield2", 519, 473, 48, QStringLiteral("1")),
             text("StaticText15", 575, 474, 40, 20, QStringLiteral("mol")),

             // Each value starts a few pixels after its caption's text.
             kit::group(QStringLiteral("GroupBox1"), 645, 84, 241, 110,
                        QStringLiteral("             General Information"))
                 .size(12),
             caption("StaticText2", 657, 111, 117, "Element's Name:", 12, "GroupBox1"),
             value("elementsname", 774, 111, 100, 12, "GroupBox1"),
             caption("StaticText3", 657, 137, 94, "Atomic Mass:", 12, "GroupBox1"),
             value("atomicmass", 751, 137, 79, 12, "GroupBox1"),
             caption("StaticText4", 657, 163, 113, "Atomic Number:", 12, "GroupBox1"),
             value("atomicnumber", 770, 163, 111, 12, "GroupBox1"),
             kit::group(QStringLiteral("GroupBox2"), 645, 201 + kBelowSeries, 246,
                        299 - kBelowSeries, QStringLiteral("            Additional Information"))
                 .size(12),
             caption("StaticText6", 660, 220 + kBelowSeries, 97, "Atomic Radius:", 11, "GroupBox2"),
             value("atomicradius", 757, 220 + kBelowSeries, 111, 11, "GroupBox2"),
             caption("StaticText7", 660, 241 + kBelowSeries, 101, "Atomic Volume:", 11,
                     "GroupBox2"),
             value("atomicvolume", 761, 242 + kBelowSeries, 111, 11, "GroupBox2"),
             caption("StaticText8", 660, 262 + kBelowSeries, 91, "Melting Point:", 11, "GroupBox2"),
             value("meltingpoint", 751, 263 + kBelowSeries, 111, 11, "GroupBox2"),
             caption("StaticText9", 660, 284 + kBelowSeries, 87, "Boiling Point:", 11, "GroupBox2"),
             value("boilingpoint", 747, 284 + kBelowSeries, 111, 11, "GroupBox2"),
             caption("StaticText10", 660, 305 + kBelowSeries, 98, "Heat of Fusion:", 11,
                     "GroupBox2"),
             value("heatoffusion", 758, 305 + kBelowSeries, 111, 11, "GroupBox2"),
             caption("StaticText11", 660, 327 + kBelowSeries, 86, "Ionic Charge:", 11, "GroupBox2"),
             value("oxystates", 746, 327 + kBelowSeries, 111, 11, "GroupBox2"),
             line("Line1", 625, -1, 567, QColor(0xb3, 0xb3, 0xb3)),
         })
        form.push_back(c);
    // The widgets exist from here on, so the lookups, tab order and handlers below have to come
    // after this call.
    kit::build(content(), form);

    auto* list = kit::find<kit::ListBox>(this, QStringLiteral("ListBox1"));
    kit::stripe(list);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    const char* const order[] = {"PushButton2", "molefield",  "moleresult",
                                 "ListBox1",    "gramfield2", "molefield2"};
    // setTabOrder links two widgets at a time, so the loop starts at 1 and pairs a name with the
    // one before it. Six names make five links, added front to back so that the chain stays
    // intact.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(kit::find<QWidget>(this, name(order[i - 1])),
                    kit::find<QWidget>(this, name(order[i])));

    for (const periodictable::Element& e : periodictable::elements()) {
        auto* area = kit::find<kit::Canvas>(this, name(e.hitArea));
        // The handlers keep this address for as long as the window lives, so elements() must refer
        // to data that stays in place, not to a table built per call.
        const periodictable::Element* element = &e;
        area->mouseMove = [this, element](QPoint) { hover(*element); };
        area->mouseDown = [this, element](QPoint) {
            press(*element);
            return false;
        };
    }
    kit::onAction(this, QStringLiteral("PushButton2"), [this] { clear(); });
    // The two input fields have handlers here, while the result fields moleresult and molefield2
    // have none, so writing a result does not set off another conversion.
    kit::onTextChange(this, QStringLiteral("molefield"), [this] { molesChanged(); });
    kit::onTextChange(this, QStringLiteral("gramfield2"), [this] { gramsChanged(); });

    // Close Window hides: the total, the list and the records wait for the next opening.
    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        setVisible(false);
        return false;
    });
}

void PeriodicTableWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// Text i goes to label i, so hoverTexts() has to return at least four strings in the order of
// kHoverLabels.
void PeriodicTableWindow::hover(const periodictable::Element& e) {
    const QStringList texts = e.hoverTexts();
    for (size_t i = 0; i < periodictable::kHoverLabels.size(); ++i)
        kit::setText(this, name(periodictable::kHoverLabels[i]), texts[int(i)]);
}

// Pressing the same element again is not filtered out: it adds the mass a second time and another
// list row, which is how a formula with two equal atoms is entered.
void PeriodicTableWindow::press(const periodictable::Element& e) {
    for (size_t i = 0; i < periodictable::kRecordLabels.size(); ++i)
        kit::setText(this, name(periodictable::kRecordLabels[i]), e.recordText(int(i)));
    // The mass has to go in before calc(), which reads accumulator_ and divides the grams by it;
    // on the first press after a clear the total would otherwise still be 0.
    accumulator_ += e.mass;
    kit::setText(this, QStringLiteral("acctotal"), periodictable::totalText(accumulator_));
    calc();
    kit::find<kit::ListBox>(this, QStringLiteral("ListBox1"))->addRow(e.rowText());
}

// Takes the same path as a mouse press, so the total, converters and list change too. An unknown
// name leaves the window untouched and gives false.
bool PeriodicTableWindow::runRecord(const QString& method) {
    const periodictable::Element* e = periodictable::byMethod(method);
    if (!e)
        return false;
    press(*e);
    return true;
}

// Recalculates both directions against the same total and leaves the two input fields alone. Grams
// get three decimals here but two in molesChanged(): for a total of 20 and 2 moles, a press shows
// 40.000 and typing the 2 shows 40.00.
void PeriodicTableWindow::calc() {
    const periodictable::Conversion c =
        periodictable::convert(accumulator_, kit::text(this, QStringLiteral("molefield")),
                               kit::text(this, QStringLiteral("gramfield2")));
    kit::setText(this, QStringLiteral("moleresult"), c.grams);
    kit::setText(this, QStringLiteral("molefield2"), c.moles);
}

// Resets the total, list, converters and hover strip; the record panel keeps the element pressed
// last.
void PeriodicTableWindow::clear() {
    accumulator_ = 0;
    kit::setText(this, QStringLiteral("acctotal"), QStringLiteral("n/a"));
    kit::find<kit::ListBox>(this, QStringLiteral("ListBox1"))->deleteAllRows();
    // The total is already 0, so without this flag a change handler started by setText would take
    // its no-total branch and replace the n/a just written with the prompt to click an element.
    clearing_ = true;
    kit::setText(this, QStringLiteral("molefield"), QStringLiteral("1"));
    kit::setText(this, QStringLiteral("moleresult"), QString());
    kit::setText(this, QStringLiteral("gramfield2"), QStringLiteral("100"));
    kit::setText(this, QStringLiteral("molefield2"), QString());
    clearing_ = false;
    for (const char* label : periodictable::kHoverLabels)
        kit::setText(this, name(label), QStringLiteral("--"));
}

void PeriodicTableWindow::molesChanged() {
    if (clearing_)
        return;
    if (auto grams = periodictable::gramsFor(accumulator_, kit::text(this, "molefield"))) {
        kit::setText(this, QStringLiteral("moleresult"), *grams);
        return;
    }
    // Reached while the total is 0: the old result is emptied, and the prompt stays in acctotal
    // until the next press or Clear writes over it.
    kit::setText(this, QStringLiteral("moleresult"), QString());
    kit::setText(this, QStringLiteral("acctotal"), periodictable::noTotalText());
}

// Mirror of molesChanged() for the other row, with gramfield2 as input and molefield2 as result.
// The moles row is left as it is, because the rows are independent questions about the same total.
void PeriodicTableWindow::gramsChanged() {
    if (clearing_)
        return;
    if (auto moles = periodictable::molesFor(accumulator_, kit::text(this, "gramfield2"))) {
        kit::setText(this, QStringLiteral("molefield2"), *moles);
        return;
    }
    kit::setText(this, QStringLiteral("molefield2"), QString());
    kit::setText(this, QStringLiteral("acctotal"), periodictable::noTotalText());
}

}  // namespace tools
