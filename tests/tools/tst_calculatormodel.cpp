// The pocket calculator's state machine, headless: key sequences, the pending
// operation, and what the keys leave in the hidden state.

#include <QHash>

#include <functional>

#include "calculatorcases.h"
#include "kit/numbers.h"
#include "support/testmain.h"
#include "tools/calculator/calculatormodel.h"

using namespace tools::calculator;

namespace {

using Step = std::function<void(State&)>;

// The table is built once, on the first call, by a lambda run in place, and later calls return the
// same const reference. An entry changes the State it is handed and returns nothing. A token
// missing from this table is not an error: play() takes it as typed text, so a misspelt caption
// ends up in the display.
const QHash<QString, Step>& keys() {
    static const QHash<QString, Step> table = [] {
        QHash<QString, Step> t;
        t.insert("+", [](State& s) { pressOperator(s, Op::Add); });
        t.insert("-", [](State& s) { pressOperator(s, Op::Subtract); });
        t.insert("x", [](State& s) { pressOperator(s, Op::Multiply); });
        t.insert("/", [](State& s) { pressOperator(s, Op::Divide); });
        t.insert("=", pressEquals);
        t.insert("CLR", clear);
        const QList<QPair<QString, Function>> functions = {
            {"√", Function::SquareRoot},   {"3√", Function::CubeRoot},
            {"1/x", Function::Reciprocal}, {"x²", Function::Square},
            {"x³", Function::Cube},        {"asin", Function::ArcSine},
            {"acos", Function::ArcCosine}, {"atan", Function::ArcTangent},
            {"sin", Function::Sine},       {"cos", Function::Cosine},
            {"tan", Function::Tangent},    {"Log", Function::Log10},
            {"Ln", Function::Ln},          {"e", Function::Exp},
        };
        // The init-capture f = f is needed because C++17 does not let a lambda capture a
        // structured binding directly. It also gives each entry its own copy, which outlives the
        // local list.
        for (const auto& [caption, f] : functions)
            t.insert(caption, [f = f](State& s) { pressFunction(s, f); });
        const QList<QPair<QString, Constant>> constants = {{"pi", Constant::Pi},
                                                           {"g", Constant::LittleG},
                                                           {"G", Constant::BigG},
                                                           {"c", Constant::Light}};
        for (const auto& [caption, c] : constants)
            t.insert(caption, [c = c](State& s) { pressConstant(s, c); });
        // M1R to M3R store the display and M1W to M3W recall it. The slot is captured by value, so
        // each lambda keeps its own number after the loop has moved on.
        for (int slot = 1; slot <= 3; ++slot) {
            t.insert(QStringLiteral("M%1R").arg(slot), [slot](State& s) { storeMemory(s, slot); });
            t.insert(QStringLiteral("M%1W").arg(slot), [slot](State& s) { recallMemory(s, slot); });
        }
        return t;
    }();
    return table;
}

// The state comes in by value, so a caller can replay several sequences from one starting state.
// Tokens are matched whole: "-" is the subtract key, while "-5" is not in the table and is
// appended to the display in one go.
State play(const QStringList& sequence, State s = {}) {
    for (const QString& token : sequence) {
        if (const auto it = keys().constFind(token); it != keys().constEnd())
            (*it)(s);
        else
            s.display += token;  // typed into the display
    }
    return s;
}

}  // namespace

// The rows for sequences() come from calculatorcases and check the two visible texts, display and
// upper. The other tests look behind them at prev (the stored operand), part (the operator code),
// decision ("1" while an operation waits, "0" after equals) and the three memories.
class TestCalculatorModel : public QObject {
    Q_OBJECT
  private slots:
    void sequences_data() {
        calculatorcases::addColumns();
        calculatorcases::addRows();
    }
    // QFETCH declares a local named keys, which hides the function keys() inside this body. play()
    // still reaches the function.
    void sequences() {
        QFETCH(QStringList, keys);
        QFETCH(QString, display);
        QFETCH(QString, upper);
        const State s = play(keys);
        QCOMPARE(s.display, display);
        QCOMPARE(s.upper, upper);
    }

    // The trailing zero of "2.50" is the point here: had the operand been turned into a number and
    // back, prev would read "2.5".
    void operatorKeepsTheTypedOperandAsText() {
        const State s = play({"2.50", "+"});
        QCOMPARE(s.prev, QString("2.50"));
        QCOMPARE(s.part, QString("1"));
        QCOMPARE(s.decision, QString("1"));
    }

