#include "command_table.h"

// Each command lives in a file of its own (cmd_*.cpp).
#define CLI_COMMAND(fn) int fn(const QStringList& args);
CLI_COMMAND(runVersion)
#undef CLI_COMMAND

namespace {

const CliCommand kCommands[] = {
    {"version", "version", "Print the program version.", runVersion},
};

} // namespace

std::span<const CliCommand> cliCommands()
{
    return kCommands;
}
