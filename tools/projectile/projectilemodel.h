#pragma once
// The projectile simulator's arithmetic, free of widgets: the ideal flight and the
// flight under linear drag, the drag flight-time search, the rows of both motion
// tables, the plot grid, the pointer readout and the launch history. Every formula
// keeps its evaluation order and its own degree factor, so results match to the
// last bit shown.

#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace projectile {

// Degrees to radians, each where it is used.
inline constexpr double kDeg = 0.017453292;               // results, plot, readout, tables
inline constexpr double kDegLabel = 0.01745329252222222;  // launch-component labels
inline constexpr double kDegSearch = 0.0174532925;        // drag flight-time search
inline constexpr double kRadToDeg = 57.29577951;          // table angles

// The seven launch inputs, as read from their fields.
struct Launch {
    double v = 0;      // launch speed, m/s
    double theta = 0;  // launch angle, degrees
    double g = 0;      // downward acceleration, m/s²
    double h = 0;      // launch height, m
    double L = 0;      // landing height, m
    double m = 0;      // mass, kg
    double k = 0;      // linear drag coefficient, 1/s
};

// ---- drag flight-time search --------------------------------------------------

// The search step for a launch speed; 0 where no search is made.
double searchStep(double v);
// Height above the landing level at time t under linear drag.
double dragHeightAboveLanding(const Launch& in, double t);
// No landing within this time: the search reports 0.
inline constexpr double kSearchHorizon = 1e9;
// The drag flight time: the first grid point n·step (n >= 1) at which the height
// above the landing level is no longer above 0 (at or below it, or undefined).
// 0 when no step applies, when the drag coefficient's text is exactly "0", or when
// nothing lands within kSearchHorizon seconds. Found by bisection over n: the
// height has at most one turning point, so it is monotone on either side of it.
double dragFlightTime(const Launch& in, const QString& kText);
// The same by stepping one grid point at a time, as a reference; gives up after
// maxSteps steps (returns nullopt then).
std::optional<double> dragFlightTimeByStepping(const Launch& in, const QString& kText,
                                               std::int64_t maxSteps);

// ---- results ------------------------------------------------------------------

struct Ideal {
    double vy = 0, T = 0, R = 0, vx = 0, tH = 0, H = 0, Hmt = 0;
};
Ideal ideal(const Launch& in);
// Final speed and energy of the ideal flight.
double idealFinalSpeed(const Launch& in, const Ideal& q);
double idealFinalEnergy(const Launch& in, double vf);

// Drag time of the highest point (computed on every run).
double dragTopTime(const Launch& in);
struct Drag {
    double vyd = 0, Xd = 0, Vfd = 0, Fked = 0, Hd = 0;
};
// The drag results for the flight time Td (tHd from dragTopTime).
Drag drag(const Launch& in, double Td, double vx, double tHd);
double dragRange(const Launch& in, double Td);
double dragFinalSpeed(const Launch& in, double Td, double vx);

// Label texts: a caption, the value through a mask, the unit; `cr` ends it with a
// carriage return.
QString labelText(const QString& caption, double value, const QString& mask, const QString& unit,
                  bool cr);

// ---- plot ---------------------------------------------------------------------

// The plot extent: R when the flight is flat, H when it is steep; nullopt when
// neither (R equal to H, or either undefined).
enum class Shape { Flat, Steep, None };
Shape shape(double R, double H);
// Pixel of a point at the ideal flight's scale; nullopt for the case None or for a
// point too far off the canvas to draw (or undefined).
std::optional<QPointF> pixel(Shape s, double R, double H, double x, double y);
// The 30 dots of each motion.
std::vector<QPointF> idealDots(const Launch& in, const Ideal& q, Shape s);
std::vector<QPointF> dragDots(const Launch& in, const Ideal& q, double Td, Shape s);

// ---- grid ---------------------------------------------------------------------

struct Grid {
    double cells = 0;  // cells across the 300-pixel scale
    QString label;     // "Gridsize = 100 m"
};
// The grid for an extent; nullopt keeps the previous one (extent at or below 0.01,
// or not finite).
std::optional<Grid> gridFor(double extent);
// Positions of the grid lines for a cell count on a W × H canvas: horizontal lines
// upward from the bottom, vertical lines rightward from the left edge. Empty when
// the cells would be narrower than 2 pixels (or the count is not positive).
struct GridLines {
    std::vector<double> horizontal;  // y of each line
    std::vector<double> vertical;    // x of each line
};
GridLines gridLines(double cellCount, double width = 302, double height = 300);

// ---- pointer readout ----------------------------------------------------------

struct Readout {
    enum class Kind { Keep, NotAvailable, Values } kind = Kind::Keep;
    QString y, x, t;  // the texts of StaticText12, StaticText13, StaticText14
};
// The readout at column X: `drag` follows the drag curve, `maintime` is the ideal
// flight time of the last run.
Readout readout(const Launch& in, double maintime, bool drag, int X);

// ---- tables -------------------------------------------------------------------

inline constexpr int kMaxRows = 1000;
// The rows a typed count gives: none for 0, negative or undefined counts, the next
// whole number above a fraction, at most kMaxRows.
int rowsFor(double count);
QStringList idealHeadings();
QStringList dragHeadings();
QStringList unitsRow();
// The eight texts at time t; `strip` chooses the strip's masks.
QStringList idealRow(const Launch& in, double t, bool strip);
QStringList dragRow(const Launch& in, double t, bool strip);
// The time of row i (1-based) of n rows for a flight time T.
inline double rowTime(double T, int i, double n) {
    return T * (static_cast<double>(i) / n);
}

// ---- launch history -----------------------------------------------------------

// Four mem of seven values, with the cursor N: 0 to 3 names a slot, 4 is one past
// the last and becomes 0 at the next store.
class History {
  public:
    int N = 1;
    std::array<std::array<double, 7>, 4> mem{};

    // Stores the inputs into slot N (N 4 wraps to 0 first; any other value outside
    // 0..3 stores nothing).
    void store(const Launch& in);
    // Fire!: N moves on, 4 becomes 0.
    void advance();
    // "<" and ">": N moves round the ring.
    void back();
    void forward();
    Launch at(int slot) const;
};

}  // namespace projectile
