// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The two embedded pictures: the intro photograph (a JPEG decoded with libjpeg) and the
// menu glyph (a 16-colour BMP), and the tool that made them.

#include "desktop/app/MenuGlyph.h"
#include "desktop/app/Photograph.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// clang-format off
#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
// clang-format on

#include <cmath>
#include <cstdlib>

using kord::app::decodeIntroPhotograph;
using kord::app::decodeJpeg;
using kord::app::menuGlyph;

namespace {

constexpr auto kPhotoResource = ":/intro-photo.jpg";
constexpr auto kGlyphResource = ":/menu-glyph.bmp";

// A file that cannot be opened gives an empty array, the same as an empty file, so callers check
// the size or the content of what comes back. Resource paths (":/...") and paths on disk both
// work, since QFile takes either.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Hands decodeJpeg a view of the array's own bytes, not a copy. The array has to live until the
// call returns, which also holds for a temporary, as in decode(readAll(...)).
QImage decode(const QByteArray& bytes) {
    return decodeJpeg({reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size())});
}

// Goes through unsigned char because plain char may be signed: 0xFF would then read as -1 and no
// marker comparison would match.
int byteAt(const QByteArray& bytes, qsizetype i) {
    return static_cast<unsigned char>(bytes[i]);
}
// JPEG header numbers have the high byte first: 02 6C gives 2 * 256 + 108 = 620. The caller makes
// sure that byte i + 1 exists.
int be16(const QByteArray& bytes, qsizetype i) {
    return byteAt(bytes, i) << 8 | byteAt(bytes, i + 1);
}
// BMP numbers have the low byte first. Each byte becomes unsigned before its shift; as an int, a
// top byte of 0x80 or more would be shifted into the sign bit.
quint32 le32(const QByteArray& bytes, qsizetype i) {
    return quint32(byteAt(bytes, i)) | quint32(byteAt(bytes, i + 1)) << 8 |
           quint32(byteAt(bytes, i + 2)) << 16 | quint32(byteAt(bytes, i + 3)) << 24;
}
int le16(const QByteArray& bytes, qsizetype i) {
    return byteAt(bytes, i) | byteAt(bytes, i + 1) << 8;
}

// One marker segment of a JPEG header.
struct Segment {
    int marker = 0;       // the byte after 0xFF
    qsizetype offset = 0; // of the 0xFF
    // Its byte k stands at offset + 4 + k in the file, after two marker bytes and two length
    // bytes.
    QByteArray payload;   // after the length field
};

// The segments from the start of the file up to and including the start of scan; empty if
// the header is not well formed.
QList<Segment> headerSegments(const QByteArray& bytes) {
    // The size is tested first, so the two byte reads stay within the array.
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8)
        return {};
    QList<Segment> segments;
    qsizetype pos = 2;
    // A segment needs at least four bytes here: 0xFF, the marker and the two length bytes.
    while (pos + 4 <= bytes.size()) {
        if (byteAt(bytes, pos) != 0xFF)
            return {};
        const int marker = byteAt(bytes, pos + 1);
        // Any number of 0xFF bytes may stand before a marker. Moving on by one byte lets the last
        // of them serve as the marker's own 0xFF.
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        // The length counts its own two bytes but not the marker, so less than 2 is malformed. A
        // length of 17 means 15 payload bytes and the next marker at pos + 19.
        const int length = be16(bytes, pos + 2);
        if (length < 2 || pos + 2 + length > bytes.size())
            return {};
        segments.append({marker, pos, bytes.mid(pos + 4, length - 2)});
        // The scan's compressed data follows this segment without a length field, so walking from
        // segment to segment has to end here.
        if (marker == 0xDA)
            return segments;
        pos += 2 + length;
    }
    // Bytes ran out before a start of scan. Since this returns nothing, a list that is not empty
    // ends with the 0xDA segment, which lets callers take last() as the scan header.
    return {};
}

