#pragma once
// The refraction bench "Optics": two media, each from a list, a typed index or an
// index slider, and an angle of incidence typed or slid; a schematic ray diagram
// and the refraction, critical and polarizing angles and the speeds in each
// medium. Close Window closes it.

#include "kit/window.h"

class QPainter;

namespace tools {

class OpticsWindow : public kit::Window {
    Q_OBJECT
  public:
    OpticsWindow();

    void open() override;
    void enableMenuItems() override;

    // Rewrites the eight result labels and redraws the diagram.
    void opticsmethod();
    // The older refraction method: writes θr from the typed angle; nothing calls it.
    void maincalc();

    // Guards of the handler chains (see the handlers).
    int trigger = 0;     // the angle field is moving the angle slider
    int trigger2 = 0;    // the angle slider is writing the angle field
    int popup = 0;       // a list may write its medium's index (1 once open)
    int dontchange = 0;  // a list is writing its index field

  private:
    void paintDiagram(QPainter& painter) const;
    void mediumChosen(int medium);
    void indexTyped(int medium);
    void indexSlid(int medium);
    void angleTyped();
    void angleSlid();
    void switchPage();
};

}  // namespace tools
