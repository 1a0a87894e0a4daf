// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chapters/framework/ChapterScreen.h"
#include "core/chapters/ChapterTest.h"

#include <array>

using namespace kord;

namespace {

using enum forms::LabelStyle;

// The test chapter's unit variables.
int pageFlag = 0;
// Ticks drawn so far. It lives outside the screen, so it outlasts a closed or reopened one; only
// Button1Click sets it back to 0.
int Zaehler = 0;

constexpr std::array<chapters::PageLabel, 2> kPage{{
    {"Label1", 50, 50, 700, 25, "Überschrift", 21, clBlue, Underline},
    {"Label2", 50, 100, 700, 25, "Text", 19, clWindowText, WordWrap},
}};

// A chapter with one animated diagram: a 10 ms timer that draws a growing line and stops
// after 50 ticks, and a second diagram button that draws a still picture.
class TestChapter : public chapters::ChapterScreen {
public:
    // The chapter never assigns pageFlag itself: the framework keeps it at 1 while the page shows
    // and 0 while a diagram does, and the tests read it there.
    explicit TestChapter(forms::Application& app) : ChapterScreen(app, pageFlag) {
        addLabels(kPage);
        Button1 = addButton("Button1", "Linie", 200, 545, 110, [this] { Button1Click(); });
        Button2 = addButton("Button2", "Fläche", 310, 545, 110, [this] { Button2Click(); });
        Button3 =
            addButton("Button3", "Zurück zum Menu", 420, 545, 110, [this] { backButtonClick(); });
        setBackButton(Button3);
        Timer1 = addTimer(10, [this] { Timer1Timer(); });
    }

    void FormCreate() override {
        setCaption("Test");
        placeWindow();
        placeImage();
        Textseite = 1;
    }

    void Button1Click() {
        beginDiagram(Button1);
        // Stays disabled while the line grows. Timer1Timer enables it again after the last tick,
        // resetForPage when the user goes back earlier.
        Button1->setEnabled(false);
        canvas().setBrushColour(clSilver);
        canvas().FillRect(0, 0, 792, 573);
        // Needed for every replay: a finished run leaves 50 here, and the next tick would count to
        // 51 and miss the stop at exactly 50.
        Zaehler = 0;
        Timer1->setEnabled(true);
    }

    void Button2Click() {
        beginDiagram(Button2);
        canvas().setBrushColour(clYellow);
        canvas().FillRect(0, 0, 792, 573);
    }

    void Timer1Timer() {
        // Draws before counting, so the first tick starts at x = 100 and the fiftieth, with
        // Zaehler at 49, at x = 149.
        Linie(100 + Zaehler, 100, 101 + Zaehler, 100);
        if (++Zaehler == 50) {
            Timer1->setEnabled(false);
            Button1->setEnabled(true);
        }
    }

    // An animation cut short never reaches its fiftieth tick, so without this Button1 would still
    // be disabled on the page.
    void resetForPage() override { Button1->setEnabled(true); }

    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    timing::Timer* Timer1;
};

using Fixture = chaptertest::ChapterFixture<TestChapter>;

TEST(ChapterFramework, OpensOnThePage) {
    Fixture f;
    EXPECT_EQ(pageFlag, 1);
    EXPECT_TRUE(f.labelsVisible());
    EXPECT_FALSE(f.bild->Image1->isVisible());
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_EQ(kordtest::geometryOf(*f.bild->Image1), (kordtest::Rect{0, 0, 792, 573}));
}

TEST(ChapterFramework, DiagramButtonShowsSurfaceAboveLabelsBelowButtons) {
    Fixture f;
    f.bild->Button1->click();
    EXPECT_EQ(pageFlag, 0);
    EXPECT_TRUE(f.bild->Image1->isVisible());
    for (const forms::Label* label : f.bild->labels()) {
        EXPECT_FALSE(label->isVisible()) << label->name();
    }
    EXPECT_EQ(f.bild->Button3->caption(), "Zurück");
    // (250, 100) lies on Label2 as well as on the image, and (250, 555) on both Button1 and the
    // image, so the two hits prove the stacking order.
    EXPECT_EQ(f.bild->controlAt(250, 100), f.bild->Image1);
    EXPECT_EQ(f.bild->controlAt(250, 555), f.bild->Button1);
    EXPECT_EQ(f.bild->enabledTimers(), 1);
    // 50 ticks of 10 ms: exactly the whole animation, with its last line starting at x = 149.
    f.clock.advance(500);
    EXPECT_EQ(f.bild->canvas().pixel(149, 100), clBlack);
    EXPECT_EQ(f.bild->enabledTimers(), 0);
}

TEST(ChapterFramework, AnotherDiagramButtonStopsTheAnimationAtOnce) {
    Fixture f;
    f.bild->Button1->click();
    f.clock.advance(100);
    EXPECT_EQ(Zaehler, 10);
    f.bild->Button2->click();
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    f.clock.advance(1000);
    EXPECT_EQ(Zaehler, 10);
    // The first tick had drawn here, so yellow shows that the new diagram covered the old line and
    // no late tick drew over it.
    EXPECT_EQ(f.bild->canvas().pixel(100, 100), clYellow);
}

TEST(ChapterFramework, BackButtonReturnsToPageThenCloses) {
    Fixture f;
    f.bild->Button2->click();
    f.bild->Button3->click();
    EXPECT_EQ(pageFlag, 1);
    EXPECT_TRUE(f.labelsVisible());
    EXPECT_FALSE(f.bild->Image1->isVisible());
    EXPECT_EQ(f.bild->Button3->caption(), "Zurück zum Menü");
    EXPECT_TRUE(f.bild->isVisible());
    EXPECT_EQ(f.menuShown, 0);
    // The picture stays on the hidden surface until the next diagram clears it.
    EXPECT_EQ(f.bild->canvas().pixel(10, 10), clYellow);
    // The same button again: from the diagram it led to the page, from the page it closes the
    // screen.
    f.bild->Button3->click();
    EXPECT_TRUE(f.bild->isClosed());
    EXPECT_FALSE(f.bild->isVisible());
    EXPECT_EQ(f.menuShown, 1);
    EXPECT_TRUE(f.menu->isVisible());
}

TEST(ChapterFramework, BackDuringAnimationStopsItAndReplayStartsAfresh) {
    Fixture f;
    f.bild->Button1->click();
    f.clock.advance(200);
    f.bild->Button3->click();
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_TRUE(f.bild->Button1->isEnabled());
    f.clock.advance(1000);
    EXPECT_EQ(Zaehler, 20);
    f.bild->Button1->click();
    // The first run had drawn from x = 100 to about 120, so silver here means that the replay
    // wiped the old line before its own first tick.
    EXPECT_EQ(f.bild->canvas().pixel(110, 100), clSilver);
    f.clock.advance(500);
    EXPECT_EQ(Zaehler, 50);
    EXPECT_EQ(f.bild->canvas().pixel(149, 100), clBlack);
}

TEST(ChapterFramework, TitleBarCloseDuringAnimationStopsTimersAndShowsMenu) {
    Fixture f;
    f.bild->Button1->click();
    f.clock.advance(100);
    // Unlike Button3, this closes the screen straight from the running diagram, without a stop at
    // the page.
    f.bild->closeRequested(); // the window manager's close request
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_EQ(f.menuShown, 1);
    EXPECT_TRUE(f.menu->isVisible());
    EXPECT_FALSE(f.bild->isVisible());
}

} // namespace
