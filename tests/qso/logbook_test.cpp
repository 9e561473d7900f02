// SPDX-License-Identifier: GPL-3.0-or-later
// QLog's database as a source of contacts and the place their cards are
// marked sent, on real SQLite files made from QLog's schema: the filters,
// the schema check, the same queue as an ADIF import of the same contacts,
// and marks that go only to the rows printed and unchanged, wait while the
// database is locked and are written once.

#include "qlog_fixture.h"
#include "qso/adif_import.h"
#include "qso/ledger.h"
#include "qso/log_line.h"
#include "qso/logbook.h"
#include "qso/logbook_marks.h"
#include "qso/print_queue.h"
#include "qso/qlog_logbook.h"
#include "temp_dir.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <set>

namespace {

LogbookLocation file(const QString& path)
{
    LogbookLocation where;
    where.path = path;
    return where;
}

const QDateTime kNow(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());

std::unique_ptr<LogbookSource> openQLogAt(const QString& path)
{
    QString error;
    std::unique_ptr<LogbookSource> source = openLogbook(LogbookKind::QLog, file(path), &error);
    EXPECT_TRUE(source) << error.toStdString();
    return source;
}

std::set<QString> callsOf(const std::vector<LogbookRow>& rows)
{
    std::set<QString> calls;
    for (const LogbookRow& r : rows)
        calls.insert(r.adif.value("CALL"));
    return calls;
}

// The ADIF export of the fixture's contacts, field for field.
QByteArray adifOf(const std::vector<QLogContact>& contacts)
{
    QByteArray out = "<ADIF_VER:5>3.1.4<EOH>\n";
    const auto field = [&](const char* name, const QString& value) {
        if (value.isEmpty())
            return;
        const QByteArray v = value.toUtf8();
        out += '<' + QByteArray(name) + ':' + QByteArray::number(v.size()) + '>' + v;
    };
    for (const QLogContact& c : contacts) {
        const QDateTime start = parseQLogTime(c.start);
        field("CALL", c.callsign);
        field("QSO_DATE", start.toString("yyyyMMdd"));
        field("TIME_ON", start.toString("HHmmss"));
        field("QSO_DATE_OFF", start.toString("yyyyMMdd"));
        field("TIME_OFF", start.toString("HHmmss"));
        field("FREQ", QString::number(c.freq, 'g', 12));
        field("BAND", c.band);
        field("MODE", c.mode);
        field("RST_SENT", "599");
        field("RST_RCVD", "579");
        field("NAME", "Op");
        field("QTH", "Town");
        field("QSL_SENT", c.qslSent);
        field("QSL_SENT_VIA", c.qslSentVia);
        field("QSL_VIA", c.qslVia);
        field("QSL_RCVD", "N");
        field("LOTW_QSL_RCVD", c.lotwRcvd);
        field("STATION_CALLSIGN", c.station);
        field("COMMENT", "tnx");
        out += "<EOR>\n";
    }
    return out;
}

std::map<QString, QByteArray> queueFiles(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList({"*.cwq"}, QDir::Files)) {
        QFile f(QDir(folder).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        files[name] = f.readAll();
    }
    return files;
}

// What a print run of the whole queue puts into the ledger.
void printQueue(Ledger& ledger, const QString& folder, QslVia via = QslVia::Bureau)
{
    std::vector<QsoRecord> printed;
    for (const auto& [name, bytes] : queueFiles(folder))
        for (const QByteArray& line : bytes.split('\n')) {
            QsoRecord r;
            if (!line.trimmed().isEmpty() && ParseLogLine(line.toStdString(), r, TextEncoding::Windows1252))
                printed.push_back(r);
        }
    QString error;
    ASSERT_TRUE(ledger.record(makeLedgerRun(printed, via, "out.pdf"), &error)) << error.toStdString();
}

void exec(const QString& path, const QString& sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "logbook-test-exec");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase("logbook-test-exec");
}

class QLogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(makeQLogDatabase(db, qlogContacts())); }

    TempDir dir;
    QString db = dir.filePath("hamradio/QLog/qlog.db");
    QString queue = dir.filePath("queue");
};

} // namespace

