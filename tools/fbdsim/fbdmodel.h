#pragma once
// The free body diagram simulator's physics: for each of the eight diagram types,
// the analysis of the motion (its read-out lines and the values it writes back)
// and the solve-for formulas of the Conditions fields. No widgets: the window
// hands in the field texts and the diagram type and writes back what comes out.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace fbd {

// The Conditions fields, top to bottom (also the order of their rows).
enum Field {
    Mass1,
    Height1,
    Mass2,
    Height2,
    Tension,
    TAngle,
    Angle,
    BHeight,
    InitialVelocity,
    StaticFriction,
    KineticFriction,
    Acceleration,
    FieldCount
};
using Texts = std::array<QString, FieldCount>;

// Field names in the form, in Field order.
extern const std::array<const char*, FieldCount> kFieldNames;

// Whether diagram type 1 … 8 uses (enables) the row of a field.
bool rowEnabled(int type, Field f);

// The window's two working numbers: the acceleration of the last analysis (or
// the one a solver read) and the tension T2 of the last analysis of type 8.
struct Memory {
    double a = 0;
    double tat = 0;
};

// The read-out lines an analysis writes; an empty optional keeps the line.
enum Line { AccelLine, TimeLine, DistanceLine, VfLine, MinForceLine, LineCount };
extern const std::array<const char*, LineCount> kLineNames;
// The "Initial Conditions" echo lines, in the order they are written.
constexpr int kEchoCount = 10;
extern const std::array<const char*, kEchoCount> kEchoNames;

struct Analysis {
    bool ran = false;  // false: no diagram type chosen, nothing changes
    std::array<std::optional<QString>, LineCount> lines;
    std::optional<QString> acceleration;  // new text of the acceleration field
    std::optional<QString> tension;       // new text of the tension field (type 7)
    std::array<QString, kEchoCount> echo;
};

// The "Initial Conditions" echo of the fields as they stand.
std::array<QString, kEchoCount> populateText(const Texts& fields, const QString& type);

// The motion analysis. Fields of rows the type disables read as 0 (they may hold
// values typed under another type), except in the echo.
Analysis analyze(const Texts& fields, const QString& type, Memory& memory);

// What a solve-for button does.
struct Solution {
    enum class Kind { Nothing, Write, Message, Analyze };
    Kind kind = Kind::Nothing;
    QString text;  // Write: the field's new text; Message: the message
};

// The message when the type-8 solvers have no analysed tension to work from.
extern const char* const kNeedsAnalysis;

Solution solveMass1(const Texts& fields, const QString& type, const Memory& memory);
Solution solveMass2(const Texts& fields, const QString& type, const Memory& memory);
Solution solveTension(const Texts& fields, const QString& type, Memory& memory);
Solution solveTAngle(const Texts& fields, const QString& type, Memory& memory);
Solution solveAngle(const Texts& fields, const QString& type);
Solution solveKineticFriction(const Texts& fields, const QString& type);

}  // namespace fbd
