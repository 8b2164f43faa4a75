// Temporary stand-in until the number module lands.
#include "kit/numbers.h"

#include <QLineEdit>

namespace kit {
double val(const QString& text) {
    return text.trimmed().toDouble();
}
QString str(double v) {
    return QString::number(v, 'g', 15);
}
QString strSingle(float v) {
    return QString::number(v, 'g', 7);
}
QString format(double v, const QString&) {
    return QString::number(v, 'f', 3);
}
double roundHalfAway(double v) {
    return std::round(v);
}
namespace {
PrecisionSource source = nullptr;
}
Precision precision() {
    return source ? source() : Precision::Thousandths;
}
void setPrecisionSource(PrecisionSource s) {
    source = s;
}
std::optional<QString> rounded(double v, const RoundingMasks&) {
    return str(v);
}
std::optional<QString> roundedNumeric(double v) {
    return str(v);
}
void writeRounded(QLineEdit* field, double v, const RoundingMasks& masks) {
    if (auto t = rounded(v, masks))
        field->setText(*t);
}
void writeRoundedNumeric(QLineEdit* field, double v) {
    if (auto t = roundedNumeric(v))
        field->setText(*t);
}
}  // namespace kit
