// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenAnnouncer.h"

#include "AnnouncementWidget.h"
#include "desktop/frontend/FormWindow.h"
#include "desktop/frontend/ImageControlWidget.h"
#include "forms/Application.h"

#include <QAccessible>

namespace kord::desktop {

namespace {

// Turns changes in what a form's window shows into accessibility events. A ScreenReading, given
// the form and its application's clock, calls tell() with the news, and tell() raises the events
// through send(), which hands them to the installed handler or, without one, to Qt. The handler is
// a single function shared by all windows. A widget reports a change through announceChange(),
// which finds the announcer by way of the widget's window.
std::function<void(QAccessibleEvent*)>& announcementHandler() {
    static std::function<void(QAccessibleEvent*)> handler;
    return handler;
}

void send(QObject* object, QAccessible::Event type) {
    // The event lives on the stack, so a handler must not keep the pointer after it returns.
    QAccessibleEvent event(object, type);
    if (announcementHandler()) {
        announcementHandler()(&event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

ScreenAnnouncer::ScreenAnnouncer(FormWindow& window)
    : QObject(&window), window_(window), notification_(new AnnouncementWidget(&window)),
      reading_(window.form(), &window.form().application().clock(),
               [this](const forms::ScreenReading::News& news) { tell(news); }) {}

void ScreenAnnouncer::tell(const forms::ScreenReading::News& news) {
    if (news.captionChanged) {
        send(&window_, QAccessible::NameChanged);
    }
    if (news.pageChanged) {
        for (auto* image : window_.findChildren<ImageControlWidget*>()) {
            if (image->isVisible()) {
                send(image, QAccessible::NameChanged);
                send(image, QAccessible::DescriptionChanged);
            }
        }
        send(&window_, QAccessible::DescriptionChanged);
    }
    if (!news.text.empty()) {
        // The text is stored before the event goes out, because a listener asks the widget for its
        // name in answer to the event.
        notification_->setAnnouncement(QString::fromStdString(news.text));
        send(notification_, QAccessible::ObjectShow);
    }
}

QString pageOf(const forms::Form& form) {
    QStringList lines;
    for (const std::string& line : forms::pageLines(form)) {
        lines.append(QString::fromStdString(line));
    }
    return lines.join(QLatin1Char('\n'));
}

void announceChange(QWidget& widget) {
    // A widget in another kind of window has no announcer and is passed over.
    if (auto* window = qobject_cast<FormWindow*>(widget.window())) {
        window->announcer().changed();
    }
}

bool announcementsListened() {
    return announcementHandler() || QAccessible::isActive();
}

void installAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler) {
    announcementHandler() = std::move(handler);
}

} // namespace kord::desktop
