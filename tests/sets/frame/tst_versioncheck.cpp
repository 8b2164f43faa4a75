// The version check against an HTTP server on loopback: the window never waits
// for it, and no answer (or the lack of one) crashes or blocks.

#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextEdit>

#include "framefixture.h"
#include "kit/canvas.h"
#include "sets/frame/setwindow.h"
#include "sets/frame/versioncheck.h"
#include "support/endlessserver.h"
#include "support/testmain.h"

using kelvaratest::EndlessServer;
using sets::SetWindow;
using sets::VersionCheck;

// QTest keeps data columns in QVariant, so the enum must be a known metatype before addColumn and
// QFETCH can use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(EndlessServer::Kind)

namespace {

const QString kNumber = QString::fromLatin1(VersionCheck::kNumberPath);
// The proxy variables that curl, Qt or libproxy read.
const char* const kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                       "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
const QString kNotice = QString::fromLatin1(VersionCheck::kNoticePath);

// A small HTTP server: answers the paths it knows, holds every other request open
// until told to answer it.
class Server : public QObject {
  public:
    // Port 0 lets the system choose a free port, so several servers can live side by side. One
    // signal may stand for several waiting connections, hence the loop. The sockets become
    // children of this object and live as long as it does.
    Server() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { readRequest(s); });
            }
        });
    }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
    }
    // Applies to requests that arrive from now on, and a second call for a path replaces the first
    // reply. Requests already held stay held until release().
    void answer(const QString& path, const QByteArray& body, int status = 200) {
        replies_.insert(path, {status, body});
    }
    // Answers the requests held for a path.
    void release(const QString& path, const QByteArray& body) {
        // Storing the reply first means that later requests for the path are answered too. Held
        // sockets are not deleted before the server, so the pointers stay valid even when the
        // client has gone; removing them afterwards keeps any from being answered twice.
        answer(path, body);
        for (QTcpSocket* s : held_.values(path))
            reply(s, 200, body);
        held_.remove(path);
    }
    // Paths in order of arrival, whether answered or held, so a test can check both what was asked
    // and what was not.
    QStringList requests;

  private:
    void readRequest(QTcpSocket* s) {
        // A request head may arrive in pieces, so bytes gather per socket until the blank line
        // that ends it. The path is the second word of the first line: "GET /a HTTP/1.1" gives
        // "/a".
        QByteArray& buffer = buffers_[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> parts = buffer.left(buffer.indexOf("\r\n")).split(' ');
        const QString path = parts.size() > 1 ? QString::fromLatin1(parts[1]) : QString();
        requests << path;
        if (replies_.contains(path))
            reply(s, replies_[path].first, replies_[path].second);
        else
            held_.insert(path, s);
    }
    static void reply(QTcpSocket* s, int status, const QByteArray& body) {
        QByteArray head =
            "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") +
            "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n\r\n";
        // disconnectFromHost() waits until the written bytes have been sent, so the reply is not
        // cut short.
        s->write(head + body);
        s->disconnectFromHost();
    }
    QTcpServer server_;
    QHash<QString, QPair<int, QByteArray>> replies_;
    QMultiHash<QString, QTcpSocket*> held_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

// Address and preference must be set before the window opens, since opening is what starts the
// check. The server runs on the same event loop, so a test can still attach its spy to finished()
// after this returns without missing it.
SetWindow* openSetOne(const QUrl& server) {
    kit::overrideSetting(QStringLiteral("address/versionserver"), server.toString());
    framefixture::setPreference(QStringLiteral("CheckBox1"), true);
    return qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
}

// Null when the window started no check, as when CheckBox1 is off.
VersionCheck* checkOf(SetWindow* w) {
    return w->findChild<VersionCheck*>(QStringLiteral("versioncheck"));
}

QString notice(SetWindow* w) {
    return kit::find<QTextEdit>(w, QStringLiteral("EditFieldversiondes"))->toPlainText();
}

}  // namespace

class TestVersionCheck : public QObject {
    Q_OBJECT

