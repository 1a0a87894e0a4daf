// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A chapter screen as the menu opens it, on a stepped clock that the test advances by hand.
// The menu stands behind the screen and shows itself again when the screen closes.

#include "chapters/framework/ChapterScreen.h"
#include "core/CoreControls.h"
#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "desktop/frontend/PixelView.h"
#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/TrackBar.h"
#include "timing/Clock.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <functional>

namespace chaptertest {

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
inline void verifyPageLabel(const kord::chapters::ChapterScreen& screen, const QString& name,
                            const QRect& geometry, const QString& caption, int pixelHeight,
                            bool bold, bool underline) {
    auto* label = dynamic_cast<kord::forms::Label*>(screen.control(name.toStdString()));
    QVERIFY2(label, qPrintable(name));
    QCOMPARE(coretest::geometryOf(*label), geometry);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->pixelHeight(), pixelHeight);
    QCOMPARE(label->bold(), bold);
    QCOMPARE(label->underline(), underline);
}

template <class Screen> struct ChapterFixture {
    kord::timing::Clock clock;
    kord::desktop::DesktopFrontEnd frontEnd;
    kord::forms::Application app{clock, {1024, 768}, &frontEnd};
    kord::forms::Form* menu = app.create<kord::forms::Form>();
    Screen* bild = app.create<Screen>();
    int menuShown = 0;

    ChapterFixture() { showScreen(); }

    // The next visit: a new instance of the screen, as the menu creates one for every visit.
    void reopen() {
        bild = app.create<Screen>();
        showScreen();
    }
    ChapterFixture(const ChapterFixture&) = delete;
    ChapterFixture& operator=(const ChapterFixture&) = delete;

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
    void perform(const QStringList& actions) {
        for (const QString& action : actions) {
            if (action.startsWith(QLatin1Char('+'))) {
                clock.advance(action.mid(1).toInt());
            } else if (action.startsWith(QLatin1Char('t'))) {
                auto* trackBar = bild->template controlOfKind<kord::forms::TrackBar>();
                QVERIFY2(trackBar, "the screen has no track bar");
                trackBar->setPosition(action.mid(1).toInt());
            } else {
                press(action.toInt());
            }
        }
    }
    // The beeps the application was asked for so far.
    int beeps() const { return app.beepCount(); }

    const kord::draw::Surface& surface() const { return bild->canvas(); }
    kord::Colour pixel(int x, int y) const { return surface().pixel(x, y); }
    kord::draw::Surface& canvas() { return bild->canvas(); }
    QImage picture() const { return kord::desktop::pixelView(surface().buffer()).copy(); }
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
