// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Defaults for the sanitizer build of the program, read by the sanitizer runtime at start-up.
//
// Qt's D-Bus connection thread keeps libdbus's read buffer until the process ends, so the leak
// checker reports it at every normal exit. It is suppressed by libdbus's function; libdbus is
// built without frame pointers, so the stacks of allocations are taken with the full unwinder,
// which reaches that function.

extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dbus_read\n";
}
