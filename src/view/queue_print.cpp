// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/queue_print.h"

#include "card/card_document.h"
#include "platform/prompts.h"
#include "qso/country_file.h"
#include "qso/folder_lock.h"
#include "qso/ledger.h"
#include "qso/print_journal.h"
#include "qso/print_queue.h"
#include "qso/qsl_data.h"
#include "view/cardwise_state.h"
#include "view/sheet_printer.h"
#include "view/two_sided.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <deque>
#include <vector>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(QueuePrint)
};

// What became of the printed files, for the result and the user.
struct Settlement {
    const PrintQueue* queue = nullptr;
    QStringList erased;
    QStringList rejected;
    QStringList changed;
    QStringList notErased;
    QString error;
    // A killed run's cards-sent records: how many went into its list, and
    // those that would not go.
    int listed = 0;
    QString listError;
    QByteArray unlisted;
    // A killed run's ledger rows: how many went in, or why they would not.
    int ledgerRows = 0;
    QString ledgerError;

    void settle(const QString& name, const std::optional<QueueFileStamp>& stamp, bool rejectedLines)
    {
        QString why;
        switch (settlePrintedQueueFile(*queue, name, stamp, rejectedLines, &why)) {
        case Settled::Erased:
            erased << name;
            break;
        case Settled::Rejected:
            rejected << name;
            break;
        case Settled::Changed:
            changed << name;
            break;
        case Settled::Failed:
            notErased << name;
            if (error.isEmpty())
                error = why;
            break;
        case Settled::Gone:
            break;
        }
    }
};

// Finishes what a run killed after handing over its output left undone:
// its printed files go now, unless they changed since. A run whose output
// may not have been handed over leaves its files to be printed again.
void completeJournal(Settlement& settlement)
{
    const PrintQueue& queue = *settlement.queue;
    const std::optional<PrintJournal> journal = readPrintJournal(queue);
    // Second sides still owed: the run asks first (PrintWholeQueue).
    if (journal && journalOwesSecondSides(*journal)) {
        restoreSetAsideQueueFiles(queue);
        return;
    }
    if (journal && journalDelivered(*journal)) {
        // The list first: once the files are gone, the journal is the
        // records' only copy.
        if (!journalListed(*journal)) {
            QString why;
            if (appendCardsSentRecords(journal->sentList, journal->sentRecords, &why)) {
                settlement.listed = int(journal->sentRecords.count('\n'));
            } else {
                settlement.listError = why;
                settlement.unlisted = journal->sentRecords;
            }
        }
        if (!journal->ledger.isEmpty()) {
            // The ledger tells by the run's id whether the killed run got
            // as far as recording its rows.
            const std::optional<LedgerRun> run = decodeLedgerRun(journal->ledgerRun);
            QString why;
            bool added = false;
            const std::unique_ptr<Ledger> ledger = run ? Ledger::open(journal->ledger, &why, true) : nullptr;
            if (ledger && ledger->record(*run, &why, &added))
                settlement.ledgerRows = added ? int(run->rows.size()) : 0;
            else if (run)
                settlement.ledgerError = why;
        }
        for (const PrintJournal::Entry& e : journal->entries)
            settlement.settle(e.name, e.stamp, e.rejectedLines);
    }
    if (journal && !settlement.ledgerError.isEmpty()) {
        // The journal stays the rows' only copy, without what is done.
        PrintJournal left;
        left.state = PrintJournal::State::Delivered;
        left.ledger = journal->ledger;
        left.ledgerRun = journal->ledgerRun;
        if (writePrintJournal(queue, left)) {
            restoreSetAsideQueueFiles(queue);
            return;
        }
    }
    if (journal || QFileInfo::exists(printJournalPath(queue)))
        removePrintJournal(queue);
    restoreSetAsideQueueFiles(queue);
}

std::optional<int> skipFromUser(Prompts& prompts, const CCardwiseDoc& doc, const QueueOptions& options)
{
    const int last = sheetGrid(doc).slotCount() - 1;
    const int offered = clampSkipLabels(doc, options.skipLabels);
    if (!options.askSkip)
        return offered;
    const std::optional<int> answer =
        prompts.askNumber(Msg::tr("Printing, number\r\nlabels to skip:"), offered, 0, last);
    if (!answer)
        return std::nullopt;
    // The slot must exist, or the first contacts would be dropped unseen.
    return std::clamp(*answer, 0, last);
}

// Why a run on this paper must not start, if it must not.
std::optional<QString> runRefusal(const CCardwiseDoc& doc, const QueueOptions& options)
{
    return options.paper ? printRefusal(doc, *options.paper, options.sheetOfCards) : labelCountRefusal(doc);
}

QueueResult skipCancelled()
{
    QueueResult result;
    result.outcome = QueueResult::Outcome::SkipCancelled;
    return result;
}

QueueResult refused(Prompts& prompts, const QString& why)
{
    prompts.message(why);
    return refusedRun();
}

