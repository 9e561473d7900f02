// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/print_commands.h"

#include "card/card_document.h"
#include "platform/commands.h"
#include "platform/prompts.h"
#include "qso/country_file.h"
#include "qso/ledger.h"
#include "view/barcode_check.h"
#include "qso/logbook_marks.h"
#include "view/calibration_page.h"
#include "view/card_view.h"
#include "view/cardwise_state.h"
#include "view/current_printer.h"
#include "view/diagnostics.h"
#include "view/printer_sheet_printer.h"
#include "view/qsl_entry.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QWidget>

#include <memory>

namespace {

// The preview draws its pages through a picture engine of its own; any
// other paint on its printer is the print the user asked for.
bool previewing(const QPrinter& printer)
{
    const QPaintEngine* engine = printer.paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

bool printsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

} // namespace

PrintCommands::PrintCommands(CardView& view, CurrentPrinter& printer, QWidget* window, int& previewPages)
    : QObject(&view), view_(view), printer_(printer), window_(window), previewPages_(previewPages)
{
    printDialog = [this](QPrinter& p) {
        QPrintDialog dialog(&p, window_);
        return dialog.exec() == QDialog::Accepted;
    };
    showPreview = [](QPrintPreviewDialog& dialog) { dialog.exec(); };
    registerCommands();
    // Timer 1: new DDE data shows at the next tick.
    view_.onTimer = [view = &view_] {
        DdeLink& link = view->state().link;
        if (link.ddeChanged != 0) {
            link.ddeChanged = 0;
            view->invalidate();
        }
    };
}

PrintCommands::~PrintCommands() = default;

QPrinter* PrintCommands::printerOrAsk(bool* asked)
{
    if (asked)
        *asked = false;
    if (QPrinter* p = printer_.printer())
        return p;
    QPrinter& fresh = printer_.printerForSetup();
    if (!printDialog || !printDialog(fresh))
        return nullptr;
    if (asked)
        *asked = true;
    // The printer chosen here is the current one from now on.
    printer_.choose();
    return printer_.printer();
}

bool PrintCommands::mayReplaceOutput(const QPrinter& printer, bool chosenJustNow)
{
    // Qt's Print dialog asks itself when the file it was given exists.
    if (chosenJustNow || !printsToFile(printer))
        return true;
    const QFileInfo file(printer.outputFileName());
    if (!file.exists())
        return true;
    return view_.state().prompts().askYesNo(
        tr("The file %1 already exists.\n\nReplace it?").arg(QDir::toNativeSeparators(file.absoluteFilePath())));
}

PageDrawer PrintCommands::drawerFor(const QPrinter& printer)
{
    const PageGeometry page = pageGeometryFromCaps(deviceCapsForPrinter(printer));
    return [this, page](DrawContext& dc) {
        ViewDrawing drawing = view_.drawing();
        drawing.page = page;
        ::DrawView(dc, view_.document(), drawing);
    };
}

std::optional<CardPair> PrintCommands::printableCardPair()
{
    QString error;
    std::optional<CardPair> pair = cardPair(view_.document(), nullptr, error);
    const std::optional<QString> refusal = pair ? twoSidedRefusal(*pair) : std::optional<QString>(error);
    if (refusal) {
        view_.state().prompts().message(
            tr("The card cannot be printed on both sides: %1\n\nNothing was printed.").arg(*refusal));
        return std::nullopt;
    }
    return pair;
}

std::optional<PrintCommands::TwoSides> PrintCommands::twoSides(QPrinter& printer)
{
    std::optional<CardPair> pair = printableCardPair();
    if (!pair)
        return std::nullopt;
    TwoSides two;
    two.pair = std::move(*pair);
    two.sides = std::make_unique<SideDrawer>(two.pair, view_.state(), pageGeometryFromCaps(deviceCapsForPrinter(printer)));
    const FlipEdge flip = two.pair.flip;
    two.job = std::make_unique<TwoSidedJob>(printer, *two.sides, flip, view_.state(), printer_.offsetMm(printer),
                                            [this, flip](int sheets) {
                                                return view_.state().prompts().askYesNo(turnTheStackText(flip, sheets));
                                            });
    return two;
}

PageDrawer PrintCommands::outlinedDrawerFor(const QPrinter& printer, const FitCheck& fit, std::shared_ptr<int> sheet)
{
    const PageGeometry page = pageGeometryFromCaps(deviceCapsForPrinter(printer));
    return [this, page, &fit, sheet, view = drawerFor(printer)](DrawContext& dc) {
        view(dc);
        const size_t at = size_t((*sheet)++);
        if (at < fit.sheets.size())
            outlineCutLabels(dc, view_.document(), page, fit.sheets[at]);
    };
}

PrintCommands::FitAnswer PrintCommands::askAboutFit(const FitCheck& fit, bool exporting)
{
    const QString cut = fitCheckText(view_.document(), fit);
    const QString text = exporting ? tr("%1\n\nExport anyway, see them outlined in the preview, or cancel?").arg(cut)
                                   : tr("%1\n\nPrint anyway, see them outlined in the preview, or cancel?").arg(cut);
    const QStringList buttons{exporting ? tr("Export anyway") : tr("Print anyway"), tr("Preview"), tr("Cancel")};
    switch (view_.state().prompts().askChoice(text, buttons)) {
    case 0: return FitAnswer::GoAhead;
    case 1: return FitAnswer::Preview;
    default: return FitAnswer::Cancel;
    }
}

QueueOptions PrintCommands::queueOptions() const
{
    QueueOptions options;
    options.reversedOrder = view_.reversedOrder != 0;
    options.autoErase = view_.autoErase == 1;
    options.skipLabels = view_.skipLabels;
    options.order = queueOrderFromSetting(view_.settings.printOrder);
    if (options.order == QueueOrder::Bureau)
        options.countries = loadCountryFile(view_.countryFile, &options.countryError);
    return options;
}

void PrintCommands::afterPrinting()
{
    view_.UpdatePageLayout(false);
    view_.ComputeDrawingExtent();
    view_.invalidate();
}

bool PrintCommands::PrintSheet()
{
    bool printed = false;
    bool asked = false;
    QPrinter* p = printerOrAsk(&asked);
    if (p && mayReplaceOutput(*p, asked)) {
        // The page is drawn for the printer it goes to, and only when it
        // lies on that printer's paper.
        const CCardwiseDoc& doc = view_.document();
        const std::optional<QString> refusal =
            view_.RefreshPageGeometry() ? printRefusal(doc, view_.pageGeometry()) : labelCountRefusal(doc);
        FitAnswer fits = FitAnswer::GoAhead;
        if (!refusal) {
            const ViewDrawing drawing = view_.drawing();
            const FitCheck fit = checkSheetFit(doc, drawing.qslData, view_.pageGeometry(), p->resolution(), drawing.link);
            if (!fit.fits())
                fits = askAboutFit(fit, false);
        }
        if (refusal) {
            view_.state().prompts().message(*refusal + tr("\n\nNothing was printed."));
        } else if (fits == FitAnswer::Preview) {
            PrintPreview();
            return false;
        } else if (fits == FitAnswer::GoAhead) {
            p->setDocName(doc.title());
            std::optional<TwoSides> two;
            if (doc.sides().twoSided() && !(two = twoSides(*p))) {
                afterPrinting();
                return false;
            }
            const auto sheet =
                two ? nullptr
                    : sheetPrinterFor(*p, [this](DrawContext& dc) { view_.DrawView(dc); }, printer_.offsetMm(*p));
            SheetPrinter& out = two ? two->job->sheets() : *sheet;
            printed = out.printSheet() && out.finish();
            if (!printed && !out.errorString().isEmpty())
                view_.state().prompts().message(tr("Printing failed: %1").arg(out.errorString()));
        }
    }
    afterPrinting();
    return printed;
}

void PrintCommands::PrintPreview()
{
    QPrinter* p = printerOrAsk();
    if (!p) {
        afterPrinting();
        return;
    }
    // The preview's Print dialog sets up a printer of its own: what it
    // chooses is for that print alone, and the current printer stays.
    const std::unique_ptr<QPrinter> own = copyOfPrinter(*p);
    // The labels whose text is cut are outlined on the screen's pages.
    view_.RefreshPageGeometry();
    const ViewDrawing drawing = view_.drawing();
    const FitCheck fit =
        checkSheetFit(view_.document(), drawing.qslData, view_.pageGeometry(), own->resolution(), drawing.link);
    QPrintPreviewDialog dialog(own.get(), window_);
    QPrintPreviewWidget* preview = dialog.findChild<QPrintPreviewWidget*>();
    const auto facing = QPrintPreviewWidget::FacingPagesView;
    if (preview && previewPages_ == 2)
        preview->setViewMode(facing);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, &fit](QPrinter* target) {
        if (!previewing(*target)) {
            printPreviewed(*target, [](SheetPrinter& sheet) { return sheet.printSheet() && sheet.finish(); });
            return;
        }
        PrinterSheetPrinter sheet(*target, outlinedDrawerFor(*target, fit, std::make_shared<int>(0)));
        sheet.setOffsetMm(printer_.offsetMm(*target));
        if (sheet.printSheet())
            sheet.finish();
    });
    if (showPreview)
        showPreview(dialog);
    if (preview) {
        const int pages = preview->viewMode() == facing ? 2 : 1;
        if (pages != (previewPages_ == 2 ? 2 : 1))
            previewPages_ = pages;
    }
    afterPrinting();
}

