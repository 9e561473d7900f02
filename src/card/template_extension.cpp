// SPDX-License-Identifier: GPL-3.0-or-later
#include "template_extension.h"

#include "card/gr_barcode.h"
#include "card/gr_circle.h"
#include "card/gr_text.h"
#include "card/label_catalogue.h"
#include "card/template_archive.h"

#include <cmath>
#include <cstring>

#include <QCoreApplication>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(TemplateExtension)
};
} // namespace

using namespace extension;

namespace {

// magic, version, the records' byte count
constexpr size_t kBlockHeader = sizeof kMagic + 2 + 4;
// id, the body's byte count
constexpr size_t kRecordHeader = 2 + 4;

// Beyond any sheet a printer takes, in millimetres, and in labels a side.
constexpr double kMaxSheetMm = 10000.0;
constexpr int32_t kMaxLabelsPerSide = 1000;

uint16_t le16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void appendRecord(QByteArray& records, RecordId id, const QByteArray& body)
{
    QByteArray head;
    TemplateArchive ar(head);
    uint16_t word = uint16_t(id);
    int32_t length = int32_t(body.size());
    ar.word(word);
    ar.int32(length);
    records += head;
    records += body;
}

// A record of counted entries: the count, then the entries; none, no record.
void appendCountedRecord(QByteArray& records, RecordId id, int32_t count, const QByteArray& entries)
{
    if (count == 0)
        return;
    QByteArray body;
    TemplateArchive ar(body);
    ar.int32(count);
    body += entries;
    appendRecord(records, id, body);
}

// The paper and sheet fields in the record's order, both directions.
void serializeSheet(TemplateArchive& ar, LabelSheet& s)
{
    std::string name = s.name.toStdString();
    std::string paperName = s.paper.name.toStdString();
    ar.string(name);
    ar.string(paperName);
    ar.float64(s.paper.widthMm);
    ar.float64(s.paper.heightMm);
    ar.int32(s.columns);
    ar.int32(s.rows);
    ar.float64(s.leftMm);
    ar.float64(s.topMm);
    ar.float64(s.widthMm);
    ar.float64(s.heightMm);
    ar.float64(s.pitchXMm);
    ar.float64(s.pitchYMm);
    if (ar.isLoading()) {
        s.name = QString::fromStdString(name);
        s.paper.name = QString::fromStdString(paperName);
    }
}

bool lengthOk(double mm)
{
    return std::isfinite(mm) && std::fabs(mm) <= kMaxSheetMm;
}

// A sheet a printer can take, by the catalogue's rules too: a sheet of
// 1000 x 1000 labels or of a 5 m paper is refused, not cut down.
bool sheetOk(const LabelSheet& s)
{
    return !labelSheetFault(s) && s.columns >= 1 && s.columns <= kMaxLabelsPerSide && s.rows >= 1 && s.rows <= kMaxLabelsPerSide
           && lengthOk(s.paper.widthMm) && lengthOk(s.paper.heightMm) && s.paper.widthMm >= 0 && s.paper.heightMm >= 0
           && lengthOk(s.leftMm) && lengthOk(s.topMm) && lengthOk(s.widthMm) && lengthOk(s.heightMm)
           && lengthOk(s.pitchXMm) && lengthOk(s.pitchYMm);
}

// The messages say what the user loses, in the editor's words.
QString damaged(const QString& why)
{
    //: %1 says what is wrong with the block, e.g. "ends early"
    return Msg::tr("Part of this template is damaged (its extension block %1), so the circles' border widths "
                   "and the label sheet kept in it were ignored: its circles have the standard border and it "
                   "uses the label sheet of the settings. The objects open as stored.")
        .arg(why);
}

QString damagedRecord(uint16_t id)
{
    if (RecordId(id) == RecordId::CircleBorders)
        return Msg::tr("The circles' border widths kept in this template are damaged and were ignored: its "
                       "circles have the standard border. The objects open as stored.");
    if (RecordId(id) == RecordId::ObjectLocks)
        return Msg::tr("The locks kept in this template are damaged and were ignored: no object is locked. "
                       "The objects open as stored.");
    if (RecordId(id) == RecordId::CardSides)
        return Msg::tr("The other side and the sheet of cards kept in this template are damaged and were ignored: "
                       "it prints one side, one card a page. The objects open as stored.");
    if (RecordId(id) == RecordId::Barcodes)
        return Msg::tr("The barcodes kept in this template are damaged and were left out. The other objects open as stored.");
    if (RecordId(id) == RecordId::TextLayout)
        return Msg::tr("The alignment, anchor and shrink to fit kept in this template for its texts are damaged "
                       "and were ignored: its texts are centred and keep their left edge. The objects open as stored.");
    return Msg::tr("The label sheet kept in this template is damaged and was ignored: it uses the label "
                   "sheet of the settings. The objects open as stored.");
}

// A record's entry count, when that many entries of at least entryBytes
// each fit in what is left of it.
bool readCount(TemplateArchive& ar, uint64_t entryBytes, int32_t& count)
{
    ar.int32(count);
    return ar.ok() && count >= 0 && uint64_t(count) * entryBytes <= ar.remaining();
}

// The object at a record's index, if it is one of T.
template <class T>
T* objectAt(std::vector<std::unique_ptr<CGrBase>>& objects, int32_t index)
{
    return index >= 0 && size_t(index) < objects.size() ? kindCast<T>(objects[size_t(index)].get()) : nullptr;
}

// Known records read what they know and leave any bytes a newer writer
// added after that.
bool readCircleBorders(std::span<const uint8_t> body, std::vector<std::unique_ptr<CGrBase>>& objects)
{
    TemplateArchive ar(body);
    int32_t count = 0;
    if (!readCount(ar, 8, count))
        return false;
    std::vector<std::pair<CGrCircle*, int32_t>> widths;
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = 0;
        int32_t width = 0;
        ar.int32(index);
        ar.int32(width);
        CGrCircle* circle = objectAt<CGrCircle>(objects, index);
        if (!circle)
            return false;
        widths.emplace_back(circle, width);
    }
    // All or nothing: a record that names a wrong object is not trusted.
    for (auto [circle, width] : widths)
        circle->borderWidth = width;
    return true;
}

