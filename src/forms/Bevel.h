// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace kord::forms {

// A lowered rectangular frame: dark on the top and left edges, light on the bottom and right.
class Bevel : public QWidget {
    Q_OBJECT
public:
    Bevel(QWidget* parent, const QString& name);
    void setBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kord::forms
