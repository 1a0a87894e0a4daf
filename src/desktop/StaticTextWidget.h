// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/FrontEnd.h"
#include "forms/StaticText.h"

#include <QLabel>

namespace kord::desktop {

// Shows a static text: one line in a sunken border, or in a single black line.
class StaticTextWidget : public QLabel, public forms::ControlView {
    Q_OBJECT
public:
    StaticTextWidget(QWidget* window, const forms::StaticText& text);

    const forms::StaticText& staticText() const { return text_; }
    void controlChanged() override;

private:
    const forms::StaticText& text_;
};

} // namespace kord::desktop
