// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/Colour.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace kord::forms {

// A static text of fixed size: one font, one colour, left-aligned or centred, optionally on a
// transparent background and wrapped at blanks (a hyphen followed by a blank, written into a
// text, is such a place). No word is ever cut off: a line too long for the label runs on past
// its right edge, as far as its window leaves room, and where even that room is too narrow (a
// stand-in font wider than the preferred one) the font is condensed until the line fits.
class Label : public QWidget {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setLabelFont(const QString& name, int pixelHeight, bool bold = false,
                      bool underline = false);
    void setColour(Colour colour);
    Colour colour() const { return colour_; }
    void setCentred(bool centred);
    void setTransparent(bool transparent);
    void setWordWrap(bool wrap);
    void setBounds(int left, int top, int width, int height);
    // The width the label was given; the widget itself may be wider (see lines()).
    int boundsWidth() const { return boundsWidth_; }

    // The lines as they are shown: wrapped in the label's width, or, where that would give more
    // lines than the label's height shows, in the room its window leaves to its right.
    QStringList lines() const { return linesIn(font()); }
    // How many whole lines the label's height shows.
    int visibleLineCount() const { return visibleLineCountIn(font()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList linesIn(const QFont& font) const;
    int visibleLineCountIn(const QFont& font) const;
    // Whether every word stands within the label in `font`.
    bool wholeIn(const QFont& font) const;
    // The width up to the window's right edge.
    int roomWidth() const;
    // Widens the widget beyond its bounds where a line needs it, within the room; where even
    // the room is too narrow (a stand-in font wider than the preferred one), condenses the font.
    void fitWidthToLines();

    QFont designFont_;
    int boundsWidth_ = 0;
    QString caption_;
    Colour colour_ = clWindowText;
    bool centred_ = false;
    bool transparent_ = false;
    bool wordWrap_ = false;
};

// Breaks a text into lines no wider than `width` at its blanks; a word wider than the line
// stands on a line of its own.
QStringList wrapText(const QString& text, const QFont& font, int width);

} // namespace kord::forms
