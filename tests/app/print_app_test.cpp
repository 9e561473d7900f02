// SPDX-License-Identifier: GPL-3.0-or-later
// The program's printing commands in the real application, offscreen: on a
// PDF "printer" where the page is all that matters, on the CUPS queues of
// the test fixture where the printer is, the print switches, and a log
// imported from ADIF and printed.

#include "app/cardwise_app.h"
#include "app/main_frame.h"
#include "card/card_document.h"
#include "card/gr_barcode.h"
#include "card/gr_text.h"
#include "card/template_file.h"
#include "platform/commands.h"
#include "platform/ini_file.h"
#include "qso/adif_reader.h"
#include "qso/cards_sent.h"
#include "qso/dde_link.h"
#include "qso/folder_lock.h"
#include "qso/log_line.h"
#include "qso/print_queue.h"
#include "qso/qsl_data.h"
#include "view/cardwise_view.h"
#include "view/image_export.h"
#include "view/print_commands.h"
#include "view/queue_print.h"

#include "cqrlog_schema.h"
#include "cty_fixture.h"
#include "cups_fixture.h"
#include "dialogs/logbook_import_dialog.h"
#include "mariadb_server.h"
#include "qlog_fixture.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QComboBox>
#include <QSqlQuery>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

std::string logLine(const std::string& call)
{
    return "PA3XYZ;" + call + ";20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n";
}

// The program in a folder of its own, its questions scripted, printing on
// a PDF "printer" (Letter, 0.25 in unprintable margins) unless a test
// chooses another.
struct PrintAppTest : testing::Test {
    TempDir dir;
    ScriptedPrompts prompts;
    std::unique_ptr<CCardwiseApp> app;
    QString pdf = dir.filePath("printed.pdf");
    QString ledgerFile; // none unless a test gives one

    CCardwiseApp::Options options() const
    {
        CCardwiseApp::Options o;
        o.paths.programFolder = dir.path() + "/";
        o.paths.settingsFile = dir.filePath("cardwise.ini");
        o.paths.queueFolder = dir.filePath("PrintQueue") + "/";
        o.paths.ledgerFile = ledgerFile;
        o.startFolder = dir.path();
        o.changeFolder = false;
        o.installPrompts = false;
        return o;
    }

    static std::unique_ptr<QPrinter> pdfPrinter(const QString& file)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        const QMarginsF quarterInch(6.35, 6.35, 6.35, 6.35);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, quarterInch,
                                           QPageLayout::Millimeter, quarterInch));
        return printer;
    }

    void createApp()
    {
        app = std::make_unique<CCardwiseApp>(options());
        app->state().setPrompts(&prompts);
        app->view().logic().ui().setPrompts(&prompts, &prompts);
        app->printSetupDialog = [](QPrinter&) { return false; };
        app->printing().printDialog = [](QPrinter&) {
            ADD_FAILURE() << "unexpected print dialog";
            return false;
        };
        app->printing().showPreview = [](QPrintPreviewDialog&) { ADD_FAILURE() << "unexpected preview"; };
    }

    // Started with a new template, shown, on the PDF printer.
    void start()
    {
        createApp();
        app->currentPrinter().choose(pdfPrinter(pdf));
        ASSERT_TRUE(app->InitInstance({}));
        QApplication::processEvents();
    }

    ~PrintAppTest() override
    {
        app.reset();
    }

    CCardwiseDoc& doc() { return app->document(); }
    CardView& view() { return app->view().logic(); }
    bool run(int command)
    {
        const bool ran = app->router().execute(command);
        QApplication::processEvents();
        return ran;
    }
    CommandUpdate state(int command) { return app->router().query(command); }

    void addCallText()
    {
        auto text = std::make_unique<CGrText>();
        text->text = "<CALL>";
        text->bounds = {500, -500, 3000, -800};
        text->font.height = -200;
        doc().appendObject(std::move(text));
    }
    void queue(const QString& name, const std::string& prefix, int n)
    {
        QByteArray bytes;
        for (int i = 1; i <= n; ++i)
            bytes += QByteArray::fromStdString(logLine(prefix + std::to_string(i)));
        dir.write("PrintQueue/" + name, bytes);
    }
    QString templateFile(const QString& text)
    {
        ObjectList objects;
        auto t = std::make_unique<CGrText>();
        t->text = text.toStdString();
        t->bounds = {500, -500, 3000, -800};
        objects.push_back(std::move(t));
        return dir.write("card.qsl", TemplateWriter::write(TemplateHeader{}, objects));
    }
};

TEST_F(PrintAppTest, QueueAndQslDataCommandsFollowTheirEnablingRules)
{
    start();
    for (int id : {Cmd::PrintQueue, Cmd::EraseQueue, Cmd::LoadFromQueue, Cmd::EditCurrentQsl, Cmd::ClearQsl})
        EXPECT_FALSE(state(id).enabled) << id;
    for (int id : {Cmd::FilePrint, Cmd::FilePrintDirect, Cmd::FilePrintPreview, Cmd::NewQsl, Cmd::TestDisplay,
                   Cmd::TestPrinter, Cmd::TestFolder})
        EXPECT_TRUE(state(id).enabled) << id;

    queue("a.cwq", "DL", 1);
    for (int id : {Cmd::PrintQueue, Cmd::EraseQueue, Cmd::LoadFromQueue})
        EXPECT_TRUE(state(id).enabled) << id;

    prompts.qslEdits.push_back([](QslDataFields& f) {
        f.call = "K1ABC";
        return true;
    });
    ASSERT_TRUE(run(Cmd::NewQsl));
    EXPECT_TRUE(state(Cmd::EditCurrentQsl).enabled);
    EXPECT_TRUE(state(Cmd::ClearQsl).enabled);
    ASSERT_TRUE(run(Cmd::ClearQsl));
    EXPECT_EQ(app->state().currentQslData(), nullptr);
    EXPECT_FALSE(state(Cmd::EditCurrentQsl).enabled);

    // Erase asks first, as the toolbar's Delete the Queue does.
    prompts.yesNo = {true};
    ASSERT_TRUE(run(Cmd::EraseQueue));
    EXPECT_FALSE(app->state().queue.QueueHasFiles());
    EXPECT_EQ(prompts.questions, QStringList{"Delete the file in the print queue?"});
    EXPECT_FALSE(state(Cmd::PrintQueue).enabled);
}

TEST_F(PrintAppTest, ReversedOrderAndAutoEraseToggleAndAreRemembered)
{
    start();
    EXPECT_TRUE(state(Cmd::AutoErase).checked);
    EXPECT_FALSE(state(Cmd::ReversedOrder).checked);
    run(Cmd::AutoErase);
    run(Cmd::ReversedOrder);
    EXPECT_FALSE(state(Cmd::AutoErase).checked);
    EXPECT_TRUE(state(Cmd::ReversedOrder).checked);
    app.reset();
    const IniFile ini(dir.filePath("cardwise.ini"));
    EXPECT_EQ(ini.readInt("PrintQueue", "AutoErase", -1), 0);
    EXPECT_EQ(ini.readInt("PrintQueue", "ReversedOrder", -1), 1);
}

TEST_F(PrintAppTest, AutoEraseIsCheckedOnlyWhenItIsOne)
{
    IniFile(dir.filePath("cardwise.ini")).writeInt("PrintQueue", "AutoErase", 2);
    start();
    EXPECT_FALSE(state(Cmd::AutoErase).checked);
}

TEST_F(PrintAppTest, TheTimerRepaintsOnlyWhenDdeDataArrived)
{
    start();
    QSignalSpy repaints(&view(), &CardView::invalidated);
    QSignalSpy commandStates(&view(), &CardView::commandStateChanged);
    view().OnTimer();
    EXPECT_EQ(repaints.count(), 0);
    app->state().link.DdeCallback({XTYP_ADVDATA, 1, std::string("Call"), std::string_view("DL1ABC")});
    ASSERT_EQ(app->state().link.ddeChanged, 1);
    view().OnTimer();
    EXPECT_EQ(repaints.count(), 1);
    EXPECT_EQ(app->state().link.ddeChanged, 0);
    view().OnTimer();
    EXPECT_EQ(repaints.count(), 1);
    // The commands follow their own events, not the timer.
    EXPECT_EQ(commandStates.count(), 0);
}

