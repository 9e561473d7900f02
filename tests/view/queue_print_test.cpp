// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/card_document.h"
#include "card/gr_text.h"
#include "qso/dde_link.h"
#include "qso/folder_lock.h"
#include "qso/ledger.h"
#include "qso/print_journal.h"
#include "qso/print_queue.h"
#include "qso/qsl_data.h"
#include "view/cardwise_state.h"
#include "view/queue_print.h"
#include "view/recording_sheet_printer.h"

#include "qso/country_file.h"

#include "cty_fixture.h"
#include "locked_folder.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A complete 19-field log line for the callsign.
std::string logLine(const std::string& call)
{
    return "PA3XYZ;" + call + ";20030412153000;5;;;14025000;;;CW;599;599;;;;;;;;";
}

constexpr Media kQsl = Media::Qsl;
constexpr Media kLabels = Media::Labels;

// A queue file: its name and the callsigns of its lines. A callsign "-"
// writes a line that does not parse; "" a blank line.
struct QueueFile {
    QString name;
    std::vector<std::string> calls;
};

// n callsigns prefix1 ... prefixN.
std::vector<std::string> calls(const std::string& prefix, int n)
{
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(prefix + std::to_string(i));
    return out;
}

// A sheet as text: "slot=call,call slot=call ..." over the used slots.
std::string describe(const RecordingSheetPrinter::Sheet& sheet)
{
    std::string out;
    for (int slot : RecordingSheetPrinter::usedSlots(sheet)) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(slot) + '=';
        for (size_t i = 0; i < sheet[size_t(slot)].size(); ++i)
            out += (i ? "," : "") + sheet[size_t(slot)][i];
    }
    return out;
}

// Slots first ... first + n - 1 holding prefix<from> onwards, one each.
std::string oneEach(int first, const std::string& prefix, int from, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? " " : "") + std::to_string(first + i) + '=' + prefix + std::to_string(from + i);
    return out;
}

std::vector<std::string> describeAll(const RecordingSheetPrinter& printer)
{
    std::vector<std::string> out;
    for (const auto& sheet : printer.sheets)
        out.push_back(describe(sheet));
    return out;
}

struct QueueTest : testing::Test {
    // This test's own state, shared with no other test.
    CardwiseState state;
    TempDir dir;
    ScriptedPrompts prompts;
    CCardwiseDoc doc{nullptr};
    RecordingSheetPrinter printer{state};
    QueueOptions options;

    QueueTest()
    {
        state.setPrompts(&prompts);
        state.queue.setQueueFolder(dir.path());
        options.autoErase = true;
    }

    void writeOne(const QueueFile& file)
    {
        QByteArray bytes;
        for (const std::string& call : file.calls)
            bytes += QByteArray::fromStdString(call == "-" ? "not a log line" : call.empty() ? "" : logLine(call)) + "\r\n";
        dir.write(file.name, bytes);
    }
    void write(const std::vector<QueueFile>& files)
    {
        for (const QueueFile& f : files)
            writeOne(f);
    }

    // Indexed time codes make a card take perCard contacts.
    void setPerCard(int perCard)
    {
        auto text = std::make_unique<CGrText>();
        text->text = "<CALL>";
        if (perCard > 1)
            text->text += " <TIME" + std::to_string(perCard - 1) + ">";
        doc.appendObject(std::move(text));
        ASSERT_EQ(doc.QsosPerCard(), perCard);
    }

    bool exists(const QString& name) const { return QFileInfo::exists(dir.filePath(name)); }
};

// --- The queue print's scenarios through a recording printer.

struct Scenario {
    const char* what;
    Media media;
    int perCard;
    bool reversed;
    std::optional<int> skipAnswer; // the number prompt's answer (Labels media); none cancels
    std::vector<QueueFile> files;
    std::vector<std::string> sheets;
    std::optional<int> skipLabels; // afterwards
};

std::vector<Scenario> scenarios()
{
    return {
        {"QSL media, files of 2, 0 and 1 lines: three one-page sheets",
         kQsl, 1, false, {},
         {{"a.cwq", {"A1", "A2"}}, {"b.cwq", {}}, {"c.cwq", {"C1"}}},
         {"0=A1", "0=A2", "0=C1"}, {}},
        {"Labels 3 x 7, skip 5, 20 lines: 16 contacts on the first sheet, 4 on the second",
         kLabels, 1, false, 5,
         {{"q.cwq", calls("L", 20)}},
         {oneEach(5, "L", 1, 16), oneEach(0, "L", 17, 4)}, 4},
        {"Labels, perCard 2, two files of 3 lines: two cards each, one sheet",
         kLabels, 2, false, 0,
         {{"a.cwq", {"A1", "A2", "A3"}}, {"b.cwq", {"B1", "B2", "B3"}}},
         {"0=A1,A2 1=A3 2=B1,B2 3=B3"}, 4},
        {"a sheet filled exactly by the last line prints once",
         kLabels, 1, false, 19,
         {{"a.cwq", {"A1"}}, {"b.cwq", {"B1"}}},
         {"19=A1 20=B1"}, 0},
        {"QSL media, perCard 2: a file ending inside a card prints that card",
         kQsl, 2, false, {},
         {{"a.cwq", {"A1", "A2", "A3"}}},
         {"0=A1,A2", "0=A3"}, {}},
        {"reversed order takes files by descending name, lines in file order",
         kQsl, 1, true, {},
         {{"1.cwq", {"X1"}}, {"2.cwq", {"Y1", "Y2"}}, {"10.cwq", {"Z1"}}},
         {"0=Y1", "0=Y2", "0=Z1", "0=X1"}, {}},
        {"an answer beyond the sheet starts on its last label",
         kLabels, 1, false, 99,
         {{"a.cwq", {"A1", "A2"}}},
         {"20=A1", "0=A2"}, 1},
    };
}

class QueueScenario : public QueueTest, public testing::WithParamInterface<Scenario> {};

