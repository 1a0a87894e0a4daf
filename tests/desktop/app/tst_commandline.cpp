// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: what it asks for, and how the program answers it as a process, started
// where no display can be reached, so that anything that starts the window system shows.

#include "Waiting.h"
#include "desktop/app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using kord::app::argumentBytes;
using kord::app::argumentsOf;
using kord::app::CommandLine;
using kord::app::parseCommandLine;

namespace {

// The program under test is a separate executable. The build supplies its path as a string
// literal, so these tests run whatever was built at that path.
const QString kProgram = QStringLiteral(KORDALIN_PROGRAM);
using apptest::kWaitMs;

// A display number no X server serves on this machine now.
QString unservedDisplay() {
    // Either trace counts as taken: the socket or the lock file. With X99 present and nothing for
    // 100, the result is ":100". Nothing reserves the number, so it holds only as long as no X
    // server starts on it during the test.
    for (int number = 99;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            return QStringLiteral(":%1").arg(number);
        }
    }
}

// What one run of the program left behind. A run that could not start, timed out or crashed leaves
// the defaults, and the -1 then fails the comparison with whichever exit status the test expects.
struct Outcome {
    int status = -1;
    QByteArray out;
    // Standard error split at its newlines, without the one that ends the last line. Empty when
    // nothing was written, so a size of 1 means exactly one line.
    QList<QByteArray> errLines;
};

// Runs the program with `args` on the X platform, DISPLAY set to `display` or unset if empty,
// or on `platform` where one is given; `childSetup` runs in the new process before the program.
Outcome runProgram(const QStringList& args, const QString& display,
                   const QString& platform = QString(),
                   const std::function<void()>& childSetup = {}) {
    // The rest of the environment is inherited, but these three variables are cleared first. A
    // platform or display set for the test run itself would otherwise decide where the program
    // opens its windows, and the cases without a display would test nothing.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    // An empty `display` leaves DISPLAY unset, which is a different case from DISPLAY being set to
    // an empty text.
    if (!display.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), display);
    }
    if (!platform.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    // A runtime folder of its own, so that Qt has nothing to say about a missing one.
    const QTemporaryDir runtimeDir;
    // The folder is a local declared before the process object, so it is still there while the
    // program runs and is removed after the process object is gone.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    QProcess program;
    program.setProcessEnvironment(env);
    // The modifier runs in the child between fork and exec. It should therefore make only plain
    // system calls, and its effect reaches the program only through what exec keeps, such as
    // resource limits and ignored signals.
    if (childSetup) {
        program.setChildProcessModifier(childSetup);
    }
    program.start(kProgram, args);
    Outcome outcome;
    // A failed start also makes waitForFinished return false. The process is then killed and
    // waited for, so that none outlives the test, and its output is dropped.
    if (!program.waitForFinished(kWaitMs) || program.exitStatus() != QProcess::NormalExit) {
        program.kill();
        program.waitForFinished();
        return outcome;
    }
    outcome.status = program.exitCode();
    outcome.out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    // Splitting an empty array would give a list with one empty entry, which would look like one
    // line of output. "a\n" becomes {"a"}, and "a\nb" becomes {"a", "b"}. Only one final newline
    // is cut, so a blank line at the end still counts as a line.
    if (!err.isEmpty()) {
        outcome.errLines = err.chopped(err.endsWith('\n') ? 1 : 0).split('\n');
    }
    return outcome;
}

// One argument as main would receive it, read as the program reads its arguments.
QString argumentFrom(QByteArray bytes) {
    // The parameter is taken by value because argv needs writable characters that last for the
    // whole call. The array has one entry and no closing null pointer, so the reading has to go by
    // the count.
    char* argv[] = {bytes.data()};
    return argumentsOf(1, argv).constFirst();
}

// Hidden is needed to see a temporary file whose name starts with a dot, and System to see links
// that lead nowhere and special files. Without NoDotAndDotDot even an empty folder would have two
// entries.
QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System);
}

// Whether `dir` holds nothing at all, hidden files included.
bool isEmptyFolder(const QString& dir) {
    return entriesOf(dir).isEmpty();
}

