#include "kit/media.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QUrl>
#include <QtGlobal>
#include <QtMath>

#include "kit/media_table.h"
#include "kit/module.h"

namespace kit::media {

QList<TableEntry> parsePictureTable(const QString& text, QStringList* problems) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<TableEntry> entries;
    QSet<QString> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype gap = line.indexOf(blanks);
        if (gap < 0) {
            if (problems)
                problems->append(QStringLiteral("line %1: no file for %2").arg(i + 1).arg(line));
            continue;
        }
        TableEntry e{line.left(gap), line.mid(gap).trimmed(), i + 1};
        const QString key = e.name.toLower();
        if (seen.contains(key)) {
            if (problems)
                problems->append(QStringLiteral("line %1: %2 listed twice").arg(i + 1).arg(e.name));
            continue;
        }
        seen.insert(key);
        entries.append(e);
    }
    return entries;
}

}  // namespace kit::media

namespace kit {
namespace {

const QString kTable = QStringLiteral(":/pictures.txt");
const QString kPictures = QStringLiteral(":/pictures");
const QString kSounds = QStringLiteral(":/sounds");

// Lower-cased name -> resource path, for the names of one folder with the given
// extensions (earlier extensions win when a name has several).
QHash<QString, QString> scanFolder(const QString& folder, const QStringList& extensions) {
    QHash<QString, QString> found;
    // Each area keeps its pictures in its own folder; names are unique across them.
    QFileInfoList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << it.fileInfo();
    }
    std::sort(files.begin(), files.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.filePath() < b.filePath(); });
    for (const QString& ext : extensions) {
        for (const QFileInfo& f : files) {
            if (f.suffix().compare(ext, Qt::CaseInsensitive) != 0)
                continue;
            const QString key = f.completeBaseName().toLower();
            if (!found.contains(key))
                found.insert(key, f.filePath());
        }
    }
    return found;
}

struct Pictures {
    bool indexed = false;
    QHash<QString, QString> aliases;  // lower-cased name -> resource path
    QHash<QString, QString> byFile;   // lower-cased file name without extension -> path
    QHash<QString, QPixmap> loaded;   // resource path -> picture
    QSet<QString> warned;             // lower-cased names already reported

    void index() {
        if (indexed)
            return;
        indexed = true;
        QFile table(kTable);
        if (table.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QStringList problems;
            const auto entries =
                media::parsePictureTable(QString::fromUtf8(table.readAll()), &problems);
            for (const auto& e : entries) {
                const QString path = QStringLiteral(":/") + QDir::cleanPath(e.file);
                // A listed file that is missing is a mistake in the table: say so and
                // let the name fall through to the folder look-up.
                if (!QFileInfo(path).isFile()) {
                    problems.append(QStringLiteral("line %1: no file %2 for %3")
                                        .arg(e.line)
                                        .arg(e.file, e.name));
                    continue;
                }
                aliases.insert(e.name.toLower(), path);
            }
            for (const QString& p : problems)
                qWarning("kit: pictures.txt %s", qPrintable(p));
        }
        byFile = scanFolder(kPictures,
                            {QStringLiteral("svg"), QStringLiteral("png"), QStringLiteral("jpg")});
    }

    QString path(const QString& name) {
        index();
        const QString key = name.toLower();
        if (const auto it = aliases.constFind(key); it != aliases.constEnd())
            return *it;
        return byFile.value(key);
    }

    void warnOnce(const QString& name, const char* what) {
        if (warned.contains(name.toLower()))
            return;
        warned.insert(name.toLower());
        qWarning("kit: %s %s", what, qPrintable(name));
    }
};

Pictures& pictures() {
    static Pictures p;
    return p;
}

// SVGs are drawn at their natural size in logical pixels, rendered for the sharpest
// screen so they stay crisp at any scale factor.
QPixmap renderSvg(const QString& path) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return {};
    const qreal dpr = qMax<qreal>(1.0, qGuiApp->devicePixelRatio());
    const QSize logical = renderer.defaultSize();
    const QSize device(qCeil(logical.width() * dpr), qCeil(logical.height() * dpr));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

struct Sounds {
    QHash<QString, int> requests;  // lower-cased name -> count
    bool indexed = false;
    QHash<QString, QString> files;  // lower-cased name -> resource path
    QSet<QString> warned;

    QString path(const QString& key) {
        if (!indexed) {
            indexed = true;
            files = scanFolder(kSounds, {QStringLiteral("wav")});
        }
        return files.value(key);
    }
};

Sounds& sounds() {
    static Sounds s;
    return s;
}

// Test and headless runs: no sound, and no audio back end loaded.
bool headless() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
           qgetenv("QT_QPA_PLATFORM") == "offscreen";
}

}  // namespace

QString picturePath(const QString& name) {
    if (name.isEmpty())
        return {};
    return pictures().path(name);
}

bool hasPicture(const QString& name) {
    return !picturePath(name).isEmpty();
}

QPixmap picture(const QString& name) {
    Pictures& p = pictures();
    if (!qGuiApp) {
        p.warnOnce(name, "no application for picture");
        return {};
    }
    const QString path = picturePath(name);
    if (path.isEmpty()) {
        p.warnOnce(name, "no picture");
        return {};
    }
    if (const auto it = p.loaded.constFind(path); it != p.loaded.constEnd())
        return *it;
    QPixmap pixmap;
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        pixmap = renderSvg(path);
    else
        pixmap = QPixmap(path);
    if (pixmap.isNull())
        p.warnOnce(name, "cannot read picture");
    // Kept even when null, so a broken file is read (and reported) only once.
    p.loaded.insert(path, pixmap);
    return pixmap;
}

void playSound(const QString& name) {
    Sounds& s = sounds();
    const QString key = name.toLower();
    ++s.requests[key];
    if (!qGuiApp || headless())
        return;
    const QString path = s.path(key);
    if (path.isEmpty()) {
        if (!s.warned.contains(key)) {
            s.warned.insert(key);
            qWarning("kit: no sound %s", qPrintable(name));
        }
        return;
    }
    // The audio libraries load with the sound module, on the first sound played.
    using Play = void (*)(const QString&);
    static const auto play = reinterpret_cast<Play>(
        moduleFunction(QStringLiteral("kelvara_sound"), "kelvara_play_sound"));
    if (play)
        play(path);
}

int soundRequests(const QString& name) {
    return sounds().requests.value(name.toLower());
}

void resetSoundRequests() {
    sounds().requests.clear();
}

}  // namespace kit
