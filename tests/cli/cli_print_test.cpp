// cardwise-cli print and render --records: the program's queue print and
// Load from Queue without a window, into PDF files read back with poppler.

#include "card/gr_text.h"
#include "card/template_file.h"

#include "cups_fixture.h"
#include "cli_run.h"
#include "temp_dir.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

std::string logLine(const std::string& call)
{
    return "PA3XYZ;" + call + ";20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n";
}

struct CliPrint : testing::Test {
    TempDir dir;
    bool poppler = !QStandardPaths::findExecutable("pdftotext").isEmpty();

    // A template whose one text shows the contact's call (media 1: labels).
    QString writeTemplate(int media)
    {
        ObjectList objects;
        auto text = std::make_unique<CGrText>();
        text->text = "<CALL>";
        text->bounds = {100, -100, 2000, -400};
        text->font.height = -150;
        objects.push_back(std::move(text));
        TemplateHeader header;
        header.media = media;
        return dir.write(media == 1 ? "labels.qsl" : "card.qsl", TemplateWriter::write(header, objects));
    }

    // n contacts prefix1 ... prefixN in queue/name.
    void queue(const QString& name, const std::string& prefix, int n)
    {
        QByteArray bytes;
        for (int i = 1; i <= n; ++i)
            bytes += QByteArray::fromStdString(logLine(prefix + std::to_string(i)));
        dir.write("queue/" + name, bytes);
    }

    QString queueDir() const { return dir.filePath("queue"); }
    QStringList queueFiles() const { return QDir(queueDir()).entryList({"*.cwq"}, QDir::Files, QDir::Name); }
};

TEST_F(CliPrint, PrintsTheQueueOntoLabelSheetsOfAPdfAndErasesIt)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString labels = writeTemplate(1);
    queue("1.cwq", "DL", 20);
    queue("2.cwq", "OH", 5);
    const QString pdf = dir.filePath("labels.pdf");

    const CliRun run = cli({"print", labels, "--queue", queueDir(), "--pdf", pdf, "--skip", "3", "--paper", "A4"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "sheet 1: 18 contacts\n"
                       "sheet 2: 7 contacts\n"
                       "printed 2 sheets, 25 contacts on " + pdf + "; next free label 7; 2 queue files erased\n");
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QString first = pdfText(pdf, 1);
    const QString second = pdfText(pdf, 2);
    EXPECT_TRUE(first.contains("DL1") && first.contains("DL18")) << first.toStdString();
    EXPECT_FALSE(first.contains("DL19"));
    EXPECT_TRUE(second.contains("DL19") && second.contains("DL20") && second.contains("OH5")) << second.toStdString();
    EXPECT_TRUE(queueFiles().isEmpty());
}

// What the queue print could not do is said on stderr; the print succeeds.
TEST_F(CliPrint, SkippedLinesAreCountedAndTheirFileSetAside)
{
    const QString labels = writeTemplate(1);
    queue("1.cwq", "DL", 2);
    dir.write("queue/2.cwq", QByteArray::fromStdString(logLine("OH1")) + "no contact\n");
    const QString pdf = dir.filePath("labels.pdf");

    const CliRun run = cli({"print", labels, "--queue", queueDir(), "--pdf", pdf, "--skip", "0"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("; next free label 4; 1 queue file erased; 1 queue file moved to rejected/; "
                                 "1 line skipped\n"))
        << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("1 line of the queue could not be read as contacts")) << run.err.toStdString();
    EXPECT_TRUE(queueFiles().isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("queue/rejected/2.cwq")).isFile());
}

TEST_F(CliPrint, KeepsTheQueueAndTakesFilesInReversedOrder)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString card = writeTemplate(0);
    queue("a.cwq", "AA", 1);
    queue("b.cwq", "BB", 2);
    const QString pdf = dir.filePath("cards.pdf");

    const CliRun run = cli({"print", card, "--queue", queueDir(), "--pdf", pdf, "--reversed", "--keep-queue"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith(("printed 3 sheets, 3 contacts on " + pdf + "\n").toUtf8())) << run.out.toStdString();
    ASSERT_EQ(pdfPageCount(pdf), 3);
    EXPECT_TRUE(pdfText(pdf, 1).contains("BB1"));
    EXPECT_TRUE(pdfText(pdf, 2).contains("BB2"));
    EXPECT_TRUE(pdfText(pdf, 3).contains("AA1"));
    EXPECT_EQ(queueFiles(), (QStringList{"a.cwq", "b.cwq"}));
}

TEST_F(CliPrint, WithoutAQueueOneSheetOfTheTemplate)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString card = writeTemplate(0);
    const QString pdf = dir.filePath("one.pdf");
    const CliRun run = cli({"print", card, "--pdf", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "sheet 1: 0 contacts\nprinted 1 sheet, 0 contacts on " + pdf + "\n");
    EXPECT_EQ(pdfPageCount(pdf), 1);
    // No QSL data: the field code as typed.
    EXPECT_TRUE(pdfText(pdf).contains("<CALL>"));
}

TEST_F(CliPrint, RefusesWhatItCannotDo)
{
    const QString labels = writeTemplate(1);
    queue("1.cwq", "DL", 1);
    const QString pdf = dir.filePath("x.pdf");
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
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The failed PDF took nothing from the queue.
    EXPECT_EQ(queueFiles(), QStringList{"1.cwq"});
}

TEST_F(CliPrint, RenderWithRecordsShowsTheFirstSheetOfContacts)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString labels = writeTemplate(1);
    queue("1.cwq", "DL", 15);
    queue("2.cwq", "OH", 15);
    const QString pdf = dir.filePath("page.pdf");

    const CliRun run = cli({"render", labels, pdf, "--records", dir.filePath("queue/1.cwq"),
                            dir.filePath("queue/2.cwq"), "--paper", "A4"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("DL15") && text.contains("OH6")) << text.toStdString();
    EXPECT_FALSE(text.contains("OH7"));
    EXPECT_FALSE(text.contains("<CALL>"));

    const CliRun missing = cli({"render", labels, pdf, "--records", dir.filePath("queue/none.cwq")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("none.cwq"));
    EXPECT_EQ(cli({"render", labels, pdf, "--records"}).exitCode, 2);
}

} // namespace
