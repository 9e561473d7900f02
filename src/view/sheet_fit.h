// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a page must be to go to the printer: in Labels media a sheet that
// holds at least one label, and every label (in QSL media the card) on the
// paper. Every print path asks before it draws anything, so a page that
// cannot be printed prints nothing and leaves the queue as it was.

#include "card/label_sheet.h"
#include "view/page_geometry.h"

#include <QString>
#include <optional>

class CCardwiseDoc;

// The label grid of the document's sheet, the same for the QSL data, the
// drawing and the queue print: NumX x NumY, each side kept to
// 0 ... QslData::kMaxSide. A side below 1 is a sheet that holds no label.
struct SheetGrid {
    int numX = 0;
    int numY = 0;
    int slotCount() const { return numX * numY; }
    bool holdsLabels() const { return numX > 0 && numY > 0; }
};
SheetGrid sheetGrid(const CCardwiseDoc& doc);
// The cards one sheet of the queue print takes: every label in Labels
// media, the cards of a sheet of cards, else 1.
int cardsPerSheet(const CCardwiseDoc& doc);

// Where the label of column c, row r lies, in length units from the
// paper's top-left corner (x right, y down). Each corner is rounded on its
// own from the sheet's millimetres, so a catalogue sheet's labels stay
// within a hundredth of a millimetre of their place however many rows it
// has; a sheet in thousandths lands exactly where its numbers say.
struct LabelPlace {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};
LabelPlace labelPlace(const LabelSheet& sheet, int column, int row);

// How far a label or the card may reach past an edge of the paper and still
// count as on it, in length units (0.25 mm): a rounding hair. Lengths typed
// in millimetres are rounded to 0.001 in (half a unit each, a few along a
// row of pitches), and the paper's size to whole device pixels.
constexpr int32_t kPaperTolerance = 10;

// In Labels media, why the sheet cannot take a contact; nothing otherwise.
std::optional<QString> labelCountRefusal(const CCardwiseDoc& doc);

// Why the page cannot be printed on the paper of `page`: a sheet without
// labels, or labels (the card) reaching past the paper's edge, with both
// sizes in millimetres. Nothing when it can. Paper media prints on the
// paper itself and is never refused.
// sheetOfCards false: a template's sheet of cards prints one card a page.
std::optional<QString> printRefusal(const CCardwiseDoc& doc, const PageGeometry& page, bool sheetOfCards = true);
