// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageText.h"

#include "forms/Form.h"
#include "forms/Label.h"

#include <QFontMetrics>
#include <algorithm>

namespace kord::handout {

std::vector<TextBlock> pageText(const forms::Form& form) {
    std::vector<const forms::Label*> labels;
    for (const forms::Label* label : form.findChildren<const forms::Label*>()) {
        // isVisibleTo asks whether the label would show if the form did, so a form that is itself
        // hidden still yields its text.
        if (label->isVisibleTo(&form) && !label->caption().trimmed().isEmpty()) {
            labels.push_back(label);
        }
    }
    std::sort(labels.begin(), labels.end(), [](const forms::Label* a, const forms::Label* b) {
        // Top to bottom, then left to right within exactly equal y: a label at y 10, x 200 comes
        // before one at y 11, x 5.
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });

    std::vector<TextBlock> blocks;
    for (const forms::Label* label : labels) {
        const QFontMetrics metrics(label->font());
        TextBlock block{label->pos(),
                        label->font(),
                        metrics.height(),
                        metrics.ascent(),
                        QColor::fromRgb(static_cast<QRgb>(label->colour())),
                        {}};
        // A line that starts below the label's bottom is not shown.
        const QStringList lines = label->lines();
        for (qsizetype i = 0; i < lines.size() && i * block.lineHeight < label->height(); ++i) {
            block.lines << lines[i];
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace kord::handout
