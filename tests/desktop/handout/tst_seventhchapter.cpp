// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A chapter that only this test knows, added with one registry line: the command line, the
// menu, the handout and the snapshot tour must offer it as they offer the program's own, without
// a change anywhere else.

#include "chapters/framework/ChapterScreen.h"
#include "desktop/ControlsInQt.h"
#include "desktop/app/CommandLine.h"
#include "desktop/app/WindowedSession.h"
#include "desktop/handout/ChapterWalk.h"
#include "desktop/handout/HandoutTable.h"
#include "forms/Application.h"
#include "screens/ChapterRegistry.h"
#include "screens/Startup.h"
#include "screens/UnitLmenu.h"
#include "timing/Clock.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <array>

namespace kord::chapters {

using enum forms::LabelStyle;

// A page with a title, and one diagram: five lines drawn one per timer tick.
class TBild7 : public ChapterScreen {
public:
    // Builds the controls and ties them to their handlers. The lambdas hold this, so they may run
    // only while the form lives.
    explicit TBild7(forms::Application& app) : ChapterScreen(app, textseite) {
        addLabels(kPage);
        Button1 = addButton("Button1", "Fächer", 180, 545, 110, [this] { Button1Click(); });
        Button2 =
            addButton("Button2", "Zurück zum Menü", 290, 545, 110, [this] { backButtonClick(); });
        setBackButton(Button2);
        Timer1 = addTimer(100, [this] { Timer1Timer(); });
    }

    void FormCreate() override {
        // This caption is also the diagram's title in the handout, because kSeventhHandout asks
        // for TitleSource::WindowCaption.
        setCaption("Testkapitel");
        placeWindow();
        placeImage();
        Textseite = 1;
    }

    void Button1Click() {
        beginDiagram(Button1);
        // Without the reset a second press would start at 5, the count would go on to 6 and never
        // equal 5 again, and the timer would not stop.
        lines = 0;
        Timer1->setEnabled(true);
    }

    void Timer1Timer() {
        Linie(100, 100, 300, 100 + 40 * lines);
        // Drawn before the count is raised, so the ticks use 0 to 4 and the lines end at y 100,
        // 140, 180, 220 and 260. The fifth tick then turns the timer off.
        if (++lines == 5) {
            Timer1->setEnabled(false);
        }
    }

    forms::Button* Button1;
    forms::Button* Button2;
    timing::Timer* Timer1;
    int lines = 0;

    // Static, so it already has its value when the constructor hands it to the base class, before
    // the form's own members exist.
    inline static int textseite = 1;
    static constexpr std::array<PageLabel, 1> kPage{{
        {"Label1", 50, 25, 673, 25, "7. Testkapitel", 21, clBlue, Underline},
    }};
};

// Stands at namespace scope because openChapter takes it as a template argument, which needs an
// object with static storage.
inline forms::FormPointer<TBild7> Bild7;

constexpr std::array<MenuLine, 1> kSeventhMenuLines{{
    {"Label24", 547, 177, 24, "7. Testkapitel", 19},
}};
constexpr std::array<const char*, 1> kSeventhDiagrams{"Fächer"};
// The actions that lead from the text page to the picture, parted by a semicolon.
constexpr std::array<HandoutDiagram, 1> kSeventhHandout{{
    {TitleSource::WindowCaption, nullptr, "press Button1; finish"},
}};
// The tests read these values back: the number in the command line's range, the button's top 544
// in the menu, and the two shot names as files of the tour. The tour script takes the page first,
// then starts the diagram and lets time pass before the second shot.
constexpr ChapterDescriptor kSeventhChapter{
    .number = 7,
    .open = &openChapter<TBild7, Bild7>,
    .menuLines = kSeventhMenuLines,
    .menuButton = {.top = 544, .height = 25},
    .diagrams = kSeventhDiagrams,
    .handout = kSeventhHandout,
    .tour = "shot 26-chapter7-page\npress Button1\nadvance 1000\nshot 26-chapter7-fan",
};

} // namespace kord::chapters

using namespace kord;

namespace {

// Receives the pages of a walk and notes them in order in one list. A text page adds the chapter
// title alone and a diagram page adds both titles, so the two kinds can be told apart.
class Recorder : public handout::PageSink {
public:
    void textPage(const QString& chapterTitle, const std::vector<handout::TextBlock>&) override {
        titles << chapterTitle;
    }
    void diagramPage(const QString& chapterTitle, const QString& diagramTitle,
                     const QImage& picture) override {
        titles << chapterTitle + QStringLiteral(" / ") + diagramTitle;
        // Overwritten by each diagram, so after the walk it holds the last one, which is the
        // seventh chapter's.
        lastPicture = picture;
    }
    QStringList titles;
    QImage lastPicture;
};

} // namespace

class TestSeventhChapter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commandLineTakesIt();
    void commandLineStartsIt();
    void menuOpensItAndStillEnds();
    void handoutHasItsPages();
    void tourWalksIt();
};

