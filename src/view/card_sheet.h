// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the cards go on a sheet of plain paper, and where their second
// sides go so that each lands behind its first after the sheet is turned
// over. A sheet of cards is laid out as a label sheet (a grid with a
// pitch), so it is drawn, filled with contacts and checked like one; the
// second side's grid is the first's mirrored, its pitch turned round, so
// that slot k of either side is the same card.

#include "card/card_sides.h"
#include "card/label_sheet.h"

#include <optional>
#include <vector>

class CCardwiseDoc;

// The cards of one side of a sheet: the grid, how many of its places are
// used (slot 0 ... count - 1), and whether the cut marks are drawn.
struct CardPlacement {
    LabelSheet grid;
    int count = 1;
    bool cutMarks = false;
    friend bool operator==(const CardPlacement&, const CardPlacement&) = default;
};

// How many cards of cardWidthMm x cardHeightMm fit on the sheet's paper,
// gapMm apart, across and down.
struct CardsThatFit {
    int across = 0;
    int down = 0;
    int total() const { return across * down; }
};
CardsThatFit cardsThatFit(double cardWidthMm, double cardHeightMm, const CardSheet& sheet);

// The grid of as many cards as fit (sheet.count 0) or of sheet.count
// cards, filled row by row and centred on the paper as a block; none when
// no card fits, or fewer than sheet.count.
std::optional<CardPlacement> placeCards(double cardWidthMm, double cardHeightMm, const CardSheet& sheet);

// Whether turning a sheet of this paper over `edge` mirrors it left to
// right (else top to bottom): the long edge of portrait paper is upright.
bool flipMirrorsAcross(const PaperSize& paper, FlipEdge edge);

// The second side of `front` on paper `paper`: every card at its mirror
// image, so that after the flip it lies behind the first side's card of
// the same slot.
CardPlacement mirroredPlacement(const CardPlacement& front, const PaperSize& paper, FlipEdge edge);

// One cut mark: a segment in millimetres from the paper's top-left corner
// (x right, y down).
struct CutMark {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// The marks of every cut line, outside the block of cards: each card
// edge's line carries a mark on both sides of the block, from kCutMarkGapMm
// off the block for kCutMarkLengthMm (less where the paper ends sooner).
constexpr double kCutMarkGapMm = 1.0;
constexpr double kCutMarkLengthMm = 5.0;
std::vector<CutMark> cutMarks(const CardPlacement& cards, const PaperSize& paper);

// The cards a document prints on one side of a sheet: its sheet of cards
// in QSL media, else none (one card a page, or its labels).
std::optional<CardPlacement> documentCards(const CCardwiseDoc& doc);
// The paper of the document's sheet of cards, if it has one.
std::optional<PaperSize> documentCardPaper(const CCardwiseDoc& doc);
