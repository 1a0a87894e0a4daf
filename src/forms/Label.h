// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/LabelLayout.h"
#include "draw/Colour.h"

#include <QFont>
#include <QStringList>
#include <QWidget>
#include <string>

namespace kord::forms {

// A static text of fixed size: one font, one colour, left-aligned or centred, optionally on a
// transparent background and wrapped at blanks (a hyphen followed by a blank, written into a
// text, is such a place). Its lines and its width are laid out from the glyph table, as every
// front end lays them out: a line too long for the label runs on past its right edge, as far
// as its window leaves room. No word is ever cut off: where the installed font is wider than
// that layout (a stand-in font, or a line wider than the room), it is condensed until every
// line fits.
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
    QStringList lines() const;
    // How many whole lines the label's height shows.
    int visibleLineCount() const { return layout().visibleLines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    controls::LabelLayout layout() const;
    // Widens the widget beyond its bounds where a line needs it, within the room; where the
    // installed font does not fit the lines into that width, condenses it.
    void fitWidthToLines();

    QFont designFont_;
    const draw::GlyphFace* face_ = nullptr;
    std::string captionText_;
    int boundsWidth_ = 0;
    QString caption_;
    Colour colour_ = clWindowText;
    bool centred_ = false;
    bool transparent_ = false;
    bool wordWrap_ = false;
};

} // namespace kord::forms
