#include "kit/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include "kit/filekind.h"

#include <functional>

namespace kit {
namespace {

void warnNotRead(const QString& path, const QString& why) {
    qWarning("kit: \"%s\" is not read, and counts as missing: %s",
             qPrintable(QDir::toNativeSeparators(path)), qPrintable(why));
}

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

// What Kelvara.conf held when it was read, and where it was read from.
struct ConfFile {
    bool read = false;
    QString path;
    QHash<QString, QVariant> values;
};

ConfFile& confFile() {
    static ConfFile c;
    return c;
}

// Far more than any real Kelvara.conf (a few addresses and a time-out) holds: one
// larger is left unread, so that it costs neither start-up time nor memory (QSettings
// keeps a file it has read in memory for the run).
constexpr qint64 kMaxConfBytes = 1 << 20;

std::function<void()>& judgedHook() {
    static std::function<void()> hook;
    return hook;
}

// Every value of the settings file at `path`; none when it is missing, unreadable,
// no file or far too large (which is said on stderr).
QHash<QString, QVariant> readConf(const QString& path) {
    QHash<QString, QVariant> values;
    QFile judged;
    if (!openSettingsFile(judged, path))
        return values;
    if (judged.size() > kMaxConfBytes) {
        warnNotRead(path, QStringLiteral("it is larger than 1 MB"));
        return values;
    }
    if (judgedHook())
        judgedHook()();
    // QSettings reads a file by its name: it is given the name of the very file that
    // was judged and is held open, so that nothing put at the path since (a FIFO that
    // would block the read for good) is read. Only the settings' own keys are taken.
    const QString held = QStringLiteral("/proc/self/fd/%1").arg(judged.handle());
    const QSettings conf(QFileInfo::exists(held) ? held : fileAt(path).path, QSettings::IniFormat);
    for (auto it = defaults().begin(); it != defaults().end(); ++it)
        if (conf.contains(it.key()))
            values.insert(it.key(), conf.value(it.key()));
    return values;
}

// Kelvara.conf's values, read at the first lookup of a run (and again only when the
// application config folder moves, as it does between tests).
const QHash<QString, QVariant>& confValues() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString path = QDir(folder).filePath(QStringLiteral("Kelvara.conf"));
    ConfFile& conf = confFile();
    if (!conf.read || conf.path != path) {
        conf.values = readConf(path);
        conf.path = path;
        conf.read = true;
    }
    return conf.values;
}

}  // namespace

QVariant setting(const QString& key) {
    if (auto it = overrides().find(key); it != overrides().end())
        return it.value();
    const QHash<QString, QVariant>& conf = confValues();
    if (auto it = conf.find(key); it != conf.end())
        return it.value();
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

void rereadSettingsFile() {
    confFile() = ConfFile{};
}

bool openSettingsFile(QFile& file, const QString& path) {
    QString why;
    const Opened opened = openRegularFile(file, path, &why);
    if (opened == Opened::NotAFile)
        warnNotRead(path, why);
    return opened == Opened::File;
}

void setSettingsFileJudgedHook(std::function<void()> hook) {
    judgedHook() = std::move(hook);
}

}  // namespace kit
