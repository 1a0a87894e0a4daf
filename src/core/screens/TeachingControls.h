// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timing/WallClockPlayback.h"

#include <array>
#include <optional>
#include <string_view>

namespace kord::forms {
class Application;
class Form;
} // namespace kord::forms

namespace kord::screens {

// A teacher's controls over the animations, whatever front end offers them: pause and
// continue, a single tick while paused, the speed, and the last diagram again from its
// beginning. Pause, step and speed act on the wall-clock playback of the program's clock, so the
// clock sees the same ticks in the same order and every picture stays exact; on a stepped
// clock (no playback) only the restart does anything. Leaving the screen the pause was made on
// ends the pause.
class TeachingControls {
public:
    // A speed the teacher can choose: its factor, how menus show it, how the command line and
    // the page's address give it, and the key that chooses it.
    struct Speed {
        double factor;
        std::string_view name;
        std::string_view argument;
        char key;
    };
    static constexpr std::array<Speed, 3> kSpeeds{{
        {1.0, "1×", "1", '1'},
        {0.5, "½×", "0.5", '2'},
        {0.25, "¼×", "0.25", '4'},
    }};

    TeachingControls(forms::Application& app, timing::WallClockPlayback* playback);
    ~TeachingControls();
    TeachingControls(const TeachingControls&) = delete;
    TeachingControls& operator=(const TeachingControls&) = delete;

    bool paused() const;
    void setPaused(bool paused);
    void togglePause() { setPaused(!paused()); }
    // While paused: the next due tick, and only that one. False where none is due or not paused.
    bool step();

    double speed() const;
    // One of kSpeeds' factors; any other value is ignored.
    void setSpeed(double speed);

    // The diagram that ran last on the screen the user sees, started again as pressing its
    // button anew would. False where that screen has none.
    bool restart();

    // A speed's factor as the command line gives it ("1", "0.5", "0.25"), or nothing.
    static std::optional<double> speedNamed(std::string_view argument);

private:
    void formsShownOrHidden();

    forms::Application& app_;
    timing::WallClockPlayback* playback_;
    const forms::Form* pausedOn_ = nullptr;
};

} // namespace kord::screens
