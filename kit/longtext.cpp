#include "kit/longtext.h"

#include <QEvent>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QtMath>

#include <utility>

namespace kit {

namespace {

// A hover shows at most this much of a text (a field may hold thousands of digits).
constexpr int kLongestTip = 1000;

// QLineEdit keeps this much free at each side of its text room, and its cursor
// rectangle begins this far before the cursor.
constexpr int kFieldMargin = 2;
constexpr int kCursorLead = 5;

const QChar kEllipsis(0x2026);

// Events by which the user moves a field's cursor or edits it.
bool byUser(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::FocusIn:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

void showTip(QEvent* e, QWidget* w, const QString& whole, const QString& ownTip) {
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), hoverText(whole, false, ownTip),
                       w);
}

// The label's text area, as QLabel lays its text out.
QRect textArea(const QLabel* label) {
    const int m = label->margin();
    QRect r = label->contentsRect().adjusted(m, m, -m, -m);
    if (label->indent() > 0) {
        const Qt::Alignment a = label->alignment();
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + label->indent());
        if (a & Qt::AlignRight)
            r.setRight(r.right() - label->indent());
    }
    return r;
}

// Only one-line plain texts are drawn by the rule; word-wrapped and rich texts,
// pictures, framed labels and labels that fit their text themselves are left to
// QLabel.
bool ruled(const QLabel* label) {
    if (label->wordWrap() || label->text().isEmpty() || label->frameShape() != QFrame::NoFrame ||
        label->property(kFitsItsOwnText).toBool())
        return false;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return false;
    return true;
}

class LabelStart : public QObject {
  public:
    explicit LabelStart(QLabel* label) : QObject(label), label_(label) {
        setObjectName(QStringLiteral("kitShowStart"));
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != label_ || (e->type() != QEvent::Paint && e->type() != QEvent::ToolTip))
            return false;
        if (!ruled(label_) || textFits(label_))
            return false;
        if (e->type() == QEvent::ToolTip) {
            showTip(e, label_, label_->text(), label_->toolTip());
            return true;
        }
        // Each line from its start, ended with "…" where it is cut.
        const QRect area = textArea(label_);
        QStringList lines = label_->text().split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = label_->fontMetrics().elidedText(line, Qt::ElideRight, area.width());
        const int flags = int(label_->alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft;
        QPainter p(label_);
        label_->style()->drawItemText(&p, area, flags, label_->palette(), label_->isEnabled(),
                                      lines.join(QLatin1Char('\n')), label_->foregroundRole());
        return true;
    }

  private:
    QLabel* label_;
};

}  // namespace

const char* const kFitsItsOwnText = "kitFitsItsOwnText";

// What the cue needs of the field's text, measured once per text and font (a paint
// of a cut field then costs little more than a plain one's, however long its text).
struct Field::Shape {
    // Where the cut text stops and its cue goes, for one place of the text in the field.
    struct Cut {
        QRect clip;
        int cursor = -1;
        int cursorX = 0;
        bool startCut = false;
        bool endCut = false;
        bool drawStart = false;
        qreal from = 0;
        qreal to = 0;
    };

    QString text;
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool rightToLeft = false;
    qreal width = 0;
    qreal cue = 0;
    // Laid out only for a text that may not fit.
    std::unique_ptr<QTextLayout> layout;
    Cut cut;

    bool holds(const QString& t, const QFont& f, Qt::LayoutDirection d) const {
        // A shared copy of the same text is the common case: no characters compared.
        const bool sameText =
            (t.constData() == text.constData() && t.size() == text.size()) || t == text;
        return sameText && d == direction && f == font;
    }

    // The cut of the text clipped at `clip`, with the cursor at `cursor` drawn at
    // `cursorX`; null where the text is not cut.
    const Cut* cutAt(const QRect& clip, int cursor, int cursorX);
    Cut cutOf(const QRect& clip, int cursor, int cursorX);
};

const Field::Shape::Cut* Field::Shape::cutAt(const QRect& clip, int cursor, int cursorX) {
    if (cut.clip != clip || cut.cursor != cursor || cut.cursorX != cursorX)
        cut = cutOf(clip, cursor, cursorX);
    return cut.startCut || cut.endCut ? &cut : nullptr;
}

