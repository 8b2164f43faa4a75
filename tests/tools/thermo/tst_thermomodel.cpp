// The heat-exchange model: one tick, the phase holds, the entropies, Start's
// scale labels, the final-state estimate and the phase-change run.

#include <QFontMetricsF>
#include <QTest>

#include <cmath>
#include <limits>

#include "kit/numbers.h"

#include "support/testmain.h"
#include "tools/thermo/thermomodel.h"
#include "tools/thermo/thermotable.h"

using namespace thermo;

namespace {

// The form's values with water on both sides, as the window opens.
Inputs waterInputs(int kind) {
    Inputs in;
    in.ta0 = 400;
    in.tb0 = 50;
    in.ma = 2;
    in.mb = 10;
    in.ra = 4;
    in.rb = 4;
    in.ca = {1.0f, 0.505f, 0.497f};
    in.cb = {1.0f, 0.505f, 0.497f};
    in.meltA = in.meltB = 79.847f;
    in.vapA = in.vapB = 598.139f;
    in.kind = kind;
    return in;
}

Run startOf(const Inputs& in) {
    Run r;
    r.temp1 = in.ta0;
    r.temp2 = in.tb0;
    return r;
}

// Runs until the end or the pass limit; returns the passes taken.
int runToEnd(Run& r, const Inputs& in, const Settings& s, int limit) {
    for (int i = 1; i <= limit; ++i)
        if (step(r, in, s).ended)
            return i;
    return -1;
}

}  // namespace

class TestThermoModel : public QObject {
    Q_OBJECT
  private slots:
    void oneTickAgainstTheBath() {
        Inputs in = waterInputs(InfiniteBath);
        in.ca = {1, 1, 1};
        Settings s;
        Run r = startOf(in);
        const Tick t = step(r, in, s);
        const float tau = static_cast<float>(4.0 * 1.0 * 2.0 / static_cast<double>(0.15f));
        QCOMPARE(tau, 53.333332f);
        QCOMPARE(r.temp1, 399.34375f);
        QCOMPARE(r.temp2, 50.0f);
        QCOMPARE(r.time, 0.1f);
        QCOMPARE(t.tf, 50.0f);
        QVERIFY(!t.ended);
        // The hotter starter is drawn first: A near the top, the bath at the bottom.
        QVERIFY(t.temp[0].has_value() && t.temp[1].has_value());
        QCOMPARE(t.temp[0]->x, 0);  // 0.1 s of 750 s: the fraction is dropped
        QCOMPARE(t.temp[0]->y, 0);
        QCOMPARE(t.temp[1]->y, 415);
    }

    void capacityByPhase_data() {
        QTest::addColumn<float>("t");
        QTest::addColumn<float>("expected");
        QTest::newRow("solid") << 200.0f << 1.0f;
        QTest::newRow("at melting: solid") << 273.15f << 1.0f;
        QTest::newRow("liquid") << 300.0f << 2.0f;
        QTest::newRow("at boiling: liquid") << 373.15f << 2.0f;
        QTest::newRow("vapour") << 400.0f << 3.0f;
    }
    void capacityByPhase() {
        QFETCH(float, t);
        QFETCH(float, expected);
        QCOMPARE(capacity(t, 273.15f, 373.15f, {1, 2, 3}), expected);
    }

    // At a transition temperature exactly the step stays finite.
    void exactTransitionKeepsAFiniteStep() {
        Inputs in = waterInputs(InfiniteBath);
        in.ta0 = 273.15f;
        in.meltA = 0;  // not held
        Settings s;
        Run r = startOf(in);
        step(r, in, s);
        QVERIFY(std::isfinite(r.temp1));
        QVERIFY(r.temp1 < 273.15f);
    }

    void bathHoldsAtMeltingUntilTheLatentHeatPassed() {
        Inputs in = waterInputs(InfiniteBath);
        in.ta0 = 273.5f;
        in.tb0 = 250;
        in.meltA = 0.05f;  // 0.1 in all with 2 g
        Settings s;
        Run r = startOf(in);
        int held = 0;
        for (int i = 0; i < 50 && r.temp1 == 273.5f; ++i) {
            step(r, in, s);
            ++held;
        }
        QVERIFY(held > 1);
        QVERIFY(r.dq2 >= r.heattomelt);
        QCOMPARE(r.heattomelt, static_cast<float>(0.05f * 2.0));
        QVERIFY(r.temp1 < 273.5f);
    }

