/*
 * Steps the heat exchange between a system A and either a bath or a second body B, and,
 * separately, the warming of one sample. step runs once per tick on the same Run: it picks
 * capacities, turns them into a rate for each body, lets move change a temperature or count latent
 * heat, and returns points and flags. stalled reads those flags to spot a run that gets nowhere.
 * prepcase estimates the end state without a Run. Results are stored as float, so a change too
 * small for that precision is lost.
 */
#include "tools/thermo/thermomodel.h"

#include <cmath>

#include "kit/numbers.h"

namespace thermo {

namespace {

// A plot coordinate: the fraction dropped; none when it is not finite or lies
// far beyond any picture.
std::optional<int> pixel(double v) {
    // The limit keeps the cast below inside the range of int, which ends at 2147483647; converting
    // a double beyond it is undefined in C++.
    if (!std::isfinite(v) || std::abs(v) > 1e9)
        return std::nullopt;
    return static_cast<int>(std::trunc(v));
}

std::optional<Point> point(double x, double y) {
    const auto px = pixel(x);
    const auto py = pixel(y);
    if (!px || !py)
        return std::nullopt;
    return Point{*px, *py};
}

float f(double v) {
    return static_cast<float>(v);
}

// One body's move through the contact: held while within 1 K of a transition
// whose latent heat has not all passed, else a cooling step toward the other.
// `progress` takes the heat through the contact as a positive amount, whichever
// body is the hotter.
struct Hold {
    float temp;
    // Points at one of Run's dq counters, so the count lasts from tick to tick while the Hold
    // itself is rebuilt each time.
    float* progress;
    float target;
};
// Returns whether latent heat passed (the progress grew).
bool move(float& t, float other, float k, const Hold& first, const Hold& second) {
    const double flow = std::abs(static_cast<double>(k) * (static_cast<double>(t) - other));
    // The first hold that applies ends the call, so a tick fills at most one counter. Once a
    // counter reaches its target the hold no longer applies and the temperature moves again.
    for (const Hold* h : {&first, &second})
        if (std::abs(static_cast<double>(t) - h->temp) < 1.0 && *h->progress < h->target) {
            // A flow too small to change the float sum leaves the counter as it was. Comparing
            // with the old value reports that as no progress, which lets stalled end such a run.
            const float before = *h->progress;
            *h->progress = f(*h->progress + flow);
            return *h->progress > before;
        }
    // Closes the fraction k of the gap: with t 350, other 300 and k 0.1 the new t is 345.
    t = f(t + static_cast<double>(k) * (static_cast<double>(other) - t));
    return false;
}

}  // namespace

float capacity(float t, float melt, float vapor, const std::array<float, 3>& c) {
    if (t <= melt)
        return c[0];
    if (t <= vapor)
        return c[1];
    return c[2];
}

float debye(float t, float debyeTemp) {
    const double pi = 3.1415927f;
    const double pi4 = ((pi * pi) * pi) * pi;
    // The constant factor is about 233.8, which is the result when t equals debyeTemp; at half
    // that temperature the cube makes it an eighth, about 29.2.
    return f(2.4 * pi4 * 1.0 * std::pow(static_cast<double>(t) / debyeTemp, 3));
}

Tick step(Run& run, const Inputs& in, const Settings& s) {
    Tick out;
    float& ta = run.temp1;
    float& tb = run.temp2;
    const double gapBefore = std::abs(static_cast<double>(ta) - tb);
    bool latent = false;

    float ca = capacity(ta, s.melttemp1, s.vaportemp1, in.ca);
    float cb = capacity(tb, s.melttemp2, s.vaportemp2, in.cb);

    // Uses the capacities of the current phases, before any Debye value replaces them, so the
    // estimate can shift when a body changes phase. With equal capacities, 100 g at 400 and 300 g
    // at 300 give 325.
    if (in.kind == InfiniteBath)
        out.tf = in.tb0;
    else
        out.tf = f(
            (static_cast<double>(ca) * in.ta0 * in.ma + static_cast<double>(cb) * in.tb0 * in.mb) /
            (static_cast<double>(ca) * in.ma + static_cast<double>(cb) * in.mb));

    run.time = f(static_cast<double>(run.time) + s.timeinc);

    if (in.variableA)
        ca = debye(ta, s.debye1);
    if (in.variableB)
        cb = debye(tb, s.debye2);
    // With r 4, c 1, m 100 and area 0.15, tau is about 2667; a timeinc of 0.1 then gives k =
    // 0.0000375.
    const float tauA = f(static_cast<double>(in.ra) * ca * in.ma / s.areacontact);
    const float tauB = f(static_cast<double>(in.rb) * cb * in.mb / s.areacontact);
    const float ka = f(static_cast<double>(s.timeinc) / tauA);
    const float kb = f(static_cast<double>(s.timeinc) / tauB);

    if (in.kind == InfiniteBath) {
        run.heattovapor = f(static_cast<double>(in.vapA) * in.ma);
        run.heattomelt = f(static_cast<double>(in.meltA) * in.ma);
        const Hold vapA{s.vaportemp1, &run.dq, run.heattovapor};
        const Hold meltA{s.melttemp1, &run.dq2, run.heattomelt};
        // The heat that passes through the contact this tick, with A's capacity in
        // use: what the bath receives.
        const double received =
            static_cast<double>(in.ma) * ca * ka * (static_cast<double>(ta) - tb);
        // The order decides which hold wins if both transitions lie within 1 K: vaporisation first
        // when A cools, melting first when it warms.
        if (in.tb0 < in.ta0)
            latent = move(ta, tb, ka, vapA, meltA);
        else
            latent = move(ta, tb, ka, meltA, vapA);
        // The bath's temperature is set from the input each tick; the heat it takes up goes into
        // bathHeat alone.
        tb = in.tb0;
        run.bathHeat = f(run.bathHeat + received);
    } else if (in.ta0 != in.tb0) {
        run.heattovapor = f(static_cast<double>(in.vapA) * in.ma);
        run.heattomelt = f(static_cast<double>(in.meltA) * in.ma);
        run.heattovapor2 = f(static_cast<double>(in.vapB) * in.mb);
        run.heattomelt2 = f(static_cast<double>(in.meltB) * in.mb);
        latent = move(ta, tb, ka, Hold{s.vaportemp1, &run.dq, run.heattovapor},
                      Hold{s.melttemp1, &run.dq2, run.heattomelt});
        // B steps against the temperature A has just reached. The call stands left of the ||
        // because a true latent in front would skip B's step altogether.
        latent = move(tb, ta, kb, Hold{s.melttemp2, &run.dq4, run.heattomelt2},
                      Hold{s.vaportemp2, &run.dq3, run.heattovapor2}) ||
                 latent;
    }

    const double x = static_cast<double>(run.time) / s.overalltime * 415;
    const double ta0 = in.ta0, tb0 = in.tb0;
    // The hotter starter begins at y 0 and the colder at 415. From 400 and 300, a body A at 350
    // gives 207.5, plotted as 207. Equal starts divide by zero, and point() then yields no point.
    if (tb0 < ta0) {
        out.temp[0] = point(x, 415 * (ta0 - ta) / (ta0 - tb0));
        out.temp[1] = point(x, 415 - 415 * (tb - tb0) / (ta0 - tb0));
    } else {
        out.temp[0] = point(x, 415 - 415 * (tb - ta0) / (tb0 - ta0));
        out.temp[1] = point(x, 415 * (tb0 - ta) / (tb0 - ta0));
    }

    out.sa = f(static_cast<double>(in.ma) * ca * std::log(static_cast<double>(ta) / in.ta0));
    if (in.kind == InfiniteBath)
        out.sb = f(static_cast<double>(run.bathHeat) / in.tb0);
    else
        out.sb = f(static_cast<double>(in.mb) * cb * std::log(static_cast<double>(tb) / in.tb0));
    // Zero entropy change lies at y 208, with ten pixels to a unit: a body that cools has a
    // negative sa, and -2 is drawn lower, at 228.
    out.entropy[0] = point(x, 208 - 10 * static_cast<double>(out.sa));
    out.entropy[1] = point(x, 208 - 10 * static_cast<double>(out.sb));

    const double gap = std::abs(static_cast<double>(ta) - tb);
    out.finite = std::isfinite(ta) && std::isfinite(tb);
    // A NaN gap fails the comparison with 0.01, so the finite test is needed to end such a run.
    out.ended = gap < 0.01 || !out.finite;
    out.progressed = gap < gapBefore || latent;
    return out;
}

bool stalled(Run& run, const Tick& tick, qint64 nowMs) {
    if (tick.progressed || tick.ended) {
        run.idleTicks = 0;
        return false;
    }
    // The first idle tick stamps the clock; a later tick with progress resets the count, so the
    // next idle stretch is timed anew.
    if (run.idleTicks++ == 0)
        run.idleSinceMs = nowMs;
    return run.idleTicks >= kIdleTicks && nowMs - run.idleSinceMs >= kIdleMs;
}

QString noFiniteResultText() {
    return QStringLiteral("The simulation has stopped: the values entered give no finite result.");
}

QString stalledText() {
    return QStringLiteral(
        "The simulation has stopped: with the values entered the temperatures can no longer "
        "meet.");
}

QStringList scaleLabels(float ta, float tb) {
    // s carries a sign, so both branches count down from the hotter end: 450 and 300 give 440 to
    // 320 in steps of 10, whichever body is hotter.
    const float s = f((static_cast<double>(tb) - ta) / 15);
    QStringList labels;
    for (int i = 1; i <= 13; ++i) {
        const double v =
            ta < tb ? tb - static_cast<double>(s) * i : ta + static_cast<double>(s) * i;
        labels << kit::format(v, QStringLiteral("##.#"));
    }
    return labels;
}

// Works with the solid capacities, or with Debye values taken once at temp1 and temp2, and keeps
// them fixed through the loop.
Estimate prepcase(const Inputs& in, float timeinc, float temp1, float temp2, float debye1,
                  float debye2) {
    Estimate e;
    float ta = in.ta0;
    float tb = in.tb0;
    float ca = in.ca[0];
    float cb = in.cb[0];
    if (in.kind == InfiniteBath)
        e.closedForm = tb;
    else
        e.closedForm =
            f((static_cast<double>(ca) * ta * in.ma + static_cast<double>(cb) * tb * in.mb) /
              (static_cast<double>(ca) * in.ma + static_cast<double>(cb) * in.mb));
    const double dt = timeinc;
    if (in.variableA)
        ca = debye(temp1, debye1);
    if (in.variableB)
        cb = debye(temp2, debye2);
    const float tauA = f(static_cast<double>(in.ra) * ca * in.ma);
    const float tauB = f(static_cast<double>(in.rb) * cb * in.mb);
    auto usable = [](float tau) { return std::isfinite(tau) && tau > 0; };
    const bool finite = in.kind != InfiniteBath;
    // Without usable time constants the loop is skipped and stepped stays at the starting
    // temperature. B's constant counts only when B is a finite body.
    const bool steps = usable(tauA) && (!finite || usable(tauB)) && std::isfinite(dt) && dt > 0;
    while (steps && std::abs(static_cast<double>(ta) - tb) > 0.01 && e.steps < kMaxPasses) {
        ta = f(ta + (dt / tauA) * (static_cast<double>(tb) - ta));
        if (finite)
            tb = f(tb + (dt / tauB) * (static_cast<double>(ta) - tb));
        ++e.steps;
        if (!std::isfinite(ta) || !std::isfinite(tb))
            break;
    }
    e.stepped = ta;
    e.converged = !(std::abs(static_cast<double>(ta) - tb) > 0.01);
    return e;
}

const std::array<Preset, 4>& presets() {
    static const std::array<Preset, 4> table = {{
        {"Water", "1.0", "79.847", "0.505", "598.139", "0.497", "273.15", "373.15", 0, "4"},
        {"Aluminum", "0.242", "92.79", "0.242", "2582", "0.242", "933.47", "2792", 380, "220"},
        {"Copper", "0.092", "49.028", "0.092", "1147", "0.092", "1356", "3200", 310, "385"},
        {"Lead", "0.035", "5.54", "0.035", "206.16", "0.035", "600.61", "2022", 86, "35"},
    }};
    return table;
}

// The order has to match presets(), since a row number stands for the preset of the same index;
// "Custom", row 4, lies past its end.
QStringList mediumRows() {
    return {QStringLiteral("Water"), QStringLiteral("Aluminum"), QStringLiteral("Copper"),
            QStringLiteral("Lead"), QStringLiteral("Custom")};
}

float radiated(float t, float emissivity, float area) {
    const double sigma = 5.67e-8f;
    // Stefan-Boltzmann law in joules, divided by 4.184 for calories: 373 K with emissivity 1 and
    // area 1 gives about 262.
    return f(sigma * emissivity * area * std::pow(static_cast<double>(t), 4) / 4.184);
}

std::vector<Point> phaseStep(Phase& p, const PhaseInputs& in) {
    std::vector<Point> points;
    const double q = in.q;
    const float r = in.radiate ? radiated(p.temperature, in.emissivity, in.area) : 0.0f;
    p.heat = f(static_cast<double>(p.heat) + q - r);
    auto plot = [&] {
        if (auto pt = point(static_cast<double>(p.heat) / 15000,
                            500 - static_cast<double>(p.temperature)))
            points.push_back(*pt);
    };
    const double meltNeeded = static_cast<double>(p.latentmelt) * p.solidmass;
    const double vaporNeeded = static_cast<double>(p.latentvapor) * p.solidmass;
    // The stages are tested in turn, not as one chain, so a tick that completes a stage can enter
    // the next and plot twice. With the default sample and q 1000, the solid warms 0.4 K a tick,
    // melting takes 400 ticks, and the 400th also warms the liquid by 0.2 K.
    if (p.temperature < p.melttemp) {
        p.temperature =
            f(p.temperature + q / (static_cast<double>(p.specificheatsolid) * p.solidmass));
        plot();
    } else if (p.heattomelt < meltNeeded) {
        p.heattomelt = f(p.heattomelt + q);
        plot();
    }
    if (!(p.heattomelt < meltNeeded)) {
        if (p.temperature < p.vaportemp) {
            p.temperature =
                f(p.temperature + q / (static_cast<double>(p.specificheatliquid) * p.solidmass));
            plot();
        } else if (p.heattovapor < vaporNeeded) {
            p.heattovapor = f(p.heattovapor + q);
            plot();
        }
    }
    if (!(p.heattomelt < meltNeeded) && !(p.heattovapor < vaporNeeded)) {
        p.temperature =
            f(p.temperature + q / (static_cast<double>(p.specificheatvapor) * p.solidmass));
        plot();
    }
    return points;
}

}  // namespace thermo
