// HTTP GET through the network module (libcurl on its own thread): answers on the
// event loop, error pages and refused schemes read as empty, bodies and headers are
// capped, every request ends by its deadline, proxies are used as curl uses them,
// https peers are verified, nothing a server sends stalls the event loop, and the
// request's owner may go at any time, inside its answer too. Every server is on
// loopback and stops by itself.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxyFactory>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "kit/http.h"
#include "kit/httpentry.h"
#include "kit/module.h"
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

// Takes every connection and never answers: a proxy script that never comes.
class HoldingServer : public QTcpServer {
  public:
    HoldingServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                s->setParent(this);
                ++connections;
            }
        });
    }
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }
    int connections = 0;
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

// The proxy variables that curl, Qt or libproxy read.
const char* const kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                       "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};

// Sets environment variables for a scope and puts them back after.
class Environment {
  public:
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }
    void set(const char* name, const QByteArray& value) {
        remember(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }
    // No proxy from the environment, and none from the desktop either (no_proxy=*).
    void noProxy() {
        for (const char* name : kProxyVariables)
            unset(name);
        set("no_proxy", "*");
    }

  private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool had;
    };
    void remember(const char* name) {
        saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }
    std::vector<Saved> saved_;
};

// A certificate for 127.0.0.1 and its key, made for the test by openssl (which
// scripts/setup installs) and signed by nobody but itself.
class Certificate {
  public:
    Certificate() {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1", "-keyout", keyFile(), "-out", file()});
        made_ = openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit &&
                openssl.exitCode() == 0;
    }
    bool made() const { return made_; }
    QString file() const { return dir_.filePath(QStringLiteral("certificate.pem")); }
    QString keyFile() const { return dir_.filePath(QStringLiteral("key.pem")); }

  private:
    QTemporaryDir dir_;
    bool made_ = false;
};

// For as long as it lives, https peers are verified against the certificate alone
// (the network module's seam for tests).
class TrustOnly {
  public:
    explicit TrustOnly(const Certificate& certificate) {
        set(QFile::encodeName(certificate.file()));
    }
    ~TrustOnly() { set({}); }

  private:
    static void set(const QByteArray& file) {
        auto* trust = reinterpret_cast<kit::HttpTestAuthorityEntry*>(
            kit::moduleFunction(QLatin1String(kit::kNetModule), kit::kHttpTestAuthoritySymbol));
        QVERIFY(trust);
        trust(file);
    }
};

// For as long as it lives, the desktop's proxy lookup is the given program (the
// module's own with an empty path) and its next start fails with the given error
// (none with 0): the network module's seam for tests.
class LookupAs {
  public:
    explicit LookupAs(const QByteArray& program, int failNextStart = 0) {
        set(program, failNextStart);
    }
    ~LookupAs() { set({}, 0); }

  private:
    static void set(const QByteArray& program, int failNextStart) {
        auto* lookup = reinterpret_cast<kit::HttpTestLookupEntry*>(
            kit::moduleFunction(QLatin1String(kit::kNetModule), kit::kHttpTestLookupSymbol));
        QVERIFY(lookup);
        lookup(program, failNextStart);
    }
};

// A lookup program of the test's own: a shell script of the given lines.
class ScriptedLookup {
  public:
    explicit ScriptedLookup(const QByteArray& lines) {
        QFile file(dir_.filePath(QStringLiteral("lookup")));
        made_ = file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n" + lines + "\n") > 0 &&
                file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    bool made() const { return made_; }
    QByteArray path() const { return QFile::encodeName(dir_.filePath(QStringLiteral("lookup"))); }

  private:
    QTemporaryDir dir_;
    bool made_ = false;
};

// Answers every request with the given raw HTTP response, over TLS with the given
// certificate.
class HttpsServer : public QTcpServer {
  public:
    HttpsServer(const Certificate& certificate, QByteArray response)
        : response_(std::move(response)) {
        QFile key(certificate.keyFile());
        if (key.open(QIODevice::ReadOnly))
            key_ = QSslKey(key.readAll(), QSsl::Ec);
        certificate_ = QSslCertificate::fromPath(certificate.file()).value(0);
        listen(QHostAddress::LocalHost);
    }
    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }
    bool ready() const { return isListening() && !key_.isNull() && !certificate_.isNull(); }
    int connections = 0;  // connections taken
    int requests = 0;     // requests read, which only come after a completed handshake

