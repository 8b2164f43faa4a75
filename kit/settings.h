#pragma once
// Addresses and other settings with built-in defaults, overridable through
// Kelvara.conf (QSettings in the application config folder).

#include <QString>
#include <QVariant>

namespace kit {

// Keys: "address/website", "address/product", "address/support" (a mail address),
// "address/cramer", "address/versionserver", "network/timeoutSeconds".
QVariant setting(const QString& key);
QString address(const QString& key);
// Overrides a setting for this run (tests point the version server at loopback).
void overrideSetting(const QString& key, const QVariant& value);
void clearSettingOverrides();

// Whether a settings file may be opened for reading: a regular file, or a link to
// one. Anything else at its place (a FIFO, a folder, a device, a link to nothing or
// a link loop) would block the open, never end or lead nowhere, so it counts as
// missing; that is said on stderr, with the reason. False, and nothing said, when
// nothing is there.
bool isReadableSettingsFile(const QString& path);

}  // namespace kit
