// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Button.h"

#include <QImage>

namespace kord::forms {

// A button that shows a glyph instead of a caption. The glyph holds two images of equal width
// side by side, the first for the enabled and the second for the disabled button; the colour
// of its bottom-left pixel is transparent.
class BitmapButton : public Button {
    Q_OBJECT
public:
    BitmapButton(QWidget* parent, const QString& name);

    void setGlyph(const QImage& glyph);
};

// One image of a two-image glyph, with the glyph's transparent colour made transparent.
QImage glyphImage(const QImage& glyph, int index);

} // namespace kord::forms
