// The free body simulator's physics, headless: each solve-for formula over its
// diagram types, the analysis of every type with its line texts, and the echo.

#include <QTest>

#include <cmath>

#include "kit/numbers.h"
#include "tools/fbdsim/fbdmodel.h"

using namespace fbd;

namespace {

// Conditions as "field=text" pairs; the rest as the form builds them.
Texts fields(const QString& conditions) {
    // The start speed and the kinetic friction begin as "0" and the other fields are not preset.
    // Pairs are split at blanks, so a value cannot contain one, and a later pair overrides an
    // earlier one.
    Texts t;
    t[InitialVelocity] = QStringLiteral("0");
    t[KineticFriction] = QStringLiteral("0");
    for (const QString& pair : conditions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        // Everything after the first equals sign is the value, so "kineticfriction=" gives an
        // empty text. That is how a row replaces the preset "0" with an emptied field.
        const QString value = pair.section(QLatin1Char('='), 1);
        // A name that matches no field is dropped without a word, so a misspelt condition shows up
        // as a wrong result and not as an error.
        for (int f = 0; f < FieldCount; ++f)
            if (name == QLatin1String(kFieldNames[f]))
                t[f] = value;
    }
    return t;
}

// What a solver did, as one text: the written text, "!message", "analyze" or "".
QString outcome(const Solution& s) {
    // The exclamation mark keeps a message apart from a value with the same text. There is no
    // default case, which lets the compiler point out a Kind added later.
    switch (s.kind) {
        case Solution::Kind::Write:
            return s.text;
        case Solution::Kind::Message:
            return QLatin1Char('!') + s.text;
        case Solution::Kind::Analyze:
            return QStringLiteral("analyze");
        case Solution::Kind::Nothing:
            break;
    }
    // A null QString compares equal to an empty one, so rows that expect nothing can give "".
    return {};
}

// Names the six solver functions, so that one table and one test slot can serve them all.
enum Solver { Mass1Solver, Mass2Solver, TensionSolver, TAngleSolver, AngleSolver, UkSolver };

// The Memory is passed on by reference and may be changed by the first four solvers. The ramp
// angle and the friction solver work from the fields alone and do not get it.
QString solve(Solver which, const Texts& f, const QString& type, Memory& m) {
    switch (which) {
        case Mass1Solver:
            return outcome(solveMass1(f, type, m));
        case Mass2Solver:
            return outcome(solveMass2(f, type, m));
        case TensionSolver:
            return outcome(solveTension(f, type, m));
        case TAngleSolver:
            return outcome(solveTAngle(f, type, m));
        case AngleSolver:
            return outcome(solveAngle(f, type));
        case UkSolver:
            return outcome(solveKineticFriction(f, type));
    }
    return {};
}

// A line without text means the analysis has nothing to say there, which is not the same as an
// empty line. The marker makes that difference visible in the comparison.
QStringList lineTexts(const Analysis& a) {
    QStringList out;
    for (const auto& l : a.lines)
        out << (l ? *l : QStringLiteral("<kept>"));
    return out;
}

// The expected texts come from kit::str, so the tests follow the spelling the kit gives to a NaN
// or an infinity.
const QString kNan = kit::str(std::nan(""));
const QString kInf = kit::str(INFINITY);

}  // namespace

// Makes the enum usable as a column type and in QFETCH. The macro has to stand at global scope, so
// it cannot move up into the unnamed namespace beside the enum.
Q_DECLARE_METATYPE(Solver)

