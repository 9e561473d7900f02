// SPDX-License-Identifier: GPL-3.0-or-later
// The queue print survives being killed at any moment: a child prints a
// queue of one-contact files with auto erase and is killed with SIGKILL at
// delays spread over a whole run; a second run then prints what is left.
// Every contact must be in exactly one of the outputs (none lost, none
// printed twice), in the cards-sent list exactly once when the runs keep
// one, in the ledger of cards sent exactly once when the runs record in
// one (none of them an undelivered contact), and the queue must end empty. A second run into the same file must
// not print over the cards of the killed one, though it has a contact of
// its own to print. On a printer that prints one side (all first sides,
// then all second sides) the run after the kill first prints the second
// sides the killed run owes, alone, and every card's second side must
// follow its first in the order the first sides came out.

#include "child_process.h"
#include "qso/ledger.h"
#include "temp_dir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

constexpr int kFiles = 3000;

// A contact the logger adds while the killed run is down.
void addLateContact(const TempDir& queue)
{
    queue.write(QStringLiteral("z-late.cwq"), "PA3XYZ;LATE1;20030412153000;5;;;14025000;;;CW;599;599;;;;;;;;\n");
}

void fillQueue(const TempDir& queue)
{
    for (int i = 0; i < kFiles; ++i) {
        const std::string call = "K" + std::to_string(i);
        queue.write(QStringLiteral("q%1.cwq").arg(i, 5, 10, QLatin1Char('0')),
                    QByteArray::fromStdString("PA3XYZ;" + call + ";20030412153000;5;;;14025000;;;CW;599;599;;;;;;;;\n"));
    }
}

// Every output in the folder: a callsign a line. Two-sided, a card is a
// first side's line and, right after it, the second side's of the same
// call; anything else is a card printed wrong.
void countPrinted(const TempDir& out, std::map<std::string, int>& seen, bool twoSided = false, int* wrong = nullptr)
{
    for (const QString& name : QDir(out.path()).entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".adi")) || name.contains(QLatin1String(".sqlite")))
            continue;
        QList<QByteArray> lines = out.read(name).split('\n');
        lines.removeAll(QByteArray());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!twoSided) {
                ++seen[lines[i].toStdString()];
                continue;
            }
            if (lines[i].startsWith("F:") && i + 1 < lines.size() && lines[i + 1] == "B:" + lines[i].mid(2)) {
                ++seen[lines[i].mid(2).toStdString()];
                ++i;
            } else {
                ++*wrong;
            }
        }
    }
}

// One side of the paper at a time: the first sides in one file, the
// second sides in another, of the killed run, of the run that printed the
// second sides it owed, and of the run after. Every first side has its
// second side behind it, in the order the first sides came out.
void countPrintedOneSideAtATime(const TempDir& out, std::map<std::string, int>& seen, int* wrong)
{
    const auto calls = [&](const char* name, const char* side) {
        QList<QByteArray> found;
        if (!QFile::exists(out.filePath(QString::fromLatin1(name))))
            return found;
        for (const QByteArray& line : out.read(QString::fromLatin1(name)).split('\n')) {
            if (line.isEmpty())
                continue;
            if (line.startsWith(side))
                found << line.mid(2);
            else
                ++*wrong;
        }
        return found;
    };
    const QList<QByteArray> firsts = calls("first", "F:") + calls("second", "F:");
    const QList<QByteArray> seconds = calls("first.back", "B:") + calls("secondsides-killed", "B:") +
                                      calls("secondsides", "B:") + calls("second.back", "B:");
    if (firsts != seconds)
        ++*wrong;
    for (const QByteArray& call : firsts)
        ++seen[call.toStdString()];
}

void countListed(const QByteArray& list, std::map<std::string, int>& seen)
{
    static const QRegularExpression call(QStringLiteral("<CALL:\\d+>(\\S+)"));
    for (auto it = call.globalMatch(QString::fromUtf8(list)); it.hasNext();)
        ++seen[it.next().captured(1).toStdString()];
}

void countRecorded(const QString& ledgerFile, std::map<std::string, int>& seen)
{
    QString error;
    const std::unique_ptr<Ledger> ledger = Ledger::open(ledgerFile, &error);
    ASSERT_TRUE(ledger) << error.toStdString();
    const std::optional<std::vector<LedgerRow>> rows = ledger->rows({}, &error);
    ASSERT_TRUE(rows) << error.toStdString();
    for (const LedgerRow& r : *rows)
        ++seen[r.call.toStdString()];
}

