// SPDX-License-Identifier: GPL-3.0-or-later
#include "gr_text.h"

#include "card/card_math.h"
#include "card/object_random.h"
#include "card/selection_mark.h"
#include "card/template_archive.h"
#include "platform/draw_context.h"
#include "qso/field_codes.h"
#include "qso/qso_record.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace cardmath;

const RuntimeClass CGrText::runtimeClass{"CGrText", 1, [] { return std::unique_ptr<CGrBase>(std::make_unique<CGrText>()); }};

CGrText::CGrText()
{
    ObjectRandom& r = objectRandom();
    bounds.top = (-r.next()) % 1000;
    bounds.left = r.next() % 1000;
    bounds.right = bounds.left + 6000;
    bounds.bottom = 1000 - bounds.top;
}

const RuntimeClass* CGrText::GetRuntimeClass() const
{
    return &runtimeClass;
}

void CGrText::Serialize(TemplateArchive& ar)
{
    CGrBase::Serialize(ar);
    ar.string(text);
    ar.int32(bounds.left);
    ar.int32(bounds.top);
    ar.int32(bounds.right);
    ar.int32(bounds.bottom);
    ar.color(textColor);
    ar.int32(reserved);
    ar.logFont(font);
}

namespace {

int64_t floorHalf(int64_t v)
{
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

unsigned formatOf(TextAlign align)
{
    switch (align) {
    case TextAlign::Left: return DT::Left;
    case TextAlign::Right: return DT::Right;
    case TextAlign::Centre: break;
    }
    return DT::Center;
}

// p turned counter-clockwise by tenths about pivot, on the card (y up).
struct Turn {
    double c = 1;
    double s = 0;
    Point pivot;

    Turn(int32_t tenths, Point about) : pivot(about)
    {
        const double a = tenths / 10.0 * std::numbers::pi / 180.0;
        c = std::cos(a);
        s = std::sin(a);
    }
    std::pair<double, double> apply(double x, double y) const
    {
        const double dx = x - pivot.x;
        const double dy = y - pivot.y;
        return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
    }
    std::pair<double, double> undo(double x, double y) const
    {
        const double dx = x - pivot.x;
        const double dy = y - pivot.y;
        return {pivot.x + dx * c + dy * s, pivot.y - dx * s + dy * c};
    }
};

int32_t roundTo32(double v)
{
    return clamp32(int64_t(std::llround(std::clamp(v, double(INT32_MIN), double(INT32_MAX)))));
}

// The font made smaller, in steps, until the widest line of `shown` is at
// most width wide; it is left selected.
void selectFittedFont(DrawContext& dc, std::string_view shown, LogFont f, int32_t width)
{
    for (int step = 0; step < 16; ++step) {
        dc.selectFont(f);
        const Rect m = dc.measureText(shown, {0, 0, 0, 0});
        const int64_t wide = int64_t(m.right) - m.left;
        if (wide <= width || f.height == 0 || abs64(f.height) <= 1)
            return;
        const double scale = double(width) / double(wide);
        const int32_t sign = f.height < 0 ? -1 : 1;
        int32_t h = int32_t(f.height * scale);
        if (h == f.height)
            h -= sign;
        if (h == 0)
            h = sign;
        f.height = h;
        f.width = int32_t(f.width * scale);
    }
}

} // namespace

int32_t CGrText::rotation() const
{
    const int32_t r = font.escapement % 3600;
    return r < 0 ? r + 3600 : r;
}

Point CGrText::anchorPoint(const Rect& r) const
{
    switch (layout.anchor) {
    case TextAlign::Left: return {r.left, r.top};
    case TextAlign::Right: return {r.right, r.top};
    case TextAlign::Centre: break;
    }
    return {clamp32(floorHalf(int64_t(r.left) + r.right)), r.top};
}

Rect CGrText::shownBox() const
{
    // The lines hang down from the top, whatever a box never measured holds.
    Rect drawn = offset(bounds, -int64_t(refPoint.x), -int64_t(refPoint.y));
    drawn.bottom = clamp32(int64_t(drawn.top) - abs64(int64_t(drawn.bottom) - drawn.top));
    if (rotation() == 0)
        return drawn.normalized();
    const Turn turn(rotation(), anchorPoint(drawn));
    double left = 0, right = 0, low = 0, high = 0;
    bool first = true;
    for (const auto& [x, y] : {std::pair{drawn.left, drawn.top}, {drawn.right, drawn.top}, {drawn.right, drawn.bottom},
                               {drawn.left, drawn.bottom}}) {
        const auto [tx, ty] = turn.apply(x, y);
        left = first ? tx : std::min(left, tx);
        right = first ? tx : std::max(right, tx);
        low = first ? ty : std::min(low, ty);
        high = first ? ty : std::max(high, ty);
        first = false;
    }
    return Rect{roundTo32(left), roundTo32(low), roundTo32(right), roundTo32(high)};
}

void CGrText::moveShownBoxTo(int32_t left, int32_t upper)
{
    const Rect box = shownBox();
    bounds = offset(bounds, int64_t(left) - box.left, int64_t(upper) - std::max(box.top, box.bottom));
}

void CGrText::rotateBy(int32_t tenths)
{
    const auto middle = [this] {
        const Rect box = shownBox();
        return std::pair{(double(box.left) + box.right) / 2, (double(box.top) + box.bottom) / 2};
    };
    const auto [x0, y0] = middle();
    int32_t turned = (rotation() + tenths % 3600) % 3600;
    if (turned < 0)
        turned += 3600;
    font.escapement = turned;
    font.orientation = turned;
    const auto [x1, y1] = middle();
    bounds = offset(bounds, std::llround(x0 - x1), std::llround(y0 - y1));
}

void CGrText::Draw(DrawContext& dc, Selection selected, const FieldContext& fields)
{
    drawShown(dc, selected, shownText(fields));
}

void CGrText::drawShown(DrawContext& dc, Selection selected, const std::string& shown)
{
    const int32_t turned = rotation();
    LogFont upright = font;
    if (turned != 0) {
        // The block turns as a whole, not each line on its own.
        upright.escapement = 0;
        upright.orientation = 0;
    }
    const LogFont oldFont = dc.selectFont(upright);
    dc.setTextColor(textColor); // left set, as the drawing code after us expects
    const BkMode oldMode = dc.setBkMode(BkMode::Transparent);

    Rect measured;
    if (layout.shrinkToFit && layout.fitWidth > 0) {
        selectFittedFont(dc, shown, upright, layout.fitWidth);
        measured = dc.measureText(shown, bounds);
        measured.right = clamp32(int64_t(bounds.left) + layout.fitWidth);
    } else {
        // One letter wider than the text, so the pointer can take hold of it.
        measured = dc.measureText(shown, bounds, "X");
    }
    // The anchored edge stays; the others follow the text.
    const int64_t width = int64_t(measured.right) - measured.left;
    switch (layout.anchor) {
    case TextAlign::Left: bounds.right = measured.right; break;
    case TextAlign::Right: bounds.left = clamp32(int64_t(bounds.right) - width); break;
    case TextAlign::Centre:
        bounds.left = clamp32(floorHalf(int64_t(bounds.left) + bounds.right) - floorHalf(width));
        bounds.right = clamp32(int64_t(bounds.left) + width);
        break;
    }
    bounds.bottom = measured.bottom;
    const Rect drawn = offset(bounds, -int64_t(refPoint.x), -int64_t(refPoint.y));
    const Point pivot = anchorPoint(drawn);
    const TextTurn oldTurn = dc.setTextTurn({turned != 0 ? pivot : Point{}, turned});
    dc.drawText(shown, drawn, formatOf(layout.align));
    dc.setTextTurn(oldTurn);

    dc.setBkMode(oldMode);
    dc.selectFont(oldFont);

    if (!showsMark(dc, selected))
        return;
    SelectionMark mark(dc, printEnabled);
    const Rect around{clamp32(int64_t(drawn.left) - 1), clamp32(int64_t(drawn.top) - 1), clamp32(int64_t(drawn.right) + 1),
                      clamp32(int64_t(drawn.bottom) + 1)};
    if (turned == 0) {
        mark.rectangle(around);
        return;
    }
    const Turn turn(turned, pivot);
    std::vector<Point> corners;
    for (const auto& [x, y] : {std::pair{around.left, around.top}, {around.right, around.top},
                               {around.right, around.bottom}, {around.left, around.bottom}, {around.left, around.top}}) {
        const auto [tx, ty] = turn.apply(x, y);
        corners.push_back({roundTo32(tx), roundTo32(ty)});
    }
    mark.polyline(corners);
}

std::string CGrText::shownText(const FieldContext& fields) const
{
    std::string shown = ExpandFieldCodes(text, fields);
    if (layout.slashedZero && shown.find('0') != std::string::npos)
        shown = ReplaceAll(shown, "0", "\xC3\x98"); // Ø in UTF-8
    return shown;
}

void CGrText::OpenDialog()
{
    openDialogThroughHost();
}

int CGrText::HitTest(int32_t x, int32_t y)
{
    Point p{clamp32(int64_t(x) + refPoint.x), clamp32(int64_t(y) + refPoint.y)};
    if (const int32_t turned = rotation(); turned != 0) {
        // The point turned back into the upright block.
        const auto [ux, uy] = Turn(turned, anchorPoint(bounds)).undo(p.x, p.y);
        p = {int32_t(std::clamp(std::floor(ux), double(INT32_MIN), double(INT32_MAX))),
             int32_t(std::clamp(std::floor(uy), double(INT32_MIN), double(INT32_MAX)))};
    }
    return bounds.normalized().contains(p) ? 1 : 0;
}

std::string CGrText::GetDisplayText() const
{
    return text;
}

std::string CGrText::nextFieldCodeText(std::string text)
{
    if (text.size() <= 1 || text.back() != '>')
        return text;
    const size_t at = text.size() - 2;
    const char c = text[at];
    // Only the last character counts: <TIME9> gives <TIME10>, <TIME10> gives <TIME101>.
    if (c >= '1' && c <= '9')
        return text.substr(0, at) + std::to_string(c - '0' + 1) + ">";
    return text.substr(0, at + 1) + "1>";
}

void CGrText::CopyFrom(const CGrBase& source)
{
    CGrBase::CopyFrom(source);
    const auto* other = dynamic_cast<const CGrText*>(&source);
    if (!other)
        return;
    text = nextFieldCodeText(other->text);
    bounds = other->bounds;
    textColor = other->textColor;
    reserved = other->reserved;
    font = other->font;
    layout = other->layout;
    bounds = offset(bounds, 0, -duplicateDrop(int64_t(bounds.bottom) - bounds.top));
}
