#pragma once
// The "Vector Method" window: the component method written out, number by number,
// for the vectors of Set One's vectors page. It keeps no data of its own: every
// activation reads the page again and rewrites its twenty texts.

#include "kit/window.h"

namespace tools {

class VectorMethodWindow : public kit::Window {
    Q_OBJECT
  public:
    VectorMethodWindow();

    void enableMenuItems() override;
    // Reads the vectors page and rewrites every text (Activate).
    void refresh();

  protected:
    bool event(QEvent* event) override;
};

}  // namespace tools
