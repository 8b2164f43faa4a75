// The orbital simulator's flight, headless: the first tick, the atmosphere, stage
// hand-overs, the end of a flight, the burn table and the state resets.

#include <QTest>

#include <cmath>
#include <limits>

#include "support/testmain.h"
#include "tools/rockets/flight.h"

using namespace tools::rockets;

namespace {

// Returns the text of the last label with this name, or an empty string when the tick wrote none;
// zeroFuelStandsStill relies on the latter.
QString labelText(const Tick& t, const QString& name) {
    QString found;
    for (const auto& [n, text] : labelTexts(t))
        if (n == name)
            found = text;
    return found;
}

// The body is chosen before the launch, so that the height is counted from that body's surface.
// With Earth, row 2, and the default height the stage starts at 6378100 + 10000 = 6388100 m from
// the centre.
State launched(const Inputs&, float height = 10000, int body = 2) {
    State s = openingState();
    chooseBody(s, body);
    launch(s, height);
    return s;
}

// Ticks until the tick's phases include `phase` (at most `limit` ticks).
Tick tickUntil(const Inputs& in, State& s, Phase phase, int limit = 100000) {
    // The state advances in place and is left just after the tick that matched, so the caller can
    // go on from there.
    for (int i = 0; i < limit; ++i) {
        Tick t = tick(in, s);
        for (Phase p : t.phases)
            if (p == phase)
                return t;
    }
    // A default Tick has no phases, so running out of ticks shows up as has() being false for the
    // phase sought.
    return {};
}

bool has(const Tick& t, Phase p) {
    return std::find(t.phases.begin(), t.phases.end(), p) != t.phases.end();
}

}  // namespace

// Everything here runs without a window. tick() reads the Inputs, advances the State in place and
// returns a Tick with what that one step produced: phases in order, labels, readouts, discs to
// draw and messages. Whatever must last between ticks, such as clocks, positions and timerOn, is
// in the State, so many tests write to it directly to start in the middle of a flight.
class TestFlight : public QObject {
    Q_OBJECT

  private slots:
    void firstTickWithTheDefaults() {
        const Inputs in = defaultInputs();
        State s = launched(in);
        QCOMPARE(s.stage[0].y, 6388100.0f);
        const Tick t = tick(in, s);
        QCOMPARE(t.phases, std::vector<Phase>{Phase::Burn1});
        QCOMPARE(t.rocketMass, double(2.532e6f));
        // This is G times the mass over r² at the starting distance of 6388100 m, slightly less
        // than at the surface.
        QVERIFY(std::fabs(s.stage[0].gravity - 9.765) < 0.001);
        QVERIFY(std::fabs(s.stage[0].density - 0.3356) < 0.0001);
        QVERIFY(std::fabs(s.stage[0].vx - 2871.09) < 0.01);
        QVERIFY(std::fabs(s.stage[0].vy - 876.79) < 0.01);
        // The angle is that of the new velocity: the arctangent of 876.79 / 2871.09 is 0.29639
        // rad, or 16.98 degrees, as the label shows.
        QVERIFY(std::fabs(s.stage[0].angle - 0.29639) < 0.00001);
        QCOMPARE(labelText(t, "angledisplay1"), QString::fromUtf8("θ1: 16.98º"));
        QCOMPARE(labelText(t, "timedisplay"), QStringLiteral("T: 0.1 s"));
        QCOMPARE(labelText(t, "numberofstages"), QStringLiteral("Number of Stages: 3"));
        QVERIFY(labelText(t, "gravitydisplay1").startsWith(QStringLiteral("Gr: 9.765")));
        QVERIFY(labelText(t, "heightdisplay1").startsWith(QStringLiteral("Hr: ")));
        // The summary is written at the first burn step.
        QVERIFY(t.summaries[0].written);
        QCOMPARE(t.summaries[0].thrust, 5.75e7);
        // The first picture uses the opening scale; the burn then follows the stage.
        QCOMPARE(s.scalefactor, float(6388100.0 * 2 + 1000000));
        QCOMPARE(t.plot.size(), size_t(2));
        // The body's radius comes to 127.56 pixels, so its diameter is 255 and, centred at 200,
        // its corner lies at 72.44, cut to 72.
        QCOMPARE(t.plot[0].rect, QRect(72, 72, 255, 255));  // 6378100 / 2e7 × 400
        QCOMPARE(t.plot[1].rgb, 0xffff0000u);
        // Hand-over for stage two.
        QCOMPARE(s.speed1, s.stage[0].vx);
        // Stage two has not ignited yet, but already takes over stage one's position and angle, so
        // it can start from there when its turn comes.
        QCOMPARE(s.stage[1].x, s.stage[0].x);
        QCOMPARE(s.stage[1].angle, s.stage[0].angle);
    }

