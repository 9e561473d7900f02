// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/card_document.h"
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/template_archive.h"
#include "card/template_extension.h"
#include "card/template_file.h"
#include "platform/command_target.h"
#include "platform/commands.h"
#include "platform/ini_file.h"
#include "platform/recording_draw_context.h"
#include "scripted_prompts.h"
#include "temp_dir.h"
#include "view/editor_ui.h"

#include <QByteArray>
#include <QDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

QByteArray le16(uint16_t v)
{
    return QByteArray(1, char(v)) + char(v >> 8);
}

QByteArray le32(uint32_t v)
{
    return le16(uint16_t(v)) + le16(uint16_t(v >> 16));
}

QByteArray record(uint16_t id, const QByteArray& body)
{
    return le16(id) + le32(uint32_t(body.size())) + body;
}

QByteArray block(uint16_t version, const QByteArray& records)
{
    return QByteArray("CWEX") + le16(version) + le32(uint32_t(records.size())) + records;
}

// A line, a circle and a rectangle: the circle is object 1.
ObjectList threeObjects(int32_t circleWidth)
{
    ObjectList list;
    list.push_back(std::make_unique<CGrLine>());
    auto circle = std::make_unique<CGrCircle>();
    circle->borderWidth = circleWidth;
    list.push_back(std::move(circle));
    list.push_back(std::make_unique<CGrRect>());
    return list;
}

LabelSheet averyL7160()
{
    return {"Avery L7160", {"A4", 210.0, 297.0}, 3, 7, 7.2, 15.15, 63.5, 38.1, 66.04, 38.1};
}

int32_t circleWidth(const TemplateContents& contents)
{
    return kindCast<CGrCircle>(contents.objects.at(1).get())->borderWidth;
}

} // namespace

TEST(TemplateExtension, ACircleKeepsItsBorderWidthOnlyWithTheBlock)
{
    ObjectList objects = threeObjects(10);
    const QByteArray plain = TemplateWriter::write({}, objects);
    kindCast<CGrCircle>(objects[1].get())->borderWidth = 40;
    const QByteArray ours = TemplateWriter::write({}, objects);
    ASSERT_TRUE(ours.startsWith(plain)) << "the block only follows the objects";
    EXPECT_EQ(ours.mid(plain.size()), block(1, record(1, le32(1) + le32(1) + le32(40))));
    EXPECT_FALSE(plain.contains("CWEX")) << "a template that needs no block gets none";

    TemplateReader reader;
    auto contents = reader.read(ours);
    ASSERT_TRUE(contents) << reader.errorString().toStdString();
    EXPECT_EQ(circleWidth(*contents), 40);
    EXPECT_TRUE(contents->warnings.isEmpty());
    EXPECT_EQ(TemplateWriter::write(contents->header, contents->objects, contents->extension), ours);

    // What an older reader sees: the objects, and every circle at 10.
    auto cut = reader.read(ours.left(plain.size()));
    ASSERT_TRUE(cut);
    EXPECT_EQ(circleWidth(*cut), 10);
}

TEST(TemplateExtension, TheSheetKeepsItsExactMillimetres)
{
    TemplateExtension ext;
    ext.sheet = averyL7160();
    ext.sheet->name = QString::fromUtf8("Herma 4360 — Этикетки Ø 1/3");
    ext.sheet->leftMm = 0.1 + 0.2; // no round number survives a lossy form
    const ObjectList objects = threeObjects(10);
    const QByteArray bytes = TemplateWriter::write({}, objects, ext);
    TemplateReader reader;
    auto contents = reader.read(bytes);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->extension, ext);
    EXPECT_EQ(contents->block.version, 1);
    EXPECT_EQ(contents->block.recordIds, std::vector<uint16_t>{2});
    EXPECT_EQ(circleWidth(*contents), 10);
    EXPECT_EQ(TemplateWriter::write(contents->header, contents->objects, contents->extension), bytes);
}

