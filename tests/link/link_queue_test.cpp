// The writer on its own: a station's file found again by a writer that
// did not make it (a restart of the program, an import), and only a file
// that holds that station alone.

#include "link/link_queue.h"
#include "qso/adif_import.h"
#include "qso/print_queue.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {

AdifRecord contact(const char* call, const char* time)
{
    AdifRecord r;
    r.fields = {{"CALL", call},         {"QSO_DATE", "20261218"}, {"TIME_ON", time},
                {"FREQ", "14.075200"},  {"MODE", "FT8"},          {"STATION_CALLSIGN", "W1AW"}};
    return r;
}

TEST(LinkQueueWriter, AStationsFileIsFoundAgainAfterARestart)
{
    TempDir queue;
    const LinkQueued first = LinkQueueWriter(queue.path()).add(contact("K1ABC", "2130"));
    ASSERT_EQ(first.outcome, LinkQueued::Outcome::Queued);

    LinkQueueWriter restarted(queue.path());
    const LinkQueued second = restarted.add(contact("K1ABC", "2200"));
    ASSERT_EQ(second.outcome, LinkQueued::Outcome::Queued);
    EXPECT_TRUE(second.joined);
    EXPECT_EQ(second.file, first.file);
    EXPECT_EQ(ReadQueueLines(queue.filePath(first.file))->size(), 2u);
}

TEST(LinkQueueWriter, AFileNamedForTheStationThatHoldsOthersIsLeftAlone)
{
    TempDir queue;
    // Named for W9XYZ, but another station's contact is in it.
    const LinkQueued other = LinkQueueWriter(queue.path()).add(contact("G4ABC", "2100"));
    const QString named = "20261218-210000-0001" + queueFileNameEnd("W9XYZ");
    queue.write(named, queue.read(other.file));

    const LinkQueued q = LinkQueueWriter(queue.path()).add(contact("W9XYZ", "2130"));
    ASSERT_EQ(q.outcome, LinkQueued::Outcome::Queued);
    EXPECT_FALSE(q.joined);
    EXPECT_NE(q.file, named);
    EXPECT_EQ(ReadQueueLines(queue.filePath(named))->size(), 1u);
    EXPECT_EQ(PrintQueue(queue.path()).ListQueueFiles(false).size(), 3);
}

} // namespace
