// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/ScreenReading.h"

#include <QObject>
#include <functional>

class QAccessibleEvent;

namespace kord::forms {
class Form;
}

namespace kord::desktop {

class AnnouncementWidget;
class FormWindow;

// Tells assistive technology what a form's window shows as it changes, at the pace of a
// forms::ScreenReading: the news as a notification, which a screen reader speaks whatever has
// the focus, and a change of the window's caption and of its drawing surfaces' names, which
// a client keeps in step with.
class ScreenAnnouncer : public QObject {
    Q_OBJECT
public:
    explicit ScreenAnnouncer(FormWindow& window);

    void changed() { reading_.changed(); }
    void presented() { reading_.presented(); }
    // The window opens: a screen reader reads its page from its description, and what changes
    // after that is news. (Done whether or not anyone listens, so that a screen reader that
    // starts later hears the news of the window it finds.)
    void startOver() { reading_.startOver(); }

    AnnouncementWidget& notification() const { return *notification_; }

private:
    void tell(const forms::ScreenReading::News& news);

    FormWindow& window_;
    AnnouncementWidget* notification_;
    forms::ScreenReading reading_;
};

// The page of `form` as a screen reader reads it, one line a line.
QString pageOf(const forms::Form& form);

// Called whenever `widget`'s window shows something new.
void announceChange(QWidget& widget);
// Whether assistive technology listens (or an announcement handler is installed); without
// it, the screen is never looked at, so that drawing costs nothing more.
bool announcementsListened();

// Where announcements go: by default to Qt, which hands them to the platform's assistive
// technology. Installing a handler sends them there instead and announces even when no
// assistive technology listens (tests watch the announcements so); an empty handler restores
// the default.
void installAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler);

} // namespace kord::desktop
