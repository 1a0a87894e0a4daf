// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 4: the page, its buttons and captions, stopping a running sequence, the back
// button, and the two connector pages.

#include "chapters/kord4/UnitKord4.h"
#include "core/chapters/ChapterFixture.h"
#include "core/chapters/SurfaceChecks.h"

#include <QTest>

using namespace kord;
using chapters::TBild4;
namespace U4 = chapters::UnitKord4;
using chaptertest::Expect;
using chaptertest::holds;
using Fixture = chaptertest::ChapterFixture<TBild4>;

class TestKord4 : public QObject {
    Q_OBJECT
private slots:
    void opensOnThePage();
    void createKeepsCountersButResetsPageAndConnector();
    void pageLabels_data();
    void pageLabels();
    void timers_data();
    void timers();
    void captionsAndEnabledStates_data();
    void captionsAndEnabledStates();
    void buttonPressedMidSequenceStopsItAtOnce_data();
    void buttonPressedMidSequenceStopsItAtOnce();
    void backMidSequenceResetsCountersThenCloses();
    void titleBarCloseMidSequenceStopsTimersAndShowsMenu();
    void connectorPageFacts_data();
    void connectorPageFacts();
    void secondConnectorPageKeepsTopOfFirst();
    void thirdPressShowsFirstPageAgain();
    void connectorPageAfterReturnIsTheFirst();
};

void TestKord4::opensOnThePage() {
    Fixture f;
    QCOMPARE(f.bild->caption(), QStringLiteral("Verbinden von Lichtwellenleitern"));
    QCOMPARE(f.bild->left(), 100);
    QCOMPARE(f.bild->top(), 50);
    QCOMPARE(f.bild->outerWidth(), 800);
    QCOMPARE(f.bild->outerHeight(), 600);
    QVERIFY(!f.bild->Image1->isVisible());
    QCOMPARE(coretest::geometryOf(*f.bild->Image1), QRect(0, 0, 792, 573));
    QVERIFY(f.labelsVisible(true));
    // FormCreate paints the whole surface silver.
    QVERIFY(f.bild->Image1->hasCanvas());
    QCOMPARE(f.surface().width(), 792);
    QCOMPARE(f.surface().height(), 573);
    QVERIFY(holds(f.surface(), QRect(0, 0, 792, 573), clSilver, Expect::All));
    const QList<QPair<forms::Button*, QString>> buttons{{f.bild->Button1, "Kleben"},
                                                        {f.bild->Button2, "Schweißen"},
                                                        {f.bild->Button3, "Steckverbindung"},
                                                        {f.bild->Button5, "Zurück zum Menu"}};
    int left = 125;
    for (const auto& [button, caption] : buttons) {
        QCOMPARE(button->caption(), caption);
        QCOMPARE(coretest::geometryOf(*button), QRect(left, 545, 110, 25));
        QVERIFY(button->isEnabled());
        left += 110;
    }
    QVERIFY(!f.bild->control("Button4"));
    QCOMPARE(f.bild->enabledTimers(), 0);
}

void TestKord4::createKeepsCountersButResetsPageAndConnector() {
    U4::Textseite = 0;
    U4::Steckseite = 1;
    U4::Zaehler = 5;
    U4::Phase = 6;
    U4::Hub = 7;
    Fixture f;
    QCOMPARE(U4::Textseite, 1);
    QCOMPARE(U4::Steckseite, 0);
    QCOMPARE(U4::Zaehler, 5);
    QCOMPARE(U4::Phase, 6);
    QCOMPARE(U4::Hub, 7);
}

