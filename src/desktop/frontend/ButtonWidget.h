// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Button.h"
#include "forms/FrontEnd.h"

#include <QPushButton>

namespace kord::desktop {

// Shows a push button, with the default button's frame where it is its form's default and with
// its glyph where it is a bitmap button; a click, Space or Enter on it presses the button.
class ButtonWidget : public QPushButton, public forms::ControlView {
    Q_OBJECT
public:
    ButtonWidget(QWidget* window, forms::Button& button);

    const forms::Button& button() const { return button_; }
    void controlChanged() override;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Condenses the window's font for this button where its caption would be cut at the
    // button's edges (a stand-in font wider than the preferred one); else uses it as it is.
    void fitCaption();
    bool captionFits(const QFont& font) const;

    forms::Button& button_;
    const draw::PixelBuffer* glyph_ = nullptr;
    bool fitting_ = false;
};

} // namespace kord::desktop