bool PrintCommands::printPreviewed(QPrinter& target, const std::function<bool(SheetPrinter&)>& print)
{
    const CCardwiseDoc& doc = view_.document();
    const std::optional<QString> refusal = printRefusal(doc, pageGeometryFromCaps(deviceCapsForPrinter(target)));
    if (refusal) {
        view_.state().prompts().message(*refusal + tr("\n\nNothing was printed."));
        return false;
    }
    // Into a file through the PDF sheet printer, as every print into a file.
    const auto sheets = sheetPrinterFor(target, drawerFor(target), printer_.offsetMm(target));
    if (print(*sheets))
        return true;
    if (!sheets->errorString().isEmpty())
        view_.state().prompts().message(tr("Printing failed: %1").arg(sheets->errorString()));
    return false;
}

std::optional<QString> PrintCommands::barcodeQuestion(const QueueOptions& options) const
{
    const std::vector<BarcodeProblem> problems =
        queueBarcodeProblems(view_.state().queue, view_.document(), queueFilesInRunOrder(view_.state().queue, options));
    if (problems.empty())
        return std::nullopt;
    // The first few cards by number and calls; the count says how many.
    constexpr int kNamed = 8;
    QStringList named;
    std::vector<int> cards;
    for (const BarcodeProblem& p : problems) {
        if (!cards.empty() && cards.back() == p.card)
            continue;
        cards.push_back(p.card);
        if (int(named.size()) < kNamed) {
            QStringList calls;
            for (const std::string& call : p.calls)
                calls << QString::fromStdString(call);
            //: %1 the card's number in the run, %2 its calls; %3 the queue file
            named << tr("card %1 (%2, %3)").arg(p.card).arg(calls.join(QStringLiteral(", ")), p.file);
        }
    }
    if (int(cards.size()) > kNamed)
        named << QStringLiteral("\u2026");
    return tr("A barcode cannot hold its content (too long for its kind, characters it lacks, or nothing at all) on "
              "%n card(s): %1.\n\nPrint anyway, with those codes left blank?",
              nullptr, int(cards.size()))
        .arg(named.join(QStringLiteral("; ")));
}

