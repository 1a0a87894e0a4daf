// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A user's text in a message: shown whole and on one line, whatever bytes it holds, and never
// able to send a terminal its commands.

#include "io/MessageText.h"

#include <QTest>

class TestMessageText : public QObject {
    Q_OBJECT
private slots:
    void printableShowsEveryByte_data();
    void printableShowsEveryByte();
    void quotedCutsLongTextByCharacters_data();
    void quotedCutsLongTextByCharacters();
};

void TestMessageText::printableShowsEveryByte_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");
    QTest::addRow("plain text stays")
        << QByteArray("chapter 'drei'") << QByteArray("chapter 'drei'");
    QTest::addRow("UTF-8 letters stay") << QByteArray("D\xc3\xa4mpfung \xce\xb1 \xf0\x9f\x93\x84")
                                        << QByteArray("D\xc3\xa4mpfung \xce\xb1 \xf0\x9f\x93\x84");
    QTest::addRow("carriage return would overwrite the line")
        << QByteArray("a\rb") << QByteArray("a\\rb");
    QTest::addRow("newline would split the line") << QByteArray("a\nb") << QByteArray("a\\nb");
    QTest::addRow("tab") << QByteArray("a\tb") << QByteArray("a\\tb");
    QTest::addRow("escape sequence would reach the terminal")
        << QByteArray("\x1b[2J\x1b]0;title\x07") << QByteArray("\\x1b[2J\\x1b]0;title\\x07");
    QTest::addRow("NUL") << QByteArray("a\0b", 3) << QByteArray("a\\x00b");
    QTest::addRow("DEL") << QByteArray("a\x7f") << QByteArray("a\\x7f");
    QTest::addRow("C1 control in UTF-8 (CSI)") << QByteArray("\xc2\x9b"
                                                             "31m")
                                               << QByteArray("\\xc2\\x9b31m");
    QTest::addRow("first letter after the C1 range stays")
        << QByteArray("\xc2\xa0") << QByteArray("\xc2\xa0");
    QTest::addRow("byte that is not UTF-8 (a lone CSI in Latin-1)") << QByteArray("b\xe4"
                                                                                  "d\x9b")
                                                                    << QByteArray("b\\xe4d\\x9b");
    QTest::addRow("cut sequence") << QByteArray("end\xc3") << QByteArray("end\\xc3");
    QTest::addRow("backslash, so that an escape is never ambiguous")
        << QByteArray("a\\x1b") << QByteArray("a\\\\x1b");
}

void TestMessageText::printableShowsEveryByte() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(kord::io::printable(text.toStdString())), shown);
}

void TestMessageText::quotedCutsLongTextByCharacters_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");
    QTest::addRow("60 characters stay whole") << QByteArray(60, 'x') << QByteArray(60, 'x');
    QTest::addRow("61 are cut") << QByteArray(61, 'x') << QByteArray(60, 'x') + "...";
    QTest::addRow("cut between letters, never inside one")
        << QByteArray("\xc3\xa4").repeated(61) << QByteArray("\xc3\xa4").repeated(60) + "...";
    QTest::addRow("a control character counts as one")
        << QByteArray(59, 'x') + "\x1b\x1b" << QByteArray(59, 'x') + "\\x1b...";
}

void TestMessageText::quotedCutsLongTextByCharacters() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(kord::io::quoted(text.toStdString())), shown);
}

QTEST_GUILESS_MAIN(TestMessageText)
#include "tst_messagetext.moc"
