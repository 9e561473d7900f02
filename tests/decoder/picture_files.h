// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small picture files built in code for the decoder tests.

#include <QByteArray>
#include <cstdint>
#include <vector>

// Little-endian byte writer.
class Bytes {
public:
    Bytes& u8(uint8_t v);
    Bytes& u16(uint16_t v);
    Bytes& u32(uint32_t v);
    Bytes& raw(const QByteArray& bytes);
    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
};

// The fields of a packed bitmap; colours are 0x00RRGGBB.
struct DibLayout {
    int32_t width = 2;
    int32_t height = 3;
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    bool core = false;                 // 12-byte header, 3-byte table entries
    std::vector<uint32_t> palette;     // written as the colour table
    std::vector<uint32_t> masks;       // written after the header (bit fields)
    QByteArray pixels;                 // exactly as they go into the block
};

QByteArray packedDib(const DibLayout& layout);
// A BMP file: the 14-byte file header in front of the block.
QByteArray bmpFile(const QByteArray& block);

// How jpegFile stores colour: YCbCr with the chroma at full resolution,
// halved across (4:2:2) or halved both ways (4:2:0), or R, G, B as they are.
enum class JpegColour { Full, HalfWidth, Quarter, Rgb };

// RGB pixels, top row first, written with libjpeg at the given quality.
// components 1 writes greyscale (one byte per pixel), 4 CMYK.
// arithmetic: arithmetic coding instead of Huffman's.
QByteArray jpegFile(int width, int height, const std::vector<uint8_t>& pixels, int components = 3,
                    int quality = 95, bool progressive = false, JpegColour colour = JpegColour::Full,
                    bool arithmetic = false);

// libjpeg's plain decode of a colour JPEG: R, G, B pixels, top row first.
std::vector<uint8_t> jpegRgb(const QByteArray& jpeg);
