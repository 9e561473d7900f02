// cardwise-cli import-adif LOG [--queue DIR] [--only-requested]: a logger's
// ADIF export into the print queue, one file per worked station.

#include "app/app_paths.h"
#include "command_table.h"
#include "qso/adif_import.h"

#include <QCommandLineParser>

namespace {

int runImportAdif(const QCommandLineParser& args)
{
    const QString log = args.positionalArguments().front();
    QString queue = args.value("queue");
    const bool onlyRequested = args.isSet("only-requested");
    // An empty folder named must not quietly become the program's queue.
    if (args.isSet("queue") && queue.isEmpty())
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

const CliArgument kArguments[] = {{"LOG", "The ADIF log: ADI (.adi) or ADX (.adx)."}};

const CliOption kOptions[] = {
    {"queue", "DIR", "The queue folder to write into (default: the program's print queue)."},
    {"only-requested", nullptr, "Take only contacts whose QSL_SENT is R or Q."},
};

} // namespace

const CliCommand importAdifCommand{
    .name = "import-adif",
    .usage = "import-adif LOG [--queue DIR] [--only-requested]",
    .summary = "Put the contacts of an ADIF log (.adi or .adx) into the print queue (default: the program's), one file "
               "per worked station; --only-requested takes only contacts whose QSL_SENT is R or Q.",
    .arguments = kArguments,
    .options = kOptions,
    .run = runImportAdif,
};
