// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG files through libjpeg (version-62 interface), decoded row by row
// straight into the image: the first decoded row is the top of the picture,
// which is the last row of the bottom-up image.

#include "card/decoder/decoder_internal.h"

#include <QByteArray>
#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <utility>

#include <sys/stat.h>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// A JPEG larger than this is read as it is decoded, and not kept for a PDF.
constexpr qint64 kMaxKeptBytes = qint64(256) << 20;

struct ErrorManager {
    jpeg_error_mgr pub; // first, so that libjpeg's pointer to it is ours too
    std::jmp_buf recovery;
    void (*defaultEmit)(j_common_ptr, int) = nullptr;
    bool endOfFile = false; // the file ended before its end marker
};

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    if (cinfo->err->msg_code == JERR_OUT_OF_MEMORY)
        decoder::noteMemoryShort();
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->recovery, 1);
}

// Whether every scan a progressive picture needs has been read: each
// coefficient has had its last bit. Always true for a sequential one.
bool progressionComplete(const jpeg_decompress_struct& c)
{
    if (!c.progressive_mode || !c.coef_bits)
        return true;
    for (int ci = 0; ci < c.num_components; ++ci)
        for (int k = 0; k < DCTSIZE2; ++k)
            if (c.coef_bits[ci][k] != 0)
                return false;
    return true;
}

void emitMessage(j_common_ptr cinfo, int level)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    // At the end of the file libjpeg puts in an end marker of its own and
    // warns. When only the marker was missing the picture is whole. When
    // picture data is missing too (the entropy decoder then runs short, or
    // a progressive file stops between scans), libjpeg would pad the rest
    // with grey or blur it, and that is not the user's picture.
    if (level < 0 && err->pub.msg_code == JWRN_JPEG_EOF) {
        err->endOfFile = true;
        if (!progressionComplete(*reinterpret_cast<j_decompress_ptr>(cinfo)))
            errorExit(cinfo);
    } else if (level < 0 && err->pub.msg_code == JWRN_HIT_MARKER && err->endOfFile) {
        errorExit(cinfo);
    }
    err->defaultEmit(cinfo, level);
}

void outputMessage(j_common_ptr)
{
    // Warnings and traces are never shown.
}

// Everything that outlives a jump back to the recovery point lives here,
// outside the frame that calls setjmp.
struct JpegSession {
    jpeg_decompress_struct cinfo{};
    ErrorManager err;
    FILE* file = nullptr;
    // The whole file, when it is decoded from memory (see loadJpeg).
    const QByteArray* bytes = nullptr;
    bool passesThrough = false; // a PDF reader decodes these bytes alike
    bool created = false;
    bool outOfMemory = false;
    bool headerOnly = false; // stop once the size is known
    QSize atLeast;           // empty: the whole picture
    std::unique_ptr<Image> image;
};

// The largest of 8, 4, 2 that still leaves at least `need` pixels each way
// of a picture of `width` x `height`; 1 when none does.
unsigned scaleDenominator(JDIMENSION width, JDIMENSION height, QSize need)
{
    if (need.isEmpty())
        return 1;
    for (unsigned denom : {8u, 4u, 2u}) {
        const auto scaledW = int64_t((width + denom - 1) / denom);
        const auto scaledH = int64_t((height + denom - 1) / denom);
        if (scaledW >= need.width() && scaledH >= need.height())
            return denom;
    }
    return 1;
}

