// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where an output file may be written: new names, files, links, devices, FIFOs, the process's
// own descriptors and standard output, and what each must look like afterwards, also when a
// write fails late or a signal ends the process in the middle.

#include "io/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using kord::io::OutputFile;

namespace {

const QByteArray kNewContent("%PDF-new handout\n");
const QByteArray kOldContent("old content that must survive\n");

// What stands at the output's name before the write.
enum class Before {
    Nothing,
    RegularFile,   // holding kOldContent, mode 0640
    LinkToFile,    // a link to "target", a regular file holding kOldContent
    DanglingLink,  // a link to "target", which does not exist
    Folder,        // an empty folder
    MissingFolder, // the name lies in a folder that does not exist
    LinkToDevNull, // a link to /dev/null
    DevNull,       // /dev/null itself
    DevFull,       // /dev/full itself: every write fails
};

// What the name is afterwards.
enum class After {
    RegularWithNewContent,
    Unchanged, // as before the write (nothing where there was nothing)
    CharacterDevice,
    LinkToDevNull,
};

mode_t fileType(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

QByteArray contentOf(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeOld(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(kOldContent), kOldContent.size());
}

// Writes `content` through an OutputFile at `path`; the error, empty on success.
QString writeThrough(const QByteArray& path, const QByteArray& content = kNewContent) {
    return QString::fromStdString(kord::io::writeFile(path.toStdString(), content.toStdString()));
}

QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System);
}

// A file size limit for this process, with SIGXFSZ ignored so that a write past it fails with
// EFBIG as a full disk fails with ENOSPC: the same late failure, without privileges.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousAction_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, previous_.rlim_max};
        active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousAction_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousAction_)(int) = SIG_DFL;
    bool active_ = false;
};

// What a child process ended with.
struct Ending {
    int signal = 0;  // the signal that ended it, 0 if it exited
    int status = -1; // its exit status, if it exited
};

Ending endingOf(pid_t child) {
    int raw = 0;
    if (::waitpid(child, &raw, 0) != child) {
        return {};
    }
    return WIFSIGNALED(raw) ? Ending{WTERMSIG(raw), -1} : Ending{0, WEXITSTATUS(raw)};
}

// How a signal is set up in the child before it writes.
enum class Disposition {
    Default,
    Ignored,
    OwnHandler, // ends the process with status 42, as the program's own handlers end it
};

extern "C" void endWith42(int) {
    ::_exit(42);
}

} // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(After)
Q_DECLARE_METATYPE(Disposition)

class TestOutputFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachKindOfNameEndsAsExpected_data();
    void eachKindOfNameEndsAsExpected();
    void ownDescriptorIsWrittenThroughNeverReplaced_data();
    void ownDescriptorIsWrittenThroughNeverReplaced();
    void regularFileBehindSystemLinkIsWrittenInto();
    void longNamesAreReplacedWhole_data();
    void longNamesAreReplacedWhole();
    void lateWriteFailureLeavesTheOldFile_data();
    void lateWriteFailureLeavesTheOldFile();
    void signalDuringTheWriteLeavesNoTemporaryFile_data();
    void signalDuringTheWriteLeavesNoTemporaryFile();
    void fifoReceivesTheWholeOutput();
    void dashWritesToStandardOutput();
    void discardedOutputLeavesTheOldFile();
    void nameThatIsNotUtf8IsKeptByteForByte();
};

void TestOutputFile::initTestCase() {
    ::umask(022);
}

void TestOutputFile::eachKindOfNameEndsAsExpected_data() {
    QTest::addColumn<Before>("before");
    QTest::addColumn<After>("after");
    QTest::addColumn<QString>("error");       // part of the message; empty for success
    QTest::addColumn<QStringList>("entries"); // what the folder holds afterwards

    const QStringList out{QStringLiteral("out.pdf")};
    const QStringList outAndTarget{QStringLiteral("out.pdf"), QStringLiteral("target")};
    QTest::addRow("new name") << Before::Nothing << After::RegularWithNewContent << QString()
                              << out;
    QTest::addRow("regular file replaced")
        << Before::RegularFile << After::RegularWithNewContent << QString() << out;
    QTest::addRow("link replaced itself, its target untouched")
        << Before::LinkToFile << After::RegularWithNewContent << QString() << outAndTarget;
    QTest::addRow("dangling link replaced itself, nothing made at its target")
        << Before::DanglingLink << After::RegularWithNewContent << QString() << out;
    QTest::addRow("folder refused") << Before::Folder << After::Unchanged << "folder" << out;
    QTest::addRow("missing folder refused")
        << Before::MissingFolder << After::Unchanged << "No such file" << QStringList();
    QTest::addRow("link to /dev/null written through, kept")
        << Before::LinkToDevNull << After::LinkToDevNull << QString() << out;
    QTest::addRow("/dev/null written into, kept")
        << Before::DevNull << After::CharacterDevice << QString() << QStringList();
    QTest::addRow("/dev/full fails, kept")
        << Before::DevFull << After::CharacterDevice << "No space left" << QStringList();
}

