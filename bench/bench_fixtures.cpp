// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the whole-program benchmarks of bench/run-all work on:
//
//   bench_fixtures LABELS.qsl OUTDIR N...
//
//   OUTDIR/photo.jpg          the 4000 x 3000 photo (bench_photo.h)
//   OUTDIR/labels-photo.qsl   LABELS.qsl with the photo as every label's
//                             background, at the bottom layer
//   OUTDIR/card-photo.qsl     qsl-card.qsl (beside LABELS.qsl) with the photo
//                             as the whole card's background, at the bottom
//   OUTDIR/labels-qr.qsl      LABELS.qsl with a QR code of the contact
//                             (call, date, time, band, mode, report) on
//                             every label, at its right
//   OUTDIR/queue-N/queue.cwq  N contacts, one log line each
//   OUTDIR/contacts-N.csv     the same contacts for gLabels' merge and the
//                             bare QPdfWriter loop: a first line of keys,
//                             then every field formatted as the card shows
//                             it (the program's own FormatField)
//
//   bench_fixtures --queue DIR FILES PER_FILE
//
//   DIR/qNNNNNNN.cwq          FILES queue files of PER_FILE contacts each,
//                             the contacts numbered on across the files

#include "bench_photo.h"
#include "card/gr_barcode.h"
#include "card/gr_picture.h"
#include "card/template_file.h"
#include "qso/field_format.h"
#include "qso/log_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <string>

