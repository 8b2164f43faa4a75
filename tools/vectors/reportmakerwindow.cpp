#include "tools/vectors/reportmakerwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

#include <memory>

#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "tools/vectors/vectormodel.h"

KIT_REGISTER_WINDOW("reportmkr", tools::ReportMakerWindow)

namespace tools {

namespace {

constexpr int kWidth = 834;
constexpr int kHeight = 686;
// The text area's margins inside the window: left, top, right, bottom.
constexpr int kLeft = 20;
constexpr int kTop = 14;
constexpr int kRight = 20;
constexpr int kBottom = 20;

// Where the save dialog starts: the user's documents folder, else home.
QString saveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Whether the text holds a run of characters with no place to break a line. The
// layout of such a run takes time that grows with the square of its length when it
// wraps at word boundaries, so it wraps anywhere instead.
bool hasLongRun(const QString& text) {
    constexpr int kLongestRun = 1000;
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestRun)
            return true;
    }
    return false;
}

}  // namespace

ReportMakerWindow::ReportMakerWindow() : kit::Window(QStringLiteral("reportmkr")) {
    setWindowTitle(QStringLiteral("Report Maker"));
    setMinimumSize(64, 64);

    auto* bar = addToolBar(QStringLiteral("Toolbar"));
    bar->setObjectName(QStringLiteral("Toolbar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    struct Item {
        const char* name;
        const char* caption;
        void (ReportMakerWindow::*action)();
    };
    const Item items[] = {
        {"ToolbarItem1", "Open", &ReportMakerWindow::openText},
        {"ToolbarItem3", "Save", nullptr},
        {"ToolbarItem2", "Printing", &ReportMakerWindow::printText},
    };
    for (const Item& item : items) {
        QAction* a = bar->addAction(QString::fromLatin1(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        if (item.action)
            connect(a, &QAction::triggered, this, [this, f = item.action] { (this->*f)(); });
        else
            connect(a, &QAction::triggered, this, [this] { saveText(); });
    }

    kit::build(content(), {kit::area(QStringLiteral("EditField1"), kLeft, kTop,
                                     kWidth - kLeft - kRight, kHeight - kTop - kBottom)});
    QTextEdit* text = edit();
    QFont font(QStringLiteral("Times"));
    font.setStyleHint(QFont::Serif);
    const QFont standard = QApplication::font();
    if (standard.pointSizeF() > 0)
        font.setPointSizeF(standard.pointSizeF());
    text->setFont(font);
    text->setTabChangesFocus(true);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette pal = text->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    text->setPalette(pal);
    text->document()->setModified(false);
    content()->installEventFilter(this);

    // The content area keeps the form's size under the menu bar and the toolbar.
    const int above =
        (menuWidget() ? menuWidget()->sizeHint().height() : 0) + bar->sizeHint().height();
    resize(kWidth, kHeight + above);

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

QTextEdit* ReportMakerWindow::edit() const {
    return kit::find<QTextEdit>(this, QStringLiteral("EditField1"));
}

void ReportMakerWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

bool ReportMakerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content() && event->type() == QEvent::Resize) {
        const QSize s = content()->size();
        edit()->setGeometry(kLeft, kTop, std::max(0, s.width() - kLeft - kRight),
                            std::max(0, s.height() - kTop - kBottom));
    }
    return kit::Window::eventFilter(watched, event);
}

void ReportMakerWindow::openText() {
    const QString path = kit::openFile(QStringLiteral("Open"), {}, this);
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.exists())
        return;  // gone since it was chosen: nothing to open

    QString reason;
    QString text;
    QFile file(path);
    if (info.isDir()) {
        reason = QStringLiteral("it is a folder");
    } else if (!info.isFile()) {
        // A device or a pipe may never end, or never answer.
        reason = QStringLiteral("it is not a regular file");
    } else if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("it cannot be read");
    } else if (file.size() > kLargestFile) {
        reason = QStringLiteral("it is larger than 8 MB");
    } else {
        // Read no more than the limit allows, whatever the file claims its size is.
        const QByteArray bytes = file.read(kLargestFile + 1);
        if (bytes.size() > kLargestFile) {
            reason = QStringLiteral("it is larger than 8 MB");
        } else if (bytes.contains('\0')) {
            reason = QStringLiteral("it holds binary data, not text");
        } else {
            QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            text = decode(bytes);
            if (decode.hasError())
                reason = QStringLiteral("it is not valid UTF-8 text (it may be damaged)");
        }
    }
    if (!reason.isEmpty()) {
        kit::message(
            QStringLiteral("The file \"%1\" was not opened: %2.").arg(info.fileName(), reason),
            this);
        return;
    }
    edit()->setWordWrapMode(hasLongRun(text) ? QTextOption::WrapAnywhere
                                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A file's text is text, never markup.
    edit()->setPlainText(text);
    edit()->document()->setModified(false);
}

bool ReportMakerWindow::saveText() {
    const QString path =
        kit::saveFile(QStringLiteral("Save your file"), QStringLiteral("Enter a filename"),
                      QStringLiteral("RTF file"), saveFolder(), this);
    if (path.isEmpty())
        return false;
    const QString name = QFileInfo(path).fileName();
    auto failed = [this, &name](const QString& why) {
        kit::message(QStringLiteral("The file \"%1\" could not be saved: %2.").arg(name, why),
                     this);
        return false;
    };
    if (QFileInfo(path).isDir())
        return failed(QStringLiteral("it is a folder"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    const QByteArray data = edit()->toPlainText().toUtf8();
    if (file.write(data) != data.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failed(why);
    }
    if (!file.commit())
        return failed(file.errorString());
    edit()->document()->setModified(false);
    return true;
}

void ReportMakerWindow::printText() {
    // A new page setup each time: nothing of an earlier print carries over.
    QPrinter printer(QPrinter::HighResolution);
    if (!kit::pageSetup(&printer, this))
        return;
    if (!kit::print(&printer, this))
        return;
    printOn(printer);
}

bool ReportMakerWindow::printOn(QPrinter& printer) {
    // The text laid out for the printer, one printable area per page, no margin.
    std::unique_ptr<QTextDocument> doc(edit()->document()->clone());
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setDocumentMargin(0);
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    doc->setPageSize(area.size());
    const int pageCount = doc->pageCount();

    const std::vector<int> pages =
        vectors::pagesToPrint(pageCount, printer.fromPage(), printer.toPage());
    if (pages.empty()) {
        kit::message(QStringLiteral("Nothing was printed: the chosen pages begin after the last "
                                    "page of the text (page %1).")
                         .arg(pageCount),
                     this);
        return false;
    }
    const int copies = vectors::copiesToLoop(printer.copyCount(), printer.supportsMultipleCopies());

    QPainter painter;
    if (!painter.begin(&printer)) {
        kit::message(QStringLiteral("The text could not be printed: the printer did not start."),
                     this);
        return false;
    }
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (const int page : pages) {
            // Each page after the first, and so each further copy, on a new sheet.
            if (!first && !printer.newPage()) {
                painter.end();
                kit::message(QStringLiteral("The text could not be printed completely."), this);
                return false;
            }
            first = false;
            const QRectF view(0, (page - 1) * area.height(), area.width(), area.height());
            painter.save();
            painter.translate(0, -view.top());
            painter.setClipRect(view);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = view;
            doc->documentLayout()->draw(&painter, context);
            painter.restore();
        }
    }
    return painter.end();
}

void ReportMakerWindow::closeEvent(QCloseEvent* event) {
    if (edit()->document()->isModified()) {
        const int choice = kit::ask(
            QStringLiteral("Do you want to save the changes to this report before closing it?"),
            {QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")}, this);
        if (choice == 0) {
            if (!saveText()) {
                event->ignore();
                return;
            }
        } else if (choice != 1) {
            event->ignore();
            return;
        }
    }
    kit::Window::closeEvent(event);
}

}  // namespace tools
