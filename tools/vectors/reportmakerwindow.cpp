#include "tools/vectors/reportmakerwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

#include "kit/dialogs.h"
#include "kit/filekind.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/textarea.h"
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

// Whether the text looks the same laid out without the font's optional shaping
// (ligatures, contextual forms, mark placement): it is written in scripts of one glyph
// per character, without combining marks or characters beyond the first plane.
bool readsUnshaped(QStringView text) {
    for (const QChar c : text) {
        switch (c.script()) {
            case QChar::Script_Common:
            case QChar::Script_Latin:
            case QChar::Script_Greek:
            case QChar::Script_Cyrillic:
            case QChar::Script_Armenian:
            case QChar::Script_Georgian:
            case QChar::Script_Han:
            case QChar::Script_Hiragana:
            case QChar::Script_Katakana:
                break;
            default:
                return false;
        }
    }
    return true;
}

bool isUnshaped(const QTextEdit* edit) {
    return edit->document()->defaultFont().styleStrategy() & QFont::PreferNoShaping;
}

// Text that wraps anywhere (it holds a long run without a blank) is also laid out
// unshaped where that looks the same: shaping takes most of the time a run of megabytes
// needs. Ordinary text keeps its shaping.
void setWrap(QTextEdit* edit, QTextOption::WrapMode mode, bool unshaped = false) {
    // The wrap mode first: the text is never laid out at word boundaries with a long run.
    if (edit->wordWrapMode() != mode)
        edit->setWordWrapMode(mode);
    if (isUnshaped(edit) != unshaped) {
        QTextDocument* doc = edit->document();
        QFont font = doc->defaultFont();
        font.setStyleStrategy(
            QFont::StyleStrategy(unshaped ? font.styleStrategy() | QFont::PreferNoShaping
                                          : font.styleStrategy() & ~QFont::PreferNoShaping));
        doc->setDefaultFont(font);
    }
}

// The mode for text with a long run. `fresh` is the text that came, or is about to come,
// in; `whole`, when it is all the text. Text that once needed shaping keeps it until a
// whole new text comes.
void wrapAnywhere(QTextEdit* edit, QStringView fresh, bool whole) {
    bool unshaped = readsUnshaped(fresh);
    if (unshaped && !whole)
        unshaped = edit->wordWrapMode() == QTextOption::WrapAnywhere
                       ? isUnshaped(edit)
                       : readsUnshaped(edit->document()->toRawText());
    setWrap(edit, QTextOption::WrapAnywhere, unshaped);
}

// A paragraph longer than this keeps its layout between uses: without it, every caret
// blink, paint and caret move analyses the whole paragraph again, a good part of a second
// for a paragraph of megabytes.
constexpr int kKeptLayout = 100000;  // characters

// How much text is copied or laid out for the printer between turns of the event loop.
constexpr int kSlice = 20000;  // characters

// A copy of the text for the printer. Text in one format throughout (typed, opened
// from a file, written by the vectors report) is copied as its characters with that
// format, many times faster than a copy that carries every run's own format, and in
// slices that let the event loop turn.
std::unique_ptr<QTextDocument> printCopy(const QTextDocument* doc) {
    const QTextBlock first = doc->begin();
    const QList<QTextFormat> formats = doc->allFormats();
    bool uniform = doc->rootFrame()->childFrames().isEmpty();
    int runFormat = -1;
    for (QTextBlock b = first; uniform && b.isValid(); b = b.next()) {
        uniform = !b.textList() && b.blockFormatIndex() == first.blockFormatIndex() &&
                  b.charFormatIndex() == first.charFormatIndex();
        for (auto it = b.begin(); uniform && !it.atEnd(); ++it) {
            const int f = it.fragment().charFormatIndex();
            uniform = (runFormat == -1 || f == runFormat) && f >= 0 && f < formats.size() &&
                      !formats.at(f).isImageFormat();
            runFormat = f;
        }
    }
    if (!uniform)
        return std::unique_ptr<QTextDocument>(doc->clone());

    auto copy = std::make_unique<QTextDocument>();
    copy->setDefaultFont(doc->defaultFont());
    copy->setDefaultTextOption(doc->defaultTextOption());
    copy->setIndentWidth(doc->indentWidth());
    copy->rootFrame()->setFrameFormat(doc->rootFrame()->frameFormat());
    QTextCursor at(copy.get());
    at.setBlockFormat(first.blockFormat());
    at.setBlockCharFormat(first.charFormat());
    const QTextCharFormat run =
        runFormat != -1 ? formats.at(runFormat).toCharFormat() : first.charFormat();
    // The raw text keeps paragraph ends as such and every other character as it is.
    // Nothing of the source is touched once the event loop has turned.
    const QString text = doc->toRawText();
    for (qsizetype i = 0; i < text.size(); i += kSlice) {
        at.insertText(text.mid(i, kSlice), run);
        QCoreApplication::processEvents();
    }
    return copy;
}