// The indices of the locked objects; all or nothing, like the borders.
bool readObjectLocks(std::span<const uint8_t> body, std::vector<std::unique_ptr<CGrBase>>& objects)
{
    TemplateArchive ar(body);
    int32_t count = 0;
    if (!readCount(ar, 4, count))
        return false;
    std::vector<CGrBase*> locked;
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = 0;
        ar.int32(index);
        if (index < 0 || size_t(index) >= objects.size())
            return false;
        locked.push_back(objects[size_t(index)].get());
    }
    for (CGrBase* object : locked)
        object->locked = true;
    return true;
}

// Per text: index, alignment, anchor, flags (bit 0: shrink to fit, bit 1:
// slashed zero), width.
constexpr uint64_t kTextLayoutEntry = 5 * 4;
constexpr uint32_t kShrinkToFit = 1;
constexpr uint32_t kSlashedZero = 2;

bool alignOk(int32_t v)
{
    return v >= int32_t(TextAlign::Left) && v <= int32_t(TextAlign::Right);
}

bool readTextLayouts(std::span<const uint8_t> body, std::vector<std::unique_ptr<CGrBase>>& objects)
{
    TemplateArchive ar(body);
    int32_t count = 0;
    if (!readCount(ar, kTextLayoutEntry, count))
        return false;
    std::vector<std::pair<CGrText*, TextLayout>> layouts;
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = 0, align = 0, anchor = 0, flags = 0, width = 0;
        ar.int32(index);
        ar.int32(align);
        ar.int32(anchor);
        ar.int32(flags);
        ar.int32(width);
        CGrText* text = objectAt<CGrText>(objects, index);
        if (!text || !alignOk(align) || !alignOk(anchor) || width < 0)
            return false;
        // Flag bits this reader does not know are a later version's.
        layouts.emplace_back(text, TextLayout{TextAlign(align), TextAlign(anchor), (uint32_t(flags) & kShrinkToFit) != 0,
                                              width, (uint32_t(flags) & kSlashedZero) != 0});
    }
    for (auto& [text, layout] : layouts)
        text->layout = layout;
    return true;
}