TEST_F(QLogTest, EachFilterReadsItsContacts)
{
    struct Case {
        const char* name;
        LogbookFilter filter;
        std::set<QString> calls;
    };
    const Case cases[] = {
        {"all", {}, {"DL1ABC", "G4XYZ", "JA1QQ", "K1ZZZ", "VK2AA", "ZS6BB", "OH2CC"}},
        {"requested (R, Q)", {true, false, {}, {}}, {"DL1ABC", "G4XYZ", "OH2CC"}},
        {"not sent (not Y, I)", {false, true, {}, {}}, {"DL1ABC", "G4XYZ", "JA1QQ", "ZS6BB", "OH2CC"}},
        {"since", {false, false, QDate(2024, 5, 6), {}}, {"K1ZZZ", "VK2AA", "ZS6BB", "OH2CC"}},
        {"until", {false, false, {}, QDate(2024, 5, 5)}, {"DL1ABC", "G4XYZ", "JA1QQ"}},
        {"requested, one day", {true, false, QDate(2024, 5, 4), QDate(2024, 5, 4)}, {"DL1ABC", "G4XYZ"}},
    };
    const std::unique_ptr<LogbookSource> source = openQLogAt(db);
    ASSERT_TRUE(source);
    for (const Case& c : cases) {
        QString error;
        const std::optional<std::vector<LogbookRow>> rows = source->read(c.filter, &error);
        ASSERT_TRUE(rows) << c.name << ": " << error.toStdString();
        EXPECT_EQ(callsOf(*rows), c.calls) << c.name;
    }
    const std::optional<std::vector<LogbookRow>> rows = source->read({}, nullptr);
    ASSERT_TRUE(rows);
    const LogbookRow& g4 = (*rows)[1];
    EXPECT_EQ(g4.rowId, 2);
    EXPECT_EQ(g4.adif.value("QSO_DATE"), "20240504");
    EXPECT_EQ(g4.adif.value("TIME_ON"), "093115");
    EXPECT_EQ(g4.adif.value("FREQ"), "14.0745");
    EXPECT_EQ(g4.adif.value("QSL_VIA"), "M0MGR");
    EXPECT_EQ(g4.adif.value("QSL_SENT_VIA"), "D");
    EXPECT_EQ(g4.adif.value("LOTW_QSL_RCVD"), "Y");
}

