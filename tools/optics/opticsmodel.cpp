/*
 * Turns two refractive indices and a slider position into angles, label texts and diagram points,
 * keeping no state between calls. The physics sits in angles; labels and rays both call it, so the
 * refraction text and the drawn refracted ray come from one formula. NaN stands for a refraction
 * angle that doesn't exist, and both callers drop it because NaN fails their range checks.
 */
#include "tools/optics/opticsmodel.h"

#include <cmath>
#include <limits>

#include "kit/numbers.h"

namespace tools::optics {

namespace {

// Row order matters: the window's lists show these rows in this order and look the index up by row
// number, and "Custom" must stay at kCustomRow. Where a row names a range, its index is one end of
// it.
constexpr Medium kMedia[] = {
    {"Vacuum 1.00000", "1.00000"},
    {"Air at STP 1.00029", "1.00029"},
    {"Ice 1.31", "1.31"},
    {"Water at 20 C 1.33", "1.33"},
    {"Acetone 1.36", "1.36"},
    {"Ethyl alcohol 1.36", "1.36"},
    {"Sugar solution(30%) 1.38", "1.38"},
    {"Fluorite 1.433", "1.433"},
    {"Fused quartz 1.46", "1.46"},
    {"Glycerine 1.473", "1.473"},
    {"Sugar solution (80%) 1.49", "1.49"},
    {"Typical crown glass 1.52", "1.52"},
    {"Crown glasses 1.52-1.62", "1.62"},
    {"Spectacle crown, C-1 1.523", "1.523"},
    {"Sodium chloride 1.54", "1.54"},
    {"Polystyrene 1.55-1.59", "1.55"},
    {"Carbon disulfide 1.63", "1.63"},
    {"Flint glasses 1.57-1.75", "1.57"},
    {"Heavy flint glass 1.65", "1.65"},
    {"Extra dense flint, EDF-3 1.7200", "1.72"},
    {"Methylene iodide 1.74", "1.74"},
    {"Sapphire 1.77", "1.77"},
    {"Rare earth flint 1.7-1.84", "1.84"},
    {"Lanthanum flint 1.82-1.98", "1.98"},
    {"Arsenic trisulfide glass 2.04", "2.04"},
    {"Diamond 2.417", "2.417"},
    {"Custom", nullptr},
};

// Pixel coordinates: far beyond the diagram, well inside what a painter takes.
constexpr int kPixelLimit = 1 << 20;

int pixel(double v) {
    return whole(v, -kPixelLimit, kPixelLimit);
}

double radians(double degrees) {
    return degrees * kDegreesToRadians;
}

}  // namespace

int whole(double v, int lo, int hi) {
    // NaN would fail both comparisons below and reach the cast, where converting it to int is
    // undefined.
    if (std::isnan(v))
        return lo;
    if (v <= lo)
        return lo;
    if (v >= hi)
        return hi;
    return static_cast<int>(v);
}

std::span<const Medium> media() {
    return kMedia;
}

Angles angles(double n1, double n2, int a) {
    Angles r;
    r.refraction =
        std::asin((n1 / n2) * std::sin(radians(90 - static_cast<double>(a)))) * kRadiansToDegrees;
    r.critical =
        n2 < n1 ? std::asin(n2 / n1) * kRadiansToDegrees : std::numeric_limits<double>::quiet_NaN();
    r.polarizing = std::atan(n2 / n1) * kRadiansToDegrees;
    r.speed1 = 1.0 / n1;
    r.speed2 = 1.0 / n2;
    return r;
}

Labels labels(const QString& n1Text, const QString& n2Text, const QString& angleText, int a) {
    const QString degree = QStringLiteral("º");
    const double n1 = kit::val(n1Text);
    const double n2 = kit::val(n2Text);
    const Angles g = angles(n1, n2, a);
    Labels l;
    l.refraction = QStringLiteral("θr: ");
    // False for NaN too, so at total internal reflection the label keeps just its "θr: " prefix.
    if (g.refraction < 90)
        l.refraction += kit::str(g.refraction) + degree;
    l.critical = QStringLiteral("θc: ");
    if (n2 < n1)
        l.critical += kit::str(g.critical) + degree;
    l.polarizing = QStringLiteral("θp: ") + kit::str(g.polarizing) + degree;
    l.incidence = QStringLiteral("θi: ") + angleText + degree;
    l.index1 = QStringLiteral("n1: ") + n1Text;
    l.index2 = QStringLiteral("n2: ") + n2Text;
    l.speed1 = QStringLiteral("Medium 1:  ") + kit::str(g.speed1) + QStringLiteral(" c");
    l.speed2 = QStringLiteral("Medium 2:  ") + kit::str(g.speed2) + QStringLiteral(" c");
    return l;
}

Rays rays(double n1, double n2, int a) {
    Rays r;
    // The schematic: below 45 degrees a border point lies where the ray truly meets
    // the edge; from 45 on it lies on the next edge, 166 tan(angle - 45) from the
    // corner.
    if (a < 45)
        r.incidentStart = QPoint(pixel(kHalf - kHalf * std::tan(radians(a))), 0);
    else if (a < 90)
        r.incidentStart = QPoint(0, pixel(kHalf * std::tan(radians(a - 45))));
    else
        r.incidentStart = QPoint(0, pixel(kHalf + kHalf * std::tan(radians(0))));

    // For a in 0..90 each tangent below gets an angle of 0 to 45 degrees, well away from the pole
    // at 90.
    const int reflected = 180 - a;
    if (a < 45)
        r.reflectedStart = QPoint(pixel(kHalf * std::tan(radians(reflected - 135))), kSide);
    else if (a < 90)
        r.reflectedStart = QPoint(0, pixel(kHalf + kHalf * std::tan(radians(reflected - 90))));
    else
        r.reflectedStart = QPoint(0, pixel(kHalf * std::tan(radians(reflected - 45))));

    const double theta = angles(n1, n2, a).refraction;
    // Below 45 degrees the ray ends on the right edge, from there on the bottom edge: 16.4 gives y
    // = 166 + 48.9, cut to 214, and 60 gives x = 332 - 44.5, cut to 287. NaN matches neither
    // branch and leaves refractedEnd empty.
    if (0 <= theta && theta < 45)
        r.refractedEnd = QPoint(kSide, pixel(kHalf * std::tan(radians(theta)) + kHalf));
    else if (45 <= theta && theta < 90)
        r.refractedEnd = QPoint(pixel(kSide - kHalf * std::tan(radians(theta - 45))), kSide);
    return r;
}

int sliderForAngle(double degrees) {
    // A typed 30 gives 60, 30.5 gives 59 as the fraction is dropped, and 100 gives 0.
    return whole(90 - degrees, 0, 90);
}

double typedRefraction(double n1, double n2, double degrees) {
    return std::asin((n1 / n2) * std::sin(degrees * 0.0174532925)) * 57.2957795131;
}

}  // namespace tools::optics
