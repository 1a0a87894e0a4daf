// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 3 as a screen: the page, its buttons and timers, what a start button and the back
// button do at any moment of a diagram, closing and a new visit, and the pace of the three
// diagrams.

#include "Kord3TestSupport.h"
#include "forms/Label.h"

#include <QTest>

using namespace kord3test;
using namespace kord;

namespace {

// Actions: "1" ... "4" press that button; "+ms" lets ms pass.
void perform(Chapter3& ch, const QStringList& actions) {
    for (const QString& action : actions) {
        if (action.startsWith(QLatin1Char('+'))) {
            ch.play(action.mid(1).toInt());
        } else if (action == QLatin1String("4")) {
            ch.bild->Button4->click();
        } else {
            ch.start(action.toInt());
        }
    }
}

QString enabledStarts(const Chapter3& ch) {
    return QStringLiteral("%1%2%3")
        .arg(int(ch.bild->Button1->isEnabled()))
        .arg(int(ch.bild->Button2->isEnabled()))
        .arg(int(ch.bild->Button3->isEnabled()));
}

// The picture a fresh screen shows `ms` after pressing a start button.
QImage freshPicture(int diagram, int ms) {
    Chapter3 ch;
    ch.start(diagram);
    ch.play(ms);
    return ch.picture();
}

} // namespace

class TestKord3Page : public QObject {
    Q_OBJECT
private slots:
    void opensOnThePage();
    void createSetsOnlyThePageFlag();
    void pageLabels_data();
    void pageLabels();
    void labelLinesBreakAtTheHyphens_data();
    void labelLinesBreakAtTheHyphens();
    void timers_data();
    void timers();
    void buttonStates_data();
    void buttonStates();
    void countersAreSetByTheStartDelay_data();
    void countersAreSetByTheStartDelay();
    void startMidDiagramStopsTheOldOneAtOnce_data();
    void startMidDiagramStopsTheOldOneAtOnce();
    void backMidDiagramShowsThePageThenCloses();
    void titleBarCloseMidDiagramStopsEverything();
    void newVisitShowsAFreshPage();
    void diagramLengths_data();
    void diagramLengths();
};

void TestKord3Page::opensOnThePage() {
    Chapter3 ch;
    QCOMPARE(ch.bild->caption(),
             QStringLiteral("Ausbreitung des Lichts in den Lichtwellenleitern"));
    QCOMPARE(ch.bild->left(), 100);
    QCOMPARE(ch.bild->top(), 50);
    QCOMPARE(ch.bild->outerWidth(), 800);
    QCOMPARE(ch.bild->outerHeight(), 600);
    QCOMPARE(ch.bild->colour(), clBtnFace);
    QVERIFY(!ch.bild->Image1->isVisible());
    QCOMPARE(coretest::geometryOf(*ch.bild->Image1), QRect(0, 0, 792, 573));
    // Nothing is painted before the first diagram.
    QVERIFY(!ch.bild->Image1->hasCanvas());
    QCOMPARE(ch.bild->labels().size(), std::size_t(5));
    QVERIFY(ch.labelsVisible(true));
    const QList<QPair<forms::Button*, QString>> buttons{{ch.bild->Button1, "Stufenindexfaser"},
                                                        {ch.bild->Button2, "Gradientenindexfaser"},
                                                        {ch.bild->Button3, "Monomodefaser"},
                                                        {ch.bild->Button4, "Zurück zum Menu"}};
    int left = 180;
    for (const auto& [button, caption] : buttons) {
        QCOMPARE(button->caption(), caption);
        QCOMPARE(coretest::geometryOf(*button), QRect(left, 545, 110, 25));
        QVERIFY(button->isEnabled());
        QVERIFY(button->isVisible());
        left += 110;
    }
    QCOMPARE(ch.bild->enabledTimers(), 0);
    QCOMPARE(UnitKord3::Textseite, 1);
}

void TestKord3Page::createSetsOnlyThePageFlag() {
    UnitKord3::Textseite = 0;
    UnitKord3::WegGruen = 11;
    UnitKord3::WegBlau = 12;
    UnitKord4::Zaehler = 13;
    Chapter3 ch;
    QCOMPARE(UnitKord3::Textseite, 1);
    QCOMPARE(UnitKord3::WegGruen, 11);
    QCOMPARE(UnitKord3::WegBlau, 12);
    QCOMPARE(UnitKord4::Zaehler, 13);
}

