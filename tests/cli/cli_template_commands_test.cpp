// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/template_file.h"
#include "cli_run.h"
#include "foreign_files.h"
#include "temp_dir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Two default lines on the default card: 117 bytes.
const QByteArray kExample = QByteArray::fromHex("88150000D70D0000000000000000000002000000"
                                                "FFFF010007004347724C696E65"
                                                "00000000000000000001000000"
                                                "E803000018FCFFFFC800000018FCFFFF030000000000000000000000"
                                                "0180"
                                                "00000000000000000001000000"
                                                "E803000018FCFFFFC800000018FCFFFF030000000000000000000000");

QJsonArray pair(int a, int b)
{
    return {a, b};
}

} // namespace

TEST(CliTemplateCommands, DumpShowsTheWorkedExample)
{
    TempDir dir;
    ASSERT_EQ(kExample.size(), 117);
    const CliRun run = cli({"dump", dir.write("example.qsl", kExample)});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonObject t = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(t["cardWidth"].toInt(), 5512);
    EXPECT_EQ(t["cardHeight"].toInt(), 3543);
    EXPECT_EQ(t["media"].toInt(), 0);
    EXPECT_EQ(t["reserved"].toInt(), 0);
    const QJsonArray objects = t["objects"].toArray();
    ASSERT_EQ(objects.size(), 2);
    for (const QJsonValue& v : objects) {
        const QJsonObject line = v.toObject();
        EXPECT_EQ(line["class"].toString(), "CGrLine");
        EXPECT_EQ(line["refPoint"].toArray(), pair(0, 0));
        EXPECT_EQ(line["tag"].toString(), "");
        EXPECT_EQ(line["printEnabled"].toInt(), 1);
        EXPECT_FALSE(line["locked"].toBool());
        EXPECT_EQ(line["start"].toArray(), pair(1000, -1000));
        EXPECT_EQ(line["end"].toArray(), pair(200, -1000));
        EXPECT_EQ(line["lineWidth"].toInt(), 3);
        EXPECT_EQ(line["lineColor"].toInt(), 0);
        EXPECT_EQ(line["lineStyle"].toInt(), 0);
    }
}

