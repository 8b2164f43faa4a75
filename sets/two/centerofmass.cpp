// Set Two's center-of-mass page (formula 40): a table of up to eight point masses
// on a line, their center of mass, and each row's mass and location solved back
// from it.

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>

#include <array>
#include <vector>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/formpage.h"
#include "sets/pages.h"
#include "sets/two/waves.h"

namespace sets::two {

namespace {

// Lays out an eight-row page from a control list, then wires its buttons to small pure
// calculations. A solve or Calculate press goes one way: readTable copies the text fields into a
// Table, one of three functions works on that copy, and put writes the answer into a single field.
// The fields themselves are the only state kept between presses, so an answer just written becomes
// input for the next solve. Controls must be built before handlers, tab order and the key filter
// are attached, since those look controls up by name.
constexpr int kPageValue = 2;
// The positions in kRowPlaces, the names in centerOfMassFields and the ruled lines in form() are
// written out for eight rows. Raising this number alone would leave the added rows with a top of 0
// and out of reach of the clear button.
constexpr int kRows = 8;
const FormPage kPage(kPageValue);

// Builds the name used when the field is created, read and written, so row 3 is "m3mass" in all
// three places. centerOfMassFields spells the same names out by hand and has to agree.
QString massField(int row) {
    return QStringLiteral("m%1mass").arg(row);
}
QString locationField(int row) {
    return QStringLiteral("l%1").arg(row);
}

// Row k's controls: buttons RadioButton(2k - 1) and (2k), fields m<k>mass and l<k>,
// labels StaticText(2k + 7) and (2k + 8).
struct RowPlace {
    // Tops are stored per row because the spacing is uneven: buttons step by 32 or 33, and in row
    // 7 the mass field sits at 312 but the location field at 311.
    int buttons, mass, location, labels;  // tops
};
constexpr std::array<RowPlace, kRows> kRowPlaces{{
    {119, 117, 117, 117},
    {151, 149, 149, 151},
    {184, 182, 182, 183},
    {216, 214, 214, 215},
    {249, 247, 247, 247},
    {281, 279, 279, 281},
    {314, 312, 311, 313},
    {347, 345, 345, 345},
}};

// Returns a fresh list on each call, for both centerOfMassForm and the page builder, so the two
// work from the same layout.
std::vector<kit::Ctl> form() {
    const int centred = Qt::AlignCenter;
    const QColor headerFill(0xe6, 0xe6, 0xe6);
    std::vector<kit::Ctl> t{
        kit::ctl(kit::Kind::Rect, QStringLiteral("Rectangle1"), 154, 88, 365, 24)
            .background(headerFill)
            .in(kPage.page()),
        kit::ctl(kit::Kind::Rect, QStringLiteral("Rectangle2"), 518, 88, 365, 24)
            .background(headerFill)
            .in(kPage.page()),
        kPage.label("StaticText25", 216, 90, 80, 20, "Mass").aligned(centred),
        kPage.label("StaticText26", 399, 90, 80, 20, "Location").aligned(centred),
        kPage.label("StaticText28", 518, 90, 365, 22, "Calculation").aligned(centred),
        line("Line3", 153, 110, 518, 110, kPageValue),
        line("Line2", 153, 142, 518, 142, kPageValue),
        line("Line4", 153, 175, 518, 175, kPageValue),
        line("Line5", 153, 208, 518, 208, kPageValue),
        line("Line6", 153, 241, 518, 241, kPageValue),
        line("Line7", 153, 273, 518, 273, kPageValue),
        line("Line8", 153, 306, 518, 306, kPageValue),
        line("Line9", 153, 339, 518, 339, kPageValue),
        line("Line11", 154, 108, 154, 417, kPageValue),
        line("Line12", 518, 109, 518, 417, kPageValue),
        line("Line10", 154, 372, 881, 372, kPageValue),
        line("Line13", 882, 108, 882, 418, kPageValue),
        line("Line14", 153, 417, 880, 417, kPageValue),
        kPage.label("StaticText74", 548, 312, 80, 19, "Xcm:")
            .aligned(Qt::AlignRight | Qt::AlignVCenter),
        kPage.label("StaticText86", 776, 311, 43, 20, "m"),
    };
    // Row 1 gets StaticText9 and 10, row 8 gets 23 and 24, which stops just short of the header
    // label StaticText25. Rows count from 1 while kRowPlaces counts from 0, hence k - 1.
    for (int k = 1; k <= kRows; ++k) {
        const int top = kRowPlaces[k - 1].labels;
        t.push_back(kPage.label(QStringLiteral("StaticText%1").arg(2 * k + 7), 305, top, 24, 20,
                                QStringLiteral("Kg")));
        t.push_back(kPage.label(QStringLiteral("StaticText%1").arg(2 * k + 8), 488, top, 24, 20,
                                QStringLiteral("m")));
    }
    // The fields first, so that they come first in the focus order, row by row.
    for (int k = 1; k <= kRows; ++k) {
        const RowPlace& r = kRowPlaces[k - 1];
        t.push_back(kPage.input(massField(k), 216, r.mass));
        t.push_back(kPage.input(locationField(k), 399, r.location));
    }
    t.push_back(kPage.result(QStringLiteral("centerofmass"), 639, 313, 125, 22).readonly());
    // Odd numbers solve for mass and even ones for location: row 3 has RadioButton5 and
    // RadioButton6. buildCenterOfMassPage repeats this arithmetic to attach the handlers, so both
    // must change together.
    for (int k = 1; k <= kRows; ++k) {
        const int top = kRowPlaces[k - 1].buttons;
        t.push_back(kPage.solveFor(QStringLiteral("RadioButton%1").arg(2 * k - 1), 166, top, 46, 20,
                                   QStringLiteral("M%1:").arg(k),
                                   QStringLiteral("Mass %1 in Kilograms").arg(k)));
        t.push_back(
            kPage.solveFor(QStringLiteral("RadioButton%1").arg(2 * k), 349, top, 46, 20,
                           QStringLiteral("X%1:").arg(k),
                           QStringLiteral("Location %1 (along the x-axis) in meters").arg(k)));
    }
    t.push_back(kit::button(QStringLiteral("PushButton1"), 166, 384, 340, 20,
                            QStringLiteral("Clear all Entries"))
                    .size(12)
                    .tip(QStringLiteral("Clear all Mass and Location entries"))
                    .in(kPage.page()));
    t.push_back(
        kit::button(QStringLiteral("PushButton71"), 639, 384, 125, 20, QStringLiteral("Calculate"))
            .size(12)
            .tip(QStringLiteral("Click here to calculate the main formula"))
            .in(kPage.page()));
    t.push_back(kPage.show(QStringLiteral("formulapush40"), 772, 384, 30));
    return t;
}

// The table as numbers, row 1 first (index 0 unused).
struct Table {
    // The extra slot lets the formulas index by row number directly, from 1 to kRows.
    std::array<double, kRows + 1> m{}, l{};
    double xcm = 0.0;
};

// Takes in all seventeen fields whichever value is being solved for; the solving functions leave
// the old value of their own unknown out of the sum.
Table readTable(kit::Window* w) {
    Table t;
    for (int k = 1; k <= kRows; ++k)
        t.m[k] = num(w, massField(k));
    for (int k = 1; k <= kRows; ++k)
        t.l[k] = num(w, locationField(k));
    t.xcm = num(w, QStringLiteral("centerofmass"));
    return t;
}

// The mass row `row` must have for the table's center of mass to be Xcm: the other
// rows' moments, then Xcm times each of their masses, over Xcm less the own place.
double massOfRow(const Table& t, int row) {
    std::vector<int> others;
    for (int j = 1; j <= kRows; ++j)
        if (j != row)
            others.push_back(j);
    // The sum is seeded with the first other row, which is row 2 when solving row 1 and row 1
    // otherwise, so the next loop starts at index 1.
    double s = (-t.m[others[0]]) * t.l[others[0]];
    for (size_t i = 1; i < others.size(); ++i)
        s = s - t.m[others[i]] * t.l[others[i]];
    for (const int j : others)
        s = s + t.xcm * t.m[j];
    // With 2 kg at 1 m, Xcm 3 and this row at 7 m, s is -2 + 6 = 4 and d is -4, giving 1 kg. If
    // the row lies exactly at Xcm, d is zero and the floating-point quotient is infinite or NaN.
    const double d = (-t.l[row]) + t.xcm;
    return (-s) / d;
}

// The location row `row` must have: Xcm times the whole mass, less the other rows'
// moments, over the row's own mass.
double locationOfRow(const Table& t, int row) {
    // The row's own mass belongs in this total, while its own location is skipped below. For
    // masses 2 and 1, the first at 1 m, and Xcm 3: p is 9, less 2 leaves 7, over 1 gives 7 m.
    double mass = t.m[1];
    for (int j = 2; j <= kRows; ++j)
        mass = mass + t.m[j];
    double p = t.xcm * mass;
    for (int j = 1; j <= kRows; ++j)
        if (j != row)
            p = p - t.m[j] * t.l[j];
    return p / t.m[row];
}

// Sum of mass times location over total mass: 2 kg at 1 m and 1 kg at 7 m give 9 / 3 = 3. Rows of
// zero mass add nothing to either sum, but if the total is zero the division gives no finite
// result.
double centerOfMass(const Table& t) {
    double moments = t.m[1] * t.l[1];
    double mass = t.m[1];
    for (int j = 2; j <= kRows; ++j)
        moments = moments + t.m[j] * t.l[j];
    for (int j = 2; j <= kRows; ++j)
        mass = mass + t.m[j];
    return moments / mass;
}

// Return and Enter press "Calculate" while the page shows and no other push
// button has the focus; the window has no default button otherwise.
class ReturnCalculates : public QObject {
  public:
    // Making the button the parent ties the filter's lifetime to it and lets eventFilter get the
    // button back through parent(), so the filter must not be given another parent.
    ReturnCalculates(kit::Window* w, QPushButton* calculate) : QObject(calculate), w_(w) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses delivered to the window itself count; one that a focused child accepts
        // does not propagate this far.
        if (event->type() != QEvent::KeyPress || watched != w_)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        auto* pages = kit::find<QStackedWidget>(w_, QStringLiteral("PagePanel1"));
        auto* calculate = static_cast<QPushButton*>(parent());
        auto* focused = qobject_cast<QPushButton*>(w_->focusWidget());
        // The stack's index is compared with the page value directly, so the two numberings must
        // match. Focus on a field or on Calculate itself lets the key through to the click; focus
        // on another push button leaves it alone.
        if (pages->currentIndex() != kPageValue || (focused && focused != calculate))
            return false;
        // Goes through the button, so the key runs the same handler as a mouse click. Returning
        // true then keeps the window from handling the key as well.
        calculate->click();
        return true;
    }

