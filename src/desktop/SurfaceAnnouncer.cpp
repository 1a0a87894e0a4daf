// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceAnnouncer.h"

#include "ImageControlWidget.h"
#include "forms/Application.h"
#include "forms/Form.h"

#include <QAccessible>

namespace kord::desktop {

namespace {

// One handler is shared by the whole process; it is returned by reference so that
// installAnnouncementHandler() can replace it. While it is empty, announcements go to Qt.
std::function<void(QAccessibleEvent*)>& announcementHandler() {
    static std::function<void(QAccessibleEvent*)> handler;
    return handler;
}

timing::Clock* clockOf(const ImageControlWidget& control) {
    return &control.image().form().application().clock();
}

} // namespace

// The control is the QObject parent, so it deletes the announcer, and announceSurfaceChange()
// finds it again among the control's children.
SurfaceAnnouncer::SurfaceAnnouncer(ImageControlWidget& control, timing::Clock* clock)
    : QObject(&control), control_(control),
      watch_(control.image(), clock, [this](const std::vector<std::string>&) { announce(); }) {}

void SurfaceAnnouncer::announce() {
    // The event lives on the stack, so a handler must not keep the pointer after it returns.
    QAccessibleEvent event(&control_, QAccessible::NameChanged);
    if (announcementHandler()) {
        announcementHandler()(&event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

void announceSurfaceChange(ImageControlWidget& control) {
    // Checked before the lookup, so no announcer is created until somebody listens.
    if (!announcementHandler() && !QAccessible::isActive()) {
        return;
    }
    // Reusing the announcer sends successive changes of one control through the same watch.
    auto* announcer = control.findChild<SurfaceAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new SurfaceAnnouncer(control, clockOf(control));
    }
    announcer->surfaceChanged();
}

void installAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler) {
    announcementHandler() = std::move(handler);
}

} // namespace kord::desktop
