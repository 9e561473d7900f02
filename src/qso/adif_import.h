// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning an ADIF log into print-queue files, so that everything the queue
// does (printing it in either order, skipping labels, several contacts per
// card, erasing after print) works on contacts from any logger.
//
// One queue file per worked station (per own callsign and worked
// callsign): the queue print never puts contacts of two files on one card,
// so the contacts of one station share a card when the template shows
// several. The files are named so that they sort after every file already
// in the queue, in the order of each station's first contact.
//
// All or nothing, also across a crash: the files are written into a hidden
// staging folder inside the queue folder, made durable with one sync, and
// only then moved into the queue. The staging folder keeps a list of its
// files once they are all safe; an import that finds such a list completes
// the moves of the import that wrote it, and one that finds no list removes
// the folder. The list stays as the record of the import while its files
// wait, so that running the same import again (after a crash, or by
// mistake) queues nothing twice.

#include "qso/adif_reader.h"
#include "qso/qso_record.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// Which of the log's contacts are queued.
enum class AdifSelection {
    All,
    Requested, // QSL_SENT is R or Q
    NotSent,   // QSL_SENT is anything but Y or I
};

// What the ledger of cards sent knows, for the import (qso/ledger.h
// implements it; the import itself knows no database).
class SentCardsLookup {
public:
    virtual ~SentCardsLookup() = default;
    // Whether the contact's card was sent (queueContactKey's terms).
    virtual bool holds(const QsoRecord& contact) = 0;
    // Whether the station (its call) had any card.
    virtual bool hadCard(const std::string& call) = 0;
};

struct ImportOptions {
    AdifSelection selection = AdifSelection::All;
    // The own callsign of records that name none (no STATION_CALLSIGN or
    // OPERATOR).
    QString myCall;
    // Leave out contacts confirmed already (QSL_RCVD, LOTW_QSL_RCVD or
    // EQSL_QSL_RCVD is Y) and those whose card goes electronically
    // (QSL_SENT_VIA E).
    bool skipConfirmed = false;
    bool skipElectronic = false;
    // With a ledger: contacts it holds are left out unless again; with
    // firstCardOnly, every contact of a station that had a card.
    SentCardsLookup* sentCards = nullptr;
    bool again = false;
    bool firstCardOnly = false;
    // Each record that makes a contact, as it is read (before the ledger's
    // and the queue's rules leave any out); then, once the whole log is
    // read and before anything is written, beforeWriting: a text it
    // returns stops the import with nothing written.
    std::function<void(const QsoRecord&)> onContact = nullptr;
    std::function<QString()> beforeWriting = nullptr;
};

// A callsign as the import puts it into a file name, at most 24 letters:
// capitals, digits and "-" as they are; "/" and everything else that a
// file name should not hold becomes "_".
QByteArray safeCallForFileName(const std::string& call);

struct ImportResult {
    // False: nothing was written, and error says why.
    bool ok = false;
    QString error;

    QString source;      // the log file
    QString queueFolder; // where the files went
    bool adx = false;
    QString form; // "ADI", "ADX", or the logger read ("QLog")

    int records = 0;  // ADIF records in the log, complete or not
    int contacts = 0; // contacts written
    QStringList files; // names written, in queue order

    // Records skipped, by reason.
    int incomplete = 0;   // the file ends or breaks off inside it
    int noCall = 0;
    int noDate = 0;       // QSO_DATE missing or not a date
    int badTime = 0;      // TIME_ON missing or not HHMM / HHMMSS
    int notRequested = 0; // only requested cards were asked for
    int alreadySent = 0;  // only cards not sent yet were asked for
    int confirmed = 0;    // --skip-confirmed
    int electronic = 0;   // --skip-electronic
    int inLedger = 0;     // the ledger holds their card
    int hadCard = 0;      // --first-card-only: the station had a card

    // Contacts without TIME_ON that start at their TIME_OFF.
    int startFromTimeOff = 0;
    // Contacts not queued again: the same contact (own call, call, start
    // minute, band, mode: queueContactKey) already waits in the queue.
    int alreadyWaiting = 0;
    // Records that repeat one earlier in the log exactly.
    int repeatedInLog = 0;
    // The same contacts from an earlier import of this log still wait in
    // the queue: nothing was written.
    bool repeat = false;
    // Queue files of an interrupted import that this one moved in.
    int resumedFiles = 0;

    // Contacts whose texts were cut to fit the queue's line length.
    int shortened = 0;
    // What the reader noticed about a damaged file.
    QStringList notes;

    int skipped() const
    {
        return incomplete + noCall + noDate + badTime + notRequested + alreadySent + confirmed + electronic +
               inLedger + hadCard;
    }

    // What happened, for the user: one line each, ready for a message box
    // or a terminal.
    QStringList report() const;
};

// Reads the log and writes its contacts as new files into queueDir (made
// when missing). A log that cannot be read, or a file that cannot be
// written, leaves the queue as it was. `now` stamps the file names (UTC).
ImportResult importAdifToQueue(const QString& path, const QString& queueDir, const ImportOptions& options = {},
                               const QDateTime& now = QDateTime::currentDateTimeUtc());

// Where an import takes its records from: a log file's reader, or a
// logger's database read as the records its ADIF export would hold.
class AdifRecordSource {
public:
    virtual ~AdifRecordSource() = default;
    // The next record; false at the end or when reading fails (error()).
    virtual bool next(AdifRecord& record) = 0;
    virtual QString error() const = 0;
    virtual int incomplete() const { return 0; }
    virtual QStringList notes() const { return {}; }
    // For the report: "ADI", "ADX", "QLog".
    virtual QString formName() const = 0;
};

// The same import from any source; `source` names it in the messages.
ImportResult importRecordsToQueue(AdifRecordSource& records, const QString& source, const QString& queueDir,
                                  const ImportOptions& options = {},
                                  const QDateTime& now = QDateTime::currentDateTimeUtc());

// The name for a new queue file of one station's contacts, as an import
// names its files: it sorts after every *.cwq file now in queueDir.
QString newQueueFileName(const QString& queueDir, const std::string& call,
                         const QDateTime& now = QDateTime::currentDateTimeUtc());
// The same after `last`, the greatest *.cwq name (by its bytes) the caller
// knows of in the folder, without listing it.
QString newQueueFileName(const QByteArray& last, const std::string& call, const QDateTime& now);
// How such names end for the station: "-CALL.cwq".
QString queueFileNameEnd(const std::string& call);
