// SPDX-License-Identifier: GPL-3.0-or-later
// Printing for real: QPrinter on the CUPS queues of the test fixture, the
// PDFs that cups-pdf writes read back with poppler's tools.

#include "card/card_document.h"
#include "card/gr_barcode.h"
#include "card/gr_text.h"
#include "card/template_file.h"
#include "qso/dde_link.h"
#include "qso/print_queue.h"
#include "qso/qsl_data.h"
#include "view/cardwise_state.h"
#include "view/current_printer.h"
#include "view/printer_sheet_printer.h"
#include "view/queue_print.h"
#include "view/two_sided.h"

#include "barcode_decoder.h"
#include "cups_fixture.h"
#include "plain_sheet.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

std::string logLine(const std::string& call)
{
    return "PA3XYZ;" + call + ";20030412153000;5;;;14025000;;;CW;599;599;;;;;;;;\n";
}

struct CupsPrintTest : testing::Test {
    // This test's own state, shared with no other test.
    CardwiseState state;
    TempDir dir;
    ScriptedPrompts prompts;
    CCardwiseDoc doc{nullptr};
    QueueOptions options;

    CupsPrintTest()
    {
        state.setPrompts(&prompts);
        state.queue.setQueueFolder(dir.filePath("queue"));
        options.autoErase = true;
        options.askSkip = false;
    }

    void queue(const QString& name, const std::vector<std::string>& calls)
    {
        QByteArray bytes;
        for (const std::string& call : calls)
            bytes += QByteArray::fromStdString(logLine(call));
        dir.write("queue/" + name, bytes);
    }
};

TEST_F(CupsPrintTest, TheQueuePrintsAsOneJobWithAPagePerSheet)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    queue("a.cwq", {"PA1AAA", "PA2BBB"});
    queue("b.cwq", {});
    queue("c.cwq", {"PA3CCC"});
    QString error;
    const auto qprinter = openPrinter(QString(), error);
    ASSERT_TRUE(qprinter) << error.toStdString();
    EXPECT_EQ(qprinter->printerName(), cups.defaultPrinter);
    qprinter->setDocName("queue-qsl");
    PrinterSheetPrinter printer(*qprinter, plainSheet(state));

    const QueueResult result = PrintWholeQueue(state, doc, options, printer);

    EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(result.sheets, 3);
    EXPECT_FALSE(state.queue.QueueHasFiles());
    const QStringList pdfs = cups.waitForPdfs(cups.defaultPrinter, 1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(pdfPageCount(pdfs[0]), 3);
    EXPECT_TRUE(pdfText(pdfs[0], 1).contains("PA1AAA"));
    EXPECT_TRUE(pdfText(pdfs[0], 2).contains("PA2BBB"));
    EXPECT_TRUE(pdfText(pdfs[0], 3).contains("PA3CCC"));
}

// On paper as in the PDF: letters the card's font lacks altogether come
// from a font that has them, read from a UTF-8 queue file. (cups-pdf's
// renderer redraws letters outside its fonts' code page, such as "Ł" or
// "М", as Type 3 glyphs that pdftotext cannot name, though they print; the
// PDF test in cli_unicode_test reads those back.)
TEST_F(CupsPrintTest, AUtf8QueueFilePrintsInItsOwnLetters)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    const std::string call = "JA1-\u6771\u4eac";
    dir.write("queue/u.cwq", "\xEF\xBB\xBF" + QByteArray::fromStdString(logLine(call)));
    QString error;
    const auto qprinter = openPrinter(QString(), error);
    ASSERT_TRUE(qprinter) << error.toStdString();
    PrinterSheetPrinter printer(*qprinter, plainSheet(state));

    EXPECT_EQ(PrintWholeQueue(state, doc, options, printer).sheets, 1);
    const QStringList pdfs = cups.waitForPdfs(cups.defaultPrinter, 1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfText(pdfs[0]).contains(QString::fromStdString(call))) << pdfText(pdfs[0]).toStdString();
}

