// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Label.h"

#include "FittingHold.h"
#include "Form.h"
#include "draw/GlyphText.h"
#include "forms/Fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace kord::forms {

Label::Label(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setLabelFont(QStringLiteral("MS Sans Serif"), 11);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::setBounds(int left, int top, int width, int height) {
    boundsWidth_ = width;
    setGeometry(left, top, width, height);
    fitWidthToLines();
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    captionText_ = caption.toStdString();
    fitWidthToLines();
    update();
}

void Label::setLabelFont(const QString& name, int pixelHeight, bool bold, bool underline) {
    designFont_ = forms::resolveFont(name, pixelHeight, bold, underline);
    face_ = &draw::faceFor({draw::familyNamed(name.toStdString()), pixelHeight, bold});
    setFont(designFont_);
    fitWidthToLines();
    update();
}

void Label::setColour(Colour colour) {
    colour_ = colour;
    update();
}

void Label::setCentred(bool centred) {
    centred_ = centred;
    fitWidthToLines();
    update();
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void Label::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    fitWidthToLines();
    update();
}

controls::LabelLayout Label::layout() const {
    const int room = parentWidget() ? parentWidget()->width() - x() : boundsWidth_;
    return controls::layOutLabel({captionText_, *face_, wordWrap_, centred_},
                                 {boundsWidth_, height(), room});
}

QStringList Label::lines() const {
    QStringList lines;
    for (const std::string& line : layout().lines) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

void Label::fitWidthToLines() {
    if (fittingPutOff(this, [this] { fitWidthToLines(); })) {
        return;
    }
    const controls::LabelLayout laidOut = layout();
    const QStringList shownLines = lines();
    const auto widestIn = [&shownLines](const QFont& font) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : shownLines) {
            widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
        }
        return widest;
    };
    // Without a caption there is nothing to fit; asking the font for metrics would load a font
    // engine that the caption set next may never use.
    const QFont fitting = caption_.isEmpty()
                              ? designFont_
                              : forms::condensedToFit(designFont_, [&](const QFont& font) {
                                    return widestIn(font) <= laidOut.width;
                                });
    if (fitting != font()) {
        setFont(fitting);
    }
    // A condensed font may need less than the layout's width; the label then ends at its text.
    const int shown = fitting == designFont_ || centred_
                          ? laidOut.width
                          : std::clamp(widestIn(fitting), boundsWidth_, laidOut.width);
    if (shown != width()) {
        resize(shown, height());
    }
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) {
        // An opaque label is filled with its window's colour, hiding whatever lies beneath.
        if (const auto* form = qobject_cast<const Form*>(parentWidget())) {
            painter.fillRect(rect(), QColor::fromRgb(static_cast<QRgb>(form->colour())));
        }
    }
    painter.setFont(font());
    painter.setPen(QColor::fromRgb(static_cast<QRgb>(colour_)));
    const QFontMetrics metrics(font());
    // Lines follow each other at the table's line height, as the layout counted them, whatever
    // the height of a stand-in font.
    const controls::LabelLayout laidOut = layout();
    int y = 0;
    for (const std::string& text : laidOut.lines) {
        const QString line = QString::fromStdString(text);
        const int x = centred_ ? (boundsWidth_ - metrics.horizontalAdvance(line)) / 2 : 0;
        painter.drawText(x, y + metrics.ascent(), line);
        y += laidOut.lineHeight;
        if (y >= height()) {
            break;
        }
    }
}

} // namespace kord::forms