TEST_F(PrintAppTest, PrintPrintsOnePageWithoutAskingAndRereadsThePage)
{
    start();
    addCallText();
    prompts.qslEdits.push_back([](QslDataFields& f) {
        f.call = "K1ABC";
        return true;
    });
    run(Cmd::NewQsl);
    ASSERT_TRUE(run(Cmd::FilePrint));
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_TRUE(pdfText(pdf).contains("K1ABC"));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
    // Letter with 0.25 in margins.
    EXPECT_EQ(view().pageOrigin, (Point{-250, 250}));
    EXPECT_EQ(view().paperSize, (Size{8500, 11000}));

    QFile::remove(pdf);
    ASSERT_TRUE(run(Cmd::FilePrintDirect));
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(PrintAppTest, WithoutAnyPrinterPrintAsksForOne)
{
    // A scheduler that is not there: no printer at all.
    qputenv("CUPS_SERVER", QFile::encodeName(dir.filePath("no-cups.sock")));
    createApp();
    ASSERT_TRUE(app->InitInstance({}));
    prompts.messages.clear();
    int asked = 0;
    app->printing().printDialog = [&](QPrinter&) {
        ++asked;
        return false;
    };
    run(Cmd::FilePrint);
    EXPECT_EQ(asked, 1);
    // Nothing printed, and nothing to say: the editor keeps the page a PDF
    // file would get.
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_GT(view().paperSize.cx, 0);

    app->printing().printDialog = [&](QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    run(Cmd::FilePrint);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(pdfPageCount(pdf), 1);
    // The printer chosen there is the current one now.
    EXPECT_TRUE(app->currentPrinter().chosen());
    QFile::remove(pdf);
    run(Cmd::FilePrint);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(pdfPageCount(pdf), 1);

    app->currentPrinter().choose(nullptr);
    prompts.messages.clear();
    run(Cmd::TestPrinter);
    EXPECT_EQ(prompts.messages, QStringList{"Error getting print info"});
}

TEST_F(PrintAppTest, PreviewShowsThePageAndRemembersFacingPages)
{
    start();
    addCallText();
    int pages = -1;
    app->printing().showPreview = [&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->viewMode(), QPrintPreviewWidget::SinglePageView);
        preview->updatePreview();
        pages = preview->pageCount();
        preview->setViewMode(QPrintPreviewWidget::FacingPagesView);
    };
    run(Cmd::FilePrintPreview);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(app->previewPages, 2);
    EXPECT_FALSE(QFileInfo::exists(pdf));

    app->printing().showPreview = [&](QPrintPreviewDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QPrintPreviewWidget*>()->viewMode(), QPrintPreviewWidget::FacingPagesView);
    };
    run(Cmd::FilePrintPreview);
    app.reset();
    EXPECT_EQ(IniFile(dir.filePath("cardwise.ini")).readInt("Settings", "PreviewPages", -1), 2);
}

TEST_F(PrintAppTest, TheQueuePrintsAsOneJobAndRemembersTheNextLabel)
{
    start();
    addCallText();
    doc().setMedia(Media::Labels);
    queue("a.cwq", "DL", 30);
    queue("b.cwq", "OH", 3);
    prompts.numbers.push_back(4);

    ASSERT_TRUE(run(Cmd::PrintQueue));

    EXPECT_EQ(prompts.numberRequests.at(0).value, 0);
    EXPECT_EQ(prompts.numberRequests.at(0).maximum, 20);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(pdfText(pdf, 1).contains("DL17"));
    EXPECT_TRUE(pdfText(pdf, 2).contains("OH3"));
    EXPECT_FALSE(app->state().queue.QueueHasFiles());
    EXPECT_EQ(view().skipLabels, 16); // 4 + 33 - 21
    EXPECT_FALSE(state(Cmd::PrintQueue).enabled);
    // The view shows the last sheet.
    ASSERT_NE(app->state().currentQslData(), nullptr);
    EXPECT_EQ(app->state().currentQslData()->slot(15)->at(0).call, "OH3");
    // No progress dialog is left behind.
    EXPECT_TRUE(app->frame().findChildren<QProgressDialog*>().isEmpty());
}

TEST_F(PrintAppTest, TheQueuePrintSaysWhenAnotherRunIsUnderWay)
{
    start();
    addCallText();
    queue("a.cwq", "DL", 3);
    const std::unique_ptr<FolderLock> other = holdQueueForRun(app->state().queue, false);
    ASSERT_TRUE(other && other->locked());

    ASSERT_TRUE(run(Cmd::PrintQueue));

    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("Another print run is under way")) << prompts.messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(app->state().queue.QueueHasFiles());
}

// After a queue print the status bar says what was printed and erased,
// each number with its own plural.
TEST_F(PrintAppTest, TheStatusBarSaysWhatAQueuePrintDid)
{
    struct Case {
        int contacts;      // in one queue file each, one card a contact
        bool autoErase;
        const char* said;
    };
    start();
    addCallText();
    app->frame().show();
    for (const Case& c : {Case{2, true, "Printed 2 sheets, 2 contacts; 2 queue files erased"},
                          Case{1, true, "Printed 1 sheet, 1 contact; 1 queue file erased"},
                          Case{3, false, "Printed 3 sheets, 3 contacts; the queue files stay"}}) {
        for (const QString& file : QDir(dir.filePath("PrintQueue")).entryList({"*.cwq"}))
            QFile::remove(dir.filePath("PrintQueue/" + file));
        // The last run's file would be asked about before it is replaced.
        QFile::remove(pdf);
        for (int i = 0; i < c.contacts; ++i)
            queue(QStringLiteral("q%1.cwq").arg(i), "DL" + std::to_string(i), 1);
        if (state(Cmd::AutoErase).checked != c.autoErase)
            run(Cmd::AutoErase);
        app->frame().updateCommandUI();
        // Active again: the progress dialog of a run of several sheets was.
        QApplication::setActiveWindow(&app->frame());
        QTest::keyClick(app->view().viewport(), Qt::Key_Q, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_EQ(app->frame().messagePane()->text(), QString::fromUtf8(c.said));
    }
}

// The queue's preview shows every sheet with its contacts (the skip asked
// once, reversed order honoured); printing from it prints those sheets;
// neither erases anything or moves the next free label.
TEST_F(PrintAppTest, TheQueuePreviewShowsEverySheetAndPrintingFromItErasesNothing)
{
    start();
    addCallText();
    doc().setMedia(Media::Labels);
    queue("a.cwq", "DL", 30);
    queue("b.cwq", "OH", 3);
    run(Cmd::ReversedOrder);
    prompts.numbers.push_back(4);
    ASSERT_TRUE(state(Cmd::PreviewQueue).enabled);

    int pages = 0;
    QString title;
    app->printing().showPreview = [&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        preview->updatePreview();
        pages = preview->pageCount();
        title = dialog.windowTitle();
        EXPECT_FALSE(QFileInfo::exists(pdf)) << "the preview printed";
        preview->print();
    };
    ASSERT_TRUE(run(Cmd::PreviewQueue));

    EXPECT_EQ(prompts.numberRequests.size(), 1u);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(title, "Preview Vorn2 Queue: 2 sheets, 33 contacts");
    // b.cwq first: OH1 to OH3 on labels 4 to 6, then DL1 to DL14; DL15 to DL30 on the second sheet.
    ASSERT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(pdfText(pdf, 1).contains("OH1"));
    EXPECT_TRUE(pdfText(pdf, 1).contains("DL14"));
    EXPECT_FALSE(pdfText(pdf, 1).contains("DL15"));
    EXPECT_TRUE(pdfText(pdf, 2).contains("DL15"));
    EXPECT_TRUE(pdfText(pdf, 2).contains("DL30"));
    EXPECT_EQ(app->state().queue.ListQueueFiles(false), (QStringList{"a.cwq", "b.cwq"}));
    EXPECT_EQ(view().skipLabels, 0);
    EXPECT_EQ(app->state().currentQslData(), nullptr);
}

// Avery L7160 is an A4 sheet: on the Letter printer its last row runs off
// the paper. Neither the queue nor a single page prints, and the queue
// stays; a sheet without labels is refused the same way.
TEST_F(PrintAppTest, ASheetOffThePaperOrWithoutLabelsPrintsNothingAndKeepsTheQueue)
{
    start();
    addCallText();
    doc().setMedia(Media::Labels);
    doc().setLabelGeometry({3, 7, 285, 596, 2500, 1500, 2600, 1500});
    queue("a.cwq", "DL", 25);

    run(Cmd::PrintQueue);
    ASSERT_EQ(prompts.messages.size(), 1u);
    const QString refusal = prompts.messages[0];
    EXPECT_TRUE(refusal.contains("reach 202.8 x 281.8 mm")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("the paper is 215.9 x 279.4 mm")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("2.4 mm past the bottom edge")) << refusal.toStdString();
    EXPECT_TRUE(prompts.numberRequests.empty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(app->state().queue.QueueHasFiles());

    prompts.messages.clear();
    run(Cmd::FilePrint);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].contains("2.4 mm past the bottom edge"));
    EXPECT_TRUE(prompts.messages[0].contains("Nothing was printed."));
    EXPECT_FALSE(QFileInfo::exists(pdf));

    doc().setLabelGeometry({0, 7, 100, 100, 2300, 1500, 2350, 1550});
    prompts.messages.clear();
    run(Cmd::PrintQueue);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].contains("holds no label: it has 0 across and 7 down"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(app->state().queue.QueueHasFiles());

    // A card wider than the paper.
    doc().setMedia(Media::Qsl);
    doc().setCardSize({9000, doc().cardHeight()});
    prompts.messages.clear();
    EXPECT_FALSE(app->printing().PrintSheet());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].contains("the card is 228.6 x 90.0 mm")) << prompts.messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintAppTest, CancelInTheProgressDialogStopsAfterTheSheet)
{
    start();
    addCallText();
    doc().setMedia(Media::Labels);
    queue("a.cwq", "DL", 30);
    queue("b.cwq", "OH", 30);
    prompts.numbers.push_back(0);
    QString shown;
    QPoint centre;
    // Runs at the first look at the event loop, after the first sheet.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w)) {
                shown = progress->labelText();
                centre = progress->frameGeometry().center();
                progress->cancel();
            }
    });

    ASSERT_TRUE(run(Cmd::PrintQueue));

    EXPECT_EQ(shown, "Printing the queue: sheet 1 of 3, 21 contacts");
    // Over the main window, not in the screen's corner.
    EXPECT_LE((centre - app->frame().frameGeometry().center()).manhattanLength(), 4);
    EXPECT_EQ(pdfPageCount(pdf), 1);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("PrintQueue/a.cwq")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("PrintQueue/b.cwq")));
    EXPECT_EQ(view().skipLabels, 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("cancelled after 1 of 3 sheets")) << prompts.messages[0].toStdString();
}

