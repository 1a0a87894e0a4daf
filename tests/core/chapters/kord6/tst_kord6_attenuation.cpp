// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 6, attenuation measurement: the three pages, completed step by step by Timer5, with
// the intervals the steps set and carry over to the next page.

#include "Kord6Fixture.h"
#include "core/chapters/SurfaceChecks.h"

#include <QTest>

using namespace kord;
namespace U6 = chapters::UnitKord6;
using chaptertest::Expect;
using chaptertest::fact;
using chaptertest::Kord6Fixture;

namespace {

// Presses that lead to the start of each page, each earlier page complete.
const QStringList kPage1{"1"};
const QStringList kPage2{"1", "+17000", "1"};
const QStringList kPage3{"1", "+17000", "1", "+5000", "1"};

} // namespace

class TestKord6Attenuation : public QObject {
    Q_OBJECT
private slots:
    void stepMoments_data();
    void stepMoments();
    void pictureFacts_data();
    void pictureFacts();
    void secondPageStartsWithTheCompleteSetUp();
    void pageAfterReturnIsTheFirst();
    void captionsAlongThePages();
};

void TestKord6Attenuation::stepMoments_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<int>>("moments"); // of steps first ... last, from the press
    QTest::addColumn<int>("firstStep");
    QTest::addRow("page 1 as created: 2 s, then 5 s to read the set-up, then 1 s")
        << QStringList{} << QList<int>{2000, 4000, 6000, 8000, 10000, 15000, 16000, 17000} << 0;
    QTest::addRow("page 2 keeps page 1's 1 s, its step 10 sets 2 s")
        << QStringList{"1", "+17000"} << QList<int>{1000, 2000, 3000, 5000} << 8;
    QTest::addRow("page 3 at 2 s until step 14 sets 1 s")
        << QStringList{"1", "+17000", "1", "+5000"} << QList<int>{2000, 4000, 6000, 7000, 8000}
        << 12;
    QTest::addRow("page 1 after page 3 at 1 s")
        << QStringList{"1", "+17000", "1", "+5000", "1", "+8000"}
        << QList<int>{1000, 2000, 3000, 4000, 5000, 10000, 11000, 12000} << 0;
    QTest::addRow("page 1 after one interrupted at 5 s")
        << QStringList{"1", "+10000", "2"}
        << QList<int>{5000, 10000, 15000, 20000, 25000, 30000, 31000, 32000} << 0;
    QTest::addRow("page 1 after one interrupted at 2 s of page 2")
        << QStringList{"1", "+17000", "1", "+3000", "3"}
        << QList<int>{2000, 4000, 6000, 8000, 10000, 15000, 16000, 17000} << 0;
}

void TestKord6Attenuation::stepMoments() {
    QFETCH(QStringList, before);
    QFETCH(QList<int>, moments);
    QFETCH(int, firstStep);
    Kord6Fixture f;
    f.perform(before);
    f.bild->Button1->click();
    QCOMPARE(U6::Schritt5, firstStep);
    QVERIFY(!f.bild->Button1->isEnabled());
    QCOMPARE(f.stepTimes(U6::Schritt5), moments);
    // The last step stops the timer and gives the button back.
    QCOMPARE(U6::Schritt5, firstStep + moments.size());
    QCOMPARE(f.bild->enabledTimers(), 0);
    QVERIFY(f.bild->Button1->isEnabled());
}

