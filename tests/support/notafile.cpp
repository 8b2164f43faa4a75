#include "support/notafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace kelvaratest {

QStringList notAFileKinds() {
    // No links to devices: should a guard ever fail, a write through the link would
    // replace the device itself when the tests run as root.
    return {QStringLiteral("FIFO"), QStringLiteral("folder"), QStringLiteral("link to a FIFO"),
            QStringLiteral("link to a folder")};
}

bool isFifo(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

void removeAnything(const QString& path) {
    for (const QString& p : {path, path + QStringLiteral(".target")}) {
        const QFileInfo info(p);
        if (info.isDir() && !info.isSymLink())
            QDir(p).removeRecursively();
        else
            QFile::remove(p);
    }
}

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
    if (kind == QLatin1String("link to a FIFO"))
        return fifo(target) && QFile::link(target, path);
    if (kind == QLatin1String("link to a folder"))
        return QDir().mkpath(target) && QFile::link(target, path);
    return false;
}

FifoWatchdog::FifoWatchdog(QStringList fifos, int seconds)
    : thread_([this, fifos, seconds] {
          std::unique_lock lock(mutex_);
          if (wake_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; }))
              return;
          fired_ = true;
          // Keep letting readers through until the test lets go.
          while (!done_) {
              for (const QString& f : fifos) {
                  const int fd = ::open(QFile::encodeName(f).constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0)
                      ::close(fd);
              }
              wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
          }
      }) {}

FifoWatchdog::~FifoWatchdog() {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

}  // namespace kelvaratest
