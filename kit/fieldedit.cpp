/*
 * Applies one edit to the first field in a name list that is itself disabled, using the system
 * clipboard and leaving the rest of the list alone.
 */
#include "kit/fieldedit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "kit/forms.h"

namespace kit {

QString editFirstDisabled(const QObject* window, const QStringList& names, FieldEdit op) {
    for (const QString& name : names) {
        // findObject may build a waiting page whose form holds the name; the cast also gives null
        // for a control of another type.
        auto* field = qobject_cast<QLineEdit*>(findObject(window, name));
        if (!field) {
            qWarning("kit: field edit: no text field %s/%s",
                     window ? qPrintable(window->objectName()) : "?", qPrintable(name));
            return {};
        }
        // The field's own flag: a field inside a disabled group or page still counts
        // as enabled.
        if (!field->testAttribute(Qt::WA_ForceDisabled))
            continue;
        QClipboard* clipboard = QGuiApplication::clipboard();
        switch (op) {
            case FieldEdit::Cut:
                // Taken before the field is emptied, or the clipboard would get the empty text.
                clipboard->setText(field->text());
                field->setText(QString());
                break;
            case FieldEdit::Copy:
                clipboard->setText(field->text());
                break;
            case FieldEdit::Paste:
                field->setText(clipboard->text());
                break;
            case FieldEdit::Clear:
                field->setText(QString());
                break;
        }
        return name;
    }
    return {};
}

}  // namespace kit
