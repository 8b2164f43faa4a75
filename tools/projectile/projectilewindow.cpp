/*
 * Runs a form that turns seven typed launch values into result labels, a dot plot, two motion
 * tables and a pointer readout, leaving the arithmetic to the projectile namespace. The texts of
 * the form are the working store: launch() reads the inputs anew at each call, and hidden fields
 * carry numbers from one method to the next. A full run calls zerocalc, which puts the drag flight
 * time into xfield, and then maincalc, which reads it, fills the labels and prepares grid and
 * dots. The table fillers come after these, because they use the flight times the run left behind.
 * Painting happens later, from the stored dots and the cellsize text. The launch history takes a
 * copy of the inputs through inputfields, and its cursor moves with Fire! and the two step
 * buttons.
 */
#include "tools/projectile/projectilewindow.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <array>
#include <cmath>
#include <iterator>
#include <tuple>

#include "app/commands.h"
#include "kit/canvas.h"
#include "kit/defaultbutton.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "kit/textfit.h"

// The constructor passes the same name to kit::Window, so the two strings have to change together.
KIT_REGISTER_WINDOW("trajectory", tools::ProjectileWindow)

namespace tools {

namespace {

// Striped rows a little taller than the font: at twice the scale the hooks of g
// and y reach below its height.
class RoomyRows : public kit::StripedRows {
  public:
    using kit::StripedRows::StripedRows;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = kit::StripedRows::sizeHint(option, index);
        // The taller of the two heights wins. With a font 14 pixels high and a base hint of 15 the
        // row becomes 16; a base hint of 20 stays 20.
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 2));
        return size;
    }
};

// Captions such as "m/s²" and "º" hold characters that take two bytes in UTF-8. Decoding them as
// Latin-1 would show two characters for each, so the tables below pass their texts through here.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Marks drag values on the comparison tab, and the readout while it follows the drag curve. The
// drag dots and the drag tables use the slightly darker ink below.
const QColor kBlue(0, 0, 0xff);
const QColor kDragInk(0, 0, 220);
// The numbers are the indexes in the stacked PagePanel1, the same ones that graph(), idealTable()
// and dragTable() pass to setCurrentIndex: 0 graph, 1 ideal table, 2 drag table.
const QString kPage0 = kit::page(QStringLiteral("PagePanel1"), 0);
const QString kPage1 = kit::page(QStringLiteral("PagePanel1"), 1);
const QString kPage2 = kit::page(QStringLiteral("PagePanel1"), 2);
// These indexes follow the order of the captions "Ideal\nDrag\nCom" given to TabPanel1. Reordering
// the captions without these would put the labels on the wrong tabs.
const QString kIdealTab = kit::page(QStringLiteral("TabPanel1"), 0);
const QString kDragTab = kit::page(QStringLiteral("TabPanel1"), 1);
const QString kComTab = kit::page(QStringLiteral("TabPanel1"), 2);

// The input group: field, place, initial text, background, help tag, symbol label,
// its caption and top, unit label, its caption, top and size.
struct Input {
    const char* field;
    int x, y, w;
    const char* text;
    QColor back;
    const char* help;
    const char* symbolName;
    const char* symbol;
    int symbolTop;
    // Null for a row without a unit. buildForm then adds no unit label and does not read the
    // members after this one.
    const char* unitName;
    const char* unit;
    int unitTop, unitW, unitH, unitSize;
};

// The field names are keys: launch(), the focus order and the press filter look the fields up by
// them. The texts count as input from the start, so a run before anything is typed into those
// fields already has 9.8 for gravity and .05 for k.
const Input kInputs[] = {
    {"initialvelocity", 69, 58, 80, "", Qt::white, "The initial velocity of the Projectile",
     "StaticText1", "Vi:", 59, "StaticText2", "m/s", 58, 28, 21, 11},
    {"theta", 69, 95, 80, "\r", Qt::white, "Angle that the Projectile is launched", "StaticText3",
     "A:", 95, "StaticText4", "º", 96, 28, 21, 14},
    {"gravity", 69, 133, 80, "9.8", QColor(0xcc, 0xcc, 0xcc), "Gravity", "StaticText9", "Ay:", 133,
     "StaticText10", "m/s²", 133, 37, 20, 11},
    {"verticaldistance", 70, 171, 80, "0", Qt::white,
     "Vertical Height Projectile is launched from - Optional", "StaticText5", "H:", 171,
     "StaticText6", "m", 171, 28, 21, 11},
    {"landing", 70, 209, 80, "0", Qt::white, "Final vertical height of Projectile - Optional",
     "StaticText7", "L:", 209, "StaticText8", "m", 209, 28, 21, 11},
    {"mass", 69, 247, 80, "0", Qt::white, "Mass of Projectile - Optional", "StaticText15",
     "M:", 247, "StaticText16", "Kg.", 247, 28, 21, 11},
    {"kconstant", 70, 286, 78, ".05", Qt::white, "Linear Drag Coefficient", "StaticText17",
     "k:", 286, nullptr, nullptr, 0, 0, 0, 0},
};

// A label of the result tabs: name, text, place, bold, italic, blue.
struct TabLabel {
    const char* name;
    const char* text;
    int x, y, w, h;
    // The flags come last and default to false, so an entry gives them only as far as the last one
    // it sets. A blue entry has to spell out the two false values before it.
    bool bold = false;
    bool italic = false;
    bool blue = false;
};

// The bold entries are headings and keep their text. The others start with a bare caption that
// maincalc replaces with caption, value and unit. StaticText22 is one of these: in spite of its
// plain name it receives the final energy.
const TabLabel kIdealLabels[] = {
    {"StaticText20", "Velocity:", 575, 44, 80, 20, true},
    {"initialvelocityd", "Vi: ", 586, 58, 120, 20},
    {"vhorizontalcomponentd", "Vx: ", 605, 71, 120, 20},
    {"vverticalcomponentd", "Vy: ", 605, 85, 120, 20},
    {"finalvelocityd", "Vf: ", 586, 99, 120, 20},
    {"StaticText24", "Gravity: ", 575, 112, 132, 20, true},
    {"gravityd", "Ay: ", 586, 127, 120, 18},
    {"StaticText43", "Launch Angle:", 575, 141, 132, 20, true},
    {"thetad", "A = ", 586, 156, 120, 20},
    {"StaticText37", "Time:", 575, 170, 132, 20, true},
    {"timed", "T: ", 586, 185, 120, 20},
    {"heighttimed", "Hmt: ", 586, 200, 120, 20},
    {"StaticText40", "Distance:", 575, 216, 132, 20, true},
    {"distanced", "X: ", 586, 233, 120, 20},
    {"heightmaximumdistanced", "Hm: ", 586, 248, 120, 20},
    {"StaticText21", "Energy:", 575, 263, 132, 20, true},
    {"StaticText22", "Fke: ", 586, 279, 120, 20},
};

