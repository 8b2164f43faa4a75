#include "kit/timer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace kit {
namespace {

struct HeldClock {
    bool held = false;
    qint64 now = 0;
    std::vector<Timer*> timers;  // every timer, in the order made
};

HeldClock& heldClock() {
    static auto* c = new HeldClock;  // never destroyed: a timer may go after static teardown
    return *c;
}

// A timer whose action never lets go must not stop time: one advance fires at most
// this many times in all.
constexpr int kMaxFiringsPerAdvance = 10000;

}  // namespace

Timer::Timer(QObject* owner, const QString& name, int mode, int periodMs,
             std::function<void()> action)
    : QObject(owner), period_(periodMs), action_(std::move(action)) {
    setObjectName(name);
    heldClock().timers.push_back(this);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::expire);
    setMode(mode);
}

Timer::~Timer() {
    auto& timers = heldClock().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::setMode(int mode) {
    mode_ = mode;
    timer_.stop();
    armed_ = false;
    if (mode == 1 || mode == 2)
        start();
}

void Timer::setPeriod(int ms) {
    period_ = ms;
    if (isActive())
        start();
}

bool Timer::isActive() const {
    return heldClock().held ? armed_ : timer_.isActive();
}

void Timer::start() {
    if (heldClock().held) {
        armed_ = true;
        dueAt_ = heldClock().now + std::max(period_, 0);
        return;
    }
    timer_.setSingleShot(mode_ == 1);
    timer_.start(period_);
}

void Timer::expire() {
    if (mode_ == 1) {
        mode_ = 0;
        timer_.stop();
        armed_ = false;
    }
    fire();
}

void Timer::fire() {
    if (action_)
        action_();
    emit fired();
}

void holdTimerClock(bool held) {
    HeldClock& c = heldClock();
    if (c.held == held)
        return;
    // Which timers run carries over; how far into its period each was does not.
    std::vector<Timer*> running;
    for (Timer* t : c.timers)
        if (t->isActive())
            running.push_back(t);
    for (Timer* t : c.timers) {
        t->timer_.stop();
        t->armed_ = false;
    }
    c.held = held;
    for (Timer* t : running)
        t->start();
}

bool timerClockHeld() {
    return heldClock().held;
}

void advanceHeldClock(int ms) {
    HeldClock& c = heldClock();
    if (!c.held)
        return;
    const qint64 until = c.now + std::max(ms, 0);
    for (int firings = 0; firings < kMaxFiringsPerAdvance; ++firings) {
        // The earliest due; an action may make or delete timers, so look afresh.
        Timer* next = nullptr;
        for (Timer* t : c.timers)
            if (t->armed_ && t->dueAt_ <= until && (!next || t->dueAt_ < next->dueAt_))
                next = t;
        if (!next)
            break;
        c.now = std::max(c.now, next->dueAt_);
        if (next->mode_ == 2)
            next->dueAt_ = c.now + std::max(next->period_, 1);
        next->expire();
    }
    c.now = until;
}

qint64 timerClockMs() {
    if (heldClock().held)
        return heldClock().now;
    static QElapsedTimer steady = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return steady.elapsed();
}

}  // namespace kit
