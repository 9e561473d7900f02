// cardwise-cli import-adif LOG [--queue DIR] [--only-requested | --not-sent]
// [--my-call CALL]: a logger's ADIF export into the print queue, one file
// per worked station.

#include "app/app_paths.h"
#include "cli_command.h"
#include "qso/adif_import.h"

int runImportAdif(const QStringList& args)
{
    QString log;
    QString queue;
    bool queueGiven = false;
    bool myCallGiven = false;
    int selections = 0;
    ImportOptions options;
    bool optionsEnd = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (optionsEnd) {
            if (!log.isEmpty())
                return usageError("import-adif");
            log = a;
        } else if (a == "--") {
            optionsEnd = true;
        } else if (a == "--only-requested") {
            options.selection = AdifSelection::Requested;
            ++selections;
        } else if (a == "--not-sent") {
            options.selection = AdifSelection::NotSent;
            ++selections;
        } else if (a == "--queue" && i + 1 < args.size()) {
            queue = args[++i];
            queueGiven = true;
        } else if (a.startsWith("--queue=")) {
            queue = a.mid(8);
            queueGiven = true;
        } else if (a == "--my-call" && i + 1 < args.size()) {
            options.myCall = args[++i].trimmed();
            myCallGiven = true;
        } else if (a.startsWith("--my-call=")) {
            options.myCall = a.mid(10).trimmed();
            myCallGiven = true;
        } else if (a.startsWith("-") && a != "-") {
            return usageError("import-adif");
        } else if (log.isEmpty()) {
            log = a;
        } else {
            return usageError("import-adif");
        }
    }
    // An empty folder named must not quietly become the program's queue,
    // nor an empty call a card's own call.
    if (log.isEmpty() || (queueGiven && queue.isEmpty()) || (myCallGiven && options.myCall.isEmpty()) ||
        selections > 1)
        return usageError("import-adif");
    if (queue.isEmpty())
        queue = currentAppPaths("cardwise").queueFolder;

    const ImportResult result = ImportAdifToQueue(log, queue, options);
    if (!result.ok) {
        printError(result.error);
        return 1;
    }
    printOut(result.report().join('\n').toUtf8() + '\n');
    return 0;
}
