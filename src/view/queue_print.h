// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The queue commands: print every queued contact sheet after sheet, load
// the queue into the QSL data without printing, erase the queue. They work
// on the document and the caller's state (its QSL data and queue folder), and
// print through a SheetPrinter, so they run the same in the program, in
// cardwise-cli and in tests.
//
// A queue file is deleted (with auto erase) only once every sheet holding
// its contacts has been printed, and only while it holds exactly what was
// read from it; when a sheet or the job fails, or the user cancels, the run
// stops and the files not completely printed stay. A file with lines that
// do not parse moves to the rejected/ subfolder instead. A journal in the
// queue folder (print_journal.h) lets the next run finish the erasing of a
// run that was killed after its output was handed over.

#include "qso/cards_sent.h"
#include "qso/qso_record.h"
#include "qso/queue_order.h"
#include "view/fit_check.h"
#include "view/sheet_fit.h"

#include <QDate>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CCardwiseDoc;
class CountryFile;
class FolderLock;
class PrintQueue;
struct CardwiseState;
class SheetPrinter;
class TwoSidedSheetPrinter;

struct QueueOptions {
    bool reversedOrder = false; // files in descending name order (any order turned round)
    // The order the files are taken in (queue_order.h). Bureau order needs
    // the country file; without one the run is refused, saying
    // countryError (why there is none).
    QueueOrder order = QueueOrder::File;
    std::shared_ptr<const CountryFile> countries;
    QString countryError;
    bool autoErase = false;     // delete each file once printed
    // Contacts a card takes at least: a two-sided card's other side may
    // show more of them than the side the run is laid out by.
    int perCard = 1;
    // False: one card a sheet whatever the template's sheet of cards says
    // (Export Cards as Images writes a file a card).
    bool sheetOfCards = true;
    int skipLabels = 0;         // Labels media: labels of the first sheet already used
    bool askSkip = true;        // offer skipLabels at the number prompt (else take it as given)
    // The page the sheets are printed on: a run whose labels (or card) do
    // not lie on its paper is refused before anything is printed.
    std::optional<PageGeometry> paper;
    // The file the printer commits its output to, if it has one: the
    // journal looks at it to tell whether a killed run's output was
    // committed.
    QString outputFile;
    // Keep the contacts of the sheets that reached the printer, for the
    // cards-sent list.
    bool keepPrinted = false;
    // The sheets go into files of their own (Export Cards as Images): the
    // messages speak of exporting files.
    bool exportsFiles = false;
    // The cards-sent list that the contacts delivered go into as the run
    // ends (implies keepPrinted). With auto erase the journal carries
    // them, so that a run killed once its output is handed over still
    // adds them, through the next run.
    struct SentList {
        QString file;
        QslVia via = QslVia::Bureau;
        QDate day;
    };
    std::optional<SentList> sentList;
    // The ledger of cards sent (qso/ledger.h) that the contacts delivered
    // go into as the run ends, in the step that settles the queue files;
    // the journal carries them, so that a killed run's are recorded by the
    // next run exactly once. A ledger that cannot be opened for writing
    // refuses the run: the caller asks first (ledgerProblem) and leaves
    // this out when the user prints without it.
    struct LedgerTarget {
        QString file;
        QslVia route = QslVia::Bureau;
        QString output; // the printer's name or the output file, for the rows
    };
    std::optional<LedgerTarget> ledger;
    // One run at a time works on a queue folder. The caller's own hold
    // (holdQueueForRun), if it took one; else the run takes it, waiting
    // for another run with waitForOtherRun (telling waiting once), or
    // refusing at once.
    const FolderLock* hold = nullptr;
    bool waitForOtherRun = false;
    std::function<void()> waiting;
    // The fit check (fit_check.h), once the run knows its first label and
    // before it prints anything: the labels are measured at dpi, the
    // output's resolution, and when a text is cut, `cut` is told and says
    // whether the run goes ahead (false: Refused, nothing printed or
    // erased; `cut` has said why). None: no check.
    struct FitCheckStep {
        int dpi = 1200;
        std::function<bool(const FitCheck&)> cut;
    };
    std::optional<FitCheckStep> fitCheck;
    // Nothing said through the prompts at the end (a walk of the queue
    // that prints nothing).
    bool quiet = false;
    // The printer given, when it prints a card's two sides. One that turns
    // the stack has the run record the first sides once they are handed
    // over; and a run stopped after that (killed, or the second sides
    // declined or refused) leaves them recorded (printedFirstSides), so
    // that the next run prints only their second sides through it.
    TwoSidedSheetPrinter* twoSided = nullptr;
    // What the run does with such a record: ask (Yes prints the second
    // sides, No prints both sides again), print the second sides (and only
    // them: the rest of the queue waits for the next run), or drop the
    // record and print the queue as if they had never printed.
    enum class FirstSides { Ask, PrintSecondSides, PrintBothAgain };
    // Turning the stack: the file the first sides' job commits to, if it
    // has one (as outputFile is then the second sides').
    QString firstSidesFile;
    FirstSides firstSides = FirstSides::Ask;
};

struct QueueProgress {
    int sheet = 0;           // sheets printed so far, this one included
    int sheetsTotal = 0;     // sheets the run is expected to print
    int contactsOnSheet = 0; // contacts on this sheet
    int contacts = 0;        // contacts on the sheets so far
};

