#pragma once
// The relativistic effects help window: three pages deriving time dilation with a
// light clock, the addition of velocities and the gamma forms the tool computes.

#include "kit/window.h"

namespace help {

class RelativityHelp : public kit::Window {
    Q_OBJECT
  public:
    RelativityHelp();

    void enableMenuItems() override;
    // Shows page `value` (0 to 2) and its title.
    void turnTo(int value);
};

}  // namespace help
