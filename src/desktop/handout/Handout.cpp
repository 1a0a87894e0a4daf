// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Handout.h"

#include "ChapterWalk.h"
#include "HandoutPdf.h"
#include "HandoutTable.h"
#include "OutputFile.h"
#include "desktop/app/DesktopDriver.h"

namespace kord::handout {

QString writeHandout(const QByteArray& pdfPath) {
    if (pdfPath.isEmpty()) {
        return QStringLiteral("the handout needs a file name");
    }
    const auto cannotWrite = [&pdfPath](const QString& reason) {
        return QStringLiteral("cannot write \"%1\": %2")
            .arg(app::DesktopDriver::quoted(QString::fromLocal8Bit(pdfPath)), reason);
    };
    OutputFile file(pdfPath);
    if (const QString error = file.open(); !error.isEmpty()) {
        return cannotWrite(error);
    }
    HandoutPdf pdf(file.device());
    if (!pdf.isActive()) {
        return cannotWrite(QStringLiteral("the PDF could not be started"));
    }
    if (const QString error = walkChapters(handoutChapters(), pdf); !error.isEmpty()) {
        pdf.finish();
        file.discard();
        return error;
    }
    if (!pdf.finish()) {
        return cannotWrite(file.device().errorString());
    }
    if (const QString error = file.commit(); !error.isEmpty()) {
        return cannotWrite(error);
    }
    return {};
}

} // namespace kord::handout
