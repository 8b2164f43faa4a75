/*
 * Checks how numbers are turned into text under masks such as "-#.0##", how text is read back as
 * numbers, and how both work on line edits found by name. Most tests come in pairs: a data
 * function fills a table and the slot of the same name checks one row of it. The tests of digit
 * generation compare against a slow exact reference instead of a table. The rounding choice is
 * shared state: the kit asks a function installed before the first test, which returns a global
 * that tests assign before calling the kit and that is reset before each row.
 */
#include "kit/numbers.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "support/testmain.h"

namespace {

// Serves as an input, as the expected result of overflowing text, and as the direction in which
// std::nextafter steps upwards.
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN compares unequal to itself, so its rows check the text written for it and not a number.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The rounding choice the tests dictate, in place of the preferences window.
kit::Precision g_precision = kit::Precision::Thousandths;
// Installed as the kit's precision source. It returns the global's current value at each call, so
// assigning g_precision is enough to change the choice for the next kit call, with nothing to
// install again.
kit::Precision testPrecision() {
    return g_precision;
}

// Every digit of a positive finite value's binary expansion (at most 767), cut to
// `count` without trailing zeros: what the formatting rounds from, the slow way.
kit::DecimalDigits exactDigitsCut(double a, int count) {
    // The longest text is one digit, the point, 780 digits and an exponent such as "e-324": 787
    // characters, which fits without a check of r.ec.
    char buf[840];
    // With 780 digits after the point, more than the 766 that can follow the first one, nothing is
    // rounded away: the text is the exact expansion padded with zeros. A shorter precision would
    // round the last digit, and the cut below would no longer be a pure truncation.
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 780);
    const char* const end = r.ptr;
    // std::to_chars writes no terminating null, so the search is bounded by the end it returned.
    // The cast gives both iterators the same type, which std::find requires.
    const char* e = std::find(static_cast<const char*>(buf), end, 'e');
    kit::DecimalDigits d;
    // Appended, not joined with operator+: GCC 12 at -O3 warns (-Wrestrict) inside
    // that operator of two temporary strings, wrongly.
    d.digits.reserve(size_t(e - buf));
    // The digits are collected without the point: buf[0] is the single digit before it, buf[1] the
    // point, and the rest runs from buf + 2 up to the 'e'. So "2.5000...e+00" becomes "25000...".
    d.digits.push_back(buf[0]);
    d.digits.append(static_cast<const char*>(buf) + 2, size_t(e - (buf + 2)));
    // std::from_chars accepts a minus sign but not a plus, so a '+' is stepped over and a '-' is
    // kept: "e+23" is read from "23" and "e-05" from "-05", giving -5.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, d.exponent);
    // The digits are cut, not rounded: 2.675 is stored as 2.67499999..., so a count of 4 leaves
    // "2674". A negative count is raised to 0 first, because as a size_t it would become huge and
    // keep everything.
    d.digits.resize(std::min<size_t>(d.digits.size(), size_t(std::max(count, 0))));
    // When no digit is left, find_last_not_of returns npos, and npos + 1 wraps to 0, so the erase
    // is still valid. Dropping trailing zeros gives one form for each number: 2.5 is "25" for any
    // count from 2 up.
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    // A positive value starts with a nonzero digit, so the text is empty only when count is 0 or
    // less. The exponent then means nothing and is set to 0, so that comparing both fields with
    // the kit's result is well defined.
    if (d.digits.empty())
        d.exponent = 0;
    return d;
}

// "d0.d1d2...e<exponent>", so that a failure shows both sides.
QString shownDigits(const kit::DecimalDigits& d) {
    // The digits run together without a point and the exponent belongs to the first of them: 2.5
    // is shown as "25e0" and 0.125 as "125e-1".
    return QString::fromStdString(d.digits) + QStringLiteral("e%1").arg(d.exponent);
}

// Values whose texts are hard to get right: ties at a mask's last place in decimal
// but not in binary (9.995, 2.675), true ties (0.125, 2.5), the largest and the
// smallest doubles, the edge of the denormals, 1e23 (just below its decimal), and
// values whose expansion goes on with a run of 17 nines or zeros after 16 digits,
// where digits rounded short of the run carry into the kept ones.
const double kHardValues[] = {0.125,
                              2.5,
                              0.5,
                              1.5,
                              0.0005,
                              9.995,
                              2.675,
                              999.9995,
                              0.1,
                              0.3,
                              1.0 / 3,
                              -2.5,
                              1e-5,
                              0.9999999999999999,
                              9007199254740991.0,
                              123456789012345.67,
                              1e-300,
                              4.9e-324,
                              2.2250738585072014e-308,
                              2.225073858507201e-308,
                              1e23,
                              1e308,
                              1.7976931348623157e308,
                              8.510309498186985e-262,
                              2.281477334730478e-291,
                              7.895608971758472e-281,
                              1.1083932591989083e-257};

// Optional texts compared as text, so a failure shows what was written.
QString shown(const std::optional<QString>& text) {
    return text.value_or(QStringLiteral("(nothing)"));
}

}  // namespace

// These types travel through QTest's data tables as table columns, which need them known to Qt's
// meta-type system. The macro has to stand outside any namespace, hence its place after the
// unnamed one is closed.
Q_DECLARE_METATYPE(kit::Precision)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestNumbers : public QObject {
    Q_OBJECT
  private slots:
    // QTest runs this once before the first test, so each kit call in the tests below already gets
    // its precision from testPrecision.
    void initTestCase() { kit::setPrecisionSource(&testPrecision); }
    // QTest runs this before each test function and again before each data row, so a row that sets
    // another precision can't affect the next one.
    void init() { g_precision = kit::Precision::Thousandths; }
    // Runs once after the last test and takes the function out again, so the kit doesn't keep a
    // pointer into this test's code.
    void cleanupTestCase() { kit::setPrecisionSource(nullptr); }

    // QTest calls a slot whose name ends in _data to build the table, then runs the slot without
    // that ending once per row. A mismatch in the two names would leave the test without its
    // table, and QFETCH would then find nothing to fetch.
    void format_data();
    void format();
    void formatHugeIntegerPart();
    void formatHardValues_data();
    void formatHardValues();
    void strHardValues_data();
    void strHardValues();
    void leadingDigitsOfHardValues_data();
    void leadingDigitsOfHardValues();
    void leadingDigitsOfManyValues();

    void val_data();
    void val();

    void str_data();
    void str();
    void strReadsBack_data();
    void strReadsBack();
    void strSingle_data();
    void strSingle();

    void rounded_data();
    void rounded();
    void roundedScientificMasks();
    void roundedNumeric_data();
    void roundedNumeric();
    void roundedThousandths_data();
    void roundedThousandths();
    void writeRounded();
    void writeByName();
    void fieldValue();
};

