// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabelWidget.h"

#include "ControlSync.h"
#include "FittingHold.h"
#include "desktop/frontend/Fonts.h"
#include "forms/Form.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace kord::desktop {

LabelWidget::LabelWidget(QWidget* window, const forms::Label& label)
    : QWidget(window), label_(label) {
    setObjectName(QString::fromStdString(label.name()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    controlChanged();
}

void LabelWidget::controlChanged() {
    const FontAsked asked{label_.fontName(), label_.pixelHeight(), label_.bold(),
                          label_.underline()};
    if (asked != fontAsked_) {
        fontAsked_ = asked;
        designFont_ = resolveFont(QString::fromStdString(asked.name), asked.pixelHeight, asked.bold,
                                  asked.underline);
        setFont(designFont_);
    }
    syncControl(*this, label_);
    fitWidthToLines();
    update();
}

void LabelWidget::fitWidthToLines() {
    if (fittingPutOff(this, [this] { fitWidthToLines(); })) {
        return;
    }
    QStringList lines;
    for (const std::string& line : label_.lines()) {
        lines << QString::fromStdString(line);
    }
    const auto widestIn = [&lines](const QFont& font) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
        }
        return widest;
    };
    // Without a caption there is nothing to fit; asking the font for metrics would load a font
    // engine that the caption set next may never use.
    const QFont fitting = label_.caption().empty()
                              ? designFont_
                              : condensedToFit(designFont_, [&](const QFont& font) {
                                    return widestIn(font) <= label_.width();
                                });
    if (fitting != font()) {
        setFont(fitting);
    }
    // A condensed font may need less than the layout's width; the label then ends at its text.
    const int shown = fitting == designFont_ || label_.centred()
                          ? label_.width()
                          : std::clamp(widestIn(fitting), label_.boundsWidth(), label_.width());
    if (shown != width()) {
        resize(shown, height());
    }
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!label_.transparent()) {
        // An opaque label is filled with its window's colour, hiding whatever lies beneath.
        painter.fillRect(rect(), QColor::fromRgb(static_cast<QRgb>(label_.form().colour())));
    }
    painter.setFont(font());
    painter.setPen(QColor::fromRgb(static_cast<QRgb>(label_.colour())));
    const QFontMetrics metrics(font());
    // Lines follow each other at the table's line height, as the layout counted them, whatever
    // the height of a stand-in font.
    const forms::LabelLayout& layout = label_.layout();
    int y = 0;
    for (const std::string& text : layout.lines) {
        const QString line = QString::fromStdString(text);
        const int x =
            label_.centred() ? (label_.boundsWidth() - metrics.horizontalAdvance(line)) / 2 : 0;
        painter.drawText(x, y + metrics.ascent(), line);
        y += layout.lineHeight;
        if (y >= height()) {
            break;
        }
    }
}

} // namespace kord::desktop