// Huffman tables (C4) have a code inside the frame header range; without the exception an ordinary
// file would seem to have several frames.
bool isStartOfFrame(int marker) {
    // C0..CF, except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The offset of the first segment with this marker, or -1. No segment can be at 0, where the start
// of image stands, so a caller may test for > 0.
qsizetype offsetOf(const QList<Segment>& segments, int marker) {
    for (const Segment& s : segments)
        if (s.marker == marker)
            return s.offset;
    return -1;
}

// Encodes `image` with libjpeg at quality 100 without chroma subsampling, as RGB (three
// components) or as grayscale (one). For test input only: a libjpeg error ends the test.
QByteArray encodeJpeg(const QImage& image, bool grayscale) {
    // The pixel layout has to match input_components below: RGB888 is three bytes a pixel in the
    // order R, G, B, and Grayscale8 is one. RGB32 with its four bytes would be read out of step.
    const QImage source =
        image.convertToFormat(grayscale ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // Set before jpeg_create_compress, which may already report an error through it. The standard
    // handler prints the message and exits the process.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    // With a null buffer and size 0, jpeg_mem_dest allocates the output itself and enlarges it as
    // needed; freeing it is left to the caller.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(source.width());
    cinfo.image_height = JDIMENSION(source.height());
    cinfo.input_components = grayscale ? 1 : 3;
    cinfo.in_color_space = grayscale ? JCS_GRAYSCALE : JCS_RGB;
    // Reads in_color_space, so the input has to be described first. It also resets the
    // quantisation tables and sampling factors, so quality and sampling are set after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    // The defaults for colour store chroma at half the resolution in both directions. Factors of 1
    // keep one chroma sample a pixel, so colours do not bleed across the edges of the test blocks.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop. Each row is looked up by
    // itself because QImage pads its lines to 4 bytes: 37 RGB pixels are 111 bytes in a line of
    // 112.
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg's row type is not const, though the compressor only reads the rows.
        JSAMPROW row = const_cast<JSAMPROW>(source.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Writes out what is still pending and sets buffer and size to their final values, so the copy
    // below has to come after it. Destroying the compressor leaves the buffer alone.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// Relative luminance and contrast ratio as used for text legibility.
double linear(int channel) {
    // Undoes the sRGB curve, giving 0 for channel 0 and 1 for channel 255. Channels up to 10 (10 /
    // 255 = 0.039) take the straight part near black, the others the power curve.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(QRgb rgb) {
    // The weights add up to 1, so white has luminance 1. Aqua, with no red, has 0.7152 + 0.0722 =
    // 0.7874.
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}
double contrast(double a, double b) {
    // The order of the arguments does not matter. The result runs from 1 for equal luminances to
    // 1.05 / 0.05 = 21 for white on black.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Takes the worst channel rather than a sum or mean, so that one wrong channel cannot hide behind
// two right ones. Alpha is left out; a caller that cares checks it separately.
int maxChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// What the menu glyph must look like, region by region.
constexpr QRgb kYellow = 0xffffff00;
// The alpha byte is written out because the pixel tests compare whole QRgb values.
constexpr QRgb kGreen = 0xff008000;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kGray = 0xff808080;
constexpr QRgb kWhite = 0xffffffff;
constexpr int kHalf = 19; // the disabled image starts here

struct Region {
    QString name;
    QRect area;
    QRgb colour;
};

// One table for two tests: glyphPixels checks each area for its colour, and
// glyphIsYellowEverywhereElse checks what no area covers. Where areas overlap, as at the tip, they
// have to name the same colour.
QList<Region> glyphRegions() {
    QList<Region> regions;
    for (int half = 0; half < 2; ++half) {
        const int dx = half * kHalf;
        const QString which = half == 0 ? QStringLiteral("enabled") : QStringLiteral("disabled");
        const QRgb body = half == 0 ? kGreen : kGray;
        // Takes coordinates within one half and moves them right by dx, 0 or 19. The name becomes
        // the test row's tag, so the half is put in front to tell the two images apart.
        auto add = [&](const QString& name, QRect area, QRgb colour) {
            regions.append({which + QLatin1Char(' ') + name, area.translated(dx, 0), colour});
        };
        // A QRect made from two points includes both corners: columns 0 to 8 and rows 7 to 11,
        // which is 9 x 5 pixels. The form with four numbers takes x, y, width and height instead.
        add(QStringLiteral("shaft"), QRect(QPoint(0, 7), QPoint(8, 11)), body);
        add(QStringLiteral("head back edge"), QRect(QPoint(9, 0), QPoint(9, 18)), body);
        add(QStringLiteral("tip"), QRect(18, 9, 1, 1), body);
        add(QStringLiteral("above shaft"), QRect(QPoint(0, 0), QPoint(8, 6)), kYellow);
        add(QStringLiteral("below shaft"), QRect(QPoint(0, 14), QPoint(8, 20)), kYellow);
        add(QStringLiteral("right of tip"), QRect(18, 0, 1, 9), kYellow);
        // Starts at 10 because column 9 fills rows 0 to 18 and has nothing above it; a rectangle
        // above it would be empty.
        for (int x = 10; x <= 18; ++x) {
            // The head narrows by one row at the top and bottom per column.
            const int top = x - 9;
            // Top and bottom add up to 18, which centres each column on row 9: column 10 covers
            // rows 1 to 17, column 18 row 9 alone.
            const int bottom = 27 - x;
            add(QStringLiteral("head column %1").arg(x), QRect(QPoint(x, top), QPoint(x, bottom)),
                body);
            add(QStringLiteral("above head column %1").arg(x),
                QRect(QPoint(x, 0), QPoint(x, top - 1)), kYellow);
        }
        if (half == 0) {
            add(QStringLiteral("shadow under shaft"), QRect(QPoint(0, 12), QPoint(8, 13)), kBlack);
            // The two rows right below the head, whose column x ends at row 27 - x. Column 9 has
            // its shadow in rows 19 and 20, the last of the image, and column 18 in rows 10 and
            // 11.
            for (int x = 9; x <= 18; ++x)
                add(QStringLiteral("shadow under head column %1").arg(x),
                    QRect(QPoint(x, 28 - x), QPoint(x, 29 - x)), kBlack);
        } else {
            // The disabled image has one white row where the enabled one has two black ones, so
            // the second row is checked to be the yellow background.
            add(QStringLiteral("white edge under shaft"), QRect(QPoint(0, 12), QPoint(8, 12)),
                kWhite);
            add(QStringLiteral("no edge below the white"), QRect(QPoint(0, 13), QPoint(8, 13)),
                kYellow);
            for (int x = 9; x <= 18; ++x) {
                add(QStringLiteral("white edge under head column %1").arg(x),
                    QRect(x, 28 - x, 1, 1), kWhite);
                if (29 - x <= 20)
                    add(QStringLiteral("no edge below the white, column %1").arg(x),
                        QRect(x, 29 - x, 1, 1), kYellow);
            }
        }
    }
    return regions;
}

// Gives "#rrggbb" without alpha, so two names compare equal whatever the alpha of their pixels.
QString colourName(QRgb rgb) {
    return QColor(rgb).name();
}

} // namespace

// Qt Test runs each slot ending in _data before the test of the same name, to fill its rows. The
// class has no members and each test loads its own pictures, so a test can also be run alone.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void resourcesAreLinkedIn_data();
    void resourcesAreLinkedIn();

    void photographDecodesAtFullSize();
    void photographFileIsBaselineJfifWithThreeComponents();
    void photographShowsSkyAtTheTop();
    void photographMiddleBandKeepsAquaTitlesReadable();

    void decodeJpegRejectsDamagedStreams_data();
    void decodeJpegRejectsDamagedStreams();
    void decodeJpegKeepsSizeAndColours_data();
    void decodeJpegKeepsSizeAndColours();

    void glyphFileIs4BitBmp();
    void glyphLoads();
    void glyphPixels_data();
    void glyphPixels();
    void glyphIsYellowEverywhereElse();

    void toolRegeneratesCommittedPictures();
};

void PicturesTest::resourcesAreLinkedIn_data() {
    QTest::addColumn<QString>("path");
    QTest::addRow("photograph") << QString::fromLatin1(kPhotoResource);
    QTest::addRow("glyph") << QString::fromLatin1(kGlyphResource);
}

void PicturesTest::resourcesAreLinkedIn() {
    QFETCH(QString, path);
    // Asked separately because readAll returns an empty array for a missing file as well as for an
    // empty one.
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is not in the executable")));
    QVERIFY(!readAll(path).isEmpty());
}

void PicturesTest::photographDecodesAtFullSize() {
    const QImage photo = decodeIntroPhotograph();
    QVERIFY(!photo.isNull());
    QCOMPARE(photo.size(), QSize(620, 401));
    QCOMPARE(photo.format(), QImage::Format_RGB32);
    // The same pixels whether decoded once and kept or decoded afresh.
    QCOMPARE(decodeIntroPhotograph(), decode(readAll(kPhotoResource)));
}

void PicturesTest::photographFileIsBaselineJfifWithThreeComponents() {
    const QByteArray bytes = readAll(kPhotoResource);
    const QList<Segment> segments = headerSegments(bytes);
    QVERIFY2(!segments.isEmpty(), "header does not parse");

    // JFIF: APP0 with the JFIF identifier right after the start of image.
    QCOMPARE(segments.first().marker, 0xE0);
    // QByteArrayLiteral takes its length from the literal, so the zero byte counts: all five bytes
    // of the identifier are compared.
    QVERIFY(segments.first().payload.startsWith(QByteArrayLiteral("JFIF\0")));

    // Exactly one frame header, and it is baseline DCT.
    QList<Segment> frames;
    for (const Segment& s : segments)
        if (isStartOfFrame(s.marker))
            frames.append(s);
    // Also protects first() below, which must not be called on an empty list. A failed check
    // leaves the test function at once.
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.first().marker, 0xC0);

    const QByteArray& sof = frames.first().payload;
    QVERIFY(sof.size() >= 6);
    QCOMPARE(byteAt(sof, 0), 8); // sample precision
    QCOMPARE(be16(sof, 1), 401); // lines
    QCOMPARE(be16(sof, 3), 620); // samples per line
    QCOMPARE(byteAt(sof, 5), 3); // components
    // Six fixed bytes, then three for each component: 15 in all.
    QCOMPARE(sof.size(), 6 + 3 * 3);

    // A single scan (sequential, not progressive) carrying all three components.
    QCOMPARE(segments.last().marker, 0xDA);
    // The scan header begins with its number of components. Three here, as in the frame header,
    // means that one scan holds them all interleaved.
    QCOMPARE(byteAt(segments.last().payload, 0), 3);
    QVERIFY(bytes.endsWith(QByteArrayLiteral("\xFF\xD9")));
}

void PicturesTest::photographShowsSkyAtTheTop() {
    const QImage photo = decodeIntroPhotograph();
    QVERIFY(!photo.isNull());
    // The right half of the top rows is open sky: blue clearly above red.
    double red = 0;
    double blue = 0;
    int n = 0;
    // 30 rows of the 310 columns from 310 to 619, so the means are taken over 9300 pixels.
    for (int y = 0; y < 30; ++y)
        for (int x = photo.width() / 2; x < photo.width(); ++x, ++n) {
            red += qRed(photo.pixel(x, y));
            blue += qBlue(photo.pixel(x, y));
        }
    QVERIFY2(blue / n > red / n + 20,
             qPrintable(QStringLiteral("mean red %1, blue %2").arg(red / n).arg(blue / n)));
}

void PicturesTest::photographMiddleBandKeepsAquaTitlesReadable() {
    const QImage photo = decodeIntroPhotograph();
    QVERIFY(!photo.isNull());
    const double aqua = luminance(qRgb(0, 255, 255));
    double sum = 0;
    double sumSquares = 0;
    int poorContrast = 0;
    int n = 0;
    // 231 rows, both ends included, of 620 pixels: 143220 in all.
    for (int y = 150; y <= 380; ++y)
        for (int x = 0; x < photo.width(); ++x, ++n) {
            const double l = luminance(photo.pixel(x, y));
            sum += l;
            sumSquares += l * l;
            // With aqua at 0.7874, a ratio of 3 is reached up to a luminance of 0.8374 / 3 - 0.05,
            // about 0.229. The 4.5 asked of the mean below allows about 0.136.
            if (contrast(aqua, l) < 3.0)
                ++poorContrast;
        }
    const double mean = sum / n;
    // The standard deviation, as the root of the mean square less the squared mean. For a nearly
    // flat picture rounding can push that difference just below zero, where the root would be NaN,
    // hence the max.
    const double spread = std::sqrt(std::max(0.0, sumSquares / n - mean * mean));
    // Dark enough behind the titles on average and almost everywhere...
    QVERIFY2(contrast(aqua, mean) >= 4.5,
             qPrintable(QStringLiteral("contrast %1").arg(contrast(aqua, mean))));
    // At most one pixel in fifty, here 2864.
    QVERIFY2(poorContrast <= n / 50,
             qPrintable(QStringLiteral("%1 of %2 pixels too light").arg(poorContrast).arg(n)));
    // ...but still a picture, not a black bar.
    QVERIFY2(mean > 0.01, qPrintable(QStringLiteral("mean luminance %1").arg(mean)));
    QVERIFY2(spread > 0.01, qPrintable(QStringLiteral("luminance spread %1").arg(spread)));
}

void PicturesTest::decodeJpegRejectsDamagedStreams_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("decodes");

    const QByteArray good = readAll(kPhotoResource);
    const QList<Segment> segments = headerSegments(good);
    const qsizetype sos = offsetOf(segments, 0xDA);
    const qsizetype sof = offsetOf(segments, 0xC0);
    // A marker that is not found gives -1, and the edits below would then change the wrong bytes.
    QVERIFY(sos > 0 && sof > 0);

    // The control: it shows that the other rows fail because of their damage and not because the
    // decoder refuses everything.
    QTest::addRow("intact file") << good << true;
    QTest::addRow("empty") << QByteArray() << false;
    QTest::addRow("text") << QByteArrayLiteral("this is not a picture at all") << false;
    QTest::addRow("start of image only") << QByteArrayLiteral("\xFF\xD8") << false;
    QTest::addRow("start of image missing") << good.mid(2) << false;
    // Keeps the frame header's marker, length, precision and the first byte of its height.
    QTest::addRow("header cut inside") << good.left(sof + 6) << false;
    QTest::addRow("header without scan") << good.left(sos) << false;
    // libjpeg by itself only warns when data ends early and fills in the rest of the picture. This
    // row and the next expect decodeJpeg to return a null image instead, even where nothing but
    // the end marker is gone.
    QTest::addRow("cut in the middle of the scan") << good.left(good.size() / 2) << false;
    QTest::addRow("end of image marker missing") << good.left(good.size() - 2) << false;

    QByteArray earlyEnd = good;
    // Halfway between the start of scan and the end of the file. Within compressed data 0xFF
    // followed by a byte other than zero is a marker, so the picture appears to end there with
    // rows still to come.
    const qsizetype middle = sos + (good.size() - sos) / 2;
    earlyEnd[middle] = char(0xFF);
    earlyEnd[middle + 1] = char(0xD9);
    QTest::addRow("end of image marker in the scan") << earlyEnd << false;

    QByteArray noWidth = good;
    // The payload starts at sof + 4 and holds one byte of precision, two of height and then the
    // two of width, at 3 and 4.
    noWidth[sof + 4 + 3] = 0;
    noWidth[sof + 4 + 4] = 0;
    QTest::addRow("zero width") << noWidth << false;

    // The size fields of the frame header (height, then width, big-endian) claiming a picture
    // far larger than the stream could hold: refused before anything that size is allocated.
    const auto declaring = [&](int width, int height) {
        // Only the four size bytes change; the scan still holds the data of the 620 x 401 picture.
        // For 8000 = 0x1F40 the bytes are 1F and 40.
        QByteArray bytes = good;
        bytes[sof + 5] = char(height >> 8);
        bytes[sof + 6] = char(height & 0xFF);
        bytes[sof + 7] = char(width >> 8);
        bytes[sof + 8] = char(width & 0xFF);
        return bytes;
    };
    QTest::addRow("header declares 65535 x 65535") << declaring(65535, 65535) << false;
    QTest::addRow("header declares 16384 x 16384") << declaring(16384, 16384) << false;
    QTest::addRow("header declares 8000 x 8000") << declaring(8000, 8000) << false;

    QByteArray twelveBit = good;
    // The first payload byte is the sample precision, 8 in the intact file.
    twelveBit[sof + 4] = 12;
    QTest::addRow("12-bit samples") << twelveBit << false;

    QByteArray noise(4096, '\0');
    // A fixed start value makes the noise the same in each run, so a failure can be repeated. The
    // unsigned arithmetic wraps at 32 bits, and the top byte is taken because the low bits of such
    // a generator repeat after short periods.
    quint32 state = 12345;
    for (char& c : noise) {
        state = state * 1664525u + 1013904223u;
        c = char(state >> 24);
    }
    QTest::addRow("noise") << noise << false;
    // With a valid start of image the decoder gets past the signature, and the noise meets the
    // marker parser instead.
    QTest::addRow("noise after start of image") << QByteArrayLiteral("\xFF\xD8") + noise << false;
}

void PicturesTest::decodeJpegRejectsDamagedStreams() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodes);
    const QImage image = decode(bytes);
    // A null image is how decodeJpeg reports failure, so this one comparison serves the good row
    // and the bad ones.
    QCOMPARE(!image.isNull(), decodes);
    if (decodes)
        QCOMPARE(image.size(), QSize(620, 401));
}

