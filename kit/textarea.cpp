/*
 * Fills a text area, first scanning the new text for a long unbroken run to choose the wrap mode.
 */
#include "kit/textarea.h"

#include <QTextEdit>

namespace kit {

bool hasLongRun(QStringView text, int longest) {
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        // With `longest` 3, "abcd" returns true at its d; "abc def" does not, the blank resetting
        // the count.
        if (run > longest)
            return true;
    }
    return false;
}

void setAreaText(QTextEdit* area, const QString& text) {
    area->clear();
    area->setWordWrapMode(hasLongRun(text) ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
    area->setPlainText(text);
}

}  // namespace kit
