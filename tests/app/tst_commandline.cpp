// The command line: what it asks for, and how the program answers it as a process, started
// where no display can be reached, so that anything that starts the window system shows.

#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using kord::app::CommandLine;
using kord::app::parseCommandLine;

namespace {

// The macro has to expand to a plain string literal, because QStringLiteral works on it at compile
// time. Both runProgram and the test of a successful start launch this path as a separate process.
const QString kProgram = QStringLiteral(KORDALIN_PROGRAM);

// A display number no X server serves on this machine now.
QString unservedDisplay() {
    // A socket or a lock file is enough to count a number as taken: with only /tmp/.X99-lock
    // present, the answer is ":100". Nothing is reserved, so the result holds for the moment of
    // the look, and callers use it soon after.
    for (int number = 99;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            return QStringLiteral(":%1").arg(number);
        }
    }
}

// What one finished run left behind. The status stays -1 if the program did not start, crashed or
// ran too long, so a comparison with 0, 1 or 2 fails in those cases.
struct Outcome {
    int status = -1;
    QByteArray out;
    // Standard error without its line ends. Silence gives an empty list, not a list of one empty
    // line, so tests can count the lines.
    QList<QByteArray> errLines;
};

// Runs the program with `args` on the X platform, DISPLAY set to `display` or unset if empty.
Outcome runProgram(const QStringList& args, const QString& display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These three settings come from whoever runs the tests. Left in place, they could lead the
    // program to another platform or display than the one being tested, and it would start where
    // it is expected to fail.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    // An empty name leaves the variable out altogether, which is a different case from naming a
    // display that nobody serves.
    if (!display.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), display);
    }
    // A runtime folder of its own, so that Qt has nothing to say about a missing one.
    const QTemporaryDir runtimeDir;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(kProgram, args);
    Outcome outcome;
    // A wait that fails covers both a program that never started and one still running after 20
    // seconds. The exit status is asked for only after a finished run, to tell a crash from a
    // normal end. Each failure returns the untouched outcome, with no output in it.
    if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit) {
        program.kill();
        program.waitForFinished();
        return outcome;
    }
    outcome.status = program.exitCode();
    outcome.out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    if (!err.isEmpty()) {
        // The final line end is cut off before splitting: "a\nb\n" becomes "a\nb" and then two
        // lines, where splitting it whole would add an empty third one. The check for empty output
        // is needed as well, since splitting an empty array still gives one element.
        outcome.errLines = err.chopped(err.endsWith('\n') ? 1 : 0).split('\n');
    }
    return outcome;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, to fill its table of rows. The first two tables are checked by calling the parser
// directly; the other tests start the real program and judge its exit status and output.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void usableCommandLines_data();
    void usableCommandLines();
    void refusedCommandLines_data();
    void refusedCommandLines();
    void helpAndVersionPrintAndSucceedWithoutADisplay_data();
    void helpAndVersionPrintAndSucceedWithoutADisplay();
    void refusedCommandLineEndsWithStatus2BeforeAnyWindow_data();
    void refusedCommandLineEndsWithStatus2BeforeAnyWindow();
    void noDisplaySaysSoInOneLineWithStatus1_data();
    void noDisplaySaysSoInOneLineWithStatus1();
    void messagesOfASuccessfulStartArePassedOn();
    void handoutIsWrittenWithoutADisplay();
    void handoutThatCannotBeWrittenEndsWithStatus1();
};

