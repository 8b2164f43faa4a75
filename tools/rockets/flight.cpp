/*
 * Simulates a rocket of one to three stages flying around a planet, and separately tabulates its
 * burns. launch() resets a State and tick() advances it by one time step, choosing burnStep() or
 * coastStep() from the fuel left at the stage clocks; the returned Tick carries what there is to
 * show, and labelTexts() turns its read-outs into label texts. burnTable() is a separate vertical
 * calculation in finer steps, which shares stage one's gravity field with the flight. Stored
 * values are float though formulas run in double, and in.stages is the index of the top stage, so
 * 2 means three stages.
 */
#include "tools/rockets/flight.h"

#include <cmath>

#include "kit/numbers.h"

namespace tools::rockets {

namespace {

constexpr unsigned rgb(int r, int g, int b) {
    return 0xff000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b);
}

// How the three stages differ; everything else is one stage step.
struct Rules {
    unsigned burnBody, burnDot, coastBody, coastDot;
    bool timePrefix;            // the clock reads "T: ..." (stage three writes the bare sum)
    bool burnLabels;            // "G: " and "Hs: " while burning ("Gr: ", "Hr: " otherwise)
    bool markers;               // sets the phase markers
    bool rescaleAfterBurn;      // the view scale is tested again after the move
    bool rescaleBeforeCoast;    // ... before the coast step's distance
    bool rescaleAfterDistance;  // ... after it
    bool clockOnLastDistance;   // the coast clock tests the previous tick's distance
    double clockMargin;         // above the surface, where the coast clock stops
    bool lastMessage;           // stage three's burn-crash text
};

// Indexed by stage, 0 to 2. Values match the fields of Rules by position, so a field added or
// moved there must be added or moved in these three rows.
const Rules kRules[3] = {
    {rgb(64, 152, 105), rgb(255, 0, 0), rgb(64, 152, 105), rgb(255, 200, 0), true, false, false,
     true, true, false, false, 0, false},
    {rgb(100, 200, 200), rgb(0, 255, 0), rgb(100, 2, 105), rgb(130, 190, 166), true, true, true,
     false, true, false, false, 0, false},
    {rgb(64, 152, 105), rgb(64, 152, 105), rgb(64, 152, 105), rgb(140, 200, 235), false, true, true,
     false, false, true, true, 2000, true},
};

// Widens before arithmetic so that a formula does not round to float halfway. Adding or dropping a
// cast changes the rounding and, as ticks build on each other, the flight path.
double d(float v) {
    return static_cast<double>(v);
}

// Air density at a height, from the layered temperature.
float density(float gravity, float h) {
    // Pressure falls off exponentially with height and becomes density by the ideal gas law. With
    // gravity 9.8 and h = 1000, t is 285, p about 89,900 and the density about 1.10.
    const float t = temperature(h);
    const double p = 101325 * std::exp(-d(gravity) * d(h) / (287.05 * d(t)));
    return static_cast<float>(p / (d(t) * 287.05));
}

// Drag of one velocity component: it opposes the motion.
float drag(float area, float v, float rho) {
    // v times |v| keeps the sign that squaring would lose, so subtracting the result slows the
    // motion either way. Area 20, v = -10 and rho = 1 give -1170.
    return static_cast<float>(d(area) * d(v) * std::fabs(d(v)) * 0.5 * 1.17 * d(rho));
}

// Fuel left of a stage at its clock.
double fuelLeft(const Inputs& in, const State& s, int k) {
    // Falls below zero once the stage has burnt out, and tick() picks the phase by that sign. For
    // the default stage one, 1,477,000 kg at 23,000 kg/s passes zero after about 64.2 s.
    return d(in.fuel[k]) - d(in.rate[k]) * d(s.stage[k].time);
}

// Stack mass of stage k's burn: the stage and every chosen stage above it.
float stackMass(const Inputs& in, int k) {
    // The defaults give 2,532,000 for k = 0, 250,000 for k = 1 and 50,000 for k = 2. A stage above
    // the top one, or a stage choice outside 0 to 2, yields 0.
    if (in.stages < 0 || in.stages > 2 || k > in.stages)
        return 0;
    double m = 0;
    for (int i = k; i <= in.stages; ++i)
        m += d(in.mass[i]);
    return static_cast<float>(m);
}

// The comparison is strict, so on a tie for the largest radius no stage counts as farthest. Right
// after launch() the three radii are 0, and rescale() then leaves the scale alone.
bool farthest(const State& s, int k) {
    const float r = s.stage[k].radius;
    for (int i = 0; i < 3; ++i)
        if (i != k && !(s.stage[i].radius < r))
            return false;
    return true;
}

void rescale(State& s, int k) {
    // Makes the view a little wider than twice the stage's distance: a radius of 6,500,000 gives
    // 14,000,000, which puts the stage about 186 of 200 pixels from the centre.
    if (farthest(s, k))
        s.scalefactor = static_cast<float>(d(s.stage[k].radius) * 2 + 1000000);
}

// A pixel coordinate, or false when the value is not a finite, drawable number.
bool pixel(double v, int& out) {
    // Checked before the cast, because converting a NaN or an out-of-range double to int is
    // undefined behaviour.
    if (!std::isfinite(v) || std::fabs(v) > 1e7)
        return false;
    out = static_cast<int>(v);  // drop the fraction
    return true;
}

// Maps metres to a 400-pixel square with the planet's centre at (200, 200) and y pointing up. With
// a planet radius of 6,378,100 and a scale of 2e7, the disc starts at 72 and is 255 pixels wide.
// The planet goes in before the dot, so painting in list order leaves the dot on top.
void plot(Tick& t, const State& s, int k, unsigned body, unsigned dot) {
    t.drew = true;
    const double sf = d(s.scalefactor);
    const double pr = d(s.planetradius);
    int left, size;
    if (pixel(200 - pr / sf * 400, left) && pixel(2 * pr / sf * 400, size))
        t.plot.push_back({QRect(left, left, size, size), body});
    const Stage& st = s.stage[k];
    int x, y;
    if (pixel(d(st.x) / sf * 400 + 200, x) && pixel(200 - d(st.y) / sf * 400, y))
        t.plot.push_back({QRect(x, y, 4, 4), dot});
}

void readout(Tick& t, const State& s, int k, bool burn, float gx, float gy) {
    const Stage& st = s.stage[k];
    Readout& r = t.readouts[k];
    r.written = true;
    r.burn = burn && kRules[k].burnLabels;
    r.gravity = st.gravity;
    r.gx = gx;
    r.gy = gy;
    r.vx = st.vx;
    r.vy = st.vy;
    r.height = d(st.radius) - d(s.planetradius);
    r.x = st.x;
    r.y = st.y;
    r.angle = d(st.angle) * kToDegrees;
}

double clocks(const State& s, int k) {
    double sum = 0;
    for (int i = k; i >= 0; --i)
        sum += d(s.stage[i].time);
    return sum;
}

void showClock(Tick& t, const State& s, int k) {
    // The sum is a single-precision value like every stored one.
    const QString clock = kit::strSingle(static_cast<float>(clocks(s, k))) + QStringLiteral(" s");
    t.timeText = kRules[k].timePrefix ? QStringLiteral("T: ") + clock : clock;
}

// Messages are appended, so one tick can carry more than one. Clearing timerOn also makes tick()
// skip its check for a frozen flight.
void stop(Tick& t, State& s, const QString& message) {
    s.timerOn = false;
    t.timerStopped = true;
    t.messages << message;
}

// Advances stage k by one tick under thrust. The velocity is not built up from the last tick but
// worked out afresh from the speed at ignition (v0x, v0y) and the whole burn time, while the
// position is integrated. Gravity and drag use the position and speed the stage had on entry.
void burnStep(const Inputs& in, State& s, Tick& t, int k, float v0x, float v0y) {
    const Rules& rule = kRules[k];
    Stage& st = s.stage[k];
    st.ignited = true;
    t.phases.push_back(k == 0 ? Phase::Burn1 : k == 1 ? Phase::Burn2 : Phase::Burn3);
    // The speed at the previous burn step, for the summary.
    const double prevX = k == 0 ? s.speed1 : k == 1 ? s.speed3 : st.uox;
    const double prevY = k == 0 ? s.speed2 : k == 1 ? s.speed4 : st.uoy;

    rescale(s, k);
    if (rule.markers)
        t.boldMarker = 2;
    st.time = static_cast<float>(d(st.time) + d(s.timeinc));
    showClock(t, s, k);

    st.radius = static_cast<float>(std::sqrt(d(st.x) * d(st.x) + d(st.y) * d(st.y)));
    st.gravity = static_cast<float>(kG * d(s.planetmass) / (d(st.radius) * d(st.radius)));
    const float h = static_cast<float>(d(st.radius) - d(s.planetradius));

    const float mass = stackMass(in, k);
    const double br = in.rate[k];
    // The logarithm in the rocket equation. For the default stage one after 10 s it is
    // ln(2,532,000 / 2,302,000), about 0.095, which at an exhaust speed of 2500 adds about 238
    // m/s. The mass has to exceed the fuel burnt so far, or the result is not finite; pixel() and
    // frozen() deal with the positions that follow from that.
    const double logTerm = std::log(d(mass) / (d(mass) - br * d(st.time)));
    double dragX = 0, dragY = 0;
    if (in.airDrag) {
        st.density = density(st.gravity, h);
        const float dx = drag(in.dragArea, st.vx, st.density);
        const float dy = drag(in.dragArea, st.vy, st.density);
        if (k == 0) {
            dragX = d(dx) / br * logTerm;
            dragY = d(dy) / br * logTerm;
        } else {
            // Stages two and three keep the burn's drag term as one value.
            dragX = static_cast<float>(d(dx) / br * logTerm);
            dragY = static_cast<float>(d(dy) / br * logTerm);
        }
    }
    const float gx = static_cast<float>(d(st.gravity) * d(st.x) / d(st.radius));
    const float gy = static_cast<float>(d(st.gravity) * d(st.y) / d(st.radius));
    const double ve = in.exhaust[k];
    const double a = st.angle;
    // Uses the angle left by the previous step. It is renewed after the move, so thrust follows
    // one tick behind the motion.
    st.vx = static_cast<float>(ve * logTerm * std::cos(a) - d(gx) * d(st.time) + d(v0x) - dragX);
    st.vy = static_cast<float>(ve * logTerm * std::sin(a) - d(gy) * d(st.time) + d(v0y) - dragY);
    st.x = static_cast<float>(d(st.x) + d(st.vx) * d(s.timeinc));
    st.y = static_cast<float>(d(st.y) + d(st.vy) * d(s.timeinc));
    // Thrust follows the motion whatever its quadrant.
    st.angle = static_cast<float>(std::atan2(d(st.vy), d(st.vx)));

    readout(t, s, k, true, gx, gy);
    plot(t, s, k, rule.burnBody, rule.burnDot);

    const double speed = std::sqrt(d(st.vx) * d(st.vx) + d(st.vy) * d(st.vy));
    // The summary is rewritten while the speed rises from one burn step to the next, so it holds
    // the latest step that gained speed. The comparison is with the previous step, not with a
    // stored maximum.
    if (std::sqrt(prevX * prevX + prevY * prevY) < speed) {
        Summary& sum = t.summaries[k];
        sum.written = true;
        sum.speed = speed;
        sum.time = clocks(s, k);
        sum.height = d(st.radius) - d(s.planetradius);
        sum.thrust = ve * br;
    }
    st.uox = st.vx;
    st.uoy = st.vy;
    // These speeds and the next stage's starting position are refreshed in each burn step and left
    // alone while coasting, so the stage above starts from this stage's last burn step.
    if (k < 2) {
        (k == 0 ? s.speed1 : s.speed3) = st.vx;
        (k == 0 ? s.speed2 : s.speed4) = st.vy;
        Stage& next = s.stage[k + 1];
        next.x = st.x;
        next.y = st.y;
        next.angle = st.angle;
    }
    if (st.radius < s.planetradius)
        stop(t, s, rule.lastMessage ? lastBurnCrashText() : burnCrashText());
    if (rule.rescaleAfterBurn)
        rescale(s, k);
}

// Advances stage k by one tick without thrust. Unlike in the burn, the velocity is built up from
// the previous step through uox and uoy, which burnStep() leaves set to the final burn velocity.
void coastStep(const Inputs& in, State& s, Tick& t, int k) {
    const Rules& rule = kRules[k];
    Stage& st = s.stage[k];
    st.ignited = true;
    t.phases.push_back(k == 0 ? Phase::Coast1 : k == 1 ? Phase::Coast2 : Phase::Coast3);

    if (rule.rescaleBeforeCoast)
        rescale(s, k);
    if (rule.markers)
        t.boldMarker = 3;
    // With stage three's margin of 2000, the clock runs while the previous tick's radius is at
    // least planetradius + 2000. The test has to stay above the next line, which overwrites that
    // radius. The other stages test the new radius against the bare surface.
    if (rule.clockOnLastDistance && !(d(st.radius) < d(s.planetradius) + rule.clockMargin))
        st.time = static_cast<float>(d(st.time) + d(s.timeinc));
    st.radius = static_cast<float>(std::sqrt(d(st.x) * d(st.x) + d(st.y) * d(st.y)));
    if (!rule.clockOnLastDistance && st.radius >= s.planetradius)
        st.time = static_cast<float>(d(st.time) + d(s.timeinc));
    showClock(t, s, k);

    st.gravity = static_cast<float>(kG * d(s.planetmass) / (d(st.radius) * d(st.radius)));
    const float h = static_cast<float>(d(st.radius) - d(s.planetradius));
    const float dry = static_cast<float>(d(in.mass[k]) - d(in.fuel[k]));
    float fx = 0, fy = 0;
    if (in.airDrag) {
        st.density = density(st.gravity, h);
        fx = drag(in.dragArea, st.vx, st.density);
        fy = drag(in.dragArea, st.vy, st.density);
    }
    if (rule.rescaleAfterDistance)
        rescale(s, k);
    const float gx = static_cast<float>(d(st.gravity) * d(st.x) / d(st.radius));
    const float gy = static_cast<float>(d(st.gravity) * d(st.y) / d(st.radius));
    // Below the surface the move is skipped, so the stage stays where it came down and frozen()
    // can recognise it.
    if (st.radius >= s.planetradius) {
        st.vx = static_cast<float>(d(st.uox) - (d(gx) + d(fx) / d(dry)) * d(s.timeinc));
        st.vy = static_cast<float>(d(st.uoy) - (d(gy) + d(fy) / d(dry)) * d(s.timeinc));
        st.uox = st.vx;
        st.uoy = st.vy;
        st.x = static_cast<float>(d(st.x) + d(st.vx) * d(s.timeinc));
        st.y = static_cast<float>(d(st.y) + d(st.vy) * d(s.timeinc));
        st.angle = static_cast<float>(std::atan2(d(st.vy), d(st.vx)));
    }
    readout(t, s, k, false, gx, gy);
    plot(t, s, k, rule.coastBody, rule.coastDot);
}

// A started stage that can never move again: below the surface and not burning, or
// lost to a non-finite position.
bool frozen(const Inputs& in, const State& s, int k) {
    const Stage& st = s.stage[k];
    if (!std::isfinite(st.x) || !std::isfinite(st.y))
        return true;
    // The step saw it below the surface and left it there.
    const double at = std::sqrt(d(st.x) * d(st.x) + d(st.y) * d(st.y));
    // Both distances matter: st.radius was taken before the last step's move, and at after it.
    // With both below the surface and no fuel left, no further coast step will move the stage.
    return !(fuelLeft(in, s, k) > 0) && st.radius < s.planetradius && at < d(s.planetradius);
}

}  // namespace