// Each row holds a mask, a value and the exact text expected. In a mask a '0' is a place that is
// written in any case, while a '#' place is left out when it would be a leading or trailing zero:
// 0.5 is ".5" under "-#.0##" and "0.50" under "0.00". A value that rounds to zero loses its minus
// sign, as -0.0004 does at three places.
void TestNumbers::format_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    // Ties are decided by the true binary value, rounded half away from zero at the
    // mask's last place: 4.6875, 0.0625, 0.125, 0.25, 2.5, 1.0005e10 are exact ties
    // and round up; 2.675 is stored as 2.67499999... and 1.0005 as 1.000499999...,
    // so they round down; 0.0005 and 0.005 are stored a hair above the tie and round up.
    struct Row {
        // Plain literals keep the table short. They are converted to QString where the rows are
        // added, since the column type and the type streamed into it have to match.
        const char* mask;
        double value;
        const char* expected;
    };
    // To work out a row, scale the stored value to the mask's last place and round half away from
    // zero: 4.6875 is 4687.5 thousandths, so "4.688", and 468.75 hundredths, so "4.69". In a
    // scientific mask the last place is counted in the mantissa: 12345 is 1.2345e4, so two places
    // give "1.23e+4".
    const Row rows[] = {
        // The three decimal rounding masks, with the worked examples.
        {"-#.0##", 24, "24.0"},
        {"-#.0##", 4.6875, "4.688"},
        {"-#.0##", 0.5, ".5"},
        {"-#.0##", 0, ".0"},
        {"-#.0##", -0.0, ".0"},
        {"-#.0##", -0.0004, ".0"},
        {"-#.0##", -0.0005, "-.001"},
        {"-#.0##", 0.0625, ".063"},
        {"-#.0##", 1.0005, "1.0"},
        {"-#.0##", -2.5, "-2.5"},
        {"-#.0##", 999.9996, "1000.0"},
        {"-#.0##", 1e-20, ".0"},
        {"-#.0##", 1e20, "100000000000000000000.0"},
        {"-#.0##", -1e20, "-100000000000000000000.0"},
        {"-#.0##", kInf, "INF"},
        {"-#.0##", -kInf, "-INF"},
        {"-#.0##", kNan, "NAN(000)"},
        {"-#.0#", 4.6875, "4.69"},
        {"-#.0#", 0.125, ".13"},
        {"-#.0#", 0.005, ".01"},
        {"-#.0#", 1.005, "1.0"},
        {"-#.0#", -0.004, ".0"},
        {"-#.0#", 2, "2.0"},
        {"-#.0", 4.6875, "4.7"},
        {"-#.0", 0.25, ".3"},
        {"-#.0", -0.25, "-.3"},
        {"-#.0", -0.04, ".0"},
        {"-#.0", 7, "7.0"},
        // A '0' before the point writes a digit even for a zero integer part.
        {"-0.0", 0, "0.0"},
        {"-0.0", 0.5, "0.5"},
        {"-0.0", -0.05, "-0.1"},
        {"-0.0", -0.04, "0.0"},
        {"-0.0", 12.25, "12.3"},
        {"-0.0##", 0, "0.0"},
        {"-0.0##", 0.1234, "0.123"},
        {"-0.0##", -0.0006, "-0.001"},
        {"0.00", 0.5, "0.50"},
        {"0.00", 0, "0.00"},
        {"0.00", -0.004, "0.00"},
        {"0.00", -0.005, "-0.01"},
        {"0.00", 1234.5, "1234.50"},
        {"0.0", 9.95, "9.9"},
        {"0.0", 0, "0.0"},
        {"00.0", 5, "05.0"},
        // Only '#' after the point: trailing zeros go, the point stays.
        {"#.##", 2, "2."},
        {"#.##", 0, "."},
        {"#.##", 2.675, "2.67"},
        {"#.##", 0.125, ".13"},
        {"#.##", 1.999, "2."},
        {"#.##", -1.5, "-1.5"},  // no '-' in the mask: the minus is still shown
        {"#.##", -0.001, "."},
        {"#.#", 0.05, ".1"},
        {"#.#", 0, "."},
        {"#.#", 3, "3."},
        {"-#.#", -3.04, "-3."},
        {"-#.#", -0.04, "."},
        {"#.0", 0.04, ".0"},
        {"#.0", 3.25, "3.3"},
        {"#.0", -3.25, "-3.3"},
        {"####.###", 3.14159, "3.142"},
        {"####.###", 12345.6789, "12345.679"},  // the integer part is never cut
        {"####.###", 0.0005, ".001"},
        {"####.###", 0, "."},
        {"#.####", 1.23456, "1.2346"},
        {"#.####", 0.00005, ".0001"},
        // A '0' after the point writes every place up to it.
        {"-#.0###", 4.6875, "4.6875"},
        {"-#.0###", 1.00005, "1.0001"},
        {"-#.0###", 3, "3.0"},
        {"#.###0", 1.5, "1.5000"},
        {"#.###0", 0, ".0000"},
        {"#.###0", 2.00005, "2.0000"},
        {"-#.##0", 1.5, "1.500"},
        {"-#.##0", 0, ".000"},
        {"-#.##0", -1, "-1.000"},
        // No point: whole numbers. A zero that '#' alone would leave blank shows "0".
        {"#", 2.5, "3"},
        {"#", 1.5, "2"},
        {"#", 0.5, "1"},
        {"#", 0.4, "0"},
        {"#", 0, "0"},
        {"#", -2.5, "-3"},
        {"#", -0.4, "0"},
        {"#", 1e20, "100000000000000000000"},
        {"-#", -7.5, "-8"},
        {"-#", 0, "0"},
        {"###", 999.5, "1000"},
        {"####", 123456, "123456"},
        {"####", 1234.5, "1235"},
        {"0", 0, "0"},
        {"0", 7.5, "8"},
        {"0", -0.4, "0"},
        {"0", kInf, "INF"},
        // Scientific: one digit before the point, the fewest exponent digits; "e+"
        // always signs the exponent, "e" only when negative.
        {"#.##e+", 1500, "1.5e+3"},
        {"#.##e+", 12345, "1.23e+4"},
        {"#.##e+", 1.235, "1.24e+0"},
        {"#.##e+", 1, "1.e+0"},
        {"#.##e+", 9.996, "1.e+1"},  // the mantissa's carry moves to the next power
        {"#.##e+", 0, ".e+0"},       // zero has no significant digit for '#'
        {"#.##e+", 1e-20, "1.e-20"},
        {"#.##e+", 1.5e300, "1.5e+300"},
        {"#.##e+", -0.00025, "-2.5e-4"},
        {"#.##e+", kNan, "NAN(000)"},
        {"-#.0##e", 1500, "1.5e3"},
        {"-#.0##e", -1500, "-1.5e3"},
        {"-#.0##e", 2.5e-7, "2.5e-7"},
        {"-#.0##e", 4.6875e10, "4.688e10"},
        {"-#.0##e", 1e20, "1.0e20"},
        {"-#.0##e", 0, ".0e0"},
        {"-#.0##e", -kInf, "-INF"},
        {"#.0##e+", 0.001, "1.0e-3"},
        {"#.0##e+", 123456, "1.235e+5"},
        {"#.0##e+", -7, "-7.0e+0"},
        {"-#.##e+", 1e-20, "1.e-20"},
        {"-#.##e+", -9.996, "-1.e+1"},
        {"-#.##e", 250, "2.5e2"},
        {"-#.##e", 0.000123, "1.23e-4"},
        {"##.#e+", 12345, "1.2e+4"},
        {"##.#e+", 0.96, "9.6e-1"},
        {"##.#e+", 0.999, "1.e+0"},
        {"-#.0##e+", 0, ".0e+0"},
        {"-#.0##e+", 4.6875, "4.688e+0"},
        {"-#.0##e+", -4.6875e-5, "-4.688e-5"},
        {"#.0e+", 9.96, "1.0e+1"},
        {"#.0e+", 95, "9.5e+1"},
        {"#.##e", 1234, "1.23e3"},
        {"#.##e", 0.0125, "1.25e-2"},
        {"#.###e+", 1.0005e10, "1.001e+10"},
        {"#.###e+", 6.02214076e23, "6.022e+23"},
        {"0.0e+", 0, "0.0e+0"},
        // Fixed point from 1e15 up to 2^53, where a value still has a fraction: the
        // integer digits and the fraction's are both the true value's (exact ties).
        {"0.0", 1234567890123456.75, "1234567890123456.8"},
        {"#", 4503599627370495.5, "4503599627370496"},
        {"-#.0#", -2251799813685247.75, "-2251799813685247.75"},
    };
    // The row name prints 17 significant digits, enough to tell any two doubles apart, so a
    // failure names the exact value, and neighbouring values under one mask get different names.
    // The streamed order must follow the order of the addColumn calls.
    for (const Row& r : rows)
        QTest::addRow("%s of %.17g", r.mask, r.value)
            << QString::fromLatin1(r.mask) << r.value << QString::fromLatin1(r.expected);
}

