#pragma once
// The start window: the program's first window. Its Open handler loads the
// preferences file into the options, opens Set One, makes Sets Two and Three
// exist (hidden) and fades itself out; its timer hides it once the event loop runs.

#include "app/fadewindow.h"

namespace kit {
class Timer;
}

namespace app {

class StartWindow : public FadeWindow {
    Q_OBJECT
  public:
    StartWindow();
    void open() override;

    kit::Timer* timer() const { return timer_; }
    // Timer1's action: hides the window and stops the timer, which has no more
    // work once the window is hidden.
    void timerAction();

  private:
    kit::Timer* timer_;
};

// Ends start-up at once: the start window's fade is finished and its timer's tick
// is run now instead of 2 s later (tests, the render command).
void finishStartWindow();

}  // namespace app
