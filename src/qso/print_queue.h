// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print queue: a folder into which the logging program writes *.cwq
// files, one contact per line in the log-line format. The store lists,
// reads and deletes them; it never writes them and never creates the
// folder (the ADIF import, adif_import.h, is a writer of its own). Nothing
// of the queue is cached: every call looks at the disk.

#include "platform/ansi_text.h"
#include "qso/log_line.h"
#include "qso/qso_record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// One queue folder: a window, a cardwise-cli command or a test each holds
// their own, so that none changes the folder another one reads.
class PrintQueue {
public:
    // With or without a trailing slash; empty means there is no queue.
    explicit PrintQueue(QString folder = {}) : folder_(std::move(folder)) {}

    QString queueFolder() const { return folder_; }
    void setQueueFolder(const QString& folder) { folder_ = folder; }

    // The folder joined with a queue file name.
    QString queueFilePath(const QString& name) const;

    // Names (without the folder) of the regular, non-hidden files whose
    // names end in ".cwq" in any case, sorted by the unsigned bytes of their
    // encoded names (upper case before lower case), descending when reversed.
    QStringList ListQueueFiles(bool reversed) const;

    bool QueueHasFiles() const;

    // Deletes every queue file; one that cannot be deleted stays, silently.
    void EraseQueueFiles() const;

    // The subfolder that files with bad lines move to.
    QString rejectedQueueFolder() const;

private:
    QString folder_;
};

// One line of a queue file as delivered: its 1-based number in the file
// (blank lines counted), its text without trailing white space, in the
// bytes of the file, and what the file is written in.
struct QueueLine {
    int number = 0;
    std::string text;
    TextEncoding encoding = TextEncoding::Windows1252;
};

// A queue file is UTF-8 when it begins with the UTF-8 byte-order mark or
// is well-formed UTF-8 holding a non-ASCII byte; any other file is
// Windows-1252, as loggers have always written them.

// Parses one queue line (ParseLogLine) into a record with UTF-8 texts.
bool parseQueueLine(const QueueLine& line, QsoRecord& record);

// What a queue file held when it was read: enough to tell, before it is
// deleted, that nothing was written to it (or put in its place) since.
struct QueueFileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    bool operator==(const QueueFileStamp&) const = default;
};

// The stamp of the file at path as it is now; none when it is gone.
std::optional<QueueFileStamp> queueFileStamp(const QString& path);
// The same from what stat gave.
struct stat;
QueueFileStamp queueFileStamp(const struct stat& st);

// strcmp over the names as the file system holds them: the queue's order.
bool queueNameLess(const QByteArray& a, const QByteArray& b);

// ParseLogLine reads no further than its 1023 characters, so a line read for
// its contact is kept to the bytes they may take: a line of any length costs
// no more memory.
constexpr size_t kParsedLineLength = kMaxLogLineBytes;

// Reads a queue file line by line through a fixed buffer, so that memory
// does not follow the size of the file.
class QueueLineReader {
public:
    // Lines longer than keep bytes keep only their first keep bytes (what
    // comes after still decides whether the line is blank).
    explicit QueueLineReader(const QString& path, size_t keep = std::string::npos);
    ~QueueLineReader();
    QueueLineReader(const QueueLineReader&) = delete;
    QueueLineReader& operator=(const QueueLineReader&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // What the file is written in; its byte-order mark is not delivered.
    TextEncoding encoding() const { return encoding_; }
    // The next non-blank line; false at the end of the file (a read error
    // ends it too, as a failing fgets would).
    bool next(QueueLine& line);
    // After the end: the file's stamp when it held exactly the bytes read
    // and the reading ended cleanly; none when it changed while being read.
    std::optional<QueueFileStamp> stamp() const { return stamp_; }
    // Lets the file go before the reader itself goes: a file still open
    // here cannot be erased.
    void close();

private:
    bool fill();
    void finishFile();
    void detectEncoding();

    int fd_ = -1;
    size_t keep_;
    std::unique_ptr<char[]> block_;
    size_t begin_ = 0;
    size_t end_ = 0;
    qint64 bytesRead_ = 0;
    int number_ = 0;
    bool atEnd_ = false;
    bool afterReturn_ = false; // the last line ended at a carriage return
    TextEncoding encoding_ = TextEncoding::Windows1252;
    std::optional<QueueFileStamp> stamp_;
};

// The non-blank lines of a file, in order; nullopt when it cannot be opened.
std::optional<std::vector<QueueLine>> readNumberedQueueLines(const QString& path);
std::optional<std::vector<std::string>> ReadQueueLines(const QString& path);

// One contact as a key, whoever queued it and however often: own call,
// call, start to the minute, band and mode (calls and mode in capitals).
// Two lines with the same key are the same contact and need one card.
std::string queueContactKey(const QsoRecord& record);

// The keys of the contacts that wait in the queue's files now.
std::unordered_set<std::string> waitingContactKeys(const PrintQueue& queue);

class QslData;

// Parses one line into a fresh record and appends it to slot currentLabel
// of the QSL data. Nothing happens without QSL data (null), for a line that
// does not parse, or for a slot index outside the data. True when appended.
// The line is in the encoding of the file it came from.
bool AddQso(QslData* data, std::string_view line, int currentLabel,
            TextEncoding encoding = TextEncoding::Windows1252);

// What became of a printed queue file.
enum class Settled {
    Erased,   // deleted
    Rejected, // moved into the rejected/ subfolder: it held lines that do not parse
    Changed,  // kept: written to since it was read
    Gone,     // someone else took it away
    Failed,   // kept: the folder would not let it go (error says why)
};

// Deletes a printed queue file, or with rejectedLines moves it to
// rejected/, but only while it still holds exactly what was read (stamp);
// a file without a stamp changed while it was read and stays. The file is
// first taken aside (".printed-NAME", or its place in rejected/) and
// checked there; a file that changed goes back.
Settled settlePrintedQueueFile(const PrintQueue& queue, const QString& name, const std::optional<QueueFileStamp>& stamp,
                               bool rejectedLines, QString* error = nullptr);

// Files that a killed run had taken aside to erase (settlePrintedQueueFile)
// go back into the queue: kept rather than lost.
void restoreSetAsideQueueFiles(const PrintQueue& queue);
