// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 2: the page, the back button and the three fibre-structure pictures.

#include "chapters/kord2/UnitKord2.h"
#include "core/chapters/ChapterFixture.h"
#include "core/chapters/SurfaceChecks.h"
#include "desktop/frontend/Fonts.h"
#include "desktop/frontend/PixelView.h"
#include "draw/GlyphText.h"
#include "draw/Surface.h"

#include <QRegion>
#include <QTest>
#include <memory>

using namespace kord;
using chapters::TBild2;
using chaptertest::Expect;
using chaptertest::holds;

namespace {

struct Fixture : chaptertest::ChapterFixture<TBild2> {
    forms::Button* pictureButton(int picture) const {
        forms::Button* buttons[] = {bild->Button1, bild->Button2, bild->Button3};
        return buttons[picture];
    }
};

// The picture a fresh screen draws for one button.
QImage freshPicture(int picture) {
    Fixture f;
    f.pictureButton(picture)->click();
    return desktop::pixelView(f.surface().buffer()).copy();
}

const char* const kPictureNames[] = {"step-index", "graded-index", "monomode"};

// Where the items of the picture table draw, in any of the three pictures; everything outside
// is the common drawing.
QRegion itemAreas() {
    QRegion areas;
    areas += QRect(30, 14, 570, 25); // H: the heading
    areas += QRect(349, 40, 132, 1); // U: the end of its underline
    for (int row : {170, 180, 197, 203, 220, 230}) {
        areas += QRect(70, row, 308, 1); // C1, C2 up to E: the core's dotted edges
    }
    areas += QRect(55, 170, 31, 61);   // [L]
    areas += QRect(415, 170, 31, 61);  // [R]
    areas += QRect(130, 151, 80, 49);  // [M1] [M2] [K1] [K2]: "Mantel n_m", "Kern n_k"
    areas += QRect(518, 144, 30, 115); // [T]: the radius marks' numbers
    areas += QRect(548, 170, 2, 61);   // [T]: their ticks
    areas += QRect(655, 205, 20, 11);  // [X15]: "1.5"
    areas += QRect(547, 150, 90, 101); // [P]: the profile
    areas += QRect(595, 205, 66, 16);  // [P]: its labels
    areas += QRect(50, 360, 742, 165); // [A] [B] [S1] [S2] [Q] [U2]: paragraph and examples
    return areas;
}

} // namespace

class TestKord2 : public QObject {
    Q_OBJECT
private slots:
    void opensOnThePageWithEmptyImage();
    void pageLabels_data();
    void pageLabels();
    void pictureButtonShowsPictureBackReturnsThenCloses_data();
    void pictureButtonShowsPictureBackReturnsThenCloses();
    void picturesAgreeOutsideTheTableItems_data();
    void picturesAgreeOutsideTheTableItems();
    void tableItemsAreDrawnWhereGiven_data();
    void tableItemsAreDrawnWhereGiven();
    void tableTextsAreDrawnAsGiven_data();
    void tableTextsAreDrawnAsGiven();
    void laterPictureLeavesNothingOfEarlier_data();
    void laterPictureLeavesNothingOfEarlier();
};

