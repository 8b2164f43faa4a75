#pragma once
// The "Atwood Calculator" window: two masses and a distance in, the string's
// tension, net force, acceleration, travel time and velocities out.

#include "kit/window.h"

class QKeyEvent;

namespace tools {
class FieldEditMenu;

class AtwoodWindow : public kit::Window {
    Q_OBJECT
  public:
    AtwoodWindow();

    void enableMenuItems() override;
    // Computes every result from the three inputs and writes them.
    void atwood();

  protected:
    // Return and Enter press "Calculate", the window's default button.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    FieldEditMenu* menu_ = nullptr;
};

}  // namespace tools
