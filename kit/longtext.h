#pragma once
// Long texts written while the program runs (results, read-outs, converted values)
// are read from their start: a field written from code shows its first character,
// a one-line label too narrow for its text draws the start and ends it with "…",
// and hovering either shows the whole text.

#include <QLineEdit>
#include <QString>

#include <functional>
#include <memory>

class QLabel;

namespace kit {

// The text field every form builds. A write from code (setText, also of the text it
// already holds) leaves the cursor at 0, so the field scrolls to its start; what
// the user types, clicks or selects keeps the cursor where the user put it. When
// the text is wider than the field, its tool tip is the whole text, and while the
// field has no focus each side where the text is cut ends at a whole character
// with "…" over the field's background, so no part of a digit shows and no digit
// past the cut can be taken for the last one. So does a field with the focus while
// it shows a text written from code (the calculator's display keeps the focus),
// until the user edits (by key, menu, drop or input method), moves the cursor or
// selects there. An edit there (a key, an input method's text, a row of its context
// menu, a row of the menu bar's Edit menu) acts as in any text field, where a text
// the program sets has the cursor at its end: what is typed or pasted goes after
// the last character, and an act that changes nothing leaves the start in view.
// Its text stays whole.
class Field : public QLineEdit {
    Q_OBJECT
  public:
    explicit Field(const QString& text = {}, QWidget* parent = nullptr);
    ~Field() override;

    // Whether the whole text fits in the field's text area.
    bool textFits() const;
    // Scrolls to the start after a write from code, unless the user is acting on
    // the field, has edited it since, or a selection is made.
    void showStart();

    // An input method finds the cursor of a field showing a text written from code
    // where its input goes, at the end; its window stays by the cursor drawn.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

  protected:
    bool event(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    friend void writeField(QLineEdit* field, const QString& text);
    friend void editField(QLineEdit* field, const std::function<void()>& edit);
    // Runs `edit`, an edit the user chose outside the field (a row of the menu bar),
    // as the field's own keys run: from the end of a text written from code whose
    // start is shown. editField is the way in.
    void editFromOutside(const std::function<void()>& edit);
    struct Shape;
    Shape& shape();
    // Whether the user has edited the text since it was last written from code.
    bool editedByUser() const;
    // Whether the field shows a text written from code that the user has not acted on.
    bool showsWritten() const;
    // Whether the field shows such a text from its start (or will, once the row of its
    // context menu has run): an act of the user's there acts from the text's end.
    bool startShown() const;
    // Runs `act`, an act of the user's on a field showing the start of a text written
    // from code, from the text's end. `movesThere`: the act itself leaves the cursor
    // at the end, a move of the user's.
    void fromTheEnd(const std::function<void()>& act, bool movesThere);
    // Shows the start again after a row of the context menu, unless the row edited,
    // selected or moved.
    void afterMenuRow();
    // Moves the cursor for the field itself, which is no act of the user's.
    void placeCursor(int position);

    bool userActing_ = false;
    bool placing_ = false;
    // The context menu has hidden and the cursor is at the end for its chosen row,
    // which runs next.
    bool menuRow_ = false;
    // The text was written from code and the user has not edited it, moved the
    // cursor or selected in the field since.
    bool written_ = true;
    // The text laid out for the cue, kept while its text and font stay.
    std::unique_ptr<Shape> shape_;
};

// A write from code to a field. setText of the text a field already holds moves
// its cursor to the end without any signal (and, after typing, without moving it
// at all): kit's writers go through here, so such a write shows the start too.
void writeField(QLineEdit* field, const QString& text);

// An edit of the user's made from outside the field (Undo, Cut, Copy, Paste and Clear
// of the menu bar, acting on the focused field): a Field takes it as it takes its
// keys, any other field as it is.
void editField(QLineEdit* field, const std::function<void()>& edit);

// Makes a one-line label draw a text wider than itself from its start, elided
// at the end, with the whole text as its tool tip (its own tip otherwise). The
// label's text is not changed. Done once per label; kit::setText does it for
// every label it writes.
void showStart(QLabel* label);
// A label with this property set draws a text too wide for it in its own way (the
// numerical form shrinks it); showStart leaves it alone.
extern const char* const kFitsItsOwnText;
// Whether the label's text fits on its line(s) as it is drawn now.
bool textFits(const QLabel* label);

// The tool tip a hover shows: the whole text where it does not fit, followed by
// the control's own tip, if any.
QString hoverText(const QString& whole, bool fits, const QString& ownTip);

}  // namespace kit
