// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where an output file may be written: new names, files, links, devices, FIFOs, the process's
// own descriptors and standard output, and what each must look like afterwards, also when a
// write fails late or a signal ends the process in the middle.

#include "core/Rows.h"
#include "core/TemporaryFolder.h"
#include "io/OutputFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using kord::io::OutputFile;
using kordtest::entriesOf;
using kordtest::TemporaryFolder;

namespace {

using kordtest::PrintTo;

using Names = std::vector<std::string>;

// What cannot be done under Node is skipped there, saying why.
#ifdef __EMSCRIPTEN__
constexpr bool kUnderNode = true;
#else
constexpr bool kUnderNode = false;
#endif

const std::string kNewContent("%PDF-new handout\n");
const std::string kOldContent("old content that must survive\n");

// The modes the tests expect new files to get.
class FileModes : public ::testing::Environment {
public:
    void SetUp() override { ::umask(022); }
};
::testing::Environment* const kFileModes = ::testing::AddGlobalTestEnvironment(new FileModes);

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

mode_t fileType(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

std::string contentOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "<unreadable>";
    }
    std::string content;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

// Writes kOldContent as the file at `path`; false where that failed.
bool writeOld(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    const bool whole = ::write(fd, kOldContent.data(), kOldContent.size()) ==
                       static_cast<ssize_t>(kOldContent.size());
    return ::close(fd) == 0 && whole;
}

// Writes `content` through an OutputFile at `path`; the error, empty on success.
std::string writeThrough(const std::string& path, const std::string& content = kNewContent) {
    return kord::io::writeFile(path, content);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string linkTarget(const std::string& link) {
    char target[4096];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    return length < 0 ? std::string() : std::string(target, static_cast<std::size_t>(length));
}

// Every `from` in `text` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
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

struct KindRow {
    const char* name;
    Before before;
    After after;
    std::string error; // part of the message; empty for success
    Names entries;     // what the folder holds afterwards
};

const Names kOut{"out.pdf"};
const Names kOutAndTarget{"out.pdf", "target"};

const KindRow kKinds[] = {
    {"new name", Before::Nothing, After::RegularWithNewContent, "", kOut},
    {"regular file replaced", Before::RegularFile, After::RegularWithNewContent, "", kOut},
    {"link replaced itself, its target untouched", Before::LinkToFile, After::RegularWithNewContent,
     "", kOutAndTarget},
    {"dangling link replaced itself, nothing made at its target", Before::DanglingLink,
     After::RegularWithNewContent, "", kOut},
    {"folder refused", Before::Folder, After::Unchanged, "folder", kOut},
    {"missing folder refused", Before::MissingFolder, After::Unchanged, "No such file", {}},
    {"link to /dev/null written through, kept", Before::LinkToDevNull, After::LinkToDevNull, "",
     kOut},
    {"/dev/null written into, kept", Before::DevNull, After::CharacterDevice, "", {}},
    {"/dev/full fails, kept", Before::DevFull, After::CharacterDevice, "No space left", {}},
};

class EachKindOfNameEndsAsExpected : public ::testing::TestWithParam<KindRow> {};

TEST_P(EachKindOfNameEndsAsExpected, Row) {
    const KindRow& row = GetParam();
    const TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    std::string path = dir.file("out.pdf");
    const std::string target = dir.file("target");
    switch (row.before) {
    case Before::Nothing:
        break;
    case Before::RegularFile:
        ASSERT_TRUE(writeOld(path));
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        break;
    case Before::LinkToFile:
        ASSERT_TRUE(writeOld(target));
        ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
        break;
    case Before::DanglingLink:
        ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
        break;
    case Before::Folder:
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
        break;
    case Before::MissingFolder:
        path = dir.file("missing/out.pdf");
        break;
    case Before::LinkToDevNull:
        ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0);
        break;
    case Before::DevNull:
        path = "/dev/null";
        break;
    case Before::DevFull:
        path = "/dev/full";
        break;
    }
    const mode_t regularMode = row.before == Before::RegularFile ? 0640 : 0644;

    const std::string said = writeThrough(path);
    if (row.error.empty()) {
        EXPECT_EQ(said, "");
    } else {
        EXPECT_TRUE(contains(said, row.error))
            << '"' << said << "\" does not say \"" << row.error << '"';
    }
    switch (row.after) {
    case After::RegularWithNewContent: {
        EXPECT_EQ(fileType(path), mode_t(S_IFREG));
        EXPECT_EQ(contentOf(path), kNewContent);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, regularMode);
        break;
    }
    case After::Unchanged:
        EXPECT_EQ(fileType(path), row.before == Before::Folder ? mode_t(S_IFDIR) : mode_t(0));
        break;
    case After::CharacterDevice:
        EXPECT_EQ(fileType(path), mode_t(S_IFCHR));
        break;
    case After::LinkToDevNull:
        EXPECT_EQ(fileType(path), mode_t(S_IFLNK));
        EXPECT_EQ(linkTarget(path), "/dev/null");
        break;
    }
    if (row.before == Before::LinkToFile) {
        EXPECT_EQ(contentOf(target), kOldContent);
    }
    // No temporary file stays behind, whatever happened.
    EXPECT_EQ(entriesOf(dir.path()), row.entries);
}
KORD_ROWS(EachKindOfNameEndsAsExpected, kKinds);