// Calls f with each contact of the sheet's data, label after label.
template <typename F>
void forEachContact(const QslData* data, F&& f)
{
    for (int i = 0; data && i < data->slotCount(); ++i)
        for (int k = 0; k < data->slot(i)->count(); ++k)
            f(data->slot(i)->at(k));
}

int contactsInQslData(const QslData* data)
{
    if (!data)
        return 0;
    int n = 0;
    for (int i = 0; i < data->slotCount(); ++i)
        n += data->slot(i)->count();
    return n;
}

void freshSheet(CardwiseState& state, const SheetGrid& grid)
{
    state.ClearQslData();
    state.AllocateQslData(grid.numX, grid.numY);
}

// One run of the queue print: the values of the loop and what the files
// need before they may go.
class QueueRun {
    Q_DECLARE_TR_FUNCTIONS(QueuePrint)

public:
    QueueRun(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options, SheetPrinter& printer,
             const QueueProgressFn& progress, std::unique_ptr<Ledger> ledger = {})
        : ledger_(std::move(ledger)), state_(state), options_(options), printer_(printer), progress_(progress), grid_(sheetGrid(doc)),
          labels_(doc.media() == Media::Labels), perCard_(std::max({1, doc.QsosPerCard(), options.perCard})),
          perSheet_(options.sheetOfCards || doc.media() != Media::Qsl ? cardsPerSheet(doc) : 1),
          turning_(options.twoSided && options.twoSided->turnsTheStack())
    {
    }

    QueueResult run(const QStringList& files, int startLabel, Settlement settlement)
    {
        // The sheets show the queue's contacts, never the link's contact in progress.
        const CardwiseState::QueueContacts queueContacts(state_);
        settlement_ = std::move(settlement);
        currentLabel_ = startLabel;
        if (turning_)
            options_.twoSided->setFirstSidesDelivered([this](int sheets) { recordFirstSides(sheets); });
        state_.AllocateQslData(grid_.numX, grid_.numY);
        // The rows are written as the sheets print, and committed as the run settles.
        if (ledger_)
            recorder_ = ledger_->startRun(options_.ledger->route, options_.ledger->output);
        if (progress_)
            sheetsTotal_ = countQueueSheets(state_.queue, files, perCard_, perSheet_, startLabel);

        bool stopped = false;
        for (const QString& file : files) {
            if (!printFile(file)) {
                stopped = true;
                break;
            }
        }
        if (!stopped && pending_ != 0)
            stopped = !printSheet();
        return end(stopped);
    }

private:
    struct Waiting {
        QString name;
        int sheetsNeeded; // the file's contacts are all on the first sheetsNeeded sheets
        std::optional<QueueFileStamp> stamp;
        bool rejectedLines;
    };

    // False when the run must stop.
    bool printFile(const QString& name)
    {
        if (stopRequested())
            return false;
        QueueLineReader reader(state_.queue.queueFilePath(name), kParsedLineLength);
        if (!reader.isOpen())
            return true;
        int recordsInCard = 0;
        int sheetsNeeded = 0;
        int rejected = 0;
        QueueLine line;
        while (reader.next(line)) {
            if (stopRequested())
                return false;
            if (newSheetDue_) {
                newSheetDue_ = false;
                freshSheet(state_, grid_);
            }
            // The line's label stays blank all the same.
            if (!AddQso(state_.currentQslData(), line.text, currentLabel_, line.encoding)) {
                ++rejected;
                ++skippedLines_;
            }
            if (turning_)
                sheetLines_.push_back({currentLabel_, line.encoding, line.text});
            sheetsNeeded = sheet_ + 1;
            ++recordsInCard;
            ++pending_;
            if (recordsInCard >= perCard_) {
                recordsInCard = 0;
                if (++currentLabel_ >= perSheet_) {
                    if (!printSheet())
                        return false;
                    newSheetDue_ = true;
                    currentLabel_ = 0;
                    pending_ = 0;
                }
            }
        }
        reader.close();
        if (options_.autoErase) {
            // An empty file waits behind the one before it, so that the
            // waiting files stay in the order of the sheets they need.
            if (!waiting_.empty())
                sheetsNeeded = std::max(sheetsNeeded, waiting_.back().sheetsNeeded);
            waiting_.push_back({name, sheetsNeeded, reader.stamp(), rejected != 0});
            eraseDelivered();
        }
        // The contacts of two files never share a card.
        if (recordsInCard != 0 && ++currentLabel_ >= perSheet_) {
            currentLabel_ = 0;
            newSheetDue_ = true;
            if (!printSheet())
                return false;
            pending_ = 0;
        }
        return true;
    }

    // A cancel takes effect before anything goes onto the next sheet, so
    // one after the last sheet changes nothing.
    bool stopRequested()
    {
        if (cancelRequested_)
            cancelled_ = true;
        return cancelled_;
    }

