// SPDX-License-Identifier: GPL-3.0-or-later
// The process that the crash test kills while it prints the queue:
//
//   print_child [--two-sided [--one-side [--second-sides]]] [--stop-after-commit] [--ledger FILE] QUEUE OUT [SENT]
//
// prints the queue folder with auto erase, one contact per sheet, into
// OUT: one callsign a line, written all at once when the run finishes, as
// the PDF file is committed (no file for no sheet). OUT is taken as the program takes a PDF
// file: beside it when it holds the cards of a killed run. With SENT the
// contacts printed go into that cards-sent list. It says "R" on standard
// output when it starts and "D" when the run is over; with
// --stop-after-commit it says "C" once OUT is
// committed and waits there to be killed. With --ledger the contacts
// printed are recorded in that ledger of cards sent. With --two-sided every
// sheet prints its two sides, one after the other: the lines say "F:CALL"
// for a first side and "B:CALL" for a second. With --one-side the printer
// prints one side of the paper: the first sides go into OUT, the stack is
// turned (at once; with --stop-after-commit it says "C" there and waits to
// be killed) and the second sides go into OUT.back. With --second-sides it
// prints into OUT only the second sides a stopped run left owed (with
// --stop-after-commit saying "C" once OUT is committed), and nothing when
// there are none.

#include "card/card_document.h"
#include "platform/atomic_file.h"
#include "qso/folder_lock.h"
#include "qso/ledger.h"
#include "qso/print_journal.h"
#include "view/cardwise_state.h"
#include "view/queue_print.h"
#include "view/recording_sheet_printer.h"
#include "view/two_sided.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace {

class CommittingPrinter : public RecordingSheetPrinter {
public:
    CommittingPrinter(const CardwiseState& state, QString out, bool stopAfterCommit, const SideDrawer* sides)
        : RecordingSheetPrinter(state), out_(std::move(out)), stopAfterCommit_(stopAfterCommit), sides_(sides)
    {
        deliverAtFinish = true;
    }

    bool printSheet() override
    {
        if (sides_)
            secondSides_.push_back(sides_->secondSide());
        return RecordingSheetPrinter::printSheet();
    }

    // As the PDF printer: no sheet, no file.
    bool finish() override
    {
        if (sheets.empty())
            return RecordingSheetPrinter::finish();
        QByteArray bytes;
        for (size_t i = 0; i < sheets.size(); ++i) {
            const QByteArray side = !sides_ ? QByteArray() : secondSides_[i] ? QByteArray("B:") : QByteArray("F:");
            for (const auto& slot : sheets[i])
                for (const std::string& call : slot)
                    bytes += side + QByteArray::fromStdString(call) + '\n';
        }
        if (!writeFileAtomically(out_, bytes))
            return false;
        if (stopAfterCommit_ && ::write(STDOUT_FILENO, "C", 1) == 1)
            for (;;)
                ::pause();
        return RecordingSheetPrinter::finish();
    }

private:
    QString out_;
    bool stopAfterCommit_;
    const SideDrawer* sides_;
    std::vector<bool> secondSides_;
};

} // namespace

int main(int argc, char** argv)
{
    const bool twoSided = argc > 1 && std::string_view(argv[1]) == "--two-sided";
    if (twoSided) {
        --argc;
        ++argv;
    }
    const bool oneSide = twoSided && argc > 1 && std::string_view(argv[1]) == "--one-side";
    if (oneSide) {
        --argc;
        ++argv;
    }
    const bool secondSides = oneSide && argc > 1 && std::string_view(argv[1]) == "--second-sides";
    if (secondSides) {
        --argc;
        ++argv;
    }
    const bool stopAfterCommit = argc > 1 && std::string_view(argv[1]) == "--stop-after-commit";
    if (stopAfterCommit) {
        --argc;
        ++argv;
    }
    const char* ledger = nullptr;
    if (argc > 2 && std::string_view(argv[1]) == "--ledger") {
        ledger = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: print_child [--two-sided [--one-side [--second-sides]]] [--stop-after-commit] [--ledger FILE] QUEUE OUT [SENT]\n");
        return 3;
    }
    QCoreApplication app(argc, argv);
    CardwiseState state;
    state.queue.setQueueFolder(QString::fromLocal8Bit(argv[1]));
    CCardwiseDoc doc(nullptr);
    QueueOptions options;
    options.autoErase = true;
    if (argc == 4)
        options.sentList = QueueOptions::SentList{QString::fromLocal8Bit(argv[3]), QslVia::Bureau, QDate(2027, 1, 3)};
    if (ledger)
        options.ledger = QueueOptions::LedgerTarget{QString::fromLocal8Bit(ledger), QslVia::Bureau, QString()};
    if (::write(STDOUT_FILENO, "R", 1) != 1)
        return 3;
    const std::unique_ptr<FolderLock> hold = holdQueueForRun(state.queue, true);
    options.hold = hold.get();
    const QString out =
        outputBesideKilledRun(state.queue, QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    options.outputFile = out;
    if (secondSides && printedFirstSides(state.queue) == 0)
        return ::write(STDOUT_FILENO, "D", 1) == 1 ? 0 : 3;
    // One side at a time: the cards are whole once the second sides' file is there.
    if (oneSide && !secondSides) {
        options.outputFile = out + QStringLiteral(".back");
        options.firstSidesFile = out;
    }
    if (secondSides)
        options.firstSides = QueueOptions::FirstSides::PrintSecondSides;
    if (options.ledger)
        options.ledger->output = out;
    CCardwiseDoc back(nullptr);
    CardPair pair;
    pair.first = &doc;
    pair.second = &back;
    SideDrawer sides(pair, state, {});
    CommittingPrinter pages(state, out, stopAfterCommit && (!oneSide || secondSides), twoSided ? &sides : nullptr);
    TwoSidedSheetPrinter bothSides(pages, sides);
    TwoSidedSheetPrinter turning(
        pages, sides, state,
        [&] { return std::make_unique<CommittingPrinter>(state, out + QStringLiteral(".back"), false, &sides); },
        [stopAfterCommit](int) {
            if (stopAfterCommit && ::write(STDOUT_FILENO, "C", 1) == 1)
                for (;;)
                    ::pause();
            return true;
        });
    if (twoSided)
        options.twoSided = oneSide ? &turning : &bothSides;
    SheetPrinter& printer = oneSide ? static_cast<SheetPrinter&>(turning)
                            : twoSided ? static_cast<SheetPrinter&>(bothSides)
                                       : pages;
    const QueueResult result = PrintWholeQueue(state, doc, options, printer);
    // The run is over: killed from here on, it is a finished run.
    if (::write(STDOUT_FILENO, "D", 1) != 1)
        return 3;
    return result.outcome == QueueResult::Outcome::Done && result.listed && result.ledgerRecorded ? 0 : 1;
}
