// SPDX-License-Identifier: GPL-3.0-or-later
#include "painter_draw_context.h"

#include "ansi_text.h"
#include "image.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QVarLengthArray>
#include <QPolygonF>
#include <QStaticText>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace {

Qt::PenStyle qtStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Null: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

struct FontKey {
    LogFont font;
    int dpiY;
    MapMode mode;

    auto tie() const
    {
        return std::tie(font.height, font.width, font.weight, font.italic, font.underline, font.strikeOut,
                        font.faceName, dpiY, mode);
    }
    bool operator<(const FontKey& other) const { return tie() < other.tie(); }
};

// One line of text as measured and laid out in one font. It is shaped
// once: measuring it for DT_CALCRECT or centring and drawing it reuse the
// same glyphs, on paper through the layout, on screen through a static
// text that repaints draw again and again.
struct LineLayout {
    QString text;
    double width = 0;
    std::unique_ptr<QTextLayout> layout;
    QStaticText staticText;
    bool prepared = false;
};

struct CachedFont {
    QFont font;
    QFontMetricsF metrics;
    std::unordered_map<std::string, LineLayout> lines;

    LineLayout& line(std::string_view textLine)
    {
        auto it = lines.find(std::string(textLine));
        if (it != lines.end())
            return it->second;
        if (lines.size() > 512)
            lines.clear();
        LineLayout l;
        l.text = utf8::toQString(textLine);
        l.layout = std::make_unique<QTextLayout>(l.text, font);
        // Without the cache, ending the layout drops the glyphs and drawing
        // would shape the line again.
        l.layout->setCacheEnabled(true);
        l.layout->beginLayout();
        // One line of unlimited width: ending the layout fills it.
        QTextLine row = l.layout->createLine();
        l.layout->endLayout();
        l.width = row.isValid() ? row.horizontalAdvance() : 0;
        return lines.emplace(std::string(textLine), std::move(l)).first->second;
    }
};

// Fonts are made once per description and resolution for the whole run:
// a queue print draws the same few fonts on thousands of labels.
CachedFont& cachedFont(const LogFont& lf, int dpiY, MapMode mode)
{
    static std::map<FontKey, CachedFont> cache;
    FontKey key{lf, dpiY, mode};
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;

    QFont font(ansi::toQString(lf.face()));
    font.setStyleHint(QFont::SansSerif);
    const double perUnit = mode == MapMode::HiEnglish ? dpiY / 1000.0 : 1.0;
    double pixels = std::abs(double(lf.height)) * perUnit;
    if (lf.height > 0) {
        // Positive heights give the cell height; Qt wants the em size.
        QFont probe = font;
        probe.setPixelSize(100);
        const QFontMetricsF m(probe);
        if (m.height() > 0)
            pixels = pixels * 100.0 / m.height();
    }
    if (lf.height == 0)
        pixels = 12 * dpiY / 72.0;
    // Heights come from template files unchecked; no glyph needs more than this.
    constexpr double kMaxPixels = 32767;
    font.setPixelSize(int(std::lround(std::clamp(pixels, 1.0, kMaxPixels))));
    font.setWeight(QFont::Weight(std::clamp(lf.weight == 0 ? 400 : int(lf.weight), 1, 1000)));
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);
    if (lf.width > 0) {
        const QFontMetricsF m(font);
        const double avg = m.averageCharWidth();
        if (avg > 0)
            font.setStretch(std::clamp(int(std::lround(lf.width * perUnit * 100.0 / avg)), 1, 4000));
    }
    if (cache.size() > 256)
        cache.clear();
    it = cache.emplace(key, CachedFont{font, QFontMetricsF(font), {}}).first;
    return it->second;
}

} // namespace

PainterDrawContext::PainterDrawContext(QPainter& painter, int dpiX, int dpiY, bool printing, QPointF deviceOrigin)
    : DrawContext(printing), painter_(painter), dpiX_(dpiX), dpiY_(dpiY), deviceOrigin_(deviceOrigin)
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

PainterDrawContext::~PainterDrawContext()
{
    if (appliedClip_)
        painter_.restore();
}

