#pragma once
// Text written from code into a multi-line text area (QTextEdit).

#include <QString>
#include <QStringView>

class QTextEdit;

namespace kit {

// Whether the text holds a run of more than `longest` characters without a blank.
bool hasLongRun(QStringView text, int longest = 1000);

// Shows `text` in the area as plain text, never as markup, replacing what it held.
// A long run without a blank wraps anywhere: looking for a word boundary in it
// makes the layout take far longer. The old text goes first, so it is never laid
// out again under the new wrap mode.
void setAreaText(QTextEdit* area, const QString& text);

}  // namespace kit
