#pragma once
// The about window: a picture, the read-only about text (version history, credits,
// a legal notice and, far below, a few quotations) and "More Info".

#include "kit/window.h"

namespace help {

class AboutWindow : public kit::Window {
    Q_OBJECT
  public:
    AboutWindow();

    void enableMenuItems() override;
};

}  // namespace help
