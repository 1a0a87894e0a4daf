// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Bad input to the tools: each case must end with exit status 1 or 2, a short message that
// names the fault, and nothing written outside the output directory.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// A token far longer than any message may repeat; as a command-line argument it must stay
// under the system's limit for one argument (128 KiB).
const QByteArray kHugeToken(100'000, 'Q');

// The longest an error may get: a message and, for a usage error, the usage text.
constexpr qsizetype kMaxMessage = 1200;

// A new file at `path` holding `bytes`.
void writeInput(const QString& path, const QByteArray& bytes) {
    // Opening for writing empties a file that is already there. The QFile is closed and flushed
    // when the function returns, so a tool started afterwards reads the whole input.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Each test runs the real tool as a child process in fresh temporary directories, then judges it
// by its exit, its stderr and the files it leaves. The rows use placeholders for paths because
// those directories exist only once a test runs.
class TestToolInput : public QObject {
    Q_OBJECT
private slots:
    void badInputIsRefused_data();
    void badInputIsRefused();
    void goodInputStillWorks_data();
    void goodInputStillWorks();
    void snapshotWritesTheHandout();
    void outputThatDoesNotFitLeavesTheOldFile_data();
    void outputThatDoesNotFitLeavesTheOldFile();
};

void TestToolInput::badInputIsRefused_data() {
    QTest::addColumn<QString>("tool");
    // Arguments; "CASES" stands for the path of a file holding `input`, "DIR" for the output
    // directory, "ROOT" for the (otherwise empty) working directory.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    // Part of the expected stderr text, not the whole of it, so a row can leave out the temporary
    // path or the usage text around it.
    QTest::addColumn<QString>("message");

    const QString gdi = QStringLiteral(GDI_REPLAY);
    const QString snap = QStringLiteral(KORDALIN_SNAPSHOT);
    const QString tour = QStringLiteral(KORDALIN_TOUR);
    const QStringList replay{QStringLiteral("CASES"), QStringLiteral("DIR")};
    // Joined to the output directory as it stands, this name would land next to "out" in the
    // working directory, where the test looks for stray files.
    QTest::addRow("gdi-replay: case name climbs out")
        << gdi << replay << QByteArray("case ../escaped\nlinie 1 1 5 5\n") << "not a plain name";
    // ROOT inside the input becomes the working directory too, so a file written to this absolute
    // path would show up in the same listing.
    QTest::addRow("gdi-replay: absolute case name")
        << gdi << replay << QByteArray("case ROOT/abs\nlinie 1 1 5 5\n") << "not a plain name";
    QTest::addRow("gdi-replay: hidden case name")
        << gdi << replay << QByteArray("case .hidden\nlinie 1 1 5 5\n") << "not a plain name";
    QTest::addRow("gdi-replay: empty case file") << gdi << replay << QByteArray() << "no case";
    QTest::addRow("gdi-replay: comments only")
        << gdi << replay << QByteArray("# nothing here\n\n") << "no case";
    QTest::addRow("gdi-replay: directory as case file")
        << gdi << QStringList{QStringLiteral("ROOT"), QStringLiteral("DIR")} << QByteArray()
        << "is a directory";
    QTest::addRow("gdi-replay: huge statement")
        << gdi << replay << QByteArray("case x\n" + kHugeToken + "\n")
        << ":2: line longer than 4096 bytes";
    // With 4000 digits the line is 4012 bytes long, still under the 4096-byte limit, so it is the
    // number that gets refused and not the line length.
    QTest::addRow("gdi-replay: huge number")
        << gdi << replay << QByteArray("case x\nlinie 1 1 5 " + QByteArray(4000, '9') + "\n")
        << "out of range";
    // The device never ends, so only a bound on the bytes read can stop the tool; without one the
    // test would run into its timeout.
    QTest::addRow("gdi-replay: endless input")
        << gdi << QStringList{QStringLiteral("/dev/zero"), QStringLiteral("DIR")} << QByteArray()
        << "'/dev/zero' is larger than 1024 KiB";
    // The expected text starts at the file name, since the directory before it differs in each
    // run.
    QTest::addRow("gdi-replay: missing case file")
        << gdi << QStringList{QStringLiteral("ROOT/missing.txt")} << QByteArray()
        << "missing.txt': No such file or directory";
    QTest::addRow("gdi-replay: huge option")
        << gdi << QStringList{QString::fromLatin1("--" + kHugeToken)} << QByteArray()
        << "unknown option";

    // Builds the arguments for a script given inline with -e; actions are separated by semicolons.
    const auto script = [](const char* actions) {
        return QStringList{QStringLiteral("--out"), QStringLiteral("DIR"), QStringLiteral("-e"),
                           QString::fromLatin1(actions)};
    };
    QTest::addRow("snapshot: --out without a value") << snap << QStringList{QStringLiteral("--out")}
                                                     << QByteArray() << "--out needs a directory";
    QTest::addRow("snapshot: -e without a value")
        << snap << QStringList{QStringLiteral("--out"), QStringLiteral("DIR"), QStringLiteral("-e")}
        << QByteArray() << "-e needs actions";
    QTest::addRow("snapshot: --screen without a value")
        << snap << QStringList{QStringLiteral("--screen")} << QByteArray() << "--screen needs";
    // Separators, blanks and a comment leave no action, which must be an error and not a run that
    // does nothing.
    QTest::addRow("snapshot: empty script")
        << snap << script(" ; # only a comment ; ") << QByteArray() << "no actions";
    QTest::addRow("snapshot: empty script file")
        << snap
        << QStringList{QStringLiteral("--out"), QStringLiteral("DIR"), QStringLiteral("CASES")}
        << QByteArray() << "no actions";
    // This row and the next stand just outside both ends of the allowed range, 0 to 600000.
    QTest::addRow("snapshot: negative advance") << snap << script("advance -1") << QByteArray()
                                                << "advance needs milliseconds from 0 to 600000";
    QTest::addRow("snapshot: advance beyond ten minutes")
        << snap << script("advance 600001") << QByteArray()
        << "advance needs milliseconds from 0 to 600000";
    // One more than the largest 32-bit int. It must get the same range message, not wrap round to
    // a negative number or fail in some other way.
    QTest::addRow("snapshot: advance beyond int")
        << snap << script("advance 2147483648") << QByteArray()
        << "advance needs milliseconds from 0 to 600000";
    QTest::addRow("snapshot: advance without a number")
        << snap << script("advance") << QByteArray() << "advance needs milliseconds";
    QTest::addRow("snapshot: track without a number")
        << snap << script("track left") << QByteArray() << "track needs a position";
    QTest::addRow("snapshot: shot climbs out")
        << snap << script("shot ../escaped") << QByteArray() << "shot needs a file name";
    // Scripts with a NUL byte have to come from a file, because a command-line argument ends at
    // the first NUL. The length 9 given with the bytes keeps QByteArray from stopping there as
    // well.
    const QStringList scriptFile{QStringLiteral("--out"), QStringLiteral("DIR"),
                                 QStringLiteral("CASES")};
    // A NUL byte would end the name early: "a\0b" would write a file named "a".
    QTest::addRow("snapshot: shot name with a NUL byte")
        << snap << scriptFile << QByteArray("shot a\0b\n", 9) << "shot needs a file name";
    // "." and ".." hold no path separator, yet they name directories, so a check for separators
    // alone would let them through.
    QTest::addRow("snapshot: shot named '..'")
        << snap << script("shot ..") << QByteArray() << "shot needs a file name";
    QTest::addRow("snapshot: shot named '.'")
        << snap << script("shot .") << QByteArray() << "shot needs a file name";
    QTest::addRow("tour: shot name with a NUL byte")
        << tour << scriptFile << QByteArray("shot a\0b\n", 9) << "shot needs a file name";
    QTest::addRow("tour: shot named '..'")
        << tour << scriptFile << QByteArray("shot ..\n") << "shot needs a file name";
    // Two hours of the program's time, the most a script lets pass, and a minute more.
    const QByteArray twoHours = QByteArray("advance 600000\n").repeated(12);
    // Twelve advances of 600000 ms come to exactly 7200000, which is still allowed, so action 13
    // is the first to be refused. Each advance is valid by itself; only the sum is too large.
    QTest::addRow("snapshot: more than two hours in all")
        << snap << scriptFile << twoHours + "advance 60000\n"
        << "action 13: the script would let more than 7200000 ms of the program's time pass";
    // One millisecond over the total, which fixes the limit exactly.
    QTest::addRow("tour: more than two hours in all")
        << tour << scriptFile << twoHours + "advance 1\n"
        << "action 13: the script would let more than 7200000 ms of the program's time pass";
    QTest::addRow("gdi-replay: the bitmap of an 80-byte case is too large")
        << gdi << replay
        << QByteArray("case big\nsize 8192 8192\nbrush 000000 fdiagonal\nfillrect 0 0 8192 8192\n")
        << ":2: a bitmap of more than 16777216 pixels";
    QTest::addRow("gdi-replay: too much drawing")
        << gdi << replay
        << "case many\nsize 4096 4096\n" + QByteArray("fillrect 0 0 4096 4096\n").repeated(300)
        << ":258: the cases ask for more than 4294967296 pixels of drawing in all";
    QTest::addRow("gdi-replay: listings too long")
        << gdi << replay
        << QByteArray("case hatched\nsize 4096 4096\nbrush 000000 fdiagonal\n"
                      "fillrect 0 0 4096 4096\nbrush ff0000 bdiagonal\nfillrect 0 0 4096 4096\n")
        << ":1: the listings would hold more than 67108864 bytes in all";
    // A bad value's control characters are shown escaped, so that the terminal gets no command.
    QTest::addRow("gdi-replay: escape sequence in a statement")
        << gdi << replay << QByteArray("case x\n\x1b[2J 1 1\n") << "unknown statement '\\x1b[2J'";
    // The expected text holds a backslash followed by letters, not the control characters
    // themselves; the test also checks that no raw ones reach stderr.
    QTest::addRow("snapshot: escape sequence in an action")
        << snap << script("press \x1b[2J\x07") << QByteArray() << "no button \"\\x1b[2J\\x07\"";
    QTest::addRow("tour: carriage return in an argument")
        << tour << QStringList{QStringLiteral("--bogus\rx")} << QByteArray()
        << "unexpected argument \"--bogus\\rx\"";
    // Given with -e, the token gets as far as being read as a verb. The same token in a script
    // file is stopped earlier by the line length, as a row further down expects.
    QTest::addRow("snapshot: huge verb")
        << snap
        << QStringList{QStringLiteral("--out"), QStringLiteral("DIR"), QStringLiteral("-e"),
                       QString::fromLatin1(kHugeToken)}
        << QByteArray() << "not understood";
    QTest::addRow("snapshot: huge button name")
        << snap
        << QStringList{QStringLiteral("--out"), QStringLiteral("DIR"), QStringLiteral("-e"),
                       QStringLiteral("press ") + QString::fromLatin1(kHugeToken)}
        << QByteArray() << "no button";
    QTest::addRow("snapshot: directory as script")
        << snap
        << QStringList{QStringLiteral("--out"), QStringLiteral("DIR"), QStringLiteral("ROOT")}
        << QByteArray() << "is a directory, not a file";
    QTest::addRow("snapshot: endless script")
        << snap
        << QStringList{QStringLiteral("--out"), QStringLiteral("DIR"), QStringLiteral("/dev/zero")}
        << QByteArray() << "'/dev/zero' is larger than 1024 KiB";
    QTest::addRow("snapshot: overlong script line")
        << snap
        << QStringList{QStringLiteral("--out"), QStringLiteral("DIR"), QStringLiteral("CASES")}
        << QByteArray("enter\n" + kHugeToken + "\n") << ":2: line longer than 4096 bytes";
    QTest::addRow("snapshot: --handout without a value")
        << snap << QStringList{QStringLiteral("--handout")} << QByteArray()
        << "--handout needs a PDF file name";
    QTest::addRow("snapshot: --handout with an empty name")
        << snap << QStringList{QStringLiteral("--handout"), QString()} << QByteArray()
        << "--handout needs a PDF file name";
    // ROOT is an existing directory, so no file can be written under that name.
    QTest::addRow("snapshot: --handout onto a directory")
        << snap << QStringList{QStringLiteral("--handout"), QStringLiteral("ROOT")} << QByteArray()
        << "cannot write";
    // The relative path is resolved in the working directory. The tool must not create "missing"
    // on its way to the error, as the test would find it there.
    QTest::addRow("snapshot: --handout into a missing directory")
        << snap << QStringList{QStringLiteral("--handout"), QStringLiteral("missing/h.pdf")}
        << QByteArray() << "cannot write";
    // Both options are valid alone; together they must be refused before h.pdf appears in the
    // working directory.
    QTest::addRow("snapshot: --handout with a script")
        << snap
        << QStringList{QStringLiteral("--handout"), QStringLiteral("h.pdf"), QStringLiteral("-e"),
                       QStringLiteral("enter")}
        << QByteArray() << "--handout takes no script";
}

// Fills in the placeholders, runs the tool and checks four things: a normal exit with status 1 or
// 2, the expected text, a short stderr without raw control characters, and no file left behind.
void TestToolInput::badInputIsRefused() {
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    // Working directory of the tool and parent of its output directory. It starts empty, so
    // whatever is found in it later came from the tool.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The case file lives apart from the working directory. It does not disturb the listing of
    // that one, and a file written beside the input can be noticed too.
    QTemporaryDir caseDir;
    QVERIFY(caseDir.isValid());
    const QString casesPath = caseDir.filePath(QStringLiteral("cases.txt"));
    QFile cases(casesPath);
    QVERIFY(cases.open(QIODevice::WriteOnly));
    cases.write(input.replace("ROOT", root.path().toUtf8()));
    // Closing flushes the input to disk before the tool opens it.
    cases.close();
    for (QString& arg : args) {
        if (arg == QLatin1String("CASES")) {
            arg = casesPath;
        } else if (arg == QLatin1String("DIR")) {
            // The path is only named, not created: whether "out" exists afterwards is up to the
            // tool.
            arg = root.filePath(QStringLiteral("out"));
        } else if (arg.startsWith(QLatin1String("ROOT"))) {
            // Only the first four characters are replaced, so "ROOT/missing.txt" keeps its tail
            // and a plain "ROOT" becomes the directory itself.
            arg.replace(0, 4, root.path());
        }
    }

    QProcess process;
    process.setWorkingDirectory(root.path());
    process.start(tool, args);
    // Fails if the tool does not start or is still running after a minute, as it would be if it
    // read an endless input to the end.
    QVERIFY(process.waitForFinished(60000));
    const QByteArray error = process.readAllStandardError();
    // A crash is not a refusal, and the exit code below would mean nothing after one.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 1 || process.exitCode() == 2,
             qPrintable(QStringLiteral("exit status %1").arg(process.exitCode())));
    // On failure just the start of stderr is printed, so a tool that repeats the huge token does
    // not flood the test log.
    QVERIFY2(error.contains(message.toUtf8()), error.left(kMaxMessage).constData());
    QVERIFY2(error.size() <= kMaxMessage,
             qPrintable(QStringLiteral("%1 bytes on stderr").arg(error.size())));
    // Stderr is printed percent-encoded if this fails, so the raw control characters do not reach
    // the terminal through the test's own message. Blanks, quotes, colons and slashes are left
    // readable.
    QVERIFY2(!error.contains('\x1b') && !error.contains('\r') && !error.contains('\x07'),
             error.toPercentEncoding(" '\":/").constData());

    // Nothing but the (empty) output directory may appear in the working directory, and
    // nothing at all outside it.
    const QStringList written =
        QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // The output directory may or may not have been created by the time the input was refused;
    // both are accepted. Hidden entries are listed too, so a dot file counts as a stray.
    QVERIFY2(written.isEmpty() || written == QStringList{QStringLiteral("out")},
             qPrintable(written.join(QLatin1Char(' '))));
    // Listing a directory that does not exist gives an empty list, so this also holds when "out"
    // was never made.
    QVERIFY(QDir(root.filePath(QStringLiteral("out")))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                .isEmpty());
    QVERIFY(!QFile::exists(caseDir.filePath(QStringLiteral("escaped.txt"))));
    QCOMPARE(QDir(caseDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("cases.txt")});
}

void TestToolInput::goodInputStillWorks_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expectedFile");
    // Dots are fine inside a name; the rows for bad input refuse one at the start.
    QTest::addRow("gdi-replay: plain names with '.', '-', '_'")
        << QStringLiteral(GDI_REPLAY) << QStringList{QStringLiteral("CASES"), QStringLiteral("DIR")}
        << QByteArray("case a.b-c_1\nlinie 1 1 5 5\n") << "a.b-c_1.txt";
    // The comment and the blank line between the actions must be skipped without an error.
    QTest::addRow("snapshot: a shot")
        << QStringLiteral(KORDALIN_SNAPSHOT)
        << QStringList{QStringLiteral("--out"), QStringLiteral("DIR"), QStringLiteral("CASES")}
        << QByteArray("# the menu\nenter\n\nenter\nshot menu\n") << "menu.txt";
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    QTest::addRow("gdi-replay: byte-order mark")
        << QStringLiteral(GDI_REPLAY) << QStringList{QStringLiteral("CASES"), QStringLiteral("DIR")}
        << QByteArray("\xEF\xBB\xBF"
                      "case bom\nlinie 1 1 5 5\n")
        << "bom.txt";
    // The literal is split after the mark because "e" is a hexadecimal digit: written in one
    // piece, \xBF would run on into "enter". If the mark were not skipped, it would become part of
    // the first verb.
    QTest::addRow("snapshot: byte-order mark")
        << QStringLiteral(KORDALIN_SNAPSHOT)
        << QStringList{QStringLiteral("--out"), QStringLiteral("DIR"), QStringLiteral("CASES")}
        << QByteArray("\xEF\xBB\xBF"
                      "enter\nshot intro2\n")
        << "intro2.txt";
}

