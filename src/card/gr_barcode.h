// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A barcode or QR code whose content is a text with field codes, filled
// from the card's contacts at every drawing as a text is. The code keeps
// its shape and is centred in the bounds, its modules as large as fit.
// Not an object record: the template's extension block keeps barcodes,
// each at its place in the drawing order, so that readers of the older
// format see the other objects as they were.

#include "card/gr_rect.h"
#include "platform/color.h"
#include "platform/draw_context.h"

#include <memory>
#include <optional>
#include <string>

enum class BarcodeKind : int32_t { QrCode = 0, DataMatrix = 1, Aztec = 2, Code128 = 3 };
constexpr int32_t kBarcodeKinds = 4;

// QR Code's error correction levels, the share of the symbol that may be lost.
enum class QrCorrection : int32_t { L = 0, M = 1, Q = 2, H = 3 };

// Why a content makes no symbol.
enum class BarcodeFault { None, Empty, TooLong, BadCharacters };

struct BarcodeSymbol {
    BarcodeFault fault = BarcodeFault::None;
    ModuleSymbol modules; // quiet zone included
    bool ok() const { return fault == BarcodeFault::None; }
};

// Encodes `content` (UTF-8) as `kind` with `quietZone` modules of space
// around it (left and right only for a linear code).
BarcodeSymbol encodeBarcode(BarcodeKind kind, QrCorrection correction, const std::string& content, int32_t quietZone);

// encodeBarcode through a cache shared by every barcode and thread: a run
// whose check before it encoded a card's code draws it without encoding
// again. Holds the last few thousand symbols.
std::shared_ptr<const BarcodeSymbol> cachedBarcode(BarcodeKind kind, QrCorrection correction, const std::string& content,
                                                   int32_t quietZone);

// The quiet zone a new code of the kind gets, in modules: its standard's,
// but two for Data Matrix, whose one-module margin decoders miss.
int32_t standardQuietZone(BarcodeKind kind);

class CGrBarcode : public CGrRect {
public:
    static const RuntimeClass runtimeClass;

    // A 0.8 in square QR code of the contact at a random position.
    CGrBarcode();
    ~CGrBarcode() override;
    const RuntimeClass* GetRuntimeClass() const override;

    // The extension record's fields; the object record never holds one.
    void Serialize(TemplateArchive& ar) override;
    void Draw(DrawContext& dc, Selection selected, const FieldContext& fields) override;
    std::string GetDisplayText() const override;
    void CopyFrom(const CGrBase& source) override;

    // What the content becomes for this card's contacts, and whether the
    // kind holds it.
    std::string expandedContent(const FieldContext& fields) const;
    BarcodeFault faultFor(const FieldContext& fields) const;

    BarcodeKind kind = BarcodeKind::QrCode;
    QrCorrection correction = QrCorrection::M;
    std::string content = "<CALL> <DATE> <TIME> <BAND> <MODE> <RSTS>";
    ColorRef foreground = rgb(0, 0, 0);
    ColorRef background = rgb(255, 255, 255);
    int32_t quietZone = 4; // modules
    // The content in plain text under a linear code.
    bool humanReadable = true;

    // The extension record's limits.
    static constexpr int32_t kMaxQuietZone = 100;

private:
    // The last symbol made, for repaints with the same content.
    const BarcodeSymbol& symbolFor(const std::string& expanded) const;
    void drawPlaceholder(DrawContext& dc, const Rect& box, BarcodeFault fault);

    // The last symbol drawn, so that a drag asks the shared cache nothing.
    mutable std::shared_ptr<const BarcodeSymbol> last_;
    mutable std::string lastKey_;
};

// The content presets of the property dialog.
struct BarcodePreset {
    const char* name;    // QT_TRANSLATE_NOOP("BarcodePreset", ...)
    const char* content; // the field codes
};
std::span<const BarcodePreset> barcodePresets();
