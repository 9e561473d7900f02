// SPDX-License-Identifier: GPL-3.0-or-later
// cardwise-cli export: the queue as image files, one per card, named after
// the first contact, drawn as render draws the page, the queue kept or
// settled as a print settles it.

#include "card/gr_text.h"
#include "card/label_catalogue.h"
#include "card/template_file.h"

#include "cli_run.h"
#include "one_text_template.h"
#include "temp_dir.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Builds one line of a queue file, fields parted by semicolons: own call, the contact's call, the
// start as yyyyMMddhhmmss, then the frequency in Hz and the mode further on. The newline at the
// end lets lines be joined into one file. The export's file names come from these values: start
// 20241201093015 gives 20241201_0930, without the seconds, and 14074000 Hz gives 20m.
std::string logLine(const std::string& call, const std::string& start, const std::string& hz, const char* mode)
{
    // The empty fields count: readers find a value by its place, so a semicolon more or less would
    // shift the frequency and the mode.
    return "PA3XYZ;" + call + ";" + start + ";12;;;" + hz + ";;;" + mode + ";599;579;;;;;;;;\n";
}

struct CliExport : testing::Test {
    TempDir dir;

    // A template whose text shows the contact's call and time.
    QString writeTemplate(Media media)
    {
        // The media picks the file name too, so a card and a label template can lie side by side
        // in one folder.
        return dir.write(media == Media::Labels ? "labels.qsl" : "card.qsl",
                         oneTextTemplate({.text = "<CALL> <TIME>", .bounds = {100, -100, 3000, -400}, .height = -200,
                                          .media = media}));
    }

    // Three stations, the first with two contacts; one on no band, its
    // call as a logger may have typed it.
    void queueThreeStations()
    {
        // Two contacts in one file still give two cards, so the three files make four images.
        dir.write("queue/1.cwq", QByteArray::fromStdString(logLine("DL1ABC", "20241201093015", "14074000", "FT8") +
                                                           logLine("DL1ABC", "20241201094500", "14074000", "FT8")));
        // A slash cannot stand in a file name: OH2/K1AB is expected as OH2_K1AB.
        dir.write("queue/2.cwq", QByteArray::fromStdString(logLine("OH2/K1AB", "20241202101500", "7025000", "CW")));
        // The lower-case call is expected as G4XYZ, and a frequency of 0 leaves the band out:
        // G4XYZ_20241203_2359.
        dir.write("queue/3.cwq", QByteArray::fromStdString(logLine("g4xyz", "20241203235900", "0", "SSB")));
    }

