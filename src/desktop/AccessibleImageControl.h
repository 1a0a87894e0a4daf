// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace kord::desktop {

class ImageControlWidget;

// What assistive technology learns about an image control: a graphic whose name is what its
// drawing surface says, the texts still to be read on it, one per line in reading order. An
// image control without a drawing surface keeps the name a widget has.
class AccessibleImageControl : public QAccessibleWidget {
public:
    explicit AccessibleImageControl(ImageControlWidget* control);

    QString text(QAccessible::Text t) const override;

private:
    ImageControlWidget* control() const;
};

} // namespace kord::desktop
