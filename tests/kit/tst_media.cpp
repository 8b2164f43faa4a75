/*
 * Tests the picture and sound side of the kit from the outside. The picture tests follow a name
 * from the table text, through the parser and the lookup of a resource path, to a loaded pixmap
 * whose pixels are then measured. The sound tests look at request counts, at the libraries loaded
 * into the process and at the header of the click sound. Warnings already given, loaded pixmaps
 * and sound counts outlast a single call, so some tests depend on the order of their own requests.
 */
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtEndian>

#include "kit/media.h"
#include "kit/media_table.h"
#include "support/testmain.h"

namespace {

// The formula panel's picture canvas, in logical pixels.
constexpr int kCanvasWidth = 188;  // the smaller of the sets' formula canvases
constexpr int kCanvasHeight = 100;

// Counts the pixels of area that are more than half opaque, so faint antialiased edges add
// nothing. QRect's right() and bottom() are the last column and row inside it, hence the <= in
// both loops. The area must lie within the image, in device pixels.
int inkPixels(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                ++n;
    return n;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Q_OBJECT in a source file is why the moc output is included at the end.
class TestMedia : public QObject {
    Q_OBJECT

  private slots:
    void tableParsing_data();
    void tableParsing();
    void resolvesNames_data();
    void resolvesNames();
    void everyListedPictureLoads();
    void unknownNameWarnsOnce();
    void pictureIsLoadedOnce();
    void formulaPicturesRender_data();
    void formulaPicturesRender();
    void soundsAreCountedAndSilentOffscreen();
    void clickIsAShortWave();
};

void TestMedia::tableParsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");  // "name=file"
    QTest::addColumn<int>("problems");

    QTest::newRow("tab") << "one\tpictures/one.svg\n" << QStringList{"one=pictures/one.svg"} << 0;
    // The whole run of spaces is one separator, the trailing blanks and the carriage return are
    // dropped, and the name keeps its capital.
    QTest::newRow("spaces and CRLF") << "Two    pictures/a/two.png  \r\n"
                                     << QStringList{"Two=pictures/a/two.png"} << 0;
    QTest::newRow("comments and blanks")
        << "# a comment\n\n   # indented comment\nx pictures/x.jpg\n"
        << QStringList{"x=pictures/x.jpg"} << 0;
    // The lone name is reported and skipped without stopping the parse. The last line has no
    // newline and must still give an entry.
    QTest::newRow("name without file")
        << "lonely\nok pictures/ok.svg" << QStringList{"ok=pictures/ok.svg"} << 1;
    QTest::newRow("duplicate differing in case keeps the first")
        << "pic pictures/first.svg\nPIC pictures/second.svg"
        << QStringList{"pic=pictures/first.svg"} << 1;
    QTest::newRow("empty") << "" << QStringList{} << 0;
}

void TestMedia::tableParsing() {
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QFETCH(int, problems);
    QStringList found;
    QStringList reported;
    for (const auto& e : kit::media::parsePictureTable(text, &reported))
        found << e.name + "=" + e.file;
    QCOMPARE(found, entries);
    // Only the number of problems is compared, so their wording can change freely.
    QCOMPARE(reported.size(), problems);
}

void TestMedia::resolvesNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    QTest::newRow("alias") << "kdistance2"
                           << ":/pictures/formulas/kdistance.svg";
    QTest::newRow("alias, other case") << "KDistance2"
                                       << ":/pictures/formulas/kdistance.svg";
    // An alias need not share its file's ending: the name ends in 21, the file in 2.
    QTest::newRow("alias whose file name ends differently")
        << "kcircularacceleration21"
        << ":/pictures/formulas/kcircularacceleration2.svg";
    QTest::newRow("blank formula") << "BLANKFORMULA1"
                                   << ":/pictures/formulas/blankformula.svg";
    QTest::newRow("file name fallback") << "happymac"
                                        << ":/pictures/happymac.svg";
    QTest::newRow("file name fallback, other case") << "HappyMac"
                                                    << ":/pictures/happymac.svg";
    // Files in area folders are found by their own name too.
    QTest::newRow("file in an area folder") << "kdistance"
                                            << ":/pictures/formulas/kdistance.svg";
    QTest::newRow("unknown") << "nosuchpicture"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMedia::resolvesNames() {
    QFETCH(QString, name);
    QFETCH(QString, path);
    // An empty path stands for "not found", and hasPicture must agree with picturePath on every
    // row.
    QCOMPARE(kit::picturePath(name), path);
    QCOMPARE(kit::hasPicture(name), !path.isEmpty());
}

void TestMedia::everyListedPictureLoads() {
    // A typo in the table or a file Qt cannot draw shows here, not in a window.
    QFile table(":/pictures.txt");
    QVERIFY(table.open(QIODevice::ReadOnly));
    QStringList problems;
    const auto entries =
        kit::media::parsePictureTable(QString::fromUtf8(table.readAll()), &problems);
    QCOMPARE(problems, QStringList());
    // Without a lower bound an empty table would pass, as the loop below would check nothing.
    QVERIFY(entries.size() >= 9);
    QTest::failOnWarning(QRegularExpression("kit: "));
    for (const auto& e : entries) {
        QCOMPARE(kit::picturePath(e.name), ":/" + e.file);
        QVERIFY2(!kit::picture(e.name).isNull(), qPrintable(e.name));
    }
}

void TestMedia::unknownNameWarnsOnce() {
    // The message must match exactly, in the spelling asked for, and the test fails if it never
    // comes. No earlier test may therefore ask kit::picture for this name.
    QTest::ignoreMessage(QtWarningMsg, "kit: no picture NoSuchThing");
    QVERIFY(kit::picture("NoSuchThing").isNull());
    // Set only after the first request, whose warning is expected. From here a repeat in either
    // spelling fails the test.
    QTest::failOnWarning(
        QRegularExpression("NoSuchThing", QRegularExpression::CaseInsensitiveOption));
    QVERIFY(kit::picture("NoSuchThing").isNull());
    QVERIFY(kit::picture("nosuchthing").isNull());
}

void TestMedia::pictureIsLoadedOnce() {
    const QPixmap first = kit::picture("happymac");
    QVERIFY(!first.isNull());
    // Copies of one pixmap share a cache key, while a second load from the file would get a new
    // one.
    QCOMPARE(kit::picture("happymac").cacheKey(), first.cacheKey());
    QCOMPARE(kit::picture("HAPPYMAC").cacheKey(), first.cacheKey());
}

void TestMedia::formulaPicturesRender_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fraction");  // ink above and below a fraction bar
    QTest::newRow("distance") << "kdistance2" << false;
    QTest::newRow("time") << "kfindingtime1" << true;
    QTest::newRow("instantaneous velocity") << "kinstanteousvelocity1" << false;
    QTest::newRow("velocity") << "kfinalvelocity21" << false;
    QTest::newRow("average velocity") << "ksimplevelocity1" << true;
    QTest::newRow("acceleration") << "kfindingacceleration1" << true;
    QTest::newRow("centripetal, speed") << "kcircularacceleration1" << true;
    QTest::newRow("centripetal, period") << "kcircularacceleration21" << true;
}

