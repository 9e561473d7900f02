// SPDX-License-Identifier: GPL-3.0-or-later
// A text's alignment, anchor, turn and shrink to fit: how it draws, hits
// and is kept in the extension block.
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/template_file.h"
#include "platform/recording_draw_context.h"
#include "qso/field_codes.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QByteArray le16(uint16_t v)
{
    return QByteArray(1, char(v)) + char(v >> 8);
}

QByteArray le32(uint32_t v)
{
    return le16(uint16_t(v)) + le16(uint16_t(v >> 16));
}

QByteArray block(const QByteArray& records)
{
    return QByteArray("CWEX") + le16(1) + le32(uint32_t(records.size())) + records;
}

// Each letter as wide as half the font's height, lines as high as it.
void measureByHeight(RecordingDrawContext& dc)
{
    dc.setMapMode(MapMode::HiEnglish);
    dc.setTextMeasure([](std::string_view line, const LogFont& font) {
        const int32_t h = std::abs(font.height);
        return Size{int32_t(line.size()) * h / 2, h};
    });
}

std::unique_ptr<CGrText> textAt(Rect bounds, std::string text, TextLayout layout = {})
{
    auto t = std::make_unique<CGrText>();
    t->bounds = bounds;
    t->text = std::move(text);
    t->font.height = -200;
    t->layout = layout;
    return t;
}

void draw(CGrText& text, RecordingDrawContext& dc, Selection selected = Selection::None)
{
    dc.clear();
    text.Draw(dc, selected, FieldContext{});
}

} // namespace

// The box is measured again at every drawing: the anchored edge stays
// (by default the left one), and each line sits in the box by its
// alignment.
TEST(TextLayout, TheAnchoredEdgeStaysWhenTheTextGrows)
{
    const struct {
        TextAlign align;
        TextAlign anchor;
    } cases[] = {
        {TextAlign::Centre, TextAlign::Left}, // what every older template does
        {TextAlign::Left, TextAlign::Left},
        {TextAlign::Right, TextAlign::Right},
        {TextAlign::Centre, TextAlign::Centre},
        {TextAlign::Left, TextAlign::Right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "align " << int(c.align) << ", anchor " << int(c.anchor));
        RecordingDrawContext dc(true);
        measureByHeight(dc);
        auto text = textAt({1000, -500, 3000, -700}, "K1A", {c.align, c.anchor, false, 0});
        draw(*text, dc);
        const Rect shortBox = text->bounds;
        text->text = "DL1ABCDEFG";
        draw(*text, dc);
        const Rect longBox = text->bounds;
        // Ten letters and the "X": 11 x 100 wide.
        EXPECT_EQ(longBox.right - longBox.left, 1100);
        EXPECT_EQ(longBox.top, -500);
        EXPECT_EQ(longBox.bottom, -700);
        switch (c.anchor) {
        case TextAlign::Left: EXPECT_EQ(longBox.left, shortBox.left); break;
        case TextAlign::Right: EXPECT_EQ(longBox.right, shortBox.right); break;
        case TextAlign::Centre:
            EXPECT_EQ(longBox.left + longBox.right, shortBox.left + shortBox.right);
            break;
        }
        const std::vector<RecordedOp> lines = dc.ops(RecordedOp::Kind::Text);
        ASSERT_EQ(lines.size(), 1u);
        switch (c.align) {
        case TextAlign::Left: EXPECT_EQ(lines[0].rect.left, longBox.left); break;
        case TextAlign::Right: EXPECT_EQ(lines[0].rect.right, longBox.right); break;
        case TextAlign::Centre: EXPECT_EQ(lines[0].rect.left, longBox.left + 50); break;
        }
    }
    // The box kept its left edge at 1000 with the defaults, as before.
    RecordingDrawContext dc(true);
        measureByHeight(dc);
    auto plain = textAt({1000, -500, 0, 0}, "K1A");
    draw(*plain, dc);
    EXPECT_EQ(plain->bounds, (Rect{1000, -500, 1400, -700}));
}

// A centred block drawn again and again, wherever it lands, does not creep.
TEST(TextLayout, ACentredAnchorDoesNotCreep)
{
    RecordingDrawContext dc(true);
        measureByHeight(dc);
    for (const int32_t left : {-1001, -1000, 0, 999}) {
        auto text = textAt({left, -500, left + 333, -700}, "AB", {TextAlign::Centre, TextAlign::Centre, false, 0});
        draw(*text, dc);
        const Rect first = text->bounds;
        for (int i = 0; i < 3; ++i)
            draw(*text, dc);
        EXPECT_EQ(text->bounds, first) << left;
    }
}

