// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenReading.h"

#include "Button.h"
#include "Form.h"
#include "ImageControl.h"
#include "Label.h"
#include "ReadableText.h"
#include "draw/Utf8.h"

#include <algorithm>
#include <set>

namespace kord::forms {

namespace {

// The lines of `now` that `before` did not have, as often as they are new.
std::vector<std::string> newLines(const std::vector<std::string>& before,
                                  const std::vector<std::string>& now) {
    std::multiset<std::string> known(before.begin(), before.end());
    std::vector<std::string> news;
    for (const std::string& line : now) {
        const auto seen = known.find(line);
        if (seen != known.end()) {
            // Each match uses up one known copy: with a line there once before and twice now, the
            // second one is news.
            known.erase(seen);
        } else {
            news.push_back(line);
        }
    }
    return news;
}

} // namespace

std::set<std::string> buttonNames(const Form& form) {
    std::set<std::string> names;
    for (const auto& control : form.controls()) {
        // Hidden buttons do not count, so a label with the same words as a hidden button is still
        // read.
        if (dynamic_cast<const Button*>(control.get()) && control->isShowing()) {
            names.insert(spokenName(*control));
        }
    }
    return names;
}

std::string spokenName(const Control& control) {
    if (!control.accessibleName().empty()) {
        return control.accessibleName();
    }
    if (const auto* button = dynamic_cast<const Button*>(&control)) {
        return button->caption();
    }
    return {};
}

namespace {

// The parts stay separate because pageLines needs only labels and picture, while a look also
// compares the drawn texts on their own.
struct PageParts {
    std::vector<std::string> labels;
    std::vector<std::string> picture;
    // What the drawing surfaces say, whether or not a description reads in their place.
    std::vector<std::string> drawn;
};

PageParts pageParts(const Form& form) {
    const std::set<std::string> named = buttonNames(form);
    std::vector<const Label*> labels;
    std::vector<ImageControl*> images;
    for (const auto& control : form.controls()) {
        if (!control->isShowing()) {
            continue;
        }
        if (const auto* label = dynamic_cast<const Label*>(control.get())) {
            if (!label->caption().empty() && !named.contains(label->caption())) {
                labels.push_back(label);
            }
        } else if (auto* image = dynamic_cast<ImageControl*>(control.get());
                   image && image->hasCanvas()) {
            images.push_back(image);
        }
    }
    // Only an equal top makes two labels a row: one at top 10, left 200 is read before one at top
    // 11, left 0. Labels at the same spot keep the form's order.
    std::stable_sort(labels.begin(), labels.end(), [](const Label* a, const Label* b) {
        return a->top() != b->top() ? a->top() < b->top() : a->left() < b->left();
    });
    PageParts parts;
    for (const Label* label : labels) {
        parts.labels.push_back(label->caption());
    }
    for (ImageControl* image : images) {
        const std::vector<std::string> texts = image->canvas().visibleTexts();
        parts.drawn.insert(parts.drawn.end(), texts.begin(), texts.end());
    }
    // This has to follow the sorting, since a caption that ends on a broken word runs on into the
    // next label in reading order.
    parts.labels = readableLines(parts.labels);
    parts.drawn = readableLines(parts.drawn);
    const Narration::Description& description = form.narration().description();
    if (description.empty()) {
        parts.picture = parts.drawn;
    } else {
        parts.picture.push_back(description.title);
        parts.picture.insert(parts.picture.end(), description.lines.begin(),
                             description.lines.end());
        // A description without a title has put an empty line in front, which drops out here.
        parts.picture = readableLines(parts.picture);
    }
    return parts;
}

} // namespace

std::vector<std::string> pageLines(const Form& form) {
    PageParts parts = pageParts(form);
    parts.labels.insert(parts.labels.end(), parts.picture.begin(), parts.picture.end());
    return parts.labels;
}

timing::Clock::Ms speakingTime(std::string_view text) {
    constexpr timing::Clock::Ms kCharactersPerSecond = 14;
    // Counts decoded characters, not bytes, so an umlaut counts once; 7 characters give 7000 / 14
    // = 500 ms.
    const auto characters = static_cast<timing::Clock::Ms>(draw::decodeUtf8(text).size());
    return characters * 1000 / kCharactersPerSecond;
}

// The throttle's callback keeps `this` and the form is held by reference, so the form must outlive
// this object and the object must stay at its address. Nothing counts as told yet: unless
// startOver runs first, the first look tells the caption and the whole page.
ScreenReading::ScreenReading(const Form& form, timing::Clock* clock, Listener told)
    : form_(form), tell_(std::move(told)), throttle_(clock, kQuietTime, [this] { tellNews(); }) {}

ScreenReading::Sight ScreenReading::lookAt() const {
    PageParts parts = pageParts(form_);
    const bool described = !form_.narration().description().empty();
    // The values follow the order of Sight's fields; focusedEnabled and the names are only
    // placeholders, filled in below.
    Sight sight{form_.caption(), form_.focusedControl(),
                false,           {},
                parts.labels,    described ? parts.labels : std::vector<std::string>{},
                parts.drawn,     form_.narration().lastSerial()};
    sight.lines.insert(sight.lines.end(), parts.picture.begin(), parts.picture.end());
    if (!described) {
        sight.newsLines = sight.lines;
    }
    sight.focusedEnabled = sight.focused && sight.focused->isEnabled();
    // Hidden and disabled controls are included, so that a name is already known when the focus
    // reaches its control later.
    for (const auto& control : form_.controls()) {
        if (control->takesFocus()) {
            sight.names[control.get()] = spokenName(*control);
        }
    }
    return sight;
}

void ScreenReading::tellNews() {
    if (!form_.isVisible()) {
        // told_ stays as it was, so what changed while the form was hidden is still news at the
        // next look after it is shown.
        return;
    }
    Sight now = lookAt();
    News news{
        {}, now.caption != told_.caption, now.lines != told_.lines || now.drawn != told_.drawn};
    std::vector<std::string> said;
    if (news.captionChanged) {
        said.push_back(now.caption);
    }
    // A control that the last look did not know has no old name to compare with, so its name is
    // not told.
    const auto toldName = now.focused ? told_.names.find(now.focused) : told_.names.end();
    // A focused button that was disabled at the last look gets the focus anew as it comes back.
    const bool focusReturned = now.focused == told_.focused && !told_.focusedEnabled;
    if (toldName != told_.names.end() && toldName->second != now.names[now.focused] &&
        now.focusedEnabled && !focusReturned) {
        said.push_back(now.names[now.focused]);
    }
    // Narration keeps only its latest announcements; if more than kKept were made since the last
    // look, the oldest of them are not told.
    for (const Narration::Announcement& announcement : form_.narration().announcements()) {
        if (announcement.serial > told_.announced) {
            said.push_back(readableText(announcement.text));
        }
    }
    for (std::string& line : newLines(told_.newsLines, now.newsLines)) {
        said.push_back(std::move(line));
    }
    // This must follow every comparison with the old state, and `now` is not to be used after it.
    // It comes before the listener runs, so a startOver called from there is not overwritten.
    told_ = std::move(now);
    // The memory is cleared before the filter below, so after an action even a line told a moment
    // ago may be said again.
    if (form_.narration().learnerActions() != actions_) {
        actions_ = form_.narration().learnerActions();
        toldSinceAction_.clear();
    }
    for (const std::string& line : said) {
        // A line without letters or digits is skipped before it is remembered. The set also drops
        // repeats within one look: "A", "B", "A" is told as "A" and "B".
        if (readableLines({line}).empty() || !toldSinceAction_.insert(line).second) {
            continue;
        }
        news.text += news.text.empty() ? line : '\n' + line;
    }
    // The listener also hears of a change whose lines were all filtered out; news.text is then
    // empty.
    if (!news.text.empty() || news.captionChanged || news.pageChanged) {
        tell_(news);
    }
}

} // namespace kord::forms
