// SPDX-License-Identifier: GPL-3.0-or-later
// From CQRLOG's log on a real MariaDB server to the printer and back,
// through cardwise-cli: import-log queues the contacts whose card is to
// go, print --mark-sent marks exactly those sent (the S dropped, the day
// of the print) and changes no other row or column. The password comes
// from CQRLOG's settings for the import and for the marks alike; a server
// that wants one they do not hold is refused without a terminal, and on a
// terminal the password is asked, not echoed. Skipped with the reason
// when the server cannot start.

#include "cli_run.h"
#include "cqrlog_schema.h"
#include "mariadb_server.h"
#include "temp_dir.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <map>

namespace {

// call, date, time, qsl_s, qsl_via, band
const char* const kContacts[][6] = {
    {"DL1AAA", "2026-01-05", "08:00", "", "", "20M"},     {"DL2BBB", "2026-01-10", "09:15", "SB", "", "20M"},
    {"G3CCC", "2026-02-01", "10:30", "SD", "", "40M"},    {"VK6FFF", "2026-03-20", "13:10", "SMD", "VK6ZZZ", "15M"},
    {"W7GGG", "2026-04-02", "14:20", "B", "", "20M"},     {"I0JJJ", "2026-05-15", "17:50", "N", "", "20M"},
};

class CliCqrlog : public ::testing::Test {
protected:
    void SetUp() override
    {
        server_ = MariadbServer::start(skipped_);
        if (!server_)
            GTEST_SKIP() << skipped_.toStdString();
        db_ = server_->connect(QStringLiteral("cli-log"));
        ASSERT_TRUE(db_.isOpen()) << db_.lastError().text().toStdString();
        QString error;
        ASSERT_TRUE(MariadbServer::run(db_,
                                       QStringLiteral("CREATE DATABASE cqrlog001;\nUSE cqrlog001;\n") +
                                           QString::fromUtf8(kCqrlogSchema) +
                                           QStringLiteral("\nCREATE USER 'ham'@'localhost' IDENTIFIED BY 's3cret';\n"
                                                          "GRANT ALL ON cqrlog001.* TO 'ham'@'localhost';\n"),
                                       &error))
            << error.toStdString();
        QSqlQuery q(db_);
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO cqrlog_main (qsodate, time_on, callsign, freq, mode, band, "
                                             "rst_s, rst_r, name, qsl_s, qsl_via) VALUES (?, ?, ?, 14.025, 'CW', ?, "
                                             "'599', '579', 'Hans', ?, ?)")));
        for (const auto& c : kContacts) {
            for (const int i : {1, 2, 0, 5, 3, 4})
                q.addBindValue(QString::fromLatin1(c[i]));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        qputenv("CARDWISE_SETTINGS", settings.toLocal8Bit());
        qputenv("CARDWISE_LEDGER", ledger.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv("CARDWISE_SETTINGS");
        qunsetenv("CARDWISE_LEDGER");
        qunsetenv("XDG_CONFIG_HOME");
        if (db_.isValid()) {
            db_.close();
            db_ = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("cli-log"));
        }
    }

    // Every column of every row, as text, by call.
    std::map<QString, std::map<QString, QString>> rows()
    {
        std::map<QString, std::map<QString, QString>> all;
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM cqrlog001.cqrlog_main"))) << q.lastError().text().toStdString();
        while (q.next()) {
            std::map<QString, QString> row;
            for (int i = 0; i < q.record().count(); ++i)
                row[q.record().fieldName(i)] = q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString();
            all[row[QStringLiteral("callsign")]] = row;
        }
        return all;
    }

    // The rows as a print of the three contacts whose card is to go leaves them.
    static std::map<QString, std::map<QString, QString>> marked(std::map<QString, std::map<QString, QString>> rows)
    {
        const QString day = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
        for (const auto& [call, code] : {std::pair{"DL2BBB", "B"}, std::pair{"G3CCC", "D"}, std::pair{"VK6FFF", "MD"}}) {
            rows[QString::fromLatin1(call)][QStringLiteral("qsl_s")] = QString::fromLatin1(code);
            rows[QString::fromLatin1(call)][QStringLiteral("qsls_date")] = day;
        }
        return rows;
    }

    int queued() const { return int(QDir(queue).entryList({"*.cwq"}, QDir::Files).size()); }

    CliRun print() const
    {
        return cli({"print", EXAMPLES_DIR "/labels.qsl", "--queue", queue, "--pdf",
                    dir.filePath(QString("out%1.pdf").arg(++prints)), "--mark-sent"});
    }

    // CQRLOG's own server as CQRLOG's settings find it: its socket in
    // CQRLOG's configuration folder.
    void ownServerHere() const
    {
        ASSERT_TRUE(QDir().mkpath(dir.filePath("config/cqrlog/database")));
        ASSERT_TRUE(QFile::link(server_->socket(), dir.filePath("config/cqrlog/database/sock")));
    }

