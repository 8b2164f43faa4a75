/*
 * Two loopback TCP servers driven by Qt signals, so they answer only while their thread's event
 * loop runs. Each accepted socket gathers its request head in its own "head" property until the
 * blank line has come, and "answered" keeps it to one answer. EndlessServer then sends a stored
 * body and hangs up, or feeds chunk() to the socket, refilling as the send buffer drains or on a
 * timer; its connections share one byte count and one clock. ForwardProxy opens a second socket
 * for each GET it accepts and ties the two connections' ends together.
 */
#include "support/endlessserver.h"

#include <QTcpSocket>
#include <QTimer>

namespace kelvaratest {

// Port 0 lets the system pick a free port, which url() reads back, so servers running side by side
// do not collide. The clock starts here, not at the first request, so time spent before a request
// counts towards kSeconds.
EndlessServer::EndlessServer(QHash<QString, QByteArray> fixed, Kind kind, int dripMs)
    : fixed_(std::move(fixed)), kind_(kind), dripMs_(dripMs) {
    listen(QHostAddress::LocalHost, 0);
    clock_.start();
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = nextPendingConnection())
            connect(s, &QTcpSocket::readyRead, s, [this, s] { request(s); });
    });
}

QUrl EndlessServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

// Either bound is enough: 256 << 20 is 268435456 bytes, and 30 s is 30000 ms. The byte count
// covers all streams of this server together.
bool EndlessServer::pastBounds() const {
    return streamed_ >= kLimit || clock_.elapsed() >= kSeconds * 1000;
}

// What one step of the endless answer writes.
QByteArray EndlessServer::chunk() const {
    switch (kind_) {
        case Kind::Headers: {
            static const QByteArray line = "X-Pad: " + QByteArray(8 * 1024, 'a') + "\r\n";
            return line + line;
        }
        case Kind::Drip:
            return "1";
        case Kind::Interim:
        case Kind::InterimDrip:
            return "HTTP/1.1 100 Continue\r\n\r\n";
        case Kind::VersionlessInterim:
            return "HTTP/ 100\r\n\r\n";
        case Kind::Body:
            break;
    }
    return QByteArray(16 * 1024, 'a');
}

// Runs on each readyRead, since a head may arrive in pieces; nothing is answered until the blank
// line is there.
void EndlessServer::request(QTcpSocket* s) {
    QByteArray head = s->property("head").toByteArray() + s->readAll();
    s->setProperty("head", head);
    if (!head.contains("\r\n\r\n") || s->property("answered").toBool())
        return;
    s->setProperty("answered", true);
    ++requests_;
    // "GET /a HTTP/1.1" gives "/a", so the keys of fixed_ need the leading slash and any query.
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    if (fixed_.contains(path)) {
        const QByteArray body = fixed_.value(path);
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
        return;
    }
    // No length: the body ends only when the connection does.
    if (kind_ == Kind::Headers)
        s->write("HTTP/1.1 200 OK\r\n");
    else if (kind_ == Kind::Body || kind_ == Kind::Drip)
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
    // Counted and connected before the first write: stream() may abort at once, and the handler
    // must then be there to take the count back.
    ++streaming_;
    connect(s, &QTcpSocket::disconnected, s, [this, s] {
        // The server's own aborts come only past the bounds, so an earlier disconnect was not its
        // doing.
        if (!pastBounds())
            closedByClient_ = true;
        --streaming_;
        s->deleteLater();
    });
    if (kind_ == Kind::Drip || kind_ == Kind::InterimDrip) {
        auto* timer = new QTimer(s);
        connect(timer, &QTimer::timeout, s, [this, s] { drip(s); });
        timer->start(dripMs_);
        return;
    }
    // bytesWritten refills the buffer as it drains; the direct call starts the cycle, as the
    // interim kinds have written nothing yet.
    connect(s, &QTcpSocket::bytesWritten, s, [this, s] { stream(s); });
    stream(s);
}

void EndlessServer::stream(QTcpSocket* s) {
    // The 25-byte interim head is repeated 16384 / 25 = 655 times, so a batch holds whole heads
    // only.
    const QByteArray data = chunk();
    // Small chunks are written many at a time.
    const QByteArray batch = data.size() >= 1024 ? data : data.repeated(16 * 1024 / data.size());
    // write() only queues, so without this cap a slow reader would make the loop pile up data in
    // memory until a bound was reached.
    while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 4 * batch.size()) {
        if (pastBounds()) {
            s->abort();
            return;
        }
        streamed_ += s->write(batch);
    }
}

void EndlessServer::drip(QTcpSocket* s) {
    if (s->state() != QAbstractSocket::ConnectedState)
        return;
    if (pastBounds()) {
        s->abort();
        return;
    }
    streamed_ += s->write(chunk());
}

ForwardProxy::ForwardProxy() {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = nextPendingConnection()) {
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, s, [this, s] { request(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

QByteArray ForwardProxy::address() const {
    return "http://127.0.0.1:" + QByteArray::number(serverPort());
}

bool ForwardProxy::askedForTunnel() const {
    for (const QString& line : requests) {
        if (line.startsWith(QLatin1String("CONNECT")))
            return true;
    }
    return false;
}

void ForwardProxy::request(QTcpSocket* client) {
    QByteArray head = client->property("head").toByteArray() + client->readAll();
    client->setProperty("head", head);
    if (!head.contains("\r\n\r\n") || client->property("answered").toBool())
        return;
    client->setProperty("answered", true);
    const QByteArray line = head.left(head.indexOf("\r\n"));
    // Recorded before the checks below, so refused requests are listed too; askedForTunnel()
    // depends on that.
    requests << QString::fromLatin1(line);
    const QList<QByteArray> words = line.split(' ');
    // A line without exactly three words leaves an empty URL, which fails the scheme check and
    // gets the 403.
    const QUrl target = words.size() == 3 ? QUrl::fromEncoded(words[1]) : QUrl();
    // Only GETs in absolute form for a server on this machine's loopback are passed on.
    if (words.value(0) != "GET" || target.scheme() != QLatin1String("http") ||
        target.host() != QLatin1String("127.0.0.1")) {
        client->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        client->disconnectFromHost();
        return;
    }
    auto* upstream = new QTcpSocket(client);
    connect(upstream, &QTcpSocket::connected, upstream, [upstream, target] {
        QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
        if (target.hasQuery())
            path += '?' + target.query(QUrl::FullyEncoded).toLatin1();
        upstream->write("GET " + path +
                        " HTTP/1.1\r\nHost: " + target.authority(QUrl::FullyEncoded).toLatin1() +
                        "\r\nConnection: close\r\n\r\n");
    });
    connect(upstream, &QTcpSocket::readyRead, client,
            [client, upstream] { client->write(upstream->readAll()); });
    connect(upstream, &QTcpSocket::disconnected, client,
            [client] { client->disconnectFromHost(); });
    connect(upstream, &QTcpSocket::errorOccurred, client,
            [client] { client->disconnectFromHost(); });
    // A client that leaves ends the upstream connection too, so a server streaming behind the
    // proxy notices it.
    connect(client, &QTcpSocket::disconnected, upstream, &QTcpSocket::abort);
    upstream->connectToHost(QHostAddress::LocalHost, quint16(target.port(80)));
}

}  // namespace kelvaratest
