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
// so nothing put at its path since is read), no more than 1 MB of them, a UTF-8
// byte-order mark before them dropped, and QSettings reads them as the INI file they
// are from an anonymous memory file, sealed once written, by its /proc/self/fd path:
// nothing is made, locked or removed in any folder for it. Every key QSettings reads
// is taken; a file with a line it cannot read (a format error) is named once with
// that, and with whether any of its settings was read. A Kelvara.conf that is no
// file, or is larger than 1 MB when judged or grows past it before it is read, or
// that cannot be read from memory (no memory files, a file-size limit below its size,
// no /proc), or that QSettings cannot read at all (an access error), is named once,
// with why, and left unread.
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

}  // namespace kit
