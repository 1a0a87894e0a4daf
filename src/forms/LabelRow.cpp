// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabelRow.h"

namespace kord::forms {

Label* createLabel(QWidget* parent, const LabelRow& row) {
    auto* label = new Label(parent, QString::fromLatin1(row.name));
    label->setBounds(row.left, row.top, row.width, row.height);
    label->setLabelFont(QString::fromLatin1(row.font), row.pixelHeight, row.bold, row.underline);
    label->setColour(row.colour);
    label->setWordWrap(row.wordWrap);
    label->setCentred(row.centred);
    label->setTransparent(row.transparent);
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
