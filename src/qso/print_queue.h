#pragma once
// The print queue: a folder into which the logging program writes *.cwq
// files, one contact per line in the log-line format. The store lists,
// reads and deletes them; it never writes them and never creates the
// folder (the ADIF import, adif_import.h, is a writer of its own). Nothing
// of the queue is cached: every call looks at the disk.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program-wide queue folder, with or without a trailing slash. Empty
// (the start value) means there is no queue.
QString queueFolder();
void setQueueFolder(const QString& folder);

// The folder joined with a queue file name.
QString queueFilePath(const QString& name);

// Names (without the folder) of the regular, non-hidden files whose names
// end in ".cwq" in any case, sorted by the unsigned bytes of their encoded
// names (upper case before lower case), descending when reversed.
QStringList ListQueueFiles(bool reversed);

bool QueueHasFiles();

// Deletes every queue file; one that cannot be deleted stays, silently.
void EraseQueueFiles();

// One line of a queue file as delivered: its 1-based number in the file
// (blank lines counted) and its text without trailing white space.
struct QueueLine {
    int number;
    std::string text;
};

// The non-blank lines of a file, in order; nullopt when it cannot be opened.
std::optional<std::vector<QueueLine>> readNumberedQueueLines(const QString& path);
std::optional<std::vector<std::string>> ReadQueueLines(const QString& path);

// Parses one line into a fresh record and appends it to slot currentLabel
// of the QSL data. Nothing happens without QSL data, for a line that does
// not parse, or for a slot index outside the data. True when appended.
bool AddQso(std::string_view line, int currentLabel);
