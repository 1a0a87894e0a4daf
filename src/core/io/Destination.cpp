// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Destination.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace kord::io {

namespace {

// As many links as the kernel follows in one name.
constexpr int kMaxLinks = 40;

// `folder` with every link and "." or ".." resolved; empty where it does not exist.
std::string realFolder(const std::string& folder) {
    char* resolved = ::realpath(folder.c_str(), nullptr);
    if (!resolved) {
        return {};
    }
    std::string result(resolved);
    std::free(resolved);
    return result;
}

bool isUnder(const std::string& path, const std::string& root) {
    return path == root || (path.starts_with(root) && path[root.size()] == '/');
}

// N where `name` in `folder` (resolved) is the process's descriptor N.
std::optional<int> ownDescriptor(const std::string& folder, const std::string& name) {
    const bool digits =
        !name.empty() && name.size() <= 9 &&
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits || folder != "/proc/" + std::to_string(::getpid()) + "/fd") {
        return std::nullopt;
    }
    return std::stoi(name);
}

} // namespace

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Destination destinationOf(const std::string& path) {
    if (path == "-") {
        return {Destination::Kind::Descriptor, STDOUT_FILENO};
    }
    // Follows the name link by link: a descriptor of the process may stand at the end of a
    // chain (/dev/stdout -> /proc/self/fd/1), /dev or /proc anywhere on it.
    bool throughSystem = false;
    std::string current = path;
    for (int link = 0; link < kMaxLinks; ++link) {
        const std::string folder = realFolder(folderOf(current));
        if (folder.empty()) {
            break;
        }
        const std::string name = nameOf(current);
        if (const std::optional<int> descriptor = ownDescriptor(folder, name)) {
            return {Destination::Kind::Descriptor, *descriptor};
        }
        const std::string full = (folder == "/" ? std::string() : folder) + "/" + name;
        throughSystem = throughSystem || isUnder(full, "/dev") || isUnder(full, "/proc");
        std::array<char, PATH_MAX> target{};
        const ssize_t length = ::readlink(full.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) == target.size()) {
            break;
        }
        const std::string next(target.data(), static_cast<std::size_t>(length));
        current = next.starts_with('/') ? next : folder + "/" + next;
    }
    if (throughSystem) {
        return {Destination::Kind::System};
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        return {Destination::Kind::Device};
    }
    return {Destination::Kind::Replacement};
}

} // namespace kord::io
