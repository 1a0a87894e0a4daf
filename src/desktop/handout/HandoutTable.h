// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chapters/framework/ChapterDescriptor.h"

#include <QString>
#include <span>
#include <vector>

namespace kord::handout {

using chapters::HandoutDiagram;
using chapters::TitleSource;

// One chapter: the menu button that opens it, the menu label that is its title, and its
// diagrams in the order they are drawn (each continues from the state the one before left).
struct HandoutChapter {
    QString menuButton;
    const char* menuLabel;
    std::span<const HandoutDiagram> diagrams;
};

// Every registered chapter, in the order of the menu.
std::vector<HandoutChapter> handoutChapters();

} // namespace kord::handout
