// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// make-icons: renders a scalable icon into the fixed sizes of the desktop's icon theme.
//
//     make-icons ICON.svg OUTPUT-DIR SIZE...
//
// writes OUTPUT-DIR/SIZExSIZE/apps/ICON.png for every SIZE, the layout of the hicolor theme,
// so that the bitmaps always show exactly the drawing of the one hand-written SVG.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

// Icon themes ship bitmaps from 16 to 512 pixels; anything outside is a typing error.
constexpr int kSmallestSize = 16;
constexpr int kLargestSize = 512;

QImage render(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    // Rendering needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.size() < 3) {
        std::fputs("Usage: make-icons ICON.svg OUTPUT-DIR SIZE...\n"
                   "Writes OUTPUT-DIR/SIZExSIZE/apps/ICON.png for every SIZE.\n",
                   stderr);
        return 2;
    }
    QList<int> sizes;
    for (const QString& arg : args.mid(2)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        if (!ok || size < kSmallestSize || size > kLargestSize) {
            std::fprintf(stderr, "make-icons: size %s is not a number from %d to %d\n",
                         qPrintable(arg.left(40)), kSmallestSize, kLargestSize);
            return 2;
        }
        sizes.append(size);
    }

    const QFileInfo svg(args[0]);
    QSvgRenderer renderer;
    if (!svg.isFile() || !renderer.load(svg.filePath()) || !renderer.isValid()) {
        std::fprintf(stderr, "make-icons: cannot read the drawing %s\n", qPrintable(args[0]));
        return 1;
    }
    if (renderer.viewBoxF().width() != renderer.viewBoxF().height()) {
        std::fprintf(stderr, "make-icons: %s is not square\n", qPrintable(args[0]));
        return 1;
    }

    const QDir outDir(args[1]);
    for (const int size : sizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = outDir.filePath(folder + QLatin1Char('/') + svg.completeBaseName() +
                                             QStringLiteral(".png"));
        if (!outDir.mkpath(folder) || !render(renderer, size).save(path, "PNG")) {
            std::fprintf(stderr, "make-icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
