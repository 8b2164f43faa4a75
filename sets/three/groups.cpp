/*
 * Converts the pages' plain C-string field names from Latin-1 to QString and passes value and
 * masks on to the kit's writers.
 */
#include "sets/three/groups.h"

#include "kit/forms.h"
#include "kit/window.h"

namespace sets::three {

void putPlainFirst(QWidget* window, const char* field, double v, const kit::RoundingMasks& masks) {
    kit::writePlainThenRounded(window, QString::fromLatin1(field), v, masks);
}

void putMasked(QWidget* window, const char* field, double v, const kit::RoundingMasks& masks) {
    kit::writeRounded(window, QString::fromLatin1(field), v, masks);
}

}  // namespace sets::three
