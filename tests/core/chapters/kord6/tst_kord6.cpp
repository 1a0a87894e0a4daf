// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 6: the page, the controls, the section buttons' stages and captions, how a section
// button stops the others, the back button, closing, and the two arrows.

#include "Kord6Fixture.h"
#include "chapters/framework/SharedProgress.h"
#include "core/chapters/SurfaceChecks.h"

#include <QTest>

using namespace kord;
using chapters::TBild6;
namespace U6 = chapters::UnitKord6;
using chaptertest::Kord6Fixture;

namespace {

// Enough time for any section to stand complete.
const QString kToEnd = QStringLiteral("+30000");

QString captionsOf(const Kord6Fixture& f) {
    QStringList captions;
    for (int n = 1; n <= 5; ++n) {
        captions << QString::fromStdString(f.button(n)->caption());
    }
    return captions.join(QLatin1Char('|'));
}

QString enabledOf(const Kord6Fixture& f) {
    QString enabled;
    for (int n = 1; n <= 5; ++n) {
        enabled += f.button(n)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return enabled;
}

QString stagesNow() {
    return QStringLiteral("%1%2%3%4")
        .arg(U6::Seite)
        .arg(U6::Aperturstufe)
        .arg(U6::Ortungsstufe)
        .arg(U6::Reflexstufe);
}

// The picture of `f` painted white, so that an arrow shows on its own.
void whiteCanvas(Kord6Fixture& f) {
    f.bild->canvas().setBrushColour(clWhite);
    f.bild->canvas().FillRect(0, 0, 792, 573);
    f.bild->canvas().setPenColour(clBlack);
}

} // namespace

class TestKord6 : public QObject {
    Q_OBJECT
private slots:
    void opensOnThePage();
    void createResetsStagesButNotProbeOrCounter();
    void pageLabels_data();
    void pageLabels();
    void timersAsCreated_data();
    void timersAsCreated();
    void stagesAndCaptions_data();
    void stagesAndCaptions();
    void sectionButtonStopsTheRunningSection_data();
    void sectionButtonStopsTheRunningSection();
    void backDuringAnimationStopsItThenCloses_data();
    void backDuringAnimationStopsItThenCloses();
    void backOnThePageClosesAtOnce();
    void titleBarCloseStopsTimersAndKeepsVariables();
    void arrows_data();
    void arrows();
    void arrowWithUnknownDirectionDrawsNothing();
};

void TestKord6::opensOnThePage() {
    Kord6Fixture f;
    QCOMPARE(f.bild->caption(), QStringLiteral("Messverfahren an Lichtwellenleitern"));
    QCOMPARE(f.bild->left(), 100);
    QCOMPARE(f.bild->top(), 50);
    QCOMPARE(f.bild->outerWidth(), 800);
    QCOMPARE(f.bild->outerHeight(), 600);
    QCOMPARE(f.bild->colour(), clBtnFace);
    QVERIFY(!f.bild->Image1->isVisible());
    QCOMPARE(coretest::geometryOf(*f.bild->Image1), QRect(0, 0, 792, 573));
    QVERIFY(f.labelsVisible(true));
    QCOMPARE(f.surface().width(), 792);
    QCOMPARE(f.surface().height(), 573);
    QVERIFY(
        chaptertest::holds(f.surface(), QRect(0, 0, 792, 573), clSilver, chaptertest::Expect::All));
    QCOMPARE(captionsOf(f), QStringLiteral("Dämpfungsmessung|Numerische Apertur|Fehlerortung|"
                                           "Reflektometrie|Zurück zum Menu"));
    QCOMPARE(enabledOf(f), QStringLiteral("11111"));
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(coretest::geometryOf(*f.button(n)), QRect(125 + 110 * (n - 1), 545, 110, 25));
    }
    QCOMPARE(f.bild->enabledTimers(), 0);
    QCOMPARE(U6::Textseite, 1);
}

