// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/draw_view.h"

#include "card/card_document.h"
#include "card/card_math.h"
#include "card/gr_base.h"
#include "qso/qsl_data.h"
#include "view/object_geometry.h"
#include "view/ruler_marks.h"
#include "view/sheet_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr ColorRef kSurround = rgb(128, 128, 128);
constexpr ColorRef kPaper = rgb(255, 255, 255);
constexpr ColorRef kGridLine = rgb(120, 144, 176);
constexpr ColorRef kGuideLine = rgb(230, 0, 150);
// The grid's lines stay at least this many pixels apart: closer ones are
// left out, every second, fifth, tenth ... drawn.
constexpr double kGridMinPixels = 8;
// A cut mark's line, in length units: 0.1 mm.
constexpr int32_t kCutMarkWidth = 4;

int32_t clamp32(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

const QsoList* slotList(const QslData* data, int index)
{
    return data ? data->slot(index) : nullptr;
}

// Paper never shows the preview: it gets the QSL data or the codes.
const QsoList* screenPreview(const DrawContext& dc, const ViewDrawing& drawing)
{
    return dc.isPrinting() ? nullptr : drawing.preview;
}

void drawCardOutline(DrawContext& dc, const CCardwiseDoc& doc, const PageGeometry& page)
{
    const int64_t x0 = int64_t(page.pageOrigin.x) - 1;
    const int64_t y0 = int64_t(page.pageOrigin.y) + 1;
    const int64_t x1 = int64_t(page.pageOrigin.x) + doc.cardWidth() + 1;
    const int64_t y1 = int64_t(page.pageOrigin.y) - doc.cardHeight() - 1;
    const std::array<Point, 5> outline{Point{clamp32(x0), clamp32(y0)}, Point{clamp32(x1), clamp32(y0)},
                                       Point{clamp32(x1), clamp32(y1)}, Point{clamp32(x0), clamp32(y1)},
                                       Point{clamp32(x0), clamp32(y0)}};
    const Pen old = dc.selectPen(Pen::solid(1, 0));
    dc.polyline(outline);
    dc.selectPen(old);
}

// The grey around the paper, drawn in the paper's frame so that its edges
// meet the paper's exactly and every pixel is filled once: a second fill
// of the window is a sixth of a repaint. `deviceArea` is in pixels from the
// frame's device (0, 0); the strips reach a unit past it on every side.
// The selection's marks: a blue frame a little outside each object with
// solid corners, apart from the red marks of the current object; and the
// rubber band, dotted. Never clipped to the card.
void drawSelection(DrawContext& dc, const CCardwiseDoc& doc, const ViewDrawing& drawing)
{
    constexpr ColorRef kBlue = rgb(0, 90, 255);
    const std::optional<ClipRect> clip = dc.selectClip(std::nullopt);
    const Brush oldBrush = dc.selectBrush(Brush::none());
    const Pen oldPen = dc.selectPen(Pen{PenStyle::Solid, 0, kBlue});
    for (const int i : drawing.selected) {
        if (i < 0 || size_t(i) >= doc.objects().size())
            continue;
        const Rect r = cardmath::inflated(objectBounds(*doc.objects()[size_t(i)]), 40);
        dc.rectangle(r);
        for (const Point corner : {Point{r.left, r.top}, Point{r.right, r.top}, Point{r.left, r.bottom},
                                   Point{r.right, r.bottom}})
            dc.fillSolidRect(cardmath::inflated({corner.x, corner.y, corner.x, corner.y}, 30), kBlue);
    }
    if (drawing.rubberBand) {
        dc.selectPen(Pen{PenStyle::Dot, 0, kBlue});
        dc.rectangle(drawing.rubberBand->normalized());
    }
    dc.selectPen(oldPen);
    dc.selectBrush(oldBrush);
    dc.selectClip(clip);
}

void fillSurround(DrawContext& dc, const Rect& deviceArea, const Rect& paper)
{
    const Point o = dc.windowOrigin();
    const double unitsPerPixelX = 1000.0 / std::max(1, dc.logPixelsX());
    const double unitsPerPixelY = 1000.0 / std::max(1, dc.logPixelsY());
    const int32_t left = clamp32(int64_t(o.x) + int64_t(std::floor(deviceArea.left * unitsPerPixelX)) - 1);
    const int32_t right = clamp32(int64_t(o.x) + int64_t(std::ceil(deviceArea.right * unitsPerPixelX)) + 1);
    const int32_t top = clamp32(int64_t(o.y) - int64_t(std::floor(deviceArea.top * unitsPerPixelY)) + 1);
    const int32_t bottom = clamp32(int64_t(o.y) - int64_t(std::ceil(deviceArea.bottom * unitsPerPixelY)) - 1);
    // A context fills a rectangle whichever way round it runs: strips the
    // paper covers are left out, not turned inside out.
    if (top > paper.top)
        dc.fillSolidRect({left, top, right, paper.top}, kSurround);
    if (bottom < paper.bottom)
        dc.fillSolidRect({left, paper.bottom, right, bottom}, kSurround);
    if (left < paper.left)
        dc.fillSolidRect({left, paper.top, paper.left, paper.bottom}, kSurround);
    if (right > paper.right)
        dc.fillSolidRect({paper.right, paper.top, right, paper.bottom}, kSurround);
}

// The grid through the objects' origin, over `area` (normalised).
void drawGrid(DrawContext& dc, const Rect& area, double spacing)
{
    if (!(spacing > 0))
        return;
    const Rect a = area.normalized();
    const double pixels = spacing * std::min(dc.logPixelsX(), dc.logPixelsY()) / 1000.0;
    const double step = spacing * gridLineStep(pixels, kGridMinPixels);
    // Dotted, so that it reads on light and dark backgrounds alike and
    // hides little of them.
    const Pen old = dc.selectPen(Pen{PenStyle::Dot, 0, kGridLine});
    for (double k = std::ceil(a.left / step); k * step <= a.right; ++k) {
        const int32_t x = clamp32(std::llround(k * step));
        dc.line({x, a.top}, {x, a.bottom});
    }
    for (double k = std::ceil(a.top / step); k * step <= a.bottom; ++k) {
        const int32_t y = clamp32(std::llround(k * step));
        dc.line({a.left, y}, {a.right, y});
    }
    dc.selectPen(old);
}

// The lines a drag snapped to, across `area`.
void drawGuides(DrawContext& dc, const Rect& area, const std::vector<snapping::Guide>& guides)
{
    if (guides.empty())
        return;
    const Rect a = area.normalized();
    const std::optional<ClipRect> clip = dc.selectClip(std::nullopt);
    const Pen old = dc.selectPen(Pen::solid(0, kGuideLine));
    for (const snapping::Guide& g : guides) {
        if (g.vertical)
            dc.line({g.at, a.top}, {g.at, a.bottom});
        else
            dc.line({a.left, g.at}, {a.right, g.at});
    }
    dc.selectPen(old);
    dc.selectClip(clip);
}

void drawPrintableArea(DrawContext& dc, const PageGeometry& page)
{
    const int32_t right = clamp32(int64_t(page.printableSize.cx) - 10);
    const int32_t bottom = clamp32(10 - int64_t(page.printableSize.cy));
    const std::array<Point, 5> frame{Point{-10, 10}, Point{right, 10}, Point{right, bottom}, Point{-10, bottom},
                                     Point{-10, 10}};
    const Pen old = dc.selectPen(Pen{PenStyle::Dot, 1, 0});
    dc.polyline(frame);
    dc.selectPen(old);
}

int64_t mmUnits(double mm)
{
    return std::llround(std::clamp(mm / kMmPerMil, -1e15, 1e15));
}

// On paper, the template once a place of `cards`, each card clipped to
// itself, then the cut marks over everything.
void drawCards(DrawContext& dc, CCardwiseDoc& doc, const ViewDrawing& drawing, const CardPlacement& cards)
{
    const PageGeometry& page = drawing.page;
    const Point o = dc.windowOrigin();
    const QslData* data = drawing.qslData;
    const int columns = std::max(1, cards.grid.columns);
    for (int k = 0; k < cards.count; ++k) {
        const QsoList* list = data ? data->slot(k) : nullptr;
        if (data && (!list || list->isEmpty()))
            continue;
        const LabelPlace place = labelPlace(cards.grid, k % columns, k / columns);
        dc.setWindowOrigin({clamp32(int64_t(o.x) - place.left - page.pageOrigin.x),
                            clamp32(int64_t(o.y) + place.top - page.pageOrigin.y)});
        const std::optional<ClipRect> outside = dc.state().clip;
        dc.setClipRect({0, 0, clamp32(place.width), clamp32(-place.height)});
        for (const std::unique_ptr<CGrBase>& object : doc.objects())
            if (object->printEnabled)
                object->Draw(dc, Selection::None, {list, drawing.link});
        dc.selectClip(outside);
        dc.setWindowOrigin(o);
    }
    if (!cards.cutMarks)
        return;
    const Pen old = dc.selectPen(Pen::solid(kCutMarkWidth, rgb(0, 0, 0)));
    const auto at = [&](double xMm, double yMm) {
        return Point{clamp32(int64_t(page.pageOrigin.x) + mmUnits(xMm)), clamp32(int64_t(page.pageOrigin.y) - mmUnits(yMm))};
    };
    for (const CutMark& m : cutMarks(cards, cards.grid.paper))
        dc.line(at(m.x0, m.y0), at(m.x1, m.y1));
    dc.selectPen(old);
}

} // namespace

