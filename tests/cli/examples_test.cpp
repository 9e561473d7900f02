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

} // namespace
