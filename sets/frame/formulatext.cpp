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

QStringList wrapFormula(const QString& text, const QFont& font, qreal width, Breaks breaks) {
    const QFontMetricsF m(font);
    QStringList lines;
    for (const QString& part : parts(text)) {
        const QList<Piece> all = pieces(part);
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

FormulaText::FormulaText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // The form fits itself to the label; the labels' eliding rule leaves it alone.
    setProperty(kit::kFitsItsOwnText, true);
}

const FormulaText::Layout& FormulaText::layout() const {
    const QSize room = contentsRect().size();
    if (laidOut_ && layout_.text == text() && layout_.room == room && layout_.own == font())
        return layout_;
    Layout l{text(), font(), room, font(), {}, false};
    const QSizeF area(room);
    const int own = pixelSizeOf(l.own);
    const int floor = std::min(own, kSmallestPixelSize);
    // The largest size at which the form fits, broken where the fewest brackets
    // are open if that fits too, else wherever it may break.
    for (int size = own; size >= floor; --size) {
        l.font.setPixelSize(size);
        const QFontMetricsF m(l.font);
        l.lines = wrapFormula(l.text, l.font, area.width(), Breaks::Outermost);
        if (fits(l.lines, m, area))
            break;
        l.lines = wrapFormula(l.text, l.font, area.width(), Breaks::Anywhere);
        if (fits(l.lines, m, area))
            break;
    }
    const QFontMetricsF m(l.font);
    if (!fits(l.lines, m, area)) {
        // Not even the smallest size holds it: as many lines as fit, each cut
        // where it is too wide, the last cut where more of the form follows.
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
    const QRectF room(contentsRect());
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
