// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timing/Clock.h"
#include "timing/Timer.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAccessibleEvent;

namespace kord::desktop {

class ImageControlWidget;

// Tells assistive technology when the texts on an image control's drawing surface change, as
// a change of the control's name. An animation changes the surface many times a second, so the
// surface is looked at no more often than once a second of the program's clock; a change that
// falls within that second is looked at when the second is over, so the picture an animation
// ends on is always told.
class SurfaceAnnouncer : public QObject {
    Q_OBJECT
public:
    static constexpr timing::Clock::Ms kQuietTime = 1000;

    // Without a clock (a control outside any form) every change is looked at at once.
    SurfaceAnnouncer(ImageControlWidget& control, timing::Clock* clock);

    // The surface shows something new.
    void surfaceChanged();

private:
    void announceIfChanged();

    ImageControlWidget& control_;
    timing::Clock* clock_;
    std::optional<timing::Timer> deferred_;
    std::optional<timing::Clock::Ms> lastLook_;
    std::vector<std::string> announced_;
};

// Called whenever an image control has shown new drawing; does nothing unless assistive
// technology listens (or an announcement handler is installed).
void announceSurfaceChange(ImageControlWidget& control);

// Where announcements go: by default to Qt, which hands them to the platform's assistive
// technology. Installing a handler sends them there instead and announces even when no
// assistive technology listens (tests watch the announcements so); an empty handler restores
// the default.
void installAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler);

} // namespace kord::desktop
