/*
 * Turns a running total and the text of a converter field into display strings, keeping no state,
 * so the caller supplies the total.
 */
#include "tools/periodictable/molarmass.h"

#include "kit/numbers.h"

namespace periodictable {

QString totalText(double total) {
    return kit::str(total) + QStringLiteral(" g/mol");
}

QString noTotalText() {
    return QStringLiteral("Click an element first");
}

Conversion convert(double total, const QString& molesText, const QString& gramsText) {
    // Both inputs are read before either result is written.
    const double m = kit::val(molesText);
    const double g = kit::val(gramsText);
    // With a total of 20, 2 moles give 40.000 grams and 100 grams give 5.000 moles.
    return {kit::format(total * m, QStringLiteral("0.000")),
            kit::format(g / total, QStringLiteral("0.000"))};
}

std::optional<QString> gramsFor(double total, const QString& molesText) {
    // An exact test is enough here, since Clear stores a plain 0.
    if (total == 0.0)
        return std::nullopt;
    return kit::format(kit::val(molesText) * total, QStringLiteral("0.00"));
}

std::optional<QString> molesFor(double total, const QString& gramsText) {
    if (total == 0.0)
        return std::nullopt;
    return kit::format(kit::val(gramsText) / total, QStringLiteral("0.000"));
}

}  // namespace periodictable