// A file that cannot be opened gives a text of its own, so that a missing file is not mistaken for
// an empty one when contents are compared.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Whether `line` holds a control character, which could split it or steer the terminal.
bool holdsControlCharacter(const QByteArray& line) {
    return std::any_of(line.begin(), line.end(), [](char c) {
        // Where char is signed, a byte such as 0xC3 is negative and would pass as below 0x20. With
        // the cast, bytes from 0x80 up do not count as control characters here, so UTF-8 text such
        // as an umlaut is accepted.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// A small tmpfs mounted on a folder for as long as it lives, where this process may mount one.
class SmallFileSystem {
public:
    // The folder name is kept in its file system encoding, because both mount and the later
    // unmount need it as bytes.
    SmallFileSystem(const QString& folder, const char* size) : folder_(QFile::encodeName(folder)) {
        const QByteArray options = QByteArray("size=") + size;
        // Mounting needs privileges that a test run often lacks. Failure is therefore recorded for
        // the caller to ask about through mounted().
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
        // Read straight after mount, before another call can change errno. The text means
        // something only when mounted() is false, since a successful call does not reset errno.
        error_ = std::strerror(errno);
    }
    ~SmallFileSystem() {
        // Only a mount that succeeded is undone. MNT_DETACH takes the file system out of the
        // folder tree at once, even if something still has a file open on it.
        if (mounted_) {
            ::umount2(folder_.constData(), MNT_DETACH);
        }
    }
    // A copy would unmount the same folder a second time, so there is exactly one owner of the
    // mount.
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }
    const char* error() const { return error_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
    const char* error_ = "";
};

// Where the handout's disk fills up in the middle of the write.
enum class FullDisk {
    SmallFileSystem, // a tmpfs smaller than the handout: ENOSPC, as on a real disk
    FileSizeLimit,   // a file size limit with SIGXFSZ ignored: EFBIG, without privileges
};

} // namespace

// Makes the enum usable as the type of a test data column. The macro has to stand at global scope,
// hence after the unnamed namespace has closed.
Q_DECLARE_METATYPE(FullDisk)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it added. The two names must stay in step, or the rows are never used.
    void argumentsKeepEveryByte_data();
    void argumentsKeepEveryByte();
    void usableCommandLines_data();
    void usableCommandLines();
    void speeds_data();
    void speeds();
    void refusedCommandLines_data();
    void refusedCommandLines();
    void helpAndVersionPrintAndSucceedWithoutADisplay_data();
    void helpAndVersionPrintAndSucceedWithoutADisplay();
    void refusedCommandLineEndsWithStatus2BeforeAnyWindow_data();
    void refusedCommandLineEndsWithStatus2BeforeAnyWindow();
    void noDisplaySaysSoInOneLineWithStatus1_data();
    void noDisplaySaysSoInOneLineWithStatus1();
    void messagesOfASuccessfulStartArePassedOn();
    void handoutIsWrittenWithoutADisplay_data();
    void handoutIsWrittenWithoutADisplay();
    void handoutThroughALinkToStandardOutputReachesTheRedirection();
    void handoutThatCannotBeWrittenEndsWithStatus1_data();
    void handoutThatCannotBeWrittenEndsWithStatus1();
    void handoutOnAFillingDiskLeavesTheOldFile_data();
    void handoutOnAFillingDiskLeavesTheOldFile();
    void interruptedHandoutLeavesNoFileAndSaysSo_data();
    void interruptedHandoutLeavesNoFileAndSaysSo();
    void platformWithoutAScreenSaysSoWithStatus1();
};

// Rows come in two kinds: valid UTF-8, whose decoded text is checked as well, and byte sequences
// that UTF-8 does not allow, for which only the way back to the same bytes is checked.
void TestCommandLine::argumentsKeepEveryByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // what a valid argument reads as; null for invalid UTF-8
    QTest::addRow("plain") << QByteArray("handout.pdf") << QStringLiteral("handout.pdf");
    QTest::addRow("umlaut") << QByteArray("D\xc3\xa4mpfung.pdf") << QStringLiteral("Dämpfung.pdf");
    // U+1F4C4 lies above U+FFFF, so it takes two UTF-16 units in a QString and four bytes on the
    // command line.
    QTest::addRow("outside the basic plane")
        << QByteArray("\xf0\x9f\x93\x84") << QString::fromUcs4(U"\U0001F4C4");
    // U+10080 is stored as the pair D800 DC80. Its second half is the unit that would stand for a
    // raw byte 0x80 if such bytes were kept as DC00 plus the byte, so the pair must be recognised
    // as one character before a lone unit is turned back into a byte.
    QTest::addRow("low surrogate like an escaped byte")
        << QByteArray("\xf0\x90\x82\x80") << QString::fromUcs4(U"\U00010080");
    QTest::addRow("Latin-1 name") << QByteArray("bad\xff\xfe.pdf") << QString();
    // 0xC3 opens a two-byte sequence, and the argument ends before the second byte.
    QTest::addRow("cut sequence") << QByteArray("end\xc3") << QString();
    // C0 AF is the slash, 0x2F, spelled in two bytes where one is enough. Read leniently it would
    // become a real slash, and a file name would turn into a path.
    QTest::addRow("overlong slash") << QByteArray("a\xc0\xaf") << QString();
    // ED A0 80 spells the surrogate U+D800, which UTF-8 does not allow. The valid "x" after it
    // must come through unchanged.
    QTest::addRow("encoded surrogate") << QByteArray("\xed\xa0\x80x") << QString();
    QTest::addRow("stray continuation") << QByteArray("\x80\xbf") << QString();
}

