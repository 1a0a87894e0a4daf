// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 5: the page, the buttons with their stages and captions, the back button, closing,
// the angle track bar as a control the user moves, and the drawing methods Pfeil and
// unendlich.

#include "Kord5Fixture.h"
#include "core/chapters/SurfaceChecks.h"

#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

using namespace kord;
using namespace kord5test;
using chaptertest::countPixels;
using chaptertest::Expect;
using chaptertest::holds;

class TestKord5 : public QObject {
    Q_OBJECT
private slots:
    void opensOnThePage();
    void pageLabels_data();
    void pageLabels();
    void timers_data();
    void timers();
    void angleControlsAtStart();
    void stagesAndCaptions_data();
    void stagesAndCaptions();
    void pressedButtonTakesOneBranch();
    void backReturnsToPageThenCloses();
    void closingMidAnimationStopsEveryTimer_data();
    void closingMidAnimationStopsEveryTimer();
    void nextVisitHasFreshStagesAndKeepsUnitVariables();
    void trackBarFollowsOtherButtons_data();
    void trackBarFollowsOtherButtons();
    void userMovesTrackBarWithKeys_data();
    void userMovesTrackBarWithKeys();
    void userDragsTrackBarWithMouse();
    void trackBarIsDisabledDuringRun();
    void arrowheads_data();
    void arrowheads();
    void infinitySign();
};

void TestKord5::opensOnThePage() {
    Fixture f;
    QCOMPARE(f.bild->caption(), QStringLiteral("Zusatzdämpfung an Koppelstellen"));
    QCOMPARE(f.bild->left(), 100);
    QCOMPARE(f.bild->top(), 50);
    QCOMPARE(f.bild->outerWidth(), 800);
    QCOMPARE(f.bild->outerHeight(), 600);
    QCOMPARE(f.bild->colour(), clBtnFace);
    QVERIFY(!f.bild->Image1->isVisible());
    QCOMPARE(coretest::geometryOf(*f.bild->Image1), QRect(0, 0, 792, 573));
    QVERIFY(holds(f.surface(), QRect(0, 0, 792, 573), clSilver, Expect::All));
    QVERIFY(f.labelsVisible(true));
    QCOMPARE(f.bild->labels().size(), std::size_t(13));
    QCOMPARE(U5::Textseite, 1);
    const QStringList captions{"Axialer Versatz", "Faserabstand", "Verkippung", "Zurück zum Menu"};
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(f.button(i)->caption(), captions[i - 1]);
        QCOMPARE(coretest::geometryOf(*f.button(i)), QRect(70 + 110 * i, 545, 110, 25));
        QVERIFY(f.button(i)->isEnabled());
    }
    QCOMPARE(f.bild->enabledTimers(), 0);
}