void TestKord2::opensOnThePageWithEmptyImage() {
    chapters::UnitKord6::Textseite = 0;
    Fixture f;
    QCOMPARE(chapters::UnitKord6::Textseite, 1);
    QCOMPARE(f.bild->caption(), QStringLiteral("Aufbau der Lichtwellenleiter"));
    QCOMPARE(f.bild->left(), 100);
    QCOMPARE(f.bild->top(), 50);
    // The image control stands over the page from the start but holds no bitmap yet.
    QVERIFY(f.bild->Image1->isVisible());
    QCOMPARE(coretest::geometryOf(*f.bild->Image1), QRect(0, 0, 792, 573));
    QVERIFY(!f.bild->Image1->hasCanvas());
    for (const forms::Label* label : f.bild->labels()) {
        QVERIFY2(label->isVisible(), qPrintable(QString::fromStdString(label->name())));
    }
    QCOMPARE(f.bild->Button4->caption(), QStringLiteral("Zurück zum Menü"));
    QCOMPARE(f.bild->enabledTimers(), 0);
    const QList<QPair<forms::Button*, QString>> buttons{{f.bild->Button1, "Stufenindex-LWL"},
                                                        {f.bild->Button2, "Gradientenindex-LWL"},
                                                        {f.bild->Button3, "Monomode-LWL"}};
    int left = 180;
    for (const auto& [button, caption] : buttons) {
        QCOMPARE(button->caption(), caption);
        QCOMPARE(coretest::geometryOf(*button), QRect(left, 545, 110, 25));
        left += 110;
    }
    QCOMPARE(coretest::geometryOf(*f.bild->Button4), QRect(510, 545, 110, 25));
}

void TestKord2::pageLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("caption");
    QTest::addRow("Label1 heading") << "Label1" << QRect(50, 25, 673, 25) << 21 << false << true
                                    << QStringLiteral("2. Aufbau der Lichtwellenleiter");
    QTest::addRow("Label2 hyphenation kept")
        << "Label2" << QRect(50, 80, 670, 40) << 16 << true << false
        << QStringLiteral("In diesem Abschnitt werden die verschiedenen Typen der "
                          "Lichtwellenleiter und die we- sentlichen Unterschiede ihres Aufbaus "
                          "vorgestellt.");
    QTest::addRow("Label4 two blanks and trailing blank")
        << "Label4" << QRect(50, 120, 670, 58) << 16 << true << false
        << QStringLiteral("Ein Lichtwellenleiter setzt sich aus dem Kern und dem Mantel "
                          "zusammen.  Beide beste- hen aus Glas mit unterschiedlicher Brechzahl, "
                          "die schon bei der Herstellung untrennbar miteinander verbunden "
                          "werden. ");
    QTest::addRow("Label5 umlaut")
        << "Label5" << QRect(50, 178, 670, 58) << 16 << true << false
        << QStringLiteral("Dazu wird im Brennofen ein zylindrischer Glasblock mit mehreren "
                          "Zentimetern Durch- messer erzeugt, der bereits das Brechzahlprofil "
                          "des zukünftigen Lichtwellenleiters be- sitzt. Aus diesem wird dann in "
                          "einem Lichtbogen der LWL gezogen.");
    QTest::addRow("Label6 sharp s")
        << "Label6" << QRect(50, 236, 670, 58) << 16 << true << false
        << QStringLiteral("Außen wird der LWL mit einer meistens durchsichtigen Plasthülle, dem "
                          "sogenannten Primärcoating überzogen. Darüber befinden sich dann "
                          "Schichten zum Schutz gegen Druck- und Zugbelastung.");
    QTest::addRow("Label3 below the others")
        << "Label3" << QRect(50, 400, 670, 50) << 16 << true << false
        << QStringLiteral("Hier werden noch keine Ausführungen über die Wirkmechanismen "
                          "gemacht. Sehen sie sich dazu bitte die anderen Abschnitte an.");
}

void TestKord2::pageLabels() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelHeight);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QString, caption);
    Fixture f;
    chaptertest::verifyPageLabel(*f.bild, name, geometry, caption, pixelHeight, bold, underline);
}

void TestKord2::pictureButtonShowsPictureBackReturnsThenCloses_data() {
    QTest::addColumn<int>("picture");
    for (int p = 0; p < 3; ++p) {
        QTest::addRow("%s", kPictureNames[p]) << p;
    }
}

