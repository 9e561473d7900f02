// SPDX-License-Identifier: GPL-3.0-or-later
// cardwise-cli mark-sent [--ledger FILE]: the marks a print run left
// waiting (a logger's database locked, a run stopped) written now.

#include "app/app_paths.h"
#include "command_table.h"
#include "qso/ledger.h"
#include "qso/logbook_marks.h"
#include "terminal_password.h"

#include <QCommandLineParser>

namespace {

int runMarkSent(const QCommandLineParser& args)
{
    if (args.isSet("ledger") && args.value("ledger").isEmpty())
        return usageError("mark-sent");
    const QString ledgerFile = args.isSet("ledger") ? args.value("ledger") : currentAppPaths("cardwise").ledgerFile;
    QString why;
    const std::unique_ptr<Ledger> ledger = Ledger::open(ledgerFile, &why, true);
    if (!ledger) {
        printError(QStringLiteral("cardwise-cli: cannot mark: %1").arg(why));
        return 1;
    }
    // Asking for the marks is the consent to write them; what is changed
    // is said the first time.
    const QString settings = currentAppPaths("cardwise").settingsFile;
    MarkPassOptions options;
    options.mayWrite = [&](LogbookSource& source, const QString& key) {
        if (!logbookWritesAllowed(settings, source.kind(), key)) {
            printOut(source.markDescription().toUtf8() + '\n');
            allowLogbookWrites(settings, source.kind(), key);
        }
        return true;
    };
    options.open = [&](LogbookKind kind, const LogbookLocation& where, QString* error) {
        return openLogbookAsking(kind, where, error, settings);
    };
    const MarkPassResult result = completeLogbookMarks(*ledger, options);
    QStringList lines = result.report();
    if (lines.isEmpty())
        lines << QStringLiteral("Nothing waits to be marked.");
    if (result.complete()) {
        printOut(lines.join('\n').toUtf8() + '\n');
        return 0;
    }
    printError(lines.join('\n'));
    return 1;
}

const CliOption kOptions[] = {
    {"ledger", "FILE", "The ledger of cards sent (default: the program's)."},
};

} // namespace

const CliCommand markSentCommand{
    .name = "mark-sent",
    .usage = "mark-sent [--ledger FILE]",
    .summary = "Mark sent, in the loggers' databases, the contacts imported with import-log whose cards a print run "
               "delivered but left unmarked (the database was locked, the run was stopped, or print --no-mark); a "
               "contact whose call, start or band changed in the logger is named and not marked.",
    .options = kOptions,
    .run = runMarkSent,
    .unexpected = "unexpected '%1'",
    .needsValue = "%1 needs a value",
};
