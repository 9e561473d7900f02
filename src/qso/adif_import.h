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

#include <QDateTime>
#include <QString>
#include <QStringList>

struct ImportResult {
    // False: nothing was written, and error says why.
    bool ok = false;
    QString error;

    QString source;      // the log file
    QString queueFolder; // where the files went
    bool adx = false;

    int records = 0;  // ADIF records in the log, complete or not
    int contacts = 0; // contacts written
    QStringList files; // names written, in queue order

    // Records skipped, by reason.
    int incomplete = 0;   // the file ends or breaks off inside it
    int noCall = 0;
    int noDate = 0;       // QSO_DATE missing or not a date
    int badTime = 0;      // TIME_ON missing or not HHMM / HHMMSS
    int notRequested = 0; // only requested cards were asked for

    // Contacts whose texts were cut to fit the queue's line length.
    int shortened = 0;
    // What the reader noticed about a damaged file.
    QStringList notes;

    int skipped() const { return incomplete + noCall + noDate + badTime + notRequested; }

    // What happened, for the user: one line each, ready for a message box
    // or a terminal.
    QStringList report() const;
};

// Reads the log and writes its contacts as new files into queueDir (made
// when missing). onlyRequested takes only contacts whose QSL_SENT is R or
// Q. A log that cannot be read, or a file that cannot be written, leaves
// the queue as it was. `now` stamps the file names (UTC).
ImportResult ImportAdifToQueue(const QString& path, const QString& queueDir, bool onlyRequested,
                               const QDateTime& now = QDateTime::currentDateTimeUtc());
