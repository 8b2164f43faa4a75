#pragma once
// Captions that read whole. The forms' boxes were drawn for a narrower font than
// the platform's, so a caption, button, check box, radio button, group title or
// pop-up can be wider than its box. When a form is built, each such control is
// mended by one rule, in this order:
//   1. its box takes free space beside it (within its container, where no other
//      control stands and no frame it sits in or beside is crossed);
//   2. else its font shrinks by one, then two pixels (with as much free space as it
//      needs beside it);
//   3. else its text is elided and the whole text becomes its tool tip.
// The texts themselves never change: kit::text() reads an elided control's whole
// text.

#include <QString>

class QAbstractItemView;
class QHeaderView;
class QObject;
class QWidget;

namespace kit {

enum class Fit {
    Fits,     // the text fitted as built
    Widened,  // the box took free space
    Shrunk,   // the font shrank (the box may also have taken some free space)
    Elided,   // the text is elided; its tool tip holds the whole text
};

// Fits the text of a control built from a form, as above, and returns what it did.
// Labels with a picture, empty texts and other kinds of control are left alone.
Fit fitText(QWidget* control);

// Fits the control now, or, while a FormSession is open, when the outermost one
// ends. The forms' builder calls it for every control it builds.
void fitWhenBuilt(QWidget* control);

// A window being made and opened, or a page being built: controls built meanwhile
// are fitted when it ends, after the code that places some of them itself has run.
class FormSession {
  public:
    FormSession();
    ~FormSession();
    FormSession(const FormSession&) = delete;
    FormSession& operator=(const FormSession&) = delete;
};

// A text written from code replaces an elided one: the control's tool tip goes back
// to its help tag.
void forgetElision(QObject* control);

// How a control was fitted when its form was built (Fits for any other control).
Fit fitOf(const QObject* control);

// The text a control shows, or its whole text when it shows that text elided.
QString wholeText(const QObject* control, const QString& shown);

// Table and list cells are not fitted one by one: a view sizes its columns. The
// width a column of the view needs to show the text whole in its cells, on one
// line in the view's font, with the margins the style keeps around a cell's text.
int cellWidth(const QAbstractItemView* view, const QString& text);

// The width a section of the header needs to show a heading whole, each of its
// lines on its own, with the style's margins, in every font the header draws it in:
// a header that highlights sections draws the headings of a chosen row's columns
// bold.
int headingWidth(const QHeaderView* header, const QString& text);

}  // namespace kit
