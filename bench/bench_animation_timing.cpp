// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the animated diagrams take: on the stepped clock (their nominal length) and with
// real timers on the Qt event loop (what a learner waits). A learner's wait should stay close
// to nominal; a large excess would mean ticks are being lost to slow drawing.
#include "chapters/framework/ChapterScreen.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "desktop/frontend/EventLoopClock.h"
#include "draw/PixelBuffer.h"
#include "forms/Application.h"
#include "screens/ChapterRegistry.h"
#include "timing/Timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kord;

namespace {

// One diagram: the chapter, the buttons pressed to reach it (each press waits for the
// previous animation to stand still) and the press that starts the timed animation. An endless
// animation is played for `endlessMs` of nominal time: its length is that of the timer ticks
// it gets in that time.
struct Animation {
    const char* name;
    int chapter;
    std::vector<const char*> before;
    const char* start;
    int endlessMs = 0;
};

const std::vector<Animation> kAnimations{
    {"chapter 1, refraction and reflection", 1, {}, "Button1"},
    {"chapter 1, propagation and aperture", 1, {"Button1"}, "Button1"},
    {"chapter 3, step-index propagation", 3, {}, "Button1"},
    {"chapter 3, graded-index propagation", 3, {}, "Button2"},
    {"chapter 3, monomode propagation", 3, {}, "Button3"},
    {"chapter 4, gluing", 4, {}, "Button1"},
    {"chapter 4, fusion welding", 4, {}, "Button2"},
    {"chapter 5, axial offset", 5, {"Button1"}, "Button1"},
    {"chapter 5, fibre gap", 5, {"Button2"}, "Button2"},
    {"chapter 5, tilt", 5, {"Button3"}, "Button3"},
    {"chapter 5, end-face angle", 5, {"Button3", "Button3", "Button3"}, "Button3"},
    {"chapter 6, attenuation page 1", 6, {}, "Button1"},
    {"chapter 6, attenuation page 2", 6, {"Button1"}, "Button1"},
    {"chapter 6, attenuation page 3", 6, {"Button1", "Button1"}, "Button1"},
    {"chapter 6, numerical aperture", 6, {"Button2"}, "Button2"},
    {"chapter 6, fault location (two cycles)", 6, {"Button3"}, "Button3", 12100},
    {"chapter 6, reflectometry example", 6, {"Button4", "Button4"}, "Button4"},
};

void press(chapters::ChapterScreen* screen, const char* name) {
    auto* button = dynamic_cast<forms::Button*>(screen->control(name));
    if (button) {
        button->click();
    }
}

// Opens the animation's chapter on `app` and shows it.
chapters::ChapterScreen* openChapter(forms::Application& app, const Animation& animation) {
    auto* screen = screens::chapterNumbered(animation.chapter)->open(app);
    screen->Show();
    return screen;
}

// Steps the clock until the screen's timers all stand still.
void stepUntilStill(timing::Clock& clock, const chapters::ChapterScreen* screen) {
    while (screen->enabledTimers() > 0) {
        clock.advance(1);
    }
}

// Counts every tick of the screen's timers.
void countTicks(chapters::ChapterScreen* screen, int& ticks) {
    for (timing::Timer* timer : screen->timers()) {
        timer->onTimer = [handler = timer->onTimer, &ticks] {
            ++ticks;
            handler();
        };
    }
}

// The ticks an endless animation gets in its nominal time, on a stepped clock.
int endlessTicks(const Animation& animation) {
    timing::Clock clock;
    forms::Application app(clock, {1024, 768});
    auto* screen = openChapter(app, animation);
    for (const char* name : animation.before) {
        press(screen, name);
    }
    int ticks = 0;
    countTicks(screen, ticks);
    press(screen, animation.start);
    clock.advance(animation.endlessMs);
    return ticks;
}

// The pixels of the screen's drawing surface.
std::vector<std::uint32_t> surfaceOf(chapters::ChapterScreen* screen) {
    const draw::PixelBuffer& buffer = screen->canvas().buffer();
    return {buffer.data(), buffer.data() + buffer.width() * buffer.height()};
}

struct Run {
    qint64 ms = 0;
    std::vector<std::uint32_t> picture;
};

// Milliseconds until the screen's timers all stand still, on a stepped clock, and the picture
// then.
Run steppedRun(const Animation& animation) {
    timing::Clock clock;
    forms::Application app(clock, {1024, 768});
    auto* screen = openChapter(app, animation);
    for (const char* name : animation.before) {
        press(screen, name);
        stepUntilStill(clock, screen);
    }
    press(screen, animation.start);
    if (animation.endlessMs > 0) {
        return {animation.endlessMs, {}};
    }
    const auto start = clock.now();
    stepUntilStill(clock, screen);
    return {clock.now() - start, surfaceOf(screen)};
}

void runUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    poll.start(5);
    loop.exec();
}

