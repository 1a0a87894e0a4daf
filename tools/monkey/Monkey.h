// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/app/WindowedSession.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kord::soak {

// A user who presses whatever the visible screen offers: from a seed it picks one of the
// actions at hand (a visible enabled button, Enter, Tab, the close button, any position of a
// visible track bar, 1 to 5,000 ms of waiting), applies it and checks what must always hold.
// When the program ends it starts a fresh one and goes on.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    // Performs one action; returns what went wrong, empty when all holds.
    QString step();

    // The actions since the running program started, in the snapshot tool's script syntax, so
    // that `kordalin-snapshot -e` replays them.
    QString replayScript() const { return actions_.join(QStringLiteral("; ")); }
    int programsStarted() const { return programs_; }
    // What a failing run reports: the seed, the action and its program, the fault and the
    // script that replays it.
    QString failureReport(long action, const QString& fault) const;

private:
    QString pickAction();
    QString broken() const;
    std::uint64_t next();
    int below(int bound) { return int(next() % std::uint64_t(bound)); }

    std::uint64_t seed_;
    std::uint64_t state_;
    std::unique_ptr<app::WindowedSession> session_;
    QStringList actions_;
    int programs_ = 0;
};

} // namespace kord::soak
