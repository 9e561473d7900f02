// cardwise-cli import-adif LOG [--queue DIR] [--only-requested]: a logger's
// ADIF export into the print queue, one file per worked station.

#include "app/app_paths.h"
#include "cli_command.h"
#include "qso/adif_import.h"

int runImportAdif(const QStringList& args)
{
    QString log;
    QString queue;
    bool queueGiven = false;
    bool onlyRequested = false;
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
            onlyRequested = true;
        } else if (a == "--queue" && i + 1 < args.size()) {
            queue = args[++i];
            queueGiven = true;
        } else if (a.startsWith("--queue=")) {
            queue = a.mid(8);
            queueGiven = true;
        } else if (a.startsWith("-") && a != "-") {
            return usageError("import-adif");
        } else if (log.isEmpty()) {
            log = a;
        } else {
            return usageError("import-adif");
        }
    }
    // An empty folder named must not quietly become the program's queue.
    if (log.isEmpty() || (queueGiven && queue.isEmpty()))
        return usageError("import-adif");
    if (queue.isEmpty())
        queue = currentAppPaths("cardwise").queueFolder;

    const ImportResult result = ImportAdifToQueue(log, queue, onlyRequested);
    if (!result.ok) {
        printError(result.error);
        return 1;
    }
    printOut(result.report().join('\n').toUtf8() + '\n');
    return 0;
}
