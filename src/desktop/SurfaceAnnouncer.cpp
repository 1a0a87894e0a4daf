// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceAnnouncer.h"

#include "ImageControlWidget.h"
#include "forms/Application.h"
#include "forms/Form.h"

#include <QAccessible>

namespace kord::desktop {

namespace {

std::function<void(QAccessibleEvent*)>& announcementHandler() {
    static std::function<void(QAccessibleEvent*)> handler;
    return handler;
}

timing::Clock* clockOf(const ImageControlWidget& control) {
    return &control.image().form().application().clock();
}

} // namespace

SurfaceAnnouncer::SurfaceAnnouncer(ImageControlWidget& control, timing::Clock* clock)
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
        deferred_->setInterval(static_cast<int>(*lastLook_ + kQuietTime - clock_->now()));
        deferred_->setEnabled(true);
    }
}

void SurfaceAnnouncer::announceIfChanged() {
    if (deferred_) {
        deferred_->setEnabled(false);
    }
    if (!control_.isVisible() || !control_.image().hasCanvas()) {
        return;
    }
    if (clock_) {
        lastLook_ = clock_->now();
    }
    std::vector<std::string> texts = control_.image().canvas().visibleTexts();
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

void announceSurfaceChange(ImageControlWidget& control) {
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

} // namespace kord::desktop