void TestKord6Attenuation::pictureFacts_data() {
    chaptertest::addPictureFactColumns();
    using E = Expect;

    // ---- Page 1: the through measurement. ----
    fact("1 press: heading underline", kPage1, 0, QRect(30, 40, 330, 1), clNavy, E::All);
    fact("1 press: underline ends at 359", kPage1, 0, QRect(360, 40, 100, 1), clNavy, E::None);
    fact("1 press: white panel", kPage1, 0, QRect(5, 220, 783, 245), clWhite, E::All);
    fact("1 press: rows below 540 untouched", kPage1, 0, QRect(0, 540, 792, 33), clSilver, E::All);
    fact("1 step 0 early", kPage1, 1999, QRect(80, 95, 140, 16), clBlue, E::None);
    fact("1 step 0: Durchgangsmessung in blue", kPage1, 2000, QRect(80, 95, 140, 16), clBlue,
         E::Contains);
    fact("1 step 0: P1 in fuchsia", kPage1, 2000, QRect(730, 95, 20, 18), clFuchsia, E::Contains);
    fact("1 step 0: eingespeist", kPage1, 2000, QRect(30, 115, 75, 16), clNavy, E::Contains);
    fact("1 step 1 early", kPage1, 3999, QRect(150, 310, 50, 1), clBlack, E::None);
    fact("1 step 1: sender", kPage1, 4000, QRect(150, 310, 50, 1), clBlack, E::All);
    fact("1 step 1: fibre", kPage1, 4000, QRect(200, 330, 130, 1), clBlack, E::All);
    fact("1 step 1: coil", kPage1, 4000, QRect(330, 300, 81, 1), clBlack, E::Contains);
    fact("1 step 2 early", kPage1, 5999, QRect(206, 330, 15, 1), clFuchsia, E::None);
    fact("1 step 2: input arrow", kPage1, 6000, QRect(206, 330, 15, 1), clFuchsia, E::All);
    fact("1 step 2: P1 under it", kPage1, 6000, QRect(210, 340, 20, 18), clFuchsia, E::Contains);
    fact("1 step 3 early", kPage1, 7999, QRect(500, 115, 20, 18), clFuchsia, E::None);
    fact("1 step 3: P2 in the sentence", kPage1, 8000, QRect(500, 115, 20, 18), clFuchsia,
         E::Contains);
    fact("1 step 4 early", kPage1, 9999, QRect(540, 310, 50, 1), clBlack, E::None);
    fact("1 step 4: meter", kPage1, 10000, QRect(540, 310, 50, 1), clBlack, E::All);
    fact("1 step 4: output arrow in the fuchsia pen", kPage1, 10000, QRect(506, 330, 15, 1),
         clFuchsia, E::All);
    fact("1 step 5 early", kPage1, 14999, QRect(30, 135, 700, 36), clNavy, E::None);
    fact("1 step 5: total attenuation", kPage1, 15000, QRect(30, 135, 700, 36), clNavy,
         E::Contains);
    fact("1 step 6: empty yellow box", kPage1, 16000, QRect(331, 476, 133, 43), clYellow, E::All);
    fact("1 step 6: black outline", kPage1, 16000, QRect(330, 475, 135, 1), clBlack, E::All);
    fact("1 step 7 early", kPage1, 16999, QRect(418, 498, 20, 1), clRed, E::None);
    fact("1 step 7: fraction bar", kPage1, 17000, QRect(418, 498, 20, 1), clRed, E::All);
    fact("1 step 7: bar ends at 437", kPage1, 17000, QRect(438, 498, 1, 1), clRed, E::None);

    // ---- Page 2: looped back. ----
    fact("2 press: far-end meter still there", kPage2, 0, QRect(540, 310, 50, 1), clBlack, E::All);
    fact("2 press: leading line", kPage2, 0, QRect(30, 70, 300, 16), clNavy, E::Contains);
    fact("2 press: formula of page 1 cleared", kPage2, 0, QRect(330, 466, 200, 74), clYellow,
         E::None);
    fact("2 step 8: text", kPage2, 1000, QRect(30, 95, 700, 36), clNavy, E::Contains);
    fact("2 step 9 early", kPage2, 1999, QRect(201, 400, 305, 1), clBlack, E::None);
    fact("2 step 9: return fibre", kPage2, 2000, QRect(201, 400, 305, 1), clBlack, E::All);
    fact("2 step 9: meter at the sending end", kPage2, 2000, QRect(150, 380, 50, 1), clBlack,
         E::All);
    fact("2 step 10: far end erased", kPage2, 3000, QRect(510, 270, 240, 170), clWhite, E::All);
    fact("2 step 10: loop", kPage2, 3000, QRect(505, 330, 1, 71), clFuchsia, E::All);
    fact("2 step 10: returning arrow", kPage2, 3000, QRect(210, 400, 15, 1), clFuchsia, E::All);
    fact("2 step 10: arrow tip only", kPage2, 3000, QRect(206, 400, 4, 1), clBlack, E::All);
    fact("2 step 11 early", kPage2, 4999, QRect(30, 140, 700, 56), clBlue, E::None);
    fact("2 step 11: caveat in blue", kPage2, 5000, QRect(30, 140, 700, 56), clBlue, E::Contains);
    fact("2 step 11: wider box", kPage2, 5000, QRect(330, 475, 145, 1), clBlack, E::All);
    fact("2 step 11: fraction bar", kPage2, 5000, QRect(418, 498, 20, 1), clRed, E::All);

    // ---- Page 3: cut back. ----
    fact("3 press: alpha in the blanks", kPage3, 0, QRect(340, 49, 12, 18), clRed, E::Contains);
    fact("3 press: empty panel", kPage3, 0, QRect(5, 220, 783, 245), clWhite, E::All);
    fact("3 step 12 early", kPage3, 1999, QRect(50, 230, 70, 16), clRed, E::None);
    fact("3 step 12: Beispiel", kPage3, 2000, QRect(50, 230, 70, 16), clRed, E::Contains);
    fact("3 step 12: receiver", kPage3, 2000, QRect(440, 310, 50, 1), clBlack, E::All);
    fact("3 step 12: arrow into the receiver", kPage3, 2000, QRect(416, 330, 15, 1), clFuchsia,
         E::All);
    fact("3 step 13 early", kPage3, 3999, QRect(260, 327, 1, 7), clRed, E::None);
    fact("3 step 13: cut", kPage3, 4000, QRect(260, 327, 1, 6), clRed, E::All);
    fact("3 step 13: second cut line", kPage3, 4000, QRect(262, 327, 1, 6), clRed, E::All);
    fact("3 step 13: fibre kept between the cuts", kPage3, 4000, QRect(261, 330, 1, 1), clBlack,
         E::All);
    fact("3 step 14: short piece's receiver", kPage3, 6000, QRect(260, 380, 50, 1), clBlack,
         E::All);
    fact("3 step 14: red outline", kPage3, 6000, QRect(300, 475, 201, 1), clRed, E::All);
    fact("3 step 14: empty yellow box", kPage3, 6000, QRect(301, 476, 199, 44), clYellow, E::All);
    fact("3 step 15 early", kPage3, 6999, QRect(460, 500, 20, 1), clRed, E::None);
    fact("3 step 15: fraction bar", kPage3, 7000, QRect(460, 500, 20, 1), clRed, E::All);
    fact("3 step 15: alpha", kPage3, 7000, QRect(333, 490, 10, 16), clRed, E::Contains);
}

