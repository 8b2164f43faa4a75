#include "kit/options.h"

#include <QAbstractButton>

#include "kit/window.h"

namespace kit {

bool option(const QString& control) {
    const QObject* prefs = window(QStringLiteral("preferences"));
    if (!prefs)
        return false;
    const auto* button = prefs->findChild<QAbstractButton*>(control);
    return button && button->isChecked();
}

}  // namespace kit