    // The model steps at both ends: 50 up to and including the surface, 293 falling by 0.008 per
    // metre just above it, and 50 again beyond 120 km. In between, the layers join: constant at
    // 213 from 10 to 20 km, up to 273 at 50 km, down to 193 at 90 km, then up to 363 at 120 km,
    // which still belongs to the last layer.
    void temperatureLayers_data() {
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("t");
        QTest::newRow("surface") << 0.0 << 50.0;
        QTest::newRow("below") << -5.0 << 50.0;
        QTest::newRow("just above") << 1.0 << 292.992;
        QTest::newRow("10 km") << 10000.0 << 213.0;
        QTest::newRow("20 km") << 20000.0 << 213.0;
        QTest::newRow("above 20 km") << 20000.5 << 213.001;
        QTest::newRow("50 km") << 50000.0 << 273.0;
        QTest::newRow("above 50 km") << 50000.5 << 272.999;
        QTest::newRow("90 km") << 90000.0 << 193.0;
        QTest::newRow("100 km") << 100000.0 << 203.0;
        QTest::newRow("120 km") << 120000.0 << 363.0;
        QTest::newRow("above 120 km") << 120000.5 << 50.0;
    }
    void temperatureLayers() {
        QFETCH(double, h);
        QFETCH(double, t);
        QVERIFY2(std::fabs(temperature(h) - t) < 0.0011,
                 qPrintable(QString::number(temperature(h))));
    }

    void stageOneBurnsOutIntoStageTwo() {
        const Inputs in = defaultInputs();
        State s = launched(in);
        State before = s;
        Tick t;
        for (int i = 0; i < 1000; ++i) {
            // Copied before every tick, so that after the break it holds the state just ahead of
            // the hand-over.
            before = s;
            t = tick(in, s);
            if (has(t, Phase::Coast1))
                break;
        }
        QCOMPARE(t.phases, (std::vector<Phase>{Phase::Burn1, Phase::Coast1, Phase::Burn2}));
        // Stage one burns and then coasts within the same tick, and each phase adds its own 0.1 s,
        // so its clock gains 0.2.
        QVERIFY(std::fabs(s.stage[0].time - before.stage[0].time - 0.2) < 1e-3);
        QVERIFY(before.stage[0].time > 64.1f && before.stage[0].time < 64.3f);
        // Stage two has made its first burn step in the hand-over tick itself.
        QCOMPARE(s.stage[1].time, 0.1f);
        QCOMPARE(t.boldMarker, 2);
        QCOMPARE(labelText(t, "gravitydisplay2").left(3), QStringLiteral("G: "));
        QCOMPARE(labelText(t, "heightdisplay2").left(4), QStringLiteral("Hs: "));
        QCOMPARE(labelText(t, "angledisplay2").left(4), QString::fromUtf8("θ1: "));
        QVERIFY(labelText(t, "timedisplay").startsWith(QStringLiteral("T: 64.")));
        QCOMPARE(t.plot.back().rgb, 0xff00ff00u);
        QCOMPARE(t.summaries[1].thrust, 1.5e6);
        // The spent first stage coasts in its own colour.
        QCOMPARE(t.plot[3].rgb, 0xffffc800u);
    }

