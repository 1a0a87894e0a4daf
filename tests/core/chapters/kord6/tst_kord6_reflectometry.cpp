// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 6, reflectometry: the reflectometer page, the frame of the backscatter diagram, and
// the example trace with its changing intervals, the ghost peak and the dash-dot alternative.

#include "Kord6Fixture.h"
#include "core/chapters/SurfaceChecks.h"

#include <QTest>
#include <cmath>

using namespace kord;
namespace U6 = chapters::UnitKord6;
using chaptertest::Expect;
using chaptertest::fact;
using chaptertest::Kord6Fixture;

namespace {

const QStringList kFirstPage{"4"};
const QStringList kFrame{"4", "4"};
const QStringList kExample{"4", "4", "4"};

// The moments of the steps after the third press, with the timer as created.
const QList<int> kMoments{1000, 1250, 2250, 2500, 3000, 4000,  4250,  5250,  5500,  6500,
                          6750, 7750, 8000, 9000, 9250, 11250, 13250, 15250, 17250, 17500};

int momentOfStep(int step) {
    return kMoments[step];
}

// Whether the rectangle holds text in `colour` on white: a pixel blended from white towards
// the colour (small text is antialiased, so it may hold no pixel of the pure colour).
bool inked(const kord::draw::Surface& s, const QRect& r, Colour colour) {
    const int target[3] = {int(colour >> 16) & 0xFF, int(colour >> 8) & 0xFF, int(colour) & 0xFF};
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const Colour p = s.pixel(x, y);
            const int got[3] = {int(p >> 16) & 0xFF, int(p >> 8) & 0xFF, int(p) & 0xFF};
            if (p == clWhite) {
                continue;
            }
            double t = -1;
            bool blend = true;
            for (int c = 0; c < 3 && blend; ++c) {
                if (target[c] == 255) {
                    blend = got[c] == 255;
                    continue;
                }
                const double tc = double(255 - got[c]) / (255 - target[c]);
                blend = t < 0 || std::abs(tc - t) < 0.03;
                t = tc;
            }
            if (blend && t > 0.2) {
                return true;
            }
        }
    }
    return false;
}

QList<int> shifted(int by) {
    QList<int> moments;
    for (int m : kMoments) {
        moments << m + by;
    }
    return moments;
}

} // namespace

class TestKord6Reflectometry : public QObject {
    Q_OBJECT
private slots:
    void stepMoments_data();
    void stepMoments();
    void thirdPressDrawsNothingAtOnce();
    void pictureFacts_data();
    void pictureFacts();
    void texts_data();
    void texts();
    void tracePiecesJoinAsGiven();
    void dashDotAlternativeFromTheSplice();
    void nextPressAfterTheRunShowsTheFirstPage();
};

void TestKord6Reflectometry::stepMoments_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<int>>("moments");
    QTest::addRow("as created: step 19 at 17.5 s") << QStringList{} << kMoments;
    QTest::addRow("after a complete run") << QStringList{"4", "4", "4", "+18000"} << kMoments;
    QTest::addRow("after a run interrupted at 2 s, the first step 2 s after the press")
        << QStringList{"4", "4", "4", "+12000", "1"} << shifted(1000);
    QTest::addRow("after a run interrupted at 500 ms")
        << QStringList{"4", "4", "4", "+2700", "5"} << shifted(-500);
    QTest::addRow("after a run interrupted at 250 ms")
        << QStringList{"4", "4", "4", "+1100", "3"} << shifted(-750);
}

void TestKord6Reflectometry::stepMoments() {
    QFETCH(QStringList, before);
    QFETCH(QList<int>, moments);
    Kord6Fixture f;
    f.perform(before);
    f.perform(kExample);
    QCOMPARE(U6::Schritt4, 0);
    QCOMPARE(f.stepTimes(U6::Schritt4), moments);
    QCOMPARE(U6::Schritt4, 20);
    QCOMPARE(f.bild->Timer4->interval(), 1000);
    QVERIFY(f.bild->Button4->isEnabled());
    QCOMPARE(f.bild->Button4->caption(), QStringLiteral("Reflektometrie"));
}

void TestKord6Reflectometry::thirdPressDrawsNothingAtOnce() {
    Kord6Fixture f;
    f.perform(kFrame);
    const QImage frame = f.picture();
    f.bild->Button4->click();
    QCOMPARE(f.picture(), frame);
    f.clock.advance(999);
    QCOMPARE(f.picture(), frame);
    f.clock.advance(1);
    QVERIFY(f.picture() != frame);
}

