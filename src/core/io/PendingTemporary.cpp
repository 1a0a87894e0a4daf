// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PendingTemporary.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kord::io {

namespace {

// Kept in plain arrays, since a signal handler may not allocate.
std::array<char, PATH_MAX> pendingName{};
std::array<struct sigaction, NSIG> previousActions{};
std::array<bool, NSIG> handled{};

// The signals whose default action does not end the process, and those that cannot be caught.
constexpr std::array kNotEnding{SIGKILL, SIGSTOP, SIGCHLD, SIGCONT, SIGTSTP,
                                SIGTTIN, SIGTTOU, SIGURG,  SIGWINCH};

bool endsTheProcess(int signal) {
    return std::find(kNotEnding.begin(), kNotEnding.end(), signal) == kNotEnding.end();
}

// Removes the pending file, then lets the signal, held while this handler runs, take the course
// it had before as soon as the handler returns.
extern "C" void removeAndGoOn(int signal) {
    if (pendingName[0] != '\0') {
        ::unlink(pendingName.data());
    }
    ::sigaction(signal, &previousActions[static_cast<std::size_t>(signal)], nullptr);
    ::raise(signal);
}

void installHandlers() {
    struct sigaction action {};
    action.sa_handler = removeAndGoOn;
    action.sa_flags = SA_RESTART;
    sigfillset(&action.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal) {
        const auto at = static_cast<std::size_t>(signal);
        struct sigaction current {};
        if (!endsTheProcess(signal) || ::sigaction(signal, nullptr, &current) != 0 ||
            (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN)) {
            continue;
        }
        // Some signals are the C library's own and cannot be caught.
        handled[at] = ::sigaction(signal, &action, &previousActions[at]) == 0;
    }
}

void restoreHandlers() {
    for (int signal = 1; signal < NSIG; ++signal) {
        const auto at = static_cast<std::size_t>(signal);
        if (handled[at]) {
            ::sigaction(signal, &previousActions[at], nullptr);
            handled[at] = false;
        }
    }
}

// Keeps every signal away while the pending file is created, renamed or removed and noted, so
// that a signal never finds a name that is half in place.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        ::sigprocmask(SIG_BLOCK, &all, &previous_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};

void forget() {
    pendingName[0] = '\0';
    restoreHandlers();
}

} // namespace

int createPendingTemporary(std::string& pattern) {
    if (pattern.size() >= pendingName.size()) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const SignalsHeld held;
    installHandlers();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        restoreHandlers();
        errno = error;
        return -1;
    }
    std::memcpy(pendingName.data(), pattern.c_str(), pattern.size() + 1);
    return fd;
}

bool renamePendingTemporary(const std::string& path) {
    const SignalsHeld held;
    if (::rename(pendingName.data(), path.c_str()) != 0) {
        return false;
    }
    forget();
    return true;
}

void removePendingTemporary() {
    const SignalsHeld held;
    if (pendingName[0] != '\0') {
        ::unlink(pendingName.data());
        forget();
    }
}

} // namespace kord::io
