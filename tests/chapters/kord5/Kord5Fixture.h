// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the chapter 5 tests share: the screen as the menu opens it on a stepped clock (its
// buttons and timers by number come with the chapter fixture), and a script of presses, pauses
// and track bar positions.

#include "chapters/ChapterFixture.h"
#include "chapters/kord5/UnitKord5.h"

#include <QStringList>

namespace kord5test {

using kord::chapters::TBild5;
namespace U5 = kord::chapters::UnitKord5;

struct Fixture : chaptertest::ChapterFixture<TBild5> {
    void press(int number) { button(number)->click(); }
    // Actions: "1" ... "4" press that button (a disabled button ignores the press), "+ms" lets
    // ms pass, "t17" sets the track bar to 17.
    void perform(const QStringList& actions) {
        for (const QString& action : actions) {
            if (action.startsWith(QLatin1Char('+'))) {
                play(action.mid(1).toInt());
            } else if (action.startsWith(QLatin1Char('t'))) {
                bild->TrackBar1->setPosition(action.mid(1).toInt());
            } else {
                press(action.toInt());
            }
        }
    }
    kord::Colour pixel(int x, int y) const { return surface().pixel(x, y); }
};

} // namespace kord5test
