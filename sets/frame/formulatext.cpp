#include "sets/frame/formulatext.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "kit/longtext.h"

namespace sets {

namespace {

const QChar kEllipsis(0x2026);

QStringList parts(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

// A stretch of a part that a line may not break inside, with the blanks before
// it (dropped where the line breaks there) and how many brackets are open there.
struct Piece {
    QString lead;
    QString body;
    int depth = 0;
};

bool opens(QChar c) {
    return c == QLatin1Char('(') || c == QLatin1Char('[');
}
bool closes(QChar c) {
    return c == QLatin1Char(')') || c == QLatin1Char(']');
}

// A line may break at a run of blanks, unless it follows an opening bracket or
// comes before a closing one (a blank just inside brackets), and between ")" and "(".
QList<Piece> pieces(const QString& part) {
    QList<Piece> out;
    Piece cur;
    int depth = 0;
    const qsizetype n = part.size();
    for (qsizetype i = 0; i < n;) {
        if (part[i].isSpace()) {
            qsizetype j = i;
            while (j < n && part[j].isSpace())
                ++j;
            const QString blanks = part.mid(i, j - i);
            const bool breaks =
                !cur.body.isEmpty() && !opens(cur.body.back()) && j < n && !closes(part[j]);
            if (breaks) {
                out.append(cur);
                cur = Piece{blanks, {}, depth};
            } else {
                cur.body += blanks;
            }
            i = j;
            continue;
        }
        if (part[i] == QLatin1Char('(') && cur.body.endsWith(QLatin1Char(')'))) {
            out.append(cur);
            cur = Piece{{}, {}, depth};
        }
        if (opens(part[i]))
            ++depth;
        else if (closes(part[i]) && depth > 0)
            --depth;
        cur.body += part[i];
        ++i;
    }
    out.append(cur);
    return out;
}

// The text's start that fits `width` with "…" after it; `force` cuts a text that
// fits as well (more of the form follows it).
QString elide(const QString& line, const QFontMetricsF& m, qreal width, bool force) {
    if (!force && m.horizontalAdvance(line) <= width)
        return line;
    qsizetype lo = 0;
    qsizetype hi = line.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (m.horizontalAdvance(line.left(mid) + kEllipsis) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    QString kept = line.left(lo);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept + kEllipsis;
}

// How good a place inside a run is for a break, from 4 down: 4 before an opening
// bracket or after a sign; 3 after an opening bracket, or where a number meets what
// is not part of it; 2 before a number's point or exponent; 1 between two other
// characters of a number; 0 between any other two characters; -1 not at all
// (inside a surrogate pair or before a combining mark).
QList<int> runBreaks(const QString& run) {
    static const QRegularExpression number(
        QStringLiteral("[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?"));
    QList<int> numberAt(run.size() + 1, 0);
    int id = 0;
    for (auto it = number.globalMatch(run); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++id;
        for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
            numberAt[i] = id;
    }
    static const QString signs = QStringLiteral("/*=+^");
    QList<int> rank(run.size() + 1, -1);
    for (qsizetype i = 1; i < run.size(); ++i) {
        const QChar before = run[i - 1];
        const QChar c = run[i];
        if (c.isLowSurrogate() || c.isMark())
            continue;
        if ((opens(c) && !opens(before)) || signs.contains(before))
            rank[i] = 4;
        else if (opens(before) || numberAt[i - 1] != numberAt[i])
            rank[i] = 3;
        else if (numberAt[i] != 0 &&
                 (c == QLatin1Char('.') || c == QLatin1Char('e') || c == QLatin1Char('E')))
            rank[i] = 2;
        else if (numberAt[i] != 0)
            rank[i] = 1;
        else
            rank[i] = 0;
    }
    return rank;
}

// A run too long for a line, in stretches no wider than `width` where it can be.
QStringList breakRun(const QString& run, const QFontMetricsF& m, qreal width) {
    const QList<int> rank = runBreaks(run);
    const qsizetype size = run.size();
    // Widths from the run's start, added up character by character: close to the
    // measured widths, and cheap; each stretch kept is measured.
    QList<qreal> x(size + 1, 0);
    for (qsizetype i = 0; i < size; ++i)
        x[i + 1] = x[i] + m.horizontalAdvance(run[i]);
    const auto breaksAt = [&](qsizetype e) { return e == size || rank[e] >= 0; };
    // The furthest break after `from` within `width` (at least one step on).
    const auto furthest = [&](qsizetype from) {
        qsizetype e = from + 1;
        while (e < size && x[e + 1] - x[from] <= width)
            ++e;
        while (!breaksAt(e))
            ++e;
        return e;
    };
    // How many stretches the rest of the run takes, each as long as it may be.
    const auto stretches = [&](qsizetype from) {
        int count = 1;
        for (; x[size] - x[from] > width; ++count)
            from = furthest(from);
        return count;
    };
    QStringList out;
    qsizetype from = 0;
    while (from < size && m.horizontalAdvance(run.mid(from)) > width) {
        qsizetype last = furthest(from);
        while (last > from + 1 && m.horizontalAdvance(run.mid(from, last - from)) > width) {
            --last;
            while (last > from + 1 && !breaksAt(last))
                --last;
        }
        while (!breaksAt(last))
            ++last;
        qsizetype at = last;
        if (last < size) {
            // The latest break of the best kind that costs no further stretch.
            const int most = stretches(last);
            for (int wanted = 4; wanted >= 1 && at == last; --wanted) {
                for (qsizetype k = last; k > from; --k) {
                    if (rank[k] >= wanted) {
                        if (stretches(k) <= most)
                            at = k;
                        break;
                    }
                }
            }
        }
        out << run.mid(from, at - from);
        from = at;
    }
    if (from < size)
        out << run.mid(from);
    return out;
}

// The depth of brackets open after `text`, from `depth` before it.
int depthAfter(const QString& text, int depth) {
    for (const QChar c : text) {
        if (opens(c))
            ++depth;
        else if (closes(c) && depth > 0)
            --depth;
    }
    return depth;
}

qreal heightOf(const QFontMetricsF& m, qsizetype lines) {
    return m.height() + qreal(lines - 1) * m.lineSpacing();
}

bool fits(const QStringList& lines, const QFontMetricsF& m, QSizeF room) {
    if (heightOf(m, lines.size()) > room.height())
        return false;
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return m.horizontalAdvance(line) <= room.width();
    });
}

int pixelSizeOf(const QFont& f) {
    return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}

}  // namespace

namespace {

// Each part's pieces, with the runs too long for a line broken where asked.
QList<QList<Piece>> piecesOf(const QString& text, const QFontMetricsF& m, qreal width, Runs runs) {
    QList<QList<Piece>> out;
    for (const QString& part : parts(text)) {
        QList<Piece> all;
        for (const Piece& piece : pieces(part)) {
            if (runs == Runs::Whole || m.horizontalAdvance(piece.body) <= width) {
                all.append(piece);
                continue;
            }
            // Its stretches follow each other without blanks.
            QString lead = piece.lead;
            int depth = piece.depth;
            for (const QString& stretch : breakRun(piece.body, m, width)) {
                all.append(Piece{lead, stretch, depth});
                lead.clear();
                depth = depthAfter(stretch, depth);
            }
        }
        out.append(all);
    }
    return out;
}

QStringList wrapPieces(const QList<QList<Piece>>& parts, const QFontMetricsF& m, qreal width,
                       Breaks breaks) {
    QStringList lines;
    for (const QList<Piece>& all : parts) {
        const qsizetype n = all.size();
        for (qsizetype start = 0; start < n;) {
            QString line = all[start].body;
            qsizetype next = start + 1;
            while (next < n &&
                   m.horizontalAdvance(line + all[next].lead + all[next].body) <= width) {
                line += all[next].lead + all[next].body;
                ++next;
            }
            if (next < n && breaks == Breaks::Outermost) {
                // Back to the last break among the fewest open brackets.
                qsizetype at = next;
                for (qsizetype k = next - 1; k > start; --k)
                    if (all[k].depth < all[at].depth)
                        at = k;
                if (at != next) {
                    line = all[start].body;
                    for (qsizetype k = start + 1; k < at; ++k)
                        line += all[k].lead + all[k].body;
                    next = at;
                }
            }
            // Blanks at a line's ends would move a centred line off centre.
            lines.append(line.trimmed());
            start = next;
        }
    }
    return lines;
}

// The form's lines at one size in one area: the break choices first, then with the
// runs too long for a line broken inside. Empty where none fits.
QStringList fitted(const QString& text, const QFont& font, QSizeF area) {
    const QFontMetricsF m(font);
    bool tooLong = false;
    for (Runs runs : {Runs::Whole, Runs::Broken}) {
        if (runs == Runs::Broken && !tooLong)
            break;
        const QList<QList<Piece>> all = piecesOf(text, m, area.width(), runs);
        for (Breaks breaks : {Breaks::Outermost, Breaks::Anywhere}) {
            const QStringList lines = wrapPieces(all, m, area.width(), breaks);
            if (fits(lines, m, area))
                return lines;
            tooLong = tooLong || std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
                          return m.horizontalAdvance(l) > area.width();
                      });
        }
    }
    return {};
}

}  // namespace