void TestKord5::pageLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("caption");
    QTest::addRow("Label1 heading") << "Label1" << QRect(50, 25, 433, 25) << 21 << true
                                    << "5. Zusatzdämpfung an LWL-Koppelstellen";
    QTest::addRow("Label2 hyphenations kept, no full stop")
        << "Label2" << QRect(50, 60, 720, 66) << 19 << false
        << "An den Koppelstellen der Lichtwellenleiter entstehen mehr oder weniger große Ver- "
           "luste der übertragenen Lichtleistung. Neben der durch die Art und Weise der Koppel- "
           "stelle bedingten Dämpfung kann durch Fehler und Ungenauigkeiten eine zusätzliche";
    QTest::addRow("Label3 straight quotes, trailing blank")
        << "Label3" << QRect(50, 125, 720, 45) << 19 << false
        << "Dämpfung auftreten, die die Übertragungseigenschaften der Strecke z.T. bedeutend "
           "verschlechtert (sogenannte \"extrinsische\" bzw. \"intrinsische\" Verluste). ";
    QTest::addRow("Label4") << "Label4" << QRect(50, 180, 720, 45) << 19 << false
                            << "Die Fehler an Koppelstellen, die zu extrinsischen Verlusten mit "
                               "einer oft sehr hohen Zusatzdämpfung führen können, sind z.B.:";
    QTest::addRow("Label7 no blank after d.h.")
        << "Label7" << QRect(75, 275, 550, 23) << 19 << false
        << "- Verkippung, d.h.Winkel zwischen den Achsen der beiden LWL;";
    QTest::addRow("Label10 between Label8 and Label12")
        << "Label10" << QRect(75, 325, 550, 23) << 19 << false
        << "- verschmutzte bzw. beschädigte Stirnflächen der Steckverbinder.";
    QTest::addRow("Label12") << "Label12" << QRect(50, 365, 720, 23) << 19 << false
                             << "Die Fehler an Koppelstellen, die zu intrinsischen Verlusten "
                                "führen können, sind z.B.:";
    QTest::addRow("Label9 below Label12") << "Label9" << QRect(75, 390, 550, 23) << 19 << false
                                          << "- unterschiedliche Kerndurchmesser bzw. LWL-Typen;";
    QTest::addRow("Label13") << "Label13" << QRect(75, 415, 550, 23) << 19 << false
                             << "- Fresnelreflexion bzw. -streuung an den Stirnflächen der "
                                "Fasern.";
    QTest::addRow("Label11 last") << "Label11" << QRect(50, 450, 720, 45) << 19 << false
                                  << "Im Folgenden sollen einige dieser Ursachen vorgestellt und "
                                     "ihre Einflüsse untersucht werden, ohne dass dabei "
                                     "Vollständigkeit erreicht wird (ausschl. extrinsische "
                                     "Verluste).";
}

void TestKord5::pageLabels() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelHeight);
    QFETCH(bool, underline);
    QFETCH(QString, caption);
    Fixture f;
    auto* label = dynamic_cast<forms::Label*>(f.bild->control(name.toStdString()));
    QVERIFY(label);
    QCOMPARE(coretest::geometryOf(*label), geometry);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->pixelHeight(), pixelHeight);
    QCOMPARE(label->underline(), underline);
}

void TestKord5::timers_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("interval");
    QTest::addRow("Timer1 axial offset") << 1 << 100;
    QTest::addRow("Timer2 fibre gap") << 2 << 75;
    QTest::addRow("Timer3 delay") << 3 << 2000;
    QTest::addRow("Timer4 tilt") << 4 << 250;
    QTest::addRow("Timer5 end-face angle") << 5 << 250;
}

void TestKord5::timers() {
    QFETCH(int, number);
    QFETCH(int, interval);
    Fixture f;
    QCOMPARE(f.bild->timers().size(), std::size_t(5));
    QCOMPARE(f.bild->timers()[std::size_t(number - 1)], f.timer(number));
    QCOMPARE(f.timer(number)->interval(), interval);
    QVERIFY(!f.timer(number)->enabled());
}

void TestKord5::angleControlsAtStart() {
    Fixture f;
    const forms::TrackBar* bar = f.bild->TrackBar1;
    QCOMPARE(coretest::geometryOf(*bar), QRect(264, 472, 150, 33));
    QCOMPARE(bar->minimum(), 5);
    QCOMPARE(bar->maximum(), 30);
    QCOMPARE(bar->position(), 5);
    const auto* slider = qobject_cast<const QSlider*>(desktop::widgetOf(*bar));
    QVERIFY(slider);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(slider->tickInterval(), 1);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QVERIFY(!bar->isVisible());
    QVERIFY(!bar->isEnabled());
    const forms::StaticText* text = f.bild->StaticText1;
    QCOMPARE(coretest::geometryOf(*text), QRect(432, 472, 40, 20));
    QCOMPARE(text->caption(), QStringLiteral("5°"));
    const auto* shown = qobject_cast<const QLabel*>(desktop::widgetOf(*text));
    QVERIFY(shown);
    QCOMPARE(shown->alignment(), Qt::AlignCenter);
    QCOMPARE(shown->font().pixelSize(), 16);
    QCOMPARE(shown->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!text->isVisible());
}

