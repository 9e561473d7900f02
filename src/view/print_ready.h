// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card as a print shop takes it: a page of its own whose middle is the
// card (the trim, TrimBox), grown by the bleed on every side (BleedBox),
// inside a slug that carries the crop marks. The objects that touch the
// card's edge (a filled rectangle, a picture) reach out over the bleed on
// that side, so that no white edge shows where the cut strays; the crop
// marks lie on the trim lines, starting outside the bleed.

#include "platform/draw_context.h"

#include <QPageLayout>
#include <QRectF>

class CCardwiseDoc;
struct ViewDrawing;

// What the shops ask for; 0 is a page without bleed.
constexpr double kDefaultBleedMm = 3;
constexpr double kMaxBleedMm = 20;
// Each crop mark's length, and the least gap between it and the trim.
constexpr double kCropMarkLengthMm = 5;
constexpr double kCropMarkGapMm = 2;

struct PrintReadyPage {
    QPageLayout layout; // the whole page, no margins
    QRectF trimMm;      // from the page's top-left corner
    QRectF bleedMm;
    double marginMm = 0; // from the page's edge to the trim
};

// The page of the document's card with bleedMm of bleed.
PrintReadyPage printReadyPage(const CCardwiseDoc& doc, double bleedMm);

// Draws the card with its edge objects grown by the bleed, then the crop
// marks, on a printing context whose logical (0, 0) is the trim's corner.
// The document is as it was afterwards.
void drawPrintReadyCard(DrawContext& dc, CCardwiseDoc& doc, const ViewDrawing& drawing, double bleedMm);
