// SPDX-License-Identifier: GPL-3.0-or-later
// Barcodes through cardwise-cli: a queue printed into a PDF and exported as
// pictures, each card's code read back by a real decoder as its own
// contact; the cards whose codes cannot hold their content named, and
// refused with --strict.

#include "barcode_decoder.h"
#include "card/gr_barcode.h"
#include "card/template_file.h"
#include "qso/log_line.h"

#include "cli_run.h"
#include "temp_dir.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QsoRecord contact(const char* call, const char* name)
{
    QsoRecord r;
    r.myCall = "PA3XYZ";
    r.call = call;
    r.name = name;
    r.mode = "CW";
    r.freqHz = 7025000;
    r.startTime.setDateTime(2024, 12, 1, 9, 30, 0);
    r.endTime = r.startTime;
    return r;
}

struct CliBarcode : testing::Test {
    TempDir dir;

    QString writeTemplate(BarcodeKind kind, const char* content)
    {
        ObjectList objects;
        auto code = std::make_unique<CGrBarcode>();
        code->kind = kind;
        code->content = content;
        code->quietZone = standardQuietZone(kind);
        code->bounds = kind == BarcodeKind::Code128 ? Rect{300, -2700, 5200, -1800} : Rect{300, -3200, 1800, -1700};
        objects.push_back(std::move(code));
        return dir.write("card.qsl", TemplateWriter::write(TemplateHeader{}, objects));
    }

    // One file a contact: a card each.
    void queue(const std::vector<QsoRecord>& contacts)
    {
        int n = 0;
        for (const QsoRecord& r : contacts)
            dir.write(QString("queue/%1.cwq").arg(++n), QByteArray::fromStdString(formatLogLine(r, nullptr, TextEncoding::Utf8) + "\n"));
    }
    QString queueDir() const { return dir.filePath("queue"); }
    int queueCount() const { return int(QDir(queueDir()).entryList({"*.cwq"}, QDir::Files).size()); }
};

const std::vector<QsoRecord> kContacts = {contact("DL1ABC", "Jürgen"), contact("R1ANZ/P", "Сергей"),
                                          contact("K1ABC/MM", "Bob")};

} // namespace

TEST_F(CliBarcode, EachPrintedCardCarriesItsOwnContactInItsQrCode)
{
    const QString card = writeTemplate(BarcodeKind::QrCode, "<CALL> <DATE> <TIME> <BAND> <MODE> <NAME>");
    queue(kContacts);
    const QString pdf = dir.filePath("cards.pdf");
    const CliRun run = cli({"print", card, "--queue", queueDir(), "--pdf", pdf, "--keep-queue", "--no-ledger"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(pdfImageCount(pdf), 0);
    const char* expected[] = {"DL1ABC 01-Dec-2024 09:30 40m CW Jürgen", "R1ANZ/P 01-Dec-2024 09:30 40m CW Сергей",
                              "K1ABC/MM 01-Dec-2024 09:30 40m CW Bob"};
    for (int page = 1; page <= 3; ++page)
        for (int dpi : {300, 600}) {
            const std::vector<std::string> found = decodeWithZxing(pdfPageImage(pdf, page, dpi));
            EXPECT_EQ(found, std::vector<std::string>{expected[page - 1]}) << "page " << page << " at " << dpi;
        }
}

TEST_F(CliBarcode, ExportedPicturesDecodeAt300And600Dpi)
{
    for (BarcodeKind kind : {BarcodeKind::DataMatrix, BarcodeKind::Code128}) {
        const QString card = writeTemplate(kind, "<CALL> <BAND>");
        queue(kContacts);
        for (const char* dpi : {"300", "600"}) {
            const QString out = dir.filePath(QString("out-%1-%2").arg(int(kind)).arg(dpi));
            const CliRun run = cli({"export", card, "--queue", queueDir(), "--out", out, "--dpi", dpi, "--keep-queue"});
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            std::vector<std::string> found;
            for (const QString& file : QDir(out).entryList({"*.png"}, QDir::Files, QDir::Name))
                for (const std::string& text : decodeWithZxing(QImage(QDir(out).filePath(file))))
                    found.push_back(text);
            std::sort(found.begin(), found.end());
            EXPECT_EQ(found, (std::vector<std::string>{"DL1ABC 40m", "K1ABC/MM 40m", "R1ANZ/P 40m"})) << dpi;
        }
    }
}

TEST_F(CliBarcode, CardsWhoseCodeCannotHoldTheirContentAreNamedAndStrictRefuses)
{
    // Code 128 as Cardwise makes it holds ASCII alone: no umlauts, no Cyrillic.
    const QString card = writeTemplate(BarcodeKind::Code128, "<CALL> <NAME>");
    queue(kContacts);
    const QByteArray named = "cardwise-cli: card 1 (DL1ABC) from 1.cwq: the Code 128 barcode's content has characters "
                             "it cannot hold\n"
                             "cardwise-cli: card 2 (R1ANZ/P) from 2.cwq: the Code 128 barcode's content has characters "
                             "it cannot hold\n";

    struct Case {
        QStringList command;
        QString output;
    };
    const Case cases[] = {
        {{"print", card, "--queue", queueDir(), "--pdf", dir.filePath("cards.pdf"), "--no-ledger"}, dir.filePath("cards.pdf")},
        {{"export", card, "--queue", queueDir(), "--out", dir.filePath("out")}, dir.filePath("out")},
    };
    for (const Case& c : cases) {
        const CliRun strict = cli(c.command + QStringList{"--strict"});
        EXPECT_EQ(strict.exitCode, 1) << c.command[0].toStdString();
        EXPECT_TRUE(strict.err.startsWith(named)) << strict.err.toStdString();
        EXPECT_TRUE(strict.err.contains("cannot " + c.command[0].toUtf8()
                                        + ": a barcode cannot hold its content on 2 cards (--strict); nothing was done"))
            << strict.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.output)) << "nothing printed";
        EXPECT_EQ(queueCount(), 3) << "the queue stays";
    }
    // Without --strict the cards are named and the run goes on.
    const CliRun run = cli(cases[0].command);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(named)) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(cases[0].output));
    EXPECT_EQ(queueCount(), 0);
}

TEST_F(CliBarcode, DumpShowsEveryFieldOfABarcodeAndItsRecord)
{
    const QString card = writeTemplate(BarcodeKind::Aztec, "<CALL> Привет");
    const CliRun run = cli({"dump", card});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray out = run.out;
    for (const char* field : {"\"class\": \"CGrBarcode\"", "\"kind\": \"aztec\"", "\"errorCorrection\": \"M\"",
                              "\"quietZone\": 1", "\"humanReadable\": true", "\"locked\": false"})
        EXPECT_TRUE(out.contains(field)) << field << "\n" << out.toStdString();
    EXPECT_TRUE(out.contains("<CALL> Привет")) << out.toStdString();
    EXPECT_TRUE(out.contains("\"records\": [\n            5\n")) << out.toStdString();
}