QueueResult PrintCommands::PrintQueue()
{
    bool asked = false;
    QPrinter* p = printerOrAsk(&asked);
    if (!p) {
        afterPrinting();
        return {};
    }
    if (!mayReplaceOutput(*p, asked)) {
        return refusedRun();
    }
    QueueOptions options = queueOptions();
    if (cardsSent.enabled && !cardsSent.file.isEmpty())
        options.sentList = QueueOptions::SentList{cardsSent.file, cardsSent.via, QDateTime::currentDateTimeUtc().date()};
    // A list that could not take the contacts is found out before the
    // print, while nothing is lost by stopping.
    if (options.sentList) {
        if (const std::optional<QString> problem = cardsSentFileProblem(cardsSent.file)) {
            view_.state().prompts().message(tr("The cards-sent list cannot be written: %1\n\nNothing was "
                                                           "printed; the queue files stay.")
                                                .arg(*problem));
            return refusedRun();
        }
    }
    // A ledger that cannot record the cards is said before the print; the
    // user may print without it.
    if (!ledgerFile.isEmpty()) {
        if (const std::optional<QString> problem = ledgerProblem(ledgerFile)) {
            if (!view_.state().prompts().askYesNo(tr("The ledger of cards sent cannot be used: %1.\n\nPrint "
                                                     "without recording the cards in it?")
                                                      .arg(*problem),
                                                  Answer::No)) {
                return refusedRun();
            }
        } else {
            options.ledger = QueueOptions::LedgerTarget{ledgerFile, cardsSent.via, p->printerName()};
        }
    }
    // Cards whose barcodes cannot hold their content are named before the
    // print; the user may print them with those codes left blank.
    if (const std::optional<QString> question = barcodeQuestion(options)) {
        if (!view_.state().prompts().askYesNo(*question, Answer::No)) {
            return refusedRun();
        }
    }
    // A PDF file's journal names the file, so that a run killed once it is
    // committed erases its contacts next time instead of printing them again.
    if (p->outputFormat() == QPrinter::PdfFormat && !p->outputFileName().isEmpty())
        options.outputFile = QFileInfo(p->outputFileName()).absoluteFilePath();
    if (options.ledger && !options.outputFile.isEmpty())
        options.ledger->output = options.outputFile;
    if (view_.RefreshPageGeometry())
        options.paper = view_.pageGeometry();
    // A text cut at a label's edge is asked about before anything prints.
    std::optional<FitCheck> toPreview;
    options.fitCheck = QueueOptions::FitCheckStep{p->resolution(), [&](const FitCheck& fit) {
                                                      const FitAnswer answer = askAboutFit(fit, false);
                                                      if (answer == FitAnswer::Preview)
                                                          toPreview = fit;
                                                      return answer == FitAnswer::GoAhead;
                                                  }};
    p->setDocName(tr("%1 - queue").arg(view_.document().title()));
    // Both sides of a two-sided card, laid out by its picture side.
    std::optional<TwoSides> two;
    if (view_.document().sides().twoSided() && !(two = twoSides(*p))) {
        return refusedRun();
    }
    if (two) {
        options.perCard = std::max(two->pair.first->QsosPerCard(), two->pair.second->QsosPerCard());
        options.twoSided = &two->job->twoSided();
    }
    const auto sheets =
        two ? nullptr : sheetPrinterFor(*p, [this](DrawContext& dc) { view_.DrawView(dc); }, printer_.offsetMm(*p));

    std::unique_ptr<QProgressDialog> progress;
    const QueueResult result = PrintWholeQueue(
        view_.state(), two ? *two->pair.first : view_.document(), options, two ? two->job->sheets() : *sheets,
        progressDialog(progress, [](const QueueProgress& q) {
            return tr("Printing the queue: sheet %1 of %2, %n contact(s)", nullptr, q.contacts)
                .arg(q.sheet)
                .arg(q.sheetsTotal);
        }));
    progress.reset();
    if (toPreview) {
        QueueOptions preview = queueOptions();
        preview.paper = options.paper;
        preview.skipLabels = toPreview->startLabel;
        showQueuePreview(*p, preview, *toPreview);
        return result;
    }

    if (!result.listed)
        view_.state().prompts().message(tr("The cards printed were not added to the cards-sent list: %1\n\nTheir "
                                           "records:\n%2")
                                            .arg(result.listError, QString::fromUtf8(result.unlistedRecords)));
    // The contacts imported from a logger's database whose cards the
    // ledger now holds as delivered are marked sent there.
    if (options.ledger)
        markLogbooks();
    if (result.skipLabels)
        view_.skipLabels = *result.skipLabels;
    if (result.changedQslData())
        afterPrinting();
    emit view_.commandStateChanged();
    emit reported(queueReport(result));
    return result;
}

