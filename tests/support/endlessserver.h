#pragma once
// A misbehaving HTTP server on loopback (127.0.0.1 only): paths with a fixed answer
// get it, every other path gets an answer without end, of the server's kind:
// - Body: a 200 whose body streams 'a's without a blank, as fast as it is read;
// - Headers: a status line followed by 8-KB header lines, the blank line never comes;
// - Drip: a 200 whose body is '1's, one every dripMs.
// It stops by itself all the same, after kLimit bytes or kSeconds, whichever comes
// first.

#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

namespace kelvaratest {

class EndlessServer : public QTcpServer {
  public:
    static constexpr qint64 kLimit = 256LL << 20;
    static constexpr int kSeconds = 30;
    enum class Kind { Body, Headers, Drip };

    explicit EndlessServer(QHash<QString, QByteArray> fixed = {}, Kind kind = Kind::Body,
                           int dripMs = 50);
    QUrl url(const QString& path = {}) const;

    qint64 streamed() const { return streamed_; }
    // The client closed a streaming connection before the server's own bound.
    bool closedByClient() const { return closedByClient_; }
    // Every streaming connection has ended, either way.
    bool streamsEnded() const { return streaming_ == 0; }

  private:
    void request(class QTcpSocket* s);
    void stream(class QTcpSocket* s);
    void drip(class QTcpSocket* s);
    bool pastBounds() const;
    QHash<QString, QByteArray> fixed_;
    Kind kind_;
    int dripMs_;
    qint64 streamed_ = 0;
    int streaming_ = 0;
    bool closedByClient_ = false;
    QElapsedTimer clock_;
};

}  // namespace kelvaratest
