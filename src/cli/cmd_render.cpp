// cardwise-cli render TEMPLATE OUT.png|OUT.pdf [--dpi N] [--paper ...]
// [--margins L,T,R,B]: one page as the printer gets it.

#include "card/card_document.h"
#include "cli_command.h"
#include "page_output.h"

int runRender(const QStringList& arguments)
{
    QStringList args = arguments;
    QString error;
    const std::optional<PageOptions> options = takePageOptions(args, error);
    if (!options) {
        printError(error);
        return usageError("render");
    }
    if (args.size() != 2 || args[0].startsWith(QLatin1String("--")) || args[1].startsWith(QLatin1String("--")))
        return usageError("render");
    const std::unique_ptr<CCardwiseDoc> doc = loadTemplateForCli(args[0], error);
    if (!doc) {
        printError(error);
        return 1;
    }
    if (!renderPage(*doc, *options, nullptr, args[1], error)) {
        printError(error);
        return 1;
    }
    return 0;
}
