// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts reach the surface as UTF-8; bytes that are not UTF-8 must become replacement
// characters, never letters they only look like and never a read past the end.

#include "draw/Utf8.h"

#include <QTest>

using namespace kord::draw;

Q_DECLARE_METATYPE(std::u32string)

class TestUtf8 : public QObject {
    Q_OBJECT
private slots:
    void decodes_data();
    void decodes();
    void encodesWhatItDecodes();
    void encodesNoSurrogateOrOutOfRangeCode();
};

void TestUtf8::decodes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::u32string>("codes");
    QTest::addRow("ASCII") << QByteArray("n = 1,46") << std::u32string(U"n = 1,46");
    QTest::addRow("two, three and four bytes")
        << QByteArray("\xC3\xA4\xE2\x80\x9E\xF0\x9F\x94\xA6") << std::u32string(U"ä„🔦");
    QTest::addRow("a stray continuation byte") << QByteArray("a\x80"
                                                             "b")
                                               << std::u32string(U"a\uFFFDb");
    QTest::addRow("an overlong slash is not a slash")
        << QByteArray("\xC0\xAF") << std::u32string(U"\uFFFD\uFFFD");
    QTest::addRow("a surrogate") << QByteArray("\xED\xA0\x80")
                                 << std::u32string(U"\uFFFD\uFFFD\uFFFD");
    QTest::addRow("cut off at the end")
        << QByteArray("x\xE2\x82") << std::u32string(U"x\uFFFD\uFFFD");
    QTest::addRow("beyond U+10FFFF")
        << QByteArray("\xF4\x90\x80\x80") << std::u32string(U"\uFFFD\uFFFD\uFFFD\uFFFD");
    QTest::addRow("a lead byte no sequence has") << QByteArray("\xFF"
                                                               "a")
                                                 << std::u32string(U"\uFFFDa");
}

void TestUtf8::decodes() {
    QFETCH(QByteArray, bytes);
    QFETCH(std::u32string, codes);
    QVERIFY(decodeUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))) == codes);
}

void TestUtf8::encodesWhatItDecodes() {
    const std::string text = "Einfügedämpfung 5° µm α „LWL“ 🔦";
    QCOMPARE(encodeUtf8(decodeUtf8(text)), text);
    // The same bytes as Qt writes, at each boundary of the encoding lengths.
    for (char32_t code :
         {U'\x7F', U'\x80', U'\x7FF', U'\x800', U'\xFFFF', U'\x10000', U'\x10FFFF'}) {
        const std::u32string one(1, code);
        QCOMPARE(QByteArray::fromStdString(encodeUtf8(one)),
                 QString::fromStdU32String(one).toUtf8());
    }
}

void TestUtf8::encodesNoSurrogateOrOutOfRangeCode() {
    QCOMPARE(encodeUtf8(U"\xD800"), std::string("\xEF\xBF\xBD"));
    QCOMPARE(encodeUtf8(std::u32string(1, char32_t(0x110000))), std::string("\xEF\xBF\xBD"));
}

QTEST_APPLESS_MAIN(TestUtf8)
#include "tst_utf8.moc"
