// Timer modes and the dialog seam.

#include <QSignalSpy>

#include "kit/dialogs.h"
#include "kit/timer.h"
#include "support/testmain.h"

class TestTimers : public QObject {
    Q_OBJECT
  private slots:
    void oneShotTurnsItselfOff() {
        QObject owner;
        int fired = 0;
        kit::Timer t(&owner, "Timer1", 0, 10, [&] { ++fired; });
        QVERIFY(!t.isActive());
        t.setMode(1);
        QTRY_COMPARE(fired, 1);
        QCOMPARE(t.mode(), 0);
        QVERIFY(!t.isActive());
    }

    void repeatingUntilStopped() {
        QObject owner;
        int fired = 0;
        kit::Timer t(&owner, "Timer2", 2, 5, [&] { ++fired; });
        QTRY_VERIFY(fired >= 3);
        t.setMode(0);
        QVERIFY(!t.isActive());
        const int at = fired;
        QTest::qWait(30);
        QCOMPARE(fired, at);
    }

    void stopsWithItsOwner() {
        int fired = 0;
        auto* owner = new QObject;
        new kit::Timer(owner, "Timer3", 2, 5, [&] { ++fired; });
        delete owner;
        QTest::qWait(30);
        QCOMPARE(fired, 0);
    }

    // A held clock: nothing fires by the wall clock, each advance fires what comes
    // due in time order, a one-shot turns off, and a timer deleted by another's
    // action is not fired.
    void heldClockFiresInTimeOrder() {
        kit::holdTimerClock(true);
        struct Release {
            ~Release() { kit::holdTimerClock(false); }
        } release;
        QObject owner;
        QStringList log;
        // An action reads the held clock at its due time.
        const qint64 start = kit::timerClockMs();
        kit::Timer every(&owner, "every", 2, 10, [&] {
            log << QStringLiteral("every@%1").arg(kit::timerClockMs() - start);
        });
        kit::Timer once(&owner, "once", 1, 15, [&] { log << "once"; });
        auto* victim = new kit::Timer(&owner, "victim", 2, 25, [&] { log << "victim"; });
        kit::Timer killer(&owner, "killer", 1, 25, [&] {
            log << "killer";
            delete victim;
        });
        kit::Timer zero(&owner, "zero", 2, 0, [&] { log << "zero"; });
        zero.setMode(0);
        QTest::qWait(40);
        QVERIFY(log.isEmpty());
        QVERIFY(every.isActive() && once.isActive());

        kit::advanceHeldClock(9);
        QVERIFY(log.isEmpty());
        kit::advanceHeldClock(21);  // to 30: every at 10, 20, 30; once at 15; the two at 25
        QCOMPARE(log,
                 QStringList({"every@10", "once", "every@20", "victim", "killer", "every@30"}));
        QCOMPARE(kit::timerClockMs() - start, 30);
        QCOMPARE(once.mode(), 0);
        QVERIFY(!once.isActive());
        QVERIFY(!killer.isActive());

        // A period of 0 counts as 1 ms, so time still moves.
        log.clear();
        every.setMode(0);
        zero.setMode(2);
        kit::advanceHeldClock(3);
        QCOMPARE(log, QStringList({"zero", "zero", "zero", "zero"}));

        // Released, a running timer goes back to the wall clock.
        log.clear();
        zero.setMode(0);
        every.setMode(2);
        kit::holdTimerClock(false);
        QVERIFY(every.isActive());
        QTRY_VERIFY(!log.isEmpty());
    }

    void seamRecordsMessages() {
        kelvaratest::clearRecorded();
        kit::message("You must select an option");
        QCOMPARE(kelvaratest::messages(), QStringList{"You must select an option"});
        kelvaratest::queueAnswer({1, {}, true});
        QCOMPARE(kit::ask("Save?", {"Yes", "No"}), 1);
        kelvaratest::queueAnswer({0, "/tmp/x.txt", true});
        QCOMPARE(kit::saveFile("Save"), QString("/tmp/x.txt"));
        QVERIFY(kit::openFile("Open").isEmpty());
    }
};

KELVARA_TEST_MAIN(TestTimers)
#include "tst_timers.moc"
