#pragma once
// HTTP GET of a short text, asynchronous: the answer arrives on the event loop.
// A request that cannot be completed (refused, timed out, an HTTP error status, a
// scheme other than http/https) answers an empty body with ok false. Bodies are
// cut at maxBody bytes (the transfer stops there).

#include <QByteArray>
#include <QUrl>

#include <functional>

class QObject;

namespace kit {

using HttpDone = std::function<void(const QByteArray& body, bool ok)>;

// `context` owns the request: when it is destroyed first, done is never called.
void httpGet(const QUrl& url, int timeoutMs, qint64 maxBody, QObject* context, HttpDone done);

}  // namespace kit
