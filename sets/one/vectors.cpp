// Set One, vectors page: eight vector rows entered by magnitude and angle or by
// components, their resultant in the results column and the "Overall:" row, the
// missing-vector buttons, the page's commands, and the report that the hidden
// "Report" button writes into the report maker.
//
// Writes from code run the written field's change handler at once, nested inside
// the write. The window properties `marker`, `anglemarker` and `componentmarker`
// end those chains; a nesting bound stands behind them as a safety net.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <vector>

#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"
#include "tools/vectors/vectormethodwindow.h"
#include "tools/vectors/vectormodel.h"

namespace sets::one {

namespace {

namespace vec = tools::vectors;

// Must equal the key under which pages() lists the Vectors page, since the controls here are
// placed in the page of this index.
const FormPage kPage(1);

const QColor kLineInk(0xb3, 0xb3, 0xb3);
const QColor kResultBack(0xe5, 0xe5, 0xe5);
const QColor kSquare(0xe6, 0xe6, 0xe6);
const QColor kSquareBorder(0x99, 0x99, 0x99);
const QColor kMarked(180, 180, 180);
// The same grey as kSquare (0xe6 is 230), so a freshly built square already looks unmarked before
// the first sum colours it.
const QColor kUnmarked(230, 230, 230);

const QString kResultTip = QStringLiteral("This is the formula's result field");
const QString kQuantityTip = QStringLiteral("Any quantity that can be used as a magnitude");
const QString kAngleTip = QStringLiteral("The angle counter clock wise from the x-axis");
const QString kMagnitudeTip =
    QStringLiteral("Magnitude stands for a quantity such as force, velocity, displacement, etc");
const QString kQuadrantTip = QStringLiteral(
    "Local Angles:\nN/E - North of East\nN/W - North of West\nS/W - South of West\n"
    "S/E - South of East\n\n");
const QString kMissingOverall = QStringLiteral(
    "You must know the overall magnitude and standard angle to calculate a missing vector");

// Places of one vector row.
struct Row {
    // Tops are given separately because the rows are not evenly spaced. `unit` and `degree` are
    // names of controls, and `word` completes the tip of the row's button.
    int buttonTop;
    int magnitudeTop;
    const char* unit;
    int unitLeft;
    int unitTop;
    int angleTop;
    const char* degree;
    int degreeTop;
    int componentTop;
    const char* word;
};
// Index 0 holds vector 1. If vec::kRows grew without a new line here, the added entry would be
// zero-filled, with null names and all its places at 0.
const Row kRows[vec::kRows] = {
    {84, 82, "StaticText394", 303, 83, 83, "StaticText393", 84, 81, "one"},
    {119, 117, "StaticText396", 303, 119, 118, "StaticText395", 119, 116, "two"},
    {155, 153, "StaticText398", 303, 155, 154, "StaticText397", 154, 152, "three"},
    {190, 189, "StaticText400", 303, 191, 190, "StaticText399", 190, 188, "four"},
    {226, 225, "StaticText8", 302, 227, 225, "StaticText386", 226, 224, "five"},
    {262, 261, "StaticText35", 302, 263, 261, "StaticText387", 262, 260, "six"},
    {298, 297, "StaticText61", 302, 299, 297, "StaticText389", 298, 296, "seven"},
    {334, 333, "StaticText67", 302, 336, 333, "StaticText391", 334, 332, "eight"},
};

QString u(const char* s) {
    return QString::fromUtf8(s);
}
// Field names count from 1, so loops over an index from 0 pass i + 1: index 2 gives "mmagnitude3".
QString named(const char* base, int row) {
    return QString::fromLatin1(base) + QString::number(row);
}

// Takes both end points as part of the line and serves upright lines too: Line10 from x 115 to 681
// is 567 wide and 1 high, Line14 from y 69 to 461 is 1 wide and 393 high.
kit::Ctl hline(const char* name, int x1, int y1, int x2, int y2) {
    return kit::ctl(kit::Kind::Line, u(name), x1, y1, x2 - x1 + 1, y2 - y1 + 1)
        .color(kLineInk)
        .in(kPage.page());
}

kit::Ctl resultField(const QString& name, int x, int y) {
    return kPage.input(name, x, y).background(kResultBack).tip(kResultTip);
}

kit::Ctl square(const char* name, int x, int y) {
    // The four squares are placed 6 apart but are 7 wide, so neighbours share one pixel line of
    // border.
    return kit::ctl(kit::Kind::Rect, u(name), x, y, 7, 7)
        .background(kSquare)
        .color(kSquareBorder)
        .in(kPage.page());
}

// The one list of the page's controls, used both by vectorsForm and by buildVectorsPage, so the
// two cannot drift apart. `vectorpop` is listed without rows; they are added once the page is
// built.
std::vector<kit::Ctl> form() {
    const int centred = Qt::AlignCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const QString bar = QStringLiteral("Canvas12");
    std::vector<kit::Ctl> t{
        // Header bar and its column headers.
        kit::canvas(bar, 115, 49, 833, 25).pic(QStringLiteral("vectorbar")).in(kPage.page()),
        kit::label("magdisplaytext", 214, 51, 80, 19, "Magnitude")
            .size(11)
            .aligned(centred)
            .tip(kMagnitudeTip)
            .in(bar),
        kit::label("angledisplaytext", 342, 50, 82, 21, "Angle")
            .size(11)
            .aligned(centred)
            .tip(kAngleTip)
            .in(bar),
        kit::label("xdisplaytext", 464, 50, 82, 21, "X-Component")
            .size(11)
            .aligned(centred)
            .tip(kAngleTip)
            .in(bar),
        kit::label("ydisplaytext", 579, 50, 82, 21, "Y-Component")
            .size(11)
            .aligned(centred)
            .tip(kAngleTip)
            .in(bar),
        kPage.label("StaticText76", 683, 52, 266, 19, "Calculations", kMagnitudeTip)
            .aligned(centred),
    };
    // The rows' buttons, magnitudes and angles, row by row.
    for (int i = 0; i < vec::kRows; ++i) {
        // kRows is indexed from 0, while the control names and the caption use n, which starts at
        // 1.
        const Row& r = kRows[i];
        const int n = i + 1;
        t.push_back(kit::radio(named("vectorbutton", n), 125, r.buttonTop, 80, 20,
                               QStringLiteral("Vector %1:").arg(n))
                        .size(12)
                        .tip(QStringLiteral("Click to find the unknown magnitude and angle of "
                                            "vector ") +
                             u(r.word))
                        .in(kPage.page()));
        t.push_back(kPage.input(named("mmagnitude", n), 214, r.magnitudeTop));
        t.push_back(kPage.label(u(r.unit), r.unitLeft, r.unitTop, 25, 20, "Q", kQuantityTip));
        t.push_back(kPage.input(named("aangle", n), 343, r.angleTop));
        t.push_back(kPage.label(u(r.degree), 429, r.degreeTop, 14, 20, "°", {}, 14));
    }
    // The results column.
    const std::vector<kit::Ctl> results{
        kPage.label("StaticText75", 762, 118, 50, 20, "X-Net:").aligned(right),
        resultField("horizontalmagnitude", 828, 116),
        kPage.label("StaticText5", 916, 116, 14, 20, "Q", kQuantityTip),
        kPage.label("StaticText77", 762, 151, 50, 20, "Y-Net:").aligned(right),
        resultField("verticalmagnitude", 829, 152),
        kPage.label("StaticText73", 916, 152, 14, 20, "Q", kQuantityTip),
        kPage.label("StaticText79", 712, 227, 100, 20, "Local Angle:").aligned(right),
        resultField("angle", 828, 224),
        kPage.label("quadrant", 916, 223, 10, 23, "°", kQuadrantTip, 12),
        kPage.label("StaticText80", 712, 261, 100, 20, "Overall Angle:").aligned(right),
        resultField("bigangle", 828, 260),
        kPage.label("StaticText4", 916, 259, 10, 23, "°", kQuadrantTip, 12),
        kPage.label("StaticText81", 694, 333, 118, 22, "Overall Magnitude:").aligned(right),
        resultField("mainmagnitude", 828, 332),
        kPage.label("StaticText72", 916, 334, 14, 20, "Q", kQuantityTip),
    };
    t.insert(t.end(), results.begin(), results.end());
    for (int i = 0; i < vec::kRows; ++i)
        t.push_back(kPage.input(named("xcomponent", i + 1), 466, kRows[i].componentTop));
    for (int i = 0; i < vec::kRows; ++i)
        t.push_back(kPage.input(named("ycomponent", i + 1), 581, kRows[i].componentTop));

    const std::vector<kit::Ctl> rest{
        hline("Line10", 115, 112, 681, 112),
        hline("Line11", 115, 147, 681, 147),
        hline("Line12", 115, 183, 682, 183),
        hline("Line13", 116, 219, 682, 219),
        hline("Line21", 116, 255, 682, 255),
        hline("Line22", 116, 291, 682, 291),
        hline("Line24", 115, 327, 679, 327),
        hline("Line5", 115, 363, 682, 363),
        hline("Line2", 117, 398, 947, 398),
        hline("Line19", 115, 461, 947, 461),
        hline("Line14", 115, 69, 115, 461),
        hline("Line3", 682, 74, 682, 461),
        hline("Line4", 947, 50, 947, 461),
        hline("Line6", 682, 51, 682, 76),

        // The quadrant marker: the marked quadrant's square turns darker.
        square("quad2", 930, 230),
        square("quad1", 936, 230),
        square("quad3", 930, 236),
        square("quad4", 936, 236),
        kPage
            .label("StaticText1", 682, 368, 265, 18, "Q represents any unit of magnitude. ", {}, 10)
            .color(QColor(0x99, 0x99, 0x99))
            .aligned(centred),

        // Working values, never shown.
        kPage.input("initialrefangle", 713, 178, 9, 22, "0").tip(kResultTip).hidden(),
        kit::field("refangle", 698, 178, 10, 22)
            .size(12)
            .background(kResultBack)
            .tip(kResultTip)
            .hidden()
            .in(kPage.page()),

        // The "Overall:" row.
        kPage.label("StaticText83", 120, 372, 77, 18, "Overall:", {}, 12).aligned(right),
        kPage.label("overallmagtext", 214, 372, 80, 18, {}).aligned(centred),
        kPage.label("angletext", 344, 372, 80, 18, {}).aligned(centred),
        kPage.label("xtext", 466, 372, 80, 18, {}).aligned(centred),
        kPage.label("ytext", 581, 372, 80, 18, {}).aligned(centred),

        // The command row.
        kit::popup("vectorpop", 134, 409, 289, 20).size(11).in(kPage.page()),
        kit::check("magcheck", 135, 436, 271, 18, "Only sub-calculate positive magnitudes")
            .size(12)
            .checked()
            .tip(QStringLiteral(
                "Check if you want calculated missing vectors' magnitudes to be positive"))
            .in(kPage.page()),
        kit::button("PushButton77", 466, 419, 195, 20, "Clear all Entries")
            .size(12)
            .tip(
                QStringLiteral("Clear all magnitude and angle entries and associated calculations"))
            .in(kPage.page()),
        kit::button("PushButton78", 697, 419, 82, 20, "Help")
            .size(12)
            .tip(QStringLiteral("Click here to bring up Kelvara's help section on Vectors"))
            .in(kPage.page()),
        kit::button("PushButton1", 787, 419, 100, 20, "Calculate")
            .size(12)
            .tip(QStringLiteral("Click here to calculate the overall magnitude, standard angle, "
                                "local angle, and the x and y components"))
            .in(kPage.page()),
        kit::button("PushButton79", 898, 419, 36, 20, "?")
            .size(12)
            .tip(QStringLiteral(
                "Click here to see the formulas used and a numerical representation"))
            .in(kPage.page()),
    };
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

// ---- reading and writing ------------------------------------------------------------

// Chains of change handlers end through the window's guard properties; this bound
// only stops a chain that they would not.
int gDepth = 0;
// The count includes the handler that is asking, so 64 nested handlers run and the 65th gives up.
constexpr int kMaxDepth = 64;
struct Nest {
    // A handler makes its Nest before asking tooDeep(). The destructor lowers the count on early
    // returns too, so a handler that gives up does not leave it raised. The counter is shared by
    // all the handlers that use Nest, not kept per field.
    Nest() { ++gDepth; }
    ~Nest() { --gDepth; }
    bool tooDeep() const { return gDepth > kMaxDepth; }
};

// 0 is entry by magnitude and angle, 1 is entry by components, following the order in which
// buildVectorsPage adds the rows. A combo box without rows gives -1, which matches neither mode.
int entryMode(kit::Window* w) {
    return kit::find<QComboBox>(w, u("vectorpop"))->currentIndex();
}
// While a row's button is checked, rowEdited ignores changes to that row. solveMissing relies on
// this when it fills in the row.
bool solving(kit::Window* w, int row) {
    return kit::find<QAbstractButton>(w, named("vectorbutton", row))->isChecked();
}
// Slot i holds row i + 1, which is why solveMissing passes row - 1 for the row it completes.
vec::Column column(kit::Window* w, const char* base) {
    vec::Column c{};
    for (int i = 0; i < vec::kRows; ++i)
        c[i] = num(w, named(base, i + 1));
    return c;
}
void write(kit::Window* w, const QString& field, double v) {
    // When kit::rounded gives no text, the field keeps what it had.
    if (const auto text = kit::rounded(v))
        kit::setText(w, field, *text);
}
// Two values written together under one rounding choice.
void writePair(kit::Window* w, const QString& first, double a, const QString& second, double b) {
    // Tested once before either write, so with no rounding chosen both fields stay as they are and
    // never hold one new and one old value.
    if (kit::precision() == kit::Precision::Unset)
        return;
    write(w, first, a);
    write(w, second, b);
}

int marker(kit::Window* w) {
    // A window property that was never set reads as 0 here and in doubleProperty, and the guards
    // that test for 1 take that as closed.
    return w->property("marker").toInt();
}
double doubleProperty(kit::Window* w, const char* name) {
    return w->property(name).toDouble();
}

void setBold(kit::Window* w, const char* name, bool bold) {
    auto* l = kit::find<QLabel>(w, u(name));
    // Changes a copy of the label's present font, so its size and family are kept.
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

// ---- the resultant ------------------------------------------------------------------

// Sums the rows into the results column; the report's pass leaves the "Overall:"
// row alone.
void sumRows(kit::Window* w, const vec::Column& m, const vec::Column& a, bool overallRow) {
    // While `marker` is 0, angleEdited returns without writing. Otherwise the writes to `angle`
    // and `bigangle` below would work back to new nets in the middle of the sum.
    w->setProperty("marker", 0);
    const vec::Resultant r = vec::resultant(m, a);
    // The nets go first because writing them runs netEdited, which `marker` does not stop: it may
    // write the magnitude, both angles and the quadrant label from the rounded nets. The writes
    // that follow then have the last word, with values taken from the resultant itself.
    write(w, u("verticalmagnitude"), r.y);
    write(w, u("horizontalmagnitude"), r.x);
    write(w, u("mainmagnitude"), r.magnitude);
    write(w, u("angle"), r.local);
    kit::setText(w, u("quadrant"), vec::quadrantLabel(r.quadrant));
    // The order matches the square names quad1 to quad4, counter-clockwise from the upper right. A
    // quadrant that is none of these four leaves the squares light.
    const vec::Quadrant order[4] = {vec::Quadrant::NorthEast, vec::Quadrant::NorthWest,
                                    vec::Quadrant::SouthWest, vec::Quadrant::SouthEast};
    for (int i = 0; i < 4; ++i)
        if (auto* s = qobject_cast<kit::Shape*>(kit::find<QWidget>(w, named("quad", i + 1))))
            s->setFillColor(order[i] == r.quadrant ? kMarked : kUnmarked);
    write(w, u("bigangle"), r.standard);
    if (overallRow) {
        // These labels are formatted from the resultant under a fixed mask rather than copied from
        // the fields, so the rounding used by write() does not shape them.
        const QString mask = QStringLiteral("-#.0#");
        kit::setText(w, u("overallmagtext"), kit::format(r.magnitude, mask));
        kit::setText(w, u("angletext"), kit::format(r.standard, mask) + QStringLiteral("º"));
        kit::setText(w, u("xtext"), kit::format(r.x, mask));
        kit::setText(w, u("ytext"), kit::format(r.y, mask));
    }
    // Reopens angleEdited for edits made by the user. This has to stay the last step, after the
    // last angle write.
    w->setProperty("marker", 1);
}

void mainVectorMethod(kit::Window* w) {
    // Sums what the magnitude and angle fields show at this moment, rounding included. The
    // components are not read, so in component mode a row counts only once it has been converted.
    sumRows(w, column(w, "mmagnitude"), column(w, "aangle"), true);
}

// Converts row `row` from the entry mode's input pair into the other pair, then
// sums every row.
void vectorRow(kit::Window* w, int row) {
    // Only the pair that is not being entered is written. In mode 0, an edit of `mmagnitude3`
    // writes `xcomponent3` and `ycomponent3`; their handlers call rowEdited with mode 1, which
    // differs from 0, and the chain ends there. Any other mode converts nothing but still sums.
    const int mode = entryMode(w);
    if (mode == 0) {
        const vec::Components c =
            vec::toComponents(num(w, named("mmagnitude", row)), num(w, named("aangle", row)));
        writePair(w, named("xcomponent", row), c.x, named("ycomponent", row), c.y);
    } else if (mode == 1) {
        const vec::Polar p =
            vec::toPolar(num(w, named("xcomponent", row)), num(w, named("ycomponent", row)));
        writePair(w, named("mmagnitude", row), p.magnitude, named("aangle", row), p.angle);
    }
    // Has to follow the conversion: in mode 1 the sum would otherwise read the row's old magnitude
    // and angle.
    mainVectorMethod(w);
}

// ---- handlers -----------------------------------------------------------------------

void rowEdited(kit::Window* w, int row, int convertingMode) {
    // `convertingMode` is the mode in which the edited field counts as input: 0 for magnitudes and
    // angles, 1 for components. A change in the other mode is taken to be the result of a
    // conversion and is left alone.
    Nest nest;
    if (nest.tooDeep() || solving(w, row))
        return;
    if (entryMode(w) == convertingMode)
        vectorRow(w, row);
}

// An edit of X-Net or Y-Net works back to the magnitude and the angles.
void netEdited(kit::Window* w) {
    Nest nest;
    if (nest.tooDeep())
        return;
    // Closes angleEdited while the two angles are written below, so that they do not write the
    // nets again and overwrite what the user is typing.
    w->setProperty("componentmarker", 0.0);
    // `anglemarker` is 0 while angleEdited writes the nets. The nested call then skips the
    // calculation, and the angle being typed is not replaced.
    if (doubleProperty(w, "anglemarker") == 1.0) {
        const vec::Resultant r =
            vec::fromNets(num(w, u("horizontalmagnitude")), num(w, u("verticalmagnitude")));
        kit::setText(w, u("quadrant"), vec::netQuadrantLabel(r.quadrant));
        write(w, u("mainmagnitude"), r.magnitude);
        write(w, u("angle"), r.local);
        write(w, u("bigangle"), r.standard);
    }
    w->setProperty("componentmarker", 1.0);
}

// An edit of the local or overall angle works back to the two nets.
void angleEdited(kit::Window* w, const QString& field) {
    Nest nest;
    if (nest.tooDeep())
        return;
    // The magnitude is taken from the field as it stands. `mainmagnitude` has no change handler on
    // this page, so a new value there reaches the nets only with the next edit of an angle.
    const double m = num(w, u("mainmagnitude"));
    const double a = num(w, field);
    // Both must be open: `componentmarker` is 0 during the writes of netEdited, `marker` during
    // those of sumRows. So an angle written by either does not feed back into the nets.
    if (doubleProperty(w, "componentmarker") != 1.0 || marker(w) != 1)
        return;
    // Keeps netEdited from recalculating after each of the two net writes. After the first one it
    // would otherwise pair the new X-Net with the old Y-Net.
    w->setProperty("anglemarker", 0.0);
    const vec::Components c = vec::toComponents(m, a);
    writePair(w, u("horizontalmagnitude"), c.x, u("verticalmagnitude"), c.y);
    w->setProperty("anglemarker", 1.0);
}

void entryModeChanged(kit::Window* w) {
    // Only the bold headers change, to show which pair is to be typed in; the values in the rows
    // are not converted by the switch.
    const bool polar = entryMode(w) == 0;
    setBold(w, "magdisplaytext", polar);
    setBold(w, "angledisplaytext", polar);
    setBold(w, "xdisplaytext", !polar);
    setBold(w, "ydisplaytext", !polar);
}

void resetEntryMode(kit::Window* w) {
    kit::find<QComboBox>(w, u("vectorpop"))->setCurrentIndex(0);
}

// The row's vector as the one that completes the overall vector typed into
// `mainmagnitude` and `bigangle`.
void solveMissing(kit::Window* w, int row) {
    auto* button = kit::find<QAbstractButton>(w, named("vectorbutton", row));
    // Mode 0 makes the solved magnitude and angle the input pair, so that vectorRow below derives
    // the components from them and not the other way round.
    resetEntryMode(w);
    // Without both overall values there is nothing to complete: ask first, write nothing.
    if (kit::text(w, u("bigangle")).isEmpty() || kit::text(w, u("mainmagnitude")).isEmpty()) {
        // Released before the message so that the row does not stay in its solving state, in which
        // rowEdited would ignore it.
        button->setChecked(false);
        kit::message(kMissingOverall, w);
        return;
    }
    // Reads all its inputs before the first write. This matters because the sum in vectorRow
    // writes new values into `mainmagnitude` and `bigangle`, the very fields that give the target.
    const vec::Missing v = vec::missingVector(
        num(w, u("mainmagnitude")), num(w, u("bigangle")), column(w, "mmagnitude"),
        column(w, "aangle"), row - 1, kit::find<QAbstractButton>(w, u("magcheck"))->isChecked());
    // The button is still checked here, so rowEdited does not convert the row while it holds the
    // new magnitude beside the old angle. It is released after both writes, and vectorRow then
    // converts the finished pair.
    write(w, named("mmagnitude", row), v.magnitude);
    write(w, named("aangle", row), v.angle);
    button->setChecked(false);
    vectorRow(w, row);
    if (row == 1) {
        // The first row's components come from the unrounded vector, its sign kept.
        const vec::Components c = vec::toComponents(v.signedMagnitude, v.signedAngle);
        // Comes after vectorRow, which has just written these two fields from the rounded values.
        // In mode 0 the component handlers convert nothing, so the magnitude and angle stay as
        // solved.
        writePair(w, u("xcomponent1"), c.x, u("ycomponent1"), c.y);
    }
}

void clearEntries(kit::Window* w) {
    // Mode 0 comes first, so that emptying the component fields starts no conversion back into
    // magnitudes and angles.
    resetEntryMode(w);
    QStringList fields;
    // Magnitudes and angles are emptied before the components because, in mode 0, each change to
    // them converts the row and writes its components again. Those changes also sum the rows, so
    // the result fields are left for last.
    for (const char* base : {"mmagnitude", "aangle", "xcomponent", "ycomponent"})
        for (int n = 1; n <= vec::kRows; ++n)
            fields << named(base, n);
    fields << u("initialrefangle") << u("verticalmagnitude") << u("horizontalmagnitude")
           << u("angle") << u("mainmagnitude") << u("bigangle");
    for (const QString& f : fields)
        kit::setText(w, f, QString());
}

void showHelp() {
    const QString help = QStringLiteral("newhelpwindow");
    // Asks whether the window is registered before fetching it, so a program without a help window
    // simply does nothing here.
    if (!kit::isRegistered(help))
        return;
    kit::Window* h = kit::window(help);
    if (!h)
        return;
    if (kit::exists(h, u("PagePanel1")))
        kit::find<QStackedWidget>(h, u("PagePanel1"))->setCurrentIndex(17);
    h->show();
    h->raise();
    h->activateWindow();
}

void showMethod() {
    kit::Window* v = kit::window(QStringLiteral("lotsofvectors"));
    if (!v)
        return;
    v->show();
    v->raise();
    v->activateWindow();
    // The vectors are refreshed at each press, also when the window was already open. A window of
    // another class under this name is shown without a refresh.
    if (auto* method = qobject_cast<tools::VectorMethodWindow*>(v))
        method->refresh();
}

// KeyDown of a field: runs before the key changes the text, and lets the key on.
class KeyDown : public QObject {
  public:
    // The field is the parent and deletes the filter with itself, so the caller can create one
    // with `new` and keep no pointer.
    KeyDown(QWidget* field, std::function<void()> handler)
        : QObject(field), handler_(std::move(handler)) {
        field->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress)
            handler_();
        // Returning false passes each event on to the field. The handler therefore sees the text
        // as it was before the key, and the field still receives the key afterwards.
        return false;
    }

  private:
    std::function<void()> handler_;
};

}  // namespace

std::vector<kit::Ctl> vectorsForm() {
    return form();
}

void buildVectorsPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    // The span only points into `table`, so the list is kept in a local variable that outlives the
    // call.
    kit::build(w->content(), std::span<const kit::Ctl>(table.data(), table.size()));