void TestOutputFile::eachKindOfNameEndsAsExpected() {
    QFETCH(Before, before);
    QFETCH(After, after);
    QFETCH(QString, error);
    QFETCH(QStringList, entries);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("out.pdf")));
    const QByteArray target = QFile::encodeName(dir.filePath(QStringLiteral("target")));
    switch (before) {
    case Before::Nothing:
        break;
    case Before::RegularFile:
        writeOld(path);
        QVERIFY(::chmod(path.constData(), 0640) == 0);
        break;
    case Before::LinkToFile:
        writeOld(target);
        QVERIFY(::symlink(target.constData(), path.constData()) == 0);
        break;
    case Before::DanglingLink:
        QVERIFY(::symlink(target.constData(), path.constData()) == 0);
        break;
    case Before::Folder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out.pdf")));
        break;
    case Before::MissingFolder:
        path = QFile::encodeName(dir.filePath(QStringLiteral("missing/out.pdf")));
        break;
    case Before::LinkToDevNull:
        QVERIFY(::symlink("/dev/null", path.constData()) == 0);
        break;
    case Before::DevNull:
        path = "/dev/null";
        break;
    case Before::DevFull:
        path = "/dev/full";
        break;
    }
    const mode_t regularMode = before == Before::RegularFile ? 0640 : 0644;

    const QString said = writeThrough(path);
    if (error.isEmpty()) {
        QCOMPARE(said, QString());
    } else {
        QVERIFY2(said.contains(error), qPrintable(said));
    }
    switch (after) {
    case After::RegularWithNewContent: {
        QCOMPARE(fileType(path), mode_t(S_IFREG));
        QCOMPARE(contentOf(path), kNewContent);
        struct stat info {};
        QVERIFY(::stat(path.constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, regularMode);
        break;
    }
    case After::Unchanged:
        QCOMPARE(fileType(path), before == Before::Folder ? mode_t(S_IFDIR) : mode_t(0));
        break;
    case After::CharacterDevice:
        QCOMPARE(fileType(path), mode_t(S_IFCHR));
        break;
    case After::LinkToDevNull:
        QCOMPARE(fileType(path), mode_t(S_IFLNK));
        QCOMPARE(QFile::symLinkTarget(QFile::decodeName(path)), QStringLiteral("/dev/null"));
        break;
    }
    if (before == Before::LinkToFile) {
        QCOMPARE(contentOf(target), kOldContent);
    }
    // No temporary file stays behind, whatever happened.
    QCOMPARE(entriesOf(dir.path()), entries);
}

void TestOutputFile::ownDescriptorIsWrittenThroughNeverReplaced_data() {
    // How the output is named: "FD" stands for the number of a descriptor the test opened on a
    // file of its own. A link is made at "out.pdf" in a folder of its own.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("linkTarget"); // empty: no link, `name` is used as it is
    QTest::addColumn<bool>("appending");        // the descriptor is open for appending
    QTest::addRow("link to /proc/self/fd/N")
        << QByteArray() << QByteArray("/proc/self/fd/FD") << false;
    QTest::addRow("link to /dev/fd/N, a chain of links")
        << QByteArray() << QByteArray("/dev/fd/FD") << false;
    QTest::addRow("relative link into /proc")
        << QByteArray() << QByteArray("../../../../../../../../proc/self/fd/FD") << false;
    QTest::addRow("/dev/fd/N") << QByteArray("/dev/fd/FD") << QByteArray() << false;
    QTest::addRow("/proc/self/fd/N") << QByteArray("/proc/self/fd/FD") << QByteArray() << false;
    QTest::addRow("descriptor open for appending keeps what it holds")
        << QByteArray() << QByteArray("/proc/self/fd/FD") << true;
}

