#pragma once
// The "Atwood Calculator" window: two masses and a distance in, the string's
// tension, net force, acceleration, travel time and velocities out.

#include "kit/window.h"

namespace tools {
class FieldEditMenu;

class AtwoodWindow : public kit::Window {
    Q_OBJECT
  public:
    AtwoodWindow();

    void enableMenuItems() override;
    // Computes every result from the three inputs and writes them.
    void atwood();

  private:
    FieldEditMenu* menu_ = nullptr;
};

}  // namespace tools