    // The entry menu's Open handler adds its rows; the first one is chosen.
    auto* pop = kit::find<QComboBox>(w, u("vectorpop"));
    // The order of these two rows defines the values 0 and 1 that entryMode returns and the
    // handlers compare with.
    pop->addItem(QStringLiteral("Enter Vectors via Magnitude and Angle"));
    pop->addItem(QStringLiteral("Enter Vectors via Components"));
    pop->setCurrentIndex(0);
    // The quadrant label shows its whole text ("º N/W" ...), not only the "°" it
    // starts with; the marker squares, which stood beside the "°", stand below the
    // label now, inside the table's frame.
    // It stays inside the table's frame: where the platform's font is too wide for
    // that, the font shrinks by a pixel or two, as captions do.
    auto* quadrant = kit::find<QLabel>(w, u("quadrant"));
    quadrant->setWordWrap(false);
    // By the form's numbers the label starts at 916 and the line stands at 947, which leaves 31
    // pixels for the text.
    const int frameLine = kit::find<QWidget>(w, u("Line4"))->x();
    // Measures all eight texts, four quadrants in both label styles, with 2 pixels to spare, so a
    // later change of quadrant needs no new width. It starts from the present width and so never
    // narrows the label.
    const auto widest = [quadrant] {
        int wide = quadrant->width();
        for (const auto q : {vec::Quadrant::NorthEast, vec::Quadrant::NorthWest,
                             vec::Quadrant::SouthWest, vec::Quadrant::SouthEast})
            for (const QString& label : {vec::quadrantLabel(q), vec::netQuadrantLabel(q)})
                wide = std::max(wide, quadrant->fontMetrics().horizontalAdvance(label) + 2);
        return wide;
    };
    // Stops after two steps even if the text is still too wide, since a smaller font would be hard
    // to read; the label then reaches over the line.
    for (int shrunk = 0; shrunk < 2 && quadrant->x() + widest() > frameLine; ++shrunk) {
        QFont smaller = quadrant->font();
        // Needs a font sized in pixels, because pixelSize() gives -1 for one sized in points.
        smaller.setPixelSize(smaller.pixelSize() - 1);
        quadrant->setFont(smaller);
    }
    quadrant->resize(widest(), quadrant->height());
    // bottom() is the last row inside the label, hence the + 1. With the form's numbers the label
    // covers 223 to 245 and quad2 starts at 230, so the drop is 16. All four squares move by it
    // and keep their arrangement.
    const int drop = quadrant->geometry().bottom() + 1 - kit::find<QWidget>(w, u("quad2"))->y();
    for (int q = 1; q <= 4; ++q) {
        QWidget* square = kit::find<QWidget>(w, named("quad", q));
        square->move(square->x(), square->y() + drop);
    }

