// The network module under two strains; prints its figures.
//   kelvara-bench-network spent [count, default 20000]
//     Requests whose time is up before they are sent (a time-out of 0), in rounds
//     of 1000: the memory the program holds after the first round and after the
//     last, and the growth per request (near 0 when nothing is kept of them).
//   kelvara-bench-network quit [runs, default 5] [script: never (default) | allocating]
//     The program's end while the desktop's proxy lookup waits on a proxy script
//     (http_proxy=pac+http://... for an https address) that never comes, or that
//     takes memory without end (run by libproxy's proxy-script runner, where one is
//     installed: libproxy1-plugin-webkit): a child process starts a request, quits a
//     second later, and the time from its quit to its exit is printed for each run
//     (the bound is 1.5 s).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/measure.h"
#include "kit/http.h"

namespace {

qint64 monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int spent(int count) {
    QObject context;
    int answered = 0;
    const QUrl url(QStringLiteral("http://127.0.0.1:9/v.text"));
    long afterFirst = 0;
    for (int sent = 0; sent < count;) {
        for (int i = 0; i < 1000 && sent < count; ++i, ++sent)
            kit::httpGet(url, 0, 100, &context,
                         [&answered](const QByteArray&, bool) { ++answered; });
        while (answered < sent)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!afterFirst)
            afterFirst = bench::residentKb();
    }
    const long last = bench::residentKb();
    std::printf(
        "requests=%d resident_after_first_1000_kb=%ld resident_after_all_kb=%ld "
        "growth_per_request_bytes=%.1f\n",
        count, afterFirst, last,
        count > 1000 ? (last - afterFirst) * 1024.0 / (count - 1000) : 0.0);
    return 0;
}

// The child of `quit`: a request whose proxy lookup waits on the script, and a quit
// a second later. Prints the monotonic time of the quit.
int quitChild(const char* url) {
    QObject context;
    kit::httpGet(QUrl(QString::fromLatin1(url)), 30000, 100, &context,
                 [](const QByteArray&, bool) {});
    QTimer::singleShot(1000, qApp, [] {
        std::printf("%lld\n", static_cast<long long>(monotonicNs()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

int quit(int runs, bool allocating) {
    // Takes every connection and never answers, or answers with a script that fills
    // memory as fast as it can.
    QTcpServer script;
    script.listen(QHostAddress::LocalHost);
    int connections = 0;
    QObject::connect(&script, &QTcpServer::newConnection, &script, [&] {
        while (QTcpSocket* s = script.nextPendingConnection()) {
            s->setParent(&script);
            ++connections;
            if (!allocating)
                continue;
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                s->readAll();
                const QByteArray body =
                    "function FindProxyForURL(url, host) {\n"
                    "  var kept = [];\n"
                    "  for (;;) kept.push(new Array(100000).fill(1.5));\n"
                    "}\n";
                s->write(
                    "HTTP/1.0 200 OK\r\nContent-Type: application/x-ns-proxy-autoconfig\r\n"
                    "Content-Length: " +
                    QByteArray::number(body.size()) + "\r\n\r\n" + body);
                s->disconnectFromHost();
            });
        }
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy",
                             "NO_PROXY", "HTTP_PROXY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("http_proxy"),
                       QStringLiteral("pac+http://127.0.0.1:%1/x.pac").arg(script.serverPort()));
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QEventLoop loop;
        qint64 endedNs = 0;
        QObject::connect(&child, &QProcess::finished, &loop, [&] {
            endedNs = monotonicNs();
            loop.quit();
        });
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("quit-child"), QStringLiteral("https://127.0.0.1:9/v.text")});
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        const qint64 quitNs = child.readAllStandardOutput().trimmed().toLongLong();
        if (!endedNs) {
            child.kill();
            child.waitForFinished();
            std::printf("run=%d quit_to_exit_ms=never (killed after 30 s)\n", run + 1);
            continue;
        }
        std::printf("run=%d quit_to_exit_ms=%.1f script_connections=%d\n", run + 1,
                    quitNs ? (endedNs - quitNs) / 1e6 : -1.0, connections);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "spent")
        return spent(argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000);
    if (mode == "quit")
        return quit(argc > 2 ? std::max(1, std::atoi(argv[2])) : 5,
                    argc > 3 && QByteArray(argv[3]) == "allocating");
    if (mode == "quit-child" && argc > 2)
        return quitChild(argv[2]);
    std::fprintf(stderr, "usage: %s spent [count] | quit [runs] [never|allocating]\n", argv[0]);
    return 2;
}