class TestFbdModel : public QObject {
    Q_OBJECT
  private slots:
    void solvers_data() {
        QTest::addColumn<Solver>("solver");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("conditions");
        QTest::addColumn<QString>("expected");
        // Keeps a row to name, solver, type, conditions and expected text. Written numbers are
        // rounded and have no zero before the point, as in ".5", but keep one after it, as in
        // "12.0". In the first row the pull gives 50 x (cos 30 + 0.2 sin 30) = 48.301 and the
        // divisor is 2 + 0.2 x 9.8 = 3.96, hence 12.1973.
        auto row = [](const char* name, Solver s, const char* type, const char* cond,
                      const QString& expected) {
            QTest::newRow(name) << s << QString::fromLatin1(type) << QString::fromLatin1(cond)
                                << expected;
        };
        // Mass 1
        row("m1 type 1", Mass1Solver, "1",
            "tension=50 tangle=30 kineticfriction=0.2 acceleration=2", "12.1973");
        row("m1 type 2 does nothing", Mass1Solver, "2", "tension=50", "");
        // The pull acts down the ramp here, so gravity's share is taken from the acceleration: 40
        // x (cos 20 + 0.25 sin 20) = 41.008 over 7 - 4.9 + 2.122 = 4.222 gives 9.7135.
        row("m1 type 3", Mass1Solver, "3",
            "tension=40 tangle=20 angle=30 kineticfriction=0.25 acceleration=7", "9.7135");
        // Now the pull is up the ramp, and gravity's share is added in the divisor instead: 10 +
        // 4.142 + 0.888.
        row("m1 type 4", Mass1Solver, "4",
            "tension=80 tangle=15 angle=25 kineticfriction=0.1 acceleration=10", "5.2791");
        // Mass 1 slides down and lifts mass 2: 2 x (9.8 + 3) = 25.6 over 6.299 - 0.751 - 3 =
        // 2.549.
        row("m1 type 5", Mass1Solver, "5", "mass2=2 angle=40 kineticfriction=0.1 acceleration=3",
            "10.0448");
        // Mass 2 falls and pulls mass 1 up: 8 x (9.8 - 5) = 38.4 over 5 + 4.9 + 1.273 = 11.173.
        row("m1 type 6", Mass1Solver, "6", "mass2=8 angle=30 kineticfriction=0.15 acceleration=5",
            "3.4368");
        // For two hanging masses, 3 x (9.8 + 2.45) / (9.8 - 2.45) = 5. With the sign of the
        // acceleration reversed the fraction turns over and gives 1.8, and with none the masses
        // are equal.
        row("m1 type 7", Mass1Solver, "7", "mass2=3 acceleration=2.45", "5.0");
        row("m1 type 7, lighter", Mass1Solver, "7", "mass2=3 acceleration=-2.45", "1.8");
        row("m1 type 7, no acceleration", Mass1Solver, "7", "mass2=3", "3.0");
        // With no friction and no acceleration the divisor is 0. The solver does not catch this
        // but writes the infinity.
        row("m1 type 1, zero divisor", Mass1Solver, "1", "tension=50 tangle=30", kInf);
        // An acceleration equal to g makes the divisor 9.8 - 9.8 = 0.
        row("m1 type 7, free fall", Mass1Solver, "7", "mass2=3 acceleration=9.8", kInf);
        // Type 8 needs a value that an analysis leaves in the Memory. The test starts each row
        // with a new one, so the answer is a message.
        row("m1 type 8 before an analysis", Mass1Solver, "8", "tension=1 mass2=70",
            QLatin1Char('!') + QString::fromUtf8(kNeedsAnalysis));
        row("m1 no type", Mass1Solver, "", "tension=50", "");
        // Mass 2
        row("m2 type 1 is given", Mass2Solver, "1", "mass2=5", "!This is a given");
        row("m2 type 7 is given", Mass2Solver, "7", "mass2=5", "!This is a given");
        // The counterpart of the type 5 row for mass 1, with the fraction turned over: 10 x 2.549
        // / 12.8.
        row("m2 type 5", Mass2Solver, "5", "mass1=10 angle=40 kineticfriction=0.1 acceleration=3",
            "1.9911");
        // Again the inverse of the mass 1 row: 3 x 11.173 / 4.8.
        row("m2 type 6", Mass2Solver, "6", "mass1=3 angle=30 kineticfriction=0.15 acceleration=5",
            "6.9832");
        row("m2 type 8 before an analysis", Mass2Solver, "8", "tension=1 mass1=80",
            QLatin1Char('!') + QString::fromUtf8(kNeedsAnalysis));
        // A type the solver has no formula for writes nothing, so the field keeps its text.
        row("m2 type 3 has no branch", Mass2Solver, "3", "mass1=3", "");
        // Tension: signs are kept
        row("T type 1", TensionSolver, "1", "mass1=10 acceleration=2 kineticfriction=0.2", "39.6");
        row("T type 1, empty", TensionSolver, "1", "", ".0");
        // A negative tension is a push, and the sign is written instead of being dropped or
        // refused.
        row("T type 1, pushing", TensionSolver, "1", "mass1=10 acceleration=-3", "-30.0");
        // At rest on a smooth 30 degree ramp the pull has to hold back 10 x 9.8 x sin 30 = 49 N.
        // It points against the direction counted as positive in type 3, hence the minus; type 4
        // counts the other way and gives 49.
        row("T type 3, holding back", TensionSolver, "3", "mass1=10 angle=30", "-49.0");
        row("T type 3", TensionSolver, "3",
            "mass1=10 acceleration=7.9 kineticfriction=0.1 angle=30", "38.487");
        row("T type 4", TensionSolver, "4", "mass1=10 angle=30", "49.0");
        // The angled pull also takes weight off the ramp, so the force 10 x (1 + 4.9 + 1.697) =
        // 75.974 is divided by cos 20 + 0.2 sin 20 = 1.0081.
        row("T type 4 with friction", TensionSolver, "4",
            "mass1=10 angle=30 acceleration=1 kineticfriction=0.2 tangle=20", "75.3639");
        // In type 8 the mass fields hold angles. The tension is read as a force and the answer is
        // a mass: 98 / (9.8 x sin 30) = 20.
        row("T type 8", TensionSolver, "8", "mass1=30 mass2=60 tension=98", "20.0");
        // Feeding the answer back in divides by 4.9 once more, 20 / 4.9 = 4.0816, so a second run
        // is not a repeat of the first.
        row("T type 8 again", TensionSolver, "8", "mass1=30 mass2=60 tension=20", "4.0816");
        // This type has no formula of its own in the solver. It asks for an analysis, which works
        // out the tension.
        row("T type 7 analyses", TensionSolver, "7", "mass1=3 mass2=5", "analyze");
        row("T type 2 has no branch", TensionSolver, "2", "mass1=3", "");
        // T-angle
        row("phi a 2", TAngleSolver, "1", "mass1=10 tension=40 acceleration=2", "60.0");
        // The angle comes from cos = mass x acceleration / tension. With 10 and 40, accelerations
        // of 2, 0, -2 and 4 give cosines of 0.5, 0, -0.5 and 1.
        row("phi a 0", TAngleSolver, "1", "mass1=10 tension=40 acceleration=0", "90.0");
        row("phi a -2", TAngleSolver, "1", "mass1=10 tension=40 acceleration=-2", "120.0");
        row("phi a 4", TAngleSolver, "1", "mass1=10 tension=40 acceleration=4", ".0");
        // The cosine would be 50 / 40 = 1.25, which no angle has, so the arc cosine gives NaN and
        // that is written.
        row("phi a 5", TAngleSolver, "1", "mass1=10 tension=40 acceleration=5", kNan);
        // An emptied friction field counts as zero and does not block the solver.
        row("phi empty friction", TAngleSolver, "1",
            "mass1=10 tension=40 acceleration=2 kineticfriction=", "60.0");
        // Any friction other than zero is refused, however small; no tolerance is applied.
        row("phi with friction", TAngleSolver, "1",
            "mass1=10 tension=40 acceleration=2 kineticfriction=0.0001",
            "!This is unsolvable when uk is not zero");
        row("phi type 3", TAngleSolver, "3", "mass1=10", "!This is not solvable");
        row("phi type 4", TAngleSolver, "4", "mass1=10", "!This is not solvable");
        row("phi type 2", TAngleSolver, "2", "mass1=10", "");
        // Ramp angle
        row("theta type 2", AngleSolver, "2", "acceleration=4.9", "30.0");
        // At rest the ramp angle is where gravity just balances friction: the arc tangent of 0.5
        // is 26.57 degrees.
        row("theta type 2 friction", AngleSolver, "2", "kineticfriction=0.5", "26.57");
        row("theta type 2 free fall", AngleSolver, "2", "acceleration=9.8", "90.0");
        row("theta type 2 at rest", AngleSolver, "2", "", ".0");
        // The sine would be 12 / 9.8, above 1, so there is no such ramp.
        row("theta type 2 impossible", AngleSolver, "2", "acceleration=12", kNan);
        // A round trip: on a 25 degree ramp this pull and friction give 2.819 + 4.142 - 0.3 x
        // (8.882 - 1.026) = 4.604, and the solver has to find the 25 degrees again.
        row("theta type 3", AngleSolver, "3",
            "mass1=10 tension=30 tangle=20 kineticfriction=0.3 acceleration=4.604 angle=25",
            "25.0");
        row("theta type 4", AngleSolver, "4",
            "mass1=10 tension=100 tangle=20 kineticfriction=0.3 acceleration=3.617 angle=25",
            "25.01");
        row("theta type 3 no pull", AngleSolver, "3", "mass1=10 kineticfriction=0.3", "90.0");
        row("theta type 3 no friction", AngleSolver, "3", "mass1=10 tension=30 acceleration=1",
            kNan);
        // Mass 1 has to lift mass 2 and accelerate both: sin = (19.6 + 12) / 98 = 0.3224. Friction
        // in the next row works against the slide, so the ramp must be steeper, 29.74 degrees.
        row("theta type 5", AngleSolver, "5", "mass1=10 mass2=2 acceleration=1", "18.81");
        row("theta type 5 friction", AngleSolver, "5",
            "mass1=10 mass2=2 acceleration=1 kineticfriction=0.2", "29.74");
        // Here mass 2 is the driver, sin = (78.4 - 18) / 98 = 0.6163. Friction uses up part of its
        // pull, so the angle drops to 25.87 degrees.
        row("theta type 6", AngleSolver, "6", "mass1=10 mass2=8 acceleration=1", "38.05");
        row("theta type 6 friction", AngleSolver, "6",
            "mass1=10 mass2=8 acceleration=1 kineticfriction=0.2", "25.87");
        row("theta type 1", AngleSolver, "1", "mass1=10 angle=7", "");
        // Kinetic friction
        row("uk type 1", UkSolver, "1", "mass1=10 tension=49", ".5");
        // Without a pull nothing explains the acceleration, and the friction comes out as (0 - 49)
        // / 98 = -0.5. It is written with its sign, not cut off at zero.
        row("uk type 1 negative", UkSolver, "1", "mass1=10 acceleration=4.9", "-.5");
        // Type 2 writes the number in plain form, so a zero is "0" here and not ".0" as elsewhere.
        row("uk type 2 level", UkSolver, "2", "", "0");
        // Type 2 does not round, so every digit is compared. The expected value repeats the
        // calculation with the same degree factor; a more exact pi could change the last digits.
        row("uk type 2 plain text", UkSolver, "2", "angle=30",
            kit::str((9.8 * std::sin(30 * 0.0174532925199433)) /
                     (9.8 * std::cos(30 * 0.0174532925199433))));
        // The forces along the ramp leave 10 + 49 - 50 = 9 N for friction, over a normal force of
        // 98 cos 30 = 84.87 N.
        row("uk type 3", UkSolver, "3", "mass1=10 acceleration=5 tension=10 angle=30", ".106");
        row("uk type 4", UkSolver, "4", "mass1=10 tension=100 angle=30", ".6009");
        // Gravity on mass 1, less the weight of mass 2 and the force to accelerate both, leaves 49
        // - 19.6 - 12 = 17.4 N over 84.87 N.
        row("uk type 5", UkSolver, "5", "mass1=10 mass2=2 acceleration=1 angle=30", ".205");
        // With mass 2 falling the balance is 98 - 49 - 20 = 29 N over 84.87 N.
        row("uk type 6", UkSolver, "6", "mass1=10 mass2=10 acceleration=1 angle=30", ".3417");
        // An empty mass 1 counts as 0, so the normal force is 0 while the forces add up to -21.6
        // N, and the quotient is minus infinity.
        row("uk type 5 no mass", UkSolver, "5", "mass2=2 acceleration=1 angle=30", "-" + kInf);
        row("uk type 7", UkSolver, "7", "mass1=10", "");
    }
    void solvers() {
        QFETCH(Solver, solver);
        QFETCH(QString, type);
        QFETCH(QString, conditions);
        QFETCH(QString, expected);
        // A new Memory for each row keeps the rows independent of their order; no earlier analysis
        // or acceleration can leak in.
        Memory m;
        QCOMPARE(solve(solver, fields(conditions), type, m), expected);
    }

