// SPDX-License-Identifier: GPL-3.0-or-later
// cardwise-cli sheets, and print and render on a sheet named by --sheet:
// every label's text lands inside its label of the maker's sheet.

#include "card/gr_text.h"
#include "card/label_catalogue.h"
#include "card/template_file.h"
#include "cli_run.h"
#include "one_text_template.h"
#include "temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// A small sheet no catalogue holds, and labels gLabels describes but
// Cardwise cannot lay out.
const QByteArray kAcme = R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Acme" part="QSL-2x4" size="A4" _description="QSL labels, 8 per sheet">
    <Label-rectangle id="0" width="90mm" height="60mm" round="2mm">
      <Layout nx="2" ny="4" x0="12mm" y0="20.5mm" dx="96mm" dy="2.5in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Acme" part="Dots" size="A4">
    <Label-round id="0" radius="10mm"><Layout nx="5" ny="7" x0="5mm" y0="5mm" dx="25mm" dy="25mm"/></Label-round>
  </Template>
</Glabels-templates>
)";

// The layout of kAcme's QSL-2x4.
LabelSheet acmeSheet()
{
    LabelSheet acme;
    acme.columns = 2;
    acme.rows = 4;
    acme.leftMm = 12;
    acme.topMm = 20.5;
    acme.widthMm = 90;
    acme.heightMm = 60;
    acme.pitchXMm = 96;
    acme.pitchYMm = 63.5;
    return acme;
}

struct Box {
    double left, top, right, bottom; // pt
};

struct CliSheets : testing::Test {
    TempDir dir;
    bool poppler = !QStandardPaths::findExecutable("pdftotext").isEmpty();

    QString labelTemplate(const TemplateExtension& extension = {}, const QString& name = "labels.qsl")
    {
        return dir.write(name, oneTextTemplate({.media = Media::Labels, .extension = extension}));
    }

    QString queue(int n)
    {
        QByteArray bytes;
        for (int i = 1; i <= n; ++i)
            bytes += "PA3XYZ;DL" + QByteArray::number(i) + ";20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n";
        dir.write("queue/1.cwq", bytes);
        return dir.filePath("queue");
    }

    // Every word of the PDF's first page with its box, in points.
    std::vector<std::pair<QString, Box>> words(const QString& pdf)
    {
        QProcess p;
        p.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(60000));
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        static const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        std::vector<std::pair<QString, Box>> found;
        for (const QRegularExpressionMatch& m : word.globalMatch(html))
            found.push_back({m.captured(5), {m.captured(1).toDouble(), m.captured(2).toDouble(),
                                             m.captured(3).toDouble(), m.captured(4).toDouble()}});
        return found;
    }

    // Each call lies inside one label of the sheet, and each label holds one.
    void expectEveryCallInItsOwnLabel(const QString& pdf, const LabelSheet& s)
    {
        const double pt = 72 / 25.4;
        std::set<std::pair<int, int>> used;
        int calls = 0;
        for (const auto& [text, box] : words(pdf)) {
            if (!text.startsWith("DL"))
                continue;
            ++calls;
            const int c = int((box.left / pt - s.leftMm) / s.pitchXMm);
            const int r = int((box.top / pt - s.topMm) / s.pitchYMm);
            const double left = (s.leftMm + c * s.pitchXMm) * pt;
            const double top = (s.topMm + r * s.pitchYMm) * pt;
            EXPECT_TRUE(c >= 0 && c < s.columns && r >= 0 && r < s.rows) << text.toStdString();
            EXPECT_TRUE(box.left >= left && box.top >= top && box.right <= left + s.widthMm * pt &&
                        box.bottom <= top + s.heightMm * pt)
                << text.toStdString() << " at " << box.left << ", " << box.top;
            EXPECT_TRUE(used.insert({c, r}).second) << text.toStdString();
        }
        EXPECT_EQ(calls, s.columns * s.rows);
    }
};

} // namespace

TEST_F(CliSheets, PrintsTheQueueOnAvery7160WithEveryCallInsideItsLabel)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString pdf = dir.filePath("out.pdf");
    const CliRun run = cli({"print", labelTemplate(), "--queue", queue(21), "--pdf", pdf, "--sheet", "Avery L7160",
                            "--paper", "A4", "--skip", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("printed 1 sheet, 21 contacts")) << run.out.toStdString();
    expectEveryCallInItsOwnLabel(pdf, findLabelProduct(builtInLabelProducts(), "Avery L7160")->sheet);
}

