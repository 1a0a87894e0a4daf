// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a machine without its fonts: neither Arial nor its stand-in Liberation Sans,
// neither Symbol nor Standard Symbols PS, only DejaVu Sans (some font Qt must have). Every
// Greek letter the diagrams write in the Symbol font must still come out as a real letter, and
// every missing font is named with the package that brings it.

#include "GlyphPicture.h"
#include "StandInFont.h"
#include "desktop/frontend/Fonts.h"
#include "draw/GlyphText.h"
#include "draw/SymbolLetters.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace kord;
using drawtest::glyphPicture;

namespace {

const QString kStandIn = QStringLiteral("DejaVu Sans");

} // namespace

class TestMissingFonts : public QObject {
    Q_OBJECT
public:
    explicit TestMissingFonts(bool configured) : configured_(configured) {}

private slots:
    void initTestCase();
    void onlyTheStandInIsInstalled();
    void everyGreekLetterIsDrawn_data();
    void everyGreekLetterIsDrawn();
    void noticesNameEachMissingFontAndItsPackage();

private:
    bool configured_;
};

void TestMissingFonts::initTestCase() {
    if (!configured_) {
        QSKIP("DejaVu Sans is not installed: no font configuration without the program's fonts");
    }
}

void TestMissingFonts::onlyTheStandInIsInstalled() {
    // Without this the test below would prove nothing about the fallback.
    QVERIFY(!desktop::symbolFontIsInstalled());
    for (const char* name : {"Arial", "Symbol", "MS Sans Serif"}) {
        QCOMPARE(QFontInfo(desktop::resolveFont(QString::fromLatin1(name), 19)).family(), kStandIn);
    }
}

void TestMissingFonts::everyGreekLetterIsDrawn_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<uint>("letter");
    for (char code = ' '; code <= '~'; ++code) {
        const char32_t letter = draw::symbolToUnicode(static_cast<unsigned char>(code));
        if (letter >= 0x0370 && letter <= 0x03FF) {
            QTest::addRow("%c as U+%04X", code, uint(letter))
                << QString(QLatin1Char(code)) << uint(letter);
        }
    }
}

void TestMissingFonts::everyGreekLetterIsDrawn() {
    QFETCH(QString, code);
    QFETCH(uint, letter);
    QCOMPARE(QString::fromStdString(draw::symbolTextToUnicode(code.toStdString())),
             QString::fromUcs4(reinterpret_cast<const char32_t*>(&letter), 1));
    const draw::GlyphFace& face =
        draw::faceFor({draw::FontFamily::Symbol, draw::pointsToPixels(14)});
    QVERIFY2(face.find(code.front().unicode()), "the glyph table has no such letter");

    // Drawn through the diagrams' own text path: ink, from the table, whatever fonts there are
    // (a letter outside the Symbol face would draw nothing at all).
    const QString symbol = QStringLiteral("Symbol");
    const QImage picture = glyphPicture(symbol, code);
    const QImage blank = glyphPicture(symbol, QStringLiteral(" "));
    QVERIFY2(picture != blank, "the letter drew nothing");
}

void TestMissingFonts::noticesNameEachMissingFontAndItsPackage() {
    const QStringList notices = desktop::missingFontNotices();
    QCOMPARE(notices.size(), 2);
    QVERIFY2(notices[0].contains(QStringLiteral("\"Liberation Sans\" is missing")) &&
                 notices[0].contains(QStringLiteral("fonts-liberation2")) &&
                 notices[0].contains(kStandIn),
             qPrintable(notices[0]));
    QVERIFY2(notices[1].contains(QStringLiteral("\"Standard Symbols PS\" is missing")) &&
                 notices[1].contains(QStringLiteral("fonts-urw-base35")),
             qPrintable(notices[1]));
}

int main(int argc, char* argv[]) {
    // fontconfig reads its configuration once, with the first font Qt looks up: the one without
    // the program's fonts must be in force before the application exists.
    QTemporaryDir dir;
    const bool configured = drawtest::useOnlyTheStandInFont(dir);
    QGuiApplication app(argc, argv);
    TestMissingFonts test(configured);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_missingfonts.moc"
