/*
 * Makes, recognises, describes and removes file system entries that are not plain files, for tests
 * of code that must not read them. The kind strings tie it together: notAFileKinds() lists them,
 * placeNotAFile() builds the entry and notAFileReason() gives the words expected in the warning,
 * so a new kind has to be spelt alike in each. Helper entries sit beside the path under the
 * suffixes ".target", ".sub" and ".other", and removeAnything() deletes those names as well.
 * FifoWatchdog is separate: its thread frees readers stuck on a FIFO, so that a failing test ends
 * instead of hanging.
 */
#include "support/notafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <chrono>

namespace kelvaratest {
namespace {

// A device node like /dev/null, made in the test's own folder: should a guard ever
// fail, a write through a link to it replaces this node, never a real device.
bool makeDevice(const QString& p) {
    return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// Making a device node usually needs privileges, so it is tried once per process and the result
// kept. The process id in the name keeps tests running side by side apart.
bool mayMakeDevices() {
    static const bool may = [] {
        const QString probe =
            QDir::temp().filePath(QStringLiteral("kelvara-device-probe-%1").arg(::getpid()));
        const bool made = makeDevice(probe);
        QFile::remove(probe);
        return made;
    }();
    return may;
}

// A socket's name stays in the folder after the socket is closed.
bool makeSocket(const QString& p) {
    const QByteArray name = QFile::encodeName(p);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name must leave room for the closing zero, which the zeroed struct supplies; a longer
    // path is refused rather than cut short.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // bind() is what creates the entry, and it fails if the name is taken, so the path has to be
    // cleared first.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

}  // namespace

QStringList notAFileKinds() {
    QStringList kinds{
        QStringLiteral("FIFO"),           QStringLiteral("folder"),
        QStringLiteral("link to a FIFO"), QStringLiteral("link to a folder"),
        QStringLiteral("socket"),         QStringLiteral("link loop"),
        QStringLiteral("dangling link"),  QStringLiteral("link through a linked folder to a FIFO")};
    if (mayMakeDevices())
        kinds << QStringLiteral("link to a device");
    return kinds;
}

// lstat() looks at the entry itself, so a link to a FIFO gives false here.
bool isFifo(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// stat() follows links, so a link to a FIFO gives true; a dangling link or a loop makes the call
// fail and gives false.
bool leadsToAFifo(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

namespace {

// The parts of a "link through a linked folder to a FIFO" beside `path`: the link to
// the folder, the folder, and the FIFO the system takes `path` to.
QString linkedFolderLink(const QString& path) {
    return path + QStringLiteral(".sub");
}
QString linkedFolder(const QString& path) {
    return path + QStringLiteral(".other");
}
// For "/t/x" this is "/t/x.other/x.target".
QString linkedFifo(const QString& path) {
    return linkedFolder(path) + QLatin1Char('/') + QFileInfo(path).fileName() +
           QStringLiteral(".target");
}

}  // namespace

void removeAnything(const QString& path) {
    for (const QString& p :
         {path, path + QStringLiteral(".target"), linkedFolderLink(path), linkedFolder(path)}) {
        const QFileInfo info(p);
        // isDir() follows links, so the second test is needed: a link to a folder is removed as a
        // link, and the folder it leads to is not emptied through it.
        if (info.isDir() && !info.isSymLink())
            QDir(p).removeRecursively();
        else
            QFile::remove(p);
    }
}

void addNotAFileRows() {
    QTest::addColumn<QString>("kind");
    for (const QString& kind : notAFileKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Starts from a cleared path, so it can be called again with another kind. False means that a step
// failed or the kind is unknown; parts already made then stay until removeAnything().
bool placeNotAFile(const QString& path, const QString& kind) {
    removeAnything(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString target = path + QStringLiteral(".target");
    auto fifo = [](const QString& p) {
        return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0;
    };
    if (kind == QLatin1String("FIFO"))
        return fifo(path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("socket"))
        return makeSocket(path);
    if (kind == QLatin1String("link to a FIFO"))
        return fifo(target) && QFile::link(target, path);
    if (kind == QLatin1String("link to a folder"))
        return QDir().mkpath(target) && QFile::link(target, path);
    if (kind == QLatin1String("link to a device"))
        return makeDevice(target) && QFile::link(target, path);
    // A link may name something that does not exist yet, so two links can be made to point at each
    // other.
    if (kind == QLatin1String("link loop"))
        return QFile::link(target, path) && QFile::link(path, target);
    if (kind == QLatin1String("dangling link"))
        return QFile::link(target, path);
    if (kind == QLatin1String("link through a linked folder to a FIFO")) {
        // The links' texts exactly as written, ".." and all.
        const QString name = QFileInfo(path).fileName();
        // For "/t/x", "x" leads to "x.sub/../x.target" and "x.sub" to "x.other/deep". The system
        // follows "x.sub" first, so ".." is "/t/x.other" and the end is the FIFO there. Cancelling
        // "x.sub/.." as text would give "/t/x.target" instead, the unrelated regular file.
        auto link = [](const QString& text, const QString& at) {
            return ::symlink(QFile::encodeName(text).constData(),
                             QFile::encodeName(at).constData()) == 0;
        };
        QFile unrelated(target);
        return unrelated.open(QIODevice::WriteOnly) && unrelated.write("the unrelated x") > 0 &&
               (unrelated.close(), true) &&
               QDir().mkpath(linkedFolder(path) + QStringLiteral("/deep")) &&
               fifo(linkedFifo(path)) &&
               link(name + QStringLiteral(".other/deep"), linkedFolderLink(path)) &&
               link(name + QStringLiteral(".sub/../") + name + QStringLiteral(".target"), path);
    }
    return false;
}

QString notAFileReason(const QString& path, const QString& kind) {
    if (kind == QLatin1String("folder") || kind == QLatin1String("link to a folder"))
        return QStringLiteral("it is a folder");
    if (kind == QLatin1String("link loop"))
        return QStringLiteral("it is a link that leads round in a loop");
    if (kind == QLatin1String("dangling link"))
        return QStringLiteral("it is a link to \"%1\", which does not exist")
            .arg(QDir::toNativeSeparators(path + QStringLiteral(".target")));
    // FIFOs, sockets, devices and the links to them share this reason.
    return QStringLiteral("it is not a regular file");
}

// The path is escaped because its dots would match any character, and the anchors demand the whole
// message. Passing both values to one arg() call keeps a "%2" inside the path from being replaced.
QRegularExpression notReadWarning(const QString& path, const QString& kind) {
    return QRegularExpression(
        "^kit: " +
        QRegularExpression::escape(
            QStringLiteral("\"%1\" is not read, and counts as missing: %2")
                .arg(QDir::toNativeSeparators(path), notAFileReason(path, kind))) +
        "$");
}

// Gives a text to compare before and after an operation. A link to a FIFO at "/t/x" reads "link to
// /t/x.target | FIFO". Only regular files are opened, since opening a FIFO to read would wait for
// a writer.
QString describe(const QString& path) {
    QStringList parts;
    for (const QString& p :
         {path, path + QStringLiteral(".target"), linkedFolderLink(path), linkedFifo(path)}) {
        const QByteArray name = QFile::encodeName(p);
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0) {
            // The linked folder's parts only where the kind has them.
            if (p == path || p == path + QStringLiteral(".target"))
                parts << QStringLiteral("nothing");
        } else if (S_ISLNK(st.st_mode)) {
            char to[4096];
            // readlink() adds no closing zero, so the length has to come from n.
            const ssize_t n = ::readlink(name.constData(), to, sizeof to);
            parts << QStringLiteral("link to ") +
                         (n < 0 ? QStringLiteral("?") : QFile::decodeName(QByteArray(to, int(n))));
        } else if (S_ISREG(st.st_mode)) {
            QFile f(p);
            parts << QStringLiteral("file: ") +
                         QString::fromUtf8(f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
        } else if (S_ISDIR(st.st_mode)) {
            parts << QStringLiteral("folder");
        } else if (S_ISFIFO(st.st_mode)) {
            parts << QStringLiteral("FIFO");
        } else if (S_ISSOCK(st.st_mode)) {
            parts << QStringLiteral("socket");
        } else if (S_ISCHR(st.st_mode)) {
            parts << QStringLiteral("device %1,%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
        } else {
            parts << QStringLiteral("other");
        }
    }
    return parts.join(QStringLiteral(" | "));
}

// The thread starts during member initialisation and uses mutex_, wake_, done_ and fired_ at once,
// so thread_ must be declared after them.
FifoWatchdog::FifoWatchdog(QStringList fifos, int seconds)
    : thread_([this, fifos, seconds] {
          std::unique_lock lock(mutex_);
          // True means that the test let go in time, and the thread ends without firing.
          if (wake_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; }))
              return;
          fired_ = true;
          // Keep letting readers through until the test lets go.
          while (!done_) {
              for (const QString& f : fifos) {
                  // Without blocking, this open succeeds only if a reader is there. It releases a
                  // reader waiting in open(), and the close then gives it end of file.
                  const int fd = ::open(QFile::encodeName(f).constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0)
                      ::close(fd);
              }
              // The wait gives up the mutex between rounds, so the destructor can set done_.
              wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
          }
      }) {}

// done_ is set under the mutex so that the thread cannot miss the wake-up between its check and
// its sleep. The inner block frees the mutex before join(); holding it would keep the thread from
// ever finishing.
FifoWatchdog::~FifoWatchdog() {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

}  // namespace kelvaratest
