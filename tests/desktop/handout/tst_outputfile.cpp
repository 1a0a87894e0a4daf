// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a handout may be written: new names, files, links, devices, FIFOs and standard output,
// and what each must look like afterwards.

#include "desktop/handout/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using kord::handout::OutputFile;

namespace {

// Checks what an OutputFile leaves at the output's name for different kinds of things standing
// there. One data-driven test builds the starting state from a Before value, writes through
// writeThrough(), then judges the name by an After value, the returned message and the folder's
// entries. Separate tests cover outputs that need a reader, a redirected descriptor, an abandoned
// write or raw bytes in the name. The tests work in temporary folders or files of their own and
// share only the umask, which is set first.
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

// lstat does not follow a link, so a link is reported as S_IFLNK and not as the thing it leads to.
// 0 means that lstat failed, which the Unchanged case reads as nothing being there.
mode_t fileType(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// Follows links, unlike fileType(). A file that cannot be opened gives a marker text equal to
// neither content constant, so a comparison fails with a readable value.
QByteArray contentOf(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes kNewContent through an OutputFile at `path`; the error, empty on success.
QString writeThrough(const QByteArray& path) {
    OutputFile out(path);
    // A failed open() ends the attempt before anything is written, and commit() is not reached.
    if (const QString error = out.open(); !error.isEmpty()) {
        return error;
    }
    // The result of write() is dropped here, so a write that fails must show up in the message of
    // commit().
    out.device().write(kNewContent);
    return out.commit();
}

// Hidden and System make leftovers visible: without them Qt leaves out dot files, FIFOs, devices
// and dangling links. QDir sorts by name by default, so expected lists have to be in that order
// too.
QStringList entriesOf(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(After)

class TestOutputFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachKindOfNameEndsAsExpected_data();
    void eachKindOfNameEndsAsExpected();
    void fifoReceivesTheWholeOutput();
    void dashWritesToStandardOutput();
    void discardedOutputLeavesTheOldFile();
    void nameThatIsNotUtf8IsKeptByteForByte();
};

// Qt Test runs this slot before the others. The umask 022 turns the usual creation mode 0666 into
// 0644, whatever umask the shell had.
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
    // The link counts as a name to replace, not as a path to follow. The folder must still list
    // target afterwards, and the test compares its content separately.
    QTest::addRow("link replaced itself, its target untouched")
        << Before::LinkToFile << After::RegularWithNewContent << QString() << outAndTarget;
    QTest::addRow("dangling link replaced itself, nothing made at its target")
        << Before::DanglingLink << After::RegularWithNewContent << QString() << out;
    QTest::addRow("folder refused") << Before::Folder << After::Unchanged << "folder" << out;
    // The expected folder list is empty, so the missing folder must not be created on the way.
    QTest::addRow("missing folder refused")
        << Before::MissingFolder << After::Unchanged << "No such file" << QStringList();
    // A link to a device is treated unlike a link to a file: the link itself has to survive, or
    // later writes to that name would no longer reach the device.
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
    // Not const, because three cases move the output: into a folder that does not exist, or to a
    // device. The temporary folder is still listed at the end for them.
    QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("out.pdf")));
    const QByteArray target = QFile::encodeName(dir.filePath(QStringLiteral("target")));
    switch (before) {
    case Before::Nothing:
        break;
    case Before::RegularFile: {
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kOldContent);
        file.close();
        // 0640 differs from the default 0644, so the later check can tell a kept mode from a newly
        // given one.
        QVERIFY(::chmod(path.constData(), 0640) == 0);
        break;
    }
    case Before::LinkToFile: {
        QFile file(QFile::decodeName(target));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kOldContent);
        file.close();
        QVERIFY(::symlink(target.constData(), path.constData()) == 0);
        break;
    }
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
    // Only the replaced regular file has a mode of its own to keep. Other new files get 0666 &
    // ~022 = 0644.
    const mode_t regularMode = before == Before::RegularFile ? 0640 : 0644;

    const QString said = writeThrough(path);
    if (error.isEmpty()) {
        QCOMPARE(said, QString());
    } else {
        QVERIFY2(said.contains(error), qPrintable(said));
    }
    switch (after) {
    case After::RegularWithNewContent: {
        // Based on lstat, so a link still standing at the name fails here even if its content is
        // right.
        QCOMPARE(fileType(path), mode_t(S_IFREG));
        QCOMPARE(contentOf(path), kNewContent);
        struct stat info {};
        QVERIFY(::stat(path.constData(), &info) == 0);
        // 07777 masks off the file type but keeps setuid, setgid and sticky, so an unwanted
        // special bit fails as well.
        QCOMPARE(info.st_mode & 07777, regularMode);
        break;
    }
    case After::Unchanged:
        // Two rows come here: the refused folder must still be a folder, and the name in the
        // missing folder must still be nothing, which fileType() gives as 0.
        QCOMPARE(fileType(path), before == Before::Folder ? mode_t(S_IFDIR) : mode_t(0));
        break;
    case After::CharacterDevice:
        // A rename over the device node, possible for a process with root rights, would leave
        // S_IFREG here.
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
    QCOMPARE(entriesOf(dir), entries);
}

