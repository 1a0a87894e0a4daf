// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A folder of the test's own in the temporary folder ($TMPDIR, else /tmp), removed with
// everything in it (links themselves, never what they lead to) when it goes; and what a folder
// holds, by name.

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <vector>

namespace kordtest {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "kordtest-XXXXXX").string();
        if (!error && ::mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        if (valid()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool valid() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // `name` in this folder; `name` in the file system's own bytes.
    std::string file(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

// The names of everything in `folder` but "." and "..", hidden ones too, sorted by their bytes;
// empty where the folder cannot be read.
inline std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace kordtest
