#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/template_file.h"
#include "cli_run.h"
#include "temp_dir.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QString writeTemplate(const TempDir& dir, ObjectList objects, int32_t media = 0)
{
    TemplateHeader header;
    header.media = media;
    return dir.write("card.qsl", TemplateWriter::write(header, objects));
}

// A red filled rectangle without outline, one inch square, one inch right
// of and below the printable corner; and a screen-only blue one beside it.
ObjectList twoRects()
{
    ObjectList objects;
    auto red = std::make_unique<CGrRect>();
    red->bounds = {1000, -2000, 2000, -1000};
    red->fillColor = rgb(255, 0, 0);
    red->borderWidth = 0;
    objects.push_back(std::move(red));
    auto blue = std::make_unique<CGrRect>();
    blue->bounds = {3000, -2000, 4000, -1000};
    blue->fillColor = rgb(0, 0, 255);
    blue->borderWidth = 0;
    blue->printEnabled = 0;
    objects.push_back(std::move(blue));
    return objects;
}

} // namespace

TEST(CliRender, FillsTheRectangleWhereItsBoundsPutItOnThePage)
{
    TempDir dir;
    const QString in = writeTemplate(dir, twoRects());
    const QString out = dir.filePath("page.png");
    // 100 dpi: 10 mm left and 20 mm top margins move the printable corner
    // to (39.4, 78.7) pixels.
    const CliRun run = cli({"render", in, out, "--dpi", "100", "--paper", "A4", "--margins", "10,20,10,10"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QImage page(out);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(827, 1169)); // A4 at 100 dpi

    const int ox = 39, oy = 79;
    // Inside the red square, on both sides of its centre.
    EXPECT_EQ(page.pixel(ox + 105, oy + 105), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(ox + 195, oy + 195), qRgb(255, 0, 0));
    // Just outside it.
    EXPECT_EQ(page.pixel(ox + 95, oy + 150), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(ox + 150, oy + 205), qRgb(255, 255, 255));
    // The screen-only rectangle, the grey surround and the outlines are
    // not printed.
    EXPECT_EQ(page.pixel(ox + 350, oy + 150), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(2, 2), qRgb(255, 255, 255));
}

TEST(CliRender, WritesAPdfPage)
{
    TempDir dir;
    const QString in = writeTemplate(dir, twoRects());
    const QString out = dir.filePath("page.pdf");
    const CliRun run = cli({"render", in, out, "--paper", "100x150mm"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    QFile pdf(out);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // One page, 100 x 150 mm in points.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 283.46") || bytes.contains("/MediaBox [0 0 283"));
}

TEST(CliRender, ReportsTemplatesItCannotReadAndBadOptions)
{
    TempDir dir;
    const CliRun missing = cli({"render", dir.filePath("none.qsl"), dir.filePath("out.png")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("none.qsl")) << missing.err.constData();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.png")));

    const QString garbage = dir.write("garbage.qsl", QByteArray("not a template at all"));
    const CliRun bad = cli({"render", garbage, dir.filePath("out.png")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_FALSE(bad.err.isEmpty());

    const QString in = writeTemplate(dir, twoRects());
    for (const QStringList& options : {QStringList{"--paper", "B5"}, QStringList{"--margins", "1,2,3"},
                                       QStringList{"--dpi", "0"}, QStringList{"--margins", "200,0,200,0"},
                                       QStringList{"--dpi"}}) {
        const CliRun run = cli(QStringList{"render", in, dir.filePath("out.png")} + options);
        EXPECT_EQ(run.exitCode, 2) << options.join(' ').toStdString();
    }
}