void TestKord6Reflectometry::pictureFacts_data() {
    chaptertest::addPictureFactColumns();
    using E = Expect;

    // ---- The reflectometer. ----
    fact("underline", kFirstPage, 0, QRect(30, 40, 175, 1), clNavy, E::All);
    fact("underline ends at 204", kFirstPage, 0, QRect(205, 40, 20, 1), clNavy, E::None);
    fact("instrument outline dashed", kFirstPage, 0, QRect(70, 295, 385, 1), clWhite, E::Contains);
    fact("instrument outline black dashes", kFirstPage, 0, QRect(70, 295, 385, 1), clBlack,
         E::Contains);
    fact("display teal", kFirstPage, 0, QRect(96, 406, 2, 38), clTeal, E::All);
    fact("trace on the display", kFirstPage, 0, QRect(98, 445, 45, 1), clAqua, E::All);
    fact("fibre", kFirstPage, 0, QRect(405, 350, 135, 1), clTeal, E::All);
    fact("fibre end", kFirstPage, 0, QRect(701, 348, 1, 4), clBlack, E::All);
    fact("beam splitter three pixels wide", kFirstPage, 0, QRect(385, 340, 21, 21), clFuchsia,
         E::Contains);
    fact("connection to the trigger", kFirstPage, 0, QRect(215, 350, 20, 1), clBlack, E::All);
    fact("distance arrow in red", kFirstPage, 0, QRect(481, 357, 15, 1), clRed, E::All);
    fact("rows below 540 untouched", kFirstPage, 0, QRect(0, 540, 792, 33), clSilver, E::All);

    // ---- The second page and the frame. ----
    fact("frame top", kFrame, 0, QRect(150, 300, 340, 1), clBlack, E::All);
    fact("frame inside white", kFrame, 0, QRect(152, 301, 337, 172), clWhite, E::All);
    fact("level marks", kFrame, 0, QRect(148, 315, 2, 1), clBlack, E::All);
    fact("last level mark", kFrame, 0, QRect(148, 450, 2, 1), clBlack, E::All);
    fact("no level mark at 465", kFrame, 0, QRect(148, 465, 2, 1), clBlack, E::None);
    fact("distance marks", kFrame, 0, QRect(170, 475, 1, 2), clBlack, E::All);
    fact("last distance mark", kFrame, 0, QRect(470, 475, 1, 2), clBlack, E::All);
    fact("panel of this page", kFrame, 0, QRect(5, 250, 140, 40), clWhite, E::Contains);
    fact("bullet lines", kFrame, 0, QRect(200, 190, 300, 56), clNavy, E::Contains);

    // ---- The example trace. ----
    fact("start pulse early", kExample, momentOfStep(0) - 1, QRect(151, 355, 2, 1), clBlack,
         E::None);
    fact("start pulse", kExample, momentOfStep(0), QRect(151, 355, 2, 1), clBlack, E::All);
    fact("start pulse falls to 385", kExample, momentOfStep(0), QRect(155, 384, 1, 1), clBlack,
         E::All);
    fact("first section", kExample, momentOfStep(2), QRect(156, 385, 64, 6), clBlack, E::Contains);
    fact("connector peak", kExample, momentOfStep(5), QRect(221, 365, 2, 1), clBlack, E::All);
    fact("splice step early", kExample, momentOfStep(9) - 1, QRect(359, 411, 4, 6), clBlack,
         E::None);
    fact("splice step", kExample, momentOfStep(9), QRect(359, 411, 1, 1), clBlack, E::All);
    fact("fibre end peak", kExample, momentOfStep(13), QRect(477, 410, 2, 2), clBlack, E::Contains);
    fact("ghost peak early", kExample, momentOfStep(16) - 1, QRect(290, 395, 6, 13), clFuchsia,
         E::None);
    fact("ghost peak", kExample, momentOfStep(16), QRect(292, 395, 2, 1), clFuchsia, E::All);
    fact("dash-dot early", kExample, momentOfStep(18) - 1, QRect(363, 405, 110, 6), clFuchsia,
         E::None);
    fact("dash-dot alternative", kExample, momentOfStep(18), QRect(363, 405, 110, 6), clFuchsia,
         E::Contains);
}

void TestKord6Reflectometry::pictureFacts() {
    QVERIFY(chaptertest::pictureFactHolds());
}

