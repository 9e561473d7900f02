// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The queue print's journal: a hidden file in the queue folder naming the
// queue files whose contacts a run's output holds, with the stamp of what
// was read from each. It is written before the output is handed over, so
// that a run killed between that moment and the erasing of its files is
// completed by the next run instead of printing them again.
//
// "pending" means the output was not yet known to be handed over: the next
// run erases the files only if the output file named in the journal has
// been replaced since (a PDF committed over its path); a run on a printer
// names no file, and its files print again rather than risk a loss.
// "delivered" means the output surely was handed over.
// "first-sides" means a two-sided run on a printer that prints one side
// handed over its first sides and stopped before the second sides were:
// the journal keeps those sheets' lines, so that the next run prints only
// their second sides (or, told so, drops the record and prints both again).
//
// A run that adds its contacts to a cards-sent list carries the list and
// the records it adds, so that the next run adds them for a killed one:
// once, as the list's stamp tells whether the records are in it already.

#include "qso/print_queue.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

struct PrintJournal {
    enum class State { Pending, Delivered, FirstSides };
    struct Entry {
        QString name;
        QueueFileStamp stamp;
        bool rejectedLines = false; // goes to rejected/, not away
    };

    State state = State::Pending;
    QString output;                            // the output file; empty for a printer
    std::optional<QueueFileStamp> outputBefore; // what was at output before the run
    std::vector<Entry> entries;
    QString sentList;                             // the cards-sent list; empty for none
    std::optional<QueueFileStamp> sentListBefore; // what was at sentList before the run added to it
    QByteArray sentRecords;                       // the ADIF records it adds, a line each
    // A run that records its contacts in the ledger of cards sent carries
    // the ledger and the run (encodeLedgerRun, with the run's id), so that
    // the next run records them for a killed one, once.
    QString ledger;          // the ledger's file; empty for none
    QByteArray ledgerRun;    // lines of text
    // FirstSides: the queue lines of every sheet whose first side was
    // printed, in the order they came out, each with its label.
    struct Line {
        int label = 0;
        TextEncoding encoding = TextEncoding::Windows1252;
        std::string text;
    };
    std::vector<std::vector<Line>> sheets;
    // Pending with sheets: the file the first sides' job commits to, if
    // it has one, and what was there before. Once it has been replaced the
    // first sides are out, as in FirstSides.
    QString firstOutput;
    std::optional<QueueFileStamp> firstOutputBefore;
};

// queueFolder/.cardwise-print-journal (a dot file: never a queue file).
QString printJournalPath(const PrintQueue& queue);

// Written atomically; false (with the reason) when it could not be.
bool writePrintJournal(const PrintQueue& queue, const PrintJournal& journal, QString* error = nullptr);

// The journal a run left behind; none when there is none. A journal that
// cannot be read as one is none too.
std::optional<PrintJournal> readPrintJournal(const PrintQueue& queue);

void removePrintJournal(const PrintQueue& queue);

// Whether the journal's output reached its destination.
bool journalDelivered(const PrintJournal& journal);

// The sheets a stopped two-sided run printed the first sides of and not
// the second, waiting in the queue's journal; 0 when there are none.
int printedFirstSides(const PrintQueue& queue);
// Whether this journal is such a run's.
bool journalOwesSecondSides(const PrintJournal& journal);

// Whether the journal's records are in its cards-sent list (or it has none).
// (Whether its ledger run is recorded, the ledger itself tells by the run's id.)
bool journalListed(const PrintJournal& journal);

// The output file of a killed run that holds its delivered cards, while
// its journal names it and queue files wait on it; none otherwise.
std::optional<QString> deliveredJournalOutput(const PrintQueue& queue);

// A file for a new run's output that never replaces the delivered output
// of a killed run: path itself, or beside it "NAME-2.pdf", "NAME-3.pdf"...,
// the first that does not exist.
QString outputBesideKilledRun(const PrintQueue& queue, const QString& path);