void TestKord6::createResetsStagesButNotProbeOrCounter() {
    U6::Textseite = 0;
    U6::Seite = 2;
    U6::Aperturstufe = 1;
    U6::Ortungsstufe = 3;
    U6::Reflexstufe = 2;
    U6::Schritt3 = 5;
    U6::Schritt4 = 7;
    U6::Schritt5 = 9;
    U6::SondeX = 11;
    U6::SondeY = -13;
    chapters::UnitKord4::Zaehler = 15;
    Kord6Fixture f;
    QCOMPARE(U6::Textseite, 1);
    QCOMPARE(stagesNow(), QStringLiteral("0000"));
    QCOMPARE(U6::Schritt3, 0);
    QCOMPARE(U6::Schritt4, 0);
    QCOMPARE(U6::Schritt5, 0);
    QCOMPARE(U6::SondeX, 11);
    QCOMPARE(U6::SondeY, -13);
    QCOMPARE(chapters::UnitKord4::Zaehler, 15);
}

void TestKord6::pageLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("caption");
    QTest::addRow("Label1 heading") << "Label1" << QRect(50, 50, 400, 25) << 21 << true
                                    << QStringLiteral("6. Messverfahren an Lichtwellenleitern");
    QTest::addRow("Label2 breaks at spek- tralen")
        << "Label2" << QRect(50, 80, 720, 66) << 19 << false
        << QStringLiteral("An Lichtwellenleitern können vielfältige Messverfahren zur Anwendung "
                          "kommen, deren Spektrum von der einfachen Dämpfungsmessung bis zu "
                          "komplizierten spek- tralen Untersuchungen reicht.");
    QTest::addRow("Label3") << "Label3" << QRect(50, 160, 400, 25) << 19 << false
                            << QStringLiteral("Messverfahren an Lichtwellenleitern sind z.B.:");
    QTest::addRow("Label4") << "Label4" << QRect(50, 190, 550, 25) << 19 << false
                            << QStringLiteral("- Leistungs- bzw. Pegel- und Dämpfungsmessung,");
    QTest::addRow("Label5") << "Label5" << QRect(50, 215, 550, 25) << 19 << false
                            << QStringLiteral("- Messen der numerischen Apertur,");
    QTest::addRow("Label6") << "Label6" << QRect(50, 240, 550, 25) << 19 << false
                            << QStringLiteral("- Fehlerortung bzw. Reflektometrie,");
    QTest::addRow("Label7") << "Label7" << QRect(50, 265, 550, 25) << 19 << false
                            << QStringLiteral("- Bandbreiten- bzw. Wellenlängenmessung,");
    QTest::addRow("Label8 two stops")
        << "Label8" << QRect(50, 290, 550, 25) << 19 << false
        << QStringLiteral("- Messen des Brechzahlprofils von Gradientenfasern u.a..");
    QTest::addRow("Label9") << "Label9" << QRect(50, 350, 710, 66) << 19 << false
                            << QStringLiteral(
                                   "Hier werden ihnen einige dieser Messungen vorgestellt. Weitere "
                                   "Ausführungen zu den einzelnen Messverfahren finden sie in der "
                                   "einschlägigen Literatur.");
}

void TestKord6::pageLabels() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelHeight);
    QFETCH(bool, underline);
    QFETCH(QString, caption);
    Kord6Fixture f;
    QCOMPARE(f.bild->labels().size(), std::size_t(9));
    auto* label = dynamic_cast<forms::Label*>(f.bild->control(name.toStdString()));
    QVERIFY(label);
    QCOMPARE(coretest::geometryOf(*label), geometry);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->pixelHeight(), pixelHeight);
    QCOMPARE(label->underline(), underline);
    QVERIFY(!label->bold());
    if (name == QLatin1String("Label2")) {
        // The hyphen-blank pair is where the second line breaks.
        QCOMPARE(coretest::linesOf(*label).size(), 3);
        QVERIFY(coretest::linesOf(*label).at(1).endsWith(QStringLiteral("spek-")));
    }
}