  private slots:
    // The variables are cleared in both spellings, then no_proxy is set to "*", which exempts
    // every host. A test that wants a proxy has to lift that and put it back.
    void initTestCase() {
        framefixture::ensurePreferences();
        // Whatever proxy the machine has, the servers here are reached directly, but
        // where a test asks for a proxy.
        for (const char* name : kProxyVariables)
            qunsetenv(name);
        qputenv("no_proxy", "*");
    }
    void init() {
        framefixture::closeAll();
        kit::clearSettingOverrides();
        // Longer than the 20 seconds the tests wait, so a finished() seen in time comes from an
        // answer or an error and not from the deadline. Tests of the deadline override it with a
        // short one.
        kit::overrideSetting(QStringLiteral("network/timeoutSeconds"), 30);
        framefixture::setPreference(QStringLiteral("allowsounds"), false);
    }
    void cleanup() {
        framefixture::closeAll();
        kit::clearSettingOverrides();
    }

    // (first reply, its HTTP status, whether the notice shows).
    void answers_data() {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("newer");
        QTest::newRow("999") << QByteArray("999") << 200 << false;
        QTest::newRow("1000.5") << QByteArray("1000.5") << 200 << true;
        QTest::newRow("1000 with a line end") << QByteArray("1000\n") << 200 << true;
        QTest::newRow("leading number") << QByteArray(" 1200 build 7") << 200 << true;
        QTest::newRow("empty") << QByteArray() << 200 << false;
        QTest::newRow("zero") << QByteArray("0") << 200 << false;
        QTest::newRow("not a number") << QByteArray("<html>Server error</html>") << 200 << false;
        QTest::newRow("error page") << QByteArray("5000 Not Found") << 404 << false;
    }
    void answers() {
        QFETCH(QByteArray, version);
        QFETCH(int, status);
        QFETCH(bool, newer);
        Server server;
        server.answer(kNumber, version, status);
        // Registered in every row, so a notice request made by mistake would be answered and show
        // up in the page and the request list.
        server.answer(kNotice, "Version 8 is out.\nIt adds optics.");
        // init() switched sounds off; the click count at the end needs them on.
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        SetWindow* w = openSetOne(server.url());
        VersionCheck* check = checkOf(w);
        QVERIFY(check);
        QSignalSpy done(check, &VersionCheck::finished);
        // The window is open before any answer came.
        QCOMPARE(done.count(), 0);
        QCOMPARE(w->page(), 0);
        QVERIFY(done.wait(20000));
        QCOMPARE(done.first().first().toBool(), newer);
        QCOMPARE(w->page(), newer ? 8 : 0);
        QCOMPARE(notice(w),
                 newer ? QStringLiteral("Version 8 is out.\nIt adds optics.") : QString());
        // The notice is asked for only after the number has proved newer, so the other rows see a
        // single request.
        QCOMPARE(server.requests, newer ? (QStringList{kNumber, kNotice}) : QStringList{kNumber});
        // A notice with blanks wraps at word boundaries.
        QCOMPARE(kit::find<QTextEdit>(w, QStringLiteral("EditFieldversiondes"))->wordWrapMode(),
                 QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The notice page changes no tab or counter; its change plays the click.
        QCOMPARE(w->property("tabs").toInt(), 1);
        QCOMPARE(w->property("abcdefg").toInt(), 0);
        QCOMPARE(kit::find<kit::Canvas>(w, QStringLiteral("tab1"))->backdropName(),
                 QStringLiteral("S1dark1"));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), newer ? 1 : 0);
    }

    void serverNeverAnswers() {
        Server server;  // holds every request
        // Replaces the 30 seconds from init() and must be set before the window opens. The held
        // request then ends as a failed check: finished(false), and the page stays 0.
        kit::overrideSetting(QStringLiteral("network/timeoutSeconds"), 1);
        SetWindow* w = openSetOne(server.url());
        QSignalSpy done(checkOf(w), &VersionCheck::finished);
        QCOMPARE(done.count(), 0);
        QCOMPARE(w->page(), 0);
        QVERIFY(done.wait(20000));
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(w->page(), 0);
    }

    void connectionRefused() {
        QUrl closed;
        {
            // Listens just long enough to get a port from the system. Leaving the block closes it,
            // so the address is well formed but nobody listens there.
            Server gone;
            closed = gone.url();
        }
        SetWindow* w = openSetOne(closed);
        QSignalSpy done(checkOf(w), &VersionCheck::finished);
        QVERIFY(done.wait(20000));
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(w->page(), 0);
    }

    void noticeFailsAfterNumber() {
        // A newer version but no notice text: the page shows, empty.
        Server server;
        // The number alone decides that page 8 shows. The body "gone" comes with a 404 and must
        // not appear in the field.
        server.answer(kNumber, "1001");
        server.answer(kNotice, "gone", 404);
        SetWindow* w = openSetOne(server.url());
        QSignalSpy done(checkOf(w), &VersionCheck::finished);
        QVERIFY(done.wait(20000));
        QCOMPARE(w->page(), 8);
        QCOMPARE(notice(w), QString());
    }

    void noticeIsPlainTextAndCapped() {
        Server server;
        server.answer(kNumber, "1001");
        // Read back character for character: "&amp;" must stay five characters and the tags must
        // stay visible, which would fail if the field took the text as rich text.
        const QByteArray markup = "<b>Bold</b> &amp; <a href=\"http://x\">link</a><img src=x>";
        server.answer(kNotice, markup);
        SetWindow* w = openSetOne(server.url());
        QSignalSpy done(checkOf(w), &VersionCheck::finished);
        QVERIFY(done.wait(20000));
        QCOMPARE(notice(w), QString::fromLatin1(markup));

        // The first window has to go, or the name would find it again instead of opening one that
        // reads the second server's address.
        framefixture::closeAll();
        Server big;
        big.answer(kNumber, "1001");
        // Well above kMaxBody. Each letter is one byte and one character, so the length of the
        // shown text equals the cap in bytes.
        big.answer(kNotice, QByteArray(200 * 1024, 'a'));
        w = openSetOne(big.url());
        QSignalSpy bigDone(checkOf(w), &VersionCheck::finished);
        QVERIFY(bigDone.wait(20000));
        QCOMPARE(notice(w).size(), int(VersionCheck::kMaxBody));
    }

    void endlessNoticeIsCutAndTheConnectionClosed() {
        // The notice streams without end and without a blank.
        kelvaratest::EndlessServer server({{kNumber, "1001"}});
        SetWindow* w = openSetOne(server.url());
        QSignalSpy done(checkOf(w), &VersionCheck::finished);
        QVERIFY(done.wait(20000));
        // Reaching the cap counts as a usable notice and not as a failure: the text up to the cap
        // is shown.
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(w->page(), 8);
        QCOMPARE(notice(w), QString(int(VersionCheck::kMaxBody), QLatin1Char('a')));
        // One word of 64 KB: wrapped anywhere, not searched for a word boundary.
        QCOMPARE(kit::find<QTextEdit>(w, QStringLiteral("EditFieldversiondes"))->wordWrapMode(),
                 QTextOption::WrapAnywhere);
        // The server notices the closed connection only when the event loop turns, so this waits.
        // The next check tells a close by the client from the server stopping at its own bound.
        QTRY_VERIFY_WITH_TIMEOUT(server.streamsEnded(), 20000);
        QVERIFY(server.closedByClient());
    }

    // Answers that never end, though bytes keep coming, end the check at the header
    // cap or its deadline as any failed check does: the number shows no notice page,
    // the notice shows no text.
    void endlessAnswersEndTheCheck_data() {
        QTest::addColumn<EndlessServer::Kind>("kind");
        QTest::addColumn<bool>("numberAnswers");
        QTest::newRow("number: endless headers") << EndlessServer::Kind::Headers << false;
        QTest::newRow("number: dripped body") << EndlessServer::Kind::Drip << false;
        QTest::newRow("notice: endless headers") << EndlessServer::Kind::Headers << true;
        QTest::newRow("notice: dripped body") << EndlessServer::Kind::Drip << true;
        QTest::newRow("number: interim heads without end") << EndlessServer::Kind::Interim << false;
        QTest::newRow("number: interim heads dripped") << EndlessServer::Kind::InterimDrip << false;
        QTest::newRow("notice: interim heads without end") << EndlessServer::Kind::Interim << true;
        QTest::newRow("notice: interim heads dripped") << EndlessServer::Kind::InterimDrip << true;
    }
    void endlessAnswersEndTheCheck() {
        QFETCH(EndlessServer::Kind, kind);
        QFETCH(bool, numberAnswers);
        QHash<QString, QByteArray> fixed;
        // A path without a fixed reply gets the endless answer, so this entry decides which of the
        // two requests is the one that never ends.
        if (numberAnswers)
            fixed.insert(kNumber, "1001");
        EndlessServer server(fixed, kind, 50);
        // Fractions of a second are accepted. In the dripping rows bytes keep arriving, so a limit
        // on silence alone would not end them; the deadline has to cover the whole request.
        kit::overrideSetting(QStringLiteral("network/timeoutSeconds"), 0.4);
        SetWindow* w = openSetOne(server.url());
        QSignalSpy done(checkOf(w), &VersionCheck::finished);
        // Well within the server's own bound, so only the check can have ended it.
        QVERIFY(done.wait(10000));
        // With the number answered, the check still reports a newer version and shows page 8,
        // although the notice itself failed and its field is empty.
        QCOMPARE(done.first().first().toBool(), numberAnswers);
        QCOMPARE(w->page(), numberAnswers ? 8 : 0);
        QCOMPARE(notice(w), QString());
        QTRY_VERIFY_WITH_TIMEOUT(server.streamsEnded(), 10000);
        QVERIFY(server.closedByClient());
        // Checked last, after the connection has closed, so a second finished() caused by ending
        // the request would be caught.
        QCOMPARE(done.count(), 1);
    }

    // Behind the forward proxy that http_proxy names (schools, offices), both requests
    // go to it as plain GETs and the notice shows.
    void behindAForwardProxyTheNoticeShows() {
        Server server;
        server.answer(kNumber, "1000.5");
        server.answer(kNotice, "Version 8 is out.");
        kelvaratest::ForwardProxy proxy;
        // The "*" from initTestCase() would bypass the proxy, so it is lifted, and both variables
        // are in place before the window opens and sends its request.
        qunsetenv("no_proxy");
        qputenv("http_proxy", proxy.address());
        SetWindow* w = openSetOne(server.url());
        QSignalSpy done(checkOf(w), &VersionCheck::finished);
        // Kept in a variable because a failing QVERIFY returns from the test at once, and the
        // environment must be restored first or the later tests would go through a proxy that no
        // longer exists.
        const bool answered = done.wait(20000);
        qunsetenv("http_proxy");
        qputenv("no_proxy", "*");
        QVERIFY(answered);
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(w->page(), 8);
        QCOMPARE(notice(w), QStringLiteral("Version 8 is out."));
        const QString origin = server.url().toString();
        // A forward proxy is given the full address in the request line, where the server itself
        // would see only the path.
        QCOMPARE(proxy.requests,
                 (QStringList{QStringLiteral("GET %1%2 HTTP/1.1").arg(origin, kNumber),
                              QStringLiteral("GET %1%2 HTTP/1.1").arg(origin, kNotice)}));
        QVERIFY(!proxy.askedForTunnel());
    }

    void userMovedOnBeforeTheAnswer() {
        Server server;  // holds the number until released
        server.answer(kNotice, "text");
        SetWindow* w = openSetOne(server.url());
        QSignalSpy done(checkOf(w), &VersionCheck::finished);
        // Waits until the number request is held by the server, so the page change surely falls
        // between question and answer.
        QTRY_COMPARE(server.requests, QStringList{kNumber});
        w->setPage(3);
        server.release(kNumber, "2000");
        QVERIFY(done.wait(20000));
        // 2000 is newer, yet the result is false: the user has left the opening page, so the
        // window neither jumps to the notice page nor asks for the text.
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(w->page(), 3);
        QCOMPARE(server.requests, QStringList{kNumber});
    }

    // A handler of the notice may end the check: nothing of it is touched after
    // (the sanitizer build would report it), and no finished() follows.
    void aNoticeHandlerMayEndTheCheck() {
        Server server;
        server.answer(kNumber, "1000.5");
        server.answer(kNotice, "Version 8 is out.");
        // Used without a window here, so the test owns the object and connects newer to
        // fetchNotice itself; without that connection the notice would never be requested.
        auto* check = new VersionCheck(server.url(), 10000);
        connect(check, &VersionCheck::newer, check, &VersionCheck::fetchNotice);
        QString shown;
        bool finished = false;
        // The text is copied before the delete, since the reference may point into data the check
        // owns. Deleting it also drops its connections, so the handler of finished below can no
        // longer run.
        connect(check, &VersionCheck::notice, check, [&](const QString& text) {
            shown = text;
            delete check;
        });
        connect(check, &VersionCheck::finished, check, [&finished] { finished = true; });
        check->start();
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("Version 8 is out."), 20000);
        // Gives a late finished() time to arrive before its absence is checked.
        QTest::qWait(50);
        QVERIFY(!finished);
    }

    void checkOffMakesNoRequest() {
        Server server;
        server.answer(kNumber, "2000");
        kit::overrideSetting(QStringLiteral("address/versionserver"), server.url().toString());
        // openSetOne() is not used because it would switch the preference on. With it off, the
        // window has no check object at all, though the address is valid.
        framefixture::setPreference(QStringLiteral("CheckBox1"), false);
        auto* w = qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
        QVERIFY(!checkOf(w));
        QCOMPARE(w->page(), 0);
    }

    void badServerSetting() {
        // An empty address, one without a scheme and two with schemes other than HTTP. The window
        // must open on its first page with each; closing everything in every pass makes a new
        // window read the new address.
        for (const char* address : {"", "not a url", "ftp://127.0.0.1/", "file:///etc"}) {
            framefixture::closeAll();
            kit::overrideSetting(QStringLiteral("address/versionserver"),
                                 QString::fromLatin1(address));
            framefixture::setPreference(QStringLiteral("CheckBox1"), true);
            auto* w = qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
            QCoreApplication::processEvents();
            QCOMPARE(w->page(), 0);
        }
    }

    void closingWhileWaiting() {
        Server server;  // holds the number
        SetWindow* w = openSetOne(server.url());
        QTRY_COMPARE(server.requests, QStringList{kNumber});
        // Turns null when the window is destroyed, which the test needs because closing only
        // schedules the deletion. Deferred deletes are not run by ordinary event processing at
        // this level, so they are sent explicitly.
        QPointer<SetWindow> old(w);
        w->runMenuHandler(QStringLiteral("FileCloseWindow"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        // Answers a request whose window is gone; the late number must neither crash nor bring the
        // window back.
        server.release(kNumber, "2000");
        QTest::qWait(50);  // let the late answer arrive at nobody
        QVERIFY(!kit::existing(QStringLiteral("mainwindow1")));
    }

    void disableVersionChecking() {
        Server server;
        server.answer(kNumber, "1001");
        server.answer(kNotice, "new");
        SetWindow* w = openSetOne(server.url());
        QSignalSpy done(checkOf(w), &VersionCheck::finished);
        QVERIFY(done.wait(20000));
        // Opened and shown first, so that the test sees the button on the notice page both clear
        // the preference and close this window.
        kit::Window* prefs = kit::window(QStringLiteral("preferences"));
        prefs->show();
        kit::press(w, QStringLiteral("PushButton76"));
        QVERIFY(!framefixture::preference(QStringLiteral("CheckBox1")));
        QVERIFY(!prefs->isVisible());
        // Checked only where the preferences window carries this counter; elsewhere its being
        // hidden has to do.
        if (prefs->property("closePresses").isValid())
            QCOMPARE(prefs->property("closePresses").toInt(), 1);
        QCOMPARE(w->page(), 8);  // the notice stays until the user moves on
    }

    // The setting is in seconds and the result in milliseconds, so 5 gives 5000. Text that is no
    // number and negative values fall back to 30 seconds.
    void timeoutSetting() {
        kit::overrideSetting(QStringLiteral("network/timeoutSeconds"), 5);
        QCOMPARE(VersionCheck::timeoutSetting(), 5000);
        kit::overrideSetting(QStringLiteral("network/timeoutSeconds"), QStringLiteral("x"));
        QCOMPARE(VersionCheck::timeoutSetting(), 30000);
        kit::overrideSetting(QStringLiteral("network/timeoutSeconds"), -1);
        QCOMPARE(VersionCheck::timeoutSetting(), 30000);
    }
};

KELVARA_TEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
