// Settings: built-in defaults, Kelvara.conf read once per run (its values serve every
// lookup after the first) from memory, a Kelvara.conf that is no file named once, and
// the run's overrides above both.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sched.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "kit/settings.h"
#include "support/notafile.h"
#include "support/testmain.h"

using namespace kelvaratest;

namespace {

// The keys a start-up looks up.
const char* const kKeys[] = {"address/website", "address/support", "address/versionserver",
                             "network/timeoutSeconds"};

// What is made and removed in each of some folders while it watches: "+NAME" for an
// entry made, "-NAME" for one removed, in order.
class FolderWatch {
  public:
    explicit FolderWatch(const QStringList& folders) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const QString& folder : folders) {
            const int watch = ::inotify_add_watch(
                fd_, QFile::encodeName(folder).constData(),
                IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR);
            if (watch >= 0)
                folders_.insert(watch, folder);
        }
    }
    ~FolderWatch() { ::close(fd_); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    bool watching(const QString& folder) const { return folders_.key(folder, -1) >= 0; }
    // What was seen in `folder` until now.
    QStringList seen(const QString& folder) {
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(fd_, events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                const QString name = QFile::decodeName(event->len ? event->name : "");
                seen_[folders_.value(event->wd)].append(
                    ((event->mask & (IN_CREATE | IN_MOVED_TO)) ? '+' : '-') + name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return seen_.value(folder);
    }

  private:
    int fd_ = -1;
    QHash<int, QString> folders_;
    QHash<QString, QStringList> seen_;
};

// Which of some files and folders anything happens to while it watches: an open, a
// read, a change of mode or owner, an entry made, opened or removed in a folder, its
// own removal or move.
class TouchWatch {
  public:
    explicit TouchWatch(const QStringList& paths) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const QString& path : paths)
            paths_.insert(
                ::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_ALL_EVENTS), path);
    }
    ~TouchWatch() { ::close(fd_); }
    TouchWatch(const TouchWatch&) = delete;
    TouchWatch& operator=(const TouchWatch&) = delete;
    bool watchingAll() const { return !paths_.contains(-1); }
    // What was touched until now.
    QStringList touched() {
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(fd_, events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (const QString path = paths_.value(event->wd); !touched_.contains(path))
                    touched_.append(path);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return touched_;
    }

  private:
    int fd_ = -1;
    QHash<int, QString> paths_;
    QStringList touched_;
};

