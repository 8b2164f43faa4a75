#pragma once
// The "Spectrum" window: one slider sweeps the electromagnetic spectrum, with the
// frequency, the wavelength, the band's name and a marker on the picture.

#include <optional>

#include "kit/window.h"

namespace tools {

class SpectrumWindow : public kit::Window {
    Q_OBJECT
  public:
    SpectrumWindow();

    void enableMenuItems() override;
    // Where the marker stands; none before the slider first moves.
    std::optional<int> markerX() const { return marker_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void moved();

    std::optional<int> marker_;
};

}  // namespace tools