void TestNumbers::format() {
    // QFETCH looks a column up by the variable's name and type, so the names here have to stay
    // equal to those in the data function.
    QFETCH(QString, mask);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(kit::format(value, mask), expected);
}

// 1.5e300 has 301 digits before the point: "15" and 299 zeros. The expected text is built from
// that instead of being spelled out, and is used for both signs.
void TestNumbers::formatHugeIntegerPart() {
    // Every digit of the integer part is written, as the digits that read back as
    // the value (not the binary expansion's tail).
    const QString digits = QStringLiteral("15") + QString(299, QLatin1Char('0'));
    // The mask's '0' after the point still writes its place behind a long integer part, here ".0".
    QCOMPARE(kit::format(1.5e300, QStringLiteral("-#.0##")), digits + QStringLiteral(".0"));
    QCOMPARE(kit::format(-1.5e300, QStringLiteral("#")), QLatin1Char('-') + digits);
    // 1e23 is stored slightly below its decimal, so its binary expansion starts with a run of
    // nines. The text expected is the short decimal that reads back as the same double, a 1
    // followed by 23 zeros.
    QCOMPARE(kit::format(1e23, QStringLiteral("0.00")),
             QStringLiteral("100000000000000000000000.00"));
    // Closes the loop through val, which has to take in all 301 integer digits and the ".0" to
    // arrive at the value again.
    QCOMPARE(kit::val(kit::format(1.5e300, QStringLiteral("-#.0##"))), 1.5e300);
}

