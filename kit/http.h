#pragma once
// HTTP GET of a short text, asynchronous: the answer arrives on the event loop.
// A request that cannot be completed (refused, an HTTP error status, headers above
// kMaxHeaders bytes, a scheme other than http/https, or not complete within
// timeoutMs of the call however its bytes keep coming) answers an empty body with
// ok false. Bodies are cut at maxBody bytes (the transfer stops there).

#include <QByteArray>
#include <QUrl>

#include <functional>

class QObject;

namespace kit {

inline constexpr qint64 kMaxHeaders = 64 * 1024;

using HttpDone = std::function<void(const QByteArray& body, bool ok)>;

// done is called once. `context` owns the request: when it is destroyed first, done
// is never called.
void httpGet(const QUrl& url, int timeoutMs, qint64 maxBody, QObject* context, HttpDone done);

}  // namespace kit