// Each entry stands at the same x and y as its partner in kIdealLabels, so a value keeps its place
// when the user changes tabs. maincalc writes these while the drag box is checked; otherwise they
// keep the values of the last run that had it on.
const TabLabel kDragLabels[] = {
    {"StaticText35", "Velocity:", 575, 44, 80, 20, true},
    {"draginitialvelocity", "Vi: ", 586, 58, 120, 20},
    {"dragvxvelocity", "Vx: ", 605, 71, 120, 20},
    {"dragvyvelocity", "Vy: ", 605, 85, 120, 20},
    {"dragfinalvelocity", "Vf:", 586, 99, 100, 20},
    {"StaticText64", "Gravity: ", 575, 112, 132, 20, true},
    {"dgravity", "Ay: ", 586, 127, 120, 18},
    {"StaticText60", "Launch Angle:", 575, 141, 132, 20, true},
    {"dangle", "A = ", 586, 156, 120, 20},
    {"StaticText54", "Time:", 575, 170, 132, 20, true},
    {"timedrag", "T: ", 586, 185, 120, 20},
    {"dragheighttime", "Hmt:", 586, 200, 120, 20},
    {"StaticText57", "Distance:", 575, 216, 132, 20, true},
    {"draggingdistance", "X: ", 586, 233, 120, 20},
    {"dragheightmax", "Hm:", 586, 248, 78, 20},
    {"StaticText48", "Energy:", 575, 263, 141, 20, true},
    {"dragfke", "Fke: ", 586, 279, 120, 20},
};

// Each quantity takes three lines: the ideal value in black, the drag value in blue, and their
// difference. The difference line is split into separate labels because a label has one colour
// here: "T - " in black, "T =" in blue, then the value. A change of place on such a line has to
// keep the pieces from overlapping.
const TabLabel kComLabels[] = {
    {"StaticText23", "Time: ", 580, 44, 80, 20, true},
    {"basictime", "T:", 590, 58, 130, 20},
    {"dragtime", "T:", 590, 73, 136, 20, false, false, true},
    {"StaticText38", "T - ", 590, 88, 30, 19},
    {"StaticText41", "T =", 612, 88, 28, 19, false, false, true},
    {"minustime", "", 641, 86, 81, 19, false, true},
    {"compareheightmaxtime", "Hmt:", 590, 102, 121, 16},
    {"compareheightmaxtimedrag", "Hmt:", 590, 117, 130, 16, false, false, true},
    {"chmt", "Hmt -", 590, 132, 38, 18},
    {"chmtd", "Hmt =", 626, 134, 40, 15, false, false, true},
    {"heighttimedifference", "", 665, 133, 62, 19},
    {"StaticText39", "Distance:", 580, 148, 132, 20, true},
    {"basicdistance", "D:", 590, 163, 130, 20},
    {"dragdistance", "D:", 590, 177, 136, 20, false, false, true},
    {"StaticText42", "D -", 590, 192, 30, 19},
    {"StaticText44", "D =", 611, 193, 28, 20, false, false, true},
    {"minusdistance", "", 637, 193, 81, 19, false, true},
    {"cheightmax", "Hm:", 590, 206, 130, 20},
    {"cdheightmax", "Hm:", 590, 221, 130, 20, false, false, true},
    {"StaticText49", "Hm -", 590, 236, 30, 17},
    {"StaticText50", "Hm =", 621, 237, 35, 17, false, false, true},
    {"cheightdifference", "", 655, 240, 76, 19, false, true},
    {"StaticText51", "Final Velocity:", 580, 253, 132, 20, true},
    {"cfinalvelocity", "Vf:", 590, 267, 136, 20},
    {"cdfinalvelocity", "Vf:", 590, 282, 130, 20, false, false, true},
    {"StaticText55", "Vf -", 590, 297, 30, 17},
    {"StaticText56", "Vf =", 614, 297, 30, 17, false, false, true},
    {"vfdifference", "", 642, 297, 81, 19, false, true},
};

// Takes a half-open range, begin included and end not, so that one function serves three arrays of
// different lengths. The tab must have been built before, since the labels are placed on it.
void buildLabels(QWidget* root, const QString& tab, const TabLabel* begin, const TabLabel* end) {
    std::vector<kit::Ctl> table;
    for (const TabLabel* l = begin; l != end; ++l) {
        // Positions are written in the coordinates of the whole form, not of the tab. The top
        // alignment below matters to putResult: a trailing carriage return in a text then leaves
        // the value where it is.
        kit::Ctl c = kit::label(u(l->name), l->x, l->y, l->w, l->h, u(l->text))
                         .size(11)
                         .boldFont(l->bold)
                         .italicFont(l->italic)
                         .color(l->blue ? kBlue : QColor(Qt::black))
                         .aligned(Qt::AlignLeft | Qt::AlignTop)
                         .in(tab);
        table.push_back(c);
    }
    kit::build(root, table);
}

// Gives the pressed control the keyboard focus and lets the press go on.
class FocusOnPress : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Works for any widget it is installed on. The focus moves before the control sees the press,
    // so a field that loses the focus does so before the click takes effect.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress)
            if (auto* w = qobject_cast<QWidget*>(watched))
                w->setFocus(Qt::MouseFocusReason);
        // False hands the event on to the control. Returning true would swallow the press, and
        // PushButton12, which has this filter too, would no longer react to the mouse.
        return false;
    }
};

// The three captions and the three values of the readout bar, greyed or enabled together by
// setReadoutEnabled.
const char* const kReadoutLabels[] = {"StaticText46", "StaticText47", "StaticText52",
                                      "StaticText13", "StaticText12", "StaticText14"};

}  // namespace

// buildForm has to come before bindHandlers, which looks the controls up by name to attach
// handlers and event filters to them.
ProjectileWindow::ProjectileWindow() : kit::Window(QStringLiteral("trajectory")) {
    setWindowTitle(QStringLiteral("Ballistra"));
    setFormSize(771, 411, true);
    // The smallest the window goes; nothing moves when it is smaller than its form,
    // which then scrolls.
    const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    // The minimum size covers the menu bar as well as the form, so its height is added: a bar of
    // 24 pixels gives 743 × 424. Without a menu widget nothing is added.
    setMinimumSize(743, 400 + bar);
    buildForm();
    bindHandlers();
}

