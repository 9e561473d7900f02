// SPDX-License-Identifier: GPL-3.0-or-later
// cardwise-cli print TEMPLATE [--queue DIR] [--printer NAME | --pdf OUT.pdf]
// [--paper ...] [--margins ...] [--dpi N] [--skip N] [--reversed] [--keep-queue] [--no-wait]
// [--strict] [--sheet NAME [--glabels FILE.xml]] [--offset X,Y]
// [--sent-adif FILE] [--sent-via B|D] [--order bureau|call|date|file [--country-file FILE]]
// [--second-sides | --reprint-both]
//
// The program's printing without its window: with --queue the whole queue
// print of that folder, else one sheet of the template alone; on a CUPS
// printer or into one PDF file with a page per sheet.

#include "app/app_paths.h"
#include "card/card_document.h"
#include "command_table.h"
#include "page_output.h"
#include "queue_order_options.h"
#include "platform/ini_file.h"
#include "platform/settings_table.h"
#include "qso/cards_sent.h"
#include "qso/folder_lock.h"
#include "qso/ledger.h"
#include "qso/logbook_marks.h"
#include "terminal_password.h"
#include "qso/print_queue.h"
#include "qso/print_journal.h"
#include "view/barcode_check.h"
#include "view/cardwise_state.h"
#include "view/current_printer.h"
#include "view/draw_view.h"
#include "view/fit_check.h"
#include "view/pdf_sheet_printer.h"
#include "view/printer_sheet_printer.h"
#include "view/queue_print.h"
#include "view/two_sided.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <QPrinter>