TEST_P(QueueScenario, PrintsTheSheetsAndErasesTheQueue)
{
    const Scenario& s = GetParam();
    doc.setMedia(s.media);
    setPerCard(s.perCard);
    write(s.files);
    options.reversedOrder = s.reversed;
    if (s.media == kLabels)
        prompts.numbers.push_back(s.skipAnswer);

    const QueueResult result = PrintWholeQueue(state, doc, options, printer);

    EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(describeAll(printer), s.sheets);
    EXPECT_EQ(result.sheets, int(s.sheets.size()));
    EXPECT_EQ(result.skipLabels, s.skipLabels);
    EXPECT_EQ(printer.finishCalls, 1);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("|").toStdString();
    EXPECT_FALSE(state.queue.QueueHasFiles());
    EXPECT_EQ(result.erased.size(), qsizetype(s.files.size()));
    // The view goes on showing the last sheet.
    ASSERT_NE(state.currentQslData(), nullptr);
    EXPECT_EQ(describe(printer.sheets.back()), s.sheets.back());
    if (s.media == kLabels) {
        ASSERT_EQ(prompts.numberPrompts.size(), 1u);
        EXPECT_EQ(prompts.numberPrompts[0], "Printing, number\r\nlabels to skip:");
    } else {
        EXPECT_TRUE(prompts.numberPrompts.empty());
    }
}

// The preview draws exactly the sheets the print would, and leaves the
// queue, its folder, the QSL data and the skip as they were.
TEST_P(QueueScenario, ThePreviewDrawsTheSameSheetsAndChangesNothing)
{
    const Scenario& s = GetParam();
    doc.setMedia(s.media);
    setPerCard(s.perCard);
    write(s.files);
    options.reversedOrder = s.reversed;
    options.skipLabels = s.skipAnswer.value_or(0);
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    std::map<QString, QByteArray> bytes;
    for (const QString& name : before)
        bytes[name] = dir.read(name);
    state.AllocateQslData(1, 1);
    const QslData* shown = state.currentQslData();

    const QueueResult result = PreviewWholeQueue(state, doc, options, printer);

    EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(describeAll(printer), s.sheets);
    EXPECT_EQ(result.sheets, int(s.sheets.size()));
    EXPECT_FALSE(result.skipLabels);
    EXPECT_TRUE(result.erased.isEmpty());
    EXPECT_TRUE(prompts.numberPrompts.empty());
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("|").toStdString();
    EXPECT_EQ(state.currentQslData(), shown);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
    for (const QString& name : before)
        EXPECT_EQ(dir.read(name), bytes[name]) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Queue, QueueScenario, testing::ValuesIn(scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) { return "case" + std::to_string(info.index); });

TEST_F(QueueTest, CancellingTheSkipPromptPrintsNothingAndLeavesNoQslData)
{
    doc.setMedia(kLabels);
    writeOne({"a.cwq", {"A1", "A2"}});
    state.AllocateQslData(3, 7);
    prompts.numbers.push_back(std::nullopt);

    const QueueResult result = PrintWholeQueue(state, doc, options, printer);

    EXPECT_EQ(result.outcome, QueueResult::Outcome::SkipCancelled);
    EXPECT_FALSE(result.changedQslData());
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_EQ(printer.finishCalls, 0);
    EXPECT_EQ(state.currentQslData(), nullptr);
    EXPECT_FALSE(result.skipLabels);
    EXPECT_TRUE(exists("a.cwq"));
}

TEST_F(QueueTest, TheSkipOfferIsTheStoredValueKeptToTheSheet)
{
    doc.setMedia(kLabels);
    LabelGeometry sheet = doc.labelGeometry();
    sheet.numX = 2;
    sheet.numY = 3;
    doc.setLabelGeometry(sheet);
    writeOne({"a.cwq", {"A1"}});
    for (int stored : {4, 50, -3}) {
        prompts.numbers.push_back(std::nullopt);
        options.skipLabels = stored;
        PrintWholeQueue(state, doc, options, printer);
    }
    ASSERT_EQ(prompts.numberRequests.size(), 3u);
    EXPECT_EQ(prompts.numberRequests[0].value, 4);
    EXPECT_EQ(prompts.numberRequests[1].value, 5);
    EXPECT_EQ(prompts.numberRequests[2].value, 0);
    EXPECT_EQ(prompts.numberRequests[0].minimum, 0);
    EXPECT_EQ(prompts.numberRequests[0].maximum, 5);
}

TEST_F(QueueTest, WithoutAskingTheGivenSkipIsUsed)
{
    doc.setMedia(kLabels);
    writeOne({"a.cwq", {"A1", "A2"}});
    options.askSkip = false;
    options.skipLabels = 7;
    const QueueResult result = PrintWholeQueue(state, doc, options, printer);
    EXPECT_TRUE(prompts.numberPrompts.empty());
    EXPECT_EQ(describeAll(printer), std::vector<std::string>{"7=A1 8=A2"});
    EXPECT_EQ(result.skipLabels, 9);
}

TEST_F(QueueTest, WithoutAutoEraseTheQueueStays)
{
    write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1"}}});
    options.autoErase = false;
    const QueueResult result = PrintWholeQueue(state, doc, options, printer);
    EXPECT_EQ(printer.sheets.size(), 2u);
    EXPECT_TRUE(exists("a.cwq"));
    EXPECT_TRUE(exists("b.cwq"));
    EXPECT_TRUE(result.erased.isEmpty());
}

TEST_F(QueueTest, ProgressCountsSheetsOfTheTotalAndContacts)
{
    doc.setMedia(kLabels);
    write({{"a.cwq", calls("A", 20)}, {"b.cwq", {"B1", "-"}}});
    options.askSkip = false;
    options.skipLabels = 5;
    std::vector<std::string> seen;
    PrintWholeQueue(state, doc, options, printer, [&](const QueueProgress& p) {
        seen.push_back(std::to_string(p.sheet) + "/" + std::to_string(p.sheetsTotal) + ":" +
                       std::to_string(p.contactsOnSheet) + "," + std::to_string(p.contacts));
        return true;
    });
    // The line that does not parse takes a label but is no contact.
    EXPECT_EQ(seen, (std::vector<std::string>{"1/2:16,16", "2/2:5,21"}));
}

// --- Bureau order: files sorted by their first contact, each file whole.

