#include "sets/frame/versioncheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

#include "kit/numbers.h"
#include "kit/settings.h"

namespace sets {

VersionCheck::VersionCheck(const QUrl& server, int timeoutMs, QObject* parent)
    : QObject(parent),
      server_(server),
      timeoutMs_(timeoutMs),
      network_(new QNetworkAccessManager(this)) {
    setObjectName(QStringLiteral("versioncheck"));
}

QUrl VersionCheck::serverSetting() {
    return QUrl(kit::address(QStringLiteral("address/versionserver")));
}

int VersionCheck::timeoutSetting() {
    bool ok = false;
    const double seconds = kit::setting(QStringLiteral("network/timeoutSeconds")).toDouble(&ok);
    if (!ok || !(seconds > 0) || seconds > 3600)
        return 30 * 1000;
    return int(seconds * 1000);
}

void VersionCheck::start() {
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
        emit notice(QString::fromUtf8(body));
        emit finished(true);
    });
}

void VersionCheck::stop() {
    emit finished(false);
}

void VersionCheck::get(const char* path, std::function<void(const QByteArray&)> done) {
    const QUrl url = server_.resolved(QUrl(QString::fromLatin1(path)));
    if (!server_.isValid() || server_.isRelative() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        done({});
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs_);
    QNetworkReply* reply = network_->get(request);
    auto body = std::make_shared<QByteArray>();
    auto capped = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, capped] {
        body->append(reply->read(kMaxBody - body->size()));
        if (body->size() >= kMaxBody && !*capped) {
            // Enough: the rest is not needed and not kept.
            *capped = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [reply, body, capped, done] {
        reply->deleteLater();
        if (!*capped) {
            if (reply->isOpen())
                body->append(reply->read(kMaxBody - body->size()));
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // An error page is not an answer.
            if (reply->error() != QNetworkReply::NoError || status >= 400)
                body->clear();
        }
        done(*body);
    });
}

}  // namespace sets