    for (int n = 1; n <= vec::kRows; ++n) {
        kit::onTextChange(w, named("mmagnitude", n), [w, n] { rowEdited(w, n, 0); });
        if (n == 2) {
            // The second angle converts at every change, and at every key before it.
            kit::onTextChange(w, named("aangle", n), [w] {
                // This handler tests neither the mode nor the button, so writes from code convert
                // row 2 as well: when solveMissing changes `aangle2`, the row is converted and
                // summed here before solveMissing does it again.
                Nest nest;
                if (!nest.tooDeep())
                    vectorRow(w, 2);
            });
            // Converts from the text as it stood before the key; the change handler above then
            // follows with the new text. Here the button and the mode are tested.
            new KeyDown(kit::find<QLineEdit>(w, u("aangle2")), [w] {
                if (!solving(w, 2) && entryMode(w) == 0)
                    vectorRow(w, 2);
            });
        } else {
            kit::onTextChange(w, named("aangle", n), [w, n] { rowEdited(w, n, 0); });
        }
        kit::onTextChange(w, named("xcomponent", n), [w, n] { rowEdited(w, n, 1); });
        kit::onTextChange(w, named("ycomponent", n), [w, n] { rowEdited(w, n, 1); });
        kit::onSolve(w, named("vectorbutton", n), [w, n] { solveMissing(w, n); });
    }
    // Both nets share one handler because the magnitude and angles depend on the pair, whichever
    // of the two was edited.
    kit::onTextChange(w, u("horizontalmagnitude"), [w] { netEdited(w); });
    kit::onTextChange(w, u("verticalmagnitude"), [w] { netEdited(w); });
    kit::onTextChange(w, u("angle"), [w] { angleEdited(w, u("angle")); });
    kit::onTextChange(w, u("bigangle"), [w] { angleEdited(w, u("bigangle")); });
    kit::onChange(w, u("vectorpop"), [w] { entryModeChanged(w); });
    // The first row was chosen before the handler was bound, so the headers are set once by hand.
    entryModeChanged(w);

