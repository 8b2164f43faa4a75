// The "Orbital Simulator" window by name: its opening state, Launch and its
// refusal, the angle field, the time-step slider, ticks of its timer, the phase
// markers, Reset, Close Window and the page buttons.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/timer.h"
#include "kit/window.h"
#include "support/recorder.h"
#include "support/testmain.h"
#include "tools/rockets/rocketswindow.h"

using namespace kelvaratest;
using tools::RocketsWindow;

namespace {

// Looks the window up under the key "rockets" and returns it with its own type, so that a test can
// read state(). After a close the same call gives a window with default values, which
// closeWindowDestroys relies on.
RocketsWindow* rockets() {
    return kit::window<RocketsWindow>(QStringLiteral("rockets"));
}

// Searches the children of the window passed in, on each call, so after Reset the old and the new
// window each give their own timer.
kit::Timer* timer(QObject* w) {
    return w->findChild<kit::Timer*>(QStringLiteral("Timer1"));
}

// Sends key events, so the field reacts as it does to a user. Selecting everything first makes the
// first key replace the old text; an empty text sends no keys at all, so Backspace is needed to
// delete the selection.
void type(QWidget* w, const char* field, const QString& text) {
    auto* f = kit::find<QLineEdit>(w, QString::fromLatin1(field));
    f->selectAll();
    QTest::keyClicks(f, text);
    if (text.isEmpty())
        QTest::keyClick(f, Qt::Key_Backspace);
}

// Calls the timer's handler directly, so no real time has to pass. Mode 2 is a running timer and 0
// a stopped one; the check before each tick ends the loop early once a tick has stopped the timer,
// and fires nothing before Launch.
void fire(QWidget* w, int ticks) {
    for (int i = 0; i < ticks && timer(w)->mode() == 2; ++i)
        timer(w)->fire();
}

// The window marks the current flight phase by a bold label, so the font is what a phase test has
// to read.
bool bold(QWidget* w, const char* name) {
    return kit::find<QLabel>(w, QString::fromLatin1(name))->font().bold();
}

}  // namespace