// argumentsOf and argumentBytes are checked as a pair: what the first makes of an argument, the
// second must turn back into the identical bytes. File names on Unix are bytes, so a loss here
// would make --handout write to another name.
void TestCommandLine::argumentsKeepEveryByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QByteArray program("kordalin");
    char* argv[] = {program.data(), bytes.data()};
    const QStringList arguments = argumentsOf(2, argv);
    QCOMPARE(arguments.size(), 2);
    QCOMPARE(arguments[0], QStringLiteral("kordalin"));
    QCOMPARE(argumentBytes(arguments[1]), bytes);
    // The test is for null and not for empty, since a null text is what marks the rows with
    // invalid UTF-8. How those read as text is left open.
    if (!text.isNull()) {
        QCOMPARE(arguments[1], text);
    }
}

// Options that a row does not give are expected as 0 or empty. These cannot be confused with given
// values, because 0 as a chapter or scale and an empty handout name are themselves refused.
void TestCommandLine::usableCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("chapter");        // 0: none
    QTest::addColumn<int>("scale");          // 0: none
    QTest::addColumn<QByteArray>("handout"); // empty: none
    using R = CommandLine::Request;
    QTest::addRow("nothing") << QStringList{} << int(R::Run) << 0 << 0 << QByteArray();
    QTest::addRow("--chapter 1") << QStringList{"--chapter", "1"} << int(R::Run) << 1 << 0
                                 << QByteArray();
    QTest::addRow("--chapter 03") << QStringList{"--chapter", "03"} << int(R::Run) << 3 << 0
                                  << QByteArray();
    QTest::addRow("--chapter 0003")
        << QStringList{"--chapter", "0003"} << int(R::Run) << 3 << 0 << QByteArray();
    QTest::addRow("--chapter=6") << QStringList{"--chapter=6"} << int(R::Run) << 6 << 0
                                 << QByteArray();
    // One dash before a long name must be read as the long option. Taken as a bundle of one-letter
    // options, "-chapter" would contain -h and could ask for the help instead.
    QTest::addRow("-chapter 3") << QStringList{"-chapter", "3"} << int(R::Run) << 3 << 0
                                << QByteArray();
    QTest::addRow("--scale 2") << QStringList{"--scale", "2"} << int(R::Run) << 0 << 2
                               << QByteArray();
    QTest::addRow("--scale 1") << QStringList{"--scale", "1"} << int(R::Run) << 0 << 1
                               << QByteArray();
    QTest::addRow("largest --scale")
        << QStringList{"--scale", "4"} << int(R::Run) << 0 << 4 << QByteArray();
    QTest::addRow("both") << QStringList{"--scale", "3", "--chapter", "5"} << int(R::Run) << 5 << 3
                          << QByteArray();
    QTest::addRow("--help") << QStringList{"--help"} << int(R::Help) << 0 << 0 << QByteArray();
    QTest::addRow("-h") << QStringList{"-h"} << int(R::Help) << 0 << 0 << QByteArray();
    // Chapter 9 is out of range, yet the request is Help, the chapter stays unset and there is no
    // error.
    QTest::addRow("help wins over a bad value")
        << QStringList{"--chapter", "9", "--help"} << int(R::Help) << 0 << 0 << QByteArray();
    QTest::addRow("--version") << QStringList{"--version"} << int(R::Version) << 0 << 0
                               << QByteArray();
    QTest::addRow("-v") << QStringList{"-v"} << int(R::Version) << 0 << 0 << QByteArray();
    QTest::addRow("--handout") << QStringList{"--handout", "out.pdf"} << int(R::Run) << 0 << 0
                               << QByteArray("out.pdf");
    QTest::addRow("--handout=") << QStringList{"--handout=a b.pdf"} << int(R::Run) << 0 << 0
                                << QByteArray("a b.pdf");
    // A lone dash is a value here, not the start of another option, and it is handed on as it
    // stands.
    QTest::addRow("--handout - (standard output)")
        << QStringList{"--handout", "-"} << int(R::Run) << 0 << 0 << QByteArray("-");
    // "bäd.pdf" with the ä as one Latin-1 byte (octal 344): not UTF-8.
    QTest::addRow("--handout in Latin-1") << QStringList{"--handout", argumentFrom("b\344d.pdf")}
                                          << int(R::Run) << 0 << 0 << QByteArray("b\344d.pdf");
}

