// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ledger of cards sent: an SQLite database (Qt SQL, QSQLITE, WAL
// journal) with one row per contact whose card surely reached the printer,
// so that a card is never sent twice and the cards sent in any period can
// be listed or written as ADIF.
//
// A print run records its rows in one transaction together with its run
// id (the table runs, whose id is unique): recording the same run again
// adds nothing. That lets the print journal carry a run's rows (encoded by
// encodeLedgerRun) and the next run record them for a killed one exactly
// once, whether the killed run got as far as its commit or not.

#include "qso/adif_import.h"
#include "qso/cards_sent.h"
#include "qso/qso_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSqlError;

// For the ledger and the loggers' databases: the database's own words for a
// failed query, else Qt's; and SQLite's busy or locked (worth trying again).
QString sqlErrorText(const QSqlError& error);
bool isSqliteBusy(const QSqlError& error);

struct LedgerRow {
    QString call;
    QString myCall;
    QString start;   // "yyyy-MM-dd HH:mm:ss", as the contact gave it
    QString band;    // ADIF band ("20m"); empty when the frequency is unknown
    QString mode;
    qint64 freqHz = 0;
    QString manager;
    QslVia route = QslVia::Bureau;
    // The run's: when it printed (UTC) and into what (printer or file).
    QDateTime printed;
    QString output;
    // How the queue tells contacts apart (queueContactKey).
    QString key;
};

// One print run's rows, as recorded together.
struct LedgerRun {
    QString id; // unique per run
    QDateTime printed;
    QString output;
    std::vector<LedgerRow> rows;
};

// One contact's row; the run's time and output are left for the run.
LedgerRow ledgerRowOf(const QsoRecord& contact, QslVia route);

// A run for these contacts, with a new id, printed now.
LedgerRun makeLedgerRun(const std::vector<QsoRecord>& contacts, QslVia route, const QString& output,
                        const QDateTime& printed = QDateTime::currentDateTimeUtc());

// The run as lines of text for the print journal, and back; none when the
// text is not such a run.
QByteArray encodeLedgerRun(const LedgerRun& run);
std::optional<LedgerRun> decodeLedgerRun(const QByteArray& text);

struct LedgerQuery {
    QString call;  // a part of the call, any case; empty for every call
    QDate since;   // rows printed on or after this day (UTC); null for all
};

class LedgerRecorder;

// A contact imported from a logger's database: marked sent there once a
// print run after its import delivered its card.
struct LogbookRowMark {
    QString logger;  // "qlog", "cqrlog"
    QString source;  // the database (logbookSourceKey)
    qint64 rowId = 0;
    QString call;    // as imported and printed
    QString start;   // "yyyy-MM-dd HH:mm:ss", UTC
    QString band;    // ADIF band
    QString key;     // queueContactKey
};

// One whose card a run printed: the run's day and the card's route.
struct DueLogbookMark {
    qint64 id = 0;
    LogbookRowMark row;
    QslVia route = QslVia::Bureau;
    QDate printed;
};

class Ledger : public SentCardsLookup {
public:
    // Opens the ledger at path, made (with its folder) when missing. None,
    // with *error, when it cannot be opened, is no ledger (a damaged file,
    // another kind of file) or, with forWriting, cannot be written now
    // (another program holds it locked).
    static std::unique_ptr<Ledger> open(const QString& path, QString* error, bool forWriting = false);
    ~Ledger() override;
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    const QString& path() const { return path_; }

    // Records the run's rows in one transaction; a run recorded before
    // adds nothing (*added false). False, with *error, when it could not be
    // written; then nothing of it was.
    bool record(const LedgerRun& run, QString* error = nullptr, bool* added = nullptr);
    bool hasRun(const QString& id);

    // A print run's rows, recorded as its sheets print (LedgerRecorder),
    // with a new run id. The ledger is not used otherwise until the
    // recorder is gone.
    std::unique_ptr<LedgerRecorder> startRun(QslVia route, const QString& output);

    // The rows, oldest print first; none with *error when it cannot be read.
    std::optional<std::vector<LedgerRow>> rows(const LedgerQuery& query = {}, QString* error = nullptr);
    qint64 rowCount();

    // Contacts of a logger's database, kept at import until they are
    // marked; a row that waits already keeps its first import.
    bool addLogbookRows(const std::vector<LogbookRowMark>& rows, QString* error = nullptr);
    // Those whose cards a run printed and that wait to be marked.
    std::optional<std::vector<DueLogbookMark>> dueLogbookMarks(QString* error = nullptr);
    // Every one still waiting, printed or not.
    std::optional<std::vector<LogbookRowMark>> waitingLogbookRows(QString* error = nullptr);
    // Marked in the logger (marked), or found changed there: they wait no more.
    bool settleLogbookMarks(const std::vector<qint64>& ids, bool marked, QString* error = nullptr);

    // Whether this contact (own call, call, start minute, band, mode: as
    // the queue tells contacts apart) had its card already.
    bool holds(const QsoRecord& contact) override;
    // Whether the station (the call, any case) had any card already.
    bool hadCard(const std::string& call) override;

private:
    friend class LedgerRecorder;
    explicit Ledger(QString path, QString connection);
    QString path_;
    QString connection_;
    struct Queries;
    std::unique_ptr<Queries> queries_;
};

// A print run's rows as its sheets print: a thread of its own makes each
// sheet's rows, their text for the print journal, and writes them into
// the ledger inside one transaction, which holds the ledger's write lock
// while the run prints. At the run's end record() keeps the rows of the
// sheets delivered and commits them with the run: the settling step only
// commits. Destroyed before that (a run that delivered nothing, or one
// killed), the ledger holds nothing of the run. When the thread could not
// write (the ledger locked or failing), record() records the rows as
// Ledger::record does.
class LedgerRecorder {
public:
    ~LedgerRecorder();
    LedgerRecorder(const LedgerRecorder&) = delete;
    LedgerRecorder& operator=(const LedgerRecorder&) = delete;

    const QString& runId() const;
    // A sheet's contacts, one by one in the order they print, then the
    // sheet's end.
    void addContact(const QsoRecord& contact);
    void endSheet();
    // No more sheets: waits until every sheet added is written. The run
    // printed at this time.
    void close(const QDateTime& printed = QDateTime::currentDateTimeUtc());
    // After close: the rows of the first `sheets` sheets, as a count and
    // as the journal carries them (encodeLedgerRun).
    size_t rows(int sheets) const;
    QByteArray journalText(int sheets) const;
    // After close: records the first `sheets` sheets' rows as the run, in
    // the one transaction; *added as Ledger::record says it.
    bool record(int sheets, QString* error = nullptr, bool* added = nullptr);

private:
    friend class Ledger;
    struct State;
    explicit LedgerRecorder(std::unique_ptr<State> state);
    std::unique_ptr<State> d_;
};

// Why the ledger at path cannot be used for a print now; none when it can.
std::optional<QString> ledgerProblem(const QString& path);

// The rows as ADIF records, marked sent (QSL_SENT Y, QSLSDATE the day of
// their print, QSL_SENT_VIA their route), with the cards-sent list's header.
QByteArray ledgerAdif(const std::vector<LedgerRow>& rows);
