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
    const QStringList files{"qsl-card.qsl", "labels.qsl", "qr-card.qsl", "queue/20241201-0930.cwq", "queue/20241203-1812.cwq",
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

} // namespace