// Flags of record 6.
constexpr uint32_t kIsBack = 1;
constexpr uint32_t kHasCardSheet = 2;

// The record's fields in order, both directions; the sheet's are written
// (at their defaults) when there is none, so the record has one shape.
void serializeSides(TemplateArchive& ar, CardSides& sides, int32_t& flags, int32_t& flip, CardSheet& sheet)
{
    std::string path = sides.otherSide.toUtf8().toStdString();
    std::string paperName = sheet.paper.name.toStdString();
    ar.string(path);
    ar.int32(flags);
    ar.int32(flip);
    ar.int32(sheet.count);
    ar.float64(sheet.gapMm);
    ar.string(paperName);
    ar.float64(sheet.paper.widthMm);
    ar.float64(sheet.paper.heightMm);
    if (ar.isLoading()) {
        sides.otherSide = QString::fromStdString(path);
        sheet.paper.name = QString::fromStdString(paperName);
    }
}

// A path that stays beside the template: relative, no empty name.
bool otherSidePathOk(const QString& path)
{
    return !path.startsWith('/') && !path.contains(QChar(0)) && !path.contains(QStringLiteral("//"));
}

bool readSides(std::span<const uint8_t> body, TemplateExtension& ext)
{
    TemplateArchive ar(body);
    CardSides sides;
    CardSheet sheet;
    int32_t flags = 0;
    int32_t flip = 0;
    serializeSides(ar, sides, flags, flip, sheet);
    if (!ar.ok() || !otherSidePathOk(sides.otherSide) || (flip != int32_t(FlipEdge::Long) && flip != int32_t(FlipEdge::Short)))
        return false;
    if ((uint32_t(flags) & kHasCardSheet) != 0) {
        const bool paperOk = lengthOk(sheet.paper.widthMm) && lengthOk(sheet.paper.heightMm) && sheet.paper.widthMm > 0
                             && sheet.paper.heightMm > 0;
        if (!paperOk || sheet.count < 0 || sheet.count > kMaxCardsPerSheet || !std::isfinite(sheet.gapMm)
            || sheet.gapMm < 0 || sheet.gapMm > kMaxCardGapMm)
            return false;
        sides.sheet = sheet;
    }
    sides.isBack = (uint32_t(flags) & kIsBack) != 0;
    sides.flip = FlipEdge(flip);
    ext.sides = sides;
    return true;
}

// Per barcode: its place in the drawing order, the byte count of its
// fields, the fields (CGrBarcode::Serialize). All or nothing.
bool readBarcodes(std::span<const uint8_t> body, size_t plainCount, std::vector<std::pair<size_t, std::unique_ptr<CGrBase>>>& out)
{
    TemplateArchive ar(body);
    int32_t count = 0;
    if (!readCount(ar, 8, count))
        return false;
    std::vector<std::pair<size_t, std::unique_ptr<CGrBase>>> barcodes;
    int64_t last = -1;
    for (int32_t i = 0; i < count; ++i) {
        int32_t position = 0;
        int32_t size = 0;
        ar.int32(position);
        ar.int32(size);
        // Places rise, and each lies within the list as it grows.
        if (!ar.ok() || size < 0 || uint64_t(size) > ar.remaining() || position <= last
            || uint64_t(position) > plainCount + uint64_t(i))
            return false;
        last = position;
        const std::span<const uint8_t> fields = ar.unread().first(size_t(size));
        TemplateArchive entryAr(fields);
        auto barcode = std::make_unique<CGrBarcode>();
        barcode->Serialize(entryAr);
        if (!entryAr.ok() || int32_t(barcode->kind) < 0 || int32_t(barcode->kind) >= kBarcodeKinds
            || int32_t(barcode->correction) < int32_t(QrCorrection::L) || int32_t(barcode->correction) > int32_t(QrCorrection::H)
            || barcode->quietZone < 0 || barcode->quietZone > CGrBarcode::kMaxQuietZone)
            return false;
        for (int32_t skip = 0; skip < size; ++skip) {
            uint8_t b = 0;
            ar.byte(b);
        }
        barcodes.emplace_back(size_t(position), std::move(barcode));
    }
    out = std::move(barcodes);
    return true;
}

