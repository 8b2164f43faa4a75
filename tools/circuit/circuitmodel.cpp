/*
 * Solves a board of up to three meshes by mesh analysis and answers the questions the window asks
 * about single positions. solve() turns the field texts into numbers, sums them per mesh, passes
 * them through its guards and then applies Cramer's rule; branch() turns the resulting mesh
 * currents into the current at one position. The other functions map codes and positions to signs,
 * layouts and pictures. Nothing here keeps state between calls, so each result depends on the
 * arguments alone.
 */
#include "tools/circuit/circuitmodel.h"

#include <cmath>

#include "kit/numbers.h"

namespace circuit {

namespace {

// Plain text of a sum; empty when it is not finite.
QString sumText(double v) {
    return std::isfinite(v) ? kit::str(v) : QString();
}

QString summaryOf(int meshes, const std::array<double, 3>& m) {
    const QString mask = QStringLiteral("0.000");
    QString s = QStringLiteral("M1: ") + kit::format(m[0], mask) + QStringLiteral(" A");
    if (meshes >= 2)
        s += QStringLiteral(", M2: ") + kit::format(m[1], mask) + QStringLiteral(" A");
    if (meshes >= 3)
        s += QStringLiteral(", M3: ") + kit::format(m[2], mask) + QStringLiteral(" A ");
    return s;
}

bool noResistor(const QString& upper, const QString& lower) {
    return (upper == QLatin1String("0") && lower == QLatin1String("0")) ||
           (upper.isEmpty() && lower.isEmpty());
}

}  // namespace

bool afterZero(const QString& text) {
    return QString::compare(text, QStringLiteral("0"), Qt::CaseSensitive) > 0;
}

int meshCount(const QString& sizeCode) {
    if (sizeCode == QLatin1String("2"))
        return 3;
    if (sizeCode == QLatin1String("1"))
        return 2;
    if (sizeCode == QLatin1String("0"))
        return 1;
    return 0;
}

int selectedPosition(const QString& selection) {
    for (int k = 1; k <= kPositions; ++k)
        if (selection == QString::number(k - 1))
            return k;
    return 0;
}

// Each mesh owns six consecutive positions: remainders 0 and 1 are its top wire, 2 and 3 its
// bottom wire, 4 and 5 the vertical branch on its right. Position 11 gives (11 - 1) % 6 = 4 and so
// is vertical.
bool isVertical(int position) {
    return position >= 1 && position <= kPositions && (position - 1) % 6 >= 4;
}

bool isTop(int position) {
    return position >= 1 && position <= kPositions && (position - 1) % 6 <= 1;
}

// Works in stages: sums, size, finite check, text guard, then the equations. A stage that fails
// sets the outcome and returns with what was filled in before it, so the caller must look at
// outcome before using the currents, the total or the summary.
Solution solve(const Board& board) {
    double N[kPositions + 1] = {};
    double V[kPositions + 1] = {};
    for (int k = 1; k <= kPositions; ++k)
        N[k] = kit::val(board.resistance[k - 1]);
    const double E = kit::val(board.source);
    for (int k = 1; k <= kPositions; ++k)
        V[k] = kit::val(board.emf[k - 1]);

    // The EMFs on a shared branch count with opposite signs in the two meshes it separates:
    // positions 5 and 6 add to mesh 1 and subtract from mesh 2, 11 and 12 likewise for meshes 2
    // and 3. The separate source E drives mesh 1 only.
    const double S1 = V[1] + V[2] + V[3] + V[4] + V[5] + V[6] + E;
    const double S2 = (-V[5]) + (-V[6]) + V[7] + V[8] + V[9] + V[10] + V[11] + V[12];
    const double S3 = (-V[11]) + (-V[12]) + V[13] + V[14] + V[15] + V[16] + V[17] + V[18];
    // These sums count each resistance once, in the mesh that owns the position. The equations
    // below also need the left neighbour's shared branch on their diagonal, so R2 and R3 cannot
    // stand in for A22 and A33.
    const double R1 = N[1] + N[2] + N[3] + N[4] + N[5] + N[6];
    const double R2 = N[7] + N[8] + N[9] + N[10] + N[11] + N[12];
    const double R3 = N[13] + N[14] + N[15] + N[16] + N[17] + N[18];

    Solution s;
    s.emfSums = {sumText(S1), sumText(S2), sumText(S3)};
    s.sums = {sumText(R1), sumText(R2), sumText(R3)};
    s.meshes = meshCount(board.size);
    if (s.meshes == 0) {
        s.outcome = Outcome::NoSize;
        return s;
    }
    const double emfs[3] = {S1, S2, S3};
    const double resistances[3] = {R1, R2, R3};
    for (int m = 0; m < s.meshes; ++m) {
        if (!std::isfinite(emfs[m]) || !std::isfinite(resistances[m])) {
            s.outcome = Outcome::NoSolution;
            return s;
        }
    }
    for (int m = 0; m < s.meshes; ++m) {
        if (!afterZero(s.sums[m])) {
            s.outcome = Outcome::Incomplete;
            return s;
        }
    }

    s.guardPassed = true;
    const auto& n = board.resistance;
    if (s.meshes >= 2) {
        s.branchWarning = noResistor(n[4], n[5]) || (s.meshes == 3 && noResistor(n[10], n[11]));
    }

    double D = 0;
    if (s.meshes == 3) {
        // Diagonal terms hold the whole resistance around a mesh, off-diagonal terms the negated
        // resistance shared by two meshes. Meshes 1 and 3 have no common branch, hence the zeros,
        // and the matrix is symmetric.
        const double A11 = N[1] + N[2] + N[3] + N[4] + N[5] + N[6];
        const double A12 = -(N[5] + N[6]);
        const double A21 = A12;
        const double A13 = 0;
        const double A31 = 0;
        const double A22 = N[5] + N[6] + N[7] + N[8] + N[9] + N[10] + N[11] + N[12];
        const double A23 = -(N[11] + N[12]);
        const double A32 = A23;
        const double A33 = N[11] + N[12] + N[13] + N[14] + N[15] + N[16] + N[17] + N[18];
        auto det = [&] {
            return A11 * A22 * A33 + A12 * A23 * A31 + A13 * A21 * A32 - A31 * A22 * A13 -
                   A32 * A23 * A11 - A33 * A21 * A12;
        };
        // The determinant with its first column replaced by the given EMFs. It takes them as
        // arguments because it serves twice: for M1 with the real sums, and for the 10 V drive
        // that yields the total resistance.
        auto first = [&](double s1, double s2, double s3) {
            return s1 * A22 * A33 + A12 * A23 * s3 + A13 * s2 * A32 - s3 * A22 * A13 -
                   A32 * A23 * s1 - A33 * s2 * A12;
        };
        D = det();
        const double D1 = first(S1, S2, S3);
        const double D2 = A11 * S2 * A33 + S1 * A23 * A31 + A13 * A21 * S3 - A31 * S2 * A13 -
                          S3 * A23 * A11 - A33 * A21 * S1;
        const double D3 = A11 * A22 * S3 + A12 * S2 * A31 + S1 * A21 * A32 - A31 * A22 * S1 -
                          A32 * S2 * A11 - S3 * A21 * A12;
        s.current = {D1 / D, D2 / D, D3 / D};
        // The same system driven by 10 V in mesh 1 alone: the source's view of it.
        const double Dt = det();
        const double M1t = first(10, 0, 0) / Dt;
        s.total = 10 / M1t;
    } else if (s.meshes == 2) {
        const double A = N[1] + N[2] + N[3] + N[4] + N[5] + N[6];
        const double B = N[5] + N[6];
        const double C = N[5] + N[6];
        const double F = N[5] + N[6] + N[7] + N[8] + N[9] + N[10] + N[11] + N[12];
        // The off-diagonal terms are -C and -B. With n1 = 5, n5 = 10, n7 = 10 and a 10 V source: A
        // = 15, F = 20, D = 300 - 100 = 200, so M1 = 200 / 200 = 1 A, M2 = 100 / 200 = 0.5 A and
        // the total is 200 / 20 = 10 Ω.
        D = A * F - (-C) * (-B);
        const double D1 = S1 * F - S2 * (-B);
        const double D2 = A * S2 - (-C) * S1;
        s.current = {D1 / D, D2 / D, 0};
        // As with three meshes: the resistance the source sees, whatever the EMFs.
        s.total = D / F;
    } else {
        D = N[1] + N[2] + N[3] + N[4] + N[5] + N[6];
        s.current = {S1 / D, 0, 0};
        s.total = N[1] + N[2] + N[3] + N[4] + N[5] + N[6];
    }

    // The divisions above run unchecked, since a zero D gives an infinity or NaN that is caught
    // here. D is tested as well because the one-mesh total is D itself and would pass as a finite
    // 0.
    bool finite = D != 0 && std::isfinite(s.total);
    for (int m = 0; m < s.meshes; ++m)
        finite = finite && std::isfinite(s.current[m]);
    if (!finite) {
        s.outcome = Outcome::NoSolution;
        s.current = {};
        s.total = 0;
        return s;
    }
    s.outcome = Outcome::Solved;
    s.summary = summaryOf(s.meshes, s.current);
    return s;
}

// Positions 5 and 6 carry the difference of M1 and M2 at every size, so with one mesh the caller
// must pass 0 for m2. For 11 and 12 the neighbour exists only with three meshes; with two they
// carry M2 alone.
Branch branch(int position, const QString& sizeCode, double m1, double m2, double m3) {
    Branch b;
    switch (position) {
        case 5:
        case 6:
            b.current = m1 - m2;
            return b;
        case 11:
        case 12:
            if (sizeCode == QLatin1String("2"))
                b.current = m2 - m3;
            else if (sizeCode == QLatin1String("1"))
                b.current = m2;
            else
                b.known = false;
            return b;
        default:
            break;
    }
    if (position < 1 || position > kPositions) {
        b.known = false;
        return b;
    }
    // Six positions to a mesh: position 8 gives 7 / 6 = 1, the field of M2.
    b.copiedMesh = (position - 1) / 6;
    const double m[3] = {m1, m2, m3};
    b.current = m[b.copiedMesh];
    return b;
}

// The sign is positive when top wire and forwards agree. For e = 9, position 1 stores 9 forwards
// and -9 backwards, while position 3 stores -9 forwards and 9 backwards.
double storedEmf(int position, bool forwards, double e) {
    const bool positive = isTop(position) == forwards;
    return positive ? e : e * (-1);
}

BranchCheck checkBranches(const QString& sizeCode,
                          const std::array<QString, kPositions>& resistance) {
    const int meshes = meshCount(sizeCode);
    if (meshes == 0)
        return BranchCheck::Unchanged;
    // A one-mesh circuit has no branch between meshes: nothing to warn about.
    if (meshes == 1)
        return BranchCheck::Hide;
    // Takes the upper position of a pair and reads it and the one below it, at array indexes upper
    // - 1 and upper. An empty text counts as no resistor, as "0" does.
    auto lacks = [&](int upper) {
        return !afterZero(resistance[upper - 1]) && !afterZero(resistance[upper]);
    };
    bool missing = lacks(5) || lacks(11);
    if (meshes == 3)
        missing = missing || lacks(17);
    return missing ? BranchCheck::Show : BranchCheck::Hide;
}

EditorMode editorMode(const QString& typeCode) {
    EditorMode m;
    if (typeCode == QLatin1String("1")) {
        m.known = true;
        m.resistanceRow = m.voltageReadout = m.powerReadout = m.currentReadout = true;
        m.page = 0;
        m.focus = Focus::Resistance;
        m.emptyVoltage = true;
        m.zeroEmf = true;
    } else if (typeCode == QLatin1String("2") || typeCode == QLatin1String("3")) {
        m.known = true;
        m.voltageRow = true;
        m.page = 1;
        m.focus = Focus::Voltage;
        m.emptyResistance = true;
        // A source keeps no resistance the editor could not show.
        m.zeroResistance = true;
    } else if (typeCode == QLatin1String("4")) {
        m.known = true;
        m.currentReadout = true;
        m.page = 2;
        m.emptyVoltage = m.emptyResistance = true;
        m.zeroResistance = m.zeroEmf = true;
        m.solve = true;
    } else if (typeCode == QLatin1String("0")) {
        m.known = true;
        m.page = 3;
        m.emptyVoltage = m.emptyResistance = true;
        m.zeroResistance = m.zeroEmf = true;
        m.solve = true;
    }
    return m;
}

QString pictureFor(const QString& typeCode, int position) {
    if (position < 1 || position > kPositions)
        return {};
    const bool vertical = isVertical(position);
    // The row is the type code, the column 0 for horizontal and 1 for vertical positions; codes 2
    // and 3 are the two directions of a source.
    static const char* const kPictures[5][2] = {
        {"lline", "llineside"},
        {"resistor2", "resistorside11"},
        {"voltagehorizontalr", "voltageverticalup"},
        {"voltagehorizontall", "voltageverticaldown"},
        {"ampmeterH", "ampmeterV"},
    };
    for (int t = 0; t < 5; ++t)
        if (typeCode == QString::number(t))
            return QString::fromLatin1(kPictures[t][vertical ? 1 : 0]);
    return {};
}

// For example 1.23456 becomes 1234.56, is rounded to 1235 and comes back as 1.235.
QString roundedReadout(const QString& text) {
    const double v = kit::val(text);
    if (!std::isfinite(v))
        return text;
    const double w = kit::roundHalfAway(v * std::pow(10.0, 3)) / std::pow(10.0, 3);
    // Beyond the range where thousandths exist the value is whole already.
    return kit::str(std::isfinite(w) ? w : v);
}

}  // namespace circuit
