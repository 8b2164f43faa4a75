/*
 * Does the arithmetic on a column of vectors, given as magnitudes and angles in degrees, and words
 * the results as text. resultant() sums the components and hands them to fromNets(), which derives
 * magnitude, local angle, quadrant and standard angle; reportLines() prints that result, while
 * methodTexts() forms its own sums. Other functions convert single vectors, solve for an unknown
 * one, and choose pages and copies for printing. No function keeps state between calls.
 */
#include "tools/vectors/vectormodel.h"

#include <climits>
#include <cmath>

#include "kit/numbers.h"

namespace tools::vectors {

// Angle to the horizontal axis, from -90 to 90 degrees. The early return also keeps 0/0 away from
// atan when both sums are zero; with x zero and y not, the quotient is infinite and atan gives 90
// or -90.
double localAngle(double x, double y) {
    if (std::abs(y) < 1e-06)
        return 0;
    return std::atan(y / x) * kToDegrees;
}

// Adding 1 rounds away residues below about 5e-17, so such a sum counts as lying on the axis. Axis
// points satisfy more than one test and the first match wins, so the order matters: (0, 0) is
// NorthEast, (-3, 0) NorthWest and (0, -5) SouthWest.
Quadrant quadrantOf(double x, double y) {
    const double y1 = y + 1;
    const double x1 = x + 1;
    // Negated strict comparisons: every pair (a NaN included) takes one of the four.
    if (!(y1 < 1) && !(x1 < 1))
        return Quadrant::NorthEast;
    if (!(y1 < 1) && !(x1 > 1))
        return Quadrant::NorthWest;
    if (!(y1 > 1) && !(x1 > 1))
        return Quadrant::SouthWest;
    return Quadrant::SouthEast;
}

// Turns the local angle into one counted from the positive x axis, using only its size because the
// quadrant carries the direction. For (0, -5) the local angle is -90 and the quadrant SouthWest,
// giving 180 + 90 = 270.
double standardAngle(Quadrant q, double local) {
    switch (q) {
        case Quadrant::NorthEast:
            return std::abs(local);
        case Quadrant::NorthWest:
            return 180 - std::abs(local);
        case Quadrant::SouthWest:
            return 180 + std::abs(local);
        case Quadrant::SouthEast:
            break;
    }
    return 360 - std::abs(local);
}

Resultant fromNets(double x, double y) {
    Resultant r;
    r.x = x;
    r.y = y;
    r.magnitude = std::sqrt(x * x + y * y);
    r.local = localAngle(x, y);
    r.quadrant = quadrantOf(x, y);
    r.standard = standardAngle(r.quadrant, r.local);
    return r;
}

Resultant resultant(const Column& magnitudes, const Column& angles) {
    double x = 0;
    double y = 0;
    for (int i = 0; i < kRows; ++i)
        x += magnitudes[i] * std::cos(kToRadians * angles[i]);
    for (int i = 0; i < kRows; ++i)
        y += magnitudes[i] * std::sin(kToRadians * angles[i]);
    return fromNets(x, y);
}

QString quadrantLabel(Quadrant q) {
    switch (q) {
        case Quadrant::NorthEast:
            return QStringLiteral("º N/E");
        case Quadrant::NorthWest:
            return QStringLiteral("º N/W");
        case Quadrant::SouthWest:
            return QStringLiteral("º S/W");
        case Quadrant::SouthEast:
            break;
    }
    return QStringLiteral("º S/E");
}

QString netQuadrantLabel(Quadrant q) {
    switch (q) {
        case Quadrant::NorthEast:
            return QStringLiteral("º NE");
        case Quadrant::NorthWest:
            return QStringLiteral("º NW");
        case Quadrant::SouthWest:
            return QStringLiteral("º SW");
        case Quadrant::SouthEast:
            break;
    }
    return QStringLiteral("º SE");
}

Components toComponents(double magnitude, double angle) {
    return {magnitude * std::cos(kToRadians * angle), magnitude * std::sin(kToRadians * angle)};
}

// Angles run from -90 up to 270, since only a negative x adds the half turn: (-3, 3) gives -45 +
// 180 = 135, but (3, -3) stays at -45, where standardAngle() would give 315.
Polar toPolar(double x, double y) {
    Polar p;
    p.magnitude = std::sqrt(x * x + y * y);
    if (x == 0 && y == 0)
        return p;  // a zero row points nowhere: angle 0
    // A negative zero would turn the quotient's infinity round.
    const double across = x == 0 ? 0.0 : x;
    p.angle = kToDegrees * std::atan(y / across);
    if (x < 0)
        p.angle = p.angle + 180;
    return p;
}

// Finds the vector in the given row by taking every other row's components from the overall
// vector's. The entry at that row is never read, so it may hold anything. The signed pair keeps
// the angle within -90 to 90 and lets the magnitude go negative; magnitude and angle start as
// copies of it.
Missing missingVector(double overallMagnitude, double overallAngle, const Column& magnitudes,
                      const Column& angles, int row, bool positiveMagnitudes) {
    double xn = overallMagnitude * std::cos(kToRadians * overallAngle);
    double yn = overallMagnitude * std::sin(kToRadians * overallAngle);
    for (int i = 0; i < kRows; ++i)
        if (i != row)
            xn = xn - magnitudes[i] * std::cos(kToRadians * angles[i]);
    for (int i = 0; i < kRows; ++i)
        if (i != row)
            yn = yn - magnitudes[i] * std::sin(kToRadians * angles[i]);

    Missing v;
    if (xn == 0) {
        // Straight up or down (or nothing at all): the quotient has no value here.
        v.signedMagnitude = std::abs(yn);
        v.signedAngle = yn > 0 ? 90 : yn < 0 ? -90 : 0;
    } else {
        // t lies between -90 and 90 degrees, where the cosine is positive, so the magnitude takes
        // its sign from xn.
        const double t = std::atan(yn / xn);
        v.signedAngle = t * kToDegrees;
        v.signedMagnitude = xn / std::cos(t);
    }
    v.magnitude = v.signedMagnitude;
    v.angle = v.signedAngle;
    // A negative length equals a positive one turned half round. An overall 5 at 0 with a known 8
    // at 0 leaves xn = -3, so -3 at 0 becomes 3 at 180.
    if (positiveMagnitudes && v.signedMagnitude < 0) {
        v.magnitude = std::abs(v.signedMagnitude);
        v.angle = v.signedAngle + 180;
    }
    return v;
}

QStringList reportLines(const Column& magnitudes, const Column& angles) {
    const Resultant r = resultant(magnitudes, angles);
    const QString m3 = QStringLiteral("-#.###");
    const QString m2 = QStringLiteral("-#.##");
    QStringList lines;
    lines << QStringLiteral(" Vectors") << QStringLiteral(" ");
    for (int i = 0; i < kRows; ++i)
        lines << QStringLiteral(" Vector %1: ").arg(i + 1) + kit::format(magnitudes[i], m3) +
                     QStringLiteral(" at ") + kit::format(angles[i], m2) + QStringLiteral("º");
    lines << QString() << QStringLiteral(" Horizontal & Vertical Components")
          << QStringLiteral(" ");
    for (int i = 0; i < kRows; ++i) {
        const Components c = toComponents(magnitudes[i], angles[i]);
        lines << QStringLiteral(" X%1: ").arg(i + 1) + kit::format(c.x, m3) +
                     QStringLiteral("            Y%1: ").arg(i + 1) + kit::format(c.y, m3);
    }
    lines << QString(35, QLatin1Char('-'));
    lines << QStringLiteral("Xnet: ") + kit::str(r.x) + QStringLiteral("    Ynet: ") +
                 kit::str(r.y);
    lines << QString();
    lines << QStringLiteral("Overall Magnitude: ") + kit::format(r.magnitude, m3);
    lines << QStringLiteral("Overall Angle: ") + kit::format(r.standard, m3) + QStringLiteral("º");
    lines << QStringLiteral("Local Angle: ") + kit::format(r.local, m3) + quadrantLabel(r.quadrant);
    lines << QString() << QStringLiteral("Generated by Kelvara v5.1");
    return lines;
}

QString reportText(const Column& magnitudes, const Column& angles) {
    QString out;
    for (const QString& line : reportLines(magnitudes, angles))
        out += line + QLatin1Char('\n');
    return out;
}

// Fills slots 0 to 7 with X lines, 8 to 15 with Y lines and 16 to 19 with the totals; the fixed
// indexes rely on kRows being 8. The angle is printed as passed in, beside the sums worked out
// here.
std::array<QString, 20> methodTexts(const Column& magnitudes, const Column& angles,
                                    double standardAngle) {
    const QString mask = QStringLiteral("-#.##0");
    auto f = [&mask](double v) { return kit::format(v, mask); };
    std::array<QString, 20> out;
    double xsum = 0;
    double ysum = 0;
    for (int i = 0; i < kRows; ++i) {
        const Components c = toComponents(magnitudes[i], angles[i]);
        xsum += c.x;
        ysum += c.y;
        out[i] = QStringLiteral("X%1 = ").arg(i + 1) + f(c.x);
        out[kRows + i] = QStringLiteral("Y%1 = ").arg(i + 1) + f(c.y);
    }
    const double m = std::sqrt(xsum * xsum + ysum * ysum);
    out[16] = QStringLiteral("X-Sum = ") + f(xsum);
    out[17] = QStringLiteral("Y-Sum = ") + f(ysum);
    out[18] = f(m) + QStringLiteral(" =  sqrt(") + f(xsum) + QStringLiteral("²  + ") + f(ysum) +
              QStringLiteral("² )");
    out[19] = f(standardAngle) + QStringLiteral("º =  atan(") + f(ysum) + QStringLiteral("/") +
              f(xsum) + QStringLiteral(")");
    return out;
}

// Returns the page numbers to print, counted from 1; a range of zeros means every page. With 5
// pages, 2 to 3 gives {2, 3}, 4 to 9 gives {4, 5}, and a range starting at 7 gives an empty list.
// A page count of zero is treated as one page.
std::vector<int> pagesToPrint(int pageCount, int firstPage, int lastPage) {
    if (firstPage <= 0 && lastPage <= 0) {
        firstPage = 1;
        lastPage = INT_MAX;
    }
    std::vector<int> kept;
    // One pass over the text's pages, as the copy loop lays them out.
    for (int page = 1; page <= std::max(pageCount, 1); ++page) {
        const bool more = page < pageCount;
        if (!more) {
            if (page >= firstPage)
                kept.push_back(page);
            break;
        }
        if (firstPage <= page && page < lastPage) {
            kept.push_back(page);
        } else if (page == lastPage) {
            kept.push_back(page);
            break;
        }
        // Otherwise the page lies before the range: laid out and dropped.
    }
    return kept;
}

// A printer that makes the copies itself must get the pages once, or 3 copies would come out as 9.
// Otherwise the caller loops, at least once even for a count of zero or less.
int copiesToLoop(int copies, bool printerMakesCopies) {
    if (printerMakesCopies)
        return 1;
    return std::max(copies, 1);
}

}  // namespace tools::vectors
