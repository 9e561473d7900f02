// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_table.h"

namespace {

const CliCommand* const kCommands[] = {
    &versionCommand, &recordsCommand,    &expandCommand, &fieldCommand, &dumpCommand,
    &resaveCommand,  &importAdifCommand, &renderCommand, &printCommand, &sheetsCommand,
    &listenCommand,  &exportCommand, &bureauListCommand, &calibrationPageCommand, &ledgerCommand,
    &importLogCommand, &markSentCommand,
};

} // namespace

std::span<const CliCommand* const> cliCommands()
{
    return kCommands;
}

const CliCommand* findCliCommand(const QString& name)
{
    for (const CliCommand* c : kCommands)
        if (name == QLatin1String(c->name))
            return c;
    return nullptr;
}

int usageError(const char* commandName)
{
    if (const CliCommand* c = findCliCommand(QLatin1String(commandName)))
        printError(QString("Usage: cardwise-cli %1").arg(c->usage));
    return 2;
}
