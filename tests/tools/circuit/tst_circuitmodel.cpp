// The circuit analyser's model, headless: the mesh solver against worked examples
// and against an independent nodal analysis of the same board, the read-outs'
// branch currents, the sign rule, the branch check, the editor modes, the position
// pictures and the read-out rounding.

#include <QTest>

#include <cmath>
#include <map>
#include <vector>

#include "kit/numbers.h"
#include "tools/circuit/circuitmodel.h"

using circuit::Outcome;

namespace {

// Positions and EMFs are keyed 1 to 18, as on the board, while the arrays count from 0, hence the
// k - 1. A position left out of the maps keeps whatever a new Board holds there, and the
// fresh-board test shows that it counts as zero.
circuit::Board board(const QString& size, const QString& source, const std::map<int, QString>& n,
                     const std::map<int, QString>& v = {}) {
    circuit::Board b;
    b.size = size;
    b.source = source;
    for (const auto& [k, text] : n)
        b.resistance[k - 1] = text;
    for (const auto& [k, text] : v)
        b.emf[k - 1] = text;
    return b;
}

// ---- an independent solution: modified nodal analysis of the board -------------
//
// Every position is an element from node a to node b in the sense of its own
// mesh's circulation (up the left side of mesh 1, right along the top, down the
// right-hand side, left along the bottom), with resistance R and an EMF e that
// drives current from a to b: V(a) - V(b) + e = R * I. Unknowns: the node
// potentials (the bottom-left corner is ground) and every element's current, so
// zero and negative resistances need no special case.

enum Node { T0, T1, T2, T3, T4, T5, T6, B0, B1, B2, B3, B4, B5, B6, J1, J2, J3, kNodes };

// The order of the two nodes carries the sign: a positive current flows from a to b, and a
// positive EMF drives it that way. Swapping them flips the expected current of that position.
struct Element {
    int a, b;
};
// Position k (1..18) and, last, the source on mesh 1's left side.
const Element kElements[19] = {
    {T0, T1}, {T1, T2}, {B1, B0}, {B2, B1}, {T2, J1}, {J1, B2},  // mesh 1
    {T2, T3}, {T3, T4}, {B3, B2}, {B4, B3}, {T4, J2}, {J2, B4},  // mesh 2
    {T4, T5}, {T5, T6}, {B5, B4}, {B6, B5}, {T6, J3}, {J3, B6},  // mesh 3
    {B0, T0},                                                    // the source
};

struct Nodal {
    std::vector<double> current;  // per element: positions 1..meshes*6, then the source
};

// Solves A x = y by Gaussian elimination with partial pivoting.
std::vector<long double> gauss(std::vector<std::vector<long double>> A,
                               std::vector<long double> y) {
    // This is the Gauss-Jordan form: each column is cleared above the pivot as well as below it,
    // so no back substitution follows. The matrix has to be regular, since a zero pivot ends up as
    // a divisor.
    const size_t n = y.size();
    for (size_t c = 0; c < n; ++c) {
        // Row exchange is a must here, not just a matter of accuracy. The current-law rows come
        // first and hold no potentials, so the very first diagonal entry is 0 before the exchange.
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::fabs(A[r][c]) > std::fabs(A[pivot][c]))
                pivot = r;
        std::swap(A[c], A[pivot]);
        std::swap(y[c], y[pivot]);
        for (size_t r = 0; r < n; ++r) {
            // The pivot row must not be subtracted from itself, and a row that already has 0 in
            // this column needs no work.
            if (r == c || A[r][c] == 0)
                continue;
            // The factor is taken before the inner loop, because its first pass, k = c, overwrites
            // A[r][c] with the eliminated value.
            const long double f = A[r][c] / A[c][c];
            // Columns left of c are already zero in the pivot row, so starting at c loses nothing.
            for (size_t k = c; k < n; ++k)
                A[r][k] -= f * A[c][k];
            y[r] -= f * y[c];
        }
    }
    std::vector<long double> x(n);
    // Just the diagonal is left now, so each unknown is one division. The row exchanges need no
    // undoing: they reorder equations, not unknowns.
    for (size_t i = 0; i < n; ++i)
        x[i] = y[i] / A[i][i];
    return x;
}

