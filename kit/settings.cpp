#include "kit/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include "kit/filekind.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace kit {
namespace {

void warnNotRead(const QString& path, const QString& why) {
    qWarning("kit: \"%s\" is not read, and counts as missing: %s",
             qPrintable(QDir::toNativeSeparators(path)), qPrintable(why));
}

// Built-in defaults; Kelvara.conf in the application config folder overrides them.
const QHash<QString, QVariant>& defaults() {
    static const QHash<QString, QVariant> d{
        {QStringLiteral("address/website"), QStringLiteral("http://www.kelvara.example/")},
        {QStringLiteral("address/product"), QStringLiteral("http://www.kelvara.example/kelvara/")},
        // The update notice's "Download Now": the product page unless set apart.
        {QStringLiteral("address/download"), QStringLiteral("http://www.kelvara.example/kelvara/")},
        {QStringLiteral("address/support"), QStringLiteral("support@kelvara.example")},
        {QStringLiteral("address/cramer"),
         QStringLiteral("http://www.kelvara.example/reference/cramers-rule.html")},
        {QStringLiteral("address/versionserver"), QStringLiteral("http://www.kelvara.example")},
        {QStringLiteral("network/timeoutSeconds"), 30},
    };
    return d;
}

QHash<QString, QVariant>& overrides() {
    static QHash<QString, QVariant> o;
    return o;
}

// What Kelvara.conf held when it was read, and where it was read from.
struct ConfFile {
    bool read = false;
    QString path;
    QHash<QString, QVariant> values;
};

ConfFile& confFile() {
    static ConfFile c;
    return c;
}

// Far more than any real Kelvara.conf (a few addresses and a time-out) holds: one
// larger is left unread, so that it costs neither start-up time nor memory (QSettings
// keeps a file it has read in memory for the run).
constexpr qint64 kMaxConfBytes = 1 << 20;

std::function<void()>& judgedHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void(const QString&)>& copyFolderMadeHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

// Private copies of Kelvara.conf are folders of this name (and six random letters or
// digits) with the copy inside, named as its folder is and ending in ".conf".
constexpr char kCopyFolderPrefix[] = "Kelvara-conf-";
constexpr int kCopyFolderRandom = 6;
constexpr char kCopyFolderLetters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString errorText(int error) {
    return QString::fromLocal8Bit(strerror(error));
}

bool isCopyFolderName(const char* name) {
    const size_t prefix = sizeof kCopyFolderPrefix - 1;
    if (strncmp(name, kCopyFolderPrefix, prefix) != 0 || strlen(name) != prefix + kCopyFolderRandom)
        return false;
    for (const char* c = name + prefix; *c; ++c)
        if (!strchr(kCopyFolderLetters, *c))
            return false;
    return true;
}

QByteArray newCopyFolderName() {
    QByteArray name(kCopyFolderPrefix);
    for (int i = 0; i < kCopyFolderRandom; ++i)
        name += kCopyFolderLetters[QRandomGenerator::global()->bounded(
            int(sizeof kCopyFolderLetters - 1))];
    return name;
}

// A folder a private copy may be made in: what the warning calls it, its path, and
// why it is not tried (empty: it is).
struct CopyPlace {
    QString what;
    QString path;
    QString why;
};

// Where a private copy is tried, in order: the temporary folder, the runtime folder,
// and the folder Kelvara.conf is in. Only absolute paths: a relative one would put it
// wherever the program was started. The runtime folder is XDG_RUNTIME_DIR itself, not
// QStandardPaths' runtime location, which without it makes a folder in the temporary
// folder (already tried) and warns.
QList<CopyPlace> copyPlaces(const QString& confFolder) {
    QList<CopyPlace> places;
    const auto add = [&places](const QString& what, const QString& path, const QString& unset) {
        CopyPlace place{what, path, {}};
        if (path.isEmpty())
            place.why = unset;
        else if (!QDir::isAbsolutePath(path))
            place.why = QStringLiteral("it is not an absolute path");
        places.append(place);
    };
    const QString tmp = qEnvironmentVariable("TMPDIR");
    add(QStringLiteral("the temporary folder"), tmp.isEmpty() ? QStringLiteral("/tmp") : tmp, {});
    add(QStringLiteral("the runtime folder"), qEnvironmentVariable("XDG_RUNTIME_DIR"),
        QStringLiteral("XDG_RUNTIME_DIR is not set"));
    add(QStringLiteral("its own folder"), confFolder, {});
    return places;
}

// Opens the folder of a place; -1 with `why` said when it is no folder, or is the
// file system's root, where no copy is ever made.
int openCopyPlace(const CopyPlace& place, QString& why) {
    const int fd =
        ::open(QFile::encodeName(place.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = errorText(errno);
        return -1;
    }
    struct stat folder, root;
    if (::fstat(fd, &folder) == 0 && ::stat("/", &root) == 0 && folder.st_dev == root.st_dev &&
        folder.st_ino == root.st_ino) {
        ::close(fd);
        why = QStringLiteral("it is the root folder");
        return -1;
    }
    return fd;
}

// The entries of the folder `fd`, read through a descriptor of their own (closedir
// closes it, and leaves `fd` open); null where it cannot be read.
DIR* listFolder(int fd) {
    const int listing = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return nullptr;
    DIR* const dir = ::fdopendir(listing);
    if (!dir)
        ::close(listing);
    return dir;
}

// Removes the entries of the folder `fd` that are no folders (a link is removed, never
// followed).
void removeFilesIn(int fd) {
    DIR* const dir = listFolder(fd);
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
        if (entry->d_type != DT_DIR)
            ::unlinkat(fd, entry->d_name, 0);
    ::closedir(dir);
}

bool isOwnFolder(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// Opens the folder `name` of the place `placeFd` only when it is this user's own: its
// owner is looked at before anything is opened (a link is never followed), so another
// user's is never opened, however many of them others put in a shared folder. It is
// then held by a handle that opens nothing (O_PATH), and opened through it only once
// that is seen to be the same folder, still this user's: one put in its place in
// between is never opened either. -1 otherwise, with `notOurs` set where what stands
// there is not this user's folder, and errno where the system failed.
int openOwnFolder(int placeFd, const char* name, bool& notOurs) {
    notOurs = false;
    struct stat seen;
    if (::fstatat(placeFd, name, &seen, AT_SYMLINK_NOFOLLOW) != 0)
        return -1;
    if (!isOwnFolder(seen)) {
        notOurs = true;
        return -1;
    }
    const int handle = ::openat(placeFd, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return -1;
    struct stat held;
    int folder = -1;
    if (::fstat(handle, &held) == 0) {
        if (held.st_dev == seen.st_dev && held.st_ino == seen.st_ino && isOwnFolder(held))
            folder = ::openat(handle, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        else
            notOurs = true;
    }
    const int error = errno;
    ::close(handle);
    errno = error;
    return folder;
}

// Removes what earlier runs that ended while their copy existed (a crash, a kill) left
// in the place `placeFd`: this user's copy folders that no run holds. A run holds the
// lock of its folder as long as it uses it, so one in use is never taken.
void removeLeftovers(int placeFd) {
    DIR* const dir = listFolder(placeFd);
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        // Where the file system does not say what an entry is, openOwnFolder looks.
        if ((entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) ||
            !isCopyFolderName(entry->d_name))
            continue;
        bool notOurs = false;
        const int folder = openOwnFolder(placeFd, entry->d_name, notOurs);
        if (folder < 0)
            continue;
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
            removeFilesIn(folder);
            ::unlinkat(placeFd, entry->d_name, AT_REMOVEDIR);
        }
        ::close(folder);
    }
    ::closedir(dir);
}

bool writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            at += n;
    }
    return true;
}

// The place `placeFd` by a path without links whose meaning no other user can change:
// it and every folder above it are this user's or root's, and no one else may write in
// them or (the sticky bit) remove or rename in them what is not theirs. Empty where its
// path is no such one.
QByteArray pathOnlyOursToChange(int placeFd, const QString& placePath) {
    char* const resolved = ::realpath(QFile::encodeName(placePath).constData(), nullptr);
    if (!resolved)
        return {};
    const QByteArray path(resolved);
    ::free(resolved);
    struct stat place, st;
    if (::fstat(placeFd, &place) != 0 || ::lstat(path.constData(), &st) != 0 ||
        st.st_dev != place.st_dev || st.st_ino != place.st_ino)
        return {};
    for (QByteArray folder = path;;) {
        if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            (st.st_uid != 0 && st.st_uid != ::geteuid()) ||
            ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (st.st_mode & S_ISVTX) == 0))
            return {};
        if (folder == "/")
            return path;
        const qsizetype slash = folder.lastIndexOf('/');
        folder = slash > 0 ? folder.left(slash) : QByteArray("/");
    }
}