std::vector<std::string> childArgs(const TempDir& queue, const QString& out, const QString& sent,
                                   bool stopAfterCommit = false, const QString& ledger = {}, bool twoSided = false,
                                   bool oneSide = false, bool secondSides = false)
{
    std::vector<std::string> args{PRINT_CHILD};
    if (twoSided)
        args.push_back("--two-sided");
    if (oneSide)
        args.push_back("--one-side");
    if (secondSides)
        args.push_back("--second-sides");
    if (stopAfterCommit)
        args.push_back("--stop-after-commit");
    if (!ledger.isEmpty()) {
        args.push_back("--ledger");
        args.push_back(ledger.toStdString());
    }
    args.push_back(queue.path().toStdString());
    args.push_back(out.toStdString());
    if (!sent.isEmpty())
        args.push_back(sent.toStdString());
    return args;
}

int runToEnd(const std::vector<std::string>& args)
{
    Child child = spawnChild(args);
    if (child.pid == -1 || !waitReady(child))
        return -1;
    return reap(child);
}

struct KillCase {
    const char* name;
    bool sameOutput; // the second run is given the killed run's file
    bool sentList;
    bool ledger = false;
    bool twoSided = false; // both sides of every card, one after the other
    bool oneSide = false;  // on a printer that prints one side: all first sides, then all second sides
};

// The runs after a kill: on a printer that prints one side, the second
// sides the killed run owes (if any), then the rest.
int runAfterKill(const KillCase& c, const TempDir& queue, const TempDir& out, const QString& sent, const QString& ledger)
{
    if (c.oneSide) {
        const int owed = runToEnd(childArgs(queue, out.filePath("secondsides"), sent, false, ledger, true, true, true));
        if (owed != 0)
            return owed;
    }
    return runToEnd(childArgs(queue, out.filePath(c.sameOutput ? "first" : "second"), sent, false, ledger, c.twoSided,
                              c.oneSide));
}

// After the killed run and the one after it.
void expectEveryContactOnce(const KillCase& c, const TempDir& queue, const TempDir& out, const std::string& when)
{
    std::map<std::string, int> printed;
    int wrong = 0;
    if (c.oneSide)
        countPrintedOneSideAtATime(out, printed, &wrong);
    else
        countPrinted(out, printed, c.twoSided, &wrong);
    EXPECT_EQ(wrong, 0) << when << ": a side printed alone or twice";
    std::map<std::string, int> listed;
    if (c.sentList)
        countListed(out.read("sent.adi"), listed);
    int lost = 0;
    int twice = 0;
    int unlisted = 0;
    int listedTwice = 0;
    for (int k = 0; k <= kFiles; ++k) {
        const std::string call = k == kFiles ? std::string("LATE1") : "K" + std::to_string(k);
        lost += printed.count(call) == 0;
        twice += printed.count(call) != 0 && printed[call] > 1;
        unlisted += c.sentList && listed.count(call) == 0;
        listedTwice += listed.count(call) != 0 && listed[call] > 1;
    }
    // The ledger: every contact printed once, and nothing else (no
    // undelivered contact, none twice).
    if (c.ledger) {
        std::map<std::string, int> recorded;
        countRecorded(out.filePath("ledger.sqlite"), recorded);
        int unrecorded = 0;
        int recordedTwice = 0;
        for (const auto& [call, n] : printed)
            unrecorded += recorded.count(call) == 0;
        for (const auto& [call, n] : recorded)
            recordedTwice += n > 1 || printed.count(call) == 0;
        EXPECT_EQ(unrecorded, 0) << when;
        EXPECT_EQ(recordedTwice, 0) << when;
    }
    EXPECT_EQ(lost, 0) << when;
    EXPECT_EQ(twice, 0) << when;
    EXPECT_EQ(unlisted, 0) << when;
    EXPECT_EQ(listedTwice, 0) << when;
    EXPECT_EQ(QDir(queue.path()).entryList({"*.cwq"}, QDir::Files).size(), 0) << when;
    EXPECT_FALSE(QFile::exists(queue.filePath(".cardwise-print-journal"))) << when;
}

class PrintCrash : public testing::TestWithParam<KillCase> {};

