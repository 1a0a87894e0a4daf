/*
 * Exercises the chapter screen framework through a small concrete chapter, checking how it
 * switches between a text page and its diagrams. Each test builds its own Fixture, which opens the
 * chapter beside a menu form, then presses buttons and advances a simulated clock, so timer ticks
 * come without real waiting. The results are read from widget state, canvas pixels and two
 * file-level variables. Those variables outlive a Fixture, so a test can start with values left by
 * the one before.
 */
#include "chapters/ChapterScreen.h"
#include "forms/Application.h"

#include <QTest>
#include <array>

using namespace kord;

namespace {

// The test chapter's unit variables.
int pageFlag = 0;
// Counts the ticks drawn in the current run and doubles as the line's x offset. It keeps its value
// when a run is interrupted, which lets the tests see that no further ticks arrived.
int Zaehler = 0;

constexpr std::array<chapters::PageLabel, 2> kPage{{
    {"Label1", 50, 50, 700, 25, "Überschrift", 21, false, true, clBlue, false},
    {"Label2", 50, 100, 700, 25, "Text", 19, false, false, clWindowText, true},
}};

// A chapter with one animated diagram: a 10 ms timer that draws a growing line and stops
// after 50 ticks, and a second diagram button that draws a still picture.
class TestChapter : public chapters::ChapterScreen {
public:
    explicit TestChapter(forms::Application& app) : ChapterScreen(app, pageFlag) {
        addLabels(kPage);
        Button1 = addButton("Button1", "Linie", 200, 545, 110);
        Button2 = addButton("Button2", "Fläche", 310, 545, 110);
        Button3 = addButton("Button3", "Zurück zum Menu", 420, 545, 110);
        setBackButton(Button3);
        Timer1 = addTimer(10);
        Button1->onClick = [this] { Button1Click(); };
        Button2->onClick = [this] { Button2Click(); };
        Button3->onClick = [this] { backButtonClick(); };
        Timer1->onTimer = [this] { Timer1Timer(); };
    }

    void FormCreate() override {
        setCaption(QStringLiteral("Test"));
        placeWindow();
        placeImage();
        Textseite = 1;
    }

    void Button1Click() {
        beginDiagram();
        // Button1 is enabled again by the 50th tick or, if the run is cut short, by resetForPage.
        Button1->setEnabled(false);
        canvas().setBrushColour(clSilver);
        canvas().FillRect(0, 0, 792, 573);
        // Without this reset, a replay after 20 ticks would begin at x = 120 and stop after only
        // 30 more.
        Zaehler = 0;
        Timer1->setEnabled(true);
    }

    // Leaves Timer1 alone: ending an animation that is still running is left to beginDiagram.
    void Button2Click() {
        beginDiagram();
        canvas().setBrushColour(clYellow);
        canvas().FillRect(0, 0, 792, 573);
    }

    void Timer1Timer() {
        Linie(100 + Zaehler, 100, 101 + Zaehler, 100);
        // The increment comes after the drawing, so the offsets run from 0 to 49 and the last
        // segment starts at x = 149.
        if (++Zaehler == 50) {
            Timer1->setEnabled(false);
            Button1->setEnabled(true);
        }
    }

    void resetForPage() override { Button1->setEnabled(true); }

    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    forms::Timer* Timer1;
};

// Member order matters: app is built on clock, and both forms are created through app. The
// callback set in the constructor captures this, so a Fixture must stay where it was built.
struct Fixture {
    forms::Clock clock;
    forms::Application app{clock, QSize(1024, 768)};
    forms::Form* menu = app.create<forms::Form>();
    TestChapter* chapter = app.create<TestChapter>();
    int menuShown = 0;

    Fixture() {
        chapter->setReturnToMenu([this] {
            ++menuShown;
            menu->Show();
        });
        chapter->Show();
    }

    // False means at least one label is hidden, not that all are, so a test for hidden labels has
    // to check each one.
    bool labelsVisible() const {
        for (const forms::Label* label : chapter->labels()) {
            if (!label->isVisible()) {
                return false;
            }
        }
        return true;
    }
};

} // namespace

class TestChapterFramework : public QObject {
    Q_OBJECT
private slots:
    void opensOnThePage();
    void diagramButtonShowsSurfaceAboveLabelsBelowButtons();
    void anotherDiagramButtonStopsTheAnimationAtOnce();
    void backButtonReturnsToPageThenCloses();
    void backDuringAnimationStopsItAndReplayStartsAfresh();
    void titleBarCloseDuringAnimationStopsTimersAndShowsMenu();
};

