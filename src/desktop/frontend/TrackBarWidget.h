// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/FrontEnd.h"
#include "forms/TrackBar.h"

#include <QSlider>

namespace kord::desktop {

// Shows a track bar as a horizontal slider with a tick mark per value. The mouse moves it as
// a slider moves; the keys go to the track bar, which moves as the classic one does.
class TrackBarWidget : public QSlider, public forms::ControlView {
    Q_OBJECT
public:
    TrackBarWidget(QWidget* window, forms::TrackBar& bar);

    void controlChanged() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    forms::TrackBar& bar_;
};

} // namespace kord::desktop
