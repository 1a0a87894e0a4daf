// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A scale forced from the command line wins over whatever scaling the screen and the
// environment ask for. CTest runs this suite with the screen's own request in the environment
// and the factor to force in KORD_TEST_FORCED_SCALE; the factor is forced before Qt starts.

#include "desktop/app/WindowSystem.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

int forcedScale() {
    return qEnvironmentVariableIntValue("KORD_TEST_FORCED_SCALE");
}

} // namespace

class TestForcedScale : public QObject {
    Q_OBJECT
private slots:
    void windowsHaveExactlyTheForcedRatio();
};

void TestForcedScale::windowsHaveExactlyTheForcedRatio() {
    const int factor = forcedScale();
    QVERIFY(factor >= 1);
    QWidget window;
    window.resize(800, 600);
    QCOMPARE(window.devicePixelRatioF(), qreal(factor));
    QCOMPARE(window.grab().toImage().size(), QSize(800, 600) * factor);
}

int main(int argc, char* argv[]) {
    kord::app::forceScaleFactor(forcedScale());
    QApplication qtApp(argc, argv);
    TestForcedScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_forcedscale.moc"
