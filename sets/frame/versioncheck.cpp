/*
 * Runs a two-step exchange in which the first answer decides whether there is a second. start()
 * fixes the deadline and asks for the number; above 999 the check pauses at newer(), and whoever
 * handles that signal must call fetchNotice() or stop() to reach finished(). Both requests go
 * through get(), which hands its callback the body alone.
 */
#include "sets/frame/versioncheck.h"

#include "kit/http.h"
#include "kit/numbers.h"
#include "kit/settings.h"

#include <QPointer>

#include <algorithm>

namespace sets {

VersionCheck::VersionCheck(const QUrl& server, int timeoutMs, QObject* parent)
    : QObject(parent), server_(server), timeoutMs_(timeoutMs) {
    setObjectName(QStringLiteral("versioncheck"));
}

QUrl VersionCheck::serverSetting() {
    return QUrl(kit::address(QStringLiteral("address/versionserver")));
}

int VersionCheck::timeoutSetting() {
    bool ok = false;
    const double seconds = kit::setting(QStringLiteral("network/timeoutSeconds")).toDouble(&ok);
    // Written as !(seconds > 0) so that NaN, which fails every comparison, also takes the
    // 30-second default. The upper bound keeps the product far inside int: 3600 gives 3,600,000
    // ms.
    if (!ok || !(seconds > 0) || seconds > 3600)
        return 30 * 1000;
    return int(seconds * 1000);
}

void VersionCheck::start() {
    deadline_.setRemainingTime(timeoutMs_);
    get(kNumberPath, [this](const QByteArray& body) {
        const double version = kit::val(QString::fromUtf8(body));
        if (version > 999)
            emit newer(version);
        else
            emit finished(false);
    });
}

void VersionCheck::fetchNotice() {
    get(kNoticePath, [this](const QByteArray& body) {
        // A handler of notice() may end the check.
        const QPointer<VersionCheck> self(this);
        emit notice(QString::fromUtf8(body));
        if (self)
            emit finished(true);
    });
}

void VersionCheck::stop() {
    emit finished(false);
}

void VersionCheck::get(const char* path, std::function<void(const QByteArray&)> done) {
    const QUrl url = server_.resolved(QUrl(QString::fromLatin1(path)));
    // The notice's request gets what is left of the time the number's began.
    const int timeoutMs =
        deadline_.isForever() ? timeoutMs_ : int(std::max<qint64>(deadline_.remainingTime(), 0));
    kit::httpGet(url, timeoutMs, kMaxBody, this,
                 [done = std::move(done)](const QByteArray& body, bool) { done(body); });
}

}  // namespace sets