void runUntilStill(chapters::ChapterScreen* screen) {
    runUntil([screen] { return screen->enabledTimers() == 0; });
}

// The same on real timers at `speed`, shown in a window.
Run realRun(const Animation& animation, double speed) {
    // Counted first: the stepped run opens a screen of its own, which resets the chapter's
    // unit variables.
    const int target = animation.endlessMs > 0 ? endlessTicks(animation) : 0;
    desktop::EventLoopClock eventLoopClock;
    desktop::DesktopFrontEnd frontEnd;
    eventLoopClock.playback().setSpeed(speed);
    forms::Application app(eventLoopClock.clock(), {1024, 768}, &frontEnd);
    auto* screen = openChapter(app, animation);
    for (const char* name : animation.before) {
        press(screen, name);
        runUntilStill(screen);
    }
    int ticks = 0;
    countTicks(screen, ticks);
    QElapsedTimer elapsed;
    elapsed.start();
    press(screen, animation.start);
    if (animation.endlessMs > 0) {
        runUntil([&ticks, target] { return ticks >= target; });
    } else {
        runUntilStill(screen);
    }
    return {elapsed.elapsed(),
            animation.endlessMs > 0 ? std::vector<std::uint32_t>{} : surfaceOf(screen)};
}

// Whether `animation` is one of those asked for: all without arguments, else those whose name
// contains one of the arguments ("chapter 3", "gluing").
bool selected(const Animation& animation, const QStringList& wanted) {
    if (wanted.isEmpty()) {
        return true;
    }
    const QString name = QString::fromLatin1(animation.name);
    return std::any_of(wanted.begin(), wanted.end(),
                       [&name](const QString& part) { return name.contains(part); });
}

} // namespace

// kordalin-animation-timing [--speed S] [NAME...]: every animation (or those named) on the
// stepped clock and then in real time at speed S (1, 0.5 or 0.25; default 1). The ratio is the
// real time to the nominal time stretched by the speed; "same" says whether the real run ended
// on the stepped run's picture.
int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QStringList wanted = QApplication::arguments().mid(1);
    double speed = 1;
    if (wanted.size() >= 2 && wanted.first() == QLatin1String("--speed")) {
        speed = wanted.at(1).toDouble();
        wanted = wanted.mid(2);
        if (speed != 1 && speed != 0.5 && speed != 0.25) {
            std::fputs("kordalin-animation-timing: --speed needs 1, 0.5 or 0.25\n", stderr);
            return 2;
        }
    }
    std::printf("speed %g\n%-40s %12s %12s %8s %5s\n", speed, "animation", "nominal ms", "real ms",
                "ratio", "same");
    for (const Animation& animation : kAnimations) {
        if (!selected(animation, wanted)) {
            continue;
        }
        const Run nominal = steppedRun(animation);
        const Run real = realRun(animation, speed);
        const double stretched = double(nominal.ms) / speed;
        std::printf("%-40s %12lld %12lld %8.4f %5s\n", animation.name,
                    static_cast<long long>(nominal.ms), static_cast<long long>(real.ms),
                    stretched > 0 ? double(real.ms) / stretched : 0.0,
                    animation.endlessMs > 0           ? "-"
                    : nominal.picture == real.picture ? "yes"
                                                      : "NO");
        std::fflush(stdout);
    }
    return 0;
}
