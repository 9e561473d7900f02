// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From a logger's database into the queue, and back: the contacts an
// import read are kept in the ledger with the logger's row ids; once a
// print run put their cards into the ledger, the next mark pass marks
// exactly those rows sent in the logger. The pass is driven by what the
// ledger holds, so a run killed at any moment, or a database that was
// locked, is completed by the next pass, and a row is never marked for a
// card that no run delivered.

#include "qso/adif_import.h"
#include "qso/ledger.h"
#include "qso/logbook.h"

#include <QStringList>

#include <functional>
#include <string>
#include <unordered_set>
#include <memory>

// Reads the filter's rows and queues them exactly as an import of the
// logger's ADIF export of the same contacts would. With a ledger the rows
// are kept in it first, for marking; when that fails nothing is queued and
// *ledgerError says why.
ImportResult importFromLogbook(LogbookSource& source, const LogbookLocation& where, const LogbookFilter& filter,
                               const QString& queueDir,
                               const ImportOptions& options, Ledger* ledger, QString* ledgerError,
                               const QDateTime& now = QDateTime::currentDateTimeUtc());

struct MarkPassOptions {
    // Asked once per database before its first write; false leaves its
    // marks waiting. Null: allowed.
    std::function<bool(LogbookSource& source, const QString& sourceKey)> mayWrite;
    // How a database is opened again (tests give CQRLOG's password here).
    std::function<std::unique_ptr<LogbookSource>(LogbookKind, const LogbookLocation&, QString*)> open;
};

struct MarkPassResult {
    int marked = 0;
    int waiting = 0;      // left for the next pass: locked, not allowed, not readable
    QStringList changed;  // rows that no longer show what was printed: not marked
    QStringList problems; // why marks wait
    bool complete() const { return waiting == 0 && problems.isEmpty(); }
    // One line each, for a terminal or a message box; empty when nothing was due.
    QStringList report() const;
};

// Marks in their loggers the contacts whose cards runs delivered.
MarkPassResult completeLogbookMarks(Ledger& ledger, const MarkPassOptions& options = {});

// The databases with contacts that wait to be marked: printed already, or,
// with keys, waiting in the queue under one of those queueContactKeys.
std::vector<std::pair<LogbookKind, QString>> waitingLogbookSources(Ledger& ledger,
                                                                   const std::unordered_set<std::string>* keys,
                                                                   QString* error = nullptr);

// Whether Cardwise may write to the database: allowed once, remembered per
// database in the settings file (the database's key, never a password).
bool logbookWritesAllowed(const QString& settingsFile, LogbookKind kind, const QString& sourceKey);
bool allowLogbookWrites(const QString& settingsFile, LogbookKind kind, const QString& sourceKey);