// After a script of presses and pauses: the captions and enabled states of the four buttons,
// the three stages and the page flag. The delays and animations of the tilt sequence run to
// their end within the pauses given (2 s first delay, 1 s later ones, about 8 s and 6 s for
// the two animations).
void TestKord5::stagesAndCaptions_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("enabled"); // Button1 ... Button4
    QTest::addColumn<QString>("stages");  // Versatzstufe, Abstandsstufe, Kippstufe
    QTest::addColumn<int>("textseite");
    const QString b1 = "Axialer Versatz", b2 = "Faserabstand", b3 = "Verkippung", back = "Zurück";
    const QStringList tiltDone{"3", "+2000", "3", "+9000"};
    const QStringList endFaceDone = tiltDone + QStringList{"3", "+1000", "3", "+6000"};

    QTest::addRow("offset set-up")
        << QStringList{"1"} << QStringList{"Start Beispiel", b2, b3, back} << "1111"
        << "100" << 0;
    QTest::addRow("offset running")
        << QStringList{"1", "1"} << QStringList{"Stop", b2, b3, back} << "1111"
        << "200" << 0;
    QTest::addRow("offset paused")
        << QStringList{"1", "1", "+500", "1"} << QStringList{"weiter", b2, b3, back} << "1111"
        << "100" << 0;
    QTest::addRow("offset resumed")
        << QStringList{"1", "1", "+500", "1", "1"} << QStringList{"Stop", b2, b3, back} << "1111"
        << "200" << 0;
    QTest::addRow("offset finished, lower-case caption")
        << QStringList{"1", "1", "+3000"} << QStringList{"axialer Versatz", b2, b3, back} << "1111"
        << "000" << 0;
    QTest::addRow("offset replay after the end")
        << QStringList{"1", "1", "+3000", "1"} << QStringList{"Start Beispiel", b2, b3, back}
        << "1111"
        << "100" << 0;
    QTest::addRow("gap set-up") << QStringList{"2"} << QStringList{b1, "Start Beispiel", b3, back}
                                << "1111"
                                << "020" << 0;
    QTest::addRow("gap running, button disabled")
        << QStringList{"2", "2"} << QStringList{b1, "Start Beispiel", b3, back} << "1011"
        << "020" << 0;
    QTest::addRow("gap run finished")
        << QStringList{"2", "2", "+5000"} << QStringList{b1, "noch einmal", b3, back} << "1111"
        << "010" << 0;
    QTest::addRow("gap next curve prepared")
        << QStringList{"2", "2", "+5000", "2"} << QStringList{b1, "Start Beispiel", b3, back}
        << "1111"
        << "020" << 0;
    QTest::addRow("offset during a gap run resets the gap button")
        << QStringList{"2", "2", "+1000", "1"} << QStringList{"Start Beispiel", b2, b3, back}
        << "1111"
        << "100" << 0;
    QTest::addRow("gap during the offset example resets the offset button")
        << QStringList{"1", "1", "+500", "2"} << QStringList{b1, "Start Beispiel", b3, back}
        << "1111"
        << "020" << 0;
    QTest::addRow("tilt step 0, waiting")
        << QStringList{"3"} << QStringList{b1, b2, "Fortsetzen", back} << "1101"
        << "000" << 0;
    QTest::addRow("tilt press while disabled is ignored")
        << QStringList{"3", "+500", "3"} << QStringList{b1, b2, "Fortsetzen", back} << "1101"
        << "000" << 0;
    QTest::addRow("tilt step 1 available")
        << QStringList{"3", "+2000"} << QStringList{b1, b2, "Fortsetzen", back} << "1111"
        << "001" << 0;
    QTest::addRow("tilt animation running")
        << QStringList{"3", "+2000", "3"} << QStringList{b1, b2, "Fehlwinkel", back} << "1101"
        << "001" << 0;
    QTest::addRow("tilt step 2 available")
        << tiltDone << QStringList{b1, b2, "Fehlwinkel", back} << "1111"
        << "002" << 0;
    QTest::addRow("end-face text, waiting")
        << tiltDone + QStringList{"3"} << QStringList{b1, b2, "Fortsetzen", back} << "1101"
        << "002" << 0;
    QTest::addRow("tilt step 3 available")
        << tiltDone + QStringList{"3", "+1000"} << QStringList{b1, b2, "Fortsetzen", back} << "1111"
        << "003" << 0;
    QTest::addRow("end-face animation running")
        << tiltDone + QStringList{"3", "+1000", "3"} << QStringList{b1, b2, "Verkippung 2", back}
        << "1101"
        << "003" << 0;
    QTest::addRow("comparison available")
        << endFaceDone << QStringList{b1, b2, "Verkippung 2", back} << "1111"
        << "004" << 0;
    QTest::addRow("comparison drawn, sequence starts over")
        << endFaceDone + QStringList{"3"} << QStringList{b1, b2, b3, back} << "1111"
        << "000" << 0;
    QTest::addRow("offset during a tilt delay resets the sequence")
        << QStringList{"3", "+1000", "1"} << QStringList{"Start Beispiel", b2, b3, back} << "1111"
        << "100" << 0;
    QTest::addRow("gap during the tilt animation resets the sequence")
        << QStringList{"3", "+2000", "3", "+1000", "2"}
        << QStringList{b1, "Start Beispiel", b3, back} << "1111"
        << "020" << 0;
    QTest::addRow("tilt during the gap run stops it")
        << QStringList{"2", "2", "+1000", "3"} << QStringList{b1, b2, "Fortsetzen", back} << "1101"
        << "000" << 0;
    QTest::addRow("back from a running offset example")
        << QStringList{"1", "1", "+500", "4"} << QStringList{b1, b2, b3, "Zurück zum Menü"}
        << "1111"
        << "000" << 1;
    QTest::addRow("back from the tilt animation")
        << QStringList{"3", "+2000", "3", "+1000", "4"}
        << QStringList{b1, b2, b3, "Zurück zum Menü"} << "1111"
        << "000" << 1;
    QTest::addRow("back from a gap run") << QStringList{"2", "2", "+1000", "4"}
                                         << QStringList{b1, b2, b3, "Zurück zum Menü"} << "1111"
                                         << "000" << 1;
    QTest::addRow("diagram after a return")
        << QStringList{"1", "4", "3"} << QStringList{b1, b2, "Fortsetzen", back} << "1101"
        << "000" << 0;
}

