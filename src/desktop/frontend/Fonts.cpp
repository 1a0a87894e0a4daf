// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QFontInfo>
#include <QStringList>

namespace kord::desktop {

namespace {

const QString kSansFamily = QStringLiteral("Liberation Sans");
const QString kSymbolFamily = QStringLiteral("Standard Symbols PS");

// Families that stand in when the preferred one is missing; never a font that draws boxes.
const QStringList kSansFallbacks{QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                                 QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")};

bool isSansName(const QString& name) {
    return name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}

bool isSymbolFontName(const QString& name) {
    return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool symbolFontIsInstalled() {
    static const bool installed = [] {
        QFont probe(kSymbolFamily);
        return QFontInfo(probe).family().startsWith(kSymbolFamily);
    }();
    return installed;
}

QFont resolveFont(const QString& name, int pixelHeight, bool bold, bool underline) {
    QFont font;
    if (isSymbolFontName(name) && symbolFontIsInstalled()) {
        font.setFamily(kSymbolFamily);
    } else if (isSansName(name) || isSymbolFontName(name)) {
        font.setFamilies(QStringList{kSansFamily} + kSansFallbacks);
    } else {
        font.setFamilies(QStringList{name} + kSansFallbacks);
    }
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setKerning(false);
    // The character widths the layout was made with: a Greek letter or a subscript drawn into
    // a run of blanks must land where those blanks lie, and a long line must end where it ended
    // there. Those are the font's own hinted widths in black-and-white rendering, in which
    // narrow letters (n, u, h, l) come out a pixel narrower than their rounded design widths;
    // with anti-aliasing the engine rounds the design widths instead, and long lines grow by
    // 2 to 3 %. Black-and-white glyphs are also crisp at every size.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QStringList missingFontNotices() {
    QStringList notices;
    if (QFontInfo(QFont(kSansFamily)).family() != kSansFamily) {
        const QString standIn = QFontInfo(resolveFont(QStringLiteral("Arial"), 16)).family();
        // Without any font at all, the font engine names none.
        notices << (standIn.isEmpty()
                        ? QStringLiteral("The font \"%1\" is missing (Debian package "
                                         "fonts-liberation2), and no other font is installed: "
                                         "texts show boxes instead of letters.")
                              .arg(kSansFamily)
                        : QStringLiteral("The font \"%1\" is missing (Debian package "
                                         "fonts-liberation2); texts are drawn in \"%2\" instead.")
                              .arg(kSansFamily, standIn));
    }
    if (!symbolFontIsInstalled()) {
        notices << QStringLiteral("The font \"%1\" is missing (Debian package fonts-urw-base35); "
                                  "Greek letters are drawn from the texts' own font instead.")
                       .arg(kSymbolFamily);
    }
    return notices;
}

QFont condensedToFit(QFont font, const std::function<bool(const QFont&)>& fits) {
    constexpr int kStep = 4;
    constexpr int kNarrowest = 50;
    if (fits(font)) {
        return font;
    }
    for (int stretch = QFont::Unstretched - kStep; stretch >= kNarrowest; stretch -= kStep) {
        font.setStretch(stretch);
        if (fits(font)) {
            break;
        }
    }
    return font;
}

} // namespace kord::desktop
