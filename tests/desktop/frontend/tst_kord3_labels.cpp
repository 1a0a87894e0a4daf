// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 3's page labels as the desktop front end shows them: the letters in the label's
// colour, starting at its left edge, or centred where the label is.

#include "chapters/kord3/UnitKord3.h"
#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "forms/Application.h"
#include "forms/Label.h"
#include "timing/Clock.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>

using namespace kord;

// Shows the chapter's form, grabs the widget of each of its labels and searches the picture for
// the label's colour. The leftmost pixel found tells whether the text starts at the edge or is
// centred.
class TestKord3Labels : public QObject {
    Q_OBJECT
private slots:
    void lettersInTheLabelsColourAtItsEdgeOrCentred();
};

void TestKord3Labels::lettersInTheLabelsColourAtItsEdgeOrCentred() {
    timing::Clock clock;
    desktop::DesktopFrontEnd frontEnd;
    forms::Application app(clock, {1024, 768}, &frontEnd);
    auto* bild = app.create<chapters::TBild3>();
    bild->Show();
    bool sawCentred = false;
    bool sawLeftAligned = false;
    for (const forms::Label* label : bild->labels()) {
        const QString name = QString::fromStdString(label->name());
        const QImage shown =
            desktop::widgetOf(*label)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The width is one past the last column, so it stands for "no letters found".
        int leftmost = shown.width();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Only an exact match counts; pixels blended with the background at a letter's rim
                // are passed over, so leftmost may lie slightly inside the letter.
                if ((shown.pixel(x, y) & 0xFFFFFF) == label->colour()) {
                    leftmost = std::min(leftmost, x);
                }
            }
        }
        QVERIFY2(leftmost < shown.width(), qPrintable(name + QStringLiteral(": no letters")));
        // Letters starting at x 0 to 10 count as left-aligned, from x 11 on as centred.
        QVERIFY2((leftmost > 10) == label->centred(),
                 qPrintable(name + QStringLiteral(": letters from x %1").arg(leftmost)));
        (label->centred() ? sawCentred : sawLeftAligned) = true;
    }
    // Without both kinds among the labels, the loop would have tested one side of the rule only,
    // or nothing at all.
    QVERIFY(sawCentred);
    QVERIFY(sawLeftAligned);
}

QTEST_MAIN(TestKord3Labels)
#include "tst_kord3_labels.moc"