void PicturesTest::decodeJpegKeepsSizeAndColours_data() {
    QTest::addColumn<QImage>("source");
    QTest::addColumn<bool>("grayscale");

    // Blocks of flat colour, 16 x 16 each, so that the compression leaves their middles
    // alone; the colours tell red, green and blue apart.
    const QRgb colours[] = {qRgb(220, 30, 30),   qRgb(30, 200, 40), qRgb(30, 40, 210),
                            qRgb(250, 250, 250), qRgb(10, 10, 10),  qRgb(240, 200, 20)};
    QImage blocks(48, 32, QImage::Format_RGB32);
    // Three blocks across and two down, numbered row by row: pixel (40, 20) is in row 1, column 2,
    // and takes colour 1 * 3 + 2 = 5.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            blocks.setPixel(x, y, colours[(y / 16) * 3 + x / 16]);
    QTest::addRow("colour blocks") << blocks << false;

    // A size that is not a whole number of 8 x 8 blocks.
    QImage odd(37, 23, QImage::Format_RGB32);
    // The encoder fills this up to 40 x 24 internally; the decoded image has to come back without
    // the extra columns and rows.
    odd.fill(qRgb(40, 120, 200));
    QTest::addRow("odd size") << odd << false;

    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(qRgb(200, 60, 120));
    QTest::addRow("single pixel") << one << false;

    QImage ramp(64, 16, QImage::Format_RGB32);
    // Grey values from 0 to 252 in steps of 4. The three channels are equal, so the conversion to
    // grayscale loses nothing, and the one-component file has to decode to RGB32 like the others.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            ramp.setPixel(x, y, qRgb(x * 4, x * 4, x * 4));
    QTest::addRow("grayscale ramp") << ramp << true;
}

