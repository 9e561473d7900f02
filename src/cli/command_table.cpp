#include "command_table.h"

#include <string_view>

// Each command lives in a file of its own (cmd_*.cpp).
#define CLI_COMMAND(fn) int fn(const QStringList& args);
CLI_COMMAND(runVersion)
CLI_COMMAND(runRecords)
CLI_COMMAND(runExpand)
CLI_COMMAND(runField)
CLI_COMMAND(runDump)
CLI_COMMAND(runResave)
CLI_COMMAND(runImportAdif)
CLI_COMMAND(runRender)
CLI_COMMAND(runPrint)
#undef CLI_COMMAND

namespace {

const CliCommand kCommands[] = {
    {"version", "version", "Print the program version.", runVersion},
    {"records", "records FILE...",
     "Show how each line of the queue files parses, as JSON: file, line number, accepted, record.", runRecords},
    {"expand", "expand TEXT [FILE...] [--dde ITEM=VALUE ...]",
     "Expand the field codes of TEXT against the accepted records of the files (no files: no list); "
     "--dde delivers an item value and makes the DDE link active.",
     runExpand},
    {"field", "field CODE FILE...", "Print field CODE (0 to 41) of every accepted record, one line each.", runField},
    {"dump", "dump TEMPLATE", "Print a template file (.qsl) as JSON: the card, the media and every object's stored fields.",
     runDump},
    {"resave", "resave IN OUT", "Read template IN and write it to OUT as the program saves it.", runResave},
    {"import-adif", "import-adif LOG [--queue DIR] [--only-requested | --not-sent] [--my-call CALL]",
     "Put the contacts of an ADIF log (.adi or .adx) into the print queue (default: the program's), one file per "
     "worked station; --only-requested takes only contacts whose QSL_SENT is R or Q, --not-sent those whose "
     "QSL_SENT is not Y or I; --my-call is the own call of records that name none.",
     runImportAdif},
    {"render",
     "render TEMPLATE OUT.png|OUT.pdf [--dpi N] [--paper A4|Letter|WxHmm] [--margins L,T,R,B] [--records FILE...]",
     "Draw the page the printer would get: the paper (default Letter) with the margins (mm, default none) "
     "as the unprintable area, at N dpi (default 300); PNG or PDF by the file's extension. --records fills "
     "the cards from queue files as Load from Queue does (the first sheet).",
     runRender},
    {"print",
     "print TEMPLATE [--queue DIR] [--printer NAME | --pdf OUT.pdf] [--paper ...] [--margins ...] [--dpi N] "
     "[--skip N] [--reversed] [--keep-queue]",
     "Print as the program does: with --queue every contact of that queue folder, sheet after sheet, "
     "deleting the files printed unless --keep-queue (labels: --skip N used labels, default the program's "
     "SkipLabels); without it one sheet of the template. On the printer named (default: the default CUPS "
     "printer), or into one PDF with a page per sheet (paper and margins as render takes them).",
     runPrint},
};

} // namespace

std::span<const CliCommand> cliCommands()
{
    return kCommands;
}

int usageError(const char* commandName)
{
    for (const CliCommand& c : kCommands)
        if (std::string_view(c.name) == commandName)
            printError(QString("Usage: cardwise-cli %1").arg(c.usage));
    return 2;
}