TEST(TemplateExtension, ADamagedBlockOpensTheObjectsWithAWarning)
{
    ObjectList objects = threeObjects(10);
    const QByteArray plain = TemplateWriter::write({}, objects);
    kindCast<CGrCircle>(objects[1].get())->borderWidth = 40;
    TemplateExtension ext;
    ext.sheet = averyL7160();
    const QByteArray whole = TemplateWriter::write({}, objects, ext);
    ASSERT_TRUE(whole.startsWith(plain));
    const QByteArray sheetBody = whole.mid(whole.indexOf("CWEX") + 10 + 6 + 12 + 6);

    struct Case {
        const char* what;
        QByteArray tail;
        bool warned;
    };
    std::vector<Case> cases = {
        {"no block: what older files hold after the objects", "junk", false},
        {"cut inside the magic tag", "CWE", false},
        {"version 0", block(0, record(1, le32(1) + le32(1) + le32(40))), true},
        {"records longer than the file", block(1, record(1, le32(1) + le32(1) + le32(40))).chopped(1), true},
        {"a record longer than the block", QByteArray("CWEX") + le16(1) + le32(8) + le16(1) + le32(100) + le16(0), true},
        {"a record header cut short", block(1, le16(1) + le16(0)), true},
        {"a circle index beyond the objects", block(1, record(1, le32(1) + le32(3) + le32(40))), true},
        {"a circle index naming a line", block(1, record(1, le32(1) + le32(0) + le32(40))), true},
        {"a negative circle count", block(1, record(1, le32(0xFFFFFFFF))), true},
        {"a circle count beyond the record", block(1, record(1, le32(2) + le32(1) + le32(40))), true},
        {"a sheet cut short", block(1, record(2, sheetBody.left(20))), true},
    };
    // Every cut of our own block, header included.
    const QByteArray ours = whole.mid(plain.size());
    for (qsizetype n = 4; n < ours.size(); ++n)
        cases.push_back({"truncated", ours.left(n), true});
    // A sheet no printer takes.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e9}) {
        QByteArray body = sheetBody;
        QByteArray value(8, '\0');
        std::memcpy(value.data(), &bad, 8);
        body.replace(body.size() - 8, 8, value); // the last field, pitch Y
        cases.push_back({"a sheet length no sheet has", block(1, record(2, body)), true});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what + (" at " + std::to_string(c.tail.size())));
        TemplateReader reader;
        auto contents = reader.read(plain + c.tail);
        ASSERT_TRUE(contents) << reader.errorString().toStdString();
        EXPECT_EQ(contents->objects.size(), 3u);
        EXPECT_EQ(circleWidth(*contents), 10);
        EXPECT_FALSE(contents->extension.sheet);
        EXPECT_EQ(!contents->warnings.isEmpty(), c.warned) << contents->warnings.join('|').toStdString();
    }
}

// One bad record loses only what it held, and its warning says so.
TEST(TemplateExtension, ABadRecordWarnsOfWhatItHeldAlone)
{
    const ObjectList objects = threeObjects(10);
    const QByteArray plain = TemplateWriter::write({}, objects);
    const QByteArray sheetBody = TemplateWriter::write({}, objects, {averyL7160(), {}}).mid(plain.size() + 10 + 6);
    const QByteArray badBorders = record(1, le32(1) + le32(0) + le32(40)); // object 0 is a line
    const QByteArray badSheet = record(2, sheetBody.left(20));
    const struct {
        QByteArray records;
        bool keepsSheet;
        int keptWidth;
        const char* says;
        const char* never;
    } cases[] = {
        {badBorders + record(2, sheetBody), true, 10, "circles' border widths", "label sheet"},
        {record(1, le32(1) + le32(1) + le32(40)) + badSheet, false, 40, "label sheet", "border"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        TemplateReader reader;
        auto contents = reader.read(plain + block(1, c.records));
        ASSERT_TRUE(contents);
        EXPECT_EQ(contents->extension.sheet.has_value(), c.keepsSheet);
        EXPECT_EQ(circleWidth(*contents), c.keptWidth);
        ASSERT_EQ(contents->warnings.size(), 1);
        EXPECT_TRUE(contents->warnings[0].contains(c.says)) << contents->warnings[0].toStdString();
        EXPECT_FALSE(contents->warnings[0].contains(c.never)) << contents->warnings[0].toStdString();
    }
}

TEST(TemplateExtension, ANewerBlockKeepsTheRecordsItKnows)
{
    const ObjectList objects = threeObjects(10);
    const QByteArray plain = TemplateWriter::write({}, objects);
    const QByteArray sheetBlock = TemplateWriter::write({}, objects, {averyL7160(), {}}).mid(plain.size());
    const QByteArray sheetBody = sheetBlock.mid(10 + 6);
    // Version 7 adds a record this reader does not know and a field at the
    // end of a record it knows.
    const QByteArray newer = block(7, record(900, "later") + record(1, le32(1) + le32(1) + le32(40) + "more")
                                          + record(2, sheetBody + "more"));
    TemplateReader reader;
    auto contents = reader.read(plain + newer + "and what follows the block");
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->warnings.isEmpty()) << contents->warnings.join('|').toStdString();
    EXPECT_EQ(circleWidth(*contents), 40);
    EXPECT_EQ(contents->extension.sheet, averyL7160());
    EXPECT_EQ(contents->block.version, 7);
    EXPECT_EQ(contents->block.recordIds, (std::vector<uint16_t>{900, 1, 2}));
}