void TestKord6Attenuation::pictureFacts() {
    QVERIFY(chaptertest::pictureFactHolds());
}

// Page 2 paints, at its press, the panel exactly as page 1 left it.
void TestKord6Attenuation::secondPageStartsWithTheCompleteSetUp() {
    Kord6Fixture f;
    f.perform({"1", "+17000"});
    const QImage first = f.picture();
    f.bild->Button1->click();
    const QImage second = f.picture();
    const QRect panel(5, 220, 783, 245);
    QCOMPARE(second.copy(panel), first.copy(panel));
    QVERIFY(second.copy(0, 0, 792, 220) != first.copy(0, 0, 792, 220));
}

void TestKord6Attenuation::pageAfterReturnIsTheFirst() {
    QImage direct;
    {
        Kord6Fixture d;
        d.perform({"1"});
        QVERIFY(d.playToEnd());
        direct = d.picture();
    }
    Kord6Fixture f;
    f.perform({"1", "+17000", "1", "+2500", "5", "1"});
    QVERIFY(f.playToEnd());
    QCOMPARE(f.picture(), direct);
    QCOMPARE(f.bild->Button1->caption(), QStringLiteral("Fortsetzung 1"));
}

void TestKord6Attenuation::captionsAlongThePages() {
    Kord6Fixture f;
    const QStringList captions{"Fortsetzung 1", "Fortsetzung 2", "Dämpfungsmessung",
                               "Fortsetzung 1"};
    for (const QString& caption : captions) {
        f.bild->Button1->click();
        QCOMPARE(f.bild->Button1->caption(), caption);
        // A press while the page is being completed does nothing.
        f.bild->Button1->click();
        QCOMPARE(f.bild->Button1->caption(), caption);
        QVERIFY(f.playToEnd());
    }
}

QTEST_MAIN(TestKord6Attenuation)
#include "tst_kord6_attenuation.moc"