// Lays a document out a slice at a time, letting the event loop turn between slices.
void layOutInSteps(QTextDocument* doc) {
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    int next = kSlice;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.position() >= next) {
            layout->blockBoundingRect(b);
            QCoreApplication::processEvents();
            next = b.position() + kSlice;
        }
    }
}

// Object and frame marks that a rich text leaves in a document's raw text: U+FFFC for a
// picture, U+FDD0 and U+FDD1 at the start and end of a frame (a table and each of its
// cells).
constexpr char16_t kObjectMark = 0xfffc;
constexpr char16_t kFrameStart = 0xfdd0;
constexpr char16_t kFrameEnd = 0xfdd1;

// What pasted or dropped data is as plain text: its own text where it has one, else the
// text of its HTML; pictures go, and frames become line breaks.
QString plainTextOf(const QMimeData* source) {
    if (!source)
        return {};
    QString text;
    if (source->hasText())
        text = source->text();
    else if (source->hasHtml())
        text = QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    else if (source->hasFormat(QStringLiteral("text/markdown")))
        text = QString::fromUtf8(source->data(QStringLiteral("text/markdown")));
    text.remove(QChar(kObjectMark));
    text.replace(QChar(kFrameStart), QLatin1Char('\n'))
        .replace(QChar(kFrameEnd), QLatin1Char('\n'));
    return text;
}

// The text area. The program writes into it with a text cursor (the vectors report),
// but what the user pastes or drops (keys, the context menu, the middle button, a
// drag) comes in as its plain text: a table or picture taken as rich text would leave
// its marks in the text, and Save would write them into the file.
class PlainPasteArea : public QTextEdit {
  public:
    using QTextEdit::QTextEdit;

  protected:
    // Asked at every move of a drag: whether there is a text, not what it is.
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source && (source->hasText() || source->hasHtml() ||
                          source->hasFormat(QStringLiteral("text/markdown")));
    }
    void insertFromMimeData(const QMimeData* source) override {
        QMimeData plain;
        plain.setText(plainTextOf(source));
        QTextEdit::insertFromMimeData(&plain);
    }
};

// Why a file could not be written: the device's own words, or the system's reason for
// the failed call where the device has none (a write cut short at the file-size limit
// or on a full disk leaves it with "Unknown error").
QString whyNot(const QFileDevice& file, int error) {
    if (file.error() != QFileDevice::NoError) {
        const QString said = file.errorString();
        if (!said.isEmpty() && said != QLatin1String("Unknown error") &&
            said != QIODevice::tr("Unknown error"))
            return said;
    }
    if (error != 0)
        return QString::fromStdString(std::generic_category().message(error));
    return QStringLiteral("the disk took only part of the text");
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

    // The form's text area, as kit::area() makes it, of a class that takes pasted
    // and dropped content as plain text.
    QTextEdit* text = new PlainPasteArea(content());
    text->setObjectName(QStringLiteral("EditField1"));
    text->setGeometry(kLeft, kTop, kWidth - kLeft - kRight, kHeight - kTop - kBottom);
    text->setAcceptRichText(false);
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
    text->installEventFilter(this);
    text->viewport()->installEventFilter(this);
    wrapCheck_.setSingleShot(true);
    wrapCheck_.setInterval(0);
    connect(&wrapCheck_, &QTimer::timeout, this, &ReportMakerWindow::recheckWrap);
    connect(text->document(), &QTextDocument::contentsChange, this,
            &ReportMakerWindow::textChanged);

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
    QTextEdit* text = edit();
    if (watched == content() && event->type() == QEvent::Resize) {
        const QSize s = content()->size();
        text->setGeometry(kLeft, kTop, std::max(0, s.width() - kLeft - kRight),
                          std::max(0, s.height() - kTop - kBottom));
    } else if (watched == text && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        expectText(plainTextOf(QGuiApplication::clipboard()->mimeData()));
    } else if (watched == text->viewport() && event->type() == QEvent::Drop) {
        if (const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData())
            expectText(plainTextOf(data));
    } else if (watched == text->viewport() && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        expectText(plainTextOf(QGuiApplication::clipboard()->mimeData(QClipboard::Selection)));
    }
    return kit::Window::eventFilter(watched, event);
}

