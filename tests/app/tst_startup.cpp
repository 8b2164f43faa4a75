// Start-up as the program runs it: the preferences file read into the options
// (missing, empty, full, short, long, damaged), the main windows made, the start
// window faded out and hidden by its timer, which then stops; under a file-size limit
// the program's writes fail and it lives.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <signal.h>
#include <sys/resource.h>

#include <cstring>

#include "app/commands.h"
#include "app/menubar.h"
#include "app/preferences.h"
#include "app/startwindow.h"
#include "kit/menus.h"
#include "kit/settings.h"
#include "kit/timer.h"
#include "standins.h"
#include "support/appfixture.h"
#include "support/notafile.h"
#include "support/testmain.h"

using namespace kelvaratest;

namespace {

const char* const kOptions[] = {"checknone", "checkten",  "checkhundreds", "checkthousands",
                                "CheckBox2", "CheckBox1", "allowsounds"};

// The seven options as "0"/"1" characters in file order, read from the controls
// as every part reads them (the first reference makes the window).
QString optionsShown() {
    kit::Window* prefs = kit::window("preferences");
    if (!prefs)
        return QStringLiteral("no preferences window");
    QString out;
    for (const char* name : kOptions)
        out += kit::find<QAbstractButton>(prefs, name)->isChecked() ? '1' : '0';
    return out;
}

// Kelvara.conf in the test config folder (the fixture's own home folder).
QString confFile() {
    preferencesFile();  // puts the home folder in place first
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("Kelvara.conf"));
}

