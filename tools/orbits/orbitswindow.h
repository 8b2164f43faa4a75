#pragma once
// The orbit viewer "Orbits": an ellipse typed as its semi-axes or chosen from a
// list of planets, its results, a graph whose two sliders reshape it, a pointer
// read-out in AU, two pages of notes and two AU / metre converters. Close Window
// hides it (it keeps everything); the close box destroys it.

#include "kit/window.h"

class QPainter;

namespace tools {

class OrbitsWindow : public kit::Window {
    Q_OBJECT
  public:
    OrbitsWindow();

    void open() override;
    void enableMenuItems() override;

    // The window's methods: redraw the orbit, write the results, follow the sliders.
    void orbitmethod();
    void maincalc();
    void scrollmethod();
    void eccentricity() {}  // kept empty: nothing derives e here

    // Handlers, as the controls run them.
    void choosePlanet(int row);
    void calculate();
    void pointerMoved(int x);
    void switchPage();

    // Guards of the slider chains and the graph's scale (AU for a slider at 400).
    int trigger = 0;
    int onandoff = 0;
    double graphscale = 0;

  private:
    void paintOrbit(QPainter& painter) const;
    void sliderMoved();
    void convertAuToMetres();
    void convertMetresToAu();
};

}  // namespace tools