// The texts of the hard values under masks that round at every kind of place: the
// exact binary value decides each tie, whatever the digits are worked out from.
void TestNumbers::formatHardValues_data() {
    // The columns are the same as in format_data, so the check is the same too. The difference
    // lies in the rows, which take each hard value through several masks in turn.
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    struct Row {
        // The value comes first here so that the rows of one value line up. The columns keep the
        // order mask, value, expected, so the loop below streams the members in that order and not
        // in the order of the struct.
        double value;
        const char* mask;
        const char* expected;
    };
    // The mask with 20 '#' places shows the stored value itself: 0.3 comes out as
    // ".2999999999999999889", 19 places, because the twentieth rounds to a zero and '#' drops it.
    // That explains the short masks: 9.995 is stored as 9.99499999..., so it gives "9.99" at two
    // places but "9.995" at three. The mask with 16 zeros and an exponent asks for 17 significant
    // digits. Very large and very small values are listed under fewer masks.
    const Row rows[] = {
        {0.125, "-#.0##", ".125"},
        {0.125, "0.00", "0.13"},
        {0.125, "#", "0"},
        {0.125, "0.000e+", "1.250e-1"},
        {0.125, "#.##e", "1.25e-1"},
        {0.125, "#.####################", ".125"},
        {0.125, "0.0000000000000000e+", "1.2500000000000000e-1"},
        {2.5, "-#.0##", "2.5"},
        {2.5, "0.00", "2.50"},
        {2.5, "#", "3"},
        {2.5, "0.000e+", "2.500e+0"},
        {2.5, "#.##e", "2.5e0"},
        {2.5, "#.####################", "2.5"},
        {2.5, "0.0000000000000000e+", "2.5000000000000000e+0"},
        {0.5, "-#.0##", ".5"},
        {0.5, "0.00", "0.50"},
        {0.5, "#", "1"},
        {0.5, "0.000e+", "5.000e-1"},
        {0.5, "#.##e", "5.e-1"},
        {0.5, "#.####################", ".5"},
        {0.5, "0.0000000000000000e+", "5.0000000000000000e-1"},
        {1.5, "-#.0##", "1.5"},
        {1.5, "0.00", "1.50"},
        {1.5, "#", "2"},
        {1.5, "0.000e+", "1.500e+0"},
        {1.5, "#.##e", "1.5e0"},
        {1.5, "#.####################", "1.5"},
        {1.5, "0.0000000000000000e+", "1.5000000000000000e+0"},
        {0.0005, "-#.0##", ".001"},
        {0.0005, "0.00", "0.00"},
        {0.0005, "#", "0"},
        {0.0005, "0.000e+", "5.000e-4"},
        {0.0005, "#.##e", "5.e-4"},
        {0.0005, "#.####################", ".00050000000000000001"},
        {0.0005, "0.0000000000000000e+", "5.0000000000000001e-4"},
        {9.995, "-#.0##", "9.995"},
        {9.995, "0.00", "9.99"},
        {9.995, "#", "10"},
        {9.995, "0.000e+", "9.995e+0"},
        {9.995, "#.##e", "9.99e0"},
        {9.995, "#.####################", "9.9949999999999992184"},
        {9.995, "0.0000000000000000e+", "9.9949999999999992e+0"},
        {2.675, "-#.0##", "2.675"},
        {2.675, "0.00", "2.67"},
        {2.675, "#", "3"},
        {2.675, "0.000e+", "2.675e+0"},
        {2.675, "#.##e", "2.67e0"},
        {2.675, "#.####################", "2.67499999999999982236"},
        {2.675, "0.0000000000000000e+", "2.6749999999999998e+0"},
        {999.9995, "-#.0##", "1000.0"},
        {999.9995, "0.00", "1000.00"},
        {999.9995, "#", "1000"},
        {999.9995, "0.000e+", "1.000e+3"},
        {999.9995, "#.##e", "1.e3"},
        {999.9995, "#.####################", "999.99950000000001182343"},
        {999.9995, "0.0000000000000000e+", "9.9999950000000001e+2"},
        {0.1, "-#.0##", ".1"},
        {0.1, "0.00", "0.10"},
        {0.1, "#", "0"},
        {0.1, "0.000e+", "1.000e-1"},
        {0.1, "#.##e", "1.e-1"},
        {0.1, "#.####################", ".10000000000000000555"},
        {0.1, "0.0000000000000000e+", "1.0000000000000001e-1"},
        {0.3, "-#.0##", ".3"},
        {0.3, "0.00", "0.30"},
        {0.3, "#", "0"},
        {0.3, "0.000e+", "3.000e-1"},
        {0.3, "#.##e", "3.e-1"},
        {0.3, "#.####################", ".2999999999999999889"},
        {0.3, "0.0000000000000000e+", "2.9999999999999999e-1"},
        {1.0 / 3, "-#.0##", ".333"},
        {1.0 / 3, "0.00", "0.33"},
        {1.0 / 3, "#", "0"},
        {1.0 / 3, "0.000e+", "3.333e-1"},
        {1.0 / 3, "#.##e", "3.33e-1"},
        {1.0 / 3, "#.####################", ".33333333333333331483"},
        {1.0 / 3, "0.0000000000000000e+", "3.3333333333333331e-1"},
        {-2.5, "-#.0##", "-2.5"},
        {-2.5, "0.00", "-2.50"},
        {-2.5, "#", "-3"},
        {-2.5, "0.000e+", "-2.500e+0"},
        {-2.5, "#.##e", "-2.5e0"},
        {-2.5, "#.####################", "-2.5"},
        {-2.5, "0.0000000000000000e+", "-2.5000000000000000e+0"},
        {1e-5, "-#.0##", ".0"},
        {1e-5, "0.00", "0.00"},
        {1e-5, "#", "0"},
        {1e-5, "0.000e+", "1.000e-5"},
        {1e-5, "#.##e", "1.e-5"},
        {1e-5, "#.####################", ".00001"},
        {1e-5, "0.0000000000000000e+", "1.0000000000000001e-5"},
        {0.9999999999999999, "-#.0##", "1.0"},
        {0.9999999999999999, "0.00", "1.00"},
        {0.9999999999999999, "#", "1"},
        {0.9999999999999999, "0.000e+", "1.000e+0"},
        {0.9999999999999999, "#.##e", "1.e0"},
        {0.9999999999999999, "#.####################", ".99999999999999988898"},
        {0.9999999999999999, "0.0000000000000000e+", "9.9999999999999989e-1"},
        {9007199254740991.0, "-#.0##", "9007199254740991.0"},
        {9007199254740991.0, "0.00", "9007199254740991.00"},
        {9007199254740991.0, "#", "9007199254740991"},
        {9007199254740991.0, "0.000e+", "9.007e+15"},
        {9007199254740991.0, "#.##e", "9.01e15"},
        {9007199254740991.0, "#.####################", "9007199254740991."},
        {9007199254740991.0, "0.0000000000000000e+", "9.0071992547409910e+15"},
        {123456789012345.67, "-#.0##", "123456789012345.672"},
        {123456789012345.67, "0.00", "123456789012345.67"},
        {123456789012345.67, "#", "123456789012346"},
        {123456789012345.67, "0.000e+", "1.235e+14"},
        {123456789012345.67, "#.##e", "1.23e14"},
        {123456789012345.67, "#.####################", "123456789012345.671875"},
        {123456789012345.67, "0.0000000000000000e+", "1.2345678901234567e+14"},
        {1e-300, "-#.0##", ".0"},
        {1e-300, "0.000e+", "1.000e-300"},
        {1e-300, "#.##e", "1.e-300"},
        {1e-300, "0.0000000000000000e+", "1.0000000000000000e-300"},
        {4.9e-324, "-#.0##", ".0"},
        {4.9e-324, "0.000e+", "4.941e-324"},
        {4.9e-324, "#.##e", "4.94e-324"},
        {4.9e-324, "0.0000000000000000e+", "4.9406564584124654e-324"},
        {2.2250738585072014e-308, "-#.0##", ".0"},
        {2.2250738585072014e-308, "0.000e+", "2.225e-308"},
        {2.2250738585072014e-308, "#.##e", "2.23e-308"},
        {2.2250738585072014e-308, "0.0000000000000000e+", "2.2250738585072014e-308"},
        {2.225073858507201e-308, "-#.0##", ".0"},
        {2.225073858507201e-308, "0.000e+", "2.225e-308"},
        {2.225073858507201e-308, "#.##e", "2.23e-308"},
        {2.225073858507201e-308, "0.0000000000000000e+", "2.2250738585072009e-308"},
        {1e23, "0.000e+", "1.000e+23"},
        {1e23, "#.##e", "1.e23"},
        {1e23, "0.0000000000000000e+", "9.9999999999999992e+22"},
        {1e308, "0.000e+", "1.000e+308"},
        {1e308, "#.##e", "1.e308"},
        {1e308, "0.0000000000000000e+", "1.0000000000000000e+308"},
        {1.7976931348623157e308, "0.000e+", "1.798e+308"},
        {1.7976931348623157e308, "#.##e", "1.8e308"},
        {1.7976931348623157e308, "0.0000000000000000e+", "1.7976931348623157e+308"},
        {8.510309498186985e-262, "-#.0##", ".0"},
        {8.510309498186985e-262, "0.000e+", "8.510e-262"},
        {8.510309498186985e-262, "#.##e", "8.51e-262"},
        {8.510309498186985e-262, "0.0000000000000000e+", "8.5103094981869850e-262"},
        {2.281477334730478e-291, "-#.0##", ".0"},
        {2.281477334730478e-291, "0.000e+", "2.281e-291"},
        {2.281477334730478e-291, "#.##e", "2.28e-291"},
        {2.281477334730478e-291, "0.0000000000000000e+", "2.2814773347304780e-291"},
        {7.895608971758472e-281, "-#.0##", ".0"},
        {7.895608971758472e-281, "0.000e+", "7.896e-281"},
        {7.895608971758472e-281, "#.##e", "7.9e-281"},
        {7.895608971758472e-281, "0.0000000000000000e+", "7.8956089717584715e-281"},
        {1.1083932591989083e-257, "-#.0##", ".0"},
        {1.1083932591989083e-257, "0.000e+", "1.108e-257"},
        {1.1083932591989083e-257, "#.##e", "1.11e-257"},
        {1.1083932591989083e-257, "0.0000000000000000e+", "1.1083932591989083e-257"},
    };
    // The members are streamed by column order, mask first, although the struct holds the value
    // first. Swapping them would put a number into a text column.
    for (const Row& r : rows)
        QTest::addRow("%s of %.17g", r.mask, r.value)
            << QString::fromLatin1(r.mask) << r.value << QString::fromLatin1(r.expected);
}

// Each row goes through one call, so the kit must come to the right digits from the value and the
// mask alone, with no precision choice involved.
void TestNumbers::formatHardValues() {
    QFETCH(QString, mask);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(kit::format(value, mask), expected);
}

// Each value has two expected texts: one from the double, with up to 15 significant digits, and
// one after narrowing to float, where up to 7 are kept unless the value is a whole number short
// enough to be written out.
void TestNumbers::strHardValues_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("single");
    struct Row {
        double value;
        const char* plain;
        const char* single;
    };
    // 9007199254740991 has 16 digits, one more than str keeps, so it turns scientific.
    // 0.9999999999999999 rounds up to "1" at 15 digits. In the last column the text follows the
    // float nearest to the value: 123456789012345.67 becomes 123456788103168, which is whole and
    // written in full, while 1e-300 lies below the smallest float and gives "0".
    const Row rows[] = {
        {0.125, "0.125", "0.125"},
        {2.5, "2.5", "2.5"},
        {0.5, "0.5", "0.5"},
        {1.5, "1.5", "1.5"},
        {0.0005, "0.0005", "0.0005"},
        {9.995, "9.995", "9.995"},
        {2.675, "2.675", "2.675"},
        {999.9995, "999.9995", "999.9995"},
        {0.1, "0.1", "0.1"},
        {0.3, "0.3", "0.3"},
        {1.0 / 3, "0.333333333333333", "0.3333333"},
        {-2.5, "-2.5", "-2.5"},
        {1e-5, "1e-5", "1e-5"},
        {0.9999999999999999, "1", "1"},
        {9007199254740991.0, "9.00719925474099e+15", "9.007199e+15"},
        {123456789012345.67, "123456789012346", "123456788103168"},
        {1e-300, "1e-300", "0"},
        {4.9e-324, "4.94065645841247e-324", "0"},
        {2.2250738585072014e-308, "2.2250738585072e-308", "0"},
        {2.225073858507201e-308, "2.2250738585072e-308", "0"},
        {1e23, "1e+23", "1e+23"},
        {1e308, "1e+308", "INF"},
        {1.7976931348623157e308, "1.79769313486232e+308", "INF"},
        {8.510309498186985e-262, "8.51030949818698e-262", "0"},
        {2.281477334730478e-291, "2.28147733473048e-291", "0"},
        {7.895608971758472e-281, "7.89560897175847e-281", "0"},
        {1.1083932591989083e-257, "1.10839325919891e-257", "0"},
    };
    for (const Row& r : rows)
        QTest::addRow("%.17g", r.value)
            << r.value << QString::fromLatin1(r.plain) << QString::fromLatin1(r.single);
}