std::optional<Rect> labelCell(const CCardwiseDoc& doc, const PageGeometry& page, int column, int row)
{
    const LabelSheet sheet = doc.labelSheet();
    const SheetGrid grid = sheetGrid(doc);
    const LabelPlace label = labelPlace(sheet, column, row);
    if (label.width <= 0 || label.height <= 0)
        return std::nullopt;
    // Paper coordinates, y down. A neighbour's edge and this label's meet
    // at the same middle from either side, so the cells never overlap.
    const int64_t left = label.left;
    const int64_t top = label.top;
    const int64_t right = left + label.width;
    const int64_t bottom = top + label.height;
    int64_t cellLeft = 0;
    int64_t cellTop = 0;
    int64_t cellRight = page.paperSize.cx;
    int64_t cellBottom = page.paperSize.cy;
    if (column > 0) {
        const LabelPlace before = labelPlace(sheet, column - 1, row);
        cellLeft = (before.left + before.width + left) / 2;
    }
    if (column + 1 < grid.numX)
        cellRight = (right + labelPlace(sheet, column + 1, row).left) / 2;
    if (row > 0) {
        const LabelPlace above = labelPlace(sheet, column, row - 1);
        cellTop = (above.top + above.height + top) / 2;
    }
    if (row + 1 < grid.numY)
        cellBottom = (bottom + labelPlace(sheet, column, row + 1).top) / 2;
    // Never inside the label itself: labels that overlap, a label off the
    // paper, a page of no known size.
    cellLeft = std::min(cellLeft, left);
    cellTop = std::min(cellTop, top);
    cellRight = std::max(cellRight, right);
    cellBottom = std::max(cellBottom, bottom);
    return Rect{clamp32(cellLeft - left), clamp32(top - cellTop), clamp32(cellRight - left), clamp32(top - cellBottom)};
}