// How the output is named: "FD" stands for the number of a descriptor the test opened on a file
// of its own. A link is made at "out.pdf" in a folder of its own.
struct DescriptorRow {
    const char* name;
    std::string path;       // empty: the link is the name
    std::string linkTarget; // empty: no link, `path` is used as it is
    bool appending;         // the descriptor is open for appending
};

const DescriptorRow kDescriptors[] = {
    {"link to /proc/self/fd/N", "", "/proc/self/fd/FD", false},
    {"link to /dev/fd/N, a chain of links", "", "/dev/fd/FD", false},
    {"relative link into /proc", "", "../../../../../../../../proc/self/fd/FD", false},
    {"/dev/fd/N", "/dev/fd/FD", "", false},
    {"/proc/self/fd/N", "/proc/self/fd/FD", "", false},
    {"descriptor open for appending keeps what it holds", "", "/proc/self/fd/FD", true},
};

class OwnDescriptorIsWrittenThroughNeverReplaced : public ::testing::TestWithParam<DescriptorRow> {
};

TEST_P(OwnDescriptorIsWrittenThroughNeverReplaced, Row) {
    const DescriptorRow& row = GetParam();
    if (kUnderNode && row.appending) {
        GTEST_SKIP() << "under Node, /proc/self/fd/N is not under the module's own process id, so "
                        "it is written as a system file, emptied first";
    }
    const TemporaryFolder receiving;
    ASSERT_TRUE(receiving.valid());
    const std::string capture = receiving.file("capture");
    ASSERT_TRUE(writeOld(capture));
    const int fd = ::open(capture.c_str(), O_WRONLY | O_CLOEXEC | (row.appending ? O_APPEND : 0));
    ASSERT_GE(fd, 0);
    if (!row.appending) {
        ASSERT_EQ(::ftruncate(fd, 0), 0);
    }
    const std::string number = std::to_string(fd);
    const TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    std::string path = replaced(row.path, "FD", number);
    const std::string link = dir.file("out.pdf");
    if (!row.linkTarget.empty()) {
        ASSERT_EQ(::symlink(replaced(row.linkTarget, "FD", number).c_str(), link.c_str()), 0);
        path = link;
    }

    const std::string said = writeThrough(path);
    ::close(fd);
    EXPECT_EQ(said, "");
    EXPECT_EQ(contentOf(capture), row.appending ? kOldContent + kNewContent : kNewContent);
    if (!row.linkTarget.empty()) {
        EXPECT_EQ(fileType(link), mode_t(S_IFLNK));
        EXPECT_EQ(entriesOf(dir.path()), Names{"out.pdf"});
    }
    EXPECT_EQ(entriesOf(receiving.path()), Names{"capture"});
}
KORD_ROWS(OwnDescriptorIsWrittenThroughNeverReplaced, kDescriptors);