void TestKord5::stagesAndCaptions() {
    QFETCH(QStringList, actions);
    QFETCH(QStringList, captions);
    QFETCH(QString, enabled);
    QFETCH(QString, stages);
    QFETCH(int, textseite);
    Fixture f;
    f.perform(actions);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(f.button(i)->caption(), captions[i - 1]);
        QCOMPARE(f.button(i)->isEnabled(), enabled[i - 1] == QLatin1Char('1'));
    }
    QCOMPARE(QString::number(U5::Versatzstufe) + QString::number(U5::Abstandsstufe) +
                 QString::number(U5::Kippstufe),
             stages);
    QCOMPARE(U5::Textseite, textseite);
    QCOMPARE(f.bild->Image1->isVisible(), textseite == 0);
    QVERIFY(f.labelsVisible(textseite == 1));
}

void TestKord5::pressedButtonTakesOneBranch() {
    // Each press acts on the stage it finds: the set-up press of the offset example moves to
    // stage 1 but must not start the timer as well; the start press must not pause it again.
    Fixture f;
    f.press(1);
    QCOMPARE(U5::Versatzstufe, 1);
    QVERIFY(!f.bild->Timer1->enabled());
    QCOMPARE(U5::Zaehler, 1);
    f.press(1);
    QCOMPARE(U5::Versatzstufe, 2);
    QVERIFY(f.bild->Timer1->enabled());
    f.press(2);
    QCOMPARE(U5::Abstandsstufe, 2);
    QVERIFY(!f.bild->Timer2->enabled());
    QCOMPARE(f.bild->enabledTimers(), 0);
}

