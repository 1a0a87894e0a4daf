// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSlider>
#include <functional>

namespace kord::forms {

// A horizontal track bar with a tick mark per value. onChange runs whenever the position
// changes, also when the program sets it. The user moves it with the mouse (dragging the
// slider, or clicking the channel to move a page towards the click) and with the keys:
// Left and Up one step towards the minimum, Right and Down one step towards the maximum,
// Page Up and Page Down a page, Home and End to the ends.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    TrackBar(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }
    void setRange(int min, int max) { QSlider::setRange(min, max); }
    void setPosition(int position) { setValue(position); }
    int position() const { return value(); }

    std::function<void()> onChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kord::forms
