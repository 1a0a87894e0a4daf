// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabelRow.h"

namespace kord::forms {

Label* createLabel(Form& form, const LabelRow& row) {
    auto* label = form.add<Label>(row.name);
    label->setBounds(row.left, row.top, row.width, row.height);
    const auto has = [&row](LabelStyle flag) { return (row.style & flag) != 0; };
    label->setLabelFont(row.font, row.pixelHeight, has(Bold), has(Underline));
    label->setColour(row.colour);
    label->setWordWrap(has(WordWrap));
    label->setCentred(has(Centred));
    label->setTransparent(!has(Opaque));
    // The caption comes last: the text is measured once, in the label's own font and layout.
    label->setCaption(row.caption);
    return label;
}

std::vector<Label*> createLabels(Form& form, std::span<const LabelRow> rows) {
    std::vector<Label*> labels;
    labels.reserve(rows.size());
    for (const LabelRow& row : rows) {
        labels.push_back(createLabel(form, row));
    }
    return labels;
}

} // namespace kord::forms
