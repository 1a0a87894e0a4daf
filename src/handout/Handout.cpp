#include "Handout.h"

#include "ChapterWalk.h"
#include "HandoutPdf.h"
#include "HandoutTable.h"
#include "driver/ScreenDriver.h"

#include <QSaveFile>

namespace kord::handout {

QString writeHandout(const QString& pdfPath) {
    if (pdfPath.isEmpty()) {
        return QStringLiteral("the handout needs a file name");
    }
    const auto cannotWrite = [&pdfPath](const QString& reason) {
        return QStringLiteral("cannot write \"%1\": %2")
            .arg(snapshot::ScreenDriver::quoted(pdfPath), reason);
    };
    // Written beside the target and renamed over it at the end, so that a failure leaves no
    // half-written PDF behind.
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return cannotWrite(file.errorString());
    }
    HandoutPdf pdf(file);
    if (!pdf.isActive()) {
        return cannotWrite(QStringLiteral("the PDF could not be started"));
    }
    if (const QString error = walkChapters(handoutChapters(), pdf); !error.isEmpty()) {
        pdf.finish();
        file.cancelWriting();
        return error;
    }
    if (!pdf.finish() || !file.commit()) {
        return cannotWrite(file.errorString());
    }
    return {};
}

} // namespace kord::handout
