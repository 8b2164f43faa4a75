#pragma once
// The "Standard Deviation" window: one to eight values, their population standard
// deviation recomputed on every change.

#include "kit/window.h"

namespace tools {
class FieldEditMenu;

class StandardDeviationWindow : public kit::Window {
    Q_OBJECT
  public:
    StandardDeviationWindow();

    void enableMenuItems() override;
    // Recomputes the result from the value fields and the number of terms.
    void standard();

  private:
    void termsChosen();

    FieldEditMenu* menu_ = nullptr;
};

}  // namespace tools
