// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct ca_context;

namespace kord::desktop {

// The desktop's bell: the sound theme's "bell" event through libcanberra, played without
// waiting for it to finish; where no sound can be played, the X bell instead. Without any
// sound device it stays silent and says nothing.
class SystemBell {
public:
    SystemBell();
    ~SystemBell();
    SystemBell(const SystemBell&) = delete;
    SystemBell& operator=(const SystemBell&) = delete;

    void ring();

private:
    void open();

    bool opened_ = false;
    ca_context* context_ = nullptr;
};

} // namespace kord::desktop
