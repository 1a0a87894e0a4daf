// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 1 as a screen: its page, the button that alternates between the two diagrams, the
// timer chains, the back button and the closing of the screen.

#include "Kord1TestSupport.h"
#include "forms/Button.h"
#include "forms/Label.h"

#include <QTest>

using namespace kord1test;

namespace {

const QString kWindowTitle =
    QStringLiteral("Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung");
const QString kRefractionTitle =
    QStringLiteral("Brechung und Reflexion an den Grenzen optischer Medien.");
const QString kPropagationTitle =
    QStringLiteral("Grundlagen der Ausbreitung der Lichtwellen im LWL.");

// Nominal length of each chain on an ideal clock, from the timers' intervals and tick counts:
// the first diagram has seven one-second steps of Timer1 and 234 + 384 + 256 ticks of 25 ms;
// the second 150 + 233 ticks (Timer5, Timer6) and 383 ticks (Timer8) of 15 ms, two ticks of
// Timer7 and three of Timer9 and one of Timer11 at one second, and 381 ticks of 55 ms.
constexpr int kRefractionMs = 7 * 1000 + (234 + 384 + 256) * 25;
constexpr int kPropagationMs = (2 + 3 + 1) * 1000 + (150 + 233 + 383) * 15 + 381 * 55;

} // namespace

class TestKord1Flow : public QObject {
    Q_OBJECT
private slots:
    void handOverTicksDrawNothing_data();
    void handOverTicksDrawNothing();
    void pageOnOpening();
    void pageLabels_data();
    void pageLabels();
    void buttonAlternatesDiagrams_data();
    void buttonAlternatesDiagrams();
    void chainRunsOneTimerAtATime_data();
    void chainRunsOneTimerAtATime();
    void pressMidAnimationRestartsCleanly_data();
    void pressMidAnimationRestartsCleanly();
    void backButtonReturnsToPage_data();
    void backButtonReturnsToPage();
    void closingStopsAndResets_data();
    void closingStopsAndResets();
    void newVisitStartsAfresh();
};

void TestKord1Flow::pageOnOpening() {
    Chapter1 ch;
    TBild1* bild = ch.bild;
    QCOMPARE(bild->caption(), kWindowTitle);
    QCOMPARE(bild->colour(), kord::clSilver);
    QCOMPARE(bild->left(), 100);
    QCOMPARE(bild->top(), 50);
    QCOMPARE(bild->outerWidth(), 800);
    QCOMPARE(bild->outerHeight(), 600);
    QCOMPARE(bild->Button1->caption(), QStringLiteral("Start"));
    QCOMPARE(bild->Button2->caption(), QStringLiteral("Zurück zum Menü"));
    QCOMPARE(coretest::geometryOf(*bild->Button1), QRect(300, 535, 100, 25));
    QCOMPARE(coretest::geometryOf(*bild->Button2), QRect(400, 535, 113, 25));
    QVERIFY(bild->Button1->isVisible());
    QVERIFY(bild->Button2->isVisible());
    QVERIFY(!bild->Image1->isVisible());
    QCOMPARE(bild->labels().size(), std::size_t(13));
    for (const auto* label : bild->labels()) {
        QVERIFY2(label->isVisible(), qPrintable(QString::fromStdString(label->name())));
    }
    QCOMPARE(bild->timers().size(), std::size_t(11));
    QCOMPARE(ch.enabledTimer(), 0);
    QCOMPARE(UnitKord1::Textseite, 1);
    QCOMPARE(UnitKord1::Abschnitt, 0);
}

void TestKord1Flow::pageLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    QTest::addRow("heading on top, blue")
        << "Label13" << QRect(50, 50, 700, 25)
        << "1. Grundlagen der Wirkungsweise der Lichtwellenleiter";
    QTest::addRow("first body line")
        << "Label1" << QRect(50, 100, 720, 25)
        << "Die physikalische Grundlage der Nachrichtenübertragung über Lichtwellenleiter sind";
    QTest::addRow("hyphenated line end kept")
        << "Label3" << QRect(50, 150, 720, 25)
        << "mit unterschiedlicher Brechzahl (Dichte). Während Luft (eigentlich Vakuum) die "
           "Brech-";
    QTest::addRow("two-line body label is taller")
        << "Label8" << QRect(50, 275, 720, 45)
        << "indexfaser vorgestellt und die Begriffe Akzeptanzwinkel und Numerische Apertur "
           "abgeleitet.";
    QTest::addRow("Label11 is the first list item")
        << "Label11" << QRect(100, 395, 300, 25) << "- strahlenoptische Betrachtung,";
    QTest::addRow("Label10 is the second list item")
        << "Label10" << QRect(100, 420, 300, 25) << "- wellenoptische Betrachtung.";
    QTest::addRow("blank before the exclamation mark")
        << "Label12" << QRect(50, 445, 700, 20)
        << "Den folgenden Beispielen wurde die strahlenoptische Betrachtung zugrundegelegt !";
}

