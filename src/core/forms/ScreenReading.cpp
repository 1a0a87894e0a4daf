// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenReading.h"

#include "Button.h"
#include "Form.h"
#include "ImageControl.h"
#include "Label.h"
#include "ReadableText.h"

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

std::vector<std::string> pageLines(const Form& form) {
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
    std::stable_sort(labels.begin(), labels.end(), [](const Label* a, const Label* b) {
        return a->top() != b->top() ? a->top() < b->top() : a->left() < b->left();
    });
    std::vector<std::string> lines;
    for (const Label* label : labels) {
        lines.push_back(label->caption());
    }
    for (ImageControl* image : images) {
        const std::vector<std::string> texts = image->canvas().visibleTexts();
        lines.insert(lines.end(), texts.begin(), texts.end());
    }
    return readableLines(lines);
}

ScreenReading::ScreenReading(const Form& form, timing::Clock* clock, Listener told)
    : form_(form), tell_(std::move(told)), throttle_(clock, kQuietTime, [this] { tellNews(); }) {}

ScreenReading::Sight ScreenReading::lookAt() const {
    Sight sight{form_.caption(), form_.focusedControl(), {}, pageLines(form_)};
    for (const auto& control : form_.controls()) {
        if (control->takesFocus()) {
            sight.names[control.get()] = spokenName(*control);
        }
    }
    return sight;
}

void ScreenReading::tellNews() {
    if (!form_.isVisible()) {
        return;
    }
    Sight now = lookAt();
    News news{{}, now.caption != told_.caption, now.lines != told_.lines};
    std::vector<std::string> said;
    if (news.captionChanged) {
        said.push_back(now.caption);
    }
    const auto toldName = now.focused ? told_.names.find(now.focused) : told_.names.end();
    if (toldName != told_.names.end() && toldName->second != now.names[now.focused] &&
        !now.names[now.focused].empty()) {
        said.push_back(now.names[now.focused]);
    }
    for (std::string& line : newLines(told_.lines, now.lines)) {
        said.push_back(std::move(line));
    }
    told_ = std::move(now);
    for (const std::string& line : said) {
        news.text += news.text.empty() ? line : '\n' + line;
    }
    if (!news.text.empty() || news.captionChanged || news.pageChanged) {
        tell_(news);
    }
}

} // namespace kord::forms
