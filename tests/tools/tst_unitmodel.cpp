// The unit converter's tables, headless: the unit list and its codes, the hidden
// pop-up, and the conversion of each category, with the Parts' edge cases.

#include <QTest>

#include "kit/numbers.h"
#include "support/testmain.h"
#include "tools/unitconverter/unitmodel.h"

using unitconverter::convert;
using unitconverter::Result;

using Rows = QMap<int, QString>;

namespace {

// "row=text" pairs for the value column, rows from 1.
QMap<int, QString> values(const Result& r) {
    // Turns the zero-based result array into a map keyed by table row and leaves empty values out,
    // so the map's size is the number of rows written.
    QMap<int, QString> out;
    for (int i = 0; i < unitconverter::kRows; ++i)
        if (!r.convert[std::size_t(i)].isEmpty())
            out.insert(i + 1, r.convert[std::size_t(i)]);
    return out;
}

}  // namespace

// Checks the model without a window: first the lists and their codes, then convert(), which takes
// a code as text and a value and returns fifteen names and values plus two flags. Arrays are
// indexed from 0 while boldPair and the expected maps count rows from 1, so description[10] is row
// 11.
class TestUnitModel : public QObject {
    Q_OBJECT

  private slots:
    void listsAndCodes() {
        QCOMPARE(unitconverter::categories().size(), 11);
        QCOMPARE(unitconverter::categories().at(9), QString());
        const std::vector<unitconverter::UnitRow> all = unitconverter::allUnitRows();
        // The 79 rows are made up of 10 blanks, 15 data tables with codes from 100 up, and 54
        // units.
        QCOMPARE(int(all.size()), 79);
        int blanks = 0, data = 0;
        QSet<QString> texts;
        for (const auto& r : all) {
            if (r.text.isEmpty()) {
                ++blanks;
                // A blank row must carry no code, so that choosing it can start no conversion.
                QVERIFY(r.code.isEmpty());
                continue;
            }
            // Texts have to be unique across all categories, because findRow is given the text
            // alone, without a category.
            QVERIFY2(!texts.contains(r.text), qPrintable(r.text));
            texts.insert(r.text);
            if (r.code.toInt() >= 100)
                ++data;
        }
        QCOMPARE(blanks, 10);
        QCOMPARE(data, 15);
        QCOMPARE(int(unitconverter::unitRows("Length").size()), 12);
        QCOMPARE(int(unitconverter::unitRows("Mass").size()), 6);
        QCOMPARE(int(unitconverter::unitRows("Constants & Data").size()), 22);
        QVERIFY(unitconverter::unitRows(QString()).empty());
        const auto* grams = unitconverter::findRow("Grams");
        QVERIFY(grams);
        QCOMPARE(grams->code, QString("32"));
        // Counted from 1; the loop at the end of this test subtracts 1 to index the value array
        // and skips rows whose boldPair is not positive.
        QCOMPARE(grams->boldPair, 5);
        const auto* notation = unitconverter::findRow("Notation");
        QCOMPARE(notation->code, QString("114"));
        QVERIFY(!notation->hidesField);
        QVERIFY(unitconverter::findRow("Abbreviations A-M")->hidesField);
        // Blank rows exist in the lists, yet an empty text finds none of them: the result is null,
        // as for an unknown name.
        QVERIFY(!unitconverter::findRow(QString()));
        QVERIFY(!unitconverter::findRow("Furlongs"));
        // Every unit row's code has a block whose own row holds v itself.
        for (const auto& r : all)
            if (r.boldPair > 0)
                QCOMPARE(convert(r.code, 12).convert[std::size_t(r.boldPair - 1)], QString("12"));
    }

    void popupRows() {
        const QStringList rows = unitconverter::popupRows();
        QCOMPARE(rows.size(), 63);
        // Separators are rows too, so they take up an index, and removing one would shift the rows
        // after it.
        QCOMPARE(rows.at(5), QString(29, '-'));
        QCOMPARE(rows.at(11), QString("Astronomical Units"));
        QCOMPARE(rows.at(41), QString("Planets' Gravity (m/s\u00B2)"));
        QCOMPARE(rows.at(60), QString("Projecile Drag Coefficients"));
        QCOMPARE(rows.at(62), QString("Scientific Notation Converter"));
        QCOMPARE(unitconverter::codes().size(), 84);
    }

