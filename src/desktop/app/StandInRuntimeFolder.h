// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTemporaryDir>
#include <optional>

namespace kord::app {

// While Qt starts, it looks into the session's runtime folder (XDG_RUNTIME_DIR) to learn whether
// it runs in a sandbox. Where the session names none, as under cron, su or a bare ssh, Qt says
// so on stderr and makes a folder in /tmp that is never removed. While a stand-in lives, the
// variable names an empty private folder of the program's own instead; when it goes, the folder
// goes with it and the variable is unset again. Where the session names a folder, it does
// nothing.
class StandInRuntimeFolder {
public:
    StandInRuntimeFolder();
    ~StandInRuntimeFolder();
    StandInRuntimeFolder(const StandInRuntimeFolder&) = delete;
    StandInRuntimeFolder& operator=(const StandInRuntimeFolder&) = delete;

private:
    std::optional<QTemporaryDir> folder_;
};

} // namespace kord::app