Rect labelFrame(const CCardwiseDoc& doc)
{
    const LabelPlace label = labelPlace(doc.labelSheet(), 0, 0);
    return {0, 0, clamp32(label.width), clamp32(-label.height)};
}

Rect cardCell(const CCardwiseDoc& doc, const PageGeometry& page)
{
    return {page.pageOrigin.x, page.pageOrigin.y, clamp32(int64_t(page.pageOrigin.x) + doc.cardWidth()),
            clamp32(int64_t(page.pageOrigin.y) - doc.cardHeight())};
}

Rect paperCell(const PageGeometry& page)
{
    return {page.pageOrigin.x, page.pageOrigin.y, clamp32(int64_t(page.pageOrigin.x) + page.paperSize.cx),
            clamp32(int64_t(page.pageOrigin.y) - page.paperSize.cy)};
}

Rect editingArea(const CCardwiseDoc& doc, const PageGeometry& page)
{
    switch (doc.media()) {
    case Media::Labels: return labelFrame(doc);
    case Media::Qsl: return cardCell(doc, page);
    default: return paperCell(page);
    }
}

void DrawView(DrawContext& dc, CCardwiseDoc& doc, const ViewDrawing& drawing)
{
    const DrawState saved = dc.state();
    const bool screen = !dc.isPrinting();
    const PageGeometry& page = drawing.page;

    dc.setMapMode(MapMode::HiEnglish);
    if (screen) {
        dc.setWindowOrigin(kPageInset);
        const Rect paper{0, 0, page.paperSize.cx, -page.paperSize.cy};
        fillSurround(dc, drawing.deviceArea, paper);
        dc.fillSolidRect(paper, kPaper);
        dc.setWindowOrigin({kPageInset.x + page.pageOrigin.x, kPageInset.y + page.pageOrigin.y});
    }

    const std::optional<CardPlacement> cards = screen                ? std::nullopt
                                               : drawing.cards         ? drawing.cards
                                               : drawing.sheetOfCards ? documentCards(doc)
                                                                       : std::nullopt;
    if (cards) {
        drawCards(dc, doc, drawing, *cards);
    } else if (doc.media() == Media::Labels) {
        const SheetGrid grid = sheetGrid(doc);
        const LabelSheet sheet = doc.labelSheet();
        const int columns = grid.numX;
        const int rows = grid.numY;
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                if (screen) {
                    const LabelPlace label = labelPlace(sheet, c, r);
                    const int64_t left = label.left + page.pageOrigin.x;
                    const int64_t top = int64_t(page.pageOrigin.y) - label.top;
                    const Brush old = dc.selectBrush(Brush::none());
                    dc.roundRect({clamp32(left), clamp32(top), clamp32(left + label.width), clamp32(top - label.height)},
                                 100, 100);
                    dc.selectBrush(old);
                }
                DrawLabel(c, r, dc, doc, drawing);
            }
        }
    } else {
        const QsoList* list = drawing.qslData ? slotList(drawing.qslData, 0) : screenPreview(dc, drawing);
        const std::optional<ClipRect> outside = dc.state().clip;
        if (doc.media() == Media::Qsl) {
            const Rect cell = cardCell(doc, drawing.page);
            const int32_t b = screen ? 0 : drawing.bleed;
            dc.setClipRect({cell.left - b, cell.top + b, cell.right + b, cell.bottom - b});
        }
        for (size_t i = 0; i < doc.objects().size(); ++i) {
            CGrBase& object = *doc.objects()[i];
            if (!screen && !object.printEnabled)
                continue;
            const Selection selected =
                screen && int(i) == drawing.currentObject ? Selection::Selected : Selection::None;
            object.Draw(dc, selected, {list, drawing.link});
        }
        // Over the objects: a card is mostly a filled background.
        if (screen)
            drawGrid(dc, editingArea(doc, page), drawing.gridSpacing);
        dc.selectClip(outside);
        if (screen) {
            drawSelection(dc, doc, drawing);
            drawGuides(dc, editingArea(doc, page), drawing.guides);
            drawCardOutline(dc, doc, page);
            if (drawing.showPrintableArea)
                drawPrintableArea(dc, page);
        }
    }

    dc.restoreState(saved);
}

