// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the example templates and queue of examples/ with the program's
// own template code: make_examples OUTDIR. The files are committed; a test
// checks that they are what this program writes.

#include "card/gr_barcode.h"
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/template_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

constexpr ColorRef kNavy = rgb(24, 44, 102);
constexpr ColorRef kCream = rgb(252, 248, 236);
constexpr ColorRef kGold = rgb(238, 196, 64);
constexpr ColorRef kWhite = rgb(255, 255, 255);
constexpr ColorRef kInk = rgb(30, 30, 30);

std::unique_ptr<CGrRect> rect(Rect bounds, ColorRef border, int32_t width, std::optional<ColorRef> fill)
{
    auto r = std::make_unique<CGrRect>();
    r->bounds = bounds;
    r->borderColor = border;
    r->borderWidth = width;
    r->fillOn = fill ? 1 : 0;
    r->fillColor = fill.value_or(kWhite);
    return r;
}

std::unique_ptr<CGrLine> line(Point from, Point to, ColorRef color, int32_t width)
{
    auto l = std::make_unique<CGrLine>();
    l->start = from;
    l->end = to;
    l->lineColor = color;
    l->lineWidth = width;
    return l;
}

std::unique_ptr<CGrCircle> circle(Point center, int32_t radius, ColorRef border, ColorRef fill)
{
    auto c = std::make_unique<CGrCircle>();
    c->center = center;
    c->radius = radius;
    c->borderColor = border;
    c->fillColor = fill;
    return c;
}

// Left and top place the text; the rest follows the measured text.
std::unique_ptr<CGrText> text(const char* content, Point at, int32_t height, ColorRef color, bool bold = false,
                              const char* face = "Arial")
{
    auto t = std::make_unique<CGrText>();
    t->text = content;
    t->bounds = {at.x, at.y, at.x + 100, at.y - 100};
    t->textColor = color;
    t->font = defaultTextFont();
    t->font.height = -height;
    t->font.weight = bold ? 700 : 400;
    t->font.setFace(face);
    return t;
}

// A QSL card of 140 x 90 mm, one contact per card.
ObjectList qslCard()
{
    ObjectList o;
    o.push_back(rect({15, -15, 5497, -3528}, kNavy, 30, kCream));
    o.push_back(rect({15, -15, 5497, -950}, kNavy, 0, kNavy));
    o.push_back(text("<MYCALL>", {260, -130}, 560, kWhite, true));
    o.push_back(text("Amateur Radio Station", {2900, -330}, 170, kWhite));
    o.push_back(circle({4720, -1900}, 520, kNavy, kGold));
    o.push_back(text("QSL", {4330, -1730}, 300, kNavy, true));
    o.push_back(text("To Radio <CALL>", {150, -1150}, 330, kNavy, true));
    o.push_back(text("Confirming our two-way contact", {260, -1620}, 150, kInk));
    o.push_back(line({260, -1880}, {3900, -1880}, kNavy, 12));
    o.push_back(text("Date  <DATE>     UTC  <TIME>", {260, -2000}, 170, kInk));
    o.push_back(text("<MHZ> MHz (<BAND>)     <MODE>     RST <RSTS>", {260, -2320}, 170, kInk));
    o.push_back(text("<NAME> <QTH> <VIAMANAGER>", {260, -2640}, 150, kInk));
    o.push_back(line({260, -3000}, {5252, -3000}, kGold, 25));
    o.push_back(text("Tnx fer QSO, 73!", {200, -3110}, 190, kNavy, true));
    return o;
}

// The picture side of a two-sided card of 140 x 90 mm: the station's call
// large over a sky and the sea, no contact on it.
ObjectList pictureSide()
{
    ObjectList o;
    o.push_back(rect({0, 0, 5512, -3543}, kNavy, 0, rgb(120, 170, 220)));
    o.push_back(rect({0, -2400, 5512, -3543}, kNavy, 0, rgb(24, 80, 140)));
    o.push_back(circle({4800, -1000}, 450, kGold, kGold));
    o.push_back(line({0, -2400}, {5512, -2400}, kWhite, 20));
    o.push_back(text("<MYCALL>", {400, -700}, 900, kWhite, true));
    o.push_back(text("Greetings from the coast", {420, -1750}, 240, kWhite));
    return o;
}

// Its contact side: the contact, and a box for the stamp.
ObjectList contactSide()
{
    ObjectList o;
    o.push_back(rect({15, -15, 5497, -3528}, kNavy, 30, kWhite));
    o.push_back(rect({4500, -200, 5300, -1100}, kNavy, 10, std::nullopt));
    o.push_back(text("To Radio <CALL>", {260, -260}, 330, kNavy, true));
    o.push_back(text("Confirming our two-way contact", {260, -800}, 150, kInk));
    o.push_back(line({260, -1060}, {4300, -1060}, kNavy, 12));
    o.push_back(text("Date  <DATE>     UTC  <TIME>", {260, -1250}, 170, kInk));
    o.push_back(text("<MHZ> MHz (<BAND>)     <MODE>     RST <RSTS>", {260, -1600}, 170, kInk));
    o.push_back(text("<NAME> <QTH> <VIAMANAGER>", {260, -1950}, 150, kInk));
    o.push_back(line({260, -3000}, {5252, -3000}, kGold, 25));
    o.push_back(text("Tnx fer QSO, 73 de <MYCALL>", {260, -3110}, 190, kNavy, true));
    return o;
}