TEST_F(QueueTest, BureauOrderWithoutACountryFileIsRefusedBeforeAnything)
{
    write({{"a.cwq", {"W1AA"}}, {"b.cwq", {"DL1AA"}}});
    options.order = QueueOrder::Bureau;

    const QueueResult result = PrintWholeQueue(state, doc, options, printer);
    EXPECT_EQ(result.outcome, QueueResult::Outcome::Refused);
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_TRUE(exists("a.cwq") && exists("b.cwq"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("install hamradio-files")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].contains("Nothing was printed"));

    EXPECT_EQ(PreviewWholeQueue(state, doc, options, printer).outcome, QueueResult::Outcome::Refused);
    EXPECT_FALSE(askQueueStart(state, doc, options));
    EXPECT_TRUE(printer.sheets.empty());
    // The other orders go on without one.
    options.order = QueueOrder::Call;
    EXPECT_EQ(PrintWholeQueue(state, doc, options, printer).outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(describeAll(printer), (std::vector<std::string>{"0=DL1AA", "0=W1AA"}));
}

TEST_F(QueueTest, BureauOrderKeepsAStationsCardsTogetherAndErasesOnlyWhatWasDelivered)
{
    std::optional<CountryFile> countries = CountryFile::parse(QByteArray(kSmallCtyDat));
    ASSERT_TRUE(countries);
    doc.setMedia(kLabels);
    options.askSkip = false;
    options.skipLabels = 0;
    options.order = QueueOrder::Bureau;
    options.countries = std::make_shared<const CountryFile>(std::move(*countries));
    // 21 labels a sheet: JA's file fills the first sheet past its end.
    write({{"a.cwq", calls("W1A", 3)}, {"b.cwq", calls("JA1A", 10)}, {"c.cwq", calls("DL1A", 10)},
           {"d.cwq", calls("G4A", 2)}});
    printer.failAtSheet = 2;

    const QueueResult result = PrintWholeQueue(state, doc, options, printer);

    EXPECT_EQ(result.outcome, QueueResult::Outcome::Failed);
    // DL, G, then JA: its last label went onto the sheet that failed.
    ASSERT_EQ(printer.sheets.size(), 1u);
    EXPECT_EQ(describe(printer.sheets[0]),
              oneEach(0, "DL1A", 1, 10) + " " + oneEach(10, "G4A", 1, 2) + " " + oneEach(12, "JA1A", 1, 9));
    EXPECT_FALSE(exists("c.cwq"));
    EXPECT_FALSE(exists("d.cwq"));
    EXPECT_TRUE(exists("b.cwq"));
    EXPECT_TRUE(exists("a.cwq"));
    // Only what reached the printer counts.
    EXPECT_EQ(entityReport(result.perEntity), "DL 10, G 2, JA 9");
}

// --- The auto-erase rule: a file goes only once its contacts are printed.

TEST_F(QueueTest, AFailingSheetStopsTheRunAndKeepsWhatWasNotPrinted)
{
    write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1", "B2"}}, {"c.cwq", {"C1"}}});
    printer.failAtSheet = 2;

    const QueueResult result = PrintWholeQueue(state, doc, options, printer);

    EXPECT_EQ(result.outcome, QueueResult::Outcome::Failed);
    EXPECT_EQ(describeAll(printer), std::vector<std::string>{"0=A1"});
    EXPECT_EQ(result.sheets, 1);
    EXPECT_FALSE(exists("a.cwq"));
    EXPECT_TRUE(exists("b.cwq"));
    EXPECT_TRUE(exists("c.cwq"));
    // One message, not one per sheet.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("sheet 2 failed")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].contains("stay in the queue"));
}

TEST_F(QueueTest, FilesOnALastSheetThatFailsAllStay)
{
    doc.setMedia(kLabels);
    options.askSkip = false;
    write({{"a.cwq", {"A1", "A2"}}, {"b.cwq", {"B1"}}});
    printer.failAtSheet = 1;

    const QueueResult result = PrintWholeQueue(state, doc, options, printer);

    EXPECT_EQ(result.outcome, QueueResult::Outcome::Failed);
    EXPECT_TRUE(exists("a.cwq"));
    EXPECT_TRUE(exists("b.cwq"));
    // Nothing reached the sheet, so its labels are still free.
    EXPECT_FALSE(result.skipLabels);
}

TEST_F(QueueTest, OneJobErasesOnlyOnceTheJobIsTaken)
{
    write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1"}}});
    printer.deliverAtFinish = true;
    bool keptWhilePrinting = true;
    const QueueResult result = PrintWholeQueue(state, doc, options, printer, [&](const QueueProgress&) {
        keptWhilePrinting = keptWhilePrinting && exists("a.cwq") && exists("b.cwq");
        return true;
    });
    EXPECT_TRUE(keptWhilePrinting);
    EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
    EXPECT_FALSE(state.queue.QueueHasFiles());
    EXPECT_EQ(result.sheets, 2);
    EXPECT_EQ(result.contacts, 2);
}

TEST_F(QueueTest, AJobThatFailsAtTheEndErasesNothing)
{
    doc.setMedia(kLabels);
    options.askSkip = false;
    write({{"a.cwq", calls("A", 30)}, {"b.cwq", {"B1"}}});
    printer.deliverAtFinish = true;
    printer.failAtFinish = true;

    const QueueResult result = PrintWholeQueue(state, doc, options, printer);

    EXPECT_EQ(result.outcome, QueueResult::Outcome::Failed);
    EXPECT_EQ(printer.sheets.size(), 2u);
    EXPECT_EQ(result.sheets, 0);
    EXPECT_TRUE(exists("a.cwq"));
    EXPECT_TRUE(exists("b.cwq"));
    EXPECT_FALSE(result.skipLabels);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("the job failed"));
}

TEST_F(QueueTest, CancelStopsAfterTheSheetAndKeepsWhatWasNotAllPrinted)
{
    doc.setMedia(kLabels);
    options.askSkip = false;
    // a fills the first sheet exactly; b spills over onto a second sheet.
    write({{"a.cwq", calls("A", 21)}, {"b.cwq", calls("B", 25)}, {"c.cwq", {"C1"}}});
    int calls = 0;
    const QueueResult result = PrintWholeQueue(state, doc, options, printer, [&](const QueueProgress& p) {
        ++calls;
        EXPECT_EQ(p.sheetsTotal, 3);
        return p.sheet < 2;
    });

    EXPECT_EQ(calls, 2);
    EXPECT_EQ(result.outcome, QueueResult::Outcome::Cancelled);
    EXPECT_EQ(result.sheets, 2);
    EXPECT_EQ(result.contacts, 42);
    EXPECT_FALSE(exists("a.cwq"));
    EXPECT_TRUE(exists("b.cwq")); // 4 of its contacts were never printed
    EXPECT_TRUE(exists("c.cwq"));
    EXPECT_EQ(result.skipLabels, 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("cancelled after 2 of 3 sheets"));
}