void TestCommandLine::usableCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    // The request travels as an int so that the enum need not be known to Qt's meta-type system.
    // Every row must give its values in the order and types of these columns.
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("chapter");     // 0: none
    QTest::addColumn<int>("scale");       // 0: none
    QTest::addColumn<QString>("handout"); // empty: none
    using R = CommandLine::Request;
    QTest::addRow("nothing") << QStringList{} << int(R::Run) << 0 << 0 << QString();
    QTest::addRow("--chapter 1") << QStringList{"--chapter", "1"} << int(R::Run) << 1 << 0
                                 << QString();
    QTest::addRow("--chapter=6") << QStringList{"--chapter=6"} << int(R::Run) << 6 << 0
                                 << QString();
    // A single dash before a long name has to mean the same as two, not a run of one-letter
    // options.
    QTest::addRow("-chapter 3") << QStringList{"-chapter", "3"} << int(R::Run) << 3 << 0
                                << QString();
    QTest::addRow("--scale 2") << QStringList{"--scale", "2"} << int(R::Run) << 0 << 2 << QString();
    QTest::addRow("--scale 1") << QStringList{"--scale", "1"} << int(R::Run) << 0 << 1 << QString();
    QTest::addRow("largest --scale")
        << QStringList{"--scale", "4"} << int(R::Run) << 0 << 4 << QString();
    QTest::addRow("both") << QStringList{"--scale", "3", "--chapter", "5"} << int(R::Run) << 5 << 3
                          << QString();
    QTest::addRow("--help") << QStringList{"--help"} << int(R::Help) << 0 << 0 << QString();
    QTest::addRow("-h") << QStringList{"-h"} << int(R::Help) << 0 << 0 << QString();
    // Chapter 9 alone is refused, but a request for help must still be answered. The expected
    // chapter is 0, so the bad value is not passed on either.
    QTest::addRow("help wins over a bad value")
        << QStringList{"--chapter", "9", "--help"} << int(R::Help) << 0 << 0 << QString();
    QTest::addRow("--version") << QStringList{"--version"} << int(R::Version) << 0 << 0
                               << QString();
    QTest::addRow("-v") << QStringList{"-v"} << int(R::Version) << 0 << 0 << QString();
    // Writing the handout is not a request of its own: the request stays Run, and the file name
    // alone tells the difference.
    QTest::addRow("--handout") << QStringList{"--handout", "out.pdf"} << int(R::Run) << 0 << 0
                               << "out.pdf";
    QTest::addRow("--handout=") << QStringList{"--handout=a b.pdf"} << int(R::Run) << 0 << 0
                                << "a b.pdf";
}

void TestCommandLine::usableCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(int, request);
    QFETCH(int, chapter);
    QFETCH(int, scale);
    QFETCH(QString, handout);
    // The parser expects the program's name as the first argument, as in a process's own argument
    // list, so it is put before the row's arguments.
    const CommandLine line = parseCommandLine(QStringList{QStringLiteral("kordalin")} + args);
    QCOMPARE(int(line.request), request);
    // An absent value is turned into the table's 0. That cannot hide a usable value, as chapters
    // and scales both start at 1.
    QCOMPARE(line.chapter.value_or(0), chapter);
    QCOMPARE(line.scale.value_or(0), scale);
    QCOMPARE(line.handout.value_or(QString()), handout);
    QCOMPARE(line.error, QString());
}

