// Version check against a misbehaving local server: the number says a newer
// version is out, then the notice streams without end and without a blank. Prints
// the memory the run adds and the longest stall of the event loop, from the
// request to a second after the notice is shown (the window's opening and, through
// one short request before, the loading of the network libraries are not counted), the bytes the
// server got out before the connection closed, and the time to lay out a 64 KB notice without
// blanks alone.
//   kelvara-bench-versioncheck [server limit in KB, default 1048576 (1 GB); 64 sends
//   a notice just at the cap, to compare with] [interim: the notice's answer is interim
//   heads ("HTTP/1.1 100 Continue") without end instead, which ends the check at the
//   header cap]

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "bench/measure.h"
#include "kit/forms.h"
#include "kit/http.h"
#include "kit/settings.h"
#include "kit/textarea.h"
#include "kit/window.h"
#include "sets/frame/setwindow.h"
#include "sets/frame/versioncheck.h"

namespace {

// Runs in its own thread, so a stalled event loop in the program does not slow it:
// answers the number at once and streams the notice until the client hangs up, the
// byte limit is reached or a minute has passed.
class StreamingServer : public QTcpServer {
  public:
    StreamingServer(qint64 limit, bool interim) : limit_(limit), interim_(interim) {}
    std::atomic<qint64> sent{0};
    std::atomic<bool> closedByClient{false};

    void start() {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] { request(s); });
        });
    }

  private:
    void request(QTcpSocket* s) {
        const QByteArray head = s->readAll();
        if (!head.contains(sets::VersionCheck::kNoticePath)) {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\n1001");
            s->disconnectFromHost();
            return;
        }
        if (!interim_)
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
        auto* clock = new QElapsedTimer;
        clock->start();
        const QByteArray chunk = interim_
                                     ? QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(2600)
                                     : QByteArray(64 * 1024, 'a');
        auto more = [this, s, clock, chunk] {
            while (s->state() == QAbstractSocket::ConnectedState &&
                   s->bytesToWrite() < (128 << 10)) {
                if (sent >= limit_ || clock->elapsed() > 60000) {
                    s->disconnectFromHost();
                    return;
                }
                sent += s->write(chunk);
            }
        };
        connect(s, &QTcpSocket::bytesWritten, s, more);
        connect(s, &QTcpSocket::disconnected, s, [this, s, clock] {
            if (sent < limit_ && clock->elapsed() <= 60000)
                closedByClient = true;
            delete clock;
            s->deleteLater();
        });
        more();
    }
    qint64 limit_;
    bool interim_;
};

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));
    const qint64 limitKb = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1L << 20;
    const bool interim = argc > 2 && QByteArray(argv[2]) == "interim";

    // Laying out a notice of 64 KB without a blank, on its own (no check runs).
    {
        kit::overrideSetting(QStringLiteral("address/versionserver"), QString());
        auto* w = qobject_cast<sets::SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
        w->setPage(8);
        auto* notice = kit::find<QTextEdit>(w, QStringLiteral("EditFieldversiondes"));
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        kit::setAreaText(notice, QString(int(sets::VersionCheck::kMaxBody), QLatin1Char('a')));
        notice->repaint();
        QCoreApplication::processEvents();
        std::printf("layout_64k_ms=%.1f\n", t.nsecsElapsed() / 1e6);
        kit::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QThread serverThread;
    StreamingServer server(limitKb << 10, interim);
    server.moveToThread(&serverThread);
    serverThread.start();
    QMetaObject::invokeMethod(
        &server, [&] { server.start(); }, Qt::BlockingQueuedConnection);
    kit::overrideSetting(QStringLiteral("address/versionserver"),
                         QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));

    // Ticks every millisecond: the longest gap between two is the longest stall.
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    long baseline = bench::residentKb();
    long highest = baseline;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        highest = std::max(highest, bench::residentKb());
    });

    // One short request first, so that loading the network libraries is not counted.
    {
        QEventLoop warm;
        QObject context;
        kit::httpGet(QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                              .arg(server.serverPort())
                              .arg(QLatin1String(sets::VersionCheck::kNumberPath))),
                     10000, sets::VersionCheck::kMaxBody, &context,
                     [&](const QByteArray&, bool) { warm.quit(); });
        warm.exec();
    }

    // The window sends its request as it opens; nothing has come back before the
    // event loop turns, so the window's own making is left out of the figures.
    auto* w = qobject_cast<sets::SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
    baseline = bench::residentKb();
    highest = baseline;
    clock.start();
    ticker.start();
    auto* check = w->findChild<sets::VersionCheck*>(QStringLiteral("versioncheck"));
    if (!check) {
        std::printf("no version check started\n");
        return 1;
    }
    int finished = 0;
    int shown = -1;
    QObject::connect(check, &sets::VersionCheck::notice,
                     [&](const QString& text) { shown = int(text.size()); });
    QEventLoop waiting;
    QObject::connect(check, &sets::VersionCheck::finished, &waiting, [&] {
        ++finished;
        waiting.quit();
    });
    QTimer::singleShot(120000, &waiting, &QEventLoop::quit);
    waiting.exec();
    const double doneMs = clock.nsecsElapsed() / 1e6;
    QTimer::singleShot(1000, &app, &QCoreApplication::quit);
    app.exec();
    ticker.stop();

    std::printf("finished=%d after_ms=%.0f notice_chars=%d\n", finished, doneMs, shown);
    std::printf("rss_growth_kb=%ld longest_stall_ms=%.1f\n", highest - baseline, longest / 1e6);
    std::printf("server_sent_kb=%lld closed_by_client=%d\n", server.sent.load() >> 10,
                int(server.closedByClient.load()));

    kit::closeAllWindows();
    QMetaObject::invokeMethod(
        &server, [&] { server.close(); }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return 0;
}
