#include "support/endlessserver.h"

#include <QTcpSocket>

namespace kelvaratest {

EndlessServer::EndlessServer(QHash<QString, QByteArray> fixed) : fixed_(std::move(fixed)) {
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
    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
    ++streaming_;
    connect(s, &QTcpSocket::bytesWritten, s, [this, s] { stream(s); });
    connect(s, &QTcpSocket::disconnected, s, [this, s] {
        if (streamed_ < kLimit && clock_.elapsed() < kSeconds * 1000)
            closedByClient_ = true;
        --streaming_;
        s->deleteLater();
    });
    stream(s);
}

void EndlessServer::stream(QTcpSocket* s) {
    static const QByteArray chunk(16 * 1024, 'a');
    while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 4 * chunk.size()) {
        if (streamed_ >= kLimit || clock_.elapsed() >= kSeconds * 1000) {
            s->abort();
            return;
        }
        streamed_ += s->write(chunk);
    }
}

}  // namespace kelvaratest
