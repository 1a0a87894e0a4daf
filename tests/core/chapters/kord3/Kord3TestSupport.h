// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the chapter 3 tests share: the chapter screen on a stepped clock with every beep
// recorded at the tick counter it sounded on, ways to stop right after a given tick of a
// diagram's drawing timer, and a check that a text shows where it was written.

#include "chapters/framework/SharedProgress.h"
#include "chapters/kord3/UnitKord3.h"
#include "core/chapters/ChapterTest.h"
#include "core/chapters/SurfaceTest.h"
#include "draw/Surface.h"
#include "forms/Button.h"
#include "timing/Timer.h"

#include <functional>
#include <vector>

namespace kord3test {

using kord::Colour;
using kord::chapters::TBild3;
namespace UnitKord3 = kord::chapters::UnitKord3;
namespace UnitKord4 = kord::chapters::UnitKord4;

// The three diagrams, numbered as their start buttons.
enum Diagram { StepIndex = 1, GradedIndex = 2, Monomode = 3 };

struct Chapter3 : chaptertest::ChapterFixture<TBild3> {
    // The tick counter at every beep, in order.
    std::vector<int> beepTicks;

    Chapter3() {
        app.setBell([this] { beepTicks.push_back(UnitKord4::Zaehler); });
    }

    kord::forms::Button* startButton(int diagram) const {
        kord::forms::Button* const buttons[] = {bild->Button1, bild->Button2, bild->Button3};
        return buttons[diagram - 1];
    }
    // The 10 ms timer that draws the diagram's rays.
    kord::timing::Timer* drawingTimer(int diagram) const {
        kord::timing::Timer* const timers[] = {bild->Timer2, bild->Timer4, bild->Timer7};
        return timers[diagram - 1];
    }

    void start(int diagram) { startButton(diagram)->click(); }

    // Calls `after` right after every tick of the diagram's drawing timer, with the counter
    // value the tick began with, until `stop` returns true or the diagram ends.
    bool watchTicks(int diagram, const std::function<bool(int)>& after) {
        kord::timing::Timer* timer = drawingTimer(diagram);
        bool stopped = false;
        const auto original = timer->onTimer;
        timer->onTimer = [&] {
            const int began = UnitKord4::Zaehler;
            original();
            stopped = stopped || after(began);
        };
        const bool ok = playUntil([&] { return stopped || bild->enabledTimers() == 0; }, 20000);
        timer->onTimer = original;
        return ok && stopped;
    }
    // Stops right after the drawing timer's tick that began with the counter at `z`.
    bool runThroughTick(int diagram, int z) {
        return watchTicks(diagram, [z](int began) { return began == z; });
    }
    // Starts the diagram and stops right after tick `z`; z = -1 stops right after the press.
    bool startAndRunThrough(int diagram, int z) {
        start(diagram);
        return z < 0 || runThroughTick(diagram, z);
    }
};

using chaptertest::showsText;

} // namespace kord3test
