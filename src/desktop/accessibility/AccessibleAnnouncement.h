// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace kord::desktop {

class AnnouncementWidget;

// An announcement as assistive technology sees it: a notification named by what it says.
class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(AnnouncementWidget* widget);

    QString text(QAccessible::Text t) const override;
};

} // namespace kord::desktop