// The parser expects the program's name as the first entry, as main receives it, so it is put in
// front of the arguments of the row.
void TestCommandLine::usableCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(int, request);
    QFETCH(int, chapter);
    QFETCH(int, scale);
    QFETCH(QByteArray, handout);
    const CommandLine line = parseCommandLine(QStringList{QStringLiteral("kordalin")} + args);
    QCOMPARE(int(line.request), request);
    // An option that was not given is an empty optional, and value_or turns it into the 0 or the
    // empty text that the rows use for "none".
    QCOMPARE(line.chapter.value_or(0), chapter);
    QCOMPARE(line.scale.value_or(0), scale);
    QCOMPARE(line.handout.value_or(QByteArray()), handout);
    QCOMPARE(line.error, QString());
}

// Speeds have a table of their own, so that the rows for the other options need no further column.
// 0 can stand for "none given" because the only speeds accepted are 1, 0.5 and 0.25.
void TestCommandLine::speeds_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<double>("speed"); // 0: none given
    QTest::addRow("none") << QStringList{} << 0.0;
    QTest::addRow("1") << QStringList{"--speed", "1"} << 1.0;
    QTest::addRow("half") << QStringList{"--speed", "0.5"} << 0.5;
    QTest::addRow("a quarter, with =") << QStringList{"--speed=0.25"} << 0.25;
    QTest::addRow("with a chapter") << QStringList{"--chapter", "3", "--speed", "0.5"} << 0.5;
}

void TestCommandLine::speeds() {
    QFETCH(QStringList, args);
    QFETCH(double, speed);
    const CommandLine line = parseCommandLine(QStringList{QStringLiteral("kordalin")} + args);
    QCOMPARE(line.error, QString());
    QCOMPARE(line.speed.value_or(0.0), speed);
}

// Each row names a part of the message that tells its case from the others. Many give only the
// quoted value, since the full wording of that option's message is checked in another row.
void TestCommandLine::refusedCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("saying"); // part of the message
    QTest::addRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
    QTest::addRow("unknown short option") << QStringList{"-x"} << "Unknown option 'x'";
    QTest::addRow("chapter 9") << QStringList{"--chapter", "9"}
                               << "--chapter needs a chapter number from 1 to 6, not '9'";
    QTest::addRow("chapter 0") << QStringList{"--chapter", "0"} << "not '0'";
    QTest::addRow("chapter word") << QStringList{"--chapter", "drei"} << "not 'drei'";
    // Common number conversions such as strtol accept a leading sign or blank, so this row and the
    // next hold the parser to digits alone.
    QTest::addRow("chapter with a sign") << QStringList{"--chapter", "+3"} << "not '+3'";
    QTest::addRow("chapter with a blank") << QStringList{"--chapter", " 3"} << "not ' 3'";
    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647. It must be refused
    // as out of range and not wrap round to some other number.
    QTest::addRow("chapter huge") << QStringList{"--chapter", "99999999999"} << "from 1 to 6";
    QTest::addRow("chapter without value")
        << QStringList{"--chapter"} << "Missing value after '--chapter'";
    // Both values are valid on their own. The repetition is what gets refused, so that neither of
    // them silently wins.
    QTest::addRow("chapter twice")
        << QStringList{"--chapter", "2", "--chapter", "3"} << "--chapter is given more than once";
    QTest::addRow("scale fractional")
        << QStringList{"--scale", "1.5"} << "--scale needs a whole number from 1 to 4, not '1.5'";
    QTest::addRow("scale 0") << QStringList{"--scale", "0"} << "not '0'";
    QTest::addRow("scale too large") << QStringList{"--scale", "5"} << "not '5'";
    // With the equals sign the value is present but empty, so the message quotes '' and does not
    // speak of a missing value as it does for a bare "--chapter".
    QTest::addRow("scale empty") << QStringList{"--scale="} << "not ''";
    QTest::addRow("speed 2") << QStringList{"--speed", "2"}
                             << "--speed needs 1, 0.5 or 0.25, not '2'";
    QTest::addRow("speed as a fraction") << QStringList{"--speed", "1/2"} << "not '1/2'";
    QTest::addRow("speed with a comma") << QStringList{"--speed", "0,5"} << "not '0,5'";
    QTest::addRow("speed empty") << QStringList{"--speed="} << "not ''";
    QTest::addRow("speed twice") << QStringList{"--speed", "1", "--speed", "0.5"}
                                 << "--speed is given more than once";
    // Writing the handout is a run of its own without windows, so an option that shapes the
    // windowed run is refused beside it. The row with --chapter further down holds the same rule.
    QTest::addRow("handout and speed")
        << QStringList{"--handout", "a.pdf", "--speed", "0.5"} << "cannot be combined";
    QTest::addRow("value for --help") << QStringList{"--help=1"} << "Unexpected value";
    QTest::addRow("stray argument") << QStringList{"3"} << "Unexpected argument '3'";
    QTest::addRow("handout without file")
        << QStringList{"--handout"} << "Missing value after '--handout'";
    QTest::addRow("handout empty") << QStringList{"--handout="} << "--handout needs the name";
    QTest::addRow("handout twice") << QStringList{"--handout", "a.pdf", "--handout", "b.pdf"}
                                   << "--handout is given more than once";
    QTest::addRow("handout and chapter")
        << QStringList{"--handout", "a.pdf", "--chapter", "2"} << "cannot be combined";
    // A huge value is repeated only in part, so that the message stays one short line.
    QTest::addRow("huge chapter value")
        << QStringList{"--chapter", QString(100000, QLatin1Char('7'))} << "not '777";
    QTest::addRow("huge unknown option")
        << QStringList{QStringLiteral("--") + QString(100000, QLatin1Char('x'))}
        << "Unknown option 'xxx";
    QTest::addRow("huge stray argument")
        << QStringList{QString(100000, QLatin1Char('y'))} << "Unexpected argument 'yyy";
    // A lone CSI byte, as a Latin-1 terminal takes it.
    QTest::addRow("byte that is not UTF-8 shown escaped")
        << QStringList{"--chapter", argumentFrom("\x9b"
                                                 "2J")}
        << "not '\\x9b2J'";
    QTest::addRow("newline shown escaped") << QStringList{"--scale", "1\n2"} << "not '1\\n2'";
}

