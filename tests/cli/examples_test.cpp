// SPDX-License-Identifier: GPL-3.0-or-later
// The committed examples are what examples/make_examples writes, and the
// README's walk-through does what it says.

#include "cups_fixture.h"
#include "temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Examples, AreWhatTheGeneratorWrites)
{
    TempDir dir;
    QProcess p;
    p.start(MAKE_EXAMPLES, {dir.path()});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    const QStringList files{"qsl-card.qsl", "labels.qsl", "two-sided-picture.qsl", "two-sided-contact.qsl", "qr-card.qsl",
                            "queue/20241201-0930.cwq", "queue/20241203-1812.cwq",
                            "queue/20241207-0700.cwq"};
    for (const QString& name : files) {
        const QByteArray committed = readAll(EXAMPLES_DIR "/" + name);
        EXPECT_FALSE(committed.isEmpty()) << name.toStdString();
        EXPECT_EQ(committed, readAll(dir.filePath(name))) << name.toStdString() << " is out of date: run make_examples";
    }
    EXPECT_EQ(QDir(EXAMPLES_DIR "/queue").entryList({"*.cwq"}).size(), 3);
}

TEST(Examples, TheWalkThroughPrintsTheDozenContactsOnOneSheet)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    TempDir dir;
    const QString pdf = dir.filePath("labels.pdf");
    QProcess p;
    p.setWorkingDirectory(EXAMPLES_DIR "/..");
    p.start(CARDWISE_CLI, {"print", "examples/labels.qsl", "--queue", "examples/queue", "--pdf", pdf,
                           "--keep-queue", "--skip", "0"});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()),
              "sheet 1: 12 contacts\nprinted 1 sheet, 12 contacts on " + pdf + "; next free label 12\n");
    EXPECT_EQ(pdfPageCount(pdf), 1);
    const QString text = pdfText(pdf);
    for (const char* call : {"DL1ABC", "EA8AK", "ZS6CCY", "via IK2WXZ", "73 de PA3XYZ"})
        EXPECT_TRUE(text.contains(call)) << call;
    EXPECT_EQ(QDir(EXAMPLES_DIR "/queue").entryList({"*.cwq"}).size(), 3);
}

// The two-sided card: three to a sheet, each sheet's picture sides and
// then its contact sides, whichever side is printed.
TEST(Examples, TheTwoSidedCardPrintsBothSidesThreeToASheet)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    for (const char* side : {"examples/two-sided-picture.qsl", "examples/two-sided-contact.qsl"}) {
        SCOPED_TRACE(side);
        TempDir dir;
        const QString pdf = dir.filePath("cards.pdf");
        QProcess p;
        p.setWorkingDirectory(EXAMPLES_DIR "/..");
        p.start(CARDWISE_CLI, {"print", side, "--queue", "examples/queue", "--pdf", pdf, "--keep-queue"});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).endsWith("printed 4 sheets, 12 contacts on " + pdf + "\n"));
        ASSERT_EQ(pdfPageCount(pdf), 8);
        // A sheet's first side shows the call, its second the contacts.
        for (int page = 1; page <= 8; page += 2) {
            EXPECT_TRUE(pdfText(pdf, page).contains("Greetings from the coast")) << page;
            EXPECT_FALSE(pdfText(pdf, page).contains("To Radio")) << page;
            EXPECT_EQ(pdfText(pdf, page + 1).count("To Radio"), 3) << page + 1;
        }
        EXPECT_TRUE(pdfText(pdf, 2).contains("DL1ABC"));
        EXPECT_TRUE(pdfText(pdf, 8).contains("ZS6CCY"));
        EXPECT_EQ(QDir(EXAMPLES_DIR "/queue").entryList({"*.cwq"}).size(), 3);
    }
}

// A two-sided run on a printer that prints one side stopped after its
// first sides: the next print is refused until it is told to print only
// their second sides or both sides again.
TEST(Examples, ASecondSidesRecordIsPrintedOnlyWhenTold)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    TempDir dir;
    for (const QString& name : QDir(EXAMPLES_DIR "/queue").entryList({"*.cwq"})) {
        QFile file(EXAMPLES_DIR "/queue/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        dir.write("queue/" + name, file.readAll());
    }
    // As the run left it: one sheet of three cards, first sides out.
    const auto record = [&] {
        QByteArray journal = "cardwise-print-journal 1\nstate first-sides\nsheet\n";
        int label = 0;
        for (const char* line : {"PA3XYZ;VK2IO;20241207070000;12;;;14025000;;;CW;599;579;;;;;;;;;;;",
                                 "PA3XYZ;JA1NUT;20241207071000;12;;;14025000;;;CW;599;579;;;;;;;;;;;",
                                 "PA3XYZ;W1AW;20241207072000;12;;;14025000;;;CW;599;579;;;;;;;;;;;"})
            journal += "line " + QByteArray::number(label++) + " w " + QByteArray(line).toPercentEncoding() + '\n';
        dir.write("queue/.cardwise-print-journal", journal + "end\n");
    };
    const auto print = [&](const QStringList& extra, const QString& pdf) {
        QProcess p;
        p.setWorkingDirectory(EXAMPLES_DIR "/..");
        p.start(CARDWISE_CLI, QStringList{"print", "examples/two-sided-picture.qsl", "--queue", dir.filePath("queue"),
                                          "--pdf", pdf, "--keep-queue", "--ledger", dir.filePath("ledger.sqlite")} +
                                  extra);
        EXPECT_TRUE(p.waitForFinished(30000));
        return std::pair(p.exitCode(), QString::fromUtf8(p.readAllStandardError()));
    };
    record();
    const auto [refused, why] = print({}, dir.filePath("refused.pdf"));
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(why.contains("first sides of 1 sheet")) << why.toStdString();
    EXPECT_TRUE(why.contains("--second-sides") && why.contains("--reprint-both")) << why.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("refused.pdf")));

    const QString backs = dir.filePath("backs.pdf");
    EXPECT_EQ(print({"--second-sides"}, backs).first, 0);
    ASSERT_EQ(pdfPageCount(backs), 1);
    EXPECT_EQ(pdfText(backs, 1).count("To Radio"), 3);
    EXPECT_FALSE(pdfText(backs, 1).contains("Greetings from the coast"));
    EXPECT_TRUE(pdfText(backs, 1).contains("JA1NUT"));
    EXPECT_FALSE(QFile::exists(dir.filePath("queue/.cardwise-print-journal")));
    const auto [nothing, nothingWhy] = print({"--second-sides"}, dir.filePath("nothing.pdf"));
    EXPECT_EQ(nothing, 1);
    EXPECT_TRUE(nothingWhy.contains("no print run")) << nothingWhy.toStdString();

    record();
    const QString both = dir.filePath("both.pdf");
    EXPECT_EQ(print({"--reprint-both"}, both).first, 0);
    EXPECT_EQ(pdfPageCount(both), 8);
    EXPECT_FALSE(pdfText(both).contains("JA1NUT"));
    EXPECT_FALSE(QFile::exists(dir.filePath("queue/.cardwise-print-journal")));
}

} // namespace
