// The vector sums behind Set One's vectors page, headless: the resultant of the
// rows and of two nets, conversion both ways, the missing vector, the report and
// Vector Method texts, and the report maker's print plan.

#include <cmath>
#include <vector>

#include "kit/numbers.h"
#include "support/testmain.h"
#include "tools/vectors/vectormodel.h"

using namespace tools::vectors;

namespace {

// Texts as the page writes them under thousandths.
QString t3(double v) {
    // The pattern keeps one to three decimals and writes no zero before the point: 5 gives "5.0",
    // 53.1301 gives "53.13" and 0 gives ".0". A residue such as -2.6e-11 also gives ".0", so these
    // texts cannot show on which side of an axis a sum lies.
    return kit::format(v, QStringLiteral("-#.0##"));
}

// "m@a" pairs into the two columns, rows in order.
void fill(const QStringList& rows, Column& m, Column& a) {
    // Cleared first because some tests fill the same columns twice, and rows past the end of the
    // list have to read as 0.
    m.fill(0);
    a.fill(0);
    for (int i = 0; i < rows.size(); ++i) {
        // A row without "@" gets angle 0, and an empty string gives 0 for both, which is how a
        // case leaves a row blank between two others. The list must not be longer than a column.
        const QStringList parts = rows[i].split(QLatin1Char('@'));
        m[size_t(i)] = parts[0].toDouble();
        a[size_t(i)] = parts.size() > 1 ? parts[1].toDouble() : 0.0;
    }
}

// The long form with a slash, as in "º N/E"; the results from two nets use netQuadrantLabel with
// "º NE" instead.
QString label(Quadrant q) {
    return quadrantLabel(q);
}

}  // namespace

// Feeds small sets of vectors to the model and compares mostly through t3, as the page would show
// them. Three tests go below that rounding, because the model turns degrees into radians with
// 0.01745329252, slightly more than pi / 180. At 90 degrees the cosine is therefore about -5.1e-12
// and not 0, and the sign of such residues decides quadrants and angles in the cases below.
class TestVectorModel : public QObject {
    Q_OBJECT

