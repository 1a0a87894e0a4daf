// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page script calls (boundary.toml's module calls): the built-in pictures to decode,
// the start of the program, and the user's input, by the numbers the page knows forms and
// controls by. The page decides what each of the browser's keys does; here a key is one of the
// forms' keys.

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
#include "screens/Whereabouts.h"

#include <algorithm>
#include <emscripten/eventloop.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kord::web {
namespace {

boundary::Place toPage(const screens::Place& place) {
    return {place.chapter, place.diagram};
}

// The learner's way as the page hears of it: the page names the place in its address and keeps
// the diagrams seen.
class PageWhereabouts : public screens::WhereaboutsListener {
public:
    explicit PageWhereabouts(const boundary::Page& page) : page_(page) {
        screens::setWhereaboutsListener(this);
    }
    ~PageWhereabouts() override { screens::setWhereaboutsListener(nullptr); }
    PageWhereabouts(const PageWhereabouts&) = delete;
    PageWhereabouts& operator=(const PageWhereabouts&) = delete;

    void placeShown(const screens::Place& place) override { page_.placeShown(toPage(place)); }
    void diagramSeen(const screens::Place& diagram) override { page_.diagramSeen(toPage(diagram)); }

private:
    const boundary::Page& page_;
};

struct Program {
    explicit Program(BrowserClock::Mode mode, forms::ScreenSize screen)
        : clock(mode), app(clock.clock(), screen, &frontEnd), teaching(app, clock.playback()) {
        frontEnd.setApplication(app);
        app.setBell([this] { frontEnd.page().beep(); });
        app.setTerminateHandler([this] { frontEnd.page().programEnded(); });
    }
    BrowserClock clock;
    WebFrontEnd frontEnd;
    forms::Application app;
    screens::TeachingControls teaching;
    PageWhereabouts whereabouts{frontEnd.page()};
};

std::unique_ptr<Program>& program() {
    static std::unique_ptr<Program> running;
    return running;
}

screens::ScreenPictures& pictures() {
    static screens::ScreenPictures decoded;
    return decoded;
}

// Runs one piece of the user's input on the running program, then shows what it drew: a
// control whose handler ran has presented its changes itself (a click, a track bar's move, a
// key that pressed a button), any other input (the focus, a close) is presented here, once.
template <class Act> void withProgram(Act act) {
    Program* running = program().get();
    if (!running || running->app.terminated()) {
        return;
    }
    const int presented = running->frontEnd.presentations();
    act(*running);
    if (running->frontEnd.presentations() == presented) {
        running->app.presentChanges();
    }
    running->frontEnd.showPending();
}

} // namespace

std::span<const unsigned char> calls::embeddedFile(const std::string& name) {
    const std::span<const EmbeddedFile> files = embeddedFiles();
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const EmbeddedFile& file) { return file.name == name; });
    return found == files.end() ? std::span<const unsigned char>{} : found->bytes;
}

// Returns false where the sizes do not agree or the name is not a built-in picture's.
bool calls::setPicture(const std::string& name, int width, int height,
                       const std::vector<unsigned char>& rgba) {
    constexpr int kMaxSide = 16384;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        return false;
    }
    auto picture = std::make_shared<draw::PixelBuffer>(width, height);
    std::uint32_t* out = picture->data();
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        *out++ = 0xFF000000u | (std::uint32_t{rgba[i]} << 16) | (std::uint32_t{rgba[i + 1]} << 8) |
                 rgba[i + 2];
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

// Starts the program once: the intro, or a registered chapter at once as the menu opens it,
// and one of its diagrams as its button starts it (a place from the page's address; any other
// starts with the intro), at a speed the address names ("1", "0.5", "0.25"; anything else: 1).
// `stepped`: the clock moves only by advance() (tests).
void calls::start(bool stepped, int screenWidth, int screenHeight, int chapter,
                  const std::string& diagram, const std::string& speed) {
    if (program()) {
        return;
    }
    screens::setScreenPictures(pictures());
    program() = std::make_unique<Program>(
        stepped ? BrowserClock::Mode::Stepped : BrowserClock::Mode::RealTime,
        forms::ScreenSize{std::max(screenWidth, 1), std::max(screenHeight, 1)});
    const screens::Place place{chapter, diagram};
    const bool opened = place.chapter != 0 && screens::placeExists(place);
    if (const std::optional<double> chosen = screens::TeachingControls::speedNamed(speed)) {
        program()->teaching.setSpeed(*chosen);
    }
    screens::startProgram(program()->app, opened ? std::optional<int>(chapter) : std::nullopt,
                          [](std::function<void()> work) {
                              auto* later = new std::function<void()>(std::move(work));
                              emscripten_set_timeout(
                                  [](void* pending) {
                                      const std::unique_ptr<std::function<void()>> work(
                                          static_cast<std::function<void()>*>(pending));
                                      (*work)();
                                  },
                                  0, later);
                          });
    if (opened && !place.diagram.empty()) {
        withProgram([&](Program& running) { screens::goTo(running.app, place); });
    }
}

