// SPDX-License-Identifier: GPL-3.0-or-later
#include "gr_barcode.h"

#include "card/card_math.h"
#include "card/object_random.h"
#include "card/selection_mark.h"
#include "card/template_archive.h"

#include <QCoreApplication>
#include <zint.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <tuple>

using namespace cardmath;

namespace {
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(CGrBarcode)
};

int zintSymbology(BarcodeKind kind)
{
    switch (kind) {
    case BarcodeKind::QrCode: return BARCODE_QRCODE;
    case BarcodeKind::DataMatrix: return BARCODE_DATAMATRIX;
    case BarcodeKind::Aztec: return BARCODE_AZTEC;
    case BarcodeKind::Code128: return BARCODE_CODE128;
    }
    return BARCODE_QRCODE;
}

bool plainAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

struct ZintSymbol {
    zint_symbol* s = ZBarcode_Create();
    ~ZintSymbol() { ZBarcode_Delete(s); }
};

// What a symbol the size of the card could ever hold; beyond it zint is not asked.
constexpr size_t kMaxContentBytes = 4000;

} // namespace

int32_t standardQuietZone(BarcodeKind kind)
{
    switch (kind) {
    case BarcodeKind::QrCode: return 4;
    case BarcodeKind::DataMatrix: return 2;
    case BarcodeKind::Aztec: return 1;
    case BarcodeKind::Code128: return 10;
    }
    return 4;
}

BarcodeSymbol encodeBarcode(BarcodeKind kind, QrCorrection correction, const std::string& content, int32_t quietZone)
{
    BarcodeSymbol out;
    if (content.empty()) {
        out.fault = BarcodeFault::Empty;
        return out;
    }
    if (content.size() > kMaxContentBytes) {
        out.fault = BarcodeFault::TooLong;
        return out;
    }
    // Code 128 without its extended (FNC4) forms, which few scanners read.
    if (kind == BarcodeKind::Code128 && !plainAscii(content)) {
        out.fault = BarcodeFault::BadCharacters;
        return out;
    }
    ZintSymbol z;
    if (!z.s) {
        out.fault = BarcodeFault::TooLong;
        return out;
    }
    zint_symbol* s = z.s;
    s->symbology = zintSymbology(kind);
    s->input_mode = UNICODE_MODE;
    s->show_hrt = 0;
    s->output_options = BARCODE_NO_QUIET_ZONES;
    s->warn_level = WARN_DEFAULT;
    if (kind == BarcodeKind::QrCode)
        s->option_1 = int(correction) + 1;
    if (kind == BarcodeKind::DataMatrix)
        s->option_3 = DM_SQUARE;
    // Anything beyond ASCII goes as UTF-8 and says so, so that a reader
    // does not guess Latin-1 or Shift JIS.
    if (kind != BarcodeKind::Code128 && !plainAscii(content))
        s->eci = 26;
    const int encoded = ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(content.data()), int(content.size()));
    if (encoded >= ZINT_ERROR) {
        out.fault = encoded == ZINT_ERROR_TOO_LONG ? BarcodeFault::TooLong : BarcodeFault::BadCharacters;
        return out;
    }
    if (ZBarcode_Buffer_Vector(s, 0) >= ZINT_ERROR || !s->vector || s->width <= 0 || s->vector->width <= 0) {
        out.fault = BarcodeFault::TooLong;
        return out;
    }
    const bool linear = kind == BarcodeKind::Code128;
    // zint's vector units per module.
    const float unit = s->vector->width / float(s->width);
    const float q = float(std::clamp(quietZone, 0, CGrBarcode::kMaxQuietZone));
    const float qy = linear ? 0.0f : q;
    ModuleSymbol& m = out.modules;
    m.square = !linear;
    m.width = float(s->width) + 2 * q;
    m.height = s->vector->height / unit + 2 * qy;
    for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next) {
        if (r->colour != -1)
            continue;
        m.dark.push_back({r->x / unit + q, r->y / unit + qy, r->width / unit, r->height / unit});
    }
    // Runs of the same columns in the rows below each other become one
    // rectangle: fewer shapes to draw, a PDF a third the size.
    std::sort(m.dark.begin(), m.dark.end(), [](const ModuleRect& a, const ModuleRect& b) {
        return std::tie(a.x, a.width, a.y) < std::tie(b.x, b.width, b.y);
    });
    std::vector<ModuleRect> merged;
    merged.reserve(m.dark.size());
    for (const ModuleRect& r : m.dark) {
        if (!merged.empty()) {
            ModuleRect& last = merged.back();
            if (last.x == r.x && last.width == r.width && last.y + last.height == r.y) {
                last.height += r.height;
                continue;
            }
        }
        merged.push_back(r);
    }
    m.dark = std::move(merged);
    return out;
}

