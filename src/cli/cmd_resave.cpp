// cardwise-cli resave IN OUT: reads a template and writes it again, as the
// program's Save does.

#include "card/template_file.h"
#include "cli_command.h"

int runResave(const QStringList& args)
{
    if (args.size() != 2)
        return usageError("resave");
    TemplateReader reader;
    const std::unique_ptr<TemplateContents> contents = reader.readFile(args[0]);
    if (!contents) {
        printError(reader.errorString());
        return 1;
    }
    TemplateWriter writer;
    if (!writer.writeFile(args[1], contents->header, contents->objects)) {
        printError(writer.errorString());
        return 1;
    }
    return 0;
}