void PrintCommands::markLogbooks()
{
    Prompts& prompts = view_.state().prompts();
    QString why;
    const std::unique_ptr<Ledger> ledger = Ledger::open(ledgerFile, &why, true);
    if (!ledger) {
        prompts.message(tr("The cards printed were not marked sent in the logbook: %1").arg(why),
                        MessageIcon::Exclamation);
        return;
    }
    MarkPassOptions options;
    options.mayWrite = [&](LogbookSource& source, const QString& key) {
        if (!settingsFile.isEmpty() && logbookWritesAllowed(settingsFile, source.kind(), key))
            return true;
        if (!prompts.askYesNo(source.markDescription() + QStringLiteral("\n\n") +
                                  tr("Mark the printed contacts sent in %1 now? Cardwise asks only this once for "
                                     "this database.")
                                      .arg(source.name()),
                              Answer::Yes))
            return false;
        if (!settingsFile.isEmpty())
            allowLogbookWrites(settingsFile, source.kind(), key);
        return true;
    };
    // The ledger keeps no password: a server that wants one CQRLOG's
    // settings do not hold has it asked for again, for this pass alone.
    options.open = [&](LogbookKind kind, const LogbookLocation& where, QString* error) {
        return openLogbook(kind, where, error, settingsFile,
                           [&](const QString& question) { return prompts.askPassword(question); });
    };
    const MarkPassResult marks = completeLogbookMarks(*ledger, options);
    const QStringList lines = marks.report();
    if (!lines.isEmpty())
        prompts.message(lines.join('\n'), marks.complete() && marks.changed.isEmpty() ? MessageIcon::Information
                                                                                       : MessageIcon::Exclamation);
}