void TestNumbers::strHardValues() {
    QFETCH(double, value);
    QFETCH(QString, plain);
    QFETCH(QString, single);
    // Compared as text, so the form counts as well as the number: "1e-5" has no padding zero in
    // its exponent, and "1e+23" keeps its plus.
    QCOMPARE(kit::str(value), plain);
    // The narrowing happens here, before the call, so strSingle sees a value that has already been
    // rounded to float or has left its range.
    QCOMPARE(kit::strSingle(static_cast<float>(value)), single);
}

// The reference works for positive values, so the sign is taken off the value that is tested. The
// row name keeps it, so that the rows for 2.5 and -2.5 don't share a name.
void TestNumbers::leadingDigitsOfHardValues_data() {
    QTest::addColumn<double>("value");
    for (double v : kHardValues)
        QTest::addRow("%.17g", v) << std::fabs(v);
}

// Every count, up to past the longest expansion, gives the exact digits cut there.
void TestNumbers::leadingDigitsOfHardValues() {
    QFETCH(double, value);
    // The range starts at 0, where both sides must give no digits and an exponent of 0, and ends
    // at 800, past the 767 digits that the longest expansion has. Beyond its last nonzero digit a
    // value has to give the same digits for each larger count.
    for (int count = 0; count <= 800; ++count) {
        // A result is the leading digits as text plus the exponent of the first one. For 2.675 and
        // a count of 3 that is "267" and 0.
        const kit::DecimalDigits d = kit::leadingDigits(value, count);
        const kit::DecimalDigits ref = exactDigitsCut(value, count);
        // Both parts are compared, since a carry that is handled wrongly can show in the exponent
        // alone. QFAIL leaves the function, so the first count that differs is the one reported.
        if (d.digits != ref.digits || d.exponent != ref.exponent)
            QFAIL(qPrintable(QStringLiteral("%1 digits: %2, exactly %3")
                                 .arg(count)
                                 .arg(shownDigits(d), shownDigits(ref))));
    }
}

// Random bit patterns (every magnitude, denormals too), short decimals and the
// doubles next to them, and halves at some decimal place, each at the counts the
// texts ask for and around the 17 digits that tell doubles apart.
void TestNumbers::leadingDigitsOfManyValues() {
    // The generator starts from a fixed seed, so repeated runs draw the same values and a failure
    // can be reproduced.
    std::mt19937_64 rng(20261218);
    // The counts lie close together around 15 to 20, where doubles stop being told apart by their
    // digits, and reach 400 to go deep into long expansions.
    const int counts[] = {1, 2, 3, 4, 5, 8, 15, 16, 17, 18, 19, 20, 25, 30, 40, 100, 400};
    for (int i = 0; i < 12000; ++i) {
        double v = 0;
        // The three kinds of value take turns, 4000 draws each, before the unusable ones are
        // skipped below.
        switch (i % 3) {
            case 0: {
                // The shift clears the top bit, which is the sign of a double. What remains can
                // still be an infinity or a NaN, when the exponent bits are all ones; the filter
                // below skips those.
                const std::uint64_t bits = rng() >> 1;  // positive
                // Copying the bytes reads the bit pattern as a double without breaking the
                // aliasing rules, which a pointer cast would do.
                std::memcpy(&v, &bits, sizeof v);
                break;
            }
            case 1: {
                // Builds a text such as "12345e-20" from an integer up to 99999 and an exponent
                // from -330 to 309. The range goes past both ends of double on purpose-built
                // extremes, so strtod can return zero or infinity here. The text has no decimal
                // point, so the locale's choice of one plays no part.
                const QByteArray text = QByteArray::number(qulonglong(rng() % 100000)) + 'e' +
                                        QByteArray::number(int(rng() % 640) - 330);
                v = std::strtod(text.constData(), nullptr);
                // Moves between two doubles down and two up, one neighbour at a time, with step
                // counting towards 0 from either side. These neighbours have long expansions close
                // to a short decimal. An infinity stepped down becomes the largest finite double,
                // so it then passes the filter.
                for (int step = int(rng() % 5) - 2; step != 0; step += step > 0 ? -1 : 1)
                    v = std::nextafter(v, step > 0 ? kInf : 0.0);
                break;
            }
            default:
                // Gives a whole number or a half, up to 1000000, divided by a power of ten from 1
                // to 10000000. An example is 5 / 2 / 100, which is 0.025 and so close to a tie at
                // the second place.
                v = double(rng() % 2000001) / 2.0 / std::pow(10.0, double(rng() % 8));
        }
        // exactDigitsCut needs a positive finite value: the text of an infinity or a NaN has no
        // exponent for it to find, and zero has no first nonzero digit. Skipped draws are not
        // replaced.
        if (!std::isfinite(v) || v <= 0)
            continue;
        // Each value is tried at all the listed counts, and the reference is worked out anew for
        // each, so no result depends on the count before it.
        for (int count : counts) {
            const kit::DecimalDigits d = kit::leadingDigits(v, count);
            const kit::DecimalDigits ref = exactDigitsCut(v, count);
            // The message gives the value with 17 digits, enough to rebuild the same double when
            // looking into a failure.
            if (d.digits != ref.digits || d.exponent != ref.exponent)
                QFAIL(qPrintable(QStringLiteral("%1 at %2 digits: %3, exactly %4")
                                     .arg(v, 0, 'g', 17)
                                     .arg(count)
                                     .arg(shownDigits(d), shownDigits(ref))));
        }
    }
}

