#include "kit/filekind.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace kit {
namespace {

// As many links in a row as the system follows; a longer chain counts as a loop, as
// the system says.
constexpr int kMostLinks = 40;

QString loopReason() {
    return QStringLiteral("it is a link that leads round in a loop");
}

QString shown(const QByteArray& path) {
    return QDir::toNativeSeparators(QFile::decodeName(path));
}

// The path with every link and "." or ".." resolved, as the system resolves it; empty
// (with the system's error in `error`) when it cannot be.
QByteArray realPath(const QByteArray& path, int* error) {
    char* real = ::realpath(path.isEmpty() ? "/" : path.constData(), nullptr);
    if (!real) {
        *error = errno;
        return {};
    }
    QByteArray out(real);
    std::free(real);
    return out;
}

// `name` in `folder`, a folder the system has resolved.
QByteArray inFolder(const QByteArray& folder, const QByteArray& name) {
    return (folder == "/" ? QByteArray() : folder) + '/' + name;
}

// A missing place as the user can find it: the part of it that the system reaches,
// resolved, and the rest as the link said it.
QString shownMissing(const QByteArray& path) {
    const QList<QByteArray> parts = path.split('/');
    for (qsizetype keep = parts.size() - 1; keep > 0; --keep) {
        int error = 0;
        const QByteArray reached = realPath(parts.mid(0, keep).join('/'), &error);
        if (!reached.isEmpty())
            return shown(inFolder(reached, parts.mid(keep).join('/')));
    }
    return shown(path);
}

QString missingReason(const QByteArray& path) {
    return QStringLiteral("it is a link to \"%1\", which does not exist").arg(shownMissing(path));
}

QString kindReason(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    return QStringLiteral("it is not a regular file");
}

bool readLink(const QByteArray& path, QByteArray* target) {
    QByteArray buffer(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(path.constData(), buffer.data(), size_t(buffer.size()));
        if (n < 0)
            return false;
        if (n < buffer.size()) {
            *target = buffer.left(n);
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

FileAt fileAt(const QString& path) {
    FileAt at;
    at.path = path;
    if (path.isEmpty())
        return at;
    QByteArray current = QFile::encodeName(path);
    if (!current.startsWith('/'))
        current = inFolder(QFile::encodeName(QDir::currentPath()), current);
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        // The folder first, where the system takes it; then the last name in it.
        const qsizetype slash = current.lastIndexOf('/');
        const QByteArray name = current.mid(slash + 1);
        QByteArray place;
        int error = 0;
        if (name.isEmpty() || name == "." || name == "..") {
            // The path names a folder ("/" at its end, "." or ".."): the system takes
            // it whole.
            place = realPath(current, &error);
        } else {
            const QByteArray folder = realPath(current.left(slash), &error);
            if (!folder.isEmpty())
                place = inFolder(folder, name);
        }
        if (place.isEmpty()) {
            // The path's own folder cannot be reached: nothing to judge. A link's can
            // not: it leads nowhere.
            if (hop > 0)
                at.why = error == ELOOP ? loopReason() : missingReason(current);
            return at;
        }
        at.path = QFile::decodeName(place);
        struct stat st {};
        if (::lstat(place.constData(), &st) != 0) {
            // Nothing there: a new file is made here. A link's target missing: the link
            // leads nowhere. Any other failure is left to the read or write.
            if (hop > 0 && errno == ENOENT)
                at.why = missingReason(place);
            return at;
        }
        at.exists = true;
        if (!S_ISLNK(st.st_mode)) {
            at.why = kindReason(st.st_mode);
            return at;
        }
        QByteArray target;
        if (!readLink(place, &target) || target.isEmpty()) {
            at.exists = false;
            continue;  // gone or changed since it was looked at: look again
        }
        // A link's text is taken from the folder that holds the link.
        current =
            target.startsWith('/') ? target : inFolder(place.left(place.lastIndexOf('/')), target);
    }
    at.why = loopReason();
    return at;
}

QString whyNotARegularFile(const QString& path) {
    return fileAt(path).why;
}

Opened openRegularFile(QFile& file, const QString& path, QString* why) {
    auto say = [why](Opened result, const QString& reason = {}) {
        if (why)
            *why = reason;
        return result;
    };
    const FileAt at = fileAt(path);
    if (!at.why.isEmpty())
        return say(Opened::NotAFile, at.why);
    // Opened without waiting for a writer (a FIFO's open does) and judged again on
    // what was opened: the path may have changed since it was judged.
    const QByteArray name = QFile::encodeName(at.path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
            case ENOENT:
            case ENOTDIR:
                return say(Opened::Nothing);
            case ELOOP:
                return say(Opened::NotAFile, loopReason());
            default:
                return say(Opened::Unreadable, QStringLiteral("it cannot be read"));
        }
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return say(Opened::Unreadable, QStringLiteral("it cannot be read"));
    }
    if (const QString kind = kindReason(st.st_mode); !kind.isEmpty()) {
        ::close(fd);
        return say(Opened::NotAFile, kind);
    }
    // A regular file never makes a read wait; reads are ordinary ones from here.
    if (const int flags = ::fcntl(fd, F_GETFL); flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return say(Opened::Unreadable, QStringLiteral("it cannot be read"));
    }
    return say(Opened::File);
}

namespace {

// SIGXFSZ ignored; what it was given before goes to `before`, where given.
bool ignoreFileSizeSignal(struct sigaction* before) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    return ::sigaction(SIGXFSZ, &ignore, before) == 0;
}

}  // namespace

void failWritesPastTheFileSizeLimit() {
    ignoreFileSizeSignal(nullptr);
}

FileSizeLimitFailsWrites::FileSizeLimitFailsWrites() : saved_(ignoreFileSizeSignal(&before_)) {}

FileSizeLimitFailsWrites::~FileSizeLimitFailsWrites() {
    if (saved_)
        ::sigaction(SIGXFSZ, &before_, nullptr);
}

}  // namespace kit
