// The projectile simulator's arithmetic, headless: the ideal and drag results, the
// bounded drag flight-time search, both tables' rows, the plot grid, the pointer
// readout and the launch history ring.

#include <QTest>

#include <cmath>
#include <limits>

#include "kit/numbers.h"
#include "tools/projectile/projectilemodel.h"

using namespace projectile;

namespace {

// Argument order here is v, theta, h, L, m, k, g, which is not the order History stores them in
// (v, theta, g, h, L, m, k). The defaults describe level ground with m = 0, so any test that
// checks energy or momentum has to pass a mass itself.
Launch launch(double v, double theta, double h = 0, double L = 0, double m = 0, double k = 0.05,
              double g = 9.8) {
    Launch l;
    l.v = v;
    l.theta = theta;
    l.g = g;
    l.h = h;
    l.L = L;
    l.m = m;
    l.k = k;
    return l;
}

// Tests compare the formatted text, so a value passes when it rounds to the expected digits under
// the mask. The mask therefore sets the tolerance of each check.
QString f(double v, const char* mask) {
    return kit::format(v, QLatin1String(mask));
}

}  // namespace

// Qt Test runs a slot named X_data first and then calls X once for each row it added. Every slot
// builds its own Launch or History, so the tests share no state and can run in any order.
class TestProjectileModel : public QObject {
    Q_OBJECT
  private slots:
    // The rows can be checked by hand. For 20 at 45 both velocity components are 20 × 0.7071 =
    // 14.14, the time is 2 × 14.14 / 9.8 = 2.886, the distance is 14.14 × 2.886 = 40.82 and the
    // energy is ½ × 2 × 20² = 400.
    void idealResults_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("theta");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("m");
        // Vxi Vyi T Hmt X Hm Vf Fke
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("20 at 45") << 20.0 << 45.0 << 0.0 << 0.0 << 2.0
                                  << QStringList{"14.14", "14.14", "2.886", "1.44",
                                                 "40.82", "10.20", "20.00", "400.00"};
        // The extra 10 m shows up in the final speed: 30² + 2 × 9.8 × 10 = 1096, whose root is
        // 33.11, and half of 1096 is the energy 548. The top is 10 + 34.44 = 44.44, measured from
        // the ground and not from the launch point.
        QTest::newRow("30 at 60 from 10 m")
            << 30.0 << 60.0 << 10.0 << 0.0 << 1.0
            << QStringList{"15.00", "25.98", "5.663", "2.65", "84.94", "44.44", "33.11", "548.00"};
        // The path crosses 5 m twice, and the landing is the later crossing: 1.165 s lies after
        // the top at 1.02 s. The top is only 5.10 m, so a slightly higher L would never be
        // reached.
        QTest::newRow("landing above launch")
            << 20.0 << 30.0 << 0.0 << 5.0 << 1.0
            << QStringList{"17.32", "10.00", "1.165", "1.02", "20.17", "5.10", "17.38", "151.00"};
        QTest::newRow("straight up")
            << 20.0 << 90.0 << 0.0 << 0.0 << 0.0
            << QStringList{"0.00", "20.00", "4.082", "2.04", "0.00", "20.41", "20.00", "0.00"};
    }
    // The first two results are worked out here from v and theta, while the others come from the
    // model. The final speed is computed first because the energy function takes it as an
    // argument.
    void idealResults() {
        QFETCH(double, v);
        QFETCH(double, theta);
        QFETCH(double, h);
        QFETCH(double, L);
        QFETCH(double, m);
        QFETCH(QStringList, expected);
        const Launch in = launch(v, theta, h, L, m);
        const Ideal q = ideal(in);
        const double vf = idealFinalSpeed(in, q);
        const QStringList got{f(v * std::cos(theta * kDegLabel), "0.00"),
                              f(v * std::sin(theta * kDegLabel), "0.00"),
                              f(q.T, "0.000"),
                              f(q.Hmt, "0.00"),
                              f(q.R, "0.00"),
                              f(q.H, "0.00"),
                              f(vf, "0.00"),
                              f(idealFinalEnergy(in, vf), "0.00")};
        QCOMPARE(got, expected);
    }

    void idealFlightTimeToFiveDecimals() {
        QCOMPARE(f(ideal(launch(20, 45)).T, "0.00000"), QStringLiteral("2.88615"));
    }

    // The flight time 2.82 is passed in rather than searched for, so these results depend on the
    // drag formulas alone. The search that yields 2.82 is checked in searchOfTheDefaults.
    void dragResults() {
        const Launch in = launch(20, 45, 0, 0, 2, 0.05);
        const Ideal q = ideal(in);
        const double tHd = dragTopTime(in);
        const Drag d = drag(in, 2.82, q.vx, tHd);
        QCOMPARE(f(d.Xd, "0.00"), QStringLiteral("37.20"));
        QCOMPARE(f(d.Vfd, "0.00"), QStringLiteral("18.25"));
        QCOMPARE(f(d.Vfd, "0.0##"), QStringLiteral("18.247"));
        QCOMPARE(f(tHd, "0.0##"), QStringLiteral("1.393"));
        QCOMPARE(f(d.Fked, "0.00"), QStringLiteral("332.94"));
        QCOMPARE(f(d.Hd, "0.0##"), QStringLiteral("9.738"));
        // The comparison's differences.
        QCOMPARE(f(q.T - 2.82, "0.000"), QStringLiteral("0.066"));
        // The subtraction is done on unrounded values. Subtracting the displayed 40.82 and 37.20
        // would give 3.620 instead of 3.619.
        QCOMPARE(f(q.R - d.Xd, "0.000"), QStringLiteral("3.619"));
        // The mask starts with a minus, yet the expected text for this positive difference has
        // none. The # places are optional digits, so a difference that rounds to 0.050 prints as
        // 0.05.
        QCOMPARE(f(q.Hmt - tHd, "-0.0##"), QStringLiteral("0.05"));
        QCOMPARE(f(q.H - d.Hd, "0.0##"), QStringLiteral("0.466"));
        QCOMPARE(f(idealFinalSpeed(in, q) - d.Vfd, "0.0##"), QStringLiteral("1.753"));
    }

    // The last argument decides whether a carriage return ends the label. The degree sign is not
    // ASCII, hence fromUtf8 on both sides of the comparison.
    void labelsKeepTheirCarriageReturnAndMinus() {
        QCOMPARE(labelText("A: ", -15, "0.00", QString::fromUtf8(" º"), true),
                 QString::fromUtf8("A: -15.00 º\r"));
        QCOMPARE(labelText("Hm: ", 9.7381, "0.0##", " m", false), QStringLiteral("Hm: 9.738 m"));
    }

    // The upper edge of a speed band belongs to that band: 10 still gets the finest step and 10.5
    // the next one, ten times coarser. A step of 0 marks a speed that is not searched, which
    // covers 0, negative speeds and anything above 1e6.
    void searchSteps_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("step");
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("negative") << -5.0 << 0.0;
        QTest::newRow("10") << 10.0 << 0.00001;
        QTest::newRow("10.5") << 10.5 << 0.0001;
        QTest::newRow("100") << 100.0 << 0.0001;
        QTest::newRow("1000") << 1000.0 << 0.001;
        QTest::newRow("10000") << 10000.0 << 0.01;
        QTest::newRow("1e6") << 1e6 << 0.1;
        QTest::newRow("above 1e6") << 1000000.5 << 0.0;
    }
    // QCOMPARE on doubles allows a tiny relative error, but an expected 0 is matched only by 0, so
    // the rows without a step are checked exactly.
    void searchSteps() {
        QFETCH(double, v);
        QFETCH(double, step);
        QCOMPARE(searchStep(v), step);
    }

    // The rows at 10 and 10.5 lie on either side of a change of step, so the same angle is
    // searched on two different grids. The others vary the start height, aim downward or use a
    // high speed.
    void searchFindsTheFirstGridPointAtOrBelowLanding_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("theta");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("L");
        QTest::newRow("defaults") << 20.0 << 45.0 << 0.0 << 0.0;
        QTest::newRow("v 10") << 10.0 << 30.0 << 0.0 << 0.0;
        QTest::newRow("v 10.5") << 10.5 << 30.0 << 0.0 << 0.0;
        QTest::newRow("from 100 m") << 5.0 << 10.0 << 100.0 << 0.0;
        QTest::newRow("downward") << 50.0 << -20.0 << 40.0 << 0.0;
        QTest::newRow("fast") << 5000.0 << 60.0 << 0.0 << 0.0;
    }
    // The grid index is recovered from the result and then tested with its neighbour. For the
    // defaults 2.82 / 0.0001 gives n = 28200: the height at n must not be above the landing, and
    // the height at n - 1 must be.
    void searchFindsTheFirstGridPointAtOrBelowLanding() {
        QFETCH(double, v);
        QFETCH(double, theta);
        QFETCH(double, h);
        QFETCH(double, L);
        const Launch in = launch(v, theta, h, L);
        const double step = searchStep(v);
        const double x = dragFlightTime(in, ".05");
        QVERIFY(x > 0);
        const double n = std::round(x / step);
        QCOMPARE(x, n * step);
        // Written as a negated comparison so that an undefined height also counts as the end of
        // the flight, because a comparison with NaN is false.
        QVERIFY(!(dragHeightAboveLanding(in, n * step) > 0));
        // For n = 1 the point before is the launch itself, where the height above the landing may
        // already be 0 or less, so that case is exempt.
        QVERIFY(dragHeightAboveLanding(in, (n - 1) * step) > 0 || n == 1);
        // The literal stepping stops at the same grid point (its sum of steps drifts in
        // the last digits; the grid point n·step does not).
        const auto stepped = dragFlightTimeByStepping(in, ".05", 100000000);
        // A failed QVERIFY returns from the slot, so the dereference on the next line is not
        // reached with an empty result.
        QVERIFY(stepped.has_value());
        QVERIFY(std::abs(x - *stepped) < step / 2);
    }

    // No mask is applied here, so the time has to print as 2.82 by itself, without stray digits
    // from adding up steps.
    void searchOfTheDefaults() {
        QCOMPARE(kit::str(dragFlightTime(launch(20, 45), ".05")), QStringLiteral("2.82"));
    }

    // The coefficient arrives twice, as the number k and as its text, and the text decides the
    // shortcut: exactly "0" gives 0 at once. With "0.0" or an empty text the search runs, and the
    // undefined height at its first point stops it after one step of 0.0001.
    void searchByTheCoefficientsText() {
        const Launch zero = launch(20, 45, 0, 0, 0, 0);
        QCOMPARE(dragFlightTime(zero, "0"), 0.0);
        // Any other text reading 0 makes the first height undefined: one step.
        QCOMPARE(dragFlightTime(zero, "0.0"), 0.0001);
        QCOMPARE(dragFlightTime(zero, ""), 0.0001);
    }

    // Both speeds have a search step of 0, and the flight time is then 0 as well.
    void searchOutsideTheSpeedRanges() {
        QCOMPARE(dragFlightTime(launch(0, 45), ".05"), 0.0);
        QCOMPARE(dragFlightTime(launch(2e6, 45), ".05"), 0.0);
    }

    // After 0.0001 s the first shot has risen only about 0.0014 m, far below the landing at 5 m,
    // and the second, fired level from landing height, has already dropped. Both stop at the first
    // grid point, although the first would later pass 5 m.
    void landingAboveTheFirstRiseEndsAfterOneStep() {
        QCOMPARE(dragFlightTime(launch(20, 45, 0, 5), ".05"), 0.0001);
        QCOMPARE(dragFlightTime(launch(20, 0), ".05"), 0.0001);
    }

    // Flights that never come down: the search ends at once with 0.
    void boundedSearch_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("theta");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("k");
        QTest::newRow("g 0") << 20.0 << 45.0 << 0.0 << 0.05;
        QTest::newRow("g -9.8") << 20.0 << 45.0 << -9.8 << 0.05;
        QTest::newRow("k -0.05") << 20.0 << 45.0 << 9.8 << -0.05;
        QTest::newRow("v 1e6") << 1e6 << 45.0 << 9.8 << 0.05;
        QTest::newRow("tiny k") << 5.0 << 45.0 << 9.8 << 1e-300;
    }
    // The text "k" is not "0", so the zero shortcut is not taken and the numeric k of the row is
    // what counts. The two range checks would also fail for NaN.
    void boundedSearch() {
        QFETCH(double, v);
        QFETCH(double, theta);
        QFETCH(double, g);
        QFETCH(double, k);
        const double x = dragFlightTime(launch(v, theta, 0, 0, 0, k, g), "k");
        QVERIFY(x >= 0);
        QVERIFY(x <= kSearchHorizon);
        // Only the rows without downward gravity must give exactly 0; the others are merely held
        // between 0 and the horizon.
        if (g <= 0)
            QCOMPARE(x, 0.0);
    }

    void largeSpeedLands() {
        // v = 1e6 lands after many steps of 0.1 s: found without marching.
        const double x = dragFlightTime(launch(1e6, 45), ".05");
        QVERIFY(x > 0);
        QVERIFY(!(dragHeightAboveLanding(launch(1e6, 45), x) > 0));
        // 0.1 is the search step at this speed, so x - 0.1 is the grid point before the result.
        // Being still in the air there proves that x is the first point at or below the landing.
        QVERIFY(dragHeightAboveLanding(launch(1e6, 45), x - 0.1) > 0);
    }

    // Row i of n lies at T × i / n, so row 1 of 4 is at 0.722 s. The columns are time, angle,
    // speed, vertical velocity, distance, height, energy and momentum. Rows 1 and 3 mirror each
    // other about the top: same height and speed, opposite angle and vertical velocity.
    void idealTableRows() {
        const Launch in = launch(20, 45, 0, 0, 2);
        const double T = 2.886150059763481;
        QCOMPARE(idealRow(in, rowTime(T, 1, 4), false),
                 (QStringList{"0.722", "26.565", "15.811", "7.071", "10.204", "7.653", "250.00",
                              "31.62"}));
        QCOMPARE(idealRow(in, rowTime(T, 3, 4), false),
                 (QStringList{"2.165", "-26.565", "15.811", "-7.071", "30.612", "7.653", "250.00",
                              "31.62"}));
        const QStringList landing = idealRow(in, rowTime(T, 4, 4), false);
        QCOMPARE(landing[0], QStringLiteral("2.886"));
        QCOMPARE(landing[2], QStringLiteral("20.0"));
        // The strip at t = 0: the launch state, energies with the strip's mask.
        QCOMPARE(idealRow(in, 0, true),
                 (QStringList{"0.0", "45.0", "20.0", "14.142", "0.0", "0.0", "400.00", "40.00"}));
        // Mass 0.
        QCOMPARE(idealRow(launch(20, 45), 1, false).mid(6), (QStringList{"0.00", "0.00"}));
    }

    // The last row has a height of -0.001 because the search returns the first grid point at or
    // below the landing, not the exact crossing. The flag changes the masks: at 1 s the strip
    // shows energy as 196.126, while table rows show one decimal, such as 332.9.
    void dragTableRows() {
        const Launch in = launch(20, 45, 0, 0, 2, 0.05);
        QCOMPARE(dragRow(in, rowTime(2.82, 100, 100), false),
                 (QStringList{"2.82", "-47.691", "18.247", "-13.494", "37.197", "-0.001", "332.9",
                              "36.5"}));
        QCOMPARE(dragRow(in, rowTime(2.82, 1, 100), false),
                 (QStringList{"0.028", "44.434", "19.778", "13.846", "0.399", "0.395", "391.1",
                              "39.6"}));
        QCOMPARE(dragRow(in, 1, true), (QStringList{"1.0", "16.141", "14.004", "3.893", "13.794",
                                                    "8.975", "196.126", "28.009"}));
        QCOMPARE(dragRow(in, 0, true),
                 (QStringList{"0.0", "45.0", "20.0", "14.142", "0.0", "0.0", "400.0", "40.0"}));
    }

    // With k = 0 the drag formulas have no finite value, so the seven columns after the time must
    // show NAN or INF as text. The failing cell is printed through QVERIFY2.
    void dragRowWithoutDragIsNotANumber() {
        const QStringList row = dragRow(launch(20, 45, 0, 0, 2, 0), 1, false);
        QCOMPARE(row[0], QStringLiteral("1.0"));
        for (int c = 1; c < 8; ++c)
            QVERIFY2(row[c].contains(QLatin1String("NAN")) || row[c].contains(QLatin1String("INF")),
                     qPrintable(row[c]));
    }

    // A fractional count rounds up, so 2.5 gives 3 rows, and the cap of 1000 applies after that,
    // so 1000.5 does not give 1001. Negative counts and NaN give no rows; converting NaN straight
    // to int would be undefined in C++.
    void rowCounts_data() {
        QTest::addColumn<double>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("empty") << 0.0 << 0;
        QTest::newRow("-5") << -5.0 << 0;
        QTest::newRow("2.5") << 2.5 << 3;
        QTest::newRow("999") << 999.0 << 999;
        QTest::newRow("1000") << 1000.0 << 1000;
        QTest::newRow("1000.5") << 1000.5 << 1000;
        QTest::newRow("1e9") << 1e9 << 1000;
        QTest::newRow("NAN") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void rowCounts() {
        QFETCH(double, count);
        QFETCH(int, rows);
        QCOMPARE(rowsFor(count), rows);
    }

    // The cell count is the extent divided by the grid size: 250 / 100 = 2.5. A band starts at its
    // own size, so 100 gives one cell of 100 m while 99.995 still uses 10 m. Above the largest
    // size the cells simply grow in number. At 0.01 and below, and for NaN or infinity, no grid is
    // returned.
    void grid_data() {
        QTest::addColumn<double>("extent");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<double>("cells");
        QTest::addColumn<QString>("label");
        QTest::newRow("250") << 250.0 << false << 2.5 << "Gridsize = 100 m";
        QTest::newRow("150000") << 150000.0 << false << 1.5 << "Gridsize = 100,000 m";
        QTest::newRow("2500") << 2500.0 << false << 2.5 << "Gridsize = 1000 m";
        QTest::newRow("7") << 7.0 << false << 7.0 << "Gridsize = 1 m";
        QTest::newRow("0.5") << 0.5 << false << 5.0 << "Gridsize = .1 m";
        QTest::newRow("0.05") << 0.05 << false << 5.0 << "Gridsize = .01 m";
        // Extents that once fell between the bands.
        QTest::newRow("99.995") << 99.995 << false << 9.9995 << "Gridsize = 10 m";
        QTest::newRow("9.9995") << 9.9995 << false << 9.9995 << "Gridsize = 1 m";
        QTest::newRow("100") << 100.0 << false << 1.0 << "Gridsize = 100 m";
        QTest::newRow("499.995") << 499.995 << false << 4.99995 << "Gridsize = 100 m";
        QTest::newRow("1e6") << 1e6 << false << 10.0 << "Gridsize = 100,000 m";
        QTest::newRow("1e300") << 1e300 << false << 1e295 << "Gridsize = 100,000 m";
        QTest::newRow("0.01") << 0.01 << true << 0.0 << "";
        QTest::newRow("0.005") << 0.005 << true << 0.0 << "";
        QTest::newRow("negative") << -3.0 << true << 0.0 << "";
        QTest::newRow("NAN") << std::numeric_limits<double>::quiet_NaN() << true << 0.0 << "";
        QTest::newRow("INF") << std::numeric_limits<double>::infinity() << true << 0.0 << "";
    }
    void grid() {
        QFETCH(double, extent);
        QFETCH(bool, kept);
        QFETCH(double, cells);
        QFETCH(QString, label);
        const auto g = gridFor(extent);
        QCOMPARE(!g.has_value(), kept);
        if (g) {
            QCOMPARE(g->cells, cells);
            QCOMPARE(g->label, label);
        }
    }

    // The plot is 300 pixels wide, so 2.5 cells are 120 pixels each. Pixel y grows downward:
    // horizontal lines start one cell above the bottom, at 300 - 120 = 180, and run one line past
    // the top, to -60. With 20 cells both edges get a vertical line, hence 21.
    void gridLinesOfTwoAndAHalfCells() {
        const GridLines lines = gridLines(2.5);
        QCOMPARE(lines.vertical, (std::vector<double>{0, 120, 240}));
        QCOMPARE(lines.horizontal, (std::vector<double>{180, 60, -60}));
        // The form's 20 cells: 15-pixel squares.
        QCOMPARE(gridLines(20).vertical.size(), size_t(21));
    }

    // 300 pixels at 2 pixels a cell allow 150 cells, which is 151 lines with both edges. The 1e295
    // cells that gridFor returns for an extent of 1e300 have to be refused here, or the list of
    // lines could never be built.
    void gridLinesNeverCloserThanTwoPixels() {
        QVERIFY(gridLines(1e295).vertical.empty());
        QVERIFY(gridLines(0).vertical.empty());
        QVERIFY(gridLines(-4).horizontal.empty());
        QVERIFY(gridLines(std::numeric_limits<double>::quiet_NaN()).vertical.empty());
        QCOMPARE(gridLines(150).vertical.size(), size_t(151));
    }

    // Dot i lies at i/30 of the flight and is stored at index i - 1. A flat shape scales the range
    // to 300 pixels, so dots are 10 pixels apart. Index 14 is half time: a 45 degree shot rises to
    // a quarter of its range, 75 pixels, so y is 300 - 75 = 225.
    void dotsOfAFlatFlight() {
        const Launch in = launch(20, 45);
        const Ideal q = ideal(in);
        QCOMPARE(shape(q.R, q.H), Shape::Flat);
        const auto dots = idealDots(in, q, Shape::Flat);
        QCOMPARE(dots.size(), size_t(30));
        QVERIFY(std::abs(dots[14].x() - 150) <= 1);
        QVERIFY(std::abs(dots[14].y() - 225) <= 1);
        for (int i = 1; i <= 30; ++i)
            QVERIFY(std::abs(dots[i - 1].x() - 10 * i) <= 1);
    }

    // Here the height fills the 300 pixels, so the top at half time has y = 0. The range takes the
    // same scale: 13.96 m / 19.79 m × 300 is about 212 pixels, and half of that is 106.
    void dotsOfASteepFlight() {
        const Launch in = launch(20, 80);
        const Ideal q = ideal(in);
        QCOMPARE(shape(q.R, q.H), Shape::Steep);
        const auto dots = idealDots(in, q, Shape::Steep);
        QVERIFY(std::abs(dots[14].y()) <= 1);
        QVERIFY(std::abs(dots[14].x() - 106) <= 1);
        QVERIFY(std::abs(dots[29].x() - 212) <= 1);
    }

    // Both curves get the same ideal result q. Were the drag curve scaled to its own range, both
    // would end at the same pixel and the shorter flight would not show.
    void dragDotsLandShort() {
        const Launch in = launch(20, 45);
        const Ideal q = ideal(in);
        const auto ideal30 = idealDots(in, q, Shape::Flat);
        const auto drag30 = dragDots(in, q, 2.82, Shape::Flat);
        QCOMPARE(drag30.size(), size_t(30));
        QVERIFY(drag30.back().x() < ideal30.back().x());
    }

    // Three ways to get no dot: coordinates that are undefined because k = 0, a launch without a
    // shape, and a finite coordinate far too large for a pixel.
    void undefinedPointsGiveNoDot() {
        const Launch in = launch(20, 45, 0, 0, 0, 0);
        const Ideal q = ideal(in);
        QVERIFY(dragDots(in, q, 2.82, Shape::Flat).empty());
        QVERIFY(idealDots(in, q, Shape::None).empty());
        QVERIFY(!pixel(Shape::Flat, 1, 0.5, 1e300, 0).has_value());
    }

    // The column is a pixel position turned back into metres. Flat at 150 is half the range, so
    // the readout shows the top. Steep at 100 is 100 × 19.79 / 300 = 6.60 m. Column 212 lies just
    // past the steep landing at about 211.6, and a vertical shot has only column 0.
    void readout_data() {
        QTest::addColumn<double>("theta");
        QTest::addColumn<bool>("drag");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("xyt");  // empty: N/A
        QTest::newRow("flat ideal 150")
            << 45.0 << false << 150 << QStringList{" 20.41 m", " 10.20 m", " 1.44 s"};
        QTest::newRow("flat drag 150")
            << 45.0 << true << 150 << QStringList{" 21.09 m", " 9.62 m", " 1.55 s"};
        QTest::newRow("flat drag 300") << 45.0 << true << 300 << QStringList{};
        QTest::newRow("steep ideal 100")
            << 80.0 << false << 100 << QStringList{" 6.60 m", " 19.73 m", " 1.90 s"};
        QTest::newRow("steep drag 100")
            << 80.0 << true << 100 << QStringList{" 6.91 m", " 18.40 m", " 2.10 s"};
        QTest::newRow("steep ideal 212") << 80.0 << false << 212 << QStringList{};
        QTest::newRow("straight up 0")
            << 90.0 << false << 0 << QStringList{" 0.00 m", " 0.00 m", " 0.00 s"};
        QTest::newRow("straight up 1") << 90.0 << false << 1 << QStringList{};
    }
    void readout() {
        QFETCH(double, theta);
        QFETCH(bool, drag);
        QFETCH(int, column);
        QFETCH(QStringList, xyt);
        const Launch in = launch(20, theta);
        // The namespace is spelled out because the slot of the same name hides the function inside
        // this class. The local drag hides the model's drag function in the same way.
        const Readout r = projectile::readout(in, ideal(in).T, drag, column);
        if (xyt.isEmpty()) {
            QCOMPARE(r.kind, Readout::Kind::NotAvailable);
            return;
        }
        QCOMPARE(r.kind, Readout::Kind::Values);
        QCOMPARE((QStringList{r.x, r.y, r.t}), xyt);
    }

    // Neither a speed of 0 nor a gravity of 0 gives a flight time, and both must yield Keep, which
    // is distinct from the NotAvailable of a column outside the flight.
    void readoutKeepsTextWithoutAFlight() {
        const Readout r = projectile::readout(launch(0, 45), 0, false, 150);
        QCOMPARE(r.kind, Readout::Kind::Keep);
        QCOMPARE(projectile::readout(launch(20, 45, 0, 0, 0, 0.05, 0), 0, false, 10).kind,
                 Readout::Kind::Keep);
    }

    // Unlike the steep and drag cases, a flat ideal column beyond the landing still yields values.
    // One pixel past the end, x is about 40.95 m and y about -0.14 m, hence the minus after the
    // leading space.
    void flatIdealReadoutPastTheEndIsNotReplaced() {
        const Launch in = launch(20, 45);
        const Readout r = projectile::readout(in, ideal(in).T, false, 301);
        QCOMPARE(r.kind, Readout::Kind::Values);
        QVERIFY(r.y.startsWith(QLatin1String(" -")));
    }

    // Each launch is stored at N before N advances, so N is left on the slot after the newest
    // launch. Five launches fill slots 1, 2, 3, 0 and 1 again, and the fifth overwrites the first.
    // Since back moves N before it is read, the first press shows the newest launch.
    void historyRing() {
        History h;
        QCOMPARE(h.N, 1);
        for (int i = 1; i <= 5; ++i) {
            h.store(launch(i, 0));
            h.advance();
        }
        // Five launches: slots b c d a, then b again; N after them is 2.
        QCOMPARE(h.N, 2);
        QCOMPARE(h.at(1).v, 5.0);
        QCOMPARE(h.at(2).v, 2.0);
        QCOMPARE(h.at(3).v, 3.0);
        QCOMPARE(h.at(0).v, 4.0);
        // Back four times: fifth, fourth, third, second; a fifth press the fifth again.
        QList<double> seen;
        for (int i = 0; i < 5; ++i) {
            h.back();
            seen << h.at(h.N).v;
        }
        QCOMPARE(seen, (QList<double>{5, 4, 3, 2, 5}));
    }

    // A new History starts at N = 1, so the first store lands in mem[1]. The array order is v,
    // theta, g, h, L, m, k; a change to it would mix up the fields of stored launches.
    void historyStoresInFieldOrder() {
        History h;
        Launch l = launch(20, 45, 3, 4, 2, 0.05, 9.8);
        h.store(l);
        QCOMPARE(h.mem[1], (std::array<double, 7>{20, 45, 9.8, 3, 4, 2, 0.05}));
        // 4 is one past the last slot: store wraps N to 0 and writes there. An N further out, such
        // as 7, is left as it is.
        h.N = 4;
        h.store(l);
        QCOMPARE(h.N, 0);
        QCOMPARE(h.mem[0][0], 20.0);
        h.N = 7;
        h.store(launch(99, 0));
        QCOMPARE(h.N, 7);
        // Both ends of the ring wrap: back goes from 0 to 3, and forward from 3 to 0.
        h.N = 0;
        h.back();
        QCOMPARE(h.N, 3);
        h.forward();
        QCOMPARE(h.N, 0);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include below has to
// stay because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestProjectileModel)
#include "tst_projectilemodel.moc"
