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

    Colour pixel(int x, int y) { return canvas().pixel(x, y); }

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
    bool runThroughTick(kord::forms::Timer* timer, const int& counter, int value) {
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
        const QImage before = picture();
        if (!runThroughTick(number, value)) {
            return std::nullopt;
        }
        return picture() != before;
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
