#include "tools/motion/motionmodel.h"

#include <algorithm>
#include <cmath>

#include "kit/numbers.h"

namespace motion {

namespace {

const QString kReadoutMask = QStringLiteral("-#.00");

// Whole pixels stay within this band; anything beyond it is far off every picture.
constexpr double kBand = 100000.0;

bool finite(double v) {
    return std::isfinite(v);
}

// A line between two real points, in whole pixels; false when a coordinate is
// not finite.
bool addLine(QList<QLineF>& out, double x1, double y1, double x2, double y2) {
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2))
        return false;
    out.append(QLineF(pixel(x1), pixel(y1), pixel(x2), pixel(y2)));
    return true;
}

}  // namespace

QString cell(double v) {
    // Two decimals, rounded half away from zero on the exact binary value, as the
    // mask "-#.00" writes them. The product with 100 is exact in long double for
    // every double below 1e15 (53 + 7 bits), so the rounding sees the true value;
    // beyond that, and for values that are not finite, the general writer.
    const long double x = std::fabs(static_cast<long double>(v)) * 100.0L;
    if (!(std::fabs(v) < 1e15))
        return kit::format(v, kReadoutMask);
    const long double whole = std::floor(x);
    const long long r = static_cast<long long>(whole) + (x - whole >= 0.5L ? 1 : 0);
    QString out;
    if (std::signbit(v) && r != 0)
        out += QLatin1Char('-');
    if (r >= 100)
        out += QString::number(r / 100);
    const int cents = static_cast<int>(r % 100);
    out += QLatin1Char('.');
    out += QLatin1Char(static_cast<char>('0' + cents / 10));
    out += QLatin1Char(static_cast<char>('0' + cents % 10));
    return out;
}

double position(const Motion& m, double t) {
    return m.xo + m.vi * t + 0.5 * m.a * t * t;
}

double velocity(const Motion& m, double t) {
    return m.vi + m.a * t;
}

int pixel(double v) {
    if (!finite(v))
        return 0;
    return static_cast<int>(std::clamp(v, -kBand, kBand));
}

