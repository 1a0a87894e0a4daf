// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleAnnouncement.h"

#include "AnnouncementWidget.h"

namespace kord::desktop {

// The name is fetched from the widget at each query, so it follows the current announcement
// without being stored here; other texts come from QAccessibleWidget.
AccessibleAnnouncement::AccessibleAnnouncement(AnnouncementWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Notification) {}

QString AccessibleAnnouncement::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return static_cast<const AnnouncementWidget*>(widget())->announcement();
    }
    return QAccessibleWidget::text(t);
}

} // namespace kord::desktop
