// SPDX-License-Identifier: GPL-3.0-or-later
// QLog's database as a source, for bench/run-all: the import of N contacts
// from a QLog database against the ADIF import of the same contacts (each
// into an empty queue, the median of R runs, taking turns), and marking M
// printed contacts sent in it after a run.
//
//   bench_logbook WORKDIR [N [M [R]]]
// Prints "logbook-import S", "adif-import S", "logbook-import-ledger S"
// (keeping the rows to mark in a ledger) and "mark S", in seconds.

#include "qso/adif_import.h"
#include "qso/ledger.h"
#include "qso/log_line.h"
#include "qso/logbook.h"
#include "qso/logbook_marks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

QString call(int i)
{
    return QStringLiteral("K%1XY").arg(100000 + i);
}

QDateTime start(int i)
{
    return QDateTime(QDate(2024, 5, 1), QTime(0, 0), QTimeZone::utc()).addSecs(qint64(i) * 37);
}

// A QLog database (its tables as schema version 44 has them, in part) and
// the ADIF export of the same contacts; every contact requested.
bool makeLogs(const QString& db, const QString& adif, int n)
{
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        d.setDatabaseName(db);
        if (!d.open())
            return false;
        QSqlQuery q(d);
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        q.exec(QStringLiteral("CREATE TABLE schema_versions (version INTEGER PRIMARY KEY, updated DATETIME)"));
        q.exec(QStringLiteral("INSERT INTO schema_versions VALUES (44, '2024-01-01 00:00:00')"));
        if (!q.exec(QStringLiteral(
                "CREATE TABLE contacts (id INTEGER PRIMARY KEY, start_time DATETIME, end_time DATETIME, callsign "
                "VARCHAR(20) NOT NULL, rst_sent TEXT, rst_rcvd TEXT, freq DOUBLE, band TEXT, mode TEXT, submode TEXT, "
                "name TEXT, qth TEXT, gridsquare TEXT, dxcc INTEGER, country TEXT, qsl_rcvd TEXT, qsl_rdate DATE, "
                "qsl_sent TEXT, qsl_sdate DATE, qsl_sent_via TEXT, qsl_via TEXT, qslmsg TEXT, lotw_qsl_rcvd TEXT, "
                "eqsl_qsl_rcvd TEXT, station_callsign TEXT, operator TEXT, comment TEXT)")))
            return false;
        d.transaction();
        QSqlQuery insert(d);
        insert.prepare(QStringLiteral("INSERT INTO contacts (start_time, end_time, callsign, rst_sent, rst_rcvd, freq, "
                                      "band, mode, name, qth, gridsquare, dxcc, country, qsl_sent, qsl_rcvd, "
                                      "station_callsign) VALUES (?, ?, ?, '-10', '-12', 14.074512, '20m', 'FT8', "
                                      "'Op', 'Town', 'FN42', 291, 'United States', 'R', 'N', 'PA3XYZ')"));
        for (int i = 0; i < n; ++i) {
            const QString t = start(i).toString(Qt::ISODateWithMs);
            insert.bindValue(0, t);
            insert.bindValue(1, t);
            insert.bindValue(2, call(i));
            if (!insert.exec())
                return false;
        }
        d.commit();
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));

    QFile out(adif);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "<ADIF_VER:5>3.1.4<EOH>\n";
    const auto field = [&](const char* name, const QByteArray& value) {
        text += '<' + QByteArray(name) + ':' + QByteArray::number(value.size()) + '>' + value;
    };
    for (int i = 0; i < n; ++i) {
        const QDateTime t = start(i);
        const QByteArray date = t.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        const QByteArray time = t.toString(QStringLiteral("HHmmss")).toLatin1();
        field("CALL", call(i).toLatin1());
        field("QSO_DATE", date);
        field("TIME_ON", time);
        field("QSO_DATE_OFF", date);
        field("TIME_OFF", time);
        field("FREQ", "14.074512");
        field("BAND", "20m");
        field("MODE", "FT8");
        field("RST_SENT", "-10");
        field("RST_RCVD", "-12");
        field("NAME", "Op");
        field("QTH", "Town");
        field("GRIDSQUARE", "FN42");
        field("DXCC", "291");
        field("COUNTRY", "United States");
        field("QSL_SENT", "R");
        field("QSL_RCVD", "N");
        field("STATION_CALLSIGN", "PA3XYZ");
        text += "<EOR>\n";
    }
    return out.write(text) == text.size() && out.flush();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: bench_logbook WORKDIR [N [M [R]]]\n");
        return 2;
    }
    const QDir work(args[0]);
    const int n = args.size() > 1 ? args[1].toInt() : 100000;
    const int m = args.size() > 2 ? args[2].toInt() : 10000;
    const int runs = args.size() > 3 ? args[3].toInt() : 5;
    const QString db = work.filePath(QStringLiteral("qlog.db")), adif = work.filePath(QStringLiteral("qlog.adi"));
    QFile::remove(db);
    if (!makeLogs(db, adif, n)) {
        std::fprintf(stderr, "bench_logbook: cannot make the logs in %s\n", qPrintable(work.path()));
        return 1;
    }
    LogbookLocation where;
    where.path = db;
    QString error;
    const std::unique_ptr<LogbookSource> source = openLogbook(LogbookKind::QLog, where, &error);
    if (!source) {
        std::fprintf(stderr, "bench_logbook: %s\n", qPrintable(error));
        return 1;
    }
    ImportOptions options;
    options.selection = AdifSelection::Requested;
    const LogbookFilter requested{true, false, {}, {}};
    const QString queue = work.filePath(QStringLiteral("queue"));
    std::vector<double> fromDb, fromAdif, withLedger;
    // Each import starts on an empty queue with the last one's files
    // written out (sync), the three in turn, each first in one of the runs.
    enum Kind { Db, Adif, DbLedger };
    for (int r = 0; r < runs; ++r) {
        for (int k = 0; k < 3; ++k) {
            const Kind kind = Kind((r + k) % 3);
            QDir(queue).removeRecursively();
            std::unique_ptr<Ledger> ledger;
            if (kind == DbLedger)
                ledger = Ledger::open(work.filePath(QStringLiteral("ledger-%1.sqlite").arg(r)), &error, true);
            ::sync();
            QElapsedTimer t;
            t.start();
            const ImportResult result =
                kind == Adif ? importAdifToQueue(adif, queue, options)
                             : importFromLogbook(*source, where, requested, queue, options, ledger.get(), &error);
            (kind == Db ? fromDb : kind == Adif ? fromAdif : withLedger).push_back(t.nsecsElapsed() / 1e9);
            if (result.contacts != n) {
                std::fprintf(stderr, "bench_logbook: imported %d of %d contacts (%s)\n", result.contacts, n,
                             qPrintable(result.error));
                return 1;
            }
        }
    }
    std::printf("logbook-import %.3f\nadif-import %.3f\nlogbook-import-ledger %.3f\n", median(fromDb),
                median(fromAdif), median(withLedger));

    // Marking: M contacts imported with a ledger, printed in one run.
    std::vector<double> marking;
    for (int r = 0; r < runs; ++r) {
        const QString copy = work.filePath(QStringLiteral("mark-%1.db").arg(r));
        QFile::remove(copy);
        QFile::copy(db, copy);
        LogbookLocation at;
        at.path = copy;
        const std::unique_ptr<LogbookSource> marked = openLogbook(LogbookKind::QLog, at, &error);
        const QString ledgerFile = work.filePath(QStringLiteral("mark-ledger-%1.sqlite").arg(r));
        std::unique_ptr<Ledger> ledger = Ledger::open(ledgerFile, &error, true);
        QDir(queue).removeRecursively();
        // The first M contacts, imported as from the database.
        std::vector<QsoRecord> printed;
        const std::optional<std::vector<LogbookRow>> rows = marked->read(requested, &error);
        std::vector<LogbookRow> some(rows->begin(), rows->begin() + std::min<size_t>(size_t(m), rows->size()));
        struct Some : LogbookSource {
            LogbookSource& of;
            std::vector<LogbookRow> rows;
            Some(LogbookSource& s, std::vector<LogbookRow> r) : of(s), rows(std::move(r)) {}
            LogbookKind kind() const override { return of.kind(); }
            QString name() const override { return of.name(); }
            QString describe() const override { return of.describe(); }
            std::optional<std::vector<LogbookRow>> read(const LogbookFilter&, QString*) override { return rows; }
            QString markDescription() const override { return of.markDescription(); }
            MarkResult markSent(const std::vector<SentMark>& s, const QDate& d) override { return of.markSent(s, d); }
        } subset(*marked, some);
        importFromLogbook(subset, at, requested, queue, options, ledger.get(), &error);
        for (const QString& name : QDir(queue).entryList({QStringLiteral("*.cwq")}, QDir::Files)) {
            QFile f(QDir(queue).filePath(name));
            f.open(QIODevice::ReadOnly);
            for (const QByteArray& line : f.readAll().split('\n')) {
                QsoRecord rec;
                if (!line.isEmpty() && ParseLogLine(line.toStdString(), rec, TextEncoding::Windows1252))
                    printed.push_back(rec);
            }
        }
        ledger->record(makeLedgerRun(printed, QslVia::Bureau, QStringLiteral("bench.pdf")), &error);
        QElapsedTimer t;
        t.start();
        const MarkPassResult pass = completeLogbookMarks(*ledger);
        marking.push_back(t.nsecsElapsed() / 1e9);
        if (pass.marked != m) {
            std::fprintf(stderr, "bench_logbook: marked %d of %d (%s)\n", pass.marked, m,
                         qPrintable(pass.report().join(' ')));
            return 1;
        }
    }
    std::printf("mark %.3f\n", median(marking));
    return 0;
}
