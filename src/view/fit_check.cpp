// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/fit_check.h"

#include "card/card_document.h"
#include "card/gr_text.h"
#include "platform/painter_draw_context.h"
#include "qso/qsl_data.h"
#include "view/draw_view.h"
#include "view/sheet_fit.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(FitCheck)
};

constexpr ColorRef kCutOutline = rgb(230, 0, 0);

// Measures text as the painter's context does at this resolution and
// draws nothing: it keeps the box each line drawn since the last take()
// covers, turned with the block, in the logical units of its frame.
class LineReach final : public PainterDrawContext {
public:
    LineReach(QPainter& painter, int dpi) : PainterDrawContext(painter, dpi, dpi, /*printing=*/true) {}

    std::optional<Rect> take() { return std::exchange(reach_, std::nullopt); }

protected:
    void drawTextLine(std::string_view line, Point topLeft, Size extent) override
    {
        if (line.empty() || extent.cx <= 0)
            return;
        const double x0 = topLeft.x;
        const double y0 = topLeft.y;
        const double x1 = x0 + extent.cx;
        const double y1 = y0 + double(downSign()) * extent.cy;
        std::array<std::pair<double, double>, 4> corners{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
        const TextTurn& turn = state().textTurn;
        if (turn.tenths % 3600 != 0) {
            // Counter-clockwise on the card, whose y grows upward.
            const double a = double(turn.tenths % 3600) / 10.0 * std::numbers::pi / 180.0 * -double(downSign());
            const double c = std::cos(a);
            const double s = std::sin(a);
            for (auto& [x, y] : corners) {
                const double dx = x - turn.pivot.x;
                const double dy = y - turn.pivot.y;
                x = turn.pivot.x + dx * c - dy * s;
                y = turn.pivot.y + dx * s + dy * c;
            }
        }
        Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (const auto& [x, y] : corners) {
            box.left = std::min(box.left, int32_t(std::clamp(std::floor(x), double(INT32_MIN), double(INT32_MAX))));
            box.right = std::max(box.right, int32_t(std::clamp(std::ceil(x), double(INT32_MIN), double(INT32_MAX))));
            box.top = std::min(box.top, int32_t(std::clamp(std::floor(y), double(INT32_MIN), double(INT32_MAX))));
            box.bottom = std::max(box.bottom, int32_t(std::clamp(std::ceil(y), double(INT32_MIN), double(INT32_MAX))));
        }
        if (!reach_) {
            reach_ = box;
            return;
        }
        reach_->left = std::min(reach_->left, box.left);
        reach_->top = std::min(reach_->top, box.top);
        reach_->right = std::max(reach_->right, box.right);
        reach_->bottom = std::max(reach_->bottom, box.bottom);
    }

private:
    std::optional<Rect> reach_; // normalised: top is the lower y
};

// The texts a run prints that do not shrink, with their boxes as found.
struct CheckedTexts {
    std::vector<CGrText*> texts;
    std::vector<Rect> bounds;

    explicit CheckedTexts(const CCardwiseDoc& doc)
    {
        for (const auto& object : doc.objects()) {
            auto* text = kindCast<CGrText>(object.get());
            if (!text || !text->printEnabled || (text->layout.shrinkToFit && text->layout.fitWidth > 0))
                continue;
            texts.push_back(text);
            bounds.push_back(text->bounds);
        }
    }
    // Drawing measures a text's box again: the template keeps the one it had.
    ~CheckedTexts()
    {
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i]->bounds = bounds[i];
    }
    CheckedTexts(const CheckedTexts&) = delete;
    CheckedTexts& operator=(const CheckedTexts&) = delete;
};

bool reachesPast(const Rect& reach, const Rect& cell)
{
    const Rect c = cell.normalized();
    return reach.left < c.left || reach.right > c.right || reach.top < c.top || reach.bottom > c.bottom;
}

bool anyCut(CheckedTexts& checked, LineReach& dc, const Rect& cell, const FieldContext& fields)
{
    for (CGrText* text : checked.texts) {
        text->Draw(dc, Selection::None, fields);
        if (const std::optional<Rect> reach = dc.take(); reach && reachesPast(*reach, cell))
            return true;
    }
    return false;
}

} // namespace

