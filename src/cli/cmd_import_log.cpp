// SPDX-License-Identifier: GPL-3.0-or-later
// cardwise-cli import-log qlog|cqrlog [--db PATH | --host H --port P --user U
// --database D] [--requested | --not-sent] [--since DATE] [--until DATE]
// --queue DIR, and import-adif's choices: the contacts waiting for a card,
// read straight from the logger's database into the print queue; the ledger
// keeps each one's row, so that the run that prints it marks it sent.

#include "app/app_paths.h"
#include "command_table.h"
#include "qso/adif_import.h"
#include "qso/cqrlog_logbook.h"
#include "qso/ledger.h"
#include "qso/logbook.h"
#include "qso/logbook_marks.h"
#include "terminal_password.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>

namespace {

std::optional<QDate> dateOption(const QCommandLineParser& args, const char* name, bool& bad)
{
    if (!args.isSet(name))
        return QDate();
    const QDate d = QDate::fromString(args.value(name), Qt::ISODate);
    if (!d.isValid()) {
        printError(QStringLiteral("--%1 takes a date as YYYY-MM-DD, not '%2'").arg(name, args.value(name)));
        bad = true;
        return std::nullopt;
    }
    return d;
}

int runImportLog(const QCommandLineParser& args)
{
    const std::optional<LogbookKind> kind = logbookKindFromName(args.positionalArguments().front());
    if (!kind) {
        printError(QStringLiteral("name the logger: qlog or cqrlog, not '%1'").arg(args.positionalArguments().front()));
        return 2;
    }
    LogbookLocation where;
    const bool server = args.isSet("host") || args.isSet("port") || args.isSet("user") || args.isSet("database") ||
                        args.isSet("socket");
    if (args.isSet("db") && server) {
        printError(QStringLiteral("--db names a file; --host, --port, --socket, --user and --database a server: not "
                                  "both"));
        return 2;
    }
    if (*kind == LogbookKind::QLog) {
        if (server) {
            printError(QStringLiteral("QLog keeps its log in a file: --db PATH"));
            return 2;
        }
        where.path = args.isSet("db") ? args.value("db") : defaultQLogDatabase();
        if (where.path.isEmpty())
            return usageError("import-log");
    } else {
        if (args.isSet("db")) {
            printError(QStringLiteral("CQRLOG keeps its log on a server: --host, --port, --user, --database"));
            return 2;
        }
        where.host = args.value("host");
        where.socket = args.value("socket");
        where.user = args.value("user");
        where.database = args.value("database");
        if (args.isSet("port")) {
            bool ok = false;
            where.port = args.value("port").toInt(&ok);
            if (!ok || where.port <= 0 || where.port > 65535) {
                printError(QStringLiteral("--port takes a port number, not '%1'").arg(args.value("port")));
                return 2;
            }
        }
    }

    LogbookFilter filter;
    ImportOptions options;
    filter.requestedOnly = args.isSet("requested");
    filter.notSentOnly = args.isSet("not-sent");
    if (filter.requestedOnly && filter.notSentOnly)
        return usageError("import-log");
    // The same choice again in the import, as for the logger's ADIF export.
    options.selection = filter.requestedOnly ? AdifSelection::Requested
                        : filter.notSentOnly ? AdifSelection::NotSent
                                             : AdifSelection::All;
    bool bad = false;
    const std::optional<QDate> since = dateOption(args, "since", bad);
    const std::optional<QDate> until = dateOption(args, "until", bad);
    if (bad)
        return 2;
    filter.since = *since;
    filter.until = *until;
    options.myCall = args.value("my-call").trimmed();
    QString queue = args.value("queue");
    if ((args.isSet("queue") && queue.isEmpty()) || (args.isSet("my-call") && options.myCall.isEmpty()))
        return usageError("import-log");
    if ((args.isSet("ledger") && args.value("ledger").isEmpty()) || (args.isSet("ledger") && args.isSet("no-ledger")))
        return usageError("import-log");
    if (queue.isEmpty())
        queue = currentAppPaths("cardwise").queueFolder;
    options.skipConfirmed = args.isSet("skip-confirmed");
    options.skipElectronic = args.isSet("skip-electronic");
    options.firstCardOnly = args.isSet("first-card-only");
    options.again = args.isSet("again");

    // The ledger keeps the rows to mark; without it nothing is marked.
    std::unique_ptr<Ledger> ledger;
    if (!args.isSet("no-ledger")) {
        const QString ledgerFile = args.isSet("ledger") ? args.value("ledger") : currentAppPaths("cardwise").ledgerFile;
        QString why;
        ledger = Ledger::open(ledgerFile, &why, true);
        if (!ledger) {
            printError(QStringLiteral("cardwise-cli: cannot import: %1; nothing was imported (--no-ledger imports "
                                      "without marking the cards sent after the print)")
                           .arg(why));
            return 1;
        }
        if (!options.again || options.firstCardOnly)
            options.sentCards = ledger.get();
    }

    // What a CQRLOG location leaves out comes from CQRLOG's settings, so that
    // the marks after the print find the same server and log.
    const QString settings = currentAppPaths("cardwise").settingsFile;
    if (*kind == LogbookKind::Cqrlog)
        where = completeCqrlogLocation(where, settings);
    QString why;
    const std::unique_ptr<LogbookSource> source = openLogbookAsking(*kind, where, &why, settings);
    if (!source) {
        printError(QStringLiteral("cardwise-cli: cannot import: %1; nothing was imported").arg(why));
        return 1;
    }
    const ImportResult result = importFromLogbook(*source, where, filter, queue, options, ledger.get(), nullptr);
    if (!result.ok) {
        printError(result.error);
        return 1;
    }
    QStringList lines = result.report();
    if (!ledger)
        lines << QStringLiteral("Without the ledger the cards printed will not be marked sent in %1.")
                     .arg(source->name());
    printOut(lines.join('\n').toUtf8() + '\n');
    return 0;
}

const CliArgument kArguments[] = {{"LOGGER", "qlog or cqrlog."}};

const CliOption kOptions[] = {
    {"db", "PATH", "QLog's database file (default: ~/.local/share/hamradio/QLog/qlog.db)."},
    {"host", "H", "CQRLOG's database server."},
    {"port", "P", "Its port."},
    {"socket", "PATH", "Its local socket, instead of a host."},
    {"user", "U", "The user on the server."},
    {"database", "D", "The log's database, e.g. cqrlog001."},
    {"requested", nullptr, "Take only contacts whose card is requested (QSL_SENT is R or Q)."},
    {"not-sent", nullptr, "Take only contacts whose card was not sent (QSL_SENT is not Y or I)."},
    {"since", "DATE", "Take only contacts on or after DATE (YYYY-MM-DD, UTC)."},
    {"until", "DATE", "Take only contacts on or before DATE (YYYY-MM-DD, UTC)."},
    {"queue", "DIR", "The queue folder to write into (default: the program's print queue)."},
    {"my-call", "CALL", "The own call of contacts that name none."},
    {"skip-confirmed", nullptr, "Leave out contacts confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y)."},
    {"skip-electronic", nullptr, "Leave out contacts whose card goes electronically (QSL_SENT_VIA is E)."},
    {"first-card-only", nullptr, "Leave out stations that had a card already (the ledger of cards sent)."},
    {"again", nullptr, "Queue contacts whose card the ledger of cards sent holds, too."},
    {"ledger", "FILE", "The ledger of cards sent that keeps the contacts to mark (default: the program's)."},
    {"no-ledger", nullptr, "Import without the ledger: the cards printed are not marked sent in the logger."},
};

} // namespace

const CliCommand importLogCommand{
    .name = "import-log",
    .usage = "import-log qlog|cqrlog [--db PATH | --host H --port P --socket PATH --user U --database D] "
             "[--requested | --not-sent] [--since DATE] [--until DATE] [--queue DIR] [--my-call CALL] "
             "[--skip-confirmed] [--skip-electronic] [--first-card-only] [--again] [--ledger FILE | --no-ledger]",
    .summary = "Put the contacts of a logger's own database into the print queue, exactly as import-adif puts the "
               "logger's ADIF export of them: QLog's SQLite file (--db, default where QLog keeps it, read-only) or "
               "CQRLOG's database server; --requested, --not-sent, --since and --until choose the contacts, and "
               "import-adif's options leave out more. The ledger of cards sent keeps each contact's row, so that "
               "the print run that delivers its card marks it sent in the logger (print --mark-sent the first time).",
    .arguments = kArguments,
    .options = kOptions,
    .run = runImportLog,
    .unexpected = "unexpected '%1'",
    .needsValue = "%1 needs a value",
    .needsArgument = "name the logger: qlog or cqrlog",
};
