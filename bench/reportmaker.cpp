// Report Maker benchmark: long runs without a blank (pasted, typed, opened from a
// 7 MB file), a resize after them, opening a short file over a long run in a narrow
// window, and the longest wait of the event loop while a 7 MB file opens and while 400
// pages are printed to PDF in 10 copies. Prints figures only; nothing here is a test.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/measure.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "tools/vectors/reportmakerwindow.h"

namespace {

double msSince(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Lets the window lay out and paint what changed, as it would before the next event.
void settle(QTextEdit* edit) {
    QCoreApplication::processEvents();
    edit->viewport()->repaint();
    QCoreApplication::processEvents();
}

// Milliseconds for `work` and what the window does right after it.
template <typename Work>
double timed(QTextEdit* edit, Work work) {
    QElapsedTimer t;
    t.start();
    work();
    settle(edit);
    return msSince(t);
}

// As the user pastes: the clipboard's text with the paste key.
void paste(QTextEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    const QKeySequence keys(QKeySequence::Paste);
    const QKeyCombination key = keys.isEmpty() ? QKeyCombination(Qt::CTRL, Qt::Key_V) : keys[0];
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QCoreApplication::sendEvent(edit, &release);
}

void typeKey(QTextEdit* edit, QChar c) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &release);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Processor time of this process (user and system), in milliseconds: on a busy machine
// it says more about the work done than the wall clock does.
double cpuMs() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
           (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
}

// How long `work` took and the longest time the event loop waited for a turn while it
// ran, and for `after` milliseconds after it, as a user would notice.
struct Waits {
    double ms = 0;
    double longestMs = 0;
    size_t turns = 0;
};
template <typename Work>
Waits watchTurns(Work work, int after = 0) {
    std::vector<qint64> turns;
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] { turns.push_back(clock.nsecsElapsed()); });
    tick.start();
    QCoreApplication::processEvents();
    turns.clear();
    const qint64 start = clock.nsecsElapsed();
    work();
    const qint64 end = clock.nsecsElapsed();
    while (clock.nsecsElapsed() - end < after * qint64(1000000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    tick.stop();
    const size_t counted = turns.size();
    turns.insert(turns.begin(), start);
    turns.push_back(std::max(end, clock.nsecsElapsed()));
    qint64 longest = 0;
    for (size_t i = 1; i < turns.size(); ++i)
        longest = std::max(longest, turns[i] - turns[i - 1]);
    return {double(end - start) / 1e6, double(longest) / 1e6, counted};
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));
    QString answerPath;
    kit::setDialogHandler([&answerPath](const kit::DialogRequest& r) {
        kit::DialogAnswer a;
        a.path = answerPath;
        a.button = 1;  // Discard, when asked about changed text
        if (r.type == kit::DialogRequest::Type::Print && r.printer) {
            r.printer->setOutputFormat(QPrinter::PdfFormat);
            r.printer->setOutputFileName(answerPath);
            r.printer->setCopyCount(10);
        }
        return a;
    });

    // Arguments name the figures to measure (open, narrow, paste, type, print); none: all.
    const QStringList wanted = app.arguments().mid(1);
    auto want = [&wanted](const char* name) {
        return wanted.isEmpty() || wanted.contains(QLatin1String(name));
    };
    QTemporaryDir dir;
    tools::ReportMakerWindow* maker = nullptr;
    QTextEdit* edit = nullptr;
    QAction* open = nullptr;
    // Each figure starts from a new window, as the user would open it.
    auto fresh = [&] {
        if (maker) {
            edit->document()->setModified(false);
            kit::closeAllWindows();
        }
        maker = qobject_cast<tools::ReportMakerWindow*>(kit::window(QStringLiteral("reportmkr")));
        edit = kit::find<QTextEdit>(maker, QStringLiteral("EditField1"));
        open = kit::find<QAction>(maker, QStringLiteral("ToolbarItem1"));
        settle(edit);
    };

    const QString small = dir.filePath(QStringLiteral("small.txt"));
    writeFile(small, "A short report.\nVector 1: 3 m at 30º\n");

    // A 7 MB file without a blank, into the window as it opens, and the second after it
    // (the caret blinks); then a short file over it. A 7 MB file of lines of words for
    // comparison.
    if (want("open")) {
        fresh();
        const QString run7 = dir.filePath(QStringLiteral("run7.txt"));
        writeFile(run7, QByteArray(7 * 1000 * 1000, 'w'));
        const long rssBefore = bench::residentKb();
        answerPath = run7;
        double usable = 0;
        double cpu = 0;
        const Waits waits = watchTurns(
            [&] {
                cpu = cpuMs();
                usable = timed(edit, [&] { open->trigger(); });
                cpu = cpuMs() - cpu;
            },
            1000);
        std::printf("open_7mb_run_ms=%.1f longest_wait_ms=%.1f turns=%zu cpu_ms=%.1f", usable,
                    waits.longestMs, waits.turns, cpu);
        std::printf(" rss_growth_kb=%ld peak_kb=%ld\n", bench::residentKb() - rssBefore,
                    bench::peakKb());

        answerPath = small;
        std::printf("open_short_over_7mb_run_ms=%.1f\n", timed(edit, [&] { open->trigger(); }));

        fresh();
        const QString words7 = dir.filePath(QStringLiteral("words7.txt"));
        writeFile(words7, QByteArray("Vector 1: 3 m at 30 degrees, and its parts.\n")
                              .repeated(7 * 1000 * 1000 / 45));
        answerPath = words7;
        std::printf("open_7mb_words_ms=%.1f\n", timed(edit, [&] { open->trigger(); }));
    }

    // A short file over a 100,000-character run opened from a file, in a narrow window.
    if (want("narrow")) {
        fresh();
        const QString run100k = dir.filePath(QStringLiteral("run100k.txt"));
        writeFile(run100k, QByteArray(100000, 'r'));
        answerPath = run100k;
        open->trigger();
        maker->resize(240, maker->height());
        settle(edit);
        answerPath = small;
        std::printf("open_short_over_opened_100k_run_narrow_ms=%.1f\n",
                    timed(edit, [&] { open->trigger(); }));
    }

    // Pasting a run, then a resize.
    if (want("paste")) {
        for (const int length : {200000, 400000}) {
            fresh();
            const QString run(length, QLatin1Char('p'));
            std::printf("paste_%dk_ms=%.1f\n", length / 1000,
                        timed(edit, [&] { paste(edit, run); }));
        }
        std::printf("resize_after_400k_ms=%.1f\n", timed(edit, [&] {
                        maker->resize(maker->width() - 120, maker->height() + 40);
                    }));
    }

    // Typing at the end of a 100,000-character run, then a short file over it in a
    // narrow window.
    if (want("type")) {
        fresh();
        paste(edit, QString(100000, QLatin1Char('t')));
        settle(edit);
        const int keys = 50;
        std::printf("type_into_100k_run_ms_per_key=%.2f\n", timed(edit, [&] {
                                                                for (int i = 0; i < keys; ++i)
                                                                    typeKey(edit, QLatin1Char('k'));
                                                            }) / keys);

        maker->resize(240, maker->height());
        settle(edit);
        answerPath = small;
        std::printf("open_short_over_typed_100k_run_narrow_ms=%.1f\n",
                    timed(edit, [&] { open->trigger(); }));
    }

    // 400 pages, 10 copies: the longest time the event loop waits while printing.
    if (want("print")) {
        fresh();
        QStringList lines;
        for (int i = 1; i <= 400 * 68; ++i)
            lines << QStringLiteral("Line %1: Vector %2 at %3º").arg(i).arg(i % 8 + 1).arg(i % 360);
        edit->setPlainText(lines.join(QLatin1Char('\n')));
        settle(edit);
        answerPath = dir.filePath(QStringLiteral("out.pdf"));
        const Waits waits = watchTurns(
            [&] { kit::find<QAction>(maker, QStringLiteral("ToolbarItem2"))->trigger(); });
        QFile pdf(answerPath);
        int pages = 0;
        if (pdf.open(QIODevice::ReadOnly))
            pages = int(QString::fromLatin1(pdf.readAll()).count(QStringLiteral("/Type /Page\n")));
        std::printf("print_10_copies_ms=%.1f longest_wait_ms=%.1f turns=%zu pages=%d\n", waits.ms,
                    waits.longestMs, waits.turns, pages);
    }

    edit->document()->setModified(false);
    kit::closeAllWindows();
    return 0;
}
