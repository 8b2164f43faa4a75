#include "kit/numbers.h"

#include "kit/forms.h"
#include "kit/longtext.h"
#include "kit/options.h"
#include "kit/window.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace kit {

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

using Digits = DecimalDigits;

// Digits and exponent of to_chars' scientific text ("d.ddde+x" or "de+x").
Digits parseScientific(const char* first, const char* last) {
    const char* e = std::find(first, last, 'e');
    Digits d;
    d.digits.reserve(static_cast<size_t>(e - first));
    d.digits.push_back(*first);
    if (e - first > 2)
        d.digits.append(first + 2, e);
    if (e != last)
        std::from_chars(e + (e[1] == '+' ? 2 : 1), last, d.exponent);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Every digit of the binary value: a double has at most 767 significant decimal
// digits, so this precision never rounds.
Digits exactDigits(double a) {
    char buf[840];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 780);
    return parseScientific(buf, r.ptr);
}

// An upper bound of how many significant digits the exact value has, given the
// power of ten of its first digit (or one above): a multiple of 2^-k ends k places
// after the point, an integer at the units.
int exactLengthBound(double a, int exponent) {
    int e2 = 0;
    const double f = std::frexp(a, &e2);
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    e2 += std::countr_zero(m) - 53;
    return exponent + 1 + std::max(0, -e2);
}

// The shortest digits that read back as the same value.
Digits shortestDigits(double a) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    return parseScientific(buf, r.ptr);
}

// Keeps `keep` significant digits, rounding half away from zero; a carry moves the
// exponent up ("9.996" to three digits is "10.0", i.e. 1 x 10^1). Fewer than zero
// kept digits means the value is below half the last kept place: zero.
Digits roundSignificant(Digits d, int keep) {
    if (keep < 0)
        return {};
    if (static_cast<int>(d.digits.size()) <= keep)
        return d;
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
    return d;
}

// The decimal digit of place 10^place (0 beyond the stored digits).
char digitAt(const Digits& d, int place) {
    const int index = d.exponent - place;
    if (d.zero() || index < 0 || index >= static_cast<int>(d.digits.size()))
        return '0';
    return d.digits[static_cast<size_t>(index)];
}

QString nonFinite(double v) {
    if (std::isnan(v))
        return QStringLiteral("NAN(000)");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString exponentText(int exponent, bool alwaysSign) {
    if (exponent < 0)
        return QLatin1Char('-') + QString::number(-exponent);
    return (alwaysSign ? QStringLiteral("+") : QString()) + QString::number(exponent);
}

// Plain text with at most `significant` digits (see str()).
QString plain(double v, int significant) {
    if (!std::isfinite(v))
        return nonFinite(v);
    if (v == 0)
        return QStringLiteral("0");
    const double a = std::fabs(v);
    const QString sign = v < 0 ? QStringLiteral("-") : QString();
    if (a < 1e15 && std::trunc(a) == a)
        return sign + QString::number(static_cast<qint64>(a));
    // One digit past the kept ones decides the rounding.
    const Digits d = roundSignificant(leadingDigits(a, significant + 1), significant);
    const QString digits =
        QString::fromLatin1(d.digits.data(), static_cast<qsizetype>(d.digits.size()));
    if (d.exponent < -4 || d.exponent >= 15) {
        QString out = sign + digits.left(1);
        if (digits.size() > 1)
            out += QLatin1Char('.') + digits.mid(1);
        return out + QLatin1Char('e') + exponentText(d.exponent, true);
    }
    if (d.exponent < 0)
        return sign + QStringLiteral("0.") + QString(-d.exponent - 1, QLatin1Char('0')) + digits;
    const int intDigits = d.exponent + 1;
    if (digits.size() <= intDigits)
        return sign + digits + QString(intDigits - digits.size(), QLatin1Char('0'));
    return sign + digits.left(intDigits) + QLatin1Char('.') + digits.mid(intDigits);
}

// A format mask read once: [-] int-places [. frac-places] [e|e+].
struct Mask {
    int intMin = 0;  // integer places from the first '0' on: always written
    bool point = false;
    int fracPlaces = 0;
    int fracMin = 0;  // fraction places up to the last '0': always written
    bool scientific = false;
    bool exponentSign = false;
    QChar e = QLatin1Char('e');
};

Mask parseMask(const QString& text) {
    Mask m;
    int intPlaces = 0;
    int firstIntZero = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
            m.scientific = true;
            m.e = c;
            m.exponentSign = i + 1 < text.size() && text.at(i + 1) == QLatin1Char('+');
            break;
        }
        if (c == QLatin1Char('.')) {
            m.point = true;
        } else if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            if (m.point) {
                ++m.fracPlaces;
                if (c == QLatin1Char('0'))
                    m.fracMin = m.fracPlaces;
            } else {
                if (c == QLatin1Char('0') && firstIntZero < 0)
                    firstIntZero = intPlaces;
                ++intPlaces;
            }
        }
        // A leading '-' (and anything else) writes nothing: the sign follows the value.
    }
    if (firstIntZero >= 0)
        m.intMin = intPlaces - firstIntZero;
    return m;
}