// chooseBody() takes the position in this list, so the order matters: row 2 is the Earth that
// openingState() starts with. Row 9 has no name and zero values, and keeps the Moon at row 10.
const std::array<Body, 11>& bodies() {
    static const std::array<Body, 11> list{{
        {"Mercury", 3.302e23f, 2440000},
        {"Venus", 4.8685e24f, 6058000},
        {"Earth", 5.9742e24f, 6378100},
        {"Mars", 6.4185e23f, 3397000},
        {"Jupiter", 1.8986e27f, 71492000},
        {"Saturn", 5.6846e26f, 60268000},
        {"Uranus", 8.6832e25f, 25559000},
        {"Neptune", 1.0243e26f, 24764000},
        {"Pluto", 1.5e22f, 1151000},
        {nullptr, 0, 0},
        {"Moon", 7.35e22f, 1737100},
    }};
    return list;
}

// Stage masses include their fuel: coastStep() subtracts it, leaving 2,282,000 - 1,477,000 =
// 805,000 for stage one.
Inputs defaultInputs() {
    Inputs in;
    in.mass = {2.282e6f, 200000, 50000};
    in.fuel = {1.477e6f, 150000, 30000};
    in.exhaust = {2500, 1500, 2500};
    in.rate = {23000, 1000, 3000};
    in.dragArea = 20;
    in.launchSpeed = 3000;
    in.stages = 2;
    in.airDrag = true;
    return in;
}

