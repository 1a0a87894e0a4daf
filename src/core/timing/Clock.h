// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kord::timing {

class Timer;

// The one time base of all timers. The program drives it from the Qt event loop
// (EventLoopClock); tests and tools step it with advance(). Due ticks fire one at a time in
// time order, each handler running to its end before the next tick is looked at.
class Clock {
public:
    using Ms = std::int64_t;

    Clock() = default;
    // A clock that follows a real time source (milliseconds since the program started)
    // instead of being stepped.
    explicit Clock(std::function<Ms()> realTime) : realTime_(std::move(realTime)) {}
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    Ms now() const { return realTime_ ? realTime_() : now_; }

    // Lets `ms` milliseconds pass as on an ideal machine: every tick that falls due fires,
    // at its own time, in order.
    void advance(Ms ms);

    // Moves to `time` as a real event loop does when it comes back late: every timer that
    // is due ticks once, and a tick that came late is not made up.
    void catchUp(Ms time);

    // Delivers the next due tick and only that one (the earliest timer's; of those due
    // together, the one scheduled first), at its due time: a stepped clock moves on to it, a
    // real-time clock's source must have got there. Returns false where no timer is enabled.
    bool tickNext();

    // The earliest time a timer is due, or -1 when none is enabled.
    Ms nextDue() const;

    // Told whenever the earliest due time may have changed (a timer enabled, disabled or
    // given a new interval), so that a wall-clock playback can re-arm its wake-up.
    void setScheduleListener(std::function<void()> listener) { listener_ = std::move(listener); }

    // Told after every tick's handler has run (to show what it drew).
    void setTickListener(std::function<void()> listener) { tickListener_ = std::move(listener); }

    // Ticks that reached a timer against the rules: a timer that is disabled, or one whose
    // previous tick's handler has not returned yet (a handler that lets the clock run). Such a
    // tick is counted and dropped, not handled; a sound program never has one.
    int faults() const { return faults_; }
    // What the latest of them was, empty while there was none.
    const std::string& lastFault() const { return lastFault_; }

private:
    friend class Timer;
    void attach(Timer* timer);
    void detach(Timer* timer);
    void scheduleChanged();
    Timer* earliestDueBy(Ms time) const;
    void deliver(Timer* timer);
    void fault(std::string what);

    Ms now_ = 0;
    std::uint64_t nextSequence_ = 0;
    std::vector<Timer*> timers_;
    // The timers whose handlers are running, innermost last; null where one was destroyed by
    // its own handler, so that nothing touches it after the handler returns.
    std::vector<Timer*> handling_;
    int faults_ = 0;
    std::string lastFault_;
    std::function<void()> listener_;
    std::function<void()> tickListener_;
    std::function<Ms()> realTime_;
};

} // namespace kord::timing
