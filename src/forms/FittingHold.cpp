// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FittingHold.h"

#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace kord::forms {

namespace {

struct PutOff {
    QPointer<QObject> control;
    std::function<void()> fit;
};

int holds = 0;
std::vector<PutOff> putOff;

// Requests to the X server wait in a buffer until the event loop runs; a window shown under the
// hold should not wait for the fitting as well. Other platforms answer with no connection.
void sendWaitingRequests() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        xcb_flush(connection);
    }
}

} // namespace

FittingHold::FittingHold() {
    ++holds;
}

FittingHold::~FittingHold() {
    if (--holds > 0) {
        return;
    }
    sendWaitingRequests();
    for (PutOff& waiting : std::exchange(putOff, {})) {
        if (waiting.control) {
            waiting.fit();
        }
    }
}

bool fittingPutOff(QObject* control, std::function<void()> fit) {
    if (holds == 0) {
        return false;
    }
    const bool asked = std::any_of(putOff.begin(), putOff.end(),
                                   [control](const PutOff& p) { return p.control == control; });
    if (!asked) {
        putOff.push_back({control, std::move(fit)});
    }
    return true;
}

} // namespace kord::forms
