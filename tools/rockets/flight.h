#pragma once
// The orbital simulator's flight: a rocket of one to three stages launched from a
// body, flown one time step per timer tick under thrust, gravity and the drag of a
// layered atmosphere. Free of widgets: the window reads its fields into Inputs,
// keeps a State and shows what tick() returns.
//
// Every stored value is single precision (float); the arithmetic runs in double
// and rounds on storing.

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace tools::rockets {

inline constexpr double kG = 6.67e-11;
inline constexpr double kToDegrees = 57.295;
inline constexpr double kToRadians = 0.0174532925;

// One row of the body list.
struct Body {
    const char* name;  // nullptr for the separator row
    float mass;        // kg
    float radius;      // m
};
// The body list, rows 0 to 10 (row 9 is the separator: mass and radius 0).
const std::array<Body, 11>& bodies();

// The fields as numbers, read at the start of every tick.
struct Inputs {
    std::array<float, 3> mass{};     // stage mass, fuel included (kg)
    std::array<float, 3> fuel{};     // fuel mass (kg)
    std::array<float, 3> exhaust{};  // exhaust speed (m/s)
    std::array<float, 3> rate{};     // burn rate (kg/s)
    float dragArea = 0;              // m², one for every stage
    float launchSpeed = 0;           // m/s
    int stages = 2;                  // the stage list's row: 0, 1 or 2
    bool airDrag = true;
};
// The form's values.
Inputs defaultInputs();

// One stage's flight state.
struct Stage {
    float time = 0;  // its clock (s)
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    float angle = 0;   // direction of flight, the thrust's direction while burning
    float radius = 0;  // distance from the body's centre
    float gravity = 0;
    float density = 0;
    float uox = 0, uoy = 0;  // velocity the next coast step starts from
    bool ignited = false;    // its section has run since Launch
};

struct State {
    float planetmass = 0, planetradius = 0;
    float timeinc = 0.1f;
    float scalefactor = 2e7f;
    float initialangle = 0;
    std::array<Stage, 3> stage{};
    // Hand-over of a burning stage to the next: its velocity at its latest burn step
    // (stage one's in speed1/speed2, stage two's in speed3/speed4).
    float speed1 = 0, speed2 = 0, speed3 = 0, speed4 = 0;
    bool timerOn = false;

    // The burn table's accumulators.
    std::array<float, 3> methodtime{};
    std::array<float, 3> methodvelocity{};
    float methodheight1 = 0, methodradius = 0, finalheight = 0, graphfinaltime = 0;
    int listboxincrement = 0;
    // Kept for the window's own use; nothing in the flight reads them.
    float velocity = 0, velocity2 = 0, velocity3 = 0, height = 0, time = 0;
};

// The window's opening values (planet Earth).
State openingState();
// Sets the body of that row; a row outside 0 to 10 sets nothing.
void chooseBody(State& s, int row);
// The launch angle field: degrees × 0.0174532925, kept as float.
float angleFromDegrees(double degrees);
// Puts the flight at its start from a launch height (m) and turns the timer on.
void launch(State& s, float height);

// Air temperature (K) at a height above the surface (m). Each layer is measured
// from its own base so that the layers join.
float temperature(double h);

// What one tick shows.
enum class Phase { Burn1, Coast1, Burn2, Coast2, Burn3, Coast3 };

struct Readout {
    bool written = false;
    bool burn = false;  // labels of a burn ("G: ", "Hs: ") for stages two and three
    double gravity = 0, gx = 0, gy = 0;
    double vx = 0, vy = 0, height = 0, x = 0, y = 0, angle = 0;
};
struct Summary {
    bool written = false;
    double speed = 0, time = 0, height = 0, thrust = 0;
};
struct Disc {
    QRect rect;  // pixels of the 400 × 400 frame
    unsigned rgb = 0;
};

struct Tick {
    std::vector<Phase> phases;
    double rocketMass = 0, rocketFuel = 0;
    int stageCount = 0;
    QString timeText;  // last text for the flight clock; empty when no phase ran
    std::array<Readout, 3> readouts{};
    std::array<Summary, 3> summaries{};
    int boldMarker = -1;  // 2 for `three`, 3 for `four`, -1 when untouched
    // The frame picture's discs in drawing order, after its grey fill; empty when no
    // phase drew (the canvas then keeps what it showed).
    std::vector<Disc> plot;
    bool drew = false;
    bool timerStopped = false;
    QStringList messages;
};

// Advances the flight by one tick.
Tick tick(const Inputs& in, State& s);

// Texts of the labels a tick writes, in writing order (control name, text).
std::vector<std::pair<QString, QString>> labelTexts(const Tick& t);

// Messages.
QString refusedLaunchText();
QString burnCrashText();
QString lastBurnCrashText();
QString crashText();
QString noFiniteResultText();

// ---- The burn table: a vertical ascent in steps of 0.001 s ----------------------

struct BurnRow {
    float time, velocity, gravity, height, drag;
};
struct BurnResult {
    std::vector<std::pair<QString, QString>> labels;  // (control, text) in writing order
    std::array<int, 3> steps{};                       // steps each stage took
};
// The table: one row per step, written as the list box is (each step appends an
// empty row and then fills row `listboxincrement`). `yield` is called every few
// hundred steps; returning false ends the table there.
struct BurnSink {
    std::function<void(int row, const BurnRow&)> row;
    std::function<bool()> yield;
};
// Upper bound on the steps of one stage's burn.
inline constexpr int kMaxBurnSteps = 10'000'000;
BurnResult burnTable(const Inputs& in, State& s, const BurnSink& sink);
// Total burn time of the chosen stages, stored in graphfinaltime.
void velocityGraph(const Inputs& in, State& s);
bool isNan(double v);
// Resets the flight state properties (not the table or its counter).
void clearAll(State& s);

}  // namespace tools::rockets
