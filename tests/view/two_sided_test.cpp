// SPDX-License-Identifier: GPL-3.0-or-later
// Two-sided cards: where the second side of every card lands, the cut
// marks of a sheet of cards, and the queue print of both sides into a PDF
// and on a printer that prints one side at a time.
#include "card/card_document.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "platform/recording_draw_context.h"
#include "qso/print_journal.h"
#include "qso/print_queue.h"
#include "qso/qsl_data.h"
#include "view/cardwise_state.h"
#include "view/draw_view.h"
#include "view/pdf_sheet_printer.h"
#include "view/queue_print.h"
#include "view/recording_sheet_printer.h"
#include "view/sheet_fit.h"
#include "view/two_sided.h"

#include "cups_fixture.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string logLine(const std::string& call)
{
    return "PA3XYZ;" + call + ";20030412153000;5;;;14025000;;;CW;599;599;;;;;;;;\n";
}

constexpr double kMm = 0.0254; // mm per length unit

const CardSheet kA4Sheet{0, 2.0, {"A4", 210.0, 297.0}};

// A4 at 1000 dpi with no margins, so that a length unit is a pixel.
PageGeometry a4Page()
{
    return pageGeometryFromCaps(deviceCapsForPage(QSizeF(595.2756, 841.8898), QMarginsF(), 1000, 1000));
}

// A card-sized rectangle, so that each card's place shows in the drawing.
void addCardFrame(CCardwiseDoc& doc)
{
    auto frame = std::make_unique<CGrRect>();
    frame->bounds = {0, 0, doc.cardWidth(), -doc.cardHeight()};
    frame->borderWidth = 0; // no outline outside the bounds
    doc.appendObject(std::move(frame));
}

void addText(CCardwiseDoc& doc, const char* text)
{
    auto t = std::make_unique<CGrText>();
    t->text = text;
    t->bounds = {200, -200, 3000, -500};
    doc.appendObject(std::move(t));
}

// Each rectangle drawn, in millimetres from the paper's top-left corner
// (x right, y down): left, top, right, bottom.
struct PaperRect {
    double left, top, right, bottom;
};
std::vector<PaperRect> drawnCards(const RecordingDrawContext& dc, const PageGeometry& page)
{
    std::vector<PaperRect> cards;
    for (const RecordedOp& op : dc.ops(RecordedOp::Kind::Rectangle)) {
        const Point o = op.state.windowOrigin;
        const auto x = [&](int32_t v) { return (double(v) - o.x - page.pageOrigin.x) * kMm; };
        const auto y = [&](int32_t v) { return (double(page.pageOrigin.y) - (double(v) - o.y)) * kMm; };
        const double x0 = x(op.rect.left), x1 = x(op.rect.right), y0 = y(op.rect.top), y1 = y(op.rect.bottom);
        cards.push_back({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
    }
    return cards;
}

struct TwoSidedTest : testing::Test {
    CardwiseState state;
    TempDir dir;
    ScriptedPrompts prompts;
    CCardwiseDoc front{nullptr};
    CCardwiseDoc back{nullptr};

    TwoSidedTest()
    {
        state.setPrompts(&prompts);
        state.queue.setQueueFolder(dir.filePath("queue"));
    }

    CardPair pair(FlipEdge flip)
    {
        CardPair p;
        p.first = &front;
        p.second = &back;
        p.flip = flip;
        return p;
    }

    void setCard(int32_t width, int32_t height, std::optional<CardSheet> sheet)
    {
        for (CCardwiseDoc* doc : {&front, &back}) {
            doc->setCardSize({width, height});
            CardSides sides;
            sides.sheet = sheet;
            doc->setSides(sides);
        }
    }
};

} // namespace

// After the sheet is turned over its edge, every card's second side lies
// behind its first: the first side's card mirrored across the paper.
TEST_F(TwoSidedTest, ASecondSideLandsBehindItsFirstAfterTheFlip)
{
    const PageGeometry page = a4Page();
    // 90 x 60 mm cards, three of them: two across, one below on the left,
    // so that no card is its own mirror image.
    CardSheet three = kA4Sheet;
    three.count = 3;
    const struct {
        const char* what;
        std::optional<CardSheet> sheet;
        FlipEdge flip;
        std::vector<PaperRect> firstSides; // where the first sides lie, mm
    } cases[] = {
        {"one card a page, long edge", std::nullopt, FlipEdge::Long, {{0, 0, 90, 60}}},
        {"one card a page, short edge", std::nullopt, FlipEdge::Short, {{0, 0, 90, 60}}},
        {"three a sheet, long edge", three, FlipEdge::Long,
         {{14, 87.5, 104, 147.5}, {106, 87.5, 196, 147.5}, {14, 149.5, 104, 209.5}}},
        {"three a sheet, short edge", three, FlipEdge::Short,
         {{14, 87.5, 104, 147.5}, {106, 87.5, 196, 147.5}, {14, 149.5, 104, 209.5}}},
    };
    const int32_t width = int32_t(std::lround(90 / kMm));
    const int32_t height = int32_t(std::lround(60 / kMm));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setCard(width, height, c.sheet);
        front.newDocument();
        back.newDocument();
        setCard(width, height, c.sheet);
        addCardFrame(front);
        addCardFrame(back);
        const CardPair cards = pair(c.flip);
        SideDrawer sides(cards, state, page);
        RecordingDrawContext first(true);
        sides.draw(first);
        RecordingDrawContext second(true);
        sides.setSecondSide(true);
        sides.draw(second);
        const std::vector<PaperRect> f = drawnCards(first, page);
        const std::vector<PaperRect> b = drawnCards(second, page);
        ASSERT_EQ(f.size(), c.firstSides.size());
        ASSERT_EQ(b.size(), f.size());
        for (size_t k = 0; k < f.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(f[k].left, c.firstSides[k].left, 0.1);
            EXPECT_NEAR(f[k].top, c.firstSides[k].top, 0.1);
            EXPECT_NEAR(f[k].right, c.firstSides[k].right, 0.1);
            EXPECT_NEAR(f[k].bottom, c.firstSides[k].bottom, 0.1);
            // A4 portrait: over the long edge left and right change places,
            // over the short edge top and bottom.
            const bool across = c.flip == FlipEdge::Long;
            EXPECT_NEAR(b[k].left, across ? 210 - f[k].right : f[k].left, 0.1);
            EXPECT_NEAR(b[k].right, across ? 210 - f[k].left : f[k].right, 0.1);
            EXPECT_NEAR(b[k].top, across ? f[k].top : 297 - f[k].bottom, 0.1);
            EXPECT_NEAR(b[k].bottom, across ? f[k].bottom : 297 - f[k].top, 0.1);
        }
    }
}

