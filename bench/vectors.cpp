// Vectors benchmark: one keystroke's whole chain of change handlers on the vectors
// page, opening the Vector Method and Report Maker windows, opening an 8 MiB text
// file into the report maker and printing a 100-page text to PDF. Prints figures
// only; nothing here is a test.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdio>

#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/settings.h"
#include "kit/window.h"
#include "tools/vectors/reportmakerwindow.h"

namespace {

double msSince(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Milliseconds per write of `field`, alternating two texts (each write runs the
// field's handler and everything it sets off).
double keystroke(kit::Window* set, const QString& field, int rounds) {
    // The lookup is done once, before the clock starts, so only the writes are timed.
    auto* f = kit::find<QLineEdit>(set, field);
    QElapsedTimer t;
    t.start();
    // QLineEdit reports a change only when the text differs, so writing one text over and over
    // would run the handlers once at most. Round 0 writes 12.75 and round 1 writes 12.5; an even
    // number of rounds leaves 12.5 in the field.
    for (int i = 0; i < rounds; ++i)
        f->setText(i % 2 ? QStringLiteral("12.5") : QStringLiteral("12.75"));
    return msSince(t) / rounds;
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));
    // No network, no dialogs: the benchmark answers them itself.
    kit::overrideSetting(QStringLiteral("address/versionserver"),
                         QStringLiteral("http://127.0.0.1:9"));
    // If the window or its check box is missing, this step is skipped and the benchmark goes on.
    if (kit::Window* prefs = kit::window(QStringLiteral("preferences")))
        if (kit::exists(prefs, QStringLiteral("CheckBox1")))
            kit::find<QAbstractButton>(prefs, QStringLiteral("CheckBox1"))->setChecked(false);
    // Captured by reference: the handler reads the path when a dialog asks, not when it is
    // installed. It stays empty until the big file is written, so a dialog before that gets an
    // empty path.
    QString answerPath;
    kit::setDialogHandler([&answerPath](const kit::DialogRequest&) {
        kit::DialogAnswer a;
        a.path = answerPath;
        return a;
    });

    kit::Window* set = kit::window(QStringLiteral("mainwindow1"));
    // Gives all eight rows values before the timing starts; row 3, for example, gets 4.5 and 111.
    for (int row = 1; row <= 8; ++row) {
        kit::setText(set, QStringLiteral("mmagnitude%1").arg(row), QString::number(row * 1.5));
        kit::setText(set, QStringLiteral("aangle%1").arg(row), QString::number(row * 37));
    }
    const int rounds = 2000;
    std::printf("keystroke_magnitude_ms=%.4f\n",
                keystroke(set, QStringLiteral("mmagnitude3"), rounds));
    std::printf("keystroke_angle2_ms=%.4f\n", keystroke(set, QStringLiteral("aangle2"), rounds));
    // The component field is timed with the popup at index 1; it goes back to 0 before the net
    // field is timed.
    kit::find<QComboBox>(set, QStringLiteral("vectorpop"))->setCurrentIndex(1);
    std::printf("keystroke_component_ms=%.4f\n",
                keystroke(set, QStringLiteral("xcomponent5"), rounds));
    kit::find<QComboBox>(set, QStringLiteral("vectorpop"))->setCurrentIndex(0);
    set->setProperty("anglemarker", 1.0);
    std::printf("keystroke_net_ms=%.4f\n",
                keystroke(set, QStringLiteral("horizontalmagnitude"), rounds));

    // One timer serves the sections below: start() sets it back to zero, and msSince reads it
    // without stopping it.
    QElapsedTimer t;
    t.start();
    kit::press(set, QStringLiteral("PushButton79"));
    // Handles the events the opening left pending, so they count in the figure.
    QCoreApplication::processEvents();
    std::printf("open_vector_method_ms=%.2f\n", msSince(t));

    t.start();
    auto* maker = qobject_cast<tools::ReportMakerWindow*>(kit::window(QStringLiteral("reportmkr")));
    QCoreApplication::processEvents();
    std::printf("open_report_maker_ms=%.2f\n", msSince(t));

    // Removes the directory with big.txt and out.pdf when main returns.
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.txt"));
    {
        // The inner block closes the file, which flushes it, before the report maker opens it.
        QFile f(big);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // 79 letters and a newline make 80 bytes. The division rounds down, so the file never
        // exceeds kLargestFile: at 8 MiB that is 104857 lines, or 8388560 bytes, 48 short of the
        // limit.
        const QByteArray line = QByteArray(79, 'v') + '\n';
        f.write(line.repeated(int(tools::ReportMakerWindow::kLargestFile / line.size())));
    }
    // Has to be set before the trigger, since the handler hands it out while the action runs.
    answerPath = big;
    t.start();
    kit::find<QAction>(maker, QStringLiteral("ToolbarItem1"))->trigger();
    // No event loop turn comes between the trigger and this reading, so work the load leaves for
    // later is not in the figure.
    std::printf("open_8mib_file_ms=%.1f\n", msSince(t));

    QStringList lines;
    // The last line, i = 8000, reads Vector 1 at 80º: the remainder by 8 is 0, plus 1, and the
    // remainder by 360 is 80.
    for (int i = 1; i <= 8000; ++i)
        lines << QStringLiteral("Line %1: Vector %2 at %3º").arg(i).arg(i % 8 + 1).arg(i % 360);
    auto* edit = kit::find<QTextEdit>(maker, QStringLiteral("EditField1"));
    // Replaces whatever the opened file left in the editor, so the PDF figure is for these lines
    // alone.
    edit->setPlainText(lines.join(QLatin1Char('\n')));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
    // The first 100 pages of the text.
    printer.setFromTo(1, 100);
    // The printer is set up before the clock starts and printMs is taken before the PDF is read
    // back, so the figure covers printOn alone.
    t.start();
    maker->printOn(printer);
    const double printMs = msSince(t);
    QFile pdf(dir.filePath(QStringLiteral("out.pdf")));
    // Stays 0 when the PDF cannot be opened, which shows in the printed figure.
    int pages = 0;
    // Counts page objects in the raw bytes; Latin-1 turns each byte into one character. The
    // newline in the pattern keeps the page tree's /Type /Pages entry from counting as a page.
    if (pdf.open(QIODevice::ReadOnly))
        pages = int(QString::fromLatin1(pdf.readAll()).count(QStringLiteral("/Type /Page\n")));
    std::printf("print_pdf_ms=%.1f pages=%d\n", printMs, pages);

    kit::closeAllWindows();
    return 0;
}
