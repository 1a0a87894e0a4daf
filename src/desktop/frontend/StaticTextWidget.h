// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/FrontEnd.h"
#include "forms/StaticText.h"

#include <QLabel>
#include <string>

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
    // The font last asked for, resolved to the installed fonts only when it changes.
    std::string fontName_;
    int pixelHeight_ = 0;
};

} // namespace kord::desktop