void TestKord2::pictureButtonShowsPictureBackReturnsThenCloses() {
    QFETCH(int, picture);
    const QImage direct = freshPicture(picture);
    Fixture f;
    f.pictureButton(picture)->click();
    QCOMPARE(chapters::UnitKord6::Textseite, 0);
    QVERIFY(f.bild->Image1->isVisible());
    for (const forms::Label* label : f.bild->labels()) {
        QVERIFY(!label->isVisible());
    }
    QCOMPARE(f.bild->Button4->caption(), QStringLiteral("Zurück"));
    // Drawn at once, with nothing left running.
    QCOMPARE(f.bild->enabledTimers(), 0);
    QCOMPARE(desktop::pixelView(f.surface().buffer()), direct);
    const QImage shown = desktop::pixelView(f.surface().buffer()).copy();

    f.bild->Button4->click();
    QCOMPARE(chapters::UnitKord6::Textseite, 1);
    QVERIFY(!f.bild->Image1->isVisible());
    for (const forms::Label* label : f.bild->labels()) {
        QVERIFY(label->isVisible());
    }
    QCOMPARE(f.bild->Button4->caption(), QStringLiteral("Zurück zum Menü"));
    QVERIFY(f.bild->isVisible());
    QCOMPARE(f.menuShown, 0);
    QCOMPARE(desktop::pixelView(f.surface().buffer()), shown); // kept while hidden

    f.bild->Button4->click();
    QVERIFY(f.bild->isClosed());
    QCOMPARE(f.menuShown, 1);
    QVERIFY(f.menu->isVisible());
}

void TestKord2::picturesAgreeOutsideTheTableItems_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addRow("step-index vs graded-index") << 0 << 1;
    QTest::addRow("step-index vs monomode") << 0 << 2;
    QTest::addRow("graded-index vs monomode") << 1 << 2;
}

void TestKord2::picturesAgreeOutsideTheTableItems() {
    QFETCH(int, a);
    QFETCH(int, b);
    const QImage first = freshPicture(a);
    const QImage second = freshPicture(b);
    const QRegion items = itemAreas();
    int compared = 0;
    int mismatches = 0;
    QString firstMismatch;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (items.contains(QPoint(x, y))) {
                continue;
            }
            ++compared;
            if (first.pixel(x, y) != second.pixel(x, y)) {
                if (mismatches++ == 0) {
                    firstMismatch = QStringLiteral("(%1, %2)").arg(x).arg(y);
                }
            }
        }
    }
    QVERIFY2(
        mismatches == 0,
        qPrintable(
            QStringLiteral("%1 pixels differ, first at %2").arg(mismatches).arg(firstMismatch)));
    // The comparison covers most of the surface, not just a corner of it.
    QVERIFY(compared > 792 * 573 / 2);
}

