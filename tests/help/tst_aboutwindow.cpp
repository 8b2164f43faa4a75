// The about window: its fixed size, the read-only text in its parts and order,
// "More Info" and Close Window.

#include <QDesktopServices>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>
#include <QVersionNumber>

#include "app/commands.h"
#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/settings.h"
#include "kit/window.h"
#include "support/testmain.h"

namespace {

// Tests get the window by its name through this call, which opens it when it is not open: form()
// calls it with no earlier step and expects a visible window. Since cleanup() closes all windows
// after each test, no test can rely on a window left by another.
kit::Window* window() {
    return kit::window(QStringLiteral("aboutwindow"));
}

// Stands in for the browser: QDesktopServices hands it the http and https addresses, and tests
// read them back from the list.
class UrlSink : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT
    UrlSink sink;

  private slots:
    void initTestCase() {
        // The handler is called by its name, "open", so that must stay a slot taking one QUrl.
        // Handlers hold for the whole process until unset.
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(scheme, &sink, "open");
    }
    void cleanupTestCase() {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    void cleanup() { kit::closeAllWindows(); }

    void form() {
        kit::Window* w = window();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString());
        QCOMPARE(w->content()->size(), QSize(845, 692));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        auto* splash = kit::find<kit::Canvas>(w, "Canvas1");
        QCOMPARE(splash->backdropName(), QString("v7aboutsplash"));
        QCOMPARE(splash->backdrop().size(), QSize(798, 354));
        QCOMPARE(kit::text(w, "PushButton1"), QString("More Info"));
    }

    void textIsReadOnly() {
        auto* text = kit::find<QTextEdit>(window(), "EditField1");
        QVERIFY(text->isReadOnly());
        const QString before = text->toPlainText();
        text->setFocus();
        QTest::keyClicks(text, "typed");
        QCOMPARE(text->toPlainText(), before);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Version history (29 entries, newest first, one without a change line), then
    // credits and the notice, 201 empty lines, and four quotations with authors.
    void textParts() {
        const QStringList lines = kit::text(window(), "EditField1").split('\n');
        // At least one dot is needed: "Version 7.1 (" gives "7.1", while "Version 7 (" is no
        // heading.
        const QRegularExpression heading(QStringLiteral("^Version (\\d+(?:\\.\\d+)+) \\("));
        QList<QVersionNumber> versions;
        int withoutChanges = 0;
        int last = 0;
        for (int k = 0; k < lines.size(); ++k) {
            const auto m = heading.match(lines[k]);
            if (!m.hasMatch())
                continue;
            versions << QVersionNumber::fromString(m.captured(1));
            // A heading counts as lacking changes when the line right after it does not start with
            // a bullet.
            if (k + 1 < lines.size() && !lines[k + 1].startsWith(QString::fromUtf8("•")))
                ++withoutChanges;
            last = k;
        }
        QCOMPARE(versions.size(), 29);
        // Strictly falling, so a repeated version fails too. Numbers are compared by part: 1.10 is
        // newer than 1.9.
        for (int k = 1; k < versions.size(); ++k)
            QVERIFY(versions[k] < versions[k - 1]);
        QCOMPARE(withoutChanges, 1);

        const int notice = lines.indexOf("Legal notice");
        // indexOf gives -1 for an absent line, so a missing "Credits" or "Legal notice" fails here
        // as well as a wrong order.
        QVERIFY(lines.indexOf("Credits") > last && notice > lines.indexOf("Credits"));
        // The notice runs to its first empty line, where the count of empty lines starts.
        int end = notice + 1;
        while (end < lines.size() && !lines[end].isEmpty())
            ++end;
        int empty = 0;
        while (end + empty < lines.size() && lines[end + empty].isEmpty())
            ++empty;
        QCOMPARE(empty, 201);
        const QStringList tail = lines.mid(end + empty);
        // Checked before the loop, whose highest index is 3 * 3 + 1 = 10.
        QCOMPARE(tail.size(), 11);  // four quotations and authors, three blank lines between
        for (int q = 0; q < 4; ++q) {
            QVERIFY(tail[q * 3].startsWith('"') && tail[q * 3].endsWith('"'));
            QVERIFY(!tail[q * 3 + 1].isEmpty());
        }
    }

    void moreInfoOpensTheProductPage() {
        // The sink outlives each test, so earlier addresses are dropped first.
        sink.opened.clear();
        kit::press(window(), "PushButton1");
        QCOMPARE(sink.opened, (QList<QUrl>{QUrl(kit::address("address/product"))}));
        QVERIFY(window()->isVisible());
    }

    void aboutAgainKeepsOneWindow() {
        kit::Window* w = window();
        app::showWindow("aboutwindow");
        QCOMPARE(kit::existing("aboutwindow"), w);
        QVERIFY(w->isVisible());
    }

    void closeWindowClosesOnlyItself() {
        kit::Window* help = kit::window("newhelpwindow");
        kit::Window* w = window();
        QCOMPARE(w->runMenuHandler("FileCloseWindow"), false);
        // The window is looked up by name, as w may no longer be valid after the close.
        QVERIFY(!kit::existing("aboutwindow"));
        QCOMPARE(kit::existing("newhelpwindow"), help);
        QCOMPARE(window()->runMenuHandler("AppleAbout"), false);
    }
};

KELVARA_TEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
