// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger of cards sent through cardwise-cli, on real SQLite files: a
// print records its contacts, an import leaves them out the next time
// (unless --again), the selection options each leave out their contacts,
// `ledger` lists, searches and writes ADIF, and a damaged ledger is said
// and stops a print unless --no-ledger.

#include "cli_run.h"
#include "temp_dir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QByteArray kLog =
    "<ADIF_VER:5>3.1.4<EOH>\n"
    "<CALL:6>DL1ABC<QSO_DATE:8>20240504<TIME_ON:4>0912<FREQ:6>14.074<MODE:3>FT8<STATION_CALLSIGN:5>PA3XY<EOR>\n"
    "<CALL:5>G4XYZ<QSO_DATE:8>20240504<TIME_ON:4>0931<FREQ:6>14.074<MODE:3>FT8<STATION_CALLSIGN:5>PA3XY"
    "<LOTW_QSL_RCVD:1>Y<EOR>\n"
    "<CALL:5>JA1QQ<QSO_DATE:8>20240505<TIME_ON:4>0712<FREQ:5>7.074<MODE:3>FT8<STATION_CALLSIGN:5>PA3XY"
    "<QSL_SENT_VIA:1>E<EOR>\n"
    "<CALL:5>K1ZZZ<QSO_DATE:8>20240506<TIME_ON:4>1800<FREQ:6>21.074<MODE:2>CW<STATION_CALLSIGN:5>PA3XY"
    "<EQSL_QSL_RCVD:1>y<EOR>\n";

// The next contact with a station of the log, after the print.
const QByteArray kLater =
    "<ADIF_VER:5>3.1.4<EOH>\n"
    "<CALL:6>DL1ABC<QSO_DATE:8>20240601<TIME_ON:4>1000<FREQ:6>14.074<MODE:3>FT8<STATION_CALLSIGN:5>PA3XY<EOR>\n"
    "<CALL:5>VK2AA<QSO_DATE:8>20240601<TIME_ON:4>1010<FREQ:6>14.074<MODE:3>FT8<STATION_CALLSIGN:5>PA3XY<EOR>\n";

class CliLedger : public ::testing::Test {
protected:
    int queued() const { return int(QDir(queue).entryList({"*.cwq"}, QDir::Files).size()); }

    CliRun import(QStringList extra = {}) const
    {
        return cli(QStringList{"import-adif", log, "--queue", queue, "--ledger", ledger} + extra);
    }

    CliRun print(const QString& pdf, QStringList extra = {}) const
    {
        return cli(QStringList{"print", EXAMPLES_DIR "/labels.qsl", "--queue", queue, "--pdf", dir.filePath(pdf)} +
                   extra);
    }

    TempDir dir;
    QString log = dir.write("log.adi", kLog);
    QString queue = dir.filePath("q");
    QString ledger = dir.filePath("data/ledger.sqlite");
};

} // namespace

