// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/SurfaceTextWatch.h"

#include <QObject>
#include <functional>

class QAccessibleEvent;

namespace kord::desktop {

class ImageControlWidget;

// Tells assistive technology when the texts on an image control's drawing surface change, as
// a change of the control's name, at the pace of a forms::SurfaceTextWatch.
class SurfaceAnnouncer : public QObject {
    Q_OBJECT
public:
    // Without a clock (a control outside any form) every change is looked at at once.
    SurfaceAnnouncer(ImageControlWidget& control, timing::Clock* clock);

    // The surface shows something new.
    void surfaceChanged() { watch_.surfaceChanged(); }

private:
    void announce();

    ImageControlWidget& control_;
    forms::SurfaceTextWatch watch_;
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
