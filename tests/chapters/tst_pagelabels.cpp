// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The text pages of the chapters as their screens show them: every line of every page label
// fits the label's width and height, so that no label has to run on past its right edge, and
// the line breaks fall where the captions have them.

#include "chapters/ChapterFixture.h"
#include "chapters/kord1/UnitKord1.h"
#include "chapters/kord2/UnitKord2.h"
#include "chapters/kord3/UnitKord3.h"
#include "chapters/kord4/UnitKord4.h"
#include "chapters/kord5/UnitKord5.h"
#include "chapters/kord6/UnitKord6.h"

#include <QFontMetrics>
#include <QTest>
#include <functional>

using namespace kord;

namespace {

// The page labels of chapter `number`, checked by `check` while the screen is open.
void withPageLabels(int number, const std::function<void(const forms::Label&)>& check) {
    // Generic because each chapter's fixture is a type of its own. The fixture is a temporary that
    // lives until the call to visit ends, so `check` must not keep a reference to a label.
    const auto visit = [&](const auto& fixture) {
        for (const forms::Label* label : fixture.bild->labels()) {
            check(*label);
        }
    };
    switch (number) {
    case 1:
        visit(chaptertest::ChapterFixture<chapters::TBild1>());
        break;
    case 2:
        visit(chaptertest::ChapterFixture<chapters::TBild2>());
        break;
    case 3:
        visit(chaptertest::ChapterFixture<chapters::TBild3>());
        break;
    case 4:
        visit(chaptertest::ChapterFixture<chapters::TBild4>());
        break;
    case 5:
        visit(chaptertest::ChapterFixture<chapters::TBild5>());
        break;
    // Chapter 6, and also any number outside 1 to 5; the tables below use only 1 to 6.
    default:
        visit(chaptertest::ChapterFixture<chapters::TBild6>());
        break;
    }
}

} // namespace

class TestPageLabels : public QObject {
    Q_OBJECT
private slots:
    void everyLineFitsItsLabel_data();
    void everyLineFitsItsLabel();
    void linesEndWhereTheCaptionsBreak_data();
    void linesEndWhereTheCaptionsBreak();
};

void TestPageLabels::everyLineFitsItsLabel_data() {
    QTest::addColumn<int>("chapter");
    for (int chapter = 1; chapter <= 6; ++chapter) {
        QTest::addRow("chapter %d", chapter) << chapter;
    }
}

void TestPageLabels::everyLineFitsItsLabel() {
    QFETCH(int, chapter);
    int checked = 0;
    // A failed QVERIFY2 returns from this lambda, not from the test function: the rest of that
    // label's checks are dropped, but the next labels are still checked.
    withPageLabels(chapter, [&](const forms::Label& label) {
        ++checked;
        const QString name = label.objectName();
        const QStringList lines = label.lines();
        QVERIFY2(lines.size() <= label.visibleLineCount(), qPrintable(name));
        const QFontMetrics metrics(label.font());
        for (const QString& line : lines) {
            // The blank left at a line break does not count towards the width, and a line exactly
            // as wide as the label passes.
            QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= label.boundsWidth(),
                     qPrintable(name + QStringLiteral(": ") + line));
        }
        // Holds the widget to its laid-out width, so a label that has been widened fails even if
        // all its lines fit.
        QVERIFY2(label.width() == label.boundsWidth(), qPrintable(name));
    });
    // Without this, a chapter whose list of labels is empty would pass with nothing checked.
    QVERIFY(checked > 0);
}

void TestPageLabels::linesEndWhereTheCaptionsBreak_data() {
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("lineCount");
    // The last words of the first lines.
    QTest::addColumn<QStringList>("lineEnds");
    QTest::addRow("chapter 1 Label3") << 1 << "Label3" << 1 << QStringList{"Brech-"};
    QTest::addRow("chapter 1 Label7") << 1 << "Label7" << 1 << QStringList{"Stufen-"};
    QTest::addRow("chapter 2 Label2") << 2 << "Label2" << 2 << QStringList{"we-"};
    QTest::addRow("chapter 2 Label4") << 2 << "Label4" << 3 << QStringList{"beste-"};
    QTest::addRow("chapter 2 Label5") << 2 << "Label5" << 3 << QStringList{"Durch-", "be-"};
    QTest::addRow("chapter 3 Label2") << 3 << "Label2" << 2 << QStringList{"Licht-"};
    QTest::addRow("chapter 4 Label9") << 4 << "Label9" << 2 << QStringList{"LWL-Ver-"};
    QTest::addRow("chapter 5 Label2") << 5 << "Label2" << 3 << QStringList{"Ver-", "Koppel-"};
    QTest::addRow("chapter 6 Label2") << 6 << "Label2" << 3 << QStringList{"kommen,", "spek-"};
}

void TestPageLabels::linesEndWhereTheCaptionsBreak() {
    QFETCH(int, chapter);
    QFETCH(QString, label);
    QFETCH(int, lineCount);
    QFETCH(QStringList, lineEnds);
    QStringList ends;
    withPageLabels(chapter, [&](const forms::Label& shown) {
        // If no label has this name, `ends` stays empty and the comparison with lineCount fails,
        // since every row expects at least one line.
        if (shown.objectName() == label) {
            for (const QString& line : shown.lines()) {
                // Trimmed first, as a trailing blank would make the last piece empty: "eine Durch-
                // " gives "Durch-". An empty line still adds one empty entry, so `ends` has as
                // many entries as the label has lines.
                ends << line.trimmed().split(QLatin1Char(' ')).back();
            }
        }
    });
    // Must come before the next comparison: first() needs at least as many entries as it is asked
    // for, and a wrong count ends the test here.
    QCOMPARE(ends.size(), lineCount);
    QCOMPARE(ends.first(lineEnds.size()), lineEnds);
}

QTEST_MAIN(TestPageLabels)
#include "tst_pagelabels.moc"
