// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timing/Throttle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kord::forms {

class Control;
class Form;

// What a screen reader tells a learner about a form, and when. The page is the form's text as
// a sighted learner reads it: its labels from top to bottom, then the description of what the
// form shows (its title, then its lines; see Narration) or, where the program gave none, what
// its drawing surfaces say (see draw::readingLines), as readable texts (see readableText). A
// label that only repeats the name of a button beside it is left out, since the button says it.
//
// While the form is shown, its changes are looked at no more often than once a second of the
// program's clock, the last one always (a diagram changes many times a second). Each look that
// finds something new tells it, and only that: the form's new caption, the new caption of the
// focused button (a screen reader says nothing of it by itself; a button that comes back from
// being disabled gets the focus anew, which a screen reader says), the announcements made since
// the last look, and the page's new lines (of a described picture, only its labels': the
// announcements tell the picture). A line with nothing to say (no letter, no digit) is not told,
// nor one that was told since the learner last acted: an endless example tells its cycle once.
class ScreenReading {
public:
    static constexpr timing::Clock::Ms kQuietTime = 1000;
    // What a look found: the new things to say, one a line (may be empty), and whether the
    // caption, the page or the texts drawn on a surface changed at all (a line that went away
    // is a change with nothing to say).
    struct News {
        std::string text;
        bool captionChanged = false;
        bool pageChanged = false;
    };
    using Listener = std::function<void(const News& news)>;

    // Without a clock every change is looked at at once.
    ScreenReading(const Form& form, timing::Clock* clock, Listener told);

    // The form shows something new; it is looked at once its changes are presented (a
    // handler or a tick may change many things, and only the state it ends on is a screen).
    void changed() { changed_ = true; }
    void presented() {
        if (std::exchange(changed_, false)) {
            throttle_.request();
        }
    }
    // The page as it stands now counts as told: a screen reader reads a new screen itself.
    void startOver() { told_ = lookAt(); }
    // Nothing counts as told: the next look tells the caption and the whole page, for a new
    // screen where nothing reads it by itself.
    void tellAllAgain() { told_ = {}; }

private:
    struct Sight {
        std::string caption;
        const Control* focused = nullptr;
        bool focusedEnabled = false;
        // What the controls that take the focus are called: the focus may have come to one
        // between two looks, and its name is news only where it changed.
        std::map<const Control*, std::string> names;
        std::vector<std::string> lines;
        // The page's lines that are news when new: the labels' of a described form, all of
        // them otherwise.
        std::vector<std::string> newsLines;
        // What the drawing surfaces say: a described surface's texts still change its name
        // where a front end names it by them.
        std::vector<std::string> drawn;
        std::uint64_t announced = 0;
    };
    Sight lookAt() const;
    void tellNews();

    const Form& form_;
    Listener tell_;
    Sight told_;
    // What was told since the learner last acted, and when that was.
    std::set<std::string> toldSinceAction_;
    std::uint64_t actions_ = 0;
    bool changed_ = false;
    timing::Throttle throttle_;
};

// The name a screen reader gives `control`: its accessible name, or a button's caption.
std::string spokenName(const Control& control);

// The names of the buttons on show in `form`, which the labels beside them need not repeat.
std::set<std::string> buttonNames(const Form& form);

// The page of `form` as a screen reader reads it, line by line (see ScreenReading).
std::vector<std::string> pageLines(const Form& form);

// How long a screen reader takes to say `text`, at the pace of German speech, about fourteen
// characters a second; in milliseconds.
timing::Clock::Ms speakingTime(std::string_view text);

} // namespace kord::forms