// Builds containers before their contents: the page panel and its tabs must exist before anything
// is placed on them with in(). Everything is found again by name afterwards, so a renamed control
// must be renamed in the later lookups, the focus lists and the handlers too.
void ProjectileWindow::buildForm() {
    QWidget* root = content();
    const int right = Qt::AlignRight | Qt::AlignVCenter;

    // Input group.
    kit::build(root, {kit::group("GroupBox1", 26, 22, 175, 297),
                      kit::label("StaticText19", 37, 30, 155, 18, "Input Conditions")
                          .size(11)
                          .boldFont()
                          .aligned(Qt::AlignHCenter | Qt::AlignVCenter)});
    for (const Input& in : kInputs) {
        std::vector<kit::Ctl> row{
            kit::field(u(in.field), in.x, in.y, in.w, 22, u(in.text))
                .size(11)
                .background(in.back)
                .color(Qt::black)
                .tip(u(in.help)),
            kit::label(u(in.symbolName), 35, in.symbolTop, 20, 20, u(in.symbol))
                .size(11)
                .aligned(right),
        };
        // The drag coefficient's row is the one without a unit in kInputs; passing its null name
        // on would ask for a label that has none.
        if (in.unitName)
            row.push_back(
                kit::label(u(in.unitName), 159, in.unitTop, in.unitW, in.unitH, u(in.unit))
                    .size(in.unitSize));
        kit::build(root, row);
    }
    // StrongFocus accepts the focus both by Tab and by click, so each input can take its place in
    // the focus order set further down.
    for (const Input& in : kInputs)
        kit::find<QWidget>(this, u(in.field))->setFocusPolicy(Qt::StrongFocus);

    // Page panel, result tabs and plot canvases.
    kit::build(root, {
                         kit::pages("PagePanel1", 219, 9, 551, 323, 6),
                         kit::ctl(kit::Kind::Tabs, QStringLiteral("TabPanel1"), 563, 16, 172, 303,
                                  QStringLiteral("Ideal\nDrag\nCom"))
                             .size(12)
                             .in(kPage0),
                     });
    buildLabels(root, kIdealTab, std::begin(kIdealLabels), std::end(kIdealLabels));
    buildLabels(root, kDragTab, std::begin(kDragLabels), std::end(kDragLabels));
    buildLabels(root, kComTab, std::begin(kComLabels), std::end(kComLabels));
    const QString gridTip = QStringLiteral("This is the length accross each block");
    // A grid label stands on each of two tabs at the same place. gridcalc writes StaticText11 and
    // copies its text to StaticText18, so both tabs show the same size. Canvas1 is listed after
    // Canvas4 and lies over it.
    kit::build(root, {
                         kit::label("StaticText11", 577, 298, 120, 16, "Gridsize:")
                             .size(11)
                             .boldFont()
                             .tip(gridTip)
                             .in(kIdealTab),
                         kit::label("StaticText18", 577, 298, 120, 16, "Gridsize:")
                             .size(11)
                             .boldFont()
                             .tip(gridTip)
                             .in(kDragTab),
                         kit::canvas("Canvas4", 230, 21, 300, 300).in(kPage0),
                         kit::canvas("Canvas1", 230, 21, 302, 300).in(kPage0),
                     });
    // The tab captions are small; the form gives them size 12.
    kit::find<QTabWidget>(this, "TabPanel1")->tabBar()->setFont(kit::formFont(12));
    kit::find<QLabel>(this, "heighttimedifference")->setFont(kit::formFont(11));

    // Motion-table pages.
    for (int p = 1; p <= 2; ++p) {
        // The two table pages share one layout and differ in names, ink and a few pixels. Each has
        // a large table, a strip for a single time below it, and a row-count field. Page 2 holds
        // the drag motion, whose row count starts at 100.
        const bool dragPage = p == 2;
        const QString page = dragPage ? kPage2 : kPage1;
        const QColor ink = dragPage ? kDragInk : QColor(Qt::black);
        kit::build(
            root,
            {
                kit::listbox(dragPage ? "ListBox3" : "ListBox1", 226, 20, 512, 238, 8)
                    .size(10)
                    .color(ink)
                    .in(page),
                kit::label(dragPage ? "StaticText45" : "StaticText36", 231, 271, 25, 20, "t =")
                    .size(12)
                    .in(page),
                kit::field(dragPage ? "dragtimeenter" : "listboxtime", 256, 271, 54, 22)
                    .size(12)
                    .in(page),
                kit::button(dragPage ? "PushButton12" : "PushButton10", 317, 271, 69, 20, "Enter")
                    .size(12)
                    .in(page),
                kit::button(dragPage ? "PushButton3" : "PushButton1", 440, 271, 110, 20,
                            "Update Table")
                    .size(12)
                    .in(page),
                dragPage ? kit::field("incrementsize2", 608, 270, 54, 20, "100").size(12).in(page)
                         : kit::field("iincrementsize", 610, 269, 54, 22).size(12).in(page),
                kit::button(dragPage ? "PushButton13" : "PushButton11", dragPage ? 674 : 676, 270,
                            61, 20, "Rows")
                    .size(12)
                    .in(page),
                kit::listbox(dragPage ? "ListBox4" : "ListBox2", 226, 302, dragPage ? 512 : 511, 18,
                             8)
                    .size(10)
                    .color(ink)
                    .in(page),
            });
    }
    for (const char* name : {"ListBox1", "ListBox3"}) {
        auto* list = kit::find<kit::ListBox>(this, name);
        // setItemDelegate takes no ownership, so the list is passed as parent and deletes the
        // delegate with itself. Each list gets its own delegate.
        list->setItemDelegate(new RoomyRows(list));
        list->setAlternatingRowColors(false);
    }
    // The strip is 18 pixels high and shows one row. A vertical bar in it would take width from
    // the columns and put them out of line with the table above.
    for (const char* name : {"ListBox2", "ListBox4"})
        kit::find<kit::ListBox>(this, name)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each column takes what its heading and its units need, and the columns share
    // the rest equally; the user can still resize them. The table keeps room for
    // its scroll bar, which appears once the rows fill it, and the strip under it
    // gets the same columns.
    for (const auto& [table, strip, heads] :
         {std::tuple{"ListBox1", "ListBox2", projectile::idealHeadings()},
          std::tuple{"ListBox3", "ListBox4", projectile::dragHeadings()}}) {
        // The widths are worked out from the table alone and then given to both lists. Measuring
        // the strip separately could give other numbers, because its scroll bar is switched off.
        auto* list = kit::find<kit::ListBox>(this, table);
        const QHeaderView* header = list->header();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QStringList units = projectile::unitsRow();
        // Eight entries, one for each text that idealRow and dragRow deliver. The division by 8
        // below has to follow if the number of columns changes.
        std::array<int, 8> need{};
        int total = 0;
        for (size_t c = 0; c < need.size(); ++c) {
            const int i = static_cast<int>(c);
            // The wider of heading and units decides: a heading of 40 pixels with a margin of 4
            // needs 48, so a units cell of 52 wins. value() gives an empty text for an index past
            // the end, so a short list costs a narrow column and no failure.
            need[c] = std::max(header->fontMetrics().horizontalAdvance(heads.value(i)) + 2 * margin,
                               kit::cellWidth(list, units.value(i)));
            total += need[c];
        }
        // The scroll bar's width is set aside even while the bar is hidden, so the last column is
        // not covered when it appears. A list 512 wide with a frame of 1 and a bar of 14 leaves
        // 496.
        const int room = list->width() - 2 * list->frameWidth() -
                         list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        // With 496 pixels of room and 400 needed, each column gains 96 / 8 = 12. The division
        // drops the remainder, so up to 7 pixels stay free at the right. If the columns need more
        // than there is, the share is 0 rather than negative and each keeps its needed width.
        const int share = std::max(0, room - total) / 8;
        for (const char* name : {table, strip}) {
            auto* l = kit::find<kit::ListBox>(this, name);
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            l->header()->setMinimumSectionSize(16);
            for (size_t c = 0; c < need.size(); ++c)
                l->header()->resizeSection(static_cast<int>(c), need[c] + share);
        }
    }

    // Readout bar, over the picture, outside the page panel.
    const QString xTip = QStringLiteral(
        "This is the horizontal position of the projectile at the point where the mouse is / "
        "Velocity of free falling object");
    const QString yTip = QStringLiteral(
        "This is the vertical position of the projectile at the point where the mouse is");
    const QString tTip =
        QStringLiteral("This is the time of the projectile at the point where the mouse is");
    // The numbers of the value labels do not follow their places: StaticText13 shows x,
    // StaticText12 shows y and StaticText14 shows t. setReadout depends on this assignment. The
    // labels come after Canvas2 because they lie on its picture.
    kit::build(root,
               {
                   kit::canvas("Canvas2", 316, 337, 222, 25).pic("projectilebar"),
                   kit::label("StaticText46", 328, 340, 13, 14, "X:").size(10).boldFont().tip(xTip),
                   kit::label("StaticText13", 342, 340, 51, 14, "0.00 m").size(10).tip(xTip),
                   kit::label("StaticText47", 397, 340, 13, 14, "Y:").size(10).boldFont().tip(yTip),
                   kit::label("StaticText12", 411, 340, 58, 14, "0.00 m").size(10).tip(yTip),
                   kit::label("StaticText52", 464, 340, 13, 14, "T:").size(10).boldFont().tip(tTip),
                   kit::label("StaticText14", 478, 340, 53, 15, "0.00 s").size(10).tip(tTip),
               });
    for (const char* name : {"StaticText13", "StaticText12", "StaticText14"})
        kit::find<QLabel>(this, name)->setWordWrap(true);
    // A click on a picture leaves the keyboard focus where it was, so the user can go on typing in
    // a field after touching the plot.
    for (const char* name : {"Canvas1", "Canvas2", "Canvas4"})
        kit::find<QWidget>(this, name)->setFocusPolicy(Qt::NoFocus);

    // Commands and motion check boxes.
    kit::build(
        root,
        {
            kit::check("dragless", 29, 337, 161, 20, "Ideal Projectile Motion").size(12).checked(),
            kit::check("Dragcheckbox", 29, 362, 161, 20, "Drag Projectile Motion").size(12),
            kit::button("PushButton14", 233, 336, 74, 17, "Show Drag").size(10),
            kit::button("PushButton8", 298, 370, 35, 20, "<").size(12).boldFont(),
            kit::button("PushButton2", 340, 370, 100, 20, "Fire!").size(12),
            kit::button("PushButton9", 449, 370, 35, 20, ">").size(12).boldFont(),
            kit::button("PushButton4", 566, 336, 80, 18, "Ideal Table").size(10),
            kit::button("PushButton5", 566, 365, 80, 18, "Drag Table").size(10),
            kit::button("PushButton6", 655, 336, 80, 18, "Graph").size(10),
            kit::button("PushButton7", 655, 365, 80, 18, "Help").size(10),
            // Storage fields, below the window and never shown.
            kit::field("cellsize", 10, 430, 40, 22, "20").hidden(),
            kit::field("EditField2", 60, 430, 40, 22).hidden(),
            kit::field("xfield", 110, 430, 40, 22, "0.01").hidden(),
        });
    auto* fire = kit::find<QPushButton>(this, "PushButton2");
    fire->setDefault(true);

    // Focus order: the inputs, then the commands.
    const char* order[] = {"initialvelocity", "theta",       "gravity",     "verticaldistance",
                           "landing",         "mass",        "kconstant",   "PushButton2",
                           "Dragcheckbox",    "dragless",    "PushButton4", "PushButton5",
                           "PushButton6",     "PushButton7", "PushButton8", "PushButton9",
                           "PushButton14"};
    // Each call links one control to its successor, so the chain holds only if the pairs are set
    // in list order. Starting at 1 gives the first pair the entries 0 and 1.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(kit::find<QWidget>(this, u(order[i - 1])),
                    kit::find<QWidget>(this, u(order[i])));
    // The prefix stands for the page: "1" for the ideal table, "3" for the drag table. Controls on
    // a page that is not showing are passed over by Tab, so the two chains do not get in each
    // other's way.
    for (const char* prefix : {"1", "3"}) {
        const bool drag = QLatin1String(prefix) == QLatin1String("3");
        const char* pageOrder[] = {drag ? "ListBox3" : "ListBox1",
                                   drag ? "dragtimeenter" : "listboxtime",
                                   drag ? "ListBox4" : "ListBox2",
                                   drag ? "PushButton3" : "PushButton1",
                                   drag ? "PushButton12" : "PushButton10",
                                   drag ? "PushButton13" : "PushButton11",
                                   drag ? "incrementsize2" : "iincrementsize"};
        for (size_t i = 1; i < std::size(pageOrder); ++i)
            setTabOrder(kit::find<QWidget>(this, u(pageOrder[i - 1])),
                        kit::find<QWidget>(this, u(pageOrder[i])));
    }

    auto* canvas4 = kit::find<kit::Canvas>(this, "Canvas4");
    auto* canvas1 = kit::find<kit::Canvas>(this, "Canvas1");
    // The grid is painted first because its background fill would cover dots drawn before it. The
    // functions run whenever the canvas repaints, and take what they draw from the stored dots and
    // the cellsize text, not from a new calculation.
    canvas4->paint = [this](QPainter& p) {
        drawgrid(p);
        paintDots(p, false);
    };
    // Canvas1 lies over Canvas4 and covers it: it shows both rows of dots.
    canvas1->paint = [this](QPainter& p) {
        drawgrid(p);
        paintDots(p, true);
    };
    // Canvas1 lies on top, so it is the one that gets the mouse. The column alone matters: the
    // readout finds the point of the curve at that x, whatever the height of the pointer.
    canvas1->mouseMove = [this](QPoint pos) { pointerMoved(pos.x()); };
}

