// SPDX-License-Identifier: GPL-3.0-or-later
// A print run that marks its contacts in QLog's database survives being
// killed at any moment: cardwise-cli print is killed with SIGKILL at delays
// spread over one run. mark-sent then marks exactly the contacts whose
// cards the ledger holds as delivered, and no other row; the next print
// delivers the rest, and in the end every requested contact is marked sent
// once, each card in the ledger once, and the rows not requested are as
// they were.

#include "qlog_fixture.h"
#include "temp_dir.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace {

constexpr int kContacts = 600;

// Every other contact requested, the rest not.
std::vector<QLogContact> manyContacts()
{
    std::vector<QLogContact> contacts;
    for (int i = 0; i < kContacts; ++i) {
        const int minute = i % (24 * 60);
        const QString start = QString("2024-05-%1T%2:%3:00.000Z")
                                  .arg(4 + i / (24 * 60), 2, 10, QChar('0'))
                                  .arg(minute / 60, 2, 10, QChar('0'))
                                  .arg(minute % 60, 2, 10, QChar('0'));
        contacts.push_back({"K" + QString::number(100000 + i), start, "20m", 14.074, "FT8", i % 2 == 0 ? "R" : "N"});
    }
    return contacts;
}

struct CliResult {
    int status = -1;
    QByteArray out, err;
};

CliResult cli(const QStringList& args)
{
    QProcess p;
    p.start(CARDWISE_CLI, args);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// The calls QLog now shows sent, and the calls of the other rows changed.
std::pair<std::set<QString>, std::set<QString>> compare(const std::vector<QStringList>& before,
                                                        const std::vector<QStringList>& after)
{
    std::set<QString> sent, otherwise;
    const QString day = "qsl_sdate=" + QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
    for (size_t i = 0; i < after.size() && i < before.size(); ++i) {
        const QString call = after[i][3].section('=', 1);
        QStringList expected = before[i];
        for (QString& v : expected)
            if (v.startsWith("qsl_sent="))
                v = "qsl_sent=Y";
            else if (v.startsWith("qsl_sdate="))
                v = day;
            else if (v.startsWith("qsl_sent_via="))
                v = "qsl_sent_via=B";
        if (after[i] == expected && after[i] != before[i])
            sent.insert(call);
        else if (after[i] != before[i])
            otherwise.insert(call);
    }
    return {sent, otherwise};
}

// The calls of the cards the ledger holds; each once, else "twice:CALL".
std::set<QString> ledgerCalls(const QString& ledger)
{
    std::set<QString> calls;
    const CliResult listed = cli({"ledger", "--ledger", ledger});
    for (const QByteArray& line : listed.out.split('\n'))
        if (!line.isEmpty()) {
            const QString call = QString::fromUtf8(line.split('\t').value(1));
            if (!calls.insert(call).second)
                calls.insert("twice:" + call);
        }
    return calls;
}

class LogbookCrash : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("CARDWISE_SETTINGS", dir.filePath("cardwise.ini").toLocal8Bit());
        for (int i = 0; i < kContacts; i += 2)
            requested.insert("K" + QString::number(100000 + i));
    }
    void TearDown() override { qunsetenv("CARDWISE_SETTINGS"); }

    // A database, its requested contacts imported into a queue of their own.
    void prepare(const QString& name)
    {
        db = dir.filePath(name + ".db");
        queue = dir.filePath(name + "-queue");
        ledger = dir.filePath(name + "-ledger.sqlite");
        ASSERT_TRUE(makeQLogDatabase(db, manyContacts()));
        const CliResult imported = cli({"import-log", "qlog", "--db", db, "--requested", "--queue", queue, "--ledger", ledger});
        ASSERT_EQ(imported.status, 0) << imported.err.constData();
        before = qlogRows(db);
    }

    QStringList print(const QString& pdf) const
    {
        return {"print", EXAMPLES_DIR "/labels.qsl", "--queue", queue, "--pdf", pdf, "--ledger", ledger, "--mark-sent"};
    }

    TempDir dir;
    std::set<QString> requested;
    QString db, queue, ledger;
    std::vector<QStringList> before;
};

} // namespace

TEST_F(LogbookCrash, AKilledRunMarksEachDeliveredContactOnceAndNoOther)
{
    prepare("calibration");
    QElapsedTimer timer;
    timer.start();
    const CliResult whole = cli(print(dir.filePath("calibration.pdf")));
    const qint64 oneRun = timer.elapsed();
    ASSERT_EQ(whole.status, 0) << whole.err.constData();
    ASSERT_EQ(compare(before, qlogRows(db)).first, requested);

    const int kills = 8;
    int killed = 0;
    qint64 span = oneRun;
    for (int i = 0; i < 3 * kills && killed < kills; ++i) {
        SCOPED_TRACE(i);
        prepare(QString("run%1").arg(i));
        const qint64 delay = span * (i % kills) / kills;
        QProcess p;
        p.start(CARDWISE_CLI, print(dir.filePath(QString("run%1.pdf").arg(i))));
        ASSERT_TRUE(p.waitForStarted());
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        p.kill();
        p.waitForFinished();
        if (p.exitStatus() == QProcess::CrashExit)
            ++killed;
        else
            span = span * 4 / 5;

        // What the ledger holds as delivered is marked, and nothing else.
        const CliResult marks = cli({"mark-sent", "--ledger", ledger});
        EXPECT_EQ(marks.status, 0) << marks.err.constData();
        const auto [sent, otherwise] = compare(before, qlogRows(db));
        EXPECT_EQ(sent, ledgerCalls(ledger)) << "killed after " << delay << " of " << oneRun << " ms";
        EXPECT_TRUE(otherwise.empty());

        // The next run prints the rest, and marks them.
        const CliResult rest = cli(print(dir.filePath(QString("run%1-rest.pdf").arg(i))));
        EXPECT_EQ(rest.status, 0) << rest.err.constData();
        const auto [finally, changed] = compare(before, qlogRows(db));
        EXPECT_EQ(finally, requested);
        EXPECT_TRUE(changed.empty());
        EXPECT_EQ(ledgerCalls(ledger), requested);
    }
    RecordProperty("killed", killed);
    EXPECT_GT(killed, kills / 2);
}
