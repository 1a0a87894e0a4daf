#include "Clock.h"

#include "Timer.h"

#include <algorithm>

namespace kord::forms {

void Clock::attach(Timer* timer) {
    timers_.push_back(timer);
}

void Clock::detach(Timer* timer) {
    std::erase(timers_, timer);
    scheduleChanged();
}

void Clock::scheduleChanged() {
    if (listener_) {
        listener_();
    }
}

void Clock::tickDone() {
    if (tickListener_) {
        tickListener_();
    }
    scheduleChanged();
}

Timer* Clock::earliestDueBy(Ms time) const {
    Timer* earliest = nullptr;
    for (Timer* timer : timers_) {
        // A timer with no interval never ticks.
        if (!timer->enabled_ || timer->interval_ <= 0 || timer->due_ > time) {
            continue;
        }
        if (!earliest || timer->due_ < earliest->due_ ||
            (timer->due_ == earliest->due_ && timer->sequence_ < earliest->sequence_)) {
            earliest = timer;
        }
    }
    return earliest;
}

Clock::Ms Clock::nextDue() const {
    Ms earliest = -1;
    for (const Timer* timer : timers_) {
        if (timer->enabled_ && timer->interval_ > 0 && (earliest < 0 || timer->due_ < earliest)) {
            earliest = timer->due_;
        }
    }
    return earliest;
}

void Clock::advance(Ms ms) {
    const Ms end = now_ + ms;
    while (Timer* timer = earliestDueBy(end)) {
        now_ = timer->due_;
        timer->fire();
    }
    now_ = end;
}

void Clock::catchUp(Ms time) {
    if (time < now_) {
        return;
    }
    now_ = time;
    // Each timer due now ticks once; its next tick is the next one of its period that still
    // lies ahead. A handler may enable other timers, which are then due an interval later and
    // so never fire here.
    while (Timer* timer = earliestDueBy(time)) {
        timer->fire();
    }
}

} // namespace kord::forms
