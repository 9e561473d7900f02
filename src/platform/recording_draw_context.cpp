// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_draw_context.h"

#include "ansi_text.h"
#include "painter_draw_context.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

RecordingDrawContext::RecordingDrawContext(bool printing, int dpi) : DrawContext(printing), dpi_(dpi) {}

std::vector<RecordedOp> RecordingDrawContext::ops(RecordedOp::Kind kind) const
{
    std::vector<RecordedOp> out;
    std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(out), [kind](const RecordedOp& op) { return op.kind == kind; });
    return out;
}

RecordedOp& RecordingDrawContext::record(RecordedOp::Kind kind)
{
    RecordedOp& op = ops_.emplace_back();
    op.kind = kind;
    op.state = state();
    return op;
}

void RecordingDrawContext::rectangle(const Rect& r)
{
    record(RecordedOp::Kind::Rectangle).rect = r;
}

void RecordingDrawContext::ellipse(const Rect& r)
{
    record(RecordedOp::Kind::Ellipse).rect = r;
}

void RecordingDrawContext::roundRect(const Rect& r, int32_t ellipseWidth, int32_t ellipseHeight)
{
    RecordedOp& op = record(RecordedOp::Kind::RoundRect);
    op.rect = r;
    op.corner = {ellipseWidth, ellipseHeight};
}

void RecordingDrawContext::line(Point from, Point to)
{
    record(RecordedOp::Kind::Line).points = {from, to};
}

void RecordingDrawContext::polyline(std::span<const Point> points)
{
    record(RecordedOp::Kind::Polyline).points.assign(points.begin(), points.end());
}

void RecordingDrawContext::fillSolidRect(const Rect& r, ColorRef color)
{
    RecordedOp& op = record(RecordedOp::Kind::FillSolidRect);
    op.rect = r;
    op.fill = color;
}

Rect RecordingDrawContext::fillModules(const ModuleSymbol& symbol, const Rect& area, ColorRef dark, ColorRef light)
{
    RecordedOp& op = record(RecordedOp::Kind::Modules);
    op.rect = area;
    op.fill = dark;
    op.light = light;
    op.modules = symbol.dark.size();
    return area.normalized();
}

void RecordingDrawContext::stretchImage(const Image& image, const Rect& dest)
{
    RecordedOp& op = record(RecordedOp::Kind::Image);
    op.rect = dest;
    op.image = &image;
}

Size RecordingDrawContext::textExtent(std::string_view line)
{
    if (measure_)
        return measure_(line, state().font);
    const QFontMetricsF m(PainterDrawContext::qfont(state().font, dpi_, mapMode()));
    const double perUnit = mapMode() == MapMode::HiEnglish ? dpi_ / 1000.0 : 1.0;
    return {ceilToInt32(m.horizontalAdvance(utf8::toQString(line)) / perUnit), ceilToInt32(m.height() / perUnit)};
}

void RecordingDrawContext::drawTextLine(std::string_view line, Point topLeft, Size extent)
{
    RecordedOp& op = record(RecordedOp::Kind::Text);
    op.text = std::string(line);
    const auto clamp32 = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    op.rect = {topLeft.x, topLeft.y, clamp32(int64_t(topLeft.x) + extent.cx),
               clamp32(topLeft.y + int64_t(downSign()) * extent.cy)};
}