TEST_F(PrintAppTest, LoadFromQueueFillsTheViewAndRemembersTheNextLabel)
{
    start();
    doc().setMedia(Media::Labels);
    queue("a.cwq", "DL", 3);
    prompts.numbers.push_back(2);
    QSignalSpy repaints(&view(), &CardView::invalidated);
    ASSERT_TRUE(run(Cmd::LoadFromQueue));
    EXPECT_GE(repaints.count(), 1);
    EXPECT_EQ(app->state().currentQslData()->slot(2)->at(0).call, "DL1");
    EXPECT_EQ(view().skipLabels, 5);
    EXPECT_TRUE(app->state().queue.QueueHasFiles());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(PrintAppTest, TheTestCommandsReportTheDevices)
{
    start();
    // Not in the main menu, but reachable through the routing.
    ASSERT_TRUE(run(Cmd::TestPrinter));
    ASSERT_TRUE(run(Cmd::TestDisplay));
    ASSERT_TRUE(run(Cmd::TestFolder));
    ASSERT_EQ(prompts.messages.size(), 3);

    const QString printer = prompts.messages[0];
    const QStringList lines = printer.split('\n');
    ASSERT_EQ(lines.size(), 20); // 19 lines, each ending in a line feed
    EXPECT_EQ(lines.last(), "");
    EXPECT_EQ(lines[0], "HORZRES:  \t9600");
    EXPECT_EQ(lines[4], "LOGPIXELSX: \t1200");
    EXPECT_EQ(lines[13], "PHYSWIDTH: \t10200");
    EXPECT_EQ(lines[15], "PHYSOFFSETX: \t300");
    EXPECT_EQ(lines[16], "PHYSOFFSETY: \t300");
    // Converted to thousandths of an inch they are the page geometry.
    const auto value = [&](int i) { return lines[i].section('\t', 1).toInt(); };
    EXPECT_EQ(-value(15) * 1000 / value(4), view().pageOrigin.x);
    EXPECT_EQ(value(16) * 1000 / value(5), view().pageOrigin.y);
    EXPECT_EQ(value(0) * 1000 / value(4), view().printableSize.cx);
    EXPECT_EQ(value(2) * 1000 / value(5), view().printableSize.cy);
    EXPECT_EQ(value(13) * 1000 / value(4), view().paperSize.cx);
    EXPECT_EQ(value(14) * 1000 / value(5), view().paperSize.cy);

    const QStringList display = prompts.messages[1].split('\n');
    ASSERT_EQ(display.size(), 20);
    EXPECT_EQ(display[0], "HORZRES:  \t" + QString::number(app->view().viewport()->width()));
    EXPECT_EQ(display[4], "LOGPIXELSX: \t" + QString::number(app->view().viewport()->logicalDpiX()));
    EXPECT_EQ(prompts.messages[2], QDir::currentPath());
}

// --- On the CUPS printers of the fixture, and the print switches.

// Print Setup asks the chosen printer's offset and keeps it under its name;
// every print on that printer then moves back by exactly that much.
TEST_F(PrintAppTest, PrintSetupKeepsThePrintersOffsetAndPrintsMoveBackByIt)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    const auto printedBox = [&] {
        const QStringList pdfs = cups.waitForPdfs(cups.defaultPrinter, 1);
        EXPECT_EQ(pdfs.size(), 1);
        for (const PdfWord& w : pdfWords(pdfs.value(0)))
            if (w.text == "Offset")
                return w.box;
        return QRectF();
    };
    createApp();
    ASSERT_TRUE(app->InitInstance({}));
    ASSERT_TRUE(app->OpenDocumentFile(templateFile("Offset")));
    ASSERT_TRUE(run(Cmd::FilePrint));
    const QRectF was = printedBox();
    ASSERT_FALSE(was.isNull());

    QString asked;
    app->printSetupDialog = [](QPrinter&) { return true; };
    app->printerOffsetDialog = [&](const QString& printer, QPointF& offsetMm) {
        asked = printer;
        EXPECT_EQ(offsetMm, QPointF());
        offsetMm = {2.0, -1.5};
        return true;
    };
    ASSERT_TRUE(run(Cmd::FilePrintSetup));
    EXPECT_EQ(asked, cups.defaultPrinter);
    EXPECT_EQ(app->settings().readString("PrinterOffset", cups.defaultPrinter.toStdString()), "2,-1.5");

    cups.clearOutput();
    ASSERT_TRUE(run(Cmd::FilePrint));
    const QRectF is = printedBox();
    ASSERT_FALSE(is.isNull());
    const double pt = 72 / 25.4;
    EXPECT_NEAR(is.left() - was.left(), -2.0 * pt, 0.1);
    EXPECT_NEAR(is.top() - was.top(), 1.5 * pt, 0.1);
}

TEST_F(PrintAppTest, PrintSwitchPrintsOnTheDefaultPrinterWithoutAWindow)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    const QString file = templateFile("Switch test <CALL>");
    createApp();

    EXPECT_FALSE(app->InitInstance({"-p", file}));

    EXPECT_EQ(app->exitCode(), 0);
    EXPECT_FALSE(app->frame().isVisible());
    const QStringList pdfs = cups.waitForPdfs(cups.defaultPrinter, 1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(pdfPageCount(pdfs[0]), 1);
    EXPECT_TRUE(pdfText(pdfs[0]).contains("Switch test <CALL>"));
}

