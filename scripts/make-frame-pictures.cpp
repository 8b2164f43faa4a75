// Draws the set windows' frame pictures (page tabs, set switcher, sidebar buttons,
// bars, formula panel) as small SVG files. Labels are written as paths, so the
// pictures do not depend on the fonts installed where they are shown.
//
// Build and run from the repository root (needs Qt 6 and the DejaVu Sans font):
//   g++ -std=c++20 -fPIC scripts/make-frame-pictures.cpp -o /tmp/make-frame-pictures \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make-frame-pictures resources/pictures
// Each picture is found by its file name; no alias entry is needed.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Output folder, set by main from its first argument before anything is drawn; write() puts it in
// front of each area and file name.
QString root;

QString num(double v) {
    // The fixed two decimals guarantee a decimal point, so only zeros of the fraction can be cut:
    // 6.50 gives 6.5 and 23.00 gives 23, while 100.00 keeps its own zeros and gives 100. With a
    // format that drops the point, 100 would shrink to 1.
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Path data of a text, centred on (cx, cy).
QString textPath(const QString& text, double cx, double cy, double px, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // The cast cuts fractions off, so 11.5 is drawn at 11 pixels and 9.5 at 9. labelWidth must cut
    // in the same way.
    f.setPixelSize(int(px));
    f.setBold(bold);
    QPainterPath p;
    p.addText(0, 0, f, text);
    // addText places the baseline at the origin, so the outline's own box is measured and its
    // middle moved to (cx, cy). The centring follows the ink of the letters, not the baseline, so
    // letters that reach below the line shift a label up a little.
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
            // QPainterPath keeps a cubic curve as three elements in a row: the first control
            // point, the second control point and the end point. All three go into one C command,
            // and the index then skips the two that were read ahead.
            const auto c2 = p.elementAt(i + 1);
            const auto to = p.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                     .arg(num(e.x), num(e.y), num(c2.x), num(c2.y), num(to.x), num(to.y));
            i += 2;
        }
    }
    // One Z closes the last contour; filling closes the earlier ones by itself, and no stroke is
    // put on texts, so this is enough. A text without outlines would give a lone Z, which is no
    // usable path, so callers should pass visible text.
    return d + QLatin1Char('Z');
}

QString text(const QString& t, double cx, double cy, double px, const QString& colour,
             bool bold = false) {
    // The even-odd rule keeps the inner contours of letters such as "o" and "e" open as holes.
    // Both values are filled in by one arg call, so nothing inside them is taken for a
    // placeholder.
    return QStringLiteral("<path fill=\"%1\" fill-rule=\"evenodd\" d=\"%2\"/>\n")
        .arg(colour, textPath(t, cx, cy, px, bold));
}