// The counterpart of the refusal test: the same kinds of input, now valid, must end with status 0
// and the expected file. Only the presence of that file is checked, not its contents.
void TestToolInput::goodInputStillWorks() {
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, expectedFile);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString casesPath = root.filePath(QStringLiteral("input.txt"));
    writeInput(casesPath, input);
    // Not created here, so the tool has to make its own output directory.
    const QString outDir = root.filePath(QStringLiteral("out"));
    for (QString& arg : args) {
        arg = arg == QLatin1String("CASES") ? casesPath
              : arg == QLatin1String("DIR") ? outDir
                                            : arg;
    }
    QProcess process;
    process.start(tool, args);
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QVERIFY(QFile::exists(QDir(outDir).filePath(expectedFile)));
}

void TestToolInput::snapshotWritesTheHandout() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString pdf = root.filePath(QStringLiteral("handout.pdf"));
    QProcess process;
    process.start(QStringLiteral(KORDALIN_SNAPSHOT), {QStringLiteral("--handout"), pdf});
    // Five minutes instead of one, as this run writes the whole handout.
    QVERIFY(process.waitForFinished(300000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // These five bytes open a PDF file, so an empty file or one of another kind fails here.
    QVERIFY(file.read(5) == "%PDF-");
    QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList{QStringLiteral("handout.pdf")});
}

