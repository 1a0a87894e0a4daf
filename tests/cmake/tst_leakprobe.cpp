// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A test function that leaks on purpose. Under LeakSanitizer this executable must fail with a
// leak report; if it passes, the leak checker has gone blind to leaks made in our code.
#include <QTest>

class TestLeakProbe : public QObject {
    Q_OBJECT
private slots:
    void leakInsideATestFunction();
};

void TestLeakProbe::leakInsideATestFunction() {
    auto* leaked = new int(42);
    QCOMPARE(*leaked, 42);
    leaked = nullptr;
}

QTEST_GUILESS_MAIN(TestLeakProbe)
#include "tst_leakprobe.moc"
