// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace kord::handout {

// Where a diagram's title comes from: always the program's own texts.
enum class TitleSource {
    MenuItem,        // the menu's line for the topic ("3.1. Stufenindexfaser")
    MenuItemAndStep, // that line and the caption of the button whose press starts this step
                     // ("4.3. Steckverbindungen – Fortsetzung")
    WindowCaption,   // the chapter window's caption once the diagram stands
};

// One diagram of the handout: how it is reached from the chapter's page (or from the diagram
// before it) and brought to its final picture.
struct HandoutDiagram {
    TitleSource title;
    // The name of the menu label that names the topic; null for a WindowCaption title.
    const char* menuItem;
    // Actions in the snapshot script syntax, separated by ';'. "finish" lets time pass until no
    // timer of the chapter runs any more: the animation stands complete.
    const char* actions;
};

// One chapter: the menu button that opens it, the menu label that is its title, and its
// diagrams in the order they are drawn (each continues from the state the one before left).
struct HandoutChapter {
    const char* menuButton;
    const char* menuLabel;
    std::span<const HandoutDiagram> diagrams;
};

std::span<const HandoutChapter> handoutChapters();

} // namespace kord::handout
