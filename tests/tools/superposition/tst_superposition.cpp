// The "Superposition" window: sliders write fields, fields store the drawing
// state, the time scale sets the slider ranges, and the graph draws the waves and
// their sum as the state says.

#include <QCheckBox>
#include <QImage>
#include <QSlider>
#include <QStackedWidget>

#include <cmath>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/superposition/superpositionmodel.h"
#include "tools/superposition/superpositionwindow.h"

namespace {

tools::SuperpositionWindow* tool() {
    return kit::window<tools::SuperpositionWindow>("superposition");
}

// Renders the canvas through its paint code into an image. The result is a snapshot, so a test
// must call this again after changing the state.
QImage graph(kit::Window* w) {
    return kit::find<kit::Canvas>(w, "Canvas1")->grab().toImage();
}

// Searches a square of 2 * reach + 1 pixels a side for an exact colour, which allows for rounding
// and line width but not for blended edge pixels. Points outside the image give an invalid colour
// and do not match, so a search may overlap the border, as the one around (12, 1) does.
bool hasColourNear(const QImage& image, int x, int y, QColor colour, int reach = 2) {
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (image.pixelColor(x + dx, y + dy) == colour)
                return true;
    return false;
}

const QColor kWaveOne(255, 210, 100);
const QColor kOverall(25, 25, 25);

}  // namespace

class TestSuperposition : public QObject {
    Q_OBJECT
  private slots:
    // Runs once, before the first test. pagesAndClose dispatches FileCloseWindow, so the menu item
    // is added here first.
    void initTestCase() {
        auto* bar = kit::MenuBar::instance();
        bar->addMenu("FileMenu", "File");
        bar->addItem("FileMenu", "FileCloseWindow", "Close Window", "Cmd+W");
    }
    void cleanup() { kit::closeAllWindows(); }

    void opensWithFormState() {
        auto* w = tool();
        QCOMPARE(w->windowTitle(), QStringLiteral("Superposition"));
        QCOMPARE(w->content()->size(), QSize(998, 594));
        for (const char* pi : {"pi1", "pi2", "pi3"})
            QCOMPARE(kit::text(w, pi), QStringLiteral("π"));
        QCOMPARE(kit::text(w, "ooffset1"), QStringLiteral("2"));
        // The phase field opens with the text "2" while its slider and the stored offset are 0:
        // the opening text is not read into the state.
        QCOMPARE(kit::find<QSlider>(w, "Slider10")->value(), 0);
        const superposition::State& s = w->state();
        QCOMPARE(s.offset[0], 0.0);
        QCOMPARE(s.amp[2], 100.0);
        QCOMPARE(s.f[1], 100.0);
        QCOMPARE(s.scalefactor, 8750000.0);
        // checkme says which waves are drawn and check which ones enter the sum. At the start just
        // wave one is drawn, but the sum has all three.
        QCOMPARE(s.checkme, (std::array<int, 3>{1, 0, 0}));
        QCOMPARE(s.check, (std::array<int, 3>{1, 1, 1}));
        QCOMPARE(s.maincheck, 1);
        QVERIFY(!kit::find<QCheckBox>(w, "w2")->isChecked());
        QCOMPARE(kit::text(w, "PushButton1"), QStringLiteral("More Info"));
    }

