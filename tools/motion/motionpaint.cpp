/*
 * Draws one graph in layers from back to front: white ground, grid, frame and axes, labels, curve
 * with its dots, and the tracer on top. The geometry arrives ready in pixels, and look() supplies
 * what differs between the quantities.
 */
#include "tools/motion/motionpaint.h"

#include <QFont>
#include <QPainter>

namespace motion {

namespace {

const QColor kGrid(194, 223, 255);
const QColor kFrame(76, 76, 76);
const QColor kTracer(125, 125, 125);
const QColor kRising(16, 120, 0);
const QColor kFalling(255, 0, 0);

struct Look {
    QColor curve;
    const char* title;
    QPoint titleCentre;
};

Look look(Quantity q) {
    switch (q) {
        case Quantity::Position:
            return {QColor(24, 178, 0), "Position (m) >", QPoint(15, 35)};
        case Quantity::Velocity:
            return {QColor(198, 36, 17), "Velocity (m/s) >", QPoint(15, 40)};
        case Quantity::Acceleration:
            // Leaves the switch for the return below it, so the function yields a value on every
            // path.
            break;
    }
    return {QColor(72, 94, 212), "Acceleration (m/s²) >", QPoint(15, 45)};
}

QPen pen(const QColor& c, int width) {
    // Square caps lengthen a stroke by half its width at both ends, so neighbouring curve segments
    // overlap.
    QPen p(c, width);
    p.setCapStyle(Qt::SquareCap);
    return p;
}

}  // namespace

void paintGraph(QPainter& p, Quantity q, const Graph& g, int width, int height) {
    const Look l = look(q);
    p.save();
    p.setClipRect(0, 0, width, height);
    p.fillRect(0, 0, width, height, Qt::white);

    p.setPen(pen(kGrid, 1));
    p.drawLines(g.grid);

    p.setPen(pen(kFrame, 1));
    // A rectangle's outline reaches one pixel beyond its size, hence the minus 1.
    p.drawRect(0, 0, width - 1, height - 1);
    p.setPen(pen(kFrame, 3));
    p.drawLine(0, height / 2, width, height / 2);
    p.drawLine(0, 0, 0, height);

    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    p.drawText(width - 48, height / 2 + 12, QStringLiteral("Time (s) >"));
    p.save();
    // After the quarter turn the title reads upwards, centred on this point.
    p.translate(l.titleCentre);
    p.rotate(-90);
    const QString title = QString::fromUtf8(l.title);
    const int tw = p.fontMetrics().horizontalAdvance(title);
    p.drawText(-tw / 2, p.fontMetrics().ascent() / 2, title);
    p.restore();

    p.setPen(pen(l.curve, 3));
    p.drawLines(g.curve);
    p.setPen(Qt::NoPen);
    for (const Dot& d : g.dots) {
        p.setBrush(d.rising ? kRising : kFalling);
        p.drawEllipse(QRectF(d.topLeft, QSizeF(6, 6)));
    }
    // Otherwise the tracer's circle would be filled in the last dot's colour.
    p.setBrush(Qt::NoBrush);

    p.setPen(pen(kTracer, 1));
    p.drawLines(g.tracerLines);
    if (g.hasCircle) {
        p.setPen(pen(kTracer, 3));
        p.drawEllipse(QRectF(g.circleTopLeft, QSizeF(12, 12)));
    }
    p.restore();
}

}  // namespace motion
