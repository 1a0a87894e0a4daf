// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace kord::forms {

// What a form says in words beyond its controls, for those who hear the screen rather than see
// it (see ScreenReading): a description of what it shows now, to browse line by line at
// leisure, and short announcements at the moments the program names, while a picture grows.
// A form without a description is read from the texts on its drawing surfaces instead.
class Narration {
public:
    struct Description {
        std::string title;
        std::vector<std::string> lines;
        bool empty() const { return title.empty() && lines.empty(); }
        bool operator==(const Description&) const = default;
    };
    struct Announcement {
        std::uint64_t serial; // from 1, in the order they were made
        std::string text;
    };
    // As many announcements as one look may find: a few a second at most.
    static constexpr std::size_t kKept = 32;

    void describe(Description description) { description_ = std::move(description); }
    const Description& description() const { return description_; }

    void announce(std::string text) {
        announcements_.push_back({++serial_, std::move(text)});
        if (announcements_.size() > kKept) {
            announcements_.pop_front();
        }
    }
    // The latest announcements, oldest first.
    const std::deque<Announcement>& announcements() const { return announcements_; }
    std::uint64_t lastSerial() const { return serial_; }

    // The learner pressed, typed or moved the focus: news said since the last action may be
    // said again.
    void learnerActed() { ++actions_; }
    std::uint64_t learnerActions() const { return actions_; }

private:
    Description description_;
    std::deque<Announcement> announcements_;
    std::uint64_t serial_ = 0;
    std::uint64_t actions_ = 0;
};

} // namespace kord::forms
