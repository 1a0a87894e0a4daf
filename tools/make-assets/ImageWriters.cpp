// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageWriters.h"

// clang-format off
#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>
#include <cstring>

namespace kord::tools {
namespace {

struct JpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void leaveOnError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// What libjpeg hands back: a malloc'd buffer that the caller frees.
struct JpegOutput {
    unsigned char* data = nullptr;
    unsigned long size = 0;
};

// Runs the whole compression. Nothing in here has a destructor, so that leaveOnError() can
// jump back to the setjmp below from inside libjpeg.
bool compressRgbRows(const unsigned char* rows, int width, int height, qsizetype bytesPerLine,
                     int quality, JpegOutput* out, JpegErrors* errors) {
    jpeg_compress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&errors->mgr);
    errors->mgr.error_exit = leaveOnError;
    if (setjmp(errors->jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &out->data, &out->size);

    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.write_JFIF_header = TRUE;
    // Optimal Huffman tables only shrink the file; the frame stays baseline (SOF0).
    cinfo.optimize_coding = TRUE;

    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows + cinfo.next_scanline * bytesPerLine);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

void putLe16(QByteArray& bytes, quint16 value) {
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8));
}

void putLe32(QByteArray& bytes, quint32 value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xff));
}

} // namespace

QByteArray encodeBaselineJpeg(const QImage& image, int quality, QString* error) {
    if (image.isNull()) {
        *error = QStringLiteral("no picture to encode");
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    JpegOutput out;
    JpegErrors errors;
    const bool ok = compressRgbRows(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(),
                                    quality, &out, &errors);
    QByteArray bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char*>(out.data), qsizetype(out.size));
    else
        *error = QString::fromLocal8Bit(errors.message);
    std::free(out.data);
    return bytes;
}

QByteArray encode4BitBmp(const IndexedPicture& picture, QString* error) {
    if (picture.width <= 0 || picture.height <= 0 || picture.palette.size() != 16 ||
        picture.indices.size() != qsizetype(picture.width) * picture.height) {
        *error = QStringLiteral("not a 16-colour picture");
        return {};
    }
    const quint32 rowBytes = ((quint32(picture.width) * 4 + 31) / 32) * 4;
    const quint32 pixelBytes = rowBytes * quint32(picture.height);
    const quint32 headerBytes = 14 + 40 + 16 * 4;

    QByteArray bytes;
    // BITMAPFILEHEADER
    bytes.append("BM");
    putLe32(bytes, headerBytes + pixelBytes); // bfSize
    putLe16(bytes, 0);                        // bfReserved1
    putLe16(bytes, 0);                        // bfReserved2
    putLe32(bytes, headerBytes);              // bfOffBits
    // BITMAPINFOHEADER
    putLe32(bytes, 40);                      // biSize
    putLe32(bytes, quint32(picture.width));  // biWidth
    putLe32(bytes, quint32(picture.height)); // biHeight > 0: bottom-up
    putLe16(bytes, 1);                       // biPlanes
    putLe16(bytes, 4);                       // biBitCount
    putLe32(bytes, 0);                       // biCompression = BI_RGB
    putLe32(bytes, pixelBytes);              // biSizeImage
    putLe32(bytes, 3780);                    // biXPelsPerMeter, 96 dpi
    putLe32(bytes, 3780);                    // biYPelsPerMeter
    putLe32(bytes, 16);                      // biClrUsed
    putLe32(bytes, 0);                       // biClrImportant: all
    // RGBQUAD palette: blue, green, red, reserved
    for (QRgb colour : picture.palette) {
        bytes.append(char(qBlue(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qRed(colour)));
        bytes.append(char(0));
    }
    // Pixels, bottom row first, two to a byte with the left one in the high nibble.
    for (int y = picture.height - 1; y >= 0; --y) {
        QByteArray row(qsizetype(rowBytes), '\0');
        for (int x = 0; x < picture.width; ++x) {
            const auto index = quint8(picture.indices.at(qsizetype(y) * picture.width + x));
            if (index > 15) {
                *error = QStringLiteral("palette index out of range");
                return {};
            }
            row[x / 2] = char(quint8(row[x / 2]) | (x % 2 == 0 ? index << 4 : index));
        }
        bytes.append(row);
    }
    return bytes;
}

} // namespace kord::tools
