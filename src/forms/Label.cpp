// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Label.h"

#include "FittingHold.h"
#include "Form.h"
#include "forms/Fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace kord::forms {

QStringList wrapText(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(candidate.trimmed()) <= width) {
            line = candidate;
        } else {
            lines << line;
            line = word;
        }
    }
    lines << line;
    return lines;
}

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
    fitWidthToLines();
    update();
}

void Label::setLabelFont(const QString& name, int pixelHeight, bool bold, bool underline) {
    designFont_ = forms::resolveFont(name, pixelHeight, bold, underline);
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

int Label::visibleLineCountIn(const QFont& font) const {
    return std::max(1, height() / QFontMetrics(font).height());
}

int Label::roomWidth() const {
    const int room = parentWidget() ? parentWidget()->width() - x() : boundsWidth_;
    return std::max(boundsWidth_, room);
}

QStringList Label::linesIn(const QFont& font) const {
    if (!wordWrap_ || caption_.isEmpty()) {
        return {caption_};
    }
    const QStringList inBounds = wrapText(caption_, font, boundsWidth_);
    if (inBounds.size() <= visibleLineCountIn(font)) {
        return inBounds;
    }
    // A line below the label's bottom would be hidden; running on to the right loses nothing.
    return wrapText(caption_, font, roomWidth());
}

bool Label::wholeIn(const QFont& font) const {
    const QStringList shown = linesIn(font);
    if (wordWrap_ && shown.size() > visibleLineCountIn(font)) {
        return false;
    }
    const QFontMetrics metrics(font);
    const int room = centred_ ? boundsWidth_ : roomWidth();
    return std::all_of(shown.begin(), shown.end(), [&](const QString& line) {
        return metrics.horizontalAdvance(line.trimmed()) <= room;
    });
}

void Label::fitWidthToLines() {
    if (fittingPutOff(this, [this] { fitWidthToLines(); })) {
        return;
    }
    // Without a caption there is nothing to fit; asking the font for metrics would load a font
    // engine that the caption set next may never use.
    const QFont fitting = caption_.isEmpty()
                              ? designFont_
                              : forms::condensedToFit(designFont_, [this](const QFont& font) {
                                    return wholeIn(font);
                                });
    if (fitting != font()) {
        setFont(fitting);
    }
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& line : lines()) {
        widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
    }
    const int shown = centred_ ? boundsWidth_ : std::clamp(widest, boundsWidth_, roomWidth());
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
    const int lineHeight = metrics.height();
    int y = 0;
    for (const QString& line : lines()) {
        const int x = centred_ ? (boundsWidth_ - metrics.horizontalAdvance(line)) / 2 : 0;
        painter.drawText(x, y + metrics.ascent(), line);
        y += lineHeight;
        if (y >= height()) {
            break;
        }
    }
}

} // namespace kord::forms
