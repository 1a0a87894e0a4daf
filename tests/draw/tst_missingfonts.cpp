// The program on a machine without its fonts: neither Arial nor its stand-in Liberation Sans,
// neither Symbol nor Standard Symbols PS, only DejaVu Sans (some font Qt must have). Every
// Greek letter the diagrams write in the Symbol font must still come out as a real letter.

#include "GlyphPicture.h"
#include "draw/Fonts.h"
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

QString findStandInFont() {
    for (const char* path :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans.ttf"}) {
        if (QFile::exists(QString::fromLatin1(path))) {
            return QString::fromLatin1(path);
        }
    }
    return {};
}

// A fontconfig configuration whose only font directory holds a copy of `font`.
bool writeFontConfig(const QDir& dir, const QString& font) {
    if (!QFile::copy(font, dir.filePath(QStringLiteral("DejaVuSans.ttf")))) {
        return false;
    }
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    conf.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig><dir>%1</dir><cachedir>%1/cache</cachedir></fontconfig>\n")
            .arg(dir.absolutePath())
            .toUtf8());
    return true;
}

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
    QVERIFY(!draw::symbolFontIsInstalled());
    for (const char* name : {"Arial", "Symbol", "MS Sans Serif"}) {
        QCOMPARE(QFontInfo(draw::resolveFont(QString::fromLatin1(name), 19)).family(), kStandIn);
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
    const QString text = draw::textForFont(QStringLiteral("Symbol"), code);
    QCOMPARE(text, QString::fromUcs4(reinterpret_cast<const char32_t*>(&letter), 1));
    const QFont font = draw::resolveFont(QStringLiteral("Symbol"), draw::pointsToPixels(14));
    QVERIFY2(QFontMetrics(font).inFontUcs4(letter), "the resolved font has no such letter");

    // Drawn through the diagrams' own text path: ink, and not the box of a missing letter.
    const QString symbol = QStringLiteral("Symbol");
    const QImage picture = glyphPicture(symbol, code);
    const QImage blank = glyphPicture(symbol, QStringLiteral(" "));
    const QImage missing = glyphPicture(symbol, QString::fromUcs4(U"\U0010FFFD", 1));
    QVERIFY2(missing != blank, "a missing letter must draw a box for this check to mean much");
    QVERIFY2(picture != blank, "the letter drew nothing");
    QVERIFY2(picture != missing, "the letter drew the box of a missing one");
}

int main(int argc, char* argv[]) {
    // fontconfig reads its configuration once, with the first font Qt looks up: the one without
    // the program's fonts must be in force before the application exists.
    QTemporaryDir dir;
    const QString standIn = findStandInFont();
    const bool configured =
        dir.isValid() && !standIn.isEmpty() && writeFontConfig(dir.path(), standIn);
    if (configured) {
        qputenv("FONTCONFIG_FILE",
                QDir(dir.path()).filePath(QStringLiteral("fonts.conf")).toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    TestMissingFonts test(configured);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_missingfonts.moc"
