// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/Colour.h"

#include <QLabel>

namespace kord::forms {

// A single-line text in a sunken border, or in a single black line (setSingleBorder).
class StaticText : public QLabel {
    Q_OBJECT
public:
    StaticText(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }

    void setBackground(Colour colour);
    void setSingleBorder();
    void setCentred();
    void setTextFont(const QString& name, int pixelHeight);
};

} // namespace kord::forms