// Each handler starts from the texts on the form, so the handlers pass no launch data to one
// another. They capture this and belong to controls inside the window.
void ProjectileWindow::bindHandlers() {
    kit::onAction(this, "PushButton2", [this] { fire(); });
    kit::onAction(this, "PushButton8", [this] { stepHistory(false); });
    kit::onAction(this, "PushButton9", [this] { stepHistory(true); });
    kit::onAction(this, "PushButton14", [this] { showDragOrIdeal(); });
    kit::onAction(this, "dragless", [this] { motionOptionChanged(); });
    kit::onAction(this, "Dragcheckbox", [this] { motionOptionChanged(); });
    kit::onAction(this, "PushButton4", [this] { idealTable(); });
    kit::onAction(this, "PushButton5", [this] { dragTable(); });
    kit::onAction(this, "PushButton6", [this] { graph(); });
    kit::onAction(this, "PushButton7", [] { app::showWindow(QStringLiteral("balhelp")); });

    // Ideal table page.
    kit::onAction(this, "PushButton1", [this] {
        // maincalc must come first, as listboxmethod takes the flight time from maintime_. The
        // rows are deleted here because listboxmethod appends to what the list holds;
        // listboxmethod2 clears its list itself.
        maincalc();
        kit::find<kit::ListBox>(this, "ListBox1")->deleteAllRows();
        listboxmethod();
    });
    kit::onAction(this, "PushButton10", [this] {
        auto* strip = kit::find<kit::ListBox>(this, "ListBox2");
        // Clearing first keeps the strip at one row. The typed time goes straight to idealRow and
        // is not compared with the flight time, so a time after the landing is computed as well.
        strip->deleteAllRows();
        const double t = kit::val(kit::text(this, "listboxtime"));
        strip->addRow(projectile::idealRow(launch(), t, true));
    });
    // Refills the table with the flight time of the last run. "Update Table" is the button that
    // calculates it anew.
    kit::onAction(this, "PushButton11",
                  [this] { rowsCommand("iincrementsize", "ListBox1", false); });

    // Drag table page.
    kit::onAction(this, "PushButton3", [this] {
        // zerocalc has to come before maincalc and listboxmethod2, because both read the drag
        // flight time it leaves in xfield. In the other order they would work with the time of the
        // run before.
        zerocalc();
        maincalc();
        inputfields();
        listboxmethod2();
    });
    kit::onAction(this, "PushButton12", [this] {
        auto* strip = kit::find<kit::ListBox>(this, "ListBox4");
        strip->deleteAllRows();
        const double t = kit::val(kit::text(this, "dragtimeenter"));
        strip->addRow(projectile::dragRow(launch(), t, true));
    });
    kit::onAction(this, "PushButton13",
                  [this] { rowsCommand("incrementsize2", "ListBox3", true); });

    // A press gives the control the focus, then goes on as usual.
    for (const char* name : {"theta", "gravity", "verticaldistance", "landing", "mass", "kconstant",
                             "listboxtime", "incrementsize2", "PushButton12"})
        kit::find<QWidget>(this, u(name))->installEventFilter(new FocusOnPress(this));

    // Return and Enter press "Fire!" while it is enabled, unless the focused control uses the key.
    kit::setDefaultButton(this, QStringLiteral("PushButton2"));

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

// Puts the state back to its start: the first launch goes into slot 1 of the history, the readout
// follows the ideal curve in black (0), and the gravity check is on (1).
void ProjectileWindow::open() {
    history_.N = 1;
    blueblack_ = 0;
    killdistance_ = 1;
}

void ProjectileWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// ---- reading the inputs --------------------------------------------------------

projectile::Launch ProjectileWindow::launch() const {
    // Nothing is cached between calls, so two calls with an edit between them give different
    // launches. A method that needs one consistent set calls this once and keeps the result, as
    // maincalc does.
    auto num = [this](const char* f) { return kit::val(kit::text(this, u(f))); };
    projectile::Launch l;
    l.v = num("initialvelocity");
    l.theta = num("theta");
    l.h = num("verticaldistance");
    l.g = num("gravity");
    l.L = num("landing");
    l.m = num("mass");
    l.k = num("kconstant");
    return l;
}

bool ProjectileWindow::checked(const char* box) const {
    return kit::find<QCheckBox>(this, u(box))->isChecked();
}

// ---- methods -------------------------------------------------------------------

void ProjectileWindow::inputfields() {
    // Writes into the current slot and leaves the cursor on it; fire() moves it on. From N = 1,
    // opening a table and going back to the graph both write slot 1, and Fire! writes it again
    // before N becomes 2.
    history_.store(launch());
}

// Leaves its result as text in xfield, which serves as the parameter of maincalc and
// listboxmethod2. It must run before them whenever an input has changed.
void ProjectileWindow::zerocalc() {
    // With the box off the search is skipped and xfield keeps its last value, "0.01" at the start.
    // maincalc still reads that value, but shows drag results only where the box is on.
    if (!checked("Dragcheckbox"))
        return;
    x_ = 0;
    // The text of k goes along with its value because the search is skipped for the exact text
    // "0". A text such as "0.0" has the same value but is searched.
    x_ = projectile::dragFlightTime(launch(), kit::text(this, "kconstant"));
    kit::setText(this, "xfield", kit::str(x_));
}

// Takes the plot extent from EditField2 and leaves the cell count in cellsize, where drawgrid
// picks it up at the next repaint. maincalc must have written the extent before.
void ProjectileWindow::gridcalc() {
    const double c = kit::val(kit::text(this, "EditField2"));
    if (const auto grid = projectile::gridFor(c)) {
        kit::setText(this, "cellsize", kit::str(grid->cells));
        kit::setText(this, "StaticText11", grid->label);
    }
    // Copied outside the condition, so both tabs agree even when the extent gave no new grid and
    // the old label stays.
    kit::setText(this, "StaticText18", kit::text(this, "StaticText11"));
}

void ProjectileWindow::maincalc() {
    using namespace projectile;
    // 1. Inputs.
    const double Td = kit::val(kit::text(this, "xfield"));
    // One reading serves the whole run, so all results belong to the same launch. A text that a
    // later step writes into an input counts from the next reading on.
    const Launch in = launch();
    const double v = in.v, th = in.theta, g = in.g, m = in.m;

    // 2. Ideal quantities, and the drag time of the top.
    const Ideal q = ideal(in);
    // Kept beyond this run: listboxmethod spreads its rows over this time and pointerMoved passes
    // it to the readout.
    maintime_ = q.T;
    // Needed even with the drag box off, because step 7 calls drag() on every run.
    const double tHd = dragTopTime(in);

    // 3. Plot: extent, grid, dots of the selected motions while the graph shows.
    if (q.H < q.R)
        kit::setText(this, "EditField2", kit::str(q.R));
    else if (q.R < q.H)
        kit::setText(this, "EditField2", kit::str(q.H));
    // Has to follow the lines above, which write the extent it reads. With R = 40 and H = 10 the
    // extent is 40. If R equals H, or either is undefined, neither branch applies and the grid of
    // the last extent stays.
    gridcalc();
    // Cleared before the conditions below, so a motion that is switched off, or a flight without a
    // shape, leaves no dots of the run before on the canvas.
    idealDots_.clear();
    dragDots_.clear();
    const Shape s = shape(q.R, q.H);
    // The page index at this moment decides whether dots are made. That is why graph() switches to
    // page 0 before it calls this method: called earlier, the plot would come back empty.
    const bool onGraph = kit::find<QStackedWidget>(this, "PagePanel1")->currentIndex() == 0;
    if (s != Shape::None && onGraph) {
        if (checked("dragless"))
            idealDots_ = projectile::idealDots(in, q, s);
        if (checked("Dragcheckbox"))
            dragDots_ = projectile::dragDots(in, q, Td, s);
    }
    // Outside the condition above, since the cleared lists and the new grid have to reach the
    // screen even when no dots were made.
    repaintCanvases();

    // 4. Gravity check, except while the history replays a launch.
    if (killdistance_ == 1 && g <= 0) {
        app::makeVisible(QStringLiteral("projectileerror"));
        // The window is asked for without assuming that it exists; if the lookup gives nothing,
        // its text is left alone.
        if (kit::Window* error = kit::existing(QStringLiteral("projectileerror")))
            kit::setText(error, "StaticText1",
                         QStringLiteral("Gravity can't be zero nor can it be negative!"));
        kit::setText(this, "gravity", QStringLiteral("9.8"));
    }

    const QString ms = QStringLiteral(" m/s");
    const QString mss = u(" m/s²");
    const QString deg = u(" º");
    const QString sec = QStringLiteral(" s");
    const QString met = QStringLiteral(" m");
    const QString joule = QStringLiteral(" J");
    auto put = [this](const char* label, const QString& text) { putResult(u(label), text); };
    // Both boxes are read once here, so steps 5 to 7 agree on which motions are selected.
    const bool dragOn = checked("Dragcheckbox");
    const bool idealOn = checked("dragless");

    // 5. Tab "Drag".
    if (dragOn) {
        const Drag d = drag(in, Td, q.vx, tHd);
        put("draginitialvelocity", labelText("Vi: ", v, "0.00", ms, true));
        // kDegLabel and not kDeg: the component labels keep their own factor, and exchanging it
        // could change the last digit shown. For v = 10 and 60 degrees this line gives 10 · 0.5,
        // "Vxi: 5.00 m/s", and the next one "Vyi: 8.66 m/s".
        put("dragvxvelocity", labelText("Vxi: ", v * std::cos(th * kDegLabel), "0.00", ms, true));
        put("dragvyvelocity", labelText("Vyi: ", v * std::sin(th * kDegLabel), "0.00", ms, true));
        put("dgravity", labelText("Ay: ", g, "0.00", mss, true));
        put("dangle", labelText("A: ", th, "0.00", deg, true));
        put("timedrag", labelText("T: ", Td, "0.000", sec, true));
        put("draggingdistance", labelText("X: ", d.Xd, "0.00", met, true));
        put("dragfinalvelocity", labelText("Vf: ", d.Vfd, "0.00", ms, true));
        put("dragheighttime", labelText("Hmt: ", tHd, "0.0##", sec, false));
        put("dragfke", labelText("Fke: ", d.Fked, "0.00", joule, true));
        put("dragheightmax", labelText("Hm: ", d.Hd, "0.0##", met, false));
    }

    // 6. Tab "Ideal".
    if (idealOn) {
        // The speed comes first because the energy is derived from it.
        const double Vf = idealFinalSpeed(in, q);
        const double Fke = idealFinalEnergy(in, Vf);
        put("initialvelocityd", labelText("Vi: ", v, "0.00", ms, true));
        put("vhorizontalcomponentd",
            labelText("Vxi: ", v * std::cos(th * kDegLabel), "0.00", ms, true));
        put("vverticalcomponentd",
            labelText("Vyi: ", v * std::sin(th * kDegLabel), "0.00", ms, true));
        put("finalvelocityd", labelText("Vf: ", Vf, "0.00", ms, true));
        put("gravityd", labelText("Ay: ", g, "0.00", mss, true));
        put("thetad", labelText("A: ", th, "0.00", deg, true));
        put("timed", labelText("T: ", q.T, "0.000", sec, true));
        put("heighttimed", labelText("Hmt: ", q.Hmt, "0.00", sec, true));
        put("distanced", labelText("X: ", q.R, "0.00", met, true));
        put("heightmaximumdistanced", labelText("Hm: ", q.H, "0.00", met, true));
        put("StaticText22", labelText("Fke: ", Fke, "0.00", joule, false));
    }

    // 7. Tab "Com", on every run.
    const double Xd = dragRange(in, Td);
    // Calculated again outside the blocks above, since either of them may have been skipped and
    // this tab is written on every run.
    const double Vf = idealFinalSpeed(in, q);
    const double Vfd = dragFinalSpeed(in, Td, q.vx);
    const bool both = idealOn && dragOn;
    // A motion that is switched off shows its bare caption, and a difference is empty unless both
    // are on. No number of an earlier run can stay on this tab, unlike on the two others, which
    // keep their texts.
    put("basictime", idealOn ? labelText("T: ", q.T, "0.000", sec, true) : QStringLiteral("T: "));
    put("dragtime", dragOn ? labelText("T: ", Td, "0.000", sec, true) : QStringLiteral("T: "));
    // Differences are ideal minus drag, so a drag flight that lands earlier gives a positive
    // number: 2.041 s against 1.900 s shows 0.141 s. The caption is empty because separate labels
    // stand in front of the value.
    put("minustime", both ? labelText({}, q.T - Td, "0.000", sec, true) : QString());
    put("basicdistance",
        idealOn ? labelText("D: ", q.R, "0.000", met, true) : QStringLiteral("D: "));
    put("dragdistance", dragOn ? labelText("D: ", Xd, "0.00", met, true) : QStringLiteral("D: "));
    put("minusdistance", both ? labelText({}, q.R - Xd, "0.000", met, true) : QString());
    put("compareheightmaxtime",
        idealOn ? labelText("Hmt: ", q.Hmt, "0.000", sec, false) : QStringLiteral("Hmt: "));
    put("compareheightmaxtimedrag",
        dragOn ? labelText("Hmt: ", tHd, "0.000", sec, false) : QStringLiteral("Hmt: "));
    put("heighttimedifference",
        both ? labelText({}, q.Hmt - tHd, "-0.0##", sec, false) : QString());
    const Drag d = drag(in, Td, q.vx, tHd);
    put("cheightmax",
        idealOn ? labelText("Hm: ", q.H, "0.0##", met, false) : QStringLiteral("Hm: "));
    put("cdheightmax",
        dragOn ? labelText("Hm: ", d.Hd, "0.0##", met, false) : QStringLiteral("Hm: "));
    put("cheightdifference", both ? labelText({}, q.H - d.Hd, "0.0##", met, false) : QString());
    put("cfinalvelocity",
        idealOn ? labelText("Vf: ", Vf, "0.000", ms, false) : QStringLiteral("Vf: "));
    put("cdfinalvelocity",
        dragOn ? labelText("Vf: ", Vfd, "0.0##", ms, false) : QStringLiteral("Vf: "));
    put("vfdifference", both ? labelText({}, Vf - Vfd, "0.0##", ms, false) : QString());
    (void)m;
}

void ProjectileWindow::putResult(const QString& label, const QString& text) {
    // The labels stand at the top of their boxes, so a trailing carriage return
    // (kept in the text) shows no empty line that would move the value.
    kit::setText(this, label, text);
}

void ProjectileWindow::listboxmethod() {
    auto* list = kit::find<kit::ListBox>(this, "ListBox1");
    // The flight time is that of the last maincalc, so the caller runs it first when the inputs
    // have changed. The caller also empties the list, because the rows below are appended.
    const double T = maintime_;
    const projectile::Launch in = launch();
    double n = kit::val(kit::text(this, "iincrementsize"));
    const QStringList heads = projectile::idealHeadings();
    for (int c = 0; c < heads.size(); ++c)
        list->setHeading(c, heads[c]);
    // The units are an ordinary first row of the list, so deleting the rows removes them and each
    // fill puts them back.
    list->addRow(projectile::unitsRow());
    // rowsFor gets the count as typed and limits it itself. n is limited separately because it is
    // also the divisor of the row times: for 5000 there are 1000 rows, and dividing by 5000 would
    // end the table at T / 5 instead of T.
    const int rows = projectile::rowsFor(n);
    if (n > projectile::kMaxRows)
        n = projectile::kMaxRows;
    // Starting at 1 leaves out t = 0 and, for a whole n, puts the last row at T. A fraction keeps
    // its value as divisor: n = 2.5 gives three rows, and with T = 2 their times are 0.8, 1.6 and
    // 2.4.
    for (int i = 1; i <= rows; ++i)
        list->addRow(projectile::idealRow(in, projectile::rowTime(T, i, n), false));
    // The fill leaves one empty row after the last time step.
    list->addRow(QStringList{});
}

void ProjectileWindow::listboxmethod2() {
    auto* list = kit::find<kit::ListBox>(this, "ListBox3");
    // Clears its own list, so callers need not; a second clearing in rowsCommand changes nothing.
    list->deleteAllRows();
    const projectile::Launch in = launch();
    double n = kit::val(kit::text(this, "incrementsize2"));
    // The time comes from the text in xfield and not from a member, so zerocalc must have run for
    // the present inputs.
    const double Td = kit::val(kit::text(this, "xfield"));
    const QStringList heads = projectile::dragHeadings();
    for (int c = 0; c < heads.size(); ++c)
        list->setHeading(c, heads[c]);
    list->addRow(projectile::unitsRow());
    const int rows = projectile::rowsFor(n);
    // The same limit as in listboxmethod: the divisor has to match the number of rows, so that the
    // last of 1000 rows falls on Td.
    if (n > projectile::kMaxRows)
        n = projectile::kMaxRows;
    for (int i = 1; i <= rows; ++i)
        list->addRow(projectile::dragRow(in, projectile::rowTime(Td, i, n), false));
}

// Writes the limit into the field before filling, because the fill reads the count from that field
// again. A larger number is thus replaced on the form too, and the user sees the count that was
// used. Exactly 1000 passes without a message.
void ProjectileWindow::rowsCommand(const char* field, const char* listName, bool dragList) {
    if (kit::val(kit::text(this, u(field))) > projectile::kMaxRows) {
        kit::setText(this, u(field), QStringLiteral("1000"));
        kit::message(QStringLiteral("The maximum number of rows cannot exceed 1000"), this);
    }
    kit::find<kit::ListBox>(this, u(listName))->deleteAllRows();
    if (dragList)
        listboxmethod2();
    else
        listboxmethod();
}

// ---- drawing -------------------------------------------------------------------

void ProjectileWindow::drawgrid(QPainter& p) const {
    // The cell count comes from the hidden field, so a repaint at any time shows the grid of the
    // last gridcalc.
    const double n = kit::val(kit::text(this, "cellsize"));
    const double W = 302, H = 300;
    // The fill starts one pixel in from the left and top edges, where the black frame is drawn at
    // the end.
    p.fillRect(QRectF(1, 1, W - 1, H - 1), QColor(250, 250, 250));
    p.setPen(QColor(180, 222, 255));
    // Both lists are empty when the cells would be too narrow; the canvas then shows the plain
    // background and its frame.
    const projectile::GridLines lines = projectile::gridLines(n, W, H);
    // Cut to whole pixels, so the lines stay one pixel wide and sharp: 257.14 is drawn at 257. The
    // cutting is done on each finished position, so the error stays below one pixel and does not
    // add up over the lines.
    for (double y : lines.horizontal)
        p.drawLine(QPointF(0, std::trunc(y)), QPointF(W, std::trunc(y)));
    for (double x : lines.vertical)
        p.drawLine(QPointF(std::trunc(x), 0), QPointF(std::trunc(x), H));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's size. With W =
    // 302 the right edge therefore lands on column 301, the last of the canvas; without the - 1 it
    // would fall outside.
    p.drawRect(QRectF(0, 0, W - 1, H - 1));
}

// Draws whatever the last maincalc stored; an empty list draws nothing. The drag dots come second
// and cover ideal dots at the same place.
void ProjectileWindow::paintDots(QPainter& p, bool withDrag) const {
    p.setPen(Qt::NoPen);
    // Stays on for the rest of this painter's use. drawgrid has to be called before, so that its
    // lines are drawn without smoothing.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::black);
    // The stored point is the top left corner of the 5 × 5 box, not its centre: a dot at (100, 50)
    // has its middle at (102.5, 52.5).
    for (const QPointF& d : idealDots_)
        p.drawEllipse(QRectF(d, QSizeF(5, 5)));
    if (!withDrag)
        return;
    p.setBrush(kDragInk);
    for (const QPointF& d : dragDots_)
        p.drawEllipse(QRectF(d, QSizeF(5, 5)));
}

void ProjectileWindow::repaintCanvases() {
    // update() asks for a repaint once control returns to the event loop, and several requests are
    // merged. A command may therefore call this more than once without painting the plot each
    // time.
    kit::find<QWidget>(this, "Canvas1")->update();
    kit::find<QWidget>(this, "Canvas4")->update();
}

// ---- commands ------------------------------------------------------------------

void ProjectileWindow::fire() {
    const double angle = kit::val(kit::text(this, "theta"));
    // The message does not end the command. The run goes on without a motion, which leaves the
    // plot without dots and the comparison tab with bare captions.
    if (!checked("dragless") && !checked("Dragcheckbox"))
        kit::message(QStringLiteral("You must select 'Show Drag' or 'Show Dragless' or both"),
                     this);
    // The corrected angle is written before inputfields and the calculations, so the history and
    // the results both read 90 from the field.
    if (angle > 90) {
        app::makeVisible(QStringLiteral("projectileerror"));
        kit::setText(this, "theta", QStringLiteral("90"));
    }
    // Stored first and advanced last: the cursor stays on this launch's slot during the run and
    // then points at the slot for the next one.
    inputfields();
    zerocalc();
    maincalc();
    history_.advance();
}

// Replays a stored launch by writing it into the input fields and running the usual calculation on
// them. The drag box is off during the run, so zerocalc returns at once and the plot and the
// comparison tab show the ideal motion alone.
void ProjectileWindow::stepHistory(bool forward) {
    auto* box = kit::find<QCheckBox>(this, "Dragcheckbox");
    // Unchecking and rechecking from code runs no handler of the box.
    if (box->isChecked()) {
        // Remembers that the box was on, so that it can be set again after the run. The other
        // branch has to write 0, or a 1 from an earlier call would check a box the user had left
        // off.
        dragalert_ = 1;
        box->setChecked(false);
    } else {
        dragalert_ = 0;
    }
    killdistance_ = 0;
    if (forward)
        history_.forward();
    else
        history_.back();
    // Read after the cursor has moved, so it is the neighbouring slot that is shown and not the
    // one the user was on.
    const projectile::Launch l = history_.at(history_.N);
    // The calculation below reads these texts back, so it works with the digits this mask leaves
    // and not with the stored values.
    const QString mask = QStringLiteral("-0.0##");
    kit::setText(this, "initialvelocity", kit::format(l.v, mask));
    kit::setText(this, "theta", kit::format(l.theta, mask));
    kit::setText(this, "gravity", kit::format(l.g, mask));
    kit::setText(this, "verticaldistance", kit::format(l.h, mask));
    kit::setText(this, "landing", kit::format(l.L, mask));
    kit::setText(this, "mass", kit::format(l.m, mask));
    kit::setText(this, "kconstant", kit::format(l.k, mask));
    zerocalc();
    maincalc();
    if (dragalert_ == 1)
        box->setChecked(true);
    // Back to 1, whichever way the replay went.
    killdistance_ = 1;
}

// The order y, x, t follows the label numbers 12, 13, 14 and not their order on screen. With three
// strings in a row the compiler cannot notice a swap.
void ProjectileWindow::setReadout(const QString& y, const QString& x, const QString& t) {
    kit::setText(this, "StaticText12", y);
    kit::setText(this, "StaticText13", x);
    kit::setText(this, "StaticText14", t);
}

void ProjectileWindow::setReadoutColor(const QColor& c) {
    for (const char* name : {"StaticText12", "StaticText13", "StaticText14"}) {
        auto* l = kit::find<QLabel>(this, u(name));
        // Works on a copy of the label's palette and changes one role, so its other colours stay
        // as they are.
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, c);
        l->setPalette(pal);
    }
}