    bool printSheet()
    {
        const int onSheet = contactsInQslData(state_.currentQslData());
        if (!printer_.printSheet()) {
            failed_ = true;
            return false;
        }
        ++sheet_;
        contacts_ += onSheet;
        if (turning_)
            printedLines_.push_back(std::move(sheetLines_));
        sheetLines_.clear();
        contactsPerSheet_.push_back(onSheet);
        if (options_.keepPrinted || options_.sentList)
            keepSheet(state_.currentQslData());
        if (options_.order == QueueOrder::Bureau && options_.countries)
            countSheet(state_.currentQslData());
        if (ledger_)
            keepLedgerRows(state_.currentQslData());
        eraseDelivered();
        if (progress_ && !progress_({sheet_, std::max(sheetsTotal_, sheet_), onSheet, contacts_}))
            cancelRequested_ = true;
        return true;
    }

    // The sheet's contacts, for the ledger's rows.
    void keepLedgerRows(const QslData* data)
    {
        forEachContact(data, [this](const QsoRecord& r) { recorder_->addContact(r); });
        recorder_->endSheet();
    }

    void keepSheet(const QslData* data)
    {
        std::vector<QsoRecord>& sheet = printedSheets_.emplace_back();
        forEachContact(data, [&sheet](const QsoRecord& r) { sheet.push_back(r); });
    }

    // Bureau order: where each contact's card goes, sheet after sheet.
    void countSheet(const QslData* data)
    {
        forEachContact(data,
                       [this](const QsoRecord& r) { sheetEntities_.push_back(cardEntity(r, *options_.countries)); });
        sheetEntityEnds_.push_back(sheetEntities_.size());
    }

    // The files wait in the order they were read, which is the order of
    // the sheets they need, so each is looked at once.
    void eraseDelivered()
    {
        const int delivered = printer_.deliveredSheets();
        while (!waiting_.empty() && waiting_.front().sheetsNeeded <= delivered) {
            const Waiting& w = waiting_.front();
            settlement_.settle(w.name, w.stamp, w.rejectedLines);
            waiting_.pop_front();
        }
    }

    // Before the output is handed over, the files it will hold go into the
    // journal, so that a run killed after the handing over still erases
    // them next time. Files that changed while read are left out: they stay.
    bool writeJournal(PrintJournal::State state)
    {
        const PrintJournal journal = makeJournal(state);
        // Turning the stack, the sheets' lines are worth keeping as such.
        if (journal.entries.empty() && !ledger_ && !turning_)
            return false;
        // Without a journal (a read-only folder) the run goes on; only a
        // kill in the next moments would print its files twice.
        return writePrintJournal(state_.queue, journal);
    }

    // The first sides are out: the journal keeps their sheets, so that a
    // run stopped before the second sides are prints only those next time.
    void recordFirstSides(int sheets)
    {
        PrintJournal journal = makeJournal(PrintJournal::State::FirstSides);
        journal.sheets.assign(printedLines_.begin(), printedLines_.begin() + std::min<size_t>(size_t(std::max(sheets, 0)), printedLines_.size()));
        firstSidesRecorded_ = writePrintJournal(state_.queue, journal);
    }

    PrintJournal makeJournal(PrintJournal::State state) const
    {
        PrintJournal journal;
        journal.state = state;
        journal.output = options_.outputFile;
        journal.outputBefore = outputBefore_;
        if (options_.autoErase)
            for (const Waiting& w : waiting_)
                if (w.stamp)
                    journal.entries.push_back({w.name, *w.stamp, w.rejectedLines});
        if (ledger_) {
            journal.ledger = ledger_->path();
            journal.ledgerRun = ledgerRunText_;
        }
        if (options_.sentList) {
            journal.sentList = options_.sentList->file;
            journal.sentListBefore = sentListBefore_;
            journal.sentRecords = sentRecords(sheet_);
        }
        if (turning_ && state == PrintJournal::State::Pending) {
            // Should the first sides' job be handed over and the run
            // killed before it says so, this file tells.
            journal.sheets = printedLines_;
            journal.firstOutput = options_.firstSidesFile;
            journal.firstOutputBefore = firstOutputBefore_;
        }
        return journal;
    }

    // The cards-sent records of the first `sheets` sheets.
    QByteArray sentRecords(int sheets) const
    {
        std::vector<QsoRecord> contacts;
        for (int i = 0; i < sheets && size_t(i) < printedSheets_.size(); ++i)
            contacts.insert(contacts.end(), printedSheets_[size_t(i)].begin(), printedSheets_[size_t(i)].end());
        return cardsSentRecords(contacts, options_.sentList->day, options_.sentList->via);
    }

    // Into the ledger with the journal's run id, so that the next run
    // sees whether they are in. If the ledger will not take them, the
    // journal keeps them (journaled) for the next run.
    void recordLedger(QueueResult& result, bool journaled)
    {
        // Only the delivered sheets' rows; all of them but for a failed job.
        const size_t rows = recorder_->rows(result.sheets);
        if (rows == 0)
            return;
        QString why;
        bool added = false;
        if (recorder_->record(result.sheets, &why, &added)) {
            result.ledgerRows = added ? int(rows) : 0;
            return;
        }
        result.ledgerRecorded = false;
        result.ledgerError = why;
        keptLedgerRun_ = journaled;
    }

