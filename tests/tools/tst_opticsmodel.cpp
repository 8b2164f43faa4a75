// The refraction bench's arithmetic without a window: the media list, the angles
// and result texts, the rays' border points and the angle slider's position.

#include <QTest>

#include <cmath>
#include <limits>

#include "support/testmain.h"
#include "tools/optics/opticsmodel.h"

using namespace tools::optics;

// Calls the model's functions directly, with no window and no state shared between tests. The
// angle exists in two forms: the text as typed, and the slider position a, which is 90 minus the
// degrees as a whole number. labels() repeats the text for θi but works out θr from a; rays()
// takes a alone, sliderForAngle() turns degrees into a, and typedRefraction() keeps the fraction
// that a loses. Most tests are tables of a _data() slot and a slot that runs once for each row.
class TestOpticsModel : public QObject {
    Q_OBJECT
  private slots:
    // The index to write is stored beside the row text because it cannot be worked out from it: of
    // a range, crown glasses write the upper end and polystyrene the lower, and EDF-3 shows 1.7200
    // but writes 1.72. A change to one text therefore needs a look at the other.
    void mediaList_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");  // empty: writes nothing
        QTest::newRow("vacuum keeps its five decimals") << 0 << "Vacuum 1.00000"
                                                        << "1.00000";
        QTest::newRow("acetone") << 4 << "Acetone 1.36"
                                 << "1.36";
        QTest::newRow("ethyl alcohol: the same text") << 5 << "Ethyl alcohol 1.36"
                                                      << "1.36";
        QTest::newRow("crown glasses: upper end") << 12 << "Crown glasses 1.52-1.62"
                                                  << "1.62";
        QTest::newRow("polystyrene: lower end") << 15 << "Polystyrene 1.55-1.59"
                                                << "1.55";
        QTest::newRow("carbon disulfide before flint") << 16 << "Carbon disulfide 1.63"
                                                       << "1.63";
        QTest::newRow("flint glasses: lower end") << 17 << "Flint glasses 1.57-1.75"
                                                  << "1.57";
        QTest::newRow("EDF-3: two decimals") << 19 << "Extra dense flint, EDF-3 1.7200"
                                             << "1.72";
        QTest::newRow("rare earth flint: upper end") << 22 << "Rare earth flint 1.7-1.84"
                                                     << "1.84";
        QTest::newRow("lanthanum flint: upper end") << 23 << "Lanthanum flint 1.82-1.98"
                                                    << "1.98";
        QTest::newRow("diamond") << 25 << "Diamond 2.417"
                                 << "2.417";
        QTest::newRow("custom") << 26 << "Custom"
                                << "";
    }
    void mediaList() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, written);
        // A failed QCOMPARE leaves the function, so checking the size first keeps the indexing
        // below within bounds for every row of the table.
        QCOMPARE(media().size(), size_t(27));
        QCOMPARE(QString::fromUtf8(media()[row].row), text);
        QCOMPARE(QString::fromUtf8(media()[row].index), written);
    }

    // The column a must be filled in by hand to match the angle text, since labels() takes both
    // and does not derive one from the other.
    void results_data() {
        QTest::addColumn<QString>("n1");
        QTest::addColumn<QString>("n2");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<int>("a");
        // θr, θc, θp, θi, n1, n2, medium 1, medium 2
        QTest::addColumn<QStringList>("texts");
        // sin 45° / 2.5 is about 0.283, whose arcsine is 16.43°. θp is the arctangent of n2 / n1 =
        // 2.5, about 68.2°. θc is blank because light entering the denser medium has no critical
        // angle.
        QTest::newRow("the form's values") << "1"
                                           << "2.5"
                                           << "45" << 45
                                           << QStringList{"θr: 16.4299401894446º",
                                                          "θc: ",
                                                          "θp: 68.1985905136483º",
                                                          "θi: 45º",
                                                          "n1: 1",
                                                          "n2: 2.5",
                                                          "Medium 1:  1 c",
                                                          "Medium 2:  0.4 c"};
        QTest::newRow("normal incidence")
            << "1"
            << "2.5"
            << "0" << 90
            << QStringList{"θr: 0º", "θc: ",    "θp: 68.1985905136483º", "θi: 0º",
                           "n1: 1",  "n2: 2.5", "Medium 1:  1 c",        "Medium 2:  0.4 c"};
        // The conversion to degrees lands a hair above 90 at the limit, as the θp of
        // 90.0000000000001 in the last row shows. An angle above 90 is left blank, so neither θr
        // nor θc appears here.
        QTest::newRow("grazing, equal indices: θr just above 90")
            << "1"
            << "1"
            << "90" << 0 << QStringList{"θr: ",  "θc: ",  "θp: 45º",        "θi: 90º",
                                        "n1: 1", "n2: 1", "Medium 1:  1 c", "Medium 2:  1 c"};
        QTest::newRow("equal indices: θr equals θi")
            << "1"
            << "1"
            << "60" << 30 << QStringList{"θr: 60º", "θc: ",  "θp: 45º",        "θi: 60º",
                                         "n1: 1",   "n2: 1", "Medium 1:  1 c", "Medium 2:  1 c"};
        // 1.5 x sin 60° is about 1.3, more than a sine can be, so there is no θr. The critical
        // angle asin(1 / 1.5) is about 41.8°.
        QTest::newRow("total internal reflection")
            << "1.5"
            << "1"
            << "60" << 30 << QStringList{"θr: ",
                                         "θc: 41.8103148957786º",
                                         "θp: 33.6900675259798º",
                                         "θi: 60º",
                                         "n1: 1.5",
                                         "n2: 1",
                                         "Medium 1:  0.666666666666667 c",
                                         "Medium 2:  1 c"};
        // The fraction survives only in the θi label. θr follows position 59, which stands for 31
        // degrees.
        QTest::newRow("typed decimals: label as typed, θr from whole degrees")
            << "1"
            << "1"
            << "30.5" << 59 << QStringList{"θr: 31º", "θc: ",  "θp: 45º",        "θi: 30.5º",
                                           "n1: 1",   "n2: 1", "Medium 1:  1 c", "Medium 2:  1 c"};
        // A ratio of -2.5 prints θc as NaN, whereas a ratio of +2.5 leaves it blank. The other
        // values simply carry the minus sign.
        QTest::newRow("negative index: negative θr") << "1"
                                                     << "-2.5"
                                                     << "45" << 45
                                                     << QStringList{"θr: -16.4299401894446º",
                                                                    "θc: NAN(000)º",
                                                                    "θp: -68.1985905136483º",
                                                                    "θi: 45º",
                                                                    "n1: 1",
                                                                    "n2: -2.5",
                                                                    "Medium 1:  1 c",
                                                                    "Medium 2:  -0.4 c"};
        // An empty index counts as 0 in the arithmetic but stays empty in its own label. Dividing
        // by it leaves θr blank and gives an infinite speed, while θc and θp come out as 0.
        QTest::newRow("empty second index")
            << "1"
            << ""
            << "45" << 45 << QStringList{"θr: ",  "θc: 0º", "θp: 0º",         "θi: 45º",
                                         "n1: 1", "n2: ",   "Medium 1:  1 c", "Medium 2:  INF c"};
        // Here n2 / n1 is 0 / 0, so θp is NaN and is printed as such, while θr and θc stay blank.
        QTest::newRow("both empty")
            << ""
            << ""
            << "" << 90 << QStringList{"θr: ", "θc: ", "θp: NAN(000)º",    "θi: º",
                                       "n1: ", "n2: ", "Medium 1:  INF c", "Medium 2:  INF c"};
        // "glass" reads as 0 and "1.5x" as 1.5, yet the labels repeat both as typed. θp is the
        // arctangent of an infinite ratio, the limit of 90 degrees with its rounding error.
        QTest::newRow("text typed as an index")
            << "glass"
            << "1.5x"
            << "abc" << 90 << QStringList{"θr: 0º",
                                          "θc: ",
                                          "θp: 90.0000000000001º",
                                          "θi: abcº",
                                          "n1: glass",
                                          "n2: 1.5x",
                                          "Medium 1:  INF c",
                                          "Medium 2:  0.666666666666667 c"};
    }
    void results() {
        QFETCH(QString, n1);
        QFETCH(QString, n2);
        QFETCH(QString, angle);
        QFETCH(int, a);
        QFETCH(QStringList, texts);
        const Labels l = labels(n1, n2, angle, a);
        // This order has to match the one noted at the texts column, since the lists are compared
        // position by position.
        const QStringList got{l.refraction, l.critical, l.polarizing, l.incidence,
                              l.index1,     l.index2,   l.speed1,     l.speed2};
        QCOMPARE(got, texts);
    }

    // Coordinates run from 0 to 332, with the boundary at x 166. The incident and reflected points
    // depend on a alone, so all rows with a 45 share the corners (0, 0) and (0, 331), whatever
    // their indices.
    void rayPoints_data() {
        QTest::addColumn<double>("n1");
        QTest::addColumn<double>("n2");
        QTest::addColumn<int>("a");
        QTest::addColumn<QPoint>("incident");
        QTest::addColumn<QPoint>("reflected");
        QTest::addColumn<QPoint>("refracted");  // null: no refracted ray
        // The refracted ray leaves the middle at 16.43°: 166 + 166 x tan 16.43° is about 214.9,
        // cut to 214 at the right edge.
        QTest::newRow("the form's values: corners, refracted to the right edge")
            << 1.0 << 2.5 << 45 << QPoint(0, 0) << QPoint(0, 331) << QPoint(332, 214);
        QTest::newRow("a 90: along the normal")
            << 1.0 << 2.5 << 90 << QPoint(0, 166) << QPoint(0, 165) << QPoint(332, 166);
        // As in the grazing row of results_data(), θr comes out just above 90, so the refracted
        // ray is dropped.
        QTest::newRow("a 0, equal indices: down and up the boundary, no refracted ray")
            << 1.0 << 1.0 << 0 << QPoint(166, 0) << QPoint(165, 332) << QPoint();
        QTest::newRow("a 30, equal indices: refracted to the bottom edge")
            << 1.0 << 1.0 << 30 << QPoint(70, 0) << QPoint(44, 332) << QPoint(287, 332);
        // At 30° to the normal, a true line would meet the left edge near y 70, from 166 - 166 x
        // tan 30°. The diagram is a schematic and uses 44 instead.
        QTest::newRow("a 60: the schematic's left edge, not the true crossing")
            << 1.0 << 1.0 << 60 << QPoint(0, 44) << QPoint(0, 261) << QPoint(332, 261);
        QTest::newRow("total internal reflection")
            << 1.5 << 1.0 << 30 << QPoint(70, 0) << QPoint(44, 332) << QPoint();
        // labels() does write a negative θr for these values, but no ray is drawn for it.
        QTest::newRow("negative index: no refracted ray")
            << 1.0 << -2.5 << 45 << QPoint(0, 0) << QPoint(0, 331) << QPoint();
        QTest::newRow("zero index: no refracted ray")
            << 1.0 << 0.0 << 45 << QPoint(0, 0) << QPoint(0, 331) << QPoint();
        QTest::newRow("infinite index") << std::numeric_limits<double>::infinity() << 1.0 << 45
                                        << QPoint(0, 0) << QPoint(0, 331) << QPoint();
    }
    void rayPoints() {
        QFETCH(double, n1);
        QFETCH(double, n2);
        QFETCH(int, a);
        QFETCH(QPoint, incident);
        QFETCH(QPoint, reflected);
        QFETCH(QPoint, refracted);
        const Rays r = rays(n1, n2, a);
        QCOMPARE(r.incidentStart, incident);
        QCOMPARE(r.reflectedStart, reflected);
        // A missing ray is an empty optional, mapped here to the null point (0, 0). That stays
        // unambiguous because a refracted ray ends on the right side of the picture.
        QCOMPARE(r.refractedEnd.value_or(QPoint()), refracted);
    }

    // These rows mirror the typed angles of the window test, here with the number already parsed.
    void angleSlider_data() {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("position");
        QTest::newRow("30") << 30.0 << 60;
        QTest::newRow("30.5: the fraction dropped") << 30.5 << 59;
        QTest::newRow("empty: normal incidence") << 0.0 << 90;
        QTest::newRow("below 0") << -20.0 << 90;
        QTest::newRow("above 90") << 120.0 << 0;
        // Converting an infinite or NaN double to int is undefined in C++, so such values have to
        // be dealt with before the conversion. Infinity ends at the same stop as any angle above
        // 90.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0;
        QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << 90;
        // NaN goes to position 0, unlike unreadable text, which has already become 0 degrees by
        // this point and gives 90.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void angleSlider() {
        QFETCH(double, degrees);
        QFETCH(int, position);
        QCOMPARE(sliderForAngle(degrees), position);
    }

    // Equal indices return the angle unchanged, fraction included, where labels() would give 31
    // for the same input. Six decimals absorb the rounding of the way through sine and arcsine.
    // Beyond the critical angle the result is NaN, which the caller must test for.
    void typedRefractionUsesTheTypedAngle() {
        QCOMPARE(QString::number(typedRefraction(1, 1, 30.5), 'f', 6), QStringLiteral("30.500000"));
        QVERIFY(std::isnan(typedRefraction(1.5, 1, 60)));
    }
};

KELVARA_TEST_MAIN(TestOpticsModel)
#include "tst_opticsmodel.moc"