TEST(TemplateExtension, TheDocumentKeepsItsSheetAcrossNewOpenAndSave)
{
    TempDir dir;
    ScriptedPrompts prompts;
    EditorUi ui{{}};
    ui.setPrompts(&prompts, &prompts);
    CCardwiseDoc doc(nullptr);
    doc.setUi(&ui);
    EXPECT_FALSE(doc.templateSheet());
    doc.appendObject(std::make_unique<CGrCircle>());
    kindCast<CGrCircle>(doc.objects()[0].get())->borderWidth = 20;
    doc.setModifiedFlag(false);
    doc.setTemplateSheet(averyL7160());
    EXPECT_TRUE(doc.isModified());
    const QString path = dir.filePath("card.qsl");
    ASSERT_TRUE(doc.saveToFile(path));

    ASSERT_TRUE(doc.newDocument());
    EXPECT_FALSE(doc.templateSheet()) << "a new template has no sheet of its own";
    ASSERT_TRUE(doc.openDocument(path));
    EXPECT_EQ(doc.templateSheet(), averyL7160());
    EXPECT_EQ(kindCast<CGrCircle>(doc.objects()[0].get())->borderWidth, 20);
    EXPECT_TRUE(prompts.messages.isEmpty());

    // A damaged block opens with the document's message, never an error.
    QByteArray bytes = dir.read("card.qsl");
    bytes.chop(3);
    const QString damaged = dir.write("damaged.qsl", bytes);
    ASSERT_TRUE(doc.openDocument(damaged));
    EXPECT_EQ(doc.objects().size(), 1u);
    EXPECT_FALSE(doc.templateSheet());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("Part of this template is damaged")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].contains("the label sheet of the settings")) << prompts.messages[0].toStdString();
}

// The Labels dialog's sheet goes into the template and the settings; a
// template that carries a sheet is laid out on it whatever the settings
// hold, and one without takes the settings' sheet.
TEST(TemplateExtension, ATemplateIsLaidOutOnItsOwnSheet)
{
    TempDir dir;
    ScriptedPrompts prompts;
    EditorUi ui{{}};
    ui.setPrompts(&prompts, &prompts);
    IniFile ini(dir.filePath("cardwise.ini"));
    const QString path = dir.filePath("l7160.qsl");
    {
        CCardwiseDoc doc(&ini);
        doc.setUi(&ui);
        doc.setMedia(Media::Labels);
        CommandRouter router;
        router.setChain({&doc});
        prompts.labelSheets = {averyL7160()};
        ASSERT_TRUE(router.execute(Cmd::SetupLabels));
        EXPECT_EQ(doc.templateSheet(), averyL7160());
        EXPECT_EQ(doc.settingsSheet(), averyL7160());
        ASSERT_TRUE(doc.saveToFile(path));
    }
    EXPECT_EQ(ini.readInt("Labels", "MarginY", 0), 596) << "the settings' default is the sheet chosen";

    // Another machine, whose settings hold another sheet.
    LabelGeometry other{2, 4, 500, 700, 3500, 2200, 3600, 2300};
    CCardwiseDoc doc(nullptr);
    doc.setUi(&ui);
    doc.setLabelGeometry(other);
    ASSERT_TRUE(doc.openDocument(path));
    EXPECT_EQ(doc.labelSheet(), averyL7160());
    EXPECT_EQ(doc.labelGeometry(), labelGeometryFromSheet(averyL7160()));
    EXPECT_EQ(doc.settingsGeometry(), other);
    ASSERT_TRUE(doc.newDocument());
    EXPECT_EQ(doc.labelGeometry(), other);
}