TEST_F(QLogTest, ASchemaItDoesNotKnowIsRefusedNamedAndLeftAlone)
{
    struct Case {
        const char* name;
        int version;
        const char* said;
    };
    const Case cases[] = {
        {"later", kQLogLastKnownVersion + 1, "schema version 45, which Cardwise does not know"},
        {"earlier", kQLogFirstKnownVersion - 1, "schema version 29, which Cardwise does not know"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString("v%1.db").arg(c.version));
        ASSERT_TRUE(makeQLogDatabase(path, qlogContacts(), c.version));
        const QByteArray before = dir.read(QFileInfo(path).fileName());
        QString error;
        EXPECT_FALSE(openLogbook(LogbookKind::QLog, file(path), &error)) << c.name;
        EXPECT_TRUE(error.contains(c.said)) << c.name << ": " << error.toStdString();
        EXPECT_EQ(dir.read(QFileInfo(path).fileName()), before) << c.name;
    }
    // No QLog database at all, and none where it is said to be.
    const QString other = dir.filePath("other.db");
    exec(other, "CREATE TABLE t (x)");
    QString error;
    EXPECT_FALSE(openLogbook(LogbookKind::QLog, file(other), &error));
    EXPECT_TRUE(error.contains("is not a QLog database")) << error.toStdString();
    EXPECT_FALSE(openLogbook(LogbookKind::QLog, file(dir.filePath("none.db")), &error));
    EXPECT_TRUE(error.contains("there is no QLog database")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.db")));
    // A column QLog's contacts must have.
    exec(db, "ALTER TABLE contacts DROP COLUMN qslmsg");
    EXPECT_FALSE(openLogbook(LogbookKind::QLog, file(db), &error));
    EXPECT_TRUE(error.contains("lack the columns qslmsg")) << error.toStdString();
}

TEST_F(QLogTest, TheImportQueuesExactlyWhatTheAdifExportOfTheSameContactsQueues)
{
    const QString adif = dir.write("export.adi", adifOf(qlogContacts()));
    const std::unique_ptr<LogbookSource> source = openQLogAt(db);
    ASSERT_TRUE(source);
    struct Case {
        const char* name;
        AdifSelection selection;
        LogbookFilter filter;
    };
    const Case cases[] = {
        {"all", AdifSelection::All, {}},
        {"requested", AdifSelection::Requested, {true, false, {}, {}}},
        {"not sent", AdifSelection::NotSent, {false, true, {}, {}}},
    };
    for (const Case& c : cases) {
        const QString fromDb = dir.filePath(QString("db-%1").arg(c.name));
        const QString fromAdif = dir.filePath(QString("adif-%1").arg(c.name));
        ImportOptions options;
        options.selection = c.selection;
        const ImportResult a = importFromLogbook(*source, file(db), c.filter, fromDb, options, nullptr, nullptr, kNow);
        const ImportResult b = importAdifToQueue(adif, fromAdif, options, kNow);
        ASSERT_TRUE(a.ok && b.ok) << a.error.toStdString() << b.error.toStdString();
        EXPECT_GT(a.contacts, 0) << c.name;
        EXPECT_EQ(a.contacts, b.contacts) << c.name;
        EXPECT_EQ(queueFiles(fromDb), queueFiles(fromAdif)) << c.name;
    }
}

TEST_F(QLogTest, ARunMarksExactlyThePrintedRowsThatStillShowWhatWasPrinted)
{
    QString error;
    const std::unique_ptr<Ledger> ledger = Ledger::open(dir.filePath("ledger.sqlite"), &error, true);
    ASSERT_TRUE(ledger) << error.toStdString();
    const std::unique_ptr<LogbookSource> source = openQLogAt(db);
    ASSERT_TRUE(source);
    ImportOptions options;
    options.selection = AdifSelection::Requested;
    const ImportResult imported =
        importFromLogbook(*source, file(db), {true, false, {}, {}}, queue, options, ledger.get(), &error, kNow);
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    ASSERT_EQ(imported.contacts, 3);

    // Nothing is due before a run printed the cards.
    MarkPassResult none = completeLogbookMarks(*ledger);
    EXPECT_EQ(none.marked, 0);
    EXPECT_TRUE(none.complete());
    EXPECT_TRUE(none.report().isEmpty());

    // OH2CC's start is corrected in QLog after the import.
    exec(db, "UPDATE contacts SET start_time = '2024-05-08T06:06:00.000Z' WHERE callsign = 'OH2CC'");
    const std::vector<QStringList> before = qlogRows(db);
    printQueue(*ledger, queue, QslVia::Direct);
    const MarkPassResult pass = completeLogbookMarks(*ledger);
    EXPECT_EQ(pass.marked, 2);
    EXPECT_TRUE(pass.complete()) << pass.report().join('\n').toStdString();
    ASSERT_EQ(pass.changed.size(), 1);
    EXPECT_TRUE(pass.changed.front().startsWith("OH2CC 2024-05-08 06:05:00 20m (row 7 of"))
        << pass.changed.front().toStdString();

    const std::vector<QStringList> after = qlogRows(db);
    ASSERT_EQ(after.size(), before.size());
    // The day of the run (UTC) in qsl_sdate, the card's route in qsl_sent_via.
    const QString runDay = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
    for (size_t i = 0; i < after.size(); ++i) {
        const bool marked = i == 0 || i == 1; // DL1ABC, G4XYZ
        for (qsizetype k = 0; k < after[i].size(); ++k) {
            const QString column = after[i][k].section('=', 0, 0);
            if (marked && column == "qsl_sent")
                EXPECT_EQ(after[i][k], "qsl_sent=Y");
            else if (marked && column == "qsl_sent_via")
                EXPECT_EQ(after[i][k], "qsl_sent_via=D");
            else if (marked && column == "qsl_sdate")
                EXPECT_EQ(after[i][k], "qsl_sdate=" + runDay);
            else
                EXPECT_EQ(after[i][k], before[i][k]) << "row " << i << " column " << k;
        }
    }

    // Once: the next pass has nothing to do, and a second run of the same
    // contacts marks nothing that was not printed after its import.
    const MarkPassResult again = completeLogbookMarks(*ledger);
    EXPECT_EQ(again.marked, 0);
    EXPECT_TRUE(again.report().isEmpty());
    EXPECT_EQ(qlogRows(db), after);
}

TEST_F(QLogTest, MarksWaitWhileTheDatabaseIsLockedAndTheNextPassWritesThem)
{
    QString error;
    const std::unique_ptr<Ledger> ledger = Ledger::open(dir.filePath("ledger.sqlite"), &error, true);
    ASSERT_TRUE(ledger);
    const std::unique_ptr<LogbookSource> source = openQLogAt(db);
    ASSERT_TRUE(source);
    ASSERT_TRUE(importFromLogbook(*source, file(db), {true, false, {}, {}}, queue, {}, ledger.get(), &error, kNow).ok);
    printQueue(*ledger, queue);
    const std::vector<QStringList> before = qlogRows(db);
    {
        // QLog writing, holding the database's write lock.
        QSqlDatabase qlog = QSqlDatabase::addDatabase("QSQLITE", "qlog-itself");
        qlog.setDatabaseName(db);
        ASSERT_TRUE(qlog.open());
        QSqlQuery q(qlog);
        ASSERT_TRUE(q.exec("BEGIN IMMEDIATE"));
        const MarkPassResult locked = completeLogbookMarks(*ledger);
        EXPECT_EQ(locked.marked, 0);
        EXPECT_EQ(locked.waiting, 3);
        EXPECT_FALSE(locked.complete());
        EXPECT_TRUE(locked.report().join('\n').contains("is locked by another program"))
            << locked.report().join('\n').toStdString();
        EXPECT_TRUE(locked.report().join('\n').contains("3 contacts wait to be marked"));
        q.exec("ROLLBACK");
        qlog.close();
    }
    QSqlDatabase::removeDatabase("qlog-itself");
    EXPECT_EQ(qlogRows(db), before);

    // Not allowed to write: waits too, and nothing is written.
    MarkPassOptions refused;
    refused.mayWrite = [](LogbookSource&, const QString&) { return false; };
    EXPECT_EQ(completeLogbookMarks(*ledger, refused).waiting, 3);
    EXPECT_EQ(qlogRows(db), before);

    const MarkPassResult later = completeLogbookMarks(*ledger);
    EXPECT_EQ(later.marked, 3);
    EXPECT_TRUE(later.complete());
}

TEST(QLogTime, EveryFormQLogWritesIsReadAsUtc)
{
    const QDateTime expected(QDate(2024, 5, 4), QTime(9, 12, 30), QTimeZone::utc());
    for (const char* text : {"2024-05-04T09:12:30.000Z", "2024-05-04T09:12:30Z", "2024-05-04T09:12:30",
                             "2024-05-04 09:12:30", "2024-05-04T11:12:30.000+02:00"})
        EXPECT_EQ(parseQLogTime(text), expected) << text;
    EXPECT_FALSE(parseQLogTime("").isValid());
    EXPECT_FALSE(parseQLogTime("yesterday").isValid());
}

TEST(LogbookKey, AServerKeyReadsBackAndHoldsNoPassword)
{
    LogbookLocation where;
    where.host = "localhost";
    where.port = 64000;
    where.user = "cqrlog";
    where.password = "secret";
    where.database = "cqrlog001";
    const QString key = logbookSourceKey(LogbookKind::Cqrlog, where);
    EXPECT_EQ(key, "cqrlog@localhost:64000/cqrlog001");
    const LogbookLocation back = logbookLocationFromKey(LogbookKind::Cqrlog, key);
    EXPECT_EQ(back.host, "localhost");
    EXPECT_EQ(back.port, 64000);
    EXPECT_EQ(back.user, "cqrlog");
    EXPECT_EQ(back.database, "cqrlog001");
    EXPECT_TRUE(back.password.isEmpty());
    where.host.clear();
    where.socket = "/run/user/1000/cqrlog/mysql.sock";
    const LogbookLocation local =
        logbookLocationFromKey(LogbookKind::Cqrlog, logbookSourceKey(LogbookKind::Cqrlog, where));
    EXPECT_EQ(local.socket, where.socket);
    EXPECT_EQ(local.database, "cqrlog001");
}

TEST_F(QLogTest, NothingIsWrittenOnceTheSchemaIsUnknownAndAVanishedRowIsNamed)
{
    QString error;
    const std::unique_ptr<Ledger> ledger = Ledger::open(dir.filePath("ledger.sqlite"), &error, true);
    ASSERT_TRUE(ledger);
    const std::unique_ptr<LogbookSource> source = openQLogAt(db);
    ASSERT_TRUE(source);
    ASSERT_TRUE(importFromLogbook(*source, file(db), {true, false, {}, {}}, queue, {}, ledger.get(), &error, kNow).ok);
    printQueue(*ledger, queue);

    // A newer QLog migrated the database after the import.
    exec(db, "INSERT INTO schema_versions VALUES (45, '2026-06-01 00:00:00')");
    const std::vector<QStringList> migrated = qlogRows(db);
    const MarkPassResult refused = completeLogbookMarks(*ledger);
    EXPECT_EQ(refused.marked, 0);
    EXPECT_EQ(refused.waiting, 3);
    EXPECT_TRUE(refused.report().join('\n').contains("schema version 45")) << refused.report().join('\n').toStdString();
    EXPECT_EQ(qlogRows(db), migrated);

    // Back to a known version, one contact deleted in QLog meanwhile.
    exec(db, "DELETE FROM schema_versions WHERE version = 45");
    exec(db, "DELETE FROM contacts WHERE callsign = 'G4XYZ'");
    const MarkPassResult pass = completeLogbookMarks(*ledger);
    EXPECT_EQ(pass.marked, 2);
    ASSERT_EQ(pass.changed.size(), 1);
    EXPECT_TRUE(pass.changed.front().startsWith("G4XYZ 2024-05-04 09:31:15 20m (row 2")) << pass.changed.front().toStdString();
    EXPECT_EQ(completeLogbookMarks(*ledger).marked, 0);
}
