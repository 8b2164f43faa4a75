#pragma once
// HTTP GET of a short text, asynchronous: the answer arrives on the event loop.
// The network module does it with libcurl on a thread of its own (kit/modules/net.cpp),
// through the proxy that http_proxy, https_proxy and no_proxy name, else the
// desktop's; https peers are verified with the system's authorities.
// A request that cannot be completed (refused, an HTTP status of 400 or above,
// headers above kMaxHeaders bytes (interim heads counted with the answer's), a scheme
// other than http/https, more than 10 redirects or one from https down to http, or
// not complete within timeoutMs of the call however its bytes keep coming) answers
// an empty body with ok false. Bodies are cut at maxBody bytes (the transfer stops
// there, and what came is the answer).

#include <QByteArray>
#include <QUrl>

#include <functional>

class QObject;

namespace kit {

inline constexpr qint64 kMaxHeaders = 64 * 1024;

using HttpDone = std::function<void(const QByteArray& body, bool ok)>;

// done is called once, on the GUI thread, never inside this call. `context` owns the
// request: when it is destroyed first, done is never called (and the transfer ends);
// done itself may destroy the context.
void httpGet(const QUrl& url, int timeoutMs, qint64 maxBody, QObject* context, HttpDone done);

}  // namespace kit