void PicturesTest::decodeJpegKeepsSizeAndColours() {
    QFETCH(QImage, source);
    QFETCH(bool, grayscale);
    const QImage decoded = decode(encodeJpeg(source, grayscale));
    QVERIFY(!decoded.isNull());
    // Compared before the loop, which reads both images at the same coordinates.
    QCOMPARE(decoded.size(), source.size());
    QCOMPARE(decoded.format(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb want = source.pixel(x, y);
            const QRgb got = decoded.pixel(x, y);
            // Eight steps out of 255 allow for the rounding and loss of the compression. Alpha is
            // asked for separately because maxChannelDifference ignores it.
            QVERIFY2(maxChannelDifference(want, got) <= 8 && qAlpha(got) == 255,
                     qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(colourName(got), colourName(want))));
        }
}

void PicturesTest::glyphFileIs4BitBmp() {
    const QByteArray bmp = readAll(kGlyphResource);
    const int rowBytes = 20; // 38 pixels at 4 bits, padded to 4 bytes
    const int headers = 14 + 40 + 16 * 4;
    // 118 bytes of headers and palette and 21 rows of 20 bytes make 538. Checked first, so that
    // the fixed offsets read below exist.
    QCOMPARE(bmp.size(), headers + rowBytes * 21);
    QVERIFY(bmp.startsWith("BM"));
    QCOMPARE(le32(bmp, 2), quint32(bmp.size()));        // bfSize
    QCOMPARE(le32(bmp, 10), quint32(headers));          // bfOffBits
    QCOMPARE(le32(bmp, 14), 40u);                       // BITMAPINFOHEADER
    QCOMPARE(le32(bmp, 18), 38u);                       // width
    QCOMPARE(le32(bmp, 22), 21u);                       // height, positive: bottom-up
    QCOMPARE(le16(bmp, 26), 1);                         // planes
    QCOMPARE(le16(bmp, 28), 4);                         // bits per pixel
    QCOMPARE(le32(bmp, 30), 0u);                        // no compression
    // Zero stands for the full palette of the bit depth, which is 16 entries at 4 bits.
    QVERIFY(le32(bmp, 46) == 0 || le32(bmp, 46) == 16); // palette entries
}

