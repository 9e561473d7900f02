#include "image.h"

#include <cstring>

std::unique_ptr<Image> Image::create(int width, int height)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide
        || int64_t(width) * int64_t(height) > kMaxPixels)
        return nullptr;
    QImage pixels(width, height, QImage::Format_BGR888);
    if (pixels.isNull())
        return nullptr;
    std::memset(pixels.bits(), 0, size_t(pixels.sizeInBytes()));
    return std::unique_ptr<Image>(new Image(std::move(pixels)));
}

uint32_t Image::pixelRgb(int x, int yFromTop) const
{
    const uint8_t* p = image_.constScanLine(yFromTop) + 3 * x;
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

const QImage& Image::scaled(QSize size) const
{
    if (scaled_.size() != size)
        // In the screen's own pixel format, so each repaint is a plain copy.
        scaled_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    return scaled_;
}