    QueueResult end(bool stopped)
    {
        // The rows of every sheet printed, the run printed now.
        if (recorder_)
            recorder_->close();
        bool journaled = false;
        if ((options_.autoErase || ledger_ || turning_) && !failed_) {
            if (!options_.outputFile.isEmpty())
                outputBefore_ = queueFileStamp(options_.outputFile);
            if (options_.sentList)
                sentListBefore_ = queueFileStamp(options_.sentList->file);
            if (recorder_)
                ledgerRunText_ = recorder_->journalText(sheet_);
            if (!options_.firstSidesFile.isEmpty())
                firstOutputBefore_ = queueFileStamp(options_.firstSidesFile);
            journaled = writeJournal(PrintJournal::State::Pending);
        }
        const bool finished = printer_.finish();
        if (turning_)
            options_.twoSided->setFirstSidesDelivered({});
        if (!finished)
            failed_ = true;
        else if (journaled)
            writeJournal(PrintJournal::State::Delivered);
        // The first sides are out and recorded, the second sides are not:
        // the record stays for the next run.
        owesSecondSides_ = !finished && firstSidesRecorded_;

        QueueResult result;
        result.sheets = std::clamp(printer_.deliveredSheets(), 0, sheet_);
        // Into the list before the files go, so that a kill in between
        // leaves the journal to add the records next time.
        result.listed = settlement_.listError.isEmpty();
        result.listError = settlement_.listError;
        result.unlistedRecords = settlement_.unlisted;
        result.listedForKilledRun = settlement_.listed;
        if (options_.sentList) {
            const QByteArray records = sentRecords(result.sheets);
            QString why;
            if (!appendCardsSentRecords(options_.sentList->file, records, &why)) {
                if (result.listed)
                    result.listError = why;
                result.listed = false;
                result.unlistedRecords += records;
            }
        }
        result.ledgerRowsForKilledRun = settlement_.ledgerRows;
        if (recorder_ && (finished || result.sheets > 0))
            recordLedger(result, journaled);
        eraseDelivered();
        const QByteArray keptRows = keptLedgerRun_ ? recorder_->journalText(result.sheets) : QByteArray();
        // Closed (its log folded into the file) while the journal still
        // says the run is not over; what was not committed goes.
        const QString ledgerFile = ledger_ ? ledger_->path() : QString();
        recorder_.reset();
        ledger_.reset();
        if (keptLedgerRun_) {
            // Settled but for the ledger: the journal keeps its rows alone.
            PrintJournal left;
            left.state = PrintJournal::State::Delivered;
            left.ledger = ledgerFile;
            left.ledgerRun = keptRows;
            if (!writePrintJournal(state_.queue, left))
                removePrintJournal(state_.queue);
        } else if (journaled && !owesSecondSides_) {
            removePrintJournal(state_.queue);
        }

        for (int i = 0; i < result.sheets; ++i)
            result.contacts += contactsPerSheet_[size_t(i)];
        // Only what surely reached the printer counts as sent.
        for (int i = 0; i < result.sheets && size_t(i) < printedSheets_.size(); ++i)
            for (QsoRecord& r : printedSheets_[size_t(i)])
                result.printed.push_back(std::move(r));
        if (options_.order == QueueOrder::Bureau && options_.countries) {
            // Only what surely reached the printer.
            const size_t delivered =
                result.sheets > 0 && size_t(result.sheets) <= sheetEntityEnds_.size()
                    ? sheetEntityEnds_[size_t(result.sheets) - 1]
                    : 0;
            sheetEntities_.resize(std::min(delivered, sheetEntities_.size()));
            result.perEntity = countEntities(sheetEntities_);
        }
        result.erased = settlement_.erased;
        result.skippedLines = skippedLines_;
        result.rejected = settlement_.rejected;
        result.changed = settlement_.changed;
        result.notErased = settlement_.notErased;
        result.eraseError = settlement_.error;
        if (failed_)
            result.outcome = QueueResult::Outcome::Failed;
        else if (cancelled_)
            result.outcome = QueueResult::Outcome::Cancelled;
        if (labels_) {
            // A stopped run ends after a full sheet; if none reached the
            // printer, the labels of the first sheet are still unused.
            if (!stopped && finished)
                result.skipLabels = currentLabel_;
            else if (result.sheets > 0)
                result.skipLabels = 0;
        }
        report(result);
        return result;
    }