    // No file under the folder but the test's own settings holds the password.
    void expectPasswordNowhere() const
    {
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path == settings || path.endsWith(QLatin1String("/sock")))
                continue;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            EXPECT_FALSE(f.readAll().contains("s3cret")) << path.toStdString();
        }
    }

    TempDir dir;
    QString queue = dir.filePath("Q");
    QString ledger = dir.filePath("ledger.sqlite");
    QString settings = dir.filePath("cardwise.ini");
    mutable int prints = 0;
    QString skipped_;
    std::unique_ptr<MariadbServer> server_;
    QSqlDatabase db_;
};

} // namespace

TEST_F(CliCqrlog, ThePrintMarksExactlyThePrintedContactsSentAndNoOtherRowChanges)
{
    const auto before = rows();
    ASSERT_EQ(before.size(), 6u);
    const CliRun imported = cli({"import-log", "cqrlog", "--socket", server_->socket(), "--user", "root",
                                 "--database", "cqrlog001", "--requested", "--queue", queue});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.constData();
    EXPECT_TRUE(imported.out.contains("Read 3 records")) << imported.out.constData();
    EXPECT_EQ(queued(), 3);
    EXPECT_EQ(rows(), before);

    const CliRun printed = print();
    ASSERT_EQ(printed.exitCode, 0) << printed.err.constData();
    EXPECT_TRUE(printed.out.contains("Marked 3 contacts sent in the logbook.")) << printed.out.constData();
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(rows(), marked(before));

    const CliRun nothing = cli({"mark-sent"});
    EXPECT_EQ(nothing.exitCode, 0) << nothing.err.constData();
    EXPECT_TRUE(nothing.out.contains("Nothing waits to be marked.")) << nothing.out.constData();
    EXPECT_EQ(rows(), marked(before));
}

TEST_F(CliCqrlog, CqrlogsOwnServerAccountServesTheImportAndTheMarks)
{
    ownServerHere();
    dir.write("cardwise.ini", "[Logbook]\nCqrlogLocalUser=ham\nCqrlogLocalPassword=s3cret\n");
    const auto before = rows();
    // No server named: CQRLOG's own, its log, its account.
    const CliRun imported = cli({"import-log", "cqrlog", "--requested", "--queue", queue});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.constData();
    EXPECT_EQ(queued(), 3);
    const CliRun printed = print();
    ASSERT_EQ(printed.exitCode, 0) << printed.err.constData();
    EXPECT_TRUE(printed.out.contains("Marked 3 contacts sent in the logbook.")) << printed.out.constData();
    EXPECT_EQ(rows(), marked(before));
    expectPasswordNowhere();
}

TEST_F(CliCqrlog, APasswordNotSavedIsAskedOnATerminalOnlyAndNeverEchoed)
{
    const QStringList importArgs{"import-log", "cqrlog", "--socket", server_->socket(), "--user", "ham",
                                 "--database", "cqrlog001", "--requested", "--queue", queue};
    const CliRun refused = cli(importArgs);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("the server wants a password that CQRLOG's settings do not hold"))
        << refused.err.constData();
    EXPECT_TRUE(refused.err.contains("asks for it when run in a terminal")) << refused.err.constData();
    EXPECT_EQ(queued(), 0);

    // On a terminal (script's pseudo-terminal): a wrong password is asked
    // again, the right one imports; neither shows.
    QString command = QStringLiteral(CARDWISE_CLI);
    for (const QString& a : importArgs)
        command += QStringLiteral(" '") + a + QLatin1Char('\'');
    QProcess terminal;
    terminal.start(QStringLiteral("script"), {"-qec", command, "/dev/null"});
    ASSERT_TRUE(terminal.waitForStarted());
    QByteArray shown;
    // What the terminal shows once count "Password:" prompts are there.
    auto waitForPrompt = [&](int count) {
        while (shown.count("Password:") < count && terminal.waitForReadyRead(30000))
            shown += terminal.readAll();
        return shown.count("Password:") >= count;
    };
    ASSERT_TRUE(waitForPrompt(1)) << shown.constData();
    terminal.write("wrong\n");
    ASSERT_TRUE(waitForPrompt(2)) << shown.constData();
    terminal.write("s3cret\n");
    terminal.closeWriteChannel();
    ASSERT_TRUE(terminal.waitForFinished(60000));
    shown += terminal.readAll();
    EXPECT_EQ(terminal.exitCode(), 0) << shown.constData();
    EXPECT_TRUE(shown.contains("wants the password of ham for the log cqrlog001")) << shown.constData();
    EXPECT_TRUE(shown.contains("refused the password of ham")) << shown.constData();
    EXPECT_FALSE(shown.contains("s3cret")) << shown.constData();
    EXPECT_FALSE(shown.contains("wrong")) << shown.constData();
    EXPECT_EQ(queued(), 3);

    // The marks need it again: without a terminal they wait, named.
    const auto before = rows();
    const CliRun printed = print();
    EXPECT_EQ(printed.exitCode, 1);
    EXPECT_TRUE(printed.err.contains("the server wants a password")) << printed.err.constData();
    EXPECT_TRUE(printed.err.contains("3 contacts wait to be marked")) << printed.err.constData();
    EXPECT_EQ(rows(), before);
    expectPasswordNowhere();
}
