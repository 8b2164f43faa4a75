// The resistor colour-code arithmetic on the window's state texts: the read-out's
// two steps (as the band and tolerance choices run them) and the prefix choice's own
// table, with the index texts matched whole.

#include <QTest>

#include "kit/numbers.h"
#include "tools/resistor/resistormodel.h"

using resistor::State;
// Lets QtTest carry a State in a data column and fetch it again. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(resistor::State)

namespace {

// Fills in the choices only. The three result texts stay empty, so whatever a test finds in them
// was written by the step it ran or by the test itself. Leaving out the prefix means that none has
// been chosen.
State digits(const QString& d1, const QString& d2, const QString& d3, const QString& tolerance,
             const QString& prefix = {}) {
    State s;
    s.digit1 = d1;
    s.digit2 = d2;
    s.digit3 = d3;
    s.tolerance = tolerance;
    s.prefix = prefix;
    return s;
}

// What a band or tolerance choice computes: the tolerance step, then the prefix step.
State runReadOut(State s) {
    // The order matters: the tolerance step writes the results in ohms, and the prefix step then
    // divides those texts. The other way round, the prefix would act on old texts and the results
    // would end up in ohms.
    resistor::toleranceStep(s);
    resistor::prefixStep(s);
    return s;
}

// Same order as the expected columns: ideal, high, low.
QStringList results(const State& s) {
    return {s.ideal, s.high, s.low};
}

}  // namespace

// Checks the arithmetic without a window. Two routes lead to the results: the read-out chains two
// steps and passes its values on through the result texts, while a prefix change calculates
// straight from the digits. The tests pin down where the two differ, mainly in what happens to
// texts already in the fields and to missing indexes.
class TestResistorModel : public QObject {
    Q_OBJECT
  private slots:
    void readOut_data() {
        QTest::addColumn<State>("state");
        QTest::addColumn<QStringList>("expected");  // ideal, high, low
        QTest::newRow("brown black brown, none")
            << digits("1", "0", "1", "0", "0") << QStringList{"100", "120", "80"};
        QTest::newRow("brown black brown, silver")
            << digits("1", "0", "1", "1", "0") << QStringList{"100", "110", "90"};
        QTest::newRow("brown black brown, gold")
            << digits("1", "0", "1", "2", "0") << QStringList{"100", "105", "95"};
        QTest::newRow("red red black")
            << digits("2", "2", "0", "0", "0") << QStringList{"22", "26.4", "17.6"};
        QTest::newRow("kilohms") << digits("1", "0", "1", "0", "1")
                                 << QStringList{"0.1", "0.12", "0.08"};
        // 100 divided by 1000000 is still written as 0.0001, but the low value of 80 gives 8e-5:
        // below that size the text changes to exponent form.
        QTest::newRow("megohms") << digits("1", "0", "1", "0", "2")
                                 << QStringList{"0.0001", "0.00012", "8e-5"};
        QTest::newRow("black black, any multiplier")
            << digits("0", "0", "9", "2", "2") << QStringList{"0", "0", "0"};
        // 99 times 10 to the power 9 is the largest value the bands can give. It exceeds a 32-bit
        // integer and must still be written out in full, without an exponent.
        QTest::newRow("white white white")
            << digits("9", "9", "9", "0", "0")
            << QStringList{"99000000000", "118800000000", "79200000000"};
        // An empty third digit counts as power 0, so the multiplier is 1 and the value is 10 times
        // 1.
        QTest::newRow("empty digits read 0, brown alone is 10")
            << digits("1", "", "", "0", "0") << QStringList{"10", "12", "8"};
        // With an empty prefix the second step leaves the ohm values alone: 47000, and 5 percent
        // either way.
        QTest::newRow("no prefix stays in ohms")
            << digits("4", "7", "3", "2", "") << QStringList{"47000", "49350", "44650"};
        QTest::newRow("yellow violet orange, gold, kilohms")
            << digits("4", "7", "3", "2", "1") << QStringList{"47", "49.35", "44.65"};
    }
    void readOut() {
        QFETCH(State, state);
        QFETCH(QStringList, expected);
        QCOMPARE(results(runReadOut(state)), expected);
    }

    // Without a tolerance index the tolerance step computes nothing; a stored
    // prefix still rewrites the fields from their texts, so empty fields become "0"
    // and shown values are divided again.
    void noToleranceIndex() {
        // "00" and "0.0" equal 0 as numbers but are not the index text "0", and "3" lies beyond
        // the last tolerance row. None of them may select a row.
        for (const QString& t :
             {QString(), QStringLiteral("00"), QStringLiteral("0.0"), QStringLiteral("3")}) {
            State s = digits("1", "0", "1", t);
            QVERIFY(!resistor::toleranceStep(s));
            QCOMPARE(results(s), (QStringList{"", "", ""}));
        }
        State s = digits("1", "0", "1", "", "0");
        QCOMPARE(results(runReadOut(s)), (QStringList{"0", "0", "0"}));
        // The tolerance step is skipped, so the prefix step divides the texts set here by 1000:
        // 100 becomes 0.1.
        s = digits("1", "0", "1", "", "1");
        s.ideal = "100";
        s.high = "120";
        s.low = "80";
        QCOMPARE(results(runReadOut(s)), (QStringList{"0.1", "0.12", "0.08"}));
    }

