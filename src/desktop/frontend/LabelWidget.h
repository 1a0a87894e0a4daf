// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/FrontEnd.h"
#include "forms/Label.h"

#include <QFont>
#include <QWidget>
#include <string>

namespace kord::desktop {

// Shows a label: its lines as the core laid them out, in the installed font with the table's
// metrics. No word is ever cut off: where that font is wider than the layout (a stand-in font,
// or a line wider than even the room up to the window's edge), it is condensed until every
// line fits the layout's width.
class LabelWidget : public QWidget, public forms::ControlView {
    Q_OBJECT
public:
    LabelWidget(QWidget* window, const forms::Label& label);

    const forms::Label& label() const { return label_; }
    void controlChanged() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Condenses the font where the lines need it, and shows the label in the width they take.
    void fitWidthToLines();

    // The font as the label asks for it, and as it was resolved to the installed fonts.
    struct FontAsked {
        std::string name;
        int pixelHeight = 0;
        bool bold = false;
        bool underline = false;
        bool operator==(const FontAsked&) const = default;
    };

    const forms::Label& label_;
    FontAsked fontAsked_;
    QFont designFont_;
};

} // namespace kord::desktop