// Element currents of the board with `meshes` meshes; r and e per position.
std::vector<double> nodal(int meshes, const std::vector<double>& r, const std::vector<double>& e,
                          double source) {
    // Holds indices into kElements, not positions: position k is entry k - 1. The main source,
    // entry 18, takes part whatever the number of meshes, and goes in last.
    std::vector<int> used;
    for (int k = 1; k <= 6 * meshes; ++k)
        used.push_back(k - 1);
    used.push_back(18);
    // Nodes that some element touches, ground (B0) left out.
    std::vector<int> index(kNodes, -1);
    // Nodes are numbered in the order they are met, so the matrix has no row for a node outside
    // the chosen meshes; such a row would be all zeros and make the system singular. One mesh
    // gives 6 nodes besides ground and 7 elements, so 13 unknowns. Three meshes give 16 and 19, so
    // 35.
    int nodes = 0;
    for (int el : used)
        for (int node : {kElements[el].a, kElements[el].b})
            if (node != B0 && index[node] < 0)
                index[node] = nodes++;
    // Unknowns and equations share one numbering: first the node potentials with their current
    // laws, then the element currents with their voltage equations.
    const size_t size = nodes + used.size();
    std::vector<std::vector<long double>> A(size, std::vector<long double>(size, 0));
    std::vector<long double> y(size, 0);
    for (size_t i = 0; i < used.size(); ++i) {
        const Element& el = kElements[used[i]];
        // Element i's voltage equation and its current have the same index, which is what puts -R
        // on the diagonal. The two names only mark which role the number plays.
        const size_t row = nodes + i, col = nodes + i;
        // KCL: the current leaves a and enters b.
        if (index[el.a] >= 0)
            A[index[el.a]][col] += 1;
        // Ground has index -1 and gets no current-law row. That law is the negative sum of the
        // others, so adding it would make the equations dependent. In the voltage rows its
        // potential is simply 0.
        if (index[el.b] >= 0)
            A[index[el.b]][col] -= 1;
        // V(a) - V(b) - R I = -e
        if (index[el.a] >= 0)
            A[row][index[el.a]] += 1;
        if (index[el.b] >= 0)
            A[row][index[el.b]] -= 1;
        const bool isSource = used[i] == 18;
        // The source is ideal, so its diagonal entry is 0, just as for a plain wire; the row
        // exchange in gauss() copes with both.
        A[row][col] = isSource ? 0 : -r[used[i]];
        // For the source, which runs from B0 to T0, the row reads -V(T0) = -source. A source of 10
        // therefore puts T0 at 10 V above ground.
        y[row] = -(isSource ? source : e[used[i]]);
    }
    const std::vector<long double> x = gauss(A, y);
    // The result is indexed like kElements: 0 to 17 for positions 1 to 18, and 18 for the source.
    // Positions of meshes not in use stay 0.
    std::vector<double> currents(19, 0);
    for (size_t i = 0; i < used.size(); ++i)
        currents[used[i]] = static_cast<double>(x[nodes + i]);
    return currents;
}

// The relative bound alone would fail where the true current is 0 and one side carries a rounding
// residue, so a difference up to 1e-12 passes as well. A NaN on either side makes both comparisons
// false, so it cannot pass as a match.
bool close(double a, double b) {
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= 1e-9 * scale || std::fabs(a - b) <= 1e-12;
}

// One board described in numbers, keyed by position from 1. A position missing from r or e is a
// plain wire or has no EMF. The same entry feeds the model as text and nodal() as doubles.
struct Circuit {
    const char* name;
    int meshes;
    double source;
    std::map<int, double> r;
    std::map<int, double> e;  // as stored: signed in the circulation of its mesh
};

