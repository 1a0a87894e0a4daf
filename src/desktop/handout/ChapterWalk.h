// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HandoutTable.h"
#include "PageText.h"

#include <QImage>
#include <QString>
#include <span>
#include <vector>

namespace kord::handout {

// Receives the pages of the handout in order: each chapter's text page, then its diagrams.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void textPage(const QString& chapterTitle, const std::vector<TextBlock>& text) = 0;
    virtual void diagramPage(const QString& chapterTitle, const QString& diagramTitle,
                             const QImage& picture) = 0;
};

// Runs the program's real screens on a stepped clock from the menu through every chapter of
// `chapters`, draws each diagram to its final picture and hands the pages to `sink`. Returns
// an error message, empty on success. Needs a QApplication; on Qt's offscreen platform no
// display is needed.
QString walkChapters(std::span<const HandoutChapter> chapters, PageSink& sink);

} // namespace kord::handout
