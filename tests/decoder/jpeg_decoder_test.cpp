// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/decoder/decoder_internal.h"
#include "card/decoder/picture_decoder.h"

#include "picture_files.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// 2 x 3, top row first: red green / blue white / black yellow.
const std::vector<uint8_t> kPixels = {
    255, 0, 0,   0, 255, 0,
    0, 0, 255,   255, 255, 255,
    0, 0, 0,     255, 255, 0,
};
const uint32_t kColours[3][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}, {0x000000, 0xFFFF00}};

void expectNear(uint32_t actual, uint32_t expected, int x, int y)
{
    for (int shift : {0, 8, 16}) {
        const int a = int(actual >> shift & 0xFF);
        const int e = int(expected >> shift & 0xFF);
        EXPECT_LE(std::abs(a - e), 40) << std::hex << "x " << x << " y " << y << " got " << actual << " want "
                                       << expected;
    }
}

void expectColours(const Image* image)
{
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width(), 2);
    ASSERT_EQ(image->height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            expectNear(image->pixelRgb(x, y), kColours[y][x], x, y);
}

int openFileCount()
{
    return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

// The offset of the first marker `code` (0xC0 = baseline frame header).
qsizetype markerOffset(const QByteArray& jpeg, uint8_t code)
{
    return jpeg.indexOf(QByteArray("\xFF") + char(code));
}

} // namespace

