// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kord::forms {
class Application;
}
namespace kord::chapters {
class ChapterScreen;
}

namespace kord::screens {

// A screen of the program as the learner reaches it: a chapter by its number and one of its
// diagrams by its name (ChapterDescriptor::diagrams). Chapter 0 is the intro, the title and
// the menu; an empty diagram is the chapter's page.
struct Place {
    int chapter = 0;
    std::string diagram;
    bool operator==(const Place&) const = default;
};

// What a front end that keeps the learner's way hears of it: the browser names the place in
// its address and keeps on the device which diagrams were seen. The desktop listens to none.
class WhereaboutsListener {
public:
    virtual ~WhereaboutsListener() = default;
    // The learner sees `place` now.
    virtual void placeShown(const Place& place) = 0;
    // The learner has seen a diagram to its last picture (see chapters::ChapterScreen).
    virtual void diagramSeen(const Place& diagram) = 0;
};

// The program's one listener; null: none.
void setWhereaboutsListener(WhereaboutsListener* listener);

// Whether `place` is a registered chapter's page or one of its diagrams, or chapter 0.
bool placeExists(const Place& place);

// The place the learner sees now.
Place placeShown(const forms::Application& app);

// Brings the running program to `place` (one that exists) as the learner gets there: a
// chapter shown leaves for the menu as its close does, a chapter opens as the menu opens it
// (from the intro or the title too), its page returns as its back button does, and a diagram
// starts as its button's press does. Chapter 0 from the intro or the title stays there.
void goTo(forms::Application& app, const Place& place);

// For the menu: chapter `number`'s screen has opened, and the learner sees its page; what its
// diagrams do is told from here on. Then, once it has closed, the menu is back.
void chapterOpened(int number, chapters::ChapterScreen& chapter);
void menuBack();

} // namespace kord::screens