void TestKord6::timersAsCreated_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("interval");
    QTest::addRow("Timer1 fault-location pulses") << 1 << 500;
    QTest::addRow("Timer2 probe sweep") << 2 << 100;
    QTest::addRow("Timer3 aperture steps") << 3 << 1000;
    QTest::addRow("Timer4 reflectometry trace") << 4 << 1000;
    QTest::addRow("Timer5 attenuation pages") << 5 << 2000;
}

void TestKord6::timersAsCreated() {
    QFETCH(int, number);
    QFETCH(int, interval);
    Kord6Fixture f;
    const timing::Timer* named[] = {f.bild->Timer1, f.bild->Timer2, f.bild->Timer3, f.bild->Timer4,
                                    f.bild->Timer5};
    QCOMPARE(f.bild->timers().size(), std::size_t(5));
    const timing::Timer* timer = named[number - 1];
    QCOMPARE(f.bild->timers()[std::size_t(number - 1)], timer);
    QCOMPARE(timer->interval(), interval);
    QVERIFY(!timer->enabled());
}

void TestKord6::stagesAndCaptions_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("captions");
    QTest::addColumn<QString>("enabled"); // Button1 ... Button5
    QTest::addColumn<QString>("stages");  // Seite, Aperturstufe, Ortungsstufe, Reflexstufe
    QTest::addColumn<int>("timer");       // the one running timer, 0 if none
    QTest::addColumn<int>("textseite");

    const QString b1 = QStringLiteral("Dämpfungsmessung");
    const QString b2 = QStringLiteral("Numerische Apertur");
    const QString b3 = QStringLiteral("Fehlerortung");
    const QString b4 = QStringLiteral("Reflektometrie");
    auto row = [](const QString& c1, const QString& c2, const QString& c3, const QString& c4,
                  const QString& c5) {
        return QStringList{c1, c2, c3, c4, c5}.join('|');
    };
    const QString back = QStringLiteral("Zurück");
    const QString menu = QStringLiteral("Zurück zum Menü");
    const QString end = kToEnd;

    // Attenuation pages.
    QTest::addRow("page 1 started")
        << QStringList{"1"} << row("Fortsetzung 1", b2, b3, b4, back) << "01111"
        << "1000" << 5 << 0;
    QTest::addRow("page 1 complete")
        << QStringList{"1", end} << row("Fortsetzung 1", b2, b3, b4, back) << "11111"
        << "1000" << 0 << 0;
    QTest::addRow("page 2 started")
        << QStringList{"1", end, "1"} << row("Fortsetzung 2", b2, b3, b4, back) << "01111"
        << "2000" << 5 << 0;
    QTest::addRow("page 3 complete")
        << QStringList{"1", end, "1", end, "1", end} << row(b1, b2, b3, b4, back) << "11111"
        << "0000" << 0 << 0;
    // Numerical aperture.
    QTest::addRow("aperture set-up")
        << QStringList{"2"} << row(b1, "Start Messung", b3, b4, back) << "11111"
        << "0100" << 0 << 0;
    QTest::addRow("aperture measuring")
        << QStringList{"2", "2"} << row(b1, b2, b3, b4, back) << "10111"
        << "0100" << 3 << 0;
    QTest::addRow("aperture sweeping")
        << QStringList{"2", "2", "+2500"} << row(b1, b2, b3, b4, back) << "10111"
        << "0100" << 2 << 0;
    QTest::addRow("aperture evaluated")
        << QStringList{"2", "2", end} << row(b1, b2, b3, b4, back) << "11111"
        << "0000" << 0 << 0;
    QTest::addRow("aperture set-up again")
        << QStringList{"2", "2", end, "2"} << row(b1, "Start Messung", b3, b4, back) << "11111"
        << "0100" << 0 << 0;
    // Fault location.
    QTest::addRow("principle") << QStringList{"3"} << row(b1, b2, "Funktionsbeispiel", b4, back)
                               << "11111"
                               << "0010" << 0 << 0;
    QTest::addRow("example") << QStringList{"3", "3"} << row(b1, b2, "Stop", b4, back) << "11111"
                             << "0020" << 1 << 0;
    QTest::addRow("stopped") << QStringList{"3", "3", "+3000", "3"}
                             << row(b1, b2, "Fortsetzen", b4, back) << "11111"
                             << "0030" << 0 << 0;
    QTest::addRow("resumed") << QStringList{"3", "3", "+3000", "3", "3"}
                             << row(b1, b2, b3, b4, back) << "11111"
                             << "0000" << 1 << 0;
    QTest::addRow("principle again stops the example")
        << QStringList{"3", "3", "+3000", "3", "3", "3"}
        << row(b1, b2, "Funktionsbeispiel", b4, back) << "11111"
        << "0010" << 0 << 0;
    // Reflectometry.
    QTest::addRow("reflectometer")
        << QStringList{"4"} << row(b1, b2, b3, "Fortsetzung", back) << "11111"
        << "0001" << 0 << 0;
    QTest::addRow("frame") << QStringList{"4", "4"} << row(b1, b2, b3, "Start Beispiel", back)
                           << "11111"
                           << "0002" << 0 << 0;
    QTest::addRow("example trace running")
        << QStringList{"4", "4", "4"} << row(b1, b2, b3, b4, back) << "11101"
        << "0000" << 4 << 0;
    QTest::addRow("example trace complete")
        << QStringList{"4", "4", "4", end} << row(b1, b2, b3, b4, back) << "11111"
        << "0000" << 0 << 0;
    // A section button sends the others back to their first stage.
    QTest::addRow("attenuation interrupts the trace, Button4 enabled again")
        << QStringList{"4", "4", "4", "+3000", "1"} << row("Fortsetzung 1", b2, b3, b4, back)
        << "01111"
        << "1000" << 5 << 0;
    QTest::addRow("fault location interrupts the measurement, Button2 enabled again")
        << QStringList{"2", "2", "+3000", "3"} << row(b1, b2, "Funktionsbeispiel", b4, back)
        << "11111"
        << "0010" << 0 << 0;
    QTest::addRow("aperture interrupts a page, Button1 enabled again")
        << QStringList{"1", "+3000", "2"} << row(b1, "Start Messung", b3, b4, back) << "11111"
        << "0100" << 0 << 0;
    QTest::addRow("reflectometry interrupts the example")
        << QStringList{"3", "3", "+3000", "4"} << row(b1, b2, b3, "Fortsetzung", back) << "11111"
        << "0001" << 0 << 0;
    QTest::addRow("stages of three sections reset by the fourth")
        << QStringList{"1", end, "2", "3", "4"} << row(b1, b2, b3, "Fortsetzung", back) << "11111"
        << "0001" << 0 << 0;
    QTest::addRow("a stopped example starts over from the principle")
        << QStringList{"3", "3", "3", "1", end, "3"} << row(b1, b2, "Funktionsbeispiel", b4, back)
        << "11111"
        << "0010" << 0 << 0;
    // Back to the page and on.
    QTest::addRow("back from the running trace")
        << QStringList{"4", "4", "4", "+3000", "5"} << row(b1, b2, b3, b4, menu) << "11111"
        << "0000" << 0 << 1;
    QTest::addRow("back from a running page")
        << QStringList{"1", end, "1", "+1000", "5"} << row(b1, b2, b3, b4, menu) << "11111"
        << "0000" << 0 << 1;
    QTest::addRow("back from the example")
        << QStringList{"3", "3", "+3000", "5"} << row(b1, b2, b3, b4, menu) << "11111"
        << "0000" << 0 << 1;
    QTest::addRow("after the page a section starts at its first stage")
        << QStringList{"1", end, "1", "+1000", "5", "1"} << row("Fortsetzung 1", b2, b3, b4, back)
        << "01111"
        << "1000" << 5 << 0;
}