    // One message for everything the user should know about the run; each
    // case a whole sentence, so that a translation can say it its own way.
    void report(const QueueResult& result) const
    {
        if (options_.quiet)
            return;
        QStringList parts;
        const bool files = options_.exportsFiles;
        if (failed_) {
            parts << (files ? tr("Export stopped: %1") : tr("Printing stopped: %1")).arg(printer_.errorString());
        } else if (cancelled_) {
            parts << (files ? tr("Export cancelled after %1 of %n file(s).", nullptr, sheetsTotal_)
                            : tr("Printing cancelled after %1 of %n sheet(s).", nullptr, sheetsTotal_))
                         .arg(sheet_);
        }
        if (owesSecondSides_)
            parts << tr("The first sides of %n sheet(s) were printed; the next print of the queue offers to print "
                        "only their second sides.",
                        nullptr, int(printedLines_.size()));
        if ((failed_ || cancelled_) && options_.autoErase)
            parts << (files ? tr("Queue files whose contacts were not all exported stay in the queue.")
                            : tr("Queue files whose contacts were not all printed stay in the queue."));
        if (result.skippedLines != 0) {
            QString text = tr("%n line(s) of the queue could not be read as contacts; their labels stayed blank.",
                              nullptr, result.skippedLines);
            const QString rejectedFolder = QDir::toNativeSeparators(state_.queue.rejectedQueueFolder());
            if (!result.rejected.isEmpty())
                text += ' ' + tr("The %n file(s) holding them moved to %1.", nullptr, int(result.rejected.size()))
                                  .arg(rejectedFolder);
            parts << text;
        }
        if (!result.changed.isEmpty())
            parts << tr("%n queue file(s) were written to while printing; they stay in the queue and print again "
                        "next time.",
                        nullptr, int(result.changed.size()));
        if (!result.notErased.isEmpty())
            parts << tr("%n printed queue file(s) could not be erased (%1); they stay in the queue and will print "
                        "again next time.",
                        nullptr, int(result.notErased.size()))
                         .arg(result.eraseError);
        if (!result.ledgerRecorded)
            parts << (keptLedgerRun_ ? tr("The cards printed could not be recorded in the ledger of cards sent (%1); "
                                          "the next print records them.")
                                     : tr("The cards printed could not be recorded in the ledger of cards sent (%1)."))
                         .arg(result.ledgerError);
        if (!parts.isEmpty())
            state_.prompts().message(parts.join(QStringLiteral("\n\n")));
    }

    std::unique_ptr<Ledger> ledger_;
    CardwiseState& state_;
    const QueueOptions& options_;
    SheetPrinter& printer_;
    const QueueProgressFn& progress_;
    const SheetGrid grid_;
    const bool labels_;
    const int perCard_;
    const int perSheet_;
    const bool turning_; // the first sides are a job of their own

    int currentLabel_ = 0;
    int pending_ = 0;
    bool newSheetDue_ = false;
    int sheet_ = 0; // sheets printed; also the index of the sheet being filled
    int contacts_ = 0;
    std::vector<int> contactsPerSheet_;
    std::vector<std::vector<QsoRecord>> printedSheets_;
    std::vector<const CountryEntity*> sheetEntities_; // bureau order: each contact's entity
    std::vector<size_t> sheetEntityEnds_;             // where each sheet ends in it
    int sheetsTotal_ = 0;
    bool failed_ = false;
    bool cancelRequested_ = false;
    bool cancelled_ = false; // and something was left unprinted
    int skippedLines_ = 0;
    std::deque<Waiting> waiting_;
    std::optional<QueueFileStamp> outputBefore_;
    std::optional<QueueFileStamp> sentListBefore_;
    std::optional<QueueFileStamp> firstOutputBefore_;
    Settlement settlement_;
    std::unique_ptr<LedgerRecorder> recorder_; // goes before ledger_
    QByteArray ledgerRunText_; // encoded once for both journals
    bool keptLedgerRun_ = false;
    std::vector<PrintJournal::Line> sheetLines_;             // turning: the lines of the sheet being filled
    std::vector<std::vector<PrintJournal::Line>> printedLines_; // and of every sheet printed
    bool firstSidesRecorded_ = false;
    bool owesSecondSides_ = false;
};

