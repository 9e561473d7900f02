#pragma once
// The log-line format of the print-queue files: one contact per line,
// every field ended by ";", in one of four lengths (19, 21, 22 or 26 fields).

#include "qso/qso_record.h"

#include <string_view>

// Fills a freshly constructed record from one line (without its line end).
// True for a complete log line; on false the record holds the fields read
// before the one that failed and must be discarded.
bool ParseLogLine(std::string_view line, QsoRecord& record);