void TestOutputFile::ownDescriptorIsWrittenThroughNeverReplaced() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, linkTarget);
    QFETCH(bool, appending);

    QTemporaryDir receiving;
    QVERIFY(receiving.isValid());
    const QByteArray capture = QFile::encodeName(receiving.filePath(QStringLiteral("capture")));
    writeOld(capture);
    const int fd = ::open(capture.constData(), O_WRONLY | O_CLOEXEC | (appending ? O_APPEND : 0));
    QVERIFY(fd >= 0);
    if (!appending) {
        QVERIFY(::ftruncate(fd, 0) == 0);
    }
    const QByteArray number = QByteArray::number(fd);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray path = name;
    path.replace("FD", number);
    const QByteArray link = QFile::encodeName(dir.filePath(QStringLiteral("out.pdf")));
    if (!linkTarget.isEmpty()) {
        QVERIFY(::symlink(linkTarget.replace("FD", number).constData(), link.constData()) == 0);
        path = link;
    }

    const QString said = writeThrough(path);
    ::close(fd);
    QCOMPARE(said, QString());
    QCOMPARE(contentOf(capture), appending ? kOldContent + kNewContent : kNewContent);
    if (!linkTarget.isEmpty()) {
        QCOMPARE(fileType(link), mode_t(S_IFLNK));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("out.pdf")});
    }
    QCOMPARE(entriesOf(receiving.path()), QStringList{QStringLiteral("capture")});
}

void TestOutputFile::regularFileBehindSystemLinkIsWrittenInto() {
    // A name that leads through /proc to a file, by a way other than the process's own
    // descriptor table (here the thread's, /proc/self/task/TID/fd/N), is written into: emptied
    // first, never replaced by a renamed file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray capture = QFile::encodeName(dir.filePath(QStringLiteral("capture")));
    writeOld(capture);
    const int fd = ::open(capture.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const QByteArray link = QFile::encodeName(dir.filePath(QStringLiteral("out.pdf")));
    const QByteArray viaParent =
        "/proc/self/task/" + QByteArray::number(::getpid()) + "/fd/" + QByteArray::number(fd);
    QVERIFY(::symlink(viaParent.constData(), link.constData()) == 0);
    const QString said = writeThrough(link);
    ::close(fd);
    QCOMPARE(said, QString());
    QCOMPARE(contentOf(capture), kNewContent);
    QCOMPARE(fileType(link), mode_t(S_IFLNK));
    QCOMPARE(entriesOf(dir.path()),
             (QStringList{QStringLiteral("capture"), QStringLiteral("out.pdf")}));
}

void TestOutputFile::longNamesAreReplacedWhole_data() {
    QTest::addColumn<int>("length"); // of the file's name, in bytes
    QTest::addColumn<QString>("error");
    // The temporary file's name adds 8 bytes to the output's; it is shortened, the output's not.
    QTest::addRow("247 bytes, the temporary's name just fits") << 247 << QString();
    QTest::addRow("248 bytes") << 248 << QString();
    QTest::addRow("255 bytes, the longest a name may be") << 255 << QString();
    QTest::addRow("256 bytes, too long for any name") << 256 << "File name too long";
}

void TestOutputFile::longNamesAreReplacedWhole() {
    QFETCH(int, length);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two-byte letters, so that a shortened name may end inside one.
    QByteArray name = QByteArray("\xc3\xa4").repeated(length / 2);
    if (length % 2) {
        name.prepend('x');
    }
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    if (error.isEmpty()) {
        writeOld(path);
    }
    const QString said = writeThrough(path);
    if (error.isEmpty()) {
        QCOMPARE(said, QString());
        QCOMPARE(contentOf(path), kNewContent);
        QCOMPARE(entriesOf(dir.path()), QStringList{QFile::decodeName(name)});
    } else {
        QVERIFY2(said.contains(error), qPrintable(said));
        QCOMPARE(entriesOf(dir.path()), QStringList());
    }
}

void TestOutputFile::lateWriteFailureLeavesTheOldFile_data() {
    QTest::addColumn<bool>("oldFile");
    QTest::addRow("an old file stays as it was") << true;
    QTest::addRow("a new name stays free") << false;
}

void TestOutputFile::lateWriteFailureLeavesTheOldFile() {
    QFETCH(bool, oldFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("out.pdf")));
    if (oldFile) {
        writeOld(path);
    }
    QString said;
    {
        // As a PDF writer writes: many small pieces, the first ones accepted into the buffer
        // long before the one that finds the file full. The limit lies inside a piece, so that
        // the write that meets it is cut short before the next one fails.
        const FileSizeLimit limit(100'001);
        QVERIFY(limit.active());
        OutputFile out(path.toStdString());
        QCOMPARE(out.open(), std::string());
        const std::string piece(1000, 'x');
        for (int i = 0; i < 300; ++i) {
            out.write(piece);
        }
        said = QString::fromStdString(out.commit());
    }
    QVERIFY2(said.contains(QStringLiteral("File too large")), qPrintable(said));
    if (oldFile) {
        QCOMPARE(contentOf(path), kOldContent);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("out.pdf")});
    } else {
        QCOMPARE(entriesOf(dir.path()), QStringList());
    }
}

