// SPDX-License-Identifier: GPL-3.0-or-later
// The ledger of cards sent on real SQLite files: a run recorded twice is
// in once, the journal's form of a run gives the same rows back, and a
// ledger that is damaged, of another kind or locked by another program is
// said; a run's rows written as its sheets print keep only the sheets
// delivered, and nothing of a run that ends without recording them.

#include "qso/ledger.h"
#include "qso/print_queue.h"
#include "temp_dir.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

QsoRecord contact(const char* call, int minute, uint64_t hz = 14074000)
{
    QsoRecord r;
    r.call = call;
    r.myCall = "PA3XY";
    r.startTime.setDateTime(2026, 5, 4, 9, minute, 30);
    r.freqHz = hz;
    r.mode = "FT8";
    r.manager = minute == 2 ? "EA5XX" : "";
    return r;
}

} // namespace

TEST(Ledger, ARunRecordedTwiceIsInOnceAndItsContactsAreKnown)
{
    TempDir dir;
    QString error;
    const std::unique_ptr<Ledger> ledger = Ledger::open(dir.filePath("sub/ledger.sqlite"), &error, true);
    ASSERT_TRUE(ledger) << error.toStdString();
    const LedgerRun run = makeLedgerRun({contact("DL1ABC", 1), contact("G4XYZ", 2), contact("JA1QQ", 3, 0)},
                                        QslVia::Direct, "Office printer");
    bool added = false;
    ASSERT_TRUE(ledger->record(run, &error, &added)) << error.toStdString();
    EXPECT_TRUE(added);
    ASSERT_TRUE(ledger->record(run, &error, &added));
    EXPECT_FALSE(added);
    EXPECT_EQ(ledger->rowCount(), 3);
    EXPECT_TRUE(ledger->hasRun(run.id));
    EXPECT_TRUE(ledger->holds(contact("DL1ABC", 1)));
    EXPECT_FALSE(ledger->holds(contact("DL1ABC", 5)));
    EXPECT_TRUE(ledger->hadCard("g4xyz"));
    EXPECT_FALSE(ledger->hadCard("VK2AA"));

    const std::optional<std::vector<LedgerRow>> rows = ledger->rows({}, &error);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[1].manager, "EA5XX");
    EXPECT_EQ((*rows)[1].route, QslVia::Direct);
    EXPECT_EQ((*rows)[1].output, "Office printer");
    EXPECT_EQ((*rows)[2].band, "");
}

TEST(Ledger, TheJournalsFormOfARunGivesTheSameRows)
{
    LedgerRun run = makeLedgerRun({contact("DL1ABC", 1), contact("G4XYZ", 2), contact("JA1QQ", 3, 0)},
                                  QslVia::Bureau, "/tmp/a b%c.pdf");
    run.rows[0].call = "Ø/DL1ÄBC";
    run.rows[0].key = QString::fromStdString(queueContactKey(contact("Ø/DL1ÄBC", 1)));
    const std::optional<LedgerRun> back = decodeLedgerRun(encodeLedgerRun(run));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, run.id);
    EXPECT_EQ(back->output, run.output);
    ASSERT_EQ(back->rows.size(), run.rows.size());
    for (size_t i = 0; i < run.rows.size(); ++i) {
        const LedgerRow &a = run.rows[i], &b = back->rows[i];
        EXPECT_EQ(a.call, b.call);
        EXPECT_EQ(a.myCall, b.myCall);
        EXPECT_EQ(a.start, b.start);
        EXPECT_EQ(a.band, b.band);
        EXPECT_EQ(a.mode, b.mode);
        EXPECT_EQ(a.freqHz, b.freqHz);
        EXPECT_EQ(a.manager, b.manager);
        EXPECT_EQ(a.key, b.key) << i;
    }
    EXPECT_FALSE(decodeLedgerRun("run =x =2026-01-01 =y\nrow =A\n"));
}

TEST(Ledger, ADamagedForeignOrLockedLedgerIsSaid)
{
    TempDir dir;
    const std::optional<QString> damaged = ledgerProblem(dir.write("damaged.sqlite", QByteArray(4096, '\x7f')));
    ASSERT_TRUE(damaged);
    EXPECT_TRUE(damaged->contains("cannot be read")) << damaged->toStdString();

    const QString foreign = dir.filePath("foreign.sqlite");
    const QString locked = dir.filePath("locked.sqlite");
    ASSERT_FALSE(ledgerProblem(locked));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(foreign);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec("CREATE TABLE contacts (call TEXT)"));
        q.finish();
        other.close();
        const std::optional<QString> why = ledgerProblem(foreign);
        ASSERT_TRUE(why);
        EXPECT_TRUE(why->contains("another kind")) << why->toStdString();

        // Another program holds the ledger's write lock.
        other.setDatabaseName(locked);
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec("BEGIN IMMEDIATE"));
        const std::optional<QString> held = ledgerProblem(locked);
        ASSERT_TRUE(held);
        EXPECT_TRUE(held->contains("locked by another program")) << held->toStdString();
        // Reading it still works.
        QString error;
        EXPECT_TRUE(Ledger::open(locked, &error)) << error.toStdString();
        hold.exec("ROLLBACK");
        hold.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase("other");
    EXPECT_FALSE(ledgerProblem(locked));
}

