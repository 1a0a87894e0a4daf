// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop on a machine without the program's fonts: neither Arial nor its stand-in
// Liberation Sans, neither Symbol nor Standard Symbols PS, only DejaVu Sans (some font Qt must
// have). Every font the labels ask for resolves to the stand-in, and every missing font is
// named with the package that brings it. (The diagrams need none of them: their letters come
// from the glyph table, tests/core/draw/tst_missingfonts.cpp.)

#include "desktop/StandInFont.h"
#include "desktop/frontend/Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace kord;

namespace {

const QString kStandIn = QStringLiteral("DejaVu Sans");

} // namespace

class TestFontFallback : public QObject {
    Q_OBJECT
public:
    explicit TestFontFallback(bool configured) : configured_(configured) {}

private slots:
    void initTestCase();
    void onlyTheStandInIsInstalled();
    void noticesNameEachMissingFontAndItsPackage();

private:
    bool configured_;
};

void TestFontFallback::initTestCase() {
    if (!configured_) {
        QSKIP("DejaVu Sans is not installed: no font configuration without the program's fonts");
    }
}

void TestFontFallback::onlyTheStandInIsInstalled() {
    // Without this the notices below would prove nothing about the fallback.
    QVERIFY(!desktop::symbolFontIsInstalled());
    for (const char* name : {"Arial", "Symbol", "MS Sans Serif"}) {
        QCOMPARE(QFontInfo(desktop::resolveFont(QString::fromLatin1(name), 19)).family(), kStandIn);
    }
}

void TestFontFallback::noticesNameEachMissingFontAndItsPackage() {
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
    TestFontFallback test(configured);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontfallback.moc"