// Switches the readout between the two curves. A change is refused with a message when the target
// motion is not checked, and state, colour and button text then stay as they were. The button
// names the motion that the next press will bring.
void ProjectileWindow::showDragOrIdeal() {
    const QString na = QStringLiteral(" n/a");
    if (blueblack_ == 0) {
        if (!checked("Dragcheckbox")) {
            kit::message(
                QStringLiteral("The Drag Projectile Motion checkbox needs to be activated"), this);
            return;
        }
        setReadoutColor(kBlue);
        // The values shown belong to the other curve, so they are blanked until the pointer moves
        // over the plot again.
        setReadout(na, na, na);
        blueblack_ = 1;
        kit::setText(this, "PushButton14", QStringLiteral("Show Ideal"));
        return;
    }
    if (!checked("dragless")) {
        kit::message(QStringLiteral("The Ideal Projectile Motion checkbox needs to be activated"),
                     this);
        return;
    }
    setReadoutColor(Qt::black);
    setReadout(na, na, na);
    blueblack_ = 0;
    kit::setText(this, "PushButton14", QStringLiteral("Show Drag"));
}

void ProjectileWindow::pointerMoved(int column) {
    // Set at each move because other code may have changed the state since; the colour then
    // matches the curve even when the texts below are kept.
    setReadoutColor(blueblack_ == 1 ? kBlue : QColor(Qt::black));
    // Evaluates the curve for the inputs as they stand in the fields now, together with the ideal
    // flight time of the last run.
    const projectile::Readout r = projectile::readout(launch(), maintime_, blueblack_ == 1, column);
    switch (r.kind) {
        // The readout leaves the texts as they are for such a column, so the bar goes on showing
        // the last point.
        case projectile::Readout::Kind::Keep:
            break;
        case projectile::Readout::Kind::NotAvailable: {
            const QString na = QStringLiteral(" N/A");
            setReadout(na, na, na);
            break;
        }
        case projectile::Readout::Kind::Values:
            setReadout(r.y, r.x, r.t);
            break;
    }
}

