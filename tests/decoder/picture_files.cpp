// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_files.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

Bytes& Bytes::u8(uint8_t v)
{
    data_.append(char(v));
    return *this;
}

Bytes& Bytes::u16(uint16_t v)
{
    return u8(uint8_t(v)).u8(uint8_t(v >> 8));
}

Bytes& Bytes::u32(uint32_t v)
{
    return u16(uint16_t(v)).u16(uint16_t(v >> 16));
}

Bytes& Bytes::raw(const QByteArray& bytes)
{
    data_.append(bytes);
    return *this;
}

QByteArray packedDib(const DibLayout& s)
{
    Bytes b;
    if (s.core) {
        b.u32(12).u16(uint16_t(s.width)).u16(uint16_t(s.height)).u16(1).u16(s.bitCount);
    } else {
        b.u32(40).u32(uint32_t(s.width)).u32(uint32_t(s.height)).u16(1).u16(s.bitCount);
        b.u32(s.compression).u32(uint32_t(s.pixels.size())).u32(2834).u32(2834);
        b.u32(s.colorsUsed).u32(0);
    }
    for (uint32_t m : s.masks)
        b.u32(m);
    for (uint32_t c : s.palette) {
        b.u8(uint8_t(c)).u8(uint8_t(c >> 8)).u8(uint8_t(c >> 16));
        if (!s.core)
            b.u8(0);
    }
    return b.raw(s.pixels).data();
}

QByteArray bmpFile(const QByteArray& block)
{
    Bytes b;
    b.u8('B').u8('M').u32(uint32_t(14 + block.size())).u32(0).u32(14 + 40);
    return b.raw(block).data();
}

QByteArray jpegFile(int width, int height, const std::vector<uint8_t>& pixels, int components, int quality,
                    bool progressive, JpegColour colour, bool arithmetic)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // No chroma subsampling unless asked, so that single pixels keep their colour.
    cinfo.comp_info[0].h_samp_factor = colour == JpegColour::HalfWidth || colour == JpegColour::Quarter ? 2 : 1;
    cinfo.comp_info[0].v_samp_factor = colour == JpegColour::Quarter ? 2 : 1;
    if (colour == JpegColour::Rgb)
        jpeg_set_colorspace(&cinfo, JCS_RGB);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(pixels.data()) + size_t(cinfo.next_scanline) * width * components;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

std::vector<uint8_t> jpegRgb(const QByteArray& jpeg)
{
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const size_t rowBytes = size_t(cinfo.output_width) * 3;
    std::vector<uint8_t> pixels(rowBytes * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.data() + cinfo.output_scanline * rowBytes;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return pixels;
}