    // Sums the rows from their magnitudes and angles again without converting any row. It also
    // replaces nets or angles typed into the results column.
    kit::onAction(w, u("PushButton1"), [w] { mainVectorMethod(w); });
    kit::onAction(w, u("PushButton77"), [w] { clearEntries(w); });
    kit::onAction(w, u("PushButton78"), [] { showHelp(); });
    kit::onAction(w, u("PushButton79"), [] { showMethod(); });

    // "Calculate" is the page's default button: Return and Enter press it while the
    // page shows (a shortcut of the page is live only while the page is visible).
    auto* calculate = kit::find<QPushButton>(w, u("PushButton1"));
    calculate->setDefault(true);
    for (const char* b : {"PushButton1", "PushButton77", "PushButton78", "PushButton79"})
        kit::find<QPushButton>(w, u(b))->setAutoDefault(false);
    QWidget* page = kit::find<QWidget>(w, kPage.page());
    // Qt reports the main Return key and the keypad's Enter as different keys, so each needs its
    // own shortcut.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* s = new QShortcut(QKeySequence(key), page);
        s->setContext(Qt::WindowShortcut);
        // click() goes through the button itself, so the shortcut runs the same action and does
        // nothing while the button is disabled.
        QObject::connect(s, &QShortcut::activated, calculate, [calculate] { calculate->click(); });
    }
}

