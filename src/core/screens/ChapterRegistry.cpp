// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChapterRegistry.h"

#include "chapters/kord1/UnitKord1.h"
#include "chapters/kord2/UnitKord2.h"
#include "chapters/kord3/UnitKord3.h"
#include "chapters/kord4/UnitKord4.h"
#include "chapters/kord5/UnitKord5.h"
#include "chapters/kord6/UnitKord6.h"

#include <cassert>
#include <vector>

namespace kord::screens {

namespace {

// One line per chapter.
std::vector<const chapters::ChapterDescriptor*>& chapterList() {
    // Built on the first call, so the list is ready whoever asks first.
    static std::vector<const chapters::ChapterDescriptor*> list{
        &chapters::kord1::chapter(), &chapters::kord2::chapter(), &chapters::kord3::chapter(),
        &chapters::kord4::chapter(), &chapters::kord5::chapter(), &chapters::kord6::chapter(),
    };
    return list;
}

} // namespace

// The span looks into the vector itself. A later registerChapter() may move the elements, so take
// a new span after it.
std::span<const chapters::ChapterDescriptor* const> registeredChapters() {
    return chapterList();
}

// Searches by number instead of indexing, so 0, a negative number or one past the end simply finds
// nothing.
const chapters::ChapterDescriptor* chapterNumbered(int number) {
    for (const chapters::ChapterDescriptor* chapter : chapterList()) {
        if (chapter->number == number) {
            return chapter;
        }
    }
    return nullptr;
}

void registerChapter(const chapters::ChapterDescriptor& chapter) {
    auto& list = chapterList();
    // Chapters are numbered in the order they are registered.
    assert(chapter.number == static_cast<int>(list.size()) + 1);
    // Only the address is kept, so the descriptor must live as long as the list is used. After the
    // six built-in chapters the next number is 7.
    list.push_back(&chapter);
}

} // namespace kord::screens