Field::Shape::Cut Field::Shape::cutOf(const QRect& clip, int cursor, int cursorX) {
    Cut c;
    c.clip = clip;
    c.cursor = cursor;
    c.cursorX = cursorX;
    // The text laid out as QLineEdit lays it out, placed where it drew it: its cursor
    // rectangle tells how far the view is scrolled.
    if (!layout) {
        layout = std::make_unique<QTextLayout>(text, font);
        QTextOption textOption;
        textOption.setFlags(QTextOption::IncludeTrailingSpaces);
        textOption.setTextDirection(direction);
        layout->setTextOption(textOption);
        layout->beginLayout();
        layout->createLine();
        layout->endLayout();
    }
    const QTextLine line = layout->lineAt(0);
    if (!line.isValid())
        return c;
    const qreal start = cursorX + kCursorLead - qRound(line.cursorToX(&cursor));
    c.startCut = start < clip.left();
    c.endCut = start + line.naturalTextWidth() > clip.left() + clip.width();
    if (!c.startCut && !c.endCut)
        return c;

    // Each cut side ends at a whole character, then "…": at the end, as many
    // characters as QLineEdit would find room for with "…" after them; at the start,
    // the first character with room for "…" before it.
    const QRect room = clip.adjusted(kFieldMargin, 0, -kFieldMargin, 0);
    const int size = text.size();
    auto xAt = [&line](int at) { return line.cursorToX(&at); };
    c.from = start;
    c.to = start + line.naturalTextWidth();
    if (c.endCut) {
        auto fits = [&](int at) {
            return qRound(start + xAt(at) + cue - room.left()) + 1 <= room.width();
        };
        int at =
            line.xToCursor(room.left() + room.width() - cue - start, QTextLine::CursorOnCharacter);
        while (at > 0 && !fits(at))
            --at;
        while (at < size && fits(at + 1))
            ++at;
        c.to = start + xAt(at);
    }
    if (c.startCut) {
        auto fits = [&](int at) { return start + xAt(at) - cue >= room.left(); };
        int at = line.xToCursor(room.left() + cue - start, QTextLine::CursorOnCharacter);
        while (at < size && !fits(at))
            ++at;
        while (at > 0 && fits(at - 1))
            --at;
        c.from = start + xAt(at);
    }
    // Too narrow for both: the end's cue is the one a reader of a number needs.
    c.drawStart = c.startCut && (!c.endCut || c.from + cue <= c.to);
    return c;
}

Field::Field(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setCursorPosition(0);
    // setText moves the cursor to the end, also when the text stays the same (then
    // the text does not change); a new text of the old length moves no cursor.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (userActing_ && !placing_)
            written_ = false;
        showStart();
    });
    // The context menu's edits run after its event has returned: the modified flag
    // tells them from a write from code.
    connect(this, &QLineEdit::textChanged, this, [this] {
        written_ = !userActing_ && !editedByUser();
        showStart();
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (userActing_)
            written_ = false;
    });
}

Field::~Field() = default;

void Field::showStart() {
    // setText leaves the cursor at the end and clears the modified flag; an edit by
    // the user (typing, pasting from the menu) sets it, and then the cursor stays
    // where the edit left it. A cursor or selection placed elsewhere is kept.
    if (userActing_ || editedByUser() || hasSelectedText() || cursorPosition() == 0 ||
        cursorPosition() != text().size())
        return;
    written_ = true;
    setCursorPosition(0);
}

bool Field::editedByUser() const {
    // setText clears the modified flag and the undo history; undoing the user's edits
    // clears the flag again but leaves them to redo.
    return isModified() || isRedoAvailable();
}

bool Field::showsWritten() const {
    return written_ && !editedByUser() && !hasSelectedText();
}

void Field::placeCursor(int position) {
    const QScopedValueRollback<bool> placing(placing_, true);
    setCursorPosition(position);
}

bool Field::textFits() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins());
    // QLineEdit keeps two pixels free at each side and a pixel for the cursor.
    return fontMetrics().horizontalAdvance(displayText()) + 1 <= area.width() - 4;
}

bool Field::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && !textFits()) {
        showTip(e, this, text(), toolTip());
        return true;
    }
    // A click places the cursor, even where it already was (and so does the focus it
    // gives); a right click only opens the context menu.
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(e)->button() != Qt::RightButton)
        written_ = false;
    if (byUser(e->type())) {
        const QScopedValueRollback<bool> acting(userActing_, true);
        return QLineEdit::event(e);
    }
    return QLineEdit::event(e);
}