void TestKord3Page::pageLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("caption");
    QTest::addRow("Label1 heading")
        << "Label1" << QRect(50, 50, 433, 25) << 21 << false << true << clBlue << false
        << QStringLiteral("3. Ausbreitung der Lichtwellen in den Fasern");
    QTest::addRow("Label2 ends with a blank")
        << "Label2" << QRect(50, 100, 700, 41) << 16 << true << false << clWindowText << false
        << QStringLiteral("Aufgrund des unterschiedlichen Aufbaus der verschiedenen LWL-Arten "
                          "finden die Licht- wellen auch unterschiedliche "
                          "Ausbreitungsbedingungen vor. Im Folgenden können sie ");
    QTest::addRow("Label3 continues the sentence")
        << "Label3" << QRect(50, 138, 700, 41) << 16 << true << false << clWindowText << false
        << QStringLiteral("sich über einige wesentliche Mechanismen der Ausbreitung der "
                          "Lichtwellen in den unter- schiedlichen Fasern informieren.");
    QTest::addRow("Label4 in red")
        << "Label4" << QRect(50, 200, 700, 41) << 16 << true << false << clRed << false
        << QStringLiteral("Auch in den hier folgenden Beispielen wurde wieder die "
                          "strahlenoptische Betrachtungs- weise gewählt !");
    QTest::addRow("Label5 centred in blue")
        << "Label5" << QRect(50, 400, 700, 41) << 16 << true << false << clBlue << true
        << QStringLiteral("Bitte beachten sie, dass hier keine alles umfassende Beschreibung "
                          "möglich ist. Für weitergehende Informationen nutzen sie bitte die "
                          "dazu vorhandene Literatur.");
}

void TestKord3Page::pageLabels() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelHeight);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(Colour, colour);
    QFETCH(bool, centred);
    QFETCH(QString, caption);
    Chapter3 ch;
    chaptertest::verifyPageLabel(*ch.bild, name, geometry, caption, pixelHeight, bold, underline);
    if (QTest::currentTestFailed()) {
        return;
    }
    auto* label = dynamic_cast<forms::Label*>(ch.bild->control(name.toStdString()));
    // As shown: letters in the label's colour, starting at its left edge or centred.
    const QImage shown =
        kord::desktop::widgetOf(*label)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int leftmost = shown.width();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if ((shown.pixel(x, y) & 0xFFFFFF) == colour) {
                leftmost = std::min(leftmost, x);
            }
        }
    }
    QVERIFY(leftmost < shown.width());
    QCOMPARE(leftmost > 10, centred);
}

void TestKord3Page::labelLinesBreakAtTheHyphens_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstLineEnd");
    QTest::addRow("Label2") << "Label2"
                            << "Licht-";
    QTest::addRow("Label3") << "Label3"
                            << "unter-";
    QTest::addRow("Label4") << "Label4"
                            << "Betrachtungs-";
}

void TestKord3Page::labelLinesBreakAtTheHyphens() {
    QFETCH(QString, name);
    QFETCH(QString, firstLineEnd);
    Chapter3 ch;
    auto* label = dynamic_cast<forms::Label*>(ch.bild->control(name.toStdString()));
    QVERIFY(label);
    const QStringList lines = coretest::linesOf(*label);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.front().trimmed().endsWith(firstLineEnd), qPrintable(lines.front()));
}

void TestKord3Page::timers_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("interval");
    QTest::addRow("Timer1 step-index delay") << 1 << 1000;
    QTest::addRow("Timer2 step-index rays") << 2 << 10;
    QTest::addRow("Timer3 graded-index delay") << 3 << 1000;
    QTest::addRow("Timer4 graded-index rays") << 4 << 10;
    QTest::addRow("Timer5 graded-index closing text") << 5 << 1000;
    QTest::addRow("Timer6 monomode delay") << 6 << 1000;
    QTest::addRow("Timer7 monomode ray") << 7 << 10;
}

void TestKord3Page::timers() {
    QFETCH(int, number);
    QFETCH(int, interval);
    Chapter3 ch;
    const timing::Timer* named[] = {ch.bild->Timer1, ch.bild->Timer2, ch.bild->Timer3,
                                    ch.bild->Timer4, ch.bild->Timer5, ch.bild->Timer6,
                                    ch.bild->Timer7};
    QCOMPARE(ch.bild->timers().size(), std::size_t(7));
    const timing::Timer* timer = named[number - 1];
    QCOMPARE(ch.bild->timers()[std::size_t(number - 1)], timer);
    QCOMPARE(timer->interval(), interval);
    QVERIFY(!timer->enabled());
}