// The fraction places of the mask: trailing zeros dropped down to the always-written
// ones. The texts are put together as bytes first: a huge value has hundreds of
// integer places.
std::string fraction(const Digits& d, const Mask& m) {
    std::string out(static_cast<size_t>(m.fracPlaces), '0');
    for (int place = 1; place <= m.fracPlaces; ++place)
        out[static_cast<size_t>(place - 1)] = digitAt(d, -place);
    out.resize(std::max(out.find_last_not_of('0') + 1, static_cast<size_t>(m.fracMin)));
    return out;
}

QString formatFixed(double a, bool negative, const Mask& m) {
    // From 2^53 up every double is an integer and no place rounds; the shortest
    // digits then show what reads back as the value (1e23, not 99999999999999991611392).
    Digits d;
    if (a >= 9007199254740992.0) {
        d = shortestDigits(a);
    } else if (a != 0) {
        // Below 2^53 the integer part has at most 16 digits: with the mask's
        // fraction places and the digit that decides the rounding, 17 more do.
        d = leadingDigits(a, 17 + m.fracPlaces);
        d = roundSignificant(d, d.exponent + 1 + m.fracPlaces);
    }
    std::string out;
    if (negative && !d.zero())
        out += '-';
    const size_t integerStart = out.size();
    if (!d.zero() && d.exponent >= 0) {
        // The digits down to the units, then zeros where they end.
        const size_t places = static_cast<size_t>(d.exponent) + 1;
        const size_t known = std::min(places, d.digits.size());
        out.append(d.digits, 0, known);
        out.append(places - known, '0');
    }
    const size_t integerPlaces = out.size() - integerStart;
    if (integerPlaces < static_cast<size_t>(m.intMin))
        out.insert(integerStart, static_cast<size_t>(m.intMin) - integerPlaces, '0');
    if (m.point)
        out += '.' + fraction(d, m);
    // A mask without a point and without a '0' would write nothing at all for zero.
    if (out.size() == integerStart)
        out += '0';
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString formatScientific(double a, bool negative, const Mask& m) {
    Digits d;
    if (a != 0)
        d = roundSignificant(leadingDigits(a, 2 + m.fracPlaces), 1 + m.fracPlaces);
    QString out;
    if (!d.zero())
        out += QLatin1Char(d.digits[0]);
    else if (m.intMin > 0)
        out += QLatin1Char('0');
    if (m.point) {
        // Fraction places of the mantissa, counted from its single leading digit.
        Digits mantissa = d;
        mantissa.exponent = 0;
        const std::string places = fraction(mantissa, m);
        out +=
            QLatin1Char('.') + QLatin1String(places.data(), static_cast<qsizetype>(places.size()));
    }
    if (out.isEmpty())
        out = QStringLiteral("0");
    out += m.e + exponentText(d.exponent, m.exponentSign);
    return (negative && !d.zero() ? QStringLiteral("-") : QString()) + out;
}

Precision preferencesPrecision() {
    if (!kit::isRegistered(QStringLiteral("preferences")))
        return Precision::Thousandths;
    static const struct {
        const char* name;
        Precision precision;
    } buttons[] = {{"checkthousands", Precision::Thousandths},
                   {"checkhundreds", Precision::Hundredths},
                   {"checkten", Precision::Tenths},
                   {"checknone", Precision::None}};
    for (const auto& b : buttons)
        if (kit::option(QLatin1String(b.name)))
            return b.precision;
    return Precision::Unset;
}

PrecisionSource& currentSource() {
    static PrecisionSource source = &preferencesPrecision;
    return source;
}

QLineEdit* fieldOf(QWidget* window, const QString& name) {
    if (!window)
        return nullptr;
    // Through the one lookup, so that a field of a page not built yet is built.
    auto* field = qobject_cast<QLineEdit*>(findObject(window, name));
    if (!field)
        qWarning("kit: no field %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return field;
}

}  // namespace

DecimalDigits leadingDigits(double a, int count) {
    // The digits rounded to nine places past the asked ones, and past the 17 that
    // tell doubles apart: cutting them gives the exact value's cut, unless those
    // extra places all read 0 while the exact value is longer, where rounding may
    // have carried up from ...999. Only a double within a relative 1e-26 or so of a
    // shorter decimal is in that case (and a count as long as a double's whole
    // expansion): those take every digit. Everything else works out a few dozen digits, not the
    // 767 of a tiny value or the 309 of a huge one.
    constexpr int kGuard = 9;
    const int places = std::max(count, 17) + kGuard;
    Digits d;
    if (count <= 0)
        return d;
    if (places < 767) {
        char buf[800];
        auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, places - 1);
        d = parseScientific(buf, r.ptr);
        if (static_cast<int>(d.digits.size()) <= count && exactLengthBound(a, d.exponent) > places)
            d = exactDigits(a);
    } else {
        d = exactDigits(a);
    }
    if (static_cast<int>(d.digits.size()) > count) {
        d.digits.resize(static_cast<size_t>(count));
        d.digits.erase(d.digits.find_last_not_of('0') + 1);
    }
    return d;
}

