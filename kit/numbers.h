#pragma once
// Numbers as the formula pages read and write them: text to number, number to
// text, format masks and the rounding rule of the preferences window.

#include <QString>

#include <array>
#include <optional>
#include <string>

class QLineEdit;
class QWidget;

namespace kit {

// The leading decimal number of the text in the C locale: optional blanks, sign,
// digits, point, digits, exponent (e/E, sign, at least one digit). Empty or
// non-numeric text reads 0; "12abc" reads 12; ".5" reads 0.5. No hex, no inf/nan.
double val(const QString& text);

// Plain text of a value: "0" for +-0; integral values below 1e15 as their digits;
// otherwise at most 15 significant digits, trailing zeros dropped, exponent form
// ("1.5e+16", "2.5e-7") below 1e-4 or from 1e15 up. INF, -INF and NAN(000) for
// non-finite values.
QString str(double v);
// The same for a single-precision value: at most 7 significant digits (integral
// values below 1e15 are still written as all their digits).
QString strSingle(float v);

// Text of a value under a format mask ("-#.0##", "#.##e+", "0.00", "####" ...).
// '#' a digit shown only when significant, '0' a digit always shown, '.' the
// point (always written when the mask has one), rounding half away from zero at
// the last place the mask allows; "e"/"e+" scientific form with one digit before
// the point and the fewest exponent digits, "e+" always writing the exponent's
// sign. A negative value always shows its minus sign; a value that rounds to zero
// shows none. Non-finite values give INF, -INF or NAN(000).
QString format(double v, const QString& mask);

// The first `count` significant decimal digits of the exact binary value of a
// positive finite a, cut (not rounded), without trailing zeros, and the power of
// ten of the first: a = d0.d1d2... x 10^exponent. Every text above is rounded once
// from these, so ties are decided on the true value (2.675 is 2.67499999...).
// No digits for a count of 0 or less.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
    bool zero() const { return digits.empty(); }
};
DecimalDigits leadingDigits(double a, int count);

// Round(v): half away from zero.
double roundHalfAway(double v);

// The rounding choice of the preferences window at this moment: its radio buttons
// checkthousands, checkhundreds, checkten, checknone are tested in that order and
// the first selected decides. Unset when none is selected.
enum class Precision { Thousandths, Hundredths, Tenths, None, Unset };
Precision precision();

// Tests and tools may replace where the choice comes from (default: the
// preferences window, looked up by name).
using PrecisionSource = Precision (*)();
void setPrecisionSource(PrecisionSource source);

// Masks used for thousandths, hundredths and tenths by a rounding variant.
using RoundingMasks = std::array<QString, 3>;
inline const RoundingMasks kDecimalMasks{"-#.0##", "-#.0#", "-#.0"};

// The text the rounding rule gives for v: the mask of the chosen precision, or the
// plain text for None; nullopt when nothing is selected (nothing is written).
std::optional<QString> rounded(double v, const RoundingMasks& masks = kDecimalMasks);
// Numeric variant: plain text of Round(v * 10^n) / 10^n with n = 3, 2, 1, the plain
// text for None. Non-finite values are written as such.
std::optional<QString> roundedNumeric(double v);

// Numeric variant fixed at thousandths, whatever the preferences say: plain text
// of Round(v * 10^3) / 10^3, rounded from the value the plain text shows.
// Non-finite values are written as such, never the 0 that reading them back gives.
QString roundedThousandths(double v);

// Writes v into the field through the rounding rule (masks variant); writes
// nothing when no rounding choice is selected.
void writeRounded(QLineEdit* field, double v, const RoundingMasks& masks = kDecimalMasks);
void writeRoundedNumeric(QLineEdit* field, double v);
// The same, by window and field name.
void writeRounded(QWidget* window, const QString& field, double v,
                  const RoundingMasks& masks = kDecimalMasks);
void writeRoundedNumeric(QWidget* window, const QString& field, double v);
void writeThousandths(QWidget* window, const QString& field, double v);
// The plain text of v first, then the rounding rule's text over it: with no
// rounding choice selected the plain text stays.
void writePlainThenRounded(QWidget* window, const QString& field, double v,
                           const RoundingMasks& masks = kDecimalMasks);
void writePlainThenNumeric(QWidget* window, const QString& field, double v);
// Reads a field of a window as a number (val of its text).
double fieldValue(QWidget* window, const QString& field);

}  // namespace kit
