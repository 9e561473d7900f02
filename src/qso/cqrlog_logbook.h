// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CQRLOG's log as a logbook source: a MariaDB/MySQL database `cqrlogNNN`
// (one per log) on CQRLOG's own server (its mysqld on the socket
// ~/.config/cqrlog/database/sock, port 64000) or on a server the user
// names, read through Qt SQL's QMYSQL driver.
//
// The contacts are the rows of `cqrlog_main`. The paper card's state is
// the code in `qsl_s`: empty (nothing), a "to send" code starting with S
// (SB bureau, SD direct, SM manager, SMB and SMD manager by bureau or
// direct), the same without the S once sent (B, D, M, MB, MD), or one
// starting with N (no card). Marking a card sent drops the S and writes
// the day into `qsls_date`, and touches no other column.

#include "qso/logbook.h"

#include <QString>

#include <memory>

// How long marking waits for a row or table another program holds, and
// how often it tries.
struct CqrlogOptions {
    int lockWaitSeconds = 5; // each attempt's lock wait (the server's lock_wait_timeout)
    int attempts = 3;        // attempts before the marks stay pending as locked
    int retryDelayMs = 500;  // pause between attempts
};

// Opens the log database read-only and checks its schema (the version in
// its db_version table and the columns read); a version it does not know
// is refused, named. None with *error when it cannot.
std::unique_ptr<LogbookSource> openCqrlog(const LogbookLocation& where, QString* error);
// *refused (when given) tells whether the server refused the login (a
// password wanted, or a wrong one), as against any other failure.
std::unique_ptr<LogbookSource> openCqrlog(const LogbookLocation& where, const CqrlogOptions& options,
                                          QString* error, bool* refused = nullptr);

// The log database versions (db_version.nr) this source reads and marks.
constexpr int kCqrlogOldestSchema = 15;
constexpr int kCqrlogNewestSchema = 20;

// Where CQRLOG's settings say its database is: its login file
// (cqrlog_login.cfg in CQRLOG's configuration folder, ~/.config/cqrlog/
// unless XDG_CONFIG_HOME says otherwise). CQRLOG's own server (the
// default) is reached on its socket, or 127.0.0.1:64000 when the socket
// is not there, as CQRLOG's local user; a server the user named, with the
// password only when CQRLOG saved it. The database is the log CQRLOG
// opened last (cqrlog001 without one). The password is held in the
// returned value alone; nothing is written anywhere. *note (when given)
// says for the user what was found.
LogbookLocation cqrlogDefaultLocation(QString* note, const QString& settingsFile = QString());
// The same with CQRLOG's configuration folder given.
LogbookLocation cqrlogDefaultLocation(const QString& configDir, QString* note, const QString& settingsFile = QString());

// The account CQRLOG's own server has for CQRLOG: Cardwise's settings
// "Logbook"/"CqrlogLocalUser" and "CqrlogLocalPassword" in settingsFile,
// each "cqrlog" (CQRLOG's own) when not set.
struct CqrlogAccount {
    QString user;
    QString password;
};
CqrlogAccount cqrlogLocalAccount(const QString& settingsFile);

// where, with what it leaves out taken from CQRLOG's settings: no server,
// CQRLOG's; no log, the one it opened last; no user, its; no password, the
// one CQRLOG keeps for that same server and user (none otherwise).
LogbookLocation completeCqrlogLocation(const LogbookLocation& where, const QString& settingsFile = QString());

// The code `qsl_s` takes when the card was sent: a "to send" code loses
// its S (SB -> B, SMD -> MD); a code of a card already sent stays; any
// other (empty, N...) becomes B or D by the card's route, MB or MD when
// the contact names a QSL manager.
QString cqrlogSentCode(const QString& qslS, QslVia route, bool viaManager);