void TestCommandLine::refusedCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QString, saying);
    const CommandLine line = parseCommandLine(QStringList{QStringLiteral("kordalin")} + args);
    QCOMPARE(int(line.request), int(CommandLine::Request::Error));
    // The message is cut to 300 characters for the report, because a row with a value of 100000
    // characters would flood the log if the shortening ever failed.
    QVERIFY2(line.error.contains(saying), qPrintable(line.error.left(300)));
    QVERIFY(!line.error.contains(QLatin1Char('\n')));
    // The bound leaves room for the fixed wording and a shortened value. It is what makes the rows
    // with huge values meaningful, as their expected text alone would also match a message that
    // repeats the value in full.
    QVERIFY2(line.error.size() < 200, qPrintable(line.error.left(300)));
}

void TestCommandLine::helpAndVersionPrintAndSucceedWithoutADisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("startsWith");
    QTest::addRow("--help") << QStringList{"--help"} << QByteArray("Usage: kordalin [options]\n");
    // KORD_VERSION is a string literal supplied by the build and joined to its neighbours by the
    // compiler, so the expected line follows the version that the test was built with.
    QTest::addRow("--version") << QStringList{"--version"}
                               << QByteArray("Kordalin " KORD_VERSION "\n");
}

void TestCommandLine::helpAndVersionPrintAndSucceedWithoutADisplay() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, startsWith);
    // The display number is served by nobody, so a program that started the window system before
    // answering would fail here instead of ending with status 0.
    const Outcome outcome = runProgram(args, unservedDisplay());
    QCOMPARE(outcome.status, 0);
    QVERIFY2(outcome.out.startsWith(startsWith), outcome.out.constData());
    QCOMPARE(outcome.errLines, QList<QByteArray>());
}

// These rows repeat a few refusals from refusedCommandLines through the real process. They add
// what only the process can show: the program's name before the message, the exit status and the
// stream it is written to.
void TestCommandLine::refusedCommandLineEndsWithStatus2BeforeAnyWindow_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("saying");
    QTest::addRow("--chapter 9") << QStringList{"--chapter", "9"}
                                 << QByteArray("kordalin: --chapter needs a chapter number");
    QTest::addRow("--bogus") << QStringList{"--bogus"}
                             << QByteArray("kordalin: Unknown option 'bogus'.");
    QTest::addRow("--scale 1.5") << QStringList{"--scale", "1.5"}
                                 << QByteArray("kordalin: --scale needs a whole number");
    // A bad value's control characters are shown escaped: the line stays one line, and the
    // terminal gets no command.
    QTest::addRow("carriage return in a value")
        << QStringList{"--chapter", "a\rb"}
        << QByteArray("kordalin: --chapter needs a chapter number from 1 to 6, not 'a\\rb'.");
    QTest::addRow("escape sequence in a value")
        << QStringList{"--speed", "\x1b[31mred"}
        << QByteArray("kordalin: --speed needs 1, 0.5 or 0.25, not '\\x1b[31mred'.");
    QTest::addRow("newline in an option")
        << QStringList{"--a\nb"} << QByteArray("kordalin: Unknown option 'a\\nb'.");
    // U+009B is valid UTF-8 and arrives as the two bytes C2 9B, so both are shown escaped. The
    // lone byte 9B, which is not UTF-8, is covered in refusedCommandLines_data and shows as one
    // escape.
    QTest::addRow("C1 control in a stray argument")
        << QStringList{QString::fromUtf8("x\u009b2J")}
        << QByteArray("kordalin: Unexpected argument 'x\\xc2\\x9b2J'.");
}

