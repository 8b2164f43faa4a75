// The periodic table's element data and molar-mass arithmetic, headless: every
// element once, in order, with its record method; list rows and masses that agree
// with the record; masses against the standard atomic weights; record texts
// character for character; hit areas that tile the table; the converters.

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>

#include "tools/periodictable/elements.h"
#include "tools/periodictable/molarmass.h"

using periodictable::Element;

namespace {

// Checks the element table and the conversion functions through plain lookups, rectangles and
// string comparisons. The names here are written out apart from the table, index i standing for
// atomic number i + 1, so an entry that is dropped, moved or renamed fails against them. Rules for
// the whole table are checked by walking elements(), while single values come from the _data
// functions. The converter tests pass a total and typed text straight in and compare finished
// strings, so rounding and the number of decimals are part of what is fixed. No test leaves state
// behind for another.
const char* const kMethods[] = {
    "hydrogen",     "Helium",        "lithium",     "Berylium",   "Boron",        "Carbon",
    "Nitrogen",     "Oxygen",        "Flourine",    "Neon",       "sodium",       "Magnesium",
    "Aluminum",     "Silicon",       "Phosphorus",  "Sulfur",     "Chlorine",     "Argon",
    "potassium",    "calcium",       "Scandium",    "Titanium",   "Vanadium",     "Chromium",
    "Manganese",    "Iron",          "Cobalt",      "Nickel",     "Copper",       "Zinc",
    "Gallium",      "Germanium",     "Arsenic",     "Selenium",   "Bromine",      "Krypton",
    "rubidium",     "Stronium",      "Yttrium",     "Zirconium",  "Niobium",      "Molybdenum",
    "Technetium",   "Ruthenium",     "Rhodium",     "Palladium",  "Silver",       "Cadmium",
    "Indium",       "Tin",           "Antimony",    "Tellurium",  "Iodine",       "Xenon",
    "cesium",       "Barium",        "Lanthanum",   "Cerium",     "Praseodymium", "Neodymium",
    "Promethium",   "Samarium",      "Europium",    "Gadolinium", "Terbium",      "Dysprosium",
    "Holmium",      "Erbium",        "Thulium",     "Ytterbium",  "Lutenium",     "hafnium",
    "Tantalum",     "Tungsten",      "Rhenium",     "Osmium",     "Iridium",      "Platinum",
    "Gold",         "Mercury",       "Thallium",    "Lead",       "Bismuth",      "Polonium",
    "Astatine",     "Radon",         "francium",    "Radium",     "Actinium",     "Thorium",
    "Protactinium", "Uranium",       "Neptunian",   "Plutonium",  "Americium",    "Curium",
    "Berkelium",    "Californium",   "Einsteinium", "Fermium",    "Mendelevium",  "Nobelium",
    "lawrencium",   "Rutherfordium", "Dubnium",     "Seaborgium", "Bohrium",      "Hassium",
    "Meitnerium",   "Darmstadtium",  "Roentgenium", "Ununbium"};

// Decodes UTF-8 because record texts such as "-258.975º C" and "7.39 cm³/mol" hold characters of
// two bytes each; read as Latin-1, each would turn into two characters.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Returns a reference so that callers can read a field directly. An unknown name ends the whole
// run through qFatal, which prints it, since there is no entry to refer to.
const Element& byMethod(const char* m) {
    const Element* e = periodictable::byMethod(QLatin1String(m));
    if (!e)
        qFatal("no element method %s", m);
    return *e;
}

}  // namespace