void ProjectileWindow::motionOptionChanged() {
    // The inputs are stored last here. maincalc may have replaced a gravity of 0 or less by 9.8,
    // and the history then takes the corrected text.
    zerocalc();
    maincalc();
    inputfields();
}

void ProjectileWindow::setReadoutEnabled(bool enabled) {
    // PushButton14 is handled apart from the labels because it switches the readout's curve and
    // has no use while the plot is away.
    for (const char* name : {"PushButton14"})
        kit::find<QWidget>(this, u(name))->setEnabled(enabled);
    for (const char* name : kReadoutLabels)
        kit::find<QWidget>(this, u(name))->setEnabled(enabled);
}

// Opens the ideal table for the inputs as they stand, with a full run first so that the table does
// not show an older launch. The controls disabled here come back through graph().
void ProjectileWindow::idealTable() {
    kit::find<QWidget>(this, "PushButton8")->setEnabled(false);
    kit::find<QWidget>(this, "PushButton9")->setEnabled(false);
    // Switched before the run, so maincalc finds the graph hidden and makes no dots. graph()
    // calculates them again on the way back.
    kit::find<QStackedWidget>(this, "PagePanel1")->setCurrentIndex(1);
    zerocalc();
    maincalc();
    inputfields();
    repaintCanvases();
    kit::find<kit::ListBox>(this, "ListBox1")->deleteAllRows();
    listboxmethod();
    // This also silences Return and Enter, which press the button only while it is enabled.
    kit::find<QWidget>(this, "PushButton2")->setEnabled(false);
    kit::find<QWidget>(this, "Canvas1")->hide();
    kit::find<QWidget>(this, "Canvas4")->hide();
    setReadoutEnabled(false);
}

