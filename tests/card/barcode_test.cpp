// SPDX-License-Identifier: GPL-3.0-or-later
// Barcodes drawn for a table of contacts and read back by real decoders,
// at two resolutions and from a PDF; the extension record that keeps them.
#include "barcode_decoder.h"
#include "card/card_math.h"
#include "card/gr_barcode.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/template_file.h"
#include "platform/painter_draw_context.h"
#include "platform/recording_draw_context.h"
#include "temp_dir.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPageSize>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Contact {
    const char* call;
    const char* name;
};

// Plain and portable calls, umlauts and Cyrillic.
const Contact kContacts[] = {
    {"DL1ABC", "Hans"},
    {"EA8/DL1ABC/P", "Jürgen Müller"},
    {"R1ANZ/MM", "Сергей"},
};

QsoList contactList(const Contact& c)
{
    QsoList list;
    QsoRecord r;
    r.call = c.call;
    r.name = c.name;
    r.mode = "FT8";
    r.rstSent = "-10";
    r.freqHz = 14074000;
    r.startTime.setDateTime(2024, 3, 9, 14, 25, 0);
    list.append(r);
    return list;
}

struct KindCase {
    BarcodeKind kind;
    const char* content;
};

// Code 128 holds only ASCII: no names there.
const KindCase kKinds[] = {
    {BarcodeKind::QrCode, "<CALL> <DATE> <TIME> <BAND> <MODE> <RSTS> <NAME>"},
    {BarcodeKind::DataMatrix, "<CALL> <DATE> <BAND> <NAME>"},
    {BarcodeKind::Aztec, "<CALL> <TIME> <MODE> <NAME>"},
    {BarcodeKind::Code128, "<CALL> <BAND> <MODE>"},
};

// A 1 in square, 0.2 in in from the corner of a 1.4 in card.
std::unique_ptr<CGrBarcode> barcodeOf(const KindCase& k)
{
    auto b = std::make_unique<CGrBarcode>();
    b->kind = k.kind;
    b->content = k.content;
    b->quietZone = standardQuietZone(k.kind);
    b->bounds = k.kind == BarcodeKind::Code128 ? Rect{200, -800, 2800, -200} : Rect{200, -1200, 1200, -200};
    return b;
}

QImage render(CGrBarcode& barcode, const QsoList& list, int dpi, bool printing = true)
{
    QImage image(3 * dpi, dpi * 14 / 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterDrawContext dc(painter, dpi, dpi, printing);
    dc.setMapMode(MapMode::HiEnglish);
    barcode.Draw(dc, Selection::None, FieldContext(&list));
    return image;
}

bool holds(const std::vector<std::string>& texts, const std::string& expected)
{
    return std::find(texts.begin(), texts.end(), expected) != texts.end();
}

} // namespace

TEST(Barcode, EveryKindDecodesToItsExpandedContentAt300And600Dpi)
{
    TempDir dir;
    for (const KindCase& k : kKinds) {
        for (const Contact& c : kContacts) {
            const QsoList list = contactList(c);
            auto barcode = barcodeOf(k);
            const std::string expected = barcode->expandedContent(FieldContext(&list));
            ASSERT_EQ(barcode->faultFor(FieldContext(&list)), BarcodeFault::None) << expected;
            ASSERT_EQ(expected.find('<'), std::string::npos) << expected;
            for (int dpi : {300, 600}) {
                const QImage image = render(*barcode, list, dpi);
                EXPECT_TRUE(holds(decodeWithZxing(image), expected)) << int(k.kind) << " " << expected << " " << dpi;
                if (k.kind == BarcodeKind::QrCode || k.kind == BarcodeKind::Code128) {
                    const QString png = dir.filePath(QString("code-%1.png").arg(dpi));
                    ASSERT_TRUE(image.save(png));
                    EXPECT_TRUE(holds(decodeWithZbar(png), expected)) << "zbar " << expected << " " << dpi;
                }
            }
        }
    }
}

