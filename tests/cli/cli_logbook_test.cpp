// SPDX-License-Identifier: GPL-3.0-or-later
// From QLog's database to the printer and back, through cardwise-cli on a
// real SQLite file: import-log queues the requested contacts, print marks
// exactly the printed ones sent (Y, the day of the print, the route) and
// changes no other row or column; the first write to a database needs
// --mark-sent, --no-mark leaves the marks to mark-sent, and a schema it does
// not know stops the import before anything is read.

#include "cli_run.h"
#include "qlog_fixture.h"
#include "temp_dir.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

namespace {

class CliLogbook : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(makeQLogDatabase(db, qlogContacts()));
        qputenv("CARDWISE_SETTINGS", settings.toLocal8Bit());
        qputenv("CARDWISE_LEDGER", ledger.toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("CARDWISE_SETTINGS");
        qunsetenv("CARDWISE_LEDGER");
    }

    int queued() const { return int(QDir(queue).entryList({"*.cwq"}, QDir::Files).size()); }

    CliRun import(QStringList extra = {}) const
    {
        return cli(QStringList{"import-log", "qlog", "--db", db, "--requested", "--queue", queue} + extra);
    }

    CliRun print(QStringList extra = {}) const
    {
        return cli(QStringList{"print", EXAMPLES_DIR "/labels.qsl", "--queue", queue, "--pdf",
                               dir.filePath(QString("out%1.pdf").arg(++prints))} +
                   extra);
    }

    // The rows as they should be after a print of DL1ABC, G4XYZ, OH2CC.
    std::vector<QStringList> marked(std::vector<QStringList> rows) const
    {
        const QString day = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
        for (size_t i : {size_t(0), size_t(1), size_t(6)})
            for (QString& value : rows[i]) {
                const QString column = value.section('=', 0, 0);
                if (column == "qsl_sent")
                    value = "qsl_sent=Y";
                else if (column == "qsl_sdate")
                    value = "qsl_sdate=" + day;
                else if (column == "qsl_sent_via")
                    value = "qsl_sent_via=B";
            }
        return rows;
    }

    TempDir dir;
    QString db = dir.filePath("T.db");
    QString queue = dir.filePath("Q");
    QString ledger = dir.filePath("ledger.sqlite");
    QString settings = dir.filePath("cardwise.ini");
    mutable int prints = 0;
};

} // namespace

TEST_F(CliLogbook, ThePrintMarksThePrintedContactsSentAndNoOtherRowChanges)
{
    const std::vector<QStringList> before = qlogRows(db);
    ASSERT_TRUE(before.front().contains("qsl_sdate=<null>"));
    const CliRun imported = import();
    ASSERT_EQ(imported.exitCode, 0) << imported.err.constData();
    EXPECT_TRUE(imported.out.contains("Read 3 records from T.db (QLog)")) << imported.out.constData();
    EXPECT_EQ(queued(), 3);
    EXPECT_EQ(qlogRows(db), before);

    // The first write to the database is asked for.
    const CliRun refused = print();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("has not written to before")) << refused.err.constData();
    EXPECT_TRUE(refused.err.contains("sets qsl_sent to Y")) << refused.err.constData();
    EXPECT_EQ(queued(), 3);
    EXPECT_EQ(qlogRows(db), before);

    const CliRun printed = print({"--mark-sent"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.constData();
    EXPECT_TRUE(printed.out.contains("Marked 3 contacts sent in the logbook.")) << printed.out.constData();
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(qlogRows(db), marked(before));

    // Allowed once, remembered; nothing more to mark.
    const CliRun nothing = cli({"mark-sent"});
    EXPECT_EQ(nothing.exitCode, 0) << nothing.err.constData();
    EXPECT_TRUE(nothing.out.contains("Nothing waits to be marked.")) << nothing.out.constData();
    EXPECT_FALSE(QFile::exists(dir.filePath("Q/ledger.sqlite")));
    EXPECT_FALSE(dir.read("cardwise.ini").contains("password"));
}

TEST_F(CliLogbook, NoMarkLeavesTheMarksToMarkSent)
{
    const std::vector<QStringList> before = qlogRows(db);
    ASSERT_EQ(import().exitCode, 0);
    const CliRun printed = print({"--no-mark"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.constData();
    EXPECT_EQ(qlogRows(db), before);
    const CliRun marks = cli({"mark-sent"});
    ASSERT_EQ(marks.exitCode, 0) << marks.err.constData();
    EXPECT_TRUE(marks.out.contains("sets qsl_sent to Y")) << marks.out.constData();
    EXPECT_TRUE(marks.out.contains("Marked 3 contacts sent")) << marks.out.constData();
    EXPECT_EQ(qlogRows(db), marked(before));
}

TEST_F(CliLogbook, ASchemaVersionItDoesNotKnowStopsTheImport)
{
    const QString later = dir.filePath("later.db");
    ASSERT_TRUE(makeQLogDatabase(later, qlogContacts(), 45));
    const CliRun run = cli({"import-log", "qlog", "--db", later, "--queue", queue});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("schema version 45, which Cardwise does not know")) << run.err.constData();
    EXPECT_EQ(queued(), 0);

    struct Case {
        QStringList args;
        const char* said;
    };
    const Case cases[] = {
        {{"import-log", "klog", "--queue", queue}, "name the logger: qlog or cqrlog"},
        {{"import-log", "qlog", "--db", db, "--host", "h"}, "not both"},
        {{"import-log", "qlog", "--db", db, "--since", "May"}, "--since takes a date"},
        {{"import-log", "qlog", "--db", db, "--requested", "--not-sent"}, "Usage:"},
        // No server listens there: said, nothing queued.
        {{"import-log", "cqrlog", "--socket", dir.filePath("no.sock"), "--database", "cqrlog001", "--queue", queue},
         "cannot connect to CQRLOG's log cqrlog001"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.said)) << c.args.join(' ').toStdString() << ": " << r.err.constData();
    }
}

TEST_F(CliLogbook, ALockedDatabaseLeavesTheMarksWaitingAndTheRunSaysSo)
{
    const std::vector<QStringList> before = qlogRows(db);
    ASSERT_EQ(import().exitCode, 0);
    {
        // QLog writing a contact, holding the write lock.
        QSqlDatabase qlog = QSqlDatabase::addDatabase("QSQLITE", "qlog-writing");
        qlog.setDatabaseName(db);
        ASSERT_TRUE(qlog.open());
        QSqlQuery q(qlog);
        ASSERT_TRUE(q.exec("BEGIN IMMEDIATE"));
        const CliRun printed = print({"--mark-sent"});
        EXPECT_EQ(printed.exitCode, 1);
        EXPECT_TRUE(printed.out.contains("printed 1 sheet, 3 contacts")) << printed.out.constData();
        EXPECT_TRUE(printed.err.contains("is locked by another program")) << printed.err.constData();
        EXPECT_TRUE(printed.err.contains("3 contacts wait to be marked; the next print or cardwise-cli mark-sent"))
            << printed.err.constData();
        q.exec("ROLLBACK");
        qlog.close();
    }
    QSqlDatabase::removeDatabase("qlog-writing");
    EXPECT_EQ(qlogRows(db), before);
    EXPECT_EQ(queued(), 0);

    const CliRun marks = cli({"mark-sent"});
    EXPECT_EQ(marks.exitCode, 0) << marks.err.constData();
    EXPECT_TRUE(marks.out.contains("Marked 3 contacts sent")) << marks.out.constData();
    EXPECT_EQ(qlogRows(db), marked(before));
}
