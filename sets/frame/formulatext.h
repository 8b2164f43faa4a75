#pragma once
// The formula panel's numerical form: the formula written out with the entered
// numbers. Its lines break only where the text has a CR (or LF), never by word
// wrap; lines too wide or too many for the label are drawn in a smaller size of
// the same font, as large as lets every line fit the label both ways, rather than
// wrapped or cut.

#include <QLabel>
#include <QRectF>
#include <QStringList>

namespace sets {

class FormulaText : public QLabel {
    Q_OBJECT
  public:
    explicit FormulaText(const QString& text = {}, QWidget* parent = nullptr);

    // The text's lines, as drawn.
    QStringList lines() const;
    // The font the lines are drawn in: the label's, made smaller until all lines
    // fit its width and height (a whole pixel size, 1 at the least).
    QFont fittedFont() const;
    // Where the lines are drawn, in the label's coordinates: inside its contents
    // for any text (a text that fits at no whole pixel size is drawn scaled down).
    QRectF drawnRect() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    // A form drawn smaller than the label's own size shows whole on hover.
    bool event(QEvent* e) override;

  private:
    QSizeF extent(const QFont& f) const;
};

}  // namespace sets
