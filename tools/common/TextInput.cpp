// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextInput.h"

#include "io/MessageText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace kord::tools {

namespace {

// Loads a whole text file or standard input into memory and hands back either its text or an error
// message. readTextInput gets a descriptor, turns away a folder, lets readUpTo collect the bytes
// and then checks the total size, the byte-order mark and the line lengths, in that order. A
// descriptor opened here is closed before the text is checked, while standard input is left open.
TextInput failure(std::string error) {
    return {{}, std::move(error)};
}

// Reads at most `limit` + 1 bytes, so that a larger input shows without reading it all.
bool readUpTo(int fd, std::size_t limit, std::string& text) {
    char buffer[65536];
    // The size is tested before each read, so a text of exactly `limit` bytes is read once more:
    // that read returns 0 at the end of the file, or adds the bytes that prove the input too
    // large.
    while (text.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt a read before any byte arrives; that is no failure, so the read
        // is repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// The number (from 1) of the first line longer than kMaxLineBytes, 0 if there is none.
std::size_t firstOverlongLine(std::string_view text) {
    std::size_t number = 1;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // The newline does not count towards the length, but a carriage return before it does.
        const std::size_t length = end == std::string_view::npos ? text.size() : end;
        if (length > kMaxLineBytes) {
            return number;
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
        ++number;
    }
    return 0;
}

} // namespace

TextInput readTextInput(const std::string& path) {
    const bool standardInput = path == "-";
    const std::string name =
        standardInput ? std::string("standard input") : "'" + io::quoted(path) + "'";
    const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return failure("cannot open " + name + ": " + std::strerror(errno));
    }
    struct stat info {};
    // On Linux a folder can be opened read-only and only fails on read, so it is caught here with
    // a clearer message. If fstat fails, the read decides.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        if (!standardInput) {
            ::close(fd);
        }
        return failure(name + " is a directory, not a file");
    }
    TextInput input;
    const bool read = readUpTo(fd, kMaxInputBytes, input.text);
    // close() may overwrite errno, so the value is kept for the message below.
    const int readError = errno;
    if (!standardInput) {
        ::close(fd);
    }
    if (!read) {
        return failure("cannot read " + name + ": " + std::strerror(readError));
    }
    if (input.text.size() > kMaxInputBytes) {
        return failure(name + " is larger than " + std::to_string(kMaxInputBytes / 1024) +
                       " KiB; is it the right file?");
    }
    // Removed before the line check, so the mark does not count towards the first line's length,
    // though it did count towards the file size.
    if (input.text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        input.text.erase(0, 3);
    }
    if (const std::size_t line = firstOverlongLine(input.text)) {
        return failure(name + ":" + std::to_string(line) + ": line longer than " +
                       std::to_string(kMaxLineBytes) + " bytes");
    }
    return input;
}

} // namespace kord::tools
