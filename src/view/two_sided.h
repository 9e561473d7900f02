// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a card's two sides. The template names its other side
// (card_sides.h); a print of either side prints the first side (the
// picture side) and then the second (the contact side) of every sheet. On
// a printer that prints both sides, and into a PDF, each sheet's two sides
// are two pages one after the other, in one job. On a printer that does
// not, the first sides are one job; then the user turns the stack over
// and the second sides, in the order the first sides came out, are a
// second. Either way a sheet counts as printed (for auto erase, the
// journal, the ledger) only once both its sides have reached the printer.

#include "view/draw_view.h"
#include "view/sheet_printer.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CCardwiseDoc;
class IniFile;
class QslData;
struct CardwiseState;

// The other side of `doc`, read from the path it names; null with the
// reason in `error` when it cannot be read (or names no other side).
std::unique_ptr<CCardwiseDoc> readOtherSide(const CCardwiseDoc& doc, IniFile* settings, QString& error);

// A two-sided card: the picture side and the contact side, whichever of
// them was opened; the one read beside it is owned here.
struct CardPair {
    CCardwiseDoc* first = nullptr;
    CCardwiseDoc* second = nullptr;
    std::unique_ptr<CCardwiseDoc> read;
    FlipEdge flip = FlipEdge::Long;
};
// None for a one-sided card; else the pair, or the reason in `error` when
// the other side cannot be read.
std::optional<CardPair> cardPair(CCardwiseDoc& doc, IniFile* settings, QString& error);

// Why the pair cannot be printed, if it cannot: two sides print as QSL
// cards of one size.
std::optional<QString> twoSidedRefusal(const CardPair& pair);

// Where the second side of a sheet goes: the first side's cards, each at
// its mirror image on `page`'s paper (the document's sheet of cards, or
// its one card at the paper corner).
CardPlacement secondSidePlacement(const CCardwiseDoc& first, const PageGeometry& page, FlipEdge flip);

// Draws the side being printed: the first side as a one-sided print draws
// it, the second mirrored behind it, both with the state's QSL data.
class SideDrawer {
public:
    SideDrawer(const CardPair& pair, const CardwiseState& state, const PageGeometry& page);
    void setSecondSide(bool second) { second_ = second; }
    bool secondSide() const { return second_; }
    FlipEdge flip() const { return flip_; }
    void setPage(const PageGeometry& page);
    void draw(DrawContext& dc) const;
    PageDrawer drawer() const
    {
        return [this](DrawContext& dc) { draw(dc); };
    }

private:
    CCardwiseDoc* first_;
    CCardwiseDoc* secondDoc_;
    FlipEdge flip_;
    const CardwiseState& state_;
    ViewDrawing drawing_;
    CardPlacement back_;
    bool second_ = false;
};

// How the two sides reach the paper.
enum class SidesOrder {
    Alternating,   // first side, second side, sheet after sheet: a duplex printer, a PDF
    TurnTheStack,  // all first sides, then all second sides after the user turns the stack
};

// A SheetPrinter for the queue print that prints each sheet's two sides.
class TwoSidedSheetPrinter : public SheetPrinter {
public:
    // Alternating: both sides of every sheet into `pages`.
    TwoSidedSheetPrinter(SheetPrinter& pages, SideDrawer& sides);
    // Turning the stack: the first sides into `pages`; when it has
    // finished, `turn` asks the user (of that many sheets) to put the stack back (false stops:
    // no sheet counts as printed), and the second sides go into the job
    // `secondJob` makes (null: it could not be started). The QSL data of
    // every sheet is kept from `state` until then.
    TwoSidedSheetPrinter(SheetPrinter& pages, SideDrawer& sides, CardwiseState& state,
                         std::function<std::unique_ptr<SheetPrinter>()> secondJob, std::function<bool(int sheets)> turn);
    ~TwoSidedSheetPrinter() override;

    // Whether the first sides are a job of their own.
    bool turnsTheStack() const { return state_ != nullptr; }
    FlipEdge flip() const { return sides_.flip(); }
    // Told, with the number of sheets, once the first sides' job has been
    // handed over and before the user is asked to turn the stack: the run
    // records them, so that a run stopped from here on prints only the
    // second sides next time.
    void setFirstSidesDelivered(std::function<void(int sheets)> delivered) { firstSidesDelivered_ = std::move(delivered); }
    // Every sheet prints its second side alone, in one job: the second
    // sides of a stopped run whose first sides were printed.
    void setSecondSidesOnly(bool only)
    {
        secondSidesOnly_ = only;
        if (only && oneSideOfThePaper_)
            oneSideOfThePaper_();
    }
    // Set by a job on a printer that prints both sides by itself: makes the
    // job print on one side of the paper, for the second sides alone.
    void setOneSideOfThePaper(std::function<void()> oneSide) { oneSideOfThePaper_ = std::move(oneSide); }

    bool printSheet() override;
    bool finish() override;
    int deliveredSheets() const override;
    QString errorString() const override;

private:
    bool stop(const QString& error);

    SheetPrinter& pages_;
    SideDrawer& sides_;
    CardwiseState* state_ = nullptr;
    std::function<std::unique_ptr<SheetPrinter>()> secondJob_;
    std::function<bool(int sheets)> turn_;
    std::function<void(int sheets)> firstSidesDelivered_;
    bool secondSidesOnly_ = false;
    std::function<void()> oneSideOfThePaper_;
    std::unique_ptr<SheetPrinter> second_;
    std::vector<std::unique_ptr<QslData>> kept_;
    QString error_;
};

// What the user is told before the second sides print on a printer that
// prints one side: how to turn the stack for this edge.
QString turnTheStackText(FlipEdge flip, int sheets);

// The question the next print asks when a stopped run printed the first
// sides of `sheets` sheets and not their second sides: Yes prints only the
// second sides, No prints both sides of those cards again.
QString secondSidesQuestion(FlipEdge flip, int sheets);