void TestKord5::backReturnsToPageThenCloses() {
    Fixture f;
    f.perform({"2", "t20", "2", "+1000", "4"});
    QCOMPARE(f.bild->enabledTimers(), 0);
    QVERIFY(!f.bild->Image1->isVisible());
    QVERIFY(f.labelsVisible(true));
    QVERIFY(!f.bild->TrackBar1->isVisible());
    QVERIFY(!f.bild->StaticText1->isVisible());
    QCOMPARE(f.bild->TrackBar1->position(), 5);
    QCOMPARE(f.bild->StaticText1->caption(), QStringLiteral("5°"));
    QVERIFY(!f.bild->isClosed());
    QCOMPARE(f.menuShown, 0);
    // The picture stays on the hidden surface until the next diagram clears it.
    QVERIFY(holds(f.surface(), QRect(5, 220, 10, 10), clWhite, Expect::All));
    f.press(4);
    QVERIFY(f.bild->isClosed());
    QCOMPARE(f.menuShown, 1);
}

void TestKord5::closingMidAnimationStopsEveryTimer_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("running");
    QTest::addRow("offset example") << QStringList{"1", "1", "+500"} << 1;
    QTest::addRow("gap run") << QStringList{"2", "2", "+500"} << 2;
    QTest::addRow("tilt delay") << QStringList{"3", "+500"} << 3;
    QTest::addRow("tilt animation") << QStringList{"3", "+2000", "3", "+3000"} << 4;
    QTest::addRow("end-face animation")
        << QStringList{"3", "+2000", "3", "+9000", "3", "+1000", "3", "+3000"} << 5;
}

void TestKord5::closingMidAnimationStopsEveryTimer() {
    QFETCH(QStringList, actions);
    QFETCH(int, running);
    Fixture f;
    f.perform(actions);
    QCOMPARE(f.enabledTimer(), running);
    const int zaehler = U5::Zaehler;
    f.bild->Close();
    QCOMPARE(f.bild->enabledTimers(), 0);
    QCOMPARE(f.menuShown, 1);
    QVERIFY(f.menu->isVisible());
    f.play(10000);
    QCOMPARE(U5::Zaehler, zaehler);
}

void TestKord5::nextVisitHasFreshStagesAndKeepsUnitVariables() {
    Fixture f;
    f.perform({"2", "t30", "2", "+5000", "3", "+2000", "3", "+1000"});
    f.bild->Close();
    const int zaehler = U5::Zaehler;
    const int kurve = U5::Kurve;
    const float sinus = U5::Sinus;
    QCOMPARE(U5::Winkel, 30);
    QCOMPARE(U5::Phase, 0);
    auto* next = f.app.create<TBild5>();
    next->Show();
    QCOMPARE(U5::Versatzstufe, 0);
    QCOMPARE(U5::Abstandsstufe, 0);
    QCOMPARE(U5::Kippstufe, 0);
    QCOMPARE(U5::Textseite, 1);
    QCOMPARE(U5::Zaehler, zaehler);
    QCOMPARE(U5::Kurve, kurve);
    QCOMPARE(U5::Winkel, 30);
    QCOMPARE(U5::Apertur, 0.5f);
    QCOMPARE(U5::Sinus, sinus);
    QCOMPARE(next->Button3->caption(), QStringLiteral("Verkippung"));
    QCOMPARE(next->Button4->caption(), QStringLiteral("Zurück zum Menu"));
    QCOMPARE(next->TrackBar1->position(), 5);
    QCOMPARE(next->Timer3->interval(), 2000);
    QVERIFY(holds(next->canvas(), QRect(0, 0, 792, 573), clSilver, Expect::All));
}

// Where the track bar stands, and whether it shows, after the fibre-gap set-up with the bar
// at 20 and a press of another button.
void TestKord5::trackBarFollowsOtherButtons_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("position");
    QTest::addRow("offset hides it and sets 5") << QStringList{"1"} << false << 5;
    QTest::addRow("tilt hides it where it stands") << QStringList{"3"} << false << 20;
    QTest::addRow("back hides it and sets 5") << QStringList{"4"} << false << 5;
    QTest::addRow("gap set-up again shows it where it stands")
        << QStringList{"3", "2"} << true << 20;
    QTest::addRow("gap after a return shows 5") << QStringList{"4", "2"} << true << 5;
}

