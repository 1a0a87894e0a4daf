// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a PDF back with poppler's command-line tools (pdfinfo, pdftotext, pdfimages,
// pdftoppm). Each helper returns an empty result when the tool fails; tests skip where the
// tools are not installed.

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

namespace handouttest {

// Whether pdfinfo, pdftotext, pdfimages and pdftoppm are all installed.
bool popplerInstalled();

int pageCount(const QString& pdf);

// The text of one page (1-based), in reading order.
QString pageText(const QString& pdf, int page);

struct ListedImage {
    int page = 0;
    int width = 0;
    int height = 0;
    QString encoding;    // "image" (lossless), "jpeg", ...
    QString interpolate; // "yes" or "no"
};
std::vector<ListedImage> listImages(const QString& pdf);

// `region` (in device pixels) of page `page` rendered at `dpi`.
QImage render(const QString& pdf, int page, int dpi, const QRect& region);

// How many pixels of `rendered` differ from the pixel of `picture` they show, where every
// picture pixel covers `scale` × `scale` rendered pixels. `first` describes the first one.
qint64 mismatches(const QImage& rendered, const QImage& picture, int scale, QString& first);

} // namespace handouttest
