// The network module: HTTP GET through QNetworkAccessManager (see kit/http.h).

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>

using HttpDone = std::function<void(const QByteArray&, bool)>;

extern "C" Q_DECL_EXPORT void kelvara_http_get(const QUrl& url, int timeoutMs, qint64 maxBody,
                                               QObject* context, const HttpDone& done) {
    // One manager per context, owned by it.
    auto* network = context->findChild<QNetworkAccessManager*>(QStringLiteral("kelvara_http"),
                                                               Qt::FindDirectChildrenOnly);
    if (!network) {
        network = new QNetworkAccessManager(context);
        network->setObjectName(QStringLiteral("kelvara_http"));
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = network->get(request);
    // The reply keeps no more than the cap waiting to be read: without a limit the
    // transfer runs ahead of us and buffers whatever a server sends.
    reply->setReadBufferSize(std::max<qint64>(maxBody, 1));
    auto body = std::make_shared<QByteArray>();
    auto capped = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::readyRead, context, [reply, body, capped, maxBody] {
        body->append(reply->read(maxBody - body->size()));
        if (body->size() >= maxBody && !*capped) {
            // Enough: the rest is not needed and not kept.
            *capped = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, context,
                     [reply, body, capped, maxBody, done] {
                         reply->deleteLater();
                         bool ok = true;
                         if (!*capped) {
                             if (reply->isOpen())
                                 body->append(reply->read(maxBody - body->size()));
                             const int status =
                                 reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                             // An error page is not an answer.
                             if (reply->error() != QNetworkReply::NoError || status >= 400) {
                                 body->clear();
                                 ok = false;
                             }
                         }
                         done(*body, ok);
                     });
}
