#include "kit/settings.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include "kit/filekind.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

// Reads the settings' own keys from the INI file at `path` into `values`, every one
// that QSettings reads; its status tells whether it met a line it cannot read (the
// keys it read are taken all the same, as QSettings gives them) or could not read the
// file at all.
QSettings::Status readKeys(const QString& path, QHash<QString, QVariant>& values) {
    const QSettings conf(path, QSettings::IniFormat);
    // QSettings reads a section's keys only when one is asked for, and finds their
    // errors then: all are read before its status is seen.
    conf.allKeys();
    if (conf.status() == QSettings::AccessError)
        return QSettings::AccessError;
    for (auto it = defaults().begin(); it != defaults().end(); ++it)
        if (conf.contains(it.key()))
            values.insert(it.key(), conf.value(it.key()));
    return conf.status();
}

QString errorText(int error) {
    return QString::fromLocal8Bit(strerror(error));
}

// QSettings reads only by path, and keeps what it read of a path for as long as the
// file's size and time stay as they were. The memory file's path repeats (a closed
// descriptor's number is given out again), so each one is given a time of its own.
timespec nextReadTime() {
    static time_t reads = 0;
    return {++reads, 0};
}

// Runs `read` on a path that names exactly `bytes`: an anonymous memory file, sealed
// once written, through /proc/self/fd. Nothing is made in any folder, and the file
// is gone once closed. Empty where `read` ran; otherwise why it could not.
QString readFromMemory(const QByteArray& bytes,
                       const std::function<void(const QString& path)>& read) {
    const int fd = ::memfd_create("Kelvara.conf", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return QStringLiteral("no memory file to read it from could be made (%1)")
            .arg(errorText(errno));
    const auto why = [fd](const QString& what) {
        const int error = errno;
        ::close(fd);
        return what.arg(errorText(error));
    };
    {
        // The memory file counts against the file-size limit as any file does: one
        // below the file's size fails the read, not the start-up.
        const FileSizeLimitFailsWrites limit;
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return why(QStringLiteral("its memory file could not be written (%1)"));
            done += n;
        }
    }
    const timespec times[2] = {{0, UTIME_OMIT}, nextReadTime()};
    if (::futimens(fd, times) != 0)
        return why(QStringLiteral("its memory file could not be given a time (%1)"));
    if (::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        return why(QStringLiteral("its memory file could not be sealed (%1)"));
    // QSettings reads only by path, and the path must name this very file: without
    // /proc there is nothing there, or something else.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0)
        return why(QStringLiteral("its memory file could not be looked at (%1)"));
    const bool somethingThere = ::stat(path.constData(), &named) == 0;
    if (!somethingThere || named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
        ::close(fd);
        return somethingThere
                   ? QStringLiteral(
                         "it is read only where /proc is mounted, and /proc/self/fd shows "
                         "another file in its place")
                   : QStringLiteral(
                         "it is read only where /proc is mounted, and /proc/self/fd does not "
                         "show it");
    }
    read(QFile::decodeName(path));
    ::close(fd);
    return {};
}

// Every value of the settings file at `path`; none when it is missing, unreadable,
// no file or far too large (which is said on stderr).
QHash<QString, QVariant> readConf(const QString& path) {
    QHash<QString, QVariant> values;
    QFile judged;
    if (!openSettingsFile(judged, path))
        return values;
    const QString tooLarge = QStringLiteral("it is larger than 1 MB");
    if (judged.size() > kMaxConfBytes) {
        warnNotRead(path, tooLarge);
        return values;
    }
    if (judgedHook())
        judgedHook()();
    // Read from the descriptor that was judged, never opened again by name (a FIFO
    // put at the path since would block the read for good), and no more than the
    // bound, however the file has grown since its size was checked.
    QByteArray bytes = judged.read(kMaxConfBytes + 1);
    if (bytes.size() > kMaxConfBytes) {
        warnNotRead(path, tooLarge);
        return values;
    }
    // Windows editors save a UTF-8 byte-order mark first, which QSettings takes for a
    // line it cannot read.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QSettings::Status status = QSettings::NoError;
    const QString why =
        readFromMemory(bytes, [&](const QString& at) { status = readKeys(at, values); });
    if (!why.isEmpty())
        warnNotRead(path, why);
    else if (status == QSettings::AccessError)
        warnNotRead(path,
                    QStringLiteral("QSettings could not read its memory file (an access error)"));
    else if (status == QSettings::FormatError && !values.isEmpty())
        qWarning(
            "kit: \"%s\" has a line QSettings cannot read (a format error); its other "
            "settings are read",
            qPrintable(QDir::toNativeSeparators(path)));
    else if (status == QSettings::FormatError)
        qWarning(
            "kit: \"%s\" has a line QSettings cannot read (a format error); none of its "
            "settings is read",
            qPrintable(QDir::toNativeSeparators(path)));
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