TEST_F(PrintAppTest, PrintToSwitchPrintsOnTheNamedPrinter)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    const QString file = templateFile("Margins");
    createApp();

    EXPECT_FALSE(app->InitInstance({"/pt", file, cups.marginPrinter, "driver", "port"}));

    EXPECT_EQ(app->exitCode(), 0);
    EXPECT_EQ(cups.waitForPdfs(cups.marginPrinter, 1).size(), 1);
    EXPECT_TRUE(cups.waitForPdfs(cups.defaultPrinter, 0, 0).isEmpty());
    // The page was laid out for that printer's margins.
    EXPECT_EQ(view().pageOrigin, (Point{-250, 500}));
}

TEST_F(PrintAppTest, PrintSwitchWithAMissingTemplatePrintsNothing)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    createApp();

    EXPECT_FALSE(app->InitInstance({"-p", dir.filePath("missing.qsl")}));

    EXPECT_NE(app->exitCode(), 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("missing.qsl")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(cups.waitForPdfs(cups.defaultPrinter, 0).isEmpty());

    EXPECT_FALSE(app->InitInstance({"-pt", templateFile("x"), "no_such_queue"}));
    EXPECT_NE(app->exitCode(), 0);
    EXPECT_TRUE(prompts.messages.last().contains("no_such_queue"));
}

TEST_F(PrintAppTest, PrintSwitchRefusesACardLargerThanThePaper)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    ObjectList objects;
    TemplateHeader header;
    header.cardWidth = 9000; // 228.6 mm: wider than A4 and Letter
    const QString file = dir.write("wide.qsl", TemplateWriter::write(header, objects));
    createApp();

    EXPECT_FALSE(app->InitInstance({"-p", file}));

    EXPECT_EQ(app->exitCode(), 1);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("the card is 228.6 x 90.0 mm")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(cups.waitForPdfs(cups.defaultPrinter, 0).isEmpty());
}

TEST(PrintSwitchProgram, CardwiseDashPPrintsAndExitsZero)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    // A copy of the program in a folder of its own, so that its settings
    // file is not the build's.
    TempDir dir;
    const QString program = dir.filePath("cardwise");
    ASSERT_TRUE(QFile::copy(CARDWISE_PROGRAM, program));
    ObjectList objects;
    auto t = std::make_unique<CGrText>();
    t->text = "From the command line";
    objects.push_back(std::move(t));
    const QString file = dir.write("card.qsl", TemplateWriter::write(TemplateHeader{}, objects));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(program, {"-p", file});
    ASSERT_TRUE(p.waitForFinished(60000)) << "cardwise -p did not end (a window or a dialog waiting?)";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QStringList pdfs = cups.waitForPdfs(cups.defaultPrinter, 1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(pdfPageCount(pdfs[0]), 1);
    EXPECT_TRUE(pdfText(pdfs[0]).contains("From the command line"));
}

} // namespace

TEST_F(PrintAppTest, AnImportedLogPrintsEachStationsContactsOnOneCard)
{
    start();
    // Two contacts with DL1ABC and one with K1XYZ, as a logger exports them.
    const QString log = dir.write("log.adi",
                                  "Exported by a logger\n<ADIF_VER:5>3.1.4 <EOH>\n"
                                  "<CALL:6>DL1ABC <QSO_DATE:8>20241201 <TIME_ON:4>0930 <FREQ:6>14.025 <MODE:2>CW <EOR>\n"
                                  "<CALL:5>K1XYZ <QSO_DATE:8>20241201 <TIME_ON:4>1200 <FREQ:5>7.030 <MODE:2>CW <EOR>\n"
                                  "<call:6>DL1ABC <qso_date:8>20241202 <time_on:6>101500 <freq:6>21.010 <mode:3>SSB <eor>\n");
    prompts.fileNames.push_back(log);
    prompts.fileOptionEdits.push_back(nullptr);
    ASSERT_TRUE(run(Cmd::ImportAdif));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("3 contacts in 2 queue files")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(state(Cmd::PrintQueue).enabled);

    // A card with room for two contacts of one station.
    auto text = std::make_unique<CGrText>();
    text->text = "<CALL> <TIME> <TIME1>";
    text->bounds = {500, -500, 3000, -800};
    text->font.height = -200;
    doc().appendObject(std::move(text));
    ASSERT_EQ(doc().QsosPerCard(), 2);

    ASSERT_TRUE(run(Cmd::PrintQueue));
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(pdfText(pdf, 1).contains("DL1ABC 09:30 10:15")) << pdfText(pdf, 1).toStdString();
    EXPECT_TRUE(pdfText(pdf, 2).contains("K1XYZ 12:00")) << pdfText(pdf, 2).toStdString();
    EXPECT_FALSE(app->state().queue.QueueHasFiles());

    // The choice and the own call are remembered; a cancelled dialog
    // imports nothing.
    prompts.fileNames.push_back(log);
    prompts.fileOptionEdits.push_back([](Prompts::FileOptions& o) { o.choice = 1; });
    run(Cmd::ImportAdif);
    EXPECT_TRUE(prompts.messages.last().contains("not requested")) << prompts.messages.last().toStdString();
    prompts.fileNames.push_back(QString());
    prompts.fileOptionEdits.push_back(nullptr);
    run(Cmd::ImportAdif);
    EXPECT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.fileOptionsShown.back().choice, 1);
    EXPECT_EQ(IniFile(dir.filePath("cardwise.ini")).readInt("PrintQueue", "ImportOnlyRequested", -1), 1);
}

// The message of File > Import ADIF into Queue says how many contacts of an
// overlapping export already waited.
TEST_F(PrintAppTest, AnOverlappingImportSaysWhatAlreadyWaited)
{
    start();
    const QByteArray dl = "<CALL:6>DL1ABC <QSO_DATE:8>20241201 <TIME_ON:4>0930 <FREQ:6>14.025 <MODE:2>CW <EOR>\n";
    const QString month = dir.write("month.adi", "<EOH>\n" + dl);
    const QString whole = dir.write(
        "whole.adi", "<EOH>\n" + dl + "<CALL:5>K1XYZ <QSO_DATE:8>20241201 <TIME_ON:4>1200 <FREQ:5>7.030 <MODE:2>CW <EOR>\n");
    for (const QString& log : {month, whole}) {
        prompts.fileNames.push_back(log);
        prompts.fileOptionEdits.push_back(nullptr);
        ASSERT_TRUE(run(Cmd::ImportAdif));
    }
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[1].contains("wrote 1 contact in 1 queue file")) << prompts.messages[1].toStdString();
    EXPECT_TRUE(prompts.messages[1].contains("1 contact already waits in the queue; it was not queued again."))
        << prompts.messages[1].toStdString();
    EXPECT_EQ(app->state().queue.ListQueueFiles(false).size(), 2);
}

TEST_F(PrintAppTest, ImportNotSentWithMyCallForALogThatNamesNone)
{
    start();
    // As Club Log exports: no own call, QSL_SENT N for a card not sent yet.
    const QString log = dir.write("clublog.adi", "<CALL:6>DL1ABC<QSO_DATE:8>20241201<TIME_ON:4>0930<QSL_SENT:1>N<EOR>\n"
                                                 "<CALL:5>K1XYZ<QSO_DATE:8>20241201<TIME_ON:4>1200<QSL_SENT:1>Y<EOR>\n");
    prompts.fileNames.push_back(log);
    prompts.fileOptionEdits.push_back([](Prompts::FileOptions& o) {
        o.choice = 2;
        o.text = " pa3xyz ";
    });
    ASSERT_TRUE(run(Cmd::ImportAdif));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("wrote 1 contact in 1 queue file")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].contains("1 already sent")) << prompts.messages[0].toStdString();
    const QStringList files = app->state().queue.ListQueueFiles(false);
    ASSERT_EQ(files.size(), 1);
    const auto lines = ReadQueueLines(QDir(app->state().queue.queueFolder()).filePath(files[0]));
    ASSERT_TRUE(lines && lines->size() == 1);
    EXPECT_EQ(lines->front().substr(0, 14), "PA3XYZ;DL1ABC;");

    const IniFile ini(dir.filePath("cardwise.ini"));
    EXPECT_EQ(ini.readInt("PrintQueue", "ImportNotSent", -1), 1);
    EXPECT_EQ(ini.readInt("PrintQueue", "ImportOnlyRequested", -1), 0);
    EXPECT_EQ(ini.readString("PrintQueue", "ImportMyCall"), std::optional<std::string>("PA3XYZ"));

    // The next dialog offers what the user left.
    prompts.fileNames.push_back(QString());
    prompts.fileOptionEdits.push_back(nullptr);
    run(Cmd::ImportAdif);
    ASSERT_EQ(prompts.fileOptionsShown.size(), 2u);
    EXPECT_EQ(prompts.fileOptionsShown[1].choice, 2);
    EXPECT_EQ(prompts.fileOptionsShown[1].text, "PA3XYZ");
}