// The angle is in radians, about 17 degrees. A scale of 2e7 makes one pixel 50,000 m in the
// 400-pixel view.
State openingState() {
    State s;
    chooseBody(s, 2);
    s.timeinc = 0.1f;
    s.scalefactor = 2e7f;
    s.stage[0].angle = 0.2967f;
    return s;
}

void chooseBody(State& s, int row) {
    if (row < 0 || row >= int(bodies().size()))
        return;
    s.planetmass = bodies()[row].mass;
    s.planetradius = bodies()[row].radius;
}

float angleFromDegrees(double degrees) {
    return static_cast<float>(degrees * kToRadians);
}

// Starts a new flight but keeps the planet, the time step, the view scale and the three angles.
// The angles are saved first because resetting the stage array would wipe them. The rocket starts
// on the y axis, height metres above the surface.
void launch(State& s, float height) {
    const float angle = s.stage[0].angle;
    const float angle2 = s.stage[1].angle;
    const float angle3 = s.stage[2].angle;
    s.stage = {};
    s.stage[0].angle = angle;
    s.stage[1].angle = angle2;
    s.stage[2].angle = angle3;
    s.stage[0].y = static_cast<float>(d(s.planetradius) + d(height));
    s.initialangle = angle;
    s.speed1 = s.speed2 = s.speed3 = s.speed4 = 0;
    s.methodtime = {};
    s.methodvelocity = {};
    s.methodheight1 = s.methodradius = s.finalheight = 0;
    s.listboxincrement = 0;
    s.velocity = s.velocity2 = s.velocity3 = s.height = s.time = 0;
    s.timerOn = true;
}