QString PrintCommands::queueReport(const QueueResult& result)
{
    using Outcome = QueueResult::Outcome;
    if (result.sheets == 0 || result.outcome == Outcome::SkipCancelled || result.outcome == Outcome::Refused)
        return tr("Nothing was printed.");
    const int erased = int(result.erased.size());
    const QString sheetsText = tr("%n sheet(s)", nullptr, result.sheets);
    const QString contactsText = tr("%n contact(s)", nullptr, result.contacts);
    const QString erasedText =
        erased == 0 ? tr("the queue files stay") : tr("%n queue file(s) erased", nullptr, erased);
    QString text;
    switch (result.outcome) {
    case Outcome::Cancelled: text = tr("Stopped after %1, %2; %3").arg(sheetsText, contactsText, erasedText); break;
    case Outcome::Failed: text = tr("Failed after %1, %2; %3").arg(sheetsText, contactsText, erasedText); break;
    default: text = tr("Printed %1, %2; %3").arg(sheetsText, contactsText, erasedText); break;
    }
    // Bureau order: the contacts per entity, as the bureau gets them.
    if (!result.perEntity.empty())
        text = tr("%1; by bureau: %2").arg(text, entityReport(result.perEntity));
    return text;
}

QueueProgressFn PrintCommands::progressDialog(std::unique_ptr<QProgressDialog>& progress,
                                              std::function<QString(const QueueProgress&)> label)
{
    return [this, &progress, label = std::move(label)](const QueueProgress& q) {
        if (q.sheetsTotal <= 1)
            return true;
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(window_);
            progress->setWindowTitle(QStringLiteral("Cardwise"));
            progress->setWindowModality(Qt::WindowModal);
            progress->setAutoReset(false);
            progress->setAutoClose(false);
            progress->setMinimumDuration(0);
            progress->setRange(0, q.sheetsTotal);
        }
        progress->setMaximum(std::max(progress->maximum(), q.sheetsTotal));
        progress->setLabelText(label(q));
        if (window_ && !progress->isVisible()) {
            // Over the main window, not wherever a child's dialog lands.
            progress->adjustSize();
            QRect frame(QPoint(), progress->size());
            frame.moveCenter(window_->window()->frameGeometry().center());
            progress->move(frame.topLeft());
        }
        progress->setValue(q.sheet);
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    };
}