// Puts the body into a complete SVG document at root/area/name.svg. The comment goes into an XML
// comment unescaped, so it must not contain a double hyphen, and the body must already be valid
// markup. Elements paint in body order, later ones over earlier ones.
void write(const QString& area, const QString& name, int w, int h, const QString& comment,
           const QString& body) {
    // Creates the area folder with any missing parents, and does no harm when it exists, so
    // callers need not prepare the output tree.
    QDir().mkpath(root + QLatin1Char('/') + area);
    QFile f(root + QLatin1Char('/') + area + QLatin1Char('/') + name + QStringLiteral(".svg"));
    // Truncating lets a new run replace the pictures of the last one. When a file cannot be
    // opened, its name is reported and just that picture is skipped.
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

// Shared palette. Tabs, switcher and tiles rest on kPaper and turn to kAccent with a kAccentDark
// outline in their dark form; bars start from kAccent and turn to kAccentDark.
const QString kInk = QStringLiteral("#2f3b47");
const QString kAccent = QStringLiteral("#3f6685");
const QString kAccentDark = QStringLiteral("#2e4e68");
const QString kPaper = QStringLiteral("#f4f6f8");
const QString kRule = QStringLiteral("#9aa5b1");

// Width of a label as textPath draws it.
double labelWidth(const QString& text, double px, bool bold) {
    // The font setup has to match textPath in family, whole-pixel size and weight, or tab() would
    // fit its labels to letters other than those drawn.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(px));
    f.setBold(bold);
    QPainterPath p;
    p.addText(0, 0, f, text);
    return p.boundingRect().width();
}

// A page tab: rounded top corners, open at the bottom where it meets the bar. A long
// label gets a smaller size, the same at rest and current (measured in bold), so it
// does not jump under the pointer. A tab taller than 23 reaches down into the bar: only
// as the current tab does it cover the bar's top row, and its label stays where the
// others have theirs.
void tab(const QString& area, const QString& name, int w, int h, const QString& label, bool dark) {
    // A label may fill w - 12, which is 88 on a tab 100 wide and leaves at least 6 free on each
    // side. The size steps from 11.5 down by 1 and ends at 6.5 at the latest, drawn as 11 down to
    // 6 pixels; a label still too wide there is drawn all the same.
    double px = 11.5;
    while (px > 7 && labelWidth(label, px, true) > w - 12)
        px -= 1;
    const QString fill = dark ? kAccent : kPaper;
    const QString ink = dark ? QStringLiteral("#ffffff") : kInk;
    // The path runs up the left side, over the top and down the right side without closing, so the
    // fill covers the tab but no line is stroked along the bottom. The half-pixel coordinates make
    // the 1-wide line cover whole pixels. At rest a tab of height 24 stops at 23 and leaves its
    // last row transparent.
    const QString shape =
        QStringLiteral(
            "<path fill=\"%1\" stroke=\"%2\" stroke-width=\"1\" "
            "d=\"M0.5 %3 L0.5 6.5 Q0.5 0.5 6.5 0.5 L%4 0.5 Q%5 0.5 %5 6.5 L%5 %3\"/>\n")
            .arg(fill, dark ? kAccentDark : kRule, num(dark ? h : std::min(h, 23)), num(w - 6.5),
                 num(w - 0.5));
    // The label centre is 23 / 2 + 1 = 12.5 for heights 23 and 24 alike. The dark flag is also
    // passed as the bold flag, so only the current tab has a bold label.
    write(area, name, w, h,
          QStringLiteral("Page tab \"%1\", %2.").arg(label, dark ? "current" : "at rest"),
          shape + text(label, w / 2.0, std::min(h, 23) / 2.0 + 1, px, ink, dark));
}

// The set switcher: a small tab with two opposed arrows.
void switcher(const QString& name, bool dark) {
    // The picture is 27 high but the tab shape ends at 23, so the four rows below it stay
    // transparent.
    const int w = 48, h = 27;
    const QString fill = dark ? kAccent : kPaper;
    const QString ink = dark ? QStringLiteral("#ffffff") : kAccent;
    QString s =
        QStringLiteral(
            "<path fill=\"%1\" stroke=\"%2\" stroke-width=\"1\" "
            "d=\"M0.5 23 L0.5 6.5 Q0.5 0.5 6.5 0.5 L41.5 0.5 Q47.5 0.5 47.5 6.5 L47.5 23\"/>\n")
            .arg(fill, dark ? kAccentDark : kRule);
    // Both shafts run from x = 12 to 34. The upper head continues to the right and ends at 39, the
    // lower one to the left and ends at 7. The single arg call fills each %1, so lines and heads
    // share one colour.
    s += QStringLiteral(
             "<path fill=\"none\" stroke=\"%1\" stroke-width=\"2\" d=\"M12 8 L34 8 M12 16 L34 "
             "16\"/>\n"
             "<path fill=\"%1\" d=\"M34 4 L39 8 L34 12 Z M12 12 L7 16 L12 20 Z\"/>\n")
             .arg(ink);
    write(QStringLiteral("frame"), name, w, h,
          QStringLiteral("Set switcher tab, %1.").arg(dark ? "under the pointer" : "at rest"), s);
}

// Sidebar button: a tile with an icon and a short label.
using Icon = std::function<QString(const QString& ink)>;

// Paints the ground, then the icon, then the label. The icon function is handed the ink, so one
// drawing serves both states. Icons should keep to the upper part of the tile, clear of the label
// centred at y = 46.
void tile(const QString& name, const QString& label, const Icon& icon, bool dark,
          const QString& what) {
    const int w = 72, h = 55;
    const QString fill = dark ? kAccent : kPaper;
    // At rest the icon takes the accent colour and the label the darker ink; on the dark fill both
    // turn white to stay readable.
    const QString ink = dark ? QStringLiteral("#ffffff") : kAccent;
    const QString labelInk = dark ? QStringLiteral("#ffffff") : kInk;
    QString s = QStringLiteral(
                    "<rect x=\"0.5\" y=\"0.5\" width=\"71\" height=\"54\" fill=\"%1\" "
                    "stroke=\"%2\" stroke-width=\"1\"/>\n")
                    .arg(fill, dark ? kAccentDark : QStringLiteral("#c9d0d8"));
    // An empty Icon marks a tile without a drawing. Calling an empty std::function throws, so it
    // is tested first.
    if (icon)
        s += icon(ink);
    // An empty label is skipped because textPath has no outline to return for it.
    if (!label.isEmpty())
        s += text(label, w / 2.0, 46, 9.5, labelInk);
    write(QStringLiteral("frame"), name, w, h, what, s);
}

// Draws an open line. The explicit fill="none" is needed because SVG fills paths with black by
// default, which would turn curves and zigzags into solid shapes.
QString stroke(const QString& ink, const QString& d, double width = 2) {
    return QStringLiteral(
               "<path fill=\"none\" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" "
               "stroke-linejoin=\"round\" d=\"%3\"/>\n")
        .arg(ink, num(width), d);
}

// Fills closed shapes without an outline. Several of them can share one d, each ended by its own
// Z, as the bar glyphs and the rocket do.
QString fillPath(const QString& ink, const QString& d) {
    return QStringLiteral("<path fill=\"%1\" d=\"%2\"/>\n").arg(ink, d);
}

// A horizontal bar with a label (the sidebar's toggle and more bars).
void bar(const QString& name, const QString& label, bool dark, const QString& glyph,
         const QString& what) {
    const QString fill = dark ? kAccentDark : kAccent;
    QString s =
        QStringLiteral("<rect x=\"0\" y=\"0\" width=\"72\" height=\"20\" rx=\"3\" fill=\"%1\"/>\n")
            .arg(fill);
    // The label is centred at 30 instead of the bar's middle, 36, to leave the right end to the
    // glyph, which callers draw in bar coordinates from about x = 56.
    s += text(label, 30, 10.5, 10, QStringLiteral("#ffffff"), true);
    s += fillPath(QStringLiteral("#ffffff"), glyph);
    write(QStringLiteral("frame"), name, 72, 20, what, s);
}

// Set Three's page tabs, numbered as their canvases count them (the Atomic tab is
// 9), and the picture its hidden canvas takes on a page change.
void setThreePictures() {
    // The position in this list decides the file number, so a new topic belongs at the end unless
    // the later pictures are meant to be renumbered.
    const QStringList topics = {QStringLiteral("Electric"),   QStringLiteral("Circuits"),
                                QStringLiteral("Components"), QStringLiteral("Magnetic"),
                                QStringLiteral("Optics"),     QStringLiteral("Relativity"),
                                QStringLiteral("Modern"),     QStringLiteral("Atomic")};
    // Numbers start at 2: Electric becomes S3light2 and S3dark2, and Atomic, at index 7, becomes
    // 9.
    for (int i = 0; i < topics.size(); ++i) {
        tab(QStringLiteral("setthree"), QStringLiteral("S3light%1").arg(i + 2), 100, 23, topics[i],
            false);
        tab(QStringLiteral("setthree"), QStringLiteral("S3dark%1").arg(i + 2), 100, 23, topics[i],
            true);
    }
    // Drawn here and not through bar() because it has no glyph, so its label can sit in the true
    // middle at 36, and because it belongs in the setthree folder.
    QString s =
        QStringLiteral("<rect x=\"0\" y=\"0\" width=\"72\" height=\"20\" rx=\"3\" fill=\"%1\"/>\n")
            .arg(kAccent);
    s += text(QStringLiteral("Set One"), 36, 10.5, 10, QStringLiteral("#ffffff"), true);
    write(QStringLiteral("setthree"), QStringLiteral("s1switcher"), 72, 20,
          QStringLiteral("Strip leading to Set One."), s);
}

}  // namespace

