// HTTP GET through the network module: answers on the event loop, error pages
// and refused schemes read as empty, bodies and headers are capped, and every
// request ends by its deadline.

#include <QTcpServer>
#include <QTcpSocket>

#include "kit/http.h"
#include "support/endlessserver.h"
#include "support/testmain.h"

Q_DECLARE_METATYPE(kelvaratest::EndlessServer::Kind)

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

// padLines extra header lines of 8 KB each.
QByteArray reply(int status, const QByteArray& body, int padLines = 0) {
    QByteArray pad;
    for (int i = 0; i < padLines; ++i)
        pad += "X-Pad-" + QByteArray::number(i) + ": " + QByteArray(8 * 1024, 'p') + "\r\n";
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + pad + "\r\n" + body;
}

using Calls = QList<QPair<QByteArray, bool>>;

// Records each answer a request gives, in order.
kit::HttpDone into(Calls& calls) {
    return [&calls](const QByteArray& body, bool ok) { calls.append({body, ok}); };
}

}  // namespace

class TestHttp : public QObject {
    Q_OBJECT
  private slots:
    void answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<int>("padLines");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << 200 << QByteArray("1000.5") << qint64(100) << 0
                               << QByteArray("1000.5") << true;
        QTest::newRow("error page")
            << 404 << QByteArray("5000") << qint64(100) << 0 << QByteArray() << false;
        QTest::newRow("capped") << 200 << QByteArray(500, 'x') << qint64(64) << 0
                                << QByteArray(64, 'x') << true;
        // Headers up to 64 KB are an answer; beyond, not.
        QTest::newRow("48 KB of headers")
            << 200 << QByteArray("1000.5") << qint64(100) << 6 << QByteArray("1000.5") << true;
        QTest::newRow("72 KB of headers")
            << 200 << QByteArray("1000.5") << qint64(100) << 9 << QByteArray() << false;
    }
    void answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(qint64, cap);
        QFETCH(int, padLines);
        OneReplyServer server(reply(status, body, padLines));
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 5000, cap, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QTEST(calls.first().first, "expected");
        QTEST(calls.first().second, "ok");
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
        Calls calls;
        kit::httpGet(server.url("/v.text"), 20000, cap, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 20000);
        QCOMPARE(calls.first(), qMakePair(QByteArray(cap, 'a'), true));
        QTRY_VERIFY_WITH_TIMEOUT(server.streamsEnded(), 20000);
        QVERIFY(server.closedByClient());
    }

    // Answers as servers write them: the body ends where its length or its last
    // chunk says, else with the connection; an answer cut short is none.
    void framing_data() {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("chunked") << QByteArray(
                                        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                        "4\r\n1000\r\n2;x=y\r\n.5\r\n0\r\n\r\n")
                                 << QByteArray("1000.5") << true;
        QTest::newRow("chunked, cut short")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n1000\r\n")
            << QByteArray() << false;
        QTest::newRow("length, cut short")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n1000") << QByteArray()
            << false;
        QTest::newRow("no length, ends with the connection")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\n1000.5") << QByteArray("1000.5") << true;
        QTest::newRow("bare line ends") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 4\n\n1000")
                                        << QByteArray("1000") << true;
        QTest::newRow("interim answer first")
            << QByteArray(
                   "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: "
                   "1\r\n\r\n7")
            << QByteArray("7") << true;
        QTest::newRow("not HTTP") << QByteArray("hello\r\n\r\n1000") << QByteArray() << false;
        QTest::newRow("headers never end")
            << QByteArray("HTTP/1.1 200 OK\r\nX: y\r\n") << QByteArray() << false;
    }
    void framing() {
        QFETCH(QByteArray, response);
        OneReplyServer server(response);
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QTEST(calls.first().first, "expected");
        QTEST(calls.first().second, "ok");
    }

    // Redirects are followed, to another server or back to the same path, but not
    // without end.
    void redirects() {
        OneReplyServer target(reply(200, "1000.5"));
        OneReplyServer moved("HTTP/1.1 302 Found\r\nLocation: " +
                             target.url("/v.text").toEncoded() + "\r\nContent-Length: 0\r\n\r\n");
        OneReplyServer loop("HTTP/1.1 301 Moved\r\nLocation: /v.text\r\nContent-Length: 0\r\n\r\n");
        QObject context;
        Calls calls;
        kit::httpGet(moved.url("/v.text"), 5000, 100, &context, into(calls));
        kit::httpGet(loop.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 2, 10000);
        QVERIFY(calls.contains({"1000.5", true}));
        QVERIFY(calls.contains({QByteArray(), false}));
    }

    // A quick answer is kept, and the deadline that passes after it adds no second one.
    void anAnswerBeforeTheDeadlineIsTheOnlyOne() {
        OneReplyServer server(reply(200, "1000.5"));
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 300, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QTest::qWait(600);
        QCOMPARE(calls, (Calls{{"1000.5", true}}));
    }

    // Answers that never end, though bytes keep coming: each request ends at the
    // header cap or its deadline as a failure, with nothing of what came, and hangs up.
    void endlessAnswersEndAsFailures_data() {
        QTest::addColumn<kelvaratest::EndlessServer::Kind>("kind");
        QTest::newRow("8-KB header lines without end") << kelvaratest::EndlessServer::Kind::Headers;
        QTest::newRow("a body byte every 50 ms") << kelvaratest::EndlessServer::Kind::Drip;
    }
    void endlessAnswersEndAsFailures() {
        QFETCH(kelvaratest::EndlessServer::Kind, kind);
        kelvaratest::EndlessServer server({}, kind, 50);
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 400, 64 * 1024, &context, into(calls));
        // Well within the server's own bound, so only the client can have ended it.
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(server.streamsEnded(), 10000);
        QVERIFY(server.closedByClient());
        QVERIFY(server.streamed() > 0);
        QCoreApplication::processEvents();
        QCOMPARE(calls, (Calls{{QByteArray(), false}}));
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