bool readSheet(std::span<const uint8_t> body, TemplateExtension& ext)
{
    TemplateArchive ar(body);
    LabelSheet sheet;
    serializeSheet(ar, sheet);
    if (!ar.ok() || !sheetOk(sheet))
        return false;
    ext.sheet = sheet;
    return true;
}

} // namespace

void storeExtension(TemplateArchive& ar, const std::vector<std::unique_ptr<CGrBase>>& objects, const TemplateExtension& ext)
{
    QByteArray records;
    // The other records count the objects of the object records alone.
    std::vector<const CGrBase*> plain;
    for (const std::unique_ptr<CGrBase>& object : objects)
        if (!isKind<CGrBarcode>(*object))
            plain.push_back(object.get());

    QByteArray borders;
    TemplateArchive bordersAr(borders);
    int32_t count = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        const auto* circle = kindCast<CGrCircle>(plain[i]);
        if (!circle || circle->borderWidth == kDefaultCircleBorder)
            continue;
        int32_t index = int32_t(i);
        int32_t width = circle->borderWidth;
        bordersAr.int32(index);
        bordersAr.int32(width);
        ++count;
    }
    appendCountedRecord(records, RecordId::CircleBorders, count, borders);

    if (ext.sheet) {
        QByteArray body;
        TemplateArchive bodyAr(body);
        LabelSheet sheet = *ext.sheet;
        serializeSheet(bodyAr, sheet);
        appendRecord(records, RecordId::LabelSheet, body);
    }

    QByteArray locks;
    TemplateArchive locksAr(locks);
    int32_t lockCount = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (!plain[i]->locked)
            continue;
        int32_t index = int32_t(i);
        locksAr.int32(index);
        ++lockCount;
    }
    appendCountedRecord(records, RecordId::ObjectLocks, lockCount, locks);

    QByteArray texts;
    TemplateArchive textsAr(texts);
    int32_t textCount = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        const auto* text = kindCast<CGrText>(plain[i]);
        if (!text || text->layout.isDefault())
            continue;
        int32_t index = int32_t(i);
        int32_t align = int32_t(text->layout.align);
        int32_t anchor = int32_t(text->layout.anchor);
        int32_t flags = (text->layout.shrinkToFit ? int32_t(kShrinkToFit) : 0) |
                        (text->layout.slashedZero ? int32_t(kSlashedZero) : 0);
        int32_t width = text->layout.fitWidth;
        textsAr.int32(index);
        textsAr.int32(align);
        textsAr.int32(anchor);
        textsAr.int32(flags);
        textsAr.int32(width);
        ++textCount;
    }
    appendCountedRecord(records, RecordId::TextLayout, textCount, texts);

    QByteArray barcodes;
    TemplateArchive barcodesAr(barcodes);
    int32_t barcodeCount = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        auto* barcode = kindCast<CGrBarcode>(objects[i].get());
        if (!barcode)
            continue;
        QByteArray entry;
        TemplateArchive entryAr(entry);
        barcode->Serialize(entryAr);
        int32_t position = int32_t(i);
        int32_t size = int32_t(entry.size());
        barcodesAr.int32(position);
        barcodesAr.int32(size);
        barcodesAr.appendRaw(entry);
        ++barcodeCount;
    }
    appendCountedRecord(records, RecordId::Barcodes, barcodeCount, barcodes);
    if (!ext.sides.isDefault()) {
        QByteArray body;
        TemplateArchive bodyAr(body);
        CardSides sides = ext.sides;
        CardSheet sheet = sides.sheet.value_or(CardSheet{});
        int32_t flags = int32_t((sides.isBack ? kIsBack : 0) | (sides.sheet ? kHasCardSheet : 0));
        int32_t flip = int32_t(sides.flip);
        serializeSides(bodyAr, sides, flags, flip, sheet);
        appendRecord(records, RecordId::CardSides, body);
    }

    if (records.isEmpty())
        return; // exactly the older format
    QByteArray block(kMagic, sizeof kMagic);
    TemplateArchive head(block);
    uint16_t version = kVersion;
    int32_t length = int32_t(records.size());
    head.word(version);
    head.int32(length);
    ar.appendRaw(block);
    ar.appendRaw(records);
}

