// The orbit viewer's arithmetic without a window: results, presets, Calculate's
// ratio and sliders, the slider method, the picture's geometry and the pointer
// read-out.

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

#include "support/testmain.h"
#include "tools/orbits/orbitmodel.h"

using namespace tools::orbits;

namespace {
// Checks the orbit arithmetic as plain functions of numbers, mostly against exact texts and whole
// pixels. Most tests come in pairs: a _data function fills a table and its partner fetches one
// row, makes the call and compares each part of the result. What a window would hold, such as
// slider positions and the current scale, is passed in as an argument, so a row needs no earlier
// row. The tables share one convention: the drawing is 400 by 400, Slider1 is the orbit's width,
// and its height is 400 minus Slider2. Edge rows fix what zero, negative, infinite and NaN input
// must turn into.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
}  // namespace

// QTest runs a _data slot before its partner and then runs the partner once per row. A failed
// QCOMPARE or QVERIFY returns from the current function, so the remaining checks of that row are
// skipped while the next row still runs.
class TestOrbitModel : public QObject {
    Q_OBJECT
  private slots:
    // The expected texts come from a mask that drops a leading zero, so 0.2408 reads ".2408".
    // Period and scale keep four decimals, while the apsides and the focus distance also drop
    // trailing zeros but keep the point, which is why 1 reads "1." and 0 reads ".".
    void results_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("e");
        // op, cir, sc, av (empty: keeps its text), Perihelion, aphelion, focusdistance
        QTest::addColumn<QStringList>("texts");
        // With A equal to B the circumference is 2 pi, 6.2832, and both apsides fall on the radius
        // because e is 0.
        QTest::newRow("circle of 1 AU")
            << 1.0 << 1.0 << 0.0
            << QStringList{"Orbital Period: 1.0000 yr", "Circumference: 6.2832 AU",
                           "Scale: 2.0000 AU",          "Average Velocity: 29805.681 m/s",
                           "Perihelion: 1. AU",         "Aphelion: 1. AU",
                           "Focus Distance: . AU"};
        QTest::newRow("the Earth's fields")
            << 1.0 << 0.9999 << 0.0167
            << QStringList{"Orbital Period: 1.0000 yr", "Circumference: 6.2829 AU",
                           "Scale: 2.0000 AU",          "Average Velocity: 29804.191 m/s",
                           "Perihelion: .983 AU",       "Aphelion: 1.017 AU",
                           "Focus Distance: .014 AU"};
        // The period is 2 to the power 1.5, or 2.8284, and the scale is twice A. The circumference
        // agrees with pi * (3(A+B) - sqrt((3A+B)(A+3B))), here pi * (15 - sqrt(99)) = 15.8654. The
        // apsides are 3 * (1 - 0.5) and 3 * (1 + 0.5), and the focus distance is sqrt(9 - 4) =
        // 2.236.
        QTest::newRow("B longer: apsides from B, period and scale from A")
            << 2.0 << 3.0 << 0.5
            << QStringList{"Orbital Period: 2.8284 yr", "Circumference: 15.8654 AU",
                           "Scale: 4.0000 AU",          "Average Velocity: 26608.858 m/s",
                           "Perihelion: 1.5 AU",        "Aphelion: 4.5 AU",
                           "Focus Distance: 2.236 AU"};
        QTest::newRow("Mercury's fields")
            << 0.3871 << 0.3788 << 0.2056
            << QStringList{"Orbital Period: .2408 yr", "Circumference: 2.4062 AU",
                           "Scale: .7742 AU",          "Average Velocity: 47393.536 m/s",
                           "Perihelion: .308 AU",      "Aphelion: .467 AU",
                           "Focus Distance: .08 AU"};
        // The two empty strings mean that scale and velocity are absent from the result. The other
        // five are still written, as zeros in the mask's form, so an empty calculation changes
        // some labels and leaves two alone.
        QTest::newRow("empty fields: scale and velocity keep their text")
            << 0.0 << 0.0 << 0.0 << QStringList{"Orbital Period: .0000 yr",
                                                "Circumference: .0000 AU",
                                                "",
                                                "",
                                                "Perihelion: . AU",
                                                "Aphelion: . AU",
                                                "Focus Distance: . AU"};
        // An eccentricity above 1 is used as given: 1 * (1 - 1.5) = -.5. The focus distance does
        // not use e at all; it comes from the axes, sqrt(1 - 0.25) = .866.
        QTest::newRow("eccentricity above 1: a negative perihelion")
            << 1.0 << 0.5 << 1.5
            << QStringList{"Orbital Period: 1.0000 yr", "Circumference: 4.8442 AU",
                           "Scale: 2.0000 AU",          "Average Velocity: 22979.586 m/s",
                           "Perihelion: -.5 AU",        "Aphelion: 2.5 AU",
                           "Focus Distance: .866 AU"};
        // The comparison of the axes is signed, so B = 0 counts as the longer one. Both apsides
        // are then 0, and the focus distance is the root of 0 - 1. The velocity depends on the
        // period, so it becomes NAN with it.
        QTest::newRow("negative A: the period is the root of a negative")
            << -1.0 << 0.0 << 0.0 << QStringList{"Orbital Period: NAN(000) yr",
                                                 "Circumference: -14.8662 AU",
                                                 "Scale: -2.0000 AU",
                                                 "Average Velocity: NAN(000) m/s",
                                                 "Perihelion: . AU",
                                                 "Aphelion: . AU",
                                                 "Focus Distance: NAN(000) AU"};
        // Infinity passes through products and roots as INF, but the circumference subtracts one
        // infinity from another and gives NAN, which the velocity inherits.
        QTest::newRow("infinite A")
            << kInf << 1.0 << 0.0
            << QStringList{"Orbital Period: INF yr", "Circumference: NAN(000) AU",
                           "Scale: INF AU",          "Average Velocity: NAN(000) m/s",
                           "Perihelion: INF AU",     "Aphelion: INF AU",
                           "Focus Distance: INF AU"};
    }
    // Period, circumference, apsides and focus distance are plain texts, while scale and velocity
    // are optional. An absent one is compared as an empty string, matching the empty entries in
    // the table.
    void results() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, e);
        QFETCH(QStringList, texts);
        const Results r = mainCalc(a, b, e);
        QCOMPARE(r.period, texts[0]);
        QCOMPARE(r.circumference, texts[1]);
        QCOMPARE(r.scale.value_or(QString()), texts[2]);
        QCOMPARE(r.velocity.value_or(QString()), texts[3]);
        QCOMPARE(r.perihelion, texts[4]);
        QCOMPARE(r.aphelion, texts[5]);
        QCOMPARE(r.focusDistance, texts[6]);
    }

    // Row numbers are part of the contract, since the window's tests choose planets by index. The
    // numbers are held as text so that trailing zeros survive: "1.0" and "0.0560" must reach the
    // fields exactly as written.
    void presetRows() {
        const auto rows = presets();
        // A wrong size leaves the function here, so the fixed indices up to 12 below are used only
        // on a table of 13 rows.
        QCOMPARE(rows.size(), size_t(13));
        QCOMPARE(QString::fromUtf8(rows[0].row), QStringLiteral("Select Planet"));
        QCOMPARE(QString::fromUtf8(rows[10].row), QString());
        QVERIFY(rows[10].action == Preset::Action::Keep);
        QCOMPARE(QString::fromUtf8(rows[11].row), QStringLiteral("Haley's Comet"));
        QCOMPARE(QString::fromUtf8(rows[3].a), QStringLiteral("1.0"));
        QCOMPARE(QString::fromUtf8(rows[6].e), QStringLiteral("0.0560"));
        QVERIFY(rows[12].action == Preset::Action::Empty);
    }

    // B is A * sqrt(1 - e * e) rounded to four decimals, and Slider2 is 400 * (1 - B / A) with the
    // fraction dropped. For Mercury, .3788 / .3871 = .9786, which gives 8.58 and so 8.
    void presetShape_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("e");
        QTest::addColumn<QString>("minor");
        QTest::addColumn<int>("slider2");
        QTest::newRow("Mercury") << 0.3871 << 0.2056 << ".3788" << 8;
        // Rounding decides this row: B is .72328 before it is written, but the text .7233 equals
        // A, so the ratio is exactly 1 and the slider stands at 0.
        QTest::newRow("Venus: B equals A at four places") << 0.7233 << 0.0068 << ".7233" << 0;
        QTest::newRow("Earth") << 1.0 << 0.0167 << ".9999" << 0;
        QTest::newRow("Pluto") << 39.5294 << 0.2482 << "38.2925" << 12;
        QTest::newRow("Haley's Comet") << 17.8792 << 0.967 << "4.5552" << 298;
        QTest::newRow("typed A 2, e 0.6") << 2.0 << 0.6 << "1.6000" << 80;
        // An empty A leaves no ratio to form. Taking it as 1 draws a circle, slider 0, rather than
        // passing NaN on to the slider.
        QTest::newRow("A 0 (Custom): ratio 0/0 taken as 1") << 0.0 << 0.0 << ".0000" << 0;
        QTest::newRow("e above 1: root of a negative") << 1.0 << 2.0 << "NAN(000)" << 400;
        QTest::newRow("e exactly 1: a flat orbit") << 1.0 << 1.0 << ".0000" << 400;
    }
    // The second step takes its B from the text made by the first, so the slider value includes
    // the rounding to four decimals. Passing the unrounded B would test a different path from the
    // window's.
    void presetShape() {
        QFETCH(double, a);
        QFETCH(double, e);
        QFETCH(QString, minor);
        QFETCH(int, slider2);
        QCOMPARE(presetMinorText(a, e), minor);
        // The window reads B back from its text ("NAN(000)" reads 0).
        const double b = minor == QLatin1String("NAN(000)") ? 0.0 : minor.toDouble();
        QCOMPARE(verticalSliderFor(presetRatio(a, b)), slider2);
    }

    // The ratio is the shorter axis over the longer, e is sqrt(1 - ratio * ratio) and the slider
    // is 400 * (1 - ratio). For A 5 and B 4.5 the ratio is .9, so e is sqrt(.19) = .4359 and the
    // slider 40.
    void calculation_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("ecc");
        QTest::addColumn<int>("slider2");
        QTest::newRow("A 2, B 1") << 2.0 << 1.0 << false << ".8660" << 200;
        // Swapped axes give the same ratio, .5, and so the same e and slider as the row above;
        // only the message flag differs.
        QTest::newRow("A 1, B 2: message, then the same") << 1.0 << 2.0 << true << ".8660" << 200;
        QTest::newRow("A 5, B 4.5") << 5.0 << 4.5 << false << ".4359" << 40;
        QTest::newRow("equal axes") << 3.0 << 3.0 << false << ".0000" << 0;
        QTest::newRow("both empty") << 0.0 << 0.0 << false << ".0000" << 0;
        QTest::newRow("A empty, B 5") << 0.0 << 5.0 << true << "1.0000" << 400;
        // The longer axis is B by signed comparison, so the ratio is -1. Its square still gives e
        // 0, but 400 * (1 - -1) is 800, which must be held at 400.
        QTest::newRow("negative A: slider clamped") << -1.0 << 1.0 << true << ".0000" << 400;
        // 1e-300 divided by 1e300 underflows to 0, the same ratio as an empty A, so e is 1 and the
        // slider stands at its end.
        QTest::newRow("huge ratio: slider clamped") << 1e-300 << 1e300 << true << "1.0000" << 400;
        // Neither axis is greater than the other, so no message is due, and infinity over infinity
        // is taken as ratio 1 just as 0/0 is.
        QTest::newRow("both infinite") << kInf << kInf << false << ".0000" << 0;
        QTest::newRow("A infinite") << kInf << 1.0 << false << "1.0000" << 400;
    }
    void calculation() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, message);
        QFETCH(QString, ecc);
        QFETCH(int, slider2);
        const Calculation c = calculate(a, b);
        QCOMPARE(c.minorLarger, message);
        QCOMPARE(c.eccentricity, ecc);
        QCOMPARE(verticalSliderFor(c.ratio), slider2);
    }

    // C++ leaves the conversion of NaN or an out-of-range double to int undefined, so whole() has
    // to settle the range before it converts. NaN goes to the lower bound, because it compares
    // false with both bounds and needs a rule of its own.
    void wholeNumbers_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("expected");
        QTest::newRow("fraction dropped") << 8.58 << 8;
        QTest::newRow("below the range") << -5.0 << 0;
        QTest::newRow("above the range") << 800.0 << 400;
        QTest::newRow("infinite") << kInf << 400;
        QTest::newRow("minus infinite") << -kInf << 0;
        QTest::newRow("not a number") << kNan << 0;
        QTest::newRow("huge") << 1e300 << 400;
    }
    void wholeNumbers() {
        QFETCH(double, v);
        QFETCH(int, expected);
        QCOMPARE(whole(v, 0, 400), expected);
    }

    // The longer side of the drawing becomes A and the shorter one B, each as side / 400 * scale.
    // At 400/40 the sides are 400 and 360, so A is 5 and B is 360 / 400 * 5 = 4.5.
    void scrolling_data() {
        QTest::addColumn<int>("s1");
        QTest::addColumn<int>("s2");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("ecc");
        QTest::addColumn<QString>("a");  // empty: not written
        QTest::addColumn<QString>("b");
        QTest::newRow("400/40, scale 5") << 400 << 40 << 5.0 << ".4359"
                                         << "5.0000"
                                         << "4.5000";
        // The width is now 200 and the height 360. The height takes over as A, 4.5, while the
        // width becomes B, 2.5, and e is sqrt(1 - (200/360)^2) = .8315.
        QTest::newRow("then Slider1 at 200: the height is longer") << 200 << 40 << 5.0 << ".8315"
                                                                   << "4.5000"
                                                                   << "2.5000";
        // The two results are decided separately: e is about .0999 and is written as "0", yet the
        // sides 200 and 199 differ, so both axes are still written.
        QTest::newRow("200/201: a near-circle reads 0") << 200 << 201 << 5.0 << "0"
                                                        << "2.5000"
                                                        << "2.4875";
        QTest::newRow("no scale yet: A and B left alone") << 400 << 40 << 0.0 << ".4359"
                                                          << ""
                                                          << "";
        QTest::newRow("circle: neither axis written") << 200 << 200 << 5.0 << "0"
                                                      << ""
                                                      << "";
        // A side of length 0 is still a valid shorter axis, so B is written as .0000 and e is 1.
        QTest::newRow("width 0, height 400: e 1") << 0 << 0 << 2.0 << "1.0000"
                                                  << "2.0000"
                                                  << ".0000";
        QTest::newRow("both 0 in size") << 0 << 400 << 2.0 << "0"
                                        << ""
                                        << "";
        // The eccentricity needs only the two sides and is still given. The axes would be
        // infinite, so they are left unwritten.
        QTest::newRow("infinite scale") << 400 << 200 << kInf << ".8660"
                                        << ""
                                        << "";
    }
    void scrolling() {
        QFETCH(int, s1);
        QFETCH(int, s2);
        QFETCH(double, scale);
        QFETCH(QString, ecc);
        QFETCH(QString, a);
        QFETCH(QString, b);
        const Scroll s = scroll(s1, s2, scale);
        QCOMPARE(s.eccentricity, ecc);
        QCOMPARE(s.a.value_or(QString()), a);
        QCOMPARE(s.b.value_or(QString()), b);
    }

    // The second argument is written as 400 minus the wanted height, which makes the sides plain
    // to read: 400 by 398 gives about .0999, and 400 by 397 gives sqrt(1 - .9925^2) = .1222.
    void eccentricityThreshold() {
        // e exactly 0.1 is not above 0.1: written as "0".
        QCOMPARE(scroll(400, 400 - 398, 1.0).eccentricity, QStringLiteral("0"));
        // Confirms in floating point that the height of 398 really lies under the threshold, so
        // the "0" above cannot be blamed on rounding.
        QVERIFY(std::sqrt(1.0 - (398.0 * 398.0) / (400.0 * 400.0)) < 0.1);
        QCOMPARE(scroll(400, 400 - 397, 1.0).eccentricity, QStringLiteral(".1222"));
    }

    // The oval starts at (200 - Slider1 / 2, Slider2 / 2) and its axes cross at (200, 200). The
    // foci lie c pixels from that centre along the longer side, where c is the whole part of the
    // root of the difference of the squared half sides.
    void geometry_data() {
        QTest::addColumn<int>("s1");
        QTest::addColumn<int>("s2");
        QTest::addColumn<QRect>("oval");
        QTest::addColumn<QLine>("horizontal");
        QTest::addColumn<QLine>("vertical");
        QTest::addColumn<QColor>("hColor");
        QTest::addColumn<QColor>("vColor");
        QTest::addColumn<QRect>("sun");
        QTest::addColumn<QRect>("focus");  // null: none
        QTest::newRow("circle 200/200")
            << 200 << 200 << QRect(100, 100, 200, 200) << QLine(100, 200, 300, 200)
            << QLine(200, 100, 200, 300) << kEqual << kEqual << QRect(196, 196, 10, 10) << QRect();
        // The half sides are 200 and 180, so c is 87. The ten-pixel sun starts at 200 - 87 - 10 =
        // 103, and the six-pixel empty focus at 200 + 87 - 4 = 283.
        QTest::newRow("400/40: sun five pixels left of its focus")
            << 400 << 40 << QRect(0, 20, 400, 360) << QLine(0, 200, 400, 200)
            << QLine(200, 20, 200, 380) << kMajor << kMinor << QRect(103, 196, 10, 10)
            << QRect(283, 198, 6, 6);
        // Now c is the whole part of sqrt(180^2 - 100^2), 149, and the foci lie one above the
        // other. The sun is the lower one, from y 200 + 149 - 5 = 344, and here it is centred on
        // its focus.
        QTest::newRow("200/40: the height is the major axis")
            << 200 << 40 << QRect(100, 20, 200, 360) << QLine(100, 200, 300, 200)
            << QLine(200, 20, 200, 380) << kMinor << kMajor << QRect(195, 344, 10, 10)
            << QRect(198, 49, 6, 6);
        // With c at its largest, 200, the sun's square begins at -10, outside the picture. The
        // rectangles are not clipped, so negative positions are valid results.
        QTest::newRow("flat: Slider2 at 400")
            << 400 << 400 << QRect(0, 200, 400, 0) << QLine(0, 200, 400, 200)
            << QLine(200, 200, 200, 200) << kMajor << kMinor << QRect(-10, 196, 10, 10)
            << QRect(396, 198, 6, 6);
        QTest::newRow("width 0, height 400")
            << 0 << 0 << QRect(200, 0, 0, 400) << QLine(200, 200, 200, 200)
            << QLine(200, 0, 200, 400) << kMinor << kMajor << QRect(195, 395, 10, 10)
            << QRect(198, -2, 6, 6);
        QTest::newRow("odd values drop the half pixel")
            << 399 << 1 << QRect(0, 0, 399, 399) << QLine(0, 200, 399, 200)
            << QLine(200, 0, 200, 399) << kEqual << kEqual << QRect(196, 196, 10, 10) << QRect();
    }
    void geometry() {
        QFETCH(int, s1);
        QFETCH(int, s2);
        QFETCH(QRect, oval);
        QFETCH(QLine, horizontal);
        QFETCH(QLine, vertical);
        QFETCH(QColor, hColor);
        QFETCH(QColor, vColor);
        QFETCH(QRect, sun);
        QFETCH(QRect, focus);
        const Picture p = picture(s1, s2);
        QCOMPARE(p.oval, oval);
        QCOMPARE(p.horizontal, horizontal);
        QCOMPARE(p.vertical, vertical);
        QCOMPARE(p.horizontalColor, hColor);
        QCOMPARE(p.verticalColor, vColor);
        QCOMPARE(p.sun, sun);
        // An absent empty focus compares as a null QRect, which the circle rows use to say that no
        // second focus is drawn.
        QCOMPARE(p.emptyFocus.value_or(QRect()), focus);
    }

    void focusDistance() {
        QCOMPARE(picture(400, 40).c, 87);  // whole(sqrt(7600))
        QCOMPARE(picture(400, 400).c, 200);
        QCOMPARE(picture(200, 200).c, 0);
    }

    // X is (x - 200) / (Slider1 / 2) * A, and Y is the height of the ellipse there, B * sqrt(1 -
    // (X / A)^2). For the Earth at x 100 that is -.5 and .9999 * sqrt(.75) = .866.
    void pointer_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("slider1");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("xText");
        QTest::addColumn<QString>("yText");
        QTest::newRow("Earth, left edge") << 0 << 400 << 1.0 << 0.9999 << "X: -1.000 AU"
                                          << "Y: .000 AU";
        QTest::newRow("Earth, X 100") << 100 << 400 << 1.0 << 0.9999 << "X: -.500 AU"
                                      << "Y: .866 AU";
        QTest::newRow("Earth, centre") << 200 << 400 << 1.0 << 0.9999 << "X: .000 AU"
                                       << "Y: 1.000 AU";
        QTest::newRow("Earth, X 300") << 300 << 400 << 1.0 << 0.9999 << "X: .500 AU"
                                      << "Y: .866 AU";
        QTest::newRow("Earth, X 399") << 399 << 400 << 1.0 << 0.9999 << "X: .995 AU"
                                      << "Y: .100 AU";
        // The drawn half width is 100 pixels and stands for A = 0.5, so pixel 100 is the left end
        // of the orbit, where Y is 0.
        QTest::newRow("halved width: end of the drawn orbit")
            << 100 << 200 << 0.5 << 0.9999 << "X: -.500 AU"
            << "Y: .000 AU";
        // Outside the drawn orbit X is still extrapolated, -200 / 100 * 0.5 = -1. Y becomes the
        // root of a negative number and shows as NAN.
        QTest::newRow("beyond the ends") << 0 << 200 << 0.5 << 0.9999 << "X: -1.000 AU"
                                         << "Y: NAN(000) AU";
        QTest::newRow("A empty") << 300 << 400 << 0.0 << 1.0 << "X: .000 AU"
                                 << "Y: NAN(000) AU";
        // A width of 0 divides by zero: 100 / 0 gives INF, while the centre column in the next row
        // is 0 / 0 and gives NAN.
        QTest::newRow("Slider1 at 0") << 300 << 0 << 1.0 << 1.0 << "X: INF AU"
                                      << "Y: NAN(000) AU";
        QTest::newRow("Slider1 at 0, centre column") << 200 << 0 << 1.0 << 1.0 << "X: NAN(000) AU"
                                                     << "Y: NAN(000) AU";
    }
    void pointer() {
        QFETCH(int, x);
        QFETCH(int, slider1);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, xText);
        QFETCH(QString, yText);
        const Readout r = readout(x, slider1, a, b);
        QCOMPARE(r.x, xText);
        QCOMPARE(r.y, yText);
    }
};

KELVARA_TEST_MAIN(TestOrbitModel)
#include "tst_orbitmodel.moc"