TEST(Barcode, PdfHoldsVectorModulesThatDecode)
{
    TempDir dir;
    const QString pdf = dir.filePath("codes.pdf");
    std::vector<std::string> expected;
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QSizeF(4, 6), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        PainterDrawContext dc(painter, 1200, 1200, true);
        dc.setMapMode(MapMode::HiEnglish);
        // A page a kind: ZXing reads an Aztec code only on its own.
        for (const KindCase& k : kKinds) {
            if (k.kind != kKinds[0].kind)
                writer.newPage();
            const QsoList list = contactList(kContacts[2]);
            auto barcode = barcodeOf(k);
            expected.push_back(barcode->expandedContent(FieldContext(&list)));
            barcode->Draw(dc, Selection::None, FieldContext(&list));
        }
        ASSERT_TRUE(painter.end());
    }
    EXPECT_EQ(pdfImageCount(pdf), 0) << "modules are paths, not pictures";
    for (int dpi : {300, 600}) {
        for (size_t i = 0; i < expected.size(); ++i) {
            const QImage page = pdfPageImage(pdf, int(i) + 1, dpi);
            ASSERT_FALSE(page.isNull());
            EXPECT_TRUE(holds(decodeWithZxing(page), expected[i])) << expected[i] << " at " << dpi;
        }
    }
}

namespace {

// Every run of one colour across a row of `image` that holds dark pixels,
// the picture's white margins aside, is a whole number of `module` pixels,
// and no pixel is grey. `edge` pixels more a dark run and fewer a light
// one where the rasteriser darkens every pixel an edge touches.
void expectWholeModuleRuns(const QImage& image, int module, int edge, const char* where)
{
    int rowsChecked = 0;
    for (int y = 0; y < image.height(); ++y) {
        std::vector<int> runs;
        std::vector<bool> darkRuns;
        QRgb last = image.pixel(0, y);
        int run = 0;
        bool dark = false;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            dark = dark || qGray(p) < 128;
            if (p == last) {
                ++run;
                continue;
            }
            runs.push_back(run);
            darkRuns.push_back(qGray(last) < 128);
            run = 1;
            last = p;
        }
        if (!dark)
            continue;
        ++rowsChecked;
        for (size_t i = 1; i + 1 < runs.size(); ++i)
            EXPECT_EQ((runs[i] + (darkRuns[i] ? -edge : edge)) % module, 0)
                << where << ": row " << y << " run " << i << " of " << runs[i];
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            EXPECT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << where << ": no grey: row " << y;
            if (!(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)))
                break;
        }
    }
    EXPECT_GT(rowsChecked, 0) << where;
}

} // namespace

TEST(Barcode, ModulesTakeWholeDevicePixelsAllTheSameWidth)
{
    // 0.77 in at 300 dpi is 231 pixels: no whole number of them a module
    // unless the symbol shrinks to fit whole pixels. So on a picture, and
    // so in a PDF of 300 dpi read back at its own resolution as a printer's
    // dots, without antialiasing.
    const QsoList list = contactList(kContacts[0]);
    auto barcode = barcodeOf(kKinds[0]);
    barcode->bounds = Rect{200, -970, 970, -200};
    const ModuleSymbol symbol = encodeBarcode(barcode->kind, barcode->correction,
                                              barcode->expandedContent(FieldContext(&list)), barcode->quietZone)
                                    .modules;
    const int module = int(231 / symbol.width);
    ASSERT_GE(module, 2);
    expectWholeModuleRuns(render(*barcode, list, 300), module, 0, "picture");

    TempDir dir;
    const QString pdf = dir.filePath("code.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QSizeF(3, 1.5), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        PainterDrawContext dc(painter, 300, 300, true);
        dc.setMapMode(MapMode::HiEnglish);
        barcode->Draw(dc, Selection::None, FieldContext(&list));
        ASSERT_TRUE(painter.end());
    }
    EXPECT_EQ(pdfImageCount(pdf), 0) << "modules are paths, not pictures";
    const QImage page = pdfPageImage(pdf, 1, 300, false).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    // pdftoppm without antialiasing darkens the pixel right of an edge.
    expectWholeModuleRuns(page, module, 1, "pdf");
    EXPECT_TRUE(holds(decodeWithZxing(page), barcode->expandedContent(FieldContext(&list))));
}

