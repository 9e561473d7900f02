// SPDX-License-Identifier: GPL-3.0-or-later
// cardwise-cli print and render --records: the program's queue print and
// Load from Queue without a window, into PDF files read back with poppler.

#include "card/gr_text.h"
#include "card/template_file.h"
#include "qso/adif_reader.h"
#include "qso/folder_lock.h"
#include "qso/print_journal.h"
#include "qso/print_queue.h"

#include "cups_fixture.h"
#include "cli_run.h"
#include "one_text_template.h"
#include "locked_folder.h"
#include "small_tmpfs.h"
#include "temp_dir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <map>

namespace {

// The call is the one thing that differs between contacts, so a test can tell them apart by call
// alone. The time, frequency and mode here are what the cards-sent test expects back, so a change
// here must be made there too. The closing newline lets lines be joined with a plain +.
std::string logLine(const std::string& call)
{
    return "PA3XYZ;" + call + ";20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n";
}

// Each test gets its own folder: a template and a queue are written into it, the real program is
// run on them, and its exit code, its two output streams, the PDF and what is left in the queue
// are checked.
struct CliPrint : testing::Test {
    TempDir dir;
    // False makes the tests that read the PDF's text skip. Tests that judge by exit code, messages
    // and queue files run without it.
    bool poppler = !QStandardPaths::findExecutable("pdftotext").isEmpty();

    // A template whose one text shows the contact's call.
    QString writeTemplate(Media media)
    {
        // The name follows the media, so a label and a card template can stand side by side in one
        // test, while a second call with the same media writes the same name again.
        return dir.write(media == Media::Labels ? "labels.qsl" : "card.qsl", oneTextTemplate({.media = media}));
    }

    // n contacts prefix1 ... prefixN in queue/name.
    void queue(const QString& name, const std::string& prefix, int n)
    {
        // The number is appended to the prefix: "DL" with 3 gives DL1, DL2, DL3, and "S7X" with 2
        // gives S7X1, S7X2. The lines keep that order in the file, which the page order checks
        // rely on.
        QByteArray bytes;
        for (int i = 1; i <= n; ++i)
            bytes += QByteArray::fromStdString(logLine(prefix + std::to_string(i)));
        dir.write("queue/" + name, bytes);
    }

    QString queueDir() const { return dir.filePath("queue"); }
    // Sorted by name, and limited to *.cwq files directly in the folder, so the lock, the journal
    // and whatever was moved to rejected/ do not count as waiting contacts.
    QStringList queueFiles() const { return QDir(queueDir()).entryList({"*.cwq"}, QDir::Files, QDir::Name); }
};

// Two queue files run on across the sheet break: the second sheet takes the rest of the first file
// and then all of the second.
TEST_F(CliPrint, PrintsTheQueueOntoLabelSheetsOfAPdfAndErasesIt)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString labels = writeTemplate(Media::Labels);
    queue("1.cwq", "DL", 20);
    queue("2.cwq", "OH", 5);
    const QString pdf = dir.filePath("labels.pdf");

