// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Application.h"
#include "timing/Clock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kord::chapters {
struct ChapterDescriptor;
}

namespace kord::draw {
class Surface;
}

namespace kord::forms {
class Form;
class FrontEnd;
} // namespace kord::forms

namespace kord::session {

// Runs the program's real screens on a stepped clock and performs user actions on them: what a
// tester or a teacher needs to reach any stage of any diagram. Shown by a front end, or unseen.
// Errors are messages in English, empty on success.
class SteppedSession {
public:
    // The most a script's "advance" lets pass at once: ten minutes of the program's time, which
    // even the endless fault-location example steps through in about a second.
    static constexpr int kMaxAdvance = 600'000;

    // What a whole script may cost at most, where limitScript() asks for it: the program's time
    // its advances let pass, and the bytes its shots write.
    struct ScriptLimits {
        timing::Clock::Ms time = 0;
        std::uint64_t outputBytes = 0;
    };
    // Two hours of the program's time and 1 GiB: the snapshot tour lets under five minutes pass,
    // and its shots write 57 MB on the portable core (portable pixmaps), 1.6 MB as PNG files.
    static constexpr ScriptLimits kScriptLimits{7'200'000, std::uint64_t{1} << 30};

    // One file of a shot: what its name adds to the shot's name (".txt", "-surface.png"), and
    // its bytes.
    struct ShotFile {
        std::string suffix;
        std::string bytes;
    };
    // The pictures of a shot of the active window, or why they cannot be made.
    struct ShotPictures {
        std::vector<ShotFile> files;
        std::string error;
    };
    // Makes the pictures of the shot named `shotName`.
    using PictureEncoder = std::function<ShotPictures(std::string_view shotName)>;

    explicit SteppedSession(forms::ScreenSize screenSize = {}, forms::FrontEnd* frontEnd = nullptr);
    ~SteppedSession();
    SteppedSession(const SteppedSession&) = delete;
    SteppedSession& operator=(const SteppedSession&) = delete;

    forms::Application& application() { return app_; }
    const forms::Application& application() const { return app_; }
    timing::Clock& clock() { return clock_; }

    // The window the user sees now (the newest visible one), or null once the program ended.
    forms::Form* activeForm() const;

    // Actions on the active window.
    std::string press(std::string_view nameOrCaption);
    std::string pressEnter();
    // Tab: moves the focus to the next control, as the keyboard does.
    std::string pressTab();
    std::string closeWindow();
    std::string setTrackBar(int position);
    void advance(int ms);

    // One action in the script syntax ("press Start", "advance 1000", ...); `outDir` is where
    // "shot" writes its files.
    std::string run(std::string_view command, const std::string& outDir);

    // The visible window's state: caption, position and every control.
    std::string stateDump() const;
    // The visible window's drawing surface (its Image1's), or null where it has none yet.
    const draw::Surface* activeSurface() const;

    // What "shot" writes besides the state dump (none by default).
    void setPictureEncoder(PictureEncoder encoder) { encodePictures_ = std::move(encoder); }
    // From now on, run() refuses an action that would take the whole script beyond `limits`,
    // counted from the session's start: an advance, and a shot, before it writes anything.
    void limitScript(ScriptLimits limits = kScriptLimits) { limits_ = limits; }
    // What runs after every action that succeeded: the front end's pending work.
    void setSettle(std::function<void()> settle) { settle_ = std::move(settle); }

    static std::string scriptHelp();
    // The plain actions a script line performs: "chapters" as each chapter's walk, any other
    // action as itself, nothing for a blank line or a comment.
    static std::vector<std::string> plan(std::string_view command);
    // Whether a script line is an action rather than blank or a comment.
    static bool isAction(std::string_view line);

private:
    // "chapters": every registered chapter opened from the menu, walked and closed.
    std::string walkChapters(const std::string& outDir);
    static std::vector<std::string> chapterWalk(const chapters::ChapterDescriptor& chapter);
    std::string shot(std::string_view name, const std::string& outDir);

    // Runs `act` on the active window and settles what it started; `act` returns an error
    // message, empty on success. Without an open window, that is the error.
    std::string onActiveForm(const std::function<std::string(forms::Form&)>& act);
    void settle();

    timing::Clock clock_;
    forms::Application app_;
    PictureEncoder encodePictures_;
    std::optional<ScriptLimits> limits_;
    timing::Clock::Ms advanced_ = 0; // by run()
    std::uint64_t written_ = 0;      // by shots
    std::function<void()> settle_;
};

} // namespace kord::session