// --- The cards-sent list and Export Cards as Images.

TEST_F(PrintAppTest, PrintOrderIsAChoiceKeptInTheSettingsAndBureauOrderReportsPerEntity)
{
    const QString countries = dir.write("cty.dat", kSmallCtyDat);
    {
        IniFile ini(dir.filePath("cardwise.ini"));
        ASSERT_TRUE(ini.writeString("PrintQueue", "CountryFile", countries.toStdString()));
    }
    start();
    addCallText();
    doc().setMedia(Media::Qsl);
    const auto checked = [&](int command) { return app->router().query(command).checked; };
    EXPECT_TRUE(checked(Cmd::OrderFile));
    ASSERT_TRUE(run(Cmd::OrderBureau));
    EXPECT_TRUE(checked(Cmd::OrderBureau));
    EXPECT_FALSE(checked(Cmd::OrderFile));

    queue("a.cwq", "W", 1);
    queue("b.cwq", "G", 2);
    queue("c.cwq", "DL", 1);
    QStringList reports;
    QObject::connect(&app->printing(), &PrintCommands::reported, [&](const QString& text) { reports << text; });
    ASSERT_TRUE(run(Cmd::PrintQueue));
    ASSERT_EQ(pdfPageCount(pdf), 4);
    EXPECT_TRUE(pdfText(pdf, 1).contains("DL1"));
    EXPECT_TRUE(pdfText(pdf, 2).contains("G1"));
    EXPECT_TRUE(pdfText(pdf, 4).contains("W1"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].endsWith("; by bureau: DL 1, G 2, K 1")) << reports[0].toStdString();

    // The choice outlives the program.
    app.reset();
    EXPECT_EQ(IniFile(dir.filePath("cardwise.ini")).readInt("PrintQueue", "PrintOrder", -1), 1);
    start();
    EXPECT_TRUE(checked(Cmd::OrderBureau));
}

TEST_F(PrintAppTest, AQueuePrintAddsThePrintedCardsToTheCardsSentList)
{
    start();
    addCallText();
    doc().setMedia(Media::Qsl);
    const QString sent = dir.filePath("sent.adi");
    app->cardsSentDialog = [&](CardsSentOptions& o) {
        EXPECT_FALSE(o.enabled);
        o = {true, sent, QslVia::Direct};
        return true;
    };
    ASSERT_TRUE(run(Cmd::CardsSentList));
    const IniFile ini(dir.filePath("cardwise.ini"));
    EXPECT_EQ(ini.readInt("PrintQueue", "CardsSentList", -1), 1);
    EXPECT_EQ(ini.readString("PrintQueue", "CardsSentFile"), std::optional<std::string>(sent.toStdString()));
    EXPECT_EQ(ini.readString("PrintQueue", "CardsSentVia"), std::optional<std::string>("D"));

    queue("a.cwq", "DL", 1);
    queue("b.cwq", "OH", 1);
    ASSERT_TRUE(run(Cmd::PrintQueue));
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const AdifReadResult adif = readAdifFile(sent);
    ASSERT_EQ(adif.records.size(), 2u);
    EXPECT_EQ(adif.records[0].value("CALL"), "DL1");
    EXPECT_EQ(adif.records[1].value("CALL"), "OH1");
    EXPECT_EQ(adif.records[1].value("QSL_SENT"), "Y");
    EXPECT_EQ(adif.records[1].value("QSL_SENT_VIA"), "D");
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();

    // The next start keeps the choice; a list that is no log stops the
    // print before anything is printed.
    app.reset();
    start();
    addCallText();
    EXPECT_TRUE(app->printing().cardsSent.enabled);
    EXPECT_EQ(app->printing().cardsSent.via, QslVia::Direct);
    dir.write("sent.adi", "not a log\n");
    queue("c.cwq", "G", 1);
    QFile::remove(pdf);
    ASSERT_TRUE(run(Cmd::PrintQueue));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("PrintQueue/c.cwq")));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("cannot be written")) << prompts.messages[0].toStdString();
    EXPECT_EQ(dir.read("sent.adi"), "not a log\n");
}

TEST_F(PrintAppTest, ExportCardsAsImagesWritesOneFilePerCardAndCancelStopsIt)
{
    start();
    addCallText();
    doc().setMedia(Media::Qsl);
    EXPECT_FALSE(state(Cmd::ExportImages).enabled);
    queue("a.cwq", "DL", 1);
    queue("b.cwq", "OH", 1);
    queue("c.cwq", "PA", 1);
    QApplication::processEvents();
    EXPECT_TRUE(state(Cmd::ExportImages).enabled);
    const QString out = dir.filePath("cards");
    ImageExportOptions shown;
    app->exportImagesDialog = [&](ImageExportOptions& o) {
        shown = o;
        o.folder = out;
        o.format = ImageFormat::Jpeg;
        o.dpi = 50;
        o.jpegQuality = 60;
        return true;
    };
    ASSERT_TRUE(run(Cmd::ExportImages));
    EXPECT_EQ(shown.dpi, 300);
    EXPECT_FALSE(shown.eraseQueue);
    const QStringList names = {"DL1_20241201_0930_20m.jpg", "OH1_20241201_0930_20m.jpg", "PA1_20241201_0930_20m.jpg"};
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name), names);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("3 files written")) << prompts.messages[0].toStdString();
    // Not asked to erase: the queue stays.
    EXPECT_EQ(app->state().queue.ListQueueFiles(false).size(), 3);

    // Asked to erase, and cancelled after the first card: only its queue
    // file goes.
    app->exportImagesDialog = [&](ImageExportOptions& o) {
        shown = o;
        o.eraseQueue = true;
        return true;
    };
    QString label;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w)) {
                label = progress->labelText();
                progress->cancel();
            }
    });
    ASSERT_TRUE(run(Cmd::ExportImages));
    // The choices of the last export are offered again.
    EXPECT_EQ(shown.folder, out);
    EXPECT_EQ(shown.format, ImageFormat::Jpeg);
    EXPECT_EQ(shown.dpi, 50);
    EXPECT_EQ(shown.jpegQuality, 60);
    EXPECT_EQ(label, "Exporting the queue: file 1 of 3");
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 4);
    EXPECT_TRUE(QFileInfo::exists(QDir(out).filePath("DL1_20241201_0930_20m_2.jpg")));
    EXPECT_EQ(app->state().queue.ListQueueFiles(false), (QStringList{"b.cwq", "c.cwq"}));
    EXPECT_TRUE(prompts.messages.last().contains("Export cancelled after 1 of 3 files")) << prompts.messages.last().toStdString();
    EXPECT_TRUE(app->frame().findChildren<QProgressDialog*>().isEmpty());
}

