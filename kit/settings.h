#pragma once
// Addresses and other settings with built-in defaults, overridable through
// Kelvara.conf (QSettings in the application config folder).

#include <QString>
#include <QVariant>

#include <functional>

class QFile;

namespace kit {

// Keys: "address/website", "address/product", "address/download", "address/support"
// (a mail address), "address/cramer", "address/versionserver",
// "network/timeoutSeconds"; Kelvara.conf sets any of them. It is judged and read at
// the first lookup of a run, and what it held serves every lookup after it. Its bytes
// come from the descriptor that was judged (the file is never opened again by name,
// so nothing put at its path since is read), no more than 1 MB of them, and QSettings
// reads them as the INI file they are, from a private copy removed right after the
// read: a folder "Kelvara-conf-" and six letters or digits (locked with flock while in
// use), checked once opened to be this user's own, and private once its mode is set
// to 0700, before anything is written in it; it holds the copy (0600), named as the
// folder and ending in ".conf". It is made in the first of these that takes it: the
// temporary folder (TMPDIR, or /tmp), the runtime folder (XDG_RUNTIME_DIR), the folder
// Kelvara.conf is in; never at a relative path or the file system's root. QSettings
// reads the copy through the folder held (/proc/self/fd), so nothing put at the
// folder's path since is read; without /proc, by its path, only where no other user
// can change what that names. Each read first removes from them this user's copy
// folders that no run holds, left by runs that ended before removing theirs; a folder
// of that name that is another user's is never opened (its owner is looked at first),
// so what others put in a shared temporary folder costs a read a look at each, no
// more. A Kelvara.conf that is no file, or is larger than 1 MB when judged or grows
// past it before it is read, or that no place takes a copy of, or whose copy QSettings
// fails to read (an access or format error: nothing of it is taken), is named once,
// with why (each place tried), and left unread.
QVariant setting(const QString& key);
QString address(const QString& key);
// Overrides a setting for this run (tests point the version server at loopback).
void overrideSetting(const QString& key, const QVariant& value);
void clearSettingOverrides();
// Forgets what Kelvara.conf held: the next lookup reads it again, whatever its size
// and time (for tests that change it within one run).
void rereadSettingsFile();

// Opens a settings file for reading (kit::openRegularFile): a regular file, or a
// link to one, where the system takes the path. Anything else at its place (a FIFO,
// a folder, a device, a link to nothing or a link loop) would block the open, never
// end or lead nowhere, so it counts as missing; that is said on stderr, with the
// reason. False, and nothing said, when nothing is there or it cannot be read.
bool openSettingsFile(QFile& file, const QString& path);

// For tests: runs between the judging of Kelvara.conf and its reading (empty: none).
void setSettingsFileJudgedHook(std::function<void()> hook);
// For tests: runs when the folder for the copy of Kelvara.conf has been made, before it
// is opened, given its path (empty: none).
void setCopyFolderMadeHook(std::function<void(const QString& folder)> hook);

}  // namespace kit