void TestKord1Flow::pageLabels() {
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    Chapter1 ch;
    auto* label = dynamic_cast<kord::forms::Label*>(ch.bild->control(name.toStdString()));
    QVERIFY(label);
    QCOMPARE(coretest::geometryOf(*label), bounds);
    QCOMPARE(label->caption(), caption);
}

void TestKord1Flow::buttonAlternatesDiagrams_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("nextCaption");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<int>("firstTimer");
    QTest::addColumn<int>("abschnitt");
    // "Start" must run the first set-up only, not fall through into the second.
    QTest::addRow("Start plays refraction only") << 1 << "Weiter" << kRefractionTitle << 1 << 1;
    QTest::addRow("Weiter plays propagation") << 2 << "Nochmal" << kPropagationTitle << 5 << 0;
    QTest::addRow("Nochmal plays refraction again") << 3 << "Weiter" << kRefractionTitle << 1 << 1;
    QTest::addRow("and propagation after that") << 4 << "Nochmal" << kPropagationTitle << 5 << 0;
}

void TestKord1Flow::buttonAlternatesDiagrams() {
    QFETCH(int, presses);
    QFETCH(QString, nextCaption);
    QFETCH(QString, windowTitle);
    QFETCH(int, firstTimer);
    QFETCH(int, abschnitt);
    Chapter1 ch;
    int runningAfterPress = 0;
    for (int i = 0; i < presses; ++i) {
        ch.bild->Button1->click();
        runningAfterPress = ch.enabledTimer();
        ch.clock.advance(3000); // so that the next press lands in the middle of an animation
    }
    // Right after the press only the chain's first timer runs.
    QCOMPARE(runningAfterPress, firstTimer);
    QCOMPARE(ch.bild->Button1->caption(), nextCaption);
    QCOMPARE(ch.bild->Button2->caption(), QStringLiteral("Zurück"));
    QCOMPARE(ch.bild->caption(), windowTitle);
    QCOMPARE(UnitKord1::Abschnitt, abschnitt);
    QCOMPARE(UnitKord1::Textseite, 0);
    QVERIFY(ch.bild->Image1->isVisible());
    QCOMPARE(coretest::geometryOf(*ch.bild->Image1), QRect(0, 0, 792, 573));
    QCOMPARE(ch.canvas().width(), 792);
    QCOMPARE(ch.canvas().height(), 573);
    for (const auto* label : ch.bild->labels()) {
        QVERIFY2(!label->isVisible(), qPrintable(QString::fromStdString(label->name())));
    }
}

void TestKord1Flow::chainRunsOneTimerAtATime_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<QList<int>>("chain");
    QTest::addColumn<int>("duration");
    QTest::addRow("refraction: texts between the rays")
        << 1 << QList<int>{1, 2, 1, 3, 1, 4} << kRefractionMs;
    QTest::addRow("propagation: rays, headings, fibre end, summary")
        << 2 << QList<int>{5, 6, 7, 8, 9, 10, 11} << kPropagationMs;
}

void TestKord1Flow::chainRunsOneTimerAtATime() {
    QFETCH(int, presses);
    QFETCH(QList<int>, chain);
    QFETCH(int, duration);
    Chapter1 ch;
    for (int i = 1; i < presses; ++i) {
        ch.bild->Button1->click();
    }
    ch.bild->Button1->click();
    const auto start = ch.clock.now();
    QList<int> seen;
    int current = ch.enabledTimer();
    seen << current;
    while (current != 0) {
        ch.clock.advance(1);
        const int now = ch.enabledTimer();
        QVERIFY2(now != -1, "two timers enabled at once");
        if (now != current && now != 0) {
            seen << now;
        }
        current = now;
        QVERIFY2(ch.clock.now() - start <= duration, "the chain runs too long");
    }
    QCOMPARE(seen, chain);
    QCOMPARE(ch.clock.now() - start, duration);
    // The picture stands: no further tick changes it.
    const QImage done = ch.picture();
    ch.clock.advance(5000);
    QCOMPARE(ch.picture(), done);
}

