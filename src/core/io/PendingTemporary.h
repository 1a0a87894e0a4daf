// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kord::io {

// The temporary file that is being written beside an output's name, one at a time, until it is
// renamed into place. While it is pending, a signal that would end the process removes it first
// and then takes the course it had before: the default action ends the process as that signal
// does (a shell reports 128 + its number), a handler of the program's own runs. A signal that
// is ignored (as `nohup` asks) stays ignored; nothing is changed once no file is pending.

// Creates the file `pattern` names, its last six characters ("XXXXXX") made unique, opens it for
// writing and notes it; returns its descriptor, or -1 with errno set.
int createPendingTemporary(std::string& pattern);
// Renames the pending file to `path`; false, with errno set, where that fails (it stays pending).
bool renamePendingTemporary(const std::string& path);
// Removes the pending file, if there is one.
void removePendingTemporary();

} // namespace kord::io