// Each slot whose name ends in _data fills the rows for the slot of the same name without the
// ending, which then runs once for each row. The names have to change together.
class TestPeriodicTableModel : public QObject {
    Q_OBJECT
  private slots:
    void everyElementOnceInOrder() {
        const auto all = periodictable::elements();
        QCOMPARE(all.size(), size_t(112));
        // Checked before the loop, which reads kMethods at each index of the table: QCOMPARE
        // leaves the test when the lengths differ, so the index stays in range.
        QCOMPARE(std::size(kMethods), size_t(112));
        QSet<QString> methods;
        for (size_t i = 0; i < all.size(); ++i) {
            const Element& e = all[i];
            QCOMPARE(e.number, int(i) + 1);
            QCOMPARE(QString::fromLatin1(e.method), QString::fromLatin1(kMethods[i]));
            QCOMPARE(e.recordText(2), QString::number(e.number));
            // Compares addresses, not contents: all three lookups must return a pointer into the
            // one table, and find this very entry by number, method and hit area.
            QCOMPARE(periodictable::element(e.number), &e);
            QCOMPARE(periodictable::byMethod(QLatin1String(e.method)), &e);
            QCOMPARE(periodictable::byHitArea(QLatin1String(e.hitArea)), &e);
            methods.insert(QLatin1String(e.method));
        }
        // A set drops duplicates, so it reaches 112 only when no method name occurs twice.
        QCOMPARE(methods.size(), 112);
        // Numbers start at 1, so 0 and 113 are the nearest values outside the table at either end;
        // both must give null.
        QVERIFY(!periodictable::element(0));
        QVERIFY(!periodictable::element(113));
        QVERIFY(!periodictable::byMethod("Hydrogen"));  // names match exactly
    }

    // The list row is the name without its symbol, two blanks, "- " and the mass
    // text; the added double is that text read as a number.
    void listRowsAndMassesAgreeWithTheRecord() {
        // Removes the symbol at the end of a record name: "Hafnium (Hf)" becomes "Hafnium". A name
        // without one, such as "Iridium", passes unchanged.
        static const QRegularExpression symbol(QStringLiteral(" \\([A-Za-z]+\\)$"));
        for (const Element& e : periodictable::elements()) {
            QString name = e.recordText(0);
            name.remove(symbol);
            const QString mass = e.recordText(1);
            QCOMPARE(e.rowText(), name + QStringLiteral("  - ") + mass);
            bool ok = false;
            QCOMPARE(e.mass, mass.toDouble(&ok));
            QVERIFY2(ok, e.method);
            // Must be above zero because the converters treat a zero total as "no element
            // pressed".
            QVERIFY(e.mass > 0);
        }
    }