void PainterDrawContext::applyClip()
{
    const std::optional<ClipRect>& clip = state().clip;
    if (clip == appliedClip_)
        return;
    // The painter's own clip (a paint event's) is saved under ours, so the
    // two intersect and the next clip replaces only ours.
    if (appliedClip_)
        painter_.restore();
    appliedClip_ = clip;
    if (!clip)
        return;
    const bool hiEnglish = clip->mapMode == MapMode::HiEnglish;
    const double sx = hiEnglish ? dpiX_ / 1000.0 : 1.0;
    const double sy = hiEnglish ? -dpiY_ / 1000.0 : 1.0;
    const auto device = [&](int32_t x, int32_t y) {
        return QPointF((double(x) - clip->windowOrigin.x) * sx + deviceOrigin_.x(),
                       (double(y) - clip->windowOrigin.y) * sy + deviceOrigin_.y());
    };
    const QRectF r = QRectF(device(clip->rect.left, clip->rect.top), device(clip->rect.right, clip->rect.bottom))
                         .normalized();
    // Whole pixels, rounded outward: every pixel something inside the
    // rectangle touches stays. Far beyond any page is as good as infinite.
    static constexpr double kFar = 1 << 28;
    const auto edge = [](double v) { return int(std::clamp(v, -kFar, kFar)); };
    const int left = edge(std::floor(r.left()));
    const int top = edge(std::floor(r.top()));
    const int right = edge(std::ceil(r.right()));
    const int bottom = edge(std::ceil(r.bottom()));
    painter_.save();
    painter_.setClipRect(QRect(left, top, right - left, bottom - top), Qt::IntersectClip);
}

const QFont& PainterDrawContext::qfont(const LogFont& font, int dpiY, MapMode mode)
{
    return cachedFont(font, dpiY, mode).font;
}

double PainterDrawContext::scaleX() const
{
    return mapMode() == MapMode::HiEnglish ? dpiX_ / 1000.0 : 1.0;
}

double PainterDrawContext::scaleY() const
{
    return mapMode() == MapMode::HiEnglish ? -dpiY_ / 1000.0 : 1.0;
}

double PainterDrawContext::lengthToDevice(int32_t length) const
{
    return std::abs(double(length)) * (std::abs(scaleX()) + std::abs(scaleY())) / 2.0;
}

QPointF PainterDrawContext::toDevice(Point p) const
{
    const Point o = windowOrigin();
    return {(double(p.x) - o.x) * scaleX() + deviceOrigin_.x(), (double(p.y) - o.y) * scaleY() + deviceOrigin_.y()};
}

QRectF PainterDrawContext::toDevice(const Rect& r) const
{
    return QRectF(toDevice(Point{r.left, r.top}), toDevice(Point{r.right, r.bottom})).normalized();
}

void PainterDrawContext::applyPenAndBrush()
{
    applyClip();
    const Pen& pen = state().pen;
    const PenStyle style = pen.effectiveStyle();
    if (style == PenStyle::Null) {
        painter_.setPen(Qt::NoPen);
    } else {
        // Width 0 and styled pens are cosmetic: at least one device pixel.
        const double width = std::max(1.0, lengthToDevice(pen.width));
        QPen qpen(toQColor(pen.color), width, qtStyle(style), Qt::RoundCap, Qt::RoundJoin);
        if (pen.width == 0)
            qpen.setCosmetic(true);
        painter_.setPen(qpen);
    }
    const Brush& brush = state().brush;
    painter_.setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(toQColor(brush.color)));
    painter_.setBackgroundMode(state().bkMode == BkMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(QBrush(toQColor(state().bkColor)));
}

namespace {

// Shapes GDI draws on whole pixels: no antialiasing, which keeps their
// edges crisp and takes Qt's fast span fills.
class PixelAligned {
public:
    PixelAligned(QPainter& painter, bool on) : painter_(painter), was_(painter.testRenderHint(QPainter::Antialiasing))
    {
        if (on)
            painter_.setRenderHint(QPainter::Antialiasing, false);
    }
    ~PixelAligned() { painter_.setRenderHint(QPainter::Antialiasing, was_); }

private:
    QPainter& painter_;
    bool was_;
};

} // namespace

bool PainterDrawContext::thinPen() const
{
    return state().pen.effectiveStyle() != PenStyle::Null && lengthToDevice(state().pen.width) <= 1.5;
}

bool PainterDrawContext::outlineAsFills(const QRectF& device) const
{
    // Far beyond any screen Qt's own clipping takes over, and the pixel
    // arithmetic below stays well inside int.
    constexpr double kFar = 1 << 24;
    return !isPrinting() && state().pen.effectiveStyle() == PenStyle::Solid && lengthToDevice(state().pen.width) <= 1.0
        && painter_.transform().type() == QTransform::TxNone && device.left() > -kFar && device.top() > -kFar
        && device.right() < kFar && device.bottom() < kFar
        && std::floor(device.right()) - std::floor(device.left()) >= 2
        && std::floor(device.bottom()) - std::floor(device.top()) >= 2;
}