  private:
    kit::Window* w_;
};

}  // namespace

// Built once and shared by reference. The result field is in the list too, so the clear button
// empties it along with the masses and locations.
const QStringList& centerOfMassFields() {
    static const QStringList fields{
        "m1mass", "m2mass", "m3mass", "m4mass", "m5mass", "m6mass", "m7mass", "m8mass",       "l1",
        "l2",     "l3",     "l4",     "l5",     "l6",     "l7",     "l8",     "centerofmass",
    };
    return fields;
}

std::vector<kit::Ctl> centerOfMassForm() {
    return form();
}

void buildCenterOfMassPage(kit::Window* w) {
    const std::vector<kit::Ctl> table = form();
    // The list is held in a local because the span only refers to its elements and does not keep
    // them alive.
    kit::build(w->content(), std::span<const kit::Ctl>(table));
    const QColor upper(0x99, 0x99, 0x99), lower(0x80, 0x80, 0x80);
    for (const char* name : {"Rectangle1", "Rectangle2"})
        if (auto* shape = qobject_cast<kit::Shape*>(kit::findObject(w, QLatin1String(name))))
            shape->setBorderColors(upper, lower);
    // The result field follows the last location.
    QWidget::setTabOrder(kit::find<QWidget>(w, locationField(kRows)),
                         kit::find<QWidget>(w, QStringLiteral("centerofmass")));

    // The handlers run long after this loop ends, so k is captured by value. They read the table
    // at the moment of the press, picking up whatever the fields hold then.
    for (int k = 1; k <= kRows; ++k) {
        kit::onSolve(w, QStringLiteral("RadioButton%1").arg(2 * k - 1),
                     [w, k] { put(w, massField(k), massOfRow(readTable(w), k)); });
        kit::onSolve(w, QStringLiteral("RadioButton%1").arg(2 * k),
                     [w, k] { put(w, locationField(k), locationOfRow(readTable(w), k)); });
    }
    kit::onAction(w, QStringLiteral("PushButton71"),
                  [w] { put(w, QStringLiteral("centerofmass"), centerOfMass(readTable(w))); });
    kit::onAction(w, QStringLiteral("PushButton1"), [w] {
        for (const QString& field : centerOfMassFields())
            kit::setText(w, field, QString());
    });
    kit::onAction(w, QStringLiteral("formulapush40"), [w] {
        showFormula(w, QStringLiteral("Not available"), QStringLiteral("centerofmass1"),
                    QStringLiteral("Center of Mass"),
                    QStringLiteral("This is used to find the center of mass of a set of object "
                                   "when their distances from an arbritary point and the mass in "
                                   "kilograms is knowm."),
                    40);
    });

    auto* calculate = kit::find<QPushButton>(w, QStringLiteral("PushButton71"));
    calculate->setDefault(true);
    // Installing a filter does not hand over ownership; the button passed as parent deletes it,
    // and Qt drops a destroyed filter from the window by itself.
    w->installEventFilter(new ReturnCalculates(w, calculate));
}

}  // namespace sets::two
