// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A fontconfig configuration without the program's fonts, only DejaVu Sans (some font Qt must
// have), or without any font, for tests of the program on a machine where its fonts are missing.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace drawtest {

inline QString findStandInFont() {
    for (const char* path :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans.ttf"}) {
        if (QFile::exists(QString::fromLatin1(path))) {
            return QString::fromLatin1(path);
        }
    }
    return {};
}

// A fontconfig configuration whose only font directory is `dir`, and which holds a copy of
// `font` unless that is empty: then there is no font at all.
inline bool writeFontConfig(const QDir& dir, const QString& font) {
    if (!font.isEmpty() && !QFile::copy(font, dir.filePath(QStringLiteral("DejaVuSans.ttf")))) {
        return false;
    }
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    conf.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig><dir>%1</dir><cachedir>%1/cache</cachedir></fontconfig>\n")
            .arg(dir.absolutePath())
            .toUtf8());
    return true;
}

inline void useFontConfigIn(const QTemporaryDir& dir) {
    qputenv("FONTCONFIG_FILE",
            QDir(dir.path()).filePath(QStringLiteral("fonts.conf")).toLocal8Bit());
}

// Points fontconfig at a configuration in `dir` whose only font is DejaVu Sans. fontconfig reads
// its configuration once, with the first font Qt looks up: call this before the application
// exists. False where DejaVu Sans is not installed.
inline bool useOnlyTheStandInFont(const QTemporaryDir& dir) {
    const QString standIn = findStandInFont();
    if (!dir.isValid() || standIn.isEmpty() || !writeFontConfig(dir.path(), standIn)) {
        return false;
    }
    useFontConfigIn(dir);
    return true;
}

// Points fontconfig at a configuration in `dir` without any font, as on a machine where none is
// installed; the same timing as above.
inline bool useNoFontAtAll(const QTemporaryDir& dir) {
    if (!dir.isValid() || !writeFontConfig(dir.path(), QString())) {
        return false;
    }
    useFontConfigIn(dir);
    return true;
}

} // namespace drawtest