    // Divide has code 3 and multiply 4, which is not the order in which keys() inserts them.
    void operatorCodes_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::newRow("+") << "+"
                           << "1";
        QTest::newRow("-") << "-"
                           << "2";
        QTest::newRow("/") << "/"
                           << "3";
        QTest::newRow("x") << "x"
                           << "4";
    }
    void operatorCodes() {
        QFETCH(QString, key);
        QFETCH(QString, code);
        QCOMPARE(play({"1", key}).part, code);
    }

    // The second operator works out 5 x 3 before it takes its own place: prev becomes "15", part
    // changes from "4" to "1", and decision stays "1" because the plus now waits.
    void chainingStoresTheIntermediateResult() {
        const State s = play({"5", "x", "3", "+"});
        QCOMPARE(s.prev, QString("15"));
        QCOMPARE(s.part, QString("1"));
        QCOMPARE(s.decision, QString("1"));
    }

    // The display is assigned directly because play() would append to the result. With decision
    // already "0", equals must leave the whole State alone, the typed "99" included, however often
    // it is pressed.
    void equalsWithNothingPendingChangesNothing() {
        State before = play({"12", "+", "3", "="});
        before.display = "99";  // typed after the result
        State after = before;
        pressEquals(after);
        QCOMPARE(after, before);
        pressEquals(after);
        QCOMPARE(after, before);
    }

    // After 12 + 3 =, prev still holds the operand "12" and not the result 15. The operator code
    // stays too; decision alone tells that nothing is pending.
    void equalsKeepsTheStoredOperand() {
        const State s = play({"12", "+", "3", "="});
        QCOMPARE(s.prev, QString("12"));
        QCOMPARE(s.part, QString("1"));
        QCOMPARE(s.decision, QString("0"));
    }

    // Clearing resets every field to its default except part, which is left at "0", and the
    // memories, where mem1 keeps the "1" stored before the sum began.
    void clearForgetsThePendingOperation() {
        State s = play({"1", "M1R", "4", "+", "6"});
        clear(s);
        State fresh;
        fresh.part = "0";
        fresh.mem1 = "1";
        QCOMPARE(s, fresh);
    }

    // Every key starts from a copy of the same pending state, so one key's effect cannot hide
    // another's.
    void keysOutsideTheArithmeticLeaveThePendingState() {
        const State pending = play({"12", "+"});
        for (const QString key : {"√", "sin", "pi", "M1R", "M2W", "1/x"}) {
            State s = play({"9", key}, pending);
            QCOMPARE(s.prev, pending.prev);
            QCOMPARE(s.part, pending.part);
            QCOMPARE(s.decision, pending.decision);
        }
    }

    // Storing leaves the display as it is, which is why three stores in a row all hold "3". The
    // square, the logarithm and CLR then change the display without reaching the memories.
    void functionKeysLeaveTheMemories() {
        State s = play({"3", "M1R", "M2R", "M3R", "x²", "Log", "CLR"});
        QCOMPARE(s.mem1, QString("3"));
        QCOMPARE(s.mem2, QString("3"));
        QCOMPARE(s.mem3, QString("3"));
    }

    // The non-finite words must match exactly in upper case once surrounding blanks are gone.
    // Other text yields its leading number, so "12abc" gives 12 and a text without one gives 0.
    void operandReadsTheNonFiniteTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("INF") << "INF"
                             << "INF";
        QTest::newRow("-INF") << "-INF"
                              << "-INF";
        QTest::newRow("NAN") << "NAN(000)"
                             << "NAN(000)";
        QTest::newRow("blanks around") << " INF "
                                       << "INF";
        QTest::newRow("other words read 0") << "INFINITY"
                                            << "0";
        QTest::newRow("lower case reads 0") << "inf"
                                            << "0";
        QTest::newRow("number") << "12abc"
                                << "12";
        QTest::newRow("empty") << ""
                               << "0";
    }
    // The number goes back through kit::str so that a single text column can describe finite,
    // infinite and NaN results alike.
    void operandReadsTheNonFiniteTexts() {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        QCOMPARE(kit::str(operand(text)), readBack);
    }
};

KELVARA_TEST_MAIN(TestCalculatorModel)
#include "tst_calculatormodel.moc"
