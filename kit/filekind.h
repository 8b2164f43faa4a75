#pragma once
// What stands at a path the program reads or writes a file at. Saving puts a new
// file in place of the old one (or writes through a link to it), and reading waits
// for the end of the file: both are sound only for a regular file, a link (or chain
// of links) that ends at one, or nothing at all.
//
// A path is judged where the system takes it: a link's text is followed as the
// system follows it, each folder in front of a ".." resolved (links and all) before
// the ".." goes up from it. With `P -> sub/../x` and `sub -> other/deep`, P leads to
// `other/x`, not to the `x` beside P.

#include <QString>

#include <signal.h>

class QFile;

namespace kit {

// Where the system takes a path, and what stands there.
struct FileAt {
    // The file the system names: its folder without links, "." or "..", and every
    // link at the end followed. The path as given when its own folder cannot be
    // reached (missing, not a folder, not searchable): there nothing can be judged,
    // and a read or write there fails by itself.
    QString path;
    // Why no regular file can be read or written there, as whyNotARegularFile says.
    QString why;
    // Whether something stands at `path`: a regular file when `why` is empty.
    bool exists = false;
};
FileAt fileAt(const QString& path);

// Why `path` is no place for a regular file, as the end of a sentence naming the
// file: "it is a folder", "it is not a regular file" (a FIFO, socket or device, or a
// link to one), "it is a link to "...", which does not exist", "it is a link that
// leads round in a loop". Empty when nothing is there (not even a link), or when it
// is a regular file or leads to one.
QString whyNotARegularFile(const QString& path);

enum class Opened {
    File,        // open on a regular file
    Nothing,     // nothing is there (or it went before it was opened)
    NotAFile,    // a folder, FIFO, socket, device, link to nothing or link loop
    Unreadable,  // the system refused to open it (no permission, or another failure)
};

// Opens the regular file at `path` (or at the end of its links) for reading, and
// never waits: what is opened is opened without waiting for a writer, and its kind is
// checked on what was opened, so a FIFO or device put there after the judging is
// refused too. `why` takes the reason for NotAFile (as whyNotARegularFile gives it)
// and Unreadable ("it cannot be read").
Opened openRegularFile(QFile& file, const QString& path, QString* why = nullptr);

// From now on, for the whole process and the programs it starts, a write past the
// process's file-size limit (RLIMIT_FSIZE, as `ulimit -f` sets it) fails with EFBIG
// instead of raising SIGXFSZ, whose default action ends the program silently: each
// writer's own failure path runs (a save says why, a warning line on a standard error
// that is a file at the limit is lost). The program does this as it starts, before it
// writes anything.
void failWritesPastTheFileSizeLimit();

// While one lives, a write past the process's file-size limit (RLIMIT_FSIZE, as
// `ulimit -f` sets it) fails with EFBIG instead of raising SIGXFSZ, whose default
// action ends the program silently (a save would take the unsaved text with it, a
// read at start-up the whole start): the failed write says why instead. SIGXFSZ's
// disposition (handler, mask and flags) is put back exactly as it was at the end. For
// code that serves more than the program, which has done the above at its start.
class FileSizeLimitFailsWrites {
  public:
    FileSizeLimitFailsWrites();
    ~FileSizeLimitFailsWrites();
    FileSizeLimitFailsWrites(const FileSizeLimitFailsWrites&) = delete;
    FileSizeLimitFailsWrites& operator=(const FileSizeLimitFailsWrites&) = delete;

  private:
    struct sigaction before_ {};
    bool saved_ = false;
};

}  // namespace kit