void TestCommandLine::refusedCommandLineEndsWithStatus2BeforeAnyWindow() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, saying);
    // With no display to reach, status 2 shows that the window system was never started.
    const Outcome outcome = runProgram(args, unservedDisplay());
    QCOMPARE(outcome.status, 2);
    QCOMPARE(outcome.out, QByteArray());
    // A failed QCOMPARE leaves the function, so the lines below may index the first entry without
    // looking at the size again.
    QCOMPARE(outcome.errLines.size(), 1);
    QVERIFY2(outcome.errLines[0].startsWith(saying), outcome.errLines[0].constData());
    QVERIFY(outcome.errLines[0].endsWith("Try 'kordalin --help'."));
    QVERIFY(!holdsControlCharacter(outcome.errLines[0]));
}

void TestCommandLine::noDisplaySaysSoInOneLineWithStatus1_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QByteArray>("line");
    // Asked for once, so that the DISPLAY given to the program and the name expected in its
    // message are sure to be the same.
    const QString display = unservedDisplay();
    QTest::addRow("DISPLAY of no server")
        << QStringList{} << display
        << "kordalin: No display to show the windows on: could not connect to display " +
               display.toLatin1() + ".";
    // A null text makes runProgram leave DISPLAY unset. There is then no name to report, and the
    // message ends at "display".
    QTest::addRow("DISPLAY unset")
        << QStringList{} << QString()
        << QByteArray("kordalin: No display to show the windows on: could not connect to "
                      "display.");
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
    // The whole list is compared, not just its first line, so any further message on standard
    // error, for instance from Qt itself, fails the test.
    QCOMPARE(outcome.errLines, QList<QByteArray>{line});
}

void TestCommandLine::messagesOfASuccessfulStartArePassedOn() {
    // Qt's messages while it starts are held back until it is clear that a display was found;
    // then they appear as they would have, category and all. Qt looks for its platform plugins
    // only while it starts.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display, so the start succeeds on a machine without one, and
    // the debug variable makes Qt write messages while it starts.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(kProgram, {});
    QVERIFY(program.waitForStarted());
    QByteArray said;
    // The condition is evaluated again and again, and each time it appends what has arrived since,
    // so a message split over two reads is still found. The start and the end of the line are
    // looked for separately because the path between them depends on the installation.
    QTRY_VERIFY_WITH_TIMEOUT(
        (said += program.readAllStandardError())
                .contains("qt.core.plugin.factoryloader: checking directory path \"") &&
            said.contains("/plugins/platforms\""),
        kWaitMs);
    // The program would otherwise keep running with its window open. Only its ending is awaited;
    // how it ends is not part of this test.
    program.terminate();
    QVERIFY(program.waitForFinished(kWaitMs));
}

void TestCommandLine::handoutIsWrittenWithoutADisplay_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addRow("plain name") << QByteArray("handout.pdf");
    // The hidden file it is written to first must not have a longer name than the handout's.
    QTest::addRow("248 bytes") << QByteArray(244, 'h') + ".pdf";
    // 251 letters and the four of ".pdf" make 255 bytes, the usual limit for one name on Linux. A
    // temporary name formed by adding anything to this one would be refused by the file system.
    QTest::addRow("255 bytes, the longest a name may be") << QByteArray(251, 'h') + ".pdf";
}

void TestCommandLine::handoutIsWrittenWithoutADisplay() {
    QFETCH(QByteArray, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QString::fromLatin1(name));
    const Outcome outcome = runProgram({QStringLiteral("--handout"), pdf}, unservedDisplay());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.errLines, QList<QByteArray>());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first bytes and a lower bound on the size show that a real document was written, without
    // tying the test to its exact content.
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 100000);
    // The handout must be the only entry, hidden files included, so the temporary file it was
    // first written to has to be gone.
    QCOMPARE(entriesOf(dir.path()), QStringList{QString::fromLatin1(name)});
}