// Called after every sheet; false stops the run after that sheet.
using QueueProgressFn = std::function<bool(const QueueProgress&)>;

struct QueueResult {
    enum class Outcome {
        Done,          // every queued contact read (and printed)
        SkipCancelled, // the number prompt was cancelled: nothing happened
        Cancelled,     // the user stopped the run after a sheet
        Failed,        // a sheet or the print job failed
        Refused,       // the sheet cannot be printed (see printRefusal), or the user kept
                       // the file it would replace: nothing happened
    };
    Outcome outcome = Outcome::Done;
    int sheets = 0;   // sheets delivered to the printer
    int contacts = 0; // contacts on those sheets
    // Labels media: the new "SkipLabels" (the next free label); none when
    // the setting stays as it was.
    std::optional<int> skipLabels;
    QStringList erased; // queue files deleted
    int skippedLines = 0; // lines that did not parse: their labels stayed blank
    QStringList rejected;  // printed files holding such lines, moved to rejected/
    QStringList changed;   // printed files written to during the run: they stay
    QStringList notErased; // printed files the folder would not let go
    QString eraseError;    // why, for the first of them
    // With keepPrinted: the contacts on the sheets delivered, in print order.
    std::vector<QsoRecord> printed;
    // With a sentList: whether every record went into it (this run's and a
    // killed run's), why not, and then the records left out, the user's
    // last copy of them.
    bool listed = true;
    QString listError;
    QByteArray unlistedRecords;
    int listedForKilledRun = 0; // contacts a killed run's journal added to its list
    // Bureau order: the contacts delivered per entity, in bureau order.
    EntityCounts perEntity;
    // With a ledger: whether every delivered contact went into it, why
    // not (the journal then keeps them for the next run), and how many rows
    // this run and a killed run's journal added.
    bool ledgerRecorded = true;
    QString ledgerError;
    int ledgerRows = 0;
    int ledgerRowsForKilledRun = 0;

    // Whether the view must repaint (the QSL data changed).
    bool changedQslData() const { return outcome != Outcome::SkipCancelled && outcome != Outcome::Refused; }
};

// A run refused before anything was printed or taken from the queue.
QueueResult refusedRun();

// A stored "SkipLabels" kept to 0 ... NumX x NumY - 1.
int clampSkipLabels(const CCardwiseDoc& doc, int skipLabels);

// The hold of a queue print on the queue folder (a lock file in it), to
// take before choosing the output when that depends on the queue's
// journal. With wait, as long as another run holds it (telling waiting
// once); else at once. A folder where no lock file can be made gives a
// hold that holds nothing (no other run can erase there either); none
// when another run holds the folder.
std::unique_ptr<FolderLock> holdQueueForRun(const PrintQueue& queue, bool wait,
                                            const std::function<void()>& waiting = {});

// Print Vorn2 Queue. Refuses, with a message and before it asks anything,
// a sheet that printRefusal turns down, a queue that another run holds,
// and an output file that holds the delivered cards of a killed run;
// prompts for the labels to skip in Labels media and reports a stopped run
// through Prompts.
QueueResult PrintWholeQueue(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options,
                            SheetPrinter& printer, const QueueProgressFn& progress = {});

// What the queue print does before it reads the queue: refuses a sheet
// printRefusal turns down (with a message) and, in Labels media, asks the
// labels to skip as it would. The label the run starts on, or nothing when
// it must not start.
std::optional<int> askQueueStart(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options);

// Preview Vorn2 Queue: prints into `printer` the sheets the queue print
// would print now, from label options.skipLabels on (asked for already),
// in options.reversedOrder. Nothing is erased or journaled whatever
// options.autoErase says, and the QSL data stays as it was; the result has
// no skipLabels. Refused, with a message, as the queue print refuses.
QueueResult PreviewWholeQueue(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options,
                              SheetPrinter& printer);

// The fit check of the sheets a queue print of `files` would print now,
// from label startLabel on, in the run's order: reads the queue and
// prints, erases, journals and says nothing; the QSL data stays as it was.
FitCheck checkQueueFit(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options,
                       const QStringList& files, int startLabel, int dpi);

// Load from Queue: fills the QSL data as the queue print would, up to one
// sheet per file, printing and deleting nothing. A sheet that holds no
// label is refused with a message.
QueueResult LoadFromQueue(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options);

// Fills the QSL data from queue files (paths) the way Load from Queue
// does, from label startLabel on; with firstSheetOnly the reading ends at
// the first full sheet. Returns the next free label.
int loadQslDataFromFiles(CardwiseState& state, const CCardwiseDoc& doc, const QStringList& paths, int startLabel,
                         bool firstSheetOnly);

// Erase Vorn2 Queue: deletes every queue file, asking nothing.
void EraseQueue(const PrintQueue& queue);

// The queue files in the run's order, as the queue print takes them.
QStringList queueFilesInRunOrder(const PrintQueue& queue, const QueueOptions& options);

// Why a run in options.order cannot start (bureau order without a country
// file), if it cannot.
std::optional<QString> orderRefusal(const QueueOptions& options);

// "DL 42, G 17, JA 9, none 2": the count per entity of a bureau run.
QString entityReport(const EntityCounts& counts);

// Sheets a queue print of these files would print (files that cannot be
// read count as none), from label startLabel on.
int countQueueSheets(const PrintQueue& queue, const QStringList& files, int perCard, int perSheet, int startLabel);