void TestKord6::stagesAndCaptions() {
    QFETCH(QStringList, actions);
    QFETCH(QString, captions);
    QFETCH(QString, enabled);
    QFETCH(QString, stages);
    QFETCH(int, timer);
    QFETCH(int, textseite);
    Kord6Fixture f;
    f.perform(actions);
    QCOMPARE(captionsOf(f), captions);
    QCOMPARE(enabledOf(f), enabled);
    QCOMPARE(stagesNow(), stages);
    QCOMPARE(f.enabledTimer(), timer);
    QCOMPARE(U6::Textseite, textseite);
    QVERIFY(f.labelsVisible(textseite == 1));
    QCOMPARE(f.bild->Image1->isVisible(), textseite == 0);
}

void TestKord6::sectionButtonStopsTheRunningSection_data() {
    QTest::addColumn<QStringList>("running");
    QTest::addColumn<int>("interrupter");
    QTest::addRow("aperture sweep, then attenuation") << QStringList{"2", "2", "+4000"} << 1;
    QTest::addRow("attenuation page, then aperture") << QStringList{"1", "+9000"} << 2;
    QTest::addRow("example pulses, then attenuation") << QStringList{"3", "3", "+5000"} << 1;
    QTest::addRow("example trace, then fault location") << QStringList{"4", "4", "4", "+6000"} << 3;
    QTest::addRow("aperture evaluation, then reflectometry")
        << QStringList{"2", "2", "+12000"} << 4;
}