void TestKord2::tableItemsAreDrawnWhereGiven_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<Expect>("expect");

    struct Core {
        int U, C1, C2, E;
        QRect L, R; // normalised boxes, right and bottom exclusive as given
    };
    const Core cores[] = {
        {450, 170, 230, 377, QRect(QPoint(55, 170), QPoint(84, 229)),
         QRect(QPoint(415, 170), QPoint(444, 229))},
        {480, 180, 220, 377, QRect(QPoint(58, 180), QPoint(81, 219)),
         QRect(QPoint(418, 180), QPoint(441, 219))},
        // Core faces in 4 x 8 boxes: GDI leaves out the top and bottom rows of such narrow,
        // tall ellipses, so the drawn face spans rows 197 to 202.
        {350, 197, 203, 375, QRect(QPoint(68, 196), QPoint(71, 203)),
         QRect(QPoint(428, 197), QPoint(431, 202))},
    };
    for (int p = 0; p < 3; ++p) {
        const Core& c = cores[p];
        const char* n = kPictureNames[p];
        QTest::addRow("%s: underline too short", n)
            << p << QRect(30, 40, c.U - 30, 1) << clNavy << Expect::All;
        QTest::addRow("%s: underline too long", n)
            << p << QRect(c.U, 40, 40, 1) << clSilver << Expect::All;
        for (int row : {c.C1, c.C2}) {
            QTest::addRow("%s: core edge on row %d missing", n, row)
                << p << QRect(100, row, c.E - 100, 1) << clMaroon << Expect::Contains;
            QTest::addRow("%s: core edge on row %d runs past E", n, row)
                << p << QRect(c.E, row, 404 - c.E, 1) << clMaroon << Expect::None;
        }
        QTest::addRow("%s: left core face missing", n) << p << c.L << clMaroon << Expect::Contains;
        QTest::addRow("%s: left core face too wide", n)
            << p << QRect(c.L.left() - 4, c.L.top(), 4, c.L.height()) << clMaroon << Expect::None;
        QTest::addRow("%s: right core face top missing", n)
            << p << QRect(c.R.left(), c.R.top(), c.R.width(), 1) << clMaroon << Expect::Contains;
        QTest::addRow("%s: right core face bottom missing", n)
            << p << QRect(c.R.left(), c.R.bottom(), c.R.width(), 1) << clMaroon << Expect::Contains;
        QTest::addRow("%s: right core face too high", n)
            << p << QRect(c.R.left(), c.R.top() - 4, c.R.width(), 4) << clMaroon << Expect::None;
        QTest::addRow("%s: right core face too low", n)
            << p << QRect(c.R.left(), c.R.bottom() + 1, c.R.width(), 4) << clMaroon << Expect::None;
        // The common drawing is there in every picture.
        QTest::addRow("%s: secondary coating missing", n)
            << p << QRect(130, 90, 240, 1) << clOlive << Expect::All;
        QTest::addRow("%s: dotted primary coating missing", n)
            << p << QRect(120, 120, 200, 1) << clGreen << Expect::Contains;
        QTest::addRow("%s: dashed axis missing", n)
            << p << QRect(250, 200, 100, 1) << clRed << Expect::Contains;
        QTest::addRow("%s: radius axis missing", n)
            << p << QRect(550, 101, 1, 49) << clBlack << Expect::All;
    }
    // The index profile: a step at the core's edge, a curve, or a narrow step.
    QTest::addRow("step-index: index step at x 635 missing")
        << 0 << QRect(635, 171, 1, 58) << clBlack << Expect::All;
    QTest::addRow("step-index: index curve drawn")
        << 0 << QRect(615, 183, 14, 8) << clBlack << Expect::None;
    QTest::addRow("step-index: cladding index runs into the core")
        << 0 << QRect(600, 175, 1, 24) << clBlack << Expect::None;
    QTest::addRow("graded-index: index curve missing")
        << 1 << QRect(615, 183, 14, 8) << clBlack << Expect::Contains;
    QTest::addRow("graded-index: index step drawn")
        << 1 << QRect(635, 165, 5, 20) << clBlack << Expect::None;
    QTest::addRow("graded-index: cladding index below the core missing")
        << 1 << QRect(600, 221, 1, 29) << clBlack << Expect::All;
    QTest::addRow("monomode: cladding index up to the core missing")
        << 2 << QRect(600, 151, 1, 46) << clBlack << Expect::All;
    QTest::addRow("monomode: index step too wide")
        << 2 << QRect(635, 171, 1, 25) << clBlack << Expect::None;
    QTest::addRow("monomode: index curve drawn")
        << 2 << QRect(615, 183, 14, 8) << clBlack << Expect::None;
}

void TestKord2::tableItemsAreDrawnWhereGiven() {
    QFETCH(int, picture);
    QFETCH(QRect, area);
    QFETCH(Colour, colour);
    QFETCH(Expect, expect);
    Fixture f;
    f.pictureButton(picture)->click();
    QVERIFY(holds(f.surface(), area, colour, expect));
}

