// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace kord::chapters {

// A diagram in words, written for listening: the texts a screen reader says of it (see
// forms::Narration) in place of reading back the letters of the picture. Every formula is said
// in words that survive a screen reader that drops punctuation: "gleich", "größer als",
// "geteilt durch", "Wurzel aus", "hoch zwei"; indices as the field says them ("n eins", "A N");
// the decimal comma ("1,46"), "Grad", and the names of the Greek letters ("alpha", "phi g").
//
// The short announcements of a diagram's steps stand in its chapter's code where each step is
// drawn (ChapterScreen::tell), sized to the time the diagram gives them; the description holds
// the details to browse at leisure.
struct Description {
    // A formula as the diagram draws it and as it is said: `drawn` is how the surface's reading
    // model reads it (draw::readingLines), `spoken` the words for it, which stand in the lines.
    struct Formula {
        const char* drawn;
        const char* spoken;
    };

    const char* title;
    // What the diagram shows and what happens in it, one line a line, in the order it happens.
    std::span<const char* const> lines;
    std::span<const Formula> formulas;
};

} // namespace kord::chapters