    // A slider writes its field; the field stores the state.
    void sliderToState_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("stored");
        // Position 37 is written as 0.37, and the field stores it times 100, as 37.
        QTest::newRow("frequency one") << "Slider2" << 37 << "ff1"
                                       << "0.37" << 37.0;
        QTest::newRow("frequency three at 0") << "Slider6" << 0 << "ff3"
                                              << "0" << 0.0;
        QTest::newRow("amplitude one") << "Slider1" << 40 << "aamp1"
                                       << "40" << 40.0;
        QTest::newRow("phase one") << "Slider10" << 50 << "ooffset1"
                                   << "50" << 50.0;
        // Position 50 is written as 0.5 and stored as 0.5 * 100 * pi, about 157.08.
        QTest::newRow("phase two") << "Slider11" << 50 << "ooffset2"
                                   << "0.5" << 50 * 3.14159265358979;
        QTest::newRow("phase three") << "Slider12" << 50 << "ooffset3"
                                     << "0.5" << 50.0;
        QTest::newRow("zoom") << "Slider9" << 30 << "zoomzoomzoom"
                              << "30" << 30.0;
    }
    // One setValue() has to pass through the whole chain: the slider writes the field, and the
    // field's change stores the state.
    void sliderToState() {
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(double, stored);
        auto* w = tool();
        kit::find<QSlider>(w, slider)->setValue(position);
        QCOMPARE(kit::text(w, field), text);
        const superposition::State& s = w->state();
        // Maps a field's name to the value it feeds, read after the slider has moved. at() throws
        // for a name that is not listed, so a new data row with another field needs an entry here.
        const std::map<QString, double> state{{"ff1", s.f[0]},           {"ff3", s.f[2]},
                                              {"aamp1", s.amp[0]},       {"ooffset1", s.offset[0]},
                                              {"ooffset2", s.offset[1]}, {"ooffset3", s.offset[2]},
                                              {"zoomzoomzoom", s.zoomy}};
        QCOMPARE(state.at(field), stored);
    }

    void typedFieldsLeaveSliders() {
        auto* w = tool();
        kit::setText(w, "ff1", "2");
        QCOMPARE(w->state().f[0], 200.0);
        // The link runs one way: typing 2 stores 200 and leaves the slider at 100.
        QCOMPARE(kit::find<QSlider>(w, "Slider2")->value(), 100);
        // Text that is no number stores 0 instead of keeping the old amplitude.
        kit::setText(w, "aamp2", "abc");
        QCOMPARE(w->state().amp[1], 0.0);
        kit::setText(w, "ooffset2", "0.5");
        QCOMPARE(w->state().offset[1], 0.5 * 100 * 3.14159265358979);
        // The zoom slider ends at 100, but a typed value may go beyond it.
        kit::setText(w, "zoomzoomzoom", "250");
        QCOMPARE(w->state().zoomy, 250.0);
    }

    // The maximum is the scale times 100 with the fraction dropped, so 0.335 gives 33.5 and then
    // 33. Negative scales give 0 and huge ones stop at 1000000, which keeps the result within an
    // int.
    void timeScaleSetsMaxima_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::newRow("2") << "2" << 200;
        QTest::newRow("0.335") << "0.335" << 33;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("negative") << "-4" << 0;
        QTest::newRow("huge") << "1e300" << 1000000;
        QTest::newRow("beyond double") << "1e400" << 0;
    }
    void timeScaleSetsMaxima() {
        QFETCH(QString, text);
        QFETCH(int, maximum);
        auto* w = tool();
        kit::setText(w, "EditField1", text);
        // The limits apply to the slider ranges; the state keeps the number as kit::val() reads
        // it, so -4 stays -4.
        QCOMPARE(w->state().timeadjust, kit::val(text));
        for (const char* s : {"Slider2", "Slider4", "Slider6", "Slider10", "Slider11", "Slider12"})
            QCOMPARE(kit::find<QSlider>(w, s)->maximum(), maximum);
        // Amplitude and zoom have nothing to do with time, so their sliders keep their range.
        for (const char* s : {"Slider1", "Slider3", "Slider5", "Slider9"})
            QCOMPARE(kit::find<QSlider>(w, s)->maximum(), 100);
        graph(w);  // the drawing finishes whatever the scale
    }

    // Each press flips one flag between 0 and 1, and the box's number less one is the index:
    // CheckBox2 belongs to check[1], w3 to checkme[2].
    void checkBoxes() {
        auto* w = tool();
        kit::press(w, "CheckBox2");
        QCOMPARE(w->state().check[1], 0);
        kit::press(w, "w3");
        QCOMPARE(w->state().checkme[2], 1);
        kit::press(w, "superwave");
        QCOMPARE(w->state().maincheck, 0);
        kit::press(w, "superwave");
        QCOMPARE(w->state().maincheck, 1);
    }

    void waveValues() {
        superposition::State s = superposition::openState();
        // 1 Hz, one second per gridline: one period per 100 columns, above the
        // axis (negative values) first.
        QVERIFY(std::abs(superposition::waveValue(s, 0, 25) + 100) < 1);
        QVERIFY(std::abs(superposition::waveValue(s, 0, 50)) < 1);
        QVERIFY(std::abs(superposition::waveValue(s, 0, 75) - 100) < 1);
        // The first segment runs from (0, 0) to column 1 at row 156.
        const superposition::Drawing d = superposition::draw(s);
        // At column 1 the wave is 100 * sin(2 * pi / 100), about 6.3 rows, above the middle of the
        // 325-row graph: 162.5 - 6.3 = 156.2. The start at (0, 0) is part of the expected drawing.
        QCOMPARE(d.waves[0].front(), QLine(0, 0, 1, 156));
        QCOMPARE(d.overall.front().p1(), QPoint(0, 163));
        QCOMPARE(d.labels.first(), QStringLiteral("1 s"));
        // Gridlines stand 100 columns apart on a graph 950 wide, so the ninth is the last.
        QCOMPARE(d.labels.last(), QStringLiteral("9 s"));

        // The sum leaves out a wave that is not included, shown or not.
        s.check = {0, 1, 1};
        // The three waves start out equal, so a sum that left out the wrong one would go
        // unnoticed. A shifted wave two and a faster wave three make them differ.
        s.offset[1] = 1;
        s.f[2] = 200;
        for (int c : {1, 17, 333, 950})
            QCOMPARE(superposition::overallValue(s, c),
                     superposition::waveValue(s, 1, c) + superposition::waveValue(s, 2, c));

        s.timeadjust = 0.5;
        // The third gridline at half a second each: 3 * 0.5 = 1.5 s.
        QCOMPARE(superposition::draw(s).labels[2], QStringLiteral("1.5 s"));
    }

    void nonFiniteDrawsNothing() {
        superposition::State s = superposition::openState();
        s.amp[0] = std::numeric_limits<double>::infinity();
        s.checkme = {1, 0, 0};
        const superposition::Drawing d = superposition::draw(s);
        // Points that are not finite are left out, so there are fewer segments than the 950
        // columns.
        QVERIFY(d.waves[0].size() < 950);
        // This amplitude is finite but far beyond an int, so the rows have to be limited before
        // they are converted.
        s.amp[0] = 1e300;
        const superposition::Drawing huge = superposition::draw(s);
        for (const QLine& l : huge.waves[0])
            QVERIFY(std::abs(l.y2()) <= 1000000);
    }

    void rendered() {
        auto* w = tool();
        QImage image = graph(w);
        QCOMPARE(image.size(), QSize(950, 325));
        // The crest at column 25 lies 100 rows above the middle, 162.5 - 100 = 62.5, and the
        // trough at column 75 as far below it, at 262.5.
        QVERIFY(hasColourNear(image, 25, 63, kWaveOne));
        QVERIFY(hasColourNear(image, 75, 263, kWaveOne));
        // The axis where no curve crosses it, and a gridline below the curves.
        QCOMPARE(image.pixelColor(525, 163), QColor(128, 190, 255));
        // The axis is two rows thick. Column 525 is a quarter period past a gridline, where the
        // curves are furthest from the axis.
        QCOMPARE(image.pixelColor(525, 162), QColor(128, 190, 255));
        QCOMPARE(image.pixelColor(300, 300), QColor(128, 190, 255));
        // Three included waves in step: the sum runs off the top near column 25.
        QVERIFY(hasColourNear(image, 12, 1, kOverall, 4));

        // Only wave one included: the overall wave lies on wave one.
        kit::press(w, "CheckBox2");
        kit::press(w, "CheckBox3");
        image = graph(w);
        QVERIFY(hasColourNear(image, 25, 63, kOverall));

        // Nothing included: a thick line along the axis.
        kit::press(w, "CheckBox1");
        image = graph(w);
        // Column 600 is also a gridline, so finding the sum's colour here shows that it is drawn
        // over both the grid and the axis.
        QCOMPARE(image.pixelColor(600, 163), kOverall);
        QCOMPARE(image.pixelColor(600, 162), kOverall);
    }

    void pagesAndClose() {
        auto* w = tool();
        auto* pages = kit::find<QStackedWidget>(w, "PagePanel1");
        kit::press(w, "PushButton1");
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(kit::text(w, "PushButton1"), QStringLiteral("Show Graph"));
        // The length stands in for the whole information text, so a cut or changed-length text
        // fails.
        QCOMPARE(kit::text(w, "StaticText27").size(), 482);
        kit::press(w, "PushButton1");
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(kit::text(w, "PushButton1"), QStringLiteral("More Info"));

        // Gives the window a value that is not the default, so that the one opened after the close
        // can be told from it.
        kit::setText(w, "aamp1", "5");
        // The close command goes to the front window, and in a test run this window need not be
        // the active one. The override is cleared right after the dispatch, since it would
        // otherwise still point to the closed window.
        kit::setFrontWindowOverride(w);
        kit::dispatchMenu("FileCloseWindow");
        kit::setFrontWindowOverride(nullptr);
        QVERIFY(!kit::existing("superposition"));
        QCOMPARE(kit::text(tool(), "aamp1"), QStringLiteral("100"));
        QCOMPARE(tool()->state().amp[0], 100.0);
    }
};

KELVARA_TEST_MAIN(TestSuperposition)
#include "tst_superposition.moc"
