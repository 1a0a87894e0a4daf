// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Chapter 6 on the stepped clock, with the moments its step counters moved.

#include "chapters/kord6/UnitKord6.h"
#include "core/chapters/ChapterTest.h"
#include "core/chapters/SurfaceTest.h"

#include <string>
#include <vector>

namespace chaptertest {

using Actions = std::vector<std::string>;

struct Kord6Fixture : ChapterFixture<kord::chapters::TBild6> {
    // Lets time pass a millisecond at a time while a timer runs, at most `limitMs`, and gives
    // the moments (from now) at which `step` changed: when a step counter's ticks came.
    std::vector<int> stepTimes(const int& step, int limitMs = 120000) {
        std::vector<int> times;
        int last = step;
        for (int t = 1; t <= limitMs && bild->enabledTimers() > 0; ++t) {
            clock.advance(1);
            if (step != last) {
                times.push_back(t);
                last = step;
            }
        }
        return times;
    }
};

// A picture fact, one a row: after the actions and `ms` more milliseconds, `area` holds
// `colour` as `expect` says.
struct PictureFact {
    const char* name;
    Actions actions;
    int ms;
    Rect area;
    kord::Colour colour;
    Expect expect;
};

// Whether the picture fact holds, on a screen of its own.
inline ::testing::AssertionResult pictureFactHolds(const PictureFact& fact) {
    Kord6Fixture f;
    f.perform(fact.actions);
    f.clock.advance(fact.ms);
    return holdsColour(f.surface(), fact.area, fact.colour, fact.expect);
}

} // namespace chaptertest