TEST_F(CliLedger, AnImportTwiceQueuesNothingTheSecondTimeUnlessAgain)
{
    ASSERT_EQ(import().exitCode, 0);
    EXPECT_EQ(queued(), 4);
    const CliRun printed = print("out.pdf", {"--ledger", ledger});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.constData();
    EXPECT_EQ(cli({"ledger", "--ledger", ledger}).out.count('\n'), 4);
    EXPECT_EQ(queued(), 0);

    const CliRun second = import();
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(queued(), 0);
    EXPECT_TRUE(second.out.contains("4 whose cards the ledger of cards sent holds already")) << second.out.constData();

    const CliRun again = import({"--again"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(queued(), 4) << again.out.constData();
}

TEST_F(CliLedger, EachSelectionOptionLeavesOutItsContacts)
{
    // The ledger holds DL1ABC's card, as a print left it.
    {
        TempDir first;
        const QString one = first.write("one.adi", QByteArray(kLog).left(kLog.indexOf("<EOR>") + 6));
        ASSERT_EQ(cli({"import-adif", one, "--queue", queue, "--ledger", ledger}).exitCode, 0);
        ASSERT_EQ(print("first.pdf", {"--ledger", ledger}).exitCode, 0);
    }
    const QString later = dir.write("later.adi", kLater);
    struct Case {
        QStringList options;
        QString log;
        int queued;
        QByteArray said; // empty: no line to look for
    } cases[] = {
        {{}, log, 3, "1 whose card the ledger of cards sent holds already"},
        {{"--skip-confirmed"}, log, 1, "2 confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y)"},
        {{"--skip-electronic"}, log, 2, "1 whose card goes electronically (QSL_SENT_VIA is E)"},
        {{"--skip-confirmed", "--skip-electronic", "--again"}, log, 1, "Skipped 3 records:"},
        {{}, later, 2, ""},
        {{"--first-card-only"}, later, 1, "1 to stations that had a card already (the ledger)"},
    };
    for (const Case& c : cases) {
        TempDir q;
        const CliRun r = cli(QStringList{"import-adif", c.log, "--queue", q.path(), "--ledger", ledger} + c.options);
        const std::string what = c.options.join(' ').toStdString() + " " + c.log.toStdString();
        EXPECT_EQ(r.exitCode, 0) << what << r.err.constData();
        EXPECT_EQ(QDir(q.path()).entryList({"*.cwq"}, QDir::Files).size(), c.queued) << what << r.out.constData();
        if (!c.said.isEmpty())
            EXPECT_TRUE(r.out.contains(c.said)) << what << r.out.constData();
    }
}

TEST_F(CliLedger, ListsSearchesAndWritesAdif)
{
    ASSERT_EQ(import().exitCode, 0);
    ASSERT_EQ(print("out.pdf", {"--ledger", ledger, "--sent-adif", dir.filePath("sent.adi"), "--sent-via", "D"})
                  .exitCode,
              0);
    const CliRun all = cli({"ledger", "--ledger", ledger});
    ASSERT_EQ(all.exitCode, 0) << all.err.constData();
    const QList<QByteArray> lines = all.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    const QList<QByteArray> first = lines[0].split('\t');
    ASSERT_EQ(first.size(), 10);
    EXPECT_EQ(first[1], "DL1ABC");
    EXPECT_EQ(first[2], "PA3XY");
    EXPECT_EQ(first[3], "2024-05-04 09:12:00");
    EXPECT_EQ(first[4], "20m");
    EXPECT_EQ(first[5], "FT8");
    EXPECT_EQ(first[8], "direct");
    EXPECT_EQ(first[9], QDir(dir.path()).absoluteFilePath("out.pdf").toUtf8());

    const CliRun search = cli({"ledger", "--ledger", ledger, "--search", "g4x"});
    EXPECT_EQ(search.out.count('\n'), 1);
    EXPECT_TRUE(search.out.contains("\tG4XYZ\t"));
    EXPECT_EQ(cli({"ledger", "--ledger", ledger, "--since", "2000-01-01"}).out.count('\n'), 4);
    EXPECT_EQ(cli({"ledger", "--ledger", ledger, "--since", "2999-01-01"}).out, "");
    EXPECT_EQ(cli({"ledger", "--ledger", ledger, "--since", "yesterday"}).exitCode, 2);

    const QString adif = dir.filePath("ledger.adi");
    const CliRun written = cli({"ledger", "--ledger", ledger, "--search", "DL1", "--adif", adif});
    ASSERT_EQ(written.exitCode, 0) << written.err.constData();
    const QByteArray text = dir.read("ledger.adi");
    EXPECT_TRUE(text.contains("<EOH>"));
    EXPECT_EQ(text.count("<EOR>"), 1);
    EXPECT_TRUE(text.contains("<CALL:6>DL1ABC "));
    EXPECT_TRUE(text.contains("<QSL_SENT:1>Y "));
    EXPECT_TRUE(text.contains("<QSLSDATE:8>"));
    EXPECT_TRUE(text.contains("<QSL_SENT_VIA:1>D "));
}

// --sent-via gives the ledger its route without a cards-sent list (the
// route a logger's database is marked with comes from there).
TEST_F(CliLedger, TheRouteOfSentViaReachesTheLedgerWithoutACardsSentList)
{
    ASSERT_EQ(import().exitCode, 0);
    const CliRun printed = print("out.pdf", {"--ledger", ledger, "--sent-via", "D"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.constData();
    const QList<QByteArray> lines = cli({"ledger", "--ledger", ledger}).out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    for (const QByteArray& line : lines)
        EXPECT_EQ(line.split('\t').value(8), "direct") << line.constData();
}

TEST_F(CliLedger, ADamagedLedgerIsSaidAndStopsThePrintUnlessNoLedger)
{
    ASSERT_EQ(import().exitCode, 0);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("data")));
    QFile bad(ledger);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();

    const CliRun refused = print("out.pdf", {"--ledger", ledger});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("cannot print: the ledger " + ledger.toUtf8() + " cannot be read"))
        << refused.err.constData();
    EXPECT_TRUE(refused.err.contains("--no-ledger"));
    EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));
    EXPECT_EQ(queued(), 4);

    const CliRun listed = cli({"ledger", "--ledger", ledger});
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_TRUE(listed.err.contains("cannot be read")) << listed.err.constData();
    EXPECT_EQ(import().exitCode, 1);

    const CliRun printed = print("out.pdf", {"--ledger", ledger, "--no-ledger"});
    EXPECT_EQ(printed.exitCode, 2) << "--ledger and --no-ledger together";
    const CliRun without = print("out.pdf", {"--no-ledger"});
    EXPECT_EQ(without.exitCode, 0) << without.err.constData();
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(QFile(ledger).size(), 4096);
}
