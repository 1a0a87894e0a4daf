// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A label's lines and width come from the glyph table's advances, so that every front end
// breaks a caption at the same blanks and widens the label alike; no word may be lost.

#include "draw/GlyphText.h"
#include "forms/LabelLayout.h"

#include <QTest>

using namespace kord;

namespace {

const draw::GlyphFace& sans(int pixelHeight) {
    return draw::faceFor({draw::FontFamily::Sans, pixelHeight});
}

QStringList toQt(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines) {
        list << QString::fromStdString(line);
    }
    return list;
}

int advance(int pixelHeight, const char* text) {
    return forms::trimmedAdvance(sans(pixelHeight), text);
}

} // namespace

class TestLabelLayout : public QObject {
    Q_OBJECT
private slots:
    void wrapBreaksAtBlanksOnly_data();
    void wrapBreaksAtBlanksOnly();
    void measureLeavesOutBlanksAtTheEnds();
    void labelKeepsEveryWord_data();
    void labelKeepsEveryWord();
    void lineHeightAndVisibleLinesComeFromTheFace();
};

void TestLabelLayout::wrapBreaksAtBlanksOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("fits on one line") << "ab cd" << 1000 << QStringList{"ab cd"};
    QTest::addRow("hyphen-blank is a break")
        << "Stufen- indexfaser" << 60 << QStringList{"Stufen-", "indexfaser"};
    QTest::addRow("hyphen without blank is not")
        << "Ein- und Auskopplung" << 120 << QStringList{"Ein- und", "Auskopplung"};
    QTest::addRow("overlong word stands alone")
        << "x Donaudampfschifffahrt y" << 20 << QStringList{"x", "Donaudampfschifffahrt", "y"};
    QTest::addRow("a blank at a line's end is not measured")
        << "Brechzahl  n" << advance(16, "Brechzahl") << QStringList{"Brechzahl ", "n"};
    QTest::addRow("umlauts count as one letter each")
        << "Länge Dämpfung" << advance(16, "Länge Dämpfung") << QStringList{"Länge Dämpfung"};
}

void TestLabelLayout::wrapBreaksAtBlanksOnly() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QCOMPARE(toQt(forms::wrapText(text.toStdString(), sans(16), width)), lines);
}

void TestLabelLayout::measureLeavesOutBlanksAtTheEnds() {
    QCOMPARE(advance(16, "  Kern  "), advance(16, "Kern"));
    QVERIFY(advance(16, "Kern Mantel") > advance(16, "Kern") + advance(16, "Mantel"));
    QCOMPARE(advance(16, ""), 0);
}

void TestLabelLayout::labelKeepsEveryWord_data() {
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("lineCount");
    // The width the label is shown in: "bounds", "text" (its widest line) or "room".
    QTest::addColumn<QString>("shown");
    const int text = advance(19, "mit unterschiedlicher Brechzahl (Dichte).");
    QTest::addRow("one line that fits")
        << false << false << text + 10 << 25 << 742 << 1 << "bounds";
    QTest::addRow("one line past the edge")
        << false << false << text - 40 << 25 << 742 << 1 << "text";
    QTest::addRow("one line past the room")
        << false << false << text - 40 << 25 << text - 20 << 1 << "room";
    QTest::addRow("centred keeps its bounds")
        << false << true << text - 40 << 25 << 742 << 1 << "bounds";
    QTest::addRow("wrapped, second line shown")
        << true << false << text - 40 << 45 << 742 << 2 << "bounds";
    QTest::addRow("wrapped, second line hidden: runs on")
        << true << false << text - 40 << 25 << 742 << 1 << "text";
    QTest::addRow("wrapped, too long even for the room: wrapped there")
        << true << false << text - 40 << 25 << text - 20 << 2 << "bounds";
}

void TestLabelLayout::labelKeepsEveryWord() {
    QFETCH(bool, wordWrap);
    QFETCH(bool, centred);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, room);
    QFETCH(int, lineCount);
    QFETCH(QString, shown);
    const std::string caption = "mit unterschiedlicher Brechzahl (Dichte).";
    const forms::LabelLayout layout =
        forms::layOutLabel({caption, sans(19), wordWrap, centred}, {width, height, room});

    const QStringList lines = toQt(layout.lines);
    QCOMPARE(lines.size(), lineCount);
    QCOMPARE(lines.join(QLatin1Char(' ')), QString::fromStdString(caption));
    const int widest = advance(19, layout.lines.front().c_str());
    const int expected = shown == QLatin1String("bounds") ? width
                         : shown == QLatin1String("text") ? widest
                                                          : room;
    QCOMPARE(layout.width, expected);
}

void TestLabelLayout::lineHeightAndVisibleLinesComeFromTheFace() {
    const draw::GlyphFace& face = sans(16);
    const int lineHeight = face.ascent + face.descent;
    for (const int height : {0, lineHeight - 1, lineHeight, 2 * lineHeight + 1}) {
        const forms::LabelLayout layout =
            forms::layOutLabel({"Kern", face, true, false}, {100, height, 700});
        QCOMPARE(layout.lineHeight, lineHeight);
        QCOMPARE(layout.visibleLines, std::max(1, height / lineHeight));
    }
}

QTEST_MAIN(TestLabelLayout)
#include "tst_labellayout.moc"
