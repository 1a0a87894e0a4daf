// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up to the first window on the screen: starts a program again and again on the X display
// of $DISPLAY and measures, from the moment it is started, when its first top-level window is
// mapped, and how much memory it holds then. Kordalin and the floor program (a bare Qt Widgets
// window) take turns, so that a drift in the machine's speed touches both alike; the ratio is
// taken pair by pair.
//
//   kordalin-startup PROGRAM FLOOR [RUNS]
//
// Run it without a window manager (a bare Xvfb), inside a D-Bus session as on a desktop, with
// one command:
//   xvfb-run -a dbus-run-session build/bench/bench/kordalin-startup
//       build/bench/kordalin build/bench/bench/kordalin-startup-floor 30

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double ms = 0;  // from the start to the first mapped top-level window
    long rssKb = 0; // resident memory at that moment
};

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

// Waits for the next top-level window to be mapped; false if the connection fails or the
// program has ended first.
bool awaitFirstMap(xcb_connection_t* connection, pid_t pid) {
    while (true) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_poll_for_event(connection), &std::free);
        if (!event) {
            if (xcb_connection_has_error(connection)) {
                return false;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                return false;
            }
            usleep(200);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            return true;
        }
    }
}

bool startOnce(xcb_connection_t* connection, const char* program, Start& result) {
    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) {
        return false;
    }
    const bool mapped = awaitFirstMap(connection, pid);
    result.ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    result.rssKb = residentKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // Windows of the ended program go away: drop their notifications.
    xcb_flush(connection);
    usleep(20000);
    while (xcb_generic_event_t* stale = xcb_poll_for_event(connection)) {
        std::free(stale);
    }
    return mapped;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// `decimals` as the figure needs: a ratio is judged against 1.2, where one decimal hides 1.24.
void report(const char* name, const std::vector<double>& values, const char* unit,
            int decimals = 1) {
    std::printf("%-22s min %8.*f  median %8.*f  max %8.*f %s\n", name, decimals,
                *std::min_element(values.begin(), values.end()), decimals, median(values), decimals,
                *std::max_element(values.begin(), values.end()), unit);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: kordalin-startup PROGRAM FLOOR [RUNS]\n");
        return 2;
    }
    const int runs = argc == 4 ? std::atoi(argv[3]) : 20;
    if (runs < 1 || runs > 1000) {
        std::fprintf(stderr, "kordalin-startup: RUNS from 1 to 1000\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "kordalin-startup: cannot reach the X display of $DISPLAY\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> programMs, floorMs, ratios, programKb, floorKb;
    Start warmUp;
    startOnce(connection, argv[1], warmUp);
    startOnce(connection, argv[2], warmUp);
    for (int run = 0; run < runs; ++run) {
        Start program, floor;
        if (!startOnce(connection, argv[1], program) || !startOnce(connection, argv[2], floor)) {
            std::fprintf(stderr, "kordalin-startup: a program ended before it showed a window\n");
            return 1;
        }
        programMs.push_back(program.ms);
        floorMs.push_back(floor.ms);
        ratios.push_back(program.ms / floor.ms);
        programKb.push_back(program.rssKb / 1024.0);
        floorKb.push_back(floor.rssKb / 1024.0);
    }
    xcb_disconnect(connection);
    std::printf("%d starts each, taking turns\n", runs);
    report("program to window", programMs, "ms");
    report("floor to window", floorMs, "ms");
    report("ratio program/floor", ratios, "", 2);
    report("program resident", programKb, "MB");
    report("floor resident", floorKb, "MB");
    return 0;
}
