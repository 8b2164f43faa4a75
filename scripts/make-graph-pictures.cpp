// Draws the pictures of the oscillations and relativistic effects windows as small
// SVG files: the oscillations window's banner over its graph and the six caption
// bars of the relativity result blocks. Texts are written as paths, so the
// pictures do not depend on the fonts installed where they are shown.
//
// Build and run from the repository root (needs Qt 6 and the DejaVu Sans font):
//   g++ -std=c++20 -fPIC scripts/make-graph-pictures.cpp -o /tmp/make-graph-pictures \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make-graph-pictures resources/pictures
// The relativity bars are found by their file names; the banner is listed in
// pictures.txt (its picture name differs from its file name).

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

QString root;

QString num(double v) {
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Path data of a text, centred on (cx, cy).
QString textPath(const QString& text, double cx, double cy, double px, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(px));
    f.setBold(bold);
    QPainterPath p;
    p.addText(0, 0, f, text);
    const QRectF b = p.boundingRect();
    p.translate(cx - b.center().x(), cy - b.center().y());
    QString d;
    for (int i = 0; i < p.elementCount(); ++i) {
        const auto e = p.elementAt(i);
        if (e.isMoveTo())
            d += QStringLiteral("M%1 %2").arg(num(e.x), num(e.y));
        else if (e.isLineTo())
            d += QStringLiteral("L%1 %2").arg(num(e.x), num(e.y));
        else if (e.isCurveTo()) {
            const auto c2 = p.elementAt(i + 1);
            const auto to = p.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(num(e.x), num(e.y), num(c2.x), num(c2.y), num(to.x), num(to.y));
            i += 2;
        }
    }
    return d + QLatin1Char('Z');
}

QString text(const QString& t, double cx, double cy, double px, const QString& colour,
             bool bold = false) {
    return QStringLiteral("<path fill=\"%1\" fill-rule=\"evenodd\" d=\"%2\"/>\n")
        .arg(colour, textPath(t, cx, cy, px, bold));
}

void write(const QString& area, const QString& name, int w, int h, const QString& comment,
           const QString& body) {
    QDir().mkpath(root + QLatin1Char('/') + area);
    QFile f(root + QLatin1Char('/') + area + QLatin1Char('/') + name + QStringLiteral(".svg"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        return;
    }
    QTextStream out(&f);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!-- " << comment << " -->\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
        << "width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w << ' ' << h << "\">\n"
        << body << "</svg>\n";
}

// The banner over the oscillation graph: a title between two damped waves.
void banner() {
    const int w = 510, h = 25;
    auto wave = [](double x0, double x1, double mid, double amp, double decay) {
        QString d;
        for (double x = x0; x <= x1 + 0.01; x += 2) {
            const double t = (x - x0) / (x1 - x0);
            const double y = mid - amp * std::exp(-decay * t) * std::cos(t * 6 * M_PI);
            d += (d.isEmpty() ? QStringLiteral("M") : QStringLiteral("L")) +
                 QStringLiteral("%1 %2").arg(num(x), num(y));
        }
        return d;
    };
    QString body =
        QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"#3f6685\"/>\n")
            .arg(w)
            .arg(h);
    body +=
        QStringLiteral("<path fill=\"none\" stroke=\"#9fd3ad\" stroke-width=\"1.5\" d=\"%1\"/>\n")
            .arg(wave(8, 140, 12.5, 8, 2.2));
    body +=
        QStringLiteral("<path fill=\"none\" stroke=\"#ffd27a\" stroke-width=\"1.5\" d=\"%1\"/>\n")
            .arg(wave(370, 502, 12.5, 8, 2.2));
    body += text(QStringLiteral("Damped Harmonic Motion"), w / 2.0, h / 2.0, 14,
                 QStringLiteral("#ffffff"), true);
    write(QStringLiteral("oscillations"), QStringLiteral("banner2"), w, h,
          QStringLiteral("Banner over the oscillation graph."), body);
}

// A caption bar of a relativity result block: which frame measures which.
void relbar(int n, int measuring, int measured) {
    const int w = 193, h = 20;
    QString body = QStringLiteral(
                       "<rect x=\"0.5\" y=\"0.5\" width=\"%1\" height=\"%2\" fill=\"#5d7489\" "
                       "stroke=\"#b3b3b3\" stroke-width=\"1\"/>\n")
                       .arg(w - 1)
                       .arg(h - 1);
    body += text(QStringLiteral("Frame %1 measures frame %2").arg(measuring).arg(measured), w / 2.0,
                 h / 2.0, 11.5, QStringLiteral("#ffffff"), true);
    write(QStringLiteral("relativity"), QStringLiteral("relbar%1").arg(n), w, h,
          QStringLiteral("Caption of the block: frame %1 measures frame %2's object.")
              .arg(measuring)
              .arg(measured),
          body);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-graph-pictures <resources/pictures>\n");
        return 2;
    }
    root = QString::fromLocal8Bit(argv[1]);
    banner();
    // The blocks, left to right along the top row and then the bottom row.
    const int pairs[6][2] = {{1, 2}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 2}};
    for (int i = 0; i < 6; ++i)
        relbar(i + 1, pairs[i][0], pairs[i][1]);
    return 0;
}
