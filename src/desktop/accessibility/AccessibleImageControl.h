// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace kord::desktop {

class ImageControlWidget;

// What assistive technology learns about an image control: a graphic named by its own name
// where the program gave it one (a photograph); a drawing surface whose picture the program
// describes (forms::Narration) by the description's title, and described by the page with the
// description, one line a line, for a screen reader's reading keys to walk; any other drawing
// surface by what it says, one line a line in reading order, or as an empty picture or one
// without words.
class AccessibleImageControl : public QAccessibleWidget {
public:
    explicit AccessibleImageControl(ImageControlWidget* control);

    QString text(QAccessible::Text t) const override;

private:
    ImageControlWidget* control() const;
};

} // namespace kord::desktop