TEST_P(PrintCrash, AKilledPrintLosesAndRepeatsNoContact)
{
    const KillCase& c = GetParam();
    // One run's duration, from the child's start to its end.
    TempDir calibration;
    TempDir calibrationOut;
    fillQueue(calibration);
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(runToEnd(childArgs(calibration, calibrationOut.filePath("out"),
                                 c.sentList ? calibrationOut.filePath("sent.adi") : QString(), false,
                                 c.ledger ? calibrationOut.filePath("ledger.sqlite") : QString(), c.twoSided,
                                 c.oneSide)),
              0);
    const auto oneRun = Clock::now() - start;

    constexpr int kKills = 16;
    int killedWithOutput = 0;
    for (int i = 0; i < kKills; ++i) {
        TempDir queue;
        TempDir out;
        fillQueue(queue);
        const QString sent = c.sentList ? out.filePath("sent.adi") : QString();
        const QString ledger = c.ledger ? out.filePath("ledger.sqlite") : QString();
        Child child = spawnChild(childArgs(queue, out.filePath("first"), sent, false, ledger, c.twoSided, c.oneSide));
        ASSERT_NE(child.pid, -1);
        ASSERT_TRUE(waitReady(child));
        const auto delay = oneRun * (i + 1) / kKills;
        std::this_thread::sleep_for(delay);
        kill(child.pid, SIGKILL);
        // Killed on its way out, after the run was over, is not killed: it
        // said so, or its output is there and its journal gone (the run
        // removes it last).
        const bool said = saidAlready(child, 'D');
        const bool signalled = WIFSIGNALED(reap(child));
        const bool over = said || (QFile::exists(out.filePath(c.oneSide ? "first.back" : "first")) &&
                                   !QFile::exists(queue.filePath(".cardwise-print-journal")));
        const bool killed = signalled && !over;
        addLateContact(queue);
        if (c.sameOutput && !killed)
            continue;

        killedWithOutput += QFile::exists(out.filePath("first"));
        ASSERT_EQ(runAfterKill(c, queue, out, sent, ledger), 0);

        expectEveryContactOnce(c, queue, out, "kill " + std::to_string(i) + " after " +
                                                   std::to_string(std::chrono::duration<double>(delay).count()) + " s");
    }
    RecordProperty("killedWithOutput", killedWithOutput);
}

// The narrowest moment: the output is committed, nothing else is done (on
// a printer that prints one side: the first sides are out, the stack is
// still to be turned).
TEST_P(PrintCrash, AKilledPrintLosesNoContactOnceItsOutputIsCommitted)
{
    const KillCase& c = GetParam();
    TempDir queue;
    TempDir out;
    fillQueue(queue);
    const QString sent = c.sentList ? out.filePath("sent.adi") : QString();
    const QString ledger = c.ledger ? out.filePath("ledger.sqlite") : QString();
    Child child = spawnChild(
        childArgs(queue, out.filePath("first"), sent, /*stopAfterCommit=*/true, ledger, c.twoSided, c.oneSide));
    ASSERT_NE(child.pid, -1);
    ASSERT_TRUE(waitReady(child));
    ASSERT_TRUE(waitFor(child, 'C'));
    kill(child.pid, SIGKILL);
    reap(child);
    addLateContact(queue);
    ASSERT_EQ(runAfterKill(c, queue, out, sent, ledger), 0);
    expectEveryContactOnce(c, queue, out, c.oneSide ? "killed between the two sides" : "killed once committed");
}

// On a printer that prints one side: the run that prints the second sides
// a killed run owes is killed too, the moment its output is committed.
// They are not printed again, and the run after completes both.
TEST(PrintCrashBetweenSides, AKilledRunOfTheSecondSidesOwedPrintsThemOnce)
{
    const KillCase c{"OneSideAtATime", false, true, true, true, true};
    TempDir queue;
    TempDir out;
    fillQueue(queue);
    const QString sent = out.filePath("sent.adi");
    const QString ledger = out.filePath("ledger.sqlite");
    Child first = spawnChild(childArgs(queue, out.filePath("first"), sent, true, ledger, true, true));
    ASSERT_NE(first.pid, -1);
    ASSERT_TRUE(waitReady(first));
    ASSERT_TRUE(waitFor(first, 'C'));
    kill(first.pid, SIGKILL);
    reap(first);
    Child owed = spawnChild(childArgs(queue, out.filePath("secondsides-killed"), sent, true, ledger, true, true, true));
    ASSERT_NE(owed.pid, -1);
    ASSERT_TRUE(waitReady(owed));
    ASSERT_TRUE(waitFor(owed, 'C'));
    kill(owed.pid, SIGKILL);
    reap(owed);
    addLateContact(queue);
    ASSERT_EQ(runAfterKill(c, queue, out, sent, ledger), 0);
    expectEveryContactOnce(c, queue, out, "killed as the second sides owed were committed");
}

INSTANTIATE_TEST_SUITE_P(Runs, PrintCrash,
                         testing::Values(KillCase{"IntoAnotherFile", false, false},
                                         KillCase{"IntoTheSameFile", true, false},
                                         KillCase{"WithACardsSentList", false, true},
                                         KillCase{"IntoTheSameFileWithAList", true, true},
                                         KillCase{"WithALedger", false, false, true},
                                         KillCase{"IntoTheSameFileWithALedgerAndAList", true, true, true},
                                         // Killed between a card's two sides, too.
                                         KillCase{"BothSidesWithALedgerAndAList", false, true, true, true},
                                         // All first sides, then all second sides: killed
                                         // between them, too.
                                         KillCase{"OneSideAtATimeWithALedgerAndAList", false, true, true, true, true}),
                         [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

} // namespace