    void massesAgreeWithStandardAtomicWeights_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("standard");
        // The standard column holds reference weights, not the table's own figures; hydrogen is
        // 1.008 here and 1.00794 in the table.
        QTest::newRow("H") << 1 << 1.008;
        QTest::newRow("He") << 2 << 4.002602;
        QTest::newRow("Be") << 4 << 9.0121831;
        QTest::newRow("C") << 6 << 12.011;
        QTest::newRow("N") << 7 << 14.007;
        QTest::newRow("O") << 8 << 15.999;
        QTest::newRow("Na") << 11 << 22.98976928;
        QTest::newRow("Cl") << 17 << 35.45;
        QTest::newRow("Fe") << 26 << 55.845;
        QTest::newRow("Th") << 90 << 232.0377;
        QTest::newRow("U") << 92 << 238.02891;
    }
    void massesAgreeWithStandardAtomicWeights() {
        QFETCH(int, number);
        QFETCH(double, standard);
        const Element* e = periodictable::element(number);
        QVERIFY(e);
        // Dividing by the standard makes the limit relative, one part in ten thousand, for light
        // and heavy elements alike. Hydrogen is off by 0.00006 / 1.008, about 6e-5, and passes.
        QVERIFY2(std::abs(e->mass - standard) / standard < 1e-4, e->record[1]);
        // Hover, record, total and list row carry one figure.
        QCOMPARE(QString::fromUtf8(e->hoverMass).toDouble(), number == 2 ? 4.0026 : e->mass);
    }

    void recordTextsAsWritten_data() {
        QTest::addColumn<QString>("method");
        // The index given to recordText(): 0 is the name, 1 the mass, 3 the series, 4 the length
        // in Angstroms, 5 the volume, 6 and 7 the temperatures, 8 the kJ/mol figure and 9 the
        // oxidation states.
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("text");
        auto row = [](const char* m, int label, const char* text) {
            // The row's tag joins method and index, as in "Gold 9", so a failure names the exact
            // text. u() is needed for the º and ³ marks.
            QTest::addRow("%s %d", m, label) << u(m) << label << u(text);
        };
        row("hydrogen", 0, "Hydrogen");
        row("hydrogen", 4, ".79 Angstroms");
        row("hydrogen", 6, "-258.975º C");
        // The leading blank belongs to the text. Comparison is character for character, so
        // trimming blanks in the table would fail here.
        row("hydrogen", 8, " .05868 kJ/mol");
        row("Berylium", 0, "Berylium (Be)");
        row("Berylium", 1, "9.012182");
        row("Stronium", 0, "Strontium (Sr)");
        row("francium", 4, "n/a Angstroms");
        row("Radium", 3, "Alkali-Earth metals");
        row("hafnium", 0, "Hafnium (Hf)");
        row("Titanium", 9, "+3,+4");
        row("Manganese", 5, "7.39 cm³/mol");
        // This text has no leading blank and the next one, of the same meaning, has one; the two
        // must not be made alike.
        row("Seaborgium", 8, "n/a kJ/mol");
        row("Dubnium", 8, " n/a kJ/mol");
        row("Chromium", 3, "Transition Metals");
        // The name has no symbol and the temperature below has no º mark, unlike most rows here;
        // both forms are kept as they stand.
        row("Iridium", 0, "Iridium");
        row("Iridium", 6, "2443 C");
        row("Lutenium", 3, "Anthanides");
        row("lawrencium", 7, "n/a C");
        row("Gold", 9, "+1, (+3)");
        row("Meitnerium", 1, "268");
        row("Carbon", 8, " n/a kJ/mol");
        row("Carbon", 3, "Non-Metal");
        row("Germanium", 8, "36.94 kJ/mol");
        row("Thallium", 9, "(+1), +3");
        // The record keeps this spelling, and hoverTexts_data() expects the same one in the strip.
        row("Flourine", 0, "Flourine (F)");
        row("Polonium", 9, "+2,+4");
        row("Krypton", 1, "83.8");
        row("Argon", 4, "0.88 Angstroms");
        row("Argon", 5, "24.2 cm³/mol");
        row("Argon", 6, "-189.35º C");
        row("Argon", 7, "-185.85º C");
        row("Argon", 8, "1.188 kJ/mol");
        row("Lanthanum", 8, " 6.2 kJ/mol");
        row("Promethium", 6, "1042º C");
        row("Promethium", 7, "3000º C");
        row("Promethium", 8, "7.13 kJ/mol");
        row("Protactinium", 6, "1600 C");
        row("Uranium", 6, "1132 C");
        row("Neptunian", 0, "Neptunian (Np)");
        row("Berkelium", 6, "986º C");
        row("Californium", 7, "n/aº C");
        row("Thorium", 1, "232.0281");
        row("Nobelium", 9, "+2,+3");
    }
    // Looks up by method name and reads one label, so each row stands alone and a wrong text does
    // not hide the others.
    void recordTextsAsWritten() {
        QFETCH(QString, method);
        QFETCH(int, label);
        QFETCH(QString, text);
        const Element* e = periodictable::byMethod(method);
        QVERIFY(e);
        QCOMPARE(e->recordText(label), text);
    }

    // The marks are U+00BA and U+00B3 everywhere, never the degree sign.
    void temperatureAndVolumeMarks() {
        for (const Element& e : periodictable::elements()) {
            // U+00B0 looks much like U+00BA in many fonts but is another character, so a retyped
            // temperature could slip in unnoticed. All ten texts are searched, not just the
            // temperatures.
            for (int i = 0; i < 10; ++i)
                QVERIFY2(!e.recordText(i).contains(QChar(0x00B0)), e.method);
            // The escape fixes the character whatever the source file's encoding. A volume text
            // must carry the unit even where it has no figure.
            QVERIFY2(e.recordText(5).endsWith(QStringLiteral(" cm\u00B3/mol")), e.method);
            // Both written forms pass, with the mark as in "986º C" and without it as in "1600 C".
            QVERIFY2(e.recordText(6).endsWith(QStringLiteral("\u00BA C")) ||
                         e.recordText(6).endsWith(QStringLiteral(" C")),
                     e.method);
        }
        // Numbers 96 and 97 carry the same mass, so a mass cannot serve as a key to find an
        // element.
        QCOMPARE(byMethod("Curium").mass, byMethod("Berkelium").mass);
    }

    // The numbers in the area names do not follow the elements: lithium has Canvas3, beryllium
    // Canvas9 and helium Canvas83. The link between them therefore has to come from the table.
    void hoverTexts_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("method");
        QTest::newRow("H") << "Canvas2" << QStringList{"1", "Hydrogen", "1.00794", "+1"}
                           << "hydrogen";
        QTest::newRow("He") << "Canvas83" << QStringList{"2", "Helium", "4.0026", "--"} << "Helium";
        QTest::newRow("Li") << "Canvas3" << QStringList{"3", "Lithium", "6.941", "+1"} << "lithium";
        QTest::newRow("Be") << "Canvas9" << QStringList{"4", "Beryllium", "9.012182", "+2"}
                            << "Berylium";
        QTest::newRow("B") << "Canvas53" << QStringList{"5", "Boron", "10.811", "+3"} << "Boron";
        QTest::newRow("C") << "Canvas58" << QStringList{"6", "Carbon", "12.0107", "+4"} << "Carbon";
        QTest::newRow("N") << "Canvas63" << QStringList{"7", "Nitrogen", "14.00674", "-3"}
                           << "Nitrogen";
        QTest::newRow("O") << "Canvas68" << QStringList{"8", "Oxygen", "15.9994", "-2"} << "Oxygen";
        QTest::newRow("F") << "Canvas73" << QStringList{"9", "Flourine", "18.9984", "-1"}
                           << "Flourine";
        QTest::newRow("Ne") << "Canvas78" << QStringList{"10", "Neon", "20.1797", "--"} << "Neon";
    }
    // Goes from area to element, the way a hover does, then checks that the same entry also names
    // the method a press would run.
    void hoverTexts() {
        QFETCH(QString, area);
        QFETCH(QStringList, texts);
        QFETCH(QString, method);
        const Element* e = periodictable::byHitArea(area);
        QVERIFY(e);
        QCOMPARE(e->hoverTexts(), texts);
        QCOMPARE(QString::fromLatin1(e->method), method);
    }

    // The other hover texts follow the same forms.
    void hoverForms() {
        // Allows a sign with a single digit, "--" or "n/a", and nothing around them. "+4" passes;
        // a list such as gold's record text "+1, (+3)" would not.
        static const QRegularExpression charge(QStringLiteral("^([+-]\\d|--|n/a)$"));
        for (const Element& e : periodictable::elements()) {
            const QStringList t = e.hoverTexts();
            QCOMPARE(t[0], QString::number(e.number));
            // A strip name carries no symbol in brackets and starts with a capital, even where the
            // method name is in lower case, as in "hydrogen".
            QVERIFY2(!t[1].contains(QLatin1Char('(')) && t[1].at(0).isUpper(), e.method);
            // Helium is left out because its strip mass is the shorter 4.0026, while the record
            // has 4.002602.
            if (e.number != 2)
                QCOMPARE(t[2], e.recordText(1));
            QVERIFY2(charge.match(t[3]).hasMatch(), e.method);
            // "--" exactly for the noble gases.
            QCOMPARE(t[3] == QLatin1String("--"), e.period <= 7 && e.group == 18);
        }
        // The method name is a key and may be spelled differently from the name shown. Changing
        // the key to match would break each lookup by it, among them those in the window tests.
        QCOMPARE(QString::fromUtf8(byMethod("Lutenium").hoverName), QStringLiteral("Lutetium"));
        QCOMPARE(QString::fromUtf8(byMethod("Neptunian").hoverName), QStringLiteral("Neptunium"));
        QCOMPARE(QString::fromUtf8(byMethod("Stronium").hoverName), QStringLiteral("Strontium"));
    }

    void fixedHitAreas_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // The right-hand columns are unevenly spaced: 407, 435, 463, 493, 520 and 551 are 28, 28,
        // 30, 27 and 31 apart. One column width cannot produce them, so each is fixed here.
        const struct {
            const char* name;
            int left, top;
        } fixed[] = {{"Canvas2", 63, 69},   {"Canvas83", 551, 69}, {"Canvas3", 63, 97},
                     {"Canvas9", 91, 97},   {"Canvas53", 407, 97}, {"Canvas58", 435, 97},
                     {"Canvas63", 463, 97}, {"Canvas68", 493, 97}, {"Canvas73", 520, 97},
                     {"Canvas78", 551, 97}};
        for (const auto& f : fixed)
            QTest::newRow(f.name) << QString::fromLatin1(f.name) << f.left << f.top;
    }
    // Checks position and size together. The coordinates are those of the window's content, not of
    // the picture.
    void fixedHitAreas() {
        QFETCH(QString, area);
        QFETCH(int, left);
        QFETCH(int, top);
        const Element* e = periodictable::byHitArea(area);
        QVERIFY(e);
        QCOMPARE(periodictable::hitArea(*e), QRect(left, top, 27, 24));
    }

    // One area per element, none overlapping, all on the picture above the strip.
    void hitAreasTileTheTable() {
        // Origin and size give the picture's place in content coordinates, the system hitArea()
        // uses, so contains() compares like with like.
        const QRect picture(periodictable::kCanvasOrigin, periodictable::kCanvasSize);
        QSet<QString> names;
        const auto all = periodictable::elements();
        for (const Element& e : all) {
            const QRect r = periodictable::hitArea(e);
            QCOMPARE(r.size(), QSize(27, 24));
            QVERIFY2(picture.contains(r), e.method);
            // QRect::bottom() is top + height - 1. With a height of 24, an area may start at 318
            // at the latest, as it then ends at 341.
            QVERIFY2(r.bottom() < 342, e.method);
            QVERIFY(QString::fromLatin1(e.hitArea).contains(QRegularExpression("^Canvas\\d+$")));
            // Canvas1 is the picture that carries the areas, so no element may claim its name.
            QVERIFY(QLatin1String(e.hitArea) != QLatin1String("Canvas1"));
            names.insert(QLatin1String(e.hitArea));
            // Compares each area with all the others. The narrowest step leaves no slack: an area
            // at 493 ends at 519 and the next starts at 520, so one more pixel of width would make
            // them overlap.
            for (const Element& other : all)
                if (&other != &e)
                    QVERIFY2(!r.intersects(periodictable::hitArea(other)), e.method);
        }
        QCOMPARE(names.size(), 112);
        // Periods 28 px apart from 69; groups 13 to 18 on their own lefts.
        QCOMPARE(periodictable::hitArea(*periodictable::element(55)).topLeft(), QPoint(63, 209));
        // The top follows from the period: 69 + 5 × 28 = 209 for period 6, and 69 + 2 × 28 = 125
        // for period 3 below.
        QCOMPARE(periodictable::hitArea(*periodictable::element(86)).topLeft(), QPoint(551, 209));
        QCOMPARE(periodictable::hitArea(*periodictable::element(16)).topLeft(), QPoint(493, 125));
    }

    // The total is written with the digits it needs and no more: no rounding tail after adding
    // 1.00794 twice, and no decimal point for the whole number 539.
    void totalText() {
        QCOMPARE(periodictable::totalText(1.00794), QStringLiteral("1.00794 g/mol"));
        QCOMPARE(periodictable::totalText(1.00794 + 1.00794), QStringLiteral("2.01588 g/mol"));
        QCOMPARE(periodictable::totalText(268.0 + 271.0), QStringLiteral("539 g/mol"));
    }

    void convert_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("moles");
        QTest::addColumn<QString>("grams");
        QTest::addColumn<QString>("gramsOut");
        QTest::addColumn<QString>("molesOut");
        // Added atom by atom, as the window's presses do, to give the same double as a pressed
        // water molecule.
        const double water = 1.00794 + 1.00794 + 15.9994;
        QTest::newRow("water") << water << "1"
                               << "100"
                               << "18.015"
                               << "5.551";
        QTest::newRow("carbon") << 12.0107 << "1"
                                << "100"
                                << "12.011"
                                << "8.326";
        QTest::newRow("hydrogen") << 1.00794 << "1"
                                  << "100"
                                  << "1.008"
                                  << "99.212";
        // 157.25 is padded to 157.250, and 100 / 157.25 = 0.6359 is rounded to 0.636.
        QTest::newRow("gadolinium") << 157.25 << "1"
                                    << "100"
                                    << "157.250"
                                    << "0.636";
        // An empty entry and one that is not a number both count as 0, and the results are still
        // shown with three decimals.
        QTest::newRow("empty") << 12.0107 << ""
                               << "abc"
                               << "0.000"
                               << "0.000";
        // The sign passes through both ways: -2 × 12.0107 = -24.021 and -100 / 12.0107 = -8.326.
        QTest::newRow("negative") << 12.0107 << "-2"
                                  << "-100"
                                  << "-24.021"
                                  << "-8.326";
        // The two conversions do not affect each other: the product overflows to INF, while 1 /
        // 12.0107 still gives 0.083.
        QTest::newRow("huge") << 12.0107 << "1e308"
                              << "1"
                              << "INF"
                              << "0.083";
    }
    // One call converts both entries, as after a press: gramsOut is moles times the total,
    // molesOut is grams divided by it.
    void convert() {
        QFETCH(double, total);
        QFETCH(QString, moles);
        QFETCH(QString, grams);
        QFETCH(QString, gramsOut);
        QFETCH(QString, molesOut);
        const periodictable::Conversion c = periodictable::convert(total, moles, grams);
        QCOMPARE(c.grams, gramsOut);
        QCOMPARE(c.moles, molesOut);
    }

    void converterFields_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("grams");  // empty: no result
        QTest::addColumn<QString>("moles");
        const double water = 1.00794 + 1.00794 + 15.9994;
        // Unlike in convert_data(), the one input goes to both functions: 1 × 18.01528 = 18.02
        // with two decimals, and 1 / 18.01528 = 0.056 with three.
        QTest::newRow("water 1 mol") << water << "1"
                                     << "18.02"
                                     << "0.056";
        QTest::newRow("carbon 2") << 12.0107 << "2"
                                  << "24.02"
                                  << "0.167";
        QTest::newRow("empty") << water << ""
                               << "0.00"
                               << "0.000";
        QTest::newRow("text") << water << "abc"
                              << "0.00"
                              << "0.000";
        QTest::newRow("negative") << 12.0107 << "-2"
                                  << "-24.02"
                                  << "-0.167";
        // Without a total there is nothing to convert, so both columns are empty, which the test
        // reads as "no value" and not as an empty text.
        QTest::newRow("no total") << 0.0 << "3"
                                  << ""
                                  << "";
    }
    void converterFields() {
        QFETCH(double, total);
        QFETCH(QString, input);
        QFETCH(QString, grams);
        QFETCH(QString, moles);
        const auto g = periodictable::gramsFor(total, input);
        const auto m = periodictable::molesFor(total, input);
        // Whether a result exists is checked apart from its text. The optionals are read only when
        // set, because in the "no total" row they hold nothing.
        QCOMPARE(g.has_value(), !grams.isEmpty());
        QCOMPARE(m.has_value(), !moles.isEmpty());
        if (g)
            QCOMPARE(*g, grams);
        if (m)
            QCOMPARE(*m, moles);
    }

    // A product beyond the doubles shows the program's INF text; a zero total never
    // gives a non-finite one.
    void hugeAndZero() {
        QCOMPARE(*periodictable::gramsFor(12.0107, QStringLiteral("1e308")), QStringLiteral("INF"));
        QCOMPARE(*periodictable::gramsFor(12.0107, QStringLiteral("-1e308")),
                 QStringLiteral("-INF"));
        // 0 / 0 would be not-a-number and -5 / 0 minus infinity; for a zero total neither is
        // worked out into a text, and no value comes back.
        QVERIFY(!periodictable::molesFor(0.0, QStringLiteral("0")).has_value());
        QVERIFY(!periodictable::molesFor(0.0, QStringLiteral("-5")).has_value());
        // The total decides, not the input: the same empty entry gives "0.00" once there is a
        // total.
        QVERIFY(!periodictable::gramsFor(0.0, QString()).has_value());
    }
};

// Runs with a core application only, so the test needs no display. QRect, QPoint and QSize belong
// to Qt Core; a widget used here would need the other kind of main.
QTEST_GUILESS_MAIN(TestPeriodicTableModel)
#include "tst_periodictablemodel.moc"
