// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace kord::desktop {

class ImageControlWidget;

// What assistive technology learns about an image control: a graphic named by its own name
// where the program gave it one (a photograph), else by what its drawing surface says, one line
// a line in reading order, or as an empty picture or one without words.
class AccessibleImageControl : public QAccessibleWidget {
public:
    explicit AccessibleImageControl(ImageControlWidget* control);

    QString text(QAccessible::Text t) const override;

private:
    ImageControlWidget* control() const;
};

} // namespace kord::desktop
