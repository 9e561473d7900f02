// cardwise-cli render TEMPLATE OUT.png|OUT.pdf [--dpi N] [--paper ...]
// [--margins L,T,R,B] [--records FILE...]: one page as the printer gets it,
// with the QSL data filled from the queue files as Load from Queue fills it
// (the first sheet).

#include "card/card_document.h"
#include "cli_command.h"
#include "page_output.h"
#include "view/cardwise_state.h"
#include "view/queue_print.h"

#include <QFileInfo>

namespace {

// Takes --records and the file names after it out of args.
std::optional<QStringList> takeRecords(QStringList& args)
{
    const qsizetype at = args.indexOf(QLatin1String("--records"));
    if (at < 0)
        return std::nullopt;
    QStringList files;
    qsizetype end = at + 1;
    while (end < args.size() && !args[end].startsWith(QLatin1String("--")))
        files << args[end++];
    args.remove(at, end - at);
    return files;
}

} // namespace

int runRender(const QStringList& arguments)
{
    QStringList args = arguments;
    QString error;
    const std::optional<PageOptions> options = takePageOptions(args, error);
    if (!options) {
        printError(error);
        return usageError("render");
    }
    const std::optional<QStringList> records = takeRecords(args);
    if (records && records->isEmpty()) {
        printError(QStringLiteral("--records needs one or more queue files"));
        return usageError("render");
    }
    if (args.size() != 2 || args[0].startsWith(QLatin1String("--")) || args[1].startsWith(QLatin1String("--")))
        return usageError("render");
    const std::unique_ptr<CCardwiseDoc> doc = loadTemplateForCli(args[0], error);
    if (!doc) {
        printError(error);
        return 1;
    }
    CardwiseState state;
    if (records) {
        for (const QString& file : *records) {
            if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable()) {
                printError(QStringLiteral("cardwise-cli: cannot open '%1'").arg(file));
                return 1;
            }
        }
        loadQslDataFromFiles(state, *doc, *records, 0, /*firstSheetOnly=*/true);
    }
    if (!renderPage(*doc, *options, state.currentQslData(), args[1], error)) {
        printError(error);
        return 1;
    }
    return 0;
}