TEST_F(QueueTest, CancelAfterTheLastSheetIsNoCancel)
{
    writeOne({"a.cwq", {"A1"}});
    const QueueResult result =
        PrintWholeQueue(state, doc, options, printer, [](const QueueProgress&) { return false; });
    EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
    EXPECT_FALSE(exists("a.cwq"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(QueueTest, AnEmptyQueuePrintsNothing)
{
    const QueueResult result = PrintWholeQueue(state, doc, options, printer);
    EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_EQ(printer.finishCalls, 1);
}

TEST(QueueSheetCount, MatchesTheRunsArithmetic)
{
    CardwiseState state;
    TempDir dir;
    state.queue.setQueueFolder(dir.path());
    const std::string line = logLine("X") + "\n";
    auto lines = [&](int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += QByteArray::fromStdString(line);
        return b;
    };
    dir.write("a.cwq", lines(20));
    dir.write("b.cwq", lines(3));
    dir.write("c.cwq", lines(0));
    const QStringList files{"a.cwq", "b.cwq", "c.cwq", "missing.cwq"};
    EXPECT_EQ(countQueueSheets(state.queue, files, 1, 21, 5), 2); // 16 + 7
    EXPECT_EQ(countQueueSheets(state.queue, files, 1, 21, 0), 2);
    EXPECT_EQ(countQueueSheets(state.queue, files, 1, 1, 0), 23);
    EXPECT_EQ(countQueueSheets(state.queue, files, 2, 1, 0), 12); // 10 + 2 cards
    EXPECT_EQ(countQueueSheets(state.queue, {"a.cwq"}, 1, 20, 0), 1);
    EXPECT_EQ(countQueueSheets(state.queue, {"c.cwq"}, 1, 1, 0), 0);
    state.queue.setQueueFolder(QString());
}

// --- Lines that do not parse: counted, and their file kept aside.

TEST_F(QueueTest, ALineThatDoesNotParseIsCountedAndItsFileMovesToRejected)
{
    struct Bad {
        const char* what;
        QByteArray line;
    };
    const std::string good = logLine("A2");
    const std::vector<Bad> bad = {
        {"no log line", "not a log line"},
        {"a line of 3 MB", QByteArray(3 << 20, 'x')},
        {"a zero byte inside the start time",
         QByteArray::fromStdString(good).replace("20030412", QByteArray("2003") + '\0' + QByteArray("0412"))},
    };
    doc.setMedia(kLabels);
    options.askSkip = false;
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        printer.sheets.clear();
        prompts.messages.clear();
        QDir(dir.filePath("rejected")).removeRecursively();
        dir.write("a.cwq", QByteArray::fromStdString(logLine("A1")) + "\n" + b.line + "\n\n" +
                               QByteArray::fromStdString(logLine("A3")) + "\n");
        writeOne({"b.cwq", {"B1"}});

        const QueueResult result = PrintWholeQueue(state, doc, options, printer);

        // The line keeps its label, left blank.
        EXPECT_EQ(describeAll(printer), std::vector<std::string>{"0=A1 2=A3 3=B1"});
        EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
        EXPECT_EQ(result.skippedLines, 1);
        EXPECT_EQ(result.erased, QStringList{"b.cwq"});
        EXPECT_EQ(result.rejected, QStringList{"a.cwq"});
        EXPECT_FALSE(state.queue.QueueHasFiles());
        EXPECT_TRUE(QFileInfo(dir.filePath("rejected/a.cwq")).isFile());
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].contains("1 line of the queue could not be read")) << prompts.messages[0].toStdString();
        EXPECT_TRUE(prompts.messages[0].contains("rejected"));
    }
}

TEST_F(QueueTest, ARejectedFileNeverReplacesOneRejectedBefore)
{
    dir.write("rejected/a.cwq", "earlier");
    writeOne({"a.cwq", {"A1", "-"}});
    const QueueResult result = PrintWholeQueue(state, doc, options, printer);
    EXPECT_EQ(result.rejected, QStringList{"a.cwq"});
    EXPECT_EQ(dir.read("rejected/a.cwq"), "earlier");
    EXPECT_TRUE(QFileInfo(dir.filePath("rejected/a.cwq.2")).isFile());
}

// --- A file is erased only while it holds what was printed from it.

TEST_F(QueueTest, AFileWrittenToDuringTheRunStaysWithItsNewContacts)
{
    write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1"}}, {"c.cwq", {"C1"}}});
    printer.deliverAtFinish = true;
    // The logger adds a contact to a and puts a new file in place of b
    // after both were read, and writes d, which the run never listed.
    PrintWholeQueue(state, doc, options, printer, [&](const QueueProgress& p) {
        if (p.sheet == 2) {
            QFile a(dir.filePath("a.cwq"));
            EXPECT_TRUE(a.open(QIODevice::Append));
            a.write(QByteArray::fromStdString(logLine("A2")) + "\r\n");
            const QString fresh = dir.write("b.new", QByteArray::fromStdString(logLine("B9")) + "\n");
            EXPECT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(dir.filePath("b.cwq")).constData()), 0);
            writeOne({"d.cwq", {"D1"}});
        }
        return true;
    });
    EXPECT_EQ(describeAll(printer), (std::vector<std::string>{"0=A1", "0=B1", "0=C1"}));
    EXPECT_FALSE(exists("c.cwq"));
    EXPECT_TRUE(exists("d.cwq"));
    ASSERT_EQ(state.queue.ListQueueFiles(false), (QStringList{"a.cwq", "b.cwq", "d.cwq"}));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("2 queue files were written to while printing")) << prompts.messages[0].toStdString();

    // The next run prints what they hold now.
    printer.sheets.clear();
    const QueueResult next = PrintWholeQueue(state, doc, options, printer);
    EXPECT_EQ(describeAll(printer), (std::vector<std::string>{"0=A1", "0=A2", "0=B9", "0=D1"}));
    EXPECT_EQ(next.erased.size(), 3);
    EXPECT_FALSE(state.queue.QueueHasFiles());
}

