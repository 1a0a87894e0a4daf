// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemBell.h"

#include <QApplication>
#include <canberra.h>

namespace kord::desktop {

SystemBell::SystemBell() = default;

void SystemBell::open() {
    opened_ = true;
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Kordalin", CA_PROP_APPLICATION_ID,
                            "kordalin", nullptr);
    // Through the desktop's sound server only: libcanberra's direct ALSA output writes a dozen
    // error lines for every sound on a machine without a sound device.
    if (ca_context_set_driver(context_, "pulse") != CA_SUCCESS ||
        ca_context_open(context_) != CA_SUCCESS) {
        ca_context_destroy(context_);
        context_ = nullptr;
    }
}

SystemBell::~SystemBell() {
    if (context_) {
        ca_context_destroy(context_);
    }
}

void SystemBell::ring() {
    // Connected to the sound server at the first beep, not at the start: most visits never beep,
    // and the first window must not wait for the server.
    if (!opened_) {
        open();
    }
    // ca_context_play returns as soon as the sound is queued, so a tick never waits for it.
    if (context_ && ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell",
                                    CA_PROP_EVENT_DESCRIPTION, "Beep", nullptr) == CA_SUCCESS) {
        return;
    }
    // A sound that could not be played once will not play later either: from then on the X
    // bell rings at once.
    if (context_) {
        ca_context_destroy(context_);
        context_ = nullptr;
    }
    QApplication::beep();
}

} // namespace kord::desktop
