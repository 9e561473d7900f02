// SPDX-License-Identifier: GPL-3.0-or-later
// cardwise-cli export --print-ready: a PDF a print shop takes, each card a
// page with its TrimBox and BleedBox, what touches the card's edge grown
// over the bleed, crop marks on the trim lines, fonts embedded and the
// photo's own bytes.

#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/template_file.h"

#include "cli_run.h"
#include "cups_fixture.h"
#include "temp_dir.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <optional>

namespace {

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

std::optional<QByteArray> tool(const QString& program, const QStringList& args)
{
    const CliRun run = runProgram(program, args);
    if (run.exitCode != 0)
        return std::nullopt;
    return run.out;
}

// pdfinfo -box: a box of page 1 in points, PDF's way up.
QRectF pdfBox(const QString& pdf, const char* name)
{
    const auto info = tool("pdfinfo", {"-box", pdf});
    if (!info)
        return {};
    const auto m = QRegularExpression(QStringLiteral(R"(^%1:\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+))").arg(name),
                                      QRegularExpression::MultilineOption)
                       .match(QString::fromUtf8(*info));
    if (!m.hasMatch())
        return {};
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 40 && std::abs(a.green() - b.green()) <= 40
        && std::abs(a.blue() - b.blue()) <= 40;
}

struct CliPrintReady : testing::Test {
    TempDir dir;
    QByteArray jpeg = quadrantJpeg();
    QString skipReason;

    CliPrintReady()
    {
        for (const char* t : {"pdfinfo", "pdftoppm", "pdfimages", "pdffonts"})
            if (QStandardPaths::findExecutable(t).isEmpty())
                skipReason = "poppler-utils is not installed (scripts/install-deps)";
    }