QueueResult PrintCommands::exportImages(const ImageExportOptions& options, QStringList* files)
{
    // Labels and paper are drawn on the sheet the printer takes; without a
    // printer, on Letter without margins.
    QPageLayout sheet(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    if (QPrinter* p = printer_.printer()) {
        const QPageLayout layout = p->pageLayout();
        sheet = QPageLayout(layout.pageSize(), layout.orientation(), layout.minimumMargins(), layout.units(),
                            layout.minimumMargins());
    }
    ImageExportOptions run = options;
    run.reversedOrder = view_.reversedOrder != 0;
    {
        const QueueOptions order = queueOptions();
        run.order = order.order;
        run.countries = order.countries;
        run.countryError = order.countryError;
    }
    std::optional<FitCheck> toPreview;
    run.fitCut = [&](const FitCheck& fit) {
        const FitAnswer answer = askAboutFit(fit, true);
        if (answer == FitAnswer::Preview)
            toPreview = fit;
        return answer == FitAnswer::GoAhead;
    };
    std::unique_ptr<QProgressDialog> progress;
    QStringList written;
    const QueueResult result = ExportQueueImages(view_.state(), view_.document(), run, sheet,
                                                 progressDialog(progress, [](const QueueProgress& q) {
                                                     return tr("Exporting the queue: file %1 of %2")
                                                         .arg(q.sheet)
                                                         .arg(q.sheetsTotal);
                                                 }),
                                                 &written);
    progress.reset();
    if (toPreview) {
        if (QPrinter* p = printer_.printer()) {
            QueueOptions preview = queueOptions();
            if (view_.RefreshPageGeometry())
                preview.paper = view_.pageGeometry();
            showQueuePreview(*p, preview, *toPreview);
        }
        return result;
    }
    if (result.outcome == QueueResult::Outcome::Done)
        view_.state().prompts().message(
            tr("%n file(s) written into %1.", nullptr, int(written.size())).arg(QDir::toNativeSeparators(run.folder)),
            MessageIcon::Information);
    if (result.changedQslData())
        view_.invalidate();
    emit view_.commandStateChanged();
    if (files)
        *files = written;
    return result;
}

// A whole title for each case, so that each language can say it.
QString PrintCommands::previewTitle(int sheets, int contacts)
{
    if (sheets == 1)
        return contacts == 1 ? tr("Preview Vorn2 Queue: 1 sheet, 1 contact")
                             : tr("Preview Vorn2 Queue: 1 sheet, %1 contacts").arg(contacts);
    return contacts == 1 ? tr("Preview Vorn2 Queue: %1 sheets, 1 contact").arg(sheets)
                         : tr("Preview Vorn2 Queue: %1 sheets, %2 contacts").arg(sheets).arg(contacts);
}

QueueResult PrintCommands::PreviewQueue()
{
    QueueResult shown;
    QPrinter* p = printerOrAsk();
    if (!p) {
        afterPrinting();
        return shown;
    }
    QueueOptions options = queueOptions();
    if (view_.RefreshPageGeometry())
        options.paper = view_.pageGeometry();
    // Asked once: every repaint of the preview, and the print from it, is the same run.
    const std::optional<int> start = askQueueStart(view_.state(), view_.document(), options);
    if (!start)
        return shown;
    options.skipLabels = *start;
    // The labels whose text is cut are outlined on the screen's pages.
    const FitCheck fit = checkQueueFit(view_.state(), view_.document(), options,
                                       queueFilesInRunOrder(view_.state().queue, options), *start, p->resolution());
    return showQueuePreview(*p, options, fit);
}

QueueResult PrintCommands::showQueuePreview(QPrinter& p, QueueOptions options, const FitCheck& fit)
{
    QueueResult shown;
    p.setDocName(tr("%1 - queue").arg(view_.document().title()));
    // A two-sided card shows each sheet's two sides one after the other.
    std::optional<CardPair> pair;
    if (view_.document().sides().twoSided()) {
        pair = printableCardPair();
        if (!pair)
            return shown;
        options.perCard = std::max(pair->first->QsosPerCard(), pair->second->QsosPerCard());
    }
    const CCardwiseDoc& laidOut = pair ? *pair->first : view_.document();

    // As the page's preview: the Print dialog's choice is for its own print.
    const std::unique_ptr<QPrinter> own = copyOfPrinter(p);
    QPrintPreviewDialog dialog(own.get(), window_);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        const auto run = [&](SheetPrinter& sheets) {
            shown = PreviewWholeQueue(view_.state(), laidOut, options, sheets);
            return shown.outcome == QueueResult::Outcome::Done;
        };
        if (pair) {
            SideDrawer sides(*pair, view_.state(), pageGeometryFromCaps(deviceCapsForPrinter(*target)));
            const std::unique_ptr<SheetPrinter> pages =
                previewing(*target) ? std::make_unique<PrinterSheetPrinter>(*target, sides.drawer())
                                    : sheetPrinterFor(*target, sides.drawer(), printer_.offsetMm(*target));
            if (auto* printed = dynamic_cast<PrinterSheetPrinter*>(pages.get()))
                printed->setOffsetMm(printer_.offsetMm(*target));
            TwoSidedSheetPrinter both(*pages, sides);
            run(both);
            if (previewing(*target))
                dialog.setWindowTitle(previewTitle(shown.sheets, shown.contacts));
            return;
        }
        if (!previewing(*target)) {
            // The run says itself what went wrong.
            printPreviewed(*target, [&](SheetPrinter& sheets) {
                run(sheets);
                return true;
            });
            return;
        }
        PrinterSheetPrinter sheets(*target, outlinedDrawerFor(*target, fit, std::make_shared<int>(0)));
        sheets.setOffsetMm(printer_.offsetMm(*target));
        run(sheets);
        dialog.setWindowTitle(previewTitle(shown.sheets, shown.contacts));
    });
    if (showPreview)
        showPreview(dialog);
    afterPrinting();
    return shown;
}