// File → Export's print-ready PDF: a page with its boxes per card, the
// choice kept for the next export; refused for a label template.
TEST_F(PrintAppTest, ExportAsPrintReadyPdfGivesEachCardItsBoxesAndKeepsTheChoice)
{
    start();
    addCallText();
    doc().setMedia(Media::Qsl);
    queue("a.cwq", "DL", 1);
    const QString out = dir.filePath("shop");
    ImageExportOptions shown;
    app->exportImagesDialog = [&](ImageExportOptions& o) {
        shown = o;
        o.folder = out;
        o.format = ImageFormat::Pdf;
        o.printReady = true;
        o.bleedMm = 2;
        return true;
    };
    ASSERT_TRUE(run(Cmd::ExportImages));
    const QString pdf = QDir(out).filePath("DL1_20241201_0930_20m.pdf");
    const auto boxes = runTool("pdfinfo", {"-box", pdf});
    ASSERT_TRUE(boxes);
    EXPECT_TRUE(boxes->contains("TrimBox:")) << boxes->toStdString();
    EXPECT_TRUE(boxes->contains("BleedBox:"));
    EXPECT_TRUE(pdfText(pdf).contains("DL1"));

    app->exportImagesDialog = [&](ImageExportOptions& o) {
        shown = o;
        return true;
    };
    doc().setMedia(Media::Labels);
    queue("b.cwq", "OH", 1);
    prompts.messages.clear();
    ASSERT_TRUE(run(Cmd::ExportImages));
    EXPECT_TRUE(shown.printReady);
    EXPECT_DOUBLE_EQ(shown.bleedMm, 2);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("A print-ready PDF shows QSL cards")) << prompts.messages[0].toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), 1);
}

// A running WSJT-X keeps the link active, its contact in progress blank
// between two contacts. The cards of the queue print, of the printout from
// the queue's preview and of the export still show the queue's contacts;
// the window's own QSL data shows the link's contact.
TEST_F(PrintAppTest, AnActiveLinkNeverBlanksTheQueuesCards)
{
    start();
    addCallText();
    doc().setMedia(Media::Qsl);
    DdeLink& link = app->state().link;
    const auto hearsWsjtx = [&] {
        link.ddeActive = 1;
        link.DdeCallback({XTYP_ADVDATA, 1, std::string("Call"), std::string_view("K9LINK")});
    };

    struct Case {
        const char* what;
        std::function<void()> run;
        std::function<QString(int)> page; // the text of the n-th card
    };
    const QString out = dir.filePath("cards");
    const std::vector<Case> cases{
        {"queue print", [&] { ASSERT_TRUE(run(Cmd::PrintQueue)); }, [&](int n) { return pdfText(pdf, n); }},
        {"print from the queue's preview",
         [&] {
             app->printing().showPreview = [&](QPrintPreviewDialog& dialog) {
                 auto* preview = dialog.findChild<QPrintPreviewWidget*>();
                 ASSERT_NE(preview, nullptr);
                 preview->updatePreview();
                 EXPECT_EQ(preview->pageCount(), 2);
                 preview->print();
             };
             ASSERT_TRUE(run(Cmd::PreviewQueue));
         },
         [&](int n) { return pdfText(pdf, n); }},
        {"export as PDF files",
         [&] {
             app->exportImagesDialog = [&](ImageExportOptions& o) {
                 o.folder = out;
                 o.format = ImageFormat::Pdf;
                 o.dpi = 72;
                 return true;
             };
             ASSERT_TRUE(run(Cmd::ExportImages));
         },
         [&](int n) {
             return pdfText(QDir(out).filePath(n == 1 ? "DL1_20241201_0930_20m.pdf" : "OH1_20241201_0930_20m.pdf"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(pdf);
        QDir(out).removeRecursively();
        queue("a.cwq", "DL", 1);
        queue("b.cwq", "OH", 1);
        hearsWsjtx();
        prompts.messages.clear();
        c.run();
        EXPECT_TRUE(c.page(1).contains("DL1")) << c.page(1).toStdString();
        EXPECT_TRUE(c.page(2).contains("OH1")) << c.page(2).toStdString();
        EXPECT_FALSE(c.page(1).contains("K9LINK"));
        EXPECT_EQ(link.ddeActive, 1);
    }

    // The window's own QSL data takes the link's contact, on paper too.
    hearsWsjtx();
    prompts.qslEdits.push_back([](QslDataFields& f) {
        f.call = "K1ABC";
        return true;
    });
    run(Cmd::NewQsl);
    hearsWsjtx();
    QFile::remove(pdf);
    ASSERT_TRUE(run(Cmd::FilePrint));
    EXPECT_TRUE(pdfText(pdf).contains("K9LINK")) << pdfText(pdf).toStdString();
}

// "Print to File (PDF)" chosen in the Print dialog of a preview, on the
// system's default printer: the print goes into that file, for the page's
// preview and the queue's alike.
TEST_F(PrintAppTest, APreviewPrintedToAFilePrintsIntoThatFile)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    createApp();
    ASSERT_TRUE(app->InitInstance({}));
    ASSERT_TRUE(app->OpenDocumentFile(templateFile("Preview <CALL>")));
    ASSERT_FALSE(app->currentPrinter().chosen());
    // What the preview's Print dialog does when the user picks a PDF file.
    const auto printToFile = [&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        preview->updatePreview();
        EXPECT_EQ(preview->pageCount(), 1);
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        preview->print();
    };
    app->printing().showPreview = printToFile;

    for (const int command : {int(Cmd::FilePrintPreview), int(Cmd::PreviewQueue)}) {
        SCOPED_TRACE(command);
        QFile::remove(pdf);
        queue("a.cwq", "DL", 1);
        run(command);
        ASSERT_EQ(pdfPageCount(pdf), 1);
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(command == int(Cmd::PreviewQueue) ? "Preview DL1" : "Preview <CALL>"))
            << text.toStdString();
    }
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
    // The current printer is still the system's default.
    ASSERT_NE(app->currentPrinter().printer(), nullptr);
    EXPECT_EQ(app->currentPrinter().printer()->printerName(), cups.defaultPrinter);
}

// The file chosen in a preview's Print dialog takes that print alone: the
// queue print and the next Print go to the printer of Print Setup. A print
// into a file that exists asks before it replaces it.
TEST_F(PrintAppTest, APreviewsPrintDialogChoosesForItsOwnPrintAndAFileIsNotReplacedUnasked)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    createApp();
    ASSERT_TRUE(app->InitInstance({}));
    ASSERT_TRUE(app->OpenDocumentFile(templateFile("Setup <CALL>")));
    app->printSetupDialog = [](QPrinter&) { return true; };
    app->printerOffsetDialog = [](const QString&, QPointF&) { return false; };
    ASSERT_TRUE(run(Cmd::FilePrintSetup));
    ASSERT_TRUE(app->currentPrinter().chosen());

    // Printed as the dialog offers it: on the printer of Print Setup.
    app->printing().showPreview = [&](QPrintPreviewDialog& dialog) {
        EXPECT_EQ(dialog.printer()->printerName(), cups.defaultPrinter);
        dialog.findChild<QPrintPreviewWidget*>()->print();
    };
    run(Cmd::FilePrintPreview);
    QStringList jobs = cups.waitForPdfs(cups.defaultPrinter, 1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(pdfText(jobs[0]).contains("Setup <CALL>"));
    cups.clearOutput();

    app->printing().showPreview = [&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        preview->print();
    };
    run(Cmd::FilePrintPreview);
    ASSERT_EQ(pdfPageCount(pdf), 1);
    const QByteArray previewed = dir.read("printed.pdf");

    queue("a.cwq", "DL", 1);
    queue("b.cwq", "OH", 1);
    ASSERT_TRUE(run(Cmd::PrintQueue));
    jobs = cups.waitForPdfs(cups.defaultPrinter, 1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(pdfText(jobs[0], 1).contains("Setup DL1"));
    EXPECT_FALSE(app->state().queue.QueueHasFiles());
    cups.clearOutput();
    ASSERT_TRUE(run(Cmd::FilePrint));
    EXPECT_EQ(cups.waitForPdfs(cups.defaultPrinter, 1).size(), 1);
    EXPECT_EQ(dir.read("printed.pdf"), previewed) << "the preview's file was written again";
    QPrinter* current = app->currentPrinter().printer();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->outputFormat(), QPrinter::NativeFormat);
    EXPECT_EQ(current->printerName(), cups.defaultPrinter);
    EXPECT_TRUE(prompts.questions.isEmpty()) << prompts.questions.join('|').toStdString();

    // Print Setup chooses that file: every print into it asks first.
    app->printSetupDialog = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    ASSERT_TRUE(run(Cmd::FilePrintSetup));
    const QString question = "The file " + QDir::toNativeSeparators(QFileInfo(pdf).absoluteFilePath()) +
                             " already exists.\n\nReplace it?";
    queue("a.cwq", "DL", 1);
    struct Case {
        int command;
        bool replace;
    };
    for (const Case c : {Case{Cmd::FilePrint, false}, Case{Cmd::PrintCalibration, false},
                         Case{Cmd::PrintQueue, false}, Case{Cmd::PrintQueue, true}}) {
        SCOPED_TRACE(std::to_string(c.command) + (c.replace ? " replaced" : " kept"));
        prompts.questions.clear();
        prompts.yesNo.push_back(c.replace);
        run(c.command);
        EXPECT_EQ(prompts.questions, QStringList{question});
        if (!c.replace) {
            EXPECT_EQ(dir.read("printed.pdf"), previewed);
            EXPECT_TRUE(app->state().queue.QueueHasFiles());
        }
    }
    EXPECT_TRUE(pdfText(pdf).contains("Setup DL1"));
    EXPECT_FALSE(app->state().queue.QueueHasFiles());

    // A file that is not there is written without a question.
    QFile::remove(pdf);
    prompts.questions.clear();
    ASSERT_TRUE(run(Cmd::FilePrint));
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

// A two-sided card prints both sides from every print command, whichever
// side is open: Print, the queue print and the queue preview's pages.
TEST_F(PrintAppTest, ATwoSidedCardPrintsBothSidesFromEveryPrintCommand)
{
    start();
    for (auto [name, text, other, isBack] : {std::tuple{"picture.qsl", "<CALL> picture", "contact.qsl", false},
                                             std::tuple{"contact.qsl", "<CALL> contact", "picture.qsl", true}}) {
        ObjectList objects;
        auto t = std::make_unique<CGrText>();
        t->text = text;
        t->bounds = {500, -500, 3000, -800};
        objects.push_back(std::move(t));
        TemplateExtension ext;
        ext.sides.otherSide = other;
        ext.sides.isBack = isBack;
        dir.write(name, TemplateWriter::write(TemplateHeader{}, objects, ext));
    }
    ASSERT_TRUE(doc().openDocument(dir.filePath("contact.qsl")));
    queue("a.cwq", "DL", 2);

    int pages = 0;
    app->printing().showPreview = [&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        preview->updatePreview();
        pages = preview->pageCount();
    };
    ASSERT_TRUE(run(Cmd::PreviewQueue));
    EXPECT_EQ(pages, 4) << "two sheets, two sides each";
    EXPECT_FALSE(QFileInfo::exists(pdf));

    ASSERT_TRUE(run(Cmd::PrintQueue));
    ASSERT_EQ(pdfPageCount(pdf), 4);
    EXPECT_EQ(pdfText(pdf, 1).simplified(), "DL1 picture");
    EXPECT_EQ(pdfText(pdf, 2).simplified(), "DL1 contact");
    EXPECT_EQ(pdfText(pdf, 3).simplified(), "DL2 picture");
    EXPECT_EQ(pdfText(pdf, 4).simplified(), "DL2 contact");
    EXPECT_FALSE(app->state().queue.QueueHasFiles());

    // Print: the view's QSL data, the last sheet, on both sides.
    QFile::remove(pdf);
    ASSERT_TRUE(run(Cmd::FilePrint));
    ASSERT_EQ(pdfPageCount(pdf), 2);
    EXPECT_EQ(pdfText(pdf, 1).simplified(), "DL2 picture");
    EXPECT_EQ(pdfText(pdf, 2).simplified(), "DL2 contact");
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
}

// A long call cut at its label's edge is asked about before the queue
// prints: Cancel prints nothing, Preview shows the run with that label
// framed in red on the screen, Print anyway prints it.
TEST_F(PrintAppTest, ATextCutAtALabelsEdgeIsAskedAboutAndOutlinedInThePreview)
{
    start();
    auto text = std::make_unique<CGrText>();
    text->text = "<CALL>";
    text->bounds = {300, -300, 1000, -600};
    text->font.height = -300;
    doc().appendObject(std::move(text));
    doc().setMedia(Media::Labels);
    dir.write("PrintQueue/a.cwq", QByteArray::fromStdString(logLine("G4XYZ") + logLine("DL1ABC/MM/PORTABLE")));

    prompts.numbers.push_back(0);
    prompts.yesNoCancel.push_back(Answer::Cancel);
    run(Cmd::PrintQueue);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].startsWith("1 label has a text cut at the label's edge: DL1ABC/MM/PORTABLE."))
        << prompts.questions[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(app->state().queue.ListQueueFiles(false), QStringList{"a.cwq"});

    QImage shown;
    app->printing().showPreview = [&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        dialog.resize(900, 1100);
        preview->updatePreview();
        preview->fitInView();
        QApplication::processEvents();
        shown = preview->grab().toImage();
    };
    prompts.numbers.push_back(2);
    prompts.yesNoCancel.push_back(Answer::No); // Preview
    run(Cmd::PrintQueue);
    EXPECT_EQ(prompts.numberRequests.size(), 2u) << "the preview starts where the run would, unasked";
    ASSERT_FALSE(shown.isNull());
    if (const char* keep = std::getenv("CARDWISE_FIT_SCREENSHOT"))
        shown.save(QString::fromLocal8Bit(keep));
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 20) << "the cut label is framed";
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(app->state().queue.ListQueueFiles(false), QStringList{"a.cwq"});

    prompts.numbers.push_back(0);
    prompts.yesNoCancel.push_back(Answer::Yes); // Print anyway
    run(Cmd::PrintQueue);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(pdfText(pdf, 1).contains("G4XYZ"));
    EXPECT_TRUE(app->state().queue.ListQueueFiles(false).isEmpty());
}

// -p checks the page as every print does: a text running off the card is
// asked about, and Cancel prints nothing.
TEST_F(PrintAppTest, PrintSwitchAsksAboutATextRunningOffTheCard)
{
    CUPS_FIXTURE_OR_SKIP(cups);
    cups.clearOutput();
    const QString file = templateFile(QString("Far too long a line for any card: ").repeated(4));
    createApp();
    prompts.yesNoCancel.push_back(Answer::Cancel);

    EXPECT_FALSE(app->InitInstance({"-p", file}));

    EXPECT_NE(app->exitCode(), 0);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].startsWith("1 card has a text cut at the card's edge."))
        << prompts.questions[0].toStdString();
    EXPECT_TRUE(cups.waitForPdfs(cups.defaultPrinter, 0).isEmpty());
}