void TestKord1Flow::pressMidAnimationRestartsCleanly_data() {
    QTest::addColumn<int>("pressesBefore");
    QTest::addColumn<int>("interruptAfterMs");
    // The number of the timer that must be running at the interruption.
    QTest::addColumn<int>("interruptedTimer");
    QTest::addRow("Weiter during the refracted ray") << 1 << 4000 << 2;
    QTest::addRow("Weiter during the critical ray") << 1 << 15000 << 3;
    QTest::addRow("Weiter during the reflected ray") << 1 << 25000 << 4;
    QTest::addRow("Nochmal during the dotted normal's pen") << 2 << 2250 << 6;
    QTest::addRow("Nochmal during the cladding ray") << 2 << 8000 << 8;
    QTest::addRow("Nochmal during the acceptance rays") << 2 << 20000 << 10;
}

// A press in the middle of an animation stops the old chain at once and plays the next
// diagram from its start: the picture it ends with is the one a clean run gives.
void TestKord1Flow::pressMidAnimationRestartsCleanly() {
    QFETCH(int, pressesBefore);
    QFETCH(int, interruptAfterMs);
    QFETCH(int, interruptedTimer);

    Chapter1 clean;
    for (int i = 0; i <= pressesBefore; ++i) {
        clean.bild->Button1->click();
    }
    QVERIFY(clean.playToEnd());
    const QImage expected = clean.picture();

    Chapter1 ch;
    for (int i = 1; i < pressesBefore; ++i) {
        ch.bild->Button1->click();
    }
    ch.bild->Button1->click();
    ch.clock.advance(interruptAfterMs);
    QCOMPARE(ch.enabledTimer(), interruptedTimer);
    ch.bild->Button1->click();
    const int next = ch.enabledTimer();
    QVERIFY(next == 1 || next == 5);
    QVERIFY(next != interruptedTimer);
    QVERIFY(ch.playToEnd());
    QCOMPARE(ch.picture(), expected);
}

void TestKord1Flow::backButtonReturnsToPage_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("runMs");
    QTest::addColumn<QString>("keptTitle");
    QTest::addRow("during the first diagram") << 1 << 5000 << kRefractionTitle;
    QTest::addRow("after the complete second diagram") << 2 << 60000 << kPropagationTitle;
}

void TestKord1Flow::backButtonReturnsToPage() {
    QFETCH(int, presses);
    QFETCH(int, runMs);
    QFETCH(QString, keptTitle);
    Chapter1 ch;
    for (int i = 0; i < presses; ++i) {
        ch.bild->Button1->click();
    }
    ch.clock.advance(runMs);
    const QImage shown = ch.picture();
    ch.bild->Button2->click();

    QCOMPARE(ch.enabledTimer(), 0);
    QVERIFY(!ch.bild->Image1->isVisible());
    for (const auto* label : ch.bild->labels()) {
        QVERIFY2(label->isVisible(), qPrintable(QString::fromStdString(label->name())));
    }
    QCOMPARE(ch.bild->Button1->caption(), QStringLiteral("Start"));
    QCOMPARE(ch.bild->Button2->caption(), QStringLiteral("Zurück zum Menü"));
    QCOMPARE(ch.bild->caption(), keptTitle);
    QCOMPARE(UnitKord1::Textseite, 1);
    QCOMPARE(UnitKord1::Abschnitt, 0);
    QVERIFY(!ch.bild->isClosed());
    QCOMPARE(ch.menuShown, 0);
    // The hidden surface keeps its picture, and no tick of the stopped chain follows.
    ch.clock.advance(5000);
    QCOMPARE(ch.picture(), shown);

    // "Start" on the page plays the first diagram from its beginning.
    ch.bild->Button1->click();
    QCOMPARE(ch.bild->caption(), kRefractionTitle);
    QCOMPARE(ch.enabledTimer(), 1);
    QCOMPARE(UnitKord1::Phase, 0);
    QCOMPARE(ch.pixel(385, 300), kord::clAqua); // the surface is cleared: no normal yet
}

void TestKord1Flow::closingStopsAndResets_data() {
    QTest::addColumn<bool>("viaBackButton");
    QTest::addColumn<int>("presses");
    QTest::addRow("back button on the page after a diagram") << true << 1;
    QTest::addRow("title bar during the first diagram") << false << 1;
    QTest::addRow("title bar during the second diagram") << false << 2;
}

