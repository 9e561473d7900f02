// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// QLog's log: one SQLite file (WAL journal), the contacts in its table
// `contacts`, the schema's version in `schema_versions`.

#include "qso/logbook.h"

// The schema versions whose contacts table Cardwise knows.
constexpr int kQLogFirstKnownVersion = 30;
constexpr int kQLogLastKnownVersion = 44;

// Opens QLog's database at where.path read-only and checks its schema.
std::unique_ptr<LogbookSource> openQLog(const LogbookLocation& where, QString* error);

// A start as QLog stores it ("2024-05-01T12:34:56.000Z", also without the
// milliseconds or the zone, or with a space), in UTC; invalid when it is none.
QDateTime parseQLogTime(const QString& text);
