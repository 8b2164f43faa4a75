#pragma once
// The relativistic effects of three reference frames, each given by its velocity
// (a fraction of c, measured by one outside observer) and the rest length, rest
// mass and proper time of the object it carries. No widgets: tested headless.

#include <QString>

#include <array>

namespace relativity {

inline constexpr double kLightSpeed = 299792458.0;  // m/s

struct Frame {
    double velocity = 0;  // fraction of c
    double length = 0;    // m
    double mass = 0;      // kg
    double time = 0;      // s
};

// One result block: what frame `from` measures of the object of frame `of`.
struct Block {
    const char* velocityLabel;
    const char* lengthLabel;
    const char* massLabel;
    const char* timeLabel;
    int from;  // 0-based frame index
    int of;
};

// The six blocks in the order they are written.
extern const std::array<Block, 6> kBlocks;

// The velocity test: every velocity must lie strictly between -c and c.
bool velocitiesAllowed(const std::array<Frame, 3>& frames);
inline const QString kSpeedMessage =
    QStringLiteral("Faster than light travel is not permitted, use only numbers below 1.0 c");

// The velocity of frame `of` as measured in frame `from`, in m/s: the outside
// observer's velocities composed as (u_of - u_from) / (1 - u_from u_of / c²).
double relativeVelocity(double fromFraction, double ofFraction);
// sqrt(1 - w²/c²) for a velocity w in m/s.
double contraction(double w);

// The four texts of one block ("v: .8 c", "L: .6 m", ...).
struct BlockTexts {
    QString velocity, length, mass, time;
};
BlockTexts blockTexts(const std::array<Frame, 3>& frames, const Block& block);

// The converters: m/s to a fraction of c, and back.
QString toFraction(const QString& metresPerSecond);
QString toMetresPerSecond(const QString& fraction);

}  // namespace relativity
