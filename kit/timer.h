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
    ~Timer() override;

    int mode() const { return mode_; }
    // Setting the mode (re)starts the timer: 1 and 2 count a full period from now.
    void setMode(int mode);
    int period() const { return period_; }
    void setPeriod(int ms);
    bool isActive() const;
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // Runs the action as a firing would (tests use it instead of waiting).
    void fire();

  signals:
    void fired();

  private:
    friend void holdTimerClock(bool held);
    friend void advanceHeldClock(int ms);
    void start();
    // A period is over: a one-shot turns off, then the action runs.
    void expire();

    QTimer timer_;
    int mode_ = 0;
    int period_ = 0;
    // While the clock is held: whether the timer runs, and when it is next due.
    bool armed_ = false;
    qint64 dueAt_ = 0;
    std::function<void()> action_;
};

// Runs that must repeat exactly (the monkey replaying a seed) take every timer off
// the wall clock: while the clock is held no timer fires by itself, and
// advanceHeldClock moves time on by `ms`, firing each timer that comes due in
// order of its due time (earlier-made timers first on a tie). A timer of period 0
// counts as 1 ms. Releasing the clock restarts running timers for a full period.
void holdTimerClock(bool held);
bool timerClockHeld();
void advanceHeldClock(int ms);
// The time timers run on, in ms from an arbitrary start: a steady clock, or the
// held clock while it is held, so that what a timer's action measures repeats too.
qint64 timerClockMs();

}  // namespace kit
