#pragma once
// The heat-exchange simulation: a system A against a heat bath or a second finite
// system B, one explicit cooling step per tick, a body held at its melting or
// vaporisation temperature while the latent heat passes; the final-state
// estimate; the phase-change run of a heated sample; the media presets.
//
// State is single precision: each formula is worked in double from its float
// operands and rounded to float when stored, in the order the steps give.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace thermo {

enum Kind { InfiniteBath = 0, FiniteSystems = 1 };

// What one tick reads from the form.
struct Inputs {
    float ta0 = 0, tb0 = 0;           // typed starting temperatures, K
    float ma = 0, mb = 0;             // masses, g
    float ra = 0, rb = 0;             // thermal resistances
    std::array<float, 3> ca{}, cb{};  // solid, liquid, vapour capacities
    float meltA = 0, meltB = 0;       // latent heats of melting per gram
    float vapA = 0, vapB = 0;         // latent heats of vaporisation per gram
    int kind = InfiniteBath;
    bool variableA = false, variableB = false;
};

// The window's settings that the controls keep.
struct Settings {
    float timeinc = 0.1f;
    float overalltime = 750;
    float areacontact = 0.15f;
    float melttemp1 = 273.15f, melttemp2 = 273.15f;
    float vaportemp1 = 373.15f, vaportemp2 = 373.15f;
    float debye1 = 0, debye2 = 0;
};

// The run's state.
struct Run {
    float time = 0;
    float temp1 = 0, temp2 = 0;
    float dq = 0, dq2 = 0, dq3 = 0, dq4 = 0;
    float heattomelt = 0, heattovapor = 0, heattomelt2 = 0, heattovapor2 = 0;
    // Heat the bath has received since the start, Cal.
    float bathHeat = 0;
    // The stretch of ticks without progress that ends with this one: how many,
    // and the clock when it began.
    long idleTicks = 0;
    qint64 idleSinceMs = 0;
};

struct Point {
    int x = 0, y = 0;
};

// What one tick shows.
struct Tick {
    float tf = 0;  // final-temperature estimate
    float sa = 0, sb = 0;
    // The two temperature points (the hotter starter's first) and the two
    // entropy points; empty where a coordinate is not finite.
    std::optional<Point> temp[2];
    std::optional<Point> entropy[2];
    // The temperatures met, or are no longer numbers.
    bool ended = false;
    bool finite = true;
    // The tick narrowed the gap between the two temperatures, or passed latent
    // heat into a body held at a transition.
    bool progressed = false;
};

// The capacity of a body at temperature t: solid up to and at the melting
// temperature, liquid up to and at the vaporisation temperature, vapour above.
float capacity(float t, float melt, float vapor, const std::array<float, 3>& c);

// The Debye law 2.4 pi^4 (t / debye)^3.
float debye(float t, float debyeTemp);

// One tick of the run. The run ends when the temperatures come within 0.01 K, or
// when they are no longer finite.
Tick step(Run& run, const Inputs& in, const Settings& s);

// Whether a run has stopped getting anywhere: true once its ticks have made no
// progress for kIdleTicks ticks and kIdleMs milliseconds on the clock `nowMs`.
// Counting time as well keeps a field that passes through 0 while a new value is
// typed from ending the run.
constexpr long kIdleTicks = 1000;
constexpr qint64 kIdleMs = 2000;
bool stalled(Run& run, const Tick& tick, qint64 nowMs);

// What the window says when a run ends by itself before the temperatures meet.
QString noFiniteResultText();
QString stalledText();

// Start's thirteen scale labels of the temperature graph, top to bottom.
QStringList scaleLabels(float ta, float tb);

// The final-state estimate: the closed form, and the temperature A reaches by
// stepping the exchange until the two meet.
struct Estimate {
    float closedForm = 0;
    float stepped = 0;
    long steps = 0;
    bool converged = false;
};
// Steps only with positive, finite time constants and at most kMaxPasses passes.
constexpr long kMaxPasses = 10'000'000;
Estimate prepcase(const Inputs& in, float timeinc, float temp1, float temp2, float debye1,
                  float debye2);

// A medium preset: the texts for the property fields, in the order written.
struct Preset {
    const char* name;
    const char* cSolid;
    const char* cMelt;
    const char* cLiquid;
    const char* cVapour;  // latent heat of vaporisation
    const char* cGas;     // vapour capacity
    const char* melt;
    const char* vapor;
    float debye;  // 0: not written
    const char* r;
};
// "Water", "Aluminum", "Copper", "Lead"; "Custom" (row 4) has none.
const std::array<Preset, 4>& presets();
QStringList mediumRows();

// The phase-change run of a heated sample.
struct Phase {
    float temperature = 0;
    float heat = 0;
    float heattomelt = 0, heattovapor = 0;
    float solidmass = 5000;
    float specificheatsolid = 0.5f, specificheatliquid = 1, specificheatvapor = 0.48f;
    float latentmelt = 80, latentvapor = 540;
    float melttemp = 273, vaportemp = 373;
};
struct PhaseInputs {
    float q = 0;  // heat per tick, Cal
    float area = 0;
    float emissivity = 0;
    bool radiate = false;
};
// One tick; returns the points it plots (x = heat / 15000, y = 500 - T).
std::vector<Point> phaseStep(Phase& p, const PhaseInputs& in);
// The heat radiated at temperature t, Cal.
float radiated(float t, float emissivity, float area);

}  // namespace thermo
