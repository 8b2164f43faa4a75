#pragma once
// Misbehaving HTTP servers on loopback (127.0.0.1 only), for the HTTP client's tests.
//
// EndlessServer: paths with a fixed answer get it, every other path gets an answer
// without end, of the server's kind:
// - Body: a 200 whose body streams 'a's without a blank, as fast as it is read;
// - Headers: a status line followed by 8-KB header lines, the blank line never comes;
// - Drip: a 200 whose body is '1's, one every dripMs;
// - Interim: interim heads ("HTTP/1.1 100 Continue", then a blank line) without end,
//   as fast as they are read; the real answer never comes;
// - InterimDrip: the same, one head every dripMs;
// - VersionlessInterim: heads "HTTP/ 100" without end, as fast as they are read.
// It stops by itself all the same, after kLimit bytes or kSeconds, whichever comes
// first.
//
// ForwardProxy: an HTTP proxy as schools and offices run one. A GET in absolute form
// ("GET http://127.0.0.1:PORT/path") for a server on loopback is passed on and the
// answer passed back; a tunnel (CONNECT) is refused with 403, as Squid refuses one to
// port 80. It records every request line.

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace kelvaratest {

class EndlessServer : public QTcpServer {
  public:
    static constexpr qint64 kLimit = 256LL << 20;
    static constexpr int kSeconds = 30;
    enum class Kind { Body, Headers, Drip, Interim, InterimDrip, VersionlessInterim };

    explicit EndlessServer(QHash<QString, QByteArray> fixed = {}, Kind kind = Kind::Body,
                           int dripMs = 50);
    QUrl url(const QString& path = {}) const;

    qint64 streamed() const { return streamed_; }
    // The client closed a streaming connection before the server's own bound.
    bool closedByClient() const { return closedByClient_; }
    // Every streaming connection has ended, either way.
    bool streamsEnded() const { return streaming_ == 0; }
    // Requests received (whole heads), of every path.
    int requests() const { return requests_; }

  private:
    void request(QTcpSocket* s);
    void stream(QTcpSocket* s);
    void drip(QTcpSocket* s);
    bool pastBounds() const;
    QByteArray chunk() const;
    QHash<QString, QByteArray> fixed_;
    Kind kind_;
    int dripMs_;
    qint64 streamed_ = 0;
    int streaming_ = 0;
    int requests_ = 0;
    bool closedByClient_ = false;
    QElapsedTimer clock_;
};

class ForwardProxy : public QTcpServer {
  public:
    ForwardProxy();
    // What http_proxy is set to: http://127.0.0.1:PORT
    QByteArray address() const;
    // Request lines, in order: "GET http://127.0.0.1:1234/v.text HTTP/1.1", ...
    QStringList requests;
    // Whether any request asked for a tunnel.
    bool askedForTunnel() const;

  private:
    void request(QTcpSocket* client);
};

}  // namespace kelvaratest
