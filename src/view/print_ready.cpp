// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/print_ready.h"

#include "card/card_document.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "view/draw_view.h"

#include <QPageSize>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

int32_t mmToUnits(double mm)
{
    return int32_t(std::lround(mm / 0.0254));
}

// Within this of the card's edge an object counts as touching it: a drag
// seldom lands exactly on it.
constexpr int32_t kTouchUnits = 10;

// Grows the edge objects for one drawing, and puts them back after it.
class BleedGrowth {
public:
    BleedGrowth(CCardwiseDoc& doc, int32_t bleed)
    {
        const int32_t w = doc.cardWidth();
        const int32_t h = doc.cardHeight();
        for (const auto& object : doc.objects()) {
            auto* rect = dynamic_cast<CGrRect*>(object.get());
            if (!rect)
                continue;
            const bool picture = rect->GetRuntimeClass() == &CGrPicture::runtimeClass;
            const bool filledRect = rect->GetRuntimeClass() == &CGrRect::runtimeClass && rect->fillOn;
            if (!picture && !filledRect)
                continue;
            Rect& b = rect->bounds;
            const Rect old = b;
            // Bounds may run either way round (a mirrored picture).
            int32_t& left = b.left <= b.right ? b.left : b.right;
            int32_t& right = b.left <= b.right ? b.right : b.left;
            int32_t& top = b.top >= b.bottom ? b.top : b.bottom;
            int32_t& bottom = b.top >= b.bottom ? b.bottom : b.top;
            if (left <= kTouchUnits)
                left = std::min(left, -bleed);
            if (right >= w - kTouchUnits)
                right = std::max(right, w + bleed);
            if (top >= -kTouchUnits)
                top = std::max(top, bleed);
            if (bottom <= -h + kTouchUnits)
                bottom = std::min(bottom, -h - bleed);
            if (!(b == old))
                grown_.emplace_back(rect, old);
        }
    }
    ~BleedGrowth()
    {
        for (auto& [rect, old] : grown_)
            rect->bounds = old;
    }
    BleedGrowth(const BleedGrowth&) = delete;
    BleedGrowth& operator=(const BleedGrowth&) = delete;

private:
    std::vector<std::pair<CGrRect*, Rect>> grown_;
};

} // namespace

PrintReadyPage printReadyPage(const CCardwiseDoc& doc, double bleedMm)
{
    const double gap = std::max(bleedMm, kCropMarkGapMm);
    // A millimetre of paper beyond the marks.
    const double margin = gap + kCropMarkLengthMm + 1;
    const QSizeF card(doc.cardWidth() * 0.0254, doc.cardHeight() * 0.0254);
    const QSizeF paper(card.width() + 2 * margin, card.height() + 2 * margin);
    PrintReadyPage page;
    page.layout = QPageLayout(QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                              QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter, QMarginsF());
    page.trimMm = QRectF(QPointF(margin, margin), card);
    page.bleedMm = page.trimMm.adjusted(-bleedMm, -bleedMm, bleedMm, bleedMm);
    page.marginMm = margin;
    return page;
}

void drawPrintReadyCard(DrawContext& dc, CCardwiseDoc& doc, const ViewDrawing& drawing, double bleedMm)
{
    const int32_t bleed = mmToUnits(bleedMm);
    {
        const BleedGrowth growth(doc, bleed);
        ViewDrawing grown = drawing;
        grown.bleed = bleed;
        DrawView(dc, doc, grown);
    }
    const DrawState saved = dc.state();
    dc.setMapMode(MapMode::HiEnglish);
    // About a quarter of a point: thin, and still there after the press.
    dc.selectPen(Pen::solid(3, 0));
    const int32_t gap = mmToUnits(std::max(bleedMm, kCropMarkGapMm));
    const int32_t far = gap + mmToUnits(kCropMarkLengthMm);
    const int32_t w = doc.cardWidth();
    const int32_t h = doc.cardHeight();
    for (const int32_t x : {0, w}) {
        const int32_t out = x == 0 ? -1 : 1; // away from the card
        for (const int32_t y : {0, -h}) {
            const int32_t up = y == 0 ? 1 : -1;
            dc.line({x + out * gap, y}, {x + out * far, y});
            dc.line({x, y + up * gap}, {x, y + up * far});
        }
    }
    dc.restoreState(saved);
}