// The interrupted section's picture stays only until the new section paints over it: the
// result is what the new section draws on a fresh screen, and no tick of the old one follows.
void TestKord6::sectionButtonStopsTheRunningSection() {
    QFETCH(QStringList, running);
    QFETCH(int, interrupter);
    const QStringList later{QStringLiteral("+40000")};
    QImage direct;
    QImage directLater;
    {
        Kord6Fixture d;
        d.button(interrupter)->click();
        direct = d.picture();
        d.perform(later);
        directLater = d.picture();
    }
    Kord6Fixture f;
    f.perform(running);
    QVERIFY(f.bild->enabledTimers() == 1);
    f.button(interrupter)->click();
    QCOMPARE(f.picture(), direct);
    f.perform(later);
    QCOMPARE(f.picture(), directLater);
}

void TestKord6::backDuringAnimationStopsItThenCloses_data() {
    QTest::addColumn<QStringList>("running");
    QTest::addRow("attenuation page") << QStringList{"1", "+7000"};
    QTest::addRow("probe sweep") << QStringList{"2", "2", "+3000"};
    QTest::addRow("pulse echo") << QStringList{"3", "3", "+4000"};
    QTest::addRow("example trace") << QStringList{"4", "4", "4", "+4000"};
}

void TestKord6::backDuringAnimationStopsItThenCloses() {
    QFETCH(QStringList, running);
    Kord6Fixture f;
    f.perform(running);
    QCOMPARE(f.bild->enabledTimers(), 1);
    const QImage before = f.picture();
    f.bild->Button5->click();
    QCOMPARE(f.bild->enabledTimers(), 0);
    QCOMPARE(U6::Schritt3, 0);
    QCOMPARE(U6::Schritt4, 0);
    QCOMPARE(U6::Schritt5, 0);
    QCOMPARE(stagesNow(), QStringLiteral("0000"));
    QVERIFY(!f.bild->Image1->isVisible());
    QVERIFY(f.labelsVisible(true));
    f.clock.advance(60000);
    QCOMPARE(f.picture(), before); // the hidden surface keeps its picture
    QCOMPARE(f.menuShown, 0);
    f.bild->Button5->click();
    QVERIFY(f.bild->isClosed());
    QCOMPARE(f.menuShown, 1);
}

void TestKord6::backOnThePageClosesAtOnce() {
    Kord6Fixture f;
    f.bild->Button5->click();
    QVERIFY(f.bild->isClosed());
    QVERIFY(!f.bild->isVisible());
    QCOMPARE(f.menuShown, 1);
    QVERIFY(f.menu->isVisible());
}

void TestKord6::titleBarCloseStopsTimersAndKeepsVariables() {
    Kord6Fixture f;
    f.perform({"3", "3", "+3000"});
    const int zaehler = chapters::UnitKord4::Zaehler;
    f.bild->Close();
    QCOMPARE(f.bild->enabledTimers(), 0);
    QCOMPARE(f.menuShown, 1);
    QCOMPARE(U6::Ortungsstufe, 2);
    QCOMPARE(U6::Textseite, 0);
    f.clock.advance(10000);
    QCOMPARE(chapters::UnitKord4::Zaehler, zaehler);
}

