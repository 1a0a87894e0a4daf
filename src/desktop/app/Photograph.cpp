// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Photograph.h"

#include <QFile>

// clang-format off
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
// clang-format on

#include <climits>
#include <csetjmp>
#include <cstring>

namespace kord::app {
namespace {

// Neither side of a picture may exceed this; a damaged header cannot make us allocate
// gigabytes.
constexpr JDIMENSION kMaxSide = 16384;

// libjpeg's error handler would print and call exit(). Ours jumps back to the setjmp in
// decompressInto() instead; libjpeg is C, so no C++ frame lies between.
struct ErrorJump {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

extern "C" void jumpOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorJump*>(cinfo->err)->jump, 1);
}

// Warnings (level -1) mean damaged data, e.g. a stream that ends early, which libjpeg would
// patch up with gray. For us that is as bad as an error. Trace messages are dropped.
extern "C" void jumpOnWarning(j_common_ptr cinfo, int level) {
    if (level < 0)
        std::longjmp(reinterpret_cast<ErrorJump*>(cinfo->err)->jump, 1);
}

// Decodes into *image, which belongs to the caller. This function calls setjmp, so it keeps
// no object with a destructor alive across a libjpeg call: the only C++ object it makes,
// the QImage temporary, is gone before decoding starts.
bool decompressInto(const unsigned char* data, unsigned long size, QImage* image) {
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    ErrorJump errors;
    cinfo.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = jumpOnError;
    errors.mgr.emit_message = jumpOnWarning;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    cinfo.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&cinfo);
    // Every 8 x 8 block of a scan takes at least one bit, so a stream of `size` bytes holds at
    // most 512 pixels per byte: a header that declares more is damaged, and we need not
    // allocate the picture it claims to find that out.
    const auto pixels = static_cast<unsigned long long>(cinfo.output_width) * cinfo.output_height;
    if (cinfo.output_width == 0 || cinfo.output_height == 0 || cinfo.output_width > kMaxSide ||
        cinfo.output_height > kMaxSide || pixels > 512ULL * size) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    *image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (image->isNull()) { // out of memory
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    jpeg_start_decompress(&cinfo);
    // One RGB scanline, from libjpeg's own pool so that jpeg_destroy frees it.
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * 3, 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        if (jpeg_read_scanlines(&cinfo, row, 1) != 1)
            break; // cannot happen with a memory source; guards the loop all the same
        auto* out = reinterpret_cast<QRgb*>(image->scanLine(y));
        const JSAMPLE* in = row[0];
        for (JDIMENSION x = 0; x < cinfo.output_width; ++x, in += 3)
            out[x] = qRgb(in[0], in[1], in[2]);
    }
    const bool complete = cinfo.output_scanline == cinfo.output_height;
    if (complete)
        jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return complete;
}

} // namespace

QImage decodeJpeg(std::span<const unsigned char> bytes) {
    if (bytes.size() > ULONG_MAX)
        return {};
    QImage image;
    if (!decompressInto(bytes.data(), static_cast<unsigned long>(bytes.size()), &image))
        return {};
    return image;
}

QImage decodeIntroPhotograph() {
    QFile file(QStringLiteral(":/intro-photo.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    QImage image = decodeJpeg({reinterpret_cast<const unsigned char*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size())});
    if (image.isNull())
        std::fputs("kordalin: the intro photograph is damaged; the intro shows none\n", stderr);
    return image;
}

} // namespace kord::app
