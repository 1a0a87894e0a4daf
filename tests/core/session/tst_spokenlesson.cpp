// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a learner who listens hears of the lesson: every registered chapter walked as its tour
// walks it, on the stepped clock, with a screen reading on the chapter's window, as a screen
// reader gets it. Where a chapter describes its diagrams, every diagram and stage has its
// description, every word of it survives a screen reader that drops punctuation, every
// formula drawn on the surface has its spoken form, and each piece of news is said before the
// next one comes (at fourteen characters a second), the last within a few seconds of the
// picture. In every chapter, no news is empty and none is told twice between two of the
// learner's actions.

#include "chapters/framework/ChapterScreen.h"
#include "core/Rows.h"
#include "draw/Utf8.h"
#include "forms/ReadableText.h"
#include "forms/ScreenReading.h"
#include "screens/ChapterRegistry.h"
#include "session/SteppedSession.h"

#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using kord::chapters::ChapterDescriptor;
using kord::chapters::ChapterScreen;
using kord::chapters::Description;
using kord::forms::ScreenReading;
using kord::session::SteppedSession;
using kord::timing::Clock;

namespace {

// How long after the picture stands its last news may still be spoken.
constexpr Clock::Ms kGrace = 5000;
// The steps in which time passes: finer than any look of the screen reading.
constexpr int kStep = 20;
// How often the surface's formulas are looked at while time passes.
constexpr int kFormulaLook = 200;

// Whether a line says anything: a letter (Greek ones too) or a digit.
bool saysSomething(const std::string& line) {
    for (const char32_t letter : kord::draw::decodeUtf8(line)) {
        if ((letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z') ||
            (letter >= U'0' && letter <= U'9') ||
            std::u32string_view(U"äöüÄÖÜß").find(letter) != std::u32string_view::npos ||
            (letter >= U'\u0370' && letter <= U'\u03ff')) {
            return true;
        }
    }
    return false;
}

// What a screen reader with punctuation off drops or misreads, in a spoken text: operators,
// degrees, roots and arrows, Greek letters (said by name), indices (said as words) and a
// decimal point between digits (the decimal comma is said).
std::vector<std::string> unspeakable(const std::string& text) {
    std::vector<std::string> found;
    for (const char32_t letter : kord::draw::decodeUtf8(text)) {
        const bool symbol = std::u32string_view(U"=<>/*°√∞⟶").find(letter) != std::u32string::npos;
        const bool greek = letter >= U'\u0370' && letter <= U'\u03ff';
        const bool index = (letter >= U'\u2070' && letter <= U'\u209f') || letter == U'²' ||
                           letter == U'³' || letter == U'¹';
        if (symbol || greek || index) {
            found.push_back(kord::draw::encodeUtf8(std::u32string(1, letter)));
        }
    }
    if (std::regex_search(text, std::regex("[0-9]\\.[0-9]"))) {
        found.emplace_back("decimal point");
    }
    return found;
}

// Whether a line the surface's reading model reads holds a formula's marks (an arrow drawn
// from characters is no formula, and is not read).
bool looksLikeFormula(const std::string& line) {
    for (const char32_t letter : kord::draw::decodeUtf8(kord::forms::readableText(line))) {
        if (std::u32string_view(U"=<>/√²∞⟶").find(letter) != std::u32string::npos ||
            (letter >= U'\u2080' && letter <= U'\u209f')) {
            return true;
        }
    }
    return false;
}

// `line` without every drawn formula of `description`.
std::string withoutFormulas(std::string line, const Description& description) {
    for (const Description::Formula& formula : description.formulas) {
        for (auto at = line.find(formula.drawn); at != std::string::npos;
             at = line.find(formula.drawn)) {
            line.erase(at, std::string_view(formula.drawn).size());
        }
    }
    return line;
}

struct Told {
    Clock::Ms at;
    std::string text;
    bool described; // while a description stood
};

// A learner's action: when it came, and how much news had been told before it (a tour may press
// several buttons in one millisecond, before and after a piece of news).
struct Action {
    Clock::Ms at;
    std::size_t toldBefore;
};

// One chapter's tour, heard: what was told and when, the learner's actions, when the animations
// came to an end, the descriptions met and the drawn formulas no description covers.
struct Hearing {
    std::vector<Told> told;
    std::vector<Action> actions;
    std::vector<Clock::Ms> animationEnds;
    std::vector<std::pair<std::string, const Description*>> presses; // and what they showed
    std::set<std::string> uncoveredFormulas;
    std::vector<std::string> errors;
};

class ChapterHearing {
public:
    explicit ChapterHearing(const ChapterDescriptor& chapter) {
        for (const char* step : {"enter", "enter"}) {
            expectDone(session_.run(step, {}));
        }
        expectDone(session_.run("press BitBtn" + std::to_string(chapter.number), {}));
        screen_ = dynamic_cast<ChapterScreen*>(session_.activeForm());
        reading_ = std::make_unique<ScreenReading>(
            *screen_, &session_.clock(), [this](const ScreenReading::News& news) {
                if (!news.text.empty()) {
                    heard_.told.push_back(
                        {session_.clock().now(), news.text, screen_->description() != nullptr});
                }
            });
        reading_->startOver();
        std::istringstream tour{std::string(chapter.tour)};
        for (std::string step; std::getline(tour, step);) {
            perform(step);
        }
        passTime(20'000);
    }

    const Hearing& heard() const { return heard_; }

private:
    void expectDone(const std::string& error) {
        if (!error.empty()) {
            heard_.errors.push_back(error);
        }
    }

    void perform(const std::string& step) {
        if (!SteppedSession::isAction(step) || step.starts_with("shot")) {
            return;
        }
        if (step.starts_with("advance ")) {
            passTime(std::stoi(step.substr(8)));
            return;
        }
        heard_.actions.push_back({session_.clock().now(), heard_.told.size()});
        expectDone(session_.run(step, {}));
        if (step.starts_with("press ") && screen_->isVisible() && screen_->Image1->isVisible()) {
            heard_.presses.emplace_back(step, screen_->description());
        }
        settle();
        noteFormulas();
    }

    void passTime(int ms) {
        for (int passed = 0; passed < ms; passed += kStep) {
            const bool running = screen_->enabledTimers() > 0;
            session_.advance(kStep);
            if (running && screen_->enabledTimers() == 0) {
                heard_.animationEnds.push_back(session_.clock().now());
            }
            settle();
            if (passed % kFormulaLook == 0) {
                noteFormulas();
            }
        }
    }

    void settle() {
        reading_->changed();
        reading_->presented();
    }

    void noteFormulas() {
        const Description* description = screen_->description();
        if (!description || !screen_->Image1->isShowing()) {
            return;
        }
        for (const std::string& line : screen_->canvas().visibleTexts()) {
            if (looksLikeFormula(line) && looksLikeFormula(withoutFormulas(line, *description))) {
                heard_.uncoveredFormulas.insert(line);
            }
        }
    }

    SteppedSession session_;
    ChapterScreen* screen_ = nullptr;
    std::unique_ptr<ScreenReading> reading_;
    Hearing heard_;
};

struct ChapterRow {
    const char* name;
    const ChapterDescriptor* chapter;
};

std::vector<ChapterRow> chapterRows() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const ChapterDescriptor* chapter : kord::screens::registeredChapters()) {
            all.push_back("chapter " + std::to_string(chapter->number));
        }
        return all;
    }();
    std::vector<ChapterRow> rows;
    const auto chapters = kord::screens::registeredChapters();
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        rows.push_back({names[i].c_str(), chapters[i]});
    }
    return rows;
}