bool Field::startShown() const {
    return showsWritten() && (cursorPosition() == 0 || menuRow_);
}

void Field::fromTheEnd(const std::function<void()>& act, bool movesThere) {
    const QString before = text();
    placeCursor(int(before.size()));
    act();
    if (editedByUser())
        return;
    if (text() != before) {
        // A handler of the act (Return) wrote the field.
        placeCursor(0);
        written_ = true;
        return;
    }
    if (movesThere || hasSelectedText() || cursorPosition() != before.size()) {
        written_ = false;
        return;
    }
    // An act that did nothing (Escape, modifiers, copy with no selection, a selection
    // from the end toward it, which selects nothing): the start stays in view.
    written_ = true;
    placeCursor(0);
}

void Field::editFromOutside(const std::function<void()>& edit) {
    // The edit's own changes are the user's, as a key's are.
    const QScopedValueRollback<bool> acting(userActing_, true);
    if (startShown())
        fromTheEnd(edit, false);
    else
        edit();
}

void Field::keyPressEvent(QKeyEvent* e) {
    // The start of a text written from code is in view, but a key acts there as in
    // any text field, where such a text has the cursor at its end.
    if (!startShown()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Keys toward the end leave the cursor where it is put, and the end in view; that
    // is the user's move, as a click is.
    const bool towardTheEnd =
        e->matches(QKeySequence::MoveToNextChar) || e->matches(QKeySequence::MoveToNextWord) ||
        e->matches(QKeySequence::MoveToEndOfLine) || e->matches(QKeySequence::MoveToEndOfBlock) ||
        e->matches(QKeySequence::MoveToEndOfDocument);
    fromTheEnd([this, e] { QLineEdit::keyPressEvent(e); }, towardTheEnd);
}

void Field::inputMethodEvent(QInputMethodEvent* e) {
    if (!startShown()) {
        // An input method types.
        written_ = false;
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // Its replacements count from the cursor, where it was told the cursor is; what it
    // composes shows at the end, where it will go.
    fromTheEnd([this, e] { QLineEdit::inputMethodEvent(e); }, !e->preeditString().isEmpty());
}

void Field::contextMenuEvent(QContextMenuEvent* e) {
    // The standard menu, opened as QLineEdit opens it. It hides before its chosen row
    // runs: a row (Paste, a control character of its submenu) then acts from the
    // text's end, as on a plain field given the text.
    // After a row that changed nothing, or none, a queued call shows the start again
    // before the field is next drawn (an update request is posted at low priority).
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::aboutToHide, this, [this] {
        if (!startShown())
            return;
        {
            const QScopedValueRollback<bool> acting(userActing_, true);
            placeCursor(int(text().size()));
        }
        menuRow_ = true;
        QMetaObject::invokeMethod(this, &Field::afterMenuRow, Qt::QueuedConnection);
    });
    menu->popup(e->globalPos());
}

void Field::afterMenuRow() {
    if (!std::exchange(menuRow_, false))
        return;
    if (showsWritten() && cursorPosition() == text().size())
        placeCursor(0);
}

QVariant Field::inputMethodQuery(Qt::InputMethodQuery query) const {
    return inputMethodQuery(query, QVariant());
}

QVariant Field::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    // A position asked at a point is the point's, as in any field.
    if (startShown() && argument.toPointF().isNull()) {
        switch (query) {
            case Qt::ImCursorPosition:
            case Qt::ImAnchorPosition:
            case Qt::ImAbsolutePosition:
                return int(text().size());
            case Qt::ImTextBeforeCursor:
                return text();
            case Qt::ImTextAfterCursor:
                return QString();
            default:
                break;
        }
    }
    return QLineEdit::inputMethodQuery(query, argument);
}

Field::Shape& Field::shape() {
    const QString shown = displayText();
    if (shape_ && shape_->holds(shown, font(), layoutDirection()))
        return *shape_;
    shape_ = std::make_unique<Shape>();
    shape_->text = shown;
    shape_->font = font();
    shape_->direction = layoutDirection();
    shape_->rightToLeft = shown.isRightToLeft();
    const QFontMetricsF metrics(font());
    shape_->width = metrics.horizontalAdvance(shown);
    shape_->cue = metrics.horizontalAdvance(kEllipsis);
    return *shape_;
}

