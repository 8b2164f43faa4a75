#pragma once
// What the Relativity, Magnetism and Modern pages of Set Three share: the mask sets
// of their writers, the writer that puts the plain text down before rounding, and
// the unit labels that show the portrait window.

#include <QString>

#include "kit/numbers.h"

class QWidget;

namespace sets::three {

// Exponent forms with the exponent's sign. The masks without a leading "-" still
// show a negative value's minus (the number module's rule).
inline const kit::RoundingMasks kSciMasks{"#.0##e+", "#.0#e+", "#.0e+"};
inline const kit::RoundingMasks kSignedSciMasks{"-#.0##e+", "-#.0#e+", "-#.0e+"};
// Exponent forms that write a positive exponent without its sign.
inline const kit::RoundingMasks kSignedEMasks{"-#.0##e", "-#.0#e", "-#.0e"};

// Writes the plain text of v into the field, then lets the rounding rule replace it;
// with no rounding choice selected the plain text stays.
void putPlainFirst(QWidget* window, const char* field, double v,
                   const kit::RoundingMasks& masks = kit::kDecimalMasks);

// Writes v into the field through the rounding rule with the given masks (nothing
// written when no rounding choice is selected).
void putMasked(QWidget* window, const char* field, double v, const kit::RoundingMasks& masks);

// The numerical forms' fixed masks.
inline QString sci(double v) {
    return kit::format(v, QStringLiteral("#.##e+"));
}
inline QString fixed(double v) {
    return kit::format(v, QStringLiteral("#.##"));
}

// The numerical forms break their lines with a carriage return.
inline const QString kCR = QString(QChar(13));

}  // namespace sets::three
