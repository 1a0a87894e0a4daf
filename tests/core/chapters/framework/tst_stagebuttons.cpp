// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Stage buttons, pausing an animation, timer hand-overs and the beep, on a small chapter made
// for the purpose.
#include "chapters/framework/ChapterScreen.h"
#include "core/chapters/ChapterFixture.h"

#include <QTest>

using namespace kord;

namespace {

int pageFlag = 0;
int Versatz = 0; // stage of Button1
int Seite = 0;   // stage of Button2
int Zaehler = 0;

// Button1 passes through set-up, start, stop and resume; Button2 pages on. Timer1 counts up
// to 30 every 10 ms and hands over to Timer2, which beeps once after 100 ms and stops.
class StagedChapter : public chapters::ChapterScreen {
public:
    explicit StagedChapter(forms::Application& app) : ChapterScreen(app, pageFlag) {
        Button1 = addButton("Button1", "Aufbau", 125, 545, 110, [this] { Button1Click(); });
        Button2 = addButton("Button2", "Seite", 235, 545, 110, [this] { Button2Click(); });
        Button3 =
            addButton("Button3", "Zurück zum Menu", 345, 545, 110, [this] { backButtonClick(); });
        setBackButton(Button3);
        Stage1 = addStageButton(Button1, Versatz);
        Stage2 = addStageButton(Button2, Seite);
        Timer1 = addTimer(10, [this] { Timer1Timer(); });
        Timer2 = addTimer(100, [this] { Timer2Timer(); });
    }

    void FormCreate() override {
        placeWindow();
        placeImage();
        Textseite = 1;
        Versatz = 0;
        Seite = 0;
    }

    void Button1Click() {
        switch (Versatz) {
        case 0:
            beginDiagram(Button1);
            Stage1->moveTo(1, "Start");
            break;
        case 1:
            Zaehler = 0;
            Timer1->setEnabled(true);
            Stage1->moveTo(2, "Stop");
            break;
        case 2:
            Timer1->setEnabled(false);
            Stage1->moveTo(3, "weiter");
            break;
        case 3:
            Timer1->setEnabled(true);
            Stage1->moveTo(2, "Stop");
            break;
        default:
            break;
        }
    }

    void Button2Click() {
        beginDiagram(Button2);
        Stage2->moveTo(Seite + 1, "Fortsetzung " + std::to_string(Seite + 1));
    }

    void Timer1Timer() {
        if (++Zaehler == 30) {
            handOver(Timer1, Timer2);
        }
    }

    // Records which button started each diagram, and what the shared steps had done by then.
    void onDiagramStart(const forms::Button* pressed) override {
        starts << QStringLiteral("%1 %2 %3")
                      .arg(QString::fromStdString(pressed->name()))
                      .arg(Image1->isVisible() ? QStringLiteral("surface") : QStringLiteral("page"))
                      .arg(enabledTimers());
    }

    void Timer2Timer() {
        beep();
        Timer2->setEnabled(false);
    }

    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    chapters::StageButton* Stage1;
    chapters::StageButton* Stage2;
    timing::Timer* Timer1;
    timing::Timer* Timer2;
    QStringList starts;
};

using Fixture = chaptertest::ChapterFixture<StagedChapter>;

// Presses the buttons named by the digits of `presses` ('1', '2', '3') one after the other.
void press(Fixture& f, const QString& presses) {
    for (const QChar c : presses) {
        forms::Button* const buttons[] = {f.bild->Button1, f.bild->Button2, f.bild->Button3};
        buttons[c.digitValue() - 1]->click();
    }
}

} // namespace

class TestStageButtons : public QObject {
    Q_OBJECT
private slots:
    void captionsAndStagesFollowThePresses_data();
    void captionsAndStagesFollowThePresses();
    void pausedAnimationResumesWithItsCounterAndInterval();
    void handOverStartsTheNextTimerAFullIntervalLater();
    void everyDiagramStartReachesTheChapterAfterTheSharedSteps();
};

void TestStageButtons::captionsAndStagesFollowThePresses_data() {
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("caption1");
    QTest::addColumn<int>("stage1");
    QTest::addColumn<QString>("caption2");
    QTest::addColumn<int>("stage2");
    QTest::addRow("fresh page") << ""
                                << "Aufbau" << 0 << "Seite" << 0;
    QTest::addRow("set-up") << "1"
                            << "Start" << 1 << "Seite" << 0;
    QTest::addRow("started") << "11"
                             << "Stop" << 2 << "Seite" << 0;
    QTest::addRow("paused") << "111"
                            << "weiter" << 3 << "Seite" << 0;
    QTest::addRow("resumed") << "1111"
                             << "Stop" << 2 << "Seite" << 0;
    QTest::addRow("other section resets") << "111"
                                             "2"
                                          << "Aufbau" << 0 << "Fortsetzung 1" << 1;
    QTest::addRow("and back again") << "12"
                                       "1"
                                    << "Start" << 1 << "Seite" << 0;
    QTest::addRow("page resets all") << "11"
                                        "3"
                                     << "Aufbau" << 0 << "Seite" << 0;
    QTest::addRow("page resets paging") << "22"
                                           "3"
                                        << "Aufbau" << 0 << "Seite" << 0;
}

void TestStageButtons::captionsAndStagesFollowThePresses() {
    QFETCH(QString, presses);
    QFETCH(QString, caption1);
    QFETCH(int, stage1);
    QFETCH(QString, caption2);
    QFETCH(int, stage2);
    Fixture f;
    press(f, presses);
    QCOMPARE(f.bild->Button1->caption(), caption1);
    QCOMPARE(Versatz, stage1);
    QCOMPARE(f.bild->Button2->caption(), caption2);
    QCOMPARE(Seite, stage2);
    QVERIFY(f.bild->Button1->isEnabled());
}

void TestStageButtons::pausedAnimationResumesWithItsCounterAndInterval() {
    Fixture f;
    press(f, "11");
    f.play(105);
    QCOMPARE(Zaehler, 10);
    press(f, "1");
    f.play(1000);
    QCOMPARE(Zaehler, 10);
    QCOMPARE(f.bild->Timer1->interval(), 10);
    press(f, "1");
    // The first tick after resuming comes a full interval later.
    f.play(9);
    QCOMPARE(Zaehler, 10);
    f.play(1);
    QCOMPARE(Zaehler, 11);
}

void TestStageButtons::handOverStartsTheNextTimerAFullIntervalLater() {
    Fixture f;
    press(f, "11");
    f.play(300);
    QCOMPARE(Zaehler, 30);
    QCOMPARE(f.enabledTimer(), 2);
    f.play(99);
    QCOMPARE(f.beeps(), 0);
    f.play(1);
    QCOMPARE(f.beeps(), 1);
    QVERIFY(f.playToEnd(0));
    QCOMPARE(f.beeps(), 1);
}

void TestStageButtons::everyDiagramStartReachesTheChapterAfterTheSharedSteps() {
    Fixture f;
    // Button1's set-up starts its diagram; its start and stop presses do not. A running
    // animation is stopped before the chapter hears of the next start.
    press(f, "11");
    f.play(50);
    press(f, "2");
    press(f, "1");
    QCOMPARE(f.bild->starts,
             (QStringList{QStringLiteral("Button1 surface 0"), QStringLiteral("Button2 surface 0"),
                          QStringLiteral("Button1 surface 0")}));
}

QTEST_MAIN(TestStageButtons)
#include "tst_stagebuttons.moc"
