#pragma once
// The formula panel's numerical form: the formula written out with the entered
// numbers. The label keeps its text as written, CRs included. It draws each
// CR-separated part on lines of its own, wrapped to the label's width at blanks and
// between ")(" (never at a blank just inside brackets, and outside brackets where
// that fits), in the label's own size. A run too long for a line (a long number)
// breaks inside it. A form that still needs more than the label spreads over the
// box the label stands in (its parent, a few pixels in from its edges); only where
// it does not fit there either is it drawn smaller, down to kSmallestPixelSize. What
// does not fit even then is cut with "…", and hovering shows the whole form.

#include <QLabel>
#include <QRect>
#include <QStringList>

namespace sets {

class FormulaText : public QLabel {
    Q_OBJECT
  public:
    // The smallest pixel size a form is drawn in (or the label's own, if smaller).
    static constexpr int kSmallestPixelSize = 9;
    // How far the box's room keeps from the box's edges.
    static constexpr int kRoomMargin = 3;

    explicit FormulaText(const QString& text = {}, QWidget* parent = nullptr);

    // The label's own place in its parent (its geometry whenever the form fits it).
    void setPlace(const QRect& place);
    QRect place() const;
    // Where the form is drawn, in the parent's coordinates: the label's place, or
    // the box's room when the form needs more than the label holds.
    QRect drawnPlace() const;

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
    // Takes the place the form needs when the text changes (the parent is asked to
    // lay out) or the box is resized.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    struct Layout {
        QString text;
        QFont own;
        QRect place;
        QRect box;
        QFont font;
        QRect drawn;
        QStringList lines;
        bool elided = false;
    };
    const Layout& layout() const;
    // The box's room in the parent's coordinates (the place when it has no parent).
    QRect room() const;
    // Moves the label to where the form is drawn; never while painting.
    void takeDrawnPlace();
    QRect place_;
    mutable Layout layout_;
    mutable bool laidOut_ = false;
};

// Where a wrapped line breaks: as late as it may (the fewest lines), or at the
// last break among those with the fewest brackets open, so that a bracketed
// quantity such as "(2.0 m/s)" stays on one line where it can.
enum class Breaks { Anywhere, Outermost };

// Whether a run too long for a line (a stretch with no blank or ")(" to break at) is
// kept whole, wider than the line, or broken inside: where it costs no line, before
// an opening bracket or after a sign, else after an opening bracket or where a number
// meets what is not part of it, else before a number's point or exponent, else
// between two characters of a number; else as late as the line allows.
enum class Runs { Whole, Broken };

// The text's parts between its CRs (CR LF, CR or LF), each broken into lines no
// wider than `width` at blanks and between ")(", without blanks at their ends. A
// part that has no break where it would need one keeps a line wider than `width`,
// unless its runs are broken.
QStringList wrapFormula(const QString& text, const QFont& font, qreal width, Breaks breaks,
                        Runs runs = Runs::Whole);

}  // namespace sets
