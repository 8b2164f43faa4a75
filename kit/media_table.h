#pragma once
// The picture name table's format, apart from the resources it is read from, so
// its parsing is tested on its own.

#include <QList>
#include <QString>
#include <QStringList>

namespace kit::media {

struct TableEntry {
    QString name;  // as written
    QString file;  // relative to resources/, e.g. "pictures/formulas/kdistance.svg"
    int line = 0;
};

// Lines "name<blanks>file"; blank lines and lines starting with '#' are skipped.
// Lines without a file, and later duplicates of a name (compared without case), are
// left out and described in `problems`.
QList<TableEntry> parsePictureTable(const QString& text, QStringList* problems = nullptr);

}  // namespace kit::media