bool makeFolder(const QString& path, mode_t mode = 0700) {
    return ::mkdir(QFile::encodeName(path).constData(), mode) == 0 &&
           ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A folder's owner, mode and what it holds.
QString folderState(const QString& folder) {
    struct stat st {};
    ::lstat(QFile::encodeName(folder).constData(), &st);
    return QStringLiteral("%1 %2 %3: %4")
        .arg(folder)
        .arg(st.st_uid)
        .arg(st.st_mode, 0, 8)
        .arg(QDir(folder)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .join(' '));
}

// A SIGXFSZ handler of the test's own, which counts the signals it is given.
volatile sig_atomic_t fileSizeSignals = 0;
void countFileSizeSignal(int) {
    fileSizeSignals = fileSizeSignals + 1;
}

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

    QString tmp() const { return home_.filePath(QStringLiteral("tmp")); }
    QString runtime() const { return home_.filePath(QStringLiteral("run")); }

  private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        // A temporary and a runtime folder of this test's own, so that nothing else is
        // in them: whatever a read made there would show.
        QVERIFY(makeFolder(tmp()));
        QVERIFY(makeFolder(runtime()));
    }
    void init() {
        qputenv("TMPDIR", QFile::encodeName(tmp()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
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
    // again by name (that open could meet a FIFO put there).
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

    // A Kelvara.conf with a line QSettings cannot read keeps every setting QSettings
    // reads of the rest (a site's own version server stays its own), and the one line
    // said names the file and the format error, and says whether any setting was read;
    // a file without one says nothing. A UTF-8 byte-order mark before the first section
    // is no such line; a comment begins with ";", and a "#" line is one.
    void aLineQSettingsCannotReadKeepsTheRest_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("timeout");
        // What the line says of the rest; empty: no line.
        QTest::addColumn<QString>("said");
        const QString builtIn("http://www.kelvara.example");
        const QString otherRead("its other settings are read");
        const QString noneRead("none of its settings is read");
        const QString ini("[address]\nversionserver=http://127.0.0.1:48\n");
        QTest::newRow("a line without \"=\"")
            << QByteArray("[address]\nversionserver=http://127.0.0.1:48\nstray line\n")
            << QString("http://127.0.0.1:48") << 30 << otherRead;
        QTest::newRow("a section not closed")
            << QByteArray(
                   "[address]\nversionserver=http://127.0.0.1:48\n[network\n"
                   "timeoutSeconds=9\n")
            << QString("http://127.0.0.1:48") << 9 << otherRead;
        QTest::newRow("a key without a value")
            << QByteArray("[network]\ntimeoutSeconds=8\n[address]\nversionserver\n") << builtIn << 8
            << otherRead;
        QTest::newRow("no such line")
            << ini.toUtf8() << QString("http://127.0.0.1:48") << 30 << QString();
        QTest::newRow("a UTF-8 byte-order mark first")
            << "\xEF\xBB\xBF" + ini.toUtf8() + "[network]\ntimeoutSeconds=9\n"
            << QString("http://127.0.0.1:48") << 9 << QString();
        QTest::newRow("a \";\" comment") << "; the site's server\n" + ini.toUtf8()
                                         << QString("http://127.0.0.1:48") << 30 << QString();
        QTest::newRow("a \"#\" comment") << "# the site's server\n" + ini.toUtf8()
                                         << QString("http://127.0.0.1:48") << 30 << otherRead;
        QByteArray utf16("\xFF\xFE");
        utf16.append(reinterpret_cast<const char*>(ini.utf16()), ini.size() * 2);
        QTest::newRow("saved as UTF-16") << utf16 << builtIn << 30 << noneRead;
        QTest::newRow("binary bytes") << QByteArray(
                                             "\x7f"
                                             "ELF\x02\x01\x01\0\0\n\x03\xff",
                                             13)
                                      << builtIn << 30 << noneRead;
        QTest::newRow("a bad line, no key of the settings")
            << QByteArray("[address]\nserver=http://127.0.0.1:48\nstray line\n") << builtIn << 30
            << noneRead;
    }
    void aLineQSettingsCannotReadKeepsTheRest() {
        QFETCH(QByteArray, text);
        QFETCH(QString, server);
        QFETCH(int, timeout);
        QFETCH(QString, said);
        const QString path = confFile();
        QVERIFY(writeFile(path, text));
        if (!said.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QStringLiteral("kit: \"%1\" has a line QSettings cannot read (a "
                                                "format error); %2")
                                     .arg(path, said)
                                     .toUtf8()
                                     .constData());
        QTest::failOnWarning(QRegularExpression("^kit: "));
        for (int round = 0; round < 3; ++round)
            for (const char* key : kKeys)
                QVERIFY(kit::setting(QLatin1String(key)).isValid());
        QCOMPARE(kit::address("address/versionserver"), server);
        QCOMPARE(kit::setting("network/timeoutSeconds").toInt(), timeout);
        QCOMPARE(QDir(tmp()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        removeAnything(path);
    }

    // Kelvara.conf is read from memory, wherever the temporary and runtime folders are
    // and whoever may write there: nothing is made or removed in the temporary folder,
    // the runtime folder or the file's own folder, and a folder of the user's named as
    // a copy of earlier versions (a leftover of theirs, holding a Kelvara.conf) is not
    // touched, let alone removed. Without TMPDIR the temporary folder is /tmp, shared
    // with other programs (and other tests' own folders): there, only the names a read
    // of Kelvara.conf could make count.
    void readFromMemoryNothingMadeInAnyFolder_data() {
        QTest::addColumn<QString>("tmpdir");
        QTest::addColumn<bool>("runtimeSet");
        QTest::newRow("TMPDIR unset") << "unset" << false;
        QTest::newRow("a private temporary folder") << "private" << false;
        QTest::newRow("a temporary folder open to all, not sticky") << "open" << false;
        QTest::newRow("XDG_RUNTIME_DIR set") << "private" << true;
    }
    void readFromMemoryNothingMadeInAnyFolder() {
        QFETCH(QString, tmpdir);
        QFETCH(bool, runtimeSet);
        const QString path = confFile();
        const QString config = QFileInfo(path).path();
        writeConf(path, "http://127.0.0.1:51");
        const QString scratch = home_.filePath(QStringLiteral("scratch"));
        QVERIFY(makeFolder(scratch, tmpdir == "open" ? 0777 : 0700));
        const QString temporary = tmpdir == "unset" ? QStringLiteral("/tmp") : scratch;
        if (tmpdir == "unset")
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", QFile::encodeName(scratch));
        if (!runtimeSet)
            qunsetenv("XDG_RUNTIME_DIR");

        // As the program's earlier versions named their copies.
        QTemporaryDir oldCopy(temporary + "/Kelvara-conf-XXXXXX");
        QVERIFY(oldCopy.isValid());
        QStringList oldCopies{oldCopy.path(), runtime() + "/Kelvara-conf-Ended1",
                              config + "/Kelvara-conf-Ended2"};
        const auto cleanUp = qScopeGuard([scratch, oldCopies] {
            QDir(scratch).removeRecursively();
            for (const QString& folder : oldCopies.mid(1))
                QDir(folder).removeRecursively();
        });
        for (const QString& folder : oldCopies.mid(1))
            QVERIFY(makeFolder(folder));
        QStringList before;
        for (const QString& folder : oldCopies) {
            QVERIFY(writeFile(folder + "/Kelvara.conf", "[address]\nwebsite=x\n"));
            before << folderState(folder);
        }
        const QStringList watched{temporary, runtime(), config};
        FolderWatch made(watched);
        TouchWatch touched(oldCopies);
        QVERIFY(touched.watchingAll());
        // Other test programs, run beside this one, make their temporary folders in
        // /tmp as this application's name says ("Kelvara-XXXXXX"): one is made and
        // removed while this reads, and is not taken for this read's.
        QString besideFolder;
        if (tmpdir == "unset")
            kit::setSettingsFileJudgedHook([&besideFolder] {
                const QTemporaryDir beside(QStringLiteral("/tmp/Kelvara-XXXXXX"));
                QVERIFY(beside.isValid());
                besideFolder = QFileInfo(beside.path()).fileName();
            });

        QTest::failOnWarning(QRegularExpression("^kit: "));
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:51"));
        QCOMPARE(kit::setting("network/timeoutSeconds").toInt(), 7);
        kit::setSettingsFileJudgedHook({});
        for (const QString& folder : watched) {
            QVERIFY2(made.watching(folder), qPrintable(folder));
            QStringList seen = made.seen(folder);
            if (folder == "/tmp") {
                QVERIFY(seen.contains("+" + besideFolder));
                // What a read of Kelvara.conf could make there: a copy's folder as
                // earlier versions named it, the file's own name, or QSettings' own.
                seen =
                    seen.filter(QRegularExpression("^[+-](Kelvara-conf-|Kelvara\\.conf|qt_temp)"));
            }
            QVERIFY2(seen.isEmpty(), qPrintable(folder + ": " + seen.join(' ')));
        }
        QCOMPARE(touched.touched(), QStringList());
        QStringList after;
        for (const QString& folder : oldCopies)
            after << folderState(folder);
        QCOMPARE(after, before);
        removeAnything(path);
    }

    // Two files of the same size read one after the other in one run each give their
    // own values, though each is read by the same path (QSettings keeps what it read
    // of a path while the file's size and time stay, and a file's time tells apart
    // reads no more than a millisecond apart). Kelvara.conf is a link to one, then the
    // other, so that the reads follow each other closely.
    void filesOfOneSizeReadInTurnEachGiveTheirOwn() {
        const QString path = confFile();
        const QStringList servers{"http://127.0.0.1:61", "http://127.0.0.1:62"};
        for (const QString& server : servers)
            QVERIFY(writeFile(path + server.right(1),
                              "[address]\nversionserver=" + server.toUtf8() + "\n"));
        for (int round = 0; round < 100; ++round) {
            const QString server = servers[round % 2];
            QFile::remove(path);
            QVERIFY(QFile::link(path + server.right(1), path));
            kit::rereadSettingsFile();
            QCOMPARE(kit::address("address/versionserver"), server);
        }
        for (const QString& server : servers)
            QFile::remove(path + server.right(1));
        removeAnything(path);
    }

    // A file-size limit below Kelvara.conf's size (as `ulimit -f` sets it) fails the
    // writing of its memory file, not the program: one line says why, the built-in
    // value serves every key (nothing of what was written before the limit is read),
    // no SIGXFSZ is raised, and its disposition is as the reader found it (here a
    // handler of the test's own, which a guard putting back the default would lose).
    void aFileSizeLimitFailsTheReadNotTheProgram_data() {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("size");
        QTest::newRow("1024 bytes, a 2 KB file") << qint64(1024) << 2048;
        QTest::newRow("no byte, a small file") << qint64(0) << 0;
    }
    void aFileSizeLimitFailsTheReadNotTheProgram() {
        QFETCH(qint64, limit);
        QFETCH(int, size);
        const QHash<QString, QString> builtIn{
            {"address/website", "http://www.kelvara.example/"},
            {"address/product", "http://www.kelvara.example/kelvara/"},
            {"address/download", "http://www.kelvara.example/kelvara/"},
            {"address/support", "support@kelvara.example"},
            {"address/cramer", "http://www.kelvara.example/reference/cramers-rule.html"},
            {"address/versionserver", "http://www.kelvara.example"},
            {"network/timeoutSeconds", "30"},
        };
        // Every key set apart from its built-in value, and comments up to the size.
        QByteArray text =
            "[address]\nwebsite=http://127.0.0.1:71/\nproduct=http://127.0.0.1:72/\n"
            "download=http://127.0.0.1:73/\nsupport=help@127.0.0.1\n"
            "cramer=http://127.0.0.1:74/\nversionserver=http://127.0.0.1:75\n"
            "[network]\ntimeoutSeconds=9\n";
        while (text.size() < size)
            text += "; " + QByteArray(61, 'c') + "\n";
        QVERIFY(text.size() > limit);
        const QString path = confFile();
        QVERIFY(writeFile(path, text));

        // A handler of the test's own, with flags and a mask of its own, whatever this
        // process was given.
        struct sigaction given {};
        struct sigaction counting {};
        counting.sa_handler = countFileSizeSignal;
        counting.sa_flags = SA_RESTART;
        ::sigemptyset(&counting.sa_mask);
        ::sigaddset(&counting.sa_mask, SIGUSR2);
        QCOMPARE(::sigaction(SIGXFSZ, &counting, &given), 0);
        const auto restoreSignal = qScopeGuard([given] { ::sigaction(SIGXFSZ, &given, nullptr); });
        struct sigaction before {};
        QCOMPARE(::sigaction(SIGXFSZ, nullptr, &before), 0);
        fileSizeSignals = 0;

        QTest::ignoreMessage(QtWarningMsg,
                             QStringLiteral("kit: \"%1\" is not read, and counts as missing: its "
                                            "memory file could not be written (%2)")
                                 .arg(path, QString::fromLocal8Bit(strerror(EFBIG)))
                                 .toUtf8()
                                 .constData());
        QTest::failOnWarning(QRegularExpression("^kit: "));
        QHash<QString, QString> values;
        {
            rlimit saved{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
            // Put back however this scope ends: the other tests write files.
            const auto restoreLimit = qScopeGuard([saved] { ::setrlimit(RLIMIT_FSIZE, &saved); });
            rlimit limited = saved;
            limited.rlim_cur = rlim_t(limit);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
            for (auto it = builtIn.begin(); it != builtIn.end(); ++it)
                values.insert(it.key(), kit::setting(it.key()).toString());
        }
        QCOMPARE(values, builtIn);
        QCOMPARE(int(fileSizeSignals), 0);
        struct sigaction after {};
        QCOMPARE(::sigaction(SIGXFSZ, nullptr, &after), 0);
        QVERIFY(after.sa_handler == countFileSizeSignal);
        QVERIFY(after.sa_handler == before.sa_handler);
        QCOMPARE(after.sa_flags, before.sa_flags);
        for (int signal = 1; signal < NSIG; ++signal)
            QCOMPARE(::sigismember(&after.sa_mask, signal), ::sigismember(&before.sa_mask, signal));
        removeAnything(path);
    }

    // Where /proc is not mounted, no path names the memory file for QSettings: one line
    // says so, and whether something else stands at its path, and the built-in values
    // serve every lookup. Hidden only as root, under a tmpfs in a mount namespace of a
    // thread of its own, which ends with the thread.
    void withoutProcOneLineAndTheBuiltInValues_data() {
        QTest::addColumn<bool>("filesThere");  // files at /proc/self/fd's descriptor paths
        QTest::addColumn<QString>("why");
        QTest::newRow("nothing at its path") << false << "/proc/self/fd does not show it";
        QTest::newRow("another file at its path")
            << true << "/proc/self/fd shows another file in its place";
    }
    void withoutProcOneLineAndTheBuiltInValues() {
        QFETCH(bool, filesThere);
        QFETCH(QString, why);
        if (::geteuid() != 0)
            QSKIP("/proc is hidden here only as root, in a mount namespace of its own");
        const QString path = confFile();
        writeConf(path, "http://127.0.0.1:52");
        QTest::ignoreMessage(QtWarningMsg,
                             QStringLiteral("kit: \"%1\" is not read, and counts as missing: it "
                                            "is read only where /proc is mounted, and %2")
                                 .arg(path, why)
                                 .toUtf8()
                                 .constData());
        QTest::failOnWarning(QRegularExpression("^kit: "));
        QString hidden;
        QStringList values;
        std::thread reader([&] {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
                hidden = QString::fromLocal8Bit(strerror(errno));
                return;
            }
            if (filesThere) {
                // A file at every descriptor's path up to well past the lowest free one,
                // which the memory file takes.
                const int lowestFree = ::dup(0);
                ::close(lowestFree);
                if (!QDir().mkpath("/proc/self/fd"))
                    hidden = QStringLiteral("no /proc/self/fd could be made");
                for (int fd = 0; fd < lowestFree + 64 && hidden.isEmpty(); ++fd)
                    if (!writeFile("/proc/self/fd/" + QString::number(fd), "x"))
                        hidden = QStringLiteral("/proc/self/fd/%1 could not be made").arg(fd);
                if (!hidden.isEmpty())
                    return;
            }
            for (int round = 0; round < 3; ++round)
                for (const char* key : kKeys)
                    values << kit::setting(QLatin1String(key)).toString();
        });
        reader.join();
        if (!hidden.isEmpty())
            QSKIP(qPrintable("/proc could not be hidden here: " + hidden));
        const QStringList builtIn{"http://www.kelvara.example/", "support@kelvara.example",
                                  "http://www.kelvara.example", "30"};
        QCOMPARE(values, builtIn + builtIn + builtIn);
        removeAnything(path);
    }
};

KELVARA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
