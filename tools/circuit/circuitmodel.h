#pragma once
// The resistor circuit of the analyser: eighteen board positions in up to three
// meshes, held as field texts. Everything here is widget-free: the mesh solver,
// the branch currents of the read-outs, the sign rule of a stored source, the
// vertical-branch check, the editor modes and the position pictures.

#include <QString>

#include <array>

namespace circuit {

constexpr int kPositions = 18;

// Text order against "0": character by character by code, a prefix first. So ""
// "-1", ".5" and "0" come at or before it, "0.5" and "1" after it.
bool afterZero(const QString& text);

// Meshes of the size code ("0" one, "1" two, "2" three); 0 for any other text.
int meshCount(const QString& sizeCode);

// Position 1..18 named by the selection text "0".."17"; 0 for any other text.
int selectedPosition(const QString& selection);

// Positions 5, 6, 11, 12, 17 and 18 stand on vertical branches.
bool isVertical(int position);
// Positions 1, 2, 7, 8, 13 and 14 stand on a mesh's top wire.
bool isTop(int position);

// The field texts the solver reads.
struct Board {
    std::array<QString, kPositions> resistance;  // n1..n18
    std::array<QString, kPositions> emf;         // v1..v18
    QString source;                              // voltage
    QString size;                                // EditField1
};

enum class Outcome {
    NoSize,      // the size text names no case: only the sums are written
    Incomplete,  // a mesh's resistance sum is not above "0" by text order
    NoSolution,  // the equations have no finite solution with these values
    Solved,
};

struct Solution {
    // Texts for sum1..sum3 and vsum1..vsum3 (always written). A sum that is not
    // finite is written empty, so that nothing shows INF.
    std::array<QString, 3> sums;
    std::array<QString, 3> emfSums;
    Outcome outcome = Outcome::NoSize;
    int meshes = 0;
    std::array<double, 3> current{};  // M1..M3 (the meshes in use)
    double total = 0;                 // Rt, the resistance the source sees
    // Two or three meshes with the guard passed: whether a shared vertical branch
    // has no resistor (both texts "0" or both empty), which shows the hidden
    // branch warning.
    bool branchWarning = false;
    bool guardPassed = false;
    // The one-line summary of the mesh currents (when solved).
    QString summary;
};

// Solves the board by Cramer's rule, each determinant in the order of Sarrus' rule.
Solution solve(const Board& board);

// The current of a position as the read-outs take it. copiedMesh 0..2: the read-out
// copies that mesh's current field; -1: it shows the computed current. known is
// false for positions 11 and 12 of a one-mesh circuit, which get no read-outs.
struct Branch {
    bool known = true;
    double current = 0;
    int copiedMesh = -1;
};
Branch branch(int position, const QString& sizeCode, double m1, double m2, double m3);

// The signed EMF stored for a source of magnitude e typed at a position: forwards
// counts + on a top wire and - elsewhere, backwards the opposite.
double storedEmf(int position, bool forwards, double e);

// The vertical-branch check: whether the red line shows, is hidden or stays.
enum class BranchCheck { Show, Hide, Unchanged };
BranchCheck checkBranches(const QString& sizeCode,
                          const std::array<QString, kPositions>& resistance);

// The editor's layout for a type code "0".."4" (the type pop-up's rows).
enum class Focus { None, Resistance, Voltage };
struct EditorMode {
    bool known = false;          // false: the code names no type, nothing is laid out
    bool voltageRow = false;     // "Voltage Supplied:"
    bool resistanceRow = false;  // "Resistor Value:"
    bool voltageReadout = false;
    bool powerReadout = false;
    bool currentReadout = false;
    int page = 4;  // the type picture
    Focus focus = Focus::None;
    bool emptyVoltage = false;     // EditField7
    bool emptyResistance = false;  // EditField36
    bool zeroResistance = false;   // zerofields
    bool zeroEmf = false;          // zerovoltages
    bool solve = false;            // determine and component
};
EditorMode editorMode(const QString& typeCode);

// The named picture of a type code at a position; empty for an unknown code or
// position.
QString pictureFor(const QString& typeCode, int position);

// The read-out fields' rounding: the plain text of the value rounded to
// thousandths. A text that reads as no finite number is kept as it stands.
QString roundedReadout(const QString& text);

inline const QString kCannotSolve =
    QStringLiteral("The circuit cannot be solved with these values.");
inline const QString kTooLarge = QStringLiteral("The value is too large to use.");

}  // namespace circuit