void Field::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    // While the user edits, the field is QLineEdit's: its view follows the cursor, and
    // a selection is drawn as it draws it. Right-to-left texts (none of ours) are left
    // to it too.
    if ((hasFocus() && !showsWritten()) || displayText().isEmpty() || isRightToLeft())
        return;
    Shape& shaped = shape();
    if (shaped.rightToLeft)
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    // QLineEdit clips its text at its contents and lays it out a margin inside.
    const QRect clip = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins());
    const qreal cue = shaped.cue;
    // A text that fits is drawn whole (the layout decides near the edge).
    const int roomWidth = clip.width() - 2 * kFieldMargin;
    if (roomWidth < cue + 1 || shaped.width + 2 < roomWidth)
        return;
    const Shape::Cut* cut = shaped.cutAt(clip, cursorPosition(), cursorRect().x());
    if (!cut)
        return;

    const QFontMetrics fm = fontMetrics();
    int top = clip.top() + (clip.height() - fm.height() + 1) / 2;
    switch (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignVertical_Mask) {
        case Qt::AlignTop:
            top = clip.top() + 1;
            break;
        case Qt::AlignBottom:
            top = clip.top() + clip.height() - fm.height() - 1;
            break;
        default:
            break;
    }
    const qreal baseline = top + fm.ascent();
    // The cue covers the cut text's line only, not the shading the style draws at the
    // edges of the contents.
    const QRect band = QRect(clip.left(), top, clip.width(), fm.height()) & clip;
    QPainter p(this);
    p.setClipRect(clip);
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    const QBrush& background = option.palette.brush(QPalette::Base);
    // A focused frame draws inside the contents (a glow at its edge): where the cue
    // covers the text drawn over it, the frame is drawn again.
    const bool frameInside = option.lineWidth > 0 && (option.state & QStyle::State_HasFocus);
    auto clear = [&](const QRectF& area, const QRect& frameArea) {
        p.fillRect(area, background);
        if (!frameInside)
            return;
        p.save();
        p.setClipRect(frameArea, Qt::IntersectClip);
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &p, this);
        p.restore();
    };
    if (cut->endCut) {
        clear(QRectF(cut->to, band.top(), band.left() + band.width() - cut->to, band.height()),
              QRect(QPoint(qFloor(cut->to), band.top()), band.bottomRight()));
        p.drawText(QPointF(cut->to, baseline), QString(kEllipsis));
    }
    if (cut->drawStart) {
        clear(QRectF(band.left(), band.top(), cut->from - band.left(), band.height()),
              QRect(band.topLeft(), QPoint(qCeil(cut->from), band.bottom())));
        p.drawText(QPointF(cut->from - cue, baseline), QString(kEllipsis));
    }
}

void writeField(QLineEdit* field, const QString& text) {
    field->setText(text);
    if (auto* f = qobject_cast<Field*>(field)) {
        f->showStart();
        // The text it already held is written too, though nothing changes.
        if (!f->userActing_)
            f->written_ = true;
    } else
        field->setCursorPosition(0);
}

void editField(QLineEdit* field, const std::function<void()>& edit) {
    if (auto* f = qobject_cast<Field*>(field))
        f->editFromOutside(edit);
    else
        edit();
}

void showStart(QLabel* label) {
    if (!label ||
        label->findChild<QObject*>(QStringLiteral("kitShowStart"), Qt::FindDirectChildrenOnly))
        return;
    new LabelStart(label);
    label->update();
}

bool textFits(const QLabel* label) {
    if (label->wordWrap())
        return true;
    const QRect area = textArea(label);
    const QFontMetrics m = label->fontMetrics();
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        if (m.horizontalAdvance(line) > area.width())
            return false;
    return true;
}

QString hoverText(const QString& whole, bool fits, const QString& ownTip) {
    if (fits)
        return ownTip;
    QString tip = whole.size() > kLongestTip ? whole.left(kLongestTip) + QChar(0x2026) : whole;
    if (!ownTip.isEmpty())
        tip += QLatin1Char('\n') + ownTip;
    // A typed text is shown as typed, never as markup.
    if (Qt::mightBeRichText(tip))
        tip = QStringLiteral("<p style='white-space:pre'>") +
              tip.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
              QStringLiteral("</p>");
    return tip;
}

}  // namespace kit
