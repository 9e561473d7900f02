// SPDX-License-Identifier: GPL-3.0-or-later
// cardwise-cli export TEMPLATE --queue DIR --out DIR [--format png|jpg|pdf]
// [--dpi N] [--quality N] [--print-ready [--bleed MM]] [--paper ...] [--margins ...] [--reversed] [--keep-queue]
// [--no-wait] [--strict] [--order bureau|call|date|file [--country-file FILE]]
//
// The queue as image files, one per card (one per sheet on labels and
// paper), drawn as the print draws them; the queue files are settled as a
// print settles them unless --keep-queue.

#include "card/card_document.h"
#include "command_table.h"
#include "page_output.h"
#include "queue_order_options.h"
#include "view/barcode_check.h"
#include "view/cardwise_state.h"
#include "view/fit_check.h"
#include "view/image_export.h"
#include "view/print_ready.h"
#include "view/sheet_fit.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>


namespace {

int runExport(const QCommandLineParser& args)
{
    QString error;
    std::optional<PageOptions> page = pageOptions(args, error);
    if (!page) {
        printError(error);
        return usageError("export");
    }
    ImageExportOptions options;
    options.dpi = page->dpi;
    options.folder = args.value("out");
    options.eraseQueue = !args.isSet("keep-queue");
    options.reversedOrder = args.isSet("reversed");
    const std::optional<OrderChoice> order = orderChoice(args);
    if (!order)
        return usageError("export");
    options.order = order->order;
    options.countries = order->countries;
    options.countryError = order->countryError;
    const QString queue = args.value("queue");
    options.waitForOtherRun = !args.isSet("no-wait");
    options.waiting = [&queue] {
        printError(QStringLiteral("cardwise-cli: another print run is under way on %1; waiting for it to end").arg(queue));
    };
    if (queue.isEmpty() || options.folder.isEmpty()) {
        printError(QStringLiteral("export needs --queue DIR and --out DIR"));
        return usageError("export");
    }
    if (args.isSet("format")) {
        const std::optional<ImageFormat> format = imageFormatFromName(args.value("format"));
        if (!format) {
            printError(QStringLiteral("--format takes png, jpg or pdf, not '%1'").arg(args.value("format")));
            return usageError("export");
        }
        options.format = *format;
    }
    if (args.isSet("quality")) {
        bool ok = false;
        options.jpegQuality = args.value("quality").toInt(&ok);
        if (!ok || options.jpegQuality < 1 || options.jpegQuality > 100) {
            printError(QStringLiteral("--quality takes a number from 1 to 100, not '%1'").arg(args.value("quality")));
            return usageError("export");
        }
        if (options.format != ImageFormat::Jpeg) {
            printError(QStringLiteral("--quality is for --format jpg"));
            return usageError("export");
        }
    }

    if (args.isSet("print-ready")) {
        if (args.isSet("format") && options.format != ImageFormat::Pdf) {
            printError(QStringLiteral("--print-ready writes PDF files, not --format %1").arg(args.value("format")));
            return usageError("export");
        }
        options.format = ImageFormat::Pdf;
        options.printReady = true;
        options.bleedMm = kDefaultBleedMm;
    }
    if (args.isSet("bleed")) {
        bool ok = false;
        options.bleedMm = args.value("bleed").toDouble(&ok);
        if (!ok || !(options.bleedMm >= 0 && options.bleedMm <= kMaxBleedMm)) {
            printError(QStringLiteral("--bleed takes millimetres from 0 to %1, not '%2'")
                           .arg(kMaxBleedMm)
                           .arg(args.value("bleed")));
            return usageError("export");
        }
        if (!options.printReady) {
            printError(QStringLiteral("--bleed is for --print-ready"));
            return usageError("export");
        }
    }

    const std::unique_ptr<CCardwiseDoc> doc = loadTemplateForCli(args.positionalArguments().front(), error);
    if (!doc) {
        printError(error);
        return 1;
    }
    // The paper of the template's own sheet, unless --paper says otherwise,
    // as print and render take it.
    if (doc->templateSheet()) {
        // Never another paper in its place without a word.
        const std::optional<PageOptions> own = pageOptions(args, error, doc->templateSheet());
        if (!own) {
            printError(QStringLiteral("cardwise-cli: the paper of the template's own sheet: %1").arg(error));
            return 1;
        }
        page = *own;
    }
    if (options.printReady && doc->media() != Media::Qsl) {
        printError(QStringLiteral("cardwise-cli: cannot export print-ready: the template prints on labels or paper, "
                                  "not on QSL cards (Media -> Setup QSL)"));
        return 1;
    }
    if (const std::optional<QString> refusal = labelCountRefusal(*doc)) {
        printError(QStringLiteral("cardwise-cli: cannot export: %1").arg(*refusal));
        return 1;
    }
    if (!QFileInfo(queue).isDir()) {
        printError(QStringLiteral("cardwise-cli: there is no queue folder '%1'").arg(queue));
        return 1;
    }
    if (options.order == QueueOrder::Bureau && !options.countries) {
        printError(QStringLiteral("cardwise-cli: cannot export: Bureau order needs a country file. %1")
                       .arg(options.countryError));
        return 1;
    }
    CardwiseState state;
    state.queue.setQueueFolder(queue);
    // Told on stderr before anything is written; --strict refuses.
    const bool strict = args.isSet("strict");
    options.fitCut = fitCutReport(*doc, strict, "export", "exported");
    // The cards whose barcodes cannot hold their content, named before the
    // run; --strict exports none.
    QueueOptions run;
    run.reversedOrder = options.reversedOrder;
    run.order = options.order;
    run.countries = options.countries;
    if (!reportBarcodeProblems(queueBarcodeProblems(state.queue, *doc, queueFilesInRunOrder(state.queue, run)), strict,
                               "export"))
        return 1;

    QStringList files;
    const QueueResult result = ExportQueueImages(state, *doc, options, page->layout(), {}, &files);
    for (const QString& file : files)
        sayLine(QDir(options.folder).filePath(file));
    QString closing = QStringLiteral("exported %1, %2 into %3")
                          .arg(counted(int(files.size()), "file", "files"),
                               counted(result.contacts, "contact", "contacts"), options.folder);
    closing += settledQueueText(result);
    if (result.outcome != QueueResult::Outcome::Refused) {
        sayLine(closing);
        if (options.order == QueueOrder::Bureau)
            sayLine(bureauLine(result.perEntity));
    }
    return result.outcome == QueueResult::Outcome::Done ? 0 : 1;
}

const CliArgument kArguments[] = {{"TEMPLATE", "The template file (.qsl)."}};

const CliOption kOptions[] = {
    {"queue", "DIR", "The queue folder whose contacts become cards."},
    {"out", "DIR", "The folder the files go into (made when missing)."},
    {"format", "png|jpg|pdf", "The kind of file (default png)."},
    kDpiOption,
    {"quality", "N", "JPEG quality, 1 to 100 (default 90)."},
    {"print-ready", nullptr,
     "PDF for a print shop (QSL media): each card a page with bleed, crop marks, TrimBox and BleedBox."},
    {"bleed", "MM", "The bleed of --print-ready in millimetres, 0 to 20 (default 3)."},
    kPaperOption,
    kMarginsOption,
    {"reversed", nullptr, "Take the queue files in reversed order."},
    {"keep-queue", nullptr, "Keep the queue files exported instead of deleting them."},
    {"no-wait", nullptr, "Refuse at once when another print run is under way on the queue folder (default: wait)."},
    kOrderOption,
    kCountryFileOption,
    kStrictOption,
};

} // namespace