TEST_F(CupsPrintTest, ALabelQueueFillsSheetsAfterTheSkippedLabels)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    doc.setMedia(Media::Labels);
    std::vector<std::string> calls;
    for (int i = 1; i <= 20; ++i)
        calls.push_back("DL" + std::to_string(i) + "QSL");
    queue("labels.cwq", calls);
    options.skipLabels = 5;
    QString error;
    const auto qprinter = openPrinter(cups.defaultPrinter, error);
    ASSERT_TRUE(qprinter) << error.toStdString();
    PrinterSheetPrinter printer(*qprinter, plainSheet(state));

    const QueueResult result = PrintWholeQueue(state, doc, options, printer);

    EXPECT_EQ(result.sheets, 2);
    EXPECT_EQ(result.skipLabels, 4);
    const QStringList pdfs = cups.waitForPdfs(cups.defaultPrinter, 1);
    ASSERT_EQ(pdfs.size(), 1);
    ASSERT_EQ(pdfPageCount(pdfs[0]), 2);
    const QString first = pdfText(pdfs[0], 1);
    const QString second = pdfText(pdfs[0], 2);
    EXPECT_TRUE(first.contains("DL1QSL"));
    EXPECT_TRUE(first.contains("DL16QSL"));
    EXPECT_FALSE(first.contains("DL17QSL"));
    EXPECT_TRUE(second.contains("DL17QSL"));
    EXPECT_TRUE(second.contains("DL20QSL"));
}

TEST_F(CupsPrintTest, OneSheetIsOneJobOfOnePage)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    QString error;
    const auto qprinter = openPrinter(QString(), error);
    ASSERT_TRUE(qprinter);
    PrinterSheetPrinter printer(*qprinter, plainSheet(state));
    ASSERT_TRUE(printer.printSheet());
    ASSERT_TRUE(printer.finish());
    EXPECT_EQ(printer.deliveredSheets(), 1);
    const QStringList pdfs = cups.waitForPdfs(cups.defaultPrinter, 1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(pdfPageCount(pdfs[0]), 1);
}

TEST_F(CupsPrintTest, ThePageFrameStartsAtThePrintersPrintableCorner)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    QString error;
    const auto qprinter = openPrinter(cups.marginPrinter, error);
    ASSERT_TRUE(qprinter) << error.toStdString();

    // The PPD's *ImageableArea A4: "18 36 577 806" on 595 x 842 points.
    QPageLayout layout = qprinter->pageLayout();
    layout.setUnits(QPageLayout::Point);
    EXPECT_EQ(layout.minimumMargins(), QMarginsF(18, 36, 18, 36));
    const int dpi = qprinter->resolution();
    EXPECT_EQ(PrinterSheetPrinter::printableOrigin(*qprinter), QPointF(18.0 * dpi / 72, 36.0 * dpi / 72));

    PrinterSheetPrinter printer(*qprinter, [](DrawContext& dc) { dc.fillSolidRect({0, 0, 500, -500}, 0); });
    ASSERT_TRUE(printer.printSheet());
    ASSERT_TRUE(printer.finish());
    const QStringList pdfs = cups.waitForPdfs(cups.marginPrinter, 1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(pdfDarkBox(pdfs[0], 1, dir.path()), QRect(18, 36, 36, 36));
}

// Both sides on a real printer: one that prints both sides gets them
// alternating in one job; the fixture's, which prints one, gets the first
// sides, the question to turn the stack, then the second sides as a job of
// its own, each sheet's in the order its first side came out.
TEST_F(CupsPrintTest, BothSidesOfACardReachThePrinter)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    queue("a.cwq", {"PA1AAA"});
    queue("b.cwq", {"PA2BBB"});
    CCardwiseDoc back(nullptr);
    for (auto [side, text] : {std::pair{&doc, "<CALL> picture"}, std::pair{&back, "<CALL> contact"}}) {
        auto t = std::make_unique<CGrText>();
        t->text = text;
        t->bounds = {500, -500, 3000, -800};
        side->appendObject(std::move(t));
    }
    QString error;
    const auto qprinter = openPrinter(QString(), error);
    ASSERT_TRUE(qprinter) << error.toStdString();
    qprinter->setDocName("two-sided");
    const QPrinter::DuplexMode before = qprinter->duplex();
    CardPair pair;
    pair.first = &doc;
    pair.second = &back;
    SideDrawer sides(pair, state, pageGeometryFromCaps(deviceCapsForPrinter(*qprinter)));
    int turns = 0;
    QueueResult result;
    bool alternates = false;
    {
        TwoSidedJob job(*qprinter, sides, FlipEdge::Long, state, {}, [&](int sheets) {
            ++turns;
            EXPECT_EQ(sheets, 2);
            return true;
        });
        alternates = job.alternates();
        result = PrintWholeQueue(state, doc, options, job.sheets());
    }
    EXPECT_EQ(qprinter->duplex(), before) << "the printer's own setting comes back";
    EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(result.sheets, 2);
    EXPECT_FALSE(state.queue.QueueHasFiles());
    EXPECT_EQ(turns, alternates ? 0 : 1);
    QStringList pages;
    for (const QString& pdf : cups.waitForPdfs(cups.defaultPrinter, alternates ? 1 : 2))
        for (int page = 1; page <= pdfPageCount(pdf); ++page)
            pages << pdfText(pdf, page).simplified();
    ASSERT_EQ(pages.size(), 4) << pages.join('|').toStdString();
    if (alternates) {
        EXPECT_EQ(pages, (QStringList{"PA1AAA picture", "PA1AAA contact", "PA2BBB picture", "PA2BBB contact"}));
    } else {
        // The two jobs in either order: one of first sides, one of second.
        QStringList sorted = pages;
        sorted.sort();
        EXPECT_EQ(sorted, (QStringList{"PA1AAA contact", "PA1AAA picture", "PA2BBB contact", "PA2BBB picture"}));
        const qsizetype firstSides = pages.indexOf("PA1AAA picture");
        EXPECT_EQ(pages.value(firstSides + 1), "PA2BBB picture");
        EXPECT_EQ(pages.value((firstSides + 2) % 4), "PA1AAA contact");
        EXPECT_EQ(pages.value((firstSides + 3) % 4), "PA2BBB contact");
    }
}