void TestMedia::formulaPicturesRender() {
    QFETCH(QString, name);
    QFETCH(bool, fraction);
    const QPixmap pixmap = kit::picture(name);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.devicePixelRatio(), qApp->devicePixelRatio());

    // Drawn at the SVG's own size, and that size fits the panel's canvas with the
    // glyphs large enough to read.
    QSvgRenderer svg(kit::picturePath(name));
    QVERIFY(svg.isValid());
    const QSizeF logical = pixmap.deviceIndependentSize();
    // The logical size is the pixel size divided by the ratio: 376 by 200 pixels at ratio 2 is 188
    // by 100.
    QCOMPARE(logical.toSize(), svg.defaultSize());
    QVERIFY2(logical.width() <= kCanvasWidth && logical.height() <= kCanvasHeight,
             qPrintable(QString("%1x%2").arg(logical.width()).arg(logical.height())));
    QVERIFY(logical.height() >= 24);

    const QImage image = pixmap.toImage();
    const QRect all = image.rect();
    // Black ink on a transparent ground.
    QVERIFY(inkPixels(image, all) > 100);
    // Transparent corners rule out a filled background, which the ink count alone would accept.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(all.right(), all.bottom())), 0);
    bool black = false;
    for (int y = 0; y < image.height() && !black; ++y)
        for (int x = 0; x < image.width() && !black; ++x) {
            const QRgb p = image.pixel(x, y);
            // Only fully opaque pixels count, so a half-covered edge cannot pass for black ink.
            // One such pixel ends both loops.
            black = qAlpha(p) == 255 && qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
        }
    QVERIFY(black);

    // The formula fills the canvas's size, centred, with a margin of at least 4
    // pixels on every side.
    QCOMPARE(logical.toSize(), QSize(kCanvasWidth, kCanvasHeight));
    // Starts null, and uniting a null rectangle with a pixel gives that pixel. Any alpha above 0
    // counts here, unlike in inkPixels, so the bounds take in the faintest edge.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    const qreal dpr = pixmap.devicePixelRatio();
    // In device pixels: 3 at ratio 1 and 7 at ratio 2, one less than four logical pixels.
    const int margin = int(4 * dpr) - 1;
    QVERIFY2(ink.left() >= margin && ink.top() >= margin && all.right() - ink.right() >= margin &&
                 all.bottom() - ink.bottom() >= margin,
             qPrintable(QString("ink %1,%2 %3x%4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
    // Compares the left gap with the right one. At ratio 1, gaps of 20 and 23 pass and 20 and 24
    // fail, so the ink may sit 1.5 pixels off centre. The vertical check below allows twice that.
    QVERIFY(qAbs(ink.left() - (all.right() - ink.right())) <= 3 * dpr);
    QVERIFY(qAbs(ink.top() - (all.bottom() - ink.bottom())) <= 6 * dpr);

    if (fraction) {
        // Numerator and denominator both drawn: ink in the top and bottom quarters
        // of the formula.
        const int h = ink.height();
        // With ink from row 10 to 89, h is 80 and this looks at rows 10 to 29.
        QVERIFY(inkPixels(image, QRect(ink.left(), ink.top(), ink.width(), h / 4)) > 10);
        QVERIFY(inkPixels(image, QRect(ink.left(), ink.bottom() - h / 4, ink.width(), h / 4)) > 10);
    }
}

void TestMedia::soundsAreCountedAndSilentOffscreen() {
    // The counts belong to the process, not to this test, so they are cleared before the first
    // check and again at the end.
    kit::resetSoundRequests();
    QCOMPARE(kit::soundRequests("click"), 0);
    QTest::failOnWarning(QRegularExpression("kit: "));
    kit::playSound("click");
    kit::playSound("click");
    kit::playSound("Click");
    kit::playSound("nosuchsound");
    // Three, because "Click" is counted under the same name as "click".
    QCOMPARE(kit::soundRequests("click"), 3);
    QCOMPARE(kit::soundRequests("nosuchsound"), 1);
    QCOMPARE(kit::soundRequests("other"), 0);
    // Offscreen nothing is played: the audio libraries were not even loaded.
    QFile maps("/proc/self/maps");
    // This lists the files mapped into the running process. It exists on Linux, and elsewhere the
    // open fails and so does the test.
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("libQt6Multimedia"));
    kit::resetSoundRequests();
    QCOMPARE(kit::soundRequests("click"), 0);
}

void TestMedia::clickIsAShortWave() {
    QFile file(":/sounds/click.wav");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // Must come before the reads below, which take bytes at fixed offsets up to 43 without a
    // bounds check.
    QVERIFY(wav.size() > 44 && wav.size() < 8 * 1024);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    QCOMPARE(u16(20), quint16(1));  // PCM
    const quint32 byteRate = u32(28);
    QVERIFY(byteRate > 0);
    // Finding the data chunk at byte 36 means the format chunk has its 16-byte form and nothing
    // lies between them, so the length at byte 40 is that of the samples.
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    // Data bytes over bytes per second: 1764 bytes at 44100 per second last 40 ms. The rate was
    // checked above, so this never divides by zero.
    const double ms = 1000.0 * u32(40) / byteRate;
    QVERIFY2(ms >= 10 && ms <= 80, qPrintable(QString::number(ms)));
}

KELVARA_TEST_MAIN(TestMedia)
#include "tst_media.moc"
