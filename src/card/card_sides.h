// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card's two sides and the sheet of plain paper its cards are printed
// on, as the template keeps them (extension record 6). A template may name
// its other side: the contact side of a picture side, or the picture side
// of a contact side; the path is relative to the template's own folder, so
// the pair moves together.

#include "card/label_sheet.h"

#include <QString>

#include <cstdint>
#include <optional>

// The edge a printed sheet is turned over to reach its second side: the
// long one (a book's page, portrait paper) or the short one (a calendar's).
enum class FlipEdge : int32_t { Long = 0, Short = 1 };

// Several cards a sheet of plain paper, in QSL media: a grid of as many
// cards as fit (count 0) or of count cards, gapMm apart, centred on the
// paper, with cut marks outside the cards.
struct CardSheet {
    int32_t count = 0;
    double gapMm = 0.0;
    PaperSize paper{QStringLiteral("A4"), 210.0, 297.0};
    friend bool operator==(const CardSheet&, const CardSheet&) = default;
};

struct CardSides {
    QString otherSide;          // the other side's template, relative to this one; empty: one side
    bool isBack = false;        // this template is the second side (the contact side) of otherSide
    FlipEdge flip = FlipEdge::Long;
    std::optional<CardSheet> sheet; // none: one card a page, as before
    bool isDefault() const { return otherSide.isEmpty() && !isBack && flip == FlipEdge::Long && !sheet; }
    bool twoSided() const { return !otherSide.isEmpty(); }
    friend bool operator==(const CardSides&, const CardSides&) = default;
};

// Cards a sheet a user may ask for; a gap beyond any paper.
constexpr int32_t kMaxCardsPerSheet = 256;
constexpr double kMaxCardGapMm = 100.0;