const RuntimeClass CGrBarcode::runtimeClass{"CGrBarcode", 1,
                                            [] { return std::unique_ptr<CGrBase>(std::make_unique<CGrBarcode>()); }};

namespace {

// The key of a symbol: everything encodeBarcode takes.
std::string symbolKey(BarcodeKind kind, QrCorrection correction, const std::string& content, int32_t quietZone)
{
    std::string key;
    key.reserve(content.size() + 12);
    key += char('0' + int(kind));
    key += char('0' + int(correction));
    key += std::to_string(quietZone);
    key += '|';
    key += content;
    return key;
}

class SymbolCache {
public:
    std::shared_ptr<const BarcodeSymbol> find(const std::string& key)
    {
        const std::lock_guard lock(mutex_);
        const auto it = symbols_.find(key);
        return it == symbols_.end() ? nullptr : it->second;
    }
    void add(const std::string& key, std::shared_ptr<const BarcodeSymbol> symbol)
    {
        const std::lock_guard lock(mutex_);
        if (!symbols_.emplace(key, std::move(symbol)).second)
            return;
        order_.push_back(key);
        // The oldest go first: a run's check fills it in the order the
        // run then draws.
        while (order_.size() > kCapacity) {
            symbols_.erase(order_.front());
            order_.pop_front();
        }
    }

private:
    static constexpr size_t kCapacity = 4096;
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const BarcodeSymbol>> symbols_;
    std::deque<std::string> order_;
};

SymbolCache& symbolCache()
{
    static SymbolCache cache;
    return cache;
}

} // namespace

std::shared_ptr<const BarcodeSymbol> cachedBarcode(BarcodeKind kind, QrCorrection correction, const std::string& content,
                                                   int32_t quietZone)
{
    const std::string key = symbolKey(kind, correction, content, quietZone);
    if (std::shared_ptr<const BarcodeSymbol> found = symbolCache().find(key))
        return found;
    auto made = std::make_shared<const BarcodeSymbol>(encodeBarcode(kind, correction, content, quietZone));
    symbolCache().add(key, made);
    return made;
}

CGrBarcode::CGrBarcode()
{
    // CGrRect placed us at random; a square of 0.8 in there.
    const Rect box = bounds.normalized();
    bounds = Rect{box.left, box.top, box.left + 800, box.top + 800};
    borderWidth = 0;
    fillOn = 0;
}

CGrBarcode::~CGrBarcode() = default;

const RuntimeClass* CGrBarcode::GetRuntimeClass() const
{
    return &runtimeClass;
}

void CGrBarcode::Serialize(TemplateArchive& ar)
{
    CGrBase::Serialize(ar);
    ar.int32(bounds.left);
    ar.int32(bounds.top);
    ar.int32(bounds.right);
    ar.int32(bounds.bottom);
    int32_t k = int32_t(kind);
    int32_t c = int32_t(correction);
    int32_t flags = (humanReadable ? 1 : 0) | (locked ? 2 : 0);
    ar.int32(k);
    ar.int32(c);
    ar.color(foreground);
    ar.color(background);
    ar.int32(quietZone);
    ar.int32(flags);
    ar.string(content);
    if (ar.isLoading()) {
        // The reader of the record checks the ranges before it keeps one.
        kind = BarcodeKind(k);
        correction = QrCorrection(c);
        humanReadable = (flags & 1) != 0;
        locked = (flags & 2) != 0;
    }
}

std::string CGrBarcode::expandedContent(const FieldContext& fields) const
{
    return ExpandFieldCodes(content, fields);
}

const BarcodeSymbol& CGrBarcode::symbolFor(const std::string& expanded) const
{
    std::string key = symbolKey(kind, correction, expanded, quietZone);
    if (!last_ || key != lastKey_) {
        last_ = cachedBarcode(kind, correction, expanded, quietZone);
        lastKey_ = std::move(key);
    }
    return *last_;
}

BarcodeFault CGrBarcode::faultFor(const FieldContext& fields) const
{
    return symbolFor(expandedContent(fields)).fault;
}