// --- A run's rows written as its sheets print, committed at its end.

namespace {

std::vector<QString> callsIn(Ledger& ledger)
{
    std::vector<QString> calls;
    QString error;
    const std::optional<std::vector<LedgerRow>> rows = ledger.rows({}, &error);
    EXPECT_TRUE(rows) << error.toStdString();
    for (const LedgerRow& row : rows.value_or(std::vector<LedgerRow>{}))
        calls.push_back(row.call);
    return calls;
}

// Sheets of contacts, the minute counting on.
void addSheets(LedgerRecorder& recorder, const std::vector<std::vector<const char*>>& sheets)
{
    int minute = 0;
    for (const auto& sheet : sheets) {
        for (const char* call : sheet)
            recorder.addContact(contact(call, ++minute));
        recorder.endSheet();
    }
}

} // namespace

TEST(LedgerRecorder, OnlyTheSheetsDeliveredStayAndNothingIsSeenBeforeTheCommit)
{
    TempDir dir;
    QString error;
    const QString file = dir.filePath("ledger.sqlite");
    const std::unique_ptr<Ledger> ledger = Ledger::open(file, &error, true);
    ASSERT_TRUE(ledger) << error.toStdString();
    const std::unique_ptr<Ledger> reader = Ledger::open(file, &error);
    ASSERT_TRUE(reader) << error.toStdString();

    std::unique_ptr<LedgerRecorder> recorder = ledger->startRun(QslVia::Direct, "out.pdf");
    addSheets(*recorder, {{"A1", "A2"}, {"B1"}, {"C1", "C2"}});
    const QDateTime printed(QDate(2027, 1, 3), QTime(10, 0), QTimeZone::utc());
    recorder->close(printed);
    EXPECT_EQ(reader->rowCount(), 0);
    EXPECT_EQ(recorder->rows(0), 0u);
    EXPECT_EQ(recorder->rows(2), 3u);
    EXPECT_EQ(recorder->rows(3), 5u);

    // The journal's form of the first two sheets.
    const std::optional<LedgerRun> journaled = decodeLedgerRun(recorder->journalText(2));
    ASSERT_TRUE(journaled);
    EXPECT_EQ(journaled->id, recorder->runId());
    EXPECT_EQ(journaled->printed, printed);
    EXPECT_EQ(journaled->output, "out.pdf");
    ASSERT_EQ(journaled->rows.size(), 3u);
    EXPECT_EQ(journaled->rows[2].call, "B1");

    bool added = false;
    ASSERT_TRUE(recorder->record(2, &error, &added)) << error.toStdString();
    EXPECT_TRUE(added);
    EXPECT_EQ(callsIn(*reader), (std::vector<QString>{"A1", "A2", "B1"}));
    EXPECT_TRUE(reader->hasRun(recorder->runId()));
    const std::optional<std::vector<LedgerRow>> rows = reader->rows({}, &error);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->front().printed, printed);
    EXPECT_EQ(rows->front().output, "out.pdf");
    EXPECT_EQ(rows->front().route, QslVia::Direct);
    EXPECT_EQ(rows->front().band, "20m");
    // The writing ledger knows the new cards at once.
    EXPECT_TRUE(ledger->holds(contact("A2", 2)));
    EXPECT_FALSE(ledger->holds(contact("C1", 4)));
    // The journal's rows recorded again by a next run add nothing.
    ASSERT_TRUE(ledger->record(*journaled, &error, &added));
    EXPECT_FALSE(added);
    EXPECT_EQ(reader->rowCount(), 3);
}

TEST(LedgerRecorder, ARunThatEndsWithoutItsRecordLeavesNothing)
{
    TempDir dir;
    QString error;
    const std::unique_ptr<Ledger> ledger = Ledger::open(dir.filePath("ledger.sqlite"), &error, true);
    ASSERT_TRUE(ledger) << error.toStdString();
    for (const bool closed : {false, true}) {
        std::unique_ptr<LedgerRecorder> recorder = ledger->startRun(QslVia::Bureau, "printer");
        addSheets(*recorder, {{"A1"}, {"B1", "B2"}});
        if (closed) {
            recorder->close();
            // No sheet delivered: nothing to record.
            bool added = true;
            EXPECT_TRUE(recorder->record(0, &error, &added));
            EXPECT_FALSE(added);
        }
        const QString id = recorder->runId();
        recorder.reset();
        EXPECT_EQ(ledger->rowCount(), 0);
        EXPECT_FALSE(ledger->hasRun(id));
    }
    // The write lock went with it.
    EXPECT_FALSE(ledgerProblem(ledger->path()));
}