void TestKord3Page::buttonStates_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("enabled"); // Button1, Button2, Button3: "011" ...
    QTest::addColumn<QString>("backCaption");
    QTest::addColumn<int>("timer"); // the one enabled timer, 0 none
    const QString back = QStringLiteral("Zurück");
    const QString menu = QStringLiteral("Zurück zum Menü");

    QTest::addRow("step-index waits") << QStringList{"1"} << "011" << back << 1;
    QTest::addRow("graded-index waits") << QStringList{"2"} << "101" << back << 3;
    QTest::addRow("monomode waits") << QStringList{"3"} << "110" << back << 6;
    QTest::addRow("step-index delay still waiting")
        << QStringList{"1", "+999"} << "011" << back << 1;
    QTest::addRow("step-index draws") << QStringList{"1", "+1000"} << "011" << back << 2;
    QTest::addRow("graded-index draws") << QStringList{"2", "+1000"} << "101" << back << 4;
    QTest::addRow("monomode draws") << QStringList{"3", "+1000"} << "110" << back << 7;
    QTest::addRow("step-index finished") << QStringList{"1", "+7010"} << "111" << back << 0;
    QTest::addRow("graded-index waits for its closing text")
        << QStringList{"2", "+7010"} << "101" << back << 5;
    QTest::addRow("graded-index finished") << QStringList{"2", "+8010"} << "111" << back << 0;
    QTest::addRow("monomode finished") << QStringList{"3", "+7510"} << "111" << back << 0;
    QTest::addRow("graded-index pressed mid step-index")
        << QStringList{"1", "+3000", "2"} << "101" << back << 3;
    QTest::addRow("monomode pressed before the closing text")
        << QStringList{"2", "+7500", "3"} << "110" << back << 6;
    QTest::addRow("step-index again after it finished")
        << QStringList{"1", "+7010", "1"} << "011" << back << 1;
    QTest::addRow("back mid diagram") << QStringList{"3", "+3000", "4"} << "111" << menu << 0;
    QTest::addRow("back before the closing text")
        << QStringList{"2", "+7500", "4"} << "111" << menu << 0;
    QTest::addRow("diagram after the page again")
        << QStringList{"1", "4", "2"} << "101" << back << 3;
}

void TestKord3Page::buttonStates() {
    QFETCH(QStringList, actions);
    QFETCH(QString, enabled);
    QFETCH(QString, backCaption);
    QFETCH(int, timer);
    Chapter3 ch;
    perform(ch, actions);
    QCOMPARE(enabledStarts(ch), enabled);
    QVERIFY(ch.bild->Button4->isEnabled());
    QCOMPARE(ch.bild->Button4->caption(), backCaption);
    QCOMPARE(ch.enabledTimer(), timer);
    const bool onPage = backCaption != QStringLiteral("Zurück");
    QCOMPARE(UnitKord3::Textseite, onPage ? 1 : 0);
    QVERIFY(ch.labelsVisible(onPage));
    QCOMPARE(ch.bild->Image1->isVisible(), !onPage);
    QVERIFY(ch.bild->isVisible());
}

void TestKord3Page::countersAreSetByTheStartDelay_data() {
    QTest::addColumn<int>("diagram");
    QTest::addRow("step-index") << int(StepIndex);
    QTest::addRow("graded-index") << int(GradedIndex);
    QTest::addRow("monomode") << int(Monomode);
}

void TestKord3Page::countersAreSetByTheStartDelay() {
    QFETCH(int, diagram);
    Chapter3 ch;
    // A finished step-index diagram leaves its counters behind.
    ch.start(StepIndex);
    QVERIFY(ch.playToEnd());
    QCOMPARE(UnitKord4::Zaehler, 601);
    const int wegGruen = UnitKord3::WegGruen;
    const int wegBlau = UnitKord3::WegBlau;

    ch.start(diagram);
    ch.play(999);
    QCOMPARE(UnitKord4::Zaehler, 601);
    ch.play(1);
    QCOMPARE(UnitKord4::Zaehler, 0);
    // Only the step-index delay resets the two distances.
    QCOMPARE(UnitKord3::WegGruen, diagram == StepIndex ? 0 : wegGruen);
    QCOMPARE(UnitKord3::WegBlau, diagram == StepIndex ? 0 : wegBlau);
    ch.play(10);
    QCOMPARE(UnitKord4::Zaehler, 1);
}

void TestKord3Page::startMidDiagramStopsTheOldOneAtOnce_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("ms"); // when the second button is pressed
    QTest::addColumn<int>("second");
    QTest::addRow("graded-index during the step-index delay") << 1 << 500 << 2;
    QTest::addRow("graded-index mid step-index") << 1 << 4000 << 2;
    QTest::addRow("monomode just after the red arrival") << 1 << 6775 << 3;
    QTest::addRow("step-index mid graded-index") << 2 << 3000 << 1;
    QTest::addRow("step-index before the closing text") << 2 << 7500 << 1;
    QTest::addRow("monomode before the closing text") << 2 << 7500 << 3;
    QTest::addRow("graded-index mid monomode") << 3 << 6000 << 2;
    QTest::addRow("step-index before the chromatic dispersion") << 3 << 7200 << 1;
}