// Writes the page tabs of the three sets, then the switcher, the sidebar and the panels. The
// blocks share nothing but root and write different files, so their order is free once root is
// set.
int main(int argc, char** argv) {
    // Qt needs the application object before fonts can be used, so it has to exist before the
    // first label is measured or drawn.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-frame-pictures <resources/pictures>\n");
        return 2;
    }
    // A relative path counts from the current directory, which is why the tool is run from the
    // repository root.
    root = QString::fromLocal8Bit(argv[1]);

    // Set One's page tabs.
    const QStringList setOne = {QStringLiteral("Kinematics"),  QStringLiteral("Vectors"),
                                QStringLiteral("Projectiles"), QStringLiteral("Dynamics"),
                                QStringLiteral("Work"),        QStringLiteral("Energy"),
                                QStringLiteral("Momentum"),    QStringLiteral("Gravitation")};
    // Kinematics gets number 1 and Gravitation 8. Each label is drawn twice under the same number,
    // once at rest and once as the current tab.
    for (int i = 0; i < setOne.size(); ++i) {
        tab(QStringLiteral("setone"), QStringLiteral("S1light%1").arg(i + 1), 100, 23, setOne[i],
            false);
        tab(QStringLiteral("setone"), QStringLiteral("S1dark%1").arg(i + 1), 100, 23, setOne[i],
            true);
    }

    // Set Two's page tabs, in tab order; the names keep the case they were given.
    // The first tab is a pixel taller than the rest.
    const QStringList setTwo = {QStringLiteral("Rotation"),       QStringLiteral("Waves"),
                                QStringLiteral("Sound"),          QStringLiteral("Gases"),
                                QStringLiteral("Fluid"),          QStringLiteral("Thermodynamics"),
                                QStringLiteral("Center of Mass"), QStringLiteral("Tools")};
    for (int i = 0; i < setTwo.size(); ++i) {
        const int n = i + 1;
        // Both pictures of tab 1 are 24 high, but only the dark one paints the last row.
        const int h = n == 1 ? 24 : 23;
        // Pictures are found by file name, so upper and lower case count on file systems that tell
        // them apart. The resting tabs 1 and 2 start with a small s, and 3 to 8 with a capital.
        const QString light =
            n <= 2 ? QStringLiteral("s2light%1").arg(n) : QStringLiteral("S2light%1").arg(n);
        // Here tab 2 alone has the small s: the first pair is s2light1 with S2dark1, the second
        // s2light2 with s2dark2.
        const QString dark =
            n == 2 ? QStringLiteral("s2dark%1").arg(n) : QStringLiteral("S2dark%1").arg(n);
        tab(QStringLiteral("settwo"), light, 100, h, setTwo[i], false);
        tab(QStringLiteral("settwo"), dark, 100, h, setTwo[i], true);
    }

    setThreePictures();

    switcher(QStringLiteral("S2switcher"), false);
    switcher(QStringLiteral("S2switcherd"), true);

    // Sidebar, first set.
    struct Tool {
        // Used twice: as the text on the tile and within the comment written into the SVG file.
        QString label;
        // Called once per state with that state's ink, so it must build its markup from the
        // argument alone.
        Icon icon;
    };
    // The order sets the file numbers: Motion is light1 and dark1, Units light10 and dark10.
    // Moving an entry changes which button gets which picture.
    const QList<Tool> first = {
        {QStringLiteral("Motion"),
         [](const QString& k) {
             return stroke(k, "M22 8 L22 34 L52 34") + stroke(k, "M24 31 Q36 30 48 10");
         }},
        {QStringLiteral("Free Body"),
         [](const QString& k) {
             // The box spans 29 to 43 across and 15 to 27 down, and each arrow starts on the
             // middle of one side, so moving the box means moving all four.
             return QStringLiteral(
                        "<rect x=\"29\" y=\"15\" width=\"14\" height=\"12\" fill=\"%1\"/>\n")
                        .arg(k) +
                    stroke(k,
                           "M36 15 L36 5 M33 8 L36 5 L39 8 M36 27 L36 37 M33 34 L36 37 L39 34 "
                           "M43 21 L54 21 M51 18 L54 21 L51 24 M29 21 L18 21 M21 18 L18 21 L21 24",
                           1.6);
         }},
        {QStringLiteral("Ballistra"),
         [](const QString& k) {
             // The ball sits on the top of the arc. Halfway along the curve y is 35/4 - 4/2 + 35/4
             // = 15.5 and x is 36, so a change to the control point must be carried over to the
             // circle.
             return stroke(k, "M16 36 L56 36") + stroke(k, "M18 35 Q36 -4 54 35", 1.6) +
                    QStringLiteral("<circle cx=\"36\" cy=\"15.5\" r=\"3\" fill=\"%1\"/>\n").arg(k);
         }},
        {QStringLiteral("Oscillation"),
         [](const QString& k) { return stroke(k, "M14 21 Q19.5 5 25 21 T36 21 T47 21 T58 21"); }},
        {QStringLiteral("Circuits"),
         [](const QString& k) {
             return stroke(k, "M12 22 L22 22 L25 15 L30 29 L35 15 L40 29 L45 15 L48 22 L60 22");
         }},
        {QStringLiteral("Orbits"),
         [](const QString& k) {
             // The small body lies on the ring to within a fraction of a pixel: (18/20)² + (5/11)²
             // is about 1.02, where 1 would be exact.
             return QStringLiteral(
                        "<ellipse cx=\"36\" cy=\"21\" rx=\"20\" ry=\"11\" fill=\"none\" "
                        "stroke=\"%1\" stroke-width=\"1.6\"/>\n"
                        "<circle cx=\"36\" cy=\"21\" r=\"5\" fill=\"%1\"/>\n"
                        "<circle cx=\"54\" cy=\"16\" r=\"2.6\" fill=\"%1\"/>\n")
                 .arg(k);
         }},
        {QStringLiteral("Tachora"),
         [](const QString& k) {
             return QStringLiteral(
                        "<circle cx=\"36\" cy=\"20\" r=\"13\" fill=\"none\" stroke=\"%1\" "
                        "stroke-width=\"2\"/>\n")
                        .arg(k) +
                    stroke(k, "M36 20 L36 11 M36 20 L43 24");
         }},
        {QStringLiteral("Elemira"),
         [](const QString& k) {
             QString s;
             // Squares of 8 with a gap of 1 give a step of 9, so the columns start at 17, 26, 35,
             // 44 and 53. The top row keeps only its two end squares, which makes 12 in all.
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 5; ++c)
                     if (r > 0 || c == 0 || c == 4)
                         s +=
                             QStringLiteral(
                                 "<rect x=\"%1\" y=\"%2\" width=\"8\" height=\"8\" fill=\"%3\"/>\n")
                                 .arg(17 + c * 8 + c)
                                 .arg(8 + r * 9)
                                 .arg(k);
             return s;
         }},
        {QStringLiteral("Calculator"),
         [](const QString& k) {
             QString s = QStringLiteral(
                             "<rect x=\"25\" y=\"5\" width=\"22\" height=\"31\" rx=\"2\" "
                             "fill=\"none\" stroke=\"%1\" stroke-width=\"1.6\"/>\n"
                             "<rect x=\"28\" y=\"8\" width=\"16\" height=\"6\" fill=\"%1\"/>\n")
                             .arg(k);
             // The keys start at 28, 34 and 40, and the last ends at 44, flush with the display
             // above. The bottom row ends at 33, inside the case, which ends at 36.
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c)
                     s += QStringLiteral(
                              "<rect x=\"%1\" y=\"%2\" width=\"4\" height=\"4\" fill=\"%3\"/>\n")
                              .arg(28 + c * 6)
                              .arg(17 + r * 6)
                              .arg(k);
             return s;
         }},
        {QStringLiteral("Units"),
         [](const QString& k) {
             return stroke(k,
                           "M16 15 L54 15 M50 11 L54 15 L50 19 M56 27 L18 27 M22 23 L18 27 L22 31");
         }},
    };
    // File numbers count from 1 while the list counts from 0.
    for (int i = 0; i < first.size(); ++i) {
        tile(QStringLiteral("light%1").arg(i + 1), first[i].label, first[i].icon, false,
             QStringLiteral("Sidebar button %1, first set, at rest.").arg(first[i].label));
        tile(
            QStringLiteral("dark%1").arg(i + 1), first[i].label, first[i].icon, true,
            QStringLiteral("Sidebar button %1, first set, under the pointer.").arg(first[i].label));
    }

    // Sidebar, second set (b1 to b7; b8 to b10 are blank).
    const QList<Tool> second = {
        {QStringLiteral("Abbreviations"),
         [](const QString& k) { return text(QStringLiteral("Ab."), 36, 20, 17, k, true); }},
        {QStringLiteral("Optics"),
         [](const QString& k) {
             // The rays run level to the lens at x = 36 and then bend. They cross at y = 20, the
             // height of the lens centre, near x = 45.8.
             return QStringLiteral(
                        "<ellipse cx=\"36\" cy=\"20\" rx=\"4\" ry=\"15\" fill=\"none\" "
                        "stroke=\"%1\" stroke-width=\"1.6\"/>\n")
                        .arg(k) +
                    stroke(k, "M12 12 L36 12 L58 30 M12 28 L36 28 L58 10", 1.4);
         }},
        {QStringLiteral("Superposition"),
         [](const QString& k) {
             // Each T mirrors the last control point, so humps and troughs alternate from a single
             // Q. The upper wave repeats every 24 units and the lower one every 32, which makes
             // them visibly different.
             return stroke(k, "M12 16 Q18 6 24 16 T36 16 T48 16 T60 16", 1.4) +
                    stroke(k, "M12 26 Q20 34 28 26 T44 26 T60 26", 1.4);
         }},
        {QStringLiteral("Thermo"),
         [](const QString& k) {
             // The bulb is painted after the tube so that it hides the tube's open ends at y = 30;
             // the thick column then rises out of it.
             return stroke(k, "M33 30 L33 8 Q36 4 39 8 L39 30") +
                    QStringLiteral("<circle cx=\"36\" cy=\"32\" r=\"5\" fill=\"%1\"/>\n").arg(k) +
                    stroke(k, "M36 30 L36 15", 2.4);
         }},
        {QStringLiteral("Lab Report"),
         [](const QString& k) {
             // The liquid's upper corners at 28 and 44 follow the glass, whose sloping sides are
             // at about 27.7 and 44.3 at y = 27.
             return stroke(k, "M31 6 L41 6 M33 6 L33 17 L24 34 L48 34 L39 17 L39 6") +
                    fillPath(k, "M28 27 L44 27 L48 34 L24 34 Z");
         }},
        {QStringLiteral("Spectrum"),
         [](const QString&) {
             // The ink is ignored on purpose of the drawing: the strips look the same on the light
             // and the dark tile.
             const QStringList colours = {"#7b3fb5", "#3559c7", "#2b9c52",
                                          "#e3c21b", "#ee7d1f", "#d23a2e"};
             QString s;
             // Six strips of 7 run from 15 to 57, so their middle is 36, the centre of the tile.
             for (int i = 0; i < colours.size(); ++i)
                 s += QStringLiteral(
                          "<rect x=\"%1\" y=\"9\" width=\"7\" height=\"24\" fill=\"%2\"/>\n")
                          .arg(15 + i * 7)
                          .arg(colours[i]);
             return s;
         }},
        {QStringLiteral("Rockets"),
         [](const QString& k) {
             return fillPath(k,
                             "M36 4 Q43 12 42 26 L30 26 Q29 12 36 4 Z M30 20 L25 30 L31 27 Z "
                             "M42 20 L47 30 L41 27 Z") +
                    stroke(k, "M33 30 L33 36 M36 30 L36 38 M39 30 L39 36", 1.4);
         }},
    };
    // The second set reuses the numbers from 1 and is told apart by its ending: light1back at rest
    // and light1backdark under the pointer.
    for (int i = 0; i < second.size(); ++i) {
        tile(QStringLiteral("light%1back").arg(i + 1), second[i].label, second[i].icon, false,
             QStringLiteral("Sidebar button %1, second set, at rest.").arg(second[i].label));
        tile(QStringLiteral("light%1backdark").arg(i + 1), second[i].label, second[i].icon, true,
             QStringLiteral("Sidebar button %1, second set, under the pointer.")
                 .arg(second[i].label));
    }
    // The empty braces give an empty label and an empty Icon, which tile() both skips, leaving
    // just the framed ground. It is drawn in the resting state only.
    tile(QStringLiteral("blankback"), {}, {}, false,
         QStringLiteral("Sidebar button without a tool."));

    // Sidebar bars.
    const QString swap = QStringLiteral("M58 5 L64 9 L58 13 Z M56 8 L58 8 L58 10 L56 10 Z");
    // For this bar the dark form stands for the second set being shown, not for the pointer as
    // with the More bar, so the label changes along with the colour.
    bar(QStringLiteral("bartop"), QStringLiteral("Tools 1"), false, swap,
        QStringLiteral("Sidebar toggle, first set shown."));
    bar(QStringLiteral("bartopdark"), QStringLiteral("Tools 2"), true, swap,
        QStringLiteral("Sidebar toggle, second set shown."));
    // A triangle pointing down, centred at x = 61 in the space that bar() leaves to the right of
    // its label.
    const QString down = QStringLiteral("M57 8 L65 8 L61 13 Z");
    bar(QStringLiteral("barbottom1"), QStringLiteral("More"), false, down,
        QStringLiteral("More-menu bar, at rest."));
    bar(QStringLiteral("barbottomdark1"), QStringLiteral("More"), true, down,
        QStringLiteral("More-menu bar, under the pointer."));
    write(QStringLiteral("frame"), QStringLiteral("spacing"), 72, 2,
          QStringLiteral("Spacer strip of the sidebar."),
          QStringLiteral("<rect x=\"0\" y=\"0\" width=\"72\" height=\"2\" fill=\"#dde2e7\"/>\n"));

    // The bar under the tab row: its top five rows show in Set One, all nine elsewhere.
    write(QStringLiteral("frame"), QStringLiteral("longbar1"), 1024, 9,
          QStringLiteral("The bar under the page tabs."),
          QStringLiteral("<rect x=\"0\" y=\"0\" width=\"1024\" height=\"9\" fill=\"%1\"/>\n"
                         "<rect x=\"0\" y=\"0\" width=\"1024\" height=\"1\" fill=\"%2\"/>\n")
              .arg(kAccent, kAccentDark));

    // The formula panel's backdrop, with the white card that holds the formula.
    write(
        QStringLiteral("frame"), QStringLiteral("groupboxie42"), 870, 164,
        QStringLiteral("Formula panel backdrop; the card at 21,16 lies under the formula picture."),
        QStringLiteral(
            "<rect x=\"0.5\" y=\"0.5\" width=\"869\" height=\"163\" rx=\"8\" fill=\"#eef1f4\" "
            "stroke=\"#c5ccd4\" stroke-width=\"1\"/>\n"
            "<rect x=\"20.5\" y=\"15.5\" width=\"191\" height=\"101\" rx=\"4\" fill=\"#ffffff\" "
            "stroke=\"#c5ccd4\" stroke-width=\"1\"/>\n"
            "<path fill=\"none\" stroke=\"#d5dbe1\" stroke-width=\"1\" d=\"M221 43.5 L650 "
            "43.5\"/>\n"));
    // The outline is set in by half a pixel and is 189 by 99, so its 1-wide line ends exactly at
    // the edges of the 190 by 100 picture and is not clipped.
    write(QStringLiteral("frame"), QStringLiteral("blank1"), 190, 100,
          QStringLiteral("Card behind the numerical form."),
          QStringLiteral(
              "<rect x=\"0.5\" y=\"0.5\" width=\"189\" height=\"99\" rx=\"4\" fill=\"#ffffff\" "
              "stroke=\"#c5ccd4\" stroke-width=\"1\"/>\n"));
    return 0;
}
