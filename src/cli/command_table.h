#pragma once
// The table of cardwise-cli's commands, in the order --help lists them.

#include "cli_command.h"

#include <span>

std::span<const CliCommand> cliCommands();