double val(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text.at(i).unicode()))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Only the syntax allowed here reaches the converter, so nothing else (hex,
    // inf, nan, locale points) can ever be read.
    std::string number;
    bool anyDigit = false;
    int leadingPlace = 0;  // power of ten of the first non-zero digit, roughly
    bool seenNonZero = false;
    int intDigits = 0;
    while (i < n && isDigit(text.at(i).unicode())) {
        const char c = static_cast<char>(text.at(i).unicode());
        if (c != '0' || seenNonZero) {
            seenNonZero = true;
            ++intDigits;
        }
        number.push_back(c);
        anyDigit = true;
        ++i;
    }
    int fracZeros = 0;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        number.push_back('.');
        ++i;
        while (i < n && isDigit(text.at(i).unicode())) {
            const char c = static_cast<char>(text.at(i).unicode());
            if (!seenNonZero) {
                if (c == '0')
                    ++fracZeros;
                else
                    seenNonZero = true;
            }
            number.push_back(c);
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return 0;
    if (!seenNonZero)
        return negative ? -0.0 : 0.0;
    leadingPlace = intDigits > 0 ? intDigits - 1 : -(fracZeros + 1);
    long long exponent = 0;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-'))) {
            expNegative = text.at(j) == QLatin1Char('-');
            ++j;
        }
        if (j < n && isDigit(text.at(j).unicode())) {
            number.push_back('e');
            if (expNegative)
                number.push_back('-');
            while (j < n && isDigit(text.at(j).unicode())) {
                const char c = static_cast<char>(text.at(j).unicode());
                number.push_back(c);
                if (exponent < 100000)
                    exponent = exponent * 10 + (c - '0');
                ++j;
            }
            if (expNegative)
                exponent = -exponent;
        }
    }
    double value = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ec == std::errc::result_out_of_range)
        value = leadingPlace + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