QStringList wrapFormula(const QString& text, const QFont& font, qreal width, Breaks breaks,
                        Runs runs) {
    const QFontMetricsF m(font);
    return wrapPieces(piecesOf(text, m, width, runs), m, width, breaks);
}

FormulaText::FormulaText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The form fits itself to the label; the labels' eliding rule leaves it alone.
    setProperty(kit::kFitsItsOwnText, true);
    if (parent)
        parent->installEventFilter(this);
}

void FormulaText::setPlace(const QRect& place) {
    place_ = place;
    setGeometry(place);
    takeDrawnPlace();
}

QRect FormulaText::place() const {
    return place_.isValid() ? place_ : geometry();
}

QRect FormulaText::room() const {
    const QRect own = place();
    if (!parentWidget())
        return own;
    const int e = kRoomMargin;
    return parentWidget()->rect().adjusted(e, e, -e, -e).united(own);
}

QRect FormulaText::drawnPlace() const {
    return layout().drawn;
}

const FormulaText::Layout& FormulaText::layout() const {
    const QRect own = place();
    const QRect box = room();
    if (laidOut_ && layout_.text == text() && layout_.place == own && layout_.box == box &&
        layout_.own == font())
        return layout_;
    Layout l{text(), font(), own, box, font(), own, {}, false};
    const QMargins margins = contentsMargins();
    const auto areaOf = [&](const QRect& r) { return QSizeF(r.marginsRemoved(margins).size()); };
    const int ownSize = pixelSizeOf(l.own);
    const int floor = std::min(ownSize, kSmallestPixelSize);
    // The label at its own size; else the box's room, at the largest size at which
    // the form fits there.
    l.lines = fitted(l.text, l.font, areaOf(own));
    if (l.lines.isEmpty()) {
        l.drawn = box;
        for (int size = ownSize; size >= floor && l.lines.isEmpty(); --size) {
            l.font.setPixelSize(size);
            l.lines = fitted(l.text, l.font, areaOf(box));
        }
    }
    if (l.lines.isEmpty()) {
        // Not even the smallest size holds it: as many lines as fit, each cut
        // where it is too wide, the last cut where more of the form follows.
        const QSizeF area = areaOf(box);
        const QFontMetricsF m(l.font);
        l.lines = wrapFormula(l.text, l.font, area.width(), Breaks::Anywhere, Runs::Broken);
        l.elided = true;
        const qsizetype most = std::max<qsizetype>(
            1, 1 + qsizetype(std::floor((area.height() - m.height()) / m.lineSpacing())));
        const bool more = l.lines.size() > most;
        if (more)
            l.lines = l.lines.mid(0, most);
        for (qsizetype i = 0; i < l.lines.size(); ++i)
            l.lines[i] = elide(l.lines[i], m, area.width(), more && i == l.lines.size() - 1);
    }
    layout_ = l;
    laidOut_ = true;
    return layout_;
}

