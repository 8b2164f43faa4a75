#include "kit/timer.h"

namespace kit {

Timer::Timer(QObject* owner, const QString& name, int mode, int periodMs,
             std::function<void()> action)
    : QObject(owner), period_(periodMs), action_(std::move(action)) {
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (mode_ == 1) {
            mode_ = 0;
            timer_.stop();
        }
        fire();
    });
    setMode(mode);
}

void Timer::setMode(int mode) {
    mode_ = mode;
    timer_.stop();
    if (mode == 1 || mode == 2) {
        timer_.setSingleShot(mode == 1);
        timer_.start(period_);
    }
}

void Timer::setPeriod(int ms) {
    period_ = ms;
    if (timer_.isActive())
        timer_.start(period_);
}

void Timer::fire() {
    if (action_)
        action_();
    emit fired();
}

}  // namespace kit
