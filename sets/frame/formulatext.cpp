#include "sets/frame/formulatext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace sets {

QStringList FormulaText::lines() const {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text().split(breaks);
}

QFont FormulaText::fittedFont() const {
    QFont f = font();
    const int width = contentsRect().width();
    const QStringList all = lines();
    int size = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    for (; size > kSmallestPixelSize; --size) {
        f.setPixelSize(size);
        const QFontMetrics m(f);
        bool fits = true;
        for (const QString& line : all)
            if (m.horizontalAdvance(line) > width) {
                fits = false;
                break;
            }
        if (fits)
            return f;
    }
    f.setPixelSize(kSmallestPixelSize);
    return f;
}

void FormulaText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(fittedFont());
    p.setPen(palette().color(QPalette::WindowText));
    p.setClipRect(contentsRect());
    p.drawText(contentsRect(), int(alignment()) | Qt::TextDontClip,
               lines().join(QLatin1Char('\n')));
}

}  // namespace sets
