// The "Report Maker" window: its form, Open and Save through the dialog seam on
// temporary files, the question on closing a changed text, and printing to PDF.

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <functional>
#include <memory>

#include "kit/dialogs.h"
#include "kit/filekind.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "support/notafile.h"
#include "support/testmain.h"
#include "tools/vectors/reportmakerwindow.h"

using tools::ReportMakerWindow;

namespace {

// Fetches the window by its key from the kit, not by construction, so a second call in the same
// test hands back the same window while it is open. After a window has closed, the next call gives
// a fresh one, which lets each test start from an empty text. The qobject_cast yields null if the
// key leads to another class; formAndToolbar checks for that.
ReportMakerWindow* maker() {
    return qobject_cast<ReportMakerWindow*>(kit::window(QStringLiteral("reportmkr")));
}
QTextEdit* editOf(QObject* w) {
    return kit::find<QTextEdit>(w, QStringLiteral("EditField1"));
}
// Fires the toolbar action as a click would. The dialogs it brings up are answered while trigger()
// runs, so answers have to be queued before this call, and the results can be checked as soon as
// it returns.
void trigger(QObject* w, const char* item) {
    kit::find<QAction>(w, QString::fromLatin1(item))->trigger();
}
// A failed QVERIFY or QCOMPARE in here returns from this helper alone: the test is marked as
// failed, but its body goes on. The file is closed, and so flushed, when f goes out of scope,
// which is why callers may open or measure it right afterwards. WriteOnly also cuts off whatever
// the file held before.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}
// A file that cannot be opened gives a marker text instead of empty bytes. Otherwise a save that
// wrote no file at all would pass the "empty" row of saveWritesThePlainText, which expects zero
// bytes.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}
// Answers a file dialog. An empty path stands for a cancelled dialog, which the "save, dialog
// cancelled" rows rely on.
kit::DialogAnswer pathAnswer(const QString& path) {
    kit::DialogAnswer a;
    a.path = path;
    return a;
}
// Answers a question by the index of the button in the request's list: with "Save", "Discard",
// "Cancel" these are 0, 1 and 2.
kit::DialogAnswer buttonAnswer(int button) {
    kit::DialogAnswer a;
    a.button = button;
    return a;
}
// Whether any paragraph holds a run of more than 1000 characters without a blank.
bool holdsLongRun(const QTextDocument* doc) {
    // The count starts again at zero in each paragraph, so two runs of 600 characters on either
    // side of a paragraph end are two short runs. A line separator within a paragraph counts as a
    // blank as well, because isSpace() is true for it, as it is for a no-break space.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        int run = 0;
        for (const QChar c : b.text()) {
            run = c.isSpace() ? 0 : run + 1;
            // Exactly 1000 characters are still allowed; the 1001st makes the run long. The rows
            // "paste 1000" and "paste 1001" hold the window to the same border.
            if (run > 1000)
                return true;
        }
    }
    return false;
}

// Notes every time the text area's document is laid out with a long run while it
// wraps at word boundaries: the layout that takes time growing with the square of the
// run's length.
class SlowLayoutWatch {
  public:
    // Hooks into the update signal of the layout the document has now, so a watch has to be made
    // after the starting text is set and counts what happens from then on. The edit must outlive
    // the watch, since the slot reads its wrap mode and document.
    explicit SlowLayoutWatch(QTextEdit* edit) {
        QObject::connect(edit->document()->documentLayout(), &QAbstractTextDocumentLayout::update,
                         &context_, [this, edit] {
                             // Both conditions are needed: a long run under WrapAnywhere is the
                             // wanted state, and word wrapping without a long run is cheap. The
                             // mode is compared first, so the walk through the whole text is
                             // spared while the area wraps anywhere.
                             if (edit->wordWrapMode() != QTextOption::WrapAnywhere &&
                                 holdsLongRun(edit->document()))
                                 ++slow_;
                         });
    }
    int slow() const { return slow_; }

  private:
    // Receiver of the connection. When the watch goes out of scope this object is destroyed with
    // it, and Qt drops the connection, so the lambda is not called with a dangling this while the
    // window lives on until cleanup().
    QObject context_;
    int slow_ = 0;
};

// Whether the area lays its text out without the font's optional shaping.
bool unshaped(const QTextEdit* e) {
    // Reads the document's default font, so the answer holds for the whole text and not for one
    // paragraph. That is why a single Arabic word anywhere makes the expected value false in the
    // rows below.
    return e->document()->defaultFont().styleStrategy() & QFont::PreferNoShaping;
}

// Counts page objects in the raw PDF. The look-ahead leaves out "/Type /Pages", the node that
// lists the pages, which would otherwise add one to the count. Latin-1 maps each byte to one
// character, so the binary parts of the file cannot upset the conversion. A file that was not
// written counts as 0 pages.
int pdfPages(const QString& path) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(readFile(path)).count(page));
}

}  // namespace