// The pixels a one-pixel pen covers around a device rectangle: the columns
// and rows its edges run through. Qt's cosmetic stroker spends about 140
// instructions a pixel on these outlines and now and then leaves a corner
// out, where GDI closes every one.
void PainterDrawContext::fillOutline(const QRectF& device)
{
    const int left = int(std::floor(device.left()));
    const int top = int(std::floor(device.top()));
    const int right = int(std::floor(device.right()));
    const int bottom = int(std::floor(device.bottom()));
    const QColor color = toQColor(state().pen.color);
    painter_.fillRect(QRect(left, top, right - left + 1, 1), color);
    painter_.fillRect(QRect(left, bottom, right - left + 1, 1), color);
    painter_.fillRect(QRect(left, top + 1, 1, bottom - top - 1), color);
    painter_.fillRect(QRect(right, top + 1, 1, bottom - top - 1), color);
}

void PainterDrawContext::rectangle(const Rect& r)
{
    applyPenAndBrush();
    const PixelAligned aligned(painter_, true);
    const QRectF device = toDevice(r);
    if (outlineAsFills(device)) {
        painter_.setPen(Qt::NoPen);
        painter_.drawRect(device);
        fillOutline(device);
        return;
    }
    painter_.drawRect(device);
}

void PainterDrawContext::ellipse(const Rect& r)
{
    applyPenAndBrush();
    painter_.drawEllipse(toDevice(r));
}

void PainterDrawContext::roundRect(const Rect& r, int32_t ellipseWidth, int32_t ellipseHeight)
{
    applyPenAndBrush();
    painter_.drawRoundedRect(toDevice(r), std::abs(ellipseWidth * scaleX()) / 2.0,
                             std::abs(ellipseHeight * scaleY()) / 2.0);
}

void PainterDrawContext::line(Point from, Point to)
{
    applyPenAndBrush();
    const PixelAligned aligned(painter_, thinPen() && (from.x == to.x || from.y == to.y));
    painter_.drawLine(toDevice(from), toDevice(to));
}

void PainterDrawContext::polyline(std::span<const Point> points)
{
    applyPenAndBrush();
    // Hairline frames (the card outline, the printable area) are axis-aligned.
    const PixelAligned aligned(painter_, thinPen());
    QPolygonF poly;
    poly.reserve(qsizetype(points.size()));
    for (Point p : points)
        poly << toDevice(p);
    // A closed axis-aligned rectangle, as the card outline is.
    if (poly.size() == 5 && poly[0] == poly[4] && poly[0].y() == poly[1].y() && poly[1].x() == poly[2].x()
        && poly[2].y() == poly[3].y() && poly[3].x() == poly[0].x()) {
        const QRectF device = QRectF(poly[0], poly[2]).normalized();
        if (outlineAsFills(device)) {
            fillOutline(device);
            return;
        }
    }
    painter_.drawPolyline(poly);
}

void PainterDrawContext::fillSolidRect(const Rect& r, ColorRef color)
{
    applyClip();
    // Whole device pixels, as FillSolidRect fills them; also the fast path
    // for the large fills of the view's background.
    const QRectF d = toDevice(r);
    const QPoint topLeft(int(std::lround(d.left())), int(std::lround(d.top())));
    const QPoint bottomRight(int(std::lround(d.right())), int(std::lround(d.bottom())));
    if (bottomRight.x() <= topLeft.x() || bottomRight.y() <= topLeft.y())
        return;
    painter_.fillRect(QRect(topLeft, bottomRight - QPoint(1, 1)), toQColor(color));
}

Rect PainterDrawContext::toLogical(const QRectF& device) const
{
    const Point o = windowOrigin();
    auto lx = [&](double x) { return (x - deviceOrigin_.x()) / scaleX() + o.x; };
    auto ly = [&](double y) { return (y - deviceOrigin_.y()) / scaleY() + o.y; };
    const double x0 = lx(device.left()), x1 = lx(device.right());
    const double y0 = ly(device.top()), y1 = ly(device.bottom());
    return Rect{int32_t(std::floor(std::min(x0, x1))), int32_t(std::floor(std::min(y0, y1))),
                int32_t(std::ceil(std::max(x0, x1))), int32_t(std::ceil(std::max(y0, y1)))};
}

