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

}  // namespace kit
