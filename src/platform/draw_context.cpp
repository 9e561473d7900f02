#include "draw_context.h"

#include <algorithm>
#include <utility>

DrawContext::DrawContext(bool printing) : printing_(printing)
{
    state_.font = defaultFont();
}

DrawContext::~DrawContext() = default;

LogFont DrawContext::defaultFont()
{
    LogFont f;
    f.height = -140;
    f.weight = 400;
    f.setFace("MS Sans Serif");
    return f;
}

Pen DrawContext::selectPen(const Pen& pen)
{
    return std::exchange(state_.pen, pen);
}

Brush DrawContext::selectBrush(const Brush& brush)
{
    return std::exchange(state_.brush, brush);
}

LogFont DrawContext::selectFont(const LogFont& font)
{
    return std::exchange(state_.font, font);
}

ColorRef DrawContext::setTextColor(ColorRef color)
{
    return std::exchange(state_.textColor, color);
}

ColorRef DrawContext::setBkColor(ColorRef color)
{
    return std::exchange(state_.bkColor, color);
}

BkMode DrawContext::setBkMode(BkMode mode)
{
    return std::exchange(state_.bkMode, mode);
}

std::vector<std::string_view> DrawContext::splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

Rect DrawContext::drawText(std::string_view ansiText, const Rect& rect, unsigned format)
{
    const std::vector<std::string_view> lines = splitLines(ansiText);
    std::vector<Size> extents;
    extents.reserve(lines.size());
    int32_t width = 0;
    int32_t height = 0;
    for (std::string_view line : lines) {
        extents.push_back(textExtent(line));
        width = std::max(width, extents.back().cx);
        height += extents.back().cy;
    }

    const int down = downSign();
    if (format & DT::CalcRect)
        return {rect.left, rect.top, rect.left + width, rect.top + down * height};

    const int32_t left = std::min(rect.left, rect.right);
    const int32_t right = std::max(rect.left, rect.right);
    int32_t y = rect.top;
    int32_t coveredLeft = right;
    int32_t coveredRight = left;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Size extent = extents[i];
        // Centring rounds toward the left like GDI's integer arithmetic.
        const int32_t x = (format & DT::Center) ? left + (right - left - extent.cx) / 2 : left;
        drawTextLine(lines[i], {x, y}, extent);
        coveredLeft = std::min(coveredLeft, x);
        coveredRight = std::max(coveredRight, x + extent.cx);
        y += down * extent.cy;
    }
    return {coveredLeft, rect.top, coveredRight, y};
}