// The link and the receiving file are in separate folders, so that a stray file beside either of
// them is noticed.
void TestCommandLine::handoutThroughALinkToStandardOutputReachesTheRedirection() {
    // As `--handout /dev/stdout > out.pdf`, without touching the system's /dev/stdout: a link
    // of the test's own to the descriptor. The handout goes where standard output goes; the
    // link stays.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("stdout"));
    // /proc/self stands for whichever process opens the path, so in the program this leads to the
    // program's own standard output and not to that of the test.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/fd/1"), link));
    QTemporaryDir receiving;
    QVERIFY(receiving.isValid());
    const QString out = receiving.filePath(QStringLiteral("out.pdf"));
    QProcess program;
    // QProcess opens this file as the child's standard output, as a shell does for a redirection
    // with ">".
    program.setStandardOutputFile(out);
    program.start(kProgram, {QStringLiteral("--handout"), link});
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    const QByteArray written = contentOf(out);
    QVERIFY(written.startsWith("%PDF-"));
    QVERIFY(written.size() > 100000);
    // Writing to a temporary file and renaming it over the name would replace the link with a
    // regular file. The checks on the link and its target rule that out.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), QStringLiteral("/proc/self/fd/1"));
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("stdout")});
    QCOMPARE(entriesOf(receiving.path()), QStringList{QStringLiteral("out.pdf")});
}

void TestCommandLine::handoutThatCannotBeWrittenEndsWithStatus1_data() {
    QTest::addColumn<QString>("path"); // DIR: a fresh empty folder
    QTest::addColumn<bool>("characterDevice");
    QTest::addColumn<QByteArray>("saying");
    QTest::addRow("missing folder")
        << "DIR/no such folder/handout.pdf" << false << QByteArray("No such file or directory");
    // Written into and never replaced, even by root: every write fails.
    QTest::addRow("/dev/full") << "/dev/full" << true << QByteArray("No space left on device");
    // The folder with the odd name does not exist, so the write fails and the message has to quote
    // the path. The escape and the carriage return in it must appear as text.
    QTest::addRow("control characters in the name are shown escaped")
        << "DIR/\x1b[2J\rmissing/h.pdf" << false << QByteArray("/\\x1b[2J\\rmissing/h.pdf");
    // 252 letters and ".pdf" make 256 bytes, one more than the longest name that
    // handoutIsWrittenWithoutADisplay writes successfully.
    QTest::addRow("a name longer than any name may be")
        << "DIR/" + QString(252, QLatin1Char('h')) + ".pdf" << false
        << QByteArray("File name too long");
}

void TestCommandLine::handoutThatCannotBeWrittenEndsWithStatus1() {
    QFETCH(QString, path);
    QFETCH(bool, characterDevice);
    QFETCH(QByteArray, saying);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Rows are built before the test's own folder exists, so they carry DIR as a marker. A path
    // such as /dev/full has no marker and is used as it is.
    path.replace(QStringLiteral("DIR"), dir.path());
    const Outcome outcome = runProgram({QStringLiteral("--handout"), path}, unservedDisplay());
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.errLines.size(), 1);
    QVERIFY2(outcome.errLines[0].startsWith("kordalin: "), outcome.errLines[0].constData());
    QVERIFY2(outcome.errLines[0].contains(saying), outcome.errLines[0].constData());
    QVERIFY(!holdsControlCharacter(outcome.errLines[0]));
    // The device is there before and after, while in the other rows nothing may have come into
    // being at the path.
    QCOMPARE(QFileInfo(path).exists(), characterDevice);
    if (characterDevice) {
        QVERIFY(!QFileInfo(path).isFile()); // still the device, not a PDF renamed over it
    }
    // Neither a temporary file nor a folder created to make the path valid may be left behind.
    QVERIFY(isEmptyFolder(dir.path()));
}

void TestCommandLine::handoutOnAFillingDiskLeavesTheOldFile_data() {
    QTest::addColumn<FullDisk>("disk");
    QTest::addColumn<QByteArray>("saying");
    QTest::addRow("tmpfs smaller than the handout")
        << FullDisk::SmallFileSystem << QByteArray("No space left on device");
    QTest::addRow("file size limit") << FullDisk::FileSizeLimit << QByteArray("File too large");
}