// A sheet no printer takes, written into a template's block: it is
// refused with the warning, not cut down to 256 x 256 labels nor rendered
// on a paper of metres or of no size.
TEST(TemplateExtension, ASheetBeyondAnyPaperOfLabelsIsIgnoredWithAWarning)
{
    const struct {
        const char* what;
        void (*change)(LabelSheet&);
    } cases[] = {
        {"1000 x 1000 labels", [](LabelSheet& s) { s = {"Grid", {}, 1000, 1000, 0, 0, 0.2, 0.2, 0.25, 0.25}; }},
        {"a paper of 1e-306 mm", [](LabelSheet& s) { s.paper = {QString(), 1e-306, 1e-306}; }},
        {"a paper 5000 mm wide", [](LabelSheet& s) { s.paper = {QString(), 5000, 297}; }},
        {"a paper only 5000 mm high", [](LabelSheet& s) { s.paper = {QString(), 0, 5000}; }},
        {"labels 3 m across the printer's page",
         [](LabelSheet& s) {
             s.paper = {};
             s.pitchXMm = 1000;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemplateExtension ext;
        ext.sheet = averyL7160();
        c.change(*ext.sheet);
        TemplateReader reader;
        auto contents = reader.read(TemplateWriter::write({}, threeObjects(10), ext));
        ASSERT_TRUE(contents);
        EXPECT_FALSE(contents->extension.sheet.has_value());
        ASSERT_EQ(contents->warnings.size(), 1);
        EXPECT_TRUE(contents->warnings[0].contains("label sheet")) << contents->warnings[0].toStdString();
    }
}

TEST(TemplateExtension, LocksKeepTheirObjectsOnlyInTheBlock)
{
    ObjectList objects = threeObjects(10);
    objects[0]->refPoint = {120, -340};
    const QByteArray plain = TemplateWriter::write({}, objects);
    EXPECT_FALSE(plain.contains("CWEX")) << "nothing locked: the older format, byte for byte";

    objects[0]->locked = true;
    objects[2]->locked = true;
    const QByteArray ours = TemplateWriter::write({}, objects);
    ASSERT_TRUE(ours.startsWith(plain)) << "the objects' records are those of the older format";
    EXPECT_EQ(ours.mid(plain.size()), block(1, record(3, le32(2) + le32(0) + le32(2))));

    TemplateReader reader;
    auto contents = reader.read(ours);
    ASSERT_TRUE(contents) << reader.errorString().toStdString();
    EXPECT_TRUE(contents->warnings.isEmpty());
    ASSERT_EQ(contents->objects.size(), 3u);
    EXPECT_TRUE(contents->objects[0]->locked);
    EXPECT_FALSE(contents->objects[1]->locked);
    EXPECT_TRUE(contents->objects[2]->locked);
    EXPECT_EQ(contents->block.recordIds, std::vector<uint16_t>{3});
    EXPECT_EQ(TemplateWriter::write(contents->header, contents->objects, contents->extension), ours);

    // An older reader stops after the objects: the same objects in the
    // same places, none locked.
    auto cut = reader.read(ours.left(plain.size()));
    ASSERT_TRUE(cut);
    ASSERT_EQ(cut->objects.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cut->objects[i]->GetRuntimeClass(), contents->objects[i]->GetRuntimeClass());
        EXPECT_EQ(cut->objects[i]->refPoint, contents->objects[i]->refPoint);
        EXPECT_FALSE(cut->objects[i]->locked);
    }
    EXPECT_EQ(TemplateWriter::write(cut->header, cut->objects, cut->extension), plain);
}

TEST(TemplateExtension, DamagedLocksAreIgnoredAllOrNothing)
{
    const QByteArray plain = TemplateWriter::write({}, threeObjects(10));
    struct Case {
        const char* what;
        QByteArray body;
    };
    const Case cases[] = {
        {"an index past the objects", le32(2) + le32(0) + le32(3)},
        {"a negative index", le32(1) + le32(uint32_t(-1))},
        {"a count beyond the record", le32(5) + le32(0)},
        {"a negative count", le32(uint32_t(-2))},
        {"cut inside the count", QByteArray(2, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemplateReader reader;
        auto contents = reader.read(plain + block(1, record(3, c.body)));
        ASSERT_TRUE(contents) << "the objects open as stored";
        ASSERT_EQ(contents->objects.size(), 3u);
        for (const auto& object : contents->objects)
            EXPECT_FALSE(object->locked);
        ASSERT_EQ(contents->warnings.size(), 1);
        EXPECT_TRUE(contents->warnings[0].contains("locks")) << contents->warnings[0].toStdString();
    }
    // A longer record of a later version: what this one knows is taken.
    TemplateReader reader;
    auto later = reader.read(plain + block(1, record(3, le32(1) + le32(1) + QByteArray("more"))));
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->objects[1]->locked);
    EXPECT_TRUE(later->warnings.isEmpty());
}

// The other side is a path beside the template, and the sheet of cards its
// count, gap and paper; a one-sided card writes nothing new.
TEST(TemplateExtension, TheOtherSideAndTheSheetOfCardsKeepTheirRecord)
{
    const ObjectList objects = threeObjects(10);
    const QByteArray plain = TemplateWriter::write({}, objects);
    EXPECT_EQ(TemplateWriter::write({}, objects, TemplateExtension{}), plain);

    TemplateExtension ext;
    ext.sides.otherSide = QString::fromUtf8("backs/Rückseite.qsl");
    ext.sides.isBack = false;
    ext.sides.flip = FlipEdge::Short;
    ext.sides.sheet = CardSheet{4, 3.5, {"Letter", 215.9, 279.4}};
    const QByteArray bytes = TemplateWriter::write({}, objects, ext);
    ASSERT_TRUE(bytes.startsWith(plain));
    TemplateReader reader;
    auto contents = reader.read(bytes);
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->warnings.isEmpty()) << contents->warnings.join('|').toStdString();
    EXPECT_EQ(contents->extension, ext);
    EXPECT_EQ(contents->block.recordIds, std::vector<uint16_t>{6});
    EXPECT_EQ(TemplateWriter::write(contents->header, contents->objects, contents->extension), bytes);
    // What an older reader sees: one side, one card a page.
    auto cut = reader.read(bytes.left(plain.size()));
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->extension.sides.isDefault());

    // The contact side names its picture side the same way.
    TemplateExtension back;
    back.sides.otherSide = "front.qsl";
    back.sides.isBack = true;
    contents = reader.read(TemplateWriter::write({}, objects, back));
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->extension.sides, back.sides);
}

