/*
 * Compresses a picture to JPEG bytes in memory. encode first has flattened bring it to one of two
 * opaque pixel layouts, then feeds libjpeg row by row. Errors inside the library do not return:
 * onError jumps back to the setjmp in encode, which then gives an empty result.
 */
#include "JpegEncoder.h"

#include <QPainter>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {
// base must stay the first member: libjpeg only knows the jpeg_error_mgr, and onError casts that
// pointer back to reach jump.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// libjpeg-turbo reads 32-bit pixels directly; on a little-endian machine an opaque Format_RGB32
// pixel is laid out B, G, R, X in memory. Anything else is drawn on white first.
#if defined(JCS_EXTENSIONS) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr bool DirectRgb32 = true;
constexpr J_COLOR_SPACE Rgb32Space = JCS_EXT_BGRX;
#else
constexpr bool DirectRgb32 = false;
constexpr J_COLOR_SPACE Rgb32Space = JCS_RGB;
#endif

QImage flattened(const QImage &picture)
{
    if (picture.format() == QImage::Format_RGB888)
        return picture;
    // Format_RGB32 has no alpha, so its pixels can go to the library unconverted where it accepts
    // that layout.
    if (DirectRgb32 && picture.format() == QImage::Format_RGB32)
        return picture;
    const QImage::Format target = DirectRgb32 ? QImage::Format_RGB32 : QImage::Format_RGB888;
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(target);
    QImage flat(picture.size(), target);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
}
} // namespace

QByteArray JpegEncoder::encode(const QImage &picture, int quality)
{
    if (picture.isNull())
        return {};
    const QImage rgb = flattened(picture);
    const bool wide = rgb.format() == QImage::Format_RGB32;

    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.base);
    // The standard error_exit ends the process, so it is replaced before any other library call.
    err.base.error_exit = onError;

    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // Returns 0 when first reached and 1 after a longjmp. It precedes jpeg_create_compress so that
    // errors there have somewhere to land.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = wide ? 4 : 3;
    cinfo.in_color_space = wide ? Rgb32Space : JCS_RGB;
    // Needs in_color_space already set, and must precede jpeg_set_quality, whose settings it would
    // otherwise overwrite.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
    cinfo.write_JFIF_header = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are fetched singly because QImage pads each to a multiple of 4 bytes. The cast only
        // satisfies the library's non-const type.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Copies the bytes, so the library's buffer can be freed next. buffer and size are final only
    // after jpeg_finish_compress.
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}