    void stageThreeIgnitesAfterExactlyEmpty() {
        Inputs in = defaultInputs();
        in.mass = {10000, 5000, 2000};
        in.fuel = {900, 1000, 500};
        in.rate = {1000, 1000, 100};
        State s = launched(in);
        // Half a second is exact in binary, so the clocks add up without rounding and the fuel can
        // come out exactly empty, which steps of 0.1 would not ensure.
        s.timeinc = 0.5f;
        // Stage one has fuel for 900 / 1000 = 0.9 s. After this tick it has burnt 0.5 s; the next
        // takes it to 1.0 s, past its fuel, so it coasts and stage two ignites in that same tick.
        QCOMPARE(tick(in, s).phases, std::vector<Phase>{Phase::Burn1});
        QCOMPARE(tick(in, s).phases,
                 (std::vector<Phase>{Phase::Burn1, Phase::Coast1, Phase::Burn2}));
        // Stage two's fuel is exactly gone: stage three waits a tick.
        Tick t = tick(in, s);
        // Stage two has burnt 1000 of 1000, equal but not beyond, and that is not yet enough to
        // hand over.
        QCOMPARE(t.phases, (std::vector<Phase>{Phase::Coast1, Phase::Burn2}));
        QCOMPARE(s.stage[1].time, 1.0f);
        t = tick(in, s);
        // The clocks now read 2.5, 1.5 and 0.5 s, which make the 4.5 s of the label.
        QCOMPARE(t.phases, (std::vector<Phase>{Phase::Coast1, Phase::Coast2, Phase::Burn3}));
        // The marker still stands at 2 while stage three makes its first step.
        QCOMPARE(t.boldMarker, 2);
        // Stage three's clock shows the bare sum of the three clocks.
        QCOMPARE(labelText(t, "timedisplay"), QStringLiteral("4.5 s"));
        // A burning stage three is drawn in the same colour as the body.
        QCOMPARE(t.plot.back().rgb, 0xff409869u);
        t = tick(in, s);
        QVERIFY(labelText(t, "gravitydisplay3").startsWith(QStringLiteral("G: ")));
        // Stage three coasts once its fuel is used up.
        t = tickUntil(in, s, Phase::Coast3, 100);
        // Stage three's 500 of fuel at 100 per second lasts 5 s, ten ticks here, well inside the
        // limit of 100.
        QCOMPARE(t.boldMarker, 3);
        QVERIFY(labelText(t, "heightdisplay3").startsWith(QStringLiteral("Hr: ")));
        QCOMPARE(t.plot.back().rgb, 0xff8cc8ebu);
    }

    void defaultThreeStageThrusts() {
        const Inputs in = defaultInputs();
        State s = launched(in);
        // The first two stages burn for about 64.2 and 150 s, some 2140 ticks of 0.1 s, so 5000
        // leaves ample room. Should they run out, the has() check fails before the empty tick's
        // labels are read.
        const Tick t = tickUntil(in, s, Phase::Burn3, 5000);
        QVERIFY(has(t, Phase::Burn3));
        QCOMPARE(labelText(t, "thrust3"), QString::fromUtf8("Thrust: 7.5e6 kgm/s²"));
        QCOMPARE(t.summaries[2].thrust, 7.5e6);
    }

    // The closing test of the last stage is strict at 10 s of its own clock.
    void closingTestAtTenSeconds_data() {
        QTest::addColumn<float>("clock");
        QTest::addColumn<bool>("crash");
        QTest::newRow("10 s") << 10.0f << false;
        QTest::newRow("10.5 s") << 10.5f << true;
    }
    void closingTestAtTenSeconds() {
        QFETCH(float, clock);
        QFETCH(bool, crash);
        Inputs in = defaultInputs();
        // The stage setting counts from zero: 1 means two stages, and the default flight labelled
        // with three has 2.
        in.stages = 1;
        // Both stages have fuel for one second, less than the clocks set below, so neither burns
        // in the tick.
        in.fuel = {1000, 1000, 0};
        in.rate = {1000, 1000, 1};
        State s = launched(in);
        // Stage one coasts high above; the spent second stage lies below the surface.
        s.stage[0].time = 20;
        // 7e6 m is above Earth's radius of 6378100 m, and 7000 m/s sideways is near orbital speed
        // there, so stage one stays up and cannot cause the crash itself.
        s.stage[0].y = 7e6f;
        s.stage[0].uox = 7000;
        s.stage[1].ignited = true;
        s.stage[1].time = clock;
        s.stage[1].y = 6e6f;
        s.stage[1].radius = 6e6f;
        const Tick t = tick(in, s);
        QCOMPARE(t.phases, (std::vector<Phase>{Phase::Coast1, Phase::Coast2}));
        // A spent stage below the surface no longer advances its clock. The value under test
        // therefore reaches the closing check unchanged, and 10.0 is not above 10 while 10.5 is.
        QCOMPARE(s.stage[1].time, clock);
        QCOMPARE(t.messages, crash ? QStringList{crashText()} : QStringList{});
        QCOMPARE(s.timerOn, !crash);
    }