// val reads the longest number at the start of the text and ignores what follows. Leading blanks
// and tabs are skipped, then come one sign, digits with at most one point, and an exponent that
// counts only if it has digits. Where no number starts, the result is 0, not an error.
void TestNumbers::val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Both an empty text and a real "0" give 0, so a caller can't tell them apart from the result.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("signed exponent form") << "-.5e3" << -500.0;
    // The 'e' is dropped again when no digit follows it, with or without a sign, so the 1 before
    // it still counts.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
    QTest::newRow("leading blank") << " 7" << 7.0;
    QTest::newRow("leading tab") << "\t7" << 7.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    // Reading stops at the 'x', which leaves the leading 0. There is no hexadecimal form.
    QTest::newRow("hex") << "0x10" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("INFINITY") << "INFINITY" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    // The texts written for non-finite values are not read back: "INF" and "NAN(000)" both give 0.
    // Code that rounds by writing and reading back has to handle such values separately.
    QTest::newRow("NAN(000) reads 0") << "NAN(000)" << 0.0;
    // A value too large for a double becomes an infinity with the sign of the text, and one too
    // small becomes 0. The exponent "99999999999999999999" doesn't fit a 64-bit integer either, so
    // it has to be limited while it is read.
    QTest::newRow("huge exponent") << "1e400" << kInf;
    QTest::newRow("huge negative") << "-1e400" << -kInf;
    QTest::newRow("enormous exponent digits") << "2e99999999999999999999" << kInf;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    // With a mantissa of zero the size of the exponent doesn't matter: the result is 0 and not an
    // infinity.
    QTest::newRow("zero with big exponent") << "0e99999" << 0.0;
    QTest::newRow("subnormal") << "1e-310" << 1e-310;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    // Blanks are skipped before the sign but not after it, so no digit follows the '-' and nothing
    // is read.
    QTest::newRow("sign then blank") << "- 3" << 0.0;
    QTest::newRow("two signs") << "+-3" << 0.0;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("comma is not a point") << "1,5" << 1.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("fraction exponent stops") << "1e5.5" << 100000.0;
    QTest::newRow("capital E and tail") << "  -2.5E-2xyz" << -0.025;
    QTest::newRow("leading zeros") << "00012" << 12.0;
    QTest::newRow("digit group blank stops") << "1 000" << 1.0;
    // These characters are digits to Unicode, an Arabic-Indic three and a full-width seven, but
    // val reads only '0' to '9'. A test by Unicode category would accept them.
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0663") << 0.0;
    QTest::newRow("full-width digit") << QStringLiteral("\uFF17") << 0.0;
    // 500 digits are far more than a double can hold. The text must still end at the double
    // nearest to a third, without the extra digits overflowing anything.
    QTest::newRow("long fraction")
        << QStringLiteral("0.") + QString(500, QLatin1Char('3')) << 1.0 / 3.0;
    QTest::newRow("INF text reads 0") << "INF" << 0.0;
}

void TestNumbers::val() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double got = kit::val(text);
    // QCOMPARE allows doubles a small relative difference. The tolerance shrinks with the smaller
    // value, so the rows that expect 0 need exactly 0.
    QCOMPARE(got, expected);
    // Negative zero equals zero in the comparison above, so the sign is checked on its own. Texts
    // such as "-" must give plain 0; the test for got == 0 lets real negative results like -500
    // pass.
    QCOMPARE(std::signbit(got) && got == 0, false);
}

// str writes at most 15 significant digits without trailing zeros. It uses the plain form for
// values from 1e-4 up to below 1e15 and the scientific form outside that range. Unlike the masks
// with '#', it writes the 0 before the point.
void TestNumbers::str_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("integer") << 24.0 << "24";
    QTest::newRow("negative integer") << -7.0 << "-7";
    QTest::newRow("15-digit integer") << 123456789012345.0 << "123456789012345";
    QTest::newRow("1e15") << 1e15 << "1e+15";
    QTest::newRow("1.5e16") << 1.5e16 << "1.5e+16";
    // The choice of form follows the rounded value: at 15 digits 999999999999999.9 becomes
    // 1000000000000000, which reaches 1e15 and is therefore written in scientific form.
    QTest::newRow("rounds up to 1e15") << 999999999999999.9 << "1e+15";
    QTest::newRow("1e-4 stays plain") << 0.0001 << "0.0001";
    QTest::newRow("below 1e-4") << 0.00001 << "1e-5";
    QTest::newRow("2.5e-7") << 2.5e-7 << "2.5e-7";
    // The sum is stored as 0.30000000000000004. The difference from 0.3 lies in the 17th digit,
    // which 15 digits leave out.
    QTest::newRow("binary noise dropped") << 0.1 + 0.2 << "0.3";
    QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("two thirds") << 2.0 / 3.0 << "0.666666666666667";
    QTest::newRow("fraction") << -4.6875 << "-4.6875";
    QTest::newRow("mixed") << 123456.7 << "123456.7";
    QTest::newRow("1e300") << 1e300 << "1e+300";
    // The literal names the smallest positive double, whose exact value begins
    // 4.94065645841246...; the text shows 15 digits of that and not the shorter "5e-324".
    QTest::newRow("smallest subnormal") << 5e-324 << "4.94065645841247e-324";
    QTest::newRow("inf") << kInf << "INF";
    QTest::newRow("-inf") << -kInf << "-INF";
    QTest::newRow("nan") << kNan << "NAN(000)";
}

void TestNumbers::str() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(kit::str(value), expected);
}

// The values have at most 15 significant digits, as many as str keeps, so writing loses nothing. A
// value like 1.0 / 3 doesn't belong here: its text is cut to 15 digits and reads back as a
// different double.
void TestNumbers::strReadsBack_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("pi to 15") << 3.14159265358979;
    QTest::newRow("tiny") << 1.25e-12;
    QTest::newRow("huge") << -6.02214076e23;
    QTest::newRow("largest integer written plainly") << 999999999999999.0;
    QTest::newRow("g") << 9.80665;
}

// Ties the two directions together: what str writes, in plain or scientific form and with either
// sign, must be something that val reads in full.
void TestNumbers::strReadsBack() {
    QFETCH(double, value);
    QCOMPARE(kit::val(kit::str(value)), value);
}

// Seven significant digits hide the float's own error: 0.1f is about 0.100000001490116 as a double
// and must still be written as "0.1".
void TestNumbers::strSingle_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("tenth") << 0.1f << "0.1";
    QTest::newRow("third") << 1.0f / 3.0f << "0.3333333";
    QTest::newRow("pi") << 3.14159265f << "3.141593";
    QTest::newRow("mixed") << 123456.7f << "123456.7";
    // A whole number is not cut to seven digits, as that would change it: 16777216 is written in
    // full and not as 1.677722e+7. The row for 1e20 shows that large ones do turn scientific.
    QTest::newRow("integer") << 16777216.0f << "16777216";
    QTest::newRow("integer beyond 7 digits") << 123456792.0f << "123456792";
    QTest::newRow("negative") << -2.5f << "-2.5";
    QTest::newRow("small") << 1e-5f << "1e-5";
    QTest::newRow("huge") << 1e20f << "1e+20";
    QTest::newRow("inf") << std::numeric_limits<float>::infinity() << "INF";
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << "NAN(000)";
}

// Fetched as float, the type of the column, so the value reaches strSingle without passing through
// a double.
void TestNumbers::strSingle() {
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(kit::strSingle(value), expected);
}

// The precision is part of each row, because the same value, 4.6875, must give another text for
// each choice. Thousandths, Hundredths and Tenths go through a mask, None gives the text of str,
// and Unset gives no text.
void TestNumbers::rounded_data() {
    QTest::addColumn<kit::Precision>("precision");
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<QString>>("expected");

    using P = kit::Precision;
    // An empty optional is the expected result when no choice is set. It is a named variable
    // because the streamed type must be the column's type, which is also why the other rows spell
    // the optional out.
    const std::optional<QString> nothing;
    QTest::newRow("thousandths") << P::Thousandths << 4.6875 << std::optional<QString>("4.688");
    QTest::newRow("hundredths") << P::Hundredths << 4.6875 << std::optional<QString>("4.69");
    QTest::newRow("tenths") << P::Tenths << 4.6875 << std::optional<QString>("4.7");
    QTest::newRow("none") << P::None << 4.6875 << std::optional<QString>("4.6875");
    QTest::newRow("unset") << P::Unset << 4.6875 << nothing;
    QTest::newRow("thousandths integer")
        << P::Thousandths << 24.0 << std::optional<QString>("24.0");
    QTest::newRow("none integer") << P::None << 24.0 << std::optional<QString>("24");
    QTest::newRow("tenths negative") << P::Tenths << -0.25 << std::optional<QString>("-.3");
    // Under a mask a value this small rounds to zero and is written ".0", while None in the next
    // row leaves it unrounded as "1e-20".
    QTest::newRow("thousandths tiny") << P::Thousandths << 1e-20 << std::optional<QString>(".0");
    QTest::newRow("none tiny") << P::None << 1e-20 << std::optional<QString>("1e-20");
    QTest::newRow("hundredths inf") << P::Hundredths << -kInf << std::optional<QString>("-INF");
    QTest::newRow("none nan") << P::None << kNan << std::optional<QString>("NAN(000)");
    // Unset wins over the text for non-finite values: there is no result at all, not "INF".
    QTest::newRow("unset inf") << P::Unset << kInf << nothing;
}

