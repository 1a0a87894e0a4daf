// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnnouncementWidget.h"

namespace kord::desktop {

AnnouncementWidget::AnnouncementWidget(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    show();
}

} // namespace kord::desktop