namespace {

struct PrintArgs {
    QString templatePath;
    QString queue;
    QString printer;
    QString pdf;
    QString sentAdif;
    QslVia sentVia = QslVia::Bureau;
    QString ledger;
    bool noLedger = false;
    bool markSent = false; // may write to a logger's database the first time
    bool noMark = false;
    std::optional<int> skip;
    std::optional<QPointF> offsetMm;
    bool reversed = false;
    bool keepQueue = false;
    bool noWait = false;
    bool strict = false; // a text cut at a label's edge or a barcode that cannot hold its content refuses the print
    bool secondSides = false; // a stopped two-sided run's second sides, alone
    bool reprintBoth = false; // drop them and print both sides again
    bool pageOptions = false; // --paper, --margins or --dpi given
    OrderChoice order;
};

std::optional<PrintArgs> parse(const QCommandLineParser& args, PageOptions& page,
                               const std::optional<LabelSheet>& sheet)
{
    PrintArgs p;
    for (const CliOption& option : {kPaperOption, kMarginsOption, kDpiOption})
        p.pageOptions = p.pageOptions || args.isSet(option.name);
    QString error;
    const std::optional<PageOptions> options = pageOptions(args, error, sheet);
    if (!options) {
        printError(error);
        return std::nullopt;
    }
    page = *options;
    if (!offsetOption(args, p.offsetMm, error)) {
        printError(error);
        return std::nullopt;
    }

    p.templatePath = args.positionalArguments().front();
    p.queue = args.value("queue");
    p.printer = args.value("printer");
    p.pdf = args.value("pdf");
    p.reversed = args.isSet("reversed");
    p.keepQueue = args.isSet("keep-queue");
    p.noWait = args.isSet("no-wait");
    p.strict = args.isSet("strict");
    p.sentAdif = args.value("sent-adif");
    p.ledger = args.value("ledger");
    p.noLedger = args.isSet("no-ledger");
    p.markSent = args.isSet("mark-sent");
    p.noMark = args.isSet("no-mark");
    p.secondSides = args.isSet("second-sides");
    p.reprintBoth = args.isSet("reprint-both");
    if (p.secondSides && p.reprintBoth) {
        printError(QStringLiteral("print the second sides (--second-sides) or both sides again (--reprint-both), not "
                                  "both"));
        return std::nullopt;
    }
    if (p.queue.isEmpty() && (p.secondSides || p.reprintBoth)) {
        printError(QStringLiteral("--second-sides and --reprint-both go with --queue"));
        return std::nullopt;
    }
    if (args.isSet("sent-via")) {
        const QString via = args.value("sent-via").toUpper();
        if (via != QLatin1String("B") && via != QLatin1String("D")) {
            printError(QStringLiteral("--sent-via takes B (bureau) or D (direct), not '%1'").arg(args.value("sent-via")));
            return std::nullopt;
        }
        p.sentVia = via == QLatin1String("D") ? QslVia::Direct : QslVia::Bureau;
    }
    for (const QString& v : args.values("skip")) {
        bool ok = false;
        p.skip = v.toInt(&ok);
        if (!ok) {
            printError(QStringLiteral("--skip takes a number, not '%1'").arg(v));
            return std::nullopt;
        }
    }
    if (!p.printer.isEmpty() && !p.pdf.isEmpty()) {
        printError(QStringLiteral("print on --printer or into --pdf, not both"));
        return std::nullopt;
    }
    if (p.pageOptions && p.pdf.isEmpty()) {
        printError(QStringLiteral("--paper, --margins and --dpi are for --pdf; a printer has its own page"));
        return std::nullopt;
    }
    if (p.queue.isEmpty() && (p.skip || p.reversed || p.keepQueue || p.noWait || args.isSet("sent-adif"))) {
        printError(QStringLiteral("--skip, --reversed, --keep-queue, --no-wait and --sent-adif go with --queue"));
        return std::nullopt;
    }
    if (p.queue.isEmpty() && (args.isSet(kOrderOption.name) || args.isSet(kCountryFileOption.name))) {
        printError(QStringLiteral("--order and --country-file go with --queue"));
        return std::nullopt;
    }
    const std::optional<OrderChoice> order = orderChoice(args);
    if (!order)
        return std::nullopt;
    p.order = *order;
    if (p.queue.isEmpty() && (args.isSet("ledger") || p.noLedger)) {
        printError(QStringLiteral("--ledger and --no-ledger go with --queue"));
        return std::nullopt;
    }
    if ((args.isSet("ledger") && p.ledger.isEmpty()) || (args.isSet("ledger") && p.noLedger)) {
        printError(QStringLiteral("--ledger needs a file name, and goes without --no-ledger"));
        return std::nullopt;
    }
    if ((p.markSent || p.noMark) && (p.queue.isEmpty() || p.noLedger || (p.markSent && p.noMark))) {
        printError(QStringLiteral("--mark-sent and --no-mark go with --queue and the ledger, and not together"));
        return std::nullopt;
    }
    if (args.isSet("sent-adif") && p.sentAdif.isEmpty()) {
        printError(QStringLiteral("--sent-adif needs a file name"));
        return std::nullopt;
    }
    // The route goes into the cards-sent list and the ledger (and from it
    // into a logger's database): with neither it says nothing.
    if (args.isSet("sent-via") && p.sentAdif.isEmpty() && args.isSet("no-ledger")) {
        printError(QStringLiteral("--sent-via goes with --sent-adif or the ledger"));
        return std::nullopt;
    }
    return p;
}

// Why the run may not go without --mark-sent: contacts it may print (or a
// stopped run printed) are to be marked in a database never written to.
std::optional<QString> unallowedMarks(const QString& ledgerFile, const PrintQueue& queue)
{
    if (!QFileInfo::exists(ledgerFile))
        return std::nullopt;
    QString why;
    const std::unique_ptr<Ledger> ledger = Ledger::open(ledgerFile, &why);
    if (!ledger)
        return std::nullopt; // ledgerProblem has said it
    const std::unordered_set<std::string> keys = waitingContactKeys(queue);
    const QString settings = currentAppPaths(QStringLiteral("cardwise")).settingsFile;
    for (const auto& [kind, key] : waitingLogbookSources(*ledger, &keys)) {
        if (logbookWritesAllowed(settings, kind, key))
            continue;
        QString what;
        if (const std::unique_ptr<LogbookSource> source = openLogbook(kind, logbookLocationFromKey(kind, key), &why, settings))
            what = source->markDescription();
        else
            what = QStringLiteral("Cardwise will mark the printed contacts sent in %1 (%2).").arg(key, why);
        return QStringLiteral("cardwise-cli: cannot print: the queue holds contacts imported from a logger's database "
                              "that Cardwise has not written to before. %1 Give --mark-sent to allow it, or --no-mark "
                              "to print without marking.")
            .arg(what);
    }
    return std::nullopt;
}

// The marks of the cards the ledger holds as delivered; false when some wait.
bool markPrinted(const QString& ledgerFile, bool allowFirstWrite)
{
    QString why;
    const std::unique_ptr<Ledger> ledger = Ledger::open(ledgerFile, &why, true);
    if (!ledger) {
        printError(QStringLiteral("cardwise-cli: the cards printed were not marked sent in the logbook: %1; "
                                  "cardwise-cli mark-sent marks them later")
                       .arg(why));
        return false;
    }
    const QString settings = currentAppPaths(QStringLiteral("cardwise")).settingsFile;
    MarkPassOptions options;
    options.mayWrite = [&](LogbookSource& source, const QString& key) {
        if (logbookWritesAllowed(settings, source.kind(), key))
            return true;
        if (!allowFirstWrite)
            return false;
        sayLine(source.markDescription());
        allowLogbookWrites(settings, source.kind(), key);
        return true;
    };
    options.open = [&](LogbookKind kind, const LogbookLocation& where, QString* error) {
        return openLogbookAsking(kind, where, error, settings);
    };
    const MarkPassResult marks = completeLogbookMarks(*ledger, options);
    const QStringList lines = marks.report();
    if (marks.complete()) {
        for (const QString& line : lines)
            sayLine(line);
        return true;
    }
    printError(lines.join('\n'));
    return false;
}

int runPrint(const QCommandLineParser& arguments)
{
    int status = 0;
    const std::optional<LabelSheet> sheet = sheetOption(arguments, status);
    if (status != 0)
        return status;
    PageOptions page;
    const std::optional<PrintArgs> p = parse(arguments, page, sheet);
    if (!p)
        return usageError("print");

    QString error;
    const std::unique_ptr<CCardwiseDoc> doc = loadTemplateForCli(p->templatePath, error, sheet);
    if (!doc) {
        printError(error);
        return 1;
    }
    // A two-sided card prints both sides, laid out by its picture side.
    std::optional<CardPair> pair;
    if (doc->sides().twoSided()) {
        pair = cardPair(*doc, nullptr, error);
        const std::optional<QString> refusal = pair ? twoSidedRefusal(*pair) : std::optional<QString>(error);
        if (refusal) {
            printError(QStringLiteral("cardwise-cli: cannot print both sides: %1").arg(*refusal));
            return 1;
        }
    }
    CCardwiseDoc& first = pair ? *pair->first : *doc;
    // The paper of a sheet of cards, unless --paper says otherwise.
    if (const std::optional<PaperSize> cardPaper = documentCardPaper(first); !sheet && cardPaper) {
        LabelSheet onPaper;
        onPaper.paper = *cardPaper;
        const std::optional<PageOptions> own = pageOptions(arguments, error, onPaper);
        if (!own) {
            printError(QStringLiteral("cardwise-cli: the paper of the sheet of cards: %1").arg(error));
            return 1;
        }
        page = *own;
    }
    // The paper of the template's own sheet, unless --paper says otherwise.
    if (!sheet && doc->templateSheet()) {
        // Never another paper in its place without a word.
        const std::optional<PageOptions> own = pageOptions(arguments, error, doc->templateSheet());
        if (!own) {
            printError(QStringLiteral("cardwise-cli: the paper of the template's own sheet: %1").arg(error));
            return 1;
        }
        page = *own;
    }

    if (const std::optional<QString> refusal = labelCountRefusal(*doc)) {
        printError(QStringLiteral("cardwise-cli: cannot print: %1").arg(*refusal));
        return 1;
    }

    // This command's own queue folder and QSL data.
    CardwiseState state;
    QueueOptions options;
    std::unique_ptr<FolderLock> hold;
    QString pdf = p->pdf;
    if (!p->queue.isEmpty()) {
        if (!QFileInfo(p->queue).isDir()) {
            printError(QStringLiteral("cardwise-cli: there is no queue folder '%1'").arg(p->queue));
            return 1;
        }
        state.queue.setQueueFolder(p->queue);
        options.reversedOrder = p->reversed;
        options.order = p->order.order;
        options.countries = p->order.countries;
        options.countryError = p->order.countryError;
        // Refused before anything else is asked or held.
        if (const std::optional<QString> why = orderRefusal(options)) {
            printError(QStringLiteral("cardwise-cli: cannot print: %1").arg(*why));
            return 1;
        }
        options.autoErase = !p->keepQueue;
        options.askSkip = false;
        if (!p->sentAdif.isEmpty())
            options.sentList = QueueOptions::SentList{p->sentAdif, p->sentVia, QDateTime::currentDateTimeUtc().date()};
        // A list that could not take the contacts is refused before
        // anything is printed, not after.
        if (options.sentList) {
            if (const std::optional<QString> problem = cardsSentFileProblem(p->sentAdif)) {
                printError(QStringLiteral("cardwise-cli: cannot print: %1").arg(*problem));
                return 1;
            }
        }
        // No print goes without its record in the ledger unless asked.
        if (!p->noLedger) {
            const QString ledger = p->ledger.isEmpty() ? currentAppPaths(QStringLiteral("cardwise")).ledgerFile : p->ledger;
            if (const std::optional<QString> problem = ledgerProblem(ledger)) {
                printError(QStringLiteral("cardwise-cli: cannot print: %1; nothing was printed (--no-ledger prints "
                                          "without recording the cards)")
                               .arg(*problem));
                return 1;
            }
            options.ledger = QueueOptions::LedgerTarget{ledger, p->sentVia, QString()};
            // The marks a logger's database will take are agreed to before
            // anything is printed, not found refused after.
            if (!p->noMark && !p->markSent) {
                if (const std::optional<QString> refusal = unallowedMarks(ledger, state.queue))
                    return printError(*refusal), 1;
            }
        }
        const int last = sheetGrid(*doc).slotCount() - 1;
        if (doc->media() == Media::Labels && p->skip && (*p->skip < 0 || *p->skip > last)) {
            printError(QStringLiteral("--skip takes 0 to %1 on this sheet of labels").arg(last));
            return 2;
        }
        // As the program would offer it, from its settings file.
        const IniFile ini(currentAppPaths(QStringLiteral("cardwise")).settingsFile);
        options.skipLabels = p->skip.value_or(
            ini.readInt(Settings::SkipLabels.section, Settings::SkipLabels.key, Settings::SkipLabels.defaultValue));

        // One run at a time on a queue folder; held from here, so that the
        // output is chosen knowing what the run before it left.
        hold = holdQueueForRun(state.queue, !p->noWait, [&] {
            printError(QStringLiteral("cardwise-cli: another print run is under way on %1; waiting for it to end")
                           .arg(p->queue));
        });
        if (!hold) {
            printError(QStringLiteral("cardwise-cli: cannot print: another print run is under way on %1").arg(p->queue));
            return 1;
        }
        options.hold = hold.get();
        // A two-sided run that stopped between the sides: its second sides
        // alone, or both again, as the user says; never by guess.
        if (const int owed = printedFirstSides(state.queue); owed != 0 && !p->secondSides && !p->reprintBoth) {
            printError(QStringLiteral("cardwise-cli: cannot print: a print run on %1 stopped after the first sides of "
                                      "%2 were printed, their second sides not. Put that printed stack back in the "
                                      "paper tray turned over along its %3 edge, the sheet printed first to be fed "
                                      "first, and print only their second sides with --second-sides; or print both "
                                      "sides of those cards again with --reprint-both")
                           .arg(p->queue, counted(owed, "sheet", "sheets"),
                                pair && pair->flip == FlipEdge::Short ? QStringLiteral("short")
                                                                      : QStringLiteral("long")));
            return 1;
        } else if (owed == 0 && p->secondSides) {
            printError(QStringLiteral("cardwise-cli: --second-sides: no print run on %1 left second sides to print")
                           .arg(p->queue));
            return 1;
        } else if (owed != 0 && p->secondSides && !pair) {
            printError(QStringLiteral("cardwise-cli: --second-sides: %1 is not a two-sided template; give the "
                                      "two-sided template that printed the first sides")
                           .arg(p->templatePath));
            return 1;
        }
        if (p->secondSides)
            options.firstSides = QueueOptions::FirstSides::PrintSecondSides;
        else if (p->reprintBoth)
            options.firstSides = QueueOptions::FirstSides::PrintBothAgain;
        // A killed run's PDF holds its cards: never printed over.
        if (!pdf.isEmpty()) {
            pdf = outputBesideKilledRun(state.queue, pdf);
            if (pdf != p->pdf)
                printError(QStringLiteral("cardwise-cli: %1 holds the cards of a print run that was stopped; this "
                                          "run prints into %2")
                               .arg(p->pdf, pdf));
        }
    }

    // Cards whose barcodes cannot hold their content are named before the
    // run; --strict prints none of them.
    const std::vector<BarcodeProblem> problems = p->queue.isEmpty()
                                                     ? templateBarcodeProblems(*doc)
                                                     : queueBarcodeProblems(state.queue, *doc,
                                                                            queueFilesInRunOrder(state.queue, options));
    if (!reportBarcodeProblems(problems, p->strict, "print"))
        return 1;

    // The page geometry of what is printed on, read once for the run.
    std::unique_ptr<QPrinter> qprinter;
    std::unique_ptr<SheetPrinter> sheets;
    ViewDrawing drawing;
    const auto draw = [&](DrawContext& dc) {
        drawing.qslData = state.currentQslData();
        drawing.link = state.drawingLink();
        DrawView(dc, *doc, drawing);
    };
    // Two sides: the pages alternate, and the sheets count in pairs.
    std::unique_ptr<SideDrawer> sides;
    std::unique_ptr<SheetPrinter> pages;
    std::unique_ptr<TwoSidedJob> job;
    TwoSidedSheetPrinter* twoSided = nullptr;
    if (pair) {
        sides = std::make_unique<SideDrawer>(*pair, state, drawing.page);
        options.perCard = std::max(pair->first->QsosPerCard(), pair->second->QsosPerCard());
    }
    QString target;
    if (!pdf.isEmpty()) {
        const QPageLayout layout = page.layout();
        drawing.page = pageGeometryFromCaps(deviceCapsForLayout(layout, page.dpi, page.dpi));
        if (sides)
            sides->setPage(drawing.page);
        auto pdfPrinter = std::make_unique<PdfSheetPrinter>(pdf, layout, sides ? sides->drawer() : PageDrawer(draw), page.dpi);
        pdfPrinter->setTitle(QFileInfo(p->templatePath).completeBaseName());
        pdfPrinter->setOffsetMm(p->offsetMm.value_or(QPointF()));
        if (sides) {
            pages = std::move(pdfPrinter);
            auto both = std::make_unique<TwoSidedSheetPrinter>(*pages, *sides);
            twoSided = both.get();
            sheets = std::move(both);
        } else {
            sheets = std::move(pdfPrinter);
        }
        target = pdf;
        options.outputFile = QFileInfo(pdf).absoluteFilePath();
    } else if (pair) {
        qprinter = openPrinter(p->printer, error);
        if (!qprinter) {
            printError(QStringLiteral("cardwise-cli: cannot print: %1").arg(error));
            return 1;
        }
        // Nobody is there to turn the stack over; the second sides alone
        // are one job.
        if (!printsBothSides(*qprinter) && !p->secondSides) {
            printError(QStringLiteral("cardwise-cli: cannot print both sides on %1: it prints on one side of the "
                                      "paper; print into a PDF file (--pdf) or on a printer that prints both sides")
                           .arg(qprinter->printerName()));
            return 1;
        }
        qprinter->setDocName(QFileInfo(p->templatePath).completeBaseName());
        drawing.page = pageGeometryFromCaps(deviceCapsForPrinter(*qprinter));
        sides->setPage(drawing.page);
        job = std::make_unique<TwoSidedJob>(*qprinter, *sides, pair->flip, state,
                                            p->offsetMm ? *p->offsetMm : cliPrinterOffsetMm(qprinter->printerName()),
                                            [](int) { return false; });
        twoSided = &job->twoSided();
        target = qprinter->printerName();
    } else {
        qprinter = openPrinter(p->printer, error);
        if (!qprinter) {
            printError(QStringLiteral("cardwise-cli: cannot print: %1").arg(error));
            return 1;
        }
        qprinter->setDocName(QFileInfo(p->templatePath).completeBaseName());
        drawing.page = pageGeometryFromCaps(deviceCapsForPrinter(*qprinter));
        auto printed = std::make_unique<PrinterSheetPrinter>(*qprinter, draw);
        printed->setOffsetMm(p->offsetMm ? *p->offsetMm : cliPrinterOffsetMm(qprinter->printerName()));
        sheets = std::move(printed);
        target = qprinter->printerName();
    }

    // Nothing is drawn, and nothing taken from the queue, for a page whose
    // labels or card do not lie on the paper.
    SheetPrinter& out = job ? job->sheets() : *sheets;
    if (const std::optional<QString> refusal = printRefusal(first, drawing.page)) {
        printError(QStringLiteral("cardwise-cli: cannot print on %1: %2").arg(target, *refusal));
        return 1;
    }
    options.paper = drawing.page;
    // Told on stderr before anything is printed; --strict refuses.
    const int fitDpi = qprinter ? qprinter->resolution() : page.dpi;
    const auto fitCut = fitCutReport(*doc, p->strict, "print", "printed");
    options.fitCheck = QueueOptions::FitCheckStep{fitDpi, fitCut};
    options.twoSided = twoSided;
    if (options.ledger)
        options.ledger->output = options.outputFile.isEmpty() ? target : options.outputFile;

    if (p->queue.isEmpty()) {
        state.ClearQslData();
        if (const FitCheck fit = checkSheetFit(*doc, nullptr, drawing.page, fitDpi); !fit.fits() && !fitCut(fit))
            return 1;
        if (!out.printSheet() || !out.finish()) {
            printError(QStringLiteral("cardwise-cli: printing failed: %1").arg(out.errorString()));
            return 1;
        }
        sayLine(QStringLiteral("sheet 1: 0 contacts"));
        sayLine(QStringLiteral("printed 1 sheet, 0 contacts on %1").arg(target));
        return 0;
    }

    const QueueResult result = PrintWholeQueue(state, first, options, out, [](const QueueProgress& q) {
        sayLine(QStringLiteral("sheet %1: %2").arg(q.sheet).arg(counted(q.contactsOnSheet, "contact", "contacts")));
        return true;
    });
    QString closing = QStringLiteral("printed %1, %2 on %3")
                          .arg(counted(result.sheets, "sheet", "sheets"), counted(result.contacts, "contact", "contacts"),
                               target);
    if (result.skipLabels)
        closing += QStringLiteral("; next free label %1").arg(*result.skipLabels);
    closing += settledQueueText(result);
    if (result.skippedLines != 0)
        closing += QStringLiteral("; %1 skipped").arg(counted(result.skippedLines, "line", "lines"));
    sayLine(closing);
    if (options.order == QueueOrder::Bureau && result.outcome != QueueResult::Outcome::Refused)
        sayLine(bureauLine(result.perEntity));
    if (result.listedForKilledRun != 0)
        sayLine(QStringLiteral("cards-sent list: %1 of a print run that was stopped added")
                    .arg(counted(result.listedForKilledRun, "contact", "contacts")));
    if (!result.listed) {
        // The queue files may be gone: the records themselves are the
        // user's last copy.
        printError(QStringLiteral("cardwise-cli: the cards-sent list was not written: %1 Its records:\n%2")
                       .arg(result.listError, QString::fromUtf8(result.unlistedRecords)));
    } else if (options.sentList) {
        sayLine(QStringLiteral("cards-sent list: %1 added to %2")
                    .arg(counted(int(result.printed.size()), "contact", "contacts"), p->sentAdif));
    }
    if (result.ledgerRowsForKilledRun != 0)
        sayLine(QStringLiteral("ledger: %1 of a print run that was stopped recorded")
                    .arg(counted(result.ledgerRowsForKilledRun, "contact", "contacts")));
    // Recording is the rule: only a failure is said.
    if (!result.ledgerRecorded)
        printError(QStringLiteral("cardwise-cli: the cards printed were not recorded in the ledger: %1")
                       .arg(result.ledgerError));
    // The logger's rows of every card the ledger now holds as delivered,
    // this run's and a stopped one's.
    bool marksDone = true;
    if (options.ledger && !p->noMark)
        marksDone = markPrinted(options.ledger->file, p->markSent);
    return result.outcome == QueueResult::Outcome::Done && result.listed && result.ledgerRecorded && marksDone ? 0 : 1;
}

const CliArgument kArguments[] = {{"TEMPLATE", "The template file (.qsl)."}};

const CliOption kOptions[] = {
    {"queue", "DIR", "Print every contact of the queue folder DIR, sheet after sheet."},
    {"printer", "NAME", "Print on the CUPS printer NAME (default: the default printer)."},
    {"pdf", "OUT.pdf", "Print into the PDF file OUT.pdf instead, a page per sheet."},
    kPaperOption,
    kMarginsOption,
    kDpiOption,
    {"skip", "N", "Labels: skip the first N labels of the first sheet (default: the program's SkipLabels)."},
    {"reversed", nullptr, "Take the queue files in reversed order."},
    {"keep-queue", nullptr, "Keep the queue files printed instead of deleting them."},
    {"no-wait", nullptr, "Refuse at once when another print run is under way on the queue folder (default: wait)."},
    kSheetOption,
    kGlabelsOption,
    kOffsetOption,
    {"sent-adif", "FILE", "After the print, add the contacts printed to the cards-sent list FILE (ADIF)."},
    {"sent-via", "B|D", "How the cards go: B bureau (default) or D direct, for the cards-sent list's QSL_SENT_VIA, the "
                          "ledger and the marks in a logger's database."},
    kOrderOption,
    kCountryFileOption,
    {"ledger", "FILE", "The ledger of cards sent that records the contacts printed (default: the program's)."},
    {"no-ledger", nullptr, "Print without recording the contacts in the ledger of cards sent."},
    {"mark-sent", nullptr, "Allow marking the contacts printed sent in a logger's database the first time (import-log)."},
    {"no-mark", nullptr, "Print without marking the contacts sent in the logger's database; the marks wait."},
    kStrictOption,
    {"second-sides", nullptr,
     "Two sides: print only the second sides of the sheets whose first sides a stopped print run printed (put that "
     "stack back in the tray, turned over), then complete that run."},
    {"reprint-both", nullptr,
     "Two sides: forget the first sides a stopped print run printed, and print both sides of those cards again."},
};

} // namespace