void TestOutputFile::fifoReceivesTheWholeOutput() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe.pdf")));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
    QByteArray received;
    // Opening a FIFO blocks until the other end is opened too, so the reader needs a thread of its
    // own while writeThrough() runs on this one.
    std::thread reader([&] {
        const int fd = ::open(fifo.constData(), O_RDONLY);
        char buffer[256];
        // read() gives 0 once the last writer has closed the FIFO. The output must therefore be
        // closed when writeThrough() returns, or join() would wait forever.
        for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
            received.append(buffer, got);
        }
        if (fd >= 0) {
            ::close(fd);
        }
    });
    const QString said = writeThrough(fifo);
    // The reader fills received without a lock, so it may be read only after join(). No check
    // stands before this line: an early return would destroy a joinable thread, which ends the
    // process.
    reader.join();
    QCOMPARE(said, QString());
    QCOMPARE(received, kNewContent);
    QCOMPARE(fileType(fifo), mode_t(S_IFIFO));
    QCOMPARE(entriesOf(dir), QStringList{QStringLiteral("pipe.pdf")});
}

void TestOutputFile::dashWritesToStandardOutput() {
    QTemporaryFile capture;
    QVERIFY(capture.open());
    // Buffered test output has to leave before the descriptor changes, or it would land in the
    // capture file.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(capture.handle(), STDOUT_FILENO);
    // The result is kept and compared only after standard output is restored, since an early
    // return would send later test output to the capture file.
    const QString said = writeThrough("-");
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    QCOMPARE(said, QString());
    // The duplicated descriptor shares its file offset with capture, and the write has moved it to
    // the end.
    capture.seek(0);
    QCOMPARE(capture.readAll(), kNewContent);
}

void TestOutputFile::discardedOutputLeavesTheOldFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("out.pdf"));
    QFile old(name);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(kOldContent);
    old.close();
    {
        // Lives only in this block, so that its destructor has removed the unfinished file before
        // the checks below.
        OutputFile out(QFile::encodeName(name));
        QCOMPARE(out.open(), QString());
        out.device().write(kNewContent);
        QCOMPARE(entriesOf(dir).size(), 2); // the old file and the one being written
    }                                       // abandoned without commit()
    QCOMPARE(contentOf(QFile::encodeName(name)), kOldContent);
    QCOMPARE(entriesOf(dir), QStringList{QStringLiteral("out.pdf")});
}

void TestOutputFile::nameThatIsNotUtf8IsKeptByteForByte() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The bytes ff and fe never occur in UTF-8, so a trip through QString would change the name.
    // It is built as bytes and checked by fileType(), which passes bytes to lstat; contentOf()
    // would decode it.
    const QByteArray path = QFile::encodeName(dir.path()) + "/bad\xff\xfe.pdf";
    QCOMPARE(writeThrough(path), QString());
    QCOMPARE(fileType(path), mode_t(S_IFREG));
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
