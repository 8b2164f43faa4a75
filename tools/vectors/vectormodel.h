#pragma once
// Vector sums of the Set One vectors page, free of widgets: the resultant of eight
// rows, the resultant of two nets, row conversion both ways, the missing vector,
// the report text, the Vector Method window's texts and the report maker's print
// plan.
//
// Angles are in degrees, converted with the page's own factors (not pi/180 in full
// precision: the residues they leave on the axes decide some quadrants).

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tools::vectors {

inline constexpr int kRows = 8;
inline constexpr double kToRadians = 0.01745329252;
inline constexpr double kToDegrees = 57.295779513082;

using Column = std::array<double, kRows>;

enum class Quadrant { NorthEast, NorthWest, SouthWest, SouthEast };

struct Resultant {
    double x = 0;  // X-Net
    double y = 0;  // Y-Net
    double magnitude = 0;
    double local = 0;     // local angle, -90..90, read with the quadrant
    double standard = 0;  // standard angle, 0..360
    Quadrant quadrant = Quadrant::NorthEast;
};

// The local angle of the nets: 0 when |y| < 1e-06, else atan(y / x) in degrees.
double localAngle(double x, double y);
// The first quadrant whose test holds, each net compared after 1 is added (a net
// too small to change 1 counts as 0; both 0 is north-east).
Quadrant quadrantOf(double x, double y);
// The standard angle for a quadrant and local angle. North-east takes |local|, so an
// upward vector whose X counts as 0 reads 90, never -90.
double standardAngle(Quadrant q, double local);
// Magnitude, local angle, quadrant and standard angle of two nets.
Resultant fromNets(double x, double y);
// The sum of eight rows of magnitude and angle, added in row order.
Resultant resultant(const Column& magnitudes, const Column& angles);

// "º N/E" ... as the summing method labels the quadrant; "º NE" ... as the net
// edits do.
QString quadrantLabel(Quadrant q);
QString netQuadrantLabel(Quadrant q);

struct Components {
    double x = 0;
    double y = 0;
};
struct Polar {
    double magnitude = 0;
    double angle = 0;
};
// m at a degrees to its components.
Components toComponents(double magnitude, double angle);
// Components to magnitude (never negative) and angle (-90..270; 0 for a zero row;
// +-89.9999999999995 for x = 0 whatever the sign of the zero).
Polar toPolar(double x, double y);

// The vector that completes the overall vector (magnitude, standard angle) when
// added to every row but `row` (0-based).
struct Missing {
    double magnitude = 0;  // as written into the row
    double angle = 0;
    double signedMagnitude = 0;  // before the positive-magnitude rule
    double signedAngle = 0;
};
Missing missingVector(double overallMagnitude, double overallAngle, const Column& magnitudes,
                      const Column& angles, int row, bool positiveMagnitudes);

// The 29-line report of the rows and their sum, each line ended by "\n".
QString reportText(const Column& magnitudes, const Column& angles);
QStringList reportLines(const Column& magnitudes, const Column& angles);

// The Vector Method window's twenty texts, in the order xx1..xx8, yy1..yy8, xsum,
// ysum, magnitude, angle; `standardAngle` is the page's overall angle as read.
std::array<QString, 20> methodTexts(const Column& magnitudes, const Column& angles,
                                    double standardAngle);

// The text pages that one printed copy holds, in order (1-based), for a text of
// `pageCount` pages and the print dialog's range (0 and 0: every page). The pages
// before the range are laid out and dropped; a range that starts after the last
// page gives none.
std::vector<int> pagesToPrint(int pageCount, int firstPage, int lastPage);
// How many times our own loop prints the text: once when the print system makes
// the copies, else once per copy.
int copiesToLoop(int copies, bool printerMakesCopies);

}  // namespace tools::vectors