void DrawLabel(int column, int row, DrawContext& dc, CCardwiseDoc& doc, const ViewDrawing& drawing)
{
    const bool screen = !dc.isPrinting();
    const PageGeometry& page = drawing.page;
    const Point o = dc.windowOrigin();
    const LabelPlace label = labelPlace(doc.labelSheet(), column, row);
    dc.setWindowOrigin({clamp32(int64_t(o.x) - label.left - page.pageOrigin.x),
                        clamp32(int64_t(o.y) + label.top - page.pageOrigin.y)});

    const QslData* data = drawing.qslData;
    const QsoList* list = data ? data->slot(column, row) : screenPreview(dc, drawing);
    const bool shows = !data || (list && !list->isEmpty());
    if (shows) {
        const std::optional<ClipRect> sheet = dc.state().clip;
        if (const std::optional<Rect> cell = labelCell(doc, page, column, row))
            dc.setClipRect(*cell);
        for (size_t k = 0; k < doc.objects().size(); ++k) {
            CGrBase& object = *doc.objects()[k];
            if (!screen && !object.printEnabled)
                continue;
            // The top-left label is the one being edited: its current
            // object shows its codes as typed, not the slot's contact.
            if (screen && column == 0 && row == 0 && int(k) == drawing.currentObject)
                object.Draw(dc, Selection::Selected, {nullptr, drawing.link});
            else
                object.Draw(dc, Selection::None, {list, drawing.link});
        }
        if (screen)
            drawGrid(dc, labelFrame(doc), drawing.gridSpacing);
        dc.selectClip(sheet);
        if (screen && column == 0 && row == 0) {
            drawSelection(dc, doc, drawing);
            drawGuides(dc, labelFrame(doc), drawing.guides);
        }
    }
    dc.setWindowOrigin(o);
}