void PicturesTest::glyphLoads() {
    const QImage glyph = menuGlyph();
    QVERIFY(!glyph.isNull());
    QCOMPARE(glyph.size(), QSize(38, 21));
    // colorCount() is 0 for an image without a palette, so this also demands that the glyph is
    // still indexed after loading.
    QVERIFY2(glyph.colorCount() > 0 && glyph.colorCount() <= 16,
             qPrintable(QStringLiteral("%1 palette entries").arg(glyph.colorCount())));
    QSet<QRgb> used;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            used.insert(glyph.pixel(x, y));
    QVERIFY(used.size() <= 16);
    // The transparent colour is read from the bottom-left pixel.
    QCOMPARE(colourName(glyph.pixel(0, glyph.height() - 1)), colourName(kYellow));
}

void PicturesTest::glyphPixels_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRgb>("colour");
    // The name goes through "%s" because addRow takes a printf format, and a percent sign in a
    // name would otherwise be read as one.
    for (const Region& r : glyphRegions())
        QTest::addRow("%s", qPrintable(r.name)) << r.area << r.colour;
}

void PicturesTest::glyphPixels() {
    QFETCH(QRect, area);
    QFETCH(QRgb, colour);
    const QImage glyph = menuGlyph();
    QVERIFY(!glyph.isNull());
    // An empty area would make the loops below run zero times and the row pass without looking at
    // a pixel.
    QVERIFY(!area.isEmpty());
    QVERIFY(glyph.rect().contains(area));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            QVERIFY2(glyph.pixel(x, y) == colour,
                     qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(colourName(glyph.pixel(x, y)), colourName(colour))));
}