// The path QSettings reads the copy by (`copy`, named `copyName`, in this user's
// private folder `folderFd`, which is `name` in the place): through the folder's
// descriptor (/proc/self/fd), so that what is read is the copy written, whatever has
// been put at the folder's path since. Where /proc does not show it, the folder's
// path, but only where no other user can change what that names. Empty where neither
// will do.
QString copyReadPath(int folderFd, const struct stat& copy, const QByteArray& copyName, int placeFd,
                     const QString& placePath, const QByteArray& name) {
    const QByteArray through = "/proc/self/fd/" + QByteArray::number(folderFd) + '/' + copyName;
    struct stat seen;
    if (::stat(through.constData(), &seen) == 0 && seen.st_dev == copy.st_dev &&
        seen.st_ino == copy.st_ino)
        return QFile::decodeName(through);
    const QByteArray place = pathOnlyOursToChange(placeFd, placePath);
    return place.isEmpty() ? QString() : QFile::decodeName(place + '/' + name + '/' + copyName);
}

// Reads the settings' own keys from the copy at `path` into `values`; none, and why
// (in QSettings' terms), where QSettings fails to read it.
QString readCopy(const QString& path, QHash<QString, QVariant>& values) {
    const QSettings conf(path, QSettings::IniFormat);
    // QSettings reads a section's keys only when one is asked for, and finds their
    // errors then: all are read before its status is seen.
    conf.allKeys();
    switch (conf.status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError:
            return QStringLiteral("an access error");
        case QSettings::FormatError:
            return QStringLiteral("a format error");
    }
    for (auto it = defaults().begin(); it != defaults().end(); ++it)
        if (conf.contains(it.key()))
            values.insert(it.key(), conf.value(it.key()));
    return {};
}

