// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The snapshot tour run on the portable core alone, with no front end and no font engine, must
// find every screen in the state the desktop program shows and every drawing surface pixel for
// pixel as the desktop draws it: what the core computes is all there is to show.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCoreTour : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void statesAreTheDesktops();
    void surfacesAreTheDesktops();

private:
    static void runTool(const QString& tool, const QString& out);

    QTemporaryDir dir_;
    QString desktop_;
    QString core_;
};

void TestCoreTour::runTool(const QString& tool, const QString& out) {
    QProcess process;
    process.start(tool, {QStringLiteral("--out"), out, QStringLiteral(TOUR_SCRIPT)});
    QVERIFY(process.waitForFinished(300000));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAllStandardError().constData());
}

void TestCoreTour::initTestCase() {
    QVERIFY(dir_.isValid());
    desktop_ = dir_.filePath(QStringLiteral("desktop"));
    core_ = dir_.filePath(QStringLiteral("core"));
    runTool(QStringLiteral(KORDALIN_SNAPSHOT), desktop_);
    runTool(QStringLiteral(KORDALIN_TOUR), core_);
}

void TestCoreTour::statesAreTheDesktops() {
    const QStringList dumps = QDir(desktop_).entryList({QStringLiteral("*.txt")});
    QVERIFY(dumps.size() > 40);
    QCOMPARE(QDir(core_).entryList({QStringLiteral("*.txt")}), dumps);
    for (const QString& name : dumps) {
        QFile desktop(desktop_ + QLatin1Char('/') + name);
        QFile core(core_ + QLatin1Char('/') + name);
        QVERIFY(desktop.open(QIODevice::ReadOnly) && core.open(QIODevice::ReadOnly));
        QCOMPARE(core.readAll(), desktop.readAll());
    }
}

void TestCoreTour::surfacesAreTheDesktops() {
    QStringList surfaces = QDir(desktop_).entryList({QStringLiteral("*-surface.png")});
    QVERIFY(surfaces.size() > 30);
    QStringList coreSurfaces = QDir(core_).entryList({QStringLiteral("*-surface.ppm")});
    surfaces.replaceInStrings(QStringLiteral(".png"), QStringLiteral(".ppm"));
    QCOMPARE(coreSurfaces, surfaces);
    for (const QString& name : coreSurfaces) {
        const QImage core(core_ + QLatin1Char('/') + name, "PPM");
        QString png = name;
        png.replace(QStringLiteral(".ppm"), QStringLiteral(".png"));
        const QImage desktop(desktop_ + QLatin1Char('/') + png);
        QVERIFY2(!core.isNull() && !desktop.isNull(), qPrintable(name));
        QVERIFY2(core.convertToFormat(QImage::Format_RGB32) ==
                     desktop.convertToFormat(QImage::Format_RGB32),
                 qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestCoreTour)
#include "tst_coretour.moc"
