// Settings: built-in defaults, Kelvara.conf read once per run (its values serve every
// lookup after the first), a Kelvara.conf that is no file named once, and the run's
// overrides above both.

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

#include <fcntl.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

#include "kit/privatecopy.h"
#include "kit/settings.h"
#include "support/notafile.h"
#include "support/testmain.h"

using namespace kelvaratest;

namespace {

// The keys a start-up looks up.
const char* const kKeys[] = {"address/website", "address/support", "address/versionserver",
                             "network/timeoutSeconds"};

// While it lives, this thread may write only where the permissions of files and
// folders let it, as root too: root's power to write anywhere is put aside (it stays
// in the thread's permitted set, and comes back at the end).
class HeldToPermissions {
  public:
    HeldToPermissions() {
        held_ = ::syscall(SYS_capget, &header_, saved_) == 0;
        __user_cap_data_struct data[2] = {saved_[0], saved_[1]};
        data[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        held_ = held_ && ::syscall(SYS_capset, &header_, data) == 0;
    }
    ~HeldToPermissions() {
        if (held_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;
    // Whether a read-only folder is one for this thread now.
    bool held() const { return held_ || ::geteuid() != 0; }

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool held_ = false;
};

// What is made and removed in each of some folders while it watches: "+NAME" for an
// entry made, "-NAME" for one removed, in order. Only names that start with
// "Kelvara", so that what other programs do in a shared folder such as "/" is no
// part of it.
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
                if (name.startsWith(QLatin1String("Kelvara")))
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

QString errorText(int error) {
    return QString::fromLocal8Bit(strerror(error));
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
        // A temporary and a runtime folder of this test's own, where the copy of
        // Kelvara.conf is made: nothing else is in them.
        QVERIFY(makeFolder(tmp()));
        QVERIFY(makeFolder(runtime()));
    }
    void init() {
        qputenv("TMPDIR", QFile::encodeName(tmp()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
        kit::clearSettingOverrides();
        kit::setSettingsFileJudgedHook({});
        kit::setCopyFolderMadeHook({});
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

    // Kelvara.conf is read from a private copy in the temporary folder, else in the
    // runtime folder, else beside it: never at a relative path or the file system's
    // root, and the copy is gone after the read. `tmp` is what TMPDIR names, `at` the
    // place that takes the copy (none: a place this test does not watch).
    void readWhereverTheCopyCanBeMade_data() {
        QTest::addColumn<QString>("tmp");
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("at");
        const auto row = [](const char* name, const char* tmp, const char* runtime,
                            const char* at) {
            QTest::newRow(name) << QString(tmp) << QString(runtime) << QString(at);
        };
        row("temporary folder", "folder", "folder", "tmp");
        // In /tmp, which is not watched.
        row("no TMPDIR", "unset", "folder", "");
        row("temporary folder a file", "file", "folder", "runtime");
        row("temporary folder read-only", "read-only", "folder", "runtime");
        row("temporary folder missing", "missing", "folder", "runtime");
        row("temporary folder relative", "relative", "folder", "runtime");
        row("temporary folder relative, there", "relative there", "folder", "runtime");
        row("temporary folder the root", "root", "folder", "runtime");
        row("temporary folder a link to the root", "link to root", "folder", "runtime");
        row("no runtime folder", "file", "unset", "config");
        row("runtime folder relative", "file", "relative", "config");
    }
    void readWhereverTheCopyCanBeMade() {
        QFETCH(QString, tmp);
        QFETCH(QString, runtime);
        QFETCH(QString, at);
        const QString path = confFile();
        const QString config = QFileInfo(path).path();
        writeConf(path, "http://127.0.0.1:41");
        const QString scratch = home_.filePath(QStringLiteral("scratch"));
        QVERIFY(makeFolder(scratch));
        const auto cleanUp = qScopeGuard([scratch] {
            ::chmod(QFile::encodeName(scratch).constData(), 0700);
            QDir(scratch).removeRecursively();
        });
        const QHash<QString, QString> tmpdir{
            {"folder", scratch},
            {"file", scratch + "/file"},
            {"read-only", scratch},
            {"missing", scratch + "/missing"},
            {"relative", "kelvara-no-such-folder"},
            {"relative there", QDir::current().relativeFilePath(scratch)},
            {"root", "/"},
            {"link to root", scratch + "/root"},
        };
        if (tmp == "unset")
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", QFile::encodeName(tmpdir.value(tmp)));
        QVERIFY(!QFileInfo::exists("kelvara-no-such-folder"));
        QVERIFY(writeFile(scratch + "/file", "not a folder\n"));
        QCOMPARE(::symlink("/", QFile::encodeName(scratch + "/root").constData()), 0);
        if (tmp == "read-only")
            QCOMPARE(::chmod(QFile::encodeName(scratch).constData(), 0555), 0);
        if (runtime == "unset")
            qunsetenv("XDG_RUNTIME_DIR");
        else if (runtime == "relative")
            qputenv("XDG_RUNTIME_DIR",
                    QFile::encodeName(QDir::current().relativeFilePath(this->runtime())));

        const QHash<QString, QString> places{
            {"tmp", scratch}, {"runtime", this->runtime()}, {"config", config}, {"root", "/"}};
        FolderWatch watch(places.values());
        QTest::failOnWarning(QRegularExpression("^kit: "));
        {
            const HeldToPermissions held;
            if (tmp == "read-only" && !held.held())
                QSKIP("this thread writes in a read-only folder");
            QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:41"));
        }
        QCOMPARE(kit::setting("network/timeoutSeconds").toInt(), 7);
        for (auto place = places.begin(); place != places.end(); ++place) {
            QVERIFY2(watch.watching(place.value()), qPrintable(place.value()));
            const QStringList seen = watch.seen(place.value());
            if (place.key() != at) {
                QVERIFY2(seen.isEmpty(), qPrintable(place.key() + ": " + seen.join(' ')));
                continue;
            }
            // One folder, made and then removed.
            QCOMPARE(seen.size(), 2);
            QVERIFY(seen[0].startsWith('+'));
            QCOMPARE(seen[1], '-' + seen[0].mid(1));
        }
        QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot),
                 QStringList{"Kelvara.conf"});
        removeAnything(path);
    }

    // What a run that ended while its copy existed left (its folder, the copy or a
    // link to a file of the user's in it) is removed by the next read, from every
    // place; a folder a run still uses (it holds its lock) is left alone until that
    // run lets go of it, and so is everything not named as these folders are.
    void leftoversOfEndedRunsAreRemoved() {
        const QString path = confFile();
        const QString config = QFileInfo(path).path();
        writeConf(path, "http://127.0.0.1:42");
        const QString outside = home_.filePath(QStringLiteral("outside"));
        QVERIFY(makeFolder(outside));
        QVERIFY(writeFile(outside + "/kept", "kept\n"));
        const auto cleanUp = qScopeGuard([this, outside, config] {
            QDir(outside).removeRecursively();
            for (const QString& folder : {tmp(), runtime(), config})
                for (const QString& name : QDir(folder).entryList(
                         {"Kelvara-*"}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
                    removeAnything(folder + '/' + name);
        });
        const QString ended = tmp() + "/Kelvara-conf-Ended1";
        QVERIFY(makeFolder(ended));
        QVERIFY(writeFile(ended + "/Kelvara.conf", "[address]\nwebsite=x\n"));
        const QString endedEmpty = runtime() + "/Kelvara-conf-ended2";
        QVERIFY(makeFolder(endedEmpty));
        const QString endedLinked = config + "/Kelvara-conf-3Ended";
        QVERIFY(makeFolder(endedLinked));
        QCOMPARE(::symlink(QFile::encodeName(outside + "/kept").constData(),
                           QFile::encodeName(endedLinked + "/Kelvara.conf").constData()),
                 0);

        const QString alive = tmp() + "/Kelvara-conf-Alive1";
        QVERIFY(makeFolder(alive));
        QVERIFY(writeFile(alive + "/Kelvara.conf", "[address]\nwebsite=x\n"));
        int held = ::open(QFile::encodeName(alive).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(held >= 0);
        const auto letGo = qScopeGuard([&held] {
            if (held >= 0)
                ::close(held);
        });
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);

        // Not such folders: a link by such a name to a folder of the user's, a name a
        // letter too long, and another temporary folder of the program.
        const QString link = tmp() + "/Kelvara-conf-Linked";
        QCOMPARE(
            ::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(link).constData()),
            0);
        const QStringList others{tmp() + "/Kelvara-conf-Longer1", tmp() + "/Kelvara-Other1"};
        for (const QString& other : others) {
            QVERIFY(makeFolder(other));
            QVERIFY(writeFile(other + "/Kelvara.conf", "[address]\nwebsite=x\n"));
        }

        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:42"));
        for (const QString& gone : {ended, endedEmpty, endedLinked})
            QVERIFY2(!QFileInfo::exists(gone), qPrintable(gone));
        QVERIFY(QFileInfo::exists(alive + "/Kelvara.conf"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList{"kept"});
        for (const QString& other : others)
            QVERIFY2(QFileInfo::exists(other + "/Kelvara.conf"), qPrintable(other));

        // Once its run lets go of it, it is a leftover too.
        ::close(held);
        held = -1;
        kit::rereadSettingsFile();
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:42"));
        QVERIFY(!QFileInfo::exists(alive));
        removeAnything(path);
    }

    // Another user may put folders named as copies in a shared temporary folder, as many
    // as they like: a read opens none of them, whatever their mode, and removes none,
    // and this user's leftover beside them still goes.
    void othersFoldersNamedAsCopiesAreNeverOpened() {
        const passwd* const other = ::getpwnam("nobody");
        if (::geteuid() != 0 || !other)
            QSKIP("another user's folders are made here only as root, for the user nobody");
        const QString path = confFile();
        writeConf(path, "http://127.0.0.1:44");
        // As a copy's folder, open to all, and shut to all (root opens it all the same).
        const QList<QPair<QString, mode_t>> planted{{tmp() + "/Kelvara-conf-Other1", 0700},
                                                    {tmp() + "/Kelvara-conf-Other2", 0777},
                                                    {tmp() + "/Kelvara-conf-Other3", 0}};
        QStringList folders;
        for (const auto& [folder, mode] : planted)
            folders << folder;
        const auto cleanUp = qScopeGuard([folders] {
            for (const QString& folder : folders)
                QDir(folder).removeRecursively();
        });
        QStringList before;
        for (const auto& [folder, mode] : planted) {
            const QString copy = folder + "/Kelvara.conf";
            QVERIFY(makeFolder(folder));
            QVERIFY(writeFile(copy, "[address]\nversionserver=http://127.0.0.1:45\n"));
            for (const QString& owned : {copy, folder})
                QCOMPARE(
                    ::chown(QFile::encodeName(owned).constData(), other->pw_uid, other->pw_gid), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode), 0);
            before << folderState(folder);
        }
        const QString ended = tmp() + "/Kelvara-conf-Ended4";
        QVERIFY(makeFolder(ended));

        TouchWatch watch(folders);
        QVERIFY(watch.watchingAll());
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:44"));
        QCOMPARE(watch.touched(), QStringList());
        QStringList after;
        for (const QString& folder : folders)
            after << folderState(folder);
        QCOMPARE(after, before);
        QVERIFY(!QFileInfo::exists(ended));
        removeAnything(path);
    }

    // The folder made for the copy is used only as this user's own, held from when it
    // is checked: one of another user's put in its place (by root, the one other user
    // who may rename entries in a place that takes copies) is left as it is, and the
    // copy is read through the folder
    // held, not at a path that may name another by then (here its place is moved away
    // and another put at its path, with a Kelvara.conf of other settings in a folder of
    // the same name).
    void theCopysFolderIsUsedOnlyAsThisUsersOwn_data() {
        QTest::addColumn<bool>("othersFolder");
        QTest::newRow("its place moved away") << false;
        QTest::newRow("another user's folder in its place") << true;
    }
    void theCopysFolderIsUsedOnlyAsThisUsersOwn() {
        QFETCH(bool, othersFolder);
        const passwd* const other = ::getpwnam("nobody");
        if (othersFolder && (::geteuid() != 0 || !other))
            QSKIP("another user's folders are made here only as root, for the user nobody");
        const QString path = confFile();
        writeConf(path, "http://127.0.0.1:46");
        const QString scratch = home_.filePath(QStringLiteral("scratch"));
        const QString moved = scratch + ".moved";
        QVERIFY(makeFolder(scratch));
        const auto cleanUp = qScopeGuard([scratch, moved] {
            QDir(scratch).removeRecursively();
            QDir(moved).removeRecursively();
        });
        qputenv("TMPDIR", QFile::encodeName(scratch));
        QString planted, before;
        // In the first place tried only.
        kit::setCopyFolderMadeHook([&](const QString& folder) {
            if (!planted.isEmpty())
                return;
            planted = folder;
            const QByteArray name = QFile::encodeName(folder);
            if (othersFolder) {
                QCOMPARE(::rmdir(name.constData()), 0);
                QVERIFY(makeFolder(folder, 0777));
                QCOMPARE(::chown(name.constData(), other->pw_uid, other->pw_gid), 0);
            } else {
                QCOMPARE(::rename(QFile::encodeName(scratch).constData(),
                                  QFile::encodeName(moved).constData()),
                         0);
                QVERIFY(makeFolder(scratch));
                QVERIFY(makeFolder(folder));
                const QString name = QFileInfo(folder).fileName();
                for (const QString& copy : {QStringLiteral("Kelvara.conf"), name + ".conf"})
                    writeConf(folder + '/' + copy, "http://127.0.0.1:47");
            }
            before = folderState(folder);
        });
        QTest::failOnWarning(QRegularExpression("^kit: "));
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:46"));
        kit::setCopyFolderMadeHook({});
        QVERIFY(!planted.isEmpty());
        QCOMPARE(folderState(planted), before);
        // Nothing of the read is left where it was made.
        if (!othersFolder)
            QCOMPARE(QDir(moved).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        removeAnything(path);
    }

    // A Kelvara.conf with a line QSettings cannot read keeps every setting QSettings
    // reads of the rest (a site's own version server stays its own), and the one line
    // said names the file and the format error; a file without one says nothing.
    void aLineQSettingsCannotReadKeepsTheRest_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("named");
        const QString builtIn("http://www.kelvara.example");
        QTest::newRow("a line without \"=\"")
            << QByteArray("[address]\nversionserver=http://127.0.0.1:48\nstray line\n")
            << QString("http://127.0.0.1:48") << 30 << true;
        QTest::newRow("a section not closed")
            << QByteArray(
                   "[address]\nversionserver=http://127.0.0.1:48\n[network\n"
                   "timeoutSeconds=9\n")
            << QString("http://127.0.0.1:48") << 9 << true;
        QTest::newRow("a key without a value")
            << QByteArray("[network]\ntimeoutSeconds=8\n[address]\nversionserver\n") << builtIn << 8
            << true;
        QTest::newRow("no such line")
            << QByteArray("[address]\nversionserver=http://127.0.0.1:48\n")
            << QString("http://127.0.0.1:48") << 30 << false;
    }
    void aLineQSettingsCannotReadKeepsTheRest() {
        QFETCH(QByteArray, text);
        QFETCH(QString, server);
        QFETCH(int, timeout);
        QFETCH(bool, named);
        const QString path = confFile();
        QVERIFY(writeFile(path, text));
        if (named)
            QTest::ignoreMessage(QtWarningMsg,
                                 QStringLiteral("kit: \"%1\" has a line QSettings cannot read (a "
                                                "format error); its other settings are read")
                                     .arg(path)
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

    // Where anyone but this user and root may rename or remove entries (so put one of
    // this user's folders at a copy's name, or take a copy's folder away), no copy is
    // made and nothing is swept: a folder of this user's renamed to a copy's name there
    // keeps its files, and the next place takes the copy.
    void aPlaceOthersMayRenameInIsRefused_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("othersFolder");
        QTest::newRow("open to all, not sticky") << 0777 << false;
        QTest::newRow("open to its group, not sticky") << 0770 << false;
        QTest::newRow("another user's, sticky and open to all") << 01777 << true;
        QTest::newRow("another user's, shut to others") << 0700 << true;
    }
    void aPlaceOthersMayRenameInIsRefused() {
        QFETCH(int, mode);
        QFETCH(bool, othersFolder);
        const passwd* const other = ::getpwnam("nobody");
        if (othersFolder && (::geteuid() != 0 || !other))
            QSKIP("another user's folders are made here only as root, for the user nobody");
        const QString path = confFile();
        writeConf(path, "http://127.0.0.1:49");
        const QString place = home_.filePath(QStringLiteral("shared"));
        QVERIFY(makeFolder(place, 0700));
        const auto cleanUp = qScopeGuard([place] { QDir(place).removeRecursively(); });
        const QString renamed = place + "/Kelvara-conf-Report";
        QVERIFY(makeFolder(renamed));
        QVERIFY(writeFile(renamed + "/report.txt", "the lab report\n"));
        QVERIFY(writeFile(renamed + "/data.csv", "t,x\n0,0\n"));
        const QString before = folderState(renamed);
        if (othersFolder)
            QCOMPARE(::chown(QFile::encodeName(place).constData(), other->pw_uid, other->pw_gid),
                     0);
        QCOMPARE(::chmod(QFile::encodeName(place).constData(), mode_t(mode)), 0);
        qputenv("TMPDIR", QFile::encodeName(place));

        FolderWatch watch({place, runtime()});
        QTest::failOnWarning(QRegularExpression("^kit: "));
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:49"));
        QCOMPARE(folderState(renamed), before);
        QCOMPARE(watch.seen(place), QStringList());
        // Made and removed in the runtime folder.
        QCOMPARE(watch.seen(runtime()).size(), 2);
        removeAnything(path);
    }

    // In a place where only this user and root rename or remove entries, a folder named
    // as a copy's is a leftover only while it holds nothing but its copy (its own
    // "<folder>.conf", or the "Kelvara.conf" of earlier runs): one of this user's
    // holding anything else is kept with all it holds, while a leftover beside it goes.
    void aLeftoverHoldsNothingButItsCopy() {
        const QString path = confFile();
        writeConf(path, "http://127.0.0.1:50");
        const QString place = home_.filePath(QStringLiteral("sticky"));
        QVERIFY(makeFolder(place, 01777));
        const auto cleanUp = qScopeGuard([place] { QDir(place).removeRecursively(); });
        const QString copy = "[address]\nwebsite=x\n";
        const QString own = place + "/Kelvara-conf-Owned1";
        QVERIFY(makeFolder(own));
        QVERIFY(writeFile(own + "/Kelvara-conf-Owned1.conf", copy.toUtf8()));
        QVERIFY(writeFile(own + "/notes.txt", "kept\n"));
        const QString earlier = place + "/Kelvara-conf-Owned2";
        QVERIFY(makeFolder(earlier));
        QVERIFY(writeFile(earlier + "/Kelvara.conf", copy.toUtf8()));
        QVERIFY(makeFolder(earlier + "/data"));
        const QString folderAsCopy = place + "/Kelvara-conf-Owned3";
        QVERIFY(makeFolder(folderAsCopy));
        QVERIFY(makeFolder(folderAsCopy + "/Kelvara-conf-Owned3.conf"));
        const QStringList kept{own, earlier, folderAsCopy};
        QStringList before;
        for (const QString& folder : kept)
            before << folderState(folder);
        const QString leftover = place + "/Kelvara-conf-Ended5";
        QVERIFY(makeFolder(leftover));
        QVERIFY(writeFile(leftover + "/Kelvara-conf-Ended5.conf", copy.toUtf8()));
        QVERIFY(writeFile(leftover + "/Kelvara.conf", copy.toUtf8()));
        qputenv("TMPDIR", QFile::encodeName(place));

        QTest::failOnWarning(QRegularExpression("^kit: "));
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:50"));
        QStringList after;
        for (const QString& folder : kept)
            after << folderState(folder);
        QCOMPARE(after, before);
        QVERIFY(!QFileInfo::exists(leftover));
        removeAnything(path);
    }

    // Where no place takes the copy, one line names each one tried and why it did not,
    // once, and the defaults serve every lookup.
    void whereNoPlaceTakesTheCopyOneLineNamesThem() {
        const QString path = confFile();
        const QString config = QFileInfo(path).path();
        writeConf(path, "http://127.0.0.1:43");
        const QString file = home_.filePath(QStringLiteral("file"));
        const QString missing = home_.filePath(QStringLiteral("missing"));
        QVERIFY(writeFile(file, "not a folder\n"));
        qputenv("TMPDIR", QFile::encodeName(file));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(missing));
        QCOMPARE(::chmod(QFile::encodeName(config).constData(), 0555), 0);
        const auto cleanUp = qScopeGuard([config, file] {
            ::chmod(QFile::encodeName(config).constData(), 0755);
            QFile::remove(file);
        });
        QTest::ignoreMessage(
            QtWarningMsg,
            QStringLiteral("kit: \"%1\" is not read, and counts as missing: no private copy "
                           "to read it from could be made in the temporary folder \"%2\" (%3), "
                           "the runtime folder \"%4\" (%5) or its own folder \"%6\" (%7)")
                .arg(path, file, errorText(ENOTDIR), missing, errorText(ENOENT), config,
                     errorText(EACCES))
                .toUtf8()
                .constData());
        QTest::failOnWarning(QRegularExpression("^kit: "));
        {
            const HeldToPermissions held;
            if (!held.held())
                QSKIP("this thread writes in a read-only folder");
            for (int round = 0; round < 3; ++round)
                for (const char* key : kKeys)
                    QVERIFY(kit::setting(QLatin1String(key)).isValid());
            QCOMPARE(kit::address("address/versionserver"), QString("http://www.kelvara.example"));
        }
        QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot),
                 QStringList{"Kelvara.conf"});
        ::chmod(QFile::encodeName(config).constData(), 0755);
        removeAnything(path);
    }
};

KELVARA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