void TestKord2::tableTextsAreDrawnAsGiven_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("points");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<Colour>("background");
    QTest::addColumn<QString>("text");
    const QString headings[] = {
        QStringLiteral("2.1. Multimode-Stufenindex-Lichtwellenleiter"),
        QStringLiteral("2.2.Multimode-Gradientenindex-Lichtwellenleiter"),
        QStringLiteral("2.3. Monomode-Lichtwellenleiter"),
    };
    const QString examples[] = {
        QStringLiteral("Beispielwerte für Stufenindex-LWL sind:"),
        QStringLiteral("Beispielwerte für Gradientenindex-LWL sind:"),
        QStringLiteral("Beispielwerte für Monomode-LWL sind:"),
    };
    const QString firstLines[] = {
        QStringLiteral("Stufenindex-LWL waren ursprünglich der Prototyp der Glasfasern und "
                       "wurden hauptsächlich im 1. Fenster,"),
        QStringLiteral("Gradientenindex-LWL werden vorrangig für kurze Strecken, z.B. in lokalen "
                       "Netzen (LAN) bzw. im Orts-"),
        QStringLiteral("Monomode-LWL sind in der Regel als Stufenindexfaser ausgeführt. Ob nur "
                       "ein Modus ausbreitungsfähig"),
    };
    const int x15[] = {655, 657, 655};
    for (int p = 0; p < 3; ++p) {
        const char* n = kPictureNames[p];
        QTest::addRow("%s: heading", n)
            << p << QPoint(30, 15) << 16 << clNavy << clSilver << headings[p];
        QTest::addRow("%s: examples' introduction", n)
            << p << QPoint(50, 450) << 12 << clNavy << clSilver << examples[p];
        QTest::addRow("%s: first paragraph line", n)
            << p << QPoint(50, 360) << 12 << clNavy << clSilver << firstLines[p];
        QTest::addRow("%s: index mark 1.5", n)
            << p << QPoint(x15[p], 205) << 8 << clBlack << clWhite << QStringLiteral("1.5");
    }
}

// A text drawn by the picture matches the same text drawn alone, in the same font, on the
// background it stands on.
void TestKord2::tableTextsAreDrawnAsGiven() {
    QFETCH(int, picture);
    QFETCH(QPoint, at);
    QFETCH(int, points);
    QFETCH(Colour, colour);
    QFETCH(Colour, background);
    QFETCH(QString, text);
    Fixture f;
    f.pictureButton(picture)->click();

    draw::Surface expected(792, 573);
    expected.setBrushColour(background);
    expected.FillRect(0, 0, 792, 573);
    expected.setFontName("Arial");
    expected.setFontSize(points);
    expected.setFontColour(colour);
    expected.TextOut(at.x(), at.y(), text.toStdString());
    const int width = expected.textWidth(text.toStdString());
    const int height = draw::pointsToPixels(points);
    const QRect box(at.x(), at.y(), width, height);
    QCOMPARE(desktop::pixelView(f.surface().buffer()).copy(box),
             desktop::pixelView(expected.buffer()).copy(box));
}

void TestKord2::laterPictureLeavesNothingOfEarlier_data() {
    QTest::addColumn<QList<int>>("presses");
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            if (a != b) {
                QTest::addRow("%s after %s", kPictureNames[b], kPictureNames[a])
                    << QList<int>{a, b};
            }
        }
    }
    QTest::addRow("step-index after all three") << QList<int>{2, 1, 0, 0};
    QTest::addRow("monomode via the page") << QList<int>{0, -1, 2};
}

void TestKord2::laterPictureLeavesNothingOfEarlier() {
    QFETCH(QList<int>, presses);
    const QImage direct = freshPicture(presses.last());
    Fixture f;
    for (int p : presses) {
        if (p < 0) {
            f.bild->Button4->click(); // back to the page
        } else {
            f.pictureButton(p)->click();
        }
    }
    const QImage shown = desktop::pixelView(f.surface().buffer());
    QCOMPARE(shown.size(), direct.size());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != direct.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y)));
            }
        }
    }
}

QTEST_MAIN(TestKord2)
#include "tst_kord2.moc"