void TestKord1Flow::closingStopsAndResets() {
    QFETCH(bool, viaBackButton);
    QFETCH(int, presses);
    Chapter1 ch;
    for (int i = 0; i < presses; ++i) {
        ch.bild->Button1->click();
    }
    ch.clock.advance(12000);
    QVERIFY(UnitKord1::Phase != 0);
    if (viaBackButton) {
        ch.bild->Button2->click(); // to the page
        QVERIFY(!ch.bild->isClosed());
        ch.bild->Button2->click(); // one press on the page closes
    } else {
        ch.bild->Close();
    }
    QVERIFY(ch.bild->isClosed());
    QVERIFY(!ch.bild->isVisible());
    QCOMPARE(ch.menuShown, 1);
    QCOMPARE(ch.enabledTimer(), 0);
    QCOMPARE(UnitKord1::Zaehler, 0);
    QCOMPARE(UnitKord1::Phase, 0);
    QVERIFY(!ch.app.terminated());
    const QImage left = ch.picture();
    ch.clock.advance(5000);
    QCOMPARE(ch.picture(), left);
}

void TestKord1Flow::newVisitStartsAfresh() {
    Chapter1 ch;
    ch.bild->Button1->click();
    ch.bild->Button1->click();
    ch.bild->Button1->click(); // "Nochmal": the next press would start the second diagram
    ch.clock.advance(3000);
    QCOMPARE(UnitKord1::Abschnitt, 1);
    ch.bild->Close(); // title bar, in the middle of the animation
    QVERIFY(ch.bild->isClosed());

    TBild1* first = ch.bild;
    ch.open();
    QVERIFY(ch.bild != first);
    QCOMPARE(ch.bild->caption(), kWindowTitle);
    QCOMPARE(ch.bild->Button1->caption(), QStringLiteral("Start"));
    QCOMPARE(ch.bild->Button2->caption(), QStringLiteral("Zurück zum Menü"));
    QCOMPARE(UnitKord1::Abschnitt, 0);
    QVERIFY(!ch.bild->Image1->hasCanvas());
    ch.bild->Button1->click();
    QCOMPARE(ch.bild->caption(), kRefractionTitle);
    QCOMPARE(ch.enabledTimer(), 1);
}

// Which ticks draw: the ticks that only hand over to another timer draw nothing, so that the
// picture pauses there.
void TestKord1Flow::handOverTicksDrawNothing_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("draws");
    QTest::addRow("Timer2 Z 232 still draws") << 1 << 2 << 232 << true;
    QTest::addRow("Timer2 Z 233 is a pause") << 1 << 2 << 233 << false;
    QTest::addRow("Timer2 Z 234 hands over") << 1 << 2 << 234 << false;
    QTest::addRow("Timer3 Z 383 still draws") << 1 << 3 << 383 << true;
    QTest::addRow("Timer3 Z 384 hands over") << 1 << 3 << 384 << false;
    QTest::addRow("Timer4 Z 256 ends") << 1 << 4 << 256 << false;
    QTest::addRow("Timer1 segment 1 hands over") << 1 << 1 << 1 << false;
    QTest::addRow("Timer1 segment 3 hands over") << 1 << 1 << 3 << false;
    QTest::addRow("Timer1 segment 5 writes") << 1 << 1 << 5 << true;
    QTest::addRow("Timer1 segment 6 hands over") << 1 << 1 << 6 << false;
    QTest::addRow("Timer5 P 150 marks the reflection") << 2 << 5 << 150 << true;
    QTest::addRow("Timer7 Takt 1 hands over") << 2 << 7 << 1 << false;
    QTest::addRow("Timer8 P 271 writes the cladding modes") << 2 << 8 << 271 << true;
    QTest::addRow("Timer8 P 383 hands over") << 2 << 8 << 383 << false;
    QTest::addRow("Timer9 Takt 1 draws the fibre end") << 2 << 9 << 1 << true;
    QTest::addRow("Timer9 Takt 2 hands over") << 2 << 9 << 2 << false;
}

void TestKord1Flow::handOverTicksDrawNothing() {
    QFETCH(int, diagram);
    QFETCH(int, timer);
    QFETCH(int, value);
    QFETCH(bool, draws);
    Chapter1 ch;
    for (int press = 0; press < diagram; ++press) {
        ch.bild->Button1->click();
    }
    QVERIFY(ch.runThroughTick(timer, value - 1));
    QCOMPARE(ch.tickChangesPicture(timer, value), std::optional(draws));
}

QTEST_MAIN(TestKord1Flow)
#include "tst_kord1_flow.moc"