void TestOutputFile::signalDuringTheWriteLeavesNoTemporaryFile_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<Disposition>("disposition");
    QTest::addColumn<int>("endingSignal"); // 0: the child exits
    QTest::addColumn<int>("status");       // its exit status if it exits
    QTest::addColumn<bool>("written");     // the new content is in place
    QTest::addRow("SIGQUIT") << int(SIGQUIT) << Disposition::Default << int(SIGQUIT) << -1 << false;
    QTest::addRow("SIGUSR1") << int(SIGUSR1) << Disposition::Default << int(SIGUSR1) << -1 << false;
    QTest::addRow("SIGALRM") << int(SIGALRM) << Disposition::Default << int(SIGALRM) << -1 << false;
    QTest::addRow("SIGPIPE") << int(SIGPIPE) << Disposition::Default << int(SIGPIPE) << -1 << false;
    QTest::addRow("SIGTERM") << int(SIGTERM) << Disposition::Default << int(SIGTERM) << -1 << false;
    QTest::addRow("a real-time signal")
        << SIGRTMIN + 3 << Disposition::Default << SIGRTMIN + 3 << -1 << false;
    QTest::addRow("the program's own handler still runs")
        << int(SIGINT) << Disposition::OwnHandler << 0 << 42 << false;
    QTest::addRow("an ignored signal stays ignored, the write goes on")
        << int(SIGUSR1) << Disposition::Ignored << 0 << 0 << true;
}

void TestOutputFile::signalDuringTheWriteLeavesNoTemporaryFile() {
    QFETCH(int, signal);
    QFETCH(Disposition, disposition);
    QFETCH(int, endingSignal);
    QFETCH(int, status);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("out.pdf")));
    writeOld(path);
    const std::string name = path.toStdString();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(signal, disposition == Disposition::Ignored      ? SIG_IGN
                            : disposition == Disposition::OwnHandler ? endWith42
                                                                     : SIG_DFL);
        OutputFile out(name);
        if (!out.open().empty()) {
            ::_exit(3);
        }
        out.write(kNewContent.toStdString());
        ::raise(signal);
        ::_exit(out.commit().empty() ? 0 : 4);
    }
    const Ending ending = endingOf(child);
    QCOMPARE(ending.signal, endingSignal);
    QCOMPARE(ending.status, status);
    QCOMPARE(contentOf(path), written ? kNewContent : kOldContent);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("out.pdf")});
}

void TestOutputFile::fifoReceivesTheWholeOutput() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe.pdf")));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
    QByteArray received;
    std::thread reader([&] {
        const int fd = ::open(fifo.constData(), O_RDONLY);
        char buffer[256];
        for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
            received.append(buffer, got);
        }
        if (fd >= 0) {
            ::close(fd);
        }
    });
    const QString said = writeThrough(fifo);
    reader.join();
    QCOMPARE(said, QString());
    QCOMPARE(received, kNewContent);
    QCOMPARE(fileType(fifo), mode_t(S_IFIFO));
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("pipe.pdf")});
}

void TestOutputFile::dashWritesToStandardOutput() {
    QTemporaryFile capture;
    QVERIFY(capture.open());
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(capture.handle(), STDOUT_FILENO);
    const QString said = writeThrough("-");
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    QCOMPARE(said, QString());
    capture.seek(0);
    QCOMPARE(capture.readAll(), kNewContent);
}

void TestOutputFile::discardedOutputLeavesTheOldFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("out.pdf")));
    writeOld(path);
    {
        OutputFile out(path.toStdString());
        QCOMPARE(out.open(), std::string());
        out.write(kNewContent.toStdString());
        QCOMPARE(entriesOf(dir.path()).size(), 2); // the old file and the one being written
    }                                              // abandoned without commit()
    QCOMPARE(contentOf(path), kOldContent);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("out.pdf")});
}

void TestOutputFile::nameThatIsNotUtf8IsKeptByteForByte() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.path()) + "/bad\xff\xfe.pdf";
    QCOMPARE(writeThrough(path), QString());
    QCOMPARE(fileType(path), mode_t(S_IFREG));
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