TEST(OutputFile, RegularFileBehindSystemLinkIsWrittenInto) {
    if (kUnderNode) {
        GTEST_SKIP()
            << "under Node, /proc/self/task/PID does not exist for the module's process id";
    }
    // A name that leads through /proc to a file, by a way other than the process's own
    // descriptor table (here the thread's, /proc/self/task/TID/fd/N), is written into: emptied
    // first, never replaced by a renamed file.
    const TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string capture = dir.file("capture");
    ASSERT_TRUE(writeOld(capture));
    const int fd = ::open(capture.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string link = dir.file("out.pdf");
    const std::string viaParent =
        "/proc/self/task/" + std::to_string(::getpid()) + "/fd/" + std::to_string(fd);
    ASSERT_EQ(::symlink(viaParent.c_str(), link.c_str()), 0);
    const std::string said = writeThrough(link);
    ::close(fd);
    EXPECT_EQ(said, "");
    EXPECT_EQ(contentOf(capture), kNewContent);
    EXPECT_EQ(fileType(link), mode_t(S_IFLNK));
    EXPECT_EQ(entriesOf(dir.path()), (Names{"capture", "out.pdf"}));
}

struct LongNameRow {
    const char* name;
    int length; // of the file's name, in bytes
    std::string error;
    bool cutInsideALetter; // the temporary file's shortened name ends inside a letter
};

// The temporary file's name adds 8 bytes to the output's; it is shortened, the output's not.
const LongNameRow kLongNames[] = {
    {"247 bytes, the temporary's name just fits", 247, "", false},
    {"248 bytes", 248, "", true},
    {"255 bytes, the longest a name may be", 255, "", false},
    {"256 bytes, too long for any name", 256, std::strerror(ENAMETOOLONG), false},
};

class LongNamesAreReplacedWhole : public ::testing::TestWithParam<LongNameRow> {};

TEST_P(LongNamesAreReplacedWhole, Row) {
    const LongNameRow& row = GetParam();
    if (kUnderNode && row.cutInsideALetter) {
        GTEST_SKIP() << "Node takes file names as text: a name cut inside a letter becomes longer";
    }
    const TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    // Two-byte letters, so that a shortened name may end inside one.
    std::string name = row.length % 2 ? "x" : "";
    for (int i = 0; i < row.length / 2; ++i) {
        name += "\xc3\xa4";
    }
    const std::string path = dir.file(name);
    if (row.error.empty()) {
        ASSERT_TRUE(writeOld(path));
    }
    const std::string said = writeThrough(path);
    if (row.error.empty()) {
        EXPECT_EQ(said, "");
        EXPECT_EQ(contentOf(path), kNewContent);
        EXPECT_EQ(entriesOf(dir.path()), Names{name});
    } else {
        EXPECT_TRUE(contains(said, row.error))
            << '"' << said << "\" does not say \"" << row.error << '"';
        EXPECT_EQ(entriesOf(dir.path()), Names{});
    }
}
KORD_ROWS(LongNamesAreReplacedWhole, kLongNames);

struct LateFailureRow {
    const char* name;
    bool oldFile;
};

const LateFailureRow kLateFailures[] = {
    {"an old file stays as it was", true},
    {"a new name stays free", false},
};

class LateWriteFailureLeavesTheOldFile : public ::testing::TestWithParam<LateFailureRow> {};

TEST_P(LateWriteFailureLeavesTheOldFile, Row) {
    if (kUnderNode) {
        GTEST_SKIP() << "under Node, setrlimit succeeds but limits no file's size";
    }
    const LateFailureRow& row = GetParam();
    const TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string path = dir.file("out.pdf");
    if (row.oldFile) {
        ASSERT_TRUE(writeOld(path));
    }
    std::string said;
    {
        // As a PDF writer writes: many small pieces, the first ones accepted into the buffer
        // long before the one that finds the file full. The limit lies inside a piece, so that
        // the write that meets it is cut short before the next one fails.
        const FileSizeLimit limit(100'001);
        ASSERT_TRUE(limit.active());
        OutputFile out(path);
        ASSERT_EQ(out.open(), "");
        const std::string piece(1000, 'x');
        for (int i = 0; i < 300; ++i) {
            out.write(piece);
        }
        said = out.commit();
    }
    EXPECT_TRUE(contains(said, "File too large")) << '"' << said << '"';
    if (row.oldFile) {
        EXPECT_EQ(contentOf(path), kOldContent);
        EXPECT_EQ(entriesOf(dir.path()), Names{"out.pdf"});
    } else {
        EXPECT_EQ(entriesOf(dir.path()), Names{});
    }
}
KORD_ROWS(LateWriteFailureLeavesTheOldFile, kLateFailures);

struct SignalRow {
    const char* name;
    int signal;
    Disposition disposition;
    int endingSignal; // 0: the child exits
    int status;       // its exit status if it exits
    bool written;     // the new content is in place
};

const SignalRow kSignals[] = {
    {"SIGQUIT", SIGQUIT, Disposition::Default, SIGQUIT, -1, false},
    {"SIGUSR1", SIGUSR1, Disposition::Default, SIGUSR1, -1, false},
    {"SIGALRM", SIGALRM, Disposition::Default, SIGALRM, -1, false},
    {"SIGPIPE", SIGPIPE, Disposition::Default, SIGPIPE, -1, false},
    {"SIGTERM", SIGTERM, Disposition::Default, SIGTERM, -1, false},
    {"a real-time signal", SIGRTMIN + 3, Disposition::Default, SIGRTMIN + 3, -1, false},
    {"the program's own handler still runs", SIGINT, Disposition::OwnHandler, 0, 42, false},
    {"an ignored signal stays ignored, the write goes on", SIGUSR1, Disposition::Ignored, 0, 0,
     true},
};

class SignalDuringTheWriteLeavesNoTemporaryFile : public ::testing::TestWithParam<SignalRow> {};

TEST_P(SignalDuringTheWriteLeavesNoTemporaryFile, Row) {
    if (kUnderNode) {
        GTEST_SKIP() << "under Node, fork fails";
    }
    const SignalRow& row = GetParam();
    const TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string path = dir.file("out.pdf");
    ASSERT_TRUE(writeOld(path));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(row.signal, row.disposition == Disposition::Ignored      ? SIG_IGN
                                : row.disposition == Disposition::OwnHandler ? endWith42
                                                                             : SIG_DFL);
        OutputFile out(path);
        if (!out.open().empty()) {
            ::_exit(3);
        }
        out.write(kNewContent);
        ::raise(row.signal);
        ::_exit(out.commit().empty() ? 0 : 4);
    }
    const Ending ending = endingOf(child);
    EXPECT_EQ(ending.signal, row.endingSignal);
    EXPECT_EQ(ending.status, row.status);
    EXPECT_EQ(contentOf(path), row.written ? kNewContent : kOldContent);
    EXPECT_EQ(entriesOf(dir.path()), Names{"out.pdf"});
}
KORD_ROWS(SignalDuringTheWriteLeavesNoTemporaryFile, kSignals);

TEST(OutputFile, FifoReceivesTheWholeOutput) {
    if (kUnderNode) {
        GTEST_SKIP() << "under Node, no second thread can read the FIFO while it is written";
    }
    const TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string fifo = dir.file("pipe.pdf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        const int fd = ::open(fifo.c_str(), O_RDONLY);
        char buffer[256];
        for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
            received.append(buffer, static_cast<std::size_t>(got));
        }
        if (fd >= 0) {
            ::close(fd);
        }
    });
    const std::string said = writeThrough(fifo);
    reader.join();
    EXPECT_EQ(said, "");
    EXPECT_EQ(received, kNewContent);
    EXPECT_EQ(fileType(fifo), mode_t(S_IFIFO));
    EXPECT_EQ(entriesOf(dir.path()), Names{"pipe.pdf"});
}

