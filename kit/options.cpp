/*
 * Looks the control up afresh on each call and caches nothing.
 */
#include "kit/options.h"

#include <QAbstractButton>

#include "kit/forms.h"
#include "kit/window.h"

namespace kit {

bool option(const QString& control) {
    const QObject* prefs = window(QStringLiteral("preferences"));
    if (!prefs)
        return false;
    const auto* button = qobject_cast<const QAbstractButton*>(findObject(prefs, control));
    // Null when the object found is no button; reads as false.
    return button && button->isChecked();
}

}  // namespace kit