void TestCommandLine::handoutOnAFillingDiskLeavesTheOldFile() {
    QFETCH(FullDisk, disk);
    QFETCH(QByteArray, saying);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The handout takes about 900 kB; a few hundred of them fit before the disk is full.
    std::optional<SmallFileSystem> fileSystem;
    std::function<void()> childSetup;
    if (disk == FullDisk::SmallFileSystem) {
        // 300k is 307200 bytes, about a third of the handout. The mount has to come before the old
        // file is written, or it would hide that file. Declared after `dir`, the mount is undone
        // before the folder itself is removed.
        fileSystem.emplace(dir.path(), "300k");
        // Skipping ends the function for this row only. The row with the file size limit needs no
        // privileges and still runs.
        if (!fileSystem->mounted()) {
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here (as root it can): %1")
                                 .arg(QString::fromLocal8Bit(fileSystem->error()))));
        }
    } else {
        // Both settings survive exec and so hold in the program, while the test's own process is
        // untouched. Without the ignored SIGXFSZ its default action would end the program at the
        // limit, and write would never get to report the error.
        childSetup = [] {
            // Only the soft limit, the one that is enforced, is lowered: a file may grow to 300000
            // bytes, and writing beyond that fails.
            const rlimit limit{300'000, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        };
    }
    const QString pdf = dir.filePath(QStringLiteral("h.pdf"));
    {
        // The block closes the file, and so flushes it, before the program starts and finds it as
        // the previous handout.
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\n");
    }
    const Outcome outcome =
        runProgram({QStringLiteral("--handout"), pdf}, unservedDisplay(), QString(), childSetup);
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.errLines.size(), 1);
    QVERIFY2(outcome.errLines[0].startsWith("kordalin: cannot write"),
             outcome.errLines[0].constData());
    QVERIFY2(outcome.errLines[0].contains(saying), outcome.errLines[0].constData());
    // The previous content must be complete, which requires that the name is not touched until the
    // whole handout has been written elsewhere.
    QCOMPARE(contentOf(pdf), QByteArray("old\n"));
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("h.pdf")});
}

// The first two signals are expected to end in an ordinary exit with 128 plus the signal's number:
// SIGINT is 2, giving 130, and SIGTERM is 15, giving 143. For the others the process must be seen
// to die of the signal itself, and QProcess then reports the signal's number as the exit code.
void TestCommandLine::interruptedHandoutLeavesNoFileAndSaysSo_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("endedBySignal"); // as the signal's default action ends a process
    QTest::addColumn<int>("status");         // the exit status, or the signal that ended it
    QTest::addRow("SIGINT (Ctrl+C)") << int(SIGINT) << false << 130;
    QTest::addRow("SIGTERM") << int(SIGTERM) << false << 143;
    QTest::addRow("SIGQUIT (Ctrl+\\)") << int(SIGQUIT) << true << int(SIGQUIT);
    QTest::addRow("SIGHUP") << int(SIGHUP) << true << int(SIGHUP);
    QTest::addRow("SIGUSR1") << int(SIGUSR1) << true << int(SIGUSR1);
    QTest::addRow("SIGALRM") << int(SIGALRM) << true << int(SIGALRM);
    QTest::addRow("SIGPIPE") << int(SIGPIPE) << true << int(SIGPIPE);
}

void TestCommandLine::interruptedHandoutLeavesNoFileAndSaysSo() {
    QFETCH(int, signal);
    QFETCH(bool, endedBySignal);
    QFETCH(int, status);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("h.pdf"));
    // runProgram is not used here because it returns only after the program has ended, while this
    // test has to send a signal in the middle of the run.
    QProcess program;
    // The signal as a terminal's user sends it, whatever this test was started with (a shell
    // starts a background job with SIGINT and SIGQUIT ignored); no core file.
    program.setChildProcessModifier([signal] {
        // Exec resets handlers but keeps ignored signals ignored, so the default has to be
        // restored in the child. Otherwise an inherited setting could let the signal pass without
        // effect.
        std::signal(signal, SIG_DFL);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
    });
    program.start(kProgram, {QStringLiteral("--handout"), pdf});
    QVERIFY(program.waitForStarted());
    // The handout is being written once its temporary file stands beside the name.
    QTRY_VERIFY_WITH_TIMEOUT(!isEmptyFolder(dir.path()) || program.state() == QProcess::NotRunning,
                             kWaitMs);
    // The wait above also stops when the program has ended, so that an early failure is reported
    // at once and not after the full time. This line tells the two cases apart, and no signal is
    // sent to a process that is gone.
    QCOMPARE(program.state(), QProcess::Running);
    ::kill(pid_t(program.processId()), signal);
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitStatus(), endedBySignal ? QProcess::CrashExit : QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // This holds for the signals that end the process too, so the temporary file has to be removed
    // before the signal is allowed to take its default action.
    QVERIFY(isEmptyFolder(dir.path()));
}

void TestCommandLine::platformWithoutAScreenSaysSoWithStatus1() {
    // The frame-buffer platform starts without a screen where the frame buffer cannot be opened.
    const Outcome outcome =
        runProgram({}, QString(), QStringLiteral("linuxfb:fb=/nonexistent/fb0"));
    // The platform plugin loads here, unlike in the cases with an unreachable X display, so the
    // program has to notice by itself that there is no screen to show a window on.
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.errLines.size(), 1);
    QVERIFY2(outcome.errLines[0].startsWith("kordalin: No display to show the windows on"),
             outcome.errLines[0].constData());
}

// The guiless main creates only a QCoreApplication, so the test itself needs no display. Just the
// programs it starts deal with the window system.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