    QString queueDir() const { return dir.filePath("queue"); }
    // Only a path: the fixture does not make the folder, so finding it after a run means that the
    // tool made it.
    QString outDir() const { return dir.filePath("out"); }
    QStringList queueFiles() const { return QDir(queueDir()).entryList({"*.cwq"}, QDir::Files, QDir::Name); }
    // Hidden files are listed as well, so a temporary file left behind would fail a comparison
    // with the expected names.
    QStringList outFiles() const { return QDir(outDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

} // namespace

TEST_F(CliExport, OneFilePerCardNamedAfterItsContact)
{
    const QString card = writeTemplate(Media::Qsl);
    queueThreeStations();
    // In the order in which outFiles() sorts them, by name, which is not the order of the queue:
    // G4XYZ from 3.cwq comes before OH2_K1AB from 2.cwq.
    const QStringList names = {"DL1ABC_20241201_0930_20m.png", "DL1ABC_20241201_0945_20m.png",
                               "G4XYZ_20241203_2359.png", "OH2_K1AB_20241202_1015_40m.png"};

    const CliRun run = cli({"export", card, "--queue", queueDir(), "--out", outDir(), "--dpi", "100", "--keep-queue"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Only the end of stdout is compared, so other lines may come before the summary.
    EXPECT_TRUE(run.out.endsWith(("exported 4 files, 4 contacts into " + outDir() + "\n").toUtf8()))
        << run.out.toStdString();
    EXPECT_EQ(outFiles(), names);
    // The card alone: 5.512 x 3.543 inches at 100 dpi.
    const QImage image(QDir(outDir()).filePath(names[0]));
    EXPECT_EQ(image.size(), QSize(551, 354));
    // --keep-queue keeps every queue file.
    EXPECT_EQ(queueFiles(), (QStringList{"1.cwq", "2.cwq", "3.cwq"}));

    // The same cards again: new names, and the files there stay as they were.
    const QByteArray first = dir.read("out/" + names[0]);
    // The first run kept the queue, so the same contacts are still there. The jpg names do not
    // clash with the png files, so they get no number. This run leaves out --keep-queue and so
    // empties the queue.
    const CliRun again = cli({"export", card, "--queue", queueDir(), "--out", outDir(), "--dpi", "100",
                              "--format", "jpg", "--quality", "70"});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    // A queue folder that does not exist is a failure of the work, status 1, not a bad command
    // line, status 2.
    const CliRun third = cli({"export", card, "--queue", dir.filePath("none"), "--out", outDir()});
    EXPECT_EQ(third.exitCode, 1);
    // The queue is empty by now, so the first contact is queued once more. Without --format the
    // export writes png, and its name is already taken by the first run: the new file must get _2
    // and the old one must keep its bytes.
    dir.write("queue/4.cwq", QByteArray::fromStdString(logLine("DL1ABC", "20241201093015", "14074000", "FT8")));
    const CliRun clash = cli({"export", card, "--queue", queueDir(), "--out", outDir(), "--dpi", "100"});
    ASSERT_EQ(clash.exitCode, 0) << clash.err.toStdString();
    EXPECT_EQ(dir.read("out/" + names[0]), first);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("out/DL1ABC_20241201_0930_20m_2.png")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("out/DL1ABC_20241201_0930_20m.jpg")));
    EXPECT_EQ(QImage(dir.filePath("out/DL1ABC_20241201_0930_20m.jpg")).size(), QSize(551, 354));
    // Without --keep-queue the queue is settled as a print settles it.
    EXPECT_TRUE(queueFiles().isEmpty());
}

// The card's file is the card's corner of the page that render draws.
TEST_F(CliExport, TheImageIsThePixelsRenderDraws)
{
    const QString card = writeTemplate(Media::Qsl);
    dir.write("queue/1.cwq", QByteArray::fromStdString(logLine("DL1ABC", "20241201093015", "14074000", "FT8")));
    const QString page = dir.filePath("page.png");

    // Render has to run before the export: it reads the queue file itself, and the export, run
    // without --keep-queue, takes that file away.
    const CliRun render = cli({"render", card, page, "--dpi", "150", "--records", dir.filePath("queue/1.cwq")});
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    const CliRun run = cli({"export", card, "--queue", queueDir(), "--out", outDir(), "--dpi", "150"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    // QImage's == also compares the pixel format, so both images are brought to the same one
    // first; otherwise equal pixels could still count as different.
    const QImage exported = QImage(dir.filePath("out/DL1ABC_20241201_0930_20m.png")).convertToFormat(QImage::Format_RGB32);
    const QImage rendered = QImage(page).convertToFormat(QImage::Format_RGB32);
    // 5.512 inches at 150 dpi are 826.8 pixels, rounded to 827, and 3.543 inches are 531.45,
    // rounded to 531.
    ASSERT_EQ(exported.size(), QSize(827, 531));
    const QImage corner = rendered.copy(QRect(QPoint(), exported.size()));
    EXPECT_EQ(exported, corner);
    // Something was drawn: the contact's text is not blank paper.
    EXPECT_NE(exported, QImage(exported.size(), QImage::Format_RGB32));
    EXPECT_TRUE(queueFiles().isEmpty());
}

// On labels one file holds a sheet, named after its first contact.
TEST_F(CliExport, LabelsGiveOneFilePerSheet)
{
    const QString labels = writeTemplate(Media::Labels);
    std::string lines;
    // 25 different calls, DL10 to DL34, one label each. The first sheet holds 21 of them, DL10 to
    // DL30, so the second begins with DL31 and has four labels.
    for (int i = 10; i < 35; ++i)
        lines += logLine("DL" + std::to_string(i), "20241201093015", "14074000", "FT8");
    dir.write("queue/1.cwq", QByteArray::fromStdString(lines));

    const CliRun run = cli({"export", labels, "--queue", queueDir(), "--out", outDir(), "--dpi", "30", "--format",
                            "pdf", "--paper", "A4", "--keep-queue"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The exact list also shows that the labels after the first on a sheet get no files of their
    // own.
    EXPECT_EQ(outFiles(), (QStringList{"DL10_20241201_0930_20m.pdf", "DL31_20241201_0930_20m.pdf"}));
}

// A template saved with its own sheet is exported on that sheet's paper, as
// it prints, unless --paper says otherwise.
TEST_F(CliExport, ATemplateWithItsOwnSheetExportsOnItsPaper)
{
    const std::vector<LabelProduct> products = builtInLabelProducts();
    const LabelProduct* l7160 = findLabelProduct(products, "Avery L7160");
    ASSERT_TRUE(l7160);
    const QString own = dir.write("own.qsl", oneTextTemplate({.media = Media::Labels,
                                                              .extension = TemplateExtension{l7160->sheet, {}}}));
    dir.write("queue/1.cwq", QByteArray::fromStdString(logLine("DL1ABC", "20241201093015", "14074000", "FT8")));
    const QString png = "DL1ABC_20241201_0930_20m.png";

    const CliRun a4 = cli({"export", own, "--queue", queueDir(), "--out", dir.filePath("a4"), "--dpi", "30",
                           "--paper", "A4", "--keep-queue"});
    ASSERT_EQ(a4.exitCode, 0) << a4.err.toStdString();
    const CliRun run = cli({"export", own, "--queue", queueDir(), "--out", outDir(), "--dpi", "30", "--keep-queue"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(outDir() + "/" + png).size(), QImage(dir.filePath("a4/" + png)).size());

    const CliRun letter = cli({"export", own, "--queue", queueDir(), "--out", dir.filePath("letter"), "--dpi", "30",
                               "--paper", "Letter", "--keep-queue"});
    EXPECT_NE(letter.exitCode, 0) << "the sheet's labels run off Letter paper";
    EXPECT_TRUE(letter.err.contains("Nothing was exported; the queue files stay.")) << letter.err.toStdString();
}

TEST_F(CliExport, RefusesWhatItCannotDo)
{
    const QString card = writeTemplate(Media::Qsl);
    queueThreeStations();
    // Status 2 is for a command line that cannot be used, 1 for work that fails, such as a missing
    // template. Each message is only a part of what stderr must contain. --quality 70 is refused
    // because the format is png unless jpg is asked for. The last case wants a folder below a
    // plain file, which cannot be made.
    const struct {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"export", card, "--out", outDir()}, 2, "needs --queue DIR and --out DIR"},
        {{"export", card, "--queue", queueDir()}, 2, "needs --queue DIR and --out DIR"},
        {{"export", card, "--queue", queueDir(), "--out", outDir(), "--format", "gif"}, 2, "--format takes png"},
        {{"export", card, "--queue", queueDir(), "--out", outDir(), "--quality", "70"}, 2, "for --format jpg"},
        {{"export", card, "--queue", queueDir(), "--out", outDir(), "--format", "jpg", "--quality", "0"}, 2,
         "--quality takes a number from 1 to 100"},
        {{"export", card, "--queue", queueDir(), "--out", outDir(), "--dpi", "5"}, 2, "--dpi takes"},
        {{"export", dir.filePath("none.qsl"), "--queue", queueDir(), "--out", outDir()}, 1, "none.qsl"},
        {{"export", card, "--queue", queueDir(), "--out", dir.write("file", "x") + "/sub"}, 1, "Cannot make"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
    // The missing template came with a good --out, so the template has to be read before the
    // output folder is made.
    EXPECT_FALSE(QFileInfo::exists(outDir()));
    EXPECT_EQ(queueFiles(), (QStringList{"1.cwq", "2.cwq", "3.cwq"}));
}

// The template's own paper too large at the resolution asked for is said,
// by render, print and export alike: no other paper takes its place.
TEST_F(CliExport, ATemplatesOwnPaperTooLargeIsSaidNotReplacedByLetter)
{
    // 480 mm square at 1200 dpi: 500 megapixels (Letter has 134).
    LabelSheet poster{"Poster", {"", 480, 480}, 1, 1, 10, 10, 460, 460, 460, 460};
    const QString own = dir.write("poster.qsl", oneTextTemplate({.media = Media::Labels, .extension = TemplateExtension{poster, {}}}));
    dir.write("queue/1.cwq", QByteArray::fromStdString(logLine("DL1ABC", "20241201093015", "14074000", "FT8")));
    const QStringList runs[] = {
        {"render", own, dir.filePath("page.png"), "--dpi", "1200"},
        {"print", own, "--queue", queueDir(), "--pdf", dir.filePath("page.pdf"), "--dpi", "1200"},
        {"export", own, "--queue", queueDir(), "--out", outDir(), "--dpi", "1200"},
    };
    for (const QStringList& args : runs) {
        SCOPED_TRACE(args.front().toStdString());
        const CliRun run = cli(args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains("the paper of the template's own sheet: the page is too large at 1200 dpi"))
            << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("page.png")));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("page.pdf")));
        EXPECT_TRUE(outFiles().isEmpty());
        EXPECT_EQ(queueFiles().size(), 1);
    }
}

// Cards as images are a file a card, also of a template laid out three to
// an A4 sheet: the card alone, drawn as on the sheet. A two-sided card is
// a file a side, named for the side.
TEST_F(CliExport, ACardOfASheetOfCardsIsAFileOfItsOwn)
{
    const CliRun run = cli({"export", EXAMPLES_DIR "/two-sided-contact.qsl", "--queue", EXAMPLES_DIR "/queue", "--out",
                            outDir(), "--dpi", "50", "--keep-queue"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith(("exported 24 files, 12 contacts into " + outDir() + "\n").toUtf8()))
        << run.out.toStdString();
    ASSERT_EQ(outFiles().size(), 24);
    EXPECT_TRUE(outFiles().contains("DL1ABC_20241201_0930_20m_picture.png")) << outFiles().join(' ').toStdString();
    const QImage picture(QDir(outDir()).filePath("DL1ABC_20241201_0930_20m_picture.png"));
    EXPECT_EQ(picture.size(), QSize(276, 177));
    const QImage image(QDir(outDir()).filePath("DL1ABC_20241201_0930_20m_contact.png"));
    EXPECT_EQ(image.size(), QSize(276, 177)); // 140 x 90 mm at 50 dpi
    // The card's navy frame runs along its top edge.
    const QColor frame = image.pixelColor(image.width() / 2, 0);
    EXPECT_LT(frame.lightness(), 128) << "the card is not on its image";
}
