// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timing/Clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kord::desktop {

// Drives a real-time Clock from the Qt event loop: one precise single-shot timer is always
// armed for the earliest due tick, so that ticks are never queued and a late tick is not made
// up.
class EventLoopClock : public QObject {
    Q_OBJECT
public:
    EventLoopClock();

    timing::Clock& clock() { return clock_; }

private:
    void rearm();
    void wake();

    QElapsedTimer elapsed_;
    timing::Clock clock_;
    QTimer wakeUp_;
};

} // namespace kord::desktop
