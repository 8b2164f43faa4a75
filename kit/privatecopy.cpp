#include "kit/privatecopy.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kit {
namespace {

std::function<void(const QString&)>& copyFolderMadeHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

// Copies are folders of this name (and six random letters or digits) with the copy
// inside, named as its folder is and ending in ".conf"; runs before that named it so.
constexpr char kCopyFolderPrefix[] = "Kelvara-conf-";
constexpr int kCopyFolderRandom = 6;
constexpr char kCopyFolderLetters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr char kEarlierCopyName[] = "Kelvara.conf";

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

// Why users other than this one and root may rename or remove what is in the folder
// `st`, and so put a folder of this user's at a copy's name or take a copy's folder
// away (empty: they may not).
QString whyOthersMayRename(const struct stat& st) {
    if (st.st_uid != 0 && st.st_uid != ::geteuid())
        return QStringLiteral("another user owns it, and may rename or remove what is in it");
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (st.st_mode & S_ISVTX) == 0)
        return QStringLiteral(
            "others may write in it without the sticky bit, and so rename or remove what is in it");
    return {};
}

// A folder a copy may be made in: what the warning calls it, its path, and why it is
// not tried (empty: it is).
struct CopyPlace {
    QString what;
    QString path;
    QString why;
};

// Where a copy is tried, in order: the temporary folder, the runtime folder, and the
// file's own folder. Only absolute paths: a relative one would put it wherever the
// program was started. The runtime folder is XDG_RUNTIME_DIR itself, not
// QStandardPaths' runtime location, which without it makes a folder in the temporary
// folder (already tried) and warns.
QList<CopyPlace> copyPlaces(const QString& ownFolder) {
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
    add(QStringLiteral("its own folder"), ownFolder, {});
    return places;
}

// Opens the folder of a place; -1 with `why` said when it is no folder, is the file
// system's root, or others may rename or remove what is in it: no copy is ever made
// or swept there.
int openCopyPlace(const CopyPlace& place, QString& why) {
    const int fd =
        ::open(QFile::encodeName(place.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = errorText(errno);
        return -1;
    }
    struct stat folder, root;
    if (::fstat(fd, &folder) != 0)
        why = errorText(errno);
    else if (::stat("/", &root) == 0 && folder.st_dev == root.st_dev &&
             folder.st_ino == root.st_ino)
        why = QStringLiteral("it is the root folder");
    else
        why = whyOthersMayRename(folder);
    if (why.isEmpty())
        return fd;
    ::close(fd);
    return -1;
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

// Whether the copy folder `fd`, named `name`, holds nothing but its copy: its own
// "<name>.conf", and the "Kelvara.conf" of earlier runs, neither of them a folder
// (a link by such a name is only a link, removed, never followed).
bool holdsOnlyItsCopy(int fd, const char* name) {
    DIR* const dir = listFolder(fd);
    if (!dir)
        return false;
    const QByteArray own = QByteArray(name) + ".conf";
    bool only = true;
    for (;;) {
        errno = 0;
        const dirent* const entry = ::readdir(dir);
        if (!entry) {
            // A listing cut short by an error says nothing of the rest.
            only = only && errno == 0;
            break;
        }
        const char* entryName = entry->d_name;
        if (strcmp(entryName, ".") == 0 || strcmp(entryName, "..") == 0)
            continue;
        struct stat st;
        if ((own != entryName && strcmp(entryName, kEarlierCopyName) != 0) ||
            ::fstatat(fd, entryName, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) {
            only = false;
            break;
        }
    }
    ::closedir(dir);
    return only;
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
// in the place `placeFd`, where no other user may rename or remove entries: this
// user's copy folders that no run holds and that hold nothing but their copy. A run
// holds the lock of its folder as long as it uses it, so one in use is never taken.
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
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0 && holdsOnlyItsCopy(folder, entry->d_name)) {
            ::unlinkat(folder, (QByteArray(entry->d_name) + ".conf").constData(), 0);
            ::unlinkat(folder, kEarlierCopyName, 0);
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
// it and every folder above it are folders in which no one but this user and root may
// rename or remove entries. Empty where its path is no such one.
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
            !whyOthersMayRename(st).isEmpty())
            return {};
        if (folder == "/")
            return path;
        const qsizetype slash = folder.lastIndexOf('/');
        folder = slash > 0 ? folder.left(slash) : QByteArray("/");
    }
}

// The path the reader reads the copy by (`copy`, named `copyName`, in this user's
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

// What became of a copy in one place: whether it was made and read there (no other
// place is tried then), and why not.
struct CopyIn {
    bool read = false;
    QString why;
};

// Makes a copy of `bytes` in a private folder made afresh in the place `placeFd`
// (only this user can reach it) and named anew each time, so that a reader that keeps
// what it read of a file by its name (QSettings) never takes one copy for another;
// runs `read` on it. The folder is locked while it is in use and removed, copy and
// all, once it is read.
CopyIn copyIn(int placeFd, const QString& placePath, const QByteArray& bytes,
              const std::function<void(const QString&)>& read) {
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
        // No other user may rename in the place, but what is there by now is looked at
        // all the same: what is not this user's folder is left as it is.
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
        CopyIn result;
        if (error != 0) {
            result.why = errorText(error);
        } else if (const QString path =
                       copyReadPath(folder, written, copyName, placeFd, placePath, name);
                   path.isEmpty()) {
            result.why = QStringLiteral(
                "without /proc a copy there would be read by a path other users can change");
        } else {
            read(path);
            result.read = true;
        }
        ::unlinkat(folder, copyName.constData(), 0);
        ::unlinkat(placeFd, name.constData(), AT_REMOVEDIR);
        ::close(folder);
        return result;
    }
    return {false, errorText(EEXIST)};
}

}  // namespace

PrivateCopy readPrivateCopy(const QByteArray& bytes, const QString& ownFolder,
                            const std::function<void(const QString& path)>& read) {
    PrivateCopy result;
    QStringList tried;
    for (const CopyPlace& place : copyPlaces(ownFolder)) {
        const QString named =
            place.path.isEmpty()
                ? place.what
                : QStringLiteral("%1 \"%2\"").arg(place.what, QDir::toNativeSeparators(place.path));
        QString why = place.why;
        const int fd = why.isEmpty() ? openCopyPlace(place, why) : -1;
        if (fd >= 0) {
            removeLeftovers(fd);
            if (!result.read) {
                const CopyIn copy = copyIn(fd, place.path, bytes, read);
                result.read = copy.read;
                why = copy.why;
                if (copy.read)
                    result.place = named;
            }
            ::close(fd);
        }
        if (!result.read)
            tried.append(QStringLiteral("%1 (%2)").arg(named, why));
    }
    if (!result.read) {
        const QString last = tried.takeLast();
        result.why = QStringLiteral("no private copy to read it from could be made in ") +
                     tried.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
    }
    return result;
}

void setCopyFolderMadeHook(std::function<void(const QString& folder)> hook) {
    copyFolderMadeHook() = std::move(hook);
}

}  // namespace kit