TEST_F(PrintAppTest, AQueuePrintNamesTheCardsWhoseBarcodeCannotHoldTheirContentAndMayStop)
{
    start();
    // Code 128 holds no Cyrillic: the second station's card.
    auto code = std::make_unique<CGrBarcode>();
    code->kind = BarcodeKind::Code128;
    code->content = "<CALL> <NAME>";
    code->bounds = {500, -2500, 4500, -1500};
    doc().appendObject(std::move(code));
    dir.write("PrintQueue/a.cwq", QByteArray::fromStdString(logLine("DL1ABC")));
    QsoRecord r;
    r.myCall = "PA3XYZ";
    r.call = "R1ANZ";
    r.name = "Сергей";
    r.startTime.setDateTime(2024, 3, 9, 14, 25, 0);
    r.endTime = r.startTime;
    dir.write("PrintQueue/b.cwq", QByteArray::fromStdString(formatLogLine(r, nullptr, TextEncoding::Utf8) + "\n"));

    prompts.yesNo = {false};
    ASSERT_TRUE(run(Cmd::PrintQueue));
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(prompts.questions[0],
              "A barcode cannot hold its content (too long for its kind, characters it lacks, or nothing at all) on "
              "1 card: card 2 (R1ANZ, b.cwq).\n\nPrint anyway, with those codes left blank?");
    EXPECT_EQ(prompts.yesNoDefaults.back(), Answer::No);
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "nothing printed";
    EXPECT_EQ(app->state().queue.ListQueueFiles(false).size(), 2);

    prompts.yesNo = {true};
    ASSERT_TRUE(run(Cmd::PrintQueue));
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_FALSE(app->state().queue.QueueHasFiles());
}

