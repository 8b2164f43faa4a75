#include "support/endlessserver.h"

#include <QTcpSocket>
#include <QTimer>

namespace kelvaratest {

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

bool EndlessServer::pastBounds() const {
    return streamed_ >= kLimit || clock_.elapsed() >= kSeconds * 1000;
}

void EndlessServer::request(QTcpSocket* s) {
    QByteArray head = s->property("head").toByteArray() + s->readAll();
    s->setProperty("head", head);
    if (!head.contains("\r\n\r\n") || s->property("answered").toBool())
        return;
    s->setProperty("answered", true);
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
    s->write(kind_ == Kind::Headers
                 ? QByteArray("HTTP/1.1 200 OK\r\n")
                 : QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: "
                              "close\r\n\r\n"));
    ++streaming_;
    connect(s, &QTcpSocket::disconnected, s, [this, s] {
        if (!pastBounds())
            closedByClient_ = true;
        --streaming_;
        s->deleteLater();
    });
    if (kind_ == Kind::Drip) {
        auto* timer = new QTimer(s);
        connect(timer, &QTimer::timeout, s, [this, s] { drip(s); });
        timer->start(dripMs_);
        return;
    }
    connect(s, &QTcpSocket::bytesWritten, s, [this, s] { stream(s); });
    stream(s);
}

void EndlessServer::stream(QTcpSocket* s) {
    static const QByteArray chunk(16 * 1024, 'a');
    static const QByteArray lines = [] {
        const QByteArray line = "X-Pad: " + QByteArray(8 * 1024, 'a') + "\r\n";
        return line + line;
    }();
    const QByteArray& data = kind_ == Kind::Headers ? lines : chunk;
    while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 4 * data.size()) {
        if (pastBounds()) {
            s->abort();
            return;
        }
        streamed_ += s->write(data);
    }
}

void EndlessServer::drip(QTcpSocket* s) {
    if (s->state() != QAbstractSocket::ConnectedState)
        return;
    if (pastBounds()) {
        s->abort();
        return;
    }
    streamed_ += s->write("1");
}

}  // namespace kelvaratest