void CGrBarcode::Draw(DrawContext& dc, Selection selected, const FieldContext& fields)
{
    const std::string shown = expandedContent(fields);
    const BarcodeSymbol& symbol = symbolFor(shown);
    const Rect box = bounds.normalized();
    if (!symbol.ok()) {
        // On paper the space stays empty; the print names the card instead.
        if (!dc.isPrinting())
            drawPlaceholder(dc, box, symbol.fault);
    } else if (kind == BarcodeKind::Code128 && humanReadable) {
        // The line of text takes the lower fifth.
        const int32_t strip = std::max<int32_t>(1, box.height() / 5);
        const bool yUp = dc.mapMode() == MapMode::HiEnglish;
        const Rect bars = yUp ? Rect{box.left, box.top + strip, box.right, box.bottom}
                              : Rect{box.left, box.top, box.right, box.bottom - strip};
        const Rect covered = dc.fillModules(symbol.modules, bars, foreground, background);
        const Rect line = yUp ? Rect{box.left, box.top + strip, box.right, box.top}
                              : Rect{box.left, box.bottom - strip, box.right, box.bottom};
        if (background != kNoColor)
            dc.fillSolidRect(Rect{covered.left, line.top, covered.right, line.bottom}.normalized(), background);
        LogFont font = defaultTextFont();
        font.weight = 400;
        font.height = -std::max<int32_t>(1, strip * 4 / 5);
        const LogFont oldFont = dc.selectFont(font);
        const ColorRef oldColor = dc.setTextColor(foreground);
        const BkMode oldMode = dc.setBkMode(BkMode::Transparent);
        dc.drawText(shown, line, DT::Center);
        dc.setBkMode(oldMode);
        dc.setTextColor(oldColor);
        dc.selectFont(oldFont);
    } else {
        dc.fillModules(symbol.modules, box, foreground, background);
    }

    if (!showsMark(dc, selected))
        return;
    SelectionMark mark(dc, printEnabled);
    if (hitPart == 5 || dialogOpen())
        mark.rectangle(inflated(box, 30));
    const Rect& b = bounds;
    switch (hitPart) {
    case 1: mark.handle({b.left, b.top}); break;
    case 2: mark.handle({b.right, b.top}); break;
    case 3: mark.handle({b.left, b.bottom}); break;
    case 4: mark.handle({b.right, b.bottom}); break;
    default: break;
    }
}

void CGrBarcode::drawPlaceholder(DrawContext& dc, const Rect& box, BarcodeFault fault)
{
    const ColorRef red = rgb(220, 0, 0);
    const Brush oldBrush = dc.selectBrush(Brush::solid(rgb(255, 220, 220)));
    const Pen oldPen = dc.selectPen(Pen::solid(20, red));
    dc.rectangle(box);
    dc.line({box.left, box.top}, {box.right, box.bottom});
    dc.line({box.left, box.bottom}, {box.right, box.top});
    dc.selectPen(oldPen);
    dc.selectBrush(oldBrush);

    QString why;
    switch (fault) {
    case BarcodeFault::Empty: why = Msg::tr("No content"); break;
    case BarcodeFault::TooLong: why = Msg::tr("Too long for this code"); break;
    case BarcodeFault::BadCharacters: why = Msg::tr("Characters this code lacks"); break;
    case BarcodeFault::None: break;
    }
    LogFont font = defaultTextFont();
    font.height = -std::clamp<int32_t>(box.width() / 8, 40, 150);
    const LogFont oldFont = dc.selectFont(font);
    // Smaller until the reason fits across the box.
    const std::string text = why.toStdString();
    for (int i = 0; i < 12 && -font.height > 10; ++i) {
        const Rect measured = dc.measureText(text, box);
        if (measured.width() <= box.width() * 9 / 10)
            break;
        font.height = font.height * 4 / 5;
        dc.selectFont(font);
    }
    const ColorRef oldColor = dc.setTextColor(red);
    const BkMode oldMode = dc.setBkMode(BkMode::Transparent);
    const bool yUp = dc.mapMode() == MapMode::HiEnglish;
    const int32_t middle = int32_t((int64_t(box.top) + box.bottom) / 2);
    const int32_t half = -font.height;
    const Rect line = yUp ? Rect{box.left, middle + half / 2, box.right, middle - half}
                          : Rect{box.left, middle - half / 2, box.right, middle + half};
    dc.drawText(text, line, DT::Center);
    dc.setBkMode(oldMode);
    dc.setTextColor(oldColor);
    dc.selectFont(oldFont);
}

std::string CGrBarcode::GetDisplayText() const
{
    return content;
}

void CGrBarcode::CopyFrom(const CGrBase& source)
{
    CGrRect::CopyFrom(source);
    const auto* barcode = dynamic_cast<const CGrBarcode*>(&source);
    if (!barcode)
        return;
    kind = barcode->kind;
    correction = barcode->correction;
    content = barcode->content;
    foreground = barcode->foreground;
    background = barcode->background;
    quietZone = barcode->quietZone;
    humanReadable = barcode->humanReadable;
}

std::span<const BarcodePreset> barcodePresets()
{
    static const BarcodePreset presets[] = {
        {QT_TRANSLATE_NOOP("BarcodePreset", "Contact"), "<CALL> <DATE> <TIME> <BAND> <MODE> <RSTS>"},
        {QT_TRANSLATE_NOOP("BarcodePreset", "Link to an online log"), "https://example.org/log?call=<CALL>&date=<DATE>"},
    };
    return presets;
}
