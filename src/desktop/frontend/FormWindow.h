// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Form.h"
#include "forms/FrontEnd.h"

#include <QWidget>
#include <optional>

namespace kord::desktop {

class ScreenAnnouncer;

// A form's window: its frame and title bar as the form's border style asks, its client area
// in the form's colour, and a widget for each of its controls. The window's outer size is the
// form's, of which the client area is 8 pixels narrower and 27 pixels lower; it stands at the
// form's place where the screen has room for it there. The window manager's close button and
// the Enter key go to the form.
class FormWindow : public QWidget, public forms::FormView {
    Q_OBJECT
public:
    explicit FormWindow(forms::Form& form);
    ~FormWindow() override;

    forms::Form& form() const { return form_; }
    ScreenAnnouncer& announcer() const { return *announcer_; }

    void formChanged(bool activate) override;
    std::unique_ptr<forms::ControlView> controlAdded(forms::Control& control) override;
    void stackingChanged(const forms::Control& moved) override;
    void changesPresented() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // While the focus waits on a disabled control (no widget has it), Tab goes on from there.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What was last given to the window system, so that a change of caption does not move the
    // window back from where the user dragged it.
    struct Frame {
        forms::BorderStyle style;
        int left, top, width, height;
        bool operator==(const Frame&) const = default;
    };
    void applyFrame(const Frame& frame);

    forms::Form& form_;
    ScreenAnnouncer* announcer_;
    std::optional<Frame> applied_;
    std::string fontName_;
    int fontPixelHeight_ = 0;
    Colour colour_ = clBtnFace;
};

// The window of a form, or null where no desktop window shows it.
FormWindow* windowOf(const forms::Form& form);

} // namespace kord::desktop