// The second sides of the sheets a stopped run printed the first sides
// of, in the order those came out; once they are handed over, that run is
// completed as a delivered one (its files settled, its list and ledger
// written) and this run ends: the rest of the queue waits for the next.
QueueResult printSecondSides(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options,
                             PrintJournal journal, const QueueProgressFn& progress)
{
    TwoSidedSheetPrinter& printer = *options.twoSided;
    printer.setSecondSidesOnly(true);
    const SheetGrid grid = sheetGrid(doc);
    const CardwiseState::QueueContacts queueContacts(state);
    QueueResult result;
    std::vector<QsoRecord> printed;
    bool ok = true;
    const int total = int(journal.sheets.size());
    for (int i = 0; i < total && ok; ++i) {
        freshSheet(state, grid);
        for (const PrintJournal::Line& line : journal.sheets[size_t(i)])
            AddQso(state.currentQslData(), line.text, line.label, line.encoding);
        const int onSheet = contactsInQslData(state.currentQslData());
        ok = printer.printSheet();
        if (!ok)
            break;
        result.contacts += onSheet;
        if (options.keepPrinted)
            forEachContact(state.currentQslData(), [&printed](const QsoRecord& r) { printed.push_back(r); });
        // The sheets belong together: no cancel halfway.
        if (progress)
            progress({i + 1, total, onSheet, result.contacts});
    }
    if (ok && !options.outputFile.isEmpty()) {
        // A kill once this output is committed must not print them again.
        journal.output = options.outputFile;
        journal.outputBefore = queueFileStamp(options.outputFile);
        writePrintJournal(state.queue, journal);
    }
    bool finished = false;
    if (ok)
        finished = printer.finish();
    else
        printer.finish();
    printer.setSecondSidesOnly(false);
    if (!finished) {
        result.outcome = QueueResult::Outcome::Failed;
        state.prompts().message(Msg::tr("Printing stopped: %1").arg(printer.errorString()) + QStringLiteral("\n\n") +
                                Msg::tr("The second sides of %n sheet(s) were not printed; the next print of the queue "
                                        "offers them again.",
                                        nullptr, total));
        return result;
    }
    journal.state = PrintJournal::State::Delivered;
    journal.sheets.clear();
    writePrintJournal(state.queue, journal);
    Settlement done;
    done.queue = &state.queue;
    completeJournal(done);
    result.sheets = total;
    result.printed = std::move(printed);
    result.erased = done.erased;
    result.rejected = done.rejected;
    result.changed = done.changed;
    result.notErased = done.notErased;
    result.eraseError = done.error;
    result.listed = done.listError.isEmpty();
    result.listError = done.listError;
    result.unlistedRecords = done.unlisted;
    result.listedForKilledRun = done.listed;
    result.ledgerRecorded = done.ledgerError.isEmpty();
    result.ledgerError = done.ledgerError;
    result.ledgerRowsForKilledRun = done.ledgerRows;
    QStringList parts;
    parts << Msg::tr("The second sides of %n sheet(s) are printed.", nullptr, total);
    if (!done.notErased.isEmpty())
        parts << Msg::tr("%n printed queue file(s) could not be erased (%1); they stay in the queue and will print "
                         "again next time.",
                         nullptr, int(done.notErased.size()))
                     .arg(done.error);
    if (!result.ledgerRecorded)
        parts << Msg::tr("The cards printed could not be recorded in the ledger of cards sent (%1); the next print "
                         "records them.")
                     .arg(done.ledgerError);
    if (!state.queue.ListQueueFiles(false).isEmpty())
        parts << Msg::tr("The other contacts of the queue were not printed; put blank paper in and print the queue "
                         "again for them.");
    state.prompts().message(parts.join(QStringLiteral("\n\n")), MessageIcon::Information);
    return result;
}

} // namespace

QueueResult refusedRun()
{
    QueueResult result;
    result.outcome = QueueResult::Outcome::Refused;
    return result;
}

int clampSkipLabels(const CCardwiseDoc& doc, int skipLabels)
{
    return std::clamp(skipLabels, 0, std::max(0, sheetGrid(doc).slotCount() - 1));
}

QueueResult PrintWholeQueue(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options,
                            SheetPrinter& printer, const QueueProgressFn& progress)
{
    // Before anything is asked, printed or erased.
    const std::optional<QString> refusal = runRefusal(doc, options);
    if (refusal) {
        const QString nothing = options.exportsFiles ? Msg::tr("\n\nNothing was exported; the queue files stay.")
                                                     : Msg::tr("\n\nNothing was printed; the queue files stay.");
        return refused(state.prompts(), *refusal + nothing);
    }
    if (const std::optional<QString> why = orderRefusal(options)) {
        const QString nothing = options.exportsFiles ? Msg::tr("\n\nNothing was exported; the queue files stay.")
                                                     : Msg::tr("\n\nNothing was printed; the queue files stay.");
        return refused(state.prompts(), *why + nothing);
    }
    std::unique_ptr<FolderLock> ownHold;
    if (!options.hold) {
        ownHold = holdQueueForRun(state.queue, options.waitForOtherRun, options.waiting);
        if (!ownHold)
            return refused(state.prompts(), Msg::tr("Another print run is under way on the queue folder %1. Nothing "
                                                    "was printed; try again when it has finished.")
                                                .arg(QDir::toNativeSeparators(state.queue.queueFolder())));
    }
    if (const std::optional<QString> held = deliveredJournalOutput(state.queue);
        held && !options.outputFile.isEmpty() &&
        QFileInfo(*held).absoluteFilePath() == QFileInfo(options.outputFile).absoluteFilePath())
        return refused(state.prompts(), Msg::tr("%1 holds the cards of a print run that was stopped before it "
                                                "ended; this run would replace them. Nothing was printed; print "
                                                "into another file.")
                                            .arg(QDir::toNativeSeparators(*held)));
    std::unique_ptr<Ledger> ledger;
    if (options.ledger) {
        QString why;
        ledger = Ledger::open(options.ledger->file, &why, true);
        if (!ledger)
            return refused(state.prompts(), Msg::tr("The ledger of cards sent cannot be used: %1. Nothing was "
                                                    "printed; the queue files stay.")
                                                .arg(why));
    }
    if (std::optional<PrintJournal> journal = readPrintJournal(state.queue);
        journal && journalOwesSecondSides(*journal)) {
        const int sheets = int(journal->sheets.size());
        QueueOptions::FirstSides choice = options.firstSides;
        const auto notHere = [&] {
            return refused(state.prompts(),
                           Msg::tr("A print run stopped after the first sides of %n sheet(s) were printed; their "
                                   "second sides were not printed. Open the two-sided template and print the queue "
                                   "to print them. Nothing was printed; the queue files stay.",
                                   nullptr, sheets));
        };
        if (choice == QueueOptions::FirstSides::Ask) {
            if (!options.twoSided)
                return notHere();
            switch (state.prompts().askYesNoCancel(secondSidesQuestion(options.twoSided->flip(), sheets))) {
            case Answer::Yes: choice = QueueOptions::FirstSides::PrintSecondSides; break;
            case Answer::No: choice = QueueOptions::FirstSides::PrintBothAgain; break;
            default: return skipCancelled();
            }
        }
        if (choice == QueueOptions::FirstSides::PrintSecondSides) {
            if (!options.twoSided)
                return notHere();
            // The stopped run's ledger rows go in as it is completed.
            ledger.reset();
            return printSecondSides(state, doc, options, std::move(*journal), progress);
        }
        // Both sides again: the record goes, its files print as if never printed.
        removePrintJournal(state.queue);
    }
    Settlement earlier;
    earlier.queue = &state.queue;
    completeJournal(earlier);
    if (!earlier.ledgerError.isEmpty())
        return refused(state.prompts(), Msg::tr("The cards of a print run that was stopped before it ended could "
                                                "not be recorded in the ledger of cards sent: %1. Nothing was "
                                                "printed; the queue files stay.")
                                            .arg(earlier.ledgerError));
    const QStringList files = queueFilesInRunOrder(state.queue, options);
    state.ClearQslData();
    int startLabel = 0;
    if (doc.media() == Media::Labels) {
        const std::optional<int> skip = skipFromUser(state.prompts(), doc, options);
        if (!skip)
            return skipCancelled();
        startLabel = *skip;
    }
    if (options.fitCheck && options.fitCheck->cut) {
        const FitCheck fit = checkQueueFit(state, doc, options, files, startLabel, options.fitCheck->dpi);
        if (!fit.fits() && !options.fitCheck->cut(fit)) {
            return refusedRun();
        }
    }
    return QueueRun(state, doc, options, printer, progress, std::move(ledger)).run(files, startLabel, std::move(earlier));
}

