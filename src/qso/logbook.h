// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A logger's own database as a source of contacts waiting for a card, and
// the place where the cards a run printed are marked sent.
//
// A source reads its rows as ADIF records (the fields an ADIF export of
// the logger would give), so that importing from a database queues exactly
// what importing the logger's ADIF export would. Each row keeps the
// logger's row id; marking goes by that id and only where the row still
// shows the call, start and band that were printed.
//
// A source opens its database read-only and checks its schema first; it
// writes nothing until markSent, and nothing at all when the check failed.

#include "qso/adif_reader.h"
#include "qso/cards_sent.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class LogbookKind { QLog, Cqrlog };

// Where the database is: a file (QLog) or a server (CQRLOG).
struct LogbookLocation {
    QString path;     // SQLite file
    QString host;     // server; empty with a socket
    int port = 0;     // 0: the driver's default
    QString socket;   // local socket, when no host
    QString user;
    QString password; // asked for or read from the logger's settings, never stored by Cardwise
    QString database; // e.g. "cqrlog001"
};

// Which rows are read.
struct LogbookFilter {
    bool requestedOnly = false; // the logger says a card is to go (QLog: qsl_sent R/Q; CQRLOG: a "to send" code)
    bool notSentOnly = false;   // no card sent yet
    QDate since;                // start on or after, UTC; null: no bound
    QDate until;                // start on or before, UTC; null: no bound
};

struct LogbookRow {
    qint64 rowId = 0;  // the logger's own id of the row
    AdifRecord adif;   // CALL, QSO_DATE, TIME_ON, BAND, MODE, ... as the logger's ADIF export names them
};

// One printed contact to mark, as the ledger kept it at import.
struct SentMark {
    qint64 rowId = 0;
    QString call;  // as printed
    QString start; // "yyyy-MM-dd HH:mm:ss", UTC
    QString band;  // ADIF band, e.g. "20m"
    QslVia route = QslVia::Bureau;
};

struct MarkResult {
    bool ok = false;     // the transaction committed (or there was nothing to do)
    bool locked = false; // the database was busy past the retries: nothing written, marks stay pending
    QString error;
    std::vector<qint64> marked;   // rows marked now
    std::vector<SentMark> changed; // rows whose call, start or band changed, or that vanished: not marked
};

class LogbookSource {
public:
    virtual ~LogbookSource() = default;

    virtual LogbookKind kind() const = 0;
    // The logger's name for the user ("QLog", "CQRLOG").
    virtual QString name() const = 0;
    // Where it reads from, for messages ("~/.local/share/hamradio/QLog/qlog.db", "cqrlog001 on localhost:64000").
    virtual QString describe() const = 0;

    // The rows the filter asks for, oldest first; none with *error when the
    // database cannot be read.
    virtual std::optional<std::vector<LogbookRow>> read(const LogbookFilter& filter, QString* error) = 0;

    // What marking changes, for the question before the first write.
    virtual QString markDescription() const = 0;

    // Marks the rows sent on `day` in one transaction (busy timeout and
    // retries; a database still locked after them gives locked).
    virtual MarkResult markSent(const std::vector<SentMark>& marks, const QDate& day) = 0;
};

// "qlog", "cqrlog": the names the command line and the ledger use.
QString logbookKindName(LogbookKind kind);
std::optional<LogbookKind> logbookKindFromName(const QString& name);

// Where the logger keeps its database by default: QLog's qlog.db under
// $XDG_DATA_HOME (~/.local/share/hamradio/QLog/qlog.db).
QString defaultQLogDatabase();

// The database as one text, the same for the same database however it was
// named (a file's canonical path; user@host:port/database on a server), so
// that the ledger knows where each imported contact is to be marked; and
// back. Never holds a password.
QString logbookSourceKey(LogbookKind kind, const LogbookLocation& where);
LogbookLocation logbookLocationFromKey(LogbookKind kind, const QString& key);

// Opens the source: the database read-only, its schema checked (a version
// it does not know is refused, named). None with *error when it cannot.
// CQRLOG's location is completed from CQRLOG's own settings first
// (completeCqrlogLocation), with Cardwise's settingsFile for the account on
// CQRLOG's own server.
std::unique_ptr<LogbookSource> openLogbook(LogbookKind kind, const LogbookLocation& where, QString* error,
                                           const QString& settingsFile = QString());

// Asks the user for a server's password: the question names the server,
// the user and the log; none when the user gives none. The answer is used
// for the one connection and kept nowhere.
using LogbookPasswordQuestion = std::function<std::optional<QString>(const QString& question)>;
// The same, and when the server refuses the login (a password wanted that
// the location and CQRLOG's settings do not hold, or a wrong one) the
// password is asked for, up to three times.
std::unique_ptr<LogbookSource> openLogbook(LogbookKind kind, const LogbookLocation& where, QString* error,
                                           const QString& settingsFile, const LogbookPasswordQuestion& askPassword);
