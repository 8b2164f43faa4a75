/*
 * Maps a conversion code and a number to the texts of up to fifteen result rows, and supplies the
 * category, unit and pop-up lists from which the codes come. A code is a number kept as text;
 * convert() looks it up among the factor tables, then handles temperature and notation, and last
 * tries the fixed data tables, which ignore the number. The tables are function-local statics,
 * built on first use and constant afterwards. Three things have to stay in step by hand: the codes
 * in the lists and in the tables, the row positions of a table and the bold row numbers of its
 * units, and the order of the pop-up rows, whose indexes serve as codes.
 */
#include "tools/unitconverter/unitmodel.h"

#include <QHash>

#include <initializer_list>

#include "kit/numbers.h"

namespace unitconverter {

namespace {

// One cell of a factor table: v × c, or v ÷ c where the table divides.
struct Op {
    // The factor for v, or the divisor when `divide` is set. Written as {25.4} in a table, the
    // cell multiplies.
    double c;
    bool divide = false;
};
// Keeps a whole-number ratio that has no exact decimal form: 12 inches become 12 / 12 = 1 foot,
// where a rounded factor such as 0.0833333 would give 0.9999996.
Op div(double c) {
    return {c, true};
}

// A unit block: its unit names by result row (empty for rows without a unit), and
// per from-unit code the operation of each row that holds a unit, in row order.
struct UnitTable {
    // The position in this vector is the result row, so an empty name keeps a gap on screen. It
    // takes no cell in `lines`: a table with twelve names, two of them empty, has ten cells per
    // line.
    std::vector<QString> names;  // rows 1.. ; "" = no unit in that row
    QHash<QString, std::vector<Op>> lines;
};

// Turns the literals of a table into a UnitTable. Nothing here compares the number of cells with
// the number of names, so a new line has to be counted by hand; a missing cell in the middle
// shifts each later value up to the wrong unit. A code listed twice keeps the later line, as
// QHash::insert replaces.
UnitTable table(std::initializer_list<const char*> names,
                std::initializer_list<std::pair<const char*, std::vector<Op>>> lines) {
    UnitTable t;
    for (const char* n : names)
        t.names.push_back(QString::fromUtf8(n));
    for (const auto& [code, ops] : lines)
        t.lines.insert(QString::fromLatin1(code), ops);
    return t;
}

// Length: the factors are stored cell by cell, never derived (feet to miles is
// 0.000189, yards to light years 9.66532e-17).
const UnitTable& lengths() {
    // Codes 1 to 12 without 5 and 10, the same gaps as the empty names in rows 5 and 10. Cells are
    // in name order: for code "2" and a value of 3 the first gives 3 × 12 = 36 inches, the second
    // 3 feet, and the third divides to 1 yard.
    static const UnitTable t =
        table({"Inches", "Feet", "Yards", "Miles", "", "Milimeters", "Centimeters", "Meters",
               "Kilometers", "", "Astron. Unit", "Light Year"},
              {
                  {"1",
                   {{1},
                    div(12),
                    div(36),
                    div(63360),
                    {25.4},
                    {2.54},
                    {0.0254},
                    {2.54e-05},
                    {1.69788e-13},
                    {2.68484e-18}}},
                  {"2",
                   {{12},
                    {1},
                    div(3),
                    {0.000189},
                    {304.8},
                    {30.48},
                    {0.3048},
                    {0.0003048},
                    {2.03746e-12},
                    {3.22181e-17}}},
                  {"3",
                   {{36},
                    {3},
                    {1},
                    div(1760),
                    {914.4},
                    {91.44},
                    {0.9144},
                    {0.0009144},
                    {6.11238e-12},
                    {9.66532e-17}}},
                  {"4",
                   {{63360},
                    {5280},
                    {1760},
                    {1},
                    {1609340},
                    {160934},
                    {1609.34},
                    {1.60934},
                    {1.07578e-08},
                    {1.70111e-13}}},
                  {"6",
                   {{0.0393701},
                    {0.00328084},
                    {0.00109361},
                    {6.21373e-07},
                    {1},
                    {0.1},
                    {0.001},
                    {1e-06},
                    {6.68458e-15},
                    {1.05702e-19}}},
                  {"7",
                   {{0.393701},
                    {0.0328084},
                    {0.0109361},
                    {6.21373e-06},
                    {10},
                    {1},
                    {0.01},
                    {1e-05},
                    {6.68458e-14},
                    {1.05702e-18}}},
                  {"8",
                   {{39.3701},
                    {3.28084},
                    {1.09361},
                    {0.000621373},
                    {1000},
                    {100},
                    {1},
                    {0.001},
                    {6.68458e-12},
                    {1.05702e-16}}},
                  {"9",
                   {{39370.1},
                    {3280.84},
                    {1093.61},
                    {0.621373},
                    {1000000},
                    {100000},
                    {1000},
                    {1},
                    {6.68458e-09},
                    {1.05702e-13}}},
                  {"11",
                   {{5889690000000},
                    {490807000000},
                    {163602000000},
                    {92956100},
                    {149598000000000},
                    {14959800000000},
                    {149598000000},
                    {149598000},
                    {1},
                    {1.58129e-05}}},
                  {"12",
                   {{3.72462e+17},
                    {3.10385e+16},
                    {1.03462e+16},
                    {5878520000000},
                    {9.46053e+18},
                    {9.46053e+17},
                    {9460530000000000},
                    {9460530000000},
                    {63239.7},
                    {1}}},
              });
    return t;
}

const UnitTable& times() {
    static const UnitTable t = table({"Nanoseconds", "Microseconds", "Milliseconds", "Seconds",
                                      "Minutes", "Hours", "Days", "Weeks", "Months", "Years"},
                                     {
                                         {"14",
                                          {{1},
                                           {0.001},
                                           {1e-6},
                                           {1e-9},
                                           {1.66667e-11},
                                           {2.77778e-13},
                                           {1.15741e-14},
                                           {1.65344e-15},
                                           {3.80518e-16},
                                           {3.16878e-17}}},
                                         {"15",
                                          {{1000},
                                           {1},
                                           {0.001},
                                           {1e-6},
                                           {1.66667e-8},
                                           {2.77778e-10},
                                           {1.15741e-11},
                                           {1.65344e-12},
                                           {3.80518e-13},
                                           {3.16878e-14}}},
                                         {"16",
                                          {{1000000},
                                           {1000},
                                           {1},
                                           {0.001},
                                           {1.66667e-5},
                                           {2.77778e-7},
                                           {1.15741e-8},
                                           {1.65344e-9},
                                           {3.80518e-10},
                                           {3.16878e-11}}},
                                         {"17",
                                          {{1000000000},
                                           {1000000},
                                           {1000},
                                           {1},
                                           {0.0166667},
                                           {0.000277778},
                                           {1.15741e-5},
                                           {1.65344e-6},
                                           {3.80518e-7},
                                           {3.16878e-8}}},
                                         {"18",
                                          {{60000000000},
                                           {60000000},
                                           {60000},
                                           {60},
                                           {1},
                                           {0.0166667},
                                           {0.000694444},
                                           {9.92063e-5},
                                           {2.28311e-5},
                                           {1.90127e-6}}},
                                         {"19",
                                          {{3600000000000},
                                           {3600000000},
                                           {3600000},
                                           {3600},
                                           {60},
                                           {1},
                                           {0.0416667},
                                           {0.00595238},
                                           {0.00136986},
                                           {0.000114076}}},
                                         {"20",
                                          {{86400000000000},
                                           {86400000000},
                                           {86400000},
                                           {86400},
                                           {1440},
                                           {24},
                                           {1},
                                           {0.142857},
                                           {0.0328767},
                                           {0.00273782}}},
                                         {"21",
                                          {{604800000000000},
                                           {604800000000},
                                           {604800000},
                                           {604800},
                                           {10080},
                                           {168},
                                           {7},
                                           {1},
                                           {0.230137},
                                           {0.0191648}}},
                                         {"22",
                                          {{2628000000000000},
                                           {2628000000000},
                                           {2628000000},
                                           {2628000},
                                           {43800},
                                           {730},
                                           {30.4167},
                                           {4.34524},
                                           {1},
                                           {0.0832755}}},
                                         {"23",
                                          {{3.15579e16},
                                           {31557900000000},
                                           {31557900000},
                                           {31557900},
                                           {525965},
                                           {8766.08},
                                           {365.253},
                                           {52.1791},
                                           {12.0083},
                                           {1}}},
                                     });
    return t;
}

// Codes 25 and 26. No category lists these two units; the codes come from the pop-up rows with the
// same indexes. 180 degrees give 180 × 0.0174532925199433, about 3.14159 radians.
const UnitTable& angles() {
    static const UnitTable t =
        table({"Degrees", "Radians"}, {
                                          {"25", {{1}, {0.0174532925199433}}},
                                          {"26", {{57.29577951308232}, {1}}},
                                      });
    return t;
}

const UnitTable& masses() {
    static const UnitTable t =
        table({"Ounces (Troy)", "Pounds", "Tons (Short)", "", "Grams", "Kilograms"},
              {
                  {"28", {{1}, {0.0685715}, {3.42857e-05}, {31.1035}, {0.0311035}}},
                  {"29", {{14.5833}, {1}, {0.000499999}, {453.592}, {0.453592}}},
                  {"30", {{29166.7}, {2000}, {1}, {907185}, {907.185}}},
                  {"32", {{0.0321507}, {0.00220462}, {1.10231e-06}, {1}, {0.001}}},
                  {"33", {{32.1507}, {2.20462}, {0.00110231}, {1000}, {1}}},
              });
    return t;
}

// Codes 63 to 65. For 10 newtons the line "63" gives 10, then 1000000 dyns, then 2.248 pounds; the
// 1 on the diagonal repeats the typed value in its own row.
const UnitTable& forces() {
    static const UnitTable t =
        table({"Newtons", "Dyns", "Pounds"}, {
                                                 {"63", {{1}, {100000}, {0.2248}}},
                                                 {"64", {{1e-05}, {1}, {2.248e-06}}},
                                                 {"65", {{4.4482}, {444822}, {1}}},
                                             });
    return t;
}

// Codes 66 to 70. The line of a unit holds how much of each row's unit one of it makes: 2
// atmospheres give 2.0265 bars, 152 centimetres of mercury and 202650 pascals.
const UnitTable& pressures() {
    static const UnitTable t =
        table({"Atmospheres", "Bars", "Cm. of mercury", "In. of mercury", "Pascals"},
              {
                  {"66", {{1}, {1.01325}, {76}, {29.921255}, {101325}}},
                  {"67", {{0.98692327}, {1}, {75.006168}, {29.529983}, {100000}}},
                  {"68", {{0.013157895}, {0.013332237}, {1}, {0.39370073}, {1333.2237}}},
                  {"69", {{0.033421057}, {0.033863887}, {2.5400004}, {1}, {3386.3886}}},
                  {"70", {{9.8692327e-06}, {1e-05}, {0.00075006168}, {0.00029529983}, {1}}},
              });
    return t;
}

// The unit list's speeds follow 1 m/s = 2.237 mph, as stored.
const UnitTable& speeds() {
    // Codes 71 to 78, one for each of the eight names. For 10 metres per second, code "78", the
    // first row shows 10 × 2.237 = 22.37 miles per hour and the sixth 36 kilometres per hour. Feet
    // per hour to miles per hour is the one cell that divides, by 5280.
    static const UnitTable t = table(
        {"Miles/hour", "Miles/minute", "Feet/hour", "Feet/minute", "Feet/second", "Kilometers/hour",
         "Kilometers/min", "Meters/second"},
        {
            {"71",
             {{1},
              {0.016666192},
              {5280},
              {87.997494},
              {1.4666249},
              {1.6092982},
              {0.026821636},
              {0.44702727}}},
            {"72", {{60}, {1}, {316800}, {5280}, {88}, {96.56064}, {1.609344}, {26.8224}}},
            {"73",
             {div(5280),
              {3.156574e-06},
              {1},
              {0.0166667},
              {0.0002778},
              {0.0003048},
              {5.08001e-06},
              {8.47e-05}}},
            {"74",
             {{0.01136396},
              {0.00018939394},
              {60},
              {1},
              {0.016666667},
              {0.018288},
              {0.0003048},
              {0.00508}}},
            {"75",
             {{0.6818376}, {0.011363636}, {3600}, {60}, {1}, {1.09728}, {0.018288}, {0.3048}}},
            {"76",
             {{0.62138889},
              {0.010356187},
              {3280.84},
              {54.680665},
              {0.911344},
              {1},
              {0.016666667},
              {0.27777778}}},
            {"77",
             {{37.283333}, {0.62137119}, {196848}, {3280.84}, {54.680665}, {60}, {1}, {16.666667}}},
            {"78", {{2.237}, {0.037282272}, {11811}, {196.85039}, {3.28084}, {3.6}, {0.06}, {1}}},
        });
    return t;
}

// Codes 50 to 53, which no category row carries; they are the pop-up indexes of the four speed
// units. The factors are kept apart from those of speeds(), so a correction in one table doesn't
// reach the other.
const UnitTable& legacySpeeds() {
    static const UnitTable t = table({"m/s", "km/h", "feet/s", "m/h"},
                                     {
                                         {"50", {{1}, {3.6}, {3.281}, {2.237}}},
                                         {"51", {{0.277778}, {1}, {0.911389}, {0.621389}}},
                                         {"52", {{0.304785}, {1.097226}, {1}, {0.681804}}},
                                         {"53", {{0.447}, {1.6092}, {1.466607}, {1}}},
                                     });
    return t;
}

// Codes 85 to 89. A calorie is 4.1868 joules here, whereas legacyEnergies() uses 4.184, so 10
// calories read 41.868 joules by code "86" and 41.84 by code "35".
const UnitTable& energies() {
    static const UnitTable t =
        table({"BTU", "Calories", "Electron Volts", "Joules", "Watt-Hours"},
              {
                  {"85", {{1}, {251.99576}, {6.5941e+21}, {1055.0559}, {0.29307107}}},
                  {"86", {{0.0039683207}, {1}, {2.61e+19}, {4.1868}, {0.001163}}},
                  {"87", {{1.5185926e-22}, {3.826789e-20}, {1}, {1.6022e-19}, {4.4505556e-23}}},
                  {"88", {{0.00094781712}, {0.2388459}, {6.25e+18}, {1}, {0.00027777778}}},
                  {"89", {{3.4121416}, {859.84523}, {2.25e+22}, {3600}, {1}}},
              });
    return t;
}

// Codes 35 to 38, reached from the pop-up rows with these indexes and not from a category. The
// watt-hour is the hinge of the table: 3600 joules, and 0.001 kilowatt-hours.
const UnitTable& legacyEnergies() {
    static const UnitTable t = table({"Calorie", "Joule", "Watt-hour", "Kilowatt-hour"},
                                     {
                                         {"35", {{1}, {4.184}, {0.00116222}, {1.16222e-06}}},
                                         {"36", {{0.239006}, {1}, {0.000277778}, {2.77778e-07}}},
                                         {"37", {{860.421}, {3600}, {1}, {0.001}}},
                                         {"38", {{860421}, {3600000}, {1000}, {1}}},
                                     });
    return t;
}

// Codes 80 to 84. Pint, quart and gallon relate by exact factors of two and four: 2 gallons, code
// "82", give 16 pints and 8 quarts, and by the rounded factor 7.5708236 litres.
const UnitTable& volumes() {
    static const UnitTable t =
        table({"Pint", "Quart", "Gallon", "Liter", "Meter Cubed"},
              {
                  {"80", {{1}, {0.5}, {0.125}, {0.47317647}, {0.00047317647}}},
                  {"81", {{2}, {1}, {0.25}, {0.94635295}, {0.00094635295}}},
                  {"82", {{8}, {4}, {1}, {3.7854118}, {0.0037854118}}},
                  {"83", {{2.1133764}, {1.0566882}, {0.26417205}, {1}, {0.001}}},
                  {"84", {{2113.3764}, {1056.6882}, {264.17205}, {1000}, {1}}},
              });
    return t;
}

// The tables that convert() searches and codes() lists; a new factor table has no effect until it
// is entered here. The order doesn't change a result, because no code occurs in two of them. A
// code added to a second table would be found only in the earlier one.
const std::vector<const UnitTable*>& unitTables() {
    static const std::vector<const UnitTable*> all{
        &lengths(), &times(),        &angles(),   &masses(),         &forces(),  &pressures(),
        &speeds(),  &legacySpeeds(), &energies(), &legacyEnergies(), &volumes(),
    };
    return all;
}

// A fixed table: rows of (description, convert) texts from row 1.
struct DataTable {
    // Both texts are shown as written and are not calculated with, so "n/a", "2+" or "48.685e23"
    // are valid entries. A pair of empty texts leaves its row blank.
    std::vector<std::pair<QString, QString>> rows;
    // Asks the window to hide the value field, which a fixed table has no use for. It is set for
    // 57, 58 and 60, codes that come from the pop-up and so have no list row that could hide the
    // field.
    bool hidesField = false;
};

// Reads the texts as UTF-8, since some tables hold Greek letters and mathematical signs. The rows
// keep the order of the list, and the first pair becomes row 1.
DataTable data(std::initializer_list<std::pair<const char*, const char*>> rows,
               bool hidesField = false) {
    DataTable t;
    t.hidesField = hidesField;
    for (const auto& [d, c] : rows)
        t.rows.emplace_back(QString::fromUtf8(d), QString::fromUtf8(c));
    return t;
}

// Fills the tables for codes 57, 58, 60 and 100 to 113. Code 114 is absent because it formats the
// typed value, and notation() answers it. The keys must not repeat one in a factor table, which
// convert() searches first.
QHash<QString, DataTable> buildDataTables() {
    QHash<QString, DataTable> t;
    t.insert("100", data({{"a", "Acceleration"},
                          {"A", "Amps"},
                          {"ATM", "Atmospheres"},
                          {"c", "Light Speed"},
                          {"C", "Coulombs"},
                          {"g", "Gravity"},
                          {"H", "Height"},
                          {"Hz", "Hertz"},
                          {"J", "Joules"},
                          {"K", "Kelvin"},
                          {"Kg", "Kilogram"},
                          {"L", "Length"},
                          {"m", "Meters"},
                          {"m/s", "meters/second"}}));
    t.insert("101", data({{"Nm", "Newton-Meter"}}));
    // The pair of empty texts keeps row 3 free, setting the two numbers above it apart from the
    // rows below.
    t.insert("102", data({{"\u03C0", "3.141592654"},
                          {"e", "2.718281828"},
                          {"", ""},
                          {"g", "9.81"},
                          {"G", "6.67e-11"},
                          {"k", "9e9"},
                          {"H", ""}}));
    t.insert("103", data({{"\u03B1", "Alpha"},
                          {"\u03B2", "Beta"},
                          {"\u03B4", "Delta"},
                          {"\u03B5", "Epsilon"},
                          {"\u03B3", "Gamma"},
                          {"\u03BB", "Lamda"},
                          {"\u03BC", "Mu"},
                          {"\u03BD", "Nu"},
                          {"\u03C0", "Pi"},
                          {"\u03C1", "Rho"},
                          {"\u03C3", "Sigma"},
                          {"\u03C4", "Tau"},
                          {"\u03C8", "Psi"},
                          {"\u03C9", "Omega"},
                          {"\u03D5", "Phi"}}));
    t.insert("104", data({{"Water", "333.5 kJ/Kg"}}));
    t.insert("111", data({{"\u2211", "Sigma"}, {"\u2206", "Delta"}, {"\u22A5", "Perpindicular"}}));
    // The neutron's mass is its own, not the proton's; a beta particle is an electron.
    t.insert("112", data({{"Electron", "9.10938e-31"},
                          {"Proton", "1.6726e-27"},
                          {"Neutron", "1.67493e-27"},
                          {"", ""},
                          {"Alpha", "6.65e-27"},
                          {"Beta", "9.10938e-31"},
                          {"Gamma", "0"}}));
    t.insert("113", data({{"Electron", "1.60217e-19"},
                          {"Proton", "1.60217e-19"},
                          {"Neutron", "0"},
                          {"", ""},
                          {"Alpha", "2+"},
                          {"Beta", "1+"},
                          {"Gamma", "0"}}));

    // Planets: one body per row, rows 10, 12, 14 and 15 blank.
    const char* bodies[kRows] = {"Mercury", "Venus",  "Earth",   "Mars",  "Jupiter",
                                 "Saturn",  "Uranus", "Neptune", "Pluto", "",
                                 "Moon",    "",       "Sun",     "",      ""};
    // Pairs the n-th value with the n-th body, so a value can't be left out: the empty text in
    // tenth place keeps the Moon in row 11, and the one in twelfth place keeps the Sun in row 13.
    // Passing fewer than fifteen values ends the table early; more than fifteen would read past
    // `bodies`.
    auto planets = [&bodies](std::initializer_list<const char*> values) {
        DataTable d;
        int i = 0;
        for (const char* v : values) {
            d.rows.emplace_back(QString::fromUtf8(bodies[i]), QString::fromUtf8(v));
            ++i;
        }
        return d;
    };
    t.insert("105",
             planets({"3.302e23", "48.685e23", "59.736e23", "6.4185e23", "18986e23", "5684.6e23",
                      "868.32e23", "1024.3e23", "0.15e23", "", "7.35e22", "", "1.99e30"}));
    // Radii in metres: the Sun's is 6.96e8 m (not 6.97e5, kilometres), Uranus's
    // 25559 km and Neptune's 24764 km.
    t.insert("106", planets({"2440e3", "6058e3", "6378e3", "3397e3", "71492e3", "60268e3",
                             "25559e3", "24764e3", "1151e3", "", "1737.1e3", "", "6.96e8"}));
    t.insert("107", planets({"57.9e9", "108.2e9", "149.6e9", "227.9e9", "778.6e9", "1433.5e9",
                             "2872.5e9", "4495.1e9", "5870e9", "", "n/a", "", "n/a"}));
    t.insert("108", planets({"88.0", "224.7", "365.2", "687.0", "4331", "10747", "30589", "59800",
                             "90588", "", "27.3", "", "n/a"}));
    // Metres per second, which fits the metres of table 107 and the days of 108: for the Earth, 2π
    // × 149.6e9 m in 365.2 days comes to about 29800 m/s. The Moon's 27.3 days and 1000 m/s are
    // for its path around the Earth.
    t.insert("109", planets({"47900", "35000", "29800", "24100", "13100", "9700", "6800", "5400",
                             "4700", "", "1000", "", "n/a"}));
    // The Sun's escape velocity is √(2GM/R) ≈ 617.7 km/s.
    t.insert("110", planets({"4300", "10400", "11200", "5000", "59500", "35500", "21300", "23500",
                             "1100", "", "2400", "", "617700"}));

    const std::initializer_list<std::pair<const char*, const char*>> materials = {
        {"Alum. on Steel", ""}, {"Cop. on Steel", ""},  {"Glass on Glass", ""},
        {"Ice on Ice", ""},     {"Steel on Steel", ""}, {"Wood on Wood", ""}};
    // Walks the values beside the materials, so each call has to pass one value per material, six
    // at present; with fewer, `v` would run past the end of the list. Only the first text of a
    // material is used, the second stays unread.
    auto friction = [&materials](std::initializer_list<const char*> values) {
        DataTable d;
        d.hidesField = true;
        auto v = values.begin();
        for (const auto& m : materials)
            d.rows.emplace_back(QString::fromUtf8(m.first), QString::fromUtf8(*v++));
        return d;
    };
    t.insert("57", friction({"0.61", "0.53", "0.94", "0.1", "0.74", ".35"}));
    t.insert("58", friction({"0.47", "0.36", "0.4", "0.03", "0.57", "0.2"}));
    t.insert("60", data({{"Airfoil", "0.045"},
                         {"Bullet", "0.295"},
                         {"Sphere", "0.4"},
                         {"Prism", "1.14"},
                         {"Flat Plate", "1.28"}},
                        true));
    return t;
}

// Builds the hash on the first call and hands out the same one from then on, so iterators into it
// stay valid.
const QHash<QString, DataTable>& dataTables() {
    static const QHash<QString, DataTable> t = buildDataTables();
    return t;
}

// Fills a Result from one line of a table. `next` counts cells and `row` counts names, and the two
// drift apart at each empty name. With code "11" and v = 2, rows 5 and 10 take no cell, so the
// ninth cell, 1, gives 2 in row 11 and the tenth gives 2 × 1.58129e-05 = 3.16258e-05 in row 12.
Result unitResult(const UnitTable& t, const std::vector<Op>& ops, double v) {
    Result r;
    r.block = true;
    std::size_t next = 0;
    for (std::size_t row = 0; row < t.names.size() && row < std::size_t(kRows); ++row) {
        r.description[row] = t.names[row];
        // The name is already written at this point, so a row whose cell is missing shows its unit
        // with an empty value. An empty name must skip before `next` moves on, or the later values
        // would shift.
        if (t.names[row].isEmpty() || next >= ops.size())
            continue;
        const Op& op = ops[next++];
        r.convert[row] = kit::str(op.divide ? v / op.c : v * op.c);
    }
    return r;
}

// Temperatures add offsets too; each cell is computed from v in the order written.
Result temperature(const QString& code, double v) {
    Result r;
    r.block = true;
    r.description[0] = QStringLiteral("Celsius");
    r.description[1] = QStringLiteral("Fahrenheit");
    r.description[2] = QStringLiteral("Kelvin");
    // The ratios 9/5 and 5/9 of the two degree sizes. For 212 Fahrenheit the Celsius row is (212 -
    // 32) × 5/9 = 100 and the Kelvin row 100 + 273.15 = 373.15.
    const double nine5 = 1.8, five9 = 0.5555555555555556;
    double c = 0, f = 0, k = 0;
    if (code == QLatin1String("90")) {
        c = v * 1;
        f = (v * nine5) + 32;
        k = v + 273.15;
    } else if (code == QLatin1String("91")) {
        c = (v - 32) * five9;
        f = v * 1;
        k = ((v - 32) * five9) + 273.15;
    } else {
        // Taken for whatever code isn't 90 or 91; convert() passes only 90, 91 and 92, so this is
        // Kelvin. A further temperature code would need a branch of its own.
        c = v - 273.15;
        f = ((v - 273.15) * nine5) + 32;
        k = v * 1;
    }
    r.convert[0] = kit::str(c);
    r.convert[1] = kit::str(f);
    r.convert[2] = kit::str(k);
    return r;
}

// Shows the typed value itself in row 1, laid out by `mask`. The two callers differ in the mask
// alone: code 114 has one more # after the point than code 62.
Result notation(double v, const QString& mask) {
    Result r;
    r.block = true;
    r.description[0] = QStringLiteral("Notation:");
    r.convert[0] = kit::format(v, mask);
    return r;
}

// The last number is the result row of the unit, counted from 1, which the window makes bold. It
// has to match the position of the name in the factor table. The code is turned into text because
// the tables are keyed by text.
UnitRow unit(const char* text, int code, int pair) {
    return {QString::fromUtf8(text), QString::number(code), pair, false};
}
// A spacer in the unit list: with its empty text findRow() doesn't return it, and the window
// clears the result rows when it is clicked.
UnitRow blank() {
    return {};
}
// A row that opens a fixed table: pair 0 means no row is made bold, and the value field is hidden
// unless `hides` is false, as for Notation, which needs a number to format.
UnitRow dataRow(const char* text, int code, bool hides = true) {
    return {QString::fromUtf8(text), QString::number(code), 0, hides};
}

// The unit list of each category. The text is what the window later hands to findRow(), so it has
// to be unique across the categories, not just within one. It may differ from the name in the
// result rows: "Tons" here is "Tons (Short)" there. Grams carry 5 and not 4 because masses() has
// an empty row 4. The hash has no order of its own; categories() supplies it.
const QHash<QString, std::vector<UnitRow>>& categoryRows() {
    static const QHash<QString, std::vector<UnitRow>> rows{
        {"Length",
         {unit("Inches", 1, 1), unit("Feet", 2, 2), unit("Yards", 3, 3), unit("Miles", 4, 4),
          blank(), unit("Milimeters", 6, 6), unit("Centimeters", 7, 7), unit("Meters", 8, 8),
          unit("Kilometers", 9, 9), blank(), unit("Astronomical Unit", 11, 11),
          unit("Light Years", 12, 12)}},
        {"Mass",
         {unit("Ounces (Troy)", 28, 1), unit("Pounds", 29, 2), unit("Tons", 30, 3), blank(),
          unit("Grams", 32, 5), unit("Kilograms", 33, 6)}},
        {"Time",
         {unit("Nanoseconds", 14, 1), unit("Microseconds", 15, 2), unit("Milliseconds", 16, 3),
          unit("Seconds", 17, 4), unit("Minutes", 18, 5), unit("Hours", 19, 6), unit("Days", 20, 7),
          unit("Weeks", 21, 8), unit("Months", 22, 9), unit("Years", 23, 10)}},
        {"Force", {unit("Newtons", 63, 1), unit("Dyns", 64, 2), unit("Pound Force", 65, 3)}},
        {"Volume",
         {unit("Pint", 80, 1), unit("Quart", 81, 2), unit("Gallon", 82, 3), unit("Liter", 83, 4),
          unit("Meter Cubed", 84, 5)}},
        {"Energy",
         {unit("BTU", 85, 1), unit("Calories", 86, 2), unit("Electron Volts", 87, 3),
          unit("Joules", 88, 4), unit("Watt-Hours", 89, 5)}},
        {"Temperature", {unit("Celsius", 90, 1), unit("Fahrenheit", 91, 2), unit("Kelvin", 92, 3)}},
        {"Speed",
         {unit("Miles/hour", 71, 1), unit("Miles/minute", 72, 2), unit("Feet/hour", 73, 3),
          unit("Feet/minute", 74, 4), unit("Feet/second", 75, 5), unit("Kilometers/hour", 76, 6),
          unit("Kilometers/minute", 77, 7), unit("Meters/second", 78, 8)}},
        {"Pressure",
         {unit("Atmospheres", 66, 1), unit("Bars", 67, 2), unit("Centimeters of mercury", 68, 3),
          unit("Inches of mercury", 69, 4), unit("Pascals", 70, 5)}},
        {"Constants & Data",
         {dataRow("Abbreviations A-M", 100),
          dataRow("Abbreviations N-Z", 101),
          blank(),
          dataRow("Fundamental", 102),
          blank(),
          dataRow("Common Greek Letters", 103),
          blank(),
          dataRow("Heat of Fusions", 104),
          blank(),
          dataRow("Planets' Mass", 105),
          dataRow("Planets' Radius", 106),
          dataRow("Planets' Distance", 107),
          dataRow("Orbital Period", 108),
          dataRow("Orbital Velocity", 109),
          dataRow("Escape Velocity", 110),
          blank(),
          dataRow("Math Symbols", 111),
          blank(),
          dataRow("Particle Masses", 112),
          dataRow("Particle Charges", 113),
          blank(),
          dataRow("Notation", 114, false)}},
    };
    return rows;
}

}  // namespace

// Sets the order in which the categories appear and in which findRow() searches. The entries must
// be spelled like the keys of categoryRows(), or the category shows no units. The empty text is a
// spacer row and has no key.
const QStringList& categories() {
    static const QStringList c{"Length",          "Mass",        "Time",  "Force",    "Volume",
                               "Energy",          "Temperature", "Speed", "Pressure", "",
                               "Constants & Data"};
    return c;
}

// Has to equal both the key in categoryRows() and the entry in categories(), since the window
// compares the chosen text with it to hide the value field.
QString dataCategory() {
    return QStringLiteral("Constants & Data");
}

// Returns a copy; a category that isn't in the hash, such as the empty spacer, gives an empty
// list.
std::vector<UnitRow> unitRows(const QString& category) {
    return categoryRows().value(category);
}

// Joins the lists in the order of categories(), spacer rows included, so a caller that wants real
// units has to skip the empty texts.
std::vector<UnitRow> allUnitRows() {
    std::vector<UnitRow> all;
    for (const QString& c : categories())
        for (const UnitRow& r : unitRows(c))
            all.push_back(r);
    return all;
}

// Finds the row by its visible text and returns the first match, or null when the text is empty or
// unknown. The pointer leads into the static hash, so it stays valid and the caller must not
// delete it.
const UnitRow* findRow(const QString& text) {
    if (text.isEmpty())
        return nullptr;
    for (const QString& c : categories()) {
        const auto it = categoryRows().constFind(c);
        if (it == categoryRows().constEnd())
            continue;
        // The loop goes by reference through the stored vector. Going through unitRows() instead
        // would give a pointer into a temporary copy.
        for (const UnitRow& r : *it)
            if (r.text == text)
                return &r;
    }
    return nullptr;
}

// The window uses the index of a row as its conversion code, so headings and dividers count too:
// "Inches" is 1, the first divider 5, "Degrees" 25, "m/s" 50 and the last row 62. Inserting,
// removing or moving a row shifts the codes of the rows after it away from their tables.
const QStringList& popupRows() {
    static const QString divider(29, QLatin1Char('-'));
    static const QStringList rows{
        QStringLiteral("--------- Select Unit ----------"),
        "Inches",
        "Feet",
        "Yards",
        "Miles",
        divider,
        "Milimeters",
        "Centimeters",
        "Meters",
        "Kilometers",
        divider,
        "Astronomical Units",
        "Light Years",
        divider,
        "Nanoseconds",
        "Microseconds",
        "Milliseconds",
        "Seconds",
        "Minutes",
        "Hours",
        "Days",
        "Weeks",
        "Months",
        "Years",
        divider,
        "Degrees",
        "Radians",
        divider,
        "Ounces (Troy)",
        "Pounds",
        "Tons",
        divider,
        "Grams",
        "Kilograms",
        divider,
        "Calorie",
        "Joule",
        "Watt-hour",
        "Kilowatt-hour",
        divider,
        "Planets' Distance (m)",
        QStringLiteral("Planets' Gravity (m/s\u00B2)"),
        "Planets' Mass (kg)",
        "Planets' Radius (m)",
        "Orbital Period (days)",
        "Orbital Velocity (m/s)",
        "Escape Velocity (m/s)",
        divider,
        "Speed Conversions",
        divider,
        "m/s",
        "km/h",
        "feet/s",
        "mph",
        divider,
        "Constants",
        divider,
        "Static Friction Coefficients",
        "Kinetic Friction Coefficients",
        divider,
        "Projecile Drag Coefficients",
        divider,
        "Scientific Notation Converter",
    };
    return rows;
}

// Looks for the code in the factor tables, then among the computed conversions, then in the fixed
// tables. Temperature has its own step because an Op can only multiply or divide, not add an
// offset. An unknown code yields a default Result, and the window then leaves its rows unchanged.
Result convert(const QString& code, double v) {
    for (const UnitTable* t : unitTables()) {
        const auto it = t->lines.constFind(code);
        if (it != t->lines.constEnd())
            return unitResult(*t, *it, v);
    }
    if (code == QLatin1String("90") || code == QLatin1String("91") || code == QLatin1String("92"))
        return temperature(code, v);
    if (code == QLatin1String("62"))
        return notation(v, QStringLiteral("-#.##e+"));
    if (code == QLatin1String("114"))
        return notation(v, QStringLiteral("-#.###e+"));
    const auto it = dataTables().constFind(code);
    if (it == dataTables().constEnd())
        return {};  // no block (code 39's block is empty too)
    Result r;
    r.block = true;
    // Passes on the table's own wish only. For codes 100 to 113 it is false, and the window hides
    // the field by the list row's flag instead.
    r.fieldHidden = it->hidesField;
    // Stops at kRows, the number of rows the window has, so a longer table would lose its tail.
    // `v` plays no part here: any typed number gives the same texts.
    for (std::size_t row = 0; row < it->rows.size() && row < std::size_t(kRows); ++row) {
        r.description[row] = it->rows[row].first;
        r.convert[row] = it->rows[row].second;
    }
    return r;
}

// Lists the codes that convert() handles, and 39 as well, for which it returns an empty Result.
// Those outside the table hashes are added by hand, so a new computed code has to be entered here
// too.
QStringList codes() {
    QStringList all;
    for (const UnitTable* t : unitTables())
        all << t->lines.keys();
    all << "90"
        << "91"
        << "92"
        << "62"
        << "114"
        << "39" << dataTables().keys();
    // QHash::keys() comes in no fixed order, so sorting makes the list repeatable. The order is
    // that of text, not of numbers: "1", "100", "101" and "11" all come before "2".
    all.sort();
    return all;
}

}  // namespace unitconverter
