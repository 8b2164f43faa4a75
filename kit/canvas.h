#pragma once
// A canvas shows its backdrop picture from its top-left corner, lets its window
// draw over it, and reports mouse events to handlers.

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>

class QPainter;

namespace kit {

class Canvas : public QWidget {
    Q_OBJECT
  public:
    explicit Canvas(QWidget* parent = nullptr);

    void setBackdrop(const QPixmap& picture);
    // Sets the named picture as backdrop (kit::picture). It is loaded when the
    // canvas is first drawn (or asked for it), so hidden windows load nothing.
    void setBackdrop(const QString& pictureName);
    void clearBackdrop();
    const QPixmap& backdrop() const;
    QString backdropName() const { return backdropName_; }

    // Handlers; MouseDown returns true when the press is tracked further.
    std::function<bool(QPoint)> mouseDown;
    std::function<void(QPoint)> mouseUp;
    std::function<void(QPoint)> mouseMove;  // also while a button is held
    std::function<void()> mouseEnter;
    std::function<void()> mouseExit;
    // Draws over the backdrop; never changes state.
    std::function<void(QPainter&)> paint;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

  private:
    mutable QPixmap backdrop_;
    QString backdropName_;
    mutable bool pending_ = false;  // a named backdrop not loaded yet
    bool tracking_ = false;
};

// Rectangle, oval and line controls: drawn with a border and fill colour.
class Shape : public QWidget {
    Q_OBJECT
  public:
    enum class Form { Rect, Oval, Line };
    explicit Shape(Form form, QWidget* parent = nullptr);
    Form form() const { return form_; }
    void setBorderColor(const QColor& c);
    void setFillColor(const QColor& c);
    void setBorderWidth(int w);
    // A rectangle's border in two colours: its top and left edges in one, its
    // bottom and right edges in the other (a raised or sunken look). Setting one
    // border colour again draws all four edges alike.
    void setBorderColors(const QColor& topLeft, const QColor& bottomRight);
    QColor fillColor() const { return fill_; }
    QColor borderColor() const { return border_; }
    // The colour of the bottom and right edges (the border colour unless two were set).
    QColor lowerBorderColor() const { return lower_.isValid() ? lower_ : border_; }
    // Lines run from the top-left to the bottom-right corner unless reversed.
    void setRising(bool rising);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Form form_;
    QColor border_{Qt::black};
    QColor lower_;  // invalid: one colour all round
    QColor fill_{Qt::transparent};
    int borderWidth_ = 1;
    bool rising_ = false;
};

}  // namespace kit
