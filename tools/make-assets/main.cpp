// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// make-assets: writes the two pictures that Kordalin carries inside it.
//
//     make-assets OUTPUT-DIR
//
// writes OUTPUT-DIR/intro-photo.jpg (the picture behind the titles of the intro screen) and
// OUTPUT-DIR/menu-glyph.bmp (the "next" arrow of the menu). Both come out the same on every
// run, so the committed copies in assets/ can be checked against the tool.

#include "ImageWriters.h"
#include "IntroScene.h"
#include "MenuGlyphArt.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "make-assets: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    std::printf("%s (%lld bytes)\n", qPrintable(QDir::toNativeSeparators(path)),
                static_cast<long long>(bytes.size()));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("make-assets"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes Kordalin's embedded pictures:\n"
                       "  intro-photo.jpg  620 x 401 baseline JFIF JPEG, the intro backdrop\n"
                       "  menu-glyph.bmp   38 x 21 16-colour BMP, the menu's \"next\" arrow"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("output-dir"),
                                 QStringLiteral("Directory to write the pictures to, "
                                                "normally assets/ of the source tree."));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 1) {
        std::fprintf(stderr, "make-assets: give exactly one output directory (see --help)\n");
        return 2;
    }
    const QDir outDir(args.first());
    if (!outDir.exists()) {
        std::fprintf(stderr, "make-assets: no such directory: %s\n", qPrintable(args.first()));
        return 2;
    }

    QString error;
    const QByteArray jpeg = kord::tools::encodeBaselineJpeg(kord::tools::paintIntroScene(),
                                                            kord::tools::kIntroJpegQuality, &error);
    if (jpeg.isEmpty()) {
        std::fprintf(stderr, "make-assets: intro photograph: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray bmp = kord::tools::encode4BitBmp(kord::tools::menuGlyphArt(), &error);
    if (bmp.isEmpty()) {
        std::fprintf(stderr, "make-assets: menu glyph: %s\n", qPrintable(error));
        return 1;
    }
    if (!writeFile(outDir.filePath(QStringLiteral("intro-photo.jpg")), jpeg) ||
        !writeFile(outDir.filePath(QStringLiteral("menu-glyph.bmp")), bmp))
        return 1;
    return 0;
}
