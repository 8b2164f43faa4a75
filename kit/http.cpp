/*
 * Checks the address, finds the network module's entry point at run time and hands the request to
 * it; when either step fails, it answers the failure itself.
 */
#include "kit/http.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "kit/httpentry.h"
#include "kit/module.h"

namespace kit {

void httpGet(const QUrl& url, int timeoutMs, qint64 maxBody, QObject* context, HttpDone done) {
    const bool web =
        url.isValid() && !url.isRelative() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    auto* get = web ? reinterpret_cast<HttpGetEntry*>(
                          moduleFunction(QLatin1String(kNetModule), kHttpGetSymbol))
                    : nullptr;
    if (!get) {
        // Still answered on the event loop, like any other failed request.
        QPointer<QObject> guard(context);
        QMetaObject::invokeMethod(
            context,
            [guard, done = std::move(done)] {
                if (guard)
                    done({}, false);
            },
            Qt::QueuedConnection);
        return;
    }
    get(url, timeoutMs, maxBody, kMaxHeaders, context, done);
}

}  // namespace kit