    // With A the colder finite system the progress still grows, so the hold ends.
    void colderSystemIsNotHeldForEver() {
        Inputs in = waterInputs(FiniteSystems);
        in.ta0 = 272.5f;
        in.tb0 = 400;
        in.ma = 1;
        in.meltA = 0.5f;
        Settings s;
        s.areacontact = 1.5f;
        Run r = startOf(in);
        const int passes = runToEnd(r, in, s, 200000);
        QVERIFY(passes > 0);
        QVERIFY(r.dq2 >= r.heattomelt);
        QVERIFY(r.dq2 > 0);
    }

    // B's progress through a transition moves with B's own step factor.
    void bProgressUsesItsOwnFactor() {
        Inputs in = waterInputs(FiniteSystems);
        in.ta0 = 400;
        in.tb0 = 273.5f;
        in.mb = 1000;
        in.cb = {1, 1, 1};
        Settings s;
        Run r = startOf(in);
        step(r, in, s);
        const float tauB = static_cast<float>(4.0 * 1.0 * 1000 / static_cast<double>(0.15f));
        const float kb = static_cast<float>(static_cast<double>(0.1f) / tauB);
        const float ka = static_cast<float>(static_cast<double>(0.1f) / 53.333332f);
        QCOMPARE(r.temp2, 273.5f);
        QVERIFY(r.dq4 > 0);
        QCOMPARE(r.dq4, static_cast<float>(std::abs(static_cast<double>(kb) * (r.temp1 - 273.5))));
        QVERIFY(r.dq4 < ka * 1.0f);
    }

    // The bath's entropy is the heat it received over its temperature, so the
    // total grows as heat flows.
    void bathEntropyGrowsWithTheHeatReceived() {
        Inputs in = waterInputs(InfiniteBath);
        in.ta0 = 350;
        in.tb0 = 300;
        Settings s;
        Run r = startOf(in);
        float lastTotal = 0;
        for (int i = 0; i < 500; ++i) {
            const Tick t = step(r, in, s);
            QVERIFY(t.sb > 0);
            QVERIFY(t.sa < 0);
            QVERIFY(t.sa + t.sb >= lastTotal);
            lastTotal = t.sa + t.sb;
        }
        QVERIFY(lastTotal > 0);
        // Heat received: what A gave up, mA cA (Ta0 - Ta), A liquid throughout.
        const double gaveUp = 2 * 0.505 * (350.0 - r.temp1);
        QVERIFY(std::abs(r.bathHeat - gaveUp) < 1e-3 * gaveUp);
    }

    void finiteRowEntropyIsUnchanged() {
        Inputs in = waterInputs(FiniteSystems);
        Settings s;
        Run r = startOf(in);
        const Tick t = step(r, in, s);
        QCOMPARE(t.sb,
                 static_cast<float>(10.0 * 1.0 * std::log(static_cast<double>(r.temp2) / 50)));
    }

    void equalTemperaturesEndAtOnce() {
        Inputs in = waterInputs(FiniteSystems);
        in.ta0 = in.tb0 = 300;
        Settings s;
        Run r = startOf(in);
        const Tick t = step(r, in, s);
        QVERIFY(t.ended);
        QCOMPARE(r.temp1, 300.0f);
        // A zero vertical scale gives no point rather than a wild one.
        QVERIFY(!t.temp[0].has_value());
    }

