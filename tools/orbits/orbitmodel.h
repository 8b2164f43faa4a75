#pragma once
// The orbit viewer's arithmetic: the results of an ellipse given by its semi-axes,
// the planet presets, the slider encoding of the orbit's shape, the picture's
// geometry and the pointer read-out. Free of widgets.
//
// Slider encoding: Slider1 (0..400) is the drawn width in pixels, 400 - Slider2
// (0..400) the drawn height; the orbit is centred on (200, 200) of a 400 x 400
// canvas.

#include <QColor>
#include <QLine>
#include <QRect>
#include <QString>

#include <optional>
#include <span>

namespace tools::orbits {

// Metres per astronomical unit.
inline constexpr double kMetresPerAu = 149598000000.0;
inline constexpr int kSliderMax = 400;

// Real to whole number, the one rule of the window: NaN gives lo, anything else
// is clamped to lo..hi and its fraction dropped. No non-finite or huge value
// reaches an integer conversion.
int whole(double v, int lo, int hi);

// The seven result labels. scale and velocity are written only when a != 0;
// otherwise they keep their previous text (nullopt here).
struct Results {
    QString period;                   // op
    QString circumference;            // cir
    std::optional<QString> scale;     // sc
    std::optional<QString> velocity;  // av
    QString perihelion;
    QString aphelion;
    QString focusDistance;
};
Results mainCalc(double a, double b, double e);

// One row of the planet list: Write puts a and e into the fields as they stand,
// Keep leaves the fields alone, Empty ("Custom") empties them.
struct Preset {
    const char* row;
    const char* a;
    const char* e;
    enum class Action { Keep, Write, Empty } action;
};
std::span<const Preset> presets();

// b = a * sqrt(1 - e^2), the text a preset writes into B ("#.###0").
QString presetMinorText(double a, double e);
// The ratio of the smaller to the larger axis after a preset, from a and b as read
// back: b / a, or 1 when that is not a number (a = 0 gives 0 / 0).
double presetRatio(double a, double b);

// Calculate: the ratio of the smaller to the larger axis (1 when equal; 1 when not
// a number), its eccentricity text and whether the axes came in the wrong order.
struct Calculation {
    bool minorLarger = false;  // a < b: the message is shown first
    double ratio = 1;
    QString eccentricity;
};
Calculation calculate(double a, double b);

// Slider2's position for a ratio: 400 - 400 r, clamped to the slider's range.
int verticalSliderFor(double ratio);

// What a slider move writes (scrollmethod), from the slider values and the graph
// scale: the eccentricity text always, A and B only when the scaled axes differ.
struct Scroll {
    QString eccentricity;
    std::optional<QString> a;
    std::optional<QString> b;
};
Scroll scroll(int slider1, int slider2, double graphscale);

// The picture of the orbit for the two slider values.
struct Picture {
    int w = 0, h = 0, c = 0;  // half width, half height, focus distance (pixels)
    QRect oval;
    QLine horizontal, vertical;
    QColor horizontalColor, verticalColor;
    QRect sun;
    std::optional<QRect> emptyFocus;
};
Picture picture(int slider1, int slider2);

inline const QColor kBackground{0, 0, 80};
inline const QColor kOutline{230, 230, 230};
inline const QColor kMajor{65, 125, 0};
inline const QColor kMinor{255, 125, 0};
inline const QColor kEqual{0, 0, 255};
inline const QColor kSun{255, 255, 0};
inline const QColor kEmptyFocus{200, 200, 200};

// The pointer read-out at canvas column x: "X: ... AU" and "Y: ... AU".
struct Readout {
    QString x;
    QString y;
};
Readout readout(int x, int slider1, double a, double b);

}  // namespace tools::orbits
