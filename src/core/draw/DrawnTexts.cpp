// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawnTexts.h"

#include "TextReading.h"

#include <algorithm>

namespace kord::draw {

void DrawnTexts::before(const PixelBuffer& buffer, Point position, const Box& cells) {
    position_ = position;
    cells_ = {std::max(cells.left, 0), std::max(cells.top, 0),
              std::min(cells.right, buffer.width()), std::min(cells.bottom, buffer.height())};
    if (cells_.width() <= 0 || cells_.height() <= 0) {
        cells_ = {};
    }
    const auto rowLength = static_cast<std::size_t>(cells_.width());
    background_.resize(rowLength * static_cast<std::size_t>(cells_.height()));
    std::uint32_t* kept = background_.data();
    for (int y = cells_.top; y < cells_.bottom; ++y, kept += rowLength) {
        const std::uint32_t* row = buffer.data() + y * buffer.width() + cells_.left;
        std::copy_n(row, rowLength, kept);
    }
}

void DrawnTexts::after(const PixelBuffer& buffer, const std::string& text,
                       const std::vector<int>& edges) {
    spareInk_.clear();
    const auto rowLength = static_cast<std::uint32_t>(cells_.width());
    const std::uint32_t* kept = background_.data();
    for (int y = cells_.top; y < cells_.bottom; ++y, kept += rowLength) {
        const auto rowStart = static_cast<std::uint32_t>(y * buffer.width() + cells_.left);
        const std::uint32_t* row = buffer.data() + rowStart;
        for (std::uint32_t x = 0; x < rowLength; ++x) {
            if (row[x] != kept[x]) {
                spareInk_.push_back({rowStart + x, row[x]});
            }
        }
    }
    if (spareInk_.empty()) {
        return;
    }
    // An animation mostly writes its texts over earlier ones at the same place: the earlier
    // text's list of pixels is then kept for the next text, so that writing allocates nothing.
    const auto same = std::find_if(texts_.begin(), texts_.end(), [&](const Text& earlier) {
        return earlier.position == position_;
    });
    if (same != texts_.end()) {
        same->run.text = text;
        same->run.cells = cells_;
        same->run.edges = edges;
        same->written = ++written_;
        std::swap(same->ink, spareInk_);
        return;
    }
    texts_.push_back({{text, cells_, edges}, position_, std::move(spareInk_), ++written_});
    spareInk_ = {};
    if (texts_.size() > forgetAbove_) {
        forgetGone(buffer);
        forgetAbove_ = std::max(kShortList, 2 * texts_.size());
    }
}

void DrawnTexts::forgetGone(const PixelBuffer& buffer) {
    // From the newest text to the oldest: each counts only by the pixels that still have its
    // colour and that no newer text wrote, since a newer text's letters on the same spot hide
    // it even where some of them happen to fall on its own.
    std::vector<const Text*> newestFirst;
    newestFirst.reserve(texts_.size());
    for (const Text& text : texts_) {
        newestFirst.push_back(&text);
    }
    std::sort(newestFirst.begin(), newestFirst.end(),
              [](const Text* a, const Text* b) { return a->written > b->written; });
    claimed_.assign(static_cast<std::size_t>(buffer.width()) * buffer.height(), false);
    std::vector<const Text*> gone;
    const std::uint32_t* pixels = buffer.data();
    for (const Text* text : newestFirst) {
        const auto kept = std::count_if(text->ink.begin(), text->ink.end(), [&](const Ink& ink) {
            return pixels[ink.index] == ink.colour && !claimed_[ink.index];
        });
        if (2 * static_cast<std::size_t>(kept) <= text->ink.size()) {
            gone.push_back(text);
            continue;
        }
        for (const Ink& ink : text->ink) {
            claimed_[ink.index] = true;
        }
    }
    std::erase_if(texts_, [&](const Text& text) {
        return std::find(gone.begin(), gone.end(), &text) != gone.end();
    });
}

std::vector<TextRun> DrawnTexts::visibleRuns(const PixelBuffer& buffer) {
    forgetGone(buffer);
    std::vector<TextRun> runs;
    runs.reserve(texts_.size());
    for (const Text& text : texts_) {
        runs.push_back(text.run);
    }
    return runs;
}

std::vector<std::string> DrawnTexts::visible(const PixelBuffer& buffer) {
    return readingLines(visibleRuns(buffer));
}

} // namespace kord::draw
