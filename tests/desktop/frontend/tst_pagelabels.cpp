// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The text pages of the chapters as their screens show them: every line of every page label
// fits the label's width and height, so that no label has to run on past its right edge, and
// the line breaks fall where the captions have them.

#include "chapters/framework/ChapterScreen.h"
#include "desktop/ControlsInQt.h"
#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "forms/Application.h"
#include "forms/Label.h"
#include "screens/ChapterRegistry.h"
#include "timing/Clock.h"

#include <QFontMetrics>
#include <QTest>
#include <functional>

using namespace kord;

namespace {

// The page labels of chapter `number`, checked by `check` while the screen is open as the menu
// opens it.
void withPageLabels(int number, const std::function<void(const forms::Label&)>& check) {
    timing::Clock clock;
    desktop::DesktopFrontEnd frontEnd;
    forms::Application app(clock, {1024, 768}, &frontEnd);
    chapters::ChapterScreen* screen = screens::chapterNumbered(number)->open(app);
    screen->Show();
    for (const forms::Label* label : screen->labels()) {
        check(*label);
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
    for (const chapters::ChapterDescriptor* chapter : screens::registeredChapters()) {
        QTest::addRow("chapter %d", chapter->number) << chapter->number;
    }
}

void TestPageLabels::everyLineFitsItsLabel() {
    QFETCH(int, chapter);
    int checked = 0;
    withPageLabels(chapter, [&](const forms::Label& label) {
        ++checked;
        const QString name = QString::fromStdString(label.name());
        const QStringList lines = coretest::linesOf(label);
        QVERIFY2(lines.size() <= label.visibleLineCount(), qPrintable(name));
        const QFontMetrics metrics(desktop::widgetOf(label)->font());
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= label.boundsWidth(),
                     qPrintable(name + QStringLiteral(": ") + line));
        }
        QVERIFY2(label.width() == label.boundsWidth(), qPrintable(name));
    });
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
        if (QString::fromStdString(shown.name()) == label) {
            for (const QString& line : coretest::linesOf(shown)) {
                ends << line.trimmed().split(QLatin1Char(' ')).back();
            }
        }
    });
    QCOMPARE(ends.size(), lineCount);
    QCOMPARE(ends.first(lineEnds.size()), lineEnds);
}

QTEST_MAIN(TestPageLabels)
#include "tst_pagelabels.moc"
