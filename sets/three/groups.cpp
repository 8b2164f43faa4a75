#include "sets/three/groups.h"

#include <QPoint>

#include "kit/forms.h"
#include "kit/window.h"

namespace sets::three {

void putPlainFirst(QWidget* window, const char* field, double v, const kit::RoundingMasks& masks) {
    const QString name = QString::fromLatin1(field);
    kit::setText(window, name, kit::str(v));
    kit::writeRounded(window, name, v, masks);
}

void putMasked(QWidget* window, const char* field, double v, const kit::RoundingMasks& masks) {
    kit::writeRounded(window, QString::fromLatin1(field), v, masks);
}

void showPortraitOnPress(QWidget* window, const QString& label) {
    kit::onMouseDown(window, label, [](QPoint) {
        if (kit::Window* portrait = kit::window(QStringLiteral("morvanewindow")))
            portrait->setVisible(true);
        return false;
    });
}

}  // namespace sets::three