void TestKord5::trackBarFollowsOtherButtons() {
    QFETCH(QStringList, actions);
    QFETCH(bool, shown);
    QFETCH(int, position);
    Fixture f;
    f.perform({"2", "t20"});
    QCOMPARE(f.bild->StaticText1->caption(), QStringLiteral("20°"));
    f.perform(actions);
    QCOMPARE(f.bild->TrackBar1->isVisible(), shown);
    QCOMPARE(f.bild->StaticText1->isVisible(), shown);
    QCOMPARE(f.bild->TrackBar1->position(), position);
    QCOMPARE(f.bild->StaticText1->caption(), QString::number(position) + QStringLiteral("°"));
    if (shown) {
        QCOMPARE(coretest::geometryOf(*f.bild->TrackBar1), QRect(250, 450, 150, 33));
        QCOMPARE(coretest::geometryOf(*f.bild->StaticText1), QRect(420, 450, 40, 20));
        QVERIFY(f.bild->TrackBar1->isEnabled());
    }
}

// The keys of a slider: Left and Down one step down, Right and Up one step up, Page Down and
// Page Up a page of 2, Home and End to the ends; never beyond 5 ... 30.
void TestKord5::userMovesTrackBarWithKeys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addRow("Right") << 5 << int(Qt::Key_Right) << 6;
    QTest::addRow("Up") << 5 << int(Qt::Key_Up) << 6;
    QTest::addRow("Left") << 12 << int(Qt::Key_Left) << 11;
    QTest::addRow("Down") << 12 << int(Qt::Key_Down) << 11;
    QTest::addRow("Page Up") << 12 << int(Qt::Key_PageUp) << 14;
    QTest::addRow("Page Down") << 12 << int(Qt::Key_PageDown) << 10;
    QTest::addRow("Left at the minimum") << 5 << int(Qt::Key_Left) << 5;
    QTest::addRow("Page Up near the maximum") << 29 << int(Qt::Key_PageUp) << 30;
    QTest::addRow("Home") << 17 << int(Qt::Key_Home) << 5;
    QTest::addRow("End") << 17 << int(Qt::Key_End) << 30;
}

void TestKord5::userMovesTrackBarWithKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Fixture f;
    f.perform({"2", "t" + QString::number(from)});
    const QImage before = f.picture();
    const int winkel = U5::Winkel;
    QTest::keyClick(desktop::widgetOf(*f.bild->TrackBar1), Qt::Key(key));
    QCOMPARE(f.bild->TrackBar1->position(), to);
    QCOMPARE(f.bild->StaticText1->caption(), QString::number(to) + QStringLiteral("°"));
    // Only the static text changes: nothing is drawn, the angle is read at the start.
    QCOMPARE(f.picture(), before);
    QCOMPARE(U5::Winkel, winkel);
    QCOMPARE(U5::Abstandsstufe, 2);
    f.press(2);
    QCOMPARE(U5::Winkel, to);
}

void TestKord5::userDragsTrackBarWithMouse() {
    Fixture f;
    f.press(2);
    auto* bar = qobject_cast<QSlider*>(desktop::widgetOf(*f.bild->TrackBar1));
    QVERIFY(bar);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.sliderValue = bar->value();
    option.tickPosition = bar->tickPosition();
    option.tickInterval = bar->tickInterval();
    option.subControls = QStyle::SC_All;
    const QRect handle =
        bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, handle.center());
    QTest::mouseMove(bar, QPoint(bar->width() - 1, handle.center().y()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 1, handle.center().y()));
    QCOMPARE(f.bild->TrackBar1->position(), 30);
    QCOMPARE(f.bild->StaticText1->caption(), QStringLiteral("30°"));
    // A click into the channel left of the slider moves it down.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, handle.center().y()));
    QVERIFY(f.bild->TrackBar1->position() < 30);
}

