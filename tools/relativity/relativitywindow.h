#pragma once
// The relativistic effects window: three reference frames in, six result blocks
// out (one per ordered pair of frames), and two speed converters that a button
// reveals by widening the window.

#include "kit/window.h"

namespace tools {

class RelativityWindow : public kit::Window {
    Q_OBJECT
  public:
    RelativityWindow();

    void enableMenuItems() override;
    // "Calculate": fills the 24 result labels, or refuses a speed of c or more.
    void calculate();
    // "Show Converters" / "Hide Converters": widens or narrows the window.
    void toggleConverters();

    static constexpr int kNarrow = 644;
    static constexpr int kWide = 886;
    static constexpr int kHeight = 599;
};

}  // namespace tools
