// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChapterWalk.h"

#include <QPainter>
#include <QPdfWriter>

class QIODevice;

namespace kord::handout {

// The handout as a PDF on A4 portrait pages. A text page sets a chapter's page text in the
// fonts, colours and places of the screen; a diagram page holds one picture of the drawing
// surface as a lossless bitmap, placed so that every surface pixel is exactly one device pixel
// at 150 dpi (two at 300) and a renderer has nothing to smooth.
class HandoutPdf : public PageSink {
public:
    // Writes to `device`, which must be open for writing.
    explicit HandoutPdf(QIODevice& device);

    // Whether the document could be started.
    bool isActive() const { return painter_.isActive(); }

    void textPage(const QString& chapterTitle, const std::vector<TextBlock>& text) override;
    void diagramPage(const QString& chapterTitle, const QString& diagramTitle,
                     const QImage& picture) override;

    // Ends the document; false if it could not be written.
    bool finish();

    // The device pixels that a diagram page's picture of `pictureSize` covers when the page is
    // rendered at `dpi`, a multiple of 150.
    static QRect pictureArea(QSize pictureSize, int dpi);

private:
    void startPage();
    void drawText(const QString& text, const QFont& font, const QColor& colour, double leftPt,
                  double baselinePt);

    QPdfWriter writer_;
    QPainter painter_;
    bool firstPage_ = true;
};

} // namespace kord::handout
