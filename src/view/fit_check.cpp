// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/fit_check.h"

#include "card/card_document.h"
#include "card/gr_text.h"
#include "platform/painter_draw_context.h"
#include "qso/qsl_data.h"
#include "view/draw_view.h"
#include "view/sheet_fit.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(FitCheck)
};

constexpr ColorRef kCutOutline = rgb(230, 0, 0);

// Measures text as the painter's context does at this resolution and
// draws nothing: it keeps the box each line drawn since the last take()
// covers, turned with the block, in the logical units of its frame.
//
// Rough, a line's width is the sum of its letters' advances and a little
// more, never less than the shaped line's: a text whose rough lines fit
// its cell fits, and only one that comes near the edge is shaped. The
// drawn box grows with the widths whatever the alignment, anchor or turn.
class LineReach final : public PainterDrawContext {
public:
    LineReach(QPainter& painter, int dpi) : PainterDrawContext(painter, dpi, dpi, /*printing=*/true), dpi_(dpi) {}

    std::optional<Rect> take() { return std::exchange(reach_, std::nullopt); }
    void setRough(bool rough) { rough_ = rough; }

protected:
    Size textExtent(std::string_view line) override
    {
        if (const std::optional<Size> rough = roughExtent(line, {}))
            return *rough;
        return PainterDrawContext::textExtent(line);
    }
    Size joinedTextExtent(std::string_view line, std::string_view appended) override
    {
        if (const std::optional<Size> rough = roughExtent(line, appended))
            return *rough;
        return PainterDrawContext::joinedTextExtent(line, appended);
    }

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
    // The advances of the ASCII letters in one font, device pixels.
    struct Advances {
        LogFont font;
        MapMode mode;
        double height = 0;
        std::array<double, 128> letter{};
    };

    Advances& advancesOf(const LogFont& font)
    {
        for (Advances& a : fonts_)
            if (a.font == font && a.mode == mapMode())
                return a;
        const QFontMetricsF metrics(qfont(font, dpi_, mapMode()));
        Advances a{font, mapMode(), metrics.height(), {}};
        for (int c = 32; c < 127; ++c)
            a.letter[size_t(c)] = metrics.horizontalAdvance(QChar(c));
        fonts_.push_back(a);
        return fonts_.back();
    }

    std::optional<Size> roughExtent(std::string_view line, std::string_view appended)
    {
        if (!rough_)
            return std::nullopt;
        const Advances& a = advancesOf(state().font);
        double width = 0;
        for (const std::string_view part : {line, appended}) {
            for (const char ch : part) {
                const auto c = static_cast<unsigned char>(ch);
                // Tabs, controls and anything beyond ASCII are shaped.
                if (c < 32 || c >= 127)
                    return std::nullopt;
                width += a.letter[c];
            }
        }
        // Kerning and shaping change a line by far less than this.
        width = width * 1.03 + 2;
        const double perUnit = mapMode() == MapMode::HiEnglish ? dpi_ / 1000.0 : 1.0;
        return Size{int32_t(std::ceil(width / perUnit)), int32_t(std::ceil(a.height / perUnit))};
    }

    int dpi_;
    bool rough_ = false;
    std::vector<Advances> fonts_;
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

// What a text with this shown string in this cell came to: labels repeat
// the same lines (the own call, a band, a mode) thousands of times.
class CutMemo {
public:
    std::optional<bool>* find(size_t text, const Rect& cell, const std::string& shown)
    {
        key_.assign(reinterpret_cast<const char*>(&text), sizeof text);
        key_.append(reinterpret_cast<const char*>(&cell), sizeof cell);
        key_ += shown;
        if (memo_.size() > 4096)
            memo_.clear();
        return &memo_[key_];
    }

private:
    std::string key_;
    std::unordered_map<std::string, std::optional<bool>> memo_;
};

bool textCut(CGrText& text, LineReach& dc, const Rect& cell, const std::string& shown)
{
    dc.setRough(true);
    text.drawShown(dc, Selection::None, shown);
    const std::optional<Rect> rough = dc.take();
    if (!rough || !reachesPast(*rough, cell))
        return false;
    // Near the edge: the lines as the output shapes them.
    dc.setRough(false);
    text.drawShown(dc, Selection::None, shown);
    const std::optional<Rect> reach = dc.take();
    return reach && reachesPast(*reach, cell);
}

bool anyCut(CheckedTexts& checked, LineReach& dc, CutMemo& memo, const Rect& cell, const FieldContext& fields)
{
    for (size_t i = 0; i < checked.texts.size(); ++i) {
        CGrText& text = *checked.texts[i];
        const std::string shown = text.shownText(fields);
        std::optional<bool>* known = memo.find(i, cell, shown);
        if (!*known)
            *known = textCut(text, dc, cell, shown);
        if (**known)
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

struct FitChecker::Measure {
    explicit Measure(int dpi) : nowhere(1, 1, QImage::Format_ARGB32_Premultiplied), painter(&nowhere), dc(painter, dpi)
    {
        dc.setMapMode(MapMode::HiEnglish);
    }
    QImage nowhere;
    QPainter painter;
    LineReach dc;
    CutMemo memo;
};

FitChecker::FitChecker(int dpi) : measure_(std::make_unique<Measure>(std::max(1, dpi))) {}

FitChecker::~FitChecker() = default;

std::vector<CutLabel> FitChecker::cutLabels(const CCardwiseDoc& doc, const QslData* data, const PageGeometry& page,
                                            const DdeLink* link)
{
    std::vector<CutLabel> cut;
    // Paper media clips nothing: its objects draw on the whole page.
    if (doc.media() != Media::Labels && doc.media() != Media::Qsl)
        return cut;
    CheckedTexts checked(doc);
    if (checked.texts.empty())
        return cut;
    LineReach& dc = measure_->dc;
    if (doc.media() == Media::Qsl) {
        const QsoList* list = data ? data->slot(0) : nullptr;
        if ((!data || (list && !list->isEmpty())) && anyCut(checked, dc, measure_->memo, cardCell(doc, page), {list, link}))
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
            if (cell && anyCut(checked, dc, measure_->memo, *cell, {list, link}))
                cut.push_back({c, r});
        }
    }
    return cut;
}

std::vector<CutLabel> cutLabels(const CCardwiseDoc& doc, const QslData* data, const PageGeometry& page, int dpi,
                                const DdeLink* link)
{
    return FitChecker(dpi).cutLabels(doc, data, page, link);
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
