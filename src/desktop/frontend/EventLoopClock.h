// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timing/WallClockPlayback.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace kord::desktop {

// Drives the program's clock from the Qt event loop: one precise single-shot timer is always
// armed for the earliest due tick (see timing::WallClockPlayback).
class EventLoopClock : public QObject {
    Q_OBJECT
public:
    EventLoopClock();

    timing::Clock& clock() { return playback_.clock(); }
    timing::WallClockPlayback& playback() { return playback_; }

private:
    QElapsedTimer elapsed_;
    QTimer wakeUp_;
    timing::WallClockPlayback playback_;
};

} // namespace kord::desktop
