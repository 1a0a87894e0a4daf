// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of a form, on the forms alone: the page as it reads, and the
// news of each look.

#include "core/CoreTest.h"
#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "forms/Label.h"
#include "forms/ReadableText.h"
#include "forms/ScreenReading.h"
#include "timing/Clock.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace kord;

namespace {

using kordtest::PrintTo;

using Lines = std::vector<std::string>;

// A shown form with a chapter page's kind of text: lines as labels, broken where the layout
// broke them, a drawing surface, and a menu title beside its button.
struct Page {
    timing::Clock clock;
    forms::Application app{clock, {1024, 768}};
    forms::Form* form = app.create<forms::Form>();
    std::vector<forms::ScreenReading::News> heard;
    forms::ScreenReading reading{
        *form, &clock, [this](const forms::ScreenReading::News& news) { heard.push_back(news); }};

    forms::Label* label(const char* name, int top, const char* caption) {
        auto* label = form->add<forms::Label>(name);
        label->setBounds(50, top, 600, 20);
        label->setCaption(caption);
        return label;
    }
    // What a handler does at its end.
    void present() {
        reading.changed();
        reading.presented();
    }
};

struct HyphenRow {
    const char* name;
    Lines lines;
    Lines reading;
};

const HyphenRow kHyphens[] = {
    {"a word broken within a label read as two",
     {"finden die Licht- wellen auch"},
     {"finden die Lichtwellen auch"}},
    {"a word broken at the end of a line read as two",
     {"während Luft die Brech-", "zahl von 1 besitzt."},
     {"während Luft die Brechzahl von 1 besitzt."}},
    {"a hyphen for the rest of a compound stays",
     {"für die Ein- und Auskopplung", "Mantel- oder Kernmoden"},
     {"für die Ein- und Auskopplung", "Mantel- oder Kernmoden"}},
    {"a hyphen before a capital joins without the blank", {"des LWL- Kerns"}, {"des LWL-Kerns"}},
    {"hyphens within a line and dashes stay",
     {"Grenze Kern-Mantel", "- strahlenoptische Betrachtung,", "gleich - es"},
     {"Grenze Kern-Mantel", "- strahlenoptische Betrachtung,", "gleich - es"}},
};

class LayoutHyphensGo : public ::testing::TestWithParam<HyphenRow> {};

TEST_P(LayoutHyphensGo, Row) {
    EXPECT_EQ(forms::readableLines(GetParam().lines), GetParam().reading);
}
KORD_ROWS(LayoutHyphensGo, kHyphens);

TEST(ScreenReading, ThePageReadsFromTopToBottom) {
    Page page;
    page.label("Label2", 60, "die Gesetze der Brech-");
    page.label("Label3", 80, "ung und der Reflexion.");
    page.label("Label1", 20, "1. Grundlagen");
    auto* image = page.form->add<forms::ImageControl>("Image1");
    image->setBounds(0, 300, 300, 100);
    image->canvas().setFontName("Arial");
    image->canvas().setFontSize(10);
    image->canvas().TextOut(10, 10, "Kern");
    // A menu title beside its button: the button says it.
    page.label("Label4", 200, "2. Aufbau");
    auto* button = page.form->add<forms::Button>("BitBtn2", "");
    button->setAccessibleName("2. Aufbau");
    page.form->Show();
    EXPECT_EQ(forms::pageLines(*page.form),
              (Lines{"1. Grundlagen", "die Gesetze der Brechung und der Reflexion.", "Kern"}));
    button->hide();
    const Lines shown = forms::pageLines(*page.form);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "2. Aufbau"), shown.end());
}

TEST(ScreenReading, EachLookTellsOnlyWhatIsNew) {
    Page page;
    auto* first = page.label("Label1", 20, "Medium 1");
    auto* second = page.label("Label2", 40, "Medium 2");
    second->hide();
    auto* button = page.form->add<forms::Button>("Button1", "Start");
    page.form->setCaption("Wirkungsweise");
    page.form->Show();
    button->setFocus();
    page.reading.startOver();

    second->show();
    page.present();
    ASSERT_EQ(page.heard.size(), std::size_t{1});
    EXPECT_EQ(page.heard.back().text, "Medium 2");
    EXPECT_TRUE(page.heard.back().pageChanged);
    EXPECT_FALSE(page.heard.back().captionChanged);

    // Within the quiet second nothing is told; when it is over, the state it ends on.
    page.clock.advance(200);
    page.form->setCaption("Brechung und Reflexion");
    button->setCaption("Weiter");
    first->hide();
    page.present();
    EXPECT_EQ(page.heard.size(), std::size_t{1});
    page.clock.advance(800);
    ASSERT_EQ(page.heard.size(), std::size_t{2});
    EXPECT_EQ(page.heard.back().text, "Brechung und Reflexion\nWeiter");
    EXPECT_TRUE(page.heard.back().pageChanged);
    EXPECT_TRUE(page.heard.back().captionChanged);

    // A line that goes is a change with nothing to say; nothing changed, nothing is told.
    page.clock.advance(1000);
    second->hide();
    page.present();
    ASSERT_EQ(page.heard.size(), std::size_t{3});
    EXPECT_EQ(page.heard.back().text, "");
    page.clock.advance(1000);
    page.present();
    EXPECT_EQ(page.heard.size(), std::size_t{3});
}

} // namespace