// Absolute temperature by height, with a layer's upper bound belonging to it. 5000 gives 253,
// 15,000 gives 213 and 75,000 gives -0.002 * 25,000 + 273 = 223.
float temperature(double h) {
    double t;
    if (h > 0 && h <= 10000)
        t = -0.008 * h + 293;
    else if (h > 10000 && h <= 20000)
        t = 213.0f;
    else if (h > 20000 && h <= 50000)
        t = 0.002 * (h - 20000) + 213;
    else if (h > 50000 && h <= 90000)
        t = -0.002 * (h - 50000) + 273;
    else if (h > 90000 && h <= 100000)
        t = 0.001 * (h - 90000) + 193;
    else if (h > 100000 && h <= 120000)
        t = 0.008 * (h - 100000) + 203;
    else
        t = 50.0f;
    return static_cast<float>(t);
}

// Advances the flight by one time step and returns what there is to display. Stages are handled
// from the bottom up because the upper ones depend on the clocks and speeds the lower ones have
// just written.
Tick tick(const Inputs& in, State& s) {
    Tick t;
    const float v0x = static_cast<float>(d(in.launchSpeed) * std::cos(d(s.initialangle)));
    const float v0y = static_cast<float>(d(in.launchSpeed) * std::sin(d(s.initialangle)));
    t.rocketMass = stackMass(in, 0);
    t.rocketFuel = d(in.fuel[0]) + d(in.fuel[1]) + d(in.fuel[2]);
    t.stageCount = in.stages + 1;

    // Stage one: its burn, then its coast (both run in the tick its fuel runs out).
    if (fuelLeft(in, s, 0) > 0)
        burnStep(in, s, t, 0, v0x, v0y);
    if (fuelLeft(in, s, 0) < 0)
        coastStep(in, s, t, 0);

    // Stage two once stage one has burnt out, stage three once stage two has.
    const bool two = (in.stages == 1 || in.stages == 2) && fuelLeft(in, s, 0) < 0;
    if (two) {
        if (fuelLeft(in, s, 1) > 0)
            burnStep(in, s, t, 1, s.speed1, s.speed2);
        else
            coastStep(in, s, t, 1);
    }
    // Tested after stage two's step, so stage three can ignite in the very tick in which stage
    // two's fuel runs out.
    const bool three = in.stages == 2 && fuelLeft(in, s, 0) < 0 && fuelLeft(in, s, 1) < 0;
    if (three) {
        if (fuelLeft(in, s, 2) > 0)
            burnStep(in, s, t, 2, s.speed3, s.speed4);
        else
            coastStep(in, s, t, 2);
    }

    // The last stage has fallen back after more than 10 s of its own flight.
    for (int k = 0; k < 3; ++k)
        if (s.stage[k].time > 10 && in.stages == k && s.stage[k].radius < s.planetradius)
            stop(t, s, crashText());

    // A flight that can never change again ends.
    if (s.timerOn) {
        // Stage one is always checked, while the upper ones count once they have ignited. The
        // highest ignited stage decides which message ends the flight.
        bool still = true;
        int last = 0;
        for (int k = 0; k < 3; ++k) {
            if (k > 0 && !s.stage[k].ignited)
                continue;
            last = k;
            still = still && frozen(in, s, k);
        }
        if (still) {
            const Stage& st = s.stage[last];
            const bool below = std::isfinite(st.x) && std::isfinite(st.y) &&
                               st.radius < s.planetradius;  // frozen there
            stop(t, s, below ? crashText() : noFiniteResultText());
        }
    }
    return t;
}

