// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/sheet_fit.h"

#include "card/card_document.h"
#include "view/card_sheet.h"
#include "qso/qsl_data.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(SheetFit)
};

// A span along one axis of the paper, from its top-left corner (x right,
// y down), in length units.
struct Span {
    int64_t from = 0;
    int64_t to = 0;
};

// The first and the last label along one axis, size long each, whichever
// way the settings make them run.
Span labelSpan(int64_t first, int64_t last, int64_t size)
{
    return {std::min({first, first + size, last, last + size}), std::max({first, first + size, last, last + size})};
}

int64_t units(double mm)
{
    return std::llround(std::clamp(mm / kMmPerMil, -1e15, 1e15));
}

Span cardSpan(int64_t size)
{
    return {std::min<int64_t>(0, size), std::max<int64_t>(0, size)};
}

QString mm(int64_t length)
{
    return QString::asprintf("%.1f", double(length) * 0.0254);
}

// "2.4 mm past the bottom edge" for every edge the spans cross by more
// than a hair; empty when they lie on the paper.
QString overruns(const Span& x, const Span& y, const Size& paper)
{
    QStringList edges;
    const auto past = [&](int64_t by, const char* edge) {
        if (by > kPaperTolerance)
            edges << Msg::tr(edge).arg(mm(by));
    };
    past(-x.from, QT_TRANSLATE_NOOP("SheetFit", "%1 mm past the left edge"));
    past(-y.from, QT_TRANSLATE_NOOP("SheetFit", "%1 mm past the top edge"));
    past(x.to - paper.cx, QT_TRANSLATE_NOOP("SheetFit", "%1 mm past the right edge"));
    past(y.to - paper.cy, QT_TRANSLATE_NOOP("SheetFit", "%1 mm past the bottom edge"));
    return edges.join(Msg::tr(" and "));
}

} // namespace

LabelPlace labelPlace(const LabelSheet& sheet, int column, int row)
{
    return {units(sheet.leftMm + column * sheet.pitchXMm), units(sheet.topMm + row * sheet.pitchYMm),
            units(sheet.widthMm), units(sheet.heightMm)};
}

SheetGrid sheetGrid(const CCardwiseDoc& doc)
{
    if (const std::optional<CardPlacement> cards = documentCards(doc))
        return {std::clamp(cards->grid.columns, 1, QslData::kMaxSide), std::clamp(cards->grid.rows, 1, QslData::kMaxSide)};
    const LabelGeometry sheet = doc.labelGeometry();
    return {std::clamp(sheet.numX, 0, QslData::kMaxSide), std::clamp(sheet.numY, 0, QslData::kMaxSide)};
}

int cardsPerSheet(const CCardwiseDoc& doc)
{
    if (doc.media() == Media::Labels)
        return std::max(1, sheetGrid(doc).slotCount());
    if (const std::optional<CardPlacement> cards = documentCards(doc))
        return std::clamp(cards->count, 1, sheetGrid(doc).slotCount());
    return 1;
}

std::optional<QString> labelCountRefusal(const CCardwiseDoc& doc)
{
    if (doc.media() != Media::Labels || sheetGrid(doc).holdsLabels())
        return std::nullopt;
    return Msg::tr("The sheet of labels holds no label: it has %1 across and %2 down. "
                   "Set at least 1 across and 1 down in Setup Labels.")
        .arg(doc.labelGeometry().numX)
        .arg(doc.labelGeometry().numY);
}

std::optional<QString> printRefusal(const CCardwiseDoc& doc, const PageGeometry& page, bool sheetOfCards)
{
    if (std::optional<QString> refusal = labelCountRefusal(doc))
        return refusal;
    const Size& paper = page.paperSize;
    const QString paperText = Msg::tr("the paper is %1 x %2 mm").arg(mm(paper.cx), mm(paper.cy));
    if (doc.media() == Media::Labels) {
        const SheetGrid grid = sheetGrid(doc);
        const LabelSheet sheet = doc.labelSheet();
        const LabelPlace first = labelPlace(sheet, 0, 0);
        const LabelPlace last = labelPlace(sheet, grid.numX - 1, grid.numY - 1);
        const Span x = labelSpan(first.left, last.left, first.width);
        const Span y = labelSpan(first.top, last.top, first.height);
        const QString over = overruns(x, y, paper);
        if (over.isEmpty())
            return std::nullopt;
        return Msg::tr("The labels do not fit on the paper: the %1 x %2 labels reach %3 x %4 mm from the "
                       "paper's top-left corner, and %5. They run %6.")
            .arg(grid.numX)
            .arg(grid.numY)
            .arg(mm(x.to), mm(y.to), paperText, over);
    }
    if (const std::optional<PaperSize> cardPaper = documentCardPaper(doc); cardPaper && sheetOfCards) {
        const CardSheet& want = *doc.sides().sheet;
        const double w = doc.cardWidth() * kMmPerMil;
        const double h = doc.cardHeight() * kMmPerMil;
        const std::optional<CardPlacement> cards = documentCards(doc);
        if (!cards) {
            const int fit = cardsThatFit(w, h, want).total();
            const QString sheetText = Msg::tr("the sheet of cards is %1 x %2 mm with a gap of %3 mm")
                                          .arg(QString::asprintf("%.1f", cardPaper->widthMm),
                                               QString::asprintf("%.1f", cardPaper->heightMm),
                                               QString::asprintf("%.1f", want.gapMm));
            if (want.count > 0 && fit > 0)
                return Msg::tr("The cards do not fit on the paper: %1 cards of %2 x %3 mm were asked for, and %4; "
                               "only %5 fit.")
                    .arg(want.count)
                    .arg(mm(doc.cardWidth()), mm(doc.cardHeight()), sheetText)
                    .arg(fit);
            return Msg::tr("The cards do not fit on the paper: the card is %1 x %2 mm, and %3; not one fits.")
                .arg(mm(doc.cardWidth()), mm(doc.cardHeight()), sheetText);
        }
        // The sheet's paper must be the one printed on.
        const Span x{0, units(cardPaper->widthMm)};
        const Span y{0, units(cardPaper->heightMm)};
        const QString over = overruns(x, y, paper);
        if (over.isEmpty())
            return std::nullopt;
        return Msg::tr("The sheet of cards does not fit on the paper: it is laid out on %1 x %2 mm, and %3. It "
                       "runs %4.")
            .arg(QString::asprintf("%.1f", cardPaper->widthMm), QString::asprintf("%.1f", cardPaper->heightMm),
                 paperText, over);
    }
    if (doc.media() == Media::Qsl) {
        const Span x = cardSpan(doc.cardWidth());
        const Span y = cardSpan(doc.cardHeight());
        const QString over = overruns(x, y, paper);
        if (over.isEmpty())
            return std::nullopt;
        return Msg::tr("The card does not fit on the paper: the card is %1 x %2 mm, and %3. It runs %4.")
            .arg(mm(doc.cardWidth()), mm(doc.cardHeight()), paperText, over);
    }
    return std::nullopt;
}