namespace {

struct Band {
    uint32_t hz;
    const char* mode;
    const char* sent;
    const char* rcvd;
};

constexpr Band kBands[] = {
    {14025000, "CW", "599", "579"}, {7015000, "CW", "579", "559"},  {21074000, "FT8", "-07", "-12"},
    {14205000, "SSB", "59", "57"},  {3573000, "FT8", "-03", "-09"}, {28480000, "SSB", "59", "55"},
    {10116000, "CW", "599", "599"}, {50313000, "FT8", "-15", "-18"},
};

struct Station {
    const char* prefix;
    const char* name;
    const char* qth;
    const char* country;
    const char* loc;
};

constexpr Station kStations[] = {
    {"DL", "Hans", "Bonn", "Germany", "JO30"},    {"G", "Peter", "Leeds", "England", "IO93"},
    {"OH", "Martti", "Espoo", "Finland", "KP20"}, {"JA", "Taro", "Tokyo", "Japan", "PM95"},
    {"K", "Bob", "Boston", "USA", "FN42"},        {"VK", "Mick", "Sydney", "Australia", "QF56"},
    {"F", "Luc", "Lyon", "France", "JN25"},       {"SM", "Lars", "Stockholm", "Sweden", "JO89"},
    {"IK", "Marco", "Milan", "Italy", "JN45"},    {"ZS", "Chris", "Pretoria", "South Africa", "KG44"},
};

// Contact i of every run: a different call, time, band and station each.
std::string logLine(int i)
{
    const Band& b = kBands[i % std::size(kBands)];
    const Station& s = kStations[i / 3 % std::size(kStations)];
    const int day = 1 + i / 1440 % 28;
    char line[256];
    std::snprintf(line, sizeof line, "PA3XYZ;%s%d%c%c%c;202412%02d%02d%02d15;%d;;;%u;;;%s;%s;%s;;;%s;%s;;;%s;%s;;%s;",
                  s.prefix, i % 10, 'A' + i / 10 % 26, 'A' + i / 260 % 26, 'A' + i / 6760 % 26, day, i / 60 % 24,
                  i % 60, 5 + i % 11, b.hz, b.mode, b.sent, b.rcvd, s.name, s.qth, i % 7 == 0 ? "DJ9ZB" : "",
                  s.country, s.loc);
    return line;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()) {
        std::fprintf(stderr, "bench_fixtures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeContacts(const QDir& out, int n)
{
    QByteArray queue;
    QByteArray csv = "mycall,call,date,time,mhz,band,mode,rsts,via,name,qth\n";
    for (int i = 0; i < n; ++i) {
        const std::string line = logLine(i);
        QsoRecord r;
        if (!ParseLogLine(line, r)) {
            std::fprintf(stderr, "bench_fixtures: the program does not read its own line %s\n", line.c_str());
            return false;
        }
        queue += line + '\n';
        const std::string manager = FormatField(r, 36);
        for (const std::string& value :
             {FormatField(r, 0), FormatField(r, 1), FormatField(r, 4), FormatField(r, 2), FormatField(r, 18),
              FormatField(r, 24), FormatField(r, 27), FormatField(r, 28),
              manager.empty() ? manager : "via " + manager, FormatField(r, 32)})
            csv += value + ',';
        csv += FormatField(r, 33) + '\n';
    }
    const QString folder = QStringLiteral("queue-%1").arg(n);
    return out.mkpath(folder) && writeFile(out.filePath(folder + "/queue.cwq"), queue)
        && writeFile(out.filePath(QStringLiteral("contacts-%1.csv").arg(n)), csv);
}

bool writeQueue(const QString& dir, int files, int perFile)
{
    if (!QDir().mkpath(dir))
        return false;
    int contact = 0;
    for (int f = 0; f < files; ++f) {
        QByteArray bytes;
        for (int i = 0; i < perFile; ++i)
            bytes += logLine(contact++) + '\n';
        if (!writeFile(QStringLiteral("%1/q%2.cwq").arg(dir).arg(f, 7, 10, QLatin1Char('0')), bytes))
            return false;
    }
    return true;
}

bool writePhotoLabels(const QString& labels, const QDir& out)
{
    TemplateReader reader;
    std::unique_ptr<TemplateContents> contents = reader.readFile(labels);
    if (!contents) {
        std::fprintf(stderr, "bench_fixtures: %s\n", qPrintable(reader.errorString()));
        return false;
    }
    const QString photo = out.absoluteFilePath("photo.jpg");
    if (!benchphoto::write(photo.toStdString())) {
        std::fprintf(stderr, "bench_fixtures: cannot write %s\n", qPrintable(photo));
        return false;
    }
    auto background = std::make_unique<CGrPicture>();
    background->fileName = photo.toStdString();
    background->bounds = {0, 0, 2300, -1500};
    background->borderWidth = 0;
    background->fillOn = 0;
    contents->objects.insert(contents->objects.begin(), std::move(background));
    TemplateWriter writer;
    if (!writer.writeFile(out.filePath("labels-photo.qsl"), contents->header, contents->objects)) {
        std::fprintf(stderr, "bench_fixtures: %s\n", qPrintable(writer.errorString()));
        return false;
    }
    // The card with the photo filling it: a QSL card as most are made.
    const QString cardPath = QFileInfo(labels).dir().filePath("qsl-card.qsl");
    std::unique_ptr<TemplateContents> card = reader.readFile(cardPath);
    if (!card) {
        std::fprintf(stderr, "bench_fixtures: %s\n", qPrintable(reader.errorString()));
        return false;
    }
    auto cardPhoto = std::make_unique<CGrPicture>();
    cardPhoto->fileName = photo.toStdString();
    cardPhoto->bounds = {0, 0, card->header.cardWidth, -card->header.cardHeight};
    cardPhoto->borderWidth = 0;
    cardPhoto->fillOn = 0;
    card->objects.insert(card->objects.begin(), std::move(cardPhoto));
    if (!writer.writeFile(out.filePath("card-photo.qsl"), card->header, card->objects)) {
        std::fprintf(stderr, "bench_fixtures: %s\n", qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

bool writeQrLabels(const QString& labels, const QDir& out)
{
    TemplateReader reader;
    std::unique_ptr<TemplateContents> contents = reader.readFile(labels);
    if (!contents) {
        std::fprintf(stderr, "bench_fixtures: %s\n", qPrintable(reader.errorString()));
        return false;
    }
    auto qr = std::make_unique<CGrBarcode>();
    qr->bounds = {1640, -1380, 2200, -820};
    qr->content = "<CALL> <DATE> <TIME> <BAND> <MODE> <RSTS>";
    contents->objects.push_back(std::move(qr));
    TemplateWriter writer;
    if (!writer.writeFile(out.filePath("labels-qr.qsl"), contents->header, contents->objects, contents->extension)) {
        std::fprintf(stderr, "bench_fixtures: %s\n", qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 4 && args[0] == QLatin1String("--queue")) {
        bool filesOk = false;
        bool perFileOk = false;
        const int files = args[2].toInt(&filesOk);
        const int perFile = args[3].toInt(&perFileOk);
        return filesOk && perFileOk && files >= 0 && perFile >= 0 && writeQueue(args[1], files, perFile) ? 0 : 1;
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_fixtures LABELS.qsl OUTDIR N... | --queue DIR FILES PER_FILE\n");
        return 2;
    }
    QDir out(args[1]);
    if (!out.mkpath(".") || !writePhotoLabels(args[0], out) || !writeQrLabels(args[0], out))
        return 1;
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int n = args[i].toInt(&ok);
        if (!ok || n < 0 || !writeContacts(out, n))
            return 1;
    }
    return 0;
}
