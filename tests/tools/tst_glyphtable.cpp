// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed glyph table is what its tool makes from the installed fonts, and it is in the
// order the lookups rely on.

#include "draw/GlyphTable.h"
#include "draw/GlyphText.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kord;

// Checks the glyph table from two sides. One test runs the generator again and compares its file
// byte for byte with the committed source; the others walk the compiled table and send each entry
// back through the lookups, which must return that very entry. The tests share no state, so they
// can run in any order.
class TestGlyphTable : public QObject {
    Q_OBJECT
private slots:
    void regeneratingGivesTheCommittedTable();
    void eachFaceIsSortedByCodeForTheLookup();
    void eachFaceIsThereOnce();
};

void TestGlyphTable::regeneratingGivesTheCommittedTable() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString made = dir.filePath(QStringLiteral("GlyphTable.cpp"));
    QProcess tool;
    tool.start(QStringLiteral(KORD_MAKE_GLYPHS), {made});
    // The wait also fails when the tool cannot be started, and errorString() then gives the cause.
    // The exit code is looked at last because it means something only after a normal exit.
    QVERIFY2(tool.waitForFinished(60000), qPrintable(tool.errorString()));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());

    QFile madeFile(made);
    QFile committed(QStringLiteral(KORD_GLYPH_TABLE));
    QVERIFY(madeFile.open(QIODevice::ReadOnly));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY2(madeFile.readAll() == committed.readAll(),
             "src/core/draw/generated/GlyphTable.cpp differs from what tools/make-glyphs makes: "
             "build the target "
             "regenerate-glyphs and commit it");
}

void TestGlyphTable::eachFaceIsSortedByCodeForTheLookup() {
    for (const draw::GlyphFace& face : draw::glyphFaces()) {
        // A face without glyphs would pass both loops below without a single check.
        QVERIFY(!face.glyphs.empty());
        for (std::size_t i = 1; i < face.glyphs.size(); ++i) {
            // Strictly ascending, so a code that occurs twice in one face fails as well as one out
            // of order.
            QVERIFY2(face.glyphs[i - 1].code < face.glyphs[i].code,
                     qPrintable(QStringLiteral("%1 px: U+%2 after U+%3")
                                    .arg(face.pixelHeight)
                                    .arg(uint(face.glyphs[i].code), 4, 16, QLatin1Char('0'))
                                    .arg(uint(face.glyphs[i - 1].code), 4, 16, QLatin1Char('0'))));
        }
        for (const draw::Glyph& glyph : face.glyphs) {
            // The addresses are compared: find() must return the table's own entry, not an equal
            // one elsewhere.
            QCOMPARE(face.find(glyph.code), &glyph);
        }
    }
}

void TestGlyphTable::eachFaceIsThereOnce() {
    // A second face of the same height would never be found.
    const auto faces = draw::glyphFaces();
    for (const draw::GlyphFace& face : faces) {
        // The count includes the face itself, so 1 means that no other face shares its family,
        // height and weight.
        const auto same = std::count_if(faces.begin(), faces.end(), [&](const auto& other) {
            return other.family == face.family && other.pixelHeight == face.pixelHeight &&
                   other.bold == face.bold;
        });
        QCOMPARE(same, 1);
        QCOMPARE(&draw::faceFor({face.family, face.pixelHeight, face.bold}), &face);
    }
}

QTEST_GUILESS_MAIN(TestGlyphTable)
#include "tst_glyphtable.moc"