// Turns a tick into pairs of label name and text. The names of per-stage labels end in the stage
// number, so k = 1 gives gravitydisplay2. A read-out or summary not written in this tick gets no
// pairs.
std::vector<std::pair<QString, QString>> labelTexts(const Tick& t) {
    std::vector<std::pair<QString, QString>> out;
    out.reserve(64);
    out.emplace_back(QStringLiteral("rocketmasst"), QStringLiteral("Mass of Rocket: ") +
                                                        kit::format(t.rocketMass, "###.##e") +
                                                        QStringLiteral(" kg"));
    out.emplace_back(QStringLiteral("rocketfuelt"), QStringLiteral("Mass of Fuel: ") +
                                                        kit::format(t.rocketFuel, "###.##e") +
                                                        QStringLiteral(" kg"));
    out.emplace_back(QStringLiteral("numberofstages"),
                     QStringLiteral("Number of Stages: ") + QString::number(t.stageCount));
    if (!t.timeText.isEmpty())
        out.emplace_back(QStringLiteral("timedisplay"), t.timeText);
    const QString gravityUnit = QStringLiteral(" m/s²");
    const QString speedUnit = QStringLiteral(" m/s");
    const QString metres = QStringLiteral(" m");
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        const Readout& r = t.readouts[k];
        if (r.written) {
            auto put = [&](const char* name, const QString& text) {
                out.emplace_back(QLatin1String(name) + n, text);
            };
            const QString g = QStringLiteral("-#.###");
            const QString e = QStringLiteral("-#.###e");
            put("gravitydisplay",
                QLatin1String(r.burn ? "G: " : "Gr: ") + kit::format(r.gravity, g) + gravityUnit);
            put("gravityxdisplay", QStringLiteral("Gx: ") + kit::format(r.gx, g) + gravityUnit);
            put("gravityydisplay", QStringLiteral("Gy: ") + kit::format(r.gy, g) + gravityUnit);
            put("velocitydisplay", QStringLiteral("V: ") +
                                       kit::format(std::sqrt(r.vx * r.vx + r.vy * r.vy), e) +
                                       speedUnit);
            put("velocityxdisplay", QStringLiteral("Vx: ") + kit::format(r.vx, e) + speedUnit);
            put("velocityydisplay", QStringLiteral("Vy: ") + kit::format(r.vy, e) + speedUnit);
            put("heightdisplay",
                QLatin1String(r.burn ? "Hs: " : "Hr: ") + kit::format(r.height, e) + metres);
            put("heightxdisplay", QStringLiteral("Hx: ") + kit::format(r.x, e) + metres);
            put("heightydisplay", QStringLiteral("Hy: ") + kit::format(r.y, e) + metres);
            put("angledisplay",
                QStringLiteral("θ1: ") + kit::format(r.angle, "-##.##") + QStringLiteral("º"));
        }
        const Summary& s = t.summaries[k];
        if (s.written) {
            out.emplace_back(
                QStringLiteral("finalvelocity") + n,
                QStringLiteral("Max Velocity: ") + kit::format(s.speed, "-#.###e") + speedUnit);
            out.emplace_back(
                QStringLiteral("ffinaltime") + n,
                QStringLiteral("Time: ") + kit::format(s.time, "####.###") + QStringLiteral(" s"));
            out.emplace_back(
                QStringLiteral("heightattained") + n,
                QStringLiteral("Height Attained: ") + kit::format(s.height, "-#.###e") + metres);
            out.emplace_back(QStringLiteral("thrust") + n, QStringLiteral("Thrust: ") +
                                                               kit::format(s.thrust, "###.##e") +
                                                               QStringLiteral(" kgm/s²"));
        }
    }
    return out;
}

