// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceAnnouncer.h"

#include "Application.h"
#include "Form.h"
#include "ImageControl.h"

#include <QAccessible>

namespace kord::forms {

namespace {

// Tells assistive technology when the texts on an image control's surface change.
// announceSurfaceChange finds or creates the announcer, a direct child of the control that is
// destroyed with it. With a clock, the announcer looks at once if the quiet time is over, and
// otherwise sets a timer. It sends an event only if the texts differ from the last announced, to
// the installed handler or else to Qt.
std::function<void(QAccessibleEvent*)>& announcementHandler() {
    static std::function<void(QAccessibleEvent*)> handler;
    return handler;
}

timing::Clock* clockOf(const ImageControl& control) {
    auto* form = qobject_cast<Form*>(control.window());
    return form ? &form->application().clock() : nullptr;
}

} // namespace

SurfaceAnnouncer::SurfaceAnnouncer(ImageControl& control, timing::Clock* clock)
    : QObject(&control), control_(control), clock_(clock) {
    if (clock_) {
        deferred_.emplace(*clock_);
        deferred_->onTimer = [this] { announceIfChanged(); };
    }
}

void SurfaceAnnouncer::surfaceChanged() {
    if (!clock_ || !lastLook_ || clock_->now() - *lastLook_ >= kQuietTime) {
        announceIfChanged();
    } else if (!deferred_->enabled()) {
        // Waits only for the rest of the quiet time: a change 300 ms after the last look waits
        // kQuietTime - 300. Further changes find the timer enabled and cannot push the look back.
        deferred_->setInterval(static_cast<int>(*lastLook_ + kQuietTime - clock_->now()));
        deferred_->setEnabled(true);
    }
}

void SurfaceAnnouncer::announceIfChanged() {
    if (deferred_) {
        deferred_->setEnabled(false);
    }
    if (!control_.isVisible() || !control_.hasCanvas()) {
        return;
    }
    // Counts as a look even if the texts prove unchanged.
    if (clock_) {
        lastLook_ = clock_->now();
    }
    std::vector<std::string> texts = control_.canvas().visibleTexts();
    if (texts == announced_) {
        return;
    }
    announced_ = std::move(texts);
    QAccessibleEvent event(&control_, QAccessible::NameChanged);
    if (announcementHandler()) {
        announcementHandler()(&event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

void announceSurfaceChange(ImageControl& control) {
    if (!announcementHandler() && !QAccessible::isActive()) {
        return;
    }
    auto* announcer = control.findChild<SurfaceAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new SurfaceAnnouncer(control, clockOf(control));
    }
    announcer->surfaceChanged();
}

void installAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler) {
    announcementHandler() = std::move(handler);
}

} // namespace kord::forms