void TestKord4::pageLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("caption");
    QTest::addRow("Label1 heading") << "Label1" << QRect(30, 16, 350, 25) << 21 << true
                                    << QStringLiteral("4. Verbinden von Lichtwellenleitern");
    QTest::addRow("Label2 umlauts")
        << "Label2" << QRect(30, 56, 720, 25) << 19 << false
        << QStringLiteral("Die Lichtwellenleiter können lösbar oder nichtlösbar miteinander "
                          "verbunden werden.");
    QTest::addRow("Label3 trailing blank") << "Label3" << QRect(30, 88, 720, 25) << 19 << false
                                           << QStringLiteral("Nichtlösbare Verbindungen sind: ");
    QTest::addRow("Label4")
        << "Label4" << QRect(30, 120, 720, 25) << 19 << false
        << QStringLiteral("- Kleben mittels eines Spezialklebstoffes mit gleicher Brechzahl wie "
                          "der LWL-Kern,");
    QTest::addRow("Label5 sharp s")
        << "Label5" << QRect(30, 152, 720, 25) << 19 << false
        << QStringLiteral("- Schweißen, d.h. Herstellen einer stoffschlüssigen Verbindung der "
                          "Fasern;");
    QTest::addRow("Label6") << "Label6" << QRect(30, 184, 720, 25) << 19 << false
                            << QStringLiteral("Lösbare Verbindungen sind:");
    QTest::addRow("Label7") << "Label7" << QRect(30, 216, 720, 25) << 19 << false
                            << QStringLiteral(
                                   "- Steckverbinder mit leider sehr vielen unterschiedlichen "
                                   "Steckertypen,");
    QTest::addRow("Label8") << "Label8" << QRect(30, 248, 720, 25) << 19 << false
                            << QStringLiteral(
                                   "- sogenannte Fingerspleiße für kurzzeitige Verbindungen unter "
                                   "Laborbedingungen.");
    QTest::addRow("Label9 hyphenation kept")
        << "Label9" << QRect(30, 296, 720, 45) << 19 << false
        << QStringLiteral("In diesem Abschnitt werden ihnen die unterschiedlichen Möglichkeiten "
                          "der LWL-Ver- bindungen vorgestellt.");
}

void TestKord4::pageLabels() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelHeight);
    QFETCH(bool, underline);
    QFETCH(QString, caption);
    Fixture f;
    chaptertest::verifyPageLabel(*f.bild, name, geometry, caption, pixelHeight, false, underline);
}

void TestKord4::timers_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("interval");
    QTest::addRow("Timer1 gluing sequencer") << 1 << 2000;
    QTest::addRow("Timer2 coating removal") << 2 << 15;
    QTest::addRow("Timer3 centring") << 3 << 25;
    QTest::addRow("Timer4 sliding") << 4 << 25;
    QTest::addRow("Timer5 adhesive") << 5 << 25;
    QTest::addRow("Timer6 welding sequencer") << 6 << 2000;
    QTest::addRow("Timer7 coating removal") << 7 << 15;
    QTest::addRow("Timer8 sliding") << 8 << 25;
    QTest::addRow("Timer9 centring") << 9 << 25;
    QTest::addRow("Timer10 arc") << 10 << 2000;
}

void TestKord4::timers() {
    QFETCH(int, number);
    QFETCH(int, interval);
    Fixture f;
    const timing::Timer* named[] = {f.bild->Timer1, f.bild->Timer2, f.bild->Timer3, f.bild->Timer4,
                                    f.bild->Timer5, f.bild->Timer6, f.bild->Timer7, f.bild->Timer8,
                                    f.bild->Timer9, f.bild->Timer10};
    QCOMPARE(f.bild->timers().size(), std::size_t(10));
    const timing::Timer* timer = named[number - 1];
    QCOMPARE(f.bild->timers()[std::size_t(number - 1)], timer);
    QCOMPARE(timer->interval(), interval);
    QVERIFY(!timer->enabled());
}

