// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"

#include <functional>
#include <string>

namespace kord::forms {

// A horizontal track bar with a tick mark per value. onChange runs whenever the position
// changes, also when the program sets it. The user moves it with the mouse (dragging the
// slider, or clicking the channel to move a page towards the click), which the front end
// turns into positions, and with the keys as a screen reader's user expects of a slider: Right
// and Up one step towards the maximum, Left and Down one step towards the minimum, Page Up and
// Page Down a page up or down, Home and End to the ends.
class TrackBar : public Control {
public:
    static constexpr int kPage = 2; // the classic track bar's page

    void setRange(int min, int max);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    // Moves the slider to `position`, held within the range.
    void setPosition(int position);
    int position() const { return position_; }
    // What the positions count, for those who hear the value rather than see it ("°").
    void setUnit(std::string unit) { unit_ = std::move(unit); }
    const std::string& unit() const { return unit_; }

    bool takesFocus() const override { return true; }
    void keyPressed(Key key) override;

    std::function<void()> onChange;

private:
    friend class Form;
    TrackBar(Form& form, std::string name) : Control(form, std::move(name)) {}
    // Steps by `delta` without overflowing at the ends of the integers.
    void stepBy(long long delta);

    int min_ = 0;
    int max_ = 99;
    int position_ = 0;
    std::string unit_;
};

} // namespace kord::forms
