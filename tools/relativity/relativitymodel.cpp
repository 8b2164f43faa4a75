/*
 * Computes what one moving frame measures of the object carried by another, and turns the numbers
 * into label text. The speeds must pass velocitiesAllowed first, because nothing after it tests
 * them. blockTexts then takes one kBlocks entry, composes the two outside velocities into a
 * relative one, derives the root factor from that and scales the rest values. The two converters
 * stand apart and share only the speed of light.
 */
#include "tools/relativity/relativitymodel.h"

#include <cmath>

#include "kit/numbers.h"

namespace relativity {

const std::array<Block, 6> kBlocks{{
    {"p1p2v1", "p1p2L1", "p1p2m1", "p1p2t1", 0, 1},
    {"p2p1v1", "p2p1L1", "p2p1m1", "p2p1t1", 1, 0},
    {"p1p3v1", "p1p3l1", "p1p3m1", "p1p3t1", 0, 2},
    {"bp3p1v1", "bp3p1l1", "bp3p1m1", "bp3p1t1", 2, 0},
    {"bp3p2v1", "bp3p2l1", "bp3p2m1", "bp3p2t1", 2, 1},
    {"bp2p3v1", "bp2p3l1", "bp2p3m1", "bp2p3t1", 1, 2},
}};

namespace {
const QString kMask = QStringLiteral("#.0##");
}

bool velocitiesAllowed(const std::array<Frame, 3>& frames) {
    // Only speeds below c give a finite, real contraction; -1 and below are
    // refused like 1 and above (the comparison also refuses NaN).
    for (const Frame& f : frames)
        if (!(std::fabs(f.velocity) < 1.0))
            return false;
    return true;
}

// Swapping the arguments only flips the sign. From 0.5 to 0.8 gives 0.3 / (1 - 0.4) = 0.5 c, not
// the plain difference of 0.3 c.
double relativeVelocity(double fromFraction, double ofFraction) {
    const double c = kLightSpeed;
    const double ui = fromFraction * c;
    const double uj = ofFraction * c;
    return (uj - ui) / (1 - (ui * uj) / (c * c));
}

// Needs |w| below c: at c the root is 0 and blockTexts would divide by it, beyond c it is NaN.
double contraction(double w) {
    const double c = kLightSpeed;
    return std::sqrt(1 - (w * w) / (c * c));
}

BlockTexts blockTexts(const std::array<Frame, 3>& frames, const Block& block) {
    const double w = relativeVelocity(frames[block.from].velocity, frames[block.of].velocity);
    const double k = contraction(w);
    const Frame& rest = frames[block.of];
    // At w = 0.6 c the factor is 0.8, so 1 m shrinks to 0.8 m while 1 kg and 1 s grow to 1.25.
    const double length = rest.length * k;
    const double mass = rest.mass / k;
    const double time = rest.time / k;
    auto line = [](const char* caption, double v, const char* unit) {
        QString text = QString::fromUtf8(caption);
        // A zero quantity leaves the bare caption, as on a form not yet calculated; the velocity
        // line has no such test.
        if (v != 0)
            text += kit::format(v, kMask) + QString::fromUtf8(unit);
        return text;
    };
    BlockTexts t;
    t.velocity = QStringLiteral("v: ") + kit::format(w / kLightSpeed, kMask) + QStringLiteral(" c");
    t.length = line("L: ", length, " m");
    t.mass = line("m: ", mass, " kg");
    t.time = line("t: ", time, " s");
    return t;
}

QString toFraction(const QString& metresPerSecond) {
    return kit::format(kit::val(metresPerSecond) / kLightSpeed, QStringLiteral("#.0###"));
}

QString toMetresPerSecond(const QString& fraction) {
    return kit::format(kit::val(fraction) * kLightSpeed, QStringLiteral("#.0###"));
}

}  // namespace relativity
