// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// make-glyphs OUT.cpp: draws every character of every face the program writes with through
// Qt's font engine, exactly as the program drew its texts before it had a table (black and
// white, full hinting, no kerning), and writes the ink, offsets and advances as C++ source.
// Needs the program's fonts, Liberation Sans and Standard Symbols PS, and no display
// (QT_QPA_PLATFORM=offscreen).

#include "FaceList.h"
#include "desktop/frontend/Fonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QTextStream>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using kord::draw::FaceRequest;
using kord::draw::FontFamily;

// The ink is kept as one bit per pixel: each row starts on a new byte and its leftmost pixel is
// the highest bit. A character without ink, such as a space, keeps all four numbers at zero and no
// rows.
struct Ink {
    // left counts to the right of the pen and can be negative, while top counts upwards from the
    // baseline to the first ink row.
    int left = 0, top = 0, width = 0, height = 0; // relative to the pen on the baseline
    std::vector<std::uint8_t> rows;
};

struct MadeGlyph {
    char32_t code;
    int advance;
    Ink ink;
};

// The missing glyph lives outside the list, so a lookup through glyphs cannot meet it.
// underlineTop counts downwards from the baseline, opposite to Ink::top.
struct MadeFace {
    FaceRequest wanted;
    int ascent, descent, underlineTop, underlineRows;
    std::vector<MadeGlyph> glyphs;
    MadeGlyph missing;
};