TEST(JpegDecoder, DecodesSizeColoursAndRowOrder)
{
    ScriptedPrompts prompts;
    TempDir dir;
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive);
        const QString path = dir.write(progressive ? "p.JPG" : "b.jpeg", jpegFile(2, 3, kPixels, 3, 100, progressive));
        auto image = LoadPicture(path, prompts);
        expectColours(image.get());
        if (!image)
            continue;
        // The first decoded row is the top: the last row of the bottom-up image.
        expectNear(uint32_t(image->row(2)[2]) << 16 | image->row(2)[1] << 8 | image->row(2)[0], 0xFF0000, 0, 0);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(image->row(row)[6] | image->row(row)[7], 0) << "padding of row " << row;
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST(JpegDecoder, EveryPixelIsLibjpegsOwnDecodeInBgrOrder)
{
    ScriptedPrompts prompts;
    TempDir dir;
    // A photo-like picture: smooth gradients under fine noise, an odd width
    // so that rows are padded and the library's wide loops end part-way.
    constexpr int kW = 203;
    constexpr int kH = 61;
    std::vector<uint8_t> pixels(size_t(kW) * kH * 3);
    uint32_t noise = 7;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            noise = noise * 1103515245u + 12345u;
            uint8_t* p = &pixels[(size_t(y) * kW + x) * 3];
            p[0] = uint8_t(x + (noise >> 27));
            p[1] = uint8_t(y * 4 + (noise >> 20 & 15));
            p[2] = uint8_t((x + y) / 2 + (noise >> 12 & 31));
        }
    const struct {
        bool progressive;
        JpegColour colour;
    } layouts[] = {{false, JpegColour::Full},      {true, JpegColour::Full}, {false, JpegColour::HalfWidth},
                   {false, JpegColour::Quarter},   {true, JpegColour::Quarter}, {false, JpegColour::Rgb}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(testing::Message() << "progressive " << layout.progressive << " colour " << int(layout.colour));
        const QByteArray file = jpegFile(kW, kH, pixels, 3, 90, layout.progressive, layout.colour);
        const std::vector<uint8_t> rgb = jpegRgb(file);
        const auto image = LoadPicture(dir.write("photo.jpg", file), prompts);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->width(), kW);
        ASSERT_EQ(image->height(), kH);
        int wrong = 0;
        for (int y = 0; y < kH; ++y) {
            const uint8_t* row = image->row(kH - 1 - y);
            for (int x = 0; x < kW; ++x) {
                const uint8_t* want = &rgb[(size_t(y) * kW + x) * 3];
                wrong += row[x * 3] != want[2] || row[x * 3 + 1] != want[1] || row[x * 3 + 2] != want[0];
            }
            EXPECT_EQ(row[kW * 3], 0) << "padding of row " << y;
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST(JpegDecoder, GreyscaleAndCmykGiveNoImageAndNoMessage)
{
    ScriptedPrompts prompts;
    TempDir dir;
    EXPECT_EQ(LoadPicture(dir.write("grey.jpg", jpegFile(2, 3, std::vector<uint8_t>(6, 128), 1)), prompts), nullptr);
    EXPECT_EQ(LoadPicture(dir.write("cmyk.jpg", jpegFile(2, 3, std::vector<uint8_t>(24, 128), 4)), prompts), nullptr);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST(JpegDecoder, TruncatedFilesGiveNoImageAndCloseTheFile)
{
    ScriptedPrompts prompts;
    TempDir dir;
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive);
        const QByteArray whole = jpegFile(16, 16, std::vector<uint8_t>(16 * 16 * 3, 200), 3, 90, progressive);
        ASSERT_TRUE(whole.endsWith("\xFF\xD9"));
        const int filesBefore = openFileCount();
        // Every cut from the 10-byte minimum on that takes picture data away.
        for (qsizetype n = 10; n < whole.size() - 2; ++n)
            EXPECT_EQ(LoadPicture(dir.write(QString("cut%1.jpg").arg(n), whole.left(n)), prompts), nullptr) << n;
        EXPECT_EQ(openFileCount(), filesBefore);
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST(JpegDecoder, AFileLackingOnlyItsEndMarkerDecodes)
{
    ScriptedPrompts prompts;
    TempDir dir;
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive);
        const QByteArray whole = jpegFile(2, 3, kPixels, 3, 100, progressive);
        // Without the marker, and with its first byte alone left.
        for (qsizetype cut : {2, 1}) {
            SCOPED_TRACE(cut);
            const auto image = LoadPicture(dir.write("noend.jpg", whole.left(whole.size() - cut)), prompts);
            expectColours(image.get());
            const auto reference = LoadPicture(dir.write("whole.jpg", whole), prompts);
            ASSERT_TRUE(image && reference);
            EXPECT_EQ(image->qimage(), reference->qimage());
        }
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST(JpegDecoder, GarbageAfterStartOfImageGivesNoImage)
{
    ScriptedPrompts prompts;
    TempDir dir;
    const QByteArray whole = jpegFile(16, 16, std::vector<uint8_t>(16 * 16 * 3, 90));
    QByteArray noise;
    uint32_t state = 12345;
    for (int i = 0; i < 2000; ++i) {
        state = state * 1103515245u + 12345u;
        noise.append(char(state >> 24));
    }
    const QByteArray files[] = {
        whole.left(2) + noise,
        whole.left(2) + QByteArray(500, 'A'),
        whole.left(2) + QByteArray(500, '\xFF'),
        QByteArray(20, '\0'),
        bmpFile(QByteArray(60, '\x01')),
    };
    for (const QByteArray& file : files)
        EXPECT_EQ(LoadPicture(dir.write("garbage.jpg", file), prompts), nullptr);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST(JpegDecoder, SizeBeyondImageBoundsIsRefusedBeforeDecoding)
{
    static int created = 0;
    decoder::setImageFactoryForTests([](int w, int h) {
        ++created;
        return Image::create(w, h);
    });
    ScriptedPrompts prompts;
    TempDir dir;
    for (bool progressive : {false, true}) {
        QByteArray jpeg = jpegFile(16, 16, std::vector<uint8_t>(16 * 16 * 3, 90), 3, 90, progressive);
        const qsizetype sof = markerOffset(jpeg, progressive ? 0xC2 : 0xC0);
        ASSERT_GT(sof, 0);
        // Height and width at 5 and 7 bytes past the marker: 60000 x 60000.
        jpeg[sof + 5] = jpeg[sof + 7] = char(0xEA);
        jpeg[sof + 6] = jpeg[sof + 8] = char(0x60);
        EXPECT_EQ(LoadPicture(dir.write("huge.jpg", jpeg), prompts), nullptr);
    }
    decoder::setImageFactoryForTests(nullptr);
    EXPECT_EQ(created, 0);
    // Said once, with the size the header claims.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("60000 x 60000")) << prompts.messages[0].toStdString();
}

// For the window: the smallest of 1/8, 1/4, 1/2 or the whole picture that
// still has the pixels asked for each way; the header alone gives the size.
TEST(JpegDecoder, ForTheScreenDecodesTheSmallestScaleThatCoversTheSize)
{
    TempDir dir;
    constexpr int kW = 400;
    constexpr int kH = 240;
    std::vector<uint8_t> pixels(size_t(kW) * kH * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i % 3 == 0 ? 200 : 40);
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive);
        const QString path = dir.write(progressive ? "p.jpg" : "b.jpg", jpegFile(kW, kH, pixels, 3, 90, progressive));
        EXPECT_EQ(PictureSize(path), QSize(kW, kH));
        const struct {
            QSize need;
            QSize decoded;
        } cases[] = {
            {{50, 30}, {50, 30}},     {{40, 10}, {50, 30}},   {{51, 30}, {100, 60}}, {{100, 61}, {200, 120}},
            {{201, 1}, {400, 240}},   {{900, 900}, {400, 240}}, {{}, {400, 240}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.need.width());
            const std::unique_ptr<Image> image = LoadPictureForScreen(path, c.need);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(QSize(image->width(), image->height()), c.decoded);
            expectNear(image->pixelRgb(image->width() / 2, image->height() / 2), 0xC82828, 0, 0);
        }
    }
    EXPECT_EQ(PictureSize(dir.write("short.jpg", QByteArray("\xFF\xD8\xFF", 3))), QSize());
    EXPECT_EQ(PictureSize(dir.filePath("missing.jpg")), QSize());
    EXPECT_EQ(LoadPictureForScreen(dir.filePath("missing.jpg"), {10, 10}), nullptr);
}

// A whole decode keeps the file's bytes for a PDF when a PDF reader
// decodes them alike; the picture is decoded in any case.
TEST(JpegDecoder, KeepsTheFilesBytesWhereAPdfDecodesThemAlike)
{
    TempDir dir;
    ScriptedPrompts prompts;
    const std::vector<uint8_t> pixels(16 * 16 * 3, 120);
    const auto withoutAdobeMarker = [](QByteArray jpeg) {
        const qsizetype at = jpeg.indexOf(QByteArray("\xFF\xEE", 2));
        if (at > 0)
            jpeg.remove(at, 2 + ((uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3])));
        return jpeg;
    };
    const struct {
        const char* what;
        QByteArray file;
        bool keeps;
    } cases[] = {
        {"baseline YCbCr", jpegFile(16, 16, pixels), true},
        {"progressive", jpegFile(16, 16, pixels, 3, 90, true), true},
        {"subsampled", jpegFile(16, 16, pixels, 3, 90, false, JpegColour::Quarter), true},
        {"RGB with an Adobe marker", jpegFile(16, 16, pixels, 3, 90, false, JpegColour::Rgb), true},
        // libjpeg takes R, G, B by the component ids; a PDF reader would take YCbCr.
        {"RGB by its component ids alone", withoutAdobeMarker(jpegFile(16, 16, pixels, 3, 90, false, JpegColour::Rgb)),
         false},
        {"arithmetic coding", jpegFile(16, 16, pixels, 3, 90, false, JpegColour::Full, true), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.write("p.jpg", c.file);
        const std::unique_ptr<Image> image = LoadPicture(path, prompts);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->jpegSource(), c.keeps ? c.file : QByteArray());
        // A copy for the screen never keeps them.
        const std::unique_ptr<Image> screen = LoadPictureForScreen(path, QSize(2, 2));
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->jpegSource().isEmpty());
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}
