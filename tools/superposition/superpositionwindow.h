#pragma once
// The "Superposition" window: three sine waves set by amplitude, frequency and
// phase (a field and a slider each), shown on their own and summed.

#include "kit/window.h"
#include "tools/superposition/superpositionmodel.h"

class QPainter;

namespace tools {

class SuperpositionWindow : public kit::Window {
    Q_OBJECT
  public:
    SuperpositionWindow();

    void open() override;
    void enableMenuItems() override;

    const superposition::State& state() const { return state_; }
    // Draws the graph from the state, as the canvas's paint does.
    void supermethod(QPainter& g) const;

  private:
    void redraw();

    superposition::State state_;
};

}  // namespace tools
