// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page script calls: the built-in pictures to decode, the start of the program, and
// the user's input, by the numbers the page knows forms and controls by.

#include "BrowserClock.h"
#include "EmbeddedFiles.h"
#include "WebFrontEnd.h"
#include "chapters/framework/ChapterDescriptor.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/TrackBar.h"
#include "screens/ChapterRegistry.h"
#include "screens/ScreenPictures.h"
#include "screens/Startup.h"
#include "screens/TeachingControls.h"

#include <algorithm>
#include <array>
#include <emscripten/bind.h>
#include <emscripten/eventloop.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace kord::web {
namespace {

using emscripten::val;

struct Program {
    explicit Program(BrowserClock::Mode mode, forms::ScreenSize screen)
        : clock(mode), app(clock.clock(), screen, &frontEnd), teaching(app, clock.driver()) {
        frontEnd.setApplication(app);
        app.setBell([this] { frontEnd.page().call<void>("beep"); });
        app.setTerminateHandler([this] { frontEnd.page().call<void>("programEnded"); });
    }
    BrowserClock clock;
    WebFrontEnd frontEnd;
    forms::Application app;
    screens::TeachingControls teaching;
};

std::unique_ptr<Program>& program() {
    static std::unique_ptr<Program> running;
    return running;
}

screens::ScreenPictures& pictures() {
    static screens::ScreenPictures decoded;
    return decoded;
}

// A built-in file's bytes, as a view the page copies at once; empty for an unknown name.
val embeddedFile(const std::string& name) {
    const std::span<const EmbeddedFile> files = embeddedFiles();
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const EmbeddedFile& file) { return file.name == name; });
    if (found == files.end()) {
        return val::null();
    }
    return val(emscripten::typed_memory_view(found->bytes.size(), found->bytes.data()));
}

// A picture the page decoded: `rgba` holds width × height pixels of red, green, blue and
// opacity bytes. Returns false where the sizes do not agree.
bool setPicture(const std::string& name, int width, int height, const val& rgba) {
    constexpr int kMaxSide = 16384;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        rgba["length"].as<std::size_t>() != static_cast<std::size_t>(width) * height * 4) {
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 4);
    val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<void>("set", rgba);
    auto picture = std::make_shared<draw::PixelBuffer>(width, height);
    std::uint32_t* out = picture->data();
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        *out++ = 0xFF000000u | (std::uint32_t{bytes[i]} << 16) |
                 (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    }
    if (name == "intro-photo.jpg") {
        pictures().introPhotograph = std::move(picture);
    } else if (name == "menu-glyph.bmp") {
        pictures().menuGlyph = std::move(picture);
    } else {
        return false;
    }
    return true;
}

// Starts the program once: the intro, or a registered chapter at once as the menu opens it (a
// number from the page's address; any other number starts with the intro), at a speed the
// address names ("1", "0.5", "0.25"; anything else: 1). `stepped`: the clock moves only by
// advance() (tests).
void start(bool stepped, int screenWidth, int screenHeight, int chapter, const std::string& speed) {
    if (program()) {
        return;
    }
    screens::setScreenPictures(pictures());
    program() = std::make_unique<Program>(
        stepped ? BrowserClock::Mode::Stepped : BrowserClock::Mode::RealTime,
        forms::ScreenSize{std::max(screenWidth, 1), std::max(screenHeight, 1)});
    std::optional<int> opened;
    for (const chapters::ChapterDescriptor* registered : screens::registeredChapters()) {
        if (registered->number == chapter) {
            opened = chapter;
        }
    }
    if (const std::optional<double> chosen = screens::TeachingControls::speedNamed(speed)) {
        program()->teaching.setSpeed(*chosen);
    }
    screens::startProgram(program()->app, opened, [](std::function<void()> work) {
        auto* later = new std::function<void()>(std::move(work));
        emscripten_set_timeout(
            [](void* pending) {
                const std::unique_ptr<std::function<void()>> work(
                    static_cast<std::function<void()>*>(pending));
                (*work)();
            },
            0, later);
    });
}

// Runs one piece of the user's input on the running program, then shows what it drew.
template <class Act> void withProgram(Act act) {
    Program* running = program().get();
    if (!running || running->app.terminated()) {
        return;
    }
    act(*running);
    running->app.presentChanges();
    running->frontEnd.showPending();
}

void click(int controlId) {
    withProgram([&](Program& running) {
        auto* button = dynamic_cast<forms::Button*>(running.frontEnd.controlWithId(controlId));
        if (button && button->isShowing()) {
            button->click();
        }
    });
}