// A file is taken aside under a longer name before it is erased; one
// whose name leaves no room for that is checked where it is.
TEST_F(QueueTest, AFileWithTheLongestNameIsErasedToo)
{
    const QString longest = QString(251, QLatin1Char('~')) + ".cwq";
    write({{"a.cwq", {"A1"}}, {longest, {"L1"}}});
    const QueueResult result = PrintWholeQueue(state, doc, options, printer);
    EXPECT_EQ(describeAll(printer), (std::vector<std::string>{"0=A1", "0=L1"}));
    EXPECT_EQ(result.erased, (QStringList{"a.cwq", longest}));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('\n').toStdString();
}

// A logger thread appends contacts to the queue files while they print:
// a file that is gone had every line it ever held printed.
TEST_F(QueueTest, ALoggerWritingDuringThePrintLosesNoContact)
{
    for (bool atFinish : {false, true}) {
        SCOPED_TRACE(atFinish ? "one job" : "sheet by sheet");
        printer = RecordingSheetPrinter(state);
        printer.deliverAtFinish = atFinish;
        constexpr int kFiles = 60;
        std::map<QString, std::vector<std::string>> written;
        for (int i = 0; i < kFiles; ++i) {
            const QString name = QStringLiteral("q%1.cwq").arg(i, 3, 10, QLatin1Char('0'));
            writeOne({name, {"F" + std::to_string(i)}});
            written[name] = {"F" + std::to_string(i)};
        }
        std::atomic<bool> stop{false};
        std::thread logger([&] {
            std::mt19937 random(7);
            for (int n = 0; !stop; ++n) {
                // Every other file, so that the rest surely go.
                const int file = int(random() % (kFiles / 2)) * 2;
                const QString name = QStringLiteral("q%1.cwq").arg(file, 3, 10, QLatin1Char('0'));
                const std::string call = "L" + std::to_string(n);
                const std::string line = logLine(call) + "\n";
                // One write with O_APPEND, as a logger appends a line.
                const int fd = ::open(QFile::encodeName(dir.filePath(name)).constData(), O_WRONLY | O_APPEND);
                if (fd >= 0) {
                    if (::write(fd, line.data(), line.size()) == ssize_t(line.size()))
                        written[name].push_back(call);
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        });
        PrintWholeQueue(state, doc, options, printer, [](const QueueProgress&) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            return true;
        });
        stop = true;
        logger.join();

        std::multiset<std::string> printed;
        for (const auto& sheet : printer.sheets)
            for (const auto& slot : sheet)
                printed.insert(slot.begin(), slot.end());
        int untouchedLeft = 0;
        for (const auto& [name, calls] : written) {
            if (exists(name)) {
                untouchedLeft += calls.size() == 1;
                continue;
            }
            for (const std::string& call : calls)
                EXPECT_EQ(printed.count(call), 1u) << call << " of the erased " << name.toStdString();
        }
        EXPECT_EQ(untouchedLeft, 0);
        state.queue.EraseQueueFiles();
        prompts.messages.clear();
    }
}

// --- A queue folder that will not let the printed files go.

TEST_F(QueueTest, AReadOnlyQueueFolderIsReportedButThePrintSucceeds)
{
    write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1", "-"}}});
    QueueResult result;
    {
        LockedFolder lock(dir.path());
        if (!lock.locked())
            GTEST_SKIP() << "this file system cannot make a folder read-only for this user";
        result = PrintWholeQueue(state, doc, options, printer);
    }
    EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(printer.sheets.size(), 3u);
    EXPECT_TRUE(result.erased.isEmpty());
    EXPECT_EQ(result.notErased, (QStringList{"a.cwq", "b.cwq"}));
    EXPECT_TRUE(exists("a.cwq"));
    EXPECT_TRUE(exists("b.cwq"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("2 printed queue files could not be erased")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].contains("print again next time"));
}

// --- The journal: a run killed after its output was handed over.

struct JournalCase {
    const char* what;
    PrintJournal::State state;
    bool outputReplaced; // the output file was committed after the journal
    bool erased;         // so the next run erases the journal's files
};

TEST_F(QueueTest, TheNextRunCompletesAJournalWhoseOutputWasHandedOver)
{
    const std::vector<JournalCase> cases = {
        {"delivered", PrintJournal::State::Delivered, false, true},
        {"pending, the output committed since", PrintJournal::State::Pending, true, true},
        {"pending, the output never committed", PrintJournal::State::Pending, false, false},
    };
    TempDir out;
    for (const JournalCase& c : cases) {
        for (const bool aside : {false, true}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(aside ? "a taken aside to be erased" : "a in the queue");
            printer.sheets.clear();
            write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1"}}, {"c.cwq", {"C1"}}});
            const QString output = out.write("out.pdf", "old");
            PrintJournal journal;
            journal.state = c.state;
            journal.output = output;
            journal.outputBefore = queueFileStamp(output);
            journal.entries.push_back({"a.cwq", *queueFileStamp(dir.filePath("a.cwq")), false});
            journal.entries.push_back({"b.cwq", *queueFileStamp(dir.filePath("b.cwq")), false});
            ASSERT_TRUE(writePrintJournal(state.queue, journal));
            // b took a contact after the run read it: it stays whatever the journal says.
            QFile b(dir.filePath("b.cwq"));
            ASSERT_TRUE(b.open(QIODevice::Append));
            b.write(QByteArray::fromStdString(logLine("B2")) + "\n");
            b.close();
            if (c.outputReplaced) {
                const QString fresh = out.write("out.new", "new");
                ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(output).constData()), 0);
            }
            // The run was killed as it took a aside to erase it.
            if (aside) {
                ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("a.cwq")).constData(),
                                   QFile::encodeName(dir.filePath(".printed-a.cwq")).constData()),
                          0);
            }
            ASSERT_FALSE(state.queue.ListQueueFiles(false).contains(".cardwise-print-journal"));

            PrintWholeQueue(state, doc, options, printer);

            std::vector<std::string> expected = {"0=B1", "0=B2", "0=C1"};
            if (!c.erased)
                expected.insert(expected.begin(), "0=A1");
            EXPECT_EQ(describeAll(printer), expected);
            EXPECT_FALSE(state.queue.QueueHasFiles());
            EXPECT_FALSE(QFileInfo::exists(printJournalPath(state.queue)));
            EXPECT_FALSE(exists(".printed-a.cwq"));
            prompts.messages.clear();
        }
    }
}