namespace {

// Sheets into the fit check instead of onto paper.
class FitCheckPrinter final : public SheetPrinter {
public:
    FitCheckPrinter(const CardwiseState& state, const CCardwiseDoc& doc, const PageGeometry& page, int dpi)
        : state_(state), doc_(doc), page_(page), checker_(dpi)
    {
    }
    bool printSheet() override
    {
        const QslData* data = state_.currentQslData();
        fit.addSheet(data, checker_.cutLabels(doc_, data, page_));
        return true;
    }
    bool finish() override { return true; }
    int deliveredSheets() const override { return int(fit.sheets.size()); }
    QString errorString() const override { return {}; }

    FitCheck fit;

private:
    const CardwiseState& state_;
    const CCardwiseDoc& doc_;
    PageGeometry page_;
    FitChecker checker_;
};

} // namespace

FitCheck checkQueueFit(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options,
                       const QStringList& files, int startLabel, int dpi)
{
    // The files come in the run's order already; nothing is counted per entity.
    QueueOptions walk;
    walk.quiet = true;
    FitCheckPrinter sheets(state, doc, options.paper.value_or(PageGeometry{}), dpi);
    std::unique_ptr<QslData> shown = std::move(state.qslData);
    Settlement none;
    none.queue = &state.queue;
    QueueRun(state, doc, walk, sheets, {}).run(files, startLabel, std::move(none));
    state.qslData = std::move(shown);
    sheets.fit.startLabel = startLabel;
    return std::move(sheets.fit);
}

std::unique_ptr<FolderLock> holdQueueForRun(const PrintQueue& queue, bool wait, const std::function<void()>& waiting)
{
    auto hold = std::make_unique<FolderLock>(queue.queueFilePath(QStringLiteral(".cardwise-print.lock")),
                                             wait ? -1 : 0, waiting);
    if (!hold->locked() && hold->error() == 0)
        return nullptr;
    return hold;
}

QueueResult PreviewWholeQueue(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options,
                              SheetPrinter& printer)
{
    if (const std::optional<QString> refusal = runRefusal(doc, options))
        return refused(state.prompts(), *refusal);
    if (const std::optional<QString> why = orderRefusal(options))
        return refused(state.prompts(), *why);
    QueueOptions preview = options;
    preview.autoErase = false;
    preview.outputFile.clear();
    preview.ledger.reset();
    preview.twoSided = nullptr;
    const QStringList files = queueFilesInRunOrder(state.queue, options);
    const int startLabel = doc.media() == Media::Labels ? clampSkipLabels(doc, options.skipLabels) : 0;
    // The run fills QSL data of its own; the view's comes back after it.
    std::unique_ptr<QslData> shown = std::move(state.qslData);
    Settlement none;
    none.queue = &state.queue;
    QueueResult result = QueueRun(state, doc, preview, printer, {}).run(files, startLabel, std::move(none));
    state.qslData = std::move(shown);
    result.skipLabels.reset();
    return result;
}