void TestCommandLine::refusedCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("saying"); // part of the message
    QTest::addRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
    QTest::addRow("unknown short option") << QStringList{"-x"} << "Unknown option 'x'";
    QTest::addRow("chapter 9") << QStringList{"--chapter", "9"}
                               << "--chapter needs a chapter number from 1 to 6, not '9'";
    QTest::addRow("chapter 0") << QStringList{"--chapter", "0"} << "not '0'";
    QTest::addRow("chapter word") << QStringList{"--chapter", "drei"} << "not 'drei'";
    // A lenient number conversion would read both "+3" and " 3" as 3. These two rows pin down that
    // only bare digits are taken.
    QTest::addRow("chapter with a sign") << QStringList{"--chapter", "+3"} << "not '+3'";
    QTest::addRow("chapter with a blank") << QStringList{"--chapter", " 3"} << "not ' 3'";
    // This number does not fit a 32-bit int, so it must end in the ordinary range message and not
    // wrap round to some chapter.
    QTest::addRow("chapter huge") << QStringList{"--chapter", "99999999999"} << "from 1 to 6";
    QTest::addRow("chapter without value")
        << QStringList{"--chapter"} << "Missing value after '--chapter'";
    QTest::addRow("chapter twice")
        << QStringList{"--chapter", "2", "--chapter", "3"} << "--chapter is given more than once";
    QTest::addRow("scale fractional")
        << QStringList{"--scale", "1.5"} << "--scale needs a whole number from 1 to 4, not '1.5'";
    QTest::addRow("scale 0") << QStringList{"--scale", "0"} << "not '0'";
    QTest::addRow("scale too large") << QStringList{"--scale", "5"} << "not '5'";
    // An equals sign with nothing after it counts as a value that is empty, and gets the range
    // message. An option with nothing following it is reported as missing its value instead.
    QTest::addRow("scale empty") << QStringList{"--scale="} << "not ''";
    QTest::addRow("value for --help") << QStringList{"--help=1"} << "Unexpected value";
    QTest::addRow("stray argument") << QStringList{"3"} << "Unexpected argument '3'";
    QTest::addRow("handout without file")
        << QStringList{"--handout"} << "Missing value after '--handout'";
    QTest::addRow("handout empty") << QStringList{"--handout="} << "--handout needs the name";
    QTest::addRow("handout twice") << QStringList{"--handout", "a.pdf", "--handout", "b.pdf"}
                                   << "--handout is given more than once";
    // Each of the two options is usable alone; only the pair is refused.
    QTest::addRow("handout and chapter")
        << QStringList{"--handout", "a.pdf", "--chapter", "2"} << "cannot be combined";
}

void TestCommandLine::refusedCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QString, saying);
    const CommandLine line = parseCommandLine(QStringList{QStringLiteral("kordalin")} + args);
    QCOMPARE(int(line.request), int(CommandLine::Request::Error));
    // Only a part of the message is compared, so a row can name just what matters to it. On
    // failure the whole message is printed.
    QVERIFY2(line.error.contains(saying), qPrintable(line.error));
    // The program reports a refusal as a single line, which the process tests below count on, so
    // the message must not bring a line break of its own.
    QVERIFY(!line.error.contains(QLatin1Char('\n')));
}

void TestCommandLine::helpAndVersionPrintAndSucceedWithoutADisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("startsWith");
    // The values are wrapped in QByteArray because Qt Test stores a bare string literal as a
    // QString, which would not match the column's type.
    QTest::addRow("--help") << QStringList{"--help"} << QByteArray("Usage: kordalin [options]\n");
    // The literals and the version macro join at compile time. The line end belongs to the
    // expected text so that the version must match to its last character: "1.2" would not pass for
    // "1.20".
    QTest::addRow("--version") << QStringList{"--version"}
                               << QByteArray("Kordalin " KORD_VERSION "\n");
}

void TestCommandLine::helpAndVersionPrintAndSucceedWithoutADisplay() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, startsWith);
    // A start of the window system would fail here with status 1, as the tests without a display
    // show, so status 0 means the answer came before it.
    const Outcome outcome = runProgram(args, unservedDisplay());
    QCOMPARE(outcome.status, 0);
    QVERIFY2(outcome.out.startsWith(startsWith), outcome.out.constData());
    QCOMPARE(outcome.errLines, QList<QByteArray>());
}

void TestCommandLine::refusedCommandLineEndsWithStatus2BeforeAnyWindow_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("saying");
    QTest::addRow("--chapter 9") << QStringList{"--chapter", "9"}
                                 << QByteArray("kordalin: --chapter needs a chapter number");
    QTest::addRow("--bogus") << QStringList{"--bogus"}
                             << QByteArray("kordalin: Unknown option 'bogus'.");
    QTest::addRow("--scale 1.5") << QStringList{"--scale", "1.5"}
                                 << QByteArray("kordalin: --scale needs a whole number");
}

void TestCommandLine::refusedCommandLineEndsWithStatus2BeforeAnyWindow() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, saying);
    // With no display to reach, status 2 shows that the window system was never started.
    const Outcome outcome = runProgram(args, unservedDisplay());
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    // QCOMPARE leaves the test on failure, so the first line is known to exist when it is read
    // below.
    QCOMPARE(outcome.errLines.size(), 1);
    QVERIFY2(outcome.errLines[0].startsWith(saying), outcome.errLines[0].constData());
    // The reason and the hint share one line: the same line that starts with the row's text must
    // end with this advice.
    QVERIFY(outcome.errLines[0].endsWith("Try 'kordalin --help'."));
}

