/*
 * Serves the data of elements 1 to 112 from one constant table and works out where an element's
 * cell lies in the periodic table. Callers reach a row by number, by method name or by hit-area
 * name, or walk the whole table through a span; each route hands out the same static rows, so
 * there is nothing to free. The number lookup indexes the table directly and so depends on the
 * order of the rows, while the two name lookups each build a hash on their first call and reuse it
 * afterwards. The cell rectangle is computed from a row's period and group, where periods 8 and 9
 * stand for the two rows below the main table.
 */
#include "tools/periodictable/elements.h"

#include <QHash>

namespace periodictable {
namespace {

// Record texts are shown as written, quirks included: "Berylium", "Flourine",
// "Lutenium", "Neptunian", the series' capitals, leading blanks, "º" (U+00BA) and
// "³" (U+00B3). Hover names are spelled correctly but for "Flourine".
// clang-format off
// number, period, group, symbol, hit area, method, the ten record texts, mass,
// list row, hover name, hover mass, hover charge
const Element kElements[] = {
    {1, 1, 1, "H", "Canvas2", "hydrogen", {"Hydrogen", "1.00794", "1", "Non-metals", ".79 Angstroms", "14.4 cm³/mol", "-258.975º C", "-252.734º C", " .05868 kJ/mol", "+1"}, 1.00794, "Hydrogen  - 1.00794", "Hydrogen", "1.00794", "+1"},
    {2, 1, 18, "He", "Canvas83", "Helium", {"Helium (He)", "4.002602", "2", "Noble Gases", "0.49 Angstroms", "n/a cm³/mol", "-272.05º C", "-268.785º C", "5.23 kJ/mol", "0"}, 4.002602, "Helium  - 4.002602", "Helium", "4.0026", "--"},
    {3, 2, 1, "Li", "Canvas3", "lithium", {"Lithium", "6.941", "3", "Alkali Metals", "2.05 Angstroms", "13.1 cm³/mol", "180.7º C", "1342º C", " 3 kJ/mol", "+1"}, 6.941, "Lithium  - 6.941", "Lithium", "6.941", "+1"},
    {4, 2, 2, "Be", "Canvas9", "Berylium", {"Berylium (Be)", "9.012182", "4", "Alkali-Earth metals", "1.4 Angstroms", "5 cm³/mol", "1278º C", "2970º C", " 12.2 kJ/mol", "+2"}, 9.012182, "Berylium  - 9.012182", "Beryllium", "9.012182", "+2"},
    {5, 2, 13, "B", "Canvas53", "Boron", {"Boron", "10.811", "5", "Metalloids", "1.17 Angstroms", "4.6 cm³/mol", "2300º C", "4002º C", " 50.2 kJ/mol", "+3"}, 10.811, "Boron  - 10.811", "Boron", "10.811", "+3"},
    {6, 2, 14, "C", "Canvas58", "Carbon", {"Carbon", "12.0107", "6", "Non-Metal", ".91 Angstroms", "4.58 cm³/mol", "3500º C", "4827º C", " n/a kJ/mol", "+4"}, 12.0107, "Carbon  - 12.0107", "Carbon", "12.0107", "+4"},
    {7, 2, 15, "N", "Canvas63", "Nitrogen", {"Nitrogen (N)", "14.00674", "7", "Non-Metals", "0.75 Angstroms", "17.3 cm³/mol", "-209.86º C", "-195.65º C", "0.3604 kJ/mol", "-3"}, 14.00674, "Nitrogen  - 14.00674", "Nitrogen", "14.00674", "-3"},
    {8, 2, 16, "O", "Canvas68", "Oxygen", {"Oxygen (O)", "15.9994", "8", "Non-Metals", "0.65 Angstroms", "14 cm³/mol", "-222.65º C", "-182.82º C", "0.222 kJ/mol", "-2"}, 15.9994, "Oxygen  - 15.9994", "Oxygen", "15.9994", "-2"},
    {9, 2, 17, "F", "Canvas73", "Flourine", {"Flourine (F)", "18.9984", "9", "Halogens", "0.57 Angstroms", "17.1 cm³/mol", "-219.52º C", "-188.05º C", "0.2552 kJ/mol", "-1"}, 18.9984, "Flourine  - 18.9984", "Flourine", "18.9984", "-1"},
    {10, 2, 18, "Ne", "Canvas78", "Neon", {"Neon (Ne)", "20.1797", "10", "Noble Gases", "0.51 Angstroms", "16.7 cm³/mol", "-248.447º C", "-245.904º C", "0.3317 kJ/mol", "0"}, 20.1797, "Neon  - 20.1797", "Neon", "20.1797", "--"},
    {11, 3, 1, "Na", "Canvas111", "sodium", {"Sodium", "22.98977", "11", "Alkali Metals", "2.23 Angstroms", "23.7 cm³/mol", "98º C", "883º C", " 2.598 kJ/mol", "+1"}, 22.98977, "Sodium  - 22.98977", "Sodium", "22.98977", "+1"},
    {12, 3, 2, "Mg", "Canvas112", "Magnesium", {"Magnesium (Mg)", "24.305", "12", "Alkali-Earth metals", "1.72 Angstroms", "13.97 cm³/mol", "649º C", "1090º C", " 8.954 kJ/mol", "+2"}, 24.305, "Magnesium  - 24.305", "Magnesium", "24.305", "+2"},
    {13, 3, 13, "Al", "Canvas113", "Aluminum", {"Aluminum", "26.9815", "13", "Metals", "1.82 Angstroms", "10 cm³/mol", "660.25º C", "2467º C", " 10.79 kJ/mol", "+3"}, 26.9815, "Aluminum  - 26.9815", "Aluminum", "26.9815", "+3"},
    {14, 3, 14, "Si", "Canvas114", "Silicon", {"Silicon", "28.0855", "14", "Metalloid", "1.46 Angstroms", "12.1 cm³/mol", "1410º C", "2355º C", " 50.55 kJ/mol", "+4"}, 28.0855, "Silicon  - 28.0855", "Silicon", "28.0855", "+4"},
    {15, 3, 15, "P", "Canvas115", "Phosphorus", {"Phosphorus (P)", "30.9737", "15", "Non-Metals", "1.23 Angstroms", "17 cm³/mol", "44.3º C", "280º C", "0.657 kJ/mol", "-3"}, 30.9737, "Phosphorus  - 30.9737", "Phosphorus", "30.9737", "-3"},
    {16, 3, 16, "S", "Canvas116", "Sulfur", {"Sulfur (S)", "32.066", "16", "Non-Metals", "1.09 Angstroms", "15.5 cm³/mol", "115.36º C", "444.75º C", "1.7175 kJ/mol", "-2"}, 32.066, "Sulfur  - 32.066", "Sulfur", "32.066", "-2"},
    {17, 3, 17, "Cl", "Canvas117", "Chlorine", {"Chlorine (Cl)", "35.4527", "17", "Halogens", "0.97 Angstroms", "22.7 cm³/mol", "-100.84º C", "-33.9º C", "3.203 kJ/mol", "-1"}, 35.4527, "Chlorine  - 35.4527", "Chlorine", "35.4527", "-1"},
    {18, 3, 18, "Ar", "Canvas118", "Argon", {"Argon (Ar)", "39.948", "18", "Noble Gases", "0.88 Angstroms", "24.2 cm³/mol", "-189.35º C", "-185.85º C", "1.188 kJ/mol", "0"}, 39.948, "Argon  - 39.948", "Argon", "39.948", "--"},
    {19, 4, 1, "K", "Canvas119", "potassium", {"Potassium (K)", "39.0983", "19", "Alkali-metals", "2.77 Angstroms", "45.46 cm³/mol", "63.35º C", "759º C", " 2.334 kJ/mol", "+1"}, 39.0983, "Potassium  - 39.0983", "Potassium", "39.0983", "+1"},
    {20, 4, 2, "Ca", "Canvas120", "calcium", {"Calcium (Ca)", "40.078", "20", "Alkali-Earth metals", "2.23 Angstroms", "29.9 cm³/mol", "839º C", "1484º C", " 8.54 kJ/mol", "+2"}, 40.078, "Calcium  - 40.078", "Calcium", "40.078", "+2"},
    {21, 4, 3, "Sc", "Canvas121", "Scandium", {"Scandium (Sc)", "44.955", "21", "Transition metals", "2.09 Angstroms", "15 cm³/mol", "1539º C", "2831º C", " 14.1 kJ/mol", "+3"}, 44.955, "Scandium  - 44.955", "Scandium", "44.955", "+3"},
    {22, 4, 4, "Ti", "Canvas122", "Titanium", {"Titanium (Ti)", "47.867", "22", "Transition metals", "2 Angstroms", "10.64 cm³/mol", "1660º C", "3287º C", " 15.45 kJ/mol", "+3,+4"}, 47.867, "Titanium  - 47.867", "Titanium", "47.867", "+4"},
    {23, 4, 5, "V", "Canvas123", "Vanadium", {"Vanadium (V)", "50.9415", "23", "Transition metals", "1.92 Angstroms", "8.78 cm³/mol", "1902º C", "3409º C", " 20.9 kJ/mol", "+4,+5"}, 50.9415, "Vanadium  - 50.9415", "Vanadium", "50.9415", "+5"},
    {24, 4, 6, "Cr", "Canvas124", "Chromium", {"Chromium (Cr)", "51.9961", "24", "Transition Metals", "1.85 Angstroms", "7.23 cm³/mol", "1857º C", "2672º C", "16.9 kJ/mol", "+2,+3"}, 51.9961, "Chromium  - 51.9961", "Chromium", "51.9961", "+3"},
    {25, 4, 7, "Mn", "Canvas125", "Manganese", {"Manganese (Mn)", "54.938", "25", "Transition Metals", "1.79 Angstroms", "7.39 cm³/mol", "1244º C", "1962º C", "12.05 kJ/mol", "+2,+4"}, 54.938, "Manganese  - 54.938", "Manganese", "54.938", "+2"},
    {26, 4, 8, "Fe", "Canvas126", "Iron", {"Iron (Fe)", "55.845", "26", "Transition Metals", "1.72 Angstroms", "7.1 cm³/mol", "1535º C", "2750º C", "13.8 kJ/mol", "+2,(+3)"}, 55.845, "Iron  - 55.845", "Iron", "55.845", "+3"},
    {27, 4, 9, "Co", "Canvas127", "Cobalt", {"Cobalt (Co)", "58.9332", "27", "Transition Metals", "1.67 Angstroms", "6.7 cm³/mol", "1495º C", "2870º C", "16.19 kJ/mol", "(+2)+3"}, 58.9332, "Cobalt  - 58.9332", "Cobalt", "58.9332", "+2"},
    {28, 4, 10, "Ni", "Canvas128", "Nickel", {"Nickel (Ni)", "58.6934", "28", "Transition Metals", "1.62 Angstroms", "5.59 cm³/mol", "1453º C", "2732º C", "17.47 kJ/mol", "(+2),+3"}, 58.6934, "Nickel  - 58.6934", "Nickel", "58.6934", "+2"},
    {29, 4, 11, "Cu", "Canvas129", "Copper", {"Copper (Cu)", "63.546", "29", "Transition Metals", "1.57 Angstroms", "7.1 cm³/mol", "1084.6º C", "2567º C", "13.05 kJ/mol", "+1,(+2)"}, 63.546, "Copper  - 63.546", "Copper", "63.546", "+2"},
    {30, 4, 12, "Zn", "Canvas130", "Zinc", {"Zinc (Zn)", "65.39", "30", "Transition Metals", "1.53 Angstroms", "9.2 cm³/mol", "419.73º C", "907º C", "7.322 kJ/mol", "+2"}, 65.39, "Zinc  - 65.39", "Zinc", "65.39", "+2"},
    {31, 4, 13, "Ga", "Canvas131", "Gallium", {"Gallium", "69.723", "31", "Metals", "1.81 Angstroms", "11.8 cm³/mol", "29.76º C", "2403º C", " 5.59 kJ/mol", "+3"}, 69.723, "Gallium  - 69.723", "Gallium", "69.723", "+3"},
    {32, 4, 14, "Ge", "Canvas132", "Germanium", {"Germanium", "72.61", "32", "Metalloid", "1.52 Angstroms", "13.6 cm³/mol", "938.3º C", "2830º C", "36.94 kJ/mol", "+4"}, 72.61, "Germanium  - 72.61", "Germanium", "72.61", "+4"},
    {33, 4, 15, "As", "Canvas133", "Arsenic", {"Arsenic (As)", "74.9216", "33", "Metalloid", "1.33 Angstroms", "13.1 cm³/mol", "614º C", "817º C", "369.9 kJ/mol", "-3"}, 74.9216, "Arsenic  - 74.9216", "Arsenic", "74.9216", "-3"},
    {34, 4, 16, "Se", "Canvas134", "Selenium", {"Selenium (Se)", "78.96", "34", "Non-Metals", "1.22 Angstroms", "16.45 cm³/mol", "221º C", "685º C", "6.694 kJ/mol", "-2"}, 78.96, "Selenium  - 78.96", "Selenium", "78.96", "-2"},
    {35, 4, 17, "Br", "Canvas135", "Bromine", {"Bromine (Br)", "79.904", "35", "Halogens", "1.12 Angstroms", "23.5 cm³/mol", "-7.1º C", "59.25º C", "5.286 kJ/mol", "-1"}, 79.904, "Bromine  - 79.904", "Bromine", "79.904", "-1"},
    {36, 4, 18, "Kr", "Canvas136", "Krypton", {"Krypton (Kr)", "83.8", "36", "Noble Gases", "1.03 Angstroms", "38.9 cm³/mol", "-157.22º C", "-153.2º C", "1.638 kJ/mol", "0"}, 83.8, "Krypton  - 83.8", "Krypton", "83.8", "--"},
    {37, 5, 1, "Rb", "Canvas137", "rubidium", {"Rubidium (Rb)", "85.4678", "37", "Alkali-metals", "2.98 Angstroms", "55.9 cm³/mol", "39.64º C", "688º C", " 2.192 kJ/mol", "+1"}, 85.4678, "Rubidium  - 85.4678", "Rubidium", "85.4678", "+1"},
    {38, 5, 2, "Sr", "Canvas138", "Stronium", {"Strontium (Sr)", "87.62", "38", "Alkali-Earth metals", "2.45 Angstroms", "33.7 cm³/mol", "769º C", "1384º C", " 8.3 kJ/mol", "+2"}, 87.62, "Strontium  - 87.62", "Strontium", "87.62", "+2"},
    {39, 5, 3, "Y", "Canvas139", "Yttrium", {"Yttrium (Y)", "88.905", "39", "Transition metals", "2.27 Angstroms", "19.8 cm³/mol", "1526º C", "3338º C", " 11.4 kJ/mol", "+3"}, 88.905, "Yttrium  - 88.905", "Yttrium", "88.905", "+3"},
    {40, 5, 4, "Zr", "Canvas140", "Zirconium", {"Zirconium (Zr)", "91.224", "40", "Transition metals", "2.16 Angstroms", "10.64 cm³/mol", "1852º C", "4377º C", " 16.9 kJ/mol", "+4"}, 91.224, "Zirconium  - 91.224", "Zirconium", "91.224", "+4"},
    {41, 5, 5, "Nb", "Canvas141", "Niobium", {"Niobium (Nb)", "92.9064", "41", "Transition metals", "2.08 Angstroms", "10.87 cm³/mol", "2468º C", "4744º C", " 26.4 kJ/mol", "+3,+5"}, 92.9064, "Niobium  - 92.9064", "Niobium", "92.9064", "+5"},
    {42, 5, 6, "Mo", "Canvas142", "Molybdenum", {"Molybdenum (Mo)", "95.94", "42", "Transition Metals", "2.01 Angstroms", "9.4 cm³/mol", "2617º C", "4612º C", "32 kJ/mol", "+2,+3"}, 95.94, "Molybdenum  - 95.94", "Molybdenum", "95.94", "+6"},
    {43, 5, 7, "Tc", "Canvas143", "Technetium", {"Technetium (Tc)", "98.9063", "43", "Transition Metals", "1.95 Angstroms", "8.5 cm³/mol", "2200º C", "4877º C", "24 kJ/mol", "+7"}, 98.9063, "Technetium  - 98.9063", "Technetium", "98.9063", "+7"},
    {44, 5, 8, "Ru", "Canvas144", "Ruthenium", {"Ruthenium (Ru)", "101.07", "44", "Transition Metals", "1.89 Angstroms", "8.3 cm³/mol", "2250º C", "3900º C", "24 kJ/mol", "+3,+4"}, 101.07, "Ruthenium  - 101.07", "Ruthenium", "101.07", "+3"},
    {45, 5, 9, "Rh", "Canvas145", "Rhodium", {"Rhodium (Rh)", "102.9055", "45", "Transition Metals", "1.83 Angstroms", "8.3 cm³/mol", "1966º C", "3727º C", "21.5 kJ/mol", "+3,+4"}, 102.9055, "Rhodium  - 102.9055", "Rhodium", "102.9055", "+3"},
    {46, 5, 10, "Pd", "Canvas146", "Palladium", {"Palladium (Pd)", "106.42", "46", "Transition Metals", "1.79 Angstroms", "8.9 cm³/mol", "1552º C", "2964º C", "17.6 kJ/mol", "+2,+4"}, 106.42, "Palladium  - 106.42", "Palladium", "106.42", "+2"},
    {47, 5, 11, "Ag", "Canvas147", "Silver", {"Silver (Ag)", "107.8682", "47", "Transition Metals", "1.75 Angstroms", "10.3 cm³/mol", "961º C", "2163º C", "11.3 kJ/mol", "+1"}, 107.8682, "Silver  - 107.8682", "Silver", "107.8682", "+1"},
    {48, 5, 12, "Cd", "Canvas148", "Cadmium", {"Cadmium (Cd)", "112.411", "48", "Transition Metals", "1.71 Angstroms", "13.1 cm³/mol", "321.18º C", "765º C", "6.192 kJ/mol", "+2"}, 112.411, "Cadmium  - 112.411", "Cadmium", "112.411", "+2"},
    {49, 5, 13, "In", "Canvas149", "Indium", {"Indium", "114.818", "49", "Metals", "2 Angstroms", "15.7 cm³/mol", "156.76º C", "2073º C", " 3.263 kJ/mol", "+3"}, 114.818, "Indium  - 114.818", "Indium", "114.818", "+3"},
    {50, 5, 14, "Sn", "Canvas150", "Tin", {"Tin (Sn)", "118.71", "50", "Metals", "1.72 Angstroms", "16.3 cm³/mol", "232.06º C", "2270º C", "7.029 kJ/mol", "+2,(+4)"}, 118.71, "Tin  - 118.71", "Tin", "118.71", "+4"},
    {51, 5, 15, "Sb", "Canvas151", "Antimony", {"Antimony (Sb)", "121.76", "51", "Metalloid", "1.53 Angstroms", "18.23 cm³/mol", "630.9º C", "1587º C", "19.87 kJ/mol", "+3,+5"}, 121.76, "Antimony  - 121.76", "Antimony", "121.76", "+3"},
    {52, 5, 16, "Te", "Canvas152", "Tellurium", {"Tellurium (Te)", "127.6", "52", "Metalloid", "1.42 Angstroms", "20.5 cm³/mol", "449.65º C", "988º C", "17.49 kJ/mol", "-2"}, 127.6, "Tellurium  - 127.6", "Tellurium", "127.6", "-2"},
    {53, 5, 17, "I", "Canvas153", "Iodine", {"Iodine (I)", "126.9044", "53", "Halogens", "1.32 Angstroms", "24.74 cm³/mol", "113.5º C", "185.4º C", "7.824 kJ/mol", "-1"}, 126.9044, "Iodine  - 126.9044", "Iodine", "126.9044", "-1"},
    {54, 5, 18, "Xe", "Canvas154", "Xenon", {"Xenon (Xe)", "131.29", "54", "Noble Gases", "1.24 Angstroms", "37.3 cm³/mol", "-111.7º C", "-107.97º C", "2.297 kJ/mol", "0"}, 131.29, "Xenon  - 131.29", "Xenon", "131.29", "--"},
    {55, 6, 1, "Cs", "Canvas155", "cesium", {"Cesium (Cs)", "132.90545", "55", "Alkali-metals", "3.34 Angstroms", "71.07 cm³/mol", "28.55º C", "671º C", " 2.092 kJ/mol", "+1"}, 132.90545, "Cesium  - 132.90545", "Cesium", "132.90545", "+1"},
    {56, 6, 2, "Ba", "Canvas156", "Barium", {"Barium (Ba)", "137.327", "56", "Alkali-Earth metals", "2.78 Angstroms", "39.24 cm³/mol", "729º C", "1898º C", " 7.75 kJ/mol", "+2"}, 137.327, "Barium  - 137.327", "Barium", "137.327", "+2"},
    {57, 8, 1, "La", "Canvas157", "Lanthanum", {"Lanthanum (La)", "138.9055", "57", "Lanthanides", "2.74 Angstroms", "20.73 cm³/mol", "920º C", "3457º C", " 6.2 kJ/mol", "+3"}, 138.9055, "Lanthanum  - 138.9055", "Lanthanum", "138.9055", "+3"},
    {58, 8, 2, "Ce", "Canvas158", "Cerium", {"Cerium (Ce)", "140.116", "58", "Lanthanides", "2.7 Angstroms", "20.67 cm³/mol", "798º C", "3426º C", " 5.46 kJ/mol", "+3"}, 140.116, "Cerium  - 140.116", "Cerium", "140.116", "+3"},
    {59, 8, 3, "Pr", "Canvas159", "Praseodymium", {"Praseodymium (Pr)", "140.90765", "59", "Lanthanides", "2.67 Angstroms", "20.8 cm³/mol", "931º C", "3512º C", " 6.89 kJ/mol", "+3"}, 140.90765, "Praseodymium  - 140.90765", "Praseodymium", "140.90765", "+3"},
    {60, 8, 4, "Nd", "Canvas160", "Neodymium", {"Neodymium (Nd)", "144.24", "60", "Lanthanides", "2.64 Angstroms", "20.6 cm³/mol", "1016º C", "3068º C", "7.14 kJ/mol", "+3"}, 144.24, "Neodymium  - 144.24", "Neodymium", "144.24", "+3"},
    {61, 8, 5, "Pm", "Canvas161", "Promethium", {"Promethium (Pm)", "144.9127", "61", "Lanthanides", "2.62 Angstroms", "22.39 cm³/mol", "1042º C", "3000º C", "7.13 kJ/mol", "+3"}, 144.9127, "Promethium  - 144.9127", "Promethium", "144.9127", "+3"},
    {62, 8, 6, "Sm", "Canvas162", "Samarium", {"Samarium (Sm)", "150.36", "62", "Lanthanides", "2.59 Angstroms", "19.95 cm³/mol", "1072º C", "1791º C", "8.63 kJ/mol", "+3"}, 150.36, "Samarium  - 150.36", "Samarium", "150.36", "+3"},
    {63, 8, 7, "Eu", "Canvas163", "Europium", {"Europium (Eu)", "151.964", "63", "Lanthanides", "2.56 Angstroms", "28.5 cm³/mol", "822º C", "1597º C", "9.32 kJ/mol", "+2,+3"}, 151.964, "Europium  - 151.964", "Europium", "151.964", "+3"},
    {64, 8, 8, "Gd", "Canvas164", "Gadolinium", {"Gadolinium (Gd)", "157.25", "64", "Lanthanides", "2.54 Angstroms", "19.9 cm³/mol", "1312º C", "3266º C", "10.05 kJ/mol", "+3"}, 157.25, "Gadolinium  - 157.25", "Gadolinium", "157.25", "+3"},
    {65, 8, 9, "Tb", "Canvas165", "Terbium", {"Terbium (Tb)", "158.92534", "65", "Lanthanides", "2.51 Angstroms", "19.2 cm³/mol", "1357º C", "3023º C", "10.8 kJ/mol", "+3"}, 158.92534, "Terbium  - 158.92534", "Terbium", "158.92534", "+3"},
    {66, 8, 10, "Dy", "Canvas166", "Dysprosium", {"Dysprosium (Dy)", "162.5", "66", "Lanthanides", "2.49 Angstroms", "19 cm³/mol", "1412º C", "2562º C", "11.06 kJ/mol", "+3"}, 162.5, "Dysprosium  - 162.5", "Dysprosium", "162.5", "+3"},
    {67, 8, 11, "Ho", "Canvas167", "Holmium", {"Holmium (Ho)", "164.93032", "67", "Lanthanides", "2.47 Angstroms", "18.7 cm³/mol", "1470º C", "2695º C", "12.2 kJ/mol", "+3"}, 164.93032, "Holmium  - 164.93032", "Holmium", "164.93032", "+3"},
    {68, 8, 12, "Er", "Canvas168", "Erbium", {"Erbium (Er)", "167.26", "68", "Lanthanides", "2.45 Angstroms", "18.4 cm³/mol", "1522º C", "2863º C", "19.9 kJ/mol", "+3"}, 167.26, "Erbium  - 167.26", "Erbium", "167.26", "+3"},
    {69, 8, 13, "Tm", "Canvas169", "Thulium", {"Thulium (Tm)", "168.93421", "69", "Lanthanides", "2.42 Angstroms", "18.1 cm³/mol", "1545º C", "1947º C", "16.84 kJ/mol", "+3"}, 168.93421, "Thulium  - 168.93421", "Thulium", "168.93421", "+3"},
    {70, 8, 14, "Yb", "Canvas170", "Ytterbium", {"Ytterbium (Yb)", "173.04", "70", "Lanthanides", "2.4 Angstroms", "18.1 cm³/mol", "824º C", "1194º C", "7.66 kJ/mol", "+3"}, 173.04, "Ytterbium  - 173.04", "Ytterbium", "173.04", "+3"},
    {71, 6, 3, "Lu", "Canvas171", "Lutenium", {"Lutenium (Lu)", "174.967", "71", "Anthanides", "2.25 Angstroms", "17.78 cm³/mol", "1663 C", "3395 C", " 18.6 kJ/mol", "+3"}, 174.967, "Lutenium  - 174.967", "Lutetium", "174.967", "+3"},
    {72, 6, 4, "Hf", "Canvas172", "hafnium", {"Hafnium (Hf)", "178.49", "72", "Transition metals", "2.16 Angstroms", "13.6 cm³/mol", "2227º C", "4603º C", " 24.06 kJ/mol", "+4"}, 178.49, "Hafnium  - 178.49", "Hafnium", "178.49", "+4"},
    {73, 6, 5, "Ta", "Canvas173", "Tantalum", {"Tantalum (Ta)", "180.9479", "73", "Transition metals", "2.09 Angstroms", "10.87 cm³/mol", "2996º C", "5425º C", " 31.6 kJ/mol", "+5"}, 180.9479, "Tantalum  - 180.9479", "Tantalum", "180.9479", "+5"},
    {74, 6, 6, "W", "Canvas174", "Tungsten", {"Tungsten (W)", "183.84", "74", "Transition Metals", "2.02 Angstroms", "9.51 cm³/mol", "3407º C", "5655º C", "35.4 kJ/mol", "+6"}, 183.84, "Tungsten  - 183.84", "Tungsten", "183.84", "+6"},
    {75, 6, 7, "Re", "Canvas175", "Rhenium", {"Rhenium (Re)", "186.207", "75", "Transition Metals", "1.97 Angstroms", "8.85 cm³/mol", "3180º C", "5627º C", "33.2 kJ/mol", "+4,+7"}, 186.207, "Rhenium  - 186.207", "Rhenium", "186.207", "+7"},
    {76, 6, 8, "Os", "Canvas176", "Osmium", {"Osmium (Os)", "190.23", "76", "Transition Metals", "1.92 Angstroms", "8.49 cm³/mol", "3027º C", "5012º C", "31.8 kJ/mol", "+3,+4"}, 190.23, "Osmium  - 190.23", "Osmium", "190.23", "+4"},
    {77, 6, 9, "Ir", "Canvas177", "Iridium", {"Iridium", "192.217", "77", "Transition Metals", "1.87 Angstroms", "8.54 cm³/mol", "2443 C", "4428 C", "26.1 kJ/mol", "+3,+4"}, 192.217, "Iridium  - 192.217", "Iridium", "192.217", "+4"},
    {78, 6, 10, "Pt", "Canvas178", "Platinum", {"Platinum (Pt)", "195.078", "78", "Transition Metals", "1.83 Angstroms", "9.1 cm³/mol", "1772º C", "3827º C", "19.6 kJ/mol", "+2,(+4)"}, 195.078, "Platinum  - 195.078", "Platinum", "195.078", "+2"},
    {79, 6, 11, "Au", "Canvas179", "Gold", {"Gold (Au)", "196.9665", "79", "Transition Metals", "1.79 Angstroms", "10.2 cm³/mol", "1064.58º C", "2807º C", "12.55 kJ/mol", "+1, (+3)"}, 196.9665, "Gold  - 196.9665", "Gold", "196.9665", "+3"},
    {80, 6, 12, "Hg", "Canvas180", "Mercury", {"Mercury (Hg)", "200.59", "80", "Transition Metals", "1.76 Angstroms", "14.82 cm³/mol", "-38.72º C", "357º C", "2.295 kJ/mol", "+1,(+2)"}, 200.59, "Mercury  - 200.59", "Mercury", "200.59", "+2"},
    {81, 6, 13, "Tl", "Canvas181", "Thallium", {"Thallium", "204.3833", "81", "Metals", "2.08 Angstroms", "17.2 cm³/mol", "304º C", "1473º C", " 4.142 kJ/mol", "(+1), +3"}, 204.3833, "Thallium  - 204.3833", "Thallium", "204.3833", "+1"},
    {82, 6, 14, "Pb", "Canvas182", "Lead", {"Lead (Pb)", "207.2", "82", "Metals", "1.81 Angstroms", "18.17 cm³/mol", "327.6º C", "1740º C", "4.799 kJ/mol", "(+2),+4"}, 207.2, "Lead  - 207.2", "Lead", "207.2", "+2"},
    {83, 6, 15, "Bi", "Canvas183", "Bismuth", {"Bismuth (Bi)", "208.9803", "83", "Metals", "1.63 Angstroms", "21.3 cm³/mol", "271.15º C", "1564º C", "11.3 kJ/mol", "(+3),+5"}, 208.9803, "Bismuth  - 208.9803", "Bismuth", "208.9803", "+3"},
    {84, 6, 16, "Po", "Canvas184", "Polonium", {"Polonium (Po)", "208.9824", "84", "Metalloid", "1.53 Angstroms", "22.23 cm³/mol", "254º C", "962º C", "60.1 kJ/mol", "+2,+4"}, 208.9824, "Polonium  - 208.9824", "Polonium", "208.9824", "+4"},
    {85, 6, 17, "At", "Canvas185", "Astatine", {"Astatine (At)", "209.9871", "85", "Halogens", "1.43 Angstroms", "n/a cm³/mol", "302º C", "337º C", "114 kJ/mol", "-1"}, 209.9871, "Astatine  - 209.9871", "Astatine", "209.9871", "-1"},
    {86, 6, 18, "Rn", "Canvas186", "Radon", {"Radon (Rn)", "222.0176", "86", "Noble Gases", "1.34 Angstroms", "50.5 cm³/mol", "-71º C", "-62º C", "2.89 kJ/mol", "0"}, 222.0176, "Radon  - 222.0176", "Radon", "222.0176", "--"},
    {87, 7, 1, "Fr", "Canvas187", "francium", {"Francium (Fr)", "223.0197", "87", "Alkali-metals", "n/a Angstroms", "n/a cm³/mol", "27º C", "677º C", " 9.39 kJ/mol", "+1"}, 223.0197, "Francium  - 223.0197", "Francium", "223.0197", "+1"},
    {88, 7, 2, "Ra", "Canvas188", "Radium", {"Radium (Ra)", "226.0254", "88", "Alkali-Earth metals", "n/a Angstroms", "45.2 cm³/mol", "700º C", "1536º C", " 37 kJ/mol", "+2"}, 226.0254, "Radium  - 226.0254", "Radium", "226.0254", "+2"},
    {89, 9, 1, "Ac", "Canvas189", "Actinium", {"Actinium (Ac)", "227.0277", "89", "Actinides", "n/a Angstroms", "22.54 cm³/mol", "1050º C", "3200º C", "62 kJ/mol", "+3"}, 227.0277, "Actinium  - 227.0277", "Actinium", "227.0277", "+3"},
    {90, 9, 2, "Th", "Canvas190", "Thorium", {"Thorium (Th)", "232.0281", "90", "Actinides", "n/a Angstroms", "19.9 cm³/mol", "1755º C", "4788º C", "16.1 kJ/mol", "+4"}, 232.0281, "Thorium  - 232.0281", "Thorium", "232.0281", "+4"},
    {91, 9, 3, "Pa", "Canvas191", "Protactinium", {"Protactinium (Pa)", "231.03588", "91", "Actinides", "n/a Angstroms", "15 cm³/mol", "1600 C", "4027º C", "12.3 kJ/mol", "+5"}, 231.03588, "Protactinium  - 231.03588", "Protactinium", "231.03588", "+5"},
    {92, 9, 4, "U", "Canvas192", "Uranium", {"Uranium (U)", "238.0289", "92", "Actinides", "n/a Angstroms", "12.59 cm³/mol", "1132 C", "4134º C", "8.52 kJ/mol", "+4,+6"}, 238.0289, "Uranium  - 238.0289", "Uranium", "238.0289", "+6"},
    {93, 9, 5, "Np", "Canvas193", "Neptunian", {"Neptunian (Np)", "237.0482", "93", "Actinides", "n/a Angstroms", "11.62 cm³/mol", "640º C", "3902º C", "5.19 kJ/mol", "+5"}, 237.0482, "Neptunian  - 237.0482", "Neptunium", "237.0482", "+5"},
    {94, 9, 6, "Pu", "Canvas194", "Plutonium", {"Plutonium (Pu)", "244.0642", "94", "Actinides", "n/a Angstroms", "12.32 cm³/mol", "640º C", "3232º C", "2.84 kJ/mol", "+4,+6"}, 244.0642, "Plutonium  - 244.0642", "Plutonium", "244.0642", "+4"},
    {95, 9, 7, "Am", "Canvas195", "Americium", {"Americium (Am)", "243.0614", "95", "Actinides", "n/a Angstroms", "17.86 cm³/mol", "994º C", "2607º C", "14.4 kJ/mol", "+3"}, 243.0614, "Americium  - 243.0614", "Americium", "243.0614", "+3"},
    {96, 9, 8, "Cm", "Canvas196", "Curium", {"Curium (Cm)", "247.0703", "96", "Actinides", "n/a Angstroms", "18.28 cm³/mol", "1067º C", "3110º C", "15 kJ/mol", "+3"}, 247.0703, "Curium  - 247.0703", "Curium", "247.0703", "+3"},
    {97, 9, 9, "Bk", "Canvas197", "Berkelium", {"Berkelium (Bk)", "247.0703", "97", "Actinides", "n/a Angstroms", "n/a cm³/mol", "986º C", "n/aº C", "n/a kJ/mol", "+3"}, 247.0703, "Berkelium  - 247.0703", "Berkelium", "247.0703", "+3"},
    {98, 9, 10, "Cf", "Canvas198", "Californium", {"Californium (Cf)", "251.0796", "98", "Actinides", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", "n/a kJ/mol", "+3"}, 251.0796, "Californium  - 251.0796", "Californium", "251.0796", "+3"},
    {99, 9, 11, "Es", "Canvas199", "Einsteinium", {"Einsteinium (Es)", "252.083", "99", "Actinides", "n/a Angstroms", "n/a cm³/mol", "860º C", "n/aº C", "n/a kJ/mol", "+3"}, 252.083, "Einsteinium  - 252.083", "Einsteinium", "252.083", "+3"},
    {100, 9, 12, "Fm", "Canvas200", "Fermium", {"Fermium (Fm)", "257.0951", "100", "Actinides", "n/a Angstroms", "n/a cm³/mol", "860º C", "n/aº C", "n/a kJ/mol", "+3"}, 257.0951, "Fermium  - 257.0951", "Fermium", "257.0951", "+3"},
    {101, 9, 13, "Md", "Canvas201", "Mendelevium", {"Mendelevium (Md)", "258.0984", "101", "Actinides", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", "n/a kJ/mol", "+3"}, 258.0984, "Mendelevium  - 258.0984", "Mendelevium", "258.0984", "+3"},
    {102, 9, 14, "No", "Canvas202", "Nobelium", {"Nobelium (No)", "259.1011", "102", "Actinides", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", "n/a kJ/mol", "+2,+3"}, 259.1011, "Nobelium  - 259.1011", "Nobelium", "259.1011", "+2"},
    {103, 7, 3, "Lr", "Canvas203", "lawrencium", {"Lawrencium (Lr)", "262.11", "103", "Actinides", "n/a Angstroms", "n/a cm³/mol", "n/a C", "n/a C", "n/a kJ/mol", "+3"}, 262.11, "Lawrencium  - 262.11", "Lawrencium", "262.11", "+3"},
    {104, 7, 4, "Rf", "Canvas204", "Rutherfordium", {"Rutherfordium (Rf)", "261.1089", "104", "Transition metals", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", " n/a kJ/mol", "n/a"}, 261.1089, "Rutherfordium  - 261.1089", "Rutherfordium", "261.1089", "n/a"},
    {105, 7, 5, "Db", "Canvas205", "Dubnium", {"Dubnium (Db)", "262.1144", "105", "Transactinides", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", " n/a kJ/mol", "n/a"}, 262.1144, "Dubnium  - 262.1144", "Dubnium", "262.1144", "n/a"},
    {106, 7, 6, "Sg", "Canvas206", "Seaborgium", {"Seaborgium (Sg)", "263.1186", "106", "Transactinides", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", "n/a kJ/mol", "n/a"}, 263.1186, "Seaborgium  - 263.1186", "Seaborgium", "263.1186", "n/a"},
    {107, 7, 7, "Bh", "Canvas207", "Bohrium", {"Bohrium (Bh)", "264.12", "107", "Transactinides", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", "n/a kJ/mol", "n/a"}, 264.12, "Bohrium  - 264.12", "Bohrium", "264.12", "n/a"},
    {108, 7, 8, "Hs", "Canvas208", "Hassium", {"Hassium (Hs)", "265.1306", "108", "Transactinides", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", "n/a kJ/mol", "n/a"}, 265.1306, "Hassium  - 265.1306", "Hassium", "265.1306", "n/a"},
    {109, 7, 9, "Mt", "Canvas209", "Meitnerium", {"Meitnerium (Mt)", "268", "109", "Transactinides", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", "n/a kJ/mol", "n/a"}, 268.0, "Meitnerium  - 268", "Meitnerium", "268", "n/a"},
    {110, 7, 10, "Ds", "Canvas210", "Darmstadtium", {"Darmstadtium (Ds)", "271", "110", "Transition Metals", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", "n/a kJ/mol", "n/a"}, 271.0, "Darmstadtium  - 271", "Darmstadtium", "271", "n/a"},
    {111, 7, 11, "Rg", "Canvas211", "Roentgenium", {"Roentgenium (Rg)", "272", "111", "Transition Metals", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", "n/a kJ/mol", "n/a"}, 272.0, "Roentgenium  - 272", "Roentgenium", "272", "n/a"},
    {112, 7, 12, "Uub", "Canvas212", "Ununbium", {"Ununbium (Uub)", "285", "112", "Transition Metals", "n/a Angstroms", "n/a cm³/mol", "n/aº C", "n/aº C", "n/a kJ/mol", "n/a"}, 285.0, "Ununbium  - 285", "Ununbium", "285", "n/a"},
};
// clang-format on

// Lefts of the columns of groups 1 to 18 and of the two rows below the table.
constexpr int kGroupLeft[18] = {63,  91,  120, 148, 176, 204, 232, 260, 288,
                                316, 344, 372, 407, 435, 463, 493, 520, 551};
// Top of period 1. The other periods follow at a fixed step, so the top of period p is 69 + (p -
// 1) * 28, which puts period 7 at 237 and the lower edge of its cells at 261.
constexpr int kPeriodTop = 69;
// Distance from one period's top to the next. It is also the horizontal step of the two lower
// rows, so changing it moves cells in both directions. It must stay at least as large as the cell
// width and height, or neighbouring cells would overlap.
constexpr int kPeriodStep = 28;
// Indexed by period - 8, so the order matters: entry 0 serves period 8 and entry 1 period 9. The
// first row starts 16 below the lower edge of period 7 (261), and the second follows 28 further
// down, the same step as in the main table though it is written out here.
constexpr int kRowTop[2] = {277, 305};  // lanthanides, actinides
// Left of the first cell in both lower rows. These rows are evenly spaced and need no table of
// lefts: position 14, the last one used, starts at 134 + 13 * 28 = 498.
constexpr int kRowLeft = 134;
// The tightest pair of columns sets the limit here: group 16 starts at 493 and group 17 at 520,
// exactly 27 apart, so those two cells touch without overlapping. Any larger width would make one
// point belong to both of them.
constexpr int kCellWidth = 27;
// With a vertical step of 28 this leaves a strip of 4 between one period and the next that belongs
// to no cell. The same strip separates the two lower rows, whose tops are also 28 apart.
constexpr int kCellHeight = 24;

}  // namespace

// Gives the four hover strings in a fixed order: number, name, mass, charge. Callers have to pick
// them by position, so a new text belongs at the end of the list. For element 2 the result is "2",
// "Helium", "4.0026", "--".
QStringList Element::hoverTexts() const {
    // The name, mass and charge come from the hover columns, not from the ten record texts, and
    // the two sets can differ: element 4 hovers as "Beryllium" while its record says "Berylium
    // (Be)". The mass is taken as text rather than formatted from the numeric column, because
    // QString::number's default of six significant digits would turn 132.90545 into "132.905".
    // Only the atomic number is converted here.
    return {QString::number(number), QString::fromUtf8(hoverName), QString::fromUtf8(hoverMass),
            QString::fromUtf8(hoverCharge)};
}

// The view runs in atomic-number order, so index i holds element i + 1; index 0 is hydrogen and
// index 111 is element 112. That is not the order of the cells on screen, since elements 57 to 70
// and 89 to 102 sit in the lower rows.
std::span<const Element> elements() {
    // The array converts to a span that carries its address and length, so the size follows the
    // table when rows are added. The array has static storage, which keeps the span and pointers
    // taken from it valid after this function returns.
    return kElements;
}

// Finds a row by atomic number in constant time, without a search. This works because the rows are
// listed without gaps or repeats from 1 upwards, so row i must hold number i + 1. Leaving out a
// row or inserting one out of order would silently shift the answer for the elements after it.
// Callers must be ready for a null result when the number is out of range.
const Element* element(int number) {
    // Numbers count from 1, so 0 and negative values are rejected along with those past the end,
    // such as 113 in a table of 112. The size is cast to int to keep the comparison signed;
    // std::size yields an unsigned type, and mixing the two would convert the number to unsigned.
    // The upper limit comes from the table itself and needs no change when it grows.
    if (number < 1 || number > int(std::size(kElements)))
        return nullptr;
    // Turns the 1-based atomic number into a 0-based index: 26 reads kElements[25], the row of
    // iron. The range check above has to come first, because the built-in array does no checking
    // of its own.
    return &kElements[number - 1];
}

// Finds a row by the text in its method column. The match is exact, including capitals, and the
// column mixes both styles: "hydrogen" finds element 1 but "Hydrogen" finds nothing, while
// "Helium" needs its capital. The spelling has to be the table's as well, so element 4 answers to
// "Berylium". Anyone editing that column changes the keys this lookup accepts.
const Element* byMethod(const QString& method) {
    // The lambda is called on the spot and its result initialises the static, so the hash is
    // filled once, on the first call, and later calls go straight to the lookup. The language
    // guarantees that this initialisation runs only once even if several threads arrive together.
    // As the hash is const from then on, lookups merely read it.
    static const QHash<QString, const Element*> index = [] {
        // The values are pointers into the static table, not copies of rows. A pointer found here
        // is therefore the same one that element() gives for that number, and the two can be
        // compared directly.
        QHash<QString, const Element*> h;
        // The loop variable has to be a reference. With a copy, the address stored below would be
        // that of a local object that is gone after each pass, rather than that of the row in the
        // table. Each method text must also be unique, because QHash::insert replaces the value of
        // a key it already holds, so the later row would win.
        for (const Element& e : kElements)
            h.insert(QString::fromLatin1(e.method), &e);
        // The local hash becomes the static one. Building it in a local first is what allows the
        // static to be const, since the inserts need a hash that can be changed.
        return h;
    }();
    // An unknown name gives the explicit default, nullptr, so callers must test the result before
    // using it. Unlike operator[] on a non-const hash, value() does not add an entry for a key it
    // fails to find, so misses do not make the index grow.
    return index.value(method, nullptr);
}

// Finds a row by the name of its hit area, the text such as "Canvas126" in the fifth column, and
// not by a point or rectangle; hitArea() below gives the geometry. As with byMethod(), the
// comparison is exact and case-sensitive, and a name that no row carries gives a null pointer.
const Element* byHitArea(const QString& name) {
    // A hash is used because the number in the name can't simply be turned into an atomic number.
    // From element 11 on it is the atomic number plus 100, as in "Canvas111" for sodium and
    // "Canvas212" for element 112, but the first ten follow no such rule: hydrogen has "Canvas2",
    // helium "Canvas83" and lithium "Canvas3".
    static const QHash<QString, const Element*> index = [] {
        // This index is separate from the one in byMethod(), although both point at the same rows.
        // Each is built only when its own function is first called, so using one lookup does not
        // pay for the other.
        QHash<QString, const Element*> h;
        // Taken by reference for the same reason as in byMethod(): the stored address must be that
        // of the table row. The hit-area names must stay unique too, or a repeated one would lead
        // to the later row alone. They are plain ASCII, so reading them as Latin-1 yields exactly
        // the text in the table.
        for (const Element& e : kElements)
            h.insert(QString::fromLatin1(e.hitArea), &e);
        // The hash is complete before it is handed over, so no caller can see it half filled. Rows
        // can't be added to it later; a new element is found only because its row stands in the
        // table when the index is built.
        return h;
    }();
    // A name without a row is an ordinary outcome here, not an error: "Canvas1", for example,
    // belongs to no element and gives nullptr.
    return index.value(name, nullptr);
}

// Computes the cell's rectangle from the period and group alone; the name in the row's own hitArea
// column plays no part. The values are used as indexes without a range check, so a row must have a
// period from 1 to 9, and a group from 1 to 18 when the period is at most 7. The rectangle is in
// the same coordinates as the constants above, and the caller must apply any offset or scaling
// itself.
QRect hitArea(const Element& e) {
    // Periods 8 and 9 are layout rows, not chemical periods: they hold elements 57 to 70 and 89 to
    // 102. Elements 71 and 103 are entered as group 3 of periods 6 and 7, so they take the other
    // path and appear in the main table. The series text in the record has no influence on this
    // choice.
    if (e.period > 7) {
        // Period 8 gives index 0 and a top of 277; period 9 gives index 1 and a top of 305. A
        // further row below the table would need another entry in kRowTop, as the array has just
        // these two.
        const int top = kRowTop[e.period - 8];
        // In these rows the group is simply the position from the left, 1 to 14. Uranium, with
        // period 9 and group 4, gets a left of 134 + 3 * 28 = 218 and a top of 305. The step of 28
        // is one more than the cell width, leaving a gap of 1 between neighbours.
        return QRect(kRowLeft + (e.group - 1) * kPeriodStep, top, kCellWidth, kCellHeight);
    }
    // The left comes from a table because the columns are not evenly spaced: most are 28 apart,
    // but group 13 starts 35 after group 12 and group 18 starts 31 after group 17. The top can be
    // computed, since the periods are regular. Iron, with period 4 and group 8, gets a left of 260
    // and a top of 69 + 3 * 28 = 153. Both values count from 1, hence the two subtractions.
    return QRect(kGroupLeft[e.group - 1], kPeriodTop + (e.period - 1) * kPeriodStep, kCellWidth,
                 kCellHeight);
}

}  // namespace periodictable
