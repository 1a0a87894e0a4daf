// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabelRow.h"

namespace kord::forms {

Label* createLabel(QWidget* parent, const LabelRow& row) {
    auto* label = new Label(parent, QString::fromLatin1(row.name));
    label->setBounds(row.left, row.top, row.width, row.height);
    const auto has = [&row](LabelStyle flag) { return (row.style & flag) != 0; };
    label->setLabelFont(QString::fromLatin1(row.font), row.pixelHeight, has(Bold), has(Underline));
    label->setColour(row.colour);
    label->setWordWrap(has(WordWrap));
    label->setCentred(has(Centred));
    label->setTransparent(!has(Opaque));
    // The caption comes last: the text is measured once, in the label's own font and layout.
    label->setCaption(QString::fromUtf8(row.caption));
    return label;
}

std::vector<Label*> createLabels(QWidget* parent, std::span<const LabelRow> rows) {
    std::vector<Label*> labels;
    labels.reserve(rows.size());
    for (const LabelRow& row : rows) {
        labels.push_back(createLabel(parent, row));
    }
    return labels;
}

} // namespace kord::forms