void calls::goTo(int chapter, const std::string& diagram) {
    withProgram([&](Program& running) { screens::goTo(running.app, {chapter, diagram}); });
}

std::vector<boundary::Place> calls::diagrams() {
    std::vector<boundary::Place> all;
    for (const chapters::ChapterDescriptor* chapter : screens::registeredChapters()) {
        for (const char* diagram : chapter->diagrams) {
            all.push_back({chapter->number, diagram});
        }
    }
    return all;
}

void calls::click(int control) {
    withProgram([&](Program& running) {
        auto* button = dynamic_cast<forms::Button*>(running.frontEnd.controlWithId(control));
        if (button && button->isShowing()) {
            button->click();
        }
    });
}

// A key for the form the user sees; false where that form is not the one the user sees.
bool calls::pressKey(int form, forms::Key key) {
    bool used = false;
    withProgram([&](Program& running) {
        forms::Form* pressed = running.frontEnd.formWithId(form);
        if (pressed && pressed == running.app.activeForm()) {
            pressed->pressKey(key);
            used = true;
        }
    });
    return used;
}

void calls::moveTrackBar(int control, int position) {
    withProgram([&](Program& running) {
        auto* bar = dynamic_cast<forms::TrackBar*>(running.frontEnd.controlWithId(control));
        if (bar && bar->isShowing() && bar->isEnabled()) {
            bar->setPosition(position);
        }
    });
}

void calls::focusMovedTo(int control) {
    withProgram([&](Program& running) {
        forms::Control* focused = running.frontEnd.controlWithId(control);
        if (focused && focused->takesFocus()) {
            focused->form().focusMovedTo(focused);
        }
    });
}

void calls::closeRequested(int form) {
    withProgram([&](Program& running) {
        if (forms::Form* closing = running.frontEnd.formWithId(form)) {
            closing->closeRequested();
        }
    });
}

void calls::pageHidden(bool hidden) {
    if (program() && program()->clock.playback()) {
        program()->clock.playback()->hold(timing::WallClockPlayback::Hold::Hidden, hidden);
    }
}

// The teacher's controls (see screens::TeachingControls).
void calls::togglePause() {
    withProgram([](Program& running) { running.teaching.togglePause(); });
}

void calls::step() {
    withProgram([](Program& running) { running.teaching.step(); });
}

void calls::setSpeed(double speed) {
    withProgram([&](Program& running) { running.teaching.setSpeed(speed); });
}

void calls::restart() {
    withProgram([](Program& running) { running.teaching.restart(); });
}

std::vector<boundary::Speed> calls::speeds() {
    std::vector<boundary::Speed> offered;
    for (const screens::TeachingControls::Speed& speed : screens::TeachingControls::kSpeeds) {
        offered.push_back({speed.factor, std::string(speed.name), std::string(1, speed.key)});
    }
    return offered;
}

boundary::TeachingState calls::teachingState() {
    return {program() && program()->teaching.paused(),
            program() ? program()->teaching.speed() : 1.0};
}

// Lets `ms` milliseconds pass on a stepped clock.
void calls::advance(int ms) {
    withProgram([&](Program& running) {
        if (!running.clock.playback() && ms >= 0) {
            running.clock.clock().advance(ms);
        }
    });
}

double calls::programTime() {
    return program() ? static_cast<double>(program()->clock.clock().now()) : 0;
}

// Whether any timer is running: an animation has ended when none is.
bool calls::timersRunning() {
    return program() && program()->clock.clock().nextDue() >= 0;
}

// The module's memory as it has grown, in bytes (its pages are 64 KiB).
double calls::memorySize() {
    return static_cast<double>(__builtin_wasm_memory_size(0)) * 65536;
}

} // namespace kord::web
