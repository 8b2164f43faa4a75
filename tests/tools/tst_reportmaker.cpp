// The "Report Maker" window: its form, Open and Save through the dialog seam on
// temporary files, the question on closing a changed text, and printing to PDF.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>

#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/vectors/reportmakerwindow.h"

using tools::ReportMakerWindow;

namespace {

ReportMakerWindow* maker() {
    return qobject_cast<ReportMakerWindow*>(kit::window(QStringLiteral("reportmkr")));
}
QTextEdit* editOf(QObject* w) {
    return kit::find<QTextEdit>(w, QStringLiteral("EditField1"));
}
void trigger(QObject* w, const char* item) {
    kit::find<QAction>(w, QString::fromLatin1(item))->trigger();
}
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}
kit::DialogAnswer pathAnswer(const QString& path) {
    kit::DialogAnswer a;
    a.path = path;
    return a;
}
kit::DialogAnswer buttonAnswer(int button) {
    kit::DialogAnswer a;
    a.button = button;
    return a;
}
int pdfPages(const QString& path) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(readFile(path)).count(page));
}

}  // namespace

class TestReportMaker : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString file(const QString& name) const { return dir_.filePath(name); }

  private slots:
    void init() {
        kelvaratest::installRecorder();
        kelvaratest::clearRecorded();
    }
    void cleanup() {
        kit::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kelvaratest::installRecorder();
    }

    void formAndToolbar() {
        ReportMakerWindow* w = maker();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Report Maker"));
        QCOMPARE(w->content()->size(), QSize(834, 686));
        QTextEdit* e = editOf(w);
        QCOMPARE(e->geometry(), QRect(20, 14, 794, 652));
        QVERIFY(e->toPlainText().isEmpty());
        QVERIFY(e->tabChangesFocus());
        QVERIFY(e->font().family().startsWith(QStringLiteral("Times")));
        QStringList captions;
        for (QAction* a : w->findChild<QToolBar*>()->actions())
            captions << a->objectName() + "=" + a->text();
        QCOMPARE(captions,
                 QStringList({"ToolbarItem1=Open", "ToolbarItem3=Save", "ToolbarItem2=Printing"}));
        // Resizable; the text area keeps its margins.
        w->resize(w->width() + 166, w->height() + 114);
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
        QCOMPARE(kelvaratest::requests().front().type, kit::DialogRequest::Type::OpenFile);
    }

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
    }
    void openRefuses() {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        const QString path = file(what);
        if (what == "binary") {
            writeFile(path, QByteArray("PK\x03\x04\x00\x00text", 10));
        } else if (what == "damaged") {
            writeFile(path, QByteArray("caf\xc3 \xff\xfe end"));
        } else if (what == "large") {
            writeFile(path, QByteArray(9 * 1024 * 1024, 'a'));
        } else if (what == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (what == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            writeFile(path, QByteArray("secret"));
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
            QFile probe(path);
            if (probe.open(QIODevice::ReadOnly))
                QSKIP("this user reads every file");
        }
        ReportMakerWindow* w = maker();
        editOf(w)->setPlainText(QStringLiteral("kept"));
        kelvaratest::queueAnswer(pathAnswer(path));
        trigger(w, "ToolbarItem1");
        QCOMPARE(editOf(w)->toPlainText(), QString("kept"));
        QCOMPARE(kelvaratest::messages(),
                 QStringList{QStringLiteral("The file \"%1\" was not opened: %2.")
                                 .arg(QFileInfo(path).fileName(), reason)});
    }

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
        // Ordinary text wraps at word boundaries again.
        writeFile(file("words.txt"), "short words");
        kelvaratest::queueAnswer(pathAnswer(file("words.txt")));
        trigger(w, "ToolbarItem1");
        QCOMPARE(editOf(w)->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    // ---- Save ------------------------------------------------------------------------

    void saveWritesThePlainText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two lines, no ending added")
            << "Vectors\nVector 1: 3. at .º" << QByteArray("Vectors\nVector 1: 3. at .\xc2\xba");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("ends in a line ending") << "x\n" << QByteArray("x\n");
    }
    void saveWritesThePlainText() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        ReportMakerWindow* w = maker();
        editOf(w)->setPlainText(text);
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
        QVERIFY(!r.directory.isEmpty() && QFileInfo(r.directory).isDir());
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    void saveCancelledWritesNothing() {
        ReportMakerWindow* w = maker();
        editOf(w)->insertPlainText(QStringLiteral("text"));
        QVERIFY(!w->saveText());
        QVERIFY(kelvaratest::messages().isEmpty());
        QVERIFY(editOf(w)->document()->isModified());
    }

    void saveFailureSaysSo_data() {
        QTest::addColumn<QString>("where");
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
        QFile::setPermissions(file("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (where.startsWith("locked")) {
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
        QVERIFY(kelvaratest::messages().front().startsWith(
            QStringLiteral("The file \"%1\" could not be saved: ")
                .arg(QFileInfo(where).fileName())));
        QCOMPARE(editOf(w)->toPlainText(), QString("my work"));
        QVERIFY(editOf(w)->document()->isModified());
        QFile::setPermissions(file("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
    }

    // ---- closing a changed text --------------------------------------------------------

    void closingAnUnchangedTextSaysNothing() {
        ReportMakerWindow* w = maker();
        QVERIFY(w->close());
        QVERIFY(kelvaratest::requests().empty());
        // Opened text is unchanged text too.
        writeFile(file("in.txt"), "opened");
        kelvaratest::queueAnswer(pathAnswer(file("in.txt")));
        w = maker();
        trigger(w, "ToolbarItem1");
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
        QCOMPARE(kit::existing(QStringLiteral("reportmkr")) == nullptr, closes);
        if (choice == 0 && closes)
            QCOMPARE(readFile(file(savePath)), QByteArray("typed by me"));
        if (!closes)
            QCOMPARE(editOf(w)->toPlainText(), QString("typed by me"));
    }

    void closeWindowCommandAsksToo() {
        ReportMakerWindow* w = maker();
        QTest::keyClicks(editOf(w), "x");
        kelvaratest::queueAnswer(buttonAnswer(2));
        QVERIFY(!w->runMenuHandler(QStringLiteral("FileCloseWindow")));
        QVERIFY(w->isVisible());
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
        QTest::newRow("all pages") << 0 << 0 << 1 << -1;
        QTest::newRow("pages 2 to 3") << 2 << 3 << 1 << 2;
        QTest::newRow("page 1 to 1") << 1 << 1 << 1 << 1;
        QTest::newRow("two copies of all") << 0 << 0 << 2 << -2;
        QTest::newRow("two copies of pages 2 to 3") << 2 << 3 << 2 << 4;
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
        QVERIFY2(whole >= 4, qPrintable(QString::number(whole)));

        printWith(first, last, copies, file("part.pdf"));
        QPrinter probe;
        probe.setOutputFormat(QPrinter::PdfFormat);
        const int loops = probe.supportsMultipleCopies() ? 1 : copies;
        const int expected = pages == -1   ? whole
                             : pages == -2 ? whole * loops
                             : pages == -3 ? whole - 1
                                           : pages / copies * loops;
        QCOMPARE(pdfPages(file("part.pdf")), expected);
        QVERIFY(kelvaratest::messages().isEmpty());
    }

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