Rect PainterDrawContext::fillModules(const ModuleSymbol& symbol, const Rect& area, ColorRef dark, ColorRef light)
{
    const QRectF d = toDevice(area);
    if (symbol.width <= 0 || symbol.height <= 0 || d.width() <= 0 || d.height() <= 0)
        return {};
    applyClip();
    double mx = d.width() / symbol.width;
    double my = d.height() / symbol.height;
    if (symbol.square)
        mx = my = std::min(mx, my);
    // Whole pixels a module: a printer's dots all the same width, so that
    // no bar grows or shrinks by one dot against its neighbours.
    const bool aligned = mx >= 1.0 && painter_.transform().type() <= QTransform::TxTranslate;
    if (aligned) {
        mx = std::floor(mx);
        my = symbol.square ? mx : std::max(1.0, std::floor(my));
    }
    const double w = mx * symbol.width;
    const double h = my * symbol.height;
    double x0 = d.center().x() - w / 2;
    double y0 = d.center().y() - h / 2;
    if (aligned) {
        // On the device's pixels, whatever translation the painter has.
        const double dx = painter_.transform().dx(), dy = painter_.transform().dy();
        x0 = std::round(x0 + dx) - dx;
        y0 = std::round(y0 + dy) - dy;
    }
    const QRectF covered(x0, y0, w, h);

    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, !aligned);
    painter_.setPen(Qt::NoPen);
    if (light != kNoColor)
        painter_.fillRect(covered, toQColor(light));
    // Filled rectangles: vector shapes in a PDF (its "re"), never a bitmap.
    QVarLengthArray<QRectF, 256> rects;
    painter_.setBrush(toQColor(dark));
    if (painter_.paintEngine()->type() == QPaintEngine::Pdf) {
        // In module units under one matrix: the PDF engine writes each
        // rectangle's numbers as given, and small whole numbers make a
        // page a third shorter to write and to compress.
        painter_.translate(x0, y0);
        painter_.scale(mx, my);
        for (const ModuleRect& m : symbol.dark)
            rects.append(QRectF(m.x, m.y, m.width, m.height));
    } else {
        for (const ModuleRect& m : symbol.dark)
            rects.append(QRectF(x0 + m.x * mx, y0 + m.y * my, m.width * mx, m.height * my));
    }
    painter_.drawRects(rects.constData(), int(rects.size()));
    painter_.restore();
    return toLogical(covered);
}

void PainterDrawContext::stretchImage(const Image& image, const Rect& dest)
{
    applyClip();
    const QPointF a = toDevice(Point{dest.left, dest.top});
    const QPointF b = toDevice(Point{dest.right, dest.bottom});
    const double w = b.x() - a.x();
    const double h = b.y() - a.y();
    if (w == 0 || h == 0)
        return;
    // Negative extents mirror the picture, as StretchBlt does.
    if (isPrinting()) {
        painter_.save();
        painter_.translate(a);
        painter_.scale(w < 0 ? -1 : 1, h < 0 ? -1 : 1);
        const QImage* standIn = standIns_ ? standIns_->standIn(image) : nullptr;
        // The stand-in's few pixels must reach the file as they are.
        if (standIn)
            painter_.setRenderHint(QPainter::LosslessImageRendering, true);
        painter_.drawImage(QRectF(0, 0, std::abs(w), std::abs(h)), standIn ? *standIn : image.qimage());
        painter_.restore();
        return;
    }
    // On screen the picture is drawn from a copy at its on-screen size, the
    // right way round, starting on a whole pixel: a plain copy, however the
    // picture is turned.
    const QSize size(std::max(1, int(std::lround(std::abs(w)))), std::max(1, int(std::lround(std::abs(h)))));
    const double x = std::round(a.x()) - (w < 0 ? size.width() : 0);
    const double y = std::round(a.y()) - (h < 0 ? size.height() : 0);
    const Image::ScreenCopy last = image.lastScaled();
    if (fastPictures_ && last.image
        && (last.image->size() != size || last.mirrorX != (w < 0) || last.mirrorY != (h < 0))) {
        // Stretched without smoothing: the cost of the pixels drawn, not of
        // the picture's; turned about the target's centre where the copy
        // was made the other way round.
        const QRectF target(x, y, size.width(), size.height());
        painter_.save();
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.translate(target.center());
        painter_.scale(last.mirrorX != (w < 0) ? -1 : 1, last.mirrorY != (h < 0) ? -1 : 1);
        painter_.translate(-target.center());
        painter_.drawImage(target, *last.image);
        painter_.restore();
        return;
    }
    painter_.drawImage(QPointF(x, y), image.scaled(size, w < 0, h < 0));
}