TEST(TemplateExtension, ADamagedSidesRecordLeavesACardOfOneSide)
{
    const ObjectList objects = threeObjects(10);
    const QByteArray plain = TemplateWriter::write({}, objects);
    const auto body = [&](const QString& path, int32_t flip, int32_t count, double gap) {
        TemplateExtension ext;
        ext.sides.otherSide = path;
        ext.sides.flip = FlipEdge(flip);
        ext.sides.sheet = CardSheet{count, gap, {"A4", 210, 297}};
        return TemplateWriter::write({}, objects, ext).mid(plain.size() + 10 + 6);
    };
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"an absolute path", body("/etc/back.qsl", 0, 0, 2)},
        {"a flip that is neither edge", body("back.qsl", 2, 0, 2)},
        {"too many cards", body("back.qsl", 0, kMaxCardsPerSheet + 1, 2)},
        {"a negative gap", body("back.qsl", 0, 0, -1)},
        {"a gap beyond any paper", body("back.qsl", 0, 0, std::numeric_limits<double>::infinity())},
        {"a body cut short", body("back.qsl", 0, 0, 2).left(12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemplateReader reader;
        auto contents = reader.read(plain + block(1, record(6, c.body)));
        ASSERT_TRUE(contents);
        EXPECT_TRUE(contents->extension.sides.isDefault());
        ASSERT_EQ(contents->warnings.size(), 1);
        EXPECT_TRUE(contents->warnings[0].contains("other side")) << contents->warnings[0].toStdString();
    }
}

// Saved elsewhere, the template still names the same other side.
TEST(TemplateExtension, TheOtherSideIsNamedFromWhereTheTemplateIsSaved)
{
    TempDir dir;
    ScriptedPrompts prompts;
    EditorUi ui{{}};
    ui.setPrompts(&prompts, &prompts);
    CCardwiseDoc doc(nullptr);
    doc.setUi(&ui);
    CardSides sides;
    sides.otherSide = dir.filePath("cards/back.qsl"); // chosen before the template had a file
    doc.setSides(sides);
    EXPECT_TRUE(doc.isModified());
    QDir(dir.path()).mkpath("cards");
    QDir(dir.path()).mkpath("other/deeper");
    const QString front = dir.filePath("cards/front.qsl");
    prompts.fileNames.push_back(front);
    ASSERT_TRUE(doc.fileSaveAs());
    EXPECT_EQ(doc.sides().otherSide, "back.qsl");
    EXPECT_EQ(doc.otherSidePath(), dir.filePath("cards/back.qsl"));
    prompts.fileNames.push_back(dir.filePath("other/deeper/front.qsl"));
    ASSERT_TRUE(doc.fileSaveAs());
    EXPECT_EQ(doc.sides().otherSide, "../../cards/back.qsl");
    ASSERT_TRUE(doc.openDocument(front));
    EXPECT_EQ(doc.otherSidePath(), dir.filePath("cards/back.qsl"));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
}