TEST_F(QueueTest, TheJournalIsGoneAfterARunAndAbsentWhileTheSheetsPrint)
{
    write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1"}}});
    printer.deliverAtFinish = true;
    bool journalWhilePrinting = false;
    PrintWholeQueue(state, doc, options, printer, [&](const QueueProgress&) {
        journalWhilePrinting = journalWhilePrinting || QFileInfo::exists(printJournalPath(state.queue));
        return true;
    });
    EXPECT_FALSE(journalWhilePrinting);
    EXPECT_FALSE(QFileInfo::exists(printJournalPath(state.queue)));
    EXPECT_FALSE(state.queue.QueueHasFiles());
}

TEST_F(QueueTest, AKilledRunsCardsSentRecordsGoIntoItsListOnce)
{
    struct ListCase {
        const char* what;
        bool listReplaced; // the killed run added its records before it died
        int added;         // records the next run adds for it
    };
    const ListCase cases[] = {{"killed before it added them", false, 1}, {"killed after it added them", true, 0}};
    TempDir out;
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1"}}});
        const QString list = out.write("sent.adi", "Cards sent\n<EOH>\n");
        PrintJournal journal;
        journal.state = PrintJournal::State::Delivered;
        journal.entries.push_back({"a.cwq", *queueFileStamp(dir.filePath("a.cwq")), false});
        journal.sentList = list;
        journal.sentListBefore = queueFileStamp(list);
        journal.sentRecords = "<CALL:2>A1 <EOR>\n";
        ASSERT_TRUE(writePrintJournal(state.queue, journal));
        if (c.listReplaced) {
            const QString added = out.write("sent.new", "Cards sent\n<EOH>\n<CALL:2>A1 <EOR>\n");
            ASSERT_EQ(::rename(QFile::encodeName(added).constData(), QFile::encodeName(list).constData()), 0);
        }
        options.sentList = QueueOptions::SentList{list, QslVia::Bureau, QDate(2027, 1, 3)};

        const QueueResult result = PrintWholeQueue(state, doc, options, printer);

        EXPECT_TRUE(result.listed) << result.listError.toStdString();
        EXPECT_EQ(result.listedForKilledRun, c.added);
        const QByteArray bytes = out.read("sent.adi");
        EXPECT_EQ(bytes.count("<CALL:2>A1 "), 1) << bytes.toStdString();
        EXPECT_EQ(bytes.count("<CALL:2>B1 "), 1) << bytes.toStdString();
        EXPECT_FALSE(state.queue.QueueHasFiles());
        EXPECT_FALSE(QFileInfo::exists(printJournalPath(state.queue)));
        // Once done, done: the next run adds nothing of them again.
        PrintWholeQueue(state, doc, options, printer);
        EXPECT_EQ(out.read("sent.adi"), bytes);
    }
}

TEST_F(QueueTest, ARunNeverPrintsOverTheOutputOfAKilledRun)
{
    write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1"}}});
    TempDir out;
    const QString killed = out.write("cards.pdf", "the killed run's cards");
    PrintJournal journal;
    journal.state = PrintJournal::State::Delivered;
    journal.output = killed;
    journal.entries.push_back({"a.cwq", *queueFileStamp(dir.filePath("a.cwq")), false});
    ASSERT_TRUE(writePrintJournal(state.queue, journal));
    options.outputFile = killed;

    const QueueResult refused = PrintWholeQueue(state, doc, options, printer);

    EXPECT_EQ(refused.outcome, QueueResult::Outcome::Refused);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("holds the cards of a print run that was stopped"))
        << prompts.messages[0].toStdString();
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_TRUE(exists("a.cwq") && exists("b.cwq"));
    EXPECT_EQ(deliveredJournalOutput(state.queue), killed);

    // Beside it instead: the first free name.
    out.write("cards-2.pdf", "someone else's");
    EXPECT_EQ(outputBesideKilledRun(state.queue, out.filePath("other.pdf")), out.filePath("other.pdf"));
    const QString beside = outputBesideKilledRun(state.queue, killed);
    EXPECT_EQ(beside, out.filePath("cards-3.pdf"));
    options.outputFile = beside;
    const QueueResult result = PrintWholeQueue(state, doc, options, printer);
    EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(describeAll(printer), std::vector<std::string>{"0=B1"});
    EXPECT_EQ(out.read("cards.pdf"), "the killed run's cards");
    EXPECT_FALSE(state.queue.QueueHasFiles());
}

TEST_F(QueueTest, OneRunAtATimeWorksOnAQueueFolder)
{
    write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1"}}});
    std::unique_ptr<FolderLock> other = holdQueueForRun(state.queue, false);
    ASSERT_TRUE(other && other->locked());

    // Without waiting: refused, nothing printed or erased.
    const QueueResult refused = PrintWholeQueue(state, doc, options, printer);
    EXPECT_EQ(refused.outcome, QueueResult::Outcome::Refused);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("Another print run is under way")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_TRUE(exists("a.cwq") && exists("b.cwq"));
    EXPECT_FALSE(holdQueueForRun(state.queue, false)) << "a second hold while one is held";

    // Waiting: told once, and the run goes on when the other lets go.
    options.waitForOtherRun = true;
    int told = 0;
    options.waiting = [&] { ++told; };
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.reset();
    });
    const QueueResult waited = PrintWholeQueue(state, doc, options, printer);
    letGo.join();
    EXPECT_EQ(waited.outcome, QueueResult::Outcome::Done);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(describeAll(printer), (std::vector<std::string>{"0=A1", "0=B1"}));
    EXPECT_FALSE(state.queue.QueueHasFiles());
    EXPECT_FALSE(exists(".cardwise-print.lock"));
}