TEST(LedgerRecorder, ALedgerLockedWhileTheRunPrintsIsWrittenAtItsEnd)
{
    TempDir dir;
    QString error;
    const QString file = dir.filePath("ledger.sqlite");
    const std::unique_ptr<Ledger> ledger = Ledger::open(file, &error, true);
    ASSERT_TRUE(ledger) << error.toStdString();
    std::unique_ptr<LedgerRecorder> recorder = ledger->startRun(QslVia::Bureau, "printer");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "holder");
        other.setDatabaseName(file);
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec("BEGIN IMMEDIATE"));
        addSheets(*recorder, {{"A1", "A2"}, {"B1"}});
        // The recorder's thread gave up waiting for the lock.
        recorder->close();
        hold.exec("ROLLBACK");
        hold.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase("holder");
    bool added = false;
    ASSERT_TRUE(recorder->record(2, &error, &added)) << error.toStdString();
    EXPECT_TRUE(added);
    EXPECT_EQ(callsIn(*ledger), (std::vector<QString>{"A1", "A2", "B1"}));
    EXPECT_TRUE(ledger->hasRun(recorder->runId()));
}

TEST(LedgerRecorder, ItsRowsAndJournalTextAreThoseOfARunRecordedWhole)
{
    // Plain calls, and every text that needs more than its bytes: spaces
    // to trim, letters beyond ASCII, a percent sign, no frequency, no time.
    std::vector<QsoRecord> contacts = {contact("DL1ABC", 1), contact(" g4xyz ", 2), contact("Ø/DL1ÄBC", 3),
                                       contact("JA1QQ", 4, 0), contact("EA8%X", 5, 7074000)};
    contacts[1].mode = "ssb ";
    contacts[1].manager = " M0OXO";
    contacts[2].manager = "DJ9ZB";
    contacts[3].startTime = OleDateTime(0.0, OleDateTime::Status::Invalid);
    TempDir dir;
    QString error;
    const std::unique_ptr<Ledger> streamed = Ledger::open(dir.filePath("streamed.sqlite"), &error, true);
    const std::unique_ptr<Ledger> whole = Ledger::open(dir.filePath("whole.sqlite"), &error, true);
    ASSERT_TRUE(streamed && whole) << error.toStdString();

    std::unique_ptr<LedgerRecorder> recorder = streamed->startRun(QslVia::Direct, "out.pdf");
    for (const QsoRecord& c : contacts)
        recorder->addContact(c);
    recorder->endSheet();
    recorder->close();
    ASSERT_TRUE(recorder->record(1, &error)) << error.toStdString();
    LedgerRun run = makeLedgerRun(contacts, QslVia::Direct, "out.pdf");
    ASSERT_TRUE(whole->record(run, &error)) << error.toStdString();

    // The journal's rows, byte for byte (the first line is the run's own).
    const QByteArray text = recorder->journalText(1), expected = encodeLedgerRun(run);
    EXPECT_EQ(text.mid(text.indexOf('\n')), expected.mid(expected.indexOf('\n')));
    const std::optional<std::vector<LedgerRow>> a = streamed->rows({}, &error), b = whole->rows({}, &error);
    ASSERT_TRUE(a && b) << error.toStdString();
    ASSERT_EQ(a->size(), contacts.size());
    ASSERT_EQ(b->size(), contacts.size());
    for (size_t i = 0; i < contacts.size(); ++i) {
        SCOPED_TRACE(contacts[i].call);
        const LedgerRow &x = (*a)[i], &y = (*b)[i];
        EXPECT_EQ(x.call, y.call);
        EXPECT_EQ(x.myCall, y.myCall);
        EXPECT_EQ(x.start, y.start);
        EXPECT_EQ(x.band, y.band);
        EXPECT_EQ(x.mode, y.mode);
        EXPECT_EQ(x.freqHz, y.freqHz);
        EXPECT_EQ(x.manager, y.manager);
        EXPECT_EQ(x.route, y.route);
        EXPECT_EQ(x.key, y.key);
        // The station column, as an import asks for it.
        EXPECT_TRUE(streamed->holds(contacts[i]));
        EXPECT_TRUE(streamed->hadCard(contacts[i].call));
    }
    EXPECT_EQ((*a)[1].call, "g4xyz");
    EXPECT_EQ((*a)[1].mode, "ssb");
    EXPECT_EQ((*a)[3].band, "");
}