    // The type 2 tension solver writes no result, yet the acceleration is stored, so it is taken
    // over before the type is looked at. Callers must expect the Memory to change even when
    // nothing is written.
    void solversTakeTheAccelerationIntoMemory() {
        Memory m;
        solveTension(fields("acceleration=3.5"), QStringLiteral("2"), m);
        QCOMPARE(m.a, 3.5);
        solveTAngle(fields("acceleration=-1"), QStringLiteral("5"), m);
        QCOMPARE(m.a, -1.0);
    }

    void hangingMassAfterAnAnalysis_data() {
        QTest::addColumn<QString>("analysed");
        QTest::addColumn<QString>("mass1");
        QTest::addColumn<QString>("mass2");
        QTest::newRow("80 and 70") << "mass1=80 mass2=70 tension=1"
                                   << "80.0"
                                   << "70.0";
        QTest::newRow("60 and 20") << "mass1=60 mass2=20 tension=5"
                                   << "60.0"
                                   << "40.0";
        QTest::newRow("both 30") << "mass1=30 mass2=30 tension=2"
                                 << "30.0"
                                 << "90.0";
    }
    void hangingMassAfterAnAnalysis() {
        QFETCH(QString, analysed);
        // The order matters: analyze() has to fill this Memory before the two mass solvers may use
        // it, and the same fields go to all three calls. With a new Memory the solvers would
        // answer with the message instead.
        Memory m;
        const Texts f = fields(analysed);
        QVERIFY(analyze(f, QStringLiteral("8"), m).ran);
        QVERIFY(m.tat > 0);
        // QTEST compares with the data column of that name directly, so these columns need no
        // QFETCH.
        QTEST(outcome(solveMass1(f, QStringLiteral("8"), m)), "mass1");
        QTEST(outcome(solveMass2(f, QStringLiteral("8"), m)), "mass2");
    }

