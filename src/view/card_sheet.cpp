// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/card_sheet.h"

#include "card/card_document.h"

#include <algorithm>
#include <cmath>

namespace {

// Cards of `size` a side, `gap` apart, along a paper `length` long.
int fitAlong(double length, double size, double gap)
{
    // Both tests are written as negations so that a NaN size or length also gives 0 instead of
    // reaching the int conversion below.
    if (!(size > 0) || !(length >= size))
        return 0;
    // The first card takes size, each further one size + gap: 90 mm cards 5 mm apart on 297 mm
    // give 207 / 95 = 2.18, so 2 + 1 = 3. The 1e-9 keeps an exact fit from losing its last card to
    // rounding.
    return int(std::floor((length - size) / (size + gap) + 1e-9)) + 1;
}

} // namespace

CardsThatFit cardsThatFit(double cardWidthMm, double cardHeightMm, const CardSheet& sheet)
{
    const double gap = std::max(0.0, sheet.gapMm);
    // The cap holds for each direction by itself, not for the total.
    return {std::min(fitAlong(sheet.paper.widthMm, cardWidthMm, gap), kMaxCardsPerSheet),
            std::min(fitAlong(sheet.paper.heightMm, cardHeightMm, gap), kMaxCardsPerSheet)};
}

std::optional<CardPlacement> placeCards(double cardWidthMm, double cardHeightMm, const CardSheet& sheet)
{
    const CardsThatFit fit = cardsThatFit(cardWidthMm, cardHeightMm, sheet);
    const int count = sheet.count > 0 ? sheet.count : fit.total();
    // When nothing fits, total() is 0 and either test refuses. Past this point across is at least
    // 1, so the division below has a divisor.
    if (count < 1 || count > fit.total())
        return std::nullopt;
    const double gap = std::max(0.0, sheet.gapMm);
    const int across = std::min(fit.across, count);
    // Rounded up: 5 cards at 3 across need (5 + 2) / 3 = 2 rows, the second one not full.
    const int down = (count + across - 1) / across;
    CardPlacement cards;
    cards.count = count;
    cards.cutMarks = true;
    LabelSheet& g = cards.grid;
    g.paper = sheet.paper;
    g.columns = across;
    g.rows = down;
    g.widthMm = cardWidthMm;
    g.heightMm = cardHeightMm;
    g.pitchXMm = cardWidthMm + gap;
    g.pitchYMm = cardHeightMm + gap;
    // The block in use is centred, not the largest that would fit: two 90 mm cards 10 mm apart on
    // 210 mm leave (210 - 190) / 2 = 10 mm on the left.
    g.leftMm = (sheet.paper.widthMm - (across * cardWidthMm + (across - 1) * gap)) / 2;
    g.topMm = (sheet.paper.heightMm - (down * cardHeightMm + (down - 1) * gap)) / 2;
    return cards;
}

bool flipMirrorsAcross(const PaperSize& paper, FlipEdge edge)
{
    const bool portrait = paper.widthMm <= paper.heightMm;
    // True for portrait paper over its long edge and for landscape paper over its short one.
    // Square paper counts as portrait.
    return portrait == (edge == FlipEdge::Long);
}

CardPlacement mirroredPlacement(const CardPlacement& front, const PaperSize& paper, FlipEdge edge)
{
    CardPlacement back = front;
    LabelSheet& g = back.grid;
    if (flipMirrorsAcross(paper, edge)) {
        // The first card's right edge becomes its left one: on 210 mm paper a 90 mm card at 10
        // goes to 110, and with the pitch of 100 turned to -100 the next column lies at 10.
        g.leftMm = paper.widthMm - front.grid.leftMm - front.grid.widthMm;
        g.pitchXMm = -front.grid.pitchXMm;
    } else {
        g.topMm = paper.heightMm - front.grid.topMm - front.grid.heightMm;
        g.pitchYMm = -front.grid.pitchYMm;
    }
    return back;
}

std::vector<CutMark> cutMarks(const CardPlacement& cards, const PaperSize& paper)
{
    // The lines follow the whole grid; neither count nor the cutMarks flag is looked at here.
    const LabelSheet& g = cards.grid;
    // The block's edges, whichever way the pitch runs.
    const double x0 = std::min(g.leftMm, g.leftMm + (g.columns - 1) * g.pitchXMm);
    const double x1 = std::max(g.leftMm, g.leftMm + (g.columns - 1) * g.pitchXMm) + g.widthMm;
    const double y0 = std::min(g.topMm, g.topMm + (g.rows - 1) * g.pitchYMm);
    const double y1 = std::max(g.topMm, g.topMm + (g.rows - 1) * g.pitchYMm) + g.heightMm;
    std::vector<double> xs;
    std::vector<double> ys;
    for (int c = 0; c < g.columns; ++c) {
        xs.push_back(g.leftMm + c * g.pitchXMm);
        xs.push_back(g.leftMm + c * g.pitchXMm + g.widthMm);
    }
    for (int r = 0; r < g.rows; ++r) {
        ys.push_back(g.topMm + r * g.pitchYMm);
        ys.push_back(g.topMm + r * g.pitchYMm + g.heightMm);
    }
    // Cards without a gap share their cut line.
    const auto unique = [](std::vector<double>& v) {
        // Sorted first, since std::unique compares neighbours only.
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end(), [](double a, double b) { return std::fabs(a - b) < 1e-6; }), v.end());
    };
    unique(xs);
    unique(ys);
    std::vector<CutMark> marks;
    const auto along = [](double from, double limit, double dir) {
        // From kCutMarkGapMm off the block towards the paper's edge.
        const double start = from + dir * kCutMarkGapMm;
        // Negative when the gap already passes the paper's edge; the mark then gets length 0 and
        // is dropped below.
        const double room = dir > 0 ? limit - start : start - limit;
        const double length = std::min(kCutMarkLengthMm, room);
        return std::pair<double, double>{start, start + dir * std::max(0.0, length)};
    };
    for (const double x : xs) {
        // Marks of half a millimetre or less are left out.
        for (const auto& [a, b] : {along(y0, 0.0, -1), along(y1, paper.heightMm, 1)})
            if (std::fabs(b - a) > 0.5)
                marks.push_back({x, a, x, b});
    }
    for (const double y : ys) {
        for (const auto& [a, b] : {along(x0, 0.0, -1), along(x1, paper.widthMm, 1)})
            if (std::fabs(b - a) > 0.5)
                marks.push_back({a, y, b, y});
    }
    return marks;
}

std::optional<PaperSize> documentCardPaper(const CCardwiseDoc& doc)
{
    if (doc.media() != Media::Qsl || !doc.sides().sheet)
        return std::nullopt;
    return doc.sides().sheet->paper;
}

std::optional<CardPlacement> documentCards(const CCardwiseDoc& doc)
{
    if (doc.media() != Media::Qsl || !doc.sides().sheet)
        return std::nullopt;
    // The document's sizes are in mils, the sheet's in millimetres.
    return placeCards(doc.cardWidth() * kMmPerMil, doc.cardHeight() * kMmPerMil, *doc.sides().sheet);
}
