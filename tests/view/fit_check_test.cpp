// SPDX-License-Identifier: GPL-3.0-or-later
// The fit check: the labels whose text a long call pushes past their edge
// are named, texts that shrink to fit are not, and a run whose check says
// no prints nothing.
#include "card/card_document.h"
#include "card/gr_text.h"
#include "platform/painter_draw_context.h"
#include "qso/print_queue.h"
#include "qso/qsl_data.h"
#include "view/cardwise_state.h"
#include "view/fit_check.h"
#include "view/queue_print.h"
#include "view/recording_sheet_printer.h"

#include "scripted_prompts.h"
#include "temp_dir.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kDpi = 600;

std::string logLine(const std::string& call)
{
    return "PA3XYZ;" + call + ";20030412153000;5;;;14025000;;;CW;599;599;;;;;;;;";
}

// Letter paper, the printable corner at the paper's.
PageGeometry letter()
{
    PageGeometry page;
    page.paperSize = {8500, 11000};
    page.printableSize = {8500, 11000};
    return page;
}

// Two by two labels of 2.3 x 1.5 in, a call in 0.3 in letters near the
// left edge of each.
struct FitCheckTest : testing::Test {
    CardwiseState state;
    TempDir dir;
    ScriptedPrompts prompts;
    CCardwiseDoc doc{nullptr};
    CGrText* call = nullptr;

    FitCheckTest()
    {
        state.setPrompts(&prompts);
        state.queue.setQueueFolder(dir.path());
        doc.setMedia(Media::Labels);
        LabelGeometry sheet = doc.labelGeometry();
        sheet.numX = 2;
        sheet.numY = 2;
        doc.setLabelGeometry(sheet);
        auto text = std::make_unique<CGrText>();
        text->text = "<CALL>";
        text->bounds = {100, -100, 1000, -400};
        text->font.height = -300;
        call = static_cast<CGrText*>(&doc.appendObject(std::move(text)));
    }

    // The labels, row after row, get these calls (empty: no contact).
    void fill(const std::vector<std::string>& calls)
    {
        state.ClearQslData();
        state.AllocateQslData(2, 2);
        for (int i = 0; i < int(calls.size()); ++i) {
            if (!calls[size_t(i)].empty()) {
                ASSERT_TRUE(AddQso(state.currentQslData(), logLine(calls[size_t(i)]), i, TextEncoding::Windows1252));
            }
        }
    }

    void queue(const QString& name, const std::vector<std::string>& calls)
    {
        QByteArray bytes;
        for (const std::string& c : calls)
            bytes += QByteArray::fromStdString(logLine(c)) + "\r\n";
        dir.write(name, bytes);
    }
};

std::string names(const std::vector<CutLabel>& labels)
{
    std::string out;
    for (const CutLabel& l : labels)
        out += (out.empty() ? "" : " ") + std::to_string(l.column) + ',' + std::to_string(l.row);
    return out;
}

} // namespace

TEST_F(FitCheckTest, TheLabelsALongCallCutsAreNamedAndShrinkToFitRemovesThem)
{
    const std::string longCall = "DL1ABC/MM/PORTABLE";
    struct Case {
        std::vector<std::string> calls;
        std::string cut;
        QStringList named;
    };
    const Case cases[] = {
        {{"DL1ABC", "G4XYZ", "JA1QRP", "F6AAA"}, "", {}},
        {{longCall, "DL1ABC", longCall + "X", "JA1QRP"}, "0,0 0,1", {"DL1ABC/MM/PORTABLE", "DL1ABC/MM/PORTABLEX"}},
        {{longCall, "", "", ""}, "0,0", {"DL1ABC/MM/PORTABLE"}},
        // The right column's cell reaches to the paper's edge: the call
        // prints whole there.
        {{"DL1ABC", longCall, "JA1QRP", longCall}, "", {}},
        // A label without a contact prints blank: nothing to cut.
        {{"", "", "", ""}, "", {}},
    };
    for (const Case& c : cases) {
        fill(c.calls);
        const Rect before = call->bounds;
        const FitCheck fit = checkSheetFit(doc, state.currentQslData(), letter(), kDpi);
        EXPECT_EQ(names(fit.sheets.at(0)), c.cut) << c.calls[1];
        EXPECT_EQ(fit.cut, int(fit.sheets[0].size()));
        EXPECT_EQ(fit.firstCalls, c.named);
        EXPECT_EQ(call->bounds, before) << "the template keeps its box";
    }
    fill({longCall, "DL1ABC", longCall, "JA1QRP"});
    EXPECT_TRUE(fitCheckText(doc, checkSheetFit(doc, state.currentQslData(), letter(), kDpi))
                    .startsWith("2 labels have a text cut at the label's edge: DL1ABC/MM/PORTABLE"));

    call->layout.shrinkToFit = true;
    call->layout.fitWidth = 2000;
    EXPECT_TRUE(checkSheetFit(doc, state.currentQslData(), letter(), kDpi).fits());
}