    // Every run ends by itself: the temperatures meet, leave the numbers, or stop
    // getting anywhere. The clock moves 1 ms a tick.
    void everyRunEnds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("mass");
        QTest::addColumn<float>("area");
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("end");
        const int bath = InfiniteBath, finite = FiniteSystems;
        QTest::newRow("form's values") << bath << 2.0f << 0.15f << 4.0f << "met";
        QTest::newRow("finite systems") << finite << 2.0f << 0.15f << 4.0f << "met";
        QTest::newRow("overshooting step") << bath << 2.0f << 100.0f << 4.0f << "met";
        QTest::newRow("zero area") << bath << 2.0f << 0.0f << 4.0f << "stalled";
        QTest::newRow("zero area, finite") << finite << 2.0f << 0.0f << 4.0f << "stalled";
        QTest::newRow("negative area") << bath << 2.0f << -1.0f << 4.0f << "stalled";
        QTest::newRow("negative resistance") << bath << 2.0f << 0.15f << -4.0f << "stalled";
        QTest::newRow("huge mass") << bath << 1e6f << 0.15f << 4.0f << "stalled";
        // A step factor of exactly 2 swaps the gap's sign for ever.
        QTest::newRow("oscillating step") << bath << 2.0f << 160.0f << 4.0f << "stalled";
        QTest::newRow("huge area") << bath << 2.0f << 1e30f << 4.0f << "not finite";
        QTest::newRow("zero mass") << bath << 0.0f << 0.15f << 4.0f << "not finite";
        QTest::newRow("zero masses, finite") << finite << 0.0f << 0.15f << 4.0f << "not finite";
        QTest::newRow("zero resistance") << bath << 2.0f << 0.15f << 0.0f << "not finite";
    }
    void everyRunEnds() {
        QFETCH(int, kind);
        QFETCH(float, mass);
        QFETCH(float, area);
        QFETCH(float, r);
        QFETCH(QString, end);
        Inputs in = waterInputs(kind);
        in.ca = {1, 1, 1};  // one capacity: the oscillating step is 2 exactly
        in.ma = mass;
        if (kind == FiniteSystems)
            in.mb = mass;
        in.ra = r;
        Settings s;
        s.areacontact = area;
        Run run = startOf(in);
        QString how = "running";
        for (qint64 ms = 0; ms < 200000 && how == "running"; ++ms) {
            const Tick t = step(run, in, s);
            if (!t.finite)
                how = "not finite";
            else if (t.ended)
                how = "met";
            else if (stalled(run, t, ms))
                how = "stalled";
        }
        QCOMPARE(how, end);
    }

    // A stall needs both its ticks and its time: ticks without progress end a run
    // only once they have lasted, and one tick of progress starts the count again.
    void stallNeedsTicksAndTime() {
        Inputs in = waterInputs(InfiniteBath);
        Settings s;
        s.areacontact = 0;
        Run run = startOf(in);
        Tick t = step(run, in, s);
        QVERIFY(!t.progressed && !t.ended);
        for (long i = 1; i < kIdleTicks * 5; ++i)
            QVERIFY(!stalled(run, t, 0));  // many ticks, no time
        QVERIFY(stalled(run, t, kIdleMs));

        Run fresh = startOf(in);
        for (long i = 1; i < kIdleTicks; ++i)
            QVERIFY(!stalled(fresh, t, i * kIdleMs));  // time, too few ticks
        s.areacontact = 0.15f;                         // the area typed anew: progress again
        const Tick moving = step(fresh, in, s);
        QVERIFY(moving.progressed);
        QVERIFY(!stalled(fresh, moving, kIdleMs * kIdleTicks));
        QVERIFY(!stalled(fresh, t, kIdleMs * kIdleTicks));
    }

    // Latent heat passing counts as progress while the temperatures stand still.
    void holdIsProgress() {
        Inputs in = waterInputs(InfiniteBath);
        in.ta0 = 273.5f;
        in.tb0 = 50;
        Settings s;
        Run r = startOf(in);
        const Tick t = step(r, in, s);
        QCOMPARE(r.temp1, 273.5f);
        QVERIFY(r.dq2 > 0);
        QVERIFY(t.progressed);
    }

    // The texts a column starts sized for are at least as wide as any a usual run
    // shows in it, in a font with tabular digits and in one without.
    void usualNumbersBoundUsualTexts_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<float>("value");
        QTest::newRow("time, repeating digits") << 0 << 0.8000001f;
        QTest::newRow("time, smallest step") << 0 << 0.02f;
        QTest::newRow("time, where 1 s steps stop") << 0 << 33554432.0f;
        QTest::newRow("time, a long run") << 0 << 1234567.8f;
        QTest::newRow("temperature") << 1 << 398.6796f;
        QTest::newRow("temperature, typed below zero") << 2 << -273.1499f;
        QTest::newRow("temperature, thousands") << 1 << 5778.123f;
        QTest::newRow("entropy") << 3 << -0.009855377f;
        QTest::newRow("seven digits after 0.000") << 4 << -0.0001987654f;
        QTest::newRow("entropy, exponent") << 3 << -1.234567e-05f;
        QTest::newRow("smallest exponent") << 4 << -std::numeric_limits<float>::denorm_min();
        QTest::newRow("small exponent") << 4 << -9.876543e-38f;
    }

    void usualNumbersBoundUsualTexts() {
        QFETCH(int, column);
        QFETCH(float, value);
        const QString text = kit::strSingle(value);
        QFont proportional(QStringLiteral("Sans Serif"), 11);
        proportional.setStyleHint(QFont::SansSerif);
        QFont mono(QStringLiteral("Monospace"), 11);
        mono.setStyleHint(QFont::TypeWriter);
        for (const QFont& font : {proportional, mono}) {
            const QFontMetricsF fm(font);
            qreal widest = 0;
            for (const QString& t : Table::usualNumbers(column))
                widest = std::max(widest, fm.horizontalAdvance(t));
            QVERIFY2(fm.horizontalAdvance(text) <= widest, qPrintable(text));
        }
    }

    // The table keeps the latest rows: a long run stays within the cap and its
    // last row is the last tick's.
    void tableKeepsTheLatestRows() {
        Table table;
        const int added = Table::kMaxRows * 2 + 500;
        for (int i = 0; i < added; ++i) {
            table.addRow({float(i), 0, 0, 0, 0});
            QVERIFY(table.rowCount() <= Table::kMaxRows);
        }
        const int rows = table.rowCount();
        QVERIFY(rows > Table::kMaxRows - Table::kDropRows);
        QCOMPARE(table.cell(rows - 1, 0), QString::number(added - 1));
        QCOMPARE(table.cell(0, 0), QString::number(added - rows));
        table.deleteAllRows();
        QCOMPARE(table.rowCount(), 0);
    }

    void debyeOfZeroTemperatureHoldsTheBody() {
        Inputs in = waterInputs(InfiniteBath);
        in.variableA = true;
        Settings s;  // debye1 0
        Run r = startOf(in);
        step(r, in, s);
        QCOMPARE(r.temp1, 400.0f);
        QCOMPARE(debye(380, 380),
                 static_cast<float>(2.4 * std::pow(static_cast<double>(3.1415927f), 4)));
    }

    void scaleLabels_data() {
        QTest::addColumn<float>("ta");
        QTest::addColumn<float>("tb");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("400 over 50")
            << 400.0f << 50.0f
            << QStringList{"376.7", "353.3", "330.",  "306.7", "283.3", "260.", "236.7",
                           "213.3", "190.",  "166.7", "143.3", "120.",  "96.7"};
        QTest::newRow("250 under 400")
            << 250.0f << 400.0f
            << QStringList{"390.", "380.", "370.", "360.", "350.", "340.", "330.",
                           "320.", "310.", "300.", "290.", "280.", "270."};
        QStringList same;
        for (int i = 0; i < 13; ++i)
            same << "300.";
        QTest::newRow("equal") << 300.0f << 300.0f << same;
    }
    void scaleLabels() {
        QFETCH(float, ta);
        QFETCH(float, tb);
        QFETCH(QStringList, labels);
        QCOMPARE(thermo::scaleLabels(ta, tb), labels);
    }

    void prepcaseBath() {
        Inputs in = waterInputs(InfiniteBath);
        in.ca = {1, 1, 1};
        const Estimate e = prepcase(in, 0.1f, 0, 0, 0, 0);
        QCOMPARE(e.closedForm, 50.0f);
        QVERIFY(e.converged);
        QCOMPARE(e.steps, 832L);  // "about 830"
        QVERIFY(e.stepped > 50 && e.stepped - 50 <= 0.01f);
        // Colder than the bath: it ends just below.
        in.ta0 = 20;
        const Estimate up = prepcase(in, 0.1f, 0, 0, 0, 0);
        QVERIFY(up.stepped < 50 && 50 - up.stepped <= 0.01f);
    }

    void prepcaseFinite() {
        Inputs in = waterInputs(FiniteSystems);
        in.ca = in.cb = {1, 1, 1};
        const Estimate e = prepcase(in, 0.1f, 0, 0, 0, 0);
        QCOMPARE(e.closedForm, static_cast<float>(1300.0 / 12));
        QVERIFY(e.converged);
        QCOMPARE(e.steps, 694L);  // "about 700"
        QVERIFY(std::abs(e.stepped - 107.73f) < 0.01f);
    }

    void prepcaseRefusesUnusableTimeConstants_data() {
        QTest::addColumn<float>("mass");
        QTest::addColumn<float>("timeinc");
        QTest::addColumn<bool>("debye");
        QTest::newRow("zero mass") << 0.0f << 0.1f << false;
        QTest::newRow("negative mass") << -2.0f << 0.1f << false;
        QTest::newRow("zero step") << 2.0f << 0.0f << false;
        QTest::newRow("debye of 0") << 2.0f << 0.1f << true;
    }
    void prepcaseRefusesUnusableTimeConstants() {
        QFETCH(float, mass);
        QFETCH(float, timeinc);
        QFETCH(bool, debye);
        Inputs in = waterInputs(InfiniteBath);
        in.ma = mass;
        in.variableA = debye;
        const Estimate e = prepcase(in, timeinc, 400, 50, 0, 0);
        QCOMPARE(e.steps, 0L);
        QCOMPARE(e.stepped, 400.0f);
        QVERIFY(!e.converged);
    }

    // A step that overshoots (dt / tau of 3) never meets: the passes are bounded.
    void prepcaseIsBounded() {
        Inputs in = waterInputs(InfiniteBath);
        in.ca = {1, 1, 1};
        in.ma = 0.0125f;  // tau 0.05 s: dt / tau = 2, an oscillation for ever
        in.ta0 = 400;
        const Estimate e = prepcase(in, 0.1f, 0, 0, 0, 0);
        QVERIFY(!e.converged);
        QVERIFY(e.steps <= kMaxPasses);
    }

    void presetsAreExact() {
        const Preset& al = presets()[1];
        QCOMPARE(QString(al.name), QString("Aluminum"));
        QCOMPARE(
            QStringList(
                {al.cSolid, al.cMelt, al.cLiquid, al.cVapour, al.cGas, al.melt, al.vapor, al.r}),
            QStringList({"0.242", "92.79", "0.242", "2582", "0.242", "933.47", "2792", "220"}));
        QCOMPARE(al.debye, 380.0f);
        QCOMPARE(QString(presets()[0].cSolid), QString("1.0"));
        QCOMPARE(QString(presets()[0].cLiquid), QString("0.505"));
        QCOMPARE(mediumRows().last(), QString("Custom"));
    }

    void phaseRunStages() {
        Phase p;
        p.temperature = 255;
        PhaseInputs in;
        in.q = 3000;
        int melting = 0, boiling = 0, guard = 0;
        float lastTemp = p.temperature;
        while (p.heattovapor < 540.0f * 5000 && guard++ < 5000) {
            const float meltBefore = p.heattomelt;
            const float vaporBefore = p.heattovapor;
            const auto points = phaseStep(p, in);
            QVERIFY(!points.empty());
            if (p.heattomelt != meltBefore) {
                ++melting;
                if (!(p.heattomelt < 400000.0f))
                    QCOMPARE(points.size(), size_t(2));  // the first water step too
            }
            if (p.heattovapor != vaporBefore)
                ++boiling;
            lastTemp = p.temperature;
        }
        QCOMPARE(melting, 134);
        QCOMPARE(boiling, 900);
        QVERIFY(lastTemp > 373);
        QCOMPARE(p.heat, static_cast<float>(3000.0 * guard));
        // The vapour warms by 1.25 K a tick.
        const float before = p.temperature;
        phaseStep(p, in);
        QCOMPARE(p.temperature - before, 1.25f);
    }

    void phaseRadiation() {
        QVERIFY(std::abs(radiated(255, 1, 10) - 573.0f) < 0.5f);
        Phase p;
        p.temperature = 255;
        PhaseInputs in{3000, 10, 1, true};
        const auto points = phaseStep(p, in);
        QVERIFY(std::abs(p.heat - 2427.0f) < 0.5f);
        QCOMPARE(p.temperature, 256.2f);
        QCOMPARE(points.size(), size_t(1));
        QCOMPARE(points[0].x, 0);
        QCOMPARE(points[0].y, 243);
    }
};

KELVARA_TEST_MAIN(TestThermoModel)
#include "tst_thermomodel.moc"
