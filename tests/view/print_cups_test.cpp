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
#include "view/printer_sheet_printer.h"
#include "view/queue_print.h"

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