void TestNumbers::rounded() {
    QFETCH(kit::Precision, precision);
    QFETCH(double, value);
    QFETCH(std::optional<QString>, expected);
    // Must come before the kit calls, which ask for the precision while they run.
    g_precision = precision;
    // Confirms that the kit really asks the installed function. If it didn't, the text below could
    // be wrong for a reason that has nothing to do with rounding.
    QCOMPARE(kit::precision(), precision);
    QCOMPARE(shown(kit::rounded(value)), shown(expected));
}

void TestNumbers::roundedScientificMasks() {
    // The masks are given in the order thousandths, hundredths, tenths. Swapping two of them would
    // give a text with the wrong number of places and no error.
    const kit::RoundingMasks masks{"-#.0##e", "-#.0#e", "-#.0e"};
    g_precision = kit::Precision::Thousandths;
    // -46875 is -4.6875e4, so the mantissa is rounded at its third place, an exact tie that goes
    // away from zero to -4.688.
    QCOMPARE(shown(kit::rounded(-46875.0, masks)), shown(std::optional<QString>("-4.688e4")));
    g_precision = kit::Precision::Hundredths;
    QCOMPARE(shown(kit::rounded(-46875.0, masks)), shown(std::optional<QString>("-4.69e4")));
    g_precision = kit::Precision::Tenths;
    QCOMPARE(shown(kit::rounded(0.00046875, masks)), shown(std::optional<QString>("4.7e-4")));
    g_precision = kit::Precision::None;
    // None doesn't use the masks, so the text is the plain one even though the masks are
    // scientific: 0.00046875 is above 1e-4 and stays out of exponent form.
    QCOMPARE(shown(kit::rounded(0.00046875, masks)), shown(std::optional<QString>("0.00046875")));
    g_precision = kit::Precision::Unset;
    QCOMPARE(shown(kit::rounded(0.00046875, masks)), shown(std::optional<QString>()));
}

// The numeric variant rounds to a number and writes it the way str does, so the text has no mask
// features: 24 is "24" and not "24.0", and -0.25 in tenths is "-0.3" and not "-.3".
void TestNumbers::roundedNumeric_data() {
    QTest::addColumn<kit::Precision>("precision");
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<QString>>("expected");

    using P = kit::Precision;
    const std::optional<QString> nothing;
    QTest::newRow("thousandths") << P::Thousandths << 4.6875 << std::optional<QString>("4.688");
    QTest::newRow("hundredths") << P::Hundredths << 4.6875 << std::optional<QString>("4.69");
    QTest::newRow("tenths") << P::Tenths << 4.6875 << std::optional<QString>("4.7");
    QTest::newRow("none") << P::None << 4.6875 << std::optional<QString>("4.6875");
    QTest::newRow("unset") << P::Unset << 4.6875 << nothing;
    QTest::newRow("integer stays plain") << P::Thousandths << 24.0 << std::optional<QString>("24");
    QTest::newRow("negative") << P::Tenths << -0.25 << std::optional<QString>("-0.3");
    // Rounding -0.0004 gives a zero that must not carry the minus sign into the text.
    QTest::newRow("rounds to zero") << P::Thousandths << -0.0004 << std::optional<QString>("0");
    // Unlike the mask, the numeric variant scales in binary: 2.675 * 100 is exactly
    // 267.5, which rounds up, while the "-#.0#" mask gives 2.67.
    QTest::newRow("scaled tie") << P::Hundredths << 2.675 << std::optional<QString>("2.68");
    // The value is written and read back first: 2.0004999999999997 is written as
    // 2.0005, whose thousandth rounds up (the unrounded value would give 2).
    QTest::newRow("read back first")
        << P::Thousandths << 2.0004999999999997 << std::optional<QString>("2.001");
    QTest::newRow("tiny") << P::Thousandths << 1e-20 << std::optional<QString>("0");
    // Scaling by 1000 would turn 1e306 into 1e309, beyond the largest double of about 1.8e308, and
    // dividing back would leave an infinity. The value has to come through unchanged.
    QTest::newRow("huge does not overflow")
        << P::Thousandths << 1e306 << std::optional<QString>("1e+306");
    // Reading "INF" back gives 0, so non-finite values must not take the way through text that
    // finite ones do.
    QTest::newRow("inf kept") << P::Thousandths << kInf << std::optional<QString>("INF");
    QTest::newRow("-inf kept") << P::Tenths << -kInf << std::optional<QString>("-INF");
    QTest::newRow("nan kept") << P::Hundredths << kNan << std::optional<QString>("NAN(000)");
    QTest::newRow("unset nan") << P::Unset << kNan << nothing;
}

void TestNumbers::roundedNumeric() {
    QFETCH(kit::Precision, precision);
    QFETCH(double, value);
    QFETCH(std::optional<QString>, expected);
    // Assigned for each row, since init has just set it back to thousandths.
    g_precision = precision;
    QCOMPARE(shown(kit::roundedNumeric(value)), shown(expected));
}

// The precision is a column so that its lack of influence can be seen: 2/3 gives "0.667" for all
// five choices. Unlike roundedNumeric, there is a text even for Unset, which is why the expected
// column is a plain QString.
void TestNumbers::roundedThousandths_data() {
    QTest::addColumn<kit::Precision>("precision");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    using P = kit::Precision;
    // The preferences never enter: every choice, none selected included, gives
    // thousandths.
    for (const auto& [tag, p] :
         {std::pair{"thousandths", P::Thousandths}, std::pair{"hundredths", P::Hundredths},
          std::pair{"tenths", P::Tenths}, std::pair{"none", P::None}, std::pair{"unset", P::Unset}})
        QTest::addRow("two thirds/%s", tag) << p << 2.0 / 3.0 << QStringLiteral("0.667");
    // At thousandths the remainder vanishes, and the text shows a whole number without a point, as
    // str writes it.
    QTest::newRow("integer stays plain") << P::Tenths << 3.0000000001 << QStringLiteral("3");
    QTest::newRow("negative") << P::None << -1.23456 << QStringLiteral("-1.235");
    // 0.0004 is 0.4 thousandths, which rounds down to zero; the tie would be at 0.0005.
    QTest::newRow("below half a thousandth") << P::Tenths << 0.0004 << QStringLiteral("0");
    QTest::newRow("read back first") << P::Tenths << 2.0004999999999997 << QStringLiteral("2.001");
    QTest::newRow("huge") << P::Tenths << 1e306 << QStringLiteral("1e+306");
    // Non-finite values stay what they are, never the 0 of reading "INF" back.
    QTest::newRow("inf") << P::Tenths << kInf << QStringLiteral("INF");
    QTest::newRow("-inf") << P::None << -kInf << QStringLiteral("-INF");
    QTest::newRow("nan") << P::Unset << kNan << QStringLiteral("NAN(000)");
}