void TestKord4::captionsAndEnabledStates_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("enabled"); // of Button1, Button2, Button3: "110" ...
    QTest::addColumn<QString>("caption3");
    QTest::addColumn<QString>("caption5");
    QTest::addColumn<int>("textseite");
    QTest::addColumn<int>("steckseite");
    const QString connector = QStringLiteral("Steckverbindung");
    const QString more = QStringLiteral("Fortsetzung");
    const QString back = QStringLiteral("Zurück");
    const QString menu = QStringLiteral("Zurück zum Menü");
    const QString end = QStringLiteral("+30000");

    QTest::addRow("gluing does not disable Kleben")
        << QStringList{"1"} << "011" << connector << back << 0 << 0;
    QTest::addRow("welding does not disable Schweißen")
        << QStringList{"2"} << "101" << connector << back << 0 << 0;
    QTest::addRow("welding after gluing leaves Kleben disabled")
        << QStringList{"1", "+3000", "2"} << "101" << connector << back << 0 << 0;
    QTest::addRow("gluing after welding leaves Schweißen disabled")
        << QStringList{"2", "+3000", "1"} << "011" << connector << back << 0 << 0;
    QTest::addRow("finished gluing leaves Kleben disabled")
        << QStringList{"1", end} << "111" << connector << back << 0 << 0;
    QTest::addRow("finished welding leaves Schweißen disabled")
        << QStringList{"2", end} << "111" << connector << back << 0 << 0;
    QTest::addRow("first connector page caption not Fortsetzung")
        << QStringList{"3"} << "111" << more << back << 0 << 1;
    QTest::addRow("second connector page falls through to the first")
        << QStringList{"3", "3"} << "111" << connector << back << 0 << 0;
    QTest::addRow("third press does not start over")
        << QStringList{"3", "3", "3"} << "111" << more << back << 0 << 1;
    QTest::addRow("connector page during gluing leaves Kleben disabled")
        << QStringList{"1", "+3000", "3"} << "111" << more << back << 0 << 1;
    QTest::addRow("connector page during welding leaves Schweißen disabled")
        << QStringList{"2", "+3000", "3"} << "111" << more << back << 0 << 1;
    QTest::addRow("gluing after a connector page keeps Fortsetzung")
        << QStringList{"3", "1"} << "011" << connector << back << 0 << 0;
    QTest::addRow("welding after a connector page keeps Fortsetzung")
        << QStringList{"3", "2"} << "101" << connector << back << 0 << 0;
    QTest::addRow("back from gluing leaves buttons as they were")
        << QStringList{"1", "+3000", "5"} << "111" << connector << menu << 1 << 0;
    QTest::addRow("back from welding leaves buttons as they were")
        << QStringList{"2", "5"} << "111" << connector << menu << 1 << 0;
    QTest::addRow("back from a connector page keeps Fortsetzung")
        << QStringList{"3", "5"} << "111" << connector << menu << 1 << 0;
    QTest::addRow("diagram after return to the page keeps the menu caption")
        << QStringList{"3", "5", "1"} << "011" << connector << back << 0 << 0;
}

void TestKord4::captionsAndEnabledStates() {
    QFETCH(QStringList, actions);
    QFETCH(QString, enabled);
    QFETCH(QString, caption3);
    QFETCH(QString, caption5);
    QFETCH(int, textseite);
    QFETCH(int, steckseite);
    Fixture f;
    f.perform(actions);
    const QString actual = QStringLiteral("%1%2%3")
                               .arg(int(f.bild->Button1->isEnabled()))
                               .arg(int(f.bild->Button2->isEnabled()))
                               .arg(int(f.bild->Button3->isEnabled()));
    QCOMPARE(actual, enabled);
    QVERIFY(f.bild->Button5->isEnabled());
    QCOMPARE(f.bild->Button3->caption(), caption3);
    QCOMPARE(f.bild->Button5->caption(), caption5);
    QCOMPARE(U4::Textseite, textseite);
    QCOMPARE(U4::Steckseite, steckseite);
    QVERIFY(f.labelsVisible(textseite == 1));
    QCOMPARE(f.bild->Image1->isVisible(), textseite == 0);
}