TEST_F(QueueTest, TwoRunsStartedTogetherPrintEveryContactOnce)
{
    std::vector<QueueFile> files;
    for (int i = 0; i < 300; ++i)
        files.push_back({QStringLiteral("q%1.cwq").arg(i, 3, 10, QLatin1Char('0')), {"C" + std::to_string(i)}});
    write(files);
    struct Run {
        CardwiseState state;
        RecordingSheetPrinter printer{state};
    };
    Run runs[2];
    std::vector<std::thread> threads;
    for (Run& run : runs) {
        run.state.setPrompts(&prompts);
        run.state.queue.setQueueFolder(dir.path());
        threads.emplace_back([&] {
            QueueOptions wait = options;
            wait.waitForOtherRun = true;
            PrintWholeQueue(run.state, doc, wait, run.printer);
        });
    }
    for (std::thread& t : threads)
        t.join();
    std::map<std::string, int> printed;
    for (const Run& run : runs)
        for (const auto& sheet : run.printer.sheets)
            for (const auto& slot : sheet)
                for (const std::string& call : slot)
                    ++printed[call];
    EXPECT_EQ(printed.size(), 300u);
    for (const auto& [call, times] : printed)
        EXPECT_EQ(times, 1) << call;
    EXPECT_FALSE(state.queue.QueueHasFiles());
}

// --- Load from Queue: fills the QSL data, prints and deletes nothing.

std::string describeQslData(const CardwiseState& state)
{
    const QslData* data = state.currentQslData();
    if (!data)
        return "none";
    RecordingSheetPrinter::Sheet sheet(size_t(data->slotCount()));
    for (int i = 0; i < data->slotCount(); ++i)
        for (int r = 0; r < data->slot(i)->count(); ++r)
            sheet[size_t(i)].push_back(data->slot(i)->at(r).call);
    return describe(sheet);
}

TEST_F(QueueTest, LoadFromQueueStopsAFileAtAFullSheetAndGoesOnWithTheNext)
{
    doc.setMedia(kLabels);
    write({{"a.cwq", calls("A", 25)}, {"b.cwq", {"B1", "B2", "B3"}}});
    prompts.numbers.push_back(0);
    const QueueResult result = LoadFromQueue(state, doc, options);
    EXPECT_EQ(describeQslData(state), oneEach(0, "B", 1, 3));
    EXPECT_EQ(result.skipLabels, 3);
    EXPECT_TRUE(exists("a.cwq"));
    EXPECT_TRUE(exists("b.cwq"));
}

TEST_F(QueueTest, LoadFromQueueContinuesTheCardAcrossFiles)
{
    doc.setMedia(kLabels);
    setPerCard(2);
    write({{"a.cwq", {"A1", "A2", "A3"}}, {"b.cwq", {"B1", "B2"}}});
    prompts.numbers.push_back(2);
    const QueueResult result = LoadFromQueue(state, doc, options);
    // b's count starts again at 0, so B1 and B2 join A3's card and fill it.
    EXPECT_EQ(describeQslData(state), "2=A1,A2 3=A3,B1,B2");
    EXPECT_EQ(result.skipLabels, 4);
}

TEST_F(QueueTest, LoadFromQueueInQslMediaKeepsTheFirstCardOfTheLastFile)
{
    write({{"a.cwq", {"A1", "A2"}}, {"b.cwq", {"B1", "B2"}}});
    const QueueResult result = LoadFromQueue(state, doc, options);
    EXPECT_EQ(describeQslData(state), "0=B1");
    EXPECT_FALSE(result.skipLabels);
    EXPECT_TRUE(prompts.numberPrompts.empty());
}

TEST_F(QueueTest, LoadFromQueueCancelledLeavesNoQslData)
{
    doc.setMedia(kLabels);
    writeOne({"a.cwq", {"A1"}});
    state.AllocateQslData(3, 7);
    prompts.numbers.push_back(std::nullopt);
    EXPECT_EQ(LoadFromQueue(state, doc, options).outcome, QueueResult::Outcome::SkipCancelled);
    EXPECT_EQ(describeQslData(state), "none");
}

TEST_F(QueueTest, EraseQueueDeletesEveryQueueFileAndLeavesTheQslData)
{
    write({{"a.cwq", {"A1"}}, {"b.cwq", {}}});
    dir.write("keep.txt", "x");
    state.AllocateQslData(3, 7);
    EraseQueue(state.queue);
    EXPECT_FALSE(state.queue.QueueHasFiles());
    EXPECT_TRUE(exists("keep.txt"));
    EXPECT_NE(state.currentQslData(), nullptr);
}

} // namespace

// A sheet without labels, or one whose labels run off the paper, is
// refused before anything is asked, printed or erased; the same sheet on
// paper it fits prints.
TEST_F(QueueTest, ASheetThatCannotBePrintedIsRefusedAndTheQueueStays)
{
    // Letter and A4 as a 1200 dpi printer without margins reports them.
    const PageGeometry letter{{0, 0}, {8500, 11000}, {8500, 11000}};
    const PageGeometry a4{{0, 0}, {8268, 11693}, {8268, 11693}};
    // Avery L7160, an A4 sheet of 3 x 7 labels.
    const LabelGeometry l7160{3, 7, 285, 596, 2500, 1500, 2600, 1500};
    struct Case {
        const char* what;
        LabelGeometry sheet;
        std::optional<PageGeometry> paper;
        const char* message; // none: it prints
    };
    const Case cases[] = {
        {"no label across", {0, 7, 100, 100, 2300, 1500, 2350, 1550}, std::nullopt, "holds no label"},
        {"no label down", {3, -2, 100, 100, 2300, 1500, 2350, 1550}, letter, "holds no label"},
        {"L7160 on Letter", l7160, letter, "2.4 mm past the bottom edge"},
        {"L7160 on A4", l7160, a4, nullptr},
    };
    doc.setMedia(kLabels);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write({{"a.cwq", calls("A", 3)}, {"b.cwq", calls("B", 25)}});
        doc.setLabelGeometry(c.sheet);
        options.paper = c.paper;
        prompts.messages.clear();
        prompts.numberRequests.clear();
        prompts.numbers.push_back(0);
        RecordingSheetPrinter sheets{state};

        const QueueResult result = PrintWholeQueue(state, doc, options, sheets);

        if (!c.message) {
            EXPECT_EQ(result.outcome, QueueResult::Outcome::Done);
            EXPECT_EQ(sheets.sheets.size(), 2u);
            EXPECT_FALSE(exists("a.cwq") || exists("b.cwq"));
            continue;
        }
        EXPECT_EQ(result.outcome, QueueResult::Outcome::Refused);
        EXPECT_FALSE(result.changedQslData());
        EXPECT_TRUE(sheets.sheets.empty());
        EXPECT_EQ(sheets.finishCalls, 0);
        EXPECT_EQ(result.contacts, 0);
        EXPECT_FALSE(result.skipLabels);
        EXPECT_TRUE(prompts.numberRequests.empty());
        EXPECT_TRUE(exists("a.cwq") && exists("b.cwq"));
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].contains(QLatin1String(c.message))) << prompts.messages[0].toStdString();
        EXPECT_TRUE(prompts.messages[0].contains("Nothing was printed; the queue files stay."));
        prompts.numbers.clear();
    }
}

