// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chapters/framework/ChapterDescriptor.h"

#include <span>

namespace kord::screens {

// The chapters in the order of the menu, chapter 1 first. The menu, the command line, the
// handout and the snapshot tour take them from here, and none of them knows how many there are.
std::span<const chapters::ChapterDescriptor* const> registeredChapters();

// The chapter that `number` names; null where there is none.
const chapters::ChapterDescriptor* chapterNumbered(int number);

// Adds a chapter after the last one; its number must be the next. For chapters that are not
// part of the program itself, such as a test's.
void registerChapter(const chapters::ChapterDescriptor& chapter);

} // namespace kord::screens
