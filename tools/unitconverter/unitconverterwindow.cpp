/*
 * Builds a form with a category list, a unit list and fifteen result rows, and turns the user's
 * choices into calls on the unitconverter functions. Choosing a category refills the unit list;
 * choosing a unit writes its code into the hidden field `decision`, and conversionmethod() reads
 * that code and the value field and rewrites the rows. `decision` is the state shared by the unit
 * list, the hidden pop-up and typing in the value field, so it has to be set before
 * conversionmethod() runs. clear() shows the value field again, so code that hides the field does
 * so afterwards.
 */
#include "tools/unitconverter/unitconverterwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/calculator/fieldmenu.h"
#include "tools/unitconverter/unitmodel.h"

KIT_REGISTER_WINDOW("mrunit", tools::UnitConverterWindow)

namespace tools {

namespace {

using unitconverter::kRows;

// Tops of the result rows' description labels; each value label sits a pixel lower.
constexpr int kRowTop[kRows] = {59,  77,  95,  114, 131, 149, 167, 186,
                                203, 221, 239, 258, 275, 293, 311};
// The stripes behind the odd rows, by row.
const char* const kStripe[kRows] = {
    "Rectangle2",  nullptr, "Rectangle4",  nullptr, "Rectangle6", nullptr, "Rectangle8", nullptr,
    "Rectangle10", nullptr, "Rectangle12", nullptr, "Rectangle5", nullptr, "Rectangle7"};

// Rows count from 0 but the control names from 1: row 0 is `description1` and row 14 is
// `description15`. value() follows the same scheme.
QString description(int row) {
    return QStringLiteral("description%1").arg(row + 1);
}
QString value(int row) {
    return QStringLiteral("convert%1").arg(row + 1);
}

std::vector<kit::Ctl> form() {
    std::vector<kit::Ctl> t{
        kit::listbox("formulalist", 20, 20, 175, 333).size(12),
        kit::listbox("partlist", 194, 20, 175, 333).size(12),
        kit::field("unitfield", 398, 20, 202, 20, "12")
            .size(12)
            .color(QColor(0, 0, 0))
            .background(QColor(0xff, 0xff, 0xff)),
        kit::ctl(kit::Kind::Rect, "Rectangle1", 398, 58, 202, 272)
            .background(QColor(0xff, 0xff, 0xff))
            .color(QColor(0x99, 0x99, 0x99)),
    };
    // The stripes come after Rectangle1 and before the labels, because a later entry lies over an
    // earlier one. kStripe holds a null for a row without a stripe.
    for (int row = 0; row < kRows; ++row)
        if (kStripe[row])
            t.push_back(kit::ctl(kit::Kind::Rect, kStripe[row], 399, kRowTop[row], 200, 18)
                            .background(QColor(0xee, 0xf3, 0xff)));
    t.push_back(
        kit::ctl(kit::Kind::Line, "Line1", 498, 58, 1, 271).color(QColor(0x99, 0x99, 0x99)));
    // Where a row's two labels overlap, the value lies over the description in rows 1
    // to 10 and the description over the value in rows 11 to 15: a click on a value
    // always copies it, a click on a name copies only from row 10 on.
    for (int row = 0; row < kRows; ++row) {
        const kit::Ctl d =
            kit::label(description(row), 406, kRowTop[row], 210, 18, "Label:").size(11);
        const kit::Ctl v =
            kit::label(value(row), 507, kRowTop[row] + 1, 100, 18, "Label:").size(11);
        if (row < 10) {
            t.push_back(d);
            t.push_back(v);
        } else {
            t.push_back(v);
            t.push_back(d);
        }
    }
    t.push_back(
        kit::label("StaticText1", 390, 335, 219, 20, "Click Converted Unit to Copy to Clipboard")
            .size(10)
            .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    // Holds the code of the chosen conversion as text, out of sight: unitChosen() and
    // popupChanged() write it, conversionmethod() reads it.
    t.push_back(kit::field("decision", 553, -61, 31, 22).size(12).hidden());
    t.push_back(kit::popup("PopupMenu1", 412, -12, 172, 20).size(11).hidden());
    return t;
}

kit::ListBox* listOf(const kit::Window* w, const char* name) {
    return kit::find<kit::ListBox>(w, QString::fromLatin1(name));
}

}  // namespace

// Builds the controls first, since the rest looks them up by name, then fills the lists and the
// pop-up. The Change handlers are bound last, so the filling can't run them.
UnitConverterWindow::UnitConverterWindow() : kit::Window(QStringLiteral("mrunit")) {
    setWindowTitle(QStringLiteral("Unit Converter / Data Table"));
    setFormSize(628, 374);
    const std::vector<kit::Ctl> table = form();
    kit::build(content(), std::span<const kit::Ctl>(table.data(), table.size()));

    // The stripes behind the odd rows have no border of their own.
    for (const char* stripe : kStripe)
        if (stripe)
            if (auto* shape = qobject_cast<kit::Shape*>(
                    kit::find<QWidget>(this, QString::fromLatin1(stripe))))
                shape->setBorderWidth(0);

    // A value label reaches past the table's right edge; cut there, a long value
    // shows its start ended with "…" inside the table, the whole on hover.
    const QRect frame = kit::find<QWidget>(this, QStringLiteral("Rectangle1"))->geometry();
    for (int row = 0; row < kRows; ++row) {
        auto* v = kit::find<QLabel>(this, value(row));
        // With Rectangle1 at x 398 and 202 wide, QRect::right() is 599, so a label at x 507
        // shrinks from 100 to 92 pixels.
        v->resize(std::min(v->width(), frame.right() - v->x()), v->height());
    }

    // The lists: headings, the categories, stripes.
    for (const char* name : {"formulalist", "partlist"}) {
        kit::ListBox* list = listOf(this, name);
        kit::stripe(list);
        list->setFocusPolicy(Qt::StrongFocus);
    }
    listOf(this, "formulalist")->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listOf(this, "formulalist")->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listOf(this, "partlist")->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listOf(this, "partlist")->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listOf(this, "formulalist")->setHeading(0, QStringLiteral("Choose Conversion"));
    for (const QString& c : unitconverter::categories())
        listOf(this, "formulalist")->addRow(c);
    listOf(this, "partlist")->setHeading(0, QStringLiteral("Convert From"));

    // The hidden pop-up's rows, added before its Change is bound; none chosen.
    auto* popup = kit::find<QComboBox>(this, QStringLiteral("PopupMenu1"));
    popup->addItems(unitconverter::popupRows());
    // A QComboBox selects its first item when items are added to an empty box, hence the reset to
    // -1.
    popup->setCurrentIndex(-1);

    // The value field's edit menu always acts on the value field, shown or not.
    menu_ = new FieldEditMenu(this, {QStringLiteral("unitfield")});
    menu_->setFixedTarget(kit::find<QLineEdit>(this, QStringLiteral("unitfield")));

    setTabOrder(kit::find<QWidget>(this, QStringLiteral("unitfield")), listOf(this, "formulalist"));
    setTabOrder(listOf(this, "formulalist"), listOf(this, "partlist"));

    kit::onChange(this, QStringLiteral("formulalist"), [this] { categoryChanged(); });
    kit::onChange(this, QStringLiteral("partlist"), [this] { unitChosen(); });
    kit::onChange(this, QStringLiteral("PopupMenu1"), [this] { popupChanged(); });
    // A new value re-runs the conversion while a unit or table row is chosen, so
    // the rows always follow the value shown.
    kit::onTextChange(this, QStringLiteral("unitfield"), [this] {
        // A blank spacer row or no selection is skipped, since `decision` may still hold the code
        // of an earlier choice.
        kit::ListBox* units = listOf(this, "partlist");
        const int row = units->listIndex();
        if (row >= 0 && !units->cell(row).isEmpty())
            conversionmethod();
    });

    // Copying: the value labels of rows 1 to 10, the descriptions of rows 10 to 15,
    // each copies its own row's value.
    for (int row = 0; row < kRows; ++row) {
        // `row` is captured by value because the handler outlives the loop variable.
        auto copy = [this, row](QPoint) {
            QApplication::clipboard()->setText(kit::text(this, value(row)));
            return false;
        };
        if (row < 10)
            kit::onMouseDown(this, value(row), copy);
        // Index 9, row 10, meets both conditions, so there the name and the value both copy.
        if (row >= 9)
            kit::onMouseDown(this, description(row), copy);
    }

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
    // About is the application's: the window passes it on.
    bindMenu(QStringLiteral("About"), [] { return false; });
}

void UnitConverterWindow::open() {
    clear();
}

void UnitConverterWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// Leaves the typed value, `decision` and both lists alone, so conversionmethod() can call it in
// the middle of a conversion.
void UnitConverterWindow::clear() {
    kit::find<QWidget>(this, QStringLiteral("unitfield"))->setVisible(true);
    for (int row = 0; row < kRows; ++row)
        kit::setText(this, description(row), QString());
    for (int row = 0; row < kRows; ++row)
        kit::setText(this, value(row), QString());
}

// Uses the row layout of the Length table in unitmodel.cpp, with empty texts in rows 5, 10 and 13
// to 15. The value labels keep their texts.
void UnitConverterWindow::distancedescription() {
    const char* names[kRows] = {"Inches",       "Feet",        "Yards",  "Miles",      "",
                                "Milimeters",   "Centimeters", "Meters", "Kilometers", "",
                                "Astron. Unit", "Light Year",  "",       "",           ""};
    for (int row = 0; row < kRows; ++row)
        kit::setText(this, description(row), QString::fromLatin1(names[row]));
}

// Asks convert() for the rows of the current code and value. A code without a block returns early
// and leaves the old rows standing; otherwise the rows are emptied and rewritten, so a short table
// keeps nothing of a longer one.
void UnitConverterWindow::conversionmethod() {
    const double v = kit::val(kit::text(this, QStringLiteral("unitfield")));
    auto* field = kit::find<QWidget>(this, QStringLiteral("unitfield"));
    field->setVisible(true);
    const unitconverter::Result r =
        unitconverter::convert(kit::text(this, QStringLiteral("decision")), v);
    if (!r.block)
        return;
    clear();
    for (int row = 0; row < kRows; ++row)
        kit::setText(this, description(row), r.description[std::size_t(row)]);
    for (int row = 0; row < kRows; ++row)
        kit::setText(this, value(row), r.convert[std::size_t(row)]);
    // Has to come after clear(), which shows the field.
    if (r.fieldHidden)
        field->setVisible(false);
}

// Empties the unit list and the rows before it looks at the selection, so having no selection or
// picking the blank category leaves both empty.
void UnitConverterWindow::categoryChanged() {
    kit::ListBox* units = listOf(this, "partlist");
    units->deleteAllRows();
    clear();
    kit::ListBox* categories = listOf(this, "formulalist");
    const int row = categories->listIndex();
    if (row < 0)
        return;
    const QString category = categories->cell(row);
    if (category.isEmpty())
        return;
    // Hidden after clear() has shown it; conversionmethod() brings it back for a row such as
    // Notation that needs a value.
    if (category == unitconverter::dataCategory())
        kit::find<QWidget>(this, QStringLiteral("unitfield"))->setVisible(false);
    for (const unitconverter::UnitRow& r : unitconverter::unitRows(category))
        units->addRow(r.text);
}

// Sets the rows back to the plain font, makes the row of the source unit bold, stores its code and
// converts. With nothing selected it converts again with the code last stored.
void UnitConverterWindow::unitChosen() {
    for (int row = 0; row < kRows; ++row)
        kit::find<QLabel>(this, description(row))->setFont(kit::formFont(11));
    for (int row = 0; row < kRows; ++row)
        kit::find<QLabel>(this, value(row))->setFont(kit::formFont(11));
    auto* field = kit::find<QLineEdit>(this, QStringLiteral("unitfield"));
    kit::ListBox* units = listOf(this, "partlist");
    const int index = units->listIndex();
    const unitconverter::UnitRow* chosen = nullptr;
    if (index >= 0) {
        const QString text = units->cell(index);
        if (text.isEmpty()) {
            clear();
            field->setFocus();
            return;
        }
        chosen = unitconverter::findRow(text);
        if (chosen) {
            kit::setText(this, QStringLiteral("decision"), chosen->code);
            // boldPair counts from 1, and 0 means no bold row: Kilograms has 6, so index 5, the
            // labels description6 and convert6, turns bold.
            if (chosen->boldPair > 0) {
                kit::find<QLabel>(this, description(chosen->boldPair - 1))
                    ->setFont(kit::formFont(11, true));
                kit::find<QLabel>(this, value(chosen->boldPair - 1))
                    ->setFont(kit::formFont(11, true));
            }
        }
    }
    conversionmethod();
    // conversionmethod() may have shown the field again. The Planets' Mass table, for one, doesn't
    // ask to hide it; its list row does, so the hiding is repeated here.
    if (chosen && chosen->hidesField)
        field->setVisible(false);
    else
        field->setFocus();
}

// The row index itself is the code: row 17, "Seconds", stores "17". A divider's index has no
// table, so choosing one leaves the rows as they are; -1 means no choice.
void UnitConverterWindow::popupChanged() {
    const int row = kit::find<QComboBox>(this, QStringLiteral("PopupMenu1"))->currentIndex();
    if (row < 0)
        return;
    kit::setText(this, QStringLiteral("decision"), QString::number(row));
    conversionmethod();
}

}  // namespace tools
