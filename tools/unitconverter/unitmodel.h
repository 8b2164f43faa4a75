#pragma once
// The unit converter's tables, free of widgets: the category list, each category's
// rows of the unit list with the conversion code each row chooses, the hidden
// pop-up's rows, and the conversion itself, which turns a conversion code and a
// value into the texts of the fifteen result rows.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace unitconverter {

constexpr int kRows = 15;

// The category list's rows, in order (row 9 is a blank separator).
const QStringList& categories();
// The category whose rows hide the value field.
QString dataCategory();

// A row of the unit list. A blank row has an empty text and no code.
struct UnitRow {
    QString text;
    QString code;
    int boldPair = 0;         // result row made bold (unit rows), 0 for none
    bool hidesField = false;  // data tables other than "Notation"
};

// The rows of the unit list for a category, blank rows included; empty for the
// blank category and for texts that name none.
std::vector<UnitRow> unitRows(const QString& category);
// A unit-list row by its text, among every category's rows; nullptr when no row
// has that text (blank rows included).
const UnitRow* findRow(const QString& text);
// Every category's rows, in order (79 rows).
std::vector<UnitRow> allUnitRows();

// The hidden pop-up's 63 rows; a row's index is the code it writes.
const QStringList& popupRows();

// What a conversion writes. With `block` false, the code has no block: the rows
// keep what they show. Otherwise every row is first emptied, then the texts below
// are written, and the value field ends hidden when `fieldHidden`.
struct Result {
    bool block = false;
    std::array<QString, kRows> description;
    std::array<QString, kRows> convert;
    bool fieldHidden = false;
};

// The conversion of `value` for the conversion code text `code` (compared as text:
// "7" selects a block, "07" and "7 " none). Code 39 has an empty block: it counts as
// no block.
Result convert(const QString& code, double value);

// Every code that has a block (84 codes, 39 included).
QStringList codes();

}  // namespace unitconverter