// The cases cover one to three meshes, EMFs on different sides, shorted shared branches and a
// negative resistance. With the first shared branch shorted, the two meshes decouple: M1 = 9 / 3 =
// 3 A, M2 = 1 / 2 = 0.5 A, and the shared branch carries the difference, 2.5 A. A new case is
// picked up by the test table without further change, but it must have a unique solution.
const Circuit kCircuits[] = {
    {"one mesh, two resistors", 1, 10, {{1, 2}, {3, 3}}, {}},
    {"one mesh, sources on top and bottom", 1, 12, {{2, 4}, {6, 1.5}}, {{1, 3}, {4, -2}}},
    {"one mesh, reversed main source", 1, -10, {{5, 5}}, {}},
    {"one mesh, source on the right-hand branch", 1, 3, {{2, 1}, {5, 2}}, {{6, -4.5}}},
    {"two meshes, worked example", 2, 12, {{1, 2}, {5, 2}, {7, 2}}, {}},
    {"two meshes, forwards source on the shared branch",
     2,
     12,
     {{1, 2}, {5, 2}, {7, 2}},
     {{5, -4}}},
    {"two meshes, sources on mesh 2's top and bottom",
     2,
     6,
     {{2, 1}, {6, 3}, {8, 4}, {12, 2}},
     {{9, -5}, {7, 2.5}}},
    {"two meshes, shorted shared branch", 2, 9, {{1, 3}, {8, 2}}, {{10, 1}}},
    {"two meshes, no EMF at all", 2, 0, {{1, 1}, {5, 1}, {7, 1}}, {}},
    {"three meshes, worked example", 3, 10, {{1, 1}, {5, 1}, {7, 1}, {11, 1}, {13, 1}}, {}},
    {"three meshes, sources everywhere",
     3,
     10,
     {{1, 2}, {3, 1}, {5, 4}, {6, 1}, {7, 3}, {10, 2}, {11, 5}, {14, 1}, {16, 2}, {17, 3}},
     {{5, -2}, {11, 3}, {14, 4}, {15, -1}, {18, 2}}},
    {"three meshes, shorted second shared branch",
     3,
     5,
     {{1, 1}, {5, 2}, {8, 3}, {13, 4}, {18, 1}},
     {{12, -1.5}}},
    {"three meshes, wires and ammeters among resistors",
     3,
     100,
     {{2, 10}, {4, 0}, {6, 20}, {9, 30}, {12, 40}, {15, 50}, {17, 0}, {18, 60}},
     {{8, 7}}},
    {"three meshes, a negative resistance",
     3,
     1,
     {{1, 5}, {5, -1}, {6, 3}, {7, 4}, {11, 2}, {13, 3}},
     {{16, 0.5}}},
    {"three meshes, fractions",
     3,
     1.5,
     {{1, 0.5}, {5, 0.25}, {7, 0.75}, {11, 1e-3}, {13, 2.2}, {16, 3.3}},
     {{13, -0.1}, {3, 0.7}}},
    {"three meshes, large values",
     3,
     230,
     {{1, 1e6}, {5, 2.2e3}, {7, 4.7e4}, {11, 1e5}, {17, 330}},
     {{2, -12}}},
};

}  // namespace