// Every edge of every card is a cut line, and each carries a mark at both
// ends outside the block of cards, none of them on a card.
TEST_F(TwoSidedTest, CutMarksLieOnEveryCutLineOutsideTheCards)
{
    const PageGeometry page = a4Page();
    const struct {
        const char* what;
        double gap;
        std::vector<double> xs; // the cut lines, mm
        std::vector<double> ys;
    } cases[] = {
        {"a gap of 2 mm", 2.0, {14, 104, 106, 196}, {25.5, 85.5, 87.5, 147.5, 149.5, 209.5, 211.5, 271.5}},
        // Four down, two across: 4 x 60 + 3 x 5 = 255 mm of 297 down.
        {"a gap of 5 mm", 5.0, {12.5, 102.5, 107.5, 197.5}, {21, 81, 86, 146, 151, 211, 216, 276}},
        {"no gap: neighbours share a line", 0.0, {15, 105, 195}, {28.5, 88.5, 148.5, 208.5, 268.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardSheet sheet = kA4Sheet;
        sheet.gapMm = c.gap;
        setCard(int32_t(std::lround(90 / kMm)), int32_t(std::lround(60 / kMm)), sheet);
        EXPECT_EQ(cardsPerSheet(front), 8);
        RecordingDrawContext dc(true);
        ViewDrawing drawing;
        drawing.page = page;
        DrawView(dc, front, drawing);
        const double blockTop = c.ys.front();
        const double blockBottom = c.ys.back();
        const double blockLeft = c.xs.front();
        const double blockRight = c.xs.back();
        std::map<std::pair<bool, size_t>, int> marksOnLine;
        for (const RecordedOp& op : dc.ops(RecordedOp::Kind::Line)) {
            const auto x = [&](int32_t v) { return (double(v) - page.pageOrigin.x) * kMm; };
            const auto y = [&](int32_t v) { return (double(page.pageOrigin.y) - v) * kMm; };
            const double x0 = x(op.points[0].x), x1 = x(op.points[1].x);
            const double y0 = y(op.points[0].y), y1 = y(op.points[1].y);
            const bool vertical = std::fabs(x0 - x1) < 1e-9;
            const std::vector<double>& lines = vertical ? c.xs : c.ys;
            const double at = vertical ? x0 : y0;
            size_t nearest = 0;
            for (size_t i = 0; i < lines.size(); ++i)
                if (std::fabs(lines[i] - at) < std::fabs(lines[nearest] - at))
                    nearest = i;
            EXPECT_NEAR(at, lines[nearest], 0.1) << (vertical ? "x " : "y ") << at;
            ++marksOnLine[{vertical, nearest}];
            // Outside the block: a vertical mark above or below it, a
            // horizontal one left or right of it.
            if (vertical) {
                EXPECT_TRUE(std::max(y0, y1) < blockTop || std::min(y0, y1) > blockBottom) << y0 << " " << y1;
            } else {
                EXPECT_TRUE(std::max(x0, x1) < blockLeft || std::min(x0, x1) > blockRight) << x0 << " " << x1;
            }
        }
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_EQ((marksOnLine[{true, i}]), 2) << "x " << c.xs[i];
        for (size_t i = 0; i < c.ys.size(); ++i)
            EXPECT_EQ((marksOnLine[{false, i}]), 2) << "y " << c.ys[i];
    }
}

// The print check refuses a sheet that cannot take the cards asked for,
// or whose paper is not the one printed on, before anything is printed.
TEST_F(TwoSidedTest, ASheetOfCardsThatDoesNotFitIsRefused)
{
    const PageGeometry page = a4Page();
    const int32_t width = int32_t(std::lround(90 / kMm));
    const int32_t height = int32_t(std::lround(60 / kMm));
    CardSheet nine = kA4Sheet;
    nine.count = 9;
    CardSheet letter = kA4Sheet;
    letter.paper = {"Letter", 215.9, 279.4};
    CardSheet huge = kA4Sheet;
    const struct {
        const char* what;
        CardSheet sheet;
        int32_t cardWidth;
        const char* says; // empty: printed
    } cases[] = {
        {"eight fit", kA4Sheet, width, ""},
        {"nine asked, eight fit", nine, width, "only 8 fit"},
        {"a card wider than the paper", huge, int32_t(std::lround(220 / kMm)), "not one fits"},
        {"Letter is wider than A4", letter, width, "past the right edge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setCard(c.cardWidth, height, c.sheet);
        const std::optional<QString> refusal = printRefusal(front, page);
        if (*c.says == 0) {
            EXPECT_FALSE(refusal) << refusal->toStdString();
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->contains(c.says)) << refusal->toStdString();

        dir.write("queue/a.cwq", QByteArray::fromStdString(logLine("PA1AAA")));
        RecordingSheetPrinter printer(state);
        QueueOptions options;
        options.autoErase = true;
        options.paper = page;
        prompts.messages.clear();
        EXPECT_EQ(PrintWholeQueue(state, front, options, printer).outcome, QueueResult::Outcome::Refused);
        EXPECT_TRUE(printer.sheets.empty());
        EXPECT_TRUE(state.queue.QueueHasFiles());
        ASSERT_EQ(prompts.messages.size(), 1);
    }
}

// Three cards into a PDF, one card a page and three a sheet: page k's
// contact side belongs to the card on page k - 1's picture side.
TEST_F(TwoSidedTest, ADuplexRunToPdfAlternatesTheSidesOfEachCard)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF());
    const PageGeometry page = pageGeometryFromCaps(deviceCapsForLayout(a4, 600, 600));
    CardSheet three = kA4Sheet;
    three.count = 3;
    const struct {
        const char* what;
        std::optional<CardSheet> sheet;
        std::vector<std::vector<const char*>> pages; // the calls on each page
    } cases[] = {
        {"one card a page", std::nullopt, {{"PA1AAA"}, {"PA1AAA"}, {"PA2BBB"}, {"PA2BBB"}, {"PA3CCC"}, {"PA3CCC"}}},
        {"three a sheet", three, {{"PA1AAA", "PA2BBB", "PA3CCC"}, {"PA1AAA", "PA2BBB", "PA3CCC"}, {"PA4DDD"}, {"PA4DDD"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        front.newDocument();
        back.newDocument();
        setCard(5512, 3543, c.sheet);
        addText(front, "<CALL> picture");
        addText(back, "<CALL> contact");
        dir.write("queue/a.cwq", QByteArray::fromStdString(logLine("PA1AAA")));
        dir.write("queue/b.cwq", QByteArray::fromStdString(logLine("PA2BBB")));
        dir.write("queue/c.cwq", QByteArray::fromStdString(logLine("PA3CCC")));
        if (c.sheet)
            dir.write("queue/d.cwq", QByteArray::fromStdString(logLine("PA4DDD")));
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(c.sheet ? "sheet" : "cards"));
        const CardPair cards = pair(FlipEdge::Long);
        SideDrawer sides(cards, state, page);
        PdfSheetPrinter pages(pdf, a4, sides.drawer(), 600);
        TwoSidedSheetPrinter printer(pages, sides);
        QueueOptions options;
        options.autoErase = true;
        options.paper = page;
        options.outputFile = pdf;
        const QueueResult result = PrintWholeQueue(state, front, options, printer);
        EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
        EXPECT_EQ(result.sheets, int(c.pages.size() / 2));
        EXPECT_FALSE(state.queue.QueueHasFiles());
        ASSERT_EQ(pdfPageCount(pdf), int(c.pages.size()));
        for (size_t k = 0; k < c.pages.size(); ++k) {
            SCOPED_TRACE(k + 1);
            const QString text = pdfText(pdf, int(k + 1));
            const bool contactSide = k % 2 == 1;
            EXPECT_EQ(text.count(contactSide ? "contact" : "picture"), int(c.pages[k].size())) << text.toStdString();
            EXPECT_FALSE(text.contains(contactSide ? "picture" : "contact")) << text.toStdString();
            for (const char* call : c.pages[k])
                EXPECT_TRUE(text.contains(call)) << call << " in " << text.toStdString();
            if (contactSide) {
                for (const char* call : c.pages[k - 1])
                    EXPECT_TRUE(text.contains(call)) << "the contact side of " << call;
            }
        }
    }
}

// A printer that prints one side: the first sides as one job, then the
// user turns the stack and the second sides follow in the same order. No
// sheet is printed until its second side is; a stack not put back leaves
// the queue files to print again.
TEST_F(TwoSidedTest, OnAOneSidedPrinterTheSecondSidesFollowOnceTheStackIsTurned)
{
    const PageGeometry page = a4Page();
    for (const bool turned : {true, false}) {
        SCOPED_TRACE(turned ? "turned" : "not turned");
        dir.write("queue/a.cwq", QByteArray::fromStdString(logLine("PA1AAA")));
        dir.write("queue/b.cwq", QByteArray::fromStdString(logLine("PA2BBB")));
        const CardPair cards = pair(FlipEdge::Short);
        SideDrawer sides(cards, state, page);
        RecordingSheetPrinter firstJob(state);
        firstJob.deliverAtFinish = true;
        std::vector<bool> secondSides;
        RecordingSheetPrinter* secondJob = nullptr;
        TwoSidedSheetPrinter printer(
            firstJob, sides, state,
            [&]() -> std::unique_ptr<SheetPrinter> {
                auto job = std::make_unique<RecordingSheetPrinter>(state);
                job->deliverAtFinish = true;
                secondJob = job.get();
                EXPECT_EQ(firstJob.deliveredSheets(), 2) << "the first sides are out before the second start";
                return job;
            },
            [&](int sheets) {
                EXPECT_EQ(sheets, 2);
                EXPECT_EQ(printer.deliveredSheets(), 0) << "no card is printed with one side";
                const QString text = turnTheStackText(FlipEdge::Short, sheets);
                EXPECT_TRUE(text.contains("short edge")) << text.toStdString();
                return state.prompts().askYesNo(text);
            });
        prompts.yesNo.push_back(turned);
        QueueOptions options;
        options.autoErase = true;
        options.paper = page;
        prompts.messages.clear();
        const QueueResult result = PrintWholeQueue(state, front, options, printer);
        ASSERT_EQ(firstJob.sheets.size(), 2u);
        EXPECT_EQ(firstJob.sheets[0][0], std::vector<std::string>{"PA1AAA"});
        EXPECT_EQ(firstJob.sheets[1][0], std::vector<std::string>{"PA2BBB"});
        if (turned) {
            EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
            EXPECT_EQ(result.sheets, 2);
            ASSERT_TRUE(secondJob);
            ASSERT_EQ(secondJob->sheets.size(), 2u);
            EXPECT_EQ(secondJob->sheets[0][0], std::vector<std::string>{"PA1AAA"});
            EXPECT_EQ(secondJob->sheets[1][0], std::vector<std::string>{"PA2BBB"});
            EXPECT_FALSE(state.queue.QueueHasFiles());
        } else {
            EXPECT_EQ(result.outcome, QueueResult::Outcome::Failed);
            EXPECT_EQ(result.sheets, 0);
            EXPECT_FALSE(secondJob);
            EXPECT_EQ(state.queue.ListQueueFiles(false).size(), 2);
            ASSERT_EQ(prompts.messages.size(), 1);
            EXPECT_TRUE(prompts.messages[0].contains("the second sides were not")) << prompts.messages[0].toStdString();
            state.queue.EraseQueueFiles();
        }
    }
}

// A run on a one-sided printer that stops once the first sides are out
// (the stack not turned) records them; the next run asks, and prints
// only their second sides (then the files go), or both sides again, or
// nothing.
TEST_F(TwoSidedTest, TheNextRunPrintsOnlyTheSecondSidesAStoppedRunOwes)
{
    const PageGeometry page = a4Page();
    const CardPair cards = pair(FlipEdge::Long);
    struct Case {
        const char* name;
        Answer answer;
        size_t firstSides;  // the next run's first sides
        size_t secondSides; // and its second sides alone
        bool queueLeft;
    };
    for (const Case& c : {Case{"only the second sides", Answer::Yes, 0, 2, false},
                          Case{"both sides again", Answer::No, 2, 0, true},
                          Case{"nothing", Answer::Cancel, 0, 0, true}}) {
        SCOPED_TRACE(c.name);
        dir.write("queue/a.cwq", QByteArray::fromStdString(logLine("PA1AAA")));
        dir.write("queue/b.cwq", QByteArray::fromStdString(logLine("PA2BBB")));
        QueueOptions options;
        options.autoErase = true;
        options.paper = page;
        options.sentList = QueueOptions::SentList{dir.filePath("sent.adi"), QslVia::Bureau, QDate(2027, 1, 3)};
        {
            SideDrawer sides(cards, state, page);
            RecordingSheetPrinter firstJob(state);
            firstJob.deliverAtFinish = true;
            TwoSidedSheetPrinter printer(
                firstJob, sides, state, [] { return std::unique_ptr<SheetPrinter>(); },
                [&](int sheets) { return state.prompts().askYesNo(turnTheStackText(cards.flip, sheets)); });
            options.twoSided = &printer;
            prompts.yesNo.push_back(false);
            prompts.messages.clear();
            const QueueResult stopped = PrintWholeQueue(state, front, options, printer);
            EXPECT_EQ(stopped.outcome, QueueResult::Outcome::Failed);
            EXPECT_EQ(firstJob.sheets.size(), 2u);
            ASSERT_EQ(prompts.messages.size(), 1);
            EXPECT_TRUE(prompts.messages[0].contains("only their second sides")) << prompts.messages[0].toStdString();
        }
        ASSERT_EQ(printedFirstSides(state.queue), 2);
        EXPECT_EQ(state.queue.ListQueueFiles(false).size(), 2);
        EXPECT_FALSE(QFile::exists(dir.filePath("sent.adi")));

        SideDrawer sides(cards, state, page);
        // Each sheet as the side it printed: "F:" or "B:" and the call.
        std::vector<std::string> printed;
        struct SidePrinter : RecordingSheetPrinter {
            SidePrinter(const CardwiseState& s, const SideDrawer& d, std::vector<std::string>& out)
                : RecordingSheetPrinter(s), drawer(d), printed(out)
            {
                deliverAtFinish = true;
            }
            bool printSheet() override
            {
                if (!RecordingSheetPrinter::printSheet())
                    return false;
                printed.push_back((drawer.secondSide() ? "B:" : "F:") + sheets.back()[0].at(0));
                return true;
            }
            const SideDrawer& drawer;
            std::vector<std::string>& printed;
        } job(state, sides, printed);
        TwoSidedSheetPrinter printer(
            job, sides, state, [&] { return std::make_unique<SidePrinter>(state, sides, printed); },
            [](int) { return false; });
        options.twoSided = &printer;
        prompts.yesNoCancel.push_back(c.answer);
        prompts.questions.clear();
        prompts.messages.clear();
        const QueueResult next = PrintWholeQueue(state, front, options, printer);
        ASSERT_FALSE(prompts.questions.isEmpty());
        EXPECT_TRUE(prompts.questions[0].contains("2 sheet")) << prompts.questions[0].toStdString();
        EXPECT_TRUE(prompts.questions[0].contains("long edge")) << prompts.questions[0].toStdString();
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.firstSides; ++i)
            expected.push_back(i == 0 ? "F:PA1AAA" : "F:PA2BBB");
        for (size_t i = 0; i < c.secondSides; ++i)
            expected.push_back(i == 0 ? "B:PA1AAA" : "B:PA2BBB");
        EXPECT_EQ(printed, expected);
        EXPECT_EQ(state.queue.QueueHasFiles(), c.queueLeft);
        if (c.answer == Answer::Yes) {
            EXPECT_EQ(next.outcome, QueueResult::Outcome::Done);
            EXPECT_EQ(next.sheets, 2);
            EXPECT_EQ(printedFirstSides(state.queue), 0);
            EXPECT_FALSE(QFile::exists(state.queue.queueFilePath(".cardwise-print-journal")));
            // Sent once both sides are.
            EXPECT_EQ(dir.read("sent.adi").count("<CALL:"), 2);
        } else if (c.answer == Answer::No) {
            // Stopped at the turn again: recorded again.
            EXPECT_EQ(printedFirstSides(state.queue), 2);
            EXPECT_FALSE(QFile::exists(dir.filePath("sent.adi")));
        } else {
            EXPECT_EQ(next.outcome, QueueResult::Outcome::SkipCancelled);
            EXPECT_EQ(printedFirstSides(state.queue), 2);
        }
        state.queue.EraseQueueFiles();
        QFile::remove(state.queue.queueFilePath(".cardwise-print-journal"));
        QFile::remove(dir.filePath("sent.adi"));
    }
    // A run that turns the stack and ends leaves nothing owed, also
    // without auto erase.
    dir.write("queue/a.cwq", QByteArray::fromStdString(logLine("PA1AAA")));
    SideDrawer sides(cards, state, page);
    RecordingSheetPrinter firstJob(state);
    TwoSidedSheetPrinter printer(
        firstJob, sides, state, [&] { return std::make_unique<RecordingSheetPrinter>(state); }, [](int) { return true; });
    QueueOptions options;
    options.paper = page;
    options.twoSided = &printer;
    EXPECT_EQ(PrintWholeQueue(state, front, options, printer).outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(printedFirstSides(state.queue), 0);
    EXPECT_FALSE(QFile::exists(state.queue.queueFilePath(".cardwise-print-journal")));
}

// Either side opened, the picture side prints first.
TEST_F(TwoSidedTest, EitherSideOpenedPrintsThePictureSideFirst)
{
    CCardwiseDoc picture(nullptr);
    CCardwiseDoc contact(nullptr);
    CardSides p;
    p.otherSide = "contact.qsl";
    p.flip = FlipEdge::Short;
    picture.setSides(p);
    CardSides k;
    k.otherSide = "picture.qsl";
    k.isBack = true;
    contact.setSides(k);
    addText(picture, "picture");
    addText(contact, "contact");
    ASSERT_TRUE(picture.saveToFile(dir.filePath("picture.qsl")));
    ASSERT_TRUE(contact.saveToFile(dir.filePath("contact.qsl")));
    for (const char* opened : {"picture.qsl", "contact.qsl"}) {
        SCOPED_TRACE(opened);
        CCardwiseDoc doc(nullptr);
        ASSERT_TRUE(doc.openDocument(dir.filePath(opened)));
        QString error;
        const std::optional<CardPair> cards = cardPair(doc, nullptr, error);
        ASSERT_TRUE(cards) << error.toStdString();
        EXPECT_EQ(kindCast<CGrText>(cards->first->objects()[0].get())->text, "picture");
        EXPECT_EQ(kindCast<CGrText>(cards->second->objects()[0].get())->text, "contact");
        EXPECT_EQ(cards->flip, FlipEdge::Short);
    }
    // A side that cannot be read is said, with its path.
    CCardwiseDoc lone(nullptr);
    CardSides gone;
    gone.otherSide = "gone.qsl";
    lone.setSides(gone);
    ASSERT_TRUE(lone.saveToFile(dir.filePath("lone.qsl")));
    ASSERT_TRUE(lone.openDocument(dir.filePath("lone.qsl")));
    QString error;
    EXPECT_FALSE(cardPair(lone, nullptr, error));
    EXPECT_TRUE(error.contains("gone.qsl")) << error.toStdString();
}