void TestKord4::buttonPressedMidSequenceStopsItAtOnce_data() {
    QTest::addColumn<int>("sequence");    // 1 gluing, 2 welding
    QTest::addColumn<int>("ms");          // when the other button is pressed
    QTest::addColumn<int>("interrupter"); // 1, 2, 3 or 5
    QTest::addRow("Schweißen during coating removal") << 1 << 3000 << 2;
    QTest::addRow("Schweißen while the sequencer waits") << 1 << 9000 << 2;
    QTest::addRow("Schweißen during centring") << 1 << 15000 << 2;
    QTest::addRow("Schweißen during adhesive") << 1 << 17500 << 2;
    QTest::addRow("Kleben during welding's sliding") << 2 << 12800 << 1;
    QTest::addRow("Kleben during welding's centring") << 2 << 15100 << 1;
    QTest::addRow("Kleben while the arc is shown") << 2 << 22000 << 1;
    QTest::addRow("Kleben after the splice") << 2 << 24000 << 1;
    QTest::addRow("Steckverbindung during adhesive") << 1 << 17500 << 3;
    QTest::addRow("Steckverbindung while the arc timer waits") << 2 << 20000 << 3;
    QTest::addRow("Zurück during coating removal") << 1 << 3000 << 5;
    QTest::addRow("Zurück while the arc is shown") << 2 << 22000 << 5;
}

void TestKord4::buttonPressedMidSequenceStopsItAtOnce() {
    QFETCH(int, sequence);
    QFETCH(int, ms);
    QFETCH(int, interrupter);
    // What the pressed button shows on a fresh screen, at once and 2 s plus one stripping tick
    // later. Played first: the unit's counters are shared by all screens.
    QImage direct;
    QImage directLater;
    {
        Fixture d;
        d.button(interrupter)->click();
        direct = d.picture();
        d.clock.advance(2000 + 15);
        directLater = d.picture();
    }

    Fixture f;
    f.button(sequence)->click();
    f.clock.advance(ms);
    QCOMPARE(f.bild->enabledTimers(), 1);
    const QImage before = f.picture();
    f.button(interrupter)->click();

    if (interrupter == 5) {
        // Back to the page; the hidden surface keeps the picture as it stood.
        QCOMPARE(f.bild->enabledTimers(), 0);
        QVERIFY(f.labelsVisible(true));
        QCOMPARE(f.picture(), before);
        f.clock.advance(60000);
        QCOMPARE(f.picture(), before);
        return;
    }
    // The pressed button's own start, exactly as on a fresh screen.
    QCOMPARE(f.picture(), direct);
    if (interrupter == 3) {
        QCOMPARE(f.bild->enabledTimers(), 0);
        f.clock.advance(60000);
        QCOMPARE(f.picture(), direct);
        return;
    }
    timing::Timer* sequencer = interrupter == 1 ? f.bild->Timer1 : f.bild->Timer6;
    QCOMPARE(f.bild->enabledTimers(), 1);
    QVERIFY(sequencer->enabled());
    // No tick of the old chain follows: nothing changes until the new sequence strips its
    // first column, 2 s plus one 15 ms tick later.
    f.clock.advance(2000 + 15 - 1);
    QCOMPARE(f.picture(), direct);
    f.clock.advance(1);
    QCOMPARE(f.picture(), directLater);
}

void TestKord4::backMidSequenceResetsCountersThenCloses() {
    Fixture f;
    f.perform({"2", "+15100"}); // centring
    QVERIFY(U4::Hub > 0);
    f.bild->Button5->click();
    QCOMPARE(U4::Phase, 0);
    QCOMPARE(U4::Zaehler, 0);
    QCOMPARE(U4::Hub, 0);
    QCOMPARE(U4::Steckseite, 0);
    QCOMPARE(U4::Textseite, 1);
    QVERIFY(!f.bild->Image1->isVisible());
    QVERIFY(f.bild->isVisible());
    QCOMPARE(f.menuShown, 0);
    f.bild->Button5->click();
    QVERIFY(f.bild->isClosed());
    QVERIFY(!f.bild->isVisible());
    QCOMPARE(f.menuShown, 1);
    QVERIFY(f.menu->isVisible());
}