bool PrintCommands::PrintCalibrationPage()
{
    bool printed = false;
    bool asked = false;
    QPrinter* p = printerOrAsk(&asked);
    if (p && mayReplaceOutput(*p, asked)) {
        p->setDocName(tr("Calibration page"));
        const DeviceCaps caps = deviceCapsForPrinter(*p);
        const auto sheet = sheetPrinterFor(
            *p, [caps](DrawContext& dc) { drawCalibrationPage(dc, caps); }, printer_.offsetMm(*p));
        printed = sheet->printSheet() && sheet->finish();
        if (!printed)
            view_.state().prompts().message(tr("Printing failed: %1").arg(sheet->errorString()));
    }
    afterPrinting();
    return printed;
}

void PrintCommands::loadQueue()
{
    const QueueResult result = LoadFromQueue(view_.state(), view_.document(), queueOptions());
    if (result.skipLabels)
        view_.skipLabels = *result.skipLabels;
    if (result.changedQslData())
        view_.invalidate();
    emit view_.commandStateChanged();
}

void PrintCommands::reportDisplay()
{
    if (!window_)
        return;
    // The client area, as a paint context on the view's window has it.
    const auto* scrollArea = qobject_cast<QAbstractScrollArea*>(window_.data());
    const QWidget& client = scrollArea ? *scrollArea->viewport() : *window_;
    view_.state().prompts().message(capabilityReport(deviceCapsForDevice(client)), MessageIcon::None);
}

