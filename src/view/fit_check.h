// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fit check before a run prints: every label (or card) of the run is
// drawn once more without ink, and a label whose text has a drawn line
// reaching past the cell that clips it (labelCell, cardCell in
// draw_view.h) is cut. Texts that shrink to fit are left out: they shrink
// instead. The lines are measured as the output measures them, at its
// resolution.

#include "view/page_geometry.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CCardwiseDoc;
class DdeLink;
class DrawContext;
class QslData;

// A label of the sheet by its column and row; a card is (0, 0).
struct CutLabel {
    int column = 0;
    int row = 0;
    friend bool operator==(const CutLabel&, const CutLabel&) = default;
};

// The calls the message names, at most.
constexpr int kFitCallsNamed = 5;

struct FitCheck {
    int cut = 0;            // labels or cards with a text cut
    QStringList firstCalls; // the first contact's call of the first of them
    // Per sheet of the run, in print order, its cut labels.
    std::vector<std::vector<CutLabel>> sheets;
    int startLabel = 0; // the label of the first sheet the run starts on

    bool fits() const { return cut == 0; }
    // One sheet more, whose QSL data (none: the template as typed) gave
    // these cut labels.
    void addSheet(const QslData* data, std::vector<CutLabel> labels);
};

// The labels of one sheet whose text is cut: the QSL data's contacts in
// each slot (a slot without contacts prints blank and is not looked at;
// no data: the template with `link`'s values or its codes as typed). The
// texts' boxes are left as they were.
std::vector<CutLabel> cutLabels(const CCardwiseDoc& doc, const QslData* data, const PageGeometry& page, int dpi,
                                const DdeLink* link = nullptr);

// The same, sheet after sheet of a run, measuring on one context.
class FitChecker {
public:
    explicit FitChecker(int dpi);
    ~FitChecker();
    FitChecker(const FitChecker&) = delete;
    FitChecker& operator=(const FitChecker&) = delete;

    std::vector<CutLabel> cutLabels(const CCardwiseDoc& doc, const QslData* data, const PageGeometry& page,
                                    const DdeLink* link = nullptr);

private:
    struct Measure;
    std::unique_ptr<Measure> measure_;
};

// One sheet as a check of its own.
FitCheck checkSheetFit(const CCardwiseDoc& doc, const QslData* data, const PageGeometry& page, int dpi,
                       const DdeLink* link = nullptr);

// A red frame round each of these labels (or the card), on the page as
// DrawView draws it: for the screen's preview, never for paper.
void outlineCutLabels(DrawContext& dc, const CCardwiseDoc& doc, const PageGeometry& page,
                      const std::vector<CutLabel>& labels);

// "2 labels have a text cut at their edge: DL1ABC, G4XYZ." (cards for QSL
// media), naming the first calls.
QString fitCheckText(const CCardwiseDoc& doc, const FitCheck& fit);
