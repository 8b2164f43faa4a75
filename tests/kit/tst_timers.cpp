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