QString str(double v) {
    return plain(v, 15);
}

QString strSingle(float v) {
    return plain(static_cast<double>(v), 7);
}

QString format(double v, const QString& mask) {
    if (!std::isfinite(v))
        return nonFinite(v);
    const Mask m = parseMask(mask);
    const double a = std::fabs(v);
    const bool negative = std::signbit(v);
    return m.scientific ? formatScientific(a, negative, m) : formatFixed(a, negative, m);
}

double roundHalfAway(double v) {
    return std::round(v);
}

Precision precision() {
    const PrecisionSource source = currentSource();
    return source ? source() : preferencesPrecision();
}

void setPrecisionSource(PrecisionSource source) {
    currentSource() = source ? source : &preferencesPrecision;
}

std::optional<QString> rounded(double v, const RoundingMasks& masks) {
    switch (precision()) {
        case Precision::Thousandths:
            return format(v, masks[0]);
        case Precision::Hundredths:
            return format(v, masks[1]);
        case Precision::Tenths:
            return format(v, masks[2]);
        case Precision::None:
            return str(v);
        case Precision::Unset:
            break;
    }
    return std::nullopt;
}

namespace {

// Plain text of Round(shown * scale) / scale, where `shown` is v as its plain text
// reads back.
QString roundedTo(double v, double scale) {
    // Reading "INF" back would give 0: non-finite values are written as they are.
    if (!std::isfinite(v))
        return str(v);
    const double shown = val(str(v));
    const double scaled = shown * scale;
    // A value so large that scaling overflows has no places to round.
    if (!std::isfinite(scaled))
        return str(shown);
    return str(roundHalfAway(scaled) / scale);
}

}  // namespace

QString roundedThousandths(double v) {
    return roundedTo(v, std::pow(10.0, 3.0));
}

std::optional<QString> roundedNumeric(double v) {
    double scale = 0;
    switch (precision()) {
        case Precision::Thousandths:
            scale = 1000;
            break;
        case Precision::Hundredths:
            scale = 100;
            break;
        case Precision::Tenths:
            scale = 10;
            break;
        case Precision::None:
            return str(v);
        case Precision::Unset:
            return std::nullopt;
    }
    return roundedTo(v, scale);
}

void writeRounded(QLineEdit* field, double v, const RoundingMasks& masks) {
    if (!field)
        return;
    if (const auto text = rounded(v, masks))
        writeField(field, *text);
}

void writeRoundedNumeric(QLineEdit* field, double v) {
    if (!field)
        return;
    if (const auto text = roundedNumeric(v))
        writeField(field, *text);
}

void writeRounded(QWidget* window, const QString& field, double v, const RoundingMasks& masks) {
    writeRounded(fieldOf(window, field), v, masks);
}

void writeRoundedNumeric(QWidget* window, const QString& field, double v) {
    writeRoundedNumeric(fieldOf(window, field), v);
}

void writeThousandths(QWidget* window, const QString& field, double v) {
    if (QLineEdit* edit = fieldOf(window, field))
        writeField(edit, roundedThousandths(v));
}

void writePlainThenRounded(QWidget* window, const QString& field, double v,
                           const RoundingMasks& masks) {
    QLineEdit* edit = fieldOf(window, field);
    if (!edit)
        return;
    writeField(edit, str(v));
    writeRounded(edit, v, masks);
}

void writePlainThenNumeric(QWidget* window, const QString& field, double v) {
    QLineEdit* edit = fieldOf(window, field);
    if (!edit)
        return;
    writeField(edit, str(v));
    writeRoundedNumeric(edit, v);
}

double fieldValue(QWidget* window, const QString& field) {
    const QLineEdit* edit = fieldOf(window, field);
    return edit ? val(edit->text()) : 0.0;
}

}  // namespace kit
