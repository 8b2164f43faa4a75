#pragma once
// The "Motion Analysis" window: initial position, velocity, acceleration and a
// time span in; position, velocity and acceleration graphs with read-outs and
// zoom, and the motion as a data table, out.

#include "kit/window.h"
#include "tools/motion/motionmodel.h"

namespace tools {

class MotionWindow : public kit::Window {
    Q_OBJECT
  public:
    MotionWindow();

    void open() override;
    void enableMenuItems() override;

    // Brings the visible tab up to date: the graphs on "Graphs", else the table.
    void mainmethod();
    // Refills both data tables from the properties and the increment.
    void listmethod();

    // The window's properties.
    motion::Motion motion;
    motion::Zooms zooms;
    double xtime = 0;

  private:
    void redrawGraphs();
    void step(const char* field, double motion::Motion::*property, double by);
    void readOut(int x);
    void fillCustomRow(float t);
};

}  // namespace tools