// What stderr says of preferences not written.
QRegularExpression notWrittenWarning(const QString& path, const QString& kind) {
    return QRegularExpression(
        "^app: " +
        QRegularExpression::escape(
            QStringLiteral("the preferences are not written to \"%1\": %2")
                .arg(QDir::toNativeSeparators(path), notAFileReason(path, kind))) +
        "$");
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // A real Set One may check for a new version; keep it on a closed local port.
        kit::overrideSetting("address/versionserver", "http://127.0.0.1:9");
        apptest::registerMainStandIns();
    }
    void cleanup() {
        apptest::onOpen() = nullptr;
        stopApp();
    }

    // Every window carries the program's icon.
    void windowsShowTheProgramsIcon() {
        startApp();
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(!QApplication::windowIcon().pixmap(32, 32).isNull());
        QVERIFY(!kit::window("preferences")->windowIcon().isNull());
    }

    void firstStartCreatesAnEmptyFile() {
        removePreferencesFile();
        startApp();
        QVERIFY(QFileInfo(preferencesFile()).isFile());
        QCOMPARE(readPreferencesFile(), QByteArray());
        // The form's defaults: thousandths, version checking on, the rest off.
        QCOMPARE(optionsShown(), QString("0001010"));
    }

    void fileIsReadIntoTheOptions_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("options");
        QTest::newRow("empty") << QByteArray() << "0001000";
        QTest::newRow("hundredths, checking and sounds")
            << QByteArray("\0\0\1\0\0\1\1", 7) << "0010011";
        QTest::newRow("no rounding, the rest on") << QByteArray("\0\0\0\0\1\1\1", 7) << "0001111";
        QTest::newRow("none selected") << QByteArray("\1\0\0\0\0\0\0", 7) << "1000000";
        QTest::newRow("short, two values") << QByteArray("\0\1", 2) << "0100000";
        QTest::newRow("short, five values") << QByteArray("\0\0\0\0\1", 5) << "0001100";
        QTest::newRow("longer than seven") << QByteArray("\0\0\0\1\0\0\0\1\1\1", 10) << "0001000";
        QTest::newRow("two rounding values: the last wins")
            << QByteArray("\1\0\1\0\0\1\0", 7) << "0010010";
        QTest::newRow("damaged bytes") << QByteArray("7\xff\0\0\x80\0\2", 7) << "0100101";
    }
    void fileIsReadIntoTheOptions() {
        QFETCH(QByteArray, file);
        QFETCH(QString, options);
        writePreferencesFile(file);
        startApp();
        QCOMPARE(optionsShown(), options);
        // Nothing is written at start-up (nor at quit).
        QCOMPARE(readPreferencesFile(), file);
    }

    // A settings file that is not a regular file counts as missing: a FIFO would
    // block start-up in its open for ever, a link to a device would never end, and a
    // link to nothing is no first start (making the file would make whatever it
    // points to). Start-up completes with the defaults, stderr says why, the thing is
    // left as it was, and the preferences are not saved through it later either.
    void settingsFilesThatAreNotFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("prefs");
        QTest::addColumn<bool>("conf");
        for (const QString& kind : notAFileKinds()) {
            QTest::addRow("KelvaraPrefs, %s", qPrintable(kind)) << kind << true << false;
            QTest::addRow("Kelvara.conf, %s", qPrintable(kind)) << kind << false << true;
        }
        QTest::addRow("both FIFOs") << QStringLiteral("FIFO") << true << true;
    }
    void settingsFilesThatAreNotFiles() {
        QFETCH(QString, kind);
        QFETCH(bool, prefs);
        QFETCH(bool, conf);
        removePreferencesFile();
        removeAnything(confFile());
        QStringList places;
        if (prefs)
            places << preferencesFile();
        if (conf)
            places << confFile();
        QStringList fifos;
        QStringList before;
        for (const QString& place : places) {
            QVERIFY(placeNotAFile(place, kind));
            before << describe(place);
            // Named once at a start-up, however many settings it looks up.
            QTest::ignoreMessage(QtWarningMsg, notReadWarning(place, kind));
            QTest::failOnWarning(notReadWarning(place, kind));
            for (const QString& f : {place, place + ".target"})
                if (leadsToAFifo(f))
                    fifos << f;
        }
        // A new run: Kelvara.conf is read at its first lookup.
        kit::rereadSettingsFile();
        {
            FifoWatchdog watchdog(fifos);
            startApp();
            QVERIFY2(!watchdog.fired(), "start-up blocked on a FIFO");
        }
        QVERIFY(kit::existing("mainwindow1") && kit::existing("mainwindow1")->isVisible());
        QCOMPARE(optionsShown(), QString("0001010"));  // the form's defaults
        // The Internet menu shows the built-in addresses.
        QCOMPARE(kit::MenuBar::instance()->item("InternetVisittheWebsite")->text(),
                 QString("Go to www.kelvara.example"));
        for (qsizetype i = 0; i < places.size(); ++i)
            QCOMPARE(describe(places[i]), before[i]);
        if (prefs) {
            const QString path = preferencesFile();
            QTest::ignoreMessage(QtWarningMsg, notWrittenWarning(path, kind));
            clearRecorded();
            {
                FifoWatchdog watchdog(fifos);
                QVERIFY(!app::savePreferences());
            }
            QCOMPARE(messages().size(), 1);
            QVERIFY(messages().first().contains(
                QStringLiteral("could not save the preferences to \"%1\" (%2)")
                    .arg(QDir::toNativeSeparators(path), notAFileReason(path, kind))));
            QCOMPARE(describe(path), before.first());
        }
        removePreferencesFile();
        removeAnything(preferencesFile());
        removeAnything(confFile());
    }

    void optionsAreInPlaceBeforeSetOneOpens() {
        if (!apptest::registerMainStandIns())
            QSKIP("the real Set One window reads the options itself");
        writePreferencesFile(QByteArray("\0\1\0\0\0\0\1", 7));
        QString seen;
        apptest::onOpen() = [&seen](kit::Window* w) {
            if (w->objectName() == "mainwindow1")
                seen = optionsShown();
        };
        startApp();
        QCOMPARE(seen, QString("0100001"));
    }

    void mainWindowsAfterStartUp() {
        apptest::opens().clear();
        writePreferencesFile(QByteArray());
        startApp();
        kit::Window* one = kit::existing("mainwindow1");
        kit::Window* two = kit::existing("mainwindow2");
        kit::Window* three = kit::existing("mainwindow3");
        QVERIFY(one && two && three);
        QVERIFY(one->isVisible());
        QVERIFY(!two->isVisible());
        QVERIFY(!three->isVisible());
        QVERIFY(kit::existing("preferences"));
        QVERIFY(!kit::existing("preferences")->isVisible());
        if (apptest::registerMainStandIns()) {
            QCOMPARE(apptest::opens().value("mainwindow1"), 1);
            QCOMPARE(apptest::opens().value("mainwindow2"), 1);
            QCOMPARE(apptest::opens().value("mainwindow3"), 1);
        }
        // Showing Set Two later neither makes it again nor opens it again.
        kit::dispatchMenu("GotoSemester2");
        QCOMPARE(kit::existing("mainwindow2"), two);
        if (apptest::registerMainStandIns())
            QCOMPARE(apptest::opens().value("mainwindow2"), 1);
    }

    void startWindowFadesAndItsTimerHidesItOnce() {
        startAppKeepingStartWindow();
        auto* start = kit::existing<app::StartWindow>("splashscreen");
        QVERIFY(start);
        QVERIFY(start->isVisible());
        QCOMPARE(start->windowTitle(), QString("Untitled"));
        QCOMPARE(start->timer()->period(), 2000);
        QCOMPARE(start->timer()->mode(), 2);
        QVERIFY(start->timer()->isActive());
        // The fade-out runs on the event loop and ends on its own.
        QTRY_VERIFY_WITH_TIMEOUT(!start->isFading(), 5000);
        QCOMPARE(start->alpha(), 0.0);
        QVERIFY(start->isVisible());  // faded, still shown until the timer's tick
        start->timer()->fire();
        QVERIFY(!start->isVisible());
        // Hidden, it has nothing left to do: the timer no longer runs.
        QVERIFY(!start->timer()->isActive());
        QCOMPARE(start->timer()->mode(), 0);
        QCOMPARE(kit::existing("splashscreen"), start);
    }

    void fixtureLeavesTheStartWindowHidden() {
        startApp();
        auto* start = kit::existing<app::StartWindow>("splashscreen");
        QVERIFY(start);
        QVERIFY(!start->isVisible());
        QVERIFY(!start->isFading());
        QVERIFY(!start->timer()->isActive());
    }

    void menuBarAndBindingsAreMadeOnce() {
        startApp();
        const QStringList items = kit::MenuBar::instance()->itemNames();
        app::buildMenuBar();
        QCOMPARE(kit::MenuBar::instance()->itemNames(), items);
        QCOMPARE(kit::MenuBar::instance()->topMenus().size(), 6);
        QCOMPARE(kit::appMenuBindings(), app::commandNames());
        QCOMPARE(kit::appMenuBindings().size(), 56);
    }

    void quitRightAfterLaunch() {
        writePreferencesFile(QByteArray("\0\1\0\0\0\1\1", 7));
        // The start window still fading and the preferences window shown: neither
        // holds the quit back, and nothing is written.
        startAppKeepingStartWindow();
        kit::dispatchMenu("ApplePreferences");
        QTimer::singleShot(0, [] { kit::dispatchMenu("FileQuit"); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(42); });
        guard.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(readPreferencesFile(), QByteArray("\0\1\0\0\0\1\1", 7));
    }

    // Started as a desktop session starts it (SIGXFSZ at its default action, which ends
    // a process) under a file-size limit, with the standard error appended to a log
    // already past the limit, the program lives through each write: its warning line
    // is lost, and the preferences, saved past the limit, say why and stay as they were.
    void writesPastTheFileSizeLimitEndNothing_data() {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("saved");
        QTest::newRow("ulimit -f 0") << qint64(0) << false;
        QTest::newRow("ulimit -f 1") << qint64(1024) << true;
    }
    void writesPastTheFileSizeLimitEndNothing() {
        QFETCH(qint64, limit);
        QFETCH(bool, saved);
        // Version checking off: no request leaves the machine.
        const QByteArray before("\0\0\0\1\0\0\0", 7);
        writePreferencesFile(before);
        const QDir folder = QFileInfo(preferencesFile()).dir();
        const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
        QTemporaryDir logs;
        QVERIFY(logs.isValid());
        const QString log = logs.filePath(QStringLiteral("errors.log"));
        {
            QFile f(log);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(QByteArray(6000, 'x')), qint64(6000));
        }

        QProcess child;
        child.setStandardErrorFile(log, QIODevice::Append);
        child.setChildProcessModifier([limit] {
            ::signal(SIGXFSZ, SIG_DFL);
            rlimit r{};
            ::getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = rlim_t(limit);
            ::setrlimit(RLIMIT_FSIZE, &r);
        });
        child.start(QStringLiteral(KELVARA_START_AND_WRITE), {});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray said = child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(QStringLiteral("exit %1, status %2: %3")
                                .arg(child.exitCode())
                                .arg(child.exitStatus())
                                .arg(QString::fromLocal8Bit(said))));
        QCOMPARE(QFileInfo(log).size(), qint64(6000));
        if (saved) {
            QCOMPARE(said, QByteArray("saved: yes\n"));
            QCOMPARE(readPreferencesFile(), QByteArray("\0\0\0\1\0\0\1", 7));
        } else {
            QCOMPARE(said, QStringLiteral("saved: no\nmessage: Kelvara could not save the "
                                          "preferences to \"%1\" (%2).\n\nThe options stay as "
                                          "they are until Kelvara quits.\n")
                               .arg(QDir::toNativeSeparators(preferencesFile()),
                                    QString::fromLocal8Bit(std::strerror(EFBIG)))
                               .toLocal8Bit());
            QCOMPARE(readPreferencesFile(), before);
        }
        // No temporary file is left beside it.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), files);
    }

    void startsAgainInTheSameProcess() {
        startApp();
        QPointer<kit::Window> firstOne = kit::existing("mainwindow1");
        startApp();
        QVERIFY(firstOne.isNull());
        QVERIFY(kit::existing("mainwindow1"));
        QVERIFY(kit::existing("mainwindow1")->isVisible());
        QCOMPARE(kit::MenuBar::instance()->topMenus().size(), 6);
    }
};

KELVARA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
