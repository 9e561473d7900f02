// SPDX-License-Identifier: GPL-3.0-or-later
// A JPEG picture goes into a PDF as the file's own bytes, whichever way it
// is drawn, and is still drawn where and as it should be.
#include "card/decoder/picture_decoder.h"
#include "platform/draw_context.h"
#include "platform/image.h"
#include "view/pdf_sheet_printer.h"

#include "cups_fixture.h"
#include "file_size_limit.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QPageLayout kA4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF());

// 64 x 48 pixels in four quadrants: red, green (top), blue, yellow (bottom).
QByteArray quadrantJpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, y < 24 ? (x < 32 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                        : (x < 32 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

struct PdfImage {
    QString encoding;
    int width = 0;
    int height = 0;
    int object = 0;
};

// pdfimages -list, one row per image drawn.
std::vector<PdfImage> pdfImages(const QString& pdf)
{
    std::vector<PdfImage> images;
    const auto list = runTool("pdfimages", {"-list", pdf});
    if (!list)
        return images;
    const QStringList lines = QString::fromUtf8(*list).split('\n', Qt::SkipEmptyParts);
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(' ', Qt::SkipEmptyParts);
        if (f.size() >= 11)
            images.push_back({f[8], f[3].toInt(), f[4].toInt(), f[10].toInt()});
    }
    return images;
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 40 && std::abs(a.green() - b.green()) <= 40
        && std::abs(a.blue() - b.blue()) <= 40;
}

struct PdfJpegTest : testing::Test {
    TempDir dir;
    ScriptedPrompts prompts;
    QString skipReason;

    PdfJpegTest()
    {
        for (const char* tool : {"pdfimages", "pdftoppm"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                skipReason = "poppler-utils is not installed (scripts/install-deps)";
    }
    QImage render(const QString& pdf, int page)
    {
        const QString base = dir.filePath(QStringLiteral("page-%1").arg(page));
        if (!runTool("pdftoppm", {"-r", "72", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                                  pdf, base}))
            return {};
        return QImage(base + ".ppm");
    }
};

// The picture 2 x 1.5 in at (1 in, 1 in) from the page's corner, in points
// 72..216 across and 72..180 down; each case draws it another way.
TEST_F(PdfJpegTest, AJpegIsStoredAsItsFilesOwnBytesHoweverItIsDrawn)
{
    if (!skipReason.isEmpty())
        GTEST_SKIP() << skipReason.toStdString();
    const QByteArray jpeg = quadrantJpeg();
    const QString source = dir.write("photo.jpg", jpeg);
    const std::unique_ptr<Image> image = LoadPicture(source, prompts);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->jpegSource(), jpeg);

    // The same file decoded again, as a second picture object has it.
    const std::unique_ptr<Image> again = LoadPicture(source, prompts);
    ASSERT_TRUE(again);
    const Rect place{1000, -1000, 3000, -2500};
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0), white(255, 255, 255);
    struct Case {
        const char* name;
        int pages;
        std::function<void(DrawContext&)> draw;
        // At the four quadrants' centres: top left, top right, bottom left, bottom right.
        QColor seen[4];
    };
    const Case cases[] = {
        {"whole", 1, [&](DrawContext& dc) { dc.stretchImage(*image, place); }, {red, green, blue, yellow}},
        {"on three pages, one image object", 3, [&](DrawContext& dc) { dc.stretchImage(*image, place); },
         {red, green, blue, yellow}},
        {"the same file in a second picture, one image object",
         2,
         [&, page = 0](DrawContext& dc) mutable { dc.stretchImage(++page == 1 ? *image : *again, place); },
         {red, green, blue, yellow}},
        {"mirrored both ways",
         1,
         [&](DrawContext& dc) { dc.stretchImage(*image, {place.right, place.bottom, place.left, place.top}); },
         {yellow, blue, green, red}},
        {"cut at its middle by the clip",
         1,
         [&](DrawContext& dc) {
             dc.setClipRect({0, 0, 2000, -5000});
             dc.stretchImage(*image, place);
             dc.selectClip(std::nullopt);
         },
         {red, white, blue, white}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(c.name));
        PdfSheetPrinter printer(pdf, kA4, [&](DrawContext& dc) {
            dc.setMapMode(MapMode::HiEnglish);
            c.draw(dc);
        });
        for (int p = 0; p < c.pages; ++p)
            ASSERT_TRUE(printer.printSheet());
        ASSERT_TRUE(printer.finish()) << printer.errorString().toStdString();

        const std::vector<PdfImage> images = pdfImages(pdf);
        ASSERT_EQ(int(images.size()), c.pages);
        for (const PdfImage& i : images) {
            EXPECT_EQ(i.encoding, "jpeg");
            EXPECT_EQ(i.width, 64);
            EXPECT_EQ(i.height, 48);
            EXPECT_EQ(i.object, images[0].object);
        }
        const QString prefix = dir.filePath(QStringLiteral("%1-out").arg(c.name));
        ASSERT_TRUE(runTool("pdfimages", {"-j", "-f", "1", "-l", "1", pdf, prefix}));
        EXPECT_EQ(dir.read(QStringLiteral("%1-out-000.jpg").arg(c.name)), jpeg);

        for (int p = 1; p <= c.pages; ++p) {
            const QImage page = render(pdf, p);
            ASSERT_FALSE(page.isNull());
            const QPoint centres[4] = {{108, 99}, {180, 99}, {108, 153}, {180, 153}};
            for (int q = 0; q < 4; ++q)
                EXPECT_TRUE(near(page.pixelColor(centres[q]), c.seen[q]))
                    << "page " << p << " quadrant " << q << ": " << page.pixelColor(centres[q]).name().toStdString();
            EXPECT_EQ(page.pixelColor(60, 60), white);
        }
    }
}

// A picture that is not a JPEG (a PNG) is drawn as before, beside a JPEG
// that keeps its bytes.
TEST_F(PdfJpegTest, OtherPicturesOnThePageAreDrawnAsBefore)
{
    if (!skipReason.isEmpty())
        GTEST_SKIP() << skipReason.toStdString();
    const QByteArray jpeg = quadrantJpeg();
    const std::unique_ptr<Image> photo = LoadPicture(dir.write("photo.jpg", jpeg), prompts);
    QImage green(16, 16, QImage::Format_RGB32);
    green.fill(qRgb(0, 160, 0));
    green.save(dir.filePath("green.png"));
    const std::unique_ptr<Image> png = LoadPicture(dir.filePath("green.png"), prompts);
    ASSERT_TRUE(photo && png);
    EXPECT_TRUE(png->jpegSource().isEmpty());
    const QString pdf = dir.filePath("both.pdf");
    PdfSheetPrinter printer(pdf, kA4, [&](DrawContext& dc) {
        dc.setMapMode(MapMode::HiEnglish);
        dc.stretchImage(*photo, {1000, -1000, 3000, -2500});
        dc.stretchImage(*png, {4000, -1000, 5000, -2000});
    });
    ASSERT_TRUE(printer.printSheet());
    ASSERT_TRUE(printer.finish()) << printer.errorString().toStdString();
    const std::vector<PdfImage> images = pdfImages(pdf);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].width, 64);
    EXPECT_EQ(images[1].width, 16);
    const QImage page = render(pdf, 1);
    EXPECT_TRUE(near(page.pixelColor(108, 99), QColor(255, 0, 0)));
    EXPECT_TRUE(near(page.pixelColor(324, 108), QColor(0, 160, 0)));
}

