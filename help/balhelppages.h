#pragma once
// The pages of the projectile simulator's help, as data: each page's heading, its
// body text (lines joined by carriage returns), the controls laid over it and the
// formula decorations (root bars, fraction bars and their numerators and
// denominators), which the window places from the body's own line metrics.

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

#include "kit/forms.h"

namespace help::balhelp {

inline constexpr int kPages = 23;

// A decoration tied to line `line` (0-based, logical) of the page's body.
struct Decoration {
    enum class Kind {
        RootBar,        // along the top of the line, from just right of "√" to its end
        FractionUnder,  // bar under the line after `prefix`, denominator centred below
        FractionAfter,  // numerator over bar over denominator, right of the line's text
        Above,          // a control kept `offset` pixels above the line's top
        Below,          // a control kept at least 2 pixels below the page's last bar
    };
    Kind kind = Kind::RootBar;
    int line = 0;
    QString bar;  // the separator's name
    QString prefix;
    QString numerator, numeratorText;
    QString denominator, denominatorText;
    int width = 0;  // bar width for FractionAfter (at least the texts' widths)
    bool numeratorLeft = false;
    int offset = 0;   // Above: pixels between the control's top and the line's top
    QString control;  // Above/Below: the control moved
};

struct Page {
    QString title;    // the topic list's row
    QString heading;  // the page's first line
    QString headingName;
    QString bodyName;
    QRect body;
    QStringList lines;
    std::vector<kit::Ctl> extras;  // built after the body, before the decorations
    std::vector<Decoration> decorations;
};

const std::vector<Page>& pages();

// One display line of a body text as a label draws it.
struct DisplayLine {
    int start = 0;  // offset of its first character in the shown text
    int length = 0;
    QRectF rect;  // in the label's coordinates
};
// Lays the text out as a word-wrapping, top-aligned label of that font and width
// draws it (carriage returns and line feeds break lines).
class BodyLayout {
  public:
    BodyLayout(const QString& text, const QFont& font, int width);
    // The display line holding the start of logical line `line`.
    DisplayLine lineOf(int line) const;
    // x of the position `offset` characters into logical line `line`.
    qreal xAt(int line, int offset) const;
    // x of the end of the display line that holds that position (the line's end
    // unless it wraps there).
    qreal displayEndX(int line, int offset) const;
    // The text of logical line `line`.
    QString logicalLine(int line) const { return lines_.value(line); }

  private:
    int startOf(int line) const;
    QString shown_;
    QStringList lines_;
    QFont font_;
    int width_;
};

}  // namespace help::balhelp
