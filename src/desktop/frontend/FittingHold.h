// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

namespace kord::desktop {

// Fitting a caption to its control measures it, and the first measurement starts the font
// system, which takes longer than everything else a first window needs. While a hold lasts,
// labels and buttons put their fitting off; when the last hold ends, every control that asked
// fits once, in the order it first asked. A window shown under the hold is already on its way
// to the screen by then (showing it sends the request), and nothing is painted in between:
// painting waits for the event loop.
class FittingHold {
public:
    FittingHold();
    ~FittingHold();
    FittingHold(const FittingHold&) = delete;
    FittingHold& operator=(const FittingHold&) = delete;
};

// False where no hold lasts: the control fits now. True while one lasts: `fit` runs when the
// last hold ends, once per control however often it asked, unless the control is gone by then.
bool fittingPutOff(QObject* control, std::function<void()> fit);

} // namespace kord::desktop