    void burnCrashStopsTheTimer_data() {
        QTest::addColumn<int>("stages");
        QTest::addColumn<QString>("message");
        QTest::newRow("stage one") << 0 << burnCrashText();
    }
    void burnCrashStopsTheTimer() {
        QFETCH(int, stages);
        QFETCH(QString, message);
        Inputs in = defaultInputs();
        in.stages = stages;
        // A launch height of -10000 puts the stage at 6368100 m, already below the surface, so the
        // very first burn step ends in the crash.
        State s = launched(in, -10000);
        const Tick t = tick(in, s);
        QVERIFY(t.timerStopped);
        QVERIFY(!s.timerOn);
        QCOMPARE(t.messages.first(), message);
        QVERIFY(t.readouts[0].written);  // the tick went on
    }

    void lastStageBurnCrash() {
        Inputs in = defaultInputs();
        State s = launched(in);
        // Clocks of 100 and 200 s lie past the burn times of 64.2 and 150 s, which leaves stage
        // three as the one that burns.
        s.stage[0].time = 100;
        s.stage[1].time = 200;
        s.stage[0].y = s.stage[1].y = 7e6f;
        s.stage[2].y = 6e6f;  // handed over below the surface
        // At 7e6 m a circular orbit needs about 7550 m/s, so both spent stages stay high and the
        // single message comes from stage three.
        s.stage[1].uox = 7500;
        s.stage[0].uox = 7500;
        const Tick t = tick(in, s);
        QVERIFY(has(t, Phase::Burn3));
        QVERIFY(!s.timerOn);
        QCOMPARE(t.messages, QStringList{lastBurnCrashText()});
    }

    // Drag opposes the motion: a stage moving down or left is slowed, not pushed.
    void dragOpposesMotion_data() {
        QTest::addColumn<float>("vx");
        QTest::addColumn<float>("vy");
        QTest::newRow("falling") << 0.0f << -500.0f;
        QTest::newRow("to the left") << -500.0f << 0.0f;
        QTest::newRow("left and up") << -300.0f << 400.0f;
    }
    void dragOpposesMotion() {
        QFETCH(float, vx);
        QFETCH(float, vy);
        Inputs in = defaultInputs();
        in.stages = 0;
        in.fuel[0] = 0.5f;  // burnt out before the tick
        State s = launched(in);
        s.stage[0].time = 1;
        s.stage[0].uox = s.stage[0].vx = vx;
        s.stage[0].uoy = s.stage[0].vy = vy;
        // Copied before either tick, so the two runs start alike and differ in the drag switch
        // alone. Gravity speeds up a falling stage, so comparing with the starting speed would
        // prove nothing; the run without drag is the yardstick.
        State free = s;
        Inputs noDrag = in;
        noDrag.airDrag = false;
        tick(in, s);
        tick(noDrag, free);
        const double slow = std::hypot(s.stage[0].vx, s.stage[0].vy);
        const double fast = std::hypot(free.stage[0].vx, free.stage[0].vy);
        QVERIFY2(slow < fast, qPrintable(QString("%1 %2").arg(slow).arg(fast)));
    }

    void thrustFollowsTheMotionToTheLeft() {
        Inputs in = defaultInputs();
        in.stages = 0;
        in.airDrag = false;
        State s = openingState();
        // The angle has to be set between openingState() and launch(), which is why launched() is
        // not used here.
        s.stage[0].angle = angleFromDegrees(170);
        launch(s, 10000);
        Tick t = tick(in, s);
        QVERIFY(s.stage[0].vx < 0);
        // 170 degrees is 2.967 rad. The angle has to keep its quadrant: an arctangent of vy / vx
        // alone would give about -10 degrees and turn the next thrust to the right.
        QVERIFY(s.stage[0].angle > 2.9f && s.stage[0].angle < 3.0f);
        QCOMPARE(t.readouts[0].angle, s.stage[0].angle * kToDegrees);
        QVERIFY(t.readouts[0].angle > 169 && t.readouts[0].angle < 171);
        // The next burn step pushes along the motion: the speed grows.
        const double speed = std::hypot(s.stage[0].vx, s.stage[0].vy);
        t = tick(in, s);
        QVERIFY(std::hypot(s.stage[0].vx, s.stage[0].vy) > speed);
        QVERIFY(s.stage[0].vx < 0);
        // No motion at all: direction 0.
        State still = openingState();
        launch(still, 0);
        Inputs none = in;
        none.launchSpeed = 0;
        // With no launch speed, no exhaust speed and a body without mass, both velocity components
        // stay 0 and the direction is undefined; it has to come out as 0.
        none.exhaust[0] = 0;
        chooseBody(still, 9);  // no body, no gravity
        tick(none, still);
        QCOMPARE(still.stage[0].angle, 0.0f);
    }

