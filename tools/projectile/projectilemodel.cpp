/*
 * Computes projectile flights from a Launch, both without drag and with a drag that makes velocity
 * decay by e^(-k t). Under drag the landing time has no elementary formula, so dragFlightTime()
 * searches for it, giving the time that dragRange(), drag() and dragDots() take as Td. ideal()
 * supplies the range R and height H from which shape() and pixel() derive one plot scale for both
 * curves. The table rows and the pointer readout evaluate the same motions at a single time.
 * History stands apart as a ring of four launches addressed by N.
 */
#include "tools/projectile/projectilemodel.h"

#include <algorithm>
#include <cmath>

#include "kit/numbers.h"

namespace projectile {

// ---- drag flight-time search --------------------------------------------------

double searchStep(double v) {
    // Bands exclude their lower bound and include the upper one: a speed of 100 gets 0.0001, and
    // 100.5 gets 0.001. Zero, negative, NaN or speeds above 1000000 fall through to 0, which makes
    // the flight-time functions return 0 without searching.
    if (v > 10000 && v <= 1000000)
        return 0.1;
    if (v > 1000 && v <= 10000)
        return 0.01;
    if (v > 100 && v <= 1000)
        return 0.001;
    if (v > 10 && v <= 100)
        return 0.0001;
    if (v > 0 && v <= 10)
        return 0.00001;
    return 0;
}

// Here x is a time in seconds, not a distance. The result crosses 0 at touchdown because L is
// subtracted from the height; k must not be 0.
double dragHeightAboveLanding(const Launch& in, double x) {
    const double k = in.k;
    return (in.v / k) * (1 - std::exp(-k * x)) * std::sin(kDegSearch * in.theta) +
           (in.g / (k * k)) * ((1 - k * x) - std::exp(-k * x)) + in.h - in.L;
}

namespace {

// The search stops at the first grid point where the height is not above 0.
bool landed(const Launch& in, double step, std::int64_t n) {
    // The negated test makes a NaN height count as landed, where a plain <= 0 would let the search
    // run past it.
    return !(dragHeightAboveLanding(in, static_cast<double>(n) * step) > 0);
}

// The first n in [lo, hi] at which `landed` holds, for a height that is monotone
// on the grid points of the range (an undefined tail counts as landed); nullopt
// when none.
std::optional<std::int64_t> firstLanded(const Launch& in, double step, std::int64_t lo,
                                        std::int64_t hi) {
    if (lo > hi)
        return std::nullopt;
    if (landed(in, step, lo))
        return lo;
    if (!landed(in, step, hi))
        return std::nullopt;
    // landed(lo) is false and landed(hi) is true.
    while (hi - lo > 1) {
        // Halving keeps lo in the air and hi on the ground. With lo 1, hi 9 and the first landed
        // point at 6, the midpoints 5, 7 and 6 lead to lo 5 and hi 6, and 6 is returned.
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (landed(in, step, mid))
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

}  // namespace

double dragFlightTime(const Launch& in, const QString& kText) {
    const double step = searchStep(in.v);
    if (step == 0 || kText == QLatin1String("0"))
        return 0;
    const auto last = static_cast<std::int64_t>(kSearchHorizon / step);
    // y'' = -e^(-k t) (k v sin + g) keeps one sign, so y' has at most one zero,
    // the turning point t* with e^(-k t*) = g / (k v sin + g).
    const double k = in.k;
    const double s = std::sin(kDegSearch * in.theta);
    const double turn = -std::log(in.g / (k * in.v * s + in.g)) / k;
    std::int64_t split = 0;  // last grid point before the turning point
    // A downward launch gives a negative or undefined turn, which leaves split at 0 and the whole
    // grid as one monotone range. Taking the minimum before the cast keeps a huge quotient within
    // the integer's range.
    if (std::isfinite(turn) && turn > 0)
        split = static_cast<std::int64_t>(std::min(std::floor(turn / step), double(last)));
    std::optional<std::int64_t> n;
    // The height grows up to the turning point, so this search either stops at point 1, when the
    // launch starts too far below L, or finds nothing. The second search then covers the falling
    // part; if that fails too, the flight time is 0.
    if (split >= 1)
        n = firstLanded(in, step, 1, split);
    if (!n)
        n = firstLanded(in, step, std::max<std::int64_t>(split + 1, 1), last);
    return n ? static_cast<double>(*n) * step : 0.0;
}

std::optional<double> dragFlightTimeByStepping(const Launch& in, const QString& kText,
                                               std::int64_t maxSteps) {
    const double step = searchStep(in.v);
    if (step == 0 || kText == QLatin1String("0"))
        return 0.0;
    double x = 0;
    // A positive start value lets the loop take its first step; the value itself does not reach
    // the result.
    double y = 10;
    for (std::int64_t i = 0; y > 0; ++i) {
        if (i >= maxSteps)
            return std::nullopt;
        x = x + step;
        y = dragHeightAboveLanding(in, x);
    }
    return x;
}

// ---- results ------------------------------------------------------------------

Ideal ideal(const Launch& in) {
    const double D = kDeg;
    const double v = in.v, th = in.theta, g = in.g, h = in.h, L = in.L;
    Ideal q;
    q.vy = v * std::sin(D * th);
    // Larger root of 0.5 g t^2 - vy t - (h - L) = 0, the crossing on the way down. For v 20, theta
    // 30, g 10 and h = L = 0, vy is 10 and T is (10 + 10) / 10 = 2. If L lies above the highest
    // point, the root is NaN.
    q.T = (q.vy + std::sqrt(q.vy * q.vy - (4 * (g * 0.5)) * (-1 * (h - L)))) / (2 * (g * 0.5));
    q.R = (v * std::cos(D * th)) * q.T;
    q.vx = v * std::cos(D * th);
    // The level range divided by vx is the time back to launch height, and half of it is the time
    // to the top. In the example above that is 1 s, the same as vy / g in Hmt, and H becomes 5.
    q.tH = ((v * v / g) * std::sin((th * 2) * D)) / q.vx / 2;
    q.H = ((0.5 * g) * q.tH) * q.tH + h;
    q.Hmt = (std::sin(D * th) * v) / g;
    return q;
}

double idealFinalSpeed(const Launch& in, const Ideal& q) {
    // Vertical speed at landing, negative when falling; R / T below recovers the constant
    // horizontal speed. With v 20, theta 30, g 10 and T 2 they are -10 and about 17.3, giving 20
    // again because launch and landing are level.
    const double a = std::sin(kDeg * in.theta) * in.v - q.T * in.g;
    const double b = q.R / q.T;
    return std::sqrt(a * a + b * b);
}

double idealFinalEnergy(const Launch& in, double vf) {
    return ((vf * in.m) * vf) * 0.5;
}

// Same turning point as in dragFlightTime(), with the fraction written differently. For an upward
// launch the logarithm is of a number below 1 and so negative, which is why its absolute value is
// taken.
double dragTopTime(const Launch& in) {
    const double k = in.k, g = in.g;
    return std::fabs(std::log(g / (k * (in.v * std::sin(kDeg * in.theta) + g / k))) / k);
}

double dragRange(const Launch& in, double Td) {
    const double k = in.k;
    return ((in.v / k) * (1 - std::exp((-1 * k) * Td))) * std::cos(kDeg * in.theta);
}

namespace {

// The launch part fades with e^(-k Td), while the gravity part tends to -g / k, the terminal fall
// speed.
double dragLandingVy(const Launch& in, double Td) {
    const double k = in.k;
    return (in.v * std::exp((-1 * k) * Td)) * std::sin(in.theta * kDeg) +
           in.g * ((std::exp((-1 * k) * Td) - 1) / k);
}

}  // namespace

// Expects vx as the horizontal speed at launch, before drag: the two exponential factors apply the
// decay to its square.
double dragFinalSpeed(const Launch& in, double Td, double vx) {
    const double vyd = dragLandingVy(in, Td);
    return std::sqrt(((vx * vx) * std::exp(Td * (-in.k))) * std::exp(Td * (-in.k)) + vyd * vyd);
}

Drag drag(const Launch& in, double Td, double vx, double tHd) {
    const double k = in.k, g = in.g, v = in.v, D = kDeg;
    Drag d;
    d.vyd = dragLandingVy(in, Td);
    d.Xd = dragRange(in, Td);
    d.Vfd = dragFinalSpeed(in, Td, vx);
    d.Fked = ((0.5 * in.m) * d.Vfd) * d.Vfd;
    d.Hd = (in.h + ((v / k) * (1 - std::exp((-1 * k) * tHd))) * std::sin(in.theta * D)) +
           (g / (k * k)) * ((1 - k * tHd) - std::exp((-1 * k) * tHd));
    return d;
}

QString labelText(const QString& caption, double value, const QString& mask, const QString& unit,
                  bool cr) {
    QString t = caption + kit::format(value, mask) + unit;
    if (cr)
        t += QLatin1Char('\r');
    return t;
}

// ---- plot ---------------------------------------------------------------------

Shape shape(double R, double H) {
    // Equal or NaN values fail both tests and give None, for which pixel() returns no point.
    if (H < R)
        return Shape::Flat;
    if (R < H)
        return Shape::Steep;
    return Shape::None;
}

std::optional<QPointF> pixel(Shape s, double R, double H, double x, double y) {
    double col = 0, row = 0;
    switch (s) {
        case Shape::Flat:
            // R fills 300 columns, and the factor H / R puts heights on the same scale. For R 200
            // and H 50, the point (100, 50) lands at column 150, row 225. The Steep case does the
            // reverse, with H filling 300 rows.
            col = (x / R) * 300;
            row = 300 - ((y / H) * 300) * (H / R);
            break;
        case Shape::Steep:
            col = ((x / R) * 300) * (R / H);
            row = 300 - (y / H) * 300;
            break;
        case Shape::None:
            return std::nullopt;
    }
    // Far off the canvas (or undefined): nothing to see, and no integer to make.
    constexpr double kFar = 1e6;
    if (!(std::fabs(col) < kFar) || !(std::fabs(row) < kFar))
        return std::nullopt;
    // Whole pixels, truncated.
    return QPointF(std::trunc(col), std::trunc(row));
}

std::vector<QPointF> idealDots(const Launch& in, const Ideal& q, Shape s) {
    std::vector<QPointF> dots;
    const double D = kDeg, T = q.T, g = in.g;
    // Dots are spaced evenly in time, not distance. Starting at 1 leaves out the launch point, and
    // i = 30 is the landing point.
    for (int i = 1; i <= 30; ++i) {
        const double f = i / 30.0;
        const double y =
            in.h + ((std::sin(D * in.theta) * in.v * T) * f - ((((0.5 * g) * T) * f) * T) * f);
        const double x = q.vx * (T * f);
        if (auto p = pixel(s, q.R, q.H, x, y))
            dots.push_back(*p);
    }
    return dots;
}

std::vector<QPointF> dragDots(const Launch& in, const Ideal& q, double Td, Shape s) {
    std::vector<QPointF> dots;
    const double D = kDeg, k = in.k, v = in.v, g = in.g;
    for (int i = 1; i <= 30; ++i) {
        const double f = i / 30.0;
        const double t = f * Td;
        const double xd = ((v / k) * (1 - std::exp((-1 * k) * t))) * std::cos(D * in.theta);
        const double yd = ((v / k) * (1 - std::exp((-1 * k) * t))) * std::sin(D * in.theta) +
                          (g / (k * k)) * ((1 - t * k) - std::exp((k * t) * (-1))) + in.h;
        // Scaled by the R and H of the flight without drag, so that both curves can be compared on
        // one plot.
        if (auto p = pixel(s, q.R, q.H, xd, yd))
            dots.push_back(*p);
    }
    return dots;
}

// ---- grid ---------------------------------------------------------------------

std::optional<Grid> gridFor(double c) {
    if (!std::isfinite(c) || !(c > 0.01))
        return std::nullopt;
    const double v = c;
    // Below 100000 the cell size is chosen so that the plot holds between 1 and 10 cells: 50 gives
    // 5 cells of 10 m, and exactly 10 gives 1 cell of 10 m.
    if (c < 0.1)
        return Grid{v * 100, QStringLiteral("Gridsize = .01 m")};
    if (c < 1)
        return Grid{v * 10, QStringLiteral("Gridsize = .1 m")};
    if (c < 10)
        return Grid{v * 1, QStringLiteral("Gridsize = 1 m")};
    if (c < 100)
        return Grid{v / 10, QStringLiteral("Gridsize = 10 m")};
    if (c < 1000)
        return Grid{v / 100, QStringLiteral("Gridsize = 100 m")};
    if (c < 10000)
        return Grid{v / 1000, QStringLiteral("Gridsize = 1000 m")};
    if (c < 100000)
        return Grid{v / 10000, QStringLiteral("Gridsize = 10000 m")};
    return Grid{v / 100000, QStringLiteral("Gridsize = 100,000 m")};
}

GridLines gridLines(double cellCount, double W, double H) {
    GridLines lines;
    const double s = 300 / cellCount;
    // Lines closer than 2 pixels would only fill the plot.
    if (!std::isfinite(s) || !(s >= 2))
        return lines;
    double y = H;
    while (y > 0) {
        // Subtracting before storing skips the bottom edge and may put the last line above the
        // plot. With 5 cells and H 100, s is 60 and the lines are at 40 and -20; the vertical ones
        // start at 0 itself.
        y = y - s;
        lines.horizontal.push_back(y);
    }
    double x = 0;
    while (x < W) {
        lines.vertical.push_back(x);
        x = x + s;
    }
    return lines;
}

// ---- pointer readout ----------------------------------------------------------

Readout readout(const Launch& in, double maintime, bool dragMode, int X) {
    const double D = kDeg, v = in.v, g = in.g, h = in.h, k = in.k;
    const Ideal q = ideal(in);
    const double Vy = q.vy, Vx = q.vx, T = q.T, R = q.R, H = q.H;
    const double Rd = (v / k) * (1 - std::exp(-k * maintime)) * std::cos(D * in.theta);
    const Shape s = shape(R, H);
    Readout out;
    if (s == Shape::None)
        return out;
    // The column where a steep curve ends, since its R takes up just R / H of the 300 pixels.
    const double c = 300 * R / H;
    if (s == Shape::Steep) {
        if (X > c) {
            out.kind = Readout::Kind::NotAvailable;
            return out;
        }
        if (X == c)
            return out;
    }
    auto text = [](double value, const char* mask, const char* unit) {
        return QLatin1Char(' ') + kit::format(value, QLatin1String(mask)) + QLatin1String(unit);
    };
    if (!dragMode) {
        double t = 0, x = 0;
        if (s == Shape::Flat) {
            t = T * X / 300;
            x = R * X / 300;
        } else {
            // On a steep plot one pixel is H / 300 metres both ways: for H 200, column 75 is 50 m
            // out, and dividing by Vx gives the time.
            t = H * X / (300 * Vx);
            x = Vx * t;
        }
        const double y = h + Vy * t - 0.5 * g * t * t;
        out.kind = Readout::Kind::Values;
        out.y = text(y, "0.00", " m");
        out.x = text(x, "0.00", " m");
        out.t = text(t, "0.00", " s");
        return out;
    }
    const double frac = (X / 300.0) * (R / Rd);
    const double tau = (s == Shape::Flat ? maintime : H / Vx) * frac;
    const double e = std::exp(-k * tau);
    const double x = (v / k) * (1 - e) * std::cos(D * in.theta);
    const double y =
        h + (v / k) * (1 - e) * std::sin(D * in.theta) + (g / (k * k)) * (1 - k * tau - e);
    if (y < in.L) {
        out.kind = Readout::Kind::NotAvailable;
        return out;
    }
    out.kind = Readout::Kind::Values;
    out.y = text(y, "-0.00", " m");
    out.x = text(x, "0.00", " m");
    out.t = text(tau, "0.00", " s");
    return out;
}

// ---- tables -------------------------------------------------------------------

int rowsFor(double count) {
    if (!(count > 0))
        return 0;
    // Comparing before the cast keeps huge counts out of the integer conversion. Smaller ones
    // round up, so 2.1 needs 3 rows.
    if (count >= kMaxRows)
        return kMaxRows;
    return static_cast<int>(std::ceil(count));
}

QStringList idealHeadings() {
    return {"Time",        "Angle",       "Velocity",    "V. Veloc.",
            "X Position.", "Y Position.", "Kin. Energy", "Momentum"};
}

QStringList dragHeadings() {
    return {"Time",        "Angle",       "Velocity",       "V. Veloc.",
            "X Position.", "Y Position.", "Kinetic Energy", "Momentum"};
}

QStringList unitsRow() {
    return {"in seconds", "in degrees", "in m/s",    "in m/s",
            "in meters",  "in meters",  "in Joules", "in kgm/s"};
}

QStringList idealRow(const Launch& in, double t, bool strip) {
    const double thr = kDeg * in.theta;
    const double vx = in.v * std::cos(thr);
    const double vy = in.v * std::sin(thr);
    const double g = in.g, m = in.m;
    const double vyt = vy - g * t;
    const double s = std::sqrt(vx * vx + (vy - g * t) * (vy - g * t));
    const QString m6 = QLatin1String("-0.0##");
    const QString mE = strip ? QStringLiteral("0.00##") : QStringLiteral("0.00");
    // The order has to match idealHeadings() and unitsRow(); strip changes just the masks of
    // energy and momentum.
    return {kit::format(t, m6),
            kit::format(std::atan(vyt / vx) * kRadToDeg, m6),
            kit::format(s, m6),
            kit::format(vyt, m6),
            kit::format(vx * t, m6),
            kit::format(in.h + (vy * t - 0.5 * g * std::pow(t, 2.0)), m6),
            kit::format(0.5 * m * std::pow(s, 2.0), mE),
            kit::format(m * s, mE)};
}

QStringList dragRow(const Launch& in, double t, bool strip) {
    const double v = in.v, k = in.k, g = in.g, m = in.m, h = in.h;
    // The decay factor shared by velocity and position. At t = 0 it is 1, so the row starts with X
    // 0, Y h and the full launch speed.
    const double e = std::exp((-1 * k) * t);
    const double c = std::cos(in.theta * kDeg);
    const double s = std::sin(in.theta * kDeg);
    const double vx = v * c * e;
    const double vy = v * e * s + g * ((e - 1) / k);
    const double angle = std::atan(vy / (v * e * c)) * kRadToDeg;
    const double speed = std::sqrt(vx * vx + vy * vy);
    const double X = (v / k) * (1 - e) * c;
    const double Y = h + (v / k) * (1 - e) * s + (g / (k * k)) * ((1 - k * t) - e);
    const QString m6 = QLatin1String("-0.0##");
    const QString mE = strip ? QStringLiteral("0.0##") : QStringLiteral("0.0");
    return {kit::format(t, m6),
            kit::format(angle, m6),
            kit::format(speed, m6),
            kit::format(vy, m6),
            kit::format(X, m6),
            kit::format(Y, m6),
            kit::format((0.5 * m) * std::pow(speed, 2.0), mE),
            kit::format(m * speed, mE)};
}

// ---- launch history -----------------------------------------------------------

void History::store(const Launch& in) {
    // Writes to the current slot without moving N; that is left to advance(). After four rounds of
    // store and advance, N is back where it began and the next store overwrites the oldest launch.
    if (N == 4)
        N = 0;
    if (N < 0 || N > 3)
        return;
    mem[N] = {in.v, in.theta, in.g, in.h, in.L, in.m, in.k};
}

void History::advance() {
    N = N + 1;
    if (N == 4)
        N = 0;
}

void History::back() {
    N = N - 1;
    if (N == -1)
        N = 3;
}

void History::forward() {
    N = N + 1;
    if (N == 4)
        N = 0;
}

Launch History::at(int slot) const {
    Launch l;
    // A slot outside 0 to 3 yields a default Launch. The indices below must keep the order in
    // which store() lists the values.
    if (slot < 0 || slot > 3)
        return l;
    const auto& s = mem[slot];
    l.v = s[0];
    l.theta = s[1];
    l.g = s[2];
    l.h = s[3];
    l.L = s[4];
    l.m = s[5];
    l.k = s[6];
    return l;
}

}  // namespace projectile
