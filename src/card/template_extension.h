// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extension block: what a template holds beyond the older format, after
// the last object record, where older readers stop reading. A magic tag and
// a version, then records that each carry an id and a length, so a reader
// skips the records it does not know and a damaged block costs only the
// block: the objects before it open as stored. docs/template-extension.md
// gives the bytes.

#include "card/card_sides.h"
#include "card/label_sheet.h"

#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CGrBase;
class TemplateArchive;

// What the block holds besides the objects' own extras (circle widths).
struct TemplateExtension {
    // The template's own label sheet and paper; none: the settings' sheet.
    std::optional<LabelSheet> sheet;
    // The other side and the sheet of cards; the default writes nothing.
    CardSides sides;
    friend bool operator==(const TemplateExtension&, const TemplateExtension&) = default;
};

namespace extension {

constexpr char kMagic[4] = {'C', 'W', 'E', 'X'};
constexpr uint16_t kVersion = 1;

enum class RecordId : uint16_t {
    CircleBorders = 1, // each circle whose border width is not 10
    LabelSheet = 2,    // the template's sheet and paper
    ObjectLocks = 3,   // the locked objects
    TextLayout = 4,    // each text whose alignment, anchor or fit is not the default
    Barcodes = 5,      // the barcodes, each with its place in the drawing order
    CardSides = 6,     // the other side, the flip and the sheet of cards
};

// Circles read from the older format get this border width.
constexpr int32_t kDefaultCircleBorder = 10;

// What a reader makes of a block, for the tools that show it.
struct BlockInfo {
    bool present = false;
    uint16_t version = 0;
    std::vector<uint16_t> recordIds;   // in file order, known or not
};

} // namespace extension

// Appends the block when the template needs one; a template without a
// sheet, with every circle at width 10 and nothing locked gets no bytes
// at all.
void storeExtension(TemplateArchive& ar, const std::vector<std::unique_ptr<CGrBase>>& objects,
                    const TemplateExtension& ext);

// Reads the block from `rest`, the bytes after the last object record.
// Never fails: bytes that do not start with the magic tag are no block
// (older files may hold anything there), and a damaged block or record is
// left out with a message in `warnings`.
extension::BlockInfo loadExtension(std::span<const uint8_t> rest, std::vector<std::unique_ptr<CGrBase>>& objects,
                                   TemplateExtension& ext, QStringList& warnings);
