// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace apptest {

// How long a test waits for what it checks of a process it started: the wait ends as soon as
// the condition holds, and a machine busy on every core may take many seconds to start a
// server or the program, show a window, or end (the leak check at exit among it).
constexpr int kWaitMs = 60000;

} // namespace apptest