  protected:
    void incomingConnection(qintptr descriptor) override {
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(descriptor)) {
            delete s;
            return;
        }
        ++connections;
        s->setLocalCertificate(certificate_);
        s->setPrivateKey(key_);
        connect(s, &QSslSocket::readyRead, s, [this, s] {
            QByteArray head = s->property("head").toByteArray() + s->readAll();
            s->setProperty("head", head);
            if (!head.contains("\r\n\r\n") || s->property("answered").toBool())
                return;
            s->setProperty("answered", true);
            ++requests;
            s->write(response_);
            s->disconnectFromHost();
        });
        connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        s->startServerEncryption();
    }

  private:
    QByteArray response_;
    QSslKey key_;
    QSslCertificate certificate_;
};

// The processes that any thread of the process started and that are not collected
// yet, ended ones (zombies) too.
QList<pid_t> childrenOf(pid_t process) {
    QList<pid_t> children;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(process));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& pid : list.readAll().split(' ')) {
            if (pid.trimmed().toInt() > 0)
                children.append(pid.trimmed().toInt());
        }
    }
    return children;
}

// What each open descriptor of the process is ("socket:[1234]", "pipe:[56]", a path),
// by number.
QMap<int, QByteArray> descriptorsOf(pid_t process) {
    QMap<int, QByteArray> descriptors;
    const QDir folder(QStringLiteral("/proc/%1/fd").arg(process));
    const auto all = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& number : folder.entryList(all)) {
        char target[4096];
        const ssize_t size =
            readlink(QFile::encodeName(folder.filePath(number)).constData(), target, sizeof target);
        if (size > 0)
            descriptors.insert(number.toInt(), QByteArray(target, size));
    }
    return descriptors;
}

// Quits the event loop as the program does and returns how long the quit took, up
// to the end of what aboutToQuit set off (the network thread's end among it).
qint64 msToQuit() {
    QElapsedTimer clock;
    QTimer::singleShot(0, qApp, [&clock] {
        clock.start();
        QCoreApplication::quit();
    });
    QCoreApplication::exec();  // returns once aboutToQuit has been handled
    return clock.elapsed();
}

// The longest time the event loop went without turning, measured by a timer of 1 ms.
class StallMeter {
  public:
    StallMeter() {
        ticker_.setTimerType(Qt::PreciseTimer);
        ticker_.setInterval(1);
        QObject::connect(&ticker_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        clock_.start();
        ticker_.start();
    }
    qint64 longestMs() const { return longest_; }

  private:
    QTimer ticker_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

}  // namespace

class TestHttp : public QObject {
    Q_OBJECT
    Environment environment_;

  private slots:
    // Whatever proxy the machine running the tests has, the servers here are reached
    // directly but where a test asks for a proxy.
    void initTestCase() { environment_.noProxy(); }

    // No test leaves a process behind: a proxy lookup's exit is collected once it ends.
    void cleanup() {
        QTRY_VERIFY2_WITH_TIMEOUT(
            childrenOf(getpid()).isEmpty(),
            qPrintable(QStringLiteral("left: %1").arg(childrenOf(getpid()).value(0))), 10000);
    }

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
        // An error status is one, whatever follows its three digits.
        for (const char* status : {"404x Not Found", "500-", "403:", "503\tBusy", "410 Gone x"})
            QTest::newRow(status) << "HTTP/1.1 " + QByteArray(status) +
                                         "\r\nContent-Length: 4\r\n\r\n1000"
                                  << QByteArray() << false;
        QTest::newRow("200 and junk")
            << QByteArray("HTTP/1.1 200x\r\nContent-Length: 4\r\n\r\n1000") << QByteArray("1000")
            << true;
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

    // Schools and offices set http_proxy: the proxy gets the plain GET in absolute
    // form, never a tunnel (CONNECT host:80), which proxies refuse.
    void aForwardProxyGetsThePlainGet() {
        OneReplyServer server(reply(200, "1000.5"));
        kelvaratest::ForwardProxy proxy;
        Environment environment;
        environment.unset("no_proxy");
        environment.set("http_proxy", proxy.address());
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text?a=1"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{"1000.5", true}}));
        QCOMPARE(proxy.requests,
                 QStringList{QStringLiteral("GET %1 HTTP/1.1")
                                 .arg(QString::fromLatin1(server.url("/v.text?a=1").toEncoded()))});
        QVERIFY(!proxy.askedForTunnel());
    }