void TestKord5::trackBarIsDisabledDuringRun() {
    Fixture f;
    f.perform({"2", "t10", "2"});
    QVERIFY(!f.bild->TrackBar1->isEnabled());
    QCOMPARE(U5::Winkel, 10);
    QTest::keyClick(desktop::widgetOf(*f.bild->TrackBar1), Qt::Key_Right);
    QCOMPARE(f.bild->TrackBar1->position(), 10);
    f.playToEnd();
    QVERIFY(!f.bild->TrackBar1->isEnabled());
    f.press(2); // "noch einmal"
    QVERIFY(f.bild->TrackBar1->isEnabled());
    QTest::keyClick(desktop::widgetOf(*f.bild->TrackBar1), Qt::Key_Right);
    QCOMPARE(f.bild->StaticText1->caption(), QStringLiteral("11°"));
}

// Pfeil with its tip at (100, 100): the two strokes end 5 pixels back in both axes, their end
// pixels left out. Drawn in black on the silver surface of a new screen.
void TestKord5::arrowheads_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<QPoint>>("painted");
    QTest::addColumn<QList<QPoint>>("untouched");
    QTest::addRow("1 right") << 1 << QList<QPoint>{{100, 100}, {96, 96}, {96, 104}}
                             << QList<QPoint>{{95, 95}, {104, 96}, {101, 100}};
    QTest::addRow("2 left") << 2 << QList<QPoint>{{100, 100}, {104, 96}, {104, 104}}
                            << QList<QPoint>{{105, 105}, {96, 96}, {99, 100}};
    QTest::addRow("3 up") << 3 << QList<QPoint>{{100, 100}, {104, 104}, {96, 104}}
                          << QList<QPoint>{{95, 105}, {96, 96}, {100, 99}};
    QTest::addRow("4 down") << 4 << QList<QPoint>{{100, 100}, {104, 96}, {96, 96}}
                            << QList<QPoint>{{105, 95}, {96, 104}, {100, 101}};
}

void TestKord5::arrowheads() {
    QFETCH(int, direction);
    QFETCH(QList<QPoint>, painted);
    QFETCH(QList<QPoint>, untouched);
    Fixture f;
    f.bild->canvas().setPenColour(clBlack);
    f.bild->Pfeil(100, 100, direction);
    for (const QPoint& p : painted) {
        QCOMPARE(f.pixel(p.x(), p.y()), clBlack);
    }
    for (const QPoint& p : untouched) {
        QCOMPARE(f.pixel(p.x(), p.y()), clSilver);
    }
    QCOMPARE(countPixels(f.surface(), QRect(90, 90, 21, 21), clBlack), 9);
    // Any other code draws nothing.
    for (int other : {0, 5, -1}) {
        f.bild->Pfeil(200, 200, other);
    }
    QVERIFY(holds(f.surface(), QRect(190, 190, 21, 21), clSilver, Expect::All));
}

void TestKord5::infinitySign() {
    Fixture f;
    draw::Surface& c = f.bild->canvas();
    c.setPenColour(clNavy);
    c.setBrushColour(clYellow);
    f.bild->unendlich(100, 100);
    // Two circles 7 pixels across, side by side, standing on row 99.
    QVERIFY(holds(f.surface(), QRect(100, 99, 14, 1), clNavy, Expect::Contains));
    QVERIFY(holds(f.surface(), QRect(100, 93, 14, 1), clNavy, Expect::Contains));
    QVERIFY(holds(f.surface(), QRect(95, 100, 25, 1), clSilver, Expect::All));
    QVERIFY(holds(f.surface(), QRect(95, 92, 25, 1), clSilver, Expect::All));
    QVERIFY(holds(f.surface(), QRect(114, 90, 5, 15), clSilver, Expect::All));
    QCOMPARE(f.pixel(103, 96), clYellow);
    QCOMPARE(f.pixel(110, 96), clYellow);
}

QTEST_MAIN(TestKord5)
#include "tst_kord5.moc"