TEST(Barcode, ContentAKindCannotHoldIsAPlaceholderOnScreenAndNothingOnPaper)
{
    struct Case {
        BarcodeKind kind;
        std::string content;
        BarcodeFault fault;
    } cases[] = {
        {BarcodeKind::Code128, "<NAME>", BarcodeFault::BadCharacters}, // Cyrillic
        {BarcodeKind::QrCode, std::string(3000, 'x') + "<CALL>", BarcodeFault::TooLong},
        {BarcodeKind::Aztec, std::string(5000, '1'), BarcodeFault::TooLong},
        {BarcodeKind::DataMatrix, "<QSLINFO>", BarcodeFault::Empty},
    };
    const QsoList list = contactList(kContacts[2]);
    for (const Case& c : cases) {
        CGrBarcode barcode;
        barcode.kind = c.kind;
        barcode.correction = QrCorrection::H;
        barcode.content = c.content;
        barcode.bounds = Rect{200, -1200, 1200, -200};
        EXPECT_EQ(barcode.faultFor(FieldContext(&list)), c.fault) << c.content.substr(0, 10);
        const QImage screen = render(barcode, list, 100, false);
        int red = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                red += qRed(screen.pixel(x, y)) > 180 && qGreen(screen.pixel(x, y)) < 80;
        EXPECT_GT(red, 300) << "a red frame and cross on screen";
        const QImage paper = render(barcode, list, 100, true);
        QImage white(paper.size(), paper.format());
        white.fill(Qt::white);
        EXPECT_EQ(paper, white) << "nothing on paper";
    }
}

TEST(Barcode, LinearCodeStretchesItsBarsAndShowsItsTextUnder)
{
    RecordingDrawContext dc(true);
    dc.setMapMode(MapMode::HiEnglish);
    const QsoList list = contactList(kContacts[1]);
    auto barcode = barcodeOf(kKinds[3]);
    barcode->Draw(dc, Selection::None, FieldContext(&list));
    const auto modules = dc.ops(RecordedOp::Kind::Modules);
    ASSERT_EQ(modules.size(), 1u);
    // The lower fifth is the line of text.
    EXPECT_EQ(modules[0].rect, (Rect{200, -680, 2800, -200}));
    const auto texts = dc.ops(RecordedOp::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "EA8/DL1ABC/P 20m FT8");
    barcode->humanReadable = false;
    dc.clear();
    barcode->Draw(dc, Selection::None, FieldContext(&list));
    EXPECT_TRUE(dc.ops(RecordedOp::Kind::Text).empty());
    EXPECT_EQ(dc.ops(RecordedOp::Kind::Modules).at(0).rect, barcode->bounds);
}

// --- The extension record ---

namespace {

ObjectList mixed()
{
    ObjectList list;
    list.push_back(std::make_unique<CGrRect>());
    auto a = std::make_unique<CGrBarcode>();
    a->kind = BarcodeKind::Aztec;
    a->correction = QrCorrection::Q;
    a->content = "<CALL> Grüße Привет";
    a->foreground = rgb(10, 20, 30);
    a->background = rgb(250, 240, 230);
    a->quietZone = 7;
    a->humanReadable = false;
    a->locked = true;
    a->printEnabled = 0;
    a->tag = "code";
    a->bounds = Rect{100, -900, 900, -100};
    list.push_back(std::move(a));
    auto text = std::make_unique<CGrText>();
    text->locked = true;
    text->layout.align = TextAlign::Right;
    list.push_back(std::move(text));
    auto b = std::make_unique<CGrBarcode>();
    b->kind = BarcodeKind::Code128;
    list.push_back(std::move(b));
    return list;
}

// The same list without its barcodes, as an older reader should see it.
ObjectList withoutBarcodes(const ObjectList& from)
{
    const QByteArray bytes = TemplateWriter::write({}, from);
    auto contents = TemplateReader().read(bytes);
    ObjectList out;
    for (auto& o : contents->objects)
        if (!isKind<CGrBarcode>(*o))
            out.push_back(std::move(o));
    return out;
}

// Where record 5's header starts in the file, or -1.
qsizetype barcodeRecord(const QByteArray& bytes)
{
    const qsizetype block = bytes.indexOf("CWEX");
    qsizetype at = block + 10;
    while (block >= 0 && at + 6 <= bytes.size()) {
        const uint16_t id = uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
        const uint32_t length = uint32_t(uint8_t(bytes[at + 2])) | uint32_t(uint8_t(bytes[at + 3])) << 8
                                | uint32_t(uint8_t(bytes[at + 4])) << 16 | uint32_t(uint8_t(bytes[at + 5])) << 24;
        if (id == 5)
            return at;
        at += 6 + qsizetype(length);
    }
    return -1;
}

// Renames record 5 to an id no reader knows: what a reader before
// barcodes makes of the file.
QByteArray asOlderReaderSeesIt(QByteArray bytes)
{
    const qsizetype at = barcodeRecord(bytes);
    if (at >= 0)
        bytes[at] = char(99);
    return bytes;
}

} // namespace

