// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HandoutTable.h"

#include "screens/ChapterRegistry.h"

namespace kord::handout {

std::vector<HandoutChapter> handoutChapters() {
    std::vector<HandoutChapter> chapters;
    for (const chapters::ChapterDescriptor* chapter : screens::registeredChapters()) {
        // The menu's buttons follow its chapters, BitBtn1 first; a chapter's first line is its
        // title.
        chapters.push_back({QStringLiteral("BitBtn%1").arg(chapter->number),
                            chapter->menuLines.front().name, chapter->handout});
    }
    return chapters;
}

} // namespace kord::handout