// main() catches the exception and ends with status 1. As all faces are drawn before the output is
// opened, a failure while drawing leaves an earlier table untouched.
[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

QString programName(FontFamily family) {
    return family == FontFamily::Symbol ? QStringLiteral("Symbol") : QStringLiteral("Arial");
}

QFont faceFont(const FaceRequest& wanted, bool underline = false) {
    return kord::desktop::resolveFont(programName(wanted.family), wanted.pixelHeight, wanted.bold,
                                      underline);
}

// The canvas a character is drawn on: room for the widest glyph on both sides of the pen.
struct Canvas {
    // At 16 pixels the image is 128 by 64 with the pen at (32, 32), which leaves 32 pixels to the
    // left, above and below, and 96 to the right. inkOf() reports a glyph that needs more.
    explicit Canvas(int pixelHeight)
        : penX(2 * pixelHeight), baseline(2 * pixelHeight),
          image(8 * pixelHeight, 4 * pixelHeight, QImage::Format_RGB32) {
        // A new QImage holds undefined pixels, and inkOf() counts whatever is not white as ink.
        image.fill(Qt::white);
    }
    int penX, baseline;
    QImage image;
};

Canvas drawn(const FaceRequest& wanted, const QString& text, bool underline = false) {
    Canvas canvas(wanted.pixelHeight);
    QPainter painter(&canvas.image);
    painter.setFont(faceFont(wanted, underline));
    painter.setPen(Qt::black);
    painter.drawText(canvas.penX, canvas.baseline, text);
    return canvas;
}

// Finds the smallest box around the black pixels, then packs that box into bits. The text in what
// only names the character in an error message.
Ink inkOf(const Canvas& canvas, const QString& what) {
    // The box starts inside out, so the first ink pixel sets all four sides. If none is found, x2
    // stays at -1, which marks a blank canvas below.
    int x1 = canvas.image.width(), y1 = canvas.image.height(), x2 = -1, y2 = -1;
    for (int y = 0; y < canvas.image.height(); ++y) {
        for (int x = 0; x < canvas.image.width(); ++x) {
            const QRgb pixel = canvas.image.pixel(x, y) & 0xFFFFFF;
            if (pixel == 0xFFFFFF) {
                continue;
            }
            // One bit per pixel cannot hold a shade of grey, so smoothed text stops the run
            // instead of being rounded to black or white.
            if (pixel != 0) {
                fail(what + QStringLiteral(": a pixel that is neither ink nor paper"));
            }
            x1 = std::min(x1, x);
            y1 = std::min(y1, y);
            x2 = std::max(x2, x);
            y2 = std::max(y2, y);
        }
    }
    Ink ink;
    if (x2 < 0) {
        return ink;
    }
    // Ink in the outermost row or column may have been cut off there, so the box could be too
    // small.
    if (x1 == 0 || y1 == 0 || x2 == canvas.image.width() - 1 || y2 == canvas.image.height() - 1) {
        fail(what + QStringLiteral(": the ink reaches the canvas edge"));
    }
    ink.left = x1 - canvas.penX;
    // With the baseline at 32 and the first ink row at 20, top is 12. Ink that starts at row 34,
    // below the baseline, gives -2.
    ink.top = canvas.baseline - y1;
    ink.width = x2 - x1 + 1;
    ink.height = y2 - y1 + 1;
    // Rounded up to whole bytes: 8 pixels take one byte and 9 take two.
    const int rowBytes = (ink.width + 7) / 8;
    ink.rows.assign(static_cast<std::size_t>(rowBytes * ink.height), 0);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            if ((canvas.image.pixel(x1 + x, y1 + y) & 0xFFFFFF) == 0) {
                // Pixel 10 of a row lands in its second byte (10 / 8 = 1) under the mask 0x80 >> 2
                // = 0x20.
                ink.rows[static_cast<std::size_t>(y * rowBytes + x / 8)] |=
                    static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
    }
    return ink;
}

MadeGlyph madeGlyph(const FaceRequest& wanted, const QFontMetrics& metrics, char32_t code) {
    const QString text = QString::fromUcs4(&code, 1);
    // Four hexadecimal digits at least, as in "U+0041 at 13 px".
    const QString what = QStringLiteral("U+%1 at %2 px")
                             .arg(uint(code), 4, 16, QLatin1Char('0'))
                             .arg(wanted.pixelHeight);
    // The advance comes from the font's metrics and not from the ink, so a space still moves the
    // pen.
    return {code, metrics.horizontalAdvance(text), inkOf(drawn(wanted, text), what)};
}

// The rows an underline adds below the baseline, which must run exactly along the advance of
// the text it underlines.
std::pair<int, int> underlineOf(const FaceRequest& wanted) {
    // Spaces leave no ink of their own, so whatever inkOf() finds is the underline.
    const QString text = QStringLiteral("  ");
    const Canvas canvas = drawn(wanted, text, true);
    const int width = QFontMetrics(faceFont(wanted)).horizontalAdvance(text);
    const Ink ink = inkOf(canvas, QStringLiteral("the underline"));
    if (ink.left != 0 || ink.width != width) {
        fail(QStringLiteral("the underline at %1 px runs from %2 over %3 pixels, not along the "
                            "text's %4 (rows %5 over %6)")
                 .arg(wanted.pixelHeight)
                 .arg(ink.left)
                 .arg(ink.width)
                 .arg(width)
                 .arg(-ink.top)
                 .arg(ink.height));
    }
    // The sign turns here: an underline starting two rows below the baseline has an ink top of -2
    // and is returned as 2.
    return {-ink.top, ink.height};
}

MadeFace madeFace(const FaceRequest& wanted) {
    const QFont font = faceFont(wanted);
    const QFontMetrics metrics(font);
    const auto [underlineTop, underlineRows] = underlineOf(wanted);
    MadeFace face{wanted,
                  metrics.ascent(),
                  metrics.descent(),
                  underlineTop,
                  underlineRows,
                  {},
                  madeGlyph(wanted, metrics, U'\U0010FFFD')};
    // The shape was drawn from U+10FFFD, a private-use code point. Code 0 replaces it, as the
    // entry stands for no particular character.
    face.missing.code = 0;
    for (const char32_t code : makeglyphs::charactersOf(wanted.family)) {
        // Symbol fonts often map their codes into the private-use area from U+F000, so code 0x61
        // is looked for at U+F061 first and then at its plain value. A character found at neither
        // place gets no entry.
        const bool inFont = wanted.family == FontFamily::Symbol
                                ? metrics.inFontUcs4(0xF000 + code) || metrics.inFontUcs4(code)
                                : metrics.inFontUcs4(code);
        if (inFont) {
            face.glyphs.push_back(madeGlyph(wanted, metrics, code));
        }
    }
    return face;
}

QString familyName(FontFamily family) {
    return family == FontFamily::Symbol ? QStringLiteral("FontFamily::Symbol")
                                        : QStringLiteral("FontFamily::Sans");
}

// Gives kSans13, kSans13Bold or kSymbol13. Two requests equal in family, height and weight would
// define the same array twice, so the face list must stay free of duplicates.
QString arrayName(const FaceRequest& wanted) {
    return QStringLiteral("k%1%2%3")
        .arg(wanted.family == FontFamily::Symbol ? QStringLiteral("Symbol")
                                                 : QStringLiteral("Sans"))
        .arg(wanted.pixelHeight)
        .arg(wanted.bold ? QStringLiteral("Bold") : QString());
}

// Gathers the rows of all glyphs into one byte array while it writes their entries. Each entry
// holds an offset into that array, so one Writer must serve the whole table.
class Writer {
public:
    void glyph(QTextStream& out, const MadeGlyph& glyph) {
        // The last number is the size of the array before this glyph's rows are added, and so the
        // index of its first byte. After glyphs of 10 and 12 bytes the third starts at 22.
        out << QStringLiteral("{0x%1, %2, %3, %4, %5, %6, %7}")
                   .arg(uint(glyph.code), 0, 16)
                   .arg(glyph.advance)
                   .arg(glyph.ink.left)
                   .arg(glyph.ink.top)
                   .arg(glyph.ink.width)
                   .arg(glyph.ink.height)
                   .arg(bits_.size());
        bits_.insert(bits_.end(), glyph.ink.rows.begin(), glyph.ink.rows.end());
    }
    const std::vector<std::uint8_t>& bits() const { return bits_; }

private:
    std::vector<std::uint8_t> bits_;
};

QString source(const std::vector<MadeFace>& faces) {
    QString glyphs;
    QString table;
    // Shared by both loops below: the rows of the missing glyphs follow those of all listed
    // characters.
    Writer writer;
    {
        QTextStream out(&glyphs);
        for (const MadeFace& face : faces) {
            out << "constexpr Glyph " << arrayName(face.wanted) << "[] = {\n";
            for (const MadeGlyph& glyph : face.glyphs) {
                out << "    ";
                writer.glyph(out, glyph);
                out << ",\n";
            }
            out << "};\n";
        }
        QTextStream rows(&table);
        for (const MadeFace& face : faces) {
            rows << "    {" << familyName(face.wanted.family) << ", " << face.wanted.pixelHeight
                 << ", " << (face.wanted.bold ? "true" : "false") << ", " << face.ascent << ", "
                 << face.descent << ", " << face.underlineTop << ", " << face.underlineRows << ", "
                 << arrayName(face.wanted) << ", ";
            writer.glyph(rows, face.missing);
            rows << "},\n";
        }
    }
    QString text;
    QTextStream out(&text);
    out << "// SPDX-FileCopyrightText: 2026 The Kordalin team\n"
           "// SPDX-License-Identifier: GPL-3.0-or-later\n\n"
           "// Made by tools/make-glyphs from Liberation Sans and Standard Symbols PS; do not "
           "edit.\n"
           "// Build the target regenerate-glyphs to make it again.\n\n"
           "#include \"draw/GlyphTable.h\"\n\n"
           "namespace kord::draw {\n\n"
           "namespace {\n\n";
    out << "// clang-format off\n";
    out << "constexpr std::uint8_t kBits[] = {";
    // The bytes are complete only now, after both loops, yet they come first in the output. That
    // is why the glyph arrays and the face table were collected in strings of their own.
    const auto& bits = writer.bits();
    for (std::size_t i = 0; i < bits.size(); ++i) {
        out << (i % 16 == 0 ? "\n    " : " ")
            << QStringLiteral("0x%1,").arg(uint(bits[i]), 2, 16, QLatin1Char('0'));
    }
    out << "\n};\n\n" << glyphs << "\nconstexpr GlyphFace kFaces[] = {\n" << table << "};\n";
    out << "// clang-format on\n\n"
           "} // namespace\n\n"
           "std::span<const GlyphFace> glyphFaces() {\n    return kFaces;\n}\n\n"
           "const std::uint8_t* glyphBits() {\n    return kBits;\n}\n\n"
           "} // namespace kord::draw\n";
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication is built, because it removes the options it knows, such as
    // -platform, from argc and argv.
    if (argc != 2) {
        std::fputs("usage: make-glyphs OUT.cpp\n", stderr);
        return 2;
    }
    // Without this check Qt could draw with a substitute font, and the table would hold the wrong
    // shapes.
    if (!kord::desktop::missingFontNotices().isEmpty()) {
        for (const QString& notice : kord::desktop::missingFontNotices()) {
            std::fprintf(stderr, "make-glyphs: %s\n", qPrintable(notice));
        }
        return 1;
    }
    try {
        std::vector<MadeFace> faces;
        for (const FaceRequest& wanted : makeglyphs::kFaces) {
            faces.push_back(madeFace(wanted));
        }
        // QSaveFile writes to a temporary file and replaces the target only in commit(), so a
        // failed write keeps the previous table.
        QSaveFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::WriteOnly) || file.write(source(faces).toUtf8()) < 0 ||
            !file.commit()) {
            fail(file.errorString());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-glyphs: %s\n", error.what());
        return 1;
    }
    return 0;
}