// What became of a copy of Kelvara.conf in one place: whether it was made there (no
// other place is tried then), and why it was not made or, made, not read (empty: it
// was read).
struct CopyRead {
    bool made = false;
    QString why;
};

// The settings' own keys in INI text, read by QSettings as it reads any INI file:
// from a copy in a private folder made afresh in the place `placeFd` (only this user
// can reach it) and named anew each time, so that QSettings, which keeps what it read
// of a file by its name, never takes one Kelvara.conf for another. The folder is
// locked while it is in use and removed, copy and all, once it is read. A read that
// QSettings fails (status() not NoError) gives no values.
CopyRead parseConfIn(int placeFd, const QString& placePath, const QByteArray& bytes,
                     QHash<QString, QVariant>& values) {
    // A fresh folder is taken by another start's removal of leftovers only in the
    // moment before it is locked; a new one is made then.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray name = newCopyFolderName();
        if (::mkdirat(placeFd, name.constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            return {false, errorText(errno)};
        }
        if (copyFolderMadeHook())
            copyFolderMadeHook()(QDir(placePath).filePath(QString::fromLatin1(name)));
        // Where others may write in the place without the sticky bit, what is there by
        // now may be theirs: it is left as it is, and no copy is made there.
        bool notOurs = false;
        const int folder = openOwnFolder(placeFd, name.constData(), notOurs);
        if (folder < 0) {
            const int error = errno;
            if (notOurs)
                return {false, QStringLiteral("the folder made there was replaced by something "
                                              "that is not this user's folder")};
            if (error == ENOENT)
                continue;
            ::unlinkat(placeFd, name.constData(), AT_REMOVEDIR);
            return {false, errorText(error)};
        }
        // Where the file system has no locks, nothing removes the folder while it is in
        // use either (only a folder that is locked is taken as a leftover).
        if (::flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(folder);
            continue;
        }
        // Exactly these, whatever the umask; where the system keeps others' access all
        // the same (a file system without modes), no copy is made there.
        struct stat made;
        if (::fchmod(folder, 0700) != 0 || ::fstat(folder, &made) != 0 ||
            (made.st_mode & 077) != 0) {
            ::close(folder);
            ::unlinkat(placeFd, name.constData(), AT_REMOVEDIR);
            return {false, QStringLiteral("the folder made there cannot be made private")};
        }
        const QByteArray copyName = name + ".conf";
        const int copy = ::openat(folder, copyName.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (copy < 0) {
            const int error = errno;
            ::close(folder);
            if (error == ENOENT)
                continue;
            ::unlinkat(placeFd, name.constData(), AT_REMOVEDIR);
            return {false, errorText(error)};
        }
        ::fchmod(copy, 0600);
        int error = writeAll(copy, bytes) ? 0 : errno;
        struct stat written;
        if (error == 0 && ::fstat(copy, &written) != 0)
            error = errno;
        if (::close(copy) != 0 && error == 0)
            error = errno;
        CopyRead result;
        if (error != 0) {
            result.why = errorText(error);
        } else if (const QString path =
                       copyReadPath(folder, written, copyName, placeFd, placePath, name);
                   path.isEmpty()) {
            result.why = QStringLiteral(
                "without /proc a copy there would be read by a path other users can change");
        } else {
            result = {true, readCopy(path, values)};
        }
        ::unlinkat(folder, copyName.constData(), 0);
        ::unlinkat(placeFd, name.constData(), AT_REMOVEDIR);
        ::close(folder);
        return result;
    }
    return {false, errorText(EEXIST)};
}

// Reads `bytes` from a private copy in the first place that can take one, and first
// removes the leftovers of earlier runs from every place. Empty, or why no place could
// take it, or why QSettings did not read the copy made.
QString parseConf(const QString& confFolder, const QByteArray& bytes,
                  QHash<QString, QVariant>& values) {
    bool made = false;
    QString notRead;
    QStringList tried;
    for (const CopyPlace& place : copyPlaces(confFolder)) {
        const QString named =
            place.path.isEmpty()
                ? place.what
                : QStringLiteral("%1 \"%2\"").arg(place.what, QDir::toNativeSeparators(place.path));
        QString why = place.why;
        const int fd = why.isEmpty() ? openCopyPlace(place, why) : -1;
        if (fd >= 0) {
            removeLeftovers(fd);
            if (!made) {
                const CopyRead copy = parseConfIn(fd, place.path, bytes, values);
                made = copy.made;
                why = copy.why;
                if (made && !why.isEmpty())
                    notRead = QStringLiteral("QSettings could not read its private copy in %1 (%2)")
                                  .arg(named, why);
            }
            ::close(fd);
        }
        if (!made)
            tried.append(QStringLiteral("%1 (%2)").arg(named, why));
    }
    if (made)
        return notRead;
    const QString last = tried.takeLast();
    return QStringLiteral("no private copy to read it from could be made in ") +
           tried.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// Every value of the settings file at `path`; none when it is missing, unreadable,
// no file or far too large (which is said on stderr).
QHash<QString, QVariant> readConf(const QString& path) {
    QHash<QString, QVariant> values;
    QFile judged;
    if (!openSettingsFile(judged, path))
        return values;
    const QString tooLarge = QStringLiteral("it is larger than 1 MB");
    if (judged.size() > kMaxConfBytes) {
        warnNotRead(path, tooLarge);
        return values;
    }
    if (judgedHook())
        judgedHook()();
    // Read from the descriptor that was judged, never opened again by name (a FIFO
    // put at the path since would block the read for good), and no more than the
    // bound, however the file has grown since its size was checked.
    const QByteArray bytes = judged.read(kMaxConfBytes + 1);
    if (bytes.size() > kMaxConfBytes) {
        warnNotRead(path, tooLarge);
        return values;
    }
    const QString why = parseConf(QFileInfo(path).path(), bytes, values);
    if (!why.isEmpty())
        warnNotRead(path, why);
    return values;
}

// Kelvara.conf's values, read at the first lookup of a run (and again only when the
// application config folder moves, as it does between tests).
const QHash<QString, QVariant>& confValues() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString path = QDir(folder).filePath(QStringLiteral("Kelvara.conf"));
    ConfFile& conf = confFile();
    if (!conf.read || conf.path != path) {
        conf.values = readConf(path);
        conf.path = path;
        conf.read = true;
    }
    return conf.values;
}

}  // namespace

QVariant setting(const QString& key) {
    if (auto it = overrides().find(key); it != overrides().end())
        return it.value();
    const QHash<QString, QVariant>& conf = confValues();
    if (auto it = conf.find(key); it != conf.end())
        return it.value();
    return defaults().value(key);
}

QString address(const QString& key) {
    return setting(key).toString();
}

void overrideSetting(const QString& key, const QVariant& value) {
    overrides().insert(key, value);
}

void clearSettingOverrides() {
    overrides().clear();
}

void rereadSettingsFile() {
    confFile() = ConfFile{};
}

bool openSettingsFile(QFile& file, const QString& path) {
    QString why;
    const Opened opened = openRegularFile(file, path, &why);
    if (opened == Opened::NotAFile)
        warnNotRead(path, why);
    return opened == Opened::File;
}

void setSettingsFileJudgedHook(std::function<void()> hook) {
    judgedHook() = std::move(hook);
}

void setCopyFolderMadeHook(std::function<void(const QString& folder)> hook) {
    copyFolderMadeHook() = std::move(hook);
}

}  // namespace kit