void PrintCommands::reportPrinter()
{
    const std::optional<DeviceCaps> caps = printer_.deviceCaps();
    if (!caps) {
        view_.state().prompts().message(tr("Error getting print info"), MessageIcon::None);
        return;
    }
    view_.state().prompts().message(capabilityReport(*caps), MessageIcon::None);
}

void PrintCommands::reportFolder()
{
    view_.state().prompts().message(workingFolderText(), MessageIcon::None);
}

void PrintCommands::registerCommands()
{
    CardView& v = view_;
    CardwiseState& state = v.state();
    const auto queueFiles = [&state](CommandUpdate& u) { u.enabled = state.queue.QueueHasFiles(); };
    const auto changed = [&v] {
        v.invalidate();
        emit v.commandStateChanged();
    };

    v.on(Cmd::FilePrint, [this] { PrintSheet(); });
    v.on(Cmd::FilePrintDirect, [this] { PrintSheet(); });
    v.on(Cmd::FilePrintPreview, [this] { PrintPreview(); });

    v.on(Cmd::PrintQueue, [this] { PrintQueue(); }, queueFiles);
    v.on(Cmd::PreviewQueue, [this] { PreviewQueue(); }, queueFiles);
    v.on(Cmd::PrintCalibration, [this] { PrintCalibrationPage(); });
    v.on(Cmd::ReversedOrder,
         [&v] {
             v.reversedOrder = v.reversedOrder ? 0 : 1;
             // The queue's first card is another one now.
             v.refreshContactPreview();
             emit v.commandStateChanged();
         },
         [&v](CommandUpdate& u) { u.setCheck(v.reversedOrder != 0); });
    for (const auto& [command, order] : {std::pair{Cmd::OrderFile, QueueOrder::File},
                                         std::pair{Cmd::OrderBureau, QueueOrder::Bureau},
                                         std::pair{Cmd::OrderCall, QueueOrder::Call},
                                         std::pair{Cmd::OrderDate, QueueOrder::Date}}) {
        v.on(command,
             [&v, order] {
                 v.settings.printOrder = int(order);
                 // The queue's first card is another one now.
                 v.refreshContactPreview();
                 emit v.commandStateChanged();
             },
             [&v, order](CommandUpdate& u) { u.setCheck(queueOrderFromSetting(v.settings.printOrder) == order); });
    }
    // Alt+D is as easily hit by accident as the toolbar's button: it asks too.
    v.on(Cmd::EraseQueue, [&v] { v.deleteQueueAsked(); }, queueFiles);
    v.on(Cmd::AutoErase,
         [&v] {
             v.autoErase = v.autoErase ? 0 : 1;
             emit v.commandStateChanged();
         },
         [&v](CommandUpdate& u) { u.setCheck(v.autoErase == 1); });

    v.on(Cmd::NewQsl, [this, changed] {
        if (NewQsl(view_.state(), view_.document(), view_.ui().editorPrompts()))
            changed();
    });
    v.on(Cmd::EditCurrentQsl,
         [this, &state, changed] {
             if (EditCurrentQsl(state, view_.ui().editorPrompts()))
                 changed();
         },
         [&state](CommandUpdate& u) { u.enabled = canEditCurrentQsl(state); });
    v.on(Cmd::LoadFromQueue, [this] { loadQueue(); }, queueFiles);
    v.on(Cmd::ClearQsl,
         [&state, changed] {
             state.ClearQslData();
             changed();
         },
         [&state](CommandUpdate& u) { u.enabled = state.currentQslData() != nullptr; });

    v.on(Cmd::TestDisplay, [this] { reportDisplay(); });
    v.on(Cmd::TestPrinter, [this] { reportPrinter(); });
    v.on(Cmd::TestFolder, [this] { reportFolder(); });
}