QString refusedLaunchText() {
    return QStringLiteral("Choose a velocity greater than 3000 m/s to launch the rocket");
}
QString burnCrashText() {
    return QStringLiteral(
        "The rocket has crashed during the burn phase.  Please reset the simulation.");
}
QString lastBurnCrashText() {
    return QStringLiteral(
        "The rocket has crashed during the burn phase, the simulation has stopped");
}
QString crashText() {
    return QStringLiteral("The rocket has crashed");
}
QString noFiniteResultText() {
    return QStringLiteral("The simulation has stopped: the values entered give no finite result.");
}

// ---- The burn table -----------------------------------------------------------

BurnResult burnTable(const Inputs& in, State& s, const BurnSink& sink) {
    // Works through the burns one after another along a vertical line, in steps of 0.001 s. Time,
    // velocity and height continue from whatever s holds, so a fresh table needs launch() or
    // clearAll() first. Rows go to the sink, and the label texts come back in the result.
    BurnResult result;
    const int n = in.stages;
    auto label = [&](const QString& name, const QString& text) {
        result.labels.emplace_back(name, text);
    };
    if (n >= 0 && n <= 2) {
        double mass = 0, fuel = 0;
        for (int i = 0; i <= n; ++i) {
            mass += d(in.mass[i]);
            fuel += d(in.fuel[i]);
        }
        label(QStringLiteral("rocketmasst"),
              QStringLiteral("Mass of Rocket: ") + kit::format(mass, "###.##e") + " kg");
        label(QStringLiteral("rocketfuelt"),
              QStringLiteral("Mass of Fuel: ") + kit::format(fuel, "###.##e") + " kg");
        label(QStringLiteral("numberofstages"),
              QStringLiteral("Number of Stages: ") + QString::number(n + 1));
    }
    const int last = std::min(n, 2);
    float& g = s.stage[0].gravity;
    float& h = s.methodheight1;
    int sinceYield = 0;
    bool stopped = false;
    for (int k = 0; k <= last && !stopped; ++k) {
        const float mass = stackMass(in, k);
        const double rate = in.rate[k];
        const double fuelMass = in.fuel[k];
        float& t = s.methodtime[k];
        float& v = s.methodvelocity[k];
        // Speed reached by the stage below, which has to be added because the formula gives just
        // the change since this stage's ignition.
        const double before = k == 0 ? 0.0 : d(s.methodvelocity[k - 1]);
        // A burn rate that is not a positive number never burns the fuel.
        const bool burns = std::isfinite(rate) && rate > 0;
        int steps = 0;
        while (burns && fuelMass - rate * d(t) > 0 && steps < kMaxBurnSteps) {
            // The clock is a float: from 32,768 s on its spacing is about 0.0039, so adding 0.001
            // rounds back to the same value and the fuel would never run out.
            const float next = static_cast<float>(d(t) + 0.001);
            if (next == t)
                break;  // the clock no longer advances at this size
            t = next;
            ++s.listboxincrement;
            ++steps;
            const double logTerm = std::log(d(mass) / (d(mass) - rate * d(t)));
            float dv = 0;
            if (in.airDrag)
                dv = static_cast<float>(
                    d(in.dragArea) * ((std::pow(d(v), 2) * 0.5 * 1.17 * 1.2255) / rate) * logTerm);
            v = static_cast<float>(d(in.exhaust[k]) * logTerm - d(g) * d(t) + before - d(dv));
            // Height uses the new velocity, and gravity then uses the new height, so a row's
            // velocity rests on the gravity of the row before.
            h = static_cast<float>(d(h) + d(v) * 0.001);
            g = static_cast<float>(kG * d(s.planetmass) / std::pow(d(s.planetradius) + d(h), 2));
            double clock = 0;
            for (int i = 0; i <= k; ++i)
                clock += d(s.methodtime[i]);
            if (sink.row)
                sink.row(s.listboxincrement, {static_cast<float>(clock), v, g, h, dv});
            // The counter runs on across stages, so yield is called after 256 rows whichever burns
            // they belong to. A false answer stops the table; that burn's steps are still
            // recorded, but it gets no labels.
            if (++sinceYield >= 256) {
                sinceYield = 0;
                if (sink.yield && !sink.yield()) {
                    stopped = true;
                    break;
                }
            }
        }
        result.steps[k] = steps;
        if (stopped)
            break;
        const QString num = QString::number(k + 1);
        if (k == last)
            s.finalheight = h;
        label(QStringLiteral("thrust") + num, QStringLiteral("Thrust: ") +
                                                  kit::format(d(in.exhaust[k]) * rate, "###.##e") +
                                                  " kgm/s²");
        label(QStringLiteral("finalvelocity") + num,
              QStringLiteral("Final Velocity: ") + kit::format(v, "###.##e") + " m/s");
        if (k == 0)
            label(QStringLiteral("seperationvelocity1"),
                  QStringLiteral("Velocity after Sep: ") + kit::format(v, "###.##e") + " m/s");
        double clock = 0;
        for (int i = 0; i <= k; ++i)
            clock += d(s.methodtime[i]);
        label(QStringLiteral("ffinaltime") + num,
              QStringLiteral("Final Time: ") + kit::format(clock, "####.#") + " s");
        label(QStringLiteral("heightattained") + num,
              QStringLiteral("Height Attained: ") + kit::format(h, "###.##e") + " m");
    }
    if (stopped)
        return result;
    // Stages that were not chosen get captions without values, so the labels carry no numbers from
    // an earlier run with more stages.
    auto bare = [&](const QString& n) {
        label(QStringLiteral("thrust") + n, QStringLiteral("Thrust: "));
        label(QStringLiteral("finalvelocity") + n, QStringLiteral("Final Velocity: "));
        label(QStringLiteral("ffinaltime") + n, QStringLiteral("Final Time: "));
        label(QStringLiteral("heightattained") + n, QStringLiteral("Height Attained: "));
    };
    if (n < 2)
        bare(QStringLiteral("3"));
    if (n < 1)
        bare(QStringLiteral("2"));
    return result;
}

