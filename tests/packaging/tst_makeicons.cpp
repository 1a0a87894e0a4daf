// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// make-icons, run as the build runs it: bad arguments and bad drawings are refused with a
// message and write nothing.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the icon tool as a separate process and checks how it refuses bad input. Each data row
// gives the arguments, the bytes of a drawing, the exit status and a fragment of the message. The
// test fills in the placeholders against a fresh temporary directory, runs the tool and checks
// status, standard error and the output directory. The tool and the real drawing come from macros
// that the build must define.
const QString kTool = QStringLiteral(KORD_MAKE_ICONS);
const QString kIcon = QStringLiteral(KORD_ICON_SVG);

} // namespace

class TestMakeIcons : public QObject {
    Q_OBJECT
private slots:
    void badInputIsRefused_data();
    void badInputIsRefused();
};

void TestMakeIcons::badInputIsRefused_data() {
    // Arguments; "ICON" stands for the real drawing, "BAD" for a file holding `drawing`, "DIR"
    // for the output directory.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("drawing");
    // 2 for arguments that are wrong in themselves, 1 for a drawing that cannot be read or used.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::addRow("no sizes") << QStringList{"ICON", "DIR"} << QByteArray() << 2 << "Usage";
    // The good 48 comes first, so the row also demands that no 48 icon is left behind when the 8
    // is refused.
    QTest::addRow("size too small")
        << QStringList{"ICON", "DIR", "48", "8"} << QByteArray() << 2 << "size 8 is not";
    QTest::addRow("size not a number")
        << QStringList{"ICON", "DIR", "large"} << QByteArray() << 2 << "size large is not";
    QTest::addRow("no such drawing")
        << QStringList{"DIR/missing.svg", "DIR", "48"} << QByteArray() << 1 << "cannot read";
    QTest::addRow("not a drawing")
        << QStringList{"BAD", "DIR", "48"} << QByteArray("PNG, honestly") << 1 << "cannot read";
    QTest::addRow("not square")
        << QStringList{"BAD", "DIR", "48"}
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
                      "<rect width='200' height='100'/></svg>")
        << 1 << "not square";
}

void TestMakeIcons::badInputIsRefused() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, drawing);
    QFETCH(int, status);
    QFETCH(QString, message);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString out = scratch.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const QString bad = scratch.filePath(QStringLiteral("bad.svg"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(drawing) == drawing.size());
    file.close();
    // Placeholders are replaced inside an argument too, so "DIR/missing.svg" becomes a path in the
    // empty output directory, where no such file exists.
    for (QString& arg : args) {
        arg.replace(QStringLiteral("ICON"), kIcon).replace(QStringLiteral("BAD"), bad);
        arg.replace(QStringLiteral("DIR"), out);
    }

    QProcess tool;
    tool.start(kTool, args);
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), status);
    const QString said = QString::fromUtf8(tool.readAllStandardError());
    QVERIFY2(said.contains(message), qPrintable(said));
    // The directory was created above, so an empty list means that the tool wrote nothing into it.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestMakeIcons)
#include "tst_makeicons.moc"
