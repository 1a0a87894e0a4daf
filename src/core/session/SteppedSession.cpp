// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SteppedSession.h"

#include "chapters/framework/ChapterDescriptor.h"
#include "forms/Bevel.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "forms/Label.h"
#include "forms/StaticText.h"
#include "forms/TrackBar.h"
#include "io/MessageText.h"
#include "io/OutputFile.h"
#include "screens/ChapterRegistry.h"
#include "screens/Startup.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <sstream>

namespace kord::session {

namespace {

// The word stateDump() prints for a control. A dynamic_cast also matches derived classes, so the
// first test that fits decides; a new test for a subclass has to stand before its base class's.
// Whatever fits none, null included, is a "widget".
const char* kindOf(const forms::Control* control) {
    if (dynamic_cast<const forms::Button*>(control)) {
        return "button";
    }
    if (dynamic_cast<const forms::Label*>(control)) {
        return "label";
    }
    if (dynamic_cast<const forms::ImageControl*>(control)) {
        return "image";
    }
    if (dynamic_cast<const forms::TrackBar*>(control)) {
        return "trackbar";
    }
    if (dynamic_cast<const forms::StaticText*>(control)) {
        return "statictext";
    }
    if (dynamic_cast<const forms::Bevel*>(control)) {
        return "bevel";
    }
    return "widget";
}

// The text a control shows, for stateDump(). A track bar has its position stand in, so one at 40
// gives "40"; images, bevels and other kinds give an empty string, which the dump leaves out.
std::string captionOf(const forms::Control* control) {
    if (const auto* button = dynamic_cast<const forms::Button*>(control)) {
        return button->caption();
    }
    if (const auto* label = dynamic_cast<const forms::Label*>(control)) {
        return label->caption();
    }
    if (const auto* text = dynamic_cast<const forms::StaticText*>(control)) {
        return text->caption();
    }
    if (const auto* bar = dynamic_cast<const forms::TrackBar*>(control)) {
        return std::to_string(bar->position());
    }
    return {};
}

// The range from '\t' to '\r' takes in line feed, vertical tab and form feed too, so the '\r' of a
// Windows line ending is trimmed from a script line.
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A whole decimal integer with an optional sign, or nothing.
std::optional<int> integerIn(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so the plus is removed by hand. "+5" gives
    // 5, while "+-5" is refused here, as it would otherwise pass as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12ms", and the error check refuses values that
    // do not fit an int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// `app_` is given `clock_`, so the clock must stay declared before it: members are built in that
// order and destroyed in reverse. The program starts in the body, once all members exist.
SteppedSession::SteppedSession(forms::ScreenSize screenSize, forms::FrontEnd* frontEnd)
    : app_(clock_, screenSize, frontEnd) {
    screens::startProgram(app_);
}

SteppedSession::~SteppedSession() = default;

// Termination is asked first, so a window that outlives the program's end is not offered for
// further actions.
forms::Form* SteppedSession::activeForm() const {
    return app_.terminated() ? nullptr : app_.activeForm();
}

void SteppedSession::settle() {
    if (settle_) {
        settle_();
    }
}

// `act` may close the form, so the form is not used after it. A refused action returns its message
// without settling.
std::string SteppedSession::onActiveForm(const std::function<std::string(forms::Form&)>& act) {
    forms::Form* form = activeForm();
    if (!form) {
        return "no window is open";
    }
    std::string error = act(*form);
    if (error.empty()) {
        settle();
    }
    return error;
}

std::string SteppedSession::press(std::string_view nameOrCaption) {
    return onActiveForm([&](forms::Form& form) -> std::string {
        // A button's name wins over another button's caption.
        forms::Button* target = nullptr;
        for (forms::Control* control : form.stackingOrder()) {
            auto* button = dynamic_cast<forms::Button*>(control);
            if (!button) {
                continue;
            }
            if (button->name() == nameOrCaption) {
                target = button;
                break;
            }
            // The first button with this caption is kept while the search goes on, since a button
            // further along may still bear the text as its name and replace it.
            if (!target && button->caption() == nameOrCaption) {
                target = button;
            }
        }
        if (!target) {
            return "no button \"" + io::quoted(nameOrCaption) + "\" in \"" + form.caption() + "\"";
        }
        // Tested after the choice, so a hidden or disabled match is reported and not passed over
        // for another button with the same caption.
        if (!target->isEnabled() || !target->isVisible()) {
            return "button \"" + io::quoted(nameOrCaption) + "\" cannot be pressed now";
        }
        target->click();
        return {};
    });
}

std::string SteppedSession::pressEnter() {
    return onActiveForm([](forms::Form& form) {
        form.pressEnter();
        return std::string();
    });
}

std::string SteppedSession::pressTab() {
    return onActiveForm([](forms::Form& form) {
        form.pressKey(forms::Key::Tab);
        return std::string();
    });
}

std::string SteppedSession::closeWindow() {
    return onActiveForm([](forms::Form& form) {
        // The intro and the title screen have this border style, so a script leaves them with
        // their buttons, not with "close".
        if (form.borderStyle() == forms::BorderStyle::Single) {
            return "\"" + form.caption() + "\" has no close button";
        }
        form.Close();
        return std::string();
    });
}

std::string SteppedSession::setTrackBar(int position) {
    // Looks the form up itself instead of using onActiveForm(), so no window, no bar and a hidden
    // bar all give the same message.
    forms::Form* form = activeForm();
    auto* bar = form ? form->controlOfKind<forms::TrackBar>() : nullptr;
    if (!bar || !bar->isVisible()) {
        return "no visible track bar";
    }
    bar->setPosition(position);
    settle();
    return {};
}

// Settles once after the whole step, not after each timer tick within it. A direct call is not
// counted towards the script's limits; run() does that before it calls here.
void SteppedSession::advance(int ms) {
    clock_.advance(ms);
    settle();
}

std::string SteppedSession::stateDump() const {
    std::ostringstream out;
    forms::Form* form = activeForm();
    if (!form) {
        out << "program ended\n";
        return out.str();
    }
    out << "window \"" << form->caption() << "\" left " << form->left() << " top " << form->top()
        << " width " << form->outerWidth() << " height " << form->outerHeight() << "\n";
    // One line per named control, in stacking order. A Button1 at 300,500 with size 100x25 reads:
    // Button1 button visible enabled at 300,500 size 100x25 "Fortsetzen".
    for (const forms::Control* control : form->stackingOrder()) {
        if (control->name().empty()) {
            continue;
        }
        out << control->name() << " " << kindOf(control)
            << (control->isVisible() ? " visible" : " hidden")
            << (control->isEnabled() ? " enabled" : " disabled") << " at " << control->left() << ","
            << control->top() << " size " << control->width() << "x" << control->height();
        const std::string caption = captionOf(control);
        if (!caption.empty()) {
            out << " \"" << caption << "\"";
        }
        out << "\n";
    }
    return out.str();
}

const draw::Surface* SteppedSession::activeSurface() const {
    const forms::Form* form = activeForm();
    // The surface is found by the control's name, so a screen that draws has to call its image
    // control "Image1". A missing control, or one of another kind, gives null.
    const auto* image =
        form ? dynamic_cast<const forms::ImageControl*>(form->control("Image1")) : nullptr;
    return image ? image->surface() : nullptr;
}

std::string SteppedSession::shot(std::string_view name, const std::string& outDir) {
    // The explicit length 2 keeps the NUL in the set; without it the literal would end after the
    // slash.
    constexpr std::string_view kNotInAName("/\0", 2);
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(kNotInAName) != std::string_view::npos) {
        return "shot needs a file name (not empty, '.' or '..', without '/' or a NUL byte)";
    }
    // Everything is gathered in memory first, so an encoder's error or a passed limit returns
    // before any file is written.
    std::vector<ShotFile> files{{".txt", stateDump()}};
    if (encodePictures_) {
        ShotPictures pictures = encodePictures_(name);
        if (!pictures.error.empty()) {
            return pictures.error;
        }
        std::move(pictures.files.begin(), pictures.files.end(), std::back_inserter(files));
    }
    std::uint64_t bytes = 0;
    for (const ShotFile& file : files) {
        bytes += file.bytes.size();
    }
    // Reaching the limit exactly is allowed. The sum is kept even while no limit is set, so limits
    // given later also count earlier shots.
    if (limits_ && written_ + bytes > limits_->outputBytes) {
        return "the script's shots would write more than " + std::to_string(limits_->outputBytes) +
               " bytes in all";
    }
    written_ += bytes;
    const std::string path = outDir.empty() ? std::string(name) : outDir + "/" + std::string(name);
    // Files are written in order, the state dump first; a failure stops here and leaves the
    // earlier ones on disk. Shot "a" into "out" starts with out/a.txt.
    for (const ShotFile& file : files) {
        if (const std::string error = io::writeFile(path + file.suffix, file.bytes);
            !error.empty()) {
            return "cannot write \"" + io::quoted(path + file.suffix) + "\": " + error;
        }
    }
    return {};
}

std::string SteppedSession::run(std::string_view command, const std::string& outDir) {
    const std::string_view line = trimmed(command);
    if (!isAction(line)) {
        return {};
    }
    // Without a space `blank` is npos, and substr then makes the whole line the verb. For "press
    // Start" the verb is "press" and the argument "Start".
    const std::size_t blank = line.find(' ');
    const std::string_view verb = line.substr(0, blank);
    const std::string_view argument =
        blank == std::string_view::npos ? std::string_view() : trimmed(line.substr(blank + 1));
    const std::optional<int> number = integerIn(argument);

    // Verbs that take no argument, and "press" without one, fall through to "not understood" when
    // the argument does not fit; "track", "advance" and "shot" explain their own needs.
    if (verb == "press" && !argument.empty()) {
        return press(argument);
    }
    if (verb == "enter" && argument.empty()) {
        return pressEnter();
    }
    if (verb == "tab" && argument.empty()) {
        return pressTab();
    }
    if (verb == "close" && argument.empty()) {
        return closeWindow();
    }
    if (verb == "track") {
        if (!number) {
            return "track needs a position from -2147483648 to 2147483647";
        }
        return setTrackBar(*number);
    }
    if (verb == "advance") {
        if (!number || *number < 0 || *number > kMaxAdvance) {
            return "advance needs milliseconds from 0 to " + std::to_string(kMaxAdvance);
        }
        // Checked before any time passes, so a refused advance changes nothing. With
        // `kScriptLimits`, twelve advances of 600000 fill the 7200000 exactly and a thirteenth is
        // refused.
        if (limits_ && advanced_ + *number > limits_->time) {
            return "the script would let more than " + std::to_string(limits_->time) +
                   " ms of the program's time pass in all";
        }
        advanced_ += *number;
        advance(*number);
        return {};
    }
    if (verb == "chapters" && argument.empty()) {
        return walkChapters(outDir);
    }
    if (verb == "shot") {
        return shot(argument, outDir);
    }
    return "not understood: \"" + io::quoted(line) + "\"";
}

// The first step needs the menu as the active window, and the closing one brings it back for the
// next chapter. Chapter 3 with the tour line "advance 1000" gives "press BitBtn3", "advance 1000",
// "close".
std::vector<std::string> SteppedSession::chapterWalk(const chapters::ChapterDescriptor& chapter) {
    std::vector<std::string> steps{"press BitBtn" + std::to_string(chapter.number)};
    std::istringstream tour{std::string(chapter.tour)};
    for (std::string step; std::getline(tour, step);) {
        if (isAction(step)) {
            steps.push_back(step);
        }
    }
    steps.emplace_back("close");
    return steps;
}

// Each step goes back through run(), so the script's limits hold inside a walk as well. The first
// error ends it and leaves the chapter open at that step.
std::string SteppedSession::walkChapters(const std::string& outDir) {
    for (const chapters::ChapterDescriptor* chapter : screens::registeredChapters()) {
        for (const std::string& step : chapterWalk(*chapter)) {
            if (const std::string error = run(step, outDir); !error.empty()) {
                return "chapter " + std::to_string(chapter->number) + ": " + error;
            }
        }
    }
    return {};
}

// Uses the same chapterWalk() as walkChapters(), so the plan matches what run() would do. Nothing
// is performed or checked: an unknown action comes back as it is.
std::vector<std::string> SteppedSession::plan(std::string_view command) {
    const std::string_view line = trimmed(command);
    if (!isAction(line)) {
        return {};
    }
    if (line != "chapters") {
        return {std::string(line)};
    }
    std::vector<std::string> steps;
    for (const chapters::ChapterDescriptor* chapter : screens::registeredChapters()) {
        for (std::string& step : chapterWalk(*chapter)) {
            steps.push_back(std::string(trimmed(step)));
        }
    }
    return steps;
}

// Only a '#' that begins the trimmed line makes it a comment; a later one stays part of the
// argument.
bool SteppedSession::isAction(std::string_view line) {
    const std::string_view action = trimmed(line);
    return !action.empty() && !action.starts_with('#');
}

// The limits are written out in this text, so a change to `kMaxAdvance` or `kScriptLimits` has to
// be made here too.
std::string SteppedSession::scriptHelp() {
    return "Script: one action per line (or separated by ';' with -e); '#' starts a comment.\n"
           "  press NAME|CAPTION   press a button of the visible window, by name (Button1,\n"
           "                       BitBtn3) or by caption (Fortsetzen, Start, Zurück)\n"
           "  enter                press Enter (the focused or the default button)\n"
           "  tab                  press Tab (the focus moves to the next control)\n"
           "  close                close the visible window with its title-bar button\n"
           "  track N              set the visible track bar to N\n"
           "  advance MS           let MS milliseconds pass (at most 600000, ten minutes of\n"
           "                       the program's time); due timer ticks run in order\n"
           "  chapters             open each chapter from the menu in turn, walk its diagrams\n"
           "                       as its tour steps say, and close it again\n"
           "  shot NAME            write NAME.png (the window with its controls),\n"
           "                       NAME-surface.png (its drawing surface, if it has one) and\n"
           "                       NAME.txt (caption, position and every control)\n"
           "A script may let at most two hours of the program's time pass in all, and its shots\n"
           "write at most 1 GiB.\n";
}

} // namespace kord::session