const CliCommand printCommand{
    .name = "print",
    .usage = "print TEMPLATE [--queue DIR] [--printer NAME | --pdf OUT.pdf] [--paper ...] [--margins ...] [--dpi N] "
             "[--skip N] [--reversed] [--keep-queue] [--no-wait] [--strict] [--sheet NAME [--glabels FILE.xml]] [--offset X,Y] "
             "[--sent-adif FILE] [--sent-via B|D] [--order bureau|call|date|file [--country-file FILE]] "
             "[--ledger FILE | --no-ledger] [--mark-sent | --no-mark] [--second-sides | --reprint-both]",
    .summary = "Print as the program does: with --queue every contact of that queue folder, sheet after sheet, "
               "deleting the files printed unless --keep-queue (labels: --skip N used labels, default the program's "
               "SkipLabels; --sent-adif adds the contacts printed, marked sent, to an ADIF file for the logger; one run "
               "at a time on a queue folder: a second waits for the first, or with --no-wait refuses; --order bureau takes "
               "the files in the order QSL bureaus sort cards, by the DXCC entity's prefix from the country file of "
               "hamradio-files or --country-file, and reports the contacts per entity; the contacts printed go into the "
               "ledger of cards sent, --ledger FILE or the program's, and a ledger that cannot be written refuses the "
               "print unless --no-ledger; contacts imported with import-log are marked sent in the logger's database after the "
               "print, the first time of a database only with --mark-sent, never with --no-mark; a two-sided run on a "
               "printer that prints one side that stopped after the first sides is refused until --second-sides "
               "prints only their second sides or --reprint-both prints both sides again); before anything is "
               "printed, every label or card is checked for a text cut at its edge (texts that shrink to fit shrink "
               "instead) and for barcodes that cannot hold their content: a warning on stderr names the cut labels' "
               "count and first calls and each card whose code cannot hold its content, and --strict refuses the print; "
               "without it one sheet of the template. On the printer named (default: the default CUPS printer, moved "
               "back by the offset Print Setup keeps for it), or into one PDF with a page per sheet (paper and "
               "margins as render takes them).",
    .arguments = kArguments,
    .options = kOptions,
    .run = runPrint,
    .unexpected = "unexpected '%1'",
    .needsValue = "%1 needs a value",
    .needsArgument = "name the template to print",
};
