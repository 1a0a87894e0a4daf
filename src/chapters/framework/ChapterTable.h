// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace kord::forms {
class Application;
}

namespace kord::chapters {

class ChapterScreen;

// The six chapters as the menu opens them: each call creates a new instance of the
// chapter's screen (running its FormCreate) and makes it the chapter's global instance.
struct ChapterEntry {
    int number;
    ChapterScreen* (*open)(forms::Application& app);
};

std::span<const ChapterEntry> chapterTable();

} // namespace kord::chapters
