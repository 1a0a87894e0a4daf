// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a machine without any font at all: the notice still names each missing font
// and its package, and says that nothing stands in.

#include "desktop/StandInFont.h"
#include "desktop/frontend/Fonts.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

class TestNoFonts : public QObject {
    Q_OBJECT
public:
    explicit TestNoFonts(bool configured) : configured_(configured) {}

private slots:
    void noticesNameTheMissingFontsAndNoStandIn();

private:
    bool configured_;
};

void TestNoFonts::noticesNameTheMissingFontsAndNoStandIn() {
    QVERIFY(configured_);
    const QStringList notices = kord::desktop::missingFontNotices();
    QCOMPARE(notices,
             (QStringList{QStringLiteral("The font \"Liberation Sans\" is missing (Debian package "
                                         "fonts-liberation2), and no other font is installed: "
                                         "texts show boxes instead of letters."),
                          QStringLiteral("The font \"Standard Symbols PS\" is missing (Debian "
                                         "package fonts-urw-base35); Greek letters are drawn from "
                                         "the texts' own font instead.")}));
}

int main(int argc, char* argv[]) {
    // fontconfig reads its configuration once, with the first font Qt looks up.
    QTemporaryDir dir;
    const bool configured = drawtest::useNoFontAtAll(dir);
    QGuiApplication app(argc, argv);
    TestNoFonts test(configured);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nofonts.moc"
