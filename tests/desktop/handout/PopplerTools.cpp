// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PopplerTools.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace handouttest {

namespace {

// Returns what the tool wrote to standard output. A tool that does not start, crashes, takes over
// two minutes or exits with an error gives an empty result, so callers cannot tell these cases
// from a tool that printed nothing.
QByteArray run(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace

bool popplerInstalled() {
    // The four tools that the functions below start; a further tool used there belongs in this
    // list too.
    for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            return false;
        }
    }
    return true;
}

int pageCount(const QString& pdf) {
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:"))) {
            // Skips the six characters of "Pages:", so "Pages:   12" gives 12.
            return line.mid(6).trimmed().toInt();
        }
    }
    // Also reached when pdfinfo failed, as its empty output has no such line.
    return -1;
}

QString pageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    // The same number as first and last page limits the output to one page, and the final "-"
    // sends the text to standard output, where run() collects it.
    return QString::fromUtf8(
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-enc"),
             QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
}

std::vector<ListedImage> listImages(const QString& pdf) {
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::vector<ListedImage> images;
    const QString list =
        QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
    // The first two lines are the column heads and a rule. With no output nothing is left to read.
    for (const QString& line : list.split(QLatin1Char('\n')).mid(2)) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // Fields 8 and 9, enc and interp, are the last ones used, so ten are needed; the empty
        // piece after the final line break is dropped here.
        if (fields.size() >= 10) {
            images.push_back(ListedImage{fields[0].toInt(), fields[3].toInt(), fields[4].toInt(),
                                         fields[8], fields[9]});
        }
    }
    return images;
}

// The region is in pixels at `dpi`, not in points. A failed run leaves no file, and the result is
// then a null image.
QImage render(const QString& pdf, int page, int dpi, const QRect& region) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
         QStringLiteral("-l"), number, QStringLiteral("-x"), QString::number(region.x()),
         QStringLiteral("-y"), QString::number(region.y()), QStringLiteral("-W"),
         QString::number(region.width()), QStringLiteral("-H"), QString::number(region.height()),
         QStringLiteral("-singlefile"), pdf, prefix});
    // With -singlefile the name gets no page number. The image is loaded before `dir` deletes the
    // file on return.
    return QImage(prefix + QStringLiteral(".ppm"));
}

// Each pixel of `picture` should appear as a block of scale by scale pixels: at scale 3, rendered
// column 7 is compared with column 2. The picture must be large enough for that, and `scale` must
// not be 0.
qint64 mismatches(const QImage& rendered, const QImage& picture, int scale, QString& first) {
    const QImage shown = rendered.convertToFormat(QImage::Format_RGB32);
    const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb got = shown.pixel(x, y);
            const QRgb want = expected.pixel(x / scale, y / scale);
            // The count rises only for differing pixels, as && skips the right side otherwise.
            // `first` is written once and stays untouched when all pixels match.
            if (got != want && count++ == 0) {
                first = QStringLiteral("at %1,%2: %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(got & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return count;
}

} // namespace handouttest
