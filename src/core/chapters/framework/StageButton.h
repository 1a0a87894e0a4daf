// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Button.h"

#include <string>
#include <string_view>

namespace kord::chapters {

// A diagram button that passes through stages on successive presses (set-up, start, pause,
// resume, next page ...). Its stage lives in an integer of the chapter's unit; its caption
// always names what the next press does. The click handler reads `stage` once, at the press,
// and takes exactly one branch. A press at `lastStage` draws the diagram's last picture: once
// that stands, the diagram has been seen.
class StageButton {
public:
    StageButton(forms::Button* button, int& stage, int lastStage)
        : button(button), stage(stage), lastStage(lastStage), firstCaption_(button->caption()) {}

    // Back to the first stage: the caption as created, stage 0, enabled.
    void reset() {
        button->setCaption(firstCaption_);
        button->setEnabled(true);
        stage = 0;
    }
    // On to stage `next`, whose press the caption names.
    void moveTo(int next, std::string_view caption) {
        stage = next;
        button->setCaption(caption);
    }

    forms::Button* const button;
    int& stage;
    const int lastStage;

private:
    std::string firstCaption_;
};

} // namespace kord::chapters
