// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard's focus is as a learner walks the lesson by keys alone: a new chapter
// screen has it on its first diagram button; after a press it stays on the pressed button,
// which keeps it while its animation runs (disabled, it takes no press), so that Enter, once the
// diagram stands, continues the same topic with the button's next stage.

#include "chapters/framework/ChapterScreen.h"
#include "core/Rows.h"
#include "forms/Button.h"
#include "screens/ChapterRegistry.h"
#include "session/SteppedSession.h"

#include <sstream>
#include <string>
#include <vector>

using kord::chapters::ChapterScreen;
using kord::session::SteppedSession;

namespace {

std::string captionOf(const kord::forms::Control* control) {
    const auto* button = dynamic_cast<const kord::forms::Button*>(control);
    return button ? button->caption() : control ? control->name() : "nothing";
}

// The program at a chapter's page, opened from the menu by Enter alone.
struct Lesson {
    SteppedSession session;

    explicit Lesson(int chapter) {
        session.pressEnter(); // intro
        session.pressEnter(); // title
        // The menu's arrow buttons: Tab to the chapter's, then Enter.
        for (int i = 1; i < chapter; ++i) {
            session.pressTab();
        }
        session.pressEnter();
    }
    ChapterScreen& screen() const { return dynamic_cast<ChapterScreen&>(*session.activeForm()); }
    kord::forms::Button* button(std::string_view nameOrCaption) const {
        for (const auto& control : screen().controls()) {
            auto* button = dynamic_cast<kord::forms::Button*>(control.get());
            if (button && (button->name() == nameOrCaption || button->caption() == nameOrCaption)) {
                return button;
            }
        }
        return nullptr;
    }
    // The keyboard's press of a button: Tab until it has the focus, then Enter.
    void pressByKeys(kord::forms::Button& target) {
        for (std::size_t tabs = 0; !target.hasFocus() && tabs <= screen().controls().size();
             ++tabs) {
            session.pressTab();
        }
        ASSERT_TRUE(target.hasFocus()) << target.caption() << " is not reached by Tab";
        session.pressEnter();
    }
    std::string focused() const { return captionOf(screen().focusedControl()); }
};

struct OpeningRow {
    const char* name;
    int chapter;
    const char* focused;
};

const OpeningRow kOpenings[] = {
    {"chapter 1 on Start", 1, "Start"},
    {"chapter 2 on its first picture", 2, "Stufenindex-LWL"},
    {"chapter 3 on the step-index fibre", 3, "Stufenindexfaser"},
    {"chapter 4 on gluing", 4, "Kleben"},
    {"chapter 5 on the axial offset", 5, "Axialer Versatz"},
    {"chapter 6 on the attenuation", 6, "Dämpfungsmessung"},
};

class NewChapterScreenFocusesItsFirstButton : public ::testing::TestWithParam<OpeningRow> {};

TEST_P(NewChapterScreenFocusesItsFirstButton, Row) {
    const Lesson lesson(GetParam().chapter);
    EXPECT_EQ(lesson.focused(), GetParam().focused);
}
KORD_ROWS(NewChapterScreenFocusesItsFirstButton, kOpenings);

// After each press of a button by the keys, as the chapter's tour presses them: while its
// animation runs the focus waits on the pressed button; when the diagram stands it is on an
// enabled button, the pressed one wherever that one is enabled again.
struct ChapterRow {
    const char* name;
    int chapter;
};

const ChapterRow kChapters[] = {
    {"chapter 1", 1}, {"chapter 2", 2}, {"chapter 3", 3},
    {"chapter 4", 4}, {"chapter 5", 5}, {"chapter 6", 6},
};

class FocusStaysWithTheTopicAfterEachPress : public ::testing::TestWithParam<ChapterRow> {};

TEST_P(FocusStaysWithTheTopicAfterEachPress, Row) {
    Lesson lesson(GetParam().chapter);
    std::istringstream tour{std::string(kord::screens::chapterNumbered(GetParam().chapter)->tour)};
    kord::forms::Button* pressed = nullptr;
    std::string pressedAs;
    const auto check = [&](const std::string& when) {
        if (!pressed || !pressed->isShowing()) {
            return;
        }
        const kord::forms::Control* focused = lesson.screen().focusedControl();
        if (lesson.screen().enabledTimers() > 0) {
            EXPECT_EQ(focused, pressed) << pressedAs << ", " << when << ": the focus is on "
                                        << lesson.focused() << " while its diagram runs";
            return;
        }
        ASSERT_NE(focused, nullptr) << pressedAs << ", " << when;
        EXPECT_TRUE(focused->isEnabled() && focused->isVisible())
            << pressedAs << ", " << when << ": the focus is on " << lesson.focused()
            << ", which takes no press";
        if (pressed->isEnabled()) {
            EXPECT_EQ(focused, pressed)
                << pressedAs << ", " << when << ": the focus went on to " << lesson.focused();
        }
    };
    for (std::string step; std::getline(tour, step);) {
        if (step.starts_with("press ")) {
            pressed = lesson.button(step.substr(6));
            ASSERT_NE(pressed, nullptr) << step;
            pressedAs = step + " (\"" + pressed->caption() + "\")";
            lesson.pressByKeys(*pressed);
            check("at once");
        } else if (step.starts_with("advance ")) {
            const int ms = std::stoi(step.substr(8));
            for (int passed = 0; passed < ms; passed += 100) {
                lesson.session.advance(100);
                check("after " + std::to_string(passed + 100) + " ms");
            }
        } else if (SteppedSession::isAction(step) && !step.starts_with("shot")) {
            ASSERT_EQ(lesson.session.run(step, {}), "") << step;
            check("after " + step);
        }
    }
}
KORD_ROWS(FocusStaysWithTheTopicAfterEachPress, kChapters);

// What Enter does next, once the diagram stands: the issue a learner met was Enter starting the
// next topic. Rows: the keys' presses (buttons by name), the time to let pass, the caption the
// focused button then shows.
struct ContinuationRow {
    const char* name;
    int chapter;
    std::vector<const char*> presses;
    int wait;
    const char* focused;
};

const ContinuationRow kContinuations[] = {
    {"chapter 1 Start leads on to Weiter", 1, {"Button1"}, 30'000, "Weiter"},
    {"chapter 1 Weiter leads on to Nochmal", 1, {"Button1", "Button1"}, 40'000, "Nochmal"},
    {"chapter 3 step-index comes back to play again", 3, {"Button1"}, 8'000, "Stufenindexfaser"},
    {"chapter 4 gluing comes back to play again", 4, {"Button1"}, 60'000, "Kleben"},
    {"chapter 4 connector page leads on to its continuation", 4, {"Button3"}, 0, "Fortsetzung"},
    {"chapter 5 gap comes back as noch einmal", 5, {"Button2", "Button2"}, 6'000, "noch einmal"},
    {"chapter 6 attenuation leads on to its next page", 6, {"Button1"}, 20'000, "Fortsetzung 1"},
};

class EnterContinuesTheTopic : public ::testing::TestWithParam<ContinuationRow> {};

TEST_P(EnterContinuesTheTopic, Row) {
    const ContinuationRow& row = GetParam();
    Lesson lesson(row.chapter);
    for (const char* name : row.presses) {
        kord::forms::Button* button = lesson.button(name);
        ASSERT_NE(button, nullptr) << name;
        lesson.pressByKeys(*button);
    }
    lesson.session.advance(row.wait);
    EXPECT_EQ(lesson.screen().enabledTimers(), 0);
    EXPECT_EQ(lesson.focused(), row.focused);
    ASSERT_NE(lesson.screen().focusedControl(), nullptr);
    EXPECT_TRUE(lesson.screen().focusedControl()->isEnabled());
}
KORD_ROWS(EnterContinuesTheTopic, kContinuations);

} // namespace
