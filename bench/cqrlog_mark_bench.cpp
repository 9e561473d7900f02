// SPDX-License-Identifier: GPL-3.0-or-later
// Marking printed contacts sent in CQRLOG's log, for bench/run-all: a
// private MariaDB server (tests/support/mariadb_server) with a log of
// 2 × N contacts, N of them to send by bureau; each run marks those N in
// one markSent and prints its seconds, the rows set back to SB between
// runs.
//
//   bench_cqrlog_mark N RUNS

#include "cqrlog_schema.h"
#include "mariadb_server.h"
#include "qso/cqrlog_logbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

bool exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "bench_cqrlog_mark: %s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool ok[2] = {false, false};
    const int n = args.size() == 2 ? args[0].toInt(&ok[0]) : 0;
    const int runs = args.size() == 2 ? args[1].toInt(&ok[1]) : 0;
    if (!ok[0] || !ok[1] || n < 1 || runs < 1) {
        std::fprintf(stderr, "usage: bench_cqrlog_mark N RUNS\n");
        return 2;
    }
    QString reason;
    const std::unique_ptr<MariadbServer> server = MariadbServer::start(reason);
    if (!server) {
        std::fprintf(stderr, "bench_cqrlog_mark: %s\n", qPrintable(reason));
        return 1;
    }
    int status = 0;
    {
        QSqlDatabase db = server->connect(QStringLiteral("bench"));
        QString error;
        if (!db.isOpen() || !MariadbServer::run(db, QStringLiteral("CREATE DATABASE cqrlog001;\nUSE cqrlog001;\n")
                                                        + QString::fromUtf8(kCqrlogSchema), &error)) {
            std::fprintf(stderr, "bench_cqrlog_mark: %s %s\n", qPrintable(error), qPrintable(db.lastError().text()));
            return 1;
        }
        // 2 × N contacts in rows of 500, every other one to send.
        if (!exec(db, QStringLiteral("START TRANSACTION")))
            return 1;
        for (int from = 0; from < 2 * n; from += 500) {
            QStringList values;
            for (int i = from; i < std::min(2 * n, from + 500); ++i) {
                const int minute = i;
                values << QStringLiteral("('2026-%1-%2', '%3:%4', 'K%5XY', 14.074, 'FT8', '20M', '-10', '-12', '%6')")
                              .arg(1 + minute / 40000 % 12, 2, 10, QLatin1Char('0'))
                              .arg(1 + minute / 1440 % 28, 2, 10, QLatin1Char('0'))
                              .arg(minute / 60 % 24, 2, 10, QLatin1Char('0'))
                              .arg(minute % 60, 2, 10, QLatin1Char('0'))
                              .arg(100000 + i)
                              .arg(i % 2 == 0 ? QStringLiteral("SB") : QString());
            }
            if (!exec(db, QStringLiteral("INSERT INTO cqrlog_main (qsodate, time_on, callsign, freq, mode, band, rst_s, "
                                         "rst_r, qsl_s) VALUES ") + values.join(QLatin1Char(','))))
                return 1;
        }
        if (!exec(db, QStringLiteral("COMMIT")))
            return 1;

        LogbookLocation where;
        where.socket = server->socket();
        where.user = server->user();
        where.database = QStringLiteral("cqrlog001");
        const std::unique_ptr<LogbookSource> source = openCqrlog(where, &error);
        LogbookFilter requested;
        requested.requestedOnly = true;
        const auto rows = source ? source->read(requested, &error) : std::nullopt;
        if (!rows || rows->size() != size_t(n)) {
            std::fprintf(stderr, "bench_cqrlog_mark: %s\n", qPrintable(error));
            return 1;
        }
        std::vector<SentMark> marks;
        for (const LogbookRow& row : *rows) {
            const QString d = row.adif.value("QSO_DATE");
            const QString t = row.adif.value("TIME_ON");
            marks.push_back({row.rowId, row.adif.value("CALL"),
                             QStringLiteral("%1-%2-%3 %4:%5:00")
                                 .arg(d.left(4), d.mid(4, 2), d.mid(6, 2), t.left(2), t.mid(2, 2)),
                             row.adif.value("BAND").toLower(), QslVia::Bureau});
        }
        for (int run = 0; run < runs && status == 0; ++run) {
            if (!exec(db, QStringLiteral("UPDATE cqrlog_main SET qsl_s = 'SB', qsls_date = NULL WHERE qsl_s = 'B'")))
                return 1;
            QElapsedTimer timer;
            timer.start();
            const MarkResult result = source->markSent(marks, QDate(2026, 6, 1));
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            if (!result.ok || result.marked.size() != size_t(n)) {
                std::fprintf(stderr, "bench_cqrlog_mark: %zu of %d marked: %s\n", result.marked.size(), n,
                             qPrintable(result.error));
                status = 1;
            } else {
                std::printf("%.3f\n", seconds);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return status;
}
