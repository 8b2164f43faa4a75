#include "sets/frame/formulatext.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>

#include "kit/longtext.h"

namespace sets {

FormulaText::FormulaText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Too wide a form shrinks here; the labels' eliding rule leaves it alone.
    setProperty(kit::kFitsItsOwnText, true);
}

QStringList FormulaText::lines() const {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text().split(breaks);
}

// The widest line's width and the height of all lines, as drawText lays them out.
QSizeF FormulaText::extent(const QFont& f) const {
    const QFontMetricsF m(f);
    const QStringList all = lines();
    qreal width = 0;
    for (const QString& line : all)
        width = std::max(width, m.horizontalAdvance(line));
    return {width, m.height() + (all.size() - 1) * m.lineSpacing()};
}

QFont FormulaText::fittedFont() const {
    QFont f = font();
    const QSizeF room = contentsRect().size();
    int size = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    for (; size > 1; --size) {
        f.setPixelSize(size);
        const QSizeF e = extent(f);
        if (e.width() <= room.width() && e.height() <= room.height())
            return f;
    }
    f.setPixelSize(1);
    return f;
}

QRectF FormulaText::drawnRect() const {
    const QSizeF room = contentsRect().size();
    QSizeF e = extent(fittedFont());
    if (e.width() > room.width() || e.height() > room.height())
        e.scale(room, Qt::KeepAspectRatio);
    QRectF r(QPointF(0, 0), e);
    r.moveCenter(QRectF(contentsRect()).center());
    return r;
}

bool FormulaText::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && fittedFont().pixelSize() < font().pixelSize()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(),
                           kit::hoverText(lines().join(QLatin1Char('\n')), false, toolTip()), this);
        return true;
    }
    return QLabel::event(e);
}

void FormulaText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFont f = fittedFont();
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    p.setClipRect(contentsRect());
    const QRectF room(contentsRect());
    const QSizeF e = extent(f);
    QRectF area = room;
    if (e.width() > room.width() || e.height() > room.height()) {
        // Not even the smallest size fits: draw it smaller still, whole.
        const qreal scale = std::min(room.width() / e.width(), room.height() / e.height());
        p.translate(room.center());
        p.scale(scale, scale);
        area = QRectF(-room.width() / 2 / scale, -room.height() / 2 / scale, room.width() / scale,
                      room.height() / scale);
    }
    p.drawText(area, int(alignment()) | Qt::TextDontClip, lines().join(QLatin1Char('\n')));
}

}  // namespace sets
