#pragma once
// The formula panel's numerical form: the formula written out with the entered
// numbers. The label keeps its text as written, CRs included. It draws each
// CR-separated part on lines of its own, wrapped to the label's width at blanks and
// between ")(" (never at a blank just inside brackets, and outside brackets where
// that fits), in the label's own size; only where the wrapped form still does not
// fit the label both ways is it drawn smaller, down to kSmallestPixelSize. What does not fit even
// then is cut with "…", and hovering shows the whole form.

#include <QLabel>
#include <QStringList>

namespace sets {

class FormulaText : public QLabel {
    Q_OBJECT
  public:
    // The smallest pixel size a form is drawn in (or the label's own, if smaller).
    static constexpr int kSmallestPixelSize = 9;

    explicit FormulaText(const QString& text = {}, QWidget* parent = nullptr);

    // The lines as drawn, with "…" where a line or the rest of the form is cut.
    QStringList lines() const;
    // The font the lines are drawn in: the label's, made smaller until the wrapped
    // form fits the label's contents both ways, but no smaller than the floor.
    QFont fittedFont() const;
    // Whether part of the form is left out (cut with "…").
    bool elided() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    // A form drawn smaller than the label's own size, or cut, shows whole on hover.
    bool event(QEvent* e) override;

  private:
    struct Layout {
        QString text;
        QFont own;
        QSize room;
        QFont font;
        QStringList lines;
        bool elided = false;
    };
    const Layout& layout() const;
    mutable Layout layout_;
    mutable bool laidOut_ = false;
};

// Where a wrapped line breaks: as late as it may (the fewest lines), or at the
// last break among those with the fewest brackets open, so that a bracketed
// quantity such as "(2.0 m/s)" stays on one line where it can.
enum class Breaks { Anywhere, Outermost };

// The text's parts between its CRs (CR LF, CR or LF), each broken into lines no
// wider than `width` at blanks and between ")(", without blanks at their ends. A
// part that has no break where it would need one keeps a line wider than `width`.
QStringList wrapFormula(const QString& text, const QFont& font, qreal width, Breaks breaks);

}  // namespace sets
