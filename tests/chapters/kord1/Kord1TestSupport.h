#pragma once

// What the chapter 1 tests share: a fresh chapter screen on a stepped clock, and ways to stop
// the clock right after a given tick of a given timer.

#include "chapters/ChapterFixture.h"
#include "chapters/kord1/UnitKord1.h"
#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Clock.h"
#include "forms/Form.h"

#include <QImage>
#include <QRect>
#include <functional>

namespace kord1test {

using kord::Colour;
using kord::chapters::TBild1;
namespace UnitKord1 = kord::chapters::UnitKord1;

// The chapter screen as the menu opens it: a main window exists already (in the program the
// intro screen), so closing the chapter only hides it.
struct Chapter1 {
    kord::forms::Clock clock;
    kord::forms::Application app{clock, QSize(1024, 768)};
    kord::forms::Form* mainForm = app.create<kord::forms::Form>();
    TBild1* bild = nullptr;
    int menuShown = 0;

    Chapter1() { open(); }

    // A new visit: a new instance, as the menu creates one for every visit.
    void open() {
        bild = app.create<TBild1>();
        UnitKord1::Bild1 = bild;
        bild->setReturnToMenu([this] { ++menuShown; });
        bild->Show();
    }

    kord::draw::Surface& canvas() { return bild->canvas(); }
    Colour pixel(int x, int y) { return canvas().pixel(x, y); }
    QImage picture() { return canvas().image().copy(); }

    // The number of the one enabled timer (1 ... 11), 0 if none is enabled, -1 if several are.
    int enabledTimer() const { return chaptertest::enabledTimerNumber(*bild); }

    kord::forms::Timer* timer(int number) const {
        kord::forms::Timer* const timers[] = {
            bild->Timer1, bild->Timer2, bild->Timer3, bild->Timer4,  bild->Timer5, bild->Timer6,
            bild->Timer7, bild->Timer8, bild->Timer9, bild->Timer10, bild->Timer11};
        return timers[number - 1];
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

    // Lets time pass one millisecond at a time until `done` holds; the ticks of the chapter
    // are at least 15 ms apart, so the clock stops right after the tick that made it hold.
    bool runUntil(const std::function<bool()>& done, int limitMs = 60000) {
        for (int elapsed = 0; elapsed < limitMs; ++elapsed) {
            if (done()) {
                return true;
            }
            clock.advance(1);
        }
        return done();
    }

    // Stops right after the tick of `timer` that began with `counter` at `value`.
    bool runThroughTick(kord::forms::Timer* timer, const int& counter, int value) {
        bool reached = false;
        const auto original = timer->onTimer;
        timer->onTimer = [&reached, &counter, value, original] {
            const bool match = counter == value;
            original();
            reached = reached || match;
        };
        const bool ok = runUntil([&reached] { return reached; });
        timer->onTimer = original;
        return ok;
    }

    // Stops right after the tick of timer `number` (1 ... 11) that began with its counter at
    // `value`.
    bool runThroughTick(int number, int value) {
        return runThroughTick(timer(number), tickCounter(number), value);
    }

    // Plays whatever runs until no timer is enabled any more.
    bool runToEnd() {
        return runUntil([this] { return enabledTimer() == 0; });
    }
};

// Whether `text`, written at (x, y) in the given font on a box of `background`, shows on
// `canvas` pixel for pixel as it does on an otherwise empty surface. Compares the rectangle
// that holds the text's letters.
inline bool showsText(const kord::draw::Surface& canvas, int x, int y, const char* text,
                      const char* fontName, int points, Colour colour, Colour background) {
    kord::draw::Surface probe(canvas.width(), canvas.height());
    probe.setBrushColour(background);
    probe.FillRect(0, 0, probe.width(), probe.height());
    probe.setFontName(QString::fromLatin1(fontName));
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
    for (int py = letters.top(); py <= letters.bottom(); ++py) {
        for (int px = letters.left(); px <= letters.right(); ++px) {
            if (probe.pixel(px, py) != canvas.pixel(px, py)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace kord1test