class ChapterHeard : public ::testing::TestWithParam<ChapterRow> {
protected:
    static const Hearing& hearing(const ChapterDescriptor& chapter) {
        static std::map<int, std::unique_ptr<ChapterHearing>> heard;
        auto& slot = heard[chapter.number];
        if (!slot) {
            slot = std::make_unique<ChapterHearing>(chapter);
        }
        return slot->heard();
    }
};

// The chapters described so far, each with a description for every diagram and stage its tour
// shows; the others are described as they come.
constexpr int kDescribedChapters[] = {1, 2, 3, 4};

TEST_P(ChapterHeard, DescribedChapterDescribesEveryDiagram) {
    const ChapterDescriptor& chapter = *GetParam().chapter;
    if (std::find(std::begin(kDescribedChapters), std::end(kDescribedChapters), chapter.number) ==
        std::end(kDescribedChapters)) {
        GTEST_SKIP() << "not described yet";
    }
    const Hearing& heard = hearing(chapter);
    ASSERT_FALSE(heard.presses.empty());
    for (const auto& [press, description] : heard.presses) {
        EXPECT_NE(description, nullptr) << press;
    }
}

TEST_P(ChapterHeard, TourRunsAsScripted) {
    const Hearing& heard = hearing(*GetParam().chapter);
    EXPECT_TRUE(heard.errors.empty()) << heard.errors.front();
}

TEST_P(ChapterHeard, EveryDiagramOfADescribedChapterHasItsDescription) {
    const Hearing& heard = hearing(*GetParam().chapter);
    const bool described = std::any_of(heard.presses.begin(), heard.presses.end(),
                                       [](const auto& press) { return press.second; });
    if (!described) {
        GTEST_SKIP() << "no description yet";
    }
    for (const auto& [press, description] : heard.presses) {
        ASSERT_NE(description, nullptr) << press;
        EXPECT_FALSE(std::string_view(description->title).empty()) << press;
        EXPECT_FALSE(description->lines.empty()) << press;
        std::vector<std::string> words{description->title};
        words.insert(words.end(), description->lines.begin(), description->lines.end());
        for (const Description::Formula& formula : description->formulas) {
            words.emplace_back(formula.spoken);
            const bool browsable = std::any_of(
                description->lines.begin(), description->lines.end(), [&](const char* line) {
                    return std::string_view(line).find(formula.spoken) != std::string_view::npos;
                });
            EXPECT_TRUE(browsable) << press << ": \"" << formula.spoken << "\" is in no line";
        }
        for (const std::string& text : words) {
            const std::vector<std::string> marks = unspeakable(text);
            EXPECT_TRUE(marks.empty()) << press << ": \"" << text << "\" holds " << marks.front();
        }
    }
}

