#include "SystemBell.h"

#include <QApplication>
#include <canberra.h>

namespace kord::forms {

SystemBell::SystemBell() {
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Kordalin", CA_PROP_APPLICATION_ID,
                            "kordalin", nullptr);
    // Opening finds the sound device once; without one every later beep falls back at once.
    if (ca_context_open(context_) != CA_SUCCESS) {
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
    // ca_context_play returns as soon as the sound is queued, so a tick never waits for it.
    if (context_ && ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell",
                                    CA_PROP_EVENT_DESCRIPTION, "Beep", nullptr) == CA_SUCCESS) {
        return;
    }
    QApplication::beep();
}

} // namespace kord::forms