void TestToolInput::outputThatDoesNotFitLeavesTheOldFile_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args"); // "CASES": a file holding `input`; "DIR": the output
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("file"); // in DIR, holding "old" before
    QTest::addColumn<int>("limit");    // the largest file the tool may write, in bytes
    // Each row's limit must stay below the size of the file it names. If the output fitted, the
    // tool would succeed and the row would fail.
    const QStringList script{QStringLiteral("--out"), QStringLiteral("DIR"),
                             QStringLiteral("CASES")};
    // Goes through the first screens, starts a chapter and takes one shot named "c"; the snapshot
    // and tour rows each watch a different file made from it.
    const QByteArray chapter("enter\nenter\npress BitBtn1\npress Start\nshot c\n");
    QTest::addRow("snapshot: window picture")
        << QStringLiteral(KORDALIN_SNAPSHOT) << script << chapter << "c.png" << 2000;
    // DIR is only the first part of this argument, so the test has to replace placeholders inside
    // arguments and not just whole ones.
    QTest::addRow("snapshot: handout")
        << QStringLiteral(KORDALIN_SNAPSHOT)
        << QStringList{QStringLiteral("--handout"), QStringLiteral("DIR/h.pdf")} << QByteArray()
        << "h.pdf" << 300000;
    QTest::addRow("tour: surface pixmap")
        << QStringLiteral(KORDALIN_TOUR) << script << chapter << "c-surface.ppm" << 100000;
    QTest::addRow("gdi-replay: listing")
        << QStringLiteral(GDI_REPLAY) << QStringList{QStringLiteral("CASES"), QStringLiteral("DIR")}
        << QByteArray("case c\nsize 400 300\nbrush 000000 fdiagonal\nfillrect 0 0 400 300\n")
        << "c.txt" << 2000;
}

