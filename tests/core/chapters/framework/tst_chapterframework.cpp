// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chapters/framework/ChapterScreen.h"
#include "core/chapters/ChapterFixture.h"

#include <QTest>
#include <array>

using namespace kord;

namespace {

using enum forms::LabelStyle;

// The test chapter's unit variables.
int pageFlag = 0;
int Zaehler = 0;

constexpr std::array<chapters::PageLabel, 2> kPage{{
    {"Label1", 50, 50, 700, 25, "Überschrift", 21, clBlue, Underline},
    {"Label2", 50, 100, 700, 25, "Text", 19, clWindowText, WordWrap},
}};

// A chapter with one animated diagram: a 10 ms timer that draws a growing line and stops
// after 50 ticks, and a second diagram button that draws a still picture.
class TestChapter : public chapters::ChapterScreen {
public:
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
        Button1->setEnabled(false);
        canvas().setBrushColour(clSilver);
        canvas().FillRect(0, 0, 792, 573);
        Zaehler = 0;
        Timer1->setEnabled(true);
    }

    void Button2Click() {
        beginDiagram(Button2);
        canvas().setBrushColour(clYellow);
        canvas().FillRect(0, 0, 792, 573);
    }

    void Timer1Timer() {
        Linie(100 + Zaehler, 100, 101 + Zaehler, 100);
        if (++Zaehler == 50) {
            Timer1->setEnabled(false);
            Button1->setEnabled(true);
        }
    }

    void resetForPage() override { Button1->setEnabled(true); }

    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    timing::Timer* Timer1;
};

using Fixture = chaptertest::ChapterFixture<TestChapter>;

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
    QVERIFY(!f.bild->Image1->isVisible());
    QCOMPARE(f.bild->enabledTimers(), 0);
    QCOMPARE(coretest::geometryOf(*f.bild->Image1), QRect(0, 0, 792, 573));
}

void TestChapterFramework::diagramButtonShowsSurfaceAboveLabelsBelowButtons() {
    Fixture f;
    f.bild->Button1->click();
    QCOMPARE(pageFlag, 0);
    QVERIFY(f.bild->Image1->isVisible());
    for (const forms::Label* label : f.bild->labels()) {
        QVERIFY(!label->isVisible());
    }
    QCOMPARE(f.bild->Button3->caption(), QStringLiteral("Zurück"));
    QCOMPARE(f.bild->controlAt(250, 100), f.bild->Image1);
    QCOMPARE(f.bild->controlAt(250, 555), f.bild->Button1);
    QCOMPARE(f.bild->enabledTimers(), 1);
    f.clock.advance(500);
    QCOMPARE(f.bild->canvas().pixel(149, 100), clBlack);
    QCOMPARE(f.bild->enabledTimers(), 0);
}

void TestChapterFramework::anotherDiagramButtonStopsTheAnimationAtOnce() {
    Fixture f;
    f.bild->Button1->click();
    f.clock.advance(100);
    QCOMPARE(Zaehler, 10);
    f.bild->Button2->click();
    QCOMPARE(f.bild->enabledTimers(), 0);
    f.clock.advance(1000);
    QCOMPARE(Zaehler, 10);
    QCOMPARE(f.bild->canvas().pixel(100, 100), clYellow);
}

void TestChapterFramework::backButtonReturnsToPageThenCloses() {
    Fixture f;
    f.bild->Button2->click();
    f.bild->Button3->click();
    QCOMPARE(pageFlag, 1);
    QVERIFY(f.labelsVisible());
    QVERIFY(!f.bild->Image1->isVisible());
    QCOMPARE(f.bild->Button3->caption(), QStringLiteral("Zurück zum Menü"));
    QVERIFY(f.bild->isVisible());
    QCOMPARE(f.menuShown, 0);
    // The picture stays on the hidden surface until the next diagram clears it.
    QCOMPARE(f.bild->canvas().pixel(10, 10), clYellow);
    f.bild->Button3->click();
    QVERIFY(f.bild->isClosed());
    QVERIFY(!f.bild->isVisible());
    QCOMPARE(f.menuShown, 1);
    QVERIFY(f.menu->isVisible());
}

void TestChapterFramework::backDuringAnimationStopsItAndReplayStartsAfresh() {
    Fixture f;
    f.bild->Button1->click();
    f.clock.advance(200);
    f.bild->Button3->click();
    QCOMPARE(f.bild->enabledTimers(), 0);
    QVERIFY(f.bild->Button1->isEnabled());
    f.clock.advance(1000);
    QCOMPARE(Zaehler, 20);
    f.bild->Button1->click();
    QCOMPARE(f.bild->canvas().pixel(110, 100), clSilver);
    f.clock.advance(500);
    QCOMPARE(Zaehler, 50);
    QCOMPARE(f.bild->canvas().pixel(149, 100), clBlack);
}

void TestChapterFramework::titleBarCloseDuringAnimationStopsTimersAndShowsMenu() {
    Fixture f;
    f.bild->Button1->click();
    f.clock.advance(100);
    f.bild->closeRequested(); // the window manager's close request
    QCOMPARE(f.bild->enabledTimers(), 0);
    QCOMPARE(f.menuShown, 1);
    QVERIFY(f.menu->isVisible());
    QVERIFY(!f.bild->isVisible());
}

QTEST_MAIN(TestChapterFramework)
#include "tst_chapterframework.moc"
