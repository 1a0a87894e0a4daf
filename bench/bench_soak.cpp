// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The monkey for a long time: a million random user actions in one process, with the speed and
// the peak memory reported, so that a leak or a slow-down over time shows.
#include "Monkey.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The process's peak resident memory in kB (VmHWM), 0 where /proc is missing.
long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qtApp(argc, argv);
    const QStringList args = QApplication::arguments();
    const long actions = args.size() > 1 ? args[1].toLong() : 1'000'000;
    const quint64 seed = args.size() > 2 ? args[2].toULongLong() : 1;
    constexpr long kEarly = 10'000;
    // How far the peak may rise past the early one: the program keeps no more than its
    // windows, so anything beyond is memory that every program start leaves behind.
    constexpr long kAllowedGrowthKb = 10 * 1024;

    kord::soak::Monkey monkey(seed);
    QElapsedTimer elapsed;
    elapsed.start();
    long earlyPeak = 0;
    for (long i = 1; i <= actions; ++i) {
        const QString fault = monkey.step();
        if (!fault.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(monkey.failureReport(i, fault)));
            return EXIT_FAILURE;
        }
        if (i == kEarly) {
            earlyPeak = peakKilobytes();
        }
        if (i % 100'000 == 0) {
            std::printf("%ld actions, %.0f actions/s, peak %ld kB\n", i,
                        i * 1000.0 / std::max<qint64>(1, elapsed.elapsed()), peakKilobytes());
            std::fflush(stdout);
        }
    }
    const double seconds = elapsed.elapsed() / 1000.0;
    const long peak = peakKilobytes();
    std::printf("seed %llu: %ld actions in %.1f s (%.0f actions/s), %d program starts\n",
                static_cast<unsigned long long>(seed), actions, seconds, actions / seconds,
                monkey.programsStarted());
    std::printf("peak memory: %ld kB after %ld actions, %ld kB at the end (%+ld kB)\n", earlyPeak,
                std::min(actions, kEarly), peak, peak - earlyPeak);
    if (peak - earlyPeak > kAllowedGrowthKb) {
        std::fprintf(stderr, "the peak memory grew by %ld kB, more than the %ld kB allowed\n",
                     peak - earlyPeak, kAllowedGrowthKb);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
