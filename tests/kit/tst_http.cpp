// HTTP GET through the network module: answers on the event loop, error pages
// and refused schemes read as empty, bodies are capped.

#include <QTcpServer>
#include <QTcpSocket>

#include "kit/http.h"
#include "support/endlessserver.h"
#include "support/testmain.h"

namespace {

// Answers every request with the given raw HTTP response.
class OneReplyServer : public QTcpServer {
  public:
    explicit OneReplyServer(QByteArray response) : response_(std::move(response)) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                s->readAll();
                s->write(response_);
                s->disconnectFromHost();
            });
        });
    }
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }

  private:
    QByteArray response_;
};

QByteArray reply(int status, const QByteArray& body) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

class TestHttp : public QObject {
    Q_OBJECT
  private slots:
    void answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << 200 << QByteArray("1000.5") << qint64(100) << QByteArray("1000.5")
                               << true;
        QTest::newRow("error page")
            << 404 << QByteArray("5000") << qint64(100) << QByteArray() << false;
        QTest::newRow("capped") << 200 << QByteArray(500, 'x') << qint64(64) << QByteArray(64, 'x')
                                << true;
    }
    void answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(qint64, cap);
        OneReplyServer server(reply(status, body));
        QObject context;
        QByteArray got;
        bool ok = false, done = false;
        kit::httpGet(server.url("/v.text"), 5000, cap, &context, [&](const QByteArray& b, bool o) {
            got = b;
            ok = o;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QTEST(got, "expected");
        QTEST(ok, "ok");
    }

    // A body without end: the answer is cut at the cap, and the transfer stops there
    // (the client closes the connection) instead of reading on.
    void endlessBodyIsCutAndTheConnectionClosed_data() {
        QTest::addColumn<qint64>("cap");
        QTest::newRow("one byte") << qint64(1);
        QTest::newRow("4 KB") << qint64(4096);
        QTest::newRow("64 KB") << qint64(64 * 1024);
    }
    void endlessBodyIsCutAndTheConnectionClosed() {
        QFETCH(qint64, cap);
        kelvaratest::EndlessServer server;
        QObject context;
        QByteArray got;
        bool ok = false, done = false;
        kit::httpGet(server.url("/v.text"), 20000, cap, &context, [&](const QByteArray& b, bool o) {
            got = b;
            ok = o;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY(ok);
        QCOMPARE(got, QByteArray(cap, 'a'));
        QTRY_VERIFY_WITH_TIMEOUT(server.streamsEnded(), 20000);
        QVERIFY(server.closedByClient());
    }

    void otherSchemesAreRefusedOnTheEventLoop() {
        QObject context;
        bool done = false, ok = true;
        kit::httpGet(QUrl("file:///etc/passwd"), 1000, 100, &context,
                     [&](const QByteArray& b, bool o) {
                         QVERIFY(b.isEmpty());
                         ok = o;
                         done = true;
                     });
        QVERIFY(!done);  // never inside the call
        QTRY_VERIFY(done);
        QVERIFY(!ok);
    }

    void aDestroyedContextIsNeverAnswered() {
        OneReplyServer server(reply(200, "1"));
        bool done = false;
        auto* context = new QObject;
        kit::httpGet(server.url("/v.text"), 5000, 100, context,
                     [&](const QByteArray&, bool) { done = true; });
        delete context;
        QTest::qWait(200);
        QVERIFY(!done);
    }
};

KELVARA_TEST_MAIN(TestHttp)
#include "tst_http.moc"