std::optional<int> askQueueStart(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options)
{
    if (const std::optional<QString> refusal = runRefusal(doc, options)) {
        state.prompts().message(*refusal + Msg::tr("\n\nNothing was printed; the queue files stay."));
        return std::nullopt;
    }
    if (const std::optional<QString> why = orderRefusal(options)) {
        state.prompts().message(*why + Msg::tr("\n\nNothing was printed; the queue files stay."));
        return std::nullopt;
    }
    if (doc.media() != Media::Labels)
        return 0;
    return skipFromUser(state.prompts(), doc, options);
}

QueueResult LoadFromQueue(CardwiseState& state, const CCardwiseDoc& doc, const QueueOptions& options)
{
    if (const std::optional<QString> refusal = labelCountRefusal(doc))
        return refused(state.prompts(), *refusal);
    // In the run's order where it can be had.
    const QStringList files = queueFilesInRunOrder(state.queue, options);
    state.ClearQslData();
    const bool labels = doc.media() == Media::Labels;
    int startLabel = 0;
    if (labels) {
        const std::optional<int> skip = skipFromUser(state.prompts(), doc, options);
        if (!skip)
            return skipCancelled();
        startLabel = *skip;
    }
    QStringList paths;
    for (const QString& file : files)
        paths << state.queue.queueFilePath(file);
    const int next = loadQslDataFromFiles(state, doc, paths, startLabel, false);
    QueueResult result;
    if (labels)
        result.skipLabels = next;
    return result;
}

int loadQslDataFromFiles(CardwiseState& state, const CCardwiseDoc& doc, const QStringList& paths, int startLabel,
                         bool firstSheetOnly)
{
    const SheetGrid grid = sheetGrid(doc);
    state.ClearQslData();
    state.AllocateQslData(grid.numX, grid.numY);
    const int perCard = std::max(1, doc.QsosPerCard());
    // A sheet without labels has no slot to show a contact in.
    if (doc.media() == Media::Labels && !grid.holdsLabels())
        return 0;
    const int perSheet = cardsPerSheet(doc);
    int currentLabel = std::clamp(startLabel, 0, perSheet - 1);
    bool newSheetDue = false;

    for (const QString& path : paths) {
        QueueLineReader reader(path, kParsedLineLength);
        if (!reader.isOpen())
            continue;
        // The count starts again with every file, but the label does not
        // advance between files: the next file continues the same card.
        int recordsInCard = 0;
        QueueLine line;
        while (reader.next(line)) {
            if (newSheetDue) {
                newSheetDue = false;
                freshSheet(state, grid);
            }
            AddQso(state.currentQslData(), line.text, currentLabel, line.encoding);
            if (++recordsInCard >= perCard) {
                recordsInCard = 0;
                if (++currentLabel >= perSheet) {
                    // A full sheet: the rest of this file is not read.
                    newSheetDue = true;
                    currentLabel = 0;
                    break;
                }
            }
        }
        if (newSheetDue && firstSheetOnly)
            break;
    }
    return currentLabel;
}

void EraseQueue(const PrintQueue& queue)
{
    queue.EraseQueueFiles();
}

QStringList queueFilesInRunOrder(const PrintQueue& queue, const QueueOptions& options)
{
    if (options.order == QueueOrder::File)
        return queue.ListQueueFiles(options.reversedOrder);
    return orderQueueFiles(queue, queue.ListQueueFiles(false), options.order, options.reversedOrder,
                           options.countries.get());
}

std::optional<QString> orderRefusal(const QueueOptions& options)
{
    if (options.order != QueueOrder::Bureau || options.countries)
        return std::nullopt;
    const QString why = options.countryError.isEmpty()
                            ? Msg::tr("There is no country file: install hamradio-files, or choose a country file "
                                      "(cty.csv or cty.dat).")
                            : options.countryError;
    return Msg::tr("Bureau order needs a country file. %1").arg(why);
}

QString entityReport(const EntityCounts& counts)
{
    return entityCountText(counts, Msg::tr("none"));
}

int countQueueSheets(const PrintQueue& queue, const QStringList& files, int perCard, int perSheet, int startLabel)
{
    perCard = std::max(1, perCard);
    perSheet = std::max(1, perSheet);
    int label = startLabel;
    int pending = 0;
    int sheets = 0;
    for (const QString& file : files) {
        // Only the count matters: a byte of each line is enough.
        QueueLineReader reader(queue.queueFilePath(file), 1);
        if (!reader.isOpen())
            continue;
        int inCard = 0;
        QueueLine line;
        while (reader.next(line)) {
            ++pending;
            if (++inCard >= perCard) {
                inCard = 0;
                if (++label >= perSheet) {
                    ++sheets;
                    label = 0;
                    pending = 0;
                }
            }
        }
        if (inCard != 0 && ++label >= perSheet) {
            ++sheets;
            label = 0;
            pending = 0;
        }
    }
    return sheets + (pending != 0 ? 1 : 0);
}
