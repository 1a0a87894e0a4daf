// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A chapter screen as the menu opens it, on a stepped clock that the test advances by hand, with
// no front end: what the core computes is all there is to check. The menu stands behind the
// screen and shows itself again when the screen closes.

#include "chapters/framework/ChapterScreen.h"
#include "core/CoreTest.h"
#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/TrackBar.h"
#include "timing/Clock.h"

#include <functional>
#include <string>
#include <vector>

namespace chaptertest {

using kordtest::Picture;
using kordtest::Rect;

// The number (1, 2, ... in the order the screen added them) of the one enabled timer of
// `screen`: 0 if none is enabled, -1 if several are.
inline int enabledTimerNumber(const kord::chapters::ChapterScreen& screen) {
    const auto& timers = screen.timers();
    int found = 0;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (timers[i]->enabled()) {
            if (found != 0) {
                return -1;
            }
            found = static_cast<int>(i) + 1;
        }
    }
    return found;
}

// Checks the page label `name` of `screen`: its place and size, caption and font.
inline void expectPageLabel(const kord::chapters::ChapterScreen& screen, const std::string& name,
                            const Rect& geometry, const std::string& caption, int pixelHeight,
                            bool bold, bool underline) {
    SCOPED_TRACE(name);
    auto* label = dynamic_cast<kord::forms::Label*>(screen.control(name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(kordtest::geometryOf(*label), geometry);
    EXPECT_EQ(label->caption(), caption);
    EXPECT_EQ(label->pixelHeight(), pixelHeight);
    EXPECT_EQ(label->bold(), bold);
    EXPECT_EQ(label->underline(), underline);
}

template <class Screen> struct ChapterFixture {
    kord::timing::Clock clock;
    kord::forms::Application app{clock, {1024, 768}, nullptr};
    kord::forms::Form* menu = app.create<kord::forms::Form>();
    Screen* bild = app.create<Screen>();
    int menuShown = 0;

    ChapterFixture() { showScreen(); }
    ChapterFixture(const ChapterFixture&) = delete;
    ChapterFixture& operator=(const ChapterFixture&) = delete;

    // The next visit: a new instance of the screen, as the menu creates one for every visit.
    void reopen() {
        bild = app.create<Screen>();
        showScreen();
    }

    // Lets `ms` milliseconds pass on the stepped clock; due ticks run in order. Works for
    // endless animations too: it never waits for the timers to stop.
    void play(int ms) { clock.advance(ms); }
    // Lets time pass one millisecond at a time until `done` holds, at most `limitMs`; the clock
    // stands right after the tick that made it hold.
    bool playUntil(const std::function<bool()>& done, int limitMs = 60000) {
        for (int elapsed = 0; elapsed < limitMs; ++elapsed) {
            if (done()) {
                return true;
            }
            clock.advance(1);
        }
        return done();
    }
    // Plays until no timer of the screen is enabled any more, at most `limitMs`.
    bool playToEnd(int limitMs = 600000) {
        return playUntil([this] { return bild->enabledTimers() == 0; }, limitMs);
    }
    // The screen's button "Button<number>"; null if it has none of that number.
    kord::forms::Button* button(int number) const {
        return dynamic_cast<kord::forms::Button*>(bild->control("Button" + std::to_string(number)));
    }
    // Presses the screen's button "Button<number>" (a disabled button ignores the press).
    void press(int number) { button(number)->click(); }
    // Actions, the one syntax of every chapter's tests: "1", "2", ... press that button, "+ms"
    // lets ms pass, "t17" sets the screen's track bar to 17.
    void perform(const std::vector<std::string>& actions) {
        for (const std::string& action : actions) {
            if (action.starts_with('+')) {
                clock.advance(std::stoi(action.substr(1)));
            } else if (action.starts_with('t')) {
                auto* trackBar = bild->template controlOfKind<kord::forms::TrackBar>();
                ASSERT_NE(trackBar, nullptr) << "the screen has no track bar";
                trackBar->setPosition(std::stoi(action.substr(1)));
            } else {
                press(std::stoi(action));
            }
        }
    }
    // The beeps the application was asked for so far.
    int beeps() const { return app.beepCount(); }

    const kord::draw::Surface& surface() const { return bild->canvas(); }
    kord::Colour pixel(int x, int y) const { return surface().pixel(x, y); }
    kord::draw::Surface& canvas() { return bild->canvas(); }
    Picture picture() const { return Picture(surface().buffer()); }
    int enabledTimer() const { return enabledTimerNumber(*bild); }
    kord::timing::Timer* timer(int number) const {
        return bild->timers()[static_cast<std::size_t>(number - 1)];
    }
    // Whether every label of the page is shown (or, for `false`, hidden).
    bool labelsVisible(bool visible = true) const {
        for (const kord::forms::Label* label : bild->labels()) {
            if (label->isVisible() != visible) {
                return false;
            }
        }
        return true;
    }

private:
    void showScreen() {
        bild->setReturnToMenu([this] {
            ++menuShown;
            menu->Show();
        });
        bild->Show();
    }
};

} // namespace chaptertest

namespace chaptertest {

// A page label as a table row (see expectPageLabel): its name on the screen, place, font
// height, underline and caption.
struct PageLabelRow {
    const char* name;
    const char* label;
    Rect geometry;
    int pixelHeight;
    bool underline;
    const char* caption;
};

// A timer of the screen as a table row: its number (Timer1, Timer2, ... in the order the screen
// made them) and its interval.
struct TimerRow {
    const char* name;
    int number;
    int interval;
};

// Checks that the screen made exactly the timers `named` (its members Timer1, Timer2, ...), in
// that order, and that the row's timer has its interval and does not run yet.
inline void expectTimerAsCreated(const kord::chapters::ChapterScreen& screen,
                                 const std::vector<const kord::timing::Timer*>& named,
                                 const TimerRow& row) {
    ASSERT_EQ(screen.timers().size(), named.size());
    const kord::timing::Timer* timer = named[std::size_t(row.number - 1)];
    EXPECT_EQ(screen.timers()[std::size_t(row.number - 1)], timer);
    EXPECT_EQ(timer->interval(), row.interval);
    EXPECT_FALSE(timer->enabled());
}

} // namespace chaptertest
