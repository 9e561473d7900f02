// SPDX-License-Identifier: GPL-3.0-or-later
// cardwise-cli dump TEMPLATE: a template file's contents as JSON, every
// stored field under its own name.

#include "card/gr_barcode.h"
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/template_file.h"
#include "command_table.h"
#include "platform/ansi_text.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The objects' texts (UTF-8).
QJsonValue toJson(const std::string& text)
{
    return utf8::toQString(text);
}

QJsonArray toJson(Point p)
{
    return {p.x, p.y};
}

QJsonArray toJson(const Rect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

QJsonValue colorJson(ColorRef c)
{
    return double(c);
}

QJsonObject toJson(const LogFont& f)
{
    return QJsonObject{
        {"height", f.height},
        {"width", f.width},
        {"escapement", f.escapement},
        {"orientation", f.orientation},
        {"weight", f.weight},
        {"italic", f.italic},
        {"underline", f.underline},
        {"strikeOut", f.strikeOut},
        {"charSet", f.charSet},
        {"outPrecision", f.outPrecision},
        {"clipPrecision", f.clipPrecision},
        {"quality", f.quality},
        {"pitchAndFamily", f.pitchAndFamily},
        {"faceName", ansi::toQString(f.face())},
    };
}

void addRect(QJsonObject& o, const CGrRect& r)
{
    o["bounds"] = toJson(r.bounds);
    o["borderColor"] = colorJson(r.borderColor);
    o["fillColor"] = colorJson(r.fillColor);
    o["fillOn"] = r.fillOn;
    o["borderWidth"] = r.borderWidth;
}

QJsonObject toJson(const CGrBase& object)
{
    QJsonObject o{
        {"class", QString::fromLatin1(object.GetRuntimeClass()->className.data(),
                                      qsizetype(object.GetRuntimeClass()->className.size()))},
        {"refPoint", toJson(object.refPoint)},
        {"tag", toJson(object.tag)},
        {"printEnabled", object.printEnabled},
        {"locked", object.locked}, // from the extension block
    };
    if (const auto* b = kindCast<CGrBarcode>(&object)) {
        static constexpr const char* kKinds[] = {"qr", "datamatrix", "aztec", "code128"};
        static constexpr const char* kLevels[] = {"L", "M", "Q", "H"};
        o["bounds"] = toJson(b->bounds);
        o["kind"] = kKinds[int(b->kind)];
        o["errorCorrection"] = kLevels[int(b->correction)];
        o["content"] = toJson(b->content);
        o["foreground"] = colorJson(b->foreground);
        o["background"] = colorJson(b->background);
        o["quietZone"] = b->quietZone;
        o["humanReadable"] = b->humanReadable;
    } else if (const auto* p = kindCast<CGrPicture>(&object)) {
        addRect(o, *p);
        o["fileName"] = toJson(p->fileName);
    } else if (const auto* r = kindCast<CGrRect>(&object)) {
        addRect(o, *r);
    } else if (const auto* c = kindCast<CGrCircle>(&object)) {
        o["center"] = toJson(c->center);
        o["radius"] = c->radius;
        o["borderWidth"] = c->borderWidth; // 10 unless the extension block says otherwise
        o["borderColor"] = colorJson(c->borderColor);
        o["fillColor"] = colorJson(c->fillColor);
    } else if (const auto* l = kindCast<CGrLine>(&object)) {
        o["start"] = toJson(l->start);
        o["end"] = toJson(l->end);
        o["lineWidth"] = l->lineWidth;
        o["lineColor"] = colorJson(l->lineColor);
        o["lineStyle"] = l->lineStyle;
    } else if (const auto* t = kindCast<CGrText>(&object)) {
        o["text"] = toJson(t->text);
        o["bounds"] = toJson(t->bounds);
        o["textColor"] = colorJson(t->textColor);
        o["reserved"] = t->reserved;
        o["font"] = toJson(t->font);
        // Only what the extension block holds: older dumps stay as they were.
        if (!t->layout.isDefault()) {
            static constexpr const char* kEdges[] = {"left", "centre", "right"};
            o["layout"] = QJsonObject{{"align", kEdges[int(t->layout.align)]},
                                      {"anchor", kEdges[int(t->layout.anchor)]},
                                      {"shrinkToFit", t->layout.shrinkToFit},
                                      {"slashedZero", t->layout.slashedZero},
                                      {"fitWidth", t->layout.fitWidth}};
        }
    }
    return o;
}

QJsonObject toJson(const LabelSheet& s)
{
    return QJsonObject{
        {"name", s.name},
        {"paper", QJsonObject{{"name", s.paper.name}, {"widthMm", s.paper.widthMm}, {"heightMm", s.paper.heightMm}}},
        {"columns", s.columns},
        {"rows", s.rows},
        {"leftMm", s.leftMm},
        {"topMm", s.topMm},
        {"widthMm", s.widthMm},
        {"heightMm", s.heightMm},
        {"pitchXMm", s.pitchXMm},
        {"pitchYMm", s.pitchYMm},
    };
}

// What the extension block held: its version, the ids of its records in
// file order (known or not), the sheet, and why any of it was ignored.
QJsonObject extensionJson(const TemplateContents& contents)
{
    QJsonArray records;
    for (uint16_t id : contents.block.recordIds)
        records.append(id);
    QJsonObject o{{"version", contents.block.version}, {"records", records}};
    if (contents.extension.sheet)
        o["sheet"] = toJson(*contents.extension.sheet);
    if (const CardSides& sides = contents.extension.sides; !sides.isDefault()) {
        QJsonObject s{{"otherSide", sides.otherSide},
                      {"contactSide", sides.isBack},
                      {"flip", sides.flip == FlipEdge::Short ? "short edge" : "long edge"}};
        if (sides.sheet)
            s["cardSheet"] = QJsonObject{
                {"count", sides.sheet->count},
                {"gapMm", sides.sheet->gapMm},
                {"paper", QJsonObject{{"name", sides.sheet->paper.name},
                                      {"widthMm", sides.sheet->paper.widthMm},
                                      {"heightMm", sides.sheet->paper.heightMm}}}};
        o["sides"] = s;
    }
    if (!contents.warnings.isEmpty())
        o["warnings"] = QJsonArray::fromStringList(contents.warnings);
    return o;
}

int runDump(const QCommandLineParser& args)
{
    TemplateReader reader;
    const std::unique_ptr<TemplateContents> contents = reader.readFile(args.positionalArguments().front());
    if (!contents) {
        printError(reader.errorString());
        return 1;
    }
    QJsonArray objects;
    for (const std::unique_ptr<CGrBase>& object : contents->objects)
        objects.append(toJson(*object));
    QJsonObject out{
        {"cardWidth", contents->header.cardWidth},
        {"cardHeight", contents->header.cardHeight},
        {"media", mediaNumber(contents->header.media)},
        {"reserved", contents->header.reserved},
        {"objects", objects},
    };
    if (contents->block.present)
        out["extension"] = extensionJson(*contents);
    printOut(QJsonDocument(out).toJson(QJsonDocument::Indented));
    return 0;
}

const CliArgument kArguments[] = {{"TEMPLATE", "The template file (.qsl)."}};

} // namespace

const CliCommand dumpCommand{
    .name = "dump",
    .usage = "dump TEMPLATE",
    .summary = "Print a template file (.qsl) as JSON: the card, the media, every object's stored fields and "
               "what its extension block holds.",
    .arguments = kArguments,
    .run = runDump,
};
