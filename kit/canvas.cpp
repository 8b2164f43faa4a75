/*
 * Gives windows a drawing surface with a backdrop and mouse handlers, and a widget that draws a
 * rectangle, oval or line. A named backdrop is only noted when set; the first paint or backdrop()
 * call loads it, and the paint handler then draws over it. Mouse events go straight to whichever
 * handlers are set. The Shape setters store a value and call update(), so drawing waits for
 * paintEvent.
 */
#include "kit/canvas.h"

#include <algorithm>

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "kit/media.h"

namespace kit {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt would send move events only while a button is held.
    setMouseTracking(true);
}

void Canvas::setBackdrop(const QPixmap& picture) {
    backdrop_ = picture;
    backdropName_.clear();
    // Drops any named picture still waiting, or the next paint would load it over this one.
    pending_ = false;
    update();
}

void Canvas::setBackdrop(const QString& pictureName) {
    backdrop_ = QPixmap();
    backdropName_ = pictureName;
    pending_ = !pictureName.isEmpty();
    update();
}

void Canvas::clearBackdrop() {
    backdrop_ = QPixmap();
    backdropName_.clear();
    pending_ = false;
    update();
}

const QPixmap& Canvas::backdrop() const {
    if (pending_) {
        // Cleared before loading, so a picture that comes back null is not asked for again at each
        // paint.
        pending_ = false;
        backdrop_ = picture(backdropName_);
    }
    return backdrop_;
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!backdrop().isNull())
        p.drawPixmap(0, 0, backdrop_);
    if (paint)
        paint(p);
}

void Canvas::mousePressEvent(QMouseEvent* e) {
    // With no press handler, or one that returns false, the release is not reported to mouseUp.
    tracking_ = mouseDown ? mouseDown(e->position().toPoint()) : false;
}

void Canvas::mouseReleaseEvent(QMouseEvent* e) {
    if (tracking_ && mouseUp)
        mouseUp(e->position().toPoint());
    tracking_ = false;
}

void Canvas::mouseMoveEvent(QMouseEvent* e) {
    if (mouseMove)
        mouseMove(e->position().toPoint());
}

void Canvas::enterEvent(QEnterEvent*) {
    if (mouseEnter)
        mouseEnter();
}

void Canvas::leaveEvent(QEvent*) {
    if (mouseExit)
        mouseExit();
}

Shape::Shape(Form form, QWidget* parent) : QWidget(parent), form_(form) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void Shape::setBorderColor(const QColor& c) {
    border_ = c;
    lower_ = QColor();
    update();
}
void Shape::setBorderColors(const QColor& topLeft, const QColor& bottomRight) {
    border_ = topLeft;
    lower_ = bottomRight;
    update();
}
void Shape::setFillColor(const QColor& c) {
    fill_ = c;
    update();
}
void Shape::setBorderWidth(int w) {
    borderWidth_ = w;
    update();
}
void Shape::setRising(bool rising) {
    rising_ = rising;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (form_ == Form::Rect && lower_.isValid()) {
        // Whole pixel strips: the top and left edges, then the bottom and right
        // ones, which take the corners they share.
        const QRect r = rect();
        const int b = std::max(0, borderWidth_);
        p.fillRect(r.adjusted(b, b, -b, -b), fill_);
        if (b == 0)
            return;
        p.fillRect(QRect(r.left(), r.top(), r.width(), b), border_);
        p.fillRect(QRect(r.left(), r.top(), b, r.height()), border_);
        // QRect::bottom() is the last row inside: with top 0, height 10 and b = 2 the strip starts
        // at 9 - 2 + 1 = 8 and covers rows 8 and 9.
        p.fillRect(QRect(r.left(), r.bottom() - b + 1, r.width(), b), lower_);
        p.fillRect(QRect(r.right() - b + 1, r.top(), b, r.height()), lower_);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, form_ != Form::Rect);
    QPen pen(border_, borderWidth_);
    // A pen of width 0 still draws a hairline in Qt, so a shape without a border needs NoPen.
    p.setPen(borderWidth_ > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(fill_);
    // A pen is centred on its path; insetting by half its width, 1.5 for a width of 3, keeps the
    // border inside the widget.
    const QRectF r = QRectF(rect()).adjusted(borderWidth_ / 2.0, borderWidth_ / 2.0,
                                             -borderWidth_ / 2.0, -borderWidth_ / 2.0);
    switch (form_) {
        case Form::Rect:
            p.drawRect(r);
            break;
        case Form::Oval:
            p.drawEllipse(r);
            break;
        case Form::Line:
            if (rising_)
                p.drawLine(r.bottomLeft(), r.topRight());
            else
                p.drawLine(r.topLeft(), r.bottomRight());
            break;
    }
}

}  // namespace kit
