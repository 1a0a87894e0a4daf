// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Application.h"
#include "forms/FormPointer.h"
#include "forms/LabelRow.h"

#include <span>

namespace kord::chapters {

class ChapterScreen;

// One line that a chapter puts into the chapter menu: its title or one of its topics. The lines
// stand in the menu's text column; a title line also names the chapter's arrow button.
struct MenuLine {
    const char* name; // the label's name, e.g. "Label9"
    int top, width, height;
    const char* caption;
    int pixelHeight;
    unsigned style = forms::Plain; // LabelStyle flags: the topics are Bold
};

// The chapter's arrow button in the menu, beside its title line.
struct MenuButton {
    int top, height;
};

// Where a handout diagram's title comes from: always the program's own texts.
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

// Everything the program around a chapter needs to know of it: the menu, the command line, the
// handout and the snapshot tour read it, and nothing else of the chapter.
struct ChapterDescriptor {
    // The chapter's place in the menu, from 1; the command line's --chapter takes it.
    int number;
    // Creates a new instance of the chapter's screen (running its FormCreate) and makes it the
    // chapter's global instance.
    ChapterScreen* (*open)(forms::Application& app);
    // The chapter's lines in the menu, its title first, and its arrow button.
    std::span<const MenuLine> menuLines;
    MenuButton menuButton;
    // The chapter's diagrams by their names, in the order of their buttons: the captions its
    // diagram buttons have when the chapter opens (ChapterScreen::diagrams()). The learner's
    // progress and the browser's address name a diagram by its chapter's number and this name.
    std::span<const char* const> diagrams;
    // The diagrams of the handout, in the order they are drawn (each continues from the state
    // the one before left).
    std::span<const HandoutDiagram> handout;
    // The snapshot tour's steps inside the chapter, in the snapshot script syntax, one step per
    // line; the tour opens the chapter before them and closes it after them.
    const char* tour;
};

// The `open` of a chapter whose screen is `Screen` and whose global instance is `global`.
// A new chapter screen has the focus on its first button, as its window has when it opens.
template <class Screen, forms::FormPointer<Screen>& global>
ChapterScreen* openChapter(forms::Application& app) {
    global = app.template create<Screen>();
    global->focusNext();
    return global;
}

} // namespace kord::chapters
