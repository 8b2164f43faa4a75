#pragma once
// One-dimensional motion at constant acceleration: the values the motion
// analysis window shows, its read-outs and data table texts, and the geometry of
// its three graphs for a canvas size. No widgets: tested headless.

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace motion {

struct Motion {
    double xo = 0;     // initial position, m
    double vi = 30;    // initial velocity, m/s
    double a = -4;     // acceleration, m/s²
    double time = 10;  // time span, s
};

double position(const Motion& m, double t);
double velocity(const Motion& m, double t);

// The read-out strips for the mouse at column x of a graph `width` wide.
struct Readout {
    float t = 0, p = 0, v = 0;
    // -1 below zero (red), 1 above (black), 0 leaves the colour as it was.
    int positionSign = 0, velocitySign = 0, accelerationSign = 0;
    QString time, position, velocity, acceleration;
};
Readout readout(const Motion& m, int x, int width);

// A zoom slider's value as a factor (0.1 to 10) and as its label text.
float zoomFactor(int sliderValue);
QString zoomText(float factor);

// The data table. Rows run from t = 0 in steps of the increment; at most
// kMaxRows of them, and none when the count is not finite.
constexpr int kMaxRows = 10001;
float increment(const QString& widthText);
// A cell's text: the value under the mask "-#.00".
QString cell(double v);
int rowCount(const Motion& m, float w);
QStringList row(const Motion& m, float t);
// The text of one cell of row `i`, that is at t = i·w.
QString cell(const Motion& m, float w, int i, int column);
QList<QStringList> rows(const Motion& m, float w);

// The geometry of one graph, in picture coordinates (H/2 is the time axis).
// Coordinates are whole pixels, clamped far outside the picture; a value that
// is not finite yields no element.
struct Dot {
    QPointF topLeft;  // of a 6 × 6 oval
    bool rising;      // velocity 0 or above: dark green, else red
};
struct Graph {
    QList<QLineF> grid;
    QList<QLineF> curve;
    QList<Dot> dots;
    QList<QLineF> tracerLines;
    bool hasCircle = false;
    QPointF circleTopLeft;  // of a 12 × 12 circle
};
struct Zooms {
    float position = 1, velocity = 1, acceleration = 1;
};
struct Options {
    bool grid = true;
    bool tracers = true;
};
enum class Quantity { Position, Velocity, Acceleration };

// Vertical grid columns for a span shown `width` pixels wide (none closer than 2 px).
QList<double> gridColumns(double time, int width);
// Columns that carry a time dot on the position graph.
int dotStep(double time, int width);
Graph graph(Quantity q, const Motion& m, const Zooms& z, double xtime, int width, int height,
            const Options& o);

// A real coordinate as a whole pixel (truncated), kept within a band far
// outside any picture so that no conversion overflows.
int pixel(double v);

}  // namespace motion
