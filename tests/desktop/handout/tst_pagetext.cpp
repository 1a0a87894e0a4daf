// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page text: the visible labels of a window in reading order, with the lines they show.

#include "desktop/ControlsInQt.h"
#include "desktop/app/WindowedSession.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "desktop/handout/PageText.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/LabelRow.h"
#include "timing/Clock.h"

#include <QFontMetrics>
#include <QTest>

using namespace kord;
using enum forms::LabelStyle;
using handout::pageText;

// Checks the text blocks that pageText() takes from a window: their order, lines, place and font.
// Two tests build a form from label rows, so the expected values can be read off those rows; the
// third drives a whole session to a chapter page and then opens a diagram. Blocks are reached by
// index only after their order or number has been compared, because a failed QCOMPARE leaves the
// test before a bad index is used.
class TestPageText : public QObject {
    Q_OBJECT
private slots:
    void labelsComeInReadingOrder();
    void onlyShownTextIsTaken();
    void aChapterPageAndItsDiagram();
};

// By top the rows sort to 40, 100, 100, 130, and the two at 100 are settled by left, 50 before
// 300. Neither the creation order nor a sort by left alone gives this result.
void TestPageText::labelsComeInReadingOrder() {
    timing::Clock clock;
    desktop::DesktopFrontEnd frontEnd;
    forms::Application app(clock, {1024, 768}, &frontEnd);
    forms::Form* form = app.create<forms::Form>();
    form->setBounds(100, 50, 800, 600);
    // Created out of order: the right one of a line first, the top line last.
    const forms::LabelRow rows[] = {
        {"Right", 300, 100, 200, 25, "rechts", 19, clNavy},
        {"Left", 50, 100, 200, 25, "links", 19, clRed, Bold},
        {"Below", 50, 130, 200, 25, "darunter", 16, clBlack, Underline},
        {"Top", 50, 40, 200, 25, "oben", 21, clBlue, Underline},
    };
    forms::createLabels(*form, rows);

    const auto blocks = pageText(*form);
    QStringList order;
    for (const auto& block : blocks) {
        // The bar would show up in the comparison if a caption were broken over two lines.
        order << block.lines.join(QLatin1Char('|'));
    }
    QCOMPARE(order, (QStringList{QStringLiteral("oben"), QStringLiteral("links"),
                                 QStringLiteral("rechts"), QStringLiteral("darunter")}));
    // Place, font and colour come along.
    QCOMPARE(blocks[1].topLeft, QPoint(50, 100));
    // Index 1 is "links" and index 3 is "darunter". The size 19 of the row must arrive in pixels,
    // not in points.
    QCOMPARE(blocks[1].font.pixelSize(), 19);
    QVERIFY(blocks[1].font.bold());
    QCOMPARE(blocks[1].colour, QColor(Qt::red));
    QVERIFY(blocks[3].font.underline());
    // Measured from the block's own font, so the check holds with whatever font is installed; the
    // row's height of 25 plays no part.
    QCOMPARE(blocks[3].lineHeight, QFontMetrics(blocks[3].font).height());
}

void TestPageText::onlyShownTextIsTaken() {
    timing::Clock clock;
    desktop::DesktopFrontEnd frontEnd;
    forms::Application app(clock, {1024, 768}, &frontEnd);
    forms::Form* form = app.create<forms::Form>();
    form->setBounds(100, 50, 800, 600);
    // So long that even the narrowest condensed font leaves it more than two lines.
    const QString longText =
        QStringLiteral("Ein Satz, der so lang ist, dass er auch in der ganzen Breite des Fensters "
                       "noch auf mehr als zwei Zeilen umbrochen werden muss, denn er hört und "
                       "hört nicht auf, bis er weit mehr Wörter hat, als in zwei Zeilen passen, "
                       "und noch ein paar weitere Wörter am Ende.")
            .repeated(3);
    const forms::LabelRow rows[] = {
        {"Hidden", 50, 20, 200, 25, "versteckt", 19, clBlack},
        {"Blank", 50, 60, 200, 25, "   ", 19, clBlack},
        {"Long", 50, 100, 200, 25, "", 19, clBlack, WordWrap},
    };
    // The labels are used in the order of the rows: 0 is hidden below, 1 holds only spaces, 2 gets
    // the long text.
    const auto labels = forms::createLabels(*form, rows);
    labels[0]->hide();
    // Room for two lines only: the rest of the text is not shown on the screen.
    const int lineHeight = labels[2]->layout().lineHeight;
    // The height is counted in the label's own lines, so two fit with any font: a line height of
    // 20 gives 40.
    labels[2]->setBounds(50, 100, 200, 2 * lineHeight);
    labels[2]->setCaption(longText.toStdString());
    // Guards the premise: with two lines or fewer nothing would be cut off, and the comparison
    // below would prove nothing.
    QVERIFY(labels[2]->lines().size() > 2);

    const auto blocks = pageText(*form);
    QCOMPARE(blocks.size(), std::size_t{1});
    // Expects the first two of the label's own lines, so the test does not fix where a font breaks
    // the text.
    QCOMPARE(blocks[0].lines, coretest::linesOf(*labels[2]).mid(0, 2));
}

void TestPageText::aChapterPageAndItsDiagram() {
    app::WindowedSession session;
    // Two enters lead to the menu, where BitBtn5 opens the fifth chapter. An empty result means
    // success, so a failed step stops the test here.
    for (const char* action : {"enter", "enter", "press BitBtn5"}) {
        QCOMPARE(session.run(QString::fromLatin1(action), {}), QString());
    }
    const auto page = pageText(*session.activeForm());
    // Comes before front() and back(), which need a page that is not empty.
    QCOMPARE(page.size(), std::size_t{13});
    QCOMPARE(page.front().lines,
             QStringList{QStringLiteral("5. Zusatzdämpfung an LWL-Koppelstellen")});
    QCOMPARE(page.back().lines.join(QLatin1Char(' ')),
             QStringLiteral("Im Folgenden sollen einige dieser Ursachen vorgestellt und ihre "
                            "Einflüsse untersucht werden, ohne dass dabei Vollständigkeit erreicht "
                            "wird (ausschl. extrinsische Verluste)."));
    // Neighbours may share a top, as labels on one line do, so equal values pass.
    for (std::size_t i = 1; i < page.size(); ++i) {
        QVERIFY(page[i - 1].topLeft.y() <= page[i].topLeft.y());
    }
    // A diagram hides the page.
    QCOMPARE(session.press(QStringLiteral("Button1")), QString());
    // Asks for the active form again after the press and expects no block at all.
    QVERIFY(pageText(*session.activeForm()).empty());
}

QTEST_MAIN(TestPageText)
#include "tst_pagetext.moc"