void TestKord6Reflectometry::texts_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Colour>("colour");
    QTest::addRow("Startimpuls") << 1 << QRect(151, 330, 60, 12) << clNavy;
    QTest::addRow("1.LWL-Abschnitt") << 3 << QRect(152, 415, 80, 12) << clNavy;
    QTest::addRow("slope note") << 4 << QRect(160, 445, 160, 26) << clRed;
    QTest::addRow("Steckverbinder") << 6 << QRect(210, 335, 80, 27) << clNavy;
    QTest::addRow("Spleiß oder Knickstelle") << 10 << QRect(340, 345, 60, 27) << clNavy;
    QTest::addRow("Faserende") << 14 << QRect(435, 370, 50, 12) << clNavy;
    QTest::addRow("Phänomene") << 15 << QRect(500, 300, 70, 12) << clRed;
    QTest::addRow("Geistern") << 15 << QRect(550, 335, 50, 12) << clFuchsia;
    QTest::addRow("ghost label 1") << 16 << QRect(290, 380, 8, 12) << clFuchsia;
    QTest::addRow("second phenomenon") << 17 << QRect(500, 355, 240, 12) << clNavy;
    QTest::addRow("negativen") << 17 << QRect(690, 370, 50, 12) << clFuchsia;
    QTest::addRow("alternative's label 2") << 18 << QRect(390, 380, 8, 12) << clFuchsia;
}

// Each text appears with its step, not before, in its colour.
void TestKord6Reflectometry::texts() {
    QFETCH(int, step);
    QFETCH(QRect, area);
    QFETCH(Colour, colour);
    Kord6Fixture f;
    f.perform(kExample);
    f.clock.advance(momentOfStep(step) - 1);
    QVERIFY(!inked(f.surface(), area, colour));
    f.clock.advance(1);
    QVERIFY(inked(f.surface(), area, colour));
}

// Each piece begins where the previous one ended or one column to the right of it. A line
// leaves out its end point, so where the next piece starts one column further on, that column
// holds nothing of the trace; every other column from the start pulse to the fall at the fibre
// end holds a black pixel of it, and the trace stops there.
void TestKord6Reflectometry::tracePiecesJoinAsGiven() {
    Kord6Fixture f;
    f.perform(kExample);
    f.clock.advance(momentOfStep(14));
    const QList<int> leftOut{358, 362, 475};
    for (int x = 151; x <= 484; ++x) {
        const int black = chaptertest::countPixels(f.surface(), QRect(x, 301, 1, 173), clBlack);
        QVERIFY2(leftOut.contains(x) ? black == 0 : black > 0,
                 qPrintable(QStringLiteral("column %1").arg(x)));
    }
    QCOMPARE(chaptertest::countPixels(f.surface(), QRect(485, 301, 4, 173), clBlack), 0);
    // Where a piece starts on the previous one's end point, and where one column further on.
    for (const QPoint& start : {QPoint(155, 385), QPoint(220, 390), QPoint(228, 405),
                                QPoint(359, 411), QPoint(363, 417), QPoint(476, 424)}) {
        QCOMPARE(f.surface().pixel(start.x(), start.y()), clBlack);
    }
    for (const QPoint& end :
         {QPoint(227, 404), QPoint(358, 410), QPoint(362, 416), QPoint(475, 425)}) {
        QCOMPARE(f.surface().pixel(end.x(), end.y()), clWhite);
    }
}

// The alternative starts at the splice and ends where the solid trace ends; its gaps are
// painted in the white brush, also where it runs over the black trace.
void TestKord6Reflectometry::dashDotAlternativeFromTheSplice() {
    Kord6Fixture f;
    f.perform(kExample);
    f.clock.advance(momentOfStep(17));
    const QImage before = f.picture();
    f.clock.advance(momentOfStep(18) - momentOfStep(17));
    const QImage after = f.picture();
    QCOMPARE(f.surface().pixel(359, 411), clFuchsia);
    int blackToWhite = 0;
    const QRect label(390, 380, 12, 16); // the "2" written in this step
    for (int y = 300; y < 475; ++y) {
        for (int x = 355; x < 490; ++x) {
            if (label.contains(x, y)) {
                continue;
            }
            const QRgb was = before.pixel(x, y) & 0xFFFFFF;
            const QRgb now = after.pixel(x, y) & 0xFFFFFF;
            if (was != now) {
                QVERIFY(now == clFuchsia || now == clWhite);
                blackToWhite += (was == clBlack && now == clWhite) ? 1 : 0;
            }
        }
    }
    QVERIFY(blackToWhite > 0);
    QCOMPARE(f.bild->canvas().pen().style, psSolid);
}

void TestKord6Reflectometry::nextPressAfterTheRunShowsTheFirstPage() {
    QImage firstPage;
    {
        Kord6Fixture d;
        d.perform(kFirstPage);
        firstPage = d.picture();
    }
    Kord6Fixture f;
    f.perform(kExample);
    QVERIFY(f.playToEnd());
    f.bild->Button4->click();
    QCOMPARE(f.picture(), firstPage);
    QCOMPARE(f.bild->Button4->caption(), QStringLiteral("Fortsetzung"));
}

QTEST_MAIN(TestKord6Reflectometry)
#include "tst_kord6_reflectometry.moc"
