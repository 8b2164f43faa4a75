#include "kit/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include "kit/filekind.h"

namespace kit {
namespace {

// Built-in defaults; Kelvara.conf in the application config folder overrides them.
const QHash<QString, QVariant>& defaults() {
    static const QHash<QString, QVariant> d{
        {QStringLiteral("address/website"), QStringLiteral("http://www.kelvara.example/")},
        {QStringLiteral("address/product"), QStringLiteral("http://www.kelvara.example/kelvara/")},
        // The update notice's "Download Now": the product page unless set apart.
        {QStringLiteral("address/download"), QStringLiteral("http://www.kelvara.example/kelvara/")},
        {QStringLiteral("address/support"), QStringLiteral("support@kelvara.example")},
        {QStringLiteral("address/cramer"),
         QStringLiteral("http://www.kelvara.example/reference/cramers-rule.html")},
        {QStringLiteral("address/versionserver"), QStringLiteral("http://www.kelvara.example")},
        {QStringLiteral("network/timeoutSeconds"), 30},
    };
    return d;
}

QHash<QString, QVariant>& overrides() {
    static QHash<QString, QVariant> o;
    return o;
}

}  // namespace

QVariant setting(const QString& key) {
    if (auto it = overrides().find(key); it != overrides().end())
        return it.value();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString file = QDir(folder).filePath(QStringLiteral("Kelvara.conf"));
    if (isReadableSettingsFile(file)) {
        QSettings conf(file, QSettings::IniFormat);
        if (conf.contains(key))
            return conf.value(key);
    }
    return defaults().value(key);
}

QString address(const QString& key) {
    return setting(key).toString();
}

void overrideSetting(const QString& key, const QVariant& value) {
    overrides().insert(key, value);
}

void clearSettingOverrides() {
    overrides().clear();
}

bool isReadableSettingsFile(const QString& path) {
    const QString why = whyNotARegularFile(path);
    if (!why.isEmpty())
        qWarning("kit: \"%s\" is not read, and counts as missing: %s",
                 qPrintable(QDir::toNativeSeparators(path)), qPrintable(why));
    return why.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace kit
