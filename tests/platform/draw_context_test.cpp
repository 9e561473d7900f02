#include "platform/image.h"
#include "platform/painter_draw_context.h"
#include "platform/recording_draw_context.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

Size fixedMeasure(std::string_view line, const LogFont&)
{
    return {int32_t(line.size()) * 100, 250};
}

} // namespace

TEST(DrawContext, SelectReturnsThePreviousObject)
{
    RecordingDrawContext dc;
    const DrawState initial = dc.state();
    const Pen old = dc.selectPen(Pen::solid(20, rgb(255, 0, 0)));
    EXPECT_EQ(old, Pen{});
    const Brush oldBrush = dc.selectBrush(Brush::none());
    dc.rectangle({0, 0, 10, -10});
    dc.selectPen(old);
    dc.selectBrush(oldBrush);
    EXPECT_EQ(dc.state(), initial);
    ASSERT_EQ(dc.ops().size(), 1u);
    EXPECT_EQ(dc.ops()[0].state.pen.width, 20);
    EXPECT_TRUE(dc.ops()[0].state.brush.hollow);
}

TEST(DrawContext, StyledPensWiderThanOneUnitDrawSolid)
{
    EXPECT_EQ((Pen{PenStyle::Dot, 20, 0}).effectiveStyle(), PenStyle::Solid);
    EXPECT_EQ((Pen{PenStyle::Dot, 1, 0}).effectiveStyle(), PenStyle::Dot);
    EXPECT_EQ(Pen::none().effectiveStyle(), PenStyle::Null);
}

TEST(DrawContext, CalcRectMeasuresDownwardInHiEnglish)
{
    RecordingDrawContext dc;
    dc.setTextMeasure(fixedMeasure);
    dc.setMapMode(MapMode::HiEnglish);
    EXPECT_EQ(dc.drawText("ABCX", {100, -200, 0, 0}, DT::CalcRect | DT::Center), (Rect{100, -200, 500, -450}));
    EXPECT_EQ(dc.drawText("AB\r\nABCD\nX", {0, 0, 0, 0}, DT::CalcRect), (Rect{0, 0, 400, -750}));
    EXPECT_TRUE(dc.ops().empty());
    dc.setMapMode(MapMode::Text);
    EXPECT_EQ(dc.drawText("A", {0, 0, 0, 0}, DT::CalcRect), (Rect{0, 0, 100, 250}));
}

TEST(DrawContext, CentredLinesStartAtTheTop)
{
    RecordingDrawContext dc;
    dc.setTextMeasure(fixedMeasure);
    dc.setMapMode(MapMode::HiEnglish);
    dc.drawText("AB\nABCD", {0, 0, 1000, -2000}, DT::Center);
    const auto lines = dc.ops(RecordedOp::Kind::Text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "AB");
    EXPECT_EQ(lines[0].rect, (Rect{400, 0, 600, -250}));
    EXPECT_EQ(lines[1].rect, (Rect{300, -250, 700, -500}));
}

TEST(PainterDrawContext, MapsHiEnglishOntoPixels)
{
    // 100 dpi: one pixel is ten length units; y grows upward.
    QImage target(200, 200, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        PainterDrawContext dc(painter, 100, 100, false, QPointF(10, 20));
        dc.setMapMode(MapMode::HiEnglish);
        dc.fillSolidRect({0, 0, 500, -300}, rgb(255, 0, 0));
        dc.setWindowOrigin({-1000, 0});
        dc.fillSolidRect({0, 0, 100, -100}, rgb(0, 0, 255));
    }
    EXPECT_EQ(target.pixelColor(10, 20), QColor(255, 0, 0));
    EXPECT_EQ(target.pixelColor(59, 49), QColor(255, 0, 0));
    EXPECT_EQ(target.pixelColor(60, 50), QColor(Qt::white));
    // Window origin (-1000, 0) puts logical (0, 0) 100 pixels further right.
    EXPECT_EQ(target.pixelColor(115, 25), QColor(0, 0, 255));
}

TEST(PainterDrawContext, StretchesAndMirrorsImages)
{
    auto image = Image::create(2, 1);
    ASSERT_TRUE(image);
    uint8_t* row = image->row(0);
    row[0] = 0, row[1] = 0, row[2] = 255; // left pixel red (B, G, R)
    row[3] = 255, row[4] = 0, row[5] = 0; // right pixel blue
    QImage target(40, 10, QImage::Format_RGB32);
    {
        QPainter painter(&target);
        PainterDrawContext dc(painter, 1000, 1000, true);
        dc.setMapMode(MapMode::Text);
        dc.stretchImage(*image, {0, 0, 20, 10});
        dc.stretchImage(*image, {40, 0, 20, 10}); // negative width: mirrored
    }
    EXPECT_EQ(target.pixelColor(2, 5).red(), 255);
    EXPECT_EQ(target.pixelColor(18, 5).blue(), 255);
    EXPECT_EQ(target.pixelColor(22, 5).blue(), 255);
    EXPECT_EQ(target.pixelColor(38, 5).red(), 255);
}

TEST(PainterDrawContext, TransparentTextKeepsTheBackgroundAfterAnOpaqueShape)
{
    QImage target(200, 100, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        PainterDrawContext dc(painter, 100, 100, false);
        dc.setBkMode(BkMode::Opaque);
        dc.setBkColor(rgb(0, 0, 255));
        dc.selectBrush(Brush::none());
        dc.selectPen(Pen{PenStyle::Dot, 1, 0});
        dc.rectangle({150, 80, 190, 95});
        dc.setBkMode(BkMode::Transparent);
        dc.drawText("MMMM", {0, 0, 150, 80}, DT::Left);
    }
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 140; ++x)
            ASSERT_NE(target.pixelColor(x, y), QColor(0, 0, 255)) << x << ", " << y;
}

TEST(Image, RowsAreBottomUpAndBounded)
{
    auto image = Image::create(3, 2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->stride(), 12); // 9 bytes padded to 4
    image->row(0)[0] = 0x11;        // bottom row, first pixel's blue
    EXPECT_EQ(image->pixelRgb(0, 1), 0x000011u);
    EXPECT_FALSE(Image::create(0, 5));
    EXPECT_FALSE(Image::create(Image::kMaxSide + 1, 1));
    EXPECT_FALSE(Image::create(20000, 20000)); // beyond the pixel budget
}