// Only trivially destructible locals here: a libjpeg error jumps back into
// this frame.
bool decode(JpegSession& s)
{
    s.cinfo.err = jpeg_std_error(&s.err.pub);
    s.err.pub.error_exit = errorExit;
    s.err.pub.output_message = outputMessage;
    s.err.defaultEmit = s.err.pub.emit_message;
    s.err.pub.emit_message = emitMessage;
    if (setjmp(s.err.recovery))
        return false;

    // Destroying is safe even if creating fails half-way: cinfo starts zeroed.
    s.created = true;
    jpeg_create_decompress(&s.cinfo);
    if (s.bytes)
        jpeg_mem_src(&s.cinfo, reinterpret_cast<const unsigned char*>(s.bytes->constData()),
                     static_cast<unsigned long>(s.bytes->size()));
    else
        jpeg_stdio_src(&s.cinfo, s.file);
    jpeg_read_header(&s.cinfo, TRUE);
    // Greyscale and CMYK pictures are not shown.
    if (s.cinfo.num_components != 3)
        return false;
    // Progressive files are buffered whole by jpeg_start_decompress, so the
    // size is checked before it.
    if (!decoder::fitsImage(s.cinfo.image_width, s.cinfo.image_height))
        return false;
    if (s.headerOnly)
        return true;
    // A smaller copy straight from the DCT coefficients: an eighth of the
    // size costs a fraction of the whole decode.
    s.cinfo.scale_num = 1;
    s.cinfo.scale_denom = scaleDenominator(s.cinfo.image_width, s.cinfo.image_height, s.atLeast);
    // A PDF's DCTDecode takes three components as YCbCr unless an Adobe
    // marker says otherwise; libjpeg also takes them as RGB by their
    // component ids, which a PDF reader would not. Arithmetic coding is
    // beyond what PDF readers must decode.
    s.passesThrough = s.bytes && s.cinfo.scale_denom == 1 && !s.cinfo.arith_code && s.cinfo.data_precision == 8
        && (s.cinfo.jpeg_color_space == JCS_YCbCr || (s.cinfo.jpeg_color_space == JCS_RGB && s.cinfo.saw_Adobe_marker));

#ifdef JCS_EXTENSIONS
    // libjpeg-turbo writes the image's order, B, G, R, itself: the same
    // conversion as to R, G, B, without a pass over every pixel to swap.
    s.cinfo.out_color_space = JCS_EXT_BGR;
#endif
    jpeg_start_decompress(&s.cinfo);
    const JDIMENSION width = s.cinfo.output_width;
    const JDIMENSION height = s.cinfo.output_height;
    if (s.cinfo.output_components != 3 || !decoder::fitsImage(width, height))
        return false;
    s.image = decoder::createImage(int(width), int(height));
    if (!s.image) {
        s.outOfMemory = true;
        return false;
    }
    // Each row is decoded straight into its place in the image.
    while (s.cinfo.output_scanline < height) {
        JSAMPROW row = s.image->row(int(height - 1 - s.cinfo.output_scanline));
        if (jpeg_read_scanlines(&s.cinfo, &row, 1) != 1)
            return false;
#ifndef JCS_EXTENSIONS
        for (JDIMENSION x = 0; x < width; ++x)
            std::swap(row[3 * x], row[3 * x + 2]);
#endif
    }
    jpeg_finish_decompress(&s.cinfo);
    return true;
}

} // namespace

namespace decoder {

std::unique_ptr<Image> loadJpeg(const QString& path, Prompts* prompts, QSize atLeast)
{
    JpegSession s;
    s.atLeast = atLeast;
    s.file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!s.file)
        return nullptr;
    unsigned char probe[10];
    if (std::fread(probe, 1, sizeof probe, s.file) != sizeof probe) {
        std::fclose(s.file);
        return nullptr;
    }
    std::rewind(s.file);
    // The whole picture is decoded from the file's bytes, which the image
    // keeps: a PDF then carries the very bytes that were drawn, even if the
    // file changes meanwhile. A screen copy reads the file as it goes.
    QByteArray bytes;
    if (atLeast.isEmpty()) {
        struct stat st{};
        if (::fstat(::fileno(s.file), &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxKeptBytes) {
            bytes.resize(qsizetype(st.st_size));
            if (bytes.size() != qsizetype(st.st_size)
                || std::fread(bytes.data(), 1, size_t(bytes.size()), s.file) != size_t(bytes.size()))
                bytes.clear();
            std::rewind(s.file);
        }
        if (!bytes.isEmpty())
            s.bytes = &bytes;
    }

    const bool ok = decode(s);
    if (s.created)
        jpeg_destroy_decompress(&s.cinfo);
    std::fclose(s.file);
    if (s.outOfMemory)
        reportOnce(prompts, path, QStringLiteral("ERR088"));
    if (!ok)
        return nullptr;
    if (s.passesThrough)
        s.image->setJpegSource(std::move(bytes));
    return std::move(s.image);
}

QSize jpegSize(const QString& path)
{
    JpegSession s;
    s.headerOnly = true;
    s.file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!s.file)
        return {};
    const bool ok = decode(s);
    const QSize size = ok ? QSize(int(s.cinfo.image_width), int(s.cinfo.image_height)) : QSize();
    if (s.created)
        jpeg_destroy_decompress(&s.cinfo);
    std::fclose(s.file);
    return size;
}

} // namespace decoder