// The second diagram plays exactly as on a fresh screen: no tick of the first one follows,
// a pending closing text included, and the frame sets every drawing state it relies on.
void TestKord3Page::startMidDiagramStopsTheOldOneAtOnce() {
    QFETCH(int, first);
    QFETCH(int, ms);
    QFETCH(int, second);
    const QImage atStart = freshPicture(second, 0);
    const QImage finished = freshPicture(second, 9000);

    Chapter3 ch;
    ch.start(first);
    ch.play(ms);
    QCOMPARE(ch.bild->enabledTimers(), 1);
    ch.start(second);
    QCOMPARE(ch.picture(), atStart);
    ch.play(1000 + 10 - 1); // the delay, and up to the first tick of the rays
    QCOMPARE(ch.picture(), atStart);
    ch.play(9000);
    QCOMPARE(ch.picture(), finished);
    QCOMPARE(enabledStarts(ch), QStringLiteral("111"));
}

void TestKord3Page::backMidDiagramShowsThePageThenCloses() {
    Chapter3 ch;
    ch.start(GradedIndex);
    ch.play(7500); // the closing text is pending
    const QImage before = ch.picture();
    ch.bild->Button4->click();
    QCOMPARE(ch.bild->enabledTimers(), 0);
    QVERIFY(ch.labelsVisible(true));
    QVERIFY(!ch.bild->Image1->isVisible());
    QCOMPARE(ch.menuShown, 0);
    ch.play(60000);
    // The hidden surface keeps the picture as it stood: no closing text came.
    QCOMPARE(ch.picture(), before);

    ch.bild->Button4->click();
    QVERIFY(ch.bild->isClosed());
    QVERIFY(!ch.bild->isVisible());
    QCOMPARE(ch.menuShown, 1);
    QVERIFY(ch.menu->isVisible());
}

void TestKord3Page::titleBarCloseMidDiagramStopsEverything() {
    Chapter3 ch;
    ch.start(StepIndex);
    ch.play(3000);
    const int z = UnitKord4::Zaehler;
    ch.bild->Close();
    QCOMPARE(ch.bild->enabledTimers(), 0);
    QCOMPARE(ch.menuShown, 1);
    QVERIFY(ch.menu->isVisible());
    ch.play(60000);
    QCOMPARE(UnitKord4::Zaehler, z);
    QCOMPARE(ch.beeps(), 1);
}

void TestKord3Page::newVisitShowsAFreshPage() {
    Chapter3 ch;
    ch.start(Monomode);
    ch.play(3000);
    ch.bild->Close();
    // The menu creates a new instance for the next visit.
    auto* again = ch.app.create<TBild3>();
    again->Show();
    QCOMPARE(UnitKord3::Textseite, 1);
    QVERIFY(!again->Image1->isVisible());
    QVERIFY(!again->Image1->hasCanvas());
    for (const forms::Label* label : again->labels()) {
        QVERIFY(label->isVisible());
    }
    QCOMPARE(again->Button1->caption(), QStringLiteral("Stufenindexfaser"));
    QCOMPARE(again->Button2->caption(), QStringLiteral("Gradientenindexfaser"));
    QCOMPARE(again->Button3->caption(), QStringLiteral("Monomodefaser"));
    QCOMPARE(again->Button4->caption(), QStringLiteral("Zurück zum Menu"));
    QVERIFY(again->Button1->isEnabled() && again->Button2->isEnabled() &&
            again->Button3->isEnabled());
    QCOMPARE(again->enabledTimers(), 0);
}

void TestKord3Page::diagramLengths_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("ms"); // from the press until every timer stands
    // 1 s delay, 601 or 651 ticks of 10 ms, and for the graded-index fibre 1 s to its text.
    QTest::addRow("step-index") << int(StepIndex) << 7010;
    QTest::addRow("graded-index") << int(GradedIndex) << 8010;
    QTest::addRow("monomode") << int(Monomode) << 7510;
}

void TestKord3Page::diagramLengths() {
    QFETCH(int, diagram);
    QFETCH(int, ms);
    Chapter3 ch;
    ch.start(diagram);
    const auto start = ch.clock.now();
    QVERIFY(ch.playToEnd());
    QCOMPARE(int(ch.clock.now() - start), ms);
    // The finished picture stands.
    const QImage finished = ch.picture();
    ch.play(60000);
    QCOMPARE(ch.picture(), finished);
}

QTEST_MAIN(TestKord3Page)
#include "tst_kord3_page.moc"
