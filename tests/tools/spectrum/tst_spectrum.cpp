// The spectrum viewer: wavelength, frequency, band and marker for a slider
// position, and the window's read-outs.

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSlider>

#include "kit/forms.h"
#include "kit/media.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/spectrum/spectrummodel.h"
#include "tools/spectrum/spectrumwindow.h"

namespace {

tools::SpectrumWindow* window() {
    return kit::window<tools::SpectrumWindow>(QStringLiteral("spectrum"));
}
// setValue() emits nothing when the value is unchanged. The slider opens at 500, so a test that
// wants a reaction at 500 has to move elsewhere first.
void slide(kit::Window* w, int v) {
    kit::find<QSlider>(w, "slider")->setValue(v);
}

}  // namespace

class TestSpectrum : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { kit::closeAllWindows(); }

    // A wavelength of 0 marks a row where just the marker column x is checked. The slider covers
    // 14 powers of ten, from 1e-11 m at 0 to 1e3 m at 1000, so 500 is the middle, 1e-4 m.
    // Meanwhile x falls from 675 to 90, because longer waves lie further left.
    void readings_data() {
        QTest::addColumn<int>("v");
        QTest::addColumn<double>("wavelength");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("x");
        QTest::newRow("0") << 0 << 1e-11 << 3.0000001e19 << 675;
        QTest::newRow("500") << 500 << 9.99999999e-5 << 3.00000005e12 << 383;
        QTest::newRow("1000") << 1000 << 999.999998 << 300000.0 << 90;
        // Single-precision t lands one pixel left of exact arithmetic here.
        QTest::newRow("150") << 150 << 0.0 << 0.0 << 587;
        QTest::newRow("350") << 350 << 0.0 << 0.0 << 470;
        QTest::newRow("550") << 550 << 0.0 << 0.0 << 353;
        QTest::newRow("750") << 750 << 0.0 << 0.0 << 236;
        QTest::newRow("151 exact") << 151 << 0.0 << 0.0 << 587;
        QTest::newRow("749 exact") << 749 << 0.0 << 0.0 << 237;
    }
    void readings() {
        QFETCH(int, v);
        QFETCH(double, wavelength);
        QFETCH(double, frequency);
        QFETCH(int, x);
        const spectrum::Reading r = spectrum::at(v);
        QCOMPARE(r.x, x);
        if (wavelength > 0) {
            // A tolerance of 1e-8 is finer than a float can hold (about 6e-8), so the wavelength
            // has to be computed in double precision. The frequency is compared as a float.
            QVERIFY(std::abs(r.wavelength / wavelength - 1) < 1e-8);
            QCOMPARE(r.frequency, static_cast<float>(frequency));
        }
    }

    void bandsBySliderPosition_data() {
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("band");
        const struct {
            int from, to;
            const char* band;
        } ranges[] = {
            {0, 198, "X-Rays and Gamma Rays"},
            {199, 319, "Ultraviolet"},
            {320, 341, "Visible Light"},
            {342, 512, "Infared"},
            {513, 655, "Telemetry"},
            {656, 755, "Microwaves Radar"},
            {756, 841, "Television & FM Radio"},
            {842, 941, "Shortwave Radio"},
            {942, 984, "AM Radio"},
            {985, 1000, ""},
        };
        // Both ends of each range become rows. The ranges join without a gap, 198 to 199 and so
        // on, so an edge moved by a single position fails a row.
        for (const auto& r : ranges) {
            QTest::addRow("%d", r.from) << r.from << QString(r.band);
            QTest::addRow("%d", r.to) << r.to << QString(r.band);
        }
    }
    void bandsBySliderPosition() {
        QFETCH(int, v);
        QFETCH(QString, band);
        QCOMPARE(spectrum::at(v).band, band);
    }

    // A frequency exactly on an edge belongs to no band. AM Radio lies between 5e5 and 2e6 Hz: 1e6
    // is inside it, while both limits give an empty name.
    void boundsAreStrict() {
        QCOMPARE(spectrum::band(5e5f), QString());
        QCOMPARE(spectrum::band(2e6f), QString());
        QCOMPARE(spectrum::band(2e10f), QString());
        QCOMPARE(spectrum::band(6e16f), QString("X-Rays and Gamma Rays"));
        QCOMPARE(spectrum::band(1e6f), QString("AM Radio"));
        QCOMPARE(spectrum::band(0.0f), QString());
    }

    void opensWithPlaceholders() {
        tools::SpectrumWindow* w = window();
        QCOMPARE(w->windowTitle(), QString("Spectrum"));
        QCOMPARE(w->content()->size(), QSize(838, 544));
        // The slider already stands at 500, yet the labels hold plain words and there is no
        // marker: nothing is computed until the slider moves.
        QCOMPARE(kit::find<QSlider>(w, "slider")->value(), 500);
        QCOMPARE(kit::text(w, "freqdisplay"), QString("Frequency"));
        QCOMPARE(kit::text(w, "StaticText2"), QString("Type"));
        QCOMPARE(kit::text(w, "wavedisplay"), QString("Wavelength"));
        QVERIFY(!w->markerX());
        QVERIFY(!kit::picture("spectrumimage").isNull());
        // The picture is as large as the content, so marker columns can be counted in the
        // picture's own pixels.
        QCOMPARE(kit::picture("spectrumimage").size(), QSize(838, 544));
    }

    void sliderWritesReadOuts() {
        tools::SpectrumWindow* w = window();
        slide(w, 0);
        QCOMPARE(kit::text(w, "freqdisplay"), QString("Frequency: 3.e19 Hz"));
        QCOMPARE(kit::text(w, "wavedisplay"), QString("Wavelength: 1.e-11 m"));
        QCOMPARE(kit::text(w, "StaticText2"), QString("X-Rays and Gamma Rays"));
        QCOMPARE(w->markerX(), std::optional<int>(675));
        slide(w, 500);
        QCOMPARE(kit::text(w, "freqdisplay"), QString("Frequency: 3.e12 Hz"));
        QCOMPARE(kit::text(w, "wavedisplay"), QString("Wavelength: 1.e-4 m"));
        QCOMPARE(kit::text(w, "StaticText2"), QString("Infared"));
        QCOMPARE(w->markerX(), std::optional<int>(383));
        // From here the slider crosses two band edges by one position, the first downwards and the
        // second upwards, so the name must not depend on the direction of travel.
        slide(w, 199);
        QCOMPARE(kit::text(w, "StaticText2"), QString("Ultraviolet"));
        slide(w, 198);
        QCOMPARE(kit::text(w, "StaticText2"), QString("X-Rays and Gamma Rays"));
        slide(w, 341);
        QCOMPARE(kit::text(w, "StaticText2"), QString("Visible Light"));
        slide(w, 342);
        QCOMPARE(kit::text(w, "StaticText2"), QString("Infared"));
        // Past the last band the name stays.
        slide(w, 984);
        QCOMPARE(kit::text(w, "StaticText2"), QString("AM Radio"));
        slide(w, 1000);
        QCOMPARE(kit::text(w, "StaticText2"), QString("AM Radio"));
        // Position 1000 has no band of its own, but the frequency and the marker still follow the
        // slider.
        QCOMPARE(kit::text(w, "freqdisplay"), QString("Frequency: 3.e5 Hz"));
        QCOMPARE(w->markerX(), std::optional<int>(90));
    }

    // One marker, at the current position, also after a repaint.
    void markerIsDrawnOnce() {
        tools::SpectrumWindow* w = window();
        // Leaves a marker at column 675, which the next move must remove.
        slide(w, 0);
        slide(w, 500);
        QImage shot(w->content()->size(), QImage::Format_ARGB32);
        w->content()->render(&shot);
        const QColor orange(255, 155, 0);
        QCOMPARE(shot.pixelColor(383, 200), orange);
        QVERIFY(shot.pixelColor(675, 200) != orange);
        // A second image is painted from scratch, so the marker has to come from the paint code
        // and not from a single drawing made when the slider moved.
        QImage again(w->content()->size(), QImage::Format_ARGB32);
        w->content()->render(&again);
        QCOMPARE(again.pixelColor(383, 220), orange);
    }
};

KELVARA_TEST_MAIN(TestSpectrum)
#include "tst_spectrum.moc"