    // The card 5.512 x 3.543 in: a light background over all of it, the
    // photo in its top-left corner, a blue box inside that touches no
    // edge, the call.
    QString writeTemplate(Media media = Media::Qsl)
    {
        const QString photo = dir.write("photo.jpg", jpeg);
        ObjectList objects;
        auto background = std::make_unique<CGrRect>();
        background->bounds = {0, 0, 5512, -3543};
        background->fillColor = rgb(250, 240, 200);
        background->borderWidth = 0;
        background->borderColor = rgb(250, 240, 200);
        objects.push_back(std::move(background));
        auto picture = std::make_unique<CGrPicture>();
        picture->fileName = photo.toStdString();
        picture->bounds = {0, 0, 1000, -750};
        picture->borderWidth = 0;
        objects.push_back(std::move(picture));
        auto box = std::make_unique<CGrRect>();
        box->bounds = {2000, -20, 3000, -1000};
        box->fillColor = rgb(0, 0, 200);
        objects.push_back(std::move(box));
        auto text = std::make_unique<CGrText>();
        text->text = "<CALL>";
        text->bounds = {1500, -1500, 4000, -1900};
        text->font.height = -250;
        objects.push_back(std::move(text));
        TemplateHeader header;
        header.media = media;
        return dir.write("card.qsl", TemplateWriter::write(header, objects));
    }
    void queueTwoContacts()
    {
        dir.write("queue/1.cwq", "PA3XYZ;DL1ABC;20241201093015;12;;;14074000;;;FT8;599;579;;;;;;;;\n"
                                 "PA3XYZ;G4XYZ;20241201094500;12;;;7074000;;;FT8;599;579;;;;;;;;\n");
    }
    QStringList outFiles() const { return QDir(dir.filePath("out")).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
};

} // namespace

TEST_F(CliPrintReady, EachCardIsAPageWithTrimAndBleedBoxesAndThePhotosOwnBytes)
{
    if (!skipReason.isEmpty())
        GTEST_SKIP() << skipReason.toStdString();
    const QString card = writeTemplate();
    queueTwoContacts();
    const CliRun run = cli({"export", card, "--queue", dir.filePath("queue"), "--out", dir.filePath("out"),
                            "--print-ready", "--bleed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(outFiles(), (QStringList{"DL1ABC_20241201_0930_20m.pdf", "G4XYZ_20241201_0945_40m.pdf"}));
    const QString pdf = dir.filePath("out/" + outFiles()[0]);

    // The card 5.512 x 3.543 in is the trim; the bleed is 3 mm (8.50 pt) more each way.
    const QRectF trim = pdfBox(pdf, "TrimBox");
    const QRectF bleed = pdfBox(pdf, "BleedBox");
    const QRectF media = pdfBox(pdf, "MediaBox");
    EXPECT_NEAR(trim.width(), 5.512 * 72, 0.05);
    EXPECT_NEAR(trim.height(), 3.543 * 72, 0.05);
    const double b = 3 * 72 / 25.4;
    EXPECT_NEAR(bleed.left(), trim.left() - b, 0.05);
    EXPECT_NEAR(bleed.top(), trim.top() - b, 0.05);
    EXPECT_NEAR(bleed.right(), trim.right() + b, 0.05);
    EXPECT_NEAR(bleed.bottom(), trim.bottom() + b, 0.05);
    EXPECT_TRUE(media.contains(bleed)) << "the marks lie outside the bleed";

    // Every font in the file is embedded.
    const auto fonts = tool("pdffonts", {pdf});
    ASSERT_TRUE(fonts);
    const QStringList rows = QString::fromUtf8(*fonts).split('\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(rows.isEmpty());
    for (const QString& row : rows)
        EXPECT_TRUE(row.contains(QRegularExpression(R"(\syes\s+(yes|no)\s+(yes|no)\s+\d+)"))) << row.toStdString();

    // The photo as the file has it.
    ASSERT_TRUE(tool("pdfimages", {"-j", pdf, dir.filePath("img")}));
    EXPECT_EQ(dir.read("img-000.jpg"), jpeg);

    // At 72 dpi one pixel is one point, y down from the page's top.
    ASSERT_TRUE(tool("pdftoppm", {"-r", "72", "-singlefile", pdf, dir.filePath("page")}));
    const QImage page(dir.filePath("page.ppm"));
    ASSERT_FALSE(page.isNull());
    const auto at = [&](double x, double yUp) { return page.pixelColor(int(x), int(media.height() - yUp)); };
    // PDF's y runs up: the card's top edge is the box's larger y.
    const double cardTop = trim.bottom(), cardBottom = trim.top();
    const double midY = (cardTop + cardBottom) / 2;
    const QColor light(250, 240, 200), red(255, 0, 0), white(255, 255, 255);
    // The background reaches over the bleed on every side, not beyond it.
    EXPECT_TRUE(near(at(trim.left() - b / 2, midY), light)) << at(trim.left() - b / 2, midY).name().toStdString();
    EXPECT_TRUE(near(at(trim.right() + b / 2, midY), light));
    EXPECT_TRUE(near(at(trim.center().x(), cardBottom - b / 2), light));
    EXPECT_EQ(at(trim.left() - b - 2, midY), white);
    EXPECT_EQ(at(trim.right() + b + 2, midY), white);
    // The photo in the corner grows over the bleed up and to the left.
    EXPECT_TRUE(near(at(trim.left() - b / 2, cardTop - 4), red));
    EXPECT_TRUE(near(at(trim.left() + 4, cardTop + b / 2), red));
    // The box that touches no edge stays where it is: 20 units from the top.
    const double boxX = trim.left() + 2.5 * 72;
    EXPECT_TRUE(near(at(boxX, cardTop - 4), QColor(0, 0, 200)));
    EXPECT_TRUE(near(at(boxX, cardTop + b / 2), light)) << at(boxX, cardTop + b / 2).name().toStdString();
}

// A two-sided card, whichever side is opened: a file a card, its picture
// side on page 1 and its contact side, of the same card, on page 2, each
// page with its boxes.
TEST_F(CliPrintReady, ATwoSidedCardIsItsPictureSideThenItsContactSide)
{
    if (!skipReason.isEmpty())
        GTEST_SKIP() << skipReason.toStdString();
    for (const char* side : {EXAMPLES_DIR "/two-sided-contact.qsl", EXAMPLES_DIR "/two-sided-picture.qsl"}) {
        SCOPED_TRACE(side);
        const QString out = dir.filePath(QFileInfo(side).completeBaseName());
        const CliRun run = cli({"export", side, "--queue", EXAMPLES_DIR "/queue", "--out", out, "--print-ready",
                                "--bleed", "3", "--keep-queue"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList files = QDir(out).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        ASSERT_EQ(files.size(), 12);
        for (const QString& name : files) {
            const QString pdf = QDir(out).filePath(name);
            const QString call = name.section('_', 0, 0);
            ASSERT_EQ(pdfPageCount(pdf), 2) << name.toStdString();
            EXPECT_TRUE(pdfText(pdf, 1).contains("Greetings from the coast")) << name.toStdString();
            EXPECT_FALSE(pdfText(pdf, 1).contains("To Radio")) << name.toStdString();
            EXPECT_TRUE(pdfText(pdf, 2).contains("To Radio")) << name.toStdString();
            EXPECT_TRUE(pdfText(pdf, 2).contains(call)) << name.toStdString();
        }
        // Both pages: the card 140 x 90 mm as the trim, 3 mm of bleed round it.
        const auto info = tool("pdfinfo", {"-box", "-f", "1", "-l", "2", QDir(out).filePath(files[0])});
        ASSERT_TRUE(info);
        for (int page : {1, 2}) {
            const auto box = [&](const char* name) {
                const auto m = QRegularExpression(QStringLiteral(R"(Page\s+%1\s+%2:\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+))")
                                                      .arg(page)
                                                      .arg(name))
                                   .match(QString::fromUtf8(*info));
                return m.hasMatch() ? QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
                                    : QRectF();
            };
            const QRectF trim = box("TrimBox");
            const QRectF bleed = box("BleedBox");
            EXPECT_NEAR(trim.width(), 140 * 72 / 25.4, 0.05) << page;
            EXPECT_NEAR(trim.height(), 90 * 72 / 25.4, 0.05) << page;
            EXPECT_NEAR(bleed.width(), trim.width() + 2 * 3 * 72 / 25.4, 0.05) << page;
        }
    }
}

// At 600 dpi a pixel is 0.042 mm: each crop mark's centre line lies on
// the TrimBox's line within 0.1 mm, and starts outside the bleed.
TEST_F(CliPrintReady, TheCropMarksLieOnTheTrimLines)
{
    if (!skipReason.isEmpty())
        GTEST_SKIP() << skipReason.toStdString();
    const QString card = writeTemplate();
    queueTwoContacts();
    const CliRun run = cli({"export", card, "--queue", dir.filePath("queue"), "--out", dir.filePath("out"),
                            "--print-ready", "--bleed", "3", "--keep-queue"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString pdf = dir.filePath("out/" + outFiles()[0]);
    const QRectF trim = pdfBox(pdf, "TrimBox");
    const QRectF media = pdfBox(pdf, "MediaBox");
    constexpr double kDpi = 600;
    ASSERT_TRUE(tool("pdftoppm", {"-r", "600", "-gray", "-singlefile", pdf, dir.filePath("marks")}));
    const QImage page(dir.filePath("marks.pgm"));
    ASSERT_FALSE(page.isNull());
    const auto px = [&](double pt) { return pt * kDpi / 72; };
    const double mmPx = kDpi / 25.4;
    // Trim lines in pixels from the page's top-left corner.
    const double left = px(trim.left()), right = px(trim.right());
    // PDF y runs up: the card's top edge is the box's larger y.
    const double top = px(media.height() - trim.bottom()), bottom = top + px(trim.height());
    const double bleedPx = 3 * mmPx;
    // The centre of the dark pixels inside an area: along y for a line
    // across, along x for a line down; nothing when there are none.
    const auto centre = [&](QRect area, bool across) -> std::optional<double> {
        double sum = 0;
        double count = 0;
        for (int y = std::max(0, area.top()); y <= std::min(page.height() - 1, area.bottom()); ++y)
            for (int x = std::max(0, area.left()); x <= std::min(page.width() - 1, area.right()); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    sum += across ? y : x;
                    ++count;
                }
        if (count == 0)
            return std::nullopt;
        return sum / count;
    };
    const int span = int(2 * mmPx); // searched each side of the trim line
    int marks = 0;
    for (const double x : {left, right}) {
        for (const double y : {top, bottom}) {
            const int out = x == left ? -1 : 1;
            const int up = y == top ? -1 : 1;
            // The mark across, in the slug beside the corner, beyond the bleed.
            const double x0 = x + out * (bleedPx + 0.5 * mmPx), x1 = x + out * (bleedPx + 4 * mmPx);
            const QRect acrossArea(QPoint(int(std::min(x0, x1)), int(y) - span), QPoint(int(std::max(x0, x1)), int(y) + span));
            const double y0 = y + up * (bleedPx + 0.5 * mmPx), y1 = y + up * (bleedPx + 4 * mmPx);
            const QRect downArea(QPoint(int(x) - span, int(std::min(y0, y1))), QPoint(int(x) + span, int(std::max(y0, y1))));
            const std::optional<double> across = centre(acrossArea, true);
            const std::optional<double> down = centre(downArea, false);
            ASSERT_TRUE(across && down) << "corner " << x << ", " << y;
            // Pixel centres are half a pixel in.
            EXPECT_NEAR((*across + 0.5) / mmPx, y / mmPx, 0.1);
            EXPECT_NEAR((*down + 0.5) / mmPx, x / mmPx, 0.1);
            marks += 2;
            // Nothing dark inside the bleed on the mark's line (but the
            // photo's red in the top-left corner).
            if (x == left && y == top)
                continue;
            const double b0 = x + out * 0.3 * mmPx, b1 = x + out * (bleedPx - 0.3 * mmPx);
            EXPECT_FALSE(centre(QRect(QPoint(int(std::min(b0, b1)), int(y) - 2), QPoint(int(std::max(b0, b1)), int(y) + 2)),
                                true))
                << "a mark inside the bleed at " << x << ", " << y << ": " << *centre(QRect(QPoint(int(std::min(b0, b1)), int(y) - 2), QPoint(int(std::max(b0, b1)), int(y) + 2)), false);
        }
    }
    EXPECT_EQ(marks, 8);
}

TEST_F(CliPrintReady, RefusesWhatItCannotDo)
{
    const QString card = writeTemplate();
    queueTwoContacts();
    const QString labels = [&] {
        const QString qsl = writeTemplate(Media::Labels);
        QFile::rename(qsl, dir.filePath("labels.qsl"));
        return dir.filePath("labels.qsl");
    }();
    const QString queue = dir.filePath("queue"), out = dir.filePath("out");
    const struct {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"export", card, "--queue", queue, "--out", out, "--print-ready", "--format", "png"}, 2,
         "--print-ready writes PDF files"},
        {{"export", card, "--queue", queue, "--out", out, "--bleed", "3"}, 2, "--bleed is for --print-ready"},
        {{"export", card, "--queue", queue, "--out", out, "--print-ready", "--bleed", "21"}, 2,
         "--bleed takes millimetres from 0 to 20"},
        {{"export", card, "--queue", queue, "--out", out, "--print-ready", "--bleed", "-1"}, 2, "--bleed takes"},
        {{"export", labels, "--queue", queue, "--out", out, "--print-ready"}, 1, "not on QSL cards"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
    EXPECT_TRUE(outFiles().isEmpty());
    EXPECT_EQ(QDir(queue).entryList({"*.cwq"}, QDir::Files), QStringList{"1.cwq"});
}

// Every PDF Cardwise writes carries the photo as the file's bytes, once
// however many cards show it: a queue print to PDF, an export as PDF files.
TEST_F(CliPrintReady, EveryPdfOutputCarriesThePhotosOwnBytes)
{
    if (!skipReason.isEmpty())
        GTEST_SKIP() << skipReason.toStdString();
    const QString card = writeTemplate();
    const struct {
        const char* what;
        QStringList args;
        QString pdf;
        int images;
    } cases[] = {
        {"print --pdf", {"print", card, "--queue", dir.filePath("queue"), "--pdf", dir.filePath("cards.pdf")},
         dir.filePath("cards.pdf"), 2},
        {"export --format pdf",
         {"export", card, "--queue", dir.filePath("queue"), "--out", dir.filePath("out"), "--format", "pdf"},
         dir.filePath("out/DL1ABC_20241201_0930_20m.pdf"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        queueTwoContacts();
        const CliRun run = cli(c.args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto list = tool("pdfimages", {"-list", c.pdf});
        ASSERT_TRUE(list);
        const QStringList rows = QString::fromUtf8(*list).split('\n', Qt::SkipEmptyParts).mid(2);
        ASSERT_EQ(rows.size(), c.images) << list->toStdString();
        for (const QString& row : rows) {
            const QStringList f = row.split(' ', Qt::SkipEmptyParts);
            ASSERT_GE(f.size(), 11);
            EXPECT_EQ(f[8], "jpeg");
            EXPECT_EQ(f[10], rows[0].split(' ', Qt::SkipEmptyParts)[10]) << "one image object";
        }
        const QString prefix = dir.filePath(QStringLiteral("img-%1").arg(c.images));
        ASSERT_TRUE(tool("pdfimages", {"-j", "-l", "1", c.pdf, prefix}));
        EXPECT_EQ(dir.read(QFileInfo(prefix).fileName() + "-000.jpg"), jpeg);
    }
}