TEST_F(CupsPrintTest, APrinterThatDoesNotExistCannotBeHad)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    QString error;
    ASSERT_FALSE(cups.defaultPrinter.isEmpty());
    EXPECT_FALSE(openPrinter("no_such_queue", error));
    EXPECT_EQ(error, "there is no printer \"no_such_queue\"");
}

} // namespace

TEST(CupsCliPrint, TheQueueGoesToTheDefaultPrinterOrTheNamedOne)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    TempDir dir;
    ObjectList objects;
    auto text = std::make_unique<CGrText>();
    text->text = "<CALL>";
    objects.push_back(std::move(text));
    TemplateHeader header;
    header.media = Media::Labels;
    const QString labels = dir.write("labels.qsl", TemplateWriter::write(header, objects));
    QByteArray lines;
    for (int i = 1; i <= 25; ++i)
        lines += QByteArray::fromStdString(logLine("G" + std::to_string(i) + "CLI"));
    dir.write("queue/q.cwq", lines);

    QProcess p;
    p.start(CARDWISE_CLI, {"print", labels, "--queue", dir.filePath("queue"), "--skip", "0"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput())
                    .endsWith("printed 2 sheets, 25 contacts on " + cups.defaultPrinter +
                              "; next free label 4; 1 queue file erased\n"));
    const QStringList pdfs = cups.waitForPdfs(cups.defaultPrinter, 1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(pdfPageCount(pdfs[0]), 2);
    EXPECT_TRUE(pdfText(pdfs[0], 2).contains("G25CLI"));

    p.start(CARDWISE_CLI, {"print", labels, "--printer", cups.marginPrinter});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    EXPECT_EQ(cups.waitForPdfs(cups.marginPrinter, 1).size(), 1);

    p.start(CARDWISE_CLI, {"print", labels, "--printer", "no_such_queue"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardError().contains("there is no printer \"no_such_queue\""));
}

TEST(CupsCliPrint, QrCodesPrintedOnARealPrinterReadBackAsTheirOwnContacts)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    TempDir dir;
    ObjectList objects;
    auto code = std::make_unique<CGrBarcode>();
    code->content = "<CALL> <BAND> <MODE>";
    code->bounds = {500, -1700, 1700, -500};
    objects.push_back(std::move(code));
    const QString card = dir.write("card.qsl", TemplateWriter::write(TemplateHeader{}, objects));
    dir.write("queue/1.cwq", QByteArray::fromStdString(logLine("G1QR")));
    dir.write("queue/2.cwq", QByteArray::fromStdString(logLine("EA8/G2QR/P")));

    // The printer with margins: the page frame starts off the paper's corner.
    QProcess p;
    p.start(CARDWISE_CLI, {"print", card, "--queue", dir.filePath("queue"), "--printer", cups.marginPrinter,
                           "--no-ledger", "--strict"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QStringList pdfs = cups.waitForPdfs(cups.marginPrinter, 1);
    ASSERT_EQ(pdfs.size(), 1);
    ASSERT_EQ(pdfPageCount(pdfs[0]), 2);
    const char* expected[] = {"G1QR 20m CW", "EA8/G2QR/P 20m CW"};
    for (int page = 1; page <= 2; ++page)
        EXPECT_EQ(decodeWithZxing(pdfPageImage(pdfs[0], page, 300)), std::vector<std::string>{expected[page - 1]})
            << "page " << page;
}
