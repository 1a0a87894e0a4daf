// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputFile.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kord::handout {

namespace {

// The temporary file to remove when a signal ends the process before it was renamed into
// place: kept in a plain array, since a signal handler may not allocate.
std::array<char, 4096> pendingTemporary{};

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};
std::array<struct sigaction, kEndingSignals.size()> previousActions{};
bool handlersInstalled = false;

extern "C" void removeAndEnd(int signal) {
    if (pendingTemporary[0] != '\0') {
        ::unlink(pendingTemporary.data());
    }
    ::_exit(128 + signal);
}

void installHandlers() {
    if (handlersInstalled) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &action, &previousActions[i]);
    }
    handlersInstalled = true;
}

void restoreHandlers() {
    if (!handlersInstalled) {
        return;
    }
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    }
    handlersInstalled = false;
}

// Keeps the ending signals away while the temporary file is renamed and forgotten, so that
// a signal never finds a name that is half in place.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kEndingSignals) {
            sigaddset(&held, signal);
        }
        sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        return QByteArrayLiteral(".");
    }
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

OutputFile::OutputFile(QByteArray path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
    discard();
}

QString OutputFile::systemError(const char* what) const {
    return QStringLiteral("%1 (%2)").arg(QLatin1String(what),
                                         QString::fromLocal8Bit(std::strerror(errno)));
}

QString OutputFile::open() {
    if (path_ == "-") {
        const int out = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        if (out < 0 || !file_.open(out, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            return QStringLiteral("standard output cannot be written");
        }
        return {};
    }
    if (path_.isEmpty() || path_.endsWith('/')) {
        return QStringLiteral("not a file name");
    }
    struct stat target {};
    if (::stat(path_.constData(), &target) == 0) {
        if (S_ISDIR(target.st_mode)) {
            return QStringLiteral("it is a folder");
        }
        if (!S_ISREG(target.st_mode)) {
            return openInPlace();
        }
    }
    return openReplacement();
}

QString OutputFile::openInPlace() {
    const int fd = ::open(path_.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return systemError("cannot open it");
    }
    struct stat opened {};
    // The name may have become a regular file since it was looked at: that one is not written
    // into, it would keep the tail of its old content.
    if (::fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode) || S_ISDIR(opened.st_mode)) {
        ::close(fd);
        return QStringLiteral("it changed while it was opened");
    }
    if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file_.errorString();
    }
    installHandlers();
    return {};
}

QString OutputFile::openReplacement() {
    QByteArray temporary = folderOf(path_) + '/' + '.' + nameOf(path_) + ".XXXXXX";
    if (static_cast<std::size_t>(temporary.size()) >= pendingTemporary.size()) {
        return QStringLiteral("the name is too long");
    }
    installHandlers();
    int fd = -1;
    {
        // A signal between creating the file and noting its name would leave it behind.
        const SignalsHeld held;
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd >= 0) {
            std::memcpy(pendingTemporary.data(), temporary.constData(), temporary.size() + 1);
            temporaryPath_ = temporary;
        }
    }
    if (fd < 0) {
        const QString error = systemError("cannot create a file in its folder");
        restoreHandlers();
        return error;
    }
    // mkostemp makes the file private; the handout gets the permissions a new file gets, or
    // those of the regular file it replaces.
    mode_t mode = 0666 & ~currentUmask();
    struct stat existing {};
    if (::lstat(path_.constData(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        mode = existing.st_mode & 07777;
    }
    ::fchmod(fd, mode);
    if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        discard();
        return QStringLiteral("cannot write in its folder");
    }
    return {};
}

QString OutputFile::commit() {
    if (!file_.isOpen()) {
        return QStringLiteral("it was not opened");
    }
    const bool written = file_.flush() && file_.error() == QFileDevice::NoError &&
                         (temporaryPath_.isEmpty() || ::fsync(file_.handle()) == 0);
    const QString writeError = file_.errorString();
    file_.close();
    if (!written) {
        discard();
        return writeError;
    }
    if (!temporaryPath_.isEmpty()) {
        const SignalsHeld held;
        if (::rename(temporaryPath_.constData(), path_.constData()) != 0) {
            const QString error = systemError("cannot put it in place");
            discard();
            return error;
        }
        temporaryPath_.clear();
        pendingTemporary[0] = '\0';
    }
    restoreHandlers();
    return {};
}

void OutputFile::discard() {
    file_.close();
    if (!temporaryPath_.isEmpty()) {
        const SignalsHeld held;
        ::unlink(temporaryPath_.constData());
        temporaryPath_.clear();
        pendingTemporary[0] = '\0';
    }
    restoreHandlers();
}

} // namespace kord::handout
