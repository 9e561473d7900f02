// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A database password for cardwise-cli: never an option on the command
// line (others see those). When the server wants one that CQRLOG's
// settings do not hold, it is asked on the terminal, not echoed, and only
// when stdin is a terminal; it is used for the one connection and kept
// nowhere.

#include "qso/logbook.h"

#include <QString>

#include <memory>
#include <optional>

// The question written to stderr, the answer read from stdin with echo
// off; none when stdin is no terminal or the input ends.
std::optional<QString> askTerminalPassword(const QString& question);

// openLogbook with the password asked on the terminal; without a terminal
// the error says how to give it.
std::unique_ptr<LogbookSource> openLogbookAsking(LogbookKind kind, const LogbookLocation& where, QString* error,
                                                 const QString& settingsFile);
