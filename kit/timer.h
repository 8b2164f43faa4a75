#pragma once
// Timer controls: Mode 0 off, 1 fire once and then turn off, 2 fire every Period
// until stopped (or until the window that owns it closes). Each firing runs the
// action on the event loop.

#include <QObject>
#include <QTimer>

#include <functional>

namespace kit {

class Timer : public QObject {
    Q_OBJECT
  public:
    // A named timer owned by `owner` (found again with kit::find<kit::Timer>).
    Timer(QObject* owner, const QString& name, int mode, int periodMs,
          std::function<void()> action = {});

    int mode() const { return mode_; }
    // Setting the mode (re)starts the timer: 1 and 2 count a full period from now.
    void setMode(int mode);
    int period() const { return period_; }
    void setPeriod(int ms);
    bool isActive() const { return timer_.isActive(); }
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // Runs the action as a firing would (tests use it instead of waiting).
    void fire();

  signals:
    void fired();

  private:
    QTimer timer_;
    int mode_ = 0;
    int period_ = 0;
    std::function<void()> action_;
};

}  // namespace kit
