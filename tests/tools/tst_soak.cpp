// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded monkey on every screen: thousands of random user actions per seed, each followed by
// the checks that must always hold. A failure names the seed and the actions to replay it.

#include "HeapInUse.h"
#include "Monkey.h"
#include "desktop/app/WindowedSession.h"

#include <QTest>

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomUserKeepsTheProgramSound_data();
    void randomUserKeepsTheProgramSound();
    void programStartsLeaveNoMemoryBehind();
};

void TestSoak::randomUserKeepsTheProgramSound_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("actions");
    for (const quint64 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u}) {
        QTest::addRow("seed %llu", seed) << seed << 2000;
    }
}

void TestSoak::randomUserKeepsTheProgramSound() {
    QFETCH(quint64, seed);
    QFETCH(int, actions);
    kord::soak::Monkey monkey(seed);
    for (int i = 1; i <= actions; ++i) {
        const QString fault = monkey.step();
        if (!fault.isEmpty()) {
            QFAIL(qPrintable(monkey.failureReport(i, fault)));
        }
    }
}

void TestSoak::programStartsLeaveNoMemoryBehind() {
    // Program after program, as the monkey runs them: each shows and hides windows, opens a
    // chapter and ends. What one leaves behind adds up over a long run. Qt's own caches still
    // fill for a few hundred programs, by less and less (under 400 bytes a program after the
    // first hundred); a leak of what every program shows stays at its size each time.
    const auto runProgram = [] {
        kord::app::WindowedSession session;
        for (const char* action :
             {"enter", "enter", "press BitBtn1", "press Start", "advance 3000", "close", "close"}) {
            const QString error = session.run(QString::fromLatin1(action), QString());
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        QVERIFY2(!session.activeForm(), "the program did not end");
    };
    constexpr int kWarmUp = 100;
    constexpr int kPrograms = 200;
    for (int i = 0; i < kWarmUp && !QTest::currentTestFailed(); ++i) {
        runProgram();
    }
    const std::size_t before = kord::soak::heapInUse();
    for (int i = 0; i < kPrograms && !QTest::currentTestFailed(); ++i) {
        runProgram();
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    const auto growth = qint64(kord::soak::heapInUse()) - qint64(before);
    qInfo("heap growth over %d programs: %lld bytes", kPrograms, growth);
    QVERIFY2(growth < kPrograms * 512,
             qPrintable(QStringLiteral("the heap grew by %1 bytes over %2 programs")
                            .arg(growth)
                            .arg(kPrograms)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
