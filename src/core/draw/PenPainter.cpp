// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PenPainter.h"

namespace kord::draw::detail {

// Decides pixel by pixel whether a pen leaves ink or a gap. The constructor turns the style into
// alternating ink and gap lengths and their sum, and plot reduces the step by that sum to find the
// run it falls in.
PenPainter::PenPainter(PixelBuffer& target, const Pen& pen, const Brush& brush)
    : target_(target), ink_(pen.colour), gapColour_(brush.colour),
      paintGaps_(brush.style == BrushStyle::Solid) {
    switch (pen.style) {
    case PenStyle::Solid:
        // period_ stays 0, which plot takes as the sign of an unbroken line.
        return;
    case PenStyle::Dash:
        runs_[0] = 18;
        runs_[1] = 6;
        runCount_ = 2;
        break;
    case PenStyle::Dot:
        runs_[0] = 3;
        runs_[1] = 3;
        runCount_ = 2;
        break;
    case PenStyle::DashDot:
        runs_[0] = 9;
        runs_[1] = 6;
        runs_[2] = 3;
        runs_[3] = 6;
        runCount_ = 4;
        break;
    }
    for (int i = 0; i < runCount_; ++i) {
        period_ += runs_[i];
    }
}

void PenPainter::plot(int x, int y, std::int64_t step) {
    if (period_ == 0) {
        target_.set(x, y, ink_);
        return;
    }
    // Even runs are ink, odd runs are gaps.
    int phase = static_cast<int>(step % period_);
    // % keeps the sign of step: with a period of 24, step -1 becomes 23.
    if (phase < 0) {
        phase += period_;
    }
    // Dash at step 20: 20 - 18 leaves 2, inside run 1, a gap. phase is below period_, so the loop
    // stops within the used runs.
    int run = 0;
    while (phase >= runs_[run]) {
        phase -= runs_[run];
        ++run;
    }
    if (run % 2 == 0) {
        target_.set(x, y, ink_);
    } else if (paintGaps_) {
        target_.set(x, y, gapColour_);
    }
}

} // namespace kord::draw::detail
