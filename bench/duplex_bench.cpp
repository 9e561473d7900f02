// SPDX-License-Identifier: GPL-3.0-or-later
// A queue print of two-sided cards against the same print of one side,
// for bench/run-all:
//
//   bench_duplex EXAMPLES_DIR QUEUE_DIR OUT_DIR RUNS
//
// prints the queue (kept) RUNS times each way, taking turns, into PDF files
// at 1200 dpi: the two-sided example card (its picture side, then its
// contact side, three cards to an A4 sheet), and its contact side alone on
// the same sheet. Each print is timed from the run's start to the committed
// file; the line it writes holds the medians in seconds and their ratio:
//
//   one-sided 1.234 two-sided 2.345 ratio 1.90 sheets 334

#include "card/card_document.h"
#include "qso/print_queue.h"
#include "view/cardwise_state.h"
#include "view/pdf_sheet_printer.h"
#include "view/queue_print.h"
#include "view/two_sided.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

const QPageLayout kA4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF());

// One print of the queue, timed; its sheets, or -1 when it failed.
int printOnce(const QString& queue, CCardwiseDoc& doc, const CardPair* pair, const QString& pdf, double& seconds)
{
    CardwiseState state;
    state.queue.setQueueFolder(queue);
    QueueOptions options;
    options.autoErase = false;
    options.askSkip = false;
    const PageGeometry page = pageGeometryFromCaps(deviceCapsForLayout(kA4, 1200, 1200));
    options.paper = page;
    QElapsedTimer timer;
    timer.start();
    QueueResult result;
    if (pair) {
        options.perCard = std::max(pair->first->QsosPerCard(), pair->second->QsosPerCard());
        SideDrawer sides(*pair, state, page);
        PdfSheetPrinter pages(pdf, kA4, sides.drawer());
        TwoSidedSheetPrinter printer(pages, sides);
        result = PrintWholeQueue(state, *pair->first, options, printer);
    } else {
        ViewDrawing drawing;
        drawing.page = page;
        PdfSheetPrinter printer(pdf, kA4, [&](DrawContext& dc) {
            drawing.qslData = state.currentQslData();
            DrawView(dc, doc, drawing);
        });
        result = PrintWholeQueue(state, doc, options, printer);
    }
    seconds = double(timer.nsecsElapsed()) / 1e9;
    return result.outcome == QueueResult::Outcome::Done ? result.sheets : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool runsOk = false;
    const int runs = args.size() == 4 ? args[3].toInt(&runsOk) : 0;
    if (!runsOk || runs < 1) {
        std::fprintf(stderr, "usage: bench_duplex EXAMPLES_DIR QUEUE_DIR OUT_DIR RUNS\n");
        return 2;
    }
    const QDir examples(args[0]);
    const QDir out(args[2]);
    CCardwiseDoc picture(nullptr);
    CCardwiseDoc contact(nullptr);
    CCardwiseDoc alone(nullptr);
    if (!picture.openDocument(examples.filePath("two-sided-picture.qsl"))
        || !contact.openDocument(examples.filePath("two-sided-contact.qsl"))
        || !alone.openDocument(examples.filePath("two-sided-contact.qsl")))
        return 1;
    // The contact side by itself, on the same sheet of cards.
    CardSides one = alone.sides();
    one.otherSide.clear();
    one.isBack = false;
    alone.setSides(one);
    CardPair pair;
    pair.first = &picture;
    pair.second = &contact;
    pair.flip = picture.sides().flip;

    std::vector<double> oneSided;
    std::vector<double> twoSided;
    int sheets = 0;
    for (int i = 0; i <= runs; ++i) {
        double a = 0;
        double b = 0;
        const int s1 = printOnce(args[1], alone, nullptr, out.filePath("one-sided.pdf"), a);
        const int s2 = printOnce(args[1], picture, &pair, out.filePath("two-sided.pdf"), b);
        if (s1 < 1 || s1 != s2) {
            std::fprintf(stderr, "bench_duplex: the prints failed or differ (%d and %d sheets)\n", s1, s2);
            return 1;
        }
        sheets = s1;
        if (i == 0)
            continue; // the warm-up
        oneSided.push_back(a);
        twoSided.push_back(b);
    }
    const double o = median(oneSided);
    const double t = median(twoSided);
    std::printf("one-sided %.3f two-sided %.3f ratio %.2f sheets %d\n", o, t, t / o, sheets);
    return 0;
}