void TestChapterFramework::opensOnThePage() {
    Fixture f;
    QCOMPARE(pageFlag, 1);
    QVERIFY(f.labelsVisible());
    QVERIFY(!f.chapter->Image1->isVisible());
    QCOMPARE(f.chapter->enabledTimers(), 0);
    QCOMPARE(f.chapter->Image1->geometry(), QRect(0, 0, 792, 573));
}

void TestChapterFramework::diagramButtonShowsSurfaceAboveLabelsBelowButtons() {
    Fixture f;
    f.chapter->Button1->click();
    QCOMPARE(pageFlag, 0);
    QVERIFY(f.chapter->Image1->isVisible());
    for (const forms::Label* label : f.chapter->labels()) {
        QVERIFY(!label->isVisible());
    }
    QCOMPARE(f.chapter->Button3->caption(), QStringLiteral("Zurück"));
    // This point lies inside Label2 (x from 50, y from 100) and the next one inside Button1 (x
    // from 200, y from 545). The image covers both, so the lookups reveal the stacking order.
    QCOMPARE(f.chapter->childAt(250, 100), f.chapter->Image1);
    QCOMPARE(f.chapter->childAt(250, 555), f.chapter->Button1);
    QCOMPARE(f.chapter->enabledTimers(), 1);
    f.clock.advance(500);
    QCOMPARE(f.chapter->canvas().pixel(149, 100), clBlack);
    QCOMPARE(f.chapter->enabledTimers(), 0);
}

void TestChapterFramework::anotherDiagramButtonStopsTheAnimationAtOnce() {
    Fixture f;
    f.chapter->Button1->click();
    f.clock.advance(100);
    QCOMPARE(Zaehler, 10);
    f.chapter->Button2->click();
    QCOMPARE(f.chapter->enabledTimers(), 0);
    f.clock.advance(1000);
    QCOMPARE(Zaehler, 10);
    // The interrupted line had already passed through this pixel, so yellow shows that the new
    // picture replaced it.
    QCOMPARE(f.chapter->canvas().pixel(100, 100), clYellow);
}

void TestChapterFramework::backButtonReturnsToPageThenCloses() {
    Fixture f;
    f.chapter->Button2->click();
    f.chapter->Button3->click();
    QCOMPARE(pageFlag, 1);
    QVERIFY(f.labelsVisible());
    QVERIFY(!f.chapter->Image1->isVisible());
    QCOMPARE(f.chapter->Button3->caption(), QStringLiteral("Zurück zum Menü"));
    QVERIFY(f.chapter->isVisible());
    QCOMPARE(f.menuShown, 0);
    // The picture stays on the hidden surface until the next diagram clears it.
    QCOMPARE(f.chapter->canvas().pixel(10, 10), clYellow);
    f.chapter->Button3->click();
    QVERIFY(f.chapter->isClosed());
    QVERIFY(!f.chapter->isVisible());
    QCOMPARE(f.menuShown, 1);
    QVERIFY(f.menu->isVisible());
}

void TestChapterFramework::backDuringAnimationStopsItAndReplayStartsAfresh() {
    Fixture f;
    f.chapter->Button1->click();
    f.clock.advance(200);
    f.chapter->Button3->click();
    QCOMPARE(f.chapter->enabledTimers(), 0);
    QVERIFY(f.chapter->Button1->isEnabled());
    f.clock.advance(1000);
    QCOMPARE(Zaehler, 20);
    f.chapter->Button1->click();
    // The first run drew over x = 110 on its 11th tick, so silver here proves the canvas was
    // cleared before the replay.
    QCOMPARE(f.chapter->canvas().pixel(110, 100), clSilver);
    f.clock.advance(500);
    QCOMPARE(Zaehler, 50);
    QCOMPARE(f.chapter->canvas().pixel(149, 100), clBlack);
}

void TestChapterFramework::titleBarCloseDuringAnimationStopsTimersAndShowsMenu() {
    Fixture f;
    f.chapter->Button1->click();
    f.clock.advance(100);
    f.chapter->close(); // the window manager's close request
    QCOMPARE(f.chapter->enabledTimers(), 0);
    QCOMPARE(f.menuShown, 1);
    QVERIFY(f.menu->isVisible());
    QVERIFY(!f.chapter->isVisible());
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestChapterFramework)
#include "tst_chapterframework.moc"
