// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timing/RealTimeDriver.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kord::desktop {

// Drives the program's clock from the Qt event loop: one precise single-shot timer is always
// armed for the earliest due tick (see timing::RealTimeDriver).
class EventLoopClock : public QObject {
    Q_OBJECT
public:
    EventLoopClock();

    timing::Clock& clock() { return driver_.clock(); }
    timing::RealTimeDriver& driver() { return driver_; }

private:
    QElapsedTimer elapsed_;
    QTimer wakeUp_;
    timing::RealTimeDriver driver_;
};

} // namespace kord::desktop
