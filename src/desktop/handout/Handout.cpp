// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Handout.h"

#include "ChapterWalk.h"
#include "HandoutPdf.h"
#include "HandoutTable.h"
#include "OutputDevice.h"
#include "io/MessageText.h"
#include "io/OutputFile.h"

namespace kord::handout {

// Opens the output file, lets walkChapters draw the pages into a PDF that writes through a device
// to that file, and commits once the PDF has ended. Output errors are wrapped with the quoted
// path; an error from the walk is returned bare.
QString writeHandout(const QByteArray& pdfPath) {
    if (pdfPath.isEmpty()) {
        return QStringLiteral("the handout needs a file name");
    }
    const auto cannotWrite = [&pdfPath](const QString& reason) {
        return QStringLiteral("cannot write \"%1\": %2")
            .arg(QString::fromStdString(io::quoted(pdfPath.toStdString())), reason);
    };
    io::OutputFile file(pdfPath.toStdString());
    if (const std::string error = file.open(); !error.empty()) {
        return cannotWrite(QString::fromLocal8Bit(error));
    }
    OutputDevice device(file);
    // Destroyed before the device it writes to, which in turn goes before the file.
    HandoutPdf pdf(device);
    if (!pdf.isActive()) {
        return cannotWrite(QStringLiteral("the PDF could not be started"));
    }
    if (const QString error = walkChapters(handoutChapters(), pdf); !error.isEmpty()) {
        pdf.finish();
        file.discard();
        return error;
    }
    if (!pdf.finish()) {
        return cannotWrite(QStringLiteral("the PDF could not be finished"));
    }
    // OutputDevice reports every write as complete, so a failed one does not show before this.
    if (const std::string error = file.commit(); !error.empty()) {
        return cannotWrite(QString::fromLocal8Bit(error));
    }
    return {};
}

} // namespace kord::handout
