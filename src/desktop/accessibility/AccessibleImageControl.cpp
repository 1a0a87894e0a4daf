// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleImageControl.h"

#include "ScreenAnnouncer.h"
#include "desktop/frontend/ImageControlWidget.h"
#include "forms/Form.h"
#include "forms/ReadableText.h"

#include <algorithm>

namespace kord::desktop {

namespace {

// Chooses what assistive technology hears for an image control, trying its sources in a fixed
// order. A name set on the widget wins, then the narration's title and page, then the readable
// lines on the canvas. Only when there are no such lines are the pixels scanned, to tell an empty
// surface from a drawing without words.
bool isBlank(const draw::PixelBuffer& pixels) {
    const std::uint32_t* first = pixels.data();
    const std::uint32_t* end = first + std::size_t(pixels.width()) * std::size_t(pixels.height());
    // Any single colour counts as blank, not just white. With no pixels all_of is true without
    // reading the first one.
    return std::all_of(first, end, [&](std::uint32_t pixel) { return pixel == *first; });
}

} // namespace

AccessibleImageControl::AccessibleImageControl(ImageControlWidget* control)
    : QAccessibleWidget(control, QAccessible::Graphic) {}

ImageControlWidget* AccessibleImageControl::control() const {
    return static_cast<ImageControlWidget*>(widget());
}

QString AccessibleImageControl::text(QAccessible::Text t) const {
    forms::ImageControl& image = control()->image();
    const forms::Narration::Description& description = image.form().narration().description();
    // Where the widget has its own name, the description query also falls back to
    // QAccessibleWidget.
    if (image.hasCanvas() && !description.empty() && widget()->accessibleName().isEmpty()) {
        if (t == QAccessible::Name) {
            return QString::fromStdString(description.title);
        }
        if (t == QAccessible::Description) {
            return pageOf(image.form());
        }
    }
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
        return QAccessibleWidget::text(t);
    }
    if (!image.hasCanvas()) {
        // A picture without a name stays unnamed rather than being announced as an empty surface.
        return image.picture() ? QString() : QStringLiteral("Leere Bildfläche");
    }
    QStringList lines;
    for (const std::string& line : forms::readableLines(image.canvas().visibleTexts())) {
        lines.append(QString::fromStdString(line));
    }
    if (!lines.isEmpty()) {
        return lines.join(QLatin1Char('\n'));
    }
    return isBlank(image.canvas().buffer()) ? QStringLiteral("Leere Bildfläche")
                                            : QStringLiteral("Zeichnung ohne Beschriftung");
}

} // namespace kord::desktop