// Total burn time of the chosen stages, fuel over rate: the defaults give 64.2 + 150 + 10, about
// 224.2 s. A stage choice outside 0 to 2 leaves graphfinaltime unchanged.
void velocityGraph(const Inputs& in, State& s) {
    const int n = in.stages;
    double total = 0;
    for (int k = 0; k <= n && k <= 2; ++k)
        total += d(in.fuel[k]) / d(in.rate[k]);
    if (n >= 0 && n <= 2)
        s.graphfinaltime = static_cast<float>(total);
}

bool isNan(double v) {
    return std::isnan(v);
}

// Unlike launch(), this drops the stage angles as well and leaves timerOn and listboxincrement
// alone.
void clearAll(State& s) {
    for (Stage& st : s.stage) {
        st.angle = st.gravity = st.density = st.radius = st.time = 0;
        st.uox = st.uoy = 0;
        st.x = 0;
        st.y = 0;
    }
    s.stage[0].vx = 0;
    s.methodheight1 = s.methodradius = 0;
    s.methodtime = {};
    s.methodvelocity = {};
    s.speed1 = s.speed2 = s.speed3 = s.speed4 = 0;
    s.velocity = s.velocity2 = s.velocity3 = 0;
    // Has to follow the loop, which sets y to 0: this puts the rocket back on the surface.
    s.stage[0].y = s.planetradius;
    s.stage[0].vy = s.stage[1].vy = s.stage[2].vy = 0;
}

}  // namespace tools::rockets