    void analysis_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("conditions");
        // Accel., T, D, Vf, Min Force lines
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("acceleration");
        // Type 1 keeps its distance in the field of mass 2, so 10 is metres here. The acceleration
        // is (200 cos 30 - 0.2 x (490 - 100)) / 50 = 1.904, the time sqrt(20 / 1.904) = 3.241 s
        // and the final speed the product of both.
        QTest::newRow("1")
            << "1"
            << "mass1=50 mass2=10 tension=200 tangle=30 kineticfriction=0.2 staticfriction=0.3"
            << QStringList{"Accel.: 1.904 m/s²", "T: 3.241 s", "D: 10.0 m", "Vf: 6.171 m/s",
                           "Min Force > 169.741 N"}
            << kit::str(1.904101615137754);
        // A ramp angle typed under another type does not enter type 1.
        QTest::newRow("1, stale ramp angle")
            << "1"
            << "mass1=50 mass2=10 tension=200 tangle=30 kineticfriction=0.2 staticfriction=0.3 "
               "angle=60"
            << QStringList{"Accel.: 1.904 m/s²", "T: 3.241 s", "D: 10.0 m", "Vf: 6.171 m/s",
                           "Min Force > 169.741 N"}
            << kit::str(1.904101615137754);
        // The pull of 50 N is below the 98 N of friction, so the lines show no movement. The
        // acceleration handed back is still the raw quotient, (50 - 98) / 50 = -0.96.
        QTest::newRow("1, not moving")
            << "1"
            << "mass1=50 mass2=10 tension=50 kineticfriction=0.2"
            << QStringList{"Accel.: 0 m/s²", "T: n/a", "D: 10.0 m", "Vf: n/a", "Min Force > .0 N"}
            << "-0.96";
        // The distance is the ramp's length, 5 / sin 30 = 10 m. Mass cancels out in type 2, so the
        // 99 has no influence, and with no static friction typed the last line gets no text.
        QTest::newRow("2") << "2"
                           << "angle=30 height1=5 kineticfriction=0.1 mass1=99"
                           << QStringList{"Accel.: 4.051 m/s²", "T: 2.222 s", "D: 10.0 m",
                                          "Vf: 9.001 m/s", "<kept>"}
                           << kit::str(9.8 * std::sin(30 * 0.0174532925199433) -
                                       (0.1 * 9.8) * std::cos(30 * 0.0174532925199433));
        // No height means no distance, so time and final speed cannot be worked out either. The
        // least angle is the arc tangent of 0.3, 16.699 degrees.
        QTest::newRow("2, minimum angle")
            << "2"
            << "angle=30 kineticfriction=0.1 staticfriction=0.3"
            << QStringList{"Accel.: 4.051 m/s²", "T: n/a", "D: n/a", "Vf: n/a",
                           "Min. Angle >16.699º"}
            << kit::str(9.8 * std::sin(30 * 0.0174532925199433) -
                        (0.1 * 9.8) * std::cos(30 * 0.0174532925199433));
        // A typed "0" is not the same as an empty field: the last line is written as n/a instead
        // of being left as it was.
        QTest::newRow("2, static friction 0")
            << "2"
            << "angle=30 kineticfriction=0.1 staticfriction=0"
            << QStringList{"Accel.: 4.051 m/s²", "T: n/a", "D: n/a", "Vf: n/a", "Min. Angle = n/a"}
            << kit::str(9.8 * std::sin(30 * 0.0174532925199433) -
                        (0.1 * 9.8) * std::cos(30 * 0.0174532925199433));
        // The start speed counts here: the final speed is sqrt(1 + 2 x 5.203 x 4) = 6.528, and the
        // time is the gain of 5.528 divided by 5.203. The empty last column means the acceleration
        // text is not compared.
        QTest::newRow("3") << "3"
                           << "mass1=10 tension=20 angle=30 height1=2 initialvelocity=1 "
                              "kineticfriction=0.2 staticfriction=0.3"
                           << QStringList{"Accel.: 5.203 m/s²", "T: 1.063 s", "D: 4.0 m",
                                          "Vf: 6.528 m/s", "Min. Force = n/a"}
                           << "";
        // The way left on the ramp is what remains of its height, (3 - 1) / sin 30 = 4 m. The
        // least force is gravity's share plus static friction, 49 + 0.3 x 84.87 = 74.461 N.
        QTest::newRow("4") << "4"
                           << "mass1=10 tension=100 angle=30 height1=1 bheight=3 "
                              "kineticfriction=0.2 staticfriction=0.3"
                           << QStringList{"Accel.: 3.403 m/s²", "T: 1.533 s", "D: 4.0 m",
                                          "Vf: 5.217 m/s", "Min. Force >74.461 N"}
                           << "";
        QTest::newRow("4, static friction 0.0")
            << "4"
            << "mass1=10 tension=100 angle=30 height1=1 bheight=3 kineticfriction=0.2 "
               "staticfriction=0.0"
            << QStringList{"Accel.: 3.403 m/s²", "T: 1.533 s", "D: 4.0 m", "Vf: 5.217 m/s",
                           "<kept>"}
            << "";
        // The net force 49 - 8.487 - 19.6 = 20.913 N moves 12 kg. The rope carries mass 2 and
        // speeds it up, so the tension is 2 x (9.8 + 1.743) = 23.085 N.
        QTest::newRow("5") << "5"
                           << "mass1=10 mass2=2 angle=30 kineticfriction=0.1 height1=3"
                           << QStringList{"Accel.: 1.743 m/s²", "T: 2.624 s", "D: 6.0 m",
                                          "Vf: 4.573 m/s", "Tension: 23.085 N"}
                           << "";
        // Type 5 takes its distance from height 1, and a value in height 2 does not replace it.
        // Acceleration and tension do not depend on either.
        QTest::newRow("5, no height")
            << "5"
            << "mass1=10 mass2=2 angle=30 kineticfriction=0.1 height2=3"
            << QStringList{"Accel.: 1.743 m/s²", "T: n/a", "D: n/a", "Vf: n/a", "Tension: 23.085 N"}
            << "";
        // Mass 2 falls straight down, so height 2 is the distance itself and is not divided by the
        // sine. The tension is 5 x (9.8 - 5.358) = 22.212 N.
        QTest::newRow("6") << "6"
                           << "mass1=2 mass2=5 angle=30 kineticfriction=0.1 height2=2"
                           << QStringList{"Accel.: 5.358 m/s²", "T: .864 s", "D: 2.0 m",
                                          "Vf: 4.629 m/s", "Tension: 22.212 N"}
                           << "";
        // The difference in weight, 9.8 N, moves 5 kg, so 1.96. Exchanging the masses in the next
        // row must not change a line, since the acceleration is given without a direction.
        QTest::newRow("7") << "7"
                           << "mass1=3 mass2=2 height1=1.5 height2=0.5"
                           << QStringList{"Accel.: 1.96 m/s²", "T: 1.237 s", "D: 1.5 m",
                                          "Vf: 2.425 m/s", "Tension: 23.52 N"}
                           << "1.96";
        // A start speed typed under another type does not enter type 7.
        QTest::newRow("7, swapped, stale start speed")
            << "7"
            << "mass1=2 mass2=3 height1=1.5 height2=0.5 initialvelocity=5"
            << QStringList{"Accel.: 1.96 m/s²", "T: 1.237 s", "D: 1.5 m", "Vf: 2.425 m/s",
                           "Tension: 23.52 N"}
            << "1.96";
        // Nothing moves, the time comes out as NaN and is shown as such, and the distance line
        // gets no text. The tension is simply the weight of one mass, 3 x 9.8.
        QTest::newRow("7, equal masses") << "7"
                                         << "mass1=3 mass2=3 height1=1 height2=1"
                                         << QStringList{"Accel.: .0 m/s²", "T: " + kNan + " s",
                                                        "<kept>", "Vf: .0 m/s", "Tension: 29.4 N"}
                                         << "0";
        // Type 8 uses the first three lines for its tensions. The tension field holds the hanging
        // mass, 10 x 9.8 = 98 N, and the mass fields hold the angles 30 and 60. Nothing moves, so
        // no acceleration is handed back.
        QTest::newRow("8") << "8"
                           << "tension=10 mass1=30 mass2=60"
                           << QStringList{"T1: 98.0 N", "T2: 84.87 N", "T3: 49.0 N", "<kept>",
                                          "<kept>"}
                           << "<none>";
    }
    void analysis() {
        QFETCH(QString, type);
        QFETCH(QString, conditions);
        QFETCH(QString, acceleration);
        Memory m;
        const Analysis a = analyze(fields(conditions), type, m);
        QVERIFY(a.ran);
        QTEST(lineTexts(a), "lines");
        if (acceleration == QLatin1String("<none>"))
            QVERIFY(!a.acceleration);
        else if (!acceleration.isEmpty())
            QCOMPARE(*a.acceleration, acceleration);
    }

    // One Memory goes through all three analyses, because the point is what each leaves behind for
    // the next. The order of the calls is therefore part of the test.
    void analysisMemory() {
        Memory m;
        m.a = 7;
        // Type 1 keeps the last acceleration when the mass does not move.
        analyze(fields("mass1=50 mass2=10 tension=50 kineticfriction=0.2"), "1", m);
        QCOMPARE(m.a, 7.0);
        // The weight of the 1 kg difference moves 5 kg, which replaces the 7 kept so far. The type
        // 8 analysis after it leaves this value alone and sets tat, its second tension.
        analyze(fields("mass1=3 mass2=2"), "7", m);
        QCOMPARE(m.a, 9.8 * 1 / 5);
        analyze(fields("tension=10 mass1=30 mass2=60"), "8", m);
        QCOMPARE(m.a, 9.8 * 1 / 5);
        QVERIFY(std::fabs(m.tat - 84.87) < 0.001);
    }

    // With no type chosen the analysis must leave everything as it is: no line text, no
    // acceleration, and a Memory still at its initial 0.
    void analysisWithoutType() {
        Memory m;
        const Analysis a = analyze(fields("mass1=5 tension=3"), QString(), m);
        QVERIFY(!a.ran);
        QCOMPARE(m.a, 0.0);
        QVERIFY(!a.acceleration);
        for (const auto& l : a.lines)
            QVERIFY(!l);
    }

    void echo() {
        Memory m;
        // The tension is 3 x (9.8 + 2.45) = 36.75 N, with 9.8 x 2 / 8 = 2.45 as the acceleration.
        // The angle and static friction play no part in type 7 but are there to be echoed.
        const Analysis seven = analyze(
            fields("mass1=3 mass2=5 initialvelocity=12.3456 angle=-3 staticfriction=0.3"), "7", m);
        QCOMPARE(*seven.tension, QStringLiteral("36.75"));
        // The echo shows the fields as they stand, the tension just written and the
        // start speed the analysis left out included.
        QCOMPARE(seven.echo, (std::array<QString, kEchoCount>{
                                 "Mass 1: 3.0 kg", "Height 1: .0 m", "Mass 2: 5.0 kg",
                                 "Height 2: .0 m", "Angle: -3.0º", "Tension: 36.75 N",
                                 "Vi: 12.346 m/s", "T-Angle: .0º", "µs: .3", "µk: .0"}));
        // In type 1 the third entry is labelled as a distance, in line with the use of the mass 2
        // field there; the value itself is the same field.
        QCOMPARE(populateText(fields("mass2=5 mass1=0.5"), "1")[2],
                 QStringLiteral("Distance: 5.0 m"));
        QCOMPARE(populateText(fields("mass2=5 mass1=0.5"), "1")[0],
                 QStringLiteral("Mass 1: .5 kg"));
        // For type 8 the labels change as well: the two mass fields are echoed as angles, followed
        // by the tensions. The tension entry shows the 98 N just worked out and not the 10 that
        // was typed.
        const Analysis eight = analyze(fields("tension=10 mass1=45 mass2=45"), "8", m);
        QCOMPARE(eight.echo[0], QStringLiteral("Angle 1:45.0º"));
        QCOMPARE(eight.echo[1], QStringLiteral("Angle 2:45.0º"));
        QCOMPARE(eight.echo[2], QStringLiteral("T1: 98.0 N"));
        QCOMPARE(eight.echo[5], QStringLiteral("Tension: 98.0 N"));
    }

    void enabledRows() {
        // Types run from 1 to 8, so the array has nine places and the first is unused. Each
        // enabled row adds 1, as a bool converts to 0 or 1.
        int enabled[9] = {};
        for (int t = 1; t <= 8; ++t)
            for (int f = 0; f < FieldCount; ++f)
                enabled[t] += rowEnabled(t, Field(f));
        QCOMPARE(enabled[7], 6);  // both masses, both heights, tension, acceleration
        QVERIFY(!rowEnabled(2, Mass1));
        QVERIFY(!rowEnabled(8, Acceleration));
        QVERIFY(rowEnabled(7, Acceleration));
        // Type 0 lies outside the eight diagrams and has mass 1 switched off.
        QVERIFY(!rowEnabled(0, Mass1));
    }
};

// The physics needs no window or event loop, so the generated main creates no application object.
QTEST_APPLESS_MAIN(TestFbdModel)
#include "tst_fbdmodel.moc"