TEST(TextLayout, ShrinkToFitMakesTheLongestLineFitTheWidth)
{
    RecordingDrawContext dc(true);
        measureByHeight(dc);
    // "4V1SAVANNAH" at 300: 11 x 150 = 1650, wider than 40 mm (1575).
    auto text = textAt({100, -100, 0, 0}, "TO\r\n4V1SAVANNAH", {TextAlign::Centre, TextAlign::Left, true, 1575});
    text->font.height = -300;
    draw(*text, dc);
    const std::vector<RecordedOp> lines = dc.ops(RecordedOp::Kind::Text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(lines[1].rect.right - lines[1].rect.left, 1575);
    EXPECT_GT(lines[1].rect.right - lines[1].rect.left, 1500) << "shrunk no more than it must";
    EXPECT_LT(lines[1].state.font.height, 0);
    EXPECT_GT(lines[1].state.font.height, -300);
    EXPECT_EQ(text->bounds.right - text->bounds.left, 1575) << "the box is the width it fits";
    EXPECT_EQ(text->font.height, -300) << "the object keeps its font";
    EXPECT_EQ(dc.state().font, DrawContext::defaultFont()) << "the context's font is put back";

    // A short call keeps the full size, centred in the width.
    text->text = "K1A";
    draw(*text, dc);
    const std::vector<RecordedOp> one = dc.ops(RecordedOp::Kind::Text);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].state.font.height, -300);
    EXPECT_EQ(one[0].rect.left, 100 + (1575 - 450) / 2);
}

// The escapement turns the whole block about the top of its anchored
// edge; hit testing and the mark follow the turned box.
TEST(TextLayout, ATurnedTextDrawsHitsAndMarksTheTurnedBox)
{
    RecordingDrawContext dc(false); // on screen, where marks show
        measureByHeight(dc);
    auto text = textAt({1000, -1000, 0, 0}, "ABCDEFGHI"); // 1000 x 200 with the "X"
    text->font.escapement = 900;
    draw(*text, dc, Selection::Selected);
    EXPECT_EQ(text->bounds, (Rect{1000, -1000, 2000, -1200}));
    const std::vector<RecordedOp> lines = dc.ops(RecordedOp::Kind::Text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].state.textTurn, (TextTurn{{1000, -1000}, 900}));
    EXPECT_EQ(lines[0].state.font.escapement, 0) << "the block turns, not each line again";
    EXPECT_EQ(dc.state().textTurn, TextTurn{}) << "the turn is put back";

    // Turned a quarter counter-clockwise about (1000, -1000): the line
    // runs upward from there with its letters' tops to the left, so the
    // box is x 1000..1200, y -1000..0.
    EXPECT_EQ(text->shownBox(), (Rect{1000, -1000, 1200, 0}));
    EXPECT_EQ(text->HitTest(1100, -500), 1);
    EXPECT_EQ(text->HitTest(1500, -1100), 0) << "inside the upright box only";
    const std::vector<RecordedOp> mark = dc.ops(RecordedOp::Kind::Polyline);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].points.size(), 5u);
    EXPECT_TRUE(dc.ops(RecordedOp::Kind::Rectangle).empty());
}

TEST(TextLayout, RotatingTurnsAboutTheMiddleAndFourQuartersComeBack)
{
    RecordingDrawContext dc(true);
        measureByHeight(dc);
    auto text = textAt({1000, -1000, 0, 0}, "ABCDEFGHI");
    draw(*text, dc);
    const Rect start = text->bounds;
    const Rect box = text->shownBox();
    for (int quarter = 1; quarter <= 4; ++quarter) {
        text->rotateBy(900);
        draw(*text, dc);
        EXPECT_EQ(text->rotation(), quarter * 900 % 3600);
        const Rect turned = text->shownBox();
        EXPECT_NEAR(turned.left + turned.right, box.left + box.right, 2) << quarter;
        EXPECT_NEAR(turned.top + turned.bottom, box.top + box.bottom, 2) << quarter;
    }
    EXPECT_EQ(text->bounds, start);
    EXPECT_EQ(text->font.escapement, 0);
}

TEST(TextLayout, MovingTheShownBoxPlacesItExactly)
{
    for (const int32_t turn : {0, 900, 1800, 2700, 450}) {
        RecordingDrawContext dc(true);
        measureByHeight(dc);
        auto text = textAt({1000, -1000, 0, 0}, "ABCDEFGHI");
        text->refPoint = {-30, 70}; // dragged a little
        text->font.escapement = turn;
        draw(*text, dc);
        text->moveShownBoxTo(787, -394);
        draw(*text, dc);
        const Rect box = text->shownBox();
        EXPECT_EQ(box.left, 787) << turn;
        EXPECT_EQ(std::max(box.top, box.bottom), -394) << turn;
    }
}