// Text about to come in with a long run wraps anywhere before it arrives: the change
// below would otherwise lay the new text out twice.
void ReportMakerWindow::expectText(QStringView incoming) {
    if (kit::hasLongRun(incoming, kLongestRun))
        wrapAnywhere(edit(), incoming, false);
}

// Runs while the document changes, after the text has changed and before the layout
// hears of it, so changed text is never laid out in a mode that does not suit it.
void ReportMakerWindow::textChanged(int from, int /*removed*/, int added) {
    QTextEdit* text = edit();
    QTextDocument* doc = text->document();
    const int end = doc->characterCount() - 1;  // the last paragraph's end is no text
    // Only a run that reaches into the inserted text can be new.
    QTextCursor span(doc);
    span.setPosition(std::clamp(from - kLongestRun, 0, end));
    span.setPosition(std::clamp(from + added + kLongestRun, 0, end), QTextCursor::KeepAnchor);
    const QString near = span.selectedText();
    const bool whole = from == 0 && added >= end;
    if (kit::hasLongRun(near, kLongestRun)) {
        wrapAnywhere(text, near, whole);
    } else if (whole && end > 0) {
        // The whole text is new, and holds no long run. (An empty text keeps its mode:
        // there is nothing to lay out, and the text about to come may set it.)
        setWrap(text, QTextOption::WrapAtWordBoundaryOrAnywhere);
    } else if (text->wordWrapMode() == QTextOption::WrapAnywhere) {
        // New text away from a long run may need its shaping.
        setWrap(text, QTextOption::WrapAnywhere, isUnshaped(text) && readsUnshaped(near));
        // A deletion or a blank may have cut the last long run: look once the edits stop.
        wrapCheck_.start();
    }
    if (doc->characterCount() > kKeptLayout) {
        for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= from + added;
             b = b.next())
            if (b.length() > kKeptLayout)
                b.layout()->setCacheEnabled(true);
    }
}

void ReportMakerWindow::recheckWrap() {
    QTextEdit* text = edit();
    if (text->wordWrapMode() != QTextOption::WrapAnywhere)
        return;
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
        if (b.length() > kLongestRun && kit::hasLongRun(b.text(), kLongestRun))
            return;
    setWrap(text, QTextOption::WrapAtWordBoundaryOrAnywhere);
}