void TestNumbers::roundedThousandths() {
    QFETCH(kit::Precision, precision);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // Set to show that it is ignored: the expected text is the one for thousandths whatever stands
    // here.
    g_precision = precision;
    QCOMPARE(kit::roundedThousandths(value), expected);
}

void TestNumbers::writeRounded() {
    QWidget window;
    window.setObjectName(QStringLiteral("testwindow"));
    // The window is the parent and deletes the field at the end of the test. The starting text is
    // one that no writer produces, so a field that was left alone can be recognised.
    auto* field = new QLineEdit(QStringLiteral("untouched"), &window);
    field->setObjectName(QStringLiteral("Field1"));

    g_precision = kit::Precision::Unset;
    // Three ways of writing, by pointer with a mask, by pointer as a number, and by name, share
    // one check: with Unset none of them may touch the text. A writer that cleared the field would
    // fail here.
    kit::writeRounded(field, 4.6875);
    kit::writeRoundedNumeric(field, 4.6875);
    kit::writeRounded(&window, QStringLiteral("Field1"), 4.6875);
    QCOMPARE(field->text(), QStringLiteral("untouched"));

    g_precision = kit::Precision::Hundredths;
    kit::writeRounded(field, 4.6875);
    QCOMPARE(field->text(), QStringLiteral("4.69"));
    // 0.125 is 12.5 hundredths, a tie that rounds up to 13. The numeric text keeps the 0 before
    // the point, which tells it from the mask's ".13".
    kit::writeRoundedNumeric(field, 0.125);
    QCOMPARE(field->text(), QStringLiteral("0.13"));
    // Hundredths picks the second of the three masks, "0.00", so 0.5 becomes "0.50". The default
    // masks would give ".5", so the text shows that the passed ones are used.
    kit::writeRounded(&window, QStringLiteral("Field1"), 0.5, {"0.0##", "0.00", "0.0"});
    QCOMPARE(field->text(), QStringLiteral("0.50"));

    // The choice is read at the moment of writing.
    g_precision = kit::Precision::None;
    // The field and the value are the same as in the previous call; just the global has changed,
    // and the text follows it.
    kit::writeRounded(&window, QStringLiteral("Field1"), 0.5);
    QCOMPARE(field->text(), QStringLiteral("0.5"));

    // A missing field is reported, not a crash; a null field writes nothing.
    QTest::ignoreMessage(QtWarningMsg, "kit: no field Field9 in testwindow");
    // The warning has to be announced before the call that causes it. An announced message that
    // never comes fails the test, so this checks the wording as well as the return without a
    // crash.
    kit::writeRounded(&window, QStringLiteral("Field9"), 1.0);
    kit::writeRounded(static_cast<QLineEdit*>(nullptr), 1.0);
    kit::writeRoundedNumeric(nullptr, 1.0);
}

void TestNumbers::writeByName() {
    QWidget window;
    window.setObjectName(QStringLiteral("testwindow"));
    // The field sits inside another widget, not directly in the window, so the lookup by name has
    // to search nested children too. The window owns the inner widget and, through it, the field.
    auto* field = new QLineEdit(QStringLiteral("old"), new QWidget(&window));
    field->setObjectName(QStringLiteral("Field3"));
    const QString name = QStringLiteral("Field3");

    // With no choice selected, the plain writers leave the plain text, the others
    // nothing.
    g_precision = kit::Precision::Unset;
    // Without a choice there is no rounded text, and unlike the two writers below this one has no
    // plain text to fall back on.
    kit::writeRoundedNumeric(&window, name, 1.0 / 3.0);
    QCOMPARE(field->text(), QStringLiteral("old"));
    // The plain text of str is written first and is then replaced if there is a rounded one. With
    // Unset the second step has nothing to write, so the 15-digit text remains.
    kit::writePlainThenNumeric(&window, name, 1.0 / 3.0);
    QCOMPARE(field->text(), QStringLiteral("0.333333333333333"));
    // Both plain writers leave the same text for Unset. Without this reset the next check would
    // pass on what the previous call had left behind.
    field->setText(QStringLiteral("old"));
    kit::writePlainThenRounded(&window, name, 1.0 / 3.0);
    QCOMPARE(field->text(), QStringLiteral("0.333333333333333"));
    // Writes thousandths although the choice is still Unset, so this writer doesn't depend on the
    // preferences.
    kit::writeThousandths(&window, name, 1.0 / 3.0);
    QCOMPARE(field->text(), QStringLiteral("0.333"));

    // Otherwise the rounding rule's text replaces the plain one.
    g_precision = kit::Precision::Tenths;
    // The two writers differ in their second step: the first uses the mask and leaves ".3", the
    // other rounds as a number and leaves "0.3".
    kit::writePlainThenRounded(&window, name, 1.0 / 3.0);
    QCOMPARE(field->text(), QStringLiteral(".3"));
    kit::writePlainThenNumeric(&window, name, 1.0 / 3.0);
    QCOMPARE(field->text(), QStringLiteral("0.3"));
    kit::writeRoundedNumeric(&window, name, 2.0 / 3.0);
    QCOMPARE(field->text(), QStringLiteral("0.7"));
    // A non-finite value must end as its own text after both steps, not as the 0 that reading
    // "-INF" back would give.
    kit::writePlainThenNumeric(&window, name, -kInf);
    QCOMPARE(field->text(), QStringLiteral("-INF"));

    // A missing field is reported, not a crash.
    QTest::ignoreMessage(QtWarningMsg, "kit: no field Field8 in testwindow");
    kit::writeThousandths(&window, QStringLiteral("Field8"), 1.0);
}

void TestNumbers::fieldValue() {
    QWidget window;
    window.setObjectName(QStringLiteral("testwindow"));
    auto* inner = new QWidget(&window);
    // As in the test above, the field is a grandchild of the window, so a search through direct
    // children would not find it.
    auto* field = new QLineEdit(inner);
    field->setObjectName(QStringLiteral("Field2"));

    // The field's text is read by val's rules: letters after the number are ignored, an empty
    // field counts as 0, and a leading blank and an exponent are accepted, so " -1.5e2" is -150.
    field->setText(QStringLiteral("12abc"));
    QCOMPARE(kit::fieldValue(&window, QStringLiteral("Field2")), 12.0);
    field->setText(QString());
    QCOMPARE(kit::fieldValue(&window, QStringLiteral("Field2")), 0.0);
    field->setText(QStringLiteral(" -1.5e2"));
    QCOMPARE(kit::fieldValue(&window, QStringLiteral("Field2")), -150.0);

    QTest::ignoreMessage(QtWarningMsg, "kit: no field Nothing in testwindow");
    // A missing field gives 0, the same as an empty one; the warning is what tells them apart.
    QCOMPARE(kit::fieldValue(&window, QStringLiteral("Nothing")), 0.0);
    // A null window also gives 0. No warning is announced for this call.
    QCOMPARE(kit::fieldValue(nullptr, QStringLiteral("Field2")), 0.0);
}

// The include after this line brings in the code that moc generates for TestNumbers. The class
// with Q_OBJECT is defined in a source file and not in a header, so that code can be compiled only
// where the definition is visible.
KELVARA_TEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