    const CliRun run = cli({"print", labels, "--queue", queueDir(), "--pdf", pdf, "--skip", "3", "--paper", "A4"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A sheet has 21 labels. With 3 skipped the first sheet takes 18 of the 25 contacts, which
    // leaves 7 for the second.
    EXPECT_EQ(run.out, "sheet 1: 18 contacts\n"
                       "sheet 2: 7 contacts\n"
                       "printed 2 sheets, 25 contacts on " + pdf + "; next free label 7; 2 queue files erased\n");
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QString first = pdfText(pdf, 1);
    const QString second = pdfText(pdf, 2);
    // DL18 fills the last label of the first sheet (3 skipped + 18 = 21), so DL19 has to be the
    // first contact on the second.
    EXPECT_TRUE(first.contains("DL1") && first.contains("DL18")) << first.toStdString();
    EXPECT_FALSE(first.contains("DL19"));
    EXPECT_TRUE(second.contains("DL19") && second.contains("DL20") && second.contains("OH5")) << second.toStdString();
    EXPECT_TRUE(queueFiles().isEmpty());
}

// What the queue print could not do is said on stderr; the print succeeds.
TEST_F(CliPrint, SkippedLinesAreCountedAndTheirFileSetAside)
{
    const QString labels = writeTemplate(Media::Labels);
    queue("1.cwq", "DL", 2);
    // One good line and one that is no contact in the same file: OH1 is still printed, but the
    // file as a whole is set aside instead of erased, so the bad line is not lost.
    dir.write("queue/2.cwq", QByteArray::fromStdString(logLine("OH1")) + "no contact\n");
    const QString pdf = dir.filePath("labels.pdf");

    const CliRun run = cli({"print", labels, "--queue", queueDir(), "--pdf", pdf, "--skip", "0"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("; next free label 4; 1 queue file erased; 1 queue file moved to rejected/; "
                                 "1 line skipped\n"))
        << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("1 line of the queue could not be read as contacts")) << run.err.toStdString();
    EXPECT_TRUE(queueFiles().isEmpty());
    // The empty queue alone would also fit a file that was erased; finding it here shows it was
    // moved.
    EXPECT_TRUE(QFileInfo(dir.filePath("queue/rejected/2.cwq")).isFile());
}

// The contacts are on paper but their file cannot be removed, so the run has to warn that they
// will print a second time. That is no failure of the print, hence exit code 0.
TEST_F(CliPrint, AReadOnlyQueueFolderIsSaidOnStderrAndThePrintSucceeds)
{
    const QString labels = writeTemplate(Media::Labels);
    queue("1.cwq", "DL", 2);
    // The PDF goes beside the queue folder, not into it, so the lock stops the erasing of 1.cwq
    // but not the writing of the PDF.
    const QString pdf = dir.filePath("labels.pdf");
    CliRun run;
    {
        // The run has to happen while this object lives, so it is made inside the block and its
        // result is kept in the variable outside.
        LockedFolder lock(queueDir());
        // Some users, root above all, can write to a folder whatever its permissions say. The case
        // cannot be set up for them.
        if (!lock.locked())
            GTEST_SKIP() << "this file system cannot make a folder read-only for this user";
        run = cli({"print", labels, "--queue", queueDir(), "--pdf", pdf, "--skip", "0"});
    }
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("sheet 1: 2 contacts\n")) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("1 printed queue file could not be erased")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("it stays in the queue and will print again next time")) << run.err.toStdString();
    EXPECT_EQ(queueFiles(), QStringList{"1.cwq"});
    EXPECT_TRUE(QFileInfo(pdf).isFile());
}

// Reversing applies to the files and not to the lines inside them: b.cwq comes before a.cwq, but
// BB1 still comes before BB2.
TEST_F(CliPrint, KeepsTheQueueAndTakesFilesInReversedOrder)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString card = writeTemplate(Media::Qsl);
    queue("a.cwq", "AA", 1);
    queue("b.cwq", "BB", 2);
    const QString pdf = dir.filePath("cards.pdf");

    const CliRun run = cli({"print", card, "--queue", queueDir(), "--pdf", pdf, "--reversed", "--keep-queue"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The line has to end right after the file's name: with --keep-queue there is no count of
    // erased files to follow. A card template takes one contact a sheet, so 3 contacts make 3
    // sheets.
    EXPECT_TRUE(run.out.endsWith(("printed 3 sheets, 3 contacts on " + pdf + "\n").toUtf8())) << run.out.toStdString();
    ASSERT_EQ(pdfPageCount(pdf), 3);
    EXPECT_TRUE(pdfText(pdf, 1).contains("BB1"));
    EXPECT_TRUE(pdfText(pdf, 2).contains("BB2"));
    EXPECT_TRUE(pdfText(pdf, 3).contains("AA1"));
    EXPECT_EQ(queueFiles(), (QStringList{"a.cwq", "b.cwq"}));
}

// With no --queue there are no contacts to lay out, yet one sheet is still printed and reported,
// with a count of 0.
TEST_F(CliPrint, WithoutAQueueOneSheetOfTheTemplate)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString card = writeTemplate(Media::Qsl);
    const QString pdf = dir.filePath("one.pdf");
    const CliRun run = cli({"print", card, "--pdf", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The whole output is compared, so a stray word about queue files or labels would fail here.
    EXPECT_EQ(run.out, "sheet 1: 0 contacts\nprinted 1 sheet, 0 contacts on " + pdf + "\n");
    EXPECT_EQ(pdfPageCount(pdf), 1);
    // No QSL data: the field code as typed.
    EXPECT_TRUE(pdfText(pdf).contains("<CALL>"));
}

TEST_F(CliPrint, RefusesWhatItCannotDo)
{
    const QString labels = writeTemplate(Media::Labels);
    queue("1.cwq", "DL", 1);
    const QString pdf = dir.filePath("x.pdf");
    // Exit code 2 stands for arguments that are wrong in themselves, 1 for a file or folder that
    // turns out to be missing or cannot be written. The message is a part of what stderr must
    // hold.
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"print", labels, "--pdf", pdf, "--printer", "x"}, 2, "not both"},
        {{"print", labels, "--queue", dir.filePath("none"), "--pdf", pdf}, 1, "no queue folder"},
        {{"print", labels, "--queue", queueDir(), "--pdf", pdf, "--skip", "21"}, 2, "--skip takes 0 to 20"},
        {{"print", labels, "--queue", queueDir(), "--pdf", pdf, "--skip", "x"}, 2, "--skip takes a number"},
        {{"print", labels, "--skip", "1", "--pdf", pdf}, 2, "go with --queue"},
        {{"print", labels, "--paper", "A4"}, 2, "are for --pdf"},
        {{"print", dir.filePath("none.qsl"), "--pdf", pdf}, 1, "none.qsl"},
        {{"print", labels, "--queue", queueDir(), "--pdf", dir.filePath("no/such/dir/x.pdf")}, 1, "no/such/dir"},
        {{"print"}, 2, "name the template"},
    };
    for (const Case& c : cases) {
        // The cases share one queue and, but for the one with the missing folder, one PDF name.
        // The checks after the loop therefore cover them all: a case that printed or erased
        // something would show there.
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The failed PDF took nothing from the queue.
    EXPECT_EQ(queueFiles(), QStringList{"1.cwq"});
}