// A sheet from a gLabels file, its paper (A4) taken with it.
TEST_F(CliSheets, RendersOnASheetOfAGlabelsFile)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString xml = dir.write("acme.xml", kAcme);
    const QString pdf = dir.filePath("acme.pdf");
    queue(8);
    const CliRun run = cli({"render", labelTemplate(), pdf, "--records", dir.filePath("queue/1.cwq"), "--sheet",
                            "acme qsl-2x4", "--glabels", xml});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    EXPECT_TRUE(info.readAllStandardOutput().contains("(A4)"));
    expectEveryCallInItsOwnLabel(pdf, acmeSheet());
}

TEST_F(CliSheets, ListsAndSearchesTheProducts)
{
    const CliRun found = cli({"sheets", "--search", "7160"});
    ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_TRUE(found.out.startsWith("Avery L7160, J8160\t63.5 x 38.1 mm, 3 x 7, A4\t")) << found.out.toStdString();

    const QString xml = dir.write("acme.xml", kAcme);
    const CliRun acme = cli({"sheets", "--glabels", xml, "--search", "acme"});
    ASSERT_EQ(acme.exitCode, 0) << acme.err.toStdString();
    EXPECT_TRUE(acme.out.contains("Acme QSL-2x4\t90 x 60 mm, 2 x 4, A4\tQSL labels, 8 per sheet\t(gLabels)\n"))
        << acme.out.toStdString();
    EXPECT_TRUE(acme.out.contains("Acme Dots\t") && acme.out.contains("not usable: it has round labels"))
        << acme.out.toStdString();
}

TEST_F(CliSheets, AnUnknownOrUnusableSheetAndAMissingFileAreErrors)
{
    const QString t = labelTemplate();
    const QString xml = dir.write("acme.xml", kAcme);
    const struct {
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {{"print", t, "--pdf", dir.filePath("a.pdf"), "--sheet", "Avery L9999"}, 2, "there is no label sheet 'Avery L9999'"},
        {{"render", t, dir.filePath("a.png"), "--sheet", "Acme Dots", "--glabels", xml},
         2,
         "the sheet 'Acme Dots' cannot be used: it has round labels"},
        {{"render", t, dir.filePath("a.png"), "--sheet", "Acme QSL-2x4", "--glabels", dir.filePath("none.xml")},
         1,
         "cannot read"},
        {{"sheets", "--glabels", dir.write("bad.xml", "<Glabels-templates><Template>")}, 1, "is not a gLabels template file"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.pdf")));
}

// A template saved with its own sheet prints on it, paper and all, whatever
// sheet the settings beside the program hold; --sheet still outdoes it.
TEST_F(CliSheets, ATemplateWithItsOwnSheetPrintsOnIt)
{
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const QString program = dir.filePath("bin/cardwise-cli");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")));
    ASSERT_TRUE(QFile::copy(CARDWISE_CLI, program));
    dir.write("bin/cardwise.ini", "[Labels]\nNumX=2\nNumY=4\nMarginX=500\nMarginY=700\nSizeX=3500\nSizeY=2200\n"
                                  "PitchX=3600\nPitchY=2300\n");
    const LabelSheet l7160 = findLabelProduct(builtInLabelProducts(), "Avery L7160")->sheet;
    const QString own = labelTemplate(TemplateExtension{l7160, {}}, "own.qsl");

    const QString pdf = dir.filePath("own.pdf");
    const CliRun run = runProgram(program, {"print", own, "--queue", queue(21), "--pdf", pdf, "--skip", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("printed 1 sheet, 21 contacts")) << run.out.toStdString();
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    EXPECT_TRUE(info.readAllStandardOutput().contains("(A4)"));
    expectEveryCallInItsOwnLabel(pdf, l7160);

    const QString acme = dir.write("acme.xml", kAcme);
    const QString other = dir.filePath("other.pdf");
    queue(8);
    const CliRun named = runProgram(program, {"render", own, other, "--records", dir.filePath("queue/1.cwq"),
                                              "--sheet", "Acme QSL-2x4", "--glabels", acme});
    ASSERT_EQ(named.exitCode, 0) << named.err.toStdString();
    expectEveryCallInItsOwnLabel(other, acmeSheet());
}