void TestCommandLine::noDisplaySaysSoInOneLineWithStatus1_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QByteArray>("line");
    // Looked up once for the whole table, so that the display given to the program and the one
    // named in the expected message are the same number.
    const QString display = unservedDisplay();
    QTest::addRow("DISPLAY of no server")
        << QStringList{} << display
        << "kordalin: No display to show the windows on: could not connect to display " +
               display.toLatin1() + ".";
    // Without a name to report, the message ends right after the word "display", with no blank
    // before the full stop.
    QTest::addRow("DISPLAY unset")
        << QStringList{} << QString()
        << QByteArray("kordalin: No display to show the windows on: could not connect to "
                      "display.");
    // Usable options must get past the parser and then meet the same failure, with the same words,
    // as a start without any.
    QTest::addRow("with a chapter and a scale")
        << QStringList{"--chapter", "3", "--scale", "2"} << display
        << "kordalin: No display to show the windows on: could not connect to display " +
               display.toLatin1() + ".";
}

void TestCommandLine::noDisplaySaysSoInOneLineWithStatus1() {
    QFETCH(QStringList, args);
    QFETCH(QString, display);
    QFETCH(QByteArray, line);
    const Outcome outcome = runProgram(args, display);
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.out, QByteArray());
    // The whole list is compared, so any further line fails the test, including one from Qt itself
    // about the display or its platform plugin.
    QCOMPARE(outcome.errLines, QList<QByteArray>{line});
}

void TestCommandLine::messagesOfASuccessfulStartArePassedOn() {
    // Qt's messages while it starts are held back until it is clear that a display was found;
    // then they appear as they would have, category and all. Qt looks for its platform plugins
    // only while it starts.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display server, so the start succeeds. runProgram does not
    // fit here: it removes this variable and waits for the program to end, while this one keeps
    // running.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(kProgram, {});
    QVERIFY(program.waitForStarted());
    QByteArray said;
    // The condition is evaluated again and again until it holds or 20 seconds pass. Each read
    // hands over only what is new and may stop in the middle of a message, so the pieces are
    // gathered in `said`. The read stands in the first half of the condition, so the second half
    // already searches the new text.
    QTRY_VERIFY_WITH_TIMEOUT(
        (said += program.readAllStandardError())
                .contains("qt.core.plugin.factoryloader: checking directory path \"") &&
            said.contains("/plugins/platforms\""),
        20000);
    // The running program does not end by itself, so it is asked to. Only that it ends within five
    // seconds is checked, not its status, since it may end through the signal.
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
}

void TestCommandLine::handoutIsWrittenWithoutADisplay() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("handout.pdf"));
    const Outcome outcome = runProgram({QStringLiteral("--handout"), pdf}, unservedDisplay());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.errLines, QList<QByteArray>());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, and the size checked next rules out a file that has
    // little more than a header.
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 100000);
}

void TestCommandLine::handoutThatCannotBeWrittenEndsWithStatus1() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The temporary folder exists but this subfolder does not, so the file cannot be opened for
    // writing whatever rights the user has.
    const QString pdf = dir.filePath(QStringLiteral("no such folder/handout.pdf"));
    const Outcome outcome = runProgram({QStringLiteral("--handout"), pdf}, unservedDisplay());
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.errLines.size(), 1);
    // Only the program's own prefix is checked, leaving the wording of the reason open.
    QVERIFY2(outcome.errLines[0].startsWith("kordalin: "), outcome.errLines[0].constData());
    // The program must not make the missing folder to get its file written after all.
    QVERIFY(!QFileInfo::exists(pdf));
}

// The guiless main makes a QCoreApplication, so the test itself runs without a display and still
// has the event loop that QProcess and the repeated check above rely on.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