class TestRockets : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and each data row. Clearing the recorded
    // messages lets a test compare messages() with a complete list.
    void init() {
        kit::closeAllWindows();
        clearRecorded();
    }
    void cleanup() { kit::closeAllWindows(); }

    void opensWithTheForm() {
        RocketsWindow* w = rockets();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Orbital Simulator"));
        QCOMPARE(kit::text(w, "stages"), QStringLiteral("3"));
        QCOMPARE(kit::text(w, "planet"), QStringLiteral("Earth"));
        // bodyList picks the Moon by this index, so the two must change together.
        QCOMPARE(kit::find<QComboBox>(w, "planet")->itemText(10), QStringLiteral("Moon"));
        QCOMPARE(kit::find<QTabWidget>(w, "massstage2")->currentIndex(), 0);
        QVERIFY(kit::find<QCheckBox>(w, "airdragvalue")->isChecked());
        QCOMPARE(w->state().planetmass, 5.9742e24f);
        QCOMPARE(w->state().planetradius, 6378100.0f);
        // The opening angle is the literal 0.2967, not the 0.29670596 that typing 17 gives. They
        // differ by about 2 parts in 100000, while QCOMPARE accepts 1 in 100000 for floats, so the
        // two are told apart.
        QCOMPARE(w->state().stage[0].angle, 0.2967f);
        QCOMPARE(w->state().timeinc, 0.1f);
        QCOMPARE(w->state().scalefactor, 2e7f);
        QCOMPARE(timer(w)->mode(), 0);
        QCOMPARE(timer(w)->period(), 1);
        QCOMPARE(kit::find<QSlider>(w, "Slider2")->value(), 1);
        QCOMPARE(kit::text(w, "StaticText73"), QStringLiteral("0.1 s"));
        QCOMPARE(kit::text(w, "timedisplay"), QStringLiteral("T: "));
        QCOMPARE(kit::text(w, "angledisplay2"), QString::fromUtf8("θ2: "));
        QCOMPARE(kit::text(w, "masstage1"), QStringLiteral("2.282e6"));
        QCOMPARE(kit::text(w, "burnrate3"), QStringLiteral("3000"));
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(),
                 QStringLiteral("earthbackdrop"));
        QVERIFY(!kit::find<kit::Canvas>(w, "Canvas1")->backdrop().isNull());
        QCOMPARE(kit::find<kit::ListBox>(w, "ListBox1")->columnCount(), 5);
        QVERIFY(kit::exists(w, "Canvas8"));
    }

    void bodyList() {
        RocketsWindow* w = rockets();
        kit::find<QComboBox>(w, "planet")->setCurrentIndex(10);
        QCOMPARE(w->state().planetmass, 7.35e22f);
        QCOMPARE(w->state().planetradius, 1737100.0f);
        type(w, "initialvo", "3000");
        kit::press(w, "PushButton1");
        // Launch starts 10000 m above the surface of the chosen body: 1737100 + 10000 = 1747100.
        QCOMPARE(w->state().stage[0].y, 1747100.0f);
        kit::find<QComboBox>(w, "planet")->setCurrentIndex(7);
        QCOMPARE(w->state().planetradius, 24764000.0f);
    }

    // One speed just under the limit and two texts that hold no number; 3000 itself is accepted,
    // as launchStartsTheFlight shows.
    void launchIsRefusedBelow3000_data() {
        QTest::addColumn<QString>("speed");
        QTest::newRow("2999.9") << "2999.9";
        QTest::newRow("empty") << "";
        QTest::newRow("text") << "fast";
    }
    void launchIsRefusedBelow3000() {
        QFETCH(QString, speed);
        RocketsWindow* w = rockets();
        // A flight under way.
        kit::press(w, "PushButton1");
        fire(w, 5);
        // After five ticks the clock is no longer zero, so a Launch that restarted the flight
        // would change it.
        const float clock = w->state().stage[0].time;
        auto* list = kit::find<kit::ListBox>(w, "ListBox1");
        // An accepted Launch empties the list, so this row tells whether the refused one touched
        // it.
        list->addRow(QStringLiteral("kept"));
        type(w, "initialvo", speed);
        kit::press(w, "PushButton1");
        QCOMPARE(messages(),
                 QStringList{"Choose a velocity greater than 3000 m/s to launch the rocket"});
        QCOMPARE(w->state().stage[0].time, clock);
        QCOMPARE(timer(w)->mode(), 2);
        QCOMPARE(list->rowCount(), 1);
    }

    void launchStartsTheFlight() {
        RocketsWindow* w = rockets();
        kit::find<kit::ListBox>(w, "ListBox1")->addRow(QStringLiteral("old"));
        type(w, "initialvo", "3000");
        kit::press(w, "PushButton1");
        QVERIFY(messages().isEmpty());
        QCOMPARE(timer(w)->mode(), 2);
        QCOMPARE(kit::find<kit::ListBox>(w, "ListBox1")->rowCount(), 0);
        QCOMPARE(w->state().stage[0].y, 6388100.0f);
        QCOMPARE(w->state().initialangle, 0.2967f);
        fire(w, 1);
        QCOMPARE(kit::text(w, "timedisplay"), QStringLiteral("T: 0.1 s"));
        QCOMPARE(kit::text(w, "angledisplay1"), QString::fromUtf8("θ1: 16.98º"));
        QCOMPARE(kit::text(w, "numberofstages"), QStringLiteral("Number of Stages: 3"));
        QVERIFY(kit::text(w, "thrust1").startsWith(QStringLiteral("Thrust: ")));
        // The frame shows the body and the burning rocket in red.
        QVERIFY(w->hasFrame());
        QCOMPARE(w->frame().pixelColor(5, 5), QColor(50, 50, 50));
        QCOMPARE(w->frame().pixelColor(200, 200), QColor(64, 152, 105));
        // A second Launch starts again from the launch point.
        fire(w, 10);
        kit::press(w, "PushButton1");
        // Eleven ticks of 0.1 s have passed before the second Launch, so a zero clock shows that
        // it restarted the flight.
        QCOMPARE(w->state().stage[0].time, 0.0f);
        QCOMPARE(w->state().stage[0].y, 6388100.0f);
    }

    // Degrees become radians: 17 * pi / 180 = 0.29670596. An empty field must store 0 rather than
    // keep the opening angle.
    void angleField_data() {
        QTest::addColumn<QString>("degrees");
        QTest::addColumn<float>("angle");
        QTest::newRow("17") << "17" << 0.29670596f;
        QTest::newRow("90") << "90" << 1.5707964f;
        QTest::newRow("empty") << "" << 0.0f;
    }
    void angleField() {
        QFETCH(QString, degrees);
        QFETCH(float, angle);
        RocketsWindow* w = rockets();
        type(w, "angleoflaunch", degrees);
        QCOMPARE(w->state().stage[0].angle, angle);
    }

    // A position counts tenths of a second, so 25 gives 2.5 s. Whole seconds are shown without a
    // decimal part.
    void slider_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("step");
        QTest::newRow("100") << 100 << "10 s" << 10.0f;
        QTest::newRow("25") << 25 << "2.5 s" << 2.5f;
        QTest::newRow("3") << 3 << "0.3 s" << 0.3f;
        QTest::newRow("1") << 1 << "0.1 s" << 0.1f;
    }
    void slider() {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(float, step);
        RocketsWindow* w = rockets();
        // QSlider emits valueChanged just when the value changes. The slider opens at 1, so
        // without this detour the row for position 1 would see nothing but the opening state.
        kit::find<QSlider>(w, "Slider2")->setValue(50);
        kit::find<QSlider>(w, "Slider2")->setValue(position);
        QCOMPARE(kit::text(w, "StaticText73"), text);
        QCOMPARE(w->state().timeinc, step);
        // The next tick steps by it.
        kit::press(w, "PushButton1");
        fire(w, 1);
        // Launch has set the clock to zero, so after one tick it equals the step.
        QCOMPARE(w->state().stage[0].time, step);
    }

    void phaseMarkers() {
        RocketsWindow* w = rockets();
        kit::find<QSlider>(w, "Slider2")->setValue(10);  // 1 s a tick
        kit::press(w, "PushButton1");
        // At 1 s a tick, stage one must still burn after 60 s and be finished by 70 s.
        fire(w, 60);
        QVERIFY(!bold(w, "three") && !bold(w, "four"));
        // "G:" without a space is the label's untouched text. A written read-out begins with "G:
        // ", so the space tells the two apart.
        QCOMPARE(kit::text(w, "gravitydisplay2"), QStringLiteral("G:"));
        fire(w, 10);  // stage one has burnt out: stage two burns
        QVERIFY(bold(w, "three"));
        QVERIFY(!bold(w, "one") && !bold(w, "two") && !bold(w, "four"));
        QVERIFY(kit::text(w, "gravitydisplay2").startsWith(QStringLiteral("G: ")));
        fire(w, 160);  // stage three burns, then coasts
        fire(w, 20);
        QVERIFY(bold(w, "four"));
        QVERIFY(!bold(w, "three"));
        QVERIFY(kit::text(w, "heightdisplay3").startsWith(QStringLiteral("Hr: ")));
        QVERIFY(!kit::text(w, "timedisplay").startsWith(QStringLiteral("T:")));
    }

    // Launching from -10000 m puts the rocket at 6368100 m, below the radius of 6378100 m, so the
    // first tick already finds a crash.
    void burnCrashStopsTheTimer() {
        RocketsWindow* w = rockets();
        type(w, "heightoflaunch", "-10000");
        kit::press(w, "PushButton1");
        // The timer is off by the time the message shows.
        QList<int> modes;
        QStringList texts;
        // The handler runs while the message is up, the moment at which the timer mode has to be
        // read. It refers to locals, so no check that could return early stands between here and
        // installRecorder().
        kit::setDialogHandler([&](const kit::DialogRequest& r) {
            modes << timer(w)->mode();
            texts << r.text;
            return kit::DialogAnswer{};
        });
        fire(w, 1);
        installRecorder();
        // The single entry also proves that the message came just once.
        QCOMPARE(modes, QList<int>{0});
        QCOMPARE(texts, QStringList{"The rocket has crashed during the burn phase.  Please "
                                    "reset the simulation."});
        // The tick went on to its read-outs.
        QVERIFY(kit::text(w, "heightdisplay1").startsWith(QStringLiteral("Hr: -")));
    }

    void badInputsNeverCrash_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("burn rate empty") << "burnrate1"
                                         << "";
        QTest::newRow("mass 1e400") << "masstage1"
                                    << "1e400";
        QTest::newRow("negative fuel") << "fuelmass2"
                                       << "-5";
        QTest::newRow("zero dry mass") << "masstage1"
                                       << "1.477e6";
        QTest::newRow("drag area text") << "dragarea1"
                                        << "big";
        QTest::newRow("velocity 1e400") << "initialvo"
                                        << "1e400";
    }
    void badInputsNeverCrash() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        RocketsWindow* w = rockets();
        // At 10 s a tick, 400 ticks cover up to 4000 s of flight.
        kit::find<QSlider>(w, "Slider2")->setValue(100);
        type(w, qPrintable(field), text);
        kit::press(w, "PushButton1");
        fire(w, 400);
        // No flight value is compared; the test is that the ticks run through and leave a
        // read-out.
        QVERIFY(!kit::text(w, "timedisplay").isEmpty());
    }

    void resetGivesAFreshWindow() {
        // QPointer turns null when the window is deleted, so the test can still ask about the old
        // window after Reset.
        QPointer<RocketsWindow> w = rockets();
        type(w, "masstage2", "1");
        kit::find<QComboBox>(w, "stages")->setCurrentIndex(0);
        kit::press(w, "PushButton1");
        QCOMPARE(timer(w)->mode(), 2);
        kit::press(w, "PushButton2");
        RocketsWindow* fresh = kit::existing<RocketsWindow>(QStringLiteral("rockets"));
        QVERIFY(fresh);
        QVERIFY(fresh != w.data());
        // The old window may be deleted at once or later; in the second case its timer must
        // already be off.
        QVERIFY(!w || timer(w)->mode() == 0);
        QCOMPARE(kit::text(fresh, "masstage2"), QStringLiteral("200000"));
        QCOMPARE(kit::text(fresh, "stages"), QStringLiteral("3"));
        QCOMPARE(timer(fresh)->mode(), 0);
        QVERIFY(fresh->isVisible());
    }

    void closeWindowDestroys() {
        QPointer<RocketsWindow> w = rockets();
        // A step of 3 s, unlike the default 0.1 s, would show up below if it survived the close.
        kit::find<QSlider>(w, "Slider2")->setValue(30);
        kit::press(w, "PushButton1");
        QVERIFY(w->hasMenuHandler(QStringLiteral("FileCloseWindow")));
        QCOMPARE(w->runMenuHandler(QStringLiteral("FileCloseWindow")), false);
        QVERIFY(!kit::existing(QStringLiteral("rockets")));
        QVERIFY(!w || timer(w)->mode() == 0);
        RocketsWindow* again = rockets();
        QCOMPARE(again->state().timeinc, 0.1f);
        QCOMPARE(kit::text(again, "StaticText73"), QStringLiteral("0.1 s"));
    }

    void goBack_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::newRow("page 1") << 1 << "PushButton6";
        QTest::newRow("page 2") << 2 << "PushButton7";
    }
    void goBack() {
        QFETCH(int, page);
        QFETCH(QString, button);
        RocketsWindow* w = rockets();
        auto* panel = kit::find<QStackedWidget>(w, "PagePanel1");
        // The page is set directly, so the test does not depend on the controls that open it.
        panel->setCurrentIndex(page);
        kit::press(w, button);
        QCOMPARE(panel->currentIndex(), 0);
    }

    void burnTableFillsTheList() {
        RocketsWindow* w = rockets();
        kit::find<QComboBox>(w, "stages")->setCurrentIndex(0);
        type(w, "fuelmass1", "23000");  // one second of burn
        w->maincalc();
        auto* list = kit::find<kit::ListBox>(w, "ListBox1");
        QCOMPARE(list->heading(4), QStringLiteral("Drag Velocity"));
        QCOMPARE(list->cell(0, 0), QStringLiteral("in seconds"));
        QCOMPARE(list->cell(1, 0), QStringLiteral("0.001"));
        // Row 0 holds the units and the last row is blank, with one row per step between them,
        // hence the 2.
        QCOMPARE(list->rowCount(), w->state().listboxincrement + 2);
        QVERIFY(list->cell(list->rowCount() - 1, 0).isEmpty());
        QCOMPARE(kit::text(w, "ffinaltime1"), QStringLiteral("Final Time: 1. s"));
        QCOMPARE(kit::text(w, "thrust3"), QStringLiteral("Thrust: "));
        w->velocitygraph();
        QCOMPARE(w->state().graphfinaltime, 1.0f);
        QVERIFY(w->IsNan(std::nan("")));
        w->clearall();
        // clearall() puts the rocket on the surface itself, without the 10000 m of launch height.
        QCOMPARE(w->state().stage[0].y, 6378100.0f);
    }

    void burnTableRefusesReentry() {
        RocketsWindow* w = rockets();
        kit::find<QComboBox>(w, "stages")->setCurrentIndex(0);
        type(w, "fuelmass1", "23000");
        // A second table asked for while the first yields adds nothing.
        QMetaObject::invokeMethod(
            w, [w] { w->maincalc(); }, Qt::QueuedConnection);
        // The call queued above is delivered when this one processes events part-way, so it
        // arrives while the first table is being filled.
        w->maincalc();
        // Delivers whatever is still queued, so that a late call would be counted as well.
        QCoreApplication::processEvents();
        const int steps = w->state().listboxincrement;
        // One second in steps of 0.001 s makes 1000 rows; a sum of floats may fall just short of
        // the end and need one more.
        QVERIFY(steps >= 1000 && steps <= 1001);
        QCOMPARE(kit::find<kit::ListBox>(w, "ListBox1")->rowCount(), steps + 2);
    }
};

// The Q_OBJECT class stands in a .cpp, so the moc output has to be included after it.
KELVARA_TEST_MAIN(TestRockets)
#include "tst_rockets.moc"