void ProjectileWindow::dragTable() {
    kit::find<QWidget>(this, "PushButton8")->setEnabled(false);
    kit::find<QWidget>(this, "PushButton9")->setEnabled(false);
    // The drag table needs the box: without it zerocalc would return early and the rows would be
    // spread over an old flight time in xfield.
    if (checked("Dragcheckbox")) {
        zerocalc();
        maincalc();
        inputfields();
        repaintCanvases();
        kit::find<QStackedWidget>(this, "PagePanel1")->setCurrentIndex(2);
        // Comes after zerocalc, whose flight time it reads. The list is emptied inside, so no
        // clearing is needed here as it is in idealTable().
        listboxmethod2();
        kit::find<QWidget>(this, "PushButton2")->setEnabled(false);
        kit::find<QWidget>(this, "Canvas1")->hide();
        kit::find<QWidget>(this, "Canvas4")->hide();
    } else {
        kit::message(QStringLiteral("You must first select the Drag Projectile Motion checkbox"),
                     this);
    }
    setReadoutEnabled(false);
}

void ProjectileWindow::graph() {
    kit::find<QWidget>(this, "PushButton8")->setEnabled(true);
    kit::find<QWidget>(this, "PushButton9")->setEnabled(true);
    // Must come before maincalc, which makes dots only while page 0 is current.
    kit::find<QStackedWidget>(this, "PagePanel1")->setCurrentIndex(0);
    kit::find<QWidget>(this, "PushButton2")->setEnabled(true);
    // The table commands hid the canvases explicitly, so changing the page back does not bring
    // them up; they need their own show().
    kit::find<QWidget>(this, "Canvas1")->show();
    kit::find<QWidget>(this, "Canvas4")->show();
    // The full run picks up whatever was typed while a table was open, so the plot and the labels
    // match the fields again.
    zerocalc();
    maincalc();
    inputfields();
    setReadoutEnabled(true);
}

}  // namespace tools