void bindVectorsReport(kit::Window* w) {
    kit::onAction(w, QStringLiteral("PushButton82"), [w] {
        // Both columns are read once, before the sum, so the results column and the report lines
        // come from the same numbers.
        const vec::Column m = column(w, "mmagnitude");
        const vec::Column a = column(w, "aangle");
        sumRows(w, m, a, false);
        kit::Window* maker = kit::window(QStringLiteral("reportmkr"));
        // The results column has already been updated by now, even when there is no report maker
        // to write to.
        if (!maker)
            return;
        auto* edit = kit::find<QTextEdit>(maker, QStringLiteral("EditField1"));
        // The report is no change of the user's: it leaves the text's saved state alone.
        const bool changed = edit->document()->isModified();
        const QStringList lines = vec::reportLines(m, a);
        QTextCursor cursor = edit->textCursor();
        // Groups the insertions into one undo step, so a single undo takes the whole report out
        // again.
        cursor.beginEditBlock();
        // Goes from the last line to the first because each one is put at the very start: for
        // lines A and B, B is inserted first and A then lands above it. Text already in the editor
        // moves below the report. The index is signed, so the loop ends after 0, and an empty list
        // inserts nothing.
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            cursor.setPosition(0);
            cursor.insertText(lines[i]);
            cursor.insertText(QStringLiteral("\n"));
        }
        cursor.endEditBlock();
        // The editor takes over the cursor as the loop left it, just after the report's first
        // line.
        edit->setTextCursor(cursor);
        edit->document()->setModified(changed);
    });
}

}  // namespace sets::one
