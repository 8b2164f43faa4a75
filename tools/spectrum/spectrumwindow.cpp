/*
 * Builds a slider with text read-outs and keeps a marker over a picture in step with it. A slider
 * change computes a new reading, updates the texts, stores the marker's column and requests two
 * narrow repaints. The drawing itself happens later, in the event filter on the content widget,
 * which relies on the stored column alone.
 */
#include "tools/spectrum/spectrumwindow.h"

#include <QEvent>
#include <QPainter>
#include <QSlider>

#include "kit/forms.h"
#include "kit/media.h"
#include "kit/menus.h"
#include "tools/spectrum/spectrummodel.h"

KIT_REGISTER_WINDOW("spectrum", tools::SpectrumWindow)

namespace tools {

SpectrumWindow::SpectrumWindow() : kit::Window(QStringLiteral("spectrum")) {
    setWindowTitle(QStringLiteral("Spectrum"));
    setFormSize(838, 544);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    kit::build(
        content(),
        {
            kit::ctl(kit::Kind::Slider, "slider", 19, 508, 788, 16).range(0, 1000, 500),
            kit::label("freqdisplay", 19, 429, 216, 20, "Frequency").size(16),
            kit::label("StaticText2", 260, 429, 318, 20, "Type").size(16).aligned(centre),
            kit::label("wavedisplay", 611, 429, 207, 20, "Wavelength").size(16).aligned(right),
            kit::label("StaticText1", 238, 350, 100, 20, "Untitled").hidden(),
            kit::label("StaticText3", 239, 371, 100, 20, "Untitled").hidden(),
        });
    auto* slider = kit::find<QSlider>(this, "slider");
    slider->setOrientation(Qt::Horizontal);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTracking(true);
    // Connected once the slider is set up, so the setup does not run moved() and marker_ stays
    // empty until the first change.
    kit::onChange(this, "slider", [this] { moved(); });

    // The content widget is a separate object, so its paint events reach this class through the
    // filter.
    content()->installEventFilter(this);

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

void SpectrumWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

void SpectrumWindow::moved() {
    const spectrum::Reading r = spectrum::at(kit::find<QSlider>(this, "slider")->value());
    kit::setText(this, "freqdisplay", spectrum::frequencyText(r));
    kit::setText(this, "wavedisplay", spectrum::wavelengthText(r));
    // Only the strip under the old and the new marker needs drawing again.
    if (marker_)
        content()->update(*marker_ - 2, 170, 5, 95);
    // Replaced only after the old strip was queued for repainting, or the old line could stay on
    // screen. For a marker at 383 a strip spans columns 381 to 385 and rows 170 to 264, which
    // holds the two-pixel line from row 176 to 257.
    marker_ = r.x;
    content()->update(r.x - 2, 170, 5, 95);
    // Outside every band the name shown stays.
    if (!r.band.isEmpty())
        kit::setText(this, "StaticText2", r.band);
}

bool SpectrumWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == content() && e->type() == QEvent::Paint) {
        // The painter is scoped to this block, so it has ended before the event is passed on to
        // the base class below.
        QPainter painter(content());
        const QPixmap backdrop = kit::picture(QStringLiteral("spectrumimage"));
        if (!backdrop.isNull())
            painter.drawPixmap(0, 0, backdrop);
        if (marker_) {
            painter.setPen(QPen(QColor(255, 155, 0), 2));
            painter.drawLine(*marker_, 176, *marker_, 257);
        }
    }
    return kit::Window::eventFilter(watched, e);
}

}  // namespace tools
