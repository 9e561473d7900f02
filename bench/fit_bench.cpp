// SPDX-License-Identifier: GPL-3.0-or-later
// The fit check's cost, for bench/run-all to time:
//
//   bench_fit TEMPLATE QUEUE_DIR OUT.pdf [--fit-check | --check-only]
//
// The queue print of QUEUE_DIR (kept) into a PDF at 1200 dpi on Letter, as
// cardwise-cli print draws it; with --fit-check every label is checked
// first, as every print does, else not; --check-only checks and prints
// nothing. Prints its time and the labels cut.

#include "card/card_document.h"
#include "card/template_file.h"
#include "view/cardwise_state.h"
#include "view/draw_view.h"
#include "view/page_geometry.h"
#include "view/pdf_sheet_printer.h"
#include "view/queue_print.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool check = args.removeAll(QStringLiteral("--fit-check")) != 0;
    const bool checkOnly = args.removeAll(QStringLiteral("--check-only")) != 0;
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: bench_fit TEMPLATE QUEUE_DIR OUT.pdf [--fit-check | --check-only]\n");
        return 2;
    }
    TemplateReader reader;
    std::unique_ptr<TemplateContents> contents = reader.readFile(args[0]);
    if (!contents) {
        std::fprintf(stderr, "bench_fit: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    CCardwiseDoc doc(nullptr);
    doc.adoptTemplate(std::move(*contents));
    CardwiseState state;
    state.queue.setQueueFolder(args[1]);

    constexpr int kDpi = 1200;
    const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    ViewDrawing drawing;
    drawing.page = pageGeometryFromCaps(deviceCapsForLayout(layout, kDpi, kDpi));
    PdfSheetPrinter pdf(args[2], layout, [&](DrawContext& dc) {
        drawing.qslData = state.currentQslData();
        DrawView(dc, doc, drawing);
    }, kDpi);
    QueueOptions options;
    options.askSkip = false;
    options.paper = drawing.page;
    int cut = 0;
    if (check)
        options.fitCheck = QueueOptions::FitCheckStep{kDpi, [&](const FitCheck& fit) {
                                                          cut = fit.cut;
                                                          return true;
                                                      }};
    QElapsedTimer timer;
    timer.start();
    if (checkOnly) {
        const FitCheck fit = checkQueueFit(state, doc, options, queueFilesInRunOrder(state.queue, options), 0, kDpi);
        std::printf("%.3f s, the check alone, %d labels cut\n", double(timer.elapsed()) / 1000.0, fit.cut);
        return 0;
    }
    const QueueResult result = PrintWholeQueue(state, doc, options, pdf);
    std::printf("%.3f s, %d sheets, %d contacts, %d labels cut\n", double(timer.elapsed()) / 1000.0, result.sheets,
                result.contacts, cut);
    return result.outcome == QueueResult::Outcome::Done ? 0 : 1;
}