TEST_F(FitCheckTest, ATurnedCallIsCutAtTheBottomAndAHiddenTextIsNot)
{
    fill({"DL1ABC", "", "", ""});
    EXPECT_TRUE(checkSheetFit(doc, state.currentQslData(), letter(), kDpi).fits());
    // Turned down the label's height: 1.5 in holds no 1.2 in call at its foot.
    call->bounds = {100, -600, 1000, -900};
    call->font.escapement = call->font.orientation = 2700;
    EXPECT_EQ(names(checkSheetFit(doc, state.currentQslData(), letter(), kDpi).sheets[0]), "0,0");
    call->printEnabled = false;
    EXPECT_TRUE(checkSheetFit(doc, state.currentQslData(), letter(), kDpi).fits());
}

TEST_F(FitCheckTest, ACardCutAtItsEdgeIsNamed)
{
    doc.setMedia(Media::Qsl);
    fill({"DL1ABC"});
    EXPECT_TRUE(checkSheetFit(doc, state.currentQslData(), letter(), kDpi).fits());
    call->bounds.left = doc.cardWidth() - 500;
    const FitCheck fit = checkSheetFit(doc, state.currentQslData(), letter(), kDpi);
    EXPECT_EQ(names(fit.sheets[0]), "0,0");
    EXPECT_EQ(fitCheckText(doc, fit), "1 card has a text cut at the card's edge: DL1ABC.");
}

// The whole run is checked before it prints: the first labels and sheets
// alike, counted and named in print order; a check that says no prints
// and erases nothing.
TEST_F(FitCheckTest, ARunWhoseCheckSaysNoPrintsNothingAndKeepsTheQueue)
{
    queue("a.cwq", {"DL1ABC/MM/PORTABLE", "DL1ABC", "G4XYZ", "JA1QRP"});
    queue("b.cwq", {"VK2ABC/MM/PORTABLE", "F6AAA"});
    QueueOptions options;
    options.autoErase = true;
    options.askSkip = false;
    options.paper = letter();
    std::vector<FitCheck> told;
    bool goAhead = false;
    options.fitCheck = QueueOptions::FitCheckStep{kDpi, [&](const FitCheck& fit) {
                                                      told.push_back(fit);
                                                      return goAhead;
                                                  }};
    RecordingSheetPrinter printer(state);
    const QueueResult refused = PrintWholeQueue(state, doc, options, printer);
    EXPECT_EQ(refused.outcome, QueueResult::Outcome::Refused);
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_EQ(printer.finishCalls, 0);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.cwq"}, QDir::Files, QDir::Name), (QStringList{"a.cwq", "b.cwq"}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].cut, 2);
    EXPECT_EQ(told[0].firstCalls, (QStringList{"DL1ABC/MM/PORTABLE", "VK2ABC/MM/PORTABLE"}));
    ASSERT_EQ(told[0].sheets.size(), 2u);
    EXPECT_EQ(names(told[0].sheets[0]), "0,0");
    EXPECT_EQ(names(told[0].sheets[1]), "0,0");
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("|").toStdString();

    goAhead = true;
    const QueueResult printed = PrintWholeQueue(state, doc, options, printer);
    EXPECT_EQ(printed.outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(printer.sheets.size(), 2u);
    EXPECT_EQ(told.size(), 2u);

    // Shrinking: nothing to tell, the run just prints.
    queue("c.cwq", {"DL1ABC/MM/PORTABLE"});
    call->layout.shrinkToFit = true;
    call->layout.fitWidth = 2000;
    EXPECT_EQ(PrintWholeQueue(state, doc, options, printer).outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(told.size(), 2u);
}

// Only what the output would cut counts: a call that ends a unit inside
// its cell fits, two units past it is cut.
TEST_F(FitCheckTest, ALineIsCutOnlyWhereItsShapedWidthReachesPastTheCell)
{
    fill({"W1AW/KH6", "", "", ""});
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PainterDrawContext measure(painter, kDpi, kDpi, true);
    measure.setMapMode(MapMode::HiEnglish);
    measure.selectFont(call->font);
    const int32_t wide = measure.measureText("W1AW/KH6", {0, 0, 0, 0}).right;
    // The first label's cell ends halfway to the next label: 2325 from its left.
    call->layout.align = TextAlign::Left;
    call->bounds.left = 2325 - wide - 1;
    EXPECT_TRUE(checkSheetFit(doc, state.currentQslData(), letter(), kDpi).fits()) << wide;
    call->bounds.left = 2325 - wide + 2;
    EXPECT_FALSE(checkSheetFit(doc, state.currentQslData(), letter(), kDpi).fits()) << wide;
}
