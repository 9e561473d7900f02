// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 24-bit picture that the decoders produce: width x height pixels, rows
// bottom-up, each pixel B, G, R, each row padded to a multiple of 4 bytes.
// A picture with transparent parts (a PNG's alpha) is held with its alpha
// instead: four bytes a pixel, premultiplied (Format_ARGB32_Premultiplied),
// drawn over what lies below it on screen, on paper and in a PDF.
//
// The pixels live in one QImage (Format_BGR888, whose rows are padded the same
// way) so that drawing never converts: every drawing of a picture hands the
// same QImage to Qt, and a PDF stores it once however often it is drawn.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

class Image {
public:
    // Largest picture we decode; beyond this the decoders give no image.
    // 64 megapixels is more than a card needs even as a full A4 page at
    // 600 dpi (35 megapixels), and more than cameras take; a header that
    // claims more would cost hundreds of megabytes, and the PDF all of it.
    static constexpr int kMaxSide = 30000;
    static constexpr int64_t kMaxPixels = 64'000'000;

    // A zero-filled image, or nothing when the size is out of range or the
    // memory cannot be had.
    static std::unique_ptr<Image> create(int width, int height);
    // The picture with its alpha, from any QImage; nothing when the size
    // is out of range or the memory cannot be had.
    static std::unique_ptr<Image> withAlpha(const QImage& pixels);

    bool hasAlpha() const { return image_.format() == QImage::Format_ARGB32_Premultiplied; }

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    int stride() const { return int(image_.bytesPerLine()); }

    // Row 0 is the bottom row of the picture (B, G, R; with alpha B, G, R, A).
    uint8_t* row(int bottomUpIndex) { return image_.scanLine(height() - 1 - bottomUpIndex); }
    const uint8_t* row(int bottomUpIndex) const { return image_.constScanLine(height() - 1 - bottomUpIndex); }

    // Pixel (x, y), y counted from the top, as 0x00RRGGBB (not
    // premultiplied), and its alpha (255 without one).
    uint32_t pixelRgb(int x, int yFromTop) const;
    int pixelAlpha(int x, int yFromTop) const;

    const QImage& qimage() const { return image_; }

    // The JPEG file these pixels were decoded from, byte for byte, when a
    // PDF may carry those bytes in their place (the whole picture, in a
    // colour space a PDF reader decodes as libjpeg did); else empty.
    const QByteArray& jpegSource() const { return jpegSource_; }
    void setJpegSource(QByteArray bytes) { jpegSource_ = std::move(bytes); }

    // A copy scaled to `size`, and mirrored as asked, for drawing on
    // screen; made once and kept until a different one is asked for.
    const QImage& scaled(QSize size, bool mirrorX = false, bool mirrorY = false) const;
    // The copy scaled() made last (no image before the first), and which
    // way round it was made.
    struct ScreenCopy {
        const QImage* image = nullptr;
        bool mirrorX = false;
        bool mirrorY = false;
    };
    ScreenCopy lastScaled() const
    {
        return {scaled_.isNull() ? nullptr : &scaled_, scaledMirrorX_, scaledMirrorY_};
    }

private:
    explicit Image(QImage image) : image_(std::move(image)) {}

    QImage image_;
    QByteArray jpegSource_;
    mutable QImage scaled_;
    mutable bool scaledMirrorX_ = false;
    mutable bool scaledMirrorY_ = false;
};
