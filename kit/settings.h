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
// the first lookup of a run, from the file that was judged: what it held serves every
// lookup after it, and a Kelvara.conf that is no file, or is larger than 1 MB, is
// named once and left unread.
QVariant setting(const QString& key);
QString address(const QString& key);
// Overrides a setting for this run (tests point the version server at loopback).
void overrideSetting(const QString& key, const QVariant& value);
void clearSettingOverrides();
// Forgets what Kelvara.conf held: the next lookup reads it again (for tests that
// change it within one run). QSettings keeps what it read of a file for as long as
// the file's size and modification time stay the same: a file written again within
// the same moment, at the same size, may read as it was.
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