bool ReportMakerWindow::changesMayGo(const QString& question) {
    if (!edit()->document()->isModified())
        return true;
    const int choice = kit::ask(
        question, {QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")},
        this);
    if (choice == 0)
        return saveText();
    return choice == 1;
}

void ReportMakerWindow::openText() {
    if (!changesMayGo(QStringLiteral(
            "Do you want to save the changes to this report before opening another file?")))
        return;
    const QString path = kit::openFile(QStringLiteral("Open"), {}, this);
    if (path.isEmpty())
        return;
    const QFileInfo info(path);

    // A device or a pipe may never end, or never answer; a link may lead nowhere. The
    // file is judged where the system takes the path, and opened without waiting.
    QString reason;
    QString text;
    QFile file;
    const kit::Opened opened = kit::openRegularFile(file, path, &reason);
    if (opened == kit::Opened::Nothing) {
        return;  // gone since it was chosen: nothing to open
    } else if (opened != kit::Opened::File) {
        // Not opened: a reason already.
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
    // The old text goes first, so that it is never laid out in the new text's mode.
    edit()->clear();
    if (kit::hasLongRun(text, kLongestRun))
        wrapAnywhere(edit(), text, true);
    else
        setWrap(edit(), QTextOption::WrapAtWordBoundaryOrAnywhere);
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
    // The text goes to a new file put in place of the one the system names at the
    // chosen path (through its links, each ".." taken after the folder in front of
    // it): a pipe, device or folder there would be replaced, and a link to nothing
    // would make a file wherever it points.
    const kit::FileAt at = kit::fileAt(path);
    if (!at.why.isEmpty())
        return failed(at.why);
    QSaveFile file(at.path);
    // Unbuffered: a failed write is seen at the write that failed, with its reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(whyNot(file, errno));
    // The raw text, not toPlainText(), which turns no-break spaces into blanks: only
    // the line breaks become line endings.
    QString text = edit()->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
    const QByteArray data = text.toUtf8();
    // A write cut short says nothing; the next one says why.
    qint64 done = 0;
    while (done < data.size()) {
        errno = 0;
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0) {
            const QString why = whyNot(file, errno);
            file.cancelWriting();
            return failed(why);
        }
        done += n;
    }
    errno = 0;
    if (!file.commit())
        return failed(whyNot(file, errno));
    edit()->document()->setModified(false);
    return true;
}

void ReportMakerWindow::printText() {
    if (printing_)
        return;
    // A new page setup each time: nothing of an earlier print carries over.
    QPrinter printer(QPrinter::HighResolution);
    if (!kit::pageSetup(&printer, this))
        return;
    if (!kit::print(&printer, this))
        return;
    const QPointer<ReportMakerWindow> alive(this);
    printOn(printer);
    if (alive && closeAfterPrinting_) {
        closeAfterPrinting_ = false;
        close();
    }
}

bool ReportMakerWindow::printOn(QPrinter& printer) {
    if (printing_)
        return false;
    // From here the event loop turns between steps: the steps work on their own copy
    // of the text and reach nothing of the window, so the window may change, or even
    // go, meanwhile.
    printing_ = true;
    const QPointer<ReportMakerWindow> alive(this);
    auto done = [&alive, this](bool result, const QString& message = {}) {
        if (alive) {
            printing_ = false;
            if (!message.isEmpty())
                kit::message(message, this);
        }
        return result;
    };

    // The text laid out for the printer, one printable area per page, no margin.
    const std::unique_ptr<QTextDocument> doc = printCopy(edit()->document());
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setDocumentMargin(0);
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    doc->setPageSize(area.size());
    layOutInSteps(doc.get());
    const int pageCount = doc->pageCount();

    const std::vector<int> pages =
        vectors::pagesToPrint(pageCount, printer.fromPage(), printer.toPage());
    if (pages.empty())
        return done(false, QStringLiteral("Nothing was printed: the chosen pages begin after the "
                                          "last page of the text (page %1).")
                               .arg(pageCount));
    const int copies = vectors::copiesToLoop(printer.copyCount(), printer.supportsMultipleCopies());

    QPainter painter;
    if (!painter.begin(&printer))
        return done(false,
                    QStringLiteral("The text could not be printed: the printer did not start."));
    bool complete = true;
    bool first = true;
    for (int copy = 0; copy < copies && complete; ++copy) {
        for (const int page : pages) {
            // Each page after the first, and so each further copy, on a new sheet.
            if (!first && !printer.newPage()) {
                complete = false;
                break;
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
            QCoreApplication::processEvents();
        }
    }
    const bool ended = painter.end();
    if (!complete)
        return done(false, QStringLiteral("The text could not be printed completely."));
    return done(ended);
}

void ReportMakerWindow::closeEvent(QCloseEvent* event) {
    if (printing_) {
        // The print ends first; then the window closes as it would have.
        closeAfterPrinting_ = true;
        event->ignore();
        return;
    }
    if (!changesMayGo(
            QStringLiteral("Do you want to save the changes to this report before closing it?"))) {
        event->ignore();
        return;
    }
    kit::Window::closeEvent(event);
}

}  // namespace tools