// The cards-sent list of a two-sheet run reads back, through our own ADIF
// reader, as exactly the contacts printed, marked sent today.
TEST_F(CliPrint, TheCardsSentListHoldsThePrintedContactsMarkedSent)
{
    const QString labels = writeTemplate(Media::Labels);
    queue("1.cwq", "DL", 20);
    queue("2.cwq", "OH", 5);
    const QString pdf = dir.filePath("labels.pdf");
    const QString sent = dir.filePath("sent.adi");

    // The letter is given in lower case and is expected in the list as D.
    const CliRun run = cli({"print", labels, "--queue", queueDir(), "--pdf", pdf, "--skip", "3", "--sent-adif", sent,
                            "--sent-via", "d"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("printed 2 sheets, 25 contacts")) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith(("cards-sent list: 25 contacts added to " + sent + "\n").toUtf8()))
        << run.out.toStdString();
    const AdifReadResult adif = readAdifFile(sent);
    ASSERT_TRUE(adif.ok()) << adif.error.toStdString();
    EXPECT_EQ(adif.incomplete, 0);
    QStringList calls;
    // Today's date is taken in UTC, so the list has to be dated in UTC as well; local time would
    // differ for some hours of the day.
    const QString today = QDateTime::currentDateTimeUtc().date().toString("yyyyMMdd");
    for (const AdifRecord& r : adif.records) {
        calls << r.value("CALL");
        EXPECT_EQ(r.value("QSL_SENT"), "Y");
        EXPECT_EQ(r.value("QSL_SENT_VIA"), "D");
        EXPECT_EQ(r.value("QSLSDATE"), today);
        EXPECT_EQ(r.value("STATION_CALLSIGN"), "PA3XYZ");
        EXPECT_EQ(r.value("QSO_DATE"), "20241201");
        EXPECT_EQ(r.value("TIME_ON"), "093015");
        // The log line leaves the band out as a name: it is worked out from the frequency,
        // 14025000 Hz giving 20m.
        EXPECT_EQ(r.value("BAND"), "20m");
        EXPECT_EQ(r.value("MODE"), "CW");
    }
    QStringList expected;
    // The expected calls follow the files by name and the lines within each. Comparing whole lists
    // catches a missing contact, a doubled one and a wrong order alike.
    for (int i = 1; i <= 20; ++i)
        expected << QString("DL%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        expected << QString("OH%1").arg(i);
    EXPECT_EQ(calls, expected);

    // A list that cannot be written after the print (here the print's own
    // PDF took its name) fails the command and leaves its records on
    // stderr, the user's copy of what was sent.
    queue("3.cwq", "G", 1);
    // One name serves for both the PDF and the list. Nothing is there when the run starts, so a
    // check made before printing has nothing to object to; the trouble arises once the PDF is in
    // place.
    const QString both = dir.filePath("both.pdf");
    const CliRun lost =
        cli({"print", labels, "--queue", queueDir(), "--pdf", both, "--skip", "0", "--sent-adif", both});
    EXPECT_EQ(lost.exitCode, 1);
    EXPECT_TRUE(lost.err.contains("the cards-sent list was not written")) << lost.err.toStdString();
    // The number in an ADIF tag is the length of its value: G1 has two characters. The first run
    // erased the earlier files, so G1 is the one contact of this run.
    EXPECT_TRUE(lost.err.contains("<CALL:2>G1 ")) << lost.err.toStdString();
}

// A list that could not take the contacts stops the print before anything
// is printed or erased; the file stays as it was.
TEST_F(CliPrint, ACardsSentListThatIsNoLogRefusesThePrint)
{
    const QString card = writeTemplate(Media::Qsl);
    queue("1.cwq", "DL", 2);
    const QString pdf = dir.filePath("cards.pdf");
    const QString notes = dir.write("notes.txt", "my notes\n");
    // The first two cases depend on what lies at the list's path, a text file that is no log and a
    // folder, and exit with 1. The others are wrong by their arguments alone and exit with 2.
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"print", card, "--queue", queueDir(), "--pdf", pdf, "--sent-adif", notes}, 1, "not an ADI log"},
        {{"print", card, "--queue", queueDir(), "--pdf", pdf, "--sent-adif", dir.path()}, 1, "is not a file"},
        {{"print", card, "--queue", queueDir(), "--pdf", pdf, "--sent-adif", "x.adi", "--sent-via", "E"}, 2,
         "--sent-via takes B"},
        {{"print", card, "--queue", queueDir(), "--pdf", pdf, "--sent-via", "B", "--no-ledger"}, 2,
         "goes with --sent-adif or the ledger"},
        {{"print", card, "--pdf", pdf, "--sent-adif", "x.adi"}, 2, "go with --queue"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
    // The refused list must come through byte for byte, with no header or record added to it.
    EXPECT_EQ(dir.read("notes.txt"), "my notes\n");
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(queueFiles(), QStringList{"1.cwq"});
}