// The registry has to know the chapter before any other slot reads it, and the registration must
// hold for all of them, so it is done once here.
void TestSeventhChapter::initTestCase() {
    screens::registerChapter(chapters::kSeventhChapter);
}

void TestSeventhChapter::commandLineTakesIt() {
    const auto parse = [](const char* number) {
        return app::parseCommandLine(
            {QStringLiteral("kordalin"), QStringLiteral("--chapter"), QString::fromLatin1(number)});
    };
    QCOMPARE(parse("7").chapter, std::optional<int>(7));
    // 8 is the first number past the end. Its message must name the range as enlarged by the
    // registration, so a range fixed at the program's own chapters would fail.
    const app::CommandLine eighth = parse("8");
    QCOMPARE(eighth.request, app::CommandLine::Request::Error);
    QVERIFY2(eighth.error.contains(QStringLiteral("from 1 to 7")), qPrintable(eighth.error));
    QVERIFY(app::helpText().contains(QStringLiteral("Open chapter N (1 to 7)")));
}

void TestSeventhChapter::commandLineStartsIt() {
    timing::Clock clock;
    forms::Application app(clock, {1024, 768});
    screens::startProgram(app, 7);
    // Starting with 7 opens the chapter without a step through the menu. The cast gives both sides
    // of the comparison the same pointer type.
    QCOMPARE(app.activeForm(), static_cast<forms::Form*>(chapters::Bild7));
    QCOMPARE(app.activeForm()->caption(), QStringLiteral("Testkapitel"));
}

void TestSeventhChapter::menuOpensItAndStillEnds() {
    app::WindowedSession session;
    QCOMPARE(session.pressEnter(), QString());
    QCOMPARE(session.pressEnter(), QString());
    const screens::TMenubild* menu = screens::UnitLmenu::Menubild;
    // Seven chapters and the button that ends the program make 8. Indices run from 0, so BitBtn[6]
    // is the button pressed below as BitBtn7.
    QCOMPARE(menu->BitBtn.size(), std::size_t(8));
    QCOMPARE(menu->BitBtn[6]->accessibleName(), QStringLiteral("7. Testkapitel"));
    QCOMPARE(menu->BitBtn[6]->top(), 544);
    QCOMPARE(session.press(QStringLiteral("BitBtn7")), QString());
    QCOMPARE(session.activeForm()->caption(), QStringLiteral("Testkapitel"));
    // Closing the chapter must lead back to the menu, since BitBtn8 is pressed there next.
    QCOMPARE(session.closeWindow(), QString());
    QCOMPARE(session.activeForm(), static_cast<forms::Form*>(screens::UnitLmenu::Menubild));
    // The last button still ends the program.
    QCOMPARE(session.press(QStringLiteral("BitBtn8")), QString());
    // No active form is left once the program has ended.
    QCOMPARE(session.activeForm(), nullptr);
}

void TestSeventhChapter::handoutHasItsPages() {
    Recorder recorder;
    QCOMPARE(handout::walkChapters(handout::handoutChapters(), recorder), QString());
    // Looks only at the last two titles, so the test does not depend on how many pages the other
    // chapters give.
    QCOMPARE(recorder.titles.mid(recorder.titles.size() - 2),
             QStringList({QStringLiteral("7. Testkapitel"),
                          QStringLiteral("7. Testkapitel / Testkapitel")}));
    // The diagram's picture: its first line runs level from 100, 100 to 300, 100.
    QVERIFY(!recorder.lastPicture.isNull());
    // Only the first line passes here: at x 200 it is at y 100, while the next one, from 100, 100
    // to 300, 140, is already at y 120.
    QCOMPARE(recorder.lastPicture.pixel(200, 100), QColor(Qt::black).rgb());
}

void TestSeventhChapter::tourWalksIt() {
    QTemporaryDir out;
    QVERIFY(out.isValid());
    app::WindowedSession session;
    // The two enters reach the menu, from which "chapters" walks the tours and writes the pictures
    // into the folder given to run().
    for (const char* step : {"enter", "enter", "chapters"}) {
        QCOMPARE(session.run(QString::fromLatin1(step), out.path()), QString());
    }
    const QDir dir(out.path());
    // The program's own chapters are walked as before, and the seventh after them.
    QVERIFY(dir.exists(QStringLiteral("10-chapter5-comparison.png")));
    for (const char* shot : {"26-chapter7-page", "26-chapter7-fan"}) {
        QVERIFY2(dir.exists(QString::fromLatin1(shot) + QStringLiteral(".png")), shot);
    }
    // Equal pictures would mean that the press left the page as it was. Two pictures that failed
    // to load are equal as well and fail here.
    QVERIFY(QImage(dir.filePath(QStringLiteral("26-chapter7-page.png"))) !=
            QImage(dir.filePath(QStringLiteral("26-chapter7-fan.png"))));
    // The tour has to close the last chapter again and end at the menu.
    QCOMPARE(session.activeForm(), static_cast<forms::Form*>(screens::UnitLmenu::Menubild));
}

QTEST_MAIN(TestSeventhChapter)
#include "tst_seventhchapter.moc"
