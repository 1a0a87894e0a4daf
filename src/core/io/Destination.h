// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kord::io {

// Where writing a file of the given name goes.
struct Destination {
    enum class Kind {
        // One of the process's own open descriptors: "-" (standard output), or a name that leads
        // to /proc/self/fd/N, as /dev/stdout and /dev/fd/N do. Written into as the descriptor
        // stands, so that a shell's redirection (`> out.pdf`, `>> log`) is kept.
        Descriptor,
        // A name in /dev or /proc, or a link that leads into them: written into, never
        // replaced (a regular file found there is emptied first).
        System,
        // A device, FIFO or socket elsewhere: written into, never replaced.
        Device,
        // Anything else, a new name, a regular file or a link to one: written beside it and
        // renamed over the name at the end.
        Replacement,
    };
    Kind kind = Kind::Replacement;
    int descriptor = -1; // for Kind::Descriptor
};

// `path` in the file system's own bytes.
Destination destinationOf(const std::string& path);

// The folder a path names its file in ("." for a bare name) and the file's name.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

} // namespace kord::io