TEST_F(QueueTest, LoadFromQueueRefusesASheetWithoutLabels)
{
    doc.setMedia(kLabels);
    LabelGeometry sheet = doc.labelGeometry();
    sheet.numX = 0;
    doc.setLabelGeometry(sheet);
    writeOne({"a.cwq", {"A1"}});
    state.AllocateQslData(3, 7);
    const QueueResult result = LoadFromQueue(state, doc, options);
    EXPECT_EQ(result.outcome, QueueResult::Outcome::Refused);
    EXPECT_FALSE(result.skipLabels);
    EXPECT_TRUE(prompts.numberRequests.empty());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].contains("0 across and 7 down"));
    // The QSL data the view shows stays as it was.
    ASSERT_NE(state.currentQslData(), nullptr);
    EXPECT_EQ(state.currentQslData()->slotCount(), 21);
    EXPECT_TRUE(exists("a.cwq"));
}

// --- The contacts kept for the cards-sent list: only those on sheets that
// surely reached the printer.

TEST_F(QueueTest, ThePrintedContactsAreThoseOfTheSheetsDelivered)
{
    const struct {
        const char* what;
        int failAtSheet;
        bool deliverAtFinish;
        bool failAtFinish;
        std::vector<std::string> printed;
    } cases[] = {
        {"every sheet", 0, false, false, {"A1", "B1", "B2", "C1"}},
        {"a run that fails after the first sheet", 2, false, false, {"A1"}},
        {"one job that is taken", 0, true, false, {"A1", "B1", "B2", "C1"}},
        {"one job that fails at its end", 0, true, true, {}},
    };
    for (const auto& c : cases) {
        write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1", "B2"}}, {"c.cwq", {"C1"}}});
        RecordingSheetPrinter sheets{state};
        sheets.failAtSheet = c.failAtSheet;
        sheets.deliverAtFinish = c.deliverAtFinish;
        sheets.failAtFinish = c.failAtFinish;
        options.keepPrinted = true;
        const QueueResult result = PrintWholeQueue(state, doc, options, sheets);
        std::vector<std::string> printed;
        for (const QsoRecord& r : result.printed)
            printed.push_back(r.call);
        EXPECT_EQ(printed, c.printed) << c.what;
        EXPECT_EQ(int(result.printed.size()), result.contacts) << c.what;
        EraseQueue(state.queue);
    }
    // Not asked for, nothing is kept.
    write({{"a.cwq", {"A1"}}});
    options.keepPrinted = false;
    EXPECT_TRUE(PrintWholeQueue(state, doc, options, printer).printed.empty());
}

// --- The ledger of cards sent: the contacts of the sheets delivered, in
// the order they printed, and nothing of a run that delivered nothing.

TEST_F(QueueTest, TheLedgerHoldsTheContactsOfTheSheetsDeliveredInTheirOrder)
{
    const struct {
        const char* what;
        int failAtSheet;
        bool deliverAtFinish;
        bool failAtFinish;
        int cancelAfterSheet;
        std::vector<QString> recorded;
    } cases[] = {
        {"every sheet", 0, false, false, 0, {"A1", "B1", "B2", "C1"}},
        {"a run that fails at its second sheet", 2, false, false, 0, {"A1"}},
        {"a run cancelled after its second sheet", 0, false, false, 2, {"A1", "B1"}},
        {"one job that is taken", 0, true, false, 0, {"A1", "B1", "B2", "C1"}},
        {"one job that fails at its end", 0, true, true, 0, {}},
    };
    TempDir ledgers;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write({{"a.cwq", {"A1"}}, {"b.cwq", {"B1", "B2"}}, {"c.cwq", {"C1"}}});
        RecordingSheetPrinter sheets{state};
        sheets.failAtSheet = c.failAtSheet;
        sheets.deliverAtFinish = c.deliverAtFinish;
        sheets.failAtFinish = c.failAtFinish;
        const QString file = ledgers.filePath(QStringLiteral("ledger-%1.sqlite").arg(++n));
        options.ledger = QueueOptions::LedgerTarget{file, QslVia::Direct, QStringLiteral("out.pdf")};
        const QueueResult result = PrintWholeQueue(state, doc, options, sheets, [&](const QueueProgress& p) {
            return c.cancelAfterSheet == 0 || p.sheet < c.cancelAfterSheet;
        });
        EXPECT_TRUE(result.ledgerRecorded) << result.ledgerError.toStdString();
        EXPECT_EQ(result.ledgerRows, int(c.recorded.size()));
        EXPECT_FALSE(QFileInfo::exists(printJournalPath(state.queue)));

        QString error;
        const std::unique_ptr<Ledger> ledger = Ledger::open(file, &error);
        ASSERT_TRUE(ledger) << error.toStdString();
        const std::optional<std::vector<LedgerRow>> rows = ledger->rows({}, &error);
        ASSERT_TRUE(rows) << error.toStdString();
        std::vector<QString> recorded;
        for (const LedgerRow& row : *rows) {
            recorded.push_back(row.call);
            EXPECT_EQ(row.route, QslVia::Direct);
            EXPECT_EQ(row.output, "out.pdf");
            EXPECT_EQ(row.band, "20m");
        }
        EXPECT_EQ(recorded, c.recorded);
        EraseQueue(state.queue);
        prompts.messages.clear();
    }
}
