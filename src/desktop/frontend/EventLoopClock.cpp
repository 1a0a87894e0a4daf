// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventLoopClock.h"

namespace kord::desktop {

namespace {

// Gives playback_ a millisecond reading from elapsed_ and a way to arm wakeUp_, whose timeout
// calls wake(); both are declared before playback_ because its callbacks use them.
QElapsedTimer started() {
    QElapsedTimer timer;
    timer.start();
    return timer;
}

} // namespace

EventLoopClock::EventLoopClock()
    : elapsed_(started()),
      playback_([this] { return static_cast<double>(elapsed_.nsecsElapsed()) / 1e6; },
                [this](double wait) {
                    // A negative wait disarms the timer; otherwise the fraction is dropped, so 2.7
                    // arms 2 ms.
                    if (wait < 0) {
                        wakeUp_.stop();
                    } else {
                        wakeUp_.start(static_cast<int>(wait));
                    }
                }) {
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, [this] { playback_.wake(); });
}

} // namespace kord::desktop