    // The row is the position in the list of bodies. The separator takes up a row too, with mass
    // and radius 0, so the Moon is at 10, the last one.
    void bodies_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<float>("mass");
        QTest::addColumn<float>("radius");
        QTest::newRow("Earth") << 2 << 5.9742e24f << 6378100.0f;
        QTest::newRow("Uranus") << 6 << 8.6832e25f << 25559000.0f;
        QTest::newRow("Neptune") << 7 << 1.0243e26f << 24764000.0f;
        QTest::newRow("separator") << 9 << 0.0f << 0.0f;
        QTest::newRow("Moon") << 10 << 7.35e22f << 1737100.0f;
    }
    void bodies() {
        QFETCH(int, row);
        QFETCH(float, mass);
        QFETCH(float, radius);
        State s = openingState();
        chooseBody(s, row);
        QCOMPARE(s.planetmass, mass);
        QCOMPARE(s.planetradius, radius);
        // A row outside the list changes nothing.
        chooseBody(s, 11);
        chooseBody(s, -1);
        // Both calls must leave the chosen body in place; they neither clear it nor move to the
        // nearest row.
        QCOMPARE(s.planetradius, radius);
    }

    void neptuneSurfaceGravity() {
        Inputs in = defaultInputs();
        State s = launched(in, 0, 7);
        tick(in, s);
        // G times 1.0243e26 over 24764000² is about 11.14, taken at height 0.
        QVERIFY(s.stage[0].gravity > 11 && s.stage[0].gravity < 11.3f);
    }

    void frozenFlightStops() {
        // A three-stage flight whose every stage lies still below the surface, the
        // last one after less than 10 s of its clock.
        Inputs in = defaultInputs();
        State s = launched(in);
        s.stage[0].time = 100;
        s.stage[1].time = 200;
        s.stage[2].time = 12;
        // So little fuel is used up long before the stage's clock of 5 s, so stage three coasts
        // instead of burning.
        in.fuel[2] = 1;
        s.stage[2].time = 5;
        for (Stage& st : s.stage) {
            st.ignited = true;
            st.y = 6e6f;
            st.radius = 6e6f;
        }
        const Tick t = tick(in, s);
        QCOMPARE(t.phases, (std::vector<Phase>{Phase::Coast1, Phase::Coast2, Phase::Coast3}));
        // Below the surface the clock stands still, so this stage could never get past the 10 s of
        // the closing test. The flight has to end because no stage moves any more.
        QCOMPARE(s.stage[2].time, 5.0f);
        QCOMPARE(t.messages, QStringList{crashText()});
        QVERIFY(!s.timerOn);
    }

    // Each row leads the arithmetic to an infinity or a NaN by its own way: a burn rate of zero, a
    // mass that burns away to nothing, and an infinite starting speed.
    void nothingFiniteStops_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<float>("value");
        QTest::newRow("burn rate 0") << 0 << 0.0f;
        QTest::newRow("fuel as heavy as the rocket") << 1 << 2.6e6f;
        QTest::newRow("launch speed INF") << 2 << std::numeric_limits<float>::infinity();
    }
    void nothingFiniteStops() {
        QFETCH(int, field);
        QFETCH(float, value);
        Inputs in = defaultInputs();
        in.stages = 0;
        if (field == 0)
            in.rate[0] = value;
        else if (field == 1)
            in.fuel[0] = in.mass[0] = value;
        else
            in.launchSpeed = value;
        State s = launched(in);
        Tick t;
        // The loop ends with the tick that stopped the timer, so t afterwards holds that tick's
        // messages and picture. At 0.1 s a tick, 2000 ticks allow for a full burn before the
        // failure.
        for (int i = 0; i < 2000 && s.timerOn; ++i) {
            t = tick(in, s);
            // Converting a float that is not finite, or too large, to int is undefined in C++, so
            // the bound checks that no such value became a pixel position.
            for (const Disc& d : t.plot)
                QVERIFY(std::abs(d.rect.x()) < 10'000'000);
        }
        QVERIFY(!s.timerOn);
        QCOMPARE(t.messages.last(), noFiniteResultText());
        // A dot that cannot be placed is skipped; the body is still drawn.
        QVERIFY(!t.plot.empty());
        for (const Disc& d : t.plot)
            QCOMPARE(d.rgb, 0xff409869u);
    }

    // Without fuel stage one neither burns nor coasts: the tick does nothing, writes no labels and
    // draws nothing, yet the timer keeps running and no message is due.
    void zeroFuelStandsStill() {
        Inputs in = defaultInputs();
        in.fuel[0] = 0;
        State s = launched(in);
        const Tick t = tick(in, s);
        QVERIFY(t.phases.empty());
        QVERIFY(!t.drew);
        QVERIFY(s.timerOn);
        QVERIFY(labelText(t, "timedisplay").isEmpty());
    }

    void burnTableWithTheDefaults() {
        Inputs in = defaultInputs();
        State s = launched(in);
        int rows = 0, first = -1, lastRow = 0;
        float lastTime = 0;
        BurnSink sink;
        // The sink receives the rows one by one; -1 marks that none has come yet. The last row
        // matching the count shows that the numbering starts at 1 and runs on across the stages
        // without gaps.
        sink.row = [&](int row, const BurnRow& r) {
            if (first < 0)
                first = row;
            lastRow = row;
            lastTime = r.time;
            ++rows;
        };
        const BurnResult r = burnTable(in, s, sink);
        // The three counts add up to the 224147 rows, one row per step.
        QCOMPARE(r.steps, (std::array<int, 3>{64242, 149905, 10000}));
        QCOMPARE(rows, 224147);
        QCOMPARE(first, 1);
        QCOMPARE(lastRow, 224147);
        QCOMPARE(s.listboxincrement, 224147);
        // Each step adds about a millisecond to a float, and the rounding builds up: 64242 steps
        // come to 64.2183 s, not 64.242. The step counts therefore depend on the float arithmetic
        // and would change with double.
        QVERIFY(std::fabs(s.methodtime[0] - 64.2183) < 1e-3);
        QVERIFY(std::fabs(s.methodtime[1] - 150.001) < 1e-3);
        QVERIFY(std::fabs(s.methodtime[2] - 10.0004) < 1e-3);
        QVERIFY(std::fabs(lastTime - 224.2) < 0.1);
        auto label = [&](const QString& name) {
            QString text;
            for (const auto& [n, t] : r.labels)
                if (n == name)
                    text = t;
            return text;
        };
        QCOMPARE(label("ffinaltime1"), QStringLiteral("Final Time: 64.2 s"));
        // The labels show time since launch, so stage two's 150.0 s is added to the 64.2 s before
        // it.
        QCOMPARE(label("ffinaltime2"), QStringLiteral("Final Time: 214.2 s"));
        QCOMPARE(label("ffinaltime3"), QStringLiteral("Final Time: 224.2 s"));
        QCOMPARE(label("numberofstages"), QStringLiteral("Number of Stages: 3"));
        QVERIFY(label("seperationvelocity1").startsWith(QStringLiteral("Velocity after Sep: ")));
        // The prefixes are 20 and 16 characters long; what follows must agree, as separation does
        // not change the velocity.
        QVERIFY(label("seperationvelocity1").mid(20) == label("finalvelocity1").mid(16));
        QCOMPARE(s.finalheight, s.methodheight1);

        velocityGraph(in, s);
        QVERIFY(std::fabs(s.graphfinaltime - 224.217) < 1e-3);
        // With one stage the graph ends at the first burn-out, 64.217 s; the other two add 150 and
        // 10 s to make 224.217.
        in.stages = 0;
        velocityGraph(in, s);
        QVERIFY(std::fabs(s.graphfinaltime - 64.217) < 1e-3);
    }

    void burnTableOneStageNoDrag() {
        Inputs in = defaultInputs();
        in.stages = 0;
        in.airDrag = false;
        State s = launched(in);
        bool noDrag = true;
        BurnSink sink;
        sink.row = [&](int, const BurnRow& r) { noDrag = noDrag && r.drag == 0; };
        const BurnResult r = burnTable(in, s, sink);
        QVERIFY(noDrag);
        // Stage one takes as many steps as it does with drag: the burn's length depends on fuel
        // and rate, not on the motion.
        QCOMPARE(r.steps, (std::array<int, 3>{64242, 0, 0}));
        QStringList bare;
        for (const auto& [n, t] : r.labels)
            if (n.endsWith('2') || n.endsWith('3'))
                bare << t;
        // Stages that do not fly still get their labels, reduced to the prefix, so values of an
        // earlier three-stage table do not stay on display.
        QCOMPARE(bare, (QStringList{
                           "Thrust: ", "Final Velocity: ", "Final Time: ", "Height Attained: ",
                           "Thrust: ", "Final Velocity: ", "Final Time: ", "Height Attained: "}));
    }

    void burnTableBounds_data() {
        QTest::addColumn<float>("rate");
        QTest::addColumn<float>("fuel");
        QTest::addColumn<float>("clock");
        QTest::addColumn<int>("steps");
        // A rate that is zero, negative or NaN never uses up the fuel, so the stage must take no
        // step at all.
        QTest::newRow("rate 0") << 0.0f << 1000.0f << 0.0f << 0;
        QTest::newRow("negative rate") << -5.0f << 1000.0f << 0.0f << 0;
        QTest::newRow("rate NAN") << std::numeric_limits<float>::quiet_NaN() << 1000.0f << 0.0f
                                  << 0;
        // Near 40000 neighbouring floats lie about 0.0039 apart, so adding a millisecond rounds
        // back to the same value. Without a check for this the burn would never end.
        QTest::newRow("clock stands still") << 1.0f << 1e9f << 40000.0f << 0;
        // This fuel would last 1e9 s, so the cap on the number of steps has to end the burn.
        QTest::newRow("endless fuel") << 1.0f << 1e9f << 0.0f << kMaxBurnSteps;
    }
    void burnTableBounds() {
        QFETCH(float, rate);
        QFETCH(float, fuel);
        QFETCH(float, clock);
        QFETCH(int, steps);
        Inputs in = defaultInputs();
        in.stages = 0;
        in.rate[0] = rate;
        in.fuel[0] = fuel;
        // The rocket has to stay heavier than its 1e9 of fuel, so that the mass does not run out
        // first.
        in.mass[0] = 2e9f;
        State s = launched(in);
        // Set after launched(), since the table continues from the clock held in the state.
        s.methodtime[0] = clock;
        int yields = 0;
        BurnSink sink;
        // Counts the calls and always answers true, which means carry on.
        sink.yield = [&] { return ++yields > 0; };
        const BurnResult r = burnTable(in, s, sink);
        QCOMPARE(r.steps[0], steps);
        // The caller must get its turn at least once per 1000 steps, or a long table would block
        // it.
        QVERIFY(yields >= steps / 1000);
    }

    void burnTableStopsWhenAsked() {
        Inputs in = defaultInputs();
        State s = launched(in);
        BurnSink sink;
        sink.yield = [] { return false; };
        const BurnResult r = burnTable(in, s, sink);
        // The first call comes within 1000 steps, and a false answer ends the whole table, not
        // just the current stage, so stage two takes no step.
        QVERIFY(r.steps[0] > 0 && r.steps[0] < 1000);
        QCOMPARE(r.steps[1], 0);
        QVERIFY(r.labels.size() == 3);  // only the rocket's totals
    }

    void isNanAnswers() {
        QVERIFY(isNan(std::nan("")));
        QVERIFY(!isNan(1.0));
        // Infinity is not finite, but it is not NaN either, so the two need separate checks.
        QVERIFY(!isNan(std::numeric_limits<double>::infinity()));
    }

    void clearAllResets() {
        Inputs in = defaultInputs();
        State s = launched(in);
        // 700 ticks are about 70 s, past stage one's burn-out at 64.2 s, so stage two has a
        // velocity of its own by then.
        for (int i = 0; i < 700; ++i)
            tick(in, s);
        s.listboxincrement = 7;
        const float vx2 = s.stage[1].vx;
        QVERIFY(vx2 != 0);
        clearAll(s);
        // Back on Earth's surface, without the launch height of 10000 m.
        QCOMPARE(s.stage[0].y, 6378100.0f);
        QCOMPARE(s.stage[0].angle, 0.0f);
        QCOMPARE(s.stage[1].time, 0.0f);
        QCOMPARE(s.stage[1].y, 0.0f);
        QCOMPARE(s.stage[1].vx, vx2);  // left as it was
        // The row counter belongs to the burn table and outlasts the reset.
        QCOMPARE(s.listboxincrement, 7);
        QCOMPARE(s.speed3, 0.0f);
    }
};

KELVARA_TEST_MAIN(TestFlight)
#include "tst_flight.moc"
