// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace kord::desktop {

// Where a window's announcements stand for assistive technology: a notification without size
// or pixels whose name is the last announcement. Screen readers speak a notification as it
// shows, whatever has the focus.
class AnnouncementWidget : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncementWidget(QWidget* window);

    const QString& announcement() const { return announcement_; }
    void setAnnouncement(const QString& text) { announcement_ = text; }

private:
    QString announcement_;
};

} // namespace kord::desktop
