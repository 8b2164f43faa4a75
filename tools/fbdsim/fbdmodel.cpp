/*
 * Computes the text results for eight numbered mechanics problems, with m/s² and degrees in the
 * fields and radians in the formulas. Analysis turns the field texts into numbers, drops those the
 * chosen type does not use, and fills the result lines and an echo of the input. The solvers go
 * the other way: given an acceleration, they rearrange the same force balance for one missing
 * field and return text to write, a message, a request to analyse, or an empty Solution. A
 * caller-owned Memory links the two, since two type 8 solvers need the tension that an earlier
 * type 8 analysis stored there.
 */
#include "tools/fbdsim/fbdmodel.h"

#include <cmath>

#include "kit/numbers.h"

namespace fbd {

// Listed in the same order as the rows of kEnabled, which a Field value indexes, so a field added
// or moved here must be added or moved there too.
const std::array<const char*, FieldCount> kFieldNames = {
    "mass1", "height1", "mass2",           "height2",        "tension",         "tangle",
    "angle", "bheight", "initialvelocity", "staticfriction", "kineticfriction", "acceleration",
};

const std::array<const char*, LineCount> kLineNames = {
    "acceldisplay", "timedisplay", "distancedisplay", "vfdisplay", "minforcedisplay",
};

// Position by position these match the strings populateText returns. The order differs from
// kFieldNames (the angle comes before the tension, and the T-angle after the initial velocity), so
// a Field value must not index this table.
const std::array<const char*, kEchoCount> kEchoNames = {
    "mass1display",   "height1display", "mass2display",  "height2display", "angledisplay",
    "tensiondisplay", "vidisplay",      "tangledisplay", "usdisplay",      "ukdisplay",
};

// Returned by solveMass1 and solveMass2 for type 8 while memory.tat is still 0, because both
// formulas divide by it.
const char* const kNeedsAnalysis =
    "Press Analyze first: this needs the tension that the analysis finds.";

namespace {

// Radians per degree and degrees per radian, as each formula has them.
constexpr double kRad = 0.0174532925199433;
constexpr double kDeg = 57.29577951308232;
constexpr double kDegShort = 57.2957;

// One row per field, one column per type 1 … 8.
constexpr bool kEnabled[FieldCount][8] = {
    {1, 0, 1, 1, 1, 1, 1, 1},  // mass1
    {0, 1, 1, 1, 1, 0, 1, 0},  // height1
    {1, 0, 0, 0, 1, 1, 1, 1},  // mass2
    {0, 0, 0, 0, 0, 1, 1, 0},  // height2
    {1, 0, 1, 1, 0, 0, 1, 1},  // tension
    {1, 0, 1, 1, 0, 0, 0, 0},  // tangle
    {0, 1, 1, 1, 1, 1, 0, 0},  // angle
    {0, 0, 1, 1, 1, 1, 0, 0},  // bheight
    {1, 1, 1, 1, 1, 1, 0, 0},  // initialvelocity
    {1, 1, 1, 1, 1, 1, 0, 0},  // staticfriction
    {1, 1, 1, 1, 1, 1, 0, 0},  // kineticfriction
    {1, 1, 1, 1, 1, 1, 1, 0},  // acceleration
};

// The masks differ in their places after the point: three for display lines, four for most solved
// values, two for the angles from solveTAngle and solveAngle.
const QString kShort = QStringLiteral("-#.0##");
const QString kLong = QStringLiteral("-#.0###");
const QString kTwo = QStringLiteral("-#.0#");

// Matches the exact text "1" to "8", so "01" or " 1" counts as unknown and gives 0. With 0,
// analyze returns before it computes anything and the solvers fall through their switch to an
// empty Solution.
int typeNumber(const QString& type) {
    for (int t = 1; t <= 8; ++t)
        if (type == QString::number(t))
            return t;
    return 0;
}

// The numbers of the fields, all of them.
std::array<double, FieldCount> numbers(const Texts& fields) {
    std::array<double, FieldCount> v{};
    for (int f = 0; f < FieldCount; ++f)
        v[f] = kit::val(fields[f]);
    return v;
}

// Formats a number for the result lines and the echo; solved field values go through write with
// their own mask instead.
QString f3(double v) {
    return kit::format(v, kShort);
}

Solution write(double v, const QString& mask) {
    return {Solution::Kind::Write, kit::format(v, mask)};
}

Solution message(const char* text) {
    return {Solution::Kind::Message, QString::fromUtf8(text)};
}

}  // namespace

// The type counts from 1 and the columns from 0: rowEnabled(5, Tension) reads column 4 of the
// tension row and gives false. The range check comes first because an unknown type arrives as 0
// and would index column -1.
bool rowEnabled(int type, Field f) {
    if (type < 1 || type > 8 || f < 0 || f >= FieldCount)
        return false;
    return kEnabled[f][type - 1];
}

// Builds all ten strings whatever the type, including those for rows the type disables. Two fields
// change meaning: type 1 keeps a distance in Mass2, and type 8 keeps a mass in Tension, which is
// shown as a weight, so 2 gives 19.6 N.
std::array<QString, kEchoCount> populateText(const Texts& fields, const QString& type) {
    const auto v = numbers(fields);
    const bool one = type == QLatin1String("1");
    const bool eight = type == QLatin1String("8");
    return {
        QStringLiteral("Mass 1: ") + f3(v[Mass1]) + QStringLiteral(" kg"),
        QStringLiteral("Height 1: ") + f3(v[Height1]) + QStringLiteral(" m"),
        (one ? QStringLiteral("Distance: ") : QStringLiteral("Mass 2: ")) + f3(v[Mass2]) +
            (one ? QStringLiteral(" m") : QStringLiteral(" kg")),
        QStringLiteral("Height 2: ") + f3(v[Height2]) + QStringLiteral(" m"),
        QStringLiteral("Angle: ") + f3(v[Angle]) + QStringLiteral("º"),
        QStringLiteral("Tension: ") + f3(eight ? v[Tension] * 9.8 : v[Tension]) +
            QStringLiteral(" N"),
        QStringLiteral("Vi: ") + f3(v[InitialVelocity]) + QStringLiteral(" m/s"),
        QStringLiteral("T-Angle: ") + f3(v[TAngle]) + QStringLiteral("º"),
        QStringLiteral("µs: ") + f3(v[StaticFriction]),
        QStringLiteral("µk: ") + f3(v[KineticFriction]),
    };
}

// Fills the lines for one type and updates memory as a side effect: types 1 to 7 store the
// acceleration, type 8 stores tat. An unknown type returns before either is touched.
Analysis analyze(const Texts& fields, const QString& type, Memory& memory) {
    Analysis out;
    const int t = typeNumber(type);
    if (t == 0)
        return out;
    out.ran = true;
    // A row the type disables may still hold a value typed under another type;
    // the analysis of this type must not use it.
    auto v = numbers(fields);
    for (int f = 0; f < FieldCount; ++f)
        if (!rowEnabled(t, Field(f)))
            v[f] = 0;
    // These short names follow the fields, not their meaning in each type. For type 1, m2 is the
    // distance; for type 8, m1 and m2 are angles in degrees and fr is a mass.
    const double m1 = v[Mass1], m2 = v[Mass2], h1 = v[Height1], h2 = v[Height2];
    const double fr = v[Tension], vi = v[InitialVelocity], us = v[StaticFriction];
    const double uk = v[KineticFriction], hb = v[BHeight];
    const double th = v[Angle] * kRad;
    const double thr = v[TAngle] * kRad;
    // Compares the text, not the number, so that a typed "0" can be told apart from other input
    // that has no positive value. In types 2 to 4 the typed "0" gives an n/a line, while such
    // other input leaves MinForceLine unassigned.
    const bool usZeroText = fields[StaticFriction] == QLatin1String("0");
    auto& L = out.lines;

    // Used by types 1 to 4, where a zero or negative result is displayed as no motion. The signed
    // value still goes to out.acceleration, so the line and the field can differ.
    auto accelLine = [&](double a) {
        L[AccelLine] = a > 0 ? QStringLiteral("Accel.: ") + f3(a) + QStringLiteral(" m/s²")
                             : QStringLiteral("Accel.: 0 m/s²");
    };
    // When shown is false the numbers are not formatted. Callers may therefore pass values that
    // came from a division by zero, as when the height and the angle are both 0.
    auto motionLines = [&](bool shown, double d, double vf, double time) {
        L[DistanceLine] =
            shown ? QStringLiteral("D: ") + f3(d) + QStringLiteral(" m") : QStringLiteral("D: n/a");
        L[VfLine] = shown ? QStringLiteral("Vf: ") + f3(vf) + QStringLiteral(" m/s")
                          : QStringLiteral("Vf: n/a");
        L[TimeLine] = shown ? QStringLiteral("T: ") + f3(time) + QStringLiteral(" s")
                            : QStringLiteral("T: n/a");
    };

    switch (t) {
        case 1: {
            // The upward part of the pull lightens the load on the floor and so reduces friction.
            // With m1 10, a level pull of 50 and uk 0.2, n is 98 and a is (50 - 19.6) / 10 = 3.04.
            const double n = 9.8 * m1 - fr * std::sin(thr);
            const double a = (fr * std::cos(thr) - uk * n) / m1;
            // A block that does not speed up leaves the previously stored acceleration in place,
            // unlike types 2 to 7, which store a whatever its sign.
            if (a > 0)
                memory.a = a;
            accelLine(a);
            out.acceleration = kit::str(a);
            L[DistanceLine] = QStringLiteral("D: ") + f3(m2) + QStringLiteral(" m");
            if (a > 0) {
                // Uses vf² = vi² + 2da, then time as the change in speed over a. From rest over 2
                // m at 4 m/s² this gives vf 4 and T 1. The a > 0 test keeps the division by a
                // valid.
                const double vf = std::sqrt(vi * vi + (2 * m2) * a);
                L[VfLine] = QStringLiteral("Vf: ") + f3(vf) + QStringLiteral(" m/s");
                L[TimeLine] = QStringLiteral("T: ") + f3((vf - vi) / a) + QStringLiteral(" s");
            } else {
                L[VfLine] = QStringLiteral("Vf: n/a");
                L[TimeLine] = QStringLiteral("T: n/a");
            }
            // The angle row is disabled for type 1, so th is 0 and cos(th) is 1. With us 0.5, m1
            // 10 and a level pull the result is 49 N.
            const double fmin = ((us * m1) * 9.8) * std::cos(th) / std::cos(thr);
            L[MinForceLine] = QStringLiteral("Min Force > ") + f3(fmin) + QStringLiteral(" N");
            break;
        }
        case 2:
        case 3:
        case 4: {
            double a;
            if (t == 2) {
                // The mass cancels out on a free slide, which is why type 2 has no mass row. At 30
                // degrees without friction a is 4.9.
                a = 9.8 * std::sin(th) - (uk * 9.8) * std::cos(th);
            } else {
                // Types 3 and 4 share this normal force. They differ in the sign of gravity's part
                // along the slope, which helps the pull in type 3 and opposes it in type 4.
                const double n = (9.8 * m1) * std::cos(th) - fr * std::sin(thr);
                a = t == 3 ? ((fr * std::cos(thr) - uk * n) + (9.8 * m1) * std::sin(th)) / m1
                           : ((fr * std::cos(thr) - uk * n) - (9.8 * m1) * std::sin(th)) / m1;
            }
            accelLine(a);
            out.acceleration = kit::str(a);
            memory.a = a;
            // Distance is measured along the slope, so heights are divided by sin(th). At 30
            // degrees, type 4 from height 1 to bheight 3 covers 4 m, while types 2 and 3 from
            // height 1 to the bottom cover 2 m.
            const double d = t == 4 ? hb / std::sin(th) - h1 / std::sin(th) : h1 / std::sin(th);
            const double vf = std::sqrt(vi * vi + (2 * d) * a);
            motionLines(h1 > 0, d, vf, (vf - vi) / a);
            if (t == 2) {
                // The slope at which gravity just overcomes static friction has tan equal to us,
                // whatever the mass: us 0.5 gives about 26.565 degrees.
                if (us > 0)
                    L[MinForceLine] = QStringLiteral("Min. Angle >") + f3(std::atan(us) * kDeg) +
                                      QStringLiteral("º");
                else if (usZeroText)
                    L[MinForceLine] = QStringLiteral("Min. Angle = n/a");
            } else if (t == 3) {
                if (us > 0 || usZeroText)
                    L[MinForceLine] = QStringLiteral("Min. Force = n/a");
            } else {
                if (us > 0) {
                    const double fmin =
                        ((9.8 * m1) * std::sin(th) + ((us * m1) * 9.8) * std::cos(th)) /
                        std::cos(thr);
                    L[MinForceLine] =
                        QStringLiteral("Min. Force >") + f3(fmin) + QStringLiteral(" N");
                } else if (usZeroText) {
                    L[MinForceLine] = QStringLiteral("Min. Force = n/a");
                }
            }
            break;
        }
        case 5:
        case 6: {
            // Positive a means m1 slides down and lifts m2 in type 5, and m2 falls and drags m1 up
            // in type 6. At 30 degrees without friction, masses 4 and 1 give 1.96 in type 5, and
            // masses 2 and 4 give 4.9 in type 6.
            const double a =
                t == 5 ? ((m1 * 9.8) * std::sin(th) - m2 * 9.8 - ((uk * 9.8) * m1) * std::cos(th)) /
                             (m1 + m2)
                       : -9.8 * ((-m2 + (uk * m1) * std::cos(th)) + m1 * std::sin(th)) / (m1 + m2);
            out.acceleration = kit::str(a);
            memory.a = a;
            L[AccelLine] = QStringLiteral("Accel.: ") + f3(a) + QStringLiteral(" m/s²");
            const double h = t == 5 ? h1 : h2;
            // Type 5 follows m1 along the slope, so its height becomes a slope length; type 6
            // follows m2, which drops straight down by h2.
            const double d = t == 5 ? h1 / std::sin(th) : h2;
            const double vf = std::sqrt(vi * vi + (2 * d) * a);
            motionLines(h > 0, d, vf, (vf - vi) / a);
            // Type 6 shows the rope's tension, m2 (9.8 − a), never a negative pull.
            const double tension = t == 5 ? m2 * (a + 9.8) : m2 * (9.8 - a);
            L[MinForceLine] = QStringLiteral("Tension: ") +
                              kit::format(tension, QStringLiteral("#.0##")) + QStringLiteral(" N");
            break;
        }
        case 7: {
            // The two branches make a positive whichever mass is heavier: 3 and 1 give 4.9 either
            // way round, and equal masses leave it 0.
            double a = 0;
            if (m2 < m1)
                a = 9.8 * (m1 - m2) / (m1 + m2);
            else if (m1 < m2)
                a = -9.8 * (m1 - m2) / (m1 + m2);
            const double tension = ((2 * m1) * m2 * 9.8) / (m1 + m2);
            L[MinForceLine] =
                QStringLiteral("Tension: ") + kit::str(tension) + QStringLiteral(" N");
            // Type 7 is the one type that hands a tension back. Masses 3 and 1 give 14.7, which
            // the echo below also picks up.
            out.tension = kit::str(tension);
            out.acceleration = kit::str(a);
            memory.a = a;
            L[AccelLine] = QStringLiteral("Accel.: ") + f3(a) + QStringLiteral(" m/s²");
            double vf = 0;
            // The larger height serves as the distance. The initial velocity row is disabled for
            // type 7, so vi is 0 here.
            if (h2 < h1 || h1 < h2) {
                const double d = h2 < h1 ? h1 : h2;
                vf = std::sqrt(vi * vi + (2 * d) * a);
                L[DistanceLine] = QStringLiteral("D: ") + f3(d) + QStringLiteral(" m");
            }
            L[TimeLine] = QStringLiteral("T: ") + f3((vf - vi) / a) + QStringLiteral(" s");
            L[VfLine] = QStringLiteral("Vf: ") + f3(vf) + QStringLiteral(" m/s");
            break;
        }
        case 8: {
            const double mass = fr;
            const double a1 = m1 * kRad;
            const double a2 = m2 * kRad;
            const double w = mass * 9.8;
            // The denominator is sin(a1 + a2) written out. With a mass of 1 and both angles at 30
            // degrees, t2 and t3 are each 9.8.
            const double t2 =
                (w * std::cos(a1)) / (std::sin(a2) * std::cos(a1) + std::cos(a2) * std::sin(a1));
            // The solvers for the two angles divide by this value, so a type 8 analysis has to run
            // before them.
            memory.tat = t2;
            const double t3 = t2 * (std::cos(a2) / std::cos(a1));
            const double t1 = mass * 9.8;
            L[TimeLine] = QStringLiteral("T2: ") + f3(t2) + QStringLiteral(" N");
            L[DistanceLine] = QStringLiteral("T3: ") + f3(t3) + QStringLiteral(" N");
            L[AccelLine] = QStringLiteral("T1: ") + f3(t1) + QStringLiteral(" N");
            // The first three echo strings are then replaced, because Mass1 and Mass2 hold angles
            // here. The early return keeps the general echo at the end from overwriting them.
            out.echo = populateText(fields, type);
            out.echo[0] = QStringLiteral("Angle 1:") + f3(m1) + QStringLiteral("º");
            out.echo[1] = QStringLiteral("Angle 2:") + f3(m2) + QStringLiteral("º");
            out.echo[2] = QStringLiteral("T1: ") + f3(t1) + QStringLiteral(" N");
            return out;
        }
    }
    // The echo shows the fields as they stand, the tension just written included.
    Texts shown = fields;
    if (out.tension)
        shown[Tension] = *out.tension;
    // populateText reads the raw texts, so a value left in a disabled row still appears in the
    // echo although the calculation took it as 0.
    out.echo = populateText(shown, type);
    return out;
}

// Isolates m1 in the equations analyze uses, but reads the fields without zeroing disabled rows.
// For type 8 the Mass1 field is an angle, so the answer is in degrees.
Solution solveMass1(const Texts& fields, const QString& type, const Memory& memory) {
    const auto v = numbers(fields);
    const double T = v[Tension], tt = v[TAngle] * kRad, th = v[Angle] * kRad;
    const double uk = v[KineticFriction], a = v[Acceleration], m2 = v[Mass2];
    switch (typeNumber(type)) {
        case 1:
            // Undoes the type 1 analysis: a level pull of 50, uk 0.2 and a 3.04 give 50 / (1.96 +
            // 3.04) = 10.
            return write((T * std::cos(tt) + uk * T * std::sin(tt)) / (uk * 9.8 + a), kLong);
        case 2:
            return {};
        case 3:
            return write((T * std::cos(tt) + uk * T * std::sin(tt)) /
                             (a + 9.8 * uk * std::cos(th) - 9.8 * std::sin(th)),
                         kLong);
        case 4:
            return write((T * std::cos(tt) + uk * T * std::sin(tt)) /
                             (a + 9.8 * uk * std::cos(th) + 9.8 * std::sin(th)),
                         kLong);
        case 5:
            // Both the numerator and the denominator are negative in the usual case, so the mass
            // comes out positive: m2 1, a 1.96 and 30 degrees without friction give -11.76 / -2.94
            // = 4.
            return write(
                -1.0 * (m2 * (a + 9.8)) / (uk * 9.8 * std::cos(th) + a - 9.8 * std::sin(th)),
                kLong);
        case 6:
            return write(m2 * (9.8 - a) / (uk * 9.8 * std::cos(th) + 9.8 * std::sin(th) + a),
                         kLong);
        case 7:
            // Takes m1 as the heavier mass when a is positive: m2 1 and a 4.9 give 14.7 / 4.9 = 3.
            return write(m2 * (9.8 + a) / (9.8 - a), kLong);
        case 8: {
            // Without an analysed tension there is no angle to find.
            if (memory.tat == 0)
                return message(kNeedsAnalysis);
            const double tat = memory.tat;
            const double a2 = v[Mass2] * kRad;
            // The tangent is the weight left after t2's upward part, over t2's sideways part. With
            // mass 1, tat 9.8 and a second angle of 30 degrees the answer is 30 degrees.
            return write(std::atan(((T * 9.8 - tat * std::sin(a2)) / tat) / std::cos(a2)) * kDeg,
                         kLong);
        }
    }
    return {};
}

// Same rearrangement for the second mass. Types 1 and 7 answer with a message, and for type 8 the
// field is an angle found from tat.
Solution solveMass2(const Texts& fields, const QString& type, const Memory& memory) {
    const auto v = numbers(fields);
    const double m1 = v[Mass1], th = v[Angle] * kRad, uk = v[KineticFriction];
    const double a = v[Acceleration];
    switch (typeNumber(type)) {
        case 1:
        case 7:
            return message("This is a given");
        case 5:
            return write(
                -1.0 * (m1 * (uk * 9.8 * std::cos(th) + a - 9.8 * std::sin(th))) / (a + 9.8),
                kLong);
        case 6:
            return write(m1 * (uk * 9.8 * std::cos(th) + 9.8 * std::sin(th) + a) / (9.8 - a),
                         kLong);
        case 8: {
            if (memory.tat == 0)
                return message(kNeedsAnalysis);
            const double tat = memory.tat;
            const double mass = v[Tension];
            const double t = std::tan(v[Mass1] * kRad);
            // Replacing sin(a2) by way of sin² + cos² = 1 turns the force balance into a quadratic
            // in cos(a2); A, B and D are the pieces of its root formula.
            const double A = 0.5 / (std::pow(t, 2.0) + 1.0);
            const double B = 2.0 * t * mass * 9.8;
            const double D = std::pow(t, 2.0) * std::pow(tat, 2.0) + std::pow(tat, 2.0) -
                             std::pow(mass, 2.0) * std::pow(9.8, 2.0);
            const double c = A * (B - 2.0 * std::sqrt(D)) / tat;
            return write(std::acos(c) * kDeg, kLong);
        }
    }
    return {};
}

Solution solveTension(const Texts& fields, const QString& type, Memory& memory) {
    const auto v = numbers(fields);
    // Stored before the switch, so the typed acceleration replaces the remembered one for any
    // type, even when no value is returned.
    memory.a = v[Acceleration];
    const double a = memory.a;
    const double m1 = v[Mass1], uk = v[KineticFriction];
    const double ph = v[TAngle] * kRad, th = v[Angle] * kRad;
    const QString mask = QStringLiteral("#.0###");
    switch (typeNumber(type)) {
        case 1:
            return write((m1 * a + uk * (9.8 * m1)) / (std::cos(ph) + uk * std::sin(ph)), mask);
        case 3:
            // Gravity's part along the slope is subtracted here because it helps the pull; type 4
            // adds it because the pull must overcome it.
            return write((m1 * a - 9.8 * m1 * std::sin(th) + 9.8 * uk * m1 * std::cos(th)) /
                             (std::cos(ph) + uk * std::sin(ph)),
                         mask);
        case 4:
            return write((m1 * a + 9.8 * m1 * std::sin(th) + 9.8 * uk * m1 * std::cos(th)) /
                             (std::cos(ph) + uk * std::sin(ph)),
                         mask);
        case 7:
            // No number is computed here. The kind asks the caller for an analysis, which is where
            // the type 7 tension is worked out.
            return {Solution::Kind::Analyze, {}};
        case 8: {
            const double a1 = v[Mass1] * kRad, a2 = v[Mass2] * kRad;
            return write(v[Tension] * (std::sin(a1) * std::cos(a2) + std::cos(a1) * std::sin(a2)) /
                             9.8 / std::cos(a2),
                         mask);
        }
    }
    return {};
}

Solution solveTAngle(const Texts& fields, const QString& type, Memory& memory) {
    const auto v = numbers(fields);
    memory.a = v[Acceleration];
    switch (typeNumber(type)) {
        case 1:
            // Without friction the level part of the pull is the whole force, so cos is m1 a / T:
            // 10, 2.5 and 50 give 0.5, about 60 degrees. A ratio above 1 has no angle and acos
            // returns NaN.
            if (v[KineticFriction] == 0)
                return write(kDegShort * std::acos((v[Mass1] * memory.a) / v[Tension]), kTwo);
            return message("This is unsolvable when uk is not zero");
        case 3:
        case 4:
            return message("This is not solvable");
    }
    return {};
}

Solution solveAngle(const Texts& fields, const QString& type) {
    const auto v = numbers(fields);
    const double m1 = v[Mass1], m2 = v[Mass2], T = v[Tension];
    const double mu = v[KineticFriction], a = v[Acceleration];
    const double k = kRad;
    const int t = typeNumber(type);
    switch (t) {
        case 2: {
            // The last constant is 9.8 squared. If a is larger than gravity and friction together
            // allow, r is negative and the square root gives NaN.
            const double r = ((mu * mu) * 9.8) * 9.8 - a * a + 96.04000000000002;
            const double n = (-2.0 * mu) * a + 2.0 * std::sqrt(r);
            const double x = (n / ((mu * mu + 1.0) * 9.8)) * 0.5;
            // x is the cosine of the slope, and 90 minus its arcsine is the arccosine. With mu 0
            // and a 4.9, x is about 0.866 and the angle is 30 degrees.
            return write(90.0 - std::asin(x) * kDeg, kTwo);
        }
        case 3:
        case 4: {
            const double s = t == 3 ? 1.0 : -1.0;
            const double u = ((-m1) * a + T * std::cos(v[TAngle] * k)) +
                             s * ((9.8 * m1) * std::sin(v[Angle] * k));
            const double c = (0.1020408163 * (u / mu + T * std::sin(v[TAngle] * k))) / m1;
            return write(kDegShort * std::acos(c), kTwo);
        }
        case 5:
        case 6: {
            const double sg = t == 5 ? -1.0 : 1.0;
            // With S = 9.8 m2 + (m1 + m2) a for type 5, or the same with a minus for type 6, R
            // equals (9.8 m1)² (mu² + 1) - S². The sign sg turns the cross terms of S²
            // accordingly.
            const double R =
                std::pow(mu, 2.0) * std::pow(m1, 2.0) * std::pow(9.8, 2.0) -
                std::pow(m2, 2.0) * std::pow(9.8, 2.0) - std::pow(m2, 2.0) * std::pow(a, 2.0) +
                sg * 2.0 * m2 * 9.8 * m1 * a + sg * 2.0 * std::pow(m2, 2.0) * 9.8 * a -
                2.0 * m1 * std::pow(a, 2.0) * m2 - std::pow(m1, 2.0) * std::pow(a, 2.0) +
                std::pow(m1, 2.0) * std::pow(9.8, 2.0);
            const double q = (0.5 * mu) / (std::pow(mu, 2.0) + 1.0);
            double p;
            if (t == 5) {
                const double n = ((-2.0 * m2 * mu * 9.8 - 2.0 * mu * a * m1) - 2.0 * mu * m2 * a) +
                                 2.0 * std::sqrt(R);
                // Here q * n is the friction force, so p is (S + friction) / (9.8 m1), the sine of
                // the slope. Masses 4 and 1 with a 1.96 and no friction give 19.6 / 39.2 = 0.5, or
                // 30 degrees.
                p = ((((m2 * 9.8) + q * n) + m1 * a) + m2 * a) / m1 / 9.8;
            } else {
                const double n = ((2.0 * m2 * mu * 9.8 - 2.0 * mu * a * m1) - 2.0 * mu * m2 * a) +
                                 2.0 * std::sqrt(R);
                // Friction is subtracted because m1 moves uphill in type 6, so friction and
                // gravity's pull along the slope share the load S.
                p = ((((m2 * 9.8) - q * n) - m1 * a) - m2 * a) / m1 / 9.8;
            }
            return write(std::asin(p) * kDeg, kTwo);
        }
    }
    return {};
}

// Divides the force that friction must account for by the normal force. An acceleration above the
// frictionless value therefore yields a negative coefficient, which is returned as it is.
Solution solveKineticFriction(const Texts& fields, const QString& type) {
    const auto v = numbers(fields);
    const double m1 = v[Mass1], m2 = v[Mass2], T = v[Tension], a = v[Acceleration];
    const double ph = v[TAngle] * kRad, th = v[Angle] * kRad;
    switch (typeNumber(type)) {
        case 1:
            // Undoes the type 1 analysis: m1 10, a 3.04 and a level pull of 50 give 19.6 / 98 =
            // 0.2.
            return write((-m1 * a + T * std::cos(ph)) / (9.8 * m1 - T * std::sin(ph)), kLong);
        case 2:
            return {Solution::Kind::Write,
                    kit::str((9.8 * std::sin(th) - a) / (9.8 * std::cos(th)))};
        case 3:
            return write((-m1 * a + T * std::cos(ph) + 9.8 * m1 * std::sin(th)) /
                             (9.8 * m1 * std::cos(th) - T * std::sin(ph)),
                         kLong);
        case 4:
            return write((-m1 * a + T * std::cos(ph) - 9.8 * m1 * std::sin(th)) /
                             (9.8 * m1 * std::cos(th) - T * std::sin(ph)),
                         kLong);
        case 5:
            return write(
                (9.8 * m1 * std::sin(th) - 9.8 * m2 - m1 * a - m2 * a) / (9.8 * m1 * std::cos(th)),
                kLong);
        case 6:
            return write(-1.0 * (-9.8 * m2 + 9.8 * m1 * std::sin(th) + m1 * a + m2 * a) / m1 / 9.8 /
                             std::cos(th),
                         kLong);
    }
    // Reached for types 7 and 8, whose friction rows are disabled, and for an unknown type.
    return {};
}

}  // namespace fbd