void TestKord4::titleBarCloseMidSequenceStopsTimersAndShowsMenu() {
    Fixture f;
    f.perform({"1", "+3000"});
    const int zaehler = U4::Zaehler;
    const int phase = U4::Phase;
    f.bild->closeRequested(); // the window manager's close request
    QCOMPARE(f.bild->enabledTimers(), 0);
    QCOMPARE(f.menuShown, 1);
    QVERIFY(f.menu->isVisible());
    // Closing changes no unit variable.
    QCOMPARE(U4::Zaehler, zaehler);
    QCOMPARE(U4::Phase, phase);
}

void TestKord4::connectorPageFacts_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<Expect>("expect");
    using E = Expect;
    // First page: an FSMA connector in longitudinal section.
    QTest::addRow("1: underline too short") << 1 << QRect(30, 40, 210, 1) << clBlue << E::All;
    QTest::addRow("1: underline too long") << 1 << QRect(240, 40, 100, 1) << clBlue << E::None;
    QTest::addRow("1: panel missing") << 1 << QRect(5, 480, 783, 60) << clWhite << E::All;
    QTest::addRow("1: coating above missing") << 1 << QRect(190, 414, 50, 6) << clGray << E::All;
    QTest::addRow("1: coating below missing") << 1 << QRect(190, 430, 50, 6) << clGray << E::All;
    QTest::addRow("1: cladding missing") << 1 << QRect(190, 420, 341, 4) << clTeal << E::All;
    QTest::addRow("1: core missing") << 1 << QRect(190, 424, 341, 2) << clAqua << E::All;
    QTest::addRow("1: fibre too long") << 1 << QRect(531, 420, 1, 10) << clTeal << E::None;
    QTest::addRow("1: adhesive above missing")
        << 1 << QRect(240, 415, 260, 4) << clYellow << E::All;
    QTest::addRow("1: adhesive below missing")
        << 1 << QRect(260, 431, 240, 4) << clYellow << E::All;
    QTest::addRow("1: ferrule above missing") << 1 << QRect(200, 408, 300, 6) << clMaroon << E::All;
    QTest::addRow("1: ferrule below missing") << 1 << QRect(260, 437, 240, 6) << clMaroon << E::All;
    QTest::addRow("1: upper collar missing") << 1 << QRect(340, 390, 5, 18) << clMaroon << E::All;
    QTest::addRow("1: lower collar missing") << 1 << QRect(340, 442, 5, 18) << clMaroon << E::All;
    QTest::addRow("1: chamfer missing") << 1 << QRect(520, 414, 9, 1) << clMaroon << E::Contains;
    QTest::addRow("1: sleeve top missing") << 1 << QRect(240, 380, 155, 5) << clBlack << E::All;
    QTest::addRow("1: sleeve bottom missing") << 1 << QRect(240, 466, 155, 5) << clBlack << E::All;
    QTest::addRow("1: sleeve back wall not 3 wide")
        << 1 << QRect(239, 386, 3, 12) << clBlack << E::All;
    QTest::addRow("1: thread missing") << 1 << QRect(352, 385, 1, 2) << clBlack << E::All;
    QTest::addRow("1: thread solid") << 1 << QRect(350, 386, 45, 1) << clWhite << E::Contains;
    QTest::addRow("1: spring coil not silver inside")
        << 1 << QRect(251, 396, 3, 2) << clSilver << E::All;
    QTest::addRow("1: fourth upper coil missing")
        << 1 << QRect(316, 396, 3, 5) << clSilver << E::All;
    QTest::addRow("1: fifth upper coil drawn") << 1 << QRect(338, 396, 1, 5) << clSilver << E::None;
    QTest::addRow("1: lower coil missing") << 1 << QRect(261, 451, 3, 3) << clSilver << E::All;
    QTest::addRow("1: coil outline missing")
        << 1 << QRect(250, 391, 5, 1) << clBlack << E::Contains;
    QTest::addRow("1: leader missing") << 1 << QRect(533, 425, 37, 1) << clBlack << E::Contains;
    QTest::addRow("1: leader not dotted") << 1 << QRect(533, 425, 37, 1) << clWhite << E::Contains;
    QTest::addRow("1: slanted leader missing")
        << 1 << QRect(160, 360, 75, 21) << clBlack << E::Contains;
    // Second page: two screwed connectors in a connecting sleeve.
    QTest::addRow("2: underline too short") << 2 << QRect(30, 40, 290, 1) << clBlue << E::All;
    QTest::addRow("2: underline too long") << 2 << QRect(320, 40, 40, 1) << clBlue << E::None;
    QTest::addRow("2: first page's picture left")
        << 2 << QRect(190, 420, 341, 10) << clTeal << E::None;
    QTest::addRow("2: left ferrule missing") << 2 << QRect(230, 387, 169, 3) << clMaroon << E::All;
    QTest::addRow("2: right ferrule missing") << 2 << QRect(401, 406, 169, 3) << clMaroon << E::All;
    QTest::addRow("2: column 400 not white") << 2 << QRect(400, 386, 1, 24) << clWhite << E::All;
    QTest::addRow("2: ferrule corner not white") << 2 << QRect(399, 386, 1, 1) << clWhite << E::All;
    QTest::addRow("2: adhesive missing") << 2 << QRect(230, 390, 160, 4) << clYellow << E::All;
    QTest::addRow("2: left cladding missing") << 2 << QRect(180, 394, 220, 3) << clTeal << E::All;
    QTest::addRow("2: left core missing") << 2 << QRect(180, 397, 220, 2) << clAqua << E::All;
    QTest::addRow("2: right core missing") << 2 << QRect(401, 397, 220, 2) << clAqua << E::All;
    QTest::addRow("2: cable end missing") << 2 << QRect(180, 387, 50, 7) << clGray << E::All;
    QTest::addRow("2: cable edge missing") << 2 << QRect(180, 386, 49, 1) << clBlack << E::All;
    QTest::addRow("2: nut outline missing") << 2 << QRect(256, 375, 84, 1) << clBlack << E::All;
    QTest::addRow("2: sleeve wall missing") << 2 << QRect(300, 383, 200, 1) << clGray << E::All;
    QTest::addRow("2: collar missing") << 2 << QRect(275, 410, 3, 6) << clMaroon << E::All;
}