// Render draws a single page, so contacts beyond the first sheet are left off. The records come
// from named files here, not from a queue folder.
TEST_F(CliPrint, RenderWithRecordsShowsTheFirstSheetOfContacts)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString labels = writeTemplate(Media::Labels);
    queue("1.cwq", "DL", 15);
    queue("2.cwq", "OH", 15);
    const QString pdf = dir.filePath("page.pdf");

    const CliRun run = cli({"render", labels, pdf, "--records", dir.filePath("queue/1.cwq"),
                            dir.filePath("queue/2.cwq"), "--paper", "A4"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    // The 21 labels take the 15 contacts of the first file and 6 of the second: OH6 has the last
    // label and OH7 is left out.
    EXPECT_TRUE(text.contains("DL15") && text.contains("OH6")) << text.toStdString();
    EXPECT_FALSE(text.contains("OH7"));
    EXPECT_FALSE(text.contains("<CALL>"));

    // A records file that does not exist is a failure at run time, exit code 1; --records with no
    // file after it is a wrong command line, exit code 2.
    const CliRun missing = cli({"render", labels, pdf, "--records", dir.filePath("queue/none.cwq")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("none.cwq"));
    EXPECT_EQ(cli({"render", labels, pdf, "--records"}).exitCode, 2);
}

TEST_F(CliPrint, RenderDrawsEachLineOfAMultiLineTextCentred)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    ObjectList objects;
    // No alignment is set on this text, so the centring checked below is what a text gets by
    // default.
    auto text = std::make_unique<CGrText>();
    text->text = "<CALL>\r\nTNX QSO\r\n73";
    text->bounds = {500, -300, 0, 0};
    text->font.height = -150;
    objects.push_back(std::move(text));
    const QString card = dir.write("lines.qsl", TemplateWriter::write(TemplateHeader{}, objects));
    queue("1.cwq", "DL", 1);
    const QString pdf = dir.filePath("lines.pdf");

    const CliRun run = cli({"render", card, pdf, "--records", dir.filePath("queue/1.cwq"), "--paper", "A4"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // One box per line (its words joined), top to bottom.
    const std::vector<PdfWord> lines = pdfLines(pdf);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "DL1");
    EXPECT_EQ(lines[1].text, "TNX QSO");
    EXPECT_EQ(lines[2].text, "73");
    // The boxes must differ clearly in width, or equal centres would prove nothing: lines of the
    // same width share a centre however they are aligned.
    EXPECT_LT(lines[2].box.width(), lines[1].box.width() / 2);
    // The first gap is the measure for the second. The lower limit rules out lines drawn on top of
    // each other, where both gaps would be equal at zero.
    const double spacing = lines[1].box.top() - lines[0].box.top();
    EXPECT_GT(spacing, 5);
    for (const PdfWord& line : lines) {
        EXPECT_NEAR(line.box.center().x(), lines[1].box.center().x(), 1.0)
            << line.text.toStdString() << " is not centred";
    }
    EXPECT_NEAR(lines[2].box.top() - lines[1].box.top(), spacing, 1.0);
}

QByteArray readAll(const QString& path)
{
    // A file that cannot be opened gives the same empty array as an empty file. Callers compare
    // with contents that are not empty, so a missing file still counts as a difference.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A real disk that fills while the queue prints into a PDF: early, halfway,
// and in each of the last blocks, where only the closing flush fails. Each
// time the run fails with the reason, erases no queue file, and leaves the
// older PDF as it was.
TEST_F(CliPrint, AFullDiskFailsThePrintAndErasesNothing)
{
    // A small file system of its own, 1 MiB, lets the test run out of space without touching the
    // disk the rest of the tests use.
    SmallTmpfs disk(1024 * 1024);
    if (!disk.skipReason().isEmpty())
        GTEST_SKIP() << disk.skipReason().toStdString();
    const QString card = writeTemplate(Media::Qsl);
    QStringList names;
    // 40 files of 5 contacts make 200 pages. The numbers are padded to two digits so that the
    // order by name is the order of the list; unpadded, 10.cwq would sort before 2.cwq and the
    // later comparison would fail.
    for (int f = 1; f <= 40; ++f) {
        names << QStringLiteral("%1.cwq").arg(f, 2, 10, QChar('0'));
        queue(names.back(), "S" + std::to_string(f) + "X", 5);
    }
    const QString whole = dir.filePath("whole.pdf");
    // A first run on the ordinary disk measures how large the finished PDF is. It has to keep the
    // queue, since every run below prints the same contacts.
    ASSERT_EQ(cli({"print", card, "--queue", queueDir(), "--pdf", whole, "--keep-queue"}).exitCode, 0);
    const qint64 size = QFileInfo(whole).size();
    const qint64 block = disk.blockSize();
    // Rounded up to whole blocks: 10000 bytes in blocks of 4096 need (10000 + 4095) / 4096 = 3.
    const qint64 blocks = (size + block - 1) / block;

    const QByteArray old = "%PDF-1.4 an older file\n";
    const QString pdf = disk.filePath("cards.pdf");
    {
        QFile f(pdf);
        // The file is closed at the end of this block, so its bytes have reached the disk before
        // the free space is set.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    // No room at all, room for half, then five to one blocks too few. With a PDF of 30 blocks of
    // 4096 bytes the last five are 25 to 29 blocks, or 102400 to 118784 bytes. The PDF must be
    // longer than five blocks, or these sizes would reach zero or go below it.
    std::vector<qint64> rooms{0, size / 2};
    for (qint64 short_ = 5; short_ >= 1; --short_)
        rooms.push_back((blocks - short_) * block);
    for (const qint64 room : rooms) {
        SCOPED_TRACE(testing::Message() << room << " of " << size << " bytes");
        // The free space is set anew before each run, so one round does not depend on what the
        // round before left.
        ASSERT_TRUE(disk.leaveFree(room));
        const CliRun run = cli({"print", card, "--queue", queueDir(), "--pdf", pdf});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains("cannot write " + pdf.toUtf8() + ": No space left on device"))
            << run.err.toStdString();
        // Pages may have been drawn before the space ran out, but none counts as printed until the
        // whole file is written. The same rule keeps the queue files from being erased.
        EXPECT_TRUE(run.out.endsWith("printed 0 sheets, 0 contacts on " + pdf.toUtf8() + "\n"))
            << run.out.toStdString();
        EXPECT_EQ(queueFiles(), names);
        EXPECT_TRUE(readAll(pdf) == old);
        // A part-written file left under another name would show up here, even with cards.pdf
        // itself unharmed.
        EXPECT_EQ(disk.files(), QStringList{"cards.pdf"});
    }

    // With room for the whole file, the same run prints and erases.
    ASSERT_TRUE(disk.leaveFree(blocks * block));
    const CliRun run = cli({"print", card, "--queue", queueDir(), "--pdf", pdf});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("printed 200 sheets, 200 contacts on " + pdf.toUtf8() + "; 40 queue files erased\n"))
        << run.out.toStdString();
    // The same size as the PDF on the ordinary disk: the file is complete and nothing was cut from
    // its end.
    EXPECT_EQ(QFileInfo(pdf).size(), size);
    EXPECT_TRUE(queueFiles().isEmpty());
    if (poppler) {
        EXPECT_EQ(pdfPageCount(pdf), 200);
    }
}

} // namespace

// A page whose card or labels do not lie on the paper prints nothing and
// takes nothing from the queue; so does a sheet without labels. The label
// sheet comes from the settings file beside a copy of the program.
TEST_F(CliPrint, RefusesAPageOffThePaperAndKeepsTheQueue)
{
    const QString program = dir.filePath("bin/cardwise-cli");
    // The folder has to be there first, as QFile::copy does not create it.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")));
    ASSERT_TRUE(QFile::copy(CARDWISE_CLI, program));
    // Each call writes the settings file afresh, with nothing carried over from the case before.
    // An empty text leaves a [Labels] section with no values in it.
    const auto sheet = [&](const char* labels) { dir.write("bin/cardwise.ini", QByteArray("[Labels]\n") + labels); };
    // Lengths are in thousandths of an inch. The labels reach 285 + 2 x 2600 + 2500 = 7985 across,
    // 202.8 mm, and 596 + 6 x 1500 + 1500 = 11096 down, 281.8 mm. That is 2.4 mm more than
    // Letter's 279.4 mm, but fits A4's 297 mm.
    const QByteArray l7160 = "NumX=3\nNumY=7\nMarginX=285\nMarginY=596\nSizeX=2500\nSizeY=1500\nPitchX=2600\nPitchY=1500\n";
    const QString labels = writeTemplate(Media::Labels);
    queue("1.cwq", "DL", 25);
    const QString pdf = dir.filePath("out.pdf");
    const QStringList toQueue{"print", labels, "--queue", queueDir(), "--pdf", pdf};

    // Every part of the message has to be on stderr, so a case can check the measured sizes
    // without fixing the whole wording.
    struct Case {
        const char* what;
        QByteArray settings;
        QStringList args;
        std::vector<const char*> message;
    };
    ObjectList none;
    TemplateHeader wide;
    // 9000 thousandths of an inch are 228.6 mm, 18.6 mm more than A4's width of 210 mm. The card
    // holds no objects, so its size alone is the reason to refuse it.
    wide.cardWidth = 9000;
    const QString wideCard = dir.write("wide.qsl", TemplateWriter::write(wide, none));
    const Case cases[] = {
        {"L7160 on Letter", l7160, toQueue + QStringList{"--paper", "Letter"},
         {"cannot print on " , "202.8 x 281.8 mm", "the paper is 215.9 x 279.4 mm", "2.4 mm past the bottom edge"}},
        {"no label across", "NumX=0\n", toQueue + QStringList{"--skip", "2"}, {"holds no label: it has 0 across"}},
        {"a card wider than A4", "", {"print", wideCard, "--pdf", pdf, "--paper", "A4"},
         {"the card is 228.6 x 90.0 mm", "the paper is 210.0 x 297.0 mm", "18.6 mm past the right edge"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sheet(c.settings);
        const CliRun run = runProgram(program, c.args);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        for (const char* part : c.message)
            EXPECT_TRUE(run.err.contains(part)) << run.err.toStdString() << "\nlacks: " << part;
        // Not even the line for a first sheet may appear: the page is checked before any sheet is
        // reported as printed.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pdf));
        EXPECT_EQ(queueFiles(), QStringList{"1.cwq"});
    }

    // The sheet it was made for takes it.
    sheet(l7160);
    // The same template, queue and sheet as in the Letter case; the paper alone is different, so
    // the refusal there was about the paper.
    const CliRun run = runProgram(program, toQueue + QStringList{"--paper", "A4"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(queueFiles().isEmpty());
}

namespace {

// The calls on every page of a PDF, a word each.
std::map<QString, int> printedCalls(const QString& pdf)
{
    // Every word on the pages is counted, not just calls. That serves here because the template's
    // one text is the call, which has no spaces in it.
    std::map<QString, int> calls;
    for (const QString& word : pdfText(pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        ++calls[word];
    return calls;
}

} // namespace

// Two processes race for the same 300 files. Whichever way the files fall between them, the two
// PDFs together must hold each call exactly once.
TEST_F(CliPrint, TwoRunsOnOneQueueFolderPrintEveryContactOnce)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString labels = writeTemplate(Media::Labels);
    for (int i = 0; i < 300; ++i)
        queue(QStringLiteral("q%1.cwq").arg(i, 3, 10, QLatin1Char('0')), "S" + std::to_string(i) + "X", 1);
    QProcess runs[2];
    const QString pdfs[2] = {dir.filePath("a.pdf"), dir.filePath("b.pdf")};
    // Both are started before either is waited for, so that they overlap; run one after the other
    // they would test nothing.
    for (int r = 0; r < 2; ++r)
        runs[r].start(CARDWISE_CLI, {"print", labels, "--queue", queueDir(), "--pdf", pdfs[r], "--skip", "0"});
    std::map<QString, int> printed;
    for (int r = 0; r < 2; ++r) {
        ASSERT_TRUE(runs[r].waitForFinished(60000));
        EXPECT_EQ(runs[r].exitCode(), 0) << runs[r].readAllStandardError().toStdString();
        // A run that gets its turn after the other has emptied the queue may have nothing to print
        // and leave no PDF. It must still exit with 0.
        if (QFileInfo::exists(pdfs[r]))
            for (const auto& [call, n] : printedCalls(pdfs[r]))
                printed[call] += n;
    }
    int once = 0;
    for (int i = 0; i < 300; ++i) {
        const QString call = QStringLiteral("S%1X1").arg(i);
        // A call found in neither PDF is read from the map as 0, and one printed by both runs as
        // 2, so losing and doubling a contact both fail here.
        EXPECT_EQ(printed[call], 1) << call.toStdString();
        once += printed[call] == 1;
    }
    EXPECT_EQ(once, 300);
    EXPECT_TRUE(queueFiles().isEmpty());
}

// The test plays the part of the first run by holding the queue folder's lock itself. It can then
// choose the moment the lock is let go, which two real runs would leave to chance.
TEST_F(CliPrint, ARunWaitsForTheRunBeforeItOrWithNoWaitRefuses)
{
    const QString labels = writeTemplate(Media::Labels);
    queue("1.cwq", "DL", 2);
    // Kept by pointer so that it can be released in the middle of the test. The queue has to be
    // written first, as the lock file lies in its folder.
    auto other = std::make_unique<FolderLock>(dir.filePath("queue/.cardwise-print.lock"), 0);
    ASSERT_TRUE(other->locked());
    const QString pdf = dir.filePath("labels.pdf");

    const CliRun refused = cli({"print", labels, "--queue", queueDir(), "--pdf", pdf, "--no-wait"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("another print run is under way on")) << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(queueFiles(), QStringList{"1.cwq"});

    QProcess waiting;
    waiting.start(CARDWISE_CLI, {"print", labels, "--queue", queueDir(), "--pdf", pdf});
    QByteArray err;
    // The message may arrive in pieces, so stderr is gathered up until it holds the words looked
    // for. At most 100 turns of up to 100 ms each keep the test from hanging if they never come.
    for (int i = 0; i < 100 && !err.contains("waiting for it to end"); ++i) {
        waiting.waitForReadyRead(100);
        err += waiting.readAllStandardError();
    }
    EXPECT_TRUE(err.contains("another print run is under way on")) << err.toStdString();
    // Checked before the lock is released: the run has said that it waits, and must not have
    // printed in the meantime.
    EXPECT_FALSE(QFileInfo::exists(pdf));
    other.reset();
    ASSERT_TRUE(waiting.waitForFinished(60000));
    EXPECT_EQ(waiting.exitCode(), 0);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(queueFiles().isEmpty());
}

// A run killed once its PDF was committed left its journal: the next run
// into the same file prints beside it, and adds the killed run's records
// to its cards-sent list, once.
TEST_F(CliPrint, ARerunPrintsBesideTheFileOfAKilledRunAndListsItsCardsOnce)
{
    const QString labels = writeTemplate(Media::Labels);
    queue("1.cwq", "DL", 1);
    queue("2.cwq", "OH", 1);
    const QString pdf = dir.write("labels.pdf", "the killed run's sheets");
    const QString sent = dir.filePath("sent.adi");
    PrintQueue folder(queueDir());
    PrintJournal journal;
    journal.state = PrintJournal::State::Delivered;
    journal.output = pdf;
    // The journal names 1.cwq with the stamp of the file as it lies in the queue now, so the file
    // must be written before this line and left alone afterwards. 2.cwq is not in the journal and
    // is still to be printed.
    journal.entries.push_back({"1.cwq", *queueFileStamp(dir.filePath("queue/1.cwq")), false});
    journal.sentList = sent;
    journal.sentRecords = "<CALL:3>DL1 <QSL_SENT:1>Y <EOR>\n";
    // The journal has to be in the queue folder before the program starts, as a killed run would
    // have left it.
    ASSERT_TRUE(writePrintJournal(folder, journal));

    const CliRun run = cli({"print", labels, "--queue", queueDir(), "--pdf", pdf, "--skip", "0", "--sent-adif", sent});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString beside = dir.filePath("labels-2.pdf");
    EXPECT_TRUE(run.err.contains(("this run prints into " + beside).toUtf8())) << run.err.toStdString();
    // One contact and not two: DL1 was on the killed run's sheets, so OH1 alone is printed here.
    EXPECT_TRUE(run.out.contains("printed 1 sheet, 1 contact on " + beside.toUtf8())) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("cards-sent list: 1 contact of a print run that was stopped added"))
        << run.out.toStdString();
    EXPECT_EQ(dir.read("labels.pdf"), "the killed run's sheets");
    // 1.cwq goes as well, though this run did not print it: the journal shows that its contact was
    // delivered.
    EXPECT_TRUE(queueFiles().isEmpty());
    const AdifReadResult adif = readAdifFile(sent);
    QStringList calls;
    for (const AdifRecord& r : adif.records)
        calls << r.value("CALL");
    // The killed run's record is added first and this run's own after it, so the list keeps the
    // order of printing.
    EXPECT_EQ(calls, (QStringList{"DL1", "OH1"}));

    // The journal is done with: the next run takes the file as given.
    queue("3.cwq", "G", 1);
    const CliRun next = cli({"print", labels, "--queue", queueDir(), "--pdf", pdf, "--skip", "0", "--sent-adif", sent});
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_TRUE(next.err.isEmpty()) << next.err.toStdString();
    calls.clear();
    for (const AdifRecord& r : readAdifFile(sent).records)
        calls << r.value("CALL");
    // DL1 is still there once: the journal's records were not added a second time.
    EXPECT_EQ(calls, (QStringList{"DL1", "OH1", "G1"}));
}

// A journal file of 1 GB, junk or starting as a journal does, is not read
// whole: it is no journal of ours, the print runs in 600 MB of address
// space and the file goes.
TEST_F(CliPrint, AHugeJournalIsNotReadWhole)
{
    const QString card = writeTemplate(Media::Qsl);
    for (const QByteArray start : {QByteArray("junk"), QByteArray("cardwise-print-journal 1\nstate delivered\n")}) {
        SCOPED_TRACE(start.constData());
        // The run of each round erases the queue, so the contact has to be put back for the next.
        queue("1.cwq", "DL", 1);
        const QString journal = dir.write("queue/.cardwise-print-journal", start);
        // The file grows to 1073741824 bytes while the program below may use 629145600, so an
        // attempt to load it whole could not succeed.
        ASSERT_TRUE(QFile::resize(journal, qint64(1) << 30));
        const QString pdf = dir.filePath("card.pdf");
        // The PDF of the round before must go, or the check for the file would pass without a
        // print.
        QFile::remove(pdf);
        const CliRun run = cliInMemory({"print", card, "--queue", queueDir(), "--pdf", pdf}, rlim_t(600) << 20);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(QFileInfo(pdf).isFile());
        EXPECT_TRUE(queueFiles().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(journal));
    }
}

// A call that runs past its label's edge is said on stderr before the
// print; --strict refuses it, printing, exporting and erasing nothing.
TEST_F(CliPrint, ATextCutAtTheLabelsEdgeIsWarnedOfAndStrictRefusesThePrint)
{
    const QString labels = dir.write("labels.qsl", oneTextTemplate({.bounds = {100, -100, 1000, -400}, .height = -300,
                                                                    .media = Media::Labels}));
    const auto fill = [&] {
        // The two long calls come first and last with short ones between them. The warning must
        // pick out just those two and name them in queue order.
        dir.write("queue/1.cwq", QByteArray::fromStdString(logLine("DL1ABC/MM/PORTABLE") + logLine("G4XYZ") +
                                                           logLine("DL1ABC") + logLine("VK2ABC/MM/PORTABLE")));
    };
    const QString pdf = dir.filePath("labels.pdf");
    const QString out = dir.filePath("images");
    const std::string warning =
        "cardwise-cli: warning: 2 labels have a text cut at the label's edge: DL1ABC/MM/PORTABLE, VK2ABC/MM/PORTABLE.\n";
    for (const char* command : {"print", "export"}) {
        fill();
        const bool print = std::string(command) == "print";
        QStringList args{command, labels, "--queue", queueDir(), "--keep-queue", "--strict"};
        // Print and export share the check but write to different places, so each gets its own
        // target. The loop expects the same warning and the same refusal from both.
        args += print ? QStringList{"--pdf", pdf} : QStringList{"--out", out};
        const CliRun strict = cli(args);
        EXPECT_EQ(strict.exitCode, 1) << command;
        EXPECT_TRUE(strict.err.startsWith(QByteArray::fromStdString(warning))) << strict.err.toStdString();
        EXPECT_TRUE(strict.err.contains("--strict refuses")) << command;
        EXPECT_FALSE(QFileInfo::exists(pdf));
        EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty()) << command;
        EXPECT_EQ(queueFiles(), QStringList{"1.cwq"});
    }
    // Without --strict: the warning, then the print as always.
    const CliRun warned = cli({"print", labels, "--queue", queueDir(), "--pdf", pdf});
    ASSERT_EQ(warned.exitCode, 0) << warned.err.toStdString();
    EXPECT_TRUE(warned.err.startsWith(QByteArray::fromStdString(warning))) << warned.err.toStdString();
    // All four contacts are printed, the two with a cut call among them: without --strict the
    // warning holds nothing back.
    EXPECT_TRUE(warned.out.contains("printed 1 sheet, 4 contacts")) << warned.out.toStdString();
    EXPECT_TRUE(queueFiles().isEmpty());

    // A call that shrinks to fit is no cut: not a word.
    TemplateExtension shrinking;
    // The print just above erased the queue, so it is filled again with the same four calls.
    fill();
    ObjectList objects;
    auto text = std::make_unique<CGrText>();
    text->text = "<CALL>";
    text->bounds = {100, -100, 1000, -400};
    text->font.height = -300;
    // The bounds and the font height are those of the template that was warned of, so it is the
    // layout set here that makes the long calls fit.
    text->layout = {TextAlign::Left, TextAlign::Left, true, 2000};
    objects.push_back(std::move(text));
    TemplateHeader header;
    header.media = Media::Labels;
    const QString shrinks = dir.write("shrinks.qsl", TemplateWriter::write(header, objects, shrinking));
    // --strict makes this the sharper check: a cut found in any of the four labels would end the
    // run with exit code 1.
    const CliRun quiet = cli({"print", shrinks, "--queue", queueDir(), "--pdf", dir.filePath("shrinks.pdf"), "--strict"});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    EXPECT_FALSE(quiet.err.contains("warning")) << quiet.err.toStdString();
}
