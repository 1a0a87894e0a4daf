// A seeded monkey on every screen: thousands of random user actions per seed, each followed by
// the checks that must always hold. A failure names the seed and the actions to replay it.

#include "Monkey.h"

#include <QTest>

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomUserKeepsTheProgramSound_data();
    void randomUserKeepsTheProgramSound();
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

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
