// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace kord::handout {

// Writes the printable handout to `pdfPath` (in the file system's bytes; "-" for standard
// output, see OutputFile): for every chapter its page text and the final picture of each of its
// diagrams, one diagram a page, with the chapter and diagram titles. Returns an error message,
// empty on success; on failure no file is left at `pdfPath` (an existing one stays as it was).
//
// Runs the program's screens on a stepped clock, without an event loop: it needs a
// QApplication and no running program. It needs no display when the QApplication was created
// on Qt's offscreen platform (QT_QPA_PLATFORM=offscreen set before it is constructed), which
// also keeps the screens it runs from appearing on a desktop.
QString writeHandout(const QByteArray& pdfPath);

} // namespace kord::handout