void TestKord4::connectorPageFacts() {
    QFETCH(int, page);
    QFETCH(QRect, area);
    QFETCH(Colour, colour);
    QFETCH(Expect, expect);
    Fixture f;
    for (int i = 0; i < page; ++i) {
        f.bild->Button3->click();
    }
    QCOMPARE(f.bild->enabledTimers(), 0);
    QVERIFY(holds(f.surface(), area, colour, expect));
}

void TestKord4::secondConnectorPageKeepsTopOfFirst() {
    Fixture f;
    f.bild->Button3->click();
    const QImage first = f.picture();
    f.bild->Button3->click();
    const QImage second = f.picture();
    // Below the heading and its underline, rows up to 144 are the first page's.
    QCOMPARE(second.copy(0, 41, 792, 104), first.copy(0, 41, 792, 104));
    QVERIFY(second.copy(0, 145, 792, 395) != first.copy(0, 145, 792, 395));
    QVERIFY(second.copy(0, 0, 792, 41) != first.copy(0, 0, 792, 41));
}

void TestKord4::thirdPressShowsFirstPageAgain() {
    Fixture f;
    f.bild->Button3->click();
    const QImage first = f.picture();
    f.bild->Button3->click();
    f.bild->Button3->click();
    QCOMPARE(f.picture(), first);
}

void TestKord4::connectorPageAfterReturnIsTheFirst() {
    QImage direct;
    {
        Fixture d;
        d.perform({"3"});
        direct = d.picture();
    }
    Fixture f;
    f.perform({"3", "5"});
    QCOMPARE(f.bild->Button3->caption(), QStringLiteral("Steckverbindung"));
    f.perform({"3"});
    QCOMPARE(f.picture(), direct);
}

QTEST_MAIN(TestKord4)
#include "tst_kord4.moc"