BlockInfo loadExtension(std::span<const uint8_t> rest, std::vector<std::unique_ptr<CGrBase>>& objects,
                        TemplateExtension& ext, QStringList& warnings)
{
    BlockInfo info;
    if (rest.size() < sizeof kMagic || std::memcmp(rest.data(), kMagic, sizeof kMagic) != 0)
        return info;
    info.present = true;
    if (rest.size() < kBlockHeader) {
        warnings << damaged(Msg::tr("ends inside its header"));
        return info;
    }
    info.version = le16(rest.data() + 4);
    const uint64_t length = le32(rest.data() + 6);
    if (info.version == 0) {
        warnings << damaged(Msg::tr("has version 0"));
        return info;
    }
    if (length > rest.size() - kBlockHeader) {
        warnings << damaged(Msg::tr("ends early"));
        return info;
    }

    // The framing first, all of it: a block whose lengths do not add up
    // is not read at all.
    struct Record {
        uint16_t id;
        std::span<const uint8_t> body;
    };
    std::vector<Record> records;
    std::span<const uint8_t> left = rest.subspan(kBlockHeader, size_t(length));
    while (!left.empty()) {
        if (left.size() < kRecordHeader) {
            warnings << damaged(Msg::tr("has a record cut inside its header"));
            return info;
        }
        const uint16_t id = le16(left.data());
        const uint64_t size = le32(left.data() + 2);
        if (size > left.size() - kRecordHeader) {
            warnings << damaged(Msg::tr("has a record running past its end"));
            return info;
        }
        records.push_back({id, left.subspan(kRecordHeader, size_t(size))});
        left = left.subspan(kRecordHeader + size_t(size));
    }

    // Barcodes go into the list after the other records, whose indices
    // count the object records alone.
    std::vector<std::pair<size_t, std::unique_ptr<CGrBase>>> barcodes;
    const size_t plainCount = objects.size();
    for (const Record& r : records) {
        info.recordIds.push_back(r.id);
        bool good = true;
        switch (RecordId(r.id)) {
        case RecordId::CircleBorders: good = readCircleBorders(r.body, objects); break;
        case RecordId::LabelSheet: good = readSheet(r.body, ext); break;
        case RecordId::ObjectLocks: good = readObjectLocks(r.body, objects); break;
        case RecordId::TextLayout: good = readTextLayouts(r.body, objects); break;
        case RecordId::CardSides: good = readSides(r.body, ext); break;
        case RecordId::Barcodes: good = readBarcodes(r.body, plainCount, barcodes); break;
        default: break; // a later version's: skipped
        }
        if (!good)
            warnings << damagedRecord(r.id);
    }
    for (auto& [position, barcode] : barcodes)
        objects.insert(objects.begin() + std::ptrdiff_t(position), std::move(barcode));
    return info;
}