void PicturesTest::glyphIsYellowEverywhereElse() {
    const QImage glyph = menuGlyph();
    QVERIFY(!glyph.isNull());
    // One flag a pixel, row after row, 38 * 21 = 798 in all: pixel (18, 9) has index 9 * 38 + 18 =
    // 360.
    QList<bool> covered(qsizetype(glyph.width()) * glyph.height(), false);
    for (const Region& r : glyphRegions())
        for (int y = r.area.top(); y <= r.area.bottom(); ++y)
            for (int x = r.area.left(); x <= r.area.right(); ++x)
                covered[y * glyph.width() + x] = true;
    // Counts the pixels looked at, so that regions grown over the whole image cannot make the test
    // pass idly. Columns 10 to 18 of each half leave 1 to 9 pixels at the bottom, 45 a half and 90
    // together.
    int checked = 0;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            if (covered[y * glyph.width() + x])
                continue;
            ++checked;
            QVERIFY2(glyph.pixel(x, y) == kYellow,
                     qPrintable(QStringLiteral("(%1, %2) is %3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(colourName(glyph.pixel(x, y)))));
        }
    // The regions leave the open corners around the head to this test.
    QVERIFY(checked > 50);
}

void PicturesTest::toolRegeneratesCommittedPictures() {
    // Removes itself and the tool's output when the test function ends, on a failed check too.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess tool;
    tool.start(QStringLiteral(KORD_MAKE_ASSETS), {dir.path()});
    // False if the tool could not be started as well as if it ran past the minute; errorString()
    // tells which.
    QVERIFY2(tool.waitForFinished(60000), qPrintable(tool.errorString()));
    // Comes before the exit code, which means something only if the process did not crash.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());

    const char* hint = "assets/ differs from what tools/make-assets makes: regenerate them "
                       "(build target regenerate-assets) and commit both";
    // The glyph is written byte by byte from its table.
    QVERIFY2(readAll(dir.filePath(QStringLiteral("menu-glyph.bmp"))) == readAll(kGlyphResource),
             hint);

    // The photograph is painted with anti-aliasing; allow for rounding in the painter and
    // the encoder, but no more.
    const QImage made = decode(readAll(dir.filePath(QStringLiteral("intro-photo.jpg"))));
    const QImage committed = decodeIntroPhotograph();
    QVERIFY(!made.isNull());
    QCOMPARE(made.size(), committed.size());
    // The largest difference of a single channel at a single pixel, not a mean: one pixel off by
    // 13 is enough to fail.
    int worst = 0;
    for (int y = 0; y < made.height(); ++y)
        for (int x = 0; x < made.width(); ++x)
            worst = std::max(worst, maxChannelDifference(made.pixel(x, y), committed.pixel(x, y)));
    QVERIFY2(worst <= 12, hint);
}

QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