Size PainterDrawContext::extentOf(double deviceWidth, double deviceHeight) const
{
    return {ceilToInt32(deviceWidth / std::abs(scaleX())), ceilToInt32(deviceHeight / std::abs(scaleY()))};
}

Size PainterDrawContext::textExtent(std::string_view line)
{
    CachedFont& f = cachedFont(state().font, dpiY_, mapMode());
    return extentOf(f.line(line).width, f.metrics.height());
}

Size PainterDrawContext::joinedTextExtent(std::string_view line, std::string_view appended)
{
    // What follows a line changes the shaping of its last letter only (the
    // kerning between the two), so the joined line is as wide as the line
    // with that letter measured together with `appended` in its place. A
    // soft hyphen shows at the end of a line but not inside one: it goes
    // with the letter before it. Widths are whole 64ths of a pixel, so the
    // sum is exact, and the line keeps the one layout it is drawn with
    // (measured last, so that a full cache keeps it for the drawing).
    CachedFont& f = cachedFont(state().font, dpiY_, mapMode());
    // The last letter is a character, not a byte: found in the decoded line.
    const QString text = utf8::toQString(line);
    qsizetype last = text.isEmpty() ? 0 : text.size() - 1;
    while (last > 0 && text.at(last) == QChar(0xAD))
        --last;
    if (last > 0 && text.at(last).isLowSurrogate() && text.at(last - 1).isHighSurrogate())
        --last;
    const std::string tail = utf8::fromQString(text.mid(last));
    const double tailWidth = f.line(tail).width;
    const double joinedTailWidth = f.line(std::string(tail).append(appended)).width;
    return extentOf(f.line(line).width - tailWidth + joinedTailWidth, f.metrics.height());
}

void PainterDrawContext::drawTextLine(std::string_view line, Point topLeft, Size extent)
{
    applyClip();
    CachedFont& f = cachedFont(state().font, dpiY_, mapMode());
    QPointF origin = toDevice(topLeft);
    // An escapement turns the line counter-clockwise about the top-left
    // corner of its cell, where GDI puts the reference point of the text.
    const int escapement = state().font.escapement % 3600;
    struct Turned {
        QPainter& painter;
        explicit Turned(QPainter& p) : painter(p) { painter.save(); }
        ~Turned() { painter.restore(); }
    };
    std::optional<Turned> turned;
    // A turned block turns about its pivot first; the line's own
    // escapement then turns it further about its cell's corner.
    const TextTurn& turn = state().textTurn;
    if (turn.tenths % 3600 != 0) {
        turned.emplace(painter_);
        const QPointF pivot = toDevice(turn.pivot);
        painter_.translate(pivot);
        painter_.rotate(-(turn.tenths % 3600) / 10.0);
        painter_.translate(-pivot);
    }
    if (escapement != 0) {
        if (!turned)
            turned.emplace(painter_);
        painter_.translate(origin);
        painter_.rotate(-escapement / 10.0);
        origin = QPointF();
    }
    const QRectF cell(origin, QSizeF(extent.cx * std::abs(scaleX()), extent.cy * std::abs(scaleY())));
    if (state().bkMode == BkMode::Opaque)
        painter_.fillRect(cell, toQColor(state().bkColor));
    painter_.setFont(f.font);
    painter_.setPen(toQColor(state().textColor));
    // The cell is filled above when it should be; QPainter would otherwise
    // paint it in whatever background the last shape left behind.
    painter_.setBackgroundMode(Qt::TransparentMode);
    LineLayout& l = f.line(line);
    // Turned text takes the layout on screen too: a static text is laid out
    // again for every transformation it meets.
    if (isPrinting() || turned) {
        // The layout's first line has its top at the origin, like the cell.
        l.layout->draw(&painter_, origin);
        return;
    }
    if (!l.prepared) {
        l.staticText = QStaticText(l.text);
        l.staticText.setTextFormat(Qt::PlainText);
        l.staticText.prepare(QTransform(), f.font);
        l.prepared = true;
    }
    painter_.drawStaticText(origin, l.staticText);
}
