// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A DrawContext that records every primitive with the state it was drawn
// in, so tests can check the exact geometry, pens and colours.

#include "draw_context.h"

#include <functional>
#include <string>
#include <vector>

struct RecordedOp {
    enum class Kind { Rectangle, Ellipse, RoundRect, Line, Polyline, FillSolidRect, Text, Image, Modules };

    Kind kind;
    DrawState state;           // state at the time of the call
    Rect rect;                 // shapes, fills, images; text: the line's cell
    std::vector<Point> points; // line (2 points), polyline
    Size corner;               // round rectangle's ellipse
    ColorRef fill = 0;         // FillSolidRect
    std::string text;          // one line of text
    const Image* image = nullptr;
    ColorRef light = 0;        // Modules: the background
    size_t modules = 0;        // Modules: how many dark rectangles
};

class RecordingDrawContext : public DrawContext {
public:
    // Measures text as if 1000 pixels made an inch, so logical units in
    // MM_HIENGLISH equal pixels. The measure can be replaced for tests that
    // need fixed sizes.
    explicit RecordingDrawContext(bool printing = false, int dpi = 1000);

    using TextMeasure = std::function<Size(std::string_view line, const LogFont& font)>;
    void setTextMeasure(TextMeasure measure) { measure_ = std::move(measure); }

    int logPixelsX() const override { return dpi_; }
    int logPixelsY() const override { return dpi_; }

    const std::vector<RecordedOp>& ops() const { return ops_; }
    std::vector<RecordedOp> ops(RecordedOp::Kind kind) const;
    void clear() { ops_.clear(); }

    void rectangle(const Rect& r) override;
    void ellipse(const Rect& r) override;
    void roundRect(const Rect& r, int32_t ellipseWidth, int32_t ellipseHeight) override;
    void line(Point from, Point to) override;
    void polyline(std::span<const Point> points) override;
    void fillSolidRect(const Rect& r, ColorRef color) override;
    // Records the area; covers all of it.
    Rect fillModules(const ModuleSymbol& symbol, const Rect& area, ColorRef dark, ColorRef light) override;
    void stretchImage(const Image& image, const Rect& dest) override;

protected:
    Size textExtent(std::string_view line) override;
    void drawTextLine(std::string_view line, Point topLeft, Size extent) override;

private:
    RecordedOp& record(RecordedOp::Kind kind);

    int dpi_;
    TextMeasure measure_;
    std::vector<RecordedOp> ops_;
};