// Drives the real window through its toolbar while a recorder stands in for the dialogs. A test
// typically fills the text area or a file, queues the answers in the order in which the dialogs
// will ask for them, triggers an action, and then checks four things: the recorded requests, the
// messages shown, the text with its modified flag, and the bytes on disk. The printing tests swap
// the recorder for a handler of their own and put it back afterwards. Files live in one temporary
// folder shared by all tests, while windows and recordings are renewed around each data row.
class TestReportMaker : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The folder lasts as long as the test object, so files left by one test or row are still
    // there for the next. Tests that place links or pipes under a name used again have to remove
    // them, and the name "missing" must never be created, because several rows need a folder that
    // does not exist.
    QString file(const QString& name) const { return dir_.filePath(name); }

  private slots:
    // Runs before each test and each data row, so requests().front() and messages() in a test
    // speak of that row alone.
    void init() {
        kelvaratest::installRecorder();
        kelvaratest::clearRecorded();
    }
    void cleanup() {
        kit::closeAllWindows();
        // Windows that are to be deleted later would normally wait for the event loop, which does
        // not turn between tests. Sending the deferred deletions here ends them now, before the
        // next test asks for its window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kelvaratest::installRecorder();
    }

    void formAndToolbar() {
        ReportMakerWindow* w = maker();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Report Maker"));
        QCOMPARE(w->content()->size(), QSize(834, 686));
        QTextEdit* e = editOf(w);
        // The margins follow from the two sizes: 20 + 794 + 20 = 834 across and 14 + 652 + 20 =
        // 686 down. The resize below adds 166 and 114 to the window and expects the same amounts
        // in the text area, with its top left corner unmoved.
        QCOMPARE(e->geometry(), QRect(20, 14, 794, 652));
        QVERIFY(e->toPlainText().isEmpty());
        QVERIFY(e->tabChangesFocus());
        QVERIFY(e->font().family().startsWith(QStringLiteral("Times")));
        QStringList captions;
        for (QAction* a : w->findChild<QToolBar*>()->actions())
            captions << a->objectName() + "=" + a->text();
        // The list fixes both order and names. The numbers do not follow the order on the bar:
        // ToolbarItem1 is Open, ToolbarItem3 is Save and ToolbarItem2 is Printing, and the other
        // tests trigger the actions by these names.
        QCOMPARE(captions,
                 QStringList({"ToolbarItem1=Open", "ToolbarItem3=Save", "ToolbarItem2=Printing"}));
        // Resizable; the text area keeps its margins.
        w->resize(w->width() + 166, w->height() + 114);
        // Lets pending resize and layout events reach the text area before its geometry is read.
        QCoreApplication::processEvents();
        QCOMPARE(e->geometry(), QRect(20, 14, 794 + 166, 652 + 114));
        // Another reference returns the same window.
        QCOMPARE(maker(), w);
    }

    // ---- Open ------------------------------------------------------------------------

    void openReplacesTheText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QByteArray("first line\nsecond line") << "first line\nsecond line";
        QTest::newRow("UTF-8") << QByteArray("5 m/s\xc2\xb2 at 30\xc2\xba") << "5 m/s² at 30º";
        QTest::newRow("markup stays text")
            << QByteArray("<b>bold</b> &amp;") << "<b>bold</b> &amp;";
        // No bytes is a valid text: the old report must go and an empty one take its place,
        // without a message.
        QTest::newRow("empty file") << QByteArray() << "";
    }
    void openReplacesTheText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        ReportMakerWindow* w = maker();
        editOf(w)->setPlainText(QStringLiteral("a report already there"));
        writeFile(file("in.txt"), bytes);
        kelvaratest::queueAnswer(pathAnswer(file("in.txt")));
        trigger(w, "ToolbarItem1");
        QCOMPARE(editOf(w)->toPlainText(), text);
        QVERIFY(!editOf(w)->document()->isModified());
        QVERIFY(kelvaratest::messages().isEmpty());
        // That the first request is the open dialog also shows that no question came before it:
        // setPlainText() leaves the document unmodified, so there was nothing to save.
        QCOMPARE(kelvaratest::requests().front().type, kit::DialogRequest::Type::OpenFile);
    }

    // Each row names what openRefuses() puts at the path and the reason the user must read. Where
    // the reason holds "%1", the test fills in the missing target, as the temporary folder's name
    // is known only at run time.
    void openRefuses_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("binary") << "binary"
                                << "it holds binary data, not text";
        QTest::newRow("bad UTF-8") << "damaged"
                                   << "it is not valid UTF-8 text (it may be damaged)";
        QTest::newRow("9 MiB") << "large"
                               << "it is larger than 8 MB";
        QTest::newRow("a folder") << "folder"
                                  << "it is a folder";
        QTest::newRow("a pipe") << "pipe"
                                << "it is not a regular file";
        QTest::newRow("unreadable") << "unreadable"
                                    << "it cannot be read";
        QTest::newRow("a dangling link") << "dangling"
                                         << "it is a link to \"%1\", which does not exist";
        // The message must name the end of the chain, the file that is missing, and not the link
        // in the middle, which does exist.
        QTest::newRow("a link to a dangling link")
            << "chain"
            << "it is a link to \"%1\", which does not exist";
        QTest::newRow("a link to itself") << "self"
                                          << "it is a link that leads round in a loop";
        QTest::newRow("two links in a loop") << "loop"
                                             << "it is a link that leads round in a loop";
    }
    void openRefuses() {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        const QString path = file(what);
        if (what == "binary") {
            // The length is given because the data holds zero bytes. Without it QByteArray would
            // stop at the first of them and keep 4 bytes instead of 10, and the file would no
            // longer hold the zeros.
            writeFile(path, QByteArray("PK\x03\x04\x00\x00text", 10));
        } else if (what == "damaged") {
            // Two kinds of damage: 0xC3 opens a two-byte character but a blank follows it, and
            // 0xFF and 0xFE never occur in UTF-8.
            writeFile(path, QByteArray("caf\xc3 \xff\xfe end"));
        } else if (what == "large") {
            // Well over the limit and otherwise plain ASCII, so size is the one thing that can be
            // wrong with it. The border itself is tried in openTakesAFileOfTheLimit.
            writeFile(path, QByteArray(9 * 1024 * 1024, 'a'));
        } else if (what == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (what == "pipe") {
            // Nobody writes to this pipe, so a plain blocking open for reading would never return.
            // The refusal has to come from looking at the kind of file first.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (what == "dangling") {
            QVERIFY(QFile::link(file("gone.txt"), path));
            reason = reason.arg(QDir::toNativeSeparators(file("gone.txt")));
        } else if (what == "chain") {
            // Builds path -> middle -> gone2.txt, with the last one never created. QFile::link()
            // takes the target first and the name of the link second.
            QVERIFY(QFile::link(file("gone2.txt"), file("middle")));
            QVERIFY(QFile::link(file("middle"), path));
            reason = reason.arg(QDir::toNativeSeparators(file("gone2.txt")));
        } else if (what == "self") {
            QVERIFY(QFile::link(path, path));
        } else if (what == "loop") {
            // The two links name each other, path -> loop-b -> path, so following them never
            // arrives at a file. The first can be made before its target exists, since a link
            // stores just a name.
            QVERIFY(QFile::link(file("loop-b"), path));
            QVERIFY(QFile::link(path, file("loop-b")));
        } else {
            writeFile(path, QByteArray("secret"));
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
            // A user such as root reads files whatever their permissions say. The probe finds that
            // out, and the row is skipped there, since the refusal it expects could not happen.
            QFile probe(path);
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("this user reads every file");
        }
        ReportMakerWindow* w = maker();
        editOf(w)->setPlainText(QStringLiteral("kept"));
        kelvaratest::queueAnswer(pathAnswer(path));
        trigger(w, "ToolbarItem1");
        QCOMPARE(editOf(w)->toPlainText(), QString("kept"));
        // Comparing the whole list shows that there was one message and no more. Both parts go in
        // with a single arg() call, so a percent sign in the file's name or in the reason would
        // not be taken for a place marker.
        QCOMPARE(kelvaratest::messages(),
                 QStringList{QStringLiteral("The file \"%1\" was not opened: %2.")
                                 .arg(QFileInfo(path).fileName(), reason)});
    }

    // Open judges the file where the system takes the path, and never waits: a FIFO,
    // even one that a link's text seems not to name (a relative link through a linked
    // folder), is named and left alone at once.
    void openLeavesWhatIsNotAFileAlone_data() { kelvaratest::addNotAFileRows(); }
    void openLeavesWhatIsNotAFileAlone() {
        QFETCH(QString, kind);
        const QString path = file("P.rtf");
        QVERIFY(kelvaratest::placeNotAFile(path, kind));
        // The description taken before the open is compared with one taken after it, so a refusal
        // that removed or replaced the thing at the path would be noticed.
        const QString before = kelvaratest::describe(path);
        ReportMakerWindow* w = maker();
        editOf(w)->setPlainText(QStringLiteral("kept"));
        // A changed text would bring up the question on saving first, and that question would use
        // up the answer meant for the open dialog.
        editOf(w)->document()->setModified(false);
        kelvaratest::queueAnswer(pathAnswer(path));
        {
            // Watches both names a pipe may have here, the path itself and the target beside it,
            // so that a blocked open becomes a failed check instead of a test that hangs. The
            // inner block ends the watch before the results are looked at.
            kelvaratest::FifoWatchdog watchdog({path, path + ".target"}, 5);
            trigger(w, "ToolbarItem1");
            QVERIFY2(!watchdog.fired(), "the open blocked on a FIFO");
        }
        QCOMPARE(editOf(w)->toPlainText(), QString("kept"));
        QCOMPARE(kelvaratest::messages(),
                 QStringList{QStringLiteral("The file \"P.rtf\" was not opened: %1.")
                                 .arg(kelvaratest::notAFileReason(path, kind))});
        QCOMPARE(kelvaratest::describe(path), before);
        // All rows use the name "P.rtf", so the place must be free again for the next kind.
        kelvaratest::removeAnything(path);
    }

    // The counterpart to the refused links: link2 -> link1 -> real.txt ends at a regular file, so
    // the text is read and nothing is said.
    void openFollowsALinkToAFile() {
        writeFile(file("real.txt"), "behind a link");
        QVERIFY(QFile::link(file("real.txt"), file("link1")));
        QVERIFY(QFile::link(file("link1"), file("link2")));
        kelvaratest::queueAnswer(pathAnswer(file("link2")));
        ReportMakerWindow* w = maker();
        trigger(w, "ToolbarItem1");
        QCOMPARE(editOf(w)->toPlainText(), QString("behind a link"));
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // Two quiet endings with the same result. The first trigger has no queued answer and so counts
    // as cancelled; the second is given a path where nothing exists. A link whose target is
    // missing is different: openRefuses expects a message for that.
    void openCancelledOrGoneIsSilent() {
        ReportMakerWindow* w = maker();
        editOf(w)->setPlainText(QStringLiteral("kept"));
        trigger(w, "ToolbarItem1");  // the recorder cancels file dialogs
        kelvaratest::queueAnswer(pathAnswer(file("never-there.txt")));
        trigger(w, "ToolbarItem1");
        QCOMPARE(editOf(w)->toPlainText(), QString("kept"));
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    void openTakesAFileOfTheLimit() {
        const QByteArray line = QByteArray(79, 'x') + '\n';
        // Fills up to the limit exactly, whatever its value: whole lines of 80 bytes first, then
        // as many 'y' as are left. With a limit of 1000 that would be 12 lines, 960 bytes, and 40
        // 'y'. The lines stay at 79 characters so that the long-run handling plays no part, and as
        // the text is ASCII, bytes and characters are equal in number.
        QByteArray bytes = line.repeated(int(ReportMakerWindow::kLargestFile / line.size()));
        bytes += QByteArray(int(ReportMakerWindow::kLargestFile - bytes.size()), 'y');
        writeFile(file("limit.txt"), bytes);
        kelvaratest::queueAnswer(pathAnswer(file("limit.txt")));
        ReportMakerWindow* w = maker();
        trigger(w, "ToolbarItem1");
        QCOMPARE(editOf(w)->toPlainText().size(), ReportMakerWindow::kLargestFile);
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // A long run without a blank used to take minutes to lay out.
    void openTakesALongRunWithoutBlanks() {
        writeFile(file("run.txt"), QByteArray(512 * 1024, 'x'));
        kelvaratest::queueAnswer(pathAnswer(file("run.txt")));
        ReportMakerWindow* w = maker();
        trigger(w, "ToolbarItem1");
        QCOMPARE(editOf(w)->toPlainText().size(), 512 * 1024);
        QCOMPARE(editOf(w)->wordWrapMode(), QTextOption::WrapAnywhere);
        QVERIFY(unshaped(editOf(w)));
        // Ordinary text wraps at word boundaries again, and is shaped.
        writeFile(file("words.txt"), "short words");
        // Goes to the same window on purpose: both the wrap mode and the shaping set for the long
        // run have to be taken back by the next file.
        kelvaratest::queueAnswer(pathAnswer(file("words.txt")));
        trigger(w, "ToolbarItem1");
        QCOMPARE(editOf(w)->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QVERIFY(!unshaped(editOf(w)));
    }

    // A file of megabytes in one paragraph took seconds to lay out, and as long again for
    // every caret blink and paint after it. What the area shows and saves is the file's
    // text, whole and unchanged.
    void openKeepsALongParagraphWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("paragraph");  // the one that keeps its layout
        QTest::addColumn<bool>("unshaped");
        QTest::newRow("one character") << QByteArray(300000, 'w') << 0 << true;
        // Four bytes for two characters, 60,000 times over: 240,000 bytes but 120,000 characters.
        // Lengths taken in bytes and in characters would differ here.
        QTest::newRow("two-byte characters")
            << QByteArray("\xc2\xba\xc3\xa9").repeated(60000) << 0 << true;
        QTest::newRow("between lines")
            << "Vectors\n" + QByteArray("12345").repeated(30000) + "\nend, no line ending" << 1
            << true;
        QTest::newRow("Arabic after the run")
            << QByteArray(150000, 'w') + " \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85" << 0 << false;
    }
    void openKeepsALongParagraphWhole() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, paragraph);
        QFETCH(bool, unshaped);
        writeFile(file("long.txt"), bytes);
        ReportMakerWindow* w = maker();
        QTextEdit* e = editOf(w);
        kelvaratest::queueAnswer(pathAnswer(file("long.txt")));
        trigger(w, "ToolbarItem1");
        // Forces a paint, and with it the layout of what is visible, before the caches are looked
        // at. An area that was never painted might not show the state a user would meet.
        e->viewport()->repaint();
        QCoreApplication::processEvents();
        QVERIFY(kelvaratest::messages().isEmpty());
        // The local variable from QFETCH hides the helper of the same name, so the helper is
        // called with a leading "::".
        QCOMPARE(::unshaped(e), unshaped);
        for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.layout()->cacheEnabled(), b.blockNumber() == paragraph);
        // Saved to another file, byte for byte.
        kelvaratest::queueAnswer(pathAnswer(file("saved.txt")));
        trigger(w, "ToolbarItem3");
        QVERIFY(kelvaratest::messages().isEmpty());
        // Equal bytes rule out a line ending added at the end, a lost character and any trace of
        // the layout handling in the saved text. The check on the area below shows that saving did
        // not alter the text there either.
        QCOMPARE(readFile(file("saved.txt")), bytes);
        QCOMPARE(e->toPlainText(), QString::fromUtf8(bytes));
    }

    // The layout a long paragraph keeps follows its edits.
    void aKeptLayoutFollowsTheText() {
        writeFile(file("long.txt"), QByteArray(200000, 'w'));
        ReportMakerWindow* w = maker();
        QTextEdit* e = editOf(w);
        kelvaratest::queueAnswer(pathAnswer(file("long.txt")));
        trigger(w, "ToolbarItem1");
        e->viewport()->repaint();
        // The removal below stays within the first block, so this pointer goes on naming that
        // block's layout and can be read again after the edit.
        const QTextLayout* layout = e->document()->begin().layout();
        QVERIFY(layout->cacheEnabled());
        const int lines = layout->lineCount();
        // With just a few lines, "half of them, give or take one" would hold for nearly any
        // outcome. More than 100 lines make the comparison further down tell something.
        QVERIFY2(lines > 100, qPrintable(QString::number(lines)));
        // Half the paragraph goes: half the lines, and the last one ends at the text's end.
        QTextCursor c(e->document());
        // A new cursor stands at position 0 with its anchor there, so moving to 100000 while
        // keeping the anchor selects the first half of the 200,000 characters.
        c.setPosition(100000, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        e->viewport()->repaint();
        // One line of leeway, because the last line is usually only partly filled: 501 lines may
        // become 250 or 251.
        QVERIFY2(std::abs(layout->lineCount() - lines / 2) <= 1,
                 qPrintable(QStringLiteral("%1 of %2").arg(layout->lineCount()).arg(lines)));
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        // textStart() counts from the start of the block, so start plus length of the last line is
        // the length of text laid out. A layout left from before the edit would still cover
        // characters beyond 100000.
        QCOMPARE(last.textStart() + last.textLength(), 100000);
        QCOMPARE(e->toPlainText(), QString(100000, QLatin1Char('w')));
    }

    // One rule for typed, pasted and opened text: a run of more than 1000 characters
    // without a blank wraps anywhere, decided before the text is laid out.
    void longRunsWrapAnywhere_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("how");  // paste, type, join (Backspace at the end of "before")
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<bool>("anywhere");
        // Laid out without the font's optional shaping: only text that looks the same so.
        QTest::addColumn<bool>("unshaped");
        const QString run1000(1000, QLatin1Char('r'));
        const QString arabic = QStringLiteral(" \u0633\u0644\u0627\u0645");
        QTest::newRow("paste 1000") << ""
                                    << "paste" << run1000 << false << false;
        QTest::newRow("paste 1001") << ""
                                    << "paste" << run1000 + "r" << true << true;
        QTest::newRow("paste 400,000") << ""
                                       << "paste" << QString(400000, 'p') << true << true;
        // 25,000 characters in all, but no run longer than the four letters of "word": the length
        // of the text as such does not count.
        QTest::newRow("paste words")
            << ""
            << "paste" << QString("word ").repeated(5000) << false << false;
        QTest::newRow("type the 1001st") << run1000 << "type"
                                         << "x" << true << true;
        QTest::newRow("paste onto a run")
            << QString(600, 'a') << "paste" << QString(600, 'b') << true << true;
        // Deleting the blank between two runs of 600 makes one of 1200. It is the one row where an
        // edit that takes text away has to switch the mode.
        QTest::newRow("join two runs") << QString(600, 'a') + " " + QString(600, 'b') << "join"
                                       << "" << true << true;
        QTest::newRow("runs in two paragraphs") << QString(600, 'a') + "\n"
                                                << "paste" << QString(600, 'b') << false << false;
        QTest::newRow("paste a run after Arabic") << "intro" + arabic + "\n"
                                                  << "paste" << run1000 + "r" << true << false;
        QTest::newRow("paste Arabic after a run") << run1000 + "r"
                                                  << "paste" << arabic << true << false;
        QTest::newRow("paste a run with a combining mark")
            << ""
            << "paste" << run1000 + "e\u0301" << true << false;
        QTest::newRow("paste a run of Greek and Cyrillic")
            << ""
            << "paste" << QString(600, QChar(0x3b1)) + QString(600, QChar(0x436)) << true << true;
    }
    void longRunsWrapAnywhere() {
        QFETCH(QString, before);
        QFETCH(QString, how);
        QFETCH(QString, incoming);
        QFETCH(bool, anywhere);
        ReportMakerWindow* w = maker();
        QTextEdit* e = editOf(w);
        e->setPlainText(before);
        // Keys and the paste shortcut are sent to the text area, which needs the focus to behave
        // as it does for a user.
        e->setFocus();
        e->moveCursor(QTextCursor::End);
        if (how == "join") {
            e->moveCursor(QTextCursor::Left, QTextCursor::MoveAnchor);
            e->textCursor().movePosition(QTextCursor::Left);
            QTextCursor c = e->textCursor();
            // In "join" the blank is the character at index 600, after the 600 letters 'a', so
            // position 601 is just behind it and Backspace deletes precisely that blank.
            c.setPosition(600 + 1);
            e->setTextCursor(c);
        }
        // Made after the starting text is in place, so just the layouts caused by the paste, the
        // key or the Backspace are counted.
        SlowLayoutWatch watch(e);
        if (how == "paste") {
            QGuiApplication::clipboard()->setText(incoming);
            QTest::keySequence(e, QKeySequence::Paste);
        } else if (how == "type") {
            QTest::keyClicks(e, incoming);
        } else {
            QTest::keyClick(e, Qt::Key_Backspace);
        }
        // For "join" nothing comes in and the blank goes: 1201 + 0 - 1 = 1200. The check makes
        // sure that the edit really happened before the mode is judged.
        QCOMPARE(e->toPlainText().size(),
                 before.size() + incoming.size() - (how == "join" ? 1 : 0));
        // Checked without letting the event loop turn. The switch to wrapping anywhere must come
        // with the edit itself; decided any later, the text would first be laid out the slow way,
        // which the watch would count.
        QCOMPARE(e->wordWrapMode() == QTextOption::WrapAnywhere, anywhere);
        QFETCH(bool, unshaped);
        QCOMPARE(::unshaped(e), unshaped);
        QCOMPARE(watch.slow(), 0);
    }

    // The two directions differ in time. Going over to wrapping anywhere is checked at once, since
    // a late switch costs a slow layout; going back may wait until the edits stop, so those checks
    // use QTRY_COMPARE, which lets events run until the value comes or time is up.
    void theModeFollowsTheTextBack() {
        ReportMakerWindow* w = maker();
        QTextEdit* e = editOf(w);
        e->setFocus();
        QGuiApplication::clipboard()->setText(QString(1500, 'p'));
        QTest::keySequence(e, QKeySequence::Paste);
        QCOMPARE(e->wordWrapMode(), QTextOption::WrapAnywhere);
        // A run still too long stays so.
        QTest::keyClick(e, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        QCOMPARE(e->wordWrapMode(), QTextOption::WrapAnywhere);
        // A blank that cuts the run returns to word wrapping once the edits stop.
        QTextCursor c = e->textCursor();
        // After the Backspace 1499 characters are left. A blank at 750 cuts them into runs of 750
        // and 749, both under the limit.
        c.setPosition(750);
        c.insertText(QStringLiteral(" "));
        QTRY_COMPARE(e->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QVERIFY(!unshaped(e));
        // Undoing brings the run, and wrapping anywhere, back; so does deleting the blank.
        e->undo();
        QCOMPARE(e->wordWrapMode(), QTextOption::WrapAnywhere);
        QVERIFY(unshaped(e));
        e->redo();
        QTRY_COMPARE(e->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The redo has put the blank back at index 750, so position 751 is right behind it, and
        // deleting the previous character joins the two runs into 1499 again.
        c.setPosition(751);
        c.deletePreviousChar();
        QCOMPARE(e->wordWrapMode(), QTextOption::WrapAnywhere);
        // Select all and type: the whole text is new.
        e->selectAll();
        // The first key replaces the selected run, so no old text is left whose layout could
        // matter. The mode is therefore expected to be back at once, with no waiting.
        QTest::keyClicks(e, "short");
        QCOMPARE(e->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    // Opening a file over a long run never lays the old run out at word boundaries
    // (a short file took seconds to open over a 100,000-character run in a narrow
    // window), and the opened text decides the mode.
    void openSetsTheModeAfterTheOldTextGoes() {
        ReportMakerWindow* w = maker();
        QTextEdit* e = editOf(w);
        // A narrow area breaks the run into many more lines, which makes a needless layout at word
        // boundaries as costly as it can be.
        w->resize(200, w->height());
        writeFile(file("run.txt"), QByteArray(100000, 'x'));
        writeFile(file("words.txt"), "short words\nand more");
        SlowLayoutWatch watch(e);
        // The order covers a long run coming in over nothing or over words, and words coming in
        // over a long run, with both of the latter two changes at work in one window. The second
        // round starts from what the first has left behind.
        for (const char* name : {"run.txt", "words.txt", "run.txt", "words.txt"}) {
            kelvaratest::queueAnswer(pathAnswer(file(QString::fromLatin1(name))));
            trigger(w, "ToolbarItem1");
            QCoreApplication::processEvents();
            QCOMPARE(e->wordWrapMode(), QString(name) == "run.txt"
                                            ? QTextOption::WrapAnywhere
                                            : QTextOption::WrapAtWordBoundaryOrAnywhere);
        }
        QCOMPARE(e->toPlainText(), QString("short words\nand more"));
        QCOMPARE(watch.slow(), 0);
    }

    // ---- Open over changed text ----------------------------------------------------------

    void openOverChangedTextAsks_data() {
        QTest::addColumn<int>("choice");  // 0 Save, 1 Discard, 2 Cancel
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<bool>("opens");
        QTest::newRow("save") << 0 << "saved.txt" << true;
        QTest::newRow("save, dialog cancelled") << 0 << "" << false;
        // The folder "missing" does not exist, so the save fails after the user has chosen a name.
        // Nothing may be opened then: the changed text exists nowhere but in the window.
        QTest::newRow("save fails") << 0 << "missing/saved.txt" << false;
        QTest::newRow("discard") << 1 << "" << true;
        QTest::newRow("cancel") << 2 << "" << false;
    }
    void openOverChangedTextAsks() {
        QFETCH(int, choice);
        QFETCH(QString, savePath);
        QFETCH(bool, opens);
        writeFile(file("in.txt"), "from the file");
        ReportMakerWindow* w = maker();
        QTest::keyClicks(editOf(w), "typed by me");
        // The answers are used up in the order of the dialogs: the question, then the save dialog
        // if Save was chosen, then the open dialog. A path queued for a save dialog that never
        // comes would be taken by the open dialog, hence the condition on the next step.
        kelvaratest::queueAnswer(buttonAnswer(choice));
        // An empty savePath has to be passed on as an empty path. Through file() it would become
        // the temporary folder itself, and the row would test a failed save instead of a cancelled
        // one.
        if (choice == 0)
            kelvaratest::queueAnswer(pathAnswer(savePath.isEmpty() ? QString() : file(savePath)));
        kelvaratest::queueAnswer(pathAnswer(file("in.txt")));
        trigger(w, "ToolbarItem1");
        const auto& asked = kelvaratest::requests();
        QCOMPARE(asked.front().type, kit::DialogRequest::Type::Question);
        QCOMPARE(asked.front().buttons, QStringList({"Save", "Discard", "Cancel"}));
        QVERIFY(asked.front().text.contains(QStringLiteral("save the changes")));
        // The open dialog comes only once the changed text may go.
        const bool openAsked = std::any_of(asked.begin(), asked.end(), [](const auto& r) {
            return r.type == kit::DialogRequest::Type::OpenFile;
        });
        QCOMPARE(openAsked, opens);
        QCOMPARE(editOf(w)->toPlainText(),
                 opens ? QString("from the file") : QString("typed by me"));
        // The flag tells the two outcomes apart: text fresh from a file has nothing to save, while
        // text that was kept must still count as changed, so that the next open or close asks
        // again.
        QCOMPARE(editOf(w)->document()->isModified(), !opens);
        if (choice == 0 && opens)
            QCOMPARE(readFile(file(savePath)), QByteArray("typed by me"));
    }

    void openOverUnchangedTextDoesNotAsk() {
        writeFile(file("in.txt"), "from the file");
        ReportMakerWindow* w = maker();
        editOf(w)->setPlainText(QStringLiteral("as it came"));
        editOf(w)->document()->setModified(false);
        kelvaratest::queueAnswer(pathAnswer(file("in.txt")));
        trigger(w, "ToolbarItem1");
        // One request in all, the open dialog, so the question did not appear even for a moment.
        QCOMPARE(kelvaratest::requests().size(), size_t(1));
        QCOMPARE(editOf(w)->toPlainText(), QString("from the file"));
    }

    // ---- Save ------------------------------------------------------------------------

    void saveWritesThePlainText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two lines, no ending added")
            << "Vectors\nVector 1: 3. at .º" << QByteArray("Vectors\nVector 1: 3. at .\xc2\xba");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("ends in a line ending") << "x\n" << QByteArray("x\n");
        // QTextDocument's toPlainText() turns no-break spaces into ordinary ones, so a save that
        // wrote its result as it is would fail this row.
        QTest::newRow("no-break spaces stay") << QString::fromUtf8("5\xc2\xa0m and 3\xc2\xa0s")
                                              << QByteArray("5\xc2\xa0m and 3\xc2\xa0s");
        // U+2028 breaks a line without ending the paragraph. In a plain text file both kinds of
        // break have to come out as "\n".
        QTest::newRow("a line break within a paragraph ends a line")
            << QString("a") + QChar(QChar::LineSeparator) + "b" << QByteArray("a\nb");
    }
    void saveWritesThePlainText() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        ReportMakerWindow* w = maker();
        editOf(w)->setPlainText(text);
        // The older content is longer than any of the new texts, so bytes left over at the end of
        // the file would show in the comparison.
        writeFile(file("out.txt"), "older and longer content");
        kelvaratest::queueAnswer(pathAnswer(file("out.txt")));
        trigger(w, "ToolbarItem3");
        QCOMPARE(readFile(file("out.txt")), bytes);
        QVERIFY(!editOf(w)->document()->isModified());
        const kit::DialogRequest& r = kelvaratest::requests().front();
        QCOMPARE(r.type, kit::DialogRequest::Type::SaveFile);
        QCOMPARE(r.text, QString("Save your file"));
        QCOMPARE(r.prompt, QString("Enter a filename"));
        QCOMPARE(r.fileName, QString("RTF file"));
        // The dialog is to start in a folder that exists; which one is left open, as it depends on
        // the user's system.
        QVERIFY(!r.directory.isEmpty() && QFileInfo(r.directory).isDir());
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // Nothing is queued, so the save dialog counts as cancelled. saveText() must say false, as the
    // callers that go on to open or close depend on it. insertPlainText() is used because it marks
    // the document as changed, which setPlainText() does not.
    void saveCancelledWritesNothing() {
        ReportMakerWindow* w = maker();
        editOf(w)->insertPlainText(QStringLiteral("text"));
        QVERIFY(!w->saveText());
        QVERIFY(kelvaratest::messages().isEmpty());
        QVERIFY(editOf(w)->document()->isModified());
    }

    void saveFailureSaysSo_data() {
        QTest::addColumn<QString>("where");
        // "plain" is a regular file, so it cannot serve as the folder of "out.txt", and the path
        // fails although its first part exists.
        QTest::newRow("a folder that is a file") << "plain/out.txt";
        QTest::newRow("a missing folder") << "missing/deeper/out.txt";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("an unwritable folder") << "locked/out.txt";
    }
    void saveFailureSaysSo() {
        QFETCH(QString, where);
        writeFile(file("plain"), "a file");
        QDir().mkpath(file("folder"));
        QDir().mkpath(file("locked"));
        // Reading and entering the folder stay allowed, but without write permission no new file
        // can be made in it.
        QFile::setPermissions(file("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (where.startsWith("locked")) {
            // Tries a write in the locked folder first. Where it succeeds, for instance for root,
            // the expected failure cannot come about, so the row is skipped once the probe file is
            // removed.
            QFile probe(file("locked/probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user writes into every folder");
            }
        }
        ReportMakerWindow* w = maker();
        editOf(w)->insertPlainText(QStringLiteral("my work"));
        kelvaratest::queueAnswer(pathAnswer(file(where)));
        trigger(w, "ToolbarItem3");
        QCOMPARE(kelvaratest::messages().size(), 1);
        // Just the start of the message is fixed, because the reason after the colon differs from
        // row to row.
        QVERIFY(kelvaratest::messages().front().startsWith(
            QStringLiteral("The file \"%1\" could not be saved: ")
                .arg(QFileInfo(where).fileName())));
        QCOMPARE(editOf(w)->toPlainText(), QString("my work"));
        QVERIFY(editOf(w)->document()->isModified());
        QFile::setPermissions(file("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
    }

    // Save puts a new file in place of the one chosen: anything there that is not a
    // regular file, nor a link to one, would be replaced (a pipe, a device) or written
    // through (a link to nothing), so it is left exactly as it was and the user is told
    // why; the text stays, still to be saved.
    void saveLeavesWhatIsNotAFileAlone_data() { kelvaratest::addNotAFileRows(); }
    void saveLeavesWhatIsNotAFileAlone() {
        QFETCH(QString, kind);
        const QString path = file("report");
        QVERIFY(kelvaratest::placeNotAFile(path, kind));
        const QString before = kelvaratest::describe(path);
        ReportMakerWindow* w = maker();
        editOf(w)->insertPlainText(QStringLiteral("my work"));
        kelvaratest::queueAnswer(pathAnswer(path));
        {
            kelvaratest::FifoWatchdog watchdog({path, path + ".target"});
            // With a pipe at the path, a save that opened it for writing would wait for a reader
            // that never comes.
            trigger(w, "ToolbarItem3");
            QVERIFY2(!watchdog.fired(), "the save blocked on a FIFO");
        }
        QCOMPARE(kelvaratest::describe(path), before);
        QCOMPARE(kelvaratest::messages(),
                 QStringList{QStringLiteral("The file \"report\" could not be saved: %1.")
                                 .arg(kelvaratest::notAFileReason(path, kind))});
        QCOMPARE(editOf(w)->toPlainText(), QString("my work"));
        QVERIFY(editOf(w)->document()->isModified());
        kelvaratest::removeAnything(path);
    }

    // A link to a regular file, through further links and relative to its own folder,
    // is saved through: the file it leads to takes the text, the links stay.
    void saveWritesThroughLinksToAFile() {
        QDir().mkpath(file("kept"));
        writeFile(file("kept/report.txt"), "the saved version");
        // The link holds the bare name "report.txt", which the system looks up in the link's own
        // folder, "kept", and not in the program's working folder. The whole way is chosen ->
        // kept/latest -> kept/report.txt.
        QVERIFY(QFile::link(QStringLiteral("report.txt"), file("kept/latest")));
        QVERIFY(QFile::link(QStringLiteral("kept/latest"), file("chosen")));
        ReportMakerWindow* w = maker();
        editOf(w)->insertPlainText(QStringLiteral("a new version"));
        kelvaratest::queueAnswer(pathAnswer(file("chosen")));
        trigger(w, "ToolbarItem3");
        QVERIFY(kelvaratest::messages().isEmpty());
        QVERIFY(!editOf(w)->document()->isModified());
        QCOMPARE(readFile(file("kept/report.txt")), QByteArray("a new version"));
        // symLinkTarget() gives the absolute path, so it can be compared with file() although the
        // stored text is relative. Had the save put a new file in place of a link, the target
        // would be empty.
        QCOMPARE(QFileInfo(file("chosen")).symLinkTarget(), file("kept/latest"));
        QCOMPARE(QFileInfo(file("kept/latest")).symLinkTarget(), file("kept/report.txt"));
        QDir(file("kept")).removeRecursively();
        QFile::remove(file("chosen"));
    }

    // A link is followed where the system takes it: a relative link through a linked
    // folder ("sub/../x", with sub a link to "other/deep") leads to other/x, and the
    // text goes there; the "x" beside the link, which its text seems to name, stays
    // as it was, and so do the links.
    void saveWritesWhereTheSystemTakesALink() {
        QVERIFY(QDir().mkpath(file("dots/other/deep")));
        writeFile(file("dots/other/x"), "the linked version");
        writeFile(file("dots/x"), "an unrelated file");
        // The links are made with the system's own call and relative texts, ".." included. The way
        // from P.rtf is: sub leads to other/deep, ".." from there is other, so the end is other/x.
        // Shortening "sub/../x" as text alone would give x beside the link, which is the wrong
        // file.
        QCOMPARE(::symlink("other/deep", QFile::encodeName(file("dots/sub")).constData()), 0);
        QCOMPARE(::symlink("sub/../x", QFile::encodeName(file("dots/P.rtf")).constData()), 0);
        ReportMakerWindow* w = maker();
        editOf(w)->insertPlainText(QStringLiteral("a new version"));
        kelvaratest::queueAnswer(pathAnswer(file("dots/P.rtf")));
        trigger(w, "ToolbarItem3");
        QVERIFY(kelvaratest::messages().isEmpty());
        QVERIFY(!editOf(w)->document()->isModified());
        QCOMPARE(readFile(file("dots/other/x")), QByteArray("a new version"));
        QCOMPARE(readFile(file("dots/x")), QByteArray("an unrelated file"));
        QVERIFY(QFileInfo(file("dots/P.rtf")).isSymLink());
        QVERIFY(QFileInfo(file("dots/sub")).isSymLink());
        // Open reads the same file.
        editOf(w)->clear();
        kelvaratest::queueAnswer(pathAnswer(file("dots/P.rtf")));
        trigger(w, "ToolbarItem1");
        QCOMPARE(editOf(w)->toPlainText(), QString("a new version"));
        QDir(file("dots")).removeRecursively();
    }

    // A write cut short at the process's file-size limit, which the program's start
    // makes fail instead of ending the program, says why and keeps the file that was
    // there.
    void saveAtTheFileSizeLimitSaysWhy() {
        writeFile(file("limited.txt"), "the saved version");
        ReportMakerWindow* w = maker();
        // 20,000 ASCII characters make 20,000 bytes, well past the 4096 that the limit below lets
        // through.
        editOf(w)->insertPlainText(QString(20000, QLatin1Char('s')));
        kelvaratest::queueAnswer(pathAnswer(file("limited.txt")));
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit limited = before;
        // Lowers the soft limit alone. The hard limit stays where it was, so the process may raise
        // the soft one again afterwards without special rights.
        limited.rlim_cur = 4096;
        // Sets the signal to its default, which ends the process, so that it is the kit's call on
        // the next line that turns the overrun into a failed write. The handler found here is put
        // back after the save.
        void (*const handler)(int) = std::signal(SIGXFSZ, SIG_DFL);
        kit::failWritesPastTheFileSizeLimit();
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        trigger(w, "ToolbarItem3");
        // The limit holds for the whole process, so it is lifted before anything else is checked
        // or written.
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
        std::signal(SIGXFSZ, handler);
        QCOMPARE(
            kelvaratest::messages(),
            QStringList{QStringLiteral("The file \"limited.txt\" could not be saved: %1.")
                            .arg(QString::fromStdString(std::generic_category().message(EFBIG)))});
        QCOMPARE(readFile(file("limited.txt")), QByteArray("the saved version"));
        QVERIFY(editOf(w)->document()->isModified());
    }

    // ---- pasted and dropped text ----------------------------------------------------------

    // What the user pastes or drops comes in as its plain text: a table or a picture
    // copied from a browser leaves no object or frame marks (U+FFFC, U+FDD0, U+FDD1)
    // in the text, and Save writes the words without them.
    void pastedRichTextIsSavedAsText_data() {
        QTest::addColumn<QString>("how");    // paste, drop, middle (the selection)
        QTest::addColumn<bool>("withText");  // the data has a plain text of its own
        QTest::newRow("paste, HTML and text") << "paste" << true;
        QTest::newRow("paste, HTML alone") << "paste" << false;
        QTest::newRow("drop, HTML and text") << "drop" << true;
        QTest::newRow("drop, HTML alone") << "drop" << false;
        QTest::newRow("context menu paste") << "menu" << true;
    }
    void pastedRichTextIsSavedAsText() {
        QFETCH(QString, how);
        QFETCH(bool, withText);
        const QString html = QStringLiteral(
            "<p>Before the table</p>"
            "<table border=1><tr><td>alpha</td><td>beta</td></tr>"
            "<tr><td>x1</td><td>y2</td></tr></table>"
            "<p>A picture: <img "
            "src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAf"
            "FcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==\" width=8 height=8> "
            "and after it</p>");
        // Makes new data for each use because the owners differ: the clipboard takes over what it
        // is given, while a drop event just borrows it.
        auto data = [&] {
            auto* d = new QMimeData;
            d->setHtml(html);
            if (withText)
                d->setText(
                    QStringLiteral("Before the table\nalpha\tbeta\nx1\ty2\n"
                                   "A picture: and after it"));
            return d;
        };
        ReportMakerWindow* w = maker();
        QTextEdit* e = editOf(w);
        e->setFocus();
        if (how == "drop") {
            // Has to live until all three events have been handled, as they hold a plain pointer
            // to it; nobody else deletes it.
            std::unique_ptr<QMimeData> d(data());
            const QPoint at = e->viewport()->rect().center();
            // A drop comes the way the system would send it: enter, move, drop. The events go to
            // the viewport, since that is the widget under the mouse in a scrolling area such as
            // QTextEdit.
            QDragEnterEvent enter(at, Qt::CopyAction, d.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(e->viewport(), &enter);
            QDragMoveEvent move(at, Qt::CopyAction, d.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(e->viewport(), &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, d.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(e->viewport(), &drop);
        } else {
            QGuiApplication::clipboard()->setMimeData(data());
            if (how == "menu")
                e->paste();  // what the context menu's Paste runs
            else
                QTest::keySequence(e, QKeySequence::Paste);
        }
        // toRawText() leaves the marks in. toPlainText() would turn the frame marks U+FDD0 and
        // U+FDD1 into line ends and so hide what is being looked for.
        const QString raw = e->document()->toRawText();
        for (const char16_t mark : {u'\ufffc', u'\ufdd0', u'\ufdd1'})
            QVERIFY2(!raw.contains(QChar(mark)),
                     qPrintable(QStringLiteral("U+%1 in the text").arg(int(mark), 4, 16)));
        QVERIFY(e->document()->rootFrame()->childFrames().isEmpty());  // no table
        kelvaratest::queueAnswer(pathAnswer(file("pasted.txt")));
        trigger(w, "ToolbarItem3");
        QVERIFY(kelvaratest::messages().isEmpty());
        const QString saved = QString::fromUtf8(readFile(file("pasted.txt")));
        // The words are looked for one by one because the text around them depends on the row: the
        // data's own plain text in one case, text drawn from the HTML in the other.
        for (const char* word : {"Before the table", "alpha", "beta", "x1", "y2", "after it"})
            QVERIFY2(saved.contains(QLatin1String(word)), qPrintable(saved));
        for (const char16_t mark : {u'\ufffc', u'\ufdd0', u'\ufdd1'})
            QVERIFY2(!saved.contains(QChar(mark)), qPrintable(saved));
        // Each cell stands apart: no two run together.
        QVERIFY2(!saved.contains(QStringLiteral("alphabeta")) &&
                     !saved.contains(QStringLiteral("betax1")),
                 qPrintable(saved));
    }

    // The program's own text, written with a text cursor as the vectors report writes
    // it, keeps its styles.
    void writtenTextKeepsItsStyle() {
        ReportMakerWindow* w = maker();
        QTextEdit* e = editOf(w);
        QTextCursor c(e->document());
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText(QStringLiteral("Vectors"), bold);
        c.insertText(QStringLiteral("\n"));
        QCOMPARE(e->toPlainText(), QString("Vectors\n"));
        // Reads the format of the first fragment of the first block, which is the bold word.
        // Insertion through a cursor does not pass through paste or drop, so the reduction to
        // plain text must not touch it.
        QCOMPARE(e->document()->begin().begin().fragment().charFormat().fontWeight(),
                 int(QFont::Bold));
    }

    // ---- closing a changed text --------------------------------------------------------

    void closingAnUnchangedTextSaysNothing() {
        ReportMakerWindow* w = maker();
        QVERIFY(w->close());
        QVERIFY(kelvaratest::requests().empty());
        // Opened text is unchanged text too.
        writeFile(file("in.txt"), "opened");
        kelvaratest::queueAnswer(pathAnswer(file("in.txt")));
        // The first window has closed, so the pointer is fetched anew instead of being used again.
        w = maker();
        trigger(w, "ToolbarItem1");
        // Drops the request of the open dialog, so that an empty list after close() means that
        // closing asked nothing.
        kelvaratest::clearRecorded();
        QVERIFY(w->close());
        QVERIFY(kelvaratest::requests().empty());
    }

    void closingAChangedTextAsks_data() {
        QTest::addColumn<int>("choice");  // 0 Save, 1 Discard, 2 Cancel
        QTest::addColumn<QString>("savePath");
        QTest::addColumn<bool>("closes");
        QTest::newRow("save") << 0 << "saved.txt" << true;
        QTest::newRow("save, dialog cancelled") << 0 << "" << false;
        QTest::newRow("save fails") << 0 << "missing/saved.txt" << false;
        QTest::newRow("discard") << 1 << "" << true;
        QTest::newRow("cancel") << 2 << "" << false;
    }
    void closingAChangedTextAsks() {
        QFETCH(int, choice);
        QFETCH(QString, savePath);
        QFETCH(bool, closes);
        ReportMakerWindow* w = maker();
        QTest::keyClicks(editOf(w), "typed by me");
        kelvaratest::queueAnswer(buttonAnswer(choice));
        kelvaratest::queueAnswer(pathAnswer(savePath.isEmpty() ? QString() : file(savePath)));
        // The close box and Close Window take the same road.
        QCOMPARE(w->close(), closes);
        const kit::DialogRequest& q = kelvaratest::requests().front();
        QCOMPARE(q.type, kit::DialogRequest::Type::Question);
        QCOMPARE(q.buttons, QStringList({"Save", "Discard", "Cancel"}));
        // Asks with kit::existing(), which does not make a window. maker() would bring up a new
        // one and always find something.
        QCOMPARE(kit::existing(QStringLiteral("reportmkr")) == nullptr, closes);
        if (choice == 0 && closes)
            QCOMPARE(readFile(file(savePath)), QByteArray("typed by me"));
        // The window may be touched here only if it stayed open; after a successful close the
        // pointer must not be used.
        if (!closes)
            QCOMPARE(editOf(w)->toPlainText(), QString("typed by me"));
    }

    void closeWindowCommandAsksToo() {
        ReportMakerWindow* w = maker();
        QTest::keyClicks(editOf(w), "x");
        // Button 2 is Cancel. The command must then report false and leave the window on screen,
        // just as close() does.
        kelvaratest::queueAnswer(buttonAnswer(2));
        QVERIFY(!w->runMenuHandler(QStringLiteral("FileCloseWindow")));
        QVERIFY(w->isVisible());
        // The recorder lists the question among its messages too, so one entry means that the user
        // was asked once and told nothing else.
        QCOMPARE(kelvaratest::messages().size(), 1);
    }

    // ---- printing ------------------------------------------------------------------------

    void printingCanBeCancelled() {
        ReportMakerWindow* w = maker();
        editOf(w)->setPlainText(QStringLiteral("text"));
        // The recorder refuses page setup and print dialogs unless told.
        trigger(w, "ToolbarItem2");
        QCOMPARE(kelvaratest::requests().size(), size_t(1));
        QCOMPARE(kelvaratest::requests().front().type, kit::DialogRequest::Type::PageSetup);
        QVERIFY(kelvaratest::requests().front().printer);
        kelvaratest::clearRecorded();
        // Accepts one dialog, the page setup. The print dialog after it finds the queue empty and
        // is refused, so the second round ends one step later than the first: two requests, the
        // last of them Print.
        kit::DialogAnswer yes;
        yes.accepted = true;
        kelvaratest::queueAnswer(yes);
        trigger(w, "ToolbarItem2");
        QCOMPARE(kelvaratest::requests().size(), size_t(2));
        QCOMPARE(kelvaratest::requests().back().type, kit::DialogRequest::Type::Print);
        QCOMPARE(editOf(w)->toPlainText(), QString("text"));
    }

    void printingToPdf_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("pages");  // -1: every page of the text; -2: twice that
        // A range of 0 to 0 is QPrinter's way of saying the whole document.
        QTest::newRow("all pages") << 0 << 0 << 1 << -1;
        QTest::newRow("pages 2 to 3") << 2 << 3 << 1 << 2;
        QTest::newRow("page 1 to 1") << 1 << 1 << 1 << 1;
        QTest::newRow("two copies of all") << 0 << 0 << 2 << -2;
        QTest::newRow("two copies of pages 2 to 3") << 2 << 3 << 2 << 4;
        // The end lies far behind the last page, so printing has to stop there: all pages but the
        // first, which the test works out as the whole count less one.
        QTest::newRow("from page 2 to far beyond") << 2 << 999 << 1 << -3;
    }
    void printingToPdf() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, copies);
        QFETCH(int, pages);
        ReportMakerWindow* w = maker();
        QStringList lines;
        for (int i = 1; i <= 400; ++i)
            lines << QStringLiteral("Line %1 of a long report").arg(i);
        editOf(w)->setPlainText(lines.join(QLatin1Char('\n')));

        // The text's own page count, as a plain all-pages print gives it.
        auto printWith = [&](int from, int to, int count, const QString& out) {
            kit::setDialogHandler([&](const kit::DialogRequest& r) {
                if (r.type == kit::DialogRequest::Type::Print) {
                    r.printer->setOutputFormat(QPrinter::PdfFormat);
                    r.printer->setOutputFileName(out);
                    r.printer->setFromTo(from, to);
                    r.printer->setCopyCount(count);
                }
                kit::DialogAnswer a;
                a.accepted = true;
                return a;
            });
            trigger(w, "ToolbarItem2");
            kelvaratest::installRecorder();
        };
        printWith(0, 0, 1, file("whole.pdf"));
        const int whole = pdfPages(file("whole.pdf"));
        // At least four pages, so that "2 to 3" truly leaves something out at both ends and the
        // range rows cannot pass by printing everything.
        QVERIFY2(whole >= 4, qPrintable(QString::number(whole)));

        printWith(first, last, copies, file("part.pdf"));
        QPrinter probe;
        probe.setOutputFormat(QPrinter::PdfFormat);
        // If the printer makes copies itself, the file holds each page once; if not, the window
        // has to print the pages again for each copy. For two copies of pages 2 to 3 the row says
        // 4, and 4 / 2 * loops gives 4 with two loops and 2 with one.
        const int loops = probe.supportsMultipleCopies() ? 1 : copies;
        const int expected = pages == -1   ? whole
                             : pages == -2 ? whole * loops
                             : pages == -3 ? whole - 1
                                           : pages / copies * loops;
        QCOMPARE(pdfPages(file("part.pdf")), expected);
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // The event loop turns after every page; a second print waits for none, and closing
    // the window waits for the print to end.
    void printingLetsTheWindowWork() {
        ReportMakerWindow* w = maker();
        QStringList lines;
        for (int i = 1; i <= 400; ++i)
            lines << QStringLiteral("Line %1 of a long report").arg(i);
        editOf(w)->setPlainText(lines.join(QLatin1Char('\n')));
        // Nothing to save, so the close() during printing can be held up by the print alone and
        // not by the question.
        editOf(w)->document()->setModified(false);
        int prints = 0;
        kit::setDialogHandler([&](const kit::DialogRequest& r) {
            if (r.type == kit::DialogRequest::Type::Print) {
                ++prints;
                r.printer->setOutputFormat(QPrinter::PdfFormat);
                r.printer->setOutputFileName(file("busy.pdf"));
                r.printer->setCopyCount(2);
            }
            kit::DialogAnswer a;
            a.accepted = true;
            return a;
        });
        int turns = 0;
        bool closedWhilePrinting = false;
        QTimer tick;
        // With an interval of zero the timer fires whenever the event loop turns, so the count of
        // ticks measures how often the print let it turn.
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            // Acts on the first tick alone, in the middle of the first print. The second trigger
            // must not get as far as the print dialog, which prints would count, and close() must
            // answer false.
            if (++turns == 1) {
                trigger(w, "ToolbarItem2");  // a second print while one runs
                closedWhilePrinting = w->close();
            }
        });
        tick.start();
        // Turns null when the window is deleted. The plain pointer w must not be touched after the
        // print, because the postponed close may already have taken the window away.
        const QPointer<ReportMakerWindow> alive(w);
        trigger(w, "ToolbarItem2");
        // Stopped, and the handler replaced, before the checks: both lambdas refer to local
        // variables, and a failing check leaves the function at once.
        tick.stop();
        kelvaratest::installRecorder();
        QCOMPARE(prints, 1);
        QVERIFY(!closedWhilePrinting);
        const int pages = pdfPages(file("busy.pdf"));
        QVERIFY2(pages >= 8, qPrintable(QString::number(pages)));
        // One turn at least between any two pages: 8 pages need 7 or more.
        QVERIFY2(turns >= pages - 1, qPrintable(QString::number(turns)));
        // Once printed, the window closes as it was asked to.
        QVERIFY(!kit::existing(QStringLiteral("reportmkr")));
        // The window is closed by now but is deleted later, through a posted event; sending it
        // here lets the pointer show that the window is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }

    // Text in one format is copied for the printer by a quicker road than styled text;
    // both print the same pages, in the text's own format.
    void printingKeepsTheFormat() {
        ReportMakerWindow* w = maker();
        QTextEdit* e = editOf(w);
        // Calls printOn() directly, so no dialogs take part, and gives -1 for a refused print, a
        // number no printed file can have.
        auto pagesOf = [&](const QString& name) {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file(name));
            if (!w->printOn(printer))
                return -1;
            return pdfPages(file(name));
        };
        // One red character: the same layout, but no longer one format throughout.
        auto redden = [&] {
            QTextCursor one(e->document());
            one.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            QTextCharFormat f;
            f.setForeground(Qt::red);
            one.mergeCharFormat(f);
        };
        QStringList lines;
        for (int i = 1; i <= 200; ++i)
            lines << QStringLiteral("Line %1\u2028of a report with \u00a0kept blanks").arg(i);
        const QString text = lines.join(QLatin1Char('\n'));

        e->setPlainText(text);
        const int plain = pagesOf("plain.pdf");
        redden();
        QCOMPARE(pagesOf("plain-styled.pdf"), plain);

        QFont larger = e->font();
        larger.setPointSize(40);
        e->setFont(larger);
        // Set again so that the whole text is in one format, now at 40 points, before the quicker
        // road is tried a second time.
        e->setPlainText(text);
        const int large = pagesOf("large.pdf");
        // Far more pages at the larger size show that the copy for the printer takes over the
        // text's own font. With a default font both counts would be about the same.
        QVERIFY2(large > 2 * plain, qPrintable(QStringLiteral("%1 %2").arg(large).arg(plain)));
        redden();
        QCOMPARE(pagesOf("large-styled.pdf"), large);
        QCOMPARE(e->toPlainText().size(), text.size());
    }

    // The text has one page and the range starts at 3. The print must be refused before the file
    // is created, with a false result and a single message, so that the user is not left with an
    // empty document.
    void aRangeAfterTheTextPrintsNothingAndSaysSo() {
        ReportMakerWindow* w = maker();
        editOf(w)->setPlainText(QStringLiteral("one short page"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file("none.pdf"));
        printer.setFromTo(3, 5);
        QVERIFY(!w->printOn(printer));
        QVERIFY(!QFile::exists(file("none.pdf")));
        QCOMPARE(kelvaratest::messages().size(), 1);
        QVERIFY(kelvaratest::messages().front().startsWith(QStringLiteral("Nothing was printed")));
    }

    // A fresh window has no text, yet this is not the same as a range without pages: the print
    // succeeds and gives one page.
    void anEmptyTextPrintsOneEmptyPage() {
        ReportMakerWindow* w = maker();
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file("empty.pdf"));
        QVERIFY(w->printOn(printer));
        QCOMPARE(pdfPages(file("empty.pdf")), 1);
    }
};

KELVARA_TEST_MAIN(TestReportMaker)
#include "tst_reportmaker.moc"
