// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of cardwise-cli's commands, in the order --help lists them.
// Each command describes itself in a file of its own (cmd_*.cpp).

#include "cli_command.h"

#include <span>

extern const CliCommand versionCommand;
extern const CliCommand recordsCommand;
extern const CliCommand expandCommand;
extern const CliCommand fieldCommand;
extern const CliCommand dumpCommand;
extern const CliCommand resaveCommand;
extern const CliCommand importAdifCommand;
extern const CliCommand importLogCommand;
extern const CliCommand markSentCommand;
extern const CliCommand renderCommand;
extern const CliCommand printCommand;
extern const CliCommand sheetsCommand;
extern const CliCommand listenCommand;
extern const CliCommand exportCommand;
extern const CliCommand bureauListCommand;
extern const CliCommand calibrationPageCommand;
extern const CliCommand ledgerCommand;

std::span<const CliCommand* const> cliCommands();

// The command of that name, or null.
const CliCommand* findCliCommand(const QString& name);
