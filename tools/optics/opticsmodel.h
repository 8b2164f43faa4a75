#pragma once
// The refraction bench's arithmetic: the media list, Snell's law with the
// critical and polarizing angles and the speeds, the texts of the result labels
// and the end points of the rays of the schematic diagram. Free of widgets.
//
// The angle slider's position a (0..90) is the angle between the incident ray and
// the boundary: the angle of incidence is 90 - a.

#include <QColor>
#include <QPoint>
#include <QString>

#include <optional>
#include <span>

namespace tools::optics {

inline constexpr double kDegreesToRadians = 0.017453292519943278;
inline constexpr double kRadiansToDegrees = 57.29577951308238;
inline constexpr int kSide = 332;  // the diagram's square
inline constexpr int kHalf = 166;
inline constexpr int kCustomRow = 26;

// Real to whole number: NaN gives lo, anything else is clamped to lo..hi and its
// fraction dropped.
int whole(double v, int lo, int hi);

// One row of a media list and the index text choosing it writes (nullptr: none).
struct Medium {
    const char* row;
    const char* index;
};
std::span<const Medium> media();

struct Angles {
    double refraction = 0;  // θr, NaN at total internal reflection
    double critical = 0;    // θc, NaN unless n2 < n1
    double polarizing = 0;  // θp
    double speed1 = 0;      // 1 / n1, in c
    double speed2 = 0;      // 1 / n2, in c
};
Angles angles(double n1, double n2, int a);

// The eight result labels, as the window writes them in this order.
struct Labels {
    QString refraction;  // StaticText22
    QString critical;    // StaticText23
    QString polarizing;  // StaticText24
    QString incidence;   // StaticText16: the angle field's text as typed
    QString index1;      // StaticText17
    QString index2;      // StaticText18
    QString speed1;      // StaticText26
    QString speed2;      // StaticText27
};
Labels labels(const QString& n1Text, const QString& n2Text, const QString& angleText, int a);

// The rays, from their border points to the point of incidence (166, 166), and the
// refracted ray's end (none at total reflection, or when θr is negative or 90 up).
struct Rays {
    QPoint incidentStart;
    QPoint reflectedStart;
    std::optional<QPoint> refractedEnd;
};
Rays rays(double n1, double n2, int a);

// The angle slider's position for a typed angle: 90 - θi, clamped to 0..90.
int sliderForAngle(double degrees);

// The angle of refraction from the typed angle, with the shorter constants of the
// bench's older method; nothing shows it.
double typedRefraction(double n1, double n2, double degrees);

inline const QColor kMediumOne{235, 235, 235};
inline const QColor kMediumTwo{210, 210, 210};
inline const QColor kFrame{125, 125, 125};
inline const QColor kBoundary{185, 185, 185};
inline const QColor kIncident{0, 0, 240};
inline const QColor kReflected{190, 190, 255};
inline const QColor kRefracted{175, 5, 5};

}  // namespace tools::optics