// File > Import from Logbook...: QLog's database found, the count before
// anything is queued, and after the print the question before the first
// write, the printed contacts marked sent and no other row changed.
TEST_F(PrintAppTest, ContactsFromQLogArePrintedAndMarkedSentThere)
{
    ledgerFile = dir.filePath("ledger.sqlite");
    const QString db = dir.filePath("hamradio/QLog/qlog.db");
    ASSERT_TRUE(makeQLogDatabase(db, qlogContacts()));
    start();
    addCallText();
    const std::vector<QStringList> before = qlogRows(db);
    int shown = 0;
    app->logbookImportShown = [&](LogbookImportDialog& dialog) {
        ++shown;
        dialog.databaseEdit()->setText(db);
        dialog.requestedButton()->setChecked(true);
        EXPECT_EQ(dialog.count(), 3);
        EXPECT_TRUE(dialog.countLabel()->text().contains("3 contacts in the logbook match"))
            << dialog.countLabel()->text().toStdString();
        if (!qEnvironmentVariableIsEmpty("CARDWISE_SCREENSHOTS")) {
            dialog.resize(dialog.sizeHint());
            dialog.grab().save(qEnvironmentVariable("CARDWISE_SCREENSHOTS") + "/import-from-logbook.png");
        }
        EXPECT_TRUE(QSqlDatabase::connectionNames().filter("cardwise-qlog").isEmpty());
        return true;
    };
    ASSERT_TRUE(run(Cmd::ImportLogbook));
    ASSERT_EQ(shown, 1);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("Read 3 records from qlog.db (QLog)")) << prompts.messages[0].toStdString();
    EXPECT_EQ(app->state().queue.ListQueueFiles(false).size(), 3);
    EXPECT_EQ(qlogRows(db), before);

    prompts.yesNo.push_back(true);
    ASSERT_TRUE(run(Cmd::PrintQueue));
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains("sets qsl_sent to Y")) << prompts.questions[0].toStdString();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[1].contains("Marked 3 contacts sent in the logbook.")) << prompts.messages[1].toStdString();
    const std::vector<QStringList> after = qlogRows(db);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].contains("qsl_sent=Y"), i == 0 || i == 1 || i == 3 || i == 6) << i; // K1ZZZ was Y
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after[4], before[4]);
    EXPECT_EQ(after[5], before[5]);
    // The database is remembered, the choices too; no password anywhere.
    const QByteArray settings = dir.read("cardwise.ini");
    EXPECT_TRUE(settings.contains("MarkSent-")) << settings.constData();
    EXPECT_FALSE(settings.toLower().contains("password"));
}

// File > Import from Logbook... with CQRLOG: the dialog starts where
// CQRLOG's settings point (its own server's socket, the account, the log);
// the password typed there serves the import, and the marks after the
// print ask for it again, since nothing keeps it.
TEST_F(PrintAppTest, ContactsFromCqrlogAreMarkedSentWithThePasswordAskedAgain)
{
    MARIADB_SERVER_OR_SKIP(server);
    {
        QSqlDatabase admin = server.connect("cqrlog-admin");
        ASSERT_TRUE(admin.isOpen());
        QString error;
        ASSERT_TRUE(MariadbServer::run(admin,
                                       "CREATE DATABASE cqrlog001;\nUSE cqrlog001;\n" + QString::fromUtf8(kCqrlogSchema) +
                                           "\nCREATE USER 'ham'@'localhost' IDENTIFIED BY 's3cret';\n"
                                           "GRANT ALL ON cqrlog001.* TO 'ham'@'localhost';\n"
                                           "INSERT INTO cqrlog_main (qsodate, time_on, callsign, freq, mode, band, "
                                           "qsl_s) VALUES ('2026-01-10', '09:15', 'DL2BBB', 14.025, 'CW', '20M', "
                                           "'SB'), ('2026-02-01', '10:30', 'G3CCC', 7.025, 'CW', '40M', 'SD'), "
                                           "('2026-03-01', '11:00', 'W7GGG', 14.025, 'CW', '20M', '');\n",
                                       &error))
            << error.toStdString();
    }
    QSqlDatabase::removeDatabase("cqrlog-admin");
    const auto sentCodes = [&] {
        QSqlDatabase db = server.connect("cqrlog-read", "cqrlog001");
        QStringList rows;
        QSqlQuery q(db);
        q.exec("SELECT callsign, qsl_s, IFNULL(qsls_date, '-') FROM cqrlog_main ORDER BY id_cqrlog_main");
        while (q.next())
            rows << q.value(0).toString() + ' ' + q.value(1).toString() + ' ' + q.value(2).toString();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("cqrlog-read");
        return rows;
    };

    // CQRLOG's own server where its settings find it; Cardwise's account
    // there names the user, the password is CQRLOG's default and wrong.
    const QString config = dir.filePath("config");
    ASSERT_TRUE(QDir().mkpath(config + "/cqrlog/database"));
    ASSERT_TRUE(QFile::link(server.socket(), config + "/cqrlog/database/sock"));
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    struct Restore {
        QByteArray value;
        ~Restore() { value.isEmpty() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", value); }
    } restore{oldConfig};
    dir.write("cardwise.ini", "[Logbook]\nCqrlogLocalUser=ham\n");

    ledgerFile = dir.filePath("ledger.sqlite");
    start();
    addCallText();
    int shown = 0;
    app->logbookImportShown = [&](LogbookImportDialog& dialog) {
        ++shown;
        dialog.loggerBox()->setCurrentIndex(dialog.loggerBox()->findText("CQRLOG"));
        EXPECT_EQ(dialog.serverEdit()->text(), config + "/cqrlog/database/sock");
        EXPECT_EQ(dialog.userEdit()->text(), "ham");
        EXPECT_EQ(dialog.logDatabaseEdit()->text(), "cqrlog001");
        EXPECT_TRUE(dialog.foundLabel()->text().contains("CQRLOG's own database server, on its socket"))
            << dialog.foundLabel()->text().toStdString();
        dialog.requestedButton()->setChecked(true);
        EXPECT_EQ(dialog.count(), std::nullopt);
        EXPECT_TRUE(dialog.countLabel()->text().contains("the server wants a password"))
            << dialog.countLabel()->text().toStdString();
        dialog.passwordEdit()->setText("s3cret");
        EXPECT_EQ(dialog.count(), 2);
        if (!qEnvironmentVariableIsEmpty("CARDWISE_SCREENSHOTS")) {
            dialog.resize(dialog.sizeHint());
            dialog.grab().save(qEnvironmentVariable("CARDWISE_SCREENSHOTS") + "/import-from-cqrlog.png");
        }
        return true;
    };
    ASSERT_TRUE(run(Cmd::ImportLogbook));
    ASSERT_EQ(shown, 1);
    EXPECT_TRUE(prompts.passwordQuestions.isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("Read 2 records")) << prompts.messages[0].toStdString();
    EXPECT_EQ(app->state().queue.ListQueueFiles(false).size(), 2);

    // The first write asked about; the password asked (a wrong one asked again).
    prompts.yesNo.push_back(true);
    prompts.passwords = {QString("wrong"), QString("s3cret")};
    ASSERT_TRUE(run(Cmd::PrintQueue));
    ASSERT_EQ(prompts.passwordQuestions.size(), 2);
    EXPECT_TRUE(prompts.passwordQuestions[0].contains("wants the password of ham for the log cqrlog001"))
        << prompts.passwordQuestions[0].toStdString();
    EXPECT_TRUE(prompts.passwordQuestions[1].contains("refused the password")) << prompts.passwordQuestions[1].toStdString();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[1].contains("Marked 2 contacts sent in the logbook.")) << prompts.messages[1].toStdString();
    const QString day = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
    EXPECT_EQ(sentCodes(), QStringList({"DL2BBB B " + day, "G3CCC D " + day, "W7GGG  -"}));
    EXPECT_FALSE(dir.read("cardwise.ini").contains("s3cret"));
    EXPECT_FALSE(dir.read("ledger.sqlite").contains("s3cret"));
}