void TestToolInput::outputThatDoesNotFitLeavesTheOldFile() {
    // The disk fills up under the tool: a file size limit, with SIGXFSZ ignored, fails the write
    // that reaches it (EFBIG) as a full disk does (ENOSPC). What the user had stays whole.
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, file);
    QFETCH(int, limit);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString casesPath = root.filePath(QStringLiteral("input.txt"));
    writeInput(casesPath, input);
    const QString outDir = root.filePath(QStringLiteral("out"));
    // Made in advance, unlike in the other tests, because the old file must be in place before the
    // tool runs.
    QVERIFY(QDir().mkpath(outDir));
    const QString old = QDir(outDir).filePath(file);
    writeInput(old, "old");
    for (QString& arg : args) {
        arg.replace(QLatin1String("CASES"), casesPath).replace(QLatin1String("DIR"), outDir);
    }
    QProcess process;
    // Runs in the child between fork and exec, so the limit binds the tool and not the test. Just
    // two plain system calls are made there, as little else may be called at that point.
    process.setChildProcessModifier([limit] {
        const rlimit fileSize{rlim_t(limit), RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        // By default this signal kills the process at the limit. An ignored signal stays ignored
        // across exec, so the tool gets a failed write that it can report.
        std::signal(SIGXFSZ, SIG_IGN);
    });
    process.start(tool, args);
    QVERIFY(process.waitForFinished(300000));
    const QByteArray error = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 1, error.constData());
    // The system's text for EFBIG. It shows that the tool failed because of the limit and not for
    // an unrelated reason, which would also leave the old file whole.
    QVERIFY2(error.contains("File too large"), error.constData());
    QFile kept(old);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    // Output written first under a hidden name must be cleared away after the failure, so no dot
    // file may remain next to the old one.
    const QStringList hidden =
        QDir(outDir).entryList({QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden |
                                                           QDir::NoDotAndDotDot | QDir::System);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char(' '))));
}

// No GUI application is needed here, as the test only starts processes and looks at files.
QTEST_GUILESS_MAIN(TestToolInput)
#include "tst_toolinput.moc"
