// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Bevel.h"
#include "forms/FrontEnd.h"

#include <QWidget>

namespace kord::desktop {

// Shows a bevel: dark on the top and left edges, light on the bottom and right.
class BevelWidget : public QWidget, public forms::ControlView {
    Q_OBJECT
public:
    BevelWidget(QWidget* window, const forms::Bevel& bevel);

    void controlChanged() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const forms::Bevel& bevel_;
};

} // namespace kord::desktop