TEST(OutputFile, DashWritesToStandardOutput) {
    if (kUnderNode) {
        GTEST_SKIP() << "under Node, standard output cannot be put back once replaced (dup2)";
    }
    const TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string capture = dir.file("capture");
    const int fd = ::open(capture.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(fd, STDOUT_FILENO);
    const std::string said = writeThrough("-");
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(fd);
    EXPECT_EQ(said, "");
    EXPECT_EQ(contentOf(capture), kNewContent);
}

TEST(OutputFile, DiscardedOutputLeavesTheOldFile) {
    const TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string path = dir.file("out.pdf");
    ASSERT_TRUE(writeOld(path));
    {
        OutputFile out(path);
        ASSERT_EQ(out.open(), "");
        out.write(kNewContent);
        EXPECT_EQ(entriesOf(dir.path()).size(), 2u); // the old file and the one being written
    }                                                // abandoned without commit()
    EXPECT_EQ(contentOf(path), kOldContent);
    EXPECT_EQ(entriesOf(dir.path()), Names{"out.pdf"});
}

TEST(OutputFile, NameThatIsNotUtf8IsKeptByteForByte) {
    if (kUnderNode) {
        GTEST_SKIP() << "Node takes file names as text: bytes that are not UTF-8 become U+FFFD";
    }
    const TemporaryFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string path = dir.file("bad\xff\xfe.pdf");
    EXPECT_EQ(writeThrough(path), "");
    EXPECT_EQ(fileType(path), mode_t(S_IFREG));
    EXPECT_EQ(entriesOf(dir.path()), Names{"bad\xff\xfe.pdf"});
}

} // namespace