TEST(BarcodeRecord, RoundTripsEveryPropertyAtItsPlaceInTheDrawingOrder)
{
    const ObjectList objects = mixed();
    const QByteArray bytes = TemplateWriter::write({}, objects);
    auto contents = TemplateReader().read(bytes);
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->warnings.isEmpty()) << contents->warnings.join("\n").toStdString();
    ASSERT_EQ(contents->objects.size(), 4u);
    EXPECT_TRUE(isKind<CGrRect>(*contents->objects[0]));
    const auto* a = kindCast<CGrBarcode>(contents->objects[1].get());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->kind, BarcodeKind::Aztec);
    EXPECT_EQ(a->correction, QrCorrection::Q);
    EXPECT_EQ(a->content, "<CALL> Grüße Привет");
    EXPECT_EQ(a->foreground, rgb(10, 20, 30));
    EXPECT_EQ(a->background, rgb(250, 240, 230));
    EXPECT_EQ(a->quietZone, 7);
    EXPECT_FALSE(a->humanReadable);
    EXPECT_TRUE(a->locked);
    EXPECT_EQ(a->printEnabled, 0);
    EXPECT_EQ(a->tag, "code");
    EXPECT_EQ(a->bounds, (Rect{100, -900, 900, -100}));
    const auto* text = kindCast<CGrText>(contents->objects[2].get());
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->locked);
    EXPECT_EQ(text->layout.align, TextAlign::Right);
    EXPECT_TRUE(isKind<CGrBarcode>(*contents->objects[3]));
    EXPECT_EQ(TemplateWriter::write({}, contents->objects), bytes) << "writes the same bytes again";
    ASSERT_EQ(contents->block.recordIds.back(), 5);
}

TEST(BarcodeRecord, AnOlderReaderSeesTheOtherObjectsUnchanged)
{
    const ObjectList objects = mixed();
    const QByteArray older = asOlderReaderSeesIt(TemplateWriter::write({}, objects));
    auto contents = TemplateReader().read(older);
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->warnings.isEmpty());
    // Its object records hold the rectangle and the text alone, and the
    // text keeps its lock and alignment at its index among them.
    EXPECT_EQ(TemplateWriter::write({}, contents->objects), TemplateWriter::write({}, withoutBarcodes(objects)));
}

TEST(BarcodeRecord, ADamagedRecordLeavesTheBarcodesOutWithAWarning)
{
    ObjectList objects = mixed();
    const QByteArray good = TemplateWriter::write({}, objects);
    const qsizetype record = barcodeRecord(good);
    ASSERT_GT(record, 0);
    struct Case {
        const char* what;
        qsizetype offset; // from the record body's first byte
        char value;
    } cases[] = {
        {"a place beyond the list", 4, char(40)},
        // count, place, size; then the point, the tag "code", print, bounds
        {"a kind no one knows", 4 + 4 + 4 + 8 + 5 + 4 + 16, char(9)},
        {"more barcodes than the record holds", 0, char(90)},
    };
    for (const Case& c : cases) {
        QByteArray bad = good;
        bad[record + 6 + c.offset] = c.value;
        auto contents = TemplateReader().read(bad);
        ASSERT_TRUE(contents) << c.what;
        EXPECT_EQ(contents->warnings.size(), 1) << c.what;
        EXPECT_EQ(TemplateWriter::write({}, contents->objects), TemplateWriter::write({}, withoutBarcodes(objects)))
            << c.what;
    }
}