void TestKord6::arrows_data() {
    QTest::addColumn<bool>("shaft"); // Pfeil1 rather than Pfeil
    QTest::addColumn<int>("d");
    QTest::addColumn<QList<QPoint>>("black"); // among them the tip and the barbs' last pixels
    QTest::addColumn<QList<QPoint>>("white"); // the barbs' and shaft's end points, left out
    QTest::addColumn<int>("pixels");
    QTest::addRow("Pfeil right") << false << 1 << QList<QPoint>{{220, 330}, {216, 326}, {216, 334}}
                                 << QList<QPoint>{{215, 325}, {215, 335}, {219, 330}} << 9;
    QTest::addRow("Pfeil left") << false << 2 << QList<QPoint>{{220, 330}, {224, 326}, {224, 334}}
                                << QList<QPoint>{{225, 325}, {225, 335}, {221, 330}} << 9;
    QTest::addRow("Pfeil up") << false << 3 << QList<QPoint>{{220, 330}, {224, 334}, {216, 334}}
                              << QList<QPoint>{{225, 335}, {215, 335}, {220, 331}} << 9;
    QTest::addRow("Pfeil down") << false << 4 << QList<QPoint>{{220, 330}, {224, 326}, {216, 326}}
                                << QList<QPoint>{{225, 325}, {215, 325}, {220, 329}} << 9;
    QTest::addRow("Pfeil1 right") << true << 1
                                  << QList<QPoint>{{220, 330}, {206, 330}, {216, 326}, {216, 334}}
                                  << QList<QPoint>{{205, 330}, {215, 325}, {215, 335}} << 23;
    QTest::addRow("Pfeil1 left") << true << 2
                                 << QList<QPoint>{{220, 330}, {234, 330}, {224, 326}, {224, 334}}
                                 << QList<QPoint>{{235, 330}, {225, 325}, {225, 335}} << 23;
    QTest::addRow("Pfeil1 up") << true << 3
                               << QList<QPoint>{{220, 330}, {220, 344}, {224, 334}, {216, 334}}
                               << QList<QPoint>{{220, 345}, {225, 335}, {215, 335}} << 23;
    QTest::addRow("Pfeil1 down") << true << 4
                                 << QList<QPoint>{{220, 330}, {220, 316}, {224, 326}, {216, 326}}
                                 << QList<QPoint>{{220, 315}, {225, 325}, {215, 325}} << 23;
}

void TestKord6::arrows() {
    QFETCH(bool, shaft);
    QFETCH(int, d);
    QFETCH(QList<QPoint>, black);
    QFETCH(QList<QPoint>, white);
    QFETCH(int, pixels);
    Kord6Fixture f;
    whiteCanvas(f);
    if (shaft) {
        f.bild->Pfeil1(220, 330, d);
    } else {
        f.bild->Pfeil(220, 330, d);
    }
    for (const QPoint& p : black) {
        QCOMPARE(f.surface().pixel(p.x(), p.y()), clBlack);
    }
    for (const QPoint& p : white) {
        QCOMPARE(f.surface().pixel(p.x(), p.y()), clWhite);
    }
    // Two barbs of five pixels share the tip; the shaft adds fifteen less the tip.
    QCOMPARE(chaptertest::countPixels(f.surface(), QRect(200, 310, 40, 40), clBlack), pixels);
}

void TestKord6::arrowWithUnknownDirectionDrawsNothing() {
    Kord6Fixture f;
    whiteCanvas(f);
    const QImage before = f.picture();
    for (int d : {-1, 0, 5, 6}) {
        f.bild->Pfeil(220, 330, d);
        f.bild->Pfeil1(220, 330, d);
    }
    QCOMPARE(f.picture(), before);
}

QTEST_MAIN(TestKord6)
#include "tst_kord6.moc"