std::optional<forms::Key> keyNamed(const std::string& name) {
    static constexpr std::array<std::pair<std::string_view, forms::Key>, 11> kKeys{{
        {"Enter", forms::Key::Enter},
        {"Tab", forms::Key::Tab},
        {" ", forms::Key::Space},
        {"ArrowLeft", forms::Key::Left},
        {"ArrowRight", forms::Key::Right},
        {"ArrowUp", forms::Key::Up},
        {"ArrowDown", forms::Key::Down},
        {"PageUp", forms::Key::PageUp},
        {"PageDown", forms::Key::PageDown},
        {"Home", forms::Key::Home},
        {"End", forms::Key::End},
    }};
    for (const auto& [key, value] : kKeys) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

// A key for the form the user sees, by the browser's name for it; false where the program
// has no use for the key (the page then leaves it to the browser).
bool pressKey(int formId, const std::string& name) {
    const std::optional<forms::Key> key = keyNamed(name);
    bool used = false;
    withProgram([&](Program& running) {
        forms::Form* form = running.frontEnd.formWithId(formId);
        if (key && form && form == running.app.activeForm()) {
            form->pressKey(*key);
            used = true;
        }
    });
    return used;
}

void moveTrackBar(int controlId, int position) {
    withProgram([&](Program& running) {
        auto* bar = dynamic_cast<forms::TrackBar*>(running.frontEnd.controlWithId(controlId));
        if (bar && bar->isShowing() && bar->isEnabled()) {
            bar->setPosition(position);
        }
    });
}

void focusMovedTo(int controlId) {
    withProgram([&](Program& running) {
        forms::Control* control = running.frontEnd.controlWithId(controlId);
        if (control && control->takesFocus()) {
            control->form().focusMovedTo(control);
        }
    });
}

void closeRequested(int formId) {
    withProgram([&](Program& running) {
        if (forms::Form* form = running.frontEnd.formWithId(formId)) {
            form->closeRequested();
        }
    });
}

void pageHidden(bool hidden) {
    if (program() && program()->clock.driver()) {
        program()->clock.driver()->hold(timing::RealTimeDriver::Hold::Hidden, hidden);
    }
}

// The teacher's controls (see screens::TeachingControls).
void togglePause() {
    withProgram([](Program& running) { running.teaching.togglePause(); });
}

void step() {
    withProgram([](Program& running) { running.teaching.step(); });
}

void setSpeed(double speed) {
    withProgram([&](Program& running) { running.teaching.setSpeed(speed); });
}

void restart() {
    withProgram([](Program& running) { running.teaching.restart(); });
}

// The speeds the teacher can choose, for the page's keys and menu: factor, name and key.
val speeds() {
    val offered = val::array();
    for (const screens::TeachingControls::Speed& speed : screens::TeachingControls::kSpeeds) {
        val entry = val::object();
        entry.set("factor", speed.factor);
        entry.set("name", std::string(speed.name));
        entry.set("key", std::string(1, speed.key));
        offered.call<void>("push", entry);
    }
    return offered;
}

// What the page's menu shows: whether the animations are paused, and the speed.
val teachingState() {
    val state = val::object();
    state.set("paused", program() && program()->teaching.paused());
    state.set("speed", program() ? program()->teaching.speed() : 1.0);
    return state;
}

// Lets `ms` milliseconds pass on a stepped clock.
void advance(int ms) {
    withProgram([&](Program& running) {
        if (!running.clock.driver() && ms >= 0) {
            running.clock.clock().advance(ms);
        }
    });
}

double programTime() {
    return program() ? static_cast<double>(program()->clock.clock().now()) : 0;
}

// Whether any timer is running: an animation has ended when none is.
bool timersRunning() {
    return program() && program()->clock.clock().nextDue() >= 0;
}

} // namespace
} // namespace kord::web

EMSCRIPTEN_BINDINGS(kordalin) {
    using namespace kord::web;
    emscripten::function("embeddedFile", &embeddedFile);
    emscripten::function("setPicture", &setPicture);
    emscripten::function("start", &start);
    emscripten::function("click", &click);
    emscripten::function("pressKey", &pressKey);
    emscripten::function("moveTrackBar", &moveTrackBar);
    emscripten::function("focusMovedTo", &focusMovedTo);
    emscripten::function("closeRequested", &closeRequested);
    emscripten::function("pageHidden", &pageHidden);
    emscripten::function("togglePause", &togglePause);
    emscripten::function("step", &step);
    emscripten::function("setSpeed", &setSpeed);
    emscripten::function("restart", &restart);
    emscripten::function("speeds", &speeds);
    emscripten::function("teachingState", &teachingState);
    emscripten::function("advance", &advance);
    emscripten::function("programTime", &programTime);
    emscripten::function("timersRunning", &timersRunning);
}
