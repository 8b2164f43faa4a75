// The motion model: read-outs, zoom texts, data table rows and the graphs'
// geometry, headless.

#include <QTest>

#include <cmath>
#include <limits>

#include "kit/numbers.h"
#include "tools/motion/motionmodel.h"

using motion::Motion;

namespace {

// The fields are the initial position, initial velocity, acceleration and time span. The expected
// numbers follow from x(t) = 30t - 2t² and v(t) = 30 - 4t: the curve tops out at 112.5 m at 7.5 s,
// and is back at 100 m after 10 s.
Motion form() {
    return Motion{0, 30, -4, 10};
}

Motion withTime(double t) {
    Motion m = form();
    m.time = t;
    return m;
}

// Rounds with the model's own pixel(), so the grid is compared as whole columns and not as inexact
// doubles.
QList<int> columns(const QList<double>& xs) {
    QList<int> out;
    for (double x : xs)
        out << motion::pixel(x);
    return out;
}

}  // namespace

class TestMotionModel : public QObject {
    Q_OBJECT
  private slots:
    // With a width of 300 and a span of 10 s, a column is worth 1/30 s. The signs are -1, 0 or 1
    // and belong to the value itself, so a velocity of exactly 0 gives 0, a case of its own beside
    // positive and negative.
    void readout_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("velocity");
        QTest::addColumn<int>("positionSign");
        QTest::addColumn<int>("velocitySign");
        QTest::newRow("middle") << 150 << "Time = 5.00 s"
                                << "∆D = 100.00 m"
                                << "V = 10.00 m/s" << 1 << 1;
        QTest::newRow("top of the curve") << 225 << "Time = 7.50 s"
                                          << "∆D = 112.50 m"
                                          << "V = .00 m/s" << 1 << 0;
        QTest::newRow("left edge") << 0 << "Time = .00 s"
                                   << "∆D = .00 m"
                                   << "V = 30.00 m/s" << 0 << 1;
        // The last column is not yet the end of the span: 299 / 30 = 9.97 s, where v = 30 - 39.87
        // = -9.87.
        QTest::newRow("last column") << 299 << "Time = 9.97 s"
                                     << "∆D = 100.33 m"
                                     << "V = -9.87 m/s" << 1 << -1;
    }
    void readout() {
        QFETCH(int, x);
        const motion::Readout r = motion::readout(form(), x, 300);
        QFETCH(QString, time);
        QCOMPARE(r.time, time);
        QFETCH(QString, position);
        QCOMPARE(r.position, position);
        QFETCH(QString, velocity);
        QCOMPARE(r.velocity, velocity);
        QFETCH(int, positionSign);
        QCOMPARE(r.positionSign, positionSign);
        QFETCH(int, velocitySign);
        QCOMPARE(r.velocitySign, velocitySign);
        // The acceleration is constant, so its text and sign are the same for every column.
        QCOMPARE(r.acceleration, QStringLiteral("A =  -4.00 m/s²"));
        QCOMPARE(r.accelerationSign, -1);
    }

    // A negative span scales like a positive one: half of -10 s is -5 s. A zero span puts every
    // column at time 0.
    void readoutOfNegativeAndZeroSpans() {
        QCOMPARE(motion::readout(withTime(-10), 150, 300).time, QStringLiteral("Time = -5.00 s"));
        QCOMPARE(motion::readout(withTime(0), 299, 300).time, QStringLiteral("Time = .00 s"));
        // A span beyond any number still gives texts, not a crash.
        const motion::Readout huge =
            motion::readout(withTime(std::numeric_limits<double>::infinity()), 10, 300);
        QCOMPARE(huge.time, QStringLiteral("Time = INF s"));
    }

    // The slider value divided by ten is the factor, and the text is made from that factor. 0.1
    // has no exact float, yet it must still print as 10%.
    void zoom_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("factor");
        QTest::addColumn<QString>("text");
        QTest::newRow("minimum") << 1 << 0.1f << " = 10%";
        QTest::newRow("form value") << 10 << 1.0f << " = 100%";
        QTest::newRow("maximum") << 100 << 10.0f << " = 1000%";
    }
    void zoom() {
        QFETCH(int, value);
        const float f = motion::zoomFactor(value);
        QFETCH(float, factor);
        QCOMPARE(f, factor);
        QFETCH(QString, text);
        QCOMPARE(motion::zoomText(f), text);
    }

    // Whatever does not read as a number above zero becomes 0.01, so dividing the span by the
    // increment can never divide by zero. A tiny positive number is not raised to 0.01; the "tiny
    // increment" row of the table test relies on that.
    void increment_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("w");
        QTest::newRow("form") << "0.25" << 0.25f;
        QTest::newRow("zero") << "0" << 0.01f;
        QTest::newRow("negative") << "-1" << 0.01f;
        QTest::newRow("empty") << "" << 0.01f;
        QTest::newRow("letters") << "abc" << 0.01f;
    }
    void increment() {
        QFETCH(QString, text);
        QFETCH(float, w);
        QCOMPARE(motion::increment(text), w);
    }

    // The rows start at 0 and go on until the span is reached or passed, so the count is the span
    // divided by the increment, rounded up, plus one. A checkedRow of -1 means there is no row to
    // compare.
    void table_data() {
        QTest::addColumn<double>("xo");
        QTest::addColumn<double>("time");
        QTest::addColumn<QString>("increment");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("checkedRow");
        QTest::addColumn<QStringList>("cells");
        const QStringList last{"10.00", "100.00", "-10.00", "-4.00"};
        QTest::newRow("form: first")
            << 0.0 << 10.0 << "0.25" << 41 << 0 << QStringList{".00", ".00", "30.00", "-4.00"};
        QTest::newRow("form: 7.5 s")
            << 0.0 << 10.0 << "0.25" << 41 << 30 << QStringList{"7.50", "112.50", ".00", "-4.00"};
        QTest::newRow("form: last") << 0.0 << 10.0 << "0.25" << 41 << 40 << last;
        // The increment is the float nearest 0.01, slightly below it. Row 1000 therefore falls
        // just short of 10 s, though it prints as 10.00, and row 1001 is added to pass the end.
        QTest::newRow("increment 0: second last") << 0.0 << 10.0 << "0" << 1002 << 1000 << last;
        QTest::newRow("increment abc: last") << 0.0 << 10.0 << "abc" << 1002 << 1001
                                             << QStringList{"10.01", "99.90", "-10.04", "-4.00"};
        // 10 / 3 rounds up to 4, giving the times 0, 3, 6, 9 and 12: the last row may lie beyond
        // the span.
        QTest::newRow("increment 3")
            << 0.0 << 10.0 << "3" << 5 << 4 << QStringList{"12.00", "72.00", "-18.00", "-4.00"};
        // 0.7 as a float is a little too small, so 7 / 0.7 comes out just above 10 and rounds up
        // to 11. The last row is then 7.7 s, not 7 s.
        QTest::newRow("time 7 by 0.7")
            << 0.0 << 7.0 << "0.7" << 12 << 11 << QStringList{"7.70", "112.42", "-.80", "-4.00"};
        QTest::newRow("time 0") << 5.0 << 0.0 << "0.25" << 1 << 0
                                << QStringList{".00", "5.00", "30.00", "-4.00"};
        // -5 / 0.25 = -20 leaves no rows, while -0.1 / 0.25 = -0.4 rounds up to 0 and still leaves
        // the one at time 0.
        QTest::newRow("time -5") << 0.0 << -5.0 << "0.25" << 0 << -1 << QStringList{};
        QTest::newRow("time -0.1")
            << 0.0 << -0.1 << "0.25" << 1 << 0 << QStringList{".00", ".00", "30.00", "-4.00"};
        // Floats of this size are 8 apart, so 123456789.123 becomes 123456792.
        QTest::newRow("position rounded to single precision")
            << 123456789.123 << 10.0 << "0.25" << 41 << 0
            << QStringList{".00", "123456792.00", "30.00", "-4.00"};
        // The cap: rows up to 10 000 increments.
        QTest::newRow("capped") << 0.0 << 1e6 << "1" << 10001 << 10000
                                << QStringList{"10000.00", "-199700000.00", "-39970.00", "-4.00"};
        // The time stays at .00 even in the last row because the increment really is 1e-30.
        // Without the cap the count would be about 1e31, far beyond an int.
        QTest::newRow("tiny increment") << 0.0 << 10.0 << "1e-30" << 10001 << 10000
                                        << QStringList{".00", ".00", "30.00", "-4.00"};
        // An infinite or undefined span gives no rows, where a merely huge one gives the capped
        // number.
        QTest::newRow("time beyond any number")
            << 0.0 << std::numeric_limits<double>::infinity() << "0.25" << 0 << -1 << QStringList{};
        QTest::newRow("time not a number") << 0.0 << std::numeric_limits<double>::quiet_NaN()
                                           << "0.25" << 0 << -1 << QStringList{};
    }
    void table() {
        QFETCH(double, xo);
        QFETCH(double, time);
        QFETCH(int, checkedRow);
        Motion m = form();
        m.xo = xo;
        m.time = time;
        QFETCH(QString, increment);
        QFETCH(int, count);
        QFETCH(QStringList, cells);
        const float w = motion::increment(increment);
        const QList<QStringList> rows = motion::rows(m, w);
        // The size is compared first: a failed QCOMPARE leaves the function, so at() below is not
        // reached with an index outside the list. rowCount() has to agree with rows(), since the
        // list asks for single cells by index.
        QCOMPARE(rows.size(), count);
        QCOMPARE(motion::rowCount(m, w), count);
        if (checkedRow >= 0) {
            QCOMPARE(rows.at(checkedRow), cells);
            // The list writes one cell at a time as it comes into view.
            for (int c = 0; c < 4; ++c)
                QCOMPARE(motion::cell(m, w, checkedRow, c), cells.at(c));
        }
    }

    // The table's fast cell writer agrees with the general mask writer.
    void cellsMatchTheMask() {
        // The mask writes a minus for negative numbers, two decimals and no zero before the point.
        const QString mask = QStringLiteral("-#.00");
        // Chosen for rounding and sign: 0.125 is an exact tie in binary, 1.005 and 2.675 are
        // stored slightly below theirs, ±0.005 and 0.0049 decide between .01 and .00, and the
        // largest ones strain the digits a double can hold.
        QList<double> values{0.0,      -0.0,      0.125,      -0.125,       0.375, 2.675,
                             1.005,    0.995,     -0.8,       30,           -4,    99.995,
                             1e15,     -1e15,     1e14 + 0.5, 5e-3,         -5e-3, 0.0049,
                             INFINITY, -INFINITY, NAN,        123456789.125};
        // The seed is fixed, so a failure comes back with the same value on the next run. It must
        // not be 0, because the shifts and XORs below would then yield 0 forever.
        quint64 seed = 88172645463325252ull;
        for (int i = 0; i < 20000; ++i) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            // The top 53 bits, as many as a double's precision holds, divided by 2^53 give a
            // number from 0 up to but not including 1.
            const double unit = double(seed >> 11) / double(1ull << 53);
            // Powers of ten from 1e-4 to 1e8. The conversion to int comes before the subtraction,
            // which would otherwise wrap around in unsigned arithmetic.
            const double scale = std::pow(10.0, int(seed % 13) - 4);
            const double v = (unit - 0.5) * scale;
            // Each number is tried as it is, rounded to single precision, and rounded to three
            // decimals; the last kind often ends in 5, where rounding to two decimals is most
            // delicate.
            values << v << double(float(v)) << std::round(v * 1000) / 1000;
        }
        for (double v : values)
            QCOMPARE(motion::cell(v), kit::format(v, mask));
    }

    void customRow() {
        // row() takes the time with its sign, so -2 s runs the motion backwards from the start.
        // Taking the absolute value is left to the caller.
        QCOMPARE(motion::row(form(), 2.0f), (QStringList{"2.00", "52.00", "22.00", "-4.00"}));
        QCOMPARE(motion::row(form(), -2.0f), (QStringList{"-2.00", "-68.00", "38.00", "-4.00"}));
    }

    // The columns 0 and 300 are not listed, as they are the picture's edges. The time between
    // lines grows with the span: 0.1 s at 1 s, 1 s at 10 s, 4 s at 25 s (4 · 12 px = 48) and 10 s
    // at 100 s.
    void gridColumns_data() {
        QTest::addColumn<double>("time");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("form") << 10.0 << QList<int>{30, 60, 90, 120, 150, 180, 210, 240, 270};
        QTest::newRow("1 s, tenths") << 1.0 << QList<int>{30, 60, 90, 120, 150, 180, 210, 240, 270};
        QTest::newRow("0.5 s") << 0.5 << QList<int>{60, 120, 180, 240};
        QTest::newRow("25 s, every 4") << 25.0 << QList<int>{48, 96, 144, 192, 240, 288};
        QTest::newRow("100 s, every 10")
            << 100.0 << QList<int>{30, 60, 90, 120, 150, 180, 210, 240, 270};
        QTest::newRow("zero") << 0.0 << QList<int>{};
        QTest::newRow("negative") << -4.0 << QList<int>{};
        // Lines closer than 2 px are left out, and a huge span asks for none.
        QTest::newRow("too dense") << 5000.0 << QList<int>{};
        QTest::newRow("beyond any number")
            << std::numeric_limits<double>::infinity() << QList<int>{};
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QList<int>{};
    }
    void gridColumns() {
        QFETCH(double, time);
        QFETCH(QList<int>, expected);
        QCOMPARE(columns(motion::gridColumns(time, 300)), expected);
    }

    // The result is the distance between time dots in whole pixels, with 0 for no dots. At 25 s a
    // second is 12 px wide and each gets a dot; at 25.5 s the dots are two seconds apart, about
    // 23.5 px, giving 24; at 100 s they are five seconds apart, 15 px.
    void dotStep_data() {
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("step");
        QTest::newRow("form") << 10.0 << 30;
        QTest::newRow("25 s") << 25.0 << 12;
        QTest::newRow("25.5 s") << 25.5 << 24;
        QTest::newRow("100 s") << 100.0 << 15;
        QTest::newRow("1 s: only at the edge") << 1.0 << 300;
        QTest::newRow("0.5 s: beyond the edge") << 0.5 << 0;
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("negative") << -3.0 << 0;
        QTest::newRow("tiny span") << 1e-30 << 0;
        QTest::newRow("beyond any number") << std::numeric_limits<double>::infinity() << 0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void dotStep() {
        QFETCH(double, time);
        QFETCH(int, step);
        QCOMPARE(motion::dotStep(time, 300), step);
    }

    void formGraphs() {
        const motion::Zooms z;
        const motion::Options o;
        // After the zooms come the tracer's column, the width and the height. The height of 250
        // puts the axis on row 125, from which the expected rows below are counted.
        const motion::Graph p =
            motion::graph(motion::Quantity::Position, form(), z, 0, 300, 250, o);
        // Nine vertical lines and eight on each side of the axis.
        QCOMPARE(p.grid.size(), 9 + 16);
        // Time dots at t = 1 … 10 s, green while rising (up to 7 s), red after;
        // the tenth, at column 300, lies just outside the picture.
        QCOMPARE(p.dots.size(), 10);
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(p.dots[k].topLeft.x(), 30.0 * (k + 1));
            // The velocity reaches 0 at 7.5 s, so the dot at 7 s is the last one on the way up.
            QCOMPARE(p.dots[k].rising, k + 1 <= 7);
        }
        // The first dot, at x(1) = 28 m, stands a pixel below the curve point.
        QCOMPARE(p.dots[0].topLeft.y(), 125.0 - 28 - 1);
        // The first column has no segment (its previous value is 0).
        QCOMPARE(p.curve.size(), 299);
        QCOMPARE(p.curve.first().p1().x(), 1.0);
        // Tracer at t = 0: the circle centred on (0, row of x0).
        QVERIFY(p.hasCircle);
        // The circle has a radius of 6, so its top left corner is the curve point less 6 in both
        // directions; at column 150 the velocity point (150, 115) gives (144, 109).
        QCOMPARE(p.circleTopLeft, QPointF(-6, 119));

        const motion::Graph v =
            motion::graph(motion::Quantity::Velocity, form(), z, 150, 300, 250, o);
        QVERIFY(v.dots.isEmpty());
        QCOMPARE(v.circleTopLeft, QPointF(144, 125 - 10 - 6));
        // The accumulated time ends a hair short of 10 s: -9.99… m/s, row 134.99….
        QCOMPARE(v.curve.last().p2(), QPointF(300, 134));

        const motion::Graph a =
            motion::graph(motion::Quantity::Acceleration, form(), z, 150, 300, 250, o);
        // A constant needs only one line across the whole width, not a segment per column.
        QCOMPARE(a.curve, (QList<QLineF>{QLineF(0, 145, 300, 145)}));
        QCOMPARE(a.tracerLines, (QList<QLineF>{QLineF(150, 0, 150, 250)}));
    }

    void options() {
        const motion::Graph g = motion::graph(motion::Quantity::Position, form(), {}, 10, 300, 250,
                                              motion::Options{false, false});
        QVERIFY(g.grid.isEmpty());
        QVERIFY(g.tracerLines.isEmpty());
        QVERIFY(!g.hasCircle);
        // The two options cover the grid and the tracer only; the time dots are drawn regardless.
        QCOMPARE(g.dots.size(), 10);
    }

    void zoomedGrid_data() {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<int>("horizontal");
        QTest::newRow("10 times") << 10.0f << 2;
        QTest::newRow("tenth") << 0.1f << 158;
    }
    void zoomedGrid() {
        QFETCH(float, zoom);
        motion::Zooms z;
        z.velocity = zoom;
        const motion::Graph g =
            motion::graph(motion::Quantity::Velocity, form(), z, 0, 300, 250, motion::Options{});
        QFETCH(int, horizontal);
        // Taking away the nine vertical lines of the 10 s span leaves the horizontal ones. They
        // stand for fixed values, so zooming in spreads them and fewer fit.
        QCOMPARE(g.grid.size() - 9, horizontal);
    }

    // A segment is left out when the value before it is 0, so a motion that is 0 throughout has no
    // position or velocity curve. The acceleration is drawn as a single line and still appears, on
    // the axis.
    void restingMotionHasNoCurve() {
        const Motion rest{0, 0, 0, 10};
        for (auto q : {motion::Quantity::Position, motion::Quantity::Velocity})
            QVERIFY(motion::graph(q, rest, {}, 0, 300, 250, {}).curve.isEmpty());
        QCOMPARE(motion::graph(motion::Quantity::Acceleration, rest, {}, 0, 300, 250, {}).curve,
                 (QList<QLineF>{QLineF(0, 125, 300, 125)}));
    }

    void nonFiniteDrawsNothing() {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Each motion spoils one field. Lines are allowed as long as both their ends are finite,
        // and an empty list passes as well.
        for (const Motion& m : {Motion{0, 30, inf, 10}, Motion{nan, 30, -4, 10},
                                Motion{0, 30, -4, inf}, Motion{0, 30, -4, nan}}) {
            for (auto q : {motion::Quantity::Position, motion::Quantity::Velocity,
                           motion::Quantity::Acceleration}) {
                const motion::Graph g = motion::graph(q, m, {}, 100, 300, 250, {});
                for (const QLineF& l : g.curve + g.grid + g.tracerLines) {
                    QVERIFY(std::isfinite(l.x1()) && std::isfinite(l.y1()));
                    QVERIFY(std::isfinite(l.x2()) && std::isfinite(l.y2()));
                }
            }
        }
        // Far outside the picture is clamped, not overflowed.
        const Motion huge{1e300, 0, 0, 10};
        const motion::Graph g =
            motion::graph(motion::Quantity::Position, huge, {}, 0, 300, 250, {});
        QVERIFY(!g.curve.isEmpty());
        // Rows grow downwards, so a huge positive position goes to the upper, negative limit.
        QCOMPARE(g.curve.first().y2(), -100000.0);
    }
};

// This main creates no application object, so the model under test must work without widgets or an
// event loop.
QTEST_APPLESS_MAIN(TestMotionModel)
#include "tst_motionmodel.moc"
