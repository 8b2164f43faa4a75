#pragma once
// Things that stand where a settings file should be but are not regular files, for
// the tests of start-up and of the preferences: a FIFO, a folder and links to both,
// all inside the test's own folders. And a watchdog for code that may block on a FIFO.

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kelvaratest {

// The kinds placeNotAFile() makes, as named there.
QStringList notAFileKinds();
// Puts one of them at `path` (removing whatever was there); false if it could not.
// A FIFO made for a link target sits beside it, named path + ".target".
bool placeNotAFile(const QString& path, const QString& kind);
// Removes a file, FIFO, folder or link at `path` and a link's ".target" beside it.
void removeAnything(const QString& path);
// Whether `path` is a FIFO itself (not following a link).
bool isFifo(const QString& path);

// While it lives, watches the clock: when `seconds` pass before it is destroyed, it
// opens the write end of every FIFO in `fifos` and closes it again, so a reader
// blocked in its open() goes on (to end of file) and the test fails instead of
// hanging; fired() then says so.
class FifoWatchdog {
  public:
    FifoWatchdog(QStringList fifos, int seconds = 15);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    bool fired() const { return fired_; }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

}  // namespace kelvaratest