  private slots:
    // Every rounding choice of the page reads these values; the texts here are the
    // thousandths ones, the values themselves are checked where the last bits matter.
    void resultantOfRows_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("magnitude");
        // The local angle is the arctangent of y / x with its sign, so it is positive in N/E and
        // S/W and negative in the other two; the standard angle adds 0, 180 or 360 to it.
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("quadrant");
        QTest::addColumn<QString>("standard");
        // With both sums 0 there is no y / x to take; the angles are 0 and the quadrant falls to
        // N/E.
        QTest::newRow("no rows") << QStringList{} << ".0"
                                 << ".0"
                                 << ".0"
                                 << ".0"
                                 << "º N/E"
                                 << ".0";
        QTest::newRow("3 at 0, 4 at 90") << QStringList{"3@0", "4@90"} << "3.0"
                                         << "4.0"
                                         << "5.0"
                                         << "53.13"
                                         << "º N/E"
                                         << "53.13";
        QTest::newRow("5 at 45") << QStringList{"5@45"} << "3.536"
                                 << "3.536"
                                 << "5.0"
                                 << "45.0"
                                 << "º N/E"
                                 << "45.0";
        // The local angle is atan(3.536 / -3.536) = -45, and the left side adds 180: -45 + 180 =
        // 135.
        QTest::newRow("5 at 135") << QStringList{"5@135"} << "-3.536"
                                  << "3.536"
                                  << "5.0"
                                  << "-45.0"
                                  << "º N/W"
                                  << "135.0";
        // Both sums are negative, so their ratio is positive: 45 + 180 = 225.
        QTest::newRow("5 at 225") << QStringList{"5@225"} << "-3.536"
                                  << "-3.536"
                                  << "5.0"
                                  << "45.0"
                                  << "º S/W"
                                  << "225.0";
        // Below and to the right adds a full turn: -45 + 360 = 315.
        QTest::newRow("5 at 315") << QStringList{"5@315"} << "3.536"
                                  << "-3.536"
                                  << "5.0"
                                  << "-45.0"
                                  << "º S/E"
                                  << "315.0";
        // The factor's residue on the axes decides the quadrant.
        QTest::newRow("5 at 90") << QStringList{"5@90"} << ".0"
                                 << "5.0"
                                 << "5.0"
                                 << "-90.0"
                                 << "º N/W"
                                 << "90.0";
        // The angle lands just past 180 degrees, so y is about -5.1e-11: shown as .0, but enough
        // for S/W. The standard angle is 0 + 180.
        QTest::newRow("5 at 180") << QStringList{"5@180"} << "-5.0"
                                  << ".0"
                                  << "5.0"
                                  << ".0"
                                  << "º S/W"
                                  << "180.0";
        // Just past 270 degrees x is slightly positive, which gives S/E and -90 + 360 = 270.
        QTest::newRow("5 at 270") << QStringList{"5@270"} << ".0"
                                  << "-5.0"
                                  << "5.0"
                                  << "-90.0"
                                  << "º S/E"
                                  << "270.0";
        // The same direction as 270, reached from the other side: x is slightly negative, so the
        // quadrant is S/W and the sum is 90 + 180 = 270.
        QTest::newRow("5 at -90") << QStringList{"5@-90"} << ".0"
                                  << "-5.0"
                                  << "5.0"
                                  << "90.0"
                                  << "º S/W"
                                  << "270.0";
        // y is about -8.7e-7. It counts as 0 for the local angle, but its sign still selects S/E,
        // which adds 360 to 0.
        QTest::newRow("5 at -0.00001") << QStringList{"5@-0.00001"} << "5.0"
                                       << ".0"
                                       << "5.0"
                                       << ".0"
                                       << "º S/E"
                                       << "360.0";
        // The x parts cancel, while y keeps the residue of the second row, about -5.1e-11. That
        // alone selects S/W and so a standard angle of 180 for a vector shown as having no length.
        QTest::newRow("5 at 0 and 5 at 180") << QStringList{"5@0", "5@180"} << ".0"
                                             << ".0"
                                             << ".0"
                                             << ".0"
                                             << "º S/W"
                                             << "180.0";
        // No residue arises at angle 0, and a y of zero counts as the upper side: N/W here, where
        // 5 at 180 gives S/W.
        QTest::newRow("-5 at 0") << QStringList{"-5@0"} << "-5.0"
                                 << ".0"
                                 << "5.0"
                                 << ".0"
                                 << "º N/W"
                                 << "180.0";
        // X counts as 0 and is a tiny negative: straight up reads 90, not -90.
        QTest::newRow("0.00001 at 90") << QStringList{"0.00001@90"} << ".0"
                                       << ".0"
                                       << ".0"
                                       << "-90.0"
                                       << "º N/E"
                                       << "90.0";
        // A blank angle is angle 0, so the whole magnitude goes into x.
        QTest::newRow("a magnitude with no angle") << QStringList{"7"} << "7.0"
                                                   << ".0"
                                                   << "7.0"
                                                   << ".0"
                                                   << "º N/E"
                                                   << ".0";
        // Without a magnitude the angle has no effect, and the result equals that of an empty
        // page.
        QTest::newRow("an angle with no magnitude") << QStringList{"0@60"} << ".0"
                                                    << ".0"
                                                    << ".0"
                                                    << ".0"
                                                    << "º N/E"
                                                    << ".0";
    }
    void resultantOfRows() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, magnitude);
        QFETCH(QString, local);
        QFETCH(QString, quadrant);
        QFETCH(QString, standard);
        QFETCH(QStringList, rows);
        // The columns start uninitialized here, and fill sets every row before resultant reads
        // them.
        Column m, a;
        fill(rows, m, a);
        const Resultant r = resultant(m, a);
        QCOMPARE(t3(r.x), x);
        QCOMPARE(t3(r.y), y);
        QCOMPARE(t3(r.magnitude), magnitude);
        QCOMPARE(t3(r.local), local);
        QCOMPARE(label(r.quadrant), quadrant);
        QCOMPARE(t3(r.standard), standard);
    }

    void lastBitsOfTheSums() {
        Column m, a;
        fill({"3@0", "4@90"}, m, a);
        const Resultant r = resultant(m, a);
        // The 4 at 90 adds about -2.04e-11 to x, turning 3 into 2.99999999997959. Rounding
        // residues away inside the model would change this text and, with it, the quadrants tested
        // above.
        QCOMPARE(kit::str(r.x), QString("2.99999999997959"));
        QCOMPARE(kit::str(r.magnitude), QString("4.99999999998775"));
        QCOMPARE(kit::str(r.local), QString("53.1301023543428"));
        // Exactly 360 from the south-east with a zero local angle.
        fill({"5@-0.00001"}, m, a);
        // QCOMPARE on doubles allows a relative difference of about 1e-12, so an angle of
        // 359.99999 would still fail here.
        QCOMPARE(resultant(m, a).standard, 360.0);
    }

    // Working back from the two nets (the short quadrant texts of the net edits).
    void resultantOfNets_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("quadrant");
        QTest::addColumn<QString>("standard");
        // The nets go in as plain numbers, with no degree conversion on the way, so an axis case
        // can hold an exact 0.
        QTest::newRow("3, 4") << 3.0 << 4.0 << "5.0"
                              << "53.13"
                              << "º NE"
                              << "53.13";
        // -53.13 + 180 = 126.87, the same left-side rule as for the rows.
        QTest::newRow("-3, 4") << -3.0 << 4.0 << "5.0"
                               << "-53.13"
                               << "º NW"
                               << "126.87";
        QTest::newRow("-3, -4") << -3.0 << -4.0 << "5.0"
                                << "53.13"
                                << "º SW"
                                << "233.13";
        // -53.13 + 360 = 306.87.
        QTest::newRow("3, -4") << 3.0 << -4.0 << "5.0"
                               << "-53.13"
                               << "º SE"
                               << "306.87";
        // x is exactly 0, so the local angle is a positive 90, unlike the -90 of the row "5 at
        // 90", where a residue makes x negative.
        QTest::newRow("0, 2") << 0.0 << 2.0 << "2.0"
                              << "90.0"
                              << "º NE"
                              << "90.0";
        // Straight down is labelled SW, yet the standard angle is 270. Adding the 180 usual for
        // that quadrant to -90 would give 90, so this direction needs a rule of its own.
        QTest::newRow("0, -2") << 0.0 << -2.0 << "2.0"
                               << "-90.0"
                               << "º SW"
                               << "270.0";
        QTest::newRow("-5, 0") << -5.0 << 0.0 << "5.0"
                               << ".0"
                               << "º NW"
                               << "180.0";
        // A y this small counts as 0. Together with the next case it shows that its sign still
        // matters: .0 from above the axis, 360.0 from below.
        QTest::newRow("5, 0.0000005") << 5.0 << 0.0000005 << "5.0"
                                      << ".0"
                                      << "º NE"
                                      << ".0";
        QTest::newRow("5, -0.0000005") << 5.0 << -0.0000005 << "5.0"
                                       << ".0"
                                       << "º SE"
                                       << "360.0";
        // No direction exists here; the result is zeros and NE, not a failed division.
        QTest::newRow("both 0") << 0.0 << 0.0 << ".0"
                                << ".0"
                                << "º NE"
                                << ".0";
        // Upward with an X that counts as 0 but is negative: 90, not -90.
        QTest::newRow("-1e-17, 2") << -1e-17 << 2.0 << "2.0"
                                   << "-90.0"
                                   << "º NE"
                                   << "90.0";
    }
    // Takes the same path as resultantOfRows but starts after the summing, so x and y are inputs
    // here and are not checked again.
    void resultantOfNets() {
        QFETCH(QString, magnitude);
        QFETCH(QString, local);
        QFETCH(QString, quadrant);
        QFETCH(QString, standard);
        QFETCH(double, x);
        QFETCH(double, y);
        const Resultant r = fromNets(x, y);
        QCOMPARE(t3(r.magnitude), magnitude);
        QCOMPARE(t3(r.local), local);
        QCOMPARE(netQuadrantLabel(r.quadrant), quadrant);
        QCOMPARE(t3(r.standard), standard);
    }

    void notANumberTakesNorthEast() {
        // Ordered comparisons with NaN are false, so neither sum counts as left or below, and the
        // quadrant is the one for no negative side.
        QCOMPARE(quadrantOf(std::nan(""), std::nan("")), Quadrant::NorthEast);
        // Falls 5e-13 short of 90. Dividing by 0.01745329252 would give about 89.9999999997, so
        // the way back to degrees uses a different, closer factor; the two must not be merged.
        QCOMPARE(kit::str(fromNets(0, 3).local), QString("89.9999999999995"));
    }

    void componentsOfARow_data() {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("a");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // 53.13 is itself rounded, so x is about 3.000007 and reads 3.0 only after formatting.
        QTest::newRow("5 at 53.13") << 5.0 << 53.13 << "3.0"
                                    << "4.0";
        QTest::newRow("no magnitude") << 0.0 << 30.0 << ".0"
                                      << ".0";
        QTest::newRow("no angle") << 7.5 << 0.0 << "7.5"
                                  << ".0";
        // A negative magnitude flips both parts: -2 * cos 30 = -1.732 and -2 * sin 30 = -1.
        QTest::newRow("-2 at 30") << -2.0 << 30.0 << "-1.732"
                                  << "-1.0";
        QTest::newRow("10 at 90") << 10.0 << 90.0 << ".0"
                                  << "10.0";
        // 450 is one full turn plus 90, and needs no reduction before the sine and cosine.
        QTest::newRow("beyond 360") << 2.0 << 450.0 << ".0"
                                    << "2.0";
    }
    void componentsOfARow() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(double, m);
        QFETCH(double, a);
        const Components c = toComponents(m, a);
        QCOMPARE(t3(c.x), x);
        QCOMPARE(t3(c.y), y);
    }

    void axisResidueKeepsItsSign() {
        const Components c = toComponents(10, 90);
        // 10 times the residue is about -5.1e-11. The sign must survive in toComponents, and the
        // lower bound keeps the error tiny.
        QVERIFY(c.x < 0 && c.x > -1e-10);
        // Written with the model's own factor, so a change to an exact pi / 180 is judged against
        // this value and the bounds above.
        QCOMPARE(c.y, 10.0 * std::sin(0.01745329252 * 90));
    }

    void polarOfARow_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("magnitude");
        // Text from kit::str, which shows the last digits that the shown column rounds away.
        QTest::addColumn<QString>("angle");  // plain text of the unrounded angle
        QTest::addColumn<QString>("shown");  // under thousandths
        QTest::newRow("3, 4") << 3.0 << 4.0 << "5"
                              << "53.1301023541557"
                              << "53.13";
        // The left half adds 180 to the arctangent: -53.13 + 180 = 126.87.
        QTest::newRow("-3, 4") << -3.0 << 4.0 << "5"
                               << "126.869897645844"
                               << "126.87";
        QTest::newRow("-3, -4") << -3.0 << -4.0 << "5"
                                << "233.130102354156"
                                << "233.13";
        // Below and to the right the angle stays negative. This differs from fromNets, which gives
        // 306.87 for the same pair.
        QTest::newRow("3, -4") << 3.0 << -4.0 << "5"
                               << "-53.1301023541557"
                               << "-53.13";
        // The missing 5e-13 is the back conversion's factor again; formatting hides it as 90.0.
        QTest::newRow("0, 5") << 0.0 << 5.0 << "5"
                              << "89.9999999999995"
                              << "90.0";
        QTest::newRow("0, -5") << 0.0 << -5.0 << "5"
                               << "-89.9999999999995"
                               << "-90.0";
        // Dividing 5 by -0 gives minus infinity and an angle of -90, so x has to be tested against
        // zero before any division decides the angle.
        QTest::newRow("-0, 5: the zero's sign plays no part") << -0.0 << 5.0 << "5"
                                                              << "89.9999999999995"
                                                              << "90.0";
        QTest::newRow("-2, 0") << -2.0 << 0.0 << "2"
                               << "180"
                               << "180.0";
        QTest::newRow("2, 0") << 2.0 << 0.0 << "2"
                              << "0"
                              << ".0";
        // The case 0 / 0 would give NaN; angle 0 is the agreed answer.
        QTest::newRow("both 0: angle 0") << 0.0 << 0.0 << "0"
                                         << "0"
                                         << ".0";
        // The square root of 2 to 15 digits ends in a zero, which kit::str drops.
        QTest::newRow("1, 1") << 1.0 << 1.0 << "1.4142135623731"
                              << "44.9999999999998"
                              << "45.0";
    }
    void polarOfARow() {
        QFETCH(QString, magnitude);
        QFETCH(QString, angle);
        QFETCH(QString, shown);
        QFETCH(double, x);
        QFETCH(double, y);
        const Polar p = toPolar(x, y);
        QCOMPARE(kit::str(p.magnitude), magnitude);
        QCOMPARE(kit::str(p.angle), angle);
        QCOMPARE(t3(p.angle), shown);
    }

    void missingVector_data() {
        QTest::addColumn<double>("overallMagnitude");
        QTest::addColumn<double>("overallAngle");
        QTest::addColumn<QStringList>("rows");
        // Index of the missing row, counted from 0, so 7 stands for row 8 of the page.
        QTest::addColumn<int>("row");
        // Chooses between two ways to write the same vector: a positive magnitude with an angle
        // that may pass 90, or a signed magnitude with an angle between -90 and 90.
        QTest::addColumn<bool>("positive");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("angle");
        // What remains is (0, 4) - (3, 0) = (-3, 4): length 5 at 126.87 degrees.
        QTest::newRow("4 at 90 less 3 at 0, positive")
            << 4.0 << 90.0 << QStringList{"3@0"} << 1 << true << "5.0"
            << "126.87";
        // The same (-3, 4) written as -5 at -53.13: the sign carries the half turn that the angle
        // leaves out.
        QTest::newRow("4 at 90 less 3 at 0, signed")
            << 4.0 << 90.0 << QStringList{"3@0"} << 1 << false << "-5.0"
            << "-53.13";
        // In the right half the two forms agree, so this case and the next expect the same pair.
        QTest::newRow("below the x-axis to the right, positive")
            << 5.0 << -53.130102354156 << QStringList{} << 0 << true << "5.0"
            << "-53.13";
        QTest::newRow("below the x-axis to the right, signed")
            << 5.0 << -53.130102354156 << QStringList{} << 0 << false << "5.0"
            << "-53.13";
        QTest::newRow("10 at 150 into row 8, positive")
            << 10.0 << 150.0 << QStringList{} << 7 << true << "10.0"
            << "150.0";
        // 150 - 180 = -30, with the sign moved to the magnitude.
        QTest::newRow("10 at 150 into row 8, signed")
            << 10.0 << 150.0 << QStringList{} << 7 << false << "-10.0"
            << "-30.0";
        // With an overall vector of 0 the missing one has to cancel the rest: 0 - (5, 0) = (-5,
        // 0), which is 5 at 180.
        QTest::newRow("nothing overall: the other rows turned round")
            << 0.0 << 0.0 << QStringList{"5@0"} << 2 << true << "5.0"
            << "180.0";
        // What the row held before plays no part.
        QTest::newRow("the row's own values are left out")
            << 4.0 << 90.0 << QStringList{"3@0", "99@12"} << 1 << true << "5.0"
            << "126.87";
        // The remaining X is exactly 0 (rows 1 and 3 cancel in X, add up in Y).
        QTest::newRow("straight down")
            << 0.0 << 0.0 << QStringList{"5@30", "", "-5@-30"} << 1 << true << "5.0"
            << "-90.0";
        // Rows 1 and 3 add up to (0, -5), so (0, 5) is missing. With x exactly 0 the signed form
        // keeps a positive magnitude.
        QTest::newRow("straight up")
            << 0.0 << 0.0 << QStringList{"-5@30", "", "5@-30"} << 1 << false << "5.0"
            << "90.0";
        // Overall and rows are all 0; magnitude and angle have to be 0, too, and not NaN.
        QTest::newRow("nothing left at all") << 0.0 << 0.0 << QStringList{} << 4 << true << ".0"
                                             << ".0";
    }
    void missingVector() {
        QFETCH(QString, magnitude);
        QFETCH(QString, angle);
        QFETCH(double, overallMagnitude);
        QFETCH(double, overallAngle);
        QFETCH(QStringList, rows);
        QFETCH(int, row);
        QFETCH(bool, positive);
        Column m, a;
        fill(rows, m, a);
        // The name is qualified because this test method is also called missingVector and would
        // hide the model's function.
        const Missing v =
            tools::vectors::missingVector(overallMagnitude, overallAngle, m, a, row, positive);
        // Comes before the texts because the straight up, straight down and empty cases have an x
        // of 0, where a plain y / x would give infinity or NaN.
        QVERIFY(std::isfinite(v.magnitude) && std::isfinite(v.angle));
        QCOMPARE(t3(v.magnitude), magnitude);
        QCOMPARE(t3(v.angle), angle);
    }

    void missingVectorKeepsItsSignForTheComponents() {
        Column m, a;
        fill({"3@0"}, m, a);
        const Missing v = tools::vectors::missingVector(4, 90, m, a, 1, true);
        // Positive form was asked for, yet the signed pair is still returned beside it for working
        // out the components.
        QVERIFY(v.signedMagnitude < 0);
        QCOMPARE(t3(v.signedAngle), QString("-53.13"));
        // -5 at -53.13 leads back to (-3, 4), the vector that was missing.
        const Components c = toComponents(v.signedMagnitude, v.signedAngle);
        QCOMPARE(t3(c.x), QString("-3.0"));
        QCOMPARE(t3(c.y), QString("4.0"));
    }

    void reportOfEmptyRows() {
        // Braced so that both columns start at 0; no fill call follows here.
        Column m{}, a{};
        // The whole text is compared, spaces included. The zeros show which format each part uses:
        // a bare "." for the thousandths values but 0 for the nets, which are printed plain.
        QString expected = QStringLiteral(" Vectors\n \n");
        for (int n = 1; n <= 8; ++n)
            expected += QStringLiteral(" Vector %1: . at .º\n").arg(n);
        expected += QStringLiteral("\n Horizontal & Vertical Components\n \n");
        for (int n = 1; n <= 8; ++n)
            expected += QStringLiteral(" X%1: .            Y%1: .\n").arg(n);
        expected += QStringLiteral(
            "-----------------------------------\n"
            "Xnet: 0    Ynet: 0\n"
            "\n"
            "Overall Magnitude: .\n"
            "Overall Angle: .º\n"
            "Local Angle: .º N/E\n"
            "\n"
            "Generated by Kelvara v5.1\n");
        QCOMPARE(reportText(m, a), expected);
        // 2 heading lines, 8 vectors, 3 more heading lines, 8 component lines and 8 closing lines
        // make 29; the final newline adds no empty line.
        QCOMPARE(reportLines(m, a).size(), 29);
    }

    void reportOfThreeRows() {
        Column m, a;
        fill({"3@0", "4@90", "-2.5@135.5"}, m, a);
        const QStringList lines = reportLines(m, a);
        QCOMPARE(lines.size(), 29);
        QCOMPARE(lines[2], QString(" Vector 1: 3. at .º"));
        QCOMPARE(lines[3], QString(" Vector 2: 4. at 90.º"));
        QCOMPARE(lines[4], QString(" Vector 3: -2.5 at 135.5º"));
        // Index 13 follows from the layout: 2 + 8 + 3 lines come before X1.
        QCOMPARE(lines[13], QString(" X1: 3.            Y1: ."));
        // The axis residue rounds to zero and shows no minus sign.
        QCOMPARE(lines[14], QString(" X2: .            Y2: 4."));
        // The negative magnitude turns the signs round: -2.5 * cos 135.5 = 1.783 and -2.5 * sin
        // 135.5 = -1.752.
        QCOMPARE(lines[15], QString(" X3: 1.783            Y3: -1.752"));
        QCOMPARE(lines[21], QString(35, QLatin1Char('-')));
        // The nets are printed with all their digits, unlike the lines around them: 3 + 1.783...
        // and 4 - 1.752...
        QCOMPARE(lines[22], QString("Xnet: 4.7831261228785    Ynet: 2.24772683926407"));
        // The square root of 4.783² + 2.248² is 5.285, worked from the nets above.
        QCOMPARE(lines[24], QString("Overall Magnitude: 5.285"));
        QCOMPARE(lines[25], QString("Overall Angle: 25.17º"));
        QCOMPARE(lines[26], QString("Local Angle: 25.17º N/E"));
        // A vector north of west: the local angle keeps its sign, the label follows.
        fill({"5@135"}, m, a);
        QCOMPARE(reportLines(m, a)[26], QString("Local Angle: -45.º N/W"));
        QCOMPARE(reportLines(m, a)[25], QString("Overall Angle: 135.º"));
    }

    void methodTexts_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<double>("overallAngle");
        // The number before the first "=" is the index into the texts: 0 to 7 for X1 to X8, 8 to
        // 15 for Y1 to Y8, then the two sums, the magnitude and the angle.
        QTest::addColumn<QStringList>("expected");  // index=text
        QTest::newRow("empty page") << QStringList{} << 0.0
                                    << QStringList{"0=X1 = .000",
                                                   "7=X8 = .000",
                                                   "8=Y1 = .000",
                                                   "15=Y8 = .000",
                                                   "16=X-Sum = .000",
                                                   "17=Y-Sum = .000",
                                                   "18=.000 =  sqrt(.000²  + .000² )",
                                                   "19=.000º =  atan(.000/.000)"};
        // The angle text shows the 53.13 passed in, although atan(2.248/4.783) is 25.17: the
        // overall angle is taken from the caller and not worked out again.
        QTest::newRow("three rows, the page's angle as typed")
            << QStringList{"3@0", "4@90", "-2.5@135.5"} << 53.13
            << QStringList{"0=X1 = 3.000",
                           "1=X2 = .000",
                           "2=X3 = 1.783",
                           "9=Y2 = 4.000",
                           "10=Y3 = -1.752",
                           "16=X-Sum = 4.783",
                           "17=Y-Sum = 2.248",
                           "18=5.285 =  sqrt(4.783²  + 2.248² )",
                           "19=53.130º =  atan(2.248/4.783)"};
        // Row 3 belongs to indexes 2 and 10. The sine residue at 180 degrees is a tiny negative
        // and has to print as .000 without a minus sign.
        QTest::newRow("row 3 reads its own fields")
            << QStringList{"", "", "2@180"} << 180.0
            << QStringList{"2=X3 = -2.000", "10=Y3 = .000", "16=X-Sum = -2.000"};
        QTest::newRow("a magnitude alone")
            << QStringList{"6"} << 0.0 << QStringList{"0=X1 = 6.000", "8=Y1 = .000"};
    }
    void methodTexts() {
        QFETCH(QStringList, rows);
        QFETCH(double, overallAngle);
        QFETCH(QStringList, expected);
        Column m, a;
        fill(rows, m, a);
        // Qualified for the same reason as missingVector: the test method has the function's name.
        const auto texts = tools::vectors::methodTexts(m, a, overallAngle);
        for (const QString& e : expected) {
            // Splits at the first "=" only, since the texts contain that sign themselves.
            const qsizetype eq = e.indexOf(QLatin1Char('='));
            QCOMPARE(texts[size_t(e.left(eq).toInt())], e.mid(eq + 1));
        }
    }

    void printPlan_data() {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<std::vector<int>>("pages");
        QTest::newRow("pages 2 to 4 of ten") << 10 << 2 << 4 << std::vector<int>{2, 3, 4};
        // The last page is cut to the page count: 2 to 99 of five pages ends at 5.
        QTest::newRow("pages 2 to 99 of five") << 5 << 2 << 99 << std::vector<int>{2, 3, 4, 5};
        QTest::newRow("pages 1 to 1") << 10 << 1 << 1 << std::vector<int>{1};
        QTest::newRow("one page from page 1") << 1 << 1 << 5 << std::vector<int>{1};
        // Zero for both ends stands for the whole text and is not read as page 0.
        QTest::newRow("all pages (0 and 0)") << 3 << 0 << 0 << std::vector<int>{1, 2, 3};
        // An empty text still counts as one page, so a blank sheet is planned.
        QTest::newRow("an empty text") << 1 << 0 << 0 << std::vector<int>{1};
        QTest::newRow("the last page only") << 5 << 5 << 9 << std::vector<int>{5};
        // A first page past the end gives an empty plan; it is not pulled back to the last page.
        QTest::newRow("a range after the text") << 5 << 7 << 9 << std::vector<int>{};
    }
    void printPlan() {
        QFETCH(int, pageCount);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(std::vector<int>, pages);
        // Compares the full list in order, so a repeated or misplaced page fails as well as a
        // missing one.
        QCOMPARE(pagesToPrint(pageCount, first, last), pages);
    }

    void copiesAreMadeOnce() {
        QCOMPARE(copiesToLoop(2, false), 2);
        // With the flag set, 2 copies take a single pass; looping twice as well would double them.
        QCOMPARE(copiesToLoop(2, true), 1);
        // A count of 0 is raised to 1, so a print job still makes one pass.
        QCOMPARE(copiesToLoop(0, false), 1);
    }
};

KELVARA_TEST_MAIN(TestVectorModel)
#include "tst_vectormodel.moc"
