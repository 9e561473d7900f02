// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the page: one routine for the screen, the print preview and the
// printer. On screen (dc.isPrinting() false) it adds the editing aids: the
// grey surround, the white paper, the card or label outlines and the
// printable-area frame. On a printer it draws only the printable objects,
// with logical (0, 0) at the printable-area corner, which is where the
// context's window origin (0, 0) must put it: a PainterDrawContext whose
// device origin is the printable corner of a full-page painter.

#include "platform/draw_context.h"
#include "view/card_sheet.h"
#include "view/page_geometry.h"
#include "view/snapping.h"

#include <optional>
#include <vector>

class CCardwiseDoc;
class DdeLink;
class QslData;
class QsoList;

struct ViewDrawing {
    PageGeometry page;
    int currentObject = -1; // drawn selected (never on paper)
    // Screen only: the selection's objects, marked with a blue frame and
    // corners, and the rubber band being drawn (card coordinates).
    std::vector<int> selected;
    std::optional<Rect> rubberBand;
    bool showPrintableArea = true;
    // Printing a card for a print shop: its cell grown by this many length
    // units on every side, so that what reaches into the bleed shows.
    int32_t bleed = 0;
    // Screen only: the grid's spacing in length units (0: no grid), drawn
    // faintly under the objects across the card, each label or the paper;
    // and the guide lines of a snapped drag, across the same area.
    double gridSpacing = 0;
    std::vector<snapping::Guide> guides;
    // The contacts: slot 0 for a card, one slot per label. None shows the
    // template as typed (or the DDE values).
    const QslData* qslData = nullptr;
    // The link whose item values the plain codes show while it is active.
    const DdeLink* link = nullptr;
    // Screen only: the contacts a card or label shows while there is no QSL
    // data ("Show contact data"); none shows the codes as typed.
    const QsoList* preview = nullptr;
    // Screen only: the device pixels to fill, grey around the paper, from
    // (0, 0) of the scroll area; the client area raised to the drawing
    // extent.
    Rect deviceArea;
    // On paper: the cards to draw the template as, one a place with its
    // slot's contacts (the second side of a sheet, or of a card). None:
    // the document's own sheet of cards, if it has one, else its card or
    // labels.
    std::optional<CardPlacement> cards;
    // False: one card a page even for a template with a sheet of cards
    // (cards as image files).
    bool sheetOfCards = true;
};

// Leaves the context's selected objects and mapping as it found them.
void DrawView(DrawContext& dc, CCardwiseDoc& doc, const ViewDrawing& drawing);

// The template in the label of column c, row r, clipped to its cell:
// blank when there is QSL data and the label's slot holds no contact.
void DrawLabel(int column, int row, DrawContext& dc, CCardwiseDoc& doc, const ViewDrawing& drawing);

// The cells the objects are clipped to, so that no contact's text lands on
// its neighbour's label. A label's cell, in its own frame, is the label
// grown to the middle of the gap to each neighbour and to the paper's edge
// where it has none, so that a frame drawn on the label's edge stays whole;
// a label of no size clips nothing. The card's is the card at the paper
// corner (the page frame). Paper media has no cell: its objects draw on the
// whole page.
std::optional<Rect> labelCell(const CCardwiseDoc& doc, const PageGeometry& page, int column, int row);
Rect cardCell(const CCardwiseDoc& doc, const PageGeometry& page);
// A label's own size at its corner, in the label frame.
Rect labelFrame(const CCardwiseDoc& doc);
// The paper in the objects' frame (Paper media's area for the grid).
Rect paperCell(const PageGeometry& page);
// The area the grid and guides cover in the objects' frame: the card, the
// top-left label, or the paper, as the media has it.
Rect editingArea(const CCardwiseDoc& doc, const PageGeometry& page);
