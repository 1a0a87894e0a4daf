// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Chapter 6 on the stepped clock, with the moments its step counters moved.

#include "chapters/kord6/UnitKord6.h"
#include "core/chapters/ChapterFixture.h"
#include "core/chapters/SurfaceChecks.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QTest>

namespace chaptertest {

struct Kord6Fixture : ChapterFixture<kord::chapters::TBild6> {
    // Lets time pass a millisecond at a time while a timer runs, at most `limitMs`, and gives
    // the moments (from now) at which `step` changed: when a step counter's ticks came.
    QList<int> stepTimes(const int& step, int limitMs = 120000) {
        QList<int> times;
        int last = step;
        for (int t = 1; t <= limitMs && bild->enabledTimers() > 0; ++t) {
            clock.advance(1);
            if (step != last) {
                times << t;
                last = step;
            }
        }
        return times;
    }
};

// Picture facts, one a row: after the actions and `ms` more milliseconds, `area` holds `colour`
// as `expect` says. A test's _data function adds the columns and then the rows with `fact`.
inline void addPictureFactColumns() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<kord::Colour>("colour");
    QTest::addColumn<Expect>("expect");
}

inline void fact(const char* name, const QStringList& actions, int ms, QRect area,
                 kord::Colour colour, Expect expect) {
    QTest::newRow(name) << actions << ms << area << colour << expect;
}

// Whether the current row's picture fact holds.
inline bool pictureFactHolds() {
    QFETCH(QStringList, actions);
    QFETCH(int, ms);
    QFETCH(QRect, area);
    QFETCH(kord::Colour, colour);
    QFETCH(Expect, expect);
    Kord6Fixture f;
    f.perform(actions);
    f.clock.advance(ms);
    return holds(f.surface(), area, colour, expect);
}

} // namespace chaptertest
