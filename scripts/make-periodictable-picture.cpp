// Draws the periodic table window's picture (resources/pictures/periodictable/
// periodictable.svg) from the element table itself, so every cell lies exactly under
// its element's hit area. Symbols, numbers and captions are written as paths, so the
// picture does not depend on the fonts installed where it is shown.
//
// Build and run from the repository root (needs Qt 6 and the DejaVu Sans font):
//   g++ -std=c++20 -fPIC -I. scripts/make-periodictable-picture.cpp \
//       tools/periodictable/elements.cpp -o /tmp/make-periodictable-picture \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make-periodictable-picture resources/pictures
// The picture is found by its file name; no alias entry is needed.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>

#include <cstdio>

#include "tools/periodictable/elements.h"

namespace {

using periodictable::Element;

QString num(double v) {
    return QString::number(v, 'f', 1).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

enum class Anchor { Left, Centre };

// Path data of a text whose box is centred vertically on cy, and on cx or starting at x.
QString textPath(const QString& text, double x, double cy, double px, bool bold = false,
                 Anchor anchor = Anchor::Centre) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(px));
    f.setBold(bold);
    QPainterPath p;
    p.addText(0, 0, f, text);
    const QRectF b = p.boundingRect();
    // Centre on the cap height, so "He" and "Hg" sit on one line.
    const double capTop = -px * 0.73;
    const double dx = anchor == Anchor::Centre ? x - b.center().x() : x - b.left();
    p.translate(dx, cy - capTop / 2.0);
    QString d;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        if (e.isMoveTo())
            d += QStringLiteral("M%1 %2").arg(num(e.x), num(e.y));
        else if (e.isLineTo())
            d += QStringLiteral("L%1 %2").arg(num(e.x), num(e.y));
        else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = p.elementAt(i + 1);
            const QPainterPath::Element end = p.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(num(e.x), num(e.y), num(c2.x), num(c2.y), num(end.x), num(end.y));
            i += 2;
        }
    }
    return d;
}

QString path(const QString& d, const char* fill) {
    return QStringLiteral("<path fill=\"%1\" d=\"%2\"/>\n").arg(QLatin1String(fill), d);
}

// The cell colour of an element's family, told by its series text.
const char* fill(const Element& e) {
    const QString s = e.recordText(3).toLower();
    if (s.contains(QLatin1String("alkali-earth")))
        return "#ffdead";
    if (s.contains(QLatin1String("alkali")))
        return "#ffb3a7";
    if (s.contains(QLatin1String("anthanides")))  // lanthanides too
        return "#ffd1ec";
    if (s.contains(QLatin1String("actinides")) && !s.contains(QLatin1String("trans")))
        return "#f3c6f7";
    if (s.contains(QLatin1String("trans")))
        return "#ffeeb0";
    if (s.contains(QLatin1String("metalloid")))
        return "#d4e8b0";
    if (s.contains(QLatin1String("non-metal")))
        return "#c8f0d0";
    if (s.contains(QLatin1String("halogen")))
        return "#fff7a8";
    if (s.contains(QLatin1String("noble")))
        return "#cfe6ff";
    return "#d9dde6";  // other metals
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-periodictable-picture <resources/pictures>\n");
        return 2;
    }
    const QSize size = periodictable::kCanvasSize;
    const QPoint shift = -periodictable::kCanvasOrigin;  // window to picture coordinates
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!-- Drawn by scripts/make-periodictable-picture.cpp from the element table. -->\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
        << "width=\"" << size.width() << "\" height=\"" << size.height() << "\" viewBox=\"0 0 "
        << size.width() << ' ' << size.height() << "\">\n";
    out << "<rect x=\"0\" y=\"0\" width=\"" << size.width() << "\" height=\"" << size.height()
        << "\" fill=\"#ffffff\"/>\n";

    out << path(textPath(QStringLiteral("Periodic Table of the Elements"), 316, 26, 17, true),
                "#333333");

    // Group numbers over the top cell of each column, period numbers left of the rows.
    for (const Element& e : periodictable::elements()) {
        if (e.period > 7)
            continue;
        const QRect c = periodictable::cell(e);
        const bool top = e.period == 1 || (e.period == 2 && e.group >= 13 && e.group <= 17) ||
                         (e.period == 4 && e.group >= 3 && e.group <= 12);
        if (top)
            out << path(textPath(QString::number(e.group), c.center().x() + 0.5, c.top() - 7, 8),
                        "#7a7a7a");
        if (e.group == 1)
            out << path(textPath(QString::number(e.period), c.left() - 9, c.center().y() + 0.5, 8),
                        "#7a7a7a");
    }

    // The cells: family colour, atomic number top left, symbol in the middle.
    for (const Element& e : periodictable::elements()) {
        const QRect c = periodictable::cell(e);
        out << "<rect x=\"" << c.x() + 0.5 << "\" y=\"" << c.y() + 0.5 << "\" width=\""
            << c.width() - 1 << "\" height=\"" << c.height() - 1 << "\" fill=\"" << fill(e)
            << "\" stroke=\"#8c8c8c\" stroke-width=\"1\"/>\n";
        out << path(
            textPath(QString::number(e.number), c.left() + 2, c.top() + 5, 6, false, Anchor::Left),
            "#555555");
        const QString symbol = QString::fromLatin1(e.symbol);
        out << path(
            textPath(symbol, c.center().x() + 0.5, c.top() + 15, symbol.size() > 2 ? 9 : 11, true),
            "#1a1a1a");
    }

    // The two rows below the table, named at their left.
    const QRect la = periodictable::cell(*periodictable::element(57));
    const QRect ac = periodictable::cell(*periodictable::element(89));
    out << path(textPath(QStringLiteral("Lanthanides"), la.left() - 6 - 48, la.center().y() + 0.5,
                         8, false, Anchor::Left),
                "#7a7a7a");
    out << path(textPath(QStringLiteral("Actinides"), ac.left() - 6 - 48, ac.center().y() + 0.5, 8,
                         false, Anchor::Left),
                "#7a7a7a");

    // The hover strip's band and the captions under its four read-outs.
    const QRect band = QRect(QPoint(60, 338), QPoint(572, 404)).translated(shift);
    out << "<rect x=\"" << band.x() + 0.5 << "\" y=\"" << band.y() + 0.5 << "\" width=\""
        << band.width() - 1 << "\" height=\"" << band.height() - 1
        << "\" rx=\"6\" ry=\"6\" fill=\"#f2f4f8\" stroke=\"#c9ced8\" stroke-width=\"1\"/>\n";
    struct Caption {
        const char* text;
        int centreX;  // window coordinates of the read-out's centre
    };
    for (const Caption& cap :
         {Caption{"Atomic Number", 67 + 45}, Caption{"Element", 169 + 75},
          Caption{"Atomic Mass (g/mol)", 337 + 62}, Caption{"Ionic Charge", 475 + 44}})
        out << path(textPath(QLatin1String(cap.text), cap.centreX + shift.x(), 395 + shift.y(), 9),
                    "#6a6a6a");
    out << "</svg>\n";

    const QString dir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/periodictable");
    QDir().mkpath(dir);
    QFile file(dir + QStringLiteral("/periodictable.svg"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    file.write(svg.toUtf8());
    return 0;
}
