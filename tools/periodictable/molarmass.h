#pragma once
// The molar-mass total's display and the mole-gram converters, as pure functions of
// the running total and the converter fields' texts.

#include <QString>

#include <optional>

namespace periodictable {

// The running total's display: plain number text and " g/mol".
QString totalText(double total);
// What acctotal says when a converter is used before any element is pressed.
QString noTotalText();

// Converter results after a press: grams for the moles text and moles for the
// grams text, both to three decimals.
struct Conversion {
    QString grams;
    QString moles;
};
Conversion convert(double total, const QString& molesText, const QString& gramsText);
// The converters on each keystroke: grams to two decimals, moles to three. No
// result while the total is 0 (nothing pressed yet): there is nothing to convert.
std::optional<QString> gramsFor(double total, const QString& molesText);
std::optional<QString> molesFor(double total, const QString& gramsText);

}  // namespace periodictable