TEST(TextLayout, TheBlockKeepsEveryPropertyAndAnOlderReaderSeesTheSameObjects)
{
    ObjectList objects;
    objects.push_back(std::make_unique<CGrRect>());
    objects.push_back(textAt({100, -100, 900, -300}, "<CALL>", {TextAlign::Right, TextAlign::Right, false, 0}));
    // Shrinking switched off again: written as a plain text.
    objects.push_back(textAt({100, -400, 900, -600}, "plain", {TextAlign::Centre, TextAlign::Left, false, 800}));
    auto fitted = textAt({100, -700, 1675, -900}, "<NAME>", {TextAlign::Left, TextAlign::Centre, true, 1575});
    fitted->font.escapement = fitted->font.orientation = 2700;
    objects.push_back(std::move(fitted));

    const QByteArray ours = TemplateWriter::write({}, objects);
    std::vector<TextLayout> layouts;
    for (auto& object : objects)
        if (auto* text = kindCast<CGrText>(object.get()))
            layouts.push_back(text->layout.isDefault() ? TextLayout{} : std::exchange(text->layout, TextLayout{}));
    const QByteArray plain = TemplateWriter::write({}, objects);
    EXPECT_FALSE(plain.contains("CWEX")) << "texts at the defaults need no block";
    kindCast<CGrText>(objects[2].get())->layout = {};
    EXPECT_EQ(TemplateWriter::write({}, objects), plain) << "a width alone is no layout";
    ASSERT_TRUE(ours.startsWith(plain)) << "the objects' records are those of the older format";
    // Texts 1 and 3: index, alignment, anchor, flags, width.
    const QByteArray body = le32(2) + le32(1) + le32(2) + le32(2) + le32(0) + le32(0) + le32(3) + le32(0) + le32(1)
                            + le32(1) + le32(1575);
    EXPECT_EQ(ours.mid(plain.size()), block(le16(4) + le32(uint32_t(body.size())) + body));

    TemplateReader reader;
    const auto back = reader.read(ours);
    ASSERT_TRUE(back) << reader.errorString().toStdString();
    EXPECT_TRUE(back->warnings.isEmpty());
    const auto older = reader.read(plain); // the block cut off
    ASSERT_TRUE(older);
    ASSERT_EQ(back->objects.size(), 4u);
    size_t t = 0;
    for (size_t i = 1; i < 4; ++i) {
        const auto* text = kindCast<CGrText>(back->objects[i].get());
        const auto* old = kindCast<CGrText>(older->objects[i].get());
        ASSERT_TRUE(text && old);
        EXPECT_EQ(text->layout, layouts[t++]) << i;
        EXPECT_EQ(old->layout, TextLayout{});
        EXPECT_EQ(old->bounds, text->bounds) << "in place for the older reader";
        EXPECT_EQ(old->font, text->font);
    }
    EXPECT_EQ(kindCast<CGrText>(back->objects[3].get())->rotation(), 2700);
    EXPECT_EQ(TemplateWriter::write({}, back->objects), ours) << "written again byte for byte";
}

TEST(TextLayout, ADamagedRecordIsIgnoredAllOrNothing)
{
    ObjectList objects;
    objects.push_back(std::make_unique<CGrRect>());
    objects.push_back(textAt({100, -100, 900, -300}, "A"));
    const QByteArray plain = TemplateWriter::write({}, objects);
    const auto entry = [](uint32_t index, uint32_t align, uint32_t anchor, uint32_t width) {
        return le32(index) + le32(align) + le32(anchor) + le32(0) + le32(width);
    };
    const QByteArray good = entry(1, 2, 2, 0);
    const QByteArray bodies[] = {
        le32(2) + good + entry(0, 0, 0, 0),  // a rectangle is no text
        le32(2) + good + entry(1, 3, 0, 0),  // no such alignment
        le32(1) + entry(1, 0, 7, 0),         // no such anchor
        le32(1) + entry(1, 0, 0, uint32_t(-5)), // a negative width
        le32(2) + good,                      // a count beyond the record
    };
    for (const QByteArray& body : bodies) {
        TemplateReader reader;
        const auto back = reader.read(plain + block(le16(4) + le32(uint32_t(body.size())) + body));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->warnings.size(), 1);
        EXPECT_EQ(kindCast<CGrText>(back->objects[1].get())->layout, TextLayout{});
    }
}

// The zeros of what the text draws are slashed; the text as typed stays,
// and the record keeps the choice in flag bit 1.
TEST(TextLayout, ASlashedZeroTextDrawsItsZerosStrokedAndIsKeptInFlagBitOne)
{
    QsoRecord contact;
    contact.call = "PA0XYZ";
    QsoList list;
    list.append(contact);
    RecordingDrawContext dc(true);
    measureByHeight(dc);
    TextLayout slashed;
    slashed.slashedZero = true;
    auto text = textAt({100, -100, 900, -300}, "<CALL> 2000", slashed);
    text->Draw(dc, Selection::None, FieldContext{&list});
    const auto lines = dc.ops(RecordedOp::Kind::Text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "PA\u00d8XYZ 2\u00d8\u00d8\u00d8");
    EXPECT_EQ(text->text, "<CALL> 2000");
    EXPECT_FALSE(slashed.isDefault());

    ObjectList objects;
    objects.push_back(std::move(text));
    const QByteArray ours = TemplateWriter::write({}, objects);
    const QByteArray body = le32(1) + le32(0) + le32(1) + le32(0) + le32(2) + le32(0);
    EXPECT_TRUE(ours.endsWith(block(le16(4) + le32(uint32_t(body.size())) + body)));
    TemplateReader reader;
    const auto back = reader.read(ours);
    ASSERT_TRUE(back) << reader.errorString().toStdString();
    const auto* read = kindCast<CGrText>(back->objects[0].get());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->layout.slashedZero);
    EXPECT_FALSE(read->layout.shrinkToFit);
}