    // no_proxy names the servers reached without the proxy, as curl reads it.
    void noProxyIsHonoured() {
        OneReplyServer server(reply(200, "1000.5"));
        kelvaratest::ForwardProxy proxy;
        Environment environment;
        environment.set("http_proxy", proxy.address());
        environment.set("no_proxy", "localhost,127.0.0.1");
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{"1000.5", true}}));
        QVERIFY(proxy.requests.isEmpty());
    }

    // https_proxy is asked for a tunnel to the https server, and only that one.
    void anHttpsProxyIsAskedForATunnel() {
        kelvaratest::ForwardProxy proxy;
        Environment environment;
        environment.unset("no_proxy");
        environment.set("https_proxy", proxy.address());
        QObject context;
        Calls calls;
        kit::httpGet(QUrl(QStringLiteral("https://127.0.0.1:9/v.text")), 5000, 100, &context,
                     into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{QByteArray(), false}}));  // this proxy refuses tunnels
        QCOMPARE(proxy.requests, QStringList{"CONNECT 127.0.0.1:9 HTTP/1.1"});
    }

    // The desktop's proxy lookup, sent to a proxy script that never comes (as
    // libproxy is by "pac+" in the variables curl does not read for the address),
    // ends with the request's deadline, and later requests are not held behind it.
    void aProxyScriptThatNeverComesEndsAtTheDeadline_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("https, http_proxy") << "https" << QByteArray("http_proxy");
        QTest::newRow("http, HTTP_PROXY") << "http" << QByteArray("HTTP_PROXY");
    }
    void aProxyScriptThatNeverComesEndsAtTheDeadline() {
        QFETCH(QString, scheme);
        QFETCH(QByteArray, variable);
        HoldingServer script;
        OneReplyServer server(reply(200, "1000.5"));
        Environment environment;
        environment.unset("no_proxy");
        environment.set(variable, "pac+" + script.url("/x.pac").toEncoded());
        QUrl url = server.url("/v.text");
        url.setScheme(scheme);
        QObject context;
        Calls calls;
        QElapsedTimer clock;
        clock.start();
        kit::httpGet(url, 2000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(script.connections > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 20000);
        const qint64 took = clock.elapsed();
        QCOMPARE(calls, (Calls{{QByteArray(), false}}));
        // At the 2-s deadline (with room for a loaded machine), not when the script comes.
        QVERIFY2(took >= 1900 && took < 8000, qPrintable(QString::number(took)));

        // Another request is not held behind a lookup that waits; a lookup whose
        // request goes is ended with it.
        QObject waiting;
        Calls held;
        kit::httpGet(url, 20000, 100, &waiting, into(held));
        QTRY_VERIFY_WITH_TIMEOUT(script.connections > 1, 10000);
        environment.set("no_proxy", "*");
        calls.clear();
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{"1000.5", true}}));
        QVERIFY(held.isEmpty());
    }

    // Quitting while the desktop's proxy lookup waits on its script ends at once.
    void quittingEndsAProxyLookupAtOnce() {
        HoldingServer script;
        OneReplyServer server(reply(200, "7"));
        Environment environment;
        environment.unset("no_proxy");
        environment.set("HTTP_PROXY", "pac+" + script.url("/x.pac").toEncoded());
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 20000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(script.connections > 0, 10000);
        const qint64 took = msToQuit();
        // At once, not at the 20-s deadline nor when the script comes.
        QVERIFY2(took < 3000, qPrintable(QString::number(took)));
        QTRY_COMPARE_WITH_TIMEOUT(calls, (Calls{{QByteArray(), false}}), 5000);
    }

    // A lookup waiting on its script holds none of the program's descriptors: not
    // curl's sockets (a transfer that ends closes at the server, not when the lookup
    // ends), nor any other that the program holds without close-on-exec.
    void aWaitingLookupHoldsNoneOfTheProgramsDescriptors() {
        QTemporaryDir folder;
        const int held = ::open(QFile::encodeName(folder.filePath(QStringLiteral("held"))),
                                O_CREAT | O_RDWR, 0600);
        QVERIFY(held >= 0);
        HoldingServer server;  // curl's connection stays open, waiting for the answer
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 20000, 4096, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(server.connections > 0, 10000);
        HoldingServer script;
        Environment environment;
        environment.unset("no_proxy");
        environment.set("HTTP_PROXY", "pac+" + script.url("/x.pac").toEncoded());
        kit::httpGet(QUrl(QStringLiteral("http://127.0.0.1:9/v.text")), 20000, 100, &context,
                     into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(script.connections > 0, 10000);
        const QList<pid_t> lookups = childrenOf(getpid());
        QCOMPARE(lookups.size(), 1);
        const QList<QByteArray> ours = descriptorsOf(getpid()).values();
        const QMap<int, QByteArray> its = descriptorsOf(lookups.first());
        QVERIFY(its.contains(0) && its.contains(1) && its.contains(2));
        // Its own beyond the standard three (its event loop's, its script's socket)
        // are none of ours; an event counter ("anon_inode:[eventfd]") names no one.
        for (auto it = its.begin(); it != its.end(); ++it) {
            if (it.key() > 2 && !it.value().startsWith("anon_inode:"))
                QVERIFY2(!ours.contains(it.value()),
                         qPrintable(QStringLiteral("%1 -> %2")
                                        .arg(it.key())
                                        .arg(QString::fromLocal8Bit(it.value()))));
        }
        ::close(held);
    }

    // A lookup whose program is killed ends with it, whatever it is doing: while it is
    // still loading (here as soon as its process exists, before it can ask for its end
    // with the program), and while it waits on its script, by the signal it asked for.
    // This test's program is that program's parent and adopts the orphan (as a child
    // subreaper) to see it end.
    void aLookupEndsWithItsProgramKilled_data() {
        QTest::addColumn<bool>("loading");
        QTest::newRow("while it loads") << true;
        QTest::newRow("while it waits on its script") << false;
    }
    void aLookupEndsWithItsProgramKilled() {
        QFETCH(bool, loading);
        const QByteArray scriptToWaitOn = qgetenv("KELVARA_TEST_LOOKUP_SCRIPT");
        if (!scriptToWaitOn.isEmpty()) {  // the program that is killed
            Environment environment;
            environment.unset("no_proxy");
            environment.set("HTTP_PROXY", "pac+" + scriptToWaitOn);
            QObject context;
            kit::httpGet(QUrl(QStringLiteral("http://127.0.0.1:9/v.text")), 60000, 100, &context,
                         [](const QByteArray&, bool) {});
            QTest::qWait(60000);
            return;
        }
        HoldingServer script;
        QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        const auto noLongerReaper = qScopeGuard([] { prctl(PR_SET_CHILD_SUBREAPER, 0); });
        QProcess program;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("KELVARA_TEST_LOOKUP_SCRIPT"),
                         QString::fromLatin1(script.url("/x.pac").toEncoded()));
        program.setProcessEnvironment(variables);
        // Not pipes that close with it: the lookup writing to one would end of SIGPIPE.
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("aLookupEndsWithItsProgramKilled:") +
                       QLatin1String(QTest::currentDataTag())});
        QVERIFY(program.waitForStarted(30000));
        const pid_t programPid = pid_t(program.processId());
        QList<pid_t> lookups;
        QElapsedTimer clock;
        if (loading) {
            // Looked for without the event loop, to be caught as it starts.
            clock.start();
            while ((lookups = childrenOf(programPid)).isEmpty() && clock.elapsed() < 60000)
                usleep(100);
            QCOMPARE(lookups.size(), 1);
            // Held where it is until its program has gone whole (a large one takes a
            // while to end, which would leave the lookup time to load): so it is still
            // loading.
            kill(lookups.first(), SIGSTOP);
            kill(programPid, SIGKILL);
            const bool programEnded = program.waitForFinished(30000);
            kill(lookups.first(), SIGCONT);
            QVERIFY(programEnded);
        } else {
            // Loaded, and its question to the script's server left unanswered.
            QTRY_VERIFY_WITH_TIMEOUT(script.connections > 0, 60000);
            lookups = childrenOf(programPid);
            QCOMPARE(lookups.size(), 1);
            kill(programPid, SIGKILL);
            QVERIFY(program.waitForFinished(30000));
        }
        const pid_t lookup = lookups.first();
        // Now this program's child, unless it had ended and was collected already.
        bool ended = false;
        int status = 0;
        pid_t reaped = 0;
        clock.restart();
        while (!ended && clock.elapsed() < 20000) {
            reaped = waitpid(lookup, &status, WNOHANG);
            ended = reaped == lookup || (reaped < 0 && errno == ECHILD);
            if (!ended)
                QTest::qWait(20);
        }
        const qint64 took = clock.elapsed();
        if (!ended) {
            kill(lookup, SIGKILL);
            waitpid(lookup, nullptr, 0);
        }
        // Within the time it takes to load (a sanitizer build on a loaded machine
        // included), not when the script comes, which is never.
        QVERIFY2(ended, qPrintable(QStringLiteral("still running after %1 ms").arg(took)));
        if (!loading) {
            QCOMPARE(reaped, lookup);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                     qPrintable(QStringLiteral("status %1").arg(status)));
        }
    }

    // A hop whose address is too long to be given to the lookup (over 128 KB, encoded:
    // a redirect's Location can be) fails rather than go past the desktop's proxy, and
    // the lookup is not taken for one that cannot start: no warning, and the next hop
    // goes through the desktop's proxy.
    void aHopTooLongForTheLookupFails() {
        kelvaratest::EndlessServer server({{QStringLiteral("/v.text"), "1000.5"}});
        kelvaratest::ForwardProxy proxy;
        Environment environment;
        environment.unset("no_proxy");
        environment.set("HTTP_PROXY", proxy.address());
        QTest::failOnWarning(QRegularExpression(QStringLiteral("proxy settings are not read")));
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/" + QString(130 * 1024, QLatin1Char('a'))), 5000, 100, &context,
                     into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{QByteArray(), false}}));
        QCOMPARE(server.requests(), 0);
        QVERIFY(proxy.requests.isEmpty());

        calls.clear();
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{"1000.5", true}}));
        QCOMPARE(proxy.requests.size(), 1);
    }

    // A lookup that answers prints a whole line, an empty one for no proxy. One whose
    // output ends without it (ended at its memory bound, killed, crashed, an address
    // cut short) tells nothing of the hop's proxy: the hop fails, and nothing goes
    // past the desktop's proxy (here the one HTTP_PROXY names) to the server.
    void aLookupEndingWithoutItsLineFailsTheHop_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("answered");
        QTest::newRow("an empty line") << QByteArray("echo") << true;
        QTest::newRow("no line, exit status 3") << QByteArray("exit 3") << false;
        QTest::newRow("killed") << QByteArray("kill -KILL $$") << false;
        QTest::newRow("crashed") << QByteArray("ulimit -c 0\nkill -SEGV $$") << false;
        QTest::newRow("an address cut short") << QByteArray("printf http://127.0.0.1:9") << false;
        QTest::newRow("a line naming no proxy of ours")
            << QByteArray("echo ftp://127.0.0.1:9") << false;
    }
    void aLookupEndingWithoutItsLineFailsTheHop() {
        QFETCH(QByteArray, lines);
        QFETCH(bool, answered);
        kelvaratest::EndlessServer server({{QStringLiteral("/v.text"), "1000.5"}});
        kelvaratest::ForwardProxy proxy;
        Environment environment;
        environment.unset("no_proxy");
        environment.set("HTTP_PROXY", proxy.address());
        ScriptedLookup lookup(lines);
        QVERIFY(lookup.made());
        LookupAs scripted(lookup.path());
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QVERIFY(proxy.requests.isEmpty());
        if (answered) {
            QCOMPARE(calls, (Calls{{"1000.5", true}}));
            QCOMPARE(server.requests(), 1);
        } else {
            QCOMPARE(calls, (Calls{{QByteArray(), false}}));
            QCOMPARE(server.requests(), 0);
        }
    }

    // A lookup that ended by itself without its line, by a signal or a failing exit,
    // is named once in a run: here the test above run alone, in a program of its own.
    void aLookupEndingWithoutItsLineIsNamedOnce() {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("aLookupEndingWithoutItsLineFailsTheHop")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        QCOMPARE(output.count("ended without an answer"), 1);
        QVERIFY2(output.contains("ended without an answer: exit status 3"), output.constData());
    }

    // A start that fails for want of a process, memory or descriptors fails that hop
    // alone (nothing goes past the desktop's proxy), and the next hop goes through the
    // proxy. One that fails as it would at every hop (the program missing, not
    // executable, not a program) is kept for the run: hops go without the desktop's
    // proxy, the next one too.
    void aLookupThatDoesNotStart_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("lasting");
        QTest::newRow("EAGAIN") << EAGAIN << false;
        QTest::newRow("ENOMEM") << ENOMEM << false;
        QTest::newRow("EMFILE") << EMFILE << false;
        QTest::newRow("ENFILE") << ENFILE << false;
        QTest::newRow("ENOENT") << ENOENT << true;
        QTest::newRow("EACCES") << EACCES << true;
        QTest::newRow("ENOEXEC") << ENOEXEC << true;
    }
    void aLookupThatDoesNotStart() {
        QFETCH(int, error);
        QFETCH(bool, lasting);
        kelvaratest::EndlessServer server({{QStringLiteral("/v.text"), "1000.5"}});
        kelvaratest::ForwardProxy proxy;
        Environment environment;
        environment.unset("no_proxy");
        environment.set("HTTP_PROXY", proxy.address());
        LookupAs failingOnce({}, error);
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QVERIFY(proxy.requests.isEmpty());
        QCOMPARE(calls, lasting ? (Calls{{"1000.5", true}}) : (Calls{{QByteArray(), false}}));
        QCOMPARE(server.requests(), lasting ? 1 : 0);

        calls.clear();
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{"1000.5", true}}));
        QCOMPARE(proxy.requests.size(), lasting ? 0 : 1);
    }

    // Where the system gives no thread for the network (the user's process limit
    // reached), the request fails as a hop that cannot be sent does, on the event loop,
    // with nothing sent; the program goes on, and the next request makes the thread.
    void aRequestWhoseThreadCannotStartFails() {
        kelvaratest::EndlessServer server({{QStringLiteral("/v.text"), "1000.5"}});
        Environment environment;
        environment.noProxy();
        auto* failThread = reinterpret_cast<kit::HttpTestThreadEntry*>(
            kit::moduleFunction(QLatin1String(kit::kNetModule), kit::kHttpTestThreadSymbol));
        QVERIFY(failThread);
        failThread(EAGAIN);
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QVERIFY(calls.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{QByteArray(), false}}));
        QCOMPARE(server.requests(), 0);

        calls.clear();
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{"1000.5", true}}));
        QCOMPARE(server.requests(), 1);
    }

    // The lookup bounds its memory from a thread of its own. Where the system gives it
    // none (the user's process limit reached), it ends at once without its line, by a
    // failing exit rather than a crash, and so fails its hop. Root is held to no
    // process limit: as root the lookup runs as nobody, from a folder nobody reaches.
    void aLookupWithoutAThreadEndsUnanswered() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::ExeOther));
        const QString program = folder.filePath(QStringLiteral("kelvara-proxyquery"));
        QVERIFY(QFile::copy(QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("../modules/kelvara-proxyquery")),
                            program));
        const passwd* nobody = ::getpwnam("nobody");
        if (::geteuid() == 0 && !nobody)
            QSKIP("no user nobody to run the lookup as");
        const uid_t uid = nobody ? nobody->pw_uid : 0;
        const gid_t gid = nobody ? nobody->pw_gid : 0;
        QProcess lookup;
        lookup.setChildProcessModifier([uid, gid] {
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
                ::_exit(120);
            const rlimit one{1, 1};  // this process alone, no thread besides
            if (::setrlimit(RLIMIT_NPROC, &one) != 0)
                ::_exit(121);
        });
        lookup.start(program,
                     {QString::number(::getpid()), QStringLiteral("http://127.0.0.1:9/v.text")});
        QVERIFY(lookup.waitForFinished(60000));
        const QByteArray said = lookup.readAllStandardError();
        QCOMPARE(lookup.exitStatus(), QProcess::NormalExit);
        QVERIFY2(lookup.exitCode() == 4, said.constData());
        QCOMPARE(lookup.readAllStandardOutput(), QByteArray());
        QVERIFY2(said.contains("its memory cannot be bounded"), said.constData());
    }

    // Without a variable that curl reads, the proxy Qt reports for the URL is used, as
    // QNetworkAccessManager did: here the one Qt takes from HTTP_PROXY (which curl
    // leaves alone); on a desktop, the one its settings name.
    void theProxyQtReportsIsUsed() {
        OneReplyServer server(reply(200, "1000.5"));
        kelvaratest::ForwardProxy proxy;
        Environment environment;
        environment.unset("no_proxy");
        environment.set("HTTP_PROXY", proxy.address());
        const QList<QNetworkProxy> reported =
            QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(server.url("/v.text")));
        // Debian's Qt asks libproxy, which reads HTTP_PROXY too.
        QCOMPARE(reported.value(0).type(), QNetworkProxy::HttpProxy);
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{"1000.5", true}}));
        QCOMPARE(proxy.requests.size(), 1);
        QVERIFY(proxy.requests.first().startsWith(QLatin1String("GET http://127.0.0.1:")));
    }

    // An https server whose certificate no authority of the system signed is refused
    // before any request is sent; the same server, trusted, answers (so it is the
    // certificate that was refused), but not under another host name.
    void peersAreVerified() {
        Certificate certificate;
        QVERIFY(certificate.made());
        HttpsServer server(certificate, reply(200, "1000.5"));
        QVERIFY(server.ready());
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{QByteArray(), false}}));
        QVERIFY(server.connections > 0);
        QCOMPARE(server.requests, 0);

        TrustOnly trust(certificate);
        calls.clear();
        kit::httpGet(server.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{"1000.5", true}}));
        QCOMPARE(server.requests, 1);

        // The certificate names 127.0.0.1, not localhost.
        calls.clear();
        QUrl byName = server.url("/v.text");
        byName.setHost(QStringLiteral("localhost"));
        kit::httpGet(byName, 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{QByteArray(), false}}));
        QCOMPARE(server.requests, 1);
    }

    // A redirect from https down to http is not followed (nothing is sent to the http
    // server); one to https is.
    void neverFromHttpsDownToHttp() {
        Certificate certificate;
        QVERIFY(certificate.made());
        TrustOnly trust(certificate);
        kelvaratest::EndlessServer plain({{QStringLiteral("/v.text"), "1000.5"}});
        HttpsServer down(certificate,
                         "HTTP/1.1 302 Found\r\nLocation: " + plain.url("/v.text").toEncoded() +
                             "\r\nContent-Length: 0\r\n\r\n");
        HttpsServer target(certificate, reply(200, "1000.5"));
        HttpsServer up(certificate,
                       "HTTP/1.1 302 Found\r\nLocation: " + target.url("/v.text").toEncoded() +
                           "\r\nContent-Length: 0\r\n\r\n");
        QObject context;
        Calls downCalls;
        Calls upCalls;
        kit::httpGet(down.url("/v.text"), 5000, 100, &context, into(downCalls));
        kit::httpGet(up.url("/v.text"), 5000, 100, &context, into(upCalls));
        QTRY_VERIFY_WITH_TIMEOUT(!downCalls.isEmpty() && !upCalls.isEmpty(), 10000);
        QCOMPARE(downCalls, (Calls{{QByteArray(), false}}));
        QCOMPARE(down.requests, 1);
        QCOMPARE(plain.requests(), 0);
        QCOMPARE(upCalls, (Calls{{"1000.5", true}}));
        QCOMPARE(target.requests, 1);
    }

    // Interim heads without end: fast, the request ends at the header cap; dripped, at
    // its deadline. Either way as a failure, with the event loop free all along.
    void interimHeadsWithoutEnd_data() {
        QTest::addColumn<kelvaratest::EndlessServer::Kind>("kind");
        QTest::addColumn<bool>("toTheDeadline");
        QTest::newRow("as fast as they are read")
            << kelvaratest::EndlessServer::Kind::Interim << false;
        QTest::newRow("\"HTTP/ 100\" as fast as they are read")
            << kelvaratest::EndlessServer::Kind::VersionlessInterim << false;
        QTest::newRow("one every 5 ms") << kelvaratest::EndlessServer::Kind::InterimDrip << true;
    }
    void interimHeadsWithoutEnd() {
        QFETCH(kelvaratest::EndlessServer::Kind, kind);
        QFETCH(bool, toTheDeadline);
        constexpr int kDeadlineMs = 1500;
        kelvaratest::EndlessServer server({}, kind, 5);
        QObject context;
        Calls calls;
        StallMeter stalls;
        QElapsedTimer clock;
        clock.start();
        kit::httpGet(server.url("/v.text"), kDeadlineMs, 64 * 1024, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        const qint64 took = clock.elapsed();
        QCOMPARE(calls, (Calls{{QByteArray(), false}}));
        QVERIFY2(took < kDeadlineMs + 1000, qPrintable(QString::number(took)));
        if (toTheDeadline)
            QVERIFY2(took >= kDeadlineMs - 100, qPrintable(QString::number(took)));
        QTRY_VERIFY_WITH_TIMEOUT(server.streamsEnded(), 10000);
        QVERIFY(server.closedByClient());
        // The loop is never held for the request's length. The stalls themselves are
        // measured by bench/versioncheck (interim); a loaded machine running the whole
        // suite stalls on its own, so only a hold near the deadline fails here.
        QVERIFY2(stalls.longestMs() < kDeadlineMs / 2,
                 qPrintable(QString::number(stalls.longestMs())));
        QTest::qWait(50);
        QCOMPARE(calls.size(), 1);
    }

    // The same on a stack of 1 MB (Windows' main thread), where the old client's
    // recursion over interim heads ended in SIGSEGV: this test's own program, run again
    // for that test alone under `ulimit -s 1024`.
    void interimHeadsWithoutEndOnASmallStack() {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("ulimit -s 1024 && exec \"$0\" interimHeadsWithoutEnd"),
                     QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        QVERIFY2(output.contains("PASS   : TestHttp::interimHeadsWithoutEnd(one every 5 ms)"),
                 output.constData());
    }

    // The owner may end inside its answer, whatever the answer: the request is
    // finished with by then (ASan's run catches any use after).
    void theOwnerMayEndInsideItsAnswer_data() {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("ok");
        QTest::newRow("a body over the cap") << reply(200, QByteArray(500, 'x')) << true;
        QTest::newRow("chunked") << QByteArray(
                                        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                        "4\r\n1000\r\n2;x=y\r\n.5\r\n0\r\n\r\n")
                                 << true;
        QTest::newRow("chunked over the cap")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n400\r\n" +
                          QByteArray(1024, 'y') + "\r\n0\r\n\r\n")
            << true;
        QTest::newRow("an error page") << reply(404, "gone") << false;
        QTest::newRow("not HTTP") << QByteArray("hello\r\n\r\n") << false;
    }
    void theOwnerMayEndInsideItsAnswer() {
        QFETCH(QByteArray, response);
        QFETCH(bool, ok);
        OneReplyServer server(response);
        auto* owner = new QObject;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 5000, 100, owner,
                     [owner, &calls](const QByteArray& body, bool success) {
                         delete owner;
                         calls.append({body, success});
                     });
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls.first().second, ok);
        QTest::qWait(100);
        QCOMPARE(calls.size(), 1);
    }

    // The owner ending inside the answer of one request while others run, and at the
    // deadline of a dripping one.
    void theOwnerMayEndInsideItsAnswerAmongOthers() {
        kelvaratest::EndlessServer endless({}, kelvaratest::EndlessServer::Kind::Body);
        kelvaratest::EndlessServer drip({}, kelvaratest::EndlessServer::Kind::Drip, 20);
        auto* owner = new QObject;
        int answers = 0;
        const auto endIt = [&answers, owner](const QByteArray&, bool) {
            ++answers;
            if (answers == 3)
                delete owner;
        };
        kit::httpGet(endless.url("/a"), 5000, 4096, owner, endIt);
        kit::httpGet(endless.url("/b"), 5000, 4096, owner, endIt);
        kit::httpGet(drip.url("/c"), 300, 4096, owner, endIt);
        kit::httpGet(drip.url("/d"), 20000, 4096, owner, endIt);  // cancelled with the owner
        QTRY_COMPARE_WITH_TIMEOUT(answers, 3, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(drip.streamsEnded(), 10000);
        QVERIFY(drip.closedByClient());
        QTest::qWait(100);
        QCOMPARE(answers, 3);
    }

    // An owner that ends while its server dribbles ends the transfer: the connection
    // closes at once.
    void anOwnerThatEndsEndsItsTransfer() {
        kelvaratest::EndlessServer server({}, kelvaratest::EndlessServer::Kind::Drip, 20);
        auto* owner = new QObject;
        bool answered = false;
        kit::httpGet(server.url("/v.text"), 20000, 4096, owner,
                     [&](const QByteArray&, bool) { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(server.streamed() > 0, 10000);
        QElapsedTimer clock;
        clock.start();
        delete owner;
        QTRY_VERIFY_WITH_TIMEOUT(server.streamsEnded(), 10000);
        // At once, not at the 20-s deadline (with room for a loaded machine).
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(server.closedByClient());
        QTest::qWait(50);
        QVERIFY(!answered);
    }

    // Quitting while a server dribbles: the transfer is cancelled and the network
    // thread joined at the event loop's end, at once; the request is answered as
    // failed.
    void quittingEndsTransfersAtOnce() {
        kelvaratest::EndlessServer server({}, kelvaratest::EndlessServer::Kind::Drip, 20);
        QObject context;
        Calls calls;
        kit::httpGet(server.url("/v.text"), 20000, 4096, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(server.streamed() > 0, 10000);
        const qint64 took = msToQuit();
        // At once, not at the 20-s deadline (with room for a loaded machine).
        QVERIFY2(took < 3000, qPrintable(QString::number(took)));
        QTRY_VERIFY_WITH_TIMEOUT(server.streamsEnded(), 10000);
        QVERIFY(server.closedByClient());
        QTRY_COMPARE_WITH_TIMEOUT(calls, (Calls{{QByteArray(), false}}), 5000);

        // Requests made after that run as before.
        OneReplyServer again(reply(200, "7"));
        calls.clear();
        kit::httpGet(again.url("/v.text"), 5000, 100, &context, into(calls));
        QTRY_VERIFY_WITH_TIMEOUT(!calls.isEmpty(), 10000);
        QCOMPARE(calls, (Calls{{"7", true}}));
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