// The same card with a QR code of the contact in place of the gold seal:
// a phone or a bureau's sorter reads call, date, time, band, mode and report.
ObjectList qrCard()
{
    ObjectList o = qslCard();
    // The seal and its "QSL" are objects 4 and 5.
    o.erase(o.begin() + 4, o.begin() + 6);
    auto qr = std::make_unique<CGrBarcode>();
    qr->bounds = {4230, -2760, 5250, -1740};
    qr->kind = BarcodeKind::QrCode;
    qr->correction = QrCorrection::M;
    qr->content = "<CALL> <DATE> <TIME> <BAND> <MODE> <RSTS>";
    qr->foreground = kNavy;
    qr->background = kCream;
    qr->quietZone = standardQuietZone(BarcodeKind::QrCode);
    o.insert(o.begin() + 4, std::move(qr));
    return o;
}

// One 58.4 x 38.1 mm label of the default 3 x 7 sheet: six lines of codes.
ObjectList labels()
{
    ObjectList o;
    o.push_back(rect({60, -60, 2240, -1440}, kNavy, 10, std::nullopt));
    // The call and via lines shrink to the frame rather than run past the
    // label's edge with a long call or manager; left-aligned, they start
    // half a letter further in, where the centred lines' text starts.
    auto call = text("To Radio <CALL>", {165, -130}, 210, kNavy, true);
    call->layout = {TextAlign::Left, TextAlign::Left, true, 2035};
    o.push_back(std::move(call));
    o.push_back(line({160, -420}, {2140, -420}, kGold, 14));
    o.push_back(text("Date <DATE>  UTC <TIME>", {160, -500}, 115, kInk));
    o.push_back(text("<MHZ> MHz  <BAND>  <MODE>", {160, -690}, 115, kInk));
    auto via = text("RST <RSTS>  <VIAMANAGER>", {198, -880}, 115, kInk);
    via->layout = {TextAlign::Left, TextAlign::Left, true, 1942};
    o.push_back(std::move(via));
    o.push_back(text("<NAME>  <QTH>", {160, -1070}, 115, kInk));
    o.push_back(text("Tnx QSO, 73 de <MYCALL>", {160, -1260}, 115, kNavy, true));
    return o;
}

// A dozen contacts in three queue files (22-field lines, up to the locator).
const char* const kQueue[][2] = {
    {"20241201-0930.cwq",
     "PA3XYZ;DL1ABC;20241201093015;12;;;14025000;;;CW;599;579;;;Hans;Bonn;;;;Germany;;JO30;\n"
     "PA3XYZ;G4KFC;20241201094122;8;;;14032000;;;CW;579;559;;;Peter;Leeds;;;;England;;IO93;\n"
     "PA3XYZ;OH2BH;20241201100540;5;;;21074000;;;FT8;-07;-12;;;Martti;Espoo;;;;Finland;;KP20;\n"
     "PA3XYZ;EA8AK;20241201103310;10;;;28480000;;;SSB;59;57;;;Jose;Las Palmas;;;EA8BQM;Canary Is.;AF-004;IL18;\n"},
    {"20241203-1812.cwq",
     "PA3XYZ;JA1QRP;20241203181205;15;;;7015000;;;CW;559;449;;;Taro;Tokyo;;;;Japan;;PM95;\n"
     "PA3XYZ;K1ABC;20241203183050;6;;;14205000;;;SSB;59;55;;;Bob;Boston;;;;USA;;FN42;\n"
     "PA3XYZ;VK2DX;20241203190211;9;;;14195000;;;SSB;57;55;;;Mick;Sydney;;;;Australia;OC-001;QF56;\n"
     "PA3XYZ;F5ZZZ;20241203193344;4;;;3573000;;;FT8;-03;-09;;;Luc;Lyon;;;;France;;JN25;\n"
     "PA3XYZ;ON4UN;20241203195501;7;;;1832000;;;CW;579;579;;;John;Ghent;;;;Belgium;;JO11;\n"},
    {"20241207-0700.cwq",
     "PA3XYZ;SM5AQD;20241207070012;11;;;10116000;;;CW;599;599;;;Lars;Stockholm;;;;Sweden;;JO89;\n"
     "PA3XYZ;IK2YCW;20241207072545;6;;;18100000;;;FT8;+02;-05;;;Marco;Milan;;;IK2WXZ;Italy;;JN45;\n"
     "PA3XYZ;ZS6CCY;20241207080930;13;;;50313000;;;FT8;-15;-18;;;Chris;Pretoria;;;;South Africa;;KG44;\n"},
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_examples: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_examples OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("queue")) {
        std::fprintf(stderr, "make_examples: cannot create %s\n", argv[1]);
        return 1;
    }
    TemplateHeader card;
    TemplateHeader sheet;
    sheet.media = Media::Labels;
    // Two sides, three to an A4 sheet with cut marks; each names the other.
    TemplateExtension picture;
    picture.sides.otherSide = QStringLiteral("two-sided-contact.qsl");
    picture.sides.sheet = CardSheet{0, 2.0, {QStringLiteral("A4"), 210.0, 297.0}};
    TemplateExtension contact = picture;
    contact.sides.otherSide = QStringLiteral("two-sided-picture.qsl");
    contact.sides.isBack = true;
    bool ok = writeFile(out.filePath("qsl-card.qsl"), TemplateWriter::write(card, qslCard())) &&
              writeFile(out.filePath("labels.qsl"), TemplateWriter::write(sheet, labels())) &&
              writeFile(out.filePath("two-sided-picture.qsl"), TemplateWriter::write(card, pictureSide(), picture)) &&
              writeFile(out.filePath("two-sided-contact.qsl"), TemplateWriter::write(card, contactSide(), contact)) &&

              writeFile(out.filePath("qr-card.qsl"), TemplateWriter::write(card, qrCard()));
    for (const auto& file : kQueue)
        ok = ok && writeFile(out.filePath(QString("queue/") + file[0]), file[1]);
    return ok ? 0 : 1;
}
