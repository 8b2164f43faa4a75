#pragma once
// A private, locked copy of a file's bytes, for a reader that takes files by path
// (QSettings), so that what it reads is exactly the bytes given:
// - The copy is made in a folder of its own, "Kelvara-conf-" and six letters or
//   digits, made afresh in the first place that takes one: the temporary folder
//   (TMPDIR, or /tmp), the runtime folder (XDG_RUNTIME_DIR), the folder the file is
//   in. Never at a relative path or in the file system's root.
// - A place where anyone but this user and root may rename or remove entries is
//   refused, with that reason: another user owns it, or its group or all may write
//   in it without the sticky bit. Nothing is made or swept there.
// - The folder is used only once it is seen to be this user's own and, its mode set
//   to 0700, private; it is locked (flock) while in use, holds the copy (0600, named
//   as the folder and ending in ".conf") and is removed with it after the read.
// - The reader reads through the folder held (/proc/self/fd), so nothing put at its
//   path since is read; without /proc by its path, only where no other user can
//   change what that names.
// - Each read first sweeps the places it may use of what runs that ended without
//   removing their copy left: a folder of that name, this user's, that no run holds
//   locked and that holds nothing but its copy (its own "<folder>.conf", and the
//   "Kelvara.conf" of earlier runs). Only those are removed, then the folder. A
//   folder holding anything else is left untouched, and another user's is never
//   opened (its owner is looked at first).

#include <QByteArray>
#include <QString>

#include <functional>

namespace kit {

struct PrivateCopy {
    // Whether the reader ran on a copy (no later place is tried then).
    bool read = false;
    // The place of the copy read, as a warning names it: the temporary folder "/tmp".
    QString place;
    // Where none was read: why no copy could be made, each place tried and its reason.
    QString why;
};

// Writes `bytes` to a private copy and runs `read` with the path to read it by,
// removing the copy after it. `ownFolder` is the folder of the file the bytes are
// from, the last place tried.
PrivateCopy readPrivateCopy(const QByteArray& bytes, const QString& ownFolder,
                            const std::function<void(const QString& path)>& read);

// For tests: runs when the folder for a copy has been made, before it is opened,
// given its path (empty: none).
void setCopyFolderMadeHook(std::function<void(const QString& folder)> hook);

}  // namespace kit