// Qt Test runs every private slot as a test of its own. A slot whose name ends in _data fills the
// table for the slot without that ending, which then runs once per row, so the two names must
// change together.
class TestCircuitModel : public QObject {
    Q_OBJECT
  private slots:
    // The expected values follow the order of characters, not of numbers. Blank, minus and point
    // sort before the digit 0, so ".5" is not after "0" while "0.5" is: it begins with the same
    // character and is longer. Letters sort after digits, so "abc" passes.
    void textOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("after");
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("negative") << "-3" << false;
        QTest::newRow("half with its zero") << "0.5" << true;
        QTest::newRow("half without its zero") << ".5" << false;
        QTest::newRow("blank first") << " 5" << false;
        QTest::newRow("one") << "1" << true;
        QTest::newRow("text") << "abc" << true;
    }
    // The comparison is strict, so "0" itself does not count as after zero.
    void textOrder() {
        QFETCH(QString, text);
        QFETCH(bool, after);
        QCOMPARE(circuit::afterZero(text), after);
    }

    void workedExamples() {
        {
            // One mesh is plain Ohm's law: 2 + 3 = 5 ohms, 10 / 5 = 2 A, and the source sees the
            // same 5 ohms.
            const auto s = circuit::solve(board("0", "10", {{1, "2"}, {3, "3"}}));
            QCOMPARE(s.outcome, Outcome::Solved);
            QCOMPARE(s.sums, (std::array<QString, 3>{"5", "0", "0"}));
            QCOMPARE(s.emfSums, (std::array<QString, 3>{"10", "0", "0"}));
            QCOMPARE(kit::str(s.current[0]), QString("2"));
            QCOMPARE(kit::str(s.total), QString("5"));
            QCOMPARE(s.summary, QString("M1: 2.000 A"));
        }
        {
            // The loop equations are 4 M1 - 2 M2 = 12 and -2 M1 + 4 M2 = 0, which give 4 A and 2
            // A. The source sees 12 / 4 = 3 ohms: 2 in series with 2 parallel to 2.
            const auto s = circuit::solve(board("1", "12", {{1, "2"}, {5, "2"}, {7, "2"}}));
            QCOMPARE(s.outcome, Outcome::Solved);
            QCOMPARE(s.sums[0], QString("4"));
            // A sum covers the mesh's own six positions. The shared resistor at position 5 is in
            // the first sum, 2 + 2, but not in the second, although the loop equation of mesh 2
            // does include it.
            QCOMPARE(s.sums[1], QString("2"));
            QCOMPARE(kit::str(s.current[0]), QString("4"));
            QCOMPARE(kit::str(s.current[1]), QString("2"));
            QCOMPARE(kit::str(s.total), QString("3"));
            QCOMPARE(s.summary, QString("M1: 4.000 A, M2: 2.000 A"));
        }
        {
            // With M3 = 1.25, the third loop gives M2 = 2 x 1.25 = 2.5, and the second gives M1 =
            // 3 x 2.5 - 1.25 = 6.25. The total is 10 / 6.25 = 1.6 ohms.
            const auto s = circuit::solve(
                board("2", "10", {{1, "1"}, {5, "1"}, {7, "1"}, {11, "1"}, {13, "1"}}));
            QCOMPARE(s.outcome, Outcome::Solved);
            QCOMPARE(s.sums, (std::array<QString, 3>{"2", "2", "1"}));
            QCOMPARE(kit::str(s.current[0]), QString("6.25"));
            QCOMPARE(kit::str(s.current[1]), QString("2.5"));
            QCOMPARE(kit::str(s.current[2]), QString("1.25"));
            QCOMPARE(kit::str(s.total), QString("1.6"));
            // For three meshes the text ends in a blank, and the comparison is exact, so the blank
            // is part of the expected result.
            QCOMPARE(s.summary, QString("M1: 6.250 A, M2: 2.500 A, M3: 1.250 A "));
        }
    }

    // The total resistance is the source's view of the circuit, whatever the EMFs.
    void twoMeshTotalIgnoresEmfs() {
        // An EMF on the shared branch enters both meshes with opposite signs: 12 - 4 = 8 for the
        // first and +4 for the second. This differs from the resistance sums, where the shared
        // position counts for mesh 1 alone.
        const auto s =
            circuit::solve(board("1", "12", {{1, "2"}, {5, "2"}, {7, "2"}}, {{5, "-4"}}));
        QCOMPARE(s.emfSums[0], QString("8"));
        QCOMPARE(s.emfSums[1], QString("4"));
        // From 4 M1 - 2 M2 = 8 and -2 M1 + 4 M2 = 4. Dividing 12 V by this current would give 3.6
        // ohms instead of 3, so the total has to come from the resistances.
        QVERIFY(close(s.current[0], 10.0 / 3));
        QVERIFY(close(s.current[1], 8.0 / 3));
        QCOMPARE(kit::str(s.total), QString("3"));
        // With no EMF anywhere the quotient of EMF and current would be 0 / 0.
        const auto quiet = circuit::solve(board("1", "0", {{1, "2"}, {5, "2"}, {7, "2"}}));
        QCOMPARE(quiet.outcome, Outcome::Solved);
        QCOMPARE(kit::str(quiet.total), QString("3"));
    }

    // The size text is the number of meshes less one, so "0" means one mesh and "3" is not a size.
    // Each mesh in use needs a resistance sum above zero; in the last row meshes 2 and 3 have
    // none. Outcomes travel as int, which needs no metatype declaration.
    void guard_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("n1");
        QTest::addColumn<int>("outcome");
        QTest::newRow("zero") << "0"
                              << "0" << int(Outcome::Incomplete);
        QTest::newRow("empty") << "0"
                               << "" << int(Outcome::Incomplete);
        QTest::newRow("negative") << "0"
                                  << "-3" << int(Outcome::Incomplete);
        QTest::newRow("half") << "0"
                              << "0.5" << int(Outcome::Solved);
        QTest::newRow("no size") << ""
                                 << "5" << int(Outcome::NoSize);
        QTest::newRow("unknown size") << "3"
                                      << "5" << int(Outcome::NoSize);
        QTest::newRow("three meshes, two empty") << "2"
                                                 << "5" << int(Outcome::Incomplete);
    }
    void guard() {
        QFETCH(QString, size);
        QFETCH(QString, n1);
        QFETCH(int, outcome);
        const auto s = circuit::solve(board(size, "10", {{1, n1}}));
        QCOMPARE(int(s.outcome), outcome);
        // The sums are written whatever the outcome.
        QCOMPARE(s.sums[0], kit::str(kit::val(n1)));
        // No EMF is typed at any position, so this 10 is the main source, which counts in mesh 1's
        // sum.
        QCOMPARE(s.emfSums[0], QString("10"));
        QCOMPARE(s.sums[1], QString("0"));
    }

    // Empty texts count as 0, so a board nobody has filled in ends as Incomplete rather than as a
    // division by zero, while the source already appears in the first EMF sum.
    void freshBoard() {
        const auto s = circuit::solve(board("2", "10", {}));
        QCOMPARE(s.outcome, Outcome::Incomplete);
        QCOMPARE(s.sums, (std::array<QString, 3>{"0", "0", "0"}));
        QCOMPARE(s.emfSums, (std::array<QString, 3>{"10", "0", "0"}));
    }

    // The current turns with the source, -10 / 5 = -2 A, but the resistance stays positive because
    // both signs cancel in the quotient.
    void oneMeshNegativeSource() {
        const auto s = circuit::solve(board("0", "-10", {{1, "5"}}));
        QCOMPARE(kit::str(s.current[0]), QString("-2"));
        QCOMPARE(kit::str(s.total), QString("5"));
    }

    void noSolution_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("n");  // n1..n7
        // The shared resistance is -2, so the loops have 3 - 2 = 1 and 6 - 2 = 4 ohms, and the
        // determinant is 1 x 4 - (-2) x (-2) = 0. Both sums, 1 and 6, are positive, so the check
        // for incomplete boards does not catch this one.
        QTest::newRow("zero determinant") << "1"
                                          << "10" << QStringList{"3", "", "", "", "-2", "", "6"};
        // A double ends near 1.8e308, so this source has no finite value.
        QTest::newRow("source too large") << "0"
                                          << "1e400" << QStringList{"1"};
        // Each resistance fits a double, but their sum, 2e308, does not.
        QTest::newRow("sum too large") << "0"
                                       << "10" << QStringList{"1e308", "1e308"};
        // Both inputs are finite and only the quotient, 1e600, overflows, so the result has to be
        // checked as well as the inputs.
        QTest::newRow("current too large") << "0"
                                           << "1e300" << QStringList{"1e-300"};
    }
    void noSolution() {
        QFETCH(QString, size);
        QFETCH(QString, source);
        QFETCH(QStringList, n);
        std::map<int, QString> values;
        // The list starts at position 1, so its index is one less than the position. Empty entries
        // hold the places of wires.
        for (int i = 0; i < n.size(); ++i)
            values[i + 1] = n[i];
        // Whichever step overflows, the sums must still be readable text, and the summary must
        // stay empty so that no current is announced.
        const auto s = circuit::solve(board(size, source, values));
        QCOMPARE(s.outcome, Outcome::NoSolution);
        for (const QString& text : s.sums)
            QVERIFY2(!text.contains("INF") && !text.contains("NAN"), qPrintable(text));
        for (const QString& text : s.emfSums)
            QVERIFY2(!text.contains("INF") && !text.contains("NAN"), qPrintable(text));
        QCOMPARE(s.summary, QString());
    }

    void branchWarning() {
        // Both "0", or both empty, on a shared branch; a mix is not the pattern.
        auto warn = [](const QString& size, const std::map<int, QString>& n) {
            // One resistor per mesh, away from the shared branches, keeps the board complete. The
            // shared positions are then the one thing that varies between the calls.
            std::map<int, QString> all = {{1, "1"}, {7, "1"}, {13, "1"}};
            for (const auto& [k, v] : n)
                all[k] = v;
            const auto s = circuit::solve(board(size, "10", all));
            return s.branchWarning;
        };
        QVERIFY(warn("2", {}));
        // One bare branch is enough: positions 5 and 6 are both "0", although the second shared
        // branch has its resistor.
        QVERIFY(warn("2", {{5, "0"}, {6, "0"}, {11, "2"}}));
        QVERIFY(!warn("2", {{5, "0"}, {11, "2"}}));
        QVERIFY(!warn("2", {{6, "1"}, {12, "1"}}));
        // Positions 11 and 12 are both empty here as well, but with two meshes they are no shared
        // branch and are not judged.
        QVERIFY(!warn("1", {{6, "1"}}));
        // A resistor at position 11 does not make up for the empty shared branch at 5 and 6.
        QVERIFY(warn("1", {{11, "1"}}));
    }

    // Mesh currents, every position's current and the source's view of the
    // circuit against a nodal analysis of the same board.
    void againstNodalAnalysis_data() {
        // The table carries just the index into kCircuits, and the circuit's name becomes the
        // row's tag, so a failure names the case.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kCircuits)); ++i)
            QTest::newRow(kCircuits[i].name) << i;
    }
    void againstNodalAnalysis() {
        QFETCH(int, index);
        const Circuit& c = kCircuits[index];
        std::map<int, QString> n, v;
        // The model reads text and nodal() reads doubles, so each value is set twice. The zeros
        // stand for the positions the model sees as empty.
        std::vector<double> r(18, 0), e(18, 0);
        for (const auto& [k, value] : c.r) {
            n[k] = kit::str(value);
            r[k - 1] = value;
        }
        for (const auto& [k, value] : c.e) {
            v[k] = kit::str(value);
            e[k - 1] = value;
        }
        const QString size = QString::number(c.meshes - 1);
        const auto s = circuit::solve(board(size, kit::str(c.source), n, v));
        QCOMPARE(s.outcome, Outcome::Solved);

        const std::vector<double> I = nodal(c.meshes, r, e, c.source);
        // Positions 1, 7 and 13 lie on the top of their meshes, where no neighbour's current
        // flows, so their element currents are the mesh currents themselves.
        const double meshes[3] = {I[0], c.meshes >= 2 ? I[6] : 0, c.meshes >= 3 ? I[12] : 0};
        for (int m = 0; m < c.meshes; ++m)
            QVERIFY2(close(s.current[m], meshes[m]), qPrintable(QString("M%1 %2 against %3")
                                                                    .arg(m + 1)
                                                                    .arg(s.current[m], 0, 'g', 17)
                                                                    .arg(meshes[m], 0, 'g', 17)));
        for (int k = 1; k <= 6 * c.meshes; ++k) {
            // On a shared branch the neighbour's current runs the other way, so position 5 is M1 -
            // M2. The nodal element runs down that branch, in mesh 1's sense, and the signs can be
            // compared directly.
            const circuit::Branch b =
                circuit::branch(k, size, s.current[0], s.current[1], s.current[2]);
            QVERIFY(b.known);
            QVERIFY2(close(b.current, I[k - 1]), qPrintable(QString("position %1: %2 against %3")
                                                                .arg(k)
                                                                .arg(b.current, 0, 'g', 17)
                                                                .arg(I[k - 1], 0, 'g', 17)));
        }
        // The input resistance: the source alone drives the circuit.
        const std::vector<double> test = nodal(c.meshes, r, std::vector<double>(18, 0), 1.0);
        QVERIFY2(close(s.total, 1.0 / test[18]), qPrintable(QString("Rt %1 against %2")
                                                                .arg(s.total, 0, 'g', 17)
                                                                .arg(1.0 / test[18], 0, 'g', 17)));
    }

    // The copied column is the mesh, counted from 0, whose current the position takes over
    // unchanged, or -1 where no single mesh is named. With two meshes, position 12 shows M2 alone
    // although an M3 is passed in.
    void branchTable_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("known");
        QTest::addColumn<double>("current");
        QTest::addColumn<int>("copied");
        // M1 = 3, M2 = 1, M3 = 0.5
        QTest::newRow("1") << 1 << "2" << true << 3.0 << 0;
        QTest::newRow("4") << 4 << "2" << true << 3.0 << 0;
        QTest::newRow("5") << 5 << "2" << true << 2.0 << -1;
        // M2 is subtracted even with one mesh, 3 - 1 = 2, so the read-out is right only if the
        // solver leaves M2 at 0 in that case.
        QTest::newRow("6, one mesh") << 6 << "0" << true << 2.0 << -1;
        QTest::newRow("9") << 9 << "2" << true << 1.0 << 1;
        QTest::newRow("11, three meshes") << 11 << "2" << true << 0.5 << -1;
        QTest::newRow("12, two meshes") << 12 << "1" << true << 1.0 << -1;
        QTest::newRow("11, one mesh") << 11 << "0" << false << 0.0 << -1;
        QTest::newRow("13") << 13 << "2" << true << 0.5 << 2;
        QTest::newRow("18") << 18 << "2" << true << 0.5 << 2;
    }
    void branchTable() {
        QFETCH(int, position);
        QFETCH(QString, size);
        QFETCH(bool, known);
        QFETCH(double, current);
        QFETCH(int, copied);
        const circuit::Branch b = circuit::branch(position, size, 3, 1, 0.5);
        QCOMPARE(b.known, known);
        // For an unknown position the other two columns are not compared, so a caller has to look
        // at known before using them.
        if (known) {
            QCOMPARE(b.current, current);
            QCOMPARE(b.copiedMesh, copied);
        }
    }

    // Along the top, the circulation runs left to right; at the other positions it runs down or to
    // the left. That is why the same flag and voltage are stored with opposite signs in the two
    // groups, and why turning the flag negates the result.
    void storedEmfSigns() {
        for (int k = 1; k <= 18; ++k) {
            const bool top = k == 1 || k == 2 || k == 7 || k == 8 || k == 13 || k == 14;
            QCOMPARE(circuit::storedEmf(k, true, 9), top ? 9.0 : -9.0);
            QCOMPARE(circuit::storedEmf(k, false, 9), top ? -9.0 : 9.0);
        }
        // A negative supplied voltage turns the sign once more.
        QCOMPARE(circuit::storedEmf(1, true, -9), -9.0);
        QCOMPARE(circuit::storedEmf(3, true, -9), 9.0);
    }

    // Either position of a shared branch is enough, and a value counts when it is above zero, so
    // "-47" is treated like none. Positions 17 and 18 matter with three meshes and are left alone
    // with two.
    void branchCheck_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("n");  // n5, n6, n11, n12, n17, n18
        QTest::addColumn<int>("result");
        const int show = int(circuit::BranchCheck::Show), hide = int(circuit::BranchCheck::Hide),
                  keep = int(circuit::BranchCheck::Unchanged);
        QTest::newRow("upper positions")
            << "2" << QStringList{"100", "", "100", "", "100", ""} << hide;
        QTest::newRow("lower counts too")
            << "2" << QStringList{"", "220", "100", "", "100", ""} << hide;
        QTest::newRow("third branch zero")
            << "2" << QStringList{"1", "", "1", "", "0", "0"} << show;
        QTest::newRow("third not judged with two")
            << "1" << QStringList{"1", "", "1", "", "", ""} << hide;
        QTest::newRow("negative is none") << "1" << QStringList{"-47", "", "1", "", "", ""} << show;
        QTest::newRow("half is one") << "1" << QStringList{"0.5", "", "1", "", "", ""} << hide;
        QTest::newRow("one mesh hides") << "0" << QStringList{"", "", "", "", "", ""} << hide;
        QTest::newRow("no size keeps") << "" << QStringList{"", "", "", "", "", ""} << keep;
    }
    void branchCheck() {
        QFETCH(QString, size);
        QFETCH(QStringList, n);
        QFETCH(int, result);
        // The check takes all 18 texts, and the 12 positions not listed below stay empty.
        std::array<QString, 18> texts;
        const int at[6] = {5, 6, 11, 12, 17, 18};
        for (int i = 0; i < 6; ++i)
            texts[at[i] - 1] = n[i];
        QCOMPARE(int(circuit::checkBranches(size, texts)), result);
    }

    void editorModes() {
        using circuit::Focus;
        // The fields stand in the order of the checks below, so a row reads as the complete state
        // of the editor for one element code.
        struct Row {
            const char* code;
            bool vRow, rRow, vOut, pOut, iOut;
            int page;
            Focus focus;
            bool zeroR, zeroV, solve;
        };
        // A resistor clears the EMF and a source clears the resistance, so one position does not
        // keep both. Codes "4" and "0" leave nothing to type: both values are cleared and the
        // circuit is solved at once, while the others wait for input.
        const Row rows[] = {
            {"1", false, true, true, true, true, 0, Focus::Resistance, false, true, false},
            {"2", true, false, false, false, false, 1, Focus::Voltage, true, false, false},
            {"3", true, false, false, false, false, 1, Focus::Voltage, true, false, false},
            {"4", false, false, false, false, true, 2, Focus::None, true, true, true},
            {"0", false, false, false, false, false, 3, Focus::None, true, true, true},
        };
        for (const Row& r : rows) {
            const circuit::EditorMode m = circuit::editorMode(r.code);
            QVERIFY(m.known);
            QCOMPARE(m.voltageRow, r.vRow);
            QCOMPARE(m.resistanceRow, r.rRow);
            QCOMPARE(m.voltageReadout, r.vOut);
            QCOMPARE(m.powerReadout, r.pOut);
            QCOMPARE(m.currentReadout, r.iOut);
            QCOMPARE(m.page, r.page);
            QCOMPARE(m.focus, r.focus);
            QCOMPARE(m.zeroResistance, r.zeroR);
            QCOMPARE(m.zeroEmf, r.zeroV);
            QCOMPARE(m.solve, r.solve);
        }
        // Only known is checked here; nothing is promised about the other fields of an unknown
        // code.
        QVERIFY(!circuit::editorMode("-1").known);
        QVERIFY(!circuit::editorMode("").known);
    }

    void pictures() {
        // The index in both lists is the element code, so the order must match the codes "0" to
        // "4".
        const char* const horizontal[5] = {"lline", "resistor2", "voltagehorizontalr",
                                           "voltagehorizontall", "ampmeterH"};
        const char* const vertical[5] = {"llineside", "resistorside11", "voltageverticalup",
                                         "voltageverticaldown", "ampmeterV"};
        // All 90 pairs of position and code are tried. The orientation comes from
        // circuit::isVertical, so the picture names must agree with the split the model itself
        // makes.
        for (int k = 1; k <= 18; ++k)
            for (int t = 0; t < 5; ++t)
                QCOMPARE(circuit::pictureFor(QString::number(t), k),
                         QString(circuit::isVertical(k) ? vertical[t] : horizontal[t]));
        QCOMPARE(circuit::pictureFor("5", 1), QString());
        QCOMPARE(circuit::pictureFor("1", 0), QString());
    }

    // Three decimals are kept and trailing zeros dropped, so "-4.00049" becomes "-4". Text that is
    // no number reads as 0, and a half in the last place goes away from zero.
    void readoutRounding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("e") << "2.718281828"
                           << "2.718";
        QTest::newRow("whole") << "123456789"
                               << "123456789";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("text") << "abc"
                              << "0";
        QTest::newRow("tiny") << "0.0004"
                              << "0";
        QTest::newRow("point typed") << "1."
                                     << "1";
        QTest::newRow("lone minus") << "-"
                                    << "0";
        QTest::newRow("negative") << "-4.00049"
                                  << "-4";
        QTest::newRow("half away") << "0.0005"
                                   << "0.001";
        // Scaling this by 1000 to round it would pass the largest double, yet the value has to
        // come back finite.
        QTest::newRow("huge") << "1e306"
                              << "1e+306";
        // Here the number itself does not fit a double, so the typed text is returned as it is
        // instead of an infinity.
        QTest::newRow("too large kept") << "1e400"
                                        << "1e400";
    }
    void readoutRounding() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(circuit::roundedReadout(text), shown);
        // A second pass changes nothing.
        QCOMPARE(circuit::roundedReadout(shown), shown);
    }
};

// The model works on text and numbers, so the tests run without an application object. The moc
// file has to be included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestCircuitModel)
#include "tst_circuitmodel.moc"