    void conversions_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("value");
        QTest::addColumn<Rows>("expected");  // value rows that must match
        // The total catches rows that are written but not listed in expected, so a case needs to
        // list only the rows of interest.
        QTest::addColumn<int>("written");    // value rows written in all
        // Builds the map from row and text pairs, so that a case can list a few rows and leave the
        // others out.
        auto row = [](std::initializer_list<std::pair<int, QString>> l) {
            QMap<int, QString> m;
            for (const auto& [k, v] : l)
                m.insert(k, v);
            return m;
        };
        // Expected texts come from kit::str on the same arithmetic, such as 12 / 36 for yards, so
        // the comparison covers the last printed digit without spelling it out.
        QTest::newRow("inches 12") << "1" << 12.0
                                   << row({{1, "12"},
                                           {2, "1"},
                                           {3, kit::str(12.0 / 36)},
                                           {4, kit::str(12.0 / 63360)},
                                           {6, kit::str(12 * 25.4)}})
                                   << 10;
        // 1 mile is 63360 inches, 5280 feet and 1760 yards; the metric rows rest on 1609.34 metres
        // to the mile.
        QTest::newRow("miles 1") << "4" << 1.0
                                 << row({{1, "63360"},
                                         {2, "5280"},
                                         {3, "1760"},
                                         {4, "1"},
                                         {6, "1609340"},
                                         {7, "160934"}})
                                 << 10;
        // Feet use the rounded factor 0.000189 and not 1 / 5280, which would print
        // 0.000189393939... Deriving one factor from another would change this text.
        QTest::newRow("feet to miles 0.000189") << "2" << 1.0 << row({{4, "0.000189"}}) << 10;
        QTest::newRow("feet -3") << "2" << -3.0 << row({{3, "-1"}, {1, "-36"}}) << 10;
        // The minutes row multiplies by 0.0166667, so 12 seconds read 0.2000004 and not 0.2.
        QTest::newRow("seconds 12")
            << "17" << 12.0
            << row({{1, "12000000000"}, {3, "12000"}, {4, "12"}, {5, kit::str(12 * 0.0166667)}})
            << 10;
        // 7 * 0.142857 = 0.999999: a full week does not read as 1.
        QTest::newRow("days to weeks") << "20" << 7.0 << row({{8, kit::str(7 * 0.142857)}}) << 10;
        QTest::newRow("degrees 180")
            << "25" << 180.0 << row({{1, "180"}, {2, kit::str(180 * 0.0174532925199433)}}) << 2;
        // 2000 * 0.000499999 = 0.999998, again the table's own factor and not an exact half of a
        // thousandth.
        QTest::newRow("pounds 2000 to tons")
            << "29" << 2000.0 << row({{3, kit::str(2000 * 0.000499999)}}) << 5;
        QTest::newRow("kilograms 12") << "33" << 12.0 << row({{5, "12000"}}) << 5;
        QTest::newRow("force labels pounds")
            << "63" << 4.4482 << row({{3, kit::str(4.4482 * 0.2248)}}) << 3;
        QTest::newRow("pressure atm") << "66" << 1.0 << row({{3, "76"}, {5, "101325"}}) << 5;
        // One mile a minute is 60 miles an hour, 60 * 5280 = 316800 feet an hour, and 5280 / 60 =
        // 88 feet a second.
        QTest::newRow("mph from miles/minute")
            << "72" << 1.0
            << row({{1, "60"}, {2, "1"}, {3, "316800"}, {4, "5280"}, {5, "88"}, {7, "1.609344"}})
            << 8;
        // Dividing by 5280 gives exactly 1; multiplying by a rounded reciprocal would not.
        QTest::newRow("feet/hour divides") << "73" << 5280.0 << row({{1, "1"}, {3, "5280"}}) << 8;
        // This block has four rows and factors of its own: 1.6092 here, where code 72 uses
        // 1.609344.
        QTest::newRow("legacy mph")
            << "53" << 1.0 << row({{1, "0.447"}, {2, "1.6092"}, {3, "1.466607"}, {4, "1"}}) << 4;
        QTest::newRow("gallons") << "82" << 12.0 << row({{1, "96"}, {2, "48"}, {3, "12"}}) << 5;
        QTest::newRow("kilowatt-hour")
            << "38" << 1.0 << row({{1, "860421"}, {2, "3600000"}, {3, "1000"}, {4, "1"}}) << 4;
        // 6.25e18 * 1.6022e-19 = 1.001375, so the two directions do not cancel to 1.
        QTest::newRow("eV not reciprocal")
            << "87" << 6.25e18 << row({{4, kit::str(6.25e18 * 1.6022e-19)}}) << 5;
        QTest::newRow("celsius 100")
            << "90" << 100.0 << row({{1, "100"}, {2, "212"}, {3, "373.15"}}) << 3;
        // -40 is the same on both scales, which holds only if the offset of 32 and the scale
        // factor are applied in the right order.
        QTest::newRow("fahrenheit -40") << "91" << -40.0 << row({{1, "-40"}, {2, "-40"}}) << 3;
        QTest::newRow("kelvin 0, below nothing")
            << "92" << 0.0 << row({{1, "-273.15"}, {3, "0"}}) << 3;
        // There is no floor at absolute zero: -300 * 1.8 + 32 = -508 is written like any other
        // value.
        QTest::newRow("celsius below absolute zero")
            << "90" << -300.0 << row({{1, "-300"}, {2, "-508"}}) << 3;
        // Code 114 keeps three decimals of 1.23456 and gives 1.235, while code 62 keeps two and
        // gives 1.23.
        QTest::newRow("notation 114") << "114" << 123456.0 << row({{1, "1.235e+5"}}) << 1;
        QTest::newRow("notation 62") << "62" << 123456.0 << row({{1, "1.23e+5"}}) << 1;
        // Trailing zeros are dropped and the exponent is not padded: -1.2e-4, not -1.20e-04.
        QTest::newRow("notation negative") << "62" << -0.00012 << row({{1, "-1.2e-4"}}) << 1;
        // 1e308 * 63360 overflows to INF in the inches row, while the miles row is the value
        // itself and stays finite; the overflowed rows still count as written.
        QTest::newRow("overflow") << "4" << 1e308 << row({{1, "INF"}, {4, kit::str(1e308)}}) << 10;
    }
    void conversions() {
        QFETCH(QString, code);
        QFETCH(double, value);
        // The alias is needed here: QFETCH is a macro, and the comma in QMap<int, QString> would
        // split its argument.
        QFETCH(Rows, expected);
        QFETCH(int, written);
        const Result r = convert(code, value);
        QVERIFY(r.block);
        const QMap<int, QString> got = values(r);
        QCOMPARE(got.size(), written);
        // A row missing from got yields an empty text, which differs from the expected one and so
        // fails the comparison.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(got.value(it.key()), it.value());
    }

    void namesPerCategory() {
        QCOMPARE(convert("8", 1).description[10], QString("Astron. Unit"));
        // Row 5 is the gap between the two groups of length units.
        QCOMPARE(convert("8", 1).description[4], QString());
        QCOMPARE(convert("30", 1).description[2], QString("Tons (Short)"));
        QCOMPARE(convert("65", 1).description[2], QString("Pounds"));
        QCOMPARE(convert("68", 1).description[2], QString("Cm. of mercury"));
        QCOMPARE(convert("77", 1).description[6], QString("Kilometers/min"));
        QCOMPARE(convert("50", 1).description[3], QString("m/h"));
        QCOMPARE(convert("114", 1).description[0], QString("Notation:"));
    }

    // Codes without a block (and code 39's empty block) change nothing.
    void codesWithoutBlock_data() {
        QTest::addColumn<QString>("code");
        // Codes are matched as text, not as numbers: "07", "7 ", " 7" and "7.0" find no block even
        // though they would read as 7.
        for (const char* c :
             {"", "0", "5", "39", "40", "46", "48", "55", "115", "07", "7 ", " 7", "7.0"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void codesWithoutBlock() {
        QFETCH(QString, code);
        QVERIFY(!convert(code, 12).block);
    }

    void dataTables() {
        const Result fundamental = convert("102", 12);
        QCOMPARE(fundamental.description[0], QString("\u03C0"));
        QCOMPARE(fundamental.convert[0], QString("3.141592654"));
        QCOMPARE(fundamental.description[6], QString("H"));
        // A row may have a name and no value, so an empty value does not mean an unused row.
        QCOMPARE(fundamental.convert[6], QString());
        QCOMPARE(convert("103", 0).description[14], QString("\u03D5"));
        QCOMPARE(convert("103", 0).description[6], QString("\u03BC"));
        QCOMPARE(convert("111", 0).description[1], QString("\u2206"));
        QCOMPARE(convert("111", 0).convert[2], QString("Perpindicular"));
        // A table of texts ignores the value passed in, even a negative one.
        QCOMPARE(convert("100", -5).convert[13], QString("meters/second"));
        QCOMPARE(convert("100", 0).description[14], QString());
        // Values that do not depend on the value field.
        QCOMPARE(convert("105", 12).convert[4], QString("18986e23"));
        QCOMPARE(convert("108", 12).convert[0], QString("88.0"));
        QCOMPARE(convert("107", 12).convert[10], QString("n/a"));
        QVERIFY(convert("57", 12).fieldHidden);
        // Table values are stored as texts and shown as written: .35 under code 57 but 0.2 under
        // code 58.
        QCOMPARE(convert("57", 12).convert[5], QString(".35"));
        QCOMPARE(convert("58", 12).convert[5], QString("0.2"));
        QVERIFY(convert("60", 12).fieldHidden);
        // A code from 100 up does not by itself hide the field: 102 and 114 leave it shown.
        QVERIFY(!convert("102", 12).fieldHidden);
        QVERIFY(!convert("114", 12).fieldHidden);
    }

    // Data mended against what the units of the tables name.
    void mendedData() {
        QCOMPARE(convert("106", 0).convert[12], QString("6.96e8"));      // the Sun, in metres
        // The comparison is on the text, so an equal number in another form, such as 2.5559e7,
        // would fail.
        QCOMPARE(convert("106", 0).convert[6], QString("25559e3"));      // Uranus
        QCOMPARE(convert("106", 0).convert[7], QString("24764e3"));      // Neptune
        QCOMPARE(convert("110", 0).convert[12], QString("617700"));      // the Sun's escape speed
        QCOMPARE(convert("112", 0).convert[2], QString("1.67493e-27"));  // neutron
        QCOMPARE(convert("112", 0).convert[5], QString("9.10938e-31"));  // beta: an electron
    }
};

KELVARA_TEST_MAIN(TestUnitModel)
#include "tst_unitmodel.moc"
