// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A script's whole cost: the program's time its advances let pass and the bytes its shots
// write stay within the limits the tools set, counted over every action, the chapters' walks
// included; the action that would go beyond them is refused before it does anything.

#include "session/SteppedSession.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using kord::session::SteppedSession;

namespace {

constexpr kord::timing::Clock::Ms kNoTimeLimit = 1'000'000'000;
constexpr std::uint64_t kNoOutputLimit = std::uint64_t{1} << 40;

// Every shot's picture: this many bytes.
constexpr std::size_t kPictureBytes = 10'000;

} // namespace

class TestScriptLimits : public QObject {
    Q_OBJECT
private slots:
    void scriptIsStoppedAtItsLimit_data();
    void scriptIsStoppedAtItsLimit();
};

void TestScriptLimits::scriptIsStoppedAtItsLimit_data() {
    QTest::addColumn<bool>("limited");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<quint64>("output");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("refused"); // the action refused, -1 for none
    QTest::addColumn<QString>("saying");
    QTest::addColumn<QStringList>("files"); // what the output folder holds afterwards

    const QStringList none;
    QTest::addRow("advances up to the time limit, not beyond")
        << true << qint64(1000) << quint64(kNoOutputLimit)
        << QStringList{"advance 600", "advance 400", "advance 1"} << 2
        << "the script would let more than 1000 ms of the program's time pass in all" << none;
    // Chapter 1's walk lets 30 s pass, shoots, and then asks for 40 s more.
    QTest::addRow("a chapter's walk counts its advances")
        << true << qint64(60'000) << quint64(kNoOutputLimit)
        << QStringList{"enter", "enter", "chapters"} << 2
        << "chapter 1: the script would let more than 60000 ms"
        << QStringList{"04-chapter1-page.pic", "04-chapter1-page.txt", "05-chapter1-refraction.pic",
                       "05-chapter1-refraction.txt"};
    // Each shot writes its picture and a state dump of under 1000 bytes.
    QTest::addRow("the shot beyond the output limit writes nothing")
        << true << qint64(kNoTimeLimit) << quint64(2 * kPictureBytes + 2000)
        << QStringList{"shot a", "shot b", "shot c"} << 2
        << "the script's shots would write more than 22000 bytes in all"
        << QStringList{"a.pic", "a.txt", "b.pic", "b.txt"};
    // The handout and the tests drive the screens for as long as they need.
    QTest::addRow("without limits, hours may pass")
        << false << qint64(0) << quint64(0) << QStringList(13, QStringLiteral("advance 600000"))
        << -1 << QString() << none;
}

void TestScriptLimits::scriptIsStoppedAtItsLimit() {
    QFETCH(bool, limited);
    QFETCH(qint64, time);
    QFETCH(quint64, output);
    QFETCH(QStringList, actions);
    QFETCH(int, refused);
    QFETCH(QString, saying);
    QFETCH(QStringList, files);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SteppedSession session;
    session.setPictureEncoder([](std::string_view) {
        return SteppedSession::ShotPictures{{{".pic", std::string(kPictureBytes, 'p')}}, {}};
    });
    if (limited) {
        session.limitScript({time, output});
    }
    int failed = -1;
    std::string error;
    for (int i = 0; i < actions.size() && failed < 0; ++i) {
        error = session.run(actions[i].toStdString(), dir.path().toStdString());
        if (!error.empty()) {
            failed = i;
        }
    }
    QCOMPARE(failed, refused);
    QVERIFY2(QString::fromStdString(error).contains(saying), error.c_str());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files);
}

QTEST_GUILESS_MAIN(TestScriptLimits)
#include "tst_scriptlimits.moc"