void FitCheck::addSheet(const QslData* data, std::vector<CutLabel> labels)
{
    cut += int(labels.size());
    for (const CutLabel& label : labels) {
        if (firstCalls.size() >= kFitCallsNamed)
            break;
        const QsoList* list = data ? data->slot(label.column, label.row) : nullptr;
        if (list && !list->isEmpty() && !list->at(0).call.empty())
            firstCalls << QString::fromStdString(list->at(0).call);
    }
    sheets.push_back(std::move(labels));
}

std::vector<CutLabel> cutLabels(const CCardwiseDoc& doc, const QslData* data, const PageGeometry& page, int dpi,
                                const DdeLink* link)
{
    std::vector<CutLabel> cut;
    // Paper media clips nothing: its objects draw on the whole page.
    if (doc.media() != Media::Labels && doc.media() != Media::Qsl)
        return cut;
    CheckedTexts checked(doc);
    if (checked.texts.empty())
        return cut;
    QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&nowhere);
    LineReach dc(painter, std::max(1, dpi));
    dc.setMapMode(MapMode::HiEnglish);
    if (doc.media() == Media::Qsl) {
        const QsoList* list = data ? data->slot(0) : nullptr;
        if ((!data || (list && !list->isEmpty())) && anyCut(checked, dc, cardCell(doc, page), {list, link}))
            cut.push_back({0, 0});
        return cut;
    }
    const SheetGrid grid = sheetGrid(doc);
    // In print order: row after row.
    for (int r = 0; r < grid.numY; ++r) {
        for (int c = 0; c < grid.numX; ++c) {
            const QsoList* list = data ? data->slot(c, r) : nullptr;
            if (data && (!list || list->isEmpty()))
                continue;
            const std::optional<Rect> cell = labelCell(doc, page, c, r);
            if (cell && anyCut(checked, dc, *cell, {list, link}))
                cut.push_back({c, r});
        }
    }
    return cut;
}

FitCheck checkSheetFit(const CCardwiseDoc& doc, const QslData* data, const PageGeometry& page, int dpi,
                       const DdeLink* link)
{
    FitCheck fit;
    fit.addSheet(data, cutLabels(doc, data, page, dpi, link));
    return fit;
}

void outlineCutLabels(DrawContext& dc, const CCardwiseDoc& doc, const PageGeometry& page,
                      const std::vector<CutLabel>& labels)
{
    if (labels.empty())
        return;
    const DrawState saved = dc.state();
    dc.setMapMode(MapMode::HiEnglish);
    dc.selectClip(std::nullopt);
    dc.selectBrush(Brush::none());
    dc.selectPen(Pen::solid(30, kCutOutline));
    for (const CutLabel& label : labels) {
        if (doc.media() == Media::Qsl) {
            dc.rectangle(cardCell(doc, page));
            continue;
        }
        const LabelPlace place = labelPlace(doc.labelSheet(), label.column, label.row);
        const int64_t left = place.left + page.pageOrigin.x;
        const int64_t top = int64_t(page.pageOrigin.y) - place.top;
        const auto clamp32 = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
        dc.rectangle({clamp32(left), clamp32(top), clamp32(left + place.width), clamp32(top - place.height)});
    }
    dc.restoreState(saved);
}

QString fitCheckText(const CCardwiseDoc& doc, const FitCheck& fit)
{
    QString calls = fit.firstCalls.join(QStringLiteral(", "));
    if (fit.cut > int(fit.firstCalls.size()) && !calls.isEmpty())
        calls += QStringLiteral(", \u2026");
    if (doc.media() == Media::Qsl)
        return calls.isEmpty() ? Msg::tr("%n card(s) have a text cut at the card's edge.", nullptr, fit.cut)
                               : Msg::tr("%n card(s) have a text cut at the card's edge: %1.", nullptr, fit.cut)
                                     .arg(calls);
    return calls.isEmpty() ? Msg::tr("%n label(s) have a text cut at the label's edge.", nullptr, fit.cut)
                           : Msg::tr("%n label(s) have a text cut at the label's edge: %1.", nullptr, fit.cut)
                                 .arg(calls);
}
