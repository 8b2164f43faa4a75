// The network module: HTTP GET of a short text (see kit/http.h).
//
// A small HTTP/1.1 client on our own socket rather than QNetworkAccessManager: for
// plain http, Qt's HTTP thread reads a reply's headers a byte at a time from an
// unbuffered socket and does not return to its event loop while bytes keep coming,
// so a server that sends header lines without end can neither be aborted nor
// bounded there. Here every byte passes through our buffers, the headers and the
// body have their caps, and one deadline ends the request whatever arrives.

#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>

using HttpDone = std::function<void(const QByteArray&, bool)>;

namespace {

constexpr int kMaxRedirects = 10;
constexpr qint64 kSocketBuffer = 64 * 1024;  // what the socket holds unread

class HttpGet : public QObject {
  public:
    HttpGet(int timeoutMs, qint64 maxBody, qint64 maxHeaders, QObject* context, HttpDone done)
        : QObject(context), maxBody_(maxBody), maxHeaders_(maxHeaders), done_(std::move(done)) {
        // One deadline for the whole request, redirects included, however the bytes
        // trickle in.
        auto* deadline = new QTimer(this);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this] { finish(false); });
        deadline->start(std::max(timeoutMs, 0));
    }

    void start(const QUrl& url) {
        url_ = url;
        const bool tls = url.scheme() == QLatin1String("https");
        if (tls && !QSslSocket::supportsSsl()) {
            failLater();
            return;
        }
        if (socket_) {
            socket_->disconnect(this);
            socket_->abort();
            socket_->deleteLater();
        }
        socket_ = tls ? new QSslSocket(this) : new QTcpSocket(this);
        socket_->setReadBufferSize(kSocketBuffer);
        received_.clear();
        head_ = true;
        chunked_ = false;
        remaining_ = -1;
        chunkLeft_ = -1;
        body_.clear();
        QTcpSocket* s = socket_;
        connect(s, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(s, &QTcpSocket::disconnected, this, [this] { ended(); });
        connect(s, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
            if (e == QAbstractSocket::RemoteHostClosedError)
                ended();
            else
                finish(false);
        });
        const quint16 port = quint16(url.port(tls ? 443 : 80));
        if (tls) {
            auto* ssl = static_cast<QSslSocket*>(s);
            connect(ssl, &QSslSocket::encrypted, this, [this] { send(); });
            ssl->connectToHostEncrypted(url.host(), port);
        } else {
            connect(s, &QTcpSocket::connected, this, [this] { send(); });
            s->connectToHost(url.host(), port);
        }
    }

  private:
    void send() {
        QByteArray target = url_.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (url_.hasQuery())
            target += '?' + url_.query(QUrl::FullyEncoded).toLatin1();
        const QByteArray host =
            url_.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();
        socket_->write("GET " + target + " HTTP/1.1\r\nHost: " + host +
                       "\r\nUser-Agent: Mozilla/5.0\r\nAccept-Encoding: identity\r\nConnection: "
                       "close\r\n\r\n");
    }

    void read() {
        received_ += socket_->readAll();
        if (head_ && !readHead())
            return;
        readBody();
    }

    // The status line and headers. False while they are incomplete or when the
    // request has ended over them.
    bool readHead() {
        qsizetype end = received_.indexOf("\r\n\r\n");
        qsizetype skip = 4;
        const qsizetype bare = received_.indexOf("\n\n");
        if (bare >= 0 && (end < 0 || bare < end)) {
            end = bare;
            skip = 2;
        }
        if (end < 0) {
            // No more than the cap is ever kept waiting for the blank line.
            if (received_.size() > maxHeaders_)
                finish(false);
            return false;
        }
        if (end + skip > maxHeaders_) {
            finish(false);
            return false;
        }
        const QList<QByteArray> lines = received_.left(end).split('\n');
        received_.remove(0, end + skip);
        const QList<QByteArray> status = lines.first().trimmed().split(' ');
        bool numeric = false;
        const int code = status.size() > 1 ? status[1].toInt(&numeric) : 0;
        if (!status.first().startsWith("HTTP/") || !numeric) {
            finish(false);
            return false;
        }
        if (code >= 100 && code < 200)  // an interim answer: the real one follows
            return readHead();
        QByteArray location;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray& line = lines[i];
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") {
                bool ok = false;
                remaining_ = value.toLongLong(&ok);
                if (!ok || remaining_ < 0) {
                    finish(false);
                    return false;
                }
            } else if (name == "transfer-encoding") {
                chunked_ = value.toLower().contains("chunked");
            } else if (name == "location") {
                location = value;
            }
        }
        if (code >= 300 && code < 400 && !location.isEmpty()) {
            redirect(location);
            return false;
        }
        if (code >= 400) {
            finish(false);
            return false;
        }
        head_ = false;
        if (code == 204 || code == 304)
            remaining_ = 0;
        if (chunked_)
            remaining_ = -1;
        return true;
    }

    void redirect(const QByteArray& location) {
        const QUrl next = url_.resolved(QUrl::fromEncoded(location));
        const bool web = next.isValid() && (next.scheme() == QLatin1String("http") ||
                                            next.scheme() == QLatin1String("https"));
        // Never from https down to http, as QNetworkAccessManager's default policy.
        const bool lessSafe =
            url_.scheme() == QLatin1String("https") && next.scheme() == QLatin1String("http");
        if (!web || lessSafe || ++redirects_ > kMaxRedirects) {
            finish(false);
            return;
        }
        start(next);
    }

    void readBody() {
        if (chunked_) {
            readChunks();
            return;
        }
        qsizetype take = received_.size();
        if (remaining_ >= 0)
            take = qsizetype(std::min<qint64>(take, remaining_));
        keep(received_.left(take));
        if (remaining_ >= 0)
            remaining_ -= take;
        received_.clear();
        if (remaining_ == 0)
            finish(true);
    }

    void readChunks() {
        while (!finished_) {
            if (chunkLeft_ < 0) {
                const qsizetype eol = received_.indexOf('\n');
                if (eol < 0) {
                    if (received_.size() > 1024)  // no size line is that long
                        finish(false);
                    return;
                }
                const QByteArray line = received_.left(eol).trimmed();
                received_.remove(0, eol + 1);
                if (line.isEmpty())
                    continue;  // the line end after a chunk's data
                bool ok = false;
                chunkLeft_ = line.split(';').first().trimmed().toLongLong(&ok, 16);
                if (!ok || chunkLeft_ < 0) {
                    finish(false);
                    return;
                }
                if (chunkLeft_ == 0) {
                    finish(true);
                    return;
                }
            }
            const qsizetype take = qsizetype(std::min<qint64>(received_.size(), chunkLeft_));
            if (take == 0)
                return;
            keep(received_.left(take));
            received_.remove(0, take);
            chunkLeft_ -= take;
            if (chunkLeft_ == 0)
                chunkLeft_ = -1;
        }
    }

    // Body bytes: kept up to the cap, where the answer is complete.
    void keep(const QByteArray& bytes) {
        body_ += bytes.left(qsizetype(maxBody_ - body_.size()));
        if (body_.size() >= maxBody_)
            finish(true);
    }

    // The connection has ended: an answer only when its body was to run to the end.
    void ended() {
        if (finished_)
            return;
        QTcpSocket* s = socket_;
        if (s->bytesAvailable() > 0)
            read();
        if (!finished_ && socket_ == s)  // not gone on to a redirect
            finish(!head_ && !chunked_ && remaining_ < 0);
    }

    void failLater() {
        QTimer::singleShot(0, this, [this] { finish(false); });
    }

    void finish(bool ok) {
        if (finished_)
            return;
        finished_ = true;
        if (socket_) {
            socket_->disconnect(this);
            socket_->abort();
        }
        deleteLater();
        // Taken out first: the call may end the context, and this request with it.
        const HttpDone done = std::move(done_);
        const QByteArray body = ok ? body_ : QByteArray();
        done(body, ok);
    }

    const qint64 maxBody_;
    const qint64 maxHeaders_;
    HttpDone done_;
    QUrl url_;
    QPointer<QTcpSocket> socket_;
    QByteArray received_;  // read from the socket, not yet taken
    QByteArray body_;
    bool head_ = true;
    bool chunked_ = false;
    qint64 remaining_ = -1;  // body bytes still to come, -1 when unknown
    qint64 chunkLeft_ = -1;  // of the current chunk, -1 before its size line
    int redirects_ = 0;
    bool finished_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT void kelvara_http_get(const QUrl& url, int timeoutMs, qint64 maxBody,
                                               qint64 maxHeaders, QObject* context,
                                               const HttpDone& done) {
    // Owned by the context: when it goes first, the request goes with it, unanswered.
    auto* get = new HttpGet(timeoutMs, std::max<qint64>(maxBody, 1), maxHeaders, context, done);
    // Started from the event loop, so that not even a failure answers inside the call.
    QMetaObject::invokeMethod(
        get, [get, url] { get->start(url); }, Qt::QueuedConnection);
}
