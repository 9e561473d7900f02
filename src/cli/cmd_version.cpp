#include "command_table.h"

namespace {

int runVersion(const QCommandLineParser&)
{
    printOut("Cardwise 1.0\n");
    return 0;
}

} // namespace

const CliCommand versionCommand{
    .name = "version",
    .usage = "version",
    .summary = "Print the program version.",
    .run = runVersion,
};