Readout readout(const Motion& m, int x, int width) {
    Readout r;
    r.t = static_cast<float>(m.time * x / width);
    const double t = r.t;
    r.p = static_cast<float>(m.xo + m.vi * t + 0.5 * m.a * t * t);
    r.v = static_cast<float>(m.vi + m.a * t);
    const float a = static_cast<float>(m.a);
    auto sign = [](double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    r.positionSign = sign(r.p);
    r.velocitySign = sign(r.v);
    r.accelerationSign = sign(a);
    r.time =
        QStringLiteral("Time = ") + kit::format(r.t, QStringLiteral("#.00")) + QStringLiteral(" s");
    r.position = QStringLiteral("∆D = ") + kit::format(r.p, kReadoutMask) + QStringLiteral(" m");
    r.velocity = QStringLiteral("V = ") + kit::format(r.v, kReadoutMask) + QStringLiteral(" m/s");
    // From the double itself, with two blanks after the equals sign.
    r.acceleration =
        QStringLiteral("A =  ") + kit::format(m.a, kReadoutMask) + QStringLiteral(" m/s²");
    return r;
}

float zoomFactor(int sliderValue) {
    return static_cast<float>(sliderValue / 10.0);
}

QString zoomText(float factor) {
    return QStringLiteral(" = ") + kit::format(factor * 100.0, QStringLiteral("####")) +
           QStringLiteral("%");
}

float increment(const QString& widthText) {
    const float w = static_cast<float>(kit::val(widthText));
    // Not greater than 0 (also not a number): a hundredth of a second.
    if (!(w > 0))
        return 0.01f;
    return w;
}

int rowCount(const Motion& m, float w) {
    const float n = static_cast<float>(std::ceil(m.time / w));
    if (!std::isfinite(n))
        return 0;
    // Rows i = 0 … n while i < n + 1.
    if (n < 0)
        return 0;
    if (n >= kMaxRows - 1)
        return kMaxRows;
    return static_cast<int>(n) + 1;
}

namespace {

// Column `column` of the row at time tf: t, x(t), v(t) (each in single precision)
// and the acceleration as it stands.
double rowValue(const Motion& m, float tf, int column) {
    const double t = tf;
    switch (column) {
        case 0:
            return tf;
        case 1:
            return static_cast<float>((m.vi * t + (0.5 * m.a) * t * t) + m.xo);
        case 2:
            return static_cast<float>(m.vi + m.a * t);
        default:
            return m.a;
    }
}

}  // namespace

QStringList row(const Motion& m, float tf) {
    return {cell(rowValue(m, tf, 0)), cell(rowValue(m, tf, 1)), cell(rowValue(m, tf, 2)),
            cell(rowValue(m, tf, 3))};
}

QString cell(const Motion& m, float w, int i, int column) {
    if (column < 0 || column > 3)
        return {};
    return cell(rowValue(m, static_cast<float>(i * static_cast<double>(w)), column));
}

QList<QStringList> rows(const Motion& m, float w) {
    const int n = rowCount(m, w);
    QList<QStringList> out;
    out.reserve(n);
    const QString a = cell(m.a);
    for (int i = 0; i < n; ++i) {
        QStringList r = row(m, static_cast<float>(i * static_cast<double>(w)));
        r[3] = a;
        out.append(std::move(r));
    }
    return out;
}

QList<double> gridColumns(double time, int width) {
    QList<double> out;
    double n;
    if (time <= 1)
        n = time * 10;
    else if (time < 25)
        n = time * 1;
    else if (time < 100)
        n = time / 4;
    else
        n = time / 10;
    // Lines closer than 2 px would only grey the picture (and a huge span would
    // ask for millions of them).
    if (!(n > 1) || !(width / n >= 2))
        return out;
    for (int k = 1; k < n; ++k)
        out.append(static_cast<double>(k * width) / n);
    return out;
}

int dotStep(double time, int width) {
    float u = 0;
    if (time > 0 && time <= 25)
        u = static_cast<float>(time);
    else if (time > 25 && time <= 50)
        u = static_cast<float>(time / 2);
    else if (time > 50)
        u = static_cast<float>(time / 5);
    if (!(u > 0))
        return 0;
    const double n = std::ceil(width / static_cast<double>(u));
    // A step beyond the width never reaches a column.
    if (!(n >= 1) || n > width)
        return 0;
    return static_cast<int>(n);
}

Graph graph(Quantity q, const Motion& m, const Zooms& z, double xtime, int width, int height,
            const Options& o) {
    Graph g;
    const double W = width;
    const double H = height;
    const double mid = H / 2;
    const float zoom = q == Quantity::Position   ? z.position
                       : q == Quantity::Velocity ? z.velocity
                                                 : z.acceleration;
    if (o.grid) {
        for (double x : gridColumns(m.time, width))
            addLine(g.grid, x, 0, x, H);
        if (zoom > 0) {
            const float d = static_cast<float>(zoom * H / 16);
            const double count = std::ceil(H / 32 / zoom);
            const int c = count > 0 ? static_cast<int>(std::min(count, H)) : 0;
            for (int k = 1; k <= c; ++k) {
                addLine(g.grid, 0, mid + k * d, W, mid + k * d);
                addLine(g.grid, 0, mid - k * d, W, mid - k * d);
            }
        }
    }

    const double dt = m.time / W;
    if (q == Quantity::Acceleration) {
        const double y = mid - 5 * m.a * zoom;
        addLine(g.curve, 0, y, W, y);
    } else {
        const int n = q == Quantity::Position ? dotStep(m.time, width) : 0;
        double t = 0;
        double p = 0;
        int k = 0;
        for (int i = 0; i < width;) {
            t = t + dt;
            i = i + 1;
            k = k + 1;
            if (k == n + 1)
                k = 1;
            const double y = (q == Quantity::Position ? position(m, t) : velocity(m, t)) * zoom;
            // A previous value of exactly 0 leaves the column without a segment.
            if (p != 0 && addLine(g.curve, i - 1, mid - p, i, mid - y) && k == n)
                g.dots.append({QPointF(pixel(i), pixel(mid - y - 1)), velocity(m, t) >= 0});
            p = y;
        }
    }

    if (o.tracers) {
        const double X = xtime;
        const double f = X / W;
        const double T = m.time;
        double value;
        if (q == Quantity::Position)
            value = (m.xo + m.vi * T * f + 0.5 * m.a * T * f * T * f) * zoom;
        else if (q == Quantity::Velocity)
            value = (m.vi + m.a * T * f) * zoom;
        else
            value = 5 * m.a * zoom;
        addLine(g.tracerLines, X, 0, X, H);
        if (q != Quantity::Acceleration)
            addLine(g.tracerLines, 0, mid - value, W, mid - value);
        if (finite(X) && finite(mid - value)) {
            g.hasCircle = true;
            g.circleTopLeft = QPointF(pixel(X - 6), pixel(mid - value - 6));
        }
    }
    return g;
}

}  // namespace motion
