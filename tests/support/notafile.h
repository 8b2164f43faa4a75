#pragma once
// Things that stand where a file should be but are not regular files, for the tests
// of start-up, the preferences and the Report Maker's Open and Save: a FIFO, a
// folder, a socket, links to them and to a device, a link loop, a link to nothing,
// and a link through a linked folder that the system takes to a FIFO while its text,
// read without the system, leads to a regular file; all inside the test's own
// folders. And a watchdog for code that may block on a FIFO.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kelvaratest {

// The kinds placeNotAFile() makes, as named there ("link to a device" only where
// this user may make a device node).
QStringList notAFileKinds();
// A data table's column "kind" with a row for each of them.
void addNotAFileRows();
// Puts one of them at `path` (removing whatever was there); false if it could not.
// A link's target sits beside it, named path + ".target" (for a link loop, the
// second link; for a link to nothing, nothing). A "link through a linked folder to
// a FIFO", as dotfile managers make them: `path` -> "NAME.sub/../NAME.target" (NAME
// the last name of `path`), with NAME.sub -> "NAME.other/deep", so the system takes
// `path` to the FIFO NAME.other/NAME.target; path + ".target" is a regular file that
// the link's text seems to name, and that nothing may write.
bool placeNotAFile(const QString& path, const QString& kind);
// Why the program refuses to write or read such a thing at `path`, in its words.
QString notAFileReason(const QString& path, const QString& kind);
// The warning of a settings file (preferences, Kelvara.conf) at `path` that is not
// read, being such a thing.
QRegularExpression notReadWarning(const QString& path, const QString& kind);
// What stands at `path` and at path + ".target" (and the linked folder's link and
// FIFO, where they are), not following links: the kind of each, a link's target, a
// regular file's bytes. Equal before and after when nothing there was touched.
QString describe(const QString& path);
// Removes a file, FIFO, folder or link at `path` and a link's ".target" beside it
// (and the linked folder and its link).
void removeAnything(const QString& path);
// Whether `path` is a FIFO itself (not following a link).
bool isFifo(const QString& path);
// Whether the system takes `path` to a FIFO (following links).
bool leadsToAFifo(const QString& path);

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