TEST(CliTemplateCommands, DumpShowsEveryKindsStoredFields)
{
    ObjectList objects;
    auto rect = std::make_unique<CGrRect>();
    rect->bounds = {1, -2, 3, -4};
    objects.push_back(std::move(rect));
    auto circle = std::make_unique<CGrCircle>();
    circle->fillColor = kNoColor;
    objects.push_back(std::move(circle));
    auto text = std::make_unique<CGrText>();
    text->text = "Jos\u00E9 <CALL>";
    objects.push_back(std::move(text));
    objects.push_back(std::make_unique<CGrPicture>("C:\\Pictures\\caf\u00E9.jpg"));
    TempDir dir;
    const QString path = dir.write("kinds.qsl", TemplateWriter::write({6000, 4000, Media::Labels, 9}, objects));

    const CliRun run = cli({"dump", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonObject t = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(t["media"].toInt(), 1);
    EXPECT_EQ(t["reserved"].toInt(), 9);
    const QJsonArray o = t["objects"].toArray();
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(o[0]["class"].toString(), "CGrRect");
    EXPECT_EQ(o[0]["bounds"].toArray(), (QJsonArray{1, -2, 3, -4}));
    EXPECT_EQ(o[0]["fillColor"].toInteger(), 0x00F0C6C6);
    EXPECT_EQ(o[0]["fillOn"].toInt(), 1);
    EXPECT_EQ(o[0]["borderWidth"].toInt(), 10);
    EXPECT_EQ(o[1]["class"].toString(), "CGrCircle");
    EXPECT_EQ(o[1]["fillColor"].toInteger(), 0xFFFFFFFF);
    EXPECT_EQ(o[1]["borderWidth"].toInt(), 10);
    EXPECT_FALSE(o[1]["locked"].toBool());
    EXPECT_FALSE(t.contains("extension")) << "nothing needs one";
    EXPECT_EQ(o[2]["class"].toString(), "CGrText");
    EXPECT_EQ(o[2]["text"].toString(), QString::fromUtf8("Jos\u00E9 <CALL>"));
    EXPECT_EQ(o[2]["reserved"].toInt(), 5);
    const QJsonObject font = o[2]["font"].toObject();
    EXPECT_EQ(font["height"].toInt(), -300);
    EXPECT_EQ(font["weight"].toInt(), 900);
    EXPECT_EQ(font["clipPrecision"].toInt(), 2);
    EXPECT_EQ(font["quality"].toInt(), 4);
    EXPECT_EQ(font["faceName"].toString(), "Arial");
    EXPECT_EQ(font.size(), 14);
    EXPECT_EQ(o[3]["class"].toString(), "CGrPicture");
    EXPECT_EQ(o[3]["fileName"].toString(), QString::fromUtf8("C:\\Pictures\\caf\u00E9.jpg"));
    EXPECT_EQ(o[3]["borderWidth"].toInt(), 50);
}

TEST(CliTemplateCommands, ResaveWritesTheSameBytes)
{
    TempDir dir;
    const QString in = dir.write("example.qsl", kExample);
    const CliRun run = cli({"resave", in, dir.filePath("copy.qsl")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(dir.read("copy.qsl"), kExample);
}

TEST(CliTemplateCommands, FailuresPrintTheProgramsMessage)
{
    TempDir dir;
    const QString truncated = dir.write("short.qsl", kExample.left(60));
    const QString missing = dir.filePath("missing.qsl");
    const struct {
        QStringList args;
        int exitCode;
        QString message;
    } cases[] = {
        {{"dump", truncated}, 1, "Unexpected file format."},
        {{"dump", missing}, 1, missing + " was not found."},
        {{"resave", truncated, dir.filePath("out.qsl")}, 1, "Unexpected file format."},
        {{"resave", dir.write("ok.qsl", kExample), dir.filePath("no folder/out.qsl")}, 1,
         dir.filePath("no folder/out.qsl") + " contains an invalid path."},
        {{"dump"}, 2, "Usage: cardwise-cli dump TEMPLATE"},
        {{"resave", truncated}, 2, "Usage: cardwise-cli resave IN OUT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(QString::fromLocal8Bit(run.err).trimmed(), c.message);
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("out.qsl")));
}

TEST(CliTemplateCommands, FilesOfOtherKindsAreNotDumpedAsEmptyCards)
{
    TempDir dir;
    for (const ForeignFile& file : foreignFiles()) {
        SCOPED_TRACE(file.name.toStdString());
        const CliRun run = cli({"dump", dir.write(file.name, file.bytes)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(QString::fromLocal8Bit(run.err).trimmed(), "Unexpected file format.");
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CliTemplateCommands, DumpShowsEveryScriptAndTheExtensionBlock)
{
    const char* names[] = {"Łódź", "Žluťoučký kůň", "İstanbul", "Αθήνα", "Москва", "東京", "北京"};
    ObjectList objects;
    for (const char* name : names) {
        auto text = std::make_unique<CGrText>();
        text->text = name;
        objects.push_back(std::move(text));
    }
    auto circle = std::make_unique<CGrCircle>();
    circle->borderWidth = 40;
    objects.push_back(std::move(circle));
    objects[7]->locked = true;
    objects.push_back(std::make_unique<CGrPicture>("/home/ivan/\u0418\u0437\u043E\u0431\u0440\u0430\u0436\u0435\u043D\u0438\u044F/logo.bmp"));
    TemplateExtension ext;
    ext.sheet = LabelSheet{};
    ext.sheet->name = "Avery L7160";
    ext.sheet->paper = {"A4", 210, 297};
    ext.sheet->widthMm = 63.5;
    ext.sheet->pitchXMm = 66.04;
    TempDir dir;
    const QString path = dir.write("scripts.qsl", TemplateWriter::write({}, objects, ext));

    const CliRun run = cli({"dump", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonObject t = QJsonDocument::fromJson(run.out).object();
    const QJsonArray o = t["objects"].toArray();
    ASSERT_EQ(o.size(), 9);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(o[i]["text"].toString(), QString::fromUtf8(names[i]));
    EXPECT_EQ(o[7]["borderWidth"].toInt(), 40);
    EXPECT_TRUE(o[7]["locked"].toBool()) << "the lock from the extension block";
    EXPECT_FALSE(o[8]["locked"].toBool());
    EXPECT_EQ(o[8]["fileName"].toString(), QString::fromUtf8("/home/ivan/Изображения/logo.bmp"));
    const QJsonObject e = t["extension"].toObject();
    EXPECT_EQ(e["version"].toInt(), 1);
    EXPECT_EQ(e["records"].toArray(), (QJsonArray{1, 2, 3}));
    const QJsonObject sheet = e["sheet"].toObject();
    EXPECT_EQ(sheet["name"].toString(), "Avery L7160");
    EXPECT_EQ(sheet["paper"]["name"].toString(), "A4");
    EXPECT_EQ(sheet["widthMm"].toDouble(), 63.5);
    EXPECT_FALSE(e.contains("warnings"));

    // Resaved as it was read.
    ASSERT_EQ(cli({"resave", path, dir.filePath("again.qsl")}).exitCode, 0);
    EXPECT_EQ(dir.read("again.qsl"), dir.read("scripts.qsl"));
}

// The two-sided example's picture side: its other side and its sheet of
// cards, as record 6 keeps them.
TEST(CliTemplateCommands, DumpShowsTheOtherSideAndTheSheetOfCards)
{
    const CliRun run = cli({"dump", EXAMPLES_DIR "/two-sided-picture.qsl"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonObject e = QJsonDocument::fromJson(run.out).object()["extension"].toObject();
    EXPECT_EQ(e["records"].toArray(), (QJsonArray{6}));
    const QJsonObject sides = e["sides"].toObject();
    EXPECT_EQ(sides["otherSide"].toString(), "two-sided-contact.qsl");
    EXPECT_FALSE(sides["contactSide"].toBool());
    EXPECT_EQ(sides["flip"].toString(), "long edge");
    EXPECT_EQ(sides["cardSheet"]["count"].toInt(), 0);
    EXPECT_EQ(sides["cardSheet"]["gapMm"].toDouble(), 2.0);
    EXPECT_EQ(sides["cardSheet"]["paper"]["name"].toString(), "A4");
}
