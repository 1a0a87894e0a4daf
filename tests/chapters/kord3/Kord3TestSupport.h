#pragma once

// What the chapter 3 tests share: the chapter screen on a stepped clock with every beep
// recorded at the tick counter it sounded on, ways to stop right after a given tick of a
// diagram's drawing timer, and a check that a text shows where it was written.

#include "chapters/ChapterFixture.h"
#include "chapters/UnitKord4.h"
#include "chapters/kord3/UnitKord3.h"
#include "draw/Surface.h"
#include "forms/Button.h"
#include "forms/Timer.h"

#include <QList>
#include <QRect>
#include <QString>
#include <algorithm>
#include <functional>
#include <limits>

namespace kord3test {

using kord::Colour;
using kord::chapters::TBild3;
namespace UnitKord3 = kord::chapters::UnitKord3;
namespace UnitKord4 = kord::chapters::UnitKord4;

// The three diagrams, numbered as their start buttons.
enum Diagram { StepIndex = 1, GradedIndex = 2, Monomode = 3 };

struct Chapter3 : chaptertest::ChapterFixture<TBild3> {
    // The tick counter at every beep, in order.
    QList<int> beepTicks;

    Chapter3() {
        app.setBell([this] { beepTicks << UnitKord4::Zaehler; });
    }

    kord::forms::Button* startButton(int diagram) const {
        kord::forms::Button* const buttons[] = {bild->Button1, bild->Button2, bild->Button3};
        return buttons[diagram - 1];
    }
    // The 10 ms timer that draws the diagram's rays.
    kord::forms::Timer* drawingTimer(int diagram) const {
        kord::forms::Timer* const timers[] = {bild->Timer2, bild->Timer4, bild->Timer7};
        return timers[diagram - 1];
    }

    void start(int diagram) { startButton(diagram)->click(); }

    // Calls `after` right after every tick of the diagram's drawing timer, with the counter
    // value the tick began with, until `stop` returns true or the diagram ends.
    bool watchTicks(int diagram, const std::function<bool(int)>& after) {
        kord::forms::Timer* timer = drawingTimer(diagram);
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

// Whether `text`, written at (x, y) in the given font on a box of `background`, shows on
// `canvas` pixel for pixel as it does on an otherwise empty surface: compares the rectangle
// that holds the text's letters, down to row `lastRow` (a line drawn later may cross the
// descenders).
inline bool showsText(const kord::draw::Surface& canvas, int x, int y, const QString& text,
                      const QString& fontName, int points, Colour colour, Colour background,
                      int lastRow = std::numeric_limits<int>::max()) {
    kord::draw::Surface probe(canvas.width(), canvas.height());
    probe.setBrushColour(background);
    probe.FillRect(0, 0, probe.width(), probe.height());
    probe.setFontName(fontName);
    probe.setFontSize(points);
    probe.setFontColour(colour);
    probe.TextOut(x, y, text);
    QRect letters;
    for (int py = 0; py < probe.height(); ++py) {
        for (int px = 0; px < probe.width(); ++px) {
            if (probe.pixel(px, py) != background) {
                letters |= QRect(px, py, 1, 1);
            }
        }
    }
    if (letters.isEmpty()) {
        return false;
    }
    for (int py = letters.top(); py <= std::min(letters.bottom(), lastRow); ++py) {
        for (int px = letters.left(); px <= letters.right(); ++px) {
            if (probe.pixel(px, py) != canvas.pixel(px, py)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace kord3test