// The disk fills while the finished PDF is written: after the spool, when
// only the file with the photo's bytes does not fit. The printer fails and
// says why, the older file stays and nothing is left beside it.
TEST_F(PdfJpegTest, ADiskFullWhileThePhotoIsWrittenFailsAndKeepsTheOldFile)
{
    // Noise: a JPEG of some size, much larger than the page without it.
    QImage noise(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) & 255, (x * y * 31) & 255, (x + y * 13) & 255));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "JPEG", 95);
    const std::unique_ptr<Image> photo = LoadPicture(dir.write("noise.jpg", jpeg), prompts);
    ASSERT_TRUE(photo);
    const auto draw = [&](DrawContext& dc) {
        dc.setMapMode(MapMode::HiEnglish);
        dc.stretchImage(*photo, {1000, -1000, 5000, -4000});
    };
    qint64 size = 0;
    {
        PdfSheetPrinter printer(dir.filePath("whole/out.pdf"), kA4, draw);
        QDir().mkpath(dir.filePath("whole"));
        ASSERT_TRUE(printer.printSheet());
        ASSERT_TRUE(printer.finish());
        size = QFileInfo(dir.filePath("whole/out.pdf")).size();
    }
    ASSERT_GT(size, jpeg.size());

    const QByteArray old = "%PDF-1.4 an older file\n";
    const QString pdf = dir.write("out/out.pdf", old);
    for (const qint64 room : {qint64(0), qint64(jpeg.size() / 2), size - 1}) {
        SCOPED_TRACE(room);
        PdfSheetPrinter printer(pdf, kA4, draw);
        bool finished = true;
        {
            FileSizeLimit limit{rlim_t(room)};
            finished = printer.printSheet() && printer.finish();
        }
        EXPECT_FALSE(finished);
        EXPECT_TRUE(printer.errorString().contains("out.pdf: File too large")) << printer.errorString().toStdString();
        EXPECT_EQ(printer.deliveredSheets(), 0);
        EXPECT_EQ(dir.read("out/out.pdf"), old);
        EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
    }
}

} // namespace
