#pragma once
// A window that fades in when shown through showFaded() and fades out before it
// closes. The fade is a short timed change of the window's opacity on the event
// loop (never a busy wait): 60 ms in, 240 ms out.

#include <QElapsedTimer>
#include <QTimer>

#include "kit/window.h"

namespace app {

// One moment of a fade: the opacity to set and whether the fade is over. The
// opacity is clamped to 0..1; a span of zero (or less) is over at once, at the
// target opacity.
struct FadeStep {
    double alpha;
    bool done;
};
FadeStep fadeStep(double elapsedMs, double spanMs, bool fadingIn);

inline constexpr int kFadeInMs = 60;
inline constexpr int kFadeOutMs = 240;

class FadeWindow : public kit::Window {
    Q_OBJECT
  public:
    explicit FadeWindow(const QString& className, bool withMenuBar = true);

    // Shows the window (visible and in front), then fades it in.
    void showFaded();
    void fadeIn();
    void fadeOut();

    // The opacity the fade last gave the window (1 before any fade).
    double alpha() const { return alpha_; }
    bool isFading() const { return ticker_.isActive(); }
    // Ends a running fade at once at its target opacity (tests, and the end of
    // start-up when there is no time to lose).
    void finishFade();

  signals:
    // Raised after the window has faded out on closing, just before it goes.
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void startFade(bool fadingIn, int spanMs);
    void step();

    QTimer ticker_;
    QElapsedTimer clock_;
    int spanMs_ = 0;
    double alpha_ = 1.0;
    bool fadingIn_ = false;
    bool closeAfterFade_ = false;
    bool fadedForClose_ = false;
};

}  // namespace app
