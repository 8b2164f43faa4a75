#include "kit/filekind.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kit {

QString whyNotARegularFile(const QString& path) {
    QFileInfo at(path);
    if (!at.isSymLink() && !at.exists())
        return {};
    QSet<QString> seen;
    // A chain longer than the system follows counts as a loop, as the system says.
    for (int hop = 0; hop < 40 && at.isSymLink(); ++hop) {
        if (seen.contains(at.absoluteFilePath()))
            break;
        seen.insert(at.absoluteFilePath());
        at = QFileInfo(at.symLinkTarget());
    }
    if (at.isSymLink())
        return QStringLiteral("it is a link that leads round in a loop");
    if (!at.exists())
        return QStringLiteral("it is a link to \"%1\", which does not exist")
            .arg(QDir::toNativeSeparators(at.absoluteFilePath()));
    if (at.isDir())
        return QStringLiteral("it is a folder");
    if (!at.isFile())
        return QStringLiteral("it is not a regular file");
    return {};
}

}  // namespace kit
