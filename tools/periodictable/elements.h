#pragma once
// The periodic table's element data, free of widgets:
// one row per element (its record, its hover texts, its hit area and the cell the
// table picture draws under it). Qt Core only, so the picture's script uses it too.

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace periodictable {

// The ten record labels, in the order a record method writes them.
inline constexpr std::array<const char*, 10> kRecordLabels = {
    "elementsname", "atomicmass",   "atomicnumber", "series",       "atomicradius",
    "atomicvolume", "meltingpoint", "boilingpoint", "heatoffusion", "oxystates"};
// The hover strip, in the order a hover writes it.
inline constexpr std::array<const char*, 4> kHoverLabels = {"an", "en", "amm", "ic"};

struct Element {
    int number;
    // Place on the table: period 1 to 7 with its group 1 to 18; the lanthanide row
    // is period 8 and the actinide row period 9, their column counted from 1.
    int period;
    int group;
    const char* symbol;
    const char* hitArea;                 // the hit area's control name
    const char* method;                  // the record method's name
    std::array<const char*, 10> record;  // UTF-8 texts of kRecordLabels
    double mass;                         // added to the total on each press
    const char* row;                     // the list row
    const char* hoverName;
    const char* hoverMass;
    const char* hoverCharge;

    QString recordText(int i) const { return QString::fromUtf8(record[size_t(i)]); }
    QStringList hoverTexts() const;
    QString rowText() const { return QString::fromUtf8(row); }
};

// Elements 1 to 112, in order of atomic number.
std::span<const Element> elements();
// By atomic number, record method name or hit area name; nullptr when none.
const Element* element(int number);
const Element* byMethod(const QString& method);
const Element* byHitArea(const QString& name);

// The hit area over an element's cell, 27 x 24, in window content coordinates.
QRect hitArea(const Element& e);
// The table picture's canvas: where it lies in the window, and its size.
inline constexpr QPoint kCanvasOrigin{-4, 2};
inline constexpr QSize kCanvasSize{629, 437};
// The cell in the picture's own coordinates.
inline QRect cell(const Element& e) {
    return hitArea(e).translated(-kCanvasOrigin);
}

}  // namespace periodictable