    // The prefix step works on the texts shown, typed ones included.
    void prefixStepReadsTheFields() {
        State s = digits("1", "0", "1", "0", "1");
        // The leading number counts and the rest is dropped: 2500 divided by 1000 is 2.5. Empty
        // text and text without a number read as 0.
        s.ideal = "2500abc";
        s.high = "";
        s.low = "x";
        resistor::prefixStep(s);
        QCOMPARE(results(s), (QStringList{"2.5", "0", "0"}));
    }

    void prefixChange_data() {
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("computes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("yellow violet orange, gold, kilohms")
            << digits("4", "7", "3", "2", "1") << true << QStringList{"47", "49.35", "44.65"};
        // Built from the digits again, 47000 divided by 1000000 gives 0.047; dividing the kilohm
        // result of the row above would give 0.000047.
        QTest::newRow("then megohms") << digits("4", "7", "3", "2", "2") << true
                                      << QStringList{"0.047", "0.04935", "0.04465"};
        QTest::newRow("then ohms")
            << digits("4", "7", "3", "2", "0") << true << QStringList{"47000", "49350", "44650"};
        QTest::newRow("brown black red, none, ohms")
            << digits("1", "0", "2", "0", "0") << true << QStringList{"1000", "1200", "800"};
        QTest::newRow("brown black red, none, kilohms")
            << digits("1", "0", "2", "0", "1") << true << QStringList{"1", "1.2", "0.8"};
        // The expected texts come from the same products through kit::str, because 1.1 and 0.9
        // have no exact binary form and the rounding should be the same on both sides.
        QTest::newRow("silver in ohms is a plain product")
            << digits("4", "7", "3", "1", "0") << true
            << QStringList{"47000", kit::str(47000 * 1.1), kit::str(47000 * 0.9)};
        // Missing digits still count as a computation: the step returns true and writes zeros.
        // Only a missing or unknown index makes it return false.
        QTest::newRow("no digits yet")
            << digits("", "", "", "1", "2") << true << QStringList{"0", "0", "0"};
        QTest::newRow("no tolerance index")
            << digits("1", "0", "2", "", "2") << false << QStringList{"", "", ""};
        // "01" is not taken as 1. The step returns false and leaves the results untouched.
        QTest::newRow("prefix not an index")
            << digits("1", "0", "2", "0", "01") << false << QStringList{"", "", ""};
    }
    void prefixChange() {
        QFETCH(State, state);
        QFETCH(bool, computes);
        QFETCH(QStringList, expected);
        // The step changes the fetched copy in place, so its return value and its effect on the
        // texts are both checked from one call.
        QCOMPARE(resistor::prefixChange(state), computes);
        QCOMPARE(results(state), expected);
    }

    // Each computing prefix change starts again from the digits: nothing compounds,
    // typed results are overwritten.
    void prefixChangeIgnoresTheFields() {
        // The old texts differ from anything the digits can give, so 0.047 proves that they were
        // not read.
        State s = digits("4", "7", "3", "2", "2");
        s.ideal = "999";
        s.high = "typed";
        QVERIFY(resistor::prefixChange(s));
        QCOMPARE(results(s), (QStringList{"0.047", "0.04935", "0.04465"}));
    }

    void colours() {
        const QList<QColor> bands{{0, 0, 0},       {150, 100, 50}, {255, 40, 0}, {255, 140, 0},
                                  {255, 180, 0},   {0, 210, 0},    {0, 0, 255},  {255, 150, 255},
                                  {225, 225, 225}, {255, 255, 255}};
        // The digit is passed as text, as the window's state fields hold it, and the position in
        // the list is the digit.
        for (int d = 0; d < 10; ++d)
            QCOMPARE(resistor::bandColour(QString::number(d)), std::optional<QColor>(bands[d]));
        QCOMPARE(resistor::bandRows().size(), 10);
        QCOMPARE(resistor::bandRows().at(8), QString("Gray (8)"));
        // A text that is not exactly one digit yields no colour at all, not black, so the caller
        // can tell it from digit 0.
        for (const QString& bad : {QString(), QStringLiteral("10"), QStringLiteral("00")})
            QVERIFY(!resistor::bandColour(bad));
        QCOMPARE(resistor::toleranceColour("0"), std::optional<QColor>(QColor(255, 255, 255)));
        QCOMPARE(resistor::toleranceColour("1"), std::optional<QColor>(QColor(215, 215, 215)));
        QCOMPARE(resistor::toleranceColour("2"), std::optional<QColor>(QColor(255, 220, 88)));
        // An empty tolerance has no colour either, unlike "0", which is white.
        QVERIFY(!resistor::toleranceColour(""));
        QCOMPARE(resistor::unitLabel("0"), std::optional<QString>(QString::fromUtf8("Ω")));
        QCOMPARE(resistor::unitLabel("1"), std::optional<QString>(QString::fromUtf8("KΩ")));
        QCOMPARE(resistor::unitLabel("2"), std::optional<QString>(QString::fromUtf8("MΩ")));
        QCOMPARE(resistor::prefixRows().at(2), QString::fromUtf8("M \u03A9 (/1000000)"));
    }
};

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestResistorModel)
#include "tst_resistormodel.moc"