TEST_P(ChapterHeard, EveryDrawnFormulaHasASpokenForm) {
    const Hearing& heard = hearing(*GetParam().chapter);
    for (const std::string& line : heard.uncoveredFormulas) {
        ADD_FAILURE() << "no spoken form for the formula in \"" << line << "\"";
    }
}

TEST_P(ChapterHeard, DescribedNewsIsSpeakable) {
    const Hearing& heard = hearing(*GetParam().chapter);
    for (const Told& told : heard.told) {
        const std::vector<std::string> marks = unspeakable(told.text);
        EXPECT_TRUE(!told.described || marks.empty())
            << "at " << told.at << " ms: \"" << told.text << "\" holds " << marks.front();
    }
}

// Each piece of news is spoken before the next one is told; the last one of a diagram by a few
// seconds after its picture stands. A learner's action may cut it short.
TEST_P(ChapterHeard, DescribedNewsKeepsPaceWithThePicture) {
    const Hearing& heard = hearing(*GetParam().chapter);
    for (std::size_t i = 0; i < heard.told.size(); ++i) {
        const Told& told = heard.told[i];
        if (!told.described) {
            continue;
        }
        const Clock::Ms spokenBy = told.at + kord::forms::speakingTime(told.text);
        const auto nextAction =
            std::find_if(heard.actions.begin(), heard.actions.end(),
                         [&](const Action& action) { return action.toldBefore > i; });
        const Clock::Ms actedAt = nextAction == heard.actions.end() ? spokenBy : nextAction->at;
        const Clock::Ms nextTold =
            i + 1 < heard.told.size() ? heard.told[i + 1].at : std::max(spokenBy, actedAt);
        if (nextTold <= actedAt) {
            EXPECT_LE(spokenBy, nextTold) << "at " << told.at << " ms: \"" << told.text
                                          << "\" is still spoken when the next news comes";
        }
        const auto end = std::lower_bound(heard.animationEnds.begin(), heard.animationEnds.end(),
                                          told.at - kGrace);
        if (end != heard.animationEnds.end() && *end < actedAt && nextTold > *end) {
            EXPECT_LE(spokenBy, std::max(*end, told.at) + kGrace)
                << "at " << told.at << " ms: \"" << told.text
                << "\" ends long after the picture stood at " << *end << " ms";
        }
    }
}

TEST_P(ChapterHeard, NoNewsIsEmptyOrToldTwiceBetweenTwoActions) {
    const Hearing& heard = hearing(*GetParam().chapter);
    std::set<std::string> said;
    auto action = heard.actions.begin();
    for (std::size_t i = 0; i < heard.told.size(); ++i) {
        const Told& told = heard.told[i];
        for (; action != heard.actions.end() && action->toldBefore <= i; ++action) {
            said.clear();
        }
        std::istringstream lines(told.text);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(saysSomething(line))
                << "at " << told.at << " ms: an empty line \"" << line << "\"";
            EXPECT_TRUE(said.insert(line).second)
                << "at " << told.at << " ms: \"" << line << "\" again";
        }
    }
}

KORD_ROWS(ChapterHeard, chapterRows());

// Chapter 6's fault location runs until it is stopped: its cycle is told once, then nothing
// until the learner acts.
TEST(SpokenLesson, EndlessExampleTellsItsCycleOnceThenStaysQuiet) {
    SteppedSession session;
    for (const char* step : {"enter", "enter", "press BitBtn6", "press Button3", "press Button3"}) {
        ASSERT_EQ(session.run(step, {}), "") << step;
    }
    kord::forms::Form& screen = *session.activeForm();
    std::vector<std::pair<Clock::Ms, std::string>> told;
    ScreenReading reading(screen, &session.clock(), [&](const ScreenReading::News& news) {
        if (!news.text.empty()) {
            told.emplace_back(session.clock().now(), news.text);
        }
    });
    reading.startOver();
    const Clock::Ms start = session.clock().now();
    for (int passed = 0; passed < 60'000; passed += kStep) {
        session.advance(kStep);
        reading.changed();
        reading.presented();
    }
    ASSERT_FALSE(told.empty());
    EXPECT_LT(told.back().first - start, 15'000) << told.back().second;
    ASSERT_EQ(session.run("press Button3", {}), ""); // "Stop"
    const std::size_t before = told.size();
    ASSERT_EQ(session.run("press Button3", {}), ""); // "Fortsetzen"
    for (int passed = 0; passed < 15'000; passed += kStep) {
        session.advance(kStep);
        reading.changed();
        reading.presented();
    }
    EXPECT_GT(told.size(), before) << "after the learner acted, the cycle is told again";
}

} // namespace
