#pragma once
// The formula panel's numerical form: the formula written out with the entered
// numbers. Its lines break only where the text has a CR (or LF), never by word
// wrap; a line wider than the label is drawn in a smaller size of the same font,
// down to 8 pixels, rather than wrapped or cut.

#include <QLabel>
#include <QStringList>

namespace sets {

class FormulaText : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    // The text's lines, as drawn.
    QStringList lines() const;
    // The font the lines are drawn in: the label's, made smaller until the widest
    // line fits its width (8 pixels at the least).
    QFont fittedFont() const;

    static constexpr int kSmallestPixelSize = 8;

  protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace sets
