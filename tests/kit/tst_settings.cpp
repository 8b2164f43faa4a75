// Settings: built-in defaults, Kelvara.conf read once per run (its values serve every
// lookup after the first), a Kelvara.conf that is no file named once, and the run's
// overrides above both.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/settings.h"
#include "support/notafile.h"
#include "support/testmain.h"

using namespace kelvaratest;

namespace {

// The keys a start-up looks up.
const char* const kKeys[] = {"address/website", "address/support", "address/versionserver",
                             "network/timeoutSeconds"};

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT

    // A home folder of this test's own: the config folder is not shared with tests
    // running beside it.
    QTemporaryDir home_;

    QString confFile() const {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(folder);
        return QDir(folder).filePath(QStringLiteral("Kelvara.conf"));
    }
    void writeConf(const QString& path, const QString& server) {
        QSettings conf(path, QSettings::IniFormat);
        conf.setValue("address/versionserver", server);
        conf.setValue("network/timeoutSeconds", 7);
    }

  private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
    }
    void init() {
        kit::clearSettingOverrides();
        kit::setSettingsFileJudgedHook({});
        removeAnything(confFile());
        kit::rereadSettingsFile();
    }

    void defaultsWithoutAFile() {
        QCOMPARE(kit::setting("network/timeoutSeconds").toInt(), 30);
        QCOMPARE(kit::address("address/website"), QString("http://www.kelvara.example/"));
    }

    // Read at the first lookup, and only then: a change to the file during the run is
    // not seen until it is read again.
    void readOncePerRun() {
        writeConf(confFile(), "http://127.0.0.1:9");
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:9"));
        QCOMPARE(kit::setting("network/timeoutSeconds").toInt(), 7);
        QCOMPARE(kit::address("address/website"), QString("http://www.kelvara.example/"));
        writeConf(confFile(), "http://127.0.0.1:10");
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:9"));
        QFile::remove(confFile());
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:9"));
        kit::rereadSettingsFile();
        QCOMPARE(kit::address("address/versionserver"), QString("http://www.kelvara.example"));
        // Read again when asked.
        for (const char* server : {"http://127.0.0.1:14", "http://127.0.0.1:150"}) {
            writeConf(confFile(), server);
            kit::rereadSettingsFile();
            QCOMPARE(kit::address("address/versionserver"), QString(server));
        }
        QFile::remove(confFile());
        kit::rereadSettingsFile();
        // Overrides come first.
        kit::overrideSetting("address/versionserver", "http://127.0.0.1:11");
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:11"));
        kit::clearSettingOverrides();
        kit::rereadSettingsFile();
        QCOMPARE(kit::address("address/versionserver"), QString("http://www.kelvara.example"));
    }

    // A Kelvara.conf that is no file is named once, however many lookups follow, and
    // the defaults serve them.
    void aBadFileIsNamedOnce_data() { addNotAFileRows(); }
    void aBadFileIsNamedOnce() {
        QFETCH(QString, kind);
        const QString path = confFile();
        QVERIFY(placeNotAFile(path, kind));
        const QString before = describe(path);
        QTest::ignoreMessage(QtWarningMsg, notReadWarning(path, kind));
        QTest::failOnWarning(QRegularExpression("^kit: "));
        {
            FifoWatchdog watchdog({path, path + ".target"}, 5);
            for (int round = 0; round < 3; ++round)
                for (const char* key : kKeys)
                    QVERIFY(kit::setting(QLatin1String(key)).isValid());
            QVERIFY2(!watchdog.fired(), "a lookup blocked on a FIFO");
        }
        QCOMPARE(kit::setting("network/timeoutSeconds").toInt(), 30);
        QCOMPARE(describe(path), before);
        removeAnything(path);
    }

    // The file that was judged is the one read: a FIFO put in its place after the
    // check neither blocks the read nor is read.
    void aFileSwappedAfterTheCheckIsNotRead() {
        const QString path = confFile();
        writeConf(path, "http://127.0.0.1:21");
        kit::setSettingsFileJudgedHook([path] {
            QVERIFY(QFile::remove(path));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        });
        {
            FifoWatchdog watchdog({path}, 5);
            QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:21"));
            QVERIFY2(!watchdog.fired(), "the read blocked on a FIFO");
        }
        kit::setSettingsFileJudgedHook({});
        QCOMPARE(kit::setting("network/timeoutSeconds").toInt(), 7);
        removeAnything(path);
    }

    // The file that was judged is read from the descriptor held: nothing opens it
    // again by name (that open could meet a FIFO put there, and without /proc it
    // would be the path itself).
    void theReadOpensNothingByName() {
        const QString path = confFile();
        writeConf(path, "http://127.0.0.1:23");
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        kit::setSettingsFileJudgedHook([path, watch] {
            QVERIFY(::inotify_add_watch(watch, QFile::encodeName(path).constData(), IN_OPEN) >= 0);
        });
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:23"));
        kit::setSettingsFileJudgedHook({});
        int opens = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                opens += (event->mask & IN_OPEN) != 0;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        ::close(watch);
        QCOMPARE(opens, 0);
        removeAnything(path);
    }

    // A second Kelvara.conf of the same size and modification time as the first is
    // read for what it holds, not taken for the first.
    void aSecondFileOfTheSameSizeAndTimeReadsAsItself() {
        const QString path = confFile();
        const QDateTime when = QDateTime::currentDateTime().addSecs(-3600);
        for (const char* server : {"http://127.0.0.1:31", "http://127.0.0.1:32"}) {
            QFile::remove(path);
            writeConf(path, server);
            {
                QFile conf(path);
                QVERIFY(conf.open(QIODevice::ReadWrite));
                QVERIFY(conf.setFileTime(when, QFileDevice::FileModificationTime));
            }
            kit::rereadSettingsFile();
            QCOMPARE(kit::address("address/versionserver"), QString(server));
        }
        removeAnything(path);
    }

    // A Kelvara.conf far larger than any real one is named once and left unread, its
    // settings at their defaults; one of just the bound is read. So is one that grows
    // past the bound after its size was checked: no more than the bound is read.
    void aHugeFileIsNamedAndLeftUnread_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("grows");
        QTest::addColumn<bool>("read");
        QTest::newRow("1 MB") << qint64(1 << 20) << false << true;
        QTest::newRow("1 MB and a byte") << qint64((1 << 20) + 1) << false << false;
        QTest::newRow("grown to 1 MB") << qint64(1 << 20) << true << true;
        QTest::newRow("grown to 1 MB and a byte") << qint64((1 << 20) + 1) << true << false;
        QTest::newRow("grown to 64 MB") << qint64(64 << 20) << true << false;
    }
    void aHugeFileIsNamedAndLeftUnread() {
        QFETCH(qint64, size);
        QFETCH(bool, grows);
        QFETCH(bool, read);
        const QString path = confFile();
        const QByteArray head = "[address]\nversionserver=http://127.0.0.1:22\n";
        // Comments make up the rest.
        const auto fill = [path, size] {
            QFile conf(path);
            QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Append));
            const QByteArray line = "; " + QByteArray(1021, 'c') + "\n";
            while (conf.size() < size)
                QCOMPARE(conf.write(line), line.size());
            QVERIFY(conf.resize(size));
        };
        {
            QFile conf(path);
            QVERIFY(conf.open(QIODevice::WriteOnly));
            QCOMPARE(conf.write(head), head.size());
        }
        if (grows)
            kit::setSettingsFileJudgedHook(fill);
        else
            fill();
        if (!read)
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression("^kit: \".*Kelvara.conf\" is not read, and counts as "
                                   "missing: it is larger than 1 MB$"));
        QTest::failOnWarning(QRegularExpression("^kit: "));
        for (int round = 0; round < 3; ++round)
            QCOMPARE(kit::address("address/versionserver"),
                     QString(read ? "http://127.0.0.1:22" : "http://www.kelvara.example"));
        kit::setSettingsFileJudgedHook({});
        QCOMPARE(QFileInfo(path).size(), size);
        removeAnything(path);
    }

    // The file the system takes the path to is the one read: through a relative link
    // whose ".." comes after a linked folder.
    void readWhereTheSystemTakesALink() {
        const QString path = confFile();
        const QString folder = QFileInfo(path).absolutePath();
        QVERIFY(QDir().mkpath(folder + "/other/deep"));
        writeConf(folder + "/other/x", "http://127.0.0.1:12");
        writeConf(folder + "/x", "http://127.0.0.1:13");
        QCOMPARE(::symlink("other/deep", QFile::encodeName(folder + "/sub").constData()), 0);
        QCOMPARE(::symlink("sub/../x", QFile::encodeName(path).constData()), 0);
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:12"));
        QFile::remove(path);
        QFile::remove(folder + "/sub");
        QFile::remove(folder + "/x");
        QDir(folder + "/other").removeRecursively();
    }
};

KELVARA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
