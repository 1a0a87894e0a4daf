/*
 * Remembers which texts still show in a pixel buffer by the pixels each one changed. A caller
 * brackets the drawing of a text with before() and after(), on a buffer of the same size; the
 * difference becomes the text's ink. Later drawing may cover that ink, so visible() first drops
 * covered texts, then returns the rest in reading order.
 */
#include "DrawnTexts.h"

#include <algorithm>

namespace kord::draw {

void DrawnTexts::before(const PixelBuffer& buffer, QPoint position, const QRect& cells) {
    position_ = position;
    // Clipping keeps the row copies inside the buffer; a box wholly outside becomes empty and both
    // pixel loops run zero times.
    cells_ = cells.intersected(QRect(0, 0, buffer.width(), buffer.height()));
    background_.clear();
    const std::uint32_t* pixels = buffer.data();
    for (int y = cells_.top(); y <= cells_.bottom(); ++y) {
        const std::uint32_t* row = pixels + y * buffer.width();
        background_.insert(background_.end(), row + cells_.left(), row + cells_.right() + 1);
    }
}

void DrawnTexts::after(const PixelBuffer& buffer, const QString& text) {
    Text drawn{text, position_, cells_, {}};
    const std::uint32_t* pixels = buffer.data();
    std::size_t kept = 0;
    for (int y = cells_.top(); y <= cells_.bottom(); ++y) {
        for (int x = cells_.left(); x <= cells_.right(); ++x, ++kept) {
            const auto index = static_cast<std::uint32_t>(y * buffer.width() + x);
            if (pixels[index] != background_[kept]) {
                drawn.ink.push_back({index, pixels[index]});
            }
        }
    }
    // Redrawing that changes no pixel must not displace the earlier entry at this position.
    if (drawn.ink.empty()) {
        return;
    }
    std::erase_if(texts_, [&](const Text& earlier) { return earlier.position == position_; });
    texts_.push_back(std::move(drawn));
    if (texts_.size() > forgetAbove_) {
        forgetGone(buffer);
        // Doubling the limit keeps pruning rare: if 500 texts survive, the next pass waits for
        // more than 1000.
        forgetAbove_ = std::max(kShortList, 2 * texts_.size());
    }
}

bool DrawnTexts::isVisible(const Text& text, const PixelBuffer& buffer) {
    const std::uint32_t* pixels = buffer.data();
    const auto changed = std::count_if(text.ink.begin(), text.ink.end(), [&](const Ink& ink) {
        return pixels[ink.index] != ink.colour;
    });
    // Of 10 ink pixels, 4 changed leave the text visible; 5 make it gone.
    return 2 * static_cast<std::size_t>(changed) < text.ink.size();
}

void DrawnTexts::forgetGone(const PixelBuffer& buffer) {
    std::erase_if(texts_, [&](const Text& text) { return !isVisible(text, buffer); });
}

QStringList DrawnTexts::visible(const PixelBuffer& buffer) {
    forgetGone(buffer);
    std::vector<const Text*> order;
    order.reserve(texts_.size());
    for (const Text& text : texts_) {
        order.push_back(&text);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Text* a, const Text* b) { return a->cells.top() < b->cells.top(); });
    // A line gathers the texts whose middle lies within the cells of its topmost text; a
    // subscript or a label a few pixels lower still reads as part of it.
    QStringList lines;
    auto first = order.begin();
    while (first != order.end()) {
        const int lineBottom = (*first)->cells.bottom();
        // With a first text on rows 10 to 25, one on rows 14 to 29 (middle 21) joins; rows 20 to
        // 35 (middle 27) start a new line.
        auto end = std::find_if(first, order.end(), [&](const Text* text) {
            return text->cells.center().y() > lineBottom;
        });
        std::stable_sort(first, end, [](const Text* a, const Text* b) {
            return a->cells.left() < b->cells.left();
        });
        for (auto it = first; it != end; ++it) {
            lines << (*it)->text;
        }
        first = end;
    }
    return lines;
}

} // namespace kord::draw
