/*
 * Splits space-separated Latin-1 names in order, keeping duplicates and dropping empty pieces.
 */
#include "sets/fieldlists.h"

namespace sets {

QStringList nameList(const char* names) {
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace sets