const CliCommand exportCommand{
    .name = "export",
    .usage = "export TEMPLATE --queue DIR --out DIR [--format png|jpg|pdf] [--dpi N] [--quality N] "
             "[--print-ready [--bleed MM]] [--paper ...] [--margins ...] [--reversed] [--keep-queue] [--no-wait] [--strict] "
             "[--order bureau|call|date|file [--country-file FILE]]",
    .summary = "Write the queue as image files, one per card (QSL media: the card alone; labels and paper: one per "
               "sheet on the page --paper and --margins give; --print-ready: a PDF of the card with bleed and crop marks for a print shop), named CALL_YYYYMMDD_HHMM_BAND after the first contact "
               "and never over a file, drawn as printing draws them; the queue files are settled as a print settles "
               "them unless --keep-queue; one run at a time on a queue folder, a second waiting for the first (or with "
               "--no-wait refusing); --order takes the files in bureau, call, date or file order, as print does; a text cut at a label's or card's "
               "edge and cards whose barcodes cannot hold their content are warned of on stderr before anything is "
               "written, and refused with --strict.",
    .arguments = kArguments,
    .options = kOptions,
    .run = runExport,
    .unexpected = "unexpected '%1'",
    .needsValue = "%1 needs a value",
    .needsArgument = "name the template to export",
};
