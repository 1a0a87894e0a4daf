// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageText.h"

#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/Fonts.h"
#include "forms/Form.h"
#include "forms/Label.h"

#include <QFontMetrics>
#include <algorithm>

namespace kord::handout {

// Gathers the form's visible labels that hold more than white space, sorts them into reading order
// and turns each into a block of position, font, line metrics, colour and lines. Positions stay in
// the form's pixels; scaling is left to the caller.
std::vector<TextBlock> pageText(const forms::Form& form) {
    std::vector<const forms::Label*> labels;
    for (const forms::Control* control : form.stackingOrder()) {
        const auto* label = dynamic_cast<const forms::Label*>(control);
        if (label && label->isVisible() &&
            !QString::fromStdString(label->caption()).trimmed().isEmpty()) {
            labels.push_back(label);
        }
    }
    // Top decides first, then left: a label at top 40, left 200 comes before one at top 41, left
    // 0. Labels at the same place have no fixed order.
    std::sort(labels.begin(), labels.end(), [](const forms::Label* a, const forms::Label* b) {
        return std::pair(a->top(), a->left()) < std::pair(b->top(), b->left());
    });

    std::vector<TextBlock> blocks;
    for (const forms::Label* label : labels) {
        // In the font the window shows the label in.
        const QWidget* widget = desktop::widgetOf(*label);
        const QFont font =
            widget ? widget->font()
                   : desktop::resolveFont(QString::fromStdString(label->fontName()),
                                          label->pixelHeight(), label->bold(), label->underline());
        // The ascent is measured in the font chosen above, while the line spacing comes from the
        // label's own layout.
        TextBlock block{QPoint(label->left(), label->top()),
                        font,
                        label->layout().lineHeight,
                        QFontMetrics(font).ascent(),
                        QColor::fromRgb(static_cast<QRgb>(label->colour())),
                        {}};
        // A line that starts below the label's bottom is not shown.
        const std::vector<std::string>& lines = label->lines();
        for (std::size_t i = 0;
             i < lines.size() && static_cast<int>(i) * block.lineHeight < label->height(); ++i) {
            block.lines << QString::fromStdString(lines[i]);
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace kord::handout
