// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FittingHold.h"

#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

namespace kord::desktop {

namespace {

// Counts overlapping holds and queues fitting callbacks until the count returns to zero; the
// shared state has no lock, so it belongs to one thread.
struct PutOff {
    QPointer<QObject> control;
    std::function<void()> fit;
};

int holds = 0;
std::vector<PutOff> putOff;

} // namespace

FittingHold::FittingHold() {
    ++holds;
}

FittingHold::~FittingHold() {
    if (--holds > 0) {
        return;
    }
    // The queue is emptied before the callbacks run, so one that starts a new hold adds to a fresh
    // list, not to the one being walked.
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

} // namespace kord::desktop
