// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QObject>
#include <memory>

namespace kord::app {

// On a screen whose free area is smaller than the 800 x 600 windows (a 640 x 480 projector),
// part of every window, its buttons perhaps, lies beyond the screen's edge, and full screen
// shows the whole window. That is said once: in one line on stderr and in a note at the foot
// of the screen, a window of its own, so that the pictures in the program's windows stay as
// they are. The note goes at the first key or click in any window, full screen's F among them.
// Where the windows fit, it does nothing.
class SmallScreenNotice : public QObject {
    Q_OBJECT
public:
    SmallScreenNotice();
    ~SmallScreenNotice() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QLabel> note_;
};

} // namespace kord::app
