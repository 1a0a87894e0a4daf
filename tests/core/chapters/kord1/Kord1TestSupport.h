// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the chapter 1 tests share: a fresh chapter screen on a stepped clock, and ways to stop
// the clock right after a given tick of a given timer.

#include "chapters/kord1/UnitKord1.h"
#include "core/chapters/ChapterTest.h"
#include "core/chapters/SurfaceTest.h"
#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "timing/Clock.h"

#include <functional>
#include <optional>

namespace kord1test {

using kord::Colour;
using kord::chapters::TBild1;
namespace UnitKord1 = kord::chapters::UnitKord1;

// The chapter screen as the menu opens it, made the chapter's global instance as the menu does.
struct Chapter1 : chaptertest::ChapterFixture<TBild1> {
    Chapter1() { UnitKord1::Bild1 = bild; }

    // A new visit: a new instance, as the menu creates one for every visit.
    void open() {
        reopen();
        UnitKord1::Bild1 = bild;
    }

    // The counter that numbers the ticks of a timer: Phase for Timer1, 5, 6, 8 and 10, Zaehler
    // for Timer2 to Timer4, Takt for Timer7, 9 and 11.
    static const int& tickCounter(int number) {
        switch (number) {
        case 2:
        case 3:
        case 4:
            return UnitKord1::Zaehler;
        case 7:
        case 9:
        case 11:
            return UnitKord1::Takt;
        default:
            return UnitKord1::Phase;
        }
    }

    // Stops right after the tick of `timer` that began with `counter` at `value`.
    bool runThroughTick(kord::timing::Timer* timer, const int& counter, int value) {
        bool reached = false;
        const auto original = timer->onTimer;
        timer->onTimer = [&reached, &counter, value, original] {
            const bool match = counter == value;
            original();
            reached = reached || match;
        };
        const bool ok = playUntil([&reached] { return reached; });
        timer->onTimer = original;
        return ok;
    }

    // Stops right after the tick of timer `number` (1 ... 11) that began with its counter at
    // `value`.
    bool runThroughTick(int number, int value) {
        return runThroughTick(timer(number), tickCounter(number), value);
    }

    // Whether the tick of timer `number` that begins with its counter at `value` changes the
    // picture; nothing if that tick never comes.
    std::optional<bool> tickChangesPicture(int number, int value) {
        const chaptertest::Picture before = picture();
        if (!runThroughTick(number, value)) {
            return std::nullopt;
        }
        return picture() != before;
    }
};

using chaptertest::showsText;

} // namespace kord1test