void FormulaText::takeDrawnPlace() {
    const QRect drawn = layout().drawn;
    if (geometry() == drawn)
        return;
    // A label placed with setGeometry alone keeps that place as its own.
    if (!place_.isValid())
        place_ = geometry();
    setGeometry(drawn);
}

bool FormulaText::eventFilter(QObject* watched, QEvent* e) {
    // A new text asks the parent to lay out (when it is shown); so does a resize.
    if (watched == parentWidget() &&
        (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Resize))
        takeDrawnPlace();
    return QLabel::eventFilter(watched, e);
}

void FormulaText::showEvent(QShowEvent* e) {
    // The text may have changed while the box was hidden.
    takeDrawnPlace();
    QLabel::showEvent(e);
}

QStringList FormulaText::lines() const {
    return layout().lines;
}

QFont FormulaText::fittedFont() const {
    return layout().font;
}

bool FormulaText::elided() const {
    return layout().elided;
}

bool FormulaText::event(QEvent* e) {
    if (e->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    if (e->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::ContentsRectChange)
        takeDrawnPlace();
    if (e->type() == QEvent::ToolTip) {
        const Layout& l = layout();
        if (l.elided || pixelSizeOf(l.font) < pixelSizeOf(font())) {
            QToolTip::showText(
                static_cast<QHelpEvent*>(e)->globalPos(),
                kit::hoverText(parts(text()).join(QLatin1Char('\n')), false, toolTip()), this);
            return true;
        }
    }
    return QLabel::event(e);
}

void FormulaText::paintEvent(QPaintEvent*) {
    const Layout& l = layout();
    QPainter p(this);
    p.setFont(l.font);
    p.setPen(palette().color(QPalette::WindowText));
    p.setClipRect(contentsRect());
    // The drawn place, where the label stands (it moves there outside painting).
    const QRectF room(l.drawn.translated(-pos()).marginsRemoved(contentsMargins()));
    const QFontMetricsF m(l.font);
    const qreal height = heightOf(m, l.lines.size());
    const Qt::Alignment a = alignment();
    qreal top = room.top() + (room.height() - height) / 2;
    if (a & Qt::AlignTop)
        top = room.top();
    else if (a & Qt::AlignBottom)
        top = room.bottom() + 1 - height;
    for (qsizetype i = 0; i < l.lines.size(); ++i) {
        const qreal width = m.horizontalAdvance(l.lines[i]);
        qreal x = room.left() + (room.width() - width) / 2;
        if (a & Qt::AlignLeft)
            x = room.left();
        else if (a & Qt::AlignRight)
            x = room.left() + room.width() - width;
        // On whole pixels, as crisp as the label's own drawing.
        p.drawText(
            QPointF(std::round(x), std::round(top + m.ascent() + qreal(i) * m.lineSpacing())),
            l.lines[i]);
    }
}

}  // namespace sets
